#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/Text.h"

namespace pravone {

// Windows-1252, the code page of job, log, settings and help files. Every byte value reads
// back to one character; the five bytes the code page leaves undefined map to the C1 controls
// of the same value, so all 256 bytes round-trip.
Text decodeCp1252(std::string_view bytes);
// The character one byte stands for.
char16_t cp1252Character(unsigned char byte);

// True when the character has a byte in Windows-1252. A file name's undecodable byte (see
// isEscapedByte) is written as that byte itself: such names come from old Windows disks, where
// the byte was a Windows-1252 character, and a log or a new job then shows that character.
bool isCp1252(char16_t c);

// The bytes of the text, or nothing when a character has no byte in Windows-1252.
std::optional<std::string> encodeCp1252(TextView text);

// Writes the bytes of the text at `out` (one per character), "?" for each character
// Windows-1252 cannot store; false when there was such a character.
bool writeCp1252(TextView text, char* out);

// The first character of the text that Windows-1252 cannot store, if any.
std::optional<char16_t> firstNonCp1252(TextView text);

}  // namespace pravone
