// `edicli2` "Sélection dans le Fichier Adresses": builds the post's customer selection by
// criteria (category, post code, country, mobile phone, visit periods, birthday, five counters,
// the address zones 1 to 50), by "Tous" or by the customers holding an e-mail; a double click
// removes one; "Fin" writes the selection "qzliscll.wdo" in display order.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/datafiles/datafile_records.h"
#include "platform/ui/ui.h"

namespace selection_adresses {

// One condition of a row: "=" equal to v1, "#" different from v1, ">" between v1 and v2 (both
// included); an empty code is no condition.
struct Condition {
  std::string code, v1, v2;
};
// Numbers read as every stored number is read (blanks skipped, "." for decimals, stops at the
// first other character: "12,50" reads 12, "" reads 0).
bool verif_valeur(const std::string& valeur, const Condition& c);
// Texts compared character by character.
bool verif_donnee(const std::string& valeur, const Condition& c);

// A zone condition with the zone's type letter; values and bounds in upper case.
struct ConditionZone {
  std::string type;
  Condition condition;
};

struct Criteres {
  std::string categorie, departement, pays;  // trimmed, upper case; "" = no criterion
  bool portable = false;                     // phone beginning "06" or "07" only
  // Periods of the visit, non-visit and birthday rows as date keys "yyyymmdd"; empty = off.
  std::array<std::array<std::string, 2>, 3> periodes;
  // Total turnover, tickets, loyalty points, loyalty amount, balance.
  std::array<Condition, 5> compteurs;
  std::map<int, ConditionZone> zones;  // zone 1 to 50
};

// Whether a customer (not deleted) meets every criterion; `valeurs` holds his zone values.
bool retenu(const enr_fiche& f, const std::map<int, std::string>& valeurs, const Criteres& c);

// The zone values of a customer as the search and the e-mail selection read them: zones 1 to
// 50, each value trimmed and in upper case; none without a values record.
std::map<int, std::string> valeurs_client(const enr_fiche& f);

// The shown selection: for each number of `numeros` ("00000"), the trimmed name, a space and the
// trimmed post code and town, with the number as item data; deleted cards and blank names left
// out. `compte` reads the count followed by " adresses sélectionnées".
void affiche_selection(const ui::ListBox& numeros, ui::ListBox& affichage, ui::Label& compte);

}  // namespace selection_adresses

class edicli2 : public ui::Form {
 public:
  edicli2();

  ui::Label Label3{*this, "Label3"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label6{*this, "Label6"};
  ui::Label Label10{*this, "Label10"};
  ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};
  ui::Grid g2{*this, "g2"};
  ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label7{*this, "Label7"};
  ui::Grid g3{*this, "g3"};
  ui::Label Label8{*this, "Label8"};
  ui::Grid g1{*this, "g1"};
  ui::Label Label1{*this, "Label1"};
  ui::ListBox List1{*this, "List1"};  // displayed, sorted; item data = customer number
  ui::ListBox List2{*this, "List2"};  // hidden: the numbers "00000", each once
  ui::Label Label9{*this, "Label9"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void charge_liste();
  void affiche_selection();
  void ajoute_numero(int32_t client);
  void affiche_oui();
  void recherche_clients();
  void ajoute_tous();
  void selectionne_emails();
  void efface_selection();
  void enregistre_liste();
  void retire_selection();
  void choisit_periode(int rang);
  void choisit_condition(ui::Grid& grille, int rang);

  // The criteria as the boxes and grids hold them now.
  selection_adresses::Criteres criteres() const;

 protected:
  void load() override;

 private:
  void prepare_grilles();
  void etat_rang(ui::Grid& grille, int rang, int image);
  int nb_zones_ = 0;
};
