/*
 * Tests the commands that add a line to the job in List2. mes_Click adds a message line, taking
 * its answer from ui.answers. bla_Click adds an empty line. par_Click adds one executer line for
 * each file chosen in the file dialog. Each addition goes before the selected line and leaves
 * nothing selected. It also sets a status and rewrites J.TRV so that the file matches List2 again.
 */
#include "editor/EditorFixture.h"

namespace pravone {
namespace {

class InsertLineTest : public testing::EditorFixture {
  protected:
    // Adds a MESSAGE line as Ctrl+F1 does.
    void addMessage(const Text& text) {
        // The answer is queued before the click, because mes_Click reads its prompt answer from
        // ui.answers. The line is stored as "M:" followed by the text.
        ui.answers = {text};
        form->mes_Click();
    }
};

TEST_F(InsertLineTest, ALineGoesBeforeTheSelectedOneAndNothingStaysSelected) {
    open({u"M:0", u"M:1", u"M:2", u"M:3", u"M:4", u"M:5"}, 3);
    addMessage(u"x");
    EXPECT_EQ(lines(), (std::vector<Text>{u"M:0", u"M:1", u"M:2", u"M:x", u"M:3", u"M:4", u"M:5"}));
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(ui.lastStatus(), u" Message ajouté ");
    expectFileHoldsList2();
}

TEST_F(InsertLineTest, TwoAdditionsRightAfterLoadingGoFirstThenLast) {
    open({u"N:a", u"N:b"});  // loading selects the first line
    addMessage(u"premier");
    addMessage(u"dernier");
    EXPECT_EQ(lines(), (std::vector<Text>{u"M:premier", u"N:a", u"N:b", u"M:dernier"}));
    expectFileHoldsList2();
}

TEST_F(InsertLineTest, AnEmptyJobGetsItsOnlyLine) {
    open({}, -1);
    addMessage(u"seul");
    EXPECT_EQ(lines(), std::vector<Text>{u"M:seul"});
    // A single line is still followed by CR LF.
    EXPECT_EQ(fileBytes(), "M:seul\r\n");
}

TEST_F(InsertLineTest, ABlankLineIsEmptyAndGoesBeforeTheSelectedLine) {
    open({u"M:a", u"M:b"}, 1);
    form->bla_Click();
    EXPECT_EQ(lines(), (std::vector<Text>{u"M:a", u"", u"M:b"}));
    EXPECT_EQ(ui.lastStatus(), u" ligne blanche ajoutée ");
    // The empty line is written as a bare CR LF between its neighbours.
    EXPECT_EQ(fileBytes(), "M:a\r\n\r\nM:b\r\n");
}

TEST_F(InsertLineTest, TheFileDialogAsksForProgramsWithEveryFilePreselected) {
    open({u"M:a"});
    form->par_Click();
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].title, u" Choix du Fichier pour la commande ");
    EXPECT_EQ(
        ui.fileDialogs[0].filters,
        (std::vector<FileFilter>{
            {u".EXE", u"*.EXE"}, {u".COM", u"*.COM"}, {u".BAT", u"*.BAT"}, {u"Tous", u"*.*"}}));
    // The preselected filter is the zero-based index of "Tous" in the list.
    EXPECT_EQ(ui.fileDialogs[0].selectedFilter, 3);
    // Cancelled: nothing happens.
    EXPECT_TRUE(ui.statuses.empty());
    EXPECT_EQ(lines(), std::vector<Text>{u"M:a"});
    EXPECT_EQ(selected(), 0);
}

TEST_F(InsertLineTest, ChosenFilesBecomeExecuterLinesBeforeTheSelectedLine) {
    const struct {
        const char* name;
        std::vector<Text> chosen;
        std::vector<Text> added;
    } cases[] = {
        {"one file", {u"/opt/outils/x"}, {u"E:/opt/outils/x"}},
        {"two files in the order returned", {u"/opt/b", u"/opt/a"}, {u"E:/opt/b", u"E:/opt/a"}},
        {"a path with a blank is quoted", {u"/opt/mes outils/x"}, {u"E:\"/opt/mes outils/x\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reopens the job, so it starts again from M:a M:b M:c with M:b selected,
        // whatever the earlier cases added.
        open({u"M:a", u"M:b", u"M:c"}, 1);
        // One dialog answer carries all the chosen paths, and their lines are added in that order.
        ui.fileAnswers = {c.chosen};
        form->par_Click();
        std::vector<Text> expected{u"M:a"};
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        expected.insert(expected.end(), {u"M:b", u"M:c"});
        EXPECT_EQ(lines(), expected);
        EXPECT_EQ(selected(), -1);
        EXPECT_EQ(ui.lastStatus(), u" Exécutable ajouté ");
        expectFileHoldsList2();
    }
}

}  // namespace
}  // namespace pravone
