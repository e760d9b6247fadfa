// The split of a recorded ticket between sub-tickets: the ticket read from the journal, shares
// and divisions, the payment frame, the split store, the payments written back into the ticket
// and the print of a sub-ticket through the provisional pair.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "common/base/dates.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "tests/documents/fixture.h"
#include "tests/support/journee_genres.h"
#include "till/day_closure/cloture_jour.h"
#include "till/quotes_pressing/devismod.h"
#include "till/sales_companions/sous_tickets.h"

namespace {

namespace R = sous_tickets;

// Tests the split logic without its screen, following a ticket from the journal through sharing
// and payment to the monthly store, the write-back and the printed sub-receipt. A Repartition is
// read by lit_ticket, changed in memory by calls such as transfere, divise and valide, and reaches
// the disk only through ecrit_storage, valide_le_reglement or imprime_sous_ticket. Many checks
// read the files' raw bytes, because record sizes and positions are part of what must hold. The
// helper below dates a journal line and gives a quantity to "L" lines only.
LigneJournal du(LigneJournal j, const std::string& date, float quantite = 1) {
  j.l.date = date;
  if (j.l.type == "L") j.l.quantite = quantite;
  return j;
}

class Repartition : public DocumentsTest {
 protected:
  // The journal and the payment modes are opened on top of the base fixture, since the tests read
  // tickets and look up mode codes.
  void SetUp() override {
    DocumentsTest::SetUp();
    ASSERT_TRUE(CAISSE::ouvre_journal());
    ASSERT_TRUE(CAISSE::ouvre_modes_reglement().ok);
  }
  // Ticket 42 of `date`: three lines and its total line; another ticket before it.
  long ticket(const std::string& date, double a, double b, double c, const std::string& code = "ESP",
              const std::string& detail = "", const std::string& marques = "") {
    return ecrit_journal({
        du(vente(41, "Autre", "A", 3), date),
        du(total(41, "CB ", 3), date),
        du(vente(42, "Café", "A", a), date, 2),
        du(vente(42, "Croissant", "B", b), date),
        du(vente(42, "2 x Pain au chocolat", "A", c), date, 4),
        du(total(42, code, a + b + c, detail, marques), date),
    });
  }
  // Binary mode keeps the \r\n endings as stored. A file that does not exist gives an empty
  // string, which the tests use to show that nothing was created.
  std::string octets(const std::string& nom) const {
    std::ifstream in(data.file(nom), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Record 1 is the header, so journal line n is read from record n + 1.
  enr_journal_ventes ligne(long n) {
    recfile::File f(data.file("W_CAI028.WDO"), 192);
    return enr_journal_ventes::read(f, n + 1);
  }
  // A sub-ticket paid by one click on mode m of the frame.
  static void paye(R::Repartition& r, int sous, int m) {
    // The click allocates the full amount still due, so valide accepts the frame; verifie_solde
    // then brings the totals up to date with the new payment.
    R::CadreReglement c = R::ouvre_cadre(R::codes_modes(), r.sous[sous]);
    R::clic_mode(c, m);
    ASSERT_TRUE(R::valide(c, r.sous[sous]));
    R::verifie_solde(r);
  }
  // Finds a mode's position by its three-character code, so "CB " needs its blank. An unknown code
  // fails the test instead of passing for mode 0 unnoticed.
  int mode(const std::string& code) {
    const auto codes = R::codes_modes();
    for (int m = 0; m < R::nb_modes; ++m)
      if (codes[m] == code) return m;
    ADD_FAILURE() << code;
    return 0;
  }
};

// A month's files are named by a month: a ticket not dated yet (a screen opened before the day is
// set) names this month's split tickets, the month it will write, never "W_FS.WDO"; and so do the
// quotes when no month is chosen yet.
TEST(NomsDuMois, AFileNamedBeforeTheDayIsSetNamesThisMonth) {
  // The clock stands on the last day of 2026, so a name without a date must end in 1226, in month
  // and year order.
  dates::set_clock([] { return dates::DateTime{{2026, 12, 31}, 10, 0, 0}; });
  EXPECT_EQ(R::nom_store("15-03-2024"), "W_FS0324.WDO");
  EXPECT_EQ(R::nom_store(""), "W_FS1226.WDO");
  EXPECT_EQ(devismod::nom_fichier_devis("0324"), "wdev0324.wdo");
  EXPECT_EQ(devismod::nom_fichier_devis(""), "wdev1226.wdo");
  dates::set_clock(nullptr);
}

TEST_F(Repartition, TheTicketIsReadFromItsJournalLines) {
  // With the setting emptied, reading the ticket must both use the built-in label and write it
  // back to the setting, as the last checks of this ticket show.
  CAIS_INI::ecrit_parametre(R::parametre_libelle_defaut, "");
  ticket("20-12-2014", 4, 5, 6, "ESP", "", "#N012 4");
  const R::Repartition r = R::lit_ticket("20-12-2014", "00042");
  ASSERT_EQ(r.lignes.size(), 3u);
  EXPECT_EQ(r.lignes[0].libelle, txt::pad_right("Café", 20));
  EXPECT_EQ(r.lignes[0].quantite, "2");
  EXPECT_EQ(r.lignes[1].famille, "B");
  // " x " within the first 20 characters: the label runs from after it to the end of the text.
  EXPECT_EQ(txt::rtrim(r.lignes[2].libelle), "Pain au chocolat       6.00");
  EXPECT_EQ(r.lignes[2].montant, "6.00 ");
  EXPECT_EQ(r.lignes[2].reste, "6.00 ");
  EXPECT_EQ(r.total, "15.00 ");
  EXPECT_EQ(r.derniere, 6);
  EXPECT_EQ(r.table, "012");
  EXPECT_EQ(r.couverts, "4");
  EXPECT_FALSE(r.credit);
  // The mark taken from the total line starts with that line's number, 6.
  EXPECT_EQ(txt::left(r.marque, 4), "6 - ");
  EXPECT_EQ(r.libelle_defaut, "1 Repas Complet");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(R::parametre_libelle_defaut)), "1 Repas Complet");

  ecrit_journal({du(vente(43, "(Regl:CREDIT:12", "A", 0), "20-12-2014"), du(total(43, "CRE", 0), "20-12-2014")});
  EXPECT_TRUE(R::lit_ticket("20-12-2014", "43").credit);
  // A ticket not found on that date is reported by a last line of 0, not by an error.
  EXPECT_EQ(R::lit_ticket("21-12-2014", "42").derniere, 0);
}

// The day of every kind of line: a ticket with a "(Regl:CREDIT" line, the settlement's and the
// depositor payout's, cannot be split; the sale's and the credit note's can, with their lines.
TEST_F(Repartition, TheDayOfEveryLineKindSplitsItsSalesAlone) {
  std::vector<LigneJournal> jour;
  // The journal is replaced by one ticket per kind of operation, and every line is given an empty
  // second part.
  for (const enr_journal_ventes& l : journee_genres::lignes()) jour.push_back({l, ""});
  ecrit_journal(jour);
  struct Cas {
    const char* numero;
    bool credit;
    size_t lignes;
    const char* total;
  };
  for (const Cas& c : {Cas{"1", false, 1, "12.00 "}, Cas{"2", true, 1, "7.00 "}, Cas{"3", true, 1, "25.00 "},
                       Cas{"4", false, 2, "15.00 "}}) {
    SCOPED_TRACE(c.numero);
    const R::Repartition r = R::lit_ticket(journee_genres::jour, c.numero);
    EXPECT_EQ(r.credit, c.credit);
    EXPECT_EQ(r.lignes.size(), c.lignes);
    EXPECT_EQ(r.total, c.total);
  }
}

// A default label holding a sub-ticket's markers is not used; the setting is left as it is.
TEST_F(Repartition, ADefaultLabelWithMarkersIsNotUsed) {
  // Brackets and braces delimit items and sub-tickets in the store, so a label holding any of them
  // could not be read back.
  for (const char* libelle : {"Menu [midi]", "Plat {jour}", "Repas }"}) {
    SCOPED_TRACE(libelle);
    CAIS_INI::ecrit_parametre(R::parametre_libelle_defaut, libelle);
    EXPECT_EQ(R::libelle_par_defaut(), "1 Repas Complet");
    EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(R::parametre_libelle_defaut)), libelle);
  }
  CAIS_INI::ecrit_parametre(R::parametre_libelle_defaut, "Menu du jour");
  EXPECT_EQ(R::libelle_par_defaut(), "Menu du jour");
}

TEST_F(Repartition, UnitsSpecificAmountsAndATransfer) {
  ticket("20-12-2014", 4, 5, 6);
  R::Repartition r = R::lit_ticket("20-12-2014", "42");
  EXPECT_EQ(R::une_unite(r, 3), "1.50");  // quantity 4 at 6.00
  EXPECT_EQ(R::montant_ligne(r, 3), "6.00");
  // A quantity of zero must not be divided by: the unit is then the whole line.
  r.lignes[2].quantite = "0";
  EXPECT_EQ(R::une_unite(r, 3), "6.00");
  r.lignes[2].quantite = "4";
  // A typed amount is capped at what is available: 2.00 asked with 1.50 left gives 1.50. Zero
  // gives an empty text, meaning nothing to transfer.
  EXPECT_EQ(R::montant_specifique(2.0, "1.50"), "1.50");
  EXPECT_EQ(R::montant_specifique(0, "1.50"), "");
  EXPECT_EQ(R::montant_specifique(1.2, "1.50"), "1.20");

  R::transfere(r, 3, 2, R::une_unite(r, 3));
  EXPECT_EQ(r.sous[2].lignes, "[003:1.50]");
  EXPECT_EQ(r.sous[2].montant, "1.50");
  EXPECT_EQ(r.sous[2].libelle, "1 Repas Complet");
  EXPECT_EQ(r.lignes[2].reste, "4.50 ");
  // 1.50 and 3.50 have now left a line of 6.00, so 1.00 remains and the proposed unit drops from
  // 1.50 to that remainder.
  R::transfere(r, 3, 2, "3.50");
  EXPECT_EQ(R::une_unite(r, 3), "1.00");  // only 1.00 of the line left
  EXPECT_EQ(r.a_diviser, "10.00 ");
  EXPECT_EQ(r.deja_divise, "5.00 ");

  // Taking an item back returns its amount to the line, whose remainder rises from 1.00 to 4.50,
  // the figure the next step sweeps up.
  R::retire_element(r, 2, "[003:3.50]");
  EXPECT_EQ(r.sous[2].montant, "1.50");
  // "Solder": every remainder to the first free sub-ticket; no remainder left.
  EXPECT_EQ(R::solde(r), 1);
  // The trailing blanks come from the lines' remainders, which are copied as they are displayed.
  EXPECT_EQ(r.sous[1].lignes, "[001:4.00 ][002:5.00 ][003:4.50 ]");
  EXPECT_EQ(r.a_diviser, "0.00 ");
  for (const auto& l : r.lignes) EXPECT_EQ(l.reste, "");
  R::vide_sous_ticket(r, 2);
  EXPECT_TRUE(r.sous[2].libre());
}

TEST_F(Repartition, DivisionByPersons) {
  struct Cas {
    double total;
    std::string personnes;
    std::vector<std::string> parts;
  };
  // The first share absorbs the rounding: 10.00 by 3 is 3.33 each and 10.00 - 6.66 = 3.34 for the
  // first; 20.00 by 3 rounds to 6.67, leaving 20.00 - 13.34 = 6.66.
  for (const Cas& c : std::vector<Cas>{{10, "3", {"[#A#:3.34]", "[#A#:3.33]", "[#A#:3.33]"}},
                                       {20, "3", {"[#A#:6.66]", "[#A#:6.67]", "[#A#:6.67]"}},
                                       {10, "1", {"[#A#:10.00]"}}}) {
    R::Repartition r;
    r.lignes = {{"1", "Menu", R::formate(c.total) + " ", "", "A"}};
    r.total = R::formate(c.total) + " ";
    // A share is placed on sub-ticket 5 beforehand, beyond any division tried here, to prove that
    // dividing clears what was there.
    R::transfere(r, 1, 5, "1.00");
    ASSERT_EQ(R::divise(r, c.personnes), R::Division::faite);
    for (size_t i = 0; i < c.parts.size(); ++i) EXPECT_EQ(r.sous[i + 1].lignes, c.parts[i]) << c.total;
    EXPECT_TRUE(r.sous[5].libre());  // the earlier sharing is gone
    EXPECT_EQ(r.a_diviser, "0.00 ");
    EXPECT_EQ(r.deja_divise, r.total);
    EXPECT_EQ(r.lignes[0].reste, "");
  }
  R::Repartition r;
  r.total = "10.00 ";
  R::divise(r, "2");
  // Each refused entry must leave the previous division by two, 5.00 each, untouched.
  for (const char* refus : {"31", "0", "", "abc", "-2"}) {
    EXPECT_NE(R::divise(r, refus), R::Division::faite) << refus;
    EXPECT_EQ(r.sous[1].lignes, "[#A#:5.00]");
  }
  // The limit is 30 persons: 31 has its own result, and 30 fills every sub-ticket.
  EXPECT_EQ(R::divise(r, "31"), R::Division::trop);
  EXPECT_EQ(R::divise(r, "30"), R::Division::faite);
  EXPECT_EQ(R::solde(r), 0);  // no free sub-ticket left
}

TEST_F(Repartition, ThePaymentFrame) {
  const int esp = mode("ESP"), cb = mode("CB ");
  R::SousTicket s;
  s.montant = "30.00";
  R::CadreReglement c = R::ouvre_cadre(R::codes_modes(), s);
  EXPECT_EQ(c.a_attribuer, "30.00");
  R::clic_mode(c, esp);
  ASSERT_TRUE(R::valide(c, s));
  EXPECT_EQ(s.reglements, "[ESP|30.00]");
  EXPECT_EQ(s.paye, "30.00");
  EXPECT_EQ(R::icone_reglement(s.reglements), 115);
  // Reopened and validated again: the same payment, as the frame shows it.
  c = R::ouvre_cadre(R::codes_modes(), s);
  EXPECT_EQ(c.a_attribuer, "0.00");
  ASSERT_TRUE(R::valide(c, s));
  EXPECT_EQ(s.reglements, "[ESP|30.00 ]");

  // In these initialisers the first value is the amount of the sub-ticket and the last its
  // payments.
  c = R::ouvre_cadre(R::codes_modes(), R::SousTicket{"30.00", "", "", "", ""});
  R::saisit_a_attribuer(c, 40);  // above what is left: nothing changes
  EXPECT_EQ(c.a_attribuer, "30.00");
  // Typing 10 limits the next click to 10.00; the remaining 20.00 is then proposed for another
  // mode.
  R::saisit_a_attribuer(c, 10);
  R::clic_mode(c, cb);
  EXPECT_EQ(c.a_attribuer, "20.00");
  R::SousTicket t{"30.00", "", "", "", ""};
  // A partly allocated frame is refused but keeps its amounts, so adding 20.00 in cash completes
  // the 30.00 and the same frame validates.
  EXPECT_FALSE(R::valide(c, t));  // 10.00 of 30.00 allocated
  EXPECT_EQ(c.montants[cb], "10.00");
  R::clic_mode(c, esp);
  ASSERT_TRUE(R::valide(c, t));
  EXPECT_NE(t.reglements.find("[CB |10.00]"), std::string::npos);
  EXPECT_NE(t.reglements.find("[ESP|20.00]"), std::string::npos);
  EXPECT_EQ(t.paye, "30.00");
  EXPECT_EQ(R::icone_reglement(t.reglements), 114);

  // An empty frame clears the payment; a code outside the twelve modes is dropped.
  c = R::ouvre_cadre(R::codes_modes(), R::SousTicket{"30.00", "30.00", "", "", "[ZZZ|30.00]"});
  EXPECT_EQ(c.a_attribuer, "30.00");
  // Validation takes all or nothing: the full amount is accepted, and so is an empty frame, which
  // erases the two payments t still held.
  ASSERT_TRUE(R::valide(c, t));
  EXPECT_EQ(t.reglements, "");
  EXPECT_EQ(t.paye, "");
  EXPECT_EQ(R::icone_reglement(""), -1);
  EXPECT_EQ(R::icone_reglement("[CB |100000.00]"), 114);
  EXPECT_EQ(R::icone_reglement("[TIR|5.00]"), 117);
}

// A mode without a code (not set up) takes no amount.
TEST_F(Repartition, AnEmptyModeTakesNoPayment) {
  R::CadreReglement c = R::ouvre_cadre(R::codes_modes(), R::SousTicket{"30.00", "", "", "", ""});
  // A blank code stands for a mode nobody has set up. The click must be ignored, otherwise a
  // payment without a code would be written.
  c.codes[11] = "   ";
  EXPECT_FALSE(R::mode_defini(c, 11));
  R::clic_mode(c, 11);
  EXPECT_EQ(c.montants[11], "");
  EXPECT_EQ(c.a_attribuer, "30.00");
  R::SousTicket t{"30.00", "", "", "", ""};
  ASSERT_TRUE(R::valide(c, t));
  EXPECT_EQ(t.reglements, "");
}

TEST_F(Repartition, TheSplitStoreByteForByte) {
  ticket("20-12-2014", 4, 5, 6);
  // Searching a month without a store finds nothing but creates the file, with a single header
  // record whose count is 0.
  EXPECT_EQ(R::cherche_storage("20-12-2014", "42"), "");
  std::string f = octets("W_FS1214.WDO");
  ASSERT_EQ(f.size(), 512u);
  EXPECT_EQ(f.substr(0, 10), "0" + std::string(9, ' '));

  R::Repartition r = R::lit_ticket("20-12-2014", "00042");
  R::transfere(r, 3, 2, "1.50");
  paye(r, 2, mode("CB "));
  std::string erreur;
  ASSERT_TRUE(R::ecrit_storage(r, erreur)) << erreur;
  f = octets("W_FS1214.WDO");
  ASSERT_EQ(f.size(), 1024u);
  EXPECT_EQ(f.substr(0, 10), "1" + std::string(9, ' '));
  // A record is 512 bytes: ticket number on 10, sharing on 450, time stamp on 50, then the line
  // ending on 2. The number is stored without its leading zeros.
  EXPECT_EQ(f.substr(512, 10), "42" + std::string(8, ' '));
  EXPECT_EQ(f.substr(522, 450), txt::pad_right("{02-[003:1.50][CB |1.50]1 Repas Complet}", 450));
  EXPECT_EQ(f.substr(972, 50), txt::pad_right("01-05-2025-14:32:00", 50));
  EXPECT_EQ(f.substr(1022, 2), "\r\n");

  // A smaller sharing rewrites the record; the number with its zeros finds it.
  R::vide_repartition(r);
  // The new sharing replaces the old one in the same record, so the file stays at 1024 bytes and
  // sub-ticket 2 is gone when it is loaded back.
  R::transfere(r, 1, 1, "4.00");
  ASSERT_TRUE(R::ecrit_storage(r, erreur));
  EXPECT_EQ(octets("W_FS1214.WDO").size(), 1024u);
  R::Repartition relu = R::lit_ticket("20-12-2014", "42");
  R::charge(relu, R::cherche_storage("20-12-2014", "00042"));
  EXPECT_EQ(relu.sous[1].lignes, "[001:4.00]");
  EXPECT_EQ(relu.sous[1].montant, "4.00");
  EXPECT_TRUE(relu.sous[2].libre());

  // No share at all: the store keeps the last sharing.
  R::vide_repartition(r);
  // Writing an empty sharing succeeds without touching the record, so the 4.00 share is still
  // found afterwards.
  ASSERT_TRUE(R::ecrit_storage(r, erreur));
  EXPECT_EQ(R::cherche_storage("20-12-2014", "42"), "{01-[001:4.00]1 Repas Complet}");
}

TEST_F(Repartition, ADamagedStoreIsReportedAndKept) {
  ticket("20-12-2014", 4, 5, 6);
  // 100 bytes cannot hold even one 512-byte record. Both reading and writing must report the
  // damage, and the file must keep its bytes.
  testsupport::write_all(data.file("W_FS1214.WDO"), std::string(100, 'x'));
  R::Repartition r = R::lit_ticket("20-12-2014", "42");
  R::transfere(r, 1, 1, "4.00");
  std::string erreur;
  EXPECT_EQ(R::cherche_storage("20-12-2014", "42", &erreur), "");
  EXPECT_NE(erreur.find("endommagé"), std::string::npos) << erreur;
  EXPECT_FALSE(R::ecrit_storage(r, erreur));
  EXPECT_EQ(octets("W_FS1214.WDO"), std::string(100, 'x'));
}

TEST_F(Repartition, ALongSharingGoesOutInPiecesThatLoadBack) {
  R::Repartition r;
  r.date = "20-12-2014";
  r.numero = "7";
  for (int i = 1; i <= 80; ++i) r.lignes.push_back({"1", "Article", "1.25 ", "", "A"});
  r.total = "100.00 ";
  // Eighty items of 10 characters make 800, more than the 450 a record can hold, so the sharing
  // has to be cut.
  for (int i = 1; i <= 80; ++i) R::transfere(r, i, 1, "1.25");
  // A share of 0.00 is kept like any other, so sub-ticket 2 counts as used and must come back from
  // the store as well.
  R::transfere(r, 1, 2, "0.00");
  r.sous[1].reglements = "[CB |100.00]";
  r.sous[1].paye = "100.00";
  // Each piece repeats the sub-ticket number and the label, so it can be read without the others.
  for (const std::string& p : R::pieces(r.sous[1], 1)) {
    EXPECT_LT(txt::len(p), R::longueur_paquet);
    EXPECT_TRUE(txt::starts_with(p, "{01-")) << p;
    EXPECT_EQ(txt::right(p, 16), "1 Repas Complet}");
  }
  std::string erreur;
  ASSERT_TRUE(R::ecrit_storage(r, erreur)) << erreur;
  R::Repartition relu = r;
  // Emptying the copy first proves that everything checked below comes from the store.
  R::vide_repartition(relu);
  R::charge(relu, R::cherche_storage("20-12-2014", "7"));
  // The pieces of one row may come back in another order: the same items, the same amount.
  auto tries = [](const std::string& t) {
    auto v = R::elements(t);
    std::sort(v.begin(), v.end());
    return v;
  };
  EXPECT_EQ(tries(relu.sous[1].lignes), tries(r.sous[1].lignes));
  EXPECT_EQ(relu.sous[1].reglements, "[CB |100.00]");
  EXPECT_EQ(relu.sous[1].montant, "100.00");
  EXPECT_EQ(relu.sous[1].libelle, "1 Repas Complet");
  EXPECT_EQ(relu.sous[2].lignes, "[001:0.00]");
  EXPECT_EQ(R::detail(relu, 1).size(), 80u);
  // The function returns the message to show, or an empty text when the label is accepted.
  EXPECT_EQ(R::libelle_refuse("Table [3]"), R::texte_libelle_refuse);
  EXPECT_EQ(R::libelle_refuse("Table 3"), "");
}

class EcritureReglement : public Repartition {
 protected:
  // The closing date, 10-12-2026, is earlier than the ticket's day, which leaves the ticket open.
  // Its total is 25.00 and its total line is number 6, kept in n_.
  void SetUp() override {
    Repartition::SetUp();
    dates::set_clock([] { return dates::DateTime{{2026, 12, 15}, 14, 32, 0}; });
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(5, "10-12-2026"));
    n_ = ticket("15-12-2026", 10, 10, 5);
    ASSERT_EQ(n_, 6);
  }
  // Each payment gets its own sub-ticket, numbered from 1, with a share of the same amount. The
  // ticket is read again at every call, so the result reflects the journal at that moment.
  R::Repartition partage(const std::vector<std::pair<std::string, std::string>>& reglements) {
    R::Repartition r = R::lit_ticket("15-12-2026", "42");
    int i = 0;
    for (const auto& [code, montant] : reglements) {
      ++i;
      r.sous[i].lignes = "[#A#:" + montant + "]";
      r.sous[i].reglements = "[" + code + "|" + montant + "]";
      r.sous[i].paye = montant;
    }
    R::verifie_solde(r);
    return r;
  }
  // Refusals for a business reason come back as a result with no error text. Only a real failure
  // fills erreur, so the test expecting one calls valide_le_reglement directly.
  R::Ecriture valide(const R::Repartition& r, bool droit = true) {
    std::string erreur;
    const R::Ecriture e = R::valide_le_reglement(r, droit, erreur);
    EXPECT_EQ(erreur, "");
    return e;
  }
  long n_ = 0;
};

TEST_F(EcritureReglement, PaidInFullBecomesSeveralPaymentsInTheAnnex) {
  const R::Repartition r = partage({{"CB ", "12.50"}, {"CB ", "7.50"}, {"ESP", "5.00"}});
  // Payments in the same mode are added up across sub-tickets: 12.50 + 7.50 gives CB 20.00, and
  // with 5.00 in cash the 25.00 is covered.
  EXPECT_EQ(R::ventilation(r), "CB 20.00|ESP5.00|");
  ASSERT_EQ(valide(r), R::Ecriture::ecrite);
  enr_journal_ventes t = ligne(n_);
  // The total line carries the code for several payments and a reference to annex entry 1, where
  // the breakdown is kept.
  EXPECT_EQ(t.code, "#M#");
  EXPECT_EQ(txt::trim(t.detail_reglement), "##FICA:000001##");
  enr_memo_court a = mm_ficajo::lit_annexe_reglement(1);
  EXPECT_EQ(txt::trim(a.cle), "Caisse");
  EXPECT_EQ(txt::trim(a.texte), "CB 20.00|ESP5.00|");
  // The annex entry points back to the journal line, so the link can be followed both ways.
  EXPECT_EQ(a.numero, n_);
  // An empty result means the seals still match after the total line was rewritten.
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
  ASSERT_TRUE(Modclclry::ouvre_journal_evenements());
  const std::string e = Modclclry::lit_entree_journal("0");
  EXPECT_EQ(txt::left(e, 2), "D2");
  // The event log keeps the old payment and the new one on either side of the ">" sign.
  EXPECT_NE(e.find("Modif Règlem: N°00042 du 15-12-2026 : ESP25.00| > CB 20.00|ESP5.00|"), std::string::npos) << e;

  // A second validation links a new annex entry; the sealed one is kept as it was.
  const R::Repartition r2 = partage({{"CHQ", "25.00"}});
  ASSERT_EQ(valide(r2), R::Ecriture::ecrite);
  EXPECT_EQ(txt::trim(ligne(n_).detail_reglement), "##FICA:000002##");
  EXPECT_EQ(txt::trim(mm_ficajo::lit_annexe_reglement(1).texte), "CB 20.00|ESP5.00|");
  EXPECT_EQ(txt::trim(mm_ficajo::lit_annexe_reglement(2).texte), "CHQ25.00|");
  // Three records of 256 bytes: the leading one and the two entries. The first validation's entry
  // is not reused, even though the line no longer points to it.
  EXPECT_EQ(octets("W_FIJO33.WDO").size(), 3u * 256);
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

TEST_F(EcritureReglement, AnIncompletePaymentIsPending) {
  const R::Repartition r = partage({{"CB ", "20.00"}, {"ESP", "4.00"}});
  // 24.00 of 25.00 is paid: the line takes the pending code, its detail is emptied and no annex
  // entry is created.
  ASSERT_EQ(valide(r), R::Ecriture::en_attente);
  EXPECT_EQ(ligne(n_).code, "XXX");
  EXPECT_EQ(txt::trim(ligne(n_).detail_reglement), "");
  EXPECT_EQ(octets("W_FIJO33.WDO").size(), 0u);
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

TEST_F(EcritureReglement, RefusalsWriteNothing) {
  const std::string avant = octets("W_CAI028.WDO") + octets("W_CSIS28.WDO");
  // 26.00 against a total of 25.00 is refused as overpaid; the other refusals are no payment at
  // all, the missing right and the closed day.
  EXPECT_EQ(valide(partage({{"CB ", "20.00"}, {"ESP", "6.00"}})), R::Ecriture::trop_paye);
  EXPECT_EQ(valide(partage({})), R::Ecriture::sans_reglement);
  EXPECT_EQ(valide(partage({{"CB ", "25.00"}}), false), R::Ecriture::interdite);
  // A closing date equal to the ticket's day already counts as closed.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(5, "15-12-2026"));
  EXPECT_EQ(valide(partage({{"CB ", "25.00"}})), R::Ecriture::cloturee);
  EXPECT_EQ(octets("W_CAI028.WDO") + octets("W_CSIS28.WDO"), avant);
  EXPECT_EQ(octets("W_FIJO33.WDO").size(), 0u);
}

TEST_F(EcritureReglement, ALineChangedByAnotherPostIsNotOverwritten) {
  // This sharing must be read before the other post writes: it then describes a total line that
  // has since changed, which the write has to detect.
  const R::Repartition r = partage({{"CB ", "25.00"}});
  ASSERT_EQ(valide(partage({{"CHQ", "25.00"}})), R::Ecriture::ecrite);  // the other post's change
  const std::string avant = octets("W_CAI028.WDO") + octets("W_FIJO33.WDO");
  std::string erreur;
  EXPECT_EQ(R::valide_le_reglement(r, true, erreur), R::Ecriture::echec);
  EXPECT_EQ(erreur, "Ce ticket a été modifié par un autre poste pendant la saisie : rechargez la liste et recommencez.");
  EXPECT_EQ(octets("W_CAI028.WDO") + octets("W_FIJO33.WDO"), avant);
}

TEST_F(EcritureReglement, APendingTicketNeedsNoRight) {
  // Paying 5.00 of 25.00 first makes the ticket pending; from that state the full payment goes
  // through without the right that a settled ticket requires.
  ASSERT_EQ(valide(partage({{"CB ", "5.00"}})), R::Ecriture::en_attente);
  ASSERT_EQ(valide(partage({{"CB ", "25.00"}}), false), R::Ecriture::ecrite);
  EXPECT_EQ(ligne(n_).code, "#M#");
}

TEST_F(Repartition, ASubTicketPrintsFromTheProvisionalPair) {
  g.tab_taux_tva = {};
  g.tab_taux_tva[0] = 20;
  g.tab_taux_tva[1] = 5.5;
  const long n = ticket("05-01-2025", 4, 10, 6);
  R::Repartition r = R::lit_ticket("05-01-2025", "42");
  // The three shares, one of them negative, add up to 4.00 + 6.50 - 1.00 = 9.50, the total
  // expected on the provisional ticket.
  R::transfere(r, 1, 1, "4.00");
  R::transfere(r, 2, 1, "6.50");
  R::transfere(r, 3, 1, "-1.00");
  recfile::File x(data.file("W_CSIS28.WDO"), 384);
  const int avant = enr_journal_ventes_ext::read(x, n + 1).nombre_impressions;
  const std::string sceau = enr_journal_ventes_ext::read(x, n + 1).sceau;
  std::string erreur;
  ASSERT_TRUE(R::imprime_sous_ticket(r, 1, "", erreur)) << erreur;
  // Printing raises the print count of the recorded total line, while its seal must stay the same.
  EXPECT_EQ(enr_journal_ventes_ext::read(x, n + 1).nombre_impressions, avant + 1);
  EXPECT_EQ(enr_journal_ventes_ext::read(x, n + 1).sceau, sceau);
  EXPECT_EQ(r.impressions, avant + 1);
  // The provisional journal has to be closed again after printing; its files remain on disk and
  // are read just below.
  EXPECT_FALSE(CAISSE::journal_provisoire_ouvert());

  recfile::File p(prog.file("W_pppp28.tmp"), 192);
  recfile::File px(prog.file("W_pppx28.tmp"), 384);
  // The header counts 4 lines: the three shares and their total. They follow in records 2 to 5.
  EXPECT_EQ(recfile::get_i32(p.read(1), 118), 4);
  const char signes[] = {'+', '+', '-'};
  for (int k = 0; k < 3; ++k) {
    const enr_journal_ventes l = enr_journal_ventes::read(p, k + 2);
    // Character 21 of the printed text is the sign, and the amount is right-aligned in the 8
    // characters after it.
    EXPECT_EQ(txt::mid(l.libelle, 21, 1), std::string(1, signes[k]));
    EXPECT_EQ(l.type, "L");
    EXPECT_EQ(l.num_ticket, 42);
  }
  EXPECT_EQ(txt::mid(enr_journal_ventes::read(p, 2).libelle, 22, 8), "    4.00");
  const enr_journal_ventes t = enr_journal_ventes::read(p, 5);
  EXPECT_EQ(t.type, "T");
  EXPECT_EQ(t.code, "XXX");
  EXPECT_DOUBLE_EQ(t.montant, 9.5);
  // The provisional total line carries the start of the recorded ticket's mark in its seal field,
  // which ties the sub-receipt to its original.
  EXPECT_EQ(enr_journal_ventes_ext::read(px, 5).sceau, txt::left(r.marque, 27));
  const std::vector<std::string> recu = lignes_recues();
  EXPECT_NE(std::find(recu.begin(), recu.end(), "    Ticket N° 00042 Imprimé"), recu.end());
  EXPECT_NE(std::find(recu.begin(), recu.end(), "   en plusieurs sous tickets"), recu.end());

  // Divided: one line with the label; a second print raises the counter again.
  ASSERT_TRUE(R::imprime_sous_ticket(r, 1, "1 Repas Complet", erreur));
  EXPECT_EQ(enr_journal_ventes_ext::read(x, n + 1).nombre_impressions, avant + 2);
  bool divise = false;
  for (const std::string& l : lignes_recues()) divise = divise || txt::starts_with(l, "1 Repas Complet");
  EXPECT_TRUE(divise);

  // Paid, the share names its modes on its sub-receipt, in one mode as in several (as the bill
  // does); never the recorded ticket's own payment text.
  r.ligne_total.detail_reglement = "##FICA:000001##";
  struct Cas {
    std::string reglements, code, detail;
    std::vector<std::string> imprime;
  } cas[] = {
      {"[CB |9.50]", "CB ", "", {"Réglé par : CB "}},
      {"[ESP|5.00][ESP|4.50]", "ESP", "", {"Réglé par : ESP"}},
      {"[CB |5.00][ESP|4.50]", "#M#", "CB 5.00|ESP4.50|", {"      5.00 réglé en CB ", "      4.50 réglé en ESP"}},
      {"[CB |2.00][ESP|4.50][CB |3.00]", "#M#", "CB 5.00|ESP4.50|", {"      5.00 réglé en CB "}},
      // A breakdown longer than the total line's field: still a payment to be given.
      {"[CB |1000.00][ESP|1000.00][CHQ|1000.00]", "XXX", "", {"Réglé par : XXX"}},
  };
  for (const Cas& c : cas) {
    r.sous[1].reglements = c.reglements;
    // Same-mode payments are merged before the code is chosen: 2.00 and 3.00 by card become CB
    // 5.00. One mode left gives its own code, several give #M# with the breakdown. Three times
    // 1000.00 would need 33 characters, too many, so the share is shown as unpaid.
    const R::ReglementSousTicket regle = R::reglement_sous_ticket(r, 1);
    EXPECT_EQ(regle.code, c.code) << c.reglements;
    EXPECT_EQ(regle.detail, c.detail) << c.reglements;
    // The receipt lines accumulate from one print to the next, so only those added after this
    // point are searched; otherwise an earlier case could satisfy a later one.
    const size_t avant_impression = lignes_recues().size();
    ASSERT_TRUE(R::imprime_sous_ticket(r, 1, "", erreur)) << erreur;
    const enr_journal_ventes paye = enr_journal_ventes::read(p, 5);
    EXPECT_EQ(paye.code, c.code) << c.reglements;
    EXPECT_EQ(txt::rtrim(paye.detail_reglement), c.detail) << c.reglements;
    EXPECT_TRUE(txt::rtrim(paye.libelle).ends_with(" " + txt::rtrim(c.code))) << paye.libelle;
    const std::vector<std::string> toutes = lignes_recues();
    const std::vector<std::string> sous_recu(toutes.begin() + static_cast<long>(avant_impression), toutes.end());
    for (const std::string& attendue : c.imprime)
      EXPECT_NE(std::find(sous_recu.begin(), sous_recu.end(), attendue), sous_recu.end())
          << c.reglements << " : " << attendue;
  }
}

TEST_F(Repartition, AShareByAmountPrintsOneLinePerFamilyInProportion) {
  R::Repartition r;
  r.lignes = {{"1", "Menu", "20.00 ", "", "A"}, {"1", "Vin", "10.00 ", "", "B"}, {"1", "Café", "3.33 ", "", "A"}};
  r.total = "33.33 ";
  // 33.33 by 3 gives exactly 11.11 each. Family A weighs 23.33 and B 10.00, so B's part is 11.11 x
  // 10.00 / 33.33 = 3.33.
  R::divise(r, "3");
  r.sous[1].libelle = "Jean";
  const auto lignes = R::lignes_imprimees(r, 1);
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0].famille, "A");
  EXPECT_EQ(lignes[0].libelle, "Jean");
  EXPECT_EQ(lignes[1].famille, "B");
  EXPECT_DOUBLE_EQ(lignes[1].montant, 3.33);
  // The printed lines must add up to the share exactly, so family A carries the remaining 7.78.
  EXPECT_DOUBLE_EQ(lignes[0].montant + lignes[1].montant, 11.11);
}

}  // namespace
