#include "text/Numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace pravone {

namespace {

bool ignored(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Reads &H / &O digits after the prefix; stops at the first digit that does not fit the base.
double radixValue(TextView text, std::size_t i, int base) {
    double value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (ignored(c)) continue;
        int digit = -1;
        if (isDigit(c))
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        if (digit < 0 || digit >= base) break;
        value = value * base + digit;
    }
    return value;
}

}  // namespace

double leadingNumber(TextView text) {
    std::size_t i = 0;
    while (i < text.size() && ignored(text[i]))
        ++i;
    if (i < text.size() && text[i] == u'&') {
        std::size_t j = i + 1;
        while (j < text.size() && ignored(text[j]))
            ++j;
        if (j < text.size() && (text[j] == u'H' || text[j] == u'h'))
            return radixValue(text, j + 1, 16);
        if (j < text.size() && (text[j] == u'O' || text[j] == u'o'))
            return radixValue(text, j + 1, 8);
        return 0;
    }

    // Gather the number's characters into a plain ASCII text for strtod.
    std::string number;
    enum { Sign, Integer, Fraction, ExponentSign, Exponent } state = Sign;
    std::size_t exponentStart = 0;
    bool sawDigit = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (ignored(c)) continue;
        if ((c == u'+' || c == u'-') && (state == Sign || state == ExponentSign)) {
            number += static_cast<char>(c);
            state = state == Sign ? Integer : Exponent;
        } else if (isDigit(c) && state != ExponentSign) {
            number += static_cast<char>(c);
            sawDigit = sawDigit || state != Exponent;
            if (state == Sign) state = Integer;
        } else if (isDigit(c)) {
            number += static_cast<char>(c);
            state = Exponent;
        } else if (c == u'.' && (state == Sign || state == Integer)) {
            number += '.';
            state = Fraction;
        } else if ((c == u'e' || c == u'E' || c == u'd' || c == u'D') &&
                   (state == Integer || state == Fraction) && sawDigit) {
            exponentStart = number.size();
            number += 'e';
            state = ExponentSign;
        } else {
            break;
        }
    }
    // An exponent mark without digits is not part of the number.
    if (exponentStart != 0 &&
        (number.back() == 'e' || number.back() == '+' || number.back() == '-')) {
        number.resize(exponentStart);
    }
    if (number.empty()) return 0;
    return std::strtod(number.c_str(), nullptr);
}

Text numberText(double value) {
    if (value == 0) return u"0";  // also turns -0 into 0
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text(buffer);
    return Text(text.begin(), text.end());
}

}  // namespace pravone
