/*
 * Wraps two GES_ART lookups so that the globals they overwrite are put back before the caller gets
 * the result.
 */
#include "till/article_tools/recherche_article.h"

#include <string>

#include "common/base/globals.h"
#include "common/datafiles/GES_ART.h"

namespace recherche_article {

namespace {
template <typename Recherche>
int32_t sans_trace(Recherche recherche) {
  // The work string is copied, not referenced, since the lookup overwrites it; the result is held
  // in n until both globals are restored.
  const std::string travail = g.texte_travail;
  const int32_t trouve = g.article_trouve;
  const int32_t n = recherche();
  g.texte_travail = travail;
  g.article_trouve = trouve;
  return n;
}
}  // namespace

int32_t cherche_sans_trace(std::string_view code) {
  return sans_trace([&] { return GES_ART::cherche_article_seul(code); });
}

bool code_pris_sans_trace(std::string_view code) {
  return sans_trace([&] { return GES_ART::cherche_article(code); }) > 0;
}

}  // namespace recherche_article
