/*
 * Finds the running program's path through /proc and gives file modification times and the current
 * moment as local DateTime values. fromTime does the conversion, and SystemClock calls it at most
 * once per distinct second.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include "PosixPlatform.h"
#include "SystemCalls.h"

namespace pravone {

namespace {

// tm_year counts from 1900 and tm_mon from 0, hence the +1900 and +1.
DateTime fromTime(std::time_t seconds) {
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace

Text PosixPlatform::executablePath() {
    std::string buffer(4096, '\0');
    // readlink adds no closing NUL and returns the byte count. A longer path comes back cut to the
    // buffer's 4096 bytes.
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0) return Text();
    buffer.resize(static_cast<std::size_t>(length));
    return fromUtf8(buffer);
}

std::optional<DateTime> PosixPlatform::modificationTime(const Text& path) {
    struct stat info {};
    if (::stat(osPath(path).c_str(), &info) != 0) return std::nullopt;
    return fromTime(info.st_mtime);
}

DateTime SystemClock::now() {
    // A run log asks for every entry: the local time is worked out once a second.
    const std::time_t seconds = std::time(nullptr);
    if (seconds != lastSeconds_) {
        lastMoment_ = fromTime(seconds);
        lastSeconds_ = seconds;
    }
    return lastMoment_;
}

}  // namespace pravone
