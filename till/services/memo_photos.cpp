/*
 * Keeps the photo memos in a file of fixed-size records, searched in order by a key made from the
 * photo's name. Both public calls open the file for themselves through ouvre_memos, so no handle
 * or state outlives a call. The number found by recherche_memo is what ecrit_memo needs to rewrite
 * that memo.
 */
#include "till/services/memo_photos.h"

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/datafiles/mm_ficajo.h"

namespace memo_photos {

namespace {

// In this file the short-memo record's fields carry: `texte` the memo, `blanc` the photo's key,
// `numero` the count (record 1 only).
constexpr int kPlaceCompteMemos = rec::offset_of(&enr_memo_court::numero);

// Opens the memo file, starting its count record when it is new; a file that is not a whole
// number of records is reported and left alone.
bool ouvre_memos(recfile::File& f, std::string& erreur) {
  const std::string chemin = recfile::resolve(fichier_donnees(nom_memos));
  if (!f.open(chemin, enr_memo_court::size)) {
    erreur = "Le fichier des mémos photos « " + chemin + " » n'a pas pu être ouvert : " + f.error();
    return false;
  }
  if (const std::string raison = fichier_endommage::taille_non_entiere(f); !raison.empty()) {
    erreur = fichier_endommage::constat(chemin, nom_memos, raison, "les mémos des photos ne sont ni lus ni écrits.");
    return false;
  }
  if (f.size_bytes() > 0) return true;
  const recfile::File::Lock verrou = f.lock();
  if (!verrou.owns()) {
    erreur = "Le fichier des mémos photos « " + chemin + " » est occupé par un autre poste.";
    return false;
  }
  // The size is tested again under the lock, because another till may have written the count
  // record since the first test.
  if (f.size_bytes() == 0 && !enr_memo_court{}.write(f, 1)) {
    erreur = "Le fichier des mémos photos « " + chemin + " » n'a pas pu être écrit : " + f.error();
    return false;
  }
  return true;
}

}  // namespace

std::string cle_memo(std::string_view photo) {
  // Blanks are added before the cut, so short and long names both give 18 characters:
  // "CH_12_3.jpg" becomes "ch_12_3.jpg" and 7 blanks.
  return txt::left(txt::lcase(txt::trim(photo)) + std::string(longueur_cle, ' '), longueur_cle);
}

bool recherche_memo(std::string_view photo, Memo& memo, std::string& erreur) {
  memo = Memo{};
  recfile::File f;
  if (!ouvre_memos(f, erreur)) return false;
  const std::string cle = cle_memo(photo);
  const long nombre = enr_memo_court::read(f, 1).numero;
  for (long k = 1; k <= nombre; ++k) {
    const enr_memo_court r = enr_memo_court::read(f, k + 1);
    if (txt::pad_right(r.blanc, longueur_cle) != cle) continue;
    memo.numero = k;
    memo.texte = txt::trim(r.texte);
    return true;
  }
  // Finding no memo is a success: memo.numero stays 0.
  return true;
}

long ecrit_memo(std::string_view photo, long numero, const std::string& texte, std::string& erreur) {
  recfile::File f;
  if (!ouvre_memos(f, erreur)) return 0;
  const std::string memo = txt::left(texte, longueur_memo);
  if (numero > 0) {
    // The record is read first so that its key survives; only the text changes.
    enr_memo_court r = enr_memo_court::read(f, numero + 1);
    r.texte = memo;
    if (r.write(f, numero + 1)) return numero;
  } else {
    enr_memo_court r;
    r.texte = memo;
    r.blanc = cle_memo(photo);
    const long n = f.append_counted(kPlaceCompteMemos, r.encode());
    if (n > 0) return n;
  }
  erreur = "Le mémo de la photo n'a pas pu être enregistré dans « " + f.path() + " » : " + f.error();
  return 0;
}

}  // namespace memo_photos
