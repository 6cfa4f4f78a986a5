#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace pravone::testing {

// The lines a terminal of that many columns shows once it has received the bytes (UTF-8):
// "\r" goes back to the start of the line, "\n" down to the next line, "\b" one column back,
// any other character is written over what the column held; a full line wraps. Trailing blanks
// are dropped from each line, and empty lines from the end.
std::vector<std::string> screenOf(const std::string& bytes, std::size_t columns);

}  // namespace pravone::testing
