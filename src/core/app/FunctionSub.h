#pragma once

#include <vector>

#include "ports/Platform.h"
#include "text/Text.h"

namespace pravone {

// The program's folder, ending in "/".
Text programFolderPath(Platform& platform);

// The program file's base name without extension ("pravone").
Text programFileName(Platform& platform);

// The command-line text cut at each separator: fields[0] is the program file name, fields[1] to
// fields[count] the pieces, nothing trimmed. An empty text gives count 0.
struct CommandLineFields {
    int count = 0;
    std::vector<Text> fields;
};
CommandLineFields splitCommandLine(const Text& commandLineText, char16_t separator,
                                   const Text& programName);

// The message for a job name that no job of the list answers to: the name as typed, then
// " fichier non trouvé".
Text jobNotFound(TextView name);

}  // namespace pravone
