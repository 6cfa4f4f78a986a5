/*
 * Upper-cases single characters and whole texts. It also builds an upper-case view that copies the
 * text only when some character actually changes.
 */
#include "text/UpperCase.h"

#include <iterator>

namespace pravone {

char16_t toUpperBeyondAscii(char16_t c) {
    // Expects c from U+00E0 on, as toUpperChar passes it; E0 to FE shift down by 0x20, so é E9
    // becomes É C9.
    if (c <= 0xFE) return c == 0xF7 ? c : static_cast<char16_t>(c - 0x20);  // ÷ has no capital
    switch (c) {
        case 0x00FF:
            return 0x0178;  // ÿ
        case 0x0161:
            return 0x0160;  // š
        case 0x0153:
            return 0x0152;  // œ
        case 0x017E:
            return 0x017D;  // ž
        default:
            return c;
    }
}

Text toUpper(TextView text) {
    Text out(text);
    for (char16_t& c : out)
        c = toUpperChar(c);
    return out;
}

bool equalsIgnoreCase(TextView a, TextView b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (toUpperChar(a[i]) != toUpperChar(b[i])) return false;
    }
    return true;
}

UpperView::UpperView(TextView text) {
    std::size_t first = 0;
    // Finds the first character that upper case would change; when there is none, view_ aliases
    // the caller's text and nothing is copied.
    while (first < text.size() && toUpperChar(text[first]) == text[first])
        ++first;
    if (first == text.size()) {
        view_ = text;
    } else if (text.size() <= std::size(small_)) {
        for (std::size_t i = 0; i < text.size(); ++i)
            small_[i] = toUpperChar(text[i]);
        view_ = TextView(small_, text.size());
    } else {
        large_ = toUpper(text);
        view_ = large_;
    }
}

}  // namespace pravone
