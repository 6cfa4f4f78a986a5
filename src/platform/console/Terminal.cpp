#include "Terminal.h"

#include <unistd.h>

#include <cerrno>

#include "app/TextViewer.h"

namespace pravone {

std::string terminalText(TextView text) {
    return toUtf8(viewerLines(text));
}

void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;  // a closed terminal: nothing more can be shown
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void printLine(int fd, TextView text) {
    writeAll(fd, terminalText(text) + "\n");
}

}  // namespace pravone
