/*
 * Builds the core form behind either the terminal front end or the Qt window over a ProgramFolder
 * and loads it. It then times repeated runs of one job in this process and returns the median of
 * their processor times.
 */
#include "FrontEndRuns.h"

#include <QCoreApplication>
#include <ctime>
#include <vector>

#include "ChildProcess.h"
#include "ConsoleUi.h"
#include "MainWindow.h"
#include "PosixPlatform.h"
#include "app/pravonefrm.h"

namespace pravone::bench {

namespace {

// Selects the job, then times `times` runs of it.
double medianRunSeconds(pravonefrm& form, const std::string& job, int times) {
    // The job is selected once, before timing, so each measured lan_Click covers only the run.
    form.List1_Click(form.jobs().findJob(fromUtf8(job)));
    // Processor time, so that other work on the machine weighs less.
    std::vector<double> seconds;
    for (int i = 0; i < times; ++i) {
        const std::clock_t start = std::clock();
        form.lan_Click();
        // std::clock counts the processor time of the whole process, turned into seconds by
        // CLOCKS_PER_SEC.
        seconds.push_back(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    }
    return median(seconds);
}

}  // namespace

double terminalRunSeconds(const ProgramFolder& folder, const std::string& job, int times) {
    ConsoleUi ui(/*showStatus=*/false, /*interrupts=*/nullptr);
    PosixPlatform platform;
    SystemClock clock;
    pravonefrm form(ui, platform, clock, {Text(), folder.text(), /*loadFirstJob=*/false});
    ui.attach(form);
    form.Form_Load();
    return medianRunSeconds(form, job, times);
}

double windowRunSeconds(const ProgramFolder& folder, const std::string& job, int times) {
    MainWindow window;
    PosixPlatform platform;
    SystemClock clock;
    pravonefrm form(window, platform, clock, {Text(), folder.text()});
    window.attach(form);
    form.Form_Load();
    window.show();
    // Pending events are handled so the window is already shown before any clock starts.
    QCoreApplication::processEvents();
    const double seconds = medianRunSeconds(form, job, times);
    window.hide();
    return seconds;
}

}  // namespace pravone::bench
