/*
 * Turns core text into the bytes a standard stream gets. Line ends are unified by viewerLines; on
 * a terminal, control characters are then replaced by visible forms; the result is encoded as
 * UTF-8, and printLine writes it whole with a line end.
 */
#include "Terminal.h"

#include <unistd.h>

#include "app/TextViewer.h"

namespace pravone {

namespace {

// Fixed width, uppercase, filled from the right; for example, hex(0x85, 4) gives "0085". Bits
// beyond the width are dropped.
Text hex(unsigned value, int digits) {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    Text out(static_cast<std::size_t>(digits), u'0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        out[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    return out;
}

}  // namespace

Text visibleControls(TextView text) {
    Text out;
    out.reserve(text.size());
    for (char16_t c : text) {
        if (c == u'\t' || c == u'\n') {
            out += c;
        } else if (c < 0x20) {
            out += u'^';
            // Adding 0x40 maps 0x1B to '[' and 0x01 to 'A', giving ^[ and ^A.
            out += static_cast<char16_t>(c + 0x40);
        } else if (c == 0x7F) {
            out += u"^?";
        } else if (c >= 0x80 && c < 0xA0) {
            out += u"<U+" + hex(c, 4) + u">";
        } else if (isEscapedByte(c)) {
            out += u"<" + hex(escapedByte(c), 2) + u">";
        } else {
            out += c;
        }
    }
    return out;
}

std::string terminalText(int fd, TextView text) {
    const Text lines = viewerLines(text);
    // The test is on the destination descriptor, so a pipe or file gets only the line-end change.
    return toUtf8(::isatty(fd) == 1 ? visibleControls(lines) : lines);
}

void printLine(int fd, TextView text) {
    writeAll(fd, terminalText(fd, text) + "\n");
}

}  // namespace pravone
