#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "ports/Platform.h"

namespace pravone {

// Files written whole. The new content goes to a temporary beside the target and is flushed to
// disk; then it takes the target's name at once, and the folder is flushed so that the name
// survives a power cut. A process killed on the way leaves no temporary behind: the temporary
// has no name until its content is complete (O_TMPFILE), or, on a file system without that,
// its name carries the process id so that removeLeftoverTemporaries clears it later.

// The kind of temporary tried first; a file system without unnamed ones gets a named one.
enum class TemporaryKind { Unnamed, Named };

// The new content of a file: the bytes, or everything a readable descriptor still holds.
struct NewContent {
    std::string_view bytes;
    int sourceFd = -1;
};

// Replaces the regular file at path, or creates it. A symbolic link is followed: its target
// gets the content and the link stays a link. A file without write permission is refused (70)
// even where its folder is writable, a device, FIFO or socket too (52). The file keeps its
// permissions and owner unless a mode is given.
OsResult replaceWhole(const std::string& path, const NewContent& content,
                      std::optional<mode_t> mode, TemporaryKind kind = TemporaryKind::Unnamed);

// Creates a file that must not exist yet (58 otherwise).
OsResult createWhole(const std::string& path, std::string_view bytes,
                     TemporaryKind kind = TemporaryKind::Unnamed);

// Removes from the folder the named temporaries that nobody writes any more: not touched for a
// minute and left by a process that is gone (or by an older version, which named them without
// a process id).
void removeLeftoverTemporaries(const std::string& folder);

}  // namespace pravone
