#pragma once

#include <string>

#include "BenchJobs.h"

namespace pravone::bench {

// The processor seconds a front end takes to carry out a job of the folder ("&Lancer le
// travail"), median of `times` runs in this process; the job is loaded, and the window shown,
// before the clock starts. The window runs on the platform Qt was started with (offscreen for the
// figures).
double terminalRunSeconds(const ProgramFolder& folder, const std::string& job, int times);
double windowRunSeconds(const ProgramFolder& folder, const std::string& job, int times);

}  // namespace pravone::bench
