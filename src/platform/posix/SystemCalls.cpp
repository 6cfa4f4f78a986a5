/*
 * Helpers shared by the POSIX code. writeAll repeats write until every byte is out. errnoResult
 * turns an errno value into a run error, checking the parent folder to tell a missing file from a
 * missing path.
 */
#include "SystemCalls.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "ports/RunError.h"

namespace pravone {

namespace {

// The parent is "." for a bare name and "/" for a name right under the root: "/a" checks "/" and
// "a/b" checks "a".
bool parentFolderExists(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string parent =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    struct stat info {};
    return ::stat(parent.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // An interrupted write is tried again. A write of zero bytes counts as a failure, so the
        // loop cannot go on forever.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

OsResult errnoResult(int error, Subject subject, const std::string& path) {
    switch (error) {
        case 0:
            return {};
        case ENOENT:
            // A missing file in an existing folder is kFileNotFound. When its folder is gone too,
            // or the call named a folder, it is kPathNotFound.
            if (subject == Subject::Folder || !parentFolderExists(path))
                return runError(kPathNotFound);
            return runError(kFileNotFound);
        case ENOTDIR:
            return runError(kPathNotFound);
        case EEXIST:
            return runError(kFileExists);
        case EACCES:
        case EPERM:
        case EROFS:
            return runError(kPermissionDenied);
        case ENOSPC:
        case EDQUOT:
            return runError(kDiskFull);
        case EXDEV:
            return runError(kOtherDevice);
        case ENXIO:  // a FIFO without a reader, a socket, a device that is not there
        case ENODEV:
            return runError(kNotRegularFile);
        default:
            return runError(kPathFileAccess);
    }
}

}  // namespace pravone
