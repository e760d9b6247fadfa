// `paradi100`, the miscellaneous parameters: six tabs `onglet`(0..5) over the stacked pages
// `feuill`(0..5): article zones, ticketing, trade modes, dry-cleaning, quotes and export VAT.
// Every on/off option is a hidden check box `Check1`(i) drawn by the picture `oui`(i); every
// value has its own load and save rule (paradi100_regles). The "Fin" of any page saves all six
// pages and closes the screen; a store that refuses a write is told before it closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/stores/m_switchi.h"
#include "platform/ui/ui.h"
#include "settings/commun/ecran_onglets.h"

class paradi100 : public ecran_onglets {
 public:
  paradi100();

  static constexpr int nombre_onglets = 6;
  static constexpr int nombre_options = 26;

  ui::Image Image25{*this, "Image25"};

  // Tab 0: criteria labels and help texts, the list zones, the exchange slip lines.
  ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};
  ui::ControlArray<ui::TextBox> Text2{*this, "Text2"};
  ui::TextBox Text77{*this, "Text77"};
  ui::ControlArray<ui::TextBox> Text7{*this, "Text7"};
  // Tab 1: ticketing printer, ticket width, tickets per sale.
  ui::ComboBox Combo6{*this, "Combo6"};
  ui::ComboBox Combo111{*this, "Combo111"};
  ui::ComboBox Combo2{*this, "Combo2"};
  // Tab 2: cut-off hour and amount limit.
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::TextBox Text9{*this, "Text9"};
  // Tab 3: dry-cleaning.
  ui::TextBox Text10{*this, "Text10"};
  ui::ComboBox Combo4{*this, "Combo4"};
  ui::ComboBox Combo5{*this, "Combo5"};
  ui::TextBox Text6{*this, "Text6"};
  ui::ControlArray<ui::TextBox> Text42{*this, "Text42"};
  ui::TextBox Text3{*this, "Text3"};
  ui::ListBox List1{*this, "List1"};
  // Tab 4: the names of quotes.
  ui::ControlArray<ui::TextBox> Text8{*this, "Text8"};
  // Tab 5: export VAT.
  ui::Frame Frame1{*this, "Frame1"};
  ui::TextBox Text4{*this, "Text4"};
  ui::TextBox Text5{*this, "Text5"};
  ui::ComboBox Combo3{*this, "Combo3"};

  // Step G: every setting but the slip layout; then the layout and the slot parameter.
  void sauve_donnees();
  void sauve_don_pressing();
  // Steps B (affiche_oui) and C (selectionne_onglet) are the tab screens' own.
  // Step D.
  void bascule_option(int i);

  // The bar buttons.
  void enregistre_et_ferme();
  void affiche_aide_billetterie();
  void ouvre_dessin_billets();
  void imprime_essai_pressing();

  // What the last save could not write, in French ("paramètre n° 76", ...).
  const std::vector<std::string>& non_enregistres() const { return echecs_; }

 protected:
  void load() override;
  void query_unload(int& cancel, int mode) override;

 private:
  void pose_etat_numerique(int i, double valeur);
  void ecrit_parametre(int n, const std::string& texte);
  void ecrit_memo(int n, const std::string& texte, const int32_t* largeur = nullptr, const char* exemplaires = nullptr);
  void note_echec(std::string quoi);
  void dit_echecs();

  // Loading of the pages, then the saving steps of G in their order.
  void remplit_listes();
  void lit_zones();
  void lit_modes();
  void lit_pressing();
  void sauve_textes_export();
  void sauve_zones();
  void sauve_montant();
  void ecrit_commutateurs();
  void sauve_autres();
  void sauve_lignes_echange();
  void sauve_evenements();
  bool montant_lisible();

  m_switchi::Lus lus_;  // the switches as read at opening; the end writes through it
  std::vector<std::string> echecs_;
  // Parameters 1290 to 1292 as read: their character 20 stays.
  std::string documents_lus_[3];
  int famille_exoneree_lue_ = -1;  // the exemption family shown at load, -1 when none
};
