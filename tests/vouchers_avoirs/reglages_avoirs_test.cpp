// The credit-note and overpayment settings: the till's own articles made at opening, the
// validity, the options and their stores, "Param." saving first; the overpayment choice with and
// without the numbered credit note.
#include <gtest/gtest.h>

#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/m_switchi.h"
#include "tests/ticket_journal/fixture.h"
#include "till/vouchers/ch_mon.h"
#include "till/vouchers/ticketr.h"

namespace {

// Runs the ticketr settings window and the ch_mon choice window under a scripted host and checks
// what they leave in the article file, in parameter 2361 and in the switches. A test queues what
// happens inside a window, shows the window modally, and reads the stores once it has closed. The
// open files and the hooks are static, so SetUp opens the files again and TearDown takes the hooks
// away.
class ReglagesAvoirs : public TicketsTest {
 protected:
  void SetUp() override {
    TicketsTest::SetUp();
    // The key index and the articles of this test's data folder, not of the one before.
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    ASSERT_TRUE(gesart::fichier_articles().is_open());  // without the base cards: the screens make their own
    ASSERT_TRUE(m_switchi::charge_switchs());
  }
  // The hooks hold lambdas that capture a test's local variables by reference; left in place, they
  // would point at dead variables in the next test.
  void TearDown() override {
    ch_mon::avoir_numerote() = nullptr;
    CAISSE::enregistre_ecran("Form16", nullptr);
    TicketsTest::TearDown();
  }
  // Record 1 is the header holding the article count, so article n sits in record n + 1, which is
  // where fiche reads it.
  static int32_t nombre_articles() {
    return recfile::get_i32(gesart::fichier_articles().read(1), gesart::offset_nb_articles);
  }
  static enr_article fiche(int32_t n) { return enr_article::read(gesart::fichier_articles(), n + 1); }
  // Opens the settings and runs `pendant` inside them.
  void reglages(std::function<void(ui::Driver&)> pendant) {
    // The answer must be registered before show_modal, which returns once the window is closed;
    // `pendant` therefore ends with a click on bt_prog 0.
    host->respond("ticketr", std::move(pendant));
    ui::the<ticketr>().show_modal();
  }
};

TEST_F(ReglagesAvoirs, ArticlesCreesUneFoisALOuverture) {
  // The credit-note article exists beforehand, so the opening has two articles left to make,
  // 8888880000005 and 8888880000006: hence avant + 2.
  article("8888880000004", 0);
  const int32_t avant = nombre_articles();
  reglages([](ui::Driver& d) {
    EXPECT_EQ(txt::trim(d.caption("Code", 2)), "8888880000006");
    EXPECT_EQ(d.text("Text1", 2), "Trop perçu");
    // The list index counts family letters from A = 0, so 19 is T, the "T " read back from the
    // card below.
    EXPECT_EQ(ui::the<ticketr>().Combo1[2].list_index(), 19);
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(nombre_articles(), avant + 2);
  const int32_t n = GES_ART::cherche_article("8888880000006");
  ASSERT_GT(n, 0);
  const enr_article a = fiche(n);
  EXPECT_EQ(txt::trim(a.designation), "Trop perçu");
  EXPECT_EQ(a.code_famille, "T ");
  EXPECT_EQ(a.zone_infos.substr(99, 2), "10");
  EXPECT_EQ(txt::trim(fiche(GES_ART::cherche_article("8888880000005")).designation), "Remise carte de paiement");
  // The existing credit-note article kept its name.
  EXPECT_EQ(txt::trim(fiche(GES_ART::cherche_article("8888880000004")).designation), "");

  // A second opening finds the three codes and adds nothing.
  reglages([](ui::Driver& d) { d.click("bt_prog", 0); });
  EXPECT_EQ(nombre_articles(), avant + 2);
}

TEST_F(ReglagesAvoirs, ValiditeFamilleEtOptionsEnregistrees) {
  struct Cas {
    std::string tape, stocke;
  };
  // 1 and 900 are the accepted bounds; 0, 901 and a text that is no number all end up stored as
  // 30.
  const Cas cas[] = {{"0", "30"}, {"901", "30"}, {"abc", "30"}, {"1", "1"}, {"900", "900"}, {"45", "45"}};
  for (const Cas& c : cas) {
    reglages([&](ui::Driver& d) {
      d.control("Text2").set_text(c.tape);
      d.click("bt_prog", 0);
    });
    EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2361)), c.stocke) << c.tape;
  }

  reglages([](ui::Driver& d) {
    ticketr& t = ui::the<ticketr>();
    t.Text1[0].set_text("Avoir client");
    t.Combo1[0].pick(1);
    // A blank family is stored as "A ", while pick(1) above gives the second letter, "B ".
    t.Combo1[1].set_text(" ");
    d.click("Option1", 1);
    d.click("oui", 1);  // switch 55
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(txt::trim(fiche(GES_ART::cherche_article("8888880000004")).designation), "Avoir client");
  EXPECT_EQ(fiche(GES_ART::cherche_article("8888880000004")).code_famille, "B ");
  EXPECT_EQ(fiche(GES_ART::cherche_article("8888880000005")).code_famille, "A ");
  // Spoils the value in memory, so that the 1 read after the reload can come from nowhere but the
  // file.
  m_switchi::ecrit_switch(53, 0);
  ASSERT_TRUE(m_switchi::charge_switchs());  // what the file holds
  EXPECT_EQ(m_switchi::lit_switch(53), 1);
  // The click on "oui" toggles an option whose earlier state is not assumed; the reopened window
  // is compared with what the file gave.
  const int s55 = m_switchi::lit_switch(55);
  reglages([&](ui::Driver& d) {
    EXPECT_TRUE(ui::the<ticketr>().Option1[1].value());
    EXPECT_EQ(ui::the<ticketr>().Check1[1].value(), s55);
    d.click("bt_prog", 0);
  });
}

TEST_F(ReglagesAvoirs, ParamEnregistreAvantLesReglagesTva) {
  std::string vu_validite, vu_nom;
  CAISSE::enregistre_ecran("Form16", [&] {
    vu_validite = txt::trim(CAIS_INI::lit_parametre(2361));
    vu_nom = txt::trim(fiche(GES_ART::cherche_article("8888880000006")).designation);
  });
  reglages([](ui::Driver& d) {
    d.control("Text2").set_text("60");
    ui::the<ticketr>().Text1[2].set_text("Pourboire");
    d.click("bt_prog", 1);
    EXPECT_EQ(d.text("Text2"), "60");  // loaded again from the stores
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(vu_validite, "60");
  EXPECT_EQ(vu_nom, "Pourboire");
}

// ---- The overpayment choice ----

class ChoixTropPercu : public ReglagesAvoirs {
 protected:
  std::vector<std::string> messages;
  // Opens the window on 7.50 and clicks `bouton`, then "Valider" when it stayed open.
  std::string choisit(int bouton) {
    g.montant_travail = 7.5;
    g.choix_trop_percu = "??";
    host->respond("ch_mon", [&, bouton](ui::Driver& d) {
      EXPECT_EQ(d.caption("Label2"), " 7.50");
      d.click("bt_prog", bouton);
      if (ui::the<ch_mon>().visible()) d.click("bt_prog", 0);
    });
    host->respond("form97", [&](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      d.form().unload();
    }, -1);
    ui::the<ch_mon>().show_modal();
    return g.choix_trop_percu;
  }
};

TEST_F(ChoixTropPercu, AvoirNumeroteOuSimpleEtTropPercuAbsent) {
  g.format_montant = "0.00";
  article("8888880000004", 0);
  std::vector<std::string> recus;
  // Captured by reference: changing it later changes what the installed hook answers.
  bool reussit = true;
  ch_mon::avoir_numerote() = [&](const std::string& m) {
    recus.push_back(m);
    return reussit;
  };
  m_switchi::ecrit_switch(55, 1);
  EXPECT_EQ(choisit(3), "AV");
  EXPECT_EQ(recus, std::vector<std::string>{"7.50"});

  // The hook's refusal keeps the window open; "Valider" then closes it with an empty choice.
  reussit = false;  // not recorded: another choice is asked for
  EXPECT_EQ(choisit(3), "");

  // With switch 55 off the credit note is chosen without calling the hook, so the emptied list
  // stays empty.
  m_switchi::ecrit_switch(55, 0);
  recus.clear();
  EXPECT_EQ(choisit(3), "AV");
  EXPECT_TRUE(recus.empty());

  messages.clear();
  // The settings window was not opened in this test, so it has not made the overpayment article:
  // one message, and no choice.
  EXPECT_EQ(choisit(2), "");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(txt::starts_with(messages[0], "Le mode 'Trop Perçu' n'est pas initialisé, "));
}

}  // namespace
