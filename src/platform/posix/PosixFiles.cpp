#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "PosixPlatform.h"
#include "SystemCalls.h"
#include "ports/RunError.h"

namespace pravone {

namespace {

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int value) : fd(value) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
};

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

// Writes the bytes to a new temporary file beside `target` and returns its path; the file is
// flushed to disk so that a rename makes the whole content appear at once.
OsResult writeTemporary(const std::string& target, std::string_view bytes, mode_t mode,
                        std::string& temporary) {
    temporary = folderOf(target) + "/.pravone-XXXXXX";
    Descriptor fd(::mkstemp(temporary.data()));
    if (fd.fd < 0) return errnoResult(errno, Subject::File, target);
    ::fchmod(fd.fd, mode);
    if (!writeAll(fd.fd, bytes) || ::fsync(fd.fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return errnoResult(error, Subject::File, target);
    }
    return {};
}

// Replaces the target with the bytes at once: a temporary file renamed over it.
OsResult writeInPlace(const std::string& target, std::string_view bytes, mode_t mode) {
    std::string temporary;
    OsResult written = writeTemporary(target, bytes, mode, temporary);
    if (!written.ok()) return written;
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return errnoResult(error, Subject::File, target);
    }
    return {};
}

// A rename that finds no entry while the source exists lacks the target's folder.
OsResult renameFailure(int error, const std::string& source) {
    struct stat info {};
    if (error == ENOENT && ::lstat(source.c_str(), &info) == 0) return runError(kPathNotFound);
    return errnoResult(error, Subject::File, source);
}

class PosixAppendFile : public AppendFile {
  public:
    explicit PosixAppendFile(int fd) : fd_(fd) {}
    ~PosixAppendFile() override { ::close(fd_); }
    OsResult write(std::string_view bytes) override {
        const off_t before = ::lseek(fd_, 0, SEEK_END);
        errno = 0;
        if (writeAll(fd_, bytes)) return {};
        const int error = errno != 0 ? errno : EIO;
        // A piece of the bytes would be half a log line: the file goes back to what it was.
        [[maybe_unused]] const int undone = before >= 0 ? ::ftruncate(fd_, before) : -1;
        return errnoResult(error, Subject::File, std::string());
    }

  private:
    int fd_;
};

}  // namespace

EntryKind PosixPlatform::entryKind(const Text& path) {
    const std::string native = osPath(path);
    struct stat info {};
    if (::stat(native.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode) ? EntryKind::Folder : EntryKind::File;
    if (::lstat(native.c_str(), &info) == 0) return EntryKind::File;
    return EntryKind::None;
}

OsResult PosixPlatform::listFolder(const Text& folder, std::vector<FolderEntry>& entries) {
    const std::string native = folder.empty() ? "." : osPath(folder);
    DIR* dir = ::opendir(native.c_str());
    if (!dir) return errnoResult(errno, Subject::Folder, native);
    entries.clear();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat info {};
            isFolder =
                ::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
        }
        entries.push_back({fromUtf8(name), isFolder});
    }
    ::closedir(dir);
    return {};
}

OsResult PosixPlatform::readFile(const Text& path, std::string& bytes) {
    const std::string native = osPath(path);
    Descriptor fd(::open(native.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.fd < 0) return errnoResult(errno, Subject::File, native);
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return errnoResult(errno, Subject::File, native);
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return {};
}

OsResult PosixPlatform::replaceFile(const Text& path, std::string_view bytes) {
    const std::string native = osPath(path);
    struct stat info {};
    const mode_t mode = ::stat(native.c_str(), &info) == 0 ? (info.st_mode & 07777) : newFileMode();
    return writeInPlace(native, bytes, mode);
}

OsResult PosixPlatform::createFile(const Text& path, std::string_view bytes) {
    const std::string native = osPath(path);
    std::string temporary;
    OsResult written = writeTemporary(native, bytes, newFileMode(), temporary);
    if (!written.ok()) return written;
    // link() refuses an existing target, so an existing file is never replaced.
    const int linked = ::link(temporary.c_str(), native.c_str());
    const int error = errno;
    ::unlink(temporary.c_str());
    return linked == 0 ? OsResult{} : errnoResult(error, Subject::File, native);
}

std::unique_ptr<AppendFile> PosixPlatform::openForAppend(const Text& path, OsResult& result) {
    const std::string native = osPath(path);
    const int fd = ::open(native.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        result = errnoResult(errno, Subject::File, native);
        return nullptr;
    }
    result = {};
    return std::make_unique<PosixAppendFile>(fd);
}

OsResult PosixPlatform::copyFile(const Text& from, const Text& to) {
    const std::string source = osPath(from);
    const std::string target = osPath(to);
    struct stat sourceInfo {};
    if (::stat(source.c_str(), &sourceInfo) != 0) return errnoResult(errno, Subject::File, source);
    if (S_ISDIR(sourceInfo.st_mode)) return runError(kPathFileAccess);
    struct stat targetInfo {};
    if (::stat(target.c_str(), &targetInfo) == 0) {
        if (S_ISDIR(targetInfo.st_mode)) return runError(kPathFileAccess);
        if (targetInfo.st_dev == sourceInfo.st_dev && targetInfo.st_ino == sourceInfo.st_ino) {
            return runError(kFileExists);  // a file is never copied onto itself
        }
    }
    std::string bytes;
    OsResult read = readFile(from, bytes);
    if (!read.ok()) return read;
    return writeInPlace(target, bytes, sourceInfo.st_mode & 07777);
}

OsResult PosixPlatform::rename(const Text& from, const Text& to) {
    const std::string source = osPath(from);
    const std::string target = osPath(to);
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return {};
    }
    if (errno != EINVAL && errno != ENOSYS) return renameFailure(errno, source);
    // The file system cannot refuse a replacement itself: look first.
    struct stat info {};
    if (::lstat(target.c_str(), &info) == 0) return runError(kFileExists);
    if (::rename(source.c_str(), target.c_str()) != 0) return renameFailure(errno, source);
    return {};
}

OsResult PosixPlatform::deleteFile(const Text& path) {
    const std::string native = osPath(path);
    struct stat info {};
    if (::lstat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return runError(kPathFileAccess);
    if (::unlink(native.c_str()) != 0) return errnoResult(errno, Subject::File, native);
    return {};
}

OsResult PosixPlatform::makeFolder(const Text& path) {
    const std::string native = osPath(path);
    if (::mkdir(native.c_str(), 0777) != 0) {
        if (errno == EEXIST) return runError(kPathFileAccess);
        return errnoResult(errno, Subject::Folder, native);
    }
    return {};
}

OsResult PosixPlatform::removeFolder(const Text& path) {
    const std::string native = osPath(path);
    if (::rmdir(native.c_str()) != 0) return errnoResult(errno, Subject::Folder, native);
    return {};
}

Text PosixPlatform::currentFolder() {
    std::string buffer(4096, '\0');
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return Text();
        buffer.resize(buffer.size() * 2);
    }
    return fromUtf8(buffer.c_str());
}

OsResult PosixPlatform::changeFolder(const Text& path) {
    const std::string native = osPath(path);
    if (::chdir(native.c_str()) != 0) return errnoResult(errno, Subject::Folder, native);
    return {};
}

}  // namespace pravone
