#include <gtest/gtest.h>

#include "PosixPlatform.h"
#include "app/FunctionSub.h"

namespace pravone {
namespace {

TEST(SplitCommandLine, CutsAtEveryCommaAndTrimsNothing) {
    struct Case {
        Text text;
        int count;
        std::vector<Text> fields;
    };
    const Case cases[] = {
        {u"", 0, {u"pravone"}},
        {u"DEMO", 1, {u"pravone", u"DEMO"}},
        {u"DEMO, a", 2, {u"pravone", u"DEMO", u" a"}},
        {u"DEMO ,a", 2, {u"pravone", u"DEMO ", u"a"}},
        {u"DEMO,a,,c", 4, {u"pravone", u"DEMO", u"a", u"", u"c"}},
        {u"DEMO,", 2, {u"pravone", u"DEMO", u""}},
        {u"\"a,b\"", 2, {u"pravone", u"\"a", u"b\""}},
    };
    for (const Case& c : cases) {
        const CommandLineFields split = splitCommandLine(c.text, u',', u"pravone");
        EXPECT_EQ(split.count, c.count) << toUtf8(c.text);
        EXPECT_EQ(split.fields, c.fields) << toUtf8(c.text);
    }
}

TEST(ProgramFolderPath, IsTheExecutablesFolderWithATrailingSlash) {
    PosixPlatform platform;
    const Text folder = programFolderPath(platform);
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), u'/');
    EXPECT_EQ(programFileName(platform), u"test_app");
}

}  // namespace
}  // namespace pravone
