#pragma once

#include "engine/ArgFields.h"
#include "ports/Platform.h"
#include "text/Text.h"

namespace pravone {

// Checks the COMMANDE argument «code,name 1[,name 2]»: fields receives its parts in positions 1
// to 3. Returns why the argument is refused, empty when it is accepted.
Text checkCommand(TextView text, ArgFields& fields, Platform& platform);

// Checks the names in fields 2 and 3 for an order of the kind u'f' (files) or u'r' (folders)
// taking nameCount - 1 names. Returns why they are refused, empty when they are accepted.
Text checkCommandNames(char16_t kind, int nameCount, const ArgFields& fields, Platform& platform);

// True when the name may name a file or folder. With allowPath, "\" and "/" separate folders and
// the folder part must exist; the simple part after it must be neither empty, nor only dots, nor
// only blanks, and hold no control character nor any of / \ [ ] : | < > + = ; , "
// ("*" and "?" are allowed).
bool isValidName(TextView name, bool allowPath, Platform& platform);

// Carries out an accepted order on the file system, names taken from fields 2 and 3. A rename
// never replaces an existing entry, and a file is never copied or moved onto itself.
OsResult carryOutCommand(const ArgFields& fields, Platform& platform);

}  // namespace pravone
