/*
 * Carries out the platform's file operations with POSIX calls. Each Text path becomes UTF-8
 * through osPath, and each failure becomes a run error, either through errnoResult or through a
 * named runError code. Whole-file writes go through replaceWhole and createWhole, so a target is
 * either left as it was or fully replaced. Appends go through PosixAppendFile, which takes back a
 * partial write.
 */
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "AtomicWrite.h"
#include "PosixPlatform.h"
#include "RegularFile.h"
#include "SystemCalls.h"
#include "ports/RunError.h"

namespace pravone {

namespace {

// A rename that finds no entry while the source exists lacks the target's folder.
OsResult renameFailure(int error, const std::string& source) {
    struct stat info {};
    // The source exists, so the missing entry must be the target's folder.
    if (error == ENOENT && ::lstat(source.c_str(), &info) == 0) return runError(kPathNotFound);
    return errnoResult(error, Subject::File, source);
}

class PosixAppendFile : public AppendFile {
  public:
    explicit PosixAppendFile(int fd) : fd_(fd) {}
    ~PosixAppendFile() override { ::close(fd_); }
    OsResult write(std::string_view bytes) override {
        // The end offset before writing is where the O_APPEND write starts, so truncating back to
        // it removes exactly the partial bytes.
        const off_t before = ::lseek(fd_, 0, SEEK_END);
        // Cleared so that a failure that sets no errno is reported as EIO.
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
    // stat follows links. A link whose target is missing fails stat but passes lstat, so it counts
    // as a File; None is returned only when no entry exists.
    if (::stat(native.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode) ? EntryKind::Folder : EntryKind::File;
    if (::lstat(native.c_str(), &info) == 0) return EntryKind::File;
    return EntryKind::None;
}

OsResult PosixPlatform::listFolder(const Text& folder, std::vector<FolderEntry>& entries) {
    // An empty folder name lists the current folder.
    const std::string native = folder.empty() ? "." : osPath(folder);
    DIR* dir = ::opendir(native.c_str());
    if (!dir) return errnoResult(errno, Subject::Folder, native);
    // Cleared only after opendir succeeds, so a failure leaves the caller's list as it was.
    entries.clear();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        bool isFolder = entry->d_type == DT_DIR;
        bool isSpecial = entry->d_type == DT_FIFO || entry->d_type == DT_SOCK ||
                         entry->d_type == DT_CHR || entry->d_type == DT_BLK;
        // Some file systems give no type, and a link's type says nothing of its target; fstatat
        // follows the link. When that fails, the flags from d_type stay false, so the entry counts
        // as an ordinary file.
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            // What a link points to; a broken link counts as a file, which cannot be read.
            struct stat info {};
            if (::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0) {
                isFolder = S_ISDIR(info.st_mode);
                isSpecial = !isFolder && !S_ISREG(info.st_mode);
            }
        }
        entries.push_back({fromUtf8(name), isFolder, isSpecial});
    }
    ::closedir(dir);
    return {};
}

OsResult PosixPlatform::readFile(const Text& path, std::string& bytes) {
    return readRegular(osPath(path), bytes);
}

OsResult PosixPlatform::replaceFile(const Text& path, std::string_view bytes) {
    return replaceWhole(osPath(path), {bytes}, std::nullopt);
}

OsResult PosixPlatform::createFile(const Text& path, std::string_view bytes) {
    return createWhole(osPath(path), bytes);
}

void PosixPlatform::removeLeftoverTemporaries(const Text& folder) {
    pravone::removeLeftoverTemporaries(osPath(folder));
}

std::unique_ptr<AppendFile> PosixPlatform::openForAppend(const Text& path, OsResult& result) {
    const std::string native = osPath(path);
    // The 0666 mode applies only when the file is created, and the umask reduces it.
    const int fd = openRegular(native, O_WRONLY | O_APPEND | O_CREAT, 0666, result);
    if (fd < 0) return nullptr;
    return std::make_unique<PosixAppendFile>(fd);
}

OsResult PosixPlatform::copyFile(const Text& from, const Text& to) {
    const std::string source = osPath(from);
    const std::string target = osPath(to);
    OsResult result;
    const int sourceFd = openRegular(source, O_RDONLY, 0, result);
    if (sourceFd < 0) return result;
    struct stat sourceInfo {};
    ::fstat(sourceFd, &sourceInfo);
    struct stat targetInfo {};
    // Identity is compared by device and inode, so another path or a link to the same file is
    // caught too. A target that does not exist fails stat and is copied to.
    if (::stat(target.c_str(), &targetInfo) == 0 && targetInfo.st_dev == sourceInfo.st_dev &&
        targetInfo.st_ino == sourceInfo.st_ino) {
        result = runError(kFileExists);  // a file is never copied onto itself
    } else {
        // Read as it is written: a copy needs no memory of the file's size.
        result = replaceWhole(target, {{}, sourceFd}, sourceInfo.st_mode & 07777);
    }
    ::close(sourceFd);
    return result;
}

OsResult PosixPlatform::rename(const Text& from, const Text& to) {
    const std::string source = osPath(from);
    const std::string target = osPath(to);
    OsResult special = refuseSpecial(source);
    if (!special.ok()) return special;
    // RENAME_NOREPLACE makes the kernel refuse an existing target, whose EEXIST then goes through
    // renameFailure.
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return {};
    }
    // EINVAL or ENOSYS mean the flag is not supported here, so the check falls back to lstat plus
    // a plain rename.
    if (errno != EINVAL && errno != ENOSYS) return renameFailure(errno, source);
    // The file system cannot refuse a replacement itself: look first.
    struct stat info {};
    // lstat, so even a broken link at the target counts as an existing file.
    if (::lstat(target.c_str(), &info) == 0) return runError(kFileExists);
    if (::rename(source.c_str(), target.c_str()) != 0) return renameFailure(errno, source);
    return {};
}

OsResult PosixPlatform::deleteFile(const Text& path) {
    const std::string native = osPath(path);
    struct stat info {};
    // lstat does not follow links, so a symbolic link to a folder passes this check.
    if (::lstat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return runError(kPathFileAccess);
    OsResult special = refuseSpecial(native);
    if (!special.ok()) return special;
    if (::unlink(native.c_str()) != 0) return errnoResult(errno, Subject::File, native);
    return {};
}

OsResult PosixPlatform::makeFolder(const Text& path) {
    const std::string native = osPath(path);
    // The umask reduces 0777. An existing entry is reported as kPathFileAccess instead of going
    // through errnoResult.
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
    // ERANGE means the buffer is too small: it doubles from 4096 to 8192 and so on. Any other
    // failure gives an empty Text.
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return Text();
        buffer.resize(buffer.size() * 2);
    }
    // c_str() stops at the path's terminating null, so the unused tail of the buffer is ignored.
    return fromUtf8(buffer.c_str());
}

OsResult PosixPlatform::changeFolder(const Text& path) {
    const std::string native = osPath(path);
    // The folder changes for the whole process, so the relative paths of every other method here
    // resolve against it afterwards.
    if (::chdir(native.c_str()) != 0) return errnoResult(errno, Subject::Folder, native);
    return {};
}

}  // namespace pravone
