/*
 * Tests removing, rectifying and moving lines of a job through EditorFixture. Each change must
 * rewrite the file to match the list, which expectFileHoldsList2 checks. The selection must follow
 * the moved or removed line.
 */
#include "editor/EditorFixture.h"

namespace pravone {
namespace {

class ChangeLinesTest : public testing::EditorFixture {
  protected:
    // Retypes the selected line unchanged: the status panel then shows " ligne modifiée ".
    void showAnotherStatus() {
        // Retyping the selected line unchanged sets the status to " ligne modifiée ". A later
        // change to " donner un ordre ", or no change, can then be told apart.
        ui.answers = {lines()[selected()]};
        form->rec_Click();
        ASSERT_EQ(form->status(), u" ligne modifiée ");
    }
};

TEST_F(ChangeLinesTest, RemovingSelectsTheLineAbove) {
    open({u"M:0", u"M:1", u"M:2", u"M:3", u"M:4"}, 4);
    showAnotherStatus();
    form->enl_Click();
    EXPECT_EQ(lines(), (std::vector<Text>{u"M:0", u"M:1", u"M:2", u"M:3"}));
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(form->status(), u" donner un ordre ");
    expectFileHoldsList2();

    // The first line: nothing is selected afterwards and the status stays.
    open({u"M:0", u"M:1"}, 0);
    showAnotherStatus();
    form->enl_Click();
    EXPECT_EQ(lines(), std::vector<Text>{u"M:1"});
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(form->status(), u" ligne modifiée ");
    expectFileHoldsList2();

    // The only line: an empty job.
    open({u"M:seule"}, 0);
    form->enl_Click();
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(fileBytes(), "");
}

TEST_F(ChangeLinesTest, RectifyingReplacesTheLineAsTypedAndKeepsTheSelection) {
    openBytes("M:a\r\nG:debut\r\nM:c", 1);
    ui.answers = {u"R:debut"};
    form->rec_Click();
    ASSERT_EQ(ui.prompts.size(), 1u);
    EXPECT_EQ(ui.prompts[0].prompt, u"Modifier la ligne de 'J'");
    EXPECT_EQ(ui.prompts[0].title, u"");
    EXPECT_EQ(ui.prompts[0].defaultAnswer, u"G:debut");
    EXPECT_EQ(lines(), (std::vector<Text>{u"M:a", u"R:debut", u"M:c"}));
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(ui.lastStatus(), u" ligne modifiée ");
    expectFileHoldsList2();

    // The same text again still saves: the file gains its last CR LF.
    openBytes("M:a\r\nM:b", 1);
    ui.answers = {u"M:b"};
    form->rec_Click();
    EXPECT_EQ(ui.lastStatus(), u" ligne modifiée ");
    EXPECT_EQ(fileBytes(), "M:a\r\nM:b\r\n");

    // Nothing typed, or the box cancelled: nothing happens.
    for (const std::optional<Text>& answer : {std::optional<Text>(u""), std::optional<Text>()}) {
        openBytes("M:a\r\nM:b", 1);
        ui.answers = {answer};
        form->rec_Click();
        EXPECT_TRUE(ui.statuses.empty());
        EXPECT_EQ(fileBytes(), "M:a\r\nM:b");
    }
}

TEST_F(ChangeLinesTest, MovingFollowsTheLineUntilItsEnd) {
    open({u"M:0", u"M:1", u"M:2", u"M:3", u"M:4"}, 2);
    showAnotherStatus();
    form->hau_Click();
    form->hau_Click();
    EXPECT_EQ(lines(), (std::vector<Text>{u"M:2", u"M:0", u"M:1", u"M:3", u"M:4"}));
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(form->status(), u" donner un ordre ");
    expectFileHoldsList2();
    const std::string moved = fileBytes();
    form->hau_Click();  // already first
    EXPECT_EQ(fileBytes(), moved);
    EXPECT_EQ(selected(), 0);

    form->List2_Click(3);
    form->bas_Click();
    EXPECT_EQ(lines(), (std::vector<Text>{u"M:2", u"M:0", u"M:1", u"M:4", u"M:3"}));
    EXPECT_EQ(selected(), 4);
    expectFileHoldsList2();
}

// Each move, removal or rectification that cannot act must leave the file, the selection, the
// status and the prompts untouched.
TEST_F(ChangeLinesTest, CommandsThatCannotMoveWriteNothing) {
    const struct {
        const char* name;
        int selected;
        void (pravonefrm::*handler)();
    } cases[] = {
        {"first line up", 0, &pravonefrm::hau_Click},
        {"last line down", 2, &pravonefrm::bas_Click},
        {"down with no line selected", -1, &pravonefrm::bas_Click},
        {"up with no line selected", -1, &pravonefrm::hau_Click},
        {"remove with no line selected", -1, &pravonefrm::enl_Click},
        {"rectify with no line selected", -1, &pravonefrm::rec_Click},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file has no final CR LF, so any rewrite would add one and show in the bytes.
        openBytes("M:0\r\nM:1\r\nM:2", c.selected);
        (form.get()->*c.handler)();
        EXPECT_EQ(fileBytes(), "M:0\r\nM:1\r\nM:2");  // not rewritten
        EXPECT_EQ(selected(), c.selected);
        EXPECT_TRUE(ui.statuses.empty());
        EXPECT_TRUE(ui.prompts.empty());
    }
}

}  // namespace
}  // namespace pravone
