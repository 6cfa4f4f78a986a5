// The sixteen commands of "&Ajouter": each asks for an argument, judges it and adds one line.
#include "editor/Executable.h"
#include "editor/JobEditor.h"
#include "engine/Command.h"
#include "engine/Condition.h"
#include "engine/Operation.h"
#include "engine/Zones.h"
#include "text/Numbers.h"
#include "text/UpperCase.h"

namespace pravone {

namespace {

// The types the open-file dialog offers; programs carry no extension here, so "Tous" comes
// preselected.
const std::vector<FileFilter> kProgramFilters = {
    {u".EXE", u"*.EXE"}, {u".COM", u"*.COM"}, {u".BAT", u"*.BAT"}, {u"Tous", u"*.*"}};
// The index of "Tous" in kProgramFilters, which the dialog preselects.
constexpr int kAllFiles = 3;

// A path that holds a blank goes between double quotes, or the run would start only its part
// before the blank.
Text quotedIfBlank(const Text& path) {
    // Traced: "C:\Mes outils\x.exe" becomes "\"C:\Mes outils\x.exe\"", and a path without a blank
    // is kept as it is.
    return path.find(kBlank) == Text::npos ? path : u"\"" + path + u"\"";
}

}  // namespace

JobEditor::JobEditor(Ui& ui, Platform& platform, Engine& engine, JobStore& store, EditorHost& host)
    : ui_(ui),
      platform_(platform),
      engine_(engine),
      store_(store),
      host_(host),
      lines_(store, host) {}

// An empty reply is treated like no reply, so callers add a line only for a non-empty answer.
std::optional<Text> JobEditor::askFor(const Text& prompt) {
    std::optional<Text> answer = ui_.inputBox(prompt, Text(), Text());
    if (answer && answer->empty()) return std::nullopt;
    return answer;
}

void JobEditor::show(const Text& message) {
    // Pads the message with a blank on each side, the form the status texts written directly also
    // use.
    host_.setStatus(u" " + message + u" ");
}

Text JobEditor::quotedJob() const {
    return u"'" + store_.selectedJobName() + u"'";
}

// The line's code is the first letter of kindWord: a kindWord of "Variable" stores "V" followed by
// the answer.
void JobEditor::addSimpleOrder(const Text& kindWord) {
    if (!store_.hasSelectedJob()) return;
    std::optional<Text> answer = askFor(u"Ajout " + kindWord + u" pour " + quotedJob());
    if (!answer) return;
    const Text report = engine_.expandOutsideRun(*answer);
    // A non-empty report from the substitution pass refuses the line and is shown instead.
    if (!report.empty()) {
        show(report);
        return;
    }
    if (lines_.insertLine(kindWord.substr(0, 1) + *answer)) show(kindWord + u" ajouté");
}

void JobEditor::addChecked(const Text& prompt, char16_t code, const Check& check,
                           const Text& added) {
    if (!store_.hasSelectedJob()) return;
    const std::optional<Text> typed = askFor(prompt);
    if (!typed) return;
    Text substituted = *typed;
    // Substitution runs on a copy; the check runs only when substitution reported nothing.
    Text message = engine_.expandOutsideRun(substituted);
    if (message.empty()) message = check(substituted);
    if (!message.empty()) {
        show(message);
        return;
    }
    // The stored line keeps the text as typed, with its placeholders, not the substituted copy
    // that was judged.
    if (lines_.insertLine(code + *typed)) show(added);
}

void JobEditor::addCommand() {
    addChecked(
        u"Ajout d'une commande pour " + quotedJob() + u"\r\n\tformat : Ordre,nom 1[,nom 2]", u'C',
        [this](const Text& text) { return checkCommand(text, fields_, platform_); },
        u"commande ajoutée");
}

void JobEditor::addOperation() {
    addChecked(
        u"Ajout d'une Opération pour " + quotedJob() +
            u"\r\n\tformat : &zone,opération,&zone ou valeur",
        u'O',
        [this](const Text& text) {
            ZoneTable noZones;  // checking an operation reads no zone
            return applyOperation(text, false, fields_, noZones).message;
        },
        u"opération ajoutée");
}

void JobEditor::addCondition() {
    addChecked(
        u"Ajout d'un Si pour " + quotedJob() +
            u"\r\n\tformat : test,argument 1,argument 2,étiquette",
        u'S',
        [this](const Text& text) {
            // The label index is brought up to the current lines and their version before each
            // check, so labels added since the last check are found.
            labels_.update(store_.lines(), store_.linesVersion());
            return checkCondition(text, fields_, labels_);
        },
        u"Si ajouté");
}

void JobEditor::addTypedExecutable() {
    addChecked(
        u"Ajout d'un Exécutable pour " + quotedJob() + u"\r\n\tformat : Exécutable [paramètre[s]]",
        u'E',
        [this](const Text& text) {
            // The whole text, parameters included, is given to executableExists.
            return executableExists(platform_, text) ? Text() : u"fichier non trouvé";
        },
        u"Exécutable ajouté");
}

void JobEditor::addSeconds(const Text& prompt, char16_t code, const Text& refusal,
                           const Text& added) {
    if (!store_.hasSelectedJob()) return;
    const std::optional<Text> answer = askFor(prompt);
    if (!answer) return;
    // Traced: "30" is stored as "A30" by addDelay, while "0" is refused with its message.
    if (!(leadingNumber(*answer) > 0)) {
        show(refusal);
        return;
    }
    if (lines_.insertLine(code + *answer)) show(added);
}

void JobEditor::addDelay() {
    addSeconds(u"Ajout d'un délai d'attente en secondes " + quotedJob(), u'A', u"délai erroné",
               u"délai d'attente ajouté");
}

void JobEditor::addEndTest() {
    addSeconds(
        u"Ajout d'un test de fin de l'exécutable qui suit\r\n avec une cadence de test "
        u"en secondes " +
            quotedJob(),
        u'F', u"cadence erronée", u"test de fin ajouté");
}

void JobEditor::addLog() {
    if (!store_.hasSelectedJob()) return;
    const std::optional<Text> answer = askFor(u"Ajout option pour LOG (Oui|Non) " + quotedJob());
    if (!answer) return;
    // Stored in upper case, so "oui" becomes "LOUI"; unlike the check, "O" and "N" are refused
    // here.
    const Text value = toUpper(*answer);
    if (value != u"OUI" && value != u"NON") {
        show(u"L non = Oui ou Non");
        return;
    }
    if (lines_.insertLine(u"L" + value)) show(u"LOG ajouté");
}

void JobEditor::addLabel() {
    if (!store_.hasSelectedJob()) return;
    const std::optional<Text> answer =
        askFor(u"Ajout d'un Repère (une étiquette) pour " + quotedJob());
    if (!answer) return;
    // Only a line that is exactly "R:" and the label counts, letter case aside.
    const Text wanted = u"R:" + toUpper(*answer);
    for (const Text& line : store_.lines()) {
        if (line.size() == wanted.size() && toUpper(line) == wanted) {
            host_.setStatus(u" Repère déjà défini ");
            return;
        }
    }
    if (lines_.insertLine(u"R" + *answer)) host_.setStatus(u" repére ajouté ");
}

void JobEditor::addBlankLine() {
    // This command and addChosenFiles need a selected line, not only a selected job.
    if (store_.selectedLine() < 0) return;
    if (lines_.insertLine(Text())) host_.setStatus(u" ligne blanche ajoutée ");
}

void JobEditor::addChosenFiles() {
    if (store_.selectedLine() < 0) return;
    const std::vector<Text> paths =
        ui_.openFileDialog(u" Choix du Fichier pour la commande ", kProgramFilters, kAllFiles);
    std::vector<Text> texts;
    for (const Text& path : paths) {
        // Empty paths are dropped and each chosen file becomes its own E line; all are inserted in
        // one call.
        if (!path.empty()) texts.push_back(u"E" + quotedIfBlank(path));
    }
    // A dialog that returns no usable path changes nothing and leaves the status as it was.
    if (texts.empty()) return;
    if (lines_.insertLines(texts)) host_.setStatus(u" Exécutable ajouté ");
}

}  // namespace pravone
