// The commands that change lines already in the job: remove, retype, move, and undo.
#include "editor/JobEditor.h"

namespace pravone {

void JobEditor::removeLine() {
    const int position = store_.selectedLine();
    if (position < 0) return;
    if (!lines_.removeLine(position)) return;
    // The line that stood just above the removed one is selected, as a click would.
    if (position - 1 >= 0) host_.selectLine(position - 1);
}

void JobEditor::rectifyLine() {
    const int position = store_.selectedLine();
    if (position < 0) return;
    const std::optional<Text> answer =
        ui_.inputBox(u"Modifier la ligne de " + quotedJob(), Text(), store_.lines()[position]);
    if (!answer || answer->empty()) return;
    if (lines_.replaceLine(position, *answer)) host_.setStatus(u" ligne modifiée ");
}

void JobEditor::moveLineUp() {
    const int position = store_.selectedLine();
    if (position <= 0) return;
    if (lines_.exchangeLines(position - 1)) host_.selectLine(position - 1);
}

void JobEditor::moveLineDown() {
    const int position = store_.selectedLine();
    if (position < 0 || position >= static_cast<int>(store_.lines().size()) - 1) return;
    if (lines_.exchangeLines(position)) host_.selectLine(position + 1);
}

void JobEditor::undo() {
    if (!store_.hasSelectedJob()) return;
    if (lines_.undo()) host_.setStatus(u" modification annulée ");
}

}  // namespace pravone
