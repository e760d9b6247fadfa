/*
 * Lets the user pick, create or delete a package or composed article, and hands the outcome to the
 * caller through globals, not a return value. load() draws the form and calls charge_compos(),
 * which scans the article file and fills the grid; two zero-width columns carry the reference and
 * article number that the click handlers read back. Button clicks go through bouton(), and the
 * paths that close the form write g.msg_texte before unload(). effacement_ carries over between
 * clicks and turns the next double-click from a pick into a deletion.
 */
#include "till/article_catalogue/creartico.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/documents/CBEAN13.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/keypads/calculatrice.h"
#include "common/users/CAISSE_utilisateur.h"
#include "platform/ui/pointers.h"
#include "till/article_tools/recherche_article.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kTexteCreartico{"Arial", 9.75, true};
constexpr ui::FontDef kAideCreartico{"Arial", 8.25, false};
// Shared by the list heading, the grid and the hint under it, and the base from which
// charge_compos() works out the width of the name column.
constexpr int kLargeurGrilleCreartico = 6600;
// Rows of the list when it holds 40 records or fewer.
constexpr int kRangeesCreartico = 40;
// Deleting an article card's record needs this right.
constexpr int kDroitEffacementCreartico = 19;
constexpr ui::Colour kFondPairCreartico = ui::rgb(255, 255, 255);
constexpr ui::Colour kFondImpairCreartico = ui::rgb(232, 240, 252);

struct BoutonCreartico {
  const char* dessin;
  const char* aide;
};
// An entry's position is the button index: load() uses it for bt_prog and li_prog, bouton()
// switches on it, and it matches the three digits that open dessin. These have to stay in step, or
// a tooltip lands on the wrong button.
constexpr BoutonCreartico kBoutonsCreartico[] = {
    {"000:131:Créer", "Cliquez pour créer un nouveau Menu avec liste de choix"},
    {"001:131:Créer", "Cliquez pour créer un nouvel article composé"},
    {"002:124:Valider", "Valider le code barre affiché"},
    {"003:129:Annuler", "Annuler la demande"},
    {"004:133:Effacer", "Effacer un forfait"},
    {"005:097:C.Barre", "Cliquez ici pour générer un nouveau code barre"},
};

// Built on the first call and reused afterwards, as nothing in it depends on a form instance.
const std::vector<ControlDef>& table_creartico() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    for (int k = 0; k < 8; ++k) v.push_back({"ccb", k, Kind::image, 0, 0, 480, 480});
    const ui::Style transparent{.transparent = true};
    const ui::Style aide{.transparent = true, .word_wrap = true};
    v.push_back({"Label1", 0, Kind::label, 480, 360, 12240, 480, "FORFAITS ou ARTICLES COMPOSES", {"Arial", 15.75, true}, "",
                 {.alignment = ui::vbCenter, .transparent = true}});
    v.push_back({"Label1", 1, Kind::label, 480, 960, kLargeurGrilleCreartico, 300, "Fiches déja existantes", kTexteCreartico, "",
                 transparent});
    v.push_back({"g1", 0, Kind::grid, 480, 1260, kLargeurGrilleCreartico, 7080, "", {"Arial", 9.75, false}});
    v.push_back({"Label1", 2, Kind::label, 480, 8400, kLargeurGrilleCreartico, 300,
                 "Cliquez 2 fois dans la liste pour appeler une fiche", kAideCreartico, "", transparent});
    v.push_back({"Label1", 3, Kind::label, 7320, 960, 5400, 660,
                 "Entrez le code 'Forfait' numérique recherché ou à créer. Vous pouvez le lire avec le lecteur de code "
                 "barre.",
                 kTexteCreartico, "", aide});
    v.push_back({"Text1", 0, Kind::text_box, 7320, 1680, 4200, 480, "", {"Arial", 14.25, true}, "",
                 {.border_style = 1, .max_length = 15}});
    v.push_back({"Image1", 0, Kind::image, 7320, 2400, 900, 900, "", {}, "", {.stretch = true}});
    v.push_back({"Label1", 4, Kind::label, 8340, 2400, 3000, 300, "Article Composé", kTexteCreartico, "", transparent});
    v.push_back({"Label1", 5, Kind::label, 8340, 2700, 3000, 1020,
                 "Le montant facturé est la somme des différents articles qui constituent la composition. Le montant de "
                 "chaque ligne peut être modifié",
                 kAideCreartico, "", aide});
    v.push_back({"Image1", 1, Kind::image, 7320, 3960, 900, 900, "", {}, "", {.stretch = true}});
    v.push_back({"Label1", 6, Kind::label, 8340, 3960, 3000, 300, "Menu avec Choix", kTexteCreartico, "", transparent});
    v.push_back({"Label1", 7, Kind::label, 8340, 4260, 3000, 1020,
                 "Le montant facturé est forfaitaire. Une liste d'articles sera proposé en différentes sections. (Exemple "
                 "Entrée, Plat, Dessert)",
                 kAideCreartico, "", aide});
    // Button numbers and Image1 indexes are crossed: button 1 (composed article) stands on the row
    // of Image1[0] at 2400, button 0 (menu) on the row of Image1[1] at 3960.
    bouton_prog::ajoute_place_bouton(v, 1, 11520, 2400);
    bouton_prog::ajoute_place_bouton(v, 0, 11520, 3960);
    bouton_prog::ajoute_place_bouton(v, 5, 7320, 5640);
    bouton_prog::ajoute_place_bouton(v, 4, 8640, 5640);
    bouton_prog::ajoute_place_bouton(v, 3, 10080, 7200);
    bouton_prog::ajoute_place_bouton(v, 2, 11520, 7200);
    return v;
  }();
  return t;
}

// One line of the list, gathered in memory first because both the sort and the grid's row count
// need the whole set. numero is the article number, one less than its record number.
struct FicheCreartico {
  std::string nom;
  int32_t numero = 0;
  double prix = 0;
  bool forfait = false;
  std::string reference;
};

}  // namespace

creartico::creartico() : Form("creartico") {
  set_caption("FORFAITS ou ARTICLES COMPOSES");
  set_border_style(0);
  move(left(), top(), 13200, 9120);
  apply(table_creartico());
  // The picture and the label of a button share this handler, so a click on either gives the same
  // index.
  auto clic = [this](int i) { bouton(i); };
  bt_prog.on_click = clic;
  li_prog.on_click = clic;
  // A single click only copies the reference into the code box and leaves the form open. The blank
  // filler rows have no reference, so clicking one keeps what was typed.
  g1.on_click = [this] {
    const std::string reference = txt::trim(g1.text_matrix(g1.row(), 3));
    if (!reference.empty()) Text1.set_text(reference);
  };
  g1.on_dbl_click = [this] { double_clic(); };
  // Digits and Backspace only: a scanner that types digits works.
  Text1.on_key_press = [](int& key) {
    if (key != 8 && (key < '0' || key > '9')) key = 0;
  };
}

// Deletion mode is dropped before anything else, so a form loaded again starts with double-clicks
// that pick, not delete.
void creartico::load() {
  effacement_ = false;
  set_mouse_pointer(ui::vbDefault);
  etapes::etape([this] { X_CAIS_22::place_cadre_habillage(*this); });
  etapes::etape([this] { FORM31::centre_fenetre(*this); });
  etapes::etape([this] { gesecra::applique_couleurs(*this); });
  etapes::etape([this] {
    for (int i = 0; i < 6; ++i) {
      bouton_prog::affiche_bouton_prog(*this, kBoutonsCreartico[i].dessin);
      for (ui::Control* c : {static_cast<ui::Control*>(&bt_prog[i]), static_cast<ui::Control*>(&li_prog[i])})
        c->set_tooltip(kBoutonsCreartico[i].aide);
    }
  });
  etapes::etape([this] {
    Image1[0].set_picture(images::charge_image("kq_img_090.gif"));
    Image1[1].set_picture(images::charge_image("kq_img_091.gif"));
  });
  charge_compos();
}

// Reads the whole article file, keeps the live cards of family "XX", sorts them by name and
// rebuilds the grid from nothing. It can be called again at any time, as double_clic() does after
// a deletion request.
void creartico::charge_compos() {
  if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
  recfile::File& articles = gesart::fichier_articles();
  recfile::File& notes = gesart::fichier_articles_ext();
  // Record 1 is the header holding the number of cards; an empty file has none to read and counts
  // as 0 articles.
  const int32_t n = articles.count() >= 1 ? enr_article::read(articles, 1).nb_fiches : 0;
  g.nb_articles = n;
  std::vector<FicheCreartico> fiches;
  // Article i lives in record i + 1, so article 7 is record 8. The second test stops at the real
  // end of the file when the header announces more cards than there are records.
  for (int32_t i = 1; i <= n && i + 1 <= articles.count(); ++i) {
    const enr_article a = enr_article::read(articles, i + 1);
    // "(NUL)" at the start of the designation is the deletion mark that efface() writes; such a
    // card stays in the file but not in the list.
    if (a.code_famille != "XX" || txt::starts_with(a.designation, "(NUL)")) continue;
    // The companion record has the same number as the article's. Padding to 450 characters
    // guarantees that the six characters read at 220 exist even when the zone is short; "#MENU#"
    // there makes the card a package, anything else a composed article.
    const std::string complement = txt::pad_right(enr_article_ext::read(notes, i + 1).zone_complement, 450);
    fiches.push_back({txt::trim(a.designation), i, a.prix_vente, txt::mid(complement, 220, 6) == "#MENU#", txt::trim(a.reference)});
  }
  // Names compare byte by byte, so capitals come before small letters and accented letters after
  // both. Cards with the same name stay in file order.
  std::stable_sort(fiches.begin(), fiches.end(), [](const FicheCreartico& a, const FicheCreartico& b) { return a.nom < b.nom; });

  g1.set_visible(false);  // drawn once filled
  g1.clear();
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  g1.set_cols(5);
  // 12 cards give 40 rows, the last 28 blank; 55 cards give 55 rows.
  g1.set_rows(std::max(kRangeesCreartico, static_cast<int>(fiches.size())));
  // Columns: name, price, type letter, reference, article number. The last two have width 0: they
  // are there for g1.on_click and double_clic() to read, so their positions must not change alone.
  // The name takes 6600 - 1000 - 500 - 360 = 4740.
  for (const auto& [c, largeur, alignement] :
       {std::tuple{0, kLargeurGrilleCreartico - 1000 - 500 - 360, ui::flexAlignLeftCenter},
        {1, 1000, ui::flexAlignRightCenter}, {2, 500, ui::flexAlignCenterCenter}, {3, 0, ui::flexAlignLeftCenter},
        {4, 0, ui::flexAlignLeftCenter}}) {
    g1.set_col_width(c, largeur);
    g1.set_col_alignment(c, alignement);
  }
  ui::Font grande;
  grande.name = "Arial";
  grande.size = 16;
  for (int r = 0; r < g1.rows(); ++r) {
    if (r < static_cast<int>(fiches.size())) {
      const FicheCreartico& f = fiches[static_cast<size_t>(r)];
      g1.set_text_matrix(r, 0, f.nom);
      g1.set_text_matrix(r, 1, formate_montant(f.prix, g.format_montant));
      g1.set_text_matrix(r, 2, f.forfait ? "M" : "C");
      g1.set_cell_font(r, 2, grande);
      g1.set_text_matrix(r, 3, f.reference);
      g1.set_text_matrix(r, 4, std::to_string(f.numero));
    }
    // Filler rows are striped too, and the hidden columns are left out.
    for (int c = 0; c <= 2; ++c) g1.set_cell_back_colour(r, c, r % 2 ? kFondImpairCreartico : kFondPairCreartico);
  }
  g1.set_visible(true);
}

// g.msg_texte is emptied before the checks and filled only after both pass, so a refused code is
// not left there for the caller. The form's fields are not touched: bouton() and cree() copy the
// returned code into Text1 themselves.
std::string creartico::cre_nouv_menu() {
  const std::string code = CBEAN13::code_barre_genere();
  g.msg_texte.clear();
  if (code.empty()) {
    boite_message::message("Le compteur des codes barres ne peut pas être augmenté : le fichier des paramètres est occupé "
                           "ou ne peut pas être écrit !");
    return "";
  }
  if (recherche_article::code_pris_sans_trace(code)) {
    boite_message::message("Reference existante !");
    return "";
  }
  g.msg_texte = code;
  return code;
}

void creartico::bouton(int i) {
  switch (i) {
    case 0:
    case 1:
      cree(i == 0);
      break;
    case 2:
      // Clearing the title keeps a "#MENU#" set by an earlier creation from being read as part of
      // this validation.
      g.titre_dialogue.clear();
      ferme_avec(txt::trim(Text1.text()));
      break;
    case 3:
      ferme_avec("");
      break;
    case 4:
      // The right is asked for only when entering deletion mode; pressing the button again leaves
      // the mode without a check. Nothing is deleted here, the next double-click does that.
      if (!effacement_ && !CAISSE::droit_ou_refus(kDroitEffacementCreartico, "Effacement des codes composés")) {
        boite_message::message("Vous n'avez pas l'autorisation pour ce module !");
        break;
      }
      effacement_ = !effacement_;
      set_mouse_pointer(effacement_ ? ui::vbArrowQuestion : ui::vbDefault);
      break;
    case 5: {
      const std::string code = cre_nouv_menu();
      if (!code.empty()) Text1.set_text(code);
      break;
    }
    default:
      break;
  }
}

// A blank box gets a generated code first; if none can be had, cre_nouv_menu() has already told
// the user why and the form stays open.
void creartico::cree(bool forfait) {
  if (txt::trim(Text1.text()).empty()) {
    const std::string code = cre_nouv_menu();
    if (code.empty()) return;
    Text1.set_text(code);
  }
  // Must be settled before ferme_avec(), since the title is how the caller tells a new package
  // from a new composed article.
  if (forfait) g.titre_dialogue = "#MENU#";
  else g.titre_dialogue.clear();
  ferme_avec(txt::trim(Text1.text()));
}

void creartico::ferme_avec(const std::string& code) {
  g.msg_texte = code;
  unload();
}

// In deletion mode the row's article number is used, otherwise its reference.
void creartico::double_clic() {
  const int r = g1.row();
  if (r < 0 || r >= g1.rows()) return;
  if (effacement_) {
    // The mode is good for one double-click: it ends before the confirmation, whether the user
    // accepts, refuses or hit a blank row.
    effacement_ = false;
    set_mouse_pointer(ui::vbDefault);
    // A blank row reads as 0, which no article bears, so efface() is skipped.
    const auto n = static_cast<int32_t>(txt::val(g1.text_matrix(r, 4)));
    if (n != 0) efface(n);
    charge_compos();
    return;
  }
  const std::string reference = txt::trim(g1.text_matrix(r, 3));
  // On a blank row this leaves g.msg_texte empty and the form open.
  g.msg_texte = reference;
  if (!reference.empty()) unload();
}

// Deletes by renaming: the record keeps its place, so the numbers of the other articles do not
// shift.
void creartico::efface(int32_t article) {
  recfile::File& articles = gesart::fichier_articles();
  if (article < 1 || article + 1 > articles.count()) return;
  const enr_article a = enr_article::read(articles, article + 1);
  boite_message::message("ON|Confirmez l'effacement du forfait '" + txt::trim(a.designation) +
                             "' (Vous ne devez pas effacer un forfait que vous avez déja facturé) ?",
                         4);
  // 6 is the Yes answer to the Yes/No box; any other reply leaves the card as it was.
  if (g.msg_reponse != 6) return;
  if (!GES_ART::enregistre_article(article, [](enr_article& f, enr_article_ext&) { f.designation = "(NUL)"; }))
    boite_message::message("Le forfait n'a pas pu être effacé : le fichier des articles est occupé ou ne peut pas être écrit !");
}
