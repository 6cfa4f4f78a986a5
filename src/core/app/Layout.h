#pragma once

#include <array>

namespace pravone {

// Width in twips of a list showing `characters` characters of the 9-point list font:
// 9 × 13 × characters, rounded, plus 250. Nothing when it does not fit 16 bits signed.
int listWidthTwips(int characters);

// The minimum column widths in characters: the captions " Travaux " and " Commandes ".
inline constexpr std::array<int, 2> kCaptionWidths = {9, 11};

}  // namespace pravone
