/*
 * Prints slips by running a small template language: the stored text is cut into lines, and each
 * line is either a command or text to print as it stands. imprime_modele_pressing reads the
 * template, redirects the printer, then replays the same lines for each page. Frames, rules and
 * spacing work from the printer's current position, so the order of the lines makes the layout.
 * The article and customer fields come from g.fiche_article and g.fiche_facture, which must be
 * filled before the call.
 */
#include "common/orders/pressing_module.h"

#include <stdexcept>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/printers/choix_printer.h"
#include "platform/print/printer.h"

namespace pressing_module {

namespace {

constexpr int kTwipsParMillimetre = 50;
constexpr int kEpaisseurCadre = 4;
constexpr int kCouleurCadre = 1;
constexpr int kDescenteLigne = 100;

// Makes the slip printer current for a run and the invoice printer current again at its end,
// however the run ends.
class ImprimanteEtiquettes {
 public:
  ImprimanteEtiquettes() {
    const int role = g.imprimante_redir_8;
    // Redirection counts only when the selection succeeds, so the destructor leaves the current
    // printer alone when nothing was changed.
    redirige_ = role >= 0 && choix_printer::selectionne_position(role);
  }
  ~ImprimanteEtiquettes() {
    if (redirige_) choix_printer::selectionne_imprimante_factures();
  }
  ImprimanteEtiquettes(const ImprimanteEtiquettes&) = delete;
  ImprimanteEtiquettes& operator=(const ImprimanteEtiquettes&) = delete;

 private:
  bool redirige_ = false;
};

// What one slip prints from outside the template.
struct ValeursEtiquette {
  std::string bordereau, texte_article, consignes, nombre;
  int page = 0;
  double largeur = 0;
};

// Words are gathered until the next one would pass the width, then the line is printed and that
// word starts a new one. The measured text includes the leading blank that each line carries.
void imprime_consignes(print::Printer& p, const std::string& consignes, double largeur) {
  std::string ligne;
  if (consignes.empty()) return;
  for (const std::string& mot : txt::split(consignes, " ")) {
    if (p.text_width(ligne + " " + mot) > largeur) {
      p.print(ligne, true);
      ligne.clear();
    }
    ligne += " " + mot;
  }
  if (!ligne.empty()) p.print(ligne, true);
}

// One line of the template on the page.
void applique_ligne(print::Printer& p, const std::string& ligne, const ValeursEtiquette& v) {
  // The command is the first six characters and its value starts at the eighth: "{INTER}150" gives
  // "{INTER" and 150, the seventh character being skipped.
  const std::string tag = txt::left(ligne, 6);
  const double nombre = txt::val(txt::mid(ligne, 8));
  const double y = p.current_y();
  const int emp = txt::instr(v.texte_article, "- Emp");
  if (tag == "{CADRE") {
    p.set_draw_width(kEpaisseurCadre);
    p.box(0, y, v.largeur, y + nombre, kCouleurCadre);
    // Back to the frame's top left corner, so that the next lines print inside it.
    p.set_current_x(0);
    p.set_current_y(y);
    p.set_draw_width(1);
  } else if (tag == "{LIGNE") {
    p.set_draw_width(kEpaisseurCadre);
    p.line(0, y, v.largeur, y, kCouleurCadre);
    p.set_current_x(0);
    p.set_current_y(y + kDescenteLigne);
    p.set_draw_width(1);
  } else if (tag == "{INTER") {
    p.set_current_x(0);
    p.set_current_y(y + nombre);
  } else if (tag == "{TAILL") {
    p.set_font_size(nombre);
  } else if (tag == "{GRAON" || tag == "{GRAOF") {
    p.set_font_bold(tag == "{GRAON");
  } else if (tag == "{ITAON" || tag == "{ITAOF") {
    p.set_font_italic(tag == "{ITAON");
  } else if (tag == "{SOUON" || tag == "{SOUOF") {
    p.set_font_underline(tag == "{SOUON");
  } else if (tag == "{NUMRO") {
    // With "125 - Emp.: B4", emp is 5: the first three characters are the number, and the place
    // starts at character 13.
    p.print(emp > 0 ? txt::left(v.texte_article, emp - 2) : v.texte_article, false);
  } else if (tag == "{EMPLA") {
    if (emp > 0) p.print(txt::mid(v.texte_article, emp + 8), false);
  } else if (tag == "{BORDE") {
    p.print(v.bordereau, false);
  } else if (tag == "{SAUTL") {
    p.print(" ", true);
  } else if (tag == "{DATEJ") {
    p.print(txt::replace(dates::today(), "-", "/"), false);
  } else if (tag == "{UTILI") {
    p.print(g.nom_utilisateur, false);
  } else if (tag == "{POSTE") {
    p.print(std::to_string(g.num_poste), false);
  } else if (tag == "{HEURE") {
    const dates::DateTime t = dates::now();
    p.print(txt::zeros(t.hour, 2) + ":" + txt::zeros(t.minute, 2) + ":" + txt::zeros(t.second, 2), false);
  } else if (tag == "{ARTIC") {
    p.print(txt::trim(g.fiche_article.designation), false);
  } else if (tag == "{FAMIL") {
    p.print(txt::trim(g.fiche_article.code_famille), false);
  } else if (tag == "{CATEG") {
    // Padding to 101 keeps characters 70 to 84 within the text when the field is short.
    p.print(txt::trim(txt::mid(txt::pad_right(g.fiche_article.zone_infos, 101), 70, 15)), false);
  } else if (tag == "{COMPT") {
    p.print(std::to_string(v.page) + " / " + v.nombre, true);
  } else if (tag == "{CLIEN") {
    p.print(txt::trim(g.fiche_facture.nom), true);
  } else if (tag == "{DATER") {
    p.print(txt::trim(g.fiche_facture.zone_06), true);
  } else if (tag == "{CONSI") {
    imprime_consignes(p, v.consignes, v.largeur);
  } else if (!ligne.empty()) {
    // An unknown command lands here too and is printed literally.
    p.print(ligne, false);
  }
}

}  // namespace

// A template of "{BORDE}", a line end and "Fin" gives one line; two carriage returns in a row give
// an empty line, which applique_ligne ignores.
std::vector<std::string> lignes_modele(const std::string& texte) {
  const std::string modele = txt::trim(txt::mid(texte, 4));
  std::vector<std::string> lignes;
  size_t debut = 0;
  for (size_t cr = modele.find('\r'); cr != std::string::npos; cr = modele.find('\r', debut)) {
    lignes.push_back(modele.substr(debut, cr - debut));
    debut = cr + 1;
    if (debut < modele.size() && modele[debut] == '\n') ++debut;
  }
  return lignes;
}

void imprime_modele_pressing(const std::string& bordereau, const std::string& texte_article,
                             const std::string& consignes, const std::string& nombre) {
  const enr_memo_long modele = bbignote::lit_edition(fiche_modele_pressing);
  const ImprimanteEtiquettes imprimante;
  print::Printer& p = print::current();
  p.set_font_name("Arial");
  // A template width of 80 gives 4000 printer units, used for frames, rules and the wrapping of
  // the instructions.
  ValeursEtiquette v{bordereau, texte_article, consignes, nombre, 0,
                     static_cast<double>(modele.nombre_2) * kTwipsParMillimetre};
  // A single digit holds the copies, 0 to 9: 2 copies of a count of 3 make 6 pages, and 0 prints
  // nothing.
  const int copies = static_cast<int>(txt::val(txt::left(modele.zone_fin, 1)));
  const long pages = copies * static_cast<long>(txt::val(nombre));
  const std::vector<std::string> lignes = lignes_modele(modele.texte);
  for (long i = 1; i <= pages; ++i) {
    v.page = static_cast<int>(i);
    p.set_current_x(0);
    p.set_current_y(0);
    for (const std::string& l : lignes) applique_ligne(p, l, v);
    // A failed page ends the run; imprimante's destructor restores the printer while the exception
    // passes.
    if (!p.end_doc()) throw std::runtime_error("Impression de l'étiquette de pressing impossible : " + p.error());
  }
}

}  // namespace pressing_module
