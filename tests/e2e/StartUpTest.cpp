#include <gtest/gtest.h>
#include <unistd.h>

#include "jobs/JobFile.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace pravone {
namespace {

// pravone-cli reads the job it is asked for and no other: the folder's first job cannot be read
// here, and nothing is said about it.
TEST(StartUp, ARunAndACheckReadOnlyTheNamedJob) {
    testing::TempFolder folder;
    ASSERT_EQ(::symlink("/nonexistent/target", (folder.path() + "AAA.TRV").c_str()), 0);
    folder.write("B.TRV", *jobFileBytes({u"M:b", u"E:/bin/true"}));
    for (const char* action : {"", "--check"}) {
        testing::ProcessLaunch launch;
        launch.program = PRAVONE_CLI_BINARY;
        launch.arguments = {"--verbose", "--folder", folder.path(), "B"};
        if (*action) launch.arguments.insert(launch.arguments.begin(), action);
        launch.timeLimit = std::chrono::seconds(20);
        const testing::ProcessResult result = testing::runProcess(launch);
        EXPECT_EQ(result.exitCode, 0) << action << result.err;
        EXPECT_EQ(result.err.find("AAA"), std::string::npos) << action << result.err;
    }
}

}  // namespace
}  // namespace pravone
