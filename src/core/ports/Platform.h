#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/Text.h"

namespace pravone {

// The outcome of an operating-system call: number 0 is success; otherwise one of the classic
// run error numbers with its French description (53 "Fichier introuvable", 58 "Ce fichier existe
// déjà", 70 "Permission refusée", 75 "Erreur d'accès au chemin/fichier", 76 "Chemin d'accès
// introuvable").
struct OsResult {
    int number = 0;
    Text description;

    bool ok() const { return number == 0; }
};

// What a path names.
enum class EntryKind { None, File, Folder };

// One entry of a folder listing.
struct FolderEntry {
    Text name;
    bool isFolder = false;
    bool isSpecial = false;  // a device, a FIFO or a socket (links followed): never a job
};

// A calendar date and time of day, local time.
struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// A file opened for appending; closed when destroyed.
class AppendFile {
  public:
    virtual ~AppendFile() = default;
    // Appends the bytes whole. When they cannot all be written, the file is cut back to its
    // length before the call where that can be done, so no piece of them is left behind; the
    // result says why ("Disque plein" when the disk is full).
    virtual OsResult write(std::string_view bytes) = 0;
};

// Files, folders, the program's own path and launched programs. Paths are full texts in the form
// the file system takes (folders separated by "/"); relative paths start from the current folder.
class Platform {
  public:
    virtual ~Platform() = default;

    // Absolute path of the running executable.
    virtual Text executablePath() = 0;
    // Last-modification time of a file, nothing when it cannot be read.
    virtual std::optional<DateTime> modificationTime(const Text& path) = 0;

    // What the path names; a symbolic link counts as what it points to, a broken one as a file,
    // and so does a device, a FIFO or a socket (which every file operation refuses, 52).
    virtual EntryKind entryKind(const Text& path) = 0;
    // Entries of a folder, "." and ".." left out, hidden ones included.
    virtual OsResult listFolder(const Text& folder, std::vector<FolderEntry>& entries) = 0;

    // The whole content of a file; one past the size no job, help or settings file reaches is
    // refused (7).
    virtual OsResult readFile(const Text& path, std::string& bytes) = 0;
    // Replaces (or creates) a file atomically: a crash leaves the old content or the new one.
    // A symbolic link's target gets the content; a read-only file is refused (70).
    virtual OsResult replaceFile(const Text& path, std::string_view bytes) = 0;
    // Creates a file that must not exist yet.
    virtual OsResult createFile(const Text& path, std::string_view bytes) = 0;
    // Opens a file for appending, creating it when missing.
    virtual std::unique_ptr<AppendFile> openForAppend(const Text& path, OsResult& result) = 0;
    // Removes the temporaries that saves of processes now gone left in the folder.
    virtual void removeLeftoverTemporaries(const Text& folder) = 0;

    // Copies a file, replacing an existing target; copying a file onto itself fails.
    virtual OsResult copyFile(const Text& from, const Text& to) = 0;
    // Renames a file or folder; never replaces an existing target (58).
    virtual OsResult rename(const Text& from, const Text& to) = 0;
    // Deletes a file (not a folder).
    virtual OsResult deleteFile(const Text& path) = 0;
    // Moves a file to the user's desktop trash, where file managers can restore it; false, with
    // the file left where it was, when no trash can take it (no home folder, another file system).
    virtual bool moveToTrash(const Text& path) = 0;
    virtual OsResult makeFolder(const Text& path) = 0;
    virtual OsResult removeFolder(const Text& path) = 0;

    virtual Text currentFolder() = 0;
    virtual OsResult changeFolder(const Text& path) = 0;

    // The path of a special folder by its number (desktop, documents...); empty when none.
    virtual Text specialFolder(int folderNumber) = 0;

    // Launched programs.
    // Starts a program (bare names via PATH) in a new session, no arguments, no wait; false if not.
    virtual bool startProgram(const Text& program) = 0;
    // True when a bare name (no "/") is an executable file in one of PATH's folders, where the
    // launcher finds it.
    virtual bool isProgramOnPath(const Text& name) = 0;
    // Opens the name with the desktop's opener, detached, silently; nothing is reported.
    virtual void openDocument(const Text& name) = 0;
    // The session ids, as decimal texts in increasing order, of the user's live processes.
    virtual std::vector<Text> recordWindows() = 0;
};

// The wall clock, swappable in tests.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime now() = 0;
};

}  // namespace pravone
