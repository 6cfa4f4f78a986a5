#pragma once

#include <array>
#include <cstdint>

#include "text/Text.h"

namespace pravone {

// Colour values in the platform's encoding: 0x00BBGGRR, or a system colour with the top bit set.
using ColorTable = std::array<std::int32_t, 4>;

// What the settings file holds: the four colours and the window's position in twips.
struct Settings {
    ColorTable colors{};
    double left = 0;
    double top = 0;
};

// Reads the fields of a settings file (comma- or line-separated, blanks around them ignored)
// into settings in order: four colours, then left and top. Reading stops at the first field
// that is missing or is not a number; the values not reached keep what they held.
void readSettings(TextView content, Settings& settings);

// The settings file's text: one colour a line (" 123 " or "-123 "), then "left,top".
Text settingsText(const Settings& settings);

}  // namespace pravone
