/*
 * Lists the article file in a grid and rebuilds that grid after a change of criterion or option.
 * load reads the kept choices into memoire_, and lit_tableau lays out the columns, asks
 * criteres_articles for the matching numbers and passes them to affiche_liste, which fills the
 * rows and saves memoire_ again. The buttons and option ticks edit memoire_ first and then call
 * lit_tableau, so the grid, the captions and the stored choices come from the same data. The entry
 * number sits in the grid column `numero`, where choisit and annule read it back. The answer
 * leaves through g.texte_travail, set before the screen unloads.
 */
#include "common/articles/lisar2.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/fic_selection_articles.h"
#include "common/datafiles/gesart.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAISSE.h"
#include "common/tillservices/CAISSE_services.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;
namespace ca = criteres_articles;

// One more than the column index `numero` (9), the highest one used. Columns 6 to 8 get no text
// here.
constexpr int kColonnesLisar2 = 10;
// Counts the heading row, so a short list still shows 29 lines, the last ones blank.
constexpr int kLignesMiniLisar2 = 30;
constexpr int kHauteurLigneLisar2 = 480;
constexpr int kHauteurEnteteLisar2 = 330;
constexpr int kModeChoixCategorieLisar2 = 5552;
constexpr int kGaucheSelectionLisar2 = 10920, kGaucheTexteLisar2 = 12120;
// Row j of the selection column starts at 480 + 1140 * j, so the sixth row starts at 6180. Option
// i starts at 7440 + 330 * i, so the seventh starts at 9420.
constexpr int kHautBoutonsLisar2 = 480, kPasBoutonsLisar2 = 1140;
constexpr int kHautOptionsLisar2 = 7440, kPasOptionsLisar2 = 330;

constexpr const char* kBoutonsLisar2[] = {"000:038:Familles", "001:134:50 Dern.", "002:129:Annuler", "003:127:Recherc.",
                                          "004:123:Categ.",   "005:090:Fourniss", "006:014:Liste"};
// The order is that of the option indexes. The first four must stay in step with the columns
// famille to prix, because the column code finds its option as column minus famille: prix (4) uses
// option 3.
constexpr const char* kOptionsLisar2[] = {" Code Famille",         " Catégorie",
                                          " Fournisseur",          " Prix de vente",
                                          " Affiche les Articles", " Affiche les Prestations",
                                          " Articles gérés en Stock"};

// The rows of the selection column, top to bottom: the button, what it does, the slot it shows
// (-1 for none).
struct RangeeLisar2 {
  int bouton;
  const char* explication;
  int critere;
};
constexpr RangeeLisar2 kRangeesLisar2[] = {
    {6, "Toutes les fiches. (Annule les autres critères) ", -1},
    {5, "Recherche par fournisseur ", ca::Critere::fournisseur},
    {4, "Recherche par code catégorie ", ca::Critere::categorie},
    {0, "Recherche par code famille ", ca::Critere::famille},
    {3, "Recherche sur la désignation ", ca::Critere::recherche},
    {1, "Les 50 dernières fiches créées  (Dernière en haut de la liste) ", ca::Critere::derniers},
};
constexpr int kRangeesNombreLisar2 = static_cast<int>(std::size(kRangeesLisar2));

// One grid column: heading, width and alignment of its cells. The heading cells themselves are
// centred by lit_tableau.
struct ColonneLisar2 {
  const char* titre;
  int largeur;
  int alignement;
};
// Indexed by the enum Colonne, so the order must follow it. The width 0 of "Libellé" is not used:
// lit_tableau gives that column the room the others leave.
constexpr ColonneLisar2 kColonnesGrilleLisar2[] = {
    {"Libellé", 0, ui::flexAlignLeftCenter},    {"Fam", 600, ui::flexAlignCenterCenter},
    {"Catégorie", 1500, ui::flexAlignLeftCenter}, {"Fourniss", 1500, ui::flexAlignLeftCenter},
    {"Prix TTC", 1000, ui::flexAlignRightCenter}, {"A/P", 600, ui::flexAlignCenterCenter},
};

// Built once, at the first call, then shared by later instances of the screen.
const std::vector<ControlDef>& table_lisar2() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"g1", 0, Kind::grid, 240, 240, 10440, 9060, "", {"Arial", 9}},
        {"Label3", 0, Kind::label, kGaucheSelectionLisar2, 120, 4200, 300, "Sélection", {"Arial", 10, true}},
        {"Label4", 4, Kind::label, 0, 0, 300, 300, "", {}, {}, {.visible = false}},
        {"Label2", 6, Kind::label, kGaucheSelectionLisar2, 9780, 4200, 300, "Seulement les articles gérés en stock",
         {"Arial", 8, false, true}},
    };
    for (int j = 0; j < kRangeesNombreLisar2; ++j) {
      const RangeeLisar2& r = kRangeesLisar2[j];
      const int haut = kHautBoutonsLisar2 + j * kPasBoutonsLisar2;
      bouton_prog::ajoute_place_bouton(v, r.bouton, kGaucheSelectionLisar2, haut);
      // A row without a criterion gives its text the full 1095 height. The others stop at 660,
      // which leaves room for the criterion box placed 720 lower and 330 high; it ends at 1050,
      // inside the row pitch of 1140.
      v.push_back({"Label2", j, Kind::label, kGaucheTexteLisar2, haut, 3000, r.critere < 0 ? 1095 : 660,
                   r.explication, {"Arial", 8}, {}, {.word_wrap = true}});
      if (r.critere >= 0)
        v.push_back({"Label4", r.critere, Kind::label, kGaucheTexteLisar2, haut + 720, 3000, 330, "",
                     {"Arial", 9, true}, {}, {.border_style = 1}});
    }
    for (int i = 0; i < ca::nombre_options; ++i) {
      const int haut = kHautOptionsLisar2 + i * kPasOptionsLisar2;
      v.push_back({"oui", i, Kind::image, kGaucheSelectionLisar2, haut, 1125, 300, "", {}, {}, {.stretch = true}});
      v.push_back({"Label1", i, Kind::label, kGaucheTexteLisar2, haut, 3000, 300, kOptionsLisar2[i],
                   {"Arial", 9, true}});
    }
    bouton_prog::ajoute_place_bouton(v, 2, 240, 9420);
    return v;
  }();
  return t;
}

}  // namespace

// Creates the controls from the table before hooking the handlers. The picture, the overlay and
// the caption of a button share one handler, as do an option's tick and its caption, so a click on
// either part gives the same index.
lisar2::lisar2() : Form("lisar2") {
  set_caption("Liste des articles / Prestations");
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  set_key_preview(true);  // Escape leaves as "Annuler" whatever has the focus
  apply(table_lisar2());
  bt_prog.on_click = [this](int i) { bouton(i); };
  im_prog.on_click = bt_prog.on_click;
  li_prog.on_click = bt_prog.on_click;
  oui.on_click = [this](int i) { bascule_option(i); };
  Label1.on_click = oui.on_click;
  // Both click handlers test g.mode_tactile when the click happens, so just one of the two can
  // choose a line in a given mode.
  g1.on_click = [this] {
    if (g.mode_tactile != 0) choisit();
  };
  g1.on_dbl_click = [this] {
    if (g.mode_tactile == 0) choisit();
  };
}

// memoire_ must be read before lit_tableau: the list depends on it, and affiche_liste writes it
// back, so an earlier call would replace the stored choices with blank ones.
void lisar2::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
  // The article count is kept in record 1. A file with no record has nothing to read there and
  // counts as 0.
  g.nb_articles = gesart::fichier_articles().count() > 0
                      ? enr_article::read(gesart::fichier_articles(), 1).nb_fiches
                      : 0;
  for (const char* b : kBoutonsLisar2) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  memoire_ = ca::lit_memoire();
  lit_tableau();
  analyse_ouii();
}

void lisar2::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  key_ascii = 0;
  annule();
}

// Any button first drops the "50 last created" criterion, and button 1 sets it again. Family,
// category, search text and supplier stay combined with one another until button 6 clears the
// whole set.
void lisar2::bouton(int i) {
  memoire_.criteres[ca::Critere::derniers].clear();
  switch (i) {
    case 0: choisit_famille(); break;
    case 1:
      memoire_.criteres[ca::Critere::derniers] = "XX";
      lit_tableau();
      break;
    case 2: annule(); break;
    case 3: choisit_recherche(); break;
    case 4: choisit_categorie(); break;
    case 5: choisit_fournisseur(); break;
    case 6:
      for (std::string& c : memoire_.criteres) c.clear();
      lit_tableau();
      break;
    default: break;
  }
}

// The list is read again as well as the tick, because an option can change the columns shown or
// the articles taken. That reading also saves the new option, through affiche_liste.
void lisar2::bascule_option(int i) {
  if (i < 0 || i >= ca::nombre_options) return;
  memoire_.options[size_t(i)] = !memoire_.options[size_t(i)];
  analyse_ouii();
  lit_tableau();
}

void lisar2::analyse_ouii() {
  for (int i = 0; i < ca::nombre_options; ++i)
    etape([&] { oui[i].set_picture(ressources().oui[memoire_.options[size_t(i)] ? 3 : 2].picture()); });
}

// Rebuilds the grid from nothing: headings and widths first, then the articles that match
// memoire_. It must run after each change of memoire_ that the user should see.
void lisar2::lit_tableau() {
  set_mouse_pointer(ui::vbHourglass);
  g1.clear();
  g1.set_cols(kColonnesLisar2);
  g1.set_fixed_cols(0);
  g1.set_rows(2);
  g1.set_fixed_rows(1);
  int autres = 0;
  for (int c = famille; c <= genre; ++c) {
    const ColonneLisar2& d = kColonnesGrilleLisar2[c];
    // The A/P column has no option of its own: its index minus famille would be 4, which is the
    // "Affiche les Articles" option. Hence the test on prix before the option is read.
    const bool cachee = c <= prix && !memoire_.options[size_t(c - famille)];
    g1.set_text_matrix(0, c, cachee ? "" : d.titre);
    g1.set_col_width(c, cachee ? (c == categorie ? 5 : 15) : d.largeur);
    autres += g1.col_width(c);
  }
  // The name takes what is left. With the table's grid width of 10440 and the five other columns
  // shown, 10440 - 280 - 5200 gives 4960. With the family column hidden (15 instead of 600) it
  // gives 5545.
  g1.set_col_width(libelle, g1.width() - 280 - autres);
  g1.set_text_matrix(0, libelle, kColonnesGrilleLisar2[libelle].titre);
  for (int c = libelle; c <= genre; ++c) {
    g1.set_col_alignment(c, kColonnesGrilleLisar2[c].alignement);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  const ca::Liste l = ca::liste(memoire_);
  // The ordinary pointer comes back while the message waits for an answer. The shortened list is
  // still displayed afterwards.
  if (l.tronquee) {
    set_mouse_pointer(ui::vbDefault);
    boite_message::message(ca::message_limite, 0);
    set_mouse_pointer(ui::vbHourglass);
  }
  affiche_liste(l.articles);
  set_mouse_pointer(ui::vbDefault);
}

// Fills the rows, saves the choices and scrolls back to the place of the last pick. Twelve
// articles give 30 rows, 17 of them blank; 100 articles give 101 rows with the heading.
void lisar2::affiche_liste(const std::vector<int32_t>& articles) {
  const ca::DernierChoix dernier = ca::lit_dernier_choix();
  const int lignes = std::max(static_cast<int>(articles.size()) + 1, kLignesMiniLisar2);
  g1.set_rows(lignes);
  g1.set_row_height(0, kHauteurEnteteLisar2);
  for (int r = 1; r < lignes; ++r) g1.set_row_height(r, kHauteurLigneLisar2);
  g1.set_top_row(1);
  // The lines are made from the shared article buffers, which the caller keeps.
  const enr_article garde_article = g.fiche_article;
  const enr_article_ext garde_note = g.fiche_note;
  for (size_t i = 0; i < articles.size(); ++i) {
    const int32_t k = articles[i];
    etape([&] { remplit_ligne(static_cast<int>(i) + 1, k, k == dernier.article); });
  }
  g.fiche_article = garde_article;
  g.fiche_note = garde_note;
  // Saving at each display keeps the choices however the screen is left later. A failed write
  // gives a message and the list stays usable.
  if (!ca::sauve_memoire(memoire_))
    boite_message::message("Les choix de la liste n'ont pas pu être gardés pour la prochaine fois : " +
                           std::string(CAISSE::nom_fichier_local) + " ne peut pas être écrit.");
  affiche_criteres();
  // The kept top line may come from a longer list: 80 in a grid of 30 rows becomes 29, the last
  // row. A value below 1 becomes 1, under the heading.
  g1.set_top_row(std::clamp(dernier.ligne_haut, 1, std::max(1, lignes - 1)));
}

// Writes article k on one grid row. It overwrites the shared buffers g.fiche_article and
// g.fiche_note, so a caller that needs them must save them first, as affiche_liste does.
void lisar2::remplit_ligne(int ligne, int32_t k, bool marque) {
  // Article k is record k + 1, since record 1 holds the count. Both buffers must be loaded before
  // the name is made, as the template function gets no argument.
  g.fiche_article = enr_article::read(gesart::fichier_articles(), k + 1);
  g.fiche_note = enr_article_ext::read(gesart::fichier_articles_ext(), k + 1);
  // These are references into the shared buffer, so nothing may load another article there before
  // the row is finished.
  const enr_article& a = g.fiche_article;
  const std::string& z = a.zone_infos;
  const ca::Options& o = memoire_.options;
  g1.set_text_matrix(ligne, numero, std::to_string(k));
  g1.set_text_matrix(ligne, libelle, GES_CLI::remplit_modele_article());
  if (o[ca::Option::col_famille]) g1.set_text_matrix(ligne, famille, txt::left(a.code_famille, 2));
  if (o[ca::Option::col_categorie]) g1.set_text_matrix(ligne, categorie, lit_sous_champ(z, infos_article::categorie));
  if (o[ca::Option::col_fournisseur])
    g1.set_text_matrix(ligne, fournisseur, lit_sous_champ(z, infos_article::fournisseur));
  // The trailing blank holds the right-aligned price off the edge of its cell.
  if (o[ca::Option::col_prix])
    g1.set_text_matrix(ligne, prix, money::text(a.prix_vente, CAISSE::decimales_format(g.format_montant)) + " ");
  // A type other than "1", an empty one included, shows as "P".
  g1.set_text_matrix(ligne, genre, lit_sous_champ(z, infos_article::type_fiche) == "1" ? "A" : "P");
  // The row's stripe (or its mark) is its cells' background, whole under the texts: the colour
  // of the resource form's picture.
  const ui::Colour fond = ressources().lisbar[marque ? 5 : 3 + ligne % 2].picture().point(0, 0);
  for (int c = libelle; c <= genre; ++c) {
    // Same test as in lit_tableau: a hidden column is not coloured, so its narrow strip stays
    // plain.
    if (c >= famille && c <= prix && !o[size_t(c - famille)]) continue;
    g1.set_cell_back_colour(ligne, c, fond);
  }
}

void lisar2::affiche_criteres() {
  // The exists test passes over a slot that has no label on the screen.
  for (int c = 0; c < ca::nombre_criteres; ++c)
    if (Label4.exists(c)) Label4[c].set_caption(txt::trim(memoire_.criteres[size_t(c)]));
}

// Row 0 is the heading and is refused. The top row is stored with the number so that the next
// opening can show the same part of the list. If storing fails, the pick is still answered.
void lisar2::choisit() {
  const int r = g1.row();
  if (r < 1 || r >= g1.rows()) return;
  g.texte_travail = g1.text_matrix(r, numero);
  if (!ca::ecrit_dernier_choix(g1.top_row(), g.texte_travail))
    boite_message::message("Le dernier choix de la liste n'a pas pu être gardé : " +
                           std::string(CAISSE::nom_fichier_local) + " ne peut pas être écrit.");
  unload();
}

// The numbers are read back from the grid, so the file gets the entries in the order displayed.
// The blank rows that fill a short list have no number and are skipped. A write error is shown but
// does not keep the screen open.
void lisar2::annule() {
  std::vector<int32_t> numeros;
  for (int r = 1; r < g1.rows(); ++r) {
    const std::string n = txt::trim(g1.text_matrix(r, numero));
    if (!n.empty()) numeros.push_back(static_cast<int32_t>(txt::val(n)));
  }
  std::string erreur;
  if (!fic_selection_articles::ecrit(fic_selection_articles::chemin(), numeros, erreur)) boite_message::message(erreur);
  g.texte_travail.clear();
  unload();
}

// g.msg_texte carries the request to the family screen and brings its reply back. An empty reply
// changes nothing and "*" removes the family criterion.
void lisar2::choisit_famille() {
  g.msg_texte = "#CH#";
  CAISSE::montre_ecran_enregistre("ch_fam");
  const std::string r = g.msg_texte;
  if (r.empty()) return;
  std::string& famille_choisie = memoire_.criteres[ca::Critere::famille];
  if (r == "*") famille_choisie.clear();
  else famille_choisie = std::string(1, static_cast<char>('A' + std::clamp(static_cast<int>(txt::val(r)), 0, 19)));
  lit_tableau();
}

void lisar2::choisit_recherche() {
  boite_message::message("Entrez un critère de recherche (partie de libellé) ?", 129);
  // An answer other than 6, or a blank text, leaves the criterion and the list as they were.
  if (g.msg_reponse != 6 || txt::trim(g.msg_texte).empty()) return;
  memoire_.criteres[ca::Critere::recherche] = txt::trim(txt::ucase(g.msg_texte));
  lit_tableau();
}

void lisar2::choisit_categorie() {
  // Cleared first so that text left by an earlier screen is not taken for a category when nothing
  // is chosen.
  g.texte_travail.clear();
  g.mode_appel = kModeChoixCategorieLisar2;
  CAISSE::montre_ecran_enregistre("ficateg");
  // The call mode is shared, so it goes back to 0 as soon as the category screen returns.
  g.mode_appel = 0;
  if (txt::trim(g.texte_travail).empty()) return;
  memoire_.criteres[ca::Critere::categorie] = g.texte_travail;
  lit_tableau();
}

void lisar2::choisit_fournisseur() {
  g.texte_travail.clear();
  g.titre_dialogue = "Liste des Fournisseurs";
  CAISSE::montre_ecran_enregistre("lit_fou");
  if (!txt::trim(g.texte_travail).empty()) {
    // The supplier number starts at character 82 of the reply. Supplier n is record n + 1, hence
    // the check of n + 1 against the record count; a number out of range keeps the previous
    // criterion.
    const auto n = static_cast<int32_t>(txt::val(txt::mid(g.texte_travail, 82)));
    recfile::File& f = GES_CLI::fichier_fournisseurs();
    if (n >= 1 && n + 1 <= f.count())
      memoire_.criteres[ca::Critere::fournisseur] = txt::left(txt::pad_right(enr_fiche::read(f, n + 1).nom, 40), 20);
  }
  lit_tableau();
}
