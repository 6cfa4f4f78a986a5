#include "WaitLine.h"

#include <sys/ioctl.h>

#include "SystemCalls.h"

namespace pravone {

namespace {

// The columns a line may fill without wrapping: one less than the terminal's width, so that
// the cursor never moves to the next line; 79 when the width is unknown.
std::size_t usableColumns(int fd) {
    winsize size{};
    if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 1) return size.ws_col - 1u;
    return 79;
}

// The text as one line: a control character would break the line or move the cursor.
Text oneLine(TextView text, std::size_t columns) {
    Text line;
    for (char16_t c : text)
        line += (c < u' ' || (c >= 0x7F && c < 0xA0)) ? u'?' : c;
    if (line.size() > columns) {
        // A character beyond 16 bits is never cut in half.
        std::size_t cut = columns;
        if (cut > 0 && line[cut - 1] >= 0xD800 && line[cut - 1] < 0xDC00) --cut;
        line.resize(cut);
    }
    return line;
}

}  // namespace

void WaitLine::show(TextView text) {
    if (!enabled_) return;
    const Text line = oneLine(text, usableColumns(fd_));
    // The same text is not written again: a program the run waits for may write to the terminal
    // too, and the line is left where it stands.
    if (line == shown_) return;
    // Blanks cover what the longer text before left; backspaces bring the cursor back after
    // the text, where a terminal shows it.
    const std::size_t rest = shown_.size() > line.size() ? shown_.size() - line.size() : 0;
    writeAll(fd_, "\r" + toUtf8(line) + std::string(rest, ' ') + std::string(rest, '\b'));
    shown_ = line;
}

void WaitLine::clear() {
    if (shown_.empty()) return;
    writeAll(fd_, "\r" + std::string(shown_.size(), ' ') + "\r");
    shown_.clear();
}

}  // namespace pravone
