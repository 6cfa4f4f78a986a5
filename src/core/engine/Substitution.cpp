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
    std::size_t digitCount = 0;
    long long number = 0;  // 0 when there is no digit; large values saturate
};

// One pass over a text, putting values in place of references. What is still to be read is kept
// reversed, so that putting a value in front of it costs the value's length only; the value is
// then read as part of the text, as a search from the start of the text again would read it.
// Every character is read once, so the pass is linear in what it reads, which is bounded.
class Expansion {
  public:
    explicit Expansion(Text& text) : text_(text), pending_(text.rbegin(), text.rend()) {
        done_.reserve(text.size());
    }

    bool atEnd() const { return pending_.empty(); }
    // How many characters are still to be read.
    std::size_t remaining() const { return pending_.size(); }
    // The character `ahead` places after the next one.
    char16_t peek(std::size_t ahead) const { return pending_[pending_.size() - 1 - ahead]; }

    // Keeps the characters before the next `mark` as they are.
    void keepUntil(char16_t mark) {
        const std::size_t found = pending_.find_last_of(mark);
        const std::size_t stop = found == Text::npos ? 0 : found + 1;
        done_.append(pending_.rbegin(), pending_.rend() - static_cast<std::ptrdiff_t>(stop));
        read_ += pending_.size() - stop;
        pending_.resize(stop);
    }
    // Keeps the next character as it is.
    void keep() {
        done_ += pending_.back();
        pending_.pop_back();
        ++read_;
    }
    // The number made of the digits `ahead` places on.
    Reference referenceAt(std::size_t ahead) const {
        Reference reference;
        for (std::size_t i = ahead; i < pending_.size() && isDigit(peek(i)); ++i) {
            if (reference.number < 1'000'000'000)
                reference.number = reference.number * 10 + (peek(i) - u'0');
            ++reference.digitCount;
        }
        return reference;
    }
    // The `count` characters `ahead` places on, as written.
    Text textAt(std::size_t ahead, std::size_t count) const {
        Text written;
        for (std::size_t i = ahead; i < ahead + count; ++i)
            written += peek(i);
        return written;
    }
    // Puts the value in place of the next `length` characters; false, changing nothing, when
    // that would take the pass past kMaxExpansion.
    bool replace(std::size_t length, TextView value) {
        if (read_ + pending_.size() + value.size() > kMaxExpansion) return false;
        pending_.resize(pending_.size() - length);
        read_ += length;
        pending_.append(value.rbegin(), value.rend());
        return true;
    }
    // The text becomes what the pass made of it: what was read, then what remains.
    void finish() {
        done_.append(pending_.rbegin(), pending_.rend());
        text_ = std::move(done_);
    }

  private:
    Text& text_;
    Text pending_;  // still to be read, last character first
    Text done_;     // read and kept
    std::size_t read_ = 0;
};

// A pass stopped at its bound: the text stays as it stands and the program is told.
void stopExpansion(Expansion& pass, SubstitutionContext& context) {
    pass.finish();
    context.expansionStopped();
}

}  // namespace

Text expandConstants(Text& text, SubstitutionContext& context) {
    Text report;
    if (text.find(kConstantMark) == Text::npos) return report;
    Text now;  // read once per text, so £DAT and £HEU agree
    Expansion pass(text);
    for (pass.keepUntil(kConstantMark); !pass.atEnd(); pass.keepUntil(kConstantMark)) {
        if (pass.remaining() - 1 < 3) {  // fewer than three characters follow
            pass.keep();
            continue;
        }
        const Text name = toUpper(pass.textAt(1, 3));
        Text value;
        std::size_t length = 4;
        if (name == u"DAT" || name == u"HEU") {
            if (now.empty()) now = context.nowText();
            value = name == u"DAT" ? now.substr(0, 10) : now.substr(now.size() - 8);
        } else if (name == u"QST") {
            value = context.lastAnswer();
        } else if (name == u"REP") {
            value = context.currentFolder();
        } else if (name[0] == u'W') {
            const Reference folder = pass.referenceAt(2);
            length = 2 + folder.digitCount;
            if (folder.number >= 1 && folder.number <= 99) {
                value = context.specialFolderPath(static_cast<int>(folder.number) - 1);
            }
        } else {
            report = u"constante inconnue";
        }
        if (!value.empty() && !pass.replace(length, value)) {
            stopExpansion(pass, context);
            return report;
        }
        // The search goes on after the "£": from the value's second character when one was put.
        pass.keep();
    }
    pass.finish();
    return report;
}

void expandVariables(Text& text, const JobTables& tables, SubstitutionContext& context) {
    if (text.find(kVariableMark) == Text::npos) return;
    Expansion pass(text);
    for (pass.keepUntil(kVariableMark); !pass.atEnd(); pass.keepUntil(kVariableMark)) {
        const Reference reference = pass.referenceAt(1);
        Text asked;
        TextView value;
        if (reference.number >= 1 && reference.number <= tables.variableCount) {
            value = tables.variableValues[reference.number];
        } else {
            // Answers given here are not kept: the same reference asks again next time.
            const Text prompt = reference.number >= 1 ? u"variable non définie, donner sa valeur"
                                                      : u"n° variable erroné, donner sa valeur";
            asked = context.ask(prompt, context.jobName(), pass.textAt(0, 1 + reference.digitCount))
                        .value_or(Text());
            value = asked;
        }
        // The value is read next: its own references are put in place in turn.
        if (!pass.replace(1 + reference.digitCount, value)) return stopExpansion(pass, context);
    }
    pass.finish();
}

Text expandParameters(Text& text, JobTables& tables, SubstitutionContext& context) {
    if (text.find(kParameterMark) == Text::npos) return Text();
    Expansion pass(text);
    for (pass.keepUntil(kParameterMark); !pass.atEnd(); pass.keepUntil(kParameterMark)) {
        const Reference reference = pass.referenceAt(1);
        const long long n = reference.number;
        const bool stored = n < static_cast<long long>(tables.paramValues.size());
        Text asked;
        TextView value;
        if (n >= 1 && n <= tables.paramCount &&
            (context.commandLineGiven() || (stored && !tables.paramValues[n].empty()))) {
            // A value given on the command line is used even when it is empty.
            if (stored) value = tables.paramValues[n];
        } else {
            const Text digits = pass.textAt(1, reference.digitCount);
            if (n >= 1 && n <= tables.paramCount) {
                const Text description = n < static_cast<long long>(tables.paramPrompts.size())
                                             ? tables.paramPrompts[n]
                                             : Text();
                asked = context
                            .ask(u"\tParamètre " + decimalText(n) + u"\r\n" + description, Text(),
                                 Text())
                            .value_or(Text());
                if (stored) tables.paramValues[n] = asked;
            } else {
                const Text prompt = n >= 1 ? u"paramètre non défini, donner sa valeur"
                                           : u"n° paramètre erroné, donner sa valeur";
                asked = context.ask(prompt, context.jobName(), kParameterMark + digits)
                            .value_or(Text());
            }
            context.writeLogLine(u"\t%" + digits + u"=" + asked);
            value = asked;
        }
        if (!pass.replace(1 + reference.digitCount, value)) {
            stopExpansion(pass, context);
            return u"1";
        }
    }
    pass.finish();
    return u"1";
}

Text expandReferences(Text& text, JobTables& tables, SubstitutionContext& context) {
    Text report = expandConstants(text, context);
    expandVariables(text, tables, context);
    return report + expandParameters(text, tables, context);
}

void prepareJob(const std::vector<Text>& lines, JobTables& tables, SubstitutionContext& context) {
    // Only the positions of PARAMETRE and VARIABLE lines are kept: a large job is cut once
    // without holding a copy of every line.
    std::vector<std::pair<std::size_t, Order>> declarations;
    OrderLine cut;
    int parameters = 0, variables = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        parseOrderLine(lines[i], cut);
        const Order order = orderOf(cut.keyword);
        if (order == Order::Parametre) ++parameters;
        if (order == Order::Variable) ++variables;
        if (order == Order::Parametre || order == Order::Variable)
            declarations.emplace_back(i, order);
    }
    tables = JobTables{};
    tables.paramCount = parameters;
    tables.variableCount = variables;
    tables.paramValues.assign(parameters + 1, Text());
    tables.paramPrompts.assign(parameters + 1, Text());
    tables.variableValues.assign(variables + 1, Text());

    // A description may name a variable defined further down: it is still empty then.
    int parameter = 0, variable = 0;
    for (const auto& [position, order] : declarations) {
        parseOrderLine(lines[position], cut);
        if (order == Order::Variable) {
            Text& value = tables.variableValues[++variable];
            value = cut.argumentText;
            expandConstants(value, context);
        } else {
            Text& description = tables.paramPrompts[++parameter];
            description = cut.argumentText;
            expandConstants(description, context);
            expandVariables(description, tables, context);
        }
    }
}

}  // namespace pravone
