// The commands of "&Modifier le travail": the editor does the work; the menu's state decides
// whether a command is reachable at all.
#include "app/pravonefrm.h"

namespace pravone {

// Forwards each "&Modifier le travail" command to the editor only while menuEnabled_ is set;
// openViewer clears that flag and closeViewer sets it again, so no edit reaches a job while the
// text viewer is shown. linesChanged tells the window its lists changed, then has Form_ReSize
// recompute the column widths from the job names and lines.
void pravonefrm::linesChanged() {
    ui_.listsChanged();
    Form_ReSize();
}

// A Done result leaves the status alone; any other status is written to the status line, naming
// the selected job with the action word "enregistrement".
void pravonefrm::reportSaveFailure(const StoreResult& result) {
    reportStoreFailure(result, store_.selectedJobName(), u"enregistrement");
}

void pravonefrm::enl_Click() {
    if (menuEnabled_) editor_.removeLine();
}

void pravonefrm::rec_Click() {
    if (menuEnabled_) editor_.rectifyLine();
}

void pravonefrm::hau_Click() {
    if (menuEnabled_) editor_.moveLineUp();
}

void pravonefrm::bas_Click() {
    if (menuEnabled_) editor_.moveLineDown();
}

void pravonefrm::ann_Click() {
    if (menuEnabled_) editor_.undo();
}

// The Message, Go to, Note, Paramètre, Question and Variable commands all go through
// addSimpleOrder, which receives the order's keyword exactly as written here.
void pravonefrm::mes_Click() {
    if (menuEnabled_) editor_.addSimpleOrder(u"Message");
}

void pravonefrm::bla_Click() {
    if (menuEnabled_) editor_.addBlankLine();
}

void pravonefrm::cde_Click() {
    if (menuEnabled_) editor_.addCommand();
}

void pravonefrm::att_Click() {
    if (menuEnabled_) editor_.addDelay();
}

void pravonefrm::fin_Click() {
    if (menuEnabled_) editor_.addEndTest();
}

void pravonefrm::got_Click() {
    if (menuEnabled_) editor_.addSimpleOrder(u"Go to");
}

void pravonefrm::par_Click() {
    if (menuEnabled_) editor_.addChosenFiles();
}

void pravonefrm::opl_Click() {
    if (menuEnabled_) editor_.addLog();
}

void pravonefrm::man_Click() {
    if (menuEnabled_) editor_.addTypedExecutable();
}

void pravonefrm::com_Click() {
    if (menuEnabled_) editor_.addSimpleOrder(u"Note");
}

void pravonefrm::ope_click() {
    if (menuEnabled_) editor_.addOperation();
}

void pravonefrm::prm_Click() {
    if (menuEnabled_) editor_.addSimpleOrder(u"Paramètre");
}

void pravonefrm::que_click() {
    if (menuEnabled_) editor_.addSimpleOrder(u"Question");
}

void pravonefrm::rep_Click() {
    if (menuEnabled_) editor_.addLabel();
}

void pravonefrm::si_Click() {
    if (menuEnabled_) editor_.addCondition();
}

void pravonefrm::vari_Click() {
    if (menuEnabled_) editor_.addSimpleOrder(u"Variable");
}

}  // namespace pravone
