#include <filesystem>

#include "support/RunFixture.h"

namespace pravone {
namespace {

using testing::RunFixture;

class RunOrdersTest : public RunFixture {
  protected:
    Text path(const std::string& name) const { return folder.text() + fromUtf8(name); }
};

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
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].text, u"X,a,b,fin\r\ntest inconnu <=>#C?");
    EXPECT_EQ(ui.boxes[1].text, u"<,1,2,ailleurs\r\nRepère non défini");
    EXPECT_EQ(ui.boxes[1].icon, BoxIcon::Critical);
    EXPECT_EQ(ui.boxes[1].title, u"J");
}

TEST_F(RunOrdersTest, FailedOperationsAndFileOrdersShowTheRunErrorReport) {
    writeJob("J", {u"V:" + path("absent.txt"), u"L:OUI", u"O:&A,=,5", u"O:&A,/,0", u"O:&A,+,x",
                   u"C:FC,§1," + path("b.txt"), u"C:FC,a", u"M:&A"});
    run("J");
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
    writeJob("J", {u"C:RA," + path("travail"), u"M:£REP", u"C:FS,x.tmp",
                   u"C:RA,.."});  // ".." is no valid name
    run("J");
    const std::filesystem::path after = std::filesystem::current_path();
    std::filesystem::current_path(here);
    EXPECT_EQ(boxTexts(), std::vector<Text>{path("travail")});
    EXPECT_FALSE(folder.exists("travail/x.tmp"));
    EXPECT_EQ(after, std::filesystem::path(folder.path()) / "travail");
}

}  // namespace
}  // namespace pravone
