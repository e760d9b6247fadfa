// The staff recaps of the board's year: the three views for one employee and for all, the period
// checks, the cumul row, and the printed list.
#include "tests/staff_planning/fixture.h"

namespace {

// The recaps read the board's year file, so tests that need data first open the board once, write
// day records, and only then call recaps(). Inside it, analyse() fills the table and rangee()
// reads back a whole row.
class Recaps : public Planning {
 protected:
  // The recaps opened from the board's "Analyse"; `geste` runs on them, then "Fin".
  void recaps(const std::function<void(gperso2&)>& geste) {
    planning([this, geste](gperso& p) {
      // The responder must be in place before the button is pressed, since it is what drives the
      // recaps once they open.
      host->respond("gperso2", [geste](ui::Driver& d) {
        gperso2& r = static_cast<gperso2&>(d.form());
        geste(r);
        // The gesture may have closed the form itself; "Fin" is clicked only if it is still there.
        if (r.loaded()) d.click("bt_prog", 0);
      });
      p.bouton(2);
    });
  }
  // Sets the choices first and runs the analysis last. employe is a position in the list, 0 for
  // everyone, and not an employee number; vue is the position of the view in its own list.
  static void analyse(gperso2& r, const char* debut, const char* fin, int employe, int vue) {
    r.Text1.set_text(debut);
    r.Text2.set_text(fin);
    r.combo1.set_list_index(employe);
    r.List1.set_list_index(vue);
    r.bouton(2);
  }
  static std::vector<std::string> rangee(const ui::Grid& g, int r) {
    std::vector<std::string> v;
    for (int c = 0; c < g.cols(); ++c) v.push_back(g.text_matrix(r, c));
    return v;
  }
};

TEST_F(Recaps, OpeningShowsTheMonthToTodayForEveryoneAndTheEmptyLayouts) {
  horloge(dates::Date{2018, 3, 15});
  recaps([](gperso2& r) {
    // The period runs from the first of the current month to today, both taken from the test
    // clock.
    EXPECT_EQ(r.Text1.text(), "01-03-2018");
    EXPECT_EQ(r.Text2.text(), "15-03-2018");
    ASSERT_EQ(r.combo1.list_count(), 3);
    EXPECT_EQ(r.combo1.list(r.combo1.list_index()), "Tout le monde");
    // The list carries the employee number beside the name, because names are shown without gaps
    // and position and number can differ.
    EXPECT_EQ(r.combo1.item_data(2), 2);
    EXPECT_EQ(r.List1.list(r.List1.list_index()), "Horaires effectués");
    EXPECT_EQ(r.g2.text_matrix(0, 0), " Cumul");
    const int largeurs[] = {4205, 3205, 2705};
    for (int v = 0; v <= 2; ++v) {
      r.List1.set_list_index(v);
      r.affiche_tableau();
      EXPECT_EQ(r.g1.col_width(0), largeurs[v]) << v;
      // The cumul row is a grid of its own, so its columns line up with the table only if both get
      // the same widths.
      EXPECT_EQ(r.g2.col_width(1), r.g1.col_width(1));
    }
    // The loop ended on view 2, the presences, so these checks apply to its eleven columns.
    EXPECT_EQ(r.g1.cols(), 11);
    EXPECT_EQ(r.g1.text_matrix(0, 2), "Congés");
    EXPECT_EQ(r.g1.text_matrix(0, 10), "Total Abs");
    EXPECT_EQ(r.g1.text_matrix(1, 0), "");
  });
}

TEST_F(Recaps, OneEmployeeDayByDayInTheThreeViews) {
  planning([](gperso&) {});
  // Day 61 of a leap year: 31 + 29 + 1.
  jour(2, 61, [](enr_planning_personnel& j) {  // 1 March 2024
    j.heures_effectuees = "7.50";
    j.heures_25 = 1.25f;
    j.horaires = "08:0012:0013:3017:00X";
    j.remarques = "Livraison\r\nInventaire";
  });
  jour(2, 62, [](enr_planning_personnel& j) { j.statut = 1; });
  // Statuses 7 and 8 are the morning and the afternoon off, each worth half a day; status 1 is a
  // full day of leave.
  jour(2, 63, [](enr_planning_personnel& j) { j.statut = 7; });
  jour(2, 64, [](enr_planning_personnel& j) { j.statut = 8; });
  recaps([](gperso2& r) {
    analyse(r, "01-03-2024", "04-03-2024", 2, gperso2::presences);
    struct Cas {
      int rangee;
      std::vector<std::string> cellules;
    };
    // Column 1 counts presence, status s goes in column s + 1 and column 10 adds up the absences.
    // Status 7 therefore puts 0.5 in column 1, 0.5 in column 8 and 0.50 in the total.
    const Cas cas[] = {
        {1, {"01/03/2024  -  vendredi", "1", "", "", "", "", "", "", "", "", ""}},
        {2, {"02/03/2024  -  samedi", "", "1", "", "", "", "", "", "", "", "1.00"}},
        {3, {"03/03/2024  -  dimanche", "0.5", "", "", "", "", "", "", "0.5", "", "0.50"}},
        {4, {"04/03/2024  -  lundi", "0.5", "", "", "", "", "", "", "", "0.5", "0.50"}},
    };
    for (const Cas& c : cas) EXPECT_EQ(rangee(r.g1, c.rangee), c.cellules) << c.rangee;
    // Presence is 1 + 0 + 0.5 + 0.5 = 2.00. Unlike the cells of the rows, a cumul of zero is
    // written out as 0.00.
    EXPECT_EQ(r.g2.text_matrix(0, 1), "2.00");
    EXPECT_EQ(r.g2.text_matrix(0, 3), "0.00");
    EXPECT_EQ(r.g2.text_matrix(0, 10), "2.00");

    analyse(r, "01-03-2024", "04-03-2024", 2, gperso2::horaires);
    EXPECT_EQ(rangee(r.g1, 1), (std::vector<std::string>{"01/03/2024  -  vendredi", "7.50", "", "1.25", "", "", "", ""}));
    EXPECT_EQ(r.g1.text_matrix(2, 1), "");
    EXPECT_EQ(r.g2.text_matrix(0, 1), "7.50");

    analyse(r, "01-03-2024", "04-03-2024", 2, gperso2::detail);
    // The record's times, stored end to end, are cut into four columns, and the line break in the
    // remark becomes " / " to stay in one cell.
    EXPECT_EQ(rangee(r.g1, 1), (std::vector<std::string>{"01/03/2024  -  vendredi", "7.50", "08:00", "12:00", "13:30",
                                                          "17:00", "Présent", "Livraison / Inventaire"}));
    EXPECT_EQ(r.g1.text_matrix(2, 6), "Congés");
    EXPECT_EQ(r.g1.text_matrix(2, 2), "     ");

    // Nothing entered: present, no status.
    analyse(r, "05-03-2024", "05-03-2024", 2, gperso2::detail);
    EXPECT_EQ(r.g1.text_matrix(1, 6), "");
  });
}

TEST_F(Recaps, EveryoneAddsTheirDaysAndHalfDaysCountHalfPresent) {
  // Parameter 209 + k holds the name of employee k. Employee 3 has none and employee 4 is PETIT
  // Luc, so position 3 of the list stands for employee 4.
  CAIS_INI::ecrit_parametre(212, "");
  CAIS_INI::ecrit_parametre(213, "PETIT Luc");
  planning([](gperso&) {});
  jour(1, 61, [](enr_planning_personnel& j) { j.heures_effectuees = "7"; j.heures_100 = 2; });
  jour(1, 62, [](enr_planning_personnel& j) { j.heures_effectuees = "3.5"; j.statut = 7; });
  jour(4, 61, [](enr_planning_personnel& j) { j.statut = 4; });
  recaps([](gperso2& r) {
    ASSERT_EQ(r.combo1.list(3), "PETIT Luc");
    analyse(r, "01-03-2024", "03-03-2024", 0, gperso2::presences);
    // Three days with one morning off: 1 + 0.5 + 1 = 2.50 present. The third day has no entry and
    // still counts as present.
    EXPECT_EQ(rangee(r.g1, 1), (std::vector<std::string>{"MARTIN Paul", "2.50", "", "", "", "", "", "", "0.50", "", "0.50"}));
    EXPECT_EQ(rangee(r.g1, 3), (std::vector<std::string>{"PETIT Luc", "2.00", "", "", "", "1.00", "", "", "", "", "1.00"}));
    EXPECT_EQ(r.g1.text_matrix(4, 0), "");
    // MARTIN 2.50, DUPONT 3.00 with nothing entered, and PETIT 2.00.
    EXPECT_EQ(r.g2.text_matrix(0, 1), "7.50");
    analyse(r, "01-03-2024", "03-03-2024", 0, gperso2::horaires);
    // 7 + 3.5 over the two days. An employee without hours gets a blank cell, as DUPONT does
    // below, and not 0.00.
    EXPECT_EQ(r.g1.text_matrix(1, 1), "10.50");
    EXPECT_EQ(r.g1.text_matrix(1, 5), "2.00");
    EXPECT_EQ(r.g1.text_matrix(2, 1), "");
  });
}

// Hours typed with a decimal comma, as the planning shows them, count whole in the recaps.
TEST_F(Recaps, HoursWithADecimalCommaCountAsShown) {
  planning([](gperso&) {});
  jour(1, 61, [](enr_planning_personnel& j) { j.heures_effectuees = "7,5"; });
  jour(1, 62, [](enr_planning_personnel& j) { j.heures_effectuees = "0,25"; });
  recaps([](gperso2& r) {
    analyse(r, "01-03-2024", "03-03-2024", 0, gperso2::horaires);
    // 7.5 + 0.25. Reading that stopped at the comma would give 7. The row for everyone and the
    // cumul for one employee are both checked.
    EXPECT_EQ(r.g1.text_matrix(1, 1), "7.75");
    analyse(r, "01-03-2024", "03-03-2024", 1, gperso2::horaires);
    EXPECT_EQ(r.g2.text_matrix(0, 1), "7.75");
  });
}

TEST_F(Recaps, PeriodsOutsideTheYearOrAcrossTwoAreRefused) {
  horloge(dates::Date{2017, 6, 1});
  recaps([this](gperso2& r) {
    analyse(r, "31-12-2017", "01-01-2018", 0, gperso2::horaires);
    EXPECT_EQ(messages.back(), "Vous ne pouvez pas lancer une analyse a cheval sur deux années !");
    // 2117 ends in the same two digits as 2017, so a comparison of short years would let this
    // period through.
    analyse(r, "01-01-2017", "01-01-2117", 0, gperso2::horaires);
    EXPECT_EQ(messages.back(), "Erreur de période !");
    // After this refusal the names are listed but their figures stay empty.
    EXPECT_EQ(r.g1.text_matrix(1, 0), "MARTIN Paul");
    EXPECT_EQ(r.g1.text_matrix(1, 1), "");
    analyse(r, "01-01-2017", "31-01-2017", 1, gperso2::horaires);
    // A marker in a cell the analysis leaves alone: if the refused detail view below redrew the
    // table, the marker would be lost.
    r.g1.set_text_matrix(5, 5, "gardé");
    const size_t vus = messages.size();
    analyse(r, "01-01-2017", "31-01-2017", 0, gperso2::detail);
    EXPECT_EQ(messages.back(), "Analyse non disponible en mode général !");
    EXPECT_EQ(messages.size(), vus + 1);
    EXPECT_EQ(r.g1.text_matrix(5, 5), "gardé");
  });
  horloge(dates::Date{2024, 6, 1});
  recaps([this](gperso2& r) {
    messages.clear();
    // The end of a leap year is day 366, and it must be accepted as inside the year. From the 25th
    // to the 31st makes seven rows.
    analyse(r, "25-12-2024", "31-12-2024", 1, gperso2::horaires);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(r.g1.text_matrix(7, 0), "31/12/2024  -  mardi");
  });
}

TEST_F(Recaps, LongPeriodsGrowTheTableAndAReversedOneShowsNoRow) {
  recaps([](gperso2& r) {
    analyse(r, "01-01-2024", "20-03-2024", 1, gperso2::horaires);
    // 31 + 29 + 20 = 80 days, plus the heading row.
    EXPECT_EQ(r.g1.rows(), 81);
    EXPECT_EQ(r.g1.text_matrix(80, 0), "20/03/2024  -  mercredi");
    analyse(r, "01-04-2024", "10-04-2024", 1, gperso2::horaires);
    // A shorter period does not shrink the table, so the rows after its ten days must be emptied
    // or the last analysis would show through.
    EXPECT_EQ(r.g1.rows(), 81);
    EXPECT_EQ(r.g1.text_matrix(11, 0), "");
    analyse(r, "10-04-2024", "01-04-2024", 1, gperso2::presences);
    // With the end before the start there is no day to list, and the cumul stays at zero.
    EXPECT_EQ(r.g1.text_matrix(1, 0), "");
    EXPECT_EQ(r.g2.text_matrix(0, 1), "0.00");
  });
}

TEST_F(Recaps, ThePrintedListPagesItsRowsAndEndsWithTheCumulAndTheSignature) {
  imprimante();
  // This answer refuses the first confirmation, so nothing may be drawn. The second print finds no
  // queued answer and goes ahead.
  reponses = {"#NON#"};
  recaps([this](gperso2& r) {
    r.bouton(1);
    EXPECT_EQ(messages.back(), "ON|Confirmez l'impression de l'analyse ?");
    EXPECT_TRUE(print::current().recorded().empty());
    // 31 + 18 = 49 rows, one more than the first page takes: 17 February, the 48th, ends page 1
    // and the 18th opens page 2.
    analyse(r, "01-01-2024", "18-02-2024", 1, gperso2::presences);  // 49 days
    r.bouton(1);
  });
  // An entry starts with five digits for the column's position, and its title follows. Entry 12
  // comes after the eleven columns and marks the right edge.
  EXPECT_EQ(txt::left(g.colonnes_impression[1], 5), "00100");
  EXPECT_EQ(txt::left(g.colonnes_impression[12], 5), "10885");
  EXPECT_EQ(txt::mid(g.colonnes_impression[12], 6), "     Fin");
  EXPECT_EQ(g.sous_titre_etat, "");
  // These settings are shared by the whole program, so the print has to put them back or the next
  // list would inherit them.
  EXPECT_EQ(g.imp_sans_totaux, 0);
  // Returns the first drawn text equal to t, or null if there is none, which is why several texts
  // are asserted before their page is read.
  auto texte = [](const std::string& t) -> const print::Drawn* {
    for (const print::Drawn& d : print::current().recorded())
      if (d.kind == print::Drawn::Kind::text && d.text == t) return &d;
    return nullptr;
  };
  ASSERT_TRUE(texte("MARTIN Paul"));
  ASSERT_TRUE(texte("Présences/Congés du 01-01-2024 au 18-02-2024"));
  ASSERT_TRUE(texte("01/01/2024  -  lundi"));
  EXPECT_EQ(texte("01/01/2024  -  lundi")->page, 1);
  EXPECT_EQ(texte("17/02/2024  -  samedi")->page, 1);
  ASSERT_TRUE(texte("18/02/2024  -  dimanche"));
  EXPECT_EQ(texte("18/02/2024  -  dimanche")->page, 2);
  EXPECT_EQ(texte("Page N° 002")->page, 2);
  ASSERT_TRUE(texte("Cumul"));
  EXPECT_EQ(texte("Cumul")->page, 2);
  EXPECT_EQ(texte("Signature :")->x1, 5000);
  EXPECT_EQ(texte("Date :")->page, 2);
  bool regle = false;
  // The grey rule goes from the first column's position, 100, to the right edge, 10885, the two
  // values checked above.
  for (const print::Drawn& d : print::current().recorded())
    if (d.kind == print::Drawn::Kind::line && d.y1 == 1400 + 250 - 30 && d.x1 == 100 && d.x2 == 10885)
      regle = d.colour == 0xC0C0C0;
  EXPECT_TRUE(regle);
}

TEST_F(Recaps, APrinterThatFailsIsToldAndTheTableStays) {
  imprimante();
  // The folder does not exist, so the PDF cannot be created there.
  print::set_pdf_folder(donnees.file("absent/sous/dossier/"));
  recaps([this](gperso2& r) {
    analyse(r, "01-03-2024", "03-03-2024", 1, gperso2::horaires);
    messages.clear();
    r.bouton(1);
    // The confirmation comes first, then the failure.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[1].find("L'impression n'a pas pu être envoyée"), std::string::npos);
    EXPECT_EQ(r.g1.text_matrix(1, 0), "01/03/2024  -  vendredi");
  });
  // The shared setting is put back after a failed print too.
  EXPECT_EQ(g.imp_sans_totaux, 0);
}

TEST_F(Recaps, NoLfJoinsTheLinesOfARemark) {
  g.texte_travail = "Ligne 1\r\nLigne 2\r\nfin";
  gperso2::no_lf();
  EXPECT_EQ(g.texte_travail, "Ligne 1 / Ligne 2 / fin");
  // 0.004 would round to 0.00, and such an amount is shown as a blank.
  EXPECT_EQ(gperso2::formate_heures(0.004f), "");
  EXPECT_EQ(gperso2::formate_heures(1.5f), "1.50");
}

}  // namespace
