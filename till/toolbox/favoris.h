// The toolbox's favourites: twenty buttons kept in the favourites table (favourite n in record
// n + 2: action tag and caption), each with its picture "ww_bt_prog_" + n on two digits + ".jpg"
// in the data folder, cut from the favourites icon sheet and made by the picture converter.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace favoris {

inline constexpr const char* planche_icones = "kq_img_167.gif";
inline constexpr const char* image_provisoire = "provimag";
inline constexpr int nombre = 20;

struct Favori {
  std::string tag;
  std::string libelle;
};

// The standard favourites, as `cree_bouton` reads them: number, column and row of the icon on
// the sheet, caption on 20 characters, tag.
inline constexpr const char* standards[] = {
    "01:04:02:Périphériques       :#PERIPH#", "02:00:00:Réglages            :#REGLAG#",
    "03:01:00:Couleurs            :#COULEU#", "05:02:00:Créer Articles      :#CREART#",
    "06:03:00:Liste Articles      :#LISART#", "07:04:00:Import/Export       :#IMPEXP#",
    "10:00:01:Point Rapide        :#POINTR#", "14:01:01:Détail Ventes       :#DETAIL#",
    "18:02:01:Compare CA          :#COMPAR#",
};

// Opens the table; true when record 3's key is blank (the standard favourites are still to make).
bool a_generer();
// Favourites 1 to 20 as recorded.
std::array<Favori, nombre> lit();
// The data folder's picture of favourite n, "" when the file is not there.
std::string image(int n);
// The button icon that stands for a favourite's action when it has no picture of its own (no
// icon sheet in the program folder to cut it from); -1 for a tag of no known action.
int icone(std::string_view tag);
// Blanks key and caption of records 3 to 22, then makes every standard favourite. False, with
// `erreur` in French, when the table cannot be written; a picture that could not be made leaves
// its favourite without picture and says why in `erreur`.
bool genere_standards(std::string& erreur);
// Makes one favourite from "NN:CC:RR:caption:tag": its picture, then tag and caption in record
// NN + 2.
bool cree_bouton(std::string_view texte, std::string& erreur);
// Blanks record 3's key so that the next opening of the toolbox makes them again.
bool demande_regeneration();

}  // namespace favoris
