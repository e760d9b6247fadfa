// The rules of the key detail screen `detabout` on a quick key's record, apart from the screen:
// the size code (offset 93: "#", width digit, height digit, ":", caption font size), the forced
// price (offset 83: "[" + the amount) and the quantity (offset 55), the text field (offset 113:
// tooltip or customer category in columns 1-70, "#G#" + a picture name of the data folder in
// columns 71-101), the rows of the existing pictures' grid and the geometry of a graphic key.
#pragma once

#include <string>

#include "common/datafiles/datafile_records.h"

namespace detabout_fiche {

// ---- Size code

// Length of the screen's working size code (`text7`).
inline constexpr int longueur_code = 18;
// The working code of a stored field: kept when it begins with "#", else 18 blanks.
std::string code_ouvert(const std::string& stocke);
// Format button i (0 to 3): characters 1-4 become "#00:", "#10:", "#01:" or "#11:".
std::string avec_format(const std::string& code, int format);
// Characters 5-6 become the caption font size, left-aligned ("8 ", "12").
std::string avec_taille_police(const std::string& code, int taille);
// The caption font size a code gives (characters 5-6 when not zero), else `defaut`.
double taille_police(const std::string& code, double defaut);
// Characters 1-3 from an existing picture's size in twips: "#", "1" when wider than 2000 else
// "0", "1" when taller than 1000 else "0"; characters 4 on stay.
std::string code_image_existante(const std::string& code, int largeur, int hauteur);
// The record's 10-character field of a working code.
std::string champ_taille(const std::string& code);
// A size in the format "0" ("12").
std::string texte_taille(double taille);

// ---- Forced price and quantity

// The forced price shown: the amount after "[" in the amount format, else the zero of that
// format.
std::string prix_affiche(const std::string& champ, const std::string& format_montant);
std::string quantite_affichee(double quantite, const std::string& format_montant);
// Puts the typed price and quantity into the key: a price of 0 or blank blanks the price field
// (the key sells at the article's price), another is stored "[" + the number written with ".";
// the quantity is stored as typed, 0 or blank giving 0. "," and "." both read as the decimal
// point. False, the record untouched, when either is not wholly a number or the price does not
// fit the field.
bool ecrit_prix_quantite(enr_article& touche, const std::string& prix, const std::string& quantite);
inline constexpr const char* message_valeur = "Valeur incorrecte !";

// ---- Text field

// Columns 1-70: the trimmed tooltip, cut at 70 and blank-padded.
std::string colonnes_infobulle(const std::string& texte);
// Columns 71-101 of a key with its own picture: "#G#" + the name, blank-padded; "" when the name
// is longer than the 28 columns it has.
std::string colonnes_image(const std::string& nom);
// Columns 71-101 of a key on its colour background.
std::string colonnes_sans_image();
// Columns 1-70 of a family key: "#CII#" + the category code when the option is on, else blanks.
std::string colonnes_categorie(bool active, const std::string& code);
// The category code of a family key's text field (characters 6-20, trimmed), "" when the field
// does not begin with "#CII#".
bool a_categorie(const std::string& zone_infos);
std::string code_categorie(const std::string& zone_infos);
// The picture a key shows (characters 74-101, trimmed), "" when columns 71-73 are not "#G#".
std::string nom_image(const std::string& zone_infos);

// ---- Existing pictures

// Rows of the picture grid (three pictures a row) for n pictures: 5, or n / 3 + 1 rounded to
// the nearest whole number, a half to the even one, past 15.
int lignes_grille(int n);

// ---- Graphic key

struct Geometrie {
  int largeur = 0, hauteur = 0;  // the key, W x H twips
  int bande = 0;                 // the caption band under the picture: 400 when H > 1000, else 280
  double taille_police = 0;      // the caption: 14 when H > 1000, else 11 points
  int largeur_image() const { return largeur - 120; }
  int hauteur_image() const { return hauteur - bande; }
};
Geometrie geometrie(int largeur, int hauteur);
// The sampling factor of a source `source` twips long into `zone` twips: never below 1, so a
// small picture is not enlarged.
double facteur(int source, int zone);

}  // namespace detabout_fiche
