/*
 * Shows a full-screen list from which one value is picked, and hands the answer back in the same
 * global string that brought the request. Loading splits that string into a list kind and a
 * current value, then runs the filler for that kind. Clicks, family letters and the button all end
 * in one reply routine, which stores the answer and unloads the form. In the row lists a mark in
 * the last column tells the click handler which rows may be chosen; the category tiles do without
 * it.
 */
#include "till/article_tools/crirap.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr int kColonnesCrirap = 6;
// Holds "X" on a row that may be chosen; the tiles use columns 0 to 4 and leave it alone.
constexpr int kColonneMarqueCrirap = 5;
constexpr int kLignesCrirap = 21;
// Five tiles of 2525 take 12625, which leaves 280 of the 12905 width, the same allowance load()
// keeps beside its single column.
constexpr int kLargeurTuilesCrirap = 12905, kLargeurTuileCrirap = 2525, kTuilesParLigneCrirap = 5;
constexpr int kHauteurGrandeLigneCrirap = 1005;
constexpr const char* kUnitesCrirap[] = {"Kilo",  "Mètre", "Ticket", "Détail",  "Choix",
                                         "Prépa", "Dépôt", "Dépôt M", "Comment", "Location"};

const std::vector<ControlDef>& table_crirap() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"Label1", 0, Kind::label, 0, 0, 300, 300, "", {}, {}, {.visible = false}},
        {"g1", 0, Kind::grid, 510, 510, 8715, 10065, "", {"Arial", 11, true}},
        {"Frame1", 0, Kind::frame, 9600, 510, 5280, 2040, "Saisie Manuelle", {"Arial", 9, true}},
        {"Text1", 0, Kind::text_box, 9780, 900, 4920, 420, "", {"Arial", 12, true}},
        {"Label2", 0, Kind::label, 9780, 1440, 4920, 900, "Saisissez la valeue en mode 'Libre ' cliquez sur 'Valider'",
         {"Arial", 9}, {}, {.word_wrap = true}},
        {"Label3", 0, Kind::label, 9600, 2760, 5280, 600, "Cliquez dans la liste pour choisir le valeur de la zone",
         {"Arial", 9, true}, {}, {.word_wrap = true}},
    };
    X_CAIS_22::ajoute_places_cadre(v);
    bouton_prog::ajoute_place_bouton(v, 0, 13800, 9420);
    return v;
  }();
  return t;
}

}  // namespace

crirap::crirap() : Form("crirap") {
  set_caption("Choix de la valeur");
  set_border_style(0);
  set_key_preview(true);  // the family letters, whatever has the focus
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_crirap());
  for (ui::Control* c : {static_cast<ui::Control*>(&Text1), static_cast<ui::Control*>(&Label2)}) c->set_holder(&Frame1);
  g1.on_click = [this] { clique(g1.row(), g1.col()); };
  // The button answers with Text1, which load() filled with the current value, so leaving without
  // typing returns that value unchanged.
  bt_prog.on_click = [this](int) { repond(Text1.text()); };
  im_prog.on_click = bt_prog.on_click;
  li_prog.on_click = bt_prog.on_click;
}

void crirap::load() {
  const std::string demande = g.texte_travail;
  Label1.set_caption(txt::left(demande, 1));
  // Skips the kind digit and the one-character separator; what follows is the zone's current
  // value.
  Text1.set_text(txt::mid(demande, 3));
  etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  g1.clear();
  g1.move(510, 510, 8715, 10065);
  g1.set_cols(kColonnesCrirap);
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  g1.set_rows(kLignesCrirap);
  g1.set_top_row(0);
  g1.set_col_width(0, g1.width() - 280);
  g1.set_col_alignment(0, ui::flexAlignLeftCenter);
  Frame1.set_visible(true);
  Label3.set_visible(true);
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:124:Valider"); });
  switch (genre()) {
    case 1: etape([&] { remplit_familles(); }); break;
    case 3: etape([&] { remplit_fournisseurs(); }); break;
    case 4: etape([&] { remplit_unites(); }); break;
    case 5: etape([&] { remplit_couleurs(); }); break;
    case 6: etape([&] { remplit_categories(); }); break;
    // Another kind leaves the list empty: no row carries a mark, so only the entry field can
    // answer.
    default: break;
  }
}

// Read from Label1 rather than g.texte_travail, so later clicks and keys still know the kind; text
// that is not a number gives 0, which has no filler.
int crirap::genre() const { return static_cast<int>(txt::val(Label1.caption())); }

void crirap::repond(const std::string& reponse) {
  g.texte_travail = reponse;
  unload();
}

// `numero` only picks one of two pictures by parity, so consecutive numbers alternate; the mark
// written last makes the row selectable.
void crirap::ligne_liste(int ligne, int numero, const std::string& texte) {
  g1.set_text_matrix(ligne, 0, texte);
  g1.set_cell_picture(ligne, 0, ressources().lisbar[numero % 2].picture());
  g1.set_cell_picture_alignment(ligne, 0, ui::flexAlignLeftBottom);
  g1.set_text_matrix(ligne, kColonneMarqueCrirap, "X");
}

void crirap::remplit_familles() {
  Frame1.set_visible(false);
  for (int i = 0; i < 20; ++i)
    etape([&] {
      // Row 3, for example, reads "D - " followed by parameter 103.
      ligne_liste(i, i, std::string(1, static_cast<char>('A' + i)) + " - " + CAIS_INI::lit_parametre(100 + i));
    });
}

void crirap::remplit_fournisseurs() {
  if (!GES_CLI::ouvre_fournisseurs()) return;
  recfile::File& f = GES_CLI::fichier_fournisseurs();
  // Record 1 holds the stored count, capped here by the records present: a count of 50 in a file
  // of 41 records gives 40.
  const int32_t n = std::min<int32_t>(enr_fiche::read(f, 1).nb_fiches, static_cast<int32_t>(f.count() - 1));
  for (int32_t k = 1; k <= n; ++k)
    etape([&] {
      const enr_fiche s = enr_fiche::read(f, k + 1);
      // A deleted supplier keeps its row, empty and not to be chosen.
      if (txt::starts_with(s.nom, "(NUL)")) return;
      if (g1.rows() < k + 1) g1.set_rows(g1.rows() + 1);
      // Supplier k comes from record k + 1 and goes to row k - 1; the name is brought to exactly
      // 40 characters, so the answer keeps that width.
      ligne_liste(k - 1, k, txt::left(txt::pad_right(s.nom, 40), 40));
    });
  f.close();
}

void crirap::remplit_unites() {
  Frame1.set_visible(false);
  for (int i = 0; i < static_cast<int>(std::size(kUnitesCrirap)); ++i) ligne_liste(i, i, kUnitesCrirap[i]);
}

void crirap::remplit_couleurs() {
  Frame1.set_visible(false);
  g1.set_rows(10);
  for (int i = 0; i < 10; ++i) {
    g1.set_row_height(i, kHauteurGrandeLigneCrirap);
    etape([&] {
      g1.set_cell_picture(i, 0, ressources().bt_coul[i].picture());
      g1.set_cell_picture_alignment(i, 0, ui::flexAlignCenterCenter);
    });
    // These rows have a picture and no text, which is why a click answers with the row number.
    g1.set_text_matrix(i, kColonneMarqueCrirap, "X");
  }
}

void crirap::remplit_categories() {
  Frame1.set_visible(false);
  Label3.set_visible(false);
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:129:Annuler"); });
  g1.move(g1.left(), g1.top(), kLargeurTuilesCrirap, g1.height());
  for (int c = 0; c < kTuilesParLigneCrirap; ++c) {
    g1.set_col_width(c, kLargeurTuileCrirap);
    g1.set_col_alignment(c, ui::flexAlignCenterCenter);
  }
  for (int r = 0; r < g1.rows(); ++r) g1.set_row_height(r, kHauteurGrandeLigneCrirap);
  if (!GES_ART::ouvre_categories()) return;
  recfile::File& f = GES_ART::fichier_categories();
  const int32_t n = std::min<int32_t>(enr_article::read(f, 1).nb_fiches, static_cast<int32_t>(f.count() - 1));
  int ligne = 0, colonne = 0;
  for (int32_t k = 1; k <= n; ++k) {
    // Past the 21 rows of 5 tiles the grid grows, so that every category can be chosen.
    if (ligne >= g1.rows()) {
      g1.set_rows(ligne + 1);
      g1.set_row_height(ligne, kHauteurGrandeLigneCrirap);
    }
    etape([&] { g1.set_text_matrix(ligne, colonne, txt::trim(enr_article::read(f, k + 1).reference)); });
    // Tiles fill from left to right: category 7 lands in row 1, column 1, and category 106 is the
    // first to need a 22nd row.
    if (++colonne == kTuilesParLigneCrirap) {
      colonne = 0;
      ++ligne;
    }
  }
}

void crirap::clique(int ligne, int colonne) {
  if (ligne < 0 || ligne >= g1.rows() || colonne < 0 || colonne >= g1.cols()) return;
  const int k = genre();
  // Tiles carry no mark, so this kind is answered before the mark test, and an empty tile answers
  // with an empty string.
  if (k == 6) {
    repond(g1.text_matrix(ligne, colonne));
    return;
  }
  if (g1.text_matrix(ligne, kColonneMarqueCrirap) != "X") return;
  repond(k == 5 ? std::to_string(ligne) : g1.text_matrix(ligne, colonne));
}

void crirap::form_key_press(int& key_ascii) {
  if (genre() != 1) return;
  // Lower case is folded first: 'c' (99) becomes 'C' (67). Letters after 'T' have no family and
  // are left untouched.
  const int c = key_ascii >= 'a' && key_ascii <= 'z' ? key_ascii - 32 : key_ascii;
  if (c < 'A' || c > 'T') return;
  key_ascii = 0;
  repond(std::string(1, static_cast<char>(c)));
}
