/*
 * Checks the text codecs: the Windows-1252 decode and encode, with firstNonCp1252 naming what
 * cannot be stored, upper-casing of single characters, and UTF-8 conversion that keeps bytes which
 * are not valid UTF-8.
 */
#include <gtest/gtest.h>

#include "text/Cp1252.h"
#include "text/UpperCase.h"

namespace pravone {
namespace {

TEST(Cp1252, EveryByteRoundTrips) {
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    const Text text = decodeCp1252(bytes);
    // Each byte must decode to exactly one character for the round trip to hold.
    ASSERT_EQ(text.size(), 256u);
    EXPECT_EQ(encodeCp1252(text), bytes);
}

TEST(Cp1252, ReadsTheCharactersJobsUse) {
    EXPECT_EQ(decodeCp1252("\xA3\xA7\xE9\x80\x9F\x81\x9C"), u"£§é€Ÿ\u0081œ");
}

TEST(Cp1252, RefusesCharactersItCannotStore) {
    EXPECT_FALSE(encodeCp1252(u"Ā"));
    EXPECT_FALSE(encodeCp1252(u"ok ✓"));
    // It returns the first character that cannot be stored, and nothing when every character can.
    EXPECT_EQ(firstNonCp1252(u"ok ✓ ✗"), u'✓');
    EXPECT_FALSE(firstNonCp1252(u"Début £ § € œ"));
}

TEST(UpperCase, FollowsThePlatformForJobCharacters) {
    const std::pair<char16_t, char16_t> cases[] = {
        {u'a', u'A'}, {u'z', u'Z'}, {u'é', u'É'}, {u'à', u'À'}, {u'þ', u'Þ'},
        {u'ÿ', u'Ÿ'}, {u'š', u'Š'}, {u'œ', u'Œ'}, {u'ž', u'Ž'}, {u'ß', u'ß'},
        {u'µ', u'µ'}, {u'÷', u'÷'}, {u'1', u'1'}, {u'É', u'É'}, {u'\t', u'\t'},
    };
    for (const auto& [lower, upper] : cases) {
        EXPECT_EQ(toUpperChar(lower), upper) << static_cast<int>(lower);
    }
    EXPECT_TRUE(equalsIgnoreCase(u"Fin", u"FIN"));
    EXPECT_FALSE(equalsIgnoreCase(u"Fin", u"FINE"));
}

TEST(Utf8, RoundTripsTextAndEveryByteOfANameThatIsNotUtf8) {
    // The clef lies outside the 16-bit range, so it is a surrogate pair in Text.
    const Text text = u"£ é € 𝄞 x";
    EXPECT_EQ(fromUtf8(toUtf8(text)), text);
    // Each byte that cannot be read as UTF-8 becomes a character of its own, and comes back.
    const std::pair<std::string, Text> cases[] = {
        {"\xE9t\xE9X.TRV", u"\xDCE9t\xDCE9X.TRV"},
        {"a\xFF"
         "b\xC3",
         u"a\xDCFF"
         u"b\xDCC3"},
        {"\xE0\x80\x80", u"\xDCE0\xDC80\xDC80"},  // overlong form
        {"\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},  // an encoded surrogate
        {"\xC3\xA9\xC3", u"é\xDCC3"},             // a cut sequence after a whole one
        {"\xF0\x9F\x98", u"\xDCF0\xDC9F\xDC98"},
    };
    for (const auto& [bytes, decoded] : cases) {
        EXPECT_EQ(fromUtf8(bytes), decoded) << bytes;
        EXPECT_EQ(toUtf8(decoded), bytes) << bytes;
    }
    std::string everyByte;
    // Starts at 1, so the zero byte is left out.
    for (int b = 1; b < 256; ++b)
        everyByte += static_cast<char>(b);
    EXPECT_EQ(toUtf8(fromUtf8(everyByte)), everyByte);
    // A lone surrogate that stands for no byte cannot reach a path as garbage.
    EXPECT_EQ(toUtf8(u"a\xD800"
                     u"b\xDC10"),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
}

TEST(Cp1252, WritesAnUndecodableNameByteAsThatByte) {
    // encodeCp1252 writes such a character back as its original byte, so these bytes read as
    // Windows-1252 give "étéX".
    EXPECT_EQ(encodeCp1252(fromUtf8("\xE9t\xE9X")), "\xE9t\xE9X");
    EXPECT_EQ(decodeCp1252(*encodeCp1252(fromUtf8("\xE9t\xE9X"))), u"étéX");
    EXPECT_FALSE(firstNonCp1252(fromUtf8("\x81\xFF")));
}

}  // namespace
}  // namespace pravone
