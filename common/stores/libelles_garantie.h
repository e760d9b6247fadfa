// The six lines of the exchange and guarantee slips (tickets without prices): a 303-character
// text "#I#", a blank, then line k (28 characters) at character 5 + 30(k - 1), kept in the shared
// key/value store as "LIBCADGAR1" (characters 1 to 106) and "LIBCADGAR2" (from 107 on). The
// second key's leading blanks belong to line 4, so it is read as stored.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace fic_libelles_garantie {

inline constexpr int longueur = 303;
inline constexpr int nombre_lignes = 6;
inline constexpr int largeur_ligne = 28;
using Lignes = std::array<std::string, nombre_lignes>;

// The text of six lines, each blank-padded or cut to 28 characters.
std::string compose(const Lignes& lignes);
// The lines of a text, blanks at both ends removed; nothing when it does not begin with "#I#".
std::optional<Lignes> lignes(std::string_view texte);

// The text of the two keys: the first trimmed and padded to 106, the second as stored.
std::string lit();
// Writes both keys; false when either could not be written.
bool ecrit(std::string_view texte);

}  // namespace fic_libelles_garantie
