/*
 * Lists the sales of one article over a period in a grid and adds up their quantities and amounts.
 * Loading takes the article from `g.no_article` and the period from a stored parameter, then runs
 * the analysis, which is run again whenever another period is chosen. The analysis reads the
 * journal in blocks, keeps the lines of the article and looks ahead for each ticket's total line
 * to get the customer and payment code. `liens_` runs parallel to the grid rows, so a row inserted
 * in one must be inserted in the other.
 */
#include "till/statistics/histoart.h"

#include <algorithm>
#include <cmath>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/dialogs/DATE2000.h"
#include "common/dialogs/cadre_stat.h"
#include "common/dialogs/ch_perio.h"
#include "common/dialogs/tableau_module.h"
#include "common/documents/GES_FACT.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/dossiers.h"
#include "common/vouchers/entetes_grille.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kDateHistoart{"Arial", 11.25, true};
constexpr ui::Colour kCumulsHistoart = ui::rgb(255, 224, 192);
constexpr int kColonnesHistoart = 9;  // filled columns; 9 and 10 stay empty
constexpr int kParametrePeriodeHistoart = 40;

// Built once, on first use, and shared by later instances of the screen; the button places are
// appended to the fixed controls.
const std::vector<ControlDef>& table_histoart() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"g1", 0, Kind::grid, 120, 180, 14985, 8565},
        {"Image3", 0, Kind::image, 120, 9500, 3075, 1095, "", {}, "", {.stretch = true}},
        {"Text1", 0, Kind::text_box, 1500, 9630, 1425, 390, "", kDateHistoart},
        {"Text2", 0, Kind::text_box, 1500, 10110, 1425, 390, "", kDateHistoart},
        {"Label8", 0, Kind::label, 120, 9450, 2715, 1185, "", {}, "", {.transparent = true}},
    };
    bouton_prog::ajoute_place_bouton(v, 2, 11400, 9500);
    bouton_prog::ajoute_place_bouton(v, 1, 12570, 9500);
    bouton_prog::ajoute_place_bouton(v, 0, 14010, 9500);
    return v;
  }();
  return t;
}

constexpr const char* kTitresHistoart[kColonnesHistoart] = {"Date", "Heure", "N°", "Client", "Nb",
                                                            "Unit", "Total", "Vendeur", "Règl"};
constexpr int kLargeursHistoart[kColonnesHistoart] = {1200, 900, 900, 0, 1000, 1200, 1200, 2000, 800};
constexpr int kAlignementsHistoart[kColonnesHistoart] = {
    ui::flexAlignCenterCenter, ui::flexAlignCenterCenter, ui::flexAlignCenterCenter,
    ui::flexAlignLeftCenter,   ui::flexAlignRightCenter,  ui::flexAlignRightCenter,
    ui::flexAlignRightCenter,  ui::flexAlignLeftCenter,   ui::flexAlignCenterCenter};

// The customer's name of a ticket total: "Vente comptoir" without customer.
std::string client_histoart(float numero) {
  // The number comes from a float field, hence the rounding. Customer q lies in record q + 1, so
  // customer 12 needs at least 13 records; a number outside the file gives an empty name.
  const long q = std::lrint(numero);
  if (q == 0) return "Vente comptoir";
  recfile::File& f = GES_CLI::fichier_clients();
  if (!f.is_open() || q < 0 || q + 1 > f.count()) return "";
  return txt::trim(enr_fiche::read(f, q + 1).nom);
}

// The rule of a separator cell: `n` dashes, cut to what the column shows so that the rule stays
// inside its cell.
std::string tirets_histoart(const ui::Grid& grille, int col, int n) {
  // A column 1200 wide leaves 1200 x 0.85 - 60 = 960 for the dashes. They are removed one at a
  // time until the text fits; a column of width 0 leaves a negative room and ends with an empty
  // string.
  const double place = grille.col_width(col) * 0.85 - 60;
  std::string t(static_cast<size_t>(n), '-');
  while (!t.empty() && ui::text_width(grille.font(), t) > place) t.pop_back();
  return t;
}

}  // namespace

histoart::histoart() : ui::Form("histoart") {
  set_caption("Historique des ventes");
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_histoart());
  Label8.set_tooltip("Modifier la période");
  Label8.on_click = [this] { change_periode(); };
  Text1.on_click = [this] { change_periode(); };
  Text2.on_click = [this] { change_periode(); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

// The period boxes must be filled before `analyse_compte`, which reads its limits from them, and
// so must `reference_`, which it compares with each journal line.
void histoart::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] { cadre_stat::pose_icone_date(Image3); });
  for (const char* b : {"000:108:Fin", "001:099:Imprime", "002:029:Exporte"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  enr_article article;
  etape([&] {
    // Article n lies in record n + 1.
    if (gesart::ouvre_fichier_articles()) article = enr_article::read(gesart::fichier_articles(), g.no_article + 1);
  });
  reference_ = txt::pad_right(txt::left(article.reference, 15), 15);
  // While this is set, `change_periode` returns at once, so a click cannot start a second analysis
  // in the middle of the first.
  chargement_ = true;
  etape([&] {
    // The parameter holds both dates end to end: the first day in characters 1 to 10, the last day
    // in 11 to 20.
    const std::string periode = CAIS_INI::lit_parametre(kParametrePeriodeHistoart);
    Text1.set_text(txt::trim(txt::left(periode, 10)));
    Text2.set_text(txt::trim(txt::mid(periode, 11, 10)));
  });
  set_caption("Historique : " + txt::trim(article.designation));
  etape([&] { init_tableau(); });
  etape([&] { analyse_compte(); });
  chargement_ = false;
  ui::do_events();
}

// Row 0 is the fixed heading row and no column is fixed. The 1001 rows are provisional:
// `analyse_compte` sets its own number before and after filling.
void histoart::init_tableau() {
  g1.clear();
  g1.set_cols(kColonnesHistoart + 2);
  g1.set_rows(1001);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  g1.set_back_colour_fixed(kCumulsHistoart);
  entetes_grille::pose(g1, kTitresHistoart, kLargeursHistoart, kAlignementsHistoart, 3);
}

// Rebuilds the whole grid from the period boxes, so it can be called again at will: headings,
// counters and links are reset first. The rows are written as the journal is read, then the grid
// is cut to the rows found and the separator and totals are added below.
void histoart::analyse_compte() {
  init_tableau();
  etape([&] { GES_CLI::ouvre_clients(); });
  const std::string debut_texte = DATE2000::normalise_date(Text1.text());
  const std::string fin_texte = DATE2000::normalise_date(Text2.text());
  // Both limits become year-month-day keys, which sort as plain text; the journal dates are
  // converted the same way before they are compared.
  const std::string debut = CAISSE::date_aaaammjj(debut_texte);
  const std::string fin = CAISSE::date_aaaammjj(fin_texte);
  set_mouse_pointer(ui::vbHourglass);
  compteur_ = 0;
  quantites_ = 0;
  montants_ = 0;
  // Grid and links get their largest size up front, so the loop can write row 1 to `rangees_max`
  // without growing either; the surplus rows are cut afterwards.
  g1.set_rows(rangees_max + 4);
  liens_.assign(rangees_max + 4, 0);
  const icc& r = ressources();
  etape([&] {
    rapport::LectureBlocs journal(recfile::resolve(fichier_donnees(CAISSE::nom_journal)), enr_journal_ventes::size);
    // Record 1 is the journal's header and its `num_ticket` holds the number of lines; line c is
    // therefore record c + 1.
    const long n = rec::get(journal.enregistrement(1), &enr_journal_ventes::num_ticket);
    // The period has to be in `g` before `bornes_factures_mois` is called, and `bornes_periode` is
    // read only after it. The bounds are then limited to 1 and n, so no line outside the journal
    // is asked for.
    g.debut_periode_index = debut_texte;
    g.fin_periode_index = fin_texte;
    GES_FACT::bornes_factures_mois(n);
    const long premiere = std::max<long>(1, g.bornes_periode[0]);
    const long derniere = std::min<long>(n, g.bornes_periode[1]);
    long fin_recherche = 0;
    bool total_trouve = false;
    enr_journal_ventes total;
    for (long c = premiere; c <= derniere; ++c) {
      const enr_journal_ventes l = enr_journal_ventes::decode(journal.enregistrement(c + 1));
      const std::string cle = CAISSE::date_aaaammjj(txt::left(l.date, 10));
      if (cle < debut || cle > fin || txt::pad_right(l.reference, 15) != reference_) continue;
      // The 5000th match puts the counter back to 4999 and stops the reading; the totals then
      // cover just the rows shown.
      if (++compteur_ > rangees_max) {
        compteur_ = rangees_max;
        boite_message::message(trop_de_donnees);
        break;
      }
      const int rangee = compteur_;
      liens_[static_cast<size_t>(rangee)] = l.lien;
      // Even and odd rows get different background bars.
      const pic::Picture& barre = r.lisbar[rangee % 2 == 0 ? 3 : 4].picture();
      for (int col = 0; col < kColonnesHistoart; ++col) {
        g1.set_cell_picture(rangee, col, barre);
        g1.set_cell_picture_alignment(rangee, col, ui::flexAlignLeftBottom);
      }
      g1.set_text_matrix(rangee, 0, l.date);
      g1.set_text_matrix(rangee, 1, l.heure);
      g1.set_text_matrix(rangee, 2, txt::zeros(l.num_ticket, 5));
      // The ticket's total line, found once for all the lines before it; a ticket cut short
      // before its total leaves both cells empty.
      if (c > fin_recherche) {
        total_trouve = false;
        for (fin_recherche = c; fin_recherche <= n; ++fin_recherche) {
          total = fin_recherche == c ? l : enr_journal_ventes::decode(journal.enregistrement(fin_recherche + 1));
          if (total.type == "T") {
            total_trouve = true;
            break;
          }
        }
      }
      if (total_trouve) {
        g1.set_text_matrix(rangee, 8, total.code);
        // In a total line `quantite` carries the customer number, not a quantity.
        g1.set_text_matrix(rangee, 3, client_histoart(total.quantite));
      }
      // A zero quantity counts as one, which also keeps the unit price from dividing by zero: an
      // amount of 5.00 with quantity 0 shows 1 piece at 5.00.
      const double quantite = l.quantite == 0 ? 1 : l.quantite;
      const std::string nb = rapport::fixe(quantite, 2);
      g1.set_text_matrix(rangee, 4, nb);
      // The rounded text is added rather than the raw value, so the total agrees with the column
      // as printed: three lines of 0.333 show 0.33 each and add up to 0.99.
      quantites_ += txt::val(nb);
      g1.set_text_matrix(rangee, 5, rapport::montant(l.montant / quantite));
      const std::string texte_total = rapport::montant(l.montant);
      g1.set_text_matrix(rangee, 6, texte_total);
      montants_ += txt::val(texte_total);
      // The first two characters of `marques` are the seller's number. Sellers 1 to 20 have their
      // names in parameters 210 to 229, so seller 5 reads 214; number 0 is shown without a name
      // and a number above 20 leaves the cell empty.
      const std::string vendeur = txt::left(txt::pad_right(l.marques, 2), 2);
      const int u = static_cast<int>(txt::val(vendeur));
      if (u >= 0 && u <= 20)
        g1.set_text_matrix(rangee, 7, vendeur + ":" + (u == 0 ? std::string() : CAIS_INI::lit_parametre(209 + u)));
    }
  });
  // Heading, lines, separator and totals: 12 lines put the separator in row 13 and the totals in
  // row 14, 15 rows in all.
  g1.set_rows(compteur_ + 3);
  const int separateur = compteur_ + 1;
  const int cumuls = compteur_ + 2;
  for (int col = 0; col < kColonnesHistoart; ++col) {
    g1.set_text_matrix(separateur, col, tirets_histoart(g1, col, col == 3 ? 150 : 50));
    g1.set_cell_back_colour(cumuls, col, kCumulsHistoart);
  }
  g1.set_text_matrix(cumuls, 0, "Cumuls");
  g1.set_text_matrix(cumuls, 4, rapport::fixe(quantites_, 2));
  g1.set_text_matrix(cumuls, 6, rapport::montant(montants_));
  // A short list is filled up with empty rows to 50.
  if (g1.rows() < 50) g1.set_rows(50);
  g1.set_top_row(1);
  set_mouse_pointer(ui::vbDefault);
  g.sous_titre_etat.clear();
}

void histoart::ajoute_donnees() {
  const int rangee = g1.row();
  if (rangee < 1 || rangee >= static_cast<int>(liens_.size()) || liens_[static_cast<size_t>(rangee)] == 0) return;
  if (!mm_ficajo::ouvre_annexe_lignes()) return;
  std::string texte = txt::pad_right(mm_ficajo::lit_annexe_ligne(liens_[static_cast<size_t>(rangee)]).texte, 200);
  // The marker ends the useful part of the text; what follows it is dropped before the items are
  // looked for.
  if (const int fin = txt::instr(texte, "{}}}"); fin > 0) texte = txt::left(texte, fin - 1);
  int sous = rangee;
  // Items "{C" + detail number + "}=" + value, one row each under the sale line.
  for (int p = txt::instr(texte, "{C"); p > 0; p = txt::instr(texte, "{C", p + 2)) {
    // In "{C2}=Red{C3}=XL" the first item starts at 1, its digit is at 3 and its value at 6; the
    // next item at 9 makes the value 9 - 1 - 5 = 3 characters long. An item without "}=" or with a
    // number outside 1 to 5 is skipped.
    const int d = static_cast<int>(txt::val(txt::mid(texte, p + 2, 1)));
    if (txt::mid(texte, p + 3, 2) != "}=" || d < 1 || d > 5) continue;
    const int suivant = txt::instr(texte, "{C", p + 5);
    const std::string valeur = suivant > 0 ? txt::mid(texte, p + 5, suivant - p - 5) : txt::mid(texte, p + 5);
    const enr_memo_long memo = bbignote::lit_edition(d);
    // The caption takes characters 21 to 40 of the three fields joined: the last 4 of `zone_15`
    // (characters 16 to 24) and the first 16 of `texte`.
    const std::string libelle = txt::trim(txt::mid(txt::pad_right(memo.cle, 15) + txt::pad_right(memo.zone_15, 9) + memo.texte, 21, 20));
    g1.add_item("", ++sous);
    g1.set_text_matrix(sous, 3, libelle + " : " + txt::trim(valeur));
    // Keeps the links in step with the inserted row. The 0 also makes this method return at once
    // when a detail row is the current one.
    liens_.insert(liens_.begin() + sous, 0);
  }
}

void histoart::change_periode() {
  if (chargement_) return;
  if (ch_perio::choisit(Text1, Text2)) analyse_compte();
}

void histoart::imprime_historique() {
  tableau_module::imprime_tableau(*this, kColonnesHistoart, 0,
                                  "|COU|DEU|Du : " + Text1.text() + " au " + Text2.text() + "|",
                                  "Historique Ventes Articles");
}

void histoart::exporte_historique() {
  // The export format and the file name are handed over in `g`, so they are set before the call.
  g.format_export_ref = "REF_EXP_TAB_VTT";
  g.titre_dialogue = "Histo_ventes.txt";
  tableau_module::exporte_tableau(*this, kColonnesHistoart, 0, "");
}

void histoart::ferme_historique() { unload(); }

// The indexes are the leading numbers of the button strings in `load`; the picture and the caption
// of a button both end up here.
void histoart::bouton(int index) {
  switch (index) {
    case 0: ferme_historique(); break;
    case 1: imprime_historique(); break;
    case 2: exporte_historique(); break;
    default: break;
  }
}
