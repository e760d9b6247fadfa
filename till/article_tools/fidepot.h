// `fidepot` ("Fiche de depôt"): the card of one consignment article, record g.rang_depot + 1 of
// the consignment file. It shows the code and its quick code, the depositor ("Code : " + code, or
// the customer's name and town) and edits the designation, family, prices, percentage, dates,
// the tax exemption of the purchase part and the three free zones. "Valider" saves them,
// "Effacer" marks the article erased ("(NUL)" as code and designation), "Annuler" puts a sold
// article back on sale (blank sale date) after the double confirmation. Each write re-reads the
// record under the file's lock and puts only the card's own fields onto it, so a sale recorded
// meanwhile on another post keeps its date; the sale date, payment date and docket are shown only.
#pragma once

#include <string>

#include "common/base/rec.h"
#include "platform/ui/ui.h"

struct enr_article_depot;

class fidepot : public ui::Form {
 public:
  fidepot();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};  // skin frame
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // captions and hints
  ui::Label lab_reference{*this, "lab_reference"};
  ui::Label lab_rapide{*this, "lab_rapide"};
  ui::Label lab_client{*this, "lab_client"};
  ui::Label lab_borderau{*this, "lab_borderau"};
  ui::ControlArray<ui::Label> linb{*this, "linb"};  // captions of the free zones
  ui::TextBox Text1{*this, "Text1"};    // designation
  ui::TextBox Text2{*this, "Text2"};    // sale price
  ui::TextBox Text3{*this, "Text3"};    // share of the depositor, percent
  ui::TextBox Text4{*this, "Text4"};    // purchase price
  ui::TextBox Text5{*this, "Text5"};    // deposit date
  ui::TextBox Text6{*this, "Text6"};    // last price
  ui::TextBox Text7{*this, "Text7"};    // due date
  ui::TextBox Text8{*this, "Text8"};    // free zone 3
  ui::TextBox Text9{*this, "Text9"};    // sale date, shown only
  ui::TextBox Text10{*this, "Text10"};  // paid back, not filled
  ui::TextBox Text11{*this, "Text11"};  // payment date, shown only
  ui::TextBox Text12{*this, "Text12"};  // free zone 2
  ui::TextBox Text13{*this, "Text13"};  // free zone 1
  ui::ComboBox Combo1{*this, "Combo1"};  // family
  ui::ComboBox Combo2{*this, "Combo2"};  // exempt family
  ui::CheckBox Check1{*this, "Check1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void enregistre_fiche();
  void efface_fiche();
  void annule_vente();

 protected:
  void load() override;

 private:
  void affiche(const enr_article_depot& a);
  // The card's own fields onto the record; false, with the message told, for a bad amount.
  bool copie_fiche(enr_article_depot& a, std::string& erreur) const;
  bool ecrit(bool remet_en_vente);
  void choisit_date(ui::TextBox& boite);
};
