/*
 * Keeps, for each version of the job's lines, a record of every line, filled the first time the
 * run reaches it. Each record holds the line's cut as offsets into the line, whether it must be
 * cut again at each pass, an index to its OPERATION or SI plan, and an index to its log bytes in
 * cp1252. at() clears every record and store whenever the version or the line count changes, then
 * prepares the requested entry if it is not ready yet.
 */
#include "engine/PreparedLines.h"

#include "text/Cp1252.h"

namespace pravone {

bool holdsReferences(TextView text) {
    // These are the three marks the substitution pass acts on.
    return text.find_first_of(u"£§%") != TextView::npos;
}

PreparedLine& PreparedLines::at(const std::vector<Text>& lines, std::uint64_t version,
                                int position) {
    // The size is compared too, so lines of a different count are never read through the old
    // records.
    if (!built_ || version != version_ || lines_.size() != lines.size()) {
        // The plan and log stores are cleared with the records, because the records index into
        // them.
        lines_.assign(lines.size(), PreparedLine());
        operations_.clear();
        conditions_.clear();
        logTexts_.clear();
        version_ = version;
        built_ = true;
    }
    PreparedLine& line = lines_[static_cast<std::size_t>(position)];
    if (!line.ready) prepare(lines[static_cast<std::size_t>(position)], line);
    return line;
}

void PreparedLines::encodeForLog(PreparedLine& line, const Text& written) {
    // One byte per character, matching the length of the line as written.
    std::string bytes(written.size(), '\0');
    line.logText =
        writeCp1252(written, bytes.data()) ? static_cast<std::int32_t>(logTexts_.size()) : -1;
    if (line.logText >= 0) logTexts_.push_back(std::move(bytes));
}

void PreparedLines::prepare(const Text& written, PreparedLine& line) {
    line.ready = true;
    parseOrderLine(written, cut_);
    line.ok = cut_.ok;
    line.order = orderOf(cut_.keyword);
    // The argument text ends the line; the argument word lies in it, unless an unclosed quote
    // had one added: such a line is cut again at every pass, like a line with references.
    line.textStart = static_cast<std::uint32_t>(written.size() - cut_.argumentText.size());
    const std::size_t wordStart = cut_.argumentText.find_first_not_of(kBlank);
    line.wordStart =
        line.textStart + static_cast<std::uint32_t>(wordStart == Text::npos ? 0 : wordStart);
    line.wordLength = static_cast<std::uint32_t>(cut_.argumentWord.size());
    // A line whose word had a quote added no longer matches its offsets. For `MESSAGE "abc`, the
    // offsets read `"abc` while the cut word is `"abc"`.
    line.cutEachTime = holdsReferences(written) || line.argumentWord(written) != cut_.argumentWord;
    line.wordHasZones = cut_.argumentWord.find(u'&') != Text::npos;
    line.textHasZones = cut_.argumentText.find(u'&') != Text::npos;
    // Lines cut again at each pass, and lines that are not order lines, get no plan, so plan stays
    // -1.
    if (line.cutEachTime || !line.ok) return;

    // What an OPERATION or an SI as written will do at every pass.
    if (line.order == Order::Operation) {
        line.plan = static_cast<std::int32_t>(operations_.size());
        operations_.push_back(planOperation(cut_.argumentWord));
    } else if (line.order == Order::Si) {
        ConditionPlan condition;
        // An SI whose argument splitFields rejects keeps plan -1.
        if (!splitFields(cut_.argumentWord, 4, condition.fields)) return;
        for (int i = 1; i <= 4; ++i)
            condition.hasZones[i] = condition.fields[i].find(u'&') != Text::npos;
        line.plan = static_cast<std::int32_t>(conditions_.size());
        conditions_.push_back(std::move(condition));
    }
}

}  // namespace pravone
