// `quarn41` "Parametrage des factures": five invoice options, the invoice title of parameter 83
// (at most 7 characters, "Facture" when blank) and the five customer lines of the A4 invoice:
// line i + 1 prints the label of parameter 450 + i (`Text2`(i)) and the customer's value of the
// zone of parameter 460 + i (`Combo1`(i)): "T01" the VAT number, "Z" + two digits a free zone of
// the address file.
#pragma once

#include <string>
#include <vector>

#include "settings/options/page_options.h"

class quarn41 : public page_options {
 public:
  quarn41();

  static constexpr int parametre_titre = 83;
  static constexpr int premier_libelle = 450;
  static constexpr int premiere_zone = 460;
  static constexpr int lignes = 5;
  static constexpr const char* zone_tva = "T01:N° Tva du client";

  ui::Image Image2{*this, "Image2"};
  ui::TextBox Text1{*this, "Text1"};
  ui::ControlArray<ui::TextBox> Text2{*this, "Text2"};
  ui::ControlArray<ui::ComboBox> Combo1{*this, "Combo1"};
  ui::Label Label2{*this, "Label2"};                    // the title's caption
  ui::Label Label3{*this, "Label3"};                    // its explanation
  ui::Label Label4{*this, "Label4"};                    // the customer lines' heading
  ui::Label Label5{*this, "Label5"};                    // their explanation
  ui::ControlArray<ui::Label> Label6{*this, "Label6"};  // "Texte", "Zone sélectionnée"
  ui::ControlArray<ui::Label> Label7{*this, "Label7"};  // the marks "1" and "2" over the sample
  ui::ControlArray<ui::Label> Label8{*this, "Label8"};  // the numbers of lines 1 and 2

  // The title as stored: trimmed, at most 7 characters.
  static std::string titre_enregistre(const std::string& saisi);
  // A line's label or zone as stored: trimmed, at most 20 characters.
  static std::string ligne_enregistree(const std::string& saisi);
  // The entry of address zone n: "Z", n on two digits, ":" and its name.
  static std::string entree_zone(int n, const std::string& nom);

 protected:
  void lit_propres() override;
  void sauve_propres() override;

 private:
  std::vector<std::string> entrees_zones() const;
};
