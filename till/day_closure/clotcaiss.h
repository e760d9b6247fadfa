// `clotcaiss` ("Edition du 'Z' et Clôture de la caisse"): the checks before a Z. Half a second
// after opening it scans the journal for g.date_etat, shows six checks with their status icon
// (67 passed, 68 red cross, 89 advice) and the cash summary (hidden in a blind closure), and
// refuses "Valider" while a red cross shows, before the run ends, or when the day has no
// ticket-total line. A confirmed validation hands back "---" + date + balance + " " in
// g.texte_travail and the day's first and last ticket-total lines in resultat(); "Annuler"
// hands back "". The day index is marked by the closure once the Z printed.
#pragma once

#include <string>

#include "platform/ui/ui.h"
#include "till/day_closure/controle_cloture.h"

class clotcaiss : public ui::Form {
 public:
  clotcaiss();

  ui::Grid g1{*this, "g1"};
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // fixed texts
  ui::Label Label2{*this, "Label2"};   // the date to close
  ui::Label Label3{*this, "Label3"};   // user number
  ui::Label Label4{*this, "Label4"};   // user name
  ui::Label Label5{*this, "Label5"};   // last closure date
  ui::ControlArray<ui::Label> Label6{*this, "Label6"};  // the four amounts
  ui::ControlArray<ui::Label> Label7{*this, "Label7"};  // their captions
  ui::Label Label8{*this, "Label8"};   // waiting text
  ui::Image Image1{*this, "Image1"};   // the screen's icon
  ui::Timer Timer1{*this, "Timer1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The icon of status `code` ("67", "68", "89") in column 3 of the grid's current row, the
  // code itself in column 8.
  void affiche_statut(const std::string& code);
  void valide_cloture();
  void annule_cloture();

  // What the last check run found (the day's lines for the day index).
  static const controle_cloture::Bilan& resultat();

 protected:
  void load() override;

 private:
  void lance_controles();
  void ligne_sceaux(const std::string& date);
  void remplit_ligne(int ligne, const std::string& libelle, const std::string& valeur, const ui::Font& police,
                     const std::string& commentaire, bool orange, double taille_commentaire,
                     const std::string& statut);
  bool pret_ = false;
  std::string sceaux_;  // the seal finding of row 7, named in the confirmation
};
