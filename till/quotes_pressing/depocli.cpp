/*
 * Shows consignment items in a grid whose rows can be ticked, with the totals of the ticked rows
 * beneath it. recharge() drives the screen: init_tableau() blanks the grids, charge_fiches() fills
 * the hidden List1 with sort keys and item numbers, and affiche_tableau() reads those records back
 * in List1's order. Row r of g1 stands for entry r - 1 of List1, and two zero-width columns hold
 * its tick and item number, which the click and total methods read instead of the pictures.
 * g.code_deposant picks one depositor or everybody, and g.rang_depot carries the chosen item
 * number when `fidepot` is opened.
 */
#include "till/quotes_pressing/depocli.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "common/articles/depocc.h"
#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/colonnes_grille.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "till/quotes_pressing/depocli_fiches.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;
namespace df = depocli_fiches;

constexpr ui::FontDef kPoliceDepocli{"Arial", 9.75, true};
constexpr int kLignesDepocli = 41;      // the title row and 40 rows kept when fewer items are listed
// The warning in charge_fiches() spells out 5000 in its text, so a new ceiling means changing
// both.
constexpr int kPlafondDepocli = 5000;   // lines listed before the list is cut
constexpr int kColonnesDepocli = 12;
constexpr int kLargeurClientDepocli = 2500;

// The leading number of an entry runs from 0 to 6 like the cases of bouton(), so a button and its
// case must be changed together.
constexpr const char* kBoutonsDepocli[] = {"000:108:Fin",     "001:110:Reglem.", "002:049:Outils", "003:149:Aucun",
                                           "004:150:Tous",    "005:099:Imprime", "006:131:Créer"};
// The position in this list is the filter number handed to df::selection() and saved for the post,
// so moving an entry changes what an already saved number selects.
constexpr const char* kFiltresDepocli[] = {"Pas de sélection",
                                           "Toutes les lignes",
                                           "Les articles de ce jour",
                                           "Les articles invendus",
                                           "Les articles vendus non payés",
                                           "Les articles payés",
                                           "Les articles à échéance"};
constexpr const char* kTrisDepocli[] = {"Par référence", "Désignation", "Date d'achat", "Date d'échéance"};
constexpr const char* kDocumentsDepocli[] = {"Articles déposés", "Articles Retournés", "Artticles payés",
                                             "Etiquettes codes barres"};

const std::vector<ControlDef>& table_depocli() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    v.push_back({"Label1", 0, Kind::label, 120, 120, 3600, 300, "Sélection", kPoliceDepocli});
    v.push_back({"Combo1", 0, Kind::combo_box, 120, 420, 3600, 360, "", kPoliceDepocli});
    v.push_back({"Label1", 1, Kind::label, 3840, 120, 2640, 300, "Tri par", kPoliceDepocli});
    v.push_back({"Combo2", 0, Kind::combo_box, 3840, 420, 2640, 360, "", kPoliceDepocli});
    v.push_back({"Label1", 2, Kind::label, 6600, 120, 3000, 300, "Type Doc", kPoliceDepocli});
    v.push_back({"Combo3", 0, Kind::combo_box, 6600, 420, 3000, 360, "", kPoliceDepocli});
    v.push_back({"Check1", 0, Kind::check_box, 9720, 420, 5400, 360,
                 "N'imprime pas de prix de vente sur les bordereaux", {"Arial", 8.25, true}});
    v.push_back({"g1", 0, Kind::grid, 120, 900, 15120, 8100, "", {"Arial", 8.25, true}});
    v.push_back({"g2", 0, Kind::grid, 120, 9060, 15120, 360, "", {"Arial", 8.25, true}});
    // List1 stays hidden and does the sorting: keys go in as the file is read and come out in key
    // order.
    v.push_back({"List1", 0, Kind::list_box, 120, 900, 3000, 1000, "", {}, "", {.visible = false, .sorted = true}});
    v.push_back({"List2", 0, Kind::list_box, 3240, 900, 3000, 1000, "", {}, "", {.visible = false, .sorted = true}});
    for (int k = 1; k <= 6; ++k) bouton_prog::ajoute_place_bouton(v, k, 120 + 1260 * (k - 1), 9600);
    bouton_prog::ajoute_place_bouton(v, 0, 14040, 9600);
    v.push_back({"Label4", 0, Kind::label, 7800, 9960, 2400, 360, "000000000000", kPoliceDepocli, "",
                 {.alignment = ui::vbCenter, .border_style = 1}});
    return v;
  }();
  return t;
}

std::string montant_depocli(double v) { return formate_montant(v, g.format_montant); }

}  // namespace

depocli::depocli() : Form("depocli") {
  set_caption("Depots Clients");
  move(0, 0, gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_depocli());
  for (ui::ComboBox* c : {&Combo1, &Combo2, &Combo3}) c->set_style(2);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  g1.on_click = [this] { clique_cellule(g1.row(), g1.col()); };
  g1.on_dbl_click = [this] { double_clique_cellule(g1.row(), g1.col()); };
  Combo1.on_click = [this] {
    // recharge() sets the choosers' indexes itself; occupe_ drops a click raised meanwhile, which
    // would otherwise save the filter again or start a second reload inside the first.
    if (occupe_) return;
    df::garde_filtre_du_poste(std::max(Combo1.list_index(), 0));
    recharge();
  };
  Combo2.on_click = [this] {
    if (!occupe_) recharge();
  };
}

void depocli::load() {
  listes_remplies_ = false;
  recharge();
}

void depocli::recharge() {
  occupe_ = true;
  etape([&] {
    if (txt::trim(g.code_deposant).empty()) {
      set_caption("Articles en dépôt");
    } else {
      const int32_t n = GES_ART::cherche_client_code(g.code_deposant);
      const std::string nom = n > 0 ? txt::trim(GES_CLI::lit_fiche_client(n).nom) : std::string();
      set_caption("Articles de : " + nom);
    }
  });
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { depocc::ouvre_depot_vente(); });
  etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : kBoutonsDepocli) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // Done once per load: a later reload must keep the filter, sort and document the user has
  // chosen, since charge_fiches() reads the first two from the combos.
  if (!listes_remplies_) {
    etape([&] {
      for (ui::ComboBox* c : {&Combo1, &Combo2, &Combo3}) c->clear();
      for (const char* t : kTrisDepocli) Combo2.add_item(t);
      for (const char* t : kDocumentsDepocli) Combo3.add_item(t);
      for (const char* t : kFiltresDepocli) Combo1.add_item(t);
      Combo2.set_list_index(0);
      Combo3.set_list_index(0);
      Combo1.set_list_index(df::filtre_du_poste());
    });
    listes_remplies_ = true;
  }
  etape([&] { jours_echeance_ = df::jours_echeance(); });
  // These three steps depend on their order. init_tableau() brings the grid back to its base size
  // and empties it, charge_fiches() rebuilds List1, and affiche_tableau() draws from that list.
  // The last one only enlarges the grid, so without the reset a shorter list would leave old rows
  // behind.
  etape([&] { init_tableau(); });
  etape([&] { charge_fiches(); });
  etape([&] { affiche_tableau(); });
  occupe_ = false;
  ui::do_events();
}

void depocli::init_tableau() {
  g1.set_rows(kLignesDepocli);
  g1.set_cols(kColonnesDepocli);
  g1.clear();
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  // With a single depositor the Client column shrinks to a width of 15 instead of being dropped,
  // so the column numbers used by the other methods stay valid.
  const bool un_deposant = !txt::trim(g.code_deposant).empty();
  const std::array<colonnes_grille::Colonne, 10> colonnes = {{
      {"Reference", 1500, ui::flexAlignLeftCenter},
      {"Désignation", 0, ui::flexAlignLeftCenter},
      {"Client", un_deposant ? 15 : kLargeurClientDepocli, ui::flexAlignLeftCenter},
      {"P.Achat", 1000, ui::flexAlignRightCenter},
      {"Statut", 1100, ui::flexAlignRightCenter},
      {"Date", 1200, ui::flexAlignCenterCenter},
      {"P.Vente", 1200, ui::flexAlignRightCenter},
      {"Echéance", 1200, ui::flexAlignCenterCenter},
      {"Dern.Px", 1000, ui::flexAlignRightCenter},
      {"Sel", 480, ui::flexAlignLeftCenter},
  }};
  colonnes_grille::pose(g1, colonnes, 1);
  g1.set_col_width(colonne_marque, 0);
  g1.set_col_width(colonne_numero, 0);

  g2.set_rows(1);
  g2.set_cols(kColonnesDepocli);
  g2.set_fixed_rows(0);
  g2.set_fixed_cols(0);
  g2.set_top_row(0);
  g2.clear();
  // g2 copies the widths just given to g1 so that a total sits under its column; g1 must therefore
  // be laid out first.
  for (int c = 0; c < kColonnesDepocli; ++c) {
    g2.set_col_width(c, g1.col_width(c));
    g2.set_col_alignment(c, c == 2 ? ui::flexAlignCenterCenter : ui::flexAlignRightCenter);
  }
}

void depocli::charge_fiches() {
  List1.clear();
  bool trop = false;
  const std::vector<df::Entree> liste = df::selection(g.code_deposant, std::max(Combo1.list_index(), 0),
                                                      std::max(Combo2.list_index(), 0), kPlafondDepocli, trop);
  for (const df::Entree& e : liste) {
    List1.add_item(e.cle);
    // The sorted list may insert the key at any place, so new_index() is asked straight after
    // add_item(); with another insertion in between, the number would go to the wrong entry.
    List1.set_item_data(List1.new_index(), e.numero);
  }
  if (trop)
    boite_message::message(
        "Vous avez plus de 5000 fiches à afficher, liste trop importante, veuillez affincer votre sélection !");
}

void depocli::affiche_tableau() {
  const int n = List1.list_count();
  // 40 items fit in the 41 base rows; 41 items need 42, title row included.
  if (n > kLignesDepocli - 1) g1.set_rows(n + 1);
  const dates::DateTime maintenant = dates::now();
  icc& res = ressources();
  const ui::Font gras{g1.font().name, g1.font().size, true};
  std::map<std::string, std::string> noms;  // depositor code -> name
  for (int i = 1; i <= n; ++i) {
    const int32_t k = List1.item_data(i - 1);
    const enr_article_depot a = depocc::lit_article_depot(k);
    const std::string code = df::deposant(a);
    // A depositor is looked up once per redraw; the name, or "Client inconnu", then serves the
    // following rows with the same code.
    auto nom = noms.find(code);
    if (nom == noms.end()) {
      const int32_t client = GES_ART::cherche_client_code(code);
      nom = noms.emplace(code, client > 0 ? txt::trim(GES_CLI::lit_fiche_client(client).nom) : "Client inconnu").first;
    }
    const pic::Picture& bande = res.lisbar[i % 2].picture();
    const std::string textes[] = {txt::trim(a.reference), txt::trim(a.designation), nom->second,
                                  montant_depocli(a.prix_achat), "", txt::trim(a.date_depot),
                                  montant_depocli(a.prix_vente), txt::trim(df::echeance(a)),
                                  montant_depocli(a.dernier_prix)};
    for (int c = 0; c < 9; ++c) {
      g1.set_text_matrix(i, c, textes[c]);
      g1.set_cell_back_colour(i, c, -1);
      g1.set_cell_picture(i, c, bande);
      g1.set_cell_picture_alignment(i, c, ui::flexAlignLeftBottom);
    }
    // The sale is written first and the payment after it, over the same two cells: an item both
    // sold and paid ends up as "Payé le" in green, with its payment date instead of the sale date.
    if (!txt::trim(a.date_vente).empty()) {
      g1.set_text_matrix(i, 4, "Vendu le ");
      g1.set_cell_font(i, 4, gras);
      g1.set_cell_fore_colour(i, 4, ui::rgb(255, 0, 0));
      g1.set_text_matrix(i, 5, txt::trim(a.date_vente));
    }
    if (!txt::trim(df::date_paiement(a)).empty()) {
      g1.set_text_matrix(i, 4, "Payé le");
      g1.set_cell_font(i, 4, gras);
      g1.set_cell_fore_colour(i, 4, ui::rgb(0, 192, 0));
      g1.set_text_matrix(i, 5, txt::trim(df::date_paiement(a)));
    }
    // A due cell loses its stripe picture and turns pink; the others keep the stripe and get a
    // white background.
    if (df::echu(a, maintenant)) {
      g1.set_cell_picture(i, 7, pic::Picture());
      g1.set_cell_back_colour(i, 7, ui::rgb(255, 192, 192));
    } else {
      g1.set_cell_back_colour(i, 7, ui::rgb(255, 255, 255));
    }
    g1.set_text_matrix(i, colonne_numero, std::to_string(k));
    // A drawn row starts ticked, also after a return from `fidepot`, so ticks cleared by hand
    // don't outlive a redraw.
    coche(i, true);
  }
  g1.set_top_row(1);
  calcul_toti();
}

// Adds up the amounts as displayed in columns 3 and 6, so it has to run after a change of ticks or
// cells. Two ticked rows with purchase prices 10 and 15.5 give 2 articles and a total of 25.5.
void depocli::calcul_toti() {
  int nombre = 0;
  double achats = 0, ventes = 0;
  for (int r = 1; r <= std::min(lignes_listees(), g1.rows() - 1); ++r) {
    if (txt::trim(g1.text_matrix(r, colonne_marque)) != "*") continue;
    ++nombre;
    achats += txt::val(g1.text_matrix(r, 3));
    ventes += txt::val(g1.text_matrix(r, 6));
  }
  g2.set_text_matrix(0, 1, "Cumuls : ");
  g2.set_text_matrix(0, 2, std::to_string(nombre) + " articles");
  g2.set_text_matrix(0, 3, montant_depocli(achats));
  g2.set_text_matrix(0, 6, montant_depocli(ventes));
}

// Keeps the hidden mark and the visible picture in step. The totals aren't touched here, so the
// caller runs calcul_toti() once its changes are done.
void depocli::coche(int r, bool cochee) {
  g1.set_text_matrix(r, colonne_marque, cochee ? "*" : "");
  if (cochee) {
    g1.set_cell_picture(r, colonne_sel, ressources().bt_valid[0].picture());
    g1.set_cell_picture_alignment(r, colonne_sel, ui::flexAlignCenterCenter);
  } else {
    g1.set_cell_picture(r, colonne_sel, pic::Picture());
  }
}

void depocli::clique_cellule(int r, int c) {
  if (c != colonne_sel || r < 1 || r > lignes_listees() || r >= g1.rows()) return;
  if (txt::trim(g1.text_matrix(r, colonne_numero)).empty()) return;
  coche(r, txt::trim(g1.text_matrix(r, colonne_marque)) != "*");
  calcul_toti();
}

void depocli::double_clique_cellule(int r, int c) {
  if (c == colonne_sel || r < 1 || r > lignes_listees() || r >= g1.rows()) return;
  if (txt::trim(g1.text_matrix(r, colonne_numero)).empty()) return;
  g.rang_depot = static_cast<int32_t>(txt::val(g1.text_matrix(r, colonne_numero)));
  CAISSE::montre_ecran_enregistre("fidepot");
  // List1 isn't rebuilt: the same items keep their places and their records are read again, even
  // if an edit changed the sort key or the filter result.
  init_tableau();
  affiche_tableau();
}

void depocli::coche_tout() {
  // An empty reference marks a filler row below the items, which gets no tick. The totals are
  // worked out once, after the loop.
  for (int r = 1; r < g1.rows(); ++r)
    if (!txt::trim(g1.text_matrix(r, 0)).empty()) coche(r, true);
  calcul_toti();
}

void depocli::decoche_tout() {
  for (int r = 1; r < g1.rows(); ++r)
    if (!txt::trim(g1.text_matrix(r, 0)).empty()) coche(r, false);
  calcul_toti();
}

void depocli::cree_fiche_depot() {
  if (txt::trim(g.code_deposant).empty()) {
    boite_message::message("Vous devez passer par la fiche client pour créer des depôts !");
    return;
  }
  boite_message::message("ON|Confirmez la création d'un fiche dépôt ?", 4);
  if (g.msg_reponse != 6) return;
  std::string erreur;
  const int32_t n = df::cree_article(g.code_deposant, jours_echeance_, erreur);
  if (n < 1) {
    boite_message::message("La fiche de dépôt n'a pas pu être créée : " + erreur);
    return;
  }
  g.rang_depot = n;
  CAISSE::montre_ecran_enregistre("fidepot");
  // A full reload is needed because the new item isn't in List1 yet; the current filter still
  // decides whether it appears.
  recharge();
}

void depocli::saisit_jours_echeance() {
  boite_message::message(
      "Entrez le nb de jours par défaut pour la date d'échéance de l'article ?|" + std::to_string(jours_echeance_), 129);
  if (g.msg_reponse != 6) return;
  // An entry that can't be read as a number counts as 0, and the cast drops decimals: 30.7 becomes
  // 30.
  const int jours = static_cast<int>(txt::nombre_saisi(g.msg_texte).value_or(0));
  if (!df::ecrit_jours_echeance(jours)) {
    boite_message::message("Le nombre de jours n'a pas pu être enregistré !");
    return;
  }
  // Changed only after the write succeeded, so the next item created here uses the same delay as
  // the stored setting.
  jours_echeance_ = jours;
}

int32_t depocli::deposant_des_coches() const {
  std::string code;
  for (int r = 1; r <= std::min(lignes_listees(), g1.rows() - 1); ++r) {
    if (txt::trim(g1.text_matrix(r, colonne_marque)) != "*") continue;
    const std::string c =
        df::deposant(depocc::lit_article_depot(static_cast<int32_t>(txt::val(g1.text_matrix(r, colonne_numero)))));
    if (!code.empty() && c != code) return 0;
    code = c;
  }
  // The depositor comes back as fixed-width text, so an empty string here means that no row was
  // ticked.
  if (code.empty()) return 0;
  return std::max(GES_ART::cherche_client_code(code), 0);
}

void depocli::bouton(int i) {
  switch (i) {
    case 0: unload(); break;
    case 1: regle_deposant(); break;
    case 2: saisit_jours_echeance(); break;
    case 3: decoche_tout(); break;
    case 4: coche_tout(); break;
    case 5: imprime_bordereau(); break;
    case 6: cree_fiche_depot(); break;
    default: break;
  }
}
