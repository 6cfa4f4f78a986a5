#pragma once

#include <string>

#include "ports/Platform.h"

namespace pravone {

// What a failed call names, which decides how a missing entry is reported.
enum class Subject { File, Folder };

// The run error for an errno value: a missing file is 53, unless its folder is missing too (76).
OsResult errnoResult(int error, Subject subject, const std::string& path);

// The path as the file system takes it: UTF-8.
inline std::string osPath(const Text& path) {
    return toUtf8(path);
}

}  // namespace pravone
