/*
 * Checks parseConsoleOptions against two tables of argument lists. The first table holds lists it
 * accepts and compares the action, folder, verbose flag and joined job text read from each. The
 * second holds lists it refuses and compares the exact error text. The accepted cases show that a
 * folder gains a trailing slash when it lacks one, that the first non-option word or a "--" ends
 * option reading, and that list, help and version take no job.
 */
#include <gtest/gtest.h>

#include "ConsoleOptions.h"

namespace pravone {
namespace {

TEST(ConsoleOptions, ReadsTheActionTheFolderAndTheJob) {
    // One argument list and everything the parse should make of it; folder stays empty when no
    // --folder is given, and job stays empty for the actions that take none.
    struct Case {
        std::vector<Text> arguments;
        ConsoleAction action;
        std::optional<Text> folder;
        bool verbose;
        Text job;
    };
    const Case cases[] = {
        // The words after the options are the command-line text, joined by single spaces.
        {{u"demo,le", u"monde"}, ConsoleAction::Run, std::nullopt, false, u"demo,le monde"},
        {{u"--folder", u"/travaux", u"--verbose", u"DEMO"},
         ConsoleAction::Run,
         u"/travaux/",
         true,
         u"DEMO"},
        {{u"--folder=jobs/", u"DEMO"}, ConsoleAction::Run, u"jobs/", false, u"DEMO"},
        // After the job, words that look like options are values.
        {{u"DEMO,", u"--list"}, ConsoleAction::Run, std::nullopt, false, u"DEMO, --list"},
        {{u"--", u"-X"}, ConsoleAction::Run, std::nullopt, false, u"-X"},
        {{u"--check", u"MON", u"TRAVAIL"},
         ConsoleAction::Check,
         std::nullopt,
         false,
         u"MON TRAVAIL"},
        {{u"--list", u"--folder", u"/t"}, ConsoleAction::List, u"/t/", false, u""},
        {{u"--help", u"--bogus"}, ConsoleAction::Help, std::nullopt, false, u""},
        {{u"--version"}, ConsoleAction::Version, std::nullopt, false, u""},
    };
    for (const Case& c : cases) {
        // Each case is parsed on its own, so no state carries over between cases.
        const ConsoleOptions options = parseConsoleOptions(c.arguments);
        const std::string shown = toUtf8(c.job);
        // The parse's error text is streamed as well, so an unexpected refusal shows why the parse
        // gave up.
        EXPECT_EQ(options.action, c.action) << shown << toUtf8(options.error);
        EXPECT_EQ(options.folder, c.folder) << shown;
        EXPECT_EQ(options.verbose, c.verbose) << shown;
        EXPECT_EQ(options.job, c.job) << shown;
    }
}

TEST(ConsoleOptions, RefusesWhatCannotBeFollowed) {
    struct Case {
        std::vector<Text> arguments;
        Text error;
    };
    // Every case must end in Refuse with exactly this message; an empty word, or options with
    // nothing after them, count as no job at all.
    const Case cases[] = {
        {{}, u"aucun travail indiqué"},
        {{u"--verbose"}, u"aucun travail indiqué"},
        {{u"--check"}, u"aucun travail indiqué"},
        {{u""}, u"aucun travail indiqué"},
        {{u"-h"}, u"option inconnue : -h"},
        {{u"--bogus", u"DEMO"}, u"option inconnue : --bogus"},
        {{u"--folder"}, u"--folder sans nom de dossier"},
        {{u"--folder=", u"DEMO"}, u"--folder sans nom de dossier"},
        {{u"--list", u"DEMO"}, u"--list ne prend pas de nom de travail"},
        {{u"--check", u"--list"}, u"--check et --list ne vont pas ensemble"},
    };
    for (const Case& c : cases) {
        const ConsoleOptions options = parseConsoleOptions(c.arguments);
        // The expected message labels the failure, since the arguments themselves are not printed.
        EXPECT_EQ(options.action, ConsoleAction::Refuse) << toUtf8(c.error);
        EXPECT_EQ(options.error, c.error);
    }
}

}  // namespace
}  // namespace pravone
