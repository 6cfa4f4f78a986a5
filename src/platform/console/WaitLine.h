#pragma once

#include <cstddef>

#include "text/Text.h"

namespace pravone {

// One line of a terminal that rewrites itself in place: what a run waits for, shown while it
// waits and cleared when the wait ends. A disabled line writes nothing at all, so that cron
// mails, pipes and files stay clean.
class WaitLine {
  public:
    // `fd` is the terminal's descriptor; `enabled` false: nothing is ever written.
    WaitLine(int fd, bool enabled) : fd_(fd), enabled_(enabled) {}
    ~WaitLine() { clear(); }
    WaitLine(const WaitLine&) = delete;
    WaitLine& operator=(const WaitLine&) = delete;

    // Shows the text in place of what the line showed, cut to the terminal's width.
    void show(TextView text);
    // Blanks the line and leaves the cursor at its start; nothing when nothing is shown.
    void clear();

  private:
    int fd_;
    bool enabled_;
    Text shown_;  // what the line shows now, as written
};

}  // namespace pravone
