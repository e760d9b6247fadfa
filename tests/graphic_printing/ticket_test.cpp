// The graphic sales ticket and receipt-size invoice: what each block prints where, the copies
// and their print counter, the invoice link, and the ticket read back from a PDF.
#include <cstdlib>

#include "common/datafiles/Module7.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/documents/GES_FACT.h"
#include "tests/graphic_printing/fixture.h"
#include "tests/support/pdf.h"

namespace {

using Mark = print::Drawn;

class TicketGraphique : public GraphiqueTest {
 protected:
  // Writes the lines into the journal; the last line written.
  static long ecrit(const std::vector<LigneJournal>& lignes) {
    const long n = ecrit_journal(lignes);
    EXPECT_GT(n, 0);
    return n;
  }
  static LigneJournal quantite(LigneJournal l, float q, double prix) {
    l.l.quantite = q;
    l.l.prix_unitaire = prix;
    return l;
  }
  // A customer of the file (customer 2 is record 3) with that account value.
  static void client(const std::string& compte) {
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    enr_fiche c;
    c.nom = "Martin Alice";
    c.adresse_1 = "3 rue Haute";
    c.adresse_3 = "29200 Brest";
    c.telephone = "0298000000";
    c.zone_compte = compte;
    ASSERT_TRUE(c.write(GES_CLI::fichier_clients(), 3));
  }
};

// 12.00 in family A (20 %) and 10.55 in family B (5.5 %): one VAT row per rate, 180 apart,
// closed by a short rule.
TEST_F(TicketGraphique, VatTableOneRowPerRate) {
  ecrit({vente(42, "Pain", "A", 12.00), vente(42, "Lait", "B", 10.55), total(42, "ESP", 22.55)});
  ticketgraf::imprime_ticket_graphique();
  const Mark ht = texte("HT:");
  EXPECT_EQ(ht.x1, 300);
  EXPECT_EQ(ht.size, 8);
  EXPECT_EQ(texte_fin("10.00", 1200).y1, ht.y1);
  EXPECT_EQ(texte("(20.00%)").x1, 1400);
  EXPECT_EQ(texte("Tva:").x1, 2200);
  EXPECT_EQ(texte_fin("2.00", 3000).y1, ht.y1);
  EXPECT_EQ(texte_fin("10.00", 1200, 1).y1, ht.y1 + 180);
  EXPECT_EQ(texte("(5.50%)").y1, ht.y1 + 180);
  EXPECT_EQ(texte_fin("0.55", 3000).y1, ht.y1 + 180);
  const bool regle_courte = std::any_of(marques().begin(), marques().end(), [&](const Mark& m) {
    return m.kind == Mark::Kind::line && m.x1 == 300 && m.x2 == 3000 && m.y1 == ht.y1 + 360 + 100;
  });
  EXPECT_TRUE(regle_courte);
}

// A cash ticket: the total, its payment, the cash handed over and the change.
TEST_F(TicketGraphique, CashPaymentWithChange) {
  ecrit({vente(42, "Pain", "A", 12.50), total(42, "ESP", 12.50, "", "", "~X=RDM~20.00~")});
  ticketgraf::imprime_ticket_graphique();
  const Mark libelle = texte_fin("Total TTC :", 2900);
  EXPECT_EQ(libelle.size, 12);
  const Mark somme = texte_fin("12.50", 3800, 1);  // the line's amount comes first
  EXPECT_TRUE(somme.bold);
  EXPECT_EQ(somme.y1, libelle.y1);
  EXPECT_EQ(texte_fin("€", 4000, 1).y1, libelle.y1);
  const Mark regl = texte("Règlement - ESP");
  EXPECT_EQ(regl.x1, 300);
  EXPECT_EQ(texte_fin("12.50", 3000).y1, regl.y1);
  EXPECT_EQ(texte("Espèces encaissées").y1, regl.y1 + 220);
  EXPECT_EQ(texte_fin("20.00", 3000).y1, regl.y1 + 220);
  EXPECT_EQ(texte("A rendre").y1, regl.y1 + 420);
  EXPECT_EQ(texte_fin("7.50", 3000).y1, regl.y1 + 420);
}

// Several modes: one line per part 220 apart, change given back as "A rendre - ", no cash
// block; the list is also read from the payment annex; without VAT the total reads "Total : ".
TEST_F(TicketGraphique, SeveralModesAndTheAnnex) {
  ecrit({vente(42, "Pain", "A", 20.00), total(42, "#M#", 20.00, "CB 12.50|ESP10.00|ESP-2.50|", "", "~X=RDM~10.00~")});
  g.sans_tva = true;
  ticketgraf::imprime_ticket_graphique();
  const Mark cb = texte("Règlement - CB ");
  EXPECT_EQ(txt::rtrim(cb.text), "Règlement - CB");
  EXPECT_EQ(texte_fin("12.50", 3000).y1, cb.y1);
  EXPECT_EQ(texte("Règlement - ESP").y1, cb.y1 + 220);
  EXPECT_EQ(texte_fin("10.00", 3000).y1, cb.y1 + 220);
  EXPECT_EQ(texte("A rendre - ESP").y1, cb.y1 + 440);
  EXPECT_EQ(texte_fin("-2.50", 3000).y1, cb.y1 + 440);
  EXPECT_FALSE(a_texte("Espèces encaissées"));
  EXPECT_TRUE(a_texte("Total : "));
  EXPECT_FALSE(a_texte("Total TTC"));
  EXPECT_TRUE(a_texte("HT:")) << "the VAT table still prints";

  // "##FICA:000012##": the list is entry 12 of the payment annex (record 13).
  ASSERT_TRUE(mm_ficajo::ouvre_annexe_reglements());
  enr_memo_court memo;
  memo.texte = "CHQ30.00|";
  recfile::File annexe(data.file("W_FIJO33.WDO"), 256);
  ASSERT_TRUE(memo.write(annexe, 13));
  g.num_ticket_document = 43;
  g.date_document = "05-01-2025";
  ecrit({vente(43, "Gâteau", "A", 30.00), total(43, "#M#", 30.00, "##FICA:000012##")});
  print::current().set_recording(true);
  ticketgraf::imprime_ticket_graphique();
  EXPECT_EQ(texte_fin("30.00", 3000).y1, texte("Règlement - CHQ").y1);
}

// A line another post wrote between the ticket's own is neither printed, counted nor taxed; the
// second-currency total keeps every digit.
TEST_F(TicketGraphique, OnlyTheTicketsOwnLinesAndTheWholeSecondCurrency) {
  ecrit({vente(42, "Pain", "A", 12.00), vente(43, "Intrus", "B", 10.55), total(42, "ESP", 12.00)});
  m_switchi::ecrit_switch(156, 1);
  g.option_devise_2 = 0;
  g.taux_devise_2 = 1000;
  g.devise_2_libelle = "F";
  ticketgraf::imprime_ticket_graphique();
  EXPECT_FALSE(a_texte("Intrus"));
  EXPECT_FALSE(a_texte("(5.50%)"));
  EXPECT_EQ(texte_fin("10.00", 1200).y1, texte("HT:").y1);
  EXPECT_EQ(texte_fin("1.00", 3800).y1, texte("Nb de lignes :").y1);
  const Mark devise = texte("**** ");
  EXPECT_EQ(txt::rtrim(devise.text), "**** 12000.00 F *****");
  EXPECT_NEAR(devise.x2, 4000, 0.01);
  EXPECT_EQ(devise.size, 8);
}

// Two copies: two documents, the counter raised by 2, the replacement text on both (then
// cleared); the lines are still taxed. The request is cleared after the last copy.
TEST_F(TicketGraphique, CopiesCountAndKeepTheReplacementText) {
  const long n = ecrit({vente(42, "Pain", "A", 12.00), total(42, "ESP", 12.00)});
  g.nb_exemplaires = 2;
  g.libelle_sans_detail = "Repas complet";
  ticketgraf::imprime_ticket_graphique();
  EXPECT_EQ(documents(), 2);
  EXPECT_EQ(complement(n).nombre_impressions, 2);
  const Mark r1 = texte("Repas complet");
  const Mark r2 = texte("Repas complet", 1);
  EXPECT_EQ(r1.size, 12);
  EXPECT_EQ(r2.x1, 300);
  EXPECT_FALSE(a_texte("Pain")) << "the detail stays hidden on every copy";
  EXPECT_EQ(texte("HT:", 1).kind, Mark::Kind::text);
  EXPECT_TRUE(g.libelle_sans_detail.empty());
  EXPECT_TRUE(g.date_document.empty());
  EXPECT_EQ(g.num_ticket_document, 0);
  // The seal does not cover the counter: the line still checks.
  EXPECT_EQ(txt::rtrim(complement(n).sceau),
            Modclclry::sceau_ligne(journal(n), complement(n), n));
}

// A request that matches no line prints nothing and writes nothing, and says so.
TEST_F(TicketGraphique, UnknownTicketPrintsAndWritesNothing) {
  const long n = ecrit({vente(42, "Pain", "A", 12.00), total(42, "ESP", 12.00)});
  const std::string avant = testsupport::read_all(data.file("W_CSIS28.WDO"));
  g.num_ticket_document = 41;
  ticketgraf::imprime_ticket_graphique();
  EXPECT_TRUE(marques().empty());
  EXPECT_EQ(testsupport::read_all(data.file("W_CSIS28.WDO")), avant);
  EXPECT_EQ(complement(n).nombre_impressions, 0);
  EXPECT_NE(bulle().find("introuvable"), std::string::npos) << bulle();
}

// The invoice: its name and address and "FACTURE" instead of the customer block; its number
// into the total line on every copy, the seal still good.
TEST_F(TicketGraphique, InvoiceModeLinksTheTotalLine) {
  client("");
  LigneJournal t = total(42, "ESP", 12.00);
  t.l.quantite = 2;
  const long n = ecrit({vente(42, "Pain", "A", 12.00), t});
  m_switchi::ecrit_switch(39, 1);
  g.texte_travail = "#SIGFFA#";
  g.fiche_facture.nom = "SARL Dupont";
  g.fiche_facture.adresse_1 = "1 place du Marché";
  g.num_facture = 7;
  g.nb_exemplaires = 2;
  ticketgraf::imprime_ticket_graphique();
  EXPECT_TRUE(g.texte_travail.empty());
  EXPECT_FALSE(a_texte("Martin Alice"));
  EXPECT_EQ(texte("SARL Dupont").x1, 300);
  EXPECT_TRUE(a_texte("1 place du Marché"));
  const Mark titre = texte("FACTURE");
  EXPECT_NEAR((titre.x1 + titre.x2) / 2, 2150, 0.01);
  EXPECT_TRUE(a_texte("FACTURE") && texte("FACTURE", 1).kind == Mark::Kind::text);
  EXPECT_EQ(journal(n).taux_tva, 7.0f);
  EXPECT_EQ(txt::rtrim(complement(n).sceau),
            Modclclry::sceau_ligne(journal(n), complement(n), n));
}

// The invoice of a ticket with graphic tickets on: the invoice's own number goes into the total
// line, and the invoice prints as the receipt-size invoice.
TEST_F(TicketGraphique, InvoiceOfATicketWithGraphicTickets) {
  const long n = ecrit({vente(42, "Pain", "A", 12.00), total(42, "ESP", 12.00)});
  m_switchi::ecrit_switch(160, 1);
  const auto avant = GES_FACT::ticket_graphique();
  GES_FACT::ticket_graphique() = ticketgraf::imprime_ticket_graphique;
  g.sans_dialogue_client = 1;
  GES_FACT::imprime_facture();
  GES_FACT::ticket_graphique() = avant;
  EXPECT_EQ(g.num_facture, 1);
  EXPECT_EQ(journal(n).taux_tva, 1.0f);
  EXPECT_TRUE(a_texte("FACTURE"));
  EXPECT_TRUE(a_texte("(Facture sans nom)"));
  EXPECT_EQ(documents(), 1);
}

// The heading: the customer's fields and phone, the table and covers, the ticket's number on
// five digits.
TEST_F(TicketGraphique, HeadingCustomerTableAndNumber) {
  client("");
  LigneJournal t = total(42, "ESP", 12.00, "", "07#N012 4");
  t.l.quantite = 2;
  ecrit({vente(42, "Pain", "A", 12.00), t});
  m_switchi::ecrit_switch(39, 1);
  m_switchi::ecrit_switch(15, 1);
  ticketgraf::imprime_ticket_graphique();
  const Mark nom = texte("Martin Alice");
  EXPECT_EQ(texte("3 rue Haute").y1, nom.y1 + 220);
  EXPECT_EQ(texte("29200 Brest").y1, nom.y1 + 440) << "the blank second line takes no room";
  EXPECT_EQ(txt::rtrim(texte("Tel : ").text), "Tel : 0298000000");
  EXPECT_EQ(texte("Table N° : 012").x1, 300);
  EXPECT_EQ(texte_fin("Nb de couverts : 4", 4000).y1, texte("Table N° : 012").y1);
  EXPECT_EQ(texte_fin("N° : 00042", 4000).y1, texte("05-01-2025  -  14:32").y1);

  const std::vector<std::pair<int32_t, std::string>> numeros = {{1234567, "N° : 34567"}, {7, "N° : 00007"}};
  for (const auto& [numero, attendu] : numeros) {
    SCOPED_TRACE(numero);
    ecrit({vente(numero, "Pain", "A", 1.00), total(numero, "ESP", 1.00)});
    g.date_document = "05-01-2025";
    g.num_ticket_document = numero;
    print::current().set_recording(true);
    ticketgraf::imprime_ticket_graphique();
    EXPECT_TRUE(a_texte(attendu));
  }
}

// Lines: the offered marker, the quantity and unit-price columns, the swapped terms, the
// customer-credit notice, hidden and alternative amounts, a detail without its closing mark.
TEST_F(TicketGraphique, OfferedLineHasNoAmountAndKeepsTheWideLabel) {
  LigneJournal offert = vente(42, "Café", "A", 0);
  offert.l.quantite = 2;
  ecrit({offert, quantite(vente(42, "Sucre", "A", 1.00), 0.5f, 2.00), total(42, "ESP", 1.00)});
  m_switchi::ecrit_switch(135, 1);
  m_switchi::ecrit_switch(153, 1);
  ticketgraf::imprime_ticket_graphique();
  const Mark o = texte("(Offert) 2.00 x Café");
  EXPECT_EQ(o.x1, 300);
  for (const Mark& m : marques())
    if (m.kind == Mark::Kind::text && m.y1 == o.y1 && m.x1 != o.x1) ADD_FAILURE() << "« " << m.text << " » on the offered line";
  EXPECT_FALSE(a_texte("x 0.50")) << "from the offered line on, no quantity column";
}

// The name column holds the article's whole name from the article file, cut to the column's
// printed width; an article renamed or deleted since leaves the journal's 20 characters.
TEST_F(TicketGraphique, TheNameColumnPrintsTheArticlesWholeName) {
  const int32_t n = article_nomme("LIQ1000", "Liquide vaisselle 1000 ml");
  ecrit({vente(42, "Liquide vaisselle 10", "A", 3.50, "", "", "LIQ1000"), total(42, "ESP", 3.50)});
  for (const char* nom : {"Liquide vaisselle 1000 ml", "Lessive 2 kg", "(NUL)Liquide vaisselle 1000 ml"}) {
    renomme_article(n, nom);
    g.date_document = "05-01-2025";
    g.num_ticket_document = 42;
    print::current().set_recording(true);
    ticketgraf::imprime_ticket_graphique();
    const std::string attendu = txt::left(nom, 5) == "Liqui" ? nom : "Liquide vaisselle 10";
    const std::vector<std::string> t = textes();
    EXPECT_NE(std::find(t.begin(), t.end(), attendu), t.end()) << nom << " " << testing::PrintToString(t);
    EXPECT_EQ(texte("Liquide").y1, texte_fin("3.50", 3800).y1) << nom;
  }
}

TEST_F(TicketGraphique, QuantityAndUnitPriceColumns) {
  ecrit({quantite(vente(42, "Sucre", "A", 1.00), 0.5f, 2.00), vente(42, "Sel", "A", 3.00), total(42, "ESP", 4.00)});
  m_switchi::ecrit_switch(153, 1);
  ticketgraf::imprime_ticket_graphique();
  const Mark q = texte_fin("x 0.50", 3000);
  EXPECT_EQ(q.size, 7);
  EXPECT_EQ(q.y1, texte("Sucre").y1 + 20);
  EXPECT_FALSE(a_texte("x 1.00")) << "a quantity of 1 has no column";

  m_switchi::ecrit_switch(155, 1);
  g.date_document = "05-01-2025";
  g.num_ticket_document = 42;
  print::current().set_recording(true);
  ticketgraf::imprime_ticket_graphique();
  EXPECT_EQ(texte_fin("2.00", 3000).y1, texte("Sucre").y1 + 20);
  EXPECT_EQ(texte_fin("0.50 x", 2500).size, 7);
}

TEST_F(TicketGraphique, DetailsAboveAndBelowTheLine) {
  ecrit({vente(42, "Pommes", "A", 3.00, "", "~A~?x?(2 x 1.50)~~A~   ~~P~Bio~~P~Sans fin"), total(42, "ESP", 3.00)});
  const std::vector<std::pair<int, std::string>> cas = {{1, "(1.50 x 2)"}, {2, "(2 x 1.50)"}};
  for (const auto& [valeur, attendu] : cas) {
    SCOPED_TRACE(valeur);
    m_switchi::ecrit_switch(83, valeur);
    g.date_document = "05-01-2025";
    g.num_ticket_document = 42;
    print::current().set_recording(true);
    ticketgraf::imprime_ticket_graphique();
    const Mark avant = texte("(");
    EXPECT_EQ(txt::rtrim(avant.text), attendu);
    EXPECT_EQ(texte("Pommes").y1, avant.y1 + 200) << "the empty segment takes no room";
    EXPECT_EQ(texte("Bio").y1, avant.y1 + 400);
    EXPECT_EQ(texte("Sans fin").y1, avant.y1 + 600);
  }
}

TEST_F(TicketGraphique, CustomerCreditNotice) {
  LigneJournal plus = vente(42, "(Regl:CREDIT:20.00", "A", 20.00);
  LigneJournal moins = vente(42, "(Regl:CREDIT:-5.00", "A", -5.00);
  plus.l.libelle = "(Regl:CREDIT:20.00";
  moins.l.libelle = "(Regl:CREDIT:-5.00";
  ecrit({plus, moins, total(42, "ESP", 15.00)});
  ticketgraf::imprime_ticket_graphique();
  const Mark titre = texte("**** Gestion des Crédit ****");
  EXPECT_EQ(titre.size, 11);
  EXPECT_EQ(txt::rtrim(texte("La somme de ").text), "La somme de 20.00 € sera");
  EXPECT_EQ(texte("créditée sur votre compte").y1, titre.y1 + 500);
  EXPECT_EQ(texte_fin("20.00", 3800).y1, titre.y1 + 720) << "the amount on the line after the notice";
  EXPECT_TRUE(a_texte("Débitée de votre compte"));
}

TEST_F(TicketGraphique, HiddenAndAlternativeAmounts) {
  ecrit({vente(42, "Menu", "A", 10.00, "07\\&|", "~P~Entrée du jour~"), vente(42, "Vin", "A", 6.00, "07\\&4.50"),
         total(42, "ESP", 16.00)});
  m_switchi::ecrit_switch(89, 1);
  ticketgraf::imprime_ticket_graphique();
  EXPECT_FALSE(a_texte("Menu"));
  EXPECT_FALSE(a_texte("10.00"));
  const Mark entree = texte("Entrée du jour");
  const Mark vin = texte("Vin");
  EXPECT_EQ(vin.y1, entree.y1 + 220) << "the hidden line takes only its details' room";
  EXPECT_EQ(texte_fin("4.50", 3800).y1, vin.y1);
  EXPECT_TRUE(a_texte("HT:")) << "a hidden line is still taxed";
}

// The closing blocks: the record key, a sub-ticket's key, the account, points and kitty.
TEST_F(TicketGraphique, RecordKeyAndSubTicket) {
  const long n = ecrit({vente(42, "Pain", "A", 1.00), total(42, "ESP", 1.00)});
  ticketgraf::imprime_ticket_graphique();
  const Mark cle = texte("Clé d'enregistrement : ");
  EXPECT_EQ(cle.text, "Clé d'enregistrement : " + std::to_string(n) + " - " + txt::pad_right(complement(n).sceau, 27));
  EXPECT_EQ(cle.size, 8);
  EXPECT_EQ(cle.x1, 300);

  // A sub-ticket from the provisional pair: the split ticket's number over the key.
  ASSERT_TRUE(CAISSE::ouvre_journal_provisoire());
  const long s = ecrit({vente(42, "Pain", "A", 1.00), total(42, "ESP", 1.00)});
  const std::string sceau = enr_journal_ventes_ext::read(CAISSE::fichier_complement(), s + 1).sceau;
  g.mode_sous_ticket = "#OLS#";
  g.date_document = "05-01-2025";
  g.num_ticket_document = 42;
  print::current().set_recording(true);
  ticketgraf::imprime_ticket_graphique();
  g.mode_sous_ticket.clear();
  const Mark titre = texte_fin("Ticket N° 00042 imprimé en plusieurs sous tickets", 3900);
  const Mark cle_sous = texte("Clé d'enregistrement : ");
  EXPECT_EQ(cle_sous.y1, titre.y1 + 220);
  EXPECT_EQ(cle_sous.text, "Clé d'enregistrement : " + txt::pad_right(sceau, 27));
  EXPECT_FALSE(CAISSE::journal_provisoire_ouvert()) << "the real journal is open again";
}

TEST_F(TicketGraphique, AccountPointsAndKitty) {
  const std::vector<std::tuple<std::string, std::string, std::string>> cas = {
      {"-25", "Compte créditeur :  ", "25.00"}, {"25", "Compte débiteur :   ", "-25.00"}};
  m_switchi::ecrit_switch(39, 1);
  m_switchi::ecrit_switch(152, 1);
  m_switchi::ecrit_switch(49, 1);
  m_switchi::ecrit_switch(198, 1);
  int32_t numero = 42;
  for (const auto& [compte, libelle, somme] : cas) {
    SCOPED_TRACE(compte);
    client(compte);
    LigneJournal t = total(numero, "ESP", 1.00, "", "", "~X=PTS~120/8~~X=CAG~1.50|3.00|~");
    t.l.quantite = 2;
    ecrit({vente(numero, "Pain", "A", 1.00), t});
    g.date_document = "05-01-2025";
    g.num_ticket_document = numero++;
    print::current().set_recording(true);
    ticketgraf::imprime_ticket_graphique();
    const Mark l = texte(libelle);
    EXPECT_EQ(l.text, libelle);
    const Mark m = texte_fin(somme, 3800);
    EXPECT_EQ(m.y1, l.y1);
    EXPECT_TRUE(m.bold);
  }
  EXPECT_EQ(texte("Points acquis : ").text, "Points acquis : 8");
  EXPECT_EQ(texte_fin("Total Points : 128", 4000).y1, texte("Points acquis : ").y1);
  const Mark report = texte("Report de votre cagnotte :");
  EXPECT_EQ(texte_fin("3.00", 3800).y1, report.y1);
  EXPECT_EQ(texte_fin("1.50", 3800).y1, report.y1 + 220);
  EXPECT_EQ(texte_fin("4.50", 3800).y1, report.y1 + 440);
}

// The analytic zones flagged for tickets: the zone's name, " : " at 1500 and the value's name
// in bold, or its code when the zone prints codes.
TEST_F(TicketGraphique, AnalyticZones) {
  ASSERT_TRUE(Module7::ouvre_boutons_analytiques());
  recfile::File& f = Module7::fichier_boutons_analytiques();
  auto ecrit_zone = [&](long r, const std::string& nom, const std::string& drapeaux) {
    enr_journal_ventes e = enr_journal_ventes::read(f, r);
    e.libelle = nom;
    e.detail_reglement = drapeaux;
    ASSERT_TRUE(e.write(f, r));
  };
  ecrit_zone(21, "Serveur en salle du soir", "11110");
  ecrit_zone(28, "Paul", "");  // value 3 of zone 0
  ecrit_zone(141, "Terrasse", "10100");  // not printed on tickets
  ecrit_zone(261, "Salle", "01100");
  ecrit({vente(42, "Pain", "A", 1.00), total(42, "ESP", 1.00, "", "07#;03  12")});
  m_switchi::ecrit_switch(116, 1);
  ticketgraf::imprime_ticket_graphique();
  const Mark serveur = texte("Serveur en s");
  EXPECT_EQ(serveur.text, "Serveur en s");
  EXPECT_EQ(texte(" : ").x1, 1500);
  const Mark paul = texte("Paul");
  EXPECT_TRUE(paul.bold);
  EXPECT_EQ(paul.x1, texte(" : ").x2);
  EXPECT_EQ(paul.y1, serveur.y1);
  EXPECT_FALSE(a_texte("Terrasse"));
  const Mark salle = texte("Salle");
  EXPECT_EQ(salle.y1, serveur.y1 + 220);
  EXPECT_EQ(texte("12").y1, salle.y1);
  EXPECT_TRUE(texte("12").bold);
}

// With switch 161 the key's EAN-13 (prefix + journal line on 8 digits + check digit) is drawn
// under the footer at X 800, 500 high and 2500 wide, without its digits.
TEST_F(TicketGraphique, RecordKeyBarcode) {
  std::vector<LigneJournal> avant;  // the ticket's total at line 1234
  for (int k = 0; k < 616; ++k) {
    avant.push_back(vente(42, "Pain", "A", 1.00));
    avant.push_back(total(42, "ESP", 1.00));
  }
  ASSERT_EQ(ecrit_journal(avant), 1232);
  g.num_ticket_document = 43;
  const long n = ecrit({vente(43, "Pain", "A", 1.00), total(43, "ESP", 1.00)});
  ASSERT_EQ(n, 1234);
  ligne_entete(10, "Merci de votre visite", 8);
  m_switchi::ecrit_switch(161, 1);
  ticketgraf::imprime_ticket_graphique();
  EXPECT_EQ(g.texte_travail, "2040000012342");
  const Mark pied = texte("Merci de votre visite");
  double gauche = 1e9, droite = 0, haut = 1e9, bas = 0;
  int barres = 0;
  for (const Mark& m : marques()) {
    if (m.kind != Mark::Kind::box) continue;
    ++barres;
    gauche = std::min(gauche, m.x1);
    droite = std::max(droite, m.x2);
    haut = std::min(haut, m.y1);
    bas = std::max(bas, m.y2);
  }
  EXPECT_GT(barres, 20);
  const double module = 2500.0 / 99;  // the symbol's 95 modules after a quiet zone of 7
  EXPECT_NEAR(gauche, 800 + 7 * module, 0.01);
  EXPECT_NEAR(droite, gauche + 95 * module, 0.01);
  EXPECT_EQ(haut, pied.y1 + 300);
  EXPECT_EQ(bas, pied.y1 + 800);
  EXPECT_FALSE(a_texte("2040")) << "no digits under the bars";
}

// A two-line cash ticket read back from the PDF printer's file, in order.
TEST_F(TicketGraphique, PdfTicketReadsInOrder) {
  ligne_entete(2, "Boulangerie du Port", 12);
  ligne_entete(10, "Merci de votre visite", 8);
  const long n = ecrit({vente(42, "Pain de campagne", "A", 2.40), vente(42, "Croissant", "A", 1.10),
                        total(42, "ESP", 3.50, "", "", "~X=RDM~5.00~")});
  m_switchi::ecrit_switch(161, 1);
  ticketgraf::imprime_ticket_graphique();
  const std::string fichier = print::current().output_file();
  ASSERT_FALSE(fichier.empty());
  const std::string t = testsupport::pdf_text(fichier);
  size_t p = 0;
  for (const std::string& attendu :
       {std::string("Boulangerie du Port"), std::string("N° : 00042"), std::string("Pain de campagne"),
        std::string("Croissant"), std::string("Total TTC :"), std::string("Règlement - ESP"),
        "Clé d'enregistrement : " + std::to_string(n) + " - " + txt::trim(complement(n).sceau),
        std::string("Merci de votre visite")}) {
    const size_t q = t.find(attendu, p);
    ASSERT_NE(q, std::string::npos) << attendu << " après la position " << p << " dans\n" << t;
    p = q + attendu.size();
  }
  // The ticket as a picture, kept in the build folder for the eye.
  if (const char* bin = std::getenv("CAISSE_BIN_DIR"))
    testsupport::output_of({"pdftoppm", "-png", "-r", "150", fichier, std::string(bin) + "/../ticket_graphique"});
}

}  // namespace
