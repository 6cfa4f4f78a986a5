#include "editor/EditorFixture.h"

namespace pravone {
namespace {

class EditDuringRunTest : public testing::EditorFixture {};

// The run counts its lines when it starts and reads List2 by position at every step: a line
// added during a wait, before a line the run has not reached, is carried out in its place.
TEST_F(EditDuringRunTest, ALineAddedDuringAWaitIsCarriedOut) {
    open({u"A:1", u"M:un", u"M:deux", u"M:trois"}, 0);
    bool edited = false;
    ui.onWait = [&] {
        if (!edited) {
            edited = true;
            form->List2_Click(2);
            ui.answers = {u"ajout"};
            form->mes_Click();
        }
        ui.onTick();
    };
    form->lan_Click();
    EXPECT_TRUE(edited);
    EXPECT_EQ(lines(), (std::vector<Text>{u"A:1", u"M:un", u"M:ajout", u"M:deux", u"M:trois"}));
    expectFileHoldsList2();
    // Four steps, fixed at the start: the added line runs, the last line is left over.
    EXPECT_EQ(boxTexts(), (std::vector<Text>{u"un", u"ajout", u"deux"}));
    EXPECT_EQ(ui.lastStatus(), u" travail exécuté ");
}

}  // namespace
}  // namespace pravone
