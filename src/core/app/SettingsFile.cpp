#include "app/SettingsFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace pravone {

namespace {

// The fields of the file in order; line ends count once however many there are.
std::vector<Text> fieldsOf(TextView content) {
    std::vector<Text> fields;
    Text field;
    bool pending = false;  // a field has started on this line
    for (char16_t c : content) {
        if (c == u',') {
            fields.push_back(field);
            field.clear();
            pending = true;
        } else if (c == u'\r' || c == u'\n') {
            if (pending || !field.empty()) fields.push_back(field);
            field.clear();
            pending = false;
        } else {
            field += c;
            pending = true;
        }
    }
    if (pending || !field.empty()) fields.push_back(field);
    return fields;
}

// The system colours: the top bit, then the index of the colour in the low byte.
constexpr double kFirstSystemColor = -2147483648.0;
constexpr int kLastSystemIndex = 24;

// A field read as a number: blanks and tabs around it are ignored; anything else fails. A
// number too large for a double reads as an infinity.
std::optional<double> numberOf(TextView field) {
    std::string ascii;
    for (char16_t c : field) {
        if (c == u' ' || c == u'\t') continue;
        if (c > 0x7F) return std::nullopt;
        ascii += static_cast<char>(c);
    }
    if (ascii.empty()) return std::nullopt;
    const std::size_t bad = ascii.find_first_not_of("+-.0123456789eE");
    if (bad != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(ascii.c_str(), &end);
    if (end != ascii.c_str() + ascii.size() || std::isnan(value)) return std::nullopt;
    return value;
}

Text asciiText(const std::string& text) {
    return Text(text.begin(), text.end());
}

// A position as a single-precision number in its shortest decimal form, never "-0".
std::string positionText(double twips) {
    if (std::isnan(twips)) twips = 0;
    const float value = static_cast<float>(std::clamp(twips, -kPositionLimit, kPositionLimit));
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value + 0.0f, std::chars_format::fixed).ptr;
    return std::string(buffer, end);
}

}  // namespace

bool isColorValue(double value) {
    return (value >= 0 && value <= 0xFFFFFF) ||
           (value >= kFirstSystemColor && value <= kFirstSystemColor + kLastSystemIndex);
}

void readSettings(TextView content, Settings& settings) {
    const std::vector<Text> fields = fieldsOf(content);
    std::size_t next = 0;
    for (std::int32_t& color : settings.colors) {
        if (next >= fields.size()) return;
        const auto value = numberOf(fields[next++]);
        if (!value) return;
        const double rounded = std::nearbyint(*value);
        if (isColorValue(rounded)) color = static_cast<std::int32_t>(rounded);
    }
    for (double* position : {&settings.left, &settings.top}) {
        if (next >= fields.size()) return;
        const auto value = numberOf(fields[next++]);
        if (!value) return;
        // Positions are single-precision numbers, as the file writes them.
        *position = static_cast<float>(std::clamp(*value, -kPositionLimit, kPositionLimit));
    }
}

Text settingsText(const Settings& settings) {
    std::string text;
    for (std::int32_t color : settings.colors) {
        if (color >= 0) text += ' ';
        text += std::to_string(color);
        text += " \r\n";
    }
    text += positionText(settings.left) + "," + positionText(settings.top) + "\r\n";
    return asciiText(text);
}

OsResult writeSettingsFile(Platform& platform, const Text& path, const Settings& settings) {
    const Text text = settingsText(settings);
    return platform.replaceFile(path, std::string(text.begin(), text.end()));
}

}  // namespace pravone
