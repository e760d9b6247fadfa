// `edit_com` ("Correction du ticket", "Modification de commande"): the customer order open on the
// sales screen, handed over in `icc.List1`, corrected: lines deleted (each deletion written to the
// event journal, the "#total:" entry lowered) and the customer and delivery fields changed.
// "Valider", its only button, hands the order back in `formcais1.List1` with the VAT recap of
// every shown line, the customer tags and a fresh display block, and answers "OK"; closed any
// other way it hands nothing back.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

class edit_com : public ui::Form {
 public:
  edit_com();

  ui::Grid g1{*this, "g1"};
  ui::ListBox List1{*this, "List1"};  // the correction list: the hand-over without tags and display lines
  ui::Label Label1{*this, "Label1"};  // "Commande : " + the order reference
  ui::Label Label2{*this, "Label2"};  // total
  ui::Label Label3{*this, "Label3"};  // "Commande déja imprimée"
  ui::Label Label6{*this, "Label6"};  // caption of the delivery field
  ui::Label Label14{*this, "Label14"};  // over the -5 min arrow
  ui::Label Label15{*this, "Label15"};  // over the +5 min arrow
  ui::Label mode{*this, "mode"};        // "COM:SAI", or "COM:COR" for an order already printed
  ui::Frame Frame1{*this, "Frame1"};    // the warning's frame
  ui::Image Image0{*this, "Image0"};    // the warning's icon
  ui::Image Image1{*this, "Image1"};    // +5 min
  ui::Image Image2{*this, "Image2"};    // -5 min
  ui::Image Picture1{*this, "Picture1"};  // scroll up
  ui::Image Picture2{*this, "Picture2"};  // scroll down
  ui::TextBox Text1{*this, "Text1"};  // name
  ui::TextBox Text2{*this, "Text2"};  // address
  ui::TextBox Text3{*this, "Text3"};  // address 2
  ui::TextBox Text4{*this, "Text4"};  // post code and town
  ui::TextBox Text5{*this, "Text5"};  // information
  ui::TextBox Text6{*this, "Text6"};  // delivery time "hh:mm", or date with parameter 45
  ui::TextBox Text7{*this, "Text7"};  // telephone
  ui::ControlArray<ui::Label> Label4{*this, "Label4"};  // fixed texts
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void maj_tableau();
  // Deletes the line of grid row `ligne` after confirmation.
  void supprime_ligne(int ligne);
  void valide_correction();
  // The delivery time moved by `minutes` (the date chooser with parameter 45).
  void decale_livraison(int minutes);

  // "hh:mm" moved by `minutes` within the day (23:58 + 5 gives 00:03).
  static std::string heure_decalee(const std::string& heure, int minutes);

 protected:
  void load() override;

 private:
  void charge();
  void saisit_zone(ui::TextBox& zone, const char* invite);
  void choisit_date();
  std::vector<std::string> bloc_affichage() const;
};
