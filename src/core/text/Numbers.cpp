#include "text/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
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

// The characters of a decimal number gathered from a text: kept on the stack unless the number
// is unusually long.
class NumberChars {
  public:
    void push(char c) {
        if (size_ < sizeof small_) {
            small_[size_++] = c;
            return;
        }
        if (large_.empty()) large_.assign(small_, size_);
        large_ += c;
        ++size_;
    }
    std::size_t size() const { return size_; }
    char back() const { return view().back(); }
    void resize(std::size_t size) {
        size_ = size;
        if (!large_.empty()) large_.resize(size);
    }
    std::string_view view() const {
        return large_.empty() ? std::string_view(small_, size_) : std::string_view(large_);
    }

  private:
    char small_[64];
    std::size_t size_ = 0;
    std::string large_;
};

// The value of a gathered number: an optional sign, digits with an optional point, an optional
// exponent. Read as the C library reads it; its slow path is kept for magnitudes beyond a double.
double decimalValue(std::string_view number) {
    std::string_view digits = number;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        return std::strtod(std::string(number).c_str(), nullptr);
    }
    if (error != std::errc()) return 0;  // a sign or a point without digits
    return negative ? -value : value;
}

// The value of a text made of an optional sign and at most 15 digits, followed by nothing or by
// a character that cannot continue a number: the common case, read without the general path.
std::optional<double> shortWholeNumber(TextView text) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == u'-';
    if (!text.empty() && (text[0] == u'-' || text[0] == u'+')) ++i;
    const std::size_t first = i;
    long long value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        if (i - first == 15) return std::nullopt;
        value = value * 10 + (text[i] - u'0');
    }
    if (i == first) return std::nullopt;
    if (i < text.size()) {
        const char16_t next = text[i];
        if (ignored(next) || next == u'.' || next == u'e' || next == u'E' || next == u'd' ||
            next == u'D') {
            return std::nullopt;
        }
    }
    const double number = static_cast<double>(value);
    return negative ? -number : number;
}

// Writes the standard text of a double into the buffer; returns its length.
std::size_t formatNumber(double value, char (&buffer)[32]) {
    if (value == 0) {  // also turns -0 into 0
        buffer[0] = '0';
        return 1;
    }
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        // A whole number of at most 15 digits is written as its digits.
        const long long whole = static_cast<long long>(value);
        return static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, whole).ptr -
                                        buffer);
    }
    const char* end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
    const std::size_t length = static_cast<std::size_t>(end - buffer);
    if (char* exponent = static_cast<char*>(std::memchr(buffer, 'e', length))) *exponent = 'E';
    return length;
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

    if (const std::optional<double> whole = shortWholeNumber(text.substr(i))) return *whole;

    NumberChars number;
    enum { Sign, Integer, Fraction, ExponentSign, Exponent } state = Sign;
    std::size_t exponentStart = 0;
    bool sawDigit = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (ignored(c)) continue;
        if ((c == u'+' || c == u'-') && (state == Sign || state == ExponentSign)) {
            number.push(static_cast<char>(c));
            state = state == Sign ? Integer : Exponent;
        } else if (isDigit(c) && state != ExponentSign) {
            number.push(static_cast<char>(c));
            sawDigit = sawDigit || state != Exponent;
            if (state == Sign) state = Integer;
        } else if (isDigit(c)) {
            number.push(static_cast<char>(c));
            state = Exponent;
        } else if (c == u'.' && (state == Sign || state == Integer)) {
            number.push('.');
            state = Fraction;
        } else if ((c == u'e' || c == u'E' || c == u'd' || c == u'D') &&
                   (state == Integer || state == Fraction) && sawDigit) {
            exponentStart = number.size();
            number.push('e');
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
    if (number.size() == 0) return 0;
    return decimalValue(number.view());
}

Text numberText(double value) {
    Text text;
    writeNumberText(value, text);
    return text;
}

void writeNumberText(double value, Text& out) {
    char buffer[32];
    const std::size_t length = formatNumber(value, buffer);
    out.resize(length);
    for (std::size_t i = 0; i < length; ++i)
        out[i] = static_cast<char16_t>(buffer[i]);
}

}  // namespace pravone
