#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ports/Platform.h"
#include "ports/Ui.h"

namespace pravone::testing {

// A message box the core showed.
struct ShownBox {
    Text text;
    Text title;
    BoxIcon icon;
};

// An input box the core opened.
struct ShownPrompt {
    Text prompt;
    Text title;
    Text defaultAnswer;
};

// An open-file dialog the core opened.
struct ShownFileDialog {
    Text title;
    std::vector<FileFilter> filters;
    int selectedFilter = -1;
};

// A Ui that answers input boxes and file dialogs from queues and records everything the core
// shows. A box or dialog with no queued answer is cancelled.
class ScriptedUi : public Ui {
  public:
    std::deque<std::optional<Text>> answers;
    // The colour dialog's answers, nothing for Cancel; with none queued the dialog is cancelled.
    std::deque<std::optional<std::int32_t>> colorAnswers;
    // The initial colour of each colour dialog opened.
    std::vector<std::int32_t> colorDialogs;
    // Where the window stands; nothing, as for a front end without a window.
    std::optional<TwipsPoint> position;
    std::vector<ShownBox> boxes;
    std::vector<ShownPrompt> prompts;
    std::deque<std::vector<Text>> fileAnswers;
    std::vector<ShownFileDialog> fileDialogs;
    std::vector<Text> statuses;
    int timerInterval = 0;
    bool ended = false;
    int listsRedrawn = 0;
    int viewersOpened = 0;

    // Called for each wait; by default a wait is one tick of Timer1 when it runs.
    std::function<void()> onWait;
    // Called for each tick of Timer1 (set it to the form's Timer1_Timer).
    std::function<void()> onTick;
    // Called for each message box, after it is recorded.
    std::function<void(const ShownBox&)> onBox;
    // Called for each input box, after it is recorded.
    std::function<void(const ShownPrompt&)> onPrompt;
    // Called each time the core hands the window its pending events.
    std::function<void()> onProcessEvents;

    void messageBox(const Text& text, const Text& title, BoxIcon icon) override;
    std::optional<Text> inputBox(const Text& prompt, const Text& title,
                                 const Text& defaultAnswer) override;
    std::optional<std::int32_t> colorDialog(std::int32_t initial) override;
    std::vector<Text> openFileDialog(const Text& title, const std::vector<FileFilter>& filters,
                                     int selectedFilter) override;
    void statusChanged(const Text& text) override { statuses.push_back(text); }
    void listsChanged() override { ++listsRedrawn; }
    void selectionChanged() override {}
    void windowChanged() override {}
    void viewerOpened() override { ++viewersOpened; }
    void showWindow() override {}
    std::optional<TwipsPoint> windowPosition() override { return position; }
    void processEvents() override {
        if (onProcessEvents) onProcessEvents();
    }
    void waitForEvents() override;
    void setTimerInterval(int milliseconds) override { timerInterval = milliseconds; }
    void endProgram() override { ended = true; }

    // The last status shown, empty when none.
    Text lastStatus() const { return statuses.empty() ? Text() : statuses.back(); }

  private:
    long waits_ = 0;
};

// A clock that shows a set time and moves only when told.
class FixedClock : public Clock {
  public:
    DateTime time{2002, 1, 31, 18, 30, 5};

    DateTime now() override { return time; }
    // Moves the clock forward by whole seconds.
    void advance(int seconds);
};

}  // namespace pravone::testing
