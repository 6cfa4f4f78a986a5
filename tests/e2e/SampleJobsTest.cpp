#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/RunFixture.h"

namespace pravone {
namespace {

// The shipped SAUVEGARDE run with a clock set to dates of one- and two-digit days and months. It
// copies into the home folder (a temporary one here) and moves the current folder.
class SauvegardeTest : public testing::RunFixture {
  protected:
    SauvegardeTest() : savedFolder(std::filesystem::current_path()) {
        if (const char* value = ::getenv("HOME")) savedHome = value;
        ::setenv("HOME", homePath().c_str(), 1);
        std::ifstream sample(std::string(PRAVONE_SAMPLES_DIR) + "/SAUVEGARDE.TRV",
                             std::ios::binary);
        std::ostringstream bytes;
        bytes << sample.rdbuf();
        folder.write("SAUVEGARDE.TRV", bytes.str());
        home.write(".profile", "# réglages\n");
    }
    ~SauvegardeTest() override {
        std::filesystem::current_path(savedFolder);
        if (savedHome) {
            ::setenv("HOME", savedHome->c_str(), 1);
        } else {
            ::unsetenv("HOME");
        }
    }
    std::string homePath() const { return home.path().substr(0, home.path().size() - 1); }

    testing::TempFolder home;
    std::filesystem::path savedFolder;
    std::optional<std::string> savedHome;
};

TEST_F(SauvegardeTest, NamesTheCopyAfterTheDateYearMonthDay) {
    struct Case {
        DateTime date;
        std::string shown;
        std::string name;
    };
    const Case cases[] = {
        {{2000, 1, 1, 18, 30, 5}, "01/01/2000", "20000101"},
        {{2024, 10, 9, 18, 30, 5}, "09/10/2024", "20241009"},
        {{2024, 9, 10, 18, 30, 5}, "10/09/2024", "20240910"},
        {{2026, 11, 11, 18, 30, 5}, "11/11/2026", "20261111"},
        {{2028, 2, 29, 18, 30, 5}, "29/02/2028", "20280229"},
        {{2199, 12, 31, 18, 30, 5}, "31/12/2199", "21991231"},
    };
    // One program for all the runs: the zones left by a run must not lead the next one astray.
    start();
    for (const Case& c : cases) {
        clock.time = c.date;
        run("SAUVEGARDE");
        const std::string copy = homePath() + "/Sauvegardes/" + c.name;
        ASSERT_FALSE(ui.boxes.empty());
        EXPECT_EQ(toUtf8(ui.boxes.back().text), "Copie du " + c.shown + " à 18:30:05 dans " + copy);
        EXPECT_EQ(home.read("Sauvegardes/" + c.name + "/.profile"), "# réglages\n") << c.name;
    }
    EXPECT_EQ(ui.boxes.size(), std::size(cases));  // no error box on the way
}

}  // namespace
}  // namespace pravone
