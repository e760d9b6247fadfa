/*
 * Turns references and a counter into EAN-13 codes and draws the symbol on the current printer. A
 * code is first brought to a fixed length, chiffres_codables decides whether it can be encoded,
 * the check digit is added, motif spells the bars as text and trace_barres walks that text.
 * calcule_ean13 hands its result over in g.texte_travail, so the functions that return a code as a
 * string go through a wrapper that saves and restores that field. The label functions form a pair:
 * one pads a short reference, the other lists the references such padding may have come from.
 */
#include "common/documents/CBEAN13.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/base/ean13.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/stores/CAIS_INI.h"
#include "platform/print/printer.h"

namespace CBEAN13 {

namespace {

// The code sets of the EAN-13 standard: L and G for the left half, R for the right half, and
// the parity of the left half's digits set by the first digit (A: L, B: G).
constexpr std::string_view kCodesL[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                          "0110001", "0101111", "0111011", "0110111", "0001011"};
// Each G code is the R code of the same digit read backwards, and each R code is the L code with 0
// and 1 exchanged; a change in one table must keep these relations.
constexpr std::string_view kCodesG[10] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                                          "0111001", "0000101", "0010001", "0001001", "0010111"};
constexpr std::string_view kCodesR[10] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                                          "1001110", "1010000", "1000100", "1001000", "1110100"};
constexpr std::string_view kParites[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                           "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

constexpr int kModulesMarge = 7;       // light margin before the start guard
// The margin of 7 plus the start guard of 3 gives 10.
constexpr int kModuleChiffres2 = 10;   // digits 2 to 7 under the left data modules
// The right data starts at 7 + 3 + 42 + 5 = 57 modules, and the digits start one before it.
constexpr int kModuleChiffres8 = 56;   // digits 8 to 13, a module before the right data modules

bool est_chiffre(char32_t c) { return c >= U'0' && c <= U'9'; }

// The twelve characters of a code as digits, a non-digit counting as 0; empty when one of
// characters 2 to 7 is not a digit (the left half cannot be encoded).
std::string chiffres_codables(std::string_view douze) {
  // Decoded to characters first, so that an accented letter counts as one position and not as
  // several bytes.
  const std::u32string c = txt::to_u32(douze);
  std::string out;
  for (size_t i = 0; i < c.size(); ++i) {
    if (!est_chiffre(c[i]) && i >= 1 && i <= 6) return {};
    out += est_chiffre(c[i]) ? static_cast<char>(c[i]) : '0';
  }
  return out;
}

using ean13::chiffre_cle;

// Needs thirteen digits, which index the tables unchecked. The first digit is not drawn: it only
// picks the parity, so 3 gives AABBBA, digits 2, 3 and 7 in set L and 4 to 6 in set G. The text
// has 95 modules and four height marks, 99 characters in all.
std::string motif(std::string_view treize) {
  std::string m = "101-";
  const std::string_view parite = kParites[treize[0] - '0'];
  for (int i = 1; i <= 6; ++i) m += (parite[i - 1] == 'A' ? kCodesL : kCodesG)[treize[i] - '0'];
  m += "+01010-";
  for (int i = 7; i <= 12; ++i) m += kCodesR[treize[i] - '0'];
  return m + "+101";
}

void ecrit_a(print::Printer& p, double x, double y, const std::string& texte) {
  p.set_current_x(x);
  p.set_current_y(y);
  p.print(texte, false);
}

}  // namespace

bool calcule_ean13(std::string& code) {
  // "123" becomes "000000000123", and a longer code keeps its last twelve characters. The caller's
  // string is changed even when false is returned.
  code = txt::right(std::string(12, '0') + txt::trim(code), 12);
  const std::string douze = chiffres_codables(code);
  if (douze.empty()) return false;
  g.texte_travail = code + chiffre_cle(douze);
  return true;
}

namespace {

// The check digit of calcule_ean13 without disturbing the work text that carries it.
std::string ean13_garde_travail(std::string code) {
  // The code parameter is a copy, so the write-back of calcule_ean13 stays in here too.
  const std::string travail = g.texte_travail;
  std::string resultat = calcule_ean13(code) ? g.texte_travail : "";
  g.texte_travail = travail;
  return resultat;
}

}  // namespace

std::string code_barre_genere() {
  // The new value is captured while the parameter is being raised: a stored 41 gives 42 and the
  // code "8880000000420".
  long n = 0;
  const bool ok = CAIS_INI::leve_parametre(3, [&](const std::string& actuel) {
    n = static_cast<long>(txt::val(actuel)) + 1;
    return std::to_string(n);
  });
  return ok ? ean13_garde_travail("888" + txt::zeros(n, 9)) : "";
}

std::string code_barre_libre(std::string_view saisie) {
  return ean13_garde_travail(txt::left(txt::trim(saisie) + std::string(12, '0'), 12));
}

std::string code_etiquette(std::string_view reference) {
  const std::string r = txt::trim(reference);
  const bool chiffres = !r.empty() && std::all_of(r.begin(), r.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!chiffres || r.size() >= 13) return txt::left(r, 13);
  // "123" gives "000000000123" and then the check digit 6.
  const std::string douze = std::string(12 - r.size(), '0') + r;
  return douze + chiffre_cle(douze);
}

std::vector<std::string> references_etiquette(std::string_view code) {
  const std::string c(code);
  if (c.size() != 13 || c[0] != '0' || !std::all_of(c.begin(), c.end(), [](char x) { return x >= '0' && x <= '9'; }) ||
      chiffre_cle(c.substr(0, 12)) != c[12])
    return {};
  std::vector<std::string> out;
  // The padding hides how many zeros the reference had, so "0000000001236" gives ten candidates,
  // from "000000000123" down to "123". The loop stops at the first candidate without a leading
  // zero, or at one digit.
  for (std::string r = c.substr(0, 12);; r.erase(0, 1)) {
    out.push_back(r);
    if (r.size() == 1 || r[0] != '0') break;
  }
  return out;
}

std::string refus_cle_ean13(std::string_view reference) { return ean13::refus_cle(reference); }

bool dessine_ean13(std::string& code, double x, double y, double bar_height, double width,
                   double text_offset) {
  // The thirteenth character is taken as the check digit and recomputed, so a code of twelve
  // digits must get its check digit before the call.
  code = txt::right(std::string(12, '0') + txt::trim(code), 13);
  const std::string douze = chiffres_codables(txt::left(code, 12));
  if (douze.empty()) return false;
  const std::string treize = douze + chiffre_cle(douze);
  const double m = trace_barres(y, x, bar_height, width, text_offset, motif(treize));
  if (text_offset == 0) return true;

  print::Printer& p = print::current();
  p.set_font_name("Arial");
  p.set_font_size(7);
  const double haut = y + bar_height - text_offset;
  ecrit_a(p, x, haut, treize.substr(0, 1));
  ecrit_a(p, x + kModuleChiffres2 * m, haut, treize.substr(1, 6));
  ecrit_a(p, x + kModuleChiffres8 * m, haut, treize.substr(7, 6));
  return true;
}

double trace_barres(double y, double x, double bar_height, double width, double text_offset,
                    const std::string& pattern) {
  if (pattern.empty()) return 0;
  print::Printer& p = print::current();
  // The height marks count in the length but take no width.
  const double m = width / static_cast<double>(pattern.size());
  double pos = x + kModulesMarge * m;
  double hauteur = bar_height;
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (c == '1') {
      // A run of dark modules is drawn as one box, so that no gap can show between neighbours.
      size_t fin = i;
      while (fin < pattern.size() && pattern[fin] == '1') ++fin;
      const double large = m * static_cast<double>(fin - i);
      p.set_draw_width(1);
      p.box(pos, y, pos + large, y + hauteur, 0, true);
      pos += large;
      i = fin;
      continue;
    }
    if (c == '0') pos += m;
    else if (c == '-') hauteur -= text_offset;
    else if (c == '+') hauteur += text_offset;
    ++i;
  }
  return m;
}

namespace {
// All zero until init_planche_etiquettes has run.
PlancheEtiquettes planche_cbean13;
}  // namespace

void init_planche_etiquettes() { planche_cbean13 = {2160.27, 1196.37, 13, 5, 56.7}; }

const PlancheEtiquettes& planche_etiquettes() { return planche_cbean13; }

}  // namespace CBEAN13
