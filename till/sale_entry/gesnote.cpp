/*
 * Keeps the note of the ticket named by g.ligne_journal in a monthly record file, with
 * lit_ecrit_note as the entry point for both reading and writing. The date gives the file name,
 * the date and number give the key, and the count in record 1 bounds a linear search for that key.
 * Note n lies in record n + 1, so the search result is shifted by one at each read or write.
 */
#include "till/sale_entry/gesnote.h"

#include <cstdio>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"

namespace gesnote {

namespace {

// Count of note records: the value of record 1's first 15 characters (blank or zero bytes: 0).
long compte(const recfile::File& f) {
  const long c = static_cast<long>(txt::val(txt::trim(enr_article_ext::read(f, 1).reference)));
  return c < 0 ? 0 : c;
}

long cherche(const recfile::File& f, long c, const std::string& cle) {
  for (long n = 1; n <= c; ++n)
    if (rec::get(f.read(n + 1), &enr_article_ext::reference) == cle) return n;
  return 0;
}

}  // namespace

std::string nom_fichier_notes(const std::string& date) {
  return "n_no" + txt::mid(date, 4, 2) + txt::mid(date, 9, 2) + ".wd9";
}

// "15-03-2024" and 42 give "15-03-000042" and three blanks; the year is left to the file name.
std::string cle_ticket(const std::string& date, long numero) {
  char n[24];
  std::snprintf(n, sizeof n, "%06ld", numero);
  return txt::pad_right(txt::left(date, 6) + n, 15);
}

void lit_ecrit_note(const std::string& mode) {
  const std::string date = g.ligne_journal.date;
  const std::string cle = cle_ticket(date, g.ligne_journal.num_ticket);
  recfile::File f;
  if (!f.open(recfile::resolve(fichier_programme(nom_fichier_notes(date))), enr_article_ext::size)) {
    if (mode == "LIT") g.note_ticket.clear();
    return;
  }
  if (mode == "LIT") {
    const long n = cherche(f, compte(f), cle);
    g.note_ticket = n > 0 ? txt::trim(enr_article_ext::read(f, n + 1).zone_complement) : "";
    return;
  }
  // Two tills never share a program folder, but a lock keeps search and append whole.
  const recfile::File::Lock verrou = f.lock();
  const long c = compte(f);
  long n = cherche(f, c, cle);
  if (n == 0) {
    // Record 1 is read whole and rewritten with only its count changed, so its other fields
    // survive.
    enr_article_ext entete = enr_article_ext::read(f, 1);
    n = c + 1;
    entete.reference = std::to_string(n);
    if (!entete.write(f, 1)) return;
    enr_article_ext nouveau;
    nouveau.reference = cle;
    if (!nouveau.write(f, n + 1)) return;
  }
  enr_article_ext note = enr_article_ext::read(f, n + 1);
  note.zone_complement = txt::left(g.note_ticket, longueur_note);
  note.write(f, n + 1);
  f.flush();
}

}  // namespace gesnote
