/*
 * Tests the installed program end to end. Each test runs `cmake --install` of the build into a
 * prefix inside a temporary folder, then reads the files laid out there. Some tests also start the
 * installed pravone-cli in a temporary home folder, with HOME pointing to it. The fixture's
 * install and cli helpers record failures through EXPECT and hand back their results for further
 * checks. jobsIn gives the job names a folder holds, which are compared with fixed lists. One test
 * covers the layout, the launcher and each sample job; one installs twice over jobs already
 * present; one compares the cpack archive with an installed folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "support/Process.h"
#include "support/TempFolder.h"

namespace pravone {
namespace {

namespace fs = std::filesystem;

// Job names are the .TRV file names with that four-character suffix cut off. The match is
// case-sensitive, so "demo.trv" is not listed, and a file named only ".TRV" is skipped by the size
// test. Sub-folders are not read.
std::vector<std::string> jobsIn(const fs::path& folder) {
    std::vector<std::string> jobs;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 4 && name.substr(name.size() - 4) == ".TRV")
            jobs.push_back(name.substr(0, name.size() - 4));
    }
    // Sorting makes the result independent of directory order, so it can be compared with a fixed
    // vector.
    std::sort(jobs.begin(), jobs.end());
    return jobs;
}

// `cmake --install` of this very build into program folders of a temporary folder, and the
// installed pravone-cli started there as cron would: in the home folder, here a temporary one.
class InstallTest : public ::testing::Test {
  protected:
    // Installs into the folder; true when cmake says it went well.
    bool install(const fs::path& prefix) {
        testing::ProcessLaunch launch;
        // PRAVONE_CMAKE and PRAVONE_BUILD_DIR are compile-time macros naming the cmake program and
        // this build's folder.
        launch.program = PRAVONE_CMAKE;
        launch.arguments = {"--install", PRAVONE_BUILD_DIR, "--prefix", prefix.string()};
        launch.timeLimit = std::chrono::seconds(120);
        const testing::ProcessResult result = testing::runProcess(launch);
        // The failure is recorded with cmake's output, but the test goes on; callers wrap the
        // result in ASSERT_TRUE to stop there.
        EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        return result.exitCode == 0;
    }
    // Runs the installed pravone-cli with HOME set to the temporary home, which is also its
    // working folder, as cron would start it. A run over 30 seconds is reported with its last
    // argument, so arguments must not be empty. The result is returned whatever the exit code.
    testing::ProcessResult cli(const fs::path& prefix, const std::vector<std::string>& arguments) {
        testing::ProcessLaunch launch;
        launch.program = (prefix / "pravone-cli").string();
        launch.arguments = arguments;
        launch.environment = {"HOME=" + homePath()};
        launch.folder = homePath();
        launch.timeLimit = std::chrono::seconds(30);
        const testing::ProcessResult result = testing::runProcess(launch);
        EXPECT_FALSE(result.timedOut) << arguments.back();
        return result;
    }
    // The home folder as HOME names it: without a slash at its end.
    std::string homePath() const { return home.path().substr(0, home.path().size() - 1); }

    // folder holds the prefixes and packages; home is only the cli's HOME and working folder. Both
    // are fresh for each test.
    testing::TempFolder folder;
    testing::TempFolder home;
};

TEST_F(InstallTest, LaysOutAProgramFolderWhoseSampleJobsPassTheirCheckAndRun) {
    // A prefix with no blank or shell character, so the launcher's Exec line below is expected
    // unquoted.
    const fs::path prefix = fs::path(folder.path()) / "pravone";
    ASSERT_TRUE(install(prefix));

    // access with X_OK returns 0 only when the file exists and may be executed.
    for (const char* program : {"pravone", "pravone-cli"})
        EXPECT_EQ(::access((prefix / program).c_str(), X_OK), 0) << program;
    EXPECT_EQ(testing::fileContent(prefix / "pravone.TXT"),
              testing::fileContent(fs::path(PRAVONE_SAMPLES_DIR) / "pravone.TXT"));
    EXPECT_NE(testing::fileContent(prefix / "pravone.svg").find("<svg "), std::string::npos);
    for (const char* size : {"16", "32", "48", "64", "128", "256"}) {
        const std::string png =
            testing::fileContent(prefix / "icones" / ("pravone-" + std::string(size) + ".png"));
        // Each icon must start with the PNG signature; a missing file gives an empty string and
        // fails here.
        EXPECT_EQ(png.substr(0, 4), "\x89PNG") << size;
    }
    const std::string launcher = testing::fileContent(prefix / "pravone.desktop");
    // rfind at position 0 with a result of 0 means the launcher starts with that header.
    EXPECT_EQ(launcher.rfind("[Desktop Entry]\n", 0), 0u) << launcher;
    EXPECT_NE(launcher.find("\nExec=" + prefix.string() + "/pravone\n"), std::string::npos)
        << launcher;
    EXPECT_NE(launcher.find("\nPath=" + prefix.string() + "\n"), std::string::npos) << launcher;
    EXPECT_NE(launcher.find("\nIcon=pravone\n"), std::string::npos) << launcher;

    // Every shipped job, with the command line that runs it and what it prints.
    home.write(".profile", "# réglages\n");
    // The help file's path is given to CONTROLE as a parameter, after a comma on the command line.
    const std::string help = (prefix / "pravone.TXT").string();
    // Job name maps to the command-line argument that runs it and a regex the whole standard
    // output must match. For example, CONTROLE runs as "CONTROLE,<prefix>/pravone.TXT,aide en
    // ligne".
    const std::map<std::string, std::pair<std::string, std::string>> samples = {
        {"COMPTEUR", {"COMPTEUR", "Compté jusqu'à 10 ; 1 \\+ 2 \\+ \\.\\.\\. \\+ 10 = 55\n"}},
        {"CONTROLE", {"CONTROLE," + help + ",aide en ligne", "présent : aide en ligne \\(.*\\)\n"}},
        {"DEMO", {"DEMO", "Bonjour, voici une démonstration\n"}},
        {"LANCEMENT",
         {"LANCEMENT",
          "sync terminé à \\d\\d:\\d\\d:\\d\\d : la suite du travail peut "
          "commencer\\.\n"}},
        {"SAUVEGARDE",
         {"SAUVEGARDE", "Copie du \\d\\d/\\d\\d/\\d{4} à \\d\\d:\\d\\d:\\d\\d dans .*\n"}},
    };
    const std::vector<std::string> installed = jobsIn(prefix);
    // Equal sizes, plus each installed name being found below, mean the shipped jobs and the map's
    // keys are the same set.
    EXPECT_EQ(installed.size(), samples.size());
    for (const std::string& job : installed) {
        const auto sample = samples.find(job);
        if (sample == samples.end()) {
            ADD_FAILURE() << job << ": a shipped job this test does not run";
            continue;
        }
        // The check asks for the parameters on the standard input, which gives none.
        const testing::ProcessResult check = cli(prefix, {"--check", job});
        EXPECT_EQ(check.exitCode, 0) << job << "\n" << check.out << check.err;
        // The check's report is taken up to its first blank line. Any line in it that starts with
        // a tab counts as a finding.
        const std::string body = check.out.substr(0, check.out.find("\n\n"));
        EXPECT_EQ(body.find("\n\t"), std::string::npos) << job << ": a finding\n" << body;

        // The run's argument is the first half of the pair: the job name, plus parameters where
        // the job takes any.
        const testing::ProcessResult run = cli(prefix, {sample->second.first});
        EXPECT_EQ(run.exitCode, 0) << job << "\n" << run.err;
        // regex_match must cover the whole output, so extra lines or a missing final newline fail.
        EXPECT_TRUE(std::regex_match(run.out, std::regex(sample->second.second))) << job << "\n"
                                                                                  << run.out;
        EXPECT_EQ(run.err, "") << job;
    }

    // The dated copy: its folder named after the date the job announced.
    const testing::ProcessResult again = cli(prefix, {"SAUVEGARDE"});
    // The captures are day, month, year and the folder the copy went into.
    std::smatch announced;
    ASSERT_TRUE(std::regex_match(
        again.out, announced, std::regex("Copie du (\\d\\d)/(\\d\\d)/(\\d{4}) à .* dans (.*)\n")))
        << again.out;
    // The copy folder is named year, month, day. For example, "Copie du 09/10/2024" gives
    // <home>/Sauvegardes/20241009.
    const std::string copy =
        homePath() + "/Sauvegardes/" + announced[3].str() + announced[2].str() + announced[1].str();
    EXPECT_EQ(announced[4].str(), copy);
    // The .profile written into home before the runs must be copied unchanged.
    EXPECT_EQ(testing::fileContent(fs::path(copy) / ".profile"), "# réglages\n");
    // A file the home folder never held must not appear in the copy.
    EXPECT_FALSE(fs::exists(fs::path(copy) / ".bashrc"));
    // Its log beside it in the program folder, whatever folder the job moved to.
    EXPECT_NE(
        testing::fileContent(prefix / "SAUVEGARDE.LOG").find(" <-<-< SAUVEGARDE  Fin  >->->\r\n"),
        std::string::npos);
}

// Jobs already in the prefix must survive two installs. The launcher must quote a folder name that
// holds a blank and "$1".
TEST_F(InstallTest, NeverReplacesAJobTheFolderHoldsAndQuotesTheLauncher) {
    // A folder name the desktop's command line would read otherwise.
    const fs::path prefix = fs::path(folder.path()) / "mes outils $1";
    fs::create_directories(prefix);
    // COMPTEUR.TRV has the same name as a shipped job, in the same case.
    folder.write("mes outils $1/COMPTEUR.TRV", "M:le mien\r\n");
    // demo.trv differs only in case from the shipped DEMO.TRV.
    folder.write("mes outils $1/demo.trv", "M:à moi\r\n");

    ASSERT_TRUE(install(prefix));
    // A second install over the first must keep the same jobs.
    ASSERT_TRUE(install(prefix));

    EXPECT_EQ(folder.read("mes outils $1/COMPTEUR.TRV"), "M:le mien\r\n");
    EXPECT_EQ(folder.read("mes outils $1/demo.trv"), "M:à moi\r\n");
    // DEMO.TRV is not installed beside demo.trv, so the install compares job names without regard
    // to case.
    EXPECT_FALSE(folder.exists("mes outils $1/DEMO.TRV"));
    // jobsIn lists only upper-case .TRV names, so the user's demo.trv is absent here.
    EXPECT_EQ(jobsIn(prefix),
              (std::vector<std::string>{"COMPTEUR", "CONTROLE", "LANCEMENT", "SAUVEGARDE"}));
    const testing::ProcessResult listed = cli(prefix, {"--list"});
    // --list does show demo.trv, as DEMO, so the cli reads job names in either case.
    EXPECT_EQ(listed.out, "COMPTEUR\nCONTROLE\nDEMO\nLANCEMENT\nSAUVEGARDE\n");

    const std::string launcher = testing::fileContent(prefix / "pravone.desktop");
    // Exec quotes the whole program path and holds "\\$1", a doubled backslash, before the dollar.
    // folder.path() ends with a slash, so the name follows it directly.
    EXPECT_NE(launcher.find("\nExec=\"" + folder.path() + "mes outils \\\\$1/pravone\"\n"),
              std::string::npos)
        << launcher;
    // Path stays unquoted, exactly as the prefix is spelled.
    EXPECT_NE(launcher.find("\nPath=" + prefix.string() + "\n"), std::string::npos) << launcher;
}

// The entries of a folder, its sub-folders' included, as paths relative to it.
std::set<std::string> entriesOf(const fs::path& folder) {
    // A set of relative paths, so two trees compare equal whatever order they were walked in.
    std::set<std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        entries.insert(fs::relative(entry.path(), folder).string());
    return entries;
}

TEST_F(InstallTest, CpackArchivesTheSameFolder) {
    // The folder installed into, to be compared with the unpacked archive.
    const fs::path prefix = fs::path(folder.path()) / "installe";
    ASSERT_TRUE(install(prefix));
    const fs::path packages = fs::path(folder.path()) / "paquets";
    testing::ProcessLaunch cpack;
    cpack.program = PRAVONE_CPACK;
    // cpack is run on this build's CPackConfig.cmake, with its packages written into the temporary
    // folder.
    cpack.arguments = {"--config", std::string(PRAVONE_BUILD_DIR) + "/CPackConfig.cmake", "-B",
                       packages.string()};
    cpack.timeLimit = std::chrono::seconds(120);
    const testing::ProcessResult packed = testing::runProcess(cpack);
    ASSERT_EQ(packed.exitCode, 0) << packed.out << packed.err;

    const fs::path unpacked = fs::path(folder.path()) / "deballe";
    fs::create_directories(unpacked);
    testing::ProcessLaunch tar;
    tar.program = "/bin/tar";
    // --strip-components=1 drops the archive's top folder, so its entries line up with the
    // installed prefix.
    tar.arguments = {"-xzf", (packages / "pravone-" PRAVONE_VERSION "-linux.tar.gz").string(),
                     "--strip-components=1", "-C", unpacked.string()};
    const testing::ProcessResult untarred = testing::runProcess(tar);
    ASSERT_EQ(untarred.exitCode, 0) << untarred.err;

    // Every path in the archive, sub-folders included, must match the install and nothing more.
    EXPECT_EQ(entriesOf(unpacked), entriesOf(prefix));
    // The archive's launcher names the folder the build was configured to install into.
    const std::string launcher = testing::fileContent(unpacked / "pravone.desktop");
    // The archive is built from the build's configuration, not from the test's install. Its Path
    // line therefore names PRAVONE_CONFIGURED_PREFIX, not the prefix used above.
    EXPECT_NE(launcher.find("\nPath=" PRAVONE_CONFIGURED_PREFIX "\n"), std::string::npos)
        << launcher;
}

}  // namespace
}  // namespace pravone
