/*
 * Runs pravone-cli as a separate process against a temporary program folder and checks its exit
 * status, standard output, error output and the job's log. Each test writes job files through
 * job() and starts the binary through run(), which puts --folder first and then the test's own
 * words. The log is read back by decoding it from CP1252. runLog turns a list of entries into a
 * regular expression for a whole log, with free times but a fixed order. windowReport drives the
 * window's form in-process on the same folder, so the console's --check output can be compared
 * with the window's report.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <regex>

#include "PosixPlatform.h"
#include "app/pravonefrm.h"
#include "jobs/JobFile.h"
#include "support/Process.h"
#include "support/ScriptedUi.h"
#include "support/TempFolder.h"
#include "text/Cp1252.h"

namespace pravone {
namespace {

using testing::ProcessResult;

// Date and time at the head of a log's start and end lines, matched by shape only.
constexpr const char* kDateTime = "\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d";

std::string escaped(const std::string& text) {
    // Puts a backslash before every regex metacharacter ("$&" is the matched character), so an
    // entry such as "Q:Votre nom ?" is matched literally.
    return std::regex_replace(text, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
}

// The log of one run of a job: its start line, these entries and its end line, at any time.
std::regex runLog(const std::string& job, const std::vector<std::string>& entries) {
    // One space around Début but two around Fin, as the written log lays them out.
    std::string pattern = std::string(kDateTime) + " <-<-< " + job + " Début >->->\r\n";
    for (const std::string& entry : entries)
        pattern += "\t   \\d\\d:\\d\\d:\\d\\d " + escaped(entry) + "\r\n";
    return std::regex(pattern + kDateTime + " <-<-< " + job + "  Fin  >->->\r\n");
}

// True when the process sleeps, as it does in a wait or a prompt.
bool sleeping(int pid) {
    // The state letter follows the process name, which sits in parentheses and may itself hold
    // spaces or ')'. The letter is therefore read two characters after the last ')'. An unreadable
    // file gives an empty line and false.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string line((std::istreambuf_iterator<char>(stat)), {});
    const std::size_t name = line.rfind(')');
    return name != std::string::npos && line.size() > name + 2 && line[name + 2] == 'S';
}

std::string unixLines(const Text& report) {
    // The window's report ends lines in CR LF, while the console output being compared ends them
    // in LF.
    return std::regex_replace(toUtf8(report), std::regex("\r\n"), "\n");
}

// pravone-cli started on a temporary program folder of its own.
class ConsoleTest : public ::testing::Test {
  protected:
    void job(const std::string& name, const std::vector<Text>& lines) {
        folder.write(name + ".TRV", *jobFileBytes(lines));
    }
    std::string log(const std::string& job) const {
        return toUtf8(decodeCp1252(folder.read(job + ".LOG")));
    }
    ProcessResult run(const std::vector<std::string>& arguments, const std::string& input = "",
                      testing::ProcessLaunch launch = {}) {
        // The binary and the fixture's --folder are always set first, overriding anything in
        // launch; the caller's words follow, so a test can add its own --folder after it.
        launch.program = PRAVONE_CLI_BINARY;
        launch.arguments = {"--folder", folder.path()};
        launch.arguments.insert(launch.arguments.end(), arguments.begin(), arguments.end());
        launch.input = input;
        launch.timeLimit = std::chrono::seconds(20);
        const ProcessResult result = testing::runProcess(launch);
        // A timeout is flagged here but the partial result is still returned, so the caller's own
        // checks also run.
        EXPECT_FALSE(result.timedOut) << result.err;
        return result;
    }
    // The report "&Tester le travail" shows for the job, as the terminal shows it.
    std::string windowReport(const Text& name) {
        testing::ScriptedUi ui;
        PosixPlatform platform;
        testing::FixedClock clock;
        // Form_Load must come before List1_Click, which selects the job as a click in the list
        // would; checkSelectedJob then builds the report.
        pravonefrm form(ui, platform, clock, StartOptions{Text(), folder.text()});
        form.Form_Load();
        form.List1_Click(form.jobs().findJob(name));
        return unixLines(form.checkSelectedJob().report);
    }

    testing::TempFolder folder;
};

TEST_F(ConsoleTest, RunsAJobWithMessagesAndQuestionsOnTheTerminal) {
    job("DIALOGUE", {u"L:OUI", u"M:Début du travail", u"Q:Votre nom ?", u"M:Bonjour £QST"});

    // A character the job's code page cannot hold is refused and the question comes again.
    const ProcessResult result = run({"dialogue"}, "Émile 😀\nÉmile\n");

    EXPECT_EQ(result.exitCode, 0);
    // Messages go to standard output; each question, followed by a space, goes to the error
    // output.
    EXPECT_EQ(result.out, "Début du travail\nBonjour Émile\n");
    EXPECT_EQ(result.err,
              "Votre nom ? \n"
              "caractère non enregistrable : 😀, donner une autre réponse\n"
              "Votre nom ? \n");
    const std::string written = log("DIALOGUE");
    // The log quotes the answer and follows each message with <OK>.
    EXPECT_TRUE(std::regex_match(
        written, runLog("DIALOGUE", {"M:Début du travail", "\t<OK>", "Q:Votre nom ?", "\t'Émile'",
                                     "M:Bonjour Émile", "\t<OK>"})))
        << written;
}

TEST_F(ConsoleTest, TakesParametersFromTheCommandLineAndAsksForOthers) {
    job("PARAM", {u"P:destinataire", u"M:Bonjour %1%2"});

    // The words are joined by single spaces and cut at the commas, nothing trimmed.
    ProcessResult result = run({"param,le", "monde,", "!"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Bonjour le monde !\n");
    EXPECT_EQ(result.err, "");

    // %2 lies beyond the values given: it is asked, with its default answer shown.
    result = run({"param,le "}, "monde");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "Bonjour le monde\n");
    EXPECT_EQ(result.err, "paramètre non défini, donner sa valeur [%2] \n");
}

TEST_F(ConsoleTest, ErrorBoxesGoToTheErrorOutputAndTheRunGoesOn) {
    job("ERREUR", {u"M:avant", u"FOO:bar", u"M:après"});
    const ProcessResult result = run({"ERREUR"});
    // The unknown order makes the exit status 1, yet the following M: line still runs; the failing
    // line and its message take one error-output line each.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "avant\naprès\n");
    EXPECT_EQ(result.err, "FOO:bar\nordre inconnu\n");
}

TEST_F(ConsoleTest, SaysWhenTheLogCouldNotBeWritten) {
    job("JOURNAL", {u"L:OUI", u"M:fait"});
    // A folder where the log file should go makes the log unwritable; the run still succeeds and
    // only says so on the error output.
    folder.makeFolder("JOURNAL.LOG");
    const ProcessResult result = run({"JOURNAL"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "fait\n");
    EXPECT_EQ(result.err.rfind("pravone-cli : travail exécuté (log : ", 0), 0u) << result.err;
}

TEST_F(ConsoleTest, ShowsTheStatusTextsWhenVerbose) {
    job("BAVARD", {u"M:un"});
    const ProcessResult result = run({"--verbose", "BAVARD"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "un\n");
    // Each status text is written to the error output on its own line, in the order the run sets
    // them.
    EXPECT_EQ(result.err,
              " donner un ordre \n travail lancé \n donner un ordre \n travail exécuté \n");
}

TEST_F(ConsoleTest, ChecksAJobAsTheWindowDoes) {
    folder.write("PROG", "");
    // DEFAUTS holds lines the check finds fault with, such as a program that does not exist;
    // CORRECT names an existing file, so its check ends in status 0.
    job("DEFAUTS", {u"A:5s", u"G:fin", u"", u"L:non", u"E:absent"});
    job("CORRECT", {u"M:bonjour", u"E:" + folder.text() + u"PROG"});
    struct Case {
        std::string argument;
        Text name;
        int exitCode;
    };
    // The name on the command line is matched without regard to case, and the report names the job
    // in capitals.
    for (const Case& c : {Case{"defauts", u"DEFAUTS", 1}, Case{"CORRECT", u"CORRECT", 0}}) {
        const ProcessResult result = run({"--check", c.argument});
        EXPECT_EQ(result.exitCode, c.exitCode) << c.argument;
        EXPECT_EQ(result.out, windowReport(c.name)) << c.argument;
        EXPECT_EQ(result.err, "'" + toUtf8(c.name) + "' testé \n");
    }
    // Matching reports alone would also pass if both were empty, so the window's verdict line is
    // looked for as well.
    EXPECT_NE(windowReport(u"CORRECT").find("'CORRECT' #### semble correct ?"), std::string::npos);
}

TEST_F(ConsoleTest, ARelativeFolderStaysTheProgramFolderWhenTheJobChangesFolder) {
    folder.makeFolder("ailleurs");
    job("DEPLACE", {u"L:OUI", u"C:RA,ailleurs", u"L:NON"});
    testing::ProcessLaunch launch;
    // The process starts inside the temporary folder, so "." names it.
    launch.folder = folder.path();
    const ProcessResult result = run({"--folder", ".", "DEPLACE"}, "", launch);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The end line opens the log again, after the job has moved on to "ailleurs".
    const std::string written = log("DEPLACE");
    EXPECT_TRUE(std::regex_match(written, runLog("DEPLACE", {}))) << written;
    // No log is begun in the folder the job moved to.
    EXPECT_FALSE(folder.exists("ailleurs/DEPLACE.LOG"));
}

TEST_F(ConsoleTest, ListsTheJobsInTheListsOrder) {
    job("b", {u"M:b"});
    job("A", {u"M:a"});
    // A file without the job extension is left out of the list.
    folder.write("NOTE.TXT", "");
    const ProcessResult result = run({"--list"});
    EXPECT_EQ(result.exitCode, 0);
    // "b" is listed upper-cased and sorted after "A".
    EXPECT_EQ(result.out, "A\nB\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(ConsoleTest, ShowsControlCharactersOnATerminalAndPassesThemDownAPipe) {
    // Escape sequences that would retitle, ring and recolour; a C1 control; a tab that stays.
    job("ECHAPPE", {u"M:a\x1B]0;titre\x07"
                    u"b\tc\x7F\x81"
                    u"d\x1B[31m"});
    // A file whose name is not valid UTF-8, to see how --list shows it on a terminal.
    folder.write("\xE9t\xE9X.TRV", "");
    testing::ProcessLaunch terminal;
    terminal.outputOnTerminal = true;
    ProcessResult result = run({"ECHAPPE"}, "", terminal);
    EXPECT_EQ(result.exitCode, 0);
    // On a terminal the control characters are shown in caret form (ESC as ^[, BEL as ^G, DEL as
    // ^?), the C1 control as <U+0081>, and the tab is kept.
    EXPECT_EQ(result.out, "a^[]0;titre^Gb\tc^?<U+0081>d^[[31m\n");
    result = run({"--list"}, "", terminal);
    EXPECT_EQ(result.out, "ECHAPPE\n<E9>T<E9>X\n");

    result = run({"ECHAPPE"});
    // Down a pipe every byte passes unchanged, the C1 control written in UTF-8.
    EXPECT_EQ(result.out,
              "a\x1B]0;titre\x07"
              "b\tc\x7F\xC2\x81"
              "d\x1B[31m\n");
    result = run({"--list"});
    // Down a pipe the name's raw bytes are written, upper-cased where they are letters.
    EXPECT_EQ(result.out, "ECHAPPE\n\xE9T\xE9X\n");
}

TEST_F(ConsoleTest, RunsAndChecksAJobWhoseNameIsNotUtf8) {
    job("\xE9t\xE9X", {u"L:OUI", u"M:fait"});
    // The argument differs in case from the file's name and is still found; the log is named with
    // the same bytes upper-cased.
    ProcessResult result = run({"\xE9t\xE9x"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "fait\n");
    EXPECT_NE(folder.read("\xE9T\xE9X.LOG").find("<-<-< \xE9T\xE9X  Fin  >->->"),
              std::string::npos);
    result = run({"--check", "\xE9t\xE9X"});
    EXPECT_EQ(result.out, windowReport(u"\xDCE9T\xDCE9X"));
    // The status text is UTF-8 around the raw bytes of the name.
    EXPECT_EQ(result.err, "'\xE9T\xE9X' test\xC3\xA9 \n");
}

TEST_F(ConsoleTest, NeitherBlocksNorFillsTheMemoryOnSpecialFiles) {
    // A job linked to an endless device, a FIFO job and a FIFO in place of the settings file:
    // reading any of them whole, or opening a FIFO that has no writer, would hang or fill the
    // memory.
    ASSERT_EQ(::symlink("/dev/zero", (folder.path() + "AAA.TRV").c_str()), 0);
    ASSERT_EQ(::mkfifo((folder.path() + "TUBE.TRV").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((folder.path() + "pravone-cli.PRM").c_str(), 0644), 0);
    job("B", {u"M:b"});
    ProcessResult result = run({"--list"});
    EXPECT_EQ(result.exitCode, 0);
    // Neither special job file is listed.
    EXPECT_EQ(result.out, "B\n");
    result = run({"B"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "b\n");
    result = run({"AAA"});
    // The job linked to the endless device counts as not found, with status 2.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "AAA fichier non trouv\xC3\xA9\n");
}

TEST_F(ConsoleTest, RefusesWhatCannotStartWithOneLineAndStatusTwo) {
    // An empty job file, refused as having no line to run.
    folder.write("VIDE.TRV", "");
    struct Case {
        std::vector<std::string> arguments;
        std::string err;
    };
    const Case cases[] = {
        {{"inconnu,1"}, "inconnu fichier non trouvé\n"},
        {{"--check", "inconnu"}, "inconnu fichier non trouvé\n"},
        {{"vide"}, "pravone-cli : travail 'VIDE' vide : aucune ligne à exécuter\n"},
        {{"--bogus", "VIDE"},
         "pravone-cli : option inconnue : --bogus (voir pravone-cli --help)\n"},
        {{"--folder", folder.path() + "absent", "VIDE"},
         "pravone-cli : dossier " + folder.path() + "absent/ : Chemin d'accès introuvable\n"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = run(c.arguments);
        // Every refusal exits with 2, writes nothing to standard output and writes one line to the
        // error output.
        EXPECT_EQ(result.exitCode, 2) << c.err;
        EXPECT_EQ(result.out, "") << c.err;
        EXPECT_EQ(result.err, c.err);
    }
    // A refused run creates no log.
    EXPECT_FALSE(folder.exists("VIDE.LOG"));
}

TEST_F(ConsoleTest, PrintsItsUsageAndVersion) {
    ProcessResult result = run({"--version"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, std::string("pravone-cli ") + PRAVONE_VERSION + "\n");
    result = run({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out.rfind("Usage : pravone-cli ", 0), 0u) << result.out;
}

// Ctrl+C is sent once the log shows each trigger entry and the program sleeps after it (or, for
// a busy run, at once).
TEST_F(ConsoleTest, CtrlCInterruptsAWaitThenStopsTheRun) {
    // One job, the log entries that each trigger one Ctrl+C, whether to signal without waiting for
    // sleep, and the expected ending.
    struct Case {
        std::string job;
        std::vector<Text> lines;
        std::vector<std::string> triggers;
        bool busy;
        int exitCode;
        std::string out;
        std::string err;
        std::vector<std::string> entries;
    };
    const std::string interrupted = "attente interrompue ; un autre Ctrl+C arrête le travail\n";
    const Case cases[] = {
        {"ATTENTE",
         {u"L:OUI", u"A:60", u"M:après"},
         {"A:60"},
         false,
         0,
         "après\n",
         interrupted,
         {"A:60", "M:après", "\t<OK>"}},
        {"DEUX",
         {u"L:OUI", u"A:60", u"A:50", u"M:jamais"},
         {"A:60", "A:50"},
         false,
         1,
         "",
         interrupted + "travail arrêté par Ctrl+C\n",
         {"A:60", "A:50"}},
        // At a prompt: the box is cancelled and the run stops after its line.
        {"QUESTION",
         {u"L:OUI", u"Q:Votre nom ?", u"M:jamais"},
         {"Q:Votre nom ?"},
         false,
         1,
         "",
         "Votre nom ? \nréponse annulée : travail arrêté par Ctrl+C\n",
         {"Q:Votre nom ?", "\t''"}},
        // A loop without waits, its log switched off: the end line is still written.
        {"BOUCLE",
         {u"L:OUI", u"A:0", u"L:NON", u"R:boucle", u"G:boucle"},
         {"A:0"},
         true,
         1,
         "",
         "travail arrêté par Ctrl+C\n",
         {"A:0"}},
    };
    for (const Case& c : cases) {
        job(c.job, c.lines);
        std::size_t sent = 0;
        testing::ProcessLaunch launch;
        // Input stays open so that a prompt waits for the signal instead of reading end of file.
        launch.keepInputOpen = true;
        // Called repeatedly while the process runs. It sends at most one SIGINT per call, and only
        // once the next trigger entry is in the log and, unless busy, the process sleeps. This
        // makes the signal land inside the wait or prompt rather than before it.
        launch.whileRunning = [&](int pid, std::chrono::milliseconds) {
            if (sent == c.triggers.size()) return;
            if (log(c.job).find(c.triggers[sent] + "\r\n") == std::string::npos) return;
            if (!c.busy && !sleeping(pid)) return;
            ::kill(pid, SIGINT);
            ++sent;
        };

        const ProcessResult result = run({c.job}, "", launch);

        // Every trigger must have fired, so each case really met the interruptions it describes.
        EXPECT_EQ(sent, c.triggers.size()) << c.job;
        EXPECT_EQ(result.exitCode, c.exitCode) << c.job;
        EXPECT_EQ(result.out, c.out) << c.job;
        EXPECT_EQ(result.err, c.err) << c.job;
        const std::string written = log(c.job);
        EXPECT_TRUE(std::regex_match(written, runLog(c.job, c.entries))) << written;
    }
}

}  // namespace
}  // namespace pravone
