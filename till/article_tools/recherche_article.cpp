#include "till/article_tools/recherche_article.h"

#include <string>

#include "common/base/globals.h"
#include "common/datafiles/GES_ART.h"

namespace recherche_article {

int32_t cherche_sans_trace(std::string_view code) {
  const std::string travail = g.texte_travail;
  const int32_t trouve = g.article_trouve;
  const int32_t n = GES_ART::cherche_article(code);
  g.texte_travail = travail;
  g.article_trouve = trouve;
  return n;
}

}  // namespace recherche_article
