/*
 * Reads a file's bytes through the platform and decodes them as Windows-1252; on failure the text
 * stays as it was.
 */
#include "files/Cp1252File.h"

#include <string>

#include "text/Cp1252.h"

namespace pravone {

OsResult readCp1252File(Platform& platform, const Text& path, Text& text) {
    std::string bytes;
    const OsResult result = platform.readFile(path, bytes);
    if (result.ok()) text = decodeCp1252(bytes);
    return result;
}

}  // namespace pravone
