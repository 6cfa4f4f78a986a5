#pragma once

#include <array>

#include "text/Text.h"

namespace pravone {

// The comma-separated fields of the argument a check looked at (COMMANDE, OPERATION, SI):
// positions 1 to 4 are used, position 0 never.
using ArgFields = std::array<Text, 5>;

// The same fields seen without a copy, positions 1 to 4 used.
using FieldViews = std::array<TextView, 5>;

// Views of the fields.
FieldViews viewsOf(const ArgFields& fields);

// Empties positions 1 to 4, then fills them from the text cut at each comma (nothing trimmed).
// Returns false, with the fields read so far, as soon as field maxFields + 1 would begin.
bool splitFields(TextView text, int maxFields, ArgFields& fields);

}  // namespace pravone
