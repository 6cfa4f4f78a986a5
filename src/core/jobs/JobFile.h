#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/Text.h"

namespace pravone {

// The lines of a job file: a line ends at CR LF or at a lone CR; a lone LF stays in the line;
// a last line without terminator is still a line; an empty file has no lines.
std::vector<Text> readJobLines(std::string_view bytes);

// The bytes of a job file: every line followed by CR LF, in Windows-1252. Nothing when a line
// holds a character the code page cannot store.
std::optional<std::string> jobFileBytes(const std::vector<Text>& lines);

// The three lines of a newly created job.
std::vector<Text> newJobLines(const Text& name);

}  // namespace pravone
