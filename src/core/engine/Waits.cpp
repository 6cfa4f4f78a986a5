#include "engine/Waits.h"

#include "text/Numbers.h"

namespace pravone {

double secondsOf(TextView word) {
    if (word.empty()) return 1;
    double seconds = 0;
    for (char16_t c : word) {
        if (c >= u'0' && c <= u'9') seconds = seconds * 10 + (c - u'0');
    }
    return seconds;
}

Waits::Waits(Ui& ui, std::function<void(const Text&)> setStatus)
    : ui_(ui), setStatus_(std::move(setStatus)) {}

void Waits::attendre(TextView word) {
    waitSeconds_ = secondsOf(word);
    waitKind_ = u"A";
    ui_.setTimerInterval(1000);
    while (waitSeconds_ > 0)
        ui_.waitForEvents();
    setStatus_(u" travail suite ");
    ui_.setTimerInterval(0);
}

void Waits::Timer1_Timer() {
    if (waitKind_ == u"A") {
        waitSeconds_ -= 1;
        setStatus_(u" attendre " + numberText(waitSeconds_) + u" seconde[s] ");
    }
}

void Waits::int_Click() {
    endWait();
    setStatus_(u" Travail suite ");
}

void Waits::endWait() {
    waitSeconds_ = 0;
    closedWindowCount_ = static_cast<int>(windowsNew_.size());
}

}  // namespace pravone
