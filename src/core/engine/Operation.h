#pragma once

#include <optional>

#include "engine/ArgFields.h"
#include "engine/Zones.h"
#include "ports/Platform.h"
#include "text/Text.h"

namespace pravone {

// What an OPERATION argument gave.
struct OperationOutcome {
    Text message;    // why the argument was refused; empty when it was accepted
    OsResult error;  // a run error met while computing (division by zero, overflow)
};

// Checks the argument «&zone,operator,operand» and, when perform is true, computes it on the
// zone table. fields receives target, operator and operand in positions 1 to 3. Zones are only
// looked up when performing. After a run error the target keeps its value.
OperationOutcome applyOperation(TextView text, bool perform, ArgFields& fields, ZoneTable& zones);

// An OPERATION argument checked once, for a run that carries the same line out again and again.
struct OperationPlan {
    bool accepted = false;   // passed every check that does not look at the zones
    Text targetName;         // upper case
    Text op;                 // one of + - / * \ =, or a longer piece of them that changes nothing
    Text operandName;        // upper case; empty when the operand is a number
    double operand = 0;      // the number, when it is one
    Text* target = nullptr;  // the zones once found: zones are never removed
    const Text* operandZone = nullptr;
};

// Checks an OPERATION argument as far as it can be without the zones.
OperationPlan planOperation(TextView text);

// Carries a plan out as applyOperation does when performing; returns the run error met, if any.
// A plan refused, or naming a zone that does not exist, changes nothing.
OsResult performOperation(OperationPlan& plan, ZoneTable& zones);

// The value of an unsigned decimal number with at most maxIntegerDigits digits before the point
// and maxDecimals after it; blanks around the number are allowed, the empty text and "." are 0.
// Nothing when the text is not such a number.
std::optional<double> parseDecimal(TextView text, int maxIntegerDigits, int maxDecimals);

}  // namespace pravone
