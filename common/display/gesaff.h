// Unit gesaff: the customer second screen `affig` (the ticket on its right half, the shop's
// promotion slides on its left half): its folder and scales, the copy of ticket lines, the
// playlist "wlisprom.wdo" and its slides, the text variables and the name of the day.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/dates.h"

namespace gesaff {

inline constexpr const char* cle_dossier_partage = "VORTA_CAISSE_RESEAU";
// Stands for the designer's default "c:\Vorta_caisse_2\": a folder of the program folder.
inline constexpr const char* dossier_partage_defaut = "Vorta_caisse_2";
inline constexpr const char* nom_liste_promotions = "wlisprom.wdo";
inline constexpr const char* nom_prenoms = "w_prenda.wdo";
inline constexpr const char* image_fond_partage = "kq_img_000.gif";
inline constexpr const char* image_fond_poste = "kq_img_039.gif";
inline constexpr int switch_dossier_partage = 60;

// ---- Opening, folder and scales -----------------------------------------------------------

// Opens the second screen once at start-up: g.second_ecran_actif = -1, folder and scales,
// `affig` loaded at the right of the main screen with the currency label, then the playlist
// and its first slide. Turns switch 60 on first when the shared folder holds the designer's
// "kq_img_000.gif" (see active_dossier_partage).
void ouvre_second_ecran();

// The shared folder of the promotions designer: the per-post key "VORTA_CAISSE_RESEAU" when
// not blank, else "Vorta_caisse_2" of the program folder; native, ending with "/".
std::string dossier_partage();

// Switch 60 is set by no screen: when it is off and the shared folder holds "kq_img_000.gif",
// it is turned on and the switches saved. True when it was turned on now.
bool active_dossier_partage();

// Sets g.ecran_client_dossier, the three scales and g.ecran_client_taille_grille from record 90
// (written "#R#01024:00768" when not set) and 98 of "WFICH142.WDO" (the shared folder's when
// switch 60 is on, else the post's), slot 1 of "per151dpo.wdo" overriding record 90. A shared
// folder whose file cannot be opened gives the program folder and scales of 1. Leaves the
// post's own per-post parameter file open.
void place_second_ecran();

// Scales of a resolution record "#R#" + width on 5 + ":" + height on 5; false when the text
// does not start with "#R#".
bool lit_resolution(std::string_view enreg, float& echelle_x, float& echelle_y);

// A file of the second screen's folder (the program folder when g.ecran_client_dossier is "").
std::string fichier_ecran(std::string_view nom);

// Puts the currency label (followed by a blank) into the window's Label1.
void affiche_devise(const std::string& devise);

// ---- Ticket lines -------------------------------------------------------------------------

// Appends a paper-ticket line (text 1-20, marker 21, amount 22-30) to the grid at row
// g.ecran_client_nb_lignes and keeps the newest line in view. Totals ("Total à ...") and
// dashed separators are not copied; a comment line "(" keeps its first 20 characters.
void affiche_ligne_client(const std::string& ligne);

// ---- Promotions ---------------------------------------------------------------------------

// Reads the playlist of the folder into g.promo_lignes / g.promo_nombre and brings the right
// half's controls to the front. A missing playlist leaves no slides.
void charge_promotions();
// Shows the next slide and sets the slide timer to its duration (nothing without slides).
void affiche_promotion();

// Replaces XXDATE+nn, XXJOUR and XXDECOdd/mm/yyyy in g.promo_texte.
void remplace_variables_texte();
// The first name of that day from "w_prenda.wdo" of the folder, trimmed ("" when none).
std::string lit_prenom_du_jour(const dates::Date& jour);
// "dddd d mmmm" in French: "samedi 1 mars".
std::string date_longue(const dates::Date& jour);

// One item of a zone block: "[TEXT:Soldes]" gives {"TEXT", "Soldes"}.
struct Element {
  std::string etiquette;
  std::string valeur;
};

// A slide line read into what the window applies.
struct Diapo {
  int duree = 5;               // seconds, 5 to 30
  bool pleine_hauteur = false; // "{#TIER#1/1}": zone 0 over the whole height
  std::array<std::vector<Element>, 3> zones;
};
Diapo analyse_diapo(std::string_view ligne);

}  // namespace gesaff
