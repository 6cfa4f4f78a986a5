#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "Boxes.h"
#include "OrdersMenu.h"
#include "ports/Ui.h"

class QKeyEvent;
class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace pravone {

class pravonefrm;

// The program's window: draws what the core's pravonefrm holds and forwards the user's actions
// to its handlers. It keeps no state of its own beyond its widgets.
class MainWindow : public QMainWindow, public Ui {
  public:
    explicit MainWindow(std::unique_ptr<Boxes> boxes = std::make_unique<QtBoxes>());

    // Connects the window to the core; call before Form_Load.
    void attach(pravonefrm& form);
    // True once the core asked to end the program.
    bool endRequested() const { return endRequested_; }

    const OrdersMenu& ordersMenu() const { return menu_; }
    QListWidget* list1() const { return list1_; }
    QListWidget* list2() const { return list2_; }
    QLabel* statusPanel() const { return status_; }

    // Ui
    void messageBox(const Text& text, const Text& title, BoxIcon icon) override;
    std::optional<Text> inputBox(const Text& prompt, const Text& title,
                                 const Text& defaultAnswer) override;
    std::optional<std::int32_t> colorDialog(std::int32_t initial) override;
    std::vector<Text> openFileDialog(const Text& title, const std::vector<FileFilter>& filters,
                                     int selectedFilter) override;
    void statusChanged(const Text& text) override;
    void listsChanged() override;
    void selectionChanged() override;
    void windowChanged() override;
    void viewerOpened() override;
    void showWindow() override;
    std::optional<TwipsPoint> windowPosition() override;
    void processEvents() override;
    void waitForEvents() override;
    void setTimerInterval(int milliseconds) override;
    void endProgram() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Keeps the menu's shortcuts from the lists and Text1, closes the viewer on Escape and
    // notes the row a click on List1 starts from.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void connectMenu();
    void connectList1Clicks();
    // True when the keys are the shortcut of a menu command that is available now.
    bool isMenuShortcut(const QKeyEvent* keys) const;
    void applyColors();
    void applyLayout();
    void enableMenu(bool enabled);
    // Maximizes the window for the viewer or brings it back; true when it came back.
    bool applyWindowState();
    // The widest the window may be to fit the screen's available width with its frame.
    int widestWindow();
    void applyViewerLayout();
    // Brings the lists' selection up to the core's when a run left it behind (or always).
    void showSelection(bool always = false);
    int twipsToPixels(double twips) const;
    double pixelsToTwips(int pixels) const;

    std::unique_ptr<Boxes> boxes_;
    pravonefrm* form_ = nullptr;
    OrdersMenu menu_;
    QLabel* label0_;
    QLabel* label1_;
    QListWidget* list1_;
    QListWidget* list2_;
    QPlainTextEdit* text1_;
    QLabel* status_;
    QTimer timer1_;
    bool endRequested_ = false;
    // Where the window stood and which list had the focus before the viewer maximized it.
    QRect normalGeometry_;
    int frameWidth_ = 0;  // how much wider the frame is than the window, once known
    QPointer<QWidget> focusBeforeViewer_;
    // List1's selected row when the mouse button went down on it.
    int list1RowAtPress_ = -1;
    bool selectionPending_ = false;  // a run selected lines the lists do not show yet
};

}  // namespace pravone
