// Deleted articles: a deleted article is copied into the backup files "w_sav_art4.wd1" (256-byte
// article records) and "w_sav_aru4.wd1" (512-byte companions), deletion k at record k + 1 of
// both, the count k in `nb_fiches` of record 1 of the first; then its designation is marked
// "(NUL)". The compaction removes the marked articles from the article files and renumbers
// those that followed them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace archives_articles {

inline constexpr const char* nom_sauvegarde = "w_sav_art4.wd1";
inline constexpr const char* nom_sauvegarde_complements = "w_sav_aru4.wd1";
inline constexpr const char* marque_supprime = "(NUL)";

// The designation of a deleted article begins with "(NUL)".
bool est_supprime(std::string_view designation);

// "supprimé par : " + user number on two digits + " le " + "dd-mm-yyyy - hh:nn", cut to the 30
// characters of the fifth criterion.
std::string note_suppression();

// Backs article n up and marks it deleted. The backup count is raised and both copies written
// under the lock of "w_sav_art4.wd1" (the count last, so a copy is counted only once whole);
// the mark re-reads the article under the article files' lock and changes only its designation.
// The backup number k, or -1 when nothing could be done (erreur() tells; the article is then
// not marked).
long archive_article(int32_t n);
// The one archive writer: article n as it stands (marked or not) and its companion, stamped with
// note_suppression(), copied at record k + 1 of both archive files, then the count k written,
// all under the lock of "w_sav_art4.wd1". k, or -1 (erreur() tells).
long archive_copie(int32_t n);
// Marks article n deleted: "(NUL)" before its designation, re-read and written under the article
// files' lock. False when it could not be written (erreur()).
bool marque(int32_t n);

// The nearest article below n that is not deleted; 1 when there is none.
int32_t precedent_vivant(int32_t n);

struct Compactage {
  bool ok = false;
  int32_t gardes = 0;              // articles left, the new nb_fiches
  bool deplaces = false;           // an article took a new number
  std::vector<int32_t> nouveaux;   // nouveaux[i - 1]: new number of article i, 0 once removed
};
// Removes the deleted articles from both article files, moving the others down, then writes
// the new count. Holds the article files' lock through the pass, so that an article created
// meanwhile on another post is neither overwritten nor left out of the count; when an article
// moved, the key index is rebuilt before the lock is released, so that every post finds each
// code under its new number.
// With `archive`, each deleted article met is first copied by archive_copie; a copy that fails
// stops the pass (erreur() names the article), the articles before it already moved.
Compactage compacte(bool archive = false);

// French text of the last failure.
const std::string& erreur();

}  // namespace archives_articles
