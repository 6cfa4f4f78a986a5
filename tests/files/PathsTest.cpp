/*
 * Checks that pathExists, on the POSIX platform, sees hidden entries and folders, matches "*" and
 * "?" wildcards in the last part, and treats an empty path as absent.
 */
#include <gtest/gtest.h>

#include "PosixPlatform.h"
#include "files/Paths.h"
#include "support/TempFolder.h"

namespace pravone {
namespace {

TEST(PathExists, HiddenEntriesFoldersAndWildcards) {
    testing::TempFolder folder;
    PosixPlatform platform;
    folder.write(".cache", "x");
    folder.makeFolder("sous");
    folder.write("sous/a.log", "x");
    const Text root = folder.text();

    const std::pair<Text, bool> cases[] = {
        {root + u".cache", true},
        {root + u"sous", true},
        {root + u"sous/", true},
        {root + u"absent", false},
        {root + u"sous/*.log", true},
        {root + u"sous/*.txt", false},
        {root + u"sous\\a.lo?", true},
        {root + u"absent/*.log", false},
        {u"", false},
    };
    for (const auto& [path, exists] : cases) {
        EXPECT_EQ(pathExists(platform, path), exists) << toUtf8(path);
    }
}

}  // namespace
}  // namespace pravone
