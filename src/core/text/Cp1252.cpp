/*
 * Converts between Windows-1252 bytes and UTF-16 text. Decoding maps bytes 0x80 to 0x9F through
 * kHigh and every other byte to its own value. Encoding runs this backwards through byteOf, with a
 * four-at-a-time path for ASCII.
 */
#include "text/Cp1252.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace pravone {

namespace {

// Characters of the bytes 0x80 to 0x9F; the undefined five keep their own value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<char> byteOf(char16_t c) {
    // Escaped file-name bytes are checked first, so they are written back as the byte they stood
    // for.
    if (isEscapedByte(c)) return static_cast<char>(escapedByte(c));
    // ASCII and 0xA0 to 0xFF are their own byte; only kHigh's 32 characters need the search below.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == c) return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

}  // namespace

char16_t cp1252Character(unsigned char byte) {
    return (byte >= 0x80 && byte < 0xA0) ? kHigh[byte - 0x80] : static_cast<char16_t>(byte);
}

Text decodeCp1252(std::string_view bytes) {
    Text out(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out[i] = cp1252Character(static_cast<unsigned char>(bytes[i]));
    return out;
}

bool isCp1252(char16_t c) {
    return byteOf(c).has_value();
}

std::optional<std::string> encodeCp1252(TextView text) {
    std::string out(text.size(), '\0');
    if (!writeCp1252(text, out.data())) return std::nullopt;
    return out;
}

bool writeCp1252(TextView text, char* out) {
    bool whole = true;
    std::size_t i = 0;
    // Most texts are plain ASCII: four characters at a time while none is beyond it.
    for (; i + 4 <= text.size(); i += 4) {
        std::uint64_t four;
        std::memcpy(&four, text.data() + i, sizeof four);
        // The mask tests bits 7 to 15 of each of the four 16-bit units, so any unit of 0x80 or
        // more sends the rest to the loop below.
        if (four & 0xFF80FF80FF80FF80u) break;
        for (std::size_t k = 0; k < 4; ++k)
            out[i + k] = static_cast<char>(four >> (16 * k));
    }
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c < 0x80) {
            out[i] = static_cast<char>(c);
            continue;
        }
        const auto b = byteOf(c);
        whole = whole && b.has_value();
        // Writing goes on after a failure, so every position gets a byte, "?" where none exists.
        out[i] = b.value_or('?');
    }
    return whole;
}

std::optional<char16_t> firstNonCp1252(TextView text) {
    for (char16_t c : text) {
        if (!byteOf(c)) return c;
    }
    return std::nullopt;
}

}  // namespace pravone
