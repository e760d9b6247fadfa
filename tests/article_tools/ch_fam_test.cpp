// The family chooser: its answer in the message text by click, letter or bottom button; its two
// heights; the marked family's frame; the VAT captions; the button colours of the quick keys.
#include "common/articles/ch_fam.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/datafile_records.h"
#include "common/peripherals/icc.h"
#include "tests/framework/fixture.h"

namespace {

class ChFam : public FrameworkTest {
 protected:
  void TearDown() override {
    ui::the<ch_fam>().unload();
    CAIS_INI::fichier_touches_rapides().close();
    FrameworkTest::TearDown();
  }
  // Opens the chooser with the two texts, runs `actions`; the answer left in g.msg_texte.
  std::string ouvre(const std::string& msg, const std::string& travail,
                    const std::function<void(ch_fam&, ui::Driver&)>& actions) {
    g.msg_texte = msg;
    g.texte_travail = travail;
    host->respond("ch_fam", [&](ui::Driver& d) {
      EXPECT_EQ(g.texte_travail, "");
      actions(ui::the<ch_fam>(), d);
      if (ui::the<ch_fam>().loaded()) ui::the<ch_fam>().unload();
    });
    ui::the<ch_fam>().show_modal();
    return g.msg_texte;
  }
};

TEST_F(ChFam, ALetterOfAToTChoosesInEitherCase) {
  struct Cas {
    char touche;
    const char* reponse;  // "" : ignored, the dialog stays open
  };
  for (const Cas& c : {Cas{'c', "2"}, Cas{'T', "19"}, Cas{'U', ""}, Cas{'7', ""}, Cas{'a', "0"}}) {
    SCOPED_TRACE(c.touche);
    EXPECT_EQ(ouvre("", "", [&](ch_fam& f, ui::Driver& d) {
                d.type(std::string(1, c.touche));
                EXPECT_EQ(f.loaded(), *c.reponse == 0);
              }),
              c.reponse);
  }
  EXPECT_EQ(ouvre("", "", [](ch_fam&, ui::Driver& d) { d.click("li_fam", 12); }), "12");
}

// "#CH#" shows "Tous" and "Annuler" on a tall dialog; otherwise the dialog is short, the buttons
// cannot be reached and only a family answers.
TEST_F(ChFam, TheBottomButtonsOnlyWithCH) {
  EXPECT_EQ(ouvre("#CH#", "", [](ch_fam& f, ui::Driver& d) {
              EXPECT_EQ(f.height(), 9240);
              d.click("bt_prog", 0);
            }),
            "*");
  EXPECT_EQ(ouvre("#CH#", "", [](ch_fam&, ui::Driver& d) { d.click("li_prog", 1); }), "");
  EXPECT_EQ(ouvre("", "", [](ch_fam& f, ui::Driver&) {
              EXPECT_EQ(f.height(), 6945);
              for (int i : {0, 1}) EXPECT_FALSE(f.bt_prog[i].visible() || f.li_prog[i].visible());
            }),
            "");
}

TEST_F(ChFam, TheMarkedFamilysFrame) {
  struct Cas {
    const char* demande;
    int marque;  // -1: none
  };
  for (const Cas& c : {Cas{"#SELM#7", 7}, Cas{"#SELM#", 0}, Cas{"#AVTVV", -1}}) {
    SCOPED_TRACE(c.demande);
    ouvre("", c.demande, [&](ch_fam& f, ui::Driver&) {
      for (int i = 0; i < 20; ++i) EXPECT_EQ(f.Shape1[i].visible(), i == c.marque) << i;
      if (c.marque == 7) {
        EXPECT_EQ(std::to_string(f.Shape1[7].left()) + "," + std::to_string(f.Shape1[7].top()), "4950,2580");
      }
    });
  }
}

TEST_F(ChFam, CaptionsWithOrWithoutTheVATRate) {
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(102, "Boissons"));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(142, "5.5"));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(143, "abc"));
  CAIS_INI::charge_familles();
  ouvre("", "#AVTVV", [](ch_fam& f, ui::Driver&) {
    EXPECT_EQ(f.li_fam[2].caption(), "C\r\n-(Tva:5.50%)-\r\nBoissons");
    EXPECT_EQ(f.li_fam[3].caption(), "D\r\n-(Tva:0.00%)-\r\n");
  });
  ouvre("", "", [](ch_fam& f, ui::Driver&) {
    EXPECT_EQ(f.li_fam[2].caption(), "C\r\n" + std::string(20, ' ') + "\r\nBoissons");
  });
}

// Family i's button takes colour picture n of record i + 2 of the quick keys; a number without
// a picture takes picture 0.
TEST_F(ChFam, ButtonColoursFromTheQuickKeys) {
  ASSERT_TRUE(CAIS_INI::ouvre_touches_rapides());
  std::vector<pic::Picture> avant;
  for (int n = 0; n < 9; ++n) {
    avant.push_back(ressources().bt_coul[n].picture());
    ressources().bt_coul[n].set_picture(pic::Picture(40, 20, ui::rgb(20 * n, 0, 0)));
  }
  for (const auto& [famille, couleur] : {std::pair{0, 3}, std::pair{1, 99}}) {
    enr_article r = enr_article::read(CAIS_INI::fichier_touches_rapides(), famille + 2);
    r.no_composition = couleur;
    ASSERT_TRUE(r.write(CAIS_INI::fichier_touches_rapides(), famille + 2));
  }
  ouvre("", "", [](ch_fam& f, ui::Driver&) {
    EXPECT_EQ(f.bt_fam[0].picture().point(5, 5), ui::rgb(60, 0, 0));
    EXPECT_EQ(f.bt_fam[1].picture().point(5, 5), ui::rgb(0, 0, 0));
    EXPECT_EQ(f.bt_fam[2].picture().point(5, 5), ui::rgb(0, 0, 0));
  });
  for (int n = 0; n < 9; ++n) ressources().bt_coul[n].set_picture(avant[size_t(n)]);
}

}  // namespace
