#include "app/SettingsFile.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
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

// A field read as a number: blanks and tabs around it are ignored; anything else fails.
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
    if (end != ascii.c_str() + ascii.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

Text asciiText(const std::string& text) {
    return Text(text.begin(), text.end());
}

}  // namespace

void readSettings(TextView content, Settings& settings) {
    const std::vector<Text> fields = fieldsOf(content);
    std::size_t next = 0;
    for (std::int32_t& color : settings.colors) {
        if (next >= fields.size()) return;
        const auto value = numberOf(fields[next++]);
        if (!value) return;
        const double rounded = std::nearbyint(*value);
        if (rounded < std::numeric_limits<std::int32_t>::min() ||
            rounded > std::numeric_limits<std::int32_t>::max()) {
            return;
        }
        color = static_cast<std::int32_t>(rounded);
    }
    for (double* position : {&settings.left, &settings.top}) {
        if (next >= fields.size()) return;
        const auto value = numberOf(fields[next++]);
        if (!value) return;
        *position = *value;
    }
}

Text settingsText(const Settings& settings) {
    std::string text;
    for (std::int32_t color : settings.colors) {
        if (color >= 0) text += ' ';
        text += std::to_string(color);
        text += " \r\n";
    }
    char left[32], top[32];
    std::snprintf(left, sizeof left, "%.7g", static_cast<float>(settings.left));
    std::snprintf(top, sizeof top, "%.7g", static_cast<float>(settings.top));
    text += std::string(left) + "," + top + "\r\n";
    return asciiText(text);
}

}  // namespace pravone
