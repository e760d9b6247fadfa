// The day hours entry of one employee's day: filled from the standard week, validated into the
// day record, reset, and its typed times normalised.
#include <filesystem>

#include "common/base/recfile.h"
#include "tests/staff_planning/fixture.h"

namespace {

// The tests share one order of work: plant a standard week, open the board, open the day form
// through ouvre_jour, then read the day record back from the file.
class Gperso1 : public Planning {
 protected:
  // Wednesday's standard day of employee 2 (record 105) and the automatic hours option.
  void semaine(const std::string& auto_heures) {
    // Opening the board once with nothing to do creates the data files, so the records written
    // below go into files that already have their headers.
    planning([](gperso&) {});
    recfile::File f(donnees.file("W_pedet0.wdo"), 512);
    enr_semaine_type s;
    const char* const creneaux[] = {"08:00", "12:00", "14:00", "18:00", "", "7.00", "1.00"};
    // Slots count from 1 and the array from 0. Slots 1 to 4 are the times, slot 6 the normal hours
    // and slot 7 the hours at 10 %.
    for (int c = 1; c <= 7; ++c) s.pose_creneau(c, creneaux[c - 1]);
    // Employee k's weekday w, Sunday being 1, is in record 50 * k + 1 + w: for employee 2 on a
    // Wednesday, 100 + 1 + 4 = 105.
    s.write(f, 105);
    recfile::File p(donnees.file("W_pepar9.wdo"), 20);
    // With "1" the hours done are copied from the standard week; with "0" the form asks for them.
    p.write(21, auto_heures);
  }
  // Opens the file again for the read, so the checks see what reached the disk and not what the
  // form holds.
  enr_planning_personnel jour(long n) const {
    recfile::File f(donnees.file("W_pers64.W24"), 1024);
    return enr_planning_personnel::read(f, n);
  }
  // The row is the employee's number plus 2 and the column the day of the year plus 1. 14 February
  // is day 31 + 14 = 45, hence column 46 and record 400 * 2 + 45 = 845.
  static constexpr int kLigne = 4, kColonne = 46;  // employee 2, 14 February 2024
};

TEST_F(Gperso1, APresentDayFillsFromTheStandardWeekAndValidates) {
  semaine("1");
  planning([this](gperso& p) {
    ouvre_jour(p, kLigne, kColonne, [](gperso1& j) {
      EXPECT_EQ(j.Label3.caption(), " DUPONT Jean ");
      EXPECT_EQ(j.Label4.caption(), "Mercredi 14/02/2024 ");
      EXPECT_EQ(j.Text10.text(), "08:00");
      EXPECT_EQ(j.Text13.text(), "18:00");
      EXPECT_EQ(j.Text1.text(), "7.00");
      EXPECT_EQ(j.Text2.text(), "7.00");
      EXPECT_EQ(j.Text3.text(), "1.00");
      EXPECT_EQ(j.Text7.text(), "0.00");
      EXPECT_EQ(j.Label5.caption(), "Présent");
      j.Text4.set_text("1,5");
      j.Text9.set_text("  Inventaire ");
      j.bouton(0);
      EXPECT_FALSE(j.loaded());
    });
  });
  EXPECT_TRUE(messages.empty());
  const enr_planning_personnel j = jour(845);
  // Four times of five characters, then the mark X that says the day has been entered, then blanks
  // up to 25 characters.
  EXPECT_EQ(j.horaires, "08:0012:0014:0018:00X    ");
  EXPECT_EQ(txt::trim(j.heures_normales), "7.00");
  EXPECT_EQ(txt::trim(j.heures_effectuees), "7.00");
  EXPECT_FLOAT_EQ(j.heures_10, 1.0f);
  EXPECT_FLOAT_EQ(j.heures_25, 1.5f);  // "1,5" as typed
  EXPECT_EQ(txt::trim(j.remarques), "Inventaire");
}

TEST_F(Gperso1, WithoutTheOptionTheHoursDoneAreAsked) {
  semaine("0");
  reponses = {"6.50"};
  planning([this](gperso& p) {
    ouvre_jour(p, kLigne, kColonne, [](gperso1& j) { EXPECT_EQ(j.Text2.text(), "6.50"); });
  });
  ASSERT_EQ(messages.size(), 1u);
  // The recorded prompt carries its default after the bar: the 7.00 normal hours of the standard
  // week, which the queued answer 6.50 replaces.
  EXPECT_EQ(messages[0], "Confirmez la nombre d'heures effectuées ce jour ?|7.00");
  // Closed without "Valider": nothing written.
  EXPECT_EQ(txt::trim(jour(845).horaires), "");
}

TEST_F(Gperso1, ResetThenValidateClearsTheMarkSoTheNextOpeningFillsAgain) {
  semaine("1");
  planning([this](gperso& p) {
    ouvre_jour(p, kLigne, kColonne, [](gperso1& j) { j.bouton(0); });
    ouvre_jour(p, kLigne, kColonne, [](gperso1& j) {
      EXPECT_EQ(j.Text10.text(), "08:00");
      // The reset empties the boxes but not the file; the record changes at the bouton(0) below.
      j.bouton(2);
      EXPECT_EQ(j.Text10.text(), "");
      EXPECT_EQ(j.Text3.text(), "");
      j.bouton(0);
    });
  });
  enr_planning_personnel j = jour(845);
  // The X went with the times. Without it the next opening treats the day as never entered and
  // fills it from the week.
  EXPECT_EQ(j.horaires, std::string(25, ' '));
  EXPECT_FLOAT_EQ(j.heures_10, 0.0f);
  EXPECT_EQ(messages.at(0), "ON|Confirmez la remise à zéro des zones ?");
  planning([this](gperso& p) {
    ouvre_jour(p, kLigne, kColonne, [](gperso1& j) { EXPECT_EQ(j.Text10.text(), "08:00"); });
  });
}

TEST_F(Gperso1, ALeaveDayIsFilledOnlyOnDemand) {
  semaine("1");
  planning([this](gperso& p) {
    p.g2.click_cell(1, 1);
    p.g1.click_cell(kLigne, kColonne);
    // A second palette click leaves the status mode. Without it the next click on the day would
    // set the status again instead of opening the form.
    p.g2.click_cell(1, 1);
    ouvre_jour(p, kLigne, kColonne, [](gperso1& j) {
      EXPECT_EQ(j.Label5.caption(), "Congés");
      // Five spaces, the width of one time in the record, and not an empty string.
      EXPECT_EQ(j.Text10.text(), "     ");
      EXPECT_EQ(j.Text1.text(), "");
      j.bouton(1);
      EXPECT_EQ(j.Text10.text(), "08:00");
    });
  });
}

TEST_F(Gperso1, TypedTimesAreNormalised) {
  // Hours and minutes are padded on the left, so "8h5" is five past eight and not 8:50. A third
  // part is dropped, and text without digits is just put in capitals.
  const std::pair<const char*, const char*> cas[] = {
      {"8.30", "08H30"}, {"8h5", "08H05"}, {"08:30", "08:30"}, {"abc", "ABC"}, {"14h", "14H00"}, {"7.5.2", "07H05"},
  };
  for (const auto& [tape, attendu] : cas) {
    // verifie_re takes no argument: it reads the shared work text and leaves its result there.
    g.texte_travail = tape;
    gperso1::verifie_re();
    EXPECT_EQ(g.texte_travail, attendu) << tape;
  }
  // Through the box: on leaving it.
  semaine("1");
  planning([this](gperso& p) {
    ouvre_jour(p, kLigne, kColonne, [](gperso1& j) {
      j.Text11.set_text("12.3");
      j.Text11.on_lost_focus();
      EXPECT_EQ(j.Text11.text(), "12H03");
    });
  });
}

// An entry that is no time or no number of hours is told, takes the focus and nothing is written;
// readable entries ("7,5", "08H30", a blank) go through.
TEST_F(Gperso1, NonsenseInATimeOrHoursIsRefusedAndNothingWritten) {
  struct Cas {
    const char* zone;
    const char* tape;
    const char* legende;  // empty: accepted
  };
  // The refused cases come first: once "7,5" is accepted, record 845 holds hours done, and the
  // check that they are blank would no longer prove a refusal. The pair 25:00 and 24:00 marks the
  // upper limit of a time.
  const Cas cas[] = {
      {"Text2", "abc", "Heures Effectuées"},   {"Text10", "ab:cd", "Arrivée Matin"}, {"Text11", "25:00", "Départ Matin"},
      {"Text12", "8:75", "Arrivée Aprés-midi"}, {"Text1", "30", "Heures Normales"},  {"Text3", "1,2,3", "Dont heures à 10 %"},
      {"Text8", "-2", "Heures à récupérer"},     {"Text2", "7,5", ""},                 {"Text10", "08H30", ""},
      {"Text13", "", ""},                        {"Text11", "24:00", ""},
  };
  semaine("1");
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.zone) + " « " + c.tape + " »");
    messages.clear();
    bool ouvert = false;
    planning([&](gperso& p) {
      ouvre_jour(p, kLigne, kColonne, [&](gperso1& j) {
        // Clears what the week filled in, so the typed box alone decides the outcome. Its
        // confirmation is messages[0], which puts the refusal in messages[1].
        j.bouton(2);
        static_cast<ui::TextBox&>(j.control(c.zone)).set_text(c.tape);
        j.bouton(0);
        ouvert = j.loaded();
        if (ouvert) {
          EXPECT_EQ(j.active_control(), &j.control(c.zone));
          // A refused form is still open and has to be closed here for the board to go on to the
          // next case.
          j.unload();
        }
      });
    });
    const bool refuse = *c.legende != 0;
    EXPECT_EQ(ouvert, refuse);
    if (refuse) {
      ASSERT_EQ(messages.size(), 2u);
      // rfind from position 0 that returns 0 means "starts with": the message must open with the
      // name of the box.
      EXPECT_EQ(messages[1].rfind(c.legende, 0), 0u) << messages[1];
      EXPECT_EQ(jour(845).horaires.find(c.tape), std::string::npos);
      EXPECT_EQ(txt::trim(jour(845).heures_effectuees), "");
    }
  }
}

TEST_F(Gperso1, ADayThatCannotBeWrittenKeepsTheFormOpenWithWhatWasTyped) {
  semaine("1");
  // The year file is held open by the board: swap the file under its name for one that fails.
  planning([this](gperso& p) {
    geperso0::fichier_annee().close();
    std::filesystem::remove(donnees.file("W_pers64.W24"));
    // /dev/full opens like a normal file but fails on write with "no space left", so the error
    // shows up at validation and not at opening.
    std::filesystem::create_symlink("/dev/full", donnees.file("W_pers64.W24"));
    ASSERT_TRUE(geperso0::fichier_annee().open(donnees.file("W_pers64.W24"), 1024));
    messages.clear();
    ouvre_jour(p, kLigne, kColonne, [this](gperso1& j) {
      j.Text9.set_text("Réunion");
      j.bouton(0);
      EXPECT_TRUE(j.loaded());
      EXPECT_EQ(j.Text9.text(), "Réunion");
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_NE(messages[0].find("W_pers64.W24"), std::string::npos);
    });
    p.recharge();
  });
}

}  // namespace
