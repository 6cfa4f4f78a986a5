/*
 * Tests the helpers that split the command line, find the program's folder and name, and build the
 * window caption. ProgramFilePlatform reports a chosen file as the program file, so the caption's
 * date comes from a file whose modification time the test sets, or is missing when that file does
 * not exist.
 */
#include <gtest/gtest.h>

#include "PosixPlatform.h"
#include "app/FunctionSub.h"
#include "support/ProgramFilePlatform.h"
#include "support/TempFolder.h"

namespace pravone {
namespace {

// count is the number of fields after the program name: an empty line gives 0 and only that name.
// Spaces are kept, quotes do not protect a comma, and a trailing comma adds one empty field.
TEST(SplitCommandLine, CutsAtEveryCommaAndTrimsNothing) {
    struct Case {
        Text text;
        int count;
        std::vector<Text> fields;
    };
    const Case cases[] = {
        {u"", 0, {u"pravone"}},
        {u"DEMO", 1, {u"pravone", u"DEMO"}},
        {u"DEMO, a", 2, {u"pravone", u"DEMO", u" a"}},
        {u"DEMO ,a", 2, {u"pravone", u"DEMO ", u"a"}},
        {u"DEMO,a,,c", 4, {u"pravone", u"DEMO", u"a", u"", u"c"}},
        {u"DEMO,", 2, {u"pravone", u"DEMO", u""}},
        {u"\"a,b\"", 2, {u"pravone", u"\"a", u"b\""}},
    };
    for (const Case& c : cases) {
        const CommandLineFields split = splitCommandLine(c.text, u',', u"pravone");
        EXPECT_EQ(split.count, c.count) << toUtf8(c.text);
        EXPECT_EQ(split.fields, c.fields) << toUtf8(c.text);
    }
}

// The real platform reports the running test binary, test_app, and its folder with a closing
// slash, so a file name can be appended directly.
TEST(ProgramFolderPath, IsTheExecutablesFolderWithATrailingSlash) {
    PosixPlatform platform;
    const Text folder = programFolderPath(platform);
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), u'/');
    EXPECT_EQ(programFileName(platform), u"test_app");
}

// The maker's notice, between single spaces, before the closing separator.
const Text kNotice = u" par l'atelier Pravone ";

// The date is the month name in French and the year, taken from the program file's modification
// time; here August 2024 gives "Août 2024".
TEST(MakeCaption, DatesTheProgramFileWithAFrenchMonthName) {
    testing::TempFolder folder;
    folder.write("pravone", "programme");
    folder.setModified("pravone", 2024, 8, 15);
    testing::ProgramFilePlatform platform(folder.text() + u"pravone");
    EXPECT_EQ(makeCaption(platform, u"Pravone", u".EXE", u"", u"ž"),
              u"ž Pravone ž Août 2024" + kNotice + u"ž");

    const Text months[] = {u"Janvier",   u"Février", u"Mars",     u"Avril",
                           u"Mai",       u"Juin",    u"Juillet",  u"Août",
                           u"Septembre", u"Octobre", u"Novembre", u"Décembre"};
    // Every month from 1 to 12, checked against the table above by month - 1.
    for (int month = 1; month <= 12; ++month) {
        folder.setModified("pravone", 1999, month, 10);
        EXPECT_EQ(makeCaption(platform, u"Pravone", u".EXE", u"", u"ž"),
                  u"ž Pravone ž " + months[month - 1] + u" 1999" + kNotice + u"ž");
    }
}

// Covers a missing program file, an argument that is not an extension, an empty extension, extra
// text, a longer separator, and an empty name.
TEST(MakeCaption, TakesEachBranchOfItsArguments) {
    testing::TempFolder folder;
    folder.write("outil.bin", "programme");
    folder.setModified("outil.bin", 2024, 8, 15);
    testing::ProgramFilePlatform dated(folder.text() + u"outil.bin");
    testing::ProgramFilePlatform missing(folder.text() + u"absent");
    // Holds a reference so both platforms defined above serve every case without being copied.
    struct Case {
        Platform& platform;
        Text name, extension, extraText, separator, caption;
    };
    const Case cases[] = {
        // The program file cannot be found: the extension stands where the date would.
        {missing, u"Pravone", u".EXE", u"", u"ž", u"ž Pravone ž .EXE" + kNotice + u"ž"},
        // Not a file extension: shown as it is, the file is not looked at.
        {dated, u"Pravone", u"version 2", u"", u"ž", u"ž Pravone ž version 2" + kNotice + u"ž"},
        {dated, u"Pravone", u"", u"", u"ž", u"ž Pravone" + kNotice + u"ž"},
        {dated, u"Pravone", u".EXE", u"édition de test", u"|",
         u"| Pravone | édition de test | Août 2024" + kNotice + u"|"},
        {dated, u"Pravone", u"", u"bis", u"--", u"-- Pravone -- bis" + kNotice + u"--"},
        // No name: the program file's base name.
        {dated, u"", u".EXE", u"", u"ž", u"ž outil ž Août 2024" + kNotice + u"ž"},
        {missing, u"", u"", u"", u"ž", u"ž absent" + kNotice + u"ž"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(makeCaption(c.platform, c.name, c.extension, c.extraText, c.separator), c.caption)
            << toUtf8(c.caption);
    }
}

}  // namespace
}  // namespace pravone
