/*
 * Maps each label carried by a REPERE line to the first two lines that carry it, with labels
 * compared in upper case, and answers look-ups from that map. update must be called with the
 * current lines before find or definedElsewhere, since both read only the map. The map is rebuilt
 * only when the lines' version changes. A one-entry cache keeps the answer for the label asked
 * last, so a loop that jumps to the same label again skips the hash.
 */
#include "engine/LabelIndex.h"

#include "engine/OrderLine.h"
#include "jobs/Orders.h"
#include "text/UpperCase.h"

namespace pravone {

void LabelIndex::update(const std::vector<Text>& lines, std::uint64_t version) {
    // built_ makes the very first call build the map, even when the version given matches the
    // initial version_.
    if (built_ && version == version_) return;
    places_.clear();
    // The cached pointer points into places_, which was just emptied, so the cache must be
    // forgotten as well.
    lastKnown_ = false;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const OrderLine cut = parseOrderLine(lines[i]);
        if (orderOf(cut.keyword) != Order::Repere) continue;
        // operator[] creates the entry with both places at -1. Only two places are kept, which is
        // enough to tell whether a second line carries the label.
        Places& places = places_[toUpper(cut.argumentWord)];
        if (places.first < 0) {
            places.first = i;
        } else if (places.second < 0) {
            places.second = i;
        }
    }
    version_ = version;
    built_ = true;
}

const LabelIndex::Places* LabelIndex::placesOf(TextView label) const {
    // The cache compares the label as written, so asking for "Fin" and then "FIN" misses the
    // cache, though both give the same answer.
    if (lastKnown_ && label == lastLabel_) return lastPlaces_;
    const auto found = places_.find(UpperView(label).view());
    lastLabel_.assign(label);
    lastPlaces_ = found == places_.end() ? nullptr : &found->second;
    lastKnown_ = true;
    return lastPlaces_;
}

int LabelIndex::find(TextView label) const {
    const Places* places = placesOf(label);
    return places ? places->first : -1;
}

bool LabelIndex::definedElsewhere(TextView label, int position) const {
    const Places* places = placesOf(label);
    if (!places) return false;
    return places->first != position || places->second >= 0;
}

}  // namespace pravone
