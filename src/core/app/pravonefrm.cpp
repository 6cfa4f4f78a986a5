#include "app/pravonefrm.h"

#include <algorithm>

#include "app/FunctionSub.h"
#include "app/Layout.h"
#include "files/Cp1252File.h"

namespace pravone {

namespace {

// The colours a new window has: button face and text for the frame, window background and
// text for the text box (system colours, top bit set).
constexpr ColorTable kDefaultColors = {
    static_cast<std::int32_t>(0x8000000F), static_cast<std::int32_t>(0x80000012),
    static_cast<std::int32_t>(0x80000005), static_cast<std::int32_t>(0x80000008)};

// The status of a window waiting for a command, and of every line a run selects.
const Text kGiveAnOrder = u" donner un ordre ";

// Where the window is created, in twips.
constexpr double kCreatedLeft = 2715;
constexpr double kCreatedTop = 2265;

}  // namespace

pravonefrm::pravonefrm(Ui& ui, Platform& platform, Clock& clock, StartOptions options)
    : ui_(ui),
      platform_(platform),
      options_(std::move(options)),
      store_(platform),
      engine_(ui, platform, clock, store_, *this),
      editor_(ui, platform, engine_, store_, *this) {}

void pravonefrm::setStatus(const Text& text) {
    givingOrderShown_ = false;
    if (text == status_) return;
    status_ = text;
    ui_.statusChanged(status_);
}

void pravonefrm::Form_Load() {
    viewerShown_ = false;
    programFolder_ =
        options_.programFolder ? *options_.programFolder : programFolderPath(platform_);
    if (programFolder_.empty() || programFolder_.back() != u'/') programFolder_ += u'/';
    const Text programName = programFileName(platform_);
    settingsFile_ = programFolder_ + programName + u".PRM";
    helpFile_ = programFolder_ + programName + u".TXT";
    store_.setFolder(programFolder_);
    platform_.removeLeftoverTemporaries(programFolder_);
    caption_ = makeCaption(platform_, u"Pravone", u".EXE", Text(), u"ž");

    settings_.colors = kDefaultColors;
    settings_.left = kCreatedLeft;
    settings_.top = kCreatedTop;
    const Text settingsTrouble = readSettingsFile(programName + u".PRM");
    applyColors();

    // Start-up reads only the job the command needs.
    if (!options_.commandLine.empty()) {
        runCommandLine(programName);
    } else {
        loadStartJob(options_.loadFirstJob ? 0 : -1, settingsTrouble);
    }
}

bool pravonefrm::loadStartJob(int position, const Text& trouble) {
    if (loadJobList(position)) {
        setStatus(trouble.empty() ? kGiveAnOrder : trouble);
        return true;
    }
    // The job cannot be read: the others are listed all the same, none selected, and the status
    // says why.
    showLoadResult(store_.loadJobList(-1), programFolder_);
    return false;
}

void pravonefrm::selectLine(int position) {
    List2_Click(position);
    ui_.selectionChanged();
}

void pravonefrm::endProgram() {
    ui_.endProgram();
}

Text pravonefrm::readSettingsFile(const Text& shownName) {
    Text content;
    if (platform_.entryKind(settingsFile_) != EntryKind::File) return {};
    const OsResult read = readCp1252File(platform_, settingsFile_, content);
    // The window starts all the same, with the colours and position it is created with.
    if (!read.ok())
        return u" lecture de '" + shownName + u"' impossible : " + read.description + u" ";
    readSettings(content, settings_);
    return {};
}

void pravonefrm::applyColors() {
    ui_.windowChanged();
}

void pravonefrm::writeSettingsFile() {
    Settings current = settings_;
    if (const auto position = ui_.windowPosition()) {
        current.left = position->left;
        current.top = position->top;
    }
    const OsResult written = pravone::writeSettingsFile(platform_, settingsFile_, current);
    if (!written.ok()) {
        ui_.messageBox(
            u"Les couleurs et la position de la fenêtre n'ont pas pu être "
            u"enregistrées dans " +
                settingsFile_ + u" : " + written.description,
            Text(), BoxIcon::Critical);
    }
}

void pravonefrm::runCommandLine(const Text& programName) {
    const CommandLineFields command = splitCommandLine(options_.commandLine, u',', programName);
    // The jobs are listed without reading any; the first one is loaded only when the named one
    // is not there, for the window that then stays open.
    const int found = store_.loadJobList(-1).ok() ? store_.findJob(command.fields[1]) : -1;
    if (found < 0) {
        loadStartJob(0);
        ui_.messageBox(jobNotFound(command.fields[1]), Text(), BoxIcon::Critical);
        return;
    }
    if (!loadStartJob(found)) return;
    // %1 is the first value after the job name.
    engine_.setCommandLineValues({command.fields.begin() + 2, command.fields.end()});
    ui_.showWindow();
    engine_.run();
}

void pravonefrm::Form_ReSize() {
    if (viewerShown_) {
        ui_.windowChanged();
        return;
    }
    columnWidths_ = kCaptionWidths;
    for (const Text& name : store_.jobNames()) {
        columnWidths_[0] = std::max(columnWidths_[0], static_cast<int>(name.size()));
    }
    for (const Text& line : store_.lines()) {
        columnWidths_[1] = std::max(columnWidths_[1], static_cast<int>(line.size()));
    }
    ui_.windowChanged();
}

bool pravonefrm::Form_QueryUnload() {
    if (viewerShown_) {
        closeViewer();
        setStatus(u" donner un ordre ");
        return true;
    }
    engine_.stop();
    ui_.endProgram();
    return false;
}

void pravonefrm::reportStoreFailure(const StoreResult& result, const Text& jobName,
                                    const Text& action) {
    switch (result.status) {
        case StoreStatus::Done:
            return;
        case StoreStatus::AlreadyExists:
            setStatus(u" Travail existe déjà ");
            return;
        case StoreStatus::InvalidName:
            setStatus(u" nom de travail invalide ");
            return;
        case StoreStatus::NotStorable:
            setStatus(u" caractère non enregistrable pour '" + jobName + u"' ");
            return;
        case StoreStatus::Failed:
            setStatus(u" " + action + u" de '" + jobName + u"' impossible : " +
                      result.error.description + u" ");
            return;
    }
}

bool pravonefrm::loadJobList(int position) {
    return showLoadResult(store_.loadJobList(position), programFolder_);
}

bool pravonefrm::showLoadResult(const StoreResult& result, const Text& jobName) {
    if (!result.ok()) {
        reportStoreFailure(result, result.jobName.empty() ? jobName : result.jobName, u"lecture");
        return false;
    }
    engine_.prepareJob();
    ui_.listsChanged();
    Form_ReSize();
    return true;
}

void pravonefrm::cre_Click() {
    if (!menuEnabled_) return;
    const auto answer = ui_.inputBox(u"Création du travail : ", Text(), Text());
    if (!answer || answer->empty()) return;
    const StoreResult result = store_.createJob(*answer);
    if (!result.ok()) {
        reportStoreFailure(result, *answer, u"création");
        return;
    }
    // The new job is selected and loaded wherever its name sorts.
    if (!showLoadResult(store_.loadJobListSelecting(*answer + u".TRV"), *answer)) return;
    setStatus(u" Travail créé ");
}

void pravonefrm::sup_Click() {
    if (!menuEnabled_) return;
    if (!store_.hasSelectedJob()) return;
    const Text name = store_.selectedJobName();
    const int position = store_.selectedJob();
    const StoreResult result = store_.deleteSelectedJob();
    if (!result.ok()) {
        reportStoreFailure(result, name, u"suppression");
        return;
    }
    setStatus(u" travail '" + name + u"' supprimé ");
    loadJobList(position);
}

void pravonefrm::lan_Click() {
    if (menuEnabled_) engine_.run();
}

void pravonefrm::arr_Click() {
    if (menuEnabled_) engine_.stop();
}

void pravonefrm::int_Click() {
    if (menuEnabled_) engine_.int_Click();
}

JobCheck pravonefrm::checkSelectedJob() {
    if (!store_.hasSelectedJob()) return {};
    const int stops = engine_.expansionStops();
    JobCheck check = checkJob(store_.lines(), store_.selectedJobName(), platform_,
                              [this](Text& line) { engine_.expandOutsideRun(line); });
    if (engine_.expansionStops() != stops) check.status += kExpansionStoppedNote;
    return check;
}

void pravonefrm::tes_Click() {
    if (!menuEnabled_ || !store_.hasSelectedJob()) return;
    const JobCheck check = checkSelectedJob();
    setStatus(check.status);
    openViewer(check.report);
}

void pravonefrm::Timer1_Timer() {
    engine_.Timer1_Timer();
}

void pravonefrm::qui_Click() {
    if (!menuEnabled_) return;
    writeSettingsFile();
    // The program ends even when the file could not be written: the box said so.
    Form_QueryUnload();
}

void pravonefrm::cou_Click(int index) {
    if (!menuEnabled_ || index < 0 || index >= static_cast<int>(settings_.colors.size())) return;
    const auto chosen = ui_.colorDialog(settings_.colors[index]);
    if (chosen) settings_.colors[index] = *chosen;
    applyColors();
}

void pravonefrm::List1_Click(int position) {
    if (store_.listLoading()) return;
    if (loadJobList(position)) setStatus(kGiveAnOrder);
}

void pravonefrm::List2_Click(int position) {
    store_.selectLine(position);
    // Every line of a run comes here: the status is written only when it shows something else.
    if (!givingOrderShown_) {
        setStatus(kGiveAnOrder);
        givingOrderShown_ = true;
    }
}

}  // namespace pravone
