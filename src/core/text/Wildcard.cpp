/*
 * Matches names against glob patterns, and retries a pattern ending in ".*" without that ending.
 * hasWildcard looks only for '*' and '?'.
 */
#include "text/Wildcard.h"

#include "text/UpperCase.h"

namespace pravone {

bool hasWildcard(TextView text) {
    return text.find_first_of(u"*?") != TextView::npos;
}

namespace {

bool sameChar(char16_t a, char16_t b, bool ignoreCase) {
    return a == b || (ignoreCase && toUpperChar(a) == toUpperChar(b));
}

// Iterative glob with backtracking to the last "*": linear in practice, never exponential.
bool globMatch(TextView pattern, TextView name, bool ignoreCase) {
    // starP and starN remember the last '*' and the name position it was tried from; on a mismatch
    // that star swallows one more character. For a*c against abbc the star grows over b, then bb,
    // and then c matches.
    std::size_t p = 0, n = 0;
    std::size_t starP = TextView::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == u'?' || sameChar(pattern[p], name[n], ignoreCase))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (starP != TextView::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest, so an empty pattern matches only an empty name.
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

}  // namespace

bool wildcardMatch(TextView pattern, TextView name, bool ignoreCase) {
    if (globMatch(pattern, name, ignoreCase)) return true;
    // The retry drops the final ".*": *.* becomes *, which matches any name, and REPORT.* matches
    // REPORT.
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == u".*") {
        return globMatch(pattern.substr(0, pattern.size() - 2), name, ignoreCase);
    }
    return false;
}

}  // namespace pravone
