#pragma once

#include <filesystem>
#include <string>

#include "text/Text.h"

namespace pravone::bench {

// A temporary program folder, removed with everything in it at the end.
class ProgramFolder {
  public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    // Writes a job file from its lines, each ended by CR LF (Windows-1252 bytes as given).
    void writeJob(const std::string& name, const std::string& lines) const;
    // Copies an executable into the folder, which becomes its program folder; returns the copy.
    std::string copyProgram(const std::string& program) const;

    const std::filesystem::path& path() const { return path_; }
    // The folder as the core takes it, ending in "/".
    Text text() const;

  private:
    std::filesystem::path path_;
};

// Every job ends with the label "R:fin".

// The counting loop: a zone counts `turns` turns of OPERATION, SI and GOTO (3 lines a turn).
std::string countingLoop(long turns);

// The same loop with its log switched on: `turns` OPERATION entries and as many SI jumps.
std::string loggedLoop(long turns, bool logged);

// 30 000 lines: a zone counts 10 000 turns of a loop whose ten GOTOs jump from label to label
// across the job, 3 000 lines apart: exactly 100 000 jumps, then the SI's jump out.
std::string jumpingJob();

// `lines` comment lines of about 35 characters.
std::string largeJob(long lines);

// One line that does nothing.
std::string oneLineJob();

}  // namespace pravone::bench
