/*
 * Converts job files between Windows-1252 bytes and lines: reading splits at CR or CR LF, writing
 * puts CR LF after every line, and newJobLines builds a new job's template.
 */
#include "jobs/JobFile.h"

#include "text/Cp1252.h"

namespace pravone {

std::vector<Text> readJobLines(std::string_view bytes) {
    std::vector<Text> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t cr = bytes.find('\r', start);
        if (cr == std::string_view::npos) {
            lines.push_back(decodeCp1252(bytes.substr(start)));
            break;
        }
        lines.push_back(decodeCp1252(bytes.substr(start, cr - start)));
        start = cr + 1;
        // A CR directly followed by LF is one terminator, so "A\r\nB\rC" gives A, B and C, and a
        // trailing CR LF adds no empty last line.
        if (start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return lines;
}

std::optional<std::string> jobFileBytes(const std::vector<Text>& lines) {
    std::string bytes;
    for (const Text& line : lines) {
        const auto encoded = encodeCp1252(line);
        // One unstorable character in any line discards all the bytes built so far.
        if (!encoded) return std::nullopt;
        bytes += *encoded;
        bytes += "\r\n";
    }
    return bytes;
}

std::vector<Text> newJobLines(const Text& name) {
    return {u"Notes <<<<< " + name + u" Début >>>>>", u" ",
            u"Notes <<<<< " + name + u" Fin   >>>>>"};
}

}  // namespace pravone
