/*
 * Tests the check report produced by checkJob. The fixture splits the report at CR LF and cuts
 * away the first dash line and the fixed 28-line tail, so each test compares only the echoed job
 * lines and the findings under them, plus the result line when needed. Cases cover each order's
 * findings, the logging state, labels, and how an executable is found.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "PosixPlatform.h"
#include "checker/CheckReport.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace pravone {
namespace {

// The separator line: 110 em dashes.
const Text kDash(110, u'—');

// The report's lines, CR LF taken as the separator.
std::vector<Text> linesOf(const Text& report) {
    // A report ending in CR LF yields a final empty element, which the tail count below includes.
    std::vector<Text> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = report.find(u"\r\n", start)) != Text::npos; start = end + 2) {
        lines.push_back(report.substr(start, end - start));
    }
    lines.push_back(report.substr(start));
    return lines;
}

class CheckReportTest : public ::testing::Test {
  protected:
    // The report's body: what stands between the first dash line and the empty line.
    std::vector<Text> body(const std::vector<Text>& job) {
        // The checked report is kept in check, so result() reads the same report afterwards.
        check = checkJob(job, u"J", platform, expand);
        const std::vector<Text> lines = linesOf(check.report);
        // Skips the first dash line.
        std::vector<Text> result(lines.begin() + 1, lines.end());
        // 28 is the tail: empty line, result, dash, three legend lines, dash, the format heading
        // and 13 order lines, empty line, the "possible" line and its three follow-ups, the
        // closing dash and the final empty element.
        result.resize(result.size() - 28);  // the empty line, the result, the legend, the end
        return result;
    }
    // The result line, without its tab.
    Text result() const {
        const std::vector<Text> lines = linesOf(check.report);
        // The result line is the one after the empty line, 27 from the end.
        return lines[lines.size() - 27].substr(1);
    }

    testing::TempFolder folder;
    PosixPlatform platform;
    // Replaces the first "§1" with "5", so "A:§1" is judged as "A:5" while the report echoes the
    // line as written.
    std::function<void(Text&)> expand = [](Text& line) {
        const std::size_t at = line.find(u"§1");
        if (at != Text::npos) line = line.substr(0, at) + u'5' + line.substr(at + 2);
    };
    JobCheck check;
};

// The empty line produces no echo; G:fin has no matching label.
TEST_F(CheckReportTest, TheThreeLineExample) {
    EXPECT_EQ(body({u"A:5s", u"", u"G:fin"}),
              (std::vector<Text>{u"A:5s", u"\t**** délai erroné", u"G:fin",
                                 u"\t**** Repére non défini (R=?)"}));
    EXPECT_EQ(result(), u"#### 2 Erreurs");
    EXPECT_EQ(check.findings, 2);
}

// No lines and whitespace-only lines give the same report: no body and, as result, the
// missing-executable finding.
TEST_F(CheckReportTest, AnEmptyJobGivesTheWholeFixedReport) {
    const Text t3 = u"\t\t\t";
    const Text t8 = u"\t\t\t\t\t\t\t\t";
    const Text expected =
        kDash + u"\r\n\r\n\t**** pas d'Exécutable ?\r\n" + kDash + u"\r\n" +
        u"\t>>>> erreurs 'graves'\r\n\t**** erreurs non blocantes\r\n\t#### résultat\r\n" + kDash +
        u"\r\nFormat des lignes :\tATTendre:délai d'Attente en secondes\r\n" + t3 +
        u"CoMmanDe:ordre[,paramètres]\r\n" + t3 + u"EXeCuter:\"nom d'un fichier\" à Exécuter\r\n" +
        t3 + u"FINtest:cadence test de Fin de l'Exécutable suivant\r\n" + t3 + u"Goto:repère\r\n" +
        t3 + u"Log:Oui ou Non\r\n" + t3 + u"MeSsaGe:Message\r\n" + t3 + u"NOTEs:Commentaires\r\n" +
        t3 + u"OPEration:&zone,opération,valeur ou &zone\r\n" + t3 +
        u"PaRaMetre:description d'un Paramètre\r\n" + t3 + u"QueSTion:texte\r\n" + t3 +
        u"REPere:repère (Etiquette)\r\n" + t3 + u"SI:test,argument 1,argument 2,Repère\r\n" + t3 +
        u"VARiable:valeur d'une Variable\r\n\r\n" + t3 +
        u"possible sur toutes les lignes : \t%n° paramètre\r\n" + t8 + u"§n° de variable\r\n" + t8 +
        u"£Constante système\r\n" + t8 + u"&zones pour calcul\r\n" + kDash + u"\r\n";
    EXPECT_EQ(checkJob({}, u"J", platform, expand).report, expected);
    EXPECT_EQ(checkJob({u"   ", u""}, u"J", platform, expand).report, expected);
}

// Without an E line the result is the missing-executable finding; with one and no findings, the
// job name and "semble correct ?"; otherwise the count, with "Erreur" singular for 1.
TEST_F(CheckReportTest, ResultLineForms) {
    body({u"M:bonjour"});
    EXPECT_EQ(result(), u"**** pas d'Exécutable ?");
    body({u"E:/bin/true"});
    EXPECT_EQ(result(), u"'J' #### semble correct ?");
    body({u"L:non"});
    EXPECT_EQ(result(), u"#### 1 Erreur");
    body({u"L:jamais", u"F:0", u"XYZ:1"});
    EXPECT_EQ(result(), u"#### 3 Erreurs");
}

// One line per case, each followed by its findings indented with a tab.
TEST_F(CheckReportTest, FindingsOfEachOrder) {
    const std::pair<Text, std::vector<Text>> cases[] = {
        {u"A:0", {u"**** délai invalide"}},
        {u"A:", {u"**** délai invalide"}},
        {u"A:10s", {u"**** délai erroné"}},
        {u"A:-5", {u"**** délai erroné"}},
        {u"A:007", {}},
        {u"A:5 secondes", {}},
        {u"F:0", {u"**** cadence invalide"}},
        {u"F:x", {u"**** cadence erronée"}},
        {u"L:oui", {}},
        {u"L:O", {}},
        {u"L:n", {u"**** L= inutile"}},
        {u"L:jamais", {u"**** LOG non= Non ou Oui"}},
        {u"C:XX,a", {u">>>> Ordre inconnu"}},
        {u"O:&A,+", {u">>>> 3 zones obligatoires"}},
        {u"O:&INCONNUE,+,1", {}},
        {u"S:=,a,b,nulle", {u">>>> Repère non défini"}},
        {u"\t", {u">>>> ordre inconnu"}},
        {u":x", {u">>>> ordre inconnu"}},
        {u"NOTE:x", {}},
        {u"Q:x", {}},
        {u"A:§1", {}},  // checked with the variable's value, echoed as written
    };
    for (const auto& [line, findings] : cases) {
        std::vector<Text> expected{line};
        for (const Text& finding : findings)
            expected.push_back(u"\t" + finding);
        EXPECT_EQ(body({line}), expected) << toUtf8(line);
    }
}

// Logging is off when a job starts; each LOG line is judged by the state the lines above left.
TEST_F(CheckReportTest, LogRuleFollowsTheLoggingStateLineByLine) {
    // Logging starts off, so a first L:NON is useless, as is a repeated L:OUI or L:NON; a value
    // that is neither yes nor no leaves the state as it was, so L:N after it is not useless.
    const Text useless = u"\t**** L= inutile";
    const std::pair<std::vector<Text>, std::vector<Text>> cases[] = {
        {{u"L:OUI", u"L:NON", u"L:NON"}, {u"L:OUI", u"L:NON", u"L:NON", useless}},
        {{u"L:NON", u"L:OUI"}, {u"L:NON", useless, u"L:OUI"}},
        {{u"L:OUI", u"M:x", u"L:NON", u"L:oui", u"L:non"},
         {u"L:OUI", u"M:x", u"L:NON", u"L:oui", u"L:non"}},
        {{u"L:O", u"LOG:Oui"}, {u"L:O", u"LOG:Oui", useless}},
        {{u"L:OUI", u"L:peut-être", u"L:N"},
         {u"L:OUI", u"L:peut-être", u"\t**** LOG non= Non ou Oui", u"L:N"}},
    };
    for (const auto& [job, expected] : cases) {
        std::string lines;
        for (const Text& line : job)
            lines += toUtf8(line) + " ";
        EXPECT_EQ(body(job), expected) << lines;
    }
}

// Labels match regardless of case, so R:Fin satisfies G:fin; a second label with the same name
// flags both lines.
TEST_F(CheckReportTest, LabelsAreFoundAndDuplicatesReportedOnBothLines) {
    EXPECT_EQ(body({u"G:fin", u"R:Fin"}), (std::vector<Text>{u"G:fin", u"R:Fin"}));
    EXPECT_EQ(body({u"R:fin", u"REPERE:FIN", u"S:=,a,a,fin"}),
              (std::vector<Text>{u"R:fin", u"\t>>>> Repère déjà nommé", u"REPERE:FIN",
                                 u"\t>>>> Repère déjà nommé", u"S:=,a,a,fin"}));
}

// The folder name contains a space. Unquoted, the path is accepted with a recommendation to quote
// it, but with arguments after it the file cannot be found; a quoted path may be followed by
// arguments.
TEST_F(CheckReportTest, ExecuterFileRule) {
    folder.makeFolder("Mes outils");
    folder.write("Mes outils/x.exe", "");
    const Text path = folder.text() + u"Mes outils/x.exe";
    const std::pair<Text, std::vector<Text>> cases[] = {
        {u"E:" + path, {u"**** nom fichier entre \" recommandé"}},
        {u"E:" + path + u" /s", {u"**** nom fichier entre \" recommandé", u">>>> fichier inconnu"}},
        {u"E:\"" + path + u"\" /s", {}},
        {u"E:\"" + path, {u">>>> \" manquant"}},
        {u"E:\"" + path + u" /s", {u">>>> \" manquant", u">>>> fichier inconnu"}},
        {u"E:", {u">>>> fichier inconnu"}},
    };
    for (const auto& [line, findings] : cases) {
        std::vector<Text> expected{line};
        for (const Text& finding : findings)
            expected.push_back(u"\t" + finding);
        EXPECT_EQ(body({line}), expected) << toUtf8(line);
    }
}

// PATH is set to the test's bin folder for this test only. A bare name is searched there and must
// be executable; a name with a folder part is not searched.
TEST_F(CheckReportTest, AProgramNamedWithoutAFolderIsFoundThroughPath) {
    folder.makeFolder("bin");
    folder.write("bin/outil", "#!/bin/sh\n");
    ::chmod((folder.path() + "bin/outil").c_str(), 0755);
    folder.write("bin/texte", "");
    const testing::ScopedEnvironment path("PATH", folder.path() + "bin");
    const std::pair<Text, std::vector<Text>> cases[] = {
        {u"E:outil", {}},
        {u"E:\"outil\" --aide", {}},
        {u"E:texte", {u">>>> fichier inconnu"}},  // not executable
        {u"E:absent", {u">>>> fichier inconnu"}},
        {u"E:bin\\outil", {u">>>> fichier inconnu"}},  // a folder is named: no PATH search
    };
    for (const auto& [line, findings] : cases) {
        std::vector<Text> expected{line};
        for (const Text& finding : findings)
            expected.push_back(u"\t" + finding);
        EXPECT_EQ(body({line}), expected) << toUtf8(line);
    }
}

}  // namespace
}  // namespace pravone
