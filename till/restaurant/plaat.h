// `plaat` ("Planning des Prestations"): the planning board used in place of the table plan
// (switch 73). 100 card places on 4 pages of 5 columns of 5; place n is table n, occupied while
// "W_AT_" + nnn + ".xxx" holds its ticket, its card in record n + 2 of "w_grop99.wdo": colour in
// key 1-10 (the day a new card was made in 11-15), name in the short text, notes, arrival,
// persons, name size and name colour in the text. A card is wiped when no ticket is held for it,
// unless it was made today and its ticket is not held yet. "Créer" or "Corriger", then a card,
// opens the panel "Informations"; "Valider" writes the card, and a new one opens its table.
// Answer as the table plan's: "#CRE#" or "#APP#" + nnn in g.texte_travail with the persons in
// g.titre_dialogue, or nothing after "Fin". Column names (records 400 + page offset + c) are
// edited by a click on them.
#pragma once

#include <set>
#include <string>

#include "common/datafiles/datafile_records.h"
#include "platform/ui/ui.h"

class plaat : public ui::Form {
 public:
  plaat();

  ui::ControlArray<ui::Image> carte{*this, "carte"};      // card pictures 0 to 24
  ui::ControlArray<ui::Label> fiche{*this, "fiche"};      // cards 0 to 24 of the page
  ui::ControlArray<ui::Image> imcol{*this, "imcol"};      // column pictures
  ui::ControlArray<ui::Label> colonne{*this, "colonne"};  // column names 0 to 4
  ui::Label Image5{*this, "Image5"};                      // page back
  ui::Label Image6{*this, "Image6"};                      // page on
  ui::Label page{*this, "page"};                          // "1/4"
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  // The card panel.
  ui::Frame Frame1{*this, "Frame1"};
  ui::ControlArray<ui::Label> LabelP{*this, "LabelP"};
  ui::TextBox Text1{*this, "Text1"};  // name
  ui::TextBox Text4{*this, "Text4"};  // arrival
  ui::TextBox Text3{*this, "Text3"};  // persons
  ui::TextBox Text2{*this, "Text2"};  // notes
  ui::ListBox List1{*this, "List1"};  // name sizes
  ui::PictureBox Picture1{*this, "Picture1"};  // background palette
  ui::PictureBox Picture2{*this, "Picture2"};  // background sample
  ui::PictureBox Picture4{*this, "Picture4"};  // name-colour palette
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The 25 cards of the current page.
  void charge_groupes();
  // Hands place g.texte_travail ("000") back to the sales screen and closes the board.
  void appel_groupe();
  void clic_fiche(int k);
  void change_page(int pas);
  void bouton(int i);
  void clic_colonne(int c);
  void valide_fiche();
  bool arme() const { return arme_; }
  bool panneau() const { return Frame1.visible(); }
  int decalage() const { return decalage_; }

 protected:
  void load() override;
  // Closed from its window frame: as "Fin", no answer.
  void query_unload(int& cancel, int mode) override;

 private:
  void charge_page();
  void quitte_planning();
  void affiche_panneau(bool visible);
  void ouvre_fiche(int k);
  int decalage_ = 0;
  bool arme_ = false;
  std::set<std::string> tenues_;  // tables with a held ticket, taken at the page's load
  int choisie_ = -1;              // the card in the panel
  bool nouvelle_ = false;         // the card in the panel was given its name on an empty place
  ui::Colour couleur_nom_ = 0;
  enr_article_ext lue_;           // the card's record as read when the panel opened
};
