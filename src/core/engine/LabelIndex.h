#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "text/Text.h"

namespace pravone {

// Where each label of a job stands: the REPERE lines ("R", "REP", "REPERE") cut as written,
// labels compared without regard to case. Built once per version of the lines, so a jump or a
// check costs a lookup, not a scan of the job.
class LabelIndex {
  public:
    // Rebuilds the index when the lines' version differs from the one it was built on.
    void update(const std::vector<Text>& lines, std::uint64_t version);

    // The first line, from the top, carrying the label; -1 when none does.
    int find(TextView label) const;
    // True when a line other than `position` carries the label.
    bool definedElsewhere(TextView label, int position) const;

  private:
    struct Places {
        int first = -1;
        int second = -1;
    };
    const Places* placesOf(TextView label) const;

    // Hashes a label and the texts it is compared with alike, so a look-up copies nothing.
    struct LabelHash {
        using is_transparent = void;
        std::size_t operator()(TextView label) const { return std::hash<TextView>()(label); }
    };

    std::unordered_map<Text, Places, LabelHash, std::equal_to<>> places_;
    // The label looked up last, as written, and where it stands: a loop jumps to the same label
    // again and again.
    mutable Text lastLabel_;
    mutable const Places* lastPlaces_ = nullptr;
    mutable bool lastKnown_ = false;
    std::uint64_t version_ = 0;
    bool built_ = false;
};

}  // namespace pravone
