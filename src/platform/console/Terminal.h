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

// A text as the terminal shows it: UTF-8, every line end (CR LF, CR, LF) one "\n".
std::string terminalText(TextView text);
// Writes the text as the terminal shows it, then a line end.
void printLine(int fd, TextView text);

}  // namespace pravone
