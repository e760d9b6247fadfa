/*
 * Lists the journal's sales of a period, either one row per ticket or one row per article, and
 * closes the list with a summary by payment mode. `load` is both the opening and the "Analyse"
 * action: it turns the period boxes into comparison keys, then runs the list selected by
 * `g.mode_appel`. Both lists clear the grid and the counts through `prepare_grille`, pass each
 * retained line to `compte`, and end in `ecrit_bilan`, which prints what was counted. Changing an
 * option or the period only points at the Analyse button; the list itself changes at the next
 * `load`.
 */
#include "till/statistics/listic2.h"

#include <algorithm>
#include <cmath>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/cadre_stat.h"
#include "common/dialogs/ch_perio.h"
#include "common/dialogs/tableau_module.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/framework/timerr_clic.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/dossiers.h"
#include "common/tillservices/CAISSE_codes_modes.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/statistics/passages_cartes.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kGrilleListic2{"Arial", 11.25};
constexpr ui::FontDef kDateListic2{"Arial", 11.25, true};
constexpr ui::FontDef kOptionListic2{"Arial", 9.75, true};
constexpr ui::Colour kJauneListic2 = ui::rgb(255, 255, 192);
constexpr int kColonnesListic2 = 8;
constexpr int kBordListic2 = 280;
// Each entry's position equals its leading number and the index that `bouton` receives; entry 3 is
// also the one pointed at after a change of criteria.
constexpr const char* kBoutonsListic2[] = {"000:108:Fin", "001:029:Export", "002:099:Imprime", "003:003:Annalyse"};
constexpr const char* kOptionsListic2[] = {" Nb de Tickets", " Nb de Tickets Payants", " Indiquer le Nb de lignes",
                                           " Indiquer le d'Articles"};
constexpr const char* kComptesListic2[] = {"Nb de tickets", "Nb de tickets Payants", "Nb de lignes",
                                           "Nb d'Articles avec références"};
constexpr int kOptionGaucheListic2[] = {7410, 7410, 10470, 10470};
constexpr int kOptionHautListic2[] = {9630, 10020, 9630, 10020};
constexpr int kOuiGaucheListic2[] = {9870, 9870, 12930, 12930};
constexpr int kOuiHautListic2[] = {9690, 10080, 9690, 10080};

// Some controls are invisible and only hold state: Check1 the four options, which the Label3
// captions and `oui` pictures show, Label1 the row count, Label2 the mark of a first load and
// Label5 the month of the invoices.
const std::vector<ControlDef>& table_listic2() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"g1", 0, Kind::grid, 120, 120, 15015, 8715, "", kGrilleListic2},
        {"Label6", 0, Kind::label, 150, 8910, 10275, 315,
         "Sélectionner la période et  les critères et cliquez sur Analyse pour effectuer une nouvelle recherche",
         kOptionListic2, "", {.fore = ui::rgb(255, 128, 0), .transparent = true}},
        {"imgdate", 0, Kind::image, 90, 9480, 3075, 1095, "", {}, "", {.stretch = true}},
        {"Label4", 0, Kind::label, 60, 9480, 3225, 1215, "", {}, "",
         {.transparent = true, .tooltip = "Modifier la période"}},
        {"Text1", 0, Kind::text_box, 1470, 9630, 1485, 390, "", kDateListic2, "", {.back = kJauneListic2}},
        {"Text2", 0, Kind::text_box, 1470, 10080, 1485, 390, "", kDateListic2, "", {.back = kJauneListic2}},
        {"Shape1", 0, Kind::shape, 7260, 9480, 6405, 1035, "", {}, "", {.transparent = true}},
        {"souris_clic", 0, Kind::image, -500, -500, 480, 480, "", {}, "", {.stretch = true}},
        {"Timer_clic", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.enabled = false, .interval = 750}},
        {"Label1", 0, Kind::label, 0, 0, 600, 255, "", {}, "", {.visible = false}},
        {"Label2", 0, Kind::label, 0, 0, 600, 255, "", {}, "", {.visible = false}},
        {"Label5", 0, Kind::label, 0, 0, 900, 255, "", {}, "", {.visible = false}},
    };
    for (int i = 0; i < 4; ++i) {
      v.push_back({"Label3", i, Kind::label, kOptionGaucheListic2[i], kOptionHautListic2[i], 3015, 330,
                   kOptionsListic2[i], kOptionListic2, "", {.back = ui::rgb(255, 255, 255)}});
      v.push_back({"oui", i, Kind::image, kOuiGaucheListic2[i], kOuiHautListic2[i], 450, 195, "", {}, "",
                   {.stretch = true}});
      v.push_back({"Check1", i, Kind::check_box, 0, 0, 255, 255, "", {}, "", {.visible = false}});
    }
    bouton_prog::ajoute_place_bouton(v, 3, 3420, 9480);
    bouton_prog::ajoute_place_bouton(v, 2, 4560, 9480);
    bouton_prog::ajoute_place_bouton(v, 1, 5730, 9480);
    bouton_prog::ajoute_place_bouton(v, 0, 14040, 9480);
    return v;
  }();
  return t;
}

ui::Font police_listic2(double taille) { return ui::Font{"Arial", taille}; }

// The label of a payment code: characters 5 to 29 of the first of the twelve modes that holds
// it, or the code itself for a code none of them holds.
std::string libelle_mode_listic2(const std::string& codes, const std::string& code) {
  for (int p = txt::instr(codes, code); p > 0; p = txt::instr(codes, code, p + 1)) {
    // Only a match at a position divisible by 4 counts: one at 8 reads mode entry 3. A match
    // anywhere else is passed over and the search goes on from the next character.
    if (p % 4 != 0) continue;
    return txt::trim(rec::get(CAISSE::lit_mode_divers(p / 4 + 1), &enr_mode_reglement::libelle));
  }
  return code;
}

double deux_decimales_listic2(double x) { return txt::val(rapport::fixe(x, 2)); }

}  // namespace

// ---- What the lists add up ------------------------------------------------------------------

bool listic2::retenue(const enr_journal_ventes& l, const std::string& debut, const std::string& fin) {
  // Lines whose code starts with "SCA" stay out of the rows, the counts and the totals of both
  // lists.
  if (txt::left(l.code, 3) == "SCA") return false;
  const std::string cle = CAISSE::date_aaaammjj(txt::left(l.date, 10));
  // The keys are in year, month, day order, so comparing them as text compares the dates; both end
  // days are included.
  return cle >= debut && cle <= fin;
}

// A total line (type "T") counts as a ticket and brings the amount and the payments; any other
// line only raises the line counts. Amounts are thus taken once per ticket, not once more from its
// lines.
void listic2::compte(Comptes& c, const enr_journal_ventes& l) {
  if (l.type != "T") {
    ++c.lignes;
    if (!txt::trim(l.reference).empty()) ++c.references;
    return;
  }
  ++c.tickets;
  if (l.montant != 0) ++c.payants;
  c.total += l.montant;
  // `detail_reglement_ecriture` takes no argument; the line is handed to it in `g` and must be
  // there before the call.
  g.ligne_journal = l;
  std::string reste = CAISSE::detail_reglement_ecriture();
  // Entries are separated by "/", with the code in characters 1 to 3 and the amount from character
  // 5. "ESP 10.00/CHQ 25.50" adds one payment of 10.00 to ESP and one of 25.50 to CHQ. A closing
  // "/" leaves nothing more to read, and an entry with a zero amount is not counted.
  while (!reste.empty()) {
    const int barre = txt::instr(reste, "/");
    const std::string entree = barre == 0 ? reste : txt::left(reste, barre - 1);
    reste = barre == 0 ? std::string() : txt::mid(reste, barre + 1);
    const double montant = txt::val(txt::mid(entree, 5));
    if (montant == 0) continue;
    const std::string code = txt::pad_right(txt::left(entree, 3), 3);
    auto it = std::find_if(c.reglements.begin(), c.reglements.end(), [&](const Reglement& r) { return r.code == code; });
    // A new code goes to the end, so the summary lists the modes in the order in which they first
    // occur.
    if (it == c.reglements.end()) it = c.reglements.insert(c.reglements.end(), Reglement{code, 0, 0});
    ++it->nombre;
    it->somme += montant;
  }
}

// Lines with a reference are grouped by it and add their quantity. Lines without one are grouped
// by the three characters of their code, and each counts as one piece whatever its quantity.
void listic2::regroupe(std::vector<Groupe>& groupes, const enr_journal_ventes& l) {
  const bool sans_reference = txt::trim(l.reference).empty();
  const std::string cle = sans_reference ? "- Famille : " + txt::pad_right(txt::left(l.code, 3), 3)
                                         : txt::pad_right(txt::left(l.reference, 15), 15);
  const double quantite = sans_reference ? 1.0 : static_cast<double>(l.quantite);
  auto it = std::find_if(groupes.begin(), groupes.end(), [&](const Groupe& x) { return x.cle == cle; });
  // The label comes from the group's first line and later lines do not change it; `list_regroup`
  // sorts by it.
  if (it == groupes.end())
    it = groupes.insert(groupes.end(), Groupe{cle, 0, 0, txt::pad_right(txt::left(l.libelle, 20), 20)});
  // Rounding after each addition keeps binary remainders from building up over a long journal: 0.1
  // + 0.2 is stored as the value of "0.30".
  it->quantite = deux_decimales_listic2(it->quantite + quantite);
  it->montant = deux_decimales_listic2(it->montant + l.montant);
}

std::string listic2::detail_ticket(const enr_journal_ventes& t) {
  g.ligne_journal = t;
  std::string d = CAISSE::detail_reglement_ecriture();
  if (!d.empty() && d.back() == '/') d.pop_back();
  // The reference lies between "#<" and the next "#": in "#<AB12#" the marker is at 1 and the end
  // at 7, which gives 7 - 1 - 2 = 4 characters, "AB12". Without a closing "#", the rest of the
  // text is taken.
  if (const int p = txt::instr(t.marques, "#<"); p > 0) {
    const int f = txt::instr(t.marques, "#", p + 2);
    d += " - Ref:" + (f > 0 ? txt::mid(t.marques, p + 2, f - p - 2) : txt::mid(t.marques, p + 2));
  }
  return d;
}

// ---- The screen -----------------------------------------------------------------------------

listic2::listic2() : ui::Form("listic2") {
  set_caption("Liste des derniers tickets");
  // The form sees keys before its controls do, so Escape closes the list wherever the focus is.
  set_key_preview(true);
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_listic2());
  g1.set_cols(kColonnesListic2);
  g1.set_rows(51);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Label3.on_click = [this](int i) { bascule_option(i); };
  Label4.on_click = [this] { choisit_periode(); };
  // Each tick of the timer flips the pointer picture, which makes it blink.
  Timer_clic.on_timer = [this] { souris_clic.set_visible(!souris_clic.visible()); };
}

// Runs at opening, on "Analyse" and after printing, so each step has to bear repetition.
void listic2::load() {
  etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : kBoutonsListic2) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([&] { cadre_stat::pose_icone_date(imgdate); });
  accumulateur.clear();
  for (int c = 0; c <= 5; ++c) g1.set_col_alignment(c, ui::flexAlignCenterCenter);
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { CAISSE::ouvre_journal(); });
  // Only the first load reads the stored options and sets the period to today. Without this mark,
  // "Analyse" would overwrite the dates and options just chosen.
  if (Label2.caption().empty()) {
    Label2.set_caption("OK");
    etape([&] {
      const std::string o = CAIS_INI::lit_parametre(parametre_options);
      for (int i = 0; i < 4; ++i) Check1[i].set_value(txt::mid(o, i + 1, 1) == "1" ? ui::vbChecked : ui::vbUnchecked);
    });
    const std::string jour = dates::today();
    Text1.set_text(jour);
    Text2.set_text(jour);
  }
  // The lists filter by these keys and not by the boxes, so they are computed before either list
  // runs.
  debut = CAISSE::date_aaaammjj(Text1.text());
  fin = CAISSE::date_aaaammjj(Text2.text());
  set_caption("Tickets du " + Text1.text() + " au " + Text2.text());
  affiche_oui();
  etape([&] { timerr_clic::cache_clic(*this); });
  // Any other value of `g.mode_appel` leaves the grid without a list.
  if (g.mode_appel == mode_detail) etape([&] { list_fact(); });
  else if (g.mode_appel == mode_regroupe) etape([&] { list_regroup(); });
  ui::do_events();
}

void listic2::form_key_down(int& key_code, int) {
  if (key_code == 27) {
    // Zeroing the code uses up the key, so it is not handled a second time.
    key_code = 0;
    ferme_liste();
  }
}

void listic2::affiche_oui() {
  etape([&] {
    for (int i = 0; i < 4; ++i)
      oui[i].set_picture(ressources().oui[Check1[i].value() == ui::vbChecked ? 3 : 2].picture());
  });
}

// Flips the hidden box and its picture only; the summary shows the change once the list is run
// again.
void listic2::bascule_option(int i) {
  if (i < 0 || i > 3) return;
  Check1[i].set_value(Check1[i].value() == ui::vbChecked ? ui::vbUnchecked : ui::vbChecked);
  affiche_oui();
  etape([&] { timerr_clic::montre_clic(*this, kBoutonsListic2[3]); });
}

void listic2::choisit_periode() {
  if (!ch_perio::choisit(Text1, Text2)) return;
  etape([&] { timerr_clic::montre_clic(*this, kBoutonsListic2[3]); });
}

void listic2::bouton(int index) {
  switch (index) {
    case 0: ferme_liste(); break;
    case 1: exporte_liste(); break;
    case 2: imprime_liste(); break;
    case 3: load(); break;
    default: break;
  }
}

void listic2::ferme_liste() {
  etape([&] {
    CAIS_INI::leve_parametre(parametre_options, [&](const std::string& actuel) {
      // Padding to at least 4 characters makes the four indexed writes valid, and characters
      // beyond the fourth are kept: "10" can become "0110", and "1000XY" becomes "0110XY".
      std::string o = txt::pad_right(actuel, std::max(4, txt::len(actuel)));
      for (int i = 0; i < 4; ++i) o[static_cast<size_t>(i)] = Check1[i].value() == ui::vbChecked ? '1' : '0';
      return o;
    });
  });
  set_mouse_pointer(ui::vbDefault);
  // Clears the shared fields, so the next screen does not start from values left by this one.
  g.texte_travail.clear();
  g.num_ticket_document = 0;
  g.date_document.clear();
  unload();
}

void listic2::exporte_liste() {
  g.format_export_ref = "REF_CONTROLE_FACT";
  g.titre_dialogue = "Controle_factures.txt";
  tableau_module::exporte_tableau(*this, 4, 3, "|TIT|" + caption() + "|");
}

void listic2::imprime_liste() {
  tableau_module::imprime_tableau(*this, 5, 3, "|POR|COU|", "Contrôle Factures");
  // The list is rebuilt from the journal after printing.
  load();
}

// ---- The lists ------------------------------------------------------------------------------

void listic2::assure_rangee(int r) {
  while (r >= g1.rows()) g1.set_rows(g1.rows() + 25);
}

// Brings the grid back to its starting shape for the chosen layout. It must come before the
// journal is read, because it also empties the counts.
void listic2::prepare_grille(bool detail) {
  g1.clear();
  g1.set_cols(kColonnesListic2);
  g1.set_rows(51);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  static constexpr const char* titres_detail[] = {"Date", "N°", "Détail", "Montant", "Regl"};
  static constexpr const char* titres_groupe[] = {"Référence", "Nb", "Libellé", "Montant", ""};
  static constexpr int largeurs_detail[] = {1500, 1200, 0, 1500, 4000};
  static constexpr int largeurs_groupe[] = {2200, 1200, 0, 1500, 3000};
  static constexpr int alignements_detail[] = {ui::flexAlignCenterCenter, ui::flexAlignCenterCenter,
                                               ui::flexAlignLeftCenter, ui::flexAlignRightCenter,
                                               ui::flexAlignLeftCenter};
  static constexpr int alignements_groupe[] = {ui::flexAlignLeftCenter, ui::flexAlignRightCenter,
                                               ui::flexAlignLeftCenter, ui::flexAlignRightCenter,
                                               ui::flexAlignLeftCenter};
  const int* largeurs = detail ? largeurs_detail : largeurs_groupe;
  // Column 2 takes what the others leave. With a grid 15015 wide, the ticket layout gives 15015 -
  // 280 - 8200 = 6535 and the grouped layout 15015 - 280 - 7900 = 6835; it never falls below 600.
  int reste = g1.width() - kBordListic2;
  for (int c = 0; c < 5; ++c) {
    g1.set_text_matrix(0, c, detail ? titres_detail[c] : titres_groupe[c]);
    g1.set_col_alignment(c, detail ? alignements_detail[c] : alignements_groupe[c]);
    if (c != 2) {
      g1.set_col_width(c, largeurs[c]);
      reste -= largeurs[c];
    }
  }
  g1.set_col_width(2, std::max(600, reste));
  // Read once per list; `ecrit_bilan` looks the payment labels up in it.
  etape([&] { codes_reglement = CAISSE::codes_douze_modes(); });
  // Without this reset, a second analysis would add to the counts of the first.
  comptes = Comptes{};
}

// A ticket's lines precede its total line, so their labels are collected on the way and the row is
// written when the total is reached. Once the journal is read, a second pass replaces the detail
// of tickets that have an invoice by the invoice's name.
void listic2::list_fact() {
  prepare_grille(true);
  // Month and year of today, as "mm/yyyy"; a month already held is kept.
  if (txt::trim(Label5.caption()).empty()) Label5.set_caption(txt::mid(dates::today(), 4, 7));
  accumulateur.clear();
  int rangees = 0;
  etape([&] { GES_CLI::ouvre_clients(); });
  etape([&] {
    rapport::LectureBlocs journal(recfile::resolve(fichier_donnees(CAISSE::nom_journal)), enr_journal_ventes::size);
    // Record 1 carries the number of lines in `num_ticket`; line k is record k + 1.
    const long n = rec::get(journal.enregistrement(1), &enr_journal_ventes::num_ticket);
    for (long k = 1; k <= n; ++k) {
      const enr_journal_ventes l = enr_journal_ventes::decode(journal.enregistrement(k + 1));
      if (!retenue(l, debut, fin)) continue;
      compte(comptes, l);
      if (l.type != "T") {
        accumulateur += txt::trim(txt::left(l.libelle, 20)) + " / ";
        continue;
      }
      const int r = ++rangees;
      assure_rangee(r);
      std::string detail;
      // On a total line `quantite` is the customer number; its sign is ignored, and 0 means a
      // counter sale.
      const long client = std::lrint(std::fabs(static_cast<double>(l.quantite)));
      if (client != 0) {
        recfile::File& f = GES_CLI::fichier_clients();
        // A number beyond the customer file leaves the detail empty.
        if (f.is_open() && client + 1 <= f.count()) {
          const enr_fiche fiche = enr_fiche::read(f, client + 1);
          detail = "Nom : " + txt::trim(fiche.nom) + " " + txt::trim(fiche.adresse_3);
        }
      } else {
        detail = "Comptoir : " + accumulateur;
      }
      // Emptied after each ticket, with or without a customer, so that its labels do not run into
      // the next one.
      accumulateur.clear();
      g1.set_text_matrix(r, 2, detail);
      if (txt::len(detail) > 50) g1.set_cell_font(r, 2, police_listic2(11));
      g1.set_text_matrix(r, 0, l.date);
      g1.set_text_matrix(r, 1, txt::zeros(l.num_ticket, 5));
      g1.set_text_matrix(r, 3, rapport::montant(l.montant) + " ");
      g1.set_text_matrix(r, 4, detail_ticket(l));
      g1.set_cell_font(r, 4, police_listic2(10));
    }
  });
  Label1.set_caption(std::to_string(rangees));
  // The names of the month's invoices, read without creating the month's file.
  const std::string mois = Label5.caption();
  etape([&] {
    // The file is named by month and two-digit year: characters 1 to 2 and 6 to 7 of "mm/yyyy".
    if (!CAISSE::ouvre_factures_periode(txt::left(mois, 2) + txt::mid(mois, 6, 2), true)) return;
    recfile::File& f = CAISSE::fichier_factures_periode();
    // The stored count is limited to the records present, the header not counted, so a count that
    // is too high does not read past the end.
    const long nombre = f.is_open() ? std::min<long>(g.fiche_facture.nb_fiches, f.count() - 1) : 0;
    std::vector<enr_fiche> factures;
    // All invoices are taken into memory first, so the file is closed before the rows are
    // compared.
    for (long k = 1; k <= nombre; ++k) factures.push_back(enr_fiche::read(f, k + 1));
    CAISSE::ferme_factures_periode();
    for (int r = 1; r <= rangees; ++r) {
      const std::string date = g1.text_matrix(r, 0);
      const std::string numero = g1.text_matrix(r, 1);
      // Going backwards, the last invoice written wins when several share a number and a date.
      for (auto it = factures.rbegin(); it != factures.rend(); ++it) {
        // In these records `nb_fiches` holds the ticket number and the first ten characters of
        // `credit_max` the date. Both must match, because a number alone may come back on another
        // day.
        if (txt::zeros(it->nb_fiches, 5) != numero || txt::left(it->credit_max, 10) != date) continue;
        const std::string nom = "Nom : " + txt::trim(it->nom) + " " + txt::trim(it->adresse_3);
        g1.set_text_matrix(r, 2, nom);
        if (txt::len(nom) > 50) g1.set_cell_font(r, 2, police_listic2(11));
        break;
      }
    }
  });
  ecrit_bilan(rangees + 2);
}

// Every retained line goes into the counts, but only sold lines form groups. The rows can be
// written only after the whole journal is read, since any later line may still add to a group.
void listic2::list_regroup() {
  prepare_grille(false);
  std::vector<Groupe> groupes;
  etape([&] {
    rapport::LectureBlocs journal(recfile::resolve(fichier_donnees(CAISSE::nom_journal)), enr_journal_ventes::size);
    const long n = rec::get(journal.enregistrement(1), &enr_journal_ventes::num_ticket);
    for (long k = 1; k <= n; ++k) {
      const enr_journal_ventes l = enr_journal_ventes::decode(journal.enregistrement(k + 1));
      if (!retenue(l, debut, fin)) continue;
      compte(comptes, l);
      if (est_ligne_vendue(l)) regroupe(groupes, l);
    }
  });
  // Groups with equal labels stay in the order of their first sale.
  std::stable_sort(groupes.begin(), groupes.end(), [](const Groupe& a, const Groupe& b) { return a.libelle < b.libelle; });
  // Makes room for every group before the rows are written, with spare rows for the start of the
  // summary.
  g1.set_rows(static_cast<int>(groupes.size()) + 50);
  etape([&] { gesart::ouvre_fichier_articles(); });
  for (size_t i = 0; i < groupes.size(); ++i) {
    const Groupe& x = groupes[i];
    const int r = static_cast<int>(i) + 1;
    g1.set_text_matrix(r, 0, x.cle);
    g1.set_text_matrix(r, 1, rapport::fixe(x.quantite, 2) + " ");
    // The key itself serves as the name when no article is found for it, as may happen for a "-
    // Famille : " group.
    std::string nom = x.cle;
    const int32_t a = GES_ART::cherche_article(x.cle);
    recfile::File& articles = gesart::fichier_articles();
    if (a > 0 && articles.is_open() && a + 1 <= articles.count())
      nom = txt::trim(enr_article::read(articles, a + 1).designation);
    g1.set_text_matrix(r, 2, nom);
    g1.set_text_matrix(r, 3, rapport::fixe(x.montant, 2) + " ");
  }
  ecrit_bilan(static_cast<int>(groupes.size()) + 2);
}

// Writes downwards from row r, which moves on with each block. With r = 5 and two payment modes,
// the modes take rows 6 and 7, the total row 9, and the ticked counts start at row 11.
void listic2::ecrit_bilan(int r) {
  const ui::Font grand = police_listic2(12);
  // Grows the grid before writing, so the blocks below need not know how many rows there are.
  auto cellule = [&](int rangee, int col, const std::string& texte, bool police = true) {
    assure_rangee(rangee);
    g1.set_text_matrix(rangee, col, texte);
    if (police) g1.set_cell_font(rangee, col, grand);
  };
  auto teinte = [&](int rangee, int colonnes, ui::Colour c) {
    assure_rangee(rangee);
    for (int col = 0; col < colonnes; ++col) g1.set_cell_back_colour(rangee, col, c);
  };
  static constexpr const char* entete[] = {"Mode", "Nombre", "Mode de règlement", "Total", ""};
  for (int c = 0; c < 5; ++c) cellule(r, c, entete[c], false);
  teinte(r, 5, couleur_entete);
  for (const Reglement& m : comptes.reglements) {
    ++r;
    cellule(r, 0, m.code);
    g1.set_cell_alignment(r, 0, ui::flexAlignLeftCenter);
    cellule(r, 1, std::to_string(m.nombre));
    g1.set_cell_alignment(r, 1, ui::flexAlignRightCenter);
    std::string libelle;
    etape([&] { libelle = libelle_mode_listic2(codes_reglement, m.code); });
    cellule(r, 2, "Total : " + libelle);
    cellule(r, 3, rapport::montant(m.somme) + " ");
  }
  r += 2;
  cellule(r, 2, "Montant Total");
  cellule(r, 3, rapport::montant(comptes.total) + " ");
  teinte(r, 5, couleur_entete);
  ++r;
  // Same order as `kComptesListic2` and the four option boxes; the index ties the three together.
  const int valeurs[] = {comptes.tickets, comptes.payants, comptes.lignes, comptes.references};
  for (int i = 0; i < 4; ++i) {
    if (Check1[i].value() != ui::vbChecked) continue;
    ++r;
    cellule(r, 2, kComptesListic2[i], false);
    cellule(r, 3, rapport::montant(valeurs[i]) + " ");
  }
  std::vector<passages::Passage> passages;
  // Card passages are counted apart from the journal lines, over the same two keys; with none, the
  // block and its total row are left out.
  etape([&] { passages = passages::passages_cartes(debut, fin); });
  if (!passages.empty()) {
    ++r;
    double total = 0;
    for (const passages::Passage& p : passages) {
      ++r;
      cellule(r, 0, p.code);
      cellule(r, 2, p.nom);
      cellule(r, 3, rapport::fixe(p.nombre, 2));
      total += p.nombre;
    }
    ++r;
    teinte(r, kColonnesListic2, couleur_cartes);
    cellule(r, 2, "Nb de passages des cartes d'abonnements  ");
    cellule(r, 3, rapport::fixe(total, 2));
  }
  // A short list is cut to 35 rows and shown from the top. A longer one keeps one empty row at the
  // end and is scrolled so that the summary is in view: r = 40 gives 42 rows with row 13 on top.
  if (r < 31) {
    g1.set_rows(35);
    g1.set_top_row(1);
  } else {
    g1.set_rows(r + 2);
    g1.set_top_row(r - 27);
  }
  ui::do_events();
}
