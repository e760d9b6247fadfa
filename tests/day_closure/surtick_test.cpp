// The till reports screen driven headless: the last-closure panel, the date rows with
// parameter 1986, the X and the recaps through the report engine, and the rights.
#include <gtest/gtest.h>

#include "common/framework/form97.h"
#include "common/peripherals/ticv.h"
#include "tests/documents/rapports_fixture.h"
#include "tests/support/evenements.h"
#include "till/day_closure/surtick.h"

namespace {

constexpr int kOui = 6;  // the question box's yes and no buttons
constexpr int kNon = 4;
// Not a button index: repond tests for it and sends the Enter key instead of a click.
constexpr int kEntree = -1;  // an information message, closed with Enter

// Fixture that starts from a till with no closure on record and a user who holds all 60 rights;
// each test then takes away or adds only what it checks.
class SurtickTest : public RapportsTest {
 protected:
  void SetUp() override {
    RapportsTest::SetUp();
    // Thursday 7 March 2024: "yesterday" is Wednesday the 6th, and the ages of the closures are
    // counted from this day.
    dates::set_clock([] { return dates::DateTime{{2024, 3, 7}, 14, 5, 0}; });
    // Right n is character n - 1 of this text: right 4 is at index 3, right 5 at index 4.
    g.droits_utilisateur = std::string(60, '1');
    g.noms_utilisateurs[3] = "Martine";
    // The hidden value that holds the last closure is blanked, so the panel starts without one.
    ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, ""));
    CAIS_INI::ecrit_parametre(5, "");
    CAIS_INI::ecrit_parametre(1986, "");
  }
  void TearDown() override {
    // Emptied so that the rights granted here do not reach the tests of other fixtures.
    g.droits_utilisateur.clear();
    RapportsTest::TearDown();
  }

  // Opens the screen, runs `action` on it, then closes it with "Fin".
  void sur_ecran(const std::function<void(surtick&, ui::Driver&)>& action) {
    // Queued before show_modal because the call blocks until "Fin" closes the form.
    host->respond("surtick", [&](ui::Driver& d) {
      action(ui::the<surtick>(), d);
      d.click("bt_prog", 0);
    });
    ui::the<surtick>().show_modal();
    EXPECT_EQ(host->pending_responders("surtick"), 0);
  }
  // Queues the answer to the next message box and checks its text when it opens. It must come
  // before the click that raises the box; several calls are used up in order. The "ON|" in front
  // of a question is part of the compared text.
  void repond(const std::string& attendu, int bouton) {
    host->respond("form97", [attendu, bouton](ui::Driver& d) {
      EXPECT_EQ(g.msg_texte, attendu);
      if (bouton == kEntree) d.key(ui::vbKeyReturn);
      else d.click("bt_prog", bouton);
    });
  }
  static std::string p1986() { return txt::trim(CAIS_INI::lit_parametre(1986)); }
};



TEST_F(SurtickTest, PanneauDerniereClotureAvecAge) {
  struct Cas {
    std::string jour;
    std::string utilisateur;
    ui::Colour couleur;
    bool par;
  };
  // Seen from 7 March: one day old is green, two days orange, five days red. No name is set here
  // for user 25, so the "Par" line is left out.
  const Cas cas[] = {{"05-03-2024", "03", ui::rgb(255, 192, 128), true},
                     {"06-03-2024", "03", ui::rgb(128, 255, 128), true},
                     {"02-03-2024", "03", ui::rgb(255, 0, 0), true},
                     {"05-03-2024", "25", ui::rgb(255, 192, 128), false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.jour + " " + c.utilisateur);
    // The closure record is "---", the date on 10 characters, an amount up to the bar, the user on
    // 2 digits and the time on 5 characters.
    ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, "---" + c.jour + "122.50 |" + c.utilisateur + "18:42"));
    sur_ecran([&](surtick& s, ui::Driver& d) {
      std::string attendu = "Dernière clôture 'Z' : \r\n le : " + c.jour + "\r\nà : 18:42";
      if (c.par) attendu += "\r\nPar : Martine";
      EXPECT_EQ(d.caption("Label3"), attendu);
      EXPECT_EQ(s.Shape1.fill_colour(), c.couleur);
      // With a closure on record, the label and the button offered to an installation without one
      // stay hidden.
      EXPECT_FALSE(d.visible("Label5"));
      EXPECT_FALSE(d.visible("bt_prog", 1));
    });
  }
}

TEST_F(SurtickTest, SansClotureEnregistree) {
  // The hidden value is blank, so the panel falls back on the date in parameter 5 and marks it as
  // coming from the older version.
  CAIS_INI::ecrit_parametre(5, "01-03-2024");
  sur_ecran([&](surtick&, ui::Driver& d) {
    EXPECT_EQ(d.caption("Label3"), "Dernière clôture le 01-03-2024\r\n(Ancienne version)");
    EXPECT_TRUE(d.visible("Label5"));
    EXPECT_EQ(d.caption("li_prog", 1), "Cloture");
    EXPECT_EQ(d.caption("li_prog", 2), "Ajuste");
    std::string code;
    // The text is copied inside the responder, since g.texte_travail is a shared work field that
    // later dialogs may overwrite.
    host->respond("infotxt", [&](ui::Driver& i) {
      code = g.texte_travail;
      i.click("Command1");
    });
    d.click("bt_prog", 1);
    EXPECT_EQ(code, "997");
  });
  // Neither the hidden value nor parameter 5 has a date: the panel says that there is no closure
  // at all.
  CAIS_INI::ecrit_parametre(5, "");
  sur_ecran([](surtick&, ui::Driver& d) { EXPECT_EQ(d.caption("Label3"), "Aucunes clotures\r\nEnregistrées"); });
}

TEST_F(SurtickTest, LignesDeDates) {
  sur_ecran([&](surtick& s, ui::Driver& d) {
    EXPECT_EQ(g.date_etat, "07-03-2024");
    s.g1.click_cell(3, 0);  // last edition, parameter blank: today, nothing written
    EXPECT_EQ(g.date_etat, "07-03-2024");
    EXPECT_EQ(p1986(), "");
    // Row 0, yesterday, sets the three report dates together and saves the day in parameter 1986,
    // which the last edition row reads.
    s.g1.click_cell(0, 0);
    EXPECT_EQ(g.date_etat, "06-03-2024");
    EXPECT_EQ(g.date_debut_etat, "06-03-2024");
    EXPECT_EQ(g.date_fin_etat, "06-03-2024");
    EXPECT_EQ(p1986(), "06-03-2024");
    EXPECT_EQ(d.caption("Label1", 0), "Hier :\r\nmercredi\r\n06-03-2024");
    // Row 1 is today, row 2 another date to choose; both also go through parameter 1986.
    s.g1.click_cell(1, 0);
    EXPECT_EQ(p1986(), "07-03-2024");
    EXPECT_EQ(txt::left(d.caption("Label1", 0), 12), "Aujour'hui :");
    // A day after today is refused and the parameter stays.
    host->respond("ch_date", [](ui::Driver& c) {
      g.texte_travail = "08-03-2024";
      c.form().unload();
    });
    repond("Choix de date supérieure à la date du jour impossible ", kEntree);
    s.g1.click_cell(2, 0);
    EXPECT_EQ(p1986(), "07-03-2024");
    EXPECT_EQ(g.date_etat, "07-03-2024");
  });
}

TEST_F(SurtickTest, ProchaineClotureCherchePremierJourOuvert) {
  dates::set_clock([] { return dates::DateTime{{2024, 3, 6}, 14, 5, 0}; });
  // Tickets on 3, 4 and 6 March and none on the 5th, with 6 March as today: the next day to close
  // is looked for among the days that have sales.
  ASSERT_GT(ecrit_journal({le(vente(1, "Pain", "A", 1), "03-03-2024"), le(total(1, "ESP", 1), "03-03-2024"),
                           le(vente(2, "Pain", "A", 1), "04-03-2024"), le(total(2, "ESP", 1), "04-03-2024"),
                           le(vente(3, "Pain", "A", 1), "06-03-2024"), le(total(3, "ESP", 1), "06-03-2024")}),
            0);
  // With 3 March closed, the first later day with tickets is the 4th; it becomes the report day
  // and is saved in the parameter.
  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, "---03-03-2024122.50 |0318:42"));
  sur_ecran([&](surtick& s, ui::Driver&) {
    s.g1.click_cell(4, 0);
    EXPECT_EQ(g.date_etat, "04-03-2024");
    EXPECT_EQ(p1986(), "04-03-2024");
  });
  // Every earlier day closed: the report day stays.
  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, "---05-03-2024122.50 |0318:42"));
  sur_ecran([&](surtick& s, ui::Driver&) {
    s.g1.click_cell(4, 0);
    // The 5th has no tickets and the 6th is today, so there is no earlier day left to propose.
    EXPECT_EQ(g.date_etat, "06-03-2024");
  });
}

TEST_F(SurtickTest, XSurLeTicketPuisGlobauxRemis) {
  ASSERT_GT(ecrit_journal({le(vente(1, "Pain", "A", 2.5), "05-03-2024"), le(total(1, "ESP", 2.5), "05-03-2024")}),
            0);
  // Reading the printed lines also empties them: what comes after is only what the clicks below
  // print.
  lignes_recues();
  sur_ecran([&](surtick& s, ui::Driver& d) {
    s.g1.click_cell(0, 0);
    s.g1.click_cell(0, 0);
    g.date_etat = "05-03-2024";  // as row "Autre Date" leaves it
    g.date_debut_etat = g.date_fin_etat = "05-03-2024";
    // Answered no: the empty list checked next proves that nothing is printed before the question
    // is accepted.
    repond("ON|Confirmez l'impression du 'X' pour la date du 05-03-2024 ?", kNon);
    d.click("Image8");
    EXPECT_TRUE(lignes_recues().empty());
    repond("ON|Confirmez l'impression du 'X' pour la date du 05-03-2024 ?", kOui);
    d.click("Image8");
    const auto lignes = lignes_recues();
    // The time comes from the fixed clock and the day from the report date, which is not today.
    EXPECT_TRUE(contient(lignes, "!  'X' à 14:05 le 05-03-2024  !")) << ::testing::PrintToString(lignes);
    EXPECT_EQ(g.ligne_titre_etat, "!  'X' à 14:05 le 05-03-2024  !");
    // The report engine works from globals; these must be back to neutral once the X is out, or
    // the next ticket would inherit them.
    EXPECT_EQ(g.lettres_familles, "");
    EXPECT_EQ(g.ticket_virtuelle, 0);
    // On the screen: the virtual printer, nothing on paper, the toggle kept.
    d.click("Image6");
    std::vector<std::string> vu;
    host->respond("ticv", [&](ui::Driver& v) {
      // The responder is registered for "ticv", so the form it receives is of that type.
      auto& t = static_cast<ticv&>(v.form());
      for (int i = 0; i < t.List1.list_count(); ++i) vu.push_back(t.List1.list(i));
      v.click("Image1");
    });
    repond("ON|Confirmez l'impression du 'X' pour la date du 05-03-2024 ?", kOui);
    d.click("Image8");
    EXPECT_TRUE(mentionne(vu, "!  'X' à 14:05 le 05-03-2024  !"));
    EXPECT_TRUE(lignes_recues().empty());
    // The global flag of the virtual printer goes back to 0 although label118 still says "1":
    // later tickets print on paper while this form stays on "Ecran".
    EXPECT_EQ(g.ticket_virtuelle, 0);
    EXPECT_EQ(d.caption("label118"), "1");
    EXPECT_EQ(d.caption("Label6"), "Ecran");
  });
}

TEST_F(SurtickTest, DroitsDuX) {
  // Rights 4 and 5 as granted, output on screen or not, whether the question comes.
  struct Cas {
    char droit4, droit5;
    bool ecran, permis;
  };
  // Right 4 alone opens the X on screen but not on paper; right 5 alone opens both; with neither,
  // both are refused.
  const Cas cas[] = {{'0', '0', false, false}, {'0', '0', true, false}, {'1', '0', true, true},
                     {'1', '0', false, false}, {'0', '1', false, true}, {'0', '1', true, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string() + c.droit4 + c.droit5 + (c.ecran ? " ecran" : " papier"));
    g.droits_utilisateur[3] = c.droit4;
    g.droits_utilisateur[4] = c.droit5;
    sur_ecran([&](surtick& s, ui::Driver& d) {
      // Each case opens the form anew and it starts on paper, so a single click is enough to reach
      // the screen output.
      if (c.ecran) d.click("Image6");
      // Refused, the right asked is named: right 4 shows the X on screen, right 5 prints it.
      if (c.permis) repond("ON|Confirmez l'impression du 'X' pour la date du 07-03-2024 ?", kNon);
      else
        repond(c.ecran && c.droit5 == '0' ? "Vous n'avez pas l'autorisation d'accéder à ce module !\r\nDroit 4 : "
                                            "Autorisation de visualiser le 'X' du jour sans l'imprimer"
                                          : "Vous n'avez pas l'autorisation d'accéder à ce module !\r\nDroit 5 : "
                                            "Autorisation de visualiser/imprimer le X et le recap par période",
               kEntree);
      d.click("Image8");
      // Shows that the expected box, question or refusal, did come up and was answered.
      EXPECT_EQ(host->pending_responders("form97"), 0);
      // The refusal sign must be gone by the time the click returns, also when it was never
      // raised.
      EXPECT_FALSE(s.siginter.visible());
    });
  }
}

// The refusals of the X and the Z are written to the event journal, as the refused codes are
// (each refusal sign holds two seconds: two cases).
TEST_F(SurtickTest, ChaqueRefusDeDroitEstJournalise) {
  g.utilisateur_courant = 3;
  struct Cas {
    const char* image;
    const char* evenement;
    const char* refus;  // told once the sign is gone
  } cas[] = {
      {"Image8", "Droit 5 refusé à l'utilisateur 03 : Edition du 'X'",
       "Vous n'avez pas l'autorisation d'accéder à ce module !\r\nDroit 5 : Autorisation de visualiser/imprimer le X "
       "et le recap par période"},
      {"Image7", "Droit 6 refusé à l'utilisateur 03 : Clôture 'Z'",
       "Vous n'avez pas l'autorisation d'accéder à ce module !\r\nDroit 6 : Autorisation de sortir le Z (Cloture de la "
       "journée)"},
  };
  sur_ecran([&](surtick&, ui::Driver& d) {
    // The rights are removed after the form has opened, so the refusal shows that they are looked
    // up at the click.
    g.droits_utilisateur = std::string(60, '0');
    for (const Cas& c : cas) {
      SCOPED_TRACE(c.image);
      // Earlier tests or steps may have left events of this kind, so only the increase is checked:
      // exactly one per refusal.
      const size_t avant = testsupport::messages_evenements("C6").size();
      repond(c.refus, kEntree);
      d.click(c.image);
      EXPECT_EQ(host->pending_responders("form97"), 0);
      const std::vector<std::string> c6 = testsupport::messages_evenements("C6");
      // ASSERT, because the next line reads the last element and needs the list not to be empty.
      ASSERT_EQ(c6.size(), avant + 1);
      EXPECT_EQ(c6.back(), c.evenement);
    }
  });
}

TEST_F(SurtickTest, RecapsDePeriode) {
  sur_ecran([&](surtick&, ui::Driver& d) {
    for (bool offerts : {false, true}) {
      // Image10 is the recap and Image5 the gifts; both go through the same chooser and differ in
      // the question asked.
      host->respond("ch_perio", [](ui::Driver& c) {
        g.texte_travail = "01-03-202431-03-2024";
        c.form().unload();
      });
      repond(offerts ? "ON|Confirmez l'impression des offerts du 01-03-2024 au 31-03-2024 ?"
                     : "ON|Confirmez l'impression du recapitulatif du 01-03-2024 au 31-03-2024 ?",
             kNon);
      d.click(offerts ? "Image5" : "Image10");
      // The dates stay set even though the print was declined: they are stored before the
      // question.
      EXPECT_EQ(g.date_debut_etat, "01-03-2024");
      EXPECT_EQ(g.date_fin_etat, "31-03-2024");
    }
    host->respond("ch_perio", [](ui::Driver& c) {
      g.texte_travail = "01-03-202431-03-2024";
      c.form().unload();
    });
    repond("ON|Confirmez l'impression du recapitulatif du 01-03-2024 au 31-03-2024 ?", kOui);
    // Empties the printed lines so that the header checked below comes from this recap.
    lignes_recues();
    d.click("Image10");
    EXPECT_TRUE(contient(lignes_recues(), "* du 01-03-2024 au 31-03-2024 *"));
    EXPECT_EQ(g.lettres_familles, "");
  });
}

TEST_F(SurtickTest, RecapsSansDroit5OuPeriodeAnnulee) {
  sur_ecran([&](surtick&, ui::Driver& d) {
    // Known values, so that a chooser that is cancelled but still writes the dates would be
    // noticed.
    g.date_debut_etat = g.date_fin_etat = "07-03-2024";
    lignes_recues();
    // A cancelled period chooser: no question, the dates kept, nothing printed.
    for (const char* image : {"Image10", "Image5"}) {
      host->respond("ch_perio", [](ui::Driver& c) { c.key(ui::vbKeyEscape); });
      // The log gains one entry per modal form: one more is the chooser alone, two would mean that
      // the question followed.
      const size_t avant = host->modal_log().size();
      d.click(image);
      EXPECT_EQ(host->modal_log().size(), avant + 1) << image;  // the chooser only
      EXPECT_EQ(g.date_debut_etat, "07-03-2024");
      EXPECT_EQ(g.date_fin_etat, "07-03-2024");
    }
    // Without right 5 the chooser does not even open: the refusal names the right.
    g.droits_utilisateur[4] = '0';
    const size_t avant = host->modal_log().size();
    repond(
        "Vous n'avez pas l'autorisation d'accéder à ce module !\r\nDroit 5 : Autorisation de visualiser/imprimer le X "
        "et le recap par période",
        kEntree);
    d.click("Image10");
    EXPECT_EQ(host->pending_responders("form97"), 0);
    // One form only, the refusal: the right is checked before the period is asked.
    EXPECT_EQ(host->modal_log().size(), avant + 1);  // the refusal only
    EXPECT_TRUE(lignes_recues().empty());
  });
}

}  // namespace
