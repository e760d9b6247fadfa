// Invoices on a page printer, read back from what the printer was asked to draw: the A4 page
// framed or over the picture, the A5 page, the one-third page, the letterhead, the shared
// blocks, the invoice number written per copy and the jobs that must not print.
#include <algorithm>
#include <cmath>

#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/documents/GES_FACT.h"
#include "common/documents/HOR_MES.h"
#include "common/documents/entete_document.h"
#include "common/documents/facture_page.h"
#include "common/stores/Module1.h"
#include "common/printers/choix_printer.h"
#include "fixture.h"
#include "tests/documents/positions_page.h"

namespace {

using Kind = print::Drawn::Kind;

// Prints invoices from sale lines written to the journal and checks the texts, boxes and pictures
// that the page printer records, in twips. facture() sets the format and the ticket, prints, and
// copies the recording into traces; texte, tous and debut_page then search that copy in drawing
// order. Their pointers and positions hold until the next print or efface(). Journal lines, the
// letterhead and the settings in g have to be in place before the print. TearDown undoes what
// would outlast the test: recording, pictures, the dialog and the open period file.
class PageFacture : public DocumentsTest {
 protected:
  void SetUp() override {
    DocumentsTest::SetUp();
    imprimante_page(pdf.path());
    print::current().set_recording(true);
    g.tab_taux_tva = {};
    g.tab_taux_tva[0] = 20;
    g.tab_taux_tva[1] = 5.5;
    g.tab_taux_tva[2] = 10;
    g.nb_exemplaires = 1;
    g.sans_dialogue_client = 1;
    // -1 turns the second currency off; the A5 test sets 0 to have its total printed.
    g.option_devise_2 = -1;
    g.montant_ttc_factures = 1;
    g.format_prix_unitaire = "0.00";
    // An index into g.liste_imprimantes, with -1 for no separate forms printer.
    g.imprimante_redir_2 = -1;
    ASSERT_TRUE(CAISSE::ouvre_journal());
    ASSERT_TRUE(GESENTE::ouvre_entete_document());
    g.date_document = "05-01-2025";
  }
  void TearDown() override {
    // Drops a job that a failed test may have left open.
    print::current().abort_doc();
    print::current().set_recording(false);
    ressources().fondfact.clear_picture();
    ressources().logof.clear_picture();
    // The dialog hook outlives the test, and some tests give it a lambda that refers to their own
    // locals.
    GES_FACT::dialogue_client_facture() = [] {};
    CAISSE::ferme_factures_periode();
    DocumentsTest::TearDown();
  }

  // Prints the invoice of the ticket in that format; what that print drew.
  const std::vector<print::Drawn>& facture(int32_t ticket, int format) {
    // Starts from an empty recording, so that page and document numbers belong to this print
    // alone.
    efface();
    g.format_facture = static_cast<int16_t>(format);
    g.num_ticket_document = ticket;
    GES_FACT::imprime_facture();
    // Set back to 1 after each print: a test that wants the customer dialog has to put 0 before
    // every call, not once.
    g.sans_dialogue_client = 1;
    return releve();
  }
  void efface() {
    print::current().set_recording(true);
    traces.clear();
  }
  const std::vector<print::Drawn>& releve() {
    // A copy, so the pointers into traces stay valid while the printer goes on recording.
    traces = print::current().recorded();
    return traces;
  }
  // The first text drawn that reads `t` (nullptr when none), from position `depuis`.
  const print::Drawn* texte(const std::string& t, size_t depuis = 0) const {
    // The whole text has to match, padding included. Callers pass a later position to find a
    // repeated text or one on the second page.
    for (size_t i = depuis; i < traces.size(); ++i)
      if (traces[i].kind == Kind::text && traces[i].text == t) return &traces[i];
    return nullptr;
  }
  std::vector<const print::Drawn*> tous(Kind k) const {
    std::vector<const print::Drawn*> out;
    for (const auto& t : traces)
      if (t.kind == k) out.push_back(&t);
    return out;
  }
  // Where the first thing drawn on page `page` of its document stands.
  size_t debut_page(int page) const {
    for (size_t i = 0; i < traces.size(); ++i)
      if (traces[i].page == page) return i;
    // No such page: the size, which callers compare with before using the position.
    return traces.size();
  }
  int pages() const {
    int n = 0;
    for (const auto& t : traces) n = std::max(n, t.page);
    return n;
  }
  // The documents (print jobs) drawn.
  int documents() const {
    int n = 0;
    // The highest document number seen, so 0 when nothing was drawn.
    for (const auto& t : traces) n = std::max(n, t.document);
    return n;
  }
  // The texts (text and top-left corner), in drawing order.
  std::vector<std::string> textes() const {
    std::vector<std::string> out;
    for (const auto& t : traces)
      if (t.kind == Kind::text) out.push_back(t.text + "@" + std::to_string(std::lround(t.x1)) + "," + std::to_string(std::lround(t.y1)));
    return out;
  }
  void ecrit_entete(long n, const std::string& texte, int32_t x, int32_t y, const std::string& police = "Arial",
                    float taille = 10, int32_t gras = 0) {
    // Reads the record first, so that the fields not set here keep their stored values.
    enr_entete_document e = enr_entete_document::read(GESENTE::fichier_entete_document(), n);
    e.texte = texte;
    e.x = x;
    e.y = y;
    e.police = police;
    e.taille = taille;
    e.gras = gras;
    ASSERT_TRUE(e.write(GESENTE::fichier_entete_document(), n));
  }
  std::string journal() const { return testsupport::read_all(data.file("W_CAI028.WDO")); }
  // A one-row sale line: no article reference.
  static LigneJournal libre(int32_t ticket, const std::string& nom, const std::string& famille, double montant,
                            const std::string& marques = "") {
    // The last argument is the article reference; left empty, no article is looked up and the
    // label comes from the line itself.
    return vente(ticket, nom, famille, montant, marques, "", "");
  }

  testsupport::TempDir pdf;
  std::vector<print::Drawn> traces;
};

TEST_F(PageFacture, A4FrameOrPictureWithTheSameTextsAndTheIdentityBlock) {
  ASSERT_GT(ecrit_journal({libre(1234, "Croissant", "A", 12), total(1234, "ESP", 12)}), 0);
  g.fiche_facture = {};
  // Set before the format 2 print as well, to show that the frame ignores a picture that is there.
  ressources().fondfact.set_picture(pic::Picture(40, 60, pic::rgb(200, 200, 255)));
  GES_FACT::ouvre_fichier_factures();
  // The customer as the dialog leaves it.
  GES_FACT::dialogue_client_facture() = [] {
    g.fiche_facture.nom = "DUPONT SA";
    g.fiche_facture.adresse_1 = "1 rue Haute";
    g.fiche_facture.adresse_2 = "Bât. B";
    g.fiche_facture.adresse_3 = "75001 PARIS";
  };
  g.sans_dialogue_client = 0;
  facture(1234, 2);
  GES_FACT::dialogue_client_facture() = [] {};
  const auto boites = tous(Kind::box);
  ASSERT_EQ(boites.size(), 12u);
  EXPECT_EQ(tous(Kind::picture).size(), 0u);
  EXPECT_EQ(std::vector<double>({boites[5]->x1, boites[5]->y1, boites[5]->x2, boites[5]->y2}),
            std::vector<double>({450, 4750, 10950, 12350}));
  // Equal top and bottom: this box is a horizontal rule.
  EXPECT_EQ(boites[10]->y1, 13320);
  EXPECT_EQ(boites[10]->y2, 13320);
  EXPECT_A(texte("Facture N°: 001234"), 500, 3450);
  EXPECT_A(texte("Date : 05-01-2025"), 500, 2950);
  EXPECT_A(texte("DUPONT SA"), 6200, 2750);
  EXPECT_A(texte("1 rue Haute"), 6200, 3000);
  EXPECT_A(texte("Bât. B"), 6200, 3250);
  EXPECT_A(texte("75001 PARIS"), 6200, 3500);
  EXPECT_A(texte("Croissant"), 2300, 5200);
  // Kept by value, since the next print replaces traces. The later prints skip the dialog and must
  // still give these texts, customer block included.
  const std::vector<std::string> textes_cadre = textes();

  facture(1234, 3);
  EXPECT_EQ(tous(Kind::box).size(), 0u);
  const auto images = tous(Kind::picture);
  ASSERT_EQ(images.size(), 1u);
  // The 40 by 60 picture is stretched over the whole page.
  EXPECT_EQ(std::vector<double>({images[0]->x1, images[0]->y1, images[0]->x2, images[0]->y2}),
            std::vector<double>({0, 0, 12000, 17000}));
  EXPECT_EQ(textes(), textes_cadre);
  EXPECT_EQ(documents(), 1);

  // Format 3 without a picture prints the texts alone.
  ressources().fondfact.clear_picture();
  facture(1234, 3);
  EXPECT_EQ(tous(Kind::picture).size(), 0u);
  EXPECT_EQ(textes(), textes_cadre);
}

// The format chooses the layout whatever switch 160 says; the switch only makes format 0 the
// graphic receipt-size invoice.
TEST_F(PageFacture, FormatHoldsWithTheGraphicTicketSwitchOn) {
  ASSERT_GT(ecrit_journal({libre(1234, "Croissant", "A", 12), total(1234, "ESP", 12)}), 0);
  const std::function<void()> avant = GES_FACT::ticket_graphique();
  int graphiques = 0;
  GES_FACT::ticket_graphique() = [&graphiques] { ++graphiques; };
  m_switchi::ecrit_switch(160, 1);
  facture(1234, 2);
  EXPECT_EQ(graphiques, 0);
  EXPECT_A(texte("Facture N°: 001234"), 500, 3450);
  EXPECT_A(texte("Croissant"), 2300, 5200);
  EXPECT_EQ(documents(), 1);
  for (int format : {1, 3, 4, 5}) {
    facture(1234, format);
    EXPECT_EQ(graphiques, 0) << format;
    EXPECT_NE(texte("Croissant"), nullptr) << format;
  }
  facture(1234, 0);
  EXPECT_EQ(graphiques, 1);
  // Format 0 hands over to the hook with this word in texte_travail and draws nothing itself.
  EXPECT_EQ(g.texte_travail, "#SIGFFA#");
  EXPECT_TRUE(traces.empty());
  m_switchi::ecrit_switch(160, 0);
  GES_FACT::ticket_graphique() = avant;
}

TEST_F(PageFacture, A4PageBreakAfterTheTwentySixthLineAndTotalsOnADrawnPage) {
  for (int n : {25, 26}) {
    std::vector<LigneJournal> lignes;
    for (int i = 1; i <= n; ++i) lignes.push_back(libre(n, "Article " + std::to_string(i), "A", 1));
    lignes.push_back(total(n, "ESP", n));
    ASSERT_GT(ecrit_journal(lignes), 0);
    facture(n, 2);
    EXPECT_A(texte("Article 25"), 2300, 5200 + 24 * 270);
    if (n == 25) {
      EXPECT_EQ(texte("Page suivante..."), nullptr);
      EXPECT_EQ(pages(), 1);
      continue;
    }
    EXPECT_A(texte("Article 26"), 2300, 11950);
    // The break comes as soon as row 26 is filled, although no article follows: the totals then go
    // to page 2.
    EXPECT_FIN_A(texte("Page suivante..."), 10200, 13500);
    const size_t saut = debut_page(2);
    ASSERT_LT(saut, traces.size());
    EXPECT_EQ(texte("Page suivante...")->page, 1);
    // The second page is drawn in full before the totals.
    size_t boites_apres = 0;
    for (size_t i = saut; i < traces.size(); ++i) boites_apres += traces[i].kind == Kind::box;
    EXPECT_EQ(boites_apres, 12u);
    const print::Drawn* numero = texte("Facture N°: 000026", saut);
    ASSERT_NE(numero, nullptr);
    const print::Drawn* grand_total = texte("Total T.T.C...     26.00  €", saut);
    ASSERT_NE(grand_total, nullptr);
    // Both pointers are into traces, so comparing them compares the drawing order: the heading
    // comes before the totals.
    EXPECT_LT(numero, grand_total);
  }
}

TEST_F(PageFacture, A4AmountsExcludingTaxBlanksAndGrandTotal) {
  // Unit prices and amounts are printed without tax, 12 / 1.20 = 10.00, while the grand total
  // stays at 24.00 with tax.
  g.montant_ttc_factures = 0;
  ASSERT_GT(ecrit_journal({libre(7, "Croissant", "A", 12), libre(7, "Offert", "A", 0),
                           libre(7, "Lot #Q3 #U4", "B", 12), total(7, "ESP", 24)}),
            0);
  facture(7, 2);
  EXPECT_FIN_A(texte("10.00"), 9000, 5200);
  // Unit price and amount read the same here, so the second search starts just after the first
  // match.
  EXPECT_FIN_A(texte("10.00", static_cast<size_t>(texte("10.00") - traces.data()) + 1), 10400, 5200);
  EXPECT_FIN_A(texte("1.00"), 7700, 5200);  // no "#Q": quantity 1
  const print::Drawn* taux = texte("20.00 %");
  EXPECT_FIN_A(taux, 10920, 5250);
  EXPECT_EQ(taux->size, 5);
  // A zero amount and price print blank; its quantity 1 and rate still print.
  const auto ligne_zero = [&] {
    std::vector<std::string> out;
    for (const auto& t : traces)
      if (t.kind == Kind::text && t.y1 == 5470 && t.x1 > 8000 && t.size == 10) out.push_back(t.text);
    return out;
  }();
  EXPECT_TRUE(ligne_zero.empty()) << testing::PrintToString(ligne_zero);
  // "#Q3" gives the quantity and "#U4" the unit price with tax, from which the 5.5 % of family B
  // is taken off.
  EXPECT_FIN_A(texte("3.00"), 7700, 5740);
  EXPECT_FIN_A(texte("3.79"), 9000, 5740);  // 4 / 1.055
  const print::Drawn* grand_total = texte("Total T.T.C...     24.00  €");
  EXPECT_FIN_A(grand_total, 10700, 13400);
  EXPECT_EQ(grand_total->font, "Arial");
  EXPECT_EQ(grand_total->size, 14);
  EXPECT_TRUE(grand_total->bold);
  EXPECT_A(texte("Total H.T.:"), 5000, 12500);
  EXPECT_A(texte("Réglé par... ESP"), 500, 12500);
}

TEST_F(PageFacture, A4TaxNumberAndOneLegalMention) {
  // The two mentions come from these settings. The start of the info field chooses one whatever
  // its case; a VAT number alone brings the first, but an export prefix wins over the number, as
  // the case with CHE123 shows.
  ASSERT_TRUE(Module1::ecrit_reglage("TXLIQUIDTVA", "Autoliquidation"));
  ASSERT_TRUE(Module1::ecrit_reglage("TXLTVAEXPORT", "Exonération export"));
  ASSERT_GT(ecrit_journal({libre(5, "Pain", "A", 2), total(5, "ESP", 2)}), 0);
  struct Cas {
    std::string info;
    std::string numero_tva;
    std::string mention;
  } cas[] = {
      {"tVa: intracom", "", "Autoliquidation"},
      {"exp: Suisse", "", "Exonération export"},
      {"EXPORT: Norvège", "", "Exonération export"},
      {"Livraison", "FR12345678901", "Autoliquidation"},
      {"Exp: Suisse", "CHE123", "Exonération export"},
      {"Livraison", "", ""},
  };
  for (const auto& c : cas) {
    GES_FACT::dialogue_client_facture() = [&c] {
      g.fiche_facture.zone_06 = c.info;
      // The VAT number is read from character 36 of this field.
      g.fiche_facture.zone_identite = std::string(35, ' ') + c.numero_tva;
    };
    g.sans_dialogue_client = 0;
    facture(5, 2);
    std::vector<std::string> a_4450;
    // Gathers everything at that height, so that a second mention or a stray number label would
    // fail the comparison too.
    for (const auto& t : traces)
      if (t.kind == Kind::text && t.y1 == 4450) a_4450.push_back(t.text);
    std::vector<std::string> attendu;
    if (!c.numero_tva.empty()) attendu.push_back("N° Tva : " + txt::pad_right(c.numero_tva, 15));
    if (!c.mention.empty()) attendu.push_back(c.mention);
    EXPECT_EQ(a_4450, attendu) << c.info;
    if (!c.mention.empty()) EXPECT_FIN_A(texte(c.mention), 11000, 4450);
  }
}

TEST_F(PageFacture, A5LinesPagesVatDiscountsSecondCurrencyAndPicture) {
  std::vector<LigneJournal> lignes;
  // 24 lines in A, one in B and one in C: one more than the 25 rows of an A5 page, and three rates
  // for the VAT block.
  for (int i = 1; i <= 26; ++i) lignes.push_back(libre(9, "Article " + std::to_string(i), i <= 24 ? "A" : i == 25 ? "B" : "C", 1));
  LigneJournal t = total(9, "ESP", 26);
  // The unit price field of a total line carries the ticket's discounts.
  t.l.prix_unitaire = 1.5;
  lignes.push_back(t);
  ASSERT_GT(ecrit_journal(lignes), 0);
  facture(9, 1);
  EXPECT_EQ(tous(Kind::box).size(), 24u);  // twelve boxes on each page
  EXPECT_A(texte("Article 1"), 1500, 3700);
  EXPECT_A(texte("Article 25"), 1500, 3700 + 24 * 210);
  EXPECT_FIN_A(texte("Page suivante..."), 7750, 9300);
  const size_t saut = debut_page(2);
  EXPECT_A(texte("Article 26", saut), 1500, 3700);
  EXPECT_NE(texte("Libellé", saut), nullptr);
  // Three rates, then the discounts right under them.
  std::vector<double> y_tva;
  for (const auto& tr : traces)
    if (tr.kind == Kind::text && tr.text == "H.T.:") y_tva.push_back(tr.y1);
  EXPECT_EQ(y_tva, (std::vector<double>{8970, 9170, 9370}));
  // VAT rows are 200 apart, so the discounts take the next row, 9370 + 200.
  EXPECT_A(texte("(Total des remises :      1.50 €)"), 350, 9570);

  g.option_devise_2 = 0;
  g.taux_devise_2 = 1.10;
  g.devise_2_libelle = "USD";
  g.devise_2_symbole = "$";
  // Moves the A5 layout to the right: the text's right edge goes from 7750 to 7950 and the picture
  // starts at 200.
  g.valeur_param_87 = 200;
  ressources().fondfact.set_picture(pic::Picture(40, 60, pic::rgb(200, 200, 255)));
  ASSERT_GT(ecrit_journal({libre(10, "Pain", "A", 12), total(10, "ESP", 12)}), 0);
  facture(10, 5);
  // 12.00 at the rate of 1.10 gives 13.20.
  EXPECT_FIN_A(texte("( Total en USD......     13.20 $)"), 7750 + 200, 9800);
  const auto images = tous(Kind::picture);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(std::vector<double>({images[0]->x1, images[0]->y1, images[0]->x2, images[0]->y2}),
            std::vector<double>({200, 0, 8770, 12000}));
  EXPECT_EQ(tous(Kind::box).size(), 0u);
}

TEST_F(PageFacture, A5HiddenLineStillTakesItsRow) {
  // With switch 66 on, a line marked "#µ" is not shown. Its amount remains in the total, 10 + 2 +
  // 1 = 13, and the next line is drawn as the third.
  m_switchi::ecrit_switch(66, 1);
  ASSERT_GT(ecrit_journal({libre(3, "Menu", "A", 10), libre(3, "Composant", "A", 2, "#µ"), libre(3, "Café", "A", 1),
                           total(3, "ESP", 13)}),
            0);
  facture(3, 1);
  EXPECT_EQ(texte("Composant"), nullptr);
  EXPECT_A(texte("Café"), 1500, 3700 + 2 * 210);
  EXPECT_NE(texte("Total T.T.C...     13.00 €"), nullptr);
}

TEST_F(PageFacture, OneThirdPageLinesTotalsAndLabelCut) {
  std::vector<LigneJournal> lignes;
  for (int i = 1; i <= 24; ++i) lignes.push_back(libre(4, "L" + std::to_string(i), "A", 1));
  lignes.push_back(total(4, "ESP", 24));
  ASSERT_GT(ecrit_journal(lignes), 0);
  facture(4, 4);
  // The page holds 23 rows, 250 apart: 3300 + 22 * 250 = 8800. L24 starts again at 3300 on page 2.
  EXPECT_A(texte("L23"), 100, 8800);
  EXPECT_FIN_A(texte("Page suivante..."), 5000, 9300);
  EXPECT_A(texte("L24", debut_page(2)), 100, 3300);
  EXPECT_EQ(tous(Kind::box).size(), 4u);

  // Two rates, one payment, a discount; then without the discount.
  for (double remise : {2.0, 0.0}) {
    // A ticket number for each pass, 5 with the discount and 6 without, so that the second print
    // does not pick up the first one's lines.
    LigneJournal t = total(remise == 0 ? 6 : 5, "CB ", 12);
    t.l.prix_unitaire = remise;
    ASSERT_GT(ecrit_journal({libre(t.l.num_ticket, "Pain", "A", 6), libre(t.l.num_ticket, "Lait", "B", 6), t}), 0);
    enr_entete_document fin = enr_entete_document::read(GESENTE::fichier_entete_document(), 10);
    fin.texte = "Merci de votre visite";
    ASSERT_TRUE(fin.write(GESENTE::fichier_entete_document(), 10));
    facture(t.l.num_ticket, 4);
    std::vector<double> y_tva;
    for (const auto& tr : traces)
      if (tr.kind == Kind::text && tr.text == "H.T.:") y_tva.push_back(tr.y1);
    EXPECT_EQ(y_tva, (std::vector<double>{9700, 9920}));
    // Rows are 220 apart below the rates: payment at 9920 + 220, discounts at 10140 + 220. The
    // closing text comes 320 under whichever is last.
    EXPECT_A(texte("Réglé par... CB "), 350, 10140);
    const print::Drawn* merci = texte("Merci de votre visite");
    ASSERT_NE(merci, nullptr);
    // The middle of the text is checked, since its left edge depends on the font's widths.
    EXPECT_NEAR((merci->x1 + merci->x2) / 2, 2600, 0.5);
    EXPECT_EQ(merci->size, 8);
    EXPECT_TRUE(merci->italic);
    if (remise != 0) {
      EXPECT_A(texte("(Total des remises :      2.00 €)"), 100, 10360);
      EXPECT_EQ(merci->y1, 10680);
    } else {
      EXPECT_EQ(merci->y1, 10140 + 320);
    }
  }

  // A found article's label loses characters while wider than 2500 twips.
  ASSERT_GT(GES_ART::cree_article("LONG01"), 0);
  g.fiche_article.designation = "Pantalon de randonnée imperméable extra long";
  // An article is stored in the record after its number. The label printed comes from this record,
  // not from the "Pantalon" of the journal line.
  ASSERT_TRUE(g.fiche_article.write(gesart::fichier_articles(), g.no_article + 1));
  ASSERT_GT(ecrit_journal({vente(8, "Pantalon", "A", 50, "", "", "LONG01"), total(8, "ESP", 50)}), 0);
  facture(8, 4);
  const print::Drawn* libelle = nullptr;
  for (const auto& tr : traces)
    if (tr.kind == Kind::text && tr.y1 == 3300 && tr.x1 == 100) libelle = &tr;
  ASSERT_NE(libelle, nullptr);
  EXPECT_LE(libelle->x2 - libelle->x1, 2500);
  EXPECT_TRUE(txt::starts_with("Pantalon de randonnée imperméable extra long", libelle->text)) << libelle->text;
  // The full name has 44 characters, so a shorter text proves that the cut took place.
  EXPECT_LT(txt::len(libelle->text), 44);
}

TEST_F(PageFacture, LetterheadPlacesLinesAndLogo) {
  ecrit_entete(2, "MA BOUTIQUE", 500, 300, "Times New Roman", 14, 1);
  ecrit_entete(3, "   ", 500, 600, "Courier New", 30, 0);
  ecrit_entete(4, "  12 rue du Port   ", 600, 900, "Arial", 8.25f, 0);
  ressources().logof.set_picture(pic::Picture(20, 20, pic::rgb(0, 0, 0)));
  // Flag, left, top, width, height: the picture ends at 7000 + 1500 and 100 + 900. It stays there
  // in both cases below, although the second one moves the lines.
  g.logo_document = {1, 7000, 100, 1500, 900};
  g.valeur_param_87 = 200;
  struct Cas {
    void (*imprime)();
    double x;
  } cas[] = {{HOR_MES::imprime_entete_document, 100}, {GESENTE::imprime_entete_document_marge, 300}};
  for (const auto& c : cas) {
    efface();
    c.imprime();
    releve();
    const print::Drawn* titre = texte("MA BOUTIQUE");
    EXPECT_A(titre, c.x, 300);
    EXPECT_EQ(titre->font, "Times New Roman");
    EXPECT_TRUE(titre->bold);
    // Leading blanks are kept and trailing ones cut.
    const print::Drawn* rue = texte("  12 rue du Port");
    EXPECT_A(rue, c.x + 100, 900);
    EXPECT_FLOAT_EQ(rue->size, 8.25f);
    EXPECT_FALSE(rue->bold);  // the blank line between applied nothing
    const auto logos = tous(Kind::picture);
    ASSERT_EQ(logos.size(), 1u);
    EXPECT_EQ(std::vector<double>({logos[0]->x1, logos[0]->y1, logos[0]->x2, logos[0]->y2}),
              std::vector<double>({7000, 100, 8500, 1000}));
    // The styles have to be off again, or the bold of the title would carry over to the invoice's
    // own texts.
    EXPECT_FALSE(print::current().font_bold());
    EXPECT_FALSE(print::current().font_italic());
    EXPECT_FALSE(print::current().font_underline());
  }
  // The logo is drawn for a flag of 1; these other values leave it out even with a picture loaded.
  for (int16_t drapeau : {0, 2, -1}) {
    g.logo_document[0] = drapeau;
    efface();
    HOR_MES::imprime_entete_document();
    releve();
    EXPECT_EQ(tous(Kind::picture).size(), 0u) << drapeau;
  }
}

TEST_F(PageFacture, BracketedLinesAndPayments) {
  // "(2.50x3)" gives the next line its unit price and quantity; a credit payment prints two
  // lines under the row without moving it.
  LigneJournal credit = libre(20, "", "A", 0);
  // The figure after the second colon is the amount printed, 25.00.
  credit.l.libelle = "(Regl:CREDIT:25";
  ASSERT_GT(ecrit_journal({libre(20, "(2.50x3)", "A", 0), vente(20, "Vis", "A", 7.5, "", "", "INCONNU"), credit,
                           libre(20, "Colle", "A", 2),
                           total(20, "#M#", 9.5, "ESP10.00|CB 5.00|")}),
            0);
  facture(20, 2);
  // The unknown article goes one row down for its label; its amounts stay on its first row.
  EXPECT_A(texte("Vis"), 2300, 5470);
  // The bracketed line takes no row itself: the quantity and price it gives are on row 1, with the
  // line that follows it.
  EXPECT_FIN_A(texte("3.00"), 7700, 5200);
  EXPECT_FIN_A(texte("2.50"), 9000, 5200);
  EXPECT_A(texte("Règlement d'un crédit ou d'un acompte"), 2000, 5740 + 300);
  EXPECT_A(texte("Pour la somme de : 25.00 €"), 2000, 5740 + 600);
  // Same row as the credit line, whose two texts hang 300 and 600 below it.
  EXPECT_A(texte("Colle"), 2300, 5740);
  // The "#M#" total lists several payments, one row of 270 each on A4; the one-third page joins
  // them in a single text.
  EXPECT_A(texte("10.00 € réglés par ESP"), 500, 12500);
  EXPECT_A(texte("5.00 € réglés par CB "), 500, 12770);
  for (int format : {1, 5}) {
    facture(20, format);
    EXPECT_NE(texte("5.00 € réglés par CB "), nullptr) << format;
  }
  facture(20, 4);
  EXPECT_NE(texte("Régl: ESP:10.00 € /CB :5.00 € /"), nullptr);

  m_switchi::ecrit_switch(82, 1);
  ASSERT_GT(ecrit_journal({libre(21, "Pain", "A", 2), total(21, "CRE", 2)}), 0);
  facture(21, 2);
  EXPECT_A(texte("Règé par.... CRE"), 500, 12500);
}

// A found article on A4: its name at 2300, then its note, detail and criteria rows one row
// down each; the next line follows them. On A5 a "#&" line shows its own reference and label.
TEST_F(PageFacture, FoundArticleRowsAndOwnReference) {
  ASSERT_TRUE(bbignote::ouvre_notes_articles());
  ASSERT_TRUE(bbignote::ouvre_editions());
  ASSERT_GT(GES_ART::cree_article("PULL02"), 0);
  g.fiche_article.designation = "Pull marin";
  // Note 3 is written to record 4: the store's records are one ahead of the note numbers.
  g.fiche_article.no_memo_notes = 3;
  ASSERT_TRUE(g.fiche_article.write(gesart::fichier_articles(), g.no_article + 1));
  enr_memo_long note;
  // The note is cut into rows of 40 characters; the blank second row is skipped and takes no room
  // on the page.
  note.texte = txt::pad_right("Laine", 40) + std::string(40, ' ') + "Fabrique en France";
  ASSERT_TRUE(note.write(bbignote::fichier_notes_articles(), 4));
  enr_memo_long zone = bbignote::lit_edition(2);
  zone.texte = std::string(20, ' ') + "Taille";
  bbignote::ecrit_edition(2, zone);
  // The value for zone 2, whose label "Taille" was put at character 21 of edition 2. The two meet
  // as "Taille : XL".
  const long detail = mm_ficajo::ajoute_annexe_ligne("D", 12, "{C2}=XL{}}}");
  ASSERT_GT(detail, 0);
  CAIS_INI::ecrit_parametre(1601, "Couleur");
  // The mark "#_02" on the sale line finds this entry by its first two characters, and parameter
  // 1601 gives the label before it.
  CAIS_INI::ecrit_parametre(1612, "02 Bleu");
  LigneJournal pull = vente(12, "Pull", "A", 30, "#_02", "", "PULL02");
  // The annex number links the line to its detail, so the annex has to be added before the line is
  // written.
  pull.l.lien = static_cast<int32_t>(detail);
  pull.l.quantite = 2;
  pull.l.prix_unitaire = 15;
  ASSERT_GT(ecrit_journal({pull, libre(12, "Sac", "A", 1, "#&SAC-KRAFT-01    Sac kraft|x"), total(12, "ESP", 31)}), 0);
  facture(12, 2);
  EXPECT_A(texte("Pull marin"), 2300, 5200);
  EXPECT_FIN_A(texte("2.00"), 7700, 5200);
  EXPECT_FIN_A(texte("15.00"), 9000, 5200);
  EXPECT_A(texte("Laine"), 2300, 5470);
  EXPECT_A(texte("Fabrique en France"), 2300, 5740);
  EXPECT_A(texte("Taille : XL"), 2300, 6010);
  EXPECT_A(texte("Couleur : Bleu"), 2300, 6280);
  // Five rows for the article, name included, put this line at 5200 + 5 * 270 = 6550. The
  // reference ends at its padding and the label at the '|'.
  EXPECT_A(texte("Sac kraft"), 2300, 6550);
  EXPECT_A(texte("SAC-KRAFT-01"), 500, 6550);

  facture(12, 1);
  const print::Drawn* ref = texte("PULL02");
  EXPECT_A(ref, 350, 3700 + 15);
  EXPECT_EQ(ref->size, 7);
  EXPECT_A(texte("Taille : XL"), 1500, 3700 + 3 * 210);
  EXPECT_EQ(texte("Couleur : Bleu"), nullptr);  // no criteria rows on A5
  // One row higher in the count than on A4, as the criteria row is missing.
  EXPECT_A(texte("Sac kraft"), 1500, 3700 + 4 * 210);
  EXPECT_A(texte("SAC-KRAFT-01"), 350, 3700 + 4 * 210);
}

TEST_F(PageFacture, EveryCopyWritesTheNumberAndPrintsTheLabel) {
  ASSERT_GT(ecrit_journal({libre(30, "Autre", "A", 3), total(30, "CB ", 3), libre(31, "Repas", "A", 18),
                           total(31, "ESP", 18)}),
            0);
  // The seal of the total line, record 5, read before any invoice number is written to it.
  const std::string sceau = txt::rtrim(enr_journal_ventes_ext::read(CAISSE::fichier_complement(), 5).sceau);
  for (int format : {1, 2, 3, 4, 5}) {
    // The month file holds invoice 1 for ticket 31 from the first format on; its mark is taken
    // off the total line so that each format is seen writing it.
    {
      // Opened in a block of its own so that this second handle is closed before the invoice is
      // printed.
      recfile::File f(data.file("W_CAI028.WDO"), 192);
      std::string r = f.read(5);
      recfile::put_f32(r, 82, 0);
      ASSERT_TRUE(f.write(5, r));
    }
    // Set again for each format, because a print empties the label.
    g.nb_exemplaires = 2;
    g.libelle_sans_detail = "Repas d'affaires";
    facture(31, format);
    EXPECT_EQ(documents(), 2) << format;
    size_t libelles = 0;
    for (const auto& t : traces) libelles += t.kind == Kind::text && t.text == "Repas d'affaires";
    EXPECT_EQ(libelles, 2u) << format;
    // The label replaces the sale lines instead of being added to them.
    EXPECT_EQ(texte("Repas"), nullptr) << format;
    EXPECT_TRUE(g.libelle_sans_detail.empty());
    // Byte 82 of record 5 receives invoice number 1. Record 3, the total of ticket 30, must stay
    // at 0.
    EXPECT_EQ(recfile::get_f32(journal().substr(4 * 192), 82), 1.0f) << format;
    EXPECT_EQ(recfile::get_f32(journal().substr(2 * 192), 82), 0.0f) << format;
    // Writing the invoice number leaves the seal as it was, and the check of the whole chain at
    // the end still finds nothing.
    EXPECT_EQ(txt::rtrim(enr_journal_ventes_ext::read(CAISSE::fichier_complement(), 5).sceau), sceau);
    const std::string mois = testsupport::read_all(data.file("W_FX0125.wdo"));
    EXPECT_EQ(recfile::get_text(mois.substr(1024), 205, 15), txt::pad_right("18.00", 15)) << format;
  }
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

// The A4 forms printer takes the job; the invoice printer is current again afterwards, after a
// failure too.
TEST_F(PageFacture, FormsPrinterThenTheInvoicePrinterAgain) {
  std::vector<std::string> choisies;
  // The platform's functions are shared; this copy is put back at the end, since the replacement
  // refers to the local choisies.
  const auto garde = choix_printer::plateforme();
  choix_printer::plateforme().rend_courante = [&choisies](const std::string& nom) {
    choisies.push_back(nom);
    return true;
  };
  g.liste_imprimantes = {"Laser A4", "Factures"};
  // Indices into the list above: redir_2 is the forms printer, redir_1 the invoice printer that
  // must be current again.
  g.imprimante_redir_2 = 0;
  g.imprimante_redir_1 = 1;
  ASSERT_GT(ecrit_journal({libre(50, "Pain", "A", 2), total(50, "ESP", 2), libre(51, "Lait", "A", 1)}), 0);
  facture(50, 2);
  EXPECT_EQ(choisies, (std::vector<std::string>{"Laser A4", "Factures"}));
  choisies.clear();
  facture(51, 4);  // no total line: the job fails
  EXPECT_EQ(choisies, (std::vector<std::string>{"Laser A4", "Factures"}));
  EXPECT_FALSE(bulle().empty());
  choix_printer::plateforme() = garde;
}

TEST_F(PageFacture, TicketWithoutTotalLineAbortsAndWritesNothing) {
  ASSERT_GT(ecrit_journal({libre(40, "Pain", "A", 2), libre(40, "Lait", "A", 1)}), 0);
  const std::string avant = journal();
  g.libelle_sans_detail = "Divers";
  for (int format : {1, 2, 4}) {
    facture(40, format);
    // The recording is empty as well: the job is dropped as a whole, not cut after the sale lines.
    EXPECT_TRUE(traces.empty()) << format;
    EXPECT_EQ(journal(), avant);
    EXPECT_FALSE(bulle().empty());
    EXPECT_TRUE(g.libelle_sans_detail.empty());
    // Clears the message, so that each format has to raise its own.
    remet_bulle();
  }
  // A ticket that is not in the journal prints nothing and says nothing.
  facture(99, 2);
  EXPECT_TRUE(traces.empty());
}

}  // namespace
