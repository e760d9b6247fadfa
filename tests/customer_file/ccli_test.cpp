// The customer card on screen: a customer shown and saved back (code, lock, fields kept from the
// file), its field rules, its balance and loyalty lines, its hand-over and its commands.
#include "fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include "common/base/recfile.h"
#include "common/customers/fiche_client.h"
#include "common/stores/inter_logg.h"
#include "common/vouchers/avoir_mod.h"
#include "platform/sys/sys.h"

namespace {

using Fiche = CarteClient;

// An empty code and "ABC" both give way to the customer's number padded to four digits, while
// "0042X" is kept as it stands. client() puts back a record never saved on each pass, so the box
// must open unlocked each time. The second half opens the card without calling client(), so it
// meets the record the last pass saved, now locked.
TEST_F(Fiche, CodeShownAndSavedAndTheSavedCardLocked) {
  struct Cas {
    const char* code;
    const char* montre;
    const char* garde;
  } cas[] = {{"", "N° 0012", "0012"}, {"ABC", "N° 0012", "0012"}, {"0042X", "N° 0042X", "0042X"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    client(12, c.code, "Dupont");
    std::string montre;
    ouvre(12, [&](ccli& f, ui::Driver& d) {
      montre = f.Label100.caption();
      EXPECT_FALSE(f.Text1.locked());  // a record never saved is open for editing
      fin(d);
    });
    EXPECT_EQ(montre, c.montre);
    EXPECT_EQ(txt::trim(lit(12).code), c.garde);
    // The saved mark is read at its byte offset in the raw record, not through the decoded fields,
    // so a shift in the file layout fails here too.
    EXPECT_EQ(recfile::get_i16(brut(12), 258), 9);
  }
  // Both flags start false and are judged after the card closes, so a script that never ran fails
  // as well.
  bool verrouillee = false, ouverte = false;
  ouvre(12, [&](ccli& f, ui::Driver& d) {
    verrouillee = f.Text1.locked() && f.Text1.back_colour() == 0xC0E0FF && f.Label31.visible() &&
                  f.Label31.caption() == "Cette fiche est vérrouillée cliquez sur la clé pour faire des modifications";
    d.click("clecle");
    ouverte = !f.Text1.locked() && f.Text1.back_colour() == 0xC0FFFF && !f.Label31.visible();
    fin(d);
  });
  EXPECT_TRUE(verrouillee);
  EXPECT_TRUE(ouverte);
  EXPECT_TRUE(messages.empty());  // the key asks no right
}

// With switch 210 on, ten digits are regrouped in pairs with dots, whether they were typed with
// spaces, dashes or nothing between them. The "+33" form is left alone, and with the switch off
// the number stays as typed.
TEST_F(Fiche, TelephoneReformattedOnlyUnderSwitch210) {
  struct Cas {
    int commutateur;
    const char* tape;
    const char* garde;
  } cas[] = {
      {1, "01 23 45 67 89", "01.23.45.67.89"}, {1, "01-23-45-67-89", "01.23.45.67.89"},
      {1, "+33 1 23 45 67 89", "+33 1 23 45 67 89"}, {1, "0546813927", "05.46.81.39.27"},
      {0, "01 23 45 67 89", "01 23 45 67 89"},
  };
  client(3, "0003", "Martin");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.tape);
    m_switchi::ecrit_switch(210, c.commutateur);
    std::string quitte;
    ouvre(3, [&](ccli& f, ui::Driver& d) {
      cle(d);
      // The box must hold the focus first, because the move to Text1 is what sets off the
      // reformatting on leaving.
      d.focus("Text5");
      f.Text5.set_text(c.tape);
      d.focus("Text1");
      quitte = f.Text5.text();
      // Put back unformatted while the focus is already on Text1, so no leaving event touches it
      // and the save has to reformat the number by itself.
      f.Text5.set_text(c.tape);
      fin(d);
    });
    EXPECT_EQ(quitte, c.garde);  // on leaving the box
    // The dotted form has 14 characters and fits. "+33 1 23 45 67 89" has 17, so the cut drops its
    // last two digits and "+33 1 23 45 67" remains after trimming.
    EXPECT_EQ(txt::trim(lit(3).telephone), txt::trim(txt::left(c.garde, 15)));  // on saving, in the field's 15 characters
  }
}

TEST_F(Fiche, DiscountQuoteAndBlankName) {
  client(3, "0003", "Martin");
  // The answers are taken in order: the empty one makes the card ask again, "Durand" ends the
  // questions.
  reponses = {"", "Durand"};
  std::vector<std::string> remises;
  ouvre(3, [&](ccli& f, ui::Driver& d) {
    cle(d);
    for (const char* r : {"10%", "5%%"}) {
      d.focus("Text8");
      f.Text8.set_text(r);
      d.focus("Text1");
      // Leaving the box turns the first % into a space and keeps a second one, so "5%%" gives "5
      // %".
      remises.push_back(f.Text8.text());
    }
    f.Text1.set_text("");
    d.type("O\"Neil");
    EXPECT_EQ(f.Text1.text(), "O'Neil");
    // A single space counts as no name, so the save starts asking.
    f.Text1.set_text(" ");
    fin(d);
  });
  EXPECT_EQ(remises, (std::vector<std::string>{"10 ", "5 %"}));
  // The name is asked until one is given.
  const std::string question = "Vous devez impérativement enregistrer un nom pour cette fiche ?| ";
  // The text after the bar follows the name held at that moment: the space from the box the first
  // time, the empty first answer the second time.
  EXPECT_EQ(messages, (std::vector<std::string>{question, "Vous devez impérativement enregistrer un nom pour cette fiche ?|"}));
  EXPECT_EQ(txt::trim(lit(3).nom), "Durand");
}

// The sign of the balance picks the title: a positive one is owed, a negative one is a credit
// shown without its minus, and zero leaves the amount empty. Each balance is shown twice, with the
// exclusion mark and switch 198 set or cleared together.
TEST_F(Fiche, BalanceLoyaltyAndKittyLines) {
  struct Cas {
    const char* solde;
    const char* titre;
    const char* montant;
    // -1 means that no colour is checked, as for the empty amount of a settled account.
    int32_t couleur;
  } cas[] = {
      {"12.5", "Ce client vous doit la somme de :", "12.50 €", 0xFF},
      {"-12.5", "Ce client a un crédit d'avance de", "12.50 €", 0x8000},
      {"0", "Ce compte est soldé", "", -1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.solde);
    for (bool exclu : {false, true}) {
      enr_fiche fiche = client(4, "0004", "Petit");
      ecrit_sous_champ(fiche.zone_compte, compte_fiche::solde, c.solde);
      fiche.exclusion_fidelite = exclu ? "#E#  " : "";
      // Ten characters replace ten, so whatever follows in the zone keeps its place.
      fiche.zone_longue.replace(19, 10, "|   15.5 |");
      ecrit(4, fiche);
      m_switchi::ecrit_switch(198, exclu ? 1 : 0);
      ouvre(4, [&](ccli& f, ui::Driver& d) {
        EXPECT_EQ(f.Label26.caption(), c.titre);
        EXPECT_EQ(f.Label3.caption(), c.montant);
        if (c.couleur >= 0) {
          EXPECT_EQ(f.Label3.fore_colour(), c.couleur);
        }
        EXPECT_EQ(f.Label38.caption(), exclu ? "Exclus de la fidélité" : "Inclus dans la fidélité");
        EXPECT_EQ(f.Label38.back_colour(), exclu ? 0x8080FF : 0x80FF80);
        EXPECT_EQ(f.Label13.caption(), exclu ? " Cagnotte" : " C.A. Total");
        // The 15.5 is in the record on both passes but appears just for the excluded customer,
        // with two decimals.
        EXPECT_EQ(f.Label33.caption(), exclu ? "15.50 " : "");
        fin(d);
      });
    }
  }
}

// Button 5 hands over the number, the trimmed name and the card's discount; button 4 clears all
// three. Button 2 depends on switch 64: at 0 it hands over number and name but leaves the discount
// alone, at 1 it clears like button 4.
TEST_F(Fiche, ValidateAndCancelHandOverAndEndFollowsSwitch64) {
  enr_fiche fiche = client(12, "0012", "  Dupont ");
  fiche.remise = "7.5";
  ecrit(12, fiche);
  struct Cas {
    int bouton;
    int commutateur_64;
    int32_t client;
    const char* nom;
    double remise;
  } cas[] = {{5, 0, 12, "Dupont", 7.5}, {4, 0, 0, "", 0}, {2, 0, 12, "Dupont", 3}, {2, 1, 0, "", 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.bouton);
    m_switchi::ecrit_switch(64, c.commutateur_64);
    // 3 is neither the card's 7.5 nor the 0 of a cancel, so an untouched discount can be told from
    // a written one.
    g.remise_client = 3;
    g.rang_client_ticket = 5;
    ouvre(12, [&](ccli&, ui::Driver& d) { d.click("li_prog", c.bouton); });
    // The buttons close the card themselves, which is why the script has no fin(d).
    EXPECT_FALSE(ui::the<ccli>().loaded());
    EXPECT_EQ(g.client_selectionne, c.client);
    EXPECT_EQ(g.nom_client_selectionne, c.nom);
    EXPECT_EQ(g.remise_client, c.remise);
    EXPECT_EQ(g.rang_client_ticket, 5);  // the ticket's customer is the sales screen's to change
  }
}

// A shell script named Quarnet stands in for the settings program and leaves a trace, so the start
// is proved by the process itself and not just by the request left for it.
TEST_F(Fiche, MailingFormRequestStartsTheSettingsProgram) {
  testsupport::TempDir bin;
  const std::string trace = bin.file("Quarnet.args");
  testsupport::write_all(bin.file("Quarnet"), "#!/bin/sh\necho lance > \"" + trace + "\"\n");
  ::chmod(bin.file("Quarnet").c_str(), 0755);
  sys::set_bin_folder(bin.path());
  client(12, "0012", "Dupont");
  ouvre(12, [&](ccli&, ui::Driver& d) {
    d.click("bt_prog", 12);
    fin(d);
  });
  // The request is padded to a fixed width: 6 characters and 34 spaces make 40.
  EXPECT_EQ(inter_logg::lit_message("GRAPH:BOUT"), "011:12" + std::string(34, ' '));
  // The script runs as a separate process, so its trace is polled for up to 100 times 50 ms, about
  // 5 seconds. Content is awaited rather than the file's existence, since the shell creates the
  // file before echo fills it.
  for (int i = 0; i < 100 && testsupport::read_all(trace).empty(); ++i) ::usleep(50000);
  EXPECT_EQ(testsupport::read_all(trace), "lance\n");
  EXPECT_TRUE(messages.empty());
}

TEST_F(Fiche, OpeningModesAndMoves) {
  client(1, "0001", "Clients Divers");
  client(2, "0002", "Martin");
  client(3, "0003", "Durand");
  // 0 opens the last customer; the moves (of the mailing panel, shown in developer mode) stop at
  // both ends.
  g.mode_programmeur = -1;
  std::vector<std::string> vus;
  ouvre(0, [&](ccli& f, ui::Driver& d) {
    vus.push_back(f.Text1.text());
    for (int i = 0; i < 3; ++i) {
      d.click("command1");
      vus.push_back(f.Text1.text());
    }
    d.click("Command2888");
    vus.push_back(f.Text1.text());
    fin(d);
  });
  // Two steps back from customer 3 reach customer 1 and the third stays there, hence the name
  // twice; the step forward then returns to customer 2.
  EXPECT_EQ(vus, (std::vector<std::string>{"Durand", "Martin", "Clients Divers", "Clients Divers", "Martin"}));
  g.nb_clients = 3;
  ouvre(3, [&](ccli& f, ui::Driver& d) {
    d.click("Command2888");
    EXPECT_EQ(f.Text1.text(), "Durand");
    EXPECT_TRUE(d.visible("bt_prog", 1));  // "Message"
    fin(d);
  });
  // "#C#" alone creates a customer with a generated card code, shown without "Locations" or
  // "Message"; while an order is open every opening creates one, with those buttons.
  g.mode_location = 1;
  // This overrides the customer 2 asked for below: the new card takes number 4, next after the
  // three on file.
  g.champ_recherche = "#C#";
  ouvre(2, [&](ccli& f, ui::Driver& d) {
    EXPECT_EQ(f.Label100.caption(), "N° 0004");
    EXPECT_EQ(f.Label30.caption(), avoir_mod::code_carte_automatique(4));
    EXPECT_FALSE(d.visible("bt_prog", 0));
    EXPECT_FALSE(d.visible("bt_prog", 1));
    // A name is given because a blank one would make the save ask for it.
    f.Text1.set_text("Nouveau");
    fin(d);
  });
  EXPECT_EQ(g.champ_recherche, "");
  EXPECT_EQ(GES_CLI::nombre_clients(), 4);
  EXPECT_EQ(txt::trim(lit(4).nom), "Nouveau");
  EXPECT_EQ(txt::trim(lit_sous_champ(lit(4).zone_longue, longue_fiche::code_barre)), avoir_mod::code_carte_automatique(4));
  g.mode_commande = -1;
  // Unlike "#C#", this text itself becomes the card code of the customer created.
  g.champ_recherche = "2990000000017";
  ouvre(2, [&](ccli& f, ui::Driver& d) {
    EXPECT_EQ(f.Label30.caption(), "2990000000017");
    EXPECT_TRUE(d.visible("bt_prog", 0));
    EXPECT_TRUE(d.visible("bt_prog", 1));
    f.Text1.set_text("Commande");
    fin(d);
  });
  EXPECT_EQ(GES_CLI::nombre_clients(), 5);
}

TEST_F(Fiche, FollowUpButtonOpensTheListOfParameter1912) {
  client(2, "0002", "Martin");
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(1910, "Coupes"));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(1912, "00010    01   3"));
  int liste = -1;
  int32_t client_vu = 0;
  // The registered function takes the place of the list screen and notes the globals at the moment
  // it is shown. The starting values -1 and 0 cannot pass for the expected 3 and 2.
  CAISSE::enregistre_ecran("fienfant", [&] {
    liste = g.numero_liste;
    client_vu = g.nb_clients;
  });
  std::string legende;
  ouvre(2, [&](ccli&, ui::Driver& d) {
    legende = d.caption("li_prog", 26);
    d.click("bt_prog", 26);
    fin(d);
  });
  // Withdrawn before the test ends, because the function holds references to local variables.
  CAISSE::enregistre_ecran("fienfant", nullptr);
  EXPECT_EQ(legende, "Coupes");
  EXPECT_EQ(liste, 3);
  EXPECT_EQ(client_vu, 2);
}

// The other post writes after the card has read its record, so the card holds old figures. The
// save must bring the typed name and address into the record as it now stands in the file; writing
// back the copy read at opening would undo the sale.
TEST_F(Fiche, ASaleWrittenMeanwhileSurvivesTheSave) {
  client(6, "0006", "Leroy");
  ouvre(6, [&](ccli& f, ui::Driver& d) {
    // Another post records a sale for this customer while the card is open.
    enr_fiche autre = lit(6);
    ecrit_sous_champ(autre.zone_compte, compte_fiche::solde, "40.00");
    ecrit_sous_champ(autre.zone_compte, compte_fiche::nb_visites, "3");
    ecrit_sous_champ(autre.zone_compte, compte_fiche::cumul_fidelite, "12.00");
    ecrit_sous_champ(autre.zone_compte, compte_fiche::points_client, "30");
    autre.zone_longue.replace(19, 10, "|    2.5 |");
    ecrit(6, autre);
    cle(d);
    f.Text1.set_text("Leroy Jean");
    f.Text2.set_text("3 rue Haute");
    fin(d);
  });
  const enr_fiche apres = lit(6);
  EXPECT_EQ(txt::trim(apres.nom), "Leroy Jean");
  EXPECT_EQ(txt::trim(apres.adresse_1), "3 rue Haute");
  EXPECT_EQ(txt::trim(lit_sous_champ(apres.zone_compte, compte_fiche::solde)), "40.00");
  EXPECT_EQ(txt::trim(lit_sous_champ(apres.zone_compte, compte_fiche::nb_visites)), "3");
  EXPECT_EQ(txt::trim(lit_sous_champ(apres.zone_compte, compte_fiche::cumul_fidelite)), "12.00");
  EXPECT_EQ(txt::trim(lit_sous_champ(apres.zone_compte, compte_fiche::points_client)), "30");
  // mid counts from 1 and replace from 0, so these are the same ten characters written at 19
  // above.
  EXPECT_EQ(txt::mid(apres.zone_longue, 20, 10), "|    2.5 |");
  EXPECT_EQ(apres.etat, 9);
}

// Another post saved the card (a new telephone) while it stood open here: the save of a new name
// is told and writes nothing; the reload accepted shows that telephone, and the name typed again
// is saved beside it.
TEST_F(Fiche, ASaveOverAnotherPostsSaveIsToldAndOffersTheReload) {
  client(7, "0007", "Morel");
  const auto telephone = [] { return txt::trim(fiche_client::champs_de(GES_CLI::lit_fiche_client(7)).telephone); };
  std::string apres_refus;
  ouvre(7, [&](ccli& f, ui::Driver& d) {
    enr_fiche autre = lit(7);
    fiche_client::ChampsCarte c = fiche_client::champs_de(autre);
    c.telephone = "0102030405";
    fiche_client::reporte_champs(autre, c, 7);
    ecrit(7, autre);
    // Taken after the other post's write, so the comparison below shows that the refused save
    // changed no byte.
    const std::string avant = brut(7);
    cle(d);
    f.Text1.set_text("Morel Anne");
    messages.clear();
    fin(d);  // told; Enter accepts the reload
    // A failed ASSERT leaves just this lambda; the expectations after ouvre() still run.
    ASSERT_EQ(messages.size(), 1u);
    // The message quotes the name typed, not the stored "Morel". Searching backwards from position
    // 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(messages[0].rfind("La fiche du client « Morel Anne » a été modifiée sur un autre poste", 0), 0u)
        << messages[0];
    EXPECT_EQ(brut(7), avant);
    apres_refus = f.Text5.text();
    // The reload dropped the typed name, so the card is unlocked and the name entered a second
    // time.
    cle(d);
    f.Text1.set_text("Morel Anne");
    fin(d);
  });
  EXPECT_EQ(apres_refus, "0102030405");
  EXPECT_EQ(txt::trim(lit(7).nom), "Morel Anne");
  EXPECT_EQ(telephone(), "0102030405");
}

}  // namespace
