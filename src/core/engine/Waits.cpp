/*
 * Carries out ATTENDRE, FINTEST and EXECUTER as loops on waitForEvents that end when a field
 * reaches its end value. Timer1_Timer moves waitSeconds_ or closedWindowCount_ toward that value
 * on each tick, choosing by waitKind_, and endWait sets both at once. A cadence from fintest
 * serves the next executer only.
 */
#include "engine/Waits.h"

#include <algorithm>

#include "files/Paths.h"
#include "text/Numbers.h"

namespace pravone {

namespace {

// The timer takes its interval in 16-bit milliseconds: a cadence is at most 32 seconds.
constexpr double kMaxCadence = 32;

}  // namespace

Text launchedName(TextView word) {
    Text name;
    for (char16_t c : word) {
        if (c != u'"') name += c;
    }
    return nativePath(name);
}

// Digits are read in order and the rest dropped: "1m30" gives 130 and "2.5" gives 25. A non-empty
// word without digits gives 0, so ATTENDRE does not wait.
double secondsOf(TextView word) {
    if (word.empty()) return 1;
    double seconds = 0;
    for (char16_t c : word) {
        if (c >= u'0' && c <= u'9') seconds = seconds * 10 + (c - u'0');
    }
    return seconds;
}

Waits::Waits(Ui& ui, Platform& platform, RunLog& log, std::function<void(const Text&)> setStatus)
    : ui_(ui), platform_(platform), log_(log), setStatus_(std::move(setStatus)) {}

void Waits::attendre(TextView word) {
    log_.flush();  // what the run logged is on disk while it waits
    waitSeconds_ = secondsOf(word);
    waitKind_ = u"A";
    ui_.setTimerInterval(1000);
    // Each tick takes one second off; a count of 0 or less skips the loop.
    while (waitSeconds_ > 0)
        ui_.waitForEvents();
    setStatus_(u" travail suite ");
    ui_.setTimerInterval(0);
}

void Waits::fintest(TextView word) {
    // The limit is applied before the cast: "45" arms 32 seconds, and "0" leaves no cadence.
    cadence_ = static_cast<int>(std::min(secondsOf(word), kMaxCadence));
}

void Waits::executer(TextView word, const Text& line) {
    if (cadence_ > 0) {
        // beforeSet_ is never cleared, so a window seen before any earlier armed launch never
        // counts as new.
        for (Text& window : platform_.recordWindows()) {
            beforeSet_.insert(window);
            windowsBefore_.push_back(std::move(window));
        }
    }
    log_.writeLogLine(line);
    log_.flush();  // on disk before the program starts
    const Text name = launchedName(word);
    // An empty name starts nothing, yet an armed cadence still waits; a name that cannot be
    // started is opened as a document.
    if (!name.empty() && !platform_.startProgram(name)) platform_.openDocument(name);
    if (cadence_ > 0) waitForLaunchedProgram(word);
    ui_.processEvents();
}

void Waits::waitForLaunchedProgram(TextView word) {
    log_.writeLogLine(u"F= " + decimalText(cadence_));
    log_.flush();
    windowsAfter_ = platform_.recordWindows();
    for (const Text& window : windowsAfter_) {
        if (!beforeSet_.count(window)) windowsNew_.push_back(window);
    }
    waitKind_ = u"F";
    // At most 32 × 1000 = 32000 ms, inside the 16-bit range.
    ui_.setTimerInterval(cadence_ * 1000);
    setStatus_(u" attendre fin de " + Text(word) + u" ");
    // One less than all, so that the wait cannot end before the first check.
    closedWindowCount_ = static_cast<int>(windowsNew_.size()) - 1;
    while (closedWindowCount_ != static_cast<int>(windowsNew_.size()))
        ui_.waitForEvents();
    ui_.setTimerInterval(0);
    // Cleared so that the next EXECUTER waits only if FINTEST arms it again.
    cadence_ = 0;
}

int Waits::countClosedWindows() const {
    const std::unordered_set<Text> recorded(windowsAfter_.begin(), windowsAfter_.end());
    int closed = 0;
    for (const Text& window : windowsNew_) {
        if (!recorded.count(window)) ++closed;
    }
    return closed;
}

void Waits::Timer1_Timer() {
    if (waitKind_ == u"A") {
        waitSeconds_ -= 1;
        setStatus_(u" attendre " + numberText(waitSeconds_) + u" seconde[s] ");
    } else if (waitKind_ == u"F") {
        windowsAfter_ = platform_.recordWindows();
        closedWindowCount_ = countClosedWindows();
    }
}

void Waits::int_Click() {
    endWait();
    setStatus_(u" Travail suite ");
}

void Waits::endWait() {
    waitSeconds_ = 0;
    // Both loop conditions get their end value, so whichever wait runs stops at its next test.
    closedWindowCount_ = static_cast<int>(windowsNew_.size());
}

}  // namespace pravone
