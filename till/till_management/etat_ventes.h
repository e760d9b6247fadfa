// Unit etat_ventes: the figures of the detailed sales report. One pass over the sales journal
// keeps the lines that meet the criteria and sums them into rows keyed by reference,
// multi-stock code and family letter; the rows, sorted by family then reference, become the
// report's lines (quantity, turnover, share or margin percentage, margin before tax, family
// sub-totals, the general total and the subscription-card passages). No control is touched: the
// screen `form59` lays the lines into its grid.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "till/statistics/passages_cartes.h"

namespace etat_ventes {

inline constexpr const char* toutes_familles = "ABCDEFGHIJKLMNOPQRST";

struct Criteres {
  std::string familles = toutes_familles;  // the letters that pass; a blank never passes
  std::string debut, fin;                  // "yyyymmdd", both days included
  std::string utilisateur, poste;          // two characters each; "" = all
  std::string fournisseur;                 // 40 characters as listed; "" = all
  std::string categorie;                   // as listed; "" = all
  int32_t client = 0;                      // customer record number; 0 = all customers
  bool sans_detail_articles = false;       // one row per family
  bool gratuits = false;                   // only lines of amount 0
  bool sans_multi_stocks = false;          // variants not told apart
  bool remises = false;                    // only discounted lines
  bool sans_fiche = false;                 // lines without reference dropped
};

// One row: its key parts and its sums, rounded to two decimals after every addition.
struct Rangee {
  std::string reference;    // 15 characters, or "Sans Code (" + letter + ")  "
  std::string multi_stock;  // 6 characters, blanks when none
  std::string lettre;       // the family letter
  double quantite = 0;
  double montant = 0;       // tax included
};

struct Cumuls {
  std::vector<Rangee> rangees;  // in order of creation
  // Every kept line of every family, also of families outside the criteria, rounded to the
  // amount format after each addition: the base of the turnover share.
  double total_general = 0;
};

// The progress of a long pass: `ouvre` with the number of steps, `avance` after each one.
struct Progression {
  std::function<void(long)> ouvre;
  std::function<void()> avance;
};

// One pass over lines 1 to the count of record 1 of the journal at `chemin`; lines appended
// during the pass are not read.
Cumuls accumule(const std::string& chemin, const Criteres& c, const Progression& p = {});

// Family letter, then the reference by character code; equal rows keep their order.
void trie(std::vector<Rangee>& rangees);

struct Options {
  bool sans_detail_articles = false;
  bool gratuits = false;
  bool ca_ht = false;       // column 5 shows the amount before tax
  bool marge_pct = false;   // column 6 shows the margin percentage
  bool achat_ht = false;    // purchase prices are before tax
  bool passages = false;    // subscription-card passages added
  std::string debut, fin;   // "yyyymmdd", for the passages
};

enum class Teinte { aucune, famille, cumul };

struct Ligne {
  int numero = 0;                      // grid row
  std::array<std::string, 9> cellules;  // columns 0 to 8
  Teinte teinte = Teinte::aucune;
};

struct Tableau {
  int rangees = 0;            // the grid's number of rows, the heading row included
  std::vector<Ligne> lignes;  // the lines written, in order
  bool entetes_familles = false;  // rows per family: column 6 is "% CA", column 7 has no heading
};

// The lines of the sorted rows. Articles are looked up in the open article file.
Tableau compose(const std::vector<Rangee>& rangees, double total_general, const Options& o,
                const std::function<void()>& avance = {});

using passages::Passage;
using passages::passages_cartes;

}  // namespace etat_ventes
