// The change of an article's reference in the files that name it by reference: the sales
// journal's lines (ticket totals excepted), resealed line by line inside the journal's span, and
// the stock receipt lines. References are compared as stored, 15 characters, case and blanks
// included.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace CAISSE {
class EcritureJournal;
}

namespace reference_article {

// The new reference read from an answer: the number at its start, rounded and written whole
// ("12.7" gives "13", "0045" "45", "12AB" "12"); "" when that number is 0 (letters only, empty).
std::string lue(std::string_view saisie);

// The first article whose 15-character reference is `reference` (padded), 0 when none.
int32_t article_de_reference(std::string_view reference);

struct Remplacement {
  long lignes = 0;    // lines that now carry the new reference
  long refusees = 0;  // lines left as they were: their seal no longer checked or a write failed
  std::string erreur;  // why the first refused line was refused
};

// Journal lines 1 to the count, other than ticket totals ("T"), whose reference is `ancienne`:
// rewritten with `nouvelle` and resealed through the caller's span.
Remplacement remplace_journal(CAISSE::EcritureJournal& span, std::string_view ancienne,
                              std::string_view nouvelle);
// Receipt lines of "W_CAIREC.WDO" whose reference is `ancienne`, under the file's lock.
Remplacement remplace_receptions(std::string_view ancienne, std::string_view nouvelle);

}  // namespace reference_article
