#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/Cp1252.h"

// The fuzzer's bytes as a job file would give them: Windows-1252 text.
inline pravone::Text fuzzText(const std::uint8_t* data, std::size_t size) {
    return pravone::decodeCp1252(std::string_view(reinterpret_cast<const char*>(data), size));
}
