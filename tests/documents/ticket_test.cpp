// The reprint of a recorded ticket from the sales journal: the exact receipt, the markers and
// tags, the print counter, the lines of other tickets, failures, and the search of its start.
#include <algorithm>

#include "common/documents/GES_FACT.h"
#include "common/documents/IMP_LIST.h"
#include "fixture.h"

namespace {

// Records tickets in a journal of the test's own, reprints them and compares the receipt with the
// expected lines. The ticket to print is chosen through the global g, by number and date, and
// GES_FACT reads it from there. Each journal line has a companion record in an extension file,
// which holds the seal and the print counter; sub-tickets use a separate provisional pair of
// files. Several tests also check what a print leaves behind: files untouched or still open,
// one-shot labels cleared, and the real journal back in use.
const std::string tirets(32, '-');

class Ticket : public DocumentsTest {
 protected:
  // Families A and B take their rates from slots 0 and 1, so the tests compute with 20 % and 5.5
  // %. The date set here matches the fixture's lines; together with the number it identifies the
  // ticket.
  void SetUp() override {
    DocumentsTest::SetUp();
    g.tab_taux_tva = {};
    g.tab_taux_tva[0] = 20;
    g.tab_taux_tva[1] = 5.5;
    ASSERT_TRUE(CAISSE::ouvre_journal());
    g.date_document = "05-01-2025";
  }
  // The printout takes no argument: the number goes through g and the date is the one already
  // there, so a test that changes g.date_document also changes which ticket is found.
  std::vector<std::string> imprime(int32_t numero) {
    g.num_ticket_document = numero;
    GES_FACT::imprime_ticket();
    return lignes_recues();
  }
  static bool contient(const std::vector<std::string>& lignes, const std::string& l) {
    return std::find(lignes.begin(), lignes.end(), l) != lignes.end();
  }
  static bool mentionne(const std::vector<std::string>& lignes, const std::string& mot) {
    return std::any_of(lignes.begin(), lignes.end(), [&](const std::string& l) { return txt::instr(l, mot) > 0; });
  }
  // Reads the extension through a handle of its own. Line n is at record n + 1, as in the journal,
  // whose first record is a header.
  enr_journal_ventes_ext complement(long ligne) const {
    recfile::File f(data.file("W_CSIS28.WDO"), 384);
    return enr_journal_ventes_ext::read(f, ligne + 1);
  }
};

// Family A gives 2.00 / 1.20 = 1.67 and B 10.00 / 1.055 = 9.48 before tax. The 20 in the total's
// tag is the cash handed over, so the change is 20.00 - 12.00 = 8.00. Of the annotations on the
// first line, the "~A~" text prints above the item and the "~P~" text below it.
TEST_F(Ticket, ReprintOfARecordedTicketByteForByte) {
  CAIS_INI::ecrit_parametre(300, "Boulangerie");
  CAIS_INI::ecrit_parametre(320, "Merci");
  CAIS_INI::ecrit_parametre(210, "Marie");
  m_switchi::ecrit_switch(7, 1);
  const long derniere = ecrit_journal({
      vente(41, "Autre", "A", 1),
      total(41, "CB ", 1),
      vente(42, "Café", "A", 2, "", "~A~?P?(2x1.00)~ ~P~Bien chaud~"),
      vente(43, "Intrus", "A", 5),  // another post's line, written in the middle
      vente(42, "Croissant", "B", 10),
      total(42, "ESP", 12, "ESP", "01", "~X=RDM~20"),
  });
  ASSERT_EQ(derniere, 6);
  const std::string sceau = txt::rtrim(complement(6).sceau);
  ASSERT_EQ(sceau.size(), 10u);

  const std::vector<std::string> attendu = {
      std::string(12, ' ') + "Boulangerie",
      tirets,
      "05-01-2025  -  14:32  N°: 000042",
      tirets,
      "(2x1.00)",
      txt::pad_right("Café", 22) + "      2.00",
      "Bien chaud",
      txt::pad_right("Croissant", 22) + "     10.00",
      tirets,
      "Total T.T.C...           12.00 €",
      tirets,
      "HT:    1.67 (20.00%) Tva:   0.33",
      "HT:    9.48 (05.50%) Tva:   0.52",
      tirets,
      "Réglé par : ESP",
      "Espèces encaissées       20.00 €",
      "A rendre                  8.00 €",
      tirets,
      "Code : 01-Marie",
      tirets,
      "Clé : 6 - " + sceau,
      tirets,
      std::string(32, '*'),
      std::string(14, ' ') + "Merci",
      std::string(32, '*'),
  };
  EXPECT_EQ(imprime(42), attendu);
  EXPECT_EQ(complement(6).nombre_impressions, 1);

  // A second print raises the counter again and changes nothing else of the journal pair.
  const std::string journal = testsupport::read_all(data.file("W_CAI028.WDO"));
  EXPECT_EQ(imprime(42), attendu);
  const enr_journal_ventes_ext apres = complement(6);
  EXPECT_EQ(apres.nombre_impressions, 2);
  EXPECT_EQ(txt::rtrim(apres.sceau), sceau);
  // Only the total line counts prints; the sale line just before it stays at 0.
  EXPECT_EQ(complement(5).nombre_impressions, 0);
  // The counter lives in the extension, so the journal itself must be identical byte for byte, and
  // the seals must still verify after the counter has moved.
  EXPECT_EQ(testsupport::read_all(data.file("W_CAI028.WDO")), journal);
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
  EXPECT_TRUE(CAISSE::fichier_journal().is_open());
}

TEST_F(Ticket, PaymentsTagsAndSettings) {
  // Twelve annexes are stored and only the last holds real payment parts, so the case that links
  // to number 12 fails if the link leads to another one.
  for (int n = 1; n <= 12; ++n) mm_ficajo::ajoute_annexe_reglement("Caisse", n, n == 12 ? "CHQ7.00|ESP5.00|" : "x");
  // Each case gives the lines to record, the switches to turn on and some lines the receipt must
  // contain. Figures to follow: 20.00 + 5.50 - 2.50 = 23.00, the negative part being change; 50.00
  // - 42.30 = 7.70; a kitty of 3.00 + 1.50 = 4.50; 120 + 8 = 128 points; two items sold but one
  // billed, the other being free.
  struct Cas {
    const char* nom;
    std::vector<LigneJournal> lignes;
    std::vector<int> switches;
    std::vector<std::string> attendues;
  } cas[] = {
      {"plusieurs modes",
       {vente(1, "Pain", "A", 23), total(1, "#M#", 23, "ESP20.00|CB 5.50|ESP-2.50|")},
       {},
       {tirets, "     20.00 réglé en ESP", "      5.50 réglé en CB ", "      2.50 à rendre en en ESP"}},
      {"annexe", {vente(2, "Pain", "A", 12), total(2, "#M#", 12, mm_ficajo::lien_annexe(12))}, {},
       {"      7.00 réglé en CHQ", "      5.00 réglé en ESP"}},
      {"espèces", {vente(3, "Divers", "A", 42.30), total(3, "ESP", 42.30, "ESP", "", "~X=RDM~50")}, {},
       {"Espèces encaissées       50.00 €", "A rendre                  7.70 €"}},
      {"cagnotte", {vente(4, "Pain", "A", 1), total(4, "ESP", 1, "ESP", "", "~X=CAG~1.50|3.00")}, {198},
       {"Report Cagnotte.......      3.00", "Montant acquis........      1.50", "Nouvelle Cagnotte.....      4.50"}},
      {"points", {vente(5, "Pain", "A", 1), total(5, "ESP", 1, "ESP", "", "~X=PTS~120/8")}, {49},
       {"Nb de Points acquis : 8", "Nb total de Points  : 128"}},
      {"table et comptes", {vente(6, "Pain", "A", 1), vente(6, "Eau", "A", 0), total(6, "ESP", 1, "ESP", "02#N012  4")},
       {15, 137, 138, 135},
       {"Table N° : 012  /   4 couvert(s)", "Nb d'articles vendus        2.00", "Nb d'articles facturés      1.00",
        txt::pad_right("Eau", 22) + "(Offert)  "}},
      {"offert sans le switch", {vente(7, "Eau", "A", 0), total(7, "ESP", 0)}, {},
       {txt::pad_right("Eau", 22) + "      0.00"}},
      // An amount wider than its field is written whole.
      {"grand montant", {vente(14, "Piano", "A", 12345678.9), total(14, "ESP", 12345678.9)}, {},
       {"Total T.T.C...      12345678.90 €"}},
      // An annotation without its closing "~" runs to the end; the ticket prints to its end.
      {"annotation ouverte", {vente(8, "Pain", "A", 1, "", "~P~Sans fin"), total(8, "ESP", 1)}, {},
       {"Sans fin", "Total T.T.C...            1.00 €", std::string(32, '-')}},
  };
  for (auto& c : cas) {
    // All the switches used by the table are turned off first, so that a case never inherits the
    // settings of the one before it.
    for (int n : {7, 15, 49, 135, 137, 138, 198}) m_switchi::ecrit_switch(n, 0);
    for (int n : c.switches) m_switchi::ecrit_switch(n, 1);
    ASSERT_GT(ecrit_journal(c.lignes), 0);
    // The journal keeps growing from case to case; each case has a ticket number of its own, taken
    // here from its last line.
    const auto lignes = imprime(c.lignes.back().l.num_ticket);
    for (const auto& l : c.attendues) EXPECT_TRUE(contient(lignes, l)) << c.nom << ": [" << l << "]";
    EXPECT_EQ(bulle(), "") << c.nom;
  }

  // Without tax, the total's caption; the second-currency total when its setting holds 0.
  g.sans_tva = true;
  // Ticket 3 is printed again from the same journal: 42.30 x 6.55957 = 277.47 in the second
  // currency. Only the caption of the total changes without tax, not the amount.
  g.option_devise_2 = 0;
  g.taux_devise_2 = 6.55957;
  g.devise_2_libelle = "FRF";
  const auto lignes = imprime(3);
  EXPECT_TRUE(contient(lignes, "Total H.T.....           42.30 €"));
  EXPECT_TRUE(contient(lignes, "****  277.47 FRF *****"));
}

// A hidden line is absent from the paper but stays in the sums: 3 + 2 + 1 = 6.00. Family A
// therefore has 4.00, or 3.33 before tax, and B has 2.00, or 1.90. The note of the hidden
// component still prints.
TEST_F(Ticket, HiddenLinesCountAndTheReplacementLabelSummarises) {
  m_switchi::ecrit_switch(66, 1);
  ASSERT_GT(ecrit_journal({
                vente(9, "Masque", "A", 3, "\\&|"),
                vente(9, "Composant", "B", 2, "#µ", "~A~Note du composant~"),
                vente(9, "Visible", "A", 1, "", "~A~Note visible~"),
                total(9, "ESP", 6),
            }),
            0);
  const std::vector<std::string> tva = {"HT:    3.33 (20.00%) Tva:   0.67", "HT:    1.90 (05.50%) Tva:   0.10"};
  auto lignes = imprime(9);
  EXPECT_FALSE(mentionne(lignes, "Masque"));
  EXPECT_FALSE(mentionne(lignes, "Composant"));
  EXPECT_TRUE(contient(lignes, "Note du composant"));
  EXPECT_TRUE(contient(lignes, txt::pad_right("Visible", 22) + "      1.00"));
  EXPECT_TRUE(contient(lignes, "Total T.T.C...            6.00 €"));
  for (const auto& l : tva) EXPECT_TRUE(contient(lignes, l)) << l;

  // The label is set with 30 characters but only the first 20 fit before the amount, which is that
  // of the whole ticket. Item lines and their notes disappear, while the tax lines stay.
  g.libelle_sans_detail = txt::pad_right("Repas complet du midi", 30);
  lignes = imprime(9);
  EXPECT_TRUE(contient(lignes, "Repas complet du mid      6.00 €"));
  EXPECT_FALSE(mentionne(lignes, "Visible"));
  EXPECT_FALSE(mentionne(lignes, "Note"));
  for (const auto& l : tva) EXPECT_TRUE(contient(lignes, l)) << l;
  // The label serves one print and is then cleared, otherwise the next ticket would lose its
  // detail too.
  EXPECT_EQ(g.libelle_sans_detail, "");
}

// A number that is not in the journal prints nothing, raises no counter and tells the user.
TEST_F(Ticket, AbsentTicketAndGraphicTicketTouchNothing) {
  ASSERT_GT(ecrit_journal({vente(10, "Pain", "A", 1), total(10, "ESP", 1)}), 0);
  const std::string complement_avant = testsupport::read_all(data.file("W_CSIS28.WDO"));
  EXPECT_TRUE(imprime(11).empty());
  EXPECT_EQ(testsupport::read_all(data.file("W_CSIS28.WDO")), complement_avant);
  EXPECT_NE(txt::instr(bulle(), "introuvable"), 0);

  // Graphic tickets: the text printout hands over before opening anything.
  CAISSE::fichier_journal().close();
  // Both files are closed beforehand so that the check below can tell whether the printout opened
  // the journal.
  CAISSE::fichier_complement().close();
  m_switchi::ecrit_switch(160, 1);
  g.texte_travail = "#SIGFFA#";
  EXPECT_TRUE(imprime(10).empty());
  // With no graphic printing set by this test, the pending request is cleared even though nothing
  // is printed.
  EXPECT_EQ(g.texte_travail, "");
  EXPECT_FALSE(CAISSE::fichier_journal().is_open());
  EXPECT_EQ(testsupport::read_all(data.file("W_CSIS28.WDO")), complement_avant);
}

// The program's graphic printing, once wired, gets the ticket instead of the text printout; the
// text side then neither prints nor opens the journal, nor takes the invoice request itself.
TEST_F(Ticket, AWiredGraphicPrintingGetsTheTicketInsteadOfTheText) {
  ASSERT_GT(ecrit_journal({vente(15, "Pain", "A", 1), total(15, "ESP", 1)}), 0);
  CAISSE::fichier_journal().close();
  // The hook is shared by the whole program and the function set below refers to a local vector,
  // so the former hook is put back before the test ends.
  const std::function<void()> avant = GES_FACT::ticket_graphique();
  std::vector<int32_t> recus;
  GES_FACT::ticket_graphique() = [&] { recus.push_back(g.num_ticket_document); };
  m_switchi::ecrit_switch(160, 1);
  g.texte_travail = "#SIGFFA#";
  const auto lignes = imprime(15);
  GES_FACT::ticket_graphique() = avant;
  EXPECT_TRUE(lignes.empty());
  EXPECT_EQ(recus, std::vector<int32_t>{15});
  // Here the request is left in place for the graphic side to read, unlike in the unwired case.
  EXPECT_EQ(g.texte_travail, "#SIGFFA#");
  EXPECT_FALSE(CAISSE::fichier_journal().is_open());

  // Switch 160 off: the text receipt again, the graphic printing left alone.
  m_switchi::ecrit_switch(160, 0);
  // A call would add -1 to the list, so the list still holding 15 alone shows that the hook was
  // not used.
  GES_FACT::ticket_graphique() = [&] { recus.push_back(-1); };
  // The result is kept in a variable so that the hook is restored before anything is checked.
  const bool pain = contient(imprime(15), txt::pad_right("Pain", 22) + "      1.00");
  GES_FACT::ticket_graphique() = avant;
  EXPECT_TRUE(pain);
  EXPECT_EQ(recus, std::vector<int32_t>{15});
}

// Ticket 12 exists in both journals under different item names, so the name printed at the end
// tells which journal was read.
TEST_F(Ticket, AFailureStillEndsTheReceiptAndRestoresTheRealJournal) {
  ASSERT_GT(ecrit_journal({vente(12, "Pain", "A", 1), total(12, "ESP", 1)}), 0);
  // A sub-ticket whose provisional extension lost its records.
  ASSERT_TRUE(CAISSE::ouvre_journal_provisoire());
  // While the provisional journal is open, the helper's lines go to it and not to the real one.
  ASSERT_GT(ecrit_journal({vente(12, "Moitié", "A", 0.5), total(12, "ESP", 0.5)}), 0);
  recfile::File(prog.file("W_pppx28.tmp"), 384).truncate(1);
  g.ticket_sequence_coupe = "\x1dV\x01";
  // This mode makes the printout read the provisional pair. The cut sequence and the label are set
  // as well, to check that a failed print still sends the one and clears the other.
  g.mode_sous_ticket = "#OLS#";
  g.libelle_sans_detail = txt::pad_right("Sans détail", 30);

  const auto lignes = imprime(12);
  EXPECT_EQ(bulle(), "Probleme d'impression sur l'imprimante ticket série vérifiez les parametres (N° Port,...) !");
  ASSERT_FALSE(lignes.empty());
  EXPECT_EQ(lignes.back(), "\x1dV\x01");
  EXPECT_EQ(g.libelle_sans_detail, "");
  EXPECT_FALSE(CAISSE::journal_provisoire_ouvert());

  // The next reprint, from the real journal, prints in full detail.
  g.mode_sous_ticket.clear();
  EXPECT_TRUE(contient(imprime(12), txt::pad_right("Pain", 22) + "      1.00"));
}

TEST_F(Ticket, SubTicketPrintsFromTheProvisionalPair) {
  ASSERT_TRUE(CAISSE::ouvre_journal_provisoire());
  ASSERT_GT(ecrit_journal({vente(13, "Moitié", "A", 0.5), total(13, "ESP", 0.5)}), 0);
  g.mode_sous_ticket = "#OLS#";
  const auto lignes = imprime(13);
  EXPECT_TRUE(contient(lignes, "    Ticket N° 00013 Imprimé"));
  EXPECT_TRUE(contient(lignes, "   en plusieurs sous tickets"));
  // The total is the second line, hence record 3 of the provisional extension: the print is
  // counted there.
  EXPECT_EQ(enr_journal_ventes_ext::read(recfile::File(prog.file("W_pppx28.tmp"), 384), 3).nombre_impressions, 1);
  EXPECT_FALSE(CAISSE::journal_provisoire_ouvert());
}

// ---- Start of a ticket in a long journal ----

TEST_F(DocumentsTest, SearchOfTheFirstLineOfATicket) {
  struct Cas {
    long lignes, debut, fin, attendu;
  } cas[] = {
      {5000, 2990, 3010, 2990},
      {5000, 2800, 3049, 2800},  // longer than the step back of 100 lines
      {5000, 100, 102, 100},     // older than the last 2000 lines
      {1500, 1, 3, 1},
      {1500, 0, -1, 1},          // absent
  };
  for (const auto& c : cas) {
    {
      // The journal is rebuilt for each case, with the line count in the number field of its
      // header record and line n at record n + 1. The block closes this handle before the journal
      // is opened for the search.
      recfile::File j(data.file("W_CAI028.WDO"), 192);
      ASSERT_TRUE(j.truncate(0));
      enr_journal_ventes tete;
      tete.num_ticket = static_cast<int32_t>(c.lignes);
      ASSERT_TRUE(tete.write(j, 1));
      for (long n = 1; n <= c.lignes; ++n) {
        enr_journal_ventes l;
        l.date = "05-01-2025";
        // The other lines get numbers from 1000 up, twenty lines to a number, so they never match
        // 7. For the absent ticket the range from 0 to -1 selects no line.
        l.num_ticket = n >= c.debut && n <= c.fin ? 7 : static_cast<int32_t>(1000 + n / 20);
        ASSERT_TRUE(l.write(j, n + 1));
      }
    }
    ASSERT_TRUE(CAISSE::ouvre_journal(false));
    g.nb_lignes_journal = c.lignes;
    g.num_ticket_document = 7;
    // The date carries a time here while the lines hold the day alone, so the search has to
    // compare the day only.
    g.date_document = "05-01-2025 14:32";
    GES_FACT::cherche_debut_ticket();
    EXPECT_EQ(g.ligne_debut_ticket, c.attendu) << c.lignes << " " << c.debut;
  }
}

// The journal keeps 20 characters of a name: the reprint takes the article's whole name from the
// article file, on a line of its own above the amount when the name column cannot hold it, and
// prints the journal's 20 characters once the article is renamed or deleted.
TEST_F(Ticket, TheReprintPrintsTheArticlesWholeNameWhileTheArticleKeepsIt) {
  const int32_t n = article_nomme("LIQ1000", "Liquide vaisselle 1000 ml");
  article_nomme("PAIN", "Pain");
  ASSERT_GT(ecrit_journal({vente(42, "Liquide vaisselle 10", "A", 3.5, "", "", "LIQ1000"),
                           vente(42, "Pain", "A", 1.2, "", "", "PAIN"), total(42, "ESP", 4.7)}),
            0);
  const std::string pain = txt::pad_right("Pain", 22) + "      1.20";
  const std::string coupe = txt::pad_right("Liquide vaisselle 10", 22) + "      3.50";
  struct Cas {
    const char* nom;
    std::vector<std::string> attendu;
  } cas[] = {
      {"Liquide vaisselle 1000 ml", {"Liquide vaisselle 1000 ml", txt::pad_left("3.50", 32), pain}},
      {"Lessive 2 kg", {coupe, pain}},
      {"(NUL)Liquide vaisselle 1000 ml", {coupe, pain}},
  };
  for (const Cas& c : cas) {
    renomme_article(n, c.nom);
    const std::vector<std::string> l = imprime(42);
    const auto debut = std::find(l.begin(), l.end(), "05-01-2025  -  14:32  N°: 000042");
    // The slice starts two lines after the date line, past the rule. This check also catches a
    // missing date line, since the distance is then 0.
    ASSERT_GE(std::distance(debut, l.end()), static_cast<long>(c.attendu.size()) + 2) << testing::PrintToString(l);
    EXPECT_EQ(std::vector<std::string>(debut + 2, debut + 2 + static_cast<long>(c.attendu.size())), c.attendu) << c.nom;
  }
}

}  // namespace

namespace {

// The print key on an empty ticket: the chooser, then the last ticket of the journal, passing
// over the cash movements written after it; a closed chooser prints nothing.
TEST_F(Ticket, ReprintOfTheLastTicketPassesOverCashMovements) {
  // Movements carry ticket number 0. Two are written after ticket 21, so taking the very last
  // line, or stepping back just one, would not find a ticket.
  LigneJournal sortie = vente(0, "Sortie de Caisse", "SCA", -50);
  sortie.l.code = "SCA";
  sortie.l.type = "T";
  ASSERT_GT(ecrit_journal({vente(20, "Pain", "A", 1), total(20, "ESP", 1), vente(21, "Lait", "A", 2),
                           total(21, "ESP", 2), sortie, sortie}),
            0);
  host->respond("reedit", [](ui::Driver& d) { d.click("annule"); });
  // An empty date means that no ticket is chosen yet; SetUp fills it, so it has to be cleared for
  // the search of the last ticket to happen. Cancelling must leave it empty.
  g.date_document.clear();
  GES_FACT::reimprime_document();
  EXPECT_TRUE(lignes_recues().empty());
  EXPECT_EQ(g.date_document, "");

  host->respond("reedit", [](ui::Driver& d) { d.click("zone", 0); });
  GES_FACT::reimprime_document();
  // The reprint puts the ticket it found into g, where the printout then reads it.
  EXPECT_EQ(g.num_ticket_document, 21);
  EXPECT_EQ(g.date_document, "05-01-2025");
  const std::vector<std::string> l = lignes_recues();
  EXPECT_TRUE(mentionne(l, "Lait"));
  EXPECT_FALSE(mentionne(l, "Pain"));
}

// The chooser's ticket without detail: its label, typed by the cashier, summarises the reprint
// in place of the lines, and is gone for the next reprint.
TEST_F(Ticket, AReprintWithoutDetailPrintsTheTypedLabelThenTheDetailAgain) {
  ASSERT_GT(ecrit_journal({vente(30, "Lait", "A", 2), vente(30, "Beurre", "A", 3), total(30, "ESP", 5)}), 0);
  g.date_document = "05-01-2025";
  g.num_ticket_document = 30;
  host->respond("reedit", [](ui::Driver& d) { d.click("zone", 3); });
  // The label is asked in a second dialog, after the chooser. Its leading blanks are dropped
  // before the cut at 20 characters, and the 2.00 and 3.00 of the lines become a single 5.00.
  host->respond("form97", [](ui::Driver& d) { d.type("  Repas complet du midi et boisson").click("bt_prog", 6); });
  GES_FACT::reimprime_document();
  auto l = lignes_recues();
  EXPECT_TRUE(contient(l, "Repas complet du mid      5.00 €")) << testing::PrintToString(l);
  EXPECT_FALSE(mentionne(l, "Lait"));
  EXPECT_FALSE(mentionne(l, "Beurre"));
  EXPECT_EQ(g.libelle_sans_detail, "");

  host->respond("reedit", [](ui::Driver& d) { d.click("zone", 0); });
  GES_FACT::reimprime_document();
  l = lignes_recues();
  EXPECT_TRUE(mentionne(l, "Lait"));
  EXPECT_TRUE(mentionne(l, "Beurre"));
  EXPECT_FALSE(mentionne(l, "Repas"));
}

}  // namespace
