// The rows of the orders-in-progress list: the open orders of every post's order file, one row
// each, with the texts of the list's columns, sorted and filtered as the list asks.
//   0 delivery, "N° " + number, order date     1 name and address lines
//   2 sale-line labels                          3 sale-line prices
//   4 total                                     7 key + ":" + order file name
//   8 "#carte:" text                            10 sort key
#pragma once

#include <array>
#include <string>
#include <vector>

namespace commad_liste {

struct Rangee {
  std::array<std::string, 11> col;
  int hauteur = 500;  // twips
  int lignes = 0;     // sale lines shown
};

// The entry number a scanned order code carries (its characters 6 to 11) when the hand-over
// text is "#RECH#" + the code; -1 otherwise.
long numero_cherche(const std::string& titre_dialogue);

// Every order not yet taken back in the order files of the data folder, in file order; only the
// one whose entry number is `numero` when it is not -1. An unreadable file is skipped and named
// in `erreurs`.
std::vector<Rangee> lit_commandes(long numero, std::vector<std::string>* erreurs = nullptr);

// Oldest first by the sort key (newest first when `inverse`); below 500 orders only.
void trie(std::vector<Rangee>& rangees, bool inverse);
// Keeps the rows of the customer "#carte:" + number.
void filtre_client(std::vector<Rangee>& rangees, const std::string& filtre);
// Keeps the rows whose name, first column or sale lines hold the text, case aside.
void filtre_recherche(std::vector<Rangee>& rangees, const std::string& recherche);

// The key and the order file's name of a row's column 7.
std::string cle_de(const Rangee& r);
std::string fichier_de(const Rangee& r);

}  // namespace commad_liste
