#pragma once

#include <optional>

#include "text/Text.h"

namespace pravone {

// The icon of a message box.
enum class BoxIcon { Information, Critical };

// What the core asks of a front end: modal boxes, the status panel, redraws of the state it
// holds, and the event loop the waits run in. An empty title means the program's own title.
class Ui {
  public:
    virtual ~Ui() = default;

    // A modal message box with an OK button.
    virtual void messageBox(const Text& text, const Text& title, BoxIcon icon) = 0;
    // A modal input box; nothing when it is cancelled.
    virtual std::optional<Text> inputBox(const Text& prompt, const Text& title,
                                         const Text& defaultAnswer) = 0;

    // The status panel's whole text changed.
    virtual void statusChanged(const Text& text) = 0;
    // The entries of List1 or List2 changed, and with them the selections.
    virtual void listsChanged() = 0;
    // Only the selection of List1 or List2 changed.
    virtual void selectionChanged() = 0;
    // The window's layout, colours, caption or text viewer changed.
    virtual void windowChanged() = 0;
    // The text viewer opened on a new text: Text1 shows the form's viewerText from its top.
    virtual void viewerOpened() = 0;
    // Shows the window (a command-line run shows it before running).
    virtual void showWindow() = 0;

    // Handles the pending events without blocking.
    virtual void processEvents() = 0;
    // Blocks until at least one event has been handled.
    virtual void waitForEvents() = 0;
    // Timer1 ticks every interval from now on; 0 stops it.
    virtual void setTimerInterval(int milliseconds) = 0;

    // Ends the program once the current handler returns; the settings are not written here.
    virtual void endProgram() = 0;
};

}  // namespace pravone
