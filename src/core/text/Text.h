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

// The text without the blanks at its ends.
TextView trimBlanks(TextView text);

// A byte that is not part of valid UTF-8 (a file name written on an old Windows disk, say)
// reads as a character of its own, U+DC80 to U+DCFF, and writes back as that byte, so names
// go from bytes to text and back without loss.
inline constexpr char16_t kFirstEscapedByte = 0xDC80;
inline constexpr char16_t kLastEscapedByte = 0xDCFF;

// True when the character stands for an undecodable byte; escapedByte gives that byte.
inline bool isEscapedByte(char16_t c) {
    return c >= kFirstEscapedByte && c <= kLastEscapedByte;
}
inline unsigned char escapedByte(char16_t c) {
    return static_cast<unsigned char>(c - 0xDC00);
}

// UTF-8 for paths and the terminal. Undecodable bytes round-trip as above; any other lone
// surrogate is written as U+FFFD.
std::string toUtf8(TextView text);
Text fromUtf8(std::string_view bytes);

}  // namespace pravone
