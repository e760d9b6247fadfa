// The loyalty voucher on the receipt printer: the framed block, the amount in double width, the
// EAN-13 commands on a direct printer, the bars drawn on a page printer, the on-screen printer.
#include <gtest/gtest.h>

#include "common/base/cp1252.h"
#include "common/peripherals/ticv.h"
#include "tests/peripherals/fixture.h"
#include "till/loyalty/Module9.h"

namespace {

// Prints one loyalty voucher and compares what reaches each kind of printer. The print call takes
// no arguments: it works from the coupon and the offer in g, the margin, switch 53 and the printer
// selected, so these must be set first. The direct printer is checked as a byte stream, the page
// printer through its recorded drawing, and the on-screen one through the lines of its window.
class BonFidelite : public PeripheriquesTest {
 protected:
  void SetUp() override {
    PeripheriquesTest::SetUp();
    g.format_montant = "0.00";
    g.devise_libelle = "€";
    g.fiche_bon_reduction = {};
    g.fiche_bon_reduction.reference = "9888870000167";
    g.fiche_bon_reduction.designation = "Bon d'achat";
    g.fiche_bon_reduction.prix_vente = 12;
    g.fiche_bon_reduction.date_sortie = "15-03-2027";
    g.fiche_offre = {};
    // Three lines of 30 characters, the middle one blank. The expected voucher shows only the
    // first and third, so a blank line gets no row in the frame.
    g.fiche_offre.zone_infos = txt::pad_right("Valable en magasin", 30) + std::string(30, ' ') + "sur tout";
  }
  // Builds the string from numbers so that zero bytes stay in it; a plain literal converted to
  // std::string would stop at the first one.
  static std::string octets(std::initializer_list<int> codes) {
    std::string s;
    for (int c : codes) s.push_back(static_cast<char>(c));
    return s;
  }
  // The voucher as a direct printer receives it, for a margin `m`, the first GS L value `gs_l`
  // and an amount line or not (no style sequences).
  static std::string attendu(int m, int gs_l, bool montant) {
    const std::string b(static_cast<size_t>(m), ' ');
    const std::string etoiles = b + std::string(32, '*') + "\n";
    std::string s = etoiles + b + "*         Bon d'achat          *\n" + etoiles;
    s += b + "* Valable en magasin           *\n" + b + "* sur tout                     *\n" + etoiles;
    // ESC ! 0x20 turns double width on and ESC ! 0 turns it off. The 9 characters between them
    // take 18 columns, so 12 + 18 + 2 = 32 keeps the closing star in line with the frame.
    if (montant) s += b + "* Montant  :" + octets({0x1b, '!', 0x20}) + "  12.00 €" + octets({0x1b, '!', 0}) + " *\n" + etoiles;
    s += b + "* Validité : 15-03-2027        *\n" + etoiles;
    // GS L sets the left margin, low byte first, GS h the bar height and GS w the module width. GS
    // k 2 selects EAN-13, whose digits end with a zero byte. The digits are then printed as text,
    // and the last GS L sets the margin to 50.
    s += octets({0x1d, 'L', gs_l, 0, 0x1d, 'h', 80, 0x1d, 'w', 3, 0x1d, 'k', 2}) + "9888870000167" + octets({0});
    s += b + "9888870000167  \n" + octets({0x1d, 'L', 50, 0});
    return s;
  }
};

TEST_F(BonFidelite, DirectPrinterGetsTheFramedVoucherAndTheBarcodeCommands) {
  LigneSerie ligne("COM3");
  imprimante_serie_com3();
  struct Cas {
    const char* nom;
    int marge;
    int switch53;
    double montant;
  } cas[] = {
      {"plain", 0, 0, 12},
      {"switch 53", 0, 1, 12},
      {"no amount", 0, 0, 0},
      {"margin 3", 3, 0, 12},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    g.marge_ticket = static_cast<int16_t>(c.marge);
    m_switchi::ecrit_switch(53, c.switch53);
    g.fiche_bon_reduction.prix_vente = c.montant;
    Module9::imprime_cadeau_fidelite();
    // The line carries CP1252, where € and é are one byte each; decoding makes it comparable with
    // the UTF-8 literals.
    std::string recu = cp1252::decode(ligne.lit());
    const std::string debut = g.ticket_sequence_init + " \n";
    ASSERT_EQ(recu.substr(0, debut.size()), debut);
    recu = recu.substr(debut.size());
    // Switch 53 changes only the first GS L value, from 96 to 50. The comparison covers the length
    // of the voucher, so what is printed after it is left free.
    const std::string voulu = attendu(c.marge, c.switch53 ? 50 : 96, c.montant != 0);
    EXPECT_EQ(recu.substr(0, voulu.size()), voulu);
  }
}

TEST_F(BonFidelite, ShopHeaderFirstWhenTheOfferAsksForIt) {
  CAIS_INI::ecrit_parametre(300, "MA BOUTIQUE");
  g.ticket_usb = -1;
  for (int32_t entete : {0, 1}) {
    SCOPED_TRACE(entete);
    g.fiche_offre.no_memo_notes = entete;
    Module9::imprime_cadeau_fidelite();
    const std::string recu = cp1252::decode(recu_usb());
    const size_t boutique = recu.find("MA BOUTIQUE");
    const size_t cadre = recu.find(std::string(32, '*'));
    ASSERT_NE(cadre, std::string::npos);
    // A missing name gives npos, the largest size_t, so this check also fails when the header is
    // not printed at all.
    if (entete == 1) EXPECT_LT(boutique, cadre);
    else EXPECT_EQ(boutique, std::string::npos);
  }
}

TEST_F(BonFidelite, PagePrinterDrawsTheBarsWithoutDigits) {
  imprimante_page(data.path());
  print::Printer& p = print::current();
  p.set_recording(true);
  g.marge_ticket = 2;
  double y_fin_texte = 0;
  Module9::imprime_cadeau_fidelite();
  std::vector<print::Drawn> barres;
  std::vector<std::string> textes;
  for (const print::Drawn& d : p.recorded()) {
    if (d.kind == print::Drawn::Kind::text) {
      textes.push_back(d.text);
      // y grows down the page, so the lower edge of this line is the limit under which the bars
      // must start.
      if (d.text.find("Validité") != std::string::npos) y_fin_texte = d.y2;
    } else {
      barres.push_back(d);
    }
  }
  p.set_recording(false);
  bool montant = false;
  for (const std::string& t : textes) {
    EXPECT_EQ(t.find('\x1b'), std::string::npos) << t;
    EXPECT_EQ(t.find("988887"), std::string::npos) << t;
    // On a page printer the amount keeps its normal width: the row is plain text, with the margin
    // of 2 as leading spaces.
    montant = montant || t == "  * Montant  :  12.00 € *";
  }
  EXPECT_TRUE(montant);
  ASSERT_GE(textes.size(), 2u);
  EXPECT_EQ(textes[textes.size() - 2], "   ");
  EXPECT_EQ(textes.back(), "   ");
  ASSERT_FALSE(barres.empty());
  // The bounds start reversed, so the first bar replaces them all.
  double gauche = 1e9, droite = 0, haut = 1e9, bas = 0;
  for (const print::Drawn& b : barres) {
    gauche = std::min({gauche, b.x1, b.x2});
    droite = std::max({droite, b.x1, b.x2});
    haut = std::min({haut, b.y1, b.y2});
    bas = std::max({bas, b.y1, b.y2});
  }
  EXPECT_GE(gauche, 0);
  EXPECT_LT(droite, 3200);  // the symbol's quiet zone stands right of the 3000 twips asked
  EXPECT_GT(droite - gauche, 2000);
  EXPECT_GT(haut, y_fin_texte);
  EXPECT_NEAR(bas - haut, 1000, 20);
}

TEST_F(BonFidelite, OnScreenPrinterShowsTheDigitsAndUsesNoPagePrinter) {
  g.ticket_virtuelle = -1;
  std::vector<std::string> lignes;
  // This reply runs during the print call, and copies the lines from the window before clicking.
  host->respond("ticv", [&lignes](ui::Driver& v) {
    auto& t = static_cast<ticv&>(v.form());
    for (int i = 0; i < t.List1.list_count(); ++i) lignes.push_back(t.List1.list(i));
    v.click("Image1");
  });
  print::current().set_recording(true);
  Module9::imprime_cadeau_fidelite();
  EXPECT_TRUE(print::current().recorded().empty());
  print::current().set_recording(false);
  ASSERT_FALSE(lignes.empty());
  // The digits are the last line here, unlike on the page printer, where no text may contain them.
  EXPECT_EQ(txt::trim(lignes.back()), "9888870000167");
}

}  // namespace
