#pragma once

#include <chrono>

#include "engine/ArgFields.h"
#include "engine/JobTables.h"
#include "engine/LabelIndex.h"
#include "engine/OrderLine.h"
#include "engine/PreparedLines.h"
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

// Added to the status that ends a check in which a substitution pass stopped at its bound.
inline constexpr TextView kExpansionStoppedNote = u"(substitution arrêtée : texte trop long) ";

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
    // How many times a substitution pass stopped at its bound since the program started.
    int expansionStops() const { return expansionStops_; }

  private:
    // A line ready to be carried out: its order and argument, its text after the substitution
    // pass and as written, which parts of the argument hold zone references, and what is known
    // of it as written (nullptr when the substitution pass changed it).
    struct LineToCarry {
        Order order;
        TextView word;
        TextView argument;
        const Text& text;
        const Text& written;
        bool wordHasZones;
        bool textHasZones;
        PreparedLine* prepared;
    };

    // Carries out the line at position; returns the position the walk goes on after.
    int carryOut(int position);
    int carryOut(const LineToCarry& line, int position);
    // Logs the line after the substitution pass, followed by the bytes `more`.
    void logLine(const LineToCarry& line, std::string_view more = {});
    // The argument word and text with their zone references replaced.
    TextView zonedWord(const LineToCarry& line);
    TextView zonedText(const LineToCarry& line);
    void runLog(TextView word);
    void runMessage(TextView argument, const Text& text);
    void runQuestion(TextView argument, const Text& text);
    void runOperation(const LineToCarry& line);
    void runGoto(const LineToCarry& line, int& position);
    void runCommand(TextView argument, const Text& written);
    void runCondition(const LineToCarry& line, int& position);
    // The fields of a planned SI with their zones replaced; false when the line has no plan, or
    // a zone value holds a comma and the argument must be split after the replacement.
    bool plannedConditionFields(const LineToCarry& line, FieldViews& fields);
    // The run's message boxes, titled with the job's name; what was logged is on disk first.
    void showBox(const Text& text, BoxIcon icon);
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
    void expansionStopped() override;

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
    PreparedLines prepared_;
    RunLog log_;
    Waits waits_;

    bool running_ = false;
    bool stopRequested_ = false;
    bool outsideRun_ = false;  // a check or an edit is substituting, maybe during a run's wait
    Text runJobName_;          // the job being run: the title of the run's boxes
    std::chrono::steady_clock::time_point lastEvents_;
    int linesSinceEvents_ = 0;
    int expansionStops_ = 0;
    bool runExpansionStopped_ = false;  // a pass of this run stopped at its bound

    // Working texts of the line being carried out, kept so their storage is reused.
    Text written_;      // a line with references, as written
    Text substituted_;  // the same after the substitution pass
    OrderLine cut_;     // the same cut
    Text word_;         // an argument word with its zones replaced
    Text argument_;     // an argument text with its zones replaced
    ArgFields fields_;  // the fields of a planned SI with their zones replaced
};

}  // namespace pravone
