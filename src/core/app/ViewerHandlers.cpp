// The text viewer's commands: the help file, a job's log, and the way back to the lists.
#include "app/TextViewer.h"
#include "app/pravonefrm.h"
#include "files/Cp1252File.h"

namespace pravone {

void pravonefrm::openViewer(TextView text) {
    viewerShown_ = true;
    viewerText_ = viewerLines(text);
    menuEnabled_ = false;
    windowMaximized_ = true;
    ui_.viewerOpened();
    ui_.windowChanged();
}

void pravonefrm::closeViewer() {
    viewerShown_ = false;
    menuEnabled_ = true;
    windowMaximized_ = false;
    Form_ReSize();
}

void pravonefrm::aid_Click() {
    if (!menuEnabled_) return;
    if (platform_.entryKind(helpFile_) == EntryKind::None) {
        openViewer(u"Fichier d'aide introuvable : " + helpFile_);
        return;
    }
    Text help;
    const OsResult read = readCp1252File(platform_, helpFile_, help);
    if (!read.ok())
        help = u"Fichier d'aide illisible : " + helpFile_ + u" (" + read.description + u")";
    openViewer(help);
}

void pravonefrm::vis_Click() {
    if (!menuEnabled_ || !store_.hasSelectedJob()) return;
    const Text job = store_.selectedJobName();
    const Text logPath = store_.selectedJobPath(u".LOG");
    // Only a file counts as a log: a folder of that name is no log.
    if (platform_.entryKind(logPath) != EntryKind::File) {
        setStatus(u" pas de Log pour '" + job + u"' ");
        return;
    }
    Text log;
    const OsResult read = readCp1252File(platform_, logPath, log);
    if (!read.ok()) {
        setStatus(u" lecture du Log de '" + job + u"' impossible : " + read.description + u" ");
        return;
    }
    setStatus(u" Log de '" + job + u"' ");
    openViewer(log);
}

}  // namespace pravone
