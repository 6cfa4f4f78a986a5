#pragma once

#include <string>

namespace pravone {

// Lines read from a file descriptor (standard input). Bytes read past a line end are kept for
// the next line, so answers given all at once through a pipe are taken one by one.
class LineReader {
  public:
    // How a read ended.
    enum class Outcome { Line, EndOfInput, Interrupted };

    explicit LineReader(int fd) : fd_(fd) {}

    // Reads the next line, without its "\n" or "\r\n". Returns Interrupted, leaving the line
    // unread, as soon as `interruptFd` is readable (-1: nothing interrupts). A last line
    // without a line end is still a line; after it comes EndOfInput.
    Outcome readLine(std::string& line, int interruptFd);

  private:
    // Moves a whole line out of the buffer; false when the buffer holds none.
    bool takeLine(std::string& line);

    int fd_;
    std::string buffer_;
};

}  // namespace pravone
