#pragma once

#include "text/Text.h"

namespace pravone {

// The usage pravone-cli --help prints, lines ended by "\n".
Text usageText();
// "pravone-cli " and the program's version.
Text versionText();

}  // namespace pravone
