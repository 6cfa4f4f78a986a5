// bench_spawn PROGRAM ARGUMENTS...: runs the program, its output thrown away, and prints what it
// cost: processor seconds, wall seconds, peak megabytes, exit status. Being small, it lets the
// program's peak memory be its own.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace {

using pravone::bench::Usage;

// Starts the program and waits for its end.
Usage spawnAndWait(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    Usage usage;
    int status = 0;
    rusage resources{};
    ::wait4(pid, &status, 0, &resources);
    usage.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    usage.processorSeconds = resources.ru_utime.tv_sec + resources.ru_stime.tv_sec +
                             (resources.ru_utime.tv_usec + resources.ru_stime.tv_usec) / 1e6;
    usage.peakMegabytes = resources.ru_maxrss / 1024.0;
    usage.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return usage;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const Usage usage = spawnAndWait(std::vector<std::string>(argv + 1, argv + argc));
    std::printf("%.6f %.6f %.3f %d\n", usage.processorSeconds, usage.wallSeconds,
                usage.peakMegabytes, usage.exitStatus);
    return 0;
}
