#include "TickTimer.h"

namespace pravone {

void TickTimer::start(int milliseconds) {
    interval_ = std::chrono::milliseconds(milliseconds > 0 ? milliseconds : 0);
    next_ = Clock::now() + interval_;
}

int TickTimer::millisecondsToNextTick() const {
    if (!running()) return -1;
    const auto left = next_ - Clock::now();
    if (left <= Clock::duration::zero()) return 0;
    // Rounded up, so that a wait never wakes before the tick and sleeps again for nothing.
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

bool TickTimer::takeTick() {
    if (!running()) return false;
    const auto now = Clock::now();
    if (now < next_) return false;
    next_ += interval_;
    if (next_ <= now) next_ = now + interval_;
    return true;
}

}  // namespace pravone
