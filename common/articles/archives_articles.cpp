/*
 * Deletes articles in two stages: archive_article() copies an article to the backup files and
 * marks its designation, and compacte() later closes the gaps and renumbers. Article n is record n
 * + 1 throughout, record 1 being the header with the count. Failures go through one shared text,
 * read by erreur() and cleared at the start of those two functions. Locks nest in one order,
 * articles then backup, as when compacte() calls archive_copie(); taking them the other way round
 * could leave two posts waiting for each other.
 */
#include "common/articles/archives_articles.h"

#include "common/articles/reindex.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"

namespace archives_articles {

namespace {

std::string derniere_erreur_archives;

// Returns false so that a bool function can return the call itself; the others add ", -1" or ", c"
// to give their own failure value.
bool echec_archives(const std::string& texte) {
  derniere_erreur_archives = texte;
  return false;
}

}  // namespace

const std::string& erreur() { return derniere_erreur_archives; }

bool est_supprime(std::string_view designation) { return txt::starts_with(designation, marque_supprime); }

std::string note_suppression() {
  const dates::DateTime t = dates::now();
  return txt::left("supprimé par : " + txt::zeros(g.utilisateur_fichier, 2) + " le " + dates::format(t.date) +
                       " - " + dates::hour_minute(t),
                   30);
}

// The copy comes first, so no article is marked without a backup. Its lock is released before
// marque() takes the one on the articles. With 11 records in the file, n may be 1 to 10.
long archive_article(int32_t n) {
  derniere_erreur_archives.clear();
  if (n < 1 || n + 1 > gesart::fichier_articles().count())
    return echec_archives("L'article " + std::to_string(n) + " n'est pas dans le fichier des articles."), -1;
  const long k = archive_copie(n);
  if (k < 0 || !marque(n)) return -1;
  return k;
}

long archive_copie(int32_t n) {
  recfile::File& articles = gesart::fichier_articles();
  recfile::File& companions = gesart::fichier_articles_ext();
  recfile::File sauvegarde(recfile::resolve(fichier_donnees(nom_sauvegarde)), enr_article::size);
  recfile::File sauvegarde_complements(recfile::resolve(fichier_donnees(nom_sauvegarde_complements)),
                                       enr_article_ext::size);
  if (!sauvegarde.is_open()) return echec_archives(sauvegarde.error()), -1;
  if (!sauvegarde_complements.is_open()) return echec_archives(sauvegarde_complements.error()), -1;

  auto verrou = sauvegarde.lock();
  if (!verrou.owns()) return echec_archives(sauvegarde.error()), -1;
  std::string entete = sauvegarde.read(1);
  // Read under the lock, so two posts cannot take the same number. A count of 4 gives k = 5,
  // stored at record 6.
  const long k = rec::get(entete, &enr_article::nb_fiches) + 1;
  const std::string article = articles.read(n + 1);
  enr_article_ext copie = enr_article_ext::read(companions, n + 1);
  // Padded so that the fifth criterion has its place even when the text was shorter; only the copy
  // is stamped, not the live companion.
  copie.zone_complement = txt::pad_right(copie.zone_complement, 450);
  ecrit_sous_champ(copie.zone_complement, complement_article::critere_5, note_suppression());
  rec::put(entete, &enr_article::nb_fiches, static_cast<int32_t>(k));
  if (!sauvegarde.write(k + 1, article) || !copie.write(sauvegarde_complements, k + 1) ||
      !sauvegarde.write(1, entete))
    return echec_archives(!sauvegarde.error().empty() ? sauvegarde.error() : sauvegarde_complements.error()), -1;
  return k;
}

bool marque(int32_t n) {
  recfile::File& articles = gesart::fichier_articles();
  auto verrou = articles.lock();
  if (!verrou.owns()) return echec_archives(articles.error());
  std::string article = articles.read(n + 1);
  const std::string nom = rec::get(article, &enr_article::designation);
  rec::put(article, &enr_article::designation, marque_supprime + nom);
  if (!articles.write(n + 1, article)) return echec_archives(articles.error());
  return true;
}

// Also gives 1 when n is 1 or less, so the caller may receive an article that is itself marked.
int32_t precedent_vivant(int32_t n) {
  recfile::File& articles = gesart::fichier_articles();
  for (int32_t i = n - 1; i >= 1; --i) {
    if (i + 1 > articles.count()) continue;
    if (!est_supprime(enr_article::read(articles, i + 1).designation)) return i;
  }
  return 1;
}

// With articles 1 to 5 of which 2 and 4 are marked, `nouveaux` becomes 1, 0, 2, 0, 3 and `gardes`
// 3. An article only moves to a lower number, onto a record already read, so nothing pending is
// overwritten. Early returns leave `ok` false.
Compactage compacte(bool archive) {
  derniere_erreur_archives.clear();
  Compactage c;
  recfile::File& articles = gesart::fichier_articles();
  recfile::File& companions = gesart::fichier_articles_ext();
  auto verrou = articles.lock();
  if (!verrou.owns()) return echec_archives(articles.error()), c;

  const int32_t n = rec::get(articles.read(1), &enr_article::nb_fiches);
  for (int32_t i = 1; i <= n && i + 1 <= articles.count(); ++i) {
    const std::string article = articles.read(i + 1);
    if (est_supprime(rec::get(article, &enr_article::designation))) {
      // The new text is built around archive_copie()'s own error before it replaces it, so the
      // cause is kept.
      if (archive && archive_copie(i) < 0)
        return echec_archives("l'article à la position " + std::to_string(i) + " n'a pas pu être archivé (" +
                              derniere_erreur_archives + ")."),
               c;
      c.nouveaux.push_back(0);
      continue;
    }
    ++c.gardes;
    c.nouveaux.push_back(c.gardes);
    if (c.gardes == i) continue;  // still at its own place
    c.deplaces = true;
    if (!articles.write(c.gardes + 1, article) || !companions.write(c.gardes + 1, companions.read(i + 1)))
      return echec_archives(!articles.error().empty() ? articles.error() : companions.error()), c;
  }

  // The header is read again and only its count changed; records past the new count stay in the
  // file but are no longer counted.
  std::string entete = articles.read(1);
  rec::put(entete, &enr_article::nb_fiches, c.gardes);
  if (!articles.write(1, entete)) return echec_archives(articles.error()), c;
  // The articles are renumbered: no entry of the former index is kept.
  std::string erreur;
  // Removing only the last articles moves nothing, and the index is then not rewritten.
  if (c.deplaces && !reindex::ecrit_index(reindex::entrees(), -1, erreur))
    return echec_archives("l'index des codes n'a pas pu être reconstruit (" + erreur + ")."), c;
  c.ok = true;
  return c;
}

}  // namespace archives_articles
