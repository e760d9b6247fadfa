// The receipt-printer set-up screen: the header and footer lines as stored, the logo's
// conversion and on/off state, the accent grid and its codes, the accent test and where it
// stores its approval, the character-set printout and the test receipt.
#include <filesystem>

#include "common/base/cp1252.h"
#include "common/base/recfile.h"
#include "common/documents/entete_document.h"
#include "common/peripherals/Form12.h"
#include "common/peripherals/TIROIR.h"
#include "common/peripherals/ges_usb.h"
#include "common/peripherals/logoimp.h"
#include "common/tillservices/CAISSE_services.h"
#include "fixture.h"

namespace {

// Runs the set-up screen against the pseudo-terminal on COM3. A test queues the answers to the
// message boxes with repond(), acts on the screen inside ouvre(), then checks the bytes received
// by com3, the texts gathered in `messages` and the stored records.
class ParametrageTicket : public PeripheriquesTest {
 protected:
  LigneSerie com3{"COM3"};
  std::vector<std::string> messages;

  void SetUp() override {
    PeripheriquesTest::SetUp();
    imprimante_serie_com3();
    // The base SetUp has just replaced `g`, so the custom accent codes are loaded again from the
    // parameters before the screen opens.
    g.codes_imprimante_accents = CAISSE::codes_imprimante_accents();
  }
  void TearDown() override {
    Form12& f = ui::the<Form12>();
    // The screen, the logo file and the logo picture are shared by the whole program; they are
    // released here so that no test starts with the picture or codes of the one before.
    if (f.loaded()) f.unload();
    logoimp::ferme_fichier_logo();
    ressources().logoimp.clear_picture();
    PeripheriquesTest::TearDown();
  }
  // Answers the next message boxes in turn (their text as shown, without its "ON|" marker):
  // "oui"/"non" for questions and confirmations, "annule" for an input box, "ok" for a
  // notice, anything else typed then "Valider".
  void repond(std::vector<std::string> reponses) {
    // One responder is queued per answer and they are used up in order. Each runs long after this
    // loop, so it holds its own copy of the answer. `messages` keeps growing during a test, which
    // is why the checks mostly look at its last entry.
    for (const std::string& r : reponses)
      host->respond("form97", [this, r](ui::Driver& d) {
        messages.push_back(d.caption("text1"));
        if (r == "oui") d.click("bt_prog", 6);
        else if (r == "non") d.click("bt_prog", 4);
        else if (r == "annule") d.click("bt_prog", 5);
        else if (r == "ok") d.click("bt_prog", 1);
        else d.type(r).click("bt_prog", 6);
      });
  }
  // Opens the screen, lets `dans` act, and leaves it with Escape when it is still open.
  void ouvre(const std::function<void(ui::Driver&, Form12&)>& dans) {
    // Escape also stores the header and footer lines: several tests type a line, let this function
    // close the screen and then read the parameters.
    host->respond("Form12", [&](ui::Driver& d) {
      dans(d, static_cast<Form12&>(d.form()));
      if (d.form().loaded()) d.key(ui::vbKeyEscape);
    });
    ui::the<Form12>().show_modal();
  }
  // Reads the 20 bytes of a record straight from the file. Records 41 and 698 hold binary codes,
  // which are compared here as bytes and not as decoded text.
  static std::string brut(int n) {
    recfile::File f(recfile::resolve(fichier_donnees(CAIS_INI::nom_fichier_parametres)), 20);
    return f.read(n);
  }
};

TEST_F(ParametrageTicket, LinesAreCutAtThirtyWithTheirFlags) {
  const std::string ligne = "Boulangerie Martin - 12 rue Hoche, Lyon";  // 39 characters
  ouvre([&](ui::Driver& d, Form12&) {
    d.control("text11", 1).set_text(ligne);
    d.click("Check1", 1);
    d.control("text11", 2).set_text("     ");
    d.control("text11", 6).set_text("Merci de votre visite");
    d.click("Check2", 6);
  });
  EXPECT_EQ(CAIS_INI::lit_parametre(300), "Boulangerie Martin -");
  EXPECT_EQ(CAIS_INI::lit_parametre(301), " 12 rue Ho 1 0      ");
  EXPECT_EQ(CAIS_INI::lit_parametre(302), std::string(20, ' '));
  EXPECT_EQ(CAIS_INI::lit_parametre(303), std::string(10, ' ') + " 0 0      ");
  EXPECT_EQ(CAIS_INI::lit_parametre(320), "Merci de votre visit");
  EXPECT_EQ(CAIS_INI::lit_parametre(321), "e          0 1      ");

  ouvre([&](ui::Driver& d, Form12&) {
    EXPECT_EQ(d.text("text11", 1), "Boulangerie Martin - 12 rue Ho");
    EXPECT_EQ(static_cast<ui::CheckBox&>(d.control("Check1", 1)).value(), 1);
    EXPECT_EQ(static_cast<ui::CheckBox&>(d.control("Check2", 6)).value(), 1);
    d.click("bt_prog", 0);
  });
}

TEST_F(ParametrageTicket, LogoConversionAndItsOnOffState) {
  ouvre([&](ui::Driver& d, Form12& f) {
    EXPECT_EQ(f.logo.picture().width(), 256);
    EXPECT_EQ(f.logo.picture().height(), 60);
    com3.lit();
    d.click("bt_prog", 4);
    const std::string p = brut(698);
    // The header starts with the on/off digit and the width in four digits: 256 dots plus 4 give
    // 0260. The row count follows at position 9: 60 dots need eight bands of eight, and one blank
    // band is added.
    EXPECT_EQ(p.substr(0, 5), "00260");
    EXPECT_EQ(p.substr(9, 2), "09");
    // The conversion stores the raster, but with the box unticked the state stays 0 and no
    // bit-image row is sent.
    EXPECT_EQ(com3.lit().find("\x1b\x2a"), std::string::npos);

    // Ticked by hand: "Fin" does not store it.
    d.click("Check3");
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(brut(698)[0], '0');
  ouvre([&](ui::Driver& d, Form12&) {
    d.click("Check3");
    d.click("bt_prog", 4);
    EXPECT_EQ(brut(698)[0], '1');
    EXPECT_NE(com3.lit().find(std::string("\x1b\x2a\x00\x04\x01", 5)), std::string::npos);

    // The answer is queued before the click, because the click opens the question and returns only
    // once it is answered.
    repond({"oui"});
    d.click("bt_prog", 2);
    EXPECT_EQ(messages.back(), "Confirmez l'annulation du logo sur les ticket ?");
    // Cancelling changes the first digit alone. The width stays, also as two bytes with the low
    // one first (4 + 1 × 256 = 260), so the logo can be switched on again without a new
    // conversion.
    EXPECT_EQ(brut(698).substr(0, 7), std::string("00260\x04\x01", 7));
    repond({"oui"});
    d.click("bt_prog", 3);
    EXPECT_EQ(messages.back(), "Confirmez la validation du logo sur les ticket ?");
    EXPECT_EQ(brut(698)[0], '1');
    EXPECT_EQ(static_cast<ui::CheckBox&>(d.control("Check3")).value(), 1);
  });
}

TEST_F(ParametrageTicket, TheDirectUsbTestSendsTheRowsWhateverTheLogoState) {
  CAIS_INI::ecrit_parametre(81, "-1");
  TIROIR::charge_parametres_peripheriques();
  ouvre([&](ui::Driver&, Form12& f) {
    // Reading empties the file that plays the printer, so that only the bytes of the next call are
    // counted.
    recu_usb();
    f.envoie_logo_usb_direct();
    const std::string recu = recu_usb();
    EXPECT_EQ(brut(698)[0], '0');
    EXPECT_EQ(recu.substr(0, 7), std::string("\x1d\x50\x5a\xff\x1b\x33\x1e", 7));
    size_t rangs = 0;
    // Counts the row commands. The search string is built with its length because it contains a
    // zero byte.
    for (size_t p = recu.find(std::string("\x1b\x2a\x00\x04\x01", 5)); p != std::string::npos;
         p = recu.find(std::string("\x1b\x2a\x00\x04\x01", 5), p + 1))
      ++rangs;
    EXPECT_EQ(rangs, 9u);
  });
}

TEST_F(ParametrageTicket, AChosenPictureBecomesThePreviewAndThePagePrintersLogo) {
  const std::string dossier = prog.file("images");
  std::filesystem::create_directories(dossier);
  pic::Picture large(300, 40);
  large.rectangle(0, 0, 300, 40, 0, true);
  ASSERT_TRUE(large.save_bmp(dossier + "/enseigne.bmp"));
  ouvre([&](ui::Driver& d, Form12& f) {
    f.Dir1.set_path(prog.path());
    ASSERT_EQ(f.Dir1.list(0), "..");
    // The folder list holds ".." and then the subfolders, so the last entry is the one just
    // created. The checks before each double click make a wrong selection fail there and not
    // further on.
    f.Dir1.set_list_index(f.Dir1.list_count() - 1);
    ASSERT_EQ(f.Dir1.list(f.Dir1.list_index()), "images");
    d.dbl_click("Dir1");
    ASSERT_EQ(f.File1.list_count(), 1);
    f.File1.set_list_index(0);
    d.dbl_click("File1");
    EXPECT_TRUE(std::filesystem::exists(data.file("logotemp.bmp")));
    EXPECT_TRUE(std::filesystem::exists(data.file("logograf.bmp")));
    // The picture for page printers keeps its 300 dots, while the raster stops at 256 plus 4. Its
    // 40 dots of height make five bands and the blank one, hence "06".
    EXPECT_EQ(ressources().logoimp.picture().width(), 300);
    EXPECT_EQ(f.logo.width(), 3900);
    d.click("bt_prog", 4);
    EXPECT_EQ(brut(698).substr(1, 4), "0260");
    EXPECT_EQ(brut(698).substr(9, 2), "06");
  });
  // The next opening shows the chosen picture again.
  ouvre([&](ui::Driver&, Form12& f) { EXPECT_EQ(f.logo.picture().width(), 300); });
}

// Characters stand in columns 0 and 2 with their codes in 1 and 3. The left half holds places 1 to
// 10 and the right half starts at 11, so row 4 on the right is place 14, index 13 in codes().
TEST_F(ParametrageTicket, TheGridShowsEachModesCodesAndEditsOnlyTheCustomOne) {
  ouvre([&](ui::Driver& d, Form12& f) {
    EXPECT_EQ(f.g1.text_matrix(1, 0), "é");
    EXPECT_EQ(f.g1.text_matrix(4, 2), "ë");
    EXPECT_EQ(f.g1.text_matrix(1, 1), "233");
    f.Combo1.set_list_index(2);
    EXPECT_EQ(f.g1.text_matrix(1, 1), "130");
    EXPECT_EQ(f.g1.text_matrix(4, 3), "");  // place 14 has no code in mode 2

    repond({"ok"});
    d.click_cell("g1", 2, 1);
    EXPECT_EQ(messages, std::vector<std::string>{"Vous ne pouvez pas modifier les formats standards"});

    // This button copies a first set of codes into the custom mode and selects it; é returns to
    // 233, its Windows-1252 code. From here on the cells can be changed.
    d.click("comjj1");
    EXPECT_EQ(f.Combo1.list_index(), 3);
    EXPECT_EQ(f.g1.text_matrix(1, 1), "233");
    d.click_cell("g1", 7, 3);  // no character beside it: nothing asked
    EXPECT_EQ(messages.size(), 1u);

    // Four answers for the four clicks that follow. A code outside 0 to 255 is not brought to the
    // nearest limit but replaced by 032, the space: both 300 and -5 end that way. Clicking the
    // character itself edits the code beside it.
    repond({"300", "-5", "annule", "129"});
    d.click_cell("g1", 1, 1);
    EXPECT_EQ(messages.back(), "Entrez le code ascii (de 0 à 255) de votre imprimante pour le caractère 'é' ?");
    EXPECT_EQ(f.g1.text_matrix(1, 1), "032");
    d.click_cell("g1", 2, 0);
    EXPECT_EQ(f.g1.text_matrix(2, 1), "032");
    d.click_cell("g1", 3, 1);
    EXPECT_EQ(f.g1.text_matrix(3, 1), "234");  // cancelled: unchanged
    d.click_cell("g1", 4, 3);
    EXPECT_EQ(f.g1.text_matrix(4, 3), "129");
    EXPECT_EQ(f.codes()[13], 129);
  });
}

// The accent printout as the serial printer receives it, after the initialisation.
std::vector<std::string> lignes_recues(const std::string& recu) {
  // Cuts what was received at the newlines, then drops the piece holding the initialisation and
  // the empty lines at the end, so that index 0 is the first printed line.
  std::vector<std::string> l = txt::split(recu, "\n");
  if (!l.empty()) l.erase(l.begin());  // the initialisation and its blank
  while (!l.empty() && l.back().empty()) l.pop_back();
  return l;
}

TEST_F(ParametrageTicket, TheAccentTestPrintsThenStoresOnTheNetworkedPostsOwnFile) {
  // The post number is set before the reload so that the peripheral settings are read for post 2.
  // Its approval must then go to its own file and leave shared parameters 84 and 41 blank.
  g.num_poste = 2;
  TIROIR::charge_parametres_peripheriques();
  ouvre([&](ui::Driver& d, Form12&) {
    com3.lit();
    d.click("comjj2");
    repond({"oui"});
    d.click("bt_prog", 5);
    EXPECT_EQ(messages.back(), "Les accents sont-ils corrects, si Oui le parametrage sera enregistré ?");
    const std::vector<std::string> l = lignes_recues(com3.lit());
    ASSERT_EQ(l.size(), 19u);
    EXPECT_EQ(l[0], std::string(32, '-'));
    EXPECT_EQ(l[1], "3 - Jeux personalis\x82s");
    EXPECT_EQ(l[3], "Verifiez que les accents");
    EXPECT_EQ(l[5], "e accents = \x82");
    EXPECT_EQ(l[16], "Num\x82ro    = \xf8");
    EXPECT_EQ(l[17], "Signe Euro= \xee");
    EXPECT_EQ(l[18], std::string(32, '-'));
  });
  EXPECT_EQ(CAIS_INI::lit_parametre(84), std::string(20, ' '));
  EXPECT_EQ(CAIS_INI::lit_parametre(41), std::string(20, ' '));
  TIROIR::ouvre_fichier_peripheriques();
  EXPECT_EQ(TIROIR::lit_fichier_peripheriques(84), txt::pad_right("3", 20));
  // Thirteen codes of one byte each, in grid order, then blanks up to 20. The text read is encoded
  // back to Windows-1252 to compare bytes: é comes first with 82, the degree sign eighth with F8
  // and the euro ninth with EE.
  EXPECT_EQ(cp1252::encode(TIROIR::lit_fichier_peripheriques(41)),
            std::string("\x82\x8a\x88\x8b\x8c\x87\x85\xf8\xee\x96\x97\x93\x94") + std::string(7, ' '));
  TIROIR::ferme_fichier_peripheriques();
}

TEST_F(ParametrageTicket, ARefusedTestKeepsTheStoredModeAndACustomCodeReachesThePrinter) {
  ouvre([&](ui::Driver& d, Form12& f) {
    f.Combo1.set_list_index(1);
    repond({"non"});
    d.click("bt_prog", 5);
    // The chosen mode is applied to `g` for the trial print and is still there after the refusal.
    // Leaving the screen puts back the stored mode, 0, and parameter 84 remains blank.
    EXPECT_EQ(g.ticket_mode_accents, 1);
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(g.ticket_mode_accents, 0);
  EXPECT_EQ(CAIS_INI::lit_parametre(84), std::string(20, ' '));

  ouvre([&](ui::Driver& d, Form12&) {
    d.click("comjj1");
    // The first answer goes to the cell's input box, the second to the approval after the print,
    // so their order must follow the two clicks.
    repond({"129", "oui"});
    d.click_cell("g1", 1, 1);
    d.click("bt_prog", 5);
  });
  EXPECT_EQ(CAIS_INI::lit_parametre(84), txt::pad_right("3", 20));
  EXPECT_EQ(static_cast<unsigned char>(brut(41)[0]), 0x81);
  // Reloading makes the print below depend on the stored code 129 (81 in hexadecimal) and not on
  // what the screen left in memory.
  TIROIR::charge_parametres_peripheriques();
  com3.lit();
  ges_usb::debut_impression();
  ges_usb::imprime_ligne("é");
  ges_usb::fin_impression();
  EXPECT_NE(com3.lit().find("\x81\n"), std::string::npos);
}

TEST_F(ParametrageTicket, TheCharacterSetPrintout) {
  ouvre([&](ui::Driver& d, Form12&) {
    com3.lit();
    repond({"non"});
    d.click("bt_prog", 6);
    EXPECT_EQ(messages.back(), "Confirmez l'impression des caracteres ascii de l'imprimante ?");
    EXPECT_EQ(com3.lit(), "");
    repond({"oui"});
    d.click("bt_prog", 6);
    const std::string recu = com3.lit();
    const std::string debut = "\x1b@ \n";
    ASSERT_EQ(recu.substr(0, debut.size()), debut);
    // The 256 codes are printed in four columns of 64, so a line holds r, r + 64, r + 128 and r +
    // 192. A cell takes 8 characters and a line ends with "\n\r", which makes 34 bytes. Code 0
    // shows a blank in place of its character.
    ASSERT_EQ(recu.size(), debut.size() + 64 * 34);
    const std::string corps = recu.substr(debut.size());
    EXPECT_EQ(corps.substr(0, 16), "000     064 @   ");
    EXPECT_EQ(corps.substr(32, 2), "\n\r");
    EXPECT_EQ(corps.substr(34, 16), "001     065 A   ");
    EXPECT_EQ(corps.substr(34 + 16, 16), "129 \x81   193 \xc1   ");
    EXPECT_EQ(corps.substr(63 * 34 + 24, 8), "255 \xff   ");
  });
}

TEST_F(ParametrageTicket, TheTestReceiptSavesTheLinesAndPrintsThemAroundTheBody) {
  CAIS_INI::ecrit_parametre(19, "2");
  TIROIR::charge_parametres_peripheriques();
  ouvre([&](ui::Driver& d, Form12&) {
    d.control("text11", 1).set_text("Chez Paul");
    d.control("text11", 6).set_text("A bientot");
    com3.lit();
    d.click("bt_prog", 1);
    // The test button stores the lines before printing; the screen is still open at this point.
    EXPECT_EQ(CAIS_INI::lit_parametre(300), txt::pad_right("Chez Paul", 20));
    const std::string recu = com3.lit();
    const size_t entete = recu.find("Chez Paul");
    const size_t corps = recu.find("  " + std::string(32, '*') + "\n  *       Corps du Ticket        *\n");
    const size_t pied = recu.find("A bientot");
    // Each text must be found before the positions are compared: npos is the largest value, so a
    // missing body would still count as being after the header.
    EXPECT_NE(entete, std::string::npos);
    EXPECT_NE(corps, std::string::npos);
    EXPECT_NE(pied, std::string::npos);
    EXPECT_LT(entete, corps);
    EXPECT_LT(corps, pied);
  });
}

}  // namespace

namespace {

// A fifth header line typed here heads the graphic ticket too (a page printer's receipt), whose
// store the set-up assistant filled with four; a line left as it was keeps the graphic text.
TEST_F(ParametrageTicket, AHeaderLineChangedReachesTheGraphicTicketsHeader) {
  ASSERT_TRUE(GESENTE::ouvre_entete_graphique());
  enr_entete_document zone0 = enr_entete_document::read(GESENTE::fichier_entete_graphique(), 2);
  zone0.texte = "Epicerie du Port, produits de Bretagne";
  ASSERT_TRUE(zone0.write(GESENTE::fichier_entete_graphique(), 2));
  ASSERT_TRUE(GESENTE::ecrit_ligne_recu(300, zone0.texte));
  ouvre([&](ui::Driver& d, Form12&) { d.control("text11", 5).set_text("Ouvert 7j/7"); });
  ASSERT_TRUE(GESENTE::ouvre_entete_graphique());
  recfile::File& f = GESENTE::fichier_entete_graphique();
  EXPECT_EQ(txt::trim(enr_entete_document::read(f, 6).texte), "Ouvert 7j/7");
  EXPECT_EQ(txt::trim(enr_entete_document::read(f, 2).texte), "Epicerie du Port, produits de Bretagne");
  EXPECT_EQ(txt::trim(enr_entete_document::read(f, 3).texte), "");
  EXPECT_EQ(CAIS_INI::lit_parametre(308), txt::pad_right("Ouvert 7j/7", 20));
  f.close();
}

}  // namespace
