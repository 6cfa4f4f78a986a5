/*
 * Declares the Linux side of the Platform and Clock ports. PosixPlatform covers files, folders,
 * special folders, launching programs and recording the user's sessions from /proc. SystemClock
 * gives the local time and keeps the last moment it worked out.
 */
#pragma once

#include <ctime>
#include <set>

#include "ports/Platform.h"

namespace pravone {

// Files, folders, the program's path and launched programs on Linux.
class PosixPlatform : public Platform {
  public:
    // Read from the /proc/self/exe link; an empty Text when the link cannot be read.
    Text executablePath() override;
    std::optional<DateTime> modificationTime(const Text& path) override;

    EntryKind entryKind(const Text& path) override;
    OsResult listFolder(const Text& folder, std::vector<FolderEntry>& entries) override;

    OsResult readFile(const Text& path, std::string& bytes) override;
    OsResult replaceFile(const Text& path, std::string_view bytes) override;
    OsResult createFile(const Text& path, std::string_view bytes) override;
    std::unique_ptr<AppendFile> openForAppend(const Text& path, OsResult& result) override;
    void removeLeftoverTemporaries(const Text& folder) override;

    OsResult copyFile(const Text& from, const Text& to) override;
    OsResult rename(const Text& from, const Text& to) override;
    OsResult deleteFile(const Text& path) override;
    bool moveToTrash(const Text& path) override;
    OsResult makeFolder(const Text& path) override;
    OsResult removeFolder(const Text& path) override;

    Text currentFolder() override;
    OsResult changeFolder(const Text& path) override;

    // Maps fixed folder numbers onto the user's folders; an unknown number gives an empty Text.
    Text specialFolder(int folderNumber) override;

    bool startProgram(const Text& program) override;
    bool isProgramOnPath(const Text& name) override;
    void openDocument(const Text& name) override;
    // One decimal session id for each session that holds a live process of the real user.
    std::vector<Text> recordWindows() override;

  private:
    // One pass over /proc. recordWindows repeats it until two passes agree, with at most five
    // passes in all.
    std::set<long> scanSessions();
};

// The local wall clock.
class SystemClock : public Clock {
  public:
    DateTime now() override;

  private:
    // -1 until a second has been worked out, so the first call to now() converts the time.
    std::time_t lastSeconds_ = -1;
    DateTime lastMoment_;
};

}  // namespace pravone
