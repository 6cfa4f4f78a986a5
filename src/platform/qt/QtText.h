#pragma once

#include <QString>

#include "text/Text.h"

namespace pravone {

// Texts cross into Qt and back unchanged: both are 16-bit strings.
inline QString toQString(const Text& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline Text fromQString(const QString& text) {
    return text.toStdU16String();
}

}  // namespace pravone
