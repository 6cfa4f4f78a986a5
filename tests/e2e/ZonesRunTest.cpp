/*
 * Runs a copy of the window program on a counting job from the command line, in a temporary
 * folder. It then checks the folders the job made and the job's log, matched line by line.
 */
#include <gtest/gtest.h>

#include <regex>

#include "jobs/JobFile.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "text/Cp1252.h"

namespace pravone {
namespace {

using testing::TempFolder;

// A job that counts in a zone and makes a folder for each count, run from the command line.
TEST(ZonesRun, CountsMakesFoldersAndLogs) {
    TempFolder folder;
    // The copy lives in the temporary folder, which is also the working folder given to
    // runProcess, so COMPTE.TRV is found there.
    const std::string program = testing::copyExecutable(PRAVONE_GUI_BINARY, folder.path());
    // N starts at 0. Each pass adds 1, makes dossierN, and jumps back while N<3, so dossier1 to
    // dossier3 are made and the loop leaves after N reaches 3.
    folder.write("COMPTE.TRV", *jobFileBytes({u"L:OUI", u"O:&N,=,0", u"R:boucle", u"O:&N,+,1",
                                              u"C:RC,dossier&N", u"S:<,&N,3,boucle", u"L:NON"}));

    // The braces fill ProcessLaunch in its field order.
    const testing::ProcessResult result = testing::runProcess({program,
                                                               {"COMPTE"},
                                                               {"QT_QPA_PLATFORM=offscreen"},
                                                               "",
                                                               folder.path(),
                                                               std::chrono::seconds(60),
                                                               {}});

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    for (const char* made : {"dossier1", "dossier2", "dossier3"})
        EXPECT_TRUE(folder.exists(made)) << made;
    EXPECT_FALSE(folder.exists("dossier4"));

    // An entry line is a tab, three blanks and the time.
    const std::string entry = "\t   \\d\\d:\\d\\d:\\d\\d ";
    const std::string stamp = "\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d";
    // C: and R: lines are absent from the log. Only the two S: tests that held appear, each with
    // "Vrai"; the third, which failed, is not logged.
    const std::regex expected(stamp + " <-<-< COMPTE Début >->->\r\n" + entry + "O:&N,=,0\r\n" +
                              entry + "O:&N,\\+,1\r\n" + entry + "S:<,&N,3,boucle\t Vrai\r\n" +
                              entry + "O:&N,\\+,1\r\n" + entry + "S:<,&N,3,boucle\t Vrai\r\n" +
                              entry + "O:&N,\\+,1\r\n" + stamp + " <-<-< COMPTE  Fin  >->->\r\n");
    // The log is written in CP1252, so it is decoded before "Début" can match.
    const std::string log = toUtf8(decodeCp1252(folder.read("COMPTE.LOG")));
    EXPECT_TRUE(std::regex_match(log, expected)) << log;
}

}  // namespace
}  // namespace pravone
