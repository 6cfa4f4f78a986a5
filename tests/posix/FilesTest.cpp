/*
 * Tests PosixPlatform's file calls in a folder seeded with a FIFO, links to /dev/zero and
 * /dev/null, a subfolder and a regular file. Reading, copying, renaming, deleting, appending and
 * replacing must turn the special entries away without blocking, and the folder must hold the same
 * entries afterwards. Saves made through replaceFile, createFile and the AtomicWrite functions
 * replaceWhole and createWhole are checked by killing child processes in mid-write, which must
 * leave no partial target or new name. removeLeftoverTemporaries must delete only named
 * temporaries whose process is gone and which are old enough.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "AtomicWrite.h"
#include "PosixPlatform.h"
#include "support/TempFolder.h"

namespace pravone {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Hostile entries beside ordinary files: a FIFO nobody writes to, links to devices and a
// folder. Nothing here may block, read a device, or delete or move anything but a regular file.
class FilesTest : public ::testing::Test {
  protected:
    // Runs before each test and builds the hostile entries; initial lists them in sorted order.
    FilesTest() {
        ::mkfifo((folder.path() + "fifo").c_str(), 0644);
        fs::create_symlink("/dev/zero", folder.path() + "zero");
        fs::create_symlink("/dev/null", folder.path() + "null");
        folder.makeFolder("dossier");
        folder.write("a.txt", "A");
    }
    // Turns a UTF-8 name inside the folder into the Text path the platform calls take.
    Text at(const std::string& name) const { return folder.text() + fromUtf8(name); }
    // The names of the folder's entries, hidden ones included.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            found.push_back(entry.path().filename().string());
        // Sorted so the result compares directly with initial and the other expected lists.
        std::sort(found.begin(), found.end());
        return found;
    }
    bool isFifo(const std::string& name) const {
        // symlink_status does not follow links, so this looks at the entry itself, not at what it
        // points to; the same holds in isLink.
        return fs::is_fifo(fs::symlink_status(folder.path() + name));
    }
    bool isLink(const std::string& name) const {
        return fs::is_symlink(fs::symlink_status(folder.path() + name));
    }

    TempFolder folder;
    PosixPlatform platform;
    // The state every test that must change nothing compares against at its end.
    const std::vector<std::string> initial = {"a.txt", "dossier", "fifo", "null", "zero"};
};

TEST_F(FilesTest, ReadsRegularFilesOnlyAndNeverBlocks) {
    // bytes starts non-empty so that each failing read shows that readFile clears its output.
    std::string bytes = "garde";
    const std::pair<std::string, int> cases[] = {
        {"fifo", 52}, {"zero", 52}, {"null", 52}, {"dossier", 75}, {"absent", 53}};
    for (const auto& [name, number] : cases) {
        const OsResult read = platform.readFile(at(name), bytes);
        EXPECT_EQ(read.number, number) << name;
        EXPECT_TRUE(bytes.empty()) << name;
    }
    EXPECT_EQ(platform.readFile(at("fifo"), bytes).description,
              u"Pas un fichier ordinaire (périphérique, tube ou socket)");
    ASSERT_TRUE(platform.readFile(at("a.txt"), bytes).ok());
    EXPECT_EQ(bytes, "A");
    EXPECT_EQ(names(), initial);
}

// The limit is checked on the reported size: 256 × 1024 × 1024 + 1 = 268435457 bytes is refused
// with 7, while exactly 268435456 bytes is read in full.
TEST_F(FilesTest, AFilePastTheSizeLimitIsRefusedBeforeItIsRead) {
    // Sparse: the size is there, the disk and the memory are not used.
    fs::resize_file(folder.path() + "a.txt", std::uintmax_t{256} * 1024 * 1024 + 1);
    std::string bytes;
    const OsResult read = platform.readFile(at("a.txt"), bytes);
    EXPECT_EQ(read.number, 7);
    EXPECT_EQ(read.description, u"Fichier trop volumineux (plus de 256 Mo)");
    EXPECT_TRUE(bytes.empty());
    fs::resize_file(folder.path() + "a.txt", std::uintmax_t{256} * 1024 * 1024);
    EXPECT_TRUE(platform.readFile(at("a.txt"), bytes).ok());
    EXPECT_EQ(bytes.size(), std::size_t{256} * 1024 * 1024);
}

// A special entry as copy source or target, rename source, delete target or append target gives
// 52, as does replacing the FIFO. createFile gives 58 because the name already exists. The FIFO
// and the links must still be there afterwards.
TEST_F(FilesTest, FileOrdersNeverCopyMoveOrDeleteASpecialFile) {
    for (const std::string name : {"fifo", "zero", "null"}) {
        EXPECT_EQ(platform.copyFile(at(name), at("copie")).number, 52) << name;
        EXPECT_EQ(platform.copyFile(at("a.txt"), at(name)).number, 52) << name;
        EXPECT_EQ(platform.rename(at(name), at("renomme")).number, 52) << name;
        EXPECT_EQ(platform.deleteFile(at(name)).number, 52) << name;
    }
    OsResult opened;
    EXPECT_EQ(platform.openForAppend(at("fifo"), opened), nullptr);
    EXPECT_EQ(opened.number, 52);
    EXPECT_EQ(platform.openForAppend(at("null"), opened), nullptr);
    EXPECT_EQ(opened.number, 52);
    EXPECT_EQ(platform.replaceFile(at("fifo"), "x").number, 52);
    EXPECT_EQ(platform.createFile(at("fifo"), "x").number, 58);
    EXPECT_EQ(names(), initial);
    EXPECT_TRUE(isFifo("fifo"));
    EXPECT_TRUE(isLink("null") && isLink("zero"));
    EXPECT_EQ(folder.read("a.txt"), "A");
}

// A link to nothing counts as neither folder nor special, while links to devices count as special.
TEST_F(FilesTest, ListsSpecialFilesAsSuch) {
    ::symlink("absent", (folder.path() + "casse").c_str());
    std::vector<FolderEntry> entries;
    ASSERT_TRUE(platform.listFolder(folder.text(), entries).ok());
    std::map<std::string, std::pair<bool, bool>> kinds;
    for (const FolderEntry& entry : entries)
        kinds[toUtf8(entry.name)] = {entry.isFolder, entry.isSpecial};
    const std::map<std::string, std::pair<bool, bool>> expected = {
        {"a.txt", {false, false}}, {"casse", {false, false}}, {"dossier", {true, false}},
        {"fifo", {false, true}},   {"null", {false, true}},   {"zero", {false, true}}};
    EXPECT_EQ(kinds, expected);
}

// Replacing through the link writes the target, keeps its 0640 mode and leaves only LIEN.TRV as a
// new name, so no temporary remains.
TEST_F(FilesTest, ASaveThroughALinkWritesItsTargetAndKeepsTheLink) {
    folder.write("dossier/VRAI.TRV", "ancien\r\n");
    ::chmod((folder.path() + "dossier/VRAI.TRV").c_str(), 0640);
    fs::create_symlink("dossier/VRAI.TRV", folder.path() + "LIEN.TRV");
    ASSERT_TRUE(platform.replaceFile(at("LIEN.TRV"), "nouveau\r\n").ok());
    EXPECT_TRUE(isLink("LIEN.TRV"));
    EXPECT_EQ(folder.read("dossier/VRAI.TRV"), "nouveau\r\n");
    EXPECT_EQ(fs::status(folder.path() + "dossier/VRAI.TRV").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(names(),
              (std::vector<std::string>{"LIEN.TRV", "a.txt", "dossier", "fifo", "null", "zero"}));
}

TEST_F(FilesTest, AReadOnlyFileIsNeitherReplacedNorCopiedOnto) {
    // Refused even for a process that may write anywhere, as the read-only attribute is.
    folder.write("SEUL.TRV", "garde\r\n");
    ::chmod((folder.path() + "SEUL.TRV").c_str(), 0444);
    // 70 comes with the description "Permission refusée"; copying onto the file is refused the
    // same way and its contents stay.
    const OsResult saved = platform.replaceFile(at("SEUL.TRV"), "perdu\r\n");
    EXPECT_EQ(saved.number, 70);
    EXPECT_EQ(saved.description, u"Permission refusée");
    EXPECT_EQ(platform.copyFile(at("a.txt"), at("SEUL.TRV")).number, 70);
    EXPECT_EQ(folder.read("SEUL.TRV"), "garde\r\n");
}

// Runs the save in a child process limited to a few kilobytes of file size: the kernel kills it
// in the middle of writing (SIGXFSZ), as a crash or a kill would.
void killedWhileSaving(const std::function<void()>& save) {
    // The child sets both soft and hard file-size limits to 4096 bytes, so a larger write raises
    // SIGXFSZ, whose default action ends the process. The parent then checks that the child died
    // of that signal.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        save();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
}

// A process id that no process has any more.
pid_t deadProcess() {
    // The child ends at once and waitpid reaps it, so no zombie keeps its id.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Each 1 MiB write crosses the 4096-byte limit. The old JOB.TRV and a.txt stay intact, and neither
// NEUF.TRV nor any temporary appears.
TEST_F(FilesTest, AProcessKilledDuringASaveLeavesNothingBehind) {
    const std::string big(1 << 20, 'x');
    folder.write("JOB.TRV", "ancien\r\n");
    killedWhileSaving([&] { platform.replaceFile(at("JOB.TRV"), big); });
    killedWhileSaving([&] { platform.createFile(at("NEUF.TRV"), big); });
    folder.write("GROS", big);
    killedWhileSaving([&] { platform.copyFile(at("GROS"), at("a.txt")); });
    EXPECT_EQ(folder.read("JOB.TRV"), "ancien\r\n");
    EXPECT_EQ(folder.read("a.txt"), "A");
    EXPECT_EQ(names(), (std::vector<std::string>{"GROS", "JOB.TRV", "a.txt", "dossier", "fifo",
                                                 "null", "zero"}));
}

TEST_F(FilesTest, ANamedTemporaryIsRemovedOnceItsProcessIsGone) {
    // Where the file system has no unnamed temporaries, the killed save leaves a named one.
    const std::string big(1 << 20, 'x');
    killedWhileSaving(
        [&] { replaceWhole(folder.path() + "a.txt", {big}, std::nullopt, TemporaryKind::Named); });
    const std::vector<std::string> left = names();
    ASSERT_EQ(left.size(), initial.size() + 1);
    // A leading dot sorts before every other name here, so the front entry is the single leftover.
    const std::string leftover = left.front();
    EXPECT_EQ(leftover.rfind(".pravone-", 0), 0u) << leftover;

    // A temporary of a live process, and one just written, are still someone's save.
    const std::string live = ".pravone-" + std::to_string(::getpid()) + "-abc123";
    folder.write(live, "en cours");
    const std::string old = ".pravone-Ab12Cd";  // named so by an older version
    folder.write(old, "vieux");
    const std::string recent = ".pravone-" + std::to_string(deadProcess()) + "-abc123";
    folder.write(recent, "frais");
    // All four temporaries were written just now, so this first pass keeps all of them.
    platform.removeLeftoverTemporaries(folder.text());
    EXPECT_EQ(names().size(), initial.size() + 4);

    // Three files are aged by five minutes while recent stays fresh. The second pass removes the
    // dead process's leftover and the one whose name has no process id, and keeps this process's
    // live file and the fresh one.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    for (const std::string& name : {leftover, live, old})
        fs::last_write_time(folder.path() + name, longAgo);
    platform.removeLeftoverTemporaries(folder.text());
    std::vector<std::string> kept = {live, recent, "a.txt", "dossier", "fifo", "null", "zero"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(names(), kept);
    EXPECT_EQ(folder.read("a.txt"), "A");
}

// Two named-temporary replaces leave the second contents. createWhole on an existing name gives 58
// and keeps deux, and only the two targets are added to the folder.
TEST_F(FilesTest, SavesWorkWithANamedTemporaryToo) {
    const std::string target = folder.path() + "NOMME.TRV";
    ASSERT_TRUE(replaceWhole(target, {"un\r\n"}, std::nullopt, TemporaryKind::Named).ok());
    ASSERT_TRUE(replaceWhole(target, {"deux\r\n"}, std::nullopt, TemporaryKind::Named).ok());
    EXPECT_EQ(createWhole(target, "trois\r\n", TemporaryKind::Named).number, 58);
    EXPECT_TRUE(createWhole(folder.path() + "CREE.TRV", "cree", TemporaryKind::Named).ok());
    EXPECT_EQ(folder.read("NOMME.TRV"), "deux\r\n");
    EXPECT_EQ(folder.read("CREE.TRV"), "cree");
    EXPECT_EQ(names().size(), initial.size() + 2);
}

// listFolder shows each byte that is not UTF-8 as U+DC00 plus the byte, so 0xE9 becomes U+DCE9.
// That Text used as a path reaches the same file for reading, replacing and entryKind.
TEST_F(FilesTest, ANameThatIsNotUtf8IsListedReadAndWrittenUnderItsOwnBytes) {
    folder.write("\xE9t\xE9X.TRV", "M:\xE9t\xE9\r\n");
    std::vector<FolderEntry> entries;
    ASSERT_TRUE(platform.listFolder(folder.text(), entries).ok());
    const Text name = u"\xDCE9t\xDCE9X.TRV";
    EXPECT_NE(std::find_if(entries.begin(), entries.end(),
                           [&](const FolderEntry& e) { return e.name == name; }),
              entries.end());
    std::string bytes;
    ASSERT_TRUE(platform.readFile(folder.text() + name, bytes).ok());
    EXPECT_EQ(bytes, "M:\xE9t\xE9\r\n");
    ASSERT_TRUE(platform.replaceFile(folder.text() + name, "A:1\r\n").ok());
    EXPECT_EQ(folder.read("\xE9t\xE9X.TRV"), "A:1\r\n");
    EXPECT_EQ(platform.entryKind(folder.text() + name), EntryKind::File);
}

}  // namespace
}  // namespace pravone
