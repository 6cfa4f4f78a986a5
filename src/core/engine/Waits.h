#pragma once

#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/RunLog.h"
#include "ports/Platform.h"
#include "ports/Ui.h"
#include "text/Text.h"

namespace pravone {

// The number of seconds an ATTENDRE or FINTEST argument word stands for: its decimal digits
// read in order, every other character dropped; an empty word is 1 second.
double secondsOf(TextView word);

// The program or document an EXECUTER argument word names: its double quotes removed, "\" as
// "/".
Text launchedName(TextView word);

// The waits and launches of a run. ATTENDRE counts down with Timer1 ticking every second;
// EXECUTER starts a program and, when FINTEST armed a cadence, waits until the "windows" that
// appeared with it (on Linux: the sessions of the user's live processes) are gone. Waits let
// the window handle its events; "&Interrompre l'attente" ends a wait at once.
class Waits {
  public:
    Waits(Ui& ui, Platform& platform, RunLog& log, std::function<void(const Text&)> setStatus);

    // A run starts: no cadence is armed.
    void beginRun() { cadence_ = 0; }
    // ATTENDRE: waits the seconds of the argument word, then shows " travail suite ".
    void attendre(TextView word);
    // FINTEST: arms the cadence of the next EXECUTER of the run (at most 32 seconds).
    void fintest(TextView word);
    // EXECUTER: logs the line, starts the program or opens the document named by the argument
    // word, and waits for its end when a cadence is armed.
    void executer(TextView word, const Text& line);

    // Timer1's tick.
    void Timer1_Timer();
    // "&Interrompre l'attente": the current wait ends at its next test.
    void int_Click();
    // Ends the current wait without a status message (the run is being stopped).
    void endWait();

    const Text& waitKind() const { return waitKind_; }
    double waitSeconds() const { return waitSeconds_; }
    int cadence() const { return cadence_; }
    int closedWindowCount() const { return closedWindowCount_; }
    const std::vector<Text>& windowsBefore() const { return windowsBefore_; }
    const std::vector<Text>& windowsAfter() const { return windowsAfter_; }
    const std::vector<Text>& windowsNew() const { return windowsNew_; }

  private:
    void waitForLaunchedProgram(TextView word);
    // How many entries of windowsNew the latest recording no longer holds.
    int countClosedWindows() const;

    Ui& ui_;
    Platform& platform_;
    RunLog& log_;
    std::function<void(const Text&)> setStatus_;
    Text waitKind_;                    // "A" during ATTENDRE, "F" during a FINTEST wait
    double waitSeconds_ = 0;           // seconds left in an ATTENDRE wait
    int cadence_ = 0;                  // seconds between two checks of a FINTEST wait; 0: no wait
    int closedWindowCount_ = 0;        // entries of windowsNew no longer recorded
    std::vector<Text> windowsBefore_;  // recorded before each launch with a cadence, kept
    std::unordered_set<Text> beforeSet_;  // the same, for lookups
    std::vector<Text> windowsAfter_;      // the latest recording
    std::vector<Text> windowsNew_;        // appeared with a launch, kept
};

}  // namespace pravone
