// Unit regles_codes_barres: the rules of the barcode settings and of the macro keys, apart from
// their screens: what a typed value stores, the tidying of the special barcode table and the
// texts its grid and list show.
//
// A special barcode entry is 40 characters: root 1-13, blanks 14-19, family letter 20 ("A" to
// "T"), label 21-40, which may hold "#" + position + length of the amount in the barcode.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace regles_codes_barres {

inline constexpr int longueur_entree = 40;

// Parameter 59 from the typed length: "#L#" + the value rounded, on two digits, for 4 to 14;
// nothing (the record keeps its value) otherwise.
std::optional<std::string> longueur_enregistree(std::string_view saisie);
// Parameter 74 from the typed coefficient: "#C#" + the number written with "." when it reads as
// a number ("," or "." as the decimal point) above 0; nothing otherwise (the till divides by it).
std::optional<std::string> coefficient_enregistre(std::string_view saisie);
inline constexpr const char* message_coefficient =
    "Le coefficient de correction de la balance doit être un nombre supérieur à 0 (exemple : 6,55957). "
    "Rien n'a été enregistré.";
// The substitution root of parameter 1985: 1 to 4 digits (blanks around them ignored), written on
// four digits; nothing for any other answer.
std::optional<std::string> racine_substitution(std::string_view reponse);
inline constexpr const char* message_racine_substitution =
    "La racine doit compter de 1 à 4 chiffres, sans signe ni virgule : la racine n'a pas été changée.";
// The root of the macro codes of parameter 1965: exactly six digits (blanks around them ignored).
std::optional<std::string> racine_macros(std::string_view reponse);
inline constexpr const char* message_racine_macros =
    "La racine des macros doit compter exactement 6 chiffres : la racine n'a pas été changée.";

// The table g.codes_speciaux, entries 1 to n: blank entries taken out (the rest keep their
// order, elements past the new count keep their texts), then sorted in descending order of
// their 40 characters, so that of two roots where one begins the other the longer comes first.
void range_table(std::array<std::string, 501>& table, int& n);

// The list line of an entry: root, " : Fam (", letter, ") - ", label.
std::string ligne_liste(std::string_view entree);
// Position and length of the amount as the grid shows them, from the label of 20 characters:
// the two characters after its first "#" ("9" and "4" without one); a blank stays empty.
std::array<std::string, 2> position_longueur(std::string_view libelle);
// The family letter of the chooser's answer: "0" to "19" give "A" to "T", anything else "A".
char famille_choisie(std::string_view reponse);
// The family letter typed in the list editor, in upper case: its first character when the answer
// lies between "A" and "T" (the whole answer compared), "A" otherwise.
char famille_tapee(std::string_view reponse);
// The entry with characters from..from + width - 1 replaced by `texte` blank-padded or cut.
std::string remplace_zone(std::string_view entree, int de, int largeur, std::string_view texte);

// The question of erasing a macro's string.
std::string question_effacement_macro(std::string_view chaine);

}  // namespace regles_codes_barres
