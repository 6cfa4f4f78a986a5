#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "PosixPlatform.h"
#include "text/Text.h"

namespace pravone::fuzz {

// A folder of the system's temporary folder that one fuzzing process works in, emptied before
// each input and removed at the end.
class Sandbox {
  public:
    Sandbox() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pravone-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern + "/";
    }
    ~Sandbox() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    // Empties the folder and makes it the current folder.
    void reset() const {
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            std::filesystem::remove_all(entry.path());
        if (::chdir(path_.c_str()) != 0) std::abort();
    }
    // The folder, ending in "/".
    const std::string& path() const { return path_; }
    Text text() const { return fromUtf8(path_); }

  private:
    std::string path_;
};

// The real file system, with every file and folder operation held inside one folder: a name
// outside it, or one that climbs with "..", is refused as an access error (75) or seen as
// missing, and no program is started. Whatever a fuzzed job orders, nothing else is touched.
class ConfinedPlatform : public PosixPlatform {
  public:
    explicit ConfinedPlatform(Text root) : root_(std::move(root)) {}

    EntryKind entryKind(const Text& path) override {
        return inside(path) ? PosixPlatform::entryKind(path) : EntryKind::None;
    }
    OsResult listFolder(const Text& folder, std::vector<FolderEntry>& entries) override {
        return inside(folder) ? PosixPlatform::listFolder(folder, entries) : refused();
    }
    OsResult readFile(const Text& path, std::string& bytes) override {
        return inside(path) ? PosixPlatform::readFile(path, bytes) : refused();
    }
    OsResult replaceFile(const Text& path, std::string_view bytes) override {
        return inside(path) ? PosixPlatform::replaceFile(path, bytes) : refused();
    }
    OsResult createFile(const Text& path, std::string_view bytes) override {
        return inside(path) ? PosixPlatform::createFile(path, bytes) : refused();
    }
    std::unique_ptr<AppendFile> openForAppend(const Text& path, OsResult& result) override {
        if (inside(path)) return PosixPlatform::openForAppend(path, result);
        result = refused();
        return nullptr;
    }
    void removeLeftoverTemporaries(const Text& folder) override {
        if (inside(folder)) PosixPlatform::removeLeftoverTemporaries(folder);
    }
    OsResult copyFile(const Text& from, const Text& to) override {
        return inside(from) && inside(to) ? PosixPlatform::copyFile(from, to) : refused();
    }
    OsResult rename(const Text& from, const Text& to) override {
        return inside(from) && inside(to) ? PosixPlatform::rename(from, to) : refused();
    }
    OsResult deleteFile(const Text& path) override {
        return inside(path) ? PosixPlatform::deleteFile(path) : refused();
    }
    OsResult makeFolder(const Text& path) override {
        return inside(path) ? PosixPlatform::makeFolder(path) : refused();
    }
    OsResult removeFolder(const Text& path) override {
        return inside(path) ? PosixPlatform::removeFolder(path) : refused();
    }
    OsResult changeFolder(const Text& path) override {
        return inside(path) ? PosixPlatform::changeFolder(path) : refused();
    }
    bool moveToTrash(const Text&) override { return false; }
    bool startProgram(const Text&) override { return false; }
    void openDocument(const Text&) override {}
    std::vector<Text> recordWindows() override { return {}; }

  private:
    static OsResult refused() { return {75, u"Erreur d'accès au chemin/fichier"}; }

    // True when the path, taken from the current folder, stays inside the root.
    bool inside(const Text& path) {
        const Text full = !path.empty() && path[0] == u'/' ? path : currentFolder() + u"/" + path;
        if (full.compare(0, root_.size(), root_) != 0 && full + u"/" != root_) return false;
        std::size_t start = 0;
        while (start <= full.size()) {
            std::size_t end = full.find(u'/', start);
            if (end == Text::npos) end = full.size();
            if (full.compare(start, end - start, u"..") == 0) return false;
            start = end + 1;
        }
        return true;
    }

    Text root_;
};

}  // namespace pravone::fuzz
