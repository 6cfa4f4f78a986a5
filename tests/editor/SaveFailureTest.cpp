/*
 * Tests that a failed save leaves List2, its selection and the undo history as the job file holds
 * them. FullDisk lowers RLIMIT_FSIZE so that the rewrite of J.TRV fails partway. Other tests
 * delete the file or make its folder read-only. A failed save shows a status that starts with a
 * fixed text and ends with the reason. A character the file cannot store is refused before
 * anything is written.
 */
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include "editor/EditorFixture.h"

namespace pravone {
namespace {

// While it lives, every write of more than a few bytes to a file fails, as on a full disk.
class FullDisk {
  public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the test
        // The soft limit drops to 4 bytes but the hard limit is kept. That lets the destructor
        // raise the soft limit back to its old value.
        const rlimit tiny{4, old_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    sighandler_t oldHandler_;
};

class SaveFailureTest : public testing::EditorFixture {
  protected:
    void addMessage(const Text& text) {
        ui.answers = {text};
        form->mes_Click();
    }
};

const Text kImpossible = u" enregistrement de 'J' impossible : ";

TEST_F(SaveFailureTest, AFailedWriteLeavesTheFileWholeAndListTwoAsTheFileHolds) {
    open({u"M:a", u"M:b"}, 1);
    // These bytes are compared after the failure, to show the failed rewrite left the old content
    // in place rather than a truncated file.
    const std::string before = fileBytes();
    {
        FullDisk full;
        addMessage(u"un message bien plus long que la place");
    }
    // Only the prefix is compared, because the reason that follows comes from the failed system
    // call.
    EXPECT_EQ(ui.lastStatus().substr(0, kImpossible.size()), kImpossible);
    EXPECT_EQ(lines(), (std::vector<Text>{u"M:a", u"M:b"}));
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(fileBytes(), before);

    // The change was not kept: there is nothing to take back.
    ui.statuses.clear();
    form->ann_Click();
    EXPECT_TRUE(ui.statuses.empty());
}

TEST_F(SaveFailureTest, AFileChangedByAnotherProgramIsWhatListTwoShowsAfterAFailure) {
    open({u"M:a"}, 0);
    // The file changes behind the editor after loading. After the failure List2 shows this new
    // content, not the lines it held before.
    folder.write("J.TRV", "M:autre\r\nM:texte\r\n");
    {
        FullDisk full;
        addMessage(u"un message bien plus long que la place");
    }
    EXPECT_EQ(ui.lastStatus().substr(0, kImpossible.size()), kImpossible);
    EXPECT_EQ(lines(), (std::vector<Text>{u"M:autre", u"M:texte"}));
    EXPECT_EQ(fileBytes(), "M:autre\r\nM:texte\r\n");
}

TEST_F(SaveFailureTest, AJobFileRemovedByAnotherProgramIsNotMadeAgain) {
    open({u"M:a"}, 0);
    ASSERT_EQ(::unlink((folder.path() + "J.TRV").c_str()), 0);
    addMessage(u"b");
    // The save does not create the file again, so the removal stands and the status names the
    // missing file.
    EXPECT_EQ(ui.lastStatus(), u" enregistrement de 'J' impossible : Fichier introuvable ");
    EXPECT_FALSE(folder.exists("J.TRV"));
    EXPECT_EQ(lines(), std::vector<Text>{u"M:a"});
    EXPECT_EQ(selected(), 0);
}

TEST_F(SaveFailureTest, AReadOnlyFolderRefusesTheSave) {
    // The superuser ignores folder permissions, so the refusal this test needs would not happen.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    open({u"M:a"}, 0);
    // 0555 removes write access to the folder itself. The mode is put back right after the click,
    // before the checks run.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    addMessage(u"b");
    ::chmod(folder.path().c_str(), 0755);
    EXPECT_EQ(ui.lastStatus(), u" enregistrement de 'J' impossible : Permission refusée ");
    EXPECT_EQ(lines(), std::vector<Text>{u"M:a"});
    EXPECT_EQ(fileBytes(), "M:a\r\n");
}

TEST_F(SaveFailureTest, ALineTheFileCannotStoreIsRefused) {
    // The file has no final CR LF. Bytes that still lack it at the end show that none of the three
    // refused commands rewrote the file.
    openBytes("M:a\r\nM:b", 1);
    addMessage(u"coché ✓");
    EXPECT_EQ(ui.lastStatus(), u" caractère non enregistrable : ✓ ");

    ui.answers = {u"M:→"};
    form->rec_Click();
    EXPECT_EQ(ui.lastStatus(), u" caractère non enregistrable : → ");

    // The status names Ω, not €, so € passed the check; the whole choice is refused anyway, and
    // even /opt/ok is not added.
    ui.fileAnswers = {{u"/opt/ok", u"/opt/€uro", u"/opt/Ωmega"}};
    form->par_Click();
    EXPECT_EQ(ui.lastStatus(), u" caractère non enregistrable : Ω ");

    EXPECT_EQ(lines(), (std::vector<Text>{u"M:a", u"M:b"}));
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(fileBytes(), "M:a\r\nM:b");
}

}  // namespace
}  // namespace pravone
