/*
 * Checks and evaluates the SI argument: checkCondition splits the text into four fields and hands
 * their views to checkConditionFields, and conditionHolds likewise hands views to
 * conditionFieldsHold. The view forms let a caller holding fields split earlier check or test them
 * without copying.
 */
#include "engine/Condition.h"

#include "files/Paths.h"
#include "text/UpperCase.h"

namespace pravone {

namespace {

constexpr TextView kTests = u"<=>#C?";

}  // namespace

Text checkCondition(TextView text, ArgFields& fields, const LabelIndex& labels) {
    if (!splitFields(text, 4, fields)) return u"Trop de zones";
    return checkConditionFields(viewsOf(fields), labels);
}

Text checkConditionFields(const FieldViews& fields, const LabelIndex& labels) {
    // The test is upper-cased first, so "c" is accepted as "C".
    if (kTests.find(UpperView(fields[1]).view()) == TextView::npos) return u"test inconnu <=>#C?";
    // A negative index means the label stands on no REPERE line of the indexed job.
    if (labels.find(fields[4]) < 0) return u"Repère non défini";
    // "?" tests one path, so a second argument is refused.
    if (fields[1] == u"?" && !fields[3].empty()) return u"le 2ème argument doit être omis";
    return {};
}

bool conditionHolds(const ArgFields& fields, Platform& platform) {
    return conditionFieldsHold(viewsOf(fields), platform);
}

bool conditionFieldsHold(const FieldViews& fields, Platform& platform) {
    const UpperView upper(fields[1]);
    const TextView test = upper.view();
    const TextView a = fields[2];
    const TextView b = fields[3];
    // Texts compare unit by unit on their codes, a beginning of a text coming first.
    if (test == u"<") return a < b;
    if (test == u"=") return a == b;
    if (test == u">") return a > b;
    if (test == u"#") return a != b;
    if (test == u"C") return a.find(b) != TextView::npos;
    // Only argument 1 is looked at; it may name a file or a folder.
    if (test == u"?") return pathExists(platform, a);
    return false;
}

}  // namespace pravone
