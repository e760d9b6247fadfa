/*
 * Rebuilds one day's figures from the journal, where a ticket is a run of lines closed by a total
 * line. analyse() walks the records, passes over tickets of other days and depositor payouts,
 * hands each line to compte_ligne_point() and the closing total to compte_total_point(). Turnover
 * comes from the lines and payments from the totals, so the two are gathered independently. The
 * payment indexes depend on g.codes_reglement, which must be loaded before analyse() runs.
 * graphique() turns a finished Resume into boxes without drawing anything.
 */
#include "till/till_management/point_rapide.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/journal_records.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/Module8.h"
#include "till/till_management/soldes_caisse.h"

namespace point_rapide {

namespace {

// True when the ticket starting at line i ends on a depositor's payout.
bool paiement_deposant_point(rapport::LectureBlocs& journal, long i, long n) {
  for (long k = i; k <= n; ++k) {
    const std::string_view r = journal.enregistrement(k + 1);
    if (ligne_de_total(r)) return rapport::paiement_deposant(rec::span(r, &enr_journal_ventes::code));
  }
  return false;
}

std::string liste_codes_point() { return g.codes_reglement + "XXX/"; }

// What a line of a ticket adds: its family, the day and the hour, and the quantity of the
// article it names.
void compte_ligne_point(Resume& r, std::string_view l, int heure, bool& reglement) {
  // A credit settlement is money received on an earlier sale: no sale, and its ticket no ticket.
  if (rapport::reglement_credit(rec::get(l, &enr_journal_ventes::libelle))) {
    // The flag belongs to the whole ticket: one such line is enough for compte_total_point() to
    // leave the ticket out of the counts.
    reglement = true;
    return;
  }
  const double montant = rec::get(l, &enr_journal_ventes::montant);
  r.familles[rapport::famille(txt::left(rec::get(l, &enr_journal_ventes::code), 1))] += montant;
  r.total_jour += montant;
  // A line without a usable hour still counts in the family and in the day, so the hourly figures
  // may add up to less than the day's total.
  const bool heure_valide = heure >= 0 && heure < 24;
  if (heure_valide) r.heures[heure].montant += montant;
  const std::string reference = txt::trim(rec::get(l, &enr_journal_ventes::reference));
  if (reference.empty()) return;
  const int32_t numero = GES_ART::cherche_article(reference);
  // The article's record is its number plus 1. When the article is not found, the line's amount
  // has already been counted; only the quantities and the hourly line count go without it.
  if (numero < 0 || numero + 1 > gesart::fichier_articles().count()) return;
  const enr_article a = enr_article::read(gesart::fichier_articles(), numero + 1);
  const double quantite = rec::get(l, &enr_journal_ventes::quantite);
  // A zero quantity counts as one piece.
  const double q = quantite == 0 ? 1 : quantite;
  // A blank type reads as 0 and so counts as a service.
  if (txt::val(lit_sous_champ(a.zone_infos, infos_article::type_fiche)) == 0) r.quantite_services += q;
  else r.quantite_articles += q;
  if (heure_valide) r.heures[heure].lignes_articles += 1;
}

// What a ticket's total adds: the ticket, its customer and its payments; a settlement's ticket
// only its payments.
void compte_total_point(Resume& r, std::string_view t, int heure, bool reglement) {
  const std::string genre = txt::pad_right(rec::get(t, &enr_journal_ventes::code), 3);
  const double total = rec::get(t, &enr_journal_ventes::montant);
  if (!reglement && rec::get(t, &enr_journal_ventes::quantite) != 0) ++r.tickets_clients;
  // A total coded "SCA" is not counted as a ticket, yet its amount still goes through the payments
  // below.
  if (!reglement && genre != "SCA") {
    ++r.tickets;
    if (heure >= 0 && heure < 24) r.heures[heure].tickets += 1;
  }
  std::string texte;
  if (genre == "#M#") {
    texte = soldes_caisse::liste_reglements(t);
    rapport::pour_chaque_reglement(texte, [&r](const std::string& code, const std::string& somme) {
      r.modes[rangee_mode(code)].ajoute(txt::val(somme));
    });
  } else {
    // A single payment is rewritten as a one-entry list, so that the walk by code below serves
    // both cases.
    texte = genre + rapport::montant(total) + "|";
    r.modes[rangee_mode(genre)].ajoute(total);
  }
  if (txt::right(texte, 1) != "|") texte += "|";
  rapport::pour_chaque_reglement(texte, [&r](const std::string& code, const std::string& somme) {
    const int k = indice_code(code);
    if (k >= 0 && k < nombre_codes) r.codes[k].ajoute(txt::val(somme));
  });
}

}  // namespace

void Paiements::ajoute(double montant) {
  ++nombre;
  // The rounding bears on the running total, not on the added amount, so the stored value is the
  // one read back from its own formatted text.
  total = txt::val(txt::left(rapport::montant(total + montant), 10));
}

int rangee_mode(const std::string& code) {
  const std::string c = txt::pad_right(code, 3);
  // The second code starts at position 8 of the list, as code_indice(2) reads it. If that code is
  // "ESP", cash matches row 2 first and row 3 stays at zero.
  const std::string rangees[] = {"CB ", txt::pad_right(txt::mid(g.codes_reglement, 8, 3), 3), "ESP"};
  for (int i = 0; i < 3; ++i)
    if (c == rangees[i]) return i + 1;
  return 4;
}

int indice_code(const std::string& code) {
  if (code.empty()) return 0;
  const int p = txt::instr(liste_codes_point(), code);
  // Codes sit at positions 4, 8, 12 and so on, so a code at 12 gives 3. A match off those places
  // goes to the nearest index: position 9 gives 2, position 10 (2.5) also gives 2 and position 14
  // (3.5) gives 4.
  return static_cast<int>(std::nearbyint(p / 4.0));
}

std::string code_indice(int k) { return txt::mid(liste_codes_point(), 4 * k, 3); }

// `date` is compared as text with the journal's field, so it must be written exactly as there. The
// index i is also moved by the inner loops: each pass ends on a ticket's last record and the for
// loop steps to the next one.
Resume analyse(const std::string& date) {
  Resume r;
  r.date = date;
  if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
  rapport::LectureBlocs journal(recfile::resolve(fichier_donnees(CAISSE::nom_journal)), enr_journal_ventes::size);
  const long n = std::max<long>(0, rec::get(journal.enregistrement(1), &enr_journal_ventes::num_ticket));
  // The progress bar is still open on return; pointrapide::anal_01() closes it.
  Module8::ouvre_barre_progression_simple(n);
  for (long i = 1; i <= n; ++i) {
    std::string_view l = journal.enregistrement(i + 1);
    Module8::avance_barre_progression_simple();
    // A ticket counts whole on the day of its first record; a depositor's payout is no sale.
    const bool autre_jour = rec::get(l, &enr_journal_ventes::date) != date;
    const bool paiement = !autre_jour && paiement_deposant_point(journal, i, n);
    l = journal.enregistrement(i + 1);  // the look-ahead may have read another block
    if (autre_jour || paiement) {
      // Passes over the rest of the ticket up to its total. A record of another day with a blank
      // label is passed alone, and the record after it is judged afresh.
      if (!ligne_de_total(l) && (!autre_jour || !txt::trim(rec::get(l, &enr_journal_ventes::libelle)).empty()))
        while (++i <= n && !ligne_de_total(journal.enregistrement(i + 1))) {}
      continue;
    }
    const int heure = heure_ticket(rec::span(l, &enr_journal_ventes::heure));
    bool complet = true;
    bool reglement = false;
    while (!ligne_de_total(l)) {
      compte_ligne_point(r, l, heure, reglement);
      if (++i > n) {
        // The journal ended before the total: the lines read so far stay counted, but no ticket or
        // payment is added.
        complet = false;
        break;
      }
      l = journal.enregistrement(i + 1);
    }
    if (complet) compte_total_point(r, l, heure, reglement);
  }
  return r;
}

std::string titre_vue(int vue) {
  switch (vue) {
    case 1: return "Nb de tickets";
    case 2: return "Nb d'Articles";
    case 3: return "Moyenne/ticket";
    default: return "C.A. Horaire";
  }
}

double valeur_heure(const Resume& r, int heure, int vue) {
  const Horaire& h = r.heures[heure];
  switch (vue) {
    case 1: return h.tickets;
    case 2: return h.lignes_articles;
    case 3: return h.tickets != 0 ? h.montant / h.tickets : 0;
    default: return h.montant;
  }
}

std::vector<Barre> graphique(const Resume& r, int vue, const std::function<double(const std::string&)>& largeur_texte) {
  double maximum = 0;
  // The scale starts from 0, so a day with no positive value gives a maximum of 0, and every bar
  // is then flat instead of being divided by zero.
  for (int h = 0; h < 24; ++h) maximum = std::max(maximum, valeur_heure(r, h, vue));
  std::vector<Barre> barres;
  for (int h = 0; h < 24; ++h) {
    const double x = colonne_graphique * h;
    // With a maximum of 400, an hour worth 100 is 100 / 400 x 1800 = 450 high, so its top is at
    // 2400 - 450 = 1950.
    const double hauteur = maximum == 0 ? 0 : valeur_heure(r, h, vue) / maximum * hauteur_barres;
    const std::string texte = std::to_string(h);
    barres.push_back({h, x + 30, axe_graphique, x + 355, axe_graphique - hauteur, texte,
                      x + 207.5 + 50 - largeur_texte(texte), 2450});
  }
  return barres;
}

}  // namespace point_rapide
