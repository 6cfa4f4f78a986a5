/*
 * Holds the fixed texts that runConsole prints for --help and --version.
 */
#include "ConsoleHelp.h"

namespace pravone {

// Returns one literal with "\n" line ends; runConsole passes it through terminalText before
// writing it to standard output. The exit statuses listed at the end are the 0, 1 and 2 of
// kExitSuccess, kExitErrors and kExitNotStarted. The options listed are those parseConsoleOptions
// reads, which also accepts the --folder=DOSSIER form.
Text usageText() {
    return u"Usage : pravone-cli [--folder DOSSIER] [--verbose] TRAVAIL[,valeur,...]\n"
           u"        pravone-cli [--folder DOSSIER] [--verbose] --check TRAVAIL\n"
           u"        pravone-cli [--folder DOSSIER] --list\n"
           u"        pravone-cli --help | --version\n"
           u"\n"
           u"Lance, teste ou liste les travaux (*.TRV) du dossier du programme, sans fenêtre.\n"
           u"\n"
           u"  TRAVAIL[,valeur,...]  lance le travail ; les valeurs séparées par des virgules\n"
           u"                        sont ses paramètres %1, %2...\n"
           u"  --check TRAVAIL       écrit le rapport de test du travail\n"
           u"  --list                écrit les noms des travaux, un par ligne\n"
           u"  --folder DOSSIER      prend DOSSIER pour dossier du programme\n"
           u"  --verbose             écrit aussi les messages d'état (sortie d'erreur)\n"
           u"  --help, --version     cette aide ; la version\n"
           u"\n"
           u"MESSAGE écrit sur la sortie standard ; QUESTION et les paramètres demandés lisent\n"
           u"une ligne sur l'entrée standard (sa fin vaut une réponse vide). Ctrl+C interrompt\n"
           u"une attente ; un second Ctrl+C, ou un Ctrl+C hors attente, arrête le travail.\n"
           u"Sans --verbose, une attente (ATTENDRE, FINTEST) s'affiche sur une ligne de la\n"
           u"sortie d'erreur qui se réécrit quand celle-ci est un terminal, et s'efface à la fin.\n"
           u"\n"
           u"Statut de sortie : 0 sans erreur ; 1 après une erreur, un arrêt ou un test qui\n"
           u"trouve une erreur ; 2 quand rien n'a pu être fait (option, dossier ou travail\n"
           u"inconnu, travail vide).\n";
}

// PRAVONE_VERSION goes through fromUtf8, so it must be a narrow string; runConsole prints the
// result with printLine.
Text versionText() {
    return u"pravone-cli " + fromUtf8(PRAVONE_VERSION);
}

}  // namespace pravone
