// The invoice of a recorded ticket: its record in the month's invoice file, found again on a
// reprint, its number in the ticket's total line, the text invoice, the customer dialog and
// its event, and the dates that cannot name a month's file.
#include <algorithm>
#include <array>

#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/documents/GES_FACT.h"
#include "common/stores/Module1.h"
#include "common/stores/libelles_garantie.h"
#include "facture_fixture.h"

namespace {

const std::string traits_facture(32, '-');

using Facture = FactureTest;

TEST_F(Facture, FirstInvoiceOfTheMonthThenFoundAgain) {
  ASSERT_EQ(ecrit_journal({vente(41, "Autre", "A", 3), total(41, "CB ", 3), vente(42, "Croissant", "A", 12),
                           total(42, "ESP", 12)}),
            4);
  const std::string sceau = txt::rtrim(enr_journal_ventes_ext::read(CAISSE::fichier_complement(), 5).sceau);
  const std::vector<std::string> recu = facture(42);
  const std::string f = fichier_mois();
  ASSERT_EQ(f.size(), 2048u);
  EXPECT_EQ(recfile::get_i32(f, 254), 1);
  const std::string r = f.substr(1024);
  EXPECT_EQ(recfile::get_text(r, 0, 5), "00000");
  EXPECT_EQ(recfile::get_text(r, 220, 10), "05-01-2025");
  EXPECT_EQ(recfile::get_i32(r, 254), 42);
  EXPECT_EQ(recfile::get_i16(r, 258), 9);
  for (int o : {250, 270, 274, 278, 282}) EXPECT_EQ(recfile::get_i32(r, o), 0) << o;
  EXPECT_EQ(recfile::get_text(r, 205, 15), txt::pad_right("12.00", 15));
  EXPECT_EQ(recfile::get_text(r, 15, 40), txt::pad_right("(Facture sans nom)", 40));

  const std::string journal = testsupport::read_all(data.file("W_CAI028.WDO"));
  EXPECT_EQ(recfile::get_f32(journal.substr(4 * 192), 82), 1.0f);
  EXPECT_EQ(recfile::get_f32(journal.substr(2 * 192), 82), 0.0f);
  EXPECT_EQ(txt::rtrim(enr_journal_ventes_ext::read(CAISSE::fichier_complement(), 5).sceau), sceau);
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());

  const std::vector<std::string> attendu = {
      traits_facture,
      "05-01-2025     Facture N°:000042",
      traits_facture,
      "(Facture sans nom)",
      traits_facture,
      txt::pad_right("Croissant", 22) + "     12.00",
      traits_facture,
      "Total T.T.C...           12.00 €",
      traits_facture,
      "HT:   10.00 (20.00%) Tva:   2.00",
      traits_facture,
      "Réglé par : ESP",
  };
  EXPECT_EQ(recu, attendu);

  // A second print finds invoice 1 and adds no record.
  EXPECT_EQ(facture(42), attendu);
  EXPECT_EQ(fichier_mois().size(), 2048u);
  EXPECT_EQ(recfile::get_i32(fichier_mois(), 254), 1);
  EXPECT_TRUE(evenements().empty());
}

TEST_F(Facture, LayoutCases) {
  struct Cas {
    const char* nom;
    std::vector<LigneJournal> lignes;
    std::string sans_detail;
    std::vector<std::string> attendues;
    std::vector<std::string> absentes;
  } cas[] = {
      {"plusieurs modes",
       {vente(1, "Pain", "A", 15), total(1, "#M#", 15, "ESP10.00|CB 5.00|")},
       "",
       {"     10.00 réglé par ESP", "      5.00 réglé par CB "},
       {"Réglé par : #M#"}},
      {"libellé de remplacement de 30 caractères",
       {vente(2, "Pain", "A", 15), total(2, "ESP", 15)},
       "Prestations diverses du moisXY",
       {"Prestations diverses     15.00 €"},
       {txt::pad_right("Pain", 22) + "     15.00"}},
  };
  int32_t ticket = 0;
  for (const auto& c : cas) {
    ++ticket;
    ASSERT_GT(ecrit_journal(c.lignes), 0) << c.nom;
    g.libelle_sans_detail = c.sans_detail;
    const std::vector<std::string> recu = facture(ticket);
    for (const auto& l : c.attendues) EXPECT_TRUE(contient(recu, l)) << c.nom << ": " << l;
    for (const auto& l : c.absentes) EXPECT_FALSE(contient(recu, l)) << c.nom << ": " << l;
    EXPECT_FALSE(std::any_of(recu.begin(), recu.end(), [](const std::string& l) { return txt::instr(l, "remises") > 0; }))
        << c.nom;
    EXPECT_TRUE(txt::trim(g.libelle_sans_detail).empty()) << c.nom;
  }
}

TEST_F(Facture, DiscountsAndTwoWholeCopies) {
  LigneJournal t = total(7, "ESP", 9);
  t.l.prix_unitaire = 1;
  ASSERT_GT(ecrit_journal({vente(7, "Pain", "A", 9), t}), 0);
  g.nb_exemplaires = 2;
  const std::vector<std::string> recu = facture(7);
  EXPECT_EQ(std::count(recu.begin(), recu.end(), "05-01-2025     Facture N°:000007"), 2);
  EXPECT_EQ(std::count(recu.begin(), recu.end(), "HT:    7.50 (20.00%) Tva:   1.50"), 2);
  EXPECT_EQ(std::count(recu.begin(), recu.end(), "(Total des remises :      1.00)"), 2);
  EXPECT_EQ(recfile::get_i32(fichier_mois(), 254), 1);
}

TEST_F(Facture, LineDetailsByZone) {
  enr_memo_long zone;
  zone.texte = std::string(20, ' ') + "Couleur";
  ASSERT_TRUE(bbignote::ecrit_edition(1, zone));
  zone.texte = std::string(20, ' ') + "Taille";
  ASSERT_TRUE(bbignote::ecrit_edition(2, zone));
  const long d = mm_ficajo::ajoute_annexe_ligne("REF", 1, "{C1}=Rouge{C2}=XL{}}}");
  ASSERT_GT(d, 0);
  LigneJournal l = vente(8, "Pull", "A", 30);
  l.l.lien = static_cast<int32_t>(d);
  ASSERT_GT(ecrit_journal({l, total(8, "CB ", 30)}), 0);
  g.libelle_sans_detail = "Vêtements";
  const std::vector<std::string> recu = facture(8);
  EXPECT_TRUE(contient(recu, "Couleur : Rouge")) << testing::PrintToString(recu);
  EXPECT_TRUE(contient(recu, "Taille : XL"));
  EXPECT_FALSE(contient(recu, txt::pad_right("Pull", 22) + "     30.00"));
}

// The article's criteria (switch 87) and note under its line, kept under a replacement label.
TEST_F(Facture, CriteriaAndNoteOfTheArticle) {
  // A new notes file zeroes every article's note number: it is set up first.
  ASSERT_TRUE(bbignote::ouvre_notes_articles());
  ASSERT_GT(GES_ART::cree_article("PULL02"), 0);
  const int32_t a = g.no_article;
  g.fiche_article.no_memo_notes = 3;
  ASSERT_TRUE(g.fiche_article.write(gesart::fichier_articles(), a + 1));
  enr_article_ext ext = enr_article_ext::read(gesart::fichier_articles_ext(), a + 1);
  ext.zone_complement = txt::pad_right("Laine", 30) + txt::pad_right("{C1}", 30) + std::string(30, ' ') +
                        txt::pad_right("  Bleu ", 30);
  ASSERT_TRUE(ext.write(gesart::fichier_articles_ext(), a + 1));
  enr_memo_long note;
  note.texte = txt::pad_right("Lavage a 30 degres, sechage a plat sans", 40) + std::string(40, ' ') + "Fabrique en France";
  ASSERT_TRUE(note.write(bbignote::fichier_notes_articles(), 4));
  ASSERT_GT(ecrit_journal({vente(11, "Pull", "A", 30, "", "", "PULL02"), total(11, "CB ", 30)}), 0);
  m_switchi::ecrit_switch(87, 1);
  g.libelle_sans_detail = "Vêtements";
  const std::vector<std::string> recu = facture(11);
  m_switchi::ecrit_switch(87, 0);
  for (const char* l : {"Laine", "Bleu", "Lavage a 30 degres, sechage a", "Fabrique en France"})
    EXPECT_TRUE(contient(recu, l)) << l << testing::PrintToString(recu);
  EXPECT_FALSE(contient(recu, "{C1}"));
  EXPECT_FALSE(contient(recu, txt::pad_right("Pull", 22) + "     30.00"));
}

TEST_F(Facture, CustomerDialogEventAndCancel) {
  ASSERT_GT(ecrit_journal({vente(42, "Pain", "A", 2), total(42, "ESP", 2)}), 0);
  std::string nom = "DUPONT";
  bool annule = false;
  GES_FACT::dialogue_client_facture() = [&] {
    g.fiche_facture.nom = nom;
    g.fiche_facture.adresse_3 = "PARIS";
    if (annule) g.texte_travail = "##ANNUL##";
  };
  facture(42);
  EXPECT_TRUE(evenements().empty());  // a new invoice writes none
  nom = "DURAND";
  facture(42);
  EXPECT_EQ(evenements(),
            std::vector<std::string>{"B1Facture:00042 du 05-01-2025 Nom:DUPONT PARIS > DURAND PARIS"});
  annule = true;
  EXPECT_TRUE(facture(42).empty());
  // A leftover request does not cancel an invoice whose dialog is skipped.
  GES_FACT::dialogue_client_facture() = [] {};
  g.sans_dialogue_client = 1;
  g.texte_travail = "##ANNUL##";
  EXPECT_FALSE(facture(42).empty());
  EXPECT_EQ(g.sans_dialogue_client, 0);
}

// The customer dialog of a ticket's first invoice cancelled: no invoice record is written (none
// without a name); validated next, the invoice is written once, with its name.
TEST_F(Facture, ACancelledFirstInvoiceWritesNoRecord) {
  ASSERT_GT(ecrit_journal({vente(43, "Pain", "A", 2), total(43, "ESP", 2)}), 0);
  bool annule = true;
  GES_FACT::dialogue_client_facture() = [&] {
    g.fiche_facture.nom = "MARTIN";
    if (annule) g.texte_travail = "##ANNUL##";
  };
  auto factures = [this] {
    recfile::File f(data.file("W_FX0125.wdo"), enr_fiche::size);
    std::vector<std::string> noms;
    const int32_t n = f.count() > 0 ? enr_fiche::read(f, 1).nb_fiches : 0;
    for (int32_t k = 1; k <= n; ++k) noms.push_back(txt::trim(enr_fiche::read(f, k + 1).nom));
    return noms;
  };
  EXPECT_TRUE(facture(43).empty());
  EXPECT_EQ(factures(), std::vector<std::string>{});
  annule = false;
  EXPECT_FALSE(facture(43).empty());
  EXPECT_FALSE(facture(43).empty());
  EXPECT_EQ(factures(), std::vector<std::string>{"MARTIN"});
}

// A ticket whose lines have no total line prints no invoice text, and its last sale line, whose
// seal covers the invoice field, keeps it.
TEST_F(Facture, TicketWithoutItsTotalLineKeepsItsSaleLines) {
  ASSERT_EQ(ecrit_journal({vente(9, "Pain", "A", 2), vente(9, "Eau", "A", 1)}), 2);
  EXPECT_TRUE(facture(9).empty());
  EXPECT_FALSE(bulle().empty());  // told, as the page layouts tell it
  const std::string journal = testsupport::read_all(data.file("W_CAI028.WDO"));
  EXPECT_EQ(recfile::get_f32(journal.substr(2 * 192), 82), 0.0f);
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

// A number set in the invoice record (offset 278) is printed in place of the ticket number.
TEST_F(Facture, NumberOverrideOfTheInvoiceRecordIsPrinted) {
  ASSERT_EQ(ecrit_journal({vente(42, "Croissant", "A", 12), total(42, "ESP", 12)}), 2);
  ASSERT_EQ(facture(42).at(1), "05-01-2025     Facture N°:000042");
  recfile::File f(data.file("W_FX0125.wdo"), enr_fiche::size);
  std::string r = f.read(2);
  recfile::put_i32(r, 278, 777);
  recfile::put_i32(r, 282, 555);
  ASSERT_TRUE(f.write(2, r));
  EXPECT_EQ(facture(42).at(1), "05-01-2025     Facture N°:000777");
}

TEST_F(Facture, DatesThatNameNoMonthWriteNothing) {
  for (const char* date : {"5-1-2025", "05-ab-2025", "05-01-../", ""}) {
    g.date_document = date;
    EXPECT_TRUE(facture(1).empty()) << date;
    EXPECT_FALSE(CAISSE::fichier_factures_periode().is_open()) << date;
  }
}

// The monthly journal index: months in the order they first occur, a month's entry running to
// its last line; the lookup's bounds with the option off, a missing month, the index's last
// month and the current month.
TEST_F(Facture, MonthlyIndexAndItsLookup) {
  std::vector<LigneJournal> lignes;
  for (const char* date : {"02-01-2024", "10-01-2024", "31-01-2024", "01-02-2024", "03-02-2024", "04-01-2024"}) {
    LigneJournal l = vente(1, "Pain", "A", 1);
    l.l.date = date;
    lignes.push_back(l);
  }
  ASSERT_EQ(ecrit_journal(lignes), 6);
  GES_FACT::reconstruit_index_factures();
  const std::string index = testsupport::read_all(data.file("W_Ind943.WDO"));
  ASSERT_EQ(index.size(), 72u);
  EXPECT_EQ(index.substr(0, 16), "#INIT#01-05-2025");
  EXPECT_EQ(recfile::get_i32(index, 16), 2);
  EXPECT_EQ(recfile::get_i32(index, 20), 0);
  EXPECT_EQ(index.substr(24, 16), "01-2024" + std::string(9, ' '));
  EXPECT_EQ(recfile::get_i32(index, 40), 1);
  EXPECT_EQ(recfile::get_i32(index, 44), 6);
  EXPECT_EQ(index.substr(48, 7), "02-2024");
  EXPECT_EQ(recfile::get_i32(index, 64), 4);
  EXPECT_EQ(recfile::get_i32(index, 68), 5);

  struct Cas {
    int16_t option;
    const char* debut;
    const char* fin;
    std::array<int32_t, 2> bornes;
  } cas[] = {
      {0, "01-01-2024", "02-2024", {1, 40}},
      {1, "15-01-2024", "01-2024", {1, 6}},
      {1, "02-2024", "02-2024", {4, 40}},        // the index's last month runs to the end
      {1, "12-2023", "01-2024", {1, 6}},         // a month missing from the index
      {1, "01-2024", "03-01-2025", {1, 40}},     // the current month
  };
  for (const auto& c : cas) {
    g.index_factures = c.option;
    g.debut_periode_index = c.debut;
    g.fin_periode_index = c.fin;
    GES_FACT::bornes_factures_mois(40);
    EXPECT_EQ(g.bornes_periode, c.bornes) << c.option << " " << c.debut << " " << c.fin;
    EXPECT_EQ(g.debut_periode_index.size(), 7u);
  }
  g.index_factures = 0;
}

// Reprint of a recorded ticket's invoice from the chooser.
TEST_F(Facture, ReprintChooserPrintsTheInvoice) {
  ASSERT_GT(ecrit_journal({vente(42, "Pain", "A", 2), total(42, "ESP", 2)}), 0);
  host->respond("reedit", [](ui::Driver& d) { d.click("zone", 1); });
  g.num_ticket_document = 42;
  GES_FACT::reimprime_document();
  EXPECT_TRUE(contient(lignes_recues(), "05-01-2025     Facture N°:000042"));
  EXPECT_EQ(recfile::get_i32(fichier_mois(), 254), 1);
}

// The exchange ticket: no price, no key line, the counter unchanged; the designation or, unknown,
// the reference; price notes left out; the default and a custom title; "#CAD" from the chooser.
TEST_F(Facture, ExchangeTicketWithoutPrices) {
  ASSERT_GT(GES_ART::cree_article("PULL01"), 0);
  g.fiche_article.designation = "Pull marin rayé";
  ASSERT_TRUE(g.fiche_article.write(gesart::fichier_articles(), g.no_article + 1));
  ASSERT_GT(ecrit_journal({vente(42, "Pull", "A", 30, "", "~P~(Remise : 10%)~ ~P~Taille M~ ~A~cache~", "PULL01"),
                           vente(42, "Inconnu", "A", 5, "", "~P~(Montant: 5)~ ~P~(Soit   : 4)~", "XYZ99"),
                           vente(42, "Sac offert", "A", 0, "", "", ""), total(42, "ESP", 35)}),
            0);
  const int32_t compteur = enr_journal_ventes_ext::read(CAISSE::fichier_complement(), 5).nombre_impressions;
  const std::string etoiles(32, '*');
  const std::vector<std::string> attendu = {
      etoiles,
      "*       Ticket d'échange       *",
      "*        ou de garantie        *",
      etoiles,
      "05-01-2025  -  14:32  N°: 000042",
      traits_facture,
      "Pull marin rayé",
      "Taille M",
      "XYZ99",
      "Sac offert",
      traits_facture,
  };
  g.num_ticket_document = 42;
  GES_FACT::imprime_ticket_echange();
  EXPECT_EQ(lignes_recues(), attendu);
  EXPECT_EQ(enr_journal_ventes_ext::read(CAISSE::fichier_complement(), 5).nombre_impressions, compteur);

  ASSERT_TRUE(Module1::ecrit_reglage("LIBCADGAR1", "#I# " + txt::pad_right("Merci", 28) + "  " + std::string(28, ' ') +
                                                       "  " + txt::pad_right("A bientot", 28)));
  host->respond("reedit", [](ui::Driver& d) { d.click("zone", 2); });
  GES_FACT::reimprime_document();
  const std::vector<std::string> recu = lignes_recues();
  ASSERT_GE(recu.size(), 4u);
  EXPECT_EQ(recu[1], "* " + std::string(12, ' ') + "Merci" + std::string(11, ' ') + " *");
  EXPECT_EQ(recu[2], "* " + std::string(10, ' ') + "A bientot" + std::string(9, ' ') + " *");
  EXPECT_EQ(recu[3], etoiles);

  // Lines 4 and 5 straddle the two keys: the second key's leading blanks keep them apart.
  ASSERT_TRUE(fic_libelles_garantie::ecrit(fic_libelles_garantie::compose({"", "", "", "Merci", "A bientot", ""})));
  host->respond("reedit", [](ui::Driver& d) { d.click("zone", 2); });
  GES_FACT::reimprime_document();
  const std::vector<std::string> deux = lignes_recues();
  ASSERT_GE(deux.size(), 4u);
  EXPECT_EQ(deux[1], recu[1]);
  EXPECT_EQ(deux[2], recu[2]);
  EXPECT_EQ(deux[3], etoiles);
}

}  // namespace
