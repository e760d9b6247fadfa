// Unit touches_editeur: what the quick-key editor puts into a key record (an article, a macro,
// a sub-category call, a background colour, an erase) and the sub-category file "w_mulc93.wdo"
// it keeps (list, creation under the file's lock, deletion). No control is touched here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/datafiles/datafile_records.h"

namespace touches_editeur {

// The tooltip of an article key: the trimmed name + " (Tarif : " + the price in the amount
// format + ")".
std::string texte_tarif(const std::string& designation, double prix);

// An article key: a copy of the article record with its name trimmed, no quantity (Double 55),
// the colour of the companion's key colour digit (offset 222) and the tariff text.
enr_article touche_article(const enr_article& article, const enr_article_ext& complement);

// An erased key: reference, name, text and forced price blank, no quantity, the default colour;
// the size code (93) and the price (63) stay.
void efface_touche(enr_article& touche, int16_t couleur_defaut);

// The reference of macro key n: the root followed by n on six digits, completed to EAN-13 by its
// check digit; "" when the root does not give a code that can be encoded.
std::string reference_macro(const std::string& racine, int n);
// A macro key: that reference, the trimmed label as its name, the text "Macro Commande ".
void fait_touche_macro(enr_article& touche, const std::string& reference, const std::string& libelle);
// A sub-category call: "#SG#" + n on four digits, the caption typed, "Appelle la sous-catégorie "
// + the sub-category's name.
void fait_touche_sous_categorie(enr_article& touche, int n, const std::string& legende, const std::string& nom);
// A background: colour `couleur` (offset 222), columns 71 to 73 of the text blank, so that a
// picture key becomes a colour key.
void met_fond(enr_article& touche, int couleur);

// ---- Sub-categories

struct SousCategorie {
  std::string nom;  // trimmed
  int numero = 0;
};
// Sub-categories 1 to the header's number whose key is not "#####" (deleted), in number order.
// Empty when the file cannot be opened.
std::vector<SousCategorie> sous_categories();
// The trimmed name of sub-category n ("" when the file cannot be read).
std::string nom_sous_categorie(int n);
// Creates sub-category `nom`: under the file's lock the header's number is raised, record n + 1
// gets today's date "mm-dd-yyyy" as its key and the name. The new number, or 0 with `erreur`
// (a French sentence) when the file stays busy `attente_ms` or cannot be written.
int cree_sous_categorie(const std::string& nom, std::string& erreur, int attente_ms = 10000);
// Marks sub-category n deleted ("#####" as its key); its key file and the keys calling it stay.
bool supprime_sous_categorie(int n, std::string& erreur);

}  // namespace touches_editeur
