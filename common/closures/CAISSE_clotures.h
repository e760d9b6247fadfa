// Unit CAISSE, month and year closures: the turnover of a month or a year from the ticket total
// lines of the sales journal (cash movements "SCA" left out), with the turnover recorded before
// it, written as one entry of the protected month or year closure journal; the closed period is
// then kept in the parameter file. Called by the toolbox after its own checks and confirmation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace CAISSE {

// The month closure's trace, created anew in the data folder at each month closure.
inline constexpr const char* nom_trace_cloture = "liii.txt";
// "#V#" + "mm-yyyy" of the last closed month; "#V#" + "yyyy" of the last closed year.
constexpr int p_dernier_mois_clos = 2373;
constexpr int p_derniere_annee_close = 3017;

struct TotauxCloture {
  double total_avant = 0;  // counted lines dated before the period
  long nombre_avant = 0;
  double total_periode = 0;
  long nombre_periode = 0;
  long premier_ticket = 0;  // first and last counted line of the period, in journal order
  long dernier_ticket = 0;
};

// Reads the whole sales journal of the data folder for the month "mm-yyyy" (lines after its
// 31st are not counted) or the year "yyyy". `trace`, when given, receives one line per counted
// line of the month. False, with `erreur` in French, when the period is not one or the journal
// cannot be read whole; the totals are then meaningless.
bool calcule_cloture_mensuelle(std::string_view mois, TotauxCloture& t, std::string& erreur,
                               std::vector<std::string>* trace = nullptr);
bool calcule_cloture_annuelle(std::string_view annee, TotauxCloture& t, std::string& erreur);

// The closure record: `tag` ("#MM#" or "#AA#"), "AA", the period, then "|"-separated total
// before, count before, count of the period, first and last ticket, total of the period and
// the sum of both totals (amounts in g.format_montant), "|Ut:", the current user on two digits
// and "|".
std::string texte_cloture(std::string_view tag, std::string_view periode, const TotauxCloture& t);

// The closures: balloon while the journal is read, the record appended to the protected
// journal, then the parameter of the period written and "La clôture a été effectuée !" shown.
// A journal that cannot be read or a record that cannot be written is told and leaves the
// period unclosed (no record, the parameter as it was). A month closure also writes its trace;
// a trace that cannot be written is skipped.
void cloture_mensuelle(std::string& mois);
void cloture_annuelle(std::string& annee);

}  // namespace CAISSE
