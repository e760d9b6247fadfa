/*
 * Reads the option descriptor by column and converts between the state of an option and the
 * characters it occupies in a parameter record. The accessors cut their columns out of the text on
 * each call, so the text is the one store and nothing has to be kept in step with it. etat_champ
 * and texte_ecrit apply the same inversion, so a state that is read and written back keeps its
 * meaning.
 */
#include "settings/options/enr_descripteur_option.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/base/text.h"

namespace {

constexpr int kLongueurEnregistrementDescripteur = 20;

double nombre_colonnes(const std::string& texte, int debut, int n) { return txt::val(txt::mid(texte, debut, n)); }

}  // namespace

enr_descripteur_option enr_descripteur_option::depuis(std::string_view litteral) {
  enr_descripteur_option d;
  d.texte = txt::pad_right(litteral, longueur);
  return d;
}

enr_descripteur_option::Genre enr_descripteur_option::genre() const {
  const std::string t = txt::left(texte, 3);
  if (t == "F20") return Genre::champ;
  if (t == "SWW") return Genre::switch_;
  return Genre::aucun;
}

bool enr_descripteur_option::inverse() const { return txt::mid(texte, 4, 1) == "I"; }
bool enr_descripteur_option::signe_moins() const { return txt::mid(texte, 5, 1) == "-"; }
int32_t enr_descripteur_option::debut() const { return static_cast<int32_t>(nombre_colonnes(texte, 7, 2)); }
int32_t enr_descripteur_option::longueur_champ() const { return static_cast<int32_t>(nombre_colonnes(texte, 10, 2)); }
// In "F20:+:01:02:92" columns 13-16 hold "92" and two blanks, which read as 92.
int16_t enr_descripteur_option::numero() const { return descripteur_option::etat_16(nombre_colonnes(texte, 13, 4)); }

char enr_descripteur_option::chiffre_etat() const {
  const std::string c = txt::mid(texte, colonne_etat, 1);
  return c.empty() ? ' ' : c[0];
}

// The text is padded again first, since a shorter one would have no column 20 to write. One
// character is kept: 12 leaves "1" and -1 leaves "-", so the full value has to be stored
// elsewhere.
void enr_descripteur_option::pose_etat(int16_t etat) {
  texte = txt::pad_right(texte, longueur);
  texte[colonne_etat - 1] = std::to_string(etat)[0];
}

namespace descripteur_option {

int16_t etat_16(double v) {
  const double r = std::nearbyint(v);  // halves to the even neighbour
  // Clamped before the cast, because converting an out-of-range double to an integer is undefined:
  // 40000 becomes 32767.
  return static_cast<int16_t>(std::clamp(r, double(std::numeric_limits<int16_t>::min()),
                                         double(std::numeric_limits<int16_t>::max())));
}

int16_t etat_champ(const enr_descripteur_option& d, std::string_view enregistrement) {
  const int debut = d.debut();
  const std::string champ = debut >= 1 ? txt::mid(enregistrement, debut, std::max(0, d.longueur_champ())) : "";
  int16_t etat = etat_16(std::fabs(txt::val(champ)));
  if (d.inverse()) etat = etat == 0 ? 1 : 0;
  return etat;
}

std::string texte_ecrit(const enr_descripteur_option& d, int16_t etat) {
  if (d.inverse()) etat = etat == 0 ? 1 : 0;
  if (etat == 0) return "0 ";
  return d.signe_moins() ? "-1" : "1 ";
}

std::string pose_champ(const enr_descripteur_option& d, std::string_view enregistrement, int16_t etat) {
  std::string r = txt::pad_right(enregistrement, kLongueurEnregistrementDescripteur);
  const int debut = d.debut();
  if (debut < 1 || debut > kLongueurEnregistrementDescripteur) return r;
  const std::string texte = texte_ecrit(d, etat) + "      ";
  // The last bound stops the text at column 20: a field of length 4 starting at column 19 gets 20
  // - 19 + 1 = 2 characters.
  const int n = std::min({d.longueur_champ(), txt::len(texte), kLongueurEnregistrementDescripteur - debut + 1});
  if (n <= 0) return r;
  return txt::left(r, debut - 1) + txt::left(texte, n) + txt::mid(r, debut + n);
}

}  // namespace descripteur_option
