#pragma once

namespace pravone {

// Loads Qt's own French texts, so that standard buttons read "OK", "Annuler", "Oui"; false when
// they are not installed (the buttons then stay in English). Call once the application exists.
bool installFrenchTranslations();

}  // namespace pravone
