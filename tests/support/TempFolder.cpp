/*
 * Makes a unique folder per test with mkdtemp, which replaces the XXXXXX with a unique suffix, and
 * keeps its path ending in "/" so file names are simply appended. The destructor removes it with
 * everything inside.
 */
#include "support/TempFolder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pravone::testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pravone-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern + "/";
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Gives the owner full rights on the folder again first, so that a test that took them away
    // does not block removal; errors are ignored so the destructor never throws.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path_ + name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string fileContent(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string TempFolder::read(const std::string& name) const {
    return fileContent(path_ + name);
}

bool TempFolder::exists(const std::string& name) const {
    // symlink_status makes a dangling symbolic link count as existing.
    return std::filesystem::exists(std::filesystem::symlink_status(path_ + name));
}

void TempFolder::makeFolder(const std::string& name) const {
    std::filesystem::create_directories(path_ + name);
}

void TempFolder::setModified(const std::string& name, int year, int month, int day) const {
    std::tm noon{};
    noon.tm_year = year - 1900;
    noon.tm_mon = month - 1;
    noon.tm_mday = day;
    noon.tm_hour = 12;
    // -1 lets mktime decide whether daylight saving applies on that day.
    noon.tm_isdst = -1;
    const std::time_t when = std::mktime(&noon);
    // Both the access and the modification time are set to that noon.
    const timespec times[2] = {{when, 0}, {when, 0}};
    if (::utimensat(AT_FDCWD, (path_ + name).c_str(), times, 0) != 0)
        throw std::runtime_error("utimensat failed");
}

}  // namespace pravone::testing
