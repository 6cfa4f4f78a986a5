#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace pravone {

// A colour of the settings file in Qt terms: 0x00BBGGRR is a plain colour; with the top bit set
// the low byte names a system colour, taken from the matching role of the palette.
QColor colorOf(std::int32_t value, const QPalette& palette);

// A colour as the settings file writes it: 0x00BBGGRR.
std::int32_t colorValue(const QColor& color);

}  // namespace pravone
