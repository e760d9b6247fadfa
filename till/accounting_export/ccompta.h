// `ccompta` "Export des écritures comptables": a period (typed or chosen with `ch_perio`), the
// export folder (remembered per post), the accounts of the export and, per family, VAT rate and
// payment code, the account of each; "Export" stores the settings, turns the closed days of the
// period into entries and writes the detailed and summarised comma-separated files, the journal
// for accounting software and the FEC file. Shown modally, nothing read back.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "till/accounting_export/ecritures_compta.h"

class ccompta : public ui::Form {
 public:
  ccompta();

  ui::Label Label1{*this, "Label1"};                    // title
  ui::Label Label2{*this, "Label2"};                    // "Période du"
  ui::TextBox Text1{*this, "Text1"};                    // first day
  ui::Label Label3{*this, "Label3"};                    // "au"
  ui::TextBox Text2{*this, "Text2"};                    // last day
  ui::Label Label4{*this, "Label4"};                    // "Dossier d'export"
  ui::TextBox Text3{*this, "Text3"};                    // folder
  ui::ControlArray<ui::Label> Label5{*this, "Label5"};  // captions of the single settings
  ui::ControlArray<ui::TextBox> Text4{*this, "Text4"};  // the single settings
  ui::Label Label6{*this, "Label6"};
  ui::ListBox List1{*this, "List1"};                    // family, rate and payment-code accounts
  ui::Label Label7{*this, "Label7"};
  ui::TextBox Text5{*this, "Text5"};                    // account of the chosen row
  ui::Label Label8{*this, "Label8"};                    // what the last export did
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The single settings in the order of Text4.
  enum Champ { siren, journal_code, journal_libelle, libelle_ecriture, longueur, clients, avoirs, cartes,
               mouvements, attente, trop_percus, nombre_champs };

  void choisit_periode();
  // Checks the period and the folder, stores the settings, then exports; false when nothing was
  // exported (the reason told in French).
  bool exporte();
  ecritures_compta::Reglages reglages() const;

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;

 private:
  struct Compte {
    std::string libelle;
    char genre;        // 'F' family, 'T' rate, 'R' payment code
    std::string cle;   // letter index, rate key or code
    std::string compte;
  };
  void bouton(int i);
  void affiche(const ecritures_compta::Reglages& r);
  void choisit_compte();
  void change_compte();
  std::string ligne_liste(const Compte& c) const;

  std::vector<Compte> comptes_;
  bool affichage_ = false;
};
