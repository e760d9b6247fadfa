// The latest-tickets list built from the journal: columns, markers, filters, the row limit, the
// repairs of blank payment codes and duplicated totals, the ticket view and the export lines.
#include <gtest/gtest.h>

#include "common/documents/rapport_outils.h"
#include "common/integrity/Modclclry.h"
#include "tests/support/journee_genres.h"
#include "tests/ticket_journal/fixture.h"
#include "till/journals/liste_tickets.h"

namespace {

// Loads the list through charge and compares it column by column. Loading can also rewrite the
// journal, so a test that needs a line as it was recorded must read it before calling derniers.
class Liste : public TicketsTest {
 protected:
  // Asks for the tickets behind the last n totals, optionally for one payment code; the journal is
  // opened before charge reads it.
  static liste_tickets::Liste derniers(long n = 100, const std::string& filtre = "") {
    liste_tickets::Criteres c;
    c.nb_derniers = n;
    c.filtre_reglement = filtre;
    CAISSE::ouvre_journal();
    return liste_tickets::charge(c);
  }
  // One column of all rows, in list order; col must be a valid index, as it is not checked.
  static std::vector<std::string> colonne(const liste_tickets::Liste& l, int col) {
    std::vector<std::string> out;
    for (const auto& r : l.rangees) out.push_back(r.colonnes[col]);
    return out;
  }
};

TEST_F(Liste, colonnes_marques_et_filtres) {
  // The code "#M#" stands for several payments, whose detail "CB 12.50|ESP7.50|" is split into
  // three-character codes and amounts for column 5.
  ecrit_journal(ticket(1, "05-01-2025", "#M#", 20.00, "CB 12.50|ESP7.50|"));
  std::vector<LigneJournal> credit = ticket(2, "05-01-2025", "ESP");
  credit[0].l.libelle = "(Regl:CREDIT: Durand";
  ecrit_journal(credit);
  std::vector<LigneJournal> carte = ticket(3, "05-01-2025", "CB ");
  carte[0].l.libelle = "Carte: 0012";
  ecrit_journal(carte);
  std::vector<LigneJournal> cagnotte = ticket(4, "05-01-2025", "CB ");
  cagnotte[0].l.marques = "01 ~X=RII~5.00~";
  cagnotte[1].l.marques = "02 #N012 3 §";
  // The total line's quantity carries the customer number: 37 comes back in column 9 as "8|37[*
  // ".
  cagnotte[1].l.quantite = 37;
  ecrit_journal(cagnotte);
  ecrit_journal({total(5, "SCA", -50.00)});

  const liste_tickets::Liste l = derniers();
  EXPECT_EQ(colonne(l, 2), (std::vector<std::string>{"00001", "00002", "00003", "00004"}));
  EXPECT_EQ(l.rangees[0].colonnes[5], "CB  : 12.50 /  ESP : 7.50");
  EXPECT_EQ(l.rangees[0].colonnes[3], "Pain / ");
  EXPECT_EQ(l.rangees[0].colonnes[4], "20.00 ");
  EXPECT_EQ(l.rangees[1].colonnes[9], "4|0[%  ");
  EXPECT_EQ(l.rangees[2].colonnes[9], "6|0[*  ");
  EXPECT_EQ(l.rangees[3].colonnes[9], "8|37[*  ");
  EXPECT_EQ(l.rangees[3].colonnes[1], "012");
  EXPECT_EQ(l.rangees[3].colonnes[6], "02");
  EXPECT_TRUE(l.rangees[3].note);
  EXPECT_EQ(liste_tickets::reference(4512, 37, ""), "4512|37[  ");
  EXPECT_EQ(liste_tickets::client_de("4512|37[  "), 37);
  EXPECT_EQ(liste_tickets::ligne_de("4512|37[  "), 4512);

  // Ticket 1 is found too: the filter looks into the detail of a split payment, not just at the
  // code of the total line.
  EXPECT_EQ(colonne(derniers(100, "CB "), 2), (std::vector<std::string>{"00001", "00003", "00004"}));
  // The cash movement's total counts among the latest totals, though it is never listed.
  EXPECT_EQ(colonne(derniers(3), 2), (std::vector<std::string>{"00003", "00004"}));
}

// The day of every kind of line: each ticket listed, a "(Regl:CREDIT" line marking its ticket "%",
// the depositor's payout's as the settlement's.
TEST_F(Liste, journee_de_chaque_genre_de_ligne) {
  std::vector<LigneJournal> jour;
  for (const enr_journal_ventes& l : journee_genres::lignes("05-01-2025")) jour.push_back({l, ""});
  ecrit_journal(jour);
  const liste_tickets::Liste l = derniers();
  EXPECT_EQ(colonne(l, 2), (std::vector<std::string>{"00001", "00002", "00003", "00004"}));
  EXPECT_EQ(colonne(l, 4), (std::vector<std::string>{"12.00 ", "7.00 ", "25.00 ", "15.00 "}));
  std::vector<std::string> marques;
  // marque_de takes the mark out of the packed reference without its padding, so an unmarked
  // ticket gives "".
  for (const std::string& r : colonne(l, 9)) marques.push_back(liste_tickets::marque_de(r));
  EXPECT_EQ(marques, (std::vector<std::string>{"", "%", "%", ""}));
  EXPECT_EQ(colonne(l, 5), (std::vector<std::string>{"ESP", "ESP", "ACH", "ESP"}));
  // Each sale line adds its label followed by " / ", the last one included.
  EXPECT_EQ(l.rangees[3].colonnes[3], "Vin / Avoir / ");
}

TEST_F(Liste, nombre_par_defaut) {
  // Answers from 20 to 1000 are taken as they are, both bounds included; 19 and 1001 fall back to
  // 100, and an empty answer gives -1.
  const std::pair<std::string, long> cas[] = {{"19", 100}, {"1001", 100}, {"20", 20}, {"1000", 1000}, {"", -1}};
  for (const auto& [reponse, attendu] : cas) EXPECT_EQ(liste_tickets::nombre_par_defaut(reponse), attendu) << reponse;
  // An unreadable setting gives 100 and is rewritten in its "#N#" form, so the next reading finds
  // a valid value.
  CAIS_INI::ecrit_parametre(3027, "abc");
  EXPECT_EQ(liste_tickets::lit_nombre_par_defaut(), 100);
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3027)), "#N#100");
  // A value already stored with "#N#" is not held to the 1000 limit applied to an answer.
  CAIS_INI::ecrit_parametre(3027, "#N#2000");
  EXPECT_EQ(liste_tickets::lit_nombre_par_defaut(), 2000);
}

TEST_F(Liste, arret_au_dela_de_4900_tickets) {
  std::vector<LigneJournal> totaux;
  // One total line per ticket and no sale line, so the journal has exactly 4901 lines.
  for (int i = 1; i <= 4901; ++i) totaux.push_back(total(i, "ESP", 1.00));
  ASSERT_EQ(ecrit_journal(totaux), 4901);
  liste_tickets::Criteres c;
  // Selects by dates instead of by number of latest totals.
  c.derniers = false;
  c.debut = c.fin = "05-01-2025";
  CAISSE::ouvre_journal();
  const liste_tickets::Liste l = liste_tickets::charge(c);
  EXPECT_TRUE(l.trop);
  EXPECT_EQ(l.rangees.size(), 4900u);
  // The ticket that passes the limit is counted but gets no row: compte is 4901 for 4900 rows.
  EXPECT_EQ(l.compte, 4901);
}

TEST_F(Liste, reparations_du_journal) {
  // A total recorded twice, a pair of cash movements, a blank payment code, and a last line.
  std::vector<LigneJournal> double_t = ticket(7, "05-01-2025", "CB ");
  double_t.push_back(double_t.back());
  ecrit_journal(double_t);                                  // lines 1-3
  ecrit_journal({total(8, "SCA", -5.00), total(8, "SCA", -5.00)});  // lines 4-5
  ecrit_journal(ticket(9, "05-01-2025", "   "));            // lines 6-7
  ecrit_journal({total(10, "ESP", 3.00)});                  // line 8, followed by its copy
  ecrit_journal({total(10, "ESP", 3.00)});                  // line 9, the journal's last
  // Taken before the list is loaded, because loading is what makes the repairs.
  const std::string sca = ligne(4).encode();

  const liste_tickets::Liste l = derniers();
  EXPECT_TRUE(l.erreurs.empty());
  EXPECT_EQ(colonne(l, 2), (std::vector<std::string>{"00007", "00009", "00010"}));
  // The neutralised first total now counts as a sale line with a blank label, which adds the
  // second, empty " / ".
  EXPECT_EQ(l.rangees[0].colonnes[3], "Pain /  / ");

  // The first copy keeps its place in the journal as a sale line of amount 0, so no later line
  // changes number.
  const enr_journal_ventes neutre = ligne(2);
  EXPECT_EQ(neutre.type, "L");
  EXPECT_EQ(txt::trim(neutre.code), "A");
  EXPECT_EQ(neutre.montant, 0);
  EXPECT_EQ(txt::trim(neutre.marques), "0100:000000:  :-Cor:000001");
  EXPECT_EQ(txt::trim(ligne(3).code), "CB");
  const std::string archive = testsupport::read_all(data.file(rapport::nom_archive_doublons));
  // Records are 192 bytes long and the archived total is read from the second, so the file needs
  // at least 384 bytes. It keeps the original amount of 20.00.
  ASSERT_GE(archive.size(), 384u);
  const auto garde = enr_journal_ventes::decode(archive.substr(192, 192));
  EXPECT_EQ(txt::trim(garde.marques), "0100:000000:  :Cor:2/7-05/01/2025");
  EXPECT_EQ(garde.montant, 20.00);

  EXPECT_EQ(ligne(4).encode(), sca);
  // The blank code is replaced by XXX in the journal itself, which lets the last check of this
  // test filter on it.
  EXPECT_EQ(ligne(7).code, "XXX");
  EXPECT_TRUE(l.rangees[1].sans_reglement);
  EXPECT_EQ(ligne(8).type, "L");  // the pair 8-9: the first copy goes, the last line stays
  EXPECT_EQ(ligne(9).type, "T");
  // Repaired lines must still agree with their seals; an empty result means no discrepancy was
  // found.
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
  EXPECT_EQ(colonne(derniers(100, "XXX"), 2), std::vector<std::string>{"00009"});
}

TEST_F(Liste, vue_et_export) {
  std::vector<LigneJournal> t = {vente(3, "Pain", "A", 5.00), vente(3, "Lait", "A", 7.00),
                                 vente(3, "Vin", "B", 8.00), total(3, "CB ", 20.00)};
  const long L = ecrit_journal(t);
  // L is the line of the total, the last one written; the view finds the ticket's three sale lines
  // from it.
  const std::vector<std::string> v = liste_tickets::vue_ticket(L, 2);
  ASSERT_EQ(v.size(), 10u);
  EXPECT_EQ(v[1], "  Date : 05-01-2025      N° 00003");
  EXPECT_EQ(v[3], "  " + txt::pad_right(t[0].l.libelle, 32));
  // The rule lies under the ten-character amount column, after the margin of two and 23 spaces.
  EXPECT_EQ(v[6], "  " + std::string(23, ' ') + std::string(10, '-'));
  EXPECT_EQ(v[9], "       20.00 règlés par CB ");

  // Fields are trimmed before being quoted, and the separator follows the last field as well.
  EXPECT_EQ(liste_tickets::ligne_export({" 05-01-2025", "Pain / "}, ";", "\""), "\"05-01-2025\";\"Pain /\";");
  EXPECT_EQ(liste_tickets::ligne_export({"a", "b"}, "\t", ""), "a\tb\t");
}

}  // namespace
