// A whole job run through the engine, then checked: any bytes as a job file, boxes answered from
// a script, waits ended at once, a run that lasts stopped, and every file order held inside a
// folder of its own.
#include <cstdlib>
#include <fstream>

#include "Sandbox.h"
#include "app/pravonefrm.h"

namespace {

using pravone::Text;

// Answers in turn: a word, an empty answer, references to expand again, a cancel.
const std::optional<Text> kAnswers[] = {u"OUI", u"", u"&A %1 §1 £QST £REP", std::nullopt};
// What a run may do before it is stopped, so that a loop of GOTO ends.
constexpr int kMaxLines = 20000;
constexpr int kMaxBoxes = 2000;

class ScriptedFuzzUi : public pravone::Ui {
  public:
    pravone::pravonefrm* form = nullptr;

    void messageBox(const Text&, const Text&, pravone::BoxIcon) override {
        if (++boxes_ > kMaxBoxes) form->arr_Click();
    }
    std::optional<Text> inputBox(const Text&, const Text&, const Text&) override {
        if (++boxes_ > kMaxBoxes) form->arr_Click();
        return kAnswers[boxes_ % std::size(kAnswers)];
    }
    std::optional<std::int32_t> colorDialog(std::int32_t) override { return std::nullopt; }
    std::vector<Text> openFileDialog(const Text&, const std::vector<pravone::FileFilter>&,
                                     int) override {
        return {};
    }
    std::optional<pravone::TwipsPoint> windowPosition() override { return std::nullopt; }
    void statusChanged(const Text&) override {}
    void listsChanged() override {}
    void selectionChanged() override {
        if (++lines_ > kMaxLines) form->arr_Click();
    }
    void windowChanged() override {}
    void viewerOpened() override {}
    void showWindow() override {}
    // The run has lasted long enough for the window to want its events: it is stopped.
    void processEvents() override { form->arr_Click(); }
    // A wait ends at once; one that would not is stopped with its run.
    void waitForEvents() override {
        if (++waits_ > 3) form->arr_Click();
        form->int_Click();
        form->Timer1_Timer();
    }
    void setTimerInterval(int) override {}
    void endProgram() override {}

  private:
    int boxes_ = 0;
    int lines_ = 0;
    int waits_ = 0;
};

class StillClock : public pravone::Clock {
  public:
    pravone::DateTime now() override { return {2002, 1, 31, 18, 30, 5}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const pravone::fuzz::Sandbox sandbox;
    sandbox.reset();
    {
        std::ofstream job(sandbox.path() + "FUZZ.TRV", std::ios::binary);
        job.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    pravone::fuzz::ConfinedPlatform platform(sandbox.text());
    ScriptedFuzzUi ui;
    StillClock clock;
    pravone::pravonefrm form(ui, platform, clock, {Text(), sandbox.text()});
    ui.form = &form;
    form.Form_Load();
    if (form.jobs().selectedJobName() != u"FUZZ") std::abort();
    form.lan_Click();
    if (form.engine().running()) std::abort();
    form.checkSelectedJob();
    return 0;
}
