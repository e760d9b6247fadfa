// `paradiw`, the orders and deliveries settings on six tabs: the order mode and delay, the order
// documents, the two order buttons' captions and icons, the pay of delivery people, the
// Multi-Pass mode and the ordering tablets. Every on/off setting is a hidden check box
// `Check1`(k) drawn by `oui`(k); everything is read at opening and written back by the "Fin" of
// any tab (a record the parameter file refuses is told). On the tablet tab: the test mode (a
// double confirmation, journalled at once), the communication folder and the router's settings
// file, and the help pages.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/stores/m_switchi.h"
#include "platform/ui/ui.h"
#include "settings/commun/ecran_onglets.h"

class paradiw : public ecran_onglets {
 public:
  paradiw();

  static constexpr int nombre_onglets = 6;
  static constexpr int nombre_options = 22;
  static constexpr int option_mode_test = 20;
  // Where the router's settings file goes: a folder of its own under the program folder.
  static constexpr const char* dossier_routeur = "routeur_tavlix";
  static constexpr const char* nom_reglages_tablettes = "tavlix.ini";

  ui::ControlArray<ui::Shape> cadre{*this, "cadre"};
  ui::Label zone_test{*this, "zone_test"};  // takes the clicks of the test mode's picture
  ui::TextBox Text1{*this, "Text1"};        // delay in minutes (72)
  ui::ControlArray<ui::TextBox> Text2{*this, "Text2"};  // order documents (1290-1292)
  ui::TextBox Text3{*this, "Text3"};  // flat amount (58)
  ui::TextBox Text4{*this, "Text4"};  // percentage (58)
  ui::TextBox Text5{*this, "Text5"};  // order button caption (1995)
  ui::TextBox Text6{*this, "Text6"};  // delivery button caption (1996)
  ui::TextBox Text7{*this, "Text7"};  // tariff code label (2303)
  ui::Grid g1{*this, "g1"};
  ui::Label Label16{*this, "Label16"};  // order icon
  ui::Label Label17{*this, "Label17"};  // delivery icon
  ui::Label Label26{*this, "Label26"};  // parameter 2050, column 1
  ui::Label Label27{*this, "Label27"};  // parameter 2050, column 3
  ui::Image Image2{*this, "Image2"};    // the tablet tab's picture
  ui::Label Label20{*this, "Label20"};  // what "Créer" makes
  ui::Label Label21{*this, "Label21"};  // how the folder is shared

  void bascule_option(int k);
  void clic_icone(int ligne, int colonne);
  // Writes every setting and the switch store; false when a record or the store refused.
  bool sauve_donnees();
  void sauve_et_quitte();

  void bascule_mode_test();
  void cree_repertoire_tablettes();
  void affiche_aide_tablettes();
  void affiche_aide_multipass();

  // The communication folder ("tavltdir", "tavlix/" under the program folder by default), without
  // its final separator, and the router's settings file.
  static std::string dossier_tablettes();
  static std::string fichier_reglages_tablettes();
  // The file's two lines.
  static std::string texte_reglages_tablettes();

 protected:
  void load() override;
  void query_unload(int& cancel, int mode) override;

 private:
  void ecrit_parametre(int n, const std::string& texte);
  void lit_reglages();
  void remplit_icones();
  void lit_boutons();
  void dessine_bouton(int i, const std::string& icone, const std::string& libelle);
  void affiche_dossier_tablettes();

  m_switchi::Lus lus_;  // the switches as read at opening; the end writes through it
  std::vector<int> non_ecrits_;
  // The icon number of each grid cell, row by row (0: none); the cells show the pictures only.
  std::array<int, 20> icones_{};
};
