// pravone-cli: runs, checks and lists jobs from a terminal, without a window.
#include <vector>

#include "ConsoleCommands.h"
#include "ConsoleOptions.h"
#include "PosixPlatform.h"

int main(int argc, char** argv) {
    std::vector<pravone::Text> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(pravone::fromUtf8(argv[i]));

    pravone::PosixPlatform platform;
    pravone::SystemClock clock;
    return pravone::runConsole(pravone::parseConsoleOptions(arguments), platform, clock);
}
