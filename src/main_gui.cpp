// pravone: the window.
#include <QApplication>

#include "MainWindow.h"
#include "PosixPlatform.h"
#include "QtText.h"
#include "Translations.h"
#include "app/pravonefrm.h"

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
    if (window.endRequested()) return 0;
    window.show();
    return application.exec();
}
