// The till monitor: the month at opening, the lines of the shared journal by post and family,
// the distant tills' own journals, the totals and the columns of families without turnover.
#include "till/day_closure/monica2.h"

#include <filesystem>

#include "common/base/text.h"
#include "common/posts/modures.h"
#include "common/stores/dossiers.h"
#include "common/stores/Module1.h"
#include "tests/day_closure/dossier_jour.h"

namespace {

// Row layout the expectations rely on: column 0 holds the post or till code, column 1 the name,
// column 3 the row's total, so family number f, counted from 0, is read at kColA + f.
constexpr int kColA = 5;  // family A's column; B and C follow

// Fixture that writes journals and distant entries first and opens the monitor last, because the
// figures are checked on what the screen has read by the time its responder runs.
class Moniteur : public DossierJour {
 protected:
  testsupport::TempDir lecteur_e;  // what drive E: of the distant entries is on this post

  void SetUp() override {
    DossierJour::SetUp();
    // February 2024 has 29 days, so the month shown at opening must run from 01-02 to 29-02; lines
    // dated 31-01 and 01-03 then lie just outside it.
    dates::set_clock([] { return dates::DateTime{{2024, 2, 15}, 9, 30, 0}; });
    // Parameter 100 + f gives the heading of family f: 102 is read back below as the heading of
    // column kColA + 2.
    CAIS_INI::ecrit_parametre(100, "Boissons");
    CAIS_INI::ecrit_parametre(101, "Epicerie");
    CAIS_INI::ecrit_parametre(102, "Fruits");
  }
  void TearDown() override {
    modures::ferme_postes_moniteur();
    DossierJour::TearDown();
  }

  // Distant entry n: its code, folder as written on Windows, active flag and name.
  void distante(int n, const std::string& dossier_windows, const std::string& actif, const std::string& nom) {
    // Opened through the module, then closed, so that the record is written through a handle of
    // its own. A failing ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(modures::ouvre_postes_moniteur());
    modures::ferme_postes_moniteur();
    recfile::File f;
    ASSERT_TRUE(f.open(dossier.file(modures::nom_postes_moniteur), enr_article_ext::size));
    enr_article_ext e;
    e.reference = "D0" + std::to_string(n);
    e.zone_complement = dossier_windows;
    // The flag fills the first 10 characters and the name starts right after them: a "1", nine
    // blanks, then "Boutique de la gare".
    e.zone_options = txt::pad_right(actif, 10) + nom;
    // Entry n goes into record n + 1: entry 1 is record 2, and record 1 is left untouched.
    ASSERT_TRUE(e.write(f, n + 1));
  }
  // Opens the monitor, runs `geste` on it, then closes it with "Fin".
  void moniteur(const std::function<void(monica2&, ui::Driver&)>& geste) {
    // The responder has to be queued before show_modal, which returns only once the form is
    // closed; `geste` runs while the form is open.
    host->respond("monica2", [&](ui::Driver& d) {
      geste(ui::the<monica2>(), d);
      d.click("bt_prog", 0);
    });
    ui::the<monica2>().show_modal();
    // A responder still pending means the screen never came up, in which case the expectations
    // inside `geste` would have been skipped without a sound.
    EXPECT_EQ(host->pending_responders("monica2"), 0);
  }
};

// Each journal line here tests one rule of the count: only sales of February in a lettered family
// with a column are added, so 10.00 and 5.00 are all that is left of the shared journal.
TEST_F(Moniteur, PostesLocauxEtCaissesDistantes) {
  ecrit_journal(dossier.path(),
                {ligne("01-02-2024", "A  ", 10, "", 1, "  12"),     // station 12, first day
                 ligne("29-02-2024", "B  ", 5, "", 1, "  17"),      // a post above 16: the server
                 ligne("15-02-2024", "A  ", 100, "", 1, "  03", "T"),
                 ligne("31-01-2024", "A  ", 1000), ligne("01-03-2024", "A  ", 1000),
                 ligne("10-02-2024", "~  ", 50), ligne("10-02-2024", "U  ", 7), ligne("10-02-2024", "   ", 9)});
  std::filesystem::create_directories(lecteur_e.path() + "Boutique2");
  std::filesystem::create_directories(lecteur_e.path() + "Marche");
  // Both lines carry 20, but the second is a total line: the till must show 20.00, not 40.00. Post
  // 12 in a distant journal has no bearing on the posts' grid.
  ecrit_journal(lecteur_e.path() + "Boutique2/", {ligne("05-02-2024", "C  ", 20, "", 1, "  12"),
                                                  ligne("05-02-2024", "C  ", 20, "", 1, "", "T")});
  // This 40 belongs to the inactive till; were it read, the distant total of family A would be
  // 40.00 instead of 0.00.
  ecrit_journal(lecteur_e.path() + "Marche/", {ligne("05-02-2024", "A  ", 40)});
  // The 20.00 expected on row D01 also proves that the journal is found under this file name.
  std::filesystem::rename(lecteur_e.path() + "Boutique2/" + CAISSE::nom_journal,
                          lecteur_e.path() + "Boutique2/w_cai028.wdo");
  // Drive E: is mapped to the temporary folder, so "E:\Boutique2\" leads to its Boutique2
  // subfolder. F: gets no setting, which leaves entry 3 without a folder.
  ASSERT_TRUE(Module1::ecrit_reglage_local("LECTEUR_E", lecteur_e.path()));
  distante(1, "E:\\Boutique2\\", "1", "Boutique de la gare");
  distante(2, "E:\\Marche\\", "0", "Marché");
  distante(3, "F:\\Absent\\", "1", "Sans lecteur");
  distante(4, "E:\\Manque\\", "1", "Dossier manquant");

  moniteur([this](monica2& m, ui::Driver&) {
    EXPECT_EQ(m.Text1.text(), "01-02-2024");
    EXPECT_EQ(m.Text2.text(), "29-02-2024");
    // A post's row is its number plus one: post 12 on row 13, post 00 on row 1, post 03 on row 4.
    EXPECT_EQ(m.g1.text_matrix(13, 0), "12");
    EXPECT_EQ(m.g1.text_matrix(13, kColA), "10.00");
    EXPECT_EQ(m.g1.text_matrix(13, 3), "10.00");
    EXPECT_EQ(m.g1.text_matrix(1, 0), "00");
    // Post 17 has no row of its own; its 5.00 is counted on row 1, the server's.
    EXPECT_EQ(m.g1.text_matrix(1, kColA + 1), "5.00");
    EXPECT_EQ(m.g1.text_matrix(1, kColA), "") << "zeros are blank in the posts' grid";
    EXPECT_EQ(m.g1.text_matrix(4, 3), "") << "a total line never counts";

    EXPECT_EQ(m.g2.text_matrix(1, 0), "D01");
    EXPECT_EQ(m.g2.text_matrix(1, 1), "Boutique de la gare");
    EXPECT_EQ(m.g2.text_matrix(1, kColA + 2), "20.00");
    EXPECT_EQ(m.g2.text_matrix(1, 3), "20.00");
    EXPECT_EQ(m.g2.text_matrix(2, 1), "Marché");
    EXPECT_EQ(m.g2.text_matrix(2, 3), "") << "an inactive till is listed, not read";
    // Entry 3 has no mapped drive and entry 4 a folder that does not exist: both keep a blank
    // total, and the loading goes on.
    for (int n : {3, 4}) EXPECT_EQ(m.g2.text_matrix(n, 3), "") << n;

    // The first row is the posts' total, the second the distant tills', the third their sum: 15.00
    // + 20.00 = 35.00. Unlike the posts' grid, these grids print a zero as "0.00".
    const std::string totaux[3][4] = {{"10.00", "5.00", "0.00", "15.00"},
                                      {"0.00", "0.00", "20.00", "20.00"},
                                      {"10.00", "5.00", "20.00", "35.00"}};
    for (int t = 0; t < 3; ++t) {
      for (int f = 0; f < 3; ++f) EXPECT_EQ(m.g3[t].text_matrix(0, kColA + f), totaux[t][f]) << t << " " << f;
      EXPECT_EQ(m.g3[t].text_matrix(0, 3), totaux[t][3]) << t;
    }
    EXPECT_EQ(m.mouse_pointer(), ui::vbDefault);

    // Families A, B, C share the width; D and the others are hidden with an empty heading.
    const int part = (m.g1.width() - 4200) / 3;
    EXPECT_EQ(m.g1.text_matrix(0, kColA), "Boissons");
    EXPECT_EQ(m.g1.text_matrix(0, kColA + 2), "Fruits");
    EXPECT_EQ(m.g1.text_matrix(0, kColA + 3), "");
    // The five grids must keep equal column widths, otherwise the totals would no longer stand
    // under their families.
    for (ui::Grid* grille : {&m.g1, &m.g2, &m.g3[0], &m.g3[1], &m.g3[2]}) {
      EXPECT_EQ(grille->col_width(kColA), part);
      EXPECT_EQ(grille->col_width(kColA + 3), 0);
    }
    // The name column gets what the fixed columns and the families leave. On a grid 10000 wide,
    // part is 1933, the fixed widths add up to 2010, and 10000 - 2010 - 5799 leaves 2191.
    EXPECT_EQ(m.g1.col_width(1), m.g1.width() - 480 - 500 - 15 - 1000 - 15 - 3 * part);

    // A period of one day: the lines of that day only; a cancelled chooser changes nothing.
    host->respond("ch_perio", [](ui::Driver& c) {
      // The chooser hands the period back as 20 characters, two dd-mm-yyyy dates with no
      // separator; the same day twice means one day.
      g.texte_travail = "29-02-202429-02-2024";
      c.form().unload();
    });
    m.Label8_Click();
    // Only the 5.00 of 29-02 is left: post 12's sale of 01-02 and the distant sale of 05-02 both
    // drop out.
    EXPECT_EQ(m.g3[2].text_matrix(0, 3), "5.00");
    EXPECT_EQ(m.g1.text_matrix(13, 3), "");
    host->respond("ch_perio", [](ui::Driver& c) { c.key(ui::vbKeyEscape); });
    m.Label8_Click();
    EXPECT_EQ(m.Text1.text(), "29-02-2024");
    EXPECT_EQ(m.g3[2].text_matrix(0, 3), "5.00");
  });
}

// With no turnover the count of shown families is 0, so the width must not be shared out by
// dividing by it: the name column takes the whole remainder.
TEST_F(Moniteur, SansVentesToutesFamillesCachees) {
  moniteur([](monica2& m, ui::Driver&) {
    EXPECT_EQ(m.g3[2].text_matrix(0, 3), "0.00");
    EXPECT_EQ(m.g1.text_matrix(1, 3), "");
    for (int c = kColA; c < kColA + monica2::familles; ++c) EXPECT_EQ(m.g1.col_width(c), 0) << c;
    EXPECT_EQ(m.g1.col_width(1), m.g1.width() - 480 - 500 - 15 - 1000 - 15);
    EXPECT_EQ(m.g3[1].col_width(1), m.g1.col_width(1));
  });
}

TEST_F(Moniteur, TailleDePolice) {
  moniteur([](monica2& m, ui::Driver&) {
    EXPECT_EQ(m.Combo1.list(m.Combo1.list_index()), "10");
    EXPECT_EQ(m.g2.font().size, 10);
    // Entry 0 of the list is size 7; choosing it in code must resize the five grids just as a
    // choice by hand.
    m.Combo1.set_list_index(0);
    for (ui::Grid* grille : {&m.g1, &m.g2, &m.g3[0], &m.g3[1], &m.g3[2]}) EXPECT_EQ(grille->font().size, 7);
  });
}

TEST(MoniteurDossier, DossierDistant) {
  // This test has no fixture, so the globals are reset here and the program folder is pointed at a
  // temporary one before the local setting is written.
  g = Globals{};
  testsupport::TempDir prog;
  g.chemin_programme = prog.path();
  ASSERT_TRUE(Module1::ecrit_reglage_local("LECTEUR_E", "/srv/caisses"));
  // The drive letter is matched without regard to case, and backslashes come out as slashes.
  EXPECT_EQ(dossiers::dossier_distant("e:\\Boutique2\\"), "/srv/caisses/Boutique2/");
  EXPECT_EQ(dossiers::dossier_distant("F:\\Boutique2\\"), "");
  // A path already in the form of this system passes through unchanged; an unmapped drive, a
  // network share and an empty text all give an empty folder.
  EXPECT_EQ(dossiers::dossier_distant("/mnt/caisse3/"), "/mnt/caisse3/");
  EXPECT_EQ(dossiers::dossier_distant("\\\\serveur\\caisse\\"), "");
  EXPECT_EQ(dossiers::dossier_distant(""), "");
  // Closes the local settings file before `prog` goes out of scope.
  CAISSE::ferme_fichier_local();
}

}  // namespace
