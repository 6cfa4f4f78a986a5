/*
 * Runs the selected job line by line: run walks the positions, and carryOut(position) takes each
 * line either from its prepared form, cut once per version of the lines, or by substituting and
 * cutting it afresh, then hands it to the handler of its order. Handlers for GOTO and SI may move
 * the position through jumpTo, and the loop goes on from there. tables_ holds parameters for
 * substitution, zones_ the zone values, prepared_ the per-line cache and labels_ the label index,
 * each kept in step with store_.linesVersion(). stop sets a flag the loop tests after each line
 * and ends the current wait.
 */
#include "engine/Engine.h"

#include "engine/Command.h"
#include "engine/Condition.h"
#include "engine/DateText.h"
#include "engine/Operation.h"
#include "text/Cp1252.h"
#include "text/UpperCase.h"

namespace pravone {

namespace {

// How often a run without waits lets the window handle its events.
constexpr auto kEventInterval = std::chrono::milliseconds(20);
// The clock is read only every 64 lines, and the window handles its events at most every 20 ms.
constexpr int kLinesBetweenClockReads = 64;

}  // namespace

Engine::Engine(Ui& ui, Platform& platform, Clock& clock, JobStore& store, RunHost& host)
    : ui_(ui),
      platform_(platform),
      clock_(clock),
      store_(store),
      host_(host),
      log_(platform, clock, [this](const Text& message) { host_.setStatus(message); }),
      waits_(ui, platform, log_, [this](const Text& status) { host_.setStatus(status); }) {}

void Engine::prepareJob() {
    pravone::prepareJob(store_.lines(), tables_, *this);
}

void Engine::setCommandLineValues(const std::vector<Text>& values) {
    tables_.paramCount = static_cast<int>(values.size());
    // Position 0 holds an empty text so parameter n sits at index n: values {"a","b"} give a count
    // of 2 and {"", "a", "b"}.
    tables_.paramValues.assign(1, Text());
    tables_.paramValues.insert(tables_.paramValues.end(), values.begin(), values.end());
}

Text Engine::expandReferences(Text& text) {
    return pravone::expandReferences(text, tables_, *this);
}

Text Engine::expandOutsideRun(Text& text) {
    // outsideRun_ tells expansionStopped this pass is no part of the run, so its status is shown
    // every time.
    outsideRun_ = true;
    Text report = expandReferences(text);
    outsideRun_ = false;
    return report;
}

void Engine::run() {
    // The events the run lets the window handle can reach run again; this return keeps a second
    // loop from starting.
    if (running_) return;  // one run at a time
    if (!store_.hasSelectedJob()) {
        host_.setStatus(u" sélectionner un travail ");
        return;
    }
    if (store_.lines().empty()) {
        host_.setStatus(u" travail 'vide' ");
        return;
    }
    runJobName_ = store_.selectedJobName();
    host_.setStatus(u" travail lancé ");
    log_.beginRun(store_.selectedJobPath(u".LOG"), runJobName_);
    waits_.beginRun();
    running_ = true;
    stopRequested_ = false;
    runExpansionStopped_ = false;
    // Starting the interval now makes the first event pass wait a full 20 ms.
    lastEvents_ = std::chrono::steady_clock::now();

    // The bound is taken once; carryOut passes over positions beyond the lines as they are at each
    // step.
    const int lineCount = static_cast<int>(store_.lines().size());
    for (int position = 0; position < lineCount && !stopRequested_; ++position) {
        // carryOut returns where to continue; after a jump it is the label's line, and ++position
        // resumes just below it.
        position = carryOut(position);
        log_.flushIfDue();
        giveWindowItsEvents();
    }

    log_.endRun();
    Text status = stopRequested_ ? u" travail arrêté " : u" travail exécuté ";
    if (!log_.failure().empty()) status += u"(log : " + log_.failure() + u") ";
    host_.setStatus(status);
    running_ = false;
    // When started from a command line, the program ends once the run is over.
    if (host_.commandLineGiven()) host_.endProgram();
}

void Engine::stop() {
    if (!running_) return;
    stopRequested_ = true;
    waits_.endWait();
}

void Engine::giveWindowItsEvents() {
    // Example: on the 64th line the counter resets and the clock is read; if less than 20 ms
    // passed since the last events nothing else happens.
    if (++linesSinceEvents_ < kLinesBetweenClockReads) return;
    linesSinceEvents_ = 0;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastEvents_ < kEventInterval) return;
    log_.flush();  // the user may stop the run or end the program meanwhile
    ui_.processEvents();
    lastEvents_ = std::chrono::steady_clock::now();
}

int Engine::carryOut(int position) {
    host_.selectLine(position);
    // The run reads List2 afresh at every step: lines may have changed during a wait.
    const std::vector<Text>& lines = store_.lines();
    // Lines removed during a wait leave this position past the end; it is passed over.
    if (position >= static_cast<int>(lines.size())) return position;
    const Text& written = lines[position];
    if (written.empty()) return position;

    // The prepared entry for this position belongs to this version of the lines.
    PreparedLine& prepared = prepared_.at(lines, store_.linesVersion(), position);
    if (!prepared.zonesRegistered) {
        registerZones(written, zones_);
        // Zones are registered once per prepared line, before any use of it.
        prepared.zonesRegistered = true;  // a zone, once known, stays known
    }
    // A line that need not be substituted reuses its stored cut; one that failed to cut (ok false)
    // is passed over without a message.
    if (!prepared.cutEachTime) {
        if (!prepared.ok) return position;
        return carryOut(
            {prepared.order, prepared.argumentWord(written), prepared.argumentText(written),
             written, written, prepared.wordHasZones, prepared.textHasZones, &prepared},
            position);
    }

    // The pass may ask for values, and the window may change the lines meanwhile: copied first.
    written_ = written;
    // Substitution works in place on this copy, so the written line stays available for messages
    // and the log.
    substituted_ = written_;
    expandReferences(substituted_);
    parseOrderLine(substituted_, cut_);
    if (!cut_.ok) return position;
    // Zone use is judged by looking for "&"; no prepared entry is given, so logging and GOTO take
    // their uncached paths.
    return carryOut({orderOf(cut_.keyword), cut_.argumentWord, cut_.argumentText, substituted_,
                     written_, cut_.argumentWord.find(u'&') != Text::npos,
                     cut_.argumentText.find(u'&') != Text::npos, nullptr},
                    position);
}

int Engine::carryOut(const LineToCarry& line, int position) {
    switch (line.order) {
        case Order::Attendre:
            logLine(line);
            // The line is logged before the wait begins.
            waits_.attendre(zonedWord(line));
            break;
        case Order::Commande:
            runCommand(zonedText(line), line.written);
            break;
        case Order::Executer:
            waits_.executer(zonedWord(line), line.text);
            break;
        case Order::Fintest:
            waits_.fintest(zonedWord(line));
            break;
        case Order::Goto:
            runGoto(line, position);
            break;
        case Order::Log:
            runLog(zonedWord(line));
            break;
        case Order::Message:
            runMessage(zonedText(line), line.text);
            break;
        case Order::Operation:
            runOperation(line);  // reads its zone references itself
            break;
        case Order::Question:
            runQuestion(zonedText(line), line.text);
            break;
        case Order::Si:
            runCondition(line, position);
            break;
        case Order::Notes:
        case Order::Parametre:
        case Order::Repere:
        case Order::Variable:
            break;
        case Order::Unknown:
            // An unknown order shows the line and goes on with the next one.
            showBox(line.text + u"\r\nordre inconnu", BoxIcon::Critical);
            break;
    }
    return position;
}

void Engine::logLine(const LineToCarry& line, std::string_view more) {
    if (!log_.takesEntries()) return;
    // A line as written is put in the log's code page once, however often a loop logs it.
    const std::string* bytes =
        line.prepared ? prepared_.logText(*line.prepared, line.text) : nullptr;
    if (bytes) {
        log_.writeEncodedLine(*bytes, more);
    } else {
        log_.writeLogLine(line.text, more);
    }
}

TextView Engine::zonedWord(const LineToCarry& line) {
    if (!line.wordHasZones) return line.word;
    // word_ and argument_ are reused buffers, so the view returned holds only until the next call.
    replaceZones(line.word, zones_, word_);
    return word_;
}

TextView Engine::zonedText(const LineToCarry& line) {
    if (!line.textHasZones) return line.argument;
    replaceZones(line.argument, zones_, argument_);
    return argument_;
}

bool Engine::jumpTo(TextView label, int& position) {
    // The index is brought up to the current version first; an unknown label leaves the position
    // and the selection unchanged.
    labels_.update(store_.lines(), store_.linesVersion());
    const int found = labels_.find(label);
    if (found < 0) return false;
    host_.selectLine(found);
    position = found;
    return true;
}

void Engine::runOperation(const LineToCarry& line) {
    // A refused operation changes nothing and is logged all the same; a failed one is not.
    const OsResult error = line.prepared && line.prepared->plan >= 0
                               ? performOperation(prepared_.operation(*line.prepared), zones_)
                               : applyOperation(line.word, true, argFields_, zones_).error;
    if (!error.ok()) {
        reportRunError(error, line.written);
        return;
    }
    logLine(line);
}

void Engine::runGoto(const LineToCarry& line, int& position) {
    const TextView label = zonedWord(line);
    if (label.empty()) return;
    if (!line.prepared || line.wordHasZones) {
        if (jumpTo(label, position)) logLine(line);
        return;
    }
    // The label of a GOTO as written is looked up once per version of the job.
    int& labelLine = line.prepared->labelLine;
    if (labelLine == PreparedLine::kNotLooked) {
        labels_.update(store_.lines(), store_.linesVersion());
        labelLine = labels_.find(label);
    }
    if (labelLine < 0) return;
    host_.selectLine(labelLine);
    position = labelLine;
    logLine(line);
}

void Engine::runCommand(TextView argument, const Text& written) {
    // A command the check refuses is passed over without a message.
    if (!checkCommand(argument, argFields_, platform_).empty()) return;
    log_.flush();  // a file order may take long, or fail
    const OsResult result = carryOutCommand(argFields_, platform_);
    if (!result.ok()) reportRunError(result, written);
}

void Engine::runCondition(const LineToCarry& line, int& position) {
    labels_.update(store_.lines(), store_.linesVersion());
    FieldViews fields;
    Text message;
    // The prepared fields are used when possible; otherwise the substituted argument is split
    // afresh into argFields_.
    if (plannedConditionFields(line, fields)) {
        message = checkConditionFields(fields, labels_);
    } else {
        message = checkCondition(zonedWord(line), argFields_, labels_);
        fields = viewsOf(argFields_);
    }
    if (!message.empty()) {
        showBox(Text(zonedWord(line)) + u"\r\n" + message, BoxIcon::Critical);
        return;
    }
    if (fields[1] == u"?") log_.flush();  // the file system may be slow to answer
    // The jump and the "Vrai" entry happen only when the test holds and a label is given.
    if (!conditionFieldsHold(fields, platform_) || fields[4].empty()) return;
    if (jumpTo(fields[4], position)) logLine(line, "\t Vrai");
}

bool Engine::plannedConditionFields(const LineToCarry& line, FieldViews& fields) {
    if (!line.prepared || line.prepared->plan < 0) return false;
    const ConditionPlan& plan = prepared_.condition(*line.prepared);
    // Replacing zones field by field is replacing them in the whole argument (every zone the
    // line names is known) as long as no value brings a comma of its own.
    for (int i = 1; i <= 4; ++i) {
        if (!plan.hasZones[i]) {
            fields[i] = plan.fields[i];
            continue;
        }
        replaceZones(plan.fields[i], zones_, fields_[i]);
        // A comma in a zone value would shift the later fields, so the whole argument is split
        // instead; for example field 2 "&X" with X "1,2".
        if (fields_[i].find(u',') != Text::npos) return false;
        fields[i] = fields_[i];
    }
    return true;
}

void Engine::showBox(const Text& text, BoxIcon icon) {
    log_.flush();
    ui_.messageBox(text, runJobName_, icon);
}

void Engine::reportRunError(const OsResult& error, const Text& written) {
    // The box reads "Erreur:", the number, ",", the description, then the line as written on a
    // second line.
    showBox(u"Erreur:" + decimalText(error.number) + u"," + error.description + u"\r\n" + written,
            BoxIcon::Critical);
}

void Engine::runLog(TextView word) {
    const UpperView value(word);
    // Other values, in any case, leave the log as it is.
    if (value.view() == u"OUI") log_.switchOn();
    if (value.view() == u"NON") log_.switchOff();
}

void Engine::runMessage(TextView argument, const Text& text) {
    log_.writeLogLine(text);
    showBox(Text(argument), BoxIcon::Information);
    log_.writeLogLine(u"\t<OK>");
}

void Engine::runQuestion(TextView argument, const Text& text) {
    log_.writeLogLine(text);
    // A cancelled box stores an empty answer.
    lastAnswer_ = ask(Text(argument), runJobName_, Text()).value_or(Text());
    log_.writeLogLine(u"\t'" + lastAnswer_ + u"'");
}

void Engine::expansionStopped() {
    ++expansionStops_;
    if (running_ && !outsideRun_) {
        // During a run the status is set once; outside a run, each stop is shown.
        if (runExpansionStopped_) return;  // once a run, however often a loop meets it
        runExpansionStopped_ = true;
    }
    host_.setStatus(u" substitution arrêtée : texte trop long ");
}

Text Engine::nowText() {
    return dateTimeText(clock_.now());
}

Text Engine::currentFolder() {
    return platform_.currentFolder();
}

Text Engine::specialFolderPath(int folderNumber) {
    return platform_.specialFolder(folderNumber);
}

std::optional<Text> Engine::ask(const Text& prompt, const Text& title, const Text& defaultAnswer) {
    log_.flush();  // what was logged is on disk while the box waits
    // An answer must be storable in the job's code page; otherwise it is asked again.
    for (;;) {
        // The box is shown again until the answer is storable or the box is cancelled.
        std::optional<Text> answer = ui_.inputBox(prompt, title, defaultAnswer);
        if (!answer) return answer;
        const auto refused = firstNonCp1252(*answer);
        if (!refused) return answer;
        host_.setStatus(u" caractère non enregistrable : " + Text(1, *refused) + u" ");
    }
}

Text Engine::jobName() const {
    // During a run the name stays the run's job even if another job is selected meanwhile.
    return running_ ? runJobName_ : store_.selectedJobName();
}

}  // namespace pravone
