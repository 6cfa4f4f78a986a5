#pragma once

#include <functional>

#include "ports/Ui.h"

namespace pravone::bench {

// A Ui with no window: boxes are answered at once and every notification is counted only.
class BenchUi : public Ui {
  public:
    long selections = 0;
    std::function<void()> onSelection;  // called after each selection change
    std::function<void()> onWait;       // called for each wait for events

    void messageBox(const Text&, const Text&, BoxIcon) override {}
    std::optional<Text> inputBox(const Text&, const Text&, const Text&) override { return Text(); }
    std::optional<std::int32_t> colorDialog(std::int32_t) override { return std::nullopt; }
    std::vector<Text> openFileDialog(const Text&, const std::vector<FileFilter>&, int) override {
        return {};
    }
    void statusChanged(const Text&) override {}
    void listsChanged() override {}
    void selectionChanged() override {
        ++selections;
        if (onSelection) onSelection();
    }
    void windowChanged() override {}
    void viewerOpened() override {}
    void showWindow() override {}
    std::optional<TwipsPoint> windowPosition() override { return std::nullopt; }
    void processEvents() override {}
    void waitForEvents() override {
        if (onWait) onWait();
    }
    void setTimerInterval(int) override {}
    void endProgram() override {}
};

}  // namespace pravone::bench
