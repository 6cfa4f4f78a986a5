#pragma once

#include <functional>
#include <optional>

#include "editor/EditorHost.h"
#include "editor/LineEditor.h"
#include "engine/ArgFields.h"
#include "engine/Engine.h"
#include "engine/LabelIndex.h"
#include "jobs/JobStore.h"
#include "ports/Platform.h"
#include "ports/Ui.h"

namespace pravone {

// The commands of "&Modifier le travail": they add, remove, retype and move the selected job's
// lines, judge typed lines with the run's own checks, save the job after every change and can
// take changes back. A command whose need is not met does nothing and shows nothing.
class JobEditor {
  public:
    JobEditor(Ui& ui, Platform& platform, Engine& engine, JobStore& store, EditorHost& host);

    // addSimpleOrder: asks for the argument of a MESSAGE, QUESTION, PARAMETRE, NOTES, VARIABLE
    // or GOTO line (kindWord "Message", "Question", "Paramètre", "Note", "Variable", "Go to")
    // and stores it substituted.
    void addSimpleOrder(const Text& kindWord);
    void addBlankLine();        // "une ligne &Blanche"
    void addCommand();          // "une &Commande"
    void addDelay();            // "un &Délai d'attente"
    void addEndTest();          // "un test de &Fin"
    void addChosenFiles();      // un fic&Hier en "parcourant": one EXECUTER line per file
    void addLog();              // "&Log oui|non"
    void addTypedExecutable();  // un fichier "&Manuellement"
    void addOperation();        // "une &Opération"
    void addLabel();            // "un &Repére (étiquette)"
    void addCondition();        // "un &Si"

    void removeLine();    // "&Enlever la ligne"
    void rectifyLine();   // "&Rectifier la ligne"
    void moveLineUp();    // "&Haut"
    void moveLineDown();  // "&Bas"
    // "A&nnuler la modification": takes the last change of the job shown back.
    void undo();

  private:
    // The check of a typed answer after substitution: why it is refused, empty when accepted.
    using Check = std::function<Text(const Text& substituted)>;

    // An input box with no title of its own and an empty default; nothing when the answer is
    // empty or the box cancelled.
    std::optional<Text> askFor(const Text& prompt);
    // The shape of cde, ope, si and man: the answer is substituted and checked, and stored as
    // typed after the order's code.
    void addChecked(const Text& prompt, char16_t code, const Check& check, const Text& added);
    // The shape of att and fin: the answer's leading number must be above 0; the answer is
    // stored as typed after the order's code.
    void addSeconds(const Text& prompt, char16_t code, const Text& refusal, const Text& added);
    // Shows a message between single spaces.
    void show(const Text& message);
    // The selected job's name between single quotes, as the prompts name it.
    Text quotedJob() const;

    Ui& ui_;
    Platform& platform_;
    Engine& engine_;
    JobStore& store_;
    EditorHost& host_;
    LineEditor lines_;
    LabelIndex labels_;
    ArgFields fields_;
};

}  // namespace pravone
