/*
 * Pairs a run error number with its French description, so callers can report a failure they
 * detect themselves, as saveJob does for a missing file.
 */
#include "ports/RunError.h"

namespace pravone {

OsResult runError(int number) {
    switch (number) {
        case kOverflow:
            return {number, u"Dépassement de capacité"};
        case kDivisionByZero:
            return {number, u"Division par zéro"};
        case kFileNotFound:
            return {number, u"Fichier introuvable"};
        case kFileExists:
            return {number, u"Ce fichier existe déjà"};
        case kDiskFull:
            return {number, u"Disque plein"};
        case kPermissionDenied:
            return {number, u"Permission refusée"};
        case kOtherDevice:
            return {number, u"Impossible de renommer avec un lecteur différent"};
        case kPathNotFound:
            return {number, u"Chemin d'accès introuvable"};
        case kNotRegularFile:
            return {number, u"Pas un fichier ordinaire (périphérique, tube ou socket)"};
        case kFileTooLarge:
            return {number, u"Fichier trop volumineux (plus de 256 Mo)"};
        // Any unlisted number, 75 included, becomes 75 with the generic access text: runError(99)
        // gives {75, "Erreur d'accès au chemin/fichier"}.
        default:
            return {kPathFileAccess, u"Erreur d'accès au chemin/fichier"};
    }
}

}  // namespace pravone
