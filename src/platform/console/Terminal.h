#pragma once

#include <string>
#include <string_view>

#include "SystemCalls.h"  // writeAll: bytes written whole and unbuffered, in order
#include "text/Text.h"

namespace pravone {

// The terminal's standard streams.
inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

// The text with its control characters made visible as `less` shows them: ^[ for ESC, ^? for
// DEL, <U+0085> for a C1 control, <E9> for a file name's byte that is not UTF-8. Tab and "\n"
// stay as they are.
Text visibleControls(TextView text);

// A text as the stream shows it: UTF-8, every line end (CR LF, CR, LF) one "\n". When the
// stream is a terminal, control characters are made visible, so that a job's text cannot move
// the cursor, recolour or retitle the terminal; a pipe or a file gets the text unchanged.
std::string terminalText(int fd, TextView text);
// Writes the text as the stream shows it, then a line end.
void printLine(int fd, TextView text);

}  // namespace pravone
