#include "settings/statistiques/recacli.h"

#include <algorithm>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/dialogs/ch_perio.h"
#include "common/dialogs/tableau_module.h"
#include "common/framework/Module8.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/stores/CAIS_INI.h"
#include "till/customer_accounts/colonnes_grille.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kTexteRecacli{"Arial", 9.75, true};
// Rows of the grid, title row included, at least.
constexpr int kLignesRecacli = 25;

const char* const kBoutonsRecacli[] = {"000:108:Fin", "001:099:Imprime", "002:029:Export"};

const std::vector<ui::ControlDef>& table_recacli() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"g1", 0, Kind::grid, 180, 210, 14955, 8940},
        {"Label1", 0, Kind::label, 240, 9300, 1800, 300, " Date de Départ", kTexteRecacli},
        {"Text1", 0, Kind::text_box, 2160, 9240, 1800, 375, "", kTexteRecacli},
        {"Label2", 0, Kind::label, 240, 9840, 1800, 300, " Date de Fin", kTexteRecacli},
        {"Text2", 0, Kind::text_box, 2160, 9780, 1800, 375, "", kTexteRecacli},
        {"Label8", 0, Kind::label, 150, 9210, 3945, 1455, "", {}, "", {.transparent = true}},
        {"oui", 0, Kind::image, 4200, 9300, 300, 300},
        {"Label9", 0, Kind::label, 5760, 9300, 3900, 300, " Affiche les comptes non soldés", kTexteRecacli},
        {"oui", 1, Kind::image, 4200, 9840, 300, 300},
        {"Label10", 0, Kind::label, 5760, 9840, 3900, 300, " Affiche les comptes soldés", kTexteRecacli},
        {"Check1", 0, Kind::check_box, 5760, 10320, 1500, 300, " non soldés", {}, "", {.visible = false}},
        {"Check1", 1, Kind::check_box, 7320, 10320, 1500, 300, " soldés", {}, "", {.visible = false}},
    };
    // From left to right: Export, Imprime, Fin.
    const int ordre[] = {2, 1, 0};
    for (int i = 0; i <= 2; ++i) bouton_prog::ajoute_place_bouton(v, i, 11700 + ordre[i] * 1140, 9480);
    return v;
  }();
  return t;
}

}  // namespace

recacli::recacli() : Form("recacli") {
  set_caption("Dù CLients - Suivi des Crédits");
  set_width(15360);
  set_height(11070);
  apply(table_recacli());
  Label8.on_click = [this] { change_periode(); };
  Text1.on_click = [this] { change_periode(); };
  Text2.on_click = [this] { change_periode(); };
  oui.on_click = [this](int i) {
    Check1[i].set_value(Check1[i].value() ? ui::vbUnchecked : ui::vbChecked);
    affiche_oui();
  };
  Check1.on_click = [this](int) { anal_du(); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

void recacli::load() {
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : kBoutonsRecacli) etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  analyses_ = 0;
  // Ticking both boxes here is not a change of option.
  chargement_ = true;
  Check1[0].set_value(ui::vbChecked);
  Check1[1].set_value(ui::vbChecked);
  chargement_ = false;
  const std::string periode = CAIS_INI::lit_parametre(40);
  Text1.set_text(txt::trim(txt::left(periode, 10)));
  Text2.set_text(txt::trim(txt::mid(periode, 11, 10)));
  lit_tableau();
  anal_du();
  affiche_oui();
}

void recacli::lit_tableau() {
  g1.set_rows(1);
  g1.clear();
  g1.set_cols(releve_credits::nombre_colonnes);
  g1.set_rows(kLignesRecacli);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  using colonnes_grille::Colonne;
  const Colonne colonnes[] = {
      {"Nom", 0, ui::flexAlignLeftCenter},          {"Date", 1300, ui::flexAlignCenterCenter},
      {"Opération", 2000, ui::flexAlignLeftCenter}, {"Débit", 1200, ui::flexAlignRightCenter},
      {"Crédit", 1200, ui::flexAlignRightCenter},   {"Solde", 1200, ui::flexAlignRightCenter},
  };
  colonnes_grille::pose(g1, colonnes, 0);
}

void recacli::anal_du() {
  if (chargement_) return;
  ++analyses_;
  set_mouse_pointer(ui::vbHourglass);
  const releve_credits::Filtres filtres{Check1[0].value() != 0, Check1[1].value() != 0};
  releve_credits::Releve releve;
  etapes::etape([&] { Module8::ouvre_barre_progression_simple(std::max(1L, releve_credits::nombre_lignes())); });
  releve = releve_credits::etablit(Text1.text(), Text2.text(), filtres,
                                   [] { Module8::avance_barre_progression_simple(); });
  etapes::etape([&] { Module8::ferme_barre_progression(); });
  set_mouse_pointer(ui::vbDefault);
  lit_tableau();
  g1.set_rows(std::max<int>(kLignesRecacli, static_cast<int>(releve.rangees.size()) + 1));
  for (size_t i = 0; i < releve.rangees.size(); ++i) {
    const releve_credits::Rangee& r = releve.rangees[i];
    const int ligne = static_cast<int>(i) + 1;
    for (int c = 0; c < releve_credits::nombre_colonnes; ++c) g1.set_text_matrix(ligne, c, r.cellules[c]);
    if (r.fond == releve_credits::Rangee::Fond::aucun) continue;
    for (int c = releve_credits::premiere_colonne_coloree(r.fond); c < releve_credits::nombre_colonnes; ++c)
      g1.set_cell_back_colour(ligne, c, releve_credits::couleur(r.fond));
  }
  if (!releve.erreur.empty()) boite_message::message(releve.erreur);
}

void recacli::affiche_oui() {
  for (int i = 0; i <= 1; ++i) oui[i].set_picture(images::coche(Check1[i].value() != 0));
}

void recacli::change_periode() {
  if (ch_perio::choisit(Text1, Text2)) anal_du();
}

void recacli::bouton(int i) {
  switch (i) {
    case 0: ferme_ecran(); break;
    case 1: imprime_comptes(); break;
    case 2: exporte_comptes(); break;
    default: break;
  }
}

void recacli::ferme_ecran() { unload(); }

void recacli::imprime_comptes() {
  // The period goes under the title as the list's sub-title.
  tableau_module::imprime_tableau(*this, releve_credits::nombre_colonnes, 2,
                                  "|DEU|Du : " + Text1.text() + " au " + Text2.text() + "|",
                                  releve_credits::titre_impression);
}

void recacli::exporte_comptes() {
  g.format_export_ref = releve_credits::reference_export;
  g.titre_dialogue = releve_credits::nom_export;
  tableau_module::exporte_tableau(*this, releve_credits::nombre_colonnes - 1, 2, "");
}
