#pragma once

#include <string>

#include "ports/Platform.h"

namespace pravone {

// Helpers around the operating system's calls: their errors as run errors, whole writes.

// What a failed call names, which decides how a missing entry is reported.
enum class Subject { File, Folder };

// The run error for an errno value: a missing file is 53, unless its folder is missing too (76).
OsResult errnoResult(int error, Subject subject, const std::string& path);

// Writes all the bytes to a descriptor, going on after interruptions; false on a failure.
bool writeAll(int fd, std::string_view bytes);

// The path as the file system takes it: UTF-8.
inline std::string osPath(const Text& path) {
    return toUtf8(path);
}

}  // namespace pravone
