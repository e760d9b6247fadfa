#include "common/datafiles/gesart.h"

#include <algorithm>
#include <string>

#include "common/base/globals.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/stores/reparation.h"

namespace gesart {

namespace {
recfile::File articles;
recfile::File articles_ext;
}  // namespace

namespace {

const char* const suite_articles = "aucun article n'est vendu ni aucune vente écrite tant qu'il n'est pas restauré.";

// Why the open article file cannot be trusted: a count outside its records (random bytes), or
// empty beside a companion that holds articles. "" when sound; a cut inside a record is told by
// the whole-record check.
std::string dommage_ouvert() {
  if (articles.size_bytes() == 0)
    return articles_ext.count() > 1 ? "il est vide alors que " + std::string(nom_articles_ext) + " contient " +
                                          std::to_string(articles_ext.count() - 1) + " articles"
                                    : "";
  const long n = recfile::get_i32(articles.read(1), offset_nb_articles);
  if (n < 0 || n > articles.count() - 1)
    return "son en-tête annonce " + std::to_string(n) + " articles pour " +
           std::to_string(std::max(0L, articles.count() - 1)) + " fiches";
  return {};
}

}  // namespace

bool ouvre_fichier_articles() {
  if (!articles.open(fichier_donnees(nom_articles), enr_article::size)) return false;
  if (!articles_ext.open(fichier_donnees(nom_articles_ext), enr_article_ext::size)) return false;
  const std::string suite = "les articles dont la fiche est incomplète ne peuvent pas être vendus.";
  fichier_endommage::verifie_entier(articles, nom_articles, suite);
  fichier_endommage::verifie_entier(articles_ext, nom_articles_ext, suite);
  // A damaged file is told once and kept as it is: no header is written over it.
  if (const std::string d = dommage_ouvert(); !d.empty()) {
    static std::string signale;
    if (signale != articles.path() + d) {
      signale = articles.path() + d;
      signale_reparation(fichier_endommage::constat(articles.path(), nom_articles, d, suite_articles));
    }
    return true;
  }
  // Only an empty file gets its header: a cut one is kept as it is.
  {
    auto verrou = articles.lock();
    if (!verrou.owns()) return false;
    if (articles.size_bytes() == 0 && !enr_article{}.write(articles, 1)) return false;
  }
  auto verrou = articles_ext.lock();
  if (!verrou.owns()) return false;
  if (articles_ext.size_bytes() == 0 && !enr_article_ext{}.write(articles_ext, 1)) return false;
  return true;
}

std::string dommage_articles() {
  if (!articles.is_open()) {
    // No article file yet: nothing to trust or distrust, and nothing is created here.
    if (!recfile::exists_at_least(fichier_donnees(nom_articles), 1) &&
        !recfile::exists_at_least(fichier_donnees(nom_articles_ext), 1))
      return {};
    if (!ouvre_fichier_articles()) return {};
  }
  if (const std::string d = dommage_ouvert(); !d.empty()) return d;
  return fichier_endommage::taille_non_entiere(articles);
}

void ferme_fichier_articles() {
  articles.close();
  articles_ext.close();
}

recfile::File& fichier_articles() {
  if (!articles.is_open()) ouvre_fichier_articles();
  return articles;
}

bool article_complet(long rang) {
  return rang >= 1 && fichier_articles().count() >= rang + 1 && dommage_ouvert().empty();
}

recfile::File& fichier_articles_ext() {
  if (!articles_ext.is_open()) ouvre_fichier_articles();
  return articles_ext;
}

}  // namespace gesart
