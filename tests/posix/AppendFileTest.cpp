#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "PosixPlatform.h"
#include "support/TempFolder.h"

namespace pravone {
namespace {

// Files of this process may not grow past a size while it lives: a write that crosses it
// stops in the middle, as it does on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &oldAction_);
        const rlimit limit{bytes, old_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::sigaction(SIGXFSZ, &oldAction_, nullptr);
    }

  private:
    rlimit old_{};
    struct sigaction oldAction_ {};
};

TEST(AppendFile, AWriteThatCannotFinishLeavesTheFileAsItWasAndSaysWhy) {
    testing::TempFolder folder;
    folder.write("J.LOG", "ligne 1\r\n");
    PosixPlatform platform;
    OsResult opened;
    const std::unique_ptr<AppendFile> file =
        platform.openForAppend(folder.text() + u"J.LOG", opened);
    ASSERT_TRUE(file) << toUtf8(opened.description);

    OsResult cut;
    {
        const FileSizeLimit limit(4096);
        cut = file->write(std::string(10'000, 'x') + "\r\n");
    }
    EXPECT_FALSE(cut.ok());
    EXPECT_FALSE(cut.description.empty());
    EXPECT_EQ(folder.read("J.LOG"), "ligne 1\r\n");  // no piece of the failed write stays

    EXPECT_TRUE(file->write("ligne 2\r\n").ok());
    EXPECT_EQ(folder.read("J.LOG"), "ligne 1\r\nligne 2\r\n");
}

}  // namespace
}  // namespace pravone
