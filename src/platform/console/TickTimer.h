#pragma once

#include <chrono>

namespace pravone {

// Timer1 for a front end without an event loop: it only says when its next tick is due. A tick
// that is late does not pile up: the next one comes one interval after it is taken.
class TickTimer {
  public:
    // Ticks every interval from now on; 0 stops it.
    void start(int milliseconds);
    bool running() const { return interval_.count() > 0; }
    // How long a wait may sleep before the next tick: -1 when stopped, 0 when one is due.
    int millisecondsToNextTick() const;
    // True when a tick is due; it is then taken.
    bool takeTick();

  private:
    using Clock = std::chrono::steady_clock;
    std::chrono::milliseconds interval_{0};
    Clock::time_point next_;
};

}  // namespace pravone
