/*
 * Writes and reads back the fixed-width texts of the multi-mode payment window, and moves between
 * its twelve slots. texte and preremplissage share one item layout, a code on 3 characters, the
 * amount from the 4th, then a bar, so a change to one must be made in the other. Displayed amounts
 * follow g.format_montant.
 */
#include "till/payment/repartition.h"

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/keypads/calculatrice.h"
#include "platform/ui/keys.h"

namespace repartition {

std::string texte(const Codes& codes, const Valeurs& valeurs) {
  std::string out;
  for (int i = 0; i < nombre_modes; ++i)
    if (valeurs[i] != 0) out += txt::left(txt::pad_right(codes[i], 3), 3) + money::text(valeurs[i], 2) + "|";
  return out;
}

std::array<std::string, nombre_modes> preremplissage(const Codes& codes, std::string_view texte_initial) {
  std::array<std::string, nombre_modes> entrees;
  if (txt::trim(texte_initial).empty()) return entrees;
  std::string copie(texte_initial);
  for (int i = 0; i < nombre_modes; ++i) {
    // The slot is skipped but the item stays at the head of copie. With slots CB, CHQ, ESP and
    // items ESP then CB, ESP is placed at the third slot and CB, now behind its own, is dropped.
    if (txt::left(copie + "   ", 3) != txt::left(txt::pad_right(codes[i], 3), 3)) continue;
    entrees[i] = formate_montant(txt::val(txt::mid(copie, 4)), g.format_montant);
    const int barre = txt::instr(copie, "|");
    copie = barre > 0 ? txt::mid(copie, barre + 1) : "";
  }
  return entrees;
}

std::string ligne_trop_percu(const enr_article& a, double exces, std::string_view reference) {
  const std::string montant = formate_montant(exces, g.format_montant);
  // The amount fills columns 22 to 29, cut to its last 8 characters, while #U carries it whole.
  return txt::pad_right(txt::left(a.designation, 20), 20) + "+" + txt::right(std::string(12, ' ') + montant, 8) + " " +
         txt::left(txt::pad_right(a.code_famille, 2), 2) + "     #U" + montant + " #Q1  #R" + std::string(reference) +
         " ";
}

std::string texte_rendu_especes(double exces) {
  return "(A rendre en espèce : " + txt::right(std::string(9, ' ') + formate_montant(exces, g.format_montant), 7) +
         " " + g.devise_libelle + ")";
}

std::string item_carte(std::string_view numero, std::string_view montant, std::string_view index) {
  return "#CAR#" + std::string(numero) + "#M#" + std::string(montant) + "#N#" + std::string(index) + "|";
}

// Slots form rows of four. Left and right wrap round all twelve (0 to 11, 3 to 4); up and down
// stop at the edge, so 7 goes down to 11 but 8 stays.
int slot_fleche(int courant, int touche) {
  switch (touche) {
    case ui::vbKeyLeft: return courant == 0 ? nombre_modes - 1 : courant - 1;
    case ui::vbKeyRight: return courant == nombre_modes - 1 ? 0 : courant + 1;
    case ui::vbKeyUp: return courant >= 4 ? courant - 4 : courant;
    case ui::vbKeyDown: return courant <= 7 ? courant + 4 : courant;
    default: return courant;
  }
}

std::string numero_carte(std::string_view code) { return txt::pad_right(txt::left(code, 15), 15); }

std::string cle_validite(std::string_view date) { return CAISSE::date_aaaammjj(date); }

}  // namespace repartition
