// The monthly tables: the month's journal added up by day and variable, the keyed totals by rate
// and category, the catalogue texts, the 91 format files and their names, the column save, the
// reset, the grid's layout and its filling.
#include "till/statistics/statmm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/journal_records.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_codes_modes.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/ui/headless.h"
#include "tests/support/images.h"
#include "tests/support/tempdir.h"

namespace {

namespace tm_ = tableaux_mensuels;

// Fixture of the calculation tests: vente() and total() stack journal lines in memory,
// ecrit_journal() writes them, and the form's analysis then reads them back from the temporary
// folder.
class TableauxMensuels : public ::testing::Test {
 protected:
  testsupport::TempDir dossier;
  ui::HeadlessScope host;
  std::vector<enr_journal_ventes> lignes;

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = dossier.path();
    g.chemin_donnees = dossier.path();
    g.format_montant = "0.00";
    dates::set_clock([] { return dates::DateTime{{2024, 3, 5}, 10, 20, 0}; });
    ASSERT_TRUE(CAISSE::ouvre_modes_reglement().ok);
    // Sales coded C come out at 20 % in the tests below, and codes outside A to T at 5.5 %.
    g.tab_taux_tva[0] = 5.5;
    g.tab_taux_tva[2] = 20;
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    // The second argument is the card type: type "1" feeds variable 2 with amounts and 4 with
    // quantities, type "0" feeds 3 and 5, and lines without a reference go to 6 and 7.
    article("ART1", "1", "");
    article("SERV", "0", "");
    article("CATE", "1", "BOISSONS");
  }
  // The article files, index and parameters are closed here, before the temporary folder is
  // destroyed along with the fixture's members.
  void TearDown() override {
    gesart::ferme_fichier_articles();
    X_CAIS_22::ferme_index();
    dates::set_clock(nullptr);
    CAIS_INI::ferme_parametres();
  }

  void article(const std::string& reference, const std::string& type, const std::string& categorie) {
    const int32_t n = GES_ART::cree_article(reference);
    ASSERT_GT(n, 0);
    // Article n lives in record n + 1. The record made by cree_article is read back and two
    // sub-fields are changed, so the rest of the card stays as it was created.
    enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    ecrit_sous_champ(a.zone_infos, infos_article::type_fiche, type);
    ecrit_sous_champ(a.zone_infos, infos_article::categorie, categorie);
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
  }

  // A sale line of user 3 at 10:20.
  void vente(const std::string& date, const std::string& genre, double montant, const std::string& reference = "",
             double quantite = 1, const std::string& texte = "Article", const std::string& utilisateur = "03") {
    enr_journal_ventes l;
    l.date = date;
    l.heure = "10:20";
    l.reference = reference;
    l.libelle = texte;
    l.quantite = static_cast<float>(quantite);
    l.montant = montant;
    l.code = genre;
    l.type = "L";
    // The marques field holds the user number on a sale line, whereas on a total it holds details
    // such as a table tag.
    l.marques = utilisateur;
    lignes.push_back(l);
  }
  // A type T line closes the ticket made of the lines before it. Its code is the payment mode, or
  // "#M#" when several modes are listed in reglements.
  void total(const std::string& date, const std::string& genre, double montant, const std::string& reglements = "",
             const std::string& details = "") {
    enr_journal_ventes t;
    t.date = date;
    t.heure = "10:21";
    t.montant = montant;
    t.code = genre;
    t.type = "T";
    t.detail_reglement = reglements;
    t.marques = details;
    lignes.push_back(t);
  }
  // The journal: record 1 counts `compte` lines (all of them when negative).
  void ecrit_journal(long compte = -1) {
    recfile::File j;
    ASSERT_TRUE(j.open(dossier.file(CAISSE::nom_journal), enr_journal_ventes::size));
    enr_journal_ventes tete;
    // A smaller count leaves the last lines in the file but outside the journal, which lets a test
    // end the journal in the middle of a ticket.
    tete.num_ticket = static_cast<int32_t>(compte < 0 ? static_cast<long>(lignes.size()) : compte);
    ASSERT_TRUE(tete.write(j, 1));
    // Record 1 is the header, so line i, counted from 0, goes to record i + 2.
    for (size_t i = 0; i < lignes.size(); ++i) ASSERT_TRUE(lignes[i].write(j, static_cast<long>(i) + 2));
  }
  // The values come back as one vector, so a failed comparison prints all the followed variables
  // of the day together.
  std::vector<double> valeurs(const statmm& f, int jour, const std::vector<int>& variables) {
    std::vector<double> v;
    for (int x : variables) v.push_back(f.calcul.valeur(jour, x));
    return v;
  }
  std::string fichier_format(int n) { return dossier.file(tm_::nom_format(n)); }
  enr_article_ext colonne(int tableau, long n) {
    recfile::File f(fichier_format(tableau), enr_article_ext::size);
    return enr_article_ext::read(f, n);
  }
  void ecrit_colonne(int tableau, long n, const std::string& titre, const std::string& liste,
                     const std::string& drapeau = "1") {
    recfile::File f(fichier_format(tableau), enr_article_ext::size);
    // Starts from a fresh record: whatever the column held before, note included, is replaced.
    enr_article_ext e;
    e.reference = titre;
    e.zone_complement = liste;
    e.zone_options = drapeau;
    ASSERT_TRUE(e.write(f, n));
  }
};

TEST_F(TableauxMensuels, TicketLinesAndPaymentsAddUpByDayAndVariable) {
  vente("05-03-2024", "C", 12.00, "ART1", 2);
  total("05-03-2024", "CB ", 12.00);
  // Day 6: a credit settlement at 0 paid in cash, money received that is no ticket; a line at 0,
  // a family outside A-T, users 0 and 21, credit.
  vente("06-03-2024", "A", 0, "", 1, "(Regl:CREDIT:30.00)");
  total("06-03-2024", "ESP", 30.00);
  // A line at 0 counts no quantity: variable 5 ends at 3, from the SERV line at 6.00, and not at
  // 8.
  vente("06-03-2024", "A", 0, "SERV", 5);
  // Users 00 and 21 both fall to variable 62, that of user 01: 4.00 + 6.00 = 10.00. Codes "#" and
  // "1" likewise join family A in variable 10.
  vente("06-03-2024", "#", 4.00, "", 1, "Article", "00");
  vente("06-03-2024", "1", 6.00, "SERV", 3, "Article", "21");
  total("06-03-2024", "CRE", 10.00);
  // Day 7: a code that is no payment mode; a cash movement with a table tag.
  vente("07-03-2024", "B", 8.00);
  total("07-03-2024", "XYZ", 8.00);
  // The 50.00 enters neither the turnover nor the ticket count. The tag adds 1 to variable 111,
  // and its last two digits, 04, appear in 112 and 113.
  total("07-03-2024", "SCA", 50.00, "", "#N01204");
  // Day 8: several modes, the list without its final bar.
  vente("08-03-2024", "A", 32.50);
  // An entry is a code of three characters followed directly by its amount. The last one, with no
  // bar after it, must still be read: 12.50 goes to variable 30 and 20.00 to 32, with one payment
  // counted in 42 and in 44.
  total("08-03-2024", "#M#", 32.50, "CB 12.50|ESP20.00");
  ecrit_journal();
  statmm f;
  // The form is never shown here, so the codes are loaded by hand; analyse() finds a payment's
  // variable from its place in this list. Mode k adds its amount to variable 29 + k and its count
  // to 41 + k, so ESP, the third, uses 32 and 44.
  f.codes_reglement = CAISSE::codes_douze_modes();
  EXPECT_EQ(f.codes_reglement, "xxxCB |CHQ|ESP|MCA|AME|VIR|TIR|DIV|DIV|DIV|DIV|DIV|");
  f.mois_courant = "03-2024";
  f.analyse();

  const std::vector<int> suivies = {1, 2, 3, 4, 5, 6, 7, 10, 12, 30, 32, 42, 44, 54, 55, 56, 57, 60, 62, 64, 92, 111, 112, 113};
  struct Cas {
    int jour;
    std::vector<double> attendu;
  } cas[] = {
      // 1   2   3  4  5  6  7  10 12  30  32  42 44 54  55 56  57 60 62 64  92 111 112 113
      {5, {12, 12, 0, 2, 0, 0, 0, 0, 12, 12, 0, 1, 0, 0, 0, 0, 0, 1, 0, 12, 12, 0, 0, 0}},
      {6, {10, 0, 6, 0, 3, 4, 1, 10, 0, 0, 30, 0, 1, 10, 1, 30, 1, 1, 10, 0, 10, 0, 0, 0}},
      {7, {8, 0, 0, 0, 0, 8, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 8, 8, 1, 4, 4}},
      {8, {32.5, 0, 0, 0, 0, 32.5, 1, 32.5, 0, 12.5, 20, 1, 1, 0, 0, 0, 0, 1, 0, 32.5, 32.5, 0, 0, 0}},
  };
  // Exact comparison holds because the amounts are whole or end in .50, which doubles represent
  // without error.
  for (const Cas& c : cas) EXPECT_EQ(valeurs(f, c.jour, suivies), c.attendu) << "jour " << c.jour;
  // The code outside the twelve modes adds to no payment variable.
  for (int v = 30; v <= 53; ++v) EXPECT_EQ(f.calcul.valeur(7, v), 0) << v;
  // A family outside A-T is taxed at the rate of index 0.
  EXPECT_EQ(f.calcul.texte_jour(6).substr(0, 32), "C06:TTC:005.50 %   :10.00      |");
}

TEST_F(TableauxMensuels, KeyedTotalsByRateAndCategory) {
  vente("05-03-2024", "C", 12.00, "ART1", 2);
  total("05-03-2024", "CB ", 12.00);
  ecrit_journal();
  statmm f;
  f.mois_courant = "03-2024";
  f.analyse();
  const std::string texte = f.calcul.texte_jour(5);
  // 12.00 with tax at 20 % splits into 10.00 before tax and 2.00 of tax. ART1 has no category, so
  // three entries of 32 characters are all there is.
  EXPECT_EQ(texte,
            "C05:TTC:020.00 %   :12.00      |C05:H.T:020.00 %   :10.00      |C05:Tva:020.00 %   :2.00       |");
  EXPECT_EQ(txt::len(texte), 96);

  // The copy goes in before the total, so it joins the same ticket. CATE carries the category
  // BOISSONS and gets an entry of its own next to the three of the rate.
  lignes.insert(lignes.begin() + 1, lignes[0]);
  lignes[1].montant = 6.00;
  lignes[1].reference = "CATE";
  ecrit_journal();
  // A second analysis starts from zero: the rate shows 12.00 + 6.00 = 18.00 and not 30.00, which
  // would include the first run.
  f.analyse();
  EXPECT_EQ(f.calcul.texte_jour(5),
            "C05:TTC:020.00 %   :18.00      |C05:H.T:020.00 %   :15.00      |C05:Tva:020.00 %   :3.00       |"
            "C05:BOISSONS       :6.00       |");

  // A total past the 11 characters of its field widens its entry; its figures are kept whole.
  f.calcul.jour_courant = 9;
  // This amount fills the 11 characters exactly; adding 0.02 gives 100000000.01, which needs 12.
  f.ajoute_cricri("C09:TTC:020.00 %   ", 99999999.99);
  f.ajoute_cricri("C09:TTC:020.00 %   ", 0.02);
  double v = 0;
  // The lookup takes the key without its trailing spaces, although the stored key is padded to 19
  // characters.
  ASSERT_TRUE(f.calcul.total_cle(9, "C09:TTC:020.00 %", v));
  EXPECT_DOUBLE_EQ(v, 100000000.01);
  EXPECT_EQ(f.calcul.texte_jour(9), "C09:TTC:020.00 %   :100000000.01|");
}

TEST_F(TableauxMensuels, TicketsCountOnTheDayOfTheirFirstLineOfTheMonth) {
  // Begun in February: February's whole, none of its lines in March.
  vente("29-02-2024", "A", 100.00);
  vente("01-03-2024", "A", 3.00);
  total("01-03-2024", "ESP", 103.00);
  // Begun on the 31st, its total dated the next day.
  vente("31-03-2024", "A", 5.00);
  total("01-04-2024", "ESP", 5.00);
  // The journal ends inside a ticket; the record past the count is never read.
  vente("15-03-2024", "A", 7.00);
  total("15-03-2024", "ESP", 7.00);
  // One less than the number of lines, so the last total, though written to the file, lies past
  // the end of the journal.
  ecrit_journal(static_cast<long>(lignes.size()) - 1);
  statmm f;
  f.codes_reglement = CAISSE::codes_douze_modes();
  f.mois_courant = "03-2024";
  f.analyse();
  EXPECT_EQ(valeurs(f, 1, {1, 6, 60, 32}), (std::vector<double>{0, 0, 0, 0}));
  EXPECT_EQ(valeurs(f, 31, {1, 6, 60}), (std::vector<double>{5, 5, 1}));
  // The sale line alone feeds variable 6. Turnover and ticket count come from the total, which was
  // not read, and stay at 0.
  EXPECT_EQ(valeurs(f, 15, {1, 6, 60}), (std::vector<double>{0, 7, 0}));
  // The line of 29 February must not land on 29 March: the month is compared, not just the day
  // number.
  EXPECT_EQ(f.calcul.valeur(29, 6), 0);
  f.mois_courant = "02-2024";
  f.analyse();
  // Everything falls on the 29th, the day of the first line: the 3.00 sold on 1 March and the cash
  // payment of 103.00 included.
  EXPECT_EQ(valeurs(f, 29, {1, 6, 60, 32}), (std::vector<double>{103, 103, 1, 103}));
}

// A depositor paid on the depositor's account: its two lines are no sale and no ticket.
TEST_F(TableauxMensuels, ADepositorsPayoutIsNoSale) {
  vente("05-03-2024", "A", 12.00);
  total("05-03-2024", "ESP", 12.00);
  // Same "(Regl:CREDIT:" text as a settlement, but the total that follows has the code ACH;
  // variable 56 must stay at 0 where a cash settlement would have fed it.
  vente("05-03-2024", " ", 25.00, "", 0, "(Regl:CREDIT:25.00)");
  total("05-03-2024", "ACH", 25.00);
  ecrit_journal();
  statmm f;
  f.mois_courant = "03-2024";
  f.analyse();
  EXPECT_EQ(valeurs(f, 5, {1, 6, 10, 56, 60}), (std::vector<double>{12, 12, 12, 0, 1}));
}

// Hours 0 to 23 feed variables 82 to 105, a ticket whole in the hour of its first line: begun at
// 23:59 and ended at 00:01 it is at 23; 24:xx is hour 0 of the same day.
TEST_F(TableauxMensuels, HoursFeedVariables82To105) {
  // Two lines of a single ticket. The total helper stamps 10:21, so a ticket counted at the hour
  // of its total would miss variable 105.
  for (const char* heure : {"23:59", "00:01"}) {
    vente("05-03-2024", "A", 1.00);
    lignes.back().heure = heure;
  }
  total("05-03-2024", "ESP", 2.00);
  vente("05-03-2024", "A", 1.00);
  lignes.back().heure = "24:05";
  total("05-03-2024", "ESP", 1.00);
  ecrit_journal();
  statmm f;
  f.mois_courant = "03-2024";
  f.analyse();
  // Hour h goes to variable 82 + h, hence 105 for 23. Taken literally, 24 would give 106, which is
  // why that variable is checked to be 0.
  EXPECT_EQ(valeurs(f, 5, {82, 105, 106}), (std::vector<double>{1, 2, 0}));
}

TEST_F(TableauxMensuels, CatalogueTexts) {
  // Names of families start at parameter 100, so 101 belongs to B. C gets no name, to show that
  // its text is then built around an empty one.
  CAIS_INI::ecrit_parametre(101, "Boulangerie");
  g.noms_utilisateurs[3] = "Martine             ";
  statmm f;
  f.codes_reglement = CAISSE::codes_douze_modes();
  const struct {
    double code;
    std::string texte;
  } cas[] = {
      {1, "Total : CA de la journée"},
      {11, "B - Boulangerie : Code famille B"},
      {12, "C -  : Code famille C"},
      {30, "Regl: CB  : Montant des règlement pour le mode CB "},
      {44, "Nb: ESP : Nb de reglement en mode ESP"},
      {55, "Nb de crédit   : Nb de tickets en crédit"},
      {64, "Utils: 03  : Utilsateur - Martine             "},
      {82, "Heure: 00  : Heure: 00"},
      {107, "Code Catégorie         : Code catégorie à préciser  (((P1)"},
      {110, "Tva par Taux         : Récapitulatif Tva par taux de Tva à préciser  (((P4)"},
      {8, ""}, {9, ""}, {58, ""}, {59, ""}, {113, ""}, {114, ""}, {120, ""}, {0, ""},
  };
  for (const auto& c : cas) {
    // The text comes back through g.texte_travail. The codes without a text come after ones that
    // have it, so "" also proves that the previous answer was cleared.
    f.select_zone(c.code);
    EXPECT_EQ(g.texte_travail, c.texte) << c.code;
  }
}

TEST_F(TableauxMensuels, FirstListCreatesTheDefaultTablesAndNames) {
  // A name stored beforehand must survive the creation of the defaults; the other tables receive
  // theirs.
  CAIS_INI::ecrit_parametre(1103, "Mes ventes");
  statmm f;
  f.lit_liste();
  for (int n = 0; n <= 90; ++n) {
    // All 91 files get the same size, whether the table has many columns or a single one.
    ASSERT_EQ(std::filesystem::file_size(fichier_format(n)), 26112u) << n;
    // The number in a default name is one more than the number of the table: table 5 is "Format
    // 6".
    const std::string nom = n == 0 ? "Standard" : n == 3 ? "Mes ventes" : "Format  " + std::to_string(n + 1);
    EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(1100 + n)), nom);
    EXPECT_EQ(f.g3.text_matrix(n + 1, 1), txt::pad_right(nom, 20));
  }
  EXPECT_EQ(f.List1.list_count(), 91);
  EXPECT_EQ(f.g3.text_matrix(1, 2), "12");
  EXPECT_EQ(f.g3.text_matrix(6, 2), "1 ");
  EXPECT_EQ(f.g3.text_matrix(6, 3), "Tableau par défaut");
  ASSERT_NE(f.g3.cell_picture(6, 4), nullptr);
  EXPECT_TRUE(testsupport::meme_image(*f.g3.cell_picture(6, 4), ressources().p11[30].picture()));

  const enr_article_ext tete = colonne(0, 1);
  // The marker and the date, month first, overflow the 15 characters of the field, so
  // "#INIT#03-05-2024" loses its last digit.
  EXPECT_EQ(tete.reference, "#INIT#03-05-202");
  EXPECT_TRUE(txt::starts_with(tete.zone_options, "Tableau par défaut"));
  // A list has three characters before its first code, then a code of three and a bar for each
  // variable. Table 0 has eleven filled columns, records 2 to 12, while table 5 has one; record 40
  // keeps the count, and rtrim has removed the padding of the lists.
  const struct {
    int tableau;
    long n;
    std::string titre, liste, drapeau;
  } cas[] = {
      {0, 2, "Total", "  |1  |", "1"},
      {0, 7, "Sans Réf", "  |6", "1"},
      {0, 8, "Regl : CB", "  |30 |", "1"},
      {0, 11, "Autres Regl", "  |33 |34 |35 |36 |37 |38 |39 |40 |41 |", "1"},
      {0, 12, "Tickets", "  |60 |", "0"},
      {0, 13, "", "", ""},
      {0, 40, "12", "", ""},
      {5, 2, "Total", "  |1  |", "1"},
      {5, 3, "", "", ""},
      {5, 40, "1", "", ""},
  };
  for (const auto& c : cas) {
    const enr_article_ext e = colonne(c.tableau, c.n);
    EXPECT_EQ(txt::trim(e.reference), c.titre) << c.tableau << "/" << c.n;
    EXPECT_EQ(txt::rtrim(e.zone_complement), c.liste) << c.tableau << "/" << c.n;
    EXPECT_EQ(txt::trim(e.zone_options), c.drapeau) << c.tableau << "/" << c.n;
  }
}

TEST_F(TableauxMensuels, AFormatFileOfMoreThan500BytesIsNeverRewritten) {
  {
    // The stream lives in its own block, so its bytes are on disk before lit_liste() looks at the
    // size.
    std::ofstream o(fichier_format(2), std::ios::binary);
    o << std::string(1024, ' ');
  }
  {
    std::ofstream o(fichier_format(3), std::ios::binary);
    // Exactly 500 bytes is still too small, which places the limit: this file is replaced by a
    // default one.
    o << std::string(500, ' ');
  }
  statmm f;
  f.lit_liste();
  EXPECT_EQ(std::filesystem::file_size(fichier_format(2)), 1024u);
  // Still blank: the default columns were not written into the file that was kept.
  EXPECT_EQ(colonne(2, 2).reference, std::string(15, ' '));
  EXPECT_EQ(std::filesystem::file_size(fichier_format(3)), 26112u);
}

TEST_F(TableauxMensuels, SavingAColumnWritesTitleListParameterAndFlag) {
  statmm f;
  f.lit_liste();
  f.lit_format();
  recfile::File fichier(fichier_format(0), enr_article_ext::size);
  enr_article_ext e = colonne(0, 4);
  // The first character of zone_options is the share flag and the rest is a note. Saving must
  // change the flag from 0 to 1 and leave the note.
  e.zone_options = "0Note gardée";
  ASSERT_TRUE(e.write(fichier, 4));
  // Label1 tells enregistre_colonne() which column to save; column 3 is record 4.
  f.Label1.set_caption("3");
  f.Text1.set_text("Mix");
  // The catalogue is replaced by four hand-made rows, which spares opening the editor. Just the
  // code in column 5 and the mark in column 6 matter: 1 and 60 are marked, 4 is not, and so the
  // list becomes "xxx001|060|".
  f.g2.set_rows(5);
  f.g2.set_cols(7);
  const char* lignes_g2[][2] = {{"1", "1"}, {"4", "0"}, {"60", "1"}, {"0", ""}};
  for (int r = 0; r < 4; ++r) {
    f.g2.set_text_matrix(r + 1, 5, lignes_g2[r][0]);
    f.g2.set_text_matrix(r + 1, 6, lignes_g2[r][1]);
  }
  f.Text2.set_text("TTC:020.00 %");
  f.Check1[0].set_value(ui::vbChecked);
  f.Frame1.set_visible(true);
  f.enregistre_colonne();
  const enr_article_ext c = colonne(0, 4);
  EXPECT_EQ(txt::trim(c.reference), "Mix");
  EXPECT_TRUE(txt::starts_with(c.zone_complement, "xxx001|060|   "));
  // The parameter sits at position 300, behind the list, in 15 characters.
  EXPECT_EQ(txt::mid(c.zone_complement, 300, 15), "TTC:020.00 %   ");
  EXPECT_EQ(txt::rtrim(c.zone_options), "1Note gardée");
  EXPECT_FALSE(f.Frame1.visible());
  EXPECT_EQ(f.g1.text_matrix(0, 3), "Mix");
  // Row 36, below the share, keeps the column's parameter in the grid.
  EXPECT_EQ(f.g1.text_matrix(36, 3), "TTC:020.00 %");
}

TEST_F(TableauxMensuels, ResetAsksTwiceThenBringsBackTheDefaults) {
  std::string reponse;
  std::vector<std::string> questions;
  // The question arrives in g.msg_texte and the answer goes back through the same variable;
  // reponse is captured by reference, so the test can change it between two calls.
  host->respond("doubleoui", [&](ui::Driver& d) {
    questions.push_back(g.msg_texte);
    g.msg_texte = reponse;
    d.form().unload();
  }, -1);
  statmm f;
  f.lit_liste();
  CAIS_INI::ecrit_parametre(1100, "Renommé");
  ecrit_colonne(0, 2, "Autre", "xxx004|");
  {
    std::ofstream o(dossier.file("W_FORM95.WX8"), std::ios::binary);
    o << "x";
  }
  f.tableau_courant = 7;
  // With an empty answer nothing may change: the new name and the altered column are checked after
  // this call.
  f.reinitialise_tableaux();
  EXPECT_EQ(questions, std::vector<std::string>{
                           "Attention, tous les tableaux vont être effacés et réintialisés avec les valeurs "
                           "d'origines ?"});
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(1100)), "Renommé");
  EXPECT_EQ(txt::trim(colonne(0, 2).reference), "Autre");

  reponse = "OUI";
  f.reinitialise_tableaux();
  EXPECT_FALSE(std::filesystem::exists(dossier.file("W_FORM95.WX8")));
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(1100)), "Standard");
  EXPECT_EQ(txt::trim(colonne(0, 2).reference), "Total");
  EXPECT_EQ(f.tableau_courant, 0);
  EXPECT_EQ(f.Label9.caption(), "Standard");
  EXPECT_EQ(std::filesystem::file_size(fichier_format(90)), 26112u);
}

TEST_F(TableauxMensuels, LayoutFollowsTheStoredCountAndTheMonth) {
  statmm f;
  f.lit_liste();
  // Counts 8 and 20 are accepted, while 1 and 25 become 10. Laying the table out also writes the
  // count back in two digits, so "8" is stored as "08".
  const struct {
    std::string stocke;
    int affiche;
    std::string ecrit;
  } comptes[] = {{"8      ", 8, "08"}, {"25", 10, "10"}, {"1", 10, "10"}, {"20", 20, "20"}};
  for (const auto& c : comptes) {
    ecrit_colonne(4, 40, c.stocke, "", "");
    f.tableau_courant = 4;
    f.mois_courant = "03-2024";
    f.lit_format();
    f.decode_format();
    EXPECT_EQ(f.Label3.caption(), std::to_string(c.affiche)) << c.stocke;
    EXPECT_EQ(f.nb_colonnes, c.affiche);
    EXPECT_EQ(txt::left(colonne(4, 40).reference, 2), c.ecrit) << c.stocke;
  }
  // The last figure is the first Sunday of the month. February 2023 follows the longer February
  // 2024, so its row 29 must lose a number it already had.
  const struct {
    std::string mois;
    int jours;
    int dimanche;
  } mois[] = {{"02-2024", 29, 4}, {"02-2023", 28, 5}, {"03-2024", 31, 3}};
  f.tableau_courant = 0;
  for (const auto& m : mois) {
    f.mois_courant = m.mois;
    f.lit_format();
    f.decode_format();
    EXPECT_EQ(f.nb_jours, m.jours);
    EXPECT_EQ(f.g1.text_matrix(m.jours, 0), std::to_string(m.jours));
    // A month of 31 days has no free row below it, so row 31 itself is checked again instead of an
    // empty one.
    EXPECT_EQ(f.g1.text_matrix(m.jours + 1 > 31 ? 31 : m.jours + 1, 0), m.jours == 31 ? "31" : "");
    EXPECT_EQ(f.g1.cell_back_colour(m.dimanche, 0), ui::rgb(128, 255, 128)) << m.mois;
    // The Monday after must have the ordinary colour, so the green of Sunday does not spill over.
    EXPECT_EQ(f.g1.cell_back_colour(m.dimanche + 1, 0), ui::rgb(255, 224, 192)) << m.mois;
  }
  EXPECT_EQ(f.g1.text_matrix(0, 1), "Total");
  EXPECT_EQ(f.g1.text_matrix(0, 11), "Tickets");
  ASSERT_NE(f.g1.cell_picture(2, 1), nullptr);
  ASSERT_NE(f.g1.cell_picture(31, 11), nullptr);
  EXPECT_TRUE(testsupport::meme_image(*f.g1.cell_picture(2, 1), ressources().lisbar[3].picture()));
  EXPECT_TRUE(testsupport::meme_image(*f.g1.cell_picture(31, 11), ressources().lisbar[4].picture()));
  EXPECT_EQ(f.g1.cell_picture_alignment(31, 11), ui::flexAlignLeftBottom);
  EXPECT_EQ(f.g1.cell_picture(2, 12), nullptr);
  EXPECT_EQ(f.Label7.caption(), "0");
  EXPECT_EQ(f.Label9.caption(), "Standard");
}

TEST_F(TableauxMensuels, FillingAddsTheColumnsVariablesWithCumulAndShare) {
  // Three tickets of 30.00 in all on the 5th, one on credit; one of 20.00 on the 6th.
  vente("05-03-2024", "C", 12.00, "ART1", 1);
  total("05-03-2024", "CB ", 12.00);
  vente("05-03-2024", "C", 6.00, "ART1", 1);
  total("05-03-2024", "CRE", 6.00);
  vente("05-03-2024", "A", 12.00);
  total("05-03-2024", "ESP", 12.00);
  vente("06-03-2024", "C", 20.00);
  total("06-03-2024", "ESP", 20.00);
  ecrit_journal();
  statmm f;
  f.mois_courant = "03-2024";
  f.recharge();
  ASSERT_EQ(f.nb_colonnes, 12);
  ecrit_colonne(0, 4, "Mix", "xxx001|060|");
  // Variable 61 is the day's average ticket: 30.00 / 3 = 10.00 and 20.00 / 1 = 20.00. Its
  // cumulative total adds up the days, 30.00, and is not an average over the month. Flag "0"
  // leaves its share empty.
  ecrit_colonne(0, 5, "Moyenne", "xxx061|", "0");
  // 7 characters and 292 spaces put the parameter at position 300. The column then reads the total
  // kept under that key: 12.00 + 6.00 on the 5th and 20.00 on the 6th, 38.00 out of a turnover of
  // 50.00, or 76 %.
  ecrit_colonne(0, 6, "TTC 20", "xxx108|" + std::string(292, ' ') + "TTC:020.00 %");
  ecrit_colonne(0, 7, "Vide", "xxx057|", "1");
  // The columns were changed directly in the file, so they have to be decoded again before the
  // grid is filled.
  f.decode_format();
  // A day whose value is 0 is not written at all, so a text put there beforehand must still be in
  // place after the analysis.
  f.g1.set_text_matrix(9, 1, "déjà là");
  f.lance_analyse();
  // Mix adds unlike variables as they are: 30.00 and 3 tickets give 33.00, 20.00 and 1 give 21.00.
  // A column with nothing to show leaves its days empty but still gets 0.00 in the cumulative row.
  const struct {
    int ligne, colonne;
    std::string texte;
  } cas[] = {
      {5, 1, "30.00"},  {6, 1, "20.00"},  {32, 1, "50.00"},  {33, 1, "100.00 %"}, {9, 1, "déjà là"},
      {5, 3, "33.00"},  {6, 3, "21.00"},  {32, 3, "54.00"},  {5, 4, "10.00"},     {6, 4, "20.00"},
      {32, 4, "30.00"}, {33, 4, ""},      {5, 5, "18.00"},   {6, 5, "20.00"},     {32, 5, "38.00"},
      {33, 5, "76.00 %"}, {5, 6, ""},     {32, 6, "0.00"},   {33, 6, "0.00 %"},   {5, 7, "12.00"},
      {5, 8, ""},       {6, 9, "20.00"},  {5, 11, "3.00"},   {33, 11, ""},        {32, 0, "Cumul"},
      {33, 0, "%"},
  };
  for (const auto& c : cas) EXPECT_EQ(f.g1.text_matrix(c.ligne, c.colonne), c.texte) << c.ligne << "," << c.colonne;
  EXPECT_EQ(f.g1.cell_back_colour(32, 0), ui::rgb(255, 224, 192));

  // A month without turnover gets no "%" row, not even its label.
  f.mois_courant = "04-2024";
  f.recharge();
  f.lance_analyse();
  EXPECT_EQ(f.g1.text_matrix(32, 1), "0.00");
  // The label written by the March analysis must also have gone with the reload, since the share
  // would need a division by a turnover of 0.
  EXPECT_EQ(f.g1.text_matrix(33, 0), "");
}

TEST_F(TableauxMensuels, ChosenMonthReloadsTheGrid) {
  std::string reponse = "02-2023";
  CAISSE::enregistre_ecran("ch_mois", [&] { g.texte_travail = reponse; });
  statmm f;
  f.mois_courant = "03-2024";
  f.recharge();
  f.choisit_mois();
  EXPECT_EQ(f.mois_courant, "02-2023");
  EXPECT_EQ(f.nb_jours, 28);
  EXPECT_EQ(f.caption(), "Statistiques mensuelles: 02-2023");
  // An empty answer means that no month was chosen; the current one is kept.
  reponse = "";
  f.choisit_mois();
  EXPECT_EQ(f.mois_courant, "02-2023");
  // The registered lambda refers to a local variable of this test, so it has to be removed before
  // the function returns.
  CAISSE::enregistre_ecran("ch_mois", nullptr);
}

}  // namespace
