// The events screen and the event files: a first event made for today, the card saved into its
// records and read back, the level table's counts, the number of levels, creation, archiving,
// the reset of the registrations and the event numbers shared between posts.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/dialogs/Form7.h"
#include "platform/picture/picture.h"
#include "platform/print/printer.h"
#include "platform/ui/headless.h"
#include "tests/support/postes.h"
#include "tests/support/tempdir.h"
#include "till/rentals/evenemm.h"
#include "till/rentals/evenements.h"

namespace {

namespace fs = std::filesystem;
namespace ev = evenements;

// Each test gets its own temporary folders, a clock frozen at 15 March 2026 10:00 and scripted
// answers to the dialogs, so file names, dates and numbers can be compared exactly. A test queues
// answers, acts on the screen inside ecran(), then reads the event file's records directly.
class Evenemm : public ::testing::Test {
 protected:
  testsupport::TempDir donnees, programme, pdf;
  std::vector<std::string> montres;
  // After "#P#" come the separator and then the quote character, a blank meaning no quotes. The
  // default here is a tab without quotes; the export test switches to a semicolon with quotes.
  std::string chemin_export, format_export = txt::pad_right("#P#\t 1", 20);
  ui::HeadlessScope host;
  // Each text shown by form97 or doubleoui is appended here in order. Tests clear it before an
  // action when they need to prove that nothing, or just one thing, was asked.
  std::vector<std::string> messages;
  // Answers of the message box, in order: "=text" types and validates, "annule" cancels,
  // "oui" / "non" answer a question; none left: Enter.
  std::deque<std::string> reponses;
  // Answers to the double confirmation, used from the front. An empty queue counts as a refusal,
  // so a test that forgets to queue one archives and resets nothing.
  std::deque<bool> confirmations;   // doubleoui
  std::deque<std::string> dates_choisies;  // ch_date, "" cancels

  void SetUp() override {
    // The globals outlive a test, so they are emptied before the folders are set. The parameter
    // file is closed and opened only after that, so that it is opened in this test's folder and
    // not in the previous one's.
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.chemin_programme = programme.path();
    // The date in new event names, the default start and end dates and the time stamped on
    // bookings all follow this fixed instant.
    dates::set_clock([] { return dates::DateTime{dates::Date{2026, 3, 15}, 10, 0, 0}; });
    CAIS_INI::ferme_parametres();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    host->respond("form97", [this](ui::Driver& d) {
      // The text is noted before any button is pressed, because the answer may let the screen go
      // on to its next question and overwrite g.msg_texte.
      messages.push_back(g.msg_texte);
      if (reponses.empty()) {
        d.key(ui::vbKeyReturn);
        return;
      }
      const std::string r = reponses.front();
      reponses.pop_front();
      // The buttons of bt_prog: 4 refuses, 5 cancels, 6 accepts or validates, and 7 upwards are
      // the choices of a menu. "mkm2" therefore presses button 9, the third choice.
      if (r == "annule") d.click("bt_prog", 5);
      else if (txt::starts_with(r, "mkm")) d.click("bt_prog", 7 + std::stoi(r.substr(3)));
      else if (r == "oui") d.click("bt_prog", 6);
      else if (r == "non") d.click("bt_prog", 4);
      else {
        // Whatever matched no keyword is typed without its first character: "=25" types 25 and "="
        // alone validates an empty text. A misspelt keyword would be typed too, short of its first
        // letter.
        d.control("Text2").set_text(r.substr(1));
        d.click("bt_prog", 6);
      }
    }, -1);
    host->respond("doubleoui", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      const bool oui = !confirmations.empty() && confirmations.front();
      if (!confirmations.empty()) confirmations.pop_front();
      // The answer goes back through g.msg_texte, which held the question until now; the push_back
      // above must therefore come first.
      g.msg_texte = oui ? "OUI" : "";
      d.form().unload();
    }, -1);
    print::ensure_application();
    print::set_pdf_folder(pdf.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    // Recording keeps what is drawn as a list of elements, which the printing tests search by
    // text, position and page. TearDown switches it off again.
    print::current().set_recording(true);
    host->respond("editxt", [this](ui::Driver& d) {
      montres.push_back("editxt:" + g.titre_dialogue);
      d.form().unload();
    }, -1);
    host->respond("Form7", [this](ui::Driver& d) {
      montres.push_back("Form7:" + g.format_export_ref + ":" + g.titre_dialogue);
      // The dialog returns its two results through globals: the path of the file to write and the
      // layout to write it in. Both are fields, so a test changes them before asking for the
      // export.
      g.msg_texte = chemin_export;
      g.format_export_ref = format_export;
      d.form().unload();
    }, -1);
    host->respond("ch_date", [this](ui::Driver& d) {
      // An empty queue gives an empty date, the same as a cancelled choice.
      g.texte_travail = dates_choisies.empty() ? "" : dates_choisies.front();
      if (!dates_choisies.empty()) dates_choisies.pop_front();
      d.form().unload();
    }, -1);
  }
  // The files are closed here because the temporary folders are destroyed just after, with the
  // fixture's other fields. The real clock is put back for tests that do not use this fixture.
  void TearDown() override {
    print::current().set_recording(false);
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_evenements();
    dates::set_clock(nullptr);
  }

  // Shows the screen and lets `fait` act on it; "Fin" unless `fait` closed it.
  void ecran(const std::function<void(evenemm&, ui::Driver&)>& fait) {
    // The handler runs while the screen is modal, so show_modal() returns only once `fait` is done
    // and the screen closed. Leaving by choisit(0) saves the card, which is why most tests check
    // the records after ecran() has returned.
    host->respond("evenemm", [&](ui::Driver& d) {
      auto& e = static_cast<evenemm&>(d.form());
      fait(e, d);
      if (e.visible()) e.choisit(0);
    });
    ui::the<evenemm>().show_modal();
  }

  // Reads record n, counted from 1, of 384 bytes. Record 1 is the heading with the counts, 3 and 4
  // the free text, 5 the places, 6 and 7 the explanations; person k is in record 10 + k.
  static enr_journal_ventes_ext fiche(const std::string& nom, int n) {
    recfile::File f(fichier_donnees(nom), 384);
    return enr_journal_ventes_ext::read(f, n);
  }
  static enr_journal_ventes_ext entete(const std::string& nom) { return fiche(nom, 1); }
  static int32_t libres(const std::string& nom) {
    enr_journal_ventes_ext e = entete(nom);
    return ev::places_libres(e);
  }
  static int32_t niveaux(const std::string& nom) {
    enr_journal_ventes_ext e = entete(nom);
    return ev::nombre_niveaux(e);
  }
  static int32_t personnes(const std::string& nom) {
    enr_journal_ventes_ext e = entete(nom);
    return ev::nombre_personnes(e);
  }
  static long taille(const std::string& nom) { return static_cast<long>(fs::file_size(fichier_donnees(nom))); }

  // Person k of event `nom`: level, sex code, status; the count of record 1 is raised.
  static void personne(const std::string& nom, int niveau, int sexe, const std::string& statut = " ") {
    recfile::File f(fichier_donnees(nom), 384);
    enr_journal_ventes_ext e = enr_journal_ventes_ext::read(f, 1);
    const int32_t k = ++ev::nombre_personnes(e);
    enr_journal_ventes_ext p;
    p.texte = "Martin";
    ev::niveau(p) = niveau;
    ev::sexe(p) = sexe;
    p.drapeau = statut;
    ASSERT_TRUE(p.write(f, 10 + k));
    ASSERT_TRUE(e.write(f, 1));
  }
  // Sets the number of levels in record 1 and the raw places text in record 5. Each level has four
  // characters from position 4 times its row: in "   010 020 :" row 1 reads 010 at position 4, row
  // 2 reads 020 at 8, and the colon at 12 leaves row 3 without a count.
  static void places(const std::string& nom, int niveaux, const std::string& texte) {
    recfile::File f(fichier_donnees(nom), 384);
    enr_journal_ventes_ext e = enr_journal_ventes_ext::read(f, 1);
    ev::nombre_niveaux(e) = niveaux;
    ASSERT_TRUE(e.write(f, 1));
    enr_journal_ventes_ext p = enr_journal_ventes_ext::read(f, 5);
    p.texte = texte;
    ASSERT_TRUE(p.write(f, 5));
  }
  // Joins the trimmed cells 0 to `derniere` of row r, each followed by "|". The columns are
  // letter, places, persons, places left, explanation, then the persons of sex codes 0 to 3.
  static std::string ligne(evenemm& e, int r, int derniere = 8) {
    std::string s;
    for (int c = 0; c <= derniere; ++c) s += txt::trim(e.g1.text_matrix(r, c)) + "|";
    return s;
  }
};

// Runs `travail` (post 0 and post 1) in two processes that start at the same instant; each
// must succeed.
void deux_postes(const std::function<bool(int)>& travail) {
  // The common start lies 200 ms ahead so that both processes are running before either begins;
  // without it the first could finish before the second starts and the two would never compete.
  const auto depart = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  testsupport::en_parallele(2, [&](int k) {
    std::this_thread::sleep_until(depart);
    return travail(k) ? 0 : 1;
  });
}

// Event number 1 on the frozen day: five digits for the number, then day, month and two-digit
// year.
constexpr const char* kPremier = "E_00001_150326_.wfv";

TEST_F(Evenemm, AFirstOpeningMakesTodaysEventAsksItsNameOnceAndRemembersIt) {
  ecran([&](evenemm& e, ui::Driver& d) {
    EXPECT_EQ(e.fichier_courant(), kPremier);
    EXPECT_TRUE(e.Frame2.visible());
    EXPECT_EQ(e.Label22.caption(), "179");
    EXPECT_FALSE(e.Label22.shown()) << "the icon's number stays off the card";
    EXPECT_EQ(e.Label4.caption(), "15-03-2026");
    EXPECT_EQ(e.Label12.caption(), "09H00");
    EXPECT_EQ(e.Label14.caption(), "19H00");
    // The name is not asked while the screen opens but by a timer a little later, so nothing has
    // been shown yet. The answer must be queued before the wait that lets the timer run.
    EXPECT_TRUE(messages.empty());
    reponses = {"=Visite des caves"};
    d.wait(1000);
    EXPECT_EQ(e.Label8.caption(), "Visite des caves");
    // Three more seconds pass to show that the question is not repeated once a name has been
    // given.
    d.wait(3000);
    EXPECT_EQ(messages, std::vector<std::string>{"Entrez le nom complet de l'évènement ?|"});
  });
  // A new file has nine records and no person. The first person goes to record 11, so the file
  // grows only with the first booking.
  EXPECT_EQ(taille(kPremier), 9 * 384);
  enr_journal_ventes_ext r1 = fiche(kPremier, 1);
  EXPECT_EQ(ev::nombre_niveaux(r1), 4);
  EXPECT_EQ(txt::left(r1.sceau, 10), "15-03-2026");
  // Parameter 3002 holds the last event number given; the next event takes the one after it.
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3002)), "1");
  // In the text of record 1 the name takes 40 characters from position 46, the dates start at 110
  // and the two hours follow each other from 120, five characters each.
  EXPECT_EQ(txt::mid(r1.texte, 46, 40), txt::pad_right("Visite des caves", 40));
  EXPECT_EQ(txt::mid(r1.texte, 120, 10), "09H0019H00");
  EXPECT_EQ(txt::mid(r1.texte, 110, 10), "15-03-2026");
  EXPECT_EQ(ev::icone(r1), 179);
  EXPECT_EQ(txt::trim(CAISSE::lit_fichier_evenements(2)), kPremier);

  // Opened again: the same event, named, not asked.
  messages.clear();
  ecran([&](evenemm& e, ui::Driver& d) {
    EXPECT_EQ(e.fichier_courant(), kPremier);
    d.wait(2000);
  });
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ev::fichiers(), std::vector<std::string>{kPremier});
}

// The events menu's left picture: the shop's own file of the program folder, else our stand-in,
// never an empty half.
TEST_F(Evenemm, TheMenuPictureIsTheShopsOwnFileElseOurStandIn) {
  ecran([&](evenemm& e, ui::Driver&) { EXPECT_FALSE(e.Image2.picture().empty()); });
  pic::Picture propre(3, 2, pic::rgb(0, 0, 255));
  ASSERT_TRUE(propre.save_png(programme.file("kq_img_049.gif")));
  ecran([&](evenemm& e, ui::Driver&) { EXPECT_EQ(e.Image2.picture().width(), 3); });
}

TEST_F(Evenemm, TheCardIsSavedIntoItsRecordsAndReadBack) {
  // A record holds 332 characters of text. The space is the 332nd, the very end of record 3, and
  // "suite" begins record 4: if the trailing space were trimmed on reading, the two parts would
  // come back joined.
  const std::string texte_libre = std::string(331, 'a') + " " + "suite";
  ecran([&](evenemm& e, ui::Driver&) {
    e.Label5.set_caption("Dégustations du terroir");  // longer than 15
    e.Label8.set_caption("Soirée");
    // These cells are only changed on the screen, without any save button; it is the closing of
    // the screen that must write them.
    e.g1.set_text_matrix(1, 1, "  12");
    e.g1.set_text_matrix(2, 1, "  150");
    e.g1.set_text_matrix(1, 4, std::string(60, 'x'));
    e.g1.set_text_matrix(2, 4, "Places assises");
    e.g1.set_text_matrix(7, 4, "niveau sept");
    e.Text15.set_text(texte_libre);
  });
  const std::string r5 = fiche(kPremier, 5).texte;
  // Counts are stored on three digits, so 12 becomes 012. Levels C and D have no count and keep
  // only their colon, at positions 12 and 16.
  EXPECT_EQ(r5, txt::pad_right("   012 150 :   :", 332));
  EXPECT_EQ(txt::trim(txt::mid(fiche(kPremier, 1).texte, 1, 15)), "Dégustations du");
  // The two records are read as one text in which row n has 50 characters from 50 * (n - 1) + 1.
  // Row 7 therefore covers 301 to 350: 32 characters end record 6 and 18 begin record 7. It is
  // saved although the event has only four levels.
  const std::string explications = fiche(kPremier, 6).texte + fiche(kPremier, 7).texte;
  EXPECT_EQ(txt::mid(explications, 1, 50), std::string(50, 'x'));
  EXPECT_EQ(txt::mid(explications, 51, 50), txt::pad_right("Places assises", 50));
  EXPECT_EQ(txt::mid(explications, 301, 50), txt::pad_right("niveau sept", 50));  // straddles records 6 and 7
  EXPECT_EQ(txt::mid(fiche(kPremier, 2).texte, 51, 50), txt::pad_right("Places assises", 50));
  EXPECT_EQ(fiche(kPremier, 3).texte, std::string(331, 'a') + " ");

  ecran([&](evenemm& e, ui::Driver&) {
    EXPECT_EQ(e.Text15.text(), texte_libre);
    EXPECT_EQ(ligne(e, 1, 4), "A|12||12|" + std::string(50, 'x') + "|");
    EXPECT_EQ(ligne(e, 3, 4), "C||||" "|");
    EXPECT_EQ(ligne(e, 5, 4), "|||||");
    // Two records hold 664 characters, so the last 36 of these 700 are dropped and must not run
    // over into record 5.
    e.Text15.set_text(std::string(700, 'b'));
  });
  EXPECT_EQ(fiche(kPremier, 4).texte, std::string(332, 'b'));
  EXPECT_EQ(taille(kPremier), 9 * 384);
}

TEST_F(Evenemm, TheLevelTableCountsTheActivePersonsByLevelAndSex) {
  // Opening and closing the screen creates the event file, which places() and personne() need to
  // exist.
  ecran([](evenemm&, ui::Driver&) {});
  places(kPremier, 3, "   010 020 :");
  for (int s : {0, 0, 1, 3}) personne(kPremier, 0, s);
  // Status "A" takes the person out of the counts: level B keeps its 20 places although a record
  // refers to it.
  personne(kPremier, 1, 0, "A");
  ecran([&](evenemm& e, ui::Driver&) {
    // Ten places less four persons leave six. The last four cells split those persons by sex code:
    // two of code 0, one of code 1, none of code 2, shown blank, and one of code 3.
    EXPECT_EQ(ligne(e, 1), "A|10|4|6||2|1||1|");
    EXPECT_EQ(ligne(e, 2), "B|20||20||||||");
    EXPECT_EQ(ligne(e, 3), "C|||||||||");
    EXPECT_EQ(ligne(e, 4), "|||||||||");
    EXPECT_EQ(txt::trim(e.g2.text_matrix(0, 1)) + " " + txt::trim(e.g2.text_matrix(0, 2)) + " " +
                  txt::trim(e.g2.text_matrix(0, 3)),
              "30 4 26");
  });
  // Closing the screen also stores the total of places left in record 1: 10 + 20 - 4 = 26.
  EXPECT_EQ(libres(kPremier), 26);

  // Overbooked: 12 places, 14 persons.
  places(kPremier, 3, "   012 020 :");
  for (int k = 0; k < 10; ++k) personne(kPremier, 0, 0);
  ecran([&](evenemm& e, ui::Driver&) { EXPECT_EQ(txt::trim(e.g1.text_matrix(1, 3)), "-2"); });
  // The shortage on A is taken off the total and not cut to zero: 12 + 20 - 14 = 18.
  EXPECT_EQ(libres(kPremier), 18);
}

TEST_F(Evenemm, PlacesAndExplanationsOfALevelAreEditedOnTheTable) {
  struct Cas {
    std::string reponse, attendu;
  };
  // A number from 1 to 999 replaces the count, zero or a text that is no number empties the cell,
  // and a cancelled or too large answer leaves the 7 as it was.
  for (const Cas& c : {Cas{"=25", "25"}, Cas{"=0", ""}, Cas{"=abc", ""}, Cas{"annule", "7"}, Cas{"=1000", "7"}}) {
    ecran([&](evenemm& e, ui::Driver&) {
      // The event keeps its saved count from one case to the next, so each case puts back the same
      // starting value.
      e.g1.set_text_matrix(1, 1, "  7");
      messages.clear();
      reponses = {c.reponse};
      e.edite_niveau(1, 1);
      EXPECT_EQ(txt::trim(e.g1.text_matrix(1, 1)), c.attendu) << c.reponse;
      if (c.reponse == "=1000") {
        EXPECT_EQ(messages.back(), "Un niveau ne peut pas compter plus de 999 places !");
      }
    });
  }
  ecran([&](evenemm& e, ui::Driver&) {
    messages.clear();
    e.edite_niveau(5, 1);  // below the last level: nothing asked
    EXPECT_TRUE(messages.empty());
    reponses = {"=Menu enfant"};
    e.edite_niveau(2, 4);
    EXPECT_EQ(e.g1.text_matrix(2, 4), "Menu enfant");
    reponses = {"="};
    e.edite_niveau(2, 4);
    EXPECT_EQ(e.g1.text_matrix(2, 4), "");
  });
}

TEST_F(Evenemm, TheNumberOfLevelsOnlyGrowsUpToTwelve) {
  struct Cas {
    int avant;
    std::string reponse;
    int apres;
  };
  // 20 is brought down to 12, a number below the present one or an empty answer changes nothing,
  // and 7 is taken as typed.
  for (const Cas& c : {Cas{4, "=20", 12}, Cas{6, "=3", 6}, Cas{4, "=", 4}, Cas{4, "=7", 7}}) {
    ecran([](evenemm&, ui::Driver&) {});
    places(kPremier, c.avant, "");
    ecran([&](evenemm& e, ui::Driver&) {
      reponses = {c.reponse};
      e.choisit(9);
      // The letter follows the row: 64 + 7 is "G" and 64 + 12 is "L". The row after it must be
      // blank, except at 12, where no further level can exist.
      EXPECT_EQ(txt::trim(e.g1.text_matrix(c.apres, 0)), std::string(1, static_cast<char>(64 + c.apres)));
      if (c.apres < 12) {
        EXPECT_EQ(e.g1.text_matrix(c.apres + 1, 0), "");
      }
    });
    EXPECT_EQ(niveaux(kPremier), c.apres) << c.reponse;
  }
  // A damaged file counting more than twelve levels is told and left as it is.
  places(kPremier, 40, "");
  ecran([&](evenemm& e, ui::Driver&) {
    reponses = {"=12"};
    e.choisit(9);
  });
  EXPECT_EQ(messages.back(),
            "Le fichier de l'évènement est endommagé : il compte 40 niveaux (au plus 12) ; le nombre de niveaux n'est "
            "pas modifié.");
  EXPECT_EQ(niveaux(kPremier), 40);
}

TEST_F(Evenemm, AnEndDateBeforeTheEventIsRefusedAndAnEmptyListChoiceEmptiesTheCategory) {
  ecran([&](evenemm& e, ui::Driver&) {
    // The event starts on the 15th, so the 14th is refused with a message. The 15th itself is
    // accepted: an event may end on the day it starts.
    dates_choisies = {"14-03-2026", "15-03-2026", ""};
    e.Label13.on_click();
    EXPECT_EQ(messages.back(), "Incohérence de dates !");
    EXPECT_EQ(e.Label13.caption(), "15-03-2026");
    // The caption is moved to the 20th first, otherwise accepting the 15th would look the same as
    // doing nothing.
    e.Label13.set_caption("20-03-2026");
    e.Label13.on_click();
    EXPECT_EQ(e.Label13.caption(), "15-03-2026");
    e.Label13.on_click();  // cancelled
    EXPECT_EQ(e.Label13.caption(), "15-03-2026");

    std::string cle;
    // The list screen is replaced by a handler that notes what it was asked to show and returns an
    // empty choice. The category reaches it padded to its 15 characters.
    CAISSE::enregistre_ecran("paradi", [&] {
      cle = g.cle_recherche_liste + "|" + std::to_string(g.type_liste) + "|" + g.titre_dialogue;
      g.texte_travail = "";
    });
    e.Label5.set_caption("Visites");
    e.Label5.on_dbl_click();
    EXPECT_EQ(cle, "001:015:Visites        |125|Code catégorie");
    EXPECT_EQ(e.Label5.caption(), "");
  });
  // The handler refers to `cle`, which is gone once the screen has closed, so it must not stay
  // registered for a later test.
  CAISSE::enregistre_ecran("paradi", nullptr);
}

TEST_F(Evenemm, CreatingAnEventSavesTheCardAndTakesTheNextNumber) {
  ecran([&](evenemm& e, ui::Driver&) {
    e.Label8.set_caption("Premier");
    reponses = {"oui"};
    // The question is accepted but no date follows. No number is used up either: the next event
    // made below is number 2.
    dates_choisies = {""};  // the date cancelled: the current event stays, saved
    e.choisit(1);
    EXPECT_EQ(e.fichier_courant(), kPremier);
    reponses = {"non"};
    e.choisit(1);
    // Two events on the same day are allowed, since the number alone keeps their file names apart.
    for (int k = 0; k < 2; ++k) {
      reponses = {"oui"};
      dates_choisies = {"20-06-2026"};
      e.choisit(1);
    }
    EXPECT_EQ(e.fichier_courant(), "E_00003_200626_.wfv");
    EXPECT_EQ(e.Label4.caption(), "20-06-2026");
    EXPECT_EQ(e.Label8.caption(), "");
  });
  // The name was typed but never saved by hand; creating another event has to store the current
  // card before replacing it.
  EXPECT_EQ(txt::trim(txt::mid(fiche(kPremier, 1).texte, 46, 40)), "Premier");
  EXPECT_EQ(ev::fichiers(), (std::vector<std::string>{kPremier, "E_00002_200626_.wfv", "E_00003_200626_.wfv"}));
  // The date in the heading is the day chosen for the event and not today's.
  EXPECT_EQ(txt::left(fiche("E_00002_200626_.wfv", 1).sceau, 10), "20-06-2026");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3002)), "3");
}

TEST_F(Evenemm, ArchivingRenamesTheFileAndShowsTheLastOneLeft) {
  ecran([&](evenemm& e, ui::Driver&) {
    reponses = {"oui"};
    dates_choisies = {"20-06-2026"};
    e.choisit(1);
    // The refusal comes first, to show that the file keeps its name and stays current until the
    // double confirmation is given.
    confirmations = {false};
    e.choisit(19);
    EXPECT_EQ(e.fichier_courant(), "E_00002_200626_.wfv");
    confirmations = {true};
    e.choisit(19);
    EXPECT_EQ(e.fichier_courant(), kPremier);
    EXPECT_TRUE(e.Frame2.visible());
    // An archive of that name already there: told, kept, the event stays current.
    std::ofstream(fichier_donnees(std::string(kPremier) + ".888")) << "ancien";
    messages.clear();
    confirmations = {true};
    e.choisit(19);
    EXPECT_EQ(e.fichier_courant(), kPremier);
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("existe déjà"), std::string::npos);
  });
  // Archiving adds ".888" to the name. Such a name is no longer an event file, so fichiers() does
  // not list it.
  EXPECT_TRUE(fs::exists(fichier_donnees("E_00002_200626_.wfv.888")));
  EXPECT_TRUE(fs::exists(fichier_donnees(kPremier)));
  std::ifstream ancien(fichier_donnees(std::string(kPremier) + ".888"));
  std::string contenu;
  std::getline(ancien, contenu);
  EXPECT_EQ(contenu, "ancien");

  // The only event archived: a new one for today.
  fs::remove(fichier_donnees(std::string(kPremier) + ".888"));
  ecran([&](evenemm& e, ui::Driver&) {
    confirmations = {true};
    e.choisit(19);
    // Numbering goes on from parameter 3002 and not from the files present: 1 and 2 are archived,
    // and the new event still gets 3.
    EXPECT_EQ(e.fichier_courant(), "E_00003_150326_.wfv");
  });
  EXPECT_EQ(ev::fichiers(), std::vector<std::string>{"E_00003_150326_.wfv"});
}

TEST_F(Evenemm, ARememberedEventWhoseFileIsGoneIsStartedAgainOnItsDay) {
  // Only the name is remembered, no file of that name exists. The screen takes the day from the
  // name and makes a new nine-record file under it.
  ASSERT_TRUE(ev::memorise_dernier("E_00042_241225_.wfv"));
  ecran([&](evenemm& e, ui::Driver&) { EXPECT_EQ(e.Label4.caption(), "24-12-2025"); });
  EXPECT_EQ(taille("E_00042_241225_.wfv"), 9 * 384);
  // A remembered text that names no event file is not followed.
  ASSERT_TRUE(ev::memorise_dernier("../wfichdir.wdo"));
  ecran([&](evenemm& e, ui::Driver&) { EXPECT_EQ(e.fichier_courant(), "E_00042_241225_.wfv"); });
}

TEST_F(Evenemm, TheResetOfTheRegistrationsIsAskedFirst) {
  ecran([](evenemm&, ui::Driver&) {});
  for (int k = 0; k < 9; ++k) personne(kPremier, 0, 0);
  ecran([&](evenemm& e, ui::Driver&) {
    confirmations = {false};
    e.Command1.on_click();
    // The count is read from the file while the screen is still open, so the effect of each answer
    // is seen on the spot.
    EXPECT_EQ(personnes(kPremier), 9);
    confirmations = {true};
    e.Command1.on_click();
  });
  EXPECT_EQ(personnes(kPremier), 0);
  // Ten records and nine persons make 19. Only the count in record 1 goes back to zero, so
  // whatever lies beyond that count must be ignored when reading.
  EXPECT_EQ(taille(kPremier), 19 * 384);  // the persons' records stay
  personne(kPremier, 1, 1);
  // The new person has taken record 11, and the eight old records after it are not counted. With
  // no places on level B, one person gives -1.
  ecran([&](evenemm& e, ui::Driver&) { EXPECT_EQ(ligne(e, 2, 3), "B||1|-1|"); });
}

TEST_F(Evenemm, TwoPostsCreatingEventsAtOnceGetDistinctNumbers) {
  constexpr int par_poste = 400;
  const std::string sortie = donnees.path() + "/noms";
  deux_postes([&](int k) {
    // A file opened before the split into processes would be shared, with one read and write
    // position for both. Opening it again gives each process its own.
    CAIS_INI::ferme_parametres();  // each post its own opening of the file
    bool ok = CAIS_INI::ouvre_parametres();
    std::ofstream out(sortie + std::to_string(k));
    for (int i = 0; i < par_poste && ok; ++i) {
      std::string erreur;
      const std::string nom = ev::nouveau_nom(dates::Date{2026, 3, 15}, erreur);
      ok = !nom.empty();
      out << nom << "\n";
    }
    out.close();
    return ok;
  });
  std::set<std::string> noms;
  for (int k = 0; k < 2; ++k) {
    std::ifstream in(sortie + std::to_string(k));
    for (std::string l; std::getline(in, l);) noms.insert(l);
  }
  // A number given twice would put the same name in both lists and make the set smaller than 800.
  EXPECT_EQ(noms.size(), 2u * par_poste);
  CAIS_INI::ferme_parametres();
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  // The last number equals the count of names, so none was skipped either. The file is opened
  // again first, to read what the two processes wrote.
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3002)), std::to_string(2 * par_poste));
}

// A booking from the creation panel: `personnes` on level `niveau` under `nom`.
void reserve(evenemm& e, const std::string& nom, int niveau, const std::string& personnes) {
  e.choisit(8);
  e.Text1.set_text(nom);
  e.Label17.set_caption(std::to_string(niveau));
  e.Label16.set_caption(personnes);
  e.choisit(15);
}
// Row 0 is the heading, and the table may have blank rows after the last person; those are left
// out.
std::vector<std::string> noms_listes(evenemm& e) {
  std::vector<std::string> v;
  for (int r = 1; r < e.g3.rows(); ++r)
    if (!e.g3.text_matrix(r, 0).empty()) v.push_back(e.g3.text_matrix(r, 0));
  return v;
}

TEST_F(Evenemm, ABookingAppendsItsPersonsAsOneGroupAndListsIt) {
  ecran([](evenemm&, ui::Driver&) {});
  for (int k = 0; k < 5; ++k) personne(kPremier, 0, 0);
  // Parameter 3006 holds the last group number given, so this booking must get 42.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(3006, "41"));
  const std::string chef = "Dupont-Lajoie de la Fontaine Émile";  // over 30 characters
  ecran([&](evenemm& e, ui::Driver&) {
    reserve(e, chef, 1, "3");
    EXPECT_TRUE(e.Frame3.visible());
    EXPECT_EQ(noms_listes(e).size(), 3u);  // the new group alone
  });
  EXPECT_EQ(personnes(kPremier), 8);
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3006)), "42");
  // Five persons already fill records 11 to 15, so the three new ones follow in 16 to 18.
  for (int r : {16, 17, 18}) {
    enr_journal_ventes_ext p = fiche(kPremier, r);
    EXPECT_EQ(ev::groupe(p), 42);
    EXPECT_EQ(ev::niveau(p), 1);
    EXPECT_EQ(ev::sexe(p), 0);
    EXPECT_EQ(p.drapeau, " ");
    EXPECT_EQ(txt::trim(p.sceau), "15-03-2026 10:00");
    // The person in charge comes first with the whole name. A companion's prefix takes 20
    // characters, which leaves 30 of the field's 50 for the name; this one has 34 and loses its
    // last four.
    EXPECT_EQ(txt::mid(p.texte, 1, 50),
              r == 16 ? txt::pad_right(chef, 50) : "  -  Accompagnant : " + txt::left(chef, 30)) << r;
  }

  // An empty name, a refused large booking: nothing written.
  ecran([&](evenemm& e, ui::Driver&) {
    messages.clear();
    reserve(e, "  ", 0, "2");
    EXPECT_EQ(messages, std::vector<std::string>{"Vous devez indiquer un Nom"});
    reponses = {"non"};
    // After the refusal for an empty name the panel is still open, so the fields are filled again
    // without choisit(8).
    e.Text1.set_text("Club");
    e.Label16.set_caption("12");
    e.choisit(15);
    EXPECT_EQ(messages.back(), "Vous avez entré un nb important de 12 personnes, confirmez ?");
    // Above 50: 50, under the proposed name.
    reponses = {"oui"};
    reserve(e, "Nom du responsable", 0, "60");
    e.choisit(8);
    e.choisit(15);  // the panel left as it opened: one person under "Nom du responsable"
  });
  // The 60 persons asked for are cut to 50. The refused bookings add no person and, as the next
  // check shows, use no group number: 42 is followed by 43 and 44 for the two accepted ones.
  EXPECT_EQ(personnes(kPremier), 8 + 50 + 1);
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3006)), "44");
  EXPECT_EQ(txt::trim(txt::left(fiche(kPremier, 10 + 59).texte, 50)), "Nom du responsable");
}

TEST_F(Evenemm, AfterTheResetTheNextBookingTakesRecordElevenAgain) {
  ecran([](evenemm&, ui::Driver&) {});
  for (int k = 0; k < 9; ++k) personne(kPremier, 0, 0);
  ecran([&](evenemm& e, ui::Driver&) {
    confirmations = {true};
    e.Command1.on_click();
    // The count starts again from zero, so these two persons overwrite records 11 and 12 of the
    // nine left behind.
    reserve(e, "Martin", 0, "2");
    e.choisit(7);
    EXPECT_EQ(txt::trim(e.g1.text_matrix(1, 2)), "2");
  });
  EXPECT_EQ(personnes(kPremier), 2);
  EXPECT_EQ(txt::trim(txt::left(fiche(kPremier, 11).texte, 50)), "Martin");
}

TEST_F(Evenemm, TwoPostsBookingOnOneEventLoseNoPerson) {
  ecran([](evenemm&, ui::Driver&) {});
  constexpr int par_poste = 150;
  deux_postes([&](int k) {
    recfile::File f(fichier_donnees(kPremier), 384);
    bool ok = f.is_open();
    for (int i = 0; i < par_poste && ok; ++i) {
      enr_journal_ventes_ext p;
      p.texte = "P" + std::to_string(k) + "-" + std::to_string(i);
      p.drapeau = " ";
      std::string erreur;
      // ajoute_personne() gives the person's number, or a value not above zero on failure. Finding
      // the next place and raising the count must be one step between processes, otherwise two
      // posts would write the same record.
      ok = ev::ajoute_personne(f, p, erreur) > 0;
    }
    return ok;
  });
  // A lost update of the count shows here; two persons written to one record show below as fewer
  // than 300 different texts. The order in which the posts alternate does not matter.
  EXPECT_EQ(personnes(kPremier), 2 * par_poste);
  std::set<std::string> vus;
  for (int k = 1; k <= 2 * par_poste; ++k) vus.insert(txt::trim(fiche(kPremier, 10 + k).texte));
  EXPECT_EQ(vus.size(), 2u * par_poste);
}

TEST_F(Evenemm, GroupActionsEraseOneOrTheListedGroupOrAddCompanions) {
  ecran([&](evenemm& e, ui::Driver&) {
    reserve(e, "Leroy", 2, "3");    // k 1 to 3
    reserve(e, "Bernard", 0, "1");  // k 4
    // choisit(11) lists the persons of all groups, where a booking had listed its own group only.
    // Row 1 is then Leroy, in record 11.
    e.choisit(11);
    EXPECT_EQ(noms_listes(e).size(), 4u);
    // Column 3 turns the sex code round.
    for (int attendu : {1, 2, 3, 0}) {
      e.clic_resa(1, 3);
      enr_journal_ventes_ext p = fiche(kPremier, 11);
      EXPECT_EQ(ev::sexe(p), attendu);
    }
    e.clic_resa(1, 3);  // sex code 1 for what follows
    // "Ajouter" from the person in charge: companions copying level, sex and group.
    reponses = {"mkm2", "=2", "oui"};
    e.clic_resa(1, 5);
    EXPECT_EQ(messages[messages.size() - 3].substr(0, 16), "ON|Voulez vous :");
    EXPECT_NE(messages[messages.size() - 3].find("- Effacer les 3 réservations du groupe (Toutes)"), std::string::npos);
    // The two companions go after Bernard, in records 15 and 16. A group is held together by its
    // number and not by neighbouring records.
    enr_journal_ventes_ext ajoute = fiche(kPremier, 16), chef = fiche(kPremier, 11);
    EXPECT_EQ(txt::trim(txt::left(ajoute.texte, 50)), "-  Accompagnant : Leroy");
    EXPECT_EQ(ev::niveau(ajoute), 2);
    EXPECT_EQ(ev::sexe(ajoute), 1);
    EXPECT_EQ(ev::groupe(ajoute), ev::groupe(chef));
    // A search lists the person in charge and the companions; "Toutes" erases those listed.
    reponses = {"=LEROY"};
    e.choisit(14);
    EXPECT_EQ(noms_listes(e).size(), 5u);
    // The choices count from 0: this person, the whole listed group, then adding companions. One
    // of six persons is erased and the list goes back to all groups, so five remain, Bernard among
    // them.
    reponses = {"mkm0", "oui"};
    e.clic_resa(2, 5);  // one companion
    EXPECT_EQ(noms_listes(e).size(), 5u);  // listed again, all groups: one fewer
    // The group has 5 - 1 = 4 persons left, which is the number the question must give. Refused,
    // it erases nothing, and the same choice can be made again.
    reponses = {"mkm1", "non"};
    e.clic_resa(1, 5);
    EXPECT_EQ(messages.back(), "ON|Confirmez l'effacement de 4 Réservation(s) ?");
    reponses = {"mkm1", "oui"};
    e.clic_resa(1, 5);
    e.choisit(11);
    EXPECT_EQ(noms_listes(e), std::vector<std::string>{"Bernard"});
    e.choisit(7);
    EXPECT_EQ(txt::trim(e.g1.text_matrix(1, 2)), "1");
    EXPECT_EQ(txt::trim(e.g1.text_matrix(3, 2)), "");
  });
  // Erasing marks the records and does not move the others, so the count still covers six persons
  // although only Bernard is active.
  EXPECT_EQ(personnes(kPremier), 6);
}

TEST_F(Evenemm, TheMonthPlanningMarksTheDaysAndListsTheMonthsEvents) {
  // Two events on 5 March, one on 20 March, one in March 2025 and one in April.
  struct Ev {
    const char* nom;
    int libres;
    const char* titre;
  };
  // Number 7 is made before number 3 and one event has the same day and month a year earlier, so
  // the order of creation or a test on the month alone would give a wrong list.
  for (const Ev& x : {Ev{"E_00007_050326_.wfv", 0, "Dégustation"}, Ev{"E_00003_050326_.wfv", -2, "Visite"},
                      Ev{"E_00004_200326_.wfv", 12, "Cours"}, Ev{"E_00005_050325_.wfv", 3, "Ancien"},
                      Ev{"E_00006_050426_.wfv", 3, "Avril"}}) {
    std::string erreur;
    recfile::File f;
    ASSERT_TRUE(ev::ouvre(f, x.nom, *ev::date_du_nom(x.nom), erreur)) << erreur;
    enr_journal_ventes_ext r = enr_journal_ventes_ext::read(f, 1);
    // The name starts at position 46 of the text, hence the 45 blanks before it.
    r.texte = txt::pad_right("", 45) + x.titre;
    ev::places_libres(r) = x.libres;
    ev::icone(r) = 181;
    ASSERT_TRUE(r.write(f, 1));
  }
  // Nine filler characters put month m at position 10 * m, with ten characters per name: March is
  // at 30.
  g.mois_noms = "xxxxxxxxx";
  for (const char* m : {"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août", "Septembre",
                        "Octobre", "Novembre", "Décembre"})
    g.mois_noms += txt::pad_right(m, 10);
  ecran([&](evenemm& e, ui::Driver&) {
    e.choisit(17);
    EXPECT_TRUE(e.Frame_mois.visible());
    EXPECT_EQ(e.Label24.caption(), "Mars 2026");
    // 1 March 2026 is a Sunday.
    EXPECT_EQ(txt::trim(e.g9.text_matrix(1, 6)), "1");
    EXPECT_EQ(e.g9.text_matrix(1, 5), "");
    EXPECT_EQ(txt::trim(e.g9.text_matrix(6, 1)), "31");
    // A marked day carries a picture 20 wide; a day without an event has none or one of another
    // width.
    auto marque = [&](int r, int c) { return e.g9.cell_picture(r, c) && e.g9.cell_picture(r, c)->width() == 20; };
    EXPECT_TRUE(marque(2, 3));   // the 5th
    EXPECT_TRUE(marque(4, 4));   // the 20th
    EXPECT_FALSE(marque(2, 4));  // the 6th
    struct Ligne {
      std::string jour, nom, dispo, fichier;
    };
    // Events of one day are ordered by number. No place left shows as "-" and an overbooking as a
    // negative number. The blank fourth row proves that March 2025 and April are left out, and
    // that opening the screen made no event for today.
    const Ligne attendu[] = {{"5", "Visite", "-2 ", "E_00003_050326_.wfv"},
                             {"5", "Dégustation", "-", "E_00007_050326_.wfv"},
                             {"20", "Cours", "12 ", "E_00004_200326_.wfv"},
                             {"", "", "", ""}};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(e.g10.text_matrix(i + 1, 0), attendu[i].jour) << i;
      EXPECT_EQ(e.g10.text_matrix(i + 1, 2), attendu[i].nom) << i;
      EXPECT_EQ(e.g10.text_matrix(i + 1, 3), attendu[i].dispo) << i;
      EXPECT_EQ(e.g10.text_matrix(i + 1, 6), attendu[i].fichier) << i;
    }
    EXPECT_EQ(e.g10.rows(), 51);
    // Three months back: December 2025.
    for (int k = 0; k < 3; ++k) e.fll[2].on_click();
    EXPECT_EQ(e.Label23.caption(), "12-2025");
    EXPECT_EQ(e.Label24.caption(), "Décembre 2025");
    for (int k = 0; k < 2; ++k) e.fll[3].on_click();
    EXPECT_EQ(e.Label23.caption(), "02-2026");
    e.fll[3].on_click();
    // A double click on a listed event opens it.
    e.ouvre_du_planning(1);
    EXPECT_EQ(e.fichier_courant(), "E_00003_050326_.wfv");
    EXPECT_FALSE(e.Frame_mois.visible());
    EXPECT_EQ(e.Label8.caption(), "Visite");
    // A double click on a day creates an event on it, after the question.
    e.choisit(17);
    reponses = {"oui"};
    // Row 2, column 3 is Thursday the 5th. The cell gives the date, so no date is asked, only the
    // confirmation.
    e.cree_au_jour(2, 3);
    EXPECT_EQ(messages.back(), "ON|Voulez vous confirmer la création d'un nouvel évenement le 05-03-2026 ?");
    EXPECT_EQ(e.fichier_courant(), "E_00001_050326_.wfv");  // numbered from parameter 3002, blank here
    EXPECT_EQ(e.Label4.caption(), "05-03-2026");
    e.choisit(17);
    // Row 1, column 0 is the Monday before the 1st, with no day in it: nothing is asked and the
    // planning stays open.
    e.cree_au_jour(1, 0);  // a blank cell
    EXPECT_TRUE(e.Frame_mois.visible());
  });
}

TEST_F(Evenemm, FebruaryHasItsDaysAndOtherYearsAreNotListed) {
  struct Cas {
    const char* mois;
    const char* dernier;
    int ligne, colonne;
  };
  // February 2028 starts on a Tuesday and has 29 days; February 2100 starts on a Monday, 28 days.
  for (const Cas& c : {Cas{"02-2028", "29", 5, 1}, Cas{"02-2100", "28", 4, 6}}) {
    ecran([&](evenemm& e, ui::Driver&) {
      e.Label23.set_caption(c.mois);
      e.affiche_planning();
      EXPECT_EQ(txt::trim(e.g9.text_matrix(c.ligne, c.colonne)), c.dernier) << c.mois;
      EXPECT_EQ(e.g10.text_matrix(1, 6), "") << c.mois;
    });
  }
}

TEST_F(Evenemm, TheExportWritesTheHeadingAndTheListedParticipants) {
  chemin_export = donnees.path() + "/export.txt";
  format_export = txt::pad_right("#P#;\"1", 20);
  auto lignes = [&] {
    // Binary mode keeps the bytes as they were written, so the comparisons below also check the
    // carriage return at each line's end and the one-byte accented letters.
    std::ifstream in(chemin_export, std::ios::binary);
    std::vector<std::string> v;
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
  };
  ecran([&](evenemm& e, ui::Driver&) {
    e.Label8.set_caption("Soirée");
    e.Label5.set_caption("Vins");
    // The name holds both the quote and the separator, the two characters that could break a line
    // into wrong fields.
    reserve(e, "O\"Neil; Anne", 1, "1");
    reponses = {"=Végétarien"};
    e.clic_resa(1, 4);
    reserve(e, "Petit", 0, "1");
    e.choisit(11);
    reponses = {"oui"};
    e.choisit(23);
  });
  const std::vector<std::string> l = lignes();
  ASSERT_EQ(l.size(), 9u);
  // The literal is cut in two because the "e" would otherwise be read as one more digit of the
  // \xE9 escape.
  EXPECT_EQ(l[0], "\"15-03-2026 : Soir\xE9" "e\";\r");
  EXPECT_EQ(l[1], "\"Du 15-03-2026 \xE0 09H00, jusqu'au 15-03-2026 \xE0 19H00\";\r");
  EXPECT_EQ(l[2], "\"Cat\xE9gorie : Vins\";\r");
  EXPECT_EQ(l[6], "\"Nom\";\"Contact\";\"Niv\";\"Sexe\";\"Divers\";\r");
  // The quote inside the name is doubled and the semicolon stays, protected by the quotes around
  // the field. Level 1 is written as its letter B, and sex code 0 as H.
  EXPECT_EQ(l[7], "\"O\"\"Neil; Anne\";\"\";\"B\";\"H\";\"V\xE9g\xE9tarien\";\r");
  EXPECT_EQ(l[8], "\"Petit\";\"\";\"A\";\"H\";\"\";\r");
  // The layout dialog must come before the text viewer, which then opens the very file that was
  // written.
  EXPECT_EQ(montres, (std::vector<std::string>{"Form7:EXP_EVEN:Export Evenement.txt", "editxt:" + chemin_export}));

  // The default layout, tabs without quotes, and a group filter: that group only.
  format_export = txt::pad_right("#P#\t 1", 20);
  ecran([&](evenemm& e, ui::Driver&) {
    reserve(e, "Tab\tman", 2, "1");  // the new group alone is listed
    reponses = {"oui"};
    e.choisit(23);
  });
  const std::vector<std::string> t = lignes();
  // Seven heading lines and one person: the second export replaces the file and does not add to
  // it.
  ASSERT_EQ(t.size(), 8u);
  EXPECT_EQ(t[6], "Nom\tContact\tNiv\tSexe\tDivers\t\r");
  // Without quotes nothing protects a tab inside a name, so it is written as a space; otherwise
  // the line would gain a column.
  EXPECT_EQ(t[7], "Tab man\t\tC\tH\t\t\r");
}

TEST_F(Evenemm, ThePrintedListCarriesTheHeadingAndOneLinePerParticipant) {
  ecran([&](evenemm& e, ui::Driver&) {
    e.Label8.set_caption("Visite");
    e.g1.set_text_matrix(1, 1, "  50");
    // The places typed into the table change the totals only once they are worked out again, and
    // the printed heading shows those totals.
    e.recalcul_dispo();
    reserve(e, "Durand", 0, "50");
    reponses = {"oui"};
    e.clic_resa(1, 3);  // "F"
    reponses = {"oui"};
    e.choisit(24);
  });
  // Finds the drawn text that begins with `debut`, skipping the first `rang` matches: rang-- is
  // reached only when the two tests before it hold. The result points into the recording, so
  // nothing may be printed while it is in use.
  auto texte = [](const std::string& debut, int rang = 0) -> const print::Drawn* {
    for (const print::Drawn& m : print::current().recorded())
      if (m.kind == print::Drawn::Kind::text && txt::starts_with(m.text, debut) && rang-- == 0) return &m;
    return nullptr;
  };
  ASSERT_TRUE(texte("15-03-2026 : Visite"));
  const print::Drawn* dates = texte("Du 15-03-2026 à 09H00, jusqu'au 15-03-2026 à 19H00");
  ASSERT_TRUE(dates);
  EXPECT_EQ(dates->x1, 100);
  EXPECT_EQ(dates->y1, 1000);
  EXPECT_EQ(dates->size, 11);
  const print::Drawn* places = texte("50");
  // The check comes before the pointer is used: a missing text then fails the test instead of
  // crashing the whole program.
  ASSERT_TRUE(places);
  EXPECT_TRUE(places->bold);
  EXPECT_EQ(places->size, 14);
  bool bande = false;
  for (const print::Drawn& m : print::current().recorded())
    bande = bande || (m.kind == print::Drawn::Kind::box && m.filled && m.x1 == 100 && m.y1 == 1300 && m.x2 == 11000 &&
                      m.y2 == 2000 && m.colour == ui::rgb(0xE0, 0xE0, 0xE0));
  EXPECT_TRUE(bande);
  const print::Drawn* premier = texte("Durand");
  ASSERT_TRUE(premier);
  EXPECT_EQ(premier->page, 1);
  EXPECT_TRUE(texte("F"));
  // Fifty participants do not fit on one page, so the highest page number drawn must be 2, with
  // its own page number in three digits.
  int pages = 0;
  for (const print::Drawn& m : print::current().recorded()) pages = std::max(pages, m.page);
  EXPECT_EQ(pages, 2);
  EXPECT_TRUE(texte("Page N° 002"));
}

TEST_F(Evenemm, TheCardIsPrintedAsALandscapeScreenCopyAfterTheQuestion) {
  ecran([&](evenemm& e, ui::Driver&) {
    reponses = {"non"};
    e.choisit(22);
    // A refusal must leave the recording empty, without even a started page.
    EXPECT_TRUE(print::current().recorded().empty());
    reponses = {"oui"};
    e.choisit(22);
    EXPECT_EQ(messages.back(), "ON|Confirmez l'impression du tableau ?");
    // The print cover must be hidden again once the copy is made, so that the card can be used.
    EXPECT_FALSE(e.cache_ps.visible());
  });
  bool copie = false;
  for (const print::Drawn& m : print::current().recorded())
    copie = copie || (m.kind == print::Drawn::Kind::picture && m.orientation == print::Orientation::landscape);
  EXPECT_TRUE(copie);
}

TEST(EvenementsNoms, NamesNumbersAndDays) {
  EXPECT_EQ(ev::nom_fichier(12, {2026, 3, 15}), "E_00012_150326_.wfv");
  // Each name breaks one rule: four digits instead of five, no underscore before the extension, a
  // folder in front, a letter in the date. The whole text must match, not just a part of it.
  for (const char* faux : {"E_0001_150326_.wfv", "E_00001_150326.wfv", "../E_00001_150326_.wfv", "E_00001_1503a6_.wfv"})
    EXPECT_FALSE(ev::nom_valide(faux)) << faux;
  EXPECT_FALSE(ev::date_du_nom("E_00001_310226_.wfv"));  // no 31 February
  ASSERT_TRUE(ev::date_du_nom("E_00001_010199_.wfv"));
  // The name has only two digits for the year: 99 is read as 1999, whereas 26 is read as 2026.
  EXPECT_EQ(ev::date_du_nom("E_00001_010199_.wfv")->year, 1999);
}

// This test does without the fixture, so it sets the data folder and opens the parameters itself.
// It closes them at the end, before its temporary folder is removed.
TEST(EvenementsNoms, NumbersStartAgainAfter99999) {
  testsupport::TempDir d;
  g = Globals{};
  g.chemin_donnees = d.path();
  CAIS_INI::ferme_parametres();
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  std::string erreur;
  // An empty or unreadable parameter counts as zero, so the first number is 1. After 99999 the
  // number goes back to 1 because the file name has only five digits for it.
  for (const auto& [avant, nom] : {std::pair{"", "E_00001_150326_.wfv"}, std::pair{"abc", "E_00001_150326_.wfv"},
                                   std::pair{"41", "E_00042_150326_.wfv"}, std::pair{"99999", "E_00001_150326_.wfv"}}) {
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(3002, avant));
    EXPECT_EQ(ev::nouveau_nom({2026, 3, 15}, erreur), nom) << avant;
  }
  CAIS_INI::ferme_parametres();
}

}  // namespace
