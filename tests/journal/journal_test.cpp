#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/index_jour.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/integrity/Modclclry.h"
#include "common/integrity/protection.h"
#include "tests/journal/ticket_ecrit.h"
#include "tests/support/arret_ecriture.h"
#include "tests/support/sous_defauts.h"

using testjournal::Dossier;
using testjournal::ecrit_ticket;
using testsupport::read_all;
using testsupport::write_all;

TEST(SalesJournal, NewFolderGetsTheStampAlone) {
  for (const bool reconstruit : {true, false}) {
    SCOPED_TRACE(reconstruit);
    Dossier d;
    // The first opening makes the pair whole, whoever opens it (a reader, a start left at the
    // assistant).
    ASSERT_TRUE(CAISSE::ouvre_journal(reconstruit));
    EXPECT_EQ(read_all(d.fichier("W_CAI028.WDO")).size(), 192u);
    std::string ext = read_all(d.fichier("W_CSIS28.WDO"));
    ASSERT_EQ(ext.size(), 384u);
    EXPECT_TRUE(std::regex_match(txt::rtrim(ext.substr(0, 332)),
                                 std::regex(R"(#I#.{7}\|03-05-202414:07:09:.+)")))
        << ext.substr(0, 60);
    EXPECT_EQ(txt::left(g.enr_csis.texte, 3), "#I#");
    EXPECT_TRUE(d.avertissements.empty());
    EXPECT_TRUE(read_all(d.fichier("WgyytrE22.wdo")).empty());
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
  }
}

TEST(SalesJournal, TicketLinesAreConsecutiveAndEndInLineFeedReturn) {
  Dossier d;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  auto a = ecrit_ticket(7, {"Pain", "Lait", "Beurre", "Oeufs"});
  EXPECT_EQ(a, (std::vector<long>{1, 2, 3, 4, 5}));
  std::string j = read_all(d.fichier("W_CAI028.WDO"));
  ASSERT_EQ(j.size(), 6u * 192);
  EXPECT_EQ(recfile::get_i32(j, 118), 5);
  for (int r = 0; r < 6; ++r) {
    EXPECT_EQ(j[r * 192 + 190], '\x0A');
    EXPECT_EQ(j[r * 192 + 191], '\x0D');
  }
  EXPECT_EQ(Modclclry::derniere_ligne_scellee(), 5);
  EXPECT_EQ(read_all(d.fichier("W_CSIS28.WDO")).size(), 6u * 384);
}

// Lines past the last sealed line recorded (a folder whose lines were never counted as sealed):
// a missing extension beside them is rebuilt without seals, marked and reported once.
TEST(SalesJournal, MissingExtensionBesideLinesIsFilledMarkedAndReportedOnce) {
  Dossier d;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  ecrit_ticket(1, {"Pain", "Lait"});
  Modclclry::oublie_lignes();
  CAISSE::fichier_complement().close();
  std::remove(d.fichier("W_CSIS28.WDO").c_str());

  ASSERT_TRUE(CAISSE::ouvre_journal());
  ASSERT_TRUE(CAISSE::ouvre_journal());
  ASSERT_EQ(d.avertissements.size(), 1u);
  recfile::File x(d.fichier("W_CSIS28.WDO"), 384);
  ASSERT_EQ(x.count(), 4);
  EXPECT_EQ(txt::left(x.read(1), 3), "#I#");
  for (long r = 2; r <= 4; ++r) EXPECT_EQ(x.read(r).substr(356, 4), "#OK#");
  // The rebuilt lines alone may go without a seal.
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
  ecrit_ticket(2, {"Sel"});
  std::string e5 = x.read(5);
  e5.replace(356, 27, txt::pad_right("#OK#", 27));
  x.write(5, e5);
  auto anomalies = Modclclry::verifie_scellement();
  ASSERT_EQ(anomalies.size(), 1u);
  EXPECT_EQ(anomalies[0].enregistrement, 5);
  Modclclry::ouvre_journal_evenements();
  EXPECT_EQ(txt::left(Modclclry::lit_entree_journal("0"), 2),
            Modclclry::code_complement_reconstruit);
}

// Sealed lines whose extension records were cut off lost their seals: the extension is copied
// beside and filled, and the loss is a seal finding naming the lines, never a rebuild.
TEST(SalesJournal, ShortExtensionIsFilledOnlyWhenSealedLinesLackTheirs) {
  Dossier d;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  ecrit_ticket(1, {"Pain", "Lait", "Sel"});  // lines 1-4, all sealed
  recfile::File x(d.fichier("W_CSIS28.WDO"), 384);
  const std::string coupe = read_all(d.fichier("W_CSIS28.WDO")).substr(0, 3 * 384);
  x.truncate(3);
  ASSERT_TRUE(CAISSE::ouvre_journal());
  EXPECT_EQ(x.count(), 5);
  EXPECT_EQ(x.read(4).substr(356, 4), "#OK#");
  EXPECT_NE(x.read(3).substr(356, 4), "#OK#");
  ASSERT_EQ(d.avertissements.size(), 1u);
  EXPECT_NE(d.avertissements[0].find("les sceaux des lignes 3 à 4 sont perdus"), std::string::npos) << d.avertissements[0];
  std::vector<std::string> copies;
  for (const auto& e : std::filesystem::directory_iterator(d.donnees.path()))
    if (e.path().filename().string().find(".endommage-") != std::string::npos) copies.push_back(read_all(e.path()));
  EXPECT_EQ(copies, std::vector<std::string>{coupe});
  std::vector<long> signales;
  for (const auto& a : Modclclry::verifie_scellement()) signales.push_back(a.enregistrement);
  EXPECT_EQ(signales, (std::vector<long>{4, 5}));
  Modclclry::ouvre_journal_evenements();
  EXPECT_EQ(txt::left(Modclclry::lit_entree_journal("0"), 2), Modclclry::code_sceau_invalide);

  // A journal of lines never sealed beside a one-record extension is left as it is.
  Dossier e;
  recfile::File j(e.fichier("W_CAI028.WDO"), 192);
  std::string tete(192, ' ');
  recfile::put_i32(tete, 118, 500);
  j.write(1, tete);
  j.write(501, std::string(192, ' '));
  recfile::File x2(e.fichier("W_CSIS28.WDO"), 384);
  x2.write(1, "#I#");
  ASSERT_TRUE(CAISSE::ouvre_journal());
  EXPECT_EQ(x2.count(), 1);
  EXPECT_TRUE(e.avertissements.empty());
}

// A write killed before its count: the records past the count are copied beside the files, cut
// off at the next opening, and the event written; the next ticket takes their place.
TEST(SalesJournal, RecordsPastTheCountAreUndoneWithAnEvent) {
  Dossier d;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  ecrit_ticket(1, {"Pain"});  // lines 1-2
  {
    recfile::File j(d.fichier("W_CAI028.WDO"), 192);
    recfile::File x(d.fichier("W_CSIS28.WDO"), 384);
    j.write(4, std::string(192, 'L'));
    j.write(5, std::string(192, 'T'));
    ::truncate(d.fichier("W_CAI028.WDO").c_str(), 4 * 192 + 100);
    x.write(4, std::string(384, 'e'));
  }
  ASSERT_TRUE(CAISSE::ouvre_journal());
  EXPECT_EQ(read_all(d.fichier("W_CAI028.WDO")).size(), 3u * 192);
  EXPECT_EQ(read_all(d.fichier("W_CSIS28.WDO")).size(), 3u * 384);
  std::vector<std::string> copies;
  for (const auto& e : std::filesystem::directory_iterator(d.donnees.path()))
    if (e.path().filename().string().find(".interrompu-") != std::string::npos) copies.push_back(read_all(e.path()));
  std::sort(copies.begin(), copies.end(), [](auto& a, auto& b) { return a.size() < b.size(); });
  EXPECT_EQ(copies, (std::vector<std::string>{std::string(192, 'L') + std::string(100, 'T'), std::string(384, 'e')}));
  Modclclry::ouvre_journal_evenements();
  EXPECT_EQ(txt::left(Modclclry::lit_entree_journal("0"), 2), Modclclry::code_ecriture_interrompue);
  EXPECT_EQ(ecrit_ticket(2, {"Lait"}), (std::vector<long>{3, 4}));
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

// The lines a span appends are read back by the span before they are counted, whatever the order
// they were written in, and stand in the files as written once the span hands its handles out or
// ends; a span ended without termine() leaves them past the count, undone at the next opening.
TEST(SalesJournal, ASpanSeesTheLinesItAppendsBeforeTheyAreCounted) {
  const auto ligne = [](long n, const char* libelle, const char* type) {
    return testjournal::ligne_ticket(static_cast<int32_t>(n), libelle, type, 2.5);
  };
  const auto complement = [](const enr_journal_ventes& l, long n) {
    enr_journal_ventes_ext e;
    e.texte = "~A~ ligne " + std::to_string(n) + "~";
    e.sceau = Modclclry::sceau_ligne(l, e, n);
    return e;
  };
  // How the lines 3 to 5 of a second ticket (the first one went straight to disk, the second
  // through the ring) are written: in order; the fourth line rewritten before the end; the
  // extension records first, backwards; with the journal's handle asked for in between.
  struct Cas {
    const char* nom;
    std::vector<long> ordre;  // lines written in turn (a line written twice takes its last text)
    bool poignee;             // the caller asks for the journal's handle after the first write
  };
  const Cas cas[] = {{"dans l'ordre", {3, 4, 5}, false},
                     {"ligne réécrite", {3, 4, 5, 4}, false},
                     {"à rebours", {5, 4, 3}, false},
                     {"poignée demandée", {3, 4, 5}, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Dossier d;
    ASSERT_TRUE(CAISSE::ouvre_journal());
    ASSERT_EQ(ecrit_ticket(1, {"Pain"}).size(), 2u);
    std::map<long, std::pair<enr_journal_ventes, enr_journal_ventes_ext>> ecrites;
    {
      CAISSE::EcritureJournal span;
      ASSERT_TRUE(span.ok());
      ASSERT_EQ(span.reserve_lignes(3), 3);
      for (size_t i = 0; i < c.ordre.size(); ++i) {
        const long n = c.ordre[i];
        const enr_journal_ventes l = ligne(n, i < 3 ? "Pain" : "Lait", n == 5 ? "T" : "L");
        const enr_journal_ventes_ext e = complement(l, n);
        if (std::string(c.nom) == "à rebours") {
          ASSERT_TRUE(span.ecrit_complement(n, e));
          ASSERT_TRUE(span.ecrit_ligne(n, l));
        } else {
          ASSERT_TRUE(span.ecrit_ligne(n, l));
          ASSERT_TRUE(span.ecrit_complement(n, e));
        }
        ecrites[n] = {l, e};
        if (c.poignee && i == 0) {
          const std::string j = span.journal().read(n + 1);
          EXPECT_EQ(j, l.encode());
        }
        for (const auto& [k, v] : ecrites) {
          EXPECT_EQ(span.lit_ligne(k).encode(), v.first.encode()) << k;
          EXPECT_EQ(span.lit_complement(k).encode(), v.second.encode()) << k;
        }
      }
      ASSERT_TRUE(span.termine()) << span.erreur();
    }
    const std::string j = read_all(d.fichier("W_CAI028.WDO"));
    const std::string x = read_all(d.fichier("W_CSIS28.WDO"));
    ASSERT_EQ(j.size(), 6u * 192);
    ASSERT_EQ(x.size(), 6u * 384);
    EXPECT_EQ(recfile::get_i32(j, 118), 5);
    for (const auto& [k, v] : ecrites) {
      EXPECT_EQ(j.substr(static_cast<size_t>(k) * 192, 192), v.first.encode()) << k;
      EXPECT_EQ(x.substr(static_cast<size_t>(k) * 384, 384), v.second.encode()) << k;
    }
    ASSERT_TRUE(CAISSE::ouvre_journal());
    EXPECT_TRUE(Modclclry::verifie_scellement().empty());
  }
  // Left without termine(): the lines stand past the count, as each write left them, and the next
  // opening undoes them with its event.
  Dossier d;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  {
    CAISSE::EcritureJournal span;
    ASSERT_EQ(span.reserve_lignes(2), 1);
    for (long n = 1; n <= 2; ++n) {
      const enr_journal_ventes l = ligne(n, "Pain", "L");
      ASSERT_TRUE(span.ecrit_ligne(n, l));
      ASSERT_TRUE(span.ecrit_complement(n, complement(l, n)));
    }
  }
  EXPECT_EQ(read_all(d.fichier("W_CAI028.WDO")).size(), 3u * 192);
  EXPECT_EQ(read_all(d.fichier("W_CSIS28.WDO")).size(), 3u * 384);
  ASSERT_TRUE(CAISSE::ouvre_journal());
  EXPECT_EQ(CAISSE::nombre_lignes_journal(), 0);
  EXPECT_EQ(read_all(d.fichier("W_CAI028.WDO")).size(), 192u);
  Modclclry::ouvre_journal_evenements();
  EXPECT_EQ(txt::left(Modclclry::lit_entree_journal("0"), 2), Modclclry::code_ecriture_interrompue);
}

// The file checks count the whole sealed tickets written past the count, and only them: a ticket
// whose total line is missing, or a line whose seal fails, ends what is counted; what follows is
// undone as an interrupted write, unless it holds sealed lines (a damaged journal, kept).
TEST(SalesJournal, FileChecksCountOnlyWholeSealedTicketsPastTheCount) {
  struct Cas {
    const char* nom;
    std::function<void(Dossier&)> apres;  // after three tickets of three lines, before the count 5
    long compte;
    size_t lignes_restantes;
  } cas[] = {
      {"whole tickets", [](Dossier&) {}, 9, 9},
      {"a ticket without its total line", [](Dossier&) {
         CAISSE::EcritureJournal span;  // lines 10 and 11, never published
         for (int k = 0; k < 2; ++k) {
           const long n = span.reserve_ligne();
           enr_journal_ventes l;
           l.type = "L";
           l.libelle = "Coupé";
           ASSERT_TRUE(span.ecrit_ligne(n, l));
           CAISSE::vide_complement();
           g.enr_csis.sceau = Modclclry::sceau_ligne(l, g.enr_csis, n);
           ASSERT_TRUE(span.ecrit_complement(n, g.enr_csis));
         }
       }, 9, 9},
      {"a seal that fails", [](Dossier& d) {
         recfile::File j(d.fichier("W_CAI028.WDO"), 192);
         enr_journal_ventes l = enr_journal_ventes::read(j, 9);
         l.montant = 99;
         ASSERT_TRUE(l.write(j, 9));
       }, 6, 9},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Dossier d;
    ASSERT_TRUE(CAISSE::ouvre_journal());
    for (int32_t t = 1; t <= 3; ++t) ASSERT_EQ(ecrit_ticket(t, {"Pain", "Lait"}).size(), 3u);
    c.apres(d);
    {
      recfile::File j(d.fichier("W_CAI028.WDO"), 192);
      std::string tete = j.read(1);
      recfile::put_i32(tete, CAISSE::offset_nombre_lignes, 5);
      ASSERT_TRUE(j.write(1, tete));
    }
    ASSERT_TRUE(CAISSE::ouvre_journal(false));
    std::string compte_rendu;
    EXPECT_EQ(CAISSE::publie_tickets_entiers(compte_rendu), c.compte) << compte_rendu;
    EXPECT_EQ(compte_rendu.empty(), c.compte == 9) << compte_rendu;
    EXPECT_EQ(CAISSE::nombre_lignes_journal(), c.compte);
    EXPECT_EQ(read_all(d.fichier("W_CAI028.WDO")).size(), (c.lignes_restantes + 1) * 192);
    EXPECT_EQ(read_all(d.fichier("W_CSIS28.WDO")).size(), (c.lignes_restantes + 1) * 384);
    if (c.compte == 9) {
      EXPECT_TRUE(Modclclry::verifie_scellement().empty());
    }
  }
}

// A journal that counts more lines than it holds is reported once and never written.
TEST(SalesJournal, AJournalShorterThanItsCountIsReportedAndNotWritten) {
  Dossier d;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  ecrit_ticket(1, {"Pain", "Lait"});  // lines 1-3
  ::truncate(d.fichier("W_CAI028.WDO").c_str(), 3 * 192 + 20);
  const std::string avant = read_all(d.fichier("W_CAI028.WDO"));
  ASSERT_TRUE(CAISSE::ouvre_journal());
  ASSERT_TRUE(CAISSE::ouvre_journal());
  ASSERT_EQ(d.avertissements.size(), 1u);
  EXPECT_NE(d.avertissements[0].find("annonce 3 lignes et n'en contient que 2"), std::string::npos) << d.avertissements[0];
  EXPECT_TRUE(ecrit_ticket(2, {"Sel"}).empty());
  EXPECT_EQ(read_all(d.fichier("W_CAI028.WDO")), avant);
}

// A journal emptied or cut inside its header beside sealed lines, or whose count went below
// them, is a damaged journal, never a new one: told, copied beside once, kept, never written.
TEST(SalesJournal, AnEmptiedOrSetBackJournalIsDamagedNotNew) {
  struct Cas {
    const char* quoi;
    std::function<std::string(std::string)> abime;
    const char* dit;
  };
  // The count set back under the 3 sealed lines: by one line (the last ticket taken out), by
  // several, to zero.
  const auto compte = [](int32_t n) {
    return [n](std::string j) {
      recfile::put_i32(j, 118, n);
      return j;
    };
  };
  for (const Cas& c :
       {Cas{"vidé", [](std::string) { return std::string(); }, "ne contient que 0 octets"},
        Cas{"coupé à 100 octets", [](std::string j) { return j.substr(0, 100); }, "ne contient que 100 octets"},
        Cas{"compte reculé d'une ligne", compte(2), "annonce 2 lignes alors que 3 lignes ont été scellées"},
        Cas{"compte reculé", compte(1), "annonce 1 lignes alors que 3 lignes ont été scellées"},
        Cas{"compte à zéro", compte(0), "annonce 0 lignes alors que 3 lignes ont été scellées"}}) {
    SCOPED_TRACE(c.quoi);
    Dossier d;
    ASSERT_TRUE(CAISSE::ouvre_journal());
    ecrit_ticket(1, {"Pain", "Lait"});  // lines 1-3
    CAISSE::fichier_journal().close();
    const std::string abime = c.abime(read_all(d.fichier("W_CAI028.WDO")));
    write_all(d.fichier("W_CAI028.WDO"), abime);
    ASSERT_TRUE(CAISSE::ouvre_journal());
    ASSERT_TRUE(CAISSE::ouvre_journal());
    ASSERT_EQ(d.avertissements.size(), 1u);
    EXPECT_NE(d.avertissements[0].find("Le journal des ventes (W_CAI028.WDO) est endommagé : "), std::string::npos);
    EXPECT_NE(d.avertissements[0].find(c.dit), std::string::npos) << d.avertissements[0];
    EXPECT_TRUE(ecrit_ticket(2, {"Sel"}).empty());
    EXPECT_EQ(read_all(d.fichier("W_CAI028.WDO")), abime);
    std::vector<std::string> copies;
    for (const auto& e : std::filesystem::directory_iterator(d.donnees.path()))
      if (e.path().filename().string().find(".endommage-") != std::string::npos) copies.push_back(read_all(e.path()));
    EXPECT_EQ(copies, std::vector<std::string>{abime});
  }
}

// The journal and the key file stay open in a program from one ticket to the next. Cut, rewritten
// or replaced meanwhile (by hand, a restore, another post), they are read at the next ticket as
// they stand at their paths: a journal shorter than its count, or a count below the lines the key
// file says were sealed, refuses the ticket and is left as it is.
TEST(SalesJournal, FilesKeptOpenBetweenTicketsAreReadAgainAsTheyStand) {
  // The key file's last sealed line (after its tag and secret) set to 9.
  const auto scellees_9 = [](std::string cle) {
    recfile::put_i32(cle, 38, 9);
    return cle;
  };
  struct Cas {
    const char* quoi;
    std::function<void(const Dossier&)> change;
    const char* dit;
  };
  const Cas cas[] = {
      {"journal coupé sur place",
       [](const Dossier& d) { ASSERT_EQ(::truncate(d.fichier("W_CAI028.WDO").c_str(), 3 * 192 + 20), 0); },
       "il annonce 3 lignes et n'en contient que 2"},
      {"clé réécrite sur place",
       [&](const Dossier& d) {
         const std::string f = d.fichier(protection::nom_fichier_cle);
         write_all(f, scellees_9(read_all(f)));
       },
       "il annonce 3 lignes alors que 9 lignes ont été scellées"},
      {"clé remplacée",
       [&](const Dossier& d) {
         const std::string f = d.fichier(protection::nom_fichier_cle);
         write_all(f + ".neuve", scellees_9(read_all(f)));
         std::filesystem::rename(f + ".neuve", f);
       },
       "il annonce 3 lignes alors que 9 lignes ont été scellées"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    Dossier d;
    ASSERT_TRUE(CAISSE::ouvre_journal());
    ASSERT_EQ(ecrit_ticket(1, {"Pain", "Lait"}).size(), 3u);  // lines 1-3
    c.change(d);
    const std::string avant = read_all(d.fichier("W_CAI028.WDO"));
    {
      CAISSE::EcritureJournal span;
      ASSERT_TRUE(span.ok());
      EXPECT_EQ(span.reserve_ligne(), -1);
      EXPECT_NE(span.erreur().find(c.dit), std::string::npos) << span.erreur();
    }
    EXPECT_TRUE(ecrit_ticket(2, {"Sel"}).empty());
    EXPECT_EQ(read_all(d.fichier("W_CAI028.WDO")), avant);
  }
}

// A key file replaced by another one (another folder's secret restored) between two tickets of a
// program: the next ticket is sealed with the new secret, the lines before it no longer check.
TEST(SalesJournal, AKeyReplacedBetweenTicketsSealsTheNextWithItsSecret) {
  Dossier d;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  ASSERT_EQ(ecrit_ticket(1, {"Pain", "Lait"}).size(), 3u);  // lines 1-3
  const std::string f = d.fichier(protection::nom_fichier_cle);
  std::string cle = read_all(f);
  for (int i = 6; i < 38; ++i) cle[static_cast<size_t>(i)] = static_cast<char>(cle[static_cast<size_t>(i)] ^ 0x5a);
  write_all(f + ".neuve", cle);
  std::filesystem::rename(f + ".neuve", f);
  ASSERT_EQ(ecrit_ticket(2, {"Sel"}), (std::vector<long>{4, 5}));
  std::set<long> lignes_invalides;
  for (const auto& a : Modclclry::verifie_scellement()) lignes_invalides.insert(a.enregistrement - 1);
  EXPECT_EQ(lignes_invalides, (std::set<long>{1, 2, 3}));
}

TEST(SalesJournal, ProvisionalPairLivesInTheProgramFolder) {
  Dossier d;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  ASSERT_TRUE(CAISSE::ouvre_journal_provisoire());
  EXPECT_TRUE(CAISSE::journal_provisoire_ouvert());
  ecrit_ticket(9, {"Part 1"});
  EXPECT_EQ(read_all(d.programme.file("W_pppp28.tmp")).size(), 3u * 192);
  EXPECT_EQ(read_all(d.programme.file("W_pppx28.tmp")).size(), 3u * 384);
  EXPECT_EQ(Modclclry::derniere_ligne_scellee(), 0);
  ASSERT_TRUE(CAISSE::ouvre_journal());
  EXPECT_FALSE(CAISSE::journal_provisoire_ouvert());
  EXPECT_EQ(CAISSE::nombre_lignes_journal(), 0);
}

TEST(PaymentDecoders, CodesAndDetailOfALine) {
  Dossier d;
  for (int i = 1; i <= 17; ++i)
    mm_ficajo::ajoute_annexe_reglement("Caisse", i, i == 17 ? "CHQ30.00|CB 5.00|" : "ESP1.00|");
  struct Cas {
    std::string code, detail, marques;
    double montant;
    std::string codes, detail_attendu;
  };
  std::vector<Cas> cas = {
      {"#M#", "CB 12.50|ESP7.50|", "", 20, "CB /ESP/", "CB :12.50/ESP:7.50/"},
      {"#M#", "##FICA:000017##", "", 35, "CHQ/CB /", "CHQ:30.00/CB :5.00/"},
      {"CHQ", "", "0203:000000:  : #<12345# ", 12.5, "CHQ (12345)", "CHQ:12.50/"},
      {"CB ", "", "", 12.5, "CB ", "CB :12.50/"},
      {"ESP", "", "", -3, "ESP", "ESP:-3.00/"},
  };
  for (const auto& c : cas) {
    g.ligne_journal = enr_journal_ventes{};
    g.ligne_journal.code = c.code;
    g.ligne_journal.detail_reglement = c.detail;
    g.ligne_journal.marques = c.marques;
    g.ligne_journal.montant = c.montant;
    EXPECT_EQ(CAISSE::codes_reglement_ecriture(), c.codes) << c.code << c.detail;
    EXPECT_EQ(CAISSE::detail_reglement_ecriture(), c.detail_attendu) << c.code << c.detail;
  }
  EXPECT_EQ(CAISSE::date_aaaammjj("05-11-2023"), "20231105");
  EXPECT_EQ(CAISSE::date_aaaammjj("05/11/2023"), "20231105");

  g.enr_csis.texte = "a\tb\x01" "c~A~";
  CAISSE::nettoie_texte_complement();
  EXPECT_EQ(g.enr_csis.texte, "a b c~A~");
  CAISSE::vide_complement();
  EXPECT_EQ(g.enr_csis.sceau, "#OK#");
}

TEST(Annexes, FirstAppendCountsOneAndKeeps200Characters) {
  Dossier d;
  std::string long_texte(250, 'x');
  long_texte.replace(0, 5, "début");
  EXPECT_EQ(mm_ficajo::ajoute_annexe_reglement("Caisse", 42, long_texte), 1);
  EXPECT_EQ(g.numero_annexe, 1);
  EXPECT_EQ(mm_ficajo::lien_annexe(1), "##FICA:000001##");
  std::string f = read_all(d.fichier("W_FIJO33.WDO"));
  ASSERT_EQ(f.size(), 512u);
  EXPECT_EQ(recfile::get_i32(f, 233), 1);
  auto e = mm_ficajo::lit_annexe_reglement(1);
  EXPECT_EQ(txt::trim(e.cle), "Caisse");
  EXPECT_EQ(e.numero, 42);
  EXPECT_EQ(txt::len(e.texte), 200);
  EXPECT_EQ(e.texte, txt::left(long_texte, 200));
  EXPECT_EQ(mm_ficajo::ajoute_annexe_ligne("REF123", 3, "Sans oignons"), 1);
  EXPECT_EQ(mm_ficajo::ajoute_annexe_ligne("REF124", 4, "Bien cuit"), 2);
  EXPECT_EQ(txt::trim(mm_ficajo::lit_annexe_ligne(2).texte), "Bien cuit");
}

TEST(DayIndex, NotesADayOnceAndKeepsItsText) {
  Dossier d;
  ASSERT_TRUE(index_jour::note_jour("05-03-2024", 10, 42, "Z"));
  std::string f = read_all(d.fichier("Yin99jou.wdo"));
  ASSERT_EQ(f.size(), 768u);
  EXPECT_EQ(recfile::get_i32(f, 352), 1);
  EXPECT_EQ(recfile::get_i32(f, 384 + 332), 10);
  EXPECT_EQ(recfile::get_i32(f, 384 + 336), 42);
  EXPECT_EQ(f.substr(384 + 356, 10), "05-03-2024");
  EXPECT_EQ(f.substr(384, 2), "Z ");

  ASSERT_TRUE(index_jour::note_jour("05-03-2024", 10, 50, "  "));
  ASSERT_TRUE(index_jour::note_jour("06-03-2024", 51, 60, ""));
  f = read_all(d.fichier("Yin99jou.wdo"));
  ASSERT_EQ(f.size(), 3u * 384);
  EXPECT_EQ(recfile::get_i32(f, 352), 2);
  EXPECT_EQ(recfile::get_i32(f, 384 + 336), 50);
  EXPECT_EQ(f.substr(384, 2), "Z ");

  write_all(d.fichier("Yin99jou.wdo"), std::string(300, 'q'));
  ASSERT_TRUE(index_jour::ouvre_index_jours());
  f = read_all(d.fichier("Yin99jou.wdo"));
  ASSERT_EQ(f.size(), 384u);
  EXPECT_EQ(recfile::get_i32(f, 352), 0);
}

// The latest of the closure slot and parameter 5: a line dated on or before the closed day is
// refused by the span whoever writes it, the count stays; a later day is written.
TEST(SalesJournal, NoLineIsAppendedOnAClosedDay) {
  struct Cloture {
    const char* slot;
    const char* parametre_5;
    bool refuse;
  };
  const Cloture cas[] = {
      {"---05-03-202412.50 |0218:40", "", true},
      {"---04-03-202412.50 |0218:40", "05-03-2024", true},  // a closure cut short after parameter 5
      {"", "05-03-2024", true},
      {"---06-03-202412.50 |0218:40", "", true},
      {"", "", false},
  };
  for (const Cloture& c : cas) {
    SCOPED_TRACE(std::string(c.slot) + " / " + c.parametre_5);
    Dossier d;
    ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, c.slot));
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(5, c.parametre_5));
    ASSERT_TRUE(CAISSE::ouvre_journal());
    EXPECT_EQ(CAISSE::date_close("05-03-2024"), c.refuse);
    EXPECT_EQ(ecrit_ticket(7, {"Pain"}).empty(), c.refuse);
    EXPECT_EQ(CAISSE::nombre_lignes_journal(), c.refuse ? 0 : 2);
    CAISSE::EcritureJournal span;
    ASSERT_TRUE(span.ok());
    EXPECT_EQ(span.date_ouverte("05-03-2024"), !c.refuse);
    EXPECT_EQ(span.jour_clos(), c.refuse);
    if (c.refuse) EXPECT_EQ(span.erreur(), CAISSE::message_jour_clos(CAISSE::derniere_cloture()));
    EXPECT_TRUE(span.date_ouverte("07-03-2024"));
  }
}

// Sixteen posts at once: events, annex, day index and tickets through the span.
// The thread that flushes the pair is the process's own: a child forked after its parent wrote a
// ticket writes and flushes its own (it has none of its parent's threads), within a time limit.
TEST(SharedAppends, AChildForkedAfterATicketFlushesItsOwn) {
  Dossier d;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  ASSERT_EQ(ecrit_ticket(1, {"Pain"}).size(), 2u);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) _exit(ecrit_ticket(2, {"Lait"}).size() == 2 ? 0 : 1);
  int status = 0;
  pid_t fini = 0;
  for (int i = 0; i < 1000 && fini == 0; ++i) {
    fini = waitpid(pid, &status, WNOHANG);
    if (fini == 0) usleep(10000);
  }
  if (fini == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    FAIL() << "le ticket du processus fils n'est pas écrit en 10 s";
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(ecrit_ticket(3, {"Café"}).size(), 2u);
  ASSERT_TRUE(CAISSE::ouvre_journal());
  EXPECT_EQ(CAISSE::nombre_lignes_journal(), 6);
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

// The pair stays open from one ticket to the next; a pair replaced whole meanwhile (a restore, a
// repair copying it back) is the one written next, never the file its path no longer names.
TEST(SharedAppends, ATicketAfterThePairWasReplacedGoesIntoTheFilesAtTheirPaths) {
  Dossier d;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  ASSERT_EQ(ecrit_ticket(1, {"Pain"}), (std::vector<long>{1, 2}));
  for (const char* nom : {"W_CAI028.WDO", "W_CSIS28.WDO"}) {
    SCOPED_TRACE(nom);
    const std::string octets = read_all(d.fichier(nom));
    write_all(d.fichier(std::string(nom) + ".neuf"), octets);
    std::filesystem::rename(d.fichier(std::string(nom) + ".neuf"), d.fichier(nom));
    ASSERT_EQ(ecrit_ticket(2, {"Lait"}).size(), 2u);
    const std::string j = read_all(d.fichier("W_CAI028.WDO"));
    EXPECT_EQ(recfile::get_i32(j, 118), std::string(nom) == "W_CAI028.WDO" ? 4 : 6);
  }
  EXPECT_EQ(read_all(d.fichier("W_CAI028.WDO")).size(), 7u * 192);
  EXPECT_EQ(read_all(d.fichier("W_CSIS28.WDO")).size(), 7u * 384);
  ASSERT_TRUE(CAISSE::ouvre_journal());
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

// Two tickets of one program, the second on the pair kept open from the first, stopped before
// each of their writes and flushes: the next opening leaves the pair whole and paired with the
// tickets written before the stop, every seal checking.
TEST(SharedAppends, TicketsStoppedAtEachWriteLeaveThePairWholeAndPaired) {
  Dossier d;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  const auto prepare = testjournal::remet_le_dossier(d);
  const auto travail = [] {
    if (ecrit_ticket(1, {"Pain"}).size() != 2 || ecrit_ticket(2, {"Lait", "Beurre"}).size() != 3) _exit(1);
  };
  std::set<long> vues;
  const long points = testsupport::tue_a_chaque_ecriture(prepare, travail, [&](long) {
    ASSERT_TRUE(CAISSE::ouvre_journal());
    const long lignes = CAISSE::nombre_lignes_journal();
    vues.insert(lignes);
    EXPECT_TRUE(lignes == 0 || lignes == 2 || lignes == 5) << lignes;
    EXPECT_EQ(read_all(d.fichier("W_CAI028.WDO")).size(), static_cast<size_t>(lignes + 1) * 192);
    EXPECT_EQ(read_all(d.fichier("W_CSIS28.WDO")).size(), static_cast<size_t>(lignes + 1) * 384);
    for (const auto& a : Modclclry::verifie_scellement()) ADD_FAILURE() << a.enregistrement << " " << a.message;
  });
  EXPECT_GT(points, 10);
  EXPECT_EQ(vues, (std::set<long>{0, 2, 5}));
}

TEST(SharedAppends, SixteenProcessesLoseNothingAndKeepTicketsWhole) {
  Dossier d;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  constexpr int kProcs = 16, kEach = 8, kLignes = 3;
  for (int p = 0; p < kProcs; ++p) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      CAISSE::ouvre_journal();
      bool ok = true;
      for (int i = 0; i < kEach; ++i) {
        std::string id = std::to_string(p) + ":" + std::to_string(i);
        ok &= Modclclry::journalise_evenement("A1" + id);
        ok &= mm_ficajo::ajoute_annexe_reglement("Caisse", p * 100 + i, id) > 0;
        char date[16];
        std::snprintf(date, sizeof date, "%02d-%02d-2024", i + 1, p + 1);
        ok &= index_jour::note_jour(date, i, i, id);
        ok &= index_jour::note_jour("01-01-2030", p, i, "");
        ok &= ecrit_ticket(p * 100 + i, {id + " a", id + " b"}).size() == kLignes;
      }
      _exit(ok ? 0 : 1);
    }
  }
  for (int p = 0; p < kProcs; ++p) {
    int status = 0;
    wait(&status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const size_t total = kProcs * kEach;

  Modclclry::ouvre_journal_evenements();
  std::set<std::string> evenements;
  for (long k = 1; k <= Modclclry::nombre_entrees_journal(); ++k)
    evenements.insert(txt::mid(Modclclry::lit_entree_journal(std::to_string(k)), 15));
  EXPECT_EQ(evenements.size(), total);

  recfile::File annexe(d.fichier("W_FIJO33.WDO"), 256);
  EXPECT_EQ(recfile::get_i32(annexe.read(1), 233), static_cast<int>(total));
  std::set<std::string> annexes;
  for (long n = 2; n <= annexe.count(); ++n) annexes.insert(txt::trim(recfile::get_text(annexe.read(n), 15, 200)));
  EXPECT_EQ(annexes.size(), total);

  recfile::File index(d.fichier("Yin99jou.wdo"), 384);
  EXPECT_EQ(recfile::get_i32(index.read(1), 352), static_cast<int>(total) + 1);
  EXPECT_EQ(index.count(), static_cast<long>(total) + 2);

  ASSERT_TRUE(CAISSE::ouvre_journal());
  recfile::File j(d.fichier("W_CAI028.WDO"), 192);
  ASSERT_EQ(CAISSE::nombre_lignes_journal(), static_cast<long>(total * kLignes));
  std::map<int32_t, std::vector<long>> par_ticket;
  for (long r = 2; r <= j.count(); ++r) par_ticket[recfile::get_i32(j.read(r), 118)].push_back(r);
  EXPECT_EQ(par_ticket.size(), total);
  for (auto& [ticket, recs] : par_ticket) {
    ASSERT_EQ(recs.size(), static_cast<size_t>(kLignes)) << ticket;
    EXPECT_EQ(recs.back() - recs.front(), kLignes - 1) << ticket;
  }
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
  EXPECT_EQ(Modclclry::derniere_ligne_scellee(), static_cast<long>(total * kLignes));
}

// An opening looks at the pair while other posts write it: a ticket published between its look
// at the journal's size and its read of the count is no damage, and neither is reported nor copied.
TEST(SharedAppends, ATicketPublishedWhileAnOpeningLooksIsNoDamage) {
  Dossier d;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  ecrit_ticket(1, {"Pain"});
  testsupport::avant_lecture("W_CAI028.WDO", 0, [] {
    const pid_t pid = fork();
    if (pid == 0) _exit(ecrit_ticket(2, {"Lait", "Beurre"}).size() == 3 ? 0 : 1);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  });
  ASSERT_TRUE(CAISSE::ouvre_journal());
  EXPECT_EQ(CAISSE::nombre_lignes_journal(), 5);
  EXPECT_TRUE(d.avertissements.empty()) << d.avertissements.front();
  Modclclry::ouvre_journal_evenements();
  EXPECT_EQ(Modclclry::nombre_entrees_journal(), 0) << Modclclry::lit_entree_journal("1");
  for (const auto& f : std::filesystem::directory_iterator(d.donnees.path()))
    EXPECT_EQ(f.path().filename().string().find("endommage"), std::string::npos) << f.path();
  EXPECT_EQ(ecrit_ticket(3, {"Sel"}).size(), 2u);
  EXPECT_EQ(CAISSE::nombre_lignes_journal(), 7);
}

// A span forces the pair to disk only when something was written through it: a reader waits on
// no disk, and every way of writing still has the pair flushed before termine() says done. The
// pair's flushes are refused here, so a span that flushes fails.
TEST(JournalSpan, OnlyASpanThatWroteFlushesThePair) {
  if (!testsupport::sous_defauts()) {
    EXPECT_EQ(testsupport::relance_sous_defauts(CAISSE_ECRITURE_ECHOUEE, {{"CAISSE_ECHEC_APPELS", "vidage"}}), 0);
    return;
  }
  using Span = CAISSE::EcritureJournal;
  struct Cas {
    const char* nom;
    bool ecrit;
    std::function<bool(Span&)> fait;
  };
  const Cas cas[] = {
      {"lines read", false,
       [](Span& s) {
         return txt::trim(s.lit_ligne(1).libelle) == "Pain" && !txt::trim(s.lit_complement(2).sceau).empty();
       }},
      {"handles read", false,
       [](Span& s) { return s.journal_lu().count() == 3 && s.complement_lu().read(3).size() == 384; }},
      {"journal() written", true, [](Span& s) { return s.journal().write(2, s.journal().read(2)); }},
      {"complement() written", true, [](Span& s) { return s.complement().write(2, s.complement().read(2)); }},
      {"line rewritten", true, [](Span& s) { return s.ecrit_ligne(1, s.lit_ligne(1)); }},
      {"extension rewritten", true, [](Span& s) { return s.ecrit_complement(1, s.lit_complement(1)); }},
      {"line appended", true,
       [](Span& s) {
         const long n = s.reserve_ligne();
         return n == 3 && s.ecrit_ligne(n, testjournal::ligne_ticket(2, "Lait", "L", 1));
       }},
  };
  Dossier d;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  ASSERT_EQ(ecrit_ticket(1, {"Pain"}).size(), 2u);
  ::setenv("CAISSE_ECHEC_FICHIERS", "W_CAI028.WDO,W_CSIS28.WDO", 1);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Span s;
    ASSERT_TRUE(s.ok()) << s.erreur();
    ASSERT_TRUE(c.fait(s)) << s.erreur();
    EXPECT_EQ(s.termine(), !c.ecrit) << s.erreur();
  }
  ::unsetenv("CAISSE_ECHEC_FICHIERS");
  if (::testing::Test::HasFailure()) _exit(1);
}

// The extension's flush refused (EIO) at a ticket written straight to disk (a process's first)
// fails it: its count is not published, so that a power cut never leaves a journal line without
// its extension; once the disk heals, the ticket written again counts once. The pair is flushed
// beside the kept thread, or alone where the process can make no thread.
TEST(JournalSpan, AnExtensionThatCannotReachTheDiskFailsTheTicket) {
  const char* appels[] = {"vidage", "vidage,fils"};
  if (!testsupport::sous_defauts()) {
    for (const char* a : appels) {
      SCOPED_TRACE(a);
      EXPECT_EQ(testsupport::relance_sous_defauts(CAISSE_ECRITURE_ECHOUEE,
                                                  {{"CAISSE_ECHEC_APPELS", a}, {"CAISSE_ECHEC_ERREUR", "EIO"}}),
                0);
    }
    return;
  }
  Dossier d;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  ::setenv("CAISSE_ECHEC_FICHIERS", "W_CSIS28.WDO", 1);
  EXPECT_TRUE(ecrit_ticket(1, {"Lait", "Beurre"}).empty());
  EXPECT_EQ(CAISSE::EcritureJournal().nombre_lignes(), 0);
  ::unsetenv("CAISSE_ECHEC_FICHIERS");
  EXPECT_EQ(ecrit_ticket(1, {"Lait", "Beurre"}), (std::vector<long>{1, 2, 3}));
  EXPECT_EQ(CAISSE::EcritureJournal().nombre_lignes(), 3);
  if (::testing::Test::HasFailure()) _exit(1);
}

// The seal check of every start reads the journal under its lock and waits on no disk: the one
// flush refused here is met by the next writer, not by the check.
TEST(JournalSpan, TheStartsSealCheckLeavesTheDiskAlone) {
  if (!testsupport::sous_defauts()) {
    EXPECT_EQ(testsupport::relance_sous_defauts(CAISSE_ECRITURE_ECHOUEE,
                                                {{"CAISSE_ECHEC_APPELS", "vidage"}, {"CAISSE_ECHEC_FOIS", "1"}}),
              0);
    return;
  }
  Dossier d;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  ASSERT_EQ(ecrit_ticket(1, {"Pain", "Lait"}).size(), 3u);
  ::setenv("CAISSE_ECHEC_FICHIERS", "W_CAI028.WDO", 1);
  EXPECT_TRUE(Modclclry::verifie_nouvelles_lignes().empty());
  EXPECT_EQ(protection::lit_nombre(protection::Nombre::derniere_verifiee), 3) << "the lines were checked";
  {
    CAISSE::EcritureJournal s;
    ASSERT_TRUE(s.journal().write(2, s.journal().read(2)));
    EXPECT_FALSE(s.termine()) << "the refused flush is met by the writer";
  }
  CAISSE::EcritureJournal s;
  ASSERT_TRUE(s.journal().write(2, s.journal().read(2)));
  EXPECT_TRUE(s.termine()) << s.erreur();
  ::unsetenv("CAISSE_ECHEC_FICHIERS");
  if (::testing::Test::HasFailure()) _exit(1);
}
