/*
 * Tests checkCommand and carryOutCommand on real files and folders in a temporary folder.
 * checkCommand splits a command text into ArgFields and returns either an empty text or the
 * message of the first check that fails. carryOutCommand performs the order held in those fields
 * and returns an OsResult; the tests compare its number, or call ok() when it succeeds. Order
 * codes are accepted in either case, and names may use "\" as well as "/".
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PosixPlatform.h"
#include "engine/Command.h"
#include "support/TempFolder.h"

namespace pravone {
namespace {

class CommandTest : public ::testing::Test {
  protected:
    // Carries out the order on names as a job writes them.
    OsResult carry(const Text& code, const Text& first, const Text& second = {}) {
        // The code and the two names go into fields 1 to 3, where checkCommand would put them, and
        // fields 0 and 4 stay empty. No check is run first, so the order is carried out as given.
        const ArgFields fields = {u"", code, first, second, u""};
        return carryOutCommand(fields, platform);
    }
    // root ends with the folder separator, so at() only appends the name.
    Text at(const Text& name) const { return root + name; }

    testing::TempFolder folder;
    PosixPlatform platform;
    // Members start in the order they are declared, so folder exists before root reads its text.
    const Text root = folder.text();
};

TEST_F(CommandTest, CheckRefusesArgumentsWithTheFirstFailingCheck) {
    folder.makeFolder("Temp");
    // When several checks fail, the zone count comes first: "XX,a,b,c" gives "Trop de zones", not
    // "Ordre inconnu". A blank before the code makes it unknown. An empty second name passes for
    // RS. A folder name passes only when its parent exists, so Temp/Sous is valid but Nouveau\Sous
    // is not.
    const std::pair<Text, Text> cases[] = {
        {u"fc,a.txt,b.txt", u""},
        {u"FC, a.txt,b.txt", u""},  // the leading blank belongs to the name
        {u"FC,a?.txt,b*.txt", u""},
        {u"FS," + at(u"Temp\\*.tmp"), u""},
        {u"RS,a,", u""},
        {u"RR," + at(u"Temp") + u"," + at(u"Neuf"), u""},
        {u" FC,a.txt,b.txt", u"Ordre inconnu"},
        {u"XX,a", u"Ordre inconnu"},
        {u"", u"Ordre inconnu"},
        {u"FC,a,b,c", u"Trop de zones"},
        {u"XX,a,b,c", u"Trop de zones"},
        {u"FS,a.txt,b.txt", u"2ème nom interdit"},
        {u"RA,a,b", u"2ème nom interdit"},
        {u"FC,a.txt", u"nom fichier invalide"},
        {u"RR,a", u"nom répertoire invalide"},
        {u"FC,a+b.txt,c.txt", u"nom fichier invalide"},
        {u"FR,x.txt,C:y.txt", u"nom fichier invalide"},
        {u"FC,..,b", u"nom fichier invalide"},
        {u"FC,   ,b", u"nom fichier invalide"},
        {u"FC,a\tb,c", u"nom fichier invalide"},
        {u"FS,\"a\"", u"nom fichier invalide"},
        {u"RC," + at(u"Nouveau\\Sous"), u"nom répertoire invalide"},
        {u"RC," + at(u"Temp\\"), u"nom répertoire invalide"},
        {u"RA,/", u"nom répertoire invalide"},
        {u"RC," + at(u"Temp/Sous"), u""},
    };
    for (const auto& [text, message] : cases) {
        ArgFields fields;
        EXPECT_EQ(checkCommand(text, fields, platform), message) << toUtf8(text);
    }
    ArgFields fields;
    checkCommand(u"fs, a ", fields, platform);
    // The fields keep the text as written: the code keeps its case and the name keeps its blanks.
    EXPECT_EQ(fields, (ArgFields{u"", u"fs", u" a ", u"", u""}));
    // The same name under an existing folder passes or fails depending on the flag alone.
    EXPECT_TRUE(isValidName(at(u"Temp/a"), true, platform));
    EXPECT_FALSE(isValidName(at(u"Temp/a"), false, platform));
}

TEST_F(CommandTest, CopiesAndMovesFiles) {
    folder.makeFolder("sub");
    folder.write("a.txt", "A");
    folder.write("c.txt", "old");

    // The "\" in the target reaches the sub folder just as "/" would.
    EXPECT_TRUE(carry(u"fc", at(u"a.txt"), at(u"sub\\b.txt")).ok());
    EXPECT_EQ(folder.read("sub/b.txt"), "A");
    EXPECT_TRUE(carry(u"FC", at(u"a.txt"), at(u"c.txt")).ok());  // replaces the old copy
    EXPECT_EQ(folder.read("c.txt"), "A");

    EXPECT_EQ(carry(u"FC", at(u"absent.txt"), at(u"x.txt")).number, 53);
    EXPECT_EQ(carry(u"FC", at(u"a.txt"), at(u"absent\\x.txt")).number, 76);
    // A copy onto the same file gets number 58.
    EXPECT_EQ(carry(u"FC", at(u"a.txt"), at(u"a.txt")).number, 58);
    // The two names are different texts but the same file once ".." is resolved, so the move is
    // refused with the same number.
    EXPECT_EQ(carry(u"FD", at(u"a.txt"), at(u"sub/../a.txt")).number, 58);
    EXPECT_EQ(folder.read("a.txt"), "A");  // a move onto itself keeps the only copy

    EXPECT_TRUE(carry(u"FD", at(u"a.txt"), at(u"sub\\moved.txt")).ok());
    EXPECT_FALSE(folder.exists("a.txt"));
    EXPECT_EQ(folder.read("sub/moved.txt"), "A");
    EXPECT_EQ(carry(u"FD", at(u"a.txt"), at(u"x.txt")).number, 53);
    EXPECT_EQ(carry(u"FD", at(u"c.txt"), at(u"absent/x.txt")).number, 76);
    EXPECT_TRUE(folder.exists("c.txt"));
}

TEST_F(CommandTest, RenamesFilesWithoutReplacingAnything) {
    folder.makeFolder("dir");
    folder.write("b.txt", "B");
    folder.write("c.txt", "C");

    // Unlike FC, which replaced c.txt above, FR refuses an existing target. The test pairs number
    // 58 with this description, and both files are left as they were.
    const OsResult existing = carry(u"FR", at(u"b.txt"), at(u"c.txt"));
    EXPECT_EQ(existing.number, 58);
    EXPECT_EQ(existing.description, u"Ce fichier existe déjà");
    EXPECT_EQ(folder.read("b.txt"), "B");
    EXPECT_EQ(folder.read("c.txt"), "C");

    EXPECT_TRUE(carry(u"FR", at(u"b.txt"), at(u"dir\\b2.txt")).ok());
    EXPECT_EQ(folder.read("dir/b2.txt"), "B");
    EXPECT_EQ(carry(u"FR", at(u"b.txt"), at(u"x.txt")).number, 53);
    EXPECT_EQ(carry(u"FR", at(u"c.txt"), at(u"absent/x.txt")).number, 76);
    EXPECT_EQ(carry(u"FR", at(u"dir"), at(u"dir2")).number, 53);  // not a file
    EXPECT_TRUE(folder.exists("dir"));
}

TEST_F(CommandTest, DeletesMatchingFilesOfOneFolderOnly) {
    folder.makeFolder("sub");
    folder.makeFolder("d.tmp");
    // The names include a hidden .cache.tmp, a folder called d.tmp and a file in a sub folder, to
    // show what "*.tmp" leaves alone.
    for (const char* name : {"x.tmp", "y.tmp", "keep.txt", ".cache.tmp", "sub/z.tmp"}) {
        folder.write(name, "x");
    }

    // "*.tmp" removes only x.tmp and y.tmp. The dot-file, the folder and the file in sub survive,
    // as the loop below checks.
    EXPECT_TRUE(carry(u"FS", at(u"*.tmp")).ok());
    EXPECT_FALSE(folder.exists("x.tmp"));
    EXPECT_FALSE(folder.exists("y.tmp"));
    for (const char* kept : {"keep.txt", ".cache.tmp", "sub/z.tmp", "d.tmp"}) {
        EXPECT_TRUE(folder.exists(kept)) << kept;
    }
    // A pattern that now matches nothing gives the same number as a missing file.
    EXPECT_EQ(carry(u"FS", at(u"*.tmp")).number, 53);  // nothing left to match
    EXPECT_EQ(carry(u"FS", at(u"d.tmp")).number, 53);  // a folder is never deleted
    // "?" matches the single character of z.tmp in sub.
    EXPECT_TRUE(carry(u"FS", at(u"sub\\?.tmp")).ok());
    EXPECT_FALSE(folder.exists("sub/z.tmp"));
    // A pattern that itself starts with a dot does reach the hidden file.
    EXPECT_TRUE(carry(u"FS", at(u".*.tmp")).ok());
    EXPECT_FALSE(folder.exists(".cache.tmp"));
    EXPECT_EQ(carry(u"FS", at(u"absent\\*.tmp")).number, 76);
}

TEST_F(CommandTest, CreatesRemovesAndRenamesFolders) {
    folder.makeFolder("other");
    folder.write("file.txt", "x");

    EXPECT_TRUE(carry(u"rc", at(u"neuf")).ok());
    EXPECT_TRUE(folder.exists("neuf"));
    // Creating a folder that already exists gives 75, the same number as removing a folder that is
    // not empty further on.
    EXPECT_EQ(carry(u"RC", at(u"neuf")).number, 75);
    EXPECT_EQ(carry(u"RC", at(u"absent\\sous")).number, 76);

    // Renaming onto an existing folder gives 58, the same number FR gives for an existing file.
    EXPECT_EQ(carry(u"RR", at(u"neuf"), at(u"other")).number, 58);
    EXPECT_TRUE(carry(u"RR", at(u"neuf"), at(u"renomme")).ok());
    EXPECT_TRUE(folder.exists("renomme"));
    // neuf was renamed just before, so it no longer exists and the rename gets 76.
    EXPECT_EQ(carry(u"RR", at(u"neuf"), at(u"x")).number, 76);
    EXPECT_EQ(carry(u"RR", at(u"file.txt"), at(u"x")).number, 76);  // not a folder
    EXPECT_TRUE(folder.exists("file.txt"));

    folder.write("renomme/f", "x");
    // The folder still holds f, so it is refused until FS empties it.
    EXPECT_EQ(carry(u"RS", at(u"renomme")).number, 75);
    EXPECT_TRUE(carry(u"FS", at(u"renomme/f")).ok());
    EXPECT_TRUE(carry(u"RS", at(u"renomme")).ok());
    EXPECT_FALSE(folder.exists("renomme"));
    EXPECT_EQ(carry(u"RS", at(u"renomme")).number, 76);
}

// Puts the process's current folder back when the test ends.
struct CurrentFolderGuard {
    // The starting folder is saved on construction and put back by the destructor, so the RA calls
    // below cannot change the current folder of later tests.
    std::filesystem::path saved = std::filesystem::current_path();
    ~CurrentFolderGuard() { std::filesystem::current_path(saved); }
};

TEST_F(CommandTest, EnteringAFolderMakesLaterNamesRelativeToIt) {
    CurrentFolderGuard guard;
    folder.makeFolder("Travail");
    folder.write("Travail/x.tmp", "x");
    folder.write("Travail/a.txt", "A");

    EXPECT_TRUE(carry(u"RA", at(u"Travail")).ok());
    // The result is compared with the canonical path, because the current folder is reported with
    // links and ".." resolved.
    EXPECT_EQ(std::filesystem::current_path(),
              std::filesystem::canonical(folder.path() + "Travail"));
    // platform.currentFolder() reports the same folder that the process sees.
    EXPECT_EQ(fromUtf8(std::filesystem::current_path().string()), platform.currentFolder());

    ArgFields fields;
    // These relative names are checked and carried out from Travail, so "..\b.txt" lands in the
    // temporary root.
    ASSERT_EQ(checkCommand(u"FS,x.tmp", fields, platform), u"");
    EXPECT_TRUE(carryOutCommand(fields, platform).ok());
    EXPECT_FALSE(folder.exists("Travail/x.tmp"));
    ASSERT_EQ(checkCommand(u"FC,a.txt,..\\b.txt", fields, platform), u"");
    EXPECT_TRUE(carryOutCommand(fields, platform).ok());
    EXPECT_EQ(folder.read("b.txt"), "A");

    // A failed RA leaves the current folder where it was.
    EXPECT_EQ(carry(u"RA", at(u"absent")).number, 76);
    EXPECT_EQ(std::filesystem::current_path(),
              std::filesystem::canonical(folder.path() + "Travail"));
}

}  // namespace
}  // namespace pravone
