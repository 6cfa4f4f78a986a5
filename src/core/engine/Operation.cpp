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
            result = op[0] == u'/' ? a / b : std::floor(a / b);
            break;
        default:  // "="
            result = b;
            break;
    }
    if (!std::isfinite(result)) {
        error = runError(kOverflow);
        return std::nullopt;
    }
    return result;
}

}  // namespace

OperationOutcome applyOperation(TextView text, bool perform, ArgFields& fields, ZoneTable& zones) {
    if (!splitFields(text, 3, fields)) return {u"Trop de zones", {}};
    if (std::count(text.begin(), text.end(), u',') < 2) return {u"3 zones obligatoires", {}};

    const Text& target = fields[1];
    if (target.size() < 2 || target[0] != u'&') return {u"format opérande non= &?", {}};
    const Text targetName = toUpper(TextView(target).substr(1));
    if (perform && !zones.contains(targetName)) return {u"opérande non trouvé", {}};

    const Text& op = fields[2];
    if (kOperators.find(op) == TextView::npos) return {u"opération inconnue", {}};

    const Text& operand = fields[3];
    double b = 0;
    if (!operand.empty() && operand[0] == u'&') {
        if (!perform) return {};
        const Text* value = zones.find(toUpper(TextView(operand).substr(1)));
        if (!value) return {u"opérande 2 non trouvé", {}};
        b = leadingNumber(*value);
    } else {
        const std::optional<double> number = parseDecimal(operand, 9, 7);
        if (!number) return {u"valeur erronée", {}};
        b = *number;
    }
    if (!perform) return {};

    OperationOutcome outcome;
    const std::optional<double> result =
        compute(op, leadingNumber(*zones.find(targetName)), b, outcome.error);
    if (result) zones.set(targetName, numberText(*result));
    return outcome;
}

std::optional<double> parseDecimal(TextView text, int maxIntegerDigits, int maxDecimals) {
    enum { BeforeNumber, InNumber, AfterNumber } state = BeforeNumber;
    bool pointSeen = false;
    int integerDigits = 0;
    int decimals = 0;
    for (char16_t c : text) {
        if (c == u'.') {
            if (maxDecimals == 0 || pointSeen || maxIntegerDigits == 0) return std::nullopt;
            pointSeen = true;
        } else if (c == kBlank) {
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
    return leadingNumber(text);
}

}  // namespace pravone
