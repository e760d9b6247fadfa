// `sairapart` "Saisie rapide d'articles ou de Prestations": article and service cards created one
// grid line at a time. F2, the article picture or its caption start an article line, F3, the
// service picture or its caption a service line; the message box asks the reference (or takes
// the next automatic one), the alpha code, the designation, the family, the sale and purchase
// prices and the quantity in stock, as the four options of the post ("SAIRAPART455") allow.
// The business style's proposals (List2) make an article or service by a double click and its
// sale price alone. An article given a quantity gets its "Création" stock movement.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

class sairapart : public ui::Form {
 public:
  sairapart();

  static constexpr const char* cle_options = "SAIRAPART455";
  static constexpr int lignes = 500;

  ui::Grid g1{*this, "g1"};
  ui::CheckBox Check1{*this, "Check1"};  // automatic standard barcode
  ui::CheckBox Check2{*this, "Check2"};  // no purchase price
  ui::CheckBox Check3{*this, "Check3"};  // no quantity in stock
  ui::CheckBox Check4{*this, "Check4"};  // no alpha code
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::ControlArray<ui::Image> Image1{*this, "Image1"};  // 1 article, 0 service
  ui::Frame Frame1{*this, "Frame1"};
  ui::ListBox List2{*this, "List2"};  // the proposals' designations
  ui::Label Label3{*this, "Label3"};
  ui::ListBox List1{*this, "List1"};  // the proposals' whole lines, never shown
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // One line: an article card (true) or a service card.
  void saisit_ligne(bool article);
  // The card of proposal i of List2.
  void cree_proposition(int i);
  // The cancel question of a line: yes leaves "**NO**" in g.msg_texte and empties the line's
  // columns, no leaves g.msg_texte empty.
  void annule_ligne();
  // "Fin": stores the four options and closes.
  void enregistre_options();

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;

 private:
  // The answer of the message box in `mode` (10129 number, 129 text); "**NO**" when the line is
  // to end, "" for an empty answer kept.
  std::string demande(const std::string& question, int mode, bool fin_si_vide);
  bool demande_famille(int& k);
  void cree_fiche();

  int ligne_ = 1;
  bool proposition_ = false;
  std::vector<std::string> champs_proposition_;
  // The line's values: kind, reference, alpha code, designation, family, sale price, purchase
  // price, quantity.
  std::array<std::string, 9> valeurs_;
};
