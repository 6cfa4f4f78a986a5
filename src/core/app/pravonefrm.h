#pragma once

#include <array>
#include <optional>

#include "app/SettingsFile.h"
#include "checker/CheckReport.h"
#include "editor/EditorHost.h"
#include "editor/JobEditor.h"
#include "engine/Engine.h"
#include "engine/RunHost.h"
#include "jobs/JobStore.h"
#include "ports/Platform.h"
#include "ports/Ui.h"
#include "text/Text.h"

namespace pravone {

// How the program was started.
struct StartOptions {
    Text commandLine;                   // the program's arguments joined by single spaces
    std::optional<Text> programFolder;  // instead of the executable's folder; ends in "/"
    bool loadFirstJob = true;           // false: start-up lists the jobs and reads none of them
};

// The program's window: the state every command shares and the handlers of its events. Front
// ends draw what it holds and turn user actions into calls of its handlers.
class pravonefrm : private RunHost, private EditorHost {
  public:
    pravonefrm(Ui& ui, Platform& platform, Clock& clock, StartOptions options);

    // Start-up: folders and files, settings, job list, status, then the command line.
    void Form_Load();
    // Measures the columns again from the lists' entries and asks for a new layout.
    void Form_ReSize();
    // A request to close the window. With the text viewer shown it returns to the lists and
    // keeps the window open (true); otherwise it ends the program without writing the settings
    // file (false).
    bool Form_QueryUnload();

    void cre_Click();     // "&Créer un travail"
    void sup_Click();     // "&Supprimer le travail"
    void lan_Click();     // "&Lancer le travail"
    void arr_Click();     // "A&rrêter le travail"
    void int_Click();     // "&Interrompre l'attente"
    void qui_Click();     // "&Quitter": writes the settings file, then closes the window
    void tes_Click();     // "&Tester le travail": the check report in the text viewer
    void aid_Click();     // "&Aide": the help file in the text viewer
    void vis_Click();     // "&Visualiser le .log": the selected job's log in the text viewer
    void Timer1_Timer();  // Timer1's tick
    // "c&Hanger les couleurs": item 0 "fond cadre" to 3 "caractères texte" opens the colour
    // dialog on that entry of the colour table.
    void cou_Click(int index);
    void List1_Click(int position);
    void List2_Click(int position);

    // "&Modifier le travail": each handler delegates to the editor.
    void enl_Click();   // "&Enlever la ligne"
    void rec_Click();   // "&Rectifier la ligne"
    void hau_Click();   // "&Haut"
    void bas_Click();   // "&Bas"
    void ann_Click();   // "A&nnuler la modification"
    void mes_Click();   // "un message d'&Attente"
    void bla_Click();   // "une ligne &Blanche"
    void cde_Click();   // "une &Commande"
    void att_Click();   // "un &Délai d'attente"
    void fin_Click();   // "un test de &Fin"
    void got_Click();   // un "&Go to"
    void par_Click();   // un fic&Hier en "parcourant"
    void opl_Click();   // "&Log oui|non"
    void man_Click();   // un fichier "&Manuellement"
    void com_Click();   // "une &Note"
    void ope_click();   // "une &Opération"
    void prm_Click();   // "un &Paramètre"
    void que_click();   // "une &Question"
    void rep_Click();   // "un &Repére (étiquette)"
    void si_Click();    // "un &Si"
    void vari_Click();  // "une &Variable"

    // Checks the selected job's lines without running anything (no job: an empty check); its
    // status notes a substitution stopped at its bound.
    JobCheck checkSelectedJob();

    // What the front ends show.
    const JobStore& jobs() const { return store_; }
    const Text& status() const { return status_; }
    const Text& caption() const { return caption_; }
    const ColorTable& colorTable() const { return settings_.colors; }
    double savedLeft() const { return settings_.left; }
    double savedTop() const { return settings_.top; }
    const std::array<int, 2>& columnWidths() const { return columnWidths_; }
    bool viewerShown() const { return viewerShown_; }
    // Text1's content as the viewer opened it, lines separated by "\n".
    const Text& viewerText() const { return viewerText_; }
    // The window is maximized (while the text viewer is shown).
    bool windowMaximized() const { return windowMaximized_; }
    // The menu `ord`, and with it every command and shortcut; disabled under the text viewer.
    bool menuEnabled() const { return menuEnabled_; }
    const Text& programFolder() const { return programFolder_; }
    const Text& settingsFile() const { return settingsFile_; }
    const Text& helpFile() const { return helpFile_; }
    const Engine& engine() const { return engine_; }

  private:
    // RunHost and EditorHost
    void setStatus(const Text& text) override;
    void selectLine(int position) override;
    // EditorHost
    void linesChanged() override;
    void reportSaveFailure(const StoreResult& result) override;
    bool commandLineGiven() const override { return !options_.commandLine.empty(); }
    void endProgram() override;

    void reportStoreFailure(const StoreResult& result, const Text& jobName, const Text& action);
    bool loadJobList(int position);
    // Start-up's job list with the job at position loaded (-1: none); the status then shows
    // trouble met before, " donner un ordre " when there was none. False when the job could not
    // be read: the jobs are listed, none selected.
    bool loadStartJob(int position, const Text& trouble = Text());
    bool showLoadResult(const StoreResult& result, const Text& jobName);
    // Reads the settings file when there is one; returns the status saying why it could not be.
    Text readSettingsFile(const Text& shownName);
    // Asks the front end to draw the colour table.
    void applyColors();
    // Writes the colours and the window's current position; a failure is shown in a box.
    void writeSettingsFile();
    void runCommandLine(const Text& programName);
    // Shows the text over the maximized window with the menu disabled; its line ends become
    // line breaks. Every command that shows a long text opens the viewer through here.
    void openViewer(TextView text);
    // Hides the viewer and gives the lists, the normal window and the menu back.
    void closeViewer();

    Ui& ui_;
    Platform& platform_;
    StartOptions options_;
    JobStore store_;
    Engine engine_;
    JobEditor editor_;

    Text programFolder_;
    Text settingsFile_;
    Text helpFile_;
    Text caption_;
    Text status_;
    Settings settings_;
    bool viewerShown_ = false;
    Text viewerText_;
    bool windowMaximized_ = false;
    bool menuEnabled_ = true;
    bool givingOrderShown_ = false;  // the status shows " donner un ordre ", set by a selection
    std::array<int, 2> columnWidths_ = {9, 11};
};

}  // namespace pravone
