#pragma once

#include <cstdint>
#include <vector>

#include "editor/EditorHost.h"
#include "jobs/JobStore.h"
#include "text/Text.h"

namespace pravone {

// The changes of List2, each saved at once and remembered so that it can be taken back. A
// change is refused, List2 and the file untouched, when a line holds a character the job file
// cannot store; a change whose save fails is not kept: List2 goes back to what the file holds.
class LineEditor {
  public:
    LineEditor(JobStore& store, EditorHost& host);

    // insertLine: the new line is the text's first character, ":" and the rest (an empty text
    // gives an empty line); it goes before the selected line, or at the end when none is
    // selected, and no line stays selected. False when nothing changed (the status says why).
    bool insertLine(const Text& text);
    // Several lines made the same way, in order, at the same place, as one change.
    bool insertLines(const std::vector<Text>& texts);
    // Removes the line at position; no line stays selected.
    bool removeLine(int position);
    // Gives the line at position a new text; the selection stays.
    bool replaceLine(int position, const Text& line);
    // Exchanges the line at position with the line below it; no line stays selected.
    bool exchangeLines(int position);
    // Takes back the last change kept for the job shown and saves; false when there is none.
    bool undo();

  private:
    // One kept change: the lines [position, position + addedCount) took the place of removed.
    struct Step {
        int position = 0;
        std::vector<Text> removed;
        int addedCount = 0;
        int selectionBefore = -1;
    };

    // Replaces removedCount lines at position by added, selects selectionAfter and saves.
    bool change(int position, int removedCount, std::vector<Text> added, int selectionAfter);
    // Puts the lines in List2 and saves them; on failure List2 goes back to the file's content.
    bool commit(std::vector<Text> lines, int selectionAfter);
    void revert(std::vector<Text> before, int selectionBefore);
    // The history belongs to the lines it was kept for: a job loaded since drops it.
    void forgetIfReloaded();

    JobStore& store_;
    EditorHost& host_;
    std::vector<Step> history_;
    std::uint64_t historyVersion_ = 0;
};

}  // namespace pravone
