/*
 * Holds the rules that the label screen and its printing share: reading and saving the print
 * choices, checking and completing codes, moving the selection between grid and file, and
 * composing the texts of a label. A print goes through liste_travail(), which turns grid rows into
 * single labels, then article() for each label, whose result feeds zone_1(), zone_2() and
 * texte_prix(). The functions keep no state of their own, but they read settings from g, and
 * code_non_reference() borrows g.texte_travail for a moment.
 */
#include "till/article_catalogue/etiquettes_codes.h"

#include <cmath>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/documents/CBEAN13.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/tillservices/CAISSE_services.h"

namespace etiquettes_codes {

namespace {

// Must match the 20 of the array types and the letters "A" to "T" accepted by zone_1().
constexpr int kFamillesEtiquettesCodes = 20;
constexpr int kParametreFamillesEtiquettesCodes = 100;

// k counts from 1; a blank at that position reads as 0.
int chiffre_choix(const std::string& v, int k) { return static_cast<int>(txt::val(txt::mid(v, k, 1))); }

}  // namespace

Choix lit_choix() {
  // Padding guarantees three positions to read: "105" gives price per unit, alphanumeric reference
  // and size index 5, "12 points", while a missing key gives 0, 0, 0.
  const std::string v = txt::pad_right(Module1::lit_reglage(cle_choix), 3);
  return {chiffre_choix(v, 1), chiffre_choix(v, 2), chiffre_choix(v, 3)};
}

// The indexes are joined without a separator, so each must stay between 0 and 9 for lit_choix() to
// find it again.
bool ecrit_choix(const Choix& c) {
  return Module1::ecrit_reglage(cle_choix,
                                std::to_string(c.zone_1) + std::to_string(c.zone_2) + std::to_string(c.taille));
}

// Blanks pass at any position, so an entirely blank reference is accepted; characters after the
// fifteenth are not examined.
bool code_numerique(const std::string& reference) {
  for (char c : txt::left(txt::pad_right(reference, 15), 15))
    if (c != ' ' && (c < '0' || c > '9')) return false;
  return true;
}

std::vector<fic_selection_codes::Entree> entrees_grille(const ui::Grid& grille) {
  std::vector<fic_selection_codes::Entree> v;
  for (int r = 1; r < grille.rows(); ++r) {
    if (txt::trim(grille.text_matrix(r, 0)).empty()) continue;
    // The entry takes the article number before the quantity, the reverse of the grid, hence
    // column 3 ahead of column 2.
    v.push_back({grille.text_matrix(r, 0), txt::trim(grille.text_matrix(r, 1)), grille.text_matrix(r, 3),
                 grille.text_matrix(r, 2)});
  }
  return v;
}

std::string charge_grille(ui::Grid& grille) {
  namespace fsc = fic_selection_codes;
  const auto entrees = fsc::lit(fsc::chemin());
  if (!entrees) return "La liste des codes à imprimer « " + std::string(fsc::nom) + " » n'a pas pu être lue !";
  int r = 0;
  for (const fsc::Entree& e : *entrees) {
    if (++r > grille.rows() - 1) grille.set_rows(grille.rows() + 1);
    grille.set_text_matrix(r, 0, e.code);
    grille.set_text_matrix(r, 1, e.designation);
    grille.set_text_matrix(r, 2, e.nombre);
    grille.set_text_matrix(r, 3, e.numero.value_or(""));
  }
  return "";
}

std::string refus_non_numerique(const std::string& reference) {
  return "Le code de cet article n'est pas numérique (" + txt::trim(reference) + ") et ne peut etre imprimé en code barre !";
}

// calcule_ean13() hands its result back through g.texte_travail, so the caller's value is saved
// and restored around it. A typed thirteenth character is recalculated: "1234567890125" becomes
// "1234567890128", since 26 + 3 * 22 = 92 and 8 more reach 100.
std::string code_non_reference(const std::string& saisie) {
  const std::string avant = g.texte_travail;
  std::string douze = txt::left(saisie, 12);
  std::string code = CBEAN13::calcule_ean13(douze) ? g.texte_travail : txt::left(saisie, 12);
  g.texte_travail = avant;
  return code;
}

std::vector<Etiquette> liste_travail(const std::vector<Ligne>& lignes) {
  std::vector<Etiquette> v;
  for (const Ligne& l : lignes) {
    // Fractions are dropped, so "2.7" gives two labels and "0.5" none.
    const double nombre = std::floor(txt::val(l.nombre));
    if (txt::trim(l.code).empty() || nombre <= 0) continue;
    Etiquette e{txt::left(txt::pad_right(l.code, 15), 15), 0};
    const int32_t n = GES_ART::cherche_article_seul(l.code);
    // A code found in the file takes the stored reference; otherwise the label keeps the padded
    // code with article number 0.
    if (n > 0 && gesart::article_complet(n)) e = {enr_article::read(gesart::fichier_articles(), n + 1).reference, n};
    v.insert(v.end(), static_cast<size_t>(nombre), e);
  }
  return v;
}

Article article(int32_t numero, const std::string& code) {
  Article a;
  if (numero > 0 && gesart::article_complet(numero)) {
    const enr_article f = enr_article::read(gesart::fichier_articles(), numero + 1);
    a.reference = f.reference;
    a.designation = f.designation;
    a.prix_vente = f.prix_vente;
    a.famille = f.code_famille;
    a.code_alpha = lit_sous_champ(f.zone_infos, infos_article::code_alpha);
    // The companion record is number numero + 1, so the file must hold more than numero records:
    // with 10 records, article 10 has none and its unit and unit price stay empty.
    if (gesart::fichier_articles_ext().count() > numero) {
      const enr_article_ext x = enr_article_ext::read(gesart::fichier_articles_ext(), numero + 1);
      a.unite = lit_sous_champ(x.zone_complement, complement_article::unite);
      a.prix_unitaire = lit_sous_champ(x.zone_complement, complement_article::prix_unitaire);
    }
    return a;
  }
  a.reference = txt::left(txt::pad_right(code, 15), 15);
  a.designation = txt::pad_right("Code Barre", 40);
  return a;
}

std::array<std::string, 20> libelles_familles() {
  std::array<std::string, kFamillesEtiquettesCodes> v;
  for (int i = 0; i < kFamillesEtiquettesCodes; ++i)
    v[static_cast<size_t>(i)] = std::string(1, static_cast<char>('A' + i)) + "-" +
                                txt::trim(CAIS_INI::lit_parametre(kParametreFamillesEtiquettesCodes + i));
  return v;
}

// In mode 0 the family letter picks the caption, "C" giving familles[2]; an empty code or a letter
// outside "A" to "T" gives an empty text. Other modes show the unit price with currency and unit,
// or nothing when that price is blank.
std::string zone_1(int mode, const Article& a, const std::array<std::string, 20>& familles) {
  if (mode == 0) {
    const char lettre = a.famille.empty() ? ' ' : a.famille[0];
    return lettre >= 'A' && lettre <= 'T' ? familles[static_cast<size_t>(lettre - 'A')] : std::string();
  }
  if (txt::trim(a.prix_unitaire).empty()) return {};
  return txt::trim(a.prix_unitaire) + " " + g.devise_libelle + " / " + txt::trim(a.unite);
}

std::string zone_2(int mode, const Article& a) {
  if (mode == 0) return a.code_alpha;
  const double p = txt::val(txt::trim(a.prix_unitaire));
  if (p == 0) return {};
  return money::text(a.prix_vente / p, 3) + " " + txt::trim(a.unite);
}

// The number of decimals follows g.format_montant, so it changes with the till's amount format.
std::string texte_prix(const Article& a) {
  return money::text(a.prix_vente, CAISSE::decimales_format(g.format_montant)) + " " + g.devise_libelle;
}

}  // namespace etiquettes_codes
