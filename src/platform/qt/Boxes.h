#pragma once

#include <optional>

#include "ports/Ui.h"

class QWidget;

namespace pravone {

// The window's modal boxes, replaceable so that tests can answer them.
class Boxes {
  public:
    virtual ~Boxes() = default;
    virtual void message(QWidget* parent, const Text& text, const Text& title, BoxIcon icon) = 0;
    virtual std::optional<Text> input(QWidget* parent, const Text& prompt, const Text& title,
                                      const Text& defaultAnswer) = 0;
    // The colour dialog; nothing when cancelled.
    virtual std::optional<std::int32_t> color(QWidget* parent, std::int32_t initial) = 0;
    // The open-file dialog; the paths chosen, none when cancelled.
    virtual std::vector<Text> openFiles(QWidget* parent, const Text& title,
                                        const std::vector<FileFilter>& filters,
                                        int selectedFilter) = 0;
};

// The Qt message box, input dialog and colour dialog.
class QtBoxes : public Boxes {
  public:
    void message(QWidget* parent, const Text& text, const Text& title, BoxIcon icon) override;
    std::optional<Text> input(QWidget* parent, const Text& prompt, const Text& title,
                              const Text& defaultAnswer) override;
    std::optional<std::int32_t> color(QWidget* parent, std::int32_t initial) override;
    std::vector<Text> openFiles(QWidget* parent, const Text& title,
                                const std::vector<FileFilter>& filters,
                                int selectedFilter) override;
};

}  // namespace pravone
