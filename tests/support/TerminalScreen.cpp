/*
 * Replays terminal output onto a grid of text lines, tracking the cursor's row and column, then
 * trims blanks at line ends and empty lines at the end.
 */
#include "support/TerminalScreen.h"

#include "text/Text.h"

namespace pravone::testing {

std::vector<std::string> screenOf(const std::string& bytes, std::size_t columns) {
    std::vector<Text> lines(1);
    std::size_t row = 0, column = 0;
    const auto nextRow = [&] {
        if (++row == lines.size()) lines.emplace_back();
    };
    for (char16_t c : fromUtf8(bytes)) {
        if (c == u'\r') {
            column = 0;
        } else if (c == u'\n') {
            nextRow();
        } else if (c == u'\b') {
            if (column > 0) --column;
        } else {
            // The wrap waits until a further character arrives, so with 3 columns "abc" stays on
            // one line and "abcd" gives "abc" and "d".
            if (column == columns) {
                nextRow();
                column = 0;
            }
            Text& line = lines[row];
            if (line.size() <= column) line.resize(column + 1, u' ');
            line[column++] = c;
        }
    }
    std::vector<std::string> screen;
    for (Text& line : lines) {
        // For an all-blank line find_last_not_of gives npos, and npos + 1 is 0, so the whole line
        // is erased.
        line.erase(line.find_last_not_of(u' ') + 1);
        screen.push_back(toUtf8(line));
    }
    while (!screen.empty() && screen.back().empty())
        screen.pop_back();
    return screen;
}

}  // namespace pravone::testing
