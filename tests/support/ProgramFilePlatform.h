#pragma once

#include "PosixPlatform.h"

namespace pravone::testing {

// The real platform, except that the running executable is a file the test chose (the caption
// dates it, the program file name comes from it).
class ProgramFilePlatform : public PosixPlatform {
  public:
    explicit ProgramFilePlatform(Text programFile) : programFile_(std::move(programFile)) {}

    Text executablePath() override { return programFile_; }

  private:
    Text programFile_;
};

}  // namespace pravone::testing
