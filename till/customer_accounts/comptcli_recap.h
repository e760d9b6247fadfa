// What the two prints of the article recap share.
#pragma once

#include <string>

namespace comptcli_recap {

// One recap row of family letter `famille` and amount `montant` (tax included) added to
// g.montant_travail and to the breakdown by rate; g.total_ht_document is the sum of its bases.
void cumule_rang(const std::string& famille, double montant);

}  // namespace comptcli_recap
