// Unit inventaire: the rules of the inventory screen form19 that need no window: the VAT columns
// and family sums of its recap, the stock of a line at a date, and the validation of the counted
// lines into the article cards and their declinations, followed by the stock recalculation.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/maintenance/reparations_expert.h"

namespace inventaire {

inline constexpr int nombre_familles = 20;

// The recap's VAT columns: the distinct non-zero rates of the 20 families in ascending order,
// then 0 for the exempt column, always last.
std::vector<double> taux_recap(const std::array<double, 21>& taux_familles);
// A rate column's title: "5.50 %", or "(Exonéré)" for 0.
std::string titre_taux(double taux);

// What the recap reads of a grid row.
struct LigneRecap {
  std::string famille;  // "A" to "T"; any other text adds nothing
  double quantite = 0;
  double prix_achat = 0;
};
struct Sommes {
  std::array<double, nombre_familles> quantites{};
  std::array<double, nombre_familles> valeurs{};
};
// Quantity and purchase value per family; each line's value is rounded to `decimales` first.
Sommes sommes_familles(const std::vector<LigneRecap>& lignes, int decimales);

// The stock of `reference` (15 characters as stored) at the end of the day of key `cle`
// ("yyyymmdd"): the movements up to that day, less the sold quantities up to that day.
double stock_a_date(const std::string& reference, const std::string& cle,
                    const std::vector<reparations_expert::MouvementRecalcul>& mouvements,
                    const std::vector<reparations_expert::MouvementRecalcul>& ventes);

// One counted grid row of a validation.
struct Comptage {
  int32_t article = 0;     // the card's number; rows of 0 or less are passed over
  bool variante = false;   // a declination row
  std::string code;        // its declination code (6 characters)
  std::string quantite;    // the quantity cell, as shown
  std::string prix_achat;  // the purchase price cell, as shown
};
struct Options {
  bool remise_a_zero = false;  // every card and declination set to 0 first
  bool prix_achat = false;     // the purchase prices of the grid written too
};
// How a long loop shows its progress (the progress bar of the screen).
struct Progression {
  std::function<void(long etapes)> ouvre;
  std::function<void()> avance;
  std::function<void()> ferme;
};

// Writes the counted quantities and the inventory date `date` into the cards: every card is
// re-read and written under the article files' lock, a declination through its multi-stock
// record (created at the head of the card's chain when first counted); a card with declination
// rows gets their sum. Then the header of the open inventory file records today as its
// validation date and every card's stock is recomputed (switch 164 chooses whether entries and
// exits count from the start). False, with `erreur` in French, when a file could not be written:
// the work stops there.
bool valide(const std::vector<Comptage>& comptages, const Options& options, const std::string& date,
            const Progression& progression, std::string& erreur);

}  // namespace inventaire
