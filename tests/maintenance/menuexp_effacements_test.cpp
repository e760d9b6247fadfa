// The expert menu's erasures and resets: declined, nothing changes; confirmed, their files go or
// their zones are blanked, their event is written and the program ends. The clean start keeps
// the journal pair beside before taking it away and is refused once a month is closed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "common/base/dates.h"
#include "common/base/recfile.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/maintenance/Module5.h"
#include "common/stores/CAIS_INI.h"
#include "tests/maintenance/menuexp_fixture.h"
#include "till/day_closure/cloture_jour.h"

namespace {

// These tests call the erasing methods of the expert menu on a folder filled for the purpose, then
// compare files, records and events with what was there before. The answers go into
// `confirmations` before a call; the boxes shown are found in `questions` and `messages`, and the
// program ends are counted in `fins`. In the cases played here a method returns true when it did
// its work or was declined, and false when it refused to go on. After a purge the article and
// customer files are opened again before their records are read.
constexpr const char* kReussi = "Opération réussie, rédemarrez votre logiciel !";

class Effacements : public MenuExpert {
 protected:
  // Every file of the data folder with its bytes.
  std::map<std::string, std::string> contenu() const {
    // Keyed by file name with the whole content as value, so one comparison catches a file added,
    // removed, renamed or altered.
    std::map<std::string, std::string> m;
    for (const auto& e : std::filesystem::directory_iterator(dossier.donnees.path()))
      m[e.path().filename().string()] = testsupport::read_all(e.path().string());
    return m;
  }
  bool lance_qzilien() const {
    // The restarted program runs on its own and leaves its mark when it gets there, so the mark is
    // polled: 100 waits of 20 ms, about two seconds at most, ending as soon as the file appears.
    for (int i = 0; i < 100 && !fichier("qzilien.lance"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return fichier("qzilien.lance");
  }
  // An article with stock figures, dates and an inventory.
  static int32_t article_stocke(const std::string& reference) {
    const int32_t n = GES_ART::cree_article(reference);
    // Article n is kept in record n + 1.
    enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    a.designation = "Article " + reference;
    a.stock = 5;
    a.cumul_entrees = 8;
    a.cumul_sorties = 3;
    a.date_entree = "01-02-2024";
    a.date_sortie = "02-02-2024";
    // Eight blanks, "4" and a ten-character date make 19 characters, exactly the span the stock
    // reset blanks; "Fournisseur" starts right after it and has to survive.
    a.zone_infos = "        410-01-2024Fournisseur";
    EXPECT_TRUE(a.write(gesart::fichier_articles(), n + 1));
    return n;
  }
  // Customers 1 (walk-in) and 2 with every statistic zone and a tags counter.
  static void clients_avec_statistiques() {
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    for (int32_t c : {1, 2}) {
      // Customer c is kept in record c + 1, as record 1 is the head of the file.
      enr_fiche fiche = enr_fiche::read(GES_CLI::fichier_clients(), c + 1);
      fiche.code = txt::zeros(c, 4);
      fiche.nom = "Client " + std::to_string(c);
      // The parts sit at 0 (70 digits), 70 (15 characters of title), 85 (8 digits) and 93
      // ("RESTE"). The reset blanks the first and the third, so the other two show whether it
      // overruns.
      fiche.zone_compte = std::string(70, '9') + "Monsieur       " + "00000120" + "RESTE";
      fiche.zone_longue = "#07#" + std::string(16, 'z') + "|00001.50|";
      ASSERT_TRUE(fiche.write(GES_CLI::fichier_clients(), c + 1));
    }
    std::string tete = GES_CLI::fichier_clients().read(1);
    // The records were written directly, without going through a creation method, so the head has
    // to be given the number of customers, 2, by hand.
    recfile::put_i32(tete, 254, 2);
    ASSERT_TRUE(GES_CLI::fichier_clients().write(1, tete));
  }
};

TEST_F(Effacements, DeclinedTheyChangeNothing) {
  ASSERT_EQ(testjournal::ecrit_ticket(1, {"Pain"}).size(), 2u);
  cree("w_caia48.wdo");
  cree("W_FX0324.WDO");
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  article_stocke("POMME");
  clients_avec_statistiques();
  // Both files are closed before `contenu` takes its picture of the folder, so that it compares
  // finished files.
  gesart::ferme_fichier_articles();
  GES_CLI::fichier_clients().close();
  const size_t evenements_avant = evenements().size();
  const auto avant = contenu();
  // All six share one signature, which lets a table of member pointers run the same check on each.
  for (bool (menuexp::*p)() : {&menuexp::efface_fichier_clients, &menuexp::efface_touches_rapides,
                               &menuexp::raz_stocks_articles, &menuexp::raz_stats_clients, &menuexp::purge_caisse,
                               &menuexp::reinitialise_type_caisse}) {
    // With no answer prepared, the question counts as declined. Declining is a normal outcome,
    // hence the true returned.
    confirmations.clear();
    EXPECT_TRUE((f.*p)());
  }
  // The clean start asks three times: declining the last one still changes nothing.
  confirmations = {true, true, false};
  EXPECT_TRUE(f.purge_caisse());
  // Compared with `==` inside EXPECT_TRUE so that a failure does not print the bytes of the whole
  // folder.
  EXPECT_TRUE(contenu() == avant);
  EXPECT_EQ(evenements().size(), evenements_avant);
  EXPECT_EQ(fins, 0);
}

TEST_F(Effacements, QuickKeysGoWhateverTheirCase) {
  // The first three names must go in either case of letters; `w_caiu48.wdo` and `w_cano68.wdo`
  // look like them but must stay.
  for (const char* nom : {"w_caia48.wdo", "W_CAIB48.WDO", "w_cait48.wdo", "w_caiu48.wdo", "w_cano68.wdo"}) cree(nom);
  confirmations = {true};
  EXPECT_TRUE(f.efface_touches_rapides());
  EXPECT_EQ(questions[0], "ATTENTION, Confirmez la remise à zéro des touches rapides, vous devrez refaire la "
                          "répartition ou demander la répartition automatique ?");
  for (const char* nom : {"w_caia48.wdo", "W_CAIB48.WDO", "w_cait48.wdo"}) EXPECT_FALSE(fichier(nom)) << nom;
  EXPECT_TRUE(fichier("w_caiu48.wdo"));
  EXPECT_TRUE(fichier("w_cano68.wdo"));
  EXPECT_TRUE(est_evenement(evenements().back(), "A3Effacement des touches rapides"));
  EXPECT_EQ(messages, std::vector<std::string>{kReussi});
  EXPECT_EQ(fins, 1);
}

TEST_F(Effacements, StockZonesAreResetAndTheMovementsGo) {
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  const int32_t n = article_stocke("POMME");
  // The two movement files are created by name only to be found missing after the reset; their
  // content plays no part.
  cree("W_CAIREC.WDO");
  cree("W_MULTS7.WDO");
  confirmations = {true};
  EXPECT_TRUE(f.raz_stocks_articles());
  EXPECT_FALSE(fichier("W_CAIREC.WDO"));
  EXPECT_FALSE(fichier("W_MULTS7.WDO"));
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  const enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
  EXPECT_EQ(a.stock, 0);
  EXPECT_EQ(a.cumul_entrees, 0);
  EXPECT_EQ(a.cumul_sorties, 0);
  EXPECT_EQ(a.date_entree, std::string(10, ' '));
  EXPECT_EQ(a.date_sortie, std::string(10, ' '));
  // The 19 characters become blanks rather than being cut out, so what follows keeps its place in
  // the record.
  EXPECT_EQ(txt::left(a.zone_infos, 19), std::string(19, ' '));
  EXPECT_EQ(txt::trim(a.zone_infos), "Fournisseur");
  EXPECT_EQ(txt::trim(a.designation), "Article POMME");
  EXPECT_TRUE(est_evenement(evenements().back(), "M9Réinitialisation des stocks Articles"));
  EXPECT_EQ(messages, std::vector<std::string>{kReussi});
  EXPECT_EQ(fins, 1);
}

TEST_F(Effacements, CustomerStatisticsAreBlankedWithOneMessage) {
  clients_avec_statistiques();
  confirmations = {true};
  EXPECT_TRUE(f.raz_stats_clients());
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  for (int32_t c : {1, 2}) {
    const enr_fiche fiche = enr_fiche::read(GES_CLI::fichier_clients(), c + 1);
    EXPECT_EQ(fiche.zone_compte.substr(0, 70), std::string(70, ' ')) << c;
    EXPECT_EQ(fiche.zone_compte.substr(70, 15), "Monsieur       ") << c;
    // 8 blanks and "RESTE" make the 13 characters read from 85: the counter is gone and its
    // neighbour has not moved.
    EXPECT_EQ(fiche.zone_compte.substr(85, 13), std::string(8, ' ') + "RESTE") << c;
    // In the long zone only the four characters of "#07#" are blanked; the 16 that follow and the
    // "|" stay.
    EXPECT_EQ(fiche.zone_longue.substr(0, 21), std::string(4, ' ') + std::string(16, 'z') + "|") << c;
    EXPECT_EQ(txt::trim(fiche.nom), "Client " + std::to_string(c));
  }
  const auto e = evenements();
  // Guards the `e.size() - 2` below, which would wrap round on a shorter list.
  ASSERT_GE(e.size(), 2u);
  EXPECT_TRUE(est_evenement(e[e.size() - 2], "A4Réinitialisation des zones statistiques Clients"));
  EXPECT_TRUE(est_evenement(e.back(), "M9Purge Statis Clients"));
  // Two events are written, but the user sees one message and the program ends once.
  EXPECT_EQ(messages, std::vector<std::string>{kReussi});
  EXPECT_EQ(fins, 1);
}

// The two purges change the bytes of the zones they blank and no other: each record read raw
// before and after, the spans blanked at their places in the file.
TEST_F(Effacements, ThePurgesTouchNoByteOutsideTheirZones) {
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  const int32_t n = article_stocke("POMME");
  clients_avec_statistiques();
  // The expected records are made from the bytes as they are before the purge, so any difference
  // outside the listed spans fails the comparison.
  std::string article = gesart::fichier_articles().read(n + 1);
  std::string client = GES_CLI::fichier_clients().read(3);
  const auto blanchit = [](std::string& o, std::initializer_list<std::pair<int, int>> spans) {
    for (const auto& [debut, longueur] : spans) o.replace(debut, longueur, longueur, ' ');
  };
  // 83 covers the two ten-character dates, 113 the 19 characters in front of the supplier. The
  // three figures at 71, 75 and 79 take four bytes each, up to 83, and become the number 0, not
  // blanks.
  blanchit(article, {{83, 20}, {113, 19}});
  for (int stock : {71, 75, 79}) recfile::put_f32(article, stock, 0);
  // 304 is the start of the account zone, so 389 is its position 85 (304 + 85); 744 is the start
  // of the long zone.
  blanchit(client, {{304, 70}, {389, 8}, {744, 4}});
  confirmations = {true};
  EXPECT_TRUE(f.raz_stocks_articles());
  confirmations = {true};
  EXPECT_TRUE(f.raz_stats_clients());
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  EXPECT_EQ(gesart::fichier_articles().read(n + 1), article);
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  EXPECT_EQ(GES_CLI::fichier_clients().read(3), client);
}

TEST_F(Effacements, TheCustomerFileGoesAndTheTillRestarts) {
  // Put in place before the call, because the method starts this program and the test later waits
  // for its mark.
  faux_programme("qzilien");
  clients_avec_statistiques();
  cree("W_FADMIN.WDO");
  // Filled beforehand so that the empty value read afterwards comes from the erasure.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(2020, "#NOU1#05-03-2024"));
  confirmations = {true};
  EXPECT_TRUE(f.efface_fichier_clients());
  EXPECT_FALSE(fichier("W_CAI038.WDO"));
  EXPECT_FALSE(fichier("W_FADMIN.WDO"));
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2020)), "");
  EXPECT_EQ(messages, std::vector<std::string>{"Fichier client effacé, relancez le logiciel !"});
  EXPECT_EQ(fins, 1);
  EXPECT_TRUE(lance_qzilien());
}

TEST_F(Effacements, TheArticleFileGoesOnlyWhileNoSaleIsRecorded) {
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  article_stocke("POMME");
  const std::vector<std::string> fichiers = {"w_caiar4.wdo", "w_caur44.wdo", "W_MULTS7.WDO", "wbignote.wdo",
                                             "W_mta73z.WDO", "W_CAIREC.WDO", "w_caia48.wdo", "W_CAIT48.WDO"};
  // Files already made by opening the articles are kept as they are; the others are created so
  // that each name has something to erase.
  for (const std::string& nom : fichiers)
    if (!fichier(nom)) cree(nom);
  cree("W_caiind.WDO");
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(3, "57"));

  ASSERT_EQ(testjournal::ecrit_ticket(1, {"Pain"}).size(), 2u);
  // A yes is ready, yet no question may be asked: the recorded sale has to stop the method before
  // it gets that far.
  confirmations = {true};
  EXPECT_FALSE(f.efface_fichier_articles());
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(fichier("w_caiar4.wdo"));
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3)), "57");
  EXPECT_EQ(fins, 0);

  // Both journal files are closed before they are removed, so that no open file carries the
  // recorded sale into the second attempt.
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  std::filesystem::remove(dossier.fichier("W_CAI028.WDO"));
  std::filesystem::remove(dossier.fichier("W_CSIS28.WDO"));
  messages.clear();
  confirmations = {true};
  EXPECT_TRUE(f.efface_fichier_articles());
  for (const std::string& nom : fichiers) EXPECT_FALSE(fichier(nom)) << nom;
  // `W_caiind.WDO` is not among the files of the articles and has to be left in place.
  EXPECT_TRUE(fichier("W_caiind.WDO"));
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3)), "0");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2020)), "");
  EXPECT_TRUE(est_evenement(evenements().back(), "M9Effacement des fiches articles"));
  EXPECT_EQ(messages, std::vector<std::string>{kReussi});
  EXPECT_EQ(fins, 1);
}

// ---- The clean start -----------------------------------------------------------------------

TEST_F(Effacements, TheCleanStartKeepsTheJournalBesideAndResetsNumberingAndClosure) {
  ASSERT_EQ(testjournal::ecrit_ticket(1, {"Pain", "Lait"}).size(), 3u);
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(9, "100"));
  // Parameter 9 holds the last number given: 100 makes the next one 101. After the clean start the
  // same call has to give 1.
  ASSERT_EQ(Modclclry::numero_document_suivant(), 101);
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(5, "04-03-2024"));
  // A closure is planted here and in parameter 5, so the empty last closure expected below shows
  // that both traces were dealt with.
  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, "---04-03-2024150.00|0118:42"));
  clients_avec_statistiques();
  GES_CLI::fichier_clients().close();
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  gesart::ferme_fichier_articles();
  // The files that must outlive the purge: articles, customers, parameters, switches, quick keys
  // and some others, with a plain text file that is none of the till's.
  const std::vector<std::string> gardes = {"w_caiar4.wdo", "W_CAI038.WDO", "w_cai020.wdo", "W_caiind.WDO",
                                           "wbignote.wdo", "w_caia48.wdo", "switch63.wdo", "WgsecrE21.wdo",
                                           "W_CAI064.WDO", "notes.txt"};
  for (const std::string& nom : gardes)
    if (!fichier(nom)) cree(nom);
  // The names mix upper and lower case and several patterns, since the purge must find them
  // whatever their spelling.
  const std::vector<std::string> purges = {
      "W_FX0324.WDO", "W_fx0424.wdo", "W_CAIREC.WDO", "WBCOH111.WDO", "w_bav146.wdo", "w_bav145.wdo",
      "w_bkd154.wdo", "w_bkd155.wdo", "W_MULTS7.WDO", "W_CAIC58.WDO", "WgtdtaE28.wdo", "prss01.wdo",
      "xpas9mouv.wdo", "xpax8mouv.wdo", "W_AT_012.xxx", "t1.wta", "a_003.xxx", "Yin99jou.wdo"};
  for (const std::string& nom : purges) cree(nom);
  // Read before the call, as the pair is gone from its own names afterwards and only the copies
  // can be compared.
  const std::string journal = testsupport::read_all(dossier.fichier("W_CAI028.WDO"));
  const std::string complement = testsupport::read_all(dossier.fichier("W_CSIS28.WDO"));
  const size_t evenements_avant = evenements().size();

  confirmations = {true, true, true};
  EXPECT_TRUE(f.purge_caisse());
  EXPECT_EQ(notices, std::vector<std::string>{"004"});
  ASSERT_EQ(questions.size(), 3u);
  EXPECT_EQ(messages, std::vector<std::string>{kReussi});
  EXPECT_EQ(fins, 1);
  // The copies carry the day number of the fixed clock: 5 March 2024 is 45356, which gives
  // `W_a45356a.wza` for the journal and `W_b45356b.wza` for its companion.
  const std::string d = txt::zeros(dates::day_number({2024, 3, 5}), 5);
  EXPECT_EQ(testsupport::read_all(dossier.fichier("W_a" + d + "a.wza")), journal);
  EXPECT_EQ(testsupport::read_all(dossier.fichier("W_b" + d + "b.wza")), complement);
  for (const std::string& nom : purges) EXPECT_FALSE(fichier(nom)) << nom;
  for (const std::string& nom : gardes) EXPECT_TRUE(fichier(nom)) << nom;
  EXPECT_FALSE(fichier("W_CAI028.WDO"));
  EXPECT_FALSE(fichier("W_CSIS28.WDO"));
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(5)), "");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(9)), "");
  EXPECT_EQ(cloture_jour::derniere_cloture(), "");
  EXPECT_EQ(Modclclry::derniere_ligne_scellee(), 0);
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  // The customer file stays but its statistics are blanked; record 3 is customer 2.
  EXPECT_EQ(enr_fiche::read(GES_CLI::fichier_clients(), 3).zone_compte.substr(0, 70), std::string(70, ' '));
  const auto e = evenements();
  // One event in all: unlike the separate statistics reset, the blanking done inside the clean
  // start writes none of its own.
  EXPECT_EQ(e.size(), evenements_avant + 1);
  EXPECT_TRUE(est_evenement(e.back(), "M9Purge de la caisse"));
  EXPECT_EQ(Modclclry::numero_document_suivant(), 1);

  // A second one the same day keeps the first copies and takes the next names.
  ASSERT_EQ(testjournal::ecrit_ticket(1, {"Eau"}).size(), 2u);
  const std::string journal_2 = testsupport::read_all(dossier.fichier("W_CAI028.WDO"));
  confirmations = {true, true, true};
  EXPECT_TRUE(f.purge_caisse());
  EXPECT_EQ(testsupport::read_all(dossier.fichier("W_a" + d + "a.wza")), journal);
  EXPECT_EQ(testsupport::read_all(dossier.fichier("W_a" + d + "a_2.wza")), journal_2);
  EXPECT_TRUE(fichier("W_b" + d + "b_2.wza"));
}

TEST_F(Effacements, TheCleanStartIsRefusedOnceAMonthIsClosedOrWithoutItsBackup) {
  ASSERT_EQ(testjournal::ecrit_ticket(1, {"Pain"}).size(), 2u);
  const std::string journal = testsupport::read_all(dossier.fichier("W_CAI028.WDO"));
  cree("W_FX0324.WDO");
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(2373, "#V#01-2024"));
  // The rule of the closed month holds for both methods, so both are tried with every answer
  // ready; the refusal must come before the first question.
  for (bool (menuexp::*p)() : {&menuexp::purge_caisse, &menuexp::reinitialise_type_caisse}) {
    messages.clear();
    confirmations = {true, true, true};
    EXPECT_FALSE((f.*p)());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("clôture mensuelle est enregistrée"), std::string::npos);
    EXPECT_TRUE(questions.empty());
  }
  // The month is cleared first so that the next refusal can only come from the file created on the
  // following line.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(2373, ""));
  cree("WgtdtrE25.wdo", std::string(128, 'x'));
  messages.clear();
  EXPECT_FALSE(f.purge_caisse());
  ASSERT_EQ(messages.size(), 1u);
  std::filesystem::remove(dossier.fichier("WgtdtrE25.wdo"));

  // The backup tool does not start: nothing is purged.
  m_switchi::ecrit_switch(72, 0);
  auto ancien = Module5::demarreur();
  // The launcher is held by reference and shared beyond this test, so it is replaced by one that
  // reports failure and put back straight after the call.
  Module5::demarreur() = [](const std::string&) { return false; };
  messages.clear();
  confirmations = {true, true, true};
  EXPECT_FALSE(f.purge_caisse());
  Module5::demarreur() = ancien;
  EXPECT_EQ(messages.back(), "La sauvegarde automatique n'a pas été faite : la procédure n'est pas lancée.");
  // The backup comes before any copy or erasure: with its failure the journal keeps its bytes, the
  // other file stays and no `.wza` copy exists.
  EXPECT_TRUE(testsupport::read_all(dossier.fichier("W_CAI028.WDO")) == journal);
  EXPECT_TRUE(fichier("W_FX0324.WDO"));
  EXPECT_FALSE(fichier("W_a" + txt::zeros(dates::day_number({2024, 3, 5}), 5) + "a.wza"));
  EXPECT_EQ(fins, 0);
}

TEST_F(Effacements, ResettingTheTillTypeEmptiesTheDataFolderButItsKeysAndCopies) {
  faux_programme("qzilien");
  ASSERT_EQ(testjournal::ecrit_ticket(1, {"Pain"}).size(), 2u);
  const std::string journal = testsupport::read_all(dossier.fichier("W_CAI028.WDO"));
  for (const char* nom : {"W_Kq4123.WDO", "wfichdir.wdo", "W_CAI038.WDO", "t1.wta", "a_1.xxx", "notes.txt", "w_x.bmp"})
    cree(nom);
  // A file in the program folder, which the emptying of the data folder must not reach.
  testsupport::write_all(dossier.programme.file("WFICH_xx.wdo"), "x");
  confirmations = {true, true};
  EXPECT_TRUE(f.reinitialise_type_caisse());
  EXPECT_EQ(questions.size(), 2u);
  // Unlike the other resets it shows no closing message: the program ends and `qzilien` is
  // started.
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(fins, 1);
  EXPECT_TRUE(lance_qzilien());
  const std::string d = txt::zeros(dates::day_number({2024, 3, 5}), 5);
  // The journal is copied here too before the folder is emptied, under the same name as for the
  // clean start.
  EXPECT_EQ(testsupport::read_all(dossier.fichier("W_a" + d + "a.wza")), journal);
  for (const char* nom : {"W_Kq4123.WDO", "wfichdir.wdo", "WgsecrE21.wdo", "notes.txt", "w_x.bmp"})
    EXPECT_TRUE(fichier(nom)) << nom;
  // Parameters and switches go as well, unlike in the clean start, which keeps `w_cai020.wdo` and
  // `switch63.wdo`.
  for (const char* nom : {"W_CAI028.WDO", "W_CSIS28.WDO", "W_CAI038.WDO", "w_cai020.wdo", "t1.wta", "a_1.xxx",
                          "switch63.wdo", "WgyytrE22.wdo"})
    EXPECT_FALSE(fichier(nom)) << nom;
  EXPECT_TRUE(sys::file_info(dossier.programme.file("WFICH_xx.wdo")).exists);
}

}  // namespace
