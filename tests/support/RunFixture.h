#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PosixPlatform.h"
#include "app/pravonefrm.h"
#include "support/IsolatedTrash.h"
#include "support/ScriptedUi.h"
#include "support/TempFolder.h"

namespace pravone::testing {

// A program folder with jobs, a scripted Ui, a fixed clock that moves one second per tick of
// Timer1, and the window's core started on that folder.
class RunFixture : public ::testing::Test {
  protected:
    RunFixture();

    // Writes a job file (Windows-1252, CR LF after each line).
    void writeJob(const std::string& name, const std::vector<Text>& lines);
    // Starts the program (Form_Load), with a command line when one is given.
    pravonefrm& start(const Text& commandLine = Text());
    // Starts the program if needed, selects the job and runs it as Ctrl+L does.
    void run(const std::string& name);
    // The log of a job as text, empty when there is none.
    Text logOf(const std::string& name) const;
    // The texts of the message boxes shown so far.
    std::vector<Text> boxTexts() const;

    IsolatedTrash trash;  // deleted jobs go there
    TempFolder folder;
    ScriptedUi ui;
    PosixPlatform platform;
    FixedClock clock;
    std::unique_ptr<pravonefrm> form;
};

}  // namespace pravone::testing
