/*
 * Splits zone texts into values, searches the sales journal for a criterion, and finds the note
 * and customer behind a match. Record 1 of the journal holds the line count, so line i sits in
 * record i + 1 throughout. The search leaves its matches in shared globals; the indexes in an
 * entry suit ligne_journal, and the total line read that way feeds note_ticket and client_ticket.
 * A data file that is missing or too short gives an empty result, not an error.
 */
#include "till/article_tools/zones_speciales.h"

#include <algorithm>
#include <cstdint>

#include "common/base/globals.h"
#include "common/base/rec.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/documents/rapport_outils.h"
#include "till/sale_entry/gesnote.h"

namespace zones_speciales {

namespace {

// A file of the data folder for reading only: never created when it is missing.
std::string chemin_lecture(const std::string& nom, int longueur) {
  // The minimum length passed by the callers is one record, so the header record can be read once
  // a path comes back. An empty path is the sign to give up.
  const std::string chemin = recfile::resolve(fichier_donnees(nom));
  return recfile::exists_at_least(chemin, longueur) ? chemin : std::string();
}

std::string adresse(const enr_fiche& f) {
  return txt::trim(f.nom) + g.crlf + txt::trim(f.adresse_1) + g.crlf + txt::trim(f.adresse_2) + g.crlf +
         txt::trim(f.adresse_3);
}

}  // namespace

std::array<std::optional<std::string>, 6> valeurs(std::string_view texte) {
  std::array<std::optional<std::string>, 6> v;
  std::string t(texte);
  const int fin = txt::instr(t, "{}}}");
  // The cut keeps the first brace of the end mark, so the last value still finds a "{" to stop at.
  if (fin > 0) t = txt::left(t, fin);
  // Positions count from 1. In "{C1}=AB{}}}" the end mark is at 8 and the text becomes "{C1}=AB{";
  // p = 1, the digit is at 3, the value starts at 6 and the next brace at 8 gives "AB". When a
  // zone is named twice, the later value replaces the earlier one.
  for (int p = txt::instr(t, "{C"); p > 0; p = txt::instr(t, "{C", p + 1)) {
    if (txt::mid(t, p + 3, 2) != "}=") continue;
    const std::string chiffre = txt::mid(t, p + 2, 1);
    if (chiffre.size() != 1 || chiffre[0] < '1' || chiffre[0] > '5') continue;
    const int k = chiffre[0] - '0';
    const int debut = p + 5;
    const int suivant = txt::instr(t, "{", debut);
    v[static_cast<size_t>(k)] = suivant > 0 ? txt::mid(t, debut, suivant - debut) : txt::mid(t, debut);
  }
  return v;
}

int recherche(std::string_view critere) {
  // The globals are emptied before any early return, so a search that cannot run does not leave
  // the matches of the previous one on show.
  g.compteur_travail = 0;
  g.entier_travail = 0;
  for (int i = 1; i <= nombre_maxi; ++i) g.colonnes_impression[static_cast<size_t>(i)].clear();
  const std::string aiguille = txt::lcase(txt::trim(critere));
  if (aiguille.empty()) return 0;
  const std::string chemin = chemin_lecture(CAISSE::nom_journal, enr_journal_ventes::size);
  const std::string chemin_annexe = chemin_lecture(mm_ficajo::nom_annexe_lignes, enr_memo_court::size);
  if (chemin.empty() || chemin_annexe.empty()) return 0;
  rapport::LectureBlocs journal(chemin, enr_journal_ventes::size);
  rapport::LectureBlocs suite(chemin, enr_journal_ventes::size);  // the walk ahead to a total line
  rapport::LectureBlocs annexe(chemin_annexe, enr_memo_court::size);
  const long n = std::max<long>(0, rec::get(journal.enregistrement(1), &enr_journal_ventes::num_ticket));
  int trouves = 0;
  // The first total line after the last match and the last line looked at on the way there: the
  // matches of one ticket share its total, and the journal is walked ahead once in all.
  long total = 0, vu = 0;
  for (long i = 1; i <= n && trouves < nombre_maxi; ++i) {
    // The fields that rule a line out are read in place: most lines are.
    const std::string_view ligne = journal.enregistrement(i + 1);
    const int32_t lien = recfile::get_i32(rec::span(ligne, &enr_journal_ventes::lien), 0);
    if (lien == 0 || ligne_de_total(ligne) || txt::trim(rec::get(ligne, &enr_journal_ventes::reference)).empty())
      continue;
    const std::string texte = rec::get(annexe.enregistrement(lien + 1), &enr_memo_court::texte);
    if (txt::instr(txt::lcase(texte), aiguille) == 0) continue;
    // The ticket's total line follows its lines; none when the journal ends first.
    if (total <= i) {
      total = 0;
      for (long t = std::max(i, vu) + 1; t <= n && total == 0; ++t) {
        vu = t;
        if (ligne_de_total(suite.enregistrement(t + 1))) total = t;
      }
    }
    g.colonnes_impression[static_cast<size_t>(++trouves)] =
        txt::zeros(i, 8) + ":" + txt::zeros(total, 8) + "::" + txt::trim(texte);
  }
  g.compteur_travail = trouves;
  g.entier_travail = trouves > 0 ? 1 : 0;
  return trouves;
}

enr_journal_ventes ligne_journal(long i) {
  const std::string chemin = chemin_lecture(CAISSE::nom_journal, enr_journal_ventes::size);
  // Index 0 would read the header record as if it were a sold line.
  if (chemin.empty() || i < 1) return {};
  const recfile::File journal(chemin, enr_journal_ventes::size);
  if (i > rec::get(journal.read(1), &enr_journal_ventes::num_ticket)) return {};
  return enr_journal_ventes::read(journal, i + 1);
}

std::string note_ticket(const enr_journal_ventes& total) {
  if (txt::instr(total.marques, "§") == 0) return {};
  // lit_ecrit_note works on the ticket held in globals, so the current line and note are set aside
  // and put back once the note is copied.
  const enr_journal_ventes ligne = g.ligne_journal;
  const std::string note = g.note_ticket;
  g.ligne_journal = total;
  gesnote::lit_ecrit_note("LIT");
  std::string resultat = g.note_ticket;
  g.ligne_journal = ligne;
  g.note_ticket = note;
  return resultat;
}

std::string client_ticket(const enr_journal_ventes& total) {
  // A quantity other than 0 settles the matter: a number outside the card file gives "" and the
  // invoices are not tried.
  if (total.quantite != 0) {
    const auto x = static_cast<int32_t>(total.quantite);
    if (x < 1 || x > GES_CLI::nombre_clients()) return {};
    return adresse(GES_CLI::lit_fiche_client(x));
  }
  // Month and two-digit year name the invoice file: "05/03/2024" gives "0324".
  const std::string mmyy = txt::mid(total.date, 4, 2) + txt::mid(total.date, 9, 2);
  const std::string chemin = chemin_lecture(CAISSE::nom_factures_periode(mmyy), enr_fiche::size);
  if (chemin.empty()) return {};
  const recfile::File factures(chemin, enr_fiche::size);
  // The header's count is capped by the records present, so a count that is too high does not lead
  // past the end of the file.
  const long n = std::min<long>(enr_fiche::read(factures, 1).nb_fiches, factures.count() - 1);
  for (long j = n; j >= 1; --j) {
    const enr_fiche f = enr_fiche::read(factures, j + 1);
    // In an invoice record nb_fiches is compared with the ticket number, and the category must
    // also begin with the ticket's date; the number alone is not enough.
    if (f.nb_fiches == total.num_ticket && txt::starts_with(f.categorie, txt::left(total.date, 10))) return adresse(f);
  }
  return {};
}

}  // namespace zones_speciales
