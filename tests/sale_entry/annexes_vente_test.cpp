// Articles that reach beyond the ticket while they are sold: services and their work order,
// subscriptions and their file, rentals and their card, dry-cleaning items (numbers, places,
// tags) and admission tickets (numbers, log, prints).
#include <tuple>

#include "common/datafiles/datafile_records.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/session/CAISSE_session.h"
#include "fixture.h"
#include "till/rentals/locamodu.h"
#include "till/sale_entry/annexes_vente.h"
#include "till/services/verifpassa.h"

namespace {

// Common ground for the articles that do more than add a line. Boxes are answered from saisies and
// confirme, prints land in imprimes, and vend() runs the sale, so a test can check the ticket, the
// files and the prints together.
class AnnexesVente : public VenteTest {
 protected:
  std::vector<std::string> saisies;  // answers of the input boxes, in order; "\x1b" cancels
  bool confirme = true;              // answer of the yes/no boxes
  std::vector<std::string> imprimes; // what the printers were handed, in order

  void SetUp() override {
    VenteTest::SetUp();
    // The same handler serves every box and tells them apart by the controls shown: a text field
    // means an input box, button 6 a yes/no question, anything else a plain message closed with
    // Return. Once saisies is used up, input boxes get an empty answer.
    reponse = [this](ui::Driver& d) {
      if (d.visible("Text2")) {
        const std::string s = saisies.empty() ? "" : saisies.front();
        if (!saisies.empty()) saisies.erase(saisies.begin());
        if (s == "\x1b") d.click("bt_prog", 5);
        else d.type(s).key(ui::vbKeyReturn);
      } else if (d.visible("bt_prog", 6)) {
        d.click("bt_prog", confirme ? 6 : 4);
      } else {
        d.key(ui::vbKeyReturn);
      }
    };
    vente::impressions_vente().billet_recu = [this] { imprimes.push_back("recu:" + g.texte_travail); };
    vente::impressions_vente().billet_page = [this] { imprimes.push_back("page:" + g.texte_travail); };
    // The four values are joined with ";", so a test can compare the whole string or split it; the
    // last is the number of tags.
    vente::impressions_vente().etiquettes_pressing = [this](const std::string& b, const std::string& t,
                                                            const std::string& c, const std::string& n) {
      imprimes.push_back(b + ";" + t + ";" + c + ";" + n);
    };
    g.utilisateur_fichier = 3;
    g.num_poste = 2;
  }
  void TearDown() override {
    // The screens and print hooks registered by the tests capture the fixture, which is destroyed
    // after each test; they must be replaced before then.
    CAISSE::enregistre_ecran("prestati", nullptr);
    CAISSE::enregistre_ecran("locadetail", nullptr);
    vente::impressions_vente() = vente::impressions_vente_par_defaut();
    locamodu::fichier_location().close();
    VenteTest::TearDown();
  }

  // Sells article n as the sales screen does once its code was found.
  void vend(int n, double quantite = 0) {
    // The article's rank counts from 0, while its record in the extension file is n + 1. A
    // quantity of 0 means none was typed.
    g.rang_article = n;
    g.quantite_saisie = quantite;
    vente::vend_article();
  }

  // Reads the whole extension record, changes one sub-field and writes it back, so the other
  // sub-fields are kept. A failed ASSERT here leaves only this helper: the test is marked failed
  // but goes on.
  void extension(int n, sous_champ c, const std::string& valeur) {
    enr_article_ext e = enr_article_ext::read(gesart::fichier_articles_ext(), n + 1);
    ecrit_sous_champ(e.zone_complement, c, valeur);
    ASSERT_TRUE(e.write(gesart::fichier_articles_ext(), n + 1));
  }
  std::string extension(int n, sous_champ c) {
    return lit_sous_champ(enr_article_ext::read(gesart::fichier_articles_ext(), n + 1).zone_complement, c);
  }

  // Sets both the customer's rank and the record, since the sales read the two: the rank goes into
  // the subscription, the name, address and phone into the messages and rental files.
  void client_du_ticket() {
    g.rang_client_ticket = 1;
    g.fiche_client = enr_fiche{};
    g.fiche_client.code = "0001";
    g.fiche_client.nom = "Durand Paul";
    g.fiche_client.adresse_3 = "69000 Lyon";
    g.fiche_client.telephone = "0472000000";
  }

  std::vector<std::string> messages_vus() const {
    std::vector<std::string> t;
    for (const auto& m : messages) t.push_back(m.texte);
    return t;
  }
};

// ---- Services -----------------------------------------------------------------------------------

TEST_F(AnnexesVente, TheWorkOrderScreenDecidesTheLineAndItsTag) {
  // The unit "Prestat." is what sends the article through the work order screen.
  const int n = ajoute({.reference = "REPAR", .designation = "Réparation", .prix = 30, .unite = "Prestat."});
  const std::tuple<std::string, int, std::string> cas[] = {
      {"#ANNU88#", 0, ""},               // dropped: no line
      {"{FF}000123", 1, " #é000123|"},   // the work order on the line
      {"", 1, ""},                       // closed otherwise: an untagged line
  };
  for (const auto& [reponse_ecran, nb_lignes, tag] : cas) {
    const int avant = f.ticket.list_count();
    // The answer is copied under a new name because a structured binding cannot be captured
    // directly before C++20.
    CAISSE::enregistre_ecran("prestati", [r = reponse_ecran] { g.texte_travail = r; });
    g.texte_travail = "{FF}999999";  // a leftover answer stands for nothing
    vend(n);
    // An ASSERT, since the line at index avant is read next and must exist.
    ASSERT_EQ(f.ticket.list_count(), avant + nb_lignes) << reponse_ecran;
    if (nb_lignes == 1) {
      const std::string ligne = f.ticket.list(avant);
      EXPECT_EQ(ligne.find("#é999999"), std::string::npos);
      if (!tag.empty()) EXPECT_NE(ligne.find(tag), std::string::npos) << ligne;
      else EXPECT_EQ(ligne.find("#é"), std::string::npos);
    } else {
      // The drop answer has to be consumed, or the next reader of texte_travail would find it.
      EXPECT_TRUE(g.texte_travail.empty());
    }
  }
}

// ---- Subscriptions ------------------------------------------------------------------------------

class Abonnements : public AnnexesVente {
 protected:
  // Subscriptions are recognised by the unit "Abonnem.". The designation is longer than the 30
  // characters its record keeps, so the cut can be checked.
  int article = 0;
  void SetUp() override {
    AnnexesVente::SetUp();
    m_switchi::ecrit_switch(192, 1);
    article = ajoute({.reference = "ABOMOIS",
                      .designation = "Abonnement mensuel salle et piscine",
                      .prix = 45,
                      .unite = "Abonnem."});
  }
  // Plays the date screen: the date is left in texte_travail and the form unloaded. An empty date
  // stands for a cancelled choice.
  void date_choisie(const std::string& date) {
    host->respond("ch_date", [date](ui::Driver& d) {
      g.texte_travail = date;
      d.form().unload();
    });
  }
  recfile::File abonnements() { return recfile::File(fichier_donnees(verifpassa::nom_abonnements), 128); }
};

TEST_F(Abonnements, AnAcceptedSubscriptionIsRecordedThenSold) {
  client_du_ticket();
  date_choisie("31-12-2024");
  vend(article, 2);

  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte,
            "#A#Enregistrement de l'abonnememt :\r\n\r\n- Abonnement mensuel salle et piscine\r\n"
            "- Client : Durand Paul\r\n- Jusqu'au : 31-12-2024\r\nMontant : 45.00 €\r\n\r\nConfirmez ?");
  ASSERT_EQ(f.ticket.list_count(), 1);
  recfile::File a = abonnements();
  // Record 1 is a header whose rang_client field holds the number of subscriptions; the
  // subscriptions themselves start at record 2.
  ASSERT_EQ(a.count(), 2);
  EXPECT_EQ(enr_presence::read(a, 1).rang_client, 1);  // the count
  const enr_presence r = enr_presence::read(a, 2);
  // The customer code is stored as a six-digit number, so "0001" becomes "000001".
  EXPECT_EQ(r.code_client, "000001");
  // The start is a day number plus the time as a fraction of a day: 10:20:30 is 37230 seconds,
  // about 0.431. The end is a whole day number, with no time.
  EXPECT_DOUBLE_EQ(r.debut, dates::day_number({2024, 3, 5}) + (10 * 3600 + 20 * 60 + 30) / 86400.0);
  EXPECT_DOUBLE_EQ(r.fin, dates::day_number({2024, 12, 31}));
  EXPECT_EQ(txt::trim(r.reference), "ABOMOIS");
  EXPECT_DOUBLE_EQ(r.montant, 45);  // the unit price, whatever the quantity
  EXPECT_EQ(r.rang_client, 1);
  EXPECT_EQ(r.utilisateur, 3);
  EXPECT_EQ(txt::trim(r.designation), "Abonnement mensuel salle et pi");

  // The next one, from another customer code that is not a number, follows it.
  g.fiche_client.code = "ABC";
  date_choisie("31-01-2025");
  vend(article);
  a = abonnements();
  ASSERT_EQ(a.count(), 3);
  EXPECT_EQ(enr_presence::read(a, 1).rang_client, 2);
  EXPECT_EQ(enr_presence::read(a, 3).code_client, "000000");
}

// The three ways out, in the order the sale meets them: no customer, no date, then "no" at the
// confirmation. The sales share one ticket and one file, so the checks at the end cover all three.
TEST_F(Abonnements, AMissingCustomerACancelledDateOrANoEndTheSaleWithNothingWritten) {
  vend(article);
  EXPECT_EQ(messages_vus(), std::vector<std::string>{"Vous devez sélectionner un client avant d'enregistrer un abonnement !"});
  client_du_ticket();
  date_choisie("");
  vend(article);
  confirme = false;
  date_choisie("31-12-2024");
  vend(article);
  EXPECT_EQ(f.ticket.list_count(), 0);
  // The file must not even hold a header: nothing is written before the last question is answered.
  EXPECT_FALSE(recfile::exists_at_least(fichier_donnees(verifpassa::nom_abonnements), 1));
}

// The record may be written only once the line is known to be accepted; written right after the
// confirmation, it would leave a subscription nobody was charged for.
TEST_F(Abonnements, AnAmountRefusedAfterTheQuestionsLeavesNoRecord) {
  client_du_ticket();
  date_choisie("31-12-2024");
  g.prix_impose = 1e12;  // too large for a line: refused once every question is answered
  vend(article);
  EXPECT_EQ(f.ticket.list_count(), 0);
  EXPECT_FALSE(recfile::exists_at_least(fichier_donnees(verifpassa::nom_abonnements), 1));
}

// ---- Rentals ------------------------------------------------------------------------------------

class Locations : public AnnexesVente {
 protected:
  // Filled by carte() at each showing, cancelled ones included, so an empty list proves the card
  // was never opened.
  std::vector<std::string> cartes;  // mode and rental index handed to each card shown
  int robe = 0;
  void SetUp() override {
    AnnexesVente::SetUp();
    g.mode_location = 1;
    // An article is a rental when its unit says so, in capitals here and in small letters in other
    // tests, and only while mode_location is on.
    robe = ajoute({.reference = "ROBE1", .designation = "Robe de soirée", .prix = 60, .unite = "LOCATION"});
  }
  // The rental card: validated at `prix`, or cancelled when `prix` is negative.
  void carte(double prix) {
    // The card answers through two globals: an imposed price with an empty texte_travail when
    // validated, "#Annuler#" when cancelled. The price is captured by value because the screen
    // runs long after carte() has returned.
    CAISSE::enregistre_ecran("locadetail", [this, prix] {
      cartes.push_back(g.texte_travail + ":" + std::to_string(g.num_location));
      if (prix < 0) {
        g.texte_travail = "#Annuler#";
        return;
      }
      g.prix_impose = prix;
      g.texte_travail.clear();
    });
  }
  // Each article has its own file of 256-byte records. Index 0 is the header, whose numero counts
  // the rentals; rental i is record i + 1.
  enr_memo_court location(const std::string& reference, int i) {
    recfile::File fichier(fichier_donnees("P_" + reference + ".wdd"), 256);
    return enr_memo_court::read(fichier, i + 1);
  }
};

TEST_F(Locations, TheRentalOfTodayGetsTheCustomerAndTheCardsPrice) {
  client_du_ticket();
  carte(25);
  vend(robe);
  ASSERT_EQ(f.ticket.list_count(), 1);
  // The price is looked for only in the ten characters after the 20 of the label and the
  // separator, so a "25.00" elsewhere in the line would not pass.
  EXPECT_EQ(txt::mid(f.ticket.list(0), 21, 10).find("25.00") != std::string::npos, true) << f.ticket.list(0);
  EXPECT_EQ(location("ROBE1", 0).numero, 1);  // one rental counted
  const enr_memo_court l = location("ROBE1", 1);
  EXPECT_EQ(txt::trim(l.cle), "0001");
  // The text starts with 60 characters for name and address, then 15 for the phone; both must be
  // padded for the phone to stay in its place.
  EXPECT_EQ(txt::left(l.texte, 75), txt::pad_right("Durand Paul 69000 Lyon", 60) + txt::pad_right("0472000000", 15));
  const long jour = dates::day_number({2024, 3, 5});
  // The zone holds two day numbers of five digits, both today for a rental just created, then
  // "01".
  EXPECT_EQ(l.zone_241, txt::zeros(jour, 5) + txt::zeros(jour, 5) + "01");

  // A second sale that day finds the same rental.
  vend(robe);
  EXPECT_EQ(cartes, (std::vector<std::string>{"LOC:1", "LOC:1"}));
  EXPECT_EQ(location("ROBE1", 0).numero, 1);
  // The card's price is spent by the sale; left in place, it would be charged for the next
  // article.
  EXPECT_DOUBLE_EQ(g.prix_impose, 0);
}

TEST_F(Locations, ACancelledCardPutsTheRentalBackAndSellsNothing) {
  carte(25);
  // Sold before any customer is set, so today's rental exists with blank customer fields; that is
  // the state the cancelled sale has to restore.
  vend(robe);  // today's rental, no customer
  client_du_ticket();
  carte(-1);
  vend(robe);  // the same rental: its customer written, then put back
  EXPECT_EQ(f.ticket.list_count(), 1);
  enr_memo_court l = location("ROBE1", 1);
  EXPECT_EQ(txt::trim(l.cle), "");
  EXPECT_EQ(txt::trim(txt::left(l.texte, 75)), "");
  // "A" marks an erased rental. This one existed before the cancelled sale, so it is only put
  // back, never erased.
  EXPECT_NE(l.zone_253, "A");

  // A rental appended by the cancelled sale is marked erased; the next sale appends another.
  const int costume = ajoute({.reference = "COST1", .designation = "Costume", .prix = 80, .unite = "location"});
  vend(costume);
  EXPECT_EQ(location("COST1", 1).zone_253, "A");
  // Erasing sets the mark alone; the customer written before the cancellation stays in the record.
  EXPECT_EQ(txt::trim(location("COST1", 1).cle), "0001");
  carte(40);
  vend(costume);
  // The erased rental keeps index 1 and is not used again, although it is from the same day: the
  // new one gets index 2.
  EXPECT_EQ(cartes.back(), "LOC:2");
  EXPECT_EQ(f.ticket.list_count(), 2);
}

TEST_F(Locations, RentalModeOffSellsAnOrdinaryArticleAndABadReferenceIsRefused) {
  carte(25);
  g.mode_location = 0;
  vend(robe);
  ASSERT_EQ(f.ticket.list_count(), 1);
  // The record's own price, 60, shows that the card set to answer 25 had no part in the sale.
  EXPECT_NE(f.ticket.list(0).find("60.00"), std::string::npos);
  EXPECT_TRUE(cartes.empty());
  EXPECT_FALSE(recfile::exists_at_least(fichier_donnees("P_ROBE1.wdd"), 1));

  g.mode_location = 1;
  // The reference becomes part of the file name, "P_" + reference + ".wdd", and a slash would be
  // read as a folder. The refusal comes before the card is shown.
  const int mauvais = ajoute({.reference = "A/B", .designation = "Vélo", .prix = 20, .unite = "location"});
  vend(mauvais);
  EXPECT_EQ(f.ticket.list_count(), 1);
  EXPECT_TRUE(cartes.empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].texte.find("location impossible"), std::string::npos);
}

// ---- Dry-cleaning items -------------------------------------------------------------------------

class Pressing : public AnnexesVente {
 protected:
  int chemise = 0, costume = 0;
  void SetUp() override {
    AnnexesVente::SetUp();
    g.depot_pressing_ouvert = -1;
    g.numero_depot_pressing = "240300012";
    f.reprise_depot = 0;
    // The unit "Dépôt" gives one tag without asking; "Dépôt M" asks for the number of tags.
    chemise = ajoute({.reference = "CHEM", .designation = "Chemise", .prix = 4, .unite = "Dépôt"});
    costume = ajoute({.reference = "COSTU", .designation = "Costume", .prix = 12, .unite = "Dépôt M"});
    // Parameter 1952 keeps the last item number given, so the first item sold in each test is
    // number 42.
    CAIS_INI::ecrit_parametre(1952, "41");
  }
};

TEST_F(Pressing, AnItemTakesTheNextNumberAndPlaceAndItsInformationLineComesFirst) {
  // Parameter 3022 ends with the number of places, 3 here, and 3023 holds the last place given.
  // Being at 3, the next item goes back to 1 and the one after to 2.
  CAIS_INI::ecrit_parametre(3022, "1 1       3");
  CAIS_INI::ecrit_parametre(3023, "3");
  vend(chemise);
  ASSERT_EQ(f.ticket.list_count(), 2);
  // The information line is a ticket line of its own, ending in "{NO}"; the article follows it and
  // repeats number and place in its "#Y" tag.
  EXPECT_EQ(f.ticket.list(0), " > N° : 42 - Emp.: 1" + std::string(30, ' ') + "{NO}");
  EXPECT_NE(f.ticket.list(1).find("  #Y42 - Emp.: 1|"), std::string::npos) << f.ticket.list(1);
  EXPECT_EQ(f.ticket.list(1).find("#W "), std::string::npos);
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(1952)), "42");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3023)), "1");
  vend(chemise);
  EXPECT_EQ(imprimes, (std::vector<std::string>{"240300012;42 - Emp.: 1;;1", "240300012;43 - Emp.: 2;;1"}));

  // No number of places: every item gets place 1.
  CAIS_INI::ecrit_parametre(3022, "1 1");
  vend(chemise);
  EXPECT_EQ(imprimes.back(), "240300012;44 - Emp.: 1;;1");
  // The text prepared for the line must not stay behind, or it would be added to the next article
  // sold.
  EXPECT_TRUE(g.commentaire_ligne.empty());
}

TEST_F(Pressing, SeveralTagsPrefixTheLabelAndAnAnswerOutOfRangeGivesOne) {
  const std::tuple<std::string, std::string, std::string> cas[] = {
      {"3", "3", "3-Costume"}, {"80", "1", "Costume"}, {"abc", "1", "Costume"}};
  for (const auto& [reponse_tapee, nombre, libelle] : cas) {
    const int avant = f.ticket.list_count();
    imprimes.clear();
    saisies = {reponse_tapee};
    vend(costume);
    // The printer is called once with the number of tags, not once per tag.
    ASSERT_EQ(imprimes.size(), 1u);
    EXPECT_EQ(txt::split(imprimes[0], ";").back(), nombre) << reponse_tapee;
    ASSERT_EQ(f.ticket.list_count(), avant + 2);
    const std::string ligne = f.ticket.list(avant + 1);
    // The prefix is taken from the label's 20 characters, not added to them: "3-Costume" is padded
    // to 20 and the "+" stays at position 21, so the columns after it do not move.
    EXPECT_EQ(txt::left(ligne, 21), txt::pad_right(libelle, 20) + "+") << ligne;  // the label stays 20 characters
  }
}

TEST_F(Pressing, TheTypedCommentAndPlaceAreMadeSafeAndAnEmptyPlaceRecordsNone) {
  m_switchi::ecrit_switch(97, 1);
  CAIS_INI::ecrit_parametre(3022, "1 0");
  // Two answers per item, the comment then the place. The first comment holds "{NO}", which marks
  // information lines, and "|", which closes a tag: both would upset the reading of the ticket
  // line.
  saisies = {"Ourlet {NO}|court", "B12", "", ""};
  vend(chemise);
  vend(chemise);
  ASSERT_EQ(f.ticket.list_count(), 4);
  const std::string article = f.ticket.list(1);
  EXPECT_EQ(article.find("{NO}"), std::string::npos) << article;
  const size_t w = article.find("#W ");
  ASSERT_NE(w, std::string::npos);
  EXPECT_LT(w, article.find("  #Y42 - Emp.: B12|"));
  ASSERT_EQ(imprimes.size(), 2u);
  const std::vector<std::string> champs = txt::split(imprimes[0], ";");
  EXPECT_EQ(champs[1], "42 - Emp.: B12");
  EXPECT_NE(champs[2].find("Ourlet"), std::string::npos);
  // The ticket must hold exactly the comment handed to the printer: 3 characters for "#W ", the
  // comment, and 1 for the closing "|".
  EXPECT_EQ(article.substr(w, 3 + champs[2].size() + 1), "#W " + champs[2] + "|");
  // With no place typed, the " - Emp.:" part is left out altogether.
  EXPECT_EQ(f.ticket.list(2), " > N° : 43" + std::string(30, ' ') + "{NO}");
  EXPECT_EQ(f.ticket.list(3).find("#W "), std::string::npos);
}

TEST_F(Pressing, AnItemSoldAgainAtCollectionKeepsItsNumber) {
  // The item already has its number and tag from the deposit, so collecting it adds just the
  // article's line and leaves the counter at 41.
  f.reprise_depot = -1;
  vend(chemise);
  EXPECT_EQ(f.ticket.list_count(), 1);
  EXPECT_TRUE(imprimes.empty());
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(1952)), "41");
}

// ---- Admission tickets --------------------------------------------------------------------------

class Billets : public AnnexesVente {
 protected:
  int entree = 0;
  void SetUp() override {
    AnnexesVente::SetUp();
    m_switchi::ecrit_switch(47, 1);
    entree = billet("ENTREE", "41");
  }
  // Builds an admission article: "#BILLET#" in the fifth criterion marks it as one, and the ten
  // characters at 91 hold the last ticket number given. The first two criteria carry stray spaces
  // that the print must trim.
  int billet(const std::string& reference, const std::string& dernier, const std::string& unite = "") {
    const int n = ajoute({.reference = reference, .designation = "Entrée musée", .prix = 8, .unite = unite});
    extension(n, complement_article::critere_1, "Musée ");
    extension(n, complement_article::critere_2, " Adulte");
    extension(n, complement_article::critere_3, "#DATE#");
    extension(n, sous_champ{91, 10}, dernier);
    extension(n, complement_article::critere_5, "#BILLET#");
    return n;
  }
  // Reads one article's log. In the header, poste_ou_suivant is the number of entries; in an
  // entry, the same field holds the first ticket number of the sale.
  std::vector<enr_mouvement_stock> journal(const std::string& reference) {
    recfile::File fichier(fichier_donnees("B_" + reference + ".wd3"), 64);
    std::vector<enr_mouvement_stock> v;
    const enr_mouvement_stock tete = enr_mouvement_stock::read(fichier, 1);
    for (int i = 1; i <= tete.poste_ou_suivant; ++i) v.push_back(enr_mouvement_stock::read(fichier, i + 1));
    return v;
  }
};

TEST_F(Billets, TheUnitsAreNumberedAtOnceLoggedOnceAndPrintedOneEach) {
  g.prix_impose = 5;  // a typed price: the log keeps the record's
  vend(entree, 3);
  EXPECT_EQ(imprimes, (std::vector<std::string>{"recu:#*#Musée|Adulte|#DATE#|24C00042|",
                                                "recu:#*#Musée|Adulte|#DATE#|24C00043|",
                                                "recu:#*#Musée|Adulte|#DATE#|24C00044|"}));
  // Three units move the counter from 41 to 44, and the single log entry covers them with a
  // quantity of 3 and the first number, 42.
  EXPECT_EQ(txt::trim(extension(entree, sous_champ{91, 10})), "44");
  const std::vector<enr_mouvement_stock> j = journal("ENTREE");
  ASSERT_EQ(j.size(), 1u);
  EXPECT_EQ(j[0].date_mouvement, "05-03-2024");
  EXPECT_EQ(j[0].heure_mouvement, "10:20");
  EXPECT_EQ(txt::trim(j[0].reference_article), "ENTREE");
  EXPECT_EQ(j[0].emplacement, "00000 ");
  EXPECT_FLOAT_EQ(j[0].quantite_mouvement, 3);
  EXPECT_DOUBLE_EQ(j[0].prix_mouvement, 8);
  EXPECT_EQ(j[0].poste_ou_suivant, 42);
  EXPECT_EQ(j[0].utilisateur_mouvement, 3);
  EXPECT_EQ(txt::trim(j[0].motif), "2");
  EXPECT_EQ(f.ticket.list_count(), 1);
}

TEST_F(Billets, CounterKindQuantityAndPrinterChooseTheTickets) {
  struct Cas {
    std::string dernier, unite;
    double quantite;
    int switch_86;
    std::vector<std::string> attendus;
    float quantite_journal;
  };
  // An empty counter starts at 1, and a quantity of 0 gives one ticket. The unit "Vestiaire" turns
  // the mark "#*#" into "#2#". 2.5 gives two tickets, and after 99999 the number simply grows to
  // six digits. Switch 86 sends the prints to the page printer.
  const Cas cas[] = {
      {"", "", 0, 0, {"recu:#*#Musée|Adulte|#DATE#|24C00001|"}, 1},
      {"7", "Vestiaire", 1, 0, {"recu:#2#Musée|Adulte|#DATE#|24C00008|"}, 1},
      {"99999", "", 2.5, 1, {"page:#*#Musée|Adulte|#DATE#|24C100000|", "page:#*#Musée|Adulte|#DATE#|24C100001|"}, 2},
  };
  int k = 0;
  for (const Cas& c : cas) {
    imprimes.clear();
    // A new reference for each case gives it its own log, so exactly one entry is expected every
    // time.
    const std::string reference = "B" + std::to_string(++k);
    m_switchi::ecrit_switch(86, c.switch_86);
    vend(billet(reference, c.dernier, c.unite), c.quantite);
    EXPECT_EQ(imprimes, c.attendus) << reference;
    const auto j = journal(reference);
    ASSERT_EQ(j.size(), 1u);
    EXPECT_FLOAT_EQ(j[0].quantite_mouvement, c.quantite_journal) << reference;
  }
}

TEST_F(Billets, OrderModePrintsAndLogsNothingAndABadReferenceIsRefused) {
  g.mode_commande = 1;
  vend(entree, 2);
  g.mode_commande = 0;
  EXPECT_TRUE(imprimes.empty());
  // In order mode the numbers are not used up either: the counter stays at 41 for the real sale.
  EXPECT_EQ(txt::trim(extension(entree, sous_champ{91, 10})), "41");
  EXPECT_FALSE(recfile::exists_at_least(fichier_donnees("B_ENTREE.wd3"), 1));

  const int lignes_avant = f.ticket.list_count();
  // The log's file name is built from the reference, so one with a path in it is refused before a
  // number is taken: the counter stays at 5.
  const int mauvais = billet("../X", "5");
  vend(mauvais);
  EXPECT_EQ(f.ticket.list_count(), lignes_avant);
  EXPECT_TRUE(imprimes.empty());
  EXPECT_EQ(txt::trim(extension(mauvais, sous_champ{91, 10})), "5");
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().texte.find("vente impossible"), std::string::npos);
}

TEST(NumeroBillet, YearMonthLetterAndFiveDigits) {
  // Two digits of the year, a letter for the month from A for January to L for December, then the
  // number padded to at least five digits; a longer one is kept whole.
  EXPECT_EQ(vente::numero_billet(2024, 3, 42), "24C00042");
  EXPECT_EQ(vente::numero_billet(2025, 12, 123456), "25L123456");
  EXPECT_EQ(vente::numero_billet(2030, 1, 0), "30A00000");
}

}  // namespace
