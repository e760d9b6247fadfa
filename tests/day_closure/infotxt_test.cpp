// The notice window: its input, the message file and the built-in notices.
#include <gtest/gtest.h>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/stores/Module1.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "platform/sys/sys.h"
#include "till/day_closure/infotxt.h"

namespace {

// The text measure is replaced by plain arithmetic, so word positions can be worked out by hand
// and do not depend on the fonts installed. The measure belongs to the whole process, as does
// `g.chemin_programme`; TearDown puts both back for the tests that follow.
class InfotxtTest : public ::testing::Test {
 protected:
  testsupport::TempDir prog;
  ui::HeadlessScope host;
  std::string ancien;
  infotxt::Mesure mesure_qt;
  std::vector<std::string> messages;
  void SetUp() override {
    ancien = g.chemin_programme;
    g.chemin_programme = prog.path();
    // The slash is added only when it is missing, so the path ends in exactly one.
    if (!g.chemin_programme.empty() && g.chemin_programme.back() != '/') g.chemin_programme += '/';
    g.chemin_donnees = g.chemin_programme;
    g.mode_programmeur = 0;
    // 100 twips a character at 10 points, a line of 20 twips a point: easy to reckon.
    mesure_qt = infotxt::mesure();
    infotxt::mesure() = [](const ui::Font& f, const std::string& t) -> std::pair<double, double> {
      return {10.0 * f.size * static_cast<double>(txt::len(t)), 20.0 * f.size};
    };
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      d.key(ui::vbKeyReturn);
    }, -1);
  }
  void TearDown() override {
    infotxt::mesure() = mesure_qt;
    g.chemin_programme = ancien;
  }
  // The words drawn by the window, as "text" in order.
  static std::vector<const ui::Label*> mots(infotxt& w) {
    std::vector<const ui::Label*> v;
    // Drawn words start at index 1; element 0 of the control array is not one of them.
    for (int i = 1; i <= w.mot.ubound(); ++i) v.push_back(&w.mot[i]);
    return v;
  }
};

TEST_F(InfotxtTest, CodeEtArgument) {
  struct Cas {
    std::string entree, code, argument;
  };
  // The last character of the argument is dropped without checking that it is "]". In the second
  // case, where the bracket is missing, the final backslash goes instead and "DOSSIER" remains.
  const Cas cas[] = {{"005[DOSSIER\\]", "005", "DOSSIER\\"}, {"005[DOSSIER\\", "005", "DOSSIER"}, {"998", "998", ""}};
  for (const Cas& c : cas) {
    std::string code, argument;
    infotxt::decoupe(c.entree, code, argument);
    EXPECT_EQ(code, c.code) << c.entree;
    EXPECT_EQ(argument, c.argument) << c.entree;
  }
}

TEST_F(InfotxtTest, FichierDeMessages) {
  // Lines with the same code are joined, each followed by a blank. "#[...]" lines carry text and
  // "#(...)" lines carry the link, of which the last one wins. The codes of two and four
  // characters are there to show that they are not accepted.
  testsupport::write_all(prog.file("kq_img_100.gif"),
                         cp1252::encode("#[005]Le dossier {{DON}} est incomplet\r\n#[04]court\r\n#[0050]long\r\n"
                                        "#[005]et {{DON}} reste.\r\n#(005)081|Voir|http://a.example/1\r\n"
                                        "#(005)081|Voir|http://a.example/2\r\n"));
  std::string lien;
  // Only the first {{DON}} is replaced by the argument; the second stays as written.
  EXPECT_EQ(infotxt::notice("005", "D:\\X", lien), "Le dossier D:\\X est incomplet et {{DON}} reste. ");
  EXPECT_EQ(lien, "081|Voir|http://a.example/2 ");
  EXPECT_EQ(infotxt::notice("04", "", lien), "");
  EXPECT_EQ(infotxt::notice("0050", "", lien), "");
  // A notice that is not found also empties `lien`, so the link of the previous call cannot be
  // shown with it.
  EXPECT_EQ(lien, "");
}

TEST_F(InfotxtTest, FichierLivre) {
  testsupport::write_all(prog.file("kq_img_100.gif"), testsupport::read_all(CAISSE_FICHIER_MESSAGES));
  std::string lien;
  for (const char* code : {"004", "005"}) EXPECT_NE(infotxt::notice(code, "/srv/caisse/", lien), "") << code;
  const std::string t = infotxt::texte_simple(infotxt::notice("005", "/srv/caisse/", lien));
  EXPECT_NE(t.find("Le dossier de données /srv/caisse/ ne contient pas"), std::string::npos) << t;
}

// Started from another folder, the program finds the file shipped beside its binaries; a
// shop's own copy in the program folder comes first.
TEST_F(InfotxtTest, FichierLivreTrouveACoteDesProgrammes) {
  testsupport::TempDir bin;
  // The folder of the binaries is shared by the whole process: it is kept here and put back at the
  // end of the test.
  const std::string avant = sys::bin_folder();
  sys::set_bin_folder(bin.path());
  testsupport::write_all(bin.file("kq_img_100.gif"), testsupport::read_all(CAISSE_FICHIER_MESSAGES));
  std::string lien;
  // The program folder holds no message file yet, so this text can only come from the folder of
  // the binaries.
  EXPECT_NE(infotxt::notice("005", "/srv/caisse/", lien), "");
  // Written in capitals: the file is found whatever the case of its name, and now wins over the
  // other copy.
  testsupport::write_all(prog.file("KQ_IMG_100.GIF"), cp1252::encode("#[005]Notre texte\r\n"));
  EXPECT_EQ(infotxt::notice("005", "", lien), "Notre texte ");
  sys::set_bin_folder(avant);
}

TEST_F(InfotxtTest, MiseEnPageMotAMot) {
  const ui::Font base{"Arial", 10};
  auto compose = [&](const std::string& notice) { return infotxt::compose(notice, 5500, base, 0); };

  // "#CO-n#" picks one of 16 colours for the words that follow: 12 is bright red, 4 dark red. 16
  // is out of range and is ignored, so "encore" keeps the red of the word before.
  auto m = compose("#CO-12# rouge #CO-16# encore #CO-4# sombre");
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].couleur, ui::rgb(255, 0, 0));
  EXPECT_EQ(m[1].couleur, ui::rgb(255, 0, 0));  // outside 0-15: unchanged
  EXPECT_EQ(m[2].couleur, ui::rgb(128, 0, 0));

  // A tag acts only on the words after it, so "grand" is large but not yet italic. "#ITA" works
  // without its closing "#".
  m = compose("#TA-18# grand #ITA #GRAS# gras #NORM# penche");
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].police.size, 18);
  EXPECT_FALSE(m[0].police.italic);
  EXPECT_TRUE(m[1].police.bold && m[1].police.italic);
  EXPECT_TRUE(!m[2].police.bold && m[2].police.italic);  // "#NORM#" keeps italic

  // Line breaks: "#LF-2" (no closing "#" needed), then a word too wide for the line.
  m = compose("un #LF-2 deux  trois quatre");
  ASSERT_EQ(m.size(), 4u);
  // Two line breaks of 200 twips each, and the word after them starts again at the left edge.
  EXPECT_EQ(m[1].y, 400);
  EXPECT_EQ(m[1].x, 0);
  EXPECT_EQ(m[2].x, 500 + 100);  // "deux " and the empty word's space
  EXPECT_EQ(m[3].y, 400);
  m = compose(std::string(51, 'x'));  // wider than the area less 500: a new line even at the start
  ASSERT_EQ(m.size(), 1u);
  // 51 characters make 5100 twips, over the 5000 usable, so the word moves down one line of 200
  // although nothing stands before it. It is kept whole, not cut.
  EXPECT_EQ(m[0].y, 200);
  EXPECT_EQ(m[0].texte, std::string(51, 'x'));
}

TEST_F(InfotxtTest, IconeEtClignotement) {
  std::string n = "dropped #CLIG# avant #IC-057# apres #IC-084# #CLIG# fin";
  EXPECT_TRUE(infotxt::retire_clignotement(n));
  // The number is read without its leading zero. The text before the tag goes with it, which is
  // why "avant" is missing from what remains.
  EXPECT_EQ(infotxt::retire_icone(n), 57);
  EXPECT_EQ(n, "apres #IC-084# #CLIG# fin");  // the second tags stay plain words
  std::string sans = "rien";
  EXPECT_FALSE(infotxt::retire_clignotement(sans));
  EXPECT_EQ(infotxt::retire_icone(sans), -1);
}

TEST_F(InfotxtTest, Notice997DessineeEtClignotante) {
  int gauche = 0, largeur = 0;
  std::vector<bool> visible;
  std::string premier;
  ui::Colour couleur = 0;
  double taille = 0;
  host->respond("infotxt", [&](ui::Driver& d) {
    auto& w = static_cast<infotxt&>(d.form());
    const auto m = mots(w);
    ASSERT_FALSE(m.empty());
    premier = m[0]->caption();
    couleur = m[0]->fore_colour();
    taille = m[0]->font().size;
    gauche = w.Image3.left();
    largeur = w.Image3.width();
    visible.push_back(w.Image3.visible());
    // The picture changes state every 1000 ms, so after two waits it is visible again.
    d.wait(1000);
    visible.push_back(w.Image3.visible());
    d.wait(1000);
    visible.push_back(w.Image3.visible());
    EXPECT_FALSE(w.Image1.visible());
    EXPECT_FALSE(w.Image2.visible());
    d.click("Command1");
  });
  g.texte_travail = "997";
  ui::the<infotxt>().show_modal();
  // `texte_travail` carries the code in and the answer out: closing with Command1 leaves it empty,
  // not "997".
  EXPECT_EQ(g.texte_travail, "");
  EXPECT_EQ(premier, "Information");
  EXPECT_EQ(couleur, ui::rgb(255, 0, 0));
  EXPECT_EQ(taille, 12);
  // The picture is centred on 1700 twips whatever its width; the margin of 8 allows for rounding.
  EXPECT_NEAR(gauche + largeur / 2.0, 1700, 8);
  EXPECT_EQ(visible, (std::vector<bool>{true, false, true}));
}

TEST_F(InfotxtTest, ReponsesDesBoutons) {
  struct Cas {
    const char* code;
    int mode_programmeur;
    std::function<void(ui::Driver&)> geste;
    std::string reponse;
  };
  // Each gesture must end by closing the window. A click on Image1 or, in the second case with
  // programmer mode at -1, a double-click on Image3 does so and gives its own answer. In the third
  // case, with the mode at 0, the double-click gives no answer and Command1 has to close the
  // window.
  const Cas cas[] = {
      {"998", 0, [](ui::Driver& d) { d.click("Image1"); }, "OK#EXPAUTO#"},
      {"998[X]", -1, [](ui::Driver& d) { d.dbl_click("Image3"); }, "#NOOIN#"},
      {"999", 0, [](ui::Driver& d) { d.dbl_click("Image3").click("Command1"); }, ""},
  };
  for (const Cas& c : cas) {
    g.mode_programmeur = static_cast<int16_t>(c.mode_programmeur);
    bool cadenas = false;
    host->respond("infotxt", [&](ui::Driver& d) {
      cadenas = d.visible("Image1");
      c.geste(d);
    });
    g.texte_travail = c.code;
    ui::the<infotxt>().show_modal();
    EXPECT_EQ(g.texte_travail, c.reponse) << c.code;
    // Image1 shows for code 998 alone, with or without an argument, hence the comparison on the
    // first three characters.
    EXPECT_EQ(cadenas, txt::left(c.code, 3) == "998") << c.code;
  }
}

TEST_F(InfotxtTest, LienEtAideOuvrentLeNavigateurSansShell) {
  testsupport::write_all(prog.file("kq_img_100.gif"),
                         cp1252::encode("#[006]Voir la page.\r\n#(006)081|Voir la page|http://a.example/p?x=1;y \r\n"));
  // The browser is set to a file that does not exist, so no page opens during the test and each
  // attempt ends in a message.
  Module1::ecrit_reglage_local(CAISSE::cle_navigateur, prog.file("absent"));
  Module1::ecrit_reglage(CAISSE::cle_adresse_aide, "https://aide.example.org/Caisse");
  std::string legende;
  host->respond("infotxt", [&](ui::Driver& d) {
    legende = d.caption("Label3");
    EXPECT_TRUE(d.visible("Image2"));
    d.click("Image2");
    d.click("Command1");
  });
  g.texte_travail = "006";
  ui::the<infotxt>().show_modal();
  EXPECT_EQ(legende, "Voir la page");
  // The address is handed back even though the browser failed to start. "?", "=" and ";" come
  // through unchanged, and the blank that ends the line in the file is removed.
  EXPECT_EQ(g.texte_travail, "http://a.example/p?x=1;y");
  ASSERT_EQ(messages.size(), 1u);  // the browser could not start: told in French
  EXPECT_NE(messages[0].find("Impossible d'ouvrir le navigateur"), std::string::npos) << messages[0];

  host->respond("infotxt", [](ui::Driver& d) { d.click("Image4").click("Command1"); });
  g.texte_travail = "997";
  ui::the<infotxt>().show_modal();
  // The help page is added to the configured address with a "/" between them, as the setting has
  // none at its end.
  EXPECT_EQ(g.texte_travail, "https://aide.example.org/Caisse/aide_cai_00001.htm");
  // The count includes the message of the first window: the help link failed once more, and was
  // reported once.
  EXPECT_EQ(messages.size(), 2u);
}

}  // namespace
