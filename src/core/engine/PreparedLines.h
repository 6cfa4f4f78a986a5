#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ArgFields.h"
#include "engine/Operation.h"
#include "engine/OrderLine.h"
#include "jobs/Orders.h"
#include "text/Text.h"

namespace pravone {

// An SI argument as written, split once: at each pass only the fields holding zone references
// are worked out again.
struct ConditionPlan {
    ArgFields fields;                // the fields as written, positions 1 to 4
    std::array<bool, 5> hasZones{};  // which of them hold an "&"
};

// What the run knows of a line as written, worked out the first time the run reaches it. The
// argument word and text are places in the line, not copies: a large job costs little more.
struct PreparedLine {
    static constexpr std::int32_t kNotLooked = -2;  // not worked out yet

    bool ready = false;            // worked out for this version of the lines
    bool cutEachTime = false;      // substituted and cut at every pass (it holds £, § or %)
    bool ok = false;               // an order line: a keyword, a separator and an argument
    bool zonesRegistered = false;  // its zones are in the table (zones are never removed)
    bool wordHasZones = false;     // the argument word holds an "&"
    bool textHasZones = false;     // the argument text holds an "&"
    Order order = Order::Unknown;  // the order its keyword names
    std::uint32_t textStart = 0;   // where the argument text starts in the line
    std::uint32_t wordStart = 0;   // where the argument word starts in the line
    std::uint32_t wordLength = 0;  // its length
    std::int32_t labelLine = kNotLooked;  // a GOTO without zones: its label's line, -1 for none
    std::int32_t plan = -1;               // an OPERATION or an SI: where its plan is kept
    // Where its bytes in the log's code page are kept; -1 when a character of it has none.
    std::int32_t logText = kNotLooked;

    // The argument text and word within the line as written.
    TextView argumentText(const Text& line) const { return TextView(line).substr(textStart); }
    TextView argumentWord(const Text& line) const {
        return TextView(line).substr(wordStart, wordLength);
    }
};

// The lines of the job being run, each cut once per version of the job rather than at every
// pass of a loop. A line is worked out when the run first reaches it; until then it costs a
// few bytes.
class PreparedLines {
  public:
    // The line at position (within lines), prepared for this version of the lines. The entry
    // stays valid until a call with another version.
    PreparedLine& at(const std::vector<Text>& lines, std::uint64_t version, int position);
    // The plan of a prepared OPERATION or SI line.
    OperationPlan& operation(const PreparedLine& line) { return operations_[line.plan]; }
    const ConditionPlan& condition(const PreparedLine& line) const {
        return conditions_[line.plan];
    }
    // The line as written in the log's code page, worked out the first time it is logged;
    // nullptr when a character of it has no byte there.
    const std::string* logText(PreparedLine& line, const Text& written) {
        if (line.logText == PreparedLine::kNotLooked) encodeForLog(line, written);
        return line.logText >= 0 ? &logTexts_[line.logText] : nullptr;
    }

  private:
    void prepare(const Text& written, PreparedLine& line);
    void encodeForLog(PreparedLine& line, const Text& written);

    std::vector<PreparedLine> lines_;
    std::vector<OperationPlan> operations_;
    std::vector<ConditionPlan> conditions_;
    std::vector<std::string> logTexts_;
    std::uint64_t version_ = 0;
    bool built_ = false;
    OrderLine cut_;  // working storage of prepare()
};

// True when the text holds a mark of the substitution pass: "£", "§" or "%".
bool holdsReferences(TextView text);

}  // namespace pravone
