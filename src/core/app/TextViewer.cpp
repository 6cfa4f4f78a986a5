/*
 * Places the text viewer over the window and turns every kind of line end into "\n" for display.
 */
#include "app/TextViewer.h"

namespace pravone {

TwipsRect layoutTextViewer(double windowWidth, double windowHeight, const TwipsRect& current) {
    TwipsRect result = current;
    result.left = 0;
    result.top = 0;
    if (windowWidth > 100) result.width = windowWidth - 100;
    if (windowHeight > 800) result.height = windowHeight - 800;
    return result;
}

Text viewerLines(TextView text) {
    Text result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r') {
            // Skipping the LF after a CR makes CR LF give a single "\n"; a lone LF takes the else
            // branch and is kept as it is.
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            result += u'\n';
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace pravone
