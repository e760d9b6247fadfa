#include "printer_setup/Param_serie.h"

#include <cmath>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/images.h"
#include "printer_setup/essai_serie.h"
#include "printer_setup/reglages_poste.h"

namespace printer_setup {

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr int intervalle_scan_param_serie = 3000;
constexpr int intervalle_clignote_param_serie = 1500;
constexpr int fiche_accents_param_serie = 84;
constexpr ui::Style texte_param_serie{.fore = ui::rgb(192, 64, 0), .transparent = true, .word_wrap = true};
constexpr ui::Style cache_param_serie{.visible = false, .fore = ui::rgb(192, 64, 0), .transparent = true,
                                      .word_wrap = true};

const std::vector<ControlDef>& table_param_serie() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    page_serie::lignes_communes(v, false);
    v.push_back({"Shape3", 0, Kind::shape, 600, 3600, 2745, 1425, "", {}, "",
                 {.shape = ui::vbShapeRoundedRectangle, .border_colour = ui::rgb(192, 64, 0), .border_width = 2}});
    v.push_back({"Image2", 0, Kind::image, 720, 3840, 960, 960, "", {}, "", {.stretch = true}});
    v.push_back({"Label10", 0, Kind::label, 1740, 3720, 1560, 1185, "Lancer le Scan des ports séries ", {}, "",
                 texte_param_serie});
    v.push_back({"Label11", 0, Kind::label, 600, 3600, 2745, 1425, "", {}, "", {.transparent = true}});
    v.push_back({"Frame1", 0, Kind::frame, 4620, 3570, 4155, 1455, "", {}, "",
                 {.visible = false, .back = ui::rgb(255, 255, 255)}});
    v.push_back({"Image4", 0, Kind::image, 4740, 3810, 960, 960, "", {}, "", {.visible = false, .stretch = true}});
    v.push_back({"Label12", 0, Kind::label, 5820, 3630, 2895, 1335,
                 "Cliquez sur le bouton 'OK' dés que votre imprimante ticket iimprimera des lignes", {}, "",
                 cache_param_serie});
    v.push_back({"Label13", 0, Kind::label, 4620, 3570, 4155, 1455, "", {}, "", {.visible = false, .transparent = true}});
    v.push_back({"Timer1", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.enabled = false, .interval = intervalle_scan_param_serie}});
    v.push_back({"Timer2", 0, Kind::timer, 0, 0, 0, 0, "", {}, "",
                 {.enabled = false, .interval = intervalle_clignote_param_serie}});
    bouton_prog::ajoute_place_bouton(v, 0, 13770, 9510);
    bouton_prog::ajoute_place_bouton(v, 1, 7380, 8910);
    return v;
  }();
  return t;
}

}  // namespace

Param_serie::Param_serie() : page_serie("Param_serie") {
  set_caption("Paramétrage du port série");
  apply(table_param_serie());
  Label11.on_click = [this] { Label11_Click(); };
  Label13.on_click = [this] { Label13_Click(); };
  Label14.on_click = [this] { Label14_Click(); };
  Label8.on_click = [this](int n) { Label8_Click(n); };
  Timer1.on_timer = [this] { test_port(); };
  Timer2.on_timer = [this] { Shape6.set_visible(!Shape6.visible()); };
}

void Param_serie::load() { ouverture(); }

void Param_serie::ouverture() {
  prepare_page();
  for (const char* b : {"000:124:Annuler", "001:146:param"})
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etapes::etape([&] {
    Image2.set_picture(images::icone_bouton(127));
    Image4.set_picture(images::icone_bouton(124));
  });
  port_courant_ = 0;
  reglage_recu_ = g.texte_travail;
  etapes::etape([&] { decode_serie(); });
  etapes::etape([&] { select_serie(port_decode_); });
}

void Param_serie::decode_serie() {
  g.texte_travail = reglage_recu_;
  port_decode_ = 0;
  std::string texte = g.texte_travail;
  if (txt::left(txt::pad_right(texte, 2), 2) == "##") {
    port_decode_ = static_cast<int>(std::nearbyint(txt::val(txt::mid(texte, 3, 2))));
    texte = txt::mid(texte, 6);
  }
  if (port_decode_ < 1 || port_decode_ > nombre_ports) port_decode_ = 1;
  port_courant_ = port_decode_;
  if (txt::trim(texte).empty()) texte = essai_serie::reglages_defaut;
  affiche_reglages(texte);
}

void Param_serie::test_port() {
  if (arret_scan_) {
    arret_scan_ = false;
    return;
  }
  port_courant_ = port_courant_ % nombre_ports + 1;
  select_serie(port_courant_);
  test_impression();
}

void Param_serie::bonne_imp() {
  if (!confirme_test()) return;
  const std::string accent = txt::left(Combo5.text(), 1);
  if (!reglages_poste::ecrit(fiche_accents_param_serie, accent)) {
    boite_message::message("Le mode des accents n'a pas pu être enregistré (paramètre 84) : vérifiez le fichier des "
                           "réglages du poste, puis refaites le test.");
    return;
  }
  g.texte_travail = "##" + txt::zeros(port_courant_, 2) + "#" + reglages();
  unload();
}

void Param_serie::annule() {
  g.texte_travail = "";
  unload();
}

void Param_serie::reprend_defaut() {
  g.texte_travail = essai_serie::reglages_defaut;
  ouverture();
}

void Param_serie::bouton(int i) {
  if (i == 0) annule();
  else if (i == 1) reprend_defaut();
}

void Param_serie::colore_test(bool echec) {
  if (Label8.exists(port_courant_))
    Label8[port_courant_].set_back_colour(echec ? ui::rgb(255, 128, 128) : ui::rgb(192, 255, 192));
}

void Param_serie::tuile_ok(bool visible) { montre({&Frame1, &Image4, &Label12, &Label13}, visible); }
void Param_serie::tuile_essai(bool visible) { montre({&Frame2, &Image5, &Label15, &Label14}, visible); }
void Param_serie::attente(bool visible) { montre({&Frame3, &Shape6, &Label17, &Label18}, visible); }

void Param_serie::Label11_Click() {
  tuile_ok(true);
  tuile_essai(false);
  attente(true);
  test_port();
  Timer1.set_interval(intervalle_scan_param_serie);
  Timer1.set_enabled(true);
  Timer2.set_interval(intervalle_clignote_param_serie);
  Timer2.set_enabled(true);
}

void Param_serie::Label13_Click() {
  arret_scan_ = true;
  Timer1.set_enabled(false);
  Timer2.set_enabled(false);
  attente(false);
  tuile_ok(false);
  tuile_essai(true);
  bonne_imp();
}

void Param_serie::Label14_Click() {
  test_impression();
  if (erreur_test_) signale_mauvais_port();
  else bonne_imp();
}

void Param_serie::Label8_Click(int n) {
  Timer1.set_enabled(false);
  arret_scan_ = true;
  tuile_ok(false);
  tuile_essai(true);
  port_courant_ = n;
  select_serie(n);
}

}  // namespace printer_setup
