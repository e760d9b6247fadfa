#include "till/article_tools/chtardii.h"

#include <array>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "till/article_catalogue/modiutarffi.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr std::array<ControlDef, 2> kControlesChtardii{{
    {"Label1", 0, Kind::label, 240, 120, 6600, 480, "Choisissez le Tarif", {"Arial", 14, true}},
    {"g1", 0, Kind::grid, 240, 720, 6600, 4200, "", {"Arial", 16, true}},
}};

constexpr int largeur_code = 2535;
constexpr int hauteur_ligne = 480;  // a row as high as the grid's 16-point font

}  // namespace

chtardii::chtardii() : Form("chtardii") {
  set_caption("Choix de tarif");
  move(left(), top(), 7200, 5400);
  set_key_preview(true);
  apply(kControlesChtardii);
  g1.on_click = [this] { choisit(g1.row()); };
}

void chtardii::load() {
  gesecra::centre_premier_plan(*this);
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  g1.set_cols(3);
  g1.set_rows(1);
  g1.set_col_width(0, largeur_code);
  g1.set_col_width(1, g1.width() - 285 - largeur_code);
  g1.set_col_alignment(0, ui::flexAlignCenterCenter);
  g1.set_col_alignment(1, ui::flexAlignRightCenter);
  g1.set_text_matrix(0, 0, "Standard");
  g1.set_text_matrix(0, 1, formate_montant(g.fiche_article.prix_vente, g.format_montant) + " ");
  g1.set_text_matrix(0, 2, txt::ucase(txt::left(g.fiche_article.code_famille, 1)));
  // The sale has just (re)opened the tariff file; the chain opens it when it is closed.
  for (const enr_tarif_article& t : modiutarffi::chaine(g.fiche_article.premier_tarif)) {
    const std::string nom = modiutarffi::nom_niveau(t);
    if (txt::trim(nom).empty() || txt::instr(g.liste_tarifs, "#" + nom) == 0) continue;
    const int r = g1.rows();
    g1.set_rows(r + 1);
    g1.set_text_matrix(r, 0, nom);
    g1.set_text_matrix(r, 1, formate_montant(t.prix, g.format_montant) + " ");
    g1.set_text_matrix(r, 2, t.famille >= 0 && t.famille < 20 ? std::string(1, char('A' + t.famille)) : "");
  }
  for (int r = 0; r < g1.rows(); ++r) g1.set_row_height(r, hauteur_ligne);
}

void chtardii::choisit(int rangee) {
  if (rangee < 0 || rangee >= g1.rows()) return;
  g.fiche_article.designation = txt::left(
      txt::trim(g.fiche_article.designation) + " (" + txt::trim(g1.text_matrix(rangee, 0)) + ")", 40);
  g.fiche_article.prix_vente = txt::val(g1.text_matrix(rangee, 1));
  if (!g1.text_matrix(rangee, 2).empty()) g.famille_imposee = g1.text_matrix(rangee, 2);
  unload();
}

void chtardii::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  key_ascii = 0;
  unload();
}
