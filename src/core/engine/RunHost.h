#pragma once

#include "text/Text.h"

namespace pravone {

// What a run asks of the window that started it.
class RunHost {
  public:
    virtual ~RunHost() = default;
    // Writes the status panel's whole text.
    virtual void setStatus(const Text& text) = 0;
    // Selects a line of List2 as a click on it would.
    virtual void selectLine(int position) = 0;
    // True when the program was started with a command line.
    virtual bool commandLineGiven() const = 0;
    // Ends the program once the run is over.
    virtual void endProgram() = 0;
};

}  // namespace pravone
