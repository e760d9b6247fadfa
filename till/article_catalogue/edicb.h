// `edicb` "Edition de Codes Barres sélectionnés": the list of barcode labels to print for a
// selection of articles (codes and numbers of labels), filled from the article list, a typed or
// scanned code, the article list screen's selection ("derselart.txt") or the article grid's last
// list ("derlisart.wdo"), kept from one opening to the next in "liscdb.txt" of the program
// folder, and printed on the label sheets of format slot 0 ("Imprime").
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/ui.h"

class edicb : public ui::Form {
 public:
  edicb();

  // The toolbox's opening: the label format editor first when no format was ever validated.
  static void ouvre();

  ui::Label Label2{*this, "Label2"};  // the four instructions
  ui::Label Label3{*this, "Label3"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label6{*this, "Label6"};  // " Nb de codes barres à éditer"
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};
  ui::TextBox Text1{*this, "Text1"};
  ui::Label Label7{*this, "Label7"};  // " Codes barre"
  ui::TextBox Text2{*this, "Text2"};
  ui::Image Image1{*this, "Image1"};
  ui::Grid g1{*this, "g1"};
  ui::ListBox List1{*this, "List1"};
  ui::ListBox List2{*this, "List2"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  // The tools panel.
  ui::Frame Frame2{*this, "Frame2"};
  ui::Label Label8{*this, "Label8"};
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::Label Label9{*this, "Label9"};
  ui::ComboBox Combo2{*this, "Combo2"};
  ui::Label Label10{*this, "Label10"};
  ui::ComboBox Combo3{*this, "Combo3"};
  ui::CheckBox Check1{*this, "Check1"};
  ui::Label Label11{*this, "Label11"};  // beside button 7
  ui::Label Label12{*this, "Label12"};  // beside button 8

  void init_tableau();
  void tous_les_articles();
  // Adds the article of g.fiche_article, number g.no_article, with Text1's number of labels.
  void ajoute_article_liste();
  void cherche_libre();
  // Enter in the code box: the typed or scanned code.
  void valide_code();
  void articles_criteres();
  void importe_derniere_liste();
  void efface_liste();
  void edite_cellule();
  void imprime_codes_barres();
  // "Fin": the list written to "liscdb.txt", then the screen closes.
  void fin();

 protected:
  void load() override;

 private:
  void bouton(int i);
  void charge();
  void charge_liste();
  void montre_outils(bool oui);
  void remplit_ligne(int ligne, int32_t numero);
  void grandit(int lignes);
};
