#pragma once

#include <optional>
#include <vector>

#include "text/Text.h"

namespace pravone {

// What pravone-cli was asked to do.
enum class ConsoleAction {
    Run,      // run the job of the command-line text
    Check,    // print the job's check report
    List,     // print the job names
    Help,     // print the usage
    Version,  // print the version
    Refuse,   // the options cannot be followed: see the error
};

// pravone-cli's options, read from its arguments.
struct ConsoleOptions {
    ConsoleAction action = ConsoleAction::Run;
    std::optional<Text> folder;  // --folder: the program folder, ending in "/"
    bool verbose = false;        // --verbose: status texts on the error output
    Text job;    // the words after the options joined by single spaces: the command-line text
    Text error;  // why the options were refused, in one line
};

// Reads the arguments (without the program's name). Options come first; "--" ends them, and so
// does the first word that does not begin with "-": that word and all after it are the job.
ConsoleOptions parseConsoleOptions(const std::vector<Text>& arguments);

}  // namespace pravone
