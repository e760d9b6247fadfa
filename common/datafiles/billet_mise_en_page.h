// The layout of the graphic tickets and stickers, kept in the 2000-character texts of records 80
// (header) and 81 to 84 (zones 0 to 3) of the editions memo file "wdecot61.wdo"; record 85 also
// belongs to it and is only ever blanked. One codec of the character positions, shared by the
// designer that writes the layout and the ticket printing that reads it. A writer changes only
// its own characters and keeps every other one as read.
#pragma once

#include <string>
#include <string_view>

namespace billet_mise_en_page {

inline constexpr int fiche_entete = 80;
inline constexpr int fiche_zone_0 = 81;
inline constexpr int fiche_derniere = 85;
inline constexpr int nombre_zones = 4;
inline constexpr double twips_par_mm = 56.7;
inline constexpr int longueur_texte = 2000;

// Record 80: orientation digit at 1 ("1" landscape), the two offsets in millimetres as typed at
// 3-7 and 9-13.
struct enr_billet_entete {
  int orientation = 0;
  std::string decalage_horizontal;  // as stored, blanks included
  std::string decalage_vertical;

  static enr_billet_entete lit(std::string_view texte);
  // The text with characters 1, 3-7 and 9-13 replaced, the others kept.
  std::string ecrit(std::string_view texte) const;
  bool paysage() const { return orientation == 1; }
};

// Records 81 to 84: test text at 1-30, styles at 32-34, alignment at 35, ":" at 36 once saved,
// left, top, width and height in twips at 37, 43, 50 and 56 (5 characters each), the size in
// points with two decimals at 80-87, the font name at 90-119. Numbers are read by the
// leading-number rule, so a blank field reads 0.
struct enr_billet_zone {
  std::string texte;
  bool gras = false, italique = false, souligne = false;
  int alignement = 0;  // 0 left, 1 right, 2 centred
  bool enregistree = false;  // ":" at 36: the geometry and font below are valid
  double gauche = 0, haut = 0, largeur = 0, hauteur = 0;
  double taille = 0;
  std::string police;  // trimmed

  static enr_billet_zone lit(std::string_view texte);
  // The text with the zone's characters replaced (":" at 36 included), the others kept.
  std::string ecrit(std::string_view texte) const;
};

// An offset in millimetres as stored, in whole twips ("abc" or blanks: 0).
double decalage_twips(std::string_view millimetres);

}  // namespace billet_mise_en_page
