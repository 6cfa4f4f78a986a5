// The desktop trash of freedesktop.org, as file managers keep it: the file moves to
// Trash/files/NAME and Trash/info/NAME.trashinfo records where it came from and when, so that
// it can be restored. Only the home trash is used; a file on another file system is not taken.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>

#include "PosixPlatform.h"
#include "SystemCalls.h"
#include "UserFolders.h"
#include "ports/RunError.h"

namespace pravone {

namespace {

// Names tried before giving up when the trash already holds files of the same name.
constexpr int kMaxNameTries = 1000;

// $XDG_DATA_HOME/Trash, or ~/.local/share/Trash; empty when there is no home folder.
std::string trashFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const bool dataGiven = data && data[0] == '/';
    if (!dataGiven && knownHomeFolder().empty()) return {};
    return xdgBaseFolder("XDG_DATA_HOME", ".local/share") + "/Trash";
}

// Creates the folder and the missing folders above it, readable by the user only.
bool makeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The path as a URL path: unreserved characters and "/" as they are, every other byte as %XX.
std::string percentEncoded(const std::string& path) {
    static const char digits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' ||
                           byte == '.' || byte == '~' || byte == '/';
        if (plain) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += digits[byte >> 4];
            encoded += digits[byte & 0xF];
        }
    }
    return encoded;
}

std::string absolutePath(const std::string& path) {
    if (path.front() == '/') return path;
    std::string folder(4096, '\0');
    if (::getcwd(folder.data(), folder.size()) == nullptr) return {};
    return std::string(folder.c_str()) + "/" + path;
}

// The name of the try: NAME, then NAME with ".2", ".3"... before its extension.
std::string numberedName(const std::string& name, int number) {
    if (number == 1) return name;
    const std::size_t dot = name.rfind('.');
    const std::string suffix = "." + std::to_string(number);
    if (dot == std::string::npos || dot == 0) return name + suffix;
    return name.substr(0, dot) + suffix + name.substr(dot);
}

std::string trashInfo(const std::string& absolute) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    return "[Trash Info]\nPath=" + percentEncoded(absolute) + "\nDeletionDate=" + date + "\n";
}

// Creates the info file if no file of that name exists; false with errno set otherwise.
bool createInfo(const std::string& path, const std::string& content) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written = writeAll(fd, content);
    const int error = errno;
    ::close(fd);
    if (written) return true;
    ::unlink(path.c_str());
    errno = error;
    return false;
}

}  // namespace

bool PosixPlatform::moveToTrash(const Text& path) {
    const std::string native = osPath(path);
    if (native.empty() || native.find('\0') != std::string::npos) return false;
    const std::string trash = trashFolder();
    const std::string absolute = absolutePath(native);
    if (trash.empty() || absolute.empty()) return false;
    const std::string files = trash + "/files";
    const std::string info = trash + "/info";
    if (!makeFolders(files) || !makeFolders(info)) return false;

    const std::string name = absolute.substr(absolute.rfind('/') + 1);
    const std::string content = trashInfo(absolute);
    for (int number = 1; number <= kMaxNameTries; ++number) {
        const std::string trashName = numberedName(name, number);
        const std::string infoPath = info + "/" + trashName + ".trashinfo";
        // The info file, created first, reserves the name.
        if (!createInfo(infoPath, content)) {
            if (errno == EEXIST) continue;
            return false;
        }
        const OsResult moved = rename(path, fromUtf8(files + "/" + trashName));
        if (moved.ok()) return true;
        ::unlink(infoPath.c_str());
        // A file of that name may lie in the trash without its info: try the next name.
        if (moved.number != kFileExists) return false;
    }
    return false;
}

}  // namespace pravone
