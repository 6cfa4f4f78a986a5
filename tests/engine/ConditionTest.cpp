/*
 * Tests checkCondition and conditionHolds. checkCondition splits "test,a,b,label" into ArgFields
 * and, using a LabelIndex, returns the message of the first check that fails. conditionHolds
 * evaluates the test: most tests compare the two texts by character code, and "?" asks whether a
 * file entry matches a pattern.
 */
#include <gtest/gtest.h>

#include "PosixPlatform.h"
#include "engine/Condition.h"
#include "support/TempFolder.h"

namespace pravone {
namespace {

TEST(CheckCondition, RefusesArgumentsWithTheFirstFailingCheck) {
    const std::vector<Text> lines = {u"M:debut", u"R:L", u"REPERE:FIN"};
    LabelIndex labels;
    // Version 1 builds the index from the lines, so L and FIN are known labels.
    labels.update(lines, 1);
    // The checks run in a fixed order: the zone count first, then the test code, then the label.
    // So "X,a,b,AILLEURS" reports the test, and "?,x,y,AILLEURS" reports the label before the rule
    // that "?" takes no second argument. Labels are found without regard to case, and an empty
    // test passes the check.
    const std::pair<Text, Text> cases[] = {
        {u"=,a,b,L", u""},
        {u"<=,1,2,L", u""},
        {u"c,abc,b,l", u""},
        {u",a,b,L", u""},
        {u"=,a,a,fin", u""},
        {u"?,x,,L", u""},
        {u"=,a,b,L,M", u"Trop de zones"},
        {u"X,a,b,L", u"test inconnu <=>#C?"},
        {u"=<,a,b,L", u"test inconnu <=>#C?"},
        {u"X,a,b,L,M", u"Trop de zones"},
        {u"=,a,b,AILLEURS", u"Repère non défini"},
        {u"=,a,b", u"Repère non défini"},
        {u"X,a,b,AILLEURS", u"test inconnu <=>#C?"},
        {u"?,x,y,L", u"le 2ème argument doit être omis"},
        {u"?,x,y,AILLEURS", u"Repère non défini"},
    };
    for (const auto& [text, message] : cases) {
        ArgFields fields;
        EXPECT_EQ(checkCondition(text, fields, labels), message) << toUtf8(text);
    }
    ArgFields fields;
    checkCondition(u"c, a,b ,L", fields, labels);
    // Blanks around a and b are kept, and only the code and label zones carry text beyond the
    // split.
    EXPECT_EQ(fields, (ArgFields{u"", u"c", u" a", u"b ", u"L"}));
}

TEST(ConditionHolds, ComparesTextsByCharacterCodes) {
    PosixPlatform platform;
    struct Case {
        Text test, a, b;
        bool holds;
    };
    // The texts are compared as text, not as numbers: "10" < "9" because "1" comes before "9". A
    // prefix sorts first. "c" holds when b occurs in a, and an empty b occurs in any a.
    const Case cases[] = {
        {u"<", u"10", u"9", true},    {u">", u"10", u"5", false},    {u"<", u"Z", u"a", true},
        {u"<", u"ab", u"abc", true},  {u"<", u"", u"a", true},       {u"<", u"a", u"a", false},
        {u">", u"b", u"abc", true},   {u"=", u"oui", u"OUI", false}, {u"=", u"", u"", true},
        {u"#", u"oui", u"OUI", true}, {u"#", u"x", u"x", false},     {u"c", u"abc", u"b", true},
        {u"C", u"abc", u"B", false},  {u"C", u"abc", u"", true},     {u"C", u"", u"", true},
        {u"C", u"ab", u"abc", false}, {u"<=", u"1", u"2", false},    {u"", u"1", u"2", false},
        {u"<", u"é", u"z", false},  // codes, not the alphabet: é (233) comes after z (122)
    };
    for (const Case& c : cases) {
        const ArgFields fields = {u"", c.test, c.a, c.b, u"L"};
        EXPECT_EQ(conditionHolds(fields, platform), c.holds)
            << toUtf8(c.test) << " " << toUtf8(c.a) << " " << toUtf8(c.b);
    }
}

TEST(ConditionHolds, QuestionMarkAsksWhetherAnEntryMatches) {
    testing::TempFolder folder;
    PosixPlatform platform;
    folder.makeFolder("Temp");
    folder.write("Temp/run.log", "x");
    const Text root = folder.text();
    // The "\" in the pattern separates folders, so Temp\*.log matches run.log.
    EXPECT_TRUE(conditionHolds({u"", u"?", root + u"Temp\\*.log", u"", u"L"}, platform));
    EXPECT_FALSE(conditionHolds({u"", u"?", root + u"Temp\\*.txt", u"", u"L"}, platform));
}

}  // namespace
}  // namespace pravone
