/*
 * Drives a form in which the user composes a table from zones, filters the article file and sees
 * the result in a grid with totals and a recap. List2 holds the chosen zones, and its order is the
 * order of the grid's columns. Changing a choice only shows the click pointer; the figures are
 * recomputed when Analyse runs lance_analyse, which hands the retained articles to stock_classe
 * and shows what comes back. Printing and the recap frame then reuse the grid, the captions and
 * recap_ as the last analysis left them. Personal zone lists are saved to the settings whenever
 * the user changes kind, analyses or leaves.
 */
#include "settings/stock/stclass.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/tableau_module.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/timerr_clic.h"
#include "common/documents/IMP_LIST.h"
#include "common/printers/choix_printer.h"
#include "platform/print/printer.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "settings/commun/quarn100.h"
#include "settings/stock/grille_stock.h"
#include "settings/stock/variation_stock.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kTexteStclass{"Arial", 9, true};
constexpr ui::FontDef kListeStclass{"Courier New", 8, false};
constexpr ui::Style kLibreStclass{.transparent = true, .word_wrap = true};
constexpr int kLignesGrilleStclass = 50;

// The first three digits are the index that bouton switches on. Two entries read Fin: 000 leaves
// the form, 005 only hides the recap.
const char* const kBoutonsStclass[] = {"000:108:Fin", "001:003:Analyse", "002:139:Detail", "003:099:Imprimer",
                                       "004:029:Export", "005:108:Fin"};
const char* const kFiltresStclass[] = {" Fournisseur ", " Codes Familles", " Catégories", " Triés par"};
const char* const kOptionsStclass[] = {" Ignorer les stocks nuls", " Ignorer les prix d'achat à 0", " Articles",
                                       " Prestations"};
const char* const kTotauxStclass[] = {" Valeur H.T.", " Nb d'articles", " Nb de lignes"};

// The list is built on the first call and kept in a static, so later instances of the form share
// it.
const std::vector<ui::ControlDef>& table_stclass() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"Label1", 0, Kind::label, 150, 150, 4350, 660,
         "Choisissez ou modifiez un tableau dans la liste ci-dessous prédéfini et cliquez sur 'Analyse'", kTexteStclass,
         "", kLibreStclass},
        {"Combo1", 0, Kind::combo_box, 150, 840, 4350, 360, "", kTexteStclass},
        {"Label2", 0, Kind::label, 150, 1290, 2100, 300, "Zones Disponibles", kTexteStclass, "", {.transparent = true}},
        {"Label3", 0, Kind::label, 2400, 1290, 2100, 300, "Zones Validées", kTexteStclass, "", {.transparent = true}},
        {"List1", 0, Kind::list_box, 150, 1590, 2100, 3000, "", kListeStclass},
        {"List2", 0, Kind::list_box, 2400, 1590, 2100, 3000, "", kListeStclass},
        {"Label4", 0, Kind::label, 150, 4650, 4350, 450, "Cliquez deux fois sur la zone pour passer d'une liste à l'autre.",
         kTexteStclass, "", kLibreStclass},
        {"Label9", 0, Kind::label, 150, 5130, 4350, 660,
         "Une zone Familles, Catégories ou fournisseurs placée en première zone affiicheront un sous total détaillé",
         kTexteStclass, "", kLibreStclass},
        {"Combo2", 0, Kind::combo_box, 1650, 5850, 2850, 360, "", kTexteStclass},
        {"Combo3", 0, Kind::combo_box, 1650, 6300, 2850, 360, "", kTexteStclass},
        {"Combo4", 0, Kind::combo_box, 1650, 6750, 2850, 360, "", kTexteStclass},
        {"Combo5", 0, Kind::combo_box, 1650, 7200, 2850, 360, "", kTexteStclass},
        {"Label10", 0, Kind::label, 150, 9750, 4350, 450, "Cliquez sur analyse aprés avoir modifié les critères",
         kTexteStclass, "", kLibreStclass},
        {"g1", 0, Kind::grid, 4650, 150, 10560, 8850},
        {"Frame1", 0, Kind::frame, 0, 0, 9300, 10500, "", {}, "", {.visible = false, .back = 16777215, .border_style = 1}},
        {"Label11", 0, Kind::label, 300, 150, 6000, 375, "Récapitulatif", {"Arial", 12, true}, "", {.transparent = true}},
        {"pp1", 0, Kind::picture_box, 300, 600, 8700, 8550, "", {"Courier New", 12, false}, "", {.back = 16777215}},
        {"souris_clic", 0, Kind::image, -500, -500, 480, 480, "", {}, "", {.stretch = true}},
        {"Timer_clic", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.enabled = false}},
    };
    // Each option is three controls with one index: a hidden check box that holds the value, the
    // image the user clicks, and its text. The filter labels step by 450 to stay level with Combo2
    // to Combo5.
    for (int k = 0; k < 4; ++k) {
      v.push_back({"Filtre", k, Kind::label, 150, 5880 + 450 * k, 1500, 300, kFiltresStclass[k], kTexteStclass, "",
                   {.transparent = true}});
      v.push_back({"Checkoui", k, Kind::check_box, 0, 0, 0, 0, "", {}, "", {.visible = false}});
      v.push_back({"oui", k, Kind::image, 150, 7740 + 480 * k, 495, 375});
      v.push_back({"Option", k, Kind::label, 1650, 7740 + 480 * k, 2850, 300, kOptionsStclass[k], kTexteStclass, "",
                   {.transparent = true}});
    }
    for (int k = 0; k < 3; ++k) {
      v.push_back({"Total", k, Kind::label, 4650, 9150 + 330 * k, 1800, 300, kTotauxStclass[k], kTexteStclass, "",
                   {.transparent = true}});
      v.push_back({"Valeur", k, Kind::label, 6450, 9150 + 330 * k, 1800, 300, "", kTexteStclass, "",
                   {.alignment = ui::vbRightJustify, .transparent = true}});
    }
    // From left to right: Analyse, Detail, Imprimer, Export, Fin; the recap's Fin in its frame.
    const int ordre[] = {1, 2, 3, 4, 0};
    // Places go from left to right in steps of 1140, so button 0, last in the order, lands at 9600
    // + 4 * 1140 = 14160.
    for (int k = 0; k < 5; ++k) bouton_prog::ajoute_place_bouton(v, ordre[k], 9600 + k * 1140, 9540);
    bouton_prog::ajoute_place_bouton(v, 5, 7905, 9270);
    return v;
  }();
  return t;
}

int decimales() { return CAISSE::decimales_format(g.format_montant); }

// A chooser's filter: "" for its first item "- : ...".
std::string filtre(const ui::ComboBox& c) { return txt::left(c.text(), 4) == "- : " ? "" : c.text(); }

}  // namespace

stclass::stclass() : Form("stclass") {
  set_caption("Stocks Classés");
  set_width(15360);
  set_height(11070);
  apply(table_stclass());
  // The recap's title, picture and closing button are held by Frame1, so the methods that show and
  // hide the recap only have to handle the frame.
  for (ui::Control* c : {static_cast<ui::Control*>(&Label11), static_cast<ui::Control*>(&pp1)}) c->set_holder(&Frame1);
  bt_prog[5].set_holder(&Frame1);
  im_prog[5].set_holder(&Frame1);
  li_prog[5].set_holder(&Frame1);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  pp1.on_click = [this] { cache_recapitulatif(); };
  Combo1.on_click = [this] { applique_genre(); };
  for (ui::ComboBox* c : {&Combo2, &Combo3, &Combo4, &Combo5}) c->on_click = [this] { choix_fait(); };
  // The zone is appended to List2 and stays in List1, so List1 remains the whole catalogue and a
  // zone can be chosen more than once. The new column comes last.
  List1.on_dbl_click = [this] {
    if (List1.list_index() < 0) return;
    List2.add_item(List1.list(List1.list_index()));
    choix_fait();
  };
  List2.on_dbl_click = [this] {
    if (List2.list_index() < 0) return;
    List2.remove_item(List2.list_index());
    choix_fait();
  };
  oui.on_click = [this](int i) {
    quarn100::bascule_coche(*this, i);
    verif_sww();
    choix_fait();
  };
  // Each tick reverses the pointer image's visibility, which makes it blink while the timer runs.
  Timer_clic.on_timer = [this] { souris_clic.set_visible(!souris_clic.visible()); };
}

void stclass::load() {
  // The mode is copied at once because the work text is shared: imprime_tableau_stock writes cell
  // texts into it. It must be known before charge_zz and the zone lists are filled, since it
  // selects the catalogue.
  mouvements_ = g.texte_travail == "MVTSTT#";
  // An empty kind reads as 0, so sauve_en_cours writes nothing until applique_genre has set a
  // kind.
  genre_.clear();
  recap_.clear();
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : kBoutonsStclass) etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etapes::etape([&] { gesart::ouvre_fichier_articles(); });
  // Only option 2, articles, starts ticked. With both articles and services unticked, no article
  // would pass the filter.
  for (int k = 0; k < 4; ++k) Checkoui[k].set_value(k == 2 ? 1 : 0);
  etapes::etape([&] { verif_sww(); });
  etapes::etape([&] { charge_zz(); });
  etapes::etape([&] {
    Combo1.clear();
    for (const std::string& genre : stock_classe::genres()) Combo1.add_item(genre);
    // The ten personal tables occupy consecutive parameters. A blank one receives the default
    // zones here, so a personal table saved with no zone comes back with the default at the next
    // load.
    for (int k = 0; k < 10; ++k) {
      const int p = stock_classe::premier_parametre_personnel + k;
      if (txt::trim(CAIS_INI::lit_parametre(p)).empty())
        CAIS_INI::ecrit_parametre(p, stock_classe::table_personnelle_defaut);
    }
    Combo1.pick(0);
  });
  // The leading digit is what lance_analyse reads as the sort order, so it must agree with the
  // values tested in stock_classe::cle.
  etapes::etape([&] {
    Combo5.clear();
    for (const char* t : {"0 - Référence", "1 - Désignation", "2 - Référence alpha"}) Combo5.add_item(t);
    Combo5.pick(0);
  });
  etapes::etape([&] {
    Combo2.clear();
    Combo2.add_item("- : Tous fournisseurs" + std::string(25, ' '));
    if (GES_CLI::ouvre_fournisseurs()) {
      recfile::File& f = GES_CLI::fichier_fournisseurs();
      // Record 1 carries the number of entries and entry k is record k + 1. The loop also stops at
      // the file's real length, in case the count is larger.
      const long n = enr_fiche::decode(f.read(1)).nb_fiches;
      for (long k = 1; k <= n && k + 1 <= f.count(); ++k) {
        // The name is brought to 40 characters, and the filter later compares this whole text,
        // trailing blanks included, with the article's supplier.
        const std::string nom = txt::pad_right(txt::left(enr_fiche::decode(f.read(k + 1)).nom, 40), 40);
        if (txt::left(nom, 5) != "(NUL)") Combo2.add_item(nom);
      }
    }
    Combo2.pick(0);
  });
  etapes::etape([&] {
    Combo3.clear();
    Combo3.add_item("- : Toutes les familles");
    // Families are the letters A to T, named by parameters 100 to 119. The filter uses only the
    // letter, so the names can change freely.
    for (int f = 0; f < 20; ++f)
      Combo3.add_item(std::string(1, static_cast<char>('A' + f)) + " : " + txt::trim(CAIS_INI::lit_parametre(100 + f)));
    Combo3.pick(0);
  });
  // Same layout as the suppliers: the count in record 1, then one category per record, kept to 15
  // characters.
  etapes::etape([&] {
    Combo4.clear();
    Combo4.add_item("- : Toutes catégories");
    if (GES_ART::ouvre_categories()) {
      recfile::File& c = GES_ART::fichier_categories();
      const long n = enr_article::decode(c.read(1)).nb_fiches;
      for (long k = 1; k <= n && k + 1 <= c.count(); ++k)
        Combo4.add_item(txt::pad_right(txt::left(enr_article::decode(c.read(k + 1)).reference, 15), 15));
    }
    Combo4.pick(0);
  });
  // Movement mode opens on the six descriptive zones followed by entries, exits and variation,
  // without quantity or price. This comes after Combo1's pick because applique_genre refills List2
  // and would replace these zones.
  if (mouvements_) {
    const std::vector<std::string> cat = stock_classe::catalogue(true);
    List2.clear();
    for (int p : {0, 1, 2, 3, 4, 5, 10, 11, 12}) List2.add_item(cat[p]);
  }
  etapes::etape([&] { timerr_clic::montre_clic(*this, "001"); });
}

void stclass::bouton(int i) {
  switch (i) {
    case 0:
      // The zones are saved while List2 still holds them, before the form unloads.
      sauve_en_cours();
      unload();
      break;
    case 1:
      sauve_en_cours();
      lance_analyse();
      break;
    case 2: affiche_recapitulatif(); break;
    case 3: imprime_tableau_stock(); break;
    case 4: exporte_tableau_stock(); break;
    case 5: cache_recapitulatif(); break;
    default: break;
  }
}

// A changed choice leaves the grid and totals as they are; the pointer invites the user to click
// Analyse, and lance_analyse hides it.
void stclass::choix_fait() { etapes::etape([&] { timerr_clic::montre_clic(*this, "001"); }); }

void stclass::charge_zz() {
  List1.clear();
  for (const std::string& d : stock_classe::catalogue(mouvements_)) List1.add_item(d);
}

// The list box is the only store of the chosen zones, so they are read from it afresh at each
// call, in column order.
std::vector<std::string> stclass::zones() const {
  std::vector<std::string> v;
  for (int k = 0; k < List2.list_count(); ++k) v.push_back(List2.list(k));
  return v;
}

// Changes the table kind: the zones of the kind being left are saved, those of the new kind
// loaded, and the columns laid out again without any article being read.
void stclass::applique_genre() {
  // This must run first, while genre_ and List2 both still describe the old kind. Otherwise the
  // old kind's zones would be lost or written under the new number.
  sauve_en_cours();
  const int genre = static_cast<int>(txt::val(txt::left(Combo1.text(), 2)));
  // Kind 10 reads the first personal parameter and kind 19 the tenth. The fixed kinds 0 to 4 need
  // no text.
  const std::string texte =
      genre >= 10 ? CAIS_INI::lit_parametre(stock_classe::premier_parametre_personnel - 10 + genre) : "";
  List2.clear();
  for (const std::string& z : stock_classe::zones_du_genre(genre, texte, stock_classe::catalogue(mouvements_)))
    List2.add_item(z);
  genre_ = Combo1.text();
  decode_zones();
  choix_fait();
}

void stclass::sauve_en_cours() {
  const int genre = static_cast<int>(txt::val(txt::left(genre_, 2)));
  // Fixed kinds are not saved, so changes made to their zones last only until another kind is
  // applied.
  if (genre < 10) return;
  CAIS_INI::ecrit_parametre(stock_classe::premier_parametre_personnel - 10 + genre, stock_classe::texte_personnel(zones()));
}

// Sets the columns from List2: title, alignment and width of each zone, with one column taking
// whatever width is left.
void stclass::decode_zones() {
  const std::vector<std::string> z = zones();
  const int n = static_cast<int>(z.size());
  // One column more than the zones is asked for, which keeps at least one when no zone is chosen.
  // It is given width 0 below.
  grille_stock::prepare(g1, std::max(1, n + 1), kLignesGrilleStclass);
  // The first Désignation column stretches; without one, column 0 does, whatever its own width in
  // the catalogue.
  int etire = 0;
  for (int k = 0; k < n; ++k)
    if (stock_classe::code(z[k]) == "02") {
      etire = k;
      break;
    }
  // Room is kept for the vertical scroll bar, so that the last column shows whole.
  int reste = g1.width() - 700;
  for (int k = 0; k < n; ++k) {
    g1.set_col_alignment(k, stock_classe::alignement(z[k]));
    g1.set_cell_alignment(0, k, ui::flexAlignCenterCenter);
    g1.set_text_matrix(0, k, stock_classe::entete(z[k]));
    if (k != etire) {
      g1.set_col_width(k, stock_classe::largeur(z[k]));
      reste -= stock_classe::largeur(z[k]);
    }
  }
  g1.set_col_width(n, 0);
  // With the grid 10560 wide, the standard table's other columns take 1800 + 500 + 1200 + 1500 +
  // 1500 = 6500, which leaves 10560 - 700 - 6500 = 3360. When the others take too much, 600 is the
  // minimum.
  if (n > 0) g1.set_col_width(etire, std::max(reste, 600));
}

void stclass::verif_sww() { quarn100::affiche_coches(*this); }

// Collects the articles the filters retain, each with its sort key, has them analysed, then fills
// the grid, the recap and the three totals.
void stclass::lance_analyse() {
  timerr_clic::cache_clic(*this);
  decode_zones();
  const std::vector<std::string> z = zones();
  stock_classe::Filtre f;
  f.stocks_nuls = Checkoui[0].value() == 1;
  f.prix_nuls = Checkoui[1].value() == 1;
  f.articles = Checkoui[2].value() == 1;
  f.prestations = Checkoui[3].value() == 1;
  f.fournisseur = filtre(Combo2);
  // Only the letter counts: an item such as "C : ..." gives "C", and the first item gives an empty
  // filter that accepts all families.
  f.famille = txt::left(filtre(Combo3), 1);
  f.categorie = filtre(Combo4);
  // Grouping follows the first zone alone. A supplier, family or category zone placed further
  // along is an ordinary column.
  const std::string groupe = !z.empty() && stock_classe::groupe(z[0]) ? stock_classe::code(z[0]) : "";
  const int tri = static_cast<int>(txt::val(txt::left(Combo5.text(), 1)));
  std::vector<stock_classe::Entree> entrees;
  std::map<std::string, stock_classe::Mouvement> mouvements;
  recfile::File& articles = gesart::fichier_articles();
  // The key is built with the same group code that the first zone gives, because analyse cuts the
  // group back out of the key.
  auto prend = [&](const enr_article& a) {
    if (stock_classe::retenu(a, f)) entrees.push_back({stock_classe::cle(a, groupe, tri), a});
  };
  if (gesart::ouvre_fichier_articles()) {
    // In movement mode the references of the movement file decide which articles are read. One
    // that is no longer found is passed over, and the form's filters still apply to the others.
    if (mouvements_) {
      std::vector<std::string> references;
      mouvements = stock_classe::lit_mouvements(g.chemin_programme + variation_stock::nom_fichier, references);
      for (const std::string& r : references) {
        const int32_t n = GES_ART::cherche_article(r);
        if (n >= 1) prend(enr_article::decode(articles.read(n + 1)));
      }
    } else {
      // Record 1 is the header with the count, so article i is read from record i + 1.
      const long n = enr_article::decode(articles.read(1)).nb_fiches;
      for (long i = 1; i <= n; ++i) prend(enr_article::decode(articles.read(i + 1)));
    }
  }
  const stock_classe::Resultat r =
      stock_classe::analyse(std::move(entrees), z, mouvements, g.tab_taux_tva, decimales(), g.devise_libelle);
  const int rangs = static_cast<int>(r.rangees.size());
  g1.set_rows(rangs <= kLignesGrilleStclass ? kLignesGrilleStclass : rangs + 5);
  for (int i = 0; i < rangs; ++i)
    for (int k = 0; k < static_cast<int>(r.rangees[i].size()); ++k) g1.set_text_matrix(i + 1, k, r.rangees[i][k]);
  // The lines are kept in recap_ as well as drawn in pp1, because printing writes them again on
  // their own page.
  recap_ = stock_classe::recapitulatif(r, g.tab_noms_taux, decimales());
  pp1.cls();
  pp1.current_x = 0;
  pp1.current_y = 0;
  for (const std::string& l : recap_) pp1.print(l);
  // The value and quantity are sums of the Total HT and Nb cells, so a table without one of these
  // zones shows 0 for it.
  Valeur[0].set_caption(money::text(r.valeur, decimales()));
  Valeur[1].set_caption(money::text(r.quantite, 2));
  Valeur[2].set_caption(std::to_string(r.lignes));
  g1.set_top_row(1);
}

// Brings the frame to the front at the form's corner. It shows the last analysis, and nothing is
// recomputed.
void stclass::affiche_recapitulatif() {
  Frame1.move(0, 0);
  Frame1.set_visible(true);
  Frame1.zorder(0);
}

void stclass::cache_recapitulatif() { Frame1.set_visible(false); }

void stclass::exporte_tableau_stock() {
  g.format_export_ref = "REF_EXP_STCK_NOU";
  g.titre_dialogue = "Export_Stocks.txt";
  // The bound is the last zone's column: 5 for six zones, and 0 when the list is empty.
  tableau_module::exporte_tableau(*this, std::max(0, List2.list_count() - 1), 0, "");
}

void stclass::imprime_tableau_stock() {
  boite_message::message("Confirmez l'impression du tableau ?", 4);
  // Any reply other than 6 leaves before a printer is selected or a print setting changed.
  if (g.msg_reponse != 6) return;
  // The redirected printer is used only if its index falls inside the printer list. Otherwise the
  // current printer is kept, and there is nothing to switch back at the end.
  const bool a4 = g.imprimante_redir_2 >= 0 && g.imprimante_redir_2 < static_cast<int>(g.liste_imprimantes.size());
  if (a4) print::select(g.liste_imprimantes[g.imprimante_redir_2]);
  print::Printer& p = print::current();
  // At most 29 columns are printed, and at least one. The closing entry goes at n + 1, so index 30
  // is the highest used.
  const int n = std::clamp(List2.list_count(), 1, 29);
  // Each column's left edge on five digits, then its title; the last entry ends the line.
  g.colonnes_impression[0] = "1" + std::string(18, ' ');
  int x = 100;
  char cinq[16];
  for (int i = 1; i <= n; ++i) {
    std::snprintf(cinq, sizeof cinq, "%05d", x);
    g.colonnes_impression[i] = std::string(cinq) + "     " + g1.text_matrix(0, i - 1);
    // Printed widths are 0.73 of the grid's: after a first column of 1800, x goes from 100 to 100
    // + 1314, and the second title starts at 01414.
    x += static_cast<int>(std::lround(0.73 * std::max(0, g1.col_width(i - 1))));
  }
  std::snprintf(cinq, sizeof cinq, "%05d", x);
  g.colonnes_impression[n + 1] = std::string(cinq) + "     fin ligne";
  g.imp_nb_colonnes = n;
  g.imp_y_entete_colonnes = 950;
  g.imp_y_bas_page = 14500;
  g.imp_sans_totaux = -1;
  g.imp_num_page = 1;
  g.titre_etat = "Impression du stock";
  g.sous_titre_etat.clear();
  IMP_LIST::imprime_entetes_colonnes();
  IMP_LIST::imprime_entete_page();
  for (int r = 1; r < g1.rows(); ++r) {
    // The list engine counts columns from 1 and the grid from 0, hence c - 1. The engine takes the
    // cell's column, alignment, text and width from globals, so all four are set before each call.
    for (int c = 1; c <= n; ++c) {
      g.imp_colonne = c;
      g.imp_alignement = ui::grid_horizontal(g1.col_alignment(c - 1));
      g.texte_travail = txt::trim(g1.text_matrix(r, c - 1));
      g.imp_largeur_colonne = g.tab_imp_valeurs[c];
      IMP_LIST::imprime_cellule();
    }
    IMP_LIST::saut_ligne_page();
  }
  // Totals and recap belong to the valued stock, so movement mode prints the table alone.
  if (!mouvements_) {
    IMP_LIST::ecrit(p, 100, g.imp_y_bas_page + 50,
                    "Nb total d'articles : " + Valeur[1].caption() + "  pour un total H.T. de : " + Valeur[0].caption() +
                        " " + g.devise_libelle);
    p.new_page();
    p.set_font_name("courier New");
    p.set_font_size(12);
    p.set_current_x(100);
    p.set_current_y(300);
    for (const std::string& l : recap_) {
      p.set_current_x(100);
      p.print(l);
    }
  }
  const bool imprime = p.end_doc();
  // The error text is copied before the printer selection is changed back.
  const std::string erreur = p.error();
  // The flag is shared by the printed lists, so it is cleared to keep it from carrying over to the
  // next one.
  g.imp_sans_totaux = 0;
  if (a4) choix_printer::selectionne_imprimante_factures();
  if (!imprime) boite_message::message(erreur.empty() ? "L'impression du stock a échoué." : erreur);
}
