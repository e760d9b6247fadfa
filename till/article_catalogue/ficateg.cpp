/*
 * Lets the user create, rename, delete or choose categories in a grid, and works out each
 * category's turnover over a period. load() copies g.mode_appel into mode_ and sizes the window,
 * shows the buttons and fills the grid to suit; clic_ligne() then uses mode_ and effacement_ to
 * decide what a click on a line does. The create, rename and delete paths end in charge_liste(),
 * which rereads the categories, so the grid shows what is stored even after a refused write.
 * Answers pass through globals: g.msg_texte and g.msg_reponse from message boxes, g.texte_travail
 * to the caller and from the period chooser.
 */
#include "till/article_catalogue/ficateg.h"

#include <string>
#include <tuple>
#include <vector>

#include "common/base/etape.h"
#include "common/dialogs/ch_perio.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/framework/FORM31.h"
#include "common/framework/Module8.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/ui/pointers.h"
#include "till/article_catalogue/categories.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kTexteFicateg{"Arial", 9.75, true};
constexpr int kLargeurFicateg = 7685;
constexpr int kHauteurFicateg = 8820;
constexpr int kLargeurAnalyseFicateg = 12900;
constexpr int kHauteurAnalyseFicateg = 7200;
constexpr int kLargeurGrilleFicateg = 6645;
constexpr int kLargeurGrilleAnalyseFicateg = 7845;
// 500 lines under the title line, grown past 100 categories.
constexpr int kRangeesFicateg = 501;
constexpr ui::Colour kFondPairFicateg = ui::rgb(255, 255, 255);
constexpr ui::Colour kFondImpairFicateg = ui::rgb(232, 240, 252);

// Built once, on the first call, and shared by later forms. The period controls and buttons 3 and
// 4 lie at 8640 and beyond, outside the 7685 wide editing window, so they need the 12900 wide one
// that load() sets for the analysis.
const std::vector<ControlDef>& table_ficateg() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    for (int k = 0; k < 8; ++k) v.push_back({"ccb", k, Kind::image, 0, 0, 480, 480});
    v.push_back({"g1", 0, Kind::grid, 520, 600, kLargeurGrilleFicateg, 5520, "", {"Arial", 9.75, false}});
    v.push_back({"Label1", 0, Kind::label, 520, 6240, kLargeurGrilleFicateg, 600,
                 "Les catégories servent à classifier les articles pour un tri supplémentaire dans les statistiques.",
                 kTexteFicateg, "", {.transparent = true, .word_wrap = true}});
    v.push_back({"Label2", 0, Kind::label, 8640, 600, 3000, 300, " Date de Départ", kTexteFicateg, "", {.transparent = true}});
    v.push_back({"Text1", 0, Kind::text_box, 8640, 900, 1800, 420, "", {"Arial", 12, true}, "", {.border_style = 1}});
    v.push_back({"Label3", 0, Kind::label, 8640, 1440, 3000, 300, " Date de Fin", kTexteFicateg, "", {.transparent = true}});
    v.push_back({"Text2", 0, Kind::text_box, 8640, 1740, 1800, 420, "", {"Arial", 12, true}, "", {.border_style = 1}});
    v.push_back({"Label8", 0, Kind::label, 8640, 2340, 3600, 420, "Choisir la période", kTexteFicateg, "",
                 {.alignment = ui::vbCenter, .border_style = 1}});
    bouton_prog::ajoute_place_bouton(v, 0, 520, 6960);
    bouton_prog::ajoute_place_bouton(v, 1, 1780, 6960);
    bouton_prog::ajoute_place_bouton(v, 2, 3040, 6960);
    bouton_prog::ajoute_place_bouton(v, 3, 10560, 5400);
    bouton_prog::ajoute_place_bouton(v, 4, 9300, 5400);
    return v;
  }();
  return t;
}

// Returns a copy of the typed text, because the next message box reuses g.msg_texte:
// cree_categorie() still needs the code when it asks for the label. Callers take a blank answer as
// giving up.
std::string demande(const std::string& question) {
  boite_message::message(question, 129);
  return g.msg_texte;
}

}  // namespace

ficateg::ficateg() : Form("ficateg") {
  set_caption("Fichier des Catégories");
  set_border_style(0);
  move(left(), top(), kLargeurFicateg, kHauteurFicateg);
  apply(table_ficateg());
  auto clic = [this](int i) { bouton(i); };
  bt_prog.on_click = clic;
  li_prog.on_click = clic;
  g1.on_click = [this] { clic_ligne(g1.row()); };
  Label8.on_click = [this] { choisit_periode(); };
}

// Puts every mode-dependent setting back, so a form shown again in another mode keeps neither the
// delete mode nor the earlier layout.
void ficateg::load() {
  mode_ = g.mode_appel;
  effacement_ = false;
  set_mouse_pointer(ui::vbDefault);
  const bool analyse = mode_ == mode_analyse;
  const bool choix = mode_ == mode_choix;
  move(left(), top(), analyse ? kLargeurAnalyseFicateg : kLargeurFicateg, analyse ? kHauteurAnalyseFicateg : kHauteurFicateg);
  g1.set_width(analyse ? kLargeurGrilleAnalyseFicateg : kLargeurGrilleFicateg);
  etapes::etape([this] { X_CAIS_22::place_cadre_habillage(*this); });
  // Centring comes after the move above, since the window's size depends on the mode.
  etapes::etape([this] { FORM31::centre_fenetre(*this); });
  etapes::etape([this] { gesecra::applique_couleurs(*this); });
  etapes::etape([&] {
    // The first field is the button's index, the same number that bouton() receives: "003" is
    // bt_prog[3] and ends in case 3.
    if (analyse) {
      bouton_prog::affiche_bouton_prog(*this, "003:108:Fin");
      bouton_prog::affiche_bouton_prog(*this, "004:003:Analyse");
    } else {
      bouton_prog::affiche_bouton_prog(*this, "000:108:Fin");
      if (!choix) {
        bouton_prog::affiche_bouton_prog(*this, "001:133:Effacer");
        bouton_prog::affiche_bouton_prog(*this, "002:131:Créer");
      }
    }
  });
  for (int i = 0; i <= 4; ++i) {
    // Analysis shows buttons 3 and 4, choosing shows button 0 alone, and plain editing shows 0, 1
    // and 2.
    const bool montre = analyse ? i >= 3 : (i == 0 || (!choix && i <= 2));
    for (ui::Control* c : {static_cast<ui::Control*>(&bt_prog[i]), static_cast<ui::Control*>(&im_prog[i]),
                           static_cast<ui::Control*>(&li_prog[i])})
      c->set_visible(montre);
  }
  Label1.set_visible(!choix && !analyse);
  for (ui::Control* c : {static_cast<ui::Control*>(&Label2), static_cast<ui::Control*>(&Text1),
                         static_cast<ui::Control*>(&Label3), static_cast<ui::Control*>(&Text2),
                         static_cast<ui::Control*>(&Label8)})
    c->set_visible(analyse);
  if (analyse) {
    // Parameter 40 holds both dates end to end, 10 characters each: the first day at positions 1
    // to 10, the last day at 11 to 20.
    const std::string periode = CAIS_INI::lit_parametre(40);
    Text1.set_text(txt::trim(txt::mid(periode, 1, 10)));
    Text2.set_text(txt::trim(txt::mid(periode, 11, 10)));
  }
  g1.set_cols(5);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  // The rows must exist before charge_liste(), which changes their number only above 100
  // categories and otherwise fills and colours those it finds.
  g1.set_rows(kRangeesFicateg);
  charge_liste();
}

// Row r shows entry r - 1 of the list, row 0 being the titles. The amounts column is not refilled
// here, so after an edit in analysis mode the figures are gone until "Analyse" is pressed again.
void ficateg::charge_liste() {
  const std::vector<categories::Categorie> liste = categories::triees();
  g1.clear();
  const int n = static_cast<int>(liste.size());
  // One title row, n categories and one empty line to click for a new one: 150 categories give 152
  // rows.
  if (n > 100) g1.set_rows(n + 2);
  // The label column takes what the code and amount columns and a margin of 360 leave: 6645 - 3060
  // = 3585 when editing, 7845 - 3060 = 4785 in analysis.
  const int reste = g1.width() - 1500 - 1200 - 360;
  for (const auto& [c, titre, largeur, alignement] :
       {std::tuple{0, "Catégorie", 1500, ui::flexAlignLeftCenter}, {1, "Libellé de la catégorie", reste, ui::flexAlignLeftCenter},
        {2, "Montant", 1200, ui::flexAlignRightCenter}, {3, "", 0, ui::flexAlignLeftCenter}, {4, "", 0, ui::flexAlignLeftCenter}}) {
    g1.set_text_matrix(0, c, titre);
    g1.set_col_width(c, largeur);
    g1.set_col_alignment(c, alignement);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  for (int r = 1; r < g1.rows(); ++r) {
    if (r <= n) {
      // The code keeps its padding, because choosing answers this very cell; only the label loses
      // its trailing spaces.
      g1.set_text_matrix(r, 0, liste[static_cast<size_t>(r - 1)].code);
      g1.set_text_matrix(r, 1, txt::rtrim(liste[static_cast<size_t>(r - 1)].libelle));
    }
    for (int c = 0; c <= 2; ++c) g1.set_cell_back_colour(r, c, r % 2 ? kFondImpairFicateg : kFondPairFicateg);
  }
}

void ficateg::bouton(int i) {
  switch (i) {
    case 0:
      // An empty answer tells a caller in choice mode that nothing was chosen.
      g.texte_travail.clear();
      unload();
      break;
    case 1:
      // A second press leaves the delete mode. Deleting a line does not, so several categories can
      // be removed in a row.
      effacement_ = !effacement_;
      set_mouse_pointer(effacement_ ? ui::vbArrowQuestion : ui::vbDefault);
      break;
    case 2:
      cree_categorie();
      break;
    case 3:
      g.mode_appel = 0;
      unload();
      break;
    case 4:
      analyse_periode();
      break;
    default:
      break;
  }
}

void ficateg::clic_ligne(int ligne) {
  // Row 0 holds the titles and is not a category.
  if (ligne < 1 || ligne >= g1.rows()) return;
  if (mode_ == mode_choix) {
    g.texte_travail = g1.text_matrix(ligne, 0);
    unload();
    return;
  }
  // The delete mode is tested first, so a click on an empty line never starts a creation while it
  // is on; efface_categorie() ignores such a line.
  if (effacement_) efface_categorie(ligne);
  else if (txt::trim(g1.text_matrix(ligne, 0)).empty()) cree_categorie();
  else modifie_categorie(ligne);
}

void ficateg::cree_categorie() {
  const std::string reponse = demande("Entrez le code catégorie ?");
  if (txt::trim(reponse).empty()) return;
  // The code is put in its stored form before the second question, which therefore names the code
  // that will be written.
  const std::string code = categories::code_saisi(reponse);
  const std::string libelle = demande("Entrez un libellé pour le code catégorie " + txt::trim(code) + " ?|Libellé : " + code);
  if (txt::trim(libelle).empty()) return;
  if (!categories::cree(code, libelle)) signale_echec();
  charge_liste();
}

void ficateg::modifie_categorie(int ligne) {
  // The old code is cut and padded to exactly 15 characters, the width used as the key: "ABC"
  // becomes "ABC" and 12 spaces. It is kept apart from the new one because the user may change the
  // code as well as the label.
  const std::string ancien = txt::pad_right(txt::left(g1.text_matrix(ligne, 0), 15), 15);
  const std::string reponse = demande("Entrez le code catégorie ?|" + ancien);
  if (txt::trim(reponse).empty()) return;
  const std::string code = categories::code_saisi(reponse);
  const std::string libelle =
      demande("Entrez un libellé pour le code catégorie " + txt::trim(code) + " ?|" + g1.text_matrix(ligne, 1));
  if (txt::trim(libelle).empty()) return;
  if (!categories::modifie(ancien, code, libelle)) signale_echec();
  charge_liste();
}

void ficateg::efface_categorie(int ligne) {
  const std::string code = txt::pad_right(txt::left(g1.text_matrix(ligne, 0), 15), 15);
  if (txt::trim(code).empty()) return;
  boite_message::message("Confirmez l'effacement du code catégorie '" + txt::trim(code) + "' ?", 4);
  // Any answer other than 6 leaves the file untouched.
  if (g.msg_reponse != 6) return;
  if (!categories::efface(code)) signale_echec();
  charge_liste();
}

void ficateg::signale_echec() {
  boite_message::message("Le fichier des catégories est occupé ou ne peut pas être écrit : rien n'a été enregistré !");
}

void ficateg::choisit_periode() {
  // Emptied first, so that closing the chooser without an answer is recognised below and the dates
  // on screen stay. An answer has the same two 10-character halves as parameter 40.
  g.texte_travail.clear();
  ui::the<ch_perio>().show_modal();
  if (txt::trim(g.texte_travail).empty()) return;
  Text1.set_text(txt::mid(g.texte_travail, 1, 10));
  Text2.set_text(txt::mid(g.texte_travail, 11, 10));
}

// codes and lignes grow together, so montants[i] belongs to codes[i] and goes to grid row
// lignes[i]. If rows 1, 2 and 4 hold codes, index 2 leads back to row 4.
void ficateg::analyse_periode() {
  std::vector<std::string> codes;
  std::vector<int> lignes;
  for (int r = 1; r < g1.rows(); ++r) {
    // Cleared on every row, even those without a code, so no figure of an earlier period survives;
    // a journal that fails to open then leaves the column blank.
    g1.set_text_matrix(r, 2, "");
    const std::string code = g1.text_matrix(r, 0);
    if (txt::trim(code).empty()) continue;
    codes.push_back(txt::pad_right(txt::left(txt::trim(code), 15), 15));
    lignes.push_back(r);
  }
  if (!CAISSE::ouvre_journal()) return;
  // The bar is sized on the journal's line count and moved on by the callback given to the
  // calculation.
  Module8::ouvre_barre_progression(*this, CAISSE::nombre_lignes_journal());
  const std::vector<double> montants = categories::chiffre_affaires(
      codes, Text1.text(), Text2.text(), CAISSE::decimales_format(g.format_montant), [] { Module8::avance_barre_progression(); });
  for (size_t i = 0; i < codes.size(); ++i)
    if (montants[i] != 0) g1.set_text_matrix(lignes[i], 2, formate_montant(montants[i], g.format_montant));
  set_mouse_pointer(ui::vbDefault);
  Module8::ferme_barre_progression_forme(*this);
}
