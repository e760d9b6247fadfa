// EAN-13 codes: the check digit, and the symbol drawn on a page, read back from the bars drawn.
#include <algorithm>
#include <cmath>

#include "common/base/globals.h"
#include "common/documents/CBEAN13.h"
#include "page_fixture.h"

namespace {

TEST(Ean13, CheckDigitPadsAndCutsTheCallersCode) {
  struct Cas {
    std::string code, ecrit, resultat;
  } cas[] = {
      {"200000000001", "200000000001", "2000000000015"},
      {"400638133393", "400638133393", "4006381333931"},
      {"", "000000000000", "0000000000000"},
      {"4006381333931", "006381333931", "0063813339316"},
      {" 42 ", "000000000042", "0000000000420"},
      {"204000001234", "204000001234", "2040000012342"},
      // A letter outside characters 2 to 7 counts as 0 and stays.
      {"A00000000001", "A00000000001", "A000000000017"},
      {"10000000000X", "10000000000X", "10000000000X9"},
  };
  for (const auto& c : cas) {
    std::string code = c.code;
    g.texte_travail = "avant";
    EXPECT_TRUE(CBEAN13::calcule_ean13(code)) << c.code;
    EXPECT_EQ(code, c.ecrit);
    EXPECT_EQ(g.texte_travail, c.resultat);
  }
  // Characters 2 to 7 make the symbol's left half: a letter there cannot be encoded.
  std::string code = "2A0000000001";
  g.texte_travail = "avant";
  EXPECT_FALSE(CBEAN13::calcule_ean13(code));
  EXPECT_EQ(g.texte_travail, "avant");
}

TEST(Ean13, WrongCheckDigitOfAThirteenDigitReference) {
  g.texte_travail = "gardé";
  EXPECT_EQ(CBEAN13::refus_cle_ean13("3000000000017"),
            "Le code barre 3000000000017 n'est pas un EAN-13 valide : son dernier chiffre (clé de contrôle) devrait "
            "être 4, soit 3000000000014. Il ne serait pas reconnu au passage du lecteur, il n'est pas enregistré !");
  EXPECT_NE(CBEAN13::refus_cle_ean13(" 4006381333932 ").find("4006381333931"), std::string::npos);
  // Sound codes and references that are no EAN-13 pass.
  for (const char* sain : {"3000000000014", "4006381333931", "300000000001", "30000000000170", "300000000001A", ""})
    EXPECT_EQ(CBEAN13::refus_cle_ean13(sain), "") << sain;
  EXPECT_EQ(g.texte_travail, "gardé");
}

// The standard's widths of each digit's code, as space, bar, space, bar for the left half's
// first set; the right half's set has the same widths from a bar, the second set reversed.
const std::string kLargeurs[10] = {"3211", "2221", "2122", "1411", "1132", "1231", "1114", "1312", "1213", "3112"};
const std::string kParites[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                  "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

std::string largeurs(const std::string& modules) {
  std::string out;
  for (size_t i = 0; i < modules.size();) {
    size_t j = i;
    while (j < modules.size() && modules[j] == modules[i]) ++j;
    out += static_cast<char>('0' + (j - i));
    i = j;
  }
  return out;
}

// The thirteen digits read from 95 modules, '?' where a code is not one of the standard's.
std::string decode(const std::string& m) {
  std::string parite, chiffres;
  auto chiffre = [](const std::string& w) {
    for (int d = 0; d < 10; ++d)
      if (kLargeurs[d] == w) return static_cast<char>('0' + d);
    return '?';
  };
  for (int k = 0; k < 6; ++k) {
    const std::string code = m.substr(3 + 7 * size_t(k), 7);
    const std::string w = largeurs(code);
    const bool impair = std::count(code.begin(), code.end(), '1') % 2 == 1;
    parite += impair ? 'A' : 'B';
    chiffres += chiffre(impair ? w : std::string(w.rbegin(), w.rend()));
  }
  for (int k = 0; k < 6; ++k) chiffres += chiffre(largeurs(m.substr(50 + 7 * size_t(k), 7)));
  char premier = '?';
  for (int d = 0; d < 10; ++d)
    if (kParites[d] == parite) premier = static_cast<char>('0' + d);
  return premier + chiffres;
}

class Ean13Page : public PageTest {
 protected:
  // The modules drawn from x + 700 (modules of 100 twips), and the bars' heights in order.
  std::string modules(double x, std::vector<double>* hauteurs = nullptr) {
    std::string m(95, '0');
    for (const print::Drawn& b : boites()) {
      EXPECT_TRUE(b.filled);
      EXPECT_EQ(b.colour, 0);
      const int debut = static_cast<int>(std::lround((b.x1 - x - 700) / 100));
      const int fin = static_cast<int>(std::lround((b.x2 - x - 700) / 100));
      for (int i = debut; i < fin && i >= 0 && i < 95; ++i) m[size_t(i)] = '1';
      if (hauteurs) hauteurs->push_back(b.y2 - b.y1);
    }
    return m;
  }
};

TEST_F(Ean13Page, SymbolGeometryAndDigits) {
  std::string code = "4006381333931";
  ASSERT_TRUE(CBEAN13::dessine_ean13(code, 1000, 2000, 1500, 9900, 200));
  std::vector<double> h;
  const std::string m = modules(1000, &h);
  EXPECT_EQ(decode(m), "4006381333931");
  EXPECT_EQ(m.substr(0, 3), "101");
  EXPECT_EQ(m.substr(45, 5), "01010");
  EXPECT_EQ(m.substr(92), "101");
  const auto b = boites();
  EXPECT_DOUBLE_EQ(b.front().x1, 1700);
  EXPECT_DOUBLE_EQ(b.back().x2, 11200);
  for (const auto& d : b) EXPECT_DOUBLE_EQ(d.y1, 2000);
  // Guard bars full height, data bars 200 shorter.
  EXPECT_EQ(h.front(), 1500);
  EXPECT_EQ(h[2], 1300);
  EXPECT_EQ(h.back(), 1500);
  int pleines = 0;
  for (double v : h) pleines += v == 1500;
  EXPECT_EQ(pleines, 6);

  const auto t = textes();
  ASSERT_EQ(t.size(), 3u);
  const std::pair<std::string, double> attendus[] = {{"4", 1000}, {"006381", 2000}, {"333931", 6600}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(t[i].text, attendus[i].first);
    EXPECT_DOUBLE_EQ(t[i].x1, attendus[i].second);
    EXPECT_DOUBLE_EQ(t[i].y1, 2000 + 1500 - 200);
    EXPECT_EQ(t[i].font, "Arial");
    EXPECT_EQ(t[i].size, 7);
  }
}

TEST_F(Ean13Page, CodesArePaddedAndTheCheckDigitCorrected) {
  struct Cas {
    std::string code, ecrit, dessine;
  } cas[] = {
      {"", "000000000000", "0000000000000"},
      {"400638133393", "0400638133393", "0400638133390"},
      {"4006381333930", "4006381333930", "4006381333931"},
      {"99994006381333931", "4006381333931", "4006381333931"},
      // A letter in the first place or the right half is encoded and printed as 0.
      {"X006381333931", "X006381333931", "0006381333935"},
      {"40063813A3931", "40063813A3931", "4006381303934"},
  };
  for (const auto& c : cas) {
    efface_traces();
    std::string code = c.code;
    ASSERT_TRUE(CBEAN13::dessine_ean13(code, 0, 0, 1000, 9900, 150)) << c.code;
    EXPECT_EQ(code, c.ecrit);
    EXPECT_EQ(decode(modules(0)), c.dessine) << c.code;
    std::string lu;
    for (const auto& t : textes()) lu += t.text;
    EXPECT_EQ(lu, c.dessine);
  }
}

// An article's label code and the references a scan of it stands for: every numeric reference
// shorter than 13 digits comes back from its code.
TEST(Ean13Etiquettes, ShortReferencesComeBackFromTheirLabel) {
  const struct {
    std::string reference, code;
  } cas[] = {
      {"000000001", "0000000000017"},     {"123", "0000000001236"}, {"400638133393", "4006381333931"},
      {"4006381333931", "4006381333931"}, {"REF-12", "REF-12"},     {" 42 ", "0000000000420"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.reference);
    const std::string code = CBEAN13::code_etiquette(c.reference);
    EXPECT_EQ(code, c.code);
    const std::vector<std::string> refs = CBEAN13::references_etiquette(code);
    const std::string r = txt::trim(c.reference);
    if (r.size() < 13 && std::all_of(r.begin(), r.end(), [](char x) { return x >= '0' && x <= '9'; }) &&
        code[0] == '0') {
      EXPECT_NE(std::find(refs.begin(), refs.end(), r), refs.end());
    }
  }
  EXPECT_EQ(CBEAN13::references_etiquette("0000000000017"),
            (std::vector<std::string>{"000000000001", "00000000001", "0000000001", "000000001", "00000001", "0000001",
                                      "000001", "00001", "0001", "001", "01", "1"}));
  EXPECT_TRUE(CBEAN13::references_etiquette("0000000000018").empty());  // wrong check digit
  EXPECT_TRUE(CBEAN13::references_etiquette("4006381333931").empty());  // not a padded one
  EXPECT_TRUE(CBEAN13::references_etiquette("000000000001").empty());
}

TEST_F(Ean13Page, NoTextOffsetAndCodesThatCannotBeDrawn) {
  std::string code = "5901234123457";
  ASSERT_TRUE(CBEAN13::dessine_ean13(code, 0, 500, 800, 9900, 0));
  EXPECT_TRUE(textes().empty());
  for (const auto& b : boites()) EXPECT_DOUBLE_EQ(b.y2 - b.y1, 800);
  EXPECT_EQ(decode(modules(0)), "5901234123457");

  efface_traces();
  code = "590A234123457";
  EXPECT_FALSE(CBEAN13::dessine_ean13(code, 0, 500, 800, 9900, 100));
  EXPECT_TRUE(print::current().recorded().empty());
}

TEST_F(Ean13Page, ModuleWidthIsTheWidthOverThePatternLength) {
  EXPECT_DOUBLE_EQ(CBEAN13::trace_barres(100, 50, 300, 1100, 40, "1-01+1110"), 1100.0 / 9);
  // A run of dark modules is one bar; "-" lowers the bars after it by the offset, "+" raises them.
  const auto b = boites();
  ASSERT_EQ(b.size(), 3u);
  const double m = 1100.0 / 9;
  const double attendus[3][3] = {{7, 1, 300}, {9, 1, 260}, {10, 3, 300}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(b[i].x1, 50 + attendus[i][0] * m, 1e-9);
    EXPECT_NEAR(b[i].x2 - b[i].x1, attendus[i][1] * m, 1e-9);
    EXPECT_DOUBLE_EQ(b[i].y1, 100);
    EXPECT_DOUBLE_EQ(b[i].y2 - b[i].y1, attendus[i][2]);
  }
}

}  // namespace
