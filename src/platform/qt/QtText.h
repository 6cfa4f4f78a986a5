#pragma once

#include <QString>

#include "text/Cp1252.h"
#include "text/Text.h"

namespace pravone {

// Texts cross into Qt and back unchanged: both are 16-bit strings. Only a file name's byte that
// is not UTF-8 (see isEscapedByte) is shown as the Windows-1252 character it was on the disk the
// name comes from, as a log writes it, instead of a replacement box.
inline QString toQString(const Text& text) {
    QString shown = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    for (QChar& c : shown) {
        if (isEscapedByte(c.unicode())) c = QChar(cp1252Character(escapedByte(c.unicode())));
    }
    return shown;
}

inline Text fromQString(const QString& text) {
    return text.toStdU16String();
}

}  // namespace pravone
