// The receipt layout page: records 697, 19, 22 and 90 read and saved into both files, the roll
// presets, the sizes the till prints as chosen, and the sample ticket on the chosen printer.
#include <functional>

#include "tests/printer_setup/pages_fixture.h"
#include "printer_setup/Form2.h"

namespace {

using printer_setup::Form2;

class Form2Test : public PagesOutil {
 protected:
  void ouvre(const std::function<void(Form2&, ui::Driver&)>& action) { montre<Form2>(action); }
  // Sets all five controls at once, so that a test does not depend on what the page loaded. The
  // order is size, bold, margin, number of end lines, then whether those lines are forced.
  static void reglages(Form2& p, const char* taille, int gras, const char* marge, const char* fins, int forces) {
    p.Combo1.set_text(taille);
    p.Check1.set_value(gras);
    p.Combo2.set_text(marge);
    p.Combo3.set_text(fins);
    p.Check2.set_value(forces);
  }
};

TEST_F(Form2Test, StoredSizesOutsideWhatTheTillPrintsShowAs9) {
  struct Cas {
    std::string p697;
    std::string taille;
    int gras;
  };
  // These are written once only. Each pass validates the page, so the "3/4" checked below must
  // also survive seven saves and reloads.
  CAIS_INI::ecrit_parametre(19, "3");
  CAIS_INI::ecrit_parametre(22, "4");
  CAIS_INI::ecrit_parametre(90, ".: sauve ligne");
  // The size stands before the colon and the bold flag after it, and they are judged apart: "5
  // :1" falls back to size 9 but stays bold. "6" and "30" fall just below and well above the 7 to
  // 24 range, and a record without a colon is not bold.
  for (const Cas& c : std::vector<Cas>{{"12       :1", "12", 1}, {"9        :0", "9", 0}, {"5        :1", "9", 1},
                                       {"6", "9", 0}, {"30       :0", "9", 0}, {"", "9", 0}, {"24", "24", 0}}) {
    CAIS_INI::ecrit_parametre(697, c.p697);
    ouvre([&](Form2& p, ui::Driver& d) {
      EXPECT_EQ(d.text("Combo1"), c.taille) << c.p697;
      EXPECT_EQ(p.Check1.value(), c.gras) << c.p697;
      EXPECT_EQ(p.Check2.value(), 0);
      EXPECT_EQ(d.text("Combo2") + "/" + d.text("Combo3"), "3/4");
      // The list offers 7 to 14 only, yet a stored 24 is shown, because the box also takes text
      // outside its list.
      EXPECT_EQ(p.Combo1.list_count(), 8);
      EXPECT_EQ(p.Combo1.list(0), "7");
      EXPECT_EQ(p.Combo1.list(7), "14");
      EXPECT_EQ(p.Combo3.list(15), "15");
      // show_modal() returns once the page is closed, so each pass ends with a size that can be
      // validated.
      p.Combo1.set_text("9");
      d.click("bt_prog", 0);
    });
  }
}

TEST_F(Form2Test, ValiderSavesTheFourRecordsIntoBothFiles) {
  // The two passes differ only in the end-line text of record 90; the other three records must
  // come out the same.
  for (int forces : {0, 1}) {
    ouvre([&](Form2& p, ui::Driver& d) {
      reglages(p, "12", 1, "5", "5", forces);
      d.click("li_prog", 0);
    });
    EXPECT_FALSE(ui::the<Form2>().loaded());
    const std::string fin = forces ? ".: sauve ligne" : " : ' saut ligne";
    // Both readers are wrapped in the same function type, so one set of checks covers the settings
    // file and the peripherals file.
    for (auto lit : {std::function<std::string(int)>(CAIS_INI::lit_parametre),
                     std::function<std::string(int)>(TIROIR::lit_fichier_peripheriques)}) {
      EXPECT_EQ(lit(697), vingt("12       :1"));
      EXPECT_EQ(lit(19), vingt("5"));
      EXPECT_EQ(lit(22), vingt("5"));
      EXPECT_EQ(lit(90), vingt(fin));
    }
  }
}

TEST_F(Form2Test, ASizeTheTillWouldNotPrintIsRefusedAndNothingIsSaved) {
  CAIS_INI::ecrit_parametre(697, "9        :0");
  // One value below the range, one just above it, a word, an empty box, and a fraction that lies
  // within the range but is not a whole number.
  for (const char* taille : {"5", "25", "abc", "", "9.5"}) {
    messages.clear();
    ouvre([&](Form2& p, ui::Driver& d) {
      reglages(p, taille, 1, "2", "3", 0);
      d.click("bt_prog", 0);
      // The refusal keeps the page open. A valid size is then entered so that the second click can
      // close it, and that click must add no message.
      EXPECT_TRUE(p.loaded());
      p.Combo1.set_text("9");
      p.Check1.set_value(0);
      d.click("bt_prog", 0);
    });
    ASSERT_EQ(messages.size(), 1u) << taille;
    EXPECT_EQ(messages[0], std::string("La taille des caractères doit être un nombre entier de 7 à 24 : « ") + taille +
                               " » serait imprimé en taille 9.");
    EXPECT_EQ(CAIS_INI::lit_parametre(697), vingt("9        :0"));
  }
}

TEST_F(Form2Test, TheRollPresetsFillTheBoxes) {
  ouvre([&](Form2& p, ui::Driver& d) {
    reglages(p, "12", 0, "1", "1", 1);
    d.click("Label12");
    // The three boxes are joined: "705" is size 7, margin 0 and 5 end lines, and "955" below is
    // size 9, margin 5 and 5 end lines.
    EXPECT_EQ(d.text("Combo1") + d.text("Combo2") + d.text("Combo3"), "705");
    EXPECT_EQ(p.Check1.value(), 1);
    // Bold is cleared so that the second preset has to set it itself. Check2 was ticked by
    // reglages() and both presets leave it so.
    p.Check1.set_value(0);
    d.click("Label13");
    EXPECT_EQ(d.text("Combo1") + d.text("Combo2") + d.text("Combo3"), "955");
    EXPECT_EQ(p.Check1.value(), 1);
    EXPECT_EQ(p.Check2.value(), 1);
    d.click("bt_prog", 0);
  });
}

// The sample ticket on the printer chosen in the list: the margin before its three lines, the
// end lines, bold and size.
TEST_F(Form2Test, TheSampleTicketPrintsTheMarginAndTheEndLines) {
  print::ensure_application();
  // Whatever the PDF printer produces goes into the test's own temporary folder.
  print::set_pdf_folder(prog.path());
  struct Cas {
    const char *marge, *fins;
    int forces;
    std::vector<std::string> lignes;
  };
  const std::string tirets(32, '-'), vente = "Ligne de vente      +   118.40 A   ";
  // The margin is a number of spaces put before each of the three lines. The end lines follow
  // them: "." when forced, " " when not, so "2" with forces 1 adds two dots and "0" adds nothing.
  for (const Cas& c : std::vector<Cas>{
           {"5", "0", 0, {"     " + tirets, "     " + vente, "     " + tirets}},
           {"0", "2", 1, {tirets, vente, tirets, ".", "."}},
           {"1", "1", 0, {" " + tirets, " " + vente, " " + tirets, " "}},
       }) {
    ouvre([&](Form2& p, ui::Driver&) {
      // The PDF printer is looked up by name, as its position depends on the printers present.
      int pdf = -1;
      for (int i = 0; i < p.Combo4.list_count(); ++i)
        if (p.Combo4.list(i) == print::kPdfPrinter) pdf = i;
      ASSERT_GE(pdf, 0);
      p.Combo4.pick(pdf);
      ASSERT_EQ(print::current().device_name(), print::kPdfPrinter);
      // Recording is turned on after the pick, because picking changes the current printer.
      print::current().set_recording(true);
      reglages(p, "11", 1, c.marge, c.fins, c.forces);
      p.imprime_essai();
      std::vector<std::string> lignes;
      for (const print::Drawn& t : print::current().recorded()) {
        lignes.push_back(t.text);
        EXPECT_TRUE(t.bold);
        EXPECT_EQ(t.size, 11);
      }
      EXPECT_EQ(lignes, c.lignes) << c.marge << "/" << c.fins;
      // An empty line comes first.
      ASSERT_FALSE(print::current().recorded().empty());
      // That line leaves no recorded text. It shows only in the first text starting below the top
      // of the page.
      EXPECT_GT(print::current().recorded()[0].y1, 0);
      print::current().set_recording(false);
      p.bt_prog.on_click(0);
    });
  }
  EXPECT_EQ(messages, std::vector<std::string>{});
}

}  // namespace
