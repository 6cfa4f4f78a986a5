// The line cutter: the argument text is what follows the keyword, the word comes from it.
#include <cstdlib>

#include "FuzzInput.h"
#include "engine/OrderLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const pravone::Text line = fuzzText(data, size);
    const pravone::OrderLine cut = pravone::parseOrderLine(line);
    if (!cut.ok && (!cut.argumentText.empty() || !cut.argumentWord.empty())) std::abort();
    if (cut.argumentText.size() > line.size()) std::abort();
    if (line.compare(line.size() - cut.argumentText.size(), pravone::Text::npos,
                     cut.argumentText) != 0) {
        std::abort();
    }
    if (cut.argumentWord.size() > cut.argumentText.size() + 1) std::abort();
    return 0;
}
