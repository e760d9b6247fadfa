#include "common/datafiles/gesart.h"

#include "common/base/globals.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/fichier_endommage.h"

namespace gesart {

namespace {
recfile::File articles;
recfile::File articles_ext;
}  // namespace

bool ouvre_fichier_articles() {
  if (!articles.open(fichier_donnees(nom_articles), enr_article::size)) return false;
  if (!articles_ext.open(fichier_donnees(nom_articles_ext), enr_article_ext::size)) return false;
  const std::string suite = "les articles dont la fiche est incomplète ne peuvent pas être vendus.";
  fichier_endommage::verifie_entier(articles, nom_articles, suite);
  fichier_endommage::verifie_entier(articles_ext, nom_articles_ext, suite);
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

void ferme_fichier_articles() {
  articles.close();
  articles_ext.close();
}

recfile::File& fichier_articles() {
  if (!articles.is_open()) ouvre_fichier_articles();
  return articles;
}

bool article_complet(long rang) { return rang >= 1 && fichier_articles().count() >= rang + 1; }

recfile::File& fichier_articles_ext() {
  if (!articles_ext.is_open()) ouvre_fichier_articles();
  return articles_ext;
}

}  // namespace gesart
