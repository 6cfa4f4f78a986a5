#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <ostream>

#include "Colors.h"
#include "MainWindow.h"
#include "PosixPlatform.h"
#include "QtText.h"
#include "Translations.h"
#include "app/pravonefrm.h"
#include "support/IsolatedTrash.h"
#include "support/ProgramFilePlatform.h"
#include "support/ScriptedUi.h"
#include "support/TempFolder.h"

// Window texts read as text in the failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace pravone {
namespace {

// Answers the window's input boxes and colour dialogs from queues and records its message boxes
// and the colour each colour dialog opened on.
class ScriptedBoxes : public Boxes {
  public:
    // Each pointer refers to a queue or record in the fixture. These are declared before window
    // there, so they are destroyed after it.
    std::deque<std::optional<Text>>* answers;
    std::vector<Text>* messages;
    std::deque<std::optional<std::int32_t>>* colors;
    std::vector<std::int32_t>* colorDialogs;
    std::deque<std::vector<Text>>* fileAnswers;

    std::function<void()> onMessage;  // called as each message box shows

    void message(QWidget*, const Text& text, const Text&, BoxIcon) override {
        messages->push_back(text);
        if (onMessage) onMessage();
    }
    std::optional<Text> input(QWidget*, const Text&, const Text&, const Text&) override {
        // An empty queue answers as a cancelled box would, with nullopt.
        if (answers->empty()) return std::nullopt;
        auto answer = answers->front();
        answers->pop_front();
        return answer;
    }
    std::optional<std::int32_t> color(QWidget*, std::int32_t initial) override {
        // The opening colour is recorded even when the answer is a cancel, so a test can check
        // every dialog that opened.
        colorDialogs->push_back(initial);
        if (colors->empty()) return std::nullopt;
        auto answer = colors->front();
        colors->pop_front();
        return answer;
    }
    std::vector<Text> openFiles(QWidget*, const Text&, const std::vector<FileFilter>&,
                                int) override {
        // With no queued answer, no file is returned, as from a cancelled file dialog.
        if (fileAnswers->empty()) return {};
        auto answer = fileAnswers->front();
        fileAnswers->pop_front();
        return answer;
    }
};

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Every test starts on these two jobs, with CRLF line ends; DEMO sorts first and is loaded
        // at start.
        folder.write("DEMO.TRV", "L:OUI\r\nM:Bonjour\r\n");
        folder.write("PAIE.TRV", "A:5\r\n");
        start(platform);
    }

    // Starts the window on the folder as the program does; a window already open is dropped.
    void start(Platform& on) {
        // The form was built on the window, so it is dropped first.
        form.reset();
        window.reset();
        auto boxes = std::make_unique<ScriptedBoxes>();
        boxes->answers = &answers;
        boxes->messages = &messages;
        boxes->colors = &colors;
        boxes->colorDialogs = &colorDialogs;
        boxes->fileAnswers = &fileAnswers;
        // Kept as a raw pointer so a test can set onMessage after the window has taken the boxes.
        scriptedBoxes = boxes.get();
        window = std::make_unique<MainWindow>(std::move(boxes));
        form =
            std::make_unique<pravonefrm>(*window, on, clock, StartOptions{Text(), folder.text()});
        window->attach(*form);
        form->Form_Load();
        window->show();
        window->activateWindow();
        // Key clicks go to the focus widget, so the window must be active before any test presses
        // keys.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Presses keys as a user does: on the widget that has the keyboard focus. A list's click
    // arrives queued, so the events it posted are handled before the next key.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // A failed ASSERT in this void helper only returns from press; the calling test goes on.
        ASSERT_TRUE(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
    }

    QPlainTextEdit* text1() const {
        return window->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    }

    QStringList rows(QListWidget* list) const {
        QStringList result;
        for (int i = 0; i < list->count(); ++i)
            result << list->item(i)->text();
        return result;
    }

    testing::IsolatedTrash trash;  // deleted jobs go there
    // Reads the selected job again after its file was rewritten.
    void reloadSelectedJob() {
        const int row = window->list1()->currentRow();
        // Moving the selection to another row and back makes the form read the job file again,
        // which needs at least two jobs.
        window->list1()->setCurrentRow(row == 0 ? 1 : 0);
        window->list1()->setCurrentRow(row);
        QCoreApplication::processEvents();
    }

    testing::TempFolder folder;
    PosixPlatform platform;
    testing::FixedClock clock;
    std::deque<std::optional<Text>> answers;
    std::vector<Text> messages;
    std::deque<std::optional<std::int32_t>> colors;
    std::vector<std::int32_t> colorDialogs;
    std::deque<std::vector<Text>> fileAnswers;
    ScriptedBoxes* scriptedBoxes = nullptr;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<pravonefrm> form;
};

TEST_F(MainWindowTest, ShowsTheJobsWithTheFirstOneLoaded) {
    // Jobs appear without ".TRV", in name order, with the first one selected and its lines in
    // List2.
    EXPECT_EQ(rows(window->list1()), (QStringList{"DEMO", "PAIE"}));
    EXPECT_EQ(window->list1()->currentRow(), 0);
    EXPECT_EQ(rows(window->list2()), (QStringList{"L:OUI", "M:Bonjour"}));
    EXPECT_EQ(window->list2()->currentRow(), 0);
    EXPECT_EQ(window->statusPanel()->text(), QString(" donner un ordre "));
    // Dated by the test program itself: its month and year lie between the name and the notice.
    EXPECT_TRUE(window->windowTitle().startsWith("ž Pravone ž "))
        << window->windowTitle().toStdString();
    EXPECT_TRUE(window->windowTitle().endsWith(" par l'atelier Pravone ž"));
}

TEST_F(MainWindowTest, TheOrdersMenuHoldsEveryCommandInOrder) {
    const OrdersMenu& menu = window->ordersMenu();
    EXPECT_EQ(menu.menu->title(), QString("                &Ordres                "));
    QStringList captions;
    for (QAction* action : menu.menu->actions())
        captions << action->text();
    EXPECT_EQ(captions,
              (QStringList{"&Créer un travail", "&Interrompre l'attente", "&Lancer le travail",
                           "A&rrêter le travail", "&Quitter", "&Supprimer le travail",
                           "&Tester le travail", "&Visualiser le .log", "&Modifier le travail",
                           "c&Hanger les couleurs", "&Aide", "&Format lignes pour *.TRV"}));
    const std::pair<const char*, const char*> shortcuts[] = {
        {"cre", "Ctrl+C"}, {"int", "Ctrl+I"},  {"lan", "Ctrl+L"},   {"qui", "Ctrl+Q"},
        {"sup", "Ctrl+S"}, {"tes", "Ctrl+T"},  {"vis", "Ctrl+V"},   {"enl", "Ctrl+E"},
        {"rec", "Ctrl+R"}, {"mes", "Ctrl+F1"}, {"com", "Ctrl+F11"}, {"vari", "Shift+F5"},
        {"hau", "Ctrl+H"}, {"bas", "Ctrl+B"},  {"cou(3)", "F5"},    {"aid", "F1"},
    };
    for (const auto& [name, keys] : shortcuts) {
        ASSERT_TRUE(menu[name]) << name;
        EXPECT_EQ(menu[name]->shortcut(), QKeySequence(keys)) << name;
    }
    EXPECT_EQ(menu["ajo"]->menu()->actions().size(), 16);
    QStringList modify;
    for (QAction* action : menu["mod"]->menu()->actions())
        modify << action->text();
    EXPECT_EQ(modify, (QStringList{"&Enlever la ligne", "&Rectifier la ligne", "&Ajouter",
                                   "&Déplacer la ligne vers le", "A&nnuler la modification"}));
    EXPECT_EQ(menu["ann"]->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(menu["f(0)"]->text(),
              QString("    £Constante    %Paramètre    §Variable    &&Zones    "));
    EXPECT_EQ(menu["f(14)"]->text(), QString("VARiable:valeur"));
    EXPECT_EQ(menu["got"]->text(), QString("un \"&Go to\""));
}

TEST_F(MainWindowTest, CtrlCCreatesAJobAndShowsIt) {
    // The answer is queued before Ctrl+C opens the name box.
    answers.push_back(u"ALPHA");
    QTest::keyClick(window->list1(), Qt::Key_C, Qt::ControlModifier);
    // The new job takes its place in name order and is selected; it starts with three lines.
    EXPECT_EQ(rows(window->list1()), (QStringList{"ALPHA", "DEMO", "PAIE"}));
    EXPECT_EQ(window->list1()->currentRow(), 0);
    EXPECT_EQ(window->list2()->count(), 3);
    EXPECT_EQ(window->statusPanel()->text(), QString(" Travail créé "));
    EXPECT_TRUE(folder.exists("ALPHA.TRV"));
}

TEST_F(MainWindowTest, ChoosingAJobLoadsItsLines) {
    QTest::keyClick(window->list1(), Qt::Key_Down);
    // The row change reaches the form through queued events, which must be handled before List2 is
    // read.
    QCoreApplication::processEvents();
    EXPECT_EQ(rows(window->list2()), QStringList{"A:5"});
    EXPECT_EQ(form->jobs().selectedJobName(), u"PAIE");

    window->ordersMenu()["sup"]->trigger();
    EXPECT_EQ(rows(window->list1()), QStringList{"DEMO"});
    // After the deletion no job is selected.
    EXPECT_EQ(window->list1()->currentRow(), -1);
    EXPECT_EQ(window->statusPanel()->text(), QString(" travail 'PAIE' supprimé "));
}

TEST_F(MainWindowTest, F1ShowsTheHelpUntilACloseReturnsToTheLists) {
    // The help file is named after the test program and holds the single byte 0xE9 for é. It is
    // shown as "été", with each CRLF turned into "\n".
    folder.write("test_gui.TXT", "Aide \xE9t\xE9\r\nligne 2\r\n");
    const OrdersMenu& menu = window->ordersMenu();
    auto* text1 = window->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    const QSize listsSize = window->size();
    // Counts triggers of the run action, to prove that the disabled menu ignored Ctrl+L.
    QSignalSpy runs(menu["lan"], &QAction::triggered);

    QTest::keyClick(window->list1(), Qt::Key_F1);
    ASSERT_TRUE(text1->isVisible());
    EXPECT_EQ(text1->toPlainText(), QString("Aide été\nligne 2\n"));
    EXPECT_TRUE(window->isMaximized());
    // The window system resizes the window later: Text1 then follows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return text1->width() > listsSize.width(); }));
    // While the viewer shows, the whole menu is off, so Ctrl+L runs nothing and Ctrl+S leaves
    // DEMO.TRV in place.
    EXPECT_FALSE(menu.menu->isEnabled());
    EXPECT_FALSE(menu["lan"]->isEnabled());
    QTest::keyClick(text1, Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(text1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(runs.count(), 0);
    EXPECT_TRUE(folder.exists("DEMO.TRV"));
    QTest::keyClicks(text1, "abc");

    // A close request while the viewer shows only leaves the viewer. The window stays, no longer
    // maximised, back at its list size and fixed again, with its minimum equal to its maximum.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(text1->isVisible());
    EXPECT_FALSE(window->isMaximized());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == listsSize; }));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_TRUE(menu["lan"]->isEnabled());
    EXPECT_EQ(window->statusPanel()->text(), QString(" donner un ordre "));
    QTest::keyClick(window->list1(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(runs.count(), 1);

    QTest::keyClick(window->list1(), Qt::Key_F1);
    EXPECT_EQ(text1->toPlainText(), QString("Aide été\nligne 2\n"));
    // The first close leaves the viewer; the second ends the program.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(window->endRequested());
}

TEST_F(MainWindowTest, CtrlLRunsTheJobWithItsWaitsAndCtrlTChecksIt) {
    folder.write("DEMO.TRV", "M:Bonjour\r\nA:1\r\nM:fin\r\n");
    window->list1()->setCurrentRow(1);
    window->list1()->setCurrentRow(0);  // reload the job just rewritten
    QCoreApplication::processEvents();
    QTest::keyClick(window->list1(), Qt::Key_L, Qt::ControlModifier);
    // Both boxes showed in order, around the A:1 line.
    EXPECT_EQ(messages, (std::vector<Text>{u"Bonjour", u"fin"}));
    EXPECT_EQ(window->statusPanel()->text(), QString(" travail exécuté "));

    QTest::keyClick(window->list1(), Qt::Key_T, Qt::ControlModifier);
    auto* text1 = window->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    ASSERT_TRUE(text1->isVisible());
    EXPECT_TRUE(text1->toPlainText().contains(QString("M:fin\n\n\t**** pas d'Exécutable ?\n")));
    EXPECT_EQ(window->statusPanel()->text(), QString("'DEMO' testé "));
    EXPECT_FALSE(window->close());
}

TEST_F(MainWindowTest, CtrlVShowsTheLogOfTheSelectedJob) {
    QTest::keyClick(window->list1(), Qt::Key_V, Qt::ControlModifier);
    // Without DEMO.LOG only the status text reports the missing log; once the file exists, Ctrl+V
    // shows it in the viewer.
    EXPECT_EQ(window->statusPanel()->text(), QString(" pas de Log pour 'DEMO' "));
    folder.write("DEMO.LOG", "\t   18:30:05 M:Bonjour\r\n");
    QTest::keyClick(window->list1(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->statusPanel()->text(), QString(" Log de 'DEMO' "));
    auto* text1 = window->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    EXPECT_TRUE(text1->isVisible());
    EXPECT_EQ(text1->toPlainText(), QString("\t   18:30:05 M:Bonjour\n"));
}

TEST_F(MainWindowTest, F4RecoloursTheListsAndTheViewerButNotTheStatusBar) {
    const QColor statusBefore = window->statusBar()->palette().color(QPalette::Window);
    const QColor statusTextBefore = window->statusPanel()->palette().color(QPalette::WindowText);
    // The first F4 takes 0x563412; the second is cancelled.
    colors = {0x563412, std::nullopt};

    press(Qt::Key_F4);
    // Colour values keep red in the low byte: 0x563412 is red 0x12, green 0x34, blue 0x56.
    const QColor chosen(0x12, 0x34, 0x56);
    for (QWidget* widget :
         {static_cast<QWidget*>(window->list1()), static_cast<QWidget*>(window->list2()),
          static_cast<QWidget*>(text1())}) {
        EXPECT_EQ(widget->palette().color(QPalette::Base), chosen)
            << widget->objectName().toStdString();
    }
    // The status bar keeps its own colours.
    EXPECT_EQ(window->statusBar()->palette().color(QPalette::Window), statusBefore);
    EXPECT_EQ(window->statusPanel()->palette().color(QPalette::WindowText), statusTextBefore);

    // Cancel changes nothing; each dialog opened on its entry, a system colour at first.
    press(Qt::Key_F4);
    EXPECT_EQ(window->list2()->palette().color(QPalette::Base), chosen);
    EXPECT_EQ(colorDialogs,
              (std::vector<std::int32_t>{static_cast<std::int32_t>(0x80000005), 0x563412}));

    // Trace in that byte order: F2 takes 0x0000FF, red, for the label's background; F3 takes
    // 0x00FF00, green, for its text; F5 takes 0xFF0000, blue, for List1's text.
    colors = {0x0000FF, 0x00FF00, 0xFF0000};
    press(Qt::Key_F2);
    press(Qt::Key_F3);
    press(Qt::Key_F5);
    auto* label = window->findChild<QLabel*>();
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::green));
    EXPECT_EQ(window->list1()->palette().color(QPalette::Text), QColor(Qt::blue));
    EXPECT_EQ(window->statusBar()->palette().color(QPalette::Window), statusBefore);
}

TEST(Colors, SystemColoursFollowThePaletteOfTheDesktop) {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Text, QColor(0xDD, 0xDD, 0xDD));
    // Values with the 0x80000000 bit are taken from the given palette (Window, WindowText, Base
    // and Text here); the others are plain colours with red in the low byte.
    EXPECT_EQ(colorOf(static_cast<std::int32_t>(0x8000000F), dark), QColor(0x20, 0x20, 0x20));
    EXPECT_EQ(colorOf(static_cast<std::int32_t>(0x80000012), dark), QColor(0xEE, 0xEE, 0xEE));
    EXPECT_EQ(colorOf(static_cast<std::int32_t>(0x80000005), dark), QColor(0x10, 0x10, 0x10));
    EXPECT_EQ(colorOf(static_cast<std::int32_t>(0x80000008), dark), QColor(0xDD, 0xDD, 0xDD));
    EXPECT_EQ(colorOf(0x563412, dark), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(colorValue(QColor(0x12, 0x34, 0x56)), 0x563412);
}

TEST_F(MainWindowTest, CtrlQWritesTheSettingsThatTheNextStartReadsBack) {
    colors = {0x0000FF};
    press(Qt::Key_F2);
    window->move(300, 200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->pos() == QPoint(300, 200); }));
    // Twips per pixel: at 96 dpi, 1440/96 = 15, so (300, 200) is written as "4500,3000".
    const double twips = 1440.0 / window->logicalDpiX();

    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(window->endRequested());
    // The four colour entries are written in decimal as signed 32-bit numbers. 255 is the chosen
    // 0x0000FF; the other three are 0x80000012, 0x80000005 and 0x80000008.
    EXPECT_EQ(folder.read("test_gui.PRM"),
              " 255 \r\n-2147483630 \r\n-2147483643 \r\n-2147483640 \r\n" +
                  QString("%1,%2\r\n").arg(300 * twips).arg(200 * twips).toStdString());

    // A second window started on the same folder reads the settings back.
    start(platform);
    EXPECT_EQ(window->pos(), QPoint(300, 200));
    EXPECT_EQ(window->findChild<QLabel*>()->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(form->colorTable()[0], 0x0000FF);
}

TEST_F(MainWindowTest, ACloseWithoutCtrlQWritesNothing) {
    colors = {0x0000FF};
    press(Qt::Key_F2);
    window->move(300, 200);
    // A close request with no viewer shown ends the program but writes no settings file.
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(window->endRequested());
    EXPECT_FALSE(folder.exists("test_gui.PRM"));
}

TEST_F(MainWindowTest, AfterTheViewerEveryMenuKeyReachesItsCommand) {
    folder.write("DEMO.LOG", "journal\r\n");
    const OrdersMenu& menu = window->ordersMenu();
    QSignalSpy creates(menu["cre"], &QAction::triggered);
    QSignalSpy stops(menu["arr"], &QAction::triggered);
    QSignalSpy logs(menu["vis"], &QAction::triggered);
    const QPoint place = window->pos();
    const QSize size = window->size();

    // Each viewer (help, check report, log), closed by Escape or by the close request.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> openers[] = {{Qt::Key_F1, Qt::NoModifier},
                                                                 {Qt::Key_T, Qt::ControlModifier},
                                                                 {Qt::Key_V, Qt::ControlModifier},
                                                                 {Qt::Key_F1, Qt::NoModifier}};
    // Passes 0 and 2 close the viewer with Escape, passes 1 and 3 with a close request. The
    // increment in the test makes round count the finished passes below it.
    int round = 0;
    for (const auto& [key, modifiers] : openers) {
        SCOPED_TRACE(round);
        press(key, modifiers);
        ASSERT_TRUE(text1()->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), text1());
        if (round++ % 2 == 0)
            press(Qt::Key_Escape);
        else
            EXPECT_FALSE(window->close());
        ASSERT_FALSE(text1()->isVisible());
        EXPECT_EQ(window->statusPanel()->text(), QString(" donner un ordre "));
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == size; }));
        EXPECT_EQ(window->pos(), place);
        EXPECT_NE(QApplication::focusWidget(), text1());

        // Cancels the name box that Ctrl+C opens, so no job is created.
        answers.push_back(std::nullopt);
        press(Qt::Key_C, Qt::ControlModifier);
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(creates.count(), round);
        EXPECT_EQ(stops.count(), round);
        // Trace: the third opener is Ctrl+V itself, so from that pass on the log action has fired
        // once more. After pass 3, for example, three Ctrl+V presses below plus one opener make 4.
        EXPECT_EQ(logs.count(), round + (round > 2 ? 1 : 0));
        EXPECT_TRUE(text1()->isVisible());  // Ctrl+V opened the log
        press(Qt::Key_Escape);
    }

    // With the focus in either list, the keys still go to the menu and do their work.
    window->list2()->setFocus();
    answers.push_back(u"ALPHA");
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(folder.exists("ALPHA.TRV"));
    EXPECT_EQ(window->statusPanel()->text(), QString(" Travail créé "));
}

// Whether a widget claims the keys for itself before the menu's shortcuts see them.
bool widgetTakes(QWidget* widget, Qt::Key key) {
    // Sent as ignored: a widget that wants the key for itself accepts the event, and the menu
    // shortcut then never fires.
    QKeyEvent override(QEvent::ShortcutOverride, key, Qt::ControlModifier);
    override.ignore();
    QCoreApplication::sendEvent(widget, &override);
    return override.isAccepted();
}

TEST_F(MainWindowTest, NoWidgetTakesTheMenuKeysWhileTheMenuIsAvailable) {
    for (QWidget* widget :
         {static_cast<QWidget*>(window->list1()), static_cast<QWidget*>(window->list2()),
          static_cast<QWidget*>(text1())}) {
        for (Qt::Key key : {Qt::Key_C, Qt::Key_V, Qt::Key_A})
            EXPECT_FALSE(widgetTakes(widget, key)) << widget->objectName().toStdString() << key;
    }
    // In the viewer the menu is off: Text1 copies and selects its text with the usual keys.
    press(Qt::Key_F1);
    EXPECT_TRUE(widgetTakes(text1(), Qt::Key_C));
    EXPECT_TRUE(widgetTakes(text1(), Qt::Key_A));
}

TEST_F(MainWindowTest, DuringARunsWaitCtrlIAndCtrlAReachTheRun) {
    folder.write("DEMO.TRV", "A:30\r\nM:attente interrompue\r\nA:30\r\nM:jamais\r\n");
    press(Qt::Key_Down);
    press(Qt::Key_Up);  // reload the job just rewritten
    QCoreApplication::processEvents();
    // Four lines prove the rewritten file was read before the run.
    ASSERT_EQ(form->jobs().lines().size(), 4u);

    // The keys come while the run waits: the first wait is interrupted, the second one stopped.
    int waits = 0;
    std::function<void()> keyInWait;
    keyInWait = [&] {
        // Polls every 10 ms until the run reports a wait in progress, so each key lands inside a
        // wait rather than before it.
        if (form->engine().waits().waitSeconds() <= 0) {
            QTimer::singleShot(10, keyInWait);
            return;
        }
        ++waits;
        press(waits == 1 ? Qt::Key_I : Qt::Key_A, Qt::ControlModifier);
        if (waits == 1) QTimer::singleShot(10, keyInWait);
    };
    QTimer::singleShot(10, keyInWait);
    // The run starts inside this key click, and the timers above fire during it; the click returns
    // once the run has stopped.
    press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(waits, 2);
    EXPECT_EQ(messages, std::vector<Text>{u"attente interrompue"});
    EXPECT_EQ(window->statusPanel()->text(), QString(" travail arrêté "));
}

TEST_F(MainWindowTest, ClickingTheSelectedJobReloadsIt) {
    folder.write("DEMO.TRV", "M:nouveau\r\nM:texte\r\nA:1\r\n");
    QListWidget* list1 = window->list1();
    // A click on the job already selected changes no selection, yet it must still read the
    // rewritten file.
    const QPoint onDemo = list1->visualItemRect(list1->item(0)).center();
    QTest::mouseClick(list1->viewport(), Qt::LeftButton, {}, onDemo);
    // The reload arrives through queued events, hence the wait for the new count.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->list2()->count() == 3; }));
    EXPECT_EQ(window->list2()->item(0)->text(), QString("M:nouveau"));
    EXPECT_EQ(list1->currentRow(), 0);

    // A click on another job loads it once.
    const QPoint onPaie = list1->visualItemRect(list1->item(1)).center();
    QTest::mouseClick(list1->viewport(), Qt::LeftButton, {}, onPaie);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->list2()->count() == 1; }));
    EXPECT_EQ(form->jobs().selectedJobName(), u"PAIE");
}

TEST_F(MainWindowTest, AWindowWiderThanTheScreenStopsAtItsEdgeAndList2Scrolls) {
    folder.write("LONG.TRV", "M:" + std::string(200, 'x') + "\r\n");
    QListWidget* list1 = window->list1();
    list1->setCurrentRow(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->list2()->count() == 1; }));
    const QRect available = window->screen()->availableGeometry();
    // The long line would make the window wider than the screen. Its frame is held to the
    // available width and left edge, and List2 scrolls horizontally instead.
    EXPECT_EQ(window->frameGeometry().width(), available.width());
    EXPECT_EQ(window->frameGeometry().left(), available.left());
    EXPECT_LE(window->list2()->geometry().right(), window->width());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window->list2()->horizontalScrollBar()->maximum() > 0; }));

    list1->setCurrentRow(0);  // a short job gives the window its own width again
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->list2()->count() == 2; }));
    EXPECT_LT(window->frameGeometry().width(), available.width());
}

TEST_F(MainWindowTest, TheCaptionDatesTheExecutable) {
    folder.write("pravone", "programme");
    folder.setModified("pravone", 2024, 8, 15);
    // This platform reports the given file as the program. Its modification date, 15 August 2024,
    // becomes "Août 2024" in the caption.
    testing::ProgramFilePlatform dated(folder.text() + u"pravone");
    start(dated);
    EXPECT_EQ(window->windowTitle(), QString("ž Pravone ž Août 2024 par l'atelier Pravone ž"));
}

TEST(Translations, StandardButtonsReadInFrench) {
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    // The "&" is removed because a translated text may carry a mnemonic.
    EXPECT_EQ(box.button(QDialogButtonBox::Ok)->text().remove('&'), QString("OK"));
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove('&'), QString("Annuler"));
    EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text().remove('&'), QString("Oui"));
}

// A picture of the window with the sample jobs, for a person to look at without a display.
TEST(Screenshot, TheWindowWithTheSampleJobs) {
    testing::TempFolder folder;
    // Only .TRV files are copied, so the window lists the sample jobs alone.
    for (const auto& entry : std::filesystem::directory_iterator(PRAVONE_SAMPLES_DIR)) {
        if (entry.path().extension() == ".TRV")
            std::filesystem::copy_file(entry.path(),
                                       folder.path() + entry.path().filename().string());
    }
    PosixPlatform platform;
    testing::FixedClock clock;
    MainWindow window;
    pravonefrm form(window, platform, clock, StartOptions{Text(), folder.text()});
    window.attach(form);
    form.Form_Load();
    window.show();
    // Exposed rather than active: the picture needs the window painted, not the keyboard focus.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_GE(window.list1()->count(), 1);

    const QPixmap picture = window.grab();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QStringLiteral(PRAVONE_SCREENSHOT)));
    // grab works in device pixels, so the picture is the window size times the device pixel ratio.
    EXPECT_EQ(picture.size(), window.size() * picture.devicePixelRatio());
}

// Editing by keyboard: List2 reached with Tab, a line chosen with the arrow keys, then the
// shortcuts of "&Modifier le travail", each change found in the job file at once.
TEST_F(MainWindowTest, EditingByKeyboardChangesTheJobFile) {
    // Tab moves the focus from List1 to List2.
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->list2());
    press(Qt::Key_Down);
    ASSERT_EQ(form->jobs().selectedLine(), 1);

    answers.push_back(u"FC,a.txt,b.txt");
    press(Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(rows(window->list2()), (QStringList{"L:OUI", "C:FC,a.txt,b.txt", "M:Bonjour"}));
    EXPECT_EQ(window->statusPanel()->text(), QString(" commande ajoutée "));
    EXPECT_EQ(folder.read("DEMO.TRV"), "L:OUI\r\nC:FC,a.txt,b.txt\r\nM:Bonjour\r\n");

    press(Qt::Key_Down);  // no current line: the first one
    press(Qt::Key_End);
    // Trace: Down selects row 0 and End row 2, M:Bonjour. Ctrl+H moves that line up to row 1, and
    // the selection follows it.
    press(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(rows(window->list2()), (QStringList{"L:OUI", "M:Bonjour", "C:FC,a.txt,b.txt"}));
    EXPECT_EQ(window->list2()->currentRow(), 1);
    EXPECT_EQ(folder.read("DEMO.TRV"), "L:OUI\r\nM:Bonjour\r\nC:FC,a.txt,b.txt\r\n");

    press(Qt::Key_Up);
    // Ctrl+E removes L:OUI at row 0 and leaves no line selected.
    press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(rows(window->list2()), (QStringList{"M:Bonjour", "C:FC,a.txt,b.txt"}));
    EXPECT_EQ(window->list2()->currentRow(), -1);
    EXPECT_EQ(folder.read("DEMO.TRV"), "M:Bonjour\r\nC:FC,a.txt,b.txt\r\n");

    // Ctrl+Z brings back the lines as they were before the removal, in the file too.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rows(window->list2()), (QStringList{"L:OUI", "M:Bonjour", "C:FC,a.txt,b.txt"}));
    EXPECT_EQ(window->statusPanel()->text(), QString(" modification annulée "));
    EXPECT_EQ(folder.read("DEMO.TRV"), "L:OUI\r\nM:Bonjour\r\nC:FC,a.txt,b.txt\r\n");
}

// An input box takes the focus and gives it back to List2, which has no line selected after an
// addition: the next addition goes at the end, not before a first line the focus would pick.
TEST_F(MainWindowTest, TheFocusComingBackLeavesListTwoWithoutSelection) {
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->list2());
    answers.push_back(u"premier");
    // With row 0 current, "premier" goes before L:OUI.
    press(Qt::Key_F1, Qt::ControlModifier);
    press(Qt::Key_Backtab);  // the focus leaves List2 and comes back, as around a box
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->list2());
    EXPECT_EQ(form->jobs().selectedLine(), -1);
    answers.push_back(u"dernier");
    // With no line selected, "dernier" goes at the end.
    press(Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(folder.read("DEMO.TRV"), "M:premier\r\nL:OUI\r\nM:Bonjour\r\nM:dernier\r\n");
}

// Every command of "&Ajouter" and the line commands answer their shortcut from List2.
TEST_F(MainWindowTest, EveryEditingShortcutReachesItsCommand) {
    constexpr auto ctrl = Qt::ControlModifier;
    constexpr auto shift = Qt::ShiftModifier;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifier modifier;
        std::optional<Text> answer;
        const char* added;
    } cases[] = {
        {Qt::Key_F1, ctrl, u"m", "M:m"},
        {Qt::Key_F2, ctrl, {}, ""},
        {Qt::Key_F4, ctrl, u"5", "A:5"},
        {Qt::Key_F5, ctrl, u"2", "F:2"},
        {Qt::Key_F6, ctrl, u"x", "G:x"},
        {Qt::Key_F8, ctrl, u"oui", "L:OUI"},
        {Qt::Key_F9, ctrl, u"sh", "E:sh"},
        {Qt::Key_F11, ctrl, u"n", "N:n"},
        {Qt::Key_F12, ctrl, u"&A,=,1", "O:&A,=,1"},
        {Qt::Key_F1, shift, u"p", "P:p"},
        {Qt::Key_F2, shift, u"q", "Q:q"},
        {Qt::Key_F3, shift, u"ICI", "R:ICI"},
        {Qt::Key_F4, shift, u"=,a,a,ICI", "S:=,a,a,ICI"},
        {Qt::Key_F5, shift, u"v", "V:v"},
    };
    window->list2()->setFocus();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.added);
        // Each case selects row 0, so each new line goes in before it and is read back at row 0.
        window->list2()->setCurrentRow(0);
        QCoreApplication::processEvents();
        if (c.answer) answers.push_back(c.answer);
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifier);
        // Ctrl+F2 asks nothing and adds an empty line; Ctrl+F8 upper-cases its answer.
        EXPECT_EQ(window->list2()->item(0)->text(), QString(c.added));
        // An answer left in the queue would mean the shortcut opened no box.
        EXPECT_TRUE(answers.empty());
    }
    fileAnswers.push_back({folder.text() + u"mon outil"});
    window->list2()->setCurrentRow(0);
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7, ctrl);
    // The chosen file's path comes back after "E:" in quotes.
    EXPECT_EQ(window->list2()->item(0)->text(),
              "E:\"" + QString::fromStdString(folder.path()) + "mon outil\"");

    window->list2()->setCurrentRow(0);
    QCoreApplication::processEvents();
    answers.push_back(u"M:retapée");
    // Ctrl+R replaces row 0, the E: line, with the typed line. Ctrl+B then moves it down to row 1,
    // so row 0 shows V:v again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, ctrl);
    EXPECT_EQ(window->list2()->item(0)->text(), QString("M:retapée"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, ctrl);
    EXPECT_EQ(window->list2()->item(1)->text(), QString("M:retapée"));
    EXPECT_EQ(window->list2()->currentRow(), 1);
    // Trace: "V:v\r\n" is 5 bytes and "M:retap\xE9e\r\n" is 11, so the first 16 bytes show é
    // written as the single byte 0xE9.
    EXPECT_EQ(folder.read("DEMO.TRV").substr(0, 16),
              "V:v\r\nM:retap\xE9"
              "e\r\n");
}

// The real file dialog: its title, its four types with "Tous" chosen, several existing files.
TEST_F(MainWindowTest, TheFileDialogOffersTheProgramTypesWithEveryFileChosen) {
    folder.write("outil", "");
    folder.write("autre outil", "");
    QString title, selectedFilter;
    QStringList filters;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    bool seen = false;
    int polls = 0;
    QTimer poll;
    // Types two names into the dialog and opens them, again until the dialog has taken them (it
    // reads its folder in the background); gives up after five seconds rather than hang.
    poll.callOnTimeout([&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (++polls > 500 && dialog) static_cast<QDialog*>(dialog)->reject();
        if (!dialog || !dialog->isVisible()) return;
        if (!seen) {
            seen = true;
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            selectedFilter = dialog->selectedNameFilter();
            mode = dialog->fileMode();
            // The dialog is pointed at the temporary folder, so the typed names resolve there.
            dialog->setDirectory(QString::fromStdString(folder.path()));
        }
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Two quoted names in the name field choose both files, as the ExistingFiles mode allows.
        if (name) name->setText(QStringLiteral("\"outil\" \"autre outil\""));
        static_cast<QDialog*>(dialog)->accept();  // as the Open button does
    });
    poll.start(10);
    // A window closed by an earlier test asked the application to end, which makes every modal
    // loop return at once; one turn of the application's own loop clears that request.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    QtBoxes boxes;
    const std::vector<Text> chosen = boxes.openFiles(
        window.get(), u" Choix du Fichier pour la commande ",
        {{u".EXE", u"*.EXE"}, {u".COM", u"*.COM"}, {u".BAT", u"*.BAT"}, {u"Tous", u"*.*"}}, 3);
    poll.stop();
    ASSERT_TRUE(seen);
    EXPECT_EQ(title, QString(" Choix du Fichier pour la commande "));
    // The "*.*" pattern is offered as "*", and the names chosen here have no extension.
    EXPECT_EQ(filters, (QStringList{".EXE (*.EXE)", ".COM (*.COM)", ".BAT (*.BAT)", "Tous (*)"}));
    EXPECT_EQ(selectedFilter, QString("Tous (*)"));
    EXPECT_EQ(mode, QFileDialog::ExistingFiles);
    EXPECT_EQ(chosen,
              (std::vector<Text>{folder.text() + u"outil", folder.text() + u"autre outil"}));
}

TEST_F(MainWindowTest, ANameThatIsNotUtf8ShowsItsBytesAsWindows1252Characters) {
    // Both the name and the content hold the lone byte 0xE9, which is not valid UTF-8.
    folder.write("\xE9t\xE9X.TRV", "M:\xE9t\xE9\r\n");
    // The first move lists the jobs again, the second reaches the new one.
    QTest::keyClick(window->list1(), Qt::Key_Down);
    QCoreApplication::processEvents();
    QTest::keyClick(window->list1(), Qt::Key_Down);
    QCoreApplication::processEvents();
    // Each 0xE9 byte shows as é, read as Windows-1252.
    EXPECT_EQ(rows(window->list1()), (QStringList{"DEMO", "PAIE", "éTéX"}));
    EXPECT_EQ(rows(window->list2()), QStringList{"M:été"});
}

// A run brings List2's selection up to date only when the window gets its events; the user
// still sees the line being carried out at each box and wait, and where a stop left the run.
TEST_F(MainWindowTest, ARunShowsItsLineAtEveryBoxWaitAndStop) {
    // The lines by row are 1 M:un, 2 A:5, 3 G:fin, 4 M:jamais, 5 R:fin and 6 M:deux. The run skips
    // row 4, so boxes come at rows 1 and 6.
    folder.write("DEMO.TRV", "N:debut\r\nM:un\r\nA:5\r\nG:fin\r\nM:jamais\r\nR:fin\r\nM:deux\r\n");
    reloadSelectedJob();
    std::vector<int> rowsAtBoxes;
    int rowInWait = -1;
    // The scripted boxes return at once, so the 50 ms timer set at the first box fires while the
    // run waits on A:5, at row 2.
    scriptedBoxes->onMessage = [&] {
        rowsAtBoxes.push_back(window->list2()->currentRow());
        if (rowsAtBoxes.size() > 1) return;
        // Once the wait has begun, the user looks at List2, then ends the wait with Ctrl+I.
        QTimer::singleShot(50, [&] {
            rowInWait = window->list2()->currentRow();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
        });
    };
    ASSERT_TRUE(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(messages, (std::vector<Text>{u"un", u"deux"}));
    EXPECT_EQ(rowsAtBoxes, (std::vector<int>{1, 6}));
    EXPECT_EQ(rowInWait, 2);
    EXPECT_EQ(window->list2()->currentRow(), 6);
    EXPECT_EQ(window->statusPanel()->text(), QString(" travail exécuté "));

    // A loop without end, stopped with Ctrl+A: List2 shows the line where the run stopped.
    folder.write("DEMO.TRV", "N:debut\r\nR:boucle\r\nO:&N,+,1\r\nG:boucle\r\n");
    reloadSelectedJob();
    QTimer::singleShot(
        100, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier); });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(window->statusPanel()->text(), QString(" travail arrêté "));
    // The stop can come at any line of the loop, so the test only asks that List2 match the form's
    // selected line.
    EXPECT_GE(form->jobs().selectedLine(), 1);
    EXPECT_EQ(window->list2()->currentRow(), form->jobs().selectedLine());
}

}  // namespace
}  // namespace pravone

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The French translations must be installed before any test, or the program returns 1 and runs
    // none; the button texts checked above depend on them.
    if (!pravone::installFrenchTranslations()) return 1;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
