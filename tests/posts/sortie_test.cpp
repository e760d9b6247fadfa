/*
 * Checks the closing screen of the till and the backup that can be started on leaving. The band on
 * the screen is worked out from the last line of dernqzip.txt and the current time, and a click on
 * a block returns its code through g.texte_travail. The backup first tells the cashier, updates
 * the lines of Qzi-Zip.ini and then starts the tool; the till is asked to end only if that start
 * succeeds. The plain functions are tested without a screen, the others through the post fixture.
 */
#include <filesystem>

#include "common/base/globals.h"
#include "common/posts/fin_programme.h"
#include "common/posts/sauvegar.h"
#include "common/posts/sortilog.h"
#include "common/stores/CAIS_INI.h"
#include "tests/posts/fixture.h"

namespace {

namespace fs = std::filesystem;
using testsupport::read_all;
using testsupport::write_all;

constexpr ui::Colour kRouge = ui::rgb(255, 0, 0), kVert = ui::rgb(128, 255, 128), kOrange = ui::rgb(255, 192, 128),
                     kJaunePale = ui::rgb(255, 255, 192);

TEST(EtatSauvegarde, TheBandTellsTheAgeOfTheLastArchive) {
  const std::string date = "Dernière sauvegarde effectuée le\r\n15/03/2024";
  // The ten digits before the extension give year, month, day, hour and minute: 2403150930 is
  // 15/03/2024 at 09:30. Age goes by calendar day, not by hours: the 16th is green until 23:59,
  // the 17th to the 19th orange, and the 20th red from midnight. The extension may be in capitals
  // but must end the name. A name without a readable date gives no text and pale yellow; a line
  // starting with #ECHEC# gives its own date in red, without the time.
  struct Cas {
    bool present;
    const char* ligne;
    dates::DateTime maintenant;
    std::string texte;
    ui::Colour couleur;
  } cas[] = {
      {false, "", {{2024, 3, 16}, 12}, "Pensez à effectuer des sauvegardes régulières", kRouge},
      {true, "C:\\Sauvegardes\\caisse2403150930.zip", {{2024, 3, 16}, 12}, date, kVert},
      {true, "/media/cle/2403150930.ZIP", {{2024, 3, 16}, 23, 59}, date, kVert},
      {true, "caisse2403150930.zip", {{2024, 3, 17}, 12}, date, kOrange},
      {true, "caisse2403150930.zip", {{2024, 3, 19}, 23, 59}, date, kOrange},
      {true, "caisse2403150930.zip", {{2024, 3, 20}, 0}, date, kRouge},
      {true, "caisse2403150930.rar", {{2024, 3, 16}, 12}, "", kJaunePale},
      {true, "123456.zip2403150930", {{2024, 3, 16}, 12}, "", kJaunePale},
      {true, "caisseAB03150930.zip", {{2024, 3, 16}, 12}, "", kJaunePale},
      {true, "", {{2024, 3, 16}, 12}, "", kJaunePale},
      {true, "#ECHEC#16-03-2024 18:05", {{2024, 3, 16}, 19}, "La dernière sauvegarde a échoué le\r\n16/03/2024", kRouge},
  };
  for (const auto& c : cas) {
    const sortilog::Etat e = sortilog::etat_sauvegarde(c.present, c.ligne, c.maintenant);
    EXPECT_EQ(e.texte, c.texte) << c.ligne;
    EXPECT_EQ(e.couleur, c.couleur) << c.ligne << " " << c.maintenant.date.day;
  }
}

class Sortie : public PostesTest {
 protected:
  // The function must close the screen, by a block or by user_close, for show_modal to return.
  void ouvre(std::function<void(ui::Driver&, sortilog&)> agit) {
    host->respond("sortilog", [agit](ui::Driver& d) { agit(d, static_cast<sortilog&>(d.form())); });
    ui::the<sortilog>().show_modal();
  }
};

TEST_F(Sortie, EachBlockAnswersItsCodeAndAClosedWindowKeepsTheWorkText) {
  const std::pair<const char*, const char*> choix[] = {
      {"Label11", "#EDZ#"}, {"Label12", "#SAV#"}, {"Label14", "#NSS#"}, {"Image10", "#FIN#"}};
  for (const auto& c : choix) {
    const char* controle = c.first;
    // A known text is set before each opening, so a code left by the previous block cannot pass
    // for the new answer.
    g.texte_travail = "avant";
    ouvre([controle](ui::Driver& d, sortilog&) { d.click(controle); });
    EXPECT_EQ(g.texte_travail, c.second);
  }
  g.texte_travail = "avant";
  ouvre([](ui::Driver&, sortilog& f) { f.user_close(); });
  EXPECT_EQ(g.texte_travail, "avant");
}

// The Z block is offered while the day is open, not once a post's Z has closed it.
TEST_F(Sortie, TheZOfADayClosedAlreadyIsNotOffered) {
  for (const bool clos : {false, true}) {
    // Today's date in parameter 5 marks the day as closed; an empty value leaves it open.
    CAIS_INI::ecrit_parametre(5, clos ? dates::today() : "");
    ouvre([clos](ui::Driver&, sortilog& f) {
      // The three controls form one block, so they must appear and vanish together.
      for (const ui::Control* c : std::initializer_list<const ui::Control*>{&f.Label11, &f.Label6, &f.Image11})
        EXPECT_EQ(c->visible(), !clos) << c->name();
      EXPECT_TRUE(f.Label12.visible());
      f.user_close();
    });
  }
  CAIS_INI::ecrit_parametre(5, "");
}

TEST_F(Sortie, ShowsTheLastBackupAndMovesTheRightColumnOnAWideScreen) {
  g.textes_edition[11] = "Caisse Brelun";
  // Only the last line counts: the older archive above it would give another date and a red band.
  // With the clock at 16 March, the archive of the 15th gives green.
  write_all(programme.file("dernqzip.txt"), "ancienne2401010800.zip\r\n/media/cle/caisse2403150930.zip\r\n");
  ouvre([](ui::Driver&, sortilog& f) {
    EXPECT_EQ(f.Label1.caption(), "Fermeture de Caisse Brelun");
    EXPECT_EQ(f.Label9.caption(), "Dernière sauvegarde effectuée le\r\n15/03/2024");
    EXPECT_EQ(f.Label10.back_colour(), kVert);
    // The text stands in its band, never beside an empty bar.
    EXPECT_TRUE(f.Label10.visible());
    // These four comparisons check that the band encloses the text on each side, left, top, right
    // and bottom.
    EXPECT_LE(f.Label10.left(), f.Label9.left());
    EXPECT_LE(f.Label10.top(), f.Label9.top());
    EXPECT_GE(f.Label10.left() + f.Label10.width(), f.Label9.left() + f.Label9.width());
    EXPECT_GE(f.Label10.top() + f.Label10.height(), f.Label9.top() + f.Label9.height());
    EXPECT_EQ(f.Label4.left(), 11880);
    EXPECT_FALSE(f.fond.visible());
    f.user_close();
  });
  // A last line that names no dated archive: no band.
  write_all(programme.file("dernqzip.txt"), "/media/cle/\r\n");
  ouvre([](ui::Driver&, sortilog& f) {
    EXPECT_EQ(f.Label9.caption(), "");
    EXPECT_FALSE(f.Label10.visible());
    f.user_close();
  });
  // A missing file differs from an unreadable last line: the band comes back, red, with the advice
  // to make backups.
  fs::remove(programme.file("dernqzip.txt"));
  g.mode_ecran_large = 1;
  ouvre([](ui::Driver&, sortilog& f) {
    EXPECT_EQ(f.Label9.caption(), "Pensez à effectuer des sauvegardes régulières");
    EXPECT_EQ(f.Label10.back_colour(), kRouge);
    // On a wide screen the right column moves by 5130, so Label4 goes from 11880 to 17010, and
    // Label2 grows by the same amount to span the gap.
    EXPECT_EQ(f.Label4.left(), 11880 + 5130);
    EXPECT_EQ(f.Label14.left(), 11370 + 5130);
    EXPECT_EQ(f.Label5.left(), 6300 + 5130);
    EXPECT_EQ(f.Label2.width(), 4605 + 5130);
    EXPECT_EQ(f.Label11.left(), 510);  // the left column stays
    f.user_close();
  });
}

TEST(Reglages, QziZipIniKeepsItsLinesAndGetsTheFolderAndTheProgram) {
  using V = std::vector<std::string>;
  EXPECT_EQ(sauvegar::reglages_mis_a_jour(V{"ancien", "E:", ""}, "/srv/donnees/"),
            (V{"/srv/donnees", "E:", "#L#brelun_caisse.exe"}));
  EXPECT_EQ(sauvegar::reglages_mis_a_jour(V{"ancien", "E:", "#L#autre.exe", "x"}, "C:\\donnees\\"),
            (V{"C:\\donnees", "E:", "#L#autre.exe", "x"}));
  EXPECT_EQ(sauvegar::reglages_mis_a_jour(V{}, "/srv/donnees"), (V{"/srv/donnees", "", "#L#brelun_caisse.exe"}));
  // 25 lines go in and 20 come out; index 19 is the last one kept.
  V longues(25, "ligne");
  const V r = sauvegar::reglages_mis_a_jour(longues, "/d/");
  ASSERT_EQ(r.size(), 20u);
  EXPECT_EQ(r[0], "/d");
  EXPECT_EQ(r[19], "ligne");
}

TEST_F(Sortie, ABackupWritesTheSettingsStartsTheToolAndEndsTheTill) {
  faux_programme("tolv07");
  write_all(programme.file("Qzi-Zip.ini"), "vieux\r\nF:\r\n\r\n");
  EXPECT_TRUE(sauvegar::lance_sauvegarde());
  // The temporary folder's path ends with a separator, which the settings file must not have.
  const std::string dossier = donnees.path().substr(0, donnees.path().size() - 1);
  EXPECT_EQ(read_all(programme.file("Qzi-Zip.ini")), dossier + "\r\nF:\r\n#L#brelun_caisse.exe\r\n");
  EXPECT_TRUE(lance("tolv07"));
  EXPECT_TRUE(fin_programme::demande());
  // The cashier is told before the till closes.
  EXPECT_EQ(messages,
            std::vector<std::string>{"La caisse va se fermer pendant la sauvegarde, elle redémarrera à la fin."});
}

TEST_F(Sortie, ABackupToolThatCannotStartIsToldAndTheTillStaysOpen) {
  // No fake tool was put in the bin folder, so the start fails after the announcement: two
  // messages, the second telling of the failure.
  EXPECT_FALSE(sauvegar::lance_sauvegarde());
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(messages[1].starts_with("Le programme de sauvegarde n'a pas pu être démarré")) << messages[1];
  EXPECT_FALSE(fin_programme::demande());
  const std::string dossier = donnees.path().substr(0, donnees.path().size() - 1);
  // The settings are written before the start is tried, so they remain after a failure. There was
  // no file before, hence the empty second line.
  EXPECT_EQ(read_all(programme.file("Qzi-Zip.ini")), dossier + "\r\n\r\n#L#brelun_caisse.exe\r\n");
}

}  // namespace
