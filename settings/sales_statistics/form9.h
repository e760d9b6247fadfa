// `form9` ("Hit Parade des Ventes"): the references sold over a period, summed by reference
// (and, when asked, the direct sales by kind code), with each one's designation, family, margin
// and share of the period's turnover, ranked by turnover, quantity or margin, best or worst
// first; at most 1000 rows, printed as an A4 list or exported. Writes only the period
// (parameter 40), at exit.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

class form9 : public ui::Form {
 public:
  form9();

  static constexpr int colonnes = 7;
  static constexpr int rangees_max = 1000;

  ui::Grid g1{*this, "g1"};
  ui::Image souris_clic{*this, "souris_clic"};
  ui::Image imgdate{*this, "imgdate"};
  ui::Label Label6{*this, "Label6"};  // over the period picture
  ui::TextBox Text1{*this, "Text1"};  // start of the period
  ui::TextBox Text2{*this, "Text2"};  // end of the period
  ui::ComboBox Combo1{*this, "Combo1"};  // best or worst first
  ui::ComboBox Combo2{*this, "Combo2"};  // the measure
  ui::ControlArray<ui::OptionButton> Option111{*this, "Option111"};  // purchase price with or without VAT
  ui::CheckBox Check1{*this, "Check1"};   // direct sales listed
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::Label Label1{*this, "Label1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Timer Timer_clic{*this, "Timer_clic"};

  // The tick picture of `Check1`'s value.
  void affiche_oui();
  // Clears the grid and writes its header row and widths.
  void lit_tableau();
  void analyse_hit_parade();
  void imprime_hit_parade();
  void exporte_hit_parade();
  // Keeps the period in parameter 40 and closes.
  void quitte_ecran();

 protected:
  void load() override;

 private:
  void prepare_grille();
  void bouton(int index);
  void choisit_periode();
};

namespace hit_parade {

// One key of the period: a reference as stored, or "- Fam : " and the kind of a direct sale.
struct Entree {
  std::string cle;  // 15 characters
  double quantite = 0;
  double montant = 0;
  bool avec_marge = false;  // false when the key names no article
  double marge = 0;
};

enum class Mesure { montant = 0, quantite = 1, marge = 2 };

// Stable ranking by the measure at 2 decimals, largest first unless `croissant`; by margin, the
// entries without one come after all others, in their order.
void classe(std::vector<Entree>& entrees, Mesure mesure, bool croissant);

// The margin of `montant` for `quantite` units bought at `prix_achat`: the amount itself with a
// purchase price including VAT, else the amount without the family's VAT.
double marge(double montant, double quantite, double prix_achat, bool prix_hors_taxe, double taux);

}  // namespace hit_parade
