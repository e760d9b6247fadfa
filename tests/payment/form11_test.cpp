// The discounts window: its button records on a new folder, a button's discount (a surcharge in
// surcharge mode), the free value of "Autre", Escape and "Annuler", "Cadeau", and a button
// edited in tools mode and saved.
#include <gtest/gtest.h>

#include "platform/ui/headless.h"
#include "tests/payment/lignes.h"
#include "till/payment/Form11.h"
#include "till/sales_screen/formcais1.h"
#include "till/vouchers/boncadomod.h"

namespace {

class Remises : public ::testing::Test {
 protected:
  lignes::Dossier d;
  ui::HeadlessScope host;
  Form11& w = ui::the<Form11>();
  std::vector<std::string> messages;
  std::string reponse;  // typed into the message box's entry

  void SetUp() override {
    host->respond("form97", [this](ui::Driver& m) {
      messages.push_back(g.msg_texte);
      if (txt::starts_with(g.msg_texte, "Montant")) m.type(reponse).click("bt_prog", 6);
      else m.key(ui::vbKeyReturn);
    }, -1);
  }
  // Opens the window and lets `action` act on it; the discount it leaves.
  double ouvre(const std::function<void(ui::Driver&)>& action, double avant = 0) {
    g.remise_client = avant;
    host->respond("Form11", action);
    w.show_modal();
    return g.remise_client;
  }
  static std::function<void(ui::Driver&)> clic(int row, int col) {
    return [row, col](ui::Driver& m) { m.click_cell("g1", row, col); };
  }
};

TEST_F(Remises, NewFolderGetsTheDefaultButtons) {
  ouvre([](ui::Driver& m) { m.key(ui::vbKeyEscape); });
  EXPECT_EQ(txt::left(CAIS_INI::lit_parametre(2200), 6), "#INIT#");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2201)), "0 %   10:16777215");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2215)), "Autre 10:16777215");
  EXPECT_EQ(w.g1.text_matrix(1, 2), "10 %");
  EXPECT_EQ(w.g1.text_matrix(2, 4), "Autre");
}

TEST_F(Remises, ButtonsEscapeCancelAndSurcharge) {
  EXPECT_EQ(ouvre(clic(1, 2)), 10);                                   // "10 %"
  EXPECT_EQ(ouvre(clic(0, 0), 15), 0);                                // "0 %"
  EXPECT_EQ(ouvre([](ui::Driver& m) { m.key(ui::vbKeyEscape); }, 15), 0);
  EXPECT_EQ(ouvre([](ui::Driver& m) { m.click("bt_prog", 1); }, 15), 0);  // "Annuler"

  m_switchi::ecrit_switch(139, 1);
  EXPECT_EQ(ouvre([this](ui::Driver& m) {
              m.click("bt_prog", 0);
              EXPECT_EQ(w.caption(), "Gestion des Majorations");
              m.click_cell("g1", 1, 2);
            }),
            -10);
  // Enter acts as a click on the current cell, surcharge included.
  EXPECT_EQ(ouvre([](ui::Driver& m) {
              m.click("bt_prog", 0);
              m.focus("g1");
              ui::the<Form11>().g1.set_row(1);
              ui::the<Form11>().g1.set_col(2);
              m.key(ui::vbKeyReturn);
            }),
            -10);
  ouvre([this](ui::Driver& m) {  // every opening starts in discount mode
    EXPECT_EQ(w.caption(), "Gestion des Remises");
    m.key(ui::vbKeyEscape);
  });
}

TEST_F(Remises, OtherAsksAValueFrom0To100) {
  struct Cas {
    std::string saisi;
    double remise;
  } cas[] = {{"15%", 15}, {"100", 100}, {"101", 7}, {"100.5", 7}, {"-3", 7}, {"", 0}};
  for (const Cas& c : cas) {
    reponse = c.saisi;
    messages.clear();
    EXPECT_EQ(ouvre(clic(2, 4), 7), c.remise) << c.saisi;
    EXPECT_EQ(messages, std::vector<std::string>{"Montant de la remise"});
  }
  m_switchi::ecrit_switch(139, 1);
  reponse = "101";  // refused in surcharge mode: not negated either
  EXPECT_EQ(ouvre([](ui::Driver& m) { m.click("bt_prog", 0).click_cell("g1", 2, 4); }, 7), 7);
}

TEST_F(Remises, GiftTogglesTheFreeMarker) {
  formcais1& f = ui::the<formcais1>();
  f.prdgratuit.set_visible(false);
  EXPECT_EQ(ouvre([](ui::Driver& m) { m.click("bt_prog", 4); }, 5), 5);
  EXPECT_TRUE(f.prdgratuit.visible());
  EXPECT_EQ(f.prdgratuit.caption(), "Produit GRATUIT");
  ouvre([](ui::Driver& m) { m.click("bt_prog", 4); });
  EXPECT_FALSE(f.prdgratuit.visible());
}

TEST_F(Remises, ToolsNeedRightOneThenAButtonIsSaved) {
  g.droits_utilisateur = "0";
  ouvre([](ui::Driver& m) { m.click("bt_prog", 3).key(ui::vbKeyEscape); });
  EXPECT_EQ(messages, std::vector<std::string>{"Vous n'êtes pas autorisé à utiliser cette option !"});
  EXPECT_FALSE(w.mode_outils());

  g.droits_utilisateur = "1";
  ouvre([this](ui::Driver& m) {
    m.click("bt_prog", 3).click_cell("g1", 1, 2);  // button 8, "10 %"
    EXPECT_FALSE(w.mode_outils());
    EXPECT_EQ(w.bouton_edite(), 8);
    EXPECT_TRUE(w.Frame1.visible());
    EXPECT_EQ(w.Text1.text(), "10 %");
    m.control("Text1").set_text("12 %");
    w.choisit_forme(3);
    w.Picture2.set_back_colour(255);
    m.click("bt_prog", 2).key(ui::vbKeyEscape);
  });
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2208)), "12 %  130255");
  EXPECT_EQ(ouvre(clic(1, 2)), 12);

  // A hidden button does nothing on a click, but tools mode reaches it.
  CAIS_INI::ecrit_parametre(2209, "15 %  00:16777215");
  EXPECT_EQ(ouvre([this](ui::Driver& m) {
              m.click_cell("g1", 1, 3);
              EXPECT_TRUE(w.visible());
              m.click("bt_prog", 4);  // "Cadeau" closes leaving the discount
            }, 4),
            4);
  EXPECT_EQ(w.g1.text_matrix(1, 3), "(NO)");
}

TEST_F(Remises, OnlyActiveKindsAreListedWithoutGaps) {
  ASSERT_TRUE(boncadomod::ouvre_bons_cadeaux());
  recfile::File& types = boncadomod::fichier_types_bons();
  struct Type {
    std::string nom;
    int32_t actif;
  } kinds[] = {{"Bon 10", 1}, {"(NUL)", 1}, {"Abonnement", 0}, {"Carte 20", 1}};
  for (int k = 1; k <= 4; ++k) {
    enr_article t;
    t.designation = kinds[k - 1].nom;
    t.no_memo_notes = kinds[k - 1].actif;
    ASSERT_TRUE(t.write(types, k + 1));
  }
  enr_article tete;
  tete.nb_fiches = 4;
  ASSERT_TRUE(tete.write(types, 1));
  ouvre([](ui::Driver& m) { m.key(ui::vbKeyEscape); });
  ASSERT_EQ(w.g2.rows(), 2);
  EXPECT_EQ(w.g2.text_matrix(0, 1), "Bon 10");
  EXPECT_EQ(w.g2.text_matrix(0, 4), "1");
  EXPECT_EQ(w.g2.text_matrix(1, 1), "Carte 20");
  EXPECT_EQ(w.g2.text_matrix(1, 4), "4");
}

}  // namespace
