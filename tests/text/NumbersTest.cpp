/*
 * Tests reading and writing number text: leadingNumber reads the number a text starts with, and
 * numberText writes a double to 15 significant digits. Fixed tables pin single cases. A generated
 * sweep holds numberText to the C library's "%.15G" output and leadingNumber to strtod on that
 * same text, so writing and reading are checked as a round trip. A last table covers overflow,
 * underflow, long digit runs and negative zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "text/Numbers.h"

namespace pravone {
namespace {

TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
    // The table fixes these rules: whitespace is skipped even between digits, a comma or second
    // point ends the number, d reads like e, a dangling exponent or sign is ignored, &H and &o
    // read hexadecimal and octal, and text without digits reads as 0.
    const std::pair<Text, double> cases[] = {
        {u"12abc", 12},  {u"1,5", 1},          {u"abc", 0},   {u"", 0},
        {u" 1 2", 12},   {u"\t-3.5e2x", -350}, {u"+7", 7},    {u".5", 0.5},
        {u"1e", 1},      {u"1e+", 1},          {u"1d2", 100}, {u"--1", 0},
        {u"&H1F", 31},   {u"&o17", 15},        {u"&HZ", 0},   {u"&", 0},
        {u"2.5.1", 2.5}, {u"1\n0", 10},        {u"007", 7},   {u"-", 0},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_DOUBLE_EQ(leadingNumber(text), value) << toUtf8(text);
    }
}

TEST(NumberText, WritesTheStandardFormOfADouble) {
    // Fifteen significant digits are kept, so 0.1 + 0.2 becomes 0.3; from 1E+15 up and below
    // 0.0001 the exponent form is used, with at least two exponent digits.
    const std::pair<double, Text> cases[] = {
        {7, u"7"},
        {-2, u"-2"},
        {0.25, u"0.25"},
        {1.5, u"1.5"},
        {-0.0, u"0"},
        {0.1 + 0.2, u"0.3"},
        {1.0 / 3, u"0.333333333333333"},
        {123456789012345, u"123456789012345"},
        {1e15, u"1E+15"},
        {1234567890123456, u"1.23456789012346E+15"},
        {0.0001, u"0.0001"},
        {0.00001, u"1E-05"},
        {-1.5e100, u"-1.5E+100"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(numberText(value), text) << value;
    }
}

// The C library's "%.15G", the form numbers were always written in.
Text printfText(double value) {
    // Comparing with zero also catches -0.0, which "%G" writes as "-0", while numberText writes
    // "0".
    if (value == 0) return u"0";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    const std::string text(buffer);
    return Text(text.begin(), text.end());
}

// Whole numbers around every power of ten, halves, thirds, sevenths, tiny and huge magnitudes,
// and random bit patterns: every one is written as the C library writes it, and read back as
// the C library reads the written text.
TEST(NumberText, WritesWhatTheCLibraryWritesAndReadsWhatItReads) {
    std::vector<double> values = {0.5,
                                  -0.5,
                                  1e-5,
                                  9.99999999999999e14,
                                  999999999999999,
                                  -999999999999999,
                                  1e15 - 0.5,
                                  1e16,
                                  123456789012345.6,
                                  0.000123456789012345678,
                                  5e-324,
                                  1.7976931348623157e308,
                                  2.2250738585072014e-308,
                                  4503599627370496.5,
                                  1e21,
                                  1e-7};
    for (int exponent = -20; exponent <= 25; ++exponent) {
        const double power = std::pow(10.0, exponent);
        for (double factor : {1.0, -1.0, 1.5, 7.0 / 3, -2.0 / 7, 9.999999999999999}) {
            values.push_back(power * factor);
            // The neighbouring double toward zero sits just under each boundary, where rounding to
            // 15 digits may carry into a new digit.
            values.push_back(std::nextafter(power * factor, 0.0));
        }
        // For negative exponents round gives 0, so these add just 1 and -1.
        values.push_back(std::round(power) + 1);
        values.push_back(std::round(power) - 1);
    }
    // A fixed seed gives the same values on every run.
    std::mt19937_64 random(12);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        // Raw bit patterns can be NaN or infinity, which are left out.
        if (std::isfinite(value)) values.push_back(value);
        // Shifting by i % 60 varies how many digits the integers have.
        values.push_back(static_cast<double>(static_cast<std::int64_t>(random() >> (i % 60))));
        // random() % 2000001 spans 0 to 2000000, giving -1000 to 1000 in steps of 0.001.
        values.push_back(static_cast<double>(random() % 2000001) / 1000 - 1000);
    }
    for (double value : values) {
        const Text written = numberText(value);
        ASSERT_EQ(written, printfText(value)) << value;
        const std::string ascii(written.begin(), written.end());
        ASSERT_EQ(leadingNumber(written), std::strtod(ascii.c_str(), nullptr)) << ascii;
    }
}

TEST(LeadingNumber, ReadsLongAndOutOfRangeNumbersAsTheCLibraryDoes) {
    // The 200 leading zeros must be skipped, and the final 1, far past double precision, must
    // round as strtod rounds it.
    const Text longNumber = Text(200, u'0') + u"12.5" + Text(100, u'0') + u"1";
    const std::pair<Text, double> cases[] = {
        {u"1e999", HUGE_VAL},
        {u"-1e999", -HUGE_VAL},
        {u"1e-999", 0},
        {u"4.9e-324", 4.9e-324},
        {longNumber, std::strtod("12.50000000000000000001", nullptr)},
        {u"-0", -0.0},
        {u"+.", 0},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(leadingNumber(text), value) << toUtf8(text);
    }
    // -0.0 compares equal to 0, so its sign is checked separately.
    EXPECT_TRUE(std::signbit(leadingNumber(u"-0")));
}

}  // namespace
}  // namespace pravone
