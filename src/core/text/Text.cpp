/*
 * Converts between the 16-bit Text and UTF-8 bytes, and supplies two small text helpers. fromUtf8
 * turns each byte it cannot decode into a character from U+DC80 to U+DCFF, and toUtf8 writes such
 * a character back as that byte, so decoding and re-encoding keeps every byte of a name.
 * Characters beyond 16 bits are surrogate pairs in Text and four bytes in UTF-8.
 */
#include "text/Text.h"

namespace pravone {

TextView trimBlanks(TextView text) {
    const std::size_t first = text.find_first_not_of(kBlank);
    // A text of blanks only, or an empty one, gives an empty view.
    if (first == TextView::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

Text decimalText(long long value) {
    // to_string gives only ASCII digits and '-', so each char widens unchanged to a char16_t.
    std::string digits = std::to_string(value);
    return Text(digits.begin(), digits.end());
}

std::string toUtf8(TextView text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate followed by a low one is joined before the escape test, so a pair never
        // reads as an escaped byte: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
        // written below as F0 9F 98 80.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (isEscapedByte(text[i])) {
            out += static_cast<char>(escapedByte(text[i]));
            continue;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;  // a lone surrogate that stands for no byte
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

Text fromUtf8(std::string_view bytes) {
    Text out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        int extra = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            c = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            extra = 1;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            extra = 2;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            extra = 3;
            c = lead & 0x07;
        } else {
            // Bytes 80 to C1 and F5 to FF cannot begin a sequence; each is at least 0x80, so its
            // escape lands in DC80 to DCFF.
            out += static_cast<char16_t>(0xDC00 + lead);
            ++i;
            continue;
        }
        bool valid = true;
        for (int k = 1; valid && k <= extra; ++k) {
            if (i + k >= bytes.size()) {
                valid = false;
                break;
            }
            const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, é.
            c = (c << 6) | (next & 0x3F);
        }
        // Two-byte overlongs are already shut out by the C2 lower bound on the lead byte.
        const bool overlong = (extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000);
        // Surrogate code points and values above 10FFFF, such as F4 90 80 80, are refused like
        // broken sequences; E2 41 comes out as DCE2 and then 'A'.
        if (!valid || overlong || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
            out += static_cast<char16_t>(0xDC00 + lead);  // only this byte: the next starts anew
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += 1 + extra;
    }
    return out;
}

}  // namespace pravone
