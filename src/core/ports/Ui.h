#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "text/Text.h"

namespace pravone {

// The icon of a message box.
enum class BoxIcon { Information, Critical };

// One choice of the open-file dialog's type list: its label and its pattern ("Tous", "*.*").
struct FileFilter {
    Text label;
    Text pattern;

    bool operator==(const FileFilter&) const = default;
};

// A place on the screen in twips, from the screen's top left corner.
struct TwipsPoint {
    double left = 0;
    double top = 0;
};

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
    // The colour dialog, opened on a colour (0x00BBGGRR, or a system colour with the top bit
    // set); the colour chosen, nothing when it is cancelled.
    virtual std::optional<std::int32_t> colorDialog(std::int32_t initial) = 0;
    // The open-file dialog with its title, type list and preselected type; the full paths of
    // the files chosen, in the order returned, none when it is cancelled.
    virtual std::vector<Text> openFileDialog(const Text& title,
                                             const std::vector<FileFilter>& filters,
                                             int selectedFilter) = 0;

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
    // Where the window's top left corner is now; nothing when there is no window.
    virtual std::optional<TwipsPoint> windowPosition() = 0;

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
