// Unit stock_classe: the rules of the classified stock stclass: the catalogue of zones and its
// descriptors, the predefined and personal tables, the article filter and sort key, and the
// analysis that fills the grid (groups, subtotals, values by family and VAT rate) and its recap.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/datafiles/datafile_records.h"

namespace stock_classe {

inline constexpr int premier_parametre_personnel = 2080;  // personal tables 1 to 10
inline constexpr const char* table_personnelle_defaut = "0001060709";

// The zones offered: 10, and the three movement zones in movement mode. A descriptor holds the
// title padded to 39, the code, ":", the width on 4, ":", the group flag, ":", the alignment,
// then an optional "|" header.
std::vector<std::string> catalogue(bool mouvements);
std::string code(const std::string& descripteur);
int largeur(const std::string& descripteur);  // 0 for the designation's "xxxx"
bool groupe(const std::string& descripteur);
int alignement(const std::string& descripteur);  // the grid's code
std::string entete(const std::string& descripteur);

// The table kinds of the chooser: " 0 - Tableau standard" ... "19 - Personnel 10".
std::vector<std::string> genres();
// The zones of kind `genre` (its leading number); a personal kind reads its stored text.
std::vector<std::string> zones_du_genre(int genre, const std::string& texte_personnel,
                                        const std::vector<std::string>& catalogue);
// What a personal table stores: each zone's place in the catalogue on two digits, the first 10
// zones, left-aligned in 20 characters.
std::string texte_personnel(const std::vector<std::string>& zones);

struct Filtre {
  bool stocks_nuls = false;  // ignore stocks of 0 or less
  bool prix_nuls = false;    // ignore purchase prices of 0
  bool articles = true;
  bool prestations = false;
  std::string fournisseur;   // 40 characters as stored; "" for all
  std::string famille;       // a letter; "" for all
  std::string categorie;     // 15 characters as stored; "" for all
};
bool retenu(const enr_article& a, const Filtre& f);
// The group part (20 characters, empty without grouping) and the sort part (0 reference,
// 1 designation, 2 alphanumeric reference).
std::string cle(const enr_article& a, const std::string& code_groupe, int tri);

// One reference of the movement file: out and in over the period.
struct Mouvement {
  double sorties = 0, entrees = 0;
};
// The lines of "prvstkmb.txt": by reference (15 characters), the first line of each.
std::map<std::string, Mouvement> lit_mouvements(const std::string& chemin, std::vector<std::string>& references);

struct Resultat {
  std::vector<std::vector<std::string>> rangees;  // the grid rows below the header
  int colonne_sous_total = 0;
  double quantite = 0;
  std::array<double, 20> valeurs{};  // per family
  std::vector<std::pair<double, double>> tva;  // rate, amount, in the order met
  double valeur = 0;
  long lignes = 0;
};
struct Entree {
  std::string cle;
  enr_article article;
};
// Fills the rows for the entries (already filtered, in any order: sorted here by key, ignoring
// case), the zones validated and the movements; families' rates from `taux`.
Resultat analyse(std::vector<Entree> entrees, const std::vector<std::string>& zones,
                 const std::map<std::string, Mouvement>& mouvements, const std::array<double, 21>& taux,
                 int decimales, const std::string& devise);
// The eleven parts of the recap, one text a line.
std::vector<std::string> recapitulatif(const Resultat& r, const std::array<std::string, 21>& noms, int decimales);

}  // namespace stock_classe
