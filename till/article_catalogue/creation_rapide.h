// Unit creation_rapide: the rules of the quick article creation `creartrap` that need no window:
// the families offered, the prices it computes and the creation itself (the article with its
// fields, then its received quantity in the stock movements journal).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace creation_rapide {

// A quantity above this, in absolute value, is confirmed first.
inline constexpr double quantite_importante = 1000;

// The 20 family entries: the letter, " : " and the trimmed name of parameters 100 to 119.
std::vector<std::string> familles();
// VAT rate of family i (0 to 19): the numeric value of parameter 140 + i.
double taux_famille(int i);
// The category codes of "w_cate34.wdo", in file order.
std::vector<std::string> categories();

// Sale price excluding tax of `ttc` at `taux` percent.
double prix_ht(double ttc, double taux);

// What the form hands over for one new card.
struct Fiche {
  std::string reference;
  std::string designation;
  char famille = 'A';           // the family letter
  double prix_vente = 0;
  double prix_achat = 0;
  double coefficient = 0;
  std::string categorie;
  std::string code_alpha;
  std::string type_fiche;       // "1" article, "0" service, "" the default
  double quantite = 0;          // received quantity; 0 writes no movement
  bool mouvement = true;        // false: the quantity goes into the card only, no movement line
  bool sans_stock = false;      // stock not managed (a service never manages it)
  std::string unite = {};       // the companion's unit, "" none
  char couleur_touche = 0;      // the companion's quick-key colour digit, 0 none
};

// The unit a new card takes: a service ("0") given no unit is sold through its work order, which
// the unit "Prestat." opens; any other card keeps `unite` (trimmed, "" none).
std::string unite_nouvelle_fiche(std::string_view type_fiche, std::string_view unite);

enum class Resultat {
  creee,          // the article and, with a quantity, its movement are written
  existe,         // the reference was in the key index by then: nothing written
  cle_refusee,    // thirteen digits with a wrong check digit (ean13::refus_cle): nothing written
  echec,          // the article files could not be locked or written: nothing written
  sans_mouvement  // the article is written, its movement line could not be
};
// Creates the card under the article file's lock in one write (the counters already holding the
// quantity and the last-receipt date today when it is not 0), then appends the movement line
// "Création" of that quantity at the purchase price. Leaves the number in g.no_article. The unit
// and the key colour go into the companion in the same write.
Resultat cree(const Fiche& fiche);

}  // namespace creation_rapide
