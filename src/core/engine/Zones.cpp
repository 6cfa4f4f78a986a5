#include "engine/Zones.h"

namespace pravone {

const Text* ZoneTable::find(TextView name) const {
    const auto found = zones_.find(Text(name));
    return found == zones_.end() ? nullptr : &found->second;
}

bool ZoneTable::contains(TextView name) const {
    return find(name) != nullptr;
}

void ZoneTable::add(const Text& name) {
    zones_.try_emplace(name, u"0");
}

void ZoneTable::set(const Text& name, Text value) {
    zones_[name] = std::move(value);
}

namespace {

char16_t upperLetter(char16_t c) {
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
    return c >= u'A' && c <= u'Z' ? c : 0;
}

}  // namespace

Text zoneNameAt(TextView text, std::size_t pos) {
    Text name;
    for (std::size_t i = pos + 1; i < text.size(); ++i) {
        const char16_t letter = upperLetter(text[i]);
        if (!letter) break;
        name += letter;
    }
    return name;
}

void registerZones(TextView line, ZoneTable& zones) {
    for (std::size_t pos = line.find(u'&'); pos != TextView::npos;) {
        const Text name = zoneNameAt(line, pos);
        if (!name.empty()) zones.add(name);
        pos = line.find(u'&', pos + 1 + name.size());
    }
}

void replaceZones(Text& text, const ZoneTable& zones) {
    Text result;
    std::size_t copied = 0;  // text before this index is already in result
    for (std::size_t pos = text.find(u'&'); pos != Text::npos; pos = text.find(u'&', copied)) {
        const Text name = zoneNameAt(text, pos);
        if (name.empty()) {  // a lone "&" is an ordinary character
            result.append(text, copied, pos + 1 - copied);
            copied = pos + 1;
            continue;
        }
        const Text* value = zones.find(name);
        if (!value) break;
        result.append(text, copied, pos - copied);
        result += *value;
        copied = pos + 1 + name.size();
    }
    if (copied == 0) return;
    result.append(text, copied);
    text = std::move(result);
}

}  // namespace pravone
