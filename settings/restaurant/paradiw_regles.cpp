/*
 * Converts parameter records to the values shown on the screen and back, touching neither the
 * store nor the controls. The button, 2050, delivery and document records each have a reader and a
 * writer that share fixed columns, so a layout must change in both.
 */
#include "settings/restaurant/paradiw_regles.h"

#include <cmath>
#include <optional>

#include "common/base/text.h"

namespace paradiw_regles {

// The sign does not count and halves round up: "-1" and "0.5" are on, "0.4" is off.
bool active(std::string_view enregistrement) { return std::lround(std::fabs(txt::val(enregistrement))) != 0; }

std::string delai_lu(std::string_view enregistrement) {
  const std::string t = txt::trim(enregistrement);
  return txt::val(t) < 1 ? "20" : t;
}

// "15" gives an empty refusal; "0", "2.5" and "10000" are refused.
std::string refus_delai(std::string_view saisie) {
  const std::optional<double> v = txt::nombre_saisi(saisie);
  if (v && *v >= 1 && *v <= 9999 && *v == std::floor(*v)) return {};
  return "Délai en minutes : « " + txt::trim(saisie) +
         " » n'est pas un nombre entier de minutes. Tapez un délai de 1 minute ou plus ; rien n'est enregistré.";
}

BoutonCommande bouton_lu(std::string_view enregistrement) {
  // Padding first gives a short record its icon columns, blank if need be.
  const std::string r = txt::pad_right(enregistrement, 20);
  return {txt::trim(txt::left(r, 14)), txt::mid(r, 15, 3)};
}

std::string bouton_enregistre(std::string_view libelle, std::string_view icone) {
  return txt::pad_right(txt::trim(libelle), 14) + std::string(icone);
}

int icone_liste(std::string_view liste, int c) {
  // Entries take four characters with their bar: c = 2 starts at column 9, "162" in the order
  // list.
  return static_cast<int>(txt::val(txt::mid(liste, 4 * c + 1, 3)));
}

int chiffre_colonne(std::string_view enregistrement, int colonne) {
  const std::string c = txt::mid(enregistrement, colonne, 1);
  return c.size() == 1 && c[0] >= '0' && c[0] <= '9' ? c[0] - '0' : 0;
}

std::string parametre_2050(int premier, int troisieme) {
  // Digits 1 and 3 give "1 3", which puts them back in columns 1 and 3.
  return txt::pad_right(std::to_string(premier) + " " + std::to_string(troisieme), 20);
}

Livraison livraison_lue(std::string_view enregistrement) {
  // The whole amount comes back: a longer one was stored whole and is read whole.
  return {txt::left(enregistrement, 1) == "F", txt::trim(txt::mid(enregistrement, 2, 19))};
}

std::string livraison_enregistree(bool forfait, std::string_view montant) {
  return txt::pad_right(std::string(forfait ? "F" : "P") + std::string(montant), 20);
}

Document document_lu(std::string_view enregistrement) {
  const std::string r = txt::pad_right(enregistrement, 20);
  return {txt::trim(txt::left(r, 19)), active(txt::mid(r, 20, 1))};
}

std::string document_enregistre(std::string_view libelle, bool cuisine) {
  // The label is padded to 19 so that the flag lands in column 20.
  return txt::pad_right(txt::trim(libelle), 19) + (cuisine ? "1" : "0");
}

}  // namespace paradiw_regles
