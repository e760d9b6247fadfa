// The supplier order screen and its royalty statement: what "Analyse" lists and how, the sales
// of a period, the accepted quantities, the A4 order form and statement, and the export file.
#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/base/cp1252.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "platform/print/printer.h"
#include "tests/article_tools/fournisseurs.h"
#include "tests/sale_entry/fixture.h"
#include "till/article_tools/comfou.h"

namespace {

namespace cf = commande_fournisseur;

// The defaults describe a stock-kept product of Dubois, so each test states just what matters to
// it. Minimum, royalty and percentage are texts because they are written into text subfields; an
// empty one means that no value is set.
struct Produit {
  std::string reference;
  float stock = 0;
  std::string mini{};
  double achat = 0;
  std::string fournisseur = "Dubois";
  std::string mode = "0";      // stock management
  std::string type = "1";      // kind of card
  std::string alpha{};
  std::string designation{};
  std::string redevance{};     // fixed royalty per unit
  std::string commission{};    // percentage
};

class Comfou : public VenteTest {
 protected:
  // The form is a single shared instance, shown without a modal loop, so tests act on it directly
  // between calls. That is also why TearDown and ouvre() unload it.
  comfou& c = ui::the<comfou>();
  std::deque<std::string> reponses;  // message box: "=text" types and validates, "oui", "non"
  std::vector<std::string> questions;
  std::string periode;               // what ch_perio answers
  std::vector<std::string> vus;      // editxt's paths

  void SetUp() override {
    VenteTest::SetUp();
    ASSERT_TRUE(GES_CLI::ouvre_fournisseurs());
    // Dubois is supplier 1 and therefore the one selected when the screen opens; Leroy serves as
    // the other supplier.
    ecrit_fournisseur(1, {.nom = "Dubois", .adresse = "Z.I. Nord", .ville = "75011 Paris", .compte = "C-123",
                          .contact = "M. Martin"});
    ecrit_fournisseur(2, {.nom = "Leroy"});
    // The question is recorded before it is answered, so `questions` lists the message boxes in
    // order. When no answer is queued the box is accepted, hence a test that wants a refusal has
    // to queue "non".
    reponse = [this](ui::Driver& d) {
      questions.push_back(g.msg_texte);
      const std::string r = reponses.empty() ? "oui" : reponses.front();
      if (!reponses.empty()) reponses.pop_front();
      if (r == "non") d.key(ui::vbKeyEscape);
      else if (r[0] == '=') {
        // The text after "=" goes into the entry field and is validated with button 6.
        d.control("Text2").set_text(r.substr(1));
        d.click("bt_prog", 6);
      } else d.key(ui::vbKeyReturn);
    };
    host->respond("ch_perio", [this](ui::Driver& d) {
      // The answer is both dates in a row, ten characters each, as in "01-03-202431-03-2024". An
      // empty text stands for a cancelled choice.
      g.texte_travail = periode;
      d.form().unload();
    }, -1);
    host->respond("editxt", [this](ui::Driver& d) {
      vus.push_back(g.titre_dialogue);
      d.form().unload();
    }, -1);
    g.mode_appel = 0;
  }
  void TearDown() override {
    // The form goes first, while the files it works on are still open; these are closed before the
    // base class tears down.
    if (c.loaded()) c.unload();
    g.mode_appel = 0;
    GES_CLI::fichier_fournisseurs().close();
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    VenteTest::TearDown();
  }

  // Returns the article number n. A product is spread over two files, the article and its
  // extension, both in record n + 1, and the article header must end up with the count n.
  int produit(const Produit& p) {
    const int n = ajoute({.reference = p.reference,
                          .designation = p.designation.empty() ? "Article " + p.reference : p.designation,
                          .famille = "B", .stock = p.stock});
    enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    a.prix_achat = p.achat;
    // Supplier, minimum, stock mode, kind and alphanumeric code are subfields of zone_infos; the
    // two royalty values lie in zone_complement of the extension file.
    ecrit_sous_champ(a.zone_infos, infos_article::fournisseur, p.fournisseur);
    ecrit_sous_champ(a.zone_infos, infos_article::stock_mini, p.mini);
    ecrit_sous_champ(a.zone_infos, infos_article::mode_stock, p.mode);
    ecrit_sous_champ(a.zone_infos, infos_article::type_fiche, p.type);
    ecrit_sous_champ(a.zone_infos, infos_article::code_alpha, p.alpha);
    EXPECT_TRUE(a.write(gesart::fichier_articles(), n + 1));
    enr_article_ext e = enr_article_ext::read(gesart::fichier_articles_ext(), n + 1);
    ecrit_sous_champ(e.zone_complement, complement_article::redevance_montant, p.redevance);
    ecrit_sous_champ(e.zone_complement, complement_article::redevance_pct, p.commission);
    EXPECT_TRUE(e.write(gesart::fichier_articles_ext(), n + 1));
    enr_article tete = enr_article::read(gesart::fichier_articles(), 1);
    // The header count is set to the article just added, so products must be added one after the
    // other, as ajoute numbers them.
    tete.nb_fiches = n;
    EXPECT_TRUE(tete.write(gesart::fichier_articles(), 1));
    return n;
  }
  static enr_journal_ventes ligne(const std::string& date, const std::string& ref, float q, double montant,
                                  const std::string& type = "L", const std::string& famille = "B") {
    enr_journal_ventes l;
    l.date = date;
    l.reference = ref;
    l.quantite = q;
    l.montant = montant;
    // The `code` field of a journal line is the family letter, which decides the VAT rate; the
    // article code itself is in `reference`.
    l.code = famille;
    l.type = type;
    return l;
  }
  void journal(const std::vector<enr_journal_ventes>& lignes) {
    // The handles held by the application are closed before the journal is rewritten through a
    // separate one.
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    recfile::File f;
    ASSERT_TRUE(f.open(g.chemin_donnees + CAISSE::nom_journal, enr_journal_ventes::size));
    enr_journal_ventes tete;
    tete.num_ticket = static_cast<int32_t>(lignes.size());
    ASSERT_TRUE(tete.write(f, 1));
    // The first line has index 0 and goes to record 2, behind the header that holds the count.
    for (size_t i = 0; i < lignes.size(); ++i) ASSERT_TRUE(lignes[i].write(f, static_cast<long>(i) + 2));
  }

  void ouvre(int mode = 0) {
    if (c.loaded()) c.unload();
    // The mode is set before show(), which reads it to choose the layout: 0 gives the order screen
    // and 5656 the royalty statement.
    g.mode_appel = mode;
    c.show();
  }
  // Selection and sort are set before button 4 is pressed, as a change to either one forgets the
  // rows already listed.
  void analyse(int selection, int tri = 0) {
    c.Combo1.set_list_index(selection);
    c.Combo3.set_list_index(tri);
    c.bouton(4);
  }
  // Returns the cells untrimmed, so the expected values have to include padding: 15 columns for a
  // reference and 40 for a designation.
  std::vector<std::string> rangee(int r) const {
    std::vector<std::string> v;
    for (int col = 0; col < 8; ++col) v.push_back(c.g1.text_matrix(r, col));
    return v;
  }
  std::vector<std::string> colonne(int col) const {
    std::vector<std::string> v;
    // Goes by the length of the list and not by the rows of the grid, which is filled up with
    // empty rows. Unlike rangee(), it trims the cells.
    for (int r = 1; r <= static_cast<int>(c.liste().size()); ++r) v.push_back(txt::trim(c.g1.text_matrix(r, col)));
    return v;
  }
};

TEST_F(Comfou, OpensOnShortagesByReferenceWithTheFirstSupplierAndTitlesOnly) {
  ouvre();
  EXPECT_EQ(c.caption(), "Commandes Fournisseurs");
  EXPECT_EQ(c.Combo1.text(), "Les articles en rupture");
  EXPECT_EQ(c.Combo3.text(), "Classé par référence");
  EXPECT_EQ(c.Combo2.text(), txt::pad_right("Dubois", 40));
  EXPECT_EQ(std::vector<std::string>({c.Text1.text(), c.Text3.text(), c.Text7.text(), c.Text8.text()}),
            std::vector<std::string>({"Z.I. Nord", "75011 Paris", "C-123", "M. Martin"}));
  EXPECT_EQ(rangee(0), (std::vector<std::string>{"Ref", "Désignation", "Dispo", "Mini", "Proposé", "Accepté",
                                                 "Px Achat", "Total"}));
  // An empty list still shows the minimum number of rows, so row 1 can be read before any
  // analysis.
  EXPECT_EQ(c.g1.rows(), comfou::lignes_minimum);
  EXPECT_EQ(rangee(1), std::vector<std::string>(8, ""));
  EXPECT_TRUE(c.Frame1.visible());
  EXPECT_FALSE(c.Frame2.visible());
  EXPECT_TRUE(c.bt_prog[3].visible());
}

TEST_F(Comfou, ShortagesProposeTheMissingQuantityOfTheSuppliersStockKeptProducts) {
  // A shortage means stock below the minimum, and the proposal is the difference: 10 - 4 = 6, and
  // 0 - (-2) = 2 for R3. R2 sits exactly at its minimum and is not short.
  produit({.reference = "R1", .stock = 4, .mini = "10", .achat = 2.5});
  produit({.reference = "R2", .stock = 10, .mini = "10", .achat = 1});           // at its minimum
  produit({.reference = "R3", .stock = -2, .mini = "0", .achat = 3});
  produit({.reference = "R4", .stock = 0, .mini = "5", .mode = "1"});            // no stock kept
  produit({.reference = "R5", .stock = 0, .mini = "5", .type = "0"});            // a service
  // The supplier name is compared exactly: neither another case nor a leading blank counts as
  // Dubois.
  produit({.reference = "R6", .stock = 0, .mini = "5", .fournisseur = "DUBOIS"});
  produit({.reference = "R7", .stock = 0, .mini = "5", .fournisseur = " Dubois"});
  // A designation that starts with "(NUL)" marks a deleted article, which is left out although its
  // stock is short.
  produit({.reference = "R8", .stock = 0, .mini = "5", .designation = "(NUL) supprimé"});
  produit({.reference = "R9", .stock = 0, .mini = "5", .fournisseur = "Leroy"});
  ouvre();
  analyse(cf::rupture);
  EXPECT_EQ(colonne(0), (std::vector<std::string>{"R1", "R3"}));
  EXPECT_EQ(rangee(1), (std::vector<std::string>{txt::pad_right("R1", 15), txt::pad_right("Article R1", 40), "4.00",
                                                 "10.00", "6.00", "6.00", "2.50", "15.00"}));
  EXPECT_EQ(rangee(2), (std::vector<std::string>{txt::pad_right("R3", 15), txt::pad_right("Article R3", 40), "-2.00",
                                                 "0.00", "2.00", "2.00", "3.00", "6.00"}));
  EXPECT_EQ(c.g1.rows(), comfou::lignes_minimum);
  // The sum of the two rows: 6 x 2.50 = 15.00 and 2 x 3.00 = 6.00.
  EXPECT_EQ(c.Label8.caption(), "21.00 ");
  // All the supplier's products: the one at its minimum too, with nothing proposed.
  analyse(cf::tous);
  EXPECT_EQ(colonne(0), (std::vector<std::string>{"R1", "R2", "R3"}));
  // With nothing missing, the proposed cell is blank while the total still reads "0.00".
  EXPECT_EQ(rangee(2)[4], "");
  EXPECT_EQ(rangee(2)[7], "0.00");
}

TEST_F(Comfou, KeysSortAsTextAndTheAlphanumericCodeStandsForTheReference) {
  produit({.reference = "9", .mini = "3", .designation = "Zèbre"});
  produit({.reference = "10", .mini = "1", .designation = "Ane"});
  produit({.reference = "11", .mini = "7", .alpha = "AB12"});
  ouvre();
  analyse(cf::tous);
  // Compared as text, "9" comes after "10" and "11".
  EXPECT_EQ(colonne(0), (std::vector<std::string>{"10", "11", "9"}));
  analyse(cf::tous, cf::par_designation);
  EXPECT_EQ(colonne(1), (std::vector<std::string>{"Ane", "Article 11", "Zèbre"}));
  // Switch 33 makes the alphanumeric code replace the reference in both the sort key and the grid.
  // Article 11 then sorts as "AB12" and moves from second place to last.
  m_switchi::ecrit_switch(33, 1);
  analyse(cf::tous);
  // The key is the reference on 15 columns, a colon and the minimum filled with zeros to nine
  // characters.
  EXPECT_EQ(c.liste().front().texte, txt::pad_right("10", 15) + ":000001.00");
  EXPECT_EQ(c.liste().back().texte, "AB12" + std::string(11, ' ') + ":000007.00");
  EXPECT_EQ(c.g1.text_matrix(3, 0), "AB12" + std::string(11, ' '));
  EXPECT_EQ(c.g1.text_matrix(3, 3), "7.00");
}

// REF1 keeps its two lines on the first and last day, as both bounds count: 2 - 1 = 1 sold for 24
// - 12 = 12, which is 10 without the 20 % tax. REF2 has an unknown family and takes the 10 % of
// family A: 11 / 1.10 = 10.
TEST_F(Comfou, PeriodSalesAreSummedPerReferenceExcludingVat) {
  g.tab_taux_tva[1] = 20;
  g.tab_taux_tva[0] = 10;
  std::vector<enr_journal_ventes> l = {
      ligne("01-03-2024", "REF1", 2, 24),
      ligne("31-03-2024", "REF1", -1, -12),
      ligne("28-02-2024", "REF1", 5, 60),            // before the period
      ligne("01-04-2024", "REF1", 5, 60),            // after it
      ligne("15-03-2024", "REF1", 5, 60, "T"),        // not an article line
      ligne("15-03-2024", "", 5, 60),                 // no reference
      ligne("15-03-2024", "REF1", 0, 60),             // no quantity
      ligne("15-03-2024", "REF2", 1234567, 11, "L", "z"),  // no family "z": the rate of "A"
  };
  // More references than a fixed table of 5000 would hold.
  for (int i = 0; i < 5001; ++i) l.push_back(ligne("10-03-2024", "N" + std::to_string(i), 1, 1.2));
  journal(l);
  std::vector<cf::TotalPeriode> t;
  std::string erreur;
  // The bounds are given as year, month, day, while the journal lines hold day-month-year; the
  // dates must be turned round before they can be compared.
  ASSERT_TRUE(cf::ventes_periode("20240301", "20240331", t, erreur)) << erreur;
  // REF1, REF2 and the 5001 numbered references. They come in order of first appearance, so N5000
  // is last, at index 5002.
  ASSERT_EQ(t.size(), 5003u);
  EXPECT_EQ(t[0].reference, txt::pad_right("REF1", 15));
  EXPECT_DOUBLE_EQ(t[0].quantite, 1);
  EXPECT_DOUBLE_EQ(t[0].montant, 10);
  EXPECT_DOUBLE_EQ(t[1].quantite, 1234567);
  EXPECT_DOUBLE_EQ(t[1].montant, 10);
  EXPECT_EQ(t[5002].reference, txt::pad_right("N5000", 15));
  EXPECT_DOUBLE_EQ(t[5002].montant, 1);
  // A to-date before the from-date keeps nothing.
  ASSERT_TRUE(cf::ventes_periode("20240331", "20240301", t, erreur));
  // The vector still held the 5003 totals of the first call, so this also checks that a call
  // starts from an empty result.
  EXPECT_TRUE(t.empty());
}

TEST_F(Comfou, ThePeriodSelectionOrdersWhatWasSoldLessTheStock) {
  g.tab_taux_tva[1] = 20;
  produit({.reference = "REF1", .stock = 1, .achat = 2});
  produit({.reference = "REF2", .stock = 0, .fournisseur = "Leroy"});
  // REF1 alone can be ordered from Dubois: REF2 belongs to Leroy, and INCONNU has no article.
  journal({ligne("05-03-2024", "REF1", 4, 48), ligne("05-03-2024", "REF2", 4, 48),
           ligne("05-03-2024", "INCONNU", 4, 48)});
  ouvre();
  periode = "01-03-202431-03-2024";
  analyse(cf::periode);
  EXPECT_EQ(rangee(0)[4], "Vendus");
  EXPECT_EQ(rangee(0)[5], "Commander");
  EXPECT_EQ(c.liste().size(), 1u);
  // The entry carries the quantity sold, padded to nine columns, and the turnover without tax, 48
  // / 1.20 = 40.00, padded to ten.
  EXPECT_EQ(c.liste()[0].texte, txt::pad_right("REF1", 15) + ":4.00     :40.00     ");
  // Four were sold and one is in stock, so three are proposed: 3 x 2.00 = 6.00.
  EXPECT_EQ(rangee(1), (std::vector<std::string>{txt::pad_right("REF1", 15), txt::pad_right("Article REF1", 40),
                                                 "1.00", "4.00", "3.00", "3.00", "2.00", "6.00"}));
  EXPECT_EQ(c.Label8.caption(), "6.00 ");
  // A cancelled period: the grid is emptied under the period titles, the total is left as it was.
  periode.clear();
  c.bouton(4);
  EXPECT_EQ(rangee(0)[5], "Commander");
  EXPECT_EQ(rangee(1), std::vector<std::string>(8, ""));
  EXPECT_EQ(c.Label8.caption(), "6.00 ");
}

// Journal lines of a customer card, consignment item or badge code are skipped, whatever number
// their index entry holds.
TEST_F(Comfou, ThePeriodSelectionSkipsCodesOfOtherKinds) {
  produit({.reference = "REF1", .stock = 1, .achat = 2});
  // Every index entry below holds the number of REF1 itself. If the kind of entry were ignored,
  // these lines would count as sales of REF1 and the product would be listed.
  const std::string n = std::to_string(GES_ART::cherche_article("REF1"));
  const std::pair<const char*, const char*> codes[] = {
      {"2990000000017", "1"}, {"DEP01", "2"}, {"BADGE5", "6"}, {"2990000000024", "-99"}};
  std::vector<enr_journal_ventes> lignes;
  for (const auto& [code, type] : codes) {
    ASSERT_TRUE(GES_ART::ajoute_cle_index(code, n, type));
    lignes.push_back(ligne("05-03-2024", code, 4, 48));
  }
  journal(lignes);
  ouvre();
  periode = "01-03-202431-03-2024";
  analyse(cf::periode);
  EXPECT_TRUE(c.liste().empty()) << c.liste()[0].texte;
}

TEST_F(Comfou, ChangingSupplierSelectionOrSortForgetsTheAnalysis) {
  produit({.reference = "R1", .stock = 4, .mini = "10", .achat = 2.5});
  ouvre();
  struct Cas {
    const char* nom;
    std::function<void()> change;
  };
  const Cas cas[] = {
      {"fournisseur", [this] { c.Combo2.set_list_index(1); }},
      {"sélection", [this] { c.Combo1.set_list_index(cf::tous); }},
      {"tri", [this] { c.Combo3.set_list_index(cf::par_designation); }},
  };
  for (const Cas& k : cas) {
    // The first case leaves the second supplier selected, so Dubois is chosen again each round;
    // analyse() resets the other two lists.
    c.Combo2.set_list_index(0);
    analyse(cf::rupture);
    ASSERT_EQ(c.liste().size(), 1u) << k.nom;
    k.change();
    EXPECT_TRUE(c.liste().empty()) << k.nom;
    EXPECT_EQ(rangee(1), std::vector<std::string>(8, "")) << k.nom;
    // The total becomes empty and not "0.00 ", which tells a forgotten analysis from one that adds
    // up to nothing.
    EXPECT_EQ(c.Label8.caption(), "") << k.nom;
  }
}

TEST_F(Comfou, AcceptedQuantitiesTypedOrZeroed) {
  produit({.reference = "R1", .stock = 4, .mini = "10", .achat = 2.5});
  produit({.reference = "R2", .stock = 0, .mini = "2", .achat = 1});
  ouvre();
  analyse(cf::rupture);
  questions.clear();
  struct Cas {
    std::string reponse;
    std::string accepte, total, somme;
  };
  // R2 adds a constant 2.00 to the sum: 8 x 2.50 + 2.00 = 22.00. A decimal comma is accepted, and
  // text that is no number counts as 0. The refusal comes last and must leave the 0.00 of the
  // round before, so the order of the cases matters.
  const Cas cas[] = {{"=8", "8.00", "20.00", "22.00 "}, {"=2,5", "2.50", "6.25", "8.25 "}, {"=abc", "0.00", "0.00", "2.00 "},
                     {"non", "0.00", "0.00", "2.00 "}};
  for (const Cas& k : cas) {
    reponses = {k.reponse};
    // The click is in column 3 while the value changes in column 5: a click on another cell of the
    // row opens the entry too.
    c.g1.click_cell(1, 3);
    EXPECT_EQ(c.g1.text_matrix(1, 5), k.accepte) << k.reponse;
    EXPECT_EQ(c.g1.text_matrix(1, 7), k.total) << k.reponse;
    EXPECT_EQ(c.Label8.caption(), k.somme) << k.reponse;
  }
  // The part after "|" is the proposed answer, here the accepted quantity of 6.00 before the first
  // change.
  EXPECT_EQ(questions.front(), txt::pad_right("Article R1", 40) + " : Entrez la quantité à commander ?|6.00");
  questions.clear();
  c.g1.click_cell(10, 5);  // an empty row
  EXPECT_TRUE(questions.empty());
  reponses = {"oui"};
  c.bouton(2);
  EXPECT_EQ(questions, std::vector<std::string>{"Confirmez la remise à zéro de toutes les zones quantité acceptée ?"});
  // Zeroing blanks the accepted quantity and the row total but keeps the proposed quantity, so the
  // proposal can still be read.
  EXPECT_EQ(std::vector<std::string>({c.g1.text_matrix(2, 5), c.g1.text_matrix(2, 7), c.g1.text_matrix(2, 4)}),
            std::vector<std::string>({"", "", "2.00"}));
  EXPECT_EQ(c.Label8.caption(), "0.00 ");
}

// ---- Printing ---------------------------------------------------------------------------------
TEST_F(Comfou, EscapeClosesAsFinDoes) {
  ouvre();
  ui::Driver(c).key(ui::vbKeyEscape);
  EXPECT_FALSE(c.loaded());
}

// Prints to the PDF printer with recording on, so tests can check texts and positions without
// reading the file. Each printed page is recorded as a document of its own, numbered from 1.
// Calling set_recording(true) again starts an empty record, which tests use between two printings.
class ComfouImpression : public Comfou {
 protected:
  testsupport::TempDir pdf;
  void SetUp() override {
    Comfou::SetUp();
    print::ensure_application();
    print::set_pdf_folder(pdf.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    print::current().set_recording(true);
  }
  void TearDown() override {
    print::current().set_recording(false);
    Comfou::TearDown();
  }
  // The supplier's n products, each short of `manque` (0: none missing).
  void produits(int n, int manque = 1) {
    // The numbers are filled to three digits so that text order equals numeric order: P033 is the
    // 33rd row. With a price of 1 and one unit missing, the order total equals the number of
    // products.
    for (int i = 1; i <= n; ++i)
      produit({.reference = "P" + txt::zeros(i, 3), .stock = 0, .mini = std::to_string(manque), .achat = 1});
  }
  static std::vector<print::Drawn> textes(int document) {
    std::vector<print::Drawn> v;
    for (const auto& d : print::current().recorded())
      if (d.kind == print::Drawn::Kind::text && d.document == document) v.push_back(d);
    return v;
  }
  // Finds the first text equal to t, or null. The pointer leads into v, so a caller that reads its
  // fields must keep the vector in a variable; a temporary one suits a mere comparison with null.
  static const print::Drawn* texte(const std::vector<print::Drawn>& v, const std::string& t) {
    for (const auto& d : v)
      if (d.text == t) return &d;
    return nullptr;
  }
  static int lignes_articles(const std::vector<print::Drawn>& v) {
    return static_cast<int>(std::count_if(v.begin(), v.end(), [](const print::Drawn& d) {
      // Article rows are recognised by a text starting with "P" in the reference column, which
      // ends at 2200; this leaves out the price heading further right.
      return d.x1 < 2200 && txt::starts_with(d.text, "P") && d.text != "Page N° 2";
    }));
  }
  static int documents() {
    // The highest document number is the page count, and 0 means that nothing was printed.
    int n = 0;
    for (const auto& d : print::current().recorded()) n = std::max(n, d.document);
    return n;
  }
};

TEST_F(ComfouImpression, TheOrderFormRunsOverPagesWithItsHeadAndFoot) {
  produits(77);
  ouvre();
  analyse(cf::tous);
  questions.clear();
  c.bouton(1);
  EXPECT_EQ(questions, std::vector<std::string>{"Confirmez l'impression du bon de commande ?"});
  ASSERT_EQ(documents(), 3);
  const auto p1 = textes(1), p2 = textes(2), p3 = textes(3);
  // The first page has room for 32 rows below the supplier's block and a following page for 44, so
  // 77 products leave one row for the third page.
  EXPECT_EQ(std::vector<int>({lignes_articles(p1), lignes_articles(p2), lignes_articles(p3)}),
            std::vector<int>({32, 44, 1}));
  struct Place {
    const std::vector<print::Drawn>* page;
    std::string texte;
    double x, y;
    bool fin;  // x is where the text ends
  };
  // Rows start at 4450 on the first page and at 750 on the next ones, which repeat just the
  // supplier name and the page number above the titles. The total, date and signature stand at the
  // foot of the last page.
  const Place places[] = {
      {&p1, txt::pad_right("Dubois", 40), 6000, 2500, false}, {&p1, "Z.I. Nord", 6000, 2800, false},
      {&p1, "75011 Paris", 6000, 3400, false},                {&p1, ": C-123", 1200, 3100, false},
      {&p1, "Contact", 100, 3400, false},                      {&p1, "P001", 150, 4450, false},
      {&p1, "Suite page N° 2", 11000, 14100, true},           {&p2, txt::pad_right("Dubois", 40), 100, 0, false},
      {&p2, "Page N° 2", 11000, 0, true},                     {&p2, "P033", 150, 750, false},
      {&p2, "Suite page N° 3", 11000, 14100, true},           {&p3, "Page N° 3", 11000, 0, true},
      {&p3, "Total H.T. :", 8600, 14100, false},              {&p3, "77.00 ", 11000, 14100, true},
      {&p3, "Date ", 100, 14350, false},                       {&p3, "Signature", 6000, 14350, false},
  };
  for (const Place& p : places) {
    const print::Drawn* d = texte(*p.page, p.texte);
    ASSERT_NE(d, nullptr) << p.texte;
    // Right-aligned texts are checked at their end, since their start depends on the width of the
    // font.
    EXPECT_NEAR(p.fin ? d->x2 : d->x1, p.x, 1) << p.texte;
    EXPECT_NEAR(d->y1, p.y, 1) << p.texte;
  }
  EXPECT_EQ(texte(p1, "Total H.T. :"), nullptr);
}

TEST_F(ComfouImpression, ThirtyTwoRowsLeaveTheFootOnAPageOfTitlesAndZeroRowsCanBeDropped) {
  // Exactly as many rows as the first page holds: the foot no longer fits there and moves to a
  // second page, which has titles but no rows.
  produits(32);
  ouvre();
  analyse(cf::tous);
  c.bouton(1);
  ASSERT_EQ(documents(), 2);
  EXPECT_EQ(lignes_articles(textes(2)), 0);
  EXPECT_NE(texte(textes(2), "Signature"), nullptr);
  EXPECT_NE(texte(textes(2), "Désignation"), nullptr);

  print::current().set_recording(true);
  reponses = {"oui"};
  // After the zeroing, one row is given a quantity again; with the option on, that row, P002, is
  // the one that gets printed.
  c.bouton(2);  // every accepted quantity blanked
  reponses = {"=3"};
  c.g1.click_cell(2, 5);
  c.bascule_option(2);  // "Supprime quantité à zéro"
  reponses = {"oui"};
  c.bouton(1);
  EXPECT_EQ(documents(), 1);
  EXPECT_EQ(lignes_articles(textes(1)), 1);
  EXPECT_NE(texte(textes(1), "P002"), nullptr);
  // A refused confirmation prints nothing.
  print::current().set_recording(true);
  reponses = {"non"};
  c.bouton(1);
  EXPECT_EQ(documents(), 0);
}

// A page that cannot be sent stops the form and is told.
TEST_F(ComfouImpression, APageThatCannotBeSentIsTold) {
  // Forty rows need two pages, so stopping after the first failed page can be seen from the
  // missing foot.
  produits(40);
  ouvre();
  analyse(cf::tous);
  print::set_pdf_folder(pdf.path() + "absent/dossier/");
  questions.clear();
  c.bouton(1);
  // The first question is the print confirmation, the second the error message. Its wording is not
  // compared, just that it is not empty.
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_FALSE(questions[1].empty());
  EXPECT_EQ(texte(textes(2), "Signature"), nullptr);
  print::set_pdf_folder(pdf.path());
}

// ---- Export -----------------------------------------------------------------------------------

class ComfouExport : public Comfou {
 protected:
  // Form7 is replaced by a script that exchanges values through the shared state: it receives a
  // settings key in format_export_ref and a proposed file name in titre_dialogue, and returns the
  // path in msg_texte and the layout in format_export_ref.
  testsupport::TempDir dossier;
  std::string choix;    // path the chooser answers
  std::string options;  // layout it answers
  std::string cle;      // key it was given

  void SetUp() override {
    Comfou::SetUp();
    host->respond("Form7", [this](ui::Driver& d) {
      // The key has to be saved first, because the same field is overwritten with the layout two
      // lines below.
      cle = g.format_export_ref + "|" + g.titre_dialogue;
      g.msg_texte = choix;
      g.format_export_ref = options;
      d.form().unload();
    }, -1);
  }
  std::string lit(const std::string& chemin) {
    // Binary mode keeps the line ends and the single-byte characters as they are in the file, so
    // the comparison is byte for byte.
    std::ifstream in(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

TEST_F(ComfouExport, TheOrderFileHoldsTheChosenZones) {
  produit({.reference = "R1", .stock = 4, .mini = "10", .achat = 2.5, .designation = "Vis \"6 pans\"; inox"});
  produit({.reference = "R2", .stock = 3, .mini = "10", .achat = 1});
  ouvre();
  analyse(cf::tous);
  reponses = {"=0"};
  // Sets the accepted quantity of R2 from the proposed 7 to 0. The row stays in the file with
  // "0.00", so a zero quantity does not drop it from the export.
  c.g1.click_cell(2, 5);
  choix = dossier.path() + "commande.txt";
  // After the marker "#P#" come the separator, the quote character and a 1 for a title line. A
  // blank in place of the quote character means no quotes.
  options = "#P#;\"1";
  c.bouton(3);
  EXPECT_EQ(cle, "REF_COM_FOU|Export_commande.txt");
  // A quote inside a value is doubled. The designation is padded to 40 columns before that, and
  // the two added quotes make it 42. The separator inside the quotes is kept.
  const std::string r1 = "\"Dubois\";\"C-123\";\"" + txt::pad_right("R1", 15) + "\";\"" +
                         txt::pad_right("Vis \"\"6 pans\"\"; inox", 42) + "\";\"4.00\";\"10.00\";\"6.00\";\"2.50\";\"15.00\";";
  EXPECT_EQ(lit(choix),
            cp1252::encode("\"Fournisseur\";\"N° Compte\";\"Ref\";\"Désignation\";\"Dispo\";\"Mini\";\"Quantité\";"
                           "\"Px Unit\";\"Total H.T.\";\r\n" +
                           r1 + "\r\n\"Dubois\";\"C-123\";\"" + txt::pad_right("R2", 15) + "\";\"" +
                           txt::pad_right("Article R2", 40) + "\";\"3.00\";\"10.00\";\"0.00\";\"1.00\";\"0.00\";\r\n"));
  // The file just written is handed to the text viewer, once.
  EXPECT_EQ(vus, std::vector<std::string>{choix});

  // Both zone options off, no quotes, no title line: five zones, a separator inside a value blanked.
  c.bascule_option(3);
  // With both options off, stock, minimum, unit price and total are left out. Without quotes a
  // semicolon in the designation would split the field, so it becomes a blank, which gives two
  // blanks before "inox".
  c.bascule_option(4);
  options = "#P#; 0";
  c.bouton(3);
  EXPECT_EQ(lit(choix), cp1252::encode("Dubois;C-123;" + txt::pad_right("R1", 15) + ";" +
                                       txt::pad_right("Vis \"6 pans\"  inox", 40) + ";6.00;\r\nDubois;C-123;" +
                                       txt::pad_right("R2", 15) + ";" + txt::pad_right("Article R2", 40) +
                                       ";0.00;\r\n"));
}

TEST_F(ComfouExport, APathThatCannotBeWrittenIsToldAndNothingShown) {
  produit({.reference = "R1", .stock = 4, .mini = "10", .achat = 2.5});
  ouvre();
  analyse(cf::tous);
  // The subfolder does not exist, so the file cannot be created. The error is the single message,
  // and the viewer must not open.
  choix = dossier.path() + "absent/commande.txt";
  options = "#P#;\"1";
  questions.clear();
  c.bouton(3);
  EXPECT_EQ(questions, std::vector<std::string>{"Erreur d'exportation, vérifiez le chemin !"});
  EXPECT_TRUE(vus.empty());
  // A cancelled chooser writes nothing.
  choix.clear();
  c.bouton(3);
  // Still the one message from before: a cancelled choice ends the export silently.
  EXPECT_EQ(questions.size(), 1u);
}

// ---- Royalties --------------------------------------------------------------------------------

TEST_F(Comfou, RoyaltyRowsFollowTheirSwitches) {
  g.tab_taux_tva[1] = 25;
  // Parameter 40 holds the period offered when the royalty screen opens, both dates in a row as
  // the period chooser returns them.
  CAIS_INI::ecrit_parametre(40, "01-03-202431-03-2024");
  produit({.reference = "R1", .redevance = "1.50", .commission = "10"});
  produit({.reference = "R2", .redevance = "1.00", .commission = ""});
  journal({ligne("05-03-2024", "R1", 3, 125), ligne("05-03-2024", "R2", 2, 50)});
  ouvre(5656);
  EXPECT_EQ(c.caption(), "Redevances et Commissions");
  EXPECT_EQ(std::vector<std::string>({c.Text4.text(), c.Text5.text()}),
            std::vector<std::string>({"01-03-2024", "31-03-2024"}));
  EXPECT_FALSE(c.Combo1.visible());
  EXPECT_FALSE(c.Frame1.visible());
  EXPECT_TRUE(c.Frame2.visible());
  EXPECT_FALSE(c.bt_prog[3].visible());
  EXPECT_EQ(rangee(0), (std::vector<std::string>{"Ref", "Désignation", "Quantité", "Redevance", "CA réalisé",
                                                 "% Comm", "Montant", "Total"}));
  c.bouton(4);
  // With both switches off, a row shows the quantity sold but neither royalty nor commission, and
  // its total is 0.00.
  EXPECT_EQ(rangee(1), (std::vector<std::string>{txt::pad_right("R1", 15), txt::pad_right("Article R1", 40), "3.00", "", "", "", "",
                                                 "0.00"}));
  c.bascule_option(0);
  c.bascule_option(1);
  EXPECT_EQ(rangee(1)[7], "0.00");  // a switch acts at the next analysis
  c.bouton(4);
  // Royalty is 3 x 1.50 = 4.50. Commission is 10 % of the turnover without tax, 125 / 1.25 =
  // 100.00, hence 10.00, and the row total is 14.50.
  EXPECT_EQ(rangee(1), (std::vector<std::string>{txt::pad_right("R1", 15), txt::pad_right("Article R1", 40), "3.00", "4.50", "100.00",
                                                 "10", "10.00", "14.50"}));
  // R2 has no percentage, so its rate and commission cells stay blank and the total is the royalty
  // alone, 2 x 1.00.
  EXPECT_EQ(rangee(2), (std::vector<std::string>{txt::pad_right("R2", 15), txt::pad_right("Article R2", 40), "2.00", "2.00", "40.00",
                                                 "", "", "2.00"}));
  EXPECT_EQ(c.Label8.caption(), "16.50 ");
  // The order actions are not offered here.
  questions.clear();
  // Changing a quantity, zeroing and exporting belong to the order screen; in this mode they must
  // neither ask nor alter a row.
  c.g1.click_cell(1, 5);
  c.bouton(2);
  c.bouton(3);
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(rangee(1)[7], "14.50");
  // A to-date before the from-date lists nothing.
  c.Text5.set_text("01-02-2024");
  c.bouton(4);
  EXPECT_TRUE(c.liste().empty());
  EXPECT_EQ(c.Label8.caption(), "0.00 ");
  // The period area asks the period; a cancelled chooser keeps the dates shown.
  ui::Driver d(c);
  periode = "01-01-202431-01-2024";
  // The label and the image both open the period chooser. The second click answers with an empty
  // text, so the January dates of the first must remain.
  d.click("Label13");
  periode.clear();
  d.click("Image1");
  EXPECT_EQ(std::vector<std::string>({c.Text4.text(), c.Text5.text()}),
            std::vector<std::string>({"01-01-2024", "31-01-2024"}));
}

TEST_F(ComfouImpression, TheRoyaltyStatementPrintsSixColumns) {
  CAIS_INI::ecrit_parametre(40, "01-03-202431-03-2024");
  g.tab_taux_tva[1] = 25;
  produit({.reference = "R1", .redevance = "1.50", .commission = "10"});
  // One sale is enough: 125 with 25 % tax gives a turnover of 100.00, an amount that no printed
  // column holds and whose absence can therefore be checked below.
  journal({ligne("05-03-2024", "R1", 3, 125)});
  ouvre(5656);
  c.bascule_option(0);
  c.bascule_option(1);
  c.bouton(4);
  questions.clear();
  c.bouton(1);
  EXPECT_EQ(questions, std::vector<std::string>{"Confirmez l'impression du borderau ?"});
  const auto t = textes(1);
  // Cells end 35 twips before the next column's edge; titles are centred in their column.
  const std::pair<std::string, double> fins[] = {{"3.00", 7400 - 35}, {"4.50", 8600 - 35}, {"10.00", 9800 - 35},
                                                 {"14.50", 11000 - 35}};
  for (const auto& [texte_cellule, x] : fins) {
    const print::Drawn* d = texte(t, texte_cellule);
    ASSERT_NE(d, nullptr) << texte_cellule;
    // Figures are right-aligned, so the end of the text is compared. The reference is left-aligned
    // and checked at its start, 50 twips inside the column.
    EXPECT_NEAR(d->x2, x, 1) << texte_cellule;
  }
  ASSERT_NE(texte(t, "R1"), nullptr);
  EXPECT_NEAR(texte(t, "R1")->x1, 150, 1);
  const std::tuple<std::string, double, double> titres[] = {{"Référence", 100, 2200}, {"Commission", 8600, 9800},
                                                            {"Total H.T.", 9800, 11000}};
  for (const auto& [titre, gauche, droite] : titres) {
    const print::Drawn* d = texte(t, titre);
    ASSERT_NE(d, nullptr) << titre;
    // The middle of the title is compared with the middle of its column: "Commission" between 8600
    // and 9800 should be centred on 9200.
    EXPECT_NEAR((d->x1 + d->x2) / 2, (gauche + droite) / 2, 20) << titre;
  }
  EXPECT_EQ(texte(t, "100.00"), nullptr);  // turnover and rate are not printed
  EXPECT_NE(texte(t, "Signature"), nullptr);
}

}  // namespace
