// `modiutarffi`, as far as the till's sale needs it: the per-article tariff rows of
// "W_mta73z.WDO" (quantity prices and price levels), the walk of an article's chain, and the
// level list "Wntari71.WDO" read into g.liste_tarifs at start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/base/rec.h"
#include "common/base/recfile.h"

// One tariff row (64 bytes, the field layout of the stock movement record). Record 1 is the
// header (`suivant` = rows allocated); row k is record k + 1.
struct enr_tarif_article : rec::Record<enr_tarif_article, 64> {
  std::string bornes;          // quantity row: minimum in 1-5, maximum in 6-10; level row: reference 1-10
  std::string reference_fin;   // level row: reference characters 11-15
  std::string nom_tarif;       // "*NB*" for a quantity row, else the level name (first 11 count)
  std::string zone_libre;      // 6 characters, not read
  float famille_origine = 0;   // not read by the sale
  double prix = 0;             // unit price including tax
  int32_t suivant = 0;         // next row of the chain; 0 ends it
  int16_t famille = 0;         // level row: family index, 0 = "A"
  std::string zone_fin;        // 10 characters, not read

  static constexpr auto layout() {
    using R = enr_tarif_article;
    return rec::layout(rec::text(&R::bornes, 10), rec::text(&R::reference_fin, 5), rec::text(&R::nom_tarif, 15),
                       rec::text(&R::zone_libre, 6), rec::f32(&R::famille_origine), rec::f64(&R::prix),
                       rec::i32(&R::suivant), rec::i16(&R::famille), rec::text(&R::zone_fin, 10));
  }
};
static_assert(enr_tarif_article::layout().size() == 64);

// One record of the level list "Wntari71.WDO" (64 bytes, the layout of the tariff row). Record
// 1 is the header ("#INIT#" in `marque`); record s + 1 is level slot s (1 to 100), a blank name
// a free slot. Only slots 1 to 50 are offered anywhere.
struct enr_niveau_tarif : rec::Record<enr_niveau_tarif, 64> {
  std::string marque;        // "#INIT#" in every record written by the initialisation
  std::string zone_10;       // 5 characters, not read
  std::string nom;           // level name; its first 11 characters name the level
  std::string zone_30;       // 6 characters, not read
  float zone_36 = 0;
  double zone_40 = 0;
  int32_t couleur = 0;       // 0x00BBGGRR
  int16_t zone_52 = 0;
  std::string zone_54;       // 10 characters, not read

  static constexpr auto layout() {
    using R = enr_niveau_tarif;
    return rec::layout(rec::text(&R::marque, 10), rec::text(&R::zone_10, 5), rec::text(&R::nom, 15),
                       rec::text(&R::zone_30, 6), rec::f32(&R::zone_36), rec::f64(&R::zone_40),
                       rec::i32(&R::couleur), rec::i16(&R::zone_52), rec::text(&R::zone_54, 10));
  }
};
static_assert(enr_niveau_tarif::layout().size() == 64);

namespace modiutarffi {

inline constexpr const char* nom_tarifs_articles = "W_mta73z.WDO";
inline constexpr const char* marque_quantite = "*NB*";

// (Re)opens "W_mta73z.WDO" of the data folder, created empty when absent. False when it cannot
// be opened.
bool ouvre_tarifs_articles();
recfile::File& fichier_tarifs_articles();

// The rows of the chain that starts at row `tete`, in chain order. The walk stops at a link of 0,
// at a link outside the file, and after as many rows as the file holds (a chain that loops).
std::vector<enr_tarif_article> chaine(int32_t tete);
// The numbers of those rows, by the same walk.
std::vector<int32_t> numeros_chaine(int32_t tete);

// Row `n` of the open file re-read under the file's lock, changed and written back. False when
// the file is busy, holds no row n, or cannot be written.
bool change_ligne(int32_t n, const std::function<void(enr_tarif_article&)>& change);

// A quantity row ("*NB*") whose bounds hold q, both included; blank bounds read as 0.
bool ligne_quantite_pour(const enr_tarif_article& t, double q);
// The level name of a row: its first 11 characters, blank-padded.
std::string nom_niveau(const enr_tarif_article& t);

inline constexpr const char* nom_niveaux = "Wntari71.WDO";


inline constexpr int slots_niveaux = 100;
inline constexpr int slots_niveaux_lus = 50;

// (Re)opens "Wntari71.WDO" of the data folder. Under the file's lock it writes the initial list
// (header, "Tarif Jour" and "Tarif Nuit", 98 free white slots) only when the file is missing or
// shorter than one record, or when its header's first field is blank or "------" (the settings
// program's reset). Any other header is kept as it stands and told in `alerte`. False, with the
// French reason in `alerte`, when the file cannot be opened, locked or written; nothing is then
// rewritten.
bool ouvre_tarifs_speciaux(std::string* alerte = nullptr);
recfile::File& fichier_niveaux();

// The named slots 1 to 50 of "Wntari71.WDO" (name as stored, 15 characters, and colour), read
// through ouvre_tarifs_speciaux; the file is closed again. Empty when it cannot be opened.
struct Niveau {
  std::string nom;
  int32_t couleur = 0;
};
std::vector<Niveau> niveaux_speciaux(std::string* alerte = nullptr);

// The largest row number an article's 16-bit tariff link can hold.
inline constexpr int32_t ligne_tarif_max = 32767;

// Puts `ligne` at the head of article `article`'s chain: under the article file's lock and the
// tariff file's, the header count is raised, the row written with the article's current first
// row as its next, then the count, then the article's link (its 16 bits at offset 226). The new
// row's number, or 0 with the French reason in `erreur` (files busy, full past 32,767 rows, an
// article that does not exist, a write that failed).
int32_t ajoute_ligne_tarif(int32_t article, enr_tarif_article ligne, std::string& erreur);

// At start-up, from the 20 characters of parameter 207: g.tarif_courant from its characters
// 8-18; with g.multi_tarif not 0, g.liste_tarifs from the named slots 1 to 50 of "Wntari71.WDO"
// ("#" + name on 11 + colour on 9 digits + ":" each), read by niveaux_speciaux; `alerte` as
// there.
void charge_tarifs_speciaux(const std::string& parametre_207, std::string* alerte = nullptr);

}  // namespace modiutarffi
