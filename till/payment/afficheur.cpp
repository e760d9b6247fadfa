// The amount display's texts: the large amount and the seven-segment masks of its places.
#include <exception>
#include <utility>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/display/affig.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "till/payment/reglement.h"
#include "till/ticket/courant.h"

namespace reglement {

namespace {

constexpr const char* kChiffres = "0123456789 -";
// Parallel to `kChiffres`: the mask at index k draws its character k, so index 10 is the blank.
constexpr std::array<const char*, 12> kMasques = {"1111110", "0000110", "1101101", "1001111",
                                                  "0010111", "1011011", "1111011", "0001110",
                                                  "1111111", "1011111", "0000000", "0000001"};

}  // namespace

// Fills places from the right: "12.5" with the built-in table puts 5, 2 and 1 in places 0 to 2. A
// character not in the table takes no place, and unused places stay blank.
std::array<std::string, 8> masques_places(const std::string& texte) {
  // The custom table replaces the built-in one only with exactly 12 characters and a first mask
  // set.
  const bool propre = txt::len(g.chiffres_afficheur) == 12 && !g.segments_afficheur[0].empty();
  const std::string chiffres = propre ? g.chiffres_afficheur : kChiffres;
  std::array<std::string, 8> out;
  out.fill(kMasques[10]);
  int p = 0;
  for (int i = txt::len(texte); i >= 1 && p < 8; --i) {
    const int k = txt::instr(chiffres, txt::mid(texte, i, 1));
    if (k == 0) continue;
    out[p++] = propre ? g.segments_afficheur[k - 1] : kMasques[k - 1];
  }
  return out;
}

void montre_montants() {
  const double montant = g.mode_affichage_total != 0 ? g.total_ticket : txt::val(g.montant_affiche);
  ticket::Courant::Montants m =
      ticket::Courant::montants_de(g.total_ticket, montant, g.taux_devise_2 * txt::val(g.montant_affiche));
  // Copied before `m` is moved from on the next line.
  g.texte_afficheur = m.grand;
  ticket::courant().montre_montants(std::move(m));
}

}  // namespace reglement
