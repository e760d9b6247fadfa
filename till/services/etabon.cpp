/*
 * Lists subscriptions in a grid sorted by customer name, with an icon for the time each has left.
 * load() forgets the chosen day and calls affiche(), which reads the warning and grace days into
 * two hidden text boxes before prepare_tableau() reads them back. The table takes two passes: the
 * first filters and sorts the entries into the hidden List1, the second reads the records again by
 * the entry numbers kept there and writes the rows. Two of the buttons change jour_, the only
 * filter, and go through affiche() again.
 */
#include "till/services/etabon.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/dialogs/ch_date.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "till/customer_tools/presence.h"
#include "till/services/grille_etats.h"
#include "till/services/verifpassa.h"

namespace {

using ui::Kind;
using etapes::etape;

// The leading number is the index that bouton() receives, so it must agree with the cases of its
// switch and with the places added in table_etabon().
constexpr const char* kBoutonsEtabon[] = {"000:108:Fin", "001:022:Période", "002:150:Tous"};
constexpr ui::Style kCacheEtabon{.visible = false};
constexpr ui::FontDef kTexteEtabon{"Arial", 9.75, true};

// The values given to ecrit_ligne follow this order. The last column has no title and takes the
// status icon; prepare_tableau() addresses it as column 4.
const std::vector<grille_etats::Colonne>& colonnes_etabon() {
  static const std::vector<grille_etats::Colonne> c = {
      {"Client", 0, ui::flexAlignLeftCenter},         {"Abonnement", 4500, ui::flexAlignLeftCenter},
      {"Validation", 1300, ui::flexAlignCenterCenter}, {"Echéance", 1300, ui::flexAlignCenterCenter},
      {"", 510, ui::flexAlignCenterCenter}};
  return c;
}

const std::vector<ui::ControlDef>& table_etabon() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"g1", 0, Kind::grid, 120, 120, 15120, 9300, "", {"Arial", 9.75, false}},
        {"List1", 0, Kind::list_box, 120, 120, 3000, 1000, "", {}, "", kCacheEtabon},
        {"Text1", 0, Kind::text_box, 120, 9600, 600, 300, "", {}, "", kCacheEtabon},
        {"Text2", 0, Kind::text_box, 800, 9600, 600, 300, "", {}, "", kCacheEtabon},
        {"initi", 0, Kind::label, 1500, 9600, 600, 300, "", {}, "", kCacheEtabon},
        {"Label1", 0, Kind::label, 240, 9690, 8400, 300, "Abonnements enregistrés à  la date choisie.", kTexteEtabon},
        {"Label2", 0, Kind::label, 240, 10110, 8400, 300, "Afficher tous les abonnements enregistrés ", kTexteEtabon},
    };
    // "Période" and "Tous" beside their explanations, "Fin" at the right.
    bouton_prog::ajoute_place_bouton(v, 1, 9840, 9600);
    bouton_prog::ajoute_place_bouton(v, 2, 11040, 9600);
    bouton_prog::ajoute_place_bouton(v, 0, 13920, 9600);
    return v;
  }();
  return t;
}

// Moments are day numbers with the time as the fraction: 45000.75 gives 45000, which can be
// compared with dates::day_number.
long jour_de(double moment) { return static_cast<long>(std::floor(moment)); }

}  // namespace

etabon::etabon() : Form("etabon") {
  set_caption("Etat des Abonnements");
  move(0, 0, gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_etabon());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

void etabon::load() {
  set_key_preview(true);
  initi.set_caption("");
  jour_.reset();
  affiche();
}

void etabon::affiche() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  // initi stays empty until the first display is complete and then holds "OK", so a day chosen
  // later survives the following calls.
  if (initi.caption().empty()) jour_.reset();
  for (const char* b : kBoutonsEtabon) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([&] {
    const presence::Reglages r = presence::lit_reglages();
    Text1.set_text(std::to_string(r.seuil));
    Text2.set_text(std::to_string(r.grace));
  });
  etape([&] { prepare_tableau(); });
  initi.set_caption("OK");
}

void etabon::prepare_tableau() {
  grille_etats::prepare(g1, colonnes_etabon());
  List1.clear();
  if (!verifpassa::ouvre_passages()) {
    boite_message::message("Le fichier des abonnements n'a pas pu être ouvert : " + verifpassa::fichier_abonnements().error());
    return;
  }
  recfile::File& f = verifpassa::fichier_abonnements();
  // By customer name without regard to case; equal names keep the order of sale.
  struct Ligne {
    std::string nom, cle;
    long k;
  };
  std::vector<Ligne> lignes;
  // Entry k lies in record k + 1, so entry 1 is read from record 2. Lists and loops carry the
  // entry number and add 1 only when reading.
  for (long k = 1, n = verifpassa::nombre_entrees(f); k <= n; ++k) {
    const enr_presence e = enr_presence::read(f, k + 1);
    if (jour_ && jour_de(e.debut) != *jour_) continue;
    const std::string nom = txt::trim(GES_CLI::lit_fiche_client(e.rang_client).nom);
    lignes.push_back({nom, txt::lcase(nom), k});
  }
  std::stable_sort(lignes.begin(), lignes.end(), [](const Ligne& a, const Ligne& b) { return a.cle < b.cle; });
  for (const Ligne& l : lignes) {
    List1.add_item(l.nom);
    // The entry number travels with the name, so the second pass finds the right record whatever
    // the sort did to the order.
    List1.set_item_data(List1.list_count() - 1, static_cast<int>(l.k));
  }
  const int seuil = static_cast<int>(txt::val(Text1.text()));
  const int grace = static_cast<int>(txt::val(Text2.text()));
  const long aujourdhui = dates::day_number(dates::now().date);
  for (int i = 0; i < List1.list_count(); ++i) {
    const enr_presence e = enr_presence::read(f, List1.item_data(i) + 1);
    const int ligne = i + 1;
    grille_etats::ecrit_ligne(g1, colonnes_etabon(), ligne,
                              {List1.list(i), txt::rtrim(txt::left(e.designation, 30)),
                               dates::format(dates::from_day_number(jour_de(e.debut))),
                               dates::format(dates::from_day_number(jour_de(e.fin)))});
    // Counted in whole days and negative once the due date has passed: due on 44997 with today at
    // 45000 gives -3.
    const long reste = jour_de(e.fin) - aujourdhui;
    grille_etats::place_icone(g1, ligne, 4, images::icone_bouton(presence::statut_abonnement(reste, seuil, grace).icone));
  }
  g1.set_top_row(1);
}

void etabon::bouton(int i) {
  switch (i) {
    case 0:
      unload();
      return;
    case 1:
      // Emptied first because the dialog answers through this shared text: if it is still blank
      // afterwards no day was chosen, and the list stays as it is.
      g.texte_travail.clear();
      ui::the<ch_date>().show_modal();
      if (txt::trim(g.texte_travail).empty()) return;
      jour_ = dates::day_number(g.date_calcul);
      break;
    case 2:
      jour_.reset();
      break;
    default:
      return;
  }
  affiche();
}

void etabon::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  // A zero key code cancels the keystroke, so it does not go on to the control that has the focus.
  key_ascii = 0;
  unload();
}
