#pragma once

#include <vector>

#include "ports/Platform.h"
#include "text/Text.h"

namespace pravone {

// The program's folder, ending in "/".
Text programFolderPath(Platform& platform);

// The program file's base name without extension ("pravone").
Text programFileName(Platform& platform);

// The window's caption, each part between separators: the name (the program file's base name
// when empty), the extra text when there is one, then, when extension is a file extension
// (".EXE"), the month and year the program file was last changed, or else the extension text
// itself; the maker's notice and a closing separator end it. The program file is the running
// executable, whatever the extension says: no extension names it on this system.
Text makeCaption(Platform& platform, const Text& name, const Text& extension, const Text& extraText,
                 const Text& separator);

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
