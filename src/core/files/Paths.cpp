/*
 * Turns paths as jobs write them into "/" paths and checks through the platform whether they name
 * something that exists.
 */
#include "files/Paths.h"

#include <vector>

#include "text/Wildcard.h"

namespace pravone {

Text nativePath(TextView path) {
    Text result(path);
    for (char16_t& c : result) {
        if (c == u'\\') c = u'/';
    }
    return result;
}

FolderAndName splitFolder(const Text& path) {
    const std::size_t slash = path.rfind(u'/');
    // "a/b/c.txt" gives {"a/b/", "c.txt"}; "c.txt" gives {"", "c.txt"}.
    if (slash == Text::npos) return {Text(), path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

bool pathExists(Platform& platform, TextView path) {
    if (path.empty()) return false;
    const Text native = nativePath(path);
    const auto [folder, last] = splitFolder(native);
    // A path ending in a separator must be a folder.
    if (last.empty()) return platform.entryKind(native) == EntryKind::Folder;
    if (!hasWildcard(last)) return platform.entryKind(native) != EntryKind::None;

    std::vector<FolderEntry> entries;
    // A folder that cannot be listed gives false.
    if (!platform.listFolder(folder, entries).ok()) return false;
    for (const FolderEntry& entry : entries) {
        if (wildcardMatch(last, entry.name)) return true;
    }
    return false;
}

bool programExists(Platform& platform, TextView name) {
    if (pathExists(platform, name)) return true;
    // PATH is searched only for bare names; "bin/tool" must exist as written.
    return name.find_first_of(u"/\\") == TextView::npos && platform.isProgramOnPath(Text(name));
}

}  // namespace pravone
