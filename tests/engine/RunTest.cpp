/*
 * Runs jobs through the fixture's scripted window and fixed clock and checks boxes, prompts,
 * statuses and the log. A context that knows nothing is then used to call expandReferences
 * directly. The tests cover logging on and off, label jumps, questions, command-line and asked
 * parameters, variables and constants, stopping and interrupting, and how a wait reads its
 * seconds.
 */
#include <cstdlib>

#include "engine/Substitution.h"
#include "support/RunFixture.h"

namespace pravone {
namespace {

using testing::RunFixture;

class RunTest : public RunFixture {};

TEST_F(RunTest, DemoWritesItsLogToTheByte) {
    writeJob("DEMO", {u"L:OUI", u"M:Bonjour", u"A:2", u"L:NON"});
    // Each box moves the clock on two seconds, which is why the <OK> entry and A:2 bear 18:30:07.
    ui.onBox = [this](const auto&) { clock.advance(2); };
    run("DEMO");
    EXPECT_EQ(folder.read("DEMO.LOG"),
              "31/01/2002 18:30:05 <-<-< DEMO D\xE9"
              "but >->->\r\n"
              "\t   18:30:05 M:Bonjour\r\n"
              "\t   18:30:07 \t<OK>\r\n"
              "\t   18:30:07 A:2\r\n"
              "31/01/2002 18:30:09 <-<-< DEMO  Fin  >->->\r\n");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, u"Bonjour");
    EXPECT_EQ(ui.boxes[0].title, u"DEMO");
    EXPECT_EQ(ui.boxes[0].icon, BoxIcon::Information);
    // The wait shows the seconds left after each tick, and the timer is off once the run ends.
    EXPECT_EQ(ui.statuses,
              (std::vector<Text>{u" donner un ordre ", u" travail lancé ", u" donner un ordre ",
                                 u" attendre 1 seconde[s] ", u" attendre 0 seconde[s] ",
                                 u" travail suite ", u" donner un ordre ", u" travail exécuté "}));
    EXPECT_EQ(ui.timerInterval, 0);
}

TEST_F(RunTest, LoggingSwitchedOnTwiceWritesOneStartAndOneEnd) {
    // A second L:OUI adds no start line, entries stop under L:NON, and labels are never logged.
    writeJob("J", {u"L:OUI", u"G:a", u"R:a", u"L:NON", u"G:b", u"R:b", u"L:OUI", u"G:c", u"R:c"});
    run("J");
    EXPECT_EQ(logOf("J"),
              u"31/01/2002 18:30:05 <-<-< J Début >->->\r\n"
              u"\t   18:30:05 G:a\r\n"
              u"\t   18:30:05 G:c\r\n"
              u"31/01/2002 18:30:05 <-<-< J  Fin  >->->\r\n");
}

TEST_F(RunTest, NoLogLineMeansNoLogFile) {
    // Neither L:peut-être nor L:NON switches logging on, so no log file is made.
    writeJob("J", {u"M:x", u"L:peut-être", u"L:NON"});
    run("J");
    EXPECT_FALSE(folder.exists("J.LOG"));
    EXPECT_EQ(ui.lastStatus(), u" travail exécuté ");
}

TEST_F(RunTest, GotoJumpsUpAndDownToTheFirstLabelFromTheTop) {
    // G:b jumps down, G:absent passes without a box, and G:A finds the first R:a from the top
    // whatever its case, so M:jamais is never reached.
    writeJob("J", {u"G:b", u"R:a", u"M:deux", u"G:fin", u"R:b", u"M:un", u"G:absent", u"G:A",
                   u"R:a", u"M:jamais", u"R:fin"});
    run("J");
    EXPECT_EQ(boxTexts(), (std::vector<Text>{u"un", u"deux"}));
    EXPECT_EQ(ui.lastStatus(), u" travail exécuté ");
}

TEST_F(RunTest, UnknownOrdersAreReportedAndBareKeywordsPassedOver) {
    // Only FOO:bar is reported; a bare keyword, blank and empty lines, and NOTES with or without
    // words give nothing.
    writeJob("J", {u"FOO:bar", u"FOO", u"   ", u"", u"Notes sans argument", u"NOTES"});
    run("J");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, u"FOO:bar\r\nordre inconnu");
    EXPECT_EQ(ui.boxes[0].title, u"J");
    EXPECT_EQ(ui.boxes[0].icon, BoxIcon::Critical);
}

TEST_F(RunTest, QuestionKeepsItsAnswerForQst) {
    writeJob("J", {u"L:OUI", u"Q:Votre nom ?", u"M:[£QST]", u"Q:Encore ?", u"M:[£QST]"});
    // The second question is cancelled; its answer is logged as '' and £QST is left as written.
    ui.answers = {u"Paul", std::nullopt};
    run("J");
    EXPECT_EQ(ui.prompts[0].prompt, u"Votre nom ?");
    EXPECT_EQ(ui.prompts[0].title, u"J");
    EXPECT_EQ(ui.prompts[0].defaultAnswer, u"");
    // An empty last answer leaves the constant as written.
    EXPECT_EQ(boxTexts(), (std::vector<Text>{u"[Paul]", u"[£QST]"}));
    EXPECT_NE(logOf("J").find(u"\t   18:30:05 \t'Paul'\r\n"), Text::npos);
    EXPECT_NE(logOf("J").find(u"\t   18:30:05 \t''\r\n"), Text::npos);
}

TEST_F(RunTest, AnAnswerTheJobFilesCannotHoldIsAskedAgain) {
    writeJob("J", {u"Q:Signe ?", u"M:£QST"});
    ui.answers = {u"✓", u"ok"};
    run("J");
    EXPECT_EQ(ui.prompts.size(), 2u);
    EXPECT_EQ(boxTexts(), std::vector<Text>{u"ok"});
}

TEST_F(RunTest, NothingRunsWithoutAJobOrLines) {
    start();
    form->lan_Click();
    EXPECT_EQ(ui.lastStatus(), u" sélectionner un travail ");
    writeJob("VIDE", {});
    start();
    run("VIDE");
    EXPECT_EQ(ui.lastStatus(), u" travail 'vide' ");
}

TEST_F(RunTest, CommandLineValuesAreNeverAskedAndTheProgramEnds) {
    writeJob("J", {u"P:un", u"P:deux", u"P:trois", u"M:%1-%2-%3", u"M:[%4]"});
    ui.answers = {u"quatre"};
    // Job j is found whatever its case, and a, empty and c fill %1 to %3; the P lines ask nothing,
    // %4 is asked with itself as default, and the program then ends.
    start(u"j,a,,c");
    EXPECT_EQ(boxTexts(), (std::vector<Text>{u"a--c", u"[quatre]"}));
    ASSERT_EQ(ui.prompts.size(), 1u);
    EXPECT_EQ(ui.prompts[0].prompt, u"paramètre non défini, donner sa valeur");
    EXPECT_EQ(ui.prompts[0].title, u"J");
    EXPECT_EQ(ui.prompts[0].defaultAnswer, u"%4");
    EXPECT_EQ(ui.lastStatus(), u" travail exécuté ");
    EXPECT_TRUE(ui.ended);
    EXPECT_FALSE(folder.exists("test_engine.PRM"));
}

TEST_F(RunTest, AfterAnUnknownCommandLineJobAMenuRunTakesNoValuesAndEnds) {
    writeJob("J", {u"P:nom", u"M:[%1]"});
    // An unknown job on the command line shows a box and leaves the program open; the next run
    // asks no parameter, leaves %1 empty and then ends the program.
    start(u"ABSENT");
    EXPECT_FALSE(ui.ended);
    run("J");
    EXPECT_TRUE(ui.prompts.empty());
    EXPECT_EQ(boxTexts(), (std::vector<Text>{u"ABSENT fichier non trouvé", u"[]"}));
    EXPECT_TRUE(ui.ended);
}

TEST_F(RunTest, ParametersAreAskedOnceAndKeptUntilTheJobIsLoadedAgain) {
    // %01 is the same as %1; the lone % in 100% is asked as a wrong parameter number, and its
    // answer takes its place.
    writeJob("J", {u"L:OUI", u"P:Nom du fichier", u"M:%1 et %01", u"M:100% fait"});
    ui.answers = {u"rapport.txt", u"cent"};
    run("J");
    ASSERT_EQ(ui.prompts.size(), 2u);
    EXPECT_EQ(ui.prompts[0].prompt, u"\tParamètre 1\r\nNom du fichier");
    EXPECT_EQ(ui.prompts[0].title, u"");
    EXPECT_EQ(ui.prompts[1].prompt, u"n° paramètre erroné, donner sa valeur");
    EXPECT_EQ(ui.prompts[1].defaultAnswer, u"%");
    EXPECT_EQ(boxTexts(), (std::vector<Text>{u"rapport.txt et rapport.txt", u"100cent fait"}));
    EXPECT_NE(logOf("J").find(u"\t   18:30:05 \t%1=rapport.txt\r\n"), Text::npos);
    EXPECT_NE(logOf("J").find(u"\t   18:30:05 \t%=cent\r\n"), Text::npos);

    ui.answers = {u"cent"};
    form->lan_Click();  // same job, not reloaded: %1 is not asked again
    EXPECT_EQ(ui.prompts.size(), 3u);
}

TEST_F(RunTest, VariablesAreReplacedBeforeParameters) {
    // V:%1 stores %1, which becomes x because parameters are replaced after variables; §01 is §1,
    // and §9 is asked with itself as default.
    writeJob("J", {u"V:C:\\Temp", u"P:nom", u"V:%1", u"M:§1\\ §01 §2", u"M:[§9]"});
    ui.answers = {u"x", u"neuf"};
    run("J");
    EXPECT_EQ(boxTexts(), (std::vector<Text>{u"C:\\Temp\\ C:\\Temp x", u"[neuf]"}));
    EXPECT_EQ(ui.prompts[1].prompt, u"variable non définie, donner sa valeur");
    EXPECT_EQ(ui.prompts[1].defaultAnswer, u"§9");
}

TEST_F(RunTest, ConstantsAreReplacedAndUnknownOnesLeftAsWritten) {
    ::setenv("HOME", folder.path().c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    writeJob("J", {u"M:£DATE £heu", u"M:£XYZ £W6", u"M:£W06", u"M:£W0 £W100 £WIN £A £"});
    run("J");
    // £DAT gives the date and leaves the E after it; £heu gives the time; £W6 needs two digits,
    // and £XYZ, £W0, £W100, £WIN, £A and a bare £ stay as written.
    EXPECT_EQ(boxTexts(),
              (std::vector<Text>{u"31/01/2002E 18:30:05", u"£XYZ £W6",
                                 folder.text() + u"/Documents", u"£W0 £W100 £WIN £A £"}));
}

// A context where nothing is known and every box is cancelled.
class BareContext : public SubstitutionContext {
  public:
    Text nowText() override { return u"31/01/2002 18:30:05"; }
    Text lastAnswer() const override { return Text(); }
    Text currentFolder() override { return u"/"; }
    Text specialFolderPath(int) override { return Text(); }
    // Every question is cancelled, so an asked value stays empty.
    std::optional<Text> ask(const Text&, const Text&, const Text&) override { return {}; }
    Text jobName() const override { return u"J"; }
    bool commandLineGiven() const override { return false; }
    void writeLogLine(const Text&) override {}
};

TEST(SubstitutionReport, NamesAnUnknownConstantThenAParameter) {
    // Each row pairs a text with the report expandReferences returns; 100% gives 1 alone, and £XYZ
    // %1 puts the constant report before the 1.
    const std::pair<Text, Text> cases[] = {
        {u"£XYZ %1", u"constante inconnue1"},
        {u"£XYZ", u"constante inconnue"},
        {u"100%", u"1"},
        {u"£DAT §1", u""},
        {u"£W5", u""},
        {u"x £A", u""},
        {u"£A x", u"constante inconnue"},
    };
    for (const auto& [text, report] : cases) {
        BareContext context;
        JobTables tables;
        Text expanded = text;
        EXPECT_EQ(expandReferences(expanded, tables, context), report) << toUtf8(text);
    }
}

TEST_F(RunTest, ValuesHoldingTheirOwnReferenceStopExpanding) {
    // §1 holds itself, the stored answer holds £QST, and the parameter's answer is %1: each pass
    // stops, the run ends normally, and only two questions are put.
    writeJob("J", {u"V:a§1", u"M:§1", u"Q:?", u"M:£QST", u"P:p", u"M:%1"});
    ui.answers = {u"x£QST", u"%1"};
    run("J");
    ASSERT_EQ(ui.boxes.size(), 3u);
    EXPECT_EQ(ui.lastStatus(), u" travail exécuté ");
    EXPECT_EQ(ui.prompts.size(), 2u);  // the stored answer is not asked again
}

TEST_F(RunTest, StopEndsTheRunAfterTheCurrentLineAndClosesTheLog) {
    writeJob("J", {u"L:OUI", u"A:60", u"M:jamais"});
    // Stop comes at the first wait, so the sixty seconds never pass and M:jamais is never shown.
    ui.onWait = [this] { form->arr_Click(); };
    run("J");
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(ui.lastStatus(), u" travail arrêté ");
    EXPECT_NE(logOf("J").find(u"  Fin  >->->\r\n"), Text::npos);
}

TEST_F(RunTest, ARunawayLoopStillHandsTheWindowItsEventsAndCanBeStopped) {
    writeJob("J", {u"R:boucle", u"G:boucle"});
    int pumps = 0;
    ui.onProcessEvents = [&] {
        // Stop on the third pump, which the loop hands out although it shows no box and never
        // waits.
        if (++pumps == 3) form->arr_Click();
    };
    run("J");
    EXPECT_EQ(pumps, 3);
    EXPECT_EQ(ui.lastStatus(), u" travail arrêté ");
    form->arr_Click();  // outside a run: nothing
    EXPECT_EQ(ui.lastStatus(), u" travail arrêté ");
}

TEST_F(RunTest, ALogThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
    folder.makeFolder("J.LOG");
    writeJob("J", {u"L:OUI", u"M:suite"});
    run("J");
    EXPECT_EQ(boxTexts(), std::vector<Text>{u"suite"});
    EXPECT_EQ(ui.lastStatus(), u" travail exécuté (log : Erreur d'accès au chemin/fichier) ");
}

TEST_F(RunTest, InterruptEndsAWaitAtOnce) {
    writeJob("J", {u"A:60", u"M:après"});
    int waits = 0;
    ui.onWait = [&] {
        // Interrupt comes at the first wait; the capitalised status sets it apart from the
        // lower-case one at the normal end of a wait.
        if (++waits == 1) form->int_Click();
    };
    run("J");
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(boxTexts(), std::vector<Text>{u"après"});
    EXPECT_NE(std::find(ui.statuses.begin(), ui.statuses.end(), u" Travail suite "),
              ui.statuses.end());
}

TEST_F(RunTest, WaitsReadTheDigitsOfTheirWord) {
    // Each row gives a wait line and the ticks it takes: digits are gathered past letters, a word
    // without digits waits 0 and an empty word waits 1.
    const std::pair<Text, int> cases[] = {{u"A:0", 0}, {u"A:x", 0}, {u"A:", 1}, {u"A:1a5", 15}};
    for (const auto& [line, seconds] : cases) {
        writeJob("J", {line});
        int ticks = 0;
        ui.onWait = [&] {
            ++ticks;
            form->Timer1_Timer();
        };
        run("J");
        EXPECT_EQ(ticks, seconds) << toUtf8(line);
    }
}

}  // namespace
}  // namespace pravone
