#include "till/customer_accounts/histocli.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/session/CAISSE_session.h"

namespace histocli {

std::string reference_ligne(int32_t client, long ligne, long annexe, std::string_view article) {
  return txt::zeros(client, 6) + ":" + txt::zeros(ligne, 8) + ":" + txt::zeros(annexe, 6) + ":" +
         txt::pad_right(txt::left(article, 15), 15);
}

void g1_DblClick(const std::string& colonne_11) {
  if (txt::trim(colonne_11).empty()) return;
  g.texte_travail = colonne_11;
  CAISSE::montre_ecran_enregistre("deta_zones");
}

}  // namespace histocli
