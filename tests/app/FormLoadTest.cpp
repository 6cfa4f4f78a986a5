/*
 * Drives the main form through start-up and its menu commands, using a real temporary folder as
 * the program folder, a scripted front end that records statuses, message boxes, prompts and
 * dialogs and hands out queued answers, and a fixed clock. Each test writes job files (".TRV") and
 * possibly the settings file, calls start() to build the form and run Form_Load, then fires click
 * handlers and checks the recorded UI, the files on disk and the form's accessors. The settings
 * file is read at start-up; of the handlers shown, only qui_Click writes it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "PosixPlatform.h"
#include "app/pravonefrm.h"
#include "support/IsolatedTrash.h"
#include "support/ScriptedUi.h"
#include "support/TempFolder.h"

namespace pravone {
namespace {

using testing::FixedClock;
using testing::ScriptedUi;
using testing::TempFolder;

// The colour table a form holds when no settings file supplies colours; later cases also use
// single entries as the values a short or broken file leaves in place.
constexpr ColorTable kDefaults = {
    static_cast<std::int32_t>(0x8000000F), static_cast<std::int32_t>(0x80000012),
    static_cast<std::int32_t>(0x80000005), static_cast<std::int32_t>(0x80000008)};

// Gives each test its own folder, front end, platform, clock and trash; the form is built later by
// start().
class FormTest : public ::testing::Test {
  protected:
    // Replaces any earlier form, so a test can call it twice and start again against the same
    // front end record. Form_Load must run before any click handler, since it lists the jobs,
    // reads the settings and acts on the command line.
    pravonefrm& start(const Text& commandLine = Text()) {
        form = std::make_unique<pravonefrm>(ui, platform, clock,
                                            StartOptions{commandLine, folder.text()});
        form->Form_Load();
        return *form;
    }

    // Members are destroyed in reverse order, so the form goes first, while the front end,
    // platform and clock it was built on still exist.
    testing::IsolatedTrash trash;  // deleted jobs go there
    TempFolder folder;
    ScriptedUi ui;
    PosixPlatform platform;
    FixedClock clock;
    std::unique_ptr<pravonefrm> form;
};

// B is written first, yet A is selected: jobs are listed and selected by name, not by creation
// order. With no settings file the position stays at the form's own starting values.
TEST_F(FormTest, StartsOnTheFirstJobAndAsksForAnOrder) {
    folder.write("B.TRV", "M:b\r\n");
    folder.write("A.TRV", "M:a\r\nA:2\r\n");
    pravonefrm& f = start();
    EXPECT_EQ(f.jobs().selectedJobName(), u"A");
    EXPECT_EQ(f.jobs().selectedLine(), 0);
    EXPECT_EQ(ui.lastStatus(), u" donner un ordre ");
    EXPECT_EQ(f.settingsFile(), folder.text() + u"test_app.PRM");
    EXPECT_EQ(f.helpFile(), folder.text() + u"test_app.TXT");
    EXPECT_EQ(f.colorTable(), kDefaults);
    EXPECT_EQ(f.savedLeft(), 2715);
    EXPECT_EQ(f.savedTop(), 2265);
}

// A dangling link still appears in the list, but reading it fails, so no job is selected and the
// reading error becomes the status.
TEST_F(FormTest, AFirstJobThatCannotBeReadLeavesTheOthersListed) {
    ASSERT_EQ(::symlink("/nonexistent/target", (folder.path() + "A.TRV").c_str()), 0);
    folder.write("B.TRV", "M:b\r\n");
    pravonefrm& f = start();
    EXPECT_EQ(f.jobs().jobNames(), (std::vector<Text>{u"A", u"B"}));
    EXPECT_FALSE(f.jobs().hasSelectedJob());
    EXPECT_EQ(ui.lastStatus(), u" lecture de 'A' impossible : Fichier introuvable ");

    // A command line reads the job it names and no other.
    ui.statuses.clear();
    // A second form on the same front end; its status list shows the order asked, the job started,
    // asked again, then finished, and the job's "M:b" line gives the one box.
    start(u"B");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, u"b");
    EXPECT_EQ(ui.statuses, (std::vector<Text>{u" donner un ordre ", u" travail lancé ",
                                              u" donner un ordre ", u" travail exécuté "}));
}

// With no jobs, both lists keep their starting column widths.
TEST_F(FormTest, AnEmptyFolderStillAsksForAnOrder) {
    pravonefrm& f = start();
    EXPECT_TRUE(f.jobs().jobNames().empty());
    EXPECT_EQ(ui.lastStatus(), u" donner un ordre ");
    EXPECT_EQ(f.columnWidths(), (std::array<int, 2>{9, 11}));
}

// Cases: a full file; only the four colours; commas instead of line ends as separators; a
// non-number at the third colour, which stops reading so the rest and the position keep their
// defaults; a single colour; an empty file.
TEST_F(FormTest, ReadsTheSettingsFileAsFarAsItCan) {
    struct Case {
        std::string content;
        ColorTable colors;
        double left, top;
    };
    const Case cases[] = {
        {" 16777215 \r\n 255 \r\n-2147483643 \r\n 0 \r\n100,200\r\n",
         {16777215, 255, -2147483643, 0},
         100,
         200},
        {" 1 \r\n 2 \r\n 3 \r\n 4 \r\n", {1, 2, 3, 4}, 2715, 2265},
        {"1,2,3,4,5,6", {1, 2, 3, 4}, 5, 6},
        {" 1 \r\n 2 \r\nbleu\r\n 4 \r\n5,6\r\n", {1, 2, kDefaults[2], kDefaults[3]}, 2715, 2265},
        {" 1 \r\n", {1, kDefaults[1], kDefaults[2], kDefaults[3]}, 2715, 2265},
        {"", kDefaults, 2715, 2265},
    };
    for (const Case& c : cases) {
        folder.write("test_app.PRM", c.content);
        // A fresh front end per case keeps boxes and statuses from one case out of the next;
        // start() is not used because the fixture form would be replaced anyway.
        ScriptedUi fresh;
        pravonefrm f(fresh, platform, clock, StartOptions{Text(), folder.text()});
        f.Form_Load();
        EXPECT_EQ(f.colorTable(), c.colors) << c.content;
        EXPECT_EQ(f.savedLeft(), c.left) << c.content;
        EXPECT_EQ(f.savedTop(), c.top) << c.content;
    }
}

// The command line is split at commas with nothing trimmed, so "DEMO ,a" looks for "DEMO " and
// fails; the message repeats that name, hence the double space. The box is critical, the program
// does not end and the first job stays selected.
TEST_F(FormTest, AnUnknownJobOnTheCommandLineIsReportedAndTheProgramStays) {
    folder.write("DEMO.TRV", "M:x\r\n");
    const std::pair<Text, Text> cases[] = {
        {u"ABSENT", u"ABSENT fichier non trouvé"},
        {u"DEMO ,a", u"DEMO  fichier non trouvé"},
    };
    for (const auto& [commandLine, message] : cases) {
        ScriptedUi fresh;
        pravonefrm f(fresh, platform, clock, StartOptions{commandLine, folder.text()});
        f.Form_Load();
        ASSERT_EQ(fresh.boxes.size(), 1u);
        EXPECT_EQ(fresh.boxes[0].text, message);
        EXPECT_EQ(fresh.boxes[0].icon, BoxIcon::Critical);
        EXPECT_FALSE(fresh.ended);
        EXPECT_EQ(f.jobs().selectedJobName(), u"DEMO");
    }
}

// The name matches "DEMO" regardless of case; a job run from the command line ends the program
// afterwards, unlike the unknown name above.
TEST_F(FormTest, ACommandLineNameInLowerCaseFindsTheJobAndRunsIt) {
    folder.write("A.TRV", "M:a\r\n");
    folder.write("DEMO.TRV", "M:demo\r\n");
    pravonefrm& f = start(u"demo");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, u"demo");
    EXPECT_EQ(f.jobs().selectedJobName(), u"DEMO");
    EXPECT_TRUE(ui.ended);
}

// Each click consumes the next queued answer: "Demo" collides with "DEMO" regardless of case,
// "../x" is refused as a name, and "NOUVEAU" is created and selected.
TEST_F(FormTest, CreateReportsEachOutcome) {
    folder.write("DEMO.TRV", "M:x\r\n");
    pravonefrm& f = start();
    const std::pair<std::optional<Text>, Text> cases[] = {
        {u"Demo", u" Travail existe déjà "},
        {u"../x", u" nom de travail invalide "},
        {u"NOUVEAU", u" Travail créé "},
    };
    for (const auto& [answer, status] : cases) {
        ui.answers.push_back(answer);
        f.cre_Click();
        EXPECT_EQ(ui.lastStatus(), status);
    }
    EXPECT_EQ(ui.prompts.back().prompt, u"Création du travail : ");
    EXPECT_EQ(f.jobs().selectedJobName(), u"NOUVEAU");

    // A cancelled prompt (nullopt) and an empty answer both leave the status list and the job list
    // unchanged: still DEMO and NOUVEAU.
    const std::size_t shown = ui.statuses.size();
    ui.answers.push_back(std::nullopt);
    f.cre_Click();
    ui.answers.push_back(u"");
    f.cre_Click();
    EXPECT_EQ(ui.statuses.size(), shown);
    EXPECT_EQ(f.jobs().jobNames().size(), 2u);
}

// Deleting A moves the selection to the next job, B; deleting B leaves nothing selected (-1), so
// the third click adds no status and B's message stays last.
TEST_F(FormTest, DeleteSelectsTheFollowingJob) {
    folder.write("A.TRV", "M:a\r\n");
    folder.write("B.TRV", "M:b\r\n");
    pravonefrm& f = start();
    f.sup_Click();
    EXPECT_EQ(ui.lastStatus(), u" travail 'A' supprimé ");
    EXPECT_FALSE(folder.exists("A.TRV"));
    EXPECT_EQ(f.jobs().selectedJobName(), u"B");
    f.sup_Click();
    f.sup_Click();  // nothing selected: nothing happens
    EXPECT_EQ(ui.lastStatus(), u" travail 'B' supprimé ");
    EXPECT_EQ(f.jobs().selectedJob(), -1);
}

// Clicking the second job loads its two lines; clicking a line selects it and brings the status
// back to asking for an order, with column widths unchanged.
TEST_F(FormTest, ClicksLoadAJobAndSelectALine) {
    folder.write("A.TRV", "M:a\r\n");
    folder.write("B.TRV", "M:b1\r\nM:b2\r\n");
    pravonefrm& f = start();
    f.List1_Click(1);
    EXPECT_EQ(f.jobs().lines(), (std::vector<Text>{u"M:b1", u"M:b2"}));
    f.List2_Click(1);
    EXPECT_EQ(f.jobs().selectedLine(), 1);
    EXPECT_EQ(ui.lastStatus(), u" donner un ordre ");
    EXPECT_EQ(f.columnWidths(), (std::array<int, 2>{9, 11}));
}

// Each dialog opens on the current colour of the clicked entry and takes the next queued answer;
// nullopt cancels and leaves entry 0 as it was.
TEST_F(FormTest, AColourDialogOpensOnItsEntryAndCancelChangesNothing) {
    pravonefrm& f = start();
    ui.colorAnswers = {0x00FF00, std::nullopt, 0x0000FF};
    f.cou_Click(2);
    f.cou_Click(0);
    f.cou_Click(3);
    EXPECT_EQ(ui.colorDialogs,
              (std::vector<std::int32_t>{kDefaults[2], kDefaults[0], kDefaults[3]}));
    EXPECT_EQ(f.colorTable(), (ColorTable{kDefaults[0], kDefaults[1], 0x00FF00, 0x0000FF}));

    // An index past the four entries opens no dialog, and while the viewer is shown the colour
    // command is ignored, so the count stays at three.
    f.cou_Click(4);  // no such item
    f.aid_Click();   // the viewer disables the menu
    f.cou_Click(1);
    EXPECT_EQ(ui.colorDialogs.size(), 3u);
    EXPECT_FALSE(folder.exists("test_app.PRM"));  // only "&Quitter" writes the colours
}

// Entry 0 becomes 0xFFFFFF, written as 16777215; the other entries are written as signed decimals,
// one per line with CR LF, then the window's left and top from the front end.
TEST_F(FormTest, QuitWritesTheColoursAndThePositionThenEnds) {
    pravonefrm& f = start();
    ui.colorAnswers = {0xFFFFFF};
    f.cou_Click(0);
    ui.position = TwipsPoint{4567.5, 300};
    f.qui_Click();
    EXPECT_EQ(folder.read("test_app.PRM"),
              " 16777215 \r\n-2147483630 \r\n-2147483643 \r\n-2147483640 \r\n4567.5,300\r\n");
    EXPECT_TRUE(ui.ended);
    EXPECT_TRUE(ui.boxes.empty());

    // A new form reading the written file gets the same colour table and position back.
    ScriptedUi next;
    pravonefrm again(next, platform, clock, StartOptions{Text(), folder.text()});
    again.Form_Load();
    EXPECT_EQ(again.colorTable(), (ColorTable{0xFFFFFF, kDefaults[1], kDefaults[2], kDefaults[3]}));
    EXPECT_EQ(again.savedLeft(), 4567.5);
    EXPECT_EQ(again.savedTop(), 300);

    // A front end without a window keeps the position that was read.
    again.qui_Click();
    // The position read at start-up is written again unchanged.
    EXPECT_EQ(folder.read("test_app.PRM"),
              " 16777215 \r\n-2147483630 \r\n-2147483643 \r\n-2147483640 \r\n4567.5,300\r\n");
}

// A folder where the settings file should be makes the write fail; the box text begins with the
// fixed message and the full path (rfind at 0 checks a prefix), and the program still ends.
TEST_F(FormTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheProgramEnds) {
    folder.makeFolder("test_app.PRM");
    pravonefrm& f = start();
    f.qui_Click();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].icon, BoxIcon::Critical);
    EXPECT_EQ(ui.boxes[0].text.rfind(u"Les couleurs et la position de la fenêtre n'ont pas pu être "
                                     u"enregistrées dans " +
                                         folder.text() + u"test_app.PRM : ",
                                     0),
              0u);
    EXPECT_TRUE(ui.ended);
}

// Four colours and no position line: the colours are taken and the position keeps the starting
// values.
TEST_F(FormTest, AFileWithOnlyTheColoursKeepsTheCreatedPosition) {
    folder.write("test_app.PRM", " 255 \r\n 0 \r\n 65535 \r\n 16711680 \r\n");
    pravonefrm& f = start();
    EXPECT_EQ(f.colorTable(), (ColorTable{255, 0, 65535, 16711680}));
    EXPECT_EQ(f.savedLeft(), 2715);
    EXPECT_EQ(f.savedTop(), 2265);
    // A close without the quit command writes nothing, so the file keeps its original bytes.
    EXPECT_FALSE(f.Form_QueryUnload());  // a close without "&Quitter" writes nothing
    EXPECT_EQ(folder.read("test_app.PRM"), " 255 \r\n 0 \r\n 65535 \r\n 16711680 \r\n");
}

// A link to /dev/zero and a FIFO as jobs are left out of the list, unlike the dangling link in the
// earlier test, so B is the first and selected job. A FIFO as settings file leaves the default
// colours and puts its reason in the status.
TEST_F(FormTest, StartsWhateverSpecialFilesStandForTheFirstJobAndTheSettings) {
    // Each would have blocked start-up for ever, or filled the memory.
    ASSERT_EQ(::symlink("/dev/zero", (folder.path() + "AAA.TRV").c_str()), 0);
    ASSERT_EQ(::mkfifo((folder.path() + "TUBE.TRV").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((folder.path() + "test_app.PRM").c_str(), 0644), 0);
    folder.write("B.TRV", "M:b\r\n");
    pravonefrm& f = start();
    EXPECT_EQ(f.jobs().jobNames(), std::vector<Text>{u"B"});
    EXPECT_EQ(f.jobs().selectedJobName(), u"B");
    EXPECT_EQ(f.colorTable(), kDefaults);
    EXPECT_EQ(ui.lastStatus(),
              u" lecture de 'test_app.PRM' impossible : Pas un fichier ordinaire (périphérique, "
              u"tube ou socket) ");
}

// Both files are set an hour old and share the ".pravone-" prefix, so only the name's form decides
// which one start-up removes.
TEST_F(FormTest, StartUpRemovesTheTemporariesOfSavesWhoseProcessIsGone) {
    folder.write(".pravone-Ab12Cd", "reste d'une sauvegarde interrompue");
    folder.write(".pravone-notes", "pas un temporaire");
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {".pravone-Ab12Cd", ".pravone-notes"})
        std::filesystem::last_write_time(folder.path() + name, longAgo);
    start();
    EXPECT_FALSE(folder.exists(".pravone-Ab12Cd"));
    EXPECT_TRUE(folder.exists(".pravone-notes"));
}

}  // namespace
}  // namespace pravone
