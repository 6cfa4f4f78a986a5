#include "Colors.h"

namespace pravone {

namespace {

// The palette role nearest to each system colour index.
QPalette::ColorRole roleOf(int systemIndex) {
    switch (systemIndex) {
        case 4:
            return QPalette::Window;  // menu
        case 5:
            return QPalette::Base;  // window background
        case 7:
            return QPalette::WindowText;  // menu text
        case 8:
            return QPalette::Text;  // window text
        case 13:
            return QPalette::Highlight;
        case 14:
            return QPalette::HighlightedText;
        case 15:
            return QPalette::Window;  // button face: a window's own background
        case 16:
            return QPalette::Dark;  // button shadow
        case 17:
            return QPalette::PlaceholderText;  // grey text
        case 18:
            return QPalette::WindowText;  // button text: a window's own text
        case 20:
            return QPalette::Light;  // button highlight
        case 21:
            return QPalette::Shadow;
        case 22:
            return QPalette::Midlight;
        case 23:
            return QPalette::ToolTipText;
        case 24:
            return QPalette::ToolTipBase;
        default:
            return QPalette::Window;
    }
}

}  // namespace

std::int32_t colorValue(const QColor& color) {
    return color.red() | color.green() << 8 | color.blue() << 16;
}

QColor colorOf(std::int32_t value, const QPalette& palette) {
    const auto bits = static_cast<std::uint32_t>(value);
    if (bits & 0x80000000u)
        return palette.color(QPalette::Active, roleOf(static_cast<int>(bits & 0xFF)));
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

}  // namespace pravone
