// An article on a quick key of a family's key file: what the key record holds once the article
// is placed on it with its own caption, price and colour, and once the key is erased.
#pragma once

#include <string>

#include "common/datafiles/datafile_records.h"

namespace touche_article {

// Writes the article into the key record: caption (cut to the field), reference, no quantity,
// the forced price "[" + the typed number written with "." (cut to the field's 10 characters),
// or blank when it equals the article's price in the amount format, colour number and the
// tariff text (touches_editeur::texte_tarif).
// The other fields keep what the key held. `saisie` is a typed price that
// txt::nombre_saisi reads ("," or "." as the decimal point).
void place(enr_article& touche, const enr_article& article, const std::string& legende,
           const std::string& saisie, int couleur);

// An erased key: no caption, reference or text, colour 0 and the forced price "[" followed by
// the amount format; the other fields (size code...) stay.
void efface(enr_article& touche);

}  // namespace touche_article
