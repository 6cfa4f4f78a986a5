#pragma once

#include <string>

#include "text/Text.h"

namespace pravone::testing {

// The raw bytes of any file; empty when it cannot be read.
std::string fileContent(const std::string& path);

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's path, ending in "/".
    const std::string& path() const { return path_; }
    Text text() const { return fromUtf8(path_); }

    // Writes raw bytes to a file of the folder (name may hold sub-folders that exist).
    void write(const std::string& name, const std::string& bytes) const;
    // The raw bytes of a file of the folder; empty when it cannot be read.
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;
    void makeFolder(const std::string& name) const;
    // Sets a file's last-modification time to noon, local time, of the given day.
    void setModified(const std::string& name, int year, int month, int day) const;

  private:
    std::string path_;
};

}  // namespace pravone::testing
