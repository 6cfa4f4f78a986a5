#pragma once

#include "ports/Platform.h"
#include "text/Text.h"

namespace pravone {

// executableExists: true when the typed EXECUTER text, after substitution, names a program or a
// file that exists. The name is the one the run starts: the text's first word, or its leading
// double-quoted part, without the double quotes; a name holding no folder is also found through
// PATH. A text of blanks only names nothing and counts as existing.
bool executableExists(Platform& platform, const Text& text);

}  // namespace pravone
