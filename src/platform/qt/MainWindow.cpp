#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <cmath>

#include "Colors.h"
#include "EntryItem.h"
#include "QtText.h"
#include "app/Layout.h"
#include "app/TextViewer.h"
#include "app/pravonefrm.h"

namespace pravone {

namespace {

// "Courier New" 9 points bold, or its metric twin when it is not installed.
QFont listFont() {
    const QString family = QFontDatabase::hasFamily(QStringLiteral("Courier New"))
                               ? QStringLiteral("Courier New")
                               : QStringLiteral("Liberation Mono");
    QFont font(family, 9, QFont::Bold);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// The window's height as created: a client area of 6780 twips.
constexpr double kCreatedClientHeight = 6780;

// Makes the row current and selected, or none with -1. Set through the view, so that the focus
// coming back to a list without selection does not make its first row current (and chosen).
void setRow(QListWidget* list, int row) {
    list->setCurrentIndex(list->model()->index(row, 0));
}

void fillList(QListWidget* list, const std::vector<Text>& entries, int selected) {
    const QSignalBlocker blocker(list);
    list->clear();
    for (int row = 0; row < static_cast<int>(entries.size()); ++row)
        list->addItem(new EntryItem(entries, row));
    setRow(list, selected);
}

void selectRow(QListWidget* list, int row) {
    if (list->currentRow() == row) return;
    const QSignalBlocker blocker(list);
    setRow(list, row);
}

}  // namespace

MainWindow::MainWindow(std::unique_ptr<Boxes> boxes) : boxes_(std::move(boxes)) {
    // A fixed border with a close button and no minimize or maximize button; a normal window
    // all the same, not a tool window, so that the task bar shows it.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    menu_ = buildOrdersMenu(menuBar());

    auto* central = new QWidget(this);
    setCentralWidget(central);
    label0_ = new QLabel(QStringLiteral(" Travaux "), central);
    label1_ = new QLabel(QStringLiteral(" Commandes "), central);
    for (QLabel* label : {label0_, label1_}) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAutoFillBackground(true);
        label->adjustSize();
    }
    list1_ = new QListWidget(central);
    list2_ = new QListWidget(central);
    list1_->setObjectName(QStringLiteral("List1"));
    list2_->setObjectName(QStringLiteral("List2"));
    text1_ = new QPlainTextEdit(central);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text1_->hide();
    for (QWidget* widget : {static_cast<QWidget*>(list1_), static_cast<QWidget*>(list2_),
                            static_cast<QWidget*>(text1_)}) {
        widget->setFont(listFont());
        widget->installEventFilter(this);
    }
    // Every row has the height of one line of the same font: rows are measured once, not at
    // every selection of a run.
    for (QListWidget* list : {list1_, list2_})
        list->setUniformItemSizes(true);

    status_ = new QLabel(statusBar());
    status_->setObjectName(QStringLiteral("msg"));
    statusBar()->addWidget(status_, 1);
    statusBar()->setSizeGripEnabled(false);

    timer1_.setTimerType(Qt::PreciseTimer);
}

void MainWindow::attach(pravonefrm& form) {
    form_ = &form;
    connectMenu();
    connectList1Clicks();
    connect(&timer1_, &QTimer::timeout, this, [this] { form_->Timer1_Timer(); });
    // Queued, so that a handler that refills a list never runs inside that list's own event.
    connect(
        list1_, &QListWidget::currentRowChanged, this,
        [this](int row) {
            if (row >= 0) form_->List1_Click(row);
        },
        Qt::QueuedConnection);
    connect(
        list2_, &QListWidget::currentRowChanged, this,
        [this](int row) {
            if (row >= 0) form_->List2_Click(row);
        },
        Qt::QueuedConnection);
}

void MainWindow::connectMenu() {
    const std::pair<const char*, void (pravonefrm::*)()> handlers[] = {
        {"cre", &pravonefrm::cre_Click},  // Ctrl+C
        {"int", &pravonefrm::int_Click},  // Ctrl+I
        {"lan", &pravonefrm::lan_Click},  // Ctrl+L
        {"arr", &pravonefrm::arr_Click},  // Ctrl+A
        {"qui", &pravonefrm::qui_Click},  // Ctrl+Q
        {"sup", &pravonefrm::sup_Click},  // Ctrl+S
        {"tes", &pravonefrm::tes_Click},  // Ctrl+T
        {"vis", &pravonefrm::vis_Click},  // Ctrl+V
        {"aid", &pravonefrm::aid_Click},  // F1
        // "&Modifier le travail"
        {"enl", &pravonefrm::enl_Click},    // Ctrl+E
        {"rec", &pravonefrm::rec_Click},    // Ctrl+R
        {"hau", &pravonefrm::hau_Click},    // Ctrl+H
        {"bas", &pravonefrm::bas_Click},    // Ctrl+B
        {"ann", &pravonefrm::ann_Click},    // Ctrl+Z
        {"mes", &pravonefrm::mes_Click},    // Ctrl+F1
        {"bla", &pravonefrm::bla_Click},    // Ctrl+F2
        {"cde", &pravonefrm::cde_Click},    // Ctrl+F3
        {"att", &pravonefrm::att_Click},    // Ctrl+F4
        {"fin", &pravonefrm::fin_Click},    // Ctrl+F5
        {"got", &pravonefrm::got_Click},    // Ctrl+F6
        {"par", &pravonefrm::par_Click},    // Ctrl+F7
        {"opl", &pravonefrm::opl_Click},    // Ctrl+F8
        {"man", &pravonefrm::man_Click},    // Ctrl+F9
        {"com", &pravonefrm::com_Click},    // Ctrl+F11
        {"ope", &pravonefrm::ope_click},    // Ctrl+F12
        {"prm", &pravonefrm::prm_Click},    // Shift+F1
        {"que", &pravonefrm::que_click},    // Shift+F2
        {"rep", &pravonefrm::rep_Click},    // Shift+F3
        {"si", &pravonefrm::si_Click},      // Shift+F4
        {"vari", &pravonefrm::vari_Click},  // Shift+F5
    };
    for (const auto& [name, handler] : handlers) {
        connect(menu_[QString::fromLatin1(name)], &QAction::triggered, this,
                [this, handler = handler] { (form_->*handler)(); });
    }
    for (int index = 0; index < 4; ++index) {  // F2 to F5
        connect(menu_[QStringLiteral("cou(%1)").arg(index)], &QAction::triggered, this,
                [this, index] { form_->cou_Click(index); });
    }
}

void MainWindow::connectList1Clicks() {
    list1_->viewport()->installEventFilter(this);
    // A click on the job already selected changes no row: it loads the job again all the same.
    connect(list1_, &QListWidget::clicked, this, [this](const QModelIndex& index) {
        const int row = index.row();
        if (row < 0 || row != list1RowAtPress_) return;
        QMetaObject::invokeMethod(
            this, [this, row] { form_->List1_Click(row); }, Qt::QueuedConnection);
    });
}

bool MainWindow::isMenuShortcut(const QKeyEvent* keys) const {
    const QKeySequence pressed(keys->keyCombination());
    for (QAction* action : std::as_const(menu_.actions)) {
        if (action->isEnabled() && !action->shortcut().isEmpty() &&
            action->shortcut().matches(pressed) == QKeySequence::ExactMatch) {
            return true;
        }
    }
    return false;
}

void MainWindow::messageBox(const Text& text, const Text& title, BoxIcon icon) {
    showSelection();
    boxes_->message(this, text, title, icon);
}

std::optional<Text> MainWindow::inputBox(const Text& prompt, const Text& title,
                                         const Text& defaultAnswer) {
    showSelection();
    return boxes_->input(this, prompt, title, defaultAnswer);
}

std::optional<std::int32_t> MainWindow::colorDialog(std::int32_t initial) {
    return boxes_->color(this, initial);
}

std::vector<Text> MainWindow::openFileDialog(const Text& title,
                                             const std::vector<FileFilter>& filters,
                                             int selectedFilter) {
    return boxes_->openFiles(this, title, filters, selectedFilter);
}

void MainWindow::statusChanged(const Text& text) {
    showSelection();  // a run that waits, stops or ends shows its line with its status
    status_->setText(toQString(text));
}

void MainWindow::listsChanged() {
    const JobStore& jobs = form_->jobs();
    fillList(list1_, jobs.jobNames(), jobs.selectedJob());
    fillList(list2_, jobs.lines(), jobs.selectedLine());
    selectionPending_ = false;
}

void MainWindow::selectionChanged() {
    if (!form_->engine().running()) {
        showSelection(true);
        return;
    }
    // A run selects every line it carries out: the lists follow when the window gets its
    // events, before every box and wait, and when the run's status changes.
    if (selectionPending_) return;
    selectionPending_ = true;
    QMetaObject::invokeMethod(
        this, [this] { showSelection(); }, Qt::QueuedConnection);
}

void MainWindow::showSelection(bool always) {
    if (!selectionPending_ && !always) return;
    selectionPending_ = false;
    selectRow(list1_, form_->jobs().selectedJob());
    selectRow(list2_, form_->jobs().selectedLine());
}

void MainWindow::windowChanged() {
    setWindowTitle(toQString(form_->caption()));
    applyColors();
    applyLayout();
}

void MainWindow::viewerOpened() {
    text1_->setPlainText(toQString(form_->viewerText()));
    text1_->moveCursor(QTextCursor::Start);
}

void MainWindow::showWindow() {
    show();
}

std::optional<TwipsPoint> MainWindow::windowPosition() {
    return TwipsPoint{pixelsToTwips(pos().x()), pixelsToTwips(pos().y())};
}

int MainWindow::twipsToPixels(double twips) const {
    // Whatever the value, the result is a coordinate the window system can take (16 bits on X).
    constexpr double kLimit = 32767;
    const double pixels = twips * logicalDpiX() / 1440.0;
    if (std::isnan(pixels)) return 0;
    return static_cast<int>(std::floor(std::clamp(pixels, -kLimit, kLimit) + 0.5));
}

double MainWindow::pixelsToTwips(int pixels) const {
    return pixels * 1440.0 / logicalDpiX();
}

void MainWindow::applyColors() {
    const ColorTable& colors = form_->colorTable();
    const QPalette base = QApplication::palette();
    QPalette frame = palette();
    frame.setColor(QPalette::Window, colorOf(colors[0], base));
    frame.setColor(QPalette::WindowText, colorOf(colors[1], base));
    centralWidget()->setAutoFillBackground(true);
    centralWidget()->setPalette(frame);
    for (QLabel* label : {label0_, label1_})
        label->setPalette(frame);

    QPalette text = palette();
    text.setColor(QPalette::Base, colorOf(colors[2], base));
    text.setColor(QPalette::Text, colorOf(colors[3], base));
    for (QWidget* widget : {static_cast<QWidget*>(text1_), static_cast<QWidget*>(list1_),
                            static_cast<QWidget*>(list2_)}) {
        widget->setPalette(text);
    }
}

void MainWindow::applyLayout() {
    enableMenu(form_->menuEnabled());
    const bool restored = applyWindowState();
    if (form_->viewerShown()) {
        applyViewerLayout();
        return;
    }
    if (!text1_->isHidden()) {
        text1_->hide();
        // The keys go back to the list that had them, not to the hidden Text1.
        QWidget* focus = focusBeforeViewer_ ? focusBeforeViewer_.data() : list1_;
        (focus == text1_ ? list1_ : focus)->setFocus();
    }

    const auto& widths = form_->columnWidths();
    int width1 = listWidthTwips(widths[0]);
    int width2 = listWidthTwips(widths[1]);
    if (width1 < 0) width1 = 0;  // too wide for 16 bits: the last width stays
    if (width2 < 0) width2 = width1;
    const int left2 = twipsToPixels(width1);
    int list1Width = left2;
    int list2Width = twipsToPixels(width2);
    int windowWidth = twipsToPixels(width1 + width2 + 100);
    // A window wider than the screen stops at the screen's width, at its left edge; the lists
    // then scroll sideways.
    const int widest = widestWindow();
    const bool capped = windowWidth > widest;
    if (capped) {
        const int margin = twipsToPixels(100);
        windowWidth = widest;
        list1Width = std::clamp(windowWidth - margin, 0, list1Width);
        list2Width = std::max(0, windowWidth - margin - left2);
    }
    const int clientHeight = twipsToPixels(kCreatedClientHeight);
    const int listTop = label0_->height();
    const int listHeight = std::max(0, clientHeight - statusBar()->sizeHint().height() - listTop);

    label0_->move(0, 0);
    label1_->move(left2, 0);
    list1_->setGeometry(0, listTop, list1Width, listHeight);
    list2_->setGeometry(left2, label1_->height(), list2Width, listHeight);
    setFixedSize(windowWidth, clientHeight + menuBar()->sizeHint().height());
    // The saved position places the window once, before it is first shown.
    if (!isVisible()) move(twipsToPixels(form_->savedLeft()), twipsToPixels(form_->savedTop()));
    // Back from the viewer, the window is already where it stood.
    const int leftEdge = screen()->availableGeometry().x();
    if (capped && !restored && pos().x() != leftEdge) move(leftEdge, pos().y());
}

int MainWindow::widestWindow() {
    // The frame as the normal window has it: a maximized window may have none.
    frameWidth_ = std::max(frameWidth_, frameGeometry().width() - width());
    return std::max(1, screen()->availableGeometry().width() - frameWidth_);
}

void MainWindow::enableMenu(bool enabled) {
    if (menu_.menu->isEnabledTo(nullptr) == enabled) return;
    menu_.menu->setEnabled(enabled);
    // Each action too, so that no shortcut reaches a command while the menu is disabled.
    for (QAction* action : std::as_const(menu_.actions))
        action->setEnabled(enabled);
}

bool MainWindow::applyWindowState() {
    if (form_->windowMaximized() == isMaximized()) return false;
    if (form_->windowMaximized()) {
        // The way back puts the window where it stood and the keys where they were.
        normalGeometry_ = geometry();
        focusBeforeViewer_ = QApplication::focusWidget();
        // The lists give the window a fixed size; a maximized window needs it lifted.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showMaximized();
        return false;
    }
    showNormal();  // the list layout then fixes the size again
    // The place of the client area, not of the frame: a maximized window has no border, so its
    // frame margins would move the window by their difference at each return.
    setGeometry(normalGeometry_);
    return true;
}

void MainWindow::applyViewerLayout() {
    const QRect shown = text1_->geometry();
    const TwipsRect place = layoutTextViewer(
        pixelsToTwips(frameGeometry().width()), pixelsToTwips(frameGeometry().height()),
        {pixelsToTwips(shown.x()), pixelsToTwips(shown.y()), pixelsToTwips(shown.width()),
         pixelsToTwips(shown.height())});
    const QRect wanted(twipsToPixels(place.left), twipsToPixels(place.top),
                       twipsToPixels(place.width), twipsToPixels(place.height));
    // Frames, menu bar and status bar vary in height from one desktop to the next: keep the
    // text box and its scroll bars inside the window's client area.
    text1_->setGeometry(wanted.intersected(centralWidget()->rect()));
    text1_->raise();
    if (text1_->isHidden()) {
        text1_->show();
        text1_->setFocus();
    }
}

void MainWindow::processEvents() {
    showSelection();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void MainWindow::waitForEvents() {
    showSelection();
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void MainWindow::setTimerInterval(int milliseconds) {
    if (milliseconds <= 0) {
        timer1_.stop();
    } else {
        timer1_.start(milliseconds);
    }
}

void MainWindow::endProgram() {
    endRequested_ = true;
    QCoreApplication::exit(0);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The lists fix the window's size themselves; only the viewer follows the window's size.
    if (form_ && form_->viewerShown()) form_->Form_ReSize();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Copy, paste and select-all of a list or of Text1 give way to the menu's commands.
            if (isMenuShortcut(static_cast<QKeyEvent*>(event))) {
                event->ignore();
                return true;
            }
            break;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && form_ &&
                form_->viewerShown()) {
                close();  // as the close request does: back to the lists
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
            if (watched == list1_->viewport()) list1RowAtPress_ = list1_->currentRow();
            break;
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (form_ && !endRequested_ && form_->Form_QueryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace pravone
