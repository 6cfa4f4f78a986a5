#include "ConsoleCommands.h"

#include "ConsoleHelp.h"
#include "ConsoleUi.h"
#include "InterruptPipe.h"
#include "Terminal.h"
#include "app/FunctionSub.h"
#include "app/pravonefrm.h"

namespace pravone {

namespace {

// The window's core behind a terminal, started up. Start-up loads no first job: a run reads the
// job its command line names, a check the job it checks, a listing none.
struct Session {
    Session(const ConsoleOptions& options, const Text& folder, Text commandLine,
            InterruptPipe* interrupts, Platform& platform, Clock& clock)
        : ui(options.verbose, interrupts),
          form(ui, platform, clock, {std::move(commandLine), folder, /*loadFirstJob=*/false}) {
        ui.attach(form);
        form.Form_Load();
    }

    ConsoleUi ui;
    pravonefrm form;
};

void printError(const Text& message) {
    printLine(kStandardError, u"pravone-cli : " + message);
}

// The program folder, absolute: a job may change the current folder while its log is open.
Text programFolderOf(const ConsoleOptions& options, Platform& platform) {
    if (!options.folder) return programFolderPath(platform);
    if (options.folder->front() == u'/') return *options.folder;
    return platform.currentFolder() + u"/" + *options.folder;
}

int consoleRun(const ConsoleOptions& options, const Text& folder, Platform& platform,
               Clock& clock) {
    // Ctrl+C acts on the run only while it lasts.
    InterruptPipe interrupts;
    Session session(options, folder, options.job, &interrupts, platform, clock);
    const ConsoleUi& ui = session.ui;
    if (ui.endRequested()) {
        // The window reports a log it could not write in its status panel, always in view.
        if (!session.form.engine().log().failure().empty())
            printError(Text(trimBlanks(session.form.status())));
        return ui.errorBoxes() > 0 || ui.stopped() ? kExitErrors : kExitSuccess;
    }

    // The run did not start. An unknown job has had its box; the other reasons are statuses.
    if (ui.errorBoxes() > 0) return kExitNotStarted;
    const JobStore& jobs = session.form.jobs();
    if (jobs.hasSelectedJob() && jobs.lines().empty()) {
        printError(u"travail '" + jobs.selectedJobName() + u"' vide : aucune ligne à exécuter");
    } else {
        printError(Text(trimBlanks(session.form.status())));
    }
    return kExitNotStarted;
}

int consoleCheck(const ConsoleOptions& options, const Text& folder, Platform& platform,
                 Clock& clock) {
    Session session(options, folder, Text(), nullptr, platform, clock);
    pravonefrm& form = session.form;
    const int position = form.jobs().findJob(options.job);
    if (position < 0) {
        printLine(kStandardError, jobNotFound(options.job));
        return kExitNotStarted;
    }
    form.List1_Click(position);
    if (form.jobs().selectedJob() != position) {
        printError(Text(trimBlanks(form.status())));  // the job file could not be read
        return kExitNotStarted;
    }
    const JobCheck check = form.checkSelectedJob();
    writeAll(kStandardOutput, terminalText(kStandardOutput, check.report));
    printLine(kStandardError, check.status);
    return check.findings == 0 ? kExitSuccess : kExitErrors;
}

int consoleList(const ConsoleOptions& options, const Text& folder, Platform& platform,
                Clock& clock) {
    Session session(options, folder, Text(), nullptr, platform, clock);
    for (const Text& name : session.form.jobs().jobNames())
        printLine(kStandardOutput, name);
    return kExitSuccess;
}

}  // namespace

int runConsole(const ConsoleOptions& options, Platform& platform, Clock& clock) {
    switch (options.action) {
        case ConsoleAction::Help:
            writeAll(kStandardOutput, terminalText(kStandardOutput, usageText()));
            return kExitSuccess;
        case ConsoleAction::Version:
            printLine(kStandardOutput, versionText());
            return kExitSuccess;
        case ConsoleAction::Refuse:
            printError(options.error + u" (voir pravone-cli --help)");
            return kExitNotStarted;
        default:
            break;
    }

    const Text folder = programFolderOf(options, platform);
    std::vector<FolderEntry> entries;
    const OsResult listed = platform.listFolder(folder, entries);
    if (!listed.ok()) {
        printError(u"dossier " + folder + u" : " + listed.description);
        return kExitNotStarted;
    }
    switch (options.action) {
        case ConsoleAction::Check:
            return consoleCheck(options, folder, platform, clock);
        case ConsoleAction::List:
            return consoleList(options, folder, platform, clock);
        default:
            return consoleRun(options, folder, platform, clock);
    }
}

}  // namespace pravone
