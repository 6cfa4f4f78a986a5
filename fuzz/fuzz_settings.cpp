// The settings reader keeps whatever it cannot read at its default.
#include <cstdlib>

#include "FuzzInput.h"
#include "app/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pravone::Settings settings;
    pravone::readSettings(fuzzText(data, size), settings);
    pravone::Settings again;
    pravone::readSettings(pravone::settingsText(settings), again);
    if (again.colors != settings.colors) std::abort();
    return 0;
}
