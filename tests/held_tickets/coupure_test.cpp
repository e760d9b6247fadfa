// The power-cut check at the opening of the sales screen: an open ticket of the power-cut journal
// missing from the sales journal is announced, rebuilt into the hand-over list, shown in the
// correction screen and put back on the sales screen; recorded tickets are closed, held ones kept
// while their file exists, and the journal goes only when nothing is unfinished.
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>

#include "common/base/cp1252.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/note_reserves.h"
#include "common/datafiles/journal_records.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/reparation.h"
#include "fixture.h"
#include "till/held_tickets/attente.h"
#include "till/held_tickets/coupure.h"
#include "till/held_tickets/secoupure.h"
#include "till/payment/numero_annule.h"
#include "till/sale_entry/reserves_ticket.h"
#include "tests/support/evenements.h"

namespace {

using testsupport::write_all;

const std::string kLigneA = lignes::article("Jambon", "12.00", "A", "JAMBON");
const std::string kLigneB = lignes::article("Pain", "6.00", "B", "PAIN");

std::string legende_coupure(int numero) { return "15-12-2026 - N° : " + secoupure::numero_coupure(numero); }

class Coupure : public EcranCaisse {
 protected:
  std::vector<std::string> vu;  // the hand-over list the correction screen received
  int montre = 0;

  void SetUp() override {
    EcranCaisse::SetUp();
    g.tab_taux_tva[0] = 20;
    g.tab_taux_tva[1] = 20;
    g.tab_taux_tva[2] = 5.5;
    ressources().label_coupure.set_caption("");
    CAISSE::enregistre_ecran("editick", [this] {
      ++montre;
      vu.clear();
      for (int i = 0; i < ressources().List1.list_count(); ++i) vu.push_back(ressources().List1.list(i));
      g.texte_travail = "OK";
    });
  }
  void TearDown() override {
    CAISSE::enregistre_ecran("editick", nullptr);
    EcranCaisse::TearDown();
  }

  // An opened ticket in the power-cut journal with its lines, then its status.
  static void ticket_coupure(int numero, const std::vector<std::string>& lignes_ticket, const std::string& etat = " ") {
    const std::string n = secoupure::numero_coupure(numero);
    secoupure::ajoute_ligne_coupure(n, "E", legende_coupure(numero) + ": #U:03 #P:00 #R:");
    for (const std::string& l : lignes_ticket) secoupure::ajoute_ligne_coupure(n, "L", l);
    if (etat != " ") secoupure::marque_ticket_coupure(n, etat);
  }
  // A sales journal (and its extension) whose lines carry these ticket numbers.
  void journal_ventes(const std::vector<int32_t>& tickets) {
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    enr_journal_ventes tete;
    tete.num_ticket = static_cast<int32_t>(tickets.size());
    std::string octets = tete.encode();
    for (int32_t t : tickets) {
      enr_journal_ventes l;
      l.date = "15-12-2026";
      l.type = "L";
      l.num_ticket = t;
      octets += l.encode();
    }
    write_all(d.fichier("W_CAI028.WDO"), octets);
    write_all(d.fichier("W_CSIS28.WDO"), std::string((tickets.size() + 1) * 384, ' '));
  }
  bool journal_existe() const { return std::filesystem::exists(d.programme.file("W_seco99se.wdo")); }
  // The status of each "E" entry, in journal order: "41V 42  43A".
  static std::string etats() {
    std::string s;
    recfile::File& j = secoupure::ouvre_journal_coupure();
    for (long r = 2; r <= secoupure::nombre_entrees(j) + 1; ++r) {
      const enr_coupure e = enr_coupure::read(j, r);
      if (e.type == "E") s += txt::right(e.ticket, 2) + e.etat;
    }
    secoupure::ferme_journal_coupure();
    return s;
  }
};

TEST_F(Coupure, OpenTicketMissingFromTheSalesJournalIsAnnouncedRebuiltAndPutBack) {
  journal_ventes({40, 41});
  ticket_coupure(42, {kLigneA, kLigneB});
  coupure::verifie_si_coupure();

  EXPECT_FALSE(txt::trim(ressources().label_coupure.caption()).empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Il semble que le logiciel n'a pas pu enregistrer le ticket, \r\n" + legende_coupure(42) +
                             ", la récupération a eu lieu, merci de vérifier et valider ce ticket !");
  ASSERT_EQ(montre, 1);
  EXPECT_EQ(vu, (std::vector<std::string>{"#numti:" + legende_coupure(42), "#utili:000003", "#carte:000000",
                                          "#total:18.00", "#rectv:     20.00     15.00      3.00",
                                          "#okpli:Ok pour les lignes", txt::rtrim(kLigneA), txt::rtrim(kLigneB)}));
  // The ticket is the sales screen's again, under its number, and its entries stay open.
  EXPECT_EQ(g.numero_ticket, 42);
  EXPECT_EQ(g.total_ticket, 18);
  EXPECT_TRUE(journal_existe());
  EXPECT_EQ(etats(), "42 ");
}

TEST_F(Coupure, RebuildingCountsWhatTheCorrectionScreenCounts) {
  // Display-only and detail lines are carried, not summed; a family letter outside "A"-"T" is "A".
  const std::string texte_seul = txt::pad_right("Bon appetit {NO}", 20) + "+    9.00 B";
  const std::string detail = txt::pad_right("(2 x 3.00)", 20) + "+    6.00 B";
  const std::string minuscule = lignes::colonnes("Vin", "+", "10.55", "c");
  const std::string sans_famille = lignes::colonnes("Divers", "+", "6.00", "");
  ticket_coupure(7, {texte_seul, detail, kLigneB, minuscule, sans_famille});
  ticket_coupure(8, {kLigneA});
  g.rang_client_ticket = 12;

  const std::vector<std::string> v = coupure::ticket_recupere("00007");
  ASSERT_EQ(v.size(), 11u);
  EXPECT_EQ(v[1], "#utili:000003");
  EXPECT_EQ(v[2], "#carte:000012");
  EXPECT_EQ(v[3], "#total:22.55");
  EXPECT_EQ(v[4], "#rectv:     20.00     18.79      3.76");
  EXPECT_EQ(v[5], "#okpli:Ok pour les lignes");
  EXPECT_EQ(v[6], txt::rtrim(texte_seul));
  EXPECT_EQ(v[10], txt::rtrim(sans_famille));
  EXPECT_EQ(coupure::ticket_recupere("00009"),
            (std::vector<std::string>{"#total:0.00", "#okpli:Ok pour les lignes"}));
}

TEST_F(Coupure, RecordedTicketClosesTheJournal) {
  journal_ventes({41, 42});
  ticket_coupure(42, {kLigneA});
  coupure::verifie_si_coupure();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(montre, 0);
  EXPECT_FALSE(journal_existe());

  // No journal at all: nothing is shown, nothing is created.
  ressources().label_coupure.set_caption("");
  coupure::verifie_si_coupure();
  EXPECT_EQ(montre, 0);
  EXPECT_FALSE(journal_existe());
}

// A damaged journal is copied beside and told before anything is read from it or written over it;
// the journal is rewritten with its sound entries, so that the open ticket still comes back.
TEST_F(Coupure, ADamagedJournalIsCopiedToldAndItsSoundTicketsKept) {
  std::vector<std::string> signales;
  regle_signale_reparation([&](const std::string& t) { signales.push_back(t); });
  journal_ventes({40, 41});
  ticket_coupure(41, {kLigneB});
  ticket_coupure(42, {kLigneA});
  const std::string sain = journal();
  ASSERT_EQ(secoupure::dommage_journal(sain), "");
  const auto entree = [](std::string j, size_t r, size_t octet, char c) {
    j[(r - 1) * 256 + octet] = c;
    return j;
  };
  struct Cas {
    const char* quoi;
    std::function<std::string(const std::string&)> abime;
    bool ticket_repris;  // ticket 42 is still offered from the rewritten journal
  };
  const std::vector<Cas> cas = {
      {"compte illisible", [](std::string j) { return j.replace(0, 5, "0x?0 "); }, true},
      {"compte au-delà", [](std::string j) { return j.replace(0, 5, "00009"); }, true},
      {"compte à zéro", [](std::string j) { return j.replace(0, 5, "00000"); }, true},
      // Two entries past the count: more than the one an append stopped before its count leaves.
      {"compte reculé de deux", [](std::string j) { return j.replace(0, 5, "00002"); }, true},
      {"coupé", [](const std::string& j) { return j.substr(0, j.size() - 100); }, false},
      {"numéro inversé", [&](const std::string& j) { return entree(j, 2, 1, 'Z'); }, true},
      {"état inconnu", [&](const std::string& j) { return entree(j, 3, 6, 'Q'); }, true},
      {"fin d'entrée", [&](const std::string& j) { return entree(j, 5, 255, 'x'); }, false},
      {"hasard",
       [](const std::string& j) {
         std::string b(j.size(), '\0');
         for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<char>((i * 7919 + 13) % 251);
         return b;
       },
       false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    for (const auto& e : std::filesystem::directory_iterator(d.programme.path()))
      if (e.path().filename().string().find(".endommage-") != std::string::npos) std::filesystem::remove(e.path());
    const std::string abime = c.abime(sain);
    write_all(d.programme.file("W_seco99se.wdo"), abime);
    signales.clear();
    montre = 0;
    coupure::verifie_si_coupure();
    ASSERT_EQ(signales.size(), 1u);
    EXPECT_NE(signales[0].find("W_seco99se.wdo est endommagé"), std::string::npos) << signales[0];
    std::vector<std::string> copies;
    for (const auto& e : std::filesystem::directory_iterator(d.programme.path()))
      if (e.path().filename().string().find("W_seco99se.wdo.endommage-") == 0)
        copies.push_back(testsupport::read_all(e.path().string()));
    EXPECT_EQ(copies, std::vector<std::string>{abime});
    EXPECT_EQ(montre, c.ticket_repris ? 1 : 0);
    if (journal_existe()) {
      EXPECT_EQ(secoupure::dommage_journal(journal()), "");
    }
  }
  regle_signale_reparation(nullptr);
}

TEST_F(Coupure, RecordedTicketsCloseHeldOnesStayWhileTheirFileExistsOthersWait) {
  journal_ventes({41});
  ticket_coupure(41, {kLigneA});
  ticket_coupure(42, {kLigneA, kLigneB});
  ticket_coupure(43, {kLigneB}, "A");
  ticket_coupure(44, {kLigneB}, "A");
  ticket_coupure(45, {kLigneA});
  ticket_coupure(46, {kLigneB}, "A");
  write_all(d.fichier("W_AT_007.xxx"), attente::image_fichier_table({"#numti:" + legende_coupure(46), kLigneB}));
  write_all(d.fichier("A_00261215100000.wta"),
            attente::image_fichier_attente({"#numti:" + legende_coupure(43), "#okpli:Ok pour les lignes", kLigneB},
                                           attente::nettoie_nom("Table 3")));
  coupure::verifie_si_coupure();

  ASSERT_EQ(montre, 1);
  EXPECT_EQ(vu[0], "#numti:" + legende_coupure(42));
  EXPECT_EQ(etats(), "41V42 43A44V45 46A");
  EXPECT_TRUE(journal_existe());

  // Held and recorded tickets only: the held file keeps the journal; without it, it goes.
  std::filesystem::remove(d.programme.file("W_seco99se.wdo"));
  ticket_coupure(43, {kLigneB}, "A");
  montre = 0;
  coupure::verifie_si_coupure();
  EXPECT_EQ(montre, 0);
  EXPECT_EQ(etats(), "43A");
  std::filesystem::remove(d.fichier("A_00261215100000.wta"));
  coupure::verifie_si_coupure();
  EXPECT_FALSE(journal_existe());
}

// A number voided while its power-cut entries could not be closed (a full disk) is offered again
// at the next start: it is closed there without a second void event.
TEST_F(Coupure, ANumberVoidedAlreadyIsClosedWithoutASecondEvent) {
  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(9, 2, 8, "--00043"));
  journal_ventes({41});
  ticket_coupure(42, {});
  ticket_coupure(43, {});
  ASSERT_TRUE(Modclclry::journalise_evenement("G5" + numero_annule::texte(42, numero_annule::raison_vide)));
  coupure::verifie_si_coupure();
  EXPECT_EQ(testsupport::messages_evenements("G5"),
            (std::vector<std::string>{numero_annule::texte(42, numero_annule::raison_vide),
                                      numero_annule::texte(43, numero_annule::raison_coupure)}));
  EXPECT_EQ(etats(), "42V43V");
}

// Tickets this post validated past the journal's last ticket (a power cut took them with the pair's
// unflushed writes) are told at start with their amounts, the event written and the power-cut
// journal copied beside before it goes; journalled, voided, open ones and numbers never given are
// not among them.
TEST_F(Coupure, ValidatedTicketsMissingFromTheJournalAreToldWithTheirAmounts) {
  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(9, 2, 8, "--00046"));
  std::vector<std::string> avertis;
  Modclclry::regle_avertissement([&](const std::string& m) { avertis.push_back(m); });
  journal_ventes({40, 41});
  ticket_coupure(41, {kLigneA}, "V");
  ticket_coupure(42, {kLigneA, kLigneB}, "V");
  ticket_coupure(43, {kLigneB}, "V");
  ASSERT_TRUE(Modclclry::journalise_evenement("G5" + numero_annule::texte(43, numero_annule::raison_vide)));
  ticket_coupure(44, {kLigneB}, "V");
  ticket_coupure(45, {kLigneA});
  ticket_coupure(47, {kLigneB}, "V");
  const std::string avant = journal();
  coupure::verifie_si_coupure();
  Modclclry::regle_avertissement(nullptr);

  ASSERT_EQ(avertis.size(), 1u) << testing::PrintToString(avertis);
  EXPECT_NE(avertis[0].find("s'arrête au ticket n° 41 alors que ce poste a validé les tickets n° 42 (18.00 €), "
                            "n° 44 (6.00 €) : ils manquent au journal"),
            std::string::npos)
      << avertis[0];
  const auto evenements = testsupport::messages_evenements("G8");
  EXPECT_NE(std::find(evenements.begin(), evenements.end(),
                      "Tickets validés absents du journal : n° 42 (18.00 €), n° 44 (6.00 €)"),
            evenements.end())
      << testing::PrintToString(evenements);
  std::vector<std::string> copies;
  for (const auto& e : std::filesystem::directory_iterator(d.programme.path()))
    if (e.path().filename().string().find("W_seco99se.wdo.endommage-") == 0)
      copies.push_back(testsupport::read_all(e.path().string()));
  EXPECT_EQ(copies, std::vector<std::string>{avant});
  EXPECT_EQ(montre, 1) << "the open ticket is offered back";
}

// What interrupted tickets took, noted before the stop: a journalled ticket keeps it, the ticket
// offered back holds what its lines took until it is cancelled, one voided for want of a sale
// gives it back when its turn comes.
TEST_F(Coupure, WhatInterruptedTicketsTookFollowsWhatBecomesOfThem) {
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  const auto pot = [](int32_t client) {
    return txt::mid(enr_fiche::read(GES_CLI::fichier_clients(), client + 1).zone_longue, 20, 10);
  };
  const auto entree = [](int32_t ticket, int32_t client, const std::string& ligne) {
    note_reserves::Entree e;
    e.ticket = ticket;
    e.sorte = note_reserves::Sorte::cagnotte_reglement;
    e.index = client;
    e.montant = 8;
    e.ligne = ligne;
    e.en_cours = false;
    e.avant = "|12.00   |";
    e.apres = "|4.00    |";
    return e;
  };
  for (int32_t client = 1; client <= 3; ++client) {
    enr_fiche c = enr_fiche::read(GES_CLI::fichier_clients(), client + 1);
    c.nom = "CLIENT " + std::to_string(client);
    c.zone_longue = std::string(19, ' ') + "|4.00    |";
    ASSERT_TRUE(c.write(GES_CLI::fichier_clients(), client + 1));
    ASSERT_TRUE(note_reserves::remplace(40 + client, {entree(40 + client, client, client == 3 ? "" : kLigneB)}));
  }
  journal_ventes({41});
  ticket_coupure(41, {kLigneA, kLigneB});
  ticket_coupure(42, {kLigneA, kLigneB});
  ticket_coupure(43, {});
  coupure::verifie_si_coupure();

  ASSERT_EQ(montre, 1);
  EXPECT_EQ(pot(1), "|4.00    |");
  EXPECT_EQ(pot(2), "|4.00    |");
  ASSERT_EQ(reserves_ticket::en_cours().size(), 1u);
  EXPECT_EQ(reserves_ticket::en_cours()[0].ligne, txt::rtrim(kLigneB));
  reserves_ticket::rend_reserves_ticket();
  EXPECT_EQ(pot(2), "|12.00   |");
  EXPECT_EQ(pot(3), "|4.00    |");
  coupure::offre_ticket_suivant();
  EXPECT_EQ(pot(3), "|12.00   |");
  EXPECT_EQ(pot(1), "|4.00    |");
  EXPECT_FALSE(std::filesystem::exists(note_reserves::chemin()));
  const std::vector<std::string> h3 = testsupport::messages_evenements("H3");
  EXPECT_EQ(std::count(h3.begin(), h3.end(), "Rendu cagnotte client 2 8.00"), 1);
  EXPECT_EQ(std::count(h3.begin(), h3.end(), "Rendu cagnotte client 3 8.00"), 1);
}

// A damaged note (a byte changed in an entry, emptied, cut between entries, not of this format) is
// told with a copy beside it and kept as it is: nothing is given back from it, nothing is taken
// while it stays so.
TEST_F(Coupure, ADamagedNoteOfReservationsIsToldCopiedAndKept) {
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  enr_fiche c = enr_fiche::read(GES_CLI::fichier_clients(), 3);
  c.zone_longue = std::string(19, ' ') + "|4.00    |";
  ASSERT_TRUE(c.write(GES_CLI::fichier_clients(), 3));
  note_reserves::Entree e;
  e.ticket = 42;
  e.sorte = note_reserves::Sorte::cagnotte_reglement;
  e.index = 2;
  e.montant = 8;
  e.en_cours = false;
  e.avant = "|12.00   |";
  e.apres = "|4.00    |";
  ASSERT_TRUE(note_reserves::remplace(42, {e, e}));
  const std::string bonne = testsupport::read_all(note_reserves::chemin());
  ASSERT_TRUE(note_reserves::lit());
  const struct {
    const char* quoi;
    std::string octets;
  } cas[] = {
      {"avant changé", txt::replace(bonne, "|12.00", "|18.4X")},
      {"vidée", ""},
      {"coupée entre deux entrées", bonne.substr(0, bonne.find("\r\n") + 2)},
      {"coupée avant la fin", bonne.substr(0, bonne.rfind("#FIN#"))},
      {"autre forme", "42\t9\tx\r\n"},
  };
  const std::filesystem::path dossier = std::filesystem::path(note_reserves::chemin()).parent_path();
  for (const auto& k : cas) {
    SCOPED_TRACE(k.quoi);
    for (const auto& f : std::filesystem::directory_iterator(dossier))
      if (f.path().filename().string().find(".endommage-") != std::string::npos) std::filesystem::remove(f.path());
    messages.clear();
    write_all(note_reserves::chemin(), k.octets);
    coupure::verifie_si_coupure();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("est endommagée (copie : "), std::string::npos) << messages[0];
    EXPECT_EQ(txt::mid(enr_fiche::read(GES_CLI::fichier_clients(), 3).zone_longue, 20, 10), "|4.00    |");
    EXPECT_EQ(testsupport::read_all(note_reserves::chemin()), k.octets);
    int copies = 0;
    for (const auto& f : std::filesystem::directory_iterator(dossier))
      if (f.path().filename().string().find(".endommage-") != std::string::npos)
        copies += testsupport::read_all(f.path().string()) == k.octets;
    EXPECT_EQ(copies, 1);
    reserves_ticket::Reserve r;
    r.sorte = reserves_ticket::Sorte::cagnotte;
    r.index = 1;
    EXPECT_FALSE(reserves_ticket::annonce(r));
    EXPECT_NE(reserves_ticket::refus_annonce().find("illisible"), std::string::npos);
  }
}

TEST_F(Coupure, SalesJournalSearchedWholeUpTo1100LinesElseOverTheLast1000) {
  struct Cas {
    long lignes;
    long position;  // line carrying ticket 42, from 1
    bool trouve;
  };
  for (const Cas& c : {Cas{1100, 1, true}, Cas{1101, 1, false}, Cas{1101, 101, false}, Cas{1101, 102, true},
                       Cas{1101, 1101, true}}) {
    std::vector<int32_t> tickets(static_cast<size_t>(c.lignes), 7);
    tickets[static_cast<size_t>(c.position - 1)] = 42;
    journal_ventes(tickets);
    EXPECT_EQ(coupure::ticket_enregistre(42), c.trouve) << c.lignes << " " << c.position;
  }
}

// The disk full under the journal for a while: the file cannot grow, as when no room is left.
class DisquePlein {
 public:
  explicit DisquePlein(const std::string& chemin) {
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &avant_);
    rlimit r = avant_;
    r.rlim_cur = std::filesystem::file_size(chemin);
    ::setrlimit(RLIMIT_FSIZE, &r);
  }
  ~DisquePlein() {
    ::setrlimit(RLIMIT_FSIZE, &avant_);
    std::signal(SIGXFSZ, signal_);
  }
  DisquePlein(const DisquePlein&) = delete;
  DisquePlein& operator=(const DisquePlein&) = delete;

 private:
  rlimit avant_{};
  void (*signal_)(int) = nullptr;
};

// Lines rung while the power-cut journal had no room are told when it is written (the first of an
// outage), and the recovery names those it lacks, by rank, with what they came to, the last ones
// rung included.
TEST_F(Coupure, TheRecoveryNamesTheLinesAFullDiskKeptOut) {
  struct Cas {
    std::set<int> sans_place;  // ranks rung while the disk was full (24 lines in all)
    const char* dit;
  };
  const Cas cas[] = {
      {{7, 8, 9, 10, 11, 12},
       "Les lignes 7 à 12 de ce ticket n'ont pas pu être enregistrées dans le journal de coupure (6 lignes, 54.00 "
       "en tout) : elles manquent au ticket récupéré, ressaisissez-les avant de le valider."},
      {{3},
       "La ligne 3 de ce ticket n'a pas pu être enregistrée dans le journal de coupure (1 ligne, 12.00 en tout) : "
       "elle manque au ticket récupéré, ressaisissez-la avant de le valider."},
      {{2, 5, 6, 20},
       "Les lignes 2, 5 à 6 et 20 de ce ticket n'ont pas pu être enregistrées dans le journal de coupure (4 lignes, "
       "30.00 en tout) : elles manquent au ticket récupéré, ressaisissez-les avant de le valider."},
      // Lines lost at the end: the header entry, rewritten in place, tells them.
      {{23, 24},
       "Les lignes 23 à 24 de ce ticket n'ont pas pu être enregistrées dans le journal de coupure (2 lignes, 18.00 "
       "en tout) : elles manquent au ticket récupéré, ressaisissez-les avant de le valider."},
      {{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
       "Les lignes 10 à 24 de ce ticket n'ont pas pu être enregistrées dans le journal de coupure (15 lignes, "
       "132.00 en tout) : elles manquent au ticket récupéré, ressaisissez-les avant de le valider."},
  };
  int numero = 40;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.dit ? c.dit : "fin");
    ++numero;
    journal_ventes({1});
    secoupure::ajoute_ligne_coupure(secoupure::numero_coupure(numero), "E",
                                    legende_coupure(numero) + ": #U:03 #P:00 #R:");
    g.numero_ticket = numero;
    ticket::courant().vide_lignes();
    messages.clear();
    for (int rang = 1; rang <= 24; ++rang) {
      const std::string& ligne = rang % 2 ? kLigneA : kLigneB;
      if (!c.sans_place.count(rang)) {
        vente::ajoute_ligne_ticket_1_2(ligne);
        continue;
      }
      // Told at the first line of each outage, the next ones in silence.
      DisquePlein plein(d.programme.file("W_seco99se.wdo"));
      if (c.sans_place.count(rang - 1))
        EXPECT_NO_THROW(vente::ajoute_ligne_ticket_1_2(ligne));
      else
        EXPECT_THROW(vente::ajoute_ligne_ticket_1_2(ligne), std::runtime_error);
    }
    EXPECT_EQ(ticket::courant().nombre_lignes(), 24);

    ressources().label_coupure.set_caption("");
    coupure::verifie_si_coupure();
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages.size(), c.dit ? 2u : 1u);
    if (c.dit && messages.size() == 2) {
      EXPECT_EQ(messages[1], c.dit);
    }
    // The lines back are those the journal holds, in their order.
    EXPECT_EQ(std::count_if(vu.begin(), vu.end(),
                            [](const std::string& l) { return l == txt::rtrim(kLigneA) || l == txt::rtrim(kLigneB); }),
              static_cast<long>(24 - c.sans_place.size()));
    secoupure::marque_ticket_coupure(secoupure::numero_coupure(numero), "V");
  }
}

// Lines replaced as a set (a correction) are ranked again from 1: the next line rung follows them
// and no line is said missing.
TEST_F(Coupure, LinesReplacedAsASetAreRankedAgain) {
  journal_ventes({1});
  ticket_coupure(42, {kLigneA, kLigneB, kLigneA, kLigneB});
  g.numero_ticket = 42;
  {
    // A last line the journal had no room for, noted in the header: the set replaces it too.
    DisquePlein plein(d.programme.file("W_seco99se.wdo"));
    EXPECT_THROW(vente::ajoute_ligne_ticket_1_2(kLigneA), std::runtime_error);
  }
  ASSERT_EQ(secoupure::lignes_manquantes("00042").rangs, std::vector<long>{5});
  secoupure::remplace_lignes_coupure("00042", {kLigneB});
  vente::ajoute_ligne_ticket_1_2(kLigneA);
  const secoupure::LignesManquantes manque = secoupure::lignes_manquantes("00042");
  EXPECT_TRUE(manque.rangs.empty());
  coupure::verifie_si_coupure();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(std::find(vu.begin(), vu.end(), "#total:18.00"), vu.end());
}

// A journal of an earlier version (spare zone blank) stays sound: its lines count in their order,
// the next line rung follows them, and nothing is said missing.
TEST_F(Coupure, AJournalOfAnEarlierVersionReadsAsBefore) {
  const auto entree = [](const std::string& type, const std::string& texte) {
    return "00042" + type + " " + txt::pad_right(cp1252::encode(texte), 220) + std::string(27, ' ') + "\r\n";
  };
  const std::string octets = txt::pad_right("00003", 254) + "\r\n" +
                             entree("E", legende_coupure(42) + ": #U:03 #P:00 #R:") + entree("L", kLigneA) +
                             entree("L", kLigneB);
  write_all(d.programme.file("W_seco99se.wdo"), octets);
  EXPECT_EQ(secoupure::dommage_journal(octets), "");
  g.numero_ticket = 42;
  vente::ajoute_ligne_ticket_1_2(kLigneA);
  const std::string j = journal();
  ASSERT_EQ(j.size(), 5u * 256);
  EXPECT_EQ(j.substr(4 * 256 + 227, 17), "00003" + txt::pad_left("30.00", 12));
  EXPECT_TRUE(secoupure::lignes_manquantes("00042").rangs.empty());
  EXPECT_EQ(secoupure::dommage_journal(j), "");
}

// Every document number the programs take, found in the sources: each is taken with what records
// its use (the power-cut entry written under the store's lock before the number is given), so that
// a stop before the document is written leaves the number to the next start.
TEST(NumerosDocuments, ChaqueNumeroPrisEstPrisAvecSaTrace) {
  const char* sources = std::getenv("CAISSE_SOURCE_DIR");
  if (sources == nullptr) GTEST_SKIP() << "CAISSE_SOURCE_DIR absent";
  std::set<std::string> preneurs;
  for (const char* dossier : {"till", "settings", "common", "backup", "companions", "printer_setup"}) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::filesystem::path(sources) / dossier)) {
      if (e.path().extension() != ".cpp" || e.path().filename() == "Modclclry.cpp") continue;
      std::ifstream in(e.path());
      const std::string texte((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      for (size_t p = texte.find("numero_document_suivant("); p != std::string::npos;
           p = texte.find("numero_document_suivant(", p + 1)) {
        preneurs.insert(e.path().filename().string());
        EXPECT_NE(texte.compare(p, 25, "numero_document_suivant()"), 0)
            << e.path().filename().string() << " prend un numéro sans l'inscrire d'abord au journal de coupure";
      }
    }
  }
  EXPECT_EQ(preneurs, (std::set<std::string>{"formcais1_attente.cpp", "formcais1_ouverture.cpp", "numero_annule.cpp"}));
}

}  // namespace
