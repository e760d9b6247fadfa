// Unit plan_salle: the rules the two room-plan editors share, apart from any screen: lengths in
// whole millimetres, the caption's line feeds, the font size typed for every object, and the
// plan written back to "W_Fpla076.WDO" (objects renumbered without gaps, then their count).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plan_salle {

// An object removed in the editor keeps its place under this caption and is never saved.
inline constexpr const char* libelle_supprime = "SUPRR";
// Objects a plan holds at most.
inline constexpr int objets_max = 200;
inline constexpr double twips_par_mm = 56.7;

// A length shown in whole millimetres ("20" for 1142 twips).
std::string mm_affiche(int twips);
// A typed length applied: the whole part of its millimetres times 56.7; a text that does not
// read as a number gives 0 ("20" gives 1134, "7.5" gives 425).
int twips_saisis(std::string_view mm);

// A table number as an object's caption gives it: blank (an object that is no table) or one to
// three figures, whatever line feeds lead it; the till reads anything else as table 000.
bool numero_table_valide(std::string_view libelle);
inline constexpr const char* message_numero_table =
    "Le N° de table s'écrit avec 1 à 3 chiffres (par exemple 12), ou reste vide pour un objet qui n'est pas une "
    "table.";

// The caption with one line feed fewer at its start (never below none) or one more.
std::string decale_libelle(std::string_view libelle, bool vers_le_bas);

// The font size typed for every object: none for an empty answer, -1 for a size outside 10 to
// 24 once rounded ("9.6" gives 10), else the size.
std::optional<int> taille_police_saisie(std::string_view saisi);

// One object as the editors hold it.
struct Objet {
  std::string libelle;
  double taille_police = 18;
  int forme = 0;
  int32_t couleur = 128;
  std::string police = "Arial";
  int32_t gauche = 0, haut = 0, largeur = 0, hauteur = 0;
};

// Writes the objects not captioned "SUPRR", in order, as records 2 onwards (each record read
// first: its first 15 characters and its number at 134 stay), then their count in record 1, all
// under the file's lock; the records past the last object keep their bytes. False, with
// erreur(), when the file could not be opened, locked or written.
bool sauve(const std::vector<Objet>& objets);
// Deletes the plan file (closed first); false when it is still there.
bool efface();
// The standard plan of 50 tables over a plan file holding no object (missing, new or with a
// count of 0); a plan holding objects is left as it is. False when it could not be written.
bool cree_standard_si_vide();
const std::string& erreur();

}  // namespace plan_salle
