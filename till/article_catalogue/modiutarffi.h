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

// Why ajoute_ligne made no row.
enum class Refus { aucun, ouverture, occupe, plein, ecriture };
// Puts `ligne` at the head of article `no_article`'s chain: under the article file's lock and the
// tariff file's, the count is raised, the row written with the article's first row as its next,
// then the count, then the article's first row. The new row's number, or 0 with `refus` set.
int32_t ajoute_ligne(int32_t no_article, enr_tarif_article ligne, Refus* refus = nullptr);

// Row `n` of the open file re-read under the file's lock, changed and written back. False when
// the file is busy, holds no row n, or cannot be written.
bool change_ligne(int32_t n, const std::function<void(enr_tarif_article&)>& change);

// A quantity row ("*NB*") whose bounds hold q, both included; blank bounds read as 0.
bool ligne_quantite_pour(const enr_tarif_article& t, double q);
// The level name of a row: its first 11 characters, blank-padded.
std::string nom_niveau(const enr_tarif_article& t);

inline constexpr const char* nom_niveaux = "Wntari71.WDO";

// The named slots 1 to 50 of "Wntari71.WDO" (name as stored, 15 characters, and colour); a
// list file absent or without its "#INIT#" header gives the two default levels. Never writes.
struct Niveau {
  std::string nom;
  int32_t couleur = 0;
};
std::vector<Niveau> niveaux_speciaux();

// At start-up, from the 20 characters of parameter 207: g.tarif_courant from its characters
// 8-18; with g.multi_tarif not 0, g.liste_tarifs from the named slots 1 to 50 of "Wntari71.WDO"
// ("#" + name on 11 + colour on 9 digits + ":" each), read by niveaux_speciaux.
void charge_tarifs_speciaux(const std::string& parametre_207);

}  // namespace modiutarffi
