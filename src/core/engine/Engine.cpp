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
    tables_.paramValues.assign(1, Text());
    tables_.paramValues.insert(tables_.paramValues.end(), values.begin(), values.end());
}

Text Engine::expandReferences(Text& text) {
    return pravone::expandReferences(text, tables_, *this);
}

Text Engine::expandOutsideRun(Text& text) {
    outsideRun_ = true;
    Text report = expandReferences(text);
    outsideRun_ = false;
    return report;
}

void Engine::run() {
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
    lastEvents_ = std::chrono::steady_clock::now();

    const int lineCount = static_cast<int>(store_.lines().size());
    for (int position = 0; position < lineCount && !stopRequested_; ++position) {
        position = carryOut(position);
        giveWindowItsEvents();
    }

    log_.endRun();
    Text status = stopRequested_ ? u" travail arrêté " : u" travail exécuté ";
    if (!log_.failure().empty()) status += u"(log : " + log_.failure() + u") ";
    host_.setStatus(status);
    running_ = false;
    if (host_.commandLineGiven()) host_.endProgram();
}

void Engine::stop() {
    if (!running_) return;
    stopRequested_ = true;
    waits_.endWait();
}

void Engine::giveWindowItsEvents() {
    if (++linesSinceEvents_ < kLinesBetweenClockReads) return;
    linesSinceEvents_ = 0;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastEvents_ < kEventInterval) return;
    ui_.processEvents();
    lastEvents_ = std::chrono::steady_clock::now();
}

int Engine::carryOut(int position) {
    host_.selectLine(position);
    // The run reads List2 afresh at every step: lines may have changed during a wait.
    if (position >= static_cast<int>(store_.lines().size())) return position;
    const Text written = store_.lines()[position];
    if (written.empty()) return position;

    registerZones(written, zones_);
    Text text = written;
    expandReferences(text);
    OrderLine cut = parseOrderLine(text);
    if (!cut.ok) return position;

    const Order order = orderOf(cut.keyword);
    if (order == Order::Operation) {
        runOperation(cut, text, written);  // reads its zone references itself
        return position;
    }
    replaceZones(cut.argumentWord, zones_);
    replaceZones(cut.argumentText, zones_);

    switch (order) {
        case Order::Attendre:
            log_.writeLogLine(text);
            waits_.attendre(cut.argumentWord);
            break;
        case Order::Commande:
            runCommand(cut, written);
            break;
        case Order::Executer:
            waits_.executer(cut.argumentWord, text);
            break;
        case Order::Fintest:
            waits_.fintest(cut.argumentWord);
            break;
        case Order::Goto:
            if (!cut.argumentWord.empty() && jumpTo(cut.argumentWord, position))
                log_.writeLogLine(text);
            break;
        case Order::Log:
            runLog(cut);
            break;
        case Order::Message:
            runMessage(cut, text);
            break;
        case Order::Question:
            runQuestion(cut, text);
            break;
        case Order::Si:
            runCondition(cut, text, position);
            break;
        case Order::Notes:
        case Order::Operation:
        case Order::Parametre:
        case Order::Repere:
        case Order::Variable:
            break;
        case Order::Unknown:
            reportUnknownOrder(text);
            break;
    }
    return position;
}

bool Engine::jumpTo(TextView label, int& position) {
    labels_.update(store_.lines(), store_.linesVersion());
    const int found = labels_.find(label);
    if (found < 0) return false;
    host_.selectLine(found);
    position = found;
    return true;
}

void Engine::runOperation(const OrderLine& cut, const Text& text, const Text& written) {
    // A refused operation changes nothing and is logged all the same; a failed one is not.
    const OperationOutcome outcome = applyOperation(cut.argumentWord, true, argFields_, zones_);
    if (!outcome.error.ok()) {
        reportRunError(outcome.error, written);
        return;
    }
    log_.writeLogLine(text);
}

void Engine::runCommand(const OrderLine& cut, const Text& written) {
    if (!checkCommand(cut.argumentText, argFields_, platform_).empty()) return;
    const OsResult result = carryOutCommand(argFields_, platform_);
    if (!result.ok()) reportRunError(result, written);
}

void Engine::runCondition(const OrderLine& cut, const Text& text, int& position) {
    labels_.update(store_.lines(), store_.linesVersion());
    const Text message = checkCondition(cut.argumentWord, argFields_, labels_);
    if (!message.empty()) {
        ui_.messageBox(cut.argumentWord + u"\r\n" + message, runJobName_, BoxIcon::Critical);
        return;
    }
    if (!conditionHolds(argFields_, platform_) || argFields_[4].empty()) return;
    if (jumpTo(argFields_[4], position)) log_.writeLogLine(text + u"\t Vrai");
}

void Engine::reportRunError(const OsResult& error, const Text& written) {
    ui_.messageBox(
        u"Erreur:" + decimalText(error.number) + u"," + error.description + u"\r\n" + written,
        runJobName_, BoxIcon::Critical);
}

void Engine::runLog(const OrderLine& cut) {
    const Text value = toUpper(cut.argumentWord);
    if (value == u"OUI") log_.switchOn();
    if (value == u"NON") log_.switchOff();
}

void Engine::runMessage(const OrderLine& cut, const Text& text) {
    log_.writeLogLine(text);
    ui_.messageBox(cut.argumentText, runJobName_, BoxIcon::Information);
    log_.writeLogLine(u"\t<OK>");
}

void Engine::runQuestion(const OrderLine& cut, const Text& text) {
    log_.writeLogLine(text);
    lastAnswer_ = ask(cut.argumentText, runJobName_, Text()).value_or(Text());
    log_.writeLogLine(u"\t'" + lastAnswer_ + u"'");
}

void Engine::reportUnknownOrder(const Text& text) {
    ui_.messageBox(text + u"\r\nordre inconnu", runJobName_, BoxIcon::Critical);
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
    // An answer must be storable in the job's code page; otherwise it is asked again.
    for (;;) {
        std::optional<Text> answer = ui_.inputBox(prompt, title, defaultAnswer);
        if (!answer) return answer;
        const auto refused = firstNonCp1252(*answer);
        if (!refused) return answer;
        host_.setStatus(u" caractère non enregistrable : " + Text(1, *refused) + u" ");
    }
}

Text Engine::jobName() const {
    return running_ ? runJobName_ : store_.selectedJobName();
}

}  // namespace pravone
