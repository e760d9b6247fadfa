// `selgabon`: the analytic sections and buttons of the till, in "wxgab88l.wdo" (the layout the
// till's `selgabo` reads). Three sections, each with a name, five flags and 99 named values
// (record 120 s + 21 and 120 s + 25 + v, s from 0), and a grid of up to 8 x 8 buttons (record
// 500 + 10 row + column), each bound to one value of one section, with its caption, font size,
// colour and colour-button picture. Also switch 116, the analytic mode.
//
// Value names and buttons are written when they are validated; the layout, the sections and the
// switch are written by "Fin", which also saves the switch store. A write the file refuses is
// told in French, and the screen keeps what was typed.
#pragma once

#include <string>

#include "common/datafiles/journal_records.h"
#include "common/stores/m_switchi.h"
#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class selgabon : public ui::Form {
 public:
  selgabon();

  static constexpr int nombre_sections = 3;
  static constexpr int nombre_valeurs = 99;
  static constexpr int switch_analytique = 116;
  static long enregistrement_section(int s) { return 120L * s + 21; }
  static long enregistrement_valeur(int s, int v) { return 120L * s + 25 + v; }
  static long enregistrement_bouton(int ligne, int colonne) { return 500L + 10L * ligne + colonne; }

  ui::Grid g1{*this, "g1"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::Label Label7{*this, "Label7"};
  ui::Label Label8{*this, "Label8"};  // the line on what to do with the grid
  ui::CheckBox Check7{*this, "Check7"};  // the analytic mode, hidden

  // The settings frame: per section its activation, name, flags and values.
  ui::Frame Frame1{*this, "Frame1"};
  ui::ControlArray<ui::CheckBox> Check3{*this, "Check3"};
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};
  ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};
  ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};
  ui::ControlArray<ui::CheckBox> Check2{*this, "Check2"};
  ui::ControlArray<ui::CheckBox> Check4{*this, "Check4"};
  ui::ControlArray<ui::CheckBox> Check6{*this, "Check6"};
  ui::ControlArray<ui::ListBox> List1{*this, "List1"};
  ui::Label Label2{*this, "Label2"};
  ui::ComboBox Combo1{*this, "Combo1"};  // columns
  ui::Label Label3{*this, "Label3"};
  ui::ComboBox Combo2{*this, "Combo2"};  // rows
  ui::CheckBox Check5{*this, "Check5"};  // grid lines

  // The detail frame of the open button.
  ui::Frame Frame2{*this, "Frame2"};
  ui::ListBox List2{*this, "List2"};
  ui::ListBox List3{*this, "List3"};
  ui::Label Label4{*this, "Label4"};
  ui::ComboBox Combo3{*this, "Combo3"};  // font size
  ui::Label Label5{*this, "Label5"};
  ui::TextBox Text2{*this, "Text2"};  // caption
  ui::PictureBox Picture1{*this, "Picture1"};  // the palette
  ui::Label Label6{*this, "Label6"};
  ui::ComboBox Combo4{*this, "Combo4"};  // colour-button picture

  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void affiche_boutons();
  void cadre_g1();
  void charge_param();
  void affiche_sections();
  void analyse_oui();

  // Double-click on a grid cell: the button's detail frame, the grid blocked.
  void ouvre_bouton(int ligne, int colonne);
  // Double-click on value entry v of section s: its name asked and written at once.
  void edite_valeur(int s);
  void enregistre_sections();  // "Fin"
  void bascule_outils();       // "Outils"
  void valide_bouton();        // "Valider"
  void efface_bouton();        // "Effacer"
  void bt_prog_Click(int i);

  int colonnes() const { return colonnes_; }
  int lignes() const { return lignes_; }
  long bouton_ouvert() const { return bouton_; }

  // An entry of a values list: "00" number, " : ", the trimmed name.
  static std::string ligne_valeur(int v, const std::string& nom);

 protected:
  void load() override;
  void query_unload(int& cancel, int mode) override;

 private:
  void montre_cellule(int ligne, int colonne, const std::string& texte, int taille, double couleur, int image);
  // Writes record n; false after telling the person.
  bool ecrit(long n, const enr_journal_ventes& e);

  bool chargement_ = false;
  int colonnes_ = 5;
  int lignes_ = 5;
  long bouton_ = 0;
  ui::Colour couleur_ = 0;  // the caption box's colour as "Valider" stores it (0: none)
  m_switchi::Lus lus_;      // the switches as read at opening; the end writes through it
};
