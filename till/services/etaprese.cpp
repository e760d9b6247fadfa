/*
 * Shows attendance entries that overlap the window from debut_ to fin_, for one customer or for
 * all. load() clears the old filter, then affiche() takes a new one from g.texte_travail, sets the
 * first window and has prepare_tableau() fill the grid. The buttons only move the window and call
 * affiche() again, which leaves it alone once initi holds "OK". The hidden List1 links grid rows
 * to entry numbers, and an extra grid column links them to customers for the double click.
 */
#include "till/services/etaprese.h"

#include <utility>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/dialogs/ch_date.h"
#include "common/dialogs/ch_perio.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "till/customer_tools/presence.h"
#include "till/customer_tools/verifoto.h"
#include "till/services/grille_etats.h"
#include "till/services/verifpassa.h"

namespace {

using ui::Kind;
using etapes::etape;

constexpr const char* kFiltreEtaprese = "#44:";
constexpr const char* kBoutonsEtaprese[] = {"000:108:Fin", "001:075:Actuel", "002:022:Ce Jour", "003:041:Date",
                                            "004:189:Période"};
// Lies beyond the five columns described below. It holds the customer's position as text, which
// double_clic() reads back from the current row.
constexpr int kColonneClientEtaprese = 12;
constexpr int kIconeArriveeEtaprese = 185;
constexpr int kIconeActiviteEtaprese = 46;
constexpr int kIconeDepartEtaprese = 186;
constexpr ui::Style kCacheEtaprese{.visible = false};

const std::vector<grille_etats::Colonne>& colonnes_etaprese() {
  static const std::vector<grille_etats::Colonne> c = {
      {"Client", 0, ui::flexAlignLeftCenter},        {"Arrivée", 2400, ui::flexAlignCenterCenter},
      {"Départ", 2400, ui::flexAlignCenterCenter},   {"activité", 3500, ui::flexAlignLeftCenter},
      {"", 510, ui::flexAlignCenterCenter}};
  return c;
}

const std::vector<ui::ControlDef>& table_etaprese() {
  // The button places come from (i + 4) % 5, which turns the order 0 to 4 into 1, 2, 3, 4, 0:
  // button 1 lands at 9120, button 4 at 12720 and button 0 ("Fin") at 13920.
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"g1", 0, Kind::grid, 120, 120, 15120, 9300, "", {"Arial", 9.75, false}},
        {"List1", 0, Kind::list_box, 120, 120, 3000, 1000, "", {}, "", kCacheEtaprese},
        {"Label1", 0, Kind::label, 120, 9600, 1000, 300, "", {}, "", kCacheEtaprese},
        {"Text1", 0, Kind::text_box, 1200, 9600, 600, 300, "", {}, "", kCacheEtaprese},
        {"Text2", 0, Kind::text_box, 1900, 9600, 600, 300, "", {}, "", kCacheEtaprese},
        {"initi", 0, Kind::label, 2600, 9600, 600, 300, "", {}, "", kCacheEtaprese},
    };
    // The bar at the bottom right, "Fin" last.
    for (int i = 0; i < 5; ++i) bouton_prog::ajoute_place_bouton(v, i, 15360 - 240 - 1200 * (5 - ((i + 4) % 5)), 9600);
    return v;
  }();
  return t;
}

// "dd-mm-yyyy  à  hh:nn"; "" for a moment never set.
std::string moment_etaprese(double jours) {
  if (jours == 0) return "";
  const dates::DateTime m = verifpassa::moment(jours);
  return dates::format(m.date) + "  à  " + dates::hour_minute(m);
}

// A whole day number is midnight at the start of that day, so adding 1 gives the end of the day.
double minuit_etaprese(const dates::Date& d) { return static_cast<double>(dates::day_number(d)); }

}  // namespace

etaprese::etaprese() : Form("etaprese") {
  set_caption("Etat des Présences");
  move(0, 0, gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_etaprese());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  g1.on_dbl_click = [this] { double_clic(); };
}

// The callers test for a value above 0, so a caption of "0" limits nothing, just like the -1 of an
// empty one.
int32_t etaprese::client_filtre() const {
  const std::string f = txt::trim(Label1.caption());
  return f.empty() ? -1 : static_cast<int32_t>(txt::val(f));
}

void etaprese::load() {
  set_key_preview(true);
  initi.set_caption("");
  Label1.set_caption("");
  affiche();
}

void etaprese::affiche() {
  if (txt::starts_with(g.texte_travail + "   ", kFiltreEtaprese)) {
    // The prefix has four characters, so the position starts at the fifth: "#44:17" puts "17" in
    // Label1. The filter must be known before the first window is chosen below.
    Label1.set_caption(txt::trim(txt::mid(g.texte_travail, 5)));
    g.texte_travail.clear();
  }
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  // First display only. Without a filter both ends are the present moment, which keeps the people
  // now present; with one, the window reaches back 30 days, for example from 44970.5 to 45000.5.
  if (initi.caption().empty()) {
    fin_ = verifpassa::maintenant();
    debut_ = client_filtre() > 0 ? fin_ - 30 : fin_;
  }
  for (const char* b : kBoutonsEtaprese) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([&] {
    const presence::Reglages r = presence::lit_reglages();
    Text1.set_text(std::to_string(r.seuil));
    Text2.set_text(std::to_string(r.grace));
  });
  etape([&] { prepare_tableau(); });
  initi.set_caption("OK");
}

void etaprese::prepare_tableau() {
  grille_etats::prepare(g1, colonnes_etaprese());
  List1.clear();
  if (!verifpassa::ouvre_passages()) {
    boite_message::message("Le fichier des passages n'a pas pu être ouvert : " + verifpassa::fichier_passages().error());
    return;
  }
  recfile::File& f = verifpassa::fichier_passages();
  const int32_t filtre = std::max(0, client_filtre());
  // Runs from the last entry to the first, which puts the latest ones on top without a sort.
  for (long k = verifpassa::nombre_entrees(f); k >= 1; --k) {
    const enr_presence e = enr_presence::read(f, k + 1);
    // An end of 0 means the customer has not left, so such an entry is dropped only if it starts
    // after the window. For the window 45000 to 45001, a visit from 44999.9 to 45000.1 stays and
    // one that ended at 44999.8 goes. The comparisons are strict: an entry that just touches the
    // window is kept.
    if (e.debut > fin_ || (e.fin != 0 && e.fin < debut_)) continue;
    if (filtre != 0 && e.rang_client != filtre) continue;
    List1.add_item(txt::trim(GES_CLI::lit_fiche_client(e.rang_client).nom));
    List1.set_item_data(List1.list_count() - 1, static_cast<int>(k));
  }
  for (int i = 0; i < List1.list_count(); ++i) {
    const enr_presence e = enr_presence::read(f, List1.item_data(i) + 1);
    const int ligne = i + 1;
    const std::string depart = e.fin != 0 ? moment_etaprese(e.fin) : "";
    grille_etats::ecrit_ligne(g1, colonnes_etaprese(), ligne,
                              {List1.list(i), moment_etaprese(e.debut), depart, txt::rtrim(txt::left(e.designation, 30))});
    // The later tests win: a departure replaces the activity icon, which replaces the arrival
    // icon.
    int icone = kIconeArriveeEtaprese;
    if (!txt::trim(e.reference).empty()) icone = kIconeActiviteEtaprese;
    if (!depart.empty()) icone = kIconeDepartEtaprese;
    pic::Picture image = images::icone_bouton(icone);
    // A picture of the activity's own, when its reference makes a safe file name.
    const std::string nom = GES_ART::nom_fichier_reference("I_", e.reference, ".ico");
    pic::Picture propre;
    // The standard icon gives way only if the file really loads; an empty name or a failed load
    // leaves it in place.
    if (!nom.empty() && propre.load(recfile::resolve(fichier_donnees(nom)))) image = propre;
    grille_etats::place_icone(g1, ligne, 4, image);
    g1.set_text_matrix(ligne, kColonneClientEtaprese, std::to_string(e.rang_client));
  }
  g1.set_top_row(1);
}

void etaprese::bouton(int i) {
  const dates::DateTime maintenant = dates::now();
  switch (i) {
    case 0:
      unload();
      return;
    case 1:
      debut_ = fin_ = verifpassa::maintenant();
      break;
    case 2:
      debut_ = minuit_etaprese(maintenant.date);
      fin_ = debut_ + 1;
      break;
    case 3: {
      g.texte_travail.clear();
      ui::the<ch_date>().show_modal();
      if (txt::trim(g.texte_travail).empty()) return;
      debut_ = minuit_etaprese(g.date_calcul);
      fin_ = debut_ + 1;
      break;
    }
    case 4: {
      g.texte_travail.clear();
      ui::the<ch_perio>().show_modal();
      const std::string p = g.texte_travail;
      if (txt::trim(p).empty()) return;
      dates::Date premier, dernier;
      // The dialog returns two dates of ten characters side by side, at positions 1 and 11. If
      // either cannot be parsed, the window keeps its former ends.
      if (!dates::parse(txt::left(p, 10), premier) || !dates::parse(txt::mid(p, 11, 10), dernier)) return;
      debut_ = minuit_etaprese(premier);
      // One day is added so that the last day counts in full: days 45000 to 45006 give the window
      // 45000 to 45007.
      fin_ = minuit_etaprese(dernier) + 1;
      break;
    }
    default:
      return;
  }
  g.texte_travail.clear();
  affiche();
}

void etaprese::double_clic() {
  if (client_filtre() > 0) {
    unload();
    return;
  }
  const long n = static_cast<long>(txt::val(g1.text_matrix(g1.row(), kColonneClientEtaprese)));
  // Rejects the heading row and rows that carry no customer position.
  if (g1.row() < 1 || n < 1) return;
  g.article_trouve = static_cast<int32_t>(n);
  // The board reads its layout from this shared mode, so the former value is kept and put back
  // once the modal form returns.
  const auto mode = std::exchange(g.mode_appel, verifoto::plein_ecran);
  ui::the<verifoto>().show_modal();
  g.mode_appel = mode;
  // Cleared before affiche(), which would take a remaining text that starts with "#44:" as a new
  // customer filter.
  g.texte_travail.clear();
  affiche();
}

void etaprese::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  key_ascii = 0;
  unload();
}
