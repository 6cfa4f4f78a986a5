#pragma once

#include <string>

namespace pravone {

// The user's home folder from HOME or the password database; empty when neither names one.
std::string knownHomeFolder();

// The user's home folder, or "/" when none is known.
std::string homeFolder();

// A base folder named by an environment variable (XDG_DATA_HOME...) when it holds an absolute
// path, otherwise its default under the home folder.
std::string xdgBaseFolder(const char* variable, const std::string& fallback);

}  // namespace pravone
