// `bienvenue16` "Entête pour les tickets et factures": the first run's page where the shop types
// the main head and foot lines of its tickets and invoices. "Suite" writes them into the graphic
// header store, the text receipt's parameters and the A4 document header store.
#pragma once

#include <array>
#include <string>

#include "platform/ui/ui.h"

namespace bienvenue16_regles {

// Boxes 0 to 3: header lines 1 to 4; boxes 4 to 7: footer lines 1 to 4.
inline constexpr std::array<const char*, 8> textes_proposes = {
    "(Nom de votre magasin)", "", "(Votre ville)", "", "N° de Siret", "Merci de votre visite", "", ""};
// The proposed texts that only say what to type (name, town, Siret without its number): a box
// left with one of them is stored empty, so that no ticket, quote or work order prints it.
bool exemple_a_remplacer(int boite, const std::string& texte);

// Writes the eight boxes (a sample left as proposed as an empty line): records 2-5 and 10-13 of
// "W_FE1032.WDO" (trimmed text in Arial, 12 for the shop name and 9 otherwise, centred on X 2150
// as measured on the current printer, no style), parameters 300-307 and 320-327, and the text as
// typed into the same records of "W_FIC032.WDO". The other records and parameters are left alone.
// False, with a French message in `erreur`, when a store could not be opened or written.
bool enregistre_lignes(const std::array<std::string, 8>& boites, std::string& erreur);

}  // namespace bienvenue16_regles

class bienvenue16 : public ui::Form {
 public:
  bienvenue16();

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};
  ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};
  ui::Image Image1{*this, "Image1"};
  ui::Image Image2{*this, "Image2"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void bt_prog_Click(int index);
  // Writes the eight lines; false, after a French message, when a store could not be written.
  bool valide_donnees();
  // "Suite": writes, then closes the page; the page stays when the writing failed.
  void valide_et_ferme();

 protected:
  void load() override;
};
