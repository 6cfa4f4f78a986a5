#pragma once

#include "jobs/JobStore.h"
#include "text/Text.h"

namespace pravone {

// What the editor asks of the window whose job it edits.
class EditorHost {
  public:
    virtual ~EditorHost() = default;
    // Writes the status panel's whole text.
    virtual void setStatus(const Text& text) = 0;
    // Selects a line of List2 as a click on it would.
    virtual void selectLine(int position) = 0;
    // List2's entries changed: the lists are drawn again and their columns measured again.
    virtual void linesChanged() = 0;
    // Shows in the status panel why the job could not be saved.
    virtual void reportSaveFailure(const StoreResult& result) = 0;
};

}  // namespace pravone
