#include "editor/Executable.h"

#include "engine/OrderLine.h"
#include "engine/Waits.h"
#include "files/Paths.h"

namespace pravone {

bool executableExists(Platform& platform, const Text& text) {
    if (text.find_first_not_of(kBlank) == Text::npos) return true;
    // The word the run takes from the EXECUTER line this text makes.
    const Text word = parseOrderLine(u"E:" + text).argumentWord;
    return programExists(platform, launchedName(word));
}

}  // namespace pravone
