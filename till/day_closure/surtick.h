// `surtick` ("Editions de Caisse"), the till reports screen: the last closure with its age, the
// report day (five date rows, the last choice kept in parameter 1986), the output (receipt
// printer or virtual printer) and the X of a day, the period recap and the offered-items recap,
// printed by the report engine from g.date_etat, g.date_debut_etat, g.date_fin_etat,
// g.ligne_titre_etat and g.lettres_familles; and the Z that closes the day (surtick_cloture.cpp).
#pragma once

#include <string>

#include "platform/ui/ui.h"
#include "till/day_closure/controle_cloture.h"

class surtick : public ui::Form {
 public:
  surtick();

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};   // 0: the report day caption
  ui::ControlArray<ui::Image> Image2{*this, "Image2"};   // 0: the date picture
  ui::Grid g1{*this, "g1"};                              // the five date rows
  ui::Label Label3{*this, "Label3"};                     // last-closure panel
  ui::Shape Shape1{*this, "Shape1"};                     // age mark of the last closure
  ui::Label Label4{*this, "Label4"};                     // key "yyyymmdd" of the last closure
  ui::Label Label5{*this, "Label5"};                     // first-closure notice
  ui::Image Image8{*this, "Image8"};                     // X
  ui::Image Image7{*this, "Image7"};                     // Z
  ui::Image Image10{*this, "Image10"};                   // period recap
  ui::Image Image5{*this, "Image5"};                     // offered items
  ui::Image Image6{*this, "Image6"};                     // output toggle
  ui::Label label118{*this, "label118"};                 // "0" printer, "1" screen
  ui::Label Label6{*this, "Label6"};                     // output caption
  ui::Image siginter{*this, "siginter"};                 // access-refused sign
  ui::ControlArray<ui::Label> legende_edition{*this, "legende_edition"};  // captions of the X (0) and the Z (1)
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Opens the date chooser; a day not after today becomes the report day (parameter 1986).
  void select_bt(int index);
  // The access-refused sign for 2 seconds, events flowing, then the refusal naming right `droit`.
  void signal_no(int droit);
  // Date row 0 to 4 ("Hier", "Aujourd'hui", "Autre Date", "Dernière Edition", "Prochaine Clôture").
  void choisit_ligne(int ligne);
  void bascule_sortie();
  void edite_x();
  void edite_recapitulatif();
  void edite_offerts();
  void ferme();

  // The Z with the closure of the report day (a duplicate when the day is closed already), the
  // blind closure (right 21) and the float adjustment of a folder never closed by this version.
  void Image7_Click();
  void cloture_aveugle();
  void valide_ajuste();

  // The earliest day after the closure key and before today with a line among the journal's
  // last 5001 lines, "dd-mm-yyyy"; "" when none.
  static std::string prochaine_cloture(const std::string& cle_cloture);

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void affiche_cloture();
  void regle_date(const std::string& date, const std::string& titre, bool memorise);
  bool ecran() const { return label118.caption() == "1"; }
  bool confirme(const std::string& question);
  void imprime(const std::string& bandeau, void (*rapport)());
  void recap(bool offerts);
  void informe(const std::string& texte, int icone = 0);
  // The closure records of `marque` (none for a duplicate), then the Z under its banner over the
  // lines they cover; false when nothing was printed (the closure not recorded).
  bool imprime_z(std::string marque, bool copie_texte);
  // The records of `marque` with the checks' figures `b`, made again while posts pay tickets of
  // the day; the line the closure covers, 0 when it was not recorded (the cashier was told), -1
  // when another post closed the day meanwhile and its duplicate is asked for.
  long enregistre_cloture(std::string& marque, controle_cloture::Bilan b);
  void fin_par_lanceur();
};
