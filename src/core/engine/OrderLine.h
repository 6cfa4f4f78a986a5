#pragma once

#include "text/Text.h"

namespace pravone {

// One order line cut into its parts.
struct OrderLine {
    bool ok = false;    // a keyword, a separator and something after it
    Text keyword;       // upper case; what was scanned when ok is false
    Text argumentWord;  // first word of the argument, or its leading double-quoted part
    Text argumentText;  // everything after the keyword and its separator, as written
};

// The ten order separators: blank - _ , ; . : / \ *
bool isOrderSeparator(char16_t c);

// Removes the blanks at the start of the text.
void trimLeadingBlanks(Text& text);

// Cuts an order line into keyword, argument word and argument text.
OrderLine parseOrderLine(TextView line);
// The same, written over `cut` (its storage reused).
void parseOrderLine(TextView line, OrderLine& cut);

}  // namespace pravone
