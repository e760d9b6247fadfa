/*
 * Reads an article by number, checks a typed label count, and prints the labels as plain text,
 * each ending its own document. The label's text is built as one "|"-separated string and split
 * again into lines when printed.
 */
#include "till/article_tools/etiquettes_article.h"

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/gesart.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/framework/form97.h"
#include "platform/print/printer.h"

namespace etiquettes_article {

namespace {

constexpr double kMargeEtiquetteArticle = 567;  // 1 cm

// One label as a page of its "|"-separated fields one under the other.
bool imprime_page_etiquette(const std::string& texte) {
  print::Printer& p = print::current();
  p.set_font_name("Arial");
  p.set_font_bold(true);
  p.set_font_size(14);
  p.set_current_y(kMargeEtiquetteArticle);
  for (const std::string& champ : txt::split(texte, "|")) {
    p.set_current_x(kMargeEtiquetteArticle);
    p.print(txt::trim(champ));
  }
  p.set_font_bold(false);
  // The message is shown here, so `imprime` only has to stop and pass the failure on.
  if (p.end_doc()) return true;
  boite_message::message("Erreur d'impression de l'étiquette !");
  return false;
}

}  // namespace

std::optional<enr_article> lit(long numero) {
  if (!gesart::article_complet(numero)) return std::nullopt;
  recfile::File& f = gesart::fichier_articles();
  // Record 1 holds the number of articles; article n itself is in record n + 1.
  if (numero > enr_article::read(f, 1).nb_fiches) return std::nullopt;
  enr_article a = enr_article::read(f, numero + 1);
  if (txt::trim(a.reference) == "(NUL)" || txt::trim(a.designation) == "(NUL)") return std::nullopt;
  return a;
}

int nombre_saisi(const std::string& texte) {
  const std::string t = txt::trim(texte);
  // Checking digits and length first means std::stoi cannot throw or overflow. "007" gives 7,
  // while "2.5" and "1000" give 0.
  if (t.empty() || t.size() > 3 || t.find_first_not_of("0123456789") != std::string::npos) return 0;
  const int n = std::stoi(t);
  return n >= 1 && n <= nombre_maximum ? n : 0;
}

std::string texte(const enr_article& a) {
  return txt::trim(a.reference) + "|" + txt::trim(a.designation) + "|" +
         money::text(a.prix_vente, CAISSE::decimales_format(g.format_montant)) + "|";
}

// Zero labels count as success. After a failure on the third, two are already printed.
bool imprime(const enr_article& a, int nombre) {
  for (int i = 0; i < nombre; ++i) {
    if (!imprime_page_etiquette(texte(a))) return false;
  }
  return true;
}

}  // namespace etiquettes_article
