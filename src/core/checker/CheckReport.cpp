/*
 * Builds the report that "&Tester le travail" shows. Each non-blank line is copied into the report
 * as written, while a copy goes through the caller's substitution pass, is parsed and is judged by
 * a check chosen by its order. Every non-empty finding is counted and written, indented, under its
 * line. The label index is built once from all lines before the walk, so a GOTO may name a label
 * defined further down. After the walk, a summary chosen by the count and then the fixed legend
 * close the report.
 */
#include "checker/CheckReport.h"

#include "engine/ArgFields.h"
#include "engine/Command.h"
#include "engine/Condition.h"
#include "engine/LabelIndex.h"
#include "engine/Operation.h"
#include "engine/OrderLine.h"
#include "engine/Zones.h"
#include "files/Paths.h"
#include "jobs/Orders.h"
#include "text/UpperCase.h"

namespace pravone {

namespace {

// Opens the report and frames the legend's sections.
const Text kDashLine(110, u'—');
constexpr TextView kNewLine = u"\r\n";

// The legend and the reminder of the line formats that end every report.
const Text kLegend[] = {
    kDashLine,
    u"\t>>>> erreurs 'graves'",
    u"\t**** erreurs non blocantes",
    u"\t#### résultat",
    kDashLine,
    u"Format des lignes :\tATTendre:délai d'Attente en secondes",
    u"\t\t\tCoMmanDe:ordre[,paramètres]",
    u"\t\t\tEXeCuter:\"nom d'un fichier\" à Exécuter",
    u"\t\t\tFINtest:cadence test de Fin de l'Exécutable suivant",
    u"\t\t\tGoto:repère",
    u"\t\t\tLog:Oui ou Non",
    u"\t\t\tMeSsaGe:Message",
    u"\t\t\tNOTEs:Commentaires",
    u"\t\t\tOPEration:&zone,opération,valeur ou &zone",
    u"\t\t\tPaRaMetre:description d'un Paramètre",
    u"\t\t\tQueSTion:texte",
    u"\t\t\tREPere:repère (Etiquette)",
    u"\t\t\tSI:test,argument 1,argument 2,Repère",
    u"\t\t\tVARiable:valeur d'une Variable",
    u"",
    u"\t\t\tpossible sur toutes les lignes : \t%n° paramètre",
    u"\t\t\t\t\t\t\t\t§n° de variable",
    u"\t\t\t\t\t\t\t\t£Constante système",
    u"\t\t\t\t\t\t\t\t&zones pour calcul",
    kDashLine,
};

// An empty line counts as blank too, since find_first_not_of then returns npos.
bool isBlankLine(const Text& line) {
    return line.find_first_not_of(kBlank) == Text::npos;
}

// The delay of ATTENDRE and the cadence of FINTEST: digits only, at least 1.
Text delayFinding(const Text& word, TextView wrong, TextView invalid) {
    // Traced: "15" gives no finding, "0" or "000" gives `invalid`, "1a" gives `wrong`; an empty
    // word keeps allZero true and so gives `invalid`.
    bool allZero = true;
    for (char16_t c : word) {
        if (c < u'0' || c > u'9') return Text(wrong);
        if (c != u'0') allZero = false;
    }
    return allZero ? Text(invalid) : Text();
}

// The file an EXECUTER line names: quoted, or the whole argument text.
void fileFindings(const Text& argument, Platform& platform, std::vector<Text>& findings) {
    Text name;
    // An empty argument takes the unquoted branch with an empty name.
    if (argument.empty() || argument[0] != u'"') {
        if (argument.find(kBlank) != Text::npos)
            findings.push_back(u"**** nom fichier entre \" recommandé");
        name = argument;
    } else {
        // Traced: `"a b.exe" x` leaves rest as `a b.exe" x`, the quote is found at 7, and the name
        // is `a b.exe`. With no closing quote, substr(0, npos) keeps the whole rest, so the
        // existence check still runs and may add a second finding.
        const Text rest = argument.substr(1);
        const std::size_t quote = rest.find(u'"');
        if (quote == Text::npos) findings.push_back(u">>>> \" manquant");
        name = rest.substr(0, quote);
    }
    if (!programExists(platform, name)) findings.push_back(u">>>> fichier inconnu");
}

// A LOG line that switches logging to the state it is already in does nothing. The walk follows
// that state from line to line, in the order of the lines, as a run does: off when a job starts.
Text logFinding(const Text& word, bool& loggingOn) {
    // The value is compared in upper case, so "oui", "O" and "n" are all accepted; a wrong value
    // leaves the logging state unchanged.
    const Text value = toUpper(word);
    const bool on = value == u"OUI" || value == u"O";
    if (!on && value != u"NON" && value != u"N") return u"**** LOG non= Non ou Oui";
    // Because the walk starts with logging off, a first "NON" is reported as useless.
    if (on == loggingOn) return u"**** L= inutile";
    loggingOn = on;
    return Text();
}

// An empty message stays empty, so the loop below neither counts nor writes it.
Text serious(const Text& message) {
    return message.empty() ? message : u">>>> " + message;
}

}  // namespace

JobCheck checkJob(const std::vector<Text>& lines, const Text& jobName, Platform& platform,
                  const std::function<void(Text&)>& expand) {
    LabelIndex labels;
    // Labels come from the lines as written, while GOTO, REPERE and SI look up words taken from
    // the substituted copy.
    labels.update(lines, 0);
    ArgFields fields;
    ZoneTable noZones;  // checking an operation reads no zone
    JobCheck check;
    int executers = 0;
    bool loggingOn = false;
    // Each later line is preceded by CR LF, so the report never ends a line with a separator
    // before the summary.
    check.report = kDashLine;

    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        // A skipped blank line still advances i, so REPERE passes the line's index in the job as
        // stored.
        if (isBlankLine(lines[i])) continue;
        check.report += kNewLine;
        check.report += lines[i];
        // Only the copy is substituted; the report shows the line as written.
        Text line = lines[i];
        expand(line);
        const OrderLine cut = parseOrderLine(line);
        const Text& word = cut.argumentWord;

        // A vector, since an EXECUTER line can yield two findings; the other orders push one entry
        // that may be empty.
        std::vector<Text> findings;
        switch (orderOf(cut.keyword)) {
            case Order::Attendre:
                findings.push_back(
                    delayFinding(word, u"**** délai erroné", u"**** délai invalide"));
                break;
            case Order::Commande:
                findings.push_back(serious(checkCommand(cut.argumentText, fields, platform)));
                break;
            case Order::Executer:
                // Counted whatever its findings; used only to choose the summary when nothing was
                // found.
                ++executers;
                fileFindings(cut.argumentText, platform, findings);
                break;
            case Order::Fintest:
                findings.push_back(
                    delayFinding(word, u"**** cadence erronée", u"**** cadence invalide"));
                break;
            case Order::Goto:
                if (labels.find(word) < 0) findings.push_back(u"**** Repére non défini (R=?)");
                break;
            case Order::Log:
                findings.push_back(logFinding(word, loggingOn));
                break;
            case Order::Operation:
                findings.push_back(serious(applyOperation(word, false, fields, noZones).message));
                break;
            case Order::Repere:
                if (labels.definedElsewhere(word, i)) findings.push_back(u">>>> Repère déjà nommé");
                break;
            case Order::Si:
                findings.push_back(serious(checkCondition(word, fields, labels)));
                break;
            case Order::Message:
            case Order::Notes:
            case Order::Parametre:
            case Order::Question:
            case Order::Variable:
                break;
            case Order::Unknown:
                findings.push_back(u">>>> ordre inconnu");
                break;
        }
        for (const Text& finding : findings) {
            if (finding.empty()) continue;
            ++check.findings;
            check.report += kNewLine;
            check.report += u"\t" + finding;
        }
    }

    check.report += kNewLine;
    check.report += kNewLine;
    check.report += u"\t";
    // With no finding and no EXECUTER the summary is "**** pas d'Exécutable ?", which is not added
    // to the count; three findings give "#### 3 Erreurs".
    if (check.findings == 0) {
        check.report += executers == 0 ? u"**** pas d'Exécutable ?"
                                       : u"'" + jobName + u"'" + u" #### semble correct ?";
    } else if (check.findings == 1) {
        check.report += u"#### 1 Erreur";
    } else {
        check.report += u"#### " + decimalText(check.findings) + u" Erreurs";
    }
    check.report += kNewLine;
    for (const Text& line : kLegend) {
        check.report += line;
        check.report += kNewLine;
    }
    check.status = checkedStatus(jobName);
    return check;
}

Text checkedStatus(TextView jobName) {
    return u"'" + Text(jobName) + u"' testé ";
}

}  // namespace pravone
