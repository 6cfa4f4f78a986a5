#include <gtest/gtest.h>

#include "app/SettingsFile.h"

namespace pravone {
namespace {

// The colours of a new window: system colours, negative numbers.
constexpr ColorTable kSystem = {
    static_cast<std::int32_t>(0x8000000F), static_cast<std::int32_t>(0x80000012),
    static_cast<std::int32_t>(0x80000005), static_cast<std::int32_t>(0x80000008)};

std::string bytesOf(const Text& text) {
    return std::string(text.begin(), text.end());
}

TEST(SettingsText, WritesOneColourALineThenThePosition) {
    struct Case {
        Settings settings;
        std::string bytes;
    };
    const Case cases[] = {
        {{{16777215, 255, 0, 65280}, 2715, 2265},
         " 16777215 \r\n 255 \r\n 0 \r\n 65280 \r\n2715,2265\r\n"},
        {{kSystem, 1234.5, -15.25},
         "-2147483633 \r\n-2147483630 \r\n-2147483643 \r\n-2147483640 \r\n1234.5,-15.25\r\n"},
        // Positions are single-precision numbers in their shortest form.
        {{{1, 2, 3, 4}, 1321.1009174311926, 0.1}, " 1 \r\n 2 \r\n 3 \r\n 4 \r\n1321.101,0.1\r\n"},
        {{{1, 2, 3, 4}, -0.0, 123456.789}, " 1 \r\n 2 \r\n 3 \r\n 4 \r\n0,123456.79\r\n"},
        // A position no window can take is written at the limit.
        {{{1, 2, 3, 4}, 1e300, -1e300}, " 1 \r\n 2 \r\n 3 \r\n 4 \r\n1000000,-1000000\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bytesOf(settingsText(c.settings)), c.bytes);
}

TEST(SettingsText, ReadsBackWhatItWrote) {
    const Settings written[] = {
        {{16777215, 255, 0, 65280}, 2715, 2265},
        {kSystem, 1234.5, -15.25},
        {{0x123456, kSystem[1], 0, kSystem[3]}, 0.1f, 987654.25f},
    };
    for (const Settings& settings : written) {
        Settings read{{7, 7, 7, 7}, 7, 7};
        readSettings(settingsText(settings), read);
        EXPECT_EQ(read.colors, settings.colors);
        EXPECT_EQ(read.left, settings.left);
        EXPECT_EQ(read.top, settings.top);
    }
}

TEST(ReadSettings, KeepsWhatAFileThatEndsEarlyOrHoldsGarbageCannotGive) {
    const ColorTable kBefore = {1, 2, 3, 4};
    struct Case {
        std::u16string content;
        ColorTable colors;
        double left, top;
    };
    const Case cases[] = {
        // The file ends early: the values not reached stay.
        {u" 10 \r\n 20 \r\n", {10, 20, 3, 4}, 100, 200},
        {u" 10 \r\n 20 \r\n 30 \r\n 40 \r\n500", {10, 20, 30, 40}, 500, 200},
        {u"", kBefore, 100, 200},
        // A field that is not a number ends the reading.
        {u" 10 \r\nbleu\r\n 30 \r\n 40 \r\n5,6\r\n", {10, 2, 3, 4}, 100, 200},
        {u" 10 \r\n 20 \r\n 30 \r\n 40 \r\nnan,inf\r\n", {10, 20, 30, 40}, 100, 200},
        {u"\u0000\u00FF\u20AC,12", kBefore, 100, 200},
        {u" 10 \r\n 20 \r\n 30 \r\n 40 \r\n5,\r\n", {10, 20, 30, 40}, 5, 200},
        // Numbers that cannot be a colour leave their entry alone; the reading goes on.
        {u" 16777216 \r\n-1 \r\n 99999999999 \r\n-2147483624 \r\n10,20\r\n",
         {1, 2, 3, static_cast<std::int32_t>(0x80000018)},
         10,
         20},
        {u"-2147483623,1e300,-2147483648,12.6,7,8", {1, 2, INT32_MIN, 13}, 7, 8},
        // A position beyond any screen is brought back to the limit.
        {u"1,2,3,4,1e300,-1e300", {1, 2, 3, 4}, kPositionLimit, -kPositionLimit},
        {u"1,2,3,4,1e999,-1e999", {1, 2, 3, 4}, kPositionLimit, -kPositionLimit},
        {u"1,2,3,4,-2500000,1e-999", {1, 2, 3, 4}, -kPositionLimit, 0},
    };
    for (const Case& c : cases) {
        Settings settings{kBefore, 100, 200};
        readSettings(c.content, settings);
        EXPECT_EQ(settings.colors, c.colors) << toUtf8(c.content);
        EXPECT_EQ(settings.left, c.left) << toUtf8(c.content);
        EXPECT_EQ(settings.top, c.top) << toUtf8(c.content);
    }
}

}  // namespace
}  // namespace pravone
