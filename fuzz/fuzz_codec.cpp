// The codecs: every byte reads back to one character and writes back to the same byte, in
// Windows-1252 and, for file names, in UTF-8.
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "jobs/JobFile.h"
#include "text/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const pravone::Text text = fuzzText(data, size);
    if (pravone::encodeCp1252(text) != bytes) std::abort();
    // Job lines written back read the same.
    const auto lines = pravone::readJobLines(bytes);
    const auto written = pravone::jobFileBytes(lines);
    if (!written || pravone::readJobLines(*written) != lines) std::abort();
    // UTF-8 round trip of whatever the bytes decode to.
    if (pravone::fromUtf8(pravone::toUtf8(text)) != text) std::abort();
    // Any bytes, as a file name gives them, read as UTF-8 and written back unchanged.
    if (pravone::toUtf8(pravone::fromUtf8(bytes)) != bytes) std::abort();
    return 0;
}
