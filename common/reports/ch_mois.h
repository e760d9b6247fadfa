// `ch_mois`: the month and year chooser, a borderless dialog of twelve month tiles with the
// year between two arrows. It opens on the clock's month; a click chooses a tile, a
// double-click chooses and validates it, the arrows move the year within 2000 to 2099.
//
// Out: the work text (g.texte_travail unless a program hands its own) = "mm-yyyy", or "" when
// cancelled.
#pragma once

#include <array>
#include <string>

#include "platform/ui/ui.h"

class ch_mois : public ui::Form {
 public:
  ch_mois();

  // The month names of the tiles, January first.
  static const std::array<const char*, 12> noms_mois;
  // The years the arrows reach: the answer carries the year shown.
  static constexpr int premiere_annee = 2000;
  static constexpr int derniere_annee = 2099;

  // Where the answer goes; the settings program points it at its own work text.
  std::string* texte_travail;

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::ControlArray<ui::Image> Image1{*this, "Image1"};  // month pictures, 1 to 12
  ui::ControlArray<ui::Shape> Shape1{*this, "Shape1"};  // highlight frames
  ui::ControlArray<ui::Label> Label4{*this, "Label4"};  // month names
  ui::ControlArray<ui::Label> Label5{*this, "Label5"};  // click zones
  ui::Image gflg{*this, "gflg"};                        // one year back
  ui::Image gfld{*this, "gfld"};                        // one year on
  ui::Label Label2{*this, "Label2"};                    // the shown year
  ui::Image Image2{*this, "Image2"};                    // calendar picture
  ui::Label Label3{*this, "Label3"};                    // chosen month over the year
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The chosen month's name, a line break and the shown year into Label3.
  void decodm();
  // Solid frame with a thick border for the selected tile, transparent thin ones elsewhere.
  void affiche_sel();
  void valide_mois();
  void annule();

  int mois_choisi() const { return mois_; }
  int annee_affichee() const { return annee_; }

 protected:
  void load() override;

 private:
  void choisit(int mois);
  void change_annee(int sens);

  int mois_ = 1;
  int annee_ = premiere_annee;
};
