#pragma once

#include <chrono>

#include "engine/ArgFields.h"
#include "engine/JobTables.h"
#include "engine/LabelIndex.h"
#include "engine/OrderLine.h"
#include "engine/RunHost.h"
#include "engine/RunLog.h"
#include "engine/Substitution.h"
#include "engine/Waits.h"
#include "engine/Zones.h"
#include "jobs/JobStore.h"
#include "jobs/Orders.h"
#include "ports/Platform.h"
#include "ports/Ui.h"

namespace pravone {

// The run engine: runs the selected job line by line, and keeps what lasts between runs (the
// job's parameters and variables, the last answer, the waits' state).
class Engine : private SubstitutionContext {
  public:
    Engine(Ui& ui, Platform& platform, Clock& clock, JobStore& store, RunHost& host);

    // Builds the parameter and variable tables of the job just loaded.
    void prepareJob();
    // The parameter values given on the command line: %1 is values[0].
    void setCommandLineValues(const std::vector<Text>& values);
    // The substitution pass on a text (constants, variables, parameters); returns its report.
    Text expandReferences(Text& text);
    // The same for a check or an edit: values asked for are kept, nothing goes to a run's log.
    Text expandOutsideRun(Text& text);

    // "&Lancer le travail": runs the selected job.
    void run();
    // "A&rrêter le travail": the running job ends after the line being carried out.
    void stop();
    // Timer1's tick and "&Interrompre l'attente".
    void Timer1_Timer() { waits_.Timer1_Timer(); }
    void int_Click() { waits_.int_Click(); }

    bool running() const { return running_; }
    const JobTables& tables() const { return tables_; }
    Text lastAnswer() const override { return lastAnswer_; }
    const RunLog& log() const { return log_; }
    const ZoneTable& zones() const { return zones_; }
    const Waits& waits() const { return waits_; }

  private:
    // Carries out the line at position; returns the position the walk goes on after.
    int carryOut(int position);
    void runLog(const OrderLine& cut);
    void runMessage(const OrderLine& cut, const Text& text);
    void runQuestion(const OrderLine& cut, const Text& text);
    void runOperation(const OrderLine& cut, const Text& text, const Text& written);
    void runCommand(const OrderLine& cut, const Text& written);
    void runCondition(const OrderLine& cut, const Text& text, int& position);
    void reportUnknownOrder(const Text& text);
    // The box of a file order or an operation that failed: number, description, line as written.
    void reportRunError(const OsResult& error, const Text& written);
    // Makes the line of a label the current position, as GOTO and SI do.
    bool jumpTo(TextView label, int& position);
    // Lets the window handle its events now and then, so that it never freezes.
    void giveWindowItsEvents();

    // SubstitutionContext
    Text nowText() override;
    Text currentFolder() override;
    Text specialFolderPath(int folderNumber) override;
    std::optional<Text> ask(const Text& prompt, const Text& title,
                            const Text& defaultAnswer) override;
    Text jobName() const override;
    bool commandLineGiven() const override { return host_.commandLineGiven(); }
    void writeLogLine(const Text& text) override {
        if (!outsideRun_) log_.writeLogLine(text);
    }

    Ui& ui_;
    Platform& platform_;
    Clock& clock_;
    JobStore& store_;
    RunHost& host_;
    JobTables tables_;
    Text lastAnswer_;
    ArgFields argFields_;
    ZoneTable zones_;
    LabelIndex labels_;
    RunLog log_;
    Waits waits_;

    bool running_ = false;
    bool stopRequested_ = false;
    bool outsideRun_ = false;  // a check or an edit is substituting, maybe during a run's wait
    Text runJobName_;          // the job being run: the title of the run's boxes
    std::chrono::steady_clock::time_point lastEvents_;
    int linesSinceEvents_ = 0;
};

}  // namespace pravone
