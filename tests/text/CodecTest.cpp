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
    ASSERT_EQ(text.size(), 256u);
    EXPECT_EQ(encodeCp1252(text), bytes);
}

TEST(Cp1252, ReadsTheCharactersJobsUse) {
    EXPECT_EQ(decodeCp1252("\xA3\xA7\xE9\x80\x9F\x81\x9C"), u"£§é€Ÿ\u0081œ");
}

TEST(Cp1252, RefusesCharactersItCannotStore) {
    EXPECT_FALSE(encodeCp1252(u"Ā"));
    EXPECT_FALSE(encodeCp1252(u"ok ✓"));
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

TEST(Utf8, RoundTripsAndReplacesBrokenBytes) {
    const Text text = u"£ é € 𝄞 x";
    EXPECT_EQ(fromUtf8(toUtf8(text)), text);
    EXPECT_EQ(fromUtf8("a\xFF"
                       "b\xC3"),
              u"a\uFFFDb\uFFFD");
    EXPECT_EQ(fromUtf8("\xE0\x80\x80"), u"\uFFFD\uFFFD\uFFFD");  // overlong form
}

}  // namespace
}  // namespace pravone
