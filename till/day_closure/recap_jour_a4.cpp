/*
 * Prints a day's tickets as they are read from the journal, adding them up on the way, then prints
 * the summary from those sums. imprime opens the journal, selects the printer and fills the layout
 * fields of g; parcourt then hands each ticket to ligne_ticket_recap and returns the Cumuls that
 * resume_recap prints. Cells are drawn from shared state in g (column, alignment, width, line
 * position, text), so the layout must be set before the first cell.
 */
#include "till/day_closure/recap_jour_a4.h"

#include <algorithm>
#include <cmath>

#include "common/datafiles/journal_records.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/documents/IMP_LIST.h"
#include "common/documents/parcours_tickets.h"
#include "common/framework/Module8.h"
#include "common/printers/choix_printer.h"
#include "platform/print/printer.h"

namespace recap_jour_a4 {

namespace {

// The ticket list stops here to leave room for the summary, which resume_recap draws below it down
// to 9000 + 1500 = 10500.
constexpr double kBasPageRecap = 9000;
constexpr double kHautListeRecap = 950;
constexpr double kPasLigneRecap = 150;
constexpr int kColonnesRecap = 23;
constexpr double kFinLigneRecap = 15300;
constexpr print::Colour kCadreRecap = 1;  // near black
constexpr int kCentreRecap = 2;
constexpr int kDroiteRecap = 1;

bool est_total_recap(const enr_journal_ventes& l) { return txt::left(l.type, 1) == "T"; }

// The value an amount takes once written in the amount format.
double montant_ecrit_recap(double x) { return txt::val(rapport::montant(x)); }

// What an amount tax included holds of tax at `taux` percent, as the amount format writes it.
double taxe_recap(double montant, double taux) { return montant - montant_ecrit_recap(montant / (taux / 100 + 1)); }

// The text travels in g.texte_travail, so whatever that field held is lost. The vertical position
// is not set here: the caller must have placed g.imp_y_ligne.
void cellule_recap(int colonne, int alignement, const std::string& texte) {
  g.imp_colonne = colonne;
  g.imp_alignement = alignement;
  g.imp_largeur_colonne = g.tab_imp_valeurs[static_cast<size_t>(colonne)];
  g.texte_travail = texte;
  IMP_LIST::imprime_cellule();
}

// Only an exact zero gives a blank; a tiny remainder would print as a zero amount, so a computed
// value should be rounded first, as the tax row does.
std::string montant_ou_blanc(double x) { return x == 0 ? "" : rapport::montant(x); }

// An entry is a five-digit position, five spaces and the title. Family A starts at 01300 and T at
// 1300 + 700 * 19 = 14600; entry 24 is only the right edge, 700 further on, and is not one of the
// 23 columns.
void colonnes_recap() {
  g.colonnes_impression[0] = "1" + std::string(18, ' ');
  g.colonnes_impression[1] = "00010     N°";
  g.colonnes_impression[2] = "00400     TOT";
  g.colonnes_impression[3] = "01000     Reg";
  for (int j = 0; j < 20; ++j)
    g.colonnes_impression[static_cast<size_t>(4 + j)] =
        txt::zeros(1300 + 700 * j, 5) + "     " + txt::trim(txt::left(g.tab_noms_taux[static_cast<size_t>(j)], 7));
  g.colonnes_impression[24] = "15300     fin ligne";
}

void ligne_ticket_recap(print::Printer& p, const LigneTicket& t) {
  // Only the last five digits fit: 1234567 prints as "34567", 42 as "00042".
  cellule_recap(1, kCentreRecap, txt::right(txt::zeros(t.numero, 9), 5));
  cellule_recap(2, kDroiteRecap, rapport::montant(t.total));
  if (t.code == "#M#") cellule_recap(3, kDroiteRecap, t.code);
  else cellule_recap(3, kCentreRecap, t.code);
  for (int c = 4; c <= kColonnesRecap; ++c)
    cellule_recap(c, kDroiteRecap, montant_ou_blanc(t.familles[static_cast<size_t>(c - 4)]));
  // A changed page number shows that a new page was begun; the small size of the ticket lines is
  // then set again for the lines that follow.
  const int page = g.imp_num_page;
  IMP_LIST::saut_ligne_page();
  if (g.imp_num_page != page) p.set_font_size(5);
}

void resume_recap(print::Printer& p, const Cumuls& c) {
  // All summary rows hang at fixed distances below the list area, whether the last page holds one
  // ticket or is full.
  const double y0 = g.imp_y_bas_page;
  auto rangee = [](double y) { g.imp_y_ligne = y; };

  rangee(y0 + 50);
  cellule_recap(1, kDroiteRecap, "Total");
  cellule_recap(2, kDroiteRecap, rapport::montant(c.total));
  for (int s = 0; s < 20; ++s) cellule_recap(4 + s, kDroiteRecap, montant_ou_blanc(c.familles[static_cast<size_t>(s)]));

  rangee(y0 + 300);
  cellule_recap(1, kDroiteRecap, " % CA");
  // Shares start at family B, and a zero total skips the row instead of dividing by it. 250 out of
  // 1000 prints as 25 percent; a share that rounds to zero stays blank.
  for (int s = 1; s < 20 && c.total != 0; ++s) {
    const double part = c.familles[static_cast<size_t>(s)] * 100 / c.total;
    if (montant_ecrit_recap(part) != 0) cellule_recap(4 + s, kDroiteRecap, rapport::montant(part) + "%");
  }

  rangee(y0 + 550);
  cellule_recap(1, kCentreRecap, "Dont");
  for (int s = 0; s < 20; ++s) {
    const double taux = g.tab_taux_tva[static_cast<size_t>(s)];
    if (taux != 0) cellule_recap(4 + s, kDroiteRecap, rapport::fixe(taux, 3) + " %");
  }

  rangee(y0 + 800);
  cellule_recap(1, kCentreRecap, g.libelle_taxe);
  // 120 at 20 percent holds 120 - 100 = 20 of tax. Rounding before the blank test matters: at rate
  // 0 a sum can leave a minute remainder, which must give an empty cell.
  for (int s = 0; s < 20; ++s)
    cellule_recap(4 + s, kDroiteRecap,
                  montant_ou_blanc(montant_ecrit_recap(taxe_recap(c.familles[static_cast<size_t>(s)],
                                                                  g.tab_taux_tva[static_cast<size_t>(s)]))));

  // Payment row: slot k under the k-th payment code.
  const int n = std::min(g.nombre_codes_reglement, rapport::nombre_emplacements - 2);
  p.set_font_size(6);
  p.box(1, y0 + 1050, kFinLigneRecap, y0 + 1250, kCadreRecap);
  // The last separator falls at 2100 + 1100 * 12 = 15300, the right edge of the box. Each label
  // starts 50 after its separator and each amount ends 100 before the next.
  for (int k = 0; k <= 12; ++k) p.line(2100 + 1100 * k, y0 + 1050, 2100 + 1100 * k, y0 + 1250, kCadreRecap);
  IMP_LIST::ecrit(p, 50, y0 + 1075, " Récap. Mode de Règlements");
  for (int i = 1; i <= n; ++i) {
    // Codes sit four characters apart starting at position 4: the first is characters 4 to 6, the
    // second 8 to 10. The same index picks the slot in the totals.
    IMP_LIST::ecrit(p, 2150 + 1100 * (i - 1), y0 + 1075, txt::mid(g.codes_reglement, 4 * i, 3) + " :");
    IMP_LIST::ecrit_jusqua(p, 3100 + 1100 * (i - 1), y0 + 1075, rapport::montant(c.reglements.totaux[static_cast<size_t>(i)]));
  }

  // Credit row.
  p.box(1, y0 + 1300, kFinLigneRecap, y0 + 1500, kCadreRecap);
  for (int k = 0; k <= 6; ++k) p.line(2100 + 2200 * k, y0 + 1300, 2100 + 2200 * k, y0 + 1500, kCadreRecap);
  IMP_LIST::ecrit(p, 50, y0 + 1325, " Gestion des Crédits : ");
  IMP_LIST::ecrit(p, 2150, y0 + 1325, "Crédits accordés : ");
  IMP_LIST::ecrit_jusqua(p, 4200, y0 + 1325, rapport::montant(c.reglements.totaux[static_cast<size_t>(rapport::emplacement("CRE"))]));
  IMP_LIST::ecrit(p, 4350, y0 + 1325, "Règlements crédits : ");
  IMP_LIST::ecrit_jusqua(p, 6400, y0 + 1325, rapport::montant(c.credits_regles));

  // Tax collected per distinct rate, top right.
  for (int s = 0; s < 20; ++s) g.tab_montants_list[static_cast<size_t>(s)] = c.familles[static_cast<size_t>(s)];
  // Works on g.tab_montants_list, which must hold the day's family amounts by now; the groups it
  // gives are read from index 1.
  IMP_LIST::regroupe_taux_tva();
  p.set_font_name("Courier New");
  p.set_font_size(9);
  double y = 100;
  for (int k = 1; k <= g.nb_taux_regroupes; ++k) {
    const double somme = g.montants_regroupes[static_cast<size_t>(k)];
    // Skipped before y moves down, so an empty group leaves no gap in the list.
    if (somme == 0) continue;
    const double taux = g.taux_regroupes[static_cast<size_t>(k)];
    IMP_LIST::ecrit(p, 11200, y,
                rapport::marge() + g.libelle_taxe + " Collectée  " + rapport::R(rapport::fixe(taux, 2), 5) + " %  " +
                    rapport::R(rapport::montant(montant_ecrit_recap(taxe_recap(somme, taux))), 10));
    y += 300;
  }
}

}  // namespace

Cumuls parcourt(const std::string& date, const std::function<void(const LigneTicket&)>& ligne,
                const std::function<void()>& avance) {
  Cumuls c;
  rapport::LectureBlocs lecture(CAISSE::fichier_journal().path(), 192);
  // The total records right after a ticket's total with its number belong to it.
  long suite = 0;
  int32_t numero = 0;
  rapport::ParcoursTickets p;
  p.progression = avance;
  p.commence = [&](const enr_journal_ventes& l, long i) {
    if (i == suite && est_total_recap(l) && l.num_ticket == numero) {
      ++suite;
      return false;
    }
    return txt::left(l.date, 10) == date && !txt::trim(l.libelle).empty();
  };
  p.ticket = [&](const rapport::TicketJournal& t) {
    // A ticket whose total record is missing at the end of the journal adds nothing.
    if (t.ligne_total == 0) return;
    suite = t.ligne_total + 1;
    numero = t.total.num_ticket;
    std::array<double, 20> familles{};
    double somme = 0, credits = 0;
    for (const enr_journal_ventes& l : t.lignes) {
      somme += l.montant;
      // The amount settled follows the 13 characters of "(Regl:CREDIT:" in the label. It joins
      // somme so that the comparison with the ticket's total balances, but no family: sales of 10
      // and a label amount of 25 match a total of 35.
      if (genre_sur_compte(genre_ligne(l))) {
        const double regle = txt::val(txt::mid(l.libelle, 14));
        credits += regle;
        somme += regle;
      }
      familles[static_cast<size_t>(rapport::famille(l.code))] += l.montant;
    }
    const enr_journal_ventes& total = t.total;
    const std::string code = txt::pad_right(txt::left(total.code, 3), 3);
    const bool sortie_caisse = code == "SCA";
    // With a total of 10.00 and lines worth 9.50, family A receives the missing 0.50.
    if (!sortie_caisse && rapport::ecart(total.montant, somme)) familles[0] += total.montant - somme;
    // The day's total is the sum of the families, so credits settled are not in it, while the
    // lines of "SCA" tickets are, since the return comes after this loop.
    for (size_t s = 0; s < 20; ++s) {
      c.familles[s] += familles[s];
      c.total += familles[s];
    }
    c.credits_regles += credits;
    if (sortie_caisse) return;

    // "#M#" marks a payment in several parts, which are spread over their own slots; any other
    // code puts the whole total in one slot.
    if (code == "#M#") rapport::ventile_parties(rapport::texte_reglement(total), total.montant, c.reglements);
    else c.reglements.ajoute(rapport::emplacement(code), total.montant);
    if (ligne) ligne({total.num_ticket, total.montant, code, familles});
  };
  rapport::parcourt_tickets(lecture, CAISSE::nombre_lignes_journal(), p);
  return c;
}

bool imprime(const std::string& date, std::string& erreur) {
  // Checked before the printer is touched, so a failure here leaves printer and layout as they
  // were.
  if (!CAISSE::fichier_journal().is_open() && !CAISSE::ouvre_journal()) {
    erreur = CAISSE::erreur_journal();
    return false;
  }
  // Remembered because the invoice printer is selected again at the end only if this call really
  // switched.
  const bool role_a4 = choix_printer::selectionne_position(g.imprimante_redir_2);
  print::Printer& p = print::current();
  p.set_orientation(print::Orientation::landscape);

  g.imp_y_bas_page = kBasPageRecap;
  g.imp_y_entete_colonnes = kHautListeRecap;
  g.imp_nb_colonnes = kColonnesRecap;
  g.imp_hauteur_ligne = kPasLigneRecap;
  g.imp_num_page = 1;
  colonnes_recap();
  IMP_LIST::imprime_entetes_colonnes();
  g.titre_etat = "Récapitulatif - Journée du " + date;
  g.sous_titre_etat.clear();
  IMP_LIST::imprime_entete_page();
  p.set_font_size(5);

  Module8::ouvre_barre_progression_simple(CAISSE::nombre_lignes_journal());
  // Tickets print during the reading, so the headings must already be on the page; the summary has
  // to wait for the complete sums.
  const Cumuls c = parcourt(date, [&](const LigneTicket& t) { ligne_ticket_recap(p, t); },
                            Module8::avance_barre_progression_simple);
  resume_recap(p, c);

  const bool imprime = p.end_doc();
  // The reason is taken from the printer before another one is selected. The clean-up below runs
  // on failure too, so the next document finds portrait orientation again.
  if (!imprime) erreur = p.error().empty() ? "L'impression du récapitulatif a échoué." : p.error();
  g.sous_titre_etat.clear();
  Module8::ferme_barre_progression();
  g.imp_hauteur_ligne = 0;
  p.set_orientation(print::Orientation::portrait);
  if (role_a4) choix_printer::selectionne_imprimante_factures();
  return imprime;
}

}  // namespace recap_jour_a4
