/*
 * Lets the user pick a serial port and its four settings, exchanging both with the caller through
 * the single string `g.texte_travail`. `load` splits that string into a port and settings, and
 * `bonne_imp` joins them again in the same layout. Between the two, `port_` holds the chosen port
 * and the combo boxes hold the settings. The string is replaced only on leaving: by the new choice
 * after a confirmed test, or by an empty text on cancelling.
 */
#include "printer_setup/Param_serie.h"

#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "printer_setup/imprimante_ticket.h"

namespace printer_setup {

namespace {

using ui::Kind;

constexpr const char* kNumerosParamSerie[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
constexpr const char* kLegendesParamSerie[] = {" Vitesse du port série", " Parité", " Nb de bits", " Bit de Stop"};

const std::vector<ui::ControlDef>& table_param_serie() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    for (int k = 0; k < 8; ++k) v.push_back({"ccb", k, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}});
    v.push_back({"Label7", 0, Kind::label, 570, 420, 14295, 345, "Paramétrage de base d'un port série (Rs 232)",
                 {"Arial", 12, true}, "",
                 {.fore = ui::rgb(255, 255, 255), .back = ui::rgb(128, 0, 0), .alignment = ui::vbCenter}});
    // The label's index is the port number, so a click passes it straight to `montre_port`.
    for (int n = 1; n <= 12; ++n)
      v.push_back({"Label8", n, Kind::label, 780 + 1185 * (n - 1), 2340, 735, 585, kNumerosParamSerie[n],
                   {"Arial", 20.25}, "", {.alignment = ui::vbCenter, .border_style = 1}});
    const char* combos[] = {"Combo1", "Combo2", "Combo3", "Combo4"};
    for (int i = 0; i < 4; ++i) {
      v.push_back({"Label1", i, Kind::label, 690, 7560 + 480 * i, 2900, 390, kLegendesParamSerie[i], {"Arial", 12},
                   "", {.border_style = 1}});
      v.push_back({combos[i], 0, Kind::combo_box, 3690, 7560 + 480 * i, 2400, 390, "", {"Arial", 12}, "",
                   {.back = ui::rgb(255, 255, 192)}});
    }
    v.push_back({"Label14", 0, Kind::label, 10680, 5520, 3000, 1200, "Test d'impression", {"Arial", 14.25, true}, "",
                 {.back = ui::rgb(192, 255, 192), .alignment = ui::vbCenter, .border_style = 1}});
    bouton_prog::ajoute_place_bouton(v, 0, 13770, 9510);
    return v;
  }();
  return t;
}

}  // namespace

Param_serie::Param_serie() : ui::Form("Param_serie") {}

void Param_serie::load() {
  set_caption("Paramétrage de base d'un port série (Rs 232)");
  set_border_style(0);
  set_back_colour(ui::rgb(255, 255, 255));
  apply(table_param_serie());
  bt_prog.on_click = [this](int i) { if (i == 0) annule(); };
  li_prog.on_click = [this](int i) { if (i == 0) annule(); };
  Label8.on_click = [this](int n) { montre_port(n); };
  Label14.on_click = [this] { bonne_imp(); };
  etapes::etape([&] {
    gesecra::plein_ecran(*this);
    X_CAIS_22::place_cadre_habillage(*this);
  });
  etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:124:Annuler"); });
  const std::string recu = g.texte_travail;
  int port = 1;
  std::string reglages = recu;
  // Positions count from 1: "##03#9600,n,8,1" gives port 3 from characters 3 and 4, and
  // "9600,n,8,1" from character 6 on. Text without "##" is taken whole as settings, with port 1.
  if (txt::starts_with(recu, "##")) {
    port = static_cast<int>(txt::val(txt::mid(recu, 3, 2)));
    reglages = txt::mid(recu, 6);
  }
  montre_port(port >= 1 && port <= 12 ? port : 1);
  if (txt::trim(reglages).empty()) reglages = "9600,n,8,1";
  const auto champs = imprimante_ticket::lit_serie(reglages);
  ui::ComboBox* boites[] = {&Combo1, &Combo2, &Combo3, &Combo4};
  for (int i = 0; i < 4; ++i) boites[i]->set_text(champs[i]);
}

// Repaints all twelve labels so that exactly one is orange. `port` must be 1 to 12, as `load`
// ensures and the label indexes guarantee.
void Param_serie::montre_port(int port) {
  port_ = port;
  for (int n = 1; n <= 12; ++n)
    Label8[n].set_back_colour(n == port ? ui::rgb(255, 128, 0) : ui::rgb(255, 255, 255));
}

void Param_serie::annule() {
  g.texte_travail.clear();
  unload();
}

void Param_serie::bonne_imp() {
  boite_message::message("ON|Le texte 'Le test d'impression à réussi..' apparait-il sur votre ticket avec les accents ?",
                         4);
  // Any answer but 6 keeps the page open with `g.texte_travail` untouched, so the user can change
  // the settings and try again.
  if (g.msg_reponse != 6) return;
  // The port is padded to two digits because `load` reads it at a fixed width: port 3 becomes
  // "##03#".
  g.texte_travail = "##" + txt::zeros(port_, 2) + "#" +
                    imprimante_ticket::ecrit_serie({Combo1.text(), Combo2.text(), Combo3.text(), Combo4.text()});
  unload();
}

}  // namespace printer_setup
