#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "SystemCalls.h"
#include "ports/RunError.h"

namespace pravone {

namespace {

bool isSpecial(mode_t mode) {
    return !S_ISREG(mode) && !S_ISDIR(mode);
}

}  // namespace

OsResult refuseSpecial(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && isSpecial(info.st_mode))
        return runError(kNotRegularFile);
    return {};
}

int openRegular(const std::string& path, int flags, mode_t mode, OsResult& result) {
    result = refuseSpecial(path);
    if (!result.ok()) return -1;
    // A FIFO opened for reading without a writer, or for writing without a reader, would wait
    // for one; a terminal would become the program's own.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0) {
        result = errnoResult(errno, Subject::File, path);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result = S_ISDIR(info.st_mode) ? runError(kPathFileAccess) : runError(kNotRegularFile);
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

OsResult readRegular(const std::string& path, std::string& bytes) {
    bytes.clear();
    OsResult result;
    const int fd = openRegular(path, O_RDONLY, 0, result);
    if (fd < 0) return result;
    struct stat info {};
    ::fstat(fd, &info);
    if (info.st_size > kMaxReadSize) {
        ::close(fd);
        return runError(kFileTooLarge);
    }
    // The size is a hint only: a file may grow while it is read, and /proc files show 0.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            result = errnoResult(errno, Subject::File, path);
            break;
        }
        if (static_cast<off_t>(bytes.size()) + got > kMaxReadSize) {
            result = runError(kFileTooLarge);
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (!result.ok()) bytes.clear();
    return result;
}

}  // namespace pravone
