#include "WaitLine.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/TerminalScreen.h"

namespace pravone {
namespace {

// A wait line writing into a pipe, which has no width: 79 columns are used.
class WaitLineTest : public ::testing::Test {
  protected:
    WaitLineTest() { EXPECT_EQ(::pipe2(ends, O_NONBLOCK | O_CLOEXEC), 0); }
    ~WaitLineTest() override {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    // The screen after every byte written so far.
    std::vector<std::string> screen() {
        char buffer[4096];
        ssize_t got;
        while ((got = ::read(ends[0], buffer, sizeof buffer)) > 0)
            bytes.append(buffer, static_cast<std::size_t>(got));
        return testing::screenOf(bytes, 80);
    }

    int ends[2] = {-1, -1};
    std::string bytes;
};

TEST_F(WaitLineTest, RewritesOneLineInPlaceAndBlanksItAtTheEnd) {
    WaitLine line(ends[1], true);
    line.show(u" attendre 10 seconde[s] ");
    line.show(u" attendre 9 seconde[s] ");
    EXPECT_EQ(screen(), std::vector<std::string>{" attendre 9 seconde[s]"});

    // Line ends and escape sequences of a job's text would break the line or steer the terminal.
    line.show(
        u" attendre fin de a\nb\x1b[2J\x85"
        u"c ");
    EXPECT_EQ(screen(), std::vector<std::string>{" attendre fin de a?b?[2J?c"});

    const Text longName = u" attendre fin de " + Text(100, u'x');
    line.show(longName);
    EXPECT_EQ(screen(), std::vector<std::string>{toUtf8(longName.substr(0, 79))});

    line.clear();
    EXPECT_EQ(screen(), std::vector<std::string>{});
    const std::size_t written = bytes.size();
    line.clear();
    EXPECT_EQ(screen(), std::vector<std::string>{});
    EXPECT_EQ(bytes.size(), written);
}

TEST_F(WaitLineTest, ADisabledLineWritesNothing) {
    {
        WaitLine line(ends[1], false);
        line.show(u" attendre 3 seconde[s] ");
        line.clear();
    }
    screen();
    EXPECT_EQ(bytes, "");
}

TEST_F(WaitLineTest, TheLineIsBlankedWhenItGoesAway) {
    {
        WaitLine line(ends[1], true);
        line.show(u" attendre 3 seconde[s] ");
    }
    EXPECT_EQ(screen(), std::vector<std::string>{});
}

}  // namespace
}  // namespace pravone
