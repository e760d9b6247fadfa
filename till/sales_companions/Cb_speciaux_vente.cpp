#include "till/sales_companions/Cb_speciaux_vente.h"

#include "common/base/globals.h"
#include "common/stores/m_switchi.h"
#include "till/sale_entry/vente.h"

// The till's use of the table, apart from the file so that the settings program takes the file
// without the sales screen.
namespace Cb_speciaux {

bool vend_code_special() {
  const int k = cherche_code_special(g.saisie);
  if (k == 0) return false;
  g.texte_travail = g.codes_speciaux[static_cast<size_t>(k)];
  if (vente::relais().ajoute_legumes) vente::relais().ajoute_legumes();
  if (m_switchi::lit_switch(202) != 0 && vente::relais().annul_remise_auto) vente::relais().annul_remise_auto();
  return true;
}

}  // namespace Cb_speciaux
