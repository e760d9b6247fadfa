// Helpers shared by the files of the sale entry.
#pragma once

#include <functional>
#include <string>

namespace vente::interne {

// Runs one step; a failure shows "Problème (mod" + operation + ") : " ... in the system's plain
// message box and the caller goes on. False when the step failed.
bool pas(const char* operation, const std::function<void()>& etape);

}  // namespace vente::interne

namespace vente::interne {

// An item line priced from a scanned code (press items, weighed produce): the ticket discount
// on the unit price, the quantity detail line when `detail` and a quantity is set, the line
// "label, sign, amount, letter, #U #Q #R", `suffixe` after the discount tag, the tax of a
// family letter "A" to "T" (other letters: blank label, no tax), the total and the display.
// Leaves g.saisie, g.quantite_saisie and g.code_famille_ligne empty and the label in
// g.libelle_ligne. False, nothing changed, when the amount does not fit a line.
bool ligne_prix_code(const std::string& designation, double prix_unitaire, const std::string& lettre,
                     const std::string& reference, bool detail, const std::string& suffixe = "");

}  // namespace vente::interne
