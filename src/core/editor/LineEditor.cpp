/*
 * Every edit goes through change, which first refuses lines the job file cannot store, then
 * records the replaced span as a Step and hands the new list to commit. commit puts the lines in
 * the store, selects, saves, and on a failed save calls revert, which restores List2 from the file
 * or from the lines before. undo rebuilds the list from the last Step and commits it the same way.
 * The history is tied to store_.linesVersion(): historyVersion_ follows each kept change, and
 * forgetIfReloaded drops the history as soon as the version differs from it.
 */
#include "editor/LineEditor.h"

#include <iterator>

#include "text/Cp1252.h"

namespace pravone {

namespace {

// The line an editing command writes: the order's code, ":" and the argument.
Text lineOf(const Text& text) {
    // An empty text gives an empty line rather than ":"; otherwise "MBonjour" becomes "M:Bonjour".
    if (text.empty()) return {};
    return text.substr(0, 1) + u":" + text.substr(1);
}

}  // namespace

LineEditor::LineEditor(JobStore& store, EditorHost& host) : store_(store), host_(host) {}

bool LineEditor::insertLine(const Text& text) {
    return insertLines({text});
}

bool LineEditor::insertLines(const std::vector<Text>& texts) {
    std::vector<Text> added;
    for (const Text& text : texts)
        added.push_back(lineOf(text));
    const int selected = store_.selectedLine();
    // A negative selection means none, so the position is the line count and the new lines go at
    // the end.
    const int position = selected >= 0 ? selected : static_cast<int>(store_.lines().size());
    return change(position, 0, std::move(added), -1);
}

bool LineEditor::removeLine(int position) {
    return change(position, 1, {}, -1);
}

bool LineEditor::replaceLine(int position, const Text& line) {
    return change(position, 1, {line}, store_.selectedLine());
}

bool LineEditor::exchangeLines(int position) {
    const std::vector<Text>& lines = store_.lines();
    // The same two places are removed and written back in swapped order, so undo sees a plain
    // two-for-two change; position + 1 must be below the line count.
    return change(position, 2, {lines[position + 1], lines[position]}, -1);
}

bool LineEditor::undo() {
    forgetIfReloaded();
    if (history_.empty()) return false;
    const Step& step = history_.back();
    const std::vector<Text>& current = store_.lines();
    // Example: lines a,b,N1,N2,c with a step at position 2, removed {X} and addedCount 2 keep a,b,
    // put X back, then skip N1,N2 and keep c, giving a,b,X,c.
    std::vector<Text> lines(current.begin(), current.begin() + step.position);
    lines.insert(lines.end(), step.removed.begin(), step.removed.end());
    lines.insert(lines.end(), current.begin() + step.position + step.addedCount, current.end());
    if (!commit(std::move(lines), step.selectionBefore)) return false;
    // The step is dropped only once its save succeeded, so a failed undo leaves it to be tried
    // again.
    history_.pop_back();
    // Taking the version reported after this save keeps forgetIfReloaded from treating the undo
    // itself as a job loaded since.
    historyVersion_ = store_.linesVersion();
    return true;
}

bool LineEditor::change(int position, int removedCount, std::vector<Text> added,
                        int selectionAfter) {
    for (const Text& line : added) {
        // Checked before anything is touched, so a refused character leaves List2, the file and
        // the history as they were; the status names the first such character.
        if (const auto refused = firstNonCp1252(line)) {
            host_.setStatus(u" caractère non enregistrable : " + Text(1, *refused) + u" ");
            return false;
        }
    }
    // Dropping a stale history first means the step built below starts a history of its own lines.
    forgetIfReloaded();
    const std::vector<Text>& current = store_.lines();
    const auto first = current.begin() + position;
    const auto last = first + removedCount;
    // The step keeps copies of the removed lines and the selection before the change, both of
    // which undo puts back.
    Step step{position, {first, last}, static_cast<int>(added.size()), store_.selectedLine()};

    std::vector<Text> lines;
    lines.reserve(current.size() - removedCount + added.size());
    lines.insert(lines.end(), current.begin(), first);
    lines.insert(lines.end(), std::make_move_iterator(added.begin()),
                 std::make_move_iterator(added.end()));
    lines.insert(lines.end(), last, current.end());
    if (!commit(std::move(lines), selectionAfter)) return false;
    history_.push_back(std::move(step));
    historyVersion_ = store_.linesVersion();
    return true;
}

bool LineEditor::commit(std::vector<Text> lines, int selectionAfter) {
    // A copy, because setLines replaces the lines the store holds and revert may need them.
    std::vector<Text> before = store_.lines();
    const int selectionBefore = store_.selectedLine();
    store_.setLines(std::move(lines));
    store_.selectLine(selectionAfter);
    const StoreResult saved = store_.saveJob();
    // Reverting before linesChanged makes the host show the lines as they end up; the failure is
    // reported after that.
    if (!saved.ok()) revert(std::move(before), selectionBefore);
    host_.linesChanged();
    if (!saved.ok()) host_.reportSaveFailure(saved);
    return saved.ok();
}

void LineEditor::revert(std::vector<Text> before, int selectionBefore) {
    std::vector<Text> held;
    // Lines read back that differ from those before the change mean the file was changed
    // elsewhere, so the kept steps no longer describe it.
    if (store_.readSelectedJob(held).ok() && held != before) {
        // Another program changed the file: List2 shows it, and the history no longer fits.
        store_.setLines(std::move(held));
        history_.clear();
        return;
    }
    // The file holds the lines as they were, or cannot be read any more (removed meanwhile):
    // List2 keeps the last lines saved.
    store_.setLines(std::move(before));
    store_.selectLine(selectionBefore);
    // The version after restoring is taken so this restore is not later mistaken for a reload.
    historyVersion_ = store_.linesVersion();
}

void LineEditor::forgetIfReloaded() {
    if (store_.linesVersion() != historyVersion_) history_.clear();
}

}  // namespace pravone
