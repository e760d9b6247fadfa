/*
 * Gives each screen text in the current language from one open table that fills itself as words
 * are asked for. `ouvre_table_langue` must come first, then `charge_mots_usuels`, which copies the
 * common words into memory; until then these stay French.
 */
#include "common/setup/traducc.h"

#include <algorithm>
#include <array>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"

namespace traducc {

namespace {

constexpr int kLargeurTexte = 332;
constexpr int kDebutTraduction = 151;
constexpr int kPremierMotUsuel = 2000;

constexpr std::array<const char*, 12> kMotsUsuels = {"OUI",   "NON",   "Unité", "Kilo",    "Mètre",   "Détail",
                                                     "Choix", "Prépa", "Dépôt", "Dépôt M", "Comment", "Location"};

recfile::File table_langue;  // channel 67
// Starts with the French words, so the accessors work before any table is opened.
std::array<std::string, 12> mots_usuels = [] {
  std::array<std::string, 12> m;
  for (size_t i = 0; i < m.size(); ++i) m[i] = kMotsUsuels[i];
  return m;
}();

enr_langue mot_vierge() {
  enr_langue r;
  r.texte = std::string(kLargeurTexte, ' ');
  r.reserve = std::string(27, ' ');
  r.fin = " ";
  return r;
}

// `texte` written into `champ` from character `debut`, stopping at the end of the field.
std::string ecrit_depuis(const std::string& champ, int debut, std::string_view texte) {
  // Cuts the text at the field's end: from 151, at most 332 - 151 + 1 = 182 characters fit.
  const int n = std::min(txt::len(texte), kLargeurTexte - debut + 1);
  return txt::left(champ, debut - 1) + txt::left(texte, n) + txt::mid(champ, debut + n);
}

}  // namespace

std::string nom_table_langue(int langue) { return "w_llg" + txt::zeros(langue, 2) + "T.wdo"; }

bool ouvre_table_langue(int langue) {
  if (langue == 0) return true;
  table_langue.close();
  const std::string chemin = recfile::resolve(recfile::join(g.chemin_programme, nom_table_langue(langue)));
  if (!table_langue.open(chemin, enr_langue::size)) return false;
  // Two records take 768 bytes and three take 1152, so a table holding three or more is kept with
  // its translations.
  if (table_langue.size_bytes() > 1000) return true;
  const std::string vierge = mot_vierge().encode();
  for (long n = 2; n <= nombre_mots_table; ++n)
    if (!table_langue.write(n, vierge)) return false;
  return true;
}

void ferme_table_langue() { table_langue.close(); }

std::string traduit(int mot, std::string_view francais) {
  if (g.numero_langue == 0 || mot < 1 || !table_langue.is_open()) return std::string(francais);
  enr_langue r = enr_langue::read(table_langue, mot);
  if (r.rempli == 0) {
    r.rempli = 1;
    const std::string champ = txt::pad_right(r.texte, kLargeurTexte);
    // The inner call must run first: a French text over 150 characters runs into the translation
    // area, which the outer call then overwrites from 151.
    r.texte = ecrit_depuis(ecrit_depuis(champ, 1, francais), kDebutTraduction, francais);
    if (!r.write(table_langue, mot)) return std::string(francais);
  }
  return txt::trim(txt::mid(r.texte, kDebutTraduction, kLargeurTexte - kDebutTraduction + 1));
}

// Run it again after a change of language or table, as `mot_usuel` reads these copies and not the
// file.
void charge_mots_usuels() {
  for (size_t i = 0; i < mots_usuels.size(); ++i)
    mots_usuels[i] = traduit(kPremierMotUsuel + static_cast<int>(i), kMotsUsuels[i]);
}

const std::string& mot_oui() { return mots_usuels[0]; }
const std::string& mot_non() { return mots_usuels[1]; }

const std::string& mot_usuel(int numero) {
  static const std::string aucun;
  const int i = numero - kPremierMotUsuel;
  return i >= 0 && i < static_cast<int>(mots_usuels.size()) ? mots_usuels[i] : aucun;
}

}  // namespace traducc
