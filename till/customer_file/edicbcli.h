// `edicbcli` "Edition de cartes clients code-barres sélectionnées": the customers list, the
// selection of the cards to print (kept in "liscdbcli.txt" of the working folder), the card and
// page counts, and the print on the credit-card sheet or on the label format of slot 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/articles/format_etiquettes.h"
#include "common/datafiles/datafile_records.h"
#include "platform/ui/ui.h"

class edicbcli : public ui::Form {
 public:
  edicbcli();

  ui::Label Label4{*this, "Label4"};
  ui::Label Label1{*this, "Label1"};
  ui::ListBox List1{*this, "List1"};  // customers
  ui::Label Label2{*this, "Label2"};
  ui::ListBox List3{*this, "List3"};  // selection
  ui::ListBox List2{*this, "List2"};  // print list
  ui::Label Label3{*this, "Label3"};
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label6{*this, "Label6"};
  ui::Label Label8{*this, "Label8"};
  ui::Label Label7{*this, "Label7"};
  ui::Label Label9{*this, "Label9"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void compte_etiquettes();
  void sauve_liste();
  void imprime_cb_cli();
  void imprime_selection();
  void ferme_ecran();
  void efface_selection();
  void regle_format();
  void importe_selection();
  void selectionne_tous();
  void selectionne_plage();
  bool format_credit() const;

 protected:
  void load() override;

 private:
  void lit_format();
  void ajoute_client(ui::ListBox& liste, int32_t n, const enr_fiche& f);
  // The print list in List2; false with a message when nothing can be printed.
  void prepare_liste(bool credit);
  int demande_utilisees();
  void imprime_credit();
  void carte_credit(int32_t n, double x, double y, const std::array<std::string, 4>& entete);
  void etiquette(int32_t n, double x, double y, const format_etiquettes::Planche& p, const std::string& police);
  int lignes_ = 0, colonnes_ = 0;
};
