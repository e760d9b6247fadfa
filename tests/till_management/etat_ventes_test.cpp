// The detailed sales report's figures: which journal lines count and into which row, the
// figures and totals of the lines, the card passages, and sums too large for the old fields.
#include "till/till_management/etat_ventes.h"

#include <functional>

#include "common/documents/rapport_outils.h"
#include "common/vouchers/avoir_mod.h"
#include "common/vouchers/boncadomod.h"
#include "tests/till_management/etat_ventes_fixture.h"

namespace {

// Checks the report's calculation without its screen, in the two stages it runs through.
// `accumule` reads the journal file under a set of criteria and gives unsorted rows and a general
// total; `compose` turns rows and a total into numbered, formatted table lines. Tests of the first
// stage write a journal, while most tests of the second build their rows by hand, so a wrong
// figure points to one stage. `rangees` and `lignes` flatten the results to strings, which lets
// one comparison cover each cell.
class EtatVentes : public DossierEtatVentes {
 protected:
  // Criteria take dates as year, month, day without separators, while journal lines carry
  // day-month-year. Lines dated 10-01-2024 therefore fall inside this period.
  static etat_ventes::Criteres janvier() {
    etat_ventes::Criteres c;
    c.debut = "20240101";
    c.fin = "20240131";
    return c;
  }
  // Each row as "reference|multi-stock|letter|quantity|amount".
  std::vector<std::string> rangees(const etat_ventes::Criteres& c, double* total = nullptr) {
    // The general total is handed back apart from the rows because it can exceed their sum: some
    // amounts enter it without getting a row.
    const etat_ventes::Cumuls r = etat_ventes::accumule(chemin_journal(), c);
    if (total) *total = r.total_general;
    std::vector<std::string> out;
    for (const auto& x : r.rangees)
      out.push_back(x.reference + "|" + x.multi_stock + "|" + x.lettre + "|" + rapport::fixe(x.quantite, 2) + "|" +
                    rapport::fixe(x.montant, 2));
    return out;
  }
  // Lines of the table as "row:cells 0 to 8 joined by |".
  static std::vector<std::string> lignes(const etat_ventes::Tableau& t) {
    // The row number is kept in the text because blank rows are not in `lignes`; a jump from 3 to
    // 5 is how a test sees that row 4 stays empty.
    std::vector<std::string> out;
    for (const auto& l : t.lignes) {
      std::string s = std::to_string(l.numero) + ":";
      for (size_t c = 0; c < l.cellules.size(); ++c) s += (c ? "|" : "") + l.cellules[c];
      out.push_back(s);
    }
    return out;
  }
};

// Each case writes a new journal and starts again from January's criteria, so cases do not
// influence each other. Rows are expected in the order in which the journal first brings them up,
// not sorted: in the first case family B comes before A.
TEST_F(EtatVentes, LignesRetenuesEtRangees) {
  struct Cas {
    const char* nom;
    std::vector<enr_journal_ventes> journal;
    std::function<void(etat_ventes::Criteres&)> criteres;
    std::vector<std::string> attendu;
    double total;
  };
  // Two cases turn on the total line that closes a ticket. A ticket begun on 31-12-2023 and closed
  // on 01-01-2024 belongs wholly to December, so its 2.00 and 4.00 both drop out of January. A
  // 25.00 line without family counts in the general total when it settles a credit, but not when
  // the total line after it has the code ACH.
  const std::vector<Cas> cas = {
      {"a sale by family key counts 1 when its quantity is 0, an article line 0",
       {vente("10-01-2024", "B  ", 5, "", 0), vente("10-01-2024", "A  ", 3, "COCA", 0)},
       {},
       {"Sans Code (B)  |      |B|1.00|5.00", "COCA           |      |A|0.00|3.00"},
       8},
      {"articles not detailed: one row per family, split by multi-stock code",
       {vente("10-01-2024", "B  ", 2, "PAIN", 2, "0102:000001#_010203"), vente("10-01-2024", "B  ", 1, "PAIN", 0),
        vente("10-01-2024", "B  ", 4, "")},
       [](etat_ventes::Criteres& c) { c.sans_detail_articles = true; },
       {"Sans Code (B)  |010203|B|2.00|2.00", "Sans Code (B)  |      |B|2.00|5.00"},
       7},
      {"multi-stocks not detailed",
       {vente("10-01-2024", "B  ", 2, "PAIN", 2, "0102:000001#_010203"), vente("10-01-2024", "B  ", 1, "PAIN", 1)},
       [](etat_ventes::Criteres& c) { c.sans_multi_stocks = true; },
       {"PAIN           |      |B|3.00|3.00"},
       3},
      {"total lines never count; a credit settlement passes no family but is in the total",
       {vente("10-01-2024", "A  ", 3, "COCA"), total("10-01-2024", 3),
        ligne("10-01-2024", "   ", 20, "", 1, "0102:000001")},
       {},
       {"COCA           |      |A|1.00|3.00"},
       23},
      {"user 01 on post 02 only",
       {vente("10-01-2024", "A  ", 3, "COCA"), vente("10-01-2024", "A  ", 4, "COCA", 1, "0103:000001"),
        vente("10-01-2024", "A  ", 5, "COCA", 1, "0202:000001")},
       [](etat_ventes::Criteres& c) {
         // The marks must match on both halves: 0103 has the right user on another post, 0202 the
         // right post with another user, so only the 3.00 line is left, in the rows and in the
         // total.
         c.utilisateur = "01";
         c.poste = "02";
       },
       {"COCA           |      |A|1.00|3.00"},
       3},
      {"the period across the change of year",
       {vente("30-12-2023", "A  ", 1, "EAU"), total("30-12-2023", 1), vente("31-12-2023", "A  ", 2, "EAU"),
        total("31-12-2023", 2), vente("01-01-2024", "A  ", 4, "EAU"), total("01-01-2024", 4),
        vente("02-01-2024", "A  ", 8, "EAU"), total("02-01-2024", 8), vente("03-01-2024", "A  ", 16, "EAU")},
       [](etat_ventes::Criteres& c) {
         // Both ends are included: 2 + 4 + 8 = 14, while the 1.00 of 30 December and the 16.00 of
         // 3 January stay out. Day-month-year text compared as it stands would put 31-12-2023
         // after 02-01-2024.
         c.debut = "20231231";
         c.fin = "20240102";
       },
       {"EAU            |      |A|3.00|14.00"},
       14},
      {"free lines only",
       {vente("10-01-2024", "A  ", 0, "EAU"), vente("10-01-2024", "A  ", 2, "EAU")},
       [](etat_ventes::Criteres& c) { c.gratuits = true; },
       {"EAU            |      |A|1.00|0.00"},
       0},
      {"free lines are left out otherwise",
       {vente("10-01-2024", "A  ", 0, "EAU"), vente("10-01-2024", "A  ", 2, "EAU")},
       {},
       {"EAU            |      |A|1.00|2.00"},
       2},
      {"discounted lines only",
       [] {
         // Two units at 10 make 20, so a line of 18 is discounted.
         auto remise = vente("10-01-2024", "A  ", 18, "COCA", 2);
         remise.prix_unitaire = 10;
         // Three times 0.1 is slightly more than 0.3 in double precision, so this full-price line
         // would pass for a discounted one if the two amounts were compared bit for bit.
         auto plein = vente("10-01-2024", "A  ", 0.3, "EAU", 3);
         plein.prix_unitaire = 0.1;
         return std::vector<enr_journal_ventes>{remise, plein, vente("10-01-2024", "A  ", 5, "EAU")};
       }(),
       [](etat_ventes::Criteres& c) { c.remises = true; },
       {"COCA           |      |A|2.00|18.00"},
       18},
      {"a supplier and a category: lines without a known article are dropped",
       {vente("10-01-2024", "A  ", 3, "COCA"), vente("10-01-2024", "A  ", 1, "EAU"), vente("10-01-2024", "A  ", 1, ""),
        vente("10-01-2024", "A  ", 1, "INCONNU")},
       [](etat_ventes::Criteres& c) {
         // Both criteria are given at a fixed width, 40 characters for the supplier and 15 for the
         // category, padded with blanks. EAU is a known article but has neither, so it is dropped
         // along with the empty and the unknown reference.
         c.fournisseur = txt::pad_right("Fournisseur Un", 40);
         c.categorie = "BOI" + std::string(12, ' ');
       },
       {"COCA           |      |A|1.00|3.00"},
       3},
      {"lines without article left out",
       {vente("10-01-2024", "B  ", 1, ""), vente("10-01-2024", "B  ", 2, "PAIN")},
       [](etat_ventes::Criteres& c) { c.sans_fiche = true; },
       {"PAIN           |      |B|1.00|2.00"},
       2},
      {"a family selection keeps its families; the others stay in the total",
       {vente("10-01-2024", "A  ", 3, "COCA"), vente("10-01-2024", "B  ", 2, "PAIN"), vente("10-01-2024", "C  ", 7, "")},
       [](etat_ventes::Criteres& c) { c.familles = "A C" + std::string(17, ' '); },
       {"COCA           |      |A|1.00|3.00", "Sans Code (C)  |      |C|1.00|7.00"},
       12},
      {"a ticket counts on the day of its first line; a depositor's payout is no sale",
       {vente("31-12-2023", "A  ", 2, "EAU"), vente("01-01-2024", "A  ", 4, "EAU"), total("01-01-2024", 6),
        ligne("10-01-2024", "   ", 25, "", 0, "0102:000001"), ligne("10-01-2024", "ACH", 25, "", 7, "0102:000001", "T"),
        vente("10-01-2024", "A  ", 1, "EAU")},
       {},
       {"EAU            |      |A|1.00|1.00"},
       1},
      {"a customer's tickets: the total line that follows decides; none after the count",
       {vente("10-01-2024", "A  ", 3, "COCA"), vente("10-01-2024", "A  ", 1, "EAU"), total("10-01-2024", 4, 37),
        vente("10-01-2024", "A  ", 5, "COCA"), total("10-01-2024", 5, 12), vente("10-01-2024", "A  ", 6, "COCA"),
        total("10-01-2024", 6, 37)},
       [](etat_ventes::Criteres& c) { c.client = 37; },
       {"COCA           |      |A|1.00|3.00", "EAU            |      |A|1.00|1.00"},
       4},
  };
  for (const Cas& k : cas) {
    // The last case has seven lines but a count of 6, which hides the total line that would give
    // the final 6.00 sale to customer 37. That case must stay last in the list, since it is
    // recognised by its place.
    journal(k.journal, k.nom == cas.back().nom ? 6 : -1);
    etat_ventes::Criteres c = janvier();
    if (k.criteres) k.criteres(c);
    // Starts at a value that no case expects.
    double total = -1;
    EXPECT_EQ(rangees(c, &total), k.attendu) << k.nom;
    EXPECT_DOUBLE_EQ(total, k.total) << k.nom;
  }
}

// Sums are never cut: 150000 units of one article, and more than 5000 distinct rows.
TEST_F(EtatVentes, GrandesQuantitesEtNombreDeRangees) {
  std::vector<enr_journal_ventes> l = {vente("10-01-2024", "A  ", 9000000, "EAU", 100000),
                                       vente("10-01-2024", "A  ", 6000000, "EAU", 50000)};
  // The bounds are inclusive, so this adds 5001 references of 1.00 each. With EAU that makes 5002
  // rows, R5000 at index 5001, and a total of 15000000 + 5001 = 15005001.
  for (int i = 0; i <= 5000; ++i) l.push_back(vente("11-01-2024", "B  ", 1, "R" + std::to_string(i)));
  journal(l);
  const etat_ventes::Cumuls r = etat_ventes::accumule(chemin_journal(), janvier());
  ASSERT_EQ(r.rangees.size(), 5002u);
  EXPECT_EQ(r.rangees[0].quantite, 150000);
  EXPECT_EQ(r.rangees[0].montant, 15000000);
  EXPECT_EQ(r.rangees[5001].reference, txt::pad_right("R5000", 15));
  EXPECT_EQ(r.total_general, 15005001);

  etat_ventes::Options o;
  // The tax coefficient's rounding shows at this size: 15000000 / 1.2 is 12500000 exactly, but 1.2
  // in single precision is a little larger and gives 12499999.50. Taking off 150000 units at 0.20
  // / 1.2, that is 25000, leaves the margin of 12474999.50.
  const etat_ventes::Tableau t = etat_ventes::compose(r.rangees, r.total_general, o);
  // The tax coefficient is a single-precision number, as the amounts before tax always were.
  EXPECT_EQ(lignes(t)[0], "1:EAU            |Eau plate|A||150000.00|15000000.00|99.97 %|12474999.50|12499999.50");
  // 5002 rows, two sub-totals, a blank line, the general total.
  EXPECT_EQ(t.rangees, 5003 + 2 + 2);
  // Row numbers start at 1 below the title row, so the last number is one less than the table's
  // row count.
  EXPECT_EQ(t.lignes.back().numero, 5002 + 2 + 2);
  EXPECT_EQ(t.lignes.back().cellules[1], "Cumul Général");
}

TEST_F(EtatVentes, OrdreFamillePuisReference) {
  // The two COCA rows come out in the order they went in, although a blank sorts before a digit:
  // the multi-stock code is not an ascending sort key.
  std::vector<etat_ventes::Rangee> r = {{"ZZ", "      ", "B", 0, 0},   {"COCA", "010101", "A", 0, 0},
                                        {"AA", "      ", "B", 0, 0},   {"COCA", "      ", "A", 0, 0},
                                        {"BB", "      ", "A", 0, 0}};
  etat_ventes::trie(r);
  std::vector<std::string> ordre;
  for (const auto& x : r) ordre.push_back(x.lettre + x.reference + x.multi_stock);
  EXPECT_EQ(ordre, (std::vector<std::string>{"ABB      ", "ACOCA010101", "ACOCA      ", "BAA      ", "BZZ      "}));
}

// 24.00 tax included at 20 %, two units bought 6.00 each: the figures by option.
TEST_F(EtatVentes, ChiffresDUneLigneSelonLesOptions) {
  // Before tax the sale is 24 / 1.2 = 20.00 and the purchase 2 x 6 / 1.2 = 10.00, which leaves
  // 10.00. With `achat_ht` the 6.00 is already before tax, so the purchase is 12.00 and the margin
  // 8.00.
  const std::vector<etat_ventes::Rangee> coca = {{txt::pad_right("COCA", 15), "      ", "A", 2, 24}};
  struct Cas {
    std::function<void(etat_ventes::Options&)> options;
    const char* attendu;
  };
  const Cas cas[] = {
      {{}, "1:COCA           |Coca-Cola 33cl|A|BOI|2.00|24.00|25.00 %|10.00|20.00"},
      {[](etat_ventes::Options& o) { o.achat_ht = true; },
       "1:COCA           |Coca-Cola 33cl|A|BOI|2.00|24.00|25.00 %|8.00|20.00"},
      {[](etat_ventes::Options& o) { o.marge_pct = true; },
       "1:COCA           |Coca-Cola 33cl|A|BOI|2.00|24.00|50.00 %|10.00|20.00"},
      {[](etat_ventes::Options& o) { o.ca_ht = true; },
       "1:COCA           |Coca-Cola 33cl|A|BOI|2.00|20.00|20.83 %|10.00|20.00"},
      {[](etat_ventes::Options& o) {
         o.ca_ht = true;
         o.achat_ht = true;
         o.marge_pct = true;
       },
       "1:COCA           |Coca-Cola 33cl|A|BOI|2.00|20.00|40.00 %|8.00|20.00"},
  };
  for (const Cas& k : cas) {
    etat_ventes::Options o;
    if (k.options) k.options(o);
    // The general total of 96 is used as given, whatever the options: the share is 24 / 96 = 25.00
    // %, and with `ca_ht` it is 20 / 96 = 20.83 %. A caller that wants a share of sales before tax
    // must pass a total before tax. With `marge_pct` the column is the margin over the sale before
    // tax, 10 / 20 or 8 / 20.
    EXPECT_EQ(lignes(etat_ventes::compose(coca, 96, o))[0], k.attendu);
  }
}

TEST_F(EtatVentes, LibellesMultiStocksEtFamilleInconnue) {
  // A multi-stock code is three pairs of digits, each with its own range of parameters: pair 01 is
  // at 1610 + 1, 02 at 1710 + 2, 03 at 1810 + 3. The number and colon before the label are not
  // shown.
  CAIS_INI::ecrit_parametre(1611, "01:Rouge");
  CAIS_INI::ecrit_parametre(1712, "02:Taille XXL");
  CAIS_INI::ecrit_parametre(1813, "03:Coton biologique");
  // The second row has just its first pair filled, so one label is added. Its reference has no
  // article, hence the general name, no category and no purchase cost: the margin equals the 10.00
  // before tax.
  const std::vector<etat_ventes::Rangee> r = {{txt::pad_right("COCA", 15), "010203", "A", 1, 12},
                                              {txt::pad_right("ZZZ", 15), "01    ", "Z", 1, 12}};
  const auto t = lignes(etat_ventes::compose(r, 24, {}));
  // Cut at 40 characters after each label; a letter outside A to T takes family A's rate and name.
  EXPECT_EQ(t[0], "1:COCA           |Coca-Cola 33cl - Rouge - Taille XXL - Co|A|BOI|1.00|12.00|50.00 %|5.00|10.00");
  // Index 2, because family A's sub-total comes between the two rows.
  EXPECT_EQ(t[2], "3:ZZZ            |Ventes diverses - Rouge|Z||1.00|12.00|50.00 %|10.00|10.00");
  EXPECT_EQ(t[3], "4:|Total : Boissons   (Z) |||1.00|12.00|50.00 %|10.00|10.00");
}

TEST_F(EtatVentes, SousTotauxEtCumulGeneral) {
  // EAU sells for 6 / 1.2 = 5.00 before tax and costs 4 x 0.20 / 1.2 = 0.67, so its margin is
  // 4.33. The percentages start from margins already rounded to cents: 4.33 / 5 gives 86.60 % and
  // 14.33 / 25 gives 57.32 %, where unrounded margins would give 86.67 % and 57.33 %.
  const std::vector<etat_ventes::Rangee> r = {{txt::pad_right("COCA", 15), "      ", "A", 2, 24},
                                              {txt::pad_right("EAU", 15), "      ", "A", 4, 6}};
  struct Cas {
    std::function<void(etat_ventes::Options&)> options;
    std::vector<std::string> attendu;
    bool entetes_familles;
  };
  const Cas cas[] = {
      {{},
       {"1:COCA           |Coca-Cola 33cl|A|BOI|2.00|24.00|80.00 %|10.00|20.00",
        "2:EAU            |Eau plate|A||4.00|6.00|20.00 %|4.33|5.00",
        "3:|Total : Boissons   (A) |||6.00|30.00|100.00 %|14.33|25.00",
        "5:|Cumul Général|||6.00|30.00|100.00 %|14.33|25.00"},
       false},
      {[](etat_ventes::Options& o) { o.marge_pct = true; },
       {"1:COCA           |Coca-Cola 33cl|A|BOI|2.00|24.00|50.00 %|10.00|20.00",
        "2:EAU            |Eau plate|A||4.00|6.00|86.60 %|4.33|5.00",
        "3:|Total : Boissons   (A) |||6.00|30.00|57.32 %|14.33|25.00",
        "5:|Cumul Général|||6.00|30.00|57.32 %|14.33|25.00"},
       false},
      {[](etat_ventes::Options& o) {
         // Without article detail `marge_pct` has no effect: the column goes back to the share of
         // sales, the margin stays blank and there are no family sub-totals, so the general total
         // moves up to row 4.
         o.sans_detail_articles = true;
         o.marge_pct = true;
       },
       {"1:COCA           |Coca-Cola 33cl|A|BOI|2.00|24.00|80.00 %||20.00",
        "2:EAU            |Eau plate|A||4.00|6.00|20.00 %||5.00", "4:|Cumul Général : |||6.00|30.00|||"},
       true},
  };
  for (const Cas& k : cas) {
    etat_ventes::Options o;
    if (k.options) k.options(o);
    const etat_ventes::Tableau t = etat_ventes::compose(r, 30, o);
    EXPECT_EQ(lignes(t), k.attendu);
    // A short table still gets about fifty rows: 50, one family sub-total, then two for the blank
    // row and the general total. Without the sub-total one row less is needed.
    EXPECT_EQ(t.rangees, k.entetes_familles ? 52 : 53);
    EXPECT_EQ(t.entetes_familles, k.entetes_familles);
    EXPECT_EQ(t.lignes.back().teinte, etat_ventes::Teinte::cumul);
  }
  EXPECT_EQ(etat_ventes::compose(r, 30, {}).lignes[2].teinte, etat_ventes::Teinte::famille);

  // Free lines: article lines show a zero share, total lines none.
  etat_ventes::Options gratuits;
  gratuits.gratuits = true;
  // Nothing was earned, so the general total is zero and a share cannot be divided out. The margin
  // is the cost alone: 3 x 0.20 / 1.2 = 0.50, shown as a loss.
  const std::vector<etat_ventes::Rangee> zero = {{txt::pad_right("EAU", 15), "      ", "A", 3, 0}};
  EXPECT_EQ(lignes(etat_ventes::compose(zero, 0, gratuits)),
            (std::vector<std::string>{"1:EAU            |Eau plate|A||3.00|0.00|0.00 %|-0.50|0.00",
                                      "2:|Total : Boissons   (A) |||3.00|0.00||-0.50|0.00",
                                      "4:|Cumul Général|||3.00|0.00||-0.50|0.00"}));
}

TEST_F(EtatVentes, PassagesDeCartesAbonnement) {
  ASSERT_TRUE(boncadomod::ouvre_bons_cadeaux());
  recfile::File& types = boncadomod::fichier_types_bons();
  // Record 1 is the header with the number of types, and the one type follows in record 2.
  enr_article tete, abonn;
  tete.nb_fiches = 1;
  abonn.reference = "ABONN0001";
  abonn.designation = "Abonnement piscine";
  ASSERT_TRUE(tete.write(types, 1));
  ASSERT_TRUE(abonn.write(types, 2));
  std::string erreur;
  // Passages are grouped by the first five characters of the reference. ABONN0001 on 10 and 31
  // January and ABONN0002 on the 11th make 3, though just one of them has a type on file; 1
  // February is outside the period. PASSE has no type, so its name stays blank.
  for (auto [date, reference] : {std::pair{"10-01-2024", "ABONN0001"}, {"11-01-2024", "ABONN0002"},
                                 {"31-01-2024", "ABONN0001"}, {"01-02-2024", "ABONN0001"}, {"12-01-2024", "PASSE0001"}}) {
    enr_mouvement_stock m = avoir_mod::mouvement_carte(reference, "", 0, 0, "");
    // The movement's date is replaced before it is added, so that the test does not depend on the
    // day it runs.
    m.date_mouvement = date;
    ASSERT_TRUE(avoir_mod::ajoute_mouvement(m, erreur)) << erreur;
  }
  etat_ventes::Options o;
  o.passages = true;
  // `compose` receives rows that are already summed, so it needs the period here to choose among
  // the card movements.
  o.debut = "20240101";
  o.fin = "20240131";
  const std::vector<etat_ventes::Rangee> r = {{txt::pad_right("EAU", 15), "      ", "A", 1, 1}};
  const etat_ventes::Tableau t = etat_ventes::compose(r, 1, o);
  const auto l = lignes(t);
  ASSERT_EQ(l.size(), 6u);
  // Rows 1 to 4 are EAU, its sub-total, a blank and the general total. The passages start at row 6
  // after another blank, and their own total stands at row 9 after a third: six lines in all.
  EXPECT_EQ(l[3], "6:ABONN|Abonnement piscine|||3.00||||");
  EXPECT_EQ(l[4], "7:PASSE||||1.00||||");
  EXPECT_EQ(l[5], "9:|Nb de passages des cartes d'abonnements  |||4.00||||");
  EXPECT_EQ(t.lignes.back().teinte, etat_ventes::Teinte::cumul);
  EXPECT_EQ(t.rangees, 50 + 1 + 2 + 2 + 2 + 2);
}

}  // namespace
