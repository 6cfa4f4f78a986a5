#pragma once

#include <functional>
#include <vector>

#include "ports/Ui.h"
#include "text/Text.h"

namespace pravone {

// The number of seconds an ATTENDRE or FINTEST argument word stands for: its decimal digits
// read in order, every other character dropped; an empty word is 1 second.
double secondsOf(TextView word);

// The waits of a run: ATTENDRE counts down with Timer1 ticking every second while the window
// handles its events; "&Interrompre l'attente" ends a wait at once.
class Waits {
  public:
    Waits(Ui& ui, std::function<void(const Text&)> setStatus);

    // ATTENDRE: waits the seconds of the argument word, then shows " travail suite ".
    void attendre(TextView word);

    // Timer1's tick.
    void Timer1_Timer();
    // "&Interrompre l'attente": the current wait ends at its next test.
    void int_Click();
    // Ends the current wait without a status message (the run is being stopped).
    void endWait();

    const Text& waitKind() const { return waitKind_; }
    double waitSeconds() const { return waitSeconds_; }
    int closedWindowCount() const { return closedWindowCount_; }
    const std::vector<Text>& windowsNew() const { return windowsNew_; }

  private:
    Ui& ui_;
    std::function<void(const Text&)> setStatus_;
    Text waitKind_;              // "A" during ATTENDRE, "F" during a FINTEST wait
    double waitSeconds_ = 0;     // seconds left in an ATTENDRE wait
    int closedWindowCount_ = 0;  // entries of windowsNew no longer recorded
    std::vector<Text> windowsNew_;
};

}  // namespace pravone
