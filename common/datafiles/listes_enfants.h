// The tracking lists of the customers in "wenfo77d.wdo" (384-byte enr_journal_ventes_ext
// records): record 1 is the header whose zone_6 counts the lines ever given, records
// 10k + 11 to 10k + 18 hold the zone templates of list k (the zone name in `sceau` marks a used
// slot), and line n lives for ever in record 100 + n: its text in `texte`, its list in zone_3,
// the next line of the same customer in zone_5 (0 ends the chain), the customer's position in
// zone_6 and "(NUL)" in `sceau` once deleted. A customer's chain starts at `rang_listes` of its
// card and runs through the lines of all its lists in the order of creation.
//
// A zone template: width in twips on five digits, ":", type letter (T, M, D, C, N, L), ":",
// alignment letter (G, M, D), ":", size on two digits ("XX" unset), "XXXXXX:", the name from
// character 20 (30 characters), the choices from character 100, each followed by "|".
// A line text: "|" + zone number on two digits + ":" + value for each zone holding a value.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace listes_enfants {

inline constexpr int zones_max = 8;
inline constexpr int longueur_texte = 332;  // what a record keeps of a template or a line text
inline constexpr int largeur_min = 200;     // narrowest zone column, twips

struct Zone {
  int largeur = 0;       // twips
  char type = 'T';
  char alignement = 'G';
  int taille = 0;        // points; 0 when unset
  std::string nom;       // blanks removed at both ends
  std::vector<std::string> choix;
};

// The template as the screens read it; a field that does not begin with a number reads 0.
Zone lit_modele(std::string_view modele);
// The 332-character template of a zone: the name cut to 30 characters, the choices from
// character 100 as long as they fit whole.
std::string ecrit_modele(const Zone& z);
// A zone added by the set-up: "(Nouveau)", text, left-aligned, 1500 twips, size unset.
std::string modele_nouvelle_zone();

// A value or a choice as it may be stored: "|" would open another zone, it becomes "/".
std::string sans_separateur(std::string_view valeur);
// The text of a line from the values of zones 1, 2, ... (blanks removed; empty ones left out),
// not cut.
std::string texte_ligne(const std::vector<std::string>& valeurs);
// The values of a line text by zone number.
std::map<int, std::string> valeurs_ligne(std::string_view texte);

// Writes the templates of list `liste` (0 to 8) to its slots 1 to zones.size(), the other slots
// freed. False, told in the message box, when the file cannot be written.
bool enregistre_modeles(int liste, const std::vector<Zone>& zones);

struct Ligne {
  int32_t numero = 0;
  std::string texte;  // blanks removed at both ends
};
struct Lignes {
  std::vector<Ligne> lignes;  // the live lines of the list, in chain order
  int32_t queue = 0;          // the last line of the customer's chain, whatever its list; 0 = none
};
// The live lines of list `liste` of the customer at position `client` (record client + 1).
Lignes lit_lignes(int32_t client, int liste);

// Gives a new line of list `liste` to the customer at position `client` and links it at the
// true end of the customer's chain, all under the file's lock (the customer card under the
// customer file's). The line's number, or 0 when refused (told in the message box).
int32_t cree_ligne(int32_t client, int liste);
// Replaces the text of line n (its first 332 characters), its links and marker kept.
bool ecrit_ligne(int32_t numero, std::string_view texte);
// Marks line n deleted; it keeps its record and its place in the chain.
bool supprime_ligne(int32_t numero);

}  // namespace listes_enfants
