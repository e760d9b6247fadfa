// The tariff codes: the defaults of a new list in both colour modes, the options and codes saved
// by "Valider", a cancelled or blank code prompt, a colour painted at once, and the reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "common/articles/modiutarffi.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/ui/headless.h"
#include "settings/imports/multitari.h"
#include "tests/support/tempdir.h"

namespace {

// Gives a test its own program and data folders, a fixed clock and all switches at 0, then drives
// the real form. The forms and data files are shared by the whole program, so what SetUp opens or
// a test loads is closed again in TearDown.
class Multitari : public ::testing::Test {
 protected:
  testsupport::TempDir prog, donnees;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  // Answers of the message boxes in order: "#ESC#" cancels, else the text typed, then Enter.
  std::deque<std::string> reponses;

  void SetUp() override {
    // Resets the globals first; the two folders set next decide where the files opened below are
    // created.
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = donnees.path();
    dates::set_clock([] { return dates::DateTime{{2024, 5, 14}, 10, 35, 0}; });
    // Closed before being opened again, so that the parameters are read from the new folder and
    // not through a handle left on an earlier one.
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    // Starts from known switches, and saves them, because the tests reload switch 46 from the file
    // to see what "Valider" stored.
    for (int n = 0; n < m_switchi::nombre_switchs; ++n) m_switchi::ecrit_switch(n, 0);
    m_switchi::sauve_switchs();
    host->respond("form97", [this](ui::Driver& d) {
      // Kept as received: the question, then "|", then the text proposed in the box.
      messages.push_back(g.msg_texte);
      // When the queue is empty the box gets an empty text and Enter, so an unexpected question
      // does not block the test; it can be seen in `messages`.
      const std::string r = reponses.empty() ? "" : reponses.front();
      if (!reponses.empty()) reponses.pop_front();
      if (r == "#ESC#") {
        d.key(ui::vbKeyEscape);
        return;
      }
      if (d.visible("Text2")) d.control("Text2").set_text(r);
      d.key(ui::vbKeyReturn);
    }, -1);
  }
  void TearDown() override {
    // The form goes first, while the files it works on are still open.
    ui::the<multitari>().unload();
    modiutarffi::fichier_niveaux().close();
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
    dates::set_clock(nullptr);
  }
  // Unloads the form before showing it, so that it reads the parameters and the list again instead
  // of keeping the previous opening's cells.
  void ouvre(const std::function<void(multitari&, ui::Driver&)>& pilote) {
    ui::the<multitari>().unload();
    host->respond("multitari", [&](ui::Driver& d) {
      pilote(ui::the<multitari>(), d);
      // Ends the modal display for a test that left the form open. One that closed it with a
      // button or Escape is left alone.
      if (ui::the<multitari>().loaded()) ui::the<multitari>().unload();
    });
    ui::the<multitari>().show_modal();
  }
  // Reads through a handle of its own, so the check sees what is in the file, even while the form
  // is still open.
  static enr_niveau_tarif niveau(long r) {
    recfile::File f(recfile::resolve(fichier_donnees(modiutarffi::nom_niveaux)), enr_niveau_tarif::size);
    return enr_niveau_tarif::read(f, r);
  }
};

// The contrast of two colours as the accessibility guidelines reckon it (sRGB luminance).
double contraste(ui::Colour a, ui::Colour b) {
  auto l = [](ui::Colour c) {
    // Undoes the sRGB curve for one channel, from 0-255 to a linear share between 0 and 1.
    auto v = [](int x) {
      const double s = x / 255.0;
      return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // Red is in the low byte of a colour, green in the middle and blue in the high one.
    return 0.2126 * v(c & 0xFF) + 0.7152 * v((c >> 8) & 0xFF) + 0.0722 * v((c >> 16) & 0xFF);
  };
  const double la = l(a), lb = l(b);
  // The lighter colour goes on top, so the order of the arguments does not matter. Black on white
  // gives 1.05 / 0.05 = 21, and two equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The hue of a colour in degrees (the colour wheel of HSL and HSV), -1 for a grey.
double teinte(ui::Colour c) {
  const double r = c & 0xFF, v = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  const double haut = std::max({r, v, b}), ecart = haut - std::min({r, v, b});
  // A grey has no spread between its channels; returning here also avoids dividing by zero below.
  if (ecart == 0) return -1;
  // The strongest channel picks the third of the wheel. For rgb(0, 0, 128) that is blue: 4 + 0 /
  // 128 = 4, which makes 240 degrees.
  const double h = haut == r ? (v - b) / ecart : haut == v ? 2 + (b - r) / ecart : 4 + (r - v) / ecart;
  // Adding 360 before the remainder brings a negative angle back onto the wheel: h = -0.5 gives
  // -30, then 330.
  return std::fmod(60 * h + 360, 360);
}

TEST_F(Multitari, ANewListShowsItsDefaultsInEitherColourMode) {
  struct Cas {
    const char* parametre;
    ui::Colour fond_jour;
  };
  // The third character of parameter 207 chooses the colour mode: with '1' a cell is filled with
  // its code's colour, with '0' it stays white.
  const Cas cas[] = {{"1 1", 12648384}, {"1 0", 16777215}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.parametre);
    CAIS_INI::ecrit_parametre(207, c.parametre);
    ouvre([&](multitari& f, ui::Driver&) {
      EXPECT_EQ(f.g1.text_matrix(0, 0), "Tarif Jour");
      EXPECT_EQ(f.g1.text_matrix(1, 0), "Tarif Nuit");
      EXPECT_EQ(f.g1.text_matrix(2, 0), "");
      EXPECT_EQ(f.g1.cell_back_colour(0, 0), c.fond_jour);
      EXPECT_EQ(f.g1.width(), 1080);
    });
  }
  // The raw record checks the places on disk: the name at offset 15 and the colour as a 32-bit
  // number at 48. Record 2 is the first code, so grid row r is record r + 2.
  const std::string brut = recfile::File(recfile::resolve(fichier_donnees(modiutarffi::nom_niveaux)), 64).read(2);
  EXPECT_EQ(brut.substr(15, 10), "Tarif Jour");
  EXPECT_EQ(recfile::get_i32(brut, 48), 12648384);
  EXPECT_EQ(txt::trim(niveau(3).nom), "Tarif Nuit");
  EXPECT_EQ(niveau(3).couleur, 12632319);
  // Samples the rest of the list: the first code after the two defaults and two far ones are blank
  // and white.
  for (long r : {4L, 51L, 101L}) {
    EXPECT_EQ(txt::trim(niveau(r).nom), "") << r;
    EXPECT_EQ(niveau(r).couleur, 16777215) << r;
  }
}

// Every name reads on its cell whatever its colour: on white in its own hue, darkened when it is
// too pale (the light green and light red of a new list); on its colour in black, or in white
// when the colour is too dark for black. The codes keep their colours as stored.
TEST_F(Multitari, TheNamesReadOnTheirCellsInTheirColours) {
  // Chosen to reach the different cases: three pale colours to darken on white, two dark ones that
  // need white text when they fill the cell, a red that already reads, and white.
  const ui::Colour couleurs[] = {12648384,         12632319,           ui::rgb(255, 255, 160), ui::rgb(0, 0, 128),
                                 ui::rgb(0, 0, 0), ui::rgb(200, 0, 0), ui::rgb(255, 255, 255)};
  // Opening the form once creates the list file, which the block below then changes directly.
  ouvre([](multitari&, ui::Driver&) {});
  {
    // The braces end this handle's life before the form is opened again on the same file.
    recfile::File fichier(recfile::resolve(fichier_donnees(modiutarffi::nom_niveaux)), enr_niveau_tarif::size);
    for (size_t k = 0; k < std::size(couleurs); ++k) {
      enr_niveau_tarif n = enr_niveau_tarif::read(fichier, static_cast<long>(k) + 2);
      n.nom = "Code " + std::to_string(k);
      n.couleur = couleurs[k];
      ASSERT_TRUE(n.write(fichier, static_cast<long>(k) + 2));
    }
  }
  for (const char* parametre : {"1 0", "1 1"}) {
    SCOPED_TRACE(parametre);
    CAIS_INI::ecrit_parametre(207, parametre);
    // Follows the same third character that the form reads, to know which background to expect.
    const bool sur_blanc = parametre[2] == '0';
    ouvre([&](multitari& f, ui::Driver&) {
      for (size_t k = 0; k < std::size(couleurs); ++k) {
        SCOPED_TRACE(couleurs[k]);
        const int r = static_cast<int>(k);
        const ui::Colour fond = f.g1.cell_back_colour(r, 0), texte = f.g1.cell_fore_colour(r, 0);
        EXPECT_EQ(fond, sur_blanc ? ui::rgb(255, 255, 255) : couleurs[k]);
        // 4.5 is the contrast that the accessibility guidelines ask for normal text.
        EXPECT_GE(contraste(texte, fond), 4.5);
        EXPECT_EQ(f.g1.text_matrix(r, 1), std::to_string(couleurs[k]));
        // Black and white have no hue and are left out by the test on -1. The margin of 3 degrees
        // covers the rounding of the channels when a colour is darkened.
        if (sur_blanc && teinte(couleurs[k]) >= 0) EXPECT_NEAR(teinte(texte), teinte(couleurs[k]), 3);
      }
      // A colour that reads as it is stays itself.
      if (sur_blanc)
        EXPECT_EQ(f.g1.cell_fore_colour(5, 0), ui::rgb(200, 0, 0));
      else
        EXPECT_EQ(f.g1.cell_fore_colour(0, 0), ui::rgb(0, 0, 0));
    });
  }
  // Darkening concerns the display alone: after both modes the stored colours are those written
  // above.
  for (size_t k = 0; k < std::size(couleurs); ++k) EXPECT_EQ(niveau(static_cast<long>(k) + 2).couleur, couleurs[k]);
}

TEST_F(Multitari, ValiderSavesTheOptionsAndTheCodesOnTheirTwelveCharacters) {
  CAIS_INI::ecrit_parametre(207, "0 0 Tarif Jour");
  // Used in order by the three cell clicks: 15 letters that are cut to 12, a cancelled prompt, and
  // a blank that erases "Tarif Nuit".
  reponses = {"ABCDEFGHIJKLMNO", "#ESC#", " "};
  ouvre([&](multitari& f, ui::Driver& d) {
    // The first option widens the grid and goes with switch 46; the other two set the first and
    // third characters of parameter 207.
    d.click("oui", 0).click("oui", 2).click("oui", 4);
    EXPECT_EQ(f.g1.width(), 2820);
    EXPECT_EQ(f.g1.col_width(0), 2535);
    d.click_cell("g1", 2, 0);
    EXPECT_EQ(f.g1.text_matrix(2, 0), "ABCDEFGHIJKL");
    // Cancelled: the code stays; a blank answer erases it.
    d.click_cell("g1", 2, 0);
    EXPECT_EQ(f.g1.text_matrix(2, 0), "ABCDEFGHIJKL");
    d.click_cell("g1", 1, 0);
    EXPECT_EQ(txt::trim(f.g1.text_matrix(1, 0)), "");
    d.click("bt_prog", 0);
    EXPECT_FALSE(f.loaded());
  });
  EXPECT_EQ(messages[0], "Entrez le code tarif (Max : 2 x 5  caractères ) ou mettez un espace pour effacer le code ?|");
  // The two option characters change from 0 to 1; the text after them is kept, and the whole is
  // padded to 20 characters.
  EXPECT_EQ(CAIS_INI::lit_parametre(207), txt::pad_right("1 1 Tarif Jour", 20));
  // Reloads the switches from the file, so the check is on what was saved and not on values still
  // in memory.
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(46), 1);
  // Rows 2, 1 and 0 are records 4, 3 and 2: the cut code, the erased one and the untouched
  // default.
  EXPECT_EQ(txt::trim(niveau(4).nom), "ABCDEFGHIJKL");
  EXPECT_EQ(txt::trim(niveau(3).nom), "");
  EXPECT_EQ(txt::trim(niveau(2).nom), "Tarif Jour");

  // Back to Mode Global: a code typed then an option clicked is lost, as the list is read again.
  reponses = {"Bar"};
  ouvre([&](multitari& f, ui::Driver& d) {
    // Already wide at opening, because the previous "Valider" saved switch 46.
    EXPECT_EQ(f.g1.width(), 2820);
    d.click_cell("g1", 5, 0);
    EXPECT_EQ(f.g1.text_matrix(5, 0), txt::pad_right("Bar", 12));
    d.click("oui", 1);
    EXPECT_EQ(f.g1.width(), 1080);
    EXPECT_EQ(f.g1.text_matrix(5, 0), "");
    d.click("bt_prog", 0);
  });
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(46), 0);
}

TEST_F(Multitari, EscapeClosesAsTheCloseBoxDoesAndSavesNoOptionNorCode) {
  CAIS_INI::ecrit_parametre(207, "0 0 Tarif Jour");
  reponses = {"Bar"};
  ouvre([&](multitari& f, ui::Driver& d) {
    d.click("oui", 0).click("oui", 2);
    d.click_cell("g1", 5, 0);
    EXPECT_EQ(f.g1.text_matrix(5, 0), txt::pad_right("Bar", 12));
    // The key goes to the control that has the focus, so the grid is given it to check Escape from
    // there.
    f.g1.set_focus();
    d.key(ui::vbKeyEscape);
    EXPECT_FALSE(f.loaded());
  });
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(207)), "0 0 Tarif Jour");
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(46), 0);
  // Row 5 is record 7. The code was visible in the grid but had not reached the file, which
  // "Valider" alone would have written.
  EXPECT_EQ(txt::trim(niveau(7).nom), "");
}

TEST_F(Multitari, APaintedColourIsKeptAtOnceAndTheResetNeedsOui) {
  ouvre([&](multitari& f, ui::Driver& d) {
    // The colour is read from the palette picture at the point clicked below, so the test does not
    // depend on how the palette is drawn.
    const ui::Colour c = f.Picture1.point(150, 150);
    ASSERT_NE(c, -1);
    // It must differ from the colour row 1 already has, or the check on the painted record could
    // pass without any painting.
    ASSERT_NE(c, 12632319);
    f.Picture1.on_mouse_down(ui::MouseArgs{ui::vbLeftButton, 0, 150, 150});
    // The changed pointer shows that a colour is being carried: the next click on a code paints it
    // instead of asking for its name, and puts the pointer back.
    EXPECT_EQ(f.mouse_pointer(), ui::vbUpArrow);
    d.click_cell("g1", 1, 0);
    EXPECT_EQ(f.mouse_pointer(), ui::vbDefault);
    // Read while the form is still open and before any "Valider": painting writes the record at
    // once and keeps its name.
    EXPECT_EQ(niveau(3).couleur, c);
    EXPECT_EQ(txt::trim(niveau(3).nom), "Tarif Nuit");
    EXPECT_EQ(f.g1.text_matrix(1, 1), std::to_string(c));
  });
  // Confirms that the click painted without opening the code prompt.
  EXPECT_TRUE(messages.empty());

  // "Bar" answers the code prompt of row 3; the other three answer three presses of the reset
  // button, and the last alone is accepted.
  reponses = {"Bar", "", "NON", "OUI"};
  ouvre([&](multitari& f, ui::Driver& d) {
    d.click_cell("g1", 3, 0);
    d.click("bt_prog", 0);
    EXPECT_EQ(txt::trim(niveau(5).nom), "Bar");
    (void)f;
  });
  ouvre([&](multitari& f, ui::Driver& d) {
    // An empty answer and "NON" change nothing.
    d.click("bt_prog", 1);
    d.click("bt_prog", 1);
    EXPECT_EQ(txt::trim(niveau(5).nom), "Bar");
    d.click("bt_prog", 1);
    EXPECT_EQ(f.g1.text_matrix(3, 0), "");
    // The reset does not leave an empty list: it brings back the two default codes, and the
    // painted colour of record 3 returns to its first value.
    EXPECT_EQ(f.g1.text_matrix(1, 0), "Tarif Nuit");
  });
  EXPECT_EQ(messages.back(), "Confirmez la remise à zero des codes tarifs ?, tapez 'OUI' pour confirmer.|NON");
  EXPECT_EQ(txt::trim(niveau(5).nom), "");
  EXPECT_EQ(niveau(3).couleur, 12632319);
}

}  // namespace

#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/session/CAISSE_session.h"
#include "settings/imports/modmulti.h"

namespace {

// The tariff prices of a selection, on the tariff codes' fixture: articles written straight into
// the article file, the selection in the program folder, the family chooser answering `famille`.
class Modmulti : public Multitari {
 protected:
  // The family's number, as the chooser answers it: "1" ends up as letter B in the grid and "2" as
  // C.
  std::string famille = "1";
  std::vector<std::string> choisis;  // work texts the family chooser received

  void SetUp() override {
    // Comes first because it resets `g` and sets the folders; the formats set before it would be
    // lost.
    Multitari::SetUp();
    g.format_montant = "0.00";
    g.crlf = "\r\n";
    gesart::ferme_fichier_articles();
    modiutarffi::fichier_tarifs_articles().close();
    CAISSE::enregistre_ecran("ch_fam", [this] {
      // Noted before the answer is given, to check what the tariff screen asked for.
      choisis.push_back(g.texte_travail);
      g.msg_texte = famille;
    });
    // Replaces the selection screen by one that always selects article 2. The selection file holds
    // article numbers, one per line.
    CAISSE::enregistre_ecran("lisar2", [this] { testsupport::write_all(prog.file("derselart.txt"), "2\r\n"); });
    article(1, "ABCDEFGHIJKL", "Pizza Reine", "B", 9.5);
    article(2, "XYZ", "Boisson", "C", 2);
  }
  void TearDown() override {
    // The form is unloaded before the screens it calls are removed, and those before this fixture
    // goes, since their functions capture it. The base closes the folders' other files last.
    ui::the<modmulti>().unload();
    CAISSE::enregistre_ecran("ch_fam", nullptr);
    CAISSE::enregistre_ecran("lisar2", nullptr);
    gesart::ferme_fichier_articles();
    modiutarffi::fichier_tarifs_articles().close();
    Multitari::TearDown();
  }
  // Writes article n in record n + 1 and updates the header in record 1.
  static void article(int32_t n, const std::string& ref, const std::string& nom, const std::string& fam, double prix) {
    enr_article a;
    a.reference = ref;
    a.designation = nom;
    a.code_famille = fam;
    a.prix_vente = prix;
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
    enr_article tete = enr_article::read(gesart::fichier_articles(), 1);
    // The count never goes down, so the articles may be written in any order: 2 and then 1 still
    // leaves 2.
    tete.nb_fiches = std::max(tete.nb_fiches, n);
    ASSERT_TRUE(tete.write(gesart::fichier_articles(), 1));
  }
  // The level list with these codes in records 2 to 16 (others blank).
  static void codes(const std::vector<std::pair<long, std::string>>& liste) {
    // Makes sure that the level file exists and is open before its records are overwritten.
    ASSERT_TRUE(modiutarffi::ouvre_tarifs_speciaux());
    recfile::File& f = modiutarffi::fichier_niveaux();
    // Writes all fifteen records, the blank ones too, so that codes from an earlier call or the
    // two defaults do not remain.
    for (long r = 2; r <= 16; ++r) {
      enr_niveau_tarif n;
      for (const auto& [rang, code] : liste)
        if (rang == r) n.nom = code;
      ASSERT_TRUE(n.write(f, r));
    }
    // Closed so that the form opens the file again and reads these codes.
    f.close();
  }
  void ouvre_modmulti(const std::function<void(modmulti&, ui::Driver&)>& pilote) {
    ui::the<modmulti>().unload();
    host->respond("modmulti", [&](ui::Driver& d) {
      pilote(ui::the<modmulti>(), d);
      // "bt_prog" 0 closes the form if the test has not, otherwise `show_modal` would not return.
      if (ui::the<modmulti>().loaded()) d.click("bt_prog", 0);
    });
    ui::the<modmulti>().show_modal();
  }
  static std::vector<std::string> entetes(const modmulti& f) {
    std::vector<std::string> v;
    for (int c = 0; c < f.g1.cols(); ++c) v.push_back(f.g1.text_matrix(0, c));
    return v;
  }
  // Returns the 64 bytes as they are on disk, to check the layout without going through the record
  // type.
  static std::string tarifs_bruts(long r) {
    recfile::File f(recfile::resolve(fichier_donnees(modiutarffi::nom_tarifs_articles)), 64);
    return f.read(r);
  }
};

TEST_F(Modmulti, TheColumnsFollowTheFirstFifteenCodes) {
  // No selection: nothing listed.
  ouvre_modmulti([&](modmulti& f, ui::Driver&) { EXPECT_EQ(f.g1.text_matrix(1, 0), ""); });
  testsupport::write_all(prog.file("derselart.txt"), "1\r\n");
  const std::vector<std::string> base = {"Reference", "Nom", "F", "Px Vente"};
  // The expected headings are four fixed columns, one for each code, and two last columns without
  // a title.
  auto avec = [&](std::vector<std::string> v) {
    std::vector<std::string> r = base;
    r.insert(r.end(), v.begin(), v.end());
    r.push_back("");
    r.push_back("");
    return r;
  };
  ouvre_modmulti([&](modmulti& f, ui::Driver&) {
    EXPECT_EQ(entetes(f), avec({"Tarif Jour", "Tarif Nuit"}));
    // With two codes the last column is 7, and it holds the article's number, which links a row to
    // its record.
    EXPECT_EQ(f.g1.text_matrix(1, 7), "1");
    EXPECT_EQ(f.g1.text_matrix(1, 3), "9.50");
    // The name takes what the other columns leave: the last tariff column shows in the grid too.
    int largeur = 0;
    // Columns 0 to 5 are the four fixed ones and the two tariffs. Their widths add up to the
    // grid's less 280, so the untitled columns are left out of the sum.
    for (int c = 0; c <= 5; ++c) largeur += f.g1.col_width(c);
    EXPECT_EQ(largeur, f.g1.width() - 280);
  });
  // Blank codes take no column: records 2, 4 and 9 fill columns 4, 5 and 6 side by side.
  codes({{2, "Un"}, {4, "Deux"}, {9, "Trois"}});
  ouvre_modmulti([&](modmulti& f, ui::Driver&) { EXPECT_EQ(entetes(f), avec({"Un", "Deux", "Trois"})); });
  std::vector<std::pair<long, std::string>> quinze;
  std::vector<std::string> noms;
  for (long r = 2; r <= 16; ++r) {
    quinze.push_back({r, "Code " + std::to_string(r - 1)});
    noms.push_back("Code " + std::to_string(r - 1));
  }
  codes(quinze);
  ouvre_modmulti([&](modmulti& f, ui::Driver&) {
    EXPECT_EQ(entetes(f), avec(noms));
    // The tariffs start at column 4, so column 10 is the seventh code.
    EXPECT_EQ(f.g1.text_matrix(0, 10), "Code 7");
  });
}

TEST_F(Modmulti, ATariffPriceIsCreatedOnceWithItsFamilyAndTheStandardPriceReadsACcomma) {
  testsupport::write_all(prog.file("derselart.txt"), "1\r\n");
  // Used in order by five clicks: a cancelled price, the price that creates the tariff, the one
  // that changes it, one dropped for want of a family, and the standard price with a comma.
  reponses = {"#ESC#", "12.50", "13", "5", "12,5"};
  ouvre_modmulti([&](modmulti& f, ui::Driver& d) {
    // Cancelled: nothing created.
    d.click_cell("g1", 1, 5);
    EXPECT_EQ(enr_article::read(gesart::fichier_articles(), 2).premier_tarif, 0);
    d.click_cell("g1", 1, 5);
    // A tariff cell shows the price and the letter of the family chosen for it.
    EXPECT_EQ(f.g1.text_matrix(1, 5), "12.50-B");
    famille = "2";
    d.click_cell("g1", 1, 5);
    // The second price replaces the first on the same tariff; the records read below show that no
    // second one was added.
    EXPECT_EQ(f.g1.text_matrix(1, 5), "13.00-C");
    // "Tous" is no family: nothing written.
    famille = "*";
    d.click_cell("g1", 1, 4);
    EXPECT_EQ(f.g1.text_matrix(1, 4), "");
    d.click_cell("g1", 1, 3);
    EXPECT_EQ(f.g1.text_matrix(1, 3), "12.50");
  });
  // The second question overall, as the first was cancelled. It proposes 0.00 because the tariff
  // has no price yet.
  EXPECT_EQ(messages[1], "Entrez le prix de vente du tarif \r\n' Tarif Nuit '\r\n pour l'article : \r\nPizza Reine ?|0.00");
  EXPECT_EQ(messages.back(), "Entrez le prix de vente standard pour l'article : \r\nPizza Reine ?|9.50");
  // Four clicks on tariff cells but three choices: the price is asked first, and cancelling it
  // skips the family.
  EXPECT_EQ(choisis, (std::vector<std::string>{"#SELM#1", "#SELM#1", "#SELM#1"}));
  const std::string r2 = tarifs_bruts(2);
  // The key of a tariff price is the reference on 15 characters followed by the code's name on 15.
  EXPECT_EQ(r2.substr(0, 30), "ABCDEFGHIJKL   Tarif Nuit     ");
  float famille_origine;
  // Copied byte by byte because a string's buffer gives no guarantee of alignment for a float.
  std::memcpy(&famille_origine, r2.data() + 36, 4);
  // The family of the creation, 1, stays at offset 36, while the one at offset 52 follows the last
  // choice, 2.
  EXPECT_EQ(famille_origine, 1.0f);
  EXPECT_EQ(recfile::get_i32(r2, 48), 0);
  EXPECT_EQ(recfile::get_i16(r2, 52), 2);
  double prix;
  std::memcpy(&prix, r2.data() + 40, 8);
  EXPECT_EQ(prix, 13.0);
  // The header counts one tariff price although two were accepted, and record 3 was never written.
  EXPECT_EQ(recfile::get_i32(tarifs_bruts(1), 48), 1);
  EXPECT_EQ(tarifs_bruts(3), std::string(64, '\0'));
  const enr_article a = enr_article::read(gesart::fichier_articles(), 2);
  // The article keeps the number of its first tariff price: number 1, found in record 2, after the
  // header. Zero means that it has none.
  EXPECT_EQ(a.premier_tarif, 1);
  EXPECT_EQ(a.prix_vente, 12.5);
}

TEST_F(Modmulti, SelectChoosesAnotherSelection) {
  testsupport::write_all(prog.file("derselart.txt"), "1\r\n");
  ouvre_modmulti([&](modmulti& f, ui::Driver& d) {
    EXPECT_EQ(txt::trim(f.g1.text_matrix(1, 1)), "Pizza Reine");
    // Opens the selection screen, whose replacement rewrites the selection file with article 2;
    // the form then has to read it again.
    d.click("bt_prog", 1);
    EXPECT_EQ(txt::trim(f.g1.text_matrix(1, 1)), "Boisson");
    // The new selection replaces the old one and is not added after it, so the grid has a single
    // article.
    EXPECT_EQ(f.g1.text_matrix(2, 0), "");
  });
}

}  // namespace
