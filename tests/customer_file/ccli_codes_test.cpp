// The customer card's codes: a new customer with its proposed or scanned card, the change of the
// card's code, the badge given back, the scan box, and the deletion of a customer.
#include "fixture.h"

#include "common/base/recfile.h"
#include "common/vouchers/avoir_mod.h"
#include "tests/support/tempdir.h"

namespace {

using Codes = CarteClient;

// The text after the last "|" is the answer the box proposes, so a test appends the expected code
// to this constant.
const std::string question_creation =
    "Confirmez la création d'une nouvelle fiche client, avec la référence code barre proposée ou enregistrez la "
    "carte client fidélité pré-imprimée ?|";

std::string code_barre(const enr_fiche& f) { return txt::trim(lit_sous_champ(f.zone_longue, longue_fiche::code_barre)); }

// A proposed code is 886, a nine-digit number and an EAN-13 check digit, the number being one
// above the highest 886 code in use: after 8860000000057 (number 5) comes 6, with 8 + 3x8 + 6 +
// 3x6 = 56 and so check digit 4. Codes with another beginning, such as 8870000000995 or ABC123456,
// do not count, and the proposal starts at 1.
TEST_F(Codes, NewCustomerTakesTheNextProposedOrAScannedCode) {
  struct Cas {
    std::vector<std::string> codes;  // card codes of customers 1 and 2
    std::string reponse;             // "" keeps the proposal
    const char* propose;
    const char* cree;                // "" : nothing created
  } cas[] = {
      {{"", ""}, "", "8860000000019", "8860000000019"},
      {{"8860000000057", "8870000000124"}, "", "8860000000064", "8860000000064"},
      {{"8870000000995", "ABC123456"}, "", "8860000000019", "8860000000019"},
      {{"", ""}, "2990000000017", "8860000000019", "2990000000017"},
      {{"", ""}, " ", "8860000000019", ""},  // an empty answer
      {{"", ""}, CarteClient::annule, "8860000000019", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.propose + std::string("/") + c.reponse);
    // Only the index header is kept, rewritten blank, so that a code entered by one case is not
    // found in use by the next.
    X_CAIS_22::fichier_index().truncate(1);
    ASSERT_TRUE(enr_index_cle{}.write(X_CAIS_22::fichier_index(), 1));
    for (int32_t n = 1; n <= 2; ++n) {
      enr_fiche f = client(n, txt::zeros(n, 4), "Client " + std::to_string(n));
      ecrit_sous_champ(f.zone_longue, longue_fiche::code_barre, c.codes[n - 1]);
      f.etat = 0;
      ecrit(n, f);
    }
    // Drops the customer the preceding case may have created and sets the count back, so each
    // creation gets number 3.
    GES_CLI::fichier_clients().truncate(3);
    fixe_compte(2);
    messages.clear();
    reponses = c.reponse.empty() ? std::deque<std::string>{} : std::deque<std::string>{c.reponse};
    std::string montre;
    ouvre(2, [&](ccli& f, ui::Driver& d) {
      d.click("bt_prog", 6);
      montre = f.Label30.caption();
      // A new card opens with an empty name. After a refusal customer 2 is still shown, and its
      // name must not be typed over.
      if (f.Text1.text().empty()) f.Text1.set_text("Nouveau");
      fin(d);
    });
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], question_creation + c.propose);
    // A blank answer and a cancel both leave the count and the index as they were; neither falls
    // back on the proposal.
    if (*c.cree == 0) {
      EXPECT_EQ(GES_CLI::nombre_clients(), 2);
      EXPECT_EQ(nb_entrees(), 0);
      continue;
    }
    EXPECT_EQ(GES_CLI::nombre_clients(), 3);
    EXPECT_EQ(montre, c.cree);
    EXPECT_EQ(code_barre(lit(3)), c.cree);
    // The index holds a card's code behind the letter "A", in a normalised key. The entry's type
    // tells whose code it is: 1 a customer's card, 3 a customer's own code (letter "C"), 0 an
    // article, -99 a retired entry.
    const long p = position_cle(X_CAIS_22::cle_normalisee(std::string("A") + c.cree));
    ASSERT_GT(p, 0);
    EXPECT_EQ(entree(p).numero, 3);
    EXPECT_EQ(entree(p).type, 1);
  }
}

// The automatic code is built from the customer's number, not from the next free proposal:
// customer 12 gives 887, 000000012 and the check digit, where 8 + 3x8 + 7 + 1 + 3x2 = 46 leads to
// 4.
TEST_F(Codes, WhileAnOrderIsOpenCreateAsksNothingAndWritesTheAutomaticCode) {
  for (int32_t n = 1; n <= 11; ++n) client(n, txt::zeros(n, 4), "Client " + std::to_string(n));
  ouvre(11, [&](ccli& f, ui::Driver& d) {
    g.mode_commande = -1;
    d.click("bt_prog", 6);
    f.Text1.set_text("Commande");
    fin(d);
  });
  EXPECT_TRUE(messages.empty());
  // The raw record keeps the customer's code in its first 15 characters and the card's code in 15
  // characters from offset 819, both padded with spaces.
  const std::string r = brut(12);
  EXPECT_EQ(r.substr(0, 15), "0012" + std::string(11, ' '));
  EXPECT_EQ(r.substr(819, 15), "8870000000124  ");
  EXPECT_EQ(compte(), 12);
  // One creation makes two entries, the card's code and then the customer's code, each key padded
  // to 16 characters.
  ASSERT_EQ(nb_entrees(), 2);
  EXPECT_EQ(entree(1).cle, "A8870000000124  ");
  EXPECT_EQ(entree(1).numero, 12);
  EXPECT_EQ(entree(1).type, 1);
  EXPECT_EQ(entree(2).cle, "C0012" + std::string(11, ' '));
  EXPECT_EQ(entree(2).numero, 12);
  EXPECT_EQ(entree(2).type, 3);
}

// Customer 2 holds "CARTE2"; customer 3 shows "NEUF3" and still has its former "ANCIEN3";
// "REF1" is an article's; "RENDU" was given back.
struct CodesOccupes : CarteClient {
  void SetUp() override {
    CarteClient::SetUp();
    client(2, "0002", "Deux");
    enr_fiche f = client(3, "0003", "Trois");
    ecrit_sous_champ(f.zone_longue, longue_fiche::code_barre, "NEUF3");
    ecrit(3, f);
    // The arguments are the key, the owner's number and the type. Customer 3 has two live entries
    // but only NEUF3 on its record, which is what separates "already this card's code" from
    // "unchanged" below.
    indexe("ACARTE2", 2, 1);
    indexe("AANCIEN3", 3, 1);
    indexe("ANEUF3", 3, 1);
    indexe("AREF1", 5, 0);
    indexe("ARENDU", 4, -99);
  }
};

// The outcome depends on who holds the typed code. Another customer's card opens that customer, an
// article's code or a former code of the same customer is refused with a message, and the present
// code or an empty answer changes nothing. A retired code or one the index does not know is taken.
TEST_F(CodesOccupes, CodeChangeRefusesCodesInUseAndMovesToAnotherCustomersCard) {
  struct Cas {
    const char* tape;
    const char* message;  // "" : none
    const char* montre;   // the card's code afterwards
    const char* nom;      // the customer shown afterwards
  } cas[] = {
      {"CARTE2", "", "", "Deux"},
      {"REF1", "Ce code est déja attribué à une fiche article !", "NEUF3", "Trois"},
      {"ANCIEN3", "Ce code est déja attribué à cette fiche !", "NEUF3", "Trois"},
      {"NEUF3", "", "NEUF3", "Trois"},
      {"", "", "NEUF3", "Trois"},
      {"RENDU", "", "RENDU", "Trois"},
      {"NOUVEAU", "", "NOUVEAU", "Trois"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.tape);
    // Only the record is put back to NEUF3 for each case. The index keeps what earlier cases
    // added, so the two cases that take a new code come last.
    enr_fiche trois = lit(3);
    ecrit_sous_champ(trois.zone_longue, longue_fiche::code_barre, "NEUF3");
    ecrit(3, trois);
    messages.clear();
    reponses = {c.tape};
    std::string montre, nom;
    ouvre(3, [&](ccli& f, ui::Driver& d) {
      cle(d);
      f.Text2.set_text("Rue neuve");
      d.click("Label30");
      montre = f.Label30.caption();
      nom = f.Text1.text();
      d.click("bt_prog", 4);  // "Annuler" saves too
    });
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Entrez le code barre à attribuer à cette fiche client?|NEUF3");
    // The question is the first message, with the present code proposed after the bar; a refusal,
    // if there is one, is the second.
    EXPECT_EQ(messages.size() > 1 ? messages[1] : "", c.message);
    EXPECT_EQ(nom, c.nom);
    // The case that moves to customer 2 has an empty montre, so its code is not compared; the name
    // checked above shows the move.
    if (*c.montre != 0) {
      EXPECT_EQ(montre, c.montre);
    }
    EXPECT_EQ(txt::trim(lit(3).adresse_1), "Rue neuve");  // saved before moving, and on closing
    if (std::string(c.tape) == "NOUVEAU") {
      EXPECT_EQ(code_barre(lit(3)), "NOUVEAU");
      // "A" and seven letters need eight spaces to fill the 16 characters of a key.
      const long p = position_cle("ANOUVEAU        ");
      ASSERT_GT(p, 0);
      EXPECT_EQ(entree(p).numero, 3);
      EXPECT_EQ(entree(p).type, 1);
    }
  }
}

// A scanned code that belongs to a customer opens that customer instead of creating one, and an
// article's code leaves customer 3 shown. In both cases neither the customers nor the index
// entries grow.
TEST_F(CodesOccupes, CreateRefusesACodeInUse) {
  struct Cas {
    const char* tape;
    const char* message;
    const char* montre;  // name shown afterwards
  } cas[] = {
      {"CARTE2", "", "Deux"},
      {"REF1", "Ce code est déja attribué à une fiche article !", "Trois"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.tape);
    messages.clear();
    reponses = {c.tape};
    const long avant = nb_entrees();
    std::string nom;
    ouvre(3, [&](ccli& f, ui::Driver& d) {
      d.click("bt_prog", 6);
      nom = f.Text1.text();
      fin(d);
    });
    EXPECT_EQ(nom, c.montre);
    EXPECT_EQ(messages.size() > 1 ? messages[1] : "", c.message);
    EXPECT_EQ(GES_CLI::nombre_clients(), 3);
    EXPECT_EQ(nb_entrees(), avant);
  }
  // A code given back is given again.
  reponses = {"RENDU"};
  ouvre(3, [&](ccli& f, ui::Driver& d) {
    d.click("bt_prog", 6);
    f.Text1.set_text("Quatre");
    fin(d);
  });
  // RENDU's entry is retired, so it does not block the creation, and the new customer 4 carries
  // the code.
  EXPECT_EQ(GES_CLI::nombre_clients(), 4);
  EXPECT_EQ(code_barre(lit(4)), "RENDU");
}

TEST_F(CodesOccupes, BadgeGivenBackRetiresItsEntryAndClosesTheCard) {
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(89, "01"));
  // The position is taken while the entry is live, because the check after the return reads that
  // very record, whatever a search by key would then give.
  const long neuf = position_cle("ANEUF3          ");
  // Answered no: nothing changes.
  reponses = {CarteClient::annule};
  ouvre(3, [&](ccli&, ui::Driver& d) {
    d.click("bt_prog", 14);
    EXPECT_TRUE(ui::the<ccli>().loaded());
    fin(d);
  });
  EXPECT_EQ(entree(neuf).type, 1);
  // Answered yes.
  const long avant = nb_entrees();
  // Another number than the card's customer, 3: the selection is expected to be cleared whoever
  // was selected.
  g.client_selectionne = 7;
  // There is no fin here, since an accepted return must close the card by itself.
  ouvre(3, [&](ccli&, ui::Driver& d) { d.click("bt_prog", 14); });
  EXPECT_FALSE(ui::the<ccli>().loaded());
  // Entry n is in record n + 1, after the header, with its type at byte 20.
  EXPECT_EQ(recfile::get_i32(X_CAIS_22::fichier_index().read(neuf + 1), 20), -99);
  EXPECT_EQ(entree(position_cle("ACARTE2         ")).type, 1);
  EXPECT_EQ(code_barre(lit(3)), "");
  EXPECT_EQ(g.client_selectionne, 0);
  // The entry is marked and not removed, so the number of entries stays the same.
  EXPECT_EQ(nb_entrees(), avant);
  // A code the index does not hold: nothing changes, the card stays.
  enr_fiche f = lit(3);
  ecrit_sous_champ(f.zone_longue, longue_fiche::code_barre, "INCONNU");
  ecrit(3, f);
  ouvre(3, [&](ccli& c, ui::Driver& d) {
    d.click("bt_prog", 14);
    EXPECT_TRUE(ui::the<ccli>().loaded());
    EXPECT_EQ(c.Label30.caption(), "INCONNU");
    fin(d);
  });
  EXPECT_EQ(code_barre(lit(3)), "INCONNU");
  EXPECT_EQ(nb_entrees(), avant);
}

// An automatic code finds its customer by the number inside it, even without an index entry, as
// for customer 12. If its entry is retired (13) or no such customer exists (99), the card is
// reported as not found and the shown customer stays. Other codes go through the index: PRE12
// leads to customer 12, while an article's code or an unknown one opens the picker.
TEST_F(Codes, ScanFindsTheCardsCustomerOrOpensThePicker) {
  client(1, "0001", "Clients Divers");
  client(12, "0012", "Douze");
  client(13, "0013", "Treize");
  client(10012, "10012", "Dix mille douze");
  indexe("A" + avoir_mod::code_carte_automatique(10012), 10012, 1);
  indexe("A" + avoir_mod::code_carte_automatique(13), 13, -99);
  indexe("APRE12", 12, 1);
  indexe("AREF1", 5, 0);
  int choix = 0;
  // Takes the place of the picker screen and counts how often it is opened.
  CAISSE::enregistre_ecran("lit_cli", [&] { ++choix; });
  struct Cas {
    std::string code;
    const char* nom;  // customer shown afterwards ("Treize" : unchanged)
    bool picker;
    const char* message;
  } cas[] = {
      {avoir_mod::code_carte_automatique(10012), "Dix mille douze", false, ""},
      {avoir_mod::code_carte_automatique(12), "Douze", false, ""},
      {"PRE12", "Douze", false, ""},
      {avoir_mod::code_carte_automatique(13), "Treize", false, "Carte non trouvée !"},
      {avoir_mod::code_carte_automatique(99), "Treize", false, "Carte non trouvée !"},
      {"REF1", "Treize", true, ""},
      {"XYZ", "Treize", true, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    messages.clear();
    choix = 0;
    // Starts as "?" so that an empty result proves the box was read and had been cleared.
    std::string nom, boite = "?";
    ouvre(13, [&](ccli& f, ui::Driver& d) {
      d.focus("Text14");
      d.type(c.code);
      d.key(ui::vbKeyReturn);
      nom = f.Text1.text();
      boite = f.Text14.text();
      fin(d);
    });
    EXPECT_EQ(nom, c.nom);
    EXPECT_EQ(boite, "");
    EXPECT_EQ(choix == 1, c.picker);
    EXPECT_EQ(messages.empty() ? "" : messages[0], c.message);
  }
  // The registered function refers to the local choix, so it must be withdrawn before this test
  // returns.
  CAISSE::enregistre_ecran("lit_cli", nullptr);
}

// The checks come in order: the user's right, then any use of the customer at the till (one visit
// is enough), then the typed word. "oui" in small letters confirms; keeping the proposed NON or
// cancelling does not.
TEST_F(Codes, DeletionIsGuardedAndConfirmedByTheYesWord) {
  client(1, "0001", "Clients Divers");
  enr_fiche utilise = client(2, "0002", "Utilise");
  ecrit_sous_champ(utilise.zone_compte, compte_fiche::nb_visites, "1");
  ecrit(2, utilise);
  client(3, "0003", "Martin");
  struct Cas {
    const char* droits;
    int32_t client;
    std::string reponse;
    const char* message;
    bool efface;
  } cas[] = {
      {"0", 3, "OUI", "Vous n'avez pas l'autorisation pour ce module !", false},
      {"1", 2, "OUI", "Annulation impossible, ce client a déja été utilisé dans la caisse !", false},
      {"1", 3, "", "", false},  // the proposed no word
      {"1", 3, CarteClient::annule, "", false},
      {"1", 3, "oui", "", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reponse + std::to_string(c.client));
    g.droits_utilisateur = std::string(60, '1');
    // The right to delete is the character at index 17; the other rights stay granted, so this one
    // alone decides.
    g.droits_utilisateur[17] = c.droits[0];
    messages.clear();
    reponses = c.reponse.empty() ? std::deque<std::string>{} : std::deque<std::string>{c.reponse};
    ouvre(c.client, [&](ccli&, ui::Driver& d) {
      d.click("bt_prog", 15);
      // A confirmed deletion has already closed the card; after a refusal it is still open and has
      // to be closed here.
      if (ui::the<ccli>().loaded()) fin(d);
    });
    if (*c.message != 0) {
      EXPECT_EQ(messages, std::vector<std::string>{c.message});
    } else {
      ASSERT_FALSE(messages.empty());
      EXPECT_EQ(messages[0], "ON|Confirmez l'effacement de la fiche \r\n'Martin'\r\nattention cet effacement est définitif, "
                             "tapez 'OUI'pour confirmer ?|NON");
    }
    EXPECT_EQ(GES_CLI::fiche_supprimee(lit(c.client)), c.efface);
  }
  // A deleted customer keeps its record, and "(NUL)" put before the name marks it.
  EXPECT_EQ(txt::left(lit(3).nom, 11), "(NUL)Martin");
}

TEST_F(Codes, DeletionJournalsRetiresTheCodesAndTrimsTheCount) {
  g.droits_utilisateur = std::string(60, '1');
  g.utilisateur_fichier = 1;
  for (int32_t n = 1; n <= 13; ++n) client(n, txt::zeros(n, 4), n == 13 ? "MARTIN" : "Client " + std::to_string(n));
  enr_fiche efface = lit(12);
  // Customer 12 is marked as deleted beforehand, so that the count has to pass over it once 13
  // goes.
  efface.nom = "(NUL)Client 12";
  ecrit(12, efface);
  // The order of these six entries matters: the expected types below are listed by position.
  indexe("A8870000000130", 13, 1);
  indexe("C0013", 13, 3);
  indexe("APRE13", 13, 1);
  indexe("A8870000000055", 5, 1);
  indexe("C0005", 5, 3);
  indexe("AREF13", 13, 0);  // an article numbered 13 is no customer's
  const std::string journal = prog.file("w_evn20.wdo");
  // A line already in the journal shows that the deletion adds to the file and does not replace
  // it.
  testsupport::write_all(journal, "avant\r\n");
  // The selected customer is the one deleted, so its number, name and discount must all be
  // cleared.
  g.client_selectionne = 13;
  g.nom_client_selectionne = "MARTIN";
  g.remise_client = 5;

  reponses = {"OUI"};
  ouvre(13, [&](ccli&, ui::Driver& d) { d.click("bt_prog", 15); });
  EXPECT_FALSE(ui::the<ccli>().loaded());
  // The code fills 15 characters and the name 40, already with its "(NUL)" mark: 11 characters and
  // 29 spaces. The user's number ends the line.
  EXPECT_EQ(testsupport::read_all(journal), "avant\r\n171226 10:00 - Effacement client -  0013" + std::string(11, ' ') +
                                                "(NUL)MARTIN" + std::string(29, ' ') + " Util : 01\r\n");
  EXPECT_EQ(compte(), 11);  // 13 and 12 before it were deleted
  EXPECT_EQ(g.nb_clients, 11);
  EXPECT_EQ(g.client_selectionne, 0);
  EXPECT_EQ(g.nom_client_selectionne, "");
  EXPECT_EQ(g.remise_client, 0);
  // Customer 13's three entries are retired whatever their letter. Customer 5's keep types 1 and
  // 3, and the article keeps 0 although its number is also 13.
  const int32_t types[] = {-99, -99, -99, 1, 3, 0};
  for (long i = 1; i <= 6; ++i) EXPECT_EQ(entree(i).type, types[i - 1]) << i;
  // A customer in the middle keeps the count; the next creation does not take its number.
  reponses = {"OUI"};
  ouvre(5, [&](ccli&, ui::Driver& d) { d.click("bt_prog", 15); });
  // The count shrinks only over deleted customers at the end. Customer 11 is still live, so it
  // stays at 11 even though 5 is gone.
  EXPECT_EQ(compte(), 11);
  EXPECT_EQ(entree(4).type, -99);
  EXPECT_EQ(entree(5).type, -99);
}

}  // namespace
