// `quarn6` "Parametrage du Kit Restauration": twelve options of the restaurant kit (parameters
// 2032, 91, 2033, 2006 and switches 62, 15, 116, 119, 131, 136, 171, 204; row 3 is read and
// written but not shown), the accounting cut-off hour (parameter 1294, "00" to "11" only), the
// default label of ticket splits (parameter 1961) and the buttons "Tables" (the graphic
// room-plan editor, shown again while it leaves "RETOUR:FPLA") and "Détail" (the styles
// editor). "Fin" writes every option, both values and the switch store.
#pragma once

#include <string>

#include "settings/options/page_options.h"

class quarn6 : public page_options {
 public:
  quarn6();

  static constexpr int parametre_heure = 1294;
  static constexpr int parametre_libelle = 1961;
  static constexpr int heure_max = 11;

  ui::ComboBox Combo1{*this, "Combo1"};  // the cut-off hour
  ui::TextBox Text1{*this, "Text1"};     // the split label
  ui::ControlArray<ui::Label> legende{*this, "legende"};
  ui::Timer Timer1{*this, "Timer1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The hour item a stored value selects: its number from 0 to 11, else 0.
  static int heure_lue(const std::string& enregistrement);
  // The split label as stored: trimmed, cut or blank-padded to 20.
  static std::string libelle_enregistre(const std::string& saisi);

  void bt_prog_Click(int i);
  void ouvre_plan_salle();
  void ouvre_styles_cuisine();

 protected:
  void prepare_propres() override;
  void lit_propres() override;
  void sauve_propres() override;
};
