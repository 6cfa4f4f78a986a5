#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jobs/JobFile.h"
#include "support/RunFixture.h"

namespace pravone::testing {

// A program folder holding the job J, started with J loaded, and the checks every editing test
// makes: List2, its selection, and the job file's bytes.
class EditorFixture : public RunFixture {
  protected:
    // Writes J with the lines, starts the program on it and selects line `selected` of List2
    // (-1: none). What the start showed is forgotten.
    void open(const std::vector<Text>& lines, int selected = 0) {
        writeJob("J", lines);
        startOnJob(selected);
    }
    // The same with the job file's raw bytes: a file without a last CR LF shows whether a
    // command rewrote it.
    void openBytes(const std::string& bytes, int selected = 0) {
        folder.write("J.TRV", bytes);
        startOnJob(selected);
    }

    void startOnJob(int selected) {
        start();
        form->List2_Click(selected);
        ui.statuses.clear();
        ui.prompts.clear();
    }

    const std::vector<Text>& lines() const { return form->jobs().lines(); }
    int selected() const { return form->jobs().selectedLine(); }
    std::string fileBytes() const { return folder.read("J.TRV"); }

    // The job file holds List2 exactly: Windows-1252, each line followed by CR LF.
    void expectFileHoldsList2() const {
        const auto bytes = jobFileBytes(lines());
        ASSERT_TRUE(bytes);
        EXPECT_EQ(fileBytes(), *bytes);
    }
};

}  // namespace pravone::testing
