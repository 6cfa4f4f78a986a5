#include "engine/Substitution.h"

#include "engine/OrderLine.h"
#include "jobs/Orders.h"
#include "text/UpperCase.h"

namespace pravone {

namespace {

constexpr char16_t kConstantMark = u'£';
constexpr char16_t kVariableMark = u'§';
constexpr char16_t kParameterMark = u'%';

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// A reference's number: the digits right after its mark (maybe none, maybe leading zeros).
struct Reference {
    Text digits;
    long long number = 0;  // 0 when there is no digit; large values saturate
    std::size_t end = 0;   // position of the first character after the digits
};

Reference referenceAt(const Text& text, std::size_t markPosition) {
    Reference reference;
    std::size_t i = markPosition + 1;
    while (i < text.size() && isDigit(text[i])) {
        reference.digits += text[i];
        if (reference.number < 1'000'000'000)
            reference.number = reference.number * 10 + (text[i] - u'0');
        ++i;
    }
    reference.end = i;
    return reference;
}

void replaceReference(Text& text, std::size_t position, std::size_t end, const Text& value) {
    text.replace(position, end - position, value);
}

}  // namespace

Text expandConstants(Text& text, SubstitutionContext& context) {
    Text report;
    Text now;  // read once per text, so £DAT and £HEU agree
    int replacements = 0;
    for (std::size_t pos = text.find(kConstantMark); pos != Text::npos;
         pos = text.find(kConstantMark, pos + 1)) {
        if (text.size() - pos - 1 < 3) continue;  // fewer than three characters follow
        const Text name = toUpper(TextView(text).substr(pos + 1, 3));
        Text value;
        std::size_t end = pos + 4;
        if (name == u"DAT" || name == u"HEU") {
            if (now.empty()) now = context.nowText();
            value = name == u"DAT" ? now.substr(0, 10) : now.substr(now.size() - 8);
        } else if (name == u"QST") {
            value = context.lastAnswer();
        } else if (name == u"REP") {
            value = context.currentFolder();
        } else if (name[0] == u'W') {
            const Reference folder = referenceAt(text, pos + 1);
            end = folder.end;
            if (folder.number >= 1 && folder.number <= 99) {
                value = context.specialFolderPath(static_cast<int>(folder.number) - 1);
            }
        } else {
            report = u"constante inconnue";
        }
        if (value.empty()) continue;  // the reference stays as written
        if (++replacements > kMaxReplacements) break;
        replaceReference(text, pos, end, value);
    }
    return report;
}

void expandVariables(Text& text, const JobTables& tables, SubstitutionContext& context) {
    for (int replacements = 0; replacements < kMaxReplacements; ++replacements) {
        const std::size_t pos = text.find(kVariableMark);
        if (pos == Text::npos) return;
        const Reference reference = referenceAt(text, pos);
        Text value;
        if (reference.number >= 1 && reference.number <= tables.variableCount) {
            value = tables.variableValues[reference.number];
        } else {
            // Answers given here are not kept: the same reference asks again next time.
            const Text prompt = reference.number >= 1 ? u"variable non définie, donner sa valeur"
                                                      : u"n° variable erroné, donner sa valeur";
            value = context.ask(prompt, context.jobName(), kVariableMark + reference.digits)
                        .value_or(Text());
        }
        replaceReference(text, pos, reference.end, value);
    }
}

Text expandParameters(Text& text, JobTables& tables, SubstitutionContext& context) {
    Text report;
    for (int replacements = 0; replacements < kMaxReplacements; ++replacements) {
        const std::size_t pos = text.find(kParameterMark);
        if (pos == Text::npos) break;
        report = u"1";
        const Reference reference = referenceAt(text, pos);
        const long long n = reference.number;
        const bool stored = n < static_cast<long long>(tables.paramValues.size());
        Text value;
        if (n >= 1 && n <= tables.paramCount &&
            (context.commandLineGiven() || (stored && !tables.paramValues[n].empty()))) {
            // A value given on the command line is used even when it is empty.
            if (stored) value = tables.paramValues[n];
        } else if (n >= 1 && n <= tables.paramCount) {
            const Text description = n < static_cast<long long>(tables.paramPrompts.size())
                                         ? tables.paramPrompts[n]
                                         : Text();
            value =
                context
                    .ask(u"\tParamètre " + decimalText(n) + u"\r\n" + description, Text(), Text())
                    .value_or(Text());
            if (stored) tables.paramValues[n] = value;
            context.writeLogLine(u"\t%" + reference.digits + u"=" + value);
        } else {
            const Text prompt = n >= 1 ? u"paramètre non défini, donner sa valeur"
                                       : u"n° paramètre erroné, donner sa valeur";
            value = context.ask(prompt, context.jobName(), kParameterMark + reference.digits)
                        .value_or(Text());
            context.writeLogLine(u"\t%" + reference.digits + u"=" + value);
        }
        replaceReference(text, pos, reference.end, value);
    }
    return report;
}

Text expandReferences(Text& text, JobTables& tables, SubstitutionContext& context) {
    Text report = expandConstants(text, context);
    expandVariables(text, tables, context);
    return report + expandParameters(text, tables, context);
}

void prepareJob(const std::vector<Text>& lines, JobTables& tables, SubstitutionContext& context) {
    std::vector<OrderLine> cuts;
    cuts.reserve(lines.size());
    int parameters = 0, variables = 0;
    for (const Text& line : lines) {
        cuts.push_back(parseOrderLine(line));
        const Order order = orderOf(cuts.back().keyword);
        if (order == Order::Parametre) ++parameters;
        if (order == Order::Variable) ++variables;
    }
    tables = JobTables{};
    tables.paramCount = parameters;
    tables.variableCount = variables;
    tables.paramValues.assign(parameters + 1, Text());
    tables.paramPrompts.assign(parameters + 1, Text());
    tables.variableValues.assign(variables + 1, Text());

    // A description may name a variable defined further down: it is still empty then.
    int parameter = 0, variable = 0;
    for (const OrderLine& cut : cuts) {
        const Order order = orderOf(cut.keyword);
        if (order == Order::Variable) {
            Text& value = tables.variableValues[++variable];
            value = cut.argumentText;
            expandConstants(value, context);
        } else if (order == Order::Parametre) {
            Text& description = tables.paramPrompts[++parameter];
            description = cut.argumentText;
            expandConstants(description, context);
            expandVariables(description, tables, context);
        }
    }
}

}  // namespace pravone
