#include <gtest/gtest.h>
#include <unistd.h>

#include "jobs/JobFile.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace pravone {
namespace {

using testing::ProcessResult;

// A run whose log fills the disk: a file system of its own, of a few pages, is mounted over an
// empty folder in a mount namespace of the test's own (this needs the right to mount, which a
// root user has; elsewhere the test is skipped).
TEST(LogFailureEndToEnd, AFullDiskIsNamedAndLeavesNoHalfLine) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    testing::TempFolder folder;
    folder.makeFolder("disque");
    std::vector<Text> lines = {u"L:OUI", u"M:un", u"R:boucle", u"O:&N,+,1", u"S:#,&N,300,boucle",
                               u"M:deux"};
    folder.write("J.TRV", *jobFileBytes(lines));

    // The small disk keeps one free page once it is filled: the log's first entries fit, the
    // 300 entries of the loop do not.
    const std::string script =
        "set -e; disk=\"$1\"; mount -t tmpfs -o size=64k tmpfs \"$disk\"; "
        "cp \"$2\" \"$disk/J.TRV\"; head -c 4096 /dev/zero > \"$disk/place\"; "
        "cat /dev/zero > \"$disk/plein\" 2>/dev/null || true; rm \"$disk/place\"; "
        "set +e; \"$3\" --folder \"$disk\" J; echo \"exit $?\"; cat \"$disk/J.LOG\"";
    testing::ProcessLaunch launch;
    launch.program = "/usr/bin/unshare";
    launch.arguments = {"--mount",
                        "sh",
                        "-c",
                        script,
                        "sh",
                        folder.path() + "disque",
                        folder.path() + "J.TRV",
                        PRAVONE_CLI_BINARY};
    launch.timeLimit = std::chrono::seconds(20);
    const ProcessResult result = testing::runProcess(launch);
    if (result.exitCode != 0 || result.out.find("exit ") == std::string::npos)
        GTEST_SKIP() << "no mount namespace here: " << result.err;

    EXPECT_EQ(result.err, "pravone-cli : travail exécuté (log : Disque plein)\n");
    const std::size_t logStart = result.out.find("exit 0\n");
    ASSERT_NE(logStart, std::string::npos) << result.out;
    EXPECT_EQ(result.out.substr(0, logStart), "un\ndeux\n");
    // The entries written before the disk was full, then the end line: whole lines only.
    const std::string log = result.out.substr(logStart + 7);
    EXPECT_NE(log.find(" <-<-< J D\xE9"
                       "but >->->\r\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find(" M:un\r\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("O:&N"), std::string::npos) << log;
    EXPECT_EQ(log.substr(log.size() - 21), "<-<-< J  Fin  >->->\r\n") << log;
}

// The window's command-line run ends with its run: a log it could not open is reported on the
// error output, where an unattended run can be seen.
TEST(LogFailureEndToEnd, TheWindowsCommandLineRunSaysWhenItsLogCannotBeOpened) {
    testing::TempFolder folder;
    const std::string program = testing::copyExecutable(PRAVONE_GUI_BINARY, folder.path());
    folder.write("J.TRV", *jobFileBytes({u"L:OUI", u"N:rien"}));
    folder.makeFolder("J.LOG");
    testing::ProcessLaunch launch;
    launch.program = program;
    launch.arguments = {"J"};
    launch.environment = {"QT_QPA_PLATFORM=offscreen"};
    launch.timeLimit = std::chrono::seconds(60);
    const ProcessResult result = testing::runProcess(launch);
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.err.find("pravone : travail exécuté (log : "), std::string::npos)
        << result.err;
}

}  // namespace
}  // namespace pravone
