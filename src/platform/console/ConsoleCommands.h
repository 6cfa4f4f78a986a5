#pragma once

#include "ConsoleOptions.h"
#include "ports/Platform.h"

namespace pravone {

// pravone-cli's exit statuses.
inline constexpr int kExitSuccess = 0;  // done without any error
// Done after an error box, a Ctrl+C that stopped the run, or a check that found something.
inline constexpr int kExitErrors = 1;
// Nothing done: refused options, a folder that cannot be listed, a job that cannot start.
inline constexpr int kExitNotStarted = 2;

// Does what the options ask (run, check or list a job, usage, version); returns the exit status.
int runConsole(const ConsoleOptions& options, Platform& platform, Clock& clock);

}  // namespace pravone
