// Processor time the window program spends during a 5-second ATTENDRE, as a fraction of the
// wait's wall time: the program runs a job "A:5" and a job "A:0" from its command line, and the
// difference of their processor times is charged to the wait.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Folder {
    std::filesystem::path path;
    Folder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pravone-wait-XXXXXX").string();
        path = mkdtemp(pattern.data());
        std::filesystem::copy_file(PRAVONE_GUI_BINARY, path / "pravone");
        std::ofstream(path / "CINQ.TRV", std::ios::binary) << "A:5\r\n";
        std::ofstream(path / "ZERO.TRV", std::ios::binary) << "A:0\r\n";
    }
    ~Folder() { std::filesystem::remove_all(path); }
};

// Runs the program on a job and returns the processor seconds it used.
double processorSeconds(const Folder& folder, const char* job) {
    const std::string program = (folder.path / "pravone").string();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(program.c_str(), program.c_str(), job, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_ProcessorDuringAttendre(benchmark::State& state) {
    Folder folder;
    for (auto _ : state) {
        const double waiting = processorSeconds(folder, "CINQ");
        const double baseline = processorSeconds(folder, "ZERO");
        state.counters["cpu_fraction_of_wait"] = std::max(0.0, waiting - baseline) / 5.0;
        state.counters["cpu_seconds_A5"] = waiting;
        state.counters["cpu_seconds_A0"] = baseline;
    }
}
BENCHMARK(BM_ProcessorDuringAttendre)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
