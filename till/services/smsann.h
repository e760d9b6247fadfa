// `smsann` ("Gestion des SMS"): texting customers through the outside SMS sender. The user
// picks the customers (a birthday window of 0 to 6 days from today, or the post's customer
// selection), keeps twenty texts (memo records 100 to 119 of the editions file, the first being
// the automatic birthday text), sends a test to one number, queues one message a customer, and
// switches the birthday job on or off with its hour.
//
// Settings: parameter 1969 the test number shown, 1970 column 1 the birthday job's switch
// (columns 10-17 are the job's own), 1971 the last number typed for a test, 1972 "#I#" and the
// hour item. `List1` (hidden) and `g1` always hold the same customers in the same order.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class smsann : public ui::Form {
 public:
  smsann();

  ui::Label Label1{*this, "Label1"};    // row (1-20) of the text being edited
  ui::Label Label2{*this, "Label2"};    // day count of the birthday window
  ui::Label Label3{*this, "Label3"};    // reference date "dd-mm-yyyy"
  ui::Label Label4{*this, "Label4"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label6{*this, "Label6"};
  ui::Label Label7{*this, "Label7"};    // length of Text1
  ui::Label Label8{*this, "Label8"};
  ui::Label Label9{*this, "Label9"};
  ui::Label Label10{*this, "Label10"};  // customers loaded from the selection file
  ui::Label Label11{*this, "Label11"};  // "Nb de Clients"; a click sends the test
  ui::Label Label14{*this, "Label14"};
  ui::ComboBox Combo1{*this, "Combo1"};  // birthday window, item data = day count
  ui::ComboBox Combo2{*this, "Combo2"};  // hour 08H00 to 20H00
  ui::ListBox List1{*this, "List1"};     // hidden: customer index of each grid row
  ui::Grid g1{*this, "g1"};              // customers: "Nom", spacer, "Tel"
  ui::Grid g2{*this, "g2"};              // the twenty texts
  ui::TextBox Text1{*this, "Text1"};     // message being edited, at most 150 characters
  ui::TextBox Text2{*this, "Text2"};     // test number
  ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The birthday window of `Label3` and `Label2`: customers whose next birthday falls between
  // the reference date and that date plus the day count, both included.
  void choix_date();
  void liste_cli();
  void prepare_tableau();
  void efface_g1();
  // Shows the switch's tick picture.
  void analyse_oui();
  // Replaces the selection with the post's customer selection, when it exists: live customers
  // whose phone begins "06" or "07".
  void charge_liste();

 protected:
  void load() override;

 private:
  void bouton(int i);
  void envoie_liste();
  void enregistre_et_quitte();
  void ouvre_aide_sms();
  void valide_texte();
  void demande_test();
  void envoie_test();
  void montre_ligne(int n, int index, const std::string& nom, const std::string& telephone, bool rayures);
  void dimensionne_g1(int n);
};
