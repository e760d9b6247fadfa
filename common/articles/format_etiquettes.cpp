/*
 * Reads and writes label formats as marked text records, converts them to sheet measurements in
 * twips, and works out where labels fall on the pages. The readers go through texte_stocke, except
 * paysage, which looks at the raw record. planche does the conversion for both editor texts and
 * stored slots, and dispose needs only its row and column counts.
 */
#include "common/articles/format_etiquettes.h"

#include <algorithm>
#include <cmath>

#include "common/base/text.h"
#include "common/datafiles/lignes_texte.h"
#include "common/stores/CAIS_INI.h"

namespace format_etiquettes {

namespace {

constexpr const char* kMarqueFormatEtiquettes = "##";
constexpr const char* kPaysageFormatEtiquettes = "|P|";

int numero_format_etiquettes(int slot, int k) { return premier_parametre + slot + k; }

}  // namespace

std::optional<std::string> texte_stocke(int slot, int k) {
  const std::string r = CAIS_INI::lit_parametre(numero_format_etiquettes(slot, k));
  if (!txt::starts_with(r, kMarqueFormatEtiquettes)) return std::nullopt;
  return txt::mid(r, 3);
}

double nombre(const std::string& texte) {
  std::string sans_blancs;
  // Blanks are removed inside the number too: "1 200" gives 1200.
  for (char c : texte)
    if (c != ' ') sans_blancs += c;
  return txt::val(sans_blancs);
}

double valeur(int slot, int k) {
  const auto t = texte_stocke(slot, k);
  return t ? nombre(*t) : 0;
}

bool paysage(int slot) {
  return txt::mid(CAIS_INI::lit_parametre(numero_format_etiquettes(slot, taille)), 10, 3) == kPaysageFormatEtiquettes;
}

bool ecrit(int slot, const std::array<std::string, nb_valeurs>& textes, bool paysage) {
  bool ok = true;
  for (int k = 0; k < nb_valeurs; ++k) {
    std::string r = kMarqueFormatEtiquettes + (k == police ? textes[k] : txt::trim(textes[k]));
    if (k == taille && paysage) {
      r = txt::pad_right(r, 20);
      // The mark overwrites characters 10 to 12 of the padded record: size 14 is stored as "##14",
      // blanks, then "|P|". The "|" ends the number, so valeur still reads 14. The record is
      // rebuilt from the text, so saving without landscape drops an earlier mark.
      r = txt::left(r, 9) + kPaysageFormatEtiquettes + txt::mid(r, 13);
    }
    ok = CAIS_INI::ecrit_parametre(numero_format_etiquettes(slot, k), r) && ok;
  }
  return ok;
}

Planche planche(const std::array<std::string, nb_valeurs>& textes) {
  auto mm = [&](int k) { return nombre(textes[k]) * twips_par_mm; };
  // Fractions are cut and negatives raised to 0: "5.9" gives 5 rows.
  auto compte = [&](int k) { return std::max(0, static_cast<int>(std::floor(nombre(textes[k])))); };
  Planche p;
  p.haut = mm(haut);
  p.espacement_vertical = mm(espacement_vertical);
  p.hauteur = mm(hauteur);
  p.espacement_horizontal = mm(espacement_horizontal);
  p.largeur = mm(largeur);
  p.gauche = mm(gauche);
  p.lignes = compte(lignes);
  p.colonnes = compte(colonnes);
  return p;
}

Planche planche_slot(int slot) {
  std::array<std::string, nb_valeurs> t;
  for (int k = 0; k < nb_valeurs; ++k) t[k] = texte_stocke(slot, k).value_or("");
  return planche(t);
}

Planche planche_cartes(int slot) {
  // Font and size do not count here. One validated distance or count is enough to use the slot,
  // and its records never validated then read as 0.
  for (int k = haut; k <= colonnes; ++k)
    if (texte_stocke(slot, k)) return planche_slot(slot);
  std::array<std::string, nb_valeurs> t;
  for (int k = 0; k < nb_valeurs; ++k) t[static_cast<size_t>(k)] = cartes_85_54[static_cast<size_t>(k)];
  return planche(t);
}

int qui_tiennent(double page, double debut, double taille, double ecart) {
  if (taille + ecart <= 0) return 1;
  // One gap is added to the room because the last label needs none after it: 210 mm, starting at
  // 14, with 85 mm labels 10 apart, gives 206 / 95, so 2.
  return std::max(1, static_cast<int>(std::floor((page - debut + ecart) / (taille + ecart))));
}

Disposition dispose(int nb_etiquettes, int utilisees, int lignes, int colonnes) {
  Disposition d;
  if (lignes <= 0 || colonnes <= 0) return d;
  d.places.resize(static_cast<size_t>(std::max(nb_etiquettes, 0)));
  int sautees = 0, suivante = 0;
  // The body runs at least once, so an empty list still makes one page. With 5 rows of 2, 9 used
  // cells and 3 labels, the first label takes row 5, column 2 of page 1 and the others start page
  // 2.
  do {
    ++d.pages;
    for (int i = 1; i <= lignes; ++i)
      for (int j = 1; j <= colonnes; ++j) {
        if (sautees < utilisees) {
          ++sautees;
          continue;
        }
        if (suivante < nb_etiquettes) d.places[static_cast<size_t>(suivante)] = {d.pages, i, j};
        ++suivante;
      }
  } while (suivante < nb_etiquettes);
  return d;
}

std::optional<std::vector<std::string>> lignes_fichier(const std::string& chemin) { return lignes_texte::lit(chemin); }

}  // namespace format_etiquettes
