/*
 * Runs whole jobs through the fixture and checks what the arithmetic, test and file orders leave
 * in boxes, the log and the disk. File orders point at real paths in the temporary folder. Special
 * files show that these orders refuse them rather than open them. The last test follows a job name
 * that is not UTF-8 through the box title, the log bytes and a check.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "checker/CheckReport.h"
#include "support/RunFixture.h"

namespace pravone {
namespace {

using testing::RunFixture;

class RunOrdersTest : public RunFixture {
  protected:
    // Full name of a file in the program folder, as the job lines must spell it.
    Text path(const std::string& name) const { return folder.text() + fromUtf8(name); }
};

// Two runs of one job: &N shows 0 and then 1, so a zone outlasts its run, &n names the same zone,
// and a bare & stays as written.
TEST_F(RunOrdersTest, ZonesCountAcrossRunsAndShowInOtherOrders) {
    // A name met only in a substituted value was never registered: it stops the replacement.
    writeJob("J", {u"M:[&N]", u"O:&N,+,1", u"M:&n+&N=", u"Q:?", u"M:£QST", u"M:Tom & Jerry &N"});
    ui.answers = {u"&NOUVEAU et &N", u"&NOUVEAU et &N"};
    run("J");
    run("J");
    EXPECT_EQ(boxTexts(),
              (std::vector<Text>{u"[0]", u"1+1=", u"&NOUVEAU et &N", u"Tom & Jerry 1", u"[1]",
                                 u"2+2=", u"&NOUVEAU et &N", u"Tom & Jerry 2"}));
}

TEST_F(RunOrdersTest, SiJumpsLogsTheJumpAndReportsARefusedTest) {
    // &N climbs to 3 through BOUCLE, matched whatever its case; the log keeps each true test with
    // Vrai and drops the false one and the labels, and M:jamais is jumped over.
    writeJob("J", {u"L:OUI", u"O:&N,=,0", u"R:boucle", u"O:&N,+,1", u"S:<,&N,3,BOUCLE",
                   u"S:=,&N,3,fin", u"M:jamais", u"R:fin", u"S:X,a,b,fin", u"S:<,1,2,ailleurs"});
    run("J");
    EXPECT_EQ(logOf("J"),
              u"31/01/2002 18:30:05 <-<-< J Début >->->\r\n"
              u"\t   18:30:05 O:&N,=,0\r\n"
              u"\t   18:30:05 O:&N,+,1\r\n"
              u"\t   18:30:05 S:<,&N,3,BOUCLE\t Vrai\r\n"
              u"\t   18:30:05 O:&N,+,1\r\n"
              u"\t   18:30:05 S:<,&N,3,BOUCLE\t Vrai\r\n"
              u"\t   18:30:05 O:&N,+,1\r\n"
              u"\t   18:30:05 S:=,&N,3,fin\t Vrai\r\n"
              u"31/01/2002 18:30:05 <-<-< J  Fin  >->->\r\n");
    // The unknown test sign and the true test toward a missing label each give a critical box
    // titled with the job name.
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].text, u"X,a,b,fin\r\ntest inconnu <=>#C?");
    EXPECT_EQ(ui.boxes[1].text, u"<,1,2,ailleurs\r\nRepère non défini");
    EXPECT_EQ(ui.boxes[1].icon, BoxIcon::Critical);
    EXPECT_EQ(ui.boxes[1].title, u"J");
}

TEST_F(RunOrdersTest, FailedOperationsAndFileOrdersShowTheRunErrorReport) {
    // &A keeps 5 through the failures; §1 names a file that does not exist.
    writeJob("J", {u"V:" + path("absent.txt"), u"L:OUI", u"O:&A,=,5", u"O:&A,/,0", u"O:&A,+,x",
                   u"C:FC,§1," + path("b.txt"), u"C:FC,a", u"M:&A"});
    run("J");
    // Only the division by zero and the copy of a missing file show the error report, with the
    // line under its number and text; the refused addition and the one-name copy show nothing.
    EXPECT_EQ(boxTexts(), (std::vector<Text>{
                              u"Erreur:11,Division par zéro\r\nO:&A,/,0",
                              u"Erreur:53,Fichier introuvable\r\nC:FC,§1," + path("b.txt"), u"5"}));
    const Text log = logOf("J");
    EXPECT_EQ(log.find(u"O:&A,/,0"), Text::npos);      // a failed operation is not logged
    EXPECT_NE(log.find(u"O:&A,+,x\r\n"), Text::npos);  // a refused one is
    EXPECT_EQ(log.find(u"C:"), Text::npos);            // file orders never are
}

TEST_F(RunOrdersTest, FileOrdersWorkOnTheDisk) {
    folder.write("a.txt", "contenu");
    // A backslash works as a folder separator in the move, and the last order deletes every .txt
    // left, which J.TRV survives.
    writeJob("J", {u"C:RC," + path("sous"), u"C:FC," + path("a.txt") + u"," + path("sous/b.txt"),
                   u"C:FD," + path("sous\\b.txt") + u"," + path("c.txt"),
                   u"C:RR," + path("sous") + u"," + path("dossier"), u"C:FS," + path("*.txt")});
    run("J");
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(folder.exists("dossier"));
    EXPECT_FALSE(folder.exists("sous"));
    EXPECT_FALSE(folder.exists("a.txt"));
    EXPECT_FALSE(folder.exists("c.txt"));
    EXPECT_TRUE(folder.exists("J.TRV"));
}

TEST_F(RunOrdersTest, EnteringAFolderMovesTheCurrentFolderAndRelativeNames) {
    folder.makeFolder("travail");
    folder.write("travail/x.tmp", "");
    const std::filesystem::path here = std::filesystem::current_path();
    // After RA the current folder is travail, so £REP shows it and x.tmp is found there.
    writeJob("J", {u"C:RA," + path("travail"), u"M:£REP", u"C:FS,x.tmp",
                   u"C:RA,.."});  // ".." is no valid name
    run("J");
    const std::filesystem::path after = std::filesystem::current_path();
    // The process folder is put back before any check, so a failure does not leave later tests
    // elsewhere.
    std::filesystem::current_path(here);
    EXPECT_EQ(boxTexts(), std::vector<Text>{path("travail")});
    EXPECT_FALSE(folder.exists("travail/x.tmp"));
    EXPECT_EQ(after, std::filesystem::path(folder.path()) / "travail");
}

TEST_F(RunOrdersTest, FileOrdersRefuseDevicesAndFifosWithoutWaitingOnThem) {
    // A link to a device is as good as the device node for these orders, and needs no root.
    ASSERT_EQ(::symlink("/dev/null", (folder.path() + "nul").c_str()), 0);
    // Opening a fifo with no writer blocks, so the orders must refuse it from its kind rather than
    // by opening it.
    ASSERT_EQ(::mkfifo((folder.path() + "tube").c_str(), 0644), 0);
    folder.write("a.txt", "A");
    // The device and the fifo each appear as source and as destination; every line must give error
    // 52 and change nothing.
    const std::vector<Text> refused = {
        u"C:FD," + path("nul") + u"," + path("copie"),
        u"C:FC," + path("tube") + u"," + path("copie"),
        u"C:FS," + path("tube"),
        u"C:FS," + path("nul"),
        u"C:FR," + path("tube") + u"," + path("autre"),
        u"C:FC," + path("a.txt") + u"," + path("nul"),
        u"C:FD," + path("a.txt") + u"," + path("tube"),
    };
    std::vector<Text> lines = refused;
    lines.push_back(u"M:fin");
    writeJob("J", lines);
    run("J");
    std::vector<Text> expected;
    for (const Text& line : refused)
        expected.push_back(
            u"Erreur:52,Pas un fichier ordinaire (périphérique, tube ou socket)\r\n" + line);
    expected.push_back(u"fin");
    EXPECT_EQ(boxTexts(), expected);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() + "nul"));
    EXPECT_TRUE(std::filesystem::is_fifo(folder.path() + "tube"));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    EXPECT_FALSE(folder.exists("copie"));
    EXPECT_FALSE(folder.exists("autre"));
    EXPECT_EQ(folder.read("a.txt"), "A");
}

TEST_F(RunOrdersTest, AJobWhoseNameIsNotUtf8RunsLogsAndChecks) {
    writeJob("\xE9t\xE9X", {u"L:OUI", u"M:bonjour"});
    run("\xE9t\xE9X");
    ASSERT_EQ(ui.boxes.size(), 1u);
    // The ASCII letters are upper-cased, and each byte that is not UTF-8 shows as 0xDC00 plus the
    // byte.
    EXPECT_EQ(ui.boxes[0].title, u"\xDCE9T\xDCE9X");
    // In the log, written in Windows-1252, each byte of the name is the character it was there.
    EXPECT_EQ(folder.read("\xE9T\xE9X.LOG"),
              "31/01/2002 18:30:05 <-<-< \xE9T\xE9X D\xE9"
              "but >->->\r\n"
              "\t   18:30:05 M:bonjour\r\n\t   18:30:05 \t<OK>\r\n"
              "31/01/2002 18:30:05 <-<-< \xE9T\xE9X  Fin  >->->\r\n");
    EXPECT_EQ(ui.lastStatus(), u" travail exécuté ");
    form->tes_Click();
    EXPECT_EQ(ui.lastStatus(), checkedStatus(u"\xDCE9T\xDCE9X"));
    EXPECT_EQ(ui.viewersOpened, 1);
}

}  // namespace
}  // namespace pravone
