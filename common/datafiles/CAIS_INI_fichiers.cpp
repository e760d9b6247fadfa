/*
 * Opens four files of fixed-size records and fills in the ones that are not yet set up. Three are
 * recognised by "#INIT#" at the start of a text field of record 1, the fourth by its size alone.
 * Where a header carries a last number given, that number is worked out again from the records
 * before a new header is written. The accessors open their file on demand, and some openers also
 * load values into g for the rest of the program.
 */
#include "common/datafiles/CAIS_INI_fichiers.h"

#include <algorithm>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_init.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/journal_records.h"
#include "common/datafiles/mm_ficajo.h"

namespace CAIS_INI {

namespace {
recfile::File touches_rapides;
recfile::File touches_multiples;
recfile::File zones_enfants;
recfile::File cartes_passages;

// These are numbers of last records, not counts of entries: with the header in record 1, 201
// leaves 200 keys, in records 2 to 201.
constexpr long derniere_touche_rapide = 201;
constexpr long derniere_touche_multiple = 501;
constexpr long derniere_zone_enfant = 101;
constexpr long derniere_carte_passage = 501;
constexpr int modeles_par_groupe = 8;
constexpr long premiere_ligne_enfant = 101;  // record of list line 1

// The opener runs only for a closed file, so the values it loads into g are not refreshed when the
// file is already open.
recfile::File& ouvert(recfile::File& f, bool (*ouvre)()) {
  if (!f.is_open()) ouvre();
  return f;
}

// The last sub-category given, from the records a header lost its count over: numbers are never
// reused, so it is the last record whose key was ever written (a date or "#####").
int32_t derniere_sous_categorie(recfile::File& f) {
  // Walking back from the end skips the blank records that follow the last key. Record r holds
  // number r - 1: if record 8 is the last with a key, the result is 7. Record 1 is left out, and 0
  // means no key was found.
  for (long r = f.count(); r >= 2; --r)
    if (!txt::trim(enr_memo_court::read(f, r).cle).empty()) return static_cast<int32_t>(r - 1);
  return 0;
}
}  // namespace

bool ouvre_touches_rapides() {
  if (!touches_rapides.open(fichier_donnees(nom_touches_rapides), enr_article::size)) return false;
  g.fiche_article = enr_article::read(touches_rapides, 1);
  if (txt::starts_with(g.fiche_article.reference, "#INIT#")) return true;

  // A copy is needed because the lambda below overwrites g.fiche_article for each record. Fields
  // other than the three it clears pass from record 1 into the others.
  enr_article entete = g.fiche_article;
  entete.reference = init_fichier::entete_init(15);
  return init_fichier::initialise(touches_rapides, nom_touches_rapides, derniere_touche_rapide,
                                  [&](long n) {
                                    g.fiche_article = entete;
                                    if (n > 1) {
                                      g.fiche_article.reference.clear();
                                      g.fiche_article.designation.clear();
                                      g.fiche_article.nb_fiches = 0;
                                    }
                                    return g.fiche_article.encode();
                                  });
}

recfile::File& fichier_touches_rapides() { return ouvert(touches_rapides, ouvre_touches_rapides); }

bool ouvre_touches_multiples() {
  if (!touches_multiples.open(fichier_donnees(nom_touches_multiples), enr_memo_court::size))
    return false;
  enr_memo_court lu = enr_memo_court::read(touches_multiples, 1);
  g.nb_touches_multiples = static_cast<int16_t>(lu.numero);
  if (txt::starts_with(lu.cle, "#INIT#")) return true;

  enr_memo_court entete;
  entete.cle = init_fichier::entete_init(15);
  entete.numero = derniere_sous_categorie(touches_multiples);
  g.nb_touches_multiples = static_cast<int16_t>(entete.numero);
  return init_fichier::initialise(touches_multiples, nom_touches_multiples,
                                  derniere_touche_multiple, [&](long n) {
                                    if (n == 1) return entete.encode();
                                    enr_memo_court touche = entete;
                                    touche.cle.clear();
                                    // Record 2 gets number 1001 and record 501 gets 1500.
                                    touche.numero = static_cast<int32_t>(1000 + n - 1);
                                    return touche.encode();
                                  });
}

recfile::File& fichier_touches_multiples() {
  return ouvert(touches_multiples, ouvre_touches_multiples);
}

bool ouvre_zones_enfants() {
  if (!zones_enfants.open(fichier_donnees(nom_zones_enfants), enr_journal_ventes_ext::size))
    return false;
  enr_journal_ventes_ext lu = enr_journal_ventes_ext::read(zones_enfants, 1);
  if (txt::starts_with(lu.sceau, "#INIT#")) return true;

  enr_journal_ventes_ext entete;
  entete.sceau = init_fichier::entete_init(27);
  // Line n is record 100 + n and keeps it for ever: the last record is the last line given.
  entete.zone_6 = static_cast<int32_t>(std::max(0L, zones_enfants.count() - premiere_ligne_enfant + 1));
  return init_fichier::initialise(zones_enfants, nom_zones_enfants, derniere_zone_enfant,
                                  [&](long n) {
                                    return n == 1 ? entete.encode() : enr_journal_ventes_ext{}.encode();
                                  });
}

recfile::File& fichier_zones_enfants() { return ouvert(zones_enfants, ouvre_zones_enfants); }

std::vector<std::string> charge_zones_enfants(int k) {
  std::vector<std::string> modeles;
  ouvre_zones_enfants();
  for (int i = 1; i <= modeles_par_groupe; ++i) {
    // Group k takes records 10k + 11 to 10k + 18: k = 3 reads 41 to 48. With k = -1 the range
    // starts at record 1, which the next test skips.
    long n = 10L * k + 10 + i;
    if (n < 2) continue;  // record 1 is the header, never a template
    enr_journal_ventes_ext r = enr_journal_ventes_ext::read(zones_enfants, n);
    // The seal field decides whether a template exists, so one with a seal but a blank text is
    // still kept.
    if (!txt::trim(r.sceau).empty()) modeles.push_back(r.texte);
  }
  // A group with no template gets these two, so the list returned is never empty.
  if (modeles.empty()) {
    const std::string blancs(300, ' ');
    modeles = {"02000:T:G:09XXXXXX:Date" + blancs, "02000:T:G:09XXXXXX:Commentaire" + blancs};
  }
  g.zones_enfants = modeles;
  return modeles;
}

bool code_carte_passage_valide(std::string_view code) {
  if (code.empty()) return false;
  // Explicit ranges keep the test independent of the locale: "A1b2" passes, while a space, a dash
  // or an accented letter is refused.
  for (char c : code)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  return true;
}

bool ouvre_cartes_passages() {
  if (!cartes_passages.open(fichier_donnees(nom_cartes_passages), enr_memo_long::size))
    return false;
  // Beyond 300 bytes the content is left untouched; otherwise all 501 records are written blank,
  // record 1 included, as this file has no header mark.
  if (cartes_passages.size_bytes() > 300) return true;
  const std::string blanc = enr_memo_long{}.encode();
  for (long n = 1; n <= derniere_carte_passage; ++n)
    if (!cartes_passages.write(n, blanc)) return false;
  return true;
}

recfile::File& fichier_cartes_passages() { return ouvert(cartes_passages, ouvre_cartes_passages); }

}  // namespace CAIS_INI
