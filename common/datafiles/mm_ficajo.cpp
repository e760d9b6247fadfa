/*
 * Appends, reads and rewrites entries in two memo files of fixed 256-byte records, each file with
 * its own channel. The public functions pick a channel and a file name and hand over to ajoute,
 * lit or reecrit_texte, which reopen the file through ouvre. The count in record 1 drives
 * appending: it gives the next entry number and is written back last. Failed opens, appends and
 * rewrites leave their message in derniere_erreur, which both channels share.
 */
#include "common/datafiles/mm_ficajo.h"

#include <cstdio>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"

namespace mm_ficajo {

namespace {

recfile::File canal_33;
recfile::File canal_53;
std::string derniere_erreur;

// Closing first lets a call start cleanly on a channel that an earlier append or rewrite left
// open.
bool ouvre(recfile::File& canal, const char* nom) {
  canal.close();
  if (!canal.open(fichier_donnees(nom), enr_memo_court::size)) {
    derniere_erreur = canal.error();
    return false;
  }
  return true;
}

long ajoute(recfile::File& canal, const char* nom, std::string_view cle, int32_t numero,
            std::string_view texte) {
  if (!ouvre(canal, nom)) return -1;
  auto verrou = canal.lock();
  if (!verrou.owns()) {
    derniere_erreur = canal.error();
    return -1;
  }
  // A new file's header: blank texts, count 0.
  enr_memo_court entete = canal.size_bytes() >= enr_memo_court::size
                              ? enr_memo_court::read(canal, 1)
                              : enr_memo_court{};
  // The header is kept as raw bytes so that putting the new count into it changes nothing else in
  // record 1.
  std::string octets_entete = canal.size_bytes() >= enr_memo_court::size ? canal.read(1)
                                                                          : entete.encode();
  // The count was read under the lock, so two posts cannot take the same number. With a count of
  // 4, the new entry is 5, it goes to record 6, and the header then says 5.
  long n = entete.numero + 1L;
  rec::put(octets_entete, &enr_memo_court::numero, static_cast<int32_t>(n));
  enr_memo_court entree = entete;
  entree.cle = txt::left(cle, 15);
  entree.texte = txt::left(texte, 200);
  entree.blanc.clear();
  entree.numero = numero;
  entree.couleur = 0;
  // The entry goes down before the count that publishes it: a stop in between leaves an
  // uncounted record that the next append overwrites, never a counted blank entry.
  if (!entree.write(canal, n + 1) || !canal.write(1, octets_entete)) {
    derniere_erreur = canal.error();
    return -1;
  }
  g.numero_annexe = n;
  return n;
}

// An n below 1 gives a blank record, since n = 0 would land on the header. A failed open gives the
// same blank record, with the reason in erreur().
enr_memo_court lit(recfile::File& canal, const char* nom, long n) {
  if (!ouvre(canal, nom) || n < 1) return {};
  enr_memo_court e = enr_memo_court::read(canal, n + 1);
  canal.close();
  return e;
}

// The 200-character text of entry n replaced in place, the other bytes of its record kept, under
// the annex's lock, flushed.
bool reecrit_texte(recfile::File& canal, const char* nom, long n, std::string_view texte) {
  derniere_erreur.clear();
  if (n < 1 || !ouvre(canal, nom)) {
    if (derniere_erreur.empty()) derniere_erreur = "entrée " + std::to_string(n) + " absente de " + nom;
    return false;
  }
  const auto verrou = canal.lock();
  // The bound is canal.count(), not the header's numero. In a file of 6 records, n = 5 is accepted
  // and n = 6 is refused, so a rewrite never extends the file.
  if (!verrou.owns() || n + 1 > canal.count()) {
    derniere_erreur = verrou.owns() ? "entrée " + std::to_string(n) + " absente de " + nom : canal.error();
    return false;
  }
  std::string octets = canal.read(n + 1);
  rec::put(octets, &enr_memo_court::texte, txt::left(texte, 200));
  if (!canal.write(n + 1, octets) || !canal.flush()) {
    derniere_erreur = canal.error();
    return false;
  }
  return true;
}

}  // namespace

bool ouvre_annexe_reglements() { return ouvre(canal_33, nom_annexe_reglements); }
bool ouvre_annexe_lignes() { return ouvre(canal_53, nom_annexe_lignes); }

long ajoute_annexe_reglement(std::string_view cle, int32_t numero, std::string_view texte) {
  return ajoute(canal_33, nom_annexe_reglements, cle, numero, texte);
}

long ajoute_annexe_ligne(std::string_view cle, int32_t numero, std::string_view texte) {
  return ajoute(canal_53, nom_annexe_lignes, cle, numero, texte);
}

enr_memo_court lit_annexe_reglement(long n) { return lit(canal_33, nom_annexe_reglements, n); }
enr_memo_court lit_annexe_ligne(long n) { return lit(canal_53, nom_annexe_lignes, n); }

bool ecrit_texte_annexe_ligne(long n, std::string_view texte) {
  return reecrit_texte(canal_53, nom_annexe_lignes, n, texte);
}
bool ecrit_texte_annexe_reglement(long n, std::string_view texte) {
  return reecrit_texte(canal_33, nom_annexe_reglements, n, texte);
}

std::string lien_annexe(long n) {
  char b[32];
  std::snprintf(b, sizeof b, "##FICA:%06ld##", n);
  return b;
}

// Position 8 is just past the seven characters of the prefix: "##FICA:000042##" leaves "000042##",
// which reads as 42.
long numero_lien(std::string_view detail_reglement) {
  if (!txt::starts_with(detail_reglement, "##FICA:")) return 0;
  return static_cast<long>(txt::val(txt::mid(detail_reglement, 8)));
}

const std::string& erreur() { return derniere_erreur; }

}  // namespace mm_ficajo
