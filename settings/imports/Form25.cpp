/*
 * Builds the customer import screen and runs the import from it. The controls come from a table
 * built once; charge() then fills them from the saved grouping rules, the saved target list and
 * the first line of the chosen file. A click on a file zone in List3 is held in choisie_ until a
 * click in List1 binds it to a target. Preview and import both start from reglages(), which reads
 * the controls as they stand. An import that wrote cards ends by starting the launcher and ending
 * the program.
 */
#include "settings/imports/Form25.h"

#include <fstream>
#include <string>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"
#include "common/dialogs/selfict.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/maintenance/Module5.h"
#include "common/posts/fin_programme.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "settings/imports/import_articles.h"

namespace {

using etapes::etape;
using ui::Kind;

constexpr ui::FontDef kTexteForm25{"Arial", 9, false};
constexpr ui::FontDef kTitreForm25{"Arial", 9, true};
constexpr ui::FontDef kFixeForm25{"Courier New", 9, false};
constexpr ui::Style kAideForm25{.transparent = true, .word_wrap = true};
// The leading number of an entry is the button index that bouton() switches on: the entry starting
// with 004, "Import", is case 4, importe_clients(). Renumbering here has to be matched there.
constexpr const char* kBoutonsForm25[] = {
    "000:136:Infos", "001:058:Sauver", "002:108:Fin", "003:129:Annuler", "004:076:Import", "005:003:Analyse",
    "006:127:Recherc.",
};
// Preview rows below the heading row: charge() gives the grid 11 rows and analyse_fichier() clears
// rows 1 to 10 before filling them.
constexpr int kLignesApercuForm25 = 10;

const std::vector<ui::ControlDef>& table_form25() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    // Appends one element of the Label1 array, so i has to be different for each text. The fixed
    // texts take 0 to 4 and the rule loop below goes on with 5 to 10.
    auto texte = [&v](int i, int x, int y, int w, int h, const char* c, bool titre = false) {
      v.push_back({"Label1", i, Kind::label, x, y, w, h, c, titre ? kTitreForm25 : kTexteForm25, "", kAideForm25});
    };
    texte(0, 120, 120, 15120, 540,
          "Attention, cette importation ne doit etre faite que pour initialiser la base de vos clients au début, si vous "
          "importez des client une fois en fonctionnement assurez vous de ne pas créer de doublons.",
          true);
    texte(1, 120, 690, 15120, 300,
          "Avant de lancer l'importation il est recommandé d'effectuer une sauvegarde de vos données avec le bouton "
          "'Copie'");
    texte(2, 120, 1080, 3000, 300, "Nom du Fichier actuel", true);
    v.push_back({"Label33", 0, Kind::label, 3240, 1050, 7200, 330, "impcli.txt", kTexteForm25, "", {.border_style = 1}});
    texte(3, 120, 1500, 4500, 300, "Zones Disponibles", true);
    v.push_back({"List1", 0, Kind::list_box, 120, 1800, 4500, 3000, "", kFixeForm25});
    texte(4, 4740, 1500, 2400, 300, "Zones Sélectionnées", true);
    v.push_back({"List2", 0, Kind::list_box, 7200, 1470, 3240, 300, "", kFixeForm25});
    v.push_back({"List3", 0, Kind::list_box, 4740, 1800, 5700, 3000, "", kFixeForm25});
    v.push_back({"Check1", 0, Kind::check_box, 120, 4920, 15000, 330, "Ne pas importer la premiere ligne (Reference des zones)",
                 kTexteForm25});
    v.push_back({"Check2", 0, Kind::check_box, 120, 5280, 15000, 330,
                 "La premiere zone represente la référence du client. Les fiches sont juste modifiées si elles sont "
                 "existantes",
                 kTexteForm25});
    // The rules from the top: Text4 to Text3, Text6 to Text5, Text1 to Text2.
    const char* ajoutees[] = {"Text4", "Text6", "Text1"};
    const char* cibles[] = {"Text3", "Text5", "Text2"};
    // Each pass lays out one rule, 420 lower than the one before. For r = 1, y is 6120, the
    // captions are Label1 7 and 8, and the boxes are Text6 (the zone added) and Text5 (the zone it
    // is added to).
    for (int r = 0; r < 3; ++r) {
      const int y = 5700 + 420 * r;
      texte(5 + 2 * r, 120, y, 5400, 330, "Zone de regroupement spéciale, ajouter la zone ");
      v.push_back({ajoutees[r], 0, Kind::text_box, 5580, y - 30, 600, 360, "", kTexteForm25, "", {.border_style = 1}});
      texte(6 + 2 * r, 6300, y, 2400, 330, "à la fin de la zone ");
      v.push_back({cibles[r], 0, Kind::text_box, 8760, y - 30, 600, 360, "", kTexteForm25, "", {.border_style = 1}});
    }
    v.push_back({"g1", 0, Kind::grid, 120, 6960, 15120, 2760, "", {"Arial", 8}});
    for (int i = 0; i < 7; ++i) bouton_prog::ajoute_place_bouton(v, i, 120 + 1260 * i, 9840);
    for (ui::ControlDef& d : v)
      if (d.name == "bt_prog" || d.name == "im_prog" || d.name == "li_prog") d.style.visible = false;
    return v;
  }();
  return t;
}

}  // namespace

Form25::Form25() : ui::Form("Form25") {
  set_caption("Importation de clients");
  apply(table_form25());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  // First half of an assignment: the zone is only remembered, and the up arrow shows that a target
  // is awaited. Another click in List3 replaces the pending zone.
  List3.on_click = [this] {
    if (List3.list_index() < 0) return;
    choisie_ = List3.list(List3.list_index());
    set_mouse_pointer(ui::vbUpArrow);
  };
  List1.on_click = [this] { clique_cible(); };
  List2.on_click = [this] {
    const int i = List2.list_index();
    if (i < 0) return;
    // The text is copied before the removal, because afterwards index i would name the next entry.
    // The target comes back at the end of List1.
    List1.add_item(List2.list(i));
    List2.remove_item(i);
  };
}

void Form25::load() {
  // The file name is set first because charge() ends by reading the file named in Label33. The
  // reset calls charge() directly, which keeps the file the user chose.
  Label33.set_caption(import_clients::fichier_defaut);
  charge();
}

void Form25::charge() {
  etape([this] { gesecra::plein_ecran(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  const std::array<std::string, 6> b = import_clients::boites_regles(Module1::lit_reglage(import_clients::cle_regles));
  // Same order as boites(), Text1 to Text6: if the two differed, a save followed by a load would
  // move texts from one rule to another.
  ui::TextBox* boites[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6};
  for (int i = 0; i < 6; ++i) boites[i]->set_text(b[i]);
  for (const char* d : kBoutonsForm25) etape([this, d] { bouton_prog::affiche_bouton_prog(*this, d); });
  // The || stops at the first failure, so the second file is not tried when the first does not
  // open. The screen goes on loading after the message.
  if (!Module6::ouvre_zones_adresse() || !Module6::ouvre_fiches_adresse())
    boite_message::message("Les fichiers des zones libres des clients n'ont pas pu être ouverts.");
  const std::vector<std::string> titres = import_clients::titres_apercu();
  g1.clear();
  // Columns run from 0 to positions inclusive, hence the + 1; a column beyond the last title gets
  // an empty heading.
  g1.set_cols(import_clients::positions + 1);
  g1.set_rows(kLignesApercuForm25 + 1);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  for (int c = 0; c <= import_clients::positions; ++c)
    g1.set_text_matrix(0, c, c < static_cast<int>(titres.size()) ? titres[c] : "");
  for (int c = 0; c <= import_clients::positions; ++c) {
    g1.set_col_width(c, g1.width() / 8);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g1.set_col_alignment(c, ui::flexAlignLeftCenter);
  }
  List1.clear();
  List2.clear();
  // The default targets go in first and remain when no saved correspondence can be read. A saved
  // one replaces them entirely and also supplies List2.
  init_zones();
  import_clients::Correspondance c;
  if (import_clients::lit_correspondance(c)) {
    List1.clear();
    for (const std::string& e : c.cibles) List1.add_item(e);
    for (const std::string& e : c.seconde) List2.add_item(e);
  }
  liste_zones_fichier();
}

// Appends without clearing, so callers empty List1 first; otherwise the targets would be listed
// twice.
void Form25::init_zones() {
  for (const std::string& e : import_clients::cibles_defaut()) List1.add_item(e);
}

// List3 is emptied before the file is opened, so it stays empty when the read fails. A file of
// zero bytes gets the same message as a missing one, since getline then fails too; a blank first
// line does not.
void Form25::liste_zones_fichier() {
  List3.clear();
  std::ifstream in(import_articles::chemin_import(Label33.caption()), std::ios::binary);
  std::string premiere;
  if (!in || !std::getline(in, premiere)) {
    boite_message::message(import_clients::message_absent);
    return;
  }
  // Binary mode leaves the carriage return of a CRLF line in place, and it would stick to the last
  // zone name.
  if (!premiere.empty() && premiere.back() == '\r') premiere.pop_back();
  for (const std::string& e : import_clients::zones_premiere_ligne(cp1252::utf8_or_decode(premiere))) List3.add_item(e);
}

void Form25::clique_cible() {
  const int i = List1.list_index();
  if (choisie_.empty() || i < 0) return;
  set_mouse_pointer(ui::vbArrow);
  List1.set_list(i, import_clients::assigne(List1.list(i), choisie_));
  // The choice is used up here, so a further click in List1 does not give the same zone to a
  // second target.
  choisie_.clear();
}

std::array<std::string, 6> Form25::boites() const {
  return {Text1.text(), Text2.text(), Text3.text(), Text4.text(), Text5.text(), Text6.text()};
}

import_clients::Reglages Form25::reglages() const {
  import_clients::Reglages r;
  r.fichier = import_articles::chemin_import(Label33.caption());
  std::vector<std::string> cibles;
  for (int i = 0; i < List1.list_count(); ++i) cibles.push_back(List1.list(i));
  r.carte = import_clients::carte(cibles);
  r.boites = boites();
  r.entete = Check1.value() == ui::vbChecked;
  r.reference = Check2.value() == ui::vbChecked;
  return r;
}

// The two stores are written independently: the grouping rules are still saved when the
// correspondence fails, and each failure has its own message.
void Form25::sauve_param() {
  import_clients::Correspondance c;
  for (int i = 0; i < List1.list_count(); ++i) c.cibles.push_back(List1.list(i));
  for (int i = 0; i < List2.list_count(); ++i) c.seconde.push_back(List2.list(i));
  std::string erreur;
  if (!import_clients::ecrit_correspondance(c, erreur)) boite_message::message(erreur);
  if (!Module1::ecrit_reglage(import_clients::cle_regles, import_clients::texte_regles(boites())))
    boite_message::message("Les regroupements n'ont pas pu être enregistrés : " + Module1::erreur_reglages());
}

void Form25::bouton(int i) {
  switch (i) {
    case 0:
      boite_message::message("Le fichier doit être au format texte, sans guillemets, séparateur tabulation avec un "
                             "enregistrement par ligne");
      break;
    case 1: demande_sauvegarde(); break;
    case 2: termine(); break;
    case 3: reinitialise_parametrage(); break;
    case 4: importe_clients(); break;
    case 5: analyse_fichier(); break;
    case 6: choisit_fichier(); break;
    default: break;
  }
}

void Form25::termine() {
  // Saving comes first because it reads the lists and boxes of the form. A failed save is reported
  // but does not keep the screen open.
  sauve_param();
  unload();
}

void Form25::reinitialise_parametrage() {
  boite_message::message("ON|Confirmez la réinitialisation du parametrage ?", 4);
  if (g.msg_reponse != 6) return;
  List1.clear();
  List2.clear();
  init_zones();
  // Saved before charge(), which reads the stored correspondence again and would otherwise bring
  // the old one back. The grouping boxes are not reset: their present texts are saved and
  // reloaded.
  sauve_param();
  charge();
}

void Form25::demande_sauvegarde() {
  boite_message::message("ON|Confirmez la sauvegarde de sécurité du dossier avant l'importatiton ?", 4);
  if (g.msg_reponse != 6) return;
  if (!Module5::demande_sauvegarde_auto()) boite_message::message("La sauvegarde des données n'a pas pu être faite.");
}

void Form25::choisit_fichier() {
  // g.texte_travail carries the request into the modal dialog and the answer out of it, so it is
  // set just before and read just after. An empty answer keeps the current file.
  g.texte_travail = std::string("#F#") + import_clients::fichier_defaut + "|";
  ui::the<selfict>().show_modal();
  const std::string chemin = txt::trim(g.texte_travail);
  if (!chemin.empty()) Label33.set_caption(chemin);
}

void Form25::analyse_fichier() {
  for (int r = 1; r <= kLignesApercuForm25; ++r)
    for (int c = 0; c < g1.cols(); ++c) g1.set_text_matrix(r, c, "");
  const import_clients::Reglages r = reglages();
  std::vector<std::vector<std::string>> lignes;
  std::string erreur;
  import_clients::lit_fichier(r, lignes, erreur);
  for (int k = 0; k < import_clients::lignes_apercu && k < static_cast<int>(lignes.size()); ++k) {
    const std::vector<std::string> cellules = import_clients::ligne_apercu(lignes[k], r.carte);
    // Row 0 holds the titles, so file line k goes to row k + 1; cells beyond the last grid column
    // are dropped.
    for (int c = 0; c < static_cast<int>(cellules.size()) && c < g1.cols(); ++c) g1.set_text_matrix(k + 1, c, cellules[c]);
  }
}

void Form25::importe_clients() {
  boite_message::message("Confirmez l'importation des fiches clients ?", 4);
  if (g.msg_reponse != 6) return;
  const import_clients::Reglages r = reglages();
  std::vector<std::vector<std::string>> lignes;
  std::string erreur;
  // The whole file is checked before anything is written.
  if (!import_clients::lit_fichier(r, lignes, erreur)) {
    boite_message::message(erreur);
    return;
  }
  const import_clients::Bilan b = import_clients::importe(r, lignes);
  if (!b.erreur.empty()) boite_message::message("Erreur d'importation : " + b.erreur);
  // Nothing written: the screen stays, the till keeps its index.
  if (b.ecrites == 0 && !b.erreur.empty()) return;
  // Also reached after a partial import: if cards were written before an error, the user sees the
  // error, then this message, and the re-index step still runs.
  boite_message::message(import_clients::message_fin(b));
  if (!CAIS_INI::ecrit_parametre(2020, std::string(20, ' ')))
    boite_message::message("La marque de réindexation (paramètre n° 2020) n'a pas pu être effacée : la caisse ne "
                           "réindexera pas ses clients à son prochain démarrage.");
  // The launcher is started before the program is told to end; a failed mark above is only
  // reported and does not stop this.
  fin_programme::lance(fin_programme::lanceur, "Le lanceur « " + std::string(fin_programme::lanceur) +
                                                   " » n'a pas pu être démarré : relancez la caisse vous-même.");
  fin_programme::termine();
  unload();
}
