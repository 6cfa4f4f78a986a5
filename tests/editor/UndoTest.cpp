#include "editor/EditorFixture.h"

namespace pravone {
namespace {

class UndoTest : public testing::EditorFixture {
  protected:
    // Takes the last change back and checks the lines, the selection and the file it leaves.
    void expectUndo(const std::vector<Text>& expected, int expectedSelection) {
        ui.statuses.clear();
        form->ann_Click();
        EXPECT_EQ(lines(), expected);
        EXPECT_EQ(selected(), expectedSelection);
        EXPECT_EQ(form->status(), u" modification annulée ");
        expectFileHoldsList2();
    }
};

TEST_F(UndoTest, ChangesComeBackOneByOneWithTheirSelection) {
    open({u"M:0", u"M:1", u"M:2"}, 1);
    ui.answers = {u"a", u"M:x"};
    form->mes_Click();  // M:0 M:a M:1 M:2
    form->List2_Click(3);
    form->hau_Click();  // M:0 M:a M:2 M:1, M:2 selected
    form->enl_Click();  // M:0 M:a M:1, M:a selected
    form->rec_Click();  // M:0 M:x M:1
    ASSERT_EQ(lines(), (std::vector<Text>{u"M:0", u"M:x", u"M:1"}));

    expectUndo({u"M:0", u"M:a", u"M:1"}, 1);
    expectUndo({u"M:0", u"M:a", u"M:2", u"M:1"}, 2);
    expectUndo({u"M:0", u"M:a", u"M:1", u"M:2"}, 3);
    expectUndo({u"M:0", u"M:1", u"M:2"}, 1);

    // Nothing left to undo: nothing happens.
    openBytes("M:0\r\nM:1", 1);
    form->ann_Click();
    EXPECT_TRUE(ui.statuses.empty());
    EXPECT_EQ(fileBytes(), "M:0\r\nM:1");
}

TEST_F(UndoTest, SeveralChosenFilesAreOneChange) {
    open({u"M:a"}, 0);
    ui.fileAnswers = {{u"/opt/x", u"/opt/y"}};
    form->par_Click();
    ASSERT_EQ(lines().size(), 3u);
    expectUndo({u"M:a"}, 0);
}

TEST_F(UndoTest, LoadingAJobDropsTheHistory) {
    folder.write("K.TRV", "M:k\r\n");
    open({u"M:a"}, 0);
    ui.answers = {u"b"};
    form->mes_Click();
    form->List1_Click(1);
    form->List1_Click(0);
    ui.statuses.clear();
    form->ann_Click();
    EXPECT_TRUE(ui.statuses.empty());
    EXPECT_EQ(lines(), (std::vector<Text>{u"M:b", u"M:a"}));
    expectFileHoldsList2();
}

}  // namespace
}  // namespace pravone
