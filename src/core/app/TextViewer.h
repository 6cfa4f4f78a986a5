#pragma once

#include "text/Text.h"

namespace pravone {

// A control's place and size in twips.
struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Where Text1 goes over a window of the given outer size in twips: at the top left corner,
// 100 twips narrower and 800 twips lower than the window. A dimension the window is too small
// for (100 wide, 800 high or less) keeps its current value.
TwipsRect layoutTextViewer(double windowWidth, double windowHeight, const TwipsRect& current);

// The text as Text1 shows it: every line end (CR LF, a lone CR, a lone LF) becomes one "\n".
Text viewerLines(TextView text);

}  // namespace pravone
