/*
 * Formats a DateTime with snprintf into the fixed day-first text, widened character by character
 * into Text.
 */
#include "engine/DateText.h"

#include <cstdio>

namespace pravone {

Text dateTimeText(const DateTime& moment) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", moment.day, moment.month,
                  moment.year, moment.hour, moment.minute, moment.second);
    const std::string text(buffer);
    return Text(text.begin(), text.end());
}

Text timeText(const DateTime& moment) {
    const Text text = dateTimeText(moment);
    // With every part zero-padded, the last eight characters are always "hh:mm:ss".
    return text.substr(text.size() - 8);
}

}  // namespace pravone
