/*
 * Offers the prices of the article in g.fiche_article as grid rows and writes the picked row back
 * into the shared globals. Loading centres, skins and colours the form, then fills the grid; a
 * click hands its row number to choisit(). The choices are kept nowhere but in the grid: level,
 * price and family letter are read back from its cell texts, so the columns written by remplit()
 * and those read by choisit() must agree.
 */
#include "till/article_tools/chtardii.h"

#include <vector>

#include "common/articles/modiutarffi.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"

namespace {

using ui::ControlDef;
using ui::Kind;

const std::vector<ControlDef>& table_chtardii() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    X_CAIS_22::ajoute_places_cadre(v);
    v.push_back({"Label1", 0, Kind::label, 600, 540, 6960, 480, "Choisissez le Tarif", {"Arial", 14, true}});
    // Large type for a finger on a touch screen.
    v.push_back({"g1", 0, Kind::grid, 600, 1140, 6960, 4800, "", {"Arial", 20, true}});
    return v;
  }();
  return t;
}

constexpr int largeur_code = 2535;
constexpr int hauteur_ligne = 600;  // a row as high as the grid's 20-point font
const ui::Colour kNoirChtardii = ui::rgb(0, 0, 0);
const ui::Colour kBlancChtardii = ui::rgb(0xFF, 0xFF, 0xFF);

}  // namespace

chtardii::chtardii() : Form("chtardii") {
  set_caption("Choix de tarif");
  set_border_style(0);
  move(left(), top(), 8160, 6540);
  set_key_preview(true);
  apply(table_chtardii());
  g1.on_click = [this] { choisit(g1.row()); };
}

void chtardii::load() {
  etapes::etape([&] { gesecra::centre_premier_plan(*this); });
  etapes::etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  etapes::etape([&] { remplit(); });
}

void chtardii::remplit() {
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  g1.set_cols(3);
  g1.set_rows(1);
  g1.set_col_width(0, largeur_code);
  g1.set_col_width(1, g1.width() - 285 - largeur_code);
  g1.set_col_width(2, 0);  // the family letter is kept, never shown
  g1.set_col_alignment(0, ui::flexAlignCenterCenter);
  g1.set_col_alignment(1, ui::flexAlignRightCenter);
  g1.set_text_matrix(0, 0, "Standard");
  g1.set_text_matrix(0, 1, formate_montant(g.fiche_article.prix_vente, g.format_montant) + " ");
  // An empty family code leaves this cell empty, and choisit() then leaves g.famille_imposee as it
  // was.
  g1.set_text_matrix(0, 2, txt::ucase(txt::left(g.fiche_article.code_famille, 1)));
  // The sale has just (re)opened the tariff file; the chain opens it when it is closed.
  for (const enr_tarif_article& t : modiutarffi::chaine(g.fiche_article.premier_tarif)) {
    const std::string nom = modiutarffi::nom_niveau(t);
    // instr counts from 1 and gives 0 for a level that is not listed. The colour is read from p +
    // 12, which counts on a name 11 characters long: with '#' at 1, the name fills 2 to 12 and the
    // colour 13 to 21.
    const int p = txt::trim(nom).empty() ? 0 : txt::instr(g.liste_tarifs, "#" + nom);
    if (p == 0) continue;
    const int r = g1.rows();
    g1.set_rows(r + 1);
    g1.set_text_matrix(r, 0, nom);
    g1.set_text_matrix(r, 1, formate_montant(t.prix, g.format_montant) + " ");
    // Family 0 gives "A" and 19 gives "T"; a number outside that range gives no letter, so the row
    // imposes no family.
    g1.set_text_matrix(r, 2, t.famille >= 0 && t.famille < 20 ? std::string(1, char('A' + t.famille)) : "");
    // The level's colour: the 9 digits after its name in the list.
    const auto couleur = static_cast<ui::Colour>(txt::val(txt::mid(g.liste_tarifs, p + 12, 9)));
    for (int c = 0; c < 2; ++c) {
      g1.set_cell_back_colour(r, c, g.style_tarif == 1 ? couleur : kBlancChtardii);
      g1.set_cell_fore_colour(r, c, g.style_tarif == 1 ? kNoirChtardii : couleur);
    }
  }
  for (int r = 0; r < g1.rows(); ++r) g1.set_row_height(r, hauteur_ligne);
}

void chtardii::choisit(int rangee) {
  if (rangee < 0 || rangee >= g1.rows()) return;
  // The 40-character limit cuts the level, not the name: a 35-character name followed by "
  // (Standard)" keeps just " (Sta".
  g.fiche_article.designation = txt::left(
      txt::trim(g.fiche_article.designation) + " (" + txt::trim(g1.text_matrix(rangee, 0)) + ")", 40);
  // Read from the formatted text, so the price carries the decimals of g.format_montant.
  g.fiche_article.prix_vente = txt::val(g1.text_matrix(rangee, 1));
  if (!g1.text_matrix(rangee, 2).empty()) g.famille_imposee = g1.text_matrix(rangee, 2);
  unload();
}

void chtardii::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  key_ascii = 0;
  unload();
}
