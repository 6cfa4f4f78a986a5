#pragma once

#include "text/Text.h"

namespace pravone {

// True when the text holds a wildcard "*" or "?".
bool hasWildcard(TextView text);

// Matches a name against a pattern where "*" stands for any run of characters and "?" for one
// character. As on the platform the jobs were written for, a pattern ending in ".*" also matches
// the name without that dot ("*.*" matches every name). Letter case matters unless ignoreCase.
bool wildcardMatch(TextView pattern, TextView name, bool ignoreCase = false);

}  // namespace pravone
