/*
 * Splits an argument into fields numbered from 1 and gives views of them; position 0 is never
 * written.
 */
#include "engine/ArgFields.h"

namespace pravone {

bool splitFields(TextView text, int maxFields, ArgFields& fields) {
    int current = 1;
    std::size_t start = 0;
    bool whole = true;
    for (std::size_t i = 0;; ++i) {
        // Example with maxFields 3: "a,b" gives fields "a", "b", then 3 and 4 emptied, true;
        // "a,b,c,d" stops at the third comma with "a", "b", "c", false.
        if (i < text.size() && text[i] != u',') continue;
        fields[current].assign(text.data() + start, i - start);
        if (i == text.size()) break;
        if (current == maxFields) {
            whole = false;
            break;
        }
        ++current;
        start = i + 1;
    }
    for (int i = current + 1; i <= 4; ++i)
        fields[i].clear();
    return whole;
}

FieldViews viewsOf(const ArgFields& fields) {
    return {fields[0], fields[1], fields[2], fields[3], fields[4]};
}

}  // namespace pravone
