#pragma once

#include <sys/types.h>

#include <string>

#include "ports/Platform.h"

namespace pravone {

// Jobs, logs, the settings and help files and the files of COMMANDE are regular files: a
// device, a FIFO or a socket (symbolic links followed) is never opened for good, read, written,
// moved or deleted, and nothing waits on one.

// The most the program reads of one file: no job, help or settings file comes near it.
inline constexpr off_t kMaxReadSize = off_t{256} * 1024 * 1024;

// Refuses what the path names when it is a device, a FIFO or a socket (52); a regular file, a
// folder and a missing entry pass. Checked without opening, so a device never sees an open.
OsResult refuseSpecial(const std::string& path);

// Opens a regular file without ever blocking (a FIFO without writer, a device) and checks what
// the opened descriptor is, so nothing can be swapped in between: 52 for a device, a FIFO or a
// socket, 75 for a folder. Returns the descriptor, blocking again, or -1 with the error.
int openRegular(const std::string& path, int flags, mode_t mode, OsResult& result);

// The whole content of a regular file; past kMaxReadSize, the file is refused (7).
OsResult readRegular(const std::string& path, std::string& bytes);

}  // namespace pravone
