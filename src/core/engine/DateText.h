#pragma once

#include "ports/Platform.h"
#include "text/Text.h"

namespace pravone {

// The date-and-time text of the run log and the constants: "dd/mm/yyyy hh:mm:ss".
Text dateTimeText(const DateTime& moment);

// Its last eight characters: "hh:mm:ss".
Text timeText(const DateTime& moment);

}  // namespace pravone
