// The change-due window: the balance in both currencies, its caption, the notes and coins of
// the difference, the keypad, and the validation with its confirmation.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <map>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/payment/Form14.h"
#include "till/sales_screen/branche_ecran_vente.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace {

// The button pictures are drawn with fonts, which need a GUI application (offscreen here).
QGuiApplication& application() {
  static int argc = 1;
  static char arg0[] = "test_receipt";
  static char* argv[] = {arg0, nullptr};
  static QGuiApplication app(argc, argv);
  return app;
}

class Rendu : public ::testing::Test {
 protected:
  testsupport::TempDir prog, data;
  ui::HeadlessScope host;
  std::vector<std::string> questions;
  bool oui = false;

  void SetUp() override {
    branche_ecran_vente();
    application();
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = data.path();
    CAIS_INI::ferme_parametres();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    for (int n = 0; n < m_switchi::nombre_switchs; ++n) m_switchi::ecrit_switch(n, 0);
    g.format_montant = "0.00";
    g.devise_libelle = "€";
    g.option_devise_2 = 0;
    host->respond("form97", [this](ui::Driver& d) {
      questions.push_back(g.msg_texte);
      if (txt::left(g.msg_texte, 3) != "ON|") d.key(ui::vbKeyReturn);  // a notice: its one button
      else d.click("li_prog", oui ? 6 : 4);
    }, -1);
    du("12.15");
  }
  void TearDown() override {
    ui::the<Form14>().unload();
    ui::the<formcais1>().unload();
    CAIS_INI::ferme_parametres();
  }
  static void du(const std::string& montant) {
    ticket::Courant::Montants m;
    m.total = montant;
    ticket::courant().montre_montants(m);
  }
  // Keypad keys by index; the breakdown shows after the quiet time and a tick.
  static void touches(ui::Driver& d, std::initializer_list<int> index) {
    for (int i : index) d.click("Label17", i);
    d.wait(1600);
  }
  static std::map<std::string, std::string> comptes(ui::Driver& d) {
    const ui::Grid& g1 = static_cast<Form14&>(d.form()).g1;
    std::map<std::string, std::string> out;
    for (int r = 0; r < 11; ++r)
      if (!g1.text_matrix(r, 0).empty()) out[txt::mid(g1.text_matrix(r, 1), txt::instr(g1.text_matrix(r, 1), "\n") + 1)] = g1.text_matrix(r, 0);
    return out;
  }
};

TEST_F(Rendu, BalanceCaptionAndBreakdown) {
  using M = std::map<std::string, std::string>;
  struct Cas {
    std::initializer_list<int> touches;
    std::string rendu, legende;
    M comptes;
  } cas[] = {
      {{5, 0}, "-37.85", " A rendre",
       M{{"20 Euros", "1"}, {"10 Euros", "1"}, {"5 Euros", "1"}, {"2 Euros", "1"}, {"50 Centimes", "1"},
         {"20 Centimes", "1"}, {"10 Centimes", "1"}, {"5 Centimes", "1"}}},
      {{1, 2, 11, 1, 5}, "0.00", " Soldé", M{}},
      {{1, 0}, "2.15", " Reste Dû", M{{"2 Euros", "1"}, {"10 Centimes", "1"}, {"5 Centimes", "1"}}},
  };
  for (const Cas& c : cas) {
    host->respond("Form14", [&](ui::Driver& d) {
      EXPECT_EQ(d.text("Text2", 0), "12.15");
      touches(d, c.touches);
      EXPECT_EQ(d.text("Text6", 0), c.rendu);
      EXPECT_EQ(d.caption("Label3", 2), c.legende);
      EXPECT_EQ(comptes(d), c.comptes);
      oui = true;
      d.key(ui::vbKeyEscape);  // Escape validates like Enter
    });
    rendu::montre_Form14();
  }
  EXPECT_DOUBLE_EQ(g.montant_du, 12.15);
  EXPECT_DOUBLE_EQ(g.montant_remis, 10);
  // Only the sum below the sum due asked.
  EXPECT_EQ(questions, std::vector<std::string>{"ON|La somme saisie est inférieure au montant du, confirmez ?"});
}

TEST_F(Rendu, ASumBelowTheDueNeedsAYes) {
  host->respond("Form14", [&](ui::Driver& d) {
    touches(d, {1, 0});
    oui = false;
    d.key(ui::vbKeyReturn);
    EXPECT_TRUE(d.form().loaded());
    oui = true;
    d.click("li_prog", 0);
  });
  g.montant_remis = 99;
  rendu::montre_Form14();
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_DOUBLE_EQ(g.montant_remis, 10);
}

TEST_F(Rendu, SecondCurrencySignAndZeroEntry) {
  host->respond("Form14", [&](ui::Driver& d) {
    EXPECT_EQ(d.text("Text2", 1), "79.70");
    // A lone zero, then the decimal point, leave the balance as it was.
    touches(d, {0, 11});
    EXPECT_EQ(d.text("Text6", 0), "12.15");
    touches(d, {10});
    // The sign key puts a "-" in front and takes it away.
    touches(d, {1, 2, 11, 5, 15});
    EXPECT_EQ(d.text("Text4", 0), "-12.5");
    touches(d, {15});
    EXPECT_EQ(d.text("Text4", 0), "12.5");
    touches(d, {10});
    d.focus("Text4", 1);
    touches(d, {6, 5, 11, 6, 0});
    EXPECT_EQ(d.text("Text4", 0), "10.00");
    EXPECT_EQ(d.text("Text6", 1), "14.10");
    oui = true;
    d.key(ui::vbKeyReturn);
  });
  rendu::montre_Form14();
  EXPECT_DOUBLE_EQ(g.montant_remis, 10);
}

TEST_F(Rendu, TheTenderedBoxTakesOnlyASumItCanHold) {
  host->respond("Form14", [&](ui::Driver& d) {
    auto& f = static_cast<Form14&>(d.form());
    const std::string refus =
        "La somme versée tient en 6 chiffres avant le point décimal et 2 après (au plus 999999.99) : le caractère "
        "tapé n'a pas été pris, vérifiez la somme affichée.";
    d.type("a1b,5.7-x");  // letters, a second point and a typed sign are refused
    EXPECT_EQ(d.text("Text4", 0), "1.57");
    EXPECT_EQ(questions, std::vector<std::string>{refus});  // the second point is told
    touches(d, {10});
    // Digits past what the box holds, typed or on the keypad, are each refused and told.
    questions.clear();
    d.type("12345678");
    EXPECT_EQ(d.text("Text4", 0), "123456");
    EXPECT_EQ(questions, std::vector<std::string>(2, refus));
    questions.clear();
    touches(d, {9, 11, 1, 1, 1, 11});
    EXPECT_EQ(d.text("Text4", 0), "123456.11");
    EXPECT_EQ(questions, std::vector<std::string>(3, refus));
    // A sum that came in another way (pasted) is refused with a message and nothing is kept.
    for (const char* refusee : {"99999999.00", "abc", "1.2.3"}) {
      f.Text4[0].set_text(refusee);
      questions.clear();
      d.key(ui::vbKeyReturn);
      EXPECT_TRUE(d.form().loaded()) << refusee;
      EXPECT_EQ(questions, std::vector<std::string>{"La somme versée n'est pas valable : tapez des chiffres et un "
                                                    "point décimal, au plus 999999.99."});
    }
    f.Text4[0].set_text("20");
    d.key(ui::vbKeyReturn);
  });
  g.montant_remis = 99;
  rendu::montre_Form14();
  EXPECT_DOUBLE_EQ(g.montant_remis, 20);
}

TEST_F(Rendu, NoBreakdownAboveAThousand) {
  for (const auto& [montant, vingt] : std::map<std::string, std::string>{{"1000.00", "50"}, {"1000.01", ""}}) {
    du(montant);
    host->respond("Form14", [&, &montant = montant, &vingt = vingt](ui::Driver& d) {
      d.wait(1600);
      EXPECT_EQ(static_cast<Form14&>(d.form()).g1.text_matrix(0, 0), vingt) << montant;
      oui = true;
      d.key(ui::vbKeyReturn);
    });
    rendu::montre_Form14();
  }
  EXPECT_EQ(rendu::decompose(-0.03), (std::array<int, 11>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}));
  // A half cent of a three-decimal amount is below the smallest coin.
  EXPECT_EQ(rendu::decompose(0.005), (std::array<int, 11>{}));
  EXPECT_EQ(rendu::decompose(-0.005), (std::array<int, 11>{}));
}

// With switch 10 at 1 the whole first and third rows trade places, the sign key and "*" with them.
TEST_F(Rendu, CalculatorOrderMovesTheSignKeyWithItsRow) {
  std::map<std::pair<std::string, int>, int> avant;
  const auto hauts = [&](ui::Driver& d) {
    std::map<std::pair<std::string, int>, int> out;
    for (const char* nom : {"Label17", "ifondc"})
      for (int k : {1, 7, 14, 15}) out[{nom, k}] = d.form().control(nom, k).top();
    d.form().unload();
    return out;
  };
  host->respond("Form14", [&](ui::Driver& d) { avant = hauts(d); });
  rendu::montre_Form14();
  m_switchi::ecrit_switch(10, 1);
  std::map<std::pair<std::string, int>, int> apres;
  host->respond("Form14", [&](ui::Driver& d) { apres = hauts(d); });
  rendu::montre_Form14();
  for (const char* nom : {"Label17", "ifondc"})
    for (const auto& [k, autre] : std::map<int, int>{{1, 7}, {7, 1}, {15, 14}, {14, 15}})
      EXPECT_EQ((apres[{nom, k}]), (avant[{nom, autre}])) << nom << k;
}

}  // namespace
