/*
 * Turns a character count into a list width, returning -1 past 32767.
 */
#include "app/Layout.h"

namespace pravone {

int listWidthTwips(int characters) {
    const long long twips = 9LL * 13 * characters + 250;
    return twips > 32767 ? -1 : static_cast<int>(twips);
}

}  // namespace pravone
