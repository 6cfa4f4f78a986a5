#pragma once

#include "ports/Platform.h"
#include "text/Text.h"

namespace pravone {

// The whole of a Windows-1252 file (job, log, settings, help) as text.
OsResult readCp1252File(Platform& platform, const Text& path, Text& text);

}  // namespace pravone
