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
    text.erase(0, first == Text::npos ? text.size() : first);
}

namespace {

Text argumentWordOf(TextView argumentText) {
    const std::size_t first = argumentText.find_first_not_of(kBlank);
    if (first == TextView::npos) return {};
    const std::size_t last = argumentText.find_last_not_of(kBlank);
    const TextView trimmed = argumentText.substr(first, last - first + 1);
    if (trimmed.front() == u'"') {
        const std::size_t closing = trimmed.find(u'"', 1);
        if (closing == TextView::npos) return Text(trimmed) + u'"';
        return Text(trimmed.substr(0, closing + 1));
    }
    return Text(trimmed.substr(0, trimmed.find(kBlank)));
}

}  // namespace

OrderLine parseOrderLine(TextView line) {
    OrderLine result;
    const std::size_t start = line.find_first_not_of(kBlank);
    if (start == TextView::npos) return result;

    std::size_t i = start;
    while (i < line.size() && !isOrderSeparator(line[i])) {
        result.keyword += toUpperChar(line[i]);
        ++i;
    }
    if (i == line.size()) return result;

    // From the separator on: skip blanks, then at most one non-blank separator.
    const std::size_t afterBlanks = line.find_first_not_of(kBlank, i);
    if (afterBlanks == TextView::npos) return result;
    std::size_t argumentStart = afterBlanks;
    if (isOrderSeparator(line[argumentStart])) ++argumentStart;

    result.ok = true;
    result.argumentText = Text(line.substr(argumentStart));
    result.argumentWord = argumentWordOf(result.argumentText);
    return result;
}

}  // namespace pravone
