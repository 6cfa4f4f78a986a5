/*
 * Hands out standard input one line at a time. readLine waits with poll() on the input and on an
 * interrupt descriptor together, appends each read to buffer_, and takeLine cuts the first whole
 * line out of it.
 */
#include "LineReader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace pravone {

bool LineReader::takeLine(std::string& line) {
    // Only the first line end counts. For example, "yes\r\nno\n" gives "yes" and keeps "no\n" for
    // the next call.
    const std::size_t end = buffer_.find('\n');
    if (end == std::string::npos) return false;
    line = buffer_.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    buffer_.erase(0, end + 1);
    return true;
}

LineReader::Outcome LineReader::readLine(std::string& line, int interruptFd) {
    for (;;) {
        if (takeLine(line)) return Outcome::Line;
        pollfd watched[2] = {{fd_, POLLIN, 0}, {interruptFd, POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return Outcome::EndOfInput;
        }
        // The interrupt is checked before the input, so a Ctrl+C wins even when input is readable
        // too; buffered bytes stay for a later call.
        if (watched[1].revents & POLLIN) return Outcome::Interrupted;
        if (!watched[0].revents) continue;

        char bytes[4096];
        const ssize_t got = ::read(fd_, bytes, sizeof bytes);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        // A read error is treated like end of input. A buffer still holding a partial line gets a
        // '\n', so the next pass hands that line out and the pass after returns EndOfInput.
        if (got <= 0) {
            if (buffer_.empty()) return Outcome::EndOfInput;
            buffer_ += '\n';  // the last line had no line end
            continue;
        }
        buffer_.append(bytes, static_cast<std::size_t>(got));
    }
}

}  // namespace pravone
