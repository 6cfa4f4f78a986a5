#pragma once

#include <functional>
#include <memory>

#include "ports/Platform.h"
#include "text/Text.h"

namespace pravone {

// The run log: programFolder + job + ".LOG", appended to while a run has logging on.
// runState: 0 no log opened in this run, 1 logging on (file open), 2 logging switched off.
class RunLog {
  public:
    // A log that cannot be opened or written is reported once per run through `report`.
    RunLog(Platform& platform, Clock& clock, std::function<void(const Text&)> report);

    // A run starts: runState 0, entries accepted while logging is on.
    void beginRun(const Text& path, const Text& jobName);
    // LOG OUI: opens the file for appending; the first time in the run, writes the start line.
    void switchOn();
    // LOG NON: closes the file.
    void switchOff();
    // The run ends: the end line when logging was switched on in this run; the file is closed.
    void endRun();

    // Writes one entry (tab, three spaces, time, space, text) when a run has logging on.
    void writeLogLine(const Text& text);

    int runState() const { return runState_; }
    // The description of the first failure of this run, empty when none.
    const Text& failure() const { return failure_; }

  private:
    bool open();
    void write(const Text& line);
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
};

}  // namespace pravone
