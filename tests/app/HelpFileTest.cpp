/*
 * Checks that the shipped help file is exactly the UTF-8 source converted to Windows-1252 with CR
 * LF line ends, and that it mentions every job order, system constant and added menu command.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "support/TempFolder.h"
#include "text/Cp1252.h"

namespace pravone {
namespace {

// The shipped help file, as the program reads it.
Text shippedHelp() {
    // Decoded from Windows-1252, as the program reads it.
    return decodeCp1252(testing::fileContent(PRAVONE_SAMPLES_DIR "/pravone.TXT"));
}

TEST(HelpFile, IsItsSourceInWindows1252WithCrLfLineEnds) {
    const std::string source = testing::fileContent(PRAVONE_SAMPLES_DIR "/help/pravone.txt");
    ASSERT_FALSE(source.empty());
    std::string expected;
    std::istringstream lines(source);
    // getline drops each LF; every line, the last included, gets CR LF back, so a source line that
    // cannot be encoded fails the test at once.
    for (std::string line; std::getline(lines, line);) {
        const auto bytes = encodeCp1252(fromUtf8(line));
        ASSERT_TRUE(bytes) << "not storable in Windows-1252: " << line;
        expected += *bytes + "\r\n";
    }
    const std::string shipped = testing::fileContent(PRAVONE_SAMPLES_DIR "/pravone.TXT");
    // The first differing byte; the LFs before it give the line number shown when the files
    // differ.
    const auto differs =
        std::mismatch(shipped.begin(), shipped.end(), expected.begin(), expected.end());
    EXPECT_TRUE(shipped == expected)
        << "line " << 1 + std::count(shipped.begin(), differs.first, '\n')
        << " differs: run tools/make-help.sh after changing samples/help/pravone.txt";
}

TEST(HelpFile, DescribesEveryOrderAndTheCommandsAddedToTheMenu) {
    const Text help = shippedHelp();
    // Each order and constant must appear, along with the command-line form and the two menu
    // shortcuts.
    for (const Text word : {u"ATTENDRE",
                            u"COMMANDE",
                            u"EXECUTER",
                            u"FINTEST",
                            u"GOTO",
                            u"LOG",
                            u"MESSAGE",
                            u"NOTES",
                            u"OPERATION",
                            u"PARAMETRE",
                            u"QUESTION",
                            u"REPERE",
                            u"SI",
                            u"VARIABLE",
                            u"£DAT",
                            u"£HEU",
                            u"£QST",
                            u"£REP",
                            u"£W41",
                            u"pravone JOB,valeur1,valeur2",
                            u"Ctrl+A     Arrêter le travail",
                            u"F1         Aide"}) {
        EXPECT_NE(help.find(word), Text::npos) << toUtf8(word);
    }
}

}  // namespace
}  // namespace pravone
