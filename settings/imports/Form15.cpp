/*
 * Lays out the import screen from one table of control definitions, then moves the import settings
 * between the stored files, the controls and the import_articles functions. charge fills the
 * screen from the settings, the family table and the first line of the chosen file. Button clicks
 * go through bouton, and both the preview and the run re-read the family table, gather the
 * controls into a Reglages and have the file parsed from it. The preview only fills a grid in
 * Frame2, while the run checks the file, asks for confirmation unless it is automatic, imports and
 * closes the form. Check3 and the two option buttons show one choice, and table_ is the family
 * table shared by the family frame, the preview and the run.
 */
#include "settings/imports/Form15.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/selfict.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/maintenance/Module5.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"

namespace {

using etapes::etape;
using ui::Kind;

constexpr ui::FontDef kTexteForm15{"Arial", 9, false};
constexpr ui::FontDef kTitreForm15{"Arial", 9, true};
constexpr ui::Style kAideForm15{.transparent = true, .word_wrap = true};
// Heights of the preview grid without and with remarks. The remarks list starts at 360 + 5880 +
// 120 = 6360 and is 7920 - 5880 - 120 = 1920 high, so it ends at 8280, exactly where the full grid
// ends, above the buttons at 8460.
constexpr int kHautApercuForm15 = 7920;
constexpr int kHautApercuRemarquesForm15 = 5880;

// The first number of an entry is the control index that bouton switches on: "008:076:Import" is
// index 8, which runs importe_articles. Entries 3, 10 and 11 all read "Fin" but do different
// things: leave the screen, close the preview, save the families. A new entry needs a place in
// table_form15 and a case in bouton.
constexpr const char* kBoutonsForm15[] = {
    "000:136:Infos", "001:067:Sauver",  "002:018:Standard", "003:108:Fin",    "004:127:Recherc.",
    "005:150:Tous",  "006:129:Annuler", "007:049:Outils",   "008:076:Import", "009:003:Analyse",
    "010:108:Fin",   "011:108:Fin",     "012:058:Sauveg.",
};
constexpr const char* kExempleForm15 =
    "Exemple : COEF:C:0.01 divisera la données par 100 avant de l'inscrire sur la fiche article.";

// Built once, on the first call, and kept for the life of the program, so the returned reference
// stays valid for later instances of the form.
const std::vector<ui::ControlDef>& table_form15() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    // Adds one Label1 element; the index must be unique, as it identifies the element within the
    // control array.
    auto texte = [&v](int i, int x, int y, int w, int h, const char* c, bool titre = false) {
      v.push_back({"Label1", i, Kind::label, x, y, w, h, c, titre ? kTitreForm15 : kTexteForm15, "", kAideForm15});
    };
    texte(0, 120, 120, 3600, 300, "          Zones Disponibles", true);
    v.push_back({"List1", 0, Kind::list_box, 120, 420, 3600, 5100, "", kTexteForm15});
    texte(1, 3840, 120, 3600, 300, "          Zones Sélectionnées", true);
    v.push_back({"List2", 0, Kind::list_box, 3840, 420, 3600, 5100, "", kTexteForm15});
    texte(2, 7560, 120, 3720, 300, "          Zones du fichier Import", true);
    v.push_back({"List3", 0, Kind::list_box, 7560, 420, 3720, 5100, "", kTexteForm15});
    texte(3, 11400, 120, 3840, 720,
          "La première zone doit être obligatoirement la référence \"NUMERIQUE\" du produit ou son code-barre", true);
    texte(4, 11400, 900, 3840, 540, "Si cette zone est vide, un code-barre normalisé sera attribué à la fiche.");
    texte(5, 11400, 1500, 3840, 960,
          "Double-cliquez dans la liste (1) sur les zones dans l'ordre de votre fichier à importer affichées dans la liste (3).");
    texte(6, 11400, 2520, 3840, 1200,
          "Si vous ne souhaitez pas utiliser une zone ou si la zone de la liste (3) n'est pas disponible dans la liste (1)  "
          "choisissez la zone 'X' - non utilisée.");
    texte(7, 11400, 3780, 3840, 1200,
          "Visualisez l'importation en cliquant sur le bouton 'Analyse', si le format vous convient cliquez sur 'Import' "
          "pour lancer l'importation définitive.");
    texte(8, 11400, 5040, 3840, 300, "IMPORTANT", true);
    texte(9, 11400, 5400, 3840, 960,
          "  IMPORTANT - Le logiciel peut gérer 32000 articles, n'importez pas des catalogues complets d'articles que "
          "vous n'utiliserez jamais.");
    texte(10, 120, 5640, 7320, 300, "Nom du Fichier actuel (double-cliquez pour le taper)", true);
    v.push_back({"Label33", 0, Kind::label, 120, 5940, 7320, 330, "", kTexteForm15, "", {.border_style = 1}});
    const char* coches[] = {
        "Remplace les fiches déja existantes par l'importation",
        "Ignorer la première ligne du fichier (contient les noms des zones)",
        "Cumul la zone quantité à la place de la remplacer",
        "Force la création d'un code-barre normalisé à la place de la première colonne",
        "Ne vérifie pas les doublons (Importation de gros fichiers primaires)",
    };
    const char* noms[] = {"Check1", "Check2", "Check3", "Check4", "Check5"};
    for (int i = 0; i < 5; ++i) v.push_back({noms[i], 0, Kind::check_box, 120, 6360 + 360 * i, 7320, 330, coches[i], kTexteForm15});
    texte(11, 120, 8190, 3600, 300, "Zone Quantité", true);
    v.push_back({"Option1", 0, Kind::option_button, 120, 8520, 7320, 330,
                 "Intialise la quantité disponible avec date de validation du stock", kTexteForm15});
    v.push_back({"Option2", 0, Kind::option_button, 120, 8880, 7320, 330,
                 "Ajoute la quantité au stock avec une écriture de réception", kTexteForm15});
    v.push_back({"Label10", 0, Kind::label, 7560, 5940, 3720, 300, "", kTitreForm15, "", {.transparent = true}});
    v.push_back({"Check6", 0, Kind::check_box, 7560, 6360, 3720, 330, "Sauvegarde avant importation", kTexteForm15});
    texte(12, 11400, 6480, 3840, 300, "Liaisons entre les codes familles", true);
    // Places the ten buttons of the main screen, 0 to 9, from x = 120 to 120 + 1260 * 9 = 11460.
    // Buttons 10, 11 and 12 are placed separately below because they belong to the two frames.
    for (int i = 0; i < 10; ++i) bouton_prog::ajoute_place_bouton(v, i, 120 + 1260 * i, 9840);

    // The preview.
    v.push_back({"Frame2", 0, Kind::frame, 60, 60, 15240, 9660, "Visualisation de l'importation", kTitreForm15, "",
                 {.visible = false}});
    v.push_back({"g1", 0, Kind::grid, 180, 360, 15000, kHautApercuForm15, "", {"Arial", 8}});
    // The lines read leniently, under a shorter grid when there are any.
    v.push_back({"List4",
                 0,
                 Kind::list_box,
                 180,
                 360 + kHautApercuRemarquesForm15 + 120,
                 15000,
                 kHautApercuForm15 - kHautApercuRemarquesForm15 - 120,
                 "",
                 kTexteForm15,
                 "",
                 {.visible = false}});
    // The backup at once, beside the advice to make one.
    bouton_prog::ajoute_place_bouton(v, 12, 180, 8460);
    v.push_back({"Label6", 0, Kind::label, 1440, 8700, 9000, 600,
                 "Avant de lancer l'importation il est recommandé d'effectuer une sauvegarde de vos données !", kTitreForm15,
                 "", kAideForm15});
    bouton_prog::ajoute_place_bouton(v, 10, 13980, 8460);

    // The family table.
    v.push_back({"Frame1", 0, Kind::frame, 60, 60, 15240, 9660, "Table de correspondance des Familles", kTitreForm15, "",
                 {.visible = false}});
    v.push_back({"Label2", 0, Kind::label, 180, 330, 14880, 300,
                 "Cliquez dans les colonnes ci-dessous et inscrivez vos codes familles, ils seront centralisés dans les "
                 "famillle de A à T du logiciel.",
                 kTexteForm15, "", kAideForm15});
    v.push_back({"g5", 0, Kind::grid, 180, 660, 15000, 6300, "", {"Arial", 8}});
    v.push_back({"Label2", 1, Kind::label, 180, 7080, 6000, 300, "Saisissez les coefficients eventuels.", kTitreForm15, "",
                 kAideForm15});
    v.push_back({"Label2", 2, Kind::label, 180, 7380, 12000, 300, kExempleForm15, kTexteForm15, "", kAideForm15});
    for (int k = 0; k < 5; ++k)
      v.push_back({"Text1", k, Kind::text_box, 180 + 2700 * k, 7800, 2580, 360, "", kTexteForm15, "", {.border_style = 1}});
    bouton_prog::ajoute_place_bouton(v, 11, 13980, 8460);
    v.push_back({"Timer1", 0, Kind::timer, 0, 0, 0, 0});
    // Every button part starts hidden; charge then goes through kBoutonsForm15, which has one
    // entry for each of the thirteen places.
    for (ui::ControlDef& d : v)
      if (d.name == "bt_prog" || d.name == "im_prog" || d.name == "li_prog") d.style.visible = false;
    return v;
  }();
  return t;
}

// Returns the stored value as it is, including the "#F#...|" wrapping that prend_fichier_articles
// writes, so callers that need a bare name must pass it through fichier_du_reglage as charge does.
// A blank setting gives the default file.
std::string cle_fichier_form15() {
  const std::string v = Module1::lit_reglage(import_articles::cle_fichier);
  return txt::trim(v).empty() ? std::string(import_articles::fichier_defaut) : v;
}

}  // namespace

Form15::Form15() : ui::Form("Form15") {
  set_caption("Importation d'articles");
  // The definitions must be applied before the holders are set and the handlers attached, since
  // they give the controls their places and array elements.
  apply(table_form15());
  // Later code shows and hides only Frame1 and Frame2, not what is in them, so each control of the
  // preview or of the family table has to be held by its frame. List4 is the exception that is
  // also switched on its own, depending on the remarks.
  for (ui::Control* c :
       {static_cast<ui::Control*>(&g1), static_cast<ui::Control*>(&List4), static_cast<ui::Control*>(&Label6)})
    c->set_holder(&Frame2);
  g5.set_holder(&Frame1);
  for (int k = 0; k < 5; ++k) Text1[k].set_holder(&Frame1);
  for (int k = 0; k < 3; ++k) Label2[k].set_holder(&Frame1);
  for (auto [b, cadre] : {std::pair{10, &Frame2}, std::pair{11, &Frame1}, std::pair{12, &Frame2}}) {
    bt_prog[b].set_holder(cadre);
    im_prog[b].set_holder(cadre);
    li_prog[b].set_holder(cadre);
  }
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  // The file's name is typed after a double click on it, or chosen by "Recherc.".
  Label33.on_dbl_click = [this] { tape_fichier_articles(); };
  // Moves a zone to the end of the selection, so the order of the double clicks becomes the order
  // of the file's columns. The text is copied before the removal, because the index no longer
  // points at it afterwards. A list_index below 0 means that no line is selected.
  List1.on_dbl_click = [this] {
    const int i = List1.list_index();
    if (i < 0) return;
    List2.add_item(List1.list(i));
    List1.remove_item(i);
  };
  // The reverse move puts the zone at the end of the available list, not back at its former place.
  List2.on_dbl_click = [this] {
    const int i = List2.list_index();
    if (i < 0) return;
    List1.add_item(List2.list(i));
    List2.remove_item(i);
  };
  // The option buttons only drive Check3; reglages reads the check box and never the options, so a
  // change made to an option without Check3 following would have no effect on the import.
  Option1.on_click = [this] {
    if (Option1.value()) Check3.set_value(ui::vbUnchecked);
  };
  Option2.on_click = [this] {
    if (Option2.value()) Check3.set_value(ui::vbChecked);
  };
  Check3.on_click = [this] { analyse_check3(); };
  g5.on_click = [this] { g5_Click(); };
  // The interval is cleared first so that the automatic run starts once, and not again while the
  // import is working or showing a message.
  Timer1.on_timer = [this] {
    Timer1.set_interval(0);
    importe_articles();
  };
}

void Form15::load() {
  // Check5 is not restored from the saved options: it starts unchecked at each load, and the
  // backup box starts checked.
  Check5.set_value(ui::vbUnchecked);
  Check6.set_value(ui::vbChecked);
  // Must be set before charge, which arms the timer according to it.
  automatique_ = g.rg_compteur_import == import_articles::mode_automatique;
  charge();
}

// Runs at load and again after a new file is chosen. It gives up early when the article files or
// the family table cannot be read; the form then stays open, but the saved zones and options are
// not applied and the automatic run is not armed.
void Form15::charge() {
  // 1. Look, buttons, article files, size.
  etape([this] { gesecra::applique_couleurs(*this); });
  for (const char* b : kBoutonsForm15) etape([this, b] { bouton_prog::affiche_bouton_prog(*this, b); });
  if (!gesart::ouvre_fichier_articles()) {
    boite_message::message("Les fichiers des articles n'ont pas pu être ouverts : l'importation n'est pas possible.");
    return;
  }
  etape([this] { gesecra::plein_ecran(*this); });
  // 2. The file.
  Label33.set_caption(import_articles::fichier_du_reglage(cle_fichier_form15()));
  // 3-4. The grid, the zones, the family table.
  lit_tableau();
  // The default zones go in first, so the lists are still filled when no saved selection can be
  // read below.
  list_criteres();
  if (!lecture_corres()) return;
  // 6. The saved zones.
  import_articles::Zones z;
  if (import_articles::lit_correspondance(z)) montre_zones(z);
  // 7. The import file's first line.
  std::ifstream in(import_articles::chemin_import(Label33.caption()), std::ios::binary);
  if (in) {
    std::string premiere;
    // The file is opened in binary mode, so a Windows line end leaves a carriage return after
    // getline; it is removed here, otherwise it would stick to the last zone's name.
    std::getline(in, premiere);
    if (!premiere.empty() && premiere.back() == '\r') premiere.pop_back();
    List3.clear();
    for (const std::string& e : import_articles::zones_premiere_ligne(cp1252::utf8_or_decode(premiere))) List3.add_item(e);
  }
  // 8. The options.
  const import_articles::Options o = import_articles::options_du_texte(Module1::lit_reglage_brut(import_articles::cle_options));
  Check1.set_value(o.remplace ? ui::vbChecked : ui::vbUnchecked);
  Check2.set_value(o.ignore_entete ? ui::vbChecked : ui::vbUnchecked);
  Check3.set_value(o.cumul ? ui::vbChecked : ui::vbUnchecked);
  Check4.set_value(o.code_force ? ui::vbChecked : ui::vbUnchecked);
  // Called directly so that the option buttons match Check3 whatever events the assignment above
  // raises.
  analyse_check3();
  // 9. The automatic run, a second later.
  if (automatique_) Timer1.set_interval(1000);
}

void Form15::montre_zones(const import_articles::Zones& z) {
  List1.clear();
  List2.clear();
  for (const std::string& e : z.disponibles) List1.add_item(e);
  for (const std::string& e : z.selectionnees) List2.add_item(e);
}

// The order of selectionnees is the order of List2, which reglages turns into the column letters;
// sorting that list would attach the data to the wrong zones.
import_articles::Zones Form15::zones() const {
  import_articles::Zones z;
  for (int i = 0; i < List1.list_count(); ++i) z.disponibles.push_back(List1.list(i));
  for (int i = 0; i < List2.list_count(); ++i) z.selectionnees.push_back(List2.list(i));
  return z;
}

// Takes a snapshot of the screen, with table_ copied in. Call lecture_corres first when the stored
// family table is wanted, as the preview and the run do.
import_articles::Reglages Form15::reglages() const {
  import_articles::Reglages r;
  r.fichier = import_articles::chemin_import(Label33.caption());
  r.zones = import_articles::lettres(zones().selectionnees);
  r.options.remplace = Check1.value() == ui::vbChecked;
  r.options.ignore_entete = Check2.value() == ui::vbChecked;
  r.options.cumul = Check3.value() == ui::vbChecked;
  r.options.code_force = Check4.value() == ui::vbChecked;
  r.options.sans_doublons = Check5.value() == ui::vbChecked;
  r.table = table_;
  r.automatique = automatique_;
  return r;
}

void Form15::list_criteres() { montre_zones(import_articles::zones_defaut()); }

// Besides filling table_, this overwrites the five coefficient boxes with the stored values, so
// coefficients typed but not yet saved by sauve_familles are replaced. A notice in avis is shown
// but does not count as a failure.
bool Form15::lecture_corres() {
  std::string erreur, avis;
  if (!import_articles::lit_familles(table_, erreur, avis)) {
    boite_message::message(erreur);
    return false;
  }
  if (!avis.empty()) boite_message::message(avis);
  for (int k = 0; k < import_articles::boites_coefficients; ++k) Text1[k].set_text(table_.coefficients[k]);
  return true;
}

void Form15::sauve_param() {
  if (!Module1::ecrit_reglage(import_articles::cle_options, import_articles::texte_options(reglages().options)))
    boite_message::message("Les options de l'importation n'ont pas pu être enregistrées : " + Module1::erreur_reglages());
}

// Check3 is the reference: checked selects Option2, adding to the stock, and unchecked selects
// Option1, setting the quantity.
void Form15::analyse_check3() {
  const bool cumul = Check3.value() == ui::vbChecked;
  Option2.set_value(cumul);
  Option1.set_value(!cumul);
}

// Also called before each preview, so that rows and cells of an earlier, longer one do not remain.
void Form15::lit_tableau() {
  g1.clear();
  g1.set_cols(import_articles::colonnes_apercu);
  // One heading row plus the 30 articles of the short preview; analyse_import adds rows beyond
  // that.
  g1.set_rows(31);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  for (int c = 0; c < import_articles::colonnes_apercu; ++c) {
    g1.set_col_width(c, 1200);
    g1.set_col_alignment(c, ui::flexAlignLeftCenter);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g1.set_text_matrix(0, c, import_articles::titre_colonne(c));
  }
  g1.set_col_width(0, 1600);
  g1.set_col_width(1, 3390);
  g1.set_col_width(4, 800);
  g1.set_col_alignment(4, ui::flexAlignCenterCenter);
  for (int c : {2, 3, 5, 6, 7}) g1.set_col_alignment(c, ui::flexAlignRightCenter);
  // The designation takes what columns 0 and 2 to 9 leave.
  int reste = g1.width() - 1600;
  // With the grid at 15000, 13400 remain after column 0. Columns 2 to 9 take seven times 1200 plus
  // 800, or 9200, which leaves 4200 for the designation. If nothing remains, the width of 3390 set
  // above is kept.
  for (int c = 2; c <= 9; ++c) reste -= g1.col_width(c);
  if (reste > 0) g1.set_col_width(1, reste);
}

bool Form15::verifie_index() {
  std::string erreur;
  if (import_articles::verifie_index(reglages().fichier, erreur)) return true;
  boite_message::message(erreur);
  return false;
}

void Form15::bouton(int i) {
  switch (i) {
    case 0:
      boite_message::message("Le fichier doit être au format texte, sans guillemets, séparateur tabulation avec un "
                             "enregistrement par ligne");
      break;
    case 1: bascule_sauvegarde(); break;
    // Changes the name shown, which reglages uses, but not the stored setting.
    case 2: Label33.set_caption("Import.txt"); break;
    case 3: quitte_import(); break;
    case 4: choisit_fichier_articles(); break;
    case 5: applique_format_art(); break;
    case 6: reinitialise_zones(); break;
    case 7: affiche_familles(); break;
    case 8: importe_articles(); break;
    case 9: analyse_import(); break;
    case 10: ferme_visualisation(); break;
    case 11: sauve_familles(); break;
    case 12:
      sauvegarde_maintenant();
      break;
    default: break;
  }
}

// Despite its caption, this button makes no backup: it flips Check6, which importe_articles
// consults, and redraws itself to show the new state. Button 12 is the one that backs up at once.
void Form15::bascule_sauvegarde() {
  const bool etait = Check6.value() == ui::vbChecked;
  Check6.set_value(etait ? ui::vbUnchecked : ui::vbChecked);
  bouton_prog::affiche_bouton_prog(*this, etait ? "001:037:Sauver" : "001:067:Sauver");
}

void Form15::sauvegarde_maintenant() {
  if (!Module5::demande_sauvegarde_auto())
    boite_message::message("La sauvegarde des données n'a pas pu être faite.");
}

// A failure to save the zones or the options is reported but does not keep the user on the screen.
void Form15::quitte_import() {
  std::string erreur;
  if (!import_articles::ecrit_correspondance(zones(), erreur)) boite_message::message(erreur);
  sauve_param();
  // Back to whoever opened the import: the till's request restarts the till after it, the
  // hub's options page stays open.
  unload();
}

void Form15::choisit_fichier_articles() {
  // g.texte_travail carries the value both ways: the current setting goes in, and the choice is
  // read back once the modal dialog has closed.
  g.texte_travail = cle_fichier_form15();
  ui::the<selfict>().show_modal();
  prend_fichier_articles(txt::trim(g.texte_travail));
}

void Form15::tape_fichier_articles() {
  boite_message::message("Entrez le nom du fichier à importer ?|" + Label33.caption(), 129);
  if (g.msg_reponse == 2) return;
  prend_fichier_articles(txt::trim(g.msg_texte));
}

// An empty name changes nothing, which covers both an empty choice in the dialog and an emptied
// message box.
void Form15::prend_fichier_articles(const std::string& chemin) {
  if (chemin.empty()) return;
  Label33.set_caption(chemin);
  // Stored wrapped, for example "#F#Import.txt|". This must come before charge, which sets the
  // caption again from the setting and not from what is on the screen.
  if (!Module1::ecrit_reglage(import_articles::cle_fichier, "#F#" + chemin + "|"))
    boite_message::message("Le choix du fichier n'a pas pu être enregistré : " + Module1::erreur_reglages());
  // The reload lists the new file's first line; the zones and options chosen on the screen, saved
  // only when the screen is left, stay as they were instead of what was last saved.
  const import_articles::Zones choisies = zones();
  // Only the four boxes that charge rewrites are kept aside; Check5 and Check6 are set in load
  // alone and survive the reload by themselves.
  ui::CheckBox* options[] = {&Check1, &Check2, &Check3, &Check4};
  int etats[4];
  for (int k = 0; k < 4; ++k) etats[k] = options[k]->value();
  charge();
  montre_zones(choisies);
  for (int k = 0; k < 4; ++k) options[k]->set_value(etats[k]);
  analyse_check3();
}

void Form15::applique_format_art() {
  boite_message::message("Confirmez le parametrage avec le format 'ART' comportant toutes les zones ?", 4);
  // In these yes/no messages, 6 is the "yes" answer; any other answer leaves the zones alone.
  if (g.msg_reponse == 6) montre_zones(import_articles::zones_format_art());
}

void Form15::reinitialise_zones() {
  boite_message::message("Confirmez la réinitialisation du parametrage ?", 4);
  if (g.msg_reponse == 6) list_criteres();
}

void Form15::affiche_familles() {
  // One heading row and one heading column around 20 families by 20 codes.
  g5.set_rows(21);
  g5.set_cols(21);
  g5.set_fixed_rows(1);
  g5.set_fixed_cols(1);
  g5.set_text_matrix(0, 0, "Famille");
  g5.set_col_width(0, 3000);
  for (int c = 0; c <= 20; ++c) g5.set_col_alignment(c, ui::flexAlignLeftCenter);
  if (!lecture_corres()) return;
  for (int f = 0; f < import_articles::familles; ++f) {
    const std::string lettre(1, static_cast<char>('A' + f));
    // Family index 3 gives row 4, the letter D and the name held in parameter 103.
    g5.set_text_matrix(f + 1, 0, lettre + " : " + txt::trim(CAIS_INI::lit_parametre(100 + f)));
    for (int c = 1; c <= 20; ++c) {
      const auto& codes = table_.codes[f];
      // Cells past the last code are written as empty text, so that codes left from an earlier
      // opening do not stay in the grid and get saved.
      g5.set_text_matrix(f + 1, c, c - 1 < static_cast<int>(codes.size()) ? codes[c - 1] : "");
    }
  }
  Frame1.set_visible(true);
  Frame1.zorder(0);
}

void Form15::g5_Click() {
  const int r = g5.row(), c = g5.col();
  // Row 0 and column 0 hold the headings and family names, which are not editable.
  if (r < 1 || c < 1) return;
  boite_message::message("Valeur ?|" + g5.text_matrix(r, c), 129);
  // "Annuler" keeps the cell as it was.
  if (g.msg_reponse == 6) g5.set_text_matrix(r, c, txt::trim(g.msg_texte));
}

// Empty cells are skipped, so the codes close up: a row filled in columns 1 and 3 is stored as two
// codes and comes back in columns 1 and 2. If the write fails, the frame stays open with the
// entries still in the grid.
void Form15::sauve_familles() {
  for (int f = 0; f < import_articles::familles; ++f) {
    table_.codes[f].clear();
    for (int c = 1; c <= 20; ++c)
      if (!txt::trim(g5.text_matrix(f + 1, c)).empty()) table_.codes[f].push_back(txt::trim(g5.text_matrix(f + 1, c)));
  }
  for (int k = 0; k < import_articles::boites_coefficients; ++k) table_.coefficients[k] = txt::trim(Text1[k].text());
  std::string erreur, avis;
  if (!import_articles::ecrit_familles(table_, erreur, avis)) {
    boite_message::message(erreur);
    return;
  }
  if (!avis.empty()) boite_message::message(avis);
  Frame1.set_visible(false);
}

void Form15::ferme_visualisation() {
  Frame2.set_visible(false);
  ui::do_events();
}

void Form15::analyse_import() {
  boite_message::message("Voulez vous limiter la visualisation aux 30 premières fiches ?" + g.crlf +
                             "(Sinon maximum 10000 mais ca peut être trés long).",
                         4);
  // "Yes" limits the grid to 30 articles; any other answer allows 10000.
  const int limite = g.msg_reponse == 6 ? 30 : 10000;
  set_mouse_pointer(ui::vbHourglass);
  if (!lecture_corres()) {
    set_mouse_pointer(ui::vbArrow);
    return;
  }
  lit_tableau();
  const import_articles::Reglages r = reglages();
  std::vector<import_articles::Ligne> lignes;
  std::string erreur;
  // Passing false here, where the run passes true, makes the reading lenient. The result is not
  // tested at once: the lines obtained are shown first and the error is told after them.
  const bool lu = import_articles::lit_fichier(r, false, lignes, erreur);
  int montrees = 0;
  for (const import_articles::Ligne& l : lignes) {
    if (montrees >= limite) break;
    // Lines flagged famille are left out and do not count towards the limit.
    if (l.famille) continue;
    ++montrees;
    // Row 0 is the heading, so article n goes in row n. Article 31 meets a grid of 31 rows, whose
    // last index is 30, and the grid grows to 41 before the cells are written.
    if (montrees >= g1.rows()) g1.set_rows(g1.rows() + 10);
    const std::vector<std::string> cellules = import_articles::ligne_apercu(l, r);
    for (int c = 0; c < static_cast<int>(cellules.size()); ++c)
      if (!cellules[c].empty()) g1.set_text_matrix(montrees, c, cellules[c]);
  }
  if (!lu) boite_message::message("Erreur d'importation ! " + erreur);
  // The lines read leniently are named (the first 15), as the import will take them.
  // The lines read leniently are named, as the import will take them, in the list under the grid.
  const std::vector<std::string> remarques = import_articles::remarques_apercu(lignes, r);
  // The remarks are drawn from all the lines read, so they may concern articles beyond the limit
  // shown in the grid.
  List4.clear();
  for (const std::string& l : remarques) List4.add_item(l);
  List4.set_visible(!remarques.empty());
  g1.set_height(remarques.empty() ? kHautApercuForm15 : kHautApercuRemarquesForm15);
  if (!remarques.empty())
    boite_message::message("À vérifier avant l'importation : " + std::to_string(remarques.size()) +
                           (remarques.size() > 1 ? " remarques, listées" : " remarque, listée") + " sous le tableau.");
  Frame2.set_visible(true);
  Frame2.zorder(0);
  set_mouse_pointer(ui::vbArrow);
}

void Form15::importe_articles() {
  // The backup comes before everything else, and a failed one stops the import. With Check6
  // unchecked, no backup is attempted.
  if (Check6.value() == ui::vbChecked && !Module5::demande_sauvegarde_auto()) {
    boite_message::message("La sauvegarde avant importation n'a pas pu être faite : l'importation n'est pas lancée.");
    return;
  }
  // Must precede reglages, which copies table_: the run then works with the stored families and
  // coefficients.
  if (!lecture_corres()) return;
  const import_articles::Reglages r = reglages();
  std::vector<import_articles::Ligne> lignes;
  std::string erreur;
  // The whole file is checked before anything is written.
  if (!import_articles::lit_fichier(r, true, lignes, erreur)) {
    boite_message::message(erreur);
    return;
  }
  if (!verifie_index()) return;
  if (!automatique_) {
    // The answer offered is "NON", so the user has to type over it. Only "OUI" in capitals passes,
    // spaces around it being ignored; an automatic run skips the question.
    boite_message::message("Confirmez l'importation du fichier, tapez 'OUI' pour confirmer ?|NON", 1129);
    if (g.msg_reponse != 6 || txt::trim(g.msg_texte) != "OUI") return;
  }
  // The zones are saved before the import starts, so they are kept even if it then fails; the
  // options are saved only after a success.
  if (!import_articles::ecrit_correspondance(zones(), erreur)) {
    boite_message::message(erreur);
    return;
  }
  // The callback shows the running counts and forces a redraw, as the loop holds the interface
  // until importe returns.
  const import_articles::Bilan b = import_articles::importe(r, lignes, [this](int creees, int modifiees) {
    Label10.set_caption(std::to_string(creees) + " Créations / " + std::to_string(modifiees) + " Modifications");
    ui::refresh(*this);
  });
  // After an error the closing message is still shown, as it reports on the run, and the form
  // stays open without setting "#STOP#".
  if (!b.erreur.empty()) {
    boite_message::message("Erreur d'importation : " + b.erreur + g.crlf + import_articles::message_fin(b));
    return;
  }
  boite_message::message(import_articles::message_fin(b));
  sauve_param();
  g.texte_travail = "#STOP#";
  unload();
}
