#include "app/FunctionSub.h"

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

}  // namespace pravone
