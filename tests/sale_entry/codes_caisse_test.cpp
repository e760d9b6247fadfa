// Codes that carry their meaning: press items and weighed produce priced from the code, and the
// till's own barcodes read back (shelf labels, held tickets, orders, receipts, consignment).
#include "common/articles/modiutarffi.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/documents/CBEAN13.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAISSE.h"
#include "fixture.h"
#include "till/sale_entry/codes_caisse.h"
#include "till/ticket/courant.h"

namespace {

std::string blancs(int n) { return std::string(n, ' '); }

// The pricing tests scan a code and read the ticket line it leaves. An item line is 100 characters
// long: label in 1 to 20, sign in 21, amount in 22 to 29, family letter in 31, then the tags #U
// (unit price), #Q (quantity) and #R (reference). A cut at 29 therefore ends with the amount, and
// one at 31 takes in the letter.
class CodesCaisse : public VenteTest {
 protected:
  // One entry of the special-barcode table: root, marks after it, family letter, label.
  void code_special(const std::string& racine, const std::string& marques, const std::string& lettre,
                    const std::string& libelle) {
    // Fixed columns: root in 1 to 13, marks in 14 to 19, family letter in 20, label in 21 to 40.
    // The entry goes to slot 1 with a count of 1, so a second call replaces the first.
    g.codes_speciaux[1] = txt::pad_right(txt::pad_right(racine, 13) + marques, 19) + lettre + txt::pad_right(libelle, 20);
    g.nb_codes_speciaux = 1;
  }
};

TEST_F(CodesCaisse, PressItemsArePricedFromTheCode) {
  CAIS_INI::ecrit_parametre(75, "02");
  // The price sits in characters 9 to 12 of the code: 3791234502107 holds 0210, so 2.10, and three
  // of them make 6.30. #R keeps the whole code in a field of 17 characters.
  const std::string article = txt::pad_right("Presse" + blancs(14) + "+" + "    6.30" + " C" + blancs(10) +
                                                 "#U2.10 #Q3.00 #R" + "3791234502107" + blancs(4),
                                             100);
  scanne("3791234502107", 3);
  EXPECT_EQ(lignes(), (std::vector<std::string>{txt::pad_right("(2.10 x 3)", 100), article}));
  EXPECT_DOUBLE_EQ(g.total_ticket, 6.3);
  // The sale uses up the typed quantity and the entry; left in place, they would carry over into
  // the next scan.
  EXPECT_DOUBLE_EQ(g.quantite_saisie, 0);
  EXPECT_TRUE(g.saisie.empty());
  ASSERT_EQ(g.nb_taux_presents, 1);
  EXPECT_DOUBLE_EQ(g.taux_presents[1], 5.5);

  // Switch 68 on: the item line alone.
  ticket::courant().vide_lignes();
  m_switchi::ecrit_switch(68, 1);
  scanne("3791234502107", 3);
  EXPECT_EQ(lignes(), std::vector<std::string>{article});

  // A ticket discount of 10 %: 2.00 charged 1.80 with its tag.
  ticket::courant().vide_lignes();
  // The percentage and its coefficient are separate globals and have to agree, 10 with 0.9. The
  // running total restarts at zero so that the 0.20 taken off is measured alone.
  g.remise_client = 10;
  g.coef_remise = 0.9;
  g.total_remises = 0;
  scanne("3780000002008");
  ASSERT_EQ(f.ticket.list_count(), 1);
  EXPECT_NE(f.ticket.list(0).find("+    1.80 C"), std::string::npos);
  EXPECT_NE(f.ticket.list(0).find("#U1.80 #Q1.00 #R3780000002008    #(0.20X"), std::string::npos) << f.ticket.list(0);
  EXPECT_DOUBLE_EQ(g.total_remises, 0.2);
}

TEST_F(CodesCaisse, PressFamilyBeyondTAndSwitch4) {
  CAIS_INI::ecrit_parametre(75, "21");
  scanne("3780000004503");
  ASSERT_EQ(f.ticket.list_count(), 1);
  // The label stays blank and no rate is recorded, yet the amount still enters the ticket total.
  EXPECT_EQ(txt::left(f.ticket.list(0), 29), blancs(20) + "+    4.50");
  EXPECT_EQ(g.nb_taux_presents, 0);
  EXPECT_DOUBLE_EQ(g.total_ticket, 4.5);

  // Switch 4: an ordinary article lookup.
  ticket::courant().vide_lignes();
  // The reference is the press code itself, and the price of 7.00 differs from the 4.50 inside the
  // code, so the amount on the line tells which path was taken.
  ajoute({.reference = "3780000004503", .designation = "Magazine", .prix = 7});
  m_switchi::ecrit_switch(4, 1);
  scanne("3780000004503");
  ASSERT_EQ(f.ticket.list_count(), 1);
  EXPECT_EQ(txt::left(f.ticket.list(0), 8), "Magazine");
  EXPECT_NE(f.ticket.list(0).find("+    7.00 A"), std::string::npos);
}

TEST_F(CodesCaisse, ProducePricedFromTheCode) {
  // The value is read in hundredths: without marks, 1234 in characters 9 to 12 gives 12.34; with
  // #72, 56 in characters 7 and 8 gives 0.56.
  struct Cas {
    std::string marques, code, montant;
  } cas[] = {
      {"", "2100000012345", "   12.34"},   // value at 9, length 4
      {"#72", "2100005678901", "    0.56"},  // value at 7, length 2
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    ticket::courant().vide_lignes();
    code_special("21", c.marques, "B", "Legumes");
    scanne(c.code);
    ASSERT_EQ(f.ticket.list_count(), 1);
    const std::string l = f.ticket.list(0);
    EXPECT_EQ(txt::left(l, 31), txt::pad_right("Legumes", 20) + "+" + txt::right(c.montant, 8) + " B");
    // An item priced by its code counts as one unit, and #R holds only the root 21, padded to 17
    // characters, not the scanned code.
    EXPECT_NE(l.find("#Q1.00 #R21" + blancs(13) + "  "), std::string::npos) << l;
    EXPECT_EQ(txt::len(l), 100);
  }
}

TEST_F(CodesCaisse, WeighedProduceIsPricedFromItsArticleAndItsStockFallsByTheQuantity) {
  // The record of article n is n + 1, hence the reads below. The article's own family is D, yet
  // the line shows A, the letter of the special-code entry.
  const int n = ajoute({.reference = "2255", .designation = "Pommes", .prix = 8, .famille = "D", .stock = 10});
  code_special("2255", "(*3", "A", "Fruits");
  // Characters 9 to 12 hold 1250. With an article behind the root this is a weight in thousandths:
  // 1.250 x 8.00 = 10.00.
  scanne("2255000012507");
  ASSERT_EQ(f.ticket.list_count(), 1);
  const std::string l = f.ticket.list(0);
  EXPECT_EQ(txt::left(l, 31), txt::pad_right("Pommes", 20) + "+   10.00 A");
  EXPECT_NE(l.find("#U8.00 #Q1.25 #R2255"), std::string::npos) << l;
  // The stock drops by one, from 10 to 9, and not by the 1.25 weighed.
  EXPECT_FLOAT_EQ(enr_article::read(gesart::fichier_articles(), n + 1).stock, 9);
  EXPECT_EQ(enr_article::read(gesart::fichier_articles(), n + 1).date_sortie, "05-03-2024");

  // A typed quantity moves the stock, not the weight; switch 68 shows the weight detail.
  ticket::courant().vide_lignes();
  m_switchi::ecrit_switch(68, 1);
  scanne("2255000012507", 2);
  EXPECT_FLOAT_EQ(enr_article::read(gesart::fichier_articles(), n + 1).stock, 7);
  ASSERT_EQ(f.ticket.list_count(), 2);
  EXPECT_EQ(f.ticket.list(0), txt::pad_right("(8.00 x 1.25)", 100));

  // No article behind the root: the value is a price, under the entry's label.
  ticket::courant().vide_lignes();
  m_switchi::ecrit_switch(68, 0);
  code_special("2266", "(*3", "A", "Fruits");
  // The same 1250 now reads in hundredths, 12.50, because no article has the reference 2266.
  scanne("2266000012507");
  ASSERT_EQ(f.ticket.list_count(), 1);
  EXPECT_EQ(txt::left(f.ticket.list(0), 31), txt::pad_right("Fruits", 20) + "+   12.50 A");
}

TEST_F(CodesCaisse, WeighedProduceTakesTheRowOfTheCurrentPriceLevel) {
  modiutarffi::fichier_tarifs_articles().close();
  ASSERT_TRUE(modiutarffi::ouvre_tarifs_articles());
  recfile::File& rangs = modiutarffi::fichier_tarifs_articles();
  enr_tarif_article tete, quantite, nuit;
  tete.suivant = 2;
  quantite.nom_tarif = "*NB*";  // quantity rows are not used for weighed goods
  quantite.bornes = "0    9999 ";
  quantite.prix = 1;
  // Links count rows after the header, so row k is record k + 1: premier_tarif 1 leads to record
  // 2, and this 2 leads to record 3, the night row. Taken as a record number, it would point the
  // quantity row at itself.
  quantite.suivant = 2;
  nuit.nom_tarif = "Tarif Nuit";
  nuit.prix = 6;
  nuit.famille = 2;
  ASSERT_TRUE(tete.write(rangs, 1));
  ASSERT_TRUE(quantite.write(rangs, 2));
  ASSERT_TRUE(nuit.write(rangs, 3));
  const int n = ajoute({.reference = "2255", .designation = "Pommes", .prix = 8, .stock = 10});
  enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
  a.premier_tarif = 1;
  ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
  code_special("2255", "(*3", "A", "Fruits");
  // The trailing blank does not prevent the match with the row's name. That row then decides both
  // price and family: 6.00 x 1.25 = 7.50, and its family 2 prints as C instead of the entry's A.
  g.tarif_courant = "Tarif Nuit ";
  scanne("2255000012507");
  modiutarffi::fichier_tarifs_articles().close();
  ASSERT_EQ(f.ticket.list_count(), 1);
  EXPECT_EQ(txt::left(f.ticket.list(0), 31), txt::pad_right("Pommes", 20) + "+    7.50 C");
  EXPECT_NE(f.ticket.list(0).find("#U6.00 #Q1.25"), std::string::npos) << f.ticket.list(0);
}

TEST_F(CodesCaisse, ProduceSellerNumberWithSwitch11) {
  code_special("21", "", "B", "Legumes");
  m_switchi::ecrit_switch(11, 4);
  struct Cas {
    std::string code;
    bool vendeur;
  } cas[] = {{"2100000512345", true}, {"2100000012345", false}, {"2100002012345", false}};
  // The codes differ only in characters 7 and 8, which hold 05, 00 and 20; the price digits after
  // them stay 1234. Only the first code tags the line with seller 05.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    ticket::courant().vide_lignes();
    scanne(c.code);
    ASSERT_EQ(f.ticket.list_count(), 1);
    EXPECT_EQ(f.ticket.list(0).find(" #V05") != std::string::npos, c.vendeur) << f.ticket.list(0);
  }
}

TEST_F(CodesCaisse, ShelfLabelsBecomeReferences) {
  ajoute({.reference = "1000123", .designation = "Brosse", .prix = 3});
  scanne("2050010001230");  // switch 179 off: an unknown code
  EXPECT_EQ(f.ticket.list_count(), 0);
  m_switchi::ecrit_switch(179, 1);
  // The reference 1000123 is read from characters 6 to 12 of the label.
  scanne("2050010001230");
  ASSERT_EQ(f.ticket.list_count(), 1);
  EXPECT_EQ(txt::left(f.ticket.list(0), 6), "Brosse");
}

// The label of a short numeric reference carries it padded to twelve digits and its check
// digit: scanned, it sells the article; a code some key holds stays that key's.
TEST_F(CodesCaisse, LabelsOfShortReferencesSellTheirArticle) {
  ajoute({.reference = "000000001", .designation = "Fiche de Base", .prix = 1});
  ajoute({.reference = "123", .designation = "Court", .prix = 2});
  ajoute({.reference = "0000000001236", .designation = "Tenu", .prix = 3});  // the code of "123" is its key
  // 123 becomes 000000000123, whose weighted sum 3 x 1 + 2 + 3 x 3 = 14 gives check digit 6. The
  // label is thus 0000000001236, an article's own reference, and that exact key wins over the
  // short one.
  const struct { std::string reference, article; } cas[] = {{"000000001", "Fiche de Base"}, {"123", "Tenu"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.reference);
    ticket::courant().vide_lignes();
    scanne(CBEAN13::code_etiquette(c.reference));
    ASSERT_EQ(f.ticket.list_count(), 1);
    EXPECT_EQ(txt::trim(txt::left(f.ticket.list(0), 20)), c.article);
  }
  ticket::courant().vide_lignes();
  scanne("0000000000025");  // a wrong check digit: an unknown code
  EXPECT_EQ(f.ticket.list_count(), 0);
}

TEST_F(CodesCaisse, ConsignmentItemsGoToTheirSale) {
  recfile::File depot(fichier_donnees("w_ep74oo.wdo"), 256);
  enr_article tete, item;
  tete.nb_fiches = 2;
  ASSERT_TRUE(tete.write(depot, 1));
  item.reference = "885000000041";
  ASSERT_TRUE(item.write(depot, 2));
  item.reference = "8850000000427";
  ASSERT_TRUE(item.write(depot, 3));
  depot.close();
  int32_t vendu = 0;
  vente::relais().valide_vente_depot = [&] { vendu = g.rang_depot; };
  // The number is matched with the digits 42 inside the second item's reference. The rank leaves
  // out the header record, so the item in record 3 has rank 2.
  scanne("XDP42");
  EXPECT_EQ(vendu, 2);
  // Cleared so that a hook that is not called shows as 0 rather than as the previous sale.
  vendu = 0;
  scanne("XDP43");
  EXPECT_EQ(vendu, 0);
}

TEST_F(CodesCaisse, HeldTicketOrderAndReceiptBarcodes) {
  g.ticket_vide = -1;
  std::string liste_attente;
  CAISSE::enregistre_ecran("rapatt", [&] { liste_attente = g.texte_travail; });
  scanne("2060001234567");
  // The first handler captures a local by reference, so it is replaced before that local goes out
  // of scope. The number it received, 0123456, is characters 6 to 12 of the code.
  CAISSE::enregistre_ecran("rapatt", [] {});
  EXPECT_EQ(liste_attente, "#TW#0123456");

  int commandes = 0, tickets = 0;
  formcais1::voisins().appel_liste_commandes = [&] { ++commandes; };
  formcais1::voisins().apelle_autres_modules = [&] { ++tickets; };
  scanne("2020001234500");
  EXPECT_EQ(commandes, 1);
  EXPECT_EQ(g.titre_dialogue, "#RECH#2020001234500");
  scanne("2040000004217");
  EXPECT_EQ(tickets, 1);
  // An order passes on its whole code, while a receipt passes on only characters 5 to 12, here
  // 00000421.
  EXPECT_EQ(g.titre_dialogue, "#HAPPTIC#00000421");

  // Refused with a ticket in progress.
  g.total_ticket = 5;
  messages.clear();
  scanne("2020001234500");
  scanne("2040000004217");
  EXPECT_EQ(commandes, 1);
  EXPECT_EQ(tickets, 1);
  EXPECT_EQ(messages.size(), 2u);
  // These hooks hold references to the local counters and must not outlive the test.
  formcais1::voisins().appel_liste_commandes = nullptr;
  formcais1::voisins().apelle_autres_modules = nullptr;
}

}  // namespace
