/*
 * Runs programs through the bench_spawn helper and parses the one-line cost report it prints into
 * a Usage. Repeated runs are reduced to a median, and findInPath finds a program along PATH.
 */
#include "ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

extern char** environ;

namespace pravone::bench {

Usage runChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
    // bench_spawn comes first, so the measured program and its arguments become bench_spawn's own
    // arguments.
    std::vector<std::string> spawn = {PRAVONE_BENCH_SPAWN};
    spawn.insert(spawn.end(), argv.begin(), argv.end());
    std::vector<char*> args, env;
    for (const std::string& arg : spawn)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // The current environment is inherited and the extra entries are appended after it. The
    // pointers stay valid through execve because spawn and environment outlive the call.
    for (char** entry = environ; *entry; ++entry)
        env.push_back(*entry);
    for (const std::string& variable : environment)
        env.push_back(const_cast<char*>(variable.c_str()));
    env.push_back(nullptr);

    int output[2];
    if (::pipe(output) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(output[1], 1);
        ::close(output[0]);
        ::execve(args[0], args.data(), env.data());
        ::_exit(127);
    }
    ::close(output[1]);
    std::string report;
    char buffer[256];
    for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(got));
    ::close(output[0]);
    ::waitpid(pid, nullptr, 0);
    Usage usage;
    // On an empty report the first extraction fails and the others are skipped, so exitStatus
    // keeps -1.
    std::istringstream(report) >> usage.processorSeconds >> usage.wallSeconds >>
        usage.peakMegabytes >> usage.exitStatus;
    return usage;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // For an even count the upper middle value is taken: {1, 2, 3, 4} gives 3. No values gives 0.
    return values.empty() ? 0 : values[values.size() / 2];
}

double medianProcessorSeconds(const std::vector<std::string>& argv, int times,
                              const std::vector<std::string>& environment) {
    std::vector<double> seconds;
    for (int i = 0; i < times; ++i)
        seconds.push_back(runChild(argv, environment).processorSeconds);
    return median(seconds);
}

std::string findInPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    // An empty PATH entry gives a candidate at the root, such as /bash.
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = folder + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::string();
}

}  // namespace pravone::bench
