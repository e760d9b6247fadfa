// The keys of the people sharing a till and the pass card's record: who is shown, what a click
// answers, the pages of cards, and what the card's record keeps.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/datafile_records.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "platform/picture/picture.h"
#include "tests/dialogs/fixture.h"
#include "tests/support/tempdir.h"
#include "till/loyalty/multipas.h"
#include "till/loyalty/multuuu.h"

namespace {

// Fixture for the two screens, driven through scripted answers: a responder has to be queued
// before the click or show_modal that needs it, because a modal window returns only once it is
// closed.
class ClesMulti : public DialogsTest {
 protected:
  std::vector<std::string> messages;
  void SetUp() override {
    DialogsTest::SetUp();
    // These two globals select what the keys stand for, pass cards or users. The two answers are
    // cleared as well, so a check on them cannot pass on a value left by an earlier test.
    g.vente_en_attente_rapide = 0;
    g.nb_multi_utilisateurs = 0;
    g.multi_utilisateur_choisi = 0;
    g.carte_passe_courante.clear();
  }
  // The next message box: its text kept, closed with Enter.
  void attend_message() {
    host->respond("form97", [this](ui::Driver& m) {
      messages.push_back(g.msg_texte);
      m.key(ui::vbKeyReturn);
    });
  }
  void TearDown() override {
    // titulaire() and the card lambdas open this shared file and leave it open, so it is closed
    // here for all the tests.
    CAIS_INI::fichier_cartes_passages().close();
    DialogsTest::TearDown();
  }
  // A held-ticket file whose record 1 counts `n` records.
  void tient(const std::string& nom, int n) {
    // A record is 512 bytes, 510 of text plus CR LF, with the count written as text at the left.
    testsupport::write_all(data.file(nom), txt::pad_right(std::to_string(n), 510) + "\r\n");
  }
  // Gives a card a holder. Card n lives in record n + 1, so card 23 is record 24. The record is
  // read first so that its passage count survives, while the text is replaced whole: padding to
  // 2000 blanks any phone, details or services flag. An empty name makes the card free.
  static void titulaire(int carte, const std::string& nom) {
    ASSERT_TRUE(CAIS_INI::ouvre_cartes_passages());
    enr_memo_long e = enr_memo_long::read(CAIS_INI::fichier_cartes_passages(), carte + 1);
    e.texte = txt::pad_right(nom, 2000);
    ASSERT_TRUE(e.write(CAIS_INI::fichier_cartes_passages(), carte + 1));
  }
  // Runs the actions while the key screen is shown, then unloads it so that show_modal returns
  // even when no click closed it. Capturing by reference is enough because the window is shown
  // before this method returns.
  void montre(const std::function<void(multuuu&, ui::Driver&)>& actions) {
    host->respond("multuuu", [&](ui::Driver& m) {
      actions(ui::the<multuuu>(), m);
      ui::the<multuuu>().unload();
    });
    ui::the<multuuu>().show_modal();
  }
};

// Key k takes its name from parameter 209 + k: 211 names key 2 and 214 names key 5. Both have a
// held-ticket file, but the one of key 2 counts 0 records, so only key 5 shows the parked mark.
TEST_F(ClesMulti, UserKeysShowNamesAndParkedTickets) {
  CAIS_INI::ecrit_parametre(211, "Paul");
  CAIS_INI::ecrit_parametre(214, "Marie");
  tient("A_Vd-05.wta", 12);
  tient("A_Vd-02.wta", 0);
  g.nb_multi_utilisateurs = 5;
  attend_message();
  montre([&](multuuu& f, ui::Driver& m) {
    for (int i = 1; i <= 20; ++i) {
      const bool nomme = i == 2 || i == 5;
      EXPECT_EQ(f.ssu[i].fill_style(), nomme ? ui::vbFSSolid : ui::vbDiagonalCross) << i;
      EXPECT_EQ(f.ssp[i].visible(), i == 5) << i;
      EXPECT_EQ(f.sst[i].caption().empty(), !nomme) << i;
    }
    EXPECT_EQ(f.sst[5].caption(), "Marie");
    EXPECT_FALSE(f.Image3.visible());
    // Key 7 has no name: the click is refused and the screen stays open, which is what lets the
    // valid click on key 5 follow.
    m.click("Label3", 7);
    EXPECT_TRUE(f.loaded());
    m.click("Label3", 5);
    EXPECT_FALSE(f.loaded());
  });
  EXPECT_EQ(messages, std::vector<std::string>{"Sélection invalide !"});
  EXPECT_EQ(g.multi_utilisateur_choisi, 5);
}

TEST_F(ClesMulti, PassCardPagesAndCodes) {
  // The code is 9, the card number on 11 digits, then the EAN-13 check digit. Card 1: 9 + 3x1 =
  // 12, so 8. Card 23: 9 + 2 + 3x3 = 20, so 0.
  EXPECT_EQ(multuuu::code_carte(1), "9000000000018");
  EXPECT_EQ(multuuu::code_carte(23), "9000000000230");
  titulaire(23, "DUPONT");
  titulaire(24, "");
  tient("A_Mtp-9000000000230.wta", 3);
  tient("A_Mtp-" + multuuu::code_carte(24) + ".wta", 3);
  g.vente_en_attente_rapide = 1;
  g.nb_multi_utilisateurs = 5;  // both modes: the cards win
  attend_message();
  montre([&](multuuu& f, ui::Driver& m) {
    // A page holds 20 cards and the offset stops at both ends. Going back from 0 stays at 0; five
    // steps forward give 20, 40, 60, 80 and 80 again; three back give 60, 40, 20.
    m.click("Image1");
    EXPECT_EQ(f.decalage(), 0);
    for (int k = 0; k < 5; ++k) m.click("Image2");
    EXPECT_EQ(f.decalage(), 80);
    for (int k = 0; k < 3; ++k) m.click("Image1");
    EXPECT_EQ(f.decalage(), 20);
    // At offset 20, key 3 is card 23 and key 4 is card 24.
    EXPECT_EQ(f.sst[3].caption(), "DUPONT");
    EXPECT_TRUE(f.ssp[3].visible());
    EXPECT_EQ(f.ssu[4].fill_style(), ui::vbDiagonalCross);  // a file but no holder
    EXPECT_FALSE(f.ssp[4].visible());
    m.click("Label3", 4);
    m.click("Label3", 3);
  });
  EXPECT_EQ(messages, std::vector<std::string>{"Sélection invalide !"});
  EXPECT_EQ(g.carte_passe_courante, "9000000000230");

  // Image3 answers number zero with a final 0. The check digit for that number would be 1, so this
  // answer cannot be mistaken for a code built by code_carte.
  montre([](multuuu&, ui::Driver& m) { m.click("Image3"); });
  EXPECT_EQ(g.carte_passe_courante, "9000000000000");
}

TEST_F(ClesMulti, PassCardRecordGivesTheHolder) {
  g.carte_passe_ticket = "9000000000230";
  tient("A_Mtp-9000000000230.wta", 0);
  // Reads card 23 from the file at each call, so the checks see what the screen wrote and not a
  // copy taken earlier.
  const auto carte = [] {
    CAIS_INI::ouvre_cartes_passages();
    return enr_memo_long::read(CAIS_INI::fichier_cartes_passages(), 24);
  };
  const auto ouvre = [&](const std::function<void(multipas&, ui::Driver&)>& actions) {
    // A marker value: finding an empty answer afterwards proves that the screen cleared it.
    g.texte_travail = "avant";
    host->respond("multipas", [&](ui::Driver& m) { actions(ui::the<multipas>(), m); });
    ui::the<multipas>().show_modal();
  };

  // No holder: "Valider" refused; "Annuler" answers nothing and counts the passage.
  attend_message();
  ouvre([](multipas& f, ui::Driver& m) {
    // The number shown is digits 10 to 12 of the code, without the check digit: 900000000 023 0.
    EXPECT_EQ(f.Label7.caption(), "023");
    m.click("bt_prog", 0);
    EXPECT_TRUE(f.loaded());
    m.click("bt_prog", 1);
  });
  EXPECT_EQ(messages, std::vector<std::string>{"Vous ne pouvez pas valider un nom vide !"});
  EXPECT_EQ(g.texte_travail, "");
  EXPECT_EQ(carte().nombre, 1);

  // "Créer" then "Valider": the holder answered and kept with the arrival, passages from 0.
  messages.clear();
  host->respond("form97", [this](ui::Driver& m) {
    messages.push_back(g.msg_texte);
    m.type("DUPONT").click("bt_prog", 6);
  });
  // The phone is typed before "Créer" on purpose: it must still be there when "Valider" writes the
  // record.
  ouvre([](multipas& f, ui::Driver& m) {
    f.Text3.set_text("0601020304");
    m.click("bt_prog", 3);
    m.click("bt_prog", 0);
  });
  EXPECT_EQ(g.texte_travail, "DUPONT");
  const enr_memo_long e = carte();
  EXPECT_EQ(txt::left(e.texte, 40), txt::pad_right("DUPONT", 40));
  // Positions count from 1. The arrival takes 100 to 114, a ten-character date directly followed
  // by a five-character time, and the phone takes 120 to 134.
  EXPECT_EQ(txt::mid(e.texte, 100, 15), "17/01/202410:00");
  EXPECT_EQ(txt::mid(e.texte, 120, 15), "0601020304     ");
  // The cancelled opening had left 1; a new holder starts again from 0.
  EXPECT_EQ(e.nombre, 0);

  // Opened again: the holder shows, one more passage.
  ouvre([](multipas& f, ui::Driver& m) {
    EXPECT_EQ(f.Label3.caption(), "DUPONT");
    EXPECT_EQ(f.Label6.caption(), "1");
    m.click("bt_prog", 0);
  });
  EXPECT_EQ(carte().nombre, 1);
}

TEST_F(ClesMulti, PassCardPhotoAndServices) {
  g.carte_passe_ticket = "9000000000070";
  titulaire(7, "DURAND");
  const std::string photo = data.file("Mulpass007.jpg");
  std::vector<std::string> demandes;
  // Stands in for the picture dialog: it notes the request passed through the globals, then
  // creates the file under the name the screen will load, since card 7 gives Mulpass007.
  CAISSE::enregistre_ecran("ins_logo", [&] {
    demandes.push_back(g.image_source + "|" + g.image_cible + "|" + std::to_string(g.image_qualite) + "|" +
                       g.image_taille + "|" + g.image_recherche);
    ASSERT_TRUE(pic::Picture(16, 12).save_bmp(photo));  // any format the picture loader reads
  });
  const auto ouvre = [&](const std::function<void(multipas&, ui::Driver&)>& actions) {
    host->respond("multipas", [&](ui::Driver& m) { actions(ui::the<multipas>(), m); });
    ui::the<multipas>().show_modal();
  };
  const auto carte = [] {
    CAIS_INI::ouvre_cartes_passages();
    return enr_memo_long::read(CAIS_INI::fichier_cartes_passages(), 8);
  };

  // The services tick toggles and is kept; "Photo" asks the dialog and shows what it made.
  ouvre([](multipas& f, ui::Driver& m) {
    EXPECT_EQ(f.Check1[0].value(), 0);
    EXPECT_TRUE(f.Image7.picture().empty());
    m.click("oui", 0);
    EXPECT_EQ(f.Check1[0].value(), 1);
    m.click("bt_prog", 4);
    EXPECT_FALSE(f.Image7.picture().empty());
    m.click("bt_prog", 1);
  });
  EXPECT_EQ(demandes, std::vector<std::string>{"provimag|Mulpass007|75|04305x03345|Mulpass007"});
  EXPECT_EQ(txt::mid(carte().texte, 136, 1), "1");

  // Opened again: tick and photo shown. "Effacer" not confirmed keeps both; confirmed, the card
  // text is blank and the photo gone.
  int confirmations = 0;
  // Queues one answer to the confirmation, which travels in g.msg_texte: "OUI" accepts, anything
  // else here declines. The flag is captured by value because the responder runs after this lambda
  // has returned.
  const auto confirme = [&](bool oui) {
    host->respond("doubleoui", [&confirmations, oui](ui::Driver& d) {
      ++confirmations;
      g.msg_texte = oui ? "OUI" : "";
      d.form().unload();
    });
  };
  // Queued for the "Valider" clicked after the card is erased, which is refused because the holder
  // is then blank.
  attend_message();
  ouvre([&](multipas& f, ui::Driver& m) {
    EXPECT_EQ(f.Check1[0].value(), 1);
    EXPECT_FALSE(f.Image7.picture().empty());
    confirme(false);
    m.click("bt_prog", 2);
    EXPECT_TRUE(std::filesystem::exists(photo));
    confirme(true);
    m.click("bt_prog", 2);
    EXPECT_FALSE(std::filesystem::exists(photo));
    // The card given back shows nothing of its former holder, so no way out writes it back.
    EXPECT_EQ(f.Label3.caption(), "");
    EXPECT_EQ(f.Check1[0].value(), 0);
    EXPECT_TRUE(f.Image7.picture().empty());
    m.click("bt_prog", 0);
    EXPECT_TRUE(f.loaded());
    m.click("bt_prog", 1);
  });
  EXPECT_EQ(confirmations, 2);
  EXPECT_EQ(messages, std::vector<std::string>{"Vous ne pouvez pas valider un nom vide !"});
  // Left by "Annuler": free, nothing but the services flag off.
  EXPECT_EQ(carte().texte, std::string(135, ' ') + "0" + std::string(1864, ' '));
  EXPECT_EQ(g.texte_travail, "");
  // The registered screen holds references to demandes and photo, so it must be removed before
  // these locals go out of scope.
  CAISSE::enregistre_ecran("ins_logo", nullptr);
}

// What the record keeps past the holder, shown again at the next opening; the parked ticket's
// lines are those after its "#okpli" line.
TEST_F(ClesMulti, PassCardDetailsAndParkedLines) {
  g.carte_passe_ticket = "9000000000230";
  titulaire(23, "DUPONT");
  // 1000 characters, the full width of the free text at 1000 to 1999. The blank checked at
  // position 2000 shows that nothing spills past it.
  const std::string infos = txt::repeat("abcdefghij", 100);
  const auto ouvre = [&](const std::function<void(multipas&, ui::Driver&)>& actions) {
    host->respond("multipas", [&](ui::Driver& m) { actions(ui::the<multipas>(), m); });
    ui::the<multipas>().show_modal();
  };
  ouvre([&](multipas& f, ui::Driver& m) {
    f.Text2.set_text("18h30");
    f.Text3.set_text("0612345678");
    f.Text1.set_text(infos);
    m.click("oui", 0);
    m.click("bt_prog", 0);
  });
  const enr_memo_long e = enr_memo_long::read(CAIS_INI::fichier_cartes_passages(), 24);
  EXPECT_EQ(txt::mid(e.texte, 115, 5), "18h30");
  EXPECT_EQ(txt::mid(e.texte, 120, 15), "0612345678     ");
  EXPECT_EQ(txt::mid(e.texte, 136, 1), "1");
  EXPECT_EQ(txt::mid(e.texte, 1000, 1000), infos);
  EXPECT_EQ(txt::mid(e.texte, 2000, 1), " ");

  // Held ticket: record 1 counts, 2-6 tags, 7 the "#okpli" line, 8-10 the lines.
  const auto ticket = [&](int compte, bool okpli) {
    std::string t = txt::pad_right(std::to_string(compte), 510) + "\r\n";
    for (int r = 2; r <= 10; ++r) {
      std::string texte = r < 7 ? "#tag" + std::to_string(r) : r == 7 ? "#okpli:Ok pour les lignes" : "";
      if (r == 7 && !okpli) texte = "#autre";
      if (r > 7) texte = "Ligne " + std::to_string(r) + std::string(40, 'x');
      t += txt::pad_right(std::string(10, ' ') + texte, 510) + "\r\n";
    }
    testsupport::write_all(data.file("A_Mtp-9000000000230.wta"), t);
  };
  struct Cas {
    int compte;
    bool okpli;
    size_t lignes;
  };
  // Count 10 with the marker in record 7 lists records 8 to 10, so 3 lines. Without the marker
  // there are none, and with a count of 1 the marker itself is out of reach.
  for (const Cas& c : {Cas{10, true, 3}, Cas{10, false, 0}, Cas{1, true, 0}}) {
    SCOPED_TRACE(c.compte);
    ticket(c.compte, c.okpli);
    ouvre([&](multipas& f, ui::Driver& m) {
      EXPECT_EQ(f.Text2.text(), "18h30");
      EXPECT_EQ(f.Text3.text(), "0612345678");
      EXPECT_EQ(f.Text1.text(), infos);
      EXPECT_EQ(f.Check1[0].value(), 1);
      ASSERT_EQ(static_cast<size_t>(f.List1.list_count()), c.lignes);
      if (c.lignes > 0) {
        // A line is cut to 32 characters: "Ligne 8" keeps 25 of its 40 x, "Ligne 10" keeps 24.
        EXPECT_EQ(f.List1.list(0), txt::left("Ligne 8" + std::string(40, 'x'), 32));
        EXPECT_EQ(f.List1.list(2), txt::left("Ligne 10" + std::string(40, 'x'), 32));
      }
      // "Valider" writes the card again, so the next case also checks that the details survive
      // being saved unchanged.
      m.click("bt_prog", 0);
    });
  }
}

// A card code that is not letters and digits names no file: refused, nothing read or written.
TEST_F(ClesMulti, PassCardCodeThatCannotNameAFile) {
  titulaire(23, "DUPONT");
  const enr_memo_long avant = enr_memo_long::read(CAIS_INI::fichier_cartes_passages(), 24);
  // A path, a code with a trailing blank, an empty code and one ending in a backslash.
  for (const std::string code : {"../../etc/x", "900000000023 ", "", "90000000002\\"}) {
    SCOPED_TRACE(code);
    messages.clear();
    g.carte_passe_ticket = code;
    g.texte_travail = "avant";
    bool montre = false;
    // Must never run: it would set the flag if the window were shown in spite of the refusal.
    host->respond("multipas", [&](ui::Driver&) { montre = true; });
    attend_message();
    ui::the<multipas>().show_modal();
    EXPECT_FALSE(montre);
    EXPECT_FALSE(ui::the<multipas>().loaded());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(txt::starts_with(messages[0], "Le code de carte"));
    EXPECT_EQ(g.texte_travail, "");
  }
  // The count is compared as well as the text, since a refused opening must not be counted as a
  // passage.
  const enr_memo_long apres = enr_memo_long::read(CAIS_INI::fichier_cartes_passages(), 24);
  EXPECT_EQ(apres.texte, avant.texte);
  EXPECT_EQ(apres.nombre, avant.nombre);
}

}  // namespace
