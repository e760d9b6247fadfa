/*
 * Deletes chosen articles from the till's article files. charge_liste() shows the articles not yet
 * deleted and ties each line to its position in the file; efface_articles() goes back from the
 * ticked lines to those positions. The deletion runs in a fixed order: confirmation, backup,
 * request to rebuild the index, marking, then compaction. Once marking has begun, each outcome
 * ends the program, since the positions held by the list and the index may no longer be right.
 */
#include "settings/imports/purgart1.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/articles/archives_articles.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/doubleoui.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/maintenance/Module5.h"
#include "common/posts/fin_programme.h"
#include "common/stores/CAIS_INI.h"

namespace {

using etapes::etape;
using ui::Kind;

constexpr const char* kBoutonsPurgart1[] = {"000:108:Fin", "001:133:Effacer"};
constexpr const char* kQuestionPurgart1 = "Confimez la suppression des fiches articles sélectionnées en tapant 'OUI' ?";
// An article whose reference begins with this stays in the file even when its line is ticked.
constexpr const char* kReserveePurgart1 = "888888";
// The till rebuilds its key index at its next start unless this parameter begins "#NOU1#".
constexpr int kReindexPurgart1 = 2020;

const std::vector<ui::ControlDef>& table_purgart1() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"Label1", 0, Kind::label, 120, 120, 15000, 330,
         "Sélectionnez les articles à supprimer et cliquez sur 'Effacer', attention la suppression est définitive ",
         {"Arial", 11.25, true}, "", {.transparent = true}},
        {"List1", 0, Kind::list_box, 120, 540, 15060, 8700, "", {"Courier New", 9.75}, "",
         {.sorted = true, .multi_select = 1}},
        {"Label2", 0, Kind::label, 120, 9420, 11400, 660,
         "INFORMATION : Les fiches ne sont pas supprimées mais archivées pour être consultées sur demande par les "
         "services compétents",
         {"Arial", 9.75, true}, "", {.fore = ui::rgb(192, 0, 0), .transparent = true, .word_wrap = true}},
    };
    bouton_prog::ajoute_place_bouton(v, 1, 12840, 9420);
    bouton_prog::ajoute_place_bouton(v, 0, 14040, 9420);
    return v;
  }();
  return t;
}

// Nine blanks before the value, its last 8 characters kept.
std::string a_droite(const std::string& valeur) { return txt::right(std::string(9, ' ') + valeur, 8); }

}  // namespace

purgart1::purgart1() : Form("purgart1") {
  set_caption("Purge des Articles");
  set_width(15360);
  set_height(11070);
  apply(table_purgart1());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

// Pads or cuts most fields to a fixed width so that the columns line up in the list's fixed-pitch
// font. The information zone is filled to 101 characters first, so that the supplier (from 20) and
// the category (from 70) can be cut out of a short one. A stock of 12.5 is printed as "12.50" and
// shown as three blanks and those five characters.
std::string purgart1::ligne(const enr_article& a) {
  const std::string infos = txt::pad_right(a.zone_infos, 101);
  char stock[32];
  std::snprintf(stock, sizeof stock, "%.2f", static_cast<double>(a.stock));
  return txt::pad_right(a.reference, 15) + " " + txt::left(txt::pad_right(a.designation, 40), 30) + " (" +
         txt::left(a.code_famille, 1) + ") | Fourn: " + txt::mid(infos, 20, 15) + "|" +
         a_droite(rapport::montant(a.prix_vente)) + " | Cat: " + txt::mid(infos, 70, 12) + " |Stk: " + a_droite(stock);
}

void purgart1::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : kBoutonsPurgart1) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  charge_liste();
}

void purgart1::charge_liste() {
  List1.clear();
  if (!gesart::ouvre_fichier_articles()) {
    boite_message::message("Le fichier des articles n'a pas pu être ouvert : aucun article à purger.");
    return;
  }
  recfile::File& articles = gesart::fichier_articles();
  // The first record holds the number of articles, and article k sits in record k + 1. With 3
  // articles the loop reads records 2 to 4.
  const int32_t n = std::min<int32_t>(enr_article::read(articles, 1).nb_fiches, positions_max);
  for (int32_t k = 1; k <= n; ++k) {
    const enr_article a = enr_article::read(articles, k + 1);
    if (archives_articles::est_supprime(a.designation)) continue;
    List1.add_item(ligne(a));
    // The list sorts its lines, so a line's row says nothing about its position in the file.
    // new_index() tells where the line just added landed, and the position is attached there.
    List1.set_item_data(List1.new_index(), k);
  }
}

void purgart1::bouton(int i) {
  switch (i) {
    case 0: unload(); break;
    case 1: efface_articles(); break;
    default: break;
  }
}

void purgart1::efface_articles() {
  g.msg_reponse = 1129;
  // The dialog takes its question from g.msg_texte and leaves the answer in the same place, so the
  // question must be set before each showing.
  g.msg_texte = kQuestionPurgart1;
  ui::the<doubleoui>().show_modal();
  // Blanks around the answer and its case do not matter here: " oui " is accepted.
  if (txt::ucase(txt::trim(g.msg_texte)) != "OUI") return;
  g.msg_texte.clear();
  // The log and the archive stamp name the user of the settings program.
  g.utilisateur_fichier = g.utilisateur_courant;
  // Without the backup nothing has been written yet, and the list stays open with its ticks.
  if (!Module5::demande_sauvegarde_auto()) return;

  // Written before the first mark: whatever happens next, the till rebuilds its index.
  if (!CAIS_INI::ecrit_parametre(kReindexPurgart1, "XX")) {
    boite_message::message("Le paramètre de réindexation n'a pas pu être écrit : aucune fiche n'est effacée.");
    return;
  }
  recfile::File& articles = gesart::fichier_articles();
  int comptes = 0;
  for (int i = 0; i < List1.list_count(); ++i) {
    if (!List1.selected(i)) continue;
    ++comptes;
    const int32_t k = List1.item_data(i);
    if (txt::starts_with(enr_article::read(articles, k + 1).reference, kReserveePurgart1)) continue;
    // Marking leaves every record in its place, so the positions of the lines still to come remain
    // valid; it is compaction that moves them. A failure leaves the earlier marks in the file.
    if (!archives_articles::marque(k)) {
      boite_message::message("La fiche à la position " + std::to_string(k) + " n'a pas pu être marquée (" +
                             archives_articles::erreur() + ") : la purge s'arrête, rien n'est compacté.");
      fin_programme::termine();
      unload();
      return;
    }
  }
  // Logged before compaction, so the procedure is on record even if compaction fails.
  Module5::journalise_procedure("Effacement " + std::to_string(comptes) + " Articles");
  const archives_articles::Compactage c = archives_articles::compacte(true);
  if (!c.ok) {
    boite_message::message("La purge s'est arrêtée pendant le compactage des articles : " + archives_articles::erreur() +
                           " Restaurez la sauvegarde faite avant la purge.");
  } else {
    boite_message::message(std::to_string(comptes) +
                           " fiches effacées, Relancez votre logiciel une réindexation sera effectuée au lancement !");
  }
  fin_programme::termine();
  unload();
}
