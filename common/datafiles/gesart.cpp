#include "common/datafiles/gesart.h"

#include "common/base/globals.h"
#include "common/datafiles/datafile_records.h"

namespace gesart {

namespace {
recfile::File articles;
recfile::File articles_ext;
}  // namespace

bool ouvre_fichier_articles() {
  if (!articles.open(fichier_donnees(nom_articles), enr_article::size)) return false;
  if (!articles_ext.open(fichier_donnees(nom_articles_ext), enr_article_ext::size)) return false;
  {
    auto verrou = articles.lock();
    if (!verrou.owns()) return false;
    if (articles.count() < 1 && !enr_article{}.write(articles, 1)) return false;
  }
  auto verrou = articles_ext.lock();
  if (!verrou.owns()) return false;
  if (articles_ext.count() < 1 && !enr_article_ext{}.write(articles_ext, 1)) return false;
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

recfile::File& fichier_articles_ext() {
  if (!articles_ext.is_open()) ouvre_fichier_articles();
  return articles_ext;
}

}  // namespace gesart
