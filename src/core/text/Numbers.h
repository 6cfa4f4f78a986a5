#pragma once

#include "text/Text.h"

namespace pravone {

// The value of the number a text begins with: blanks, tabs and line feeds are ignored wherever
// they stand; an optional sign, digits with "." as decimal point and an optional exponent (E or
// D), or a hexadecimal or octal number after &H or &O. Reading stops at the first character that
// cannot continue the number; a text that does not begin with a number is worth 0.
// «12abc» is 12, «1,5» is 1, «abc» is 0.
double leadingNumber(TextView text);

// The standard text of a double: at most 15 significant digits, no trailing zeros, "." as
// decimal separator, exponent form for large and small magnitudes («1E+15», «1E-05»).
Text numberText(double value);

// The same text written over `out`, reusing its storage.
void writeNumberText(double value, Text& out);

}  // namespace pravone
