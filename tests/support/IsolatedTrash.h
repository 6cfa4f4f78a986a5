#pragma once

#include <string>

#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace pravone::testing {

// The desktop trash of a test: XDG_DATA_HOME points into a temporary folder while it lives, so
// that jobs deleted by a test never reach the user's own trash.
class IsolatedTrash {
  public:
    IsolatedTrash() : variable_("XDG_DATA_HOME", data_.path()) {}

    // The trash folder, ending in "/".
    std::string path() const { return data_.path() + "Trash/"; }

  private:
    TempFolder data_;
    ScopedEnvironment variable_;
};

}  // namespace pravone::testing
