/*
 * Gathers the open orders by walking every station's file once: pour_chaque_fichier opens each
 * file and bounds its count, and lit cuts the records read by lit_enregistrement into orders.
 */
#include "common/orders/commandes_ouvertes.h"

#include <algorithm>
#include <functional>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/orders/comma_nouv.h"

namespace commandes_ouvertes {

Enregistrement lit_enregistrement(const recfile::File& f, long r) {
  const std::string octets = f.read(r);
  // A blank record has an empty kind, so lit does not take it for an "E".
  if (octets.size() < 256) return {};
  const enr_memo_court e = enr_memo_court::decode(octets);
  return {txt::trim(e.cle), txt::trim(e.texte), e.blanc, e.zone_253, e.couleur};
}

std::string valeur(const std::string& texte) { return txt::trim(txt::mid(texte, 8)); }

void pour_chaque_fichier(const std::function<void(const recfile::File&, long, const std::string&)>& lit_fichier,
                         std::vector<std::string>* erreurs) {
  for (const std::string& nom : comma_nouv::fichiers_commandes()) {
    recfile::File f;
    if (!f.open(recfile::join(g.chemin_donnees, nom), enr_memo_court::size)) {
      if (erreurs) erreurs->push_back(f.error());
      continue;
    }
    // A header counting 12 in a file of 10 records gives 9; an empty file gives a bound below 1,
    // so lit reads no order in it.
    lit_fichier(f, std::min<long>(rec::get(f.read(1), &enr_memo_court::numero), f.count() - 1), nom);
  }
}

std::vector<Commande> lit(std::vector<std::string>* erreurs) {
  std::vector<Commande> commandes;
  pour_chaque_fichier(
      [&](const recfile::File& f, long n, const std::string& nom) {
        for (long i = 1; i <= n; ++i) {
          Enregistrement e = lit_enregistrement(f, i + 1);
          if (e.type != "E") continue;
          Commande c{nom, std::move(e), {}};
          // Reads ahead with the outer index: on "F", i already stands on that record and the for
          // loop steps past it. An order whose "F" is missing ends with the last counted record.
          while (i + 1 <= n) {
            Enregistrement s = lit_enregistrement(f, i + 2);
            ++i;
            if (s.type == "F") break;
            c.suite.push_back(std::move(s));
          }
          commandes.push_back(std::move(c));
        }
      },
      erreurs);
  return commandes;
}

}  // namespace commandes_ouvertes
