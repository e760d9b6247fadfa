// The customer card's photos, its transfer files, its loyalty total correction and the screens it
// hands its customer to.
#include "fixture.h"

#include <filesystem>

#include "common/customers/fiche_client.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/Module1.h"
#include "tests/support/tempdir.h"

namespace {

using Fichiers = CarteClient;

// The next number is the highest one plus 1, not the number of photos: 010 and 002 give 011. Upper
// and lower case are treated alike, and a name without a number, or with letters in its place,
// counts for nothing.
TEST(PhotosClient, NextPhotoNumberFollowsTheHighestOfTheCustomersOwn) {
  struct Cas {
    std::vector<std::string> photos;
    const char* suivante;
  } cas[] = {
      {{}, "CH_0012_001"},
      {{"CH_0012_001.jpg", "CH_0012_002.jpg"}, "CH_0012_003"},
      {{"CH_0012_010.jpg", "CH_0012_002.jpg"}, "CH_0012_011"},
      {{"CH_0012.jpg"}, "CH_0012_001"},
      {{"ch_0012_004.JPG"}, "CH_0012_005"},
      {{"CH_0012_abc.jpg"}, "CH_0012_001"},
  };
  for (const Cas& c : cas) EXPECT_EQ(fiche_client::photo_suivante(c.photos, "0012"), c.suivante) << c.suivante;
  // A customer code that holds path characters yields no photo name at all.
  EXPECT_EQ(fiche_client::photo_suivante({}, "../x"), "");
}

TEST_F(Fichiers, PhotoPanelAddsDeletesAndOpensTheAlbum) {
  client(12, "0012", "Douze");
  // CH_00123_009 also begins with "CH_0012" but belongs to customer 00123. If it were counted, the
  // next photo would be 010 instead of the 003 expected below.
  for (const char* nom : {"CH_0012_001.jpg", "CH_0012_002.jpg", "CH_00123_009.jpg"}) testsupport::write_all(donnees.file(nom), "x");
  std::string source, cible;
  int qualite = 0, albums = 0;
  // The card passes its request to the photo screen through globals, so the replacement screen
  // copies them at the moment it is opened.
  CAISSE::enregistre_ecran("ins_logo", [&] {
    source = g.image_source;
    cible = g.image_cible;
    qualite = g.image_qualite;
  });
  CAISSE::enregistre_ecran("histophotos", [&] { ++albums; });
  // One answer is queued, for the first deletion question. The second question finds none and gets
  // the box's own proposal, which deletes the photo.
  reponses = {CarteClient::annule};
  ouvre(12, [&](ccli& f, ui::Driver& d) {
    d.click("bt_prog", 13);
    d.click("bt_prog", 21);
    d.click("bt_prog", 20);  // answered no
    d.click("bt_prog", 20);
    f.ouvre_album();
    fin(d);
  });
  EXPECT_EQ(source, "provimag");
  EXPECT_EQ(cible, "CH_0012_003");
  EXPECT_EQ(qualite, 75);
  EXPECT_EQ(messages, std::vector<std::string>(2, "ON|Confirmez l'effacement de la photo affichée ?"));
  EXPECT_TRUE(std::filesystem::exists(donnees.file("CH_0012_001.jpg")));
  // The photo shown is the highest numbered of the customer's own, so 002 goes and 001 stays.
  EXPECT_FALSE(std::filesystem::exists(donnees.file("CH_0012_002.jpg")));
  EXPECT_TRUE(std::filesystem::exists(donnees.file("CH_00123_009.jpg")));  // another customer's
  EXPECT_EQ(albums, 1);

  // Without a photo: nothing to delete, no album.
  client(13, "0013", "Treize");
  messages.clear();
  ouvre(13, [&](ccli& f, ui::Driver& d) {
    d.click("bt_prog", 13);
    d.click("bt_prog", 20);
    f.ouvre_album();
    fin(d);
  });
  EXPECT_EQ(messages, std::vector<std::string>{"Aucune photo enregistrée !"});
  EXPECT_EQ(albums, 1);
  // Both functions refer to locals of this test and are withdrawn before those go out of scope.
  CAISSE::enregistre_ecran("ins_logo", nullptr);
  CAISSE::enregistre_ecran("histophotos", nullptr);
}

// The two exports take what is in the boxes, not the saved record: the trailing spaces of the
// address are kept and an empty box still gives its line. A double click on Label19 writes the
// tagged file, a click on Picture5 the plain one with a field per line.
TEST_F(Fichiers, TransferAndCardFilesCarryTheTypedIdentity) {
  client(4, "0004", "Petit");
  const std::string transfert = prog.file("dorirove/qz-export-2.txt");
  const std::string fiche = prog.file("export.txt");
  ouvre(4, [&](ccli& f, ui::Driver& d) {
    cle(d);
    f.Text1.set_text("");
    f.Text2.set_text("1 rue Basse  ");
    f.Text3.set_text("");
    f.Text4.set_text("75001 Paris");
    f.Text18.set_text("France");
    f.Text5.set_text("0102030405");
    f.Text7.set_text("Pro");
    d.dbl_click("Label19");
    d.click("Picture5");
    // The name was emptied only to see an empty field exported. It is typed again before closing
    // because the import cases below expect a record named Petit.
    f.Text1.set_text("Petit");
    fin(d);
  });
  EXPECT_EQ(testsupport::read_all(transfert),
            "#NOM1#\r\n#ADR1#1 rue Basse  \r\n#ADR2#\r\n#VIL1#75001 Paris\r\n#PAY1#France\r\n#TEL1#0102030405\r\n"
            "#COD1#Pro\r\n");
  // Eleven lines in fixed order. The country and the "Pro" box are not among them, so an import
  // cannot bring them back.
  EXPECT_EQ(testsupport::read_all(fiche), "9\r\n\r\n1 rue Basse  \r\n\r\n75001 Paris\r\n0102030405\r\n\r\n\r\n\r\n\r\n\r\n");
  EXPECT_TRUE(messages.empty());

  // Import: the five boxes, trimmed, after the question; nothing saved by itself.
  testsupport::write_all(fiche, "9\r\n  Durand \r\n2 place Haute\r\n\r\n33000 Bordeaux\r\n");
  struct Cas {
    std::string reponse;
    const char* nom;
  } cas[] = {{CarteClient::annule, "Petit"}, {"", "Durand"}};
  for (const Cas& c : cas) {
    messages.clear();
    reponses = c.reponse.empty() ? std::deque<std::string>{} : std::deque<std::string>{c.reponse};
    std::vector<std::string> vus;
    ouvre(4, [&](ccli& f, ui::Driver& d) {
      cle(d);
      d.click("Picture10");
      vus = {f.Text1.text(), f.Text2.text(), f.Text3.text(), f.Text4.text(), f.Text5.text(), f.Text18.text()};
      // The import fills the boxes only: the record still reads Petit until button 4 closes the
      // card and saves it.
      EXPECT_EQ(txt::trim(lit(4).nom), "Petit");
      d.click("bt_prog", 4);
    });
    // The question quotes the name as it stands in the file, spaces included; trimming happens
    // when the box is filled.
    EXPECT_EQ(messages, std::vector<std::string>{"Confirmez l'importation, cette fiche sera remplacée par   Durand  ?"});
    if (std::string(c.nom) == "Durand") {
      // The file ends after the town, so the telephone box is left empty, while the country, which
      // the file never carries, keeps France.
      EXPECT_EQ(vus, (std::vector<std::string>{"Durand", "2 place Haute", "", "33000 Bordeaux", "", "France"}));
    } else {
      EXPECT_EQ(vus[0], "Petit");
      EXPECT_EQ(vus[1], "1 rue Basse");
    }
    EXPECT_EQ(txt::trim(lit(4).nom), c.nom);  // the card's own save
  }

  // No file; a place that cannot be written: told, the card and the files kept.
  std::filesystem::remove(fiche);
  // "bloc" is a plain file, so no folder of that name can exist and writing "bloc/qz.txt" has to
  // fail.
  testsupport::write_all(prog.file("bloc"), "x");
  ASSERT_TRUE(Module1::ecrit_reglage_local("FICHIER_TRANSFERT_CLIENT", "bloc/qz.txt"));
  messages.clear();
  ouvre(4, [&](ccli& f, ui::Driver& d) {
    d.click("Picture10");
    EXPECT_EQ(f.Text1.text(), "Durand");
    d.dbl_click("Label19");
    fin(d);
  });
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Export non trouvé !");
  EXPECT_EQ(messages[1].rfind("Le fichier « " + prog.file("bloc/qz.txt") + " » n'a pas pu être écrit", 0), 0u) << messages[1];
  EXPECT_EQ(testsupport::read_all(prog.file("bloc")), "x");
}

// A correction has to pass three gates: the right at index 7 of the user's rights, an entry that
// is a number, and the confirmation on a second screen. Stopping at any of them leaves the stored
// total at 12.00.
TEST_F(Fichiers, LoyaltyTotalCorrectedUnderRight8AndJournalled) {
  enr_fiche f = client(12, "0012", "Dupont");
  ecrit_sous_champ(f.zone_compte, compte_fiche::cumul_fidelite, "12.00");
  ecrit(12, f);
  g.droits_utilisateur = std::string(60, '1');
  g.droits_utilisateur[7] = '0';
  ouvre(12, [&](ccli&, ui::Driver& d) {
    d.click("Label40");
    fin(d);
  });
  EXPECT_EQ(messages, std::vector<std::string>{"Vous n'êtes pas autorisé à modifier la fidélité !"});

  g.droits_utilisateur[7] = '1';
  struct Cas {
    const char* saisi;
    bool confirme;
    const char* stocke;  // positions 61-70 afterwards
    const char* message;
  } cas[] = {
      {"abc", true, "12.00     ", "Le cumul fidélité « abc » n'est pas un nombre : la fidélité du client n'est pas modifiée."},
      {"150", false, "12.00     ", ""},
      {"150", true, "150.00    ", ""},
  };
  bool confirme = false;
  // The confirmation screen answers through g.msg_texte. The function reads confirme by reference,
  // so each case sets it before opening the card.
  host->respond("doubleoui", [&](ui::Driver& d) {
    g.msg_texte = confirme ? "OUI" : "";
    d.form().unload();
  }, -1);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.saisi);
    messages.clear();
    reponses = {c.saisi};
    confirme = c.confirme;
    std::string montre;
    ouvre(12, [&](ccli& fc, ui::Driver& d) {
      d.click("Label40");
      montre = fc.Label40.caption();
      fin(d);
    });
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "Entrez le nouveau cumul fidélié, une écriture sera faite dans le livre des évenements ?|12.00     ");
    EXPECT_EQ(messages.size() > 1 ? messages[1] : "", c.message);
    // Compares the raw record: "150" is stored with two decimals and padded to the field's ten
    // characters.
    EXPECT_EQ(brut(12).substr(364, 10), c.stocke);
    EXPECT_EQ(montre, txt::trim(c.stocke));
  }
  ASSERT_TRUE(Modclclry::ouvre_journal_evenements());
  std::vector<std::string> changes;
  for (long k = 1; k <= Modclclry::nombre_entrees_journal(); ++k) {
    const std::string e = Modclclry::lit_entree_journal(std::to_string(k));
    if (txt::left(e, 2) == "H2") changes.push_back(e);
  }
  // Of the three attempts only the confirmed one may reach the journal, with the old total, the
  // new one and the customer's name.
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_NE(changes[0].find("Change fidelité 12.00>150.00 Dupont"), std::string::npos) << changes[0];
}

// The exclusion from loyalty asks for a typed "OUI" in the message box's entry, shown with the
// present answer; anything else, or a cancel, leaves the customer in the loyalty programme.
TEST_F(Fichiers, TheLoyaltyExclusionTakesATypedOui) {
  client(12, "C12", "Dupont");
  struct Cas {
    std::string reponse;
    const char* propose;  // the present state, kept on the card from the case before
    const char* label39;
  } cas[] = {{"OUI", "[NON]", "1"}, {"non", "[OUI]", "0"}, {CarteClient::annule, "[NON]", "0"}};
  // The cases must run in this order because each starts from the state the last one saved: OUI
  // excludes the customer, so the next entry proposes [OUI]; "non" lifts the exclusion, and the
  // cancel then leaves it lifted.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reponse);
    messages.clear();
    champs.clear();
    reponses = {c.reponse};
    std::string exclu;
    ouvre(12, [&](ccli& f, ui::Driver& d) {
      f.commande(17);
      exclu = f.Label39.caption();
      fin(d);
    });
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Ce client doit-il ête exclus", 0), 0u) << messages[0];
    // champs holds the text first shown in the entry and is cleared for each case, so index 0
    // belongs to the question just asked.
    EXPECT_EQ(champs[0], c.propose);
    EXPECT_EQ(exclu, c.label39);
  }
}

TEST_F(Fichiers, OrdersAndLoyaltyScreensGetTheCustomer) {
  client(12, "0012", "Dupont");
  g.rang_client_ticket = 3;
  // Button 10 closes the card itself, so no fin is needed.
  ouvre(12, [&](ccli&, ui::Driver& d) { d.click("bt_prog", 10); });
  EXPECT_FALSE(ui::the<ccli>().loaded());
  // The orders screen is given its customer as a filter text, "#carte:" and the number in six
  // digits.
  EXPECT_EQ(g.filtre_client_commandes, "#carte:000012");
  EXPECT_EQ(g.client_selectionne, 12);
  EXPECT_EQ(g.nom_client_selectionne, "Dupont");

  int mode = 0;
  int32_t client_vu = 0;
  // The values are copied when the screen opens: the card lends rang_client_ticket to it for the
  // call only, setting 12 and then restoring the 3 set above.
  CAISSE::enregistre_ecran("ptscado", [&] {
    mode = g.mode_appel;
    client_vu = g.rang_client_ticket;
  });
  for (int commutateur : {0, 1}) {
    m_switchi::ecrit_switch(27, commutateur);
    ouvre(12, [&](ccli&, ui::Driver& d) {
      d.click("bt_prog", 11);
      fin(d);
    });
    // Switch 27 alone decides the mode passed on, 19777 when it is 1 and 19775 when it is 0; the
    // customer handed over is the same.
    EXPECT_EQ(mode, commutateur == 1 ? 19777 : 19775);
    EXPECT_EQ(client_vu, 12);
    EXPECT_EQ(g.rang_client_ticket, 3);
  }
  CAISSE::enregistre_ecran("ptscado", nullptr);
}

}  // namespace
