/*
 * Builds texts from the running executable's path: its folder, its base name, and a caption that
 * may carry the month and year of the file's last change. It also cuts the command line into
 * fields and words the message for a job that cannot be found. Paths are cut at '/' only.
 */
#include "app/FunctionSub.h"

#include <optional>

#include "engine/DateText.h"

namespace pravone {

namespace {

// The months by number, January first.
constexpr const char16_t* kMonths[] = {u"Janvier",   u"Février", u"Mars",     u"Avril",
                                       u"Mai",       u"Juin",    u"Juillet",  u"Août",
                                       u"Septembre", u"Octobre", u"Novembre", u"Décembre"};

// Who made the program: shown after the date in every caption.
constexpr const char16_t* kMakerNotice = u" par l'atelier Pravone ";

// "Août 2024": the month and year of the program file's last change, read from its
// date-and-time text (characters 4 and 5, then 7 to 10); nothing when the file cannot be found
// or the text holds no month there.
std::optional<Text> programFileDate(Platform& platform) {
    const Text path = platform.executablePath();
    if (path.empty()) return std::nullopt;
    const std::optional<DateTime> changed = platform.modificationTime(path);
    if (!changed) return std::nullopt;
    const Text date = dateTimeText(*changed);
    // For a date text shaped dd/mm/yyyy hh:mm:ss, positions 3 and 4 hold the month and positions 6
    // to 9 the year.
    const Text month = date.substr(3, 2);
    if (month.size() != 2 || month[0] < u'0' || month[0] > u'1' || month[1] < u'0' ||
        month[1] > u'9') {
        return std::nullopt;
    }
    // The first digit is limited to 0 or 1, so number runs from 0 to 19; 00 and 13 to 19 are still
    // refused here.
    const int number = (month[0] - u'0') * 10 + (month[1] - u'0');
    if (number < 1 || number > 12) return std::nullopt;
    return Text(kMonths[number - 1]) + u" " + date.substr(6, 4);
}

}  // namespace

Text programFolderPath(Platform& platform) {
    const Text exe = platform.executablePath();
    // For "/opt/p/pravone" this gives "/opt/p/"; a path with no slash, or one whose only slash
    // comes first, gives "/".
    const std::size_t slash = exe.rfind(u'/');
    Text folder = slash == Text::npos ? Text() : exe.substr(0, slash);
    if (folder.empty() || folder.back() != u'/') folder += u'/';
    return folder;
}

Text programFileName(Platform& platform) {
    const Text exe = platform.executablePath();
    // When rfind finds no slash it returns npos, and npos + 1 wraps to 0, so the whole path is
    // taken as the name.
    Text name = exe.substr(exe.rfind(u'/') + 1);
    const std::size_t dot = name.rfind(u'.');
    // Requiring dot > 0 keeps a name that only begins with a dot, such as ".x", whole;
    // "pravone.exe" gives "pravone".
    if (dot != Text::npos && dot > 0) name.erase(dot);
    return name;
}

Text makeCaption(Platform& platform, const Text& name, const Text& extension, const Text& extraText,
                 const Text& separator) {
    Text head = separator + u" " + (name.empty() ? programFileName(platform) : name);
    if (!extraText.empty()) head += u" " + separator + u" " + extraText;
    if (extension.empty()) return head + kMakerNotice + separator;
    Text shown = extension;
    // The extension is known to be non-empty here. One starting with '.' gives way to the month
    // and year when programFileDate finds them, and is otherwise shown as given. For example,
    // "Pravone", ".EXE" and "ž" give "ž Pravone ž", then the month and year, then " par l'atelier
    // Pravone ž".
    if (extension.front() == u'.') {
        if (const auto date = programFileDate(platform)) shown = *date;
    }
    return head + u" " + separator + u" " + shown + kMakerNotice + separator;
}

CommandLineFields splitCommandLine(const Text& commandLineText, char16_t separator,
                                   const Text& programName) {
    CommandLineFields result;
    if (commandLineText.empty()) {
        result.fields.push_back(programName);
        return result;
    }
    // count is the number of separators plus one, and fields gets count + 1 entries so that index
    // 0 holds the program name. "JOB,a,,b" with ',' gives count 4 and fields {name, "JOB", "a",
    // "", "b"}.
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
