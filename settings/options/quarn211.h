// `quarn211` "Parametrage des utilisateurs", title "Bons de préparation (Coktail, Sandwich, Snack,
// Kebab)": seven switches of the preparation tickets and the four header lines printed at the
// top of each one (30 characters at most, parameters 2700 + i and 2710 + i). The page has no end
// button of its own but the bar buttons "Fin" (0) and "Détails" (1); both save the page, and
// "Détails" then opens the components editor `styyl` in its edit mode and reloads the page.
// The switches go into the in-memory store only; the settings menu writes it to disk.
#pragma once

#include <string>
#include <utility>

#include "settings/options/page_options.h"

class quarn211 : public page_options {
 public:
  quarn211();

  static constexpr int premiere_ligne = 2700;
  static constexpr int premiere_suite = 2710;
  static constexpr int nombre_lignes = 4;
  static constexpr int longueur_ligne = 30;

  ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};
  ui::Shape Shape2{*this, "Shape2"};  // the orange frame of option 5
  ui::Label Label3{*this, "Label3"};  // option 5's second explanation
  ui::Label Label4{*this, "Label4"};  // the header lines' heading
  ui::Label Label5{*this, "Label5"};  // their limit
  ui::Label Label6{*this, "Label6"};  // what "Détails" opens
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Writes every switch into the in-memory store, then the four header lines; a record the
  // parameter file refuses is told.
  void sauve_donnees();
  // Button 0: save and close. Button 1: save, the components editor, then the page reloaded.
  void bt_prog_Click(int i);
  void ferme_page();
  void ouvre_composants();

  // A header line as stored: trimmed and blank-padded to 40, then its two halves of 20.
  static std::pair<std::string, std::string> decoupe_ligne(const std::string& saisi);
  // The line shown from its two records.
  static std::string ligne_lue(const std::string& debut, const std::string& suite);

 protected:
  void lit_propres() override;
};
