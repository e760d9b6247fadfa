#include "settings/codes_barres/cretcpo.h"

#include <optional>
#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/colonnes_grille.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/setup/qzcoo.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "settings/codes_barres/regles_codes_barres.h"
#include "settings/options/page_options.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;
using boite_message::message;

constexpr int kParamRacineMacros = 1965;
constexpr int kSwitchMacros = 168;
constexpr int kLargeurGrilleCretcpo = 14985;
constexpr int kHautBarreCretcpo = 9720;
constexpr int kColonneNom = 1, kColonneChaine = 2, kColonneEffacerCretcpo = 4;

// Column 2 takes the rest of the grid.
constexpr colonnes_grille::Colonne kColonnesCretcpo[] = {
    {"N°", 1000, ui::flexAlignCenterCenter},
    {"Nom", 3000, ui::flexAlignCenterCenter},
    {"Chaine à envoyer", 0, ui::flexAlignLeftCenter},
    {"Tempo", 1000, ui::flexAlignCenterCenter},
    {"", 390, ui::flexAlignCenterCenter},
};

const std::vector<ControlDef>& table_cretcpo() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    v.push_back({"g1", 0, Kind::grid, 180, 240, kLargeurGrilleCretcpo, 9240});
    v.push_back({"Shape1", 0, Kind::shape, 5160, kHautBarreCretcpo, 5040, 1080, "", {}, "",
                 {.shape = ui::vbShapeRoundedRectangle, .border_colour = ui::rgb(255, 128, 0), .border_width = 2}});
    v.push_back({"Label1", 0, Kind::label, 5400, kHautBarreCretcpo + 180, 2760, 720, "Activer les macro- commandes",
                 {"Arial", 12, true}, "", {.fore = ui::rgb(255, 128, 0), .transparent = true, .word_wrap = true}});
    v.push_back({"oui", 0, Kind::image, 8640, kHautBarreCretcpo + 390, 1125, 300, "", {}, "", {.stretch = true}});
    v.push_back({"Check1", 0, Kind::check_box, 8640, kHautBarreCretcpo + 390, 1125, 300, "", {}, "", {.visible = false}});
    bouton_prog::ajoute_place_bouton(v, 0, 14070, kHautBarreCretcpo);
    bouton_prog::ajoute_place_bouton(v, 1, 180, kHautBarreCretcpo);
    return v;
  }();
  return t;
}

// Macro n as stored; a record not written yet reads as a blank macro.
enr_macro lit_macro_cretcpo(int n) {
  recfile::File& f = qzcoo::fichier_macros();
  if (!f.is_open() || n + 1 > f.count()) return enr_macro{};
  return enr_macro::read(f, n + 1);
}

}  // namespace

cretcpo::cretcpo() : Form("cretcpo") {
  set_caption("Generation des touches Programmables");
  set_border_style(0);
  move(0, 0, 15360, 11070);
  apply(table_cretcpo());
  oui.on_click = [this](int) {
    Check1.set_value(Check1.value() == 1 ? 0 : 1);
    affiche_oui();
  };
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
  g1.on_dbl_click = [this] { g1_DblClick(); };
}

void cretcpo::load() {
  lus_ = m_switchi::Lus();
  etape([this] { gesecra::plein_ecran(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  etape([] { qzcoo::ouvre_lignes_graphiques(); });
  etape([this] { bouton_prog::affiche_bouton_prog(*this, "000:108:Fin"); });
  etape([this] { bouton_prog::affiche_bouton_prog(*this, "001:049:Outils"); });
  etape([this] { remplit_grille(); });
  etape([] {
    if (!txt::starts_with(CAIS_INI::lit_parametre(kParamRacineMacros), "#I#"))
      CAIS_INI::ecrit_parametre(kParamRacineMacros, "#I#885000");
  });
  Check1.set_value(m_switchi::lit_switch(kSwitchMacros) != 0 ? 1 : 0);
  affiche_oui();
}

void cretcpo::affiche_oui() {
  etape([this] { oui[0].set_picture(ressources().oui[Check1.value() != 0 ? 1 : 0].picture()); });
}

void cretcpo::remplit_grille() {
  g1.set_rows(nombre_macros + 1);
  g1.set_cols(5);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  g1.clear();
  g1.set_row(0);
  colonnes_grille::pose(g1, kColonnesCretcpo, kColonneChaine);
  ui::Font numero = g1.font();
  numero.size = 14;
  const pic::Picture& marque = ressources().minii[2].picture();
  for (int n = 1; n <= nombre_macros; ++n) {
    const enr_macro m = lit_macro_cretcpo(n);
    g1.set_row_height(n, 375);
    g1.set_text_matrix(n, 0, txt::zeros(n, 3));
    g1.set_cell_font(n, 0, numero);
    g1.set_text_matrix(n, kColonneNom, txt::trim(m.nom));
    g1.set_text_matrix(n, kColonneChaine, txt::trim(m.touches));
    g1.set_text_matrix(n, 3, m.delai != 0 ? std::to_string(m.delai) : "");
    if (!txt::trim(m.touches).empty()) {
      g1.set_cell_picture(n, kColonneEffacerCretcpo, marque);
      g1.set_cell_picture_alignment(n, kColonneEffacerCretcpo, ui::flexAlignCenterCenter);
    }
  }
  g1.set_row(1);
}

void cretcpo::g1_DblClick() {
  const int n = g1.row();
  if (n < 1 || n > nombre_macros) return;
  enr_macro m = lit_macro_cretcpo(n);
  if (txt::trim(m.nom).empty()) {
    m.nom = "Macro : " + txt::zeros(n, 3);
    g1.set_text_matrix(n, kColonneNom, m.nom);
  }
  // An input validated (button or Enter) gives its text; "Annuler" or Escape keeps the value.
  auto saisit = [this, n](const std::string& invite, int colonne, int largeur, std::string& champ) {
    message(invite + g1.text_matrix(n, colonne), 129);
    if (g.msg_reponse != 6 && g.msg_reponse != 1) return;
    champ = txt::left(g.msg_texte, largeur);
    g1.set_text_matrix(n, colonne, champ);
  };
  switch (g1.col()) {
    case kColonneNom: saisit("Entrez le nom de la macro sur le bouton ?|", kColonneNom, 27, m.nom); break;
    case kColonneChaine: saisit("Entrez la chaine de caractères ?|", kColonneChaine, 200, m.touches); break;
    case kColonneEffacerCretcpo:
      message(regles_codes_barres::question_effacement_macro(m.touches), 4);
      if (g.msg_reponse != 6) return;
      m.touches.clear();
      break;
    default: break;
  }
  recfile::File& f = qzcoo::fichier_macros();
  if (!f.is_open() || !m.write(f, n + 1))
    message("La macro " + txt::zeros(n, 3) + " n'a pas pu être enregistrée dans « " + qzcoo::nom_macros + " » (" +
            f.error() + ") : elle garde sa valeur précédente.");
  remplit_grille();
  g1.set_row(n);
}

void cretcpo::saisit_racine() {
  message("Entrez la racine de 6 caractères (Attention aux interferences codes barres il est conseillé de laisser la "
          "racine par defaut ?|" + txt::mid(CAIS_INI::lit_parametre(kParamRacineMacros), 4, 6),
          129);
  if (g.msg_reponse != 6 && g.msg_reponse != 1) return;
  const std::optional<std::string> racine = regles_codes_barres::racine_macros(g.msg_texte);
  if (!racine) {
    message(regles_codes_barres::message_racine_macros);
    return;
  }
  if (!CAIS_INI::ecrit_parametre(kParamRacineMacros, "#I#" + *racine))
    message(page_options_textes::message_non_ecrits({kParamRacineMacros}));
}

void cretcpo::enregistre_et_ferme() {
  qzcoo::ferme_fichier_macros();
  lus_.ecrit_switch(kSwitchMacros, Check1.value());
  if (!m_switchi::sauve_switchs())
    message("Le fichier des options (switch63.wdo) n'a pas pu être écrit : le réglage des macros n'est pas enregistré.");
  unload();
}

void cretcpo::bt_prog_Click(int i) {
  if (i == 0) enregistre_et_ferme();
  else if (i == 1) saisit_racine();
}
