/*
 * Builds a grid of 20 family buttons from a control table and turns a click or a typed letter into
 * an answer string. The dialog talks to its caller through two globals: load takes the requests
 * from g.msg_texte and g.texte_travail and clears both, so they must be set before the form loads.
 * Clicks, letters and the two extra buttons end in choisit, which stores the answer in g.msg_texte
 * and unloads the form. Captions come from the global name and rate tables, button pictures from
 * colour numbers in the quick-key file.
 */
#include "common/articles/ch_fam.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr int kFamillesChFam = 20;
constexpr int kLargeurChFam = 1635;
constexpr int kHauteurBoutonChFam = 945;

// Five columns and four rows, filled left to right: button 7 is in column 2 of row 1, counted from
// 0, so it sits at 840 + 4200 = 5040 across and 1440 + 1200 = 2640 down.
constexpr int gauche_ch_fam(int i) { return 840 + 2100 * (i % 5); }
constexpr int haut_ch_fam(int i) { return 1440 + 1200 * (i / 5); }

const std::vector<ControlDef>& table_ch_fam() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    for (int k = 0; k < 8; ++k) v.push_back({"ccb", k, Kind::image, 0, 0, 480, 480});
    v.push_back({"Label1", 0, Kind::label, 840, 600, 10035, 600,
                 "Sélectionnez la Famille choisie en cliquant sur le bouton ou en tapant la lettre", {"Arial", 12, true}, "",
                 {.alignment = ui::vbCenter, .transparent = true, .word_wrap = true}});
    // One marking frame around each button, 90 to the left and 60 above it; the marked one shows.
    for (int i = 0; i < kFamillesChFam; ++i)
      v.push_back({"Shape1", i, Kind::shape, gauche_ch_fam(i) - 90, haut_ch_fam(i) - 60, kLargeurChFam + 180,
                   kHauteurBoutonChFam + 120, "", {}, "",
                   {.visible = false, .shape = 0, .border_colour = 0x0000FF, .border_width = 3}});
    for (int i = 0; i < kFamillesChFam; ++i) {
      v.push_back({"bt_fam", i, Kind::image, gauche_ch_fam(i), haut_ch_fam(i), kLargeurChFam, kHauteurBoutonChFam, "", {}, "",
                   {.stretch = true}});
      v.push_back({"li_fam", i, Kind::label, gauche_ch_fam(i) + 60, haut_ch_fam(i) + 60, kLargeurChFam - 120,
                   kHauteurBoutonChFam - 120, "", {"Arial", 8.25, true}, "", {.transparent = true, .word_wrap = true}});
    }
    // At 7380 these two places lie beyond the short form's height of 6945 but within the tall
    // one's 9240, so the height set in load must stay in step with them.
    bouton_prog::ajoute_place_bouton(v, 0, 7800, 7380);
    bouton_prog::ajoute_place_bouton(v, 1, 9240, 7380);
    return v;
  }();
  return t;
}

// A button's colour number from record i + 2 of the quick keys; the file is opened without
// disturbing the article buffer its opener reads into.
int couleur_ch_fam(int i) {
  recfile::File& f = CAIS_INI::fichier_touches_rapides();
  if (!f.is_open()) {
    const enr_article garde = g.fiche_article;
    CAIS_INI::ouvre_touches_rapides();
    g.fiche_article = garde;
  }
  return enr_article::read(f, i + 2).no_composition;
}

}  // namespace

ch_fam::ch_fam() : Form("ch_fam") {
  set_caption("Choix d'une famille");
  set_border_style(0);
  set_key_preview(true);
  move(left(), top(), 11715, hauteur_familles);
  apply(table_ch_fam());
  bt_fam.on_click = [this](int i) { choisit(std::to_string(i)); };
  li_fam.on_click = [this](int i) { choisit(std::to_string(i)); };
  auto bouton = [this](int i) {
    if (i == 0) choisit("*");
    else if (i == 1) choisit("");
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

std::string ch_fam::libelle(int i, bool tva) {
  const std::string lettre(1, static_cast<char>('A' + i));
  const std::string nom = txt::trim(txt::mid(g.tab_noms_taux[size_t(i)], 3));
  // The blank second line keeps the name on the third line, where it also stands when the rate is
  // shown.
  if (!tva) return lettre + g.crlf + std::string(20, ' ') + g.crlf + nom;
  // A rate that is NaN or infinite is shown as 0.
  const double taux = g.tab_taux_tva[size_t(i)];
  return lettre + g.crlf + "-(Tva:" + money::text(std::isfinite(taux) ? taux : 0, 2) + "%)-" + g.crlf + nom;
}

void ch_fam::load() {
  // Left any way but a choice, the dialog answers no choice.
  const bool tous = g.msg_texte == "#CH#";
  // The request is saved in tous first, because the same global carries the answer back: "#CH#"
  // left in it would reach the caller as if it were a choice.
  g.msg_texte.clear();
  // Short, the dialog keeps both buttons hidden below its bottom: only a family can be chosen.
  for (int i : {0, 1})
    for (ui::Control* c : std::initializer_list<ui::Control*>{&bt_prog[i], &im_prog[i], &li_prog[i]}) c->set_visible(false);
  if (tous)
    etapes::etape([this] {
      bouton_prog::affiche_bouton_prog(*this, "001:129:Annuler");
      bouton_prog::affiche_bouton_prog(*this, "000:150:Tous");
    });
  move(left(), top(), width(), tous ? hauteur_tous : hauteur_familles);
  const std::string demande = g.texte_travail;
  g.texte_travail.clear();
  const bool tva = demande == "#AVTVV";
  const bool marque = txt::starts_with(demande, "#SELM#");
  etapes::etape([this] { X_CAIS_22::place_cadre_habillage(*this); });
  etapes::etape([this] { FORM31::centre_fenetre(*this); });
  etapes::etape([this] { gesecra::applique_couleurs(*this); });
  for (int i = 0; i < kFamillesChFam; ++i) {
    etapes::etape([&] {
      const int c = couleur_ch_fam(i);
      // A colour number that has no picture falls back to picture 0.
      bt_fam[i].set_picture(ressources().bt_coul[ressources().bt_coul.exists(c) ? c : 0].picture());
    });
    li_fam[i].set_caption(libelle(i, tva));
  }
  // The frames are cleared here because deplace_shape returns at once on an index outside 0 to 19,
  // which would leave an earlier mark showing.
  for (int k = 0; k < kFamillesChFam; ++k) Shape1[k].set_visible(false);
  // "#SELM#" is six characters long, so the index starts at the seventh: "#SELM#12" frames button
  // 12, the letter M.
  if (marque) deplace_shape(static_cast<int>(txt::val(txt::mid(demande, 7))));
}

void ch_fam::deplace_shape(int i) {
  if (i < 0 || i >= kFamillesChFam) return;
  for (int k = 0; k < kFamillesChFam; ++k) Shape1[k].set_visible(k == i);
}

void ch_fam::form_key_press(int& key_ascii) {
  // 'c' is 99, becomes 67 ('C') and answers "2"; 'U' is the first letter refused. A key that is
  // taken is set to 0, the others are left unchanged.
  const int c = key_ascii >= 'a' && key_ascii <= 'z' ? key_ascii - 32 : key_ascii;
  if (c < 'A' || c >= 'A' + kFamillesChFam) return;
  key_ascii = 0;
  choisit(std::to_string(c - 'A'));
}

void ch_fam::choisit(const std::string& reponse) {
  g.msg_texte = reponse;
  unload();
}
