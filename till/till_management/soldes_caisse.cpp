/*
 * Turns the journal into balance listings over a period, and reads or changes the label of a
 * manual movement. Both listings first pack matching lines into fixed-position strings that begin
 * with the date, then sort them and unpack them by position into rows with a running balance. The
 * cash analysis takes its reference balances from closing tags in the journal's complement, while
 * the listing of one payment mode sums what precedes the period and adds the manual movements.
 */
#include "till/till_management/soldes_caisse.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/journal_records.h"
#include "common/documents/IMP_LIST.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/Module8.h"
#include "till/journals/autres_caisses.h"

namespace soldes_caisse {

namespace {

constexpr std::string_view kTagSolde = "~X=SOL";

std::string chemin_soldes(const char* nom) { return recfile::resolve(fichier_donnees(nom)); }

long nombre_lignes_soldes(std::string_view tete) {
  return std::max<long>(0, rec::get(tete, &enr_journal_ventes::num_ticket));
}

std::string genre_soldes(std::string_view r) { return txt::pad_right(rec::get(r, &enr_journal_ventes::code), 3); }

std::string explication_ticket(int32_t numero) {
  return txt::pad_right("Ticket N° " + txt::zeros(numero, 5), 20);
}

// A text read as the amount it begins with, then written in the amount format.
std::string montant_soldes(double v) { return rapport::montant(v); }

}  // namespace

// Loads the record into g.ligne_journal for lit_texte_fica and takes the list from g.espece_code;
// neither global is put back afterwards. An empty result means a failed read or an empty list, and
// any other result ends in "|".
std::string liste_reglements(std::string_view enregistrement) {
  g.ligne_journal = enr_journal_ventes::decode(enregistrement);
  if (!IMP_LIST::lit_texte_fica()) return "";
  std::string t = txt::trim(g.espece_code);
  if (!t.empty() && txt::right(t, 1) != "|") t += "|";
  return t;
}

// The first part with the code wins; later ones are visited but ignored. Without a match montant
// keeps the caller's value, so the result must be tested before using it.
bool montant_du_code(const std::string& liste, const std::string& code, double& montant) {
  bool trouve = false;
  const std::string cherche = txt::pad_right(code, 3);
  rapport::pour_chaque_reglement(liste, [&](const std::string& c, const std::string& somme) {
    if (trouve || txt::pad_right(c, 3) != cherche) return;
    trouve = true;
    montant = txt::val(somme);
  });
  return trouve;
}

Analyse analyse_especes(const std::string& debut, const std::string& fin, Filtre filtre) {
  Analyse resultat;
  const std::string cle_debut = CAISSE::date_aaaammjj(debut);
  const std::string cle_fin = CAISSE::date_aaaammjj(fin);
  std::vector<std::string> liste;
  std::string precedent;

  rapport::LectureBlocs journal(chemin_soldes(CAISSE::nom_journal), enr_journal_ventes::size);
  rapport::LectureBlocs complement(chemin_soldes(CAISSE::nom_complement), enr_journal_ventes_ext::size);
  const long n = nombre_lignes_soldes(journal.enregistrement(1));
  Module8::ouvre_barre_progression_simple(n);
  auto ajoute = [&](const std::string& cle, const char* marque, const std::string& explication,
                    const std::string& montant) {
    // Date at 1 to 8, mark at 9 to 11, explanation at 12 to 31, amount at 32 to 42. Once sorted,
    // the marks order each day: genre_caisse amounts of zero or more, cash tickets, negative
    // genre_caisse amounts, then the closing balance.
    liste.push_back(txt::left(cle + marque + txt::pad_right(txt::left(explication, 20), 20) + txt::left(montant, 11), 42));
  };
  for (long k = 1; k <= n; ++k) {
    Module8::avance_barre_progression_simple();
    const std::string_view r = journal.enregistrement(k + 1);
    if (!ligne_de_total(r)) continue;
    const std::string_view brut = rec::span(complement.enregistrement(k + 1), &enr_journal_ventes_ext::texte);
    const std::string cle = CAISSE::date_aaaammjj(rec::get(r, &enr_journal_ventes::date));
    std::string tag;
    // Searching the raw bytes first avoids decoding the text of records that carry no tag.
    if (brut.find(kTagSolde) != std::string_view::npos) {
      const std::string texte = rec::get(brut, &enr_journal_ventes_ext::texte);
      const int p = txt::instr(texte, kTagSolde);
      if (p > 0) tag = txt::mid(texte, p);
    }
    // The last tag in journal order dated before the period supplies the opening balance.
    if (cle < cle_debut && !tag.empty()) precedent = tag;
    if (cle < cle_debut || cle > cle_fin) continue;
    // A tag is its six-character mark, a ten-character date, then the amount from position 17.
    if (!tag.empty()) ajoute(cle, "-4-", "Report de caisse... ", txt::mid(tag, 17));
    const std::string genre = genre_soldes(r);
    const double montant = rec::get(r, &enr_journal_ventes::montant);
    if (genre == "ESP") {
      ajoute(cle, "-2-", explication_ticket(rec::get(r, &enr_journal_ventes::num_ticket)), montant_soldes(montant));
    } else if (genre == autres_caisses::genre_caisse) {
      ajoute(cle, montant >= 0 ? "-1-" : "-3-", rec::get(r, &enr_journal_ventes::libelle), montant_soldes(montant));
    } else if (genre == "#M#") {
      double especes = 0;
      if (montant_du_code(liste_reglements(r), "ESP", especes))
        ajoute(cle, "-2-", explication_ticket(rec::get(r, &enr_journal_ventes::num_ticket)), montant_soldes(especes));
    }
    // Past the limit the analysis gives up: the progress bar is closed and the result carries the
    // flag but no rows.
    if (static_cast<long>(liste.size()) > lignes_max) {
      Module8::ferme_barre_progression();
      resultat.trop_de_lignes = true;
      return resultat;
    }
  }
  // A zero amount passes both filters, and closing balances are filtered by sign like the other
  // entries.
  std::erase_if(liste, [filtre](const std::string& l) {
    const double v = txt::val(txt::mid(l, 32));
    return (filtre == entrees && v < 0) || (filtre == sorties && v > 0);
  });
  Module8::ferme_barre_progression();
  std::stable_sort(liste.begin(), liste.end());

  Rangee premiere;
  premiere.date = "----------";
  premiere.explication = "Solde de caisse précédent";
  double solde = 0;
  if (!precedent.empty()) {
    premiere.date = txt::mid(precedent, 7, 10);
    premiere.solde = montant_soldes(txt::val(txt::mid(precedent, 17)));
    // The running sum starts from the amount as written in the row, so the balances below follow
    // from the displayed figure.
    solde = txt::val(premiere.solde);
  }
  resultat.rangees.push_back(premiere);
  for (const std::string& l : liste) {
    Rangee ligne;
    ligne.date = txt::mid(l, 7, 2) + "-" + txt::mid(l, 5, 2) + "-" + txt::left(l, 4);
    const double v = txt::val(txt::mid(l, 32));
    if (txt::mid(l, 9, 3) == "-4-") {
      ligne.cloture = true;
      ligne.explication = "Solde de caisse";
      (v >= 0 ? ligne.credit : ligne.debit) = montant_soldes(std::fabs(v));
      // A closing balance replaces the running one instead of adding to it: from 100, a ticket of
      // 25 gives 125, and a closing of 120 then sets it to 120.
      solde = v;
    } else {
      ligne.explication = txt::mid(l, 12, 20);
      (v >= 0 ? ligne.credit : ligne.debit) = montant_soldes(v);
      solde += v;
    }
    ligne.solde = montant_soldes(solde);
    resultat.rangees.push_back(std::move(ligne));
  }
  return resultat;
}

Analyse liste_mode(const std::string& code, const std::string& libelle, const std::string& debut,
                   const std::string& fin, Filtre filtre) {
  Analyse resultat;
  const std::string cle_debut = CAISSE::date_aaaammjj(debut);
  const std::string cle_fin = CAISSE::date_aaaammjj(fin);
  const std::string mode = txt::pad_right(code, 3);
  double reporte = 0, credits = 0, debits = 0;
  std::vector<std::string> liste;
  auto entree = [&liste](const std::string& cle, char source, double montant, long numero, const std::string& client,
                         const std::string& texte) {
    // Date at 1 to 8, source at 9, amount at 10 to 19, line number at 21 to 26, client at 28 to
    // 33. Sorting therefore goes by day, tickets ("E") before manual movements ("F"), then by the
    // amount's text.
    liste.push_back(cle + source + txt::pad_right(txt::left(montant_soldes(montant), 10), 10) + ":" +
                    txt::zeros(numero, 6) + ":" + client + ":" + txt::trim(texte));
  };

  rapport::LectureBlocs journal(chemin_soldes(CAISSE::nom_journal), enr_journal_ventes::size);
  const long n = nombre_lignes_soldes(journal.enregistrement(1));
  for (long k = 1; k <= n; ++k) {
    const std::string_view r = journal.enregistrement(k + 1);
    if (!ligne_de_total(r)) continue;
    const std::string genre = genre_soldes(r);
    double montant = 0;
    if (genre == mode)
      montant = rec::get(r, &enr_journal_ventes::montant);
    else if (genre != "#M#" || !montant_du_code(liste_reglements(r), mode, montant)) continue;
    const std::string cle = CAISSE::date_aaaammjj(rec::get(r, &enr_journal_ventes::date));
    // Earlier amounts go into the carried balance whatever the filter, which only chooses the
    // lines listed within the period.
    if (cle < cle_debut) reporte += montant;
    else if (cle <= cle_fin && filtre != sorties)
      entree(cle, 'E', montant, k, txt::pad_right(txt::mid(rec::get(r, &enr_journal_ventes::marques), 6, 6), 6), "");
  }

  autres_caisses::ouvre_mouvements_manuels();
  recfile::File& manuels = autres_caisses::fichier_mouvements_manuels();
  const long m = manuels.count() >= 1 ? nombre_lignes_soldes(manuels.read(1)) : 0;
  for (long h = 1; h <= m; ++h) {
    const enr_journal_ventes mv = enr_journal_ventes::decode(manuels.read(h + 1));
    if (txt::pad_right(mv.code, 3) != mode) continue;
    const std::string cle = CAISSE::date_aaaammjj(mv.date);
    if (cle < cle_debut) reporte += mv.montant;
    else if (cle <= cle_fin &&
             (filtre == tous || (filtre == entrees && mv.montant > 0) || (filtre == sorties && mv.montant < 0)))
      entree(cle, 'F', mv.montant, h, "000000", mv.libelle);
  }
  std::sort(liste.begin(), liste.end());

  // Only the unfiltered list shows the opening row, but the running balances start from reporte
  // either way.
  if (filtre == tous) {
    Rangee report;
    report.date = debut;
    report.explication = "Caisse " + libelle + " au " + debut;
    report.solde = montant_soldes(reporte);
    resultat.rangees.push_back(std::move(report));
  }
  if (!GES_CLI::fichier_clients().is_open()) GES_CLI::ouvre_clients();
  for (const std::string& e : liste) {
    Rangee ligne;
    const long numero = std::lrint(txt::val(txt::mid(e, 21, 6)));
    const double v = txt::val(txt::mid(e, 10, 10));
    if (txt::mid(e, 9, 1) == "E") {
      // The packed number is the line's position in the journal, not the ticket number, so the
      // full record is found again at numero + 1.
      const enr_journal_ventes t = enr_journal_ventes::decode(journal.enregistrement(numero + 1));
      ligne.date = t.date;
      ligne.explication = "Ticket N° " + txt::zeros(t.num_ticket, 5);
      // Customer n is in record n + 1; number 0, or one past the end of the file, leaves just the
      // ticket number as explanation.
      if (const long client = std::lrint(txt::val(txt::mid(e, 28, 6)));
          client > 0 && client + 1 <= GES_CLI::fichier_clients().count()) {
        const enr_fiche fiche = enr_fiche::decode(GES_CLI::fichier_clients().read(client + 1));
        ligne.explication += " : " + txt::trim(fiche.nom);
      }
    } else {
      const enr_journal_ventes mv = enr_journal_ventes::decode(manuels.read(numero + 1));
      ligne.date = mv.date;
      ligne.explication = txt::trim(mv.libelle);
      // After the prefix comes the movement number that lit_libelle_mouvement and
      // renomme_mouvement take.
      ligne.reference = "AU:" + std::to_string(numero);
    }
    if (v > 0) {
      ligne.credit = montant_soldes(v);
      credits += v;
    } else {
      ligne.debit = montant_soldes(-v);
      // debits adds up amounts of zero or less, so the balance is a plain sum: 100 carried, 30 in
      // and -20 out give 110.
      debits += v;
    }
    ligne.solde = montant_soldes(reporte + credits + debits);
    resultat.rangees.push_back(std::move(ligne));
  }
  return resultat;
}

bool lit_libelle_mouvement(long numero, std::string& libelle) {
  if (!autres_caisses::ouvre_mouvements_manuels()) return false;
  recfile::File& f = autres_caisses::fichier_mouvements_manuels();
  // Record 1 is the header, so movement n exists only if record n + 1 does; otherwise libelle is
  // left as it was.
  if (numero < 1 || numero + 1 > f.count()) return false;
  libelle = enr_journal_ventes::decode(f.read(numero + 1)).libelle;
  return true;
}

bool renomme_mouvement(long numero, const std::string& libelle, std::string& erreur) {
  if (!autres_caisses::ouvre_mouvements_manuels()) {
    erreur = "Le fichier des mouvements n'a pas pu être ouvert.";
    return false;
  }
  recfile::File& f = autres_caisses::fichier_mouvements_manuels();
  // The lock comes before the range check and the read, because the whole record is written back:
  // an older copy could undo a change made by another post.
  recfile::File::Lock verrou = f.lock();
  if (!verrou.owns()) {
    erreur = "Le fichier des mouvements est occupé par un autre poste, réessayez dans un instant.";
    return false;
  }
  if (numero < 1 || numero + 1 > f.count()) {
    erreur = "Ce mouvement n'existe plus.";
    return false;
  }
  enr_journal_ventes mv = enr_journal_ventes::decode(f.read(numero + 1));
  // Filling the label to 40 characters lets blanks overwrite the rest of a longer old one.
  mv.libelle = txt::pad_right(txt::left(libelle, 40), 40);
  if (!mv.write(f, numero + 1) || !f.flush()) {
    erreur = "Le libellé n'a pas pu être enregistré : " + f.error();
    return false;
  }
  return true;
}

}  // namespace soldes_caisse
