/*
 * Places added lines in the quote grid and cuts texts into fixed-size pieces, on nothing but the
 * values passed in. place works on a copy of the grid and hands it back only when the whole block
 * fits. texte_libre splits at line breaks first, then sends a long line through coupe_ligne until
 * the rest fits. lignes_note and composants read slots of 40 characters with 1-based offsets.
 */
#include "till/quotes_pressing/devis_lignes.h"

#include <utility>

#include "common/base/text.h"

namespace lignes_devis {

namespace {

bool a_libelle(const Ligne& l) { return !txt::trim(l[colonne_libelle]).empty(); }

// The line cut as the free text is: at the last blank of characters 2 to 50, dropped; hard
// after character 50 when there is none.
void coupe_ligne(std::u32string& ligne, std::u32string& reste) {
  // The line must hold more than 50 characters, as position 50 is read at once. With the last
  // blank at position 10, the line keeps 9 characters and the rest starts at character 11.
  size_t k = largeur_texte;  // 1-based position
  while (k > 1 && ligne[k - 1] != U' ') --k;
  if (k > 1) {
    reste = ligne.substr(k);
    ligne.resize(k - 1);
  } else {
    reste = ligne.substr(largeur_texte);
    ligne.resize(largeur_texte);
  }
}

}  // namespace

bool place(std::vector<Ligne>& lignes, const std::vector<Ajout>& bloc) {
  std::vector<Ligne> rangees = lignes;
  rangees.resize(nombre_lignes);
  size_t r = 0;
  while (r < rangees.size() && a_libelle(rangees[r])) ++r;
  if (r == rangees.size()) return false;
  for (const Ajout& a : bloc) {
    if (r >= rangees.size()) return false;
    if (a_libelle(rangees[r])) {
      // The insertion gives up the last row, so the grid stays at 200. With row 4 blank and row 5
      // labelled, a block of two fills row 4, then pushes the old row 5 to row 6.
      if (a_libelle(rangees.back())) return false;
      rangees.pop_back();
      rangees.insert(rangees.begin() + static_cast<long>(r), Ligne{});
    }
    // A label-only line keeps the row's other cells as they are.
    if (a.libelle_seul) rangees[r][colonne_libelle] = a.cellules[colonne_libelle];
    else rangees[r] = a.cellules;
    ++r;
  }
  lignes = std::move(rangees);
  return true;
}

std::vector<std::string> texte_libre(const std::string& texte) {
  // The added break closes the last line like the others, so an empty text gives one empty line.
  const std::u32string t = txt::to_u32(txt::trim(texte) + "\r\n");
  std::vector<std::u32string> liste;
  size_t debut = 0;
  for (size_t cr = t.find(U'\r'); cr != std::u32string::npos; cr = t.find(U'\r', debut)) {
    if (liste.size() < max_lignes_texte) liste.push_back(t.substr(debut, cr - debut));
    debut = cr + 2;  // the line feed after the carriage return
    if (debut >= t.size()) break;
  }
  std::vector<std::string> lignes;
  for (std::u32string& l : liste) {
    while (l.size() > static_cast<size_t>(largeur_texte)) {
      std::u32string reste;
      coupe_ligne(l, reste);
      lignes.push_back(txt::from_u32(l));
      l = std::move(reste);
    }
    lignes.push_back(txt::from_u32(l));
  }
  // Cutting long lines can pass the limit again, hence this second cap.
  if (lignes.size() > max_lignes_texte) lignes.resize(max_lignes_texte);
  return lignes;
}

std::vector<std::string> morceaux_adresse(const std::string& texte) {
  std::vector<std::string> morceaux;
  size_t debut = 0;
  while (morceaux.size() < 4) {
    const size_t fin = texte.find_first_of("\r\n", debut);
    // Text after the last break is left out: "A", CR LF, "B" gives just "A".
    if (fin == std::string::npos) break;
    morceaux.push_back(texte.substr(debut, fin - debut));
    debut = fin + (texte.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
  }
  return morceaux;
}

std::vector<std::string> lignes_note(const std::string& note) {
  std::vector<std::string> lignes;
  for (int k = 0; k < 5; ++k) {
    const std::string l = txt::trim(txt::mid(note, 40 * k + 1, 40));
    if (!l.empty()) lignes.push_back(l);
  }
  return lignes;
}

std::vector<Composant> composants(const std::string& composition) {
  std::vector<Composant> v;
  for (int i = 0; i < 20; ++i) {
    const std::string reference = txt::trim(txt::mid(composition, 40 * i + 1, 15));
    // An empty slot is skipped, not taken as the end, so components after it are still read.
    if (reference.empty()) continue;
    v.push_back({reference, txt::val(txt::mid(composition, 40 * i + 16, 10)), txt::val(txt::mid(composition, 40 * i + 26, 8))});
  }
  return v;
}

}  // namespace lignes_devis
