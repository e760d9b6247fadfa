// Unit reglages_poste: the file that holds this post's receipt-printer and drawer settings for
// the printer tool, as g.canal_peripheriques names it (20 the parameter file "w_cai020.wdo", 120
// the post's "w_perifx.wdo").
#pragma once

#include <string>
#include <string_view>

namespace printer_setup::reglages_poste {

// Record n (20 characters) of that file.
std::string lit(int n);
// Stores `texte` cut or blank-padded to 20 characters as record n; "w_perifx.wdo" is opened
// when it is not yet. False when the write failed.
bool ecrit(int n, std::string_view texte);
// The same record in the parameter file and in "w_perifx.wdo", in that order.
bool ecrit_les_deux(int n, std::string_view texte);

}  // namespace printer_setup::reglages_poste
