/*
 * Stores the cheque settings as fixed-width text and composes the printed cheque. Reading and
 * writing share the same field table, so both sides agree on every position. For printing, page
 * places the fields of a Contenu on a grid of characters, shifting the cheque zones by their line
 * offsets, and flux wraps the encoded lines in the printer commands. The caller copies the stored
 * offsets and account into the Contenu; page itself reads no settings.
 */
#include "common/peripherals/cheque.h"

#include <cmath>

#include "common/base/cp1252.h"
#include "common/base/text.h"
#include "common/stores/Module1.h"

namespace cheque {

namespace {

// Position of a field within a stored value; debut counts from 1.
struct ChampCheque {
  int debut, largeur;
};
// The fields adjoin without gaps: 1-15, 16-30, 31-70 and 71-90, inside a value of 100 characters.
// Moving one makes values already stored read wrongly.
constexpr ChampCheque champ_devise{1, 15}, champ_centime{16, 15}, champ_ordre{31, 40}, champ_ville{71, 20};
constexpr ChampCheque champ_nom_compte{1, 30}, champ_numero_compte{31, 30};
constexpr int largeur_decalage = 5;
constexpr int longueur_textes = 100, longueur_decalages = 50;
constexpr int largeur_ligne_lettres = 32;

// Each length is given explicitly because the last command contains NUL bytes, at which a plain C
// string would end. Changing a command means changing its count too.
const std::array<std::string, 7> entete_page_cheque = {
    std::string("\x1b\x40", 2),
    std::string("\x1b\x63\x30\x04", 4),
    std::string("\x1b\x21\x08", 3),
    std::string("\x1b\x4c", 2),
    std::string("\x1d\x50\xa0\x90", 4),
    std::string("\x1b\x54\x31", 3),
    std::string("\x1b\x57\x00\x00\x00\x00\x1c\x02\x80\x05", 10),
};

std::string champ_cheque(const std::string& valeur, ChampCheque c) {
  return txt::trim(txt::mid(valeur, c.debut, c.largeur));
}

// Appends the field after padding the value up to its start, so fields must be placed in ascending
// order. Blank or short fields still take their full width, which keeps the next ones in position.
void pose_cheque(std::string& valeur, ChampCheque c, std::string_view texte) {
  valeur = txt::pad_right(valeur, c.debut - 1) + txt::pad_right(txt::left(txt::trim(texte), c.largeur), c.largeur);
}

// Writes the text over the line from character `colonne` (from 1), at most `largeur`
// characters and never past the line's end; the rest of the line stays.
void ecrit_sur_cheque(std::u32string& ligne, int colonne, int largeur, std::string_view texte) {
  // Works on code points so that an accented letter takes one column, not the several bytes it has
  // in UTF-8.
  const std::u32string t = txt::to_u32(txt::trim(texte));
  for (int i = 0; i < static_cast<int>(t.size()) && i < largeur; ++i) {
    const size_t p = static_cast<size_t>(colonne - 1 + i);
    if (p >= ligne.size()) return;
    ligne[p] = t[static_cast<size_t>(i)];
  }
}

// Offsets are whole lines, with halves rounded away from zero: "1.5" gives 2 and "-1.5" gives -2.
int decalage_cheque(const std::string& texte) { return static_cast<int>(std::lround(txt::val(txt::trim(texte)))); }

std::string entre_etoiles_cheque(const std::string& ligne) { return "**" + txt::trim(ligne) + "**"; }

}  // namespace

Reglages lit_reglages() {
  Reglages r;
  const std::string textes = Module1::lit_reglage_brut(cle_textes);
  r.devise = champ_cheque(textes, champ_devise);
  r.centime = champ_cheque(textes, champ_centime);
  r.ordre = champ_cheque(textes, champ_ordre);
  r.ville = champ_cheque(textes, champ_ville);
  const std::string compte = Module1::lit_reglage_brut(cle_compte);
  r.nom_compte = champ_cheque(compte, champ_nom_compte);
  r.numero_compte = champ_cheque(compte, champ_numero_compte);
  const std::string decalages = Module1::lit_reglage_brut(cle_decalages);
  for (int k = 0; k < 6; ++k)
    r.decalages[static_cast<size_t>(k)] = champ_cheque(decalages, {1 + k * largeur_decalage, largeur_decalage});
  return r;
}

bool ecrit_reglages(const Reglages& r) {
  std::string textes, compte;
  pose_cheque(textes, champ_devise, r.devise);
  pose_cheque(textes, champ_centime, r.centime);
  pose_cheque(textes, champ_ordre, r.ordre);
  pose_cheque(textes, champ_ville, r.ville);
  pose_cheque(compte, champ_nom_compte, r.nom_compte);
  pose_cheque(compte, champ_numero_compte, r.numero_compte);
  const bool ok = Module1::ecrit_reglage(cle_textes, txt::pad_right(textes, longueur_textes));
  // The second value is written even when the first failed, because the call stands before ok in
  // the condition; the result is true only if both succeeded.
  return Module1::ecrit_reglage(cle_compte, txt::pad_right(compte, longueur_textes)) && ok;
}

// Zone k starts at 1 + 5k, so date (2) occupies characters 11 to 15; the six fields use 30 of the
// 50 characters.
bool ecrit_decalages(const std::array<std::string, 6>& decalages) {
  std::string valeur;
  for (int k = 0; k < 6; ++k)
    pose_cheque(valeur, {1 + k * largeur_decalage, largeur_decalage}, decalages[static_cast<size_t>(k)]);
  return Module1::ecrit_reglage(cle_decalages, txt::pad_right(valeur, longueur_decalages));
}

std::string zone_chiffres(std::string_view montant) {
  std::string sans_blancs;
  for (char c : montant)
    if (c != ' ') sans_blancs += c;
  // The result is 10 characters wide, exactly the width page gives this zone: "1 575.98" loses its
  // blank, gets one asterisk in front and becomes "*1575.98**".
  return txt::right("***************" + sans_blancs, chiffres_max) + "**";
}

std::pair<std::string, std::string> lignes_lettres(std::string_view lettres) {
  std::string premiere, seconde;
  // Once a word has gone to the second line, all later ones follow it; otherwise a short word
  // could slip back into the first line and change the order.
  bool coupee = false;
  for (const std::string& mot : txt::split(txt::trim(lettres), " ")) {
    if (mot.empty()) continue;
    const std::string essai = premiere.empty() ? mot : premiere + " " + mot;
    if (!coupee && txt::len(essai) <= largeur_ligne_lettres) {
      premiere = essai;
      continue;
    }
    coupee = true;
    seconde = seconde.empty() ? mot : seconde + " " + mot;
  }
  return {premiere, seconde};
}

std::array<std::string, lignes_page> page(const Contenu& c) {
  std::array<std::u32string, lignes_page> lignes;
  lignes.fill(std::u32string(largeur_verso + largeur_cheque, U' '));
  auto cheque = [&](Zone z, int base, int colonne, int largeur, const std::string& texte) {
    const int n = base + decalage_cheque(c.decalages[static_cast<size_t>(z)]);
    if (n < 1 || n > lignes_page) return;
    ecrit_sur_cheque(lignes[static_cast<size_t>(n - 1)], largeur_verso + colonne, largeur, texte);
  };
  const auto [ligne_1, ligne_2] = lignes_lettres(c.lettres);
  cheque(chiffres, 8, 56, 10, zone_chiffres(c.montant));
  cheque(lieu, 10, 56, 14, c.lieu);
  cheque(date, 12, 56, 14, c.date);
  cheque(ordre, 8, 1, largeur_cheque, c.ordre);
  // The first line holds at most 32 characters, 36 with its asterisks, so it fits in the 55
  // columns.
  cheque(lettres_1, 6, 15, 55, entre_etoiles_cheque(ligne_1));
  if (!ligne_2.empty() || c.cadre_ligne_vide)
    cheque(lettres_2, 7, 1, largeur_cheque, entre_etoiles_cheque(ligne_2));

  // The back area ignores the offsets. Columns 10 to 47 end just before the cheque area, so long
  // texts are cut there.
  auto verso = [&](int n, const std::string& texte) { ecrit_sur_cheque(lignes[static_cast<size_t>(n - 1)], 10, 38, texte); };
  verso(6, c.nom_compte);
  verso(8, c.numero_compte);
  verso(10, c.piece);
  verso(12, c.numero_piece);

  std::array<std::string, lignes_page> out;
  for (size_t i = 0; i < out.size(); ++i) out[i] = txt::from_u32(lignes[i]);
  return out;
}

const std::array<std::string, 7>& entete_page() { return entete_page_cheque; }

// The commands are already bytes and are added as they are; only the page lines go through the
// Windows-1252 encoding.
std::string flux(const Contenu& c) {
  std::string octets;
  for (const std::string& commande : entete_page_cheque) octets += commande;
  octets += "\n\n\n";
  for (const std::string& ligne : page(c)) octets += cp1252::encode(ligne) + "\n";
  return octets + "\f\f";
}

}  // namespace cheque
