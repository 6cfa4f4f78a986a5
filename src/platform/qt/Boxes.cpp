#include "Boxes.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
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

std::vector<Text> QtBoxes::openFiles(QWidget* parent, const Text& title,
                                     const std::vector<FileFilter>& filters, int selectedFilter) {
    QFileDialog dialog(parent, toQString(title));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    QStringList nameFilters;
    for (const FileFilter& filter : filters) {
        // "*.*" means every file, named with a dot or not, as on the system the jobs come from.
        const QString pattern =
            filter.pattern == u"*.*" ? QStringLiteral("*") : toQString(filter.pattern);
        nameFilters << toQString(filter.label) + QStringLiteral(" (") + pattern +
                           QStringLiteral(")");
    }
    dialog.setNameFilters(nameFilters);
    if (selectedFilter >= 0 && selectedFilter < nameFilters.size())
        dialog.selectNameFilter(nameFilters[selectedFilter]);
    std::vector<Text> paths;
    if (dialog.exec() != QDialog::Accepted) return paths;
    for (const QString& path : dialog.selectedFiles())
        paths.push_back(fromQString(path));
    return paths;
}

}  // namespace pravone
