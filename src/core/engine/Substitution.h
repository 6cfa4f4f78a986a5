#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/JobTables.h"
#include "text/Text.h"

namespace pravone {

// What the substitution pass needs from the program: the constants' values, the input boxes
// that ask for missing values, and the run log.
class SubstitutionContext {
  public:
    virtual ~SubstitutionContext() = default;
    // "dd/mm/yyyy hh:mm:ss" of now.
    virtual Text nowText() = 0;
    // The answer to the last QUESTION.
    virtual Text lastAnswer() const = 0;
    // The current folder, as a full path.
    virtual Text currentFolder() = 0;
    // The path of a special folder (the £W number minus one); empty when there is none.
    virtual Text specialFolderPath(int folderNumber) = 0;
    // An input box; nothing when cancelled.
    virtual std::optional<Text> ask(const Text& prompt, const Text& title,
                                    const Text& defaultAnswer) = 0;
    // The selected job's name, the title of the boxes that ask for values.
    virtual Text jobName() const = 0;
    // True when the program was started with a command line.
    virtual bool commandLineGiven() const = 0;
    // Writes an entry to the run log when it is open.
    virtual void writeLogLine(const Text& text) = 0;
    // A pass reached kMaxExpansion and left its text as it stood.
    virtual void expansionStopped() {}
};

// The characters one pass may read, the text and every value it puts in counted together. A
// value that holds its own reference would expand without end: the pass stops when a value
// would take it past this bound and leaves the text as it stands. Real lines stay far below.
inline constexpr std::size_t kMaxExpansion = std::size_t{1} << 20;

// Replaces the £ constants; returns "constante inconnue" when it met a name it does not know.
Text expandConstants(Text& text, SubstitutionContext& context);
// Replaces the § variables, asking for those the job does not define.
void expandVariables(Text& text, const JobTables& tables, SubstitutionContext& context);
// Replaces the % parameters, asking for missing values; returns "1" when the text held a "%".
Text expandParameters(Text& text, JobTables& tables, SubstitutionContext& context);
// The three passes in order (£, §, %); returns their reports one after the other.
Text expandReferences(Text& text, JobTables& tables, SubstitutionContext& context);

// Builds the tables from the job's PARAMETRE and VARIABLE lines.
void prepareJob(const std::vector<Text>& lines, JobTables& tables, SubstitutionContext& context);

}  // namespace pravone
