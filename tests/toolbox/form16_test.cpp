// The currencies and VAT screen driven as a user would: presets and their refusal once a family
// has sales, the family rows, the tax code, the no-VAT mode, the decimals, the second currency,
// the country panel with its flags, the export, "Recopier", "Valider" and the first-run
// assistant's French preset.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <deque>
#include <functional>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "platform/sys/sys.h"
#include "platform/ui/headless.h"
#include "tests/toolbox/fixture_devises.h"
#include "till/toolbox/Form16.h"
#include "till/toolbox/devises_tva.h"

namespace {

using testsupport::read_all;

// Built on the first call and kept until the process ends, since Qt accepts one application object
// at a time. The arguments are static too, because Qt keeps a reference to them for as long as the
// application lives.
QGuiApplication& application() {
  static int argc = 1;
  static char arg0[] = "test_toolbox";
  static char* argv[] = {arg0, nullptr};
  static QGuiApplication app(argc, argv);
  return app;
}

constexpr const char* refus_presets =
    "Vous avez deja des ventes enregistrées, vous ne pouvez plus attribuer automatiquement les familles de tva !";

// Drives the screen through scripted answers. A click runs the dialogs it opens before it returns,
// so a test must fill the two queues before clicking and can check the records straight after. An
// exhausted queue refuses: "NON" for the message box, a closed window for the double confirmation.
class Ecran16 : public devises_test::Dossiers {
 protected:
  ui::HeadlessScope host;
  // Answers of the message box in order: "NON" refuses a yes/no question or cancels a field,
  // any other text is typed into the field (when it has one) and validated.
  std::deque<std::string> reponses;
  // Answers of the double confirmation: "OUI" ticks both boxes and validates.
  std::deque<std::string> confirmations;
  // Texts as the screen passed them, with their leading tag such as "ON|" or "#A#", and the
  // proposed value after a bar when there is a field.
  std::vector<std::string> messages;

  void SetUp() override {
    application();
    Dossiers::SetUp();
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      // A message that asks nothing is closed without using up an answer, so warnings do not shift
      // the queue.
      if (g.msg_reponse == 0) {
        d.click("li_prog", 1);
        return;
      }
      const std::string r = reponses.empty() ? "NON" : reponses.front();
      if (!reponses.empty()) reponses.pop_front();
      if (r == "NON") {
        // The refusing button depends on the kind of box: number 4 when the box is of kind 4,
        // number 5 otherwise.
        d.click("li_prog", g.msg_reponse == 4 ? 4 : 5);
        return;
      }
      // "OUI" only validates a yes/no question, but would be typed as text if the box had a field.
      // The answers must therefore follow the exact order of the questions.
      if (d.visible("Text2")) d.control("Text2").set_text(r);
      d.click("li_prog", 6);
    }, -1);
    host->respond("doubleoui", [this](ui::Driver& d) {
      const std::string r = confirmations.empty() ? "" : confirmations.front();
      if (!confirmations.empty()) confirmations.pop_front();
      // Both boxes are ticked before validating; any other answer closes the window as its user
      // would.
      if (r == "OUI") d.click("zone", 0).click("zone", 1).click("bt_prog", 0);
      else d.form().user_close();
    }, -1);
    // Each test starts with twenty named families at 20.000, but no currency: a test that goes
    // through "Valider" must choose a preset or write record 35 first.
    for (int i = 0; i < 20; ++i) {
      CAIS_INI::ecrit_parametre(100 + i, "Famille " + std::string(1, char('A' + i)));
      CAIS_INI::ecrit_parametre(140 + i, "20.000");
    }
  }
  void TearDown() override {
    // The screen is a shared instance, so it is unloaded while the parameter file is still open
    // and the next test loads it anew.
    ui::the<Form16>().unload();
    Dossiers::TearDown();
  }

  // Opens the screen and acts on it; the screen is closed afterwards when still open.
  void ouvre(const std::function<void(ui::Driver&, Form16&)>& action) {
    host->respond("Form16", [&](ui::Driver& d) {
      action(d, static_cast<Form16&>(d.form()));
      // "Valider" may already have closed the screen, and it must not be unloaded twice.
      if (d.form().loaded()) d.form().unload();
    });
    ui::the<Form16>().show_modal();
  }
  bool message_vu(const std::string& texte) const {
    return std::find(messages.begin(), messages.end(), texte) != messages.end();
  }
};

TEST_F(Ecran16, BelgianPresetWritesRatesAtOnceAndTheRestAtValider) {
  CAIS_INI::ecrit_parametre(28, "#NOTVA#");
  for (int i = 0; i < 20; ++i) CAIS_INI::ecrit_parametre(400 + i, "x");
  ouvre([&](ui::Driver& d, Form16& f) {
    // Two answers: yes to the question, then the rate typed.
    reponses = {"OUI", "6"};
    d.click("Command1", 1);
    EXPECT_EQ(messages.at(0), "ON|Voulez-vous initialiser une caisse Belge avec une TVA ?");
    // At this stage the twentieth family also gets 6.000. It turns into the exempt family with its
    // 0.00 only at "Valider", as record 159 shows below.
    for (int i = 0; i < 20; ++i) {
      EXPECT_EQ(parametre(140 + i), "6.000");
      EXPECT_EQ(parametre(400 + i), "");
    }
    EXPECT_EQ(parametre(28), "");
    EXPECT_EQ(f.g1.text_matrix(1, 2), "6.000");
    EXPECT_FALSE(f.Label3[8].visible());  // "Code Taxe"
    EXPECT_EQ(parametre(35), "");         // the currencies wait for "Valider"
    d.click("bt_prog", 0);
    EXPECT_FALSE(f.loaded());
  });
  const std::vector<std::pair<int, std::string>> attendus = {
      {36, "#D#Eur"}, {37, "#D#F"}, {38, "#D#FB"}, {11, "40.39900"}, {63, "T.V.A."}, {65, "TVA"},
      {48, "0"},      {119, "Exonéré Avoir/Port"}, {159, "0.00"},   {158, "6.000"}};
  for (const auto& [n, v] : attendus) EXPECT_EQ(parametre(n), v) << n;
  EXPECT_EQ(read_all(data.file("w_cai020.wdo")).substr(34 * 20, 4), "#D#\x80");
  EXPECT_DOUBLE_EQ(g.tab_taux_tva[0], 6);
  EXPECT_DOUBLE_EQ(g.tab_taux_tva[19], 0);
}

TEST_F(Ecran16, SwissPresetLeavesNoSecondCurrency) {
  ouvre([&](ui::Driver& d, Form16&) {
    reponses = {"OUI", "7.7"};
    // The rate goes out with the click and the currency with "Valider". With no second currency,
    // records 37 and 38 keep only their tag and the coefficient is zero.
    d.click("Command1", 3);
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(parametre(35), "#D#F");
  EXPECT_EQ(parametre(36), "#D#FCH");
  EXPECT_EQ(parametre(37), "#D#");
  EXPECT_EQ(parametre(38), "#D#");
  EXPECT_EQ(parametre(11), "0.00000");
  EXPECT_EQ(parametre(140), "7.700");
}

TEST_F(Ecran16, AnySaleRefusesEveryPresetAndTheNoVatSwitch) {
  // The payment line marks nothing; the single sale in family B is enough to block the presets for
  // all twenty families.
  devises_test::ecrit_journal(journal(), {{"T", "ESP"}, {"L", "B"}});
  ouvre([&](ui::Driver& d, Form16& f) {
    EXPECT_EQ(f.Label22.caption(), "-X------------------");
    for (int k = 0; k < 4; ++k) d.click("Command1", k);
    d.click("Command2");
    // Four preset buttons and the country button, so five refusals.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), refus_presets), 5);
    EXPECT_FALSE(f.Frame1.visible());
    // Button 5 opens the panel that holds the no-VAT switch and button 6 closes it.
    d.click("bt_prog", 5);
    d.click("Label20");
    d.click("bt_prog", 6);
    EXPECT_TRUE(message_vu("Vous ne pouvez pas modifier le mode de TVA, vous avez déja des écritures enregistrées !"));
    // Family B keeps its rate; its name and loyalty still change.
    messages.clear();
    // Two answers, not three: the rate question is replaced by the warning when the family has
    // sales, so the second answer goes to the loyalty question. Family C, without sales, takes
    // name, rate and loyalty.
    reponses = {"Pain", "OUI"};
    f.g1.click_cell(2, 1);
    EXPECT_EQ(f.g1.text_matrix(2, 1), "Pain");
    EXPECT_EQ(f.g1.text_matrix(2, 2), "20.000");
    EXPECT_TRUE(message_vu(
        "#A#Vous avez deja des ventes enregistrées dans cette famille, vous ne pouvez plus modifier le taux de TVA, si "
        "vous etes en période de test, vous pouvez purger votre logiciel pour remettre les bons taux, et recommencer "
        "vos tests."));
    EXPECT_EQ(f.g1.text_matrix(2, 3), "Oui");
    // Another family's rate changes.
    reponses = {"Famille C", "5.5", "NON"};
    f.g1.click_cell(3, 1);
    EXPECT_EQ(f.g1.text_matrix(3, 2), "5.500");
    EXPECT_EQ(f.g1.text_matrix(3, 3), "Non");
    // Loyalty is changed in memory at once, one letter per family: A keeps its O, B was answered
    // yes and C no.
    EXPECT_EQ(g.fidelite_familles.substr(0, 3), "OON");
  });
  // The screen was closed without "Valider", so the 5.500 shown for family C never reached its
  // record, 142.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(parametre(140 + i), "20.000");
  EXPECT_EQ(parametre(28), "");
}

// Since "Valider" is not pressed, the record stays at 20.000 and each case starts from the same
// rate. An event is expected only when the value really changes: retyping 20, cancelling or giving
// a wrong answer logs nothing.
TEST_F(Ecran16, RateAnswersOfAFamilyRow) {
  struct Cas {
    std::string reponse, cellule;
    std::vector<std::string> evenements;
    bool incorrecte = false;
  };
  const std::vector<Cas> cas = {
      {"19.6", "19.600", {"I9Famille A Modification Taxes 20.000 > 19.600"}},
      {"20", "20.000", {}},
      {"5,5", "5.500", {"I9Famille A Modification Taxes 20.000 > 5.500"}},
      {"NON", "20.000", {}},
      {"dix", "20.000", {}, true},
  };
  for (const Cas& c : cas) {
    evenements.clear();
    messages.clear();
    ouvre([&](ui::Driver&, Form16& f) {
      reponses = {"Famille A", c.reponse, "OUI"};
      f.g1.click_cell(1, 2);
      EXPECT_EQ(f.g1.text_matrix(1, 2), c.cellule) << c.reponse;
      EXPECT_EQ(evenements, c.evenements) << c.reponse;  // written at once
      EXPECT_EQ(message_vu("Valeur incorrecte !"), c.incorrecte) << c.reponse;
      // The text after the bar is the present rate, proposed in the field.
      EXPECT_TRUE(message_vu("Entrez le taux de Tva pour la famille A ?|20.000")) << c.reponse;
    });
  }
}

TEST_F(Ecran16, TaxCodeAndNoVatModeAreWrittenAtOnce) {
  ouvre([&](ui::Driver& d, Form16& f) {
    reponses = {"TV"};
    confirmations = {"OUI"};
    d.click("Label7");
    // The record is read untrimmed here to check its full width: two letters and 18 spaces. The
    // label instead shows the code with its three added spaces.
    EXPECT_EQ(CAIS_INI::lit_parametre(62), "TV" + std::string(18, ' '));
    EXPECT_EQ(f.Label7.caption(), "TV   ");
    reponses = {"TVAX"};
    // The code typed is only written once the double confirmation is validated; here the window is
    // closed, and record 62 keeps the earlier code.
    confirmations = {""};
    d.click("Label7");
    EXPECT_EQ(parametre(62), "TV");  // not confirmed

    d.click("bt_prog", 5);
    EXPECT_TRUE(f.Frame3.visible());
    confirmations = {"OUI"};
    d.click("Label20");
    EXPECT_EQ(parametre(28), "#NOTVA#");
    EXPECT_TRUE(g.sans_tva);
    EXPECT_EQ(f.g1.text_matrix(5, 2), "0.000");
    for (int i = 0; i < 20; ++i) EXPECT_EQ(parametre(140 + i), "0.000");
    // Put in between to show that leaving the mode does not touch the rates. It also means the
    // zeros written on entering stay: the former rates do not come back.
    CAIS_INI::ecrit_parametre(141, "7.000");
    // On this switch a refusal does not cancel: it ends the no-VAT mode.
    confirmations = {"non"};
    d.click("Label20");
    EXPECT_EQ(parametre(28), "");
    EXPECT_FALSE(g.sans_tva);
    EXPECT_EQ(parametre(141), "7.000");
    d.click("bt_prog", 6);
    EXPECT_FALSE(f.Frame3.visible());
  });
}

TEST_F(Ecran16, DecimalsChangeInMemoryAtOnceAndInRecord4AtValider) {
  // "Valider" refuses to write without a main currency, and this test needs it to reach record 4.
  CAIS_INI::ecrit_parametre(35, "#D#€");
  for (std::string refusee : {"1", "4", "2.6", "23"}) {
    messages.clear();
    ouvre([&](ui::Driver& d, Form16&) {
      // "OUI" accepts the opening question and the second answer is the number of decimals. A
      // wrong number ends there, before any confirmation, and leaves the format and the event log
      // as they were.
      reponses = {"OUI", refusee};
      d.click("bt_prog", 7);
      EXPECT_TRUE(message_vu("Valeur incorrecte !")) << refusee;
      EXPECT_EQ(g.format_montant, "0.00") << refusee;
    });
  }
  EXPECT_TRUE(evenements.empty());
  ouvre([&](ui::Driver& d, Form16& f) {
    reponses = {"OUI", "3"};
    confirmations = {"OUI"};
    d.click("bt_prog", 7);
    EXPECT_EQ(g.format_montant, "0.000");
    EXPECT_EQ(f.Label32.caption(), "0.000");
    EXPECT_TRUE(f.Option2[1].value());
    EXPECT_EQ(evenements, std::vector<std::string>{"G2Passage en mode decimales : 0.000"});
    // Until "Valider" the new format lives only in the global and on the screen; the record is
    // still blank.
    EXPECT_EQ(parametre(4), "");
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(parametre(4), "#.#0.000");
  for (std::string p4 : {"", "#.#0.0"}) {
    CAIS_INI::ecrit_parametre(4, p4);
    // Set to three decimals on purpose: opening the screen must bring the global back to what
    // record 4 says, two decimals when it is blank or unknown.
    g.format_montant = "0.000";
    ouvre([&](ui::Driver&, Form16& f) { EXPECT_TRUE(f.Option2[0].value()) << p4; });
    EXPECT_EQ(g.format_montant, "0.00") << p4;
  }
}

TEST_F(Ecran16, SecondCurrencyToggleWritesZeroWhenOn) {
  CAIS_INI::ecrit_parametre(35, "#D#€");
  // Both values must open with the box unticked; only 0 in the record stands for a ticked one.
  for (std::string p78 : {"-1", "1"}) {
    CAIS_INI::ecrit_parametre(78, p78);
    ouvre([&](ui::Driver& d, Form16& f) {
      EXPECT_EQ(f.Check1[0].value(), 0) << p78;
      // The box is hidden and the user acts on the "oui" control of the panel, so its value is
      // checked before and after that click.
      EXPECT_FALSE(f.Check1[0].visible());
      d.click("bt_prog", 5);
      d.click("oui", 0);
      EXPECT_EQ(f.Check1[0].value(), 1);
      d.click("bt_prog", 6);
      d.click("bt_prog", 0);
    });
    EXPECT_EQ(parametre(78), "0") << p78;
    EXPECT_EQ(g.option_devise_2, 0);
  }
}

// The fixture leaves record 35 blank. The refusal must come before the first write, hence the
// check on two records that a validation would fill, and the screen must stay open for a choice.
TEST_F(Ecran16, ValiderWithoutMainSymbolWritesNothing) {
  ouvre([&](ui::Driver& d, Form16& f) {
    d.click("bt_prog", 0);
    EXPECT_TRUE(f.loaded());
  });
  EXPECT_TRUE(message_vu(
      "Vous n'avez pas choisi de devise, cliquez sur le pays de votre choix avant de continuer !"));
  EXPECT_EQ(parametre(48), "");
  EXPECT_EQ(parametre(36), "");
}

TEST_F(Ecran16, CountryPanelAsksForARowAndProposesItsRate) {
  ouvre([&](ui::Driver& d, Form16& f) {
    d.click("Command2");
    EXPECT_TRUE(f.Frame1.visible());
    EXPECT_EQ(f.g5.text_matrix(1, 1), " Tunisie");
    d.click("bt_prog", 3);
    EXPECT_TRUE(message_vu("Vous n'avez pas sélectionné de pays ?"));
    // Flag n is the strip's 40 x 28 pixels at (511, 32n - 23).
    const pic::Picture bande = bande_drapeaux();
    for (int n : {1, 5, 11})
      for (auto [x, y] : {std::pair{0, 0}, {20, 14}, {39, 27}})
        EXPECT_EQ(f.Picture2[n].picture().point(x, y), bande.point(511 + x, 32 * n - 23 + y)) << n;
    // Guards the comparison above, which would also pass if the strip were a single colour.
    EXPECT_NE(f.Picture2[1].picture().point(20, 14), f.Picture2[5].picture().point(20, 14));

    // Clicking a flag selects its country just as choosing the row does.
    d.click("Picture2", 1);
    EXPECT_EQ(f.Label25.caption(), " Tunisie");
    // Chooses three decimals in the panel; the choice must pass to the main screen's own option,
    // checked below, and reach record 4 at "Valider".
    f.Option3[1].set_value(true);
    messages.clear();
    reponses = {"OUI", "18"};
    d.click("bt_prog", 3);
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0], "ON|Voulez-vous initialiser une caisse ' Tunisie' avec une Taxe principale de 18.00 %  ?");
    EXPECT_EQ(messages[1], "Entrez le taux de Taxe le plus utilisé pour vos articles ?|18.00 ");
    EXPECT_FALSE(f.Frame1.visible());
    EXPECT_TRUE(f.Option2[1].value());
    EXPECT_EQ(f.Combo1.text(), "D");
    EXPECT_EQ(f.Combo2.text(), "TND");
    // Record 145 stands for the twenty families here: as with the other presets, the rate is
    // written before "Valider" and the currency after.
    EXPECT_EQ(parametre(145), "18.000");
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(parametre(35), "#D#D");
  EXPECT_EQ(parametre(4), "#.#0.000");
  EXPECT_EQ(parametre(11), "0.00000");
}

TEST_F(Ecran16, ExportOnDoubleClickAndRecopierKeepsTheSelections) {
  CAIS_INI::ecrit_parametre(100, "Alimentation");
  ASSERT_TRUE(CAIS_INI::ouvre_touches_rapides());
  enr_article t;
  t.reference = "K";
  t.prix_vente = 2.5;
  // Record 4 is the third button, the buttons starting at record 2, and so matches row 3 of the
  // grid renamed below.
  ASSERT_TRUE(t.write(CAIS_INI::fichier_touches_rapides(), 4));
  ouvre([&](ui::Driver& d, Form16& f) {
    d.dbl_click("Label3", 10);
    const std::string export_ = read_all(prog.file("parfamil.txt"));
    EXPECT_EQ(export_.substr(0, 27), "0100:Alimentation        \r\n");
    EXPECT_EQ(sys::clipboard_text(), "Alimentation|Famille B|Famille C|Famille D|Famille E|Famille F|Famille G|"
                                     "Famille H|Famille I|Famille J|Famille K|Famille L|Famille M|Famille N|"
                                     "Famille O|Famille P|Famille Q|Famille R|Famille S|Famille T|");
    // Changed in the grid only. The copy must take the names shown on the screen, not those in the
    // parameter file, which still says "Famille C".
    f.g1.set_text_matrix(3, 1, "Tapé");  // not validated yet
    confirmations = {"OUI"};
    d.click("bt_prog", 1);
    EXPECT_TRUE(message_vu("Procédure terminée !"));
  });
  recfile::File lu(recfile::resolve(data.file("w_cano68.wdo")), 256);
  const enr_article k = enr_article::read(lu, 4);
  EXPECT_EQ(txt::trim(k.designation), "Tapé");
  EXPECT_EQ(txt::trim(k.reference), "K");
  EXPECT_DOUBLE_EQ(k.prix_vente, 2.5);
  // The first button had no content of its own and still receives its family's name.
  EXPECT_EQ(txt::trim(enr_article::read(lu, 2).designation), "Alimentation");
}

TEST_F(Ecran16, TheAssistantPresetsFranceWithoutAQuestion) {
  g.assistant_en_cours = -1;
  ouvre([&](ui::Driver& d, Form16& f) {
    // The only message is the warning about the rates, shown on opening.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(f.li_prog[0].caption(), "Suite");
    EXPECT_EQ(parametre(140), "20.000");
    // The preset keeps rates already set when the assistant runs, so they are blanked to give it
    // something to fill. Doing it after opening also shows that the preset has not run yet.
    for (int i = 0; i < 20; ++i) CAIS_INI::ecrit_parametre(140 + i, "");
    // The preset starts by itself shortly after opening, so the test lets time pass instead of
    // clicking.
    d.wait(300);
    EXPECT_EQ(messages.size(), 1u);  // no question
    EXPECT_EQ(f.Combo1.text(), "€");
    EXPECT_EQ(parametre(140), "20.000");
    EXPECT_EQ(f.g1.text_matrix(20, 1), "Exonéré Avoir/Port");
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(messages.at(0),
            "Vérifiez bien les taux de tva des différentes familles avant de commencer a travailler en réel, vous ne "
            "pourrez plus modifier la tva des familles déja utilisée dans les écritures !");
  EXPECT_EQ(parametre(35), "#D#€");
  EXPECT_EQ(parametre(11), "6.55957");
  recfile::File lu(recfile::resolve(data.file("w_cano68.wdo")), 256);
  // In the assistant, leaving by "Suite" also copies the names onto the quick selections without
  // "Recopier": family 20 is in record 21.
  EXPECT_EQ(txt::trim(enr_article::read(lu, 21).designation), "Exonéré Avoir/Port");
  g.assistant_en_cours = 0;
}

}  // namespace
