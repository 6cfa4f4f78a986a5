#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "ports/Platform.h"
#include "text/Text.h"

namespace pravone {

// The run log: programFolder + job + ".LOG", appended to while a run has logging on.
// runState: 0 no log opened in this run, 1 logging on (file open), 2 logging switched off.
// Entries are gathered in memory and written in batches: flush() writes them before anything
// that waits, shows a box, starts a program or may fail, and flushIfDue() writes them once the
// oldest has waited kFlushDelay, so a killed run loses at most the entries of its last 100 ms.
class RunLog {
  public:
    // How long an entry may wait in memory, checked after every line: half of the 100 ms a
    // killed run may lose, the other half left to the line being carried out.
    static constexpr std::chrono::milliseconds kFlushDelay{50};

    // A log that cannot be opened or written is reported once per run through `report`.
    RunLog(Platform& platform, Clock& clock, std::function<void(const Text&)> report);

    // A run starts: runState 0, entries accepted while logging is on.
    void beginRun(const Text& path, const Text& jobName);
    // LOG OUI: opens the file for appending; the first time in the run, writes the start line.
    void switchOn();
    // LOG NON: writes what is gathered and closes the file.
    void switchOff();
    // The run ends: the end line when logging was switched on in this run; the file is closed.
    void endRun();

    // Adds one entry (tab, three spaces, time, space, text, then `more`) when a run has
    // logging on.
    void writeLogLine(TextView text, TextView more = {});
    // Writes the gathered entries now.
    void flush();
    // Writes them when the oldest has waited kFlushDelay; costs nothing when none waits.
    void flushIfDue() {
        if (!pending_.empty()) flushIfOld();
    }

    int runState() const { return runState_; }
    // The description of the first failure of this run, empty when none.
    const Text& failure() const { return failure_; }

  private:
    bool open();
    void close();
    // Gathers one line: an entry carries the time it was written, the start and end lines not.
    void append(TextView text, std::string_view time = {}, TextView more = {});
    void flushIfOld();
    // The "hh:mm:ss" of an entry written now, worked out once a second.
    std::string_view timeOfEntry();
    void fail(const Text& description);

    Platform& platform_;
    Clock& clock_;
    std::function<void(const Text&)> report_;
    Text path_;
    Text jobName_;
    std::unique_ptr<AppendFile> file_;
    int runState_ = 0;
    bool running_ = false;
    Text failure_;
    std::string pending_;  // entries gathered, not yet written
    std::chrono::steady_clock::time_point oldestPending_;
    DateTime entryMoment_;
    std::string entryTime_;
};

}  // namespace pravone
