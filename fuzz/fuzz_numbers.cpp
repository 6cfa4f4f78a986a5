// The number reader and writer, and the decimal check of OPERATION.
#include <cmath>
#include <cstdlib>

#include "FuzzInput.h"
#include "engine/Operation.h"
#include "text/Numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const pravone::Text text = fuzzText(data, size);
    const double value = pravone::leadingNumber(text);
    if (std::isfinite(value)) {
        const pravone::Text written = pravone::numberText(value);
        // A written number reads back to itself within the 15 digits kept.
        const double again = pravone::leadingNumber(written);
        if (value != 0 && std::fabs(again - value) > std::fabs(value) * 1e-14) std::abort();
    }
    if (const auto decimal = pravone::parseDecimal(text, 9, 7); decimal && *decimal < 0)
        std::abort();
    return 0;
}
