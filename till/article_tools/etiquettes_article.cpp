#include "till/article_tools/etiquettes_article.h"

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/gesart.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/article_tools/gesart.h"

namespace etiquettes_article {

std::optional<enr_article> lit(long numero) {
  if (!gesart::article_complet(numero)) return std::nullopt;
  recfile::File& f = gesart::fichier_articles();
  if (numero > enr_article::read(f, 1).nb_fiches) return std::nullopt;
  enr_article a = enr_article::read(f, numero + 1);
  if (txt::trim(a.reference) == "(NUL)" || txt::trim(a.designation) == "(NUL)") return std::nullopt;
  return a;
}

int nombre_saisi(const std::string& texte) {
  const std::string t = txt::trim(texte);
  if (t.empty() || t.size() > 3 || t.find_first_not_of("0123456789") != std::string::npos) return 0;
  const int n = std::stoi(t);
  return n >= 1 && n <= nombre_maximum ? n : 0;
}

std::string texte(const enr_article& a) {
  return txt::trim(a.reference) + "|" + txt::trim(a.designation) + "|" +
         money::text(a.prix_vente, CAISSE::decimales_format(g.format_montant)) + "|";
}

bool imprime(const enr_article& a, int nombre) {
  for (int i = 0; i < nombre; ++i) {
    g.texte_travail = texte(a);
    if (!gesart::imprime_texte_libre()) return false;
  }
  return true;
}

}  // namespace etiquettes_article
