// `quarn1`: the settings program's first window. Its loading is the program's start-up (data
// folder, stores, the settings globals, the request of the mailbox); a request it knows opens
// its screen and ends the program (quarn1_routes), anything else leaves the window on screen as
// the settings hub "Parametrage Assisté": nine tiles of option pages, four buttons, the corner
// zone that ends without saving, the developer buttons in developer mode.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

class quarn1 : public ui::Form {
 public:
  quarn1();

  static constexpr int nombre_tuiles = 9;
  static constexpr int parametre_module_direct = 1012;
  // Twips the wide format adds to the width.
  static constexpr int decalage_large = 5130;

  // Tiles: frame, picture, caption and the transparent zone that takes the click.
  ui::ControlArray<ui::Shape> cadre_tuile{*this, "cadre_tuile"};
  ui::ControlArray<ui::Image> image_tuile{*this, "image_tuile"};
  ui::ControlArray<ui::Label> texte_tuile{*this, "texte_tuile"};
  ui::ControlArray<ui::Label> clic_tuile{*this, "clic_tuile"};
  ui::Label Label1{*this, "Label1"};  // the instruction under the tiles
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Label coin{*this, "coin"};  // bottom-left corner: a double click ends without saving
  // Developer mode.
  ui::Button Command5{*this, "Command5"};  // "Test module direct"
  ui::Button Command6{*this, "Command6"};  // "FIN"
  ui::Button Command7{*this, "Command7"};  // "Cree Bible"
  // Beyond the standard width, reachable on the wide format only.
  ui::Button Personel{*this, "Personel"};
  ui::Button Command4{*this, "Command4"};
  ui::Button Command1{*this, "Command1"};
  ui::Button Command2{*this, "Command2"};

  // Family names and VAT rates of parameters 100-119 and 140-159 (CAIS_INI::charge_familles).
  void lit_tva();
  // "Fin": the switch store saved, then the till restarted (the program ends).
  void relance();
  // The developer's direct call of a request code, served in this program.
  void test_module_direct();
  // One tile's page (0 to 8).
  void tuile(int i);

  // Start-up steps; the request served and the hub's state.
  void demarre();
  // True once the start-up served a request that ends the program.
  bool termine() const;
  // The screens the hub shows by name (tiles, buttons, developer and wide-format buttons).
  static std::vector<std::string> ecrans_du_hub();

 protected:
  void load() override;

 private:
  void bouton(int i);
  void place_format_large();
  void charge_images(int premiere, int derniere);
  std::optional<std::string> demande_interne_;
  // The till handed this run over (its one-time token matched), or someone was identified.
  bool ouvert_ = false;
};

// The printed sheet of button frames, 12 cells a row and 36 a page (globals g.rg_colonne_bouton,
// g.rg_ligne_bouton, g.rg_compte_boutons, g.rg_saute_bouton).
namespace feuille_boutons {

// One cell further, unless the skip flag is set: the 36th cell starts a page with its grid, the
// 12th of a row starts a row. The skip flag is always cleared.
void increm_bout();
// The grid of the sheet on the current printer: 4 horizontal and 13 vertical lines (twips).
void imp_cadres_boutons();

}  // namespace feuille_boutons
