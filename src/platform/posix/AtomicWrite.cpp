#include "AtomicWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "SystemCalls.h"
#include "ports/RunError.h"

namespace pravone {

namespace {

constexpr std::string_view kPrefix = ".pravone-";
constexpr std::size_t kRandomLength = 6;
// A temporary still being written is touched far more often than this.
constexpr std::time_t kAbandonedAfterSeconds = 60;

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The name a temporary of this process gets in a folder; the X are for mkstemp.
std::string temporaryTemplate(const std::string& folder) {
    return folder + "/" + std::string(kPrefix) + std::to_string(::getpid()) + "-XXXXXX";
}

// Fills a template's X with letters and digits, as mkstemp does, for a name given later.
void randomizeTemplate(std::string& name) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static unsigned seed =
        static_cast<unsigned>(::getpid()) ^ static_cast<unsigned>(std::time(nullptr));
    for (std::size_t i = name.size() - kRandomLength; i < name.size(); ++i)
        name[i] = kLetters[::rand_r(&seed) % (sizeof kLetters - 1)];
}

bool unnamedUnsupported(int error) {
    // Older kernels see O_TMPFILE as O_DIRECTORY and answer EISDIR.
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Flushes a folder's entries, so that a name just given survives a power cut.
OsResult syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {};  // nothing to flush through; the file itself is on disk
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    // Some file systems cannot flush a folder at all; that is no failure of the save.
    if (synced != 0 && error != EINVAL) return errnoResult(error, Subject::Folder, folder);
    return {};
}

// A temporary file in a folder holding the new content; gone when dropped unless it took the
// target's place.
class Temporary {
  public:
    ~Temporary() {
        if (fd_ >= 0) ::close(fd_);
        if (!name_.empty()) ::unlink(name_.c_str());
    }

    // Creates it with the mode, unnamed when the kind and the file system allow.
    OsResult open(const std::string& folder, mode_t mode, TemporaryKind kind) {
        folder_ = folder;
        if (kind == TemporaryKind::Unnamed) {
            fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
            if (fd_ >= 0) return permit(mode);
            if (!unnamedUnsupported(errno)) return errnoResult(errno, Subject::File, folder + "/");
        }
        std::string name = temporaryTemplate(folder);
        fd_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd_ < 0) return errnoResult(errno, Subject::File, name);
        name_ = name;
        return permit(mode);
    }

    // Writes the content and flushes it to disk.
    OsResult fill(const NewContent& content) {
        if (!writeAll(fd_, content.bytes)) return errnoResult(errno, Subject::File, folder_ + "/");
        if (content.sourceFd >= 0) {
            char buffer[65536];
            for (;;) {
                const ssize_t got = ::read(content.sourceFd, buffer, sizeof buffer);
                if (got == 0) break;
                if (got < 0 && errno == EINTR) continue;
                if (got < 0) return errnoResult(errno, Subject::File, folder_ + "/");
                if (!writeAll(fd_, std::string_view(buffer, static_cast<std::size_t>(got))))
                    return errnoResult(errno, Subject::File, folder_ + "/");
            }
        }
        if (::fsync(fd_) != 0) return errnoResult(errno, Subject::File, folder_ + "/");
        return {};
    }

    // Keeps the owner of the file it replaces, where the process may.
    void takeOwner(uid_t owner, gid_t group) {
        [[maybe_unused]] const int ignored = ::fchown(fd_, owner, group);
    }

    // Gives the content the name `target`, which must not exist; returns errno, 0 when done.
    int linkAs(const std::string& target) {
        if (!name_.empty()) return ::link(name_.c_str(), target.c_str()) == 0 ? 0 : errno;
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        if (errno != ENOENT) return errno;
        // No /proc: the descriptor itself, which needs the right to do so.
        return ::linkat(fd_, "", AT_FDCWD, target.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
    }

    // A name of this process's own for the content, to rename over a target; empty on failure.
    std::string ownName(int& error) {
        if (!name_.empty()) return name_;
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = temporaryTemplate(folder_);
            randomizeTemplate(name);
            error = linkAs(name);
            if (error == 0) {
                name_ = name;
                return name_;
            }
            if (error != EEXIST) return {};
        }
        return {};
    }

    // The content now has the target's name: nothing is left to remove.
    void placed() { name_.clear(); }

  private:
    OsResult permit(mode_t mode) {
        // Exactly the mode asked for, whatever the umask made of it.
        ::fchmod(fd_, mode);
        return {};
    }

    int fd_ = -1;
    std::string folder_;
    std::string name_;  // empty while unnamed
};

// The path a save writes to: a symbolic link's final target, so that the link stays.
OsResult followLinks(const std::string& path, std::string& target) {
    target = path;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return {};
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) return errnoResult(errno, Subject::File, path);
    target = resolved;
    std::free(resolved);
    return {};
}

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// True when the name is one of our temporaries whose writer is gone: a process id that no live
// process has, or no process id at all (an older version's name).
bool writerIsGone(std::string_view name) {
    if (name.substr(0, kPrefix.size()) != kPrefix) return false;
    std::string_view rest = name.substr(kPrefix.size());
    if (rest.size() < kRandomLength) return false;
    for (char c : rest.substr(rest.size() - kRandomLength)) {
        if (!isLetterOrDigit(c)) return false;
    }
    rest.remove_suffix(kRandomLength);
    if (rest.empty()) return true;  // ".pravone-XXXXXX"
    if (rest.size() < 2 || rest.back() != '-') return false;
    rest.remove_suffix(1);
    long pid = 0;
    for (char c : rest) {
        if (c < '0' || c > '9' || pid > 100000000) return false;
        pid = pid * 10 + (c - '0');
    }
    if (pid <= 0) return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

OsResult replaceWhole(const std::string& path, const NewContent& content,
                      std::optional<mode_t> mode, TemporaryKind kind) {
    std::string target;
    OsResult result = followLinks(path, target);
    if (!result.ok()) return result;

    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (!exists && errno != ENOENT) return errnoResult(errno, Subject::File, target);
    if (exists) {
        if (S_ISDIR(info.st_mode)) return runError(kPathFileAccess);
        if (!S_ISREG(info.st_mode)) return runError(kNotRegularFile);
        // A read-only file stays as it is, even for a process that could replace it.
        if ((info.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS))
            return runError(kPermissionDenied);
    }

    Temporary temporary;
    const std::string folder = folderOf(target);
    result = temporary.open(folder,
                            mode     ? *mode
                            : exists ? info.st_mode & 07777
                                     : newFileMode(),
                            kind);
    if (!result.ok()) return result;
    if (exists) temporary.takeOwner(info.st_uid, info.st_gid);
    result = temporary.fill(content);
    if (!result.ok()) return result;

    int error = 0;
    const std::string name = temporary.ownName(error);
    if (name.empty()) return errnoResult(error, Subject::File, target);
    if (::rename(name.c_str(), target.c_str()) != 0)
        return errnoResult(errno, Subject::File, target);
    temporary.placed();
    return syncFolder(folder);
}

OsResult createWhole(const std::string& path, std::string_view bytes, TemporaryKind kind) {
    Temporary temporary;
    const std::string folder = folderOf(path);
    OsResult result = temporary.open(folder, newFileMode(), kind);
    if (!result.ok()) return result;
    result = temporary.fill({bytes});
    if (!result.ok()) return result;
    // A link never replaces an existing name, so an existing file is never overwritten.
    const int error = temporary.linkAs(path);
    if (error != 0) return errnoResult(error, Subject::File, path);
    return syncFolder(folder);
}

void removeLeftoverTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        struct stat info {};
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(info.st_mode) || now - info.st_mtime < kAbandonedAfterSeconds) continue;
        if (writerIsGone(entry->d_name)) ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace pravone
