/*
 * Computes the budget table without any screen or file access of its own. prepare lays out the
 * zones and stored amounts, ventes sums the journal into twelve months, and recalcul derives the
 * charges, margin and percentages. The cells hold text and are also the source of the sums: valeur
 * reads back what calcule or the user wrote, so totals add up the rounded figures that are
 * displayed. matrice extracts the zone amounts again for storage.
 */
#include "settings/statistiques/budget_calcul.h"

#include <functional>
#include <string>
#include <string_view>

#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/journal_records.h"
#include "common/documents/parcours_tickets.h"

namespace budget_calcul {

namespace {

double valeur(const Tableau& t, int r, int c) { return txt::val(t.cellules[r][c]); }
// Rounds to whole units and adds a blank that sets the figure off from the cell's right edge.
std::string calcule(double v) { return money::text(v, 0) + " "; }

// The payment code of the total that closes the ticket holding line i, "" when none follows.
std::string code_du_total(long i, long n, const std::function<std::string_view(long)>& ligne) {
  // Looks forward only, since the total follows the lines it closes; a short record ends the
  // search without a code.
  for (long k = i + 1; k <= n; ++k) {
    const std::string_view e = ligne(k);
    if (e.size() < enr_journal_ventes::size) return {};
    if (ligne_de_total(e)) return std::string(rec::span(e, &enr_journal_ventes::code));
  }
  return {};
}

}  // namespace

Tableau::Tableau() {
  // -1 marks a cell that has no colour of its own.
  for (auto& l : fonds) l.fill(-1);
}

Reglages lit_reglages(const std::string& p677) {
  const std::string v = txt::starts_with(p677, "#V#") ? p677 : reglages_defaut;
  Reglages r;
  // In "#V#1:12.5" character 4 is the simulation flag and the threshold runs from character 6. A
  // whole threshold is rewritten without decimals, so "10.0" becomes "10", while "12.5" keeps its
  // text.
  r.simulation = txt::val(txt::mid(v, 4, 1)) != 0;
  const double s = txt::val(txt::mid(v, 6));
  r.seuil = s == static_cast<long>(s) ? money::text(s, 0) : txt::trim(txt::mid(v, 6));
  return r;
}

std::string texte_reglages(const Reglages& r) { return std::string("#V#") + (r.simulation ? "1" : "0") + ":" + r.seuil; }

Tableau prepare(const budget_fichier::Fenetre& w, const std::array<budget_fichier::Zone, budget_fichier::zones>& z,
                const budget_fichier::Matrice& m) {
  Tableau t;
  t.fenetre = w;
  t.zones = z;
  t.cellules[ligne_ventes][0] = " Ventes H.T.";
  for (int k = 0; k < budget_fichier::zones; ++k) {
    const int r = premiere_ligne_zone + k;
    t.cellules[r][0] = " " + z[k].nom;
    t.fonds[r][0] = fond_zone;
    for (int c = 0; c < 12; ++c) t.cellules[r][c + 1] = m[k][c];
  }
  return t;
}

budget_fichier::Matrice matrice(const Tableau& t) {
  budget_fichier::Matrice m;
  for (int k = 0; k < budget_fichier::zones; ++k)
    for (int c = 0; c < 12; ++c) m[k][c] = t.cellules[premiere_ligne_zone + k][c + 1];
  return m;
}

std::array<bool, 12> mois_a_venir(const budget_fichier::Fenetre& w, const dates::Date& aujourdhui) {
  std::array<bool, 12> r{};
  const std::string cle = dates::key(aujourdhui);
  // Each month is compared by its first day, so the current month is not "to come": on 15-03-2026
  // the first flagged month is April.
  for (int c = 0; c < 12; ++c) r[c] = dates::key(w[c]) > cle;
  return r;
}

std::array<double, 12> ventes(long n, const std::function<std::string_view(long)>& ligne,
                              const budget_fichier::Fenetre& w, const std::array<double, 21>& taux,
                              const dates::Date& aujourdhui, bool simulation) {
  std::array<double, 12> s{};
  const std::string courant = txt::zeros(aujourdhui.month, 2) + "-" + txt::zeros(aujourdhui.year, 4);
  std::string jours_vus;
  int jours = 0, colonne_courante = -1;
  rapport::JourTickets tickets;
  for (long i = 1; i <= n; ++i) {
    const std::string_view e = ligne(i);
    if (e.size() < enr_journal_ventes::size) continue;
    // A ticket counts whole in the month of its first line.
    const std::string date(tickets.jour(rec::span(e, &enr_journal_ventes::date),
                                        rec::span(e, &enr_journal_ventes::libelle),
                                        rec::span(e, &enr_journal_ventes::type) == "T"));
    // This test must stay after tickets.jour, which has to see the other line types too in order
    // to follow where a ticket starts.
    if (rec::span(e, &enr_journal_ventes::type) != "L") continue;
    const double montant = rec::get(e, &enr_journal_ventes::montant);
    if (montant == 0) continue;
    // Money paid out to a depositor is no sale.
    const std::string_view libelle = rec::span(e, &enr_journal_ventes::libelle);
    // The cheap label test comes first, so the forward search for the closing total runs only for
    // credit payments.
    if (libelle_reglement_credit(libelle) &&
        genre_ligne("L", libelle, {}, code_du_total(i, n, ligne)) == GenreLigne::paiement_deposant)
      continue;
    int m = -1;
    for (int c = 0; c < 12 && m < 0; ++c)
      if (w[c] == "01" + txt::mid(date, 3)) m = c;
    if (m < 0) continue;
    const unsigned char f = static_cast<unsigned char>(rec::span(e, &enr_journal_ventes::code)[0]);
    // A family code outside "A" to "U" has no rate: its amount counts as it is.
    const double r = f >= 'A' && f <= 'U' ? taux[f - 'A'] : 0;
    // Takes the VAT out of the amount: 120 at 20 % counts as 100.
    s[m] += montant / (1 + r / 100);
    if (txt::mid(date, 4) == courant) {
      const std::string jour = "|" + txt::left(date, 2);
      if (jours_vus.find(jour) == std::string::npos) {
        jours_vus += jour;
        ++jours;
        colonne_courante = m;
      }
    }
  }
  // Averages over the days that had sales and projects 30 days: 3000 over 6 days gives 15000. A
  // current column implies at least one day seen, so the division is never by zero.
  if (simulation && colonne_courante >= 0) s[colonne_courante] = s[colonne_courante] / jours * 30;
  return s;
}

// The bounds are strict, so a value of exactly 0, t or -t keeps the colour passed in.
ui::Colour couleur_pourcentage(double p, double t, ui::Colour avant) {
  if (p < -t) return ui::rgb(255, 128, 128);
  if (p > -t && p < 0) return ui::rgb(255, 192, 192);
  if (p > 0 && p < t) return ui::rgb(128, 255, 128);
  if (p > t) return ui::rgb(0, 192, 0);
  return avant;
}

std::array<std::string, 4> legende(double seuil) {
  const std::string t = money::text(seuil, 0);
  return {"Déficit supérieur à " + t + " %", "Déficit entre " + t + " % et zéro", "Marge dégagée entre 0 et " + t + " %",
          "Marge dégagée supérieure à " + t + " %"};
}

void recalcul(Tableau& t, double seuil, const dates::Date& aujourdhui) {
  for (int k = 0; k < budget_fichier::zones; ++k) {
    const budget_fichier::Zone& z = t.zones[k];
    if (z.type != "1") continue;
    // The float goes through three-decimal text so that 0.05 is not multiplied with its binary
    // rounding error.
    const double coefficient = txt::val(money::text(z.coefficient, 3));
    for (int c = 0; c < 12; ++c) t.cellules[premiere_ligne_zone + k][c + 1] = calcule(coefficient * t.ventes[c]);
  }
  // Months to come are emptied before any sum, so their amounts do not enter the totals.
  const std::array<bool, 12> a_venir = mois_a_venir(t.fenetre, aujourdhui);
  for (int c = 0; c < 12; ++c)
    if (a_venir[c])
      for (int r = ligne_ventes; r < lignes; ++r) t.cellules[r][c + 1].clear();

  double total_ventes = 0;
  for (int c = 0; c < 12; ++c) {
    t.cellules[ligne_ventes][c + 1] = calcule(t.ventes[c]);
    total_ventes += t.ventes[c];
  }
  t.cellules[ligne_ventes][colonne_total] = calcule(total_ventes);
  for (int k = 0; k < budget_fichier::zones; ++k) {
    const int r = premiere_ligne_zone + k;
    double s = 0;
    for (int c = 1; c <= 12; ++c) s += valeur(t, r, c);
    t.cellules[r][colonne_total] = calcule(s);
  }
  t.cellules[ligne_charges][0] = " Total Charges";
  double charges = 0;
  for (int c = 1; c <= 12; ++c) {
    double s = 0;
    for (int k = 0; k < budget_fichier::zones; ++k) s += valeur(t, premiere_ligne_zone + k, c);
    t.cellules[ligne_charges][c] = calcule(s);
    charges += s;
  }
  t.cellules[ligne_charges][colonne_total] = calcule(charges);
  t.cellules[ligne_marge][0] = " Marge dégagée";
  for (int c = 1; c <= colonne_total; ++c)
    t.cellules[ligne_marge][c] = calcule(valeur(t, ligne_ventes, c) - valeur(t, ligne_charges, c));
  t.cellules[ligne_pourcentage][0] = " Pourcentage";
  for (int c = 1; c <= colonne_total; ++c) {
    const double v = valeur(t, ligne_ventes, c);
    // Without sales there is nothing to divide by, so the percentage stays blank.
    if (v == 0) {
      t.cellules[ligne_pourcentage][c].clear();
      continue;
    }
    // Sales of 1000 and charges of 900 leave a margin of 100, shown as 10 %.
    const double p = valeur(t, ligne_marge, c) * 100 / v;
    t.cellules[ligne_pourcentage][c] = money::text(p, 2) + " % ";
    t.fonds[ligne_pourcentage][c] = couleur_pourcentage(p, seuil, t.fonds[ligne_pourcentage][c]);
  }
  // Zeros are blanked last, for display; valeur reads a blank as 0, so the next recalcul finds the
  // same sums.
  for (int r = ligne_ventes; r <= ligne_marge; ++r)
    for (int c = 1; c <= colonne_total; ++c)
      if (valeur(t, r, c) == 0) t.cellules[r][c].clear();
}

}  // namespace budget_calcul
