/*
 * Reads and writes the numbered 20-character parameters through one shared file handle, opened on
 * first use, and builds the tagged values, colours, families and counters on top of them. Failures
 * to open, lock or write leave their reason in one shared text. The last functions shorten a text
 * to a column with a measure that the program can replace.
 */
#include "common/stores/CAIS_INI.h"

#include <cstdlib>
#include <limits>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "platform/print/printer.h"

namespace CAIS_INI {

namespace {

constexpr int longueur = 20;

recfile::File& fichier() {
  static recfile::File f;
  return f;
}

std::string& erreur() {
  static std::string e;
  return e;
}

// Empty until regle_mesure_texte is called; the printer's measure is used while it is empty.
MesureTexte& mesure_programme() {
  static MesureTexte m;
  return m;
}

double largeur_imprimante(std::string_view texte) { return print::current().text_width(std::string(texte)); }

}  // namespace

bool ouvre_parametres() {
  // A successful opening must not leave the reason of an earlier failure behind.
  erreur().clear();
  if (!fichier().open(fichier_donnees(nom_fichier_parametres), longueur)) {
    erreur() = fichier().error();
    return false;
  }
  return true;
}

void ferme_parametres() { fichier().close(); }

bool parametres_ouverts() { return fichier().is_open(); }

const std::string& erreur_parametres() { return erreur(); }

std::string lit_texte(const recfile::File& f, long n) { return enr_parametre::read(f, n).texte; }

bool ecrit_texte(recfile::File& f, long n, std::string_view texte) {
  enr_parametre r;
  r.texte = std::string(texte);
  return r.write(f, n);
}

std::string lit_parametre(int n) {
  if (!fichier().is_open()) ouvre_parametres();
  return lit_texte(fichier(), n);
}

bool ecrit_parametre(int n, std::string_view texte) {
  if (!fichier().is_open() && !ouvre_parametres()) return false;
  if (!ecrit_texte(fichier(), n, texte)) {
    erreur() = fichier().error();
    return false;
  }
  return true;
}

bool leve_parametre(int n, const std::function<std::string(const std::string& actuel)>& suivant) {
  if (!fichier().is_open() && !ouvre_parametres()) return false;
  // Held until the function returns, so the read, `suivant` and the write form one step for the
  // posts that take this lock. A read made before it could give two posts the same value.
  const recfile::File::Lock verrou = fichier().lock();
  if (!verrou.owns()) {
    erreur() = fichier().error();
    return false;
  }
  return ecrit_parametre(n, suivant(lit_texte(fichier(), n)));
}

std::array<int, 2> jeu_icones() {
  std::string v = lit_parametre(67);
  if (!txt::starts_with(v, "#I#")) {
    v = "#I#00:01";
    ecrit_parametre(67, v);
  }
  // In "#I#00:01" the numbers start at characters 4 and 7, which gives 0 and 1.
  return {static_cast<int>(txt::val(txt::mid(v, 4, 2))), static_cast<int>(txt::val(txt::mid(v, 7, 2)))};
}

bool a_tag(std::string_view valeur, std::string_view tag) { return txt::starts_with(valeur, tag); }

std::optional<std::string> lit_tag(int n, std::string_view tag) {
  std::string v = lit_parametre(n);
  if (!a_tag(v, tag)) return std::nullopt;
  return v.substr(tag.size());
}

std::string lit_tag_ou_defaut(int n, std::string_view tag, std::string_view defaut, bool ecrit_defaut) {
  // A tag followed by blanks counts as set: the result is "" and not the default.
  if (auto v = lit_tag(n, tag)) return txt::trim(*v);
  if (ecrit_defaut) ecrit_parametre(n, std::string(tag) + std::string(defaut));
  return std::string(defaut);
}

int32_t valeur_couleur(std::string_view texte) {
  const std::string t = txt::trim(texte);
  if (txt::starts_with(txt::ucase(t), "&H")) {
    std::string chiffres = txt::mid(t, 3);
    if (!chiffres.empty() && chiffres.back() == '&') chiffres.pop_back();
    // The cast through 32 unsigned bits keeps the bit pattern: "&H00FFFFFF&" gives 16777215 and
    // "&H8000000F&" gives -2147483633.
    return static_cast<int32_t>(static_cast<uint32_t>(std::strtoul(chiffres.c_str(), nullptr, 16)));
  }
  const double v = txt::val(t);
  // Checked before the cast, which is undefined for a value out of range; written as a negation so
  // that a NaN gives 0 too.
  if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())) return 0;
  return static_cast<int32_t>(v);
}

void charge_familles() {
  for (int i = 0; i < 20; ++i) {
    // For i = 2 the name is "C " plus parameter 102, and the rate is parameter 142.
    std::string lettre(1, static_cast<char>('A' + i));
    g.tab_noms_taux[i] = lettre + " " + txt::trim(lit_parametre(100 + i));
    g.tab_taux_tva[i] = txt::val(lit_parametre(140 + i));
  }
}

void regle_mesure_texte(MesureTexte mesure) { mesure_programme() = std::move(mesure); }

std::string coupe_largeur(std::string_view texte, double largeur) {
  if (mesure_programme()) return coupe_largeur(texte, largeur, mesure_programme());
  return coupe_largeur(texte, largeur, largeur_imprimante);
}

std::string coupe_largeur(std::string_view texte, double largeur, const MesureTexte& mesure) {
  // Cut by whole code points, so an accented letter is never split in the middle of its bytes.
  std::u32string t = txt::to_u32(txt::trim(texte));
  // A column of 100 leaves 78 for the text. When the room is negative, the loop ends once the text
  // is empty.
  double place = largeur - 22;
  while (!t.empty() && mesure(txt::from_u32(t)) > place) t.pop_back();
  return txt::from_u32(t);
}

}  // namespace CAIS_INI
