#include "Terminal.h"

#include "app/TextViewer.h"

namespace pravone {

std::string terminalText(TextView text) {
    return toUtf8(viewerLines(text));
}

void printLine(int fd, TextView text) {
    writeAll(fd, terminalText(text) + "\n");
}

}  // namespace pravone
