/*
 * Works out the user's folders on Linux. The home folder comes from HOME or the password database,
 * and the XDG base folders come from their variables. User folders such as the desktop come from
 * user-dirs.dirs. specialFolder maps folder numbers onto these. Every fallback ends under the home
 * folder, which itself falls back to "/".
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "PosixPlatform.h"
#include "SystemCalls.h"
#include "UserFolders.h"

namespace pravone {

// HOME wins when it is set and not empty; otherwise the password entry of the real user id is
// used. Empty means neither named a folder, and trashFolder then refuses.
std::string knownHomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return entry->pw_dir;
    return {};
}

std::string homeFolder() {
    const std::string home = knownHomeFolder();
    return home.empty() ? "/" : home;
}

// Only an absolute value counts. For example, XDG_DATA_HOME=data is ignored and gives the home
// folder plus "/.local/share".
std::string xdgBaseFolder(const char* variable, const std::string& fallback) {
    const char* value = std::getenv(variable);
    return (value && value[0] == '/') ? std::string(value) : homeFolder() + "/" + fallback;
}

namespace {

// A user folder (desktop, documents...) as the user's user-dirs file names it, with the usual
// default when the file does not say.
std::string userFolder(const std::string& key, const std::string& fallback) {
    const std::string home = homeFolder();
    std::ifstream file(xdgBaseFolder("XDG_CONFIG_HOME", ".config") + "/user-dirs.dirs");
    std::string line;
    const std::string prefix = "XDG_" + key + "_DIR=\"";
    while (std::getline(file, line)) {
        // Only lines of the form XDG_KEY_DIR="..." are taken. An empty line fails the prefix test
        // first, so back() is never called on it.
        if (line.rfind(prefix, 0) != 0 || line.back() != '"') continue;
        // Drops the prefix and the closing quote: XDG_MUSIC_DIR="$HOME/Music" gives $HOME/Music.
        std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        // A leading $HOME becomes the home folder, so $HOME/Music turns into home + "/Music". Any
        // other value must already be absolute, or the line is passed over.
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        if (!value.empty() && value[0] == '/') return value;
    }
    // No matching line, or no file at all (the stream then reads nothing), gives the default name
    // under the home folder.
    return home + "/" + fallback;
}

}  // namespace

// 0 and 16 both give the desktop. Numbers not listed leave the path empty and return an empty
// Text.
Text PosixPlatform::specialFolder(int folderNumber) {
    std::string path;
    switch (folderNumber) {
        case 0:
        case 16:
            path = userFolder("DESKTOP", "Desktop");
            break;
        case 2:
            path = xdgBaseFolder("XDG_DATA_HOME", ".local/share") + "/applications";
            break;
        case 5:
            path = userFolder("DOCUMENTS", "Documents");
            break;
        case 7:
            path = xdgBaseFolder("XDG_CONFIG_HOME", ".config") + "/autostart";
            break;
        case 13:
            path = userFolder("MUSIC", "Music");
            break;
        case 14:
            path = userFolder("VIDEOS", "Videos");
            break;
        case 21:
            path = userFolder("TEMPLATES", "Templates");
            break;
        case 26:
            path = xdgBaseFolder("XDG_CONFIG_HOME", ".config");
            break;
        case 28:
            path = xdgBaseFolder("XDG_DATA_HOME", ".local/share");
            break;
        case 32:
            path = xdgBaseFolder("XDG_CACHE_HOME", ".cache");
            break;
        case 36:
            path = "/";
            break;
        case 37:
            path = "/usr/bin";
            break;
        case 38:
            path = "/usr";
            break;
        case 39:
            path = userFolder("PICTURES", "Pictures");
            break;
        case 40:
            path = homeFolder();
            break;
        default:
            break;
    }
    return fromUtf8(path);
}

}  // namespace pravone
