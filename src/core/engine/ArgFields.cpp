#include "engine/ArgFields.h"

namespace pravone {

bool splitFields(TextView text, int maxFields, ArgFields& fields) {
    for (int i = 1; i <= 4; ++i)
        fields[i].clear();
    int current = 1;
    for (char16_t c : text) {
        if (c != u',') {
            fields[current] += c;
            continue;
        }
        if (++current > maxFields) return false;
    }
    return true;
}

}  // namespace pravone
