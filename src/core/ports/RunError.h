#pragma once

#include "ports/Platform.h"

namespace pravone {

// The classic run error numbers with their French descriptions.
inline constexpr int kDivisionByZero = 11;    // "Division par zéro"
inline constexpr int kOverflow = 6;           // "Dépassement de capacité"
inline constexpr int kFileNotFound = 53;      // "Fichier introuvable"
inline constexpr int kFileExists = 58;        // "Ce fichier existe déjà"
inline constexpr int kDiskFull = 61;          // "Disque plein"
inline constexpr int kPermissionDenied = 70;  // "Permission refusée"
inline constexpr int kOtherDevice = 74;       // "Impossible de renommer avec un lecteur différent"
inline constexpr int kPathFileAccess = 75;    // "Erreur d'accès au chemin/fichier"
inline constexpr int kPathNotFound = 76;      // "Chemin d'accès introuvable"
// Beyond the classic texts: what the program refuses to read, write, move or delete.
inline constexpr int kNotRegularFile = 52;  // a device, a FIFO or a socket
inline constexpr int kFileTooLarge = 7;     // past the size no job, help or settings file reaches

// The result carrying a run error number and its description.
OsResult runError(int number);

}  // namespace pravone
