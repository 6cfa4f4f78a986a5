/*
 * Tests the job check command through the form: the report is shown in the viewer, nothing happens
 * without a job, a parameter value asked during a check is kept for the next run, and a check made
 * during a running job's wait leaves that run's log unchanged.
 */
#include "app/TextViewer.h"
#include "support/RunFixture.h"

namespace pravone {
namespace {

using testing::RunFixture;

class CheckCommandTest : public RunFixture {};

// The viewer shows the same report checkJob gives directly, passed through viewerLines; the empty
// expander suffices since the job uses no variables.
TEST_F(CheckCommandTest, ShowsTheReportInTheViewer) {
    writeJob("J", {u"A:5s", u"", u"G:fin"});
    pravonefrm& f = start();
    f.tes_Click();
    EXPECT_TRUE(f.viewerShown());
    EXPECT_FALSE(f.menuEnabled());
    EXPECT_EQ(ui.lastStatus(), u"'J' testé ");
    const Text report = checkJob({u"A:5s", u"", u"G:fin"}, u"J", platform, [](Text&) {}).report;
    EXPECT_EQ(f.viewerText(), viewerLines(report));
    EXPECT_NE(f.viewerText().find(u"\t#### 2 Erreurs\n"), Text::npos);
}

// With no job, the check opens no viewer and adds no status.
TEST_F(CheckCommandTest, DoesNothingWithoutAJob) {
    pravonefrm& f = start();
    const std::size_t shown = ui.statuses.size();
    f.tes_Click();
    EXPECT_FALSE(f.viewerShown());
    EXPECT_EQ(ui.statuses.size(), shown);
}

// The check asks for parameter 1 once; the following run reuses "Paul" without a second prompt and
// shows it in the message box.
TEST_F(CheckCommandTest, AValueAskedDuringACheckServesTheNextRun) {
    writeJob("J", {u"P:nom", u"M:%1"});
    ui.answers = {u"Paul"};
    pravonefrm& f = start();
    f.tes_Click();
    ASSERT_EQ(ui.prompts.size(), 1u);
    EXPECT_EQ(ui.prompts[0].prompt, u"\tParamètre 1\r\nnom");
    f.Form_QueryUnload();
    f.lan_Click();
    EXPECT_EQ(ui.prompts.size(), 1u);
    EXPECT_EQ(boxTexts(), std::vector<Text>{u"Paul"});
}

// During the first wait, a check runs and its viewer is closed before onTick lets the run go on;
// the log then holds only the run's own lines and times.
TEST_F(CheckCommandTest, ACheckDuringAWaitLeavesTheRunsLogAlone) {
    writeJob("J", {u"L:OUI", u"P:p", u"A:1", u"M:%1"});
    ui.answers = {u"v"};
    bool checked = false;
    ui.onWait = [&] {
        if (!checked) {
            checked = true;
            form->tes_Click();
            form->Form_QueryUnload();
        }
        ui.onTick();
    };
    run("J");
    EXPECT_EQ(boxTexts(), std::vector<Text>{u"v"});
    EXPECT_EQ(logOf("J"),
              u"31/01/2002 18:30:05 <-<-< J Début >->->\r\n"
              u"\t   18:30:05 A:1\r\n"
              u"\t   18:30:06 M:v\r\n"
              u"\t   18:30:06 \t<OK>\r\n"
              u"31/01/2002 18:30:06 <-<-< J  Fin  >->->\r\n");
}

}  // namespace
}  // namespace pravone
