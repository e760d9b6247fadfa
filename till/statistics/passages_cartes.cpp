/*
 * Counts the stock movements of a period per five-character article code, then names those codes
 * from the voucher-type file. The movements are loaded whole and the card file closed before the
 * count begins. The names come last, in one pass over the types, and a failed opening there still
 * returns the counts, with empty names.
 */
#include "till/statistics/passages_cartes.h"

#include <algorithm>

#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/vouchers/avoir_mod.h"
#include "common/vouchers/boncadomod.h"

namespace passages {

namespace {
constexpr int kPassagesMax = 90;
}  // namespace

std::vector<Passage> passages_cartes(const std::string& debut, const std::string& fin) {
  std::vector<Passage> out;
  avoir_mod::ouvre_cartes_paiement();
  const std::vector<enr_mouvement_stock> mouvements = avoir_mod::lit_mouvements();
  avoir_mod::fichier_cartes_paiement().close();
  for (const enr_mouvement_stock& m : mouvements) {
    const std::string jour = CAISSE::date_aaaammjj(m.date_mouvement);
    if (jour < debut || jour > fin) continue;
    const std::string code = txt::pad_right(txt::left(m.reference_article, 5), 5);
    auto it = std::find_if(out.begin(), out.end(), [&](const Passage& p) { return p.code == code; });
    if (it == out.end()) {
      // At the limit a new code is dropped, while those already listed go on counting.
      if (static_cast<int>(out.size()) >= kPassagesMax) continue;
      out.push_back({code, "", 0});
      it = out.end() - 1;
    }
    it->nombre += 1;
  }
  if (out.empty() || !boncadomod::ouvre_bons_cadeaux()) return out;
  recfile::File& types = boncadomod::fichier_types_bons();
  // Record 1 holds the count, so type k is record k + 1; the smaller figure stops a header that
  // claims more than the file has.
  const long nombre_types = std::min<long>(enr_article::read(types, 1).nb_fiches, types.count() - 1);
  std::vector<bool> nomme(out.size(), false);
  for (long k = 1; k <= nombre_types; ++k) {
    const enr_article type = enr_article::read(types, k + 1);
    const std::string reference = txt::pad_right(type.reference, 15);
    for (size_t i = 0; i < out.size(); ++i)
      if (!nomme[i] && txt::starts_with(reference, out[i].code)) {
        nomme[i] = true;
        out[i].nom = txt::trim(type.designation);
      }
  }
  return out;
}

}  // namespace passages
