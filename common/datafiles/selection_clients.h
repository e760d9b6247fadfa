// The post's customer selection "qzliscll.wdo": the set of customers a screen chose, handed to
// the screens that work on them. One list a post, in the program folder (never the data folder),
// plain text, one customer a line ended by CR LF: the number, optionally "#MD#" and an amount.
// Every reader and writer of the selection goes through here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace selection_clients {

inline constexpr const char* nom_fichier = "qzliscll.wdo";

struct Ligne {
  int32_t client = 0;   // customer n, record n + 1 of the customer file
  std::string montant;  // the text after the first "#MD#" ("" when the line has none)
  bool avec_montant = false;
};

// The selection's path: the bare name in the program folder of the post.
std::string chemin();

// One line read: the number at its start (blanks skipped, leading zeros ignored, 0 when none),
// the amount after "#MD#".
Ligne lit_ligne(const std::string& ligne);
// One line written, without its CR LF: the number with no leading zeros ("42"); with an amount,
// five digits, "#MD#" and the amount as given ("00042#MD#123.45").
std::string ecrit_ligne(const Ligne& l);

// The selection's lines, in file order; nothing when the file does not exist. Lines that read
// as customer 0 or less are left out.
std::optional<std::vector<Ligne>> lit();
// The customers of the selection that still exist: numbers past the customer file's count and
// deleted cards ("(NUL)" in the name) are skipped. Nothing when the file does not exist.
std::optional<std::vector<int32_t>> clients_presents();

// Replaces the whole selection with these lines. False when the file cannot be written whole
// (the caller tells it in French and keeps its list).
bool ecrit(const std::vector<Ligne>& lignes);
// The same for plain numbers, no amounts.
bool ecrit_numeros(const std::vector<int32_t>& clients);

}  // namespace selection_clients
