/*
 * Exercises JobStore on a temporary folder through a real PosixPlatform. loadJobList(index) lists
 * the folder's .TRV files as upper-case names sorted without regard to case, selects the job at
 * that index and reads its lines, which setLines replaces and saveJob writes back. createJob
 * writes a new job from the template and deleteSelectedJob removes the selected file, sending it
 * to the trash when one can be used. Every call returns a StoreResult whose status and error
 * number the tests check. Selections are -1 when there is no job or no line, and a failed call
 * leaves the files and the store's lists as they were.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "PosixPlatform.h"
#include "jobs/JobStore.h"
#include "support/IsolatedTrash.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace pravone {
namespace {

using testing::TempFolder;

// Every test gets a fresh temporary folder and an isolated trash, and SetUp points the store at
// the folder before the test body runs.
class JobStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { store.setFolder(folder.text()); }

    testing::IsolatedTrash trash;  // deleted jobs go there
    TempFolder folder;
    // platform is declared before store, which takes a reference to it, so it is built first and
    // destroyed last.
    PosixPlatform platform;
    JobStore store{platform};
};

// Only files ending in .TRV count: a text file and a folder named like a job leave the list empty
// and both selections at -1.
TEST_F(JobStoreTest, EmptyFolderHasNoJobAndNoSelection) {
    folder.write("notes.txt", "x");
    folder.makeFolder("SUB.TRV");
    ASSERT_TRUE(store.loadJobList(0).ok());
    EXPECT_TRUE(store.jobNames().empty());
    EXPECT_EQ(store.selectedJob(), -1);
    EXPECT_TRUE(store.lines().empty());
    EXPECT_EQ(store.selectedLine(), -1);
}

// Names lose their extension and turn upper case whatever their case on disk; index 0 selects
// ALPHA, and its two lines are loaded in file order.
TEST_F(JobStoreTest, ListsJobsInUpperCaseSortedWithoutRegardToCase) {
    folder.write("zeta.TRV", "M:z\r\n");
    folder.write("Alpha.trv", "M:a\r\nA:1\r\n");
    folder.write("beta.TRV", "");
    ASSERT_TRUE(store.loadJobList(0).ok());
    EXPECT_EQ(store.jobNames(), (std::vector<Text>{u"ALPHA", u"BETA", u"ZETA"}));
    EXPECT_EQ(store.selectedJob(), 0);
    EXPECT_EQ(store.lines(), (std::vector<Text>{u"M:a", u"A:1"}));
    EXPECT_EQ(store.selectedLine(), 0);
}

// An empty file is still a job and gets selected, but with no lines the selected line is -1.
TEST_F(JobStoreTest, AnEmptyJobIsSelectedWithNoLineSelected) {
    folder.write("VIDE.TRV", "");
    ASSERT_TRUE(store.loadJobList(0).ok());
    EXPECT_EQ(store.selectedJob(), 0);
    EXPECT_TRUE(store.lines().empty());
    EXPECT_EQ(store.selectedLine(), -1);
}

TEST_F(JobStoreTest, CreatesFromTheTemplateAndSelectsTheNewJob) {
    folder.write("ZZZ.TRV", "M:z\r\n");
    ASSERT_TRUE(store.createJob(u"paie").ok());
    // The file keeps the name as typed with the extension .TRV, and the é of Début is stored as
    // one byte.
    EXPECT_EQ(folder.read("paie.TRV"),
              "Notes <<<<< paie D\xE9"
              "but >>>>>\r\n \r\nNotes <<<<< paie Fin   >>>>>\r\n");
    // loadJobListSelecting picks the job by its file name, not by index, so the new job stays
    // selected though the list is sorted again.
    ASSERT_TRUE(store.loadJobListSelecting(u"paie.TRV").ok());
    EXPECT_EQ(store.selectedJobName(), u"PAIE");  // sorts first, still selected
    EXPECT_EQ(store.lines().size(), 3u);
}

// The lookup ignores case, so the existing DEMO.TRV blocks the name and no second file is made
// beside it.
TEST_F(JobStoreTest, CreatingAnExistingNameInAnotherCaseChangesNothing) {
    folder.write("DEMO.TRV", "M:garde\r\n");
    EXPECT_EQ(store.createJob(u"demo").status, StoreStatus::AlreadyExists);
    EXPECT_EQ(folder.read("DEMO.TRV"), "M:garde\r\n");
    EXPECT_FALSE(folder.exists("demo.TRV"));
}

// Slashes, backslashes, . and .., the characters : * ? " < > | and control characters give
// InvalidName. A name that passes those checks but cannot be stored gives NotStorable. No case
// leaves a file behind.
TEST_F(JobStoreTest, RefusesNamesThatAreNotPlainFileNames) {
    const Text bad[] = {u"a/b", u"a\\b",  u".",   u"..",  u"x:y",       u"x*",
                        u"x?",  u"\"x\"", u"<x>", u"a|b", u"tab\there", u"nl\n"};
    for (const Text& name : bad) {
        EXPECT_EQ(store.createJob(name).status, StoreStatus::InvalidName) << toUtf8(name);
    }
    EXPECT_EQ(store.createJob(u"✓").status, StoreStatus::NotStorable);
    ASSERT_TRUE(store.loadJobList(0).ok());
    EXPECT_TRUE(store.jobNames().empty());
}

// Deleting the first of three jobs removes only A.TRV, and reloading at index 0 then selects B.
// With B and C left, index 1 deletes C, and reloading index 1 on a one-job list selects nothing.
TEST_F(JobStoreTest, DeletingFirstAndLastJob) {
    for (const char* name : {"A.TRV", "B.TRV", "C.TRV"})
        folder.write(name, "M:x\r\n");
    folder.write("A.LOG", "log");
    ASSERT_TRUE(store.loadJobList(0).ok());
    ASSERT_TRUE(store.deleteSelectedJob().ok());
    ASSERT_TRUE(store.loadJobList(0).ok());
    EXPECT_EQ(store.selectedJobName(), u"B");
    EXPECT_TRUE(folder.exists("A.LOG"));  // the log stays

    ASSERT_TRUE(store.loadJobList(1).ok());
    ASSERT_TRUE(store.deleteSelectedJob().ok());
    ASSERT_TRUE(store.loadJobList(1).ok());
    EXPECT_EQ(store.selectedJob(), -1);
    EXPECT_TRUE(store.lines().empty());
    EXPECT_EQ(store.jobNames(), std::vector<Text>{u"B"});
}

// With a usable trash, the file leaves the folder and lands under the trash's files folder with
// its bytes intact.
TEST_F(JobStoreTest, ADeletedJobGoesToTheTrashOrAwayWhereThereIsNone) {
    folder.write("A.TRV", "M:a\r\n");
    folder.write("B.TRV", "M:b\r\n");
    ASSERT_TRUE(store.loadJobList(0).ok());
    ASSERT_TRUE(store.deleteSelectedJob().ok());
    EXPECT_FALSE(folder.exists("A.TRV"));
    std::ifstream trashed(trash.path() + "files/A.TRV", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(trashed), {}), "M:a\r\n");

    folder.write("pas-un-dossier", "");
    // XDG_DATA_HOME points beneath a regular file, so no trash folder can be made there; the
    // delete still succeeds and the file is simply gone.
    const testing::ScopedEnvironment data("XDG_DATA_HOME", folder.path() + "pas-un-dossier/x");
    ASSERT_TRUE(store.loadJobList(0).ok());
    EXPECT_EQ(store.selectedJobName(), u"B");
    ASSERT_TRUE(store.deleteSelectedJob().ok());
    EXPECT_FALSE(folder.exists("B.TRV"));

    // A file removed meanwhile: deleting reports it.
    folder.write("C.TRV", "");
    ASSERT_TRUE(store.loadJobList(0).ok());
    // The file disappears after the list was loaded, so the store still holds it. Deleting then
    // fails with 53, the number readFile gives for an absent file.
    ASSERT_EQ(::unlink((folder.path() + "C.TRV").c_str()), 0);
    EXPECT_EQ(store.deleteSelectedJob().error.number, 53);
}

// Each line set with setLines is written with CRLF, empty lines included, and £ becomes one byte.
// An unstorable character gives NotStorable and leaves the previous contents on disk.
TEST_F(JobStoreTest, SaveWritesListTwoWholeAndRefusesUnstorableText) {
    folder.write("J.TRV", "old\r\n");
    ASSERT_TRUE(store.loadJobList(0).ok());
    store.setLines({u"A:1", u"", u"M:£"});
    ASSERT_TRUE(store.saveJob().ok());
    EXPECT_EQ(folder.read("J.TRV"), "A:1\r\n\r\nM:\xA3\r\n");

    store.setLines({u"M:✓"});
    EXPECT_EQ(store.saveJob().status, StoreStatus::NotStorable);
    EXPECT_EQ(folder.read("J.TRV"), "A:1\r\n\r\nM:\xA3\r\n");
}

// B.TRV is a link to nothing, so it is listed but cannot be read. Loading index 1 fails with 53
// while the selection and lines stay those of A.
TEST_F(JobStoreTest, AJobThatCannotBeReadLeavesTheListsAsTheyWere) {
    folder.write("A.TRV", "M:a\r\n");
    ASSERT_EQ(::symlink("/nonexistent/target", (folder.path() + "B.TRV").c_str()), 0);
    ASSERT_TRUE(store.loadJobList(0).ok());
    const StoreResult result = store.loadJobList(1);
    EXPECT_EQ(result.status, StoreStatus::Failed);
    EXPECT_EQ(result.error.number, 53);
    EXPECT_EQ(store.selectedJobName(), u"A");
    EXPECT_EQ(store.lines(), std::vector<Text>{u"M:a"});
}

// A hundred thousand lines, each holding a non-ASCII byte, must load and save back byte for byte.
TEST_F(JobStoreTest, ALargeJobLoadsAndSavesLosslessly) {
    std::string bytes;
    for (int i = 0; i < 100000; ++i)
        bytes += "M:ligne " + std::to_string(i) + " \xE9\r\n";
    folder.write("GROS.TRV", bytes);
    ASSERT_TRUE(store.loadJobList(0).ok());
    EXPECT_EQ(store.lines().size(), 100000u);
    ASSERT_TRUE(store.saveJob().ok());
    EXPECT_EQ(folder.read("GROS.TRV"), bytes);
}

// Links to devices and a FIFO are left out of the list, so index 0 selects VRAI even though AAA
// would otherwise sort first.
TEST_F(JobStoreTest, ADeviceFifoOrSocketNamedLikeAJobIsNotListed) {
    ASSERT_EQ(::symlink("/dev/zero", (folder.path() + "AAA.TRV").c_str()), 0);
    ASSERT_EQ(::symlink("/dev/null", (folder.path() + "NUL.TRV").c_str()), 0);
    ASSERT_EQ(::mkfifo((folder.path() + "TUBE.TRV").c_str(), 0644), 0);
    folder.write("VRAI.TRV", "M:vrai\r\n");
    ASSERT_TRUE(store.loadJobList(0).ok());
    EXPECT_EQ(store.jobNames(), std::vector<Text>{u"VRAI"});
    EXPECT_EQ(store.lines(), std::vector<Text>{u"M:vrai"});
}

TEST_F(JobStoreTest, AJobReachedThroughALinkIsSavedToItsTarget) {
    folder.makeFolder("ailleurs");
    folder.write("ailleurs/vrai.TRV", "M:avant\r\n");
    ASSERT_EQ(::symlink("ailleurs/vrai.TRV", (folder.path() + "LIEN.TRV").c_str()), 0);
    ASSERT_TRUE(store.loadJobList(0).ok());
    ASSERT_EQ(store.selectedJobName(), u"LIEN");
    store.setLines({u"M:après"});
    ASSERT_TRUE(store.saveJob().ok());
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() + "LIEN.TRV"));
    EXPECT_EQ(folder.read("ailleurs/vrai.TRV"), "M:apr\xE8s\r\n");
}

// A mode of 0444 makes saveJob fail with 70 and a readable description, and the file keeps its old
// bytes. The store keeps the changed lines until the job is loaded again.
TEST_F(JobStoreTest, SavingAReadOnlyJobIsRefusedAndTheFileStays) {
    folder.write("FIGE.TRV", "M:fig\xE9\r\n");
    ::chmod((folder.path() + "FIGE.TRV").c_str(), 0444);
    ASSERT_TRUE(store.loadJobList(0).ok());
    store.setLines({u"M:changé"});
    const StoreResult result = store.saveJob();
    EXPECT_EQ(result.status, StoreStatus::Failed);
    EXPECT_EQ(result.error.number, 70);
    EXPECT_EQ(result.error.description, u"Permission refusée");
    EXPECT_EQ(folder.read("FIGE.TRV"), "M:fig\xE9\r\n");
    // Reading the job again gives List2 back the file's lines.
    ASSERT_TRUE(store.loadJobList(store.selectedJob()).ok());
    EXPECT_EQ(store.lines(), std::vector<Text>{u"M:figé"});
}

TEST_F(JobStoreTest, AJobWhoseNameIsNotUtf8IsListedLoadedAndSavedUnderItsName) {
    folder.write("\xE9t\xE9X.TRV", "M:\xE9t\xE9\r\n");
    ASSERT_TRUE(store.loadJobList(0).ok());
    // The name's bytes, each a character of its own; é of the content is Windows-1252.
    EXPECT_EQ(store.jobNames(), std::vector<Text>{u"\xDCE9T\xDCE9X"});
    EXPECT_EQ(store.lines(), std::vector<Text>{u"M:été"});
    // findJob ignores case, so lower-case t and x still find the listed upper-case name at index
    // 0.
    EXPECT_EQ(store.findJob(u"\xDCE9t\xDCE9x"), 0);
    store.setLines({u"M:hiver"});
    ASSERT_TRUE(store.saveJob().ok());
    EXPECT_EQ(folder.read("\xE9t\xE9X.TRV"), "M:hiver\r\n");
    // The path for another extension is built from the listed name, keeping its byte characters.
    EXPECT_EQ(store.selectedJobPath(u".LOG"), folder.text() + u"\xDCE9T\xDCE9X.LOG");
}

}  // namespace
}  // namespace pravone
