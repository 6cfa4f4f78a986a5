/*
 * Cuts an order line into an upper-case keyword, the argument text and the argument word. The
 * keyword runs up to the first of ten separators. After it, blanks and at most one further
 * non-blank separator are skipped. The argument word is the first blank-delimited word of the
 * argument, or its leading quoted part, closed when the quote is left open. The overload taking an
 * OrderLine reuses that object's storage across lines.
 */
#include "engine/OrderLine.h"

#include "text/UpperCase.h"

namespace pravone {

bool isOrderSeparator(char16_t c) {
    switch (c) {
        case u' ':
        case u'-':
        case u'_':
        case u',':
        case u';':
        case u'.':
        case u':':
        case u'/':
        case u'\\':
        case u'*':
            return true;
        default:
            return false;
    }
}

void trimLeadingBlanks(Text& text) {
    const std::size_t first = text.find_first_not_of(kBlank);
    // A text made only of blanks is erased entirely.
    text.erase(0, first == Text::npos ? text.size() : first);
}

namespace {

// The first word of an argument text, or its leading double-quoted part.
TextView argumentWordOf(TextView argumentText, bool& closingQuoteAdded) {
    closingQuoteAdded = false;
    const TextView trimmed = trimBlanks(argumentText);
    if (trimmed.empty()) return {};
    if (trimmed.front() == u'"') {
        const std::size_t closing = trimmed.find(u'"', 1);
        if (closing == TextView::npos) {
            // The caller appends the missing quote: `"abc def` becomes the word `"abc def"`.
            closingQuoteAdded = true;  // an unclosed quote takes the rest of the argument
            return trimmed;
        }
        return trimmed.substr(0, closing + 1);
    }
    // When the word has no blank after it, find gives npos and the rest of the argument is taken.
    return trimmed.substr(0, trimmed.find(kBlank));
}

}  // namespace

OrderLine parseOrderLine(TextView line) {
    OrderLine cut;
    parseOrderLine(line, cut);
    return cut;
}

void parseOrderLine(TextView line, OrderLine& cut) {
    // Every part is cleared first, so a line that fails to cut leaves nothing of the previous line
    // in cut.
    cut.ok = false;
    cut.keyword.clear();
    cut.argumentWord.clear();
    cut.argumentText.clear();
    const std::size_t start = line.find_first_not_of(kBlank);
    if (start == TextView::npos) return;

    std::size_t i = start;
    while (i < line.size() && !isOrderSeparator(line[i])) {
        cut.keyword += toUpperChar(line[i]);
        ++i;
    }
    // A line with no separator is not an order line; keyword then holds all that was scanned.
    if (i == line.size()) return;

    // From the separator on: skip blanks, then at most one non-blank separator.
    const std::size_t afterBlanks = line.find_first_not_of(kBlank, i);
    if (afterBlanks == TextView::npos) return;
    std::size_t argumentStart = afterBlanks;
    // Examples: "GOTO: FIN" gives the argument " FIN" and the word "FIN". "A--B" skips only one
    // dash, so the argument is "-B".
    if (isOrderSeparator(line[argumentStart])) ++argumentStart;

    cut.ok = true;
    cut.argumentText.assign(line.substr(argumentStart));
    bool closingQuoteAdded = false;
    cut.argumentWord.assign(argumentWordOf(cut.argumentText, closingQuoteAdded));
    if (closingQuoteAdded) cut.argumentWord += u'"';
}

}  // namespace pravone
