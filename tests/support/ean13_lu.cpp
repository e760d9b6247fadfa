/*
 * Reads EAN-13 codes in two independent ways: from the digits a page writes as text, and from the
 * bars of a grey picture. For the bars, a row is cut into runs of dark and light pixels, and
 * symbole() is tried at each dark run with enough runs after it. It checks the guards, has
 * chiffre() decode twelve digits, and deduces the thirteenth from the parities. Every code read
 * from bars has passed cle_ean13_juste(); those read from text have not.
 */
#include "tests/support/ean13_lu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/pdf.h"

namespace testsupport {

namespace {

// Widths in modules of the four elements of a digit: L and R sets (space first for L, bar first
// for R, the same widths), and the G set (the L widths reversed).
constexpr std::array<std::array<int, 4>, 10> kLargeursL = {{{3, 2, 1, 1},
                                                            {2, 2, 2, 1},
                                                            {2, 1, 2, 2},
                                                            {1, 4, 1, 1},
                                                            {1, 1, 3, 2},
                                                            {1, 2, 3, 1},
                                                            {1, 1, 1, 4},
                                                            {1, 3, 1, 2},
                                                            {1, 2, 1, 3},
                                                            {3, 1, 1, 2}}};
// The parities of digits 2 to 7 for each first digit: bit set for G, first of them the high bit.
constexpr std::array<int, 10> kParites = {0b000000, 0b001011, 0b001101, 0b001110, 0b010011,
                                          0b011001, 0b011100, 0b010101, 0b010110, 0b011010};
// Guards of 3, 5 and 3 runs around two halves of six digits, four runs each: 59 runs.
constexpr int kRunsSymbole = 3 + 24 + 5 + 24 + 3;
// Each digit spans 7 modules: 3 + 42 + 5 + 42 + 3 = 95.
constexpr int kModulesSymbole = 95;
// The most a measured element may stray from a whole number of modules.
constexpr double kEcartMax = 0.6;

// A run of neighbouring pixels of one shade, lengths in pixels.
struct Element {
  bool sombre = false;
  int debut = 0, longueur = 0;
};

std::vector<Element> elements_de_la_ligne(const ImageGrise& image, int y) {
  std::vector<Element> out;
  for (int x = 0; x < image.largeur; ++x) {
    const bool sombre = image.at(x, y) < 128;
    // A new run starts only when the shade changes, so shades alternate strictly: once the first
    // run of a symbol is dark, the shades of the other 58 are settled.
    if (out.empty() || out.back().sombre != sombre)
      out.push_back({sombre, x, 1});
    else
      ++out.back().longueur;
  }
  return out;
}

// The digit whose widths are nearest to these four elements (scaled to 7 modules), and whether
// it came from the G set; nothing when none is near enough.
std::optional<std::pair<int, bool>> chiffre(const Element* e, bool gauche) {
  // Each run has at least one pixel, so the total is never zero. Runs of 9, 6, 3 and 3 pixels
  // total 21 and scale to 3, 2, 1, 1: digit 0 of the L set.
  const double total = e[0].longueur + e[1].longueur + e[2].longueur + e[3].longueur;
  std::array<double, 4> m{};
  for (int k = 0; k < 4; ++k) m[static_cast<size_t>(k)] = e[k].longueur * 7.0 / total;
  std::optional<std::pair<int, bool>> trouve;
  // Starting from the tolerance makes the search reject digits that are too far off as well as
  // rank the others.
  double meilleur = kEcartMax;
  for (int d = 0; d < 10; ++d)
    for (const bool g : {false, true}) {
      // Right-hand digits have the L widths, so the reversed ones are tried only on the left.
      if (g && !gauche) continue;
      double ecart = 0;
      for (size_t k = 0; k < 4; ++k) {
        const int attendu = kLargeursL[static_cast<size_t>(d)][g ? 3 - k : k];
        // A digit is judged by its worst element, not by the sum of the deviations.
        ecart = std::max(ecart, std::abs(m[k] - attendu));
      }
      if (ecart < meilleur) {
        meilleur = ecart;
        trouve = std::pair{d, g};
      }
    }
  return trouve;
}

// Checks guard runs, each one module wide. With a module of 3 pixels, runs of 2 to 4 pixels pass
// and 5 fails (1.67).
bool modules_simples(const Element* e, int n, double module) {
  for (int k = 0; k < n; ++k)
    if (std::abs(e[k].longueur / module - 1) > kEcartMax) return false;
  return true;
}

// Decodes the 59 runs starting at e, which must all exist and begin with a dark one. Digits start
// at run 3 on the left and 32 on the right; the centre guard is at 27 and the last at 56.
std::optional<std::string> symbole(const Element* e) {
  int largeur = 0;
  for (int k = 0; k < kRunsSymbole; ++k) largeur += e[k].longueur;
  const double module = static_cast<double>(largeur) / kModulesSymbole;
  if (!modules_simples(e, 3, module) || !modules_simples(e + 27, 5, module) || !modules_simples(e + 56, 3, module))
    return std::nullopt;
  std::string chiffres(13, '0');
  int parites = 0;
  for (int d = 0; d < 6; ++d) {
    const auto c = chiffre(e + 3 + 4 * d, true);
    if (!c) return std::nullopt;
    chiffres[static_cast<size_t>(d + 1)] = static_cast<char>('0' + c->first);
    // The first digit read ends up in the high bit, as in kParites: L G L L G G gives 0b010011,
    // the entry of first digit 4.
    parites = parites << 1 | (c->second ? 1 : 0);
  }
  for (int d = 0; d < 6; ++d) {
    const auto c = chiffre(e + 32 + 4 * d, false);
    if (!c) return std::nullopt;
    chiffres[static_cast<size_t>(d + 7)] = static_cast<char>('0' + c->first);
  }
  // The position in the table is the digit. A symbol crossed backwards reads as six G digits,
  // 0b111111, which is absent from the table, so it is refused.
  const auto premier = std::find(kParites.begin(), kParites.end(), parites);
  if (premier == kParites.end()) return std::nullopt;
  chiffres[0] = static_cast<char>('0' + (premier - kParites.begin()));
  if (!cle_ean13_juste(chiffres)) return std::nullopt;
  return chiffres;
}

}  // namespace

bool cle_ean13_juste(const std::string& code) {
  if (code.size() != 13 || !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  int somme = 0;
  // Weights alternate 1 and 3 from the left. For 4006381333931 the sum is 89, so the check digit
  // is 1; the outer remainder below turns 10 into 0 when the sum is a multiple of ten.
  for (size_t k = 0; k < 12; ++k) somme += (code[k] - '0') * (k % 2 == 0 ? 1 : 3);
  return (10 - somme % 10) % 10 == code[12] - '0';
}

std::vector<std::string> ean13_ecrits(const std::vector<PdfWord>& mots) {
  auto chiffres = [](const std::string& t, size_t n) {
    return t.size() == n && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  std::vector<std::string> out;
  // Written as i + 2 so that a list of fewer than three words does not wrap the unsigned size.
  for (size_t i = 0; i + 2 < mots.size(); ++i)
    if (chiffres(mots[i].text, 1) && chiffres(mots[i + 1].text, 6) && chiffres(mots[i + 2].text, 6))
      out.push_back(mots[i].text + mots[i + 1].text + mots[i + 2].text);
  return out;
}

std::optional<ImageGrise> page_pdf_grise(const std::string& pdf, int page, const std::string& dossier, int dpi) {
  const std::string n = std::to_string(page);
  const std::string racine = dossier + "/page" + n;
  // -singlefile keeps the page number out of the output name, which is thus known in advance. The
  // result is judged from the file read below.
  output_of({"pdftoppm", "-r", std::to_string(dpi), "-gray", "-f", n, "-l", n, "-singlefile", pdf, racine});
  std::ifstream f(racine + ".pgm", std::ios::binary);
  std::string magique;
  ImageGrise image;
  int maximum = 0;
  if (!(f >> magique >> image.largeur >> image.hauteur >> maximum) || magique != "P5" || maximum != 255 ||
      image.largeur <= 0 || image.hauteur <= 0)
    return std::nullopt;
  // Exactly one blank separates the header from the pixels; left unread, it would shift the whole
  // picture by one byte.
  f.get();
  image.pixels.resize(static_cast<size_t>(image.largeur) * static_cast<size_t>(image.hauteur));
  if (!f.read(reinterpret_cast<char*>(image.pixels.data()), static_cast<std::streamsize>(image.pixels.size())))
    return std::nullopt;
  return image;
}

std::vector<std::string> ean13_de_la_ligne(const ImageGrise& image, int y) {
  const std::vector<Element> e = elements_de_la_ligne(image, y);
  std::vector<std::string> out;
  for (size_t i = 0; i + kRunsSymbole <= e.size(); ++i) {
    if (!e[i].sombre) continue;
    if (const auto s = symbole(&e[i])) {
      out.push_back(*s);
      // With the loop's own increment, the search resumes just after the symbol.
      i += kRunsSymbole - 1;
    }
  }
  return out;
}

std::vector<std::string> ean13_de_l_image(const ImageGrise& image) {
  std::vector<std::string> out;
  // A symbol crosses many rows and one good row is enough. Two identical symbols on a page give a
  // single entry.
  for (int y = 0; y < image.hauteur; ++y)
    for (const std::string& s : ean13_de_la_ligne(image, y))
      if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  return out;
}

}  // namespace testsupport
