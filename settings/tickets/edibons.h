// `edibons` of the settings program ("Génération de codes Barres Bons et cartes"): 1 to 500
// vouchers or cards of one kind created at once in the voucher file, each with its EAN-13, and
// their codes written to a text file on the desktop for the firm that prints the cards. Shown
// for request 51472. (The till's label sheet of new vouchers is fenetres::edibons.)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

namespace tickets {

class edibons : public ui::Form {
 public:
  edibons();

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // the module's texts
  ui::Label Label3{*this, "Label3"};
  ui::Grid g2{*this, "g2"};  // the kinds: name in column 1, number in column 4
  ui::Label Label4{*this, "Label4"};
  ui::Label Label5{*this, "Label5"};  // the chosen kind's name
  ui::Label Label6{*this, "Label6"};
  ui::Label Label7{*this, "Label7"};  // its amount and currency
  ui::Label Label2{*this, "Label2"};
  ui::Label Label9{*this, "Label9"};  // the last file written
  ui::Label Label8{*this, "Label8"};  // the chosen kind's number, hidden
  ui::ListBox List1{*this, "List1"};  // the codes of the last run
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void liste_bons();
  void choisit_bon(int ligne);
  void genere_codes();
  void termine();

  double montant_choisi() const { return montant_; }

 protected:
  void load() override;

 private:
  void bouton(int i);
  // Writes the codes of List1 into dossier/nom; false when the file cannot be written whole.
  bool ecrit_export(const std::string& dossier, const std::string& nom) const;
  void exporte(const std::string& nom);

  double montant_ = 0;
};

// The export's name without ".txt": the kind's name, "_", the counters of the first and last
// codes (characters 6 to 10), "-" between them; every character but "-", digits and letters a to
// z (either case) becomes "_", so that the name stays inside its folder.
std::string nom_export_codes(const std::string& nom_type, const std::string& premier, const std::string& dernier);

}  // namespace tickets
