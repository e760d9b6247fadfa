// `quarn5` "Claviers et Touches", title "Touches et Claviers": how the till's keypad and its
// dedicated keys behave, and the two item pictures of its article card. It binds no option by
// descriptor: three on/off pictures mirror hidden check boxes (switches 91, 3, 208), five lists
// choose the keys' roles (switches 10, 42, 13 and 16, 18), and the icon grid `g1` fills the slots
// `Image1`(1) (articles) and `Image1`(0) (services) kept in parameter 67. Its end button writes
// the switches, saves the switch store itself and writes parameter 67.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "settings/options/page_options.h"

class quarn5 : public page_options {
 public:
  quarn5();

  static constexpr int parametre_icones = 67;
  static constexpr int rangee_grille = 2;  // icons a row
  // Record 67 holds each index in two digits.
  static constexpr int dernier_icone = 99;

  ui::Frame Frame1{*this, "Frame1"};
  ui::Label Label2{*this, "Label2"};                     // what the key lists are
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};   // each key's name
  ui::ControlArray<ui::Label> Label4{*this, "Label4"};   // each key's note
  ui::ComboBox Combo0{*this, "Combo0"};
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::ComboBox Combo2{*this, "Combo2"};
  ui::ComboBox Combo3{*this, "Combo3"};
  ui::ComboBox Combo4{*this, "Combo4"};
  ui::Label Label5{*this, "Label5"};  // the keypad style's caption
  ui::CheckBox Check1{*this, "Check1"};
  ui::CheckBox Check2{*this, "Check2"};
  ui::CheckBox Check3{*this, "Check3"};
  ui::Image ouii{*this, "ouii"};
  ui::Image ouii2{*this, "ouii2"};
  ui::Image ouijj{*this, "ouijj"};
  ui::ControlArray<ui::Label> Label6{*this, "Label6"};  // the three on/off labels
  ui::Label Label7{*this, "Label7"};                    // the mini-key note
  ui::Shape Shape2{*this, "Shape2"};                    // the 'Cheque' option's box
  ui::ControlArray<ui::Label> Label8{*this, "Label8"};  // "Icone Articles", "Icone Prestations"
  ui::ControlArray<ui::Label> Label9{*this, "Label9"};  // the two instructions
  ui::Grid g1{*this, "g1"};
  ui::FileListBox File1{*this, "File1"};

  // The item picture of index i: "ac_img_" + i on three digits + ".gif".
  static std::string nom_icone(int i);
  // The icon indexes offered, in order: the numbered files of the program folder (their number
  // read from the name) with our own numbered pictures, 00 to 99 only.
  static std::vector<int> icones_offerts(const std::vector<std::string>& fichiers);

  // The index chosen in the grid, and the index each slot holds (0 services, 1 articles).
  std::optional<int> choisi() const { return choisi_; }
  int icone(int slot) const { return slots_[static_cast<size_t>(slot == 1 ? 1 : 0)]; }

  void g1_Click();
  void Image1_Click(int slot);

 protected:
  void lit_propres() override;
  void sauve_propres() override;

 private:
  void lit_listes();
  void remplit_grille();
  void bascule(ui::CheckBox& c);
  void dessine(ui::Image& i, const ui::CheckBox& c);

  std::optional<int> choisi_;
  std::array<int, 2> slots_{};
};
