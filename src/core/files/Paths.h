#pragma once

#include "ports/Platform.h"
#include "text/Text.h"

namespace pravone {

// A path as written in a job, in the form the file system takes: "\" separates folders like "/".
Text nativePath(TextView path);

// A file-system path cut after its last "/": the folder part ("/" kept; empty when there is
// none) and the name that follows it.
struct FolderAndName {
    Text folder;
    Text name;
};
FolderAndName splitFolder(const Text& path);

// True when a listing of the path yields at least one name: hidden entries and folders count,
// the last part may hold the wildcards "*" and "?", "\" separates folders like "/", and a path
// ending in a separator names that folder. The empty text gives false.
bool pathExists(Platform& platform, TextView path);

// True when the name names something the run can start or open: an entry that pathExists finds,
// or, for a name holding no "/" nor "\", an executable file that the launcher finds through PATH.
bool programExists(Platform& platform, TextView name);

}  // namespace pravone
