#pragma once

#include "text/Text.h"

namespace pravone {

// Upper case as the platform gives it for every character a job file can hold: ASCII and
// Latin-1 letters, and š œ ž ÿ. Other characters are left as they are.
char16_t toUpperChar(char16_t c);
Text toUpper(TextView text);

// True when both texts are equal once put in upper case.
bool equalsIgnoreCase(TextView a, TextView b);

}  // namespace pravone
