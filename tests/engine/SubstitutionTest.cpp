#include <algorithm>

#include "engine/Substitution.h"
#include "support/RunFixture.h"

namespace pravone {
namespace {

// A context whose values may hold references themselves; boxes give their default answer.
class LoopingContext : public SubstitutionContext {
  public:
    Text answer = u"x£QST";
    int stops = 0;

    Text nowText() override { return u"31/01/2002 18:30:05"; }
    Text lastAnswer() const override { return answer; }
    Text currentFolder() override { return u"/"; }
    Text specialFolderPath(int) override { return Text(); }
    std::optional<Text> ask(const Text&, const Text&, const Text&) override { return Text(); }
    Text jobName() const override { return u"J"; }
    bool commandLineGiven() const override { return true; }
    void writeLogLine(const Text&) override {}
    void expansionStopped() override { ++stops; }
};

Text repeated(TextView piece, int times) {
    Text text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Values that hold their own reference, directly or through another, growing or not, and one
// that doubles at each step: every pass stops at its bound, once, and leaves a text that begins
// as the expansion made it and still holds the reference it could not put in place.
TEST(Substitution, AnExpansionThatWouldNeverEndStopsAtItsBound) {
    struct Case {
        const char* what;
        std::vector<Text> variables;
        std::vector<Text> parameters;
        Text answer;
        Text text;
        Text begins;
    };
    const Text large(100'000, u'x');
    std::vector<Text> doubling(21, Text());
    for (int i = 1; i < 20; ++i)
        doubling[i] = u"§" + decimalText(i + 1) + u"§" + decimalText(i + 1);
    doubling[20] = Text(4, u'y');
    const Case cases[] = {
        {"grows", {u"a§1"}, {}, u"", u"M:§1", u"M:aaaa"},
        {"grows by 100 000", {large + u"§1"}, {}, u"", u"M:§1", u"M:" + large + large},
        {"stays the same size", {u"§1"}, {}, u"", u"M:§1 fin", u"M:"},
        {"goes round two values", {u"§2", u"§1"}, {}, u"", u"§1", u""},
        {"doubles at each step", {doubling.begin() + 1, doubling.end()}, {}, u"", u"§1", u"yyyy"},
        {"last answer", {}, {}, u"x£QST", u"£QST", u"xxxx"},
        {"parameter", {}, {u"%1"}, u"", u"<%1>", u"<"},
    };
    for (const Case& c : cases) {
        LoopingContext context;
        context.answer = c.answer;
        JobTables tables;
        tables.variableCount = static_cast<int>(c.variables.size());
        tables.variableValues.insert(tables.variableValues.end(), c.variables.begin(),
                                     c.variables.end());
        tables.paramCount = static_cast<int>(c.parameters.size());
        tables.paramValues.insert(tables.paramValues.end(), c.parameters.begin(),
                                  c.parameters.end());
        Text text = c.text;
        expandReferences(text, tables, context);
        EXPECT_EQ(context.stops, 1) << c.what;
        EXPECT_LE(text.size(), kMaxExpansion) << c.what;
        EXPECT_EQ(text.substr(0, c.begins.size()), c.begins) << c.what;
        EXPECT_TRUE(text.find_first_of(u"£§%") != Text::npos) << c.what;
    }
}

// Finite expansions are made whole, however many references the text holds.
TEST(Substitution, TwoThousandReferencesAreAllReplaced) {
    LoopingContext context;
    context.answer = u"oui";
    JobTables tables;
    tables.variableCount = 2;
    tables.variableValues = {u"", u"C:\\Temp\\§2", u"fichier.txt"};
    tables.paramCount = 1;
    tables.paramValues = {u"", u"%"};  // a value holding a lone mark, put in and read again
    Text text = repeated(u"§1 £QST %1;", 2000);
    EXPECT_EQ(expandReferences(text, tables, context), u"1");
    EXPECT_EQ(context.stops, 0);
    // The lone "%" put in by %1 is read again: a parameter without number, asked (empty).
    EXPECT_EQ(text, repeated(u"C:\\Temp\\fichier.txt oui ;", 2000));
}

class SubstitutionRunTest : public testing::RunFixture {};

// A line whose variable holds its own reference, carried out again and again in a run: the run
// goes on, the line is shown as it stood when the pass stopped, the status says so once.
TEST_F(SubstitutionRunTest, ARunawayVariableIsReportedOnceAndTheRunGoesOn) {
    writeJob("J", {u"V:" + Text(30'000, u'v') + u"§1", u"R:j", u"O:&N,+,1", u"Q:§1", u"S:#,&N,3,J",
                   u"M:fin"});
    run("J");
    ASSERT_EQ(ui.prompts.size(), 3u);
    for (const testing::ShownPrompt& prompt : ui.prompts) {
        EXPECT_LE(prompt.prompt.size(), kMaxExpansion);
        EXPECT_EQ(prompt.prompt.substr(prompt.prompt.size() - 2), u"§1");
    }
    EXPECT_EQ(std::count(ui.statuses.begin(), ui.statuses.end(),
                         u" substitution arrêtée : texte trop long "),
              1);
    EXPECT_EQ(ui.lastStatus(), u" travail exécuté ");

    // A check meets it too, and says so in the status that ends the check.
    form->tes_Click();
    EXPECT_EQ(ui.lastStatus(), u"'J' testé (substitution arrêtée : texte trop long) ");
}

}  // namespace
}  // namespace pravone
