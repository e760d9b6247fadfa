// `aide_inst` "Aide à l'installation des Périphériques": one full-screen page of the peripherals
// the till works with, each a framed zone. A click on a zone starts its set-up: the printer
// set-up tool `qzi_serie` with the page asked for in record 195 of the per-post parameter file,
// the display set-up tool `Dispeno`, or the cheque question and the cheque companion. The check
// box switches the touch-screen mode (parameter 42). Shown last by the first-run assistant
// (button "Suite", and one second after opening the offer to set the printer up) and from the
// tools menu (button "Fin"). Closing reloads the printer roles and the receipt-printer and
// drawer settings that the tools may have written meanwhile.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/ui.h"

class aide_inst : public ui::Form {
 public:
  aide_inst();

  enum Zone { ticket = 0, afficheur, tactile, codes_barres, tiroir, cheques, etiquettes, balance, nombre_zones };

  ui::ControlArray<ui::Shape> cadre{*this, "cadre"};
  ui::ControlArray<ui::Image> image_zone{*this, "image_zone"};
  ui::ControlArray<ui::Label> titre_zone{*this, "titre_zone"};
  ui::ControlArray<ui::Label> texte_zone{*this, "texte_zone"};
  ui::ControlArray<ui::Label> zone{*this, "zone"};  // transparent click areas over the zones
  ui::Label attention{*this, "attention"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};
  ui::Image coche{*this, "coche"};
  ui::Label lb_tactile{*this, "lb_tactile"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Timer Timer1{*this, "Timer1"};

  void zone_Click(int z);
  void bascule_tactile();
  void bt_prog_Click(int index);

  // Page requests of record 195, before padding.
  static constexpr const char* demande_tiroir = "#TIRIND#";
  static constexpr const char* demande_etiquettes = "#ETIQUE#";
  static constexpr const char* demande_balance = "#BALANCE#";
  static constexpr const char* outil_imprimante = "qzi_serie";
  static constexpr const char* outil_afficheur = "Dispeno";

  // How a set-up tool is started by its name, from the bin folder with the program folder as
  // its current folder, without waiting: true when it started. Tests put a stand-in here.
  static std::function<bool(const std::string&)>& lanceur();

 protected:
  void load() override;

 private:
  void demande_qzi_serie(const char* demande);
  void lance(const char* programme);
  void question_cheques();
  void propose_imprimante();
  void affiche_coche();
};
