/*
 * Closes a month or a year of sales in one pass over the journal: the line count is checked under
 * a lock, then each counted line is put before, in or after the period and added to the totals.
 * The month and the year share that pass and differ in the function that places a line. The totals
 * become one text record, written to the protected journal first; the closed period is noted in
 * the parameters after that. A failure before the record is written ends the closure with a
 * message and leaves the parameter alone. The month closure also checks the seals of the journal
 * and writes a trace.
 */
#include "common/closures/CAISSE_clotures.h"

#include <cstdio>
#include <fstream>
#include <functional>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/framework/form97.h"
#include "common/framework/mod_infobiul.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"

namespace CAISSE {

namespace {

// How long a closure waits for a ticket being written on another post.
constexpr int delai_journal_ms = 10000;

// Where a counted line falls against the closed period.
enum class Place { avant, periode, hors };

std::string montant(double v) {
  return money::text(v, decimales_format(g.format_montant));
}

// Just the first character of the type and the first three of the code are looked at, whatever
// follows them.
bool ligne_comptee(const enr_journal_ventes& l) {
  return txt::left(l.type, 1) == "T" && txt::left(l.code, 3) != "SCA";
}

// The line count of the data folder's journal, read while no writer holds the journal, so that
// every line it counts is in the file; false with the reason otherwise.
bool nombre_lignes_lisibles(long& n, std::string& erreur) {
  if (!ouvre_journal(false)) {
    erreur = "le journal des ventes ne peut pas être lu (" + erreur_journal() + ").";
    return false;
  }
  recfile::File& f = fichier_journal();
  long enregistrements = 0;
  {
    // Both counts are taken under the same lock, so a line being added cannot make them disagree.
    // The lock ends with this block, before the lines themselves are read.
    recfile::File::Lock verrou = f.lock(delai_journal_ms);
    if (!verrou.owns()) {
      erreur = "le journal des ventes est en cours d'écriture sur un autre poste, réessayez dans un instant.";
      return false;
    }
    n = nombre_lignes_journal();
    enregistrements = f.count();
    if (const std::string e = lecture_journal_impossible(); !e.empty()) {
      erreur = "le journal des ventes ne peut pas être lu (" + e + ")";
      return false;
    }
  }
  // Line k is in record k + 1, so n lines need n + 1 records. With 10 lines announced and 10
  // records, 11 > 10 refuses the journal and the message says it holds 9.
  if (n < 0 || n + 1 > enregistrements) {
    erreur = "le journal des ventes est endommagé : il annonce " + std::to_string(n) + " lignes et n'en contient que " +
             std::to_string(enregistrements > 0 ? enregistrements - 1 : 0) + ".";
    return false;
  }
  return true;
}

// Adds every counted line of the journal to the totals by its place; `note` sees each line
// of the period once added.
bool parcourt_journal(TotauxCloture& t, std::string& erreur,
                      const std::function<Place(const enr_journal_ventes&)>& place,
                      const std::function<void(const enr_journal_ventes&, long)>& note) {
  // Cleared before anything can fail, so totals from an earlier call do not survive a refusal.
  t = {};
  long n = 0;
  if (!nombre_lignes_lisibles(n, erreur)) return false;
  const recfile::File& f = fichier_journal();
  for (long k = 1; k <= n; ++k) {
    // Lines are numbered from 1 and record 1 is not a line, hence k + 1.
    const enr_journal_ventes l = enr_journal_ventes::read(f, k + 1);
    if (!ligne_comptee(l)) continue;
    switch (place(l)) {
      case Place::avant:
        t.total_avant += l.montant;
        ++t.nombre_avant;
        break;
      case Place::periode:
        // 0 stands for "none yet": the first line of the period sets it, while the last ticket is
        // overwritten at each line. Both follow journal order, not the size of the numbers.
        if (t.premier_ticket == 0) t.premier_ticket = l.num_ticket;
        t.dernier_ticket = l.num_ticket;
        ++t.nombre_periode;
        t.total_periode += l.montant;
        // Called after the totals are updated, so the trace shows running values that include this
        // line.
        if (note) note(l, k);
        break;
      case Place::hors:
        break;
    }
  }
  // A line whose read was refused counts as no ticket: the totals would be short.
  if (const std::string e = lecture_journal_impossible(); !e.empty()) {
    // Partial totals are wiped so that the caller cannot take them for a result.
    t = {};
    erreur = "le journal des ventes ne peut pas être lu (" + e + ")";
    return false;
  }
  return true;
}

bool que_des_chiffres(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// Accepts "03-2024" and refuses "3-2024" by its length and "13-2024" by its month. The digits are
// checked before they are used in the arithmetic, and the year is not limited to a range.
bool mois_valide(std::string_view mois) {
  if (mois.size() != 7 || mois[2] != '-') return false;
  const std::string_view mm = mois.substr(0, 2);
  if (!que_des_chiffres(mm) || !que_des_chiffres(mois.substr(3))) return false;
  const int m = (mm[0] - '0') * 10 + (mm[1] - '0');
  return m >= 1 && m <= 12;
}

bool annee_valide(std::string_view annee) { return annee.size() == 4 && que_des_chiffres(annee); }

// `raison` completes the sentence of the message, so it starts in lower case.
void refuse(const std::string& raison) {
  mod_infobiul::affiche_bulle("", "0");
  boite_message::message("La clôture n'a pas été effectuée : " + raison);
}

// The trace of a month closure; a file that cannot be written is skipped.
void ecrit_trace(const std::vector<std::string>& lignes, const std::string& texte) {
  // Binary mode keeps the "\r\n" written below from becoming "\r\r\n" on Windows.
  std::ofstream out(recfile::resolve(fichier_donnees(nom_trace_cloture)), std::ios::binary | std::ios::trunc);
  if (!out) return;
  for (const std::string& l : lignes) out << cp1252::encode(l) << "\r\n";
  out << "----\r\n" << cp1252::encode(texte) << "\r\n";
}

// Records the closure, then remembers the period; the parameter (and the trace) are written
// only once the record is in the protected journal.
void enregistre(const std::string& texte, int parametre, const std::string& periode,
                const std::function<void()>& apres_enregistrement = nullptr) {
  // This write decides the closure: when it fails, neither the trace nor the parameter is touched.
  if (!Modclclry::journalise_evenement(texte)) {
    refuse("l'enregistrement de la clôture n'a pas pu être écrit dans le journal protégé (" + Modclclry::erreur() +
           ").");
    return;
  }
  if (apres_enregistrement) apres_enregistrement();
  const bool parametre_ecrit = CAIS_INI::ecrit_parametre(parametre, "#V#" + periode);
  mod_infobiul::affiche_bulle("", "0");
  // The record already written stays even if the parameter fails, so the message says that the
  // closure is recorded and that the period is not noted.
  if (!parametre_ecrit) {
    boite_message::message("La clôture a été enregistrée, mais la période close n'a pas pu être notée dans le fichier des "
            "paramètres (" + CAIS_INI::erreur_parametres() + ").");
    return;
  }
  boite_message::message("La clôture a été effectuée !");
}

}  // namespace

bool calcule_cloture_mensuelle(std::string_view mois, TotauxCloture& t, std::string& erreur,
                               std::vector<std::string>* trace) {
  if (!mois_valide(mois)) {
    erreur = "le mois « " + std::string(mois) + " » n'est pas un mois (mm-aaaa).";
    return false;
  }
  // The two keys are compared as text with the key of each line, so they must sort in date order.
  // The 31st serves as the last day of every month, which saves working out its length.
  const std::string debut = date_aaaammjj("01-" + std::string(mois));
  const std::string fin = date_aaaammjj("31-" + std::string(mois));
  if (trace) trace->clear();
  return parcourt_journal(
      t, erreur,
      [&](const enr_journal_ventes& l) {
        // Later lines are set aside first; what remains is either before the month or in it.
        const std::string cle = date_aaaammjj(l.date);
        if (cle > fin) return Place::hors;
        return cle < debut ? Place::avant : Place::periode;
      },
      [&](const enr_journal_ventes& l, long k) {
        if (!trace) return;
        // `t` is the same object the pass is filling, so the first ticket, last ticket and count
        // are those reached at this line. `k` is the line number in the journal, not the record
        // number.
        trace->push_back(std::to_string(t.premier_ticket) + " " + std::to_string(t.dernier_ticket) + " " +
                         std::to_string(t.nombre_periode) + " " + std::to_string(l.num_ticket) + " " +
                         txt::pad_right(txt::left(l.libelle, 40), 40) + " " + std::to_string(k) + " " +
                         txt::left(l.date, 10));
      });
}

bool calcule_cloture_annuelle(std::string_view annee, TotauxCloture& t, std::string& erreur) {
  if (!annee_valide(annee)) {
    erreur = "l'année « " + std::string(annee) + " » n'est pas une année (aaaa).";
    return false;
  }
  // The year was checked to be four digits, so `val` reads it whole.
  const long a = static_cast<long>(txt::val(annee));
  return parcourt_journal(
      t, erreur,
      [a](const enr_journal_ventes& l) {
        // Characters 7 to 10 hold the year: "15-03-2024" gives 2024. Comparing numbers is enough
        // here, as day and month do not matter.
        const long annee_ligne = static_cast<long>(txt::val(txt::mid(l.date, 7, 4)));
        if (annee_ligne > a) return Place::hors;
        return annee_ligne < a ? Place::avant : Place::periode;
      },
      nullptr);
}

std::string texte_cloture(std::string_view tag, std::string_view periode, const TotauxCloture& t) {
  // For March 2024 and user 7 the record starts with "#MM#AA03-2024|" and ends with "|Ut:07|". The
  // last amount is the sum of the two unrounded totals, not of the two printed amounts.
  return std::string(tag) + "AA" + std::string(periode) + "|" + montant(t.total_avant) + "|" +
         std::to_string(t.nombre_avant) + "|" + std::to_string(t.nombre_periode) + "|" +
         std::to_string(t.premier_ticket) + "|" + std::to_string(t.dernier_ticket) + "|" +
         montant(t.total_periode) + "|" + montant(t.total_avant + t.total_periode) + "|Ut:" +
         txt::zeros(g.utilisateur_courant, 2) + "|";
}

void cloture_mensuelle(std::string& mois) {
  mod_infobiul::affiche_bulle("Veuillez patienter pendant l'analyse", "7");
  TotauxCloture t;
  std::string erreur;
  std::vector<std::string> trace;
  // Nothing has been written at this point, so a refusal leaves no trace file or record behind.
  if (!calcule_cloture_mensuelle(mois, t, erreur, &trace)) {
    refuse(erreur);
    return;
  }
  // Every line's seal, whatever its date: the lines that fail are named in the event, the trace
  // and a message, and kept for the X and the Z.
  const std::string sceaux =
      Modclclry::avertissement_sceaux(Modclclry::verifie_tout_le_journal("Clôture mensuelle " + mois));
  // Failing seals do not stop the closure; the warning joins the trace lines before they are
  // written.
  if (!sceaux.empty()) trace.push_back("ATTENTION : " + sceaux);
  const std::string texte = texte_cloture("#MM#", mois, t);
  // The trace is passed as a function so that `enregistre` can run it between the record and the
  // parameter.
  enregistre(texte, p_dernier_mois_clos, mois, [&] { ecrit_trace(trace, texte); });
  // Shown after the closing message, and also when the closure itself was refused by `enregistre`.
  if (!sceaux.empty()) boite_message::message("Contrôle des sceaux du journal des ventes : " + sceaux + ".");
}

void cloture_annuelle(std::string& annee) {
  mod_infobiul::affiche_bulle("Veuillez patienter pendant l'analyse", "7");
  TotauxCloture t;
  std::string erreur;
  if (!calcule_cloture_annuelle(annee, t, erreur)) {
    refuse(erreur);
    return;
  }
  // No function is passed, so a year closure writes no trace.
  enregistre(texte_cloture("#AA#", annee, t), p_derniere_annee_close, annee);
}

}  // namespace CAISSE
