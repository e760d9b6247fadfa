// The power-cut journal of the post: the header entry at numbering and the line entries as the
// ticket shows them, the marks of hold, recall and validation, the suspension, the compaction
// at exit and a count that would pass five digits.
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "fixture.h"
#include "tests/support/arret_ecriture.h"
#include "till/held_tickets/secoupure.h"

namespace {

using testsupport::read_all;
using testsupport::write_all;

bool existe(const std::string& chemin) {
  struct stat st;
  return ::stat(chemin.c_str(), &st) == 0;
}

class Journal : public EcranCaisse {
 protected:
  void entree(const std::string& numero, const std::string& type, const std::string& texte) {
    secoupure::ajoute_ligne_coupure(numero, type, texte);
  }
  // Byte 6 (the status) of each entry, records 2 to n + 1.
  std::string etats() const {
    const std::string j = journal();
    std::string s;
    for (size_t r = 2; r * 256 <= j.size(); ++r) s += j[(r - 1) * 256 + 6];
    return s;
  }
};

TEST_F(Journal, NumberingAndLinesGoToTheProgramFolder) {
  CAIS_INI::ecrit_parametre(9, "41");
  f.cre_numero_ticket();
  ASSERT_EQ(g.numero_ticket, 42);
  std::string j = journal();
  ASSERT_EQ(j.size(), 512u);
  EXPECT_FALSE(existe(d.donnees.file("W_seco99se.wdo")));
  EXPECT_EQ(j.substr(0, 5), "00001");
  EXPECT_EQ(j.substr(254, 2), "\r\n");
  const std::string entete = cp1252::encode("15-12-2026 - N° : 00042: #U:03 #P:00 #R:");
  EXPECT_EQ(entete[14], '\xB0');
  EXPECT_EQ(enr(j, 2), "00042E " + txt::pad_right(entete, 220) + std::string(27, ' ') + "\r\n");

  const std::string longue = std::string(219, 'x') + "yz";
  vente::ajoute_ligne_ticket_1_2(longue);
  j = journal();
  ASSERT_EQ(j.size(), 768u);
  EXPECT_EQ(j.substr(0, 5), "00002");
  // A line carries its rank on the ticket and the ticket's total with it in the spare zone.
  EXPECT_EQ(enr(j, 3), "00042L " + std::string(219, 'x') + "y" + "00001" + txt::pad_left("0.00", 12) +
                           std::string(10, ' ') + "\r\n");
}

TEST_F(Journal, MarksFollowTheTicketAndNothingElse) {
  // Marking without a journal creates none.
  secoupure::marque_attente(42);
  EXPECT_FALSE(existe(d.programme.file("W_seco99se.wdo")));

  entree("00042", "E", "tete 42");
  entree("00042", "L", "ligne 42");
  entree("00043", "E", "entête 43");
  entree("00042", "L", "autre ligne 42");
  secoupure::marque_attente(42);
  EXPECT_EQ(etats(), "AA A");
  secoupure::marque_rappel(42);
  EXPECT_EQ(etats(), "    ");
  secoupure::marque_ticket_coupure("00043", "V");
  EXPECT_EQ(etats(), "  V ");

  const std::string avant = journal();
  secoupure::marque_attente(44);
  EXPECT_EQ(journal(), avant);

  // Suspended: the line shows on the ticket and the paper, the journal stays as it was.
  g.suspend_coupure = 1;
  g.numero_ticket = 42;
  vente::ajoute_ligne_ticket_1_2("Rechargée");
  EXPECT_EQ(journal(), avant);
  ASSERT_EQ(f.ticket.list_count(), 1);
  EXPECT_EQ(f.ticket.list(0), "Rechargée");
  EXPECT_EQ(papier().back(), txt::pad_right("Rechargée", 31));
}

// A recalled ticket goes into the journal once: whole when the journal has none of it, its lines
// alone when it has only the header its number was taken with (a hand-over), nothing more when
// its lines are there.
TEST_F(Journal, ARecalledTicketIsWrittenOnceWholeOrItsLinesAfterItsHeader) {
  secoupure::inscrit_ticket_absent("00041", "tete 41", {"a", "b"});
  entree("00042", "E", "tete 42");
  secoupure::inscrit_ticket_absent("00042", "autre entête", {"c", "d"});
  secoupure::inscrit_ticket_absent("00042", "autre entête", {"c", "d"});
  const std::string j = journal();
  ASSERT_EQ(j.size(), 7u * 256);
  EXPECT_EQ(j.substr(0, 5), "00006");
  std::vector<std::string> v;
  for (long r = 2; r <= 7; ++r)
    v.push_back(enr(j, r).substr(0, 7) + txt::rtrim(enr(j, r).substr(7, 12)) + "|" + enr(j, r).substr(227, 5));
  EXPECT_EQ(v, (std::vector<std::string>{"00041EAtete 41|     ", "00041LAa|00001", "00041LAb|00002",
                                         "00042E tete 42|     ", "00042L c|00001", "00042L d|00002"}))
      << ::testing::PrintToString(v);
}

TEST_F(Journal, CompactionKeepsOpenAndHeldTicketsInOrder) {
  entree("00041", "E", "41");
  entree("00042", "E", "42");
  entree("00043", "E", "43");
  secoupure::marque_ticket_coupure("00041", "V");
  secoupure::marque_attente(42);
  const size_t taille = journal().size();
  secoupure::compacte_journal_coupure();
  std::string j = journal();
  EXPECT_EQ(j.size(), taille);
  EXPECT_EQ(j.substr(0, 5), "2    ");
  EXPECT_EQ(enr(j, 2).substr(0, 8), "00042EA4");
  EXPECT_EQ(enr(j, 3).substr(0, 8), "00043E 4");
  EXPECT_EQ(enr(j, 4).substr(0, 5), "-----");
  entree("00044", "E", "44");
  j = journal();
  EXPECT_EQ(j.substr(0, 5), "00003");
  EXPECT_EQ(enr(j, 4).substr(0, 8), "00044E 4");

  // Every entry validated: count 0, every former entry freed, the next append at record 2.
  for (const char* n : {"00042", "00043", "00044"}) secoupure::marque_ticket_coupure(n, "V");
  secoupure::compacte_journal_coupure();
  j = journal();
  EXPECT_EQ(j.substr(0, 5), "0    ");
  for (long r = 2; r <= 4; ++r) EXPECT_EQ(enr(j, r).substr(0, 5), "-----") << r;
  entree("00045", "E", "45");
  j = journal();
  EXPECT_EQ(j.substr(0, 5), "00001");
  EXPECT_EQ(enr(j, 2).substr(0, 6), "00045E");
  EXPECT_EQ(enr(j, 3).substr(0, 5), "-----");
}

TEST_F(Journal, AnAppendPastFiveDigitsCompactsFirst) {
  const std::string valide = "00001LV" + std::string(247, ' ') + "\r\n";
  std::string image = "99999" + std::string(249, ' ') + "\r\n";
  image.reserve(100000 * 256);
  for (int i = 0; i < 99999; ++i) image += valide;
  write_all(d.programme.file("W_seco99se.wdo"), image);
  entree("00002", "E", "deux");
  const std::string j = journal();
  EXPECT_EQ(j.substr(0, 5), "00001");
  EXPECT_EQ(enr(j, 2).substr(0, 6), "00002E");
  EXPECT_EQ(enr(j, 3).substr(0, 5), "-----");

  // Full of open tickets: the entry is refused with a message, the journal stays whole.
  std::string ouvert = image;
  for (size_t r = 2; r <= 100000; ++r) ouvert[(r - 1) * 256 + 6] = ' ';
  write_all(d.programme.file("W_seco99se.wdo"), ouvert);
  EXPECT_THROW(entree("00003", "E", "trois"), std::runtime_error);
  EXPECT_EQ(journal(), ouvert);
}

// The first entries of an empty journal stopped at any write, by a kill or a power cut: the next
// start finds the journal sound, an entry past a count of 0 at worst. A journal an earlier
// version left with a header of no bytes before its one entry is read the same way.
TEST_F(Journal, FirstEntriesStoppedAnywhereLeaveASoundJournal) {
  const std::string chemin = d.programme.file("W_seco99se.wdo");
  const auto prepare = [&] { write_all(chemin, ""); };
  const auto travail = [&] {
    entree("00042", "E", "tete 42");
    entree("00042", "L", "ligne 42");
  };
  const auto verifie = [&](long) { EXPECT_EQ(secoupure::dommage_journal(journal()), ""); };
  EXPECT_GT(testsupport::tue_a_chaque_ecriture(prepare, travail, verifie), 0);
  for (const testsupport::Coupure mode : {testsupport::Coupure::perd, testsupport::Coupure::dechire})
    EXPECT_GT(testsupport::coupe_a_chaque_ecriture(prepare, travail, verifie, mode), 0);

  prepare();
  entree("00042", "E", "tete 42");
  std::string j = journal();
  j.replace(0, 256, std::string(256, '\0'));
  write_all(chemin, j);
  EXPECT_EQ(secoupure::dommage_journal(j), "");
  EXPECT_TRUE(secoupure::controle_journal_coupure());
  EXPECT_EQ(journal(), j);
  j.append(enr(j, 2));
  EXPECT_NE(secoupure::dommage_journal(j), "");
}

// The highest number the journal holds, validated or voided entries included, freed ones not.
TEST_F(Journal, TheHighestNumberCountsEveryEntryButFreedOnes) {
  EXPECT_EQ(secoupure::plus_haut_numero(), 0);
  entree("00042", "E", "tete 42");
  entree("00045", "E", "entête 45");
  entree("00043", "E", "entête 43");
  secoupure::marque_ticket_coupure("00045", "V");
  EXPECT_EQ(secoupure::plus_haut_numero(), 45);
  secoupure::compacte_journal_coupure();
  EXPECT_EQ(secoupure::plus_haut_numero(), 43);
}

// Replacing a ticket's lines in a journal whose count announces records it does not hold: the
// damage is told and the file stays as it was.
TEST_F(Journal, ADamagedCountIsToldAndTheJournalKept) {
  entree("00042", "E", "tete 42");
  entree("00042", "L", "ligne 42");
  std::string j = journal();
  j.replace(0, 5, "00007");
  write_all(d.programme.file("W_seco99se.wdo"), j);
  EXPECT_THROW(secoupure::remplace_lignes_coupure("00042", {"nouvelle"}), std::runtime_error);
  EXPECT_EQ(journal(), j);
}

// A header the journal refuses gives no number, and is told once the document number store is
// released: while one post's message stays open, another post numbers its ticket within its wait.
TEST_F(Journal, AFailedHeaderIsToldOnceTheNumberStoreIsFree) {
  testsupport::TempDir programme_2;
  CAIS_INI::ecrit_parametre(9, "41");
  int dans_boite[2], fin[2];
  ASSERT_EQ(::pipe(dans_boite), 0);
  ASSERT_EQ(::pipe(fin), 0);
  const pid_t poste_1 = ::fork();
  if (poste_1 == 0) {
    std::filesystem::create_directory(secoupure::chemin_journal());
    pendant_message = [&] {
      char c = 'x';
      (void)::write(dans_boite[1], &c, 1);
      pollfd p{fin[0], POLLIN, 0};
      ::poll(&p, 1, 15000);
    };
    f.cre_numero_ticket();
    ::_exit(g.numero_ticket < 1 ? 0 : 1);  // no number rather than one found nowhere
  }
  pollfd p{dans_boite[0], POLLIN, 0};
  const bool ouverte = ::poll(&p, 1, 15000) == 1;
  g.chemin_programme = programme_2.path();
  const auto debut = std::chrono::steady_clock::now();
  if (ouverte) f.cre_numero_ticket();
  const auto duree = std::chrono::steady_clock::now() - debut;
  const char c = 'x';
  (void)::write(fin[1], &c, 1);
  int statut = 0;
  ::waitpid(poste_1, &statut, 0);
  ASSERT_TRUE(ouverte) << "the first post never showed its message";
  EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
  EXPECT_EQ(g.numero_ticket, 42);
  EXPECT_LT(duree, std::chrono::seconds(5));
}

}  // namespace
