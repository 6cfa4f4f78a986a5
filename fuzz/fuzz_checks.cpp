// The checks of COMMANDE, OPERATION and SI, and the zones, on any argument.
#include <cstdlib>
#include <vector>

#include "FuzzInput.h"
#include "PosixPlatform.h"
#include "engine/Command.h"
#include "engine/Condition.h"
#include "engine/LabelIndex.h"
#include "engine/Operation.h"
#include "engine/Zones.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static pravone::PosixPlatform platform;
    const pravone::Text text = fuzzText(data, size);
    pravone::ArgFields fields;
    pravone::ZoneTable zones;
    pravone::registerZones(text, zones);
    pravone::Text replaced = text;
    pravone::replaceZones(replaced, zones);

    pravone::checkCommand(text, fields, platform);
    pravone::applyOperation(text, false, fields, zones);
    pravone::applyOperation(text, true, fields, zones);

    pravone::LabelIndex labels;
    labels.update(std::vector<pravone::Text>{u"R:" + text, text}, 1);
    if (pravone::checkCondition(text, fields, labels).empty()) {
        // Only the tests that read no file are evaluated here.
        if (fields[1] != u"?") pravone::conditionHolds(fields, platform);
    }
    return 0;
}
