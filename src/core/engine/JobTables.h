#pragma once

#include <vector>

#include "text/Text.h"

namespace pravone {

// The loaded job's parameters (%n) and variables (§n); position 0 of each table is never used.
struct JobTables {
    int paramCount = 0;                        // PARAMETRE lines, or values on the command line
    std::vector<Text> paramValues{Text()};     // value of parameter n; empty: none given yet
    std::vector<Text> paramPrompts{Text()};    // description of parameter n
    int variableCount = 0;                     // VARIABLE lines
    std::vector<Text> variableValues{Text()};  // value of variable n
};

}  // namespace pravone
