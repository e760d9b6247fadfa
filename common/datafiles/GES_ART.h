// Unit GES_ART: article services over "w_caiar4.wdo" (256-byte enr_article) and its companion
// "w_caur44.wdo" (512-byte enr_article_ext), article n in record n + 1 of both; lookups through
// the key index; categories and set menus in the article layout.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/base/recfile.h"
#include "common/datafiles/datafile_records.h"

namespace GES_ART {

inline constexpr const char* nom_categories = "w_cate34.wdo";
// Records of a new set-menu file: its header and 120 menu lines.
inline constexpr long lignes_menu = 120;

// "A" + the trimmed code in the key index: the article number (also in g.article_trouve), or
// -1; the entry found and its position are left as X_CAIS_22::cherche_cle leaves them.
int32_t cherche_article(std::string_view code);
// The article of `code`: the number cherche_article finds when its entry is an article's (kind
// 0), else -1 (absent, or a customer card, consignment item, user badge or withdrawn card);
// g.article_trouve and the entry found are left as cherche_article leaves them. Every place that
// takes a code as an article number goes through it; the code analysis of the sale reads the
// other kinds itself.
int32_t cherche_article_seul(std::string_view code);
// "C" + the trimmed code: the customer number, or -1.
int32_t cherche_client_code(std::string_view code);
// Appends the entry "A" + code (trimmed, cut to 16 characters, case kept) to the index tail
// with the numeric values of the two texts, under the index's lock. False when it cannot write.
bool ajoute_cle_index(std::string_view code, std::string_view numero, std::string_view type);

// What the creations answer for a code of thirteen digits whose last is not the EAN-13 check
// digit (ean13::refus_cle tells it in French): no article is made of it, by any path.
inline constexpr int32_t code_refuse = -2;
// Appends a new article with the given reference (the callers search first): header count,
// article and companion records, index entry, all under the article file's lock. Leaves the
// article in g.fiche_article / g.fiche_note and its number in g.no_article; returns the number,
// code_refuse for a wrong check digit, or -1 when the files cannot be written.
int32_t cree_article(std::string_view reference);
// The article of `reference`: its number when the key index knows it as an article (`cree`
// false); 0 when the index holds it as something else (a customer card, a badge...), which is
// never turned into an article; code_refuse for a new code with a wrong check digit; otherwise
// created as cree_article does, `prepare` filling it
// before its first write, the search and the creation under the article file's lock so that two
// posts never create one reference twice (`cree` true). -1 when the files cannot be locked or written.
// `prepare_complement` fills the new companion the same way.
int32_t trouve_ou_cree_article(std::string_view reference, bool& cree,
                               const std::function<void(enr_article&)>& prepare = {},
                               const std::function<void(enr_article_ext&)>& prepare_complement = {});
// What a screen says when trouve_ou_cree_article answers 0.
inline constexpr const char* code_autre_fiche =
    "Ce code est celui d'une carte client, d'un article en dépôt ou d'un badge : il ne peut pas devenir un article !";
// One of the till's own articles (credit note "8888880000004", payment-card discount
// "8888880000005", overpayment "8888880000006"): its number when the key index knows the
// reference; otherwise created once under the article files' lock with `nom`, family `famille`
// (padded to 2 characters) and the characters 100 and 101 of its zone set to `zone_100` and
// `zone_101` (their numbers are not checked as EAN-13); -1 when the files cannot be written. An
// existing article is never renamed.
int32_t cree_article_special(std::string_view reference, std::string_view nom, std::string_view famille,
                             char zone_100, char zone_101);
// Blanks g.fiche_article and g.fiche_note (family "00", numbers 0, zones blank).
void vide_fiche_article();

// Adds `quantite` to the stock of article n at the location g.emplacement_stock (its first 6
// characters) in "W_MULTS7.WDO", creating the location's record at the head of the article's
// chain when absent; the whole update holds the multi-stock file's lock. `complete`, when given,
// changes the location's record before it is written, inside that lock: `cree` tells a record
// made by this call, `article` is the article as re-read under the lock; when it answers false
// the record is left as it stood (the call still returns true).
using CompleteDetail = std::function<bool(enr_mouvement_stock& detail, bool cree, const enr_article& article)>;
bool ajoute_stock_multi(double quantite, int32_t no_article, const CompleteDetail& complete = {});

// A stock exit of article n: `quantite` taken from its stock and added to its exits (a negative
// quantity puts it back), the record re-read and written back under the article file's lock so
// that a change made meanwhile on another post is kept; only those two fields are written. False
// when the article is not in the file or its record cannot be written. `date`, when given, is the
// field that takes today's date in the same write (date_sortie for a sale, date_entree for a
// quick exit).
bool sortie_stock(int32_t no_article, double quantite, std::string enr_article::*date = nullptr);
// The same, `avant` called under the lock with the stock as read, before the write: false from it
// writes nothing (and the call answers false).
bool sortie_stock(int32_t no_article, double quantite, const std::function<bool(float stock)>& avant);
// True when a sale of an article of stock mode `mode` (zone_infos character 100) takes its stock:
// mode "2" (by location) does, and so does a character whose value is 0 (the digit, a blank or
// any non-digit); another digit keeps no stock.
bool stock_tenu(std::string_view mode);

// The article card's save of article n: under the article file's lock, re-reads the article and
// its companion, lets `modifie` copy the card into them, then writes the article and the
// companion. What another post wrote between the card's display and this save (a sale's stock,
// say) is in the re-read records, so `modifie` keeps it by leaving those fields alone. False
// when the lock cannot be taken, the article is not in the file or a write fails.
bool enregistre_article(int32_t no_article,
                        const std::function<void(enr_article&, enr_article_ext&)>& modifie);

// The name of a file of the data folder made from an article's (or customer's) code: `prefixe`
// + the trimmed reference + `suffixe` ("P_" ... ".wdd" rentals, "I_" ... ".ico" icons, photos).
// "" for a reference that cannot name a file of the data folder: blank, or holding "/", "\",
// ".." or a control character. Every name built from a code goes through it.
std::string nom_fichier_reference(std::string_view prefixe, std::string_view reference,
                                  std::string_view suffixe);

// The ticketing movement file of an article sold as admission tickets: "B_" + the trimmed
// reference + ".wd3" in the data folder, 64-byte enr_mouvement_stock records, the number of
// movements in the count field of record 1. "" for a reference that cannot name a file of the
// data folder: blank, or holding "/", "\", ".." or a control character.
std::string nom_fichier_billets(std::string_view reference);
// Appends a movement to the article's ticketing file under the file's lock; the new number of
// movements, or -1 when the reference cannot name the file or the file cannot be written.
long ajoute_mouvement_billets(std::string_view reference, const enr_mouvement_stock& mouvement);

// Opens "w_cate34.wdo" and reads record 1 into g.fiche_categorie.
bool ouvre_categories();
recfile::File& fichier_categories();

// "m_" + the trimmed reference + ".wmo", through nom_fichier_reference: "" for a reference that
// cannot name a file of the data folder.
std::string nom_menu(std::string_view reference);
// Opens the set-menu file of the article in g.fiche_article and reads record 1 into
// g.fiche_menu; a new file gets its "#INIT#" header and 120 blank menu lines. False when the
// reference cannot name the file or the file cannot be opened or written.
bool ouvre_menu();
recfile::File& fichier_menu();

}  // namespace GES_ART
