/*
 * Checks executableExists against a real PATH built in a temporary folder. The bin folder holds
 * one executable script and one plain text file, and a second folder has a blank in its name. Each
 * case gives a command text and whether the program it names is found. The text is taken as the
 * run would take it: a quoted name is read whole, and an unquoted name ends at the first blank.
 * Bare names are looked up through PATH.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "PosixPlatform.h"
#include "editor/Executable.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace pravone {
namespace {

TEST(ExecutableExists, TakesTheNameTheRunStartsAndFindsBareNamesThroughPath) {
    testing::TempFolder folder;
    folder.makeFolder("bin");
    folder.write("bin/outil", "#!/bin/sh\n");
    ::chmod((folder.path() + "bin/outil").c_str(), 0755);
    folder.write("bin/texte", "pas un programme\n");
    folder.makeFolder("Mes outils");
    folder.write("Mes outils/x", "");
    // The temporary bin folder comes first, so the bare names outil and texte are found there
    // before the system folders.
    const testing::ScopedEnvironment path("PATH", folder.path() + "bin:/usr/bin:/bin");
    const Text spaced = folder.text() + u"Mes outils/x";
    PosixPlatform platform;

    // Leading blanks are skipped before the name is read. A name with a blank counts only when
    // quoted; unquoted, only the part before the blank is looked up.
    const std::pair<Text, bool> cases[] = {
        {u"/bin/sh", true},
        {u"/bin/sh -c true", true},
        {u"  /bin/sh", true},
        {u"\"/bin/sh\" -c", true},
        {u"outil", true},
        {u"outil --aide", true},
        {u"\"outil\"", true},
        {u"texte", false},  // in PATH, but not executable
        {u"pravone-introuvable", false},
        {u"/nulle/part/sh", false},
        {u"\"" + spaced + u"\" /s", true},
        {spaced, false},  // the run would start the part before the blank
        {folder.text() + u"Mes outils\\x", false},
        {u"\"" + folder.text() + u"Mes outils\\x\"", true},  // "\" separates folders too
        {u"   ", true},                                      // names nothing: counts as existing
        {u"", true},
    };
    for (const auto& [text, exists] : cases) {
        EXPECT_EQ(executableExists(platform, text), exists) << toUtf8(text);
    }
}

}  // namespace
}  // namespace pravone
