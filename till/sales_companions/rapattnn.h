// `rapattnn` ("Liste des Tickets en Attente"), the held-ticket list with search: every held
// ticket of the data folder (but the sellers' own "A_Vd*" files) drawn as a tile with its name,
// number, time, first lines, total and the user following it. A tile click recalls the ticket;
// in slip mode ("Ref.Tic") it prints the ticket's hold slip instead. The list is filtered by a
// criterion (part of the name, the number with or without leading zeros, "uti:" + user), which
// a scanned slip hands over as "#TW#" + number in g.texte_travail. The slip settings are kept in
// parameter 1997.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

class rapattnn : public ui::Form {
 public:
  rapattnn();

  ui::Grid g1{*this, "g1"};  // the working store, beyond the canvas
  ui::ControlArray<ui::PictureBox> pa{*this, "pa"};  // tiles 1 to N
  ui::ControlArray<ui::Image> fll{*this, "fll"};     // 0 next page, 1 previous page
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};  // "Cliquez sur le billet choisi", in slip mode
  ui::ListBox List2{*this, "List2"};
  ui::Frame Frame1{*this, "Frame1"};  // the slip settings page
  ui::ControlArray<ui::CheckBox> Checkv{*this, "Checkv"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Tiles of a page: 10, or 14 on the wide canvas.
  int nombre_tuiles() const;
  int decalage() const { return decalage_; }
  const std::string& critere() const { return critere_; }
  bool mode_billet() const { return mode_billet_; }

  void affiche_tic();
  void affiche_oui();
  void clic_tuile(int i);
  void page_suivante();
  void page_precedente();
  void rappelle_ticket();
  void annule_rappel();
  void recherche_crit();
  void tous();
  void imprime_ticket();  // slip mode on or off
  void print_billet();    // the slips of the grid's current row
  void affiche_param();
  void valide_param();

  // The key a criterion is searched in: name, "|00000000", number, "|UTI:", user, lower case.
  static std::string cle_recherche(const std::string& nom, const std::string& numero, const std::string& utilisateur);
  // The detail lines a tile shows of its grid text: at most 10, then a line of 13 dots.
  static std::vector<std::string> lignes_tuile(const std::string& detail);
  // The 12 digits of a slip's barcode before its check digit: the prefix and the number on 8.
  static std::string contenu_code_billet(const std::string& prefixe, const std::string& numero);

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;

 private:
  void charge();
  void bouton(int i);
  void dessine_tuile(int i);
  void montre_param(bool visible);
  int ligne_choisie_ = 0;
  int decalage_ = 0;
  std::string critere_;
  bool mode_billet_ = false;
};
