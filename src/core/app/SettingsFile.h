#pragma once

#include <array>
#include <cstdint>

#include "ports/Platform.h"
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

// How far from the screen's corner a saved position may lie, in twips (about 17 metres): a
// value beyond it is no place for a window and is brought back to it.
inline constexpr double kPositionLimit = 1'000'000;

// True for a value a colour can take: a plain colour 0x00BBGGRR, or one of the system colours
// 0x80000000 to 0x80000018 (scroll bar to tool-tip background).
bool isColorValue(double value);

// Reads the fields of a settings file (comma- or line-separated, blanks around them ignored)
// into settings in order: four colours, then left and top. Reading stops at the first field
// that is missing or is not a number; the values not reached keep what they held. A number
// that cannot be a colour leaves its entry as it was; a position is kept within kPositionLimit.
void readSettings(TextView content, Settings& settings);

// The settings file's text: one colour a line (" 123 " or "-123 "), then "left,top" in the
// shortest decimal form of single-precision numbers; every line ends in CR LF.
Text settingsText(const Settings& settings);

// Replaces the settings file at once with the text of the settings.
OsResult writeSettingsFile(Platform& platform, const Text& path, const Settings& settings);

}  // namespace pravone
