#include "till/quotes_pressing/pressing_module.h"

#include <stdexcept>

#include "common/base/text.h"
#include "platform/print/printer.h"

namespace pressing_module {

namespace {

constexpr const char* kSeparateurEmplacement = " - Emp.:";
constexpr double kMargeEtiquette = 284;  // half a centimetre
constexpr int kMaxEtiquettes = 50;

}  // namespace

ArticlePressing lit_texte_article(const std::string& texte_article) {
  const size_t p = texte_article.find(kSeparateurEmplacement);
  if (p == std::string::npos) return {txt::trim(texte_article), ""};
  return {txt::trim(texte_article.substr(0, p)),
          txt::trim(texte_article.substr(p + std::string(kSeparateurEmplacement).size()))};
}

void imprime_modele_pressing(const std::string& bordereau, const std::string& texte_article,
                             const std::string& commentaire, const std::string& nombre) {
  int n = static_cast<int>(txt::val(nombre));
  if (n < 1 || n > kMaxEtiquettes) n = 1;
  const ArticlePressing a = lit_texte_article(texte_article);
  for (int k = 0; k < n; ++k) {
    print::Printer& p = print::current();
    p.set_font_name("Arial");
    p.set_font_size(12);
    p.set_font_bold(true);
    p.set_current_y(kMargeEtiquette);
    p.set_current_x(kMargeEtiquette);
    p.print("N° " + a.numero);
    p.set_font_bold(false);
    p.set_font_size(10);
    p.set_current_x(kMargeEtiquette);
    p.print("Dépôt : " + txt::trim(bordereau));
    if (!a.emplacement.empty()) {
      p.set_current_x(kMargeEtiquette);
      p.print("Emplacement : " + a.emplacement);
    }
    if (!txt::trim(commentaire).empty()) {
      p.set_current_x(kMargeEtiquette);
      p.print(txt::trim(commentaire));
    }
    if (!p.end_doc()) throw std::runtime_error("Impression de l'étiquette de pressing impossible : " + p.error());
  }
}

}  // namespace pressing_module
