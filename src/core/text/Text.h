#pragma once

#include <string>
#include <string_view>

namespace pravone {

// A text as the tool counts it: one 16-bit unit per character.
using Text = std::u16string;
using TextView = std::u16string_view;

// The blank: the only character that is trimmed or ends a word.
inline constexpr char16_t kBlank = u' ';

// The decimal text of a whole number ("-12", "7").
Text decimalText(long long value);

// UTF-8 for paths and the terminal; invalid input bytes become U+FFFD.
std::string toUtf8(TextView text);
Text fromUtf8(std::string_view bytes);

}  // namespace pravone
