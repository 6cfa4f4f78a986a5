// The speed and memory figures of Pravone, each beside its peer measured in the same run:
//
// - the counting loop to 1 000 000 through pravone-cli beside bash's and dash's while loops
//   (and python3's, to aim at, when it is installed), each a child process: processor seconds
//   (user and system), medians of several runs;
// - the counting loop to 100 000, and a 30 000-line job making 100 000 jumps, carried out by
//   the window on the offscreen platform beside the terminal's front end, and a loop writing
//   100 000 log entries beside the same loop with its log off: the run alone ("&Lancer le
//   travail"), timed in this process, medians of several runs;
// - the substitution pass on a line of 400 references beside a line of 200;
// - pravone-cli starting on a one-line job while the folder's first job has 100 000 lines,
//   beside the same job alone in its folder (child processes, as above);
// - the window's peak memory with a 100 000-line job beside a one-line job (child processes).
//
// The ratio is Pravone's figure over its peer's; the window's memory has its goal in megabytes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>

#include "BenchJobs.h"
#include "ChildProcess.h"
#include "FrontEndRuns.h"
#include "engine/Substitution.h"

namespace {

using pravone::bench::medianProcessorSeconds;
using pravone::bench::ProgramFolder;

const std::vector<std::string> kOffscreen = {"QT_QPA_PLATFORM=offscreen"};

struct Row {
    std::string work;
    std::string pravone;
    std::string peer;
    double ratio;
    std::string goal;
    bool met;
};

// A row whose ratio must not be above the goal.
Row ratioRow(std::string work, std::string pravone, std::string peer, double ratio, double goal) {
    char text[16];
    std::snprintf(text, sizeof text, "<= %.2f", goal);
    return {std::move(work), std::move(pravone), std::move(peer), ratio, text, ratio <= goal};
}

std::string seconds(double value) {
    char text[32];
    if (value < 0.1) {
        std::snprintf(text, sizeof text, "%.2f ms", value * 1e3);
    } else {
        std::snprintf(text, sizeof text, "%.3f s", value);
    }
    return text;
}

std::string megabytes(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", value);
    return text;
}

void print(const std::vector<Row>& rows) {
    std::printf("%-56s %-22s %-30s %7s %-9s %s\n", "work", "Pravone", "peer", "ratio", "goal",
                "met");
    for (const Row& row : rows) {
        std::printf("%-56s %-22s %-30s %7.3f %-9s %s\n", row.work.c_str(), row.pravone.c_str(),
                    row.peer.c_str(), row.ratio, row.goal.c_str(), row.met ? "yes" : "NO");
    }
}

// The counting loop through pravone-cli beside the shells' while loops.
void countingLoops(std::vector<Row>& rows, int times) {
    ProgramFolder folder;
    folder.writeJob("COMPTE", pravone::bench::countingLoop(1'000'000));
    const double pravone =
        medianProcessorSeconds({PRAVONE_CLI_BINARY, "--folder", folder.path(), "COMPTE"}, times);
    const std::string loop = "n=0; while [ \"$n\" -lt 1000000 ]; do n=$((n + 1)); done";
    const struct {
        const char* shell;
        double goal;
    } shells[] = {{"bash", 0.1}, {"dash", 0.2}};
    for (const auto& [shell, goal] : shells) {
        const std::string path = pravone::bench::findInPath(shell);
        if (path.empty()) continue;
        const double peer = medianProcessorSeconds({path, "-c", loop}, 3);
        rows.push_back(ratioRow(std::string("count to 1 000 000: pravone-cli / ") + shell,
                                seconds(pravone), std::string(shell) + " while " + seconds(peer),
                                pravone / peer, goal));
    }
    const std::string python = pravone::bench::findInPath("python3");
    if (!python.empty()) {
        const double peer =
            medianProcessorSeconds({python, "-c", "n = 0\nwhile n < 1000000: n += 1"}, 3);
        rows.push_back(ratioRow("count to 1 000 000: pravone-cli / python3 (aim)", seconds(pravone),
                                "python3 while " + seconds(peer), pravone / peer, 1.0));
    }
}

// The window beside the terminal's front end, carrying out the same jobs.
void windowRuns(std::vector<Row>& rows, int times) {
    ProgramFolder folder;
    folder.writeJob("CENT", pravone::bench::countingLoop(100'000));
    folder.writeJob("SAUTS", pravone::bench::jumpingJob());
    const struct {
        const char* job;
        const char* work;
    } jobs[] = {{"CENT", "count to 100 000: window / terminal"},
                {"SAUTS", "100 000 jumps, 30 000 lines: window / terminal"}};
    for (const auto& [job, work] : jobs) {
        const double inWindow = pravone::bench::windowRunSeconds(folder, job, times);
        const double inTerminal = pravone::bench::terminalRunSeconds(folder, job, times);
        rows.push_back(ratioRow(work, seconds(inWindow), "terminal " + seconds(inTerminal),
                                inWindow / inTerminal, 1.5));
    }
}

// A loop writing 100 000 log entries beside the same loop with its log off.
void loggedLoop(std::vector<Row>& rows, int times) {
    ProgramFolder folder;
    folder.writeJob("JOURNAL", pravone::bench::loggedLoop(50'000, true));
    folder.writeJob("SANSLOG", pravone::bench::loggedLoop(50'000, false));
    const double logged = pravone::bench::terminalRunSeconds(folder, "JOURNAL", times);
    const double unlogged = pravone::bench::terminalRunSeconds(folder, "SANSLOG", times);
    rows.push_back(ratioRow("loop of 100 000 log entries: logged / unlogged", seconds(logged),
                            "unlogged " + seconds(unlogged), logged / unlogged, 1.5));
}

// The substitution pass, no box and no log.
class QuietContext : public pravone::SubstitutionContext {
  public:
    pravone::Text nowText() override { return u"31/01/2002 18:30:05"; }
    pravone::Text lastAnswer() const override { return {}; }
    pravone::Text currentFolder() override { return u"/"; }
    pravone::Text specialFolderPath(int) override { return {}; }
    std::optional<pravone::Text> ask(const pravone::Text&, const pravone::Text&,
                                     const pravone::Text&) override {
        return std::nullopt;
    }
    pravone::Text jobName() const override { return u"J"; }
    bool commandLineGiven() const override { return false; }
    void writeLogLine(const pravone::Text&) override {}
};

// Seconds for one substitution pass over a MESSAGE line of `references` variable references.
double substitutionSeconds(int references) {
    QuietContext context;
    pravone::JobTables tables;
    tables.variableCount = 1;
    tables.variableValues = {u"", u"C:\\Temp\\fichier.txt"};
    pravone::Text line = u"M:";
    for (int i = 0; i < references; ++i)
        line += u"§1 ";
    std::vector<double> perPass;
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        int passes = 0;
        for (; passes < 2000; ++passes) {
            pravone::Text text = line;
            pravone::expandReferences(text, tables, context);
        }
        perPass.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
            passes);
    }
    return pravone::bench::median(perPass);
}

void substitution(std::vector<Row>& rows) {
    const double four = substitutionSeconds(400);
    const double two = substitutionSeconds(200);
    char pravone[32], peer[40];
    std::snprintf(pravone, sizeof pravone, "%.1f us", four * 1e6);
    std::snprintf(peer, sizeof peer, "200 references %.1f us", two * 1e6);
    rows.push_back(
        ratioRow("substitution: line of 400 references / 200", pravone, peer, four / two, 2.2));
}

// pravone-cli on a one-line job while the folder's first job has 100 000 lines, beside the
// same job alone.
void startUp(std::vector<Row>& rows, int times) {
    ProgramFolder crowded, alone;
    crowded.writeJob("AAAA", pravone::bench::largeJob(100'000));
    crowded.writeJob("UN", pravone::bench::oneLineJob());
    alone.writeJob("UN", pravone::bench::oneLineJob());
    const auto measure = [&](const ProgramFolder& folder, double& megabytes) {
        std::vector<double> cpu, memory;
        for (int i = 0; i < times; ++i) {
            const pravone::bench::Usage usage =
                pravone::bench::runChild({PRAVONE_CLI_BINARY, "--folder", folder.path(), "UN"});
            cpu.push_back(usage.processorSeconds);
            memory.push_back(usage.peakMegabytes);
        }
        megabytes = pravone::bench::median(memory);
        return pravone::bench::median(cpu);
    };
    double crowdedMemory = 0, aloneMemory = 0;
    const double withLarge = measure(crowded, crowdedMemory);
    const double withoutLarge = measure(alone, aloneMemory);
    rows.push_back(ratioRow("start-up, first job 100 000 lines / job alone",
                            seconds(withLarge) + ", " + megabytes(crowdedMemory),
                            "alone " + seconds(withoutLarge) + ", " + megabytes(aloneMemory),
                            withLarge / withoutLarge, 1.2));
}

// The window's peak memory showing and running a 100 000-line job, beside a one-line job.
void windowMemory(std::vector<Row>& rows) {
    ProgramFolder folder;
    folder.writeJob("GROS", pravone::bench::largeJob(100'000));
    folder.writeJob("UN", pravone::bench::oneLineJob());
    const std::string window = folder.copyProgram(PRAVONE_GUI_BINARY);
    std::vector<double> large, small;
    for (int i = 0; i < 3; ++i) {
        large.push_back(pravone::bench::runChild({window, "GROS"}, kOffscreen).peakMegabytes);
        small.push_back(pravone::bench::runChild({window, "UN"}, kOffscreen).peakMegabytes);
    }
    const double peak = pravone::bench::median(large);
    const double oneLine = pravone::bench::median(small);
    rows.push_back({"window peak memory: 100 000-line job / one-line job", megabytes(peak),
                    "one line " + megabytes(oneLine), peak / oneLine, "<= 60 MB", peak <= 60});
}

}  // namespace

int main(int argc, char** argv) {
    // Runs of each figure; the shells run three times whatever is asked.
    const int times = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::vector<Row> rows;
    countingLoops(rows, times);
    windowRuns(rows, times);
    loggedLoop(rows, times);
    substitution(rows);
    startUp(rows, 3 * times);
    windowMemory(rows);
    print(rows);
    return 0;
}
