#pragma once

#include <string>
#include <vector>

namespace pravone::bench {

// What one run of a program cost.
struct Usage {
    double processorSeconds = 0;  // user and system time of the program and its children
    double wallSeconds = 0;
    double peakMegabytes = 0;  // the largest resident set of the program
    int exitStatus = -1;
};

// Runs a program with its arguments (argv[0] is the program's path), extra "NAME=value"
// environment entries and its output thrown away; waits for its end. The program is started by
// bench_spawn, a small process of its own: a child forked from a large process would count that
// process's memory as its own.
Usage runChild(const std::vector<std::string>& argv,
               const std::vector<std::string>& environment = {});

// The median of the processor seconds of `times` runs of the program.
double medianProcessorSeconds(const std::vector<std::string>& argv, int times,
                              const std::vector<std::string>& environment = {});

// The median of some values.
double median(std::vector<double> values);

// The full path of a program found in PATH; empty when there is none.
std::string findInPath(const std::string& name);

}  // namespace pravone::bench
