/*
 * Tests the text viewer's layout and line-end handling, then drives it through the form: F1 shows
 * the help file, the log command shows the selected job's log, and failures either explain
 * themselves in the viewer (help) or leave the lists with a status (log). While the viewer is
 * shown the window is maximised and the menu disabled; Form_QueryUnload hides it before anything
 * else can happen.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "PosixPlatform.h"
#include "app/TextViewer.h"
#include "app/pravonefrm.h"
#include "support/IsolatedTrash.h"
#include "support/ScriptedUi.h"
#include "support/TempFolder.h"

namespace pravone {
namespace {

using testing::FixedClock;
using testing::ScriptedUi;
using testing::TempFolder;

// The viewer covers the window less 100 wide and 800 high, so 15360 by 11520 gives 15260 by 10720
// and 101 by 801 gives 1 by 1. A result of zero or less keeps the shown size in that dimension: 50
// wide keeps 2000 while 9000 high still gives 8200.
TEST(TextViewerLayout, CoversTheWindowLessItsFrame) {
    const TwipsRect shown{40, 30, 2000, 1000};
    const struct {
        double width, height;
        TwipsRect expected;
    } cases[] = {
        {15360, 11520, {0, 0, 15260, 10720}},
        {101, 801, {0, 0, 1, 1}},
        {100, 800, {0, 0, 2000, 1000}},  // too small: the size stays
        {50, 9000, {0, 0, 2000, 8200}},
    };
    for (const auto& c : cases) {
        const TwipsRect place = layoutTextViewer(c.width, c.height, shown);
        EXPECT_EQ(place.left, c.expected.left);
        EXPECT_EQ(place.top, c.expected.top);
        EXPECT_EQ(place.width, c.expected.width) << c.width;
        EXPECT_EQ(place.height, c.expected.height) << c.height;
    }
}

// CR LF, a lone CR and a lone LF each become one LF; tabs and spaces are kept and empty text stays
// empty.
TEST(TextViewerLines, EveryLineEndBecomesOneLineBreak) {
    EXPECT_EQ(viewerLines(u"a\r\nb\rc\nd\r\n\r\n"), u"a\nb\nc\nd\n\n");
    EXPECT_EQ(viewerLines(u"\t   18:30:05 M:x\r\n"), u"\t   18:30:05 M:x\n");
    EXPECT_EQ(viewerLines(u""), u"");
}

// Same set-up as the form tests, with no command line.
class ViewerTest : public ::testing::Test {
  protected:
    pravonefrm& start() {
        form =
            std::make_unique<pravonefrm>(ui, platform, clock, StartOptions{Text(), folder.text()});
        form->Form_Load();
        return *form;
    }

    Text helpPath() const { return folder.text() + u"test_app.TXT"; }

    // The state with the viewer hidden: lists shown, window not maximised, menu usable.
    void expectLists(const pravonefrm& f) const {
        EXPECT_FALSE(f.viewerShown());
        EXPECT_FALSE(f.windowMaximized());
        EXPECT_TRUE(f.menuEnabled());
    }

    // The opposite state, the viewer covering the maximised window with the menu disabled.
    void expectViewer(const pravonefrm& f) const {
        EXPECT_TRUE(f.viewerShown());
        EXPECT_TRUE(f.windowMaximized());
        EXPECT_FALSE(f.menuEnabled());
    }

    testing::IsolatedTrash trash;  // deleted jobs go there
    TempFolder folder;
    ScriptedUi ui;
    PosixPlatform platform;
    FixedClock clock;
    std::unique_ptr<pravonefrm> form;
};

// The file's bytes are Windows-1252, shown as "£DAT été"; opening help adds no status.
TEST_F(ViewerTest, F1ShowsTheHelpFileWithoutAStatusMessage) {
    folder.write("test_app.TXT",
                 "Aide \xA3"
                 "DAT \xE9t\xE9\r\n\tsuite\r\n\r\nfin");
    pravonefrm& f = start();
    const std::size_t shown = ui.statuses.size();
    f.aid_Click();
    expectViewer(f);
    EXPECT_EQ(f.viewerText(), u"Aide £DAT été\n\tsuite\n\nfin");
    EXPECT_EQ(ui.viewersOpened, 1);
    EXPECT_EQ(ui.statuses.size(), shown);
}

// With no help file, the viewer still opens and says so with the full path.
TEST_F(ViewerTest, AHelpFileThatCannotBeReadIsExplainedInTheViewer) {
    pravonefrm& f = start();
    f.aid_Click();
    expectViewer(f);
    EXPECT_EQ(f.viewerText(), u"Fichier d'aide introuvable : " + helpPath());

    // Hides the viewer so the next F1 is not ignored.
    f.Form_QueryUnload();
    folder.makeFolder("test_app.TXT");
    f.aid_Click();
    expectViewer(f);
    EXPECT_EQ(f.viewerText(),
              u"Fichier d'aide illisible : " + helpPath() + u" (Erreur d'accès au chemin/fichier)");

    f.Form_QueryUnload();
    ::rmdir((folder.path() + "test_app.TXT").c_str());
    ASSERT_EQ(::mkfifo((folder.path() + "test_app.TXT").c_str(), 0644), 0);
    // Refused as not a regular file rather than read, so the call returns; each of the three
    // attempts opened the viewer once.
    f.aid_Click();  // nobody writes to the FIFO: reading it would wait for ever
    EXPECT_EQ(f.viewerText(), u"Fichier d'aide illisible : " + helpPath() +
                                  u" (Pas un fichier ordinaire (périphérique, tube ou socket))");
    EXPECT_EQ(ui.viewersOpened, 3);
}

// A job without a log, and a folder in its place, both give the same status and leave the lists;
// the viewer is never opened.
TEST_F(ViewerTest, TheLogOfTheSelectedJobOpensOnlyWhenItIsAFile) {
    folder.write("DEMO.TRV", "L:OUI\r\n");
    pravonefrm& f = start();
    f.vis_Click();
    EXPECT_EQ(ui.lastStatus(), u" pas de Log pour 'DEMO' ");
    expectLists(f);

    folder.makeFolder("DEMO.LOG");
    f.vis_Click();
    EXPECT_EQ(ui.lastStatus(), u" pas de Log pour 'DEMO' ");
    expectLists(f);
    EXPECT_EQ(ui.viewersOpened, 0);

    ::rmdir((folder.path() + "DEMO.LOG").c_str());
    // The log's Windows-1252 bytes are decoded and its CR LF ends turned into single LFs in the
    // viewer.
    folder.write("DEMO.LOG",
                 "31/01/2002 18:30:05 <-<-< DEMO D\xE9"
                 "but >->->\r\n\t   18:30:05 M:Bonjour\r\n");
    f.vis_Click();
    EXPECT_EQ(ui.lastStatus(), u" Log de 'DEMO' ");
    expectViewer(f);
    EXPECT_EQ(f.viewerText(),
              u"31/01/2002 18:30:05 <-<-< DEMO Début >->->\n\t   18:30:05 M:Bonjour\n");
}

// Unlike help, a log that cannot be read is reported in the status and the viewer stays closed.
TEST_F(ViewerTest, ALogThatCannotBeReadIsReportedAndTheListsStay) {
    folder.write("DEMO.TRV", "L:OUI\r\n");
    ASSERT_EQ(::symlink("ailleurs.log", (folder.path() + "DEMO.LOG").c_str()), 0);
    pravonefrm& f = start();
    f.vis_Click();
    EXPECT_EQ(ui.lastStatus(), u" lecture du Log de 'DEMO' impossible : Fichier introuvable ");
    expectLists(f);

    ::unlink((folder.path() + "DEMO.LOG").c_str());
    ASSERT_EQ(::symlink("/dev/zero", (folder.path() + "DEMO.LOG").c_str()), 0);
    f.vis_Click();
    EXPECT_EQ(ui.lastStatus(),
              u" lecture du Log de 'DEMO' impossible : Pas un fichier ordinaire "
              u"(périphérique, tube ou socket) ");
    expectLists(f);

    // Deletes DEMO, so no job is selected and the log command then adds no status.
    f.sup_Click();  // no job selected any more: the command does nothing
    const std::size_t shown = ui.statuses.size();
    f.vis_Click();
    EXPECT_EQ(ui.statuses.size(), shown);
}

// The first close only hides the viewer: it returns true, the program keeps running and asks for
// an order again.
TEST_F(ViewerTest, AFirstCloseReturnsToTheListsASecondEndsTheProgram) {
    folder.write("DEMO.TRV", "L:OUI\r\n");
    folder.write("DEMO.LOG", "journal\r\n");
    pravonefrm& f = start();
    f.vis_Click();
    ASSERT_TRUE(f.viewerShown());

    EXPECT_TRUE(f.Form_QueryUnload());
    expectLists(f);
    EXPECT_EQ(ui.lastStatus(), u" donner un ordre ");
    EXPECT_EQ(f.viewerText(), u"journal\n");  // kept while hidden
    EXPECT_FALSE(ui.ended);

    // With the lists shown, close returns false and ends the program, and nothing is written to
    // the settings file.
    EXPECT_FALSE(f.Form_QueryUnload());
    EXPECT_TRUE(ui.ended);
    EXPECT_FALSE(folder.exists("test_app.PRM"));
}

// While help is shown, create, delete, log, help and quit are all ignored: no prompt, no file
// change, no status, no second viewer and no end.
TEST_F(ViewerTest, CommandsDoNothingWhileTheViewerIsShown) {
    folder.write("DEMO.TRV", "L:OUI\r\n");
    folder.write("DEMO.LOG", "journal\r\n");
    pravonefrm& f = start();
    f.aid_Click();
    const std::size_t shown = ui.statuses.size();

    ui.answers.push_back(u"NOUVEAU");
    f.cre_Click();
    f.sup_Click();
    f.vis_Click();
    f.aid_Click();
    f.qui_Click();
    EXPECT_TRUE(ui.prompts.empty());
    EXPECT_FALSE(folder.exists("NOUVEAU.TRV"));
    EXPECT_TRUE(folder.exists("DEMO.TRV"));
    EXPECT_EQ(ui.statuses.size(), shown);
    EXPECT_EQ(ui.viewersOpened, 1);
    EXPECT_FALSE(ui.ended);
    expectViewer(f);

    f.Form_QueryUnload();
    f.sup_Click();  // available again
    EXPECT_FALSE(folder.exists("DEMO.TRV"));
}

}  // namespace
}  // namespace pravone
