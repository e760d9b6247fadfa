// Unit gesfontpp: the font list that the ticket designer offers, "fontprin.wdo" of the program
// folder, one name a line ended by CR LF, in the current printer's order; record 91 of the
// per-post parameter file holds the number of names written.
#pragma once

namespace gesfontpp {

inline constexpr const char* nom_polices = "fontprin.wdo";
inline constexpr int fiche_nombre_polices = 91;

// Rewrites the list when the printer's font count differs from record 91, then record 91; the
// file is not touched, even when missing, when the counts agree. A list that cannot be written
// leaves record 91 as it was, so that the next opening tries again.
void actualise_polices();

}  // namespace gesfontpp
