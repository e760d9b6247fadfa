/*
 * Shows one month of quotes and opens, creates or copies them through devismod. The month and
 * number travel to the editor in g.mois_devis and g.numero_devis, which must be set before it is
 * shown; its answer comes back in g.texte_travail. Copy mode has no variable of its own: the
 * screen pointer is the state, tested on a double click. After the editor closes without a
 * transfer, or after a copy attempt, the lists go back to the current month and the grid is read
 * again.
 */
#include "till/quotes_pressing/devismenu.h"

#include <cmath>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/colonnes_grille.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/pointers.h"
#include "till/quotes_pressing/devis01.h"

namespace {

using ui::ControlDef;
using ui::Kind;
using etapes::etape;
using boite_message::message;

// The leading number is the button index that bouton() switches on.
constexpr const char* kBoutonsDevismenu[] = {"000:108:Fin", "001:109:Copie", "002:131:Créer"};
constexpr const char* kMoisDevismenu[] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                          "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Décembre"};
constexpr int kLignesMinDevismenu = 50;
constexpr int kColonnesDevismenu = 5;

// The table is built on the first call and kept for later ones.
const std::vector<ControlDef>& table_devismenu() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"g1", 0, Kind::grid, 150, 600, 9435, 9855, "", {"Arial", 9.75}},
        {"List1", 0, Kind::list_box, 9810, 600, 3480, 4920, "", {"Arial", 12, true}},
        {"List2", 0, Kind::list_box, 13410, 600, 1800, 4920, "", {"Arial", 12, true}},
    };
    bouton_prog::ajoute_place_bouton(v, 2, 9810, 9330);
    bouton_prog::ajoute_place_bouton(v, 1, 10980, 9330);
    bouton_prog::ajoute_place_bouton(v, 0, 14040, 9330);
    return v;
  }();
  return t;
}

}  // namespace

devismenu::devismenu() : ui::Form("devismenu") {
  set_caption("Gestion des Devis");
  move(0, 0, gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_devismenu());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  List1.on_dbl_click = [this] { lit_devis(); };
  List2.on_dbl_click = [this] { lit_devis(); };
  // The grid gives no row to the handler, so the current row is read at the time of the double
  // click.
  g1.on_dbl_click = [this] { double_clic_grille(g1.row()); };
}

void devismenu::bouton(int i) {
  switch (i) {
    case 0: ferme_liste(); break;
    case 1: bascule_copie(); break;
    case 2: cree_devis(); break;
    default: break;
  }
}

void devismenu::load() { charge(); }

void devismenu::charge() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] {
    // Blank names are filled in before the caption below reads one of them, so the title is never
    // left without its last word by a blank parameter.
    for (int p : {devismod::p_nom_document, devismod::p_nom_bouton, devismod::p_nom_ecrans})
      if (txt::trim(CAIS_INI::lit_parametre(p)).empty()) CAIS_INI::ecrit_parametre(p, "Devis");
  });
  etape([&] { set_caption("Gestion des " + txt::trim(CAIS_INI::lit_parametre(devismod::p_nom_ecrans))); });
  for (const char* b : kBoutonsDevismenu) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  List1.clear();
  for (const char* m : kMoisDevismenu) List1.add_item(m);
  List2.clear();
  const int annee = dates::now().date.year;
  // Twelve years, the current one last: in 2024 the list runs from 2013 to 2024.
  // choisit_mois_courant relies on this order when it picks the last entry.
  for (int a = annee - 11; a <= annee; ++a) List2.add_item(txt::zeros(a, 4));
  choisit_mois_courant();
  lit_devis();
}

void devismenu::choisit_mois_courant() {
  List2.set_list_index(List2.list_count() - 1);
  List1.set_list_index(dates::now().date.month - 1);
}

std::string devismenu::mois_choisi() const {
  // With no month selected this falls back to January, and with no year selected to the current
  // one. March 2024 is list index 2, which gives "03" and "24", so "0324".
  const int mois = std::max(0, List1.list_index()) + 1;
  const std::string annee = List2.list_index() < 0 ? txt::zeros(dates::now().date.year, 4) : List2.list(List2.list_index());
  return txt::zeros(mois, 2) + txt::right(annee, 2);
}

void devismenu::lit_tableau() {
  g1.clear();
  g1.set_cols(kColonnesDevismenu);
  g1.set_rows(kLignesMinDevismenu + 1);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  static constexpr colonnes_grille::Colonne colonnes[] = {
      {"Date", 1200, ui::flexAlignLeftCenter},     {"Numéro", 1100, ui::flexAlignLeftCenter},
      {"Nom", 0, ui::flexAlignLeftCenter},         {"Montant", 1200, ui::flexAlignRightCenter},
      {"Statut", 800, ui::flexAlignCenterCenter}};
  colonnes_grille::pose(g1, colonnes, 2);
}

void devismenu::lit_devis() {
  // The month must be set before the open, which takes its file name from g.mois_devis.
  g.mois_devis = mois_choisi();
  if (!devismod::ouvre_fichier_devis()) message(devismod::erreur());
  lit_tableau();
  const std::vector<devismod::Rangee> rangees = devismod::liste_mois(devismod::fichier_devis());
  const int n = static_cast<int>(rangees.size());
  // The grid has at least 50 rows under the header, and one blank row after the last quote: 10
  // quotes give 51 rows in total, 50 quotes give 52.
  g1.set_rows(n < kLignesMinDevismenu ? kLignesMinDevismenu + 1 : n + 2);
  for (int r = 1; r <= n; ++r) {
    const devismod::Rangee& d = rangees[r - 1];
    g1.set_text_matrix(r, 0, d.date);
    // ouvre_devis and copie_devis read the quote number back from this column, so it must stay in
    // column 1.
    g1.set_text_matrix(r, 1, d.numero);
    g1.set_text_matrix(r, 2, d.nom);
    g1.set_text_matrix(r, 3, d.montant);
    g1.set_text_matrix(r, 4, "");
    etape([&] {
      // The background alternates between two pictures, index 4 on odd rows and 3 on even ones.
      const pic::Picture& bande = ressources().lisbar[3 + r % 2].picture();
      for (int c = 0; c < kColonnesDevismenu; ++c) {
        g1.set_cell_picture(r, c, bande);
        g1.set_cell_picture_alignment(r, c, ui::flexAlignLeftBottom);
      }
    });
  }
}

void devismenu::cree_devis() {
  message("ON|Confirmez la création d'un nouveau devis ?", 4);
  if (g.msg_reponse != 6) return;
  g.mois_devis = devismod::cle_mois(dates::now().date);
  // The file is opened before the number is taken, so a month file that cannot be opened uses up
  // no number.
  if (!devismod::ouvre_fichier_devis() || !devismod::numero_devis_suivant()) {
    message("Le devis n'a pas pu être créé : " + devismod::erreur());
    return;
  }
  montre_editeur();
}

void devismenu::double_clic_grille(int ligne) {
  if (ui::screen_pointer() == ui::vbUpArrow) copie_devis(ligne);
  else ouvre_devis(ligne);
}

void devismenu::ouvre_devis(int ligne) {
  // Row 0 is the header and is refused here; the blank filler rows are stopped below, where their
  // number reads as less than 1.
  if (ligne < 1 || ligne >= g1.rows()) return;
  g.mois_devis = mois_choisi();
  if (!devismod::ouvre_fichier_devis()) {
    message(devismod::erreur());
    return;
  }
  const long numero = std::lround(txt::val(g1.text_matrix(ligne, 1)));
  if (numero < 1) return;
  g.numero_devis = static_cast<int32_t>(numero);
  montre_editeur();
}

void devismenu::montre_editeur() {
  // Cleared first, because an "OK-TRANS" left by an earlier screen would close the list after the
  // editor is merely cancelled.
  g.texte_travail.clear();
  ui::the<devis01>().show_modal();
  if (g.texte_travail == "OK-TRANS") {
    ui::set_screen_pointer(ui::vbDefault);
    unload();
    return;
  }
  charge();
}

void devismenu::copie_devis(int ligne) {
  // Copy mode ends here, before any test, so it serves for one double click even if the row is
  // blank or the copy is refused.
  ui::set_screen_pointer(ui::vbDefault);
  if (ligne < 1 || ligne >= g1.rows()) return;
  const long source = std::lround(txt::val(g1.text_matrix(ligne, 1)));
  if (source < 1) return;
  message("ON|Confirmez la copie de ce devis ?", 4);
  if (g.msg_reponse != 6) return;
  g.mois_devis = mois_choisi();
  // The source month and the current month use two separate file objects, as both are needed at
  // once. The number comes last in the chain, so a failed open takes none.
  bool ok = devismod::ouvre_fichier_devis() && devismod::ouvre_fichier_devis_courant() &&
            devismod::numero_devis_suivant();
  ok = ok && devismod::copie_devis(devismod::fichier_devis(), devismod::fichier_devis_courant(),
                                   static_cast<int32_t>(source), g.numero_devis, dates::today());
  // Closed whether or not the copy worked; the list below reads through the other file object.
  devismod::fichier_devis_courant().close();
  if (!ok) message("Le devis n'a pas pu être copié : " + devismod::erreur());
  g.mois_devis = devismod::cle_mois(dates::now().date);
  // The copy was written to the current month, so the lists move there to show it.
  choisit_mois_courant();
  lit_devis();
}

void devismenu::bascule_copie() {
  ui::set_screen_pointer(ui::screen_pointer() == ui::vbUpArrow ? ui::vbDefault : ui::vbUpArrow);
}

void devismenu::ferme_liste() {
  // The pointer belongs to the screen, not to this form, so an armed copy mode would otherwise
  // outlast the list.
  ui::set_screen_pointer(ui::vbDefault);
  unload();
}
