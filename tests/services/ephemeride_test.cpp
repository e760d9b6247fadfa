// The information page of the day: the year file of day notes (its filling, one day's record read
// and written), the feast file, the moon, the customer counts and the clock, then the page itself:
// stepping over a year's end, closing without writing, the date chooser, the titles and the choice
// of a day picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/stores/CAIS_INI.h"
#include "platform/sys/sys.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/services/ephemeride.h"
#include "till/services/fichinfo.h"

namespace {

// One head record, then 12 months of 31 slots, each 512 bytes: 373 * 512 = 190976 bytes. Short
// months keep their unused slots.
constexpr int kTailleAnnee = 373 * 512;

void prepare_calendrier_ephemeride() {
  // Nine filler characters put month m at offset 10 * m - 1 of the table, so Janvier starts at 9.
  // Each name is padded to 10 characters to keep that step.
  g.mois_noms = "xxxxxxxxx";
  for (const char* m : {"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "juillet", "Aout", "Septembre", "Octobre",
                        "Novembre", "Décembre"})
    g.mois_noms += txt::pad_right(m, 10);
  // Same layout with columns of 8: day j starts at offset 8 * j - 1, counting Dimanche as 1, so
  // Dimanche starts at 7.
  g.noms_jours = "xxxxxxx";
  for (const char* j : {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"})
    g.noms_jours += txt::pad_right(j, 8);
  // The two tables run in parallel: the character at index i is drawn with the mask at index i.
  // Both need the same 12 entries in the same order; a blank lights nothing and the dash lights
  // the last segment alone.
  g.chiffres_afficheur = "0123456789 -";
  g.segments_afficheur = {"1111110", "0000110", "1101101", "1001111", "0010111", "1011011",
                          "1111011", "0001110", "1111111", "1011111", "0000000", "0000001"};
}

// Each test gets its own data and program folders, fresh globals and a fixed clock, so the files
// it reads back by name are the ones it made itself.
class Ephemeride : public ::testing::Test {
 protected:
  testsupport::TempDir donnees;
  testsupport::TempDir programme;
  ui::HeadlessScope host;

  void SetUp() override {
    // The globals are reset first; done later, the reset would wipe the folders and tables set
    // below.
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.chemin_programme = programme.path();
    prepare_calendrier_ephemeride();
    // The last day of a year, a Wednesday, at 09:05: one step forward crosses into another year
    // file, and the clock digits are known in advance.
    dates::set_clock([] { return dates::DateTime{{2025, 12, 31}, 9, 5, 0}; });
    // TearDown leaves the settings open, so they are closed here before being opened again for the
    // new folders.
    CAIS_INI::ferme_parametres();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    ASSERT_TRUE(GES_CLI::ouvre_clients());
  }
  void TearDown() override { dates::set_clock(nullptr); }

  // Reads the bytes on disk rather than through recfile. Records count from 1, so n = 2 starts at
  // offset 512, and n must be at least 1. A file too short to hold the whole record gives an empty
  // string.
  std::string enregistrement(const std::string& fichier, int n) {
    const std::string tout = testsupport::read_all(donnees.file(fichier));
    return tout.size() >= static_cast<size_t>(n) * 512 ? tout.substr((n - 1) * 512, 512) : "";
  }
  // Record 1 is the head of the customer file, so customer k goes into record k + 1. The head's
  // count is only ever raised, which lets customers be added in any order.
  void client(int32_t k, const std::string& nom, const std::string& naissance) {
    enr_fiche f;
    f.code = std::to_string(k);
    f.nom = nom;
    f.zone_identite = naissance;
    ASSERT_TRUE(f.write(GES_CLI::fichier_clients(), k + 1));
    enr_fiche tete = enr_fiche::read(GES_CLI::fichier_clients(), 1);
    tete.nb_fiches = std::max(tete.nb_fiches, k);
    ASSERT_TRUE(tete.write(GES_CLI::fichier_clients(), 1));
  }
};

TEST_F(Ephemeride, NewYearFileHoldsEveryDayOfItsYearAtItsSlot) {
  recfile::File f;
  std::string erreur;
  ASSERT_TRUE(ephemeride::ouvre_annee_histo(f, 26, erreur)) << erreur;
  f.close();
  EXPECT_EQ(testsupport::read_all(donnees.file("hitan826.wdo")).size(), static_cast<size_t>(kTailleAnnee));
  // The layout of a day: 10 characters of date, 450 for the two lines and the note (25 + 25 +
  // 400), 50 for the weekday and picture choice, then the line end, 512 in all. Weekdays count
  // from Dimanche as 1, hence 5 for Jeudi.
  EXPECT_EQ(enregistrement("hitan826.wdo", 2),
            "01-01-2026" + std::string(450, ' ') + txt::pad_right("5:Jeudi", 50) + "\r\n");
  EXPECT_EQ(enregistrement("hitan826.wdo", 1), std::string(512, '\0'));
  // A day that does not exist keeps its slot filled with zeros, so the days after it do not move.
  EXPECT_EQ(enregistrement("hitan826.wdo", 61), std::string(512, '\0')) << "29 February 2026 does not exist";
  EXPECT_EQ(enregistrement("hitan826.wdo", 65).substr(0, 10), "02-03-2026");
  EXPECT_EQ(enregistrement("hitan826.wdo", 65).substr(460, 8), "2:Lundi ");
  EXPECT_EQ(enregistrement("hitan826.wdo", 373).substr(0, 10), "31-12-2026");
  // A leap year writes its 29 February; a year past 2029 is not taken for the 1930s.
  ASSERT_TRUE(ephemeride::ouvre_annee_histo(f, 24, erreur));
  EXPECT_EQ(enregistrement("hitan824.wdo", 61).substr(0, 10), "29-02-2024");
  ASSERT_TRUE(ephemeride::ouvre_annee_histo(f, 31, erreur));
  EXPECT_EQ(enregistrement("hitan831.wdo", 2).substr(0, 10), "01-01-2031");
}

TEST_F(Ephemeride, OnlyAFileOfAtMost500BytesIsFilled) {
  struct Cas {
    std::string contenu;
    bool rempli;
  };
  // The limit is tested on both sides: 500 bytes are replaced by a full year, 501 are left byte
  // for byte. Three whole records also stay as they are, though far short of 373.
  for (const Cas& c : {Cas{std::string(500, 'x'), true}, Cas{std::string(501, 'x'), false},
                       Cas{std::string(3 * 512, 'y'), false}}) {
    testsupport::write_all(donnees.file("hitan826.wdo"), c.contenu);
    recfile::File f;
    std::string erreur;
    ASSERT_TRUE(ephemeride::ouvre_annee_histo(f, 26, erreur)) << erreur;
    f.close();
    const std::string apres = testsupport::read_all(donnees.file("hitan826.wdo"));
    if (c.rempli) EXPECT_EQ(apres.size(), static_cast<size_t>(kTailleAnnee));
    else EXPECT_EQ(apres, c.contenu);
  }
}

TEST_F(Ephemeride, ADayIsWrittenTrimmedAndCutIntoItsRecordAndReadBack) {
  recfile::File f;
  std::string erreur;
  ASSERT_TRUE(ephemeride::ouvre_annee_histo(f, 26, erreur));
  const dates::Date mars{2026, 3, 2};
  // The rank is 1 + 31 * (month - 1) + day, the 1 standing for the head record: 1 + 62 + 2 = 65
  // for 2 March.
  EXPECT_EQ(ephemeride::rang_jour(mars), 65);
  // Trimming has to come before the cut to 400 characters: the result is 399 n and the é. If the
  // two leading blanks counted, the é would be lost.
  const std::string longue = std::string(30, 'a'), note = "  " + std::string(399, 'n') + "é fin";
  ASSERT_TRUE(ephemeride::ecrit_ephemr(f, mars, {"  Pluie  ", longue, note, "3"}));
  const std::string r = enregistrement("hitan826.wdo", 65);
  EXPECT_EQ(r.substr(10, 25), txt::pad_right("Pluie", 25));
  EXPECT_EQ(r.substr(35, 25), std::string(25, 'a'));
  // The é takes one byte in the file, against two in the source text, so the 400 places count
  // characters.
  EXPECT_EQ(r.substr(60, 400), std::string(399, 'n') + "\xE9");
  EXPECT_EQ(r.substr(0, 10), "02-03-2026");
  // The choice sits 29 places into the last field, at offset 489 of the record. Writing it must
  // leave the weekday before it intact.
  EXPECT_EQ(r.substr(460, 50), txt::pad_right("2:Lundi", 29) + "3" + std::string(20, ' '));
  EXPECT_EQ(r.substr(510), "\r\n");
  const ephemeride::NotesJour lu = ephemeride::lit_jour(f, mars);
  EXPECT_EQ(lu.ligne1, "Pluie");
  EXPECT_EQ(lu.ligne2, std::string(25, 'a'));
  EXPECT_EQ(lu.note, std::string(399, 'n') + "é");
  EXPECT_EQ(lu.choix, "3");
  // A slot never written reads empty, without a choice.
  const ephemeride::NotesJour vide = ephemeride::lit_jour(f, dates::Date{2026, 2, 30});
  // 30 February falls on record 62, which holds 512 zero bytes; they must come back as empty text
  // and not as characters.
  EXPECT_EQ(vide.ligne1 + vide.ligne2 + vide.note, "");
  EXPECT_EQ(vide.choix, " ");
}

TEST_F(Ephemeride, FeastRecordsAndTheShippedCalendar) {
  struct Cas {
    dates::Date jour;
    int rang;
  };
  // Feast ranks use the same 31-day months but have no head record, so they are one less than
  // rang_jour: 31 + 29 = 60 for 29 February.
  for (const Cas& c : {Cas{{2026, 1, 1}, 1}, Cas{{2024, 2, 29}, 60}, Cas{{2026, 12, 31}, 372}})
    EXPECT_EQ(ephemeride::rang_fete(c.jour), c.rang);
  // The program folder's own file wins; a record past its end gives no feast.
  testsupport::write_all(programme.file("kq_img_093.gif"), txt::pad_right("Marie", 20) + txt::pad_right("Basile", 20));
  // The file just written has two records of 20 characters. 2 January reads the second; 3 January
  // would start at byte 40, where the file ends.
  EXPECT_EQ(ephemeride::fete_du_jour({2026, 1, 2}), "Basile");
  EXPECT_EQ(ephemeride::fete_du_jour({2026, 1, 3}), "");
  // The calendar shipped beside the programs: a name for every day, none for the days that do
  // not exist.
  std::remove(programme.file("kq_img_093.gif").c_str());
  testsupport::TempDir bin;
  // The bin folder is shared by the whole process, so it is put back at the end. The checks in
  // between are EXPECT, which do not leave the test early and skip that step.
  const std::string avant = sys::bin_folder();
  sys::set_bin_folder(bin.path());
  testsupport::write_all(bin.file("kq_img_093.gif"), testsupport::read_all(CAISSE_FICHIER_FETES));
  EXPECT_EQ(testsupport::read_all(bin.file("kq_img_093.gif")).size(), 372u * 20);
  EXPECT_EQ(ephemeride::fete_du_jour({2026, 11, 11}), "Martin");
  EXPECT_EQ(ephemeride::fete_du_jour({2026, 1, 3}), "Geneviève");
  EXPECT_EQ(ephemeride::fete_du_jour({2026, 12, 31}), "Sylvestre");
  // Rank 61 lies inside the 372 records, so the empty answer comes from a blank record and not
  // from the end of the file.
  EXPECT_EQ(ephemeride::fete_du_jour({2026, 2, 30}), "");
  // A leap year is walked so that 29 February is checked too.
  for (dates::Date d{2024, 1, 1}; d.year == 2024; d = dates::add_days(d, 1))
    EXPECT_NE(ephemeride::fete_du_jour(d), "") << dates::format(d);
  sys::set_bin_folder(avant);
}

TEST_F(Ephemeride, MoonAgeAndStripPlace) {
  struct Cas {
    dates::Date jour;
    int age, gauche;
  };
  // Each day of age moves the strip 735 further left: from age 1 to 15, -11585 - 14 * 735 =
  // -21875.
  for (const Cas& c : {Cas{{2024, 1, 11}, 1, -11585}, Cas{{2024, 1, 25}, 15, -21875},
                       // A leap year's days after February count one more day of the year.
                       Cas{{2024, 3, 1}, 21, -26285}, Cas{{2023, 3, 1}, 9, -17465}}) {
    EXPECT_EQ(ephemeride::age_lune(c.jour), c.age) << dates::format(c.jour);
    EXPECT_EQ(ephemeride::gauche_lune(c.age), c.gauche);
  }
}

TEST_F(Ephemeride, BirthdaysAndFeastNamesAreCountedOverLiveCustomers) {
  client(1, "MARTIN", "11-11-1990");
  client(2, "MARTIN-PAUL", "11/11/1985");
  // Same birthday and feast as the first two customers, but the (NUL) mark keeps this one out of
  // both counts.
  client(3, "(NUL)MARTIN", "11-11-1970");
  std::string plein(40, 'X');  // a name that fills its 40 characters and ends with the feast
  plein.replace(34, 6, "MARTIN");
  client(4, plein, "29-02-1980");
  client(5, "Martin Durand", "");
  client(6, "MARTINE", "12-11-1990");
  struct Cas {
    dates::Date jour;
    std::string fete;
    int anniversaires, fetes;
  };
  // The birthday matches on day and month with either separator. Five live names contain the
  // feast's letters but two count, so containing them is not enough. A blank feast counts nobody,
  // and a 29 February birthday is not moved to 28 February or 1 March in a common year.
  for (const Cas& c : {Cas{{2026, 11, 11}, "Martin", 2, 2}, Cas{{2026, 11, 11}, "  ", 2, 0},
                       Cas{{2024, 2, 29}, "Auguste", 1, 0}, Cas{{2025, 2, 28}, "Romain", 0, 0},
                       Cas{{2025, 3, 1}, "Aubin", 0, 0}}) {
    const ephemeride::Comptes n = ephemeride::compte_clients(c.jour, c.fete);
    EXPECT_EQ(n.anniversaires, c.anniversaires) << dates::format(c.jour);
    EXPECT_EQ(n.fetes, c.fetes) << dates::format(c.jour) << " " << c.fete;
  }
}

// ---- The page

class Fichinfo : public Ephemeride {
 protected:
  // The masks the clock's four digits show, minute units first.
  static std::vector<std::string> chiffres_montres(const fichinfo& f) {
    std::vector<std::string> v;
    // Line9 is laid out in groups of ten, one per digit: segment j of a place is at 10 * place +
    // j, with j from 0 to 6. The string built has the same order as segments_afficheur, so the two
    // compare directly.
    for (int place = 0; place < 4; ++place) {
      std::string m;
      for (int j = 0; j < 7; ++j) m += f.Line9[10 * place + j].visible() ? "1" : "0";
      v.push_back(m);
    }
    return v;
  }
};

TEST_F(Fichinfo, ClockDrawsTheMinuteOnceAndBlinksItsDots) {
  fichinfo f;
  // The response is registered before show_modal, which runs it while the page is open. It has to
  // close the page itself for show_modal to return.
  host->respond("fichinfo", [&](ui::Driver& d) {
    // 09:05: 5, 0, 9, 0 from the right.
    EXPECT_EQ(chiffres_montres(f), (std::vector<std::string>{"1011011", "1111110", "1011111", "1111110"}));
    // Index 7 of a group is outside the seven segments; 7 and 57 are the dots, which must blink
    // together.
    const bool points = f.Line9[7].visible();
    const unsigned long traces = f.Line9[3].change_count();
    d.wait(1000);
    EXPECT_NE(f.Line9[7].visible(), points);
    EXPECT_EQ(f.Line9[57].visible(), f.Line9[7].visible());
    EXPECT_EQ(f.Line9[3].change_count(), traces) << "digits redrawn within the minute";
    // Moving from 09:05 to 09:16 changes the minute, so the digits must now be redrawn; the tens
    // place goes from 0 to 1.
    dates::set_clock([] { return dates::DateTime{{2025, 12, 31}, 9, 16, 0}; });
    d.wait(1000);
    EXPECT_EQ(chiffres_montres(f)[1], "0000110");
    d.form().unload();
  });
  f.show_modal();
}

// The day's fields on the right stay as far inside the window's frame as the left side starts.
TEST_F(Fichinfo, TheFieldsFitTheFrame) {
  fichinfo f;
  host->respond("fichinfo", [&](ui::Driver& d) {
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{&f.Text1, &f.Text2, &f.Text3})
      EXPECT_GE(f.width() - (c->left() + c->width()), f.gflg.left()) << c->full_name();
    d.form().unload();
  });
  f.show_modal();
}

TEST_F(Fichinfo, StepsOverTheYearEndWritingEachDayIntoItsYear) {
  fichinfo f;
  host->respond("fichinfo", [&](ui::Driver& d) {
    EXPECT_EQ(d.caption("Label2"), "Mercredi");
    EXPECT_EQ(d.caption("Label44"), "31");
    EXPECT_EQ(d.caption("Label3"), "Décembre");
    EXPECT_EQ(d.caption("Label12"), " Commentaire");
    EXPECT_EQ(d.caption("Label13"), " Température");
    EXPECT_EQ(d.caption("Label14"), " ");
    d.control("Text1").set_text("Neige");
    d.control("Text3").set_text("Inventaire");
    // Stepping forward writes the day being left, then loads the next one, here from another year
    // file that does not exist yet.
    d.click("gfld");
    EXPECT_EQ(d.caption("Label44"), "01");
    EXPECT_EQ(d.caption("Label3"), "Janvier");
    EXPECT_EQ(d.caption("Label2"), "Jeudi");
    EXPECT_EQ(d.text("Text1"), "");
    // Typed after the step and followed by Escape, so this text must not reach record 2 of the new
    // year, which is checked below.
    d.control("Text1").set_text("Jamais écrit");
    d.key(ui::vbKeyEscape);
  });
  f.show_modal();
  EXPECT_EQ(txt::trim(recfile::get_text(enregistrement("hitan825.wdo", 373), 10, 25)), "Neige");
  EXPECT_EQ(txt::trim(recfile::get_text(enregistrement("hitan825.wdo", 373), 60, 400)), "Inventaire");
  EXPECT_EQ(testsupport::read_all(donnees.file("hitan826.wdo")).size(), static_cast<size_t>(kTailleAnnee));
  EXPECT_EQ(recfile::get_text(enregistrement("hitan826.wdo", 2), 10, 25), std::string(25, ' '));
  // The settings hold the default titles without the leading blank that the captions show.
  EXPECT_EQ(txt::rtrim(CAIS_INI::lit_parametre(2301)), "Commentaire");
  EXPECT_EQ(txt::rtrim(CAIS_INI::lit_parametre(2302)), "Température");

  // The next opening shows the day left; going back writes it and shows the year before again,
  // with the day written; Escape from a text box closes, a click on the large picture too.
  host->respond("fichinfo", [&](ui::Driver& d) {
    // The page object keeps its day between openings: it shows 1 January although the clock still
    // says 31 December.
    EXPECT_EQ(d.caption("Label44"), "01");
    d.click("gflg");
    EXPECT_EQ(d.text("Text1"), "Neige");
    d.control("Text1").set_text("Verglas");
    d.focus("Text1").key(ui::vbKeyEscape);
  });
  f.show_modal();
  EXPECT_EQ(dates::format(*f.jour()), "31-12-2025");
  host->respond("fichinfo", [&](ui::Driver& d) {
    d.control("Text1").set_text("Verglas");
    d.click("Image1");
  });
  f.show_modal();
  EXPECT_EQ(txt::trim(recfile::get_text(enregistrement("hitan825.wdo", 373), 10, 25)), "Neige");
}

TEST_F(Fichinfo, DayPictureChoiceIsKeptOnlyWhenMade) {
  fichinfo f;
  host->respond("fichinfo", [&](ui::Driver& d) { d.click("bt_prog", 0); });
  f.show_modal();
  // Offset 460 + 29 = 489, the place of the choice. Validating without picking a picture leaves a
  // blank there.
  EXPECT_EQ(enregistrement("hitan825.wdo", 373).substr(460 + 29, 1), " ");
  host->respond("fichinfo", [&](ui::Driver& d) {
    d.click("Image7", 4);
    EXPECT_EQ(d.caption("Label14"), "4");
    // This label validates like button 0: the record read below holds the choice.
    d.click("li_prog", 0);
  });
  f.show_modal();
  EXPECT_EQ(enregistrement("hitan825.wdo", 373).substr(460 + 29, 1), "4");
  host->respond("fichinfo", [&](ui::Driver& d) {
    EXPECT_EQ(d.caption("Label14"), "4");
    d.click("bt_prog", 0);
  });
  f.show_modal();
}

TEST_F(Fichinfo, DateChooserAndTitles) {
  fichinfo f;
  host->respond("fichinfo", [&](ui::Driver& d) {
    d.control("Text2").set_text("-3°");
    // The chooser answers through g.texte_travail: an empty text means cancelled, otherwise it
    // holds the date as dd-mm-yyyy.
    host->respond("ch_date", [](ui::Driver& c) {
      g.texte_travail = "";
      c.form().unload();
    });
    d.click("Label44");
    EXPECT_EQ(d.text("Text2"), "-3°") << "a cancelled choice rebuilds nothing";
    host->respond("ch_date", [](ui::Driver& c) {
      g.texte_travail = "14-07-2026";
      c.form().unload();
    });
    d.click("Label44");
    EXPECT_EQ(d.caption("Label44"), "14");
    // The month table holds this name in lower case, so the page raises the first letter itself.
    EXPECT_EQ(d.caption("Label3"), "Juillet");
    EXPECT_EQ(d.text("Text2"), "");
    // "Param": the first title validated, the second question cancelled.
    std::vector<std::string> questions;
    // The two answers are used in the order they are registered, one for each question, so the
    // first title is validated and the second cancelled.
    host->respond("form97", [&](ui::Driver& m) {
      questions.push_back(g.msg_texte);
      m.control("Text2").set_text("  Météo du matin  ");
      m.click("bt_prog", 6);
    });
    host->respond("form97", [&](ui::Driver& m) {
      questions.push_back(g.msg_texte);
      m.key(ui::vbKeyEscape);
    });
    d.click("bt_prog", 1);
    // The message carries the question and the current title, separated by a bar.
    EXPECT_EQ(questions, (std::vector<std::string>{"Entrez le libellé pour la première ligne ?|Commentaire",
                                                   "Entrez le libellé pour la deuxième ligne ?|Température"}));
    EXPECT_EQ(d.caption("Label12"), " Météo du matin");
    EXPECT_EQ(d.caption("Label13"), " Température");
    d.key(ui::vbKeyEscape);
  });
  f.show_modal();
  EXPECT_EQ(txt::rtrim(CAIS_INI::lit_parametre(2301)), "Météo du matin");
  // The temperature typed on 31 December was never written: choosing another date leaves the day
  // without saving it, unlike the step arrows.
  EXPECT_EQ(recfile::get_text(enregistrement("hitan825.wdo", 373), 35, 25), std::string(25, ' '));
}

}  // namespace
