#pragma once

#include <functional>
#include <vector>

#include "ports/Platform.h"
#include "text/Text.h"

namespace pravone {

// The check of a job: the report "&Tester le travail" shows, and how many findings it counts.
struct JobCheck {
    Text report;       // lines separated by CR LF
    int findings = 0;  // every ">>>> " and "**** " finding
    Text status;       // what the status panel shows once the check is over
};

// Checks a job's lines without running anything. `expand` is the substitution pass, applied to
// a copy of each line before it is checked (it may ask the user for missing values).
JobCheck checkJob(const std::vector<Text>& lines, const Text& jobName, Platform& platform,
                  const std::function<void(Text&)>& expand);

// The status text once a job is checked: "'" + job name + "' testé ".
Text checkedStatus(TextView jobName);

}  // namespace pravone
