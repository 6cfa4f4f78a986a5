/*
 * Starts a copy of the window binary in a temporary folder, with a job name and words on its
 * command line, and judges the run by the job's log alone. The offscreen platform lets the window
 * start without a display. The 60-second limit turns a run that waits for a user into a failure
 * rather than a hang.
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

// The window binary started on a program folder of its own, with a command line.
TEST(CommandLineRun, RunsTheJobWithItsParametersAndEnds) {
    TempFolder folder;
    const std::string program = testing::copyExecutable(PRAVONE_GUI_BINARY, folder.path());
    // The job logs, takes the command-line words as its parameter, and jumps over the M: line to
    // the label R:suite, so the message is never shown and nothing waits for a click.
    folder.write("E2E.TRV", *jobFileBytes({u"L:OUI", u"V:bonjour", u"P:destinataire", u"G:suite",
                                           u"M:jamais montré", u"R:suite", u"G:fin §1 %1", u"R:fin",
                                           u"L:NON"}));

    const testing::ProcessResult result = testing::runProcess({program,
                                                               {"e2e,le", "monde"},
                                                               {"QT_QPA_PLATFORM=offscreen"},
                                                               "",
                                                               "",
                                                               std::chrono::seconds(60),
                                                               {}});

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string log = toUtf8(decodeCp1252(folder.read("E2E.LOG")));
    // §1 takes the V: value and %1 the words after the comma, so "G:fin §1 %1" is logged as "G:fin
    // bonjour le monde"; lines end in CR LF, and dates and times are matched by shape only.
    const std::regex expected(
        "\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d <-<-< E2E Début >->->\r\n"
        "\t   \\d\\d:\\d\\d:\\d\\d G:suite\r\n"
        "\t   \\d\\d:\\d\\d:\\d\\d G:fin bonjour le monde\r\n"
        "\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d <-<-< E2E  Fin  >->->\r\n");
    EXPECT_TRUE(std::regex_match(log, expected)) << log;
    // A run from the command line must leave no settings file behind.
    EXPECT_FALSE(folder.exists("pravone.PRM"));  // only "&Quitter" writes the settings
}

}  // namespace
}  // namespace pravone
