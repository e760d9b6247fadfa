/*
 * Converts the receipt printer's settings between fixed-width stored text and usable values, and
 * builds the lines of two test printouts. A header or footer line spans two consecutive records,
 * so its reader and writer must keep to the same columns. In an accent table the position tells
 * which accented character is meant, and the content what stands for it; tables convert to and
 * from byte codes. The station number decides which of two stores holds the accent mode and custom
 * table.
 */
#include "common/peripherals/parametrage_ticket.h"

#include <cmath>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/peripherals/TIROIR.h"
#include "common/stores/CAIS_INI.h"

namespace parametrage_ticket {

namespace {

constexpr int largeur_ligne_parametrage = 30;
// Matches `accents` place by place: the first turns é into e, the eighth ° into an apostrophe, the
// ninth € into E.
constexpr const char* lettres_simples = "eeeiica'Euuooe";

std::string drapeau_ligne(int v) { return txt::pad_left(std::to_string(v), 2); }

int valeur_drapeau_ligne(const std::string& s) { return static_cast<int>(std::lround(txt::val(s))); }

bool accents_sur_poste_reseau() { return g.num_poste != 0; }

}  // namespace

Ligne lit_ligne(int premier, int i) {
  const int n = premier + 2 * (i - 1);
  // Padding makes up for a record shorter than 20 characters, so the text halves join at the right
  // column and the flags stay at 11 to 14.
  const std::string suite = txt::pad_right(CAIS_INI::lit_parametre(n + 1), 20);
  Ligne l;
  l.texte = txt::trim(txt::pad_right(CAIS_INI::lit_parametre(n), 20) + txt::left(suite, 10));
  l.gras = valeur_drapeau_ligne(txt::mid(suite, 11, 2));
  l.italique = valeur_drapeau_ligne(txt::mid(suite, 13, 2));
  return l;
}

bool ecrit_ligne(int premier, int i, const Ligne& l) {
  const int n = premier + 2 * (i - 1);
  const std::string texte = txt::pad_right(txt::left(txt::trim(l.texte), largeur_ligne_parametrage),
                                           largeur_ligne_parametrage);
  const bool ok = CAIS_INI::ecrit_parametre(n, txt::left(texte, 20));
  // The write stands before `&& ok`, so the second record is written even when the first failed.
  return CAIS_INI::ecrit_parametre(n + 1, txt::mid(texte, 21, 10) + drapeau_ligne(l.gras) + drapeau_ligne(l.italique)) && ok;
}

std::string table_mode(int mode) {
  switch (mode) {
    case 0: return accents;
    case 1: return lettres_simples;
    case 2: return g.codes_imprimante_accents;
    case 3: return g.ticket_table_accents;
    default: return {};
  }
}

std::array<int, places_accents> codes_table(const std::string& table) {
  std::array<int, places_accents> codes;
  codes.fill(' ');
  // Places are counted in code points: an accented letter is several bytes in UTF-8 but fills one
  // place.
  const std::u32string t = txt::to_u32(table);
  for (size_t k = 0; k < codes.size() && k < t.size(); ++k) {
    const int b = cp1252::byte_of(t[k]);
    codes[k] = b < 0 ? '?' : b;
  }
  return codes;
}

std::string table_codes(const std::array<int, places_accents>& codes) {
  std::string t;
  for (int c : codes) txt::append_utf8(t, cp1252::char_of(static_cast<unsigned char>(c)));
  return t;
}

Accents lit_accents() {
  Accents a;
  if (accents_sur_poste_reseau()) {
    TIROIR::ouvre_fichier_peripheriques();
    a.mode = static_cast<int>(std::lround(txt::val(TIROIR::lit_fichier_peripheriques(fiche_mode_accents))));
    a.table = TIROIR::lit_fichier_peripheriques(fiche_table_accents);
    TIROIR::ferme_fichier_peripheriques();
    return a;
  }
  a.mode = static_cast<int>(std::lround(txt::val(CAIS_INI::lit_parametre(fiche_mode_accents))));
  a.table = CAIS_INI::lit_parametre(fiche_table_accents);
  return a;
}

bool ecrit_accents(int mode, const std::string& table) {
  const std::string chiffre = std::to_string(mode);
  if (accents_sur_poste_reseau()) {
    bool ok = TIROIR::ouvre_fichier_peripheriques() && TIROIR::ecrit_fichier_peripheriques(fiche_mode_accents, chiffre);
    // Other modes leave the stored custom table untouched, so it is still there when mode 3 is
    // chosen again.
    if (mode == 3) ok = TIROIR::ecrit_fichier_peripheriques(fiche_table_accents, table) && ok;
    TIROIR::ferme_fichier_peripheriques();
    return ok;
  }
  bool ok = CAIS_INI::ecrit_parametre(fiche_mode_accents, chiffre);
  if (mode == 3) ok = CAIS_INI::ecrit_parametre(fiche_table_accents, table) && ok;
  return ok;
}

std::vector<std::string> lignes_test_accents(const std::string& nom_mode) {
  const std::string tirets(32, '-');
  return {tirets,          nom_mode,        tirets,          "Verifiez que les accents", "sont corrects ci dessous",
          "e accents = é", "e accents = è", "c cedille = ç", "a accents = à",            "i accents = ï",
          "i accents = î", "e accents = ê", "u accents = û", "u accents = ù",            "o accents = ô",
          "o accents = ö", "Numéro    = °", "Signe Euro= €", tirets};
}

std::vector<std::string> lignes_ascii() {
  std::vector<std::string> lignes;
  for (int i = 0; i < 64; ++i) {
    std::string l;
    // An entry takes 3 + 1 + 1 + 3 = 8 characters, so four fill 32 columns. Codes from 128 up go
    // in as single raw bytes, which makes the line unfit for UTF-8 handling.
    for (int code : {i, 64 + i, 128 + i, 192 + i})
      l += txt::zeros(code, 3) + " " + (code < 32 ? ' ' : static_cast<char>(code)) + "   ";
    lignes.push_back(l);
  }
  return lignes;
}

}  // namespace parametrage_ticket
