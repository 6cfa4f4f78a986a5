#pragma once

#include <string>
#include <string_view>

#include "text/Text.h"

namespace pravone {

// The terminal's standard streams.
inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

// A text as the terminal shows it: UTF-8, every line end (CR LF, CR, LF) one "\n".
std::string terminalText(TextView text);
// Writes the bytes whole, unbuffered, so that output and prompts keep their order.
void writeAll(int fd, std::string_view bytes);
// Writes the text as the terminal shows it, then a line end.
void printLine(int fd, TextView text);

}  // namespace pravone
