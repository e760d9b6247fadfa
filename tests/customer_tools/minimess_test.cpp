// The message of a customer: written on the card ("Créer", repeat box, erase), shown at the till
// and marked read with "Valider" (repeating messages stay ready), left as it was with "Annuler"
// or Escape.
#include "till/customer_tools/minimess.h"

#include <gtest/gtest.h>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"

namespace {

// The fixture gives a test its own data folder, a clock stopped at 17/12/2026 10:00 and an
// automatic answer to the question box. User 3 reads or writes the message, while user 2 is the
// earlier author, so the stamps of the two can be told apart.
class Minimess : public ::testing::Test {
 protected:
  void SetUp() override {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.chemin_programme = donnees.path();
    g.utilisateur_fichier = 3;
    g.rang_client_ticket = 4;
    g.nb_clients = 4;
    g.mode_appel = 0;
    // The question text is copied before the click. `oui_form97` is read when the box appears, so
    // a test can change the answer between two questions: 6 accepts, 4 declines.
    host->respond("form97", [this](ui::Driver& d) {
      questions.push_back(g.msg_texte);
      d.click("bt_prog", oui_form97 ? 6 : 4);
    }, -1);
    dates::set_clock([] { return dates::DateTime{{2026, 12, 17}, 10, 0, 0}; });
    CAIS_INI::ferme_parametres();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    // Parameter 211 holds the name of user 2. This is how the "02" inside the record becomes
    // "Julie" on the form.
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(209 + 2, "Julie"));
    ASSERT_TRUE(bbignote::ouvre_messages_clients());
    ressources().provi.set_caption("");
  }
  void TearDown() override {
    bbignote::ferme_fichiers();
    CAIS_INI::ferme_parametres();
    dates::set_clock(nullptr);
  }
  // Customer 4's message record: written on 01/12/2026 by user 2, waiting, repeat mark `repete`.
  void ecrit_message(const std::string& repete) {
    enr_memo_long m;
    m.cle = "CLI4";
    // Columns count from 1: writing date in 1-10, repeat mark in 12, author in 14-15, 15 blanks
    // over the delivery stamp, waiting mark "1" in 31, text from 50. The assertions below cut the
    // record at these places.
    m.texte = "01/12/2026 " + repete + " 02" + std::string(15, ' ') + "1" + std::string(18, ' ') +
              "Rappeler la commande";
    ASSERT_TRUE(m.write(bbignote::fichier_messages_clients(), 5));
  }
  // Reads record 5 again on each call, customer 4 coming after one leading record, so the tests
  // compare what is on file and not what the form holds.
  std::string texte() { return enr_memo_long::read(bbignote::fichier_messages_clients(), 5).texte; }

  testsupport::TempDir donnees;
  ui::HeadlessScope host;
  std::vector<std::string> questions;
  bool oui_form97 = true;
};

TEST_F(Minimess, AtTheTillValidateMarksTheMessageRead) {
  for (const char* repete : {"0", "1"}) {
    SCOPED_TRACE(repete);
    ecrit_message(repete);
    ressources().provi.set_caption("");
    std::string affiche, auteur;
    host->respond("minimess", [&](ui::Driver& d) {
      affiche = d.text("Text1");
      auteur = d.caption("Label2");
      d.click("bt_prog", 0);
    });
    ui::the<minimess>().show_modal();
    EXPECT_EQ(affiche, "Rappeler la commande");
    EXPECT_EQ(auteur, "Dernier message saisi par Julie le 01/12/2026.");
    const std::string w = texte();
    EXPECT_EQ(txt::left(w, 15), "01/12/2026 " + std::string(repete) + " 02");
    // Delivery stamp: reader 03 in columns 17-18, then the date in 20-29. The first 15 columns
    // must keep the author's stamp.
    EXPECT_EQ(txt::mid(w, 17, 13), "03 17/12/2026");
    // A repeating message stays ready for the next visit.
    EXPECT_EQ(txt::mid(w, 31, 1), std::string(repete) == "1" ? "1" : "0");
    EXPECT_EQ(txt::rtrim(txt::mid(w, 50, 900)), "Rappeler la commande");
    EXPECT_EQ(enr_memo_long::read(bbignote::fichier_messages_clients(), 5).cle, "CLI4" + std::string(11, ' '));
    // Only the card's "Valider" spares the next attachment.
    EXPECT_EQ(ressources().provi.caption(), "");
  }
}

TEST_F(Minimess, CancelOrEscapeWritesNothing) {
  ecrit_message("0");
  const std::string avant = texte();
  for (bool echap : {false, true}) {
    // Filled beforehand, so that the empty value checked below can only come from the form.
    g.texte_travail = "x";
    host->respond("minimess", [&](ui::Driver& d) {
      d.control("Text1").set_text("Autre chose");
      if (echap) d.key(ui::vbKeyEscape);
      else d.click("bt_prog", 1);
    });
    ui::the<minimess>().show_modal();
    EXPECT_EQ(texte(), avant);
    EXPECT_EQ(g.texte_travail, "");
    EXPECT_EQ(ressources().provi.caption(), "");
  }
}

TEST_F(Minimess, OnTheCardCreateRepeatAndEraseTheMessage) {
  g.mode_appel = 1;
  ecrit_message(" ");
  // A delivered message: "Créer" keeps its text when not emptied, makes it ready again, repeating.
  {
    enr_memo_long m = enr_memo_long::read(bbignote::fichier_messages_clients(), 5);
    // The inserted piece is 15 characters long and covers columns 17-31: delivered by user 2 on
    // 10/12/2026, waiting mark "0". The rest of the record keeps its place.
    m.texte = txt::left(m.texte, 16) + "02 10/12/2026 0" + txt::mid(m.texte, 32);
    ASSERT_TRUE(m.write(bbignote::fichier_messages_clients(), 5));
  }
  std::string etat, livre;
  oui_form97 = false;
  host->respond("minimess", [&](ui::Driver& d) {
    etat = d.caption("Label7");
    livre = d.caption("Label3");
    // With `mode_appel` at 1 this button asks whether to erase the last text; in the till test
    // above the same index cancels. The answer here is no.
    d.click("bt_prog", 1);
    d.control("Text1").set_text("Rappeler la commande du 20");
    d.click("oui", 0);
    d.click("bt_prog", 0);
  });
  ui::the<minimess>().show_modal();
  EXPECT_EQ(etat, "Ce message a déja été diffusé ");
  EXPECT_EQ(livre, "Message délivré au client le 10/12/2026 par Julie.");
  EXPECT_EQ(questions, std::vector<std::string>{"Voulez vous effacer le dernier message ?"});
  std::string w = texte();
  EXPECT_EQ(txt::left(w, 15), "17/12/2026 1 03");
  // Columns 20-31: the old delivery date is blanked and the waiting mark is back to "1".
  EXPECT_EQ(txt::mid(w, 20, 12), std::string(10, ' ') + " 1");
  EXPECT_EQ(txt::rtrim(txt::mid(w, 50, 900)), "Rappeler la commande du 20");
  EXPECT_EQ(ressources().provi.caption(), "OK");

  // The bin: asked, the text blanked, the stamps kept.
  oui_form97 = true;
  host->respond("minimess", [&](ui::Driver& d) { d.click("Image3"); });
  ui::the<minimess>().show_modal();
  EXPECT_EQ(questions.back(), "ON|Voulez vous effacer le message ?");
  w = texte();
  EXPECT_EQ(txt::left(w, 15), "17/12/2026 1 03");
  // Erasing also takes the message out of waiting: the mark goes from "1" to "0".
  EXPECT_EQ(txt::mid(w, 31, 1), "0");
  EXPECT_EQ(txt::mid(w, 50, 900), std::string(900, ' '));
}

}  // namespace
