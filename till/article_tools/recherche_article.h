// The article of a code looked up for a screen that keeps the caller's state: GES_ART's lookup
// leaves its key in the work string and its answer in g.article_trouve, which the screens'
// callers may still hold.
#pragma once

#include <cstdint>
#include <string_view>

namespace recherche_article {

// GES_ART::cherche_article_seul(code) (an article's entry only) with g.texte_travail and g.article_trouve left as they were.
int32_t cherche_sans_trace(std::string_view code);
// True when the key index holds `code`, whatever it names (article, card, badge...), with the
// same state kept: a new code must clash with none of them.
bool code_pris_sans_trace(std::string_view code);

}  // namespace recherche_article
