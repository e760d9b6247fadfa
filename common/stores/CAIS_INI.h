// The parameter file "w_cai020.wdo" of the data folder: parameter n is record n, one
// 20-character text. Every read and write goes to the file (no cache), so every post sees a
// write on its next read. Also the family table and the fitting of a text into a printed column.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/base/rec.h"

struct enr_parametre : rec::Record<enr_parametre, 20> {
  std::string texte;
  static constexpr auto layout() { return rec::layout(rec::text(&enr_parametre::texte, 20)); }
};
static_assert(enr_parametre::layout().size() == 20);

namespace CAIS_INI {

// Record n of any file of 20-character records kept as the parameter file keeps them (the per-post
// files, the display and drawer settings): read with its blanks kept, written cut or padded.
std::string lit_texte(const recfile::File& f, long n);
bool ecrit_texte(recfile::File& f, long n, std::string_view texte);

inline constexpr const char* nom_fichier_parametres = "w_cai020.wdo";

// Tags at the start of a parameter's value.
inline constexpr std::string_view tag_init = "#INIT#";
inline constexpr std::string_view tag_i = "#I#";
inline constexpr std::string_view tag_format = "#.#";
inline constexpr std::string_view tag_l = "#L#";
inline constexpr std::string_view tag_t = "#T#";
inline constexpr std::string_view tag_devise = "#D#";
inline constexpr std::string_view tag_version = "#V#";
inline constexpr std::string_view tag_codes = "#P#";
inline constexpr std::string_view tag_notva = "#NOTVA#";
inline constexpr std::string_view tag_autn = "#AUTN#";
inline constexpr std::string_view tag_nfid = "#NFID#";
inline constexpr std::string_view tag_ii = "#II#";
inline constexpr std::string_view tag_ok = "#OK#";

// Opens (or reopens) g.chemin_donnees + "w_cai020.wdo" for the rest of the run. False, with a
// French message in erreur_parametres(), when the file cannot be opened.
bool ouvre_parametres();
void ferme_parametres();
bool parametres_ouverts();
const std::string& erreur_parametres();

// The 20 characters of parameter n, trailing blanks kept (blanks past the end of the file).
// Opens the file first when it is not open yet.
std::string lit_parametre(int n);
// Stores `texte` cut or blank-padded to 20 characters as parameter n, at once. False when the
// file cannot be written.
bool ecrit_parametre(int n, std::string_view texte);
// A counter shared between posts: under the parameter file's lock, reads parameter n and stores
// what `suivant` makes of its 20 characters, so two posts never take the same value. False,
// with a French message in erreur_parametres(), when the lock (10 s at most) or the write
// failed; the parameter is then unchanged.
bool leve_parametre(int n, const std::function<std::string(const std::string& actuel)>& suivant);

// The two item pictures of parameter 67 ("#I#" + articles picture number + ":" + services
// picture number, two digits each); a value without its tag is first rewritten "#I#00:01".
std::array<int, 2> jeu_icones();

// True when `valeur` starts with `tag`.
bool a_tag(std::string_view valeur, std::string_view tag);
// Parameter n's text after `tag` (untrimmed), or nothing when the parameter does not start
// with the tag (the parameter is "not set").
std::optional<std::string> lit_tag(int n, std::string_view tag);
// Parameter n's text after `tag`, trimmed; when not set, `defaut`, written back as tag + defaut
// when `ecrit_defaut` says so.
std::string lit_tag_ou_defaut(int n, std::string_view tag, std::string_view defaut,
                              bool ecrit_defaut = true);

// A colour written after a record's tag: decimal ("16777215", "-2147483633"), or "&H" hexadecimal
// ending in "&" ("&H00FFFFFF&"); leading blanks skipped, a text without a number gives 0.
int32_t valeur_couleur(std::string_view texte);

// Fills g.tab_noms_taux and g.tab_taux_tva (entries 0 to 19, families "A" to "T") from
// parameters 100 to 119 and 140 to 159; entry 20 is left as it is.
void charge_familles();

// Width of a text in the current printer font, in the printer units of the column widths.
using MesureTexte = std::function<double(std::string_view)>;
// Replaces the measure of coupe_largeur, which is the current printer's text width
// (print::current()); nullptr restores it.
void regle_mesure_texte(MesureTexte mesure);

// The text trimmed, then shortened by its last characters until its printed width is at most
// `largeur` - 22; "" when the column is narrower than 22 units.
std::string coupe_largeur(std::string_view texte, double largeur);
std::string coupe_largeur(std::string_view texte, double largeur, const MesureTexte& mesure);

}  // namespace CAIS_INI
