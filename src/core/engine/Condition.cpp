#include "engine/Condition.h"

#include "files/Paths.h"
#include "text/UpperCase.h"

namespace pravone {

namespace {

constexpr TextView kTests = u"<=>#C?";

}  // namespace

Text checkCondition(TextView text, ArgFields& fields, const LabelIndex& labels) {
    if (!splitFields(text, 4, fields)) return u"Trop de zones";
    if (kTests.find(toUpper(fields[1])) == TextView::npos) return u"test inconnu <=>#C?";
    if (labels.find(fields[4]) < 0) return u"Repère non défini";
    if (fields[1] == u"?" && !fields[3].empty()) return u"le 2ème argument doit être omis";
    return {};
}

bool conditionHolds(const ArgFields& fields, Platform& platform) {
    const Text test = toUpper(fields[1]);
    const Text& a = fields[2];
    const Text& b = fields[3];
    // Texts compare unit by unit on their codes, a beginning of a text coming first.
    if (test == u"<") return a < b;
    if (test == u"=") return a == b;
    if (test == u">") return a > b;
    if (test == u"#") return a != b;
    if (test == u"C") return a.find(b) != Text::npos;
    if (test == u"?") return pathExists(platform, a);
    return false;
}

}  // namespace pravone
