#include "app/FunctionSub.h"

#include "text/Cp1252.h"
#include "text/Wildcard.h"

namespace pravone {

Text programFolderPath(Platform& platform) {
    const Text exe = platform.executablePath();
    const std::size_t slash = exe.rfind(u'/');
    Text folder = slash == Text::npos ? Text() : exe.substr(0, slash);
    if (folder.empty() || folder.back() != u'/') folder += u'/';
    return folder;
}

Text programFileName(Platform& platform) {
    const Text exe = platform.executablePath();
    Text name = exe.substr(exe.rfind(u'/') + 1);
    const std::size_t dot = name.rfind(u'.');
    if (dot != Text::npos && dot > 0) name.erase(dot);
    return name;
}

CommandLineFields splitCommandLine(const Text& commandLineText, char16_t separator,
                                   const Text& programName) {
    CommandLineFields result;
    if (commandLineText.empty()) {
        result.fields.push_back(programName);
        return result;
    }
    result.count = 1;
    for (char16_t c : commandLineText) {
        if (c == separator) ++result.count;
    }
    result.fields.assign(result.count + 1, Text());
    std::size_t k = 1;
    for (char16_t c : commandLineText) {
        if (c == separator)
            ++k;
        else
            result.fields[k] += c;
    }
    result.fields[0] = programName;
    return result;
}

Text jobNotFound(TextView name) {
    return Text(name) + u" fichier non trouvé";
}

Text nativePath(TextView path) {
    Text result(path);
    for (char16_t& c : result) {
        if (c == u'\\') c = u'/';
    }
    return result;
}

FolderAndName splitFolder(const Text& path) {
    const std::size_t slash = path.rfind(u'/');
    if (slash == Text::npos) return {Text(), path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

OsResult readCp1252File(Platform& platform, const Text& path, Text& text) {
    std::string bytes;
    const OsResult result = platform.readFile(path, bytes);
    if (result.ok()) text = decodeCp1252(bytes);
    return result;
}

bool pathExists(Platform& platform, TextView path) {
    if (path.empty()) return false;
    const Text native = nativePath(path);
    const auto [folder, last] = splitFolder(native);
    if (last.empty()) return platform.entryKind(native) == EntryKind::Folder;
    if (!hasWildcard(last)) return platform.entryKind(native) != EntryKind::None;

    std::vector<FolderEntry> entries;
    if (!platform.listFolder(folder, entries).ok()) return false;
    for (const FolderEntry& entry : entries) {
        if (wildcardMatch(last, entry.name)) return true;
    }
    return false;
}

}  // namespace pravone
