// The expert menu's repairs: the one regularisation closure, the customer balance freeze, the
// consignment archiving, the deletion of never-moved articles, the hand-over of the article
// purge to the settings program and the clearing of forced quantities.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "common/base/dates.h"
#include "common/base/recfile.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/maintenance/reparations_expert.h"
#include "common/session/postes_actifs.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/inter_logg.h"
#include "platform/sys/files.h"
#include "tests/maintenance/menuexp_fixture.h"
#include "common/vouchers/avoir_mod.h"
#include "till/day_closure/cloture_jour.h"

namespace {

// Builds on the fixture's message, answer and confirmation queues and adds two things: raw
// 256-byte records written at fixed offsets, so a test can compare whole files byte for byte, and
// readers that turn a journal line number into its record.
class Reparations : public MenuExpert {
 protected:
  // Answers the date window with this day in g.texte_travail, the same shared text other windows
  // use. An empty day stands for a window left without a choice.
  void choisit_jour(const std::string& jour) {
    host->respond("ch_date", [jour](ui::Driver& d) {
      g.texte_travail = jour;
      d.form().unload();
    });
  }
  static std::string complement(long k) {
    // Journal lines count from 1 and record 1 of the file is its header, so line k sits in record
    // k + 1. The text is trimmed, so a line without a mark compares equal to "".
    return txt::trim(enr_journal_ventes_ext::read(CAISSE::fichier_complement(), k + 1).texte);
  }
  // A 256-byte item of the article layout: reference, figures, settlement date.
  static std::string item(const std::string& reference, const std::string& reglement = "", float stock = 0,
                          float entrees = 0, float sorties = 0) {
    // Starts from blanks so that every byte not set below is a space. The offsets are counted from
    // 0: the name ends at byte 55, the three figures are 4-byte floats side by side from 71, and
    // the settlement date starts 25 bytes into the field at 113. A blank date means not settled.
    std::string r(256, ' ');
    recfile::put_text(r, 0, 15, reference);
    recfile::put_text(r, 15, 40, "Nom " + reference);
    recfile::put_f32(r, 71, stock);
    recfile::put_f32(r, 75, entrees);
    recfile::put_f32(r, 79, sorties);
    recfile::put_text(r, 113 + 25, 10, reglement);
    return r;
  }
  // The first record of such a file: a marker in its first 15 bytes and the number of items at
  // byte 105. The count must agree with the items appended after it, since the archiving question
  // quotes it.
  static std::string entete(long n, const std::string& marque = "#INIT#") {
    std::string r(256, ' ');
    recfile::put_text(r, 0, 15, marque);
    recfile::put_i32(r, 105, static_cast<int32_t>(n));
    return r;
  }
  static long compte(const std::string& octets) { return recfile::get_i32(octets, 105); }
};

TEST_F(Reparations, TheRegularisationClosesOneDayOnceKeepingTheSeals) {
  dates::set_clock([] { return dates::DateTime{{2025, 12, 15}, 18, 42, 0}; });
  ecrit_lignes({{"14-12-2025", "T"}, {"15-12-2025", "L"}, {"15-12-2025", "T"}, {"15-12-2025", "L"},
                {"15-12-2025", "T"}, {"16-12-2025", "T"}});
  struct Cas {
    std::string jour;
    std::vector<std::string> saisies;
    std::string message;  // the last message
  };
  // Nothing is written by a day without a total line, an abandoned balance or a declined question.
  for (const Cas& c : std::vector<Cas>{{"20-12-2025", {}, "Aucune écriture à cette date, vous devez clôturer sur une date valide !"},
                                       {"15-12-2025", {annule}, ""},
                                       {"15-12-2025", {"150"}, ""},
                                       {"", {}, ""}}) {
    messages.clear();
    choisit_jour(c.jour);
    saisies = {c.saisies.begin(), c.saisies.end()};
    // Assigning replaces the whole queue, so answers left over by a run that stopped before its
    // questions don't leak into the next one. The second answer is no: one yes out of two must not
    // be enough to close.
    confirmations = {true, false};
    f.nouv_cloture();
    if (!c.message.empty()) {
      EXPECT_EQ(messages.back(), c.message);
    }
    EXPECT_EQ(complement(5), "") << c.jour;
    // Parameter 3025 records that the single use is spent. It must stay blank after an abandoned
    // run, or a cancelled box would cost the user the only regularisation.
    EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3025)), "");
  }
  messages.clear();
  choisit_jour("15-12-2025");
  saisies = {"150"};
  confirmations = {true, true};
  EXPECT_TRUE(f.nouv_cloture());
  // The questions are not cleared after the loop, so the four are the two of the run declined at
  // its second question and the two of this one. That puts this run's first question at index 2.
  ASSERT_EQ(questions.size(), 4u);
  EXPECT_EQ(questions[2], "Confirmez la cloture de regularisation : \r\n\r\nDate : 15-12-2025\r\nSolde espèces : 150.00\r\n\r\n"
                          "Confirmez la demande ?");
  // The mark reads, without separators, SOL, the ten-character day, the balance with two decimals,
  // then after the bar two digits and the clock's time: 15-12-2025, 150.00, 01, 18:42. The day's
  // fixed width is what lets the balance be found behind it.
  EXPECT_EQ(complement(5), "~X=SOL15-12-2025150.00|0118:42~");
  EXPECT_EQ(complement(3), "");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(5)), "15-12-2025");
  // One closure leaves four traces that must agree: the mark in the journal, the last closed day
  // in parameter 5, the used flag with its day in parameter 3025, and the hidden value holding the
  // mark's body behind three hyphens.
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3025)), "#D#15-12-2025");
  EXPECT_EQ(txt::trim(Modclclry::lit_valeur_cachee(17, 5, 35)), "---15-12-2025150.00|0118:42");
  EXPECT_TRUE(journalise("M8Cloture de regularisation au 15-12-2025 solde :150.00"));
  EXPECT_EQ(messages.back(), "La régularisation a été faite, n'oubliez pas de clôturer votre caisse tous les jours !");
  // The mark is written into the complement of a line that is already sealed, so the whole journal
  // is checked again: closing must not make any seal fail.
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());

  messages.clear();
  // Parameter 3025 alone is enough to refuse now, and the stored day is quoted back. The exact
  // comparison of the list also proves that no other message box was shown.
  EXPECT_FALSE(f.nouv_cloture());
  EXPECT_EQ(messages, std::vector<std::string>{"Vous avez déja utilisé ce module pour cloturer au 15-12-2025, vous ne "
                                               "pouvez regulaiser qu'une seule fois !"});

  // Parameter 3025 blank again: a closed day is refused, a later closure never goes back.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(3025, ""));
  // With the used flag gone, the refusal has to come from the closure of the 15th itself, so
  // clearing the flag doesn't allow a second mark on the same day.
  choisit_jour("15-12-2025");
  EXPECT_FALSE(f.nouv_cloture());
  EXPECT_EQ(messages.back(), "Cette journée a déja une cloture, regularisation impossible !");
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(5, "20-12-2025"));
  choisit_jour("16-12-2025");
  // Zero is a valid balance, unlike the cancelled box of the loop above, and gives 0.00 in the
  // mark. Read by position, 16-12-20250.00 is the day 16-12-2025 followed by 0.00.
  saisies = {"0"};
  confirmations = {true, true};
  EXPECT_TRUE(f.nouv_cloture());
  EXPECT_EQ(complement(6), "~X=SOL16-12-20250.00|0118:42~");
  // The 16th is closed after parameter 5 already says the 20th. The parameter keeps the later day,
  // otherwise days up to the 20th would look open again.
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(5)), "20-12-2025");
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

TEST_F(Reparations, TheRegularisationBalanceTypedWithACommaIsReadWhole) {
  dates::set_clock([] { return dates::DateTime{{2025, 12, 15}, 18, 42, 0}; });
  ecrit_lignes({{"15-12-2025", "L"}, {"15-12-2025", "T"}});
  choisit_jour("15-12-2025");
  // A reading that stops at the comma would give 150.00 and lose the cents without any error. Both
  // the mark and the event must show 150.50.
  saisies = {"150,50"};
  confirmations = {true, true};
  EXPECT_TRUE(f.nouv_cloture());
  EXPECT_EQ(complement(2), "~X=SOL15-12-2025150.50|0118:42~");
  EXPECT_TRUE(journalise("M8Cloture de regularisation au 15-12-2025 solde :150.50"));
}

TEST_F(Reparations, TheClosureCheckFindsTheLatestMarkAndDisablesMarksOfAnotherDay) {
  // On an empty journal the check still succeeds and still leaves its event: having no closure is
  // a result to report, not a failure.
  EXPECT_TRUE(f.verifie_date_cloture());
  EXPECT_EQ(messages.back(), "Aucune cloture en version 10 !");
  EXPECT_TRUE(journalise("M2Vérification de la date de clôture"));

  ecrit_lignes({{"10-12-2025", "T"}, {"12-12-2025", "T"}, {"14-12-2025", "L"}, {"14-12-2025", "T"}, {"15-12-2025", "T"}});
  {
    CAISSE::EcritureJournal span;
    ASSERT_TRUE(span.ok());
    for (const auto& [k, marque] : std::vector<std::pair<long, std::string>>{
             {1, "10-12-202580.00|0118:00"}, {2, "13-12-202599.00|0118:00"}, {4, "14-12-2025120.50|0219:05"}}) {
      // The complement is read first and only its text replaced, so the seal it carries goes back
      // unchanged. The leading space of the text means that the mark doesn't start at the first
      // character and must be searched for.
      enr_journal_ventes_ext e = span.lit_complement(k);
      e.texte = " ~X=SOL" + marque + "~";
      ASSERT_TRUE(span.ecrit_complement(k, e));
    }
    ASSERT_TRUE(span.termine());
  }
  // Checked before the run so that a bad seal found afterwards can only come from the check's own
  // writing.
  ASSERT_TRUE(Modclclry::verifie_scellement().empty());
  // The second pass proves that the check can be repeated: the mark already disabled is neither
  // counted nor rewritten, and the result stays the same.
  for (int passe = 0; passe < 2; ++passe) {
    messages.clear();
    EXPECT_TRUE(f.verifie_date_cloture());
    EXPECT_EQ(messages, std::vector<std::string>{"Dernière clôture effectuée le : 14-12-2025\r\n\r\nSolde de caisse : 120.50."});
    EXPECT_EQ(txt::trim(Modclclry::lit_valeur_cachee(17, 5, 35)), "---14-12-2025120.50|0219:05");
    // A disabled mark keeps its day, balance and time and only changes its letter from X to E, so
    // it no longer counts as a closure but can still be read.
    EXPECT_EQ(complement(2), "~E=SOL13-12-202599.00|0118:00~");
    EXPECT_EQ(complement(1), "~X=SOL10-12-202580.00|0118:00~");
    EXPECT_TRUE(Modclclry::verifie_scellement().empty());
  }
  // Parameter 5 past the best mark (the 15th closed, its tag lost): the slot stays where it is, and
  // the 15th stays closed for the journal.
  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, "---15-12-2025130.00|0118:00"));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(5, "15-12-2025"));
  EXPECT_TRUE(f.verifie_date_cloture());
  EXPECT_EQ(txt::trim(Modclclry::lit_valeur_cachee(17, 5, 35)), "---15-12-2025130.00|0118:00");
  EXPECT_EQ(CAISSE::derniere_cloture(), "15-12-2025");
}

TEST_F(Reparations, TheCoherenceCheckRedatesTicketsFillsKindsAndNeutralisesDoubledTotalsKeepingTheSeals) {
  const std::string rapport = dossier.programme.file("Verifcor.txt");
  EXPECT_TRUE(f.verifie_coherence_ecritures());  // declined
  EXPECT_FALSE(sys::file_info(rapport).exists);
  confirmations = {true};
  EXPECT_TRUE(f.verifie_coherence_ecritures());
  EXPECT_TRUE(sys::file_info(rapport).exists);
  EXPECT_EQ(testsupport::read_all(rapport), "");

  // The settlement detail is filled in on each line so that the later check can tell a cleared
  // field from one that was never set.
  auto ligne = [](int32_t ticket, const std::string& date, const std::string& type, const std::string& code,
                  double montant, const std::string& libelle = "") {
    enr_journal_ventes l;
    l.date = date;
    l.heure = "10:00";
    l.type = type;
    l.code = code;
    l.montant = montant;
    l.num_ticket = ticket;
    l.libelle = libelle;
    l.detail_reglement = "ESP10.00|";
    return l;
  };
  ecrit_journal({ligne(1, "01-03-2025", "L", "A", 10), ligne(1, "02-03-2025", "T", "ESP", 10, "Total"),
                 ligne(2, "02-03-2025", "T", "   ", 5, std::string(30, '.') + "CB libre"),
                 ligne(3, "02-03-2025", "T", "ESP", 7, "Total"), ligne(3, "02-03-2025", "T", "ESP", 7, "Total"),
                 ligne(4, "02-03-2025", "T", "SCA", 2, "Sortie"), ligne(4, "02-03-2025", "T", "SCA", 2, "Sortie")});
  const size_t evenements_avant = evenements().size();
  confirmations = {true};
  EXPECT_TRUE(f.verifie_coherence_ecritures());
  EXPECT_EQ(messages.back(), "Vérification terminée, relancez votre logiciel !");
  // Two ends: the accepted run on the empty journal and this one. The declined run at the top
  // ended nothing.
  EXPECT_EQ(fins, 2);
  const std::string total = txt::pad_right("Total", 40);
  EXPECT_EQ(testsupport::read_all(rapport), "Corr: 2 Date 02-03-2025 en 01-03-2025\r\n"
                                            " 5 02-03-2025" + total + "ESP\r\n"
                                            " 6 02-03-2025" + total + "ESP\r\n"
                                            "----------\r\n");
  ASSERT_TRUE(CAISSE::ouvre_journal());
  auto lue = [](long j) { return enr_journal_ventes::read(CAISSE::fichier_journal(), j + 1); };
  EXPECT_EQ(lue(2).date, "01-03-2025");
  EXPECT_EQ(lue(3).code, "CB ");
  // Of two equal totals the first is neutralised and the second keeps its amount, so the ticket
  // counts 7 once. The line isn't removed: it becomes a sold line of amount 0, which leaves the
  // numbering of the lines after it intact, and its marks say why.
  EXPECT_EQ(lue(4).type, "L");
  EXPECT_EQ(lue(4).code, "A  ");
  EXPECT_EQ(lue(4).montant, 0);
  EXPECT_EQ(txt::trim(lue(4).libelle), "");
  EXPECT_EQ(txt::trim(lue(4).marques), "0100:000000:  :(Regule auto erreur)");
  EXPECT_EQ(txt::trim(lue(4).detail_reglement), "");
  EXPECT_EQ(lue(5).type, "T");
  EXPECT_EQ(lue(5).montant, 7);
  // The doubled SCA lines remain totals: two identical ones in a ticket are not taken for an
  // error.
  for (long j : {6, 7}) EXPECT_EQ(lue(j).type, "T") << j;
  // One reseal event for each of the three lines changed, and every seal checks.
  EXPECT_EQ(evenements().size(), evenements_avant + 3);
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

// A line changed by hand on a past day: the coherence check names it at the head of its report and
// in its event, before any correction, and refuses to reseal it.
TEST_F(Reparations, TheCoherenceCheckNamesTheLinesWhoseSealFails) {
  enr_journal_ventes l;
  l.date = "01-03-2025";
  l.heure = "10:00";
  l.type = "T";
  l.code = "ESP";
  l.montant = 10;
  l.num_ticket = 1;
  l.libelle = "Total";
  enr_journal_ventes m = l;
  m.date = "02-03-2025";
  m.num_ticket = 2;
  ecrit_journal({l, m});
  {
    recfile::File j(dossier.fichier("W_CAI028.WDO"), 192);
    std::string r = j.read(2);
    r[80] ^= 0x10;  // the amount of the first day's total
    j.write(2, r);
  }
  confirmations = {true};
  EXPECT_TRUE(f.verifie_coherence_ecritures());
  const std::string rapport = testsupport::read_all(dossier.programme.file("Verifcor.txt"));
  EXPECT_TRUE(txt::starts_with(rapport, "ATTENTION : sceaux invalides, 1 ligne(s) : 1\r\nLigne 1 (enregistrement 2) : "))
      << rapport;
  EXPECT_TRUE(journalise("G6Vérification de la cohérence des écritures : sceaux invalides, 1 ligne(s) : 1"));
}

TEST_F(Reparations, TheFreezeMovesEachNegatedBalanceToTheFrozenAmount) {
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  // Three shapes of balance: padded and negative, empty, and positive with a single decimal.
  // Frozen, they become 25.00, blank and -12.50: the sign is turned, two decimals are written, and
  // an empty balance doesn't become 0.00.
  const std::vector<std::string> soldes = {"    -25.00", "", "12.5"};
  for (int32_t c = 1; c <= 3; ++c) {
    enr_fiche fiche;
    fiche.code = txt::zeros(c, 4);
    fiche.nom = "Client";
    fiche.zone_compte = soldes[static_cast<size_t>(c - 1)];
    fiche.zone_longue = std::string(90, '-');
    ASSERT_TRUE(fiche.write(GES_CLI::fichier_clients(), c + 1));
  }
  std::string tete = GES_CLI::fichier_clients().read(1);
  // The customer header keeps its count at byte 254. The cards were written directly to their
  // records, so the count has to be set by hand for the procedures to see them.
  recfile::put_i32(tete, 254, 3);
  ASSERT_TRUE(GES_CLI::fichier_clients().write(1, tete));

  const std::string avant = testsupport::read_all(dossier.fichier("W_CAI038.WDO"));
  // No confirmation is queued, which the fixture answers as declined. The call still returns true,
  // so only the unchanged file shows that nothing was frozen.
  EXPECT_TRUE(f.fige_client());
  EXPECT_EQ(testsupport::read_all(dossier.fichier("W_CAI038.WDO")), avant);

  confirmations = {true};
  EXPECT_TRUE(f.fige_client());
  EXPECT_EQ(questions.back(), "Confirmez le figeage des comptes client à la date du jour ?");
  const std::vector<std::string> figes = {"25.00     ", std::string(10, ' '), "-12.50    "};
  for (int32_t c = 1; c <= 3; ++c) {
    const enr_fiche fiche = GES_CLI::lit_fiche_client(c);
    // The day goes to bytes 90 to 99 and the amount to 100 to 109 of the long zone. The day is
    // written even for customer 2, who has no balance, and the 90 bytes before it must come
    // through untouched.
    EXPECT_EQ(fiche.zone_longue.substr(90, 10), "05-03-2024") << c;
    EXPECT_EQ(fiche.zone_longue.substr(100, 10), figes[static_cast<size_t>(c - 1)]) << c;
    EXPECT_EQ(fiche.zone_longue.substr(0, 90), std::string(90, '-')) << c;
    EXPECT_EQ(fiche.zone_compte.substr(0, 10), std::string(10, ' ')) << c;
  }
  EXPECT_TRUE(est_evenement(evenements().back(), "A1Figeage des comptes clients"));
  EXPECT_EQ(messages.back(), "Figeage Terminé.");
}

// Customers 5 (cancelled) and 9 (blank name) disappear, so 1 to 4 keep their numbers and 6, 7 and
// 8 become 5, 6 and 7. Everything that names a customer by number must follow: card code, tickets
// and message records.
TEST_F(Reparations, TheRestructuringRenumbersLiveCustomersAndTheirTicketsKeepingTheSeals) {
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  const std::vector<std::string> noms = {"Clients Divers", "Durand", "Petit", "Martin", "(NUL)Parti",
                                         "Moreau", "Simon", "Laurent", "   "};
  const std::vector<std::string> codes = {"PROPRE", avoir_mod::code_carte_proposee(7), "",
                                          avoir_mod::code_carte_automatique(4), "", avoir_mod::code_carte_automatique(6),
                                          "", "", ""};
  for (int32_t c = 1; c <= 9; ++c) {
    enr_fiche fiche;
    fiche.code = "X" + std::to_string(c);
    fiche.nom = noms[static_cast<size_t>(c - 1)];
    // The barcode takes the 15 bytes from 75. The hyphens before it and "fin" after it show later
    // that a new code doesn't spill over its neighbours.
    fiche.zone_longue = std::string(75, '-') + txt::pad_right(codes[static_cast<size_t>(c - 1)], 15) + "fin";
    ASSERT_TRUE(fiche.write(GES_CLI::fichier_clients(), c + 1));
  }
  std::string tete = GES_CLI::fichier_clients().read(1);
  recfile::put_i32(tete, 254, 9);
  ASSERT_TRUE(GES_CLI::fichier_clients().write(1, tete));
  std::string messages_clients = std::string(2048, ' ');
  // One 2048-byte record per customer after a header record of the same size, so customer c's text
  // begins at c * 2048.
  for (int c = 1; c <= 9; ++c) messages_clients += txt::pad_right("message " + std::to_string(c), 2048);
  cree("w86me186.wdo", messages_clients);
  // Ticket totals naming customers by both fields; a sold line keeps whatever it holds.
  std::vector<enr_journal_ventes> lignes;
  for (int32_t client : {6, 7, 8, 5, 9, 3, 0}) {
    enr_journal_ventes l;
    l.date = "05-03-2024";
    l.type = "T";
    l.code = "ESP";
    l.montant = 4;
    l.num_ticket = client + 1;
    l.quantite = static_cast<float>(client);
    l.lien = client;
    lignes.push_back(l);
  }
  enr_journal_ventes vendue = lignes[0];
  vendue.type = "L";
  vendue.code = "A";
  lignes.push_back(vendue);
  ecrit_journal(lignes);
  const std::string clients_avant = testsupport::read_all(dossier.fichier("W_CAI038.WDO"));
  const std::string journal_avant = testsupport::read_all(dossier.fichier("W_CAI028.WDO"));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(2020, "#NOU1#05-03-2024"));

  EXPECT_TRUE(f.restructure_clients());
  EXPECT_EQ(messages.back(), "Procedure terminée, relancez votre logiciel !");
  EXPECT_EQ(fins, 1);
  EXPECT_EQ(testsupport::read_all(dossier.fichier("W_CAI038.ZZZ")), clients_avant);
  EXPECT_EQ(testsupport::read_all(dossier.fichier("W_CAI028.ZZZ")), journal_avant);
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2020)), "");
  ASSERT_GE(f.List1.list_count(), 4);
  EXPECT_EQ(f.List1.list(0), "14:07:09 > Recopie des fichiers");
  EXPECT_EQ(f.List1.list(2), "14:07:09 > Validation 7 / 9");

  EXPECT_EQ(GES_CLI::nombre_clients(), 7);
  // Seven customers and the header make eight records of 1024 bytes: the file is cut to its new
  // length, with no old cards left at the end.
  EXPECT_EQ(testsupport::read_all(dossier.fichier("W_CAI038.WDO")).size(), 8u * 1024);
  const std::vector<std::string> gardes = {"Clients Divers", "Durand", "Petit", "Martin", "Moreau", "Simon", "Laurent"};
  // A customer's own code stays, while a missing or automatic one is proposed again from the new
  // number. Laurent, now 7, would get the code for 7, but Durand already holds it, so the next
  // one, 8, is given.
  const std::vector<std::string> barres = {"PROPRE", avoir_mod::code_carte_proposee(7), avoir_mod::code_carte_proposee(3),
                                           avoir_mod::code_carte_proposee(4), avoir_mod::code_carte_proposee(5),
                                           avoir_mod::code_carte_proposee(6), avoir_mod::code_carte_proposee(8)};
  for (int32_t k = 1; k <= 7; ++k) {
    const enr_fiche fiche = GES_CLI::lit_fiche_client(k);
    EXPECT_EQ(txt::trim(fiche.code), txt::zeros(k, 4)) << k;
    EXPECT_EQ(txt::trim(fiche.nom), gardes[static_cast<size_t>(k - 1)]) << k;
    EXPECT_EQ(fiche.zone_longue.substr(75, 18), txt::pad_right(barres[static_cast<size_t>(k - 1)], 15) + "fin") << k;
  }
  // The last digit is an EAN-13 check digit. For 886000000003 the odd places add up to 14 and the
  // even ones to 11, taken three times: 14 + 33 = 47, so 3 brings it to 50.
  EXPECT_EQ(avoir_mod::code_carte_proposee(3), "8860000000033");
  ASSERT_TRUE(CAISSE::ouvre_journal());
  // Tickets of customers 6, 7 and 8 now name 5, 6 and 7. Those of the removed 5 and 9 fall to 0,
  // and 3 and 0 don't change. The last entry is the sold line, which still holds 6 because its
  // fields aren't customer numbers.
  const std::vector<int32_t> renommes = {5, 6, 7, 0, 0, 3, 0, 6};
  for (size_t j = 0; j < renommes.size(); ++j) {
    const enr_journal_ventes l = enr_journal_ventes::read(CAISSE::fichier_journal(), static_cast<long>(j) + 2);
    EXPECT_EQ(l.lien, renommes[j]) << j + 1;
    EXPECT_EQ(l.quantite, static_cast<float>(renommes[j])) << j + 1;
  }
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
  const std::string messages_apres = testsupport::read_all(dossier.fichier("w86me186.wdo"));
  for (const auto& [k, attendu] : std::vector<std::pair<int, std::string>>{
           {4, "message 4"}, {5, "message 6"}, {7, "message 8"}, {8, ""}, {9, ""}})
    EXPECT_EQ(txt::trim(messages_apres.substr(static_cast<size_t>(k) * 2048, 15)), attendu) << k;
}

TEST_F(Reparations, BarcodesAreGivenAboveTheHighestSerialInUse) {
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  for (int32_t c = 1; c <= 43; ++c) {
    enr_fiche fiche;
    fiche.code = txt::zeros(c, 4);
    fiche.nom = c == 42 ? "(NUL)Parti" : "Client";
    std::string code;
    // Serials 1 to 40 are taken, so the next ones given are 41 and 42. Customer 43 already has a
    // code of another form, which neither changes nor counts as a serial. Customer 42 is cancelled
    // but still gets a code, hence two in the message.
    if (c <= 40) code = "886000" + txt::zeros(c, 6) + "0";  // the serials in use
    if (c == 43) code = "AUTRE";
    fiche.zone_longue = std::string(75, '-') + txt::pad_right(code, 15) + "fin";
    ASSERT_TRUE(fiche.write(GES_CLI::fichier_clients(), c + 1));
  }
  std::string tete = GES_CLI::fichier_clients().read(1);
  recfile::put_i32(tete, 254, 43);
  ASSERT_TRUE(GES_CLI::fichier_clients().write(1, tete));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(2360, "#RIND"));

  EXPECT_TRUE(f.attribue_cb_cli());
  EXPECT_EQ(messages.back(), "2 codes barres attribués, relancez votre logiciel !");
  EXPECT_EQ(GES_CLI::lit_fiche_client(41).zone_longue.substr(75, 18), "8860000000415  fin");
  EXPECT_EQ(GES_CLI::lit_fiche_client(42).zone_longue.substr(75, 15), "886000000042" + std::string(1, GES_CLI::lit_fiche_client(42).zone_longue[87]) + "  ");
  EXPECT_EQ(GES_CLI::lit_fiche_client(43).zone_longue.substr(75, 15), txt::pad_right("AUTRE", 15));
  EXPECT_EQ(GES_CLI::lit_fiche_client(40).zone_longue.substr(75, 15), "8860000000400  ");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2360)), "");
  EXPECT_EQ(fins, 1);
}

TEST_F(Reparations, TheConsignmentArchivingMovesTheItemsSettledBeforeTheDay) {
  const std::string regle_veille = item("D2", "30-12-2024"), regle_jour = item("D1", "31-12-2024"),
                    en_cours = item("D3");
  // The item settled on the cut-off day comes first and the older one second, so the file has to
  // close a gap in its middle, not just lose its end.
  const std::string depot = entete(3) + regle_jour + regle_veille + en_cours;
  cree("w_ep74oo.wdo", depot);
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(2020, "#NOU1#05-03-2024"));

  // A date that is none: told, nothing done.
  saisies = {"32/13/2024"};
  EXPECT_FALSE(f.purge_depot());
  EXPECT_EQ(testsupport::read_all(dossier.fichier("w_ep74oo.wdo")), depot);
  EXPECT_FALSE(fichier("w_ep74oo_arc.wdo"));

  saisies = {"31/12/2024"};
  confirmations = {true};
  EXPECT_TRUE(f.purge_depot());
  EXPECT_EQ(questions.back(), "Vous allez archiver 1 fiches sur 3 dans votre fichier ?");
  const std::string apres = testsupport::read_all(dossier.fichier("w_ep74oo.wdo"));
  ASSERT_EQ(apres.size(), 3u * 256);
  EXPECT_EQ(compte(apres), 2);
  // The cut-off is strict: with 31/12/2024 only the item of the 30th leaves. The others keep their
  // order, and the header count drops from 3 to 2 with them.
  EXPECT_EQ(apres.substr(256), regle_jour + en_cours);
  const std::string archive = testsupport::read_all(dossier.fichier("w_ep74oo_arc.wdo"));
  EXPECT_EQ(compte(archive), 1);
  EXPECT_EQ(archive.substr(256), regle_veille);
  EXPECT_EQ(testsupport::read_all(dossier.fichier("w_ep74oo_anc.wdo")), depot);
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2020)), "");
  EXPECT_EQ(messages.back(), "Procedure réussie, relancez votre logiciel !");
  EXPECT_EQ(fins, 1);

  // Hyphens give the same cut-off; a second run appends.
  saisies = {"01-01-2025"};
  confirmations = {true};
  EXPECT_TRUE(f.purge_depot());
  EXPECT_EQ(questions.back(), "Vous allez archiver 1 fiches sur 2 dans votre fichier ?");
  const std::string archive_2 = testsupport::read_all(dossier.fichier("w_ep74oo_arc.wdo"));
  // The item settled on the 31st joins the archive behind the first one and the archive's count is
  // raised. The unsettled item stays whatever the cut-off: a blank date isn't an early one.
  EXPECT_EQ(compte(archive_2), 2);
  EXPECT_EQ(archive_2.substr(256), regle_veille + regle_jour);
  // The copy of the former file is replaced at each run: it now holds the state just before this
  // second archiving, not the original three items.
  EXPECT_EQ(testsupport::read_all(dossier.fichier("w_ep74oo_anc.wdo")), apres);
  EXPECT_EQ(compte(testsupport::read_all(dossier.fichier("w_ep74oo.wdo"))), 1);
}

TEST_F(Reparations, NeverMovedArticlesGoTheTillsOwnCardsStay) {
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  ASSERT_EQ(g.nb_articles, 4);  // the till's own cards
  struct Fiche {
    const char* reference;
    float stock, entrees, sorties;
  };
  // One non-zero figure among stock, entries and exits is enough to keep a card, so A, C and E
  // stay, each for a different figure, and B and D go.
  const std::vector<Fiche> fiches = {{"A", 1, 0, 0}, {"B", 0, 0, 0}, {"C", 0, 5, 0}, {"D", 0, 0, 0}, {"E", 0, 0, 2}};
  for (const Fiche& x : fiches) {
    const int32_t n = GES_ART::cree_article(x.reference);
    ASSERT_GT(n, 0);
    enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    a.stock = x.stock;
    a.cumul_entrees = x.entrees;
    a.cumul_sorties = x.sorties;
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
  }
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(2020, "#NOU1#05-03-2024"));
  confirmations = {true};
  EXPECT_TRUE(f.sup_art_inutiles());
  EXPECT_EQ(messages.back(), "2 Annulations, relancez votre logiciel !");
  EXPECT_TRUE(est_evenement(evenements().back(), "A1Suppression des articles jamais utilisés"));
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2020)), "");
  EXPECT_EQ(fins, 1);
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  const std::vector<std::string> attendues = {"000000001", "8888880000004", "8888880000005", "8888880000006",
                                              "A", "C", "E", "(NUL)", "(NUL)"};
  // Four own cards and three kept ones make 7. The file isn't shortened: the cards move up and the
  // two places freed at the end are marked (NUL). The extension file must move in step, since both
  // are read by the same record number.
  EXPECT_EQ(recfile::get_i32(gesart::fichier_articles().read(1), 105), 7);
  for (size_t i = 0; i < attendues.size(); ++i) {
    const long r = static_cast<long>(i) + 2;
    EXPECT_EQ(txt::trim(enr_article::read(gesart::fichier_articles(), r).reference), attendues[i]) << r;
    EXPECT_EQ(txt::trim(enr_article_ext::read(gesart::fichier_articles_ext(), r).reference), attendues[i]) << r;
  }
  EXPECT_EQ(txt::trim(enr_article::read(gesart::fichier_articles(), 10).designation), "(NUL)");
}

TEST_F(Reparations, StocksAreRebuiltFromTheInventoryTheMovementsAndTheSales) {
  faux_programme("qzilien");
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  const int32_t pomme = GES_ART::cree_article("POMME");
  const int32_t poire = GES_ART::cree_article("POIRE");
  {
    enr_article a = enr_article::read(gesart::fichier_articles(), pomme + 1);
    // The counted quantity comes first and its day starts at the tenth character. Movements and
    // sales before that day are already part of the count.
    a.zone_infos = "10       01-01-2025";
    ASSERT_TRUE(a.write(gesart::fichier_articles(), pomme + 1));
  }
  auto mouvement = [](const std::string& date, const std::string& reference, float q) {
    std::string r(64, ' ');
    recfile::put_text(r, 0, 10, date);
    recfile::put_text(r, 15, 15, reference);
    recfile::put_f32(r, 36, q);
    return r;
  };
  std::string tete(64, ' ');
  recfile::put_i32(tete, 48, 3);
  cree("W_CAIREC.WDO", tete + mouvement("01-12-2024", "POMME", -2) + mouvement("05-01-2025", "POMME", 5) +
                           mouvement("02-01-2025", "POIRE", 4));
  std::vector<enr_journal_ventes> ventes;
  for (const auto& [reference, q] : std::vector<std::pair<std::string, float>>{{"POMME", 3}, {"POIRE", -1}}) {
    enr_journal_ventes l;
    l.date = "10-01-2025";
    l.reference = reference;
    l.quantite = q;
    l.type = "L";
    l.code = "A";
    ventes.push_back(l);
  }
  ecrit_journal(ventes);
  struct Attendu {
    int switch_164;
    float stock, entrees, sorties;
  };
  // POMME: 10 counted + 5 received - 3 sold = 12, and the -2 of December is ignored because it
  // precedes the count. Switch 164 leaves the stock alone but adds those 2 to the exits: 3 + 2 =
  // 5.
  for (const Attendu& c : {Attendu{0, 12, 5, 3}, Attendu{1, 12, 5, 5}}) {
    m_switchi::ecrit_switch(164, c.switch_164);
    confirmations = {true};
    EXPECT_TRUE(f.recalcule_stocks());
    // The restart: the launcher started (each run waited for, so none outlives the test).
    for (int i = 0; i < 100 && !fichier("qzilien.lance"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(fichier("qzilien.lance"));
    // Removed so that the second pass waits for its own launch and doesn't find the file of the
    // first.
    std::remove(dossier.fichier("qzilien.lance").c_str());
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    const enr_article a = enr_article::read(gesart::fichier_articles(), pomme + 1);
    EXPECT_EQ(a.stock, c.stock) << c.switch_164;
    EXPECT_EQ(a.cumul_entrees, c.entrees) << c.switch_164;
    EXPECT_EQ(a.cumul_sorties, c.sorties) << c.switch_164;
    EXPECT_EQ(a.date_entree, "05-01-2025");
    EXPECT_EQ(a.date_sortie, "10-01-2025");
    // No inventory date: everything counts; a returned article raises the stock.
    const enr_article b = enr_article::read(gesart::fichier_articles(), poire + 1);
    // 4 received and a sale of -1, so 4 - (-1) = 5. Getting the same figures in both passes also
    // shows that the recount starts afresh and doesn't add to the previous result.
    EXPECT_EQ(b.stock, 5) << c.switch_164;
    EXPECT_EQ(b.cumul_sorties, -1) << c.switch_164;
  }
  EXPECT_TRUE(est_evenement(evenements().back(), "A1Recalcul des stocks"));
  EXPECT_EQ(messages.back(), "Recalcul terminé !");
  EXPECT_EQ(fins, 2);
  EXPECT_FALSE(f.Label10.visible());
}

// The recount reads both journals once, then rewrites the cards: a sale another process makes
// in between stays taken off (10 counted, 3 sold before, 1 sold meanwhile: 6); and while a post
// has a ticket open, whose lines have left the cards but not reached the journal, it refuses.
TEST_F(Reparations, TheRecountKeepsWhatAnotherProcessSellsMeanwhileAndWaitsForOpenTickets) {
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  const int32_t cafe = GES_ART::cree_article("CAFE");
  auto vente = [](float q) {
    enr_journal_ventes l;
    l.date = "01-01-2025";
    l.reference = "CAFE";
    l.quantite = q;
    l.type = "L";
    l.code = "A";
    return l;
  };
  ASSERT_TRUE(GES_ART::enregistre_article(cafe, [](enr_article& a, enr_article_ext&) {
    a.zone_infos = "10       01-01-2025";
    a.stock = 7;  // 3 sold since the count
  }));
  ecrit_journal({vente(3)});
  auto stock = [&] { return enr_article::read(gesart::fichier_articles(), cafe + 1).stock; };

  // A ticket open on post 2: nothing is read nor written.
  const std::string marque = dossier.fichier(postes_actifs::nom_marque(2));
  // The marker file alone makes post 2 count as busy. The refusal is a return of -1 with the
  // reason in erreur, and the message quotes the ticket and the post from this content.
  testsupport::write_all(marque, "00055|02\r\n");
  std::string erreur;
  EXPECT_EQ(reparations_expert::recalcule_stocks(false, {}, erreur), -1);
  EXPECT_EQ(erreur,
            "Recalcul des stocks impossible : un ticket est en cours sur poste 02 (ticket 00055). "
            "Terminez-le ou mettez-le en attente, puis recommencez.");
  EXPECT_EQ(stock(), 7);
  std::remove(marque.c_str());

  // A ticket held with one more sold (its stock taken at the scan), then a table parked: each
  // keeps the card at what was sold.
  ASSERT_TRUE(GES_ART::enregistre_article(cafe, [](enr_article& a, enr_article_ext&) { a.stock = 6; }));
  // The held ticket and the parked table are recognised by their files in the data folder. Each is
  // tried alone and removed, so each must cause the refusal by itself. A recount from the journal
  // would give 7 and put the sold article back in stock.
  for (const char* attente : {"A_00250101120000.wta", "W_AT_005.xxx"}) {
    const std::string chemin = dossier.fichier(attente);
    testsupport::write_all(chemin, txt::pad_right("1", 512));
    EXPECT_EQ(reparations_expert::recalcule_stocks(false, {}, erreur), -1) << attente;
    EXPECT_NE(erreur.find("en attente"), std::string::npos) << erreur;
    EXPECT_EQ(stock(), 6) << attente;
    std::remove(chemin.c_str());
  }
  ASSERT_TRUE(GES_ART::enregistre_article(cafe, [](enr_article& a, enr_article_ext&) { a.stock = 7; }));

  // Once the reading is done, another process sells 1 (its card's exit, then its journal line).
  bool vendu = false;
  auto autre_poste = [&] {
    // The guard keeps it to one sale even if the recount calls this more than once.
    if (vendu) return;
    vendu = true;
    const pid_t p = fork();
    if (p == 0) {
      bool ok = GES_ART::sortie_stock(cafe, 1, &enr_article::date_sortie);
      CAISSE::EcritureJournal span;
      const long n = span.reserve_ligne();
      ok = ok && span.ok() && span.ecrit_ligne(n, vente(1));
      CAISSE::vide_complement();
      g.enr_csis.sceau = Modclclry::sceau_ligne(vente(1), g.enr_csis, n);
      ok = ok && span.ecrit_complement(n, g.enr_csis) && span.termine();
      // _exit leaves the child at once, without going back into the test or running the parent's
      // exit handlers in the copy. The status carries the result, because a failed check in the
      // child wouldn't reach the parent.
      _exit(ok ? 0 : 1);
    }
    int etat = 0;
    // Waiting here makes the order certain: the sale is complete, on the card and in the journal,
    // before the recount goes on to rewrite the cards.
    ASSERT_EQ(waitpid(p, &etat, 0), p);
    ASSERT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
  };
  ASSERT_GT(reparations_expert::recalcule_stocks(false, autre_poste, erreur), 0) << erreur;
  EXPECT_TRUE(vendu);
  // The journal as read held only the 3 sold, which gives 10 - 3 = 7. Writing that figure as it
  // stands would wipe out the exit made meanwhile; the card must end at 7 - 1 = 6.
  EXPECT_EQ(stock(), 6);
  // Read again, the journal holds both sales: a second recount finds the same.
  ASSERT_GT(reparations_expert::recalcule_stocks(false, {}, erreur), 0) << erreur;
  EXPECT_EQ(stock(), 6);
  EXPECT_EQ(enr_article::read(gesart::fichier_articles(), cafe + 1).cumul_sorties, 4);
}

TEST_F(Reparations, ForcedQuantitiesAreClearedOnInitialisedQuickKeyFilesOnly) {
  auto fichier_touches = [](const std::string& marque) {
    std::string octets = entete(0, marque);
    // One key more than the 200 that are cleared, so that the record just past the range shows
    // whether the loop stops in time.
    for (int k = 1; k <= 201; ++k) {
      std::string r = item("T" + std::to_string(k));
      recfile::put_f64(r, 55, 3.0);
      octets += r;
    }
    return octets;
  };
  cree("w_caia48.wdo", fichier_touches("03-05-2024#INIT#"));
  // The only file of the four to be cleared: its marker comes first in the header. The first and
  // third files don't begin with it, and the last has the right marker but isn't a quick-key file.
  cree("W_CAIT48.WDO", fichier_touches("#INIT#03-05-2024"));
  cree("w_caib48.wdo", fichier_touches("          "));
  cree("w_cano68.wdo", fichier_touches("#INIT#"));
  EXPECT_TRUE(f.effacement_forcages());
  auto force = [&](const std::string& nom, int k) {
    // Key k starts at k * 256 because the header fills the first 256 bytes. The forced quantity is
    // an 8-byte float at byte 55.
    return recfile::get_f64(testsupport::read_all(dossier.fichier(nom)).substr(static_cast<size_t>(k) * 256, 256), 55);
  };
  for (int k : {1, 200}) EXPECT_EQ(force("W_CAIT48.WDO", k), 0.0) << k;
  EXPECT_EQ(force("W_CAIT48.WDO", 201), 3.0);
  for (const char* nom : {"w_caia48.wdo", "w_caib48.wdo", "w_cano68.wdo"}) EXPECT_EQ(force(nom, 1), 3.0) << nom;
  // Done: no notice of an operation in progress is left, and the procedure says what it did.
  EXPECT_FALSE(f.Label10.visible());
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "Quantités forcées effacées dans 1 fichier(s) de touches rapides.");
}

TEST_F(Reparations, TheArticleSelectionIsHandedToTheSettingsProgram) {
  faux_programme("Quarnet");
  EXPECT_TRUE(f.effac_art_sel());
  EXPECT_EQ(fins, 1);
  // The program runs on its own, so its output is awaited for up to 100 times 20 ms. The fake
  // program writes to a temporary name and then renames it, so the text is never seen half
  // written.
  for (int i = 0; i < 100 && testsupport::read_all(dossier.fichier("Quarnet.lance")).empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // No argument: the token is in its environment, never on its command line.
  EXPECT_EQ(testsupport::read_all(dossier.fichier("Quarnet.lance")),
            "\njeton " + txt::trim(inter_logg::lit_message("GRAPH:JETON")) + "\n");
  EXPECT_EQ(txt::trim(inter_logg::lit_message("GRAPH:BOUT")), "19");
}

}  // namespace
