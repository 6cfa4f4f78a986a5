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

// A path as written in a job, in the form the file system takes: "\" separates folders like "/".
Text nativePath(TextView path);

// A file-system path cut after its last "/": the folder part ("/" kept; empty when there is
// none) and the name that follows it.
struct FolderAndName {
    Text folder;
    Text name;
};
FolderAndName splitFolder(const Text& path);

// The whole of a Windows-1252 file (job, log, settings, help) as text.
OsResult readCp1252File(Platform& platform, const Text& path, Text& text);

// True when a listing of the path yields at least one name: hidden entries and folders count,
// the last part may hold the wildcards "*" and "?", "\" separates folders like "/", and a path
// ending in a separator names that folder. The empty text gives false.
bool pathExists(Platform& platform, TextView path);

}  // namespace pravone
