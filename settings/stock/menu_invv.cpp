/*
 * Shows the stock menu and starts the inventory, stock and variation screens from it. The controls
 * come from a static table, and a click on a button or its caption ends in bouton, which picks the
 * action by button number. The screens exchange data through globals: g.texte_travail brings back
 * a choice or carries a request, and the rg_ fields tell form19 which inventory it shows. Stored
 * and working inventories share a single file object, so it is closed before it is pointed at
 * another file and again when form19 returns.
 */
#include "settings/stock/menu_invv.h"

#include <filesystem>
#include <system_error>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/DATE2000.h"
#include "common/framework/Module8.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/posts/fin_programme.h"
#include "common/session/CAISSE_session.h"
#include "platform/ui/host.h"
#include "settings/commun/quarn100.h"
#include "settings/stock/variation_stock.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kGroupeMenuInvv{"Arial", 12, true};
constexpr ui::FontDef kTitreMenuInvv{"Arial", 9.75, true};
constexpr ui::FontDef kTexteMenuInvv{"Arial", 8.25, false};
constexpr ui::Style kLibreMenuInvv{.transparent = true, .word_wrap = true};

// The first number of each entry is the button's index, the one that the switch in bouton and the
// `bouton` field of the places below refer to.
const char* const kBoutonsMenuInvv[] = {"000:108:Fin",   "001:131:Créer",  "002:140:Liste",  "003:091:Actuel",
                                        "004:003:Calcul", "005:134:Stock", "006:135:Variat", "007:133:Pertes"};

// Each button of a group, top to bottom, with its short and its long explanation.
struct PlaceMenuInvv {
  int bouton;
  // Top left corner of the button; its title and text are placed relative to it.
  int gauche, haut;
  const char* titre;
  const char* texte;
};
// The order here gives the index of the Titre and Texte labels, which is not the button number:
// button 4 is the third entry, so its title is Titre(2).
constexpr PlaceMenuInvv kPlacesMenuInvv[] = {
    {1, 600, 3600, "Créer un nouvel inventaire à une date précise.",
     "Création d'un nouvel inventaire. Les valeurs de stocks sont figées à la date ou vous créez cet inventaire."},
    {2, 600, 4950, "Liste des inventaires enregistrés ",
     "Appler un inventaire enregistré pour le pointer avec l'invenaires physique, l'exporter ou l'imprimer."},
    {4, 600, 6300, "Recalculer le stock à une date précise ",
     "Simuler un tock à une date précise en fonction des entrées/sorties."},
    {5, 7950, 3600, "Impression de stock paramétrable ",
     "Permet d'imprimer et d'exporter le stock sous différents formats parametrables standards ou personnalisés"},
    {6, 7950, 4950, "Variation de stock sur une période ",
     "Balance entre les entr&ées et sorties de marchandises sur une période donnée."},
    {7, 7950, 6300, "Analyse des rebus et pertes",
     "Persmet d'imprimer ou d'exporter les sorties d'artciles 'anormales', perte, vols, casse...."},
    {3, 7950, 7650, "Visualisation du Stock actuel en temps réel.", nullptr},
};

const std::vector<ui::ControlDef>& table_menu_invv() {
  // The table is built on the first call and kept, so the reference returned stays valid.
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"Image2", 0, Kind::image, 300, 300, 2400, 2400, "", {}, "", {.stretch = true}},
        {"Image1", 0, Kind::image, 14550, 150, 600, 600, "", {}, "", {.stretch = true}},
        {"Label1", 0, Kind::label, 3000, 300, 11250, 480,
         "L'inventaire permet de figer un stock au moment ou vous le créez, ensuite vous pourrez l'ajuster avec  "
         "l'inventaire physique et le valider dans les fiches articles pour réinitailiser les valeurs.",
         kTitreMenuInvv, "", kLibreMenuInvv},
        {"Label2", 0, Kind::label, 3000, 900, 11250, 270,
         "Il vous permet aussi d'imprimer le document nécessaire à votre comptabilité pour la fin de votre exercice "
         "comptable.",
         kTexteMenuInvv, "", kLibreMenuInvv},
        {"Label3", 0, Kind::label, 3000, 1350, 11250, 480,
         "Le stock concerne les articles, il est calculé en fonction des entrées (ou réceptions de marchandises) et "
         "les sorties que ce soit par les ventes dans la caisse ou les sorties exceptionnelles. (Casse, Vols, "
         "rebus,...)",
         kTexteMenuInvv, "", kLibreMenuInvv},
        {"Label4", 0, Kind::label, 3000, 1950, 11250, 270,
         "Les Prestations n'ayant pas de présences physiques ne sont pas comptabilisées dans les stocks.",
         kTexteMenuInvv, "", kLibreMenuInvv},
        {"Label5", 0, Kind::label, 600, 3000, 6600, 375, "Inventaires", kGroupeMenuInvv, "", {.transparent = true}},
        {"Label6", 0, Kind::label, 7950, 3000, 6600, 375, "Impression des Stocks", kGroupeMenuInvv, "",
         {.transparent = true}},
        {"Label10", 0, Kind::label, 9195, 8010, 5400, 300, "Affichage instantanné du stock.", kTexteMenuInvv, "",
         {.transparent = true}},
    };
    // Counts places, not texts: it moves on even when a place has no long explanation, so a Titre
    // and a Texte of the same index belong together.
    int n = 0;
    for (const PlaceMenuInvv& p : kPlacesMenuInvv) {
      bouton_prog::ajoute_place_bouton(v, p.bouton, p.gauche, p.haut);
      // Title and text start 1245 to the right of the button, the text 360 lower. Label10 stands
      // at 9195, 8010, which is where the text of button 3 at 7950, 7650 would go; it is a
      // separate label because it reacts to clicks.
      v.push_back({"Titre", n, Kind::label, p.gauche + 1245, p.haut, 5400, 300, p.titre, kTitreMenuInvv, "",
                   {.transparent = true}});
      if (p.texte)
        v.push_back({"Texte", n, Kind::label, p.gauche + 1245, p.haut + 360, 5400, 690, p.texte, kTexteMenuInvv, "",
                     kLibreMenuInvv});
      ++n;
    }
    // The exit button belongs to neither group and has no explanation, so it is placed apart, at
    // the bottom right.
    bouton_prog::ajoute_place_bouton(v, 0, 14055, 9600);
    return v;
  }();
  return t;
}

}  // namespace

menu_invv::menu_invv() : Form("menu_invv") {
  set_caption("Inventaires");
  set_width(15360);
  set_height(11070);
  apply(table_menu_invv());
  // A button and its caption call the same handler, so the index must mean the same action in both
  // arrays.
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Image1.on_click = [this] { fin(); };
  Label10.on_click = [this] { visualiser_stock_jour(); };
}

// Names of the screens this menu opens through montre_ecran_enregistre; a screen added to the
// actions below belongs here too.
std::vector<std::string> menu_invv::ecrans_montres() { return {"Form6", "form19", "stclass", "form149", "ch_perio"}; }

void menu_invv::load() {
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  etapes::etape([&] { gesart::ouvre_fichier_articles(); });
  etapes::etape([&] { Image1.set_picture(images::charge_image("kq_img_116.gif")); });
  etapes::etape([&] { Image2.set_picture(images::charge_image("kq_img_087.gif")); });
  // The buttons were only placed by the table; this step gives each its content from its entry in
  // kBoutonsMenuInvv.
  for (const char* b : kBoutonsMenuInvv) etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  ui::do_events();
}

void menu_invv::bouton(int i) {
  switch (i) {
    case 0: fin(); break;
    case 1: ajouter_inventaire(); break;
    case 2: liste_des_inventaires(); break;
    case 3: visualiser_stock_jour(); break;
    case 4: recalcul_de_stock(); break;
    case 5:
      // The variation report opens the same screen with "MVTSTT#" in this global, so it is emptied
      // here to keep an earlier request from being carried along.
      g.texte_travail.clear();
      CAISSE::montre_ecran_enregistre("stclass");
      break;
    case 6: calcule_variation_stock(); break;
    case 7: CAISSE::montre_ecran_enregistre("form149"); break;
    default: break;
  }
}

void menu_invv::fin() {
  // The form is unloaded before the program's closing step runs.
  unload();
  fin_programme::termine();
}

void menu_invv::ajouter_inventaire() {
  // An empty mode asks for an ordinary inventory, as opposed to the "#STTK#" set by
  // inventaire_de_travail. The file is closed straight away because the list that follows reopens
  // whichever inventory is chosen.
  g.rg_mode_inventaire.clear();
  quarn100::ouvre_inventaire();
  quarn100::fichier_inventaire().close();
  liste_des_inventaires();
}

void menu_invv::liste_des_inventaires() {
  // Emptied before the list is shown, so that a blank text on return means nothing was picked and
  // no inventory is opened.
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("Form6");
  if (txt::trim(g.texte_travail).empty()) return;
  appel_inventaire();
}

void menu_invv::appel_inventaire() {
  // The chosen list line carries the inventory's six-character name at position 63. That name
  // serves both as the date of the inventory, once normalised, and as the middle of its file name.
  const std::string nom = txt::mid(g.texte_travail, 63, 6);
  g.rg_nom_inventaire = nom;
  g.rg_date_choisie = DATE2000::normalise_date(nom);
  recfile::File& inv = quarn100::fichier_inventaire();
  // The file object may still be attached to another inventory, so it is released before the new
  // one is opened. If the opening fails, form19 is not shown.
  inv.close();
  g.rg_fichier_inventaire = "w_" + nom + ".wiv";
  if (!inv.open(fichier_donnees(g.rg_fichier_inventaire), 256)) {
    boite_message::message("L'inventaire " + g.rg_fichier_inventaire + " n'a pas pu être ouvert : " + inv.error());
    return;
  }
  // Working inventories pass their request number in this field; a stored inventory resets it to 0
  // so that a former 999 does not linger.
  g.rg_compteur_import = 0;
  CAISSE::montre_ecran_enregistre("form19");
  inv.close();
}

void menu_invv::inventaire_de_travail(const std::string& nom, int requete) {
  g.rg_mode_inventaire = "#STTK#";
  g.rg_nom_inventaire = nom;
  recfile::File& inv = quarn100::fichier_inventaire();
  // Closed before the removal below, since Windows normally refuses to delete a file that is still
  // open.
  inv.close();
  const std::string fichier = "w_" + nom + ".wiv";
  std::error_code ec;
  // The working file is rebuilt on each call, so the previous one is deleted first. The error code
  // form does not throw, and a file that does not exist is no error.
  std::filesystem::remove(recfile::resolve(fichier_donnees(fichier)), ec);
  ui::do_events();
  g.rg_compteur_import = requete;
  if (quarn100::ouvre_inventaire()) {
    g.rg_fichier_inventaire = fichier;
    CAISSE::montre_ecran_enregistre("form19");
  } else {
    boite_message::message("L'inventaire de travail " + fichier + " n'a pas pu être créé.");
  }
  inv.close();
  // Reached whether or not the file could be created. Left in place, the mode would still be set
  // when the next inventory is opened.
  g.rg_mode_inventaire.clear();
}

// Both working inventories follow the same path and differ in file name and request number: this
// one uses w__prov_.wiv with 0, the recalculation w__recalcul_.wiv with 999.
void menu_invv::visualiser_stock_jour() { inventaire_de_travail("_prov_", 0); }

void menu_invv::recalcul_de_stock() { inventaire_de_travail("_recalcul_", 999); }

void menu_invv::calcule_variation_stock() {
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("ch_perio");
  const std::string periode = txt::trim(g.texte_travail);
  if (periode.empty()) return;
  // The period comes back as two ten-character dates with nothing between them. Each is turned
  // into a "yyyymmdd" key before it reaches the calculation.
  const std::string debut = CAISSE::date_aaaammjj(txt::left(periode, 10));
  // This local name hides the method fin() for the rest of the function.
  const std::string fin = CAISSE::date_aaaammjj(txt::mid(periode, 11, 10));
  // The bar is opened with the step count announced by variation_stock, and the callback moves it
  // on by one step per call.
  Module8::ouvre_barre_progression(*this, variation_stock::etapes());
  const std::vector<variation_stock::Ligne> lignes =
      variation_stock::calcule(debut, fin, [] { Module8::avance_barre_progression(); });
  Module8::ferme_barre_progression_forme(*this);
  // The result reaches the print screen through this file, so that screen is not opened when the
  // file could not be written.
  if (!variation_stock::ecrit(lignes, g.chemin_programme + variation_stock::nom_fichier)) {
    boite_message::message(std::string("Le fichier ") + variation_stock::nom_fichier + " n'a pas pu être écrit.");
    return;
  }
  // Tells the shared print screen that it is opened for the stock variation; it must be set after
  // the period has been read, as both use the same global.
  g.texte_travail = "MVTSTT#";
  CAISSE::montre_ecran_enregistre("stclass");
}
