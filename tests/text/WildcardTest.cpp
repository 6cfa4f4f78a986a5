/*
 * Tests wildcard matching of names, where * matches any run of characters and ? exactly one.
 */
#include <gtest/gtest.h>

#include "text/Wildcard.h"

namespace pravone {
namespace {

TEST(Wildcard, MatchesStarsAndQuestionMarks) {
    struct Case {
        Text pattern, name;
        bool matches;
    };
    // Matching is case-sensitive by default, and a trailing .* also matches a name with no dot, as
    // *.* on noext and a.* on a show.
    const Case cases[] = {
        {u"*.log", u"a.log", true},
        {u"*.log", u"a.LOG", false},
        {u"*.log", u"log", false},
        {u"a?c", u"abc", true},
        {u"a?c", u"ac", false},
        {u"*", u"x", true},
        {u"*.*", u"noext", true},
        {u"a.*", u"a", true},
        {u"a*b*c", u"aXbYbZc", true},
        {u"a*b*c", u"aXbYbZ", false},
        {u"", u"", true},
        {u"x", u"X", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wildcardMatch(c.pattern, c.name), c.matches)
            << toUtf8(c.pattern) << " ~ " << toUtf8(c.name);
    }
    // Passing true as the third argument makes the match ignore case.
    EXPECT_TRUE(wildcardMatch(u"*.trv", u"DEMO.TRV", true));
    EXPECT_TRUE(hasWildcard(u"a*"));
    EXPECT_FALSE(hasWildcard(u"plain.txt"));
}

}  // namespace
}  // namespace pravone
