/*
 * Keeps the zone table and reads "&" references in lines. The map's std::less<> comparator lets
 * look-ups take a TextView without building a Text. registerZones adds every name a line holds,
 * and replaceZones later reads their values left to right.
 */
#include "engine/Zones.h"

#include "text/UpperCase.h"

namespace pravone {

const Text* ZoneTable::find(TextView name) const {
    const auto found = zones_.find(name);
    return found == zones_.end() ? nullptr : &found->second;
}

Text* ZoneTable::valueOf(TextView name) {
    const auto found = zones_.find(name);
    return found == zones_.end() ? nullptr : &found->second;
}

bool ZoneTable::contains(TextView name) const {
    return find(name) != nullptr;
}

void ZoneTable::add(TextView name) {
    // An existing zone keeps its value.
    if (!contains(name)) zones_.emplace(Text(name), u"0");
}

void ZoneTable::set(const Text& name, Text value) {
    zones_.insert_or_assign(name, std::move(value));
}

namespace {

bool isZoneLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

}  // namespace

// Only ASCII letters count: for "&Ab1" at 0 the name is "Ab", length 2; a digit or accented letter
// ends it.
std::size_t zoneNameLength(TextView text, std::size_t pos) {
    std::size_t end = pos + 1;
    while (end < text.size() && isZoneLetter(text[end]))
        ++end;
    return end - pos - 1;
}

Text zoneNameAt(TextView text, std::size_t pos) {
    return toUpper(text.substr(pos + 1, zoneNameLength(text, pos)));
}

void registerZones(TextView line, ZoneTable& zones) {
    for (std::size_t pos = line.find(u'&'); pos != TextView::npos;) {
        const std::size_t length = zoneNameLength(line, pos);
        if (length > 0) zones.add(UpperView(line.substr(pos + 1, length)).view());
        // The search resumes after the name, so in "&&X" the first "&" names nothing and the
        // second registers X.
        pos = line.find(u'&', pos + 1 + length);
    }
}

void replaceZones(Text& text, const ZoneTable& zones) {
    Text replaced;
    // out is cleared before the text is read, so the result is built in a separate Text rather
    // than over the text itself.
    replaceZones(text, zones, replaced);
    text = std::move(replaced);
}

void replaceZones(TextView text, const ZoneTable& zones, Text& out) {
    out.clear();
    std::size_t copied = 0;  // text before this index is already in out
    for (std::size_t pos = text.find(u'&'); pos != TextView::npos; pos = text.find(u'&', copied)) {
        const std::size_t length = zoneNameLength(text, pos);
        if (length == 0) {  // a lone "&" is an ordinary character
            out.append(text.substr(copied, pos + 1 - copied));
            copied = pos + 1;
            continue;
        }
        const Text* value = zones.find(UpperView(text.substr(pos + 1, length)).view());
        // The rest, from copied on, is appended unchanged: with A = 5 and Q unknown, "&A+&Q"
        // becomes "5+&Q".
        if (!value) break;
        out.append(text.substr(copied, pos - copied));
        out += *value;
        // The search resumes in the original text after the name, so an inserted value is never
        // searched.
        copied = pos + 1 + length;
    }
    out.append(text.substr(copied));
}

}  // namespace pravone
