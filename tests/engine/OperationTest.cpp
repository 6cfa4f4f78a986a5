/*
 * Tests applyOperation and parseDecimal. applyOperation checks a "&target,op,operand" text against
 * a ZoneTable; when perform is true it also computes the result and stores it as standard text.
 * Its outcome carries a message for check failures and an error for run failures. parseDecimal
 * reads an unsigned decimal, with the count of integer and fraction digits limited by its two
 * numbers.
 */
#include <gtest/gtest.h>

#include "engine/Operation.h"

namespace pravone {
namespace {

struct MessageCase {
    Text text;
    bool perform;
    Text message;
};

TEST(ApplyOperation, RefusesArgumentsWithTheFirstFailingCheck) {
    // The checks run in order: zone count, target format, operation, then operand value. An
    // unknown target, or an operand zone that does not exist, is reported only when performing.
    // "&A1" names a zone called A1, not A followed by 1. The operation keeps its blanks, so " +"
    // is unknown. A signed operand is refused.
    const MessageCase cases[] = {
        {u"&A,+,5,6", false, u"Trop de zones"},
        {u"&A,+", false, u"3 zones obligatoires"},
        {u"", false, u"3 zones obligatoires"},
        {u"A,+,1", false, u"format opérande non= &?"},
        {u"&,+,1", false, u"format opérande non= &?"},
        {u"&INCONNUE,+,1", false, u""},
        {u"&INCONNUE,+,1", true, u"opérande non trouvé"},
        {u"&A1,=,1", true, u"opérande non trouvé"},  // the whole rest names the target
        {u"&A,%,1", false, u"opération inconnue"},
        {u"&A,+=,1", false, u"opération inconnue"},
        {u"&A, +,1", false, u"opération inconnue"},
        {u"&A,x,&Z", false, u"opération inconnue"},
        {u"&A,+,&Z", false, u""},  // the operand zone is not looked up when checking
        {u"&A,+,&Z", true, u"opérande 2 non trouvé"},
        {u"&A,+,-5", false, u"valeur erronée"},
        {u"&A,+,1,5", false, u"Trop de zones"},
        {u"&A,+,1 5", false, u"valeur erronée"},
        {u"&a,*,2", true, u""},
    };
    for (const MessageCase& c : cases) {
        // Each case gets a fresh table holding only A, so no case sees what another stored.
        ZoneTable zones;
        zones.add(u"A");
        ArgFields fields;
        const OperationOutcome outcome = applyOperation(c.text, c.perform, fields, zones);
        EXPECT_EQ(outcome.message, c.message) << toUtf8(c.text) << " perform=" << c.perform;
        EXPECT_TRUE(outcome.error.ok()) << toUtf8(c.text);
    }
}

TEST(ApplyOperation, FillsTheThreeFieldsWithoutTrimming) {
    ZoneTable zones;
    ArgFields fields;
    // The old text in field 4 is cleared, so every field is rewritten on each call.
    fields[4] = u"old";
    applyOperation(u"&A, +,&B ", false, fields, zones);
    EXPECT_EQ(fields, (ArgFields{u"", u"&A", u" +", u"&B ", u""}));
}

TEST(ApplyOperation, ComputesAndStoresTheStandardText) {
    struct Case {
        Text before;
        Text text;
        Text after;
    };
    const Case cases[] = {
        {u"0", u"&A,+,1", u"1"},
        {u"0", u"&A,=,007", u"7"},
        {u"0", u"&A,=,1.50", u"1.5"},
        {u"0", u"&A,=,&B", u"12.5"},  // B's value read as a number, written again
        {u"9", u"&A,,5", u"9"},
        {u"9", u"&A,+-,5", u"9"},
        {u"12abc", u"&a,+,1", u"13"},
        {u"3", u"&A,-,10", u"-7"},
        {u"1", u"&A,/,4", u"0.25"},
        {u"5", u"&A,*,0.5", u"2.5"},
        {u"7", u"&A,\\,2", u"3"},
        {u"-7", u"&A,\\,2", u"-4"},
        {u"7.5", u"&A,\\,2", u"3"},
        {u"-7.5", u"&A,\\,2", u"-4"},
        {u"1000000000", u"&A,*,1000000", u"1E+15"},
        {u"1", u"&A,/,100000", u"1E-05"},
        {u"4", u"&A,=,.", u"0"},
        {u"4", u"&A,+,&A", u"8"},
    };
    for (const Case& c : cases) {
        ZoneTable zones;
        zones.set(u"A", c.before);
        zones.set(u"B", u"0012.50xyz");
        ArgFields fields;
        const OperationOutcome outcome = applyOperation(c.text, true, fields, zones);
        EXPECT_EQ(outcome.message, u"") << toUtf8(c.text);
        EXPECT_TRUE(outcome.error.ok()) << toUtf8(c.text);
        EXPECT_EQ(*zones.find(u"A"), c.after) << toUtf8(c.before) << " " << toUtf8(c.text);
    }
}

TEST(ApplyOperation, RunErrorsLeaveTheTargetUnchanged) {
    struct Case {
        Text text;
        int error;
    };
    const Case cases[] = {
        {u"&A,/,0", 11},   {u"&A,\\,0.0", 11}, {u"&A,/,&ZERO", 11},
        {u"&A,*,&BIG", 6}, {u"&A,=,&INF", 6},
    };
    for (const Case& c : cases) {
        ZoneTable zones;
        zones.set(u"A", u"1E+300");
        zones.set(u"ZERO", u"abc");
        zones.set(u"BIG", u"1E+300");
        zones.set(u"INF", u"1E+999");
        ArgFields fields;
        const OperationOutcome outcome = applyOperation(c.text, true, fields, zones);
        EXPECT_EQ(outcome.message, u"") << toUtf8(c.text);
        EXPECT_EQ(outcome.error.number, c.error) << toUtf8(c.text);
        // On a run error the target keeps 1E+300.
        EXPECT_EQ(*zones.find(u"A"), u"1E+300") << toUtf8(c.text);
        // The same text with perform false only checks, so no run error is reported.
        EXPECT_TRUE(applyOperation(c.text, false, fields, zones).error.ok()) << toUtf8(c.text);
    }
    ZoneTable zones;
    zones.set(u"A", u"0");
    ArgFields fields;
    EXPECT_EQ(applyOperation(u"&A,/,0", true, fields, zones).error.description,
              u"Division par zéro");
}

TEST(ParseDecimal, AcceptsUnsignedDecimalsWithinTheirLimits) {
    // Blanks around the number are allowed, and "4 ." is accepted; "." and the empty text read as
    // 0. A blank between digits, a sign, an exponent or a tab is refused. Ten integer digits or
    // eight fraction digits go past the 9 and 7 limits.
    const std::pair<Text, double> accepted[] = {
        {u"42", 42}, {u" 42 ", 42}, {u"3.5", 3.5}, {u".5", 0.5},
        {u".", 0},   {u"", 0},      {u"007", 7},   {u"123456789.1234567", 123456789.1234567},
        {u"4 .", 4},
    };
    for (const auto& [text, value] : accepted) {
        const std::optional<double> parsed = parseDecimal(text, 9, 7);
        ASSERT_TRUE(parsed.has_value()) << toUtf8(text);
        EXPECT_DOUBLE_EQ(*parsed, value) << toUtf8(text);
    }
    const Text refused[] = {u"-5",         u"+5",         u"1,5",  u"1e3", u"4 2",
                            u"1234567890", u"1.12345678", u"1..2", u"1\t", u"&H10"};
    for (const Text& text : refused) {
        EXPECT_FALSE(parseDecimal(text, 9, 7).has_value()) << toUtf8(text);
    }
    // With a fraction limit of 0, even "1.0" is refused.
    EXPECT_FALSE(parseDecimal(u"1.0", 9, 0).has_value());
    EXPECT_FALSE(parseDecimal(u".", 0, 7).has_value());
    EXPECT_TRUE(parseDecimal(u"12345678901", 0, 0).has_value());  // no limit counted
}

}  // namespace
}  // namespace pravone
