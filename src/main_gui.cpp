// pravone: the window.
#include <QApplication>
#include <cstdio>

#include "MainWindow.h"
#include "PosixPlatform.h"
#include "QtText.h"
#include "Translations.h"
#include "app/pravonefrm.h"

namespace {

// A command-line run ends the program with its run, before anyone could read the status panel:
// a log the run could not open or write is reported on the error output instead.
void reportLogFailure(const pravone::pravonefrm& form) {
    if (form.engine().log().failure().empty()) return;
    const pravone::TextView status = pravone::trimBlanks(form.status());
    std::fprintf(stderr, "pravone : %s\n", pravone::toUtf8(status).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);  // takes Qt's own options out of argv
    // Without them the standard buttons stay in English; the program works all the same.
    pravone::installFrenchTranslations();

    // The command-line text: the arguments joined by single spaces.
    pravone::Text commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += u' ';
        commandLine += pravone::fromUtf8(argv[i]);
    }

    pravone::PosixPlatform platform;
    pravone::SystemClock clock;
    pravone::MainWindow window;
    pravone::pravonefrm form(window, platform, clock, {commandLine, std::nullopt});
    window.attach(form);
    form.Form_Load();
    int status = 0;
    if (!window.endRequested()) {
        window.show();
        status = application.exec();
    }
    if (!commandLine.empty()) reportLogFailure(form);
    return status;
}
