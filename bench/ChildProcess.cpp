#include "ChildProcess.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>

extern char** environ;

namespace pravone::bench {

Usage runChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry)
        variables.emplace_back(*entry);
    variables.insert(variables.end(), environment.begin(), environment.end());
    std::vector<char*> args, env;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    for (const std::string& variable : variables)
        env.push_back(const_cast<char*>(variable.c_str()));
    env.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execve(args[0], args.data(), env.data());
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

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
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
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = folder + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::string();
}

}  // namespace pravone::bench
