/*
 * Turns typed digits into a "dd-mm-yyyy" text and checks such a text. normalise_date completes the
 * century, falls back to today and fills three date globals through date_serie; it does not reject
 * an impossible day or month. A caller that needs a real date therefore passes its result to
 * verifie_date, which asks date_valide and shows the message on a refusal.
 */
#include "common/dialogs/DATE2000.h"

#include <cstdio>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"

namespace DATE2000 {

namespace {

int nombre(std::string_view s) { return static_cast<int>(txt::val(s)); }

}  // namespace

int annee_complete(int deux_chiffres) {
  const int courante = dates::now().date.year;
  int annee = courante / 100 * 100 + deux_chiffres;
  if (annee > courante + 20) annee -= 100;
  else if (annee <= courante - 80) annee += 100;
  return annee;
}

dates::Date date_serie(int annee, int mois, int jour) {
  // Months first (0 is December of the year before), then days from the first of that month.
  const int m0 = mois - 1;
  // C++ division truncates toward zero, so a negative month needs its own rounding down: month 0
  // gives m0 = -1, decalage = -1 and m = 12 of the year before.
  const int decalage = m0 >= 0 ? m0 / 12 : -((-m0 + 11) / 12);
  const int m = m0 - decalage * 12 + 1;
  const dates::Date premier{annee + decalage, m, 1};
  return dates::add_days(premier, jour - 1);
}

std::string normalise_date(std::string_view texte) {
  std::string t;
  for (char c : texte)
    if (c >= '0' && c <= '9') t += c;

  if (t.size() == 6) {
    char annee[16];
    std::snprintf(annee, sizeof annee, "%04d", annee_complete(nombre(t.substr(4, 2))));
    t = t.substr(0, 4) + annee;
  }
  if (t.size() == 8) t = t.substr(0, 2) + "-" + t.substr(2, 2) + "-" + t.substr(4, 4);
  // The fallback to today comes before the globals are filled, so they describe the date returned,
  // and the cuts below count on its dashes.
  if (txt::val(t) == 0) t = dates::today();

  g.date_ddmmyy = txt::mid(t, 1, 2) + txt::mid(t, 4, 2) + txt::mid(t, 9, 2);
  g.date_ddmmyyyy = txt::mid(t, 1, 2) + txt::mid(t, 4, 2) + txt::mid(t, 7, 4);
  g.date_calcul = date_serie(nombre(txt::mid(g.date_ddmmyyyy, 5, 4)), nombre(txt::mid(g.date_ddmmyyyy, 3, 2)),
                             nombre(txt::mid(g.date_ddmmyyyy, 1, 2)));
  return t;
}

bool date_valide(std::string_view date) {
  const int annee = nombre(txt::mid(date, 7, 4));
  const int mois = nombre(txt::mid(date, 4, 2));
  const int jour = nombre(txt::mid(date, 1, 2));
  if (annee < 1900 || annee > 2040 || mois < 1 || mois > 12) return false;
  return jour >= 1 && jour <= dates::days_in_month(annee, mois);
}

int verifie_date(std::string_view date) {
  if (date_valide(date)) return -1;
  g.msg_icone = 57;
  boite_message::message("La date " + g.crlf + "' " + std::string(date) + " '" + g.crlf +
                         " saisie est incorrecte !");
  return 0;
}

}  // namespace DATE2000
