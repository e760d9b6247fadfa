// The peripherals set-up help: what each zone asks of the set-up tools, the cheque question,
// the touch-screen switch, the assistant's printer offer and the reload at the end.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <vector>

#include "common/peripherals/aide_inst.h"
#include "common/peripherals/demande_cheque.h"
#include "common/printers/choix_printer.h"
#include "common/stores/Module1.h"
#include "tests/peripherals/fixture.h"
#include "tests/support/reponses_message.h"

namespace {

// Drives the aide_inst page through ui::Driver with both program launchers replaced by recorders,
// so no set-up tool starts and the tests check the names asked for, the settings written and the
// messages shown. SetUp installs the recorders and the message responder; a test queues its
// answers in reponses before the click that asks, then reads lances, cheques and messages. The
// recorders capture the fixture itself, so TearDown must put the earlier launchers back before the
// fixture goes away.
class AideInst : public PeripheriquesTest {
 protected:
  std::vector<std::string> lances, cheques, messages;
  std::deque<int> reponses;  // buttons of the message box: 6 yes, 4 no; none left: Enter
  // What the aide_inst recorder returns. False plays a program that does not start; the name is
  // still added to lances first.
  bool lancement_possible = true;
  std::function<bool(const std::string&)> ancien_lanceur, ancien_cheque;

  void SetUp() override {
    PeripheriquesTest::SetUp();
    ancien_lanceur = aide_inst::lanceur();
    ancien_cheque = demande_cheque::lanceur();
    aide_inst::lanceur() = [this](const std::string& p) {
      lances.push_back(p);
      return lancement_possible;
    };
    demande_cheque::lanceur() = [this](const std::string& p) {
      cheques.push_back(p);
      return true;
    };
    testsupport::repond_messages(*host, messages, reponses);
    g.format_montant = "0.00";
  }
  void TearDown() override {
    // The form is one shared instance, so a page left open would carry over into the next test. It
    // is unloaded while the recorders are still in place.
    if (ui::the<aide_inst>().loaded()) ui::the<aide_inst>().unload();
    aide_inst::lanceur() = ancien_lanceur;
    demande_cheque::lanceur() = ancien_cheque;
    PeripheriquesTest::TearDown();
  }
  aide_inst& ouvre() {
    aide_inst& f = ui::the<aide_inst>();
    f.show();
    return f;
  }
  static std::string demande() { return CAISSE::lit_parametre_local(195); }
};

TEST_F(AideInst, ChaqueZoneEcritSaDemandeEtLanceSonOutilSansAttendre) {
  // The scale's zone is shown only with this parameter at "1", and the loop below clicks it.
  CAIS_INI::ecrit_parametre(1913, "1");
  struct Cas {
    int zone;
    std::string demande;  // "inchangée": record 195 keeps what was there
    const char* programme;
  };
  // The ticket row expects 20 spaces, not "inchangée": that click must blank record 195, or the
  // tool would find the request of an earlier click.
  const Cas cas[] = {
      {aide_inst::ticket, std::string(20, ' '), "qzi_serie"},
      {aide_inst::tiroir, txt::pad_right("#TIRIND#", 20), "qzi_serie"},
      {aide_inst::etiquettes, txt::pad_right("#ETIQUE#", 20), "qzi_serie"},
      {aide_inst::balance, txt::pad_right("#BALANCE#", 20), "qzi_serie"},
      {aide_inst::afficheur, "inchangée", "Dispeno"},
      {aide_inst::tactile, "inchangée", nullptr},
      {aide_inst::codes_barres, "inchangée", nullptr},
  };
  ui::Driver d(ouvre());
  for (const Cas& c : cas) {
    // A request an earlier click left behind.
    ASSERT_TRUE(CAISSE::ecrit_parametre_local(195, "#ETIQUE#"));
    lances.clear();
    d.click("zone", c.zone);
    // Records come back at full width. The scale's row expects "#BALANCE#" and 11 spaces; the
    // "inchangée" rows expect the seeded "#ETIQUE#" and 12 spaces.
    EXPECT_EQ(demande(), c.demande == "inchangée" ? txt::pad_right("#ETIQUE#", 20) : c.demande) << c.zone;
    EXPECT_EQ(lances, c.programme ? std::vector<std::string>{c.programme} : std::vector<std::string>{}) << c.zone;
  }
  EXPECT_TRUE(d.form().loaded());
  EXPECT_TRUE(messages.empty());
}

TEST_F(AideInst, UnOutilQuiNeDemarrePasEstSignaleEtLaPageReste) {
  lancement_possible = false;
  ui::Driver d(ouvre());
  // The display is clicked before the ticket printer, so messages[0] names Dispeno and messages[1]
  // names qzi_serie.
  d.click("zone", aide_inst::afficheur);
  d.click("zone", aide_inst::ticket);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0],
            "Le programme Dispeno n'a pas pu être lancé : vérifiez qu'il est installé avec le logiciel de caisse.");
  EXPECT_EQ(messages[1],
            "Le programme qzi_serie n'a pas pu être lancé : vérifiez qu'il est installé avec le logiciel de caisse.");
  EXPECT_TRUE(d.form().loaded());
}

TEST_F(AideInst, LaBalanceNApparaitQuAvecLeParametre1913A1) {
  // The match is on the whole value: "#I#1" contains a 1 and still keeps the scale hidden.
  for (const char* valeur : {"", "0", "2", "#I#1", "1"}) {
    CAIS_INI::ecrit_parametre(1913, valeur);
    ui::Driver d(ouvre());
    const bool attendu = std::string(valeur) == "1";
    // The five controls of a zone share its index and must appear or vanish together, without
    // leaving an empty frame.
    for (const char* c : {"cadre", "image_zone", "titre_zone", "texte_zone", "zone"})
      EXPECT_EQ(d.visible(c, aide_inst::balance), attendu) << c << " avec « " << valeur << " »";
    EXPECT_TRUE(d.visible("zone", aide_inst::etiquettes));
    // The value is written before the page opens, so each turn needs a fresh load.
    d.form().unload();
  }
}

TEST_F(AideInst, LaQuestionDesChequesEcritLeParametre23EtLaDemandeDEssai) {
  ui::Driver d(ouvre());
  reponses = {4};
  // Starts at 1 so that the 0 expected after "no" can only come from the answer.
  g.impression_cheque = 1;
  d.click("zone", aide_inst::cheques);
  EXPECT_EQ(g.impression_cheque, 0);
  EXPECT_EQ(CAIS_INI::lit_parametre(23), txt::pad_right("0", 20));
  EXPECT_TRUE(cheques.empty());
  EXPECT_FALSE(std::filesystem::exists(prog.file("provchq.wdo")));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "ON|Voulez vous imprimer les cheques sur votre imprimante par défaut (Autre que l'imprimante ticket) lors "
            "d'un reglement par chèque ?");

  reponses = {6};
  // The title and the zone are both clicked, yet the message count ends at 2, one for the earlier
  // "no" and one here: the pair of clicks asks once.
  d.click("titre_zone", aide_inst::cheques).click("zone", aide_inst::cheques);
  EXPECT_EQ(g.impression_cheque, 1);
  EXPECT_EQ(CAIS_INI::lit_parametre(23), txt::pad_right("1", 20));
  const std::string octets = testsupport::read_all(prog.file("provchq.wdo"));
  // 420 bytes are 21 records of 20, so record 21 starts at byte 400. It holds the 5-character tag,
  // 13 characters of amount and the closing "T ".
  ASSERT_EQ(octets.size(), 420u);
  const std::string r21 = octets.substr(400, 20);
  EXPECT_EQ(r21.substr(0, 5), "#CHQ#");
  EXPECT_EQ(r21.substr(18), "T ");
  const std::string montant = txt::trim(r21.substr(5, 13));
  EXPECT_LT(txt::val(montant), 10000);
  // The distance from the point to the end is 3 for two decimals: "12.34" has 5 characters and its
  // point at 2. This follows the "0.00" format set in SetUp.
  EXPECT_EQ(montant.size() - montant.find('.'), 3u) << montant;
  EXPECT_EQ(cheques, std::vector<std::string>{fichier_programme("qzicheque")});
  EXPECT_EQ(messages.size(), 2u);
}

TEST_F(AideInst, DeuxClicsSurLaCaseRemettentLeModeTactile) {
  // Both starting states are tried: 0 goes to -1 and back to 0, -1 goes to 0 and back to -1. The
  // box and its label toggle alike, and parameter 42 follows g.mode_tactile at each click.
  for (int16_t depart : {int16_t(0), int16_t(-1)}) {
    g.mode_tactile = depart;
    ui::Driver d(ouvre());
    d.click("coche");
    EXPECT_EQ(g.mode_tactile, depart == 0 ? -1 : 0);
    EXPECT_EQ(CAIS_INI::lit_parametre(42), txt::pad_right(depart == 0 ? "-1" : "0", 20));
    d.click("lb_tactile");
    EXPECT_EQ(g.mode_tactile, depart);
    EXPECT_EQ(CAIS_INI::lit_parametre(42), txt::pad_right(std::to_string(depart), 20));
    EXPECT_EQ(d.form().control("coche").z() >= d.form().control("zone", aide_inst::tactile).z(), true);
    d.form().unload();
  }
}

TEST_F(AideInst, LAssistantProposeLImprimanteUneSeuleFoisApresUneSeconde) {
  g.assistant_en_cours = -1;
  ASSERT_TRUE(CAISSE::ecrit_parametre_local(195, "#TIRIND#"));
  reponses = {6};
  ui::Driver d(ouvre());
  EXPECT_EQ(d.caption("li_prog", 0), "Suite");
  // 999 ms and then 1 ms more pin the question to exactly one second after opening.
  d.wait(999);
  EXPECT_TRUE(messages.empty());
  d.wait(1);
  EXPECT_EQ(messages, std::vector<std::string>{"ON|Voulez vous parametrer votre imprimante maintenant ?"});
  EXPECT_EQ(lances, std::vector<std::string>{"qzi_serie"});
  // Accepting the offer starts qzi_serie but leaves record 195 alone, unlike a click on the ticket
  // zone.
  EXPECT_EQ(demande(), txt::pad_right("#TIRIND#", 20));
  d.wait(5000);
  EXPECT_EQ(messages.size(), 1u);
  d.form().unload();

  // Closed before the second: no question.
  messages.clear();
  // Unloading must stop the pending second; otherwise the question would come up with its page
  // gone.
  ouvre().unload();
  host->advance(2000);
  EXPECT_TRUE(messages.empty());

  // Outside the assistant: "Fin" and no question.
  g.assistant_en_cours = 0;
  ui::Driver fin(ouvre());
  EXPECT_EQ(fin.caption("li_prog", 0), "Fin");
  fin.wait(2000);
  EXPECT_TRUE(messages.empty());
}

TEST_F(AideInst, FinRechargeLesReglagesEcritsPendantLaPage) {
  imprimante_page(prog.path());
  // The page opens before the settings are written, so the new values can reach g only through the
  // reload made by the button.
  ui::Driver d(ouvre());
  // What the printer set-up tool writes meanwhile.
  CAIS_INI::ecrit_parametre(22, "3");
  ASSERT_TRUE(CAISSE::ecrit_parametre_local(99, "1"));
  Module1::ecrit_reglage_local("IMP_DEF_FACT", print::kPdfPrinter);
  g.imprimante_redir_1 = -1;
  d.click("li_prog", 0);
  EXPECT_FALSE(d.form().loaded());
  EXPECT_EQ(g.ticket_sauts_avant_coupe, 3);
  // The index was set to -1 beforehand, so this proves the printer was found again. It must be an
  // ASSERT because the next line indexes the list with it.
  ASSERT_GE(g.imprimante_redir_1, 0);
  EXPECT_EQ(g.liste_imprimantes[g.imprimante_redir_1], print::kPdfPrinter);
}

}  // namespace
