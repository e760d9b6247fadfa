// The staff planning board over its files: creation of the files and employee blocks, the
// calendar, the statuses, the modes, the parameters panel and the standard weeks.
#include <filesystem>

#include "common/base/recfile.h"
#include "common/datafiles/datafile_records.h"
#include "tests/staff_planning/fixture.h"

namespace {

using Gperso = Planning;

// Reads the status as the raw 32-bit number at byte 16 of the record, without going through the
// record class, so a mistake in the class's layout would not hide itself.
int32_t statut_fichier(const std::string& annee, long n) {
  recfile::File f(g.chemin_donnees + annee, 1024);
  return recfile::get_i32(f.read(n), 16);
}

TEST_F(Gperso, FirstOpeningCreatesTheFourFilesAndTheTwentyBlocks) {
  planning([](gperso&) {});
  // 8399 records of 1024 bytes. Employee k's block starts at record 400 * k, and the last block
  // ends at 400 * 20 + 399 = 8399.
  EXPECT_EQ(std::filesystem::file_size(donnees.file("W_pers64.W24")), 8600576u);
  {
    recfile::File f(donnees.file("W_pers64.W24"), 1024);
    // The first, second and last blocks stand for the twenty.
    for (int k : {1, 2, 20}) {
      SCOPED_TRACE(k);
      const enr_planning_personnel entete = enr_planning_personnel::read(f, 400L * k);
      // A block's first record is its header. The mark sits in bytes 6 to 11, where a day record
      // keeps its normal hours; the days follow from 400 * k + 1.
      EXPECT_EQ(f.read(400L * k).substr(6, 6), "#INIT#");
      EXPECT_EQ(txt::trim(entete.heures_effectuees), "");
      // The first day, the last day of a leap year and the last record of the block, which no day
      // uses.
      for (long d : {1L, 366L, 399L}) {
        const enr_planning_personnel j = enr_planning_personnel::read(f, 400L * k + d);
        EXPECT_EQ(j.statut, 0);
        EXPECT_EQ(txt::trim(j.heures_normales), "");
        EXPECT_EQ(txt::trim(j.horaires), "");
      }
    }
  }
  EXPECT_EQ(fichier("W_pedet0.wdo").size(), 1201u * 512);
  // The mark is followed by the creation date, month first, from the test clock.
  EXPECT_EQ(fichier("W_pedet0.wdo").substr(0, 15), "#INIT#03-15-202");
  EXPECT_EQ(fichier("W_pepar9.wdo").size(), 501u * 20);
  EXPECT_EQ(fichier("W_pepar9.wdo").substr(0, 20), "#INIT#03-15-2024    ");
  const std::string personnel = fichier("W_CAI059.WDO");
  // One header record with the count of 20, then one record per employee. Employee k starts at
  // byte 1024 * k, so DUPONT, employee 2, is at 1024 * 2.
  ASSERT_EQ(personnel.size(), 21u * 1024);
  EXPECT_EQ(recfile::get_i32(personnel, 254), 20);
  EXPECT_EQ(personnel.substr(1024 * 2 + 15, 40), txt::pad_right("DUPONT Jean", 40));
  EXPECT_EQ(recfile::get_i16(personnel, 1024 * 2 + 258), 9);
  EXPECT_EQ(recfile::get_i32(personnel, 1024 * 2 + 254), 0);

  // Renamed in the till: the new name on the same row and the same days.
  {
    recfile::File f(donnees.file("W_pers64.W24"), 1024);
    enr_planning_personnel j = enr_planning_personnel::read(f, 845);
    j.statut = 4;
    j.write(f, 845);
  }
  CAIS_INI::ecrit_parametre(211, "DURAND Luc");
  planning([](gperso& p) {
    EXPECT_EQ(p.g1.text_matrix(4, 0), "DURAND Luc ");
    // Days belong to the employee's number and not to the name, so the status written before the
    // renaming must still show.
    EXPECT_EQ(p.statut_case(4, gperso::colonne_jour(45)), 4);
  });
  // The same size as before: the new name did not add a block.
  EXPECT_EQ(std::filesystem::file_size(donnees.file("W_pers64.W24")), 8600576u);
}

TEST_F(Gperso, FirstLoadWritesTheDefaultsAndColoursTheCalendar) {
  planning([](gperso& p) {
    const ui::Grid& b = p.g1;
    // 6 January 2024 is a Saturday, 7 a Sunday, 8 a Monday.
    EXPECT_EQ(b.text_matrix(2, gperso::colonne_jour(7)), "D");
    // An open day; the same row is coloured differently below for days the shop is closed.
    EXPECT_EQ(b.cell_back_colour(2, gperso::colonne_jour(6)), 0xC0E0FF);
    // Sunday and Monday are closed by default. The heading row takes one colour and the employee
    // rows another, down to row 40.
    for (int d : {7, 8}) {
      EXPECT_EQ(b.cell_back_colour(2, gperso::colonne_jour(d)), 0x80FFFF) << d;
      EXPECT_EQ(b.cell_back_colour(3, gperso::colonne_jour(d)), 0xFFFFC0) << d;
      EXPECT_EQ(b.cell_back_colour(40, gperso::colonne_jour(d)), 0xFFFFC0) << d;
    }
    // -1 means the cell has no colour of its own.
    EXPECT_EQ(b.cell_back_colour(3, gperso::colonne_jour(9)), -1);
    // 14 July 2024 is also a Sunday, so the holiday colour wins over that of a closed day.
    EXPECT_EQ(b.cell_back_colour(2, gperso::colonne_jour(196)), 0x00C000);  // 14 July
    // The row of dates holds serial day numbers. Column 2 is 1 January, so day d stands in column
    // d + 1.
    EXPECT_EQ(b.text_matrix(gperso::kRangeeDates, 2), "45292");
    // "Septembre" from the 12th (day 256 of 2024) to the 20th; "Aout" without its accent.
    std::string mois;
    // The month's name is spread over the heading with one letter per day, so nine columns have to
    // be joined to read it.
    for (int d = 256; d <= 264; ++d) mois += b.text_matrix(0, gperso::colonne_jour(d));
    EXPECT_EQ(mois, "Septembre");
    EXPECT_EQ(b.text_matrix(0, gperso::colonne_jour(255)), "");
    EXPECT_EQ(b.text_matrix(0, gperso::colonne_jour(265)), "");
    std::string aout;
    for (int d = 225; d <= 228; ++d) aout += b.text_matrix(0, gperso::colonne_jour(d));
    EXPECT_EQ(aout, "Aout");
    EXPECT_EQ(p.g2.text_matrix(0, 1), "Congés");
  });
  // After the prefix come seven flags, Sunday first: 0 and 0 close Sunday and Monday, and five 1s
  // open Tuesday to Saturday.
  EXPECT_EQ(parametre(450), txt::pad_right("#I#0011111", 20));
  const char* const couleurs[] = {"&H00C0E0FF&", "&H0080FFFF&", "&H0000C000&", "&H00FFFFC0&"};
  // Records 451 to 454 hold the colours as hexadecimal text.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(txt::trim(parametre(451 + i)), couleurs[i]);
  const char* const libelles[] = {"#Présent", "#Congés", "#R.T.T.", "#Maternité", "#maladie",
                                  "#Récup",   "#Autre",  "#Matin",  "#AP.Midi"};
  // Status s keeps its label in record 430 + s behind a "#", which the palette does not show.
  for (int s = 0; s <= 8; ++s) EXPECT_EQ(txt::trim(parametre(430 + s)), libelles[s]);

  // The same green in decimal digits; a record cut after Friday's flag closes Saturday.
  geperso0::ecrit_parametre(453, "49152");
  // Six flags instead of seven: Friday's is the last one, and the missing Saturday counts as
  // closed.
  geperso0::ecrit_parametre(450, "#I#001111");
  planning([](gperso& p) {
    // 49152 is 0x00C000, so decimal text gives the same green as the hexadecimal form.
    EXPECT_EQ(p.g1.cell_back_colour(2, gperso::colonne_jour(196)), 0x00C000);
    EXPECT_EQ(p.g1.cell_back_colour(2, gperso::colonne_jour(5)), 0xC0E0FF);   // a Friday
    EXPECT_EQ(p.g1.cell_back_colour(2, gperso::colonne_jour(6)), 0x80FFFF);   // a Saturday
    EXPECT_EQ(p.g1.cell_back_colour(3, gperso::colonne_jour(6)), 0xFFFFC0);
  });
}

TEST_F(Gperso, HolidaysFollowEasterOfThePlanningYear) {
  struct Cas {
    int annee;
    // lundi is Easter Monday, and pentecote holds Whit Monday, not Whit Sunday.
    dates::Date paques, lundi, ascension, pentecote;
  };
  // The movable days are 1, 39 and 50 days after Easter: 31 March 2024 gives 1 April, 9 May and 20
  // May. In 2008 Ascension falls on 1 May.
  const Cas cas[] = {
      {2024, {2024, 3, 31}, {2024, 4, 1}, {2024, 5, 9}, {2024, 5, 20}},
      {2025, {2025, 4, 20}, {2025, 4, 21}, {2025, 5, 29}, {2025, 6, 9}},
      {2008, {2008, 3, 23}, {2008, 3, 24}, {2008, 5, 1}, {2008, 5, 12}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.annee);
    EXPECT_EQ(geperso0::date_paques(static_cast<int16_t>(c.annee)), c.paques);
    const std::vector<dates::Date> f = geperso0::jours_feries(c.annee);
    // The list has 11 entries in 2008 as well, where two holidays share 1 May: a date that occurs
    // twice is not merged.
    EXPECT_EQ(f.size(), 11u);
    for (const dates::Date& d : {c.lundi, c.ascension, c.pentecote, dates::Date{c.annee, 7, 14}})
      EXPECT_TRUE(geperso0::est_ferie(f, d)) << dates::format(d);
    // Easter Sunday and Whit Sunday stay ordinary days.
    EXPECT_FALSE(geperso0::est_ferie(f, c.paques));
    // The day before Whit Monday is Whit Sunday.
    EXPECT_FALSE(geperso0::est_ferie(f, dates::add_days(c.pentecote, -1)));
  }
}

TEST_F(Gperso, TheLeapDayHasItsColumnAndACommonYearLeavesItEmpty) {
  planning([this](gperso& p) {
    // Day 366 is in column 367: 45292 + 365 = 45657.
    EXPECT_EQ(p.g1.text_matrix(gperso::kRangeeDates, 367), "45657");
    EXPECT_EQ(p.g1.text_matrix(1, 367), "31");
    EXPECT_EQ(p.g1.text_matrix(2, 367), "M");
    EXPECT_EQ(p.g1.cell_back_colour(2, 367), 0xC0E0FF);
    // Shows that the form really opened; otherwise the caption check inside the responder could be
    // skipped unnoticed.
    bool ouverte = false;
    host->respond("gperso1", [&](ui::Driver& d) {
      ouverte = true;
      EXPECT_EQ(static_cast<gperso1&>(d.form()).Label4.caption(), "Mardi 31/12/2024 ");
      d.form().unload();
    });
    p.g1.click_cell(3, 367);
    EXPECT_TRUE(ouverte);
  });
  horloge(dates::Date{2023, 3, 15});
  planning([this](gperso& p) {
    EXPECT_EQ(p.annee(), 2023);
    EXPECT_EQ(p.g1.text_matrix(gperso::kRangeeDates, 367), "");
    // In a common year 31 December is day 365, in column 366, and column 367 has no date.
    EXPECT_EQ(p.g1.text_matrix(gperso::kRangeeDates, 366), "45291");
    host->respond("gperso1", [](ui::Driver& d) { d.form().unload(); });
    for (int c : {367, 368}) p.g1.click_cell(3, c);
    // The responder is still waiting, so neither click outside the year opened a day form.
    EXPECT_EQ(host->pending_responders("gperso1"), 1);
  });
}

TEST_F(Gperso, TheFirstLoadScrollsToToday) {
  struct Cas {
    dates::Date jour;
    int colonne;  // 0: not scrolled
  };
  // Early in January today is already in view, so the board stays at its first columns.
  const Cas cas[] = {{{2024, 3, 15}, 72}, {{2024, 1, 10}, 6}, {{2024, 1, 8}, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(dates::format(c.jour));
    horloge(c.jour);
    planning([&](gperso& p) {
      if (c.colonne) EXPECT_EQ(p.g1.left_col(), c.colonne);
      else EXPECT_LE(p.g1.left_col(), p.g1.fixed_cols());
      // A reload keeps where the person scrolled to.
      p.g1.set_left_col(100);
      p.recharge();
      // The scroll to today belongs to the first load. A reload that repeated it would move the
      // board under the person using it.
      EXPECT_EQ(p.g1.left_col(), 100);
    });
  }
}

// Late in a month or in the year, the first view shows its month's name whole and no blank past
// the year's end.
TEST_F(Gperso, TheFirstViewShowsItsMonthsNameAndNoBlankPastTheYear) {
  struct Cas {
    dates::Date jour;
    const char* mois;
  };
  const Cas cas[] = {{{2024, 3, 25}, "Mars"}, {{2024, 9, 30}, "Septembre"}, {{2024, 12, 19}, "Décembre"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(dates::format(c.jour));
    horloge(c.jour);
    planning([&](gperso& p) {
      const ui::Grid& b = p.g1;
      // vue starts as the width left for the days once the two fixed columns and a margin are
      // taken off, and goes down by the width of each column passed.
      int vue = b.width() - b.col_width(0) - b.col_width(1) - 360, col = b.left_col();
      std::string haut;
      // Walks the visible columns from the left edge and joins their month headings until the view
      // is full or the table ends.
      for (; col < gperso::kColonnes && vue > 0; ++col) {
        haut += b.text_matrix(0, col);
        vue -= b.col_width(col);
      }
      // Something left over would mean the columns ran out before the view did, leaving a blank on
      // the right.
      EXPECT_LE(vue, 0) << "vide à droite après la colonne " << col;
      // The name must come first and whole. A view that began in the middle of "Mars" would start
      // with "rs".
      EXPECT_EQ(haut.find(c.mois), 0U) << haut;
    });
  }
}

TEST_F(Gperso, APickedStatusIsWrittenAtOnceOnEachDayClicked) {
  planning([this](gperso& p) {
    // Picking a status changes what a click on a day does: it writes the status instead of opening
    // the day form.
    p.g2.click_cell(0, 1);
    EXPECT_EQ(p.choix(), gperso::Choix::statut);
    EXPECT_EQ(p.infoo.caption(),
              "Cliquez sur le tableau pour attribuer : Congés, ou recliquez sur la case 'Présent' pour annuler le mode "
              "'congés'");
    p.g1.click_cell(4, gperso::colonne_jour(45));
    EXPECT_EQ(recfile::get_i32(enregistrement("W_pers64.W24", 1024, 845), 16), 1);
    // The same status as raw bytes: record 845 starts at 844 * 1024 = 864256, and the number is
    // stored with its low byte first.
    EXPECT_EQ(testsupport::read_all(donnees.file("W_pers64.W24")).substr(864256 + 16, 4), std::string("\x01\0\0\0", 4));
    ASSERT_NE(p.g1.cell_picture(4, gperso::colonne_jour(45)), nullptr);
    EXPECT_FALSE(p.g1.cell_picture(4, gperso::colonne_jour(45))->empty());
    // Still picking: a second day; a row without a name takes nothing.
    p.g1.click_cell(4, gperso::colonne_jour(46));
    EXPECT_EQ(statut_fichier("W_pers64.W24", 846), 1);
    // Row 6 is employee 4, who has no name here. The matching record, 400 * 4 + 45 = 1645, must
    // stay at 0.
    p.g1.click_cell(6, gperso::colonne_jour(45));
    EXPECT_EQ(statut_fichier("W_pers64.W24", 1645), 0);
    // Another palette click leaves the mode; "Présent" then clears a day.
    p.g2.click_cell(1, 3);
    // The click on status 3 did not pick it: while a status is active, a palette click only ends
    // the mode.
    EXPECT_EQ(p.choix(), gperso::Choix::aucun);
    EXPECT_EQ(p.infoo.caption(), "");
    // With no mode active, this click picks status 0, which is written like any other and so
    // clears the day.
    p.g2.click_cell(1, 0);
    p.g1.click_cell(4, gperso::colonne_jour(46));
    EXPECT_EQ(statut_fichier("W_pers64.W24", 846), 0);
    // The cell keeps a picture object, now empty, and the neighbouring day keeps its status.
    EXPECT_TRUE(p.g1.cell_picture(4, gperso::colonne_jour(46))->empty());
    EXPECT_EQ(p.statut_case(4, gperso::colonne_jour(46)), 0);
    EXPECT_EQ(p.statut_case(4, gperso::colonne_jour(45)), 1);
  });
}

TEST_F(Gperso, RenamingAStatusStoresItWithACapital) {
  // The first answer renames the status; the second is an Escape, which cancels.
  reponses = {"abc", "\x1b"};
  planning([](gperso& p) {
    // The double click acts on the current column, so the column is set first.
    p.g2.set_col(2);
    p.g2.fire(p.g2.on_dbl_click);
    EXPECT_EQ(p.g2.text_matrix(0, 2), "Abc");
    p.g2.fire(p.g2.on_dbl_click);
    // The cancelled prompt leaves the label as it was.
    EXPECT_EQ(p.g2.text_matrix(0, 2), "Abc");
  });
  // The current label is offered as the default, after the bar.
  EXPECT_EQ(messages.at(0), "Entrez le libellé pour cet icone ?|R.T.T.");
  EXPECT_EQ(txt::trim(parametre(432)), "#Abc");
}

// In an hours mode a cell takes only what makes a number of hours; each refused key is told.
TEST_F(Gperso, HoursCellsRefuseKeysThatMakeNoNumberOfHours) {
  planning([this](gperso& p) {
    const int c = gperso::colonne_jour(45);
    p.Option1[1].user_click();
    // A key goes to the current cell, which therefore has to be chosen before typing.
    p.g1.set_row(4);
    p.g1.set_col(c);
    // 7, the comma, 5 and 2 are kept and give "7,52". The two letters, the colon and the point
    // after a comma are refused, which makes the four messages below.
    for (const char touche : std::string("a7,5.b2:")) {
      int k = touche;
      p.g1.on_key_press(k);
    }
    EXPECT_EQ(p.g1.text_matrix(4, c), "7,52");
    EXPECT_EQ(messages.size(), 4u);
    if (!messages.empty()) {
      EXPECT_EQ(messages[0].rfind("Heures de la journée : tapez un nombre", 0), 0u) << messages[0];
    }
  });
}

TEST_F(Gperso, ModesReadAndWriteTheirOwnHoursAndIgnoreAQuickSecondClick) {
  planning([this](gperso& p) {
    const int c = gperso::colonne_jour(45);
    p.Option1[1].user_click();
    EXPECT_EQ(p.mode(), 1);
    // A quick value in "Heures Normales" fills the current cell; typing edits it.
    p.g1.set_row(4);
    p.g1.set_col(c);
    p.List2.set_list_index(12);
    p.List2.fire(p.List2.on_dbl_click);
    EXPECT_EQ(p.g1.text_matrix(4, c), "7.20");
    // Backspace turns 7.20 into 7.2, and the 5 then makes it 7.25.
    int k = ui::vbKeyBack;
    p.g1.on_key_press(k);
    k = '5';
    p.g1.on_key_press(k);
    EXPECT_EQ(p.g1.text_matrix(4, c), "7.25");
    // Under a second later: ignored, the board stays in its mode and nothing is written.
    host->advance(300);
    p.Option1[2].user_click();
    // The cells reach the file when the mode is left. The click was ignored, so nothing has been
    // written yet.
    EXPECT_EQ(txt::trim(enregistrement("W_pers64.W24", 1024, 845).substr(6, 6)), "");
    host->advance(1000);
    p.Option1[2].user_click();
    const std::string j = enregistrement("W_pers64.W24", 1024, 845);
    // The accepted change of mode first writes the cells into the hours of the mode being left,
    // the normal hours at bytes 6 to 11, then shows those of the new mode, still blank.
    EXPECT_EQ(txt::trim(j.substr(6, 6)), "7.25");
    // Bytes 0 to 5 hold the hours done, which must not receive what was typed in the other mode.
    EXPECT_EQ(txt::trim(j.substr(0, 6)), "");
    EXPECT_EQ(p.g1.text_matrix(4, c), "");
    host->advance(1100);
    p.Option1[0].user_click();
    // A quick value in "Mode Planning" changes nothing.
    p.g1.set_row(4);
    p.g1.set_col(c);
    // The planning mode shows statuses and not hours, so a quick value has no field to go to.
    p.List2.fire(p.List2.on_dbl_click);
    EXPECT_EQ(p.g1.text_matrix(4, c), "");
  });
}

TEST_F(Gperso, TheSecondClickOfTwoQuickOnesDoesNotWriteTheBoardIntoTheOtherMode) {
  planning([this](gperso& p) {
    p.Option1[1].user_click();
    p.g1.set_text_matrix(4, gperso::colonne_jour(45), "7.00");
    host->advance(200);
    p.Option1[2].user_click();  // ignored: the board still shows the normal hours
    // Closing writes the cells under the board's current mode. Had the ignored click changed that
    // mode, the 7.00 would have landed in the hours done.
    p.quitte_planning();
  });
  const std::string j = enregistrement("W_pers64.W24", 1024, 845);
  EXPECT_EQ(txt::trim(j.substr(6, 6)), "7.00");
  EXPECT_EQ(txt::trim(j.substr(0, 6)), "");
}

TEST_F(Gperso, ThePanelWritesWorkingDaysOnValidateAndAColourAtOnce) {
  planning([this](gperso& p) {
    p.bouton(1);
    EXPECT_TRUE(p.Frame1.visible());
    // Rows 1 to 7 of the list are Sunday to Saturday, and column 3 holds the flag as text.
    EXPECT_EQ(p.g3.text_matrix(3, 3), "1");  // Tuesday
    EXPECT_EQ(p.g3.text_matrix(1, 3), "0");  // Sunday
    p.g3.click_cell(1, 1);
    EXPECT_EQ(p.g3.text_matrix(1, 3), "1");
    // The click changed the panel but not the file; the days are stored when bouton(4) validates.
    EXPECT_EQ(txt::trim(parametre(450)), "#I#0011111");
    // A label clicked without the palette changes nothing; palette then label paints it.
    p.Label2[2].user_click();
    EXPECT_EQ(txt::trim(parametre(452)), "&H0080FFFF&");
    // The mouse position is in units of 15 per pixel, so this press is on pixel (10, 10), the one
    // read back below.
    p.Picture2.on_mouse_down(ui::MouseArgs{.x = 10 * 15, .y = 10 * 15});
    EXPECT_EQ(p.choix(), gperso::Choix::couleur);
    p.Label2[2].user_click();
    EXPECT_EQ(p.choix(), gperso::Choix::aucun);
    const int32_t rouge = p.Picture2.picture().point(10, 10);
    // A picked colour is stored as a decimal number, beside defaults stored in hexadecimal; the
    // board reads both forms.
    EXPECT_EQ(txt::trim(parametre(452)), std::to_string(rouge));
    EXPECT_EQ(p.Label2[2].back_colour(), rouge);
    // Two palette presses: nothing picked.
    p.Picture2.on_mouse_down(ui::MouseArgs{.x = 40 * 15, .y = 10 * 15});
    // The second press drops the colour picked by the first, so the label clicked next keeps its
    // default.
    p.Picture2.on_mouse_down(ui::MouseArgs{.x = 40 * 15, .y = 10 * 15});
    p.Label2[3].user_click();
    EXPECT_EQ(txt::trim(parametre(453)), "&H0000C000&");
    p.temo[0].user_click();
    // A click on temo[0] ticks the matching check box, whose value goes into record 20 at
    // validation.
    EXPECT_EQ(p.Check1[0].value(), 1);
    p.bouton(4);
    EXPECT_FALSE(p.Frame1.visible());
    EXPECT_EQ(p.reglages().jours, "1011111");
  });
  EXPECT_EQ(txt::trim(parametre(450)), "#I#1011111");
  EXPECT_EQ(txt::trim(parametre(20)), "1");
  EXPECT_EQ(txt::trim(parametre(21)), "0");

  // Toggled and left without "Valider": the file keeps its days.
  planning([](gperso& p) {
    p.bouton(1);
    // The board closes with the panel still open, and a change that was not validated must be
    // lost.
    p.g3.click_cell(2, 1);
  });
  EXPECT_EQ(txt::trim(parametre(450)), "#I#1011111");
}

TEST_F(Gperso, StandardWeeksAreKeptCopiedAndEdited) {
  // Collaborator 1's week: slot 1 of each day.
  planning([this](gperso& p) {
    p.bouton(1);
    // A click on a slot asks for its value and uses up one answer, so the answer is queued before
    // the click.
    for (int w = 1; w <= 7; ++w) {
      reponses.push_back("0" + std::to_string(w) + ":00");
      p.g5.click_cell(1, w);
    }
    EXPECT_EQ(p.g5.text_matrix(1, 3), "03:00");
    // A cancelled input empties its slot.
    reponses.push_back("\x1b");
    p.g5.click_cell(1, 7);
    // Here Escape empties the slot, whereas cancelling the renaming of a status keeps the old
    // label.
    EXPECT_EQ(p.g5.text_matrix(1, 7), "");
    // Sunday to Saturday must all be filled again, because the whole week is compared with its
    // copy at the end.
    reponses.push_back("07:00");
    p.g5.click_cell(1, 7);
    // Copy with nothing kept.
    p.bouton(5);
    EXPECT_EQ(messages.back(), "Il n'y a pas de détail horaire en mémoire !");
    // bouton(6) keeps the current employee's week and bouton(5) copies it onto the employee
    // selected at that moment, so another employee has to be chosen between the two.
    p.bouton(6);
    EXPECT_EQ(messages.back(), "Le détail horaire de MARTIN Paul a été mis en mémoire pour être dupliqué !");
    p.g4.set_row(2);
    p.g4.fire(p.g4.on_dbl_click);
    EXPECT_EQ(p.collaborateur(), 2);
    // The selected employee is shown in yellow, and the one before goes back to white.
    EXPECT_EQ(p.g4.cell_back_colour(2, 0), 0x00FFFF);
    EXPECT_EQ(p.g4.cell_back_colour(1, 0), 0xFFFFFF);
    p.bouton(5);
    EXPECT_EQ(messages.back(),
              "ON|Confirmez la recopie du détail horaire de MARTIN Paul sur le détail horaire de DUPONT Jean ?");
    EXPECT_EQ(p.g5.text_matrix(1, 4), "04:00");
    // Header press on column 2 then on column 4: Monday copied onto Wednesday.
    reponses.push_back("09:30");
    // This changes Monday of employee 2, the copy, and leaves employee 1's week alone.
    p.g5.click_cell(1, 2);
    // The day columns are 750 wide and follow column 0, so column 2 starts one width further and
    // column 4 three widths further. The extra 100 puts the press inside the column and the
    // heading row.
    const int y = 100, x2 = p.g5.col_width(0) + 750 + 100, x4 = p.g5.col_width(0) + 3 * 750 + 100;
    p.g5.on_mouse_down(ui::MouseArgs{.x = x2, .y = y});
    // The first press remembers the source column and waits for the target; the second copies and
    // ends the mode.
    EXPECT_EQ(p.choix(), gperso::Choix::colonne);
    p.g5.on_mouse_down(ui::MouseArgs{.x = x4, .y = y});
    EXPECT_EQ(p.choix(), gperso::Choix::aucun);
    EXPECT_EQ(p.g5.text_matrix(1, 4), "09:30");
  });
  for (int w = 1; w <= 7; ++w) {
    SCOPED_TRACE(w);
    // Day w is in record 51 + w for employee 1 and 101 + w for employee 2. Slot 1 starts at byte
    // 19.
    const std::string a = enregistrement("W_pedet0.wdo", 512, 51 + w), b = enregistrement("W_pedet0.wdo", 512, 101 + w);
    // Monday was edited and then copied onto Wednesday, so these two days differ from employee
    // 1's; the other five must match byte for byte.
    if (w == 2 || w == 4) EXPECT_EQ(b.substr(19, 5), "09:30");
    else EXPECT_EQ(a, b);
  }
}

// ---- Damaged and failing files ---------------------------------------------------------------

TEST_F(Gperso, ALostHeaderIsRewrittenAloneWhenRecordsPastItHoldData) {
  planning([](gperso&) {});
  {
    recfile::File semaines(donnees.file("W_pedet0.wdo"), 512);
    enr_semaine_type s = enr_semaine_type::read(semaines, 52);
    s.pose_creneau(1, "08:00");
    s.write(semaines, 52);
    // The header is blanked while a later record holds data. Taking the missing mark for a new
    // file would wipe that data.
    semaines.write(1, "");
    recfile::File parametres(donnees.file("W_pepar9.wdo"), 20);
    parametres.write(1, "abîmé");
    recfile::File annee(donnees.file("W_pers64.W24"), 1024);
    enr_planning_personnel j = enr_planning_personnel::read(annee, 845);
    j.statut = 2;
    j.write(annee, 845);
    // Record 800 is the header of employee 2's block, 400 * 2; the status was saved in day 45 of
    // the same block.
    annee.write(800, "");
  }
  // Reopening the board runs the repair, and the saved status must come through it.
  planning([](gperso& p) { EXPECT_EQ(p.statut_case(4, gperso::colonne_jour(45)), 2); });
  EXPECT_EQ(enregistrement("W_pedet0.wdo", 512, 52).substr(19, 5), "08:00");
  EXPECT_EQ(enregistrement("W_pedet0.wdo", 512, 1).substr(0, 6), "#INIT#");
  EXPECT_EQ(txt::trim(parametre(430)), "#Présent");
  EXPECT_EQ(parametre(1).substr(0, 6), "#INIT#");
  EXPECT_EQ(enregistrement("W_pers64.W24", 1024, 800).substr(6, 6), "#INIT#");
  // One report per repaired header, in the order weeks, parameters, year. For the year file the
  // report names the employee whose block was touched.
  ASSERT_EQ(reparations.size(), 3u);
  EXPECT_NE(reparations[0].find("W_pedet0.wdo"), std::string::npos);
  EXPECT_NE(reparations[1].find("W_pepar9.wdo"), std::string::npos);
  EXPECT_NE(reparations[2].find("DUPONT Jean"), std::string::npos);
}

TEST_F(Gperso, ThePictureStandsOverTheBoardsFixedCornerAndThePanelOverBoth) {
  planning([](gperso& p) {
    EXPECT_GT(p.Picture1.z(), p.g1.z());
    p.bouton(1);
    // The panel is shown by bouton(1), and it has to cover both the board and the picture standing
    // on it.
    EXPECT_GT(p.Frame1.z(), p.Picture1.z());
  });
}

TEST_F(Gperso, AStaffFileThatCannotBeOpenedIsToldAndFinStillCloses) {
  // A directory under the file's name makes the opening fail.
  std::filesystem::create_directory(donnees.file("W_CAI059.WDO"));
  host->respond("gperso", [this](ui::Driver& d) {
    gperso& p = static_cast<gperso&>(d.form());
    // The message was given while the board loaded, before this responder ran.
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("W_CAI059.WDO"), std::string::npos);
    EXPECT_EQ(p.li_prog[0].caption(), "Fin");
    // The board must still be able to close although its files are not open.
    d.click("bt_prog", 0);
    EXPECT_FALSE(p.loaded());
  });
  ui::the<gperso>().show_modal();
  // The obstacle is left in place: the program did not delete or replace what it could not open.
  EXPECT_TRUE(std::filesystem::is_directory(donnees.file("W_CAI059.WDO")));
}

TEST_F(Gperso, AYearFileThatCannotBeWrittenIsToldAndTheBoardKeepsItsHours) {
  // The file opens, but writes to it fail, so the board comes up and then meets the error.
  std::filesystem::create_symlink("/dev/full", donnees.file("W_pers64.W24"));
  host->respond("gperso", [this](ui::Driver& d) {
    gperso& p = static_cast<gperso&>(d.form());
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("W_pers64.W24"), std::string::npos);
    p.Option1[1].user_click();
    p.g1.set_text_matrix(4, gperso::colonne_jour(45), "7.00");
    host->advance(2000);
    messages.clear();
    d.click("bt_prog", 0);
    // The first "Fin" fails to write and keeps the board open, with the typed hours still in their
    // cell.
    EXPECT_TRUE(p.loaded());
    EXPECT_EQ(p.g1.text_matrix(4, gperso::colonne_jour(45)), "7.00");
    // The first message names the failure, the second says that another click on "Fin" will close.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("ne peut pas être écrit"), std::string::npos);
    EXPECT_NE(messages[1].find("Cliquez de nouveau sur 'Fin'"), std::string::npos);
    // The second click closes although the hours could not be saved, so a full disk does not trap
    // the person in the board.
    d.click("bt_prog", 0);
    EXPECT_FALSE(p.loaded());
  });
  ui::the<gperso>().show_modal();
}

}  // namespace
