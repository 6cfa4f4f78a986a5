/*
 * Checks and computes OPERATION arguments «&zone,operator,operand» on the zone table, with the
 * result written back as text into the target zone. applyOperation does both in one call.
 * planOperation runs the same checks once without the zones and keeps what they found.
 * performOperation then carries that plan out at each pass, caching the zone pointers. All three
 * share compute and parseDecimal.
 */
#include "engine/Operation.h"

#include <algorithm>
#include <cmath>

#include "ports/RunError.h"
#include "text/Numbers.h"
#include "text/UpperCase.h"

namespace pravone {

namespace {

constexpr TextView kOperators = u"+-/*\\=";

// The new value of the target, or the run error that prevents it. An operator field that is
// not a single operator changes nothing.
std::optional<double> compute(TextView op, double a, double b, OsResult& error) {
    if (op.size() != 1) return std::nullopt;
    double result = 0;
    switch (op[0]) {
        case u'+':
            result = a + b;
            break;
        case u'-':
            result = a - b;
            break;
        case u'*':
            result = a * b;
            break;
        case u'/':
        case u'\\':
            if (b == 0) {
                error = runError(kDivisionByZero);
                return std::nullopt;
            }
            // A backslash divides and rounds down: 7\2 gives floor(3.5) = 3, and -7\2 gives -4.
            result = op[0] == u'/' ? a / b : std::floor(a / b);
            break;
        default:  // "="
            result = b;
            break;
    }
    // An infinite or NaN result, for example 1e308*10, is reported as an overflow, and the target
    // keeps its text.
    if (!std::isfinite(result)) {
        error = runError(kOverflow);
        return std::nullopt;
    }
    return result;
}

}  // namespace

OperationOutcome applyOperation(TextView text, bool perform, ArgFields& fields, ZoneTable& zones) {
    // A false from splitFields is reported as too many fields.
    if (!splitFields(text, 3, fields)) return {u"Trop de zones", {}};
    // Fewer than two commas means fewer than the three required fields.
    if (std::count(text.begin(), text.end(), u',') < 2) return {u"3 zones obligatoires", {}};

    const Text& target = fields[1];
    if (target.size() < 2 || target[0] != u'&') return {u"format opérande non= &?", {}};
    const UpperView targetName(TextView(target).substr(1));
    // When only checking, targetValue stays null. It is never read, because the check returns
    // before compute.
    Text* targetValue = perform ? zones.valueOf(targetName.view()) : nullptr;
    if (perform && !targetValue) return {u"opérande non trouvé", {}};

    const Text& op = fields[2];
    if (kOperators.find(op) == TextView::npos) return {u"opération inconnue", {}};

    const Text& operand = fields[3];
    double b = 0;
    if (!operand.empty() && operand[0] == u'&') {
        // A zone operand cannot be checked without the zones, so a check ends here, accepted.
        if (!perform) return {};
        const Text* value = zones.find(UpperView(TextView(operand).substr(1)).view());
        if (!value) return {u"opérande 2 non trouvé", {}};
        b = leadingNumber(*value);
    } else {
        // At most 9 integer digits and 7 decimals: "12.5" gives 12.5, while "1234567890" is
        // refused.
        const std::optional<double> number = parseDecimal(operand, 9, 7);
        if (!number) return {u"valeur erronée", {}};
        b = *number;
    }
    if (!perform) return {};

    OperationOutcome outcome;
    // When compute fails, result is empty and the target is left as it was.
    const std::optional<double> result = compute(op, leadingNumber(*targetValue), b, outcome.error);
    if (result) writeNumberText(*result, *targetValue);
    return outcome;
}

OperationPlan planOperation(TextView text) {
    ArgFields fields;
    ZoneTable noZones;  // checking only: zones are not looked at
    OperationPlan plan;
    // A check pass with an empty message means the argument was accepted, and fields now hold its
    // three parts.
    if (!applyOperation(text, false, fields, noZones).message.empty()) return plan;
    plan.accepted = true;
    plan.targetName = toUpper(TextView(fields[1]).substr(1));
    plan.op = fields[2];
    if (!fields[3].empty() && fields[3][0] == u'&') {
        plan.operandName = toUpper(TextView(fields[3]).substr(1));
    } else {
        // The check already parsed this operand successfully, so the fallback of 0 is not reached
        // for an accepted plan.
        plan.operand = parseDecimal(fields[3], 9, 7).value_or(0);
    }
    return plan;
}

OsResult performOperation(OperationPlan& plan, ZoneTable& zones) {
    if (!plan.accepted) return {};
    if (!plan.target) plan.target = zones.valueOf(plan.targetName);
    // Unlike applyOperation, a missing target zone gives no message and no error; the plan simply
    // does nothing.
    if (!plan.target) return {};
    double b = plan.operand;
    if (!plan.operandName.empty()) {
        if (!plan.operandZone) plan.operandZone = zones.find(plan.operandName);
        if (!plan.operandZone) return {};
        b = leadingNumber(*plan.operandZone);
    }
    OsResult error;
    const std::optional<double> result = compute(plan.op, leadingNumber(*plan.target), b, error);
    if (result) writeNumberText(*result, *plan.target);
    return error;
}

std::optional<double> parseDecimal(TextView text, int maxIntegerDigits, int maxDecimals) {
    enum { BeforeNumber, InNumber, AfterNumber } state = BeforeNumber;
    bool pointSeen = false;
    int integerDigits = 0;
    int decimals = 0;
    for (char16_t c : text) {
        if (c == u'.') {
            // A point is refused when it is the second point, or when no decimals or no integer
            // digits are allowed.
            if (maxDecimals == 0 || pointSeen || maxIntegerDigits == 0) return std::nullopt;
            pointSeen = true;
        } else if (c == kBlank) {
            // A blank after digits closes the number, so a later digit is refused: " 12 " is
            // accepted, but "1 2" is refused.
            if (state == InNumber) state = AfterNumber;
        } else {
            if (c < u'0' || c > u'9' || state == AfterNumber) return std::nullopt;
            if (maxIntegerDigits == 0) {
                state = InNumber;
            } else if (!pointSeen) {
                if (++integerDigits > maxIntegerDigits) return std::nullopt;
                state = InNumber;
            } else if (++decimals > maxDecimals) {
                return std::nullopt;
            }
        }
    }
    // The text passed every check, so its value is read by leadingNumber.
    return leadingNumber(text);
}

}  // namespace pravone
