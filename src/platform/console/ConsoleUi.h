#pragma once

#include "InterruptPipe.h"
#include "LineReader.h"
#include "TickTimer.h"
#include "WaitLine.h"
#include "ports/Ui.h"

namespace pravone {

class pravonefrm;

// The window's boxes and events on a terminal. A MESSAGE goes to the standard output; error
// boxes and prompts to the error output, answers are read from the standard input (its end
// cancels the box); status texts are shown only when asked for. Waits sleep until Timer1's
// next tick or a Ctrl+C: the first Ctrl+C in a wait interrupts the wait, any other stops the run.
// When the error output is a terminal and status texts are not asked for, a wait shows its
// status (the countdown, the program waited for) on one line that rewrites itself.
class ConsoleUi : public Ui {
  public:
    // `interrupts` turns Ctrl+C into events during a run; null: Ctrl+C keeps its usual effect.
    ConsoleUi(bool showStatus, InterruptPipe* interrupts);

    // Connects the front end to the core; call before Form_Load.
    void attach(pravonefrm& form) { form_ = &form; }
    // True once the core asked to end the program (a run went to its end).
    bool endRequested() const { return endRequested_; }
    // How many error boxes were shown.
    int errorBoxes() const { return errorBoxes_; }
    // True when a Ctrl+C stopped the run.
    bool stopped() const { return stopping_; }

    // Ui
    void messageBox(const Text& text, const Text& title, BoxIcon icon) override;
    std::optional<Text> inputBox(const Text& prompt, const Text& title,
                                 const Text& defaultAnswer) override;
    // A terminal has no dialogs: both are cancelled.
    std::optional<std::int32_t> colorDialog(std::int32_t) override { return std::nullopt; }
    std::vector<Text> openFileDialog(const Text&, const std::vector<FileFilter>&, int) override {
        return {};
    }
    void statusChanged(const Text& text) override;
    void listsChanged() override {}
    void selectionChanged() override {}
    void windowChanged() override {}
    void viewerOpened() override {}
    void showWindow() override {}
    std::optional<TwipsPoint> windowPosition() override { return std::nullopt; }  // no window
    void processEvents() override;
    void waitForEvents() override;
    void setTimerInterval(int milliseconds) override;
    void endProgram() override { endRequested_ = true; }

  private:
    // Reads one answer; nothing when the input ended or a Ctrl+C stopped the run.
    std::optional<Text> readAnswer(const Text& prompt, const Text& defaultAnswer);
    // Handles every pending Ctrl+C; false when there was none.
    bool handleInterrupts();
    // "A&rrêter le travail", saying why once.
    void stopRun(const Text& notice);
    // What a wait shows from its start: an ATTENDRE counts down from its whole delay.
    void showWaitStart();

    bool showStatus_;
    InterruptPipe* interrupts_;
    pravonefrm* form_ = nullptr;
    LineReader input_;
    TickTimer timer1_;
    WaitLine waitLine_;
    bool inputIsTerminal_;
    bool endRequested_ = false;
    int errorBoxes_ = 0;
    int interruptCount_ = 0;
    bool stopping_ = false;
};

}  // namespace pravone
