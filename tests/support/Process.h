#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace pravone::testing {

// How a program started by a test ended.
struct ProcessResult {
    int exitCode = -1;      // -1 when it did not exit normally
    bool timedOut = false;  // killed after the time limit
    std::string out;        // what it wrote on stdout
    std::string err;        // what it wrote on stderr
};

// A program to start: its path, arguments, environment additions and standard input.
struct ProcessLaunch {
    std::string program;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;  // "NAME=value" added to the test's environment
    std::string input;                     // written to stdin, which is then closed
    std::string folder;                    // working folder; empty: the test's own
    std::chrono::seconds timeLimit{60};
    // Called every 50 ms while the program runs, with its process id; may send it signals.
    std::function<void(int pid, std::chrono::milliseconds elapsed)> whileRunning;
    // Keeps stdin open after the input until the program ends, so that a read of it blocks.
    bool keepInputOpen = false;
    // Makes stdout a pseudo-terminal, raw so that line ends come through as written; stderr
    // stays a pipe.
    bool outputOnTerminal = false;
};

// Starts the program with SIGINT at its default handling, feeds its input, collects its output
// and waits for its end.
ProcessResult runProcess(const ProcessLaunch& launch);

// Copies an executable into a folder, keeping it executable; returns the copy's path.
std::string copyExecutable(const std::string& source, const std::string& folder);

}  // namespace pravone::testing
