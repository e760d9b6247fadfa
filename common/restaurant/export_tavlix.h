// Unit export_tavlix: the menu card written for the tablet ordering router in its exchange folder
// (setting "tavltdir"; "tavlix/" under the program folder when empty): the header file (setting
// "tavltfic", "tavlix.wdo" by default), the data file "wtavlix.wdo" (servers, families, articles
// with their set-menu and composition contents, tables, button colours) and a copy of the cooking
// styles "w_styl72.wdo". Windows-1252 text, lines ended by CR LF; each file is replaced whole, so
// the router never reads half of one.
#pragma once

#include <string>

namespace export_tavlix {

inline constexpr const char* nom_donnees = "wtavlix.wdo";

// The exchange folder, ending with "/".
std::string dossier_echange();
// The "#ARTI#" line of article record n (2 to count + 1) of the article file; "" for a deleted one.
std::string ligne_article(long n);
// Writes the three files; a failure goes to the procedures log, the other files are still written.
void exporte_carte_tablettes();

}  // namespace export_tavlix
