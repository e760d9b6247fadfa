// The article exchanges of the import and export tools: composed menus read from "impmenu.txt"
// (menu reference TAB unused TAB component reference) into the articles and their "m_*.wmo"
// menu files, and the whole article file written as "import.txt" in the 'ART' layout of the
// article import, stocks at 0.
#pragma once

#include <string>
#include <vector>

#include "common/datafiles/datafile_records.h"

namespace echanges_art {

inline constexpr const char* fichier_menus = "impmenu.txt";
inline constexpr const char* fichier_export = "import.txt";
inline constexpr int tabulations_max = 997;

struct LigneMenu {
  std::string menu;       // field 1, trimmed; never empty
  std::string composant;  // field 3 as read
};
// The lines of the composed-menu file, checked whole: a file that cannot be read, a NUL byte or
// a line of more than 997 TABs gives false and nothing. Lines without a menu reference are left.
bool lit_menus(const std::string& chemin, std::vector<LigneMenu>& lignes, std::string& erreur);
// Deletes every "m_*.wmo" file of the data folder (any case); false, with the file, when one
// cannot be deleted (those before it are gone).
bool efface_menus(std::string& erreur);
// Each line: its menu article (by the key index) becomes a composed menu (family "XX", the
// former family kept in its companion, "#MENU#"), and the component joins the first free record
// of its menu file unless it is there already. Unknown articles are passed over.
bool importe_menus(const std::vector<LigneMenu>& lignes, std::string& erreur);

// One 'ART' line of an article and its companion (19 zones, each followed by TAB).
std::string ligne_art(const enr_article& a, const enr_article_ext& x);
// "import.txt" in `dossier`, one CR LF line per live article in file order; the count written.
bool exporte_art(const std::string& dossier, long& fiches, std::string& erreur);

}  // namespace echanges_art
