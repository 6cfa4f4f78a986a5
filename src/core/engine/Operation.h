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

// The value of an unsigned decimal number with at most maxIntegerDigits digits before the point
// and maxDecimals after it; blanks around the number are allowed, the empty text and "." are 0.
// Nothing when the text is not such a number.
std::optional<double> parseDecimal(TextView text, int maxIntegerDigits, int maxDecimals);

}  // namespace pravone
