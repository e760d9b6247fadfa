// The raw editors of the technical settings screen: the numbered records of the parameter file
// and of the per-post parameter file, and the keys of the per-post and shared key/value stores.
// Each editor is a loop of questions in the message box; every change is written at once. The
// listings go into the list box the screen hands over.
//
// The records that hold the users' codes (230-249, hashed), the technical password (1993,
// hashed) and the users' badges (750-769, codes that log a user in) are listed masked and are
// not edited here: they change through the users' screen and the expert menu.
#pragma once

#include <string>

namespace ui {
class ListBox;
}

namespace editeurs_reglages {

inline constexpr int code_liste = 8889;
inline constexpr const char* cle_liste = "4560";
inline constexpr const char* question_numero =
    "Entrez le N° du switch ? (Si vous avez terminé les modifications cliquez sur 'Annuler')";
inline constexpr const char* question_valeur =
    "Modification de la valeur du switch (Attention ne modifiez pas un switch sans y avoir été invité par un "
    "technicien, vous pouvez endommager votre logiciel !)|";
inline constexpr const char* question_cle = "Entrez la clé recherché ou 'Annuler' pour sortir ?";
inline constexpr const char* message_secret =
    "Ce switch contient un code ou un mot de passe : il se modifie par la gestion des utilisateurs ou le menu "
    "expert, pas ici.";
inline constexpr const char* message_ecriture =
    "La valeur n'a pas pu être enregistrée : le fichier des réglages est inaccessible.";

// True for a parameter that holds a code, a password or a badge.
bool parametre_secret(int n);
// Listing line of parameter or per-post record n: four digits, " : ", the 20-character value
// (20 "*" for a secret parameter).
std::string ligne_parametre(int n, const std::string& valeur, bool secret);

// Parameter file (`Command2`): 8889 lists parameters 2 to 5001 and ends; 53 to 58 edit 18; 1
// to 4999 edit that parameter; anything else ends.
void edite_parametres(ui::ListBox& liste);
// Per-post parameter file (`Command3`), opened first: 8889 lists records 1 to 500 and ends; 2
// to 500 edit that record; anything else ends.
void edite_parametres_poste(ui::ListBox& liste);
// Key editor on the per-post store (`Command1`, locaux true) or the shared one (`Command4`):
// "4560" lists every entry and ends, an empty answer ends, a missing key is created on "Oui".
void edite_cles(bool locaux, ui::ListBox& liste);

}  // namespace editeurs_reglages
