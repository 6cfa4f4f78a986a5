#include "Boxes.h"

#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "Colors.h"
#include "QtText.h"

namespace pravone {

namespace {

// A box without a title of its own shows the program's title.
QString titleOf(const Text& title) {
    return title.empty() ? QStringLiteral("Pravone") : toQString(title);
}

// Job texts end their lines with CR LF; Qt breaks lines at LF alone.
QString boxText(const Text& text) {
    return toQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

void QtBoxes::message(QWidget* parent, const Text& text, const Text& title, BoxIcon icon) {
    QMessageBox box(icon == BoxIcon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                    titleOf(title), boxText(text), QMessageBox::Ok, parent);
    box.exec();
}

std::optional<Text> QtBoxes::input(QWidget* parent, const Text& prompt, const Text& title,
                                   const Text& defaultAnswer) {
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, titleOf(title), boxText(prompt),
                                                 QLineEdit::Normal, toQString(defaultAnswer), &ok);
    if (!ok) return std::nullopt;
    return fromQString(answer);
}

std::optional<std::int32_t> QtBoxes::color(QWidget* parent, std::int32_t initial) {
    // A system colour opens on the colour it stands for in the current palette.
    QColorDialog dialog(colorOf(initial, QApplication::palette()), parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return colorValue(dialog.selectedColor());
}

std::vector<Text> QtBoxes::openFiles(QWidget*, const Text&, const std::vector<FileFilter>&, int) {
    return {};  // not built yet
}

}  // namespace pravone
