// Manual cash movements driven on the screen: the record written, byte for byte, in the journal
// or in "W_CAIC58.WDO", the refusals and the right to open the screen.
#include <gtest/gtest.h>

#include "tests/day_z/fixture.h"
#include "till/journals/autres_caisses.h"
#include "till/journals/sorticais.h"

namespace {

// Drives the cash movement screen as a user would, then reads the files back to see what was
// stored. Answers are queued before the call that needs them: sur_ecran queues the work on the
// screen and then shows it, and montant queues the typed amount before the click that asks for it.
// The tests share a clock set to 07-03-2024 18:42 and one payment mode left without a code.
// Journal counts are taken before the action, so a cash movement shows as one more line and a
// movement in another mode as none.
class SorticaisTest : public ClotureTest {
 protected:
  void SetUp() override {
    ClotureTest::SetUp();
    horloge(7, 18, 42);
    ecrit_mode(4, "   :Sans code");
  }
  // Opens the screen, runs `action` on it; the screen must have closed by itself or be left
  // with "Fin".
  void sur_ecran(const std::function<void(sorticais&, ui::Driver&)>& action) {
    host->respond("sorticais", [&](ui::Driver& d) {
      action(ui::the<sorticais>(), d);
      if (ui::the<sorticais>().loaded()) d.click("bt_prog", 0);
    });
    ui::the<sorticais>().show_modal();
  }
  void montant(ui::Driver& d, const std::string& saisie) {
    host->respond("form97", [saisie](ui::Driver& f) {
      g.msg_texte = saisie;
      g.msg_reponse = 6;
      f.form().unload();
    });
    d.click("Label18");
  }
  // The row of g1 whose code is `code`.
  static int rang(sorticais& s, const std::string& code) {
    // The whole cell text is compared, so a code is passed with its padding, as in "CB ". The
    // result is -1 when no row has the code, which has to be tested before the row is clicked.
    for (int r = 0; r < s.g1.rows(); ++r)
      if (s.g1.text_matrix(r, 1) == code) return r;
    return -1;
  }
};

TEST_F(SorticaisTest, SortieEspecesEcritUneLigneSCA) {
  const long avant = lignes_journal();
  sur_ecran([&](sorticais& s, ui::Driver& d) {
    s.g2.click_cell(0, 3);
    EXPECT_EQ(d.text("Text4"), "Sortie de Caisse");
    EXPECT_EQ(d.caption("Label22"), " Sortie de Caisse");
    montant(d, "50");
    confirme_double();
    d.click("bt_prog", 1);
    EXPECT_FALSE(s.loaded());
  });
  ASSERT_EQ(lignes_journal(), avant + 1);
  const std::string r = brut_journal(avant + 1);
  EXPECT_EQ(r.substr(0, 15), "07-03-202418:42");
  EXPECT_EQ(r.substr(15, 15), " -CAISSE-      ");
  EXPECT_EQ(r.substr(30, 40), txt::pad_right("Sortie de Caisse", 40));
  EXPECT_EQ(r.substr(70, 4), std::string(4, '\0'));
  // These eight bytes are the little-endian double 0xC049000000000000, that is -50.0: the 50 typed
  // is stored negative because the money leaves the till.
  EXPECT_EQ(r.substr(74, 8), std::string("\0\0\0\0\0\0\x49\xC0", 8));
  EXPECT_EQ(r.substr(82, 4), std::string(4, '\0'));
  EXPECT_EQ(r.substr(86, 4), "SCAT");
  EXPECT_EQ(r.substr(90, 28), std::string(28, ' '));
  EXPECT_EQ(r.substr(118, 8), std::string(8, '\0'));
  EXPECT_EQ(r.substr(126, 56), txt::pad_right("++", 56));
  EXPECT_EQ(r.substr(182, 10), std::string(8, '\0') + "\x0A\x0D");
  // The companion record has the same line number as the journal record. Its last 28 characters
  // are a 27-character seal and a space; the seal depends on both records and on the line number,
  // hence avant + 1.
  const std::string c = brut_complement(avant + 1);
  EXPECT_EQ(c.substr(0, 332), std::string(332, ' '));
  EXPECT_EQ(c.substr(332, 24), std::string(24, '\0'));
  // Sealed like a ticket line.
  EXPECT_EQ(c.substr(356, 28), txt::pad_right(Modclclry::sceau_ligne(enr_journal_ventes::decode(r),
                                                                     enr_journal_ventes_ext::decode(c), avant + 1), 27) + " ");
}

TEST_F(SorticaisTest, AutresModesDansLeFichierDesMouvements) {
  const long avant = lignes_journal();
  struct Cas {
    std::string saisie;
    double attendu;
  };
  // The sign is reversed on the way to the file: 20 typed as a withdrawal is stored as -20, and
  // -20 typed is stored as +20.
  const Cas cas[] = {{"20", -20.0}, {"-20", 20.0}};
  int n = 0;
  for (const Cas& c : cas) {
    sur_ecran([&](sorticais& s, ui::Driver& d) {
      const int r = rang(s, "CB ");
      ASSERT_GE(r, 0);
      s.g1.click_cell(r, 3);
      EXPECT_EQ(d.text("Text4"), "Sortie : CB ");
      montant(d, c.saisie);
      confirme_double();
      d.click("bt_prog", 1);
    });
    ++n;
    // Record 1 is a header whose number at offset 118 counts the movements, so movement n sits in
    // record n + 1. The file is kept between the two cases: the second finds a count of 2 and
    // reads record 3.
    recfile::File f(data.file("W_CAIC58.WDO"), 192);
    EXPECT_EQ(recfile::get_i32(f.read(1), 118), n);
    EXPECT_EQ(f.read(1).substr(0, 118), std::string(70, ' ') + std::string(16, '\0') + std::string(32, ' '));
    const enr_journal_ventes m = enr_journal_ventes::read(f, n + 1);
    EXPECT_EQ(m.code, "CB ");
    EXPECT_EQ(m.montant, c.attendu);
    EXPECT_EQ(m.marques, txt::pad_right("++", 56));
  }
  EXPECT_EQ(lignes_journal(), avant);
}

TEST_F(SorticaisTest, RefusEtModeSansCode) {
  // The last closed day is set to today, so the refusal comes while the screen loads; its answer
  // must be queued before the screen is opened.
  CAIS_INI::ecrit_parametre(5, "07-03-2024");
  repond("Cette date est cloturée !");
  sur_ecran([&](sorticais& s, ui::Driver& d) {
    // Loading checked today, the last closed day: refused and shown red.
    EXPECT_EQ(d.caption("Label20"), "NON");
    EXPECT_EQ(s.Label7.back_colour(), ui::rgb(255, 128, 128));
    EXPECT_GE(rang(s, "DIV"), 0);
    s.g2.click_cell(0, 4);
    EXPECT_EQ(d.text("Text4"), "Depot fond de caisse");
    repond("Cloture interdite sur cette date !");
    d.click("bt_prog", 1);
    s.MonthView1.pick({2024, 3, 8});
    EXPECT_EQ(d.caption("Label7"), "08-03-2024");
    EXPECT_EQ(d.caption("Label20"), "OUI");
  });
  EXPECT_EQ(host->pending_responders("form97"), 0);
  // The mode that SetUp left without a code now has DIV in the file as well, not just in the grid.
  EXPECT_EQ(txt::left(recfile::get_text(CAISSE::fichier_modes_reglement().read(5), 0, 80), 3), "DIV");

  CAIS_INI::ecrit_parametre(5, "06-03-2024");
  sur_ecran([&](sorticais& s, ui::Driver& d) {
    EXPECT_EQ(d.caption("Label20"), "OUI");
    s.g2.click_cell(0, 3);
    // The amount is rounded to two decimals before it is tested: 0.004 becomes 0.00 and is refused
    // as nil.
    montant(d, "0.004");
    EXPECT_EQ(d.caption("Label18"), "0.00");
    repond("Montant nul interdit !");
    d.click("bt_prog", 1);
    montant(d, "12,50");  // a typed decimal comma
    EXPECT_EQ(d.caption("Label18"), "12.50");
    s.Text4.set_text("   ");
    repond("Vous devez saisir une explication !");
    d.click("bt_prog", 1);
    EXPECT_TRUE(s.loaded());
  });
  EXPECT_FALSE(recfile::exists_at_least(data.file("W_CAIC58.WDO"), 1));
}

TEST_F(SorticaisTest, DroitDeuxExigeAOuverture) {
  droits({6});
  const long avant = lignes_journal();
  ui::the<sorticais>().show_modal();  // no responder: the screen must not open
  EXPECT_FALSE(ui::the<sorticais>().loaded());
  EXPECT_EQ(lignes_journal(), avant);
}

}  // namespace
