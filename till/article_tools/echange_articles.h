// Unit echange_articles: the exchange files through which a main shop hands its articles to
// secondary shops, and their import on the other till. All three files hold Windows-1252 text
// or records:
//   - "Export_articles_echanges.dax": the header "#INTERC#" + mm-dd-yyyy + hh:mm:ss, then one
//     line per article: eleven fields at their full record width, each ended by a Tab (the prices
//     in the amount format), the article's special prices as "#SUPP#" items, CR LF;
//   - "export_touches.dax": 256-byte records, record 1 counting those after it (offset 105); for
//     each quick-key page a marker ("#NOUVTTT#" + the page file's name) and the page's records
//     1 to 51;
//   - "export_categories.dax": a copy of the quick-key category file "w_mulc93.wdo".
// The exchange carries no stock.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/articles/modiutarffi.h"
#include "common/base/dates.h"
#include "common/datafiles/datafile_records.h"

namespace echange_articles {

inline constexpr const char* nom_fichier = "Export_articles_echanges.dax";
inline constexpr const char* nom_touches = "export_touches.dax";
inline constexpr const char* nom_categories = "export_categories.dax";
inline constexpr const char* marque_entete = "#INTERC#";
inline constexpr const char* marque_page = "#NOUVTTT#";
inline constexpr const char* marque_prix = "#SUPP#";
// Special prices of one article that travel, at most.
inline constexpr int prix_max = 50;
// Records of a quick-key page: its header and 50 keys.
inline constexpr int enregistrements_page = 51;

// "#INTERC#" + mm-dd-yyyy + hh:mm:ss.
std::string entete(const dates::DateTime& quand);
// One special price: "#SUPP#" and 55 characters, "|" at 11, 17, 33, 36, 52 and 55.
std::string item_prix(const enr_tarif_article& t);
// The line of one article, without its CR LF (UTF-8).
std::string ligne_article(const enr_article& a, const enr_article_ext& e, const std::vector<enr_tarif_article>& prix);

// Writes the article exchange file at `chemin` for the references, in their order: blank ones and
// those the key index does not know are left out. `fiches` counts the articles written; false
// when the file cannot be written.
bool ecrit_articles(const std::string& chemin, const std::vector<std::string>& references, int& fiches);

// The quick-key pages in their order: the twenty "w_cai" + a..t + "48.wdo", then the data
// folder's own "w_caix*.wdo" pages.
std::vector<std::string> pages_touches();
// Writes the quick-key exchange file; a standard page missing from the data folder goes out as
// its marker and blank records, and none is created. False when the file cannot be written.
bool ecrit_touches(const std::string& chemin);
// Copies the category file of the data folder to `chemin`. False when it cannot be read or written.
bool ecrit_categories(const std::string& chemin);

// The day of a header line as the till shows dates, "dd-mm-yyyy" (the file keeps mm-dd-yyyy).
std::string jour_entete(const std::string& entete);

// The lines of the article exchange file at `chemin`, without their ends (UTF-8); none when it
// cannot be read. An exchange file is no file of the shop: its reading is not noted.
std::vector<std::string> lignes_du_fichier(const std::string& chemin);
// The first line of the file that starts with "#INTERC#" ("" when none, or no file).
std::string entete_du_fichier(const std::string& chemin);

// A quick-key page name the import may write in the data folder: "w_cai" + a letter "a" to "t"
// + "48.wdo", or "w_caix" + letters, digits, "_" and "-" + ".wdo" (any case).
bool page_acceptee(std::string_view nom);

struct Bilan {
  int creations = 0;
  int modifications = 0;
  // References the key index holds for something else (a customer card, a badge...): not imported.
  std::vector<std::string> refusees;
  // New references of thirteen digits with a wrong check digit: not imported either.
  std::vector<std::string> cles_refusees;
};
// Applies one line of the article file: its article created when its reference is new (through
// the key index, under the article file's lock), its fields set but stock, dates and counters,
// its special prices rewritten into its chain (freed first, new rows at its head). A line whose
// first field is blank changes nothing; one whose reference is not an article's code goes to
// `bilan.refusees`, a new one with a wrong EAN-13 check digit to `bilan.cles_refusees`; either
// changes nothing. False when a file could not be written.
bool importe_ligne(std::string_view ligne, Bilan& bilan);
// The fields of a line: cut at its Tabs, at most 20, field 12 the run of "#SUPP#" items.
std::vector<std::string> champs(std::string_view ligne);

// Writes the quick-key pages of the exchange file at `chemin` into the data folder: each page
// named by a marker, when its name is accepted, takes the records that follow it; the records
// of a refused page and those before the first marker are skipped. `refusees` gets the refused
// names. False when the file cannot be read, is not whole (not a whole number of records, fewer
// than its header counts) and then no page is changed, or a page cannot be written.
bool importe_touches(const std::string& chemin, std::vector<std::string>& refusees);
// Replaces the category file of the data folder by the file at `chemin`; a missing file leaves
// it as it is (true). False when it cannot be written.
bool importe_categories(const std::string& chemin);

}  // namespace echange_articles
