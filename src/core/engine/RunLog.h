#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    // Lines that may last long (boxes, waits, launches, file orders) write the entries before
    // them: the others take microseconds, and a few of them may pass between two clock reads.
    static constexpr int kCallsBetweenClockReads = 16;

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

    // Adds one entry (tab, three spaces, time, space, text, then the bytes `more`) when a run
    // has logging on.
    void writeLogLine(TextView text, std::string_view more = {});
    // The same for a text already in the log's code page.
    void writeEncodedLine(std::string_view bytes, std::string_view more = {});
    // True while entries are taken: a run with logging on and its file open.
    bool takesEntries() const { return running_ && runState_ == 1 && file_ != nullptr; }
    // Writes the gathered entries now.
    void flush();
    // Writes them when the oldest has waited kFlushDelay; called after every line, it looks at
    // the clock every few calls, and only while entries wait.
    void flushIfDue() {
        if (pendingSize_ != 0 && ++callsSinceClock_ >= kCallsBetweenClockReads) flushIfOld();
    }

    int runState() const { return runState_; }
    // The description of the first failure of this run, empty when none.
    const Text& failure() const { return failure_; }

  private:
    bool open();
    void close();
    // Gathers one line: `start`, the text, `more` (an entry starts with its time).
    void append(TextView text, std::string_view start = {}, std::string_view more = {});
    // Makes room for `size` more bytes and returns where they go.
    char* reserve(std::size_t size);
    void flushIfOld();
    // "\t   hh:mm:ss " for an entry written now, worked out once a second.
    std::string_view entryStart();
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
    // Entries gathered, not yet written: the first pendingSize_ bytes of a buffer that only
    // grows, so that an entry is copied in without clearing or filling anything first.
    std::vector<char> pending_;
    std::size_t pendingSize_ = 0;
    std::chrono::steady_clock::time_point oldestPending_;
    int callsSinceClock_ = 0;
    // "\t   hh:mm:ss " of the entries written in the second entryMoment_.
    static constexpr std::size_t kEntryStartSize = 13;
    char entryStart_[kEntryStartSize] = {'\t', ' ', ' ', ' ', '0', '0', ':',
                                         '0',  '0', ':', '0', '0', ' '};
    DateTime entryMoment_;
    bool entryStartKnown_ = false;
};

}  // namespace pravone
