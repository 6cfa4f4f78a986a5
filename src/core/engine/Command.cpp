#include "engine/Command.h"

#include <vector>

#include "files/Paths.h"
#include "ports/RunError.h"
#include "text/UpperCase.h"
#include "text/Wildcard.h"

namespace pravone {

namespace {

// An order code, the kind of names it takes and its field count (the code and its names).
struct CommandCode {
    TextView code;
    char16_t kind;
    int nameCount;
};

constexpr CommandCode kCodes[] = {
    {u"FC", u'f', 3}, {u"FD", u'f', 3}, {u"FR", u'f', 3}, {u"FS", u'f', 2},
    {u"RC", u'r', 2}, {u"RS", u'r', 2}, {u"RR", u'r', 3}, {u"RA", u'r', 2},
};

const CommandCode* findCode(TextView code) {
    for (const CommandCode& entry : kCodes) {
        if (entry.code == code) return &entry;
    }
    return nullptr;
}

constexpr TextView kSeparators = u"\\/";
constexpr TextView kForbidden = u"/\\[]:|<>+=;,\"";

bool isValidSimpleName(TextView name) {
    if (name.find_first_not_of(u'.') == TextView::npos) return false;  // empty, ".", ".."
    if (name.find_first_not_of(kBlank) == TextView::npos) return false;
    for (char16_t c : name) {
        if (c < kBlank || kForbidden.find(c) != TextView::npos) return false;
    }
    return true;
}

// Copies, then deletes the source only once the copy is complete.
OsResult moveFile(const Text& from, const Text& to, Platform& platform) {
    OsResult copied = platform.copyFile(from, to);
    if (!copied.ok()) return copied;
    return platform.deleteFile(from);
}

// Renames a file (wanted File) or a folder (wanted Folder); the other kind counts as missing.
OsResult renameEntry(const Text& from, const Text& to, EntryKind wanted, Platform& platform) {
    const EntryKind kind = platform.entryKind(from);
    if (wanted == EntryKind::Folder && kind != EntryKind::Folder) return runError(kPathNotFound);
    if (wanted == EntryKind::File && kind == EntryKind::Folder) return runError(kFileNotFound);
    return platform.rename(from, to);
}

// Deletes the files (never the folders) of one folder whose names match the pattern that ends
// the path. A name beginning with "." is hidden and matches only a pattern beginning with ".".
// Every match is tried; the first failure is reported, and 53 when nothing matched.
OsResult deleteMatchingFiles(const Text& path, Platform& platform) {
    const auto [folder, pattern] = splitFolder(path);
    std::vector<FolderEntry> entries;
    OsResult listed = platform.listFolder(folder, entries);
    if (!listed.ok()) return listed;

    bool matched = false;
    OsResult firstFailure;
    for (const FolderEntry& entry : entries) {
        if (entry.isFolder || !wildcardMatch(pattern, entry.name)) continue;
        if (entry.name[0] == u'.' && pattern[0] != u'.') continue;
        matched = true;
        OsResult deleted = platform.deleteFile(folder + entry.name);
        if (!deleted.ok() && firstFailure.ok()) firstFailure = deleted;
    }
    return matched ? firstFailure : runError(kFileNotFound);
}

}  // namespace

Text checkCommand(TextView text, ArgFields& fields, Platform& platform) {
    if (!splitFields(text, 3, fields)) return u"Trop de zones";
    const CommandCode* code = findCode(toUpper(fields[1]));
    if (!code) return u"Ordre inconnu";
    return checkCommandNames(code->kind, code->nameCount, fields, platform);
}

Text checkCommandNames(char16_t kind, int nameCount, const ArgFields& fields, Platform& platform) {
    const TextView invalid = kind == u'f' ? u"nom fichier invalide" : u"nom répertoire invalide";
    if (!isValidName(fields[2], true, platform)) return Text(invalid);
    if (nameCount == 3 && !isValidName(fields[3], true, platform)) return Text(invalid);
    if (nameCount == 2 && !fields[3].empty()) return u"2ème nom interdit";
    return {};
}

bool isValidName(TextView name, bool allowPath, Platform& platform) {
    if (name.empty()) return false;
    const std::size_t cut = allowPath ? name.find_last_of(kSeparators) : TextView::npos;
    if (cut == TextView::npos) return isValidSimpleName(name);
    return isValidSimpleName(name.substr(cut + 1)) && pathExists(platform, name.substr(0, cut + 1));
}

OsResult carryOutCommand(const ArgFields& fields, Platform& platform) {
    const Text code = toUpper(fields[1]);
    const Text first = nativePath(fields[2]);
    const Text second = nativePath(fields[3]);
    if (code == u"FC") return platform.copyFile(first, second);
    if (code == u"FD") return moveFile(first, second, platform);
    if (code == u"FR") return renameEntry(first, second, EntryKind::File, platform);
    if (code == u"FS") return deleteMatchingFiles(first, platform);
    if (code == u"RC") return platform.makeFolder(first);
    if (code == u"RS") return platform.removeFolder(first);
    if (code == u"RR") return renameEntry(first, second, EntryKind::Folder, platform);
    if (code == u"RA") return platform.changeFolder(first);
    return {};  // an order that did not pass checkCommand does nothing
}

}  // namespace pravone
