#include "InterruptPipe.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace pravone {

namespace {

constexpr char kDuringWait = 'w';
constexpr char kOutsideWait = 'o';

// Shared with the handler, which may only touch lock-free values and call write().
int writeEnd = -1;
volatile std::sig_atomic_t waiting = 0;
struct sigaction previous {};

void onInterrupt(int) {
    const int saved = errno;
    const char byte = waiting ? kDuringWait : kOutsideWait;
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = saved;
}

}  // namespace

InterruptPipe::InterruptPipe() {
    // A program started to ignore Ctrl+C (in the background of a script without job control)
    // keeps ignoring it.
    struct sigaction current {};
    if (::sigaction(SIGINT, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) return;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    readEnd_ = ends[0];
    writeEnd = ends[1];
    waiting = 0;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    // Other calls go on undisturbed; poll() returns early all the same.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, &previous);
}

InterruptPipe::~InterruptPipe() {
    if (readEnd_ < 0) return;
    ::sigaction(SIGINT, &previous, nullptr);
    ::close(writeEnd);
    writeEnd = -1;
    ::close(readEnd_);
}

void InterruptPipe::setWaiting(bool isWaiting) {
    waiting = isWaiting ? 1 : 0;
}

std::optional<Interrupt> InterruptPipe::take() {
    char byte = 0;
    if (readEnd_ < 0 || ::read(readEnd_, &byte, 1) != 1) return std::nullopt;
    return byte == kDuringWait ? Interrupt::DuringWait : Interrupt::OutsideWait;
}

}  // namespace pravone
