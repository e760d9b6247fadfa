// Unit sell_version: the edition the installation belongs to (standard 0, second edition 5,
// reseller 9), its texts and pictures.
#pragma once

#include <string>

#include "common/base/rec.h"

// One 80-character text of the reseller's texts "w_impti1.dlx" (text k in record 7k).
struct enr_texte_revendeur : rec::Record<enr_texte_revendeur, 80> {
  std::string texte;
  static constexpr auto layout() { return rec::layout(rec::text(&enr_texte_revendeur::texte, 80)); }
};
static_assert(enr_texte_revendeur::layout().size() == 80);

namespace sell_version {

inline constexpr const char* nom_fichier_edition = "W_Kq4123.WDO";
inline constexpr const char* nom_logo = "kq_img_024.gif";
inline constexpr const char* nom_logo_revendeur = "w_impti4.dlx";
inline constexpr const char* nom_titre_revendeur = "w_impti3.dlx";
inline constexpr const char* nom_textes_revendeur = "w_impti1.dlx";

// Text k (0 to 9) of an edition in g.textes_edition.
inline int indice_texte(int edition, int k) { return edition + 11 * k; }

// Reads the edition record (record 1 of "W_Kq4123.WDO" of the data folder, the program folder
// while the data folder is not known yet), refreshes the reseller logo, and fills
// g.indice_edition, g.textes_edition, g.numero_revendeur and the edition pictures.
void charge_marque();

// The reseller list (fields separated by "|") into g.texte_travail: the 80-character records
// 7, 14, ... 70 of "w_impti1.dlx", one after the other, Windows-1252, trailing blanks removed.
void lit_textes_revendeur();
// Writes a reseller list in that form (the installer's side).
bool ecrit_textes_revendeur(const std::string& chemin, const std::string& liste);

}  // namespace sell_version
