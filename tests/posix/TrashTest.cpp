/*
 * Checks PosixPlatform's trash and PATH lookups on real files: moveToTrash against a trash that
 * IsolatedTrash points XDG_DATA_HOME at, and isProgramOnPath against a PATH the test sets. The
 * trash tests read back the trash's files/ and info/ folders to see what was moved, under which
 * name, and what each .trashinfo record holds.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <regex>

#include "PosixPlatform.h"
#include "support/IsolatedTrash.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace pravone {
namespace {

using testing::IsolatedTrash;
using testing::TempFolder;

class TrashTest : public ::testing::Test {
  protected:
    TempFolder folder;
    IsolatedTrash trash;
    // Declared after trash, so it is constructed once XDG_DATA_HOME already names the temporary
    // trash, and destroyed before trash is.
    PosixPlatform platform;
};

TEST_F(TrashTest, AFileMovesToTheTrashWithWhereItCameFromAndWhen) {
    folder.write("Mon job \xC3\xA9.TRV", "M:a\r\n");
    ASSERT_TRUE(platform.moveToTrash(folder.text() + u"Mon job é.TRV"));
    EXPECT_FALSE(folder.exists("Mon job \xC3\xA9.TRV"));
    EXPECT_EQ(testing::fileContent(trash.path() + "files/Mon job \xC3\xA9.TRV"), "M:a\r\n");
    const std::string info =
        testing::fileContent(trash.path() + "info/Mon job \xC3\xA9.TRV.trashinfo");
    // The Path value is percent-encoded: the space becomes %20 and each byte of the UTF-8 é its
    // own %XX, while the folder part is expected exactly as written.
    const std::string path = "Path=" + folder.path() + "Mon%20job%20%C3%A9.TRV\n";
    // 13 is the length of "[Trash Info]\n", so the header and the Path line must be the first two
    // lines of the record, in that order.
    EXPECT_EQ(info.substr(0, 13 + path.size()), "[Trash Info]\n" + path) << info;
    // DeletionDate must be the last line, a date and time to the second with no zone.
    EXPECT_TRUE(std::regex_search(
        info,
        std::regex("\nDeletionDate=[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\n$")))
        << info;
}

TEST_F(TrashTest, ANameAlreadyInTheTrashGetsANumber) {
    for (const char* content : {"un", "deux", "trois"}) {
        folder.write("A.TRV", content);
        // Each round writes a new A.TRV where the trashed one stood, so the second and third moves
        // meet a name already in files/.
        ASSERT_TRUE(platform.moveToTrash(folder.text() + u"A.TRV"));
    }
    folder.write("sans", "x");
    ASSERT_TRUE(platform.moveToTrash(folder.text() + u"sans"));
    folder.write("sans", "y");
    ASSERT_TRUE(platform.moveToTrash(folder.text() + u"sans"));

    EXPECT_EQ(testing::fileContent(trash.path() + "files/A.TRV"), "un");
    // The number goes before the extension, while a name without one, such as sans, takes it at
    // the end.
    EXPECT_EQ(testing::fileContent(trash.path() + "files/A.2.TRV"), "deux");
    EXPECT_EQ(testing::fileContent(trash.path() + "files/A.3.TRV"), "trois");
    EXPECT_EQ(testing::fileContent(trash.path() + "files/sans.2"), "y");
    EXPECT_TRUE(std::filesystem::exists(trash.path() + "info/A.3.TRV.trashinfo"));
    EXPECT_TRUE(std::filesystem::exists(trash.path() + "info/sans.2.trashinfo"));
}

TEST_F(TrashTest, WhatCannotGoToTheTrashStaysWhereItIs) {
    // A missing file leaves no info behind.
    EXPECT_FALSE(platform.moveToTrash(folder.text() + u"absent.TRV"));
    EXPECT_TRUE(std::filesystem::is_empty(trash.path() + "info"));

    // No trash can be made where a file stands in the way.
    folder.write("pas-un-dossier", "");
    // The data folder lies under a regular file, so no Trash folder can be created beneath it;
    // this replaces the fixture's own trash for the rest of the test.
    const testing::ScopedEnvironment data("XDG_DATA_HOME", folder.path() + "pas-un-dossier/x");
    folder.write("J.TRV", "M:a\r\n");
    EXPECT_FALSE(platform.moveToTrash(folder.text() + u"J.TRV"));
    EXPECT_EQ(folder.read("J.TRV"), "M:a\r\n");
}

TEST(ProgramOnPath, FindsExecutableFilesOfPathsFoldersOnly) {
    TempFolder folder;
    folder.makeFolder("bin/dossier");
    folder.write("bin/outil", "#!/bin/sh\n");
    ::chmod((folder.path() + "bin/outil").c_str(), 0755);
    folder.write("bin/texte", "");
    const testing::ScopedEnvironment path("PATH", "/nulle/part:" + folder.path() + "bin");
    PosixPlatform platform;
    EXPECT_TRUE(platform.isProgramOnPath(u"outil"));
    EXPECT_FALSE(platform.isProgramOnPath(u"texte"));
    EXPECT_FALSE(platform.isProgramOnPath(u"dossier"));
    EXPECT_FALSE(platform.isProgramOnPath(u"absent"));
    EXPECT_FALSE(platform.isProgramOnPath(u"bin/outil"));
    EXPECT_FALSE(platform.isProgramOnPath(u""));
}

}  // namespace
}  // namespace pravone
