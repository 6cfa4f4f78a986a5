/*
 * Turns pravone-cli's arguments into one ConsoleOptions. It makes a left-to-right pass over the
 * leading options, joins the remaining words into the job, and then checks how --check, --list and
 * the job combine. A refusal returns options whose only content is action Refuse and a one-line
 * error.
 */
#include "ConsoleOptions.h"

namespace pravone {

namespace {

constexpr TextView kFolderEquals = u"--folder=";

ConsoleOptions refused(Text error) {
    ConsoleOptions options;
    options.action = ConsoleAction::Refuse;
    options.error = std::move(error);
    return options;
}

ConsoleOptions only(ConsoleAction action) {
    ConsoleOptions options;
    options.action = action;
    return options;
}

// Called only with a non-empty folder, which the check before the call ensures, so back() has a
// character to read.
Text withSlash(Text folder) {
    if (folder.back() != u'/') folder += u'/';
    return folder;
}

}  // namespace

ConsoleOptions parseConsoleOptions(const std::vector<Text>& arguments) {
    ConsoleOptions options;
    bool check = false;
    bool list = false;
    std::size_t next = 0;
    for (; next < arguments.size(); ++next) {
        const Text& word = arguments[next];
        // An empty word also ends the options and becomes the start of the job.
        if (word.empty() || word.front() != u'-') break;
        if (word == u"--") {
            ++next;
            break;
        }
        // --help and --version win over anything after them, but an unknown option placed before
        // them is refused first.
        if (word == u"--help") return only(ConsoleAction::Help);
        if (word == u"--version") return only(ConsoleAction::Version);
        if (word == u"--verbose") {
            options.verbose = true;
        } else if (word == u"--check") {
            check = true;
        } else if (word == u"--list") {
            list = true;
        } else if (word == u"--folder" || word.starts_with(kFolderEquals)) {
            Text folder;
            if (word != u"--folder") {
                folder = word.substr(kFolderEquals.size());
            } else if (next + 1 < arguments.size()) {
                folder = arguments[++next];
            }
            if (folder.empty()) return refused(u"--folder sans nom de dossier");
            options.folder = withSlash(std::move(folder));
        } else {
            return refused(u"option inconnue : " + word);
        }
    }
    // The arguments "SAVE,1" and "x" give the job "SAVE,1 x".
    for (std::size_t i = next; i < arguments.size(); ++i) {
        if (i > next) options.job += u' ';
        options.job += arguments[i];
    }

    // These checks run after the loop, so --check and --list conflict whatever their order.
    if (check && list) return refused(u"--check et --list ne vont pas ensemble");
    if (list) {
        if (!options.job.empty()) return refused(u"--list ne prend pas de nom de travail");
        options.action = ConsoleAction::List;
    } else {
        if (options.job.empty()) return refused(u"aucun travail indiqué");
        options.action = check ? ConsoleAction::Check : ConsoleAction::Run;
    }
    return options;
}

}  // namespace pravone
