/*
 * Runs jobs that launch real programs and shell scripts and checks how F arms a wait for the next
 * launch and how that wait ends. By default each wait sleeps 100 ms, then ticks and counts itself
 * in waits. Some tests swap in their own wait to poll, interrupt or check the timer.
 */
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "support/RunFixture.h"

namespace pravone {
namespace {

using namespace std::chrono_literals;
using testing::RunFixture;

// Runs with real launched programs: each wait sleeps a little before Timer1 ticks.
class WaitsTest : public RunFixture {
  protected:
    WaitsTest() {
        ui.onWait = [this] {
            ++waits;
            std::this_thread::sleep_for(100ms);
            ui.onTick();
        };
    }

    // An executable shell script in the program folder; returns its full path.
    Text script(const std::string& name, const std::string& body) {
        // The body runs under sh, and the file is made executable so E can start it.
        folder.write(name, "#!/bin/sh\n" + body + "\n");
        ::chmod((folder.path() + name).c_str(), 0755);
        return folder.text() + fromUtf8(name);
    }

    int waits = 0;
};

TEST_F(WaitsTest, AProgramThatEndsAtOnceEndsTheWaitAtTheFirstCheck) {
    writeJob("J", {u"L:OUI", u"F:1", u"E:/bin/true", u"M:suite"});
    ui.onWait = [this] {
        ++waits;
        // The first check comes once /bin/true has ended, however busy the machine is.
        const std::vector<Text>& launched = form->engine().waits().windowsNew();
        // Poll up to 500 times, 20 ms apart, until none of the windows recorded at launch is still
        // live, so the single tick finds the program gone.
        for (int tries = 0; tries < 500; ++tries) {
            const std::vector<Text> live = platform.recordWindows();
            const bool ended = std::none_of(launched.begin(), launched.end(), [&](const Text& s) {
                return std::find(live.begin(), live.end(), s) != live.end();
            });
            if (ended) break;
            std::this_thread::sleep_for(20ms);
        }
        ui.onTick();
    };
    run("J");
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(boxTexts(), std::vector<Text>{u"suite"});
    EXPECT_NE(logOf("J").find(u"\t   18:30:05 E:/bin/true\r\n\t   18:30:05 F= 1\r\n"), Text::npos);
    EXPECT_NE(std::find(ui.statuses.begin(), ui.statuses.end(), u" attendre fin de /bin/true "),
              ui.statuses.end());
    EXPECT_EQ(ui.timerInterval, 0);
}

TEST_F(WaitsTest, TheRunWaitsForTheProgramAndForTheChildrenItLeaves) {
    const Text direct = script("direct.sh", "sleep 1; touch direct.fini");
    // This script exits at once but leaves a child running; fourche.fini exists after the run only
    // if the wait covered that child too.
    const Text forking = script("fourche.sh", "(sleep 1; touch fourche.fini) & exit 0");
    writeJob("J", {u"F:1", u"E:\"" + direct + u"\"", u"F:1", u"E:" + forking});
    const std::string here = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());  // the scripts write where they start
    run("J");
    // Put back right after the run, so a failed check does not leave the process in the temporary
    // folder.
    std::filesystem::current_path(here);
    EXPECT_TRUE(folder.exists("direct.fini"));
    EXPECT_TRUE(folder.exists("fourche.fini"));
}

TEST_F(WaitsTest, ADocumentIsOpenedAndTheRunGoesOn) {
    folder.write("lisez-moi.txt", "texte");
    // Neither the document nor an empty E: stops the run with a box.
    writeJob("J", {u"E:" + folder.text() + u"lisez-moi.txt", u"E:", u"M:suite"});
    run("J");
    EXPECT_EQ(boxTexts(), std::vector<Text>{u"suite"});
}

TEST_F(WaitsTest, InterruptEndsAFintestWait) {
    const Text sleeper = script("long.sh", "sleep 3");
    writeJob("J", {u"F:1", u"E:" + sleeper, u"M:suite"});
    ui.onWait = [this] {
        ++waits;
        // While the wait lasts, the timer ticks once a second.
        EXPECT_EQ(ui.timerInterval, 1000);
        form->int_Click();
    };
    run("J");
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(boxTexts(), std::vector<Text>{u"suite"});
    const auto interrupted = std::find(ui.statuses.begin(), ui.statuses.end(), u" Travail suite ");
    ASSERT_NE(interrupted, ui.statuses.end());
    EXPECT_EQ(*(interrupted - 1), u" attendre fin de " + sleeper + u" ");
}

TEST_F(WaitsTest, CadenceIsAtMost32AndLastsOnlyForTheNextLaunchOfTheRun) {
    // F:100 is logged as 32; the second launch and the launch after F:0 are not armed, and the
    // final F:5 is left pending.
    writeJob("J",
             {u"L:OUI", u"F:100", u"E:/bin/true", u"E:/bin/true", u"F:0", u"E:/bin/true", u"F:5"});
    run("J");
    const Text log = logOf("J");
    EXPECT_NE(log.find(u"F= 32\r\n"), Text::npos);
    EXPECT_EQ(log.find(u"F= 32\r\n"), log.rfind(u"F= "));  // one armed launch only

    writeJob("K", {u"L:OUI", u"E:/bin/true"});
    start();
    run("K");  // the F:5 at the end of J armed nothing for this run
    EXPECT_EQ(logOf("K").find(u"F="), Text::npos);
}

}  // namespace
}  // namespace pravone
