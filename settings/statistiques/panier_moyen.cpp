/*
 * Builds a year's grid of sales figures, one column per day, from journal records, and prints
 * twelve days of it at a time. vide lays out the empty grid, ajoute takes the records one by one,
 * and termine derives averages, weeks, months and variations once they are all in. Daily sums live
 * in the cells as text and are read back through nombre, while the year's totals are also held as
 * numbers in the Tableau. Records must arrive in journal order, because the lines of a ticket are
 * gathered until its total line closes it.
 */
#include "settings/statistiques/panier_moyen.h"

#include <utility>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/journal_records.h"
#include "common/documents/IMP_LIST.h"
#include "common/documents/rapport_outils.h"
#include "platform/print/printer.h"

namespace panier_moyen {

namespace {

// The index is the grid row. Rows 4, 8 and 12 have no title: termine paints rows 4 and 8 as week
// and month bands, and row 8 also carries the month names.
const char* const kTitresPanier[lignes] = {"",
                                           " Nb de ticket / jour",
                                           " C.A de la journée",
                                           " Ticket Moyen / jour",
                                           "",
                                           " Nb de ticket / Semaine",
                                           " C.A de la Semaine",
                                           " Ticket Moyen / Semaine",
                                           "",
                                           " Nb de ticket / Mois",
                                           " C.A du Mois",
                                           " Ticket Moyen / Mois",
                                           "",
                                           " Variation Ticket Moyen",
                                           " Variation CA du jour"};
const char* const kJoursPanier[8] = {"", "Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"};
const char* const kMoisPanier[13] = {"",     "Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                     "Juillet", "Aout",  "Septembre", "Octobre", "Novembre", "Décembre"};

double nombre(const Tableau& t, int ligne, int colonne) { return txt::val(t.cellule(ligne, colonne)); }
std::string compte_texte(double n) { return rapport::fixe(n, 0); }

// The averages of rows 3, 7 and 11 when the count of the row above the amount is not 0.
void moyenne(Tableau& t, int ligne, int colonne, double tickets, double montant) {
  // With no tickets the cell stays empty, which avoids a division by zero.
  if (tickets != 0) t.cellule(ligne, colonne) = rapport::montant(montant / tickets);
}

// Rows 13 and 14: the day against the year's average, from the value as the summary shows it.
void variation(Tableau& t, int ligne, int colonne, double valeur, const std::string& moyenne_annee) {
  const double p = txt::val(moyenne_annee);
  if (p == 0) return;
  // With a yearly average of 20.00, a day at 25.00 gives (25 - 20) * 100 / 20 = 25, shown as
  // "+25.00 %" on the light green of the 15 to 39 band.
  const double v = (valeur - p) * 100 / p;
  t.cellule(ligne, colonne) = texte_variation(v);
  t.fonds[ligne][colonne] = couleur_variation(v);
}

}  // namespace

const std::array<const char*, 5> libelles_resume = {" Nb de ticket ", " CA Total  ", " Panier Moyen ", " Nb de jours",
                                                    " Moyenne jours"};

Tableau vide(int annee) {
  Tableau t;
  t.annee = annee;
  t.jours = dates::is_leap(annee) ? 366 : 365;
  for (int r = 0; r < lignes; ++r) {
    // All 368 columns are allocated whatever the year, so column jours + 1, which termine may look
    // at, exists even in a leap year.
    t.cellules[r].assign(colonnes, "");
    t.fonds[r].assign(colonnes, -1);
    t.cellules[r][0] = kTitresPanier[r];
  }
  t.jour_semaine.assign(colonnes, 0);
  t.mois.assign(colonnes, 0);
  const dates::Date premier{annee, 1, 1};
  for (int k = 1; k <= t.jours; ++k) {
    const dates::Date d = dates::add_days(premier, k - 1);
    // The modulo turns a Sunday numbered 0 or 7 into 1, and Monday, numbered 1, into 2, which
    // matches the order of kJoursPanier.
    const int js = dates::weekday(d) % 7 + 1;
    t.jour_semaine[k] = js;
    t.mois[k] = d.month;
    t.cellule(0, k) = txt::zeros(d.day, 2) + "/" + txt::zeros(d.month, 2) + "\n" + kJoursPanier[js];
    if (js == 1)
      for (int r = 1; r <= 12; ++r) t.fonds[r][k] = fond_dimanche;
    t.cellule(8, k) = kMoisPanier[d.month];
  }
  return t;
}

bool compte(std::string_view e, int annee) {
  // The length test comes first because the field reads that follow need a full record.
  if (e.size() < enr_journal_ventes::size || rec::span(e, &enr_journal_ventes::type) != "T") return false;
  if (txt::mid(rec::get(e, &enr_journal_ventes::date), 7, 4) != txt::zeros(annee, 4)) return false;
  if (rec::get(e, &enr_journal_ventes::montant) == 0) return false;
  return txt::trim(rec::get(e, &enr_journal_ventes::code)) != "SCA";
}

int colonne_jour(std::string_view date, int annee) {
  dates::Date d;
  if (!dates::parse(txt::left(std::string(date), 10), d) || !d.valid() || d.year != annee) return 0;
  // Counting from 1 January gives column 1 to that day; 1 March falls in column 60 of 2023 and
  // column 61 of 2024.
  return static_cast<int>(dates::day_number(d) - dates::day_number({annee, 1, 1})) + 1;
}

// A line that is not a total only feeds en_cours. A total line takes what was gathered, and the
// resulting amount and ticket go to the day's cells and to the year's totals.
void ajoute(Tableau& t, std::string_view e) {
  if (e.size() < enr_journal_ventes::size) return;
  if (!ligne_de_total(e)) {
    t.en_cours.ligne(rec::span(e, &enr_journal_ventes::type), rec::span(e, &enr_journal_ventes::libelle));
    return;
  }
  // The gathered lines are taken out before any test, so a total that is then rejected cannot
  // leave its lines to the next ticket.
  const VenteDuTicket vente = std::exchange(t.en_cours, VenteDuTicket{});
  if (!compte(e, t.annee)) return;
  const int k = colonne_jour(rec::span(e, &enr_journal_ventes::date), t.annee);
  // A damaged date has no column: the line counts nowhere.
  if (k < 1 || k > t.jours) return;
  // A credit settled on the ticket is money received: neither takings nor a ticket.
  const double montant = vente.chiffre(rec::get(e, &enr_journal_ventes::montant));
  const int ticket = vente.compte() ? 1 : 0;
  if (ticket == 0 && montant == 0) return;
  t.cellule(1, k) = compte_texte(nombre(t, 1, k) + ticket);
  t.cellule(2, k) = rapport::montant(nombre(t, 2, k) + montant);
  t.tickets += ticket;
  t.chiffre += montant;
}

bool termine(Tableau& t) {
  if (t.chiffre == 0) return false;
  int jours_vente = 0;
  for (int k = 1; k <= t.jours; ++k)
    if (nombre(t, 1, k) != 0) ++jours_vente;
  // The summary is filled before the day loop because the variations read the average ticket back
  // from resume[2] and the average day from resume[4].
  t.resume = {compte_texte(t.tickets) + " ", rapport::montant(t.chiffre) + " ",
              rapport::montant(t.chiffre / t.tickets) + " ", compte_texte(jours_vente) + " ",
              rapport::montant(jours_vente ? t.chiffre / jours_vente : 0) + " "};

  double tickets_semaine = 0, ca_semaine = 0, tickets_mois = 0, ca_mois = 0;
  int semaine = 0, mois = 0;
  for (int k = 1; k <= t.jours; ++k) {
    const double tickets = nombre(t, 1, k);
    if (tickets != 0) {
      t.cellule(3, k) = rapport::montant(nombre(t, 2, k) / tickets);
      tickets_semaine += tickets;
      tickets_mois += tickets;
      ca_semaine += nombre(t, 2, k);
      ca_mois += nombre(t, 2, k);
    }
    // The colour follows the parity of the week number, and the number goes up only after Sunday
    // is painted, so Sunday keeps the colour of its own week.
    t.fonds[4][k] = semaine % 2 == 0 ? ui::rgb(255, 255, 192) : ui::rgb(192, 255, 255);
    // Sunday closes the week and resets its sums. In 2024, which starts on a Monday, the first
    // week lands in column 7; in 2023, which starts on a Sunday, it is column 1 alone.
    if (t.jour_semaine[k] == 1) {
      t.cellule(5, k) = compte_texte(tickets_semaine);
      t.cellule(6, k) = rapport::montant(ca_semaine);
      moyenne(t, 7, k, tickets_semaine, ca_semaine);
      tickets_semaine = ca_semaine = 0;
      ++semaine;
    }
    t.fonds[8][k] = mois % 2 == 0 ? ui::rgb(255, 255, 128) : ui::rgb(128, 255, 255);
    // A month closes on the last day before the month number changes, or on the last day of the
    // year. In 2023 January's figures land in column 31 and February's in column 59.
    if (k == t.jours || t.mois[k + 1] != t.mois[k]) {
      t.cellule(9, k) = compte_texte(tickets_mois);
      t.cellule(10, k) = rapport::montant(ca_mois);
      moyenne(t, 11, k, tickets_mois, ca_mois);
      tickets_mois = ca_mois = 0;
      ++mois;
    }
    // Uses the average ticket written to row 3 earlier in this same pass; a day without one gets
    // no variation.
    if (nombre(t, 3, k) != 0) {
      variation(t, 13, k, nombre(t, 3, k), t.resume[2]);
      variation(t, 14, k, nombre(t, 2, k), t.resume[4]);
    }
  }
  return true;
}

ui::Colour couleur_variation(double v) {
  if (v >= -10000 && v <= -40) return ui::rgb(255, 128, 128);
  if (v >= -39 && v <= -15) return ui::rgb(255, 192, 192);
  if (v >= 15 && v <= 39) return ui::rgb(128, 255, 128);
  if (v >= 40 && v <= 10000) return ui::rgb(0, 255, 0);
  return ui::rgb(255, 255, 192);
}

std::string texte_variation(double v) { return (v > 0 ? "+" : "") + rapport::fixe(v, 2) + " %"; }

std::string titre_impression(const Tableau& t, int colonne) {
  const std::string& e = t.cellule(0, colonne);
  // A header such as "01/01", line break, "Lundi" is cut into date and day. Without the npos test,
  // npos + 1 would wrap to 0 and the date would be taken for the day name.
  const size_t saut = e.find('\n');
  return txt::left(e, 5) + " - " + (saut == std::string::npos ? "" : txt::left(e.substr(saut + 1), 3));
}

// The list engine takes its input from fields of the shared g, so columns, limits and title are
// set there before the calls that print them.
void imprime(const Tableau& t, int premiere) {
  g.imp_nb_colonnes = 13;
  g.imp_y_entete_colonnes = 950;
  g.imp_y_bas_page = 6000;
  g.imp_sans_totaux = -1;
  g.colonnes_impression[1] = "100       ";
  for (int j = 1; j <= 12; ++j) {
    const int c = premiere + j - 1;
    // Each entry is a position filling 10 characters, then the title. Day columns run from 02300
    // for j = 1 to 13300 for j = 12, 1000 apart.
    g.colonnes_impression[j + 1] =
        txt::zeros(2300 + 1000 * (j - 1), 5) + "     " + (c < colonnes ? titre_impression(t, c) : "");
  }
  g.colonnes_impression[14] = "14500     fin ligne";
  IMP_LIST::imprime_entetes_colonnes();
  g.titre_etat = "Statistiques Panier Moyen";
  g.imp_num_page = 1;
  IMP_LIST::imprime_entete_page();

  print::Printer& p = print::current();
  auto cellule = [](int colonne, int alignement, const std::string& texte) {
    g.imp_colonne = colonne;
    g.imp_alignement = alignement;
    g.imp_largeur_colonne = g.tab_imp_valeurs[colonne];
    g.texte_travail = texte;
    IMP_LIST::imprime_cellule();
  };
  // Row 0 is skipped because its dates already serve as column titles.
  for (int r = 1; r < lignes; ++r) {
    cellule(1, 2, t.cellule(r, 0));
    for (int j = 1; j <= 12; ++j) {
      const int c = premiere + j - 1;
      // Past the grid's last column an empty text is sent, so each row still prints 13 cells.
      cellule(j + 1, 2, c < colonnes ? t.cellule(r, c) : "");
    }
    p.line(100, g.imp_y_ligne + 240, 14500, g.imp_y_ligne + 240, static_cast<print::Colour>(ui::rgb(128, 128, 128)));
    IMP_LIST::saut_ligne_page();
  }
  // The summary has a fixed place below the rows: with the bottom at 6000 its five lines start at
  // 6500 and end at 8100, 400 apart.
  g.imp_y_ligne = g.imp_y_bas_page + 500;
  p.set_font_size(11);
  for (size_t i = 0; i < libelles_resume.size(); ++i) {
    cellule(1, 1, std::string(libelles_resume[i]) + " :");
    cellule(2, 1, t.resume[i]);
    g.imp_y_ligne += 400;
  }
}

}  // namespace panier_moyen
