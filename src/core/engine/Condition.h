#pragma once

#include "engine/ArgFields.h"
#include "engine/LabelIndex.h"
#include "ports/Platform.h"
#include "text/Text.h"

namespace pravone {

// Checks the SI argument «test,argument 1,argument 2,label»: fields receives its four parts in
// positions 1 to 4, and the label must stand on a REPERE line of the indexed job. Returns why the
// argument is refused, empty when it is accepted.
Text checkCondition(TextView text, ArgFields& fields, const LabelIndex& labels);
// The same checks on an argument already split into its fields.
Text checkConditionFields(const FieldViews& fields, const LabelIndex& labels);

// True when the test of checked fields holds: "<", "=", ">", "#" compare the texts by character
// codes, "C" looks for argument 2 in argument 1, "?" asks whether argument 1 names an existing
// entry. Any other test never holds.
bool conditionHolds(const ArgFields& fields, Platform& platform);
// The same on fields seen without a copy.
bool conditionFieldsHold(const FieldViews& fields, Platform& platform);

}  // namespace pravone
