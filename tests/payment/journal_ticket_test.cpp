// The records a validated ticket leaves in the sales journal and its extension, byte for byte,
// their seals as the integrity check reads them, the annexes, and two processes at once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "common/base/recfile.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/mm_ficajo.h"
#include "tests/payment/lignes.h"
#include "till/payment/journal_ticket.h"

namespace {

using journal_ticket::Ticket;
using testsupport::read_all;

using lignes::enr;
using lignes::texte;

// Sets only the number and the lines; the other fields keep their defaults until a test fills
// them.
Ticket ticket(int32_t numero, std::vector<std::string> l) {
  Ticket t;
  t.numero = numero;
  t.lignes = std::move(l);
  return t;
}

TEST(JournalTicket, OneSaleInAnEmptyJournalByteForByte) {
  lignes::Dossier d;
  Ticket t = ticket(42, {lignes::article("Coca 33cl", "1.20", "B", "5449000000996"), lignes::separateur(),
                         lignes::total("1.20", "ESP")});
  t.avec_code_reglement = true;
  const auto r = journal_ticket::ecrit_ticket(t);
  ASSERT_TRUE(r.ok) << r.erreur;
  EXPECT_EQ(r.premiere, 1);
  EXPECT_EQ(r.derniere, 2);

  const std::string j = read_all(d.fichier("W_CAI028.WDO"));
  // Record 1 is a header, so journal line n sits in record n + 1. Two lines make three records,
  // 576 bytes.
  ASSERT_EQ(j.size(), 3u * 192);
  // In the header, offset 118 holds the number of lines; in a line record the same offset holds
  // the ticket number.
  EXPECT_EQ(recfile::get_i32(j, 118), 2);
  // The header ends like the lines do, with the line feed before the carriage return.
  for (int r2 = 1; r2 <= 3; ++r2) EXPECT_EQ(enr(j, r2, 192).substr(190), "\x0A\x0D");

  const std::string l = enr(j, 2, 192);
  EXPECT_EQ(texte(l, 0, 10), "15-03-2026");
  EXPECT_EQ(texte(l, 10, 5), "14:05");
  EXPECT_EQ(texte(l, 15, 15), "5449000000996  ");
  EXPECT_EQ(texte(l, 30, 40), txt::left(t.lignes[0], 40));
  // Exact comparison is sound here: 1 and 20 have exact 4-byte forms, and the amount 1.2 is stored
  // as an 8-byte double, so it comes back unchanged.
  EXPECT_EQ(recfile::get_f32(l, 70), 1.0f);
  EXPECT_EQ(recfile::get_f64(l, 74), 1.2);
  EXPECT_EQ(recfile::get_f32(l, 82), 20.0f);
  // Three characters of code, then the record type: L for a line, T for a total. The family letter
  // is padded to three, while a payment code such as ESP fills them.
  EXPECT_EQ(texte(l, 86, 4), "B  L");
  EXPECT_EQ(texte(l, 90, 28), std::string(28, ' '));
  EXPECT_EQ(recfile::get_i32(l, 118), 42);
  EXPECT_EQ(recfile::get_i32(l, 122), 0);
  // The 56-character tag field begins with a fixed prefix of 15: the seller in its first two
  // digits, the customer on six digits between the colons, then the order taker on two characters,
  // blank when there is none.
  EXPECT_EQ(txt::rtrim(texte(l, 126, 56)), "0300:000000:  :");
  EXPECT_EQ(recfile::get_f64(l, 182), 1.2);

  const std::string tt = enr(j, 3, 192);
  EXPECT_EQ(texte(tt, 86, 4), "ESPT");
  EXPECT_EQ(recfile::get_f64(tt, 74), 1.2);
  EXPECT_EQ(recfile::get_f32(tt, 70), 0.0f);
  EXPECT_EQ(recfile::get_f32(tt, 82), 0.0f);
  EXPECT_EQ(txt::rtrim(texte(tt, 126, 56)), "0300:000000:  :#PTS0");

  // Each extension record holds the seal that the integrity module gives again from its line.
  const std::string x = read_all(d.fichier("W_CSIS28.WDO"));
  ASSERT_EQ(x.size(), 3u * 384);
  for (long n = 1; n <= 2; ++n) {
    const std::string e = enr(x, n + 1, 384);
    const std::string sceau = texte(e, 356, 27);
    const auto ligne = enr_journal_ventes::decode(enr(j, n + 1, 192));
    // The seal is computed again from both decoded records and the line's number n, not its record
    // number n + 1. It has 10 characters and is padded to the 27 of its field.
    EXPECT_EQ(sceau, txt::pad_right(Modclclry::sceau_ligne(ligne, enr_journal_ventes_ext::decode(e), n), 27));
    EXPECT_EQ(txt::len(txt::trim(sceau)), 10);
    EXPECT_EQ(recfile::get_i32(e, 344), 0);
  }
  // The check returns an empty text when it finds nothing to report.
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
  EXPECT_EQ(Modclclry::derniere_ligne_scellee(), 2);
}

// An amount sold on a family by its letter, its seller tag right after the letter: the code field
// holds the letter alone, as it does on an article line.
TEST(JournalTicket, AFamilySaleKeepsItsLetterAloneInTheCodeField) {
  lignes::Dossier d;
  Ticket t = ticket(43, {txt::rtrim(lignes::colonnes("Divers", "+", "5.00", "S")) + " #V01",
                         lignes::colonnes("Remise", "-", "0.50", "") + " #(0.50X", lignes::separateur(),
                         lignes::total("4.50", "ESP")});
  t.avec_code_reglement = true;
  const auto r = journal_ticket::ecrit_ticket(t);
  ASSERT_TRUE(r.ok) << r.erreur;
  const std::string j = read_all(d.fichier("W_CAI028.WDO"));
  EXPECT_EQ(texte(enr(j, 2, 192), 86, 4), "S  L");
  // A discount line has no family letter: its code is blank, but it is still journalled as a line.
  EXPECT_EQ(texte(enr(j, 3, 192), 86, 4), "   L");
  EXPECT_EQ(texte(enr(j, 4, 192), 86, 4), "ESPT");
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

TEST(JournalTicket, BusinessDateFollowsTheDayChangeHour) {
  struct Cas {
    const char* heure_changement;
    int h, m;
    const char* date;
  };
  // The hour set still belongs wholly to the day before: with "5", 5:59 counts for the 14th and
  // 6:00 for the 15th. "0" shifts nothing, since 0:30 already counts for the 15th.
  const Cas cas[] = {{"5", 5, 59, "14-03-2026"}, {"5", 6, 0, "15-03-2026"}, {"0", 0, 30, "15-03-2026"},
                     {"3", 3, 59, "14-03-2026"}, {"3", 4, 0, "15-03-2026"}};
  lignes::Dossier d;
  for (const Cas& c : cas) {
    CAIS_INI::ecrit_parametre(1294, c.heure_changement);
    lignes::Dossier::regle_heure({{2026, 3, 15}, c.h, c.m, 0});
    EXPECT_EQ(CAISSE::date_commerciale(), c.date) << c.heure_changement << " " << c.h << ":" << c.m;
  }
}

TEST(JournalTicket, SplitPaymentGoesToTheAnnexFromTheFirstTotalOnly) {
  lignes::Dossier d;
  Ticket t = ticket(7, {lignes::article("Pain", "20.00", "A", "PAIN"), lignes::separateur(),
                        lignes::total("20.00", "#M#"),
                        txt::pad_right("**** " + std::string(7, ' ') + "131.19 Frs *****", 80),
                        txt::pad_right(lignes::colonnes("Rendu", "+", "0.00", "ESP"), 100)});
  t.repartition = "CB 12.50|ESP7.50|";
  t.reference_cheque = "CHQ0042";
  t.avec_note = true;
  std::vector<std::string> notes;
  const auto r = journal_ticket::ecrit_ticket(t, [&](const enr_journal_ventes& l) {
    notes.push_back(l.date + ":" + std::to_string(l.num_ticket));
  });
  ASSERT_TRUE(r.ok) << r.erreur;
  ASSERT_EQ(r.derniere, 3);  // the second-currency line is not journalled
  const std::string j = read_all(d.fichier("W_CAI028.WDO"));
  const std::string t1 = enr(j, 3, 192), t2 = enr(j, 4, 192);
  EXPECT_EQ(texte(t1, 86, 3), "#M#");
  // The split itself does not fit the record: the first total carries the number of its annex
  // record, 000001, which is the one read back below. The change line, also a total record, has
  // this field blank.
  EXPECT_EQ(texte(t1, 90, 28), txt::pad_right("##FICA:000001##", 28));
  EXPECT_EQ(texte(t2, 90, 28), std::string(28, ' '));
  EXPECT_EQ(txt::rtrim(texte(t1, 126, 56)), "0300:000000:  :#PTS0 § #<CHQ0042#");
  EXPECT_EQ(txt::rtrim(texte(t2, 126, 56)), "0300:000000:  :#PTS0");
  // The callback ran once for the ticket, although it has two total records.
  EXPECT_EQ(notes, std::vector<std::string>{"15-03-2026:7"});

  const auto annexe = mm_ficajo::lit_annexe_reglement(1);
  EXPECT_EQ(txt::trim(annexe.cle), "Caisse");
  EXPECT_EQ(annexe.numero, 2);  // the line index of the first total record
  EXPECT_EQ(txt::trim(annexe.texte), "CB 12.50|ESP7.50|");
}

TEST(JournalTicket, TotalTagsChequeReferenceAndPostCodeShareTheFiftySixCharacters) {
  lignes::Dossier d;
  const std::string ref30 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
  struct Cas {
    std::string cheque, postal, attendu;
  };
  // The prefix takes 15 characters, "#PTS0" 5, and a 25-character cheque reference 29 with its
  // space and marks, 49 in all. The post code tag needs 9 and only 7 are left, so the last case
  // loses the final digit and the closing bar.
  const Cas cas[] = {
      {txt::left(ref30, 25), "", "0300:000000:  :#PTS0 #<ABCDEFGHIJKLMNOPQRSTUVWXY#"},
      {"", "75011", "0300:000000:  :#PTS0 #\\75011|"},
      {txt::left(ref30, 25), "75011", "0300:000000:  :#PTS0 #<ABCDEFGHIJKLMNOPQRSTUVWXY# #\\7501"},
  };
  long ligne = 0;
  for (const Cas& c : cas) {
    Ticket t = ticket(9, {lignes::article("Pain", "2.00", "A", "PAIN"), lignes::separateur(),
                          lignes::total("2.00", "CHQ")});
    t.reference_cheque = c.cheque;
    t.code_postal = c.postal;
    const auto r = journal_ticket::ecrit_ticket(t);
    ASSERT_TRUE(r.ok) << r.erreur;
    ligne = r.derniere;
    // The cases share one folder and each ticket is appended, so the total is found through the
    // last line returned and not at a fixed record.
    const std::string tt = enr(read_all(d.fichier("W_CAI028.WDO")), ligne + 1, 192);
    EXPECT_EQ(txt::rtrim(texte(tt, 126, 56)), c.attendu);
  }
}

TEST(JournalTicket, LineTagsDetailsAndSkippedLines) {
  lignes::Dossier d;
  m_switchi::ecrit_switch(203, 1);
  g.preneur_commande = "07";
  Ticket t = ticket(5, {
      "",
      "** Client : Dupont",
      lignes::colonnes("Info", " ", "", "") + " {NO}",
      lignes::article("Pizza", "9.00", "B", "PIZ", " #V05 #K Saignant*Sans sel*| ~P~-bien cuit~ {{{{C1}=grande{}}}"),
      lignes::article("Depot", "3.00", "Z", "DEP", "  #_RAYON1 #&C42:Veste| #>2.5 -NOIMP-"),
      lignes::separateur(),
      lignes::total("12.00", "CB "),
  });
  t.preneur = g.preneur_commande;
  t.table = "#N012 4";
  t.zones_analytiques = "AABB";
  t.montant_remis = 20;
  t.total_remises = 1.5;
  t.client = 12;
  t.avec_code_reglement = true;
  const auto r = journal_ticket::ecrit_ticket(t);
  ASSERT_TRUE(r.ok) << r.erreur;
  // Four of the seven entries leave no record: the empty one, the "**" heading, the {NO} line and
  // the separator.
  ASSERT_EQ(r.derniere, 3);
  // Comes from the #V05 tag of the pizza. That tag applies to its own record only: the deposit and
  // the total keep 03.
  EXPECT_EQ(r.vendeur, "05");
  const std::string j = read_all(d.fichier("W_CAI028.WDO"));
  const std::string x = read_all(d.fichier("W_CSIS28.WDO"));

  const std::string pizza = enr(j, 2, 192);
  EXPECT_EQ(txt::rtrim(texte(pizza, 126, 56)), "0500:000012:07:");
  EXPECT_EQ(recfile::get_i32(pizza, 122), 1);  // its detail went to the line annex
  // The annex text starts after the first three opening braces, so the fourth one stays, as do all
  // the closing ones.
  EXPECT_EQ(txt::trim(mm_ficajo::lit_annexe_ligne(1).texte), "{C1}=grande{}}}");
  EXPECT_EQ(txt::trim(mm_ficajo::lit_annexe_ligne(1).cle), "PIZ");
  // The text already on the line comes first and whole. The #K tag is then split at each asterisk
  // into one ~P~ entry per piece, and the space before "Saignant" is kept.
  EXPECT_EQ(txt::rtrim(texte(enr(x, 2, 384), 0, 332)),
            "~P~-bien cuit~ {{{{C1}=grande{}}}  ~P~- Saignant~ ~P~-Sans sel~");

  const std::string depot = enr(j, 3, 192);
  EXPECT_EQ(recfile::get_f32(depot, 82), 5.5f);  // a letter outside A-T takes the rate of A
  // The #_ tag gets a closing underscore, the #& tag passes unchanged, and #>2.5 is rewritten as
  // an ~X=RII~ entry with two decimals.
  EXPECT_EQ(txt::rtrim(texte(depot, 126, 56)), "0300:000012:07: #_RAYON1_ #&C42:Veste|~X=RII~2.50~ #µ");

  const std::string tt = enr(j, 4, 192);
  // On a total record this field holds the customer number, not the amount; both happen to be 12
  // here. The first test's total, 1.20 with no customer, has 0 in it.
  EXPECT_EQ(recfile::get_f32(tt, 70), 12.0f);
  EXPECT_EQ(recfile::get_i32(tt, 122), 12);
  EXPECT_EQ(recfile::get_f64(tt, 182), 1.5);
  // The analytic zones are padded to six characters between their semicolons, then the table tag
  // follows as given.
  EXPECT_EQ(txt::rtrim(texte(tt, 126, 56)), "0300:000012:07:#PTS0 #;AABB  ;#N012 4");
  // In order: the amount handed over, the amount counted for loyalty, then the points held and the
  // points earned.
  EXPECT_EQ(txt::rtrim(texte(enr(x, 4, 384), 0, 332)), " ~X=RDM~20.00~ ~X=CUF~12.00~ ~X=PTS~0/0~");
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

// An item line with its quantity and extra tags.
std::string article_quantite(const std::string& libelle, const std::string& montant, const std::string& famille,
                             const std::string& quantite, const std::string& suite = "") {
  // Relies on lignes::article writing exactly " #Q1.00": with any other text the replacement would
  // find nothing and the quantity would stay at 1.
  return txt::replace(lignes::article(libelle, montant, famille, "REF" + famille), " #Q1.00", " #Q" + quantite) + suite;
}

TEST(JournalTicket, LoyaltySumsAndTagsOfACustomerTicket) {
  // Kitty 5 % on A and 10 % on B, B kept out of the loyalty amount; the customer had 10.00 of
  // kitty and 120 points.
  lignes::Dossier d;
  g.format_montant = "0.00";
  m_switchi::ecrit_switch(198, 1);
  // Kitty rates go by family from 4000 upwards: 4000 for A, 4001 for B.
  CAIS_INI::ecrit_parametre(4000, "5");
  CAIS_INI::ecrit_parametre(4001, "10");
  // One letter per family from A to T: the N in second place keeps B out of the loyalty amount.
  CAIS_INI::ecrit_parametre(1915, "ON" + std::string(18, 'O'));
  Ticket t = ticket(7, {article_quantite("A", "20.00", "A", "1.00"), article_quantite("B", "10.00", "B", "3.00", " #PTS2"),
                        lignes::separateur(), lignes::total("30.00", "ESP")});
  t.client = 12;
  t.cagnotte_client = 10;
  t.points_client = 120;
  const auto r = journal_ticket::ecrit_ticket(t);
  ASSERT_TRUE(r.ok) << r.erreur;
  // The line's points are multiplied by its quantity: 3 times #PTS2 is 6.
  EXPECT_EQ(r.points, 6);
  EXPECT_DOUBLE_EQ(r.montant_fidelite, 20);
  // 5 % of 20.00 is 1.00 and 10 % of 10.00 is 1.00. B still feeds the kitty although it is left
  // out of the loyalty amount.
  EXPECT_DOUBLE_EQ(r.cagnotte, 2);
  const std::string j = read_all(d.fichier("W_CAI028.WDO"));
  const std::string x = read_all(d.fichier("W_CSIS28.WDO"));
  EXPECT_EQ(txt::rtrim(texte(enr(j, 4, 192), 126, 56)), "0300:000012:  :#PTS6");
  // The total record is also the last one: the points tag follows the ticket's amounts.
  EXPECT_EQ(txt::rtrim(texte(enr(x, 4, 384), 0, 332)), " ~X=CUF~20.00~ ~X=CAG~2.00|10.00|~ ~X=PTS~120/6~");
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

TEST(JournalTicket, LoyaltyPointsRules) {
  struct Cas {
    const char* nom;
    std::vector<std::string> lignes;
    const char* parametre_1962;  // nullptr: switch 163 off
    int32_t client;
    int32_t points;
    std::string texte_total;  // extension text of the first total record
  };
  const std::string sep = lignes::separateur();
  // With 2.5 points the result is 2, where ordinary rounding would give 3. The parameter holds the
  // step on ten characters, then the points per step: 45.00 contains four whole steps of 10, hence
  // 4, and the remaining 5.00 earns nothing. In the last case 20.00 gives 2 points, not 4, despite
  // its two totals.
  const std::vector<Cas> cas = {
      {"halves go to the even neighbour", {article_quantite("A", "1.00", "A", "1.00", " #PTS2.5"), sep,
                                           lignes::total("1.00", "ESP")}, nullptr, 0, 2, " ~X=CUF~1.00~"},
      {"points by amount: 45.00 by steps of 10", {article_quantite("A", "45.00", "A", "1.00"), sep,
                                                  lignes::total("45.00", "ESP")}, "10        1", 0, 4,
       " ~X=CUF~45.00~"},
      {"a step of 0 earns no points by amount", {article_quantite("A", "45.00", "A", "1.00"), sep,
                                                 lignes::total("45.00", "ESP")}, "0         1", 0, 0,
       " ~X=CUF~45.00~"},
      // Two total records: the points by amount and the kitty count once.
      {"two total records", {article_quantite("A", "20.00", "A", "1.00"), sep, lignes::total("20.00", "ESP"),
                             lignes::total("20.00", "CB ")}, "10        1", 5, 2,
       " ~X=CUF~20.00~ ~X=CAG~1.00|0.00|~"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new folder for each case: the journal starts empty, so the first total is always in record
    // 3.
    lignes::Dossier d;
    g.format_montant = "0.00";
    m_switchi::ecrit_switch(198, 1);
    CAIS_INI::ecrit_parametre(4000, "5");
    if (c.parametre_1962) {
      m_switchi::ecrit_switch(163, 1);
      CAIS_INI::ecrit_parametre(1962, c.parametre_1962);
    }
    Ticket t = ticket(3, c.lignes);
    t.client = c.client;
    const auto r = journal_ticket::ecrit_ticket(t);
    ASSERT_TRUE(r.ok) << r.erreur;
    EXPECT_EQ(r.points, c.points);
    const std::string j = read_all(d.fichier("W_CAI028.WDO"));
    const std::string x = read_all(d.fichier("W_CSIS28.WDO"));
    // Lines from 2 on are totals here, and each one repeats the ticket's points in its tag field.
    for (long n = 2; n <= r.derniere; ++n)
      EXPECT_TRUE(txt::rtrim(texte(enr(j, n + 1, 192), 126, 56)).ends_with("#PTS" + std::to_string(c.points)));
    // The held/earned entry is written for a customer only, and only on the ticket's last total:
    // with two totals it is missing from the first and checked on the second below.
    EXPECT_EQ(txt::rtrim(texte(enr(x, 3, 384), 0, 332)),
              c.texte_total + (c.client != 0 && r.derniere == 2 ? " ~X=PTS~0/" + std::to_string(c.points) + "~" : ""));
    if (r.derniere == 3) {  // the further total record: the amounts again, no kitty
      EXPECT_EQ(txt::rtrim(texte(enr(x, 4, 384), 0, 332)), " ~X=CUF~20.00~ ~X=PTS~0/" + std::to_string(c.points) + "~");
    }
  }
}

// Two processes validating into one folder at once: nothing lost, every ticket consecutive.
TEST(JournalTicket, TwoProcessesKeepEachTicketConsecutive) {
  lignes::Dossier d;
  constexpr int tickets = 40;
  // Stops at the first ticket refused. The two ranges, from 1000 and from 2000 with 40 numbers
  // each, do not overlap, so a number seen twice later means a real duplicate.
  auto valide = [](int32_t premier) {
    for (int32_t i = 0; i < tickets; ++i) {
      Ticket t = ticket(premier + i, {lignes::article("Pain", "1.00", "A", "P"), lignes::article("Lait", "1.00", "A", "L"),
                                      lignes::separateur(), lignes::total("2.00", "ESP")});
      if (!journal_ticket::ecrit_ticket(t).ok) return false;
    }
    return true;
  };
  // Forked after the folder is set up, so that both processes write to the same files.
  const pid_t fils = fork();
  // _exit skips the destructors and the test framework's closing work, which belong to the parent.
  if (fils == 0) _exit(valide(1000) ? 0 : 1);
  const bool ici = valide(2000);
  int statut = 0;
  // Waited for before any assertion, so a failure here cannot leave the child running, and the
  // journal is read only once both have finished.
  waitpid(fils, &statut, 0);
  ASSERT_TRUE(ici);
  ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);

  const std::string j = read_all(d.fichier("W_CAI028.WDO"));
  const long n = recfile::get_i32(j, 118);
  // Two articles and a total per ticket: 2 * 40 * 3 = 240 lines, and 241 records with the header.
  // A lost or overwritten append would show in the count or in the size.
  ASSERT_EQ(n, 2 * tickets * 3);
  ASSERT_EQ(j.size(), size_t(n + 1) * 192);
  std::set<int32_t> vus;
  // Steps from ticket to ticket, three lines at a time. Lines of the two processes mixed together
  // would break the equality of numbers inside a block, or put something other than a total in its
  // third place.
  for (long k = 1; k <= n; k += 3) {
    const int32_t numero = recfile::get_i32(enr(j, k + 1, 192), 118);
    EXPECT_TRUE(vus.insert(numero).second) << numero;
    for (long i = 1; i < 3; ++i) EXPECT_EQ(recfile::get_i32(enr(j, k + i + 1, 192), 118), numero) << k;
    EXPECT_EQ(texte(enr(j, k + 3, 192), 89, 1), "T");
  }
  // The line number goes into each seal, so this also shows that both processes sealed their lines
  // with the positions they finally hold.
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

}  // namespace
