// Unit grille_articles: the rules of the article list grid, apart from its screen: the 40 column
// descriptors and what each cell shows, the saved editions of "wdecot61.wdo", which articles a
// selection keeps and their sort keys, the new price of a bulk price change, and the walk of a
// chain of records that stops on a loop.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/datafiles/datafile_records.h"

namespace grille_articles {

inline constexpr int nb_codes = 40;
inline constexpr const char* fichier_derniere_selection = "derlisart.wdo";
// Entries of g.colonnes_impression holding the list's filters.
inline constexpr int filtre_famille = 489;
inline constexpr int filtre_categorie = 490;
inline constexpr int filtre_fournisseur = 491;

// Writes descriptors 1 to 40 of g.descripteurs_colonnes ("caption on 20:code:width:alignment:
// flag:total"), column 16 captioned "Taux " + g.libelle_taxe, columns 9 to 13 named by the
// criteria captions of editions records 1 to 5 that start with "#I#".
void construit_descripteurs();
// Parts of descriptor `code`: its caption trimmed, nominal width, alignment digit, total flag.
std::string titre(int code);
int largeur(int code);
int alignement(int code);
bool totalise(int code);

// The rate of family `famille` (its first letter, "A" = 0 .. "T" = 19; anything else 0).
double taux_famille(std::string_view famille);
// The text of column `code` for an article, its companion and its note text (lines of 40
// characters; "" when the article has none); "" for a code outside 1 to 40.
std::string valeur_cellule(int code, const enr_article& a, const enr_article_ext& e, std::string_view note);

// The saved editions: edition n (1 to 50) is record 9 + n of "wdecot61.wdo". When record 10
// does not start with "#I#", records 10 to 59 are blanked and the current edition (its first 8
// codes) and the stock, tariff and criteria editions written. False when a write failed.
bool initialise_editions();
struct Edition {
  std::string nom;
  std::vector<int> codes;
};
Edition lit_edition(int n);  // empty name for a free slot
bool ecrit_edition(int n, const Edition& e);

// The selection options of the list.
struct Options {
  bool articles = true;
  bool prestations = true;
  bool sans_stock_non_gere = false;
  bool stock_non_nul = false;
  bool rupture = false;
};
// True when the article is listed under these options, the filters of g.colonnes_impression and
// switches 23 and 58. Deleted cards ("(NUL)") are never listed.
bool select_art(const enr_article& a, const Options& o);
// True when the search criterion (upper case) finds the article: in its upper-cased name or in
// zone characters 85 to 101 as stored; options and filters do not apply.
bool trouve_par_recherche(const enr_article& a, std::string_view critere);

// The 13 sort orders and the key of an article for order `ordre` (fixed-width fields as stored).
extern const char* const ordres_tri[13];
std::string cle_tri(const enr_article& a, int ordre);
// Sorts the (key, article) pairs as the list shows them: keys compared without letter case,
// equal keys in file order.
void trie(std::vector<std::pair<std::string, int32_t>>& liste);

// The six rounding rules of the price change.
extern const char* const arrondis[6];
// The new price from `ancien`: + `pourcentage` %, rounded to `decimales`, then rule `arrondi`
// (5: `prix_fixe` rounded to `decimales`, the percentage ignored).
double nouveau_prix(double ancien, double pourcentage, int arrondi, double prix_fixe, int decimales);

// The numbers of a chain of records from `tete`, `suivant(n)` giving the next (0 ends it), while
// numbers stay within 1 to `dernier`. `boucle` is set when a number comes back: the walk stops
// there.
std::vector<int32_t> chaine(int32_t tete, int32_t dernier, const std::function<int32_t(int32_t)>& suivant,
                            bool& boucle);

}  // namespace grille_articles
