#include "printer_setup/Form2.h"

#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/bouton_prog.h"
#include "common/peripherals/TIROIR.h"
#include "common/stores/CAIS_INI.h"
#include "printer_setup/outil.h"

namespace printer_setup {

namespace {

using ui::Kind;

const std::vector<ui::ControlDef>& table_form2() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"Label4", 0, Kind::label, 8910, 300, 3000, 330, "Taille des caractères", {}, "", {.transparent = true}},
        {"Combo1", 0, Kind::combo_box, 8940, 660, 2175, 390, "", {}},
        {"Check1", 0, Kind::check_box, 8940, 1200, 2445, 615, "Ecriture en Gras", {}},
        {"Label5", 0, Kind::label, 180, 240, 7000, 1500,
         "Nombre de caracteres a ajouter avant chaque ligne pour cadrer l'écriture dans le ticket. (Si zero "
         "l'ecriture sera collé sur la gauche du ticket)",
         {}, "", {.transparent = true, .word_wrap = true}},
        {"Combo2", 0, Kind::combo_box, 180, 2250, 2445, 390, "", {}},
        {"Label6", 0, Kind::label, 8250, 1950, 5000, 900,
         "Nombre de lignes à envoyer à la fin du ticket pour pouvoir le déchirer ou le découper ", {}, "",
         {.transparent = true, .word_wrap = true}},
        {"Combo3", 0, Kind::combo_box, 8250, 2970, 2955, 390, "", {}},
    };
    bouton_prog::ajoute_place_bouton(v, 0, 13950, 9120);
    return v;
  }();
  return t;
}

}  // namespace

Form2::Form2() : ui::Form("Form2") {}

void Form2::load() {
  set_caption("Parametrage imprimante ticket ");
  set_border_style(1);
  set_back_colour(ui::rgb(255, 255, 255));
  set_font({"Arial", 12});
  move(left(), top(), 15270, 10650);
  apply(table_form2());
  bt_prog.on_click = [this](int i) { if (i == 0) enregistre_reglages(); };
  li_prog.on_click = [this](int i) { if (i == 0) enregistre_reglages(); };
  etapes::etape([&] { FORM31::centre_fenetre(*this); });
  etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:124:Valider"); });
  etapes::etape([&] {
    for (int n = 4; n <= 14; ++n) Combo1.add_item(std::to_string(n));
    for (int n = 0; n <= 15; ++n) {
      Combo2.add_item(std::to_string(n));
      Combo3.add_item(std::to_string(n));
    }
  });
  etapes::etape([&] {
    const std::string p697 = CAIS_INI::lit_parametre(697);
    int taille = static_cast<int>(txt::val(p697));
    if (taille < 6 || taille > 24) taille = 9;
    Combo1.set_text(std::to_string(taille));
    Check1.set_value(txt::val(txt::mid(p697, 11)) != 0 ? ui::vbChecked : ui::vbUnchecked);
    Combo2.set_text(std::to_string(static_cast<int>(txt::val(CAIS_INI::lit_parametre(19)))));
    Combo3.set_text(std::to_string(static_cast<int>(txt::val(CAIS_INI::lit_parametre(22)))));
  });
}

void Form2::enregistre_reglages() {
  const std::pair<int, std::string> fiches[] = {
      {697, txt::left(txt::pad_right(Combo1.text(), 9), 9) + ":" + (Check1.value() == ui::vbChecked ? "1" : "0")},
      {19, Combo2.text()},
      {22, Combo3.text()},
  };
  for (const auto& [n, v] : fiches) {
    CAIS_INI::ecrit_parametre(n, v);
    if (outil::canal_peripheriques == outil::canal_fichier_poste) TIROIR::ecrit_fichier_peripheriques(n, v);
  }
  unload();
}

}  // namespace printer_setup
