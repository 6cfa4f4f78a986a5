#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "PosixPlatform.h"
#include "support/TempFolder.h"

namespace pravone {
namespace {

using testing::TempFolder;

// Polls the condition every 20 ms for up to ten seconds; whether it came true.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Waits until this process has no child left at all; false when one was left as a zombie.
bool noChildLeft() {
    bool zombie = false;
    const bool gone = eventually([&] {
        const pid_t child = ::waitpid(-1, nullptr, WNOHANG);
        if (child > 0) zombie = true;
        return child < 0 && errno == ECHILD;
    });
    return gone && !zombie;
}

// Gives this process a file as standard input and another for its output and error while it
// lives.
class RedirectedStreams {
  public:
    RedirectedStreams(const std::string& input, const std::string& output) {
        std::fflush(nullptr);
        redirect(::open(input.c_str(), O_RDONLY | O_CREAT, 0600), STDIN_FILENO);
        const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        redirect(::dup(fd), STDOUT_FILENO);
        redirect(fd, STDERR_FILENO);
    }
    ~RedirectedStreams() {
        std::fflush(nullptr);
        for (int stream = 0; stream < 3; ++stream)
            redirect(saved_[stream], stream);
    }

  private:
    static void redirect(int from, int to) {
        ::dup2(from, to);
        ::close(from);
    }

    int saved_[3] = {::dup(STDIN_FILENO), ::dup(STDOUT_FILENO), ::dup(STDERR_FILENO)};
};

// Whether a process runs: an ended one, even a zombie not reaped yet, has no command line.
bool running(pid_t process) {
    std::ifstream commandLine("/proc/" + std::to_string(process) + "/cmdline");
    return commandLine.peek() != std::ifstream::traits_type::eof();
}

// Sets PATH while it lives.
class ScopedPath {
  public:
    explicit ScopedPath(const std::string& value) : saved_(std::getenv("PATH")) {
        ::setenv("PATH", value.c_str(), 1);
    }
    ~ScopedPath() { ::setenv("PATH", saved_.c_str(), 1); }

  private:
    std::string saved_;
};

class ProcessesTest : public ::testing::Test {
  protected:
    // Writes an executable shell script into the folder and returns its path.
    Text script(const std::string& name, const std::string& body) {
        folder.write(name, "#!/bin/sh\n" + body);
        ::chmod((folder.path() + name).c_str(), 0755);
        return fromUtf8(folder.path() + name);
    }

    // Shell lines that write `value` to the named file of the folder at once, whole.
    std::string report(const std::string& value, const std::string& name) {
        const std::string file = folder.path() + name;
        return "echo " + value + " > '" + file + ".tmp'; mv '" + file + ".tmp' '" + file + "'\n";
    }

    // The line a started program writes to the named file of the folder, once it is there.
    std::string awaitLine(const std::string& name) {
        EXPECT_TRUE(eventually([&] { return folder.exists(name); })) << name;
        const std::string content = folder.read(name);
        return content.substr(0, content.find('\n'));
    }

    bool recorded(const std::string& session) {
        const std::vector<Text> windows = platform.recordWindows();
        return std::find(windows.begin(), windows.end(), fromUtf8(session)) != windows.end();
    }

    TempFolder folder;
    PosixPlatform platform;
};

TEST_F(ProcessesTest, StartsAProgramByPathOrByNameInPath) {
    EXPECT_TRUE(platform.startProgram(u"/bin/true"));
    folder.makeFolder("true");  // not a program: the search goes on
    ScopedPath path(folder.path() + ":" + std::getenv("PATH"));
    EXPECT_TRUE(platform.startProgram(u"true"));
    EXPECT_TRUE(noChildLeft());
}

TEST_F(ProcessesTest, RefusesWhatCannotBeStartedAsAProgram) {
    folder.write("notes.txt", "bonjour\n");
    folder.write("marked.txt", "echo not a script\n");
    ::chmod((folder.path() + "marked.txt").c_str(), 0755);
    folder.makeFolder("sub");
    const Text cases[] = {
        folder.text() + u"absent",      // missing
        u"pravone-no-such-program",     // missing from PATH
        folder.text() + u"notes.txt",   // a document
        folder.text() + u"marked.txt",  // a document marked executable, no "#!" line
        folder.text() + u"sub",         // a folder
        u"",
    };
    for (const Text& name : cases)
        EXPECT_FALSE(platform.startProgram(name)) << toUtf8(name);
    EXPECT_TRUE(noChildLeft());
}

TEST_F(ProcessesTest, ProgramReadsNothingAndWritesToOurOutput) {
    const Text program = script("show", "echo shown\n" + report("$(readlink /proc/$$/fd/0)", "in"));
    {
        RedirectedStreams streams(folder.path() + "keyboard", folder.path() + "out");
        EXPECT_TRUE(platform.startProgram(program));
    }
    EXPECT_EQ(awaitLine("in"), "/dev/null");
    EXPECT_EQ(folder.read("out"), "shown\n");
}

TEST_F(ProcessesTest, RecordsEachSessionOnceInIncreasingOrder) {
    const std::vector<Text> windows = platform.recordWindows();
    ASSERT_FALSE(windows.empty());
    for (std::size_t i = 1; i < windows.size(); ++i) {
        EXPECT_LT(std::stol(toUtf8(windows[i - 1])), std::stol(toUtf8(windows[i])));
    }
    EXPECT_TRUE(recorded(std::to_string(::getsid(0))));
}

TEST_F(ProcessesTest, ProgramStaysRecordedUntilItEnds) {
    ASSERT_TRUE(
        platform.startProgram(script("sleeper", report("$$", "session") + "exec sleep 2\n")));
    const std::string session = awaitLine("session");
    EXPECT_TRUE(recorded(session));
    EXPECT_TRUE(eventually([&] { return !recorded(session); }));
}

TEST_F(ProcessesTest, ProgramStaysRecordedWhileTheChildItStartedLives) {
    const Text program = script("forker", report("$$", "session") + "sleep 2 &\nexit 0\n");
    ASSERT_TRUE(platform.startProgram(program));
    const std::string session = awaitLine("session");
    const pid_t leader = std::stoi(session);
    ASSERT_TRUE(eventually([&] { return !running(leader); }));  // the script has ended
    EXPECT_TRUE(recorded(session));
    EXPECT_TRUE(eventually([&] { return !recorded(session); }));
}

TEST_F(ProcessesTest, AProgramThatForksAndEndsAtOnceIsInTheFirstRecording) {
    // The script ends right after starting its child: the recording made as soon as the start
    // returns must still hold the session.
    const Text program =
        script("quick", "(sleep 0.3; " + report("$$", "session") + ") &\nexit 0\n");
    for (int attempt = 0; attempt < 3; ++attempt) {
        ::unlink((folder.path() + "session").c_str());
        ASSERT_TRUE(platform.startProgram(program));
        const std::vector<Text> windows = platform.recordWindows();
        const Text session = fromUtf8(awaitLine("session"));
        EXPECT_NE(std::find(windows.begin(), windows.end(), session), windows.end()) << attempt;
    }
}

TEST_F(ProcessesTest, ZombieIsNotRecorded) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    siginfo_t info{};
    ASSERT_TRUE(eventually([&] {
        info.si_pid = 0;
        ::waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT);
        return info.si_pid == child;
    }));
    EXPECT_FALSE(recorded(std::to_string(child)));
    ::waitpid(child, nullptr, 0);
}

TEST_F(ProcessesTest, OpensDocumentsWithoutWaitingOrPrinting) {
    folder.makeFolder("bin");
    script("bin/xdg-open",
           "echo noise; echo noise >&2\n"
           "i=0; while [ ! -e '" +
               folder.path() +
               "go' ] && [ $i -lt 200 ]; do\n"
               "  sleep 0.05; i=$((i+1))\ndone\n"
               "[ -e '" +
               folder.path() + "go' ] && echo \"$1\" >> '" + folder.path() + "opened'\n");
    const Text document = folder.text() + u"notes.txt";
    {
        ScopedPath path(folder.path() + "bin:" + std::getenv("PATH"));
        RedirectedStreams streams(folder.path() + "keyboard", folder.path() + "out");
        platform.openDocument(document);
        platform.openDocument(u"-notes.txt");
    }
    folder.write("go", "");  // the openers have waited for this, so the calls did not wait for them
    std::string opened;
    EXPECT_TRUE(eventually([&] {
        opened = folder.read("opened");
        return std::count(opened.begin(), opened.end(), '\n') == 2;
    }));
    EXPECT_NE(opened.find(toUtf8(document) + "\n"), std::string::npos);
    EXPECT_NE(opened.find("./-notes.txt\n"), std::string::npos);
    EXPECT_TRUE(noChildLeft());
    EXPECT_EQ(folder.read("out"), "");
}

TEST_F(ProcessesTest, WithoutAnOpenerOpeningDoesNothing) {
    ScopedPath path(folder.path());
    platform.openDocument(folder.text() + u"notes.txt");
    EXPECT_TRUE(noChildLeft());
}

}  // namespace
}  // namespace pravone
