// The payment keys F1 to F3: the defaults of a new parameter file, what leaving writes, the
// icon palette, the payment-mode chooser's answers, the caption, a parameter file that refuses
// the writes, and request 2259.
#include <filesystem>

#include "settings/touches_fonction/modi_rrr.h"
#include "tests/settings/fixture.h"

namespace {

using touches_fonction::modi_rrr;

// Parameters are compared at a fixed width of 20, so an expected value such as "CB :110:" needs
// its trailing spaces.
std::string p20(const std::string& s) { return txt::pad_right(s, 20); }
// Read once the program has ended, which closes every file.
std::string param_rrr(int n) {
  // The guard lets a test also read while the file is still open, as the first test does right
  // after loading.
  if (!CAIS_INI::parametres_ouverts()) CAIS_INI::ouvre_parametres();
  return CAIS_INI::lit_parametre(n);
}

class BoutonsReglement : public Quarnet {
 protected:
  void TearDown() override {
    // ui::the hands every test the same screen object, so one left loaded would carry its state
    // into the next test.
    if (ui::the<modi_rrr>().loaded()) ui::the<modi_rrr>().unload();
    Quarnet::TearDown();
  }
  modi_rrr& ouvre() {
    modi_rrr& m = ui::the<modi_rrr>();
    if (m.loaded()) m.unload();
    m.load_form();
    return m;
  }
  // The chooser answers `reponse` in the work text.
  void choix(const std::string& reponse) {
    // The lambda keeps its own copy of the answer because it runs later, on the click, when this
    // parameter is gone.
    remplace("sel_typr", [reponse] { g.texte_travail = reponse; });
  }
};

TEST_F(BoutonsReglement, ABlankFileGetsTheDefaultsAndLeavingAtOnceRewritesThem) {
  modi_rrr& m = ouvre();
  const char* defauts[] = {"#2#NO", "CB :110  :8421504", "Carte Banc", "CHQ:112  :8421504", "Chèques",
                           "ESP:115  :8421504", "Espèces"};
  // 670 stands alone, then each key has a pair: key n has its code and icon in 671 + 2n and its
  // caption in 672 + 2n. Key 1 is thus 673 and 674.
  for (int k = 0; k < 7; ++k) EXPECT_EQ(param_rrr(670 + k), p20(defauts[k])) << 670 + k;
  EXPECT_EQ(m.Label6[0].caption(), "CB ");
  EXPECT_EQ(m.Label4[2].caption(), "115");
  EXPECT_EQ(m.li_prog2[1].caption(), "Chèques");
  EXPECT_EQ(m.lj_prog2[1].caption(), "");
  EXPECT_EQ(m.Check1[0].value(), 0);

  ui::Driver(m).click("bt_prog", 0);
  // Leaving rewrites the code lines in a shorter form: "CB :110  :8421504" becomes "CB :110:",
  // while the captions and 670 keep their values.
  EXPECT_EQ(param_rrr(671), p20("CB :110:"));
  EXPECT_EQ(param_rrr(673), p20("CHQ:112:"));
  EXPECT_EQ(param_rrr(675), p20("ESP:115:"));
  EXPECT_EQ(param_rrr(672), p20("Carte Banc"));
  EXPECT_EQ(param_rrr(670), p20("#2#NO"));
  m_switchi::ecrit_switch(125, 7);
  m_switchi::charge_switchs();
  EXPECT_EQ(txt::mid(m_switchi::switchs(), 251, 2), "0 ");
  EXPECT_FALSE(m.loaded());
  EXPECT_TRUE(fin_programme::demande());
}

TEST_F(BoutonsReglement, PaletteChooserAndCaptionChangeOnlyWhatTheyAnswer) {
  modi_rrr& m = ouvre();
  // Each entry takes four characters, three digits and a bar, so 24 characters cover the first six
  // icons. Column 5, counted from 0, is the sixth: 190.
  EXPECT_EQ(modi_rrr::liste_palette().substr(0, 24), "110|112|113|114|117|190|");
  EXPECT_EQ(m.icone_palette(0, 5), 190);
  EXPECT_EQ(m.icone_palette(3, 1), 204);
  // A cell of row 3 from column 2 on holds no icon: icon 0.
  ui::Driver(m).click_cell("g1", 3, 2, 1);
  EXPECT_EQ(m.Label4[1].caption(), "0");
  ui::Driver(m).click_cell("g1", 0, 4, 2);
  EXPECT_EQ(m.Label4[2].caption(), "117");

  struct Cas {
    const char* reponse;
    const char* code;
    const char* libelle;
  };
  // The order matters: the empty answer must leave what the XXX case has just set. The space after
  // the colon in that case is dropped from the caption.
  for (const Cas& c : {Cas{"CB :Carte Bleue", "CB ", "Carte Bleue"},
                       Cas{"XXX: Sans mode de reglement", "XXX", "Sans mode de reglement"},
                       Cas{"", "XXX", "Sans mode de reglement"}}) {
    SCOPED_TRACE(c.reponse);
    choix(c.reponse);
    ui::Driver(m).click("Label6", 0);
    EXPECT_EQ(m.Label6[0].caption(), c.code);
    EXPECT_EQ(m.li_prog2[0].caption(), c.libelle);
    EXPECT_EQ(m.Label4[0].caption(), "110");
  }
  // The caption: a cancelled input changes nothing; a long one shows whole, stored cut.
  reponses = {"\x1b", "Règlement par carte bancaire"};
  // The first click consumes the escape and the second the long text, hence two messages. The
  // second prompt still offers "Espèces", which shows that the cancel kept it.
  ui::Driver(m).click("li_prog2", 2);
  EXPECT_EQ(m.li_prog2[2].caption(), "Espèces");
  ui::Driver(m).click("li_prog2", 2);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], "Adaptez le libellé au bouton ?|Espèces");
  EXPECT_EQ(m.li_prog2[2].caption(), "Règlement par carte bancaire");
  ui::Driver(m).click("oui", 0);
  ui::Driver(m).click("bt_prog", 0);
  EXPECT_EQ(param_rrr(671), p20("XXX:110:"));
  EXPECT_EQ(param_rrr(672), p20("Sans mode de reglement"));
  // Icon 0, picked from the empty cell above, is stored as three digits.
  EXPECT_EQ(param_rrr(673), p20("CHQ:000:"));
  EXPECT_EQ(param_rrr(675), p20("ESP:117:"));
  // No padding here: the text is cut at exactly 20 characters, the last one being the space after
  // "carte".
  EXPECT_EQ(param_rrr(676), "Règlement par carte ");
  m_switchi::charge_switchs();
  // Switch 125 reads 1 after the click on "oui"; the first test leaves without that click and
  // expects 0.
  EXPECT_EQ(m_switchi::lit_switch(125), 1);
}

TEST_F(BoutonsReglement, AParameterFileThatRefusesTheWritesIsToldAndTheScreenStays) {
  modi_rrr& m = ouvre();
  // The file now takes no write (a full disk).
  const std::string fichier = donnees.file("w_cai020.wdo");
  // The file is closed first so that the reopening below goes through the link and not through a
  // handle on the renamed file.
  CAIS_INI::ferme_parametres();
  std::filesystem::rename(fichier, fichier + ".bak");
  // /dev/full opens normally but fails each write with "no space left", so the opening succeeds
  // and only the saving is refused.
  std::filesystem::create_symlink("/dev/full", fichier);
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  ui::Driver(m).click("bt_prog", 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("n'ont pas pu être enregistrés"), std::string::npos);
  EXPECT_NE(messages[0].find("671"), std::string::npos);
  EXPECT_TRUE(m.loaded());
  EXPECT_FALSE(fin_programme::demande());
  CAIS_INI::ferme_parametres();
  std::filesystem::remove(fichier);
  std::filesystem::rename(fichier + ".bak", fichier);
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  // The screen stayed loaded with its values, so the same click succeeds once the real file is
  // back.
  ui::Driver(m).click("bt_prog", 0);
  EXPECT_FALSE(m.loaded());
  EXPECT_EQ(param_rrr(671), p20("CB :110:"));
}

TEST_F(BoutonsReglement, Request2259ShowsTheScreenWhichEndsTheProgram) {
  // The answer is registered before the launch because the screen is shown, and has to be left,
  // while lance runs.
  host->respond("modi_rrr", [](ui::Driver& d) { d.click("bt_prog", 0); });
  lance("2259");
  EXPECT_TRUE(fin_programme::demande());
  EXPECT_EQ(param_rrr(670), p20("#2#NO"));
  EXPECT_EQ(param_rrr(671), p20("CB :110:"));
}

}  // namespace
