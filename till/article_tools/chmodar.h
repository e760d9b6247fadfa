// `chmodar` ("Choix module articles"): the article and stock menu of the sales screen. A click on
// an entry (zones 0 to 7 of `Label7`) closes it with the entry's number in g.texte_travail;
// Escape and "Fin" close it with "". A reference typed or scanned into `Text1` shows the article
// on the information panel (price and its tax split, stock, photo), a consignment code the
// consignment article; zone 8 opens the search of the special zones typed with sold lines, which
// shows each matching sale with its zones, the ticket's note and its customer. It writes nothing.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class chmodar : public ui::Form {
 public:
  chmodar();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};  // skin frame
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // menu texts
  ui::ControlArray<ui::Image> Image1{*this, "Image1"};  // entry pictures, by zone
  ui::ControlArray<ui::Label> Label7{*this, "Label7"};  // click zones 0 to 8
  ui::TextBox Text1{*this, "Text1"};                     // reference to look up

  ui::Frame Frame1{*this, "Frame1"};  // information panel
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};   // its captions; 5 is the tax caption
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};   // its values, as the captions
  ui::Image photo1{*this, "photo1"};
  ui::Label lab_photo{*this, "lab_photo"};               // "Pas de Photo"
  ui::Label lab_depot{*this, "lab_depot"};               // "Article en Dépôt"
  ui::Label Label4{*this, "Label4"};                     // hint
  ui::TextBox Text2{*this, "Text2"};                     // holds the focus between scans
  ui::Timer Timer1{*this, "Timer1"};

  ui::Frame Frame2{*this, "Frame2"};  // special-zone search
  ui::ControlArray<ui::Label> Label5{*this, "Label5"};   // its fixed texts and captions
  ui::TextBox Text3{*this, "Text3"};                     // criterion
  ui::Label Label39{*this, "Label39"};                   // "p  /  c"
  ui::Image bt_retour{*this, "bt_retour"};
  ui::Image bt_suite{*this, "bt_suite"};
  ui::ControlArray<ui::Label> Label6{*this, "Label6"};   // date, ticket, seller, amount, code, name
  ui::ControlArray<ui::Label> Label222{*this, "Label222"};  // zone captions, 0 to 4
  ui::ControlArray<ui::Label> Label38{*this, "Label38"};    // zone values, 1 to 5
  ui::Label lab_note{*this, "lab_note"};
  ui::Label lab_client{*this, "lab_client"};

  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Information panel values (Label3 indexes).
  enum Info { reference, ref_alpha, designation, fournisseur, ttc, tva, ht, stock };
  // Search values (Label6 indexes).
  enum Vente { date, ticket, vendeur, montant, code_article, designation_vente };

  void affiche_infos();
  void article_depot();
  void affiche_para();
  void recherche_zones();
  void Label7_Click(int i);

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void cherche_reference();
  void infos_article();
  void ouvre_recherche();
  void ferme_choix();
  void ferme_infos();
  void ferme_recherche();
  void bouton(int i);
  void attend_scan();
  void tick();
};
