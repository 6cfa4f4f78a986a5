#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "MainWindow.h"
#include "PosixPlatform.h"
#include "QtText.h"
#include "app/pravonefrm.h"
#include "support/ScriptedUi.h"
#include "support/TempFolder.h"

namespace pravone {
namespace {

// Answers the window's input boxes from a queue and records its message boxes.
class ScriptedBoxes : public Boxes {
  public:
    std::deque<std::optional<Text>>* answers;
    std::vector<Text>* messages;

    std::function<void()> onMessage;  // called as each message box shows

    void message(QWidget*, const Text& text, const Text&, BoxIcon) override {
        messages->push_back(text);
        if (onMessage) onMessage();
    }
    std::optional<Text> input(QWidget*, const Text&, const Text&, const Text&) override {
        if (answers->empty()) return std::nullopt;
        auto answer = answers->front();
        answers->pop_front();
        return answer;
    }
    std::optional<std::int32_t> color(QWidget*, std::int32_t) override { return std::nullopt; }
    std::vector<Text> openFiles(QWidget*, const Text&, const std::vector<FileFilter>&,
                                int) override {
        return {};
    }
};

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.write("DEMO.TRV", "L:OUI\r\nM:Bonjour\r\n");
        folder.write("PAIE.TRV", "A:5\r\n");
        auto boxes = std::make_unique<ScriptedBoxes>();
        boxes->answers = &answers;
        boxes->messages = &messages;
        scriptedBoxes = boxes.get();
        window = std::make_unique<MainWindow>(std::move(boxes));
        form = std::make_unique<pravonefrm>(*window, platform, clock,
                                            StartOptions{Text(), folder.text()});
        window->attach(*form);
        form->Form_Load();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QStringList rows(QListWidget* list) const {
        QStringList result;
        for (int i = 0; i < list->count(); ++i)
            result << list->item(i)->text();
        return result;
    }

    // Reads the selected job again after its file was rewritten.
    void reloadSelectedJob() {
        const int row = window->list1()->currentRow();
        window->list1()->setCurrentRow(row == 0 ? 1 : 0);
        window->list1()->setCurrentRow(row);
        QCoreApplication::processEvents();
    }

    testing::TempFolder folder;
    PosixPlatform platform;
    testing::FixedClock clock;
    std::deque<std::optional<Text>> answers;
    std::vector<Text> messages;
    ScriptedBoxes* scriptedBoxes = nullptr;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<pravonefrm> form;
};

TEST_F(MainWindowTest, ShowsTheJobsWithTheFirstOneLoaded) {
    EXPECT_EQ(rows(window->list1()), (QStringList{"DEMO", "PAIE"}));
    EXPECT_EQ(window->list1()->currentRow(), 0);
    EXPECT_EQ(rows(window->list2()), (QStringList{"L:OUI", "M:Bonjour"}));
    EXPECT_EQ(window->list2()->currentRow(), 0);
    EXPECT_EQ(window->statusPanel()->text(), QString(" donner un ordre "));
    EXPECT_EQ(window->windowTitle(), QString("Pravone"));
}

TEST_F(MainWindowTest, TheOrdersMenuHoldsEveryCommandInOrder) {
    const OrdersMenu& menu = window->ordersMenu();
    EXPECT_EQ(menu.menu->title(), QString("                &Ordres                "));
    QStringList captions;
    for (QAction* action : menu.menu->actions())
        captions << action->text();
    EXPECT_EQ(captions,
              (QStringList{"&Créer un travail", "&Interrompre l'attente", "&Lancer le travail",
                           "&Arrêter le travail", "&Quitter", "&Supprimer le travail",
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
    EXPECT_EQ(menu["f(0)"]->text(),
              QString("    £Constante    %Paramètre    §Variable    &&Zones    "));
    EXPECT_EQ(menu["f(14)"]->text(), QString("VARiable:valeur"));
    EXPECT_EQ(menu["got"]->text(), QString("un \"&Go to\""));
}

TEST_F(MainWindowTest, CtrlCCreatesAJobAndShowsIt) {
    answers.push_back(u"ALPHA");
    QTest::keyClick(window->list1(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(rows(window->list1()), (QStringList{"ALPHA", "DEMO", "PAIE"}));
    EXPECT_EQ(window->list1()->currentRow(), 0);
    EXPECT_EQ(window->list2()->count(), 3);
    EXPECT_EQ(window->statusPanel()->text(), QString(" Travail créé "));
    EXPECT_TRUE(folder.exists("ALPHA.TRV"));
}

TEST_F(MainWindowTest, ChoosingAJobLoadsItsLines) {
    QTest::keyClick(window->list1(), Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(rows(window->list2()), QStringList{"A:5"});
    EXPECT_EQ(form->jobs().selectedJobName(), u"PAIE");

    window->ordersMenu()["sup"]->trigger();
    EXPECT_EQ(rows(window->list1()), QStringList{"DEMO"});
    EXPECT_EQ(window->list1()->currentRow(), -1);
    EXPECT_EQ(window->statusPanel()->text(), QString(" travail 'PAIE' supprimé "));
}

TEST_F(MainWindowTest, F1ShowsTheHelpUntilACloseReturnsToTheLists) {
    folder.write("test_gui.TXT", "Aide \xE9t\xE9\r\nligne 2\r\n");
    const OrdersMenu& menu = window->ordersMenu();
    auto* text1 = window->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    const QSize listsSize = window->size();
    QSignalSpy runs(menu["lan"], &QAction::triggered);

    QTest::keyClick(window->list1(), Qt::Key_F1);
    ASSERT_TRUE(text1->isVisible());
    EXPECT_EQ(text1->toPlainText(), QString("Aide été\nligne 2\n"));
    EXPECT_TRUE(window->isMaximized());
    // The window system resizes the window later: Text1 then follows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return text1->width() > listsSize.width(); }));
    EXPECT_FALSE(menu.menu->isEnabled());
    EXPECT_FALSE(menu["lan"]->isEnabled());
    QTest::keyClick(text1, Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(text1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(runs.count(), 0);
    EXPECT_TRUE(folder.exists("DEMO.TRV"));
    QTest::keyClicks(text1, "abc");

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
    EXPECT_EQ(window->statusPanel()->text(), QString(" pas de Log pour 'DEMO' "));
    folder.write("DEMO.LOG", "\t   18:30:05 M:Bonjour\r\n");
    QTest::keyClick(window->list1(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->statusPanel()->text(), QString(" Log de 'DEMO' "));
    auto* text1 = window->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    EXPECT_TRUE(text1->isVisible());
    EXPECT_EQ(text1->toPlainText(), QString("\t   18:30:05 M:Bonjour\n"));
}

// A run brings List2's selection up to date only when the window gets its events; the user
// still sees the line being carried out at each box and wait, and where a stop left the run.
TEST_F(MainWindowTest, ARunShowsItsLineAtEveryBoxWaitAndStop) {
    folder.write("DEMO.TRV", "N:debut\r\nM:un\r\nA:5\r\nG:fin\r\nM:jamais\r\nR:fin\r\nM:deux\r\n");
    reloadSelectedJob();
    std::vector<int> rowsAtBoxes;
    int rowInWait = -1;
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
    EXPECT_GE(form->jobs().selectedLine(), 1);
    EXPECT_EQ(window->list2()->currentRow(), form->jobs().selectedLine());
}

}  // namespace
}  // namespace pravone

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
