/*
 * Turns the lines of a sales journal into the figures behind the turnover charts. For a
 * comparison, prepare sets the periods, Tickets::compte is asked about every line in journal
 * order, ajoute adds the lines it accepts, and termine closes the table. The daily view has its
 * own path, prepare_annee then ajoute_jour, which filters article lines itself. The tables belong
 * to the caller and are changed in place, so termine must run once, after the last line: a second
 * run would cumulate the cumulated figures again.
 */
#include "settings/sales_statistics/comparaison_ca.h"

#include <algorithm>
#include <cmath>

#include "common/base/money.h"
#include "common/base/rec.h"
#include "common/base/text.h"
#include "common/datafiles/journal_records.h"
#include "common/dialogs/passe_journal.h"

namespace comparaison_ca {

namespace {

constexpr const char* kJoursComparaisonCa[] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
constexpr const char* kMoisComparaisonCa[] = {"Janvier", "Février", "Mars",     "Avril",   "Mai",     "Juin",
                                              "Juillet", "Aout",    "Septemb.", "Octobre", "Novemb.", "Decemb."};

std::string jj_mm(const dates::Date& d) { return txt::zeros(d.day, 2) + "/" + txt::zeros(d.month, 2); }
std::string jj_mm_aaaa(const dates::Date& d) { return jj_mm(d) + "/" + txt::zeros(d.year, 4); }

// Steps back to the Monday on or before the date: a Monday is returned unchanged, a Sunday goes
// back six days.
dates::Date lundi(dates::Date d) {
  while (dates::weekday(d) != 1) d = dates::add_days(d, -1);
  return d;
}

// Two digits at `i` of a raw date, -1 when they are not digits.
int deux_chiffres(std::string_view t, size_t i) {
  // There is no length check here: the caller must make sure that positions i and i + 1 both
  // exist.
  if (t[i] < '0' || t[i] > '9' || t[i + 1] < '0' || t[i + 1] > '9') return -1;
  return (t[i] - '0') * 10 + (t[i + 1] - '0');
}

void semaine(Tableau& t, int i, const dates::Date& d, const std::string& libelle) {
  t.libelles[i][0] = libelle;
  t.libelles[i][1] = dates::key(d);
  t.libelles[i][2] = dates::key(dates::add_days(d, 6));
}

}  // namespace

// The first digit of the rounded value picks a top of 2, 5 or 10 times its power of ten, always
// above that value. 1999 gives 2000, 3456 gives 5000 with a step of 500, and 7200 gives 10000.
// Zero and negative values give 10 with a step of 1.
Echelle echelle(double plus_grand) {
  const std::string entier = money::text(std::max(0.0, plus_grand), 0);
  const char d = entier[0];
  const int tete = d == '1' ? 2 : (d >= '2' && d <= '4') ? 5 : 10;
  Echelle e;
  e.haut = tete * std::pow(10.0, static_cast<double>(entier.size() - 1));
  e.pas = e.haut / 10;
  return e;
}

Cadre cadre(Mode mode) {
  Cadre c;
  c.M = mode == dix_jours ? 10 : (mode == annees || mode == cumul) ? 12 : 7;
  c.N = mode == dix_jours ? 3 : 4;
  if (mode == dix_jours) c.H = 7000;
  // The table height is shared between the N series and one row more, for example 1400 / 5 = 280
  // twips for four series. The plot width is shared among the columns: 11700 / 12 = 975 for
  // months.
  c.R = static_cast<int>(std::lround(static_cast<double>(c.T) / (c.N + 1)));
  c.C = static_cast<int>(std::lround(static_cast<double>(c.W) / c.M));
  return c;
}

Tableau prepare(Mode mode, const dates::Date& reference) {
  Tableau t;
  t.mode = mode;
  t.cadre = cadre(mode);
  const int M = t.cadre.M;
  switch (mode) {
    case semaines: {
      dates::Date d = lundi(reference);
      for (int i = 1; i <= 4; ++i, d = dates::add_days(d, -7))
        semaine(t, i, d, jj_mm(d) + " au " + jj_mm(dates::add_days(d, 6)));
      break;
    }
    case meme_semaine: {
      const dates::Date d0 = lundi(reference);
      for (int i = 1; i <= 4; ++i) {
        // 365 days are 52 weeks and one day, so going back from a Monday misses the Monday and
        // must be realigned. The four series start 0, 53, 105 and 157 weeks before the reference
        // week.
        const dates::Date d = lundi(dates::add_days(d0, -365L * (i - 1)));
        semaine(t, i, d, jj_mm_aaaa(d));
      }
      break;
    }
    case annees:
    case cumul:
      for (int i = 1; i <= 4; ++i) {
        const std::string an = txt::zeros(reference.year - (i - 1), 4);
        t.libelles[i][0] = an;
        t.libelles[i][1] = an + "0101";
        t.libelles[i][2] = an + "1231";
      }
      break;
    case dix_jours: {
      // The ten filler characters bring every day to a regular step of 11, which lets ajoute turn
      // a text position into a column number by a division.
      t.jours = "xxxxxxxxxx";
      dates::Date d = dates::add_days(reference, -9);
      for (int k = 1; k <= 10; ++k, d = dates::add_days(d, 1)) {
        t.colonnes[k] = jj_mm_aaaa(d);
        t.jours += dates::format(d) + "|";
      }
      t.libelles[1][0] = "Chiffre d'Affaire";
      t.libelles[2][0] = "Nb de tickets";
      t.libelles[3][0] = "Ticket Moyen";
      t.libelles[2][4] = "NON";
      break;
    }
    case quotidien: break;
  }
  for (int c = 1; c <= M; ++c) {
    if (mode == semaines || mode == meme_semaine) t.colonnes[c] = kJoursComparaisonCa[c - 1];
    if (mode == annees || mode == cumul) t.colonnes[c] = kMoisComparaisonCa[c - 1];
  }
  t.colonnes[M + 1] = "Total";
  return t;
}

bool Tickets::compte(const passe_journal::Ligne& l) {
  // The answer is worked out before the mark changes, because a "T" line both uses the mark of its
  // own ticket and clears it for the next one. Every line must therefore be passed in, not just
  // the totals.
  const bool compte = l.type() == 'T' && !l.code_est("SCA") && !credit_;
  if (l.type() == 'T') credit_ = false;
  if (genre_sur_compte(l.genre())) credit_ = true;
  return compte;
}

void ajoute(Tableau& t, const passe_journal::Ligne& l) {
  const std::string_view r = l.brut();
  const double montant = l.montant();
  if (t.mode == dix_jours) {
    const size_t p = t.jours.find(rec::span(r, &enr_journal_ventes::date));
    // Day 3 is found at position 32, and (32 + 1) / 11 gives column 3. A date outside the ten days
    // gives 0 and is dropped.
    const size_t k = p == std::string::npos ? 0 : (p + 1) / 11;
    if (k > 0 && k < 11) {
      t.valeurs[1][k] += montant;
      t.valeurs[2][k] += 1;
    }
    return;
  }
  const std::string cle = l.cle_date();
  int colonne = 0;
  if (t.mode == annees || t.mode == cumul) {
    colonne = deux_chiffres(r, 3);
  } else {
    dates::Date d{deux_chiffres(r, 6) * 100 + deux_chiffres(r, 8), deux_chiffres(r, 3), deux_chiffres(r, 0)};
    // An unreadable date ends up in column 0 here, and an unreadable month in -1 above; the range
    // test below drops both.
    colonne = d.valid() ? dates::weekday(d) : 0;
  }
  if (colonne < 1 || colonne > t.cadre.M) return;
  // Keys of the form "yyyymmdd" sort as text in date order, so plain string comparison tests the
  // period, both ends included. The periods do not overlap, so the first match is the right one.
  for (int i = 1; i <= t.cadre.N; ++i)
    if (t.libelles[i][1] <= cle && cle <= t.libelles[i][2]) {
      t.valeurs[i][colonne] += montant;
      return;
    }
}

void termine(Tableau& t, const dates::Date& aujourdhui) {
  if (t.mode == dix_jours) {
    // A day without tickets keeps an average of 0 instead of dividing by zero.
    for (int k = 1; k <= 10; ++k)
      if (t.valeurs[2][k] > 0) t.valeurs[3][k] = t.valeurs[1][k] / t.valeurs[2][k];
    return;
  }
  if (t.mode != cumul) return;
  // The projection needs monthly amounts, so it must come before the cumulation below. It fills
  // the months after the current one, and leaves past years alone when the first series is not the
  // current year.
  if (txt::zeros(aujourdhui.year, 4) == t.libelles[1][0]) {
    const int m = aujourdhui.month;
    const double e = (31 - aujourdhui.day) * t.valeurs[1][m] / 31;
    // With nothing in the same month of the year before, the ratio is 1 and the coming months
    // simply repeat that year's.
    const double r = t.valeurs[2][m] != 0 ? (t.valeurs[1][m] + e) / t.valeurs[2][m] : 1;
    for (int k = m + 1; k <= 12; ++k) t.valeurs[1][k] = r * t.valeurs[2][k];
  }
  // Months are taken in ascending order because each adds a total already cumulated: 10, 20, 30
  // become 10, 30, 60.
  for (int i = 1; i <= 4; ++i)
    for (int k = 2; k <= 12; ++k) t.valeurs[i][k] += t.valeurs[i][k - 1];
}

Annee prepare_annee(const std::string& annee) {
  Annee a;
  a.nombre_jours = static_cast<long>(txt::val(annee)) % 4 == 0 ? 366 : 365;
  a.cles = "**********";
  const int fevrier = a.nombre_jours == 366 ? 29 : 28;
  for (int m = 1; m <= 12; ++m) {
    const int jours = m == 2 ? fevrier : (m == 4 || m == 6 || m == 9 || m == 11) ? 30 : 31;
    // Each entry counts the days before its month: 0 for January, 31 for February, then 59 or 60
    // for March. Entry 13 closes December, so ajoute_jour can look at the month after without a
    // special case.
    a.premiers[m + 1] = a.premiers[m] + jours;
    for (int d = 1; d <= jours; ++d) a.cles += txt::zeros(d, 2) + "-" + txt::zeros(m, 2) + "-" + annee + "*";
  }
  return a;
}

void ajoute_jour(Annee& a, const passe_journal::Ligne& l, char famille) {
  if (!l.vendue()) return;
  if (famille != ' ' && famille != '-' && l.premier_code() != famille) return;
  const std::string_view date = l.brut().substr(0, 10);
  // The day's entry in the key text, found from its month's first day.
  const int jour = deux_chiffres(date, 0), mois = deux_chiffres(date, 3);
  if (jour < 1 || mois < 1 || mois > 12) return;
  // In a year of 365 days, 5 March is day 59 + 5 = 64, whose key starts at position 11 * 64 - 1 =
  // 703.
  const size_t k = static_cast<size_t>(a.premiers[mois] + jour);
  // The first test refuses a day its month does not have, such as 31 April (121 against 120), and
  // keeps k within the sums. The text comparison then refuses dates of another year.
  if (k > static_cast<size_t>(a.premiers[mois + 1]) || a.cles.compare(11 * k - 1, 10, date) != 0) return;
  a.sommes[k] += static_cast<float>(l.montant());
}

}  // namespace comparaison_ca
