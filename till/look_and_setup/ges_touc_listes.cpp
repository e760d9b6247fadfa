// The quick-key editor's left part: the article and macro list, the article picker, and the
// sub-category panel (list, creation, deletion, view of a sub-category's keys).
#include <algorithm>
#include <string>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/gesart.h"
#include "common/framework/form97.h"
#include "common/session/CAISSE_session.h"
#include "common/setup/qzcoo.h"
#include "common/stores/m_switchi.h"
#include "till/look_and_setup/ges_touc.h"
#include "till/look_and_setup/touches_editeur.h"

namespace {

// Upper limits on the lines put in List1: liste_articles_si stops adding once the list holds this
// many, even if more articles match.
constexpr int lignes_articles_ges_touc_listes = 5001;
constexpr int lignes_recherche_ges_touc_listes = 1001;
// The item data of a list line tells its kind as well as its number: macro 3 is stored as 120003,
// sub-category 7 as 100007, an article as its bare number. btrap_Click takes the number back out,
// so article numbers have to stay at or below 100000 and sub-category numbers at or below 20000.
constexpr int32_t base_macros_ges_touc_listes = 120000;
constexpr int32_t base_sous_categories_ges_touc_listes = 100000;

}  // namespace

void ges_touc::liste_articles_si(const std::function<bool(const enr_article&)>& prend, int plafond) {
  List1.clear();
  recfile::File& articles = gesart::fichier_articles();
  recfile::File& complements = gesart::fichier_articles_ext();
  if (!articles.is_open() || articles.count() < 1) return;
  // Gift vouchers ("99...") are sold through their own function unless switch 23 says otherwise.
  const bool bons = m_switchi::lit_switch(23) == 1;
  // Record 1 of the article file is a header and article n sits in record n + 1. The count in the
  // header is capped by what the file really holds: with 500 in the header and 401 records in the
  // file, 400 articles are read.
  const int32_t nombre = std::min<int32_t>(enr_article::read(articles, 1).nb_fiches, articles.count() - 1);
  // The list lines are made from the shared article buffers: they are given back afterwards.
  const enr_article fiche = g.fiche_article;
  const enr_article_ext note = g.fiche_note;
  for (int32_t n = 1; n <= nombre && List1.list_count() < plafond; ++n) {
    const enr_article a = enr_article::read(articles, n + 1);
    // A designation starting with "(NUL)" drops the article whatever `prend` would answer, and
    // `prend` is asked last, once the common exclusions have passed.
    if (txt::starts_with(a.designation, "(NUL)") || (!bons && txt::starts_with(a.reference, "99")) || !prend(a))
      continue;
    // remplit_modele_article takes no argument and works from the shared buffers, so both the
    // article and its extension record must be loaded before the call.
    g.fiche_article = a;
    g.fiche_note = enr_article_ext::read(complements, n + 1);
    List1.add_item(GES_CLI::remplit_modele_article());
    // The article number goes with the line because skipped articles make the position in the list
    // differ from it.
    List1.set_item_data(List1.new_index(), n);
  }
  g.fiche_article = fiche;
  g.fiche_note = note;
}

// When switch 58 is set, an article with "(ND)" anywhere in its designation is left out; otherwise
// `prend` keeps them all.
void ges_touc::liste_articles() {
  const bool sans_nd = m_switchi::lit_switch(58) != 0;
  liste_articles_si([sans_nd](const enr_article& a) { return !sans_nd || txt::instr(a.designation, "(ND)") == 0; },
                    lignes_articles_ges_touc_listes);
}

void ges_touc::recherche_libelle() {
  boite_message::message("Entrez un critère de recherche sur le libellé ?", 129);
  // Both the typed text and the designations are put in upper case, so the search ignores case and
  // finds the text at any position. A reply other than 6 or a blank text returns before the list
  // is cleared, which keeps the previous lines.
  const std::string critere = txt::ucase(txt::trim(g.msg_texte));
  if (g.msg_reponse != 6 || critere.empty()) return;
  liste_articles_si([&critere](const enr_article& a) { return txt::instr(txt::ucase(a.designation), critere) > 0; },
                    lignes_recherche_ges_touc_listes);
}

void ges_touc::choisit_article_liste() {
  // Cleared first so that a text left by an earlier screen is not taken for a choice. The "lisar2"
  // screen hands back the article number in this text; 0 means nothing was chosen, and the tool
  // and the pending selection then stay as they were.
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("lisar2");
  const auto n = static_cast<int32_t>(txt::val(g.texte_travail));
  if (n == 0) return;
  g.selection_touche = n;
  met_outil(Outil::selection);
}

void ges_touc::liste_macros() {
  List1.clear();
  if (!qzcoo::ouvre_lignes_graphiques()) {
    boite_message::message("Le fichier des macros \"" + std::string(qzcoo::nom_macros) + "\" ne peut pas être ouvert.");
    return;
  }
  recfile::File& macros = qzcoo::fichier_macros();
  // Macro n is in record n + 1. Macros with no keystrokes are skipped, but the line keeps the real
  // number n, so gaps in the list do not shift the numbering.
  for (int n = 1; n <= qzcoo::nombre_macros_neuf; ++n) {
    const enr_macro m = enr_macro::read(macros, n + 1);
    if (txt::trim(m.touches).empty()) continue;
    List1.add_item(txt::trim(m.nom));
    List1.set_item_data(List1.new_index(), base_macros_ges_touc_listes + n);
  }
  qzcoo::ferme_fichier_macros();
}

void ges_touc::List1_Click() {
  const int k = List1.list_index();
  if (k < 0 || txt::trim(List1.list(k)).empty()) return;
  // The same handler serves articles and macros: the item data already carries the base that tells
  // them apart when a key is clicked.
  g.selection_touche = List1.item_data(k);
  met_outil(Outil::selection);
}

// ---- Sub-categories

void ges_touc::remplit_sous_categories() {
  List2.clear();
  for (const touches_editeur::SousCategorie& s : touches_editeur::sous_categories()) {
    List2.add_item(s.nom);
    List2.set_item_data(List2.new_index(), s.numero);
  }
}

void ges_touc::List2_Click() {
  const int k = List2.list_index();
  if (k < 0) return;
  // List2 holds the bare sub-category number, which is also what deletion needs; the base is added
  // only here, when the number becomes a pending selection.
  g.selection_touche = base_sous_categories_ges_touc_listes + List2.item_data(k);
  met_outil(Outil::selection);
}

void ges_touc::List2_DblClick() { visualise_sous_categorie(); }

void ges_touc::cree_sous_categorie() {
  boite_message::message("Entrez un nom de sous catégorie ?", 129);
  const std::string nom = txt::trim(g.msg_texte);
  if (g.msg_reponse != 6 || nom.empty()) return;
  std::string erreur;
  const int n = touches_editeur::cree_sous_categorie(nom, erreur);
  // Numbers of created sub-categories are never 0: that value reports a failure, with its reason
  // in `erreur`. The line is added only after the creation succeeded.
  if (n == 0) {
    boite_message::message(erreur);
    return;
  }
  List2.add_item(nom);
  List2.set_item_data(List2.new_index(), n);
}

void ges_touc::supprime_sous_categorie() {
  // Clicking the line to select it armed a placement of this very sub-category, so the tool is put
  // down before the deletion is offered.
  met_outil(Outil::repos);
  const int k = List2.list_index();
  if (k < 0 || txt::trim(List2.list(k)).empty()) return;
  boite_message::message("ON|Confimez la suppression de la sous categorie " + List2.list(k) + " ?", 4);
  if (g.msg_reponse != 6) return;
  std::string erreur;
  // The line goes only if the deletion succeeded, so the panel keeps showing a sub-category that
  // could not be removed.
  if (touches_editeur::supprime_sous_categorie(List2.item_data(k), erreur)) List2.remove_item(k);
  else boite_message::message(erreur);
}

void ges_touc::affiche_sous_categories() {
  Frame1.set_visible(true);
  // Position 0 brings the panel in front of the other controls.
  Frame1.zorder(0);
}

void ges_touc::ferme_sous_categories() { Frame1.set_visible(false); }
