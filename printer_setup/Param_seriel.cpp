#include "printer_setup/Param_seriel.h"

#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/peripherals/TIROIR.h"

namespace printer_setup {

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr int fiche_reglages_param_seriel = 1;
constexpr int fiche_nom_param_seriel = 2;
constexpr ui::Style legende_param_seriel{.back = ui::rgb(255, 255, 255), .border_style = 1};

const std::vector<ControlDef>& table_param_seriel() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    page_serie::lignes_communes(v, true);
    v.push_back({"Label11", 0, Kind::label, 660, 5610, 2880, 375, " Nom de l'imprimante", {}, "", legende_param_seriel});
    v.push_back({"Text1", 0, Kind::text_box, 3660, 5610, 3540, 390, "", {}, "", {.back = ui::rgb(255, 255, 192)}});
    v.push_back({"Line2", 0, Kind::line, 660, 8760, 7200, 8760, "", {}, "",
                 {.border_style = 3, .border_colour = ui::rgb(192, 64, 0)}});
    v.push_back({"Label10", 0, Kind::label, 660, 9000, 2880, 375, " Codes initialisation", {}, "", legende_param_seriel});
    for (int i = 0; i < Param_seriel::nombre_codes; ++i)
      v.push_back({"Text8", i, Kind::text_box, 3660 + 570 * (i % 6), i < 6 ? 9000 : 9450, 495, 360, "", {}, "",
                   {.back = ui::rgb(192, 255, 192)}});
    bouton_prog::ajoute_place_bouton(v, 0, 13740, 9510);
    return v;
  }();
  return t;
}

}  // namespace

Param_seriel::Param_seriel() : page_serie("Param_seriel") {
  set_caption("Paramétrage des imprimantes série");
  apply(table_param_seriel());
  Label14.on_click = [this] { Label14_Click(); };
  Label8.on_click = [this](int n) { Label8_Click(n); };
}

void Param_seriel::load() {
  prepare_page();
  if (port_courant_ < 1) port_courant_ = 1;
  etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:129:Annuler"); });
  etapes::etape([&] { decode_serie(); });
  etapes::etape([&] { select_serie(port_courant_); });
}

bool Param_seriel::decode_serie() {
  profil_charge_ = TIROIR::ouvre_fichier_port_serie(port_courant_);
  if (!profil_charge_) {
    signale_fichier("ouvert");
    return false;
  }
  Text1.set_text(txt::trim(TIROIR::lit_fichier_port_serie(fiche_nom_param_seriel)));
  affiche_reglages(TIROIR::lit_fichier_port_serie(fiche_reglages_param_seriel));
  for (int i = 0; i < nombre_codes; ++i)
    Text8[i].set_text(txt::left(TIROIR::lit_fichier_port_serie(premiere_fiche_codes + i), 3));
  return true;
}

bool Param_seriel::ecrit_serie() {
  bool ok = TIROIR::ouvre_fichier_port_serie(port_courant_);
  g.texte_travail = reglages();
  ok = ok && TIROIR::ecrit_fichier_port_serie(fiche_reglages_param_seriel, g.texte_travail) &&
       TIROIR::ecrit_fichier_port_serie(fiche_nom_param_seriel, txt::trim(Text1.text()));
  for (int i = 0; ok && i < nombre_codes; ++i)
    ok = TIROIR::ecrit_fichier_port_serie(premiere_fiche_codes + i, txt::trim(Text8[i].text()));
  TIROIR::ferme_fichier_port_serie();
  if (!ok) signale_fichier("enregistré");
  return ok;
}

void Param_seriel::signale_fichier(const char* action) {
  boite_message::message("Le profil du port série N° " + std::to_string(port_courant_) + " (fichier Souvprt" +
                         std::to_string(port_courant_) + ".wdo) n'a pas pu être " + action +
                         " : vérifiez les droits du dossier du programme.");
}

void Param_seriel::bonne_imp() {
  confirme_test();
  ecrit_serie();
}

void Param_seriel::annule() {
  g.texte_travail = "";
  TIROIR::ferme_fichier_port_serie();
  unload();
}

void Param_seriel::bouton(int i) {
  if (i == 0) annule();
}

void Param_seriel::Label14_Click() {
  test_impression();
  montre({&Frame3, &Shape6, &Label17, &Label18}, true);
  if (erreur_test_) signale_mauvais_port();
  else bonne_imp();
}

void Param_seriel::Label8_Click(int n) {
  montre({&Frame2, &Image5, &Label15, &Label14}, true);
  // A profile that cannot be saved keeps its port on screen, so that nothing typed is lost; one
  // that could not be read has nothing of its own to save.
  if (port_courant_ != 0 && profil_charge_ && !ecrit_serie()) return;
  port_courant_ = n;
  select_serie(n);
  decode_serie();
}

}  // namespace printer_setup
