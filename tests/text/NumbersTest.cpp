#include <gtest/gtest.h>

#include "text/Numbers.h"

namespace pravone {
namespace {

TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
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

}  // namespace
}  // namespace pravone
