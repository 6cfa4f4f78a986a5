#pragma once

#include <optional>

namespace pravone {

// When a Ctrl+C came: while the run was waiting (Timer1 running), or at any other moment.
enum class Interrupt { DuringWait, OutsideWait };

// Ctrl+C (SIGINT) turned into bytes on a pipe for as long as the object lives, so that waits and
// prompts can block on the pipe beside their own events; the previous handling of SIGINT comes
// back at its end. One at a time. The handler does nothing but write one byte. A Ctrl+C that
// the program was started to ignore stays ignored.
class InterruptPipe {
  public:
    InterruptPipe();
    ~InterruptPipe();
    InterruptPipe(const InterruptPipe&) = delete;
    InterruptPipe& operator=(const InterruptPipe&) = delete;

    // The end to poll: readable while an interrupt is pending; -1 when none could be set up.
    int fd() const { return readEnd_; }
    // Tells the handler whether the run is waiting now, for the interrupts to come.
    void setWaiting(bool waiting);
    // Takes one pending interrupt without blocking; nothing when none is pending.
    std::optional<Interrupt> take();

  private:
    int readEnd_ = -1;
};

}  // namespace pravone
