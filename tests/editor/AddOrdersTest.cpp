/*
 * Drives the editor form's add-order handlers through EditorFixture. The scripted ui answers each
 * prompt in order and records the prompts and status texts it gets. Each test opens kJob, calls
 * handlers by member pointer, and compares the job's lines and the file's bytes before and after.
 * An appended line must be written so the file holds the list; a refused or empty answer must
 * leave both untouched.
 */
#include <optional>

#include "editor/EditorFixture.h"

namespace pravone {
namespace {

using Handler = void (pravonefrm::*)();

// Variable 1 is x.tmp, variable 2 a name no file may have, variable 3 empty; the label L is on
// an R: line, the label fin only under the longer keyword REPERE.
const std::vector<Text> kJob = {u"V:x.tmp", u"V:a+b", u"V", u"R:L", u"REPERE:fin"};

// call invokes any parameterless pravonefrm handler on the fixture's form.
class AddOrdersTest : public testing::EditorFixture {
  protected:
    void call(Handler handler) { (form.get()->*handler)(); }
};

// Every handler asks exactly one question, with no title and no default. Cancelling or answering
// nothing leaves the job, the selection and the file unchanged.
TEST_F(AddOrdersTest, EveryCommandAsksWithItsPromptAndAnEmptyAnswerChangesNothing) {
    const std::pair<Handler, Text> cases[] = {
        {&pravonefrm::mes_Click, u"Ajout Message pour 'J'"},
        {&pravonefrm::que_click, u"Ajout Question pour 'J'"},
        {&pravonefrm::prm_Click, u"Ajout Paramètre pour 'J'"},
        {&pravonefrm::com_Click, u"Ajout Note pour 'J'"},
        {&pravonefrm::vari_Click, u"Ajout Variable pour 'J'"},
        {&pravonefrm::got_Click, u"Ajout Go to pour 'J'"},
        {&pravonefrm::cde_Click,
         u"Ajout d'une commande pour 'J'\r\n\tformat : Ordre,nom 1[,nom 2]"},
        {&pravonefrm::att_Click, u"Ajout d'un délai d'attente en secondes 'J'"},
        {&pravonefrm::fin_Click,
         u"Ajout d'un test de fin de l'exécutable qui suit\r\n avec une "
         u"cadence de test en secondes 'J'"},
        {&pravonefrm::opl_Click, u"Ajout option pour LOG (Oui|Non) 'J'"},
        {&pravonefrm::man_Click,
         u"Ajout d'un Exécutable pour 'J'\r\n\tformat : Exécutable [paramètre[s]]"},
        {&pravonefrm::ope_click,
         u"Ajout d'une Opération pour 'J'\r\n\tformat : &zone,opération,&zone ou valeur"},
        {&pravonefrm::rep_Click, u"Ajout d'un Repère (une étiquette) pour 'J'"},
        {&pravonefrm::si_Click,
         u"Ajout d'un Si pour 'J'\r\n\tformat : test,argument 1,argument 2,étiquette"},
    };
    open(kJob, 1);
    const std::string before = fileBytes();
    for (const auto& [handler, prompt] : cases) {
        SCOPED_TRACE(toUtf8(prompt));
        // An empty optional stands for a cancelled box; an empty text stands for an answer with
        // nothing typed.
        for (const std::optional<Text>& answer :
             {std::optional<Text>(), std::optional<Text>(u"")}) {
            // Prompts are cleared for each call, so the size check counts that call alone.
            // Statuses are not cleared, so the check below covers all 28 calls.
            ui.prompts.clear();
            ui.answers = {answer};
            call(handler);
            ASSERT_EQ(ui.prompts.size(), 1u);
            EXPECT_EQ(ui.prompts[0].prompt, prompt);
            EXPECT_EQ(ui.prompts[0].title, u"");
            EXPECT_EQ(ui.prompts[0].defaultAnswer, u"");
        }
    }
    EXPECT_TRUE(ui.statuses.empty());
    EXPECT_EQ(lines(), kJob);
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(fileBytes(), before);
}

// One answer per handler, accepted or refused. Each case checks the status shown and the line
// appended. §n takes variable n's value: "copie de §1" becomes "M:copie de x.tmp", and §3 (empty)
// leaves "G:". The cde case "FS,§1" is stored as typed, yet §2 ("a+b") is refused as a file name.
// "l" is refused because of the R:L line, while "fin" under REPERE still counts as a new repère
// for rep yet as a label for si.
TEST_F(AddOrdersTest, AnswersAcceptedAndRefused) {
    const struct {
        const char* name;
        Handler handler;
        Text answer;
        std::optional<Text> added;  // the line appended; nothing when refused
        Text status;
    } cases[] = {
        {"mes", &pravonefrm::mes_Click, u"Bonjour", u"M:Bonjour", u" Message ajouté "},
        {"que", &pravonefrm::que_click, u"Encore ?", u"Q:Encore ?", u" Question ajouté "},
        {"prm", &pravonefrm::prm_Click, u"Nom du fichier", u"P:Nom du fichier",
         u" Paramètre ajouté "},
        {"com", &pravonefrm::com_Click, u"à revoir", u"N:à revoir", u" Note ajouté "},
        {"vari", &pravonefrm::vari_Click, u"C:\\Temp", u"V:C:\\Temp", u" Variable ajouté "},
        {"got", &pravonefrm::got_Click, u"L", u"G:L", u" Go to ajouté "},
        {"a simple order stores the substituted answer", &pravonefrm::mes_Click, u"copie de §1",
         u"M:copie de x.tmp", u" Message ajouté "},
        {"an empty value leaves code and colon", &pravonefrm::got_Click, u"§3", u"G:",
         u" Go to ajouté "},
        {"unknown constant", &pravonefrm::mes_Click, u"£XYZ", {}, u" constante inconnue "},
        {"cde", &pravonefrm::cde_Click, u"FC,a.txt,b.txt", u"C:FC,a.txt,b.txt",
         u" commande ajoutée "},
        {"cde code in small letters", &pravonefrm::cde_Click, u"fs,a.txt", u"C:fs,a.txt",
         u" commande ajoutée "},
        {"cde not an order", &pravonefrm::cde_Click, u"XX,a", {}, u" Ordre inconnu "},
        {"cde blank before the code", &pravonefrm::cde_Click, u" FC,a,b", {}, u" Ordre inconnu "},
        {"cde one name too many",
         &pravonefrm::cde_Click,
         u"FS,a.txt,b.txt",
         {},
         u" 2ème nom interdit "},
        {"cde keeps the variable as typed", &pravonefrm::cde_Click, u"FS,§1", u"C:FS,§1",
         u" commande ajoutée "},
        {"cde judges the variable's value",
         &pravonefrm::cde_Click,
         u"FS,§2",
         {},
         u" nom fichier invalide "},
        {"att 2.5", &pravonefrm::att_Click, u"2.5", u"A:2.5", u" délai d'attente ajouté "},
        {"att 10 s", &pravonefrm::att_Click, u"10 s", u"A:10 s", u" délai d'attente ajouté "},
        {"att runs no substitution", &pravonefrm::att_Click, u"5%", u"A:5%",
         u" délai d'attente ajouté "},
        {"att 0", &pravonefrm::att_Click, u"0", {}, u" délai erroné "},
        {"att negative", &pravonefrm::att_Click, u"-3", {}, u" délai erroné "},
        {"att words", &pravonefrm::att_Click, u"dix", {}, u" délai erroné "},
        {"fin", &pravonefrm::fin_Click, u"5", u"F:5", u" test de fin ajouté "},
        {"fin beginning with a letter", &pravonefrm::fin_Click, u"x5", {}, u" cadence erronée "},
        {"opl oui", &pravonefrm::opl_Click, u"oui", u"L:OUI", u" LOG ajouté "},
        {"opl Non", &pravonefrm::opl_Click, u"Non", u"L:NON", u" LOG ajouté "},
        {"opl O", &pravonefrm::opl_Click, u"O", {}, u" L non = Oui ou Non "},
        {"opl with a blank", &pravonefrm::opl_Click, u" oui", {}, u" L non = Oui ou Non "},
        {"man full path", &pravonefrm::man_Click, u"/bin/sh", u"E:/bin/sh", u" Exécutable ajouté "},
        {"man through PATH", &pravonefrm::man_Click, u"sh -c true", u"E:sh -c true",
         u" Exécutable ajouté "},
        {"man quoted", &pravonefrm::man_Click, u"\"/bin/sh\" -c", u"E:\"/bin/sh\" -c",
         u" Exécutable ajouté "},
        {"man missing file",
         &pravonefrm::man_Click,
         u"pravone-introuvable",
         {},
         u" fichier non trouvé "},
        {"ope", &pravonefrm::ope_click, u"&A,+,1", u"O:&A,+,1", u" opération ajoutée "},
        {"ope unknown zone is not looked up", &pravonefrm::ope_click, u"&INCONNUE,=,&B",
         u"O:&INCONNUE,=,&B", u" opération ajoutée "},
        {"ope two fields", &pravonefrm::ope_click, u"&A,+", {}, u" 3 zones obligatoires "},
        {"ope target without &",
         &pravonefrm::ope_click,
         u"A,+,1",
         {},
         u" format opérande non= &? "},
        {"rep on an R: line", &pravonefrm::rep_Click, u"l", {}, u" Repère déjà défini "},
        {"rep under a longer keyword", &pravonefrm::rep_Click, u"fin", u"R:fin",
         u" repére ajouté "},
        {"rep runs no substitution", &pravonefrm::rep_Click, u"%1", u"R:%1", u" repére ajouté "},
        {"si", &pravonefrm::si_Click, u"=,a,a,L", u"S:=,a,a,L", u" Si ajouté "},
        {"si label under REPERE, any case", &pravonefrm::si_Click, u"c,abc,b,FIN", u"S:c,abc,b,FIN",
         u" Si ajouté "},
        {"si undefined label",
         &pravonefrm::si_Click,
         u"=,a,a,ailleurs",
         {},
         u" Repère non défini "},
        {"si unknown test", &pravonefrm::si_Click, u"X,a,b,L", {}, u" test inconnu <=>#C? "},
        {"si second argument with ?",
         &pravonefrm::si_Click,
         u"?,x,y,L",
         {},
         u" le 2ème argument doit être omis "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The job is reopened for each case with no line selected, so an accepted line goes to the
        // end and earlier cases leave no trace.
        open(kJob, -1);
        const std::string before = fileBytes();
        ui.answers = {c.answer};
        call(c.handler);
        // Exactly one status per call, accepted or refused.
        EXPECT_EQ(ui.statuses, std::vector<Text>{c.status});
        std::vector<Text> expected = kJob;
        if (c.added) expected.push_back(*c.added);
        EXPECT_EQ(lines(), expected);
        // An accepted line must reach the file; a refused one must not touch it.
        if (c.added) {
            expectFileHoldsList2();
        } else {
            EXPECT_EQ(fileBytes(), before);
        }
    }
}

// %n asks for parameter n's value. The single scripted answer leaves that second prompt
// unanswered, so the line is dropped with status " 1 ". att and rep do not appear here, since the
// table above shows them storing "5%" and "%1" as typed.
TEST_F(AddOrdersTest, APercentSignIsRefusedWhereverTheSubstitutionRuns) {
    const Handler substituting[] = {
        &pravonefrm::mes_Click, &pravonefrm::que_click,  &pravonefrm::prm_Click,
        &pravonefrm::com_Click, &pravonefrm::vari_Click, &pravonefrm::got_Click,
        &pravonefrm::cde_Click, &pravonefrm::ope_click,  &pravonefrm::si_Click,
        &pravonefrm::man_Click,
    };
    for (const Handler handler : substituting) {
        open(kJob, -1);
        const std::string before = fileBytes();
        ui.answers = {u"%1"};  // the value of parameter 1 is then asked and cancelled
        call(handler);
        ASSERT_EQ(ui.prompts.size(), 2u);
        EXPECT_EQ(ui.prompts[1].prompt, u"paramètre non défini, donner sa valeur");
        EXPECT_EQ(ui.lastStatus(), u" 1 ");
        EXPECT_EQ(lines(), kJob);
        EXPECT_EQ(fileBytes(), before);
    }
}

TEST_F(AddOrdersTest, ASiIsAcceptedOnceItsLabelIsInTheJob) {
    open(kJob, -1);
    // The three answers are used in order by the three calls below: si, rep, si.
    ui.answers = {u"=,£QST,OUI,SUITE", u"SUITE", u"=,£QST,OUI,SUITE"};
    form->si_Click();
    // SUITE is not yet a label, so the first si is refused.
    EXPECT_EQ(ui.lastStatus(), u" Repère non défini ");
    form->rep_Click();
    EXPECT_EQ(ui.lastStatus(), u" repére ajouté ");
    form->si_Click();
    EXPECT_EQ(ui.lastStatus(), u" Si ajouté ");
    // Once rep has added R:SUITE, the same si is stored.
    EXPECT_EQ(lines().back(), u"S:=,£QST,OUI,SUITE");
    expectFileHoldsList2();
}

// Without a job, each handler returns before asking. With a job but no line selected, the
// blank-line and parameter-file handlers also do nothing.
TEST_F(AddOrdersTest, CommandsWithoutTheirNeedDoNothing) {
    // No job at all: nothing is asked.
    start();
    // Statuses are cleared after start, so any status set while starting is not counted as a
    // handler's.
    ui.statuses.clear();
    for (const Handler handler :
         {&pravonefrm::mes_Click, &pravonefrm::cde_Click, &pravonefrm::att_Click,
          &pravonefrm::rep_Click, &pravonefrm::bla_Click, &pravonefrm::par_Click}) {
        call(handler);
    }
    EXPECT_TRUE(ui.prompts.empty());
    EXPECT_TRUE(ui.fileDialogs.empty());
    EXPECT_TRUE(ui.statuses.empty());

    // A job but no line selected: the blank line and the file dialog need one.
    open(kJob, -1);
    const std::string before = fileBytes();
    form->bla_Click();
    form->par_Click();
    EXPECT_TRUE(ui.fileDialogs.empty());
    EXPECT_TRUE(ui.statuses.empty());
    EXPECT_EQ(fileBytes(), before);
}

}  // namespace
}  // namespace pravone
