/*
 * Runs pravone-cli on a pseudo-terminal, keeps every byte written to it, and rebuilds the final
 * screen with screenOf to check what a user would see. runOnTerminal forks onto the terminal and
 * polls it in 50 ms steps. On each pass it calls the test's callback with the bytes so far, so a
 * test can send SIGINT once a given text has appeared. The tests expect the wait line to be
 * rewritten after a carriage return, cut to the terminal's width, blanked before later output, and
 * left out when the error output is a pipe.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>

#include "jobs/JobFile.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "support/TerminalScreen.h"

namespace pravone {
namespace {

using namespace std::chrono_literals;

// How a program started on a pseudo-terminal ended, and every byte the terminal received.
struct TerminalRun {
    // Stays -1 when the child did not exit normally, such as after SIGKILL.
    int exitCode = -1;
    bool timedOut = false;
    std::string bytes;
};

// Starts pravone-cli on a pseudo-terminal of that width (its standard input, output and error
// output). `whileRunning` is called with the bytes received so far, every 50 ms or so.
TerminalRun runOnTerminal(const std::vector<std::string>& arguments, unsigned short columns,
                          const std::function<void(pid_t, const std::string&)>& whileRunning) {
    winsize size{};
    size.ws_row = 24;
    size.ws_col = columns;
    int terminal = -1;
    const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, &size);
    // In the child, SIGINT is reset to its default because an ignored signal stays ignored across
    // exec; _exit(127) is reached only if execv fails.
    if (pid == 0) {
        ::signal(SIGINT, SIG_DFL);
        std::vector<char*> argv{const_cast<char*>(PRAVONE_CLI_BINARY)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(PRAVONE_CLI_BINARY, argv.data());
        ::_exit(127);
    }
    TerminalRun run;
    // forkpty failed: nothing ran and exitCode stays -1.
    if (pid < 0) return run;
    const auto started = std::chrono::steady_clock::now();
    int status = 0;
    bool exited = false, open = true;
    // The loop ends only when the child has been reaped and the terminal has reported its end, so
    // output written just before the exit is not lost.
    while (!exited || open) {
        pollfd ready{terminal, POLLIN, 0};
        ::poll(&ready, 1, 50);
        if (open && (ready.revents & (POLLIN | POLLHUP | POLLERR))) {
            char buffer[4096];
            const ssize_t got = ::read(terminal, buffer, sizeof buffer);
            if (got > 0) {
                run.bytes.append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                open = false;  // the program and all it started are gone (EIO)
            }
        }
        if (!exited) {
            exited = ::waitpid(pid, &status, WNOHANG) == pid;
            if (!exited && whileRunning) whileRunning(pid, run.bytes);
            // After 20 seconds the child is killed; the loop goes on until waitpid reaps it and
            // the terminal closes.
            if (!exited && std::chrono::steady_clock::now() - started > 20s) {
                run.timedOut = true;
                ::kill(pid, SIGKILL);
            }
        }
    }
    ::close(terminal);
    // A killed child leaves exitCode at -1.
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

// pravone-cli on a temporary program folder, its error output a terminal or a pipe.
class ConsoleWaitLineTest : public ::testing::Test {
  protected:
    void job(const std::string& name, const std::vector<Text>& lines) {
        folder.write(name + ".TRV", *jobFileBytes(lines));
    }
    // A program that ends by itself after a second and a half.
    Text program(const std::string& name) {
        // The 1.5-second sleep keeps the program running long enough for the wait for its end to
        // be drawn.
        folder.write(name, "#!/bin/sh\nsleep 1.5\n");
        ::chmod((folder.path() + name).c_str(), 0755);
        return folder.text() + fromUtf8(name);
    }
    TerminalRun run(const std::string& job, unsigned short columns = 80,
                    const std::function<void(pid_t, const std::string&)>& whileRunning = {}) {
        TerminalRun result = runOnTerminal({"--folder", folder.path(), job}, columns, whileRunning);
        EXPECT_FALSE(result.timedOut) << result.bytes;
        return result;
    }

    testing::TempFolder folder;
};

TEST_F(ConsoleWaitLineTest, AWaitRewritesOneLineThatIsGoneOnceItEnds) {
    const Text sleeper = program("dort");
    job("ATTENTE", {u"M:avant", u"A:2", u"M:entre", u"F:1", u"E:" + sleeper, u"M:après"});

    const TerminalRun result = run("ATTENTE");

    EXPECT_EQ(result.exitCode, 0);
    // Each text starts at the beginning of the line, over the one before.
    const std::string texts[] = {" attendre 2 seconde[s] ", " attendre 1 seconde[s] ",
                                 " attendre fin de " + toUtf8(sleeper) + " "};
    for (const std::string& shown : texts) {
        // Each text must follow a carriage return, which shows it overwrote the line before
        // instead of starting a new one.
        EXPECT_NE(result.bytes.find("\r" + shown), std::string::npos) << shown;
    }
    // On the final screen only the messages remain, because the wait texts were blanked.
    EXPECT_EQ(testing::screenOf(result.bytes, 80),
              (std::vector<std::string>{"avant", "entre", "après"}))
        << result.bytes;
}

TEST_F(ConsoleWaitLineTest, TheLineIsCutToTheTerminalsWidthAndNeverWraps) {
    const Text sleeper = program("un-programme-au-nom-bien-trop-long-pour-la-ligne");
    job("LONG", {u"F:1", u"E:" + sleeper, u"M:fini"});

    const TerminalRun result = run("LONG", 30);

    EXPECT_EQ(result.exitCode, 0);
    // With 30 columns, 29 characters are shown and the last column stays free, so the line cannot
    // wrap; the \r after it returns to its start.
    const std::string shown = toUtf8((u" attendre fin de " + sleeper).substr(0, 29));
    EXPECT_NE(result.bytes.find("\r" + shown + "\r"), std::string::npos) << result.bytes;
    EXPECT_EQ(testing::screenOf(result.bytes, 30), std::vector<std::string>{"fini"})
        << result.bytes;
}

TEST_F(ConsoleWaitLineTest, ACtrlCNoticeIsWrittenOnACleanLine) {
    job("LONGUE", {u"A:60", u"M:après"});
    bool sent = false;

    const TerminalRun result = run("LONGUE", 80, [&](pid_t pid, const std::string& bytes) {
        // Signal once, as soon as the 60-second text has been written.
        if (sent || bytes.find(" attendre 60 seconde[s] ") == std::string::npos) return;
        ::kill(pid, SIGINT);
        sent = true;
    });

    EXPECT_TRUE(sent);
    // One Ctrl+C only cuts the wait short; the run goes on to M:après and ends with status 0.
    EXPECT_EQ(result.exitCode, 0);
    // The notice stands on its own line, with no part of the wait text left before it.
    EXPECT_EQ(testing::screenOf(result.bytes, 80),
              (std::vector<std::string>{"attente interrompue ; un autre Ctrl+C arrête le travail",
                                        "après"}))
        << result.bytes;
}

// Cron, pipes and files get nothing of the line: the error output is not a terminal there.
TEST_F(ConsoleWaitLineTest, NothingOfItWhenTheErrorOutputIsNotATerminal) {
    const Text sleeper = program("dort");
    job("ATTENTE", {u"A:1", u"F:1", u"E:" + sleeper, u"M:fini"});
    testing::ProcessLaunch launch;
    launch.program = PRAVONE_CLI_BINARY;
    launch.arguments = {"--folder", folder.path(), "ATTENTE"};
    launch.timeLimit = 20s;

    const testing::ProcessResult result = testing::runProcess(launch);

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "fini\n");
    // The error output is a pipe here, so it must stay empty: no wait text and no carriage return.
    EXPECT_EQ(result.err, "");
}

}  // namespace
}  // namespace pravone
