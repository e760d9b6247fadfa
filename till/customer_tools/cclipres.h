// `cclipres` ("Confirmation de dépôt"): the deposit dialog of dry-cleaning. It tells for whom the
// items are (an account customer found by search or badge, held in g.rang_client_ticket at once,
// or a walk-in customer whose name, telephone and remark are typed), shows the items of the
// sales screen's ticket, where a line can be deleted or its amount changed, and the due date.
// "Valider" writes the zones into g.fiche_facture (due date in zone_06, information in remise),
// the grid's sum into g.total_ticket, the kept lines into "preprov.txt", and answers "#OK#" in
// g.texte_travail; "Annuler" answers empty and writes nothing.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

class cclipres : public ui::Form {
 public:
  cclipres();

  static constexpr int lignes_grille = 509;

  // The lines of the ticket the dialog copies on opening (the sales screen's ticket list).
  static std::function<std::vector<std::string>()>& ticket_a_copier();

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // the zones' captions
  ui::TextBox Text1{*this, "Text1"};  // name, 40
  ui::TextBox Text2{*this, "Text2"};  // address 1, 40
  ui::TextBox Text3{*this, "Text3"};  // address 2, 40
  ui::TextBox Text4{*this, "Text4"};  // post code and town, 40
  ui::TextBox Text7{*this, "Text7"};  // telephone, 15
  ui::TextBox Text5{*this, "Text5"};  // information, 18
  ui::TextBox Text8{*this, "Text8"};  // due date "dd-mm-yyyy"
  ui::Calendar MonthView1{*this, "MonthView1"};
  ui::Label Label17{*this, "Label17"};  // the account customer's number
  ui::TextBox Text14{*this, "Text14"};  // badge or card entry
  ui::Frame Frame1{*this, "Frame1"};    // mask over the address zones of a walk-in customer
  ui::Label Label10{*this, "Label10"};
  ui::Grid g1{*this, "g1"};
  ui::ListBox List1{*this, "List1"};  // the copy of the ticket
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void init_tableau();
  void lit_client();
  void valide_depot();
  void annule_depot();
  void efface_fiche();
  void active_badge();
  void choisit_client();
  // Enter in the badge box.
  void lit_badge();
  void double_clic(int ligne, int colonne);

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;
  void query_unload(int& cancel, int mode) override;

 private:
  void bouton(int i);
  std::vector<std::string> copie() const;
  bool ferme_ = false;
  std::set<int> effacees_;
  std::map<int, std::string> prix_changes_;
};
