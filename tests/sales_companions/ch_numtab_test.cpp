// The table dialog driven as a waiter would: keypad, grid and keyboard; a table held on another
// ticket refused; the transfer that frees the table box.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/framework/gesecra.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/sales_companions/ch_numtab.h"
#include "till/ticket/courant.h"

namespace {

class ChNumtab : public ::testing::Test {
 protected:
  testsupport::TempDir prog, donnees;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  int reponse = 6;

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = donnees.path();
    CAIS_INI::ferme_parametres();
    CAIS_INI::ouvre_parametres();
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      if (g.msg_reponse == 4) d.click("bt_prog", reponse == 6 ? 6 : 4);
      else d.key(ui::vbKeyReturn);
    }, -1);
  }
  void TearDown() override {
    if (ui::the<ch_numtab>().loaded()) ui::the<ch_numtab>().unload();
    CAIS_INI::ferme_parametres();
  }
  // Shows the dialog with `table` handed in; `saisie` drives it and must close it.
  void montre(const std::string& table, std::function<void(ui::Driver&)> saisie) {
    g.table_courante = table;
    host->respond("ch_numtab", std::move(saisie));
    ui::the<ch_numtab>().show_modal();
  }
};

TEST_F(ChNumtab, TheKeypadAndTheGridGiveTableAndCovers) {
  montre("#N     ", [](ui::Driver& d) {
    d.click("Label17", 7);
    d.click_cell("g1", 2, 1);  // 12 covers
    EXPECT_EQ(d.text("Text2"), "12");
    d.click("li_prog", 0);
  });
  EXPECT_EQ(g.table_courante, "#N00712");
  EXPECT_EQ(g.numero_table, "007");

  // The covers typed after a grid click are the typed ones, not added to the cell's.
  montre("#N     ", [](ui::Driver& d) {
    d.click("Label17", 7);
    d.click_cell("g1", 2, 4);  // 15 covers
    d.type("3");
    EXPECT_EQ(d.text("Text2"), "3");
    d.type("2").key(ui::vbKeyReturn);
  });
  EXPECT_EQ(g.table_courante, "#N00732");

  // Keyboard: Enter in the table box goes to the covers, Enter there validates; covers are cut
  // to two characters.
  montre("#N     ", [&](ui::Driver& d) {
    d.focus("Text1").type("12").key(ui::vbKeyReturn);
    d.type("120").key(ui::vbKeyReturn);
  });
  EXPECT_EQ(g.table_courante, "#N01212");
  // No table typed (left empty or letters) is no table 000: refused, the dialog waits for one.
  for (const std::string sans : {"ab", ""}) {
    SCOPED_TRACE(sans);
    messages.clear();
    montre("#N     ", [&](ui::Driver& d) {
      d.focus("Text1").type(sans).key(ui::vbKeyReturn);
      d.type("4").key(ui::vbKeyReturn);
      EXPECT_EQ(messages, std::vector<std::string>{"Entrez le numéro de la table avant de valider."});
      EXPECT_TRUE(d.form().loaded());
      d.click("Label17", 10).click("Label17", 5).click("li_prog", 0);
    });
    EXPECT_EQ(g.table_courante, "#N0054 ");
  }
}

// The table the dialog gives is the ticket's own: the model the sales screen draws tells the
// change and gives the table chosen.
TEST_F(ChNumtab, TheTableChosenIsTheTicketsAndTheModelTellsIt) {
  std::vector<std::string> vues;
  const int jeton = ticket::courant().abonne([&](ticket::Changement c) {
    if (c == ticket::Changement::table) vues.push_back(ticket::courant().table());
  });
  montre("#N     ", [](ui::Driver& d) {
    d.focus("Text1").type("12").key(ui::vbKeyReturn);
    d.type("4").key(ui::vbKeyReturn);
  });
  ticket::courant().desabonne(jeton);
  EXPECT_EQ(ticket::courant().table(), "#N0124 ");
  EXPECT_EQ(vues, std::vector<std::string>{"#N0124 "});
}

// The dialog keeps its size and stands centred on the till, its controls inside it.
TEST_F(ChNumtab, TheDialogIsCentredAtItsOwnSize) {
  montre("#N     ", [](ui::Driver& d) {
    const ui::Form& f = d.form();
    EXPECT_EQ(f.width(), 12800);
    EXPECT_EQ(f.height(), 8040);
    EXPECT_EQ(f.left(), (ui::host().screen_width() - f.width()) / 2);
    EXPECT_EQ(f.top(), (gesecra::hauteur_ecran - f.height()) / 2);
    d.click("Label17", 3).click("li_prog", 0);
  });
}

TEST_F(ChNumtab, TheKeypadNeitherWritesCoversNorChangesALockedTable) {
  montre("#N     ", [](ui::Driver& d) {
    d.focus("Text2");
    d.click("Label17", 4).click("Label17", 2).click("Label17", 12).click("Label17", 11).click("Label17", 5);
    EXPECT_EQ(d.text("Text1"), "4.5");
    EXPECT_EQ(d.text("Text2"), "");
    d.click("Label17", 10);
    EXPECT_EQ(d.text("Text1"), "");
    d.click("Label17", 3).click("li_prog", 0);
  });
  EXPECT_EQ(g.table_courante, "#N003  ");

  montre("#N0054 ", [](ui::Driver& d) {
    EXPECT_EQ(d.caption("Label6"), "1");
    d.click("Label17", 9);
    EXPECT_EQ(d.text("Text1"), "005");
    EXPECT_EQ(d.text("Text2"), "4");
    d.click("li_prog", 0);
  });
  EXPECT_EQ(g.table_courante, "#N0054 ");
}

TEST_F(ChNumtab, AHeldTableIsRefusedAndTheTransferFreesTheTableBox) {
  testsupport::write_all(donnees.file("w_at_007.XXX"), "");
  g.numero_table = "003";
  montre("#N0072 ", [this](ui::Driver& d) {
    d.click("li_prog", 0);
    EXPECT_EQ(messages, std::vector<std::string>{"Cette table est déja ouverte !"});
    EXPECT_EQ(g.table_courante, "#N0072 ");
    EXPECT_EQ(g.numero_table, "003");
    reponse = 7;
    d.click("li_prog", 1);
    EXPECT_EQ(d.text("Text1"), "007");
    reponse = 6;
    d.click("li_prog", 1);
    EXPECT_EQ(messages.back(), "ON|Confirmez le transfert de la table N ° 007 sur une autre table ?");
    EXPECT_EQ(d.text("Text1"), "");
    EXPECT_EQ(d.caption("Label6"), "0");
    // The new table is typed in the table box, which has the keyboard.
    ASSERT_NE(d.form().active_control(), nullptr);
    EXPECT_EQ(d.form().active_control()->name(), "Text1");
    d.click("Label17", 8).click("li_prog", 0);
  });
  EXPECT_EQ(g.table_courante, "#N0082 ");
  EXPECT_EQ(g.numero_table, "008");
}

TEST_F(ChNumtab, TheGridTakesItsColoursFromThePalette) {
  montre("#N     ", [](ui::Driver& d) {
    auto& g1 = static_cast<ui::Grid&>(d.control("g1"));
    auto& palette = static_cast<ui::PictureBox&>(d.control("Picture1"));
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(g1.text_matrix(r, c), std::to_string(r * 5 + c + 1));
        EXPECT_EQ(g1.cell_back_colour(r, c), palette.point(75 * r, 75 * c));
      }
    EXPECT_NE(g1.cell_back_colour(0, 0), g1.cell_back_colour(1, 0));
    d.click("Label17", 3).click("li_prog", 0);
  });
}

}  // namespace
