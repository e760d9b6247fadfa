// The customer history: the ticket view (sold lines, detail zones, total rows, totals, grid
// size), taking a ticket off its customer, the loyalty discounts, the prepaid cards with their
// export and print, and giving a card its owner from its barcode.
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/enr_bon.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/vouchers/boncadomod.h"
#include "tests/customer_accounts/fixture.h"
#include "till/customer_accounts/histocli.h"
#include "till/customer_accounts/historique_client.h"

namespace {

class Historique : public CompteClientTest {
 protected:
  void SetUp() override {
    CompteClientTest::SetUp();
    g.credit_fidelite_utilise = 0;
    // These two screens are replaced by recorders that note the name and what was handed over, so
    // a double click can be checked without opening anything.
    CAISSE::enregistre_ecran("deta_zones", [this] { ouverts.push_back("deta_zones " + g.texte_travail); });
    CAISSE::enregistre_ecran("detacartep", [this] { ouverts.push_back("detacartep " + txt::trim(g.bon.code)); });
  }
  // The history is unloaded before the files close. The recorders hold a pointer to this test
  // object and must be removed before it goes away.
  void TearDown() override {
    ui::the<histocli>().unload();
    CAISSE::enregistre_ecran("deta_zones", nullptr);
    CAISSE::enregistre_ecran("detacartep", nullptr);
    boncadomod::fichier_bons().close();
    boncadomod::fichier_types_bons().close();
    CompteClientTest::TearDown();
  }

  // The total line of a ticket of customer `client` (its quantity field).
  static LigneJournal ticket(const std::string& date, int32_t numero, const std::string& code, double montant,
                             int32_t client, double remise = 0, const std::string& marques = "",
                             const std::string& texte = "") {
    // The customer goes into the quantity field of the total line and the link stays 0. The credit
    // sales of the statement use the link field for it, so the two kinds of total line are not
    // interchangeable.
    LigneJournal j = fin(date, numero, code, montant, 0, remise, marques);
    j.l.quantite = static_cast<float>(client);
    j.texte = texte;
    return j;
  }
  // The amount is worked out from quantity and unit price; annexe links the line to its detail
  // zones, 0 meaning none.
  static LigneJournal vendu(const std::string& date, int32_t numero, const std::string& ref, const std::string& nom,
                            float qte, double prix, int32_t annexe = 0) {
    LigneJournal j = article(date, numero, ref, nom, "B", qte, qte * prix);
    j.l.prix_unitaire = prix;
    j.l.lien = annexe;
    return j;
  }

  // Customer 5's February: ticket 1 (a dress with two detail zones, a line without reference, a
  // payment line, a discount and a note), ticket 2 of customer 9, ticket 3 (an unknown
  // reference), ticket 4 (a credit repayment), a ticket without customer, and ticket 5 in March.
  void journal_du_client() {
    // The article's designation has accents and the journal text has not, which shows where the
    // grid takes its text from.
    const int32_t robe = GES_ART::cree_article("ROBE");
    ASSERT_GT(robe, 0);
    ASSERT_TRUE(GES_ART::enregistre_article(robe, [](enr_article& a, enr_article_ext&) { a.designation = "Robe d'été"; }));
    libelle_zone(1, "Couleur");
    libelle_zone(3, "Taille");
    annexe = mm_ficajo::ajoute_annexe_ligne("ROBE", 0, "{C1}=Rouge{C3}=XL{}}}  ");
    ASSERT_GT(annexe, 0);
    journal({vendu("05-02-2024", 1, "ROBE", "Robe d'ete", 2, 20, annexe),
             vendu("05-02-2024", 1, "", "Emballage cadeau special", 1, 3),
             vendu("05-02-2024", 1, "", "(ESP 43.00)", 1, 43),
             ticket("05-02-2024", 1, "ESP", 43, kClient, 2.5, "0302#PTS4 §", "~X=CUF~12.50"),
             vendu("06-02-2024", 2, "ROBE", "Robe", 1, 20), ticket("06-02-2024", 2, "CB", 20, kAutre),
             vendu("07-02-2024", 3, "INCONNU", "Chose", 1, 10), ticket("07-02-2024", 3, "CB", 10, kClient),
             vendu("08-02-2024", 4, "", "Frais", 1, 5), reglement("08-02-2024", 4, "20.00"),
             ticket("08-02-2024", 4, "ESP", 25, kClient), vendu("09-02-2024", 6, "ROBE", "Robe", 1, 20),
             ticket("09-02-2024", 6, "ESP", 20, 0), vendu("10-03-2024", 5, "ROBE", "Robe", 1, 20),
             ticket("10-03-2024", 5, "CB", 20, kClient)});
  }
  static void libelle_zone(int d, const std::string& libelle) {
    enr_memo_long m;
    m.texte = std::string(20, ' ') + libelle;
    ASSERT_TRUE(bbignote::ecrit_edition(d, m));
  }

  // Shows the history of customer `n`; `pilote` drives it, the screen is closed afterwards.
  void historique(const std::function<void(histocli&, ui::Driver&)>& pilote, int32_t n = kClient) {
    g.nb_clients = n;
    g.fiche_client = GES_CLI::lit_fiche_client(n);
    host->respond("histocli", [&](ui::Driver& d) {
      pilote(ui::the<histocli>(), d);
      if (ui::the<histocli>().loaded()) ui::the<histocli>().unload();
    });
    ui::the<histocli>().show_modal();
  }
  // Cells 0 to 8 of row r, joined by "|".
  static std::string rang(const histocli& f, int r) { return cellules(f.g1, r, 8); }
  // Hides the fixture's version that takes a column; the click lands in column 0.
  static void double_clic(ui::Driver& d, int r) {
    d.click_cell("g1", r, 0);
    d.dbl_click("g1");
  }
  // The expected text comes from the same routine the program uses, so tests check which line is
  // shown and not the wording. It overwrites g.ligne_journal on the way.
  static std::string reglement_de(long k) {
    g.ligne_journal = ligne(k);
    return "Règlement : " + CAISSE::codes_reglement_ecriture();
  }

  // Prepaid kind "99001", gift-card kind "99002"; cards in records k + 1, the count raised.
  static void types_cartes() {
    ASSERT_TRUE(boncadomod::ouvre_bons_cadeaux());
    const char* const modules[] = {"#CP#", "#CC#"};
    for (int k = 1; k <= 2; ++k) {
      enr_type_bon t;
      t.reference = "9900" + std::to_string(k) + "0000000";
      t.nom = "Type " + std::to_string(k);
      t.module = modules[k - 1];
      ecrit_compte(boncadomod::fichier_types_bons(), k, t.encode());
    }
  }
  static void carte(int32_t k, const std::string& code, int16_t client, double initial = 50, double solde = 30) {
    enr_bon b;
    b.code = code;
    b.nom = "Carte " + std::to_string(k);
    b.date_emission = "01-02-2024";
    b.credit_initial = initial;
    b.solde = solde;
    b.nb_utilisations = 2;
    b.numero_client = client;
    ecrit_compte(boncadomod::fichier_bons(), k, b.encode());
  }
  // Writes record k + 1 and raises the count in header record 1, at offset 105 in both files,
  // without ever lowering it. Rewriting a low-numbered card therefore keeps the higher ones in
  // reach. g.nb_bons is reread from the card file even after a kind was written.
  static void ecrit_compte(recfile::File& f, int32_t k, const std::string& image) {
    ASSERT_TRUE(f.write(k + 1, image));
    std::string entete = f.read(1);
    if (recfile::get_i32(entete, 105) < k) recfile::put_i32(entete, 105, k);
    ASSERT_TRUE(f.write(1, entete));
    g.nb_bons = enr_bon::read(boncadomod::fichier_bons(), 1).nb_fiches;
  }
  static int16_t proprietaire(int32_t k) { return enr_bon::read(boncadomod::fichier_bons(), k + 1).numero_client; }

  static std::function<void(ui::Driver&)> oui() {
    return [](ui::Driver& d) { d.click("bt_prog", 6); };
  }
  static std::function<void(ui::Driver&)> entree() {
    return [](ui::Driver& d) { d.key(ui::vbKeyReturn); };
  }
  static std::function<void(ui::Driver&)> non() {
    return [](ui::Driver& d) { d.click("bt_prog", 4); };
  }

  long annexe = 0;
  std::vector<std::string> ouverts;  // screens shown by name, with what they were handed
};

TEST_F(Historique, TicketViewShowsSoldLinesZonesTotalRowsAndTotals) {
  journal_du_client();
  // The key joins the customer on 6 digits, the number of the ticket's total line on 8, the zone
  // record on 6 and the reference padded to 15 characters.
  const std::string cle = histocli::reference_ligne(kClient, 4, annexe, "ROBE");
  historique([&](histocli& f, ui::Driver& d) {
    EXPECT_EQ(f.caption(), "Historique : Dupont Jean");
    EXPECT_EQ(f.Label6.caption(), "DET");
    EXPECT_EQ(f.Text1.text(), "01-02-2024");
    EXPECT_EQ(f.Text2.text(), "29-02-2024");
    EXPECT_EQ(rang(f, 0), "Date|N°|Référence|Articles|Nb|Unit|Total|Total Ticket|(dont Remise)");
    EXPECT_EQ(rang(f, 1), "||ROBE|Robe d'été|2.00|20.00|40.00||");
    EXPECT_EQ(rang(f, 2), "|||Couleur : Rouge|||||");
    EXPECT_EQ(rang(f, 3), "|||Taille : XL|||||");
    // Hidden column 11 carries the key on each zone row, so a double click on either opens the
    // same zones.
    EXPECT_EQ(f.g1.text_matrix(2, 11), cle);
    EXPECT_EQ(f.g1.text_matrix(3, 11), cle);
    EXPECT_EQ(cle, "000005:00000004:" + txt::zeros(annexe, 6) + ":ROBE           ");
    // The text is cut to 20 characters, and a line without reference shows neither quantity nor
    // unit price. The payment line "(ESP 43.00)" after it takes no row.
    EXPECT_EQ(rang(f, 4), "|||Emballage cadeau spe|||3.00||");
    EXPECT_EQ(rang(f, 5), "05-02-2024|1||" + reglement_de(4) + "||||43.00|2.50");
    // Column 10 holds the number of the total line on both tickets. Column 9 repeats it only for
    // ticket 1, the one with a note, which also gets the picture.
    EXPECT_EQ(f.g1.text_matrix(5, 9), "4");
    EXPECT_EQ(f.g1.text_matrix(5, 10), "4");
    ASSERT_NE(f.g1.cell_picture(5, 3), nullptr);
    EXPECT_EQ(f.g1.cell_picture_alignment(5, 3), ui::flexAlignRightCenter);
    EXPECT_EQ(rang(f, 6), "||INCONNU|Article non trouvé|1.00||10.00||");
    EXPECT_EQ(rang(f, 7), "07-02-2024|3||" + reglement_de(8) + "||||10.00|");
    EXPECT_EQ(f.g1.text_matrix(7, 9), "");
    EXPECT_EQ(f.g1.text_matrix(7, 10), "8");
    EXPECT_EQ(f.g1.cell_picture(7, 3), nullptr);
    // The repayment ticket: its sold line, no total row, outside the totals.
    EXPECT_EQ(rang(f, 8), "|||Frais" + std::string(15, ' ') + "|||5.00||");
    EXPECT_EQ(rang(f, 9), "||||||||");
    // Only tickets 1 and 3 count: 43.00 + 10.00. Ticket 4 would have added 25.00.
    EXPECT_EQ(rang(f, 10), "|||Totaux||||53.00|2.50");
    EXPECT_EQ(f.g1.rows(), 30);
    for (int c = 0; c <= 9; ++c) {
      // The colour covers the visible columns 0 to 8; hidden column 9 keeps the default, reported
      // as -1.
      EXPECT_EQ(f.g1.cell_back_colour(5, c), c <= 8 ? 12640511 : -1) << c;
      EXPECT_EQ(f.g1.cell_back_colour(10, c), 33023) << c;
    }
    // A sold line, the blank row and the title ask for the total row; a zone row opens its zones.
    for (int r : {1, 9, 10}) double_clic(d, r);
    double_clic(d, 3);
    EXPECT_EQ(rang(f, 10), "|||Totaux||||53.00|2.50");
  });
  EXPECT_EQ(messages, std::vector<std::string>(3, historique_client::texte_derniere_ligne));
  EXPECT_EQ(ouverts, std::vector<std::string>{"deta_zones " + cle});
}

TEST_F(Historique, GridGrowsByTenAndIsCutBackAfterFiftyRows) {
  struct Cas {
    int32_t client;
    int tickets;
    int lignes;
  };
  // Title, blank row and totals come on top of the tickets. 27 tickets need exactly 30 rows; 28
  // need 31 and get 40. With 48 the totals are on row 50 and the grid stays at 60; with 49 they
  // are on row 51 and it is cut to 53.
  const Cas cas[] = {{kClient, 27, 30}, {kAutre, 28, 40}, {12, 48, 60}, {13, 49, 53}};
  std::vector<LigneJournal> lignes;
  for (const Cas& c : cas) {
    // The fixture only creates customers 5 and 9, so the two others are added here.
    if (c.client > kAutre) client(c.client, "Client " + std::to_string(c.client), "", "", "", "");
    for (int t = 0; t < c.tickets; ++t) lignes.push_back(ticket("10-02-2024", t, "ESP", 1, c.client));
  }
  journal(lignes);
  for (const Cas& c : cas)
    historique([&](histocli& f, ui::Driver&) {
      EXPECT_EQ(f.g1.rows(), c.lignes) << c.tickets;
      EXPECT_EQ(f.g1.text_matrix(c.tickets + 2, 3), "Totaux") << c.tickets;
      EXPECT_EQ(f.g1.text_matrix(c.tickets + 2, 7), txt::zeros(c.tickets, 1) + ".00") << c.tickets;
    }, c.client);
}

TEST_F(Historique, ATicketTakenOffLeavesTheCustomerAndItsFigures) {
  // 3 visits, 100.00 spent, 50.00 of loyalty total, 20 points.
  std::string compte = std::string(126, ' ');
  ecrit_sous_champ(compte, compte_fiche::nb_visites, "3");
  ecrit_sous_champ(compte, compte_fiche::cumul_achats, "100.00");
  ecrit_sous_champ(compte, compte_fiche::cumul_fidelite, "50.00");
  ecrit_sous_champ(compte, compte_fiche::points_client, "20");
  // Written before the screen opens, because historique loads the customer's record on its way in.
  client(kClient, "Dupont Jean", "", "", "", "", compte);
  journal_du_client();
  const std::string question =
      "Confirmez que le ticket du 05-02-2024 à 14:32 d'un montant de 43.00 € doit être dissocié de ce client ?";
  historique([&](histocli& f, ui::Driver& d) {
    answer_double_oui(*host, messages, false);
    double_clic(d, 5);
    // The refused confirmation leaves the customer on the line.
    EXPECT_EQ(ligne(4).quantite, kClient);
    answer_double_oui(*host, messages, true);
    double_clic(d, 5);
    // The grid was read again after the removal: ticket 3 has moved up to the first rows, and row
    // 5, just clicked as ticket 1's total, now holds the totals.
    EXPECT_EQ(rang(f, 1), "||INCONNU|Article non trouvé|1.00||10.00||");
    EXPECT_EQ(rang(f, 5), "|||Totaux||||10.00|0.00");
    // Another post took ticket 3 off meanwhile: told, nothing written.
    enr_journal_ventes l = ligne(8);
    l.quantite = kAutre;
    ASSERT_TRUE(l.write(CAISSE::fichier_journal(), 9));
    answer_double_oui(*host, messages, true);
    double_clic(d, 2);
  });
  EXPECT_EQ(messages, (std::vector<std::string>{
                          question, question,
                          "Confirmez que le ticket du 07-02-2024 à 14:32 d'un montant de 10.00 € doit être dissocié "
                          "de ce client ?",
                          "Ce ticket n'est plus attribué à ce client, un autre poste l'a modifié : relancez "
                          "l'historique."}));
  // Taking a ticket off sets the customer field to 0 and leaves the amount as it was.
  EXPECT_EQ(ligne(4).quantite, 0);
  EXPECT_EQ(ligne(4).montant, 43);
  EXPECT_EQ(ligne(8).quantite, kAutre);
  // The seal still verifies although the customer field of two total lines has changed.
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
  const enr_fiche f = GES_CLI::lit_fiche_client(kClient);
  // Ticket 1 is taken out of each figure: one visit, 43.00 of purchases, the 12.50 in its text and
  // the 4 points in its marks, so 100.00 becomes 57.00, 50.00 becomes 37.50 and 20 becomes 16.
  EXPECT_EQ(txt::trim(lit_sous_champ(f.zone_compte, compte_fiche::nb_visites)), "2");
  EXPECT_EQ(txt::trim(lit_sous_champ(f.zone_compte, compte_fiche::cumul_achats)), "57.00");
  EXPECT_EQ(txt::trim(lit_sous_champ(f.zone_compte, compte_fiche::cumul_fidelite)), "37.50");
  EXPECT_EQ(txt::trim(lit_sous_champ(f.zone_compte, compte_fiche::points_client)), "16");
  // The last visit is ticket 5 in March, so it is looked for beyond the period on screen.
  EXPECT_EQ(lit_sous_champ(f.zone_compte, compte_fiche::derniere_visite), "10-03-2024");
}

TEST_F(Historique, LoyaltyViewListsTheDiscountLinesWithTheirUser) {
  // This parameter supplies the name shown in the user column for the discount line below.
  CAIS_INI::ecrit_parametre(212, "Sophie");
  LigneJournal remise = vendu("12-02-2024", 7, "", "Remise Fidélité", 1, -5);
  remise.l.marques = "0302";
  journal({vendu("12-02-2024", 7, "ROBE", "Robe", 1, 50), remise, ticket("12-02-2024", 7, "ESP", 45, kClient),
           vendu("13-02-2024", 8, "ROBE", "Robe", 1, 20), ticket("13-02-2024", 8, "ESP", 20, kClient)});
  historique([&](histocli& f, ui::Driver& d) {
    d.click("bt_prog", 5);
    EXPECT_EQ(f.caption(), "Remises : Dupont Jean");
    EXPECT_EQ(f.Label6.caption(), "REM");
    EXPECT_EQ(f.Label3.caption(), "");
    EXPECT_EQ(rang(f, 0), "Date|Heure|Utilisateur|Articles|Poste|Unit|Ticket remisé|Total Ticket|(dont Remise)");
    // The ticket was 50.00 before the discount and 45.00 after it. Ticket 8 has no discount line
    // and is not listed.
    EXPECT_EQ(rang(f, 1), "12-02-2024|14:32|Sophie|Remise Fidélité|02||45.00|50.00|-5.00");
    EXPECT_EQ(rang(f, 2), "||||||||");
    EXPECT_EQ(rang(f, 3), "|||Totaux||||50.00|-5.00");
    double_clic(d, 1);
    // A new period leads back to the ticket view.
    host->respond("ch_perio", [](ui::Driver& c) {
      // The period comes back through g.texte_travail as two ten-character dates. It must be set
      // before the chooser closes, because the history goes on as soon as it does.
      g.texte_travail = "13-02-202413-02-2024";
      c.form().unload();
    });
    d.click("Text1");
    EXPECT_EQ(f.caption(), "Historique : Dupont Jean");
    EXPECT_EQ(f.Label6.caption(), "DET");
    EXPECT_EQ(rang(f, 2), "13-02-2024|8||" + reglement_de(5) + "||||20.00|");
  });
  EXPECT_EQ(messages, std::vector<std::string>{historique_client::texte_derniere_ligne});
}

TEST_F(Historique, CardsViewListsThePrepaidCardsOfTheCustomer) {
  types_cartes();
  carte(1, "9900100001234", kClient, 50, 30);
  carte(2, "9900200001234", kClient);  // a gift card: not listed
  carte(3, "9900100005678", kAutre);
  carte(4, "9900100009999", kClient, 20, 12.5);
  testsupport::TempDir sortie;
  std::string propose;
  historique([&](histocli& f, ui::Driver& d) {
    d.click("bt_prog", 0);
    EXPECT_EQ(f.caption(), "Cartes Paiement : Dupont Jean");
    EXPECT_EQ(f.Label3.caption(), "Cliquez deux fois sur la carte pour voir le détail");
    std::string lignes;
    for (int r = 0; r <= 4; ++r) {
      for (int c = 0; c <= 5; ++c) lignes += (c <= 1 ? txt::trim(f.g1.text_matrix(r, c)) : f.g1.text_matrix(r, c)) + "|";
      // Column 8 holds the card's number, which gives 4 on the second row, not 2.
      lignes += f.g1.text_matrix(r, 8) + "\n";
    }
    EXPECT_EQ(lignes,
              "Ref|Type|Validée le|Crédit Initial|Nb d'utilisation|Solde Disponible|\n"
              "9900100001234|Carte 1|01-02-2024|50.00 |2|30.00 |1\n"
              "9900100009999|Carte 4|01-02-2024|20.00 |2|12.50 |4\n"
              "||||||\n"
              "|Totaux||70.00||42.50|\n");
    // The blank row and the totals are clicked first; only the card row may open the detail
    // screen, hence the single entry expected below.
    for (int r : {3, 4, 2}) double_clic(d, r);
    exporte_dans(sortie.path(), propose);
    d.click("bt_prog", 2);
  });
  EXPECT_EQ(ouverts, std::vector<std::string>{"detacartep 9900100009999"});
  EXPECT_EQ(propose, "Cartes_Clients.txt");
  // The export drops the blank row and the padding of the amounts but keeps the totals, unlike the
  // print.
  EXPECT_EQ(testsupport::read_all(sortie.file("cartes_clients.txt")),
            "9900100001234;Carte 1;01-02-2024;50.00;2;30.00;\r\n"
            "9900100009999;Carte 4;01-02-2024;20.00;2;12.50;\r\n"
            ";Totaux;;70.00;;42.50;\r\n");
}

TEST_F(Historique, TheCardsPrintLeavesOutTheTotalsRow) {
  types_cartes();
  carte(1, "9900100001234", kClient);
  // The recording surrounds the whole visit because the print is started by a button inside it.
  const std::string textes = textes_imprimes([&] {
    historique([&](histocli&, ui::Driver& d) {
      d.click("bt_prog", 0);
      d.click("bt_prog", 3);
    });
  });
  EXPECT_NE(textes.find("Cartes Paiement : Dupont Jean"), std::string::npos) << textes;
  EXPECT_NE(textes.find("Du : 01-02-2024 au 29-02-2024"), std::string::npos) << textes;
  EXPECT_NE(textes.find("9900100001234"), std::string::npos) << textes;
  EXPECT_EQ(textes.find("Totaux"), std::string::npos) << textes;
}

TEST_F(Historique, ACardReadByItsBarcodeGetsTheCustomerWhenFree) {
  types_cartes();
  carte(1, "9900100001234", kClient);
  carte(2, "9900100005678", kAutre);
  // This code has 15 characters. The reading further down has three more, and the card is still
  // found by the first 15.
  carte(3, "990010000999912", 0);
  carte(4, "9900100007777", 0);
  carte(5, "9900100007777", 0);
  const std::string offre = "ON|Confirmez l'association de cette carte sur le compte : \r\nDupont Jean ?";
  const std::string lire = "Lisez le code barre de la carte à associer à ce client ?";
  // One entry for each box, in order. The first two readings meet a card with an owner and get a
  // notice. The third matches cards 4 and 5, which share a code: refusing the first offer brings
  // up the second.
  actions = {tape("9900100005678"), entree(), tape("9900100001234"), entree(), tape("9900100007777"), non(), oui(),
             tape("990010000999912XYZ"), oui(), tape("")};
  historique([&](histocli& f, ui::Driver& d) {
    for (int i = 0; i < 3; ++i) d.click("bt_prog", 4);
    EXPECT_EQ(proprietaire(4), 0);
    EXPECT_EQ(proprietaire(5), kClient);
    EXPECT_EQ(f.Label6.caption(), "DET");
    d.wait(999);
    // The switch to the cards view waits a full second after the assignment: at 999 ms the tickets
    // are still shown, one more brings the cards.
    EXPECT_EQ(f.Label6.caption(), "DET");
    d.wait(1);
    EXPECT_EQ(f.Label6.caption(), "CAB");
    // Row 2 is card 5, after card 1 which the customer already had.
    EXPECT_EQ(f.g1.text_matrix(2, 8), "5");
    d.click("bt_prog", 4);
    // The empty reading ends the entry: no offer follows and no card changes.
    d.click("bt_prog", 4);
    d.wait(5000);
  });
  EXPECT_EQ(proprietaire(3), kClient);
  EXPECT_EQ(proprietaire(2), kAutre);
  EXPECT_EQ(messages, (std::vector<std::string>{lire, historique_client::texte_carte_attribuee + g.crlf + "Martin Paul",
                                                lire, historique_client::texte_carte_attribuee + g.crlf + "Dupont Jean",
                                                lire, offre, offre, lire, offre, lire}));
}

TEST_F(Historique, AnOwnerIsWrittenOnlyOnTheFreeCardReadAgainAndWithinRange) {
  types_cartes();
  // The card's owner field is a signed 16-bit number, so customer 40000 cannot be stored. The
  // screen says so at once, without asking for a barcode.
  historique([&](histocli&, ui::Driver& d) { d.click("bt_prog", 4); }, 40000);
  EXPECT_EQ(messages, std::vector<std::string>{historique_client::texte_fiche_trop_grande});
  const std::string changee = "Cette carte a été modifiée par un autre poste entre-temps : lisez-la à nouveau.";
  struct Cas {
    int16_t avant;  // owner found when the card is read again
    std::string code;
    int32_t client;
    std::string erreur;
  };
  // In turn: a customer too large for the field, a card that got an owner meanwhile, a record that
  // now holds another code, and the largest customer number that fits, 32767, which succeeds.
  const Cas cas[] = {
      {0, "9900100007777", 40000, historique_client::texte_fiche_trop_grande},
      {kAutre, "9900100007777", kClient, changee},
      {0, "9900100008888", kClient, changee},
      {0, "9900100007777", 32767, ""},
  };
  for (const Cas& c : cas) {
    // The card is rewritten for each case, so the result of one does not carry over to the next.
    carte(1, "9900100007777", c.avant);
    std::string erreur;
    EXPECT_EQ(historique_client::attribue_carte(1, c.code, c.client, erreur), c.erreur.empty()) << c.client;
    EXPECT_EQ(erreur, c.erreur) << c.client;
    // After a refusal the card still has the owner it had before the call.
    EXPECT_EQ(proprietaire(1), c.erreur.empty() ? c.client : c.avant) << c.client;
  }
}

}  // namespace
