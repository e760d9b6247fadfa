// Damaged data files met by the real till: each is reported in French, kept as it is with a copy
// beside it, and no sale writes a line because of it. A new folder's journal pair is made at its
// first run.
#include <gtest/gtest.h>
#include <signal.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/closures/CAISSE_clotures.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/journal_records.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/sys/sys.h"
#include "tests/e2e/dossier_vente.h"
#include "tests/e2e/ecran_x.h"
#include "tests/support/precharge.h"

namespace {

using namespace e2e;  // the sale tests' folder, program runs and file helpers

class FichierEndommage : public e2e::VenteComplete {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}, {20, "0"}}, {{92, 0}})); }
  std::string chemin(const char* nom) { return recfile::resolve(donnees + nom); }
  // Lines played before the sale's keys ("fenetre" answers).
  std::string tete_script;
  // Runs one cash sale of the article (without `paye`, the article rung up alone); the
  // program's exit status.
  int vend(bool paye = true) {
    const std::string touches = base.file("touches.txt");
    write_all(touches, tete_script + "texte " + code_barre + "\ntouche Enter\n" + (paye ? "touche F3\n" : "ecran\n"));
    return execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs);
  }
  long lignes() {
    recfile::File j(chemin("W_CAI028.WDO"), 192);
    return recfile::get_i32(j.read(1), 118);
  }
  // The copies made beside `nom` (data or program folder), with their content.
  std::vector<std::string> copies(const std::string& nom) {
    std::vector<std::string> out;
    for (const std::string& dossier : {donnees, prog})
      for (const auto& e : fs::directory_iterator(dossier))
        if (txt::starts_with(txt::lcase(e.path().filename().string()), txt::lcase(nom) + ".endommage-"))
          out.push_back(read_all(e.path().string()));
    return out;
  }
  // A start of the till without keys; its exit status.
  int demarre() {
    const std::string rien = base.file("rien.txt");
    write_all(rien, "");
    return execute(prog, {{"CAISSE_TOUCHES", rien}}, erreurs);
  }
  // The message boxes the last run showed (each "[form97] " block of its standard error).
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    const std::string sortie = read_all(erreurs);
    for (size_t p = sortie.find("[form97] "); p != std::string::npos; p = sortie.find("[form97] ", p + 1)) {
      const size_t fin = sortie.find("\n[", p + 1);
      out.push_back(sortie.substr(p, fin == std::string::npos ? std::string::npos : fin - p));
    }
    return out;
  }
  bool message_avec(const std::string& texte) {
    for (const std::string& m : messages())
      if (m.find(texte) != std::string::npos) return true;
    return false;
  }
  std::vector<int32_t> numeros() {
    std::vector<int32_t> out;
    recfile::File j(chemin("W_CAI028.WDO"), 192);
    for (long n = 1; n <= std::min(lignes(), j.count() - 1); ++n)
      out.push_back(enr_journal_ventes::decode(j.read(n + 1)).num_ticket);
    return out;
  }
  std::string dernier_evenement() {
    g.chemin_donnees = donnees;
    Modclclry::ouvre_journal_evenements();
    return Modclclry::lit_entree_journal("0");
  }
  // The last seal event of the events journal whose text holds `quoi`; empty when none.
  std::string evenement_sceaux(const std::string& quoi) {
    g.chemin_donnees = donnees;
    Modclclry::ouvre_journal_evenements();
    for (long n = Modclclry::nombre_entrees_journal(); n >= 1; --n) {
      const std::string e = Modclclry::lit_entree_journal(std::to_string(n));
      if (txt::starts_with(e, Modclclry::code_sceau_invalide) && e.find(quoi) != std::string::npos) return e;
    }
    return {};
  }
};

std::string bruit(size_t taille, unsigned graine) {
  std::mt19937 hasard(graine);
  std::string b(taille, '\0');
  for (char& c : b) c = static_cast<char>(hasard());
  return b;
}

// The record files of the data folder `donnees` checked against their layouts: whole records,
// each header record with its mark or count. With `tous`, each must be there; otherwise those a
// start left unwritten are skipped, the journal pair excepted.
void controle_dispositions(const std::string& donnees, bool tous) {
  auto chemin = [&](const char* nom) { return recfile::resolve(donnees + nom); };
  const std::string j = read_all(chemin("W_CAI028.WDO"));
  const std::string x = read_all(chemin("W_CSIS28.WDO"));
  ASSERT_EQ(j.size(), 192u);
  EXPECT_EQ(recfile::get_i32(j, 118), 0);
  ASSERT_EQ(x.size(), 384u);
  EXPECT_EQ(x.substr(0, 3), "#I#");
  const struct {
    const char* nom;
    size_t longueur;
    std::function<bool(const std::string&)> entete;  // record 1 as its layout has it
  } fichiers[] = {
      {"w_caiar4.wdo", 256,
       [](const std::string& f) { return recfile::get_i32(f, 105) == static_cast<int32_t>(f.size() / 256 - 1); }},
      {"w_caur44.wdo", 512, [](const std::string& f) { return txt::starts_with(f, "#INIT#"); }},
      {"wbignote.wdo", 2048, [](const std::string& f) { return f.compare(24, 6, "#INIT#") == 0; }},
      {"w86me186.wdo", 2048, [](const std::string& f) { return f.compare(24, 6, "#INIT#") == 0; }},
      {"wdecot61.wdo", 2048, {}},
      {"w_tcppr96.wdo", 256, {}},
      {"w_cano68.wdo", 256, {}},
      {"WggytrE23.wdo", 128, {}},
      {"WgyytrE22.wdo", 128, {}},
      {"w_cai020.wdo", 20, [](const std::string& f) { return txt::starts_with(f, "#INIT#"); }},
      {"W_caiind.WDO", 24, {}},
      {"switch63.wdo", 1024, {}},
  };
  for (const auto& f : fichiers) {
    SCOPED_TRACE(f.nom);
    if (!tous && !fs::exists(chemin(f.nom))) continue;
    const std::string octets = read_all(chemin(f.nom));
    ASSERT_FALSE(octets.empty());
    EXPECT_EQ(octets.size() % f.longueur, 0u);
    if (f.entete) {
      EXPECT_TRUE(f.entete(octets));
    }
  }
}

// The record files a first run writes pass their own layouts, the base cards marked as what they
// are.
TEST_F(FichierEndommage, ANewFolderHoldsItsRecordFilesInTheirLayoutsAfterItsFirstRun) {
  ASSERT_NO_FATAL_FAILURE(controle_dispositions(donnees, true));
  // Every base card says in character 101 of its free zone whether it is an article or a service;
  // the base card itself ("Fiche de Base", record 2) is neither and stays blank, out of the
  // inventories and the stock lists.
  const std::string articles = read_all(chemin("w_caiar4.wdo"));
  EXPECT_EQ(articles[256 + 113 + 100], ' ');
  for (size_t r = 3; r <= 5; ++r) {
    const char genre = articles[(r - 1) * 256 + 113 + 100];
    EXPECT_TRUE(genre == '0' || genre == '1') << r;
  }
}

// A first start of a new folder killed while the assistant's welcome page waits for its owner
// (the real windowing, off screen): every record file written by then already holds its layout.
TEST(PremierDemarrage, AFirstStartLeftAtTheAssistantLeavesEveryRecordFileInItsLayout) {
  sys::modes_prives();
  testsupport::TempDir base;
  const std::string prog = base.path() + "programme/";
  const std::string donnees = base.path() + "donnees/";
  const std::string plan = base.file("plan.txt");
  const std::string erreurs = base.file("stderr.txt");
  fs::create_directories(prog);
  const pid_t pid = e2e::lance(
      prog, {{"QT_QPA_PLATFORM", "offscreen"}, {"CAISSE_DONNEES_DEFAUT", donnees}, {"CAISSE_PLAN_FENETRES", plan}},
      erreurs);
  const bool assistant = e2e::attend_que([&] {
    const std::vector<std::string> f = e2e::fenetres(plan);
    return std::find(f.begin(), f.end(), "bienvenu010") != f.end();
  });
  kill(pid, SIGKILL);
  e2e::attend(pid, std::chrono::seconds(10));
  ASSERT_TRUE(assistant) << read_all(plan) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(controle_dispositions(donnees, false));
}

// A day rung up on the real till, an amount on a family by its letter and a whole credit note
// on that ticket (the tickets list of the tools menu): every journal record keeps its layout
// (a family letter alone in the code field, a line kind, the line marks, the closing bytes),
// the extension stays paired with its header and a seal on every line, and every seal holds.
TEST_F(FichierEndommage, ADayWithACreditNoteAndAFamilySaleKeepsEveryRecordInItsLayout) {
  const std::string touches = base.file("touches.txt");
  write_all(touches, "texte 5\ntouche Enter\ntouche F3\n");
  ASSERT_EQ(execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs), 0) << read_all(erreurs);
  write_all(touches,
            "fenetre listic clic bt_prog 3\nfenetre listic cellule g1 1 0\nfenetre listic double g1\n"
            "fenetre doubleoui clic fond 0\nfenetre doubleoui clic fond 1\nfenetre doubleoui clic bt_prog 0\n"
            "alt F9\nclic menu_groupe 0\nclic entree 0\n");
  ASSERT_EQ(execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs), 0) << read_all(erreurs);
  const std::string sortie = read_all(erreurs);
  ASSERT_NE(sortie.find("Confirmez la génération d'un avoir pour le ticket N° 00001"), std::string::npos) << sortie;

  const std::string j = read_all(chemin("W_CAI028.WDO"));
  const std::string x = read_all(chemin("W_CSIS28.WDO"));
  ASSERT_EQ(j.size() % 192, 0u);
  ASSERT_EQ(x.size(), 2 * j.size());
  const long n = lignes();
  ASSERT_EQ(n + 1, static_cast<long>(j.size() / 192));
  EXPECT_EQ(x.substr(0, 3), "#I#");
  const std::regex marques(R"(^\d{4}:\d{6}:)");
  std::vector<double> totaux;
  for (long k = 1; k <= n; ++k) {
    SCOPED_TRACE("ligne " + std::to_string(k));
    const enr_journal_ventes l = enr_journal_ventes::decode(j.substr(static_cast<size_t>(k) * 192, 192));
    const enr_journal_ventes_ext e = enr_journal_ventes_ext::decode(x.substr(static_cast<size_t>(k) * 384, 384));
    dates::Date jour;
    EXPECT_TRUE(dates::parse(l.date, jour) && jour.valid()) << l.date;
    EXPECT_TRUE(l.type == "L" || l.type == "T") << l.type;
    EXPECT_EQ(l.code.find('#'), std::string::npos) << l.code;
    EXPECT_TRUE(std::regex_search(l.marques, marques)) << l.marques;
    EXPECT_EQ(l.fin_ligne, "\n\r");
    EXPECT_EQ(txt::len(txt::trim(e.sceau)), 10) << e.sceau;
    if (l.type == "L") {
      EXPECT_EQ(l.code, "A  ");
    }
    if (l.type == "T") totaux.push_back(l.montant);
  }
  EXPECT_EQ(totaux, (std::vector<double>{5.0, -5.0}));
  g.chemin_donnees = donnees;
  g.chemin_programme = prog;
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
}

// A parameter file cut inside a record, or full of random bytes, stops the till before anything
// is written: no first run, the file unchanged, one copy beside it whatever the starts.
TEST_F(FichierEndommage, ADamagedParameterFileStopsTheTillUnchanged) {
  const std::string parametres = chemin("w_cai020.wdo");
  const std::string sain = read_all(parametres);
  ASSERT_GE(sain.size(), 5001u * 20);
  std::mt19937 hasard(34);
  std::string bruit(sain.size(), '\0');
  for (char& c : bruit) c = static_cast<char>(hasard());
  for (const std::string& abime : {sain.substr(0, 12345), bruit}) {
    SCOPED_TRACE(abime.size());
    for (const auto& e : fs::directory_iterator(donnees))
      if (e.path().filename().string().find(".endommage-") != std::string::npos) fs::remove(e.path());
    write_all(parametres, abime);
    const long evenements = static_cast<long>(fs::exists(chemin("WgyytrE22.wdo")) ? fs::file_size(chemin("WgyytrE22.wdo")) : 0);
    EXPECT_EQ(vend(), 1);
    const std::string sortie = read_all(erreurs);
    EXPECT_NE(sortie.find("Le fichier w_cai020.wdo est endommagé"), std::string::npos) << sortie;
    EXPECT_EQ(read_all(parametres), abime);
    EXPECT_EQ(vend(), 1);
    EXPECT_EQ(copies("w_cai020.wdo"), std::vector<std::string>{abime}) << "one copy, however many starts";
    EXPECT_EQ(lignes(), 0);
    EXPECT_EQ(static_cast<long>(fs::file_size(chemin("WgyytrE22.wdo"))), evenements) << "nothing logged again";
  }
}

// A parameter file removed or emptied beside a journal holding sales is lost, not new: the till
// refuses to start, names the file to restore, and no first run writes over the users' codes,
// badges and rights.
TEST_F(FichierEndommage, ALostParameterFileBesideSalesStopsTheTill) {
  ASSERT_EQ(vend(), 0);
  ASSERT_EQ(lignes(), 2);
  const std::string parametres = chemin("w_cai020.wdo");
  for (const bool supprime : {true, false}) {
    SCOPED_TRACE(supprime);
    if (supprime) fs::remove(parametres);
    else write_all(parametres, "");
    EXPECT_EQ(vend(), 1);
    const std::string sortie = read_all(erreurs);
    EXPECT_NE(sortie.find("Le fichier des paramètres w_cai020.wdo est absent ou vide"), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("ce n'est pas un nouveau dossier"), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("restaurez le fichier w_cai020.wdo de la dernière sauvegarde"), std::string::npos) << sortie;
    EXPECT_EQ(fs::exists(parametres) ? fs::file_size(parametres) : 0u, 0u) << "nothing written over it";
    EXPECT_EQ(lignes(), 2);
  }
}

// Without the folder's secret the till says why and sells nothing.
TEST_F(FichierEndommage, AnUnreadableSecretStopsTheSales) {
  write_all(chemin("WgsecrE21.wdo"), std::string(64, '?'));
  EXPECT_EQ(vend(), 0);
  const std::string sortie = read_all(erreurs);
  EXPECT_NE(sortie.find("La clé de protection du dossier de données ne peut pas être lue"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("Problème (mod1058) : "), std::string::npos) << sortie;
  EXPECT_EQ(lignes(), 0);
  EXPECT_EQ(fs::file_size(chemin("W_CAI028.WDO")), 192u);
  EXPECT_EQ(read_all(chemin("WgsecrE21.wdo")), std::string(64, '?'));
}

// An article file cut inside the article's record: reported at opening, the article not sold.
TEST_F(FichierEndommage, AnArticleCutInsideItsRecordIsNotSold) {
  const std::string articles = chemin("w_caiar4.wdo");
  const std::string coupe = read_all(articles).substr(0, 256 + 100);
  write_all(articles, coupe);
  EXPECT_EQ(vend(false), 0);
  const std::string sortie = read_all(erreurs);
  EXPECT_EQ(sortie.find("[ticket] "), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("Le fichier w_caiar4.wdo est endommagé"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("fiche de cet article est incomplète"), std::string::npos) << sortie;
  EXPECT_EQ(lignes(), 0);
  EXPECT_EQ(read_all(articles), coupe);
  EXPECT_EQ(copies("w_caiar4.wdo"), std::vector<std::string>{coupe});
}

// A journal cut inside a counted line: reported at opening, kept, and no sale is written into it.
TEST_F(FichierEndommage, AJournalCutInsideALineIsReportedAndNotWritten) {
  ASSERT_EQ(vend(), 0);
  ASSERT_EQ(lignes(), 2);
  const std::string coupe = read_all(chemin("W_CAI028.WDO")).substr(0, 2 * 192 + 50);
  write_all(chemin("W_CAI028.WDO"), coupe);
  EXPECT_EQ(vend(), 0);
  const std::string sortie = read_all(erreurs);
  EXPECT_NE(sortie.find("Le journal des ventes (W_CAI028.WDO) est endommagé"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("Problème (mod1058) : "), std::string::npos) << sortie;
  EXPECT_EQ(read_all(chemin("W_CAI028.WDO")), coupe);
  EXPECT_EQ(copies("W_CAI028.WDO"), std::vector<std::string>{coupe});
}

// The last counted line cut inside its record: sales refused with what happened and what to do;
// once repaired (the tools menu's operation), it goes with the lines of its ticket (here its
// total line, torn, and its article), their bytes beside the journal, and the next sale is
// journalled after the whole tickets.
TEST_F(FichierEndommage, ATornLastLineRefusesSalesUntilItIsRepaired) {
  ASSERT_EQ(vend(), 0);
  ASSERT_EQ(lignes(), 2);
  const std::string entier = read_all(chemin("W_CAI028.WDO"));
  write_all(chemin("W_CAI028.WDO"), entier.substr(0, 2 * 192 + 50));
  EXPECT_EQ(vend(), 0);
  const std::string sortie = read_all(erreurs);
  EXPECT_NE(sortie.find("Sa dernière ligne (2) a été coupée pendant son écriture"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("Réparation de la dernière ligne du journal"), std::string::npos) << sortie;
  EXPECT_EQ(lignes(), 2);

  g.chemin_donnees = donnees;
  ASSERT_TRUE(Modclclry::prepare_cle(false)) << Modclclry::erreur();
  std::string compte_rendu;
  ASSERT_TRUE(CAISSE::repare_derniere_ligne(compte_rendu)) << compte_rendu;
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  EXPECT_EQ(lignes(), 0);
  EXPECT_EQ(fs::file_size(chemin("W_CAI028.WDO")), 1u * 192);
  EXPECT_EQ(fs::file_size(chemin("W_CSIS28.WDO")), 1u * 384);
  std::vector<std::string> copies;
  for (const auto& e : fs::directory_iterator(donnees))
    if (e.path().filename().string().find("ligne-coupee") != std::string::npos) copies.push_back(read_all(e.path().string()));
  EXPECT_NE(std::find(copies.begin(), copies.end(), entier.substr(192, 192 + 50)), copies.end());
  Modclclry::ouvre_journal_evenements();
  EXPECT_NE(Modclclry::lit_entree_journal("0").find("Lignes 1 à 2 du journal"), std::string::npos);

  EXPECT_EQ(vend(), 0);
  EXPECT_EQ(lignes(), 2) << read_all(erreurs);
  EXPECT_EQ(read_all(erreurs).find("Problème (mod1058)"), std::string::npos) << read_all(erreurs);
}

// The repair stopped by a write that fails after 0, 1, 2 or 3 of its writes to the journal (a disk
// full or a cut between two of its steps): the next start either still offers the repair of the
// torn line or finds a whole journal and sells; never a journal that refuses sales with nothing
// to repair.
TEST_F(FichierEndommage, ARepairStoppedBetweenItsStepsLeavesAJournalThatSellsOrIsRepaired) {
  ASSERT_EQ(vend(), 0);
  const std::string entier = read_all(chemin("W_CAI028.WDO"));
  write_all(chemin("W_CAI028.WDO"), entier.substr(0, 2 * 192 + 50));
  const auto coupee = instantane();
  for (const char* apres : {"0", "1", "2", "3"}) {
    SCOPED_TRACE(std::string("écritures passées : ") + apres);
    restaure(coupee);
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("LD_PRELOAD", CAISSE_ECRITURE_ECHOUEE, 1);
      testsupport::permet_prechargement();
      setenv("CAISSE_ECHEC_FICHIERS", "W_CAI028.WDO", 1);
      setenv("CAISSE_ECHEC_APPELS", "ecriture", 1);
      setenv("CAISSE_ECHEC_APRES", apres, 1);
      setenv("CAISSE_DOSSIER_REPARE", donnees.c_str(), 1);
      if (!freopen(erreurs.c_str(), "w", stdout)) _exit(127);
      execl("/proc/self/exe", "repare", "--gtest_also_run_disabled_tests",
            "--gtest_filter=ReparationSeule.DISABLED_RepareLeDossierNomme", static_cast<char*>(nullptr));
      _exit(127);
    }
    ASSERT_EQ(e2e::attend(pid, std::chrono::seconds(60)), 0) << read_all(erreurs);
    EXPECT_EQ(vend(), 0);
    const bool offerte = message_avec("Sa dernière ligne (2) a été coupée pendant son écriture");
    const bool vendu = lignes() == 2 && !message_avec("Problème (mod1058)");
    EXPECT_TRUE(offerte || vendu) << ::testing::PrintToString(messages());
  }
}

// Bytes changed by hand after a sale (the total's amount or payment code, the extension's text,
// a forged amount with the extension cut by one record, the extension emptied): the next start
// of the till finds the line, names it, tells the cashier and writes the finding; a lost seal is
// never taken for a rebuild.
TEST_F(FichierEndommage, TheNextStartFindsEveryTamperedLine) {
  ASSERT_EQ(vend(), 0);
  ASSERT_EQ(lignes(), 2);
  const auto sain = instantane();
  const std::string texte_total = read_all(chemin("W_CSIS28.WDO")).substr(2 * 384, 332);
  const size_t chiffre = texte_total.find("1.20");
  ASSERT_NE(chiffre, std::string::npos) << texte_total;
  auto change = [&](const char* nom, long longueur, long enregistrement, size_t offset, const std::string& octets) {
    recfile::File f(chemin(nom), longueur);
    std::string r = f.read(enregistrement);
    r.replace(offset, octets.size(), octets);
    f.write(enregistrement, r);
  };
  auto coupe = [&](const char* nom, long longueur, long enregistrements) {
    recfile::File f(chemin(nom), longueur);
    f.truncate(enregistrements);
  };
  struct Cas {
    const char* quoi;
    std::function<void()> abime;
    const char* dit;
  };
  const std::vector<Cas> cas = {
      {"montant",
       [&] {
         change("W_CAI028.WDO", 192, 3, 80,
                std::string(1, static_cast<char>(read_all(chemin("W_CAI028.WDO"))[2 * 192 + 80] ^ 0x10)));
       },
       "Ligne 2 (enregistrement 3)"},
      {"ESP en CB", [&] { change("W_CAI028.WDO", 192, 3, 86, "CB "); }, "Ligne 2 (enregistrement 3)"},
      {"texte du complément", [&] { change("W_CSIS28.WDO", 384, 3, chiffre, "9.20"); }, "Ligne 2 (enregistrement 3)"},
      {"total redaté", [&] { change("W_CAI028.WDO", 192, 3, 0, "01-01-2020"); }, "Ligne 2 (enregistrement 3)"},
      {"vendeur du total", [&] { change("W_CAI028.WDO", 192, 3, 126, "99"); }, "Ligne 2 (enregistrement 3)"},
      {"détail du règlement", [&] { change("W_CAI028.WDO", 192, 3, 90, "CB 1.20|"); }, "Ligne 2 (enregistrement 3)"},
      {"montant faux, complément coupé",
       [&] {
         change("W_CAI028.WDO", 192, 3, 80, std::string(1, static_cast<char>(read_all(chemin("W_CAI028.WDO"))[2 * 192 + 80] ^ 0x10)));
         coupe("W_CSIS28.WDO", 384, 2);
       },
       "les sceaux des lignes 2 à 2 sont perdus"},
      {"complément vidé", [&] { coupe("W_CSIS28.WDO", 384, 0); }, "les sceaux des lignes 1 à 2 sont perdus"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    restaure(sain);
    c.abime();
    ASSERT_EQ(demarre(), 0);
    const std::string sortie = read_all(erreurs);
    EXPECT_TRUE(message_avec(c.dit)) << sortie;
    EXPECT_EQ(sortie.find("reconstruites sans sceau"), std::string::npos) << sortie;
    EXPECT_EQ(txt::left(dernier_evenement(), 2), Modclclry::code_sceau_invalide);
  }
}

// Bytes changed by hand on lines a start has already found sound: a line of a past day, the
// day's total re-dated, its seller mark, its payment detail. The journal coherence check of the
// expert menu names the line at the head of "Verifcor.txt", the closure of the past month names
// it in its trace and its event, the X of the day names it, and the Z names it where it is
// confirmed or is refused.
TEST_F(FichierEndommage, TheCoherenceCheckTheXAndTheZNameEveryTamperedLine) {
  g.chemin_donnees = donnees;
  g.chemin_programme = prog;
  ASSERT_TRUE(m_switchi::charge_switchs());
  m_switchi::ecrit_switch(72, 1);  // no automatic backup asked before an expert procedure
  ASSERT_TRUE(m_switchi::sauve_switchs());
  ASSERT_EQ(vend(), 0);
  // The first ticket moved to the last day of the past month and resealed, as a correction of
  // the till does; the folder started that day, so that the past month is the one to close.
  const dates::Date aujourdhui = dates::now().date;
  const std::string passe = dates::format(dates::add_days({aujourdhui.year, aujourdhui.month, 1}, -1));
  const std::string version = CAIS_INI::lit_parametre(2371);
  ASSERT_TRUE(txt::starts_with(version, "#V#")) << version;
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(2371, txt::left(version, 9) + passe));
  CAIS_INI::ferme_parametres();
  {
    CAISSE::EcritureJournal span;
    ASSERT_TRUE(span.ok()) << span.erreur();
    for (long n : {1L, 2L}) {
      enr_journal_ventes l = span.lit_ligne(n);
      l.date = passe;
      ASSERT_TRUE(Modclclry::reecrit_ligne_scellee(span, n, l)) << Modclclry::erreur();
    }
    ASSERT_TRUE(span.termine()) << span.erreur();
  }
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  auto joue = [&](const std::string& script) {
    const std::string touches = base.file("touches.txt");
    write_all(touches, script);
    return execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs);
  };
  // The X (on the screen) and the Z of the reports screen, for the day of row `jour` of its grid
  // (1 today, 4 the next day to close); the Z confirmed twice and printed on the screen.
  auto x = [&](int jour) {
    return joue("fenetre surtick clic Image6\nfenetre surtick cellule g1 " + std::to_string(jour) +
                " 0\nfenetre surtick clic Image8\nfenetre surtick touche Esc\nfenetre ticv clic Image2\nfenetre ticv "
                "clic Image1\ntouche F11\n");
  };
  auto z = [&](int jour) {
    return joue("fenetre surtick clic Image6\nfenetre surtick cellule g1 " + std::to_string(jour) +
                " 0\nfenetre surtick clic Image7\nfenetre surtick touche Esc\n"
                "fenetre clotcaiss attente 500\nfenetre clotcaiss clic bt_prog 0\nfenetre clotcaiss clic bt_prog 1\n"
                "fenetre doubleoui clic fond 0\nfenetre doubleoui clic fond 1\nfenetre doubleoui clic bt_prog 0\n"
                "fenetre ticv clic Image2\nfenetre ticv clic Image1\ntouche F11\n");
  };
  // After a Z the till ends through its launcher, which starts it again in the program folder.
  // Each starts the next there before it ends: the next run waits until no program runs in that
  // folder (the test runs elsewhere) and neither lock is held (within twenty seconds).
  auto dans_le_dossier = [&] {
    std::error_code ec;
    const fs::path dossier = fs::canonical(prog, ec);
    for (const auto& e : fs::directory_iterator("/proc", ec)) {
      const std::string nom = e.path().filename().string();
      if (nom.empty() || nom.find_first_not_of("0123456789") != std::string::npos || std::stol(nom) == getpid())
        continue;
      std::error_code el;
      if (fs::read_symlink(e.path() / "cwd", el) == dossier && !el) return true;
    }
    return false;
  };
  auto attend_relance = [&] {
    EXPECT_TRUE(e2e::attend_que(
        [&] {
          return !dans_le_dossier() && !sys::instance_running(prog, "qzilien") &&
                 !sys::instance_running(prog, "Brelun_Caisse");
        },
        std::chrono::seconds(20)))
        << "le lanceur ou la caisse relancée tourne encore";
  };
  // The past day closed by its Z.
  z(4);
  ASSERT_NE(read_all(erreurs).find("[ticv] "), std::string::npos) << read_all(erreurs);
  attend_relance();
  ASSERT_EQ(vend(), 0);
  ASSERT_EQ(demarre(), 0);
  ASSERT_EQ(lignes(), 4);
  ASSERT_FALSE(message_avec("anomalie")) << read_all(erreurs);
  const auto sain = instantane();
  const std::string journal_sain = read_all(chemin("W_CAI028.WDO"));
  auto change = [&](long enregistrement, size_t offset, const std::string& octets) {
    recfile::File f(chemin("W_CAI028.WDO"), 192);
    std::string r = f.read(enregistrement);
    r.replace(offset, octets.size(), octets);
    ASSERT_TRUE(f.write(enregistrement, r));
  };
  // The seal warning of a report names line `ligne` alone.
  auto nomme = [](const std::string& edition, const std::string& ligne) {
    const size_t p = edition.find("ligne(s) : " + ligne);
    return p != std::string::npos && !std::isdigit(static_cast<unsigned char>(edition[p + 11 + ligne.size()]));
  };
  struct Cas {
    const char* quoi;
    long enregistrement;
    size_t offset;
    std::string octets;
  };
  const std::vector<Cas> cas = {
      {"montant d'une ligne d'un jour passé", 2, 80, std::string(1, static_cast<char>(journal_sain[192 + 80] ^ 0x10))},
      {"total redaté", 5, 0, "01-01-2020"},
      {"vendeur du total", 5, 126, "99"},
      {"détail du règlement", 5, 90, "CB 1.20|"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    restaure(sain);
    ASSERT_NO_FATAL_FAILURE(change(c.enregistrement, c.offset, c.octets));
    const std::string ligne = std::to_string(c.enregistrement - 1);
    const std::string nom = "Ligne " + ligne + " (enregistrement " + std::to_string(c.enregistrement) + ")";

    // The coherence check: tools menu, its maintenance group, the expert menu, the procedure
    // chosen and confirmed twice.
    fs::remove(prog + "Verifcor.txt");
    EXPECT_EQ(joue("fenetre menuexp clic bt_prog 1\n"
                   "fenetre menuexp choix combo1 Vérifier la cohérence des écritures\nfenetre menuexp clic bt_prog 2\n"
                   "fenetre doubleoui clic fond 0\nfenetre doubleoui clic fond 1\nfenetre doubleoui clic bt_prog 0\n"
                   "fenetre doubleoui clic fond 0\nfenetre doubleoui clic fond 1\nfenetre doubleoui clic bt_prog 0\n"
                   "alt F9\nclic menu_groupe 7\nclic entree 1\n"),
              0);
    std::string sortie = read_all(erreurs);
    const std::string rapport = cp1252::decode(read_all(prog + "Verifcor.txt"));
    EXPECT_TRUE(txt::starts_with(rapport, "ATTENTION : sceaux invalides")) << rapport << sortie;
    EXPECT_NE(rapport.find(nom), std::string::npos) << rapport << sortie;

    // The closure of the past month (tools menu, its closures group), confirmed by the typed
    // "OUI": its trace and its seal event name the line.
    fs::remove(chemin(CAISSE::nom_trace_cloture));
    EXPECT_EQ(joue("fenetre form97 texte OUI\nalt F9\nclic menu_groupe 5\nclic entree 0\n"), 0);
    sortie = read_all(erreurs);
    EXPECT_NE(sortie.find("Vous allez clôturer le mois " + passe.substr(3)), std::string::npos) << sortie;
    const std::string trace = cp1252::decode(read_all(chemin(CAISSE::nom_trace_cloture)));
    EXPECT_NE(trace.find("ATTENTION : sceaux invalides"), std::string::npos) << trace << sortie;
    EXPECT_TRUE(nomme(trace, ligne)) << trace << sortie;
    EXPECT_TRUE(nomme(evenement_sceaux("Clôture mensuelle"), ligne)) << sortie;

    // The X of the day on the screen, exported from there as the cashier can.
    fs::remove(prog + "export_ca.txt");
    EXPECT_EQ(x(1), 0);
    std::string edition = cp1252::decode(read_all(prog + "export_ca.txt"));
    EXPECT_NE(edition.find("'X' à"), std::string::npos) << read_all(erreurs);
    EXPECT_NE(edition.find("sceaux invalides, 1"), std::string::npos) << edition;
    EXPECT_TRUE(nomme(edition, ligne)) << edition;

    // The Z of the day: named on its print, or refused naming the line (a total moved out of the
    // day leaves it without a ticket).
    fs::remove(prog + "export_ca.txt");
    z(1);
    sortie = read_all(erreurs);
    attend_relance();
    edition = cp1252::decode(read_all(prog + "export_ca.txt"));
    const size_t refus = sortie.find("cette journée ne peut pas être clôturée");
    if (refus == std::string::npos) {
      EXPECT_NE(edition.find("'Z' à"), std::string::npos) << sortie;
      EXPECT_TRUE(nomme(edition, ligne)) << edition;
    } else {
      EXPECT_TRUE(nomme(sortie.substr(refus), ligne)) << sortie;
    }
  }
}

// A start while another program holds the journal's lock says the journal is busy and finds
// nothing; the lines are checked at the next start, and one changed meanwhile is named.
TEST_F(FichierEndommage, AStartUnderAHeldJournalLockChecksTheLinesAtTheNextStart) {
  ASSERT_EQ(vend(), 0);
  {
    recfile::File j(chemin("W_CAI028.WDO"), 192);
    auto verrou = j.lock();
    ASSERT_TRUE(verrou.owns());
    ASSERT_EQ(demarre(), 0);
  }
  std::string sortie = read_all(erreurs);
  EXPECT_TRUE(message_avec("occupé")) << sortie;
  EXPECT_TRUE(message_avec("prochain démarrage")) << sortie;
  EXPECT_EQ(sortie.find("Contrôle des sceaux du journal des ventes : "), std::string::npos) << sortie;
  {
    recfile::File j(chemin("W_CAI028.WDO"), 192);
    std::string total = j.read(3);
    total.replace(86, 3, "CB ");
    ASSERT_TRUE(j.write(3, total));
  }
  ASSERT_EQ(demarre(), 0);
  sortie = read_all(erreurs);
  EXPECT_TRUE(message_avec("Contrôle des sceaux du journal des ventes : 1 anomalie(s) depuis la ligne 1.")) << sortie;
  EXPECT_TRUE(message_avec("Ligne 2 (enregistrement 3)")) << sortie;
}

// Damaged stores met by the till: a message box names the file, the file is copied beside once
// however often it is met, numbering never starts again, and no sale is journalled on a damaged
// journal, article file or protected store. A lost or damaged key index is rebuilt by the start and
// the sale finds its article.
TEST_F(FichierEndommage, DamagedStoresAreCopiedToldAndNeverRestartTheNumbering) {
  // The first start builds the key index.
  tete_script = "fenetre reindex attente 2000\n";
  ASSERT_EQ(vend(), 0);
  ASSERT_EQ(lignes(), 2);
  const auto sain = instantane();
  struct Cas {
    const char* nom;
    bool programme;  // the file lies in the program folder
    std::function<std::string(const std::string&)> abime;
    bool vente_refusee;
    bool supprime = false;
    bool copie_exacte = true;  // false: the till writes the file between its damage and its copy
  };
  const std::vector<Cas> cas = {
      {"WggytrE23.wdo", false, [](const std::string& f) { return bruit(f.size(), 23); }, true},
      {"WggytrE23.wdo", false, [](const std::string& f) { return f.substr(0, 50); }, true},
      {"WggytrE23.wdo", false, [](const std::string& f) { return f.substr(0, 100); }, true},
      {"WggytrE23.wdo", false, [](const std::string&) { return std::string(); }, true, true},
      {"switch63.wdo", false, [](const std::string& f) { return bruit(f.size(), 63); }, false},
      {"switch63.wdo", false, [](const std::string& f) { return f.substr(0, 100); }, false},
      {"switch63.wdo", false, [](const std::string&) { return std::string(); }, false, true},
      {"w_cai020.wdo", false,
       [](const std::string& f) { return f.substr(0, 249 * 20) + bruit(20 * 20, 249) + f.substr(269 * 20); }, false,
       false, false},
      {"W_caiind.WDO", false, [](const std::string& f) { return bruit(f.size(), 22); }, false},
      {"W_caiind.WDO", false, [](const std::string&) { return std::string(); }, false, true},
      {"WFICH142.WDO", true, [](const std::string& f) { return f.substr(0, 300); }, false},
      {"WFICH142.WDO", true, [](const std::string&) { return std::string(); }, false, true},
      {"w_caiar4.wdo", false, [](const std::string&) { return std::string(); }, true},
      {"w_caiar4.wdo", false, [](const std::string& f) { return f.substr(0, 300); }, true},
      {"w_caiar4.wdo", false, [](const std::string& f) { return bruit(f.size(), 4); }, true},
      // The article's own card of random bytes under a sound header: its record check refuses it.
      {"w_caiar4.wdo", false,
       [](const std::string& f) { return f.substr(0, 5 * 256) + bruit(256, 5) + f.substr(6 * 256); }, true},
      {"W_CAI028.WDO", false, [](const std::string&) { return std::string(); }, true},
      {"W_CAI028.WDO", false, [](const std::string& f) { return f.substr(0, 100); }, true},
      {"W_CAI028.WDO", false, [](const std::string& f) { return bruit(f.size(), 28); }, true},
  };
  for (const Cas& c : cas) {
    restaure(sain);
    const std::string fichier = recfile::resolve((c.programme ? prog : donnees) + c.nom);
    const std::string abime = c.abime(read_all(fichier));
    SCOPED_TRACE(std::string(c.nom) + " " + (c.supprime ? "supprimé" : std::to_string(abime.size())));
    // The index rebuild the start shows runs on its timer.
    tete_script = std::string(c.nom) == "W_caiind.WDO" ? "fenetre reindex attente 2000\n" : "";
    if (c.supprime)
      fs::remove(fichier);
    else
      write_all(fichier, abime);
    EXPECT_EQ(vend(), 0);
    EXPECT_TRUE(message_avec(c.nom)) << read_all(erreurs);
    EXPECT_EQ(vend(), 0);
    if (c.copie_exacte)
      EXPECT_EQ(copies(c.nom), c.supprime ? std::vector<std::string>{} : std::vector<std::string>{abime});
    else
      EXPECT_FALSE(copies(c.nom).empty());
    if (c.supprime && std::string(c.nom) == "WggytrE23.wdo") {
      EXPECT_FALSE(fs::exists(fichier)) << "a lost store is not made anew";
    }
    if (std::string(c.nom) == "W_CAI028.WDO") {
      EXPECT_EQ(read_all(fichier), abime) << "the damaged journal is kept as it is";
      continue;
    }
    const std::vector<int32_t> n = numeros();
    if (c.vente_refusee) {
      EXPECT_EQ(n, (std::vector<int32_t>{1, 1}));
    } else {
      ASSERT_EQ(n.size(), 6u) << read_all(erreurs);
      EXPECT_EQ(n[2], 2);
      EXPECT_EQ(n[4], 3);
    }
  }
}

// A power-cut journal whose count is no number is copied beside and told when the sales screen
// opens; its sound entries are kept and the sale goes on.
TEST_F(FichierEndommage, ADamagedPowerCutJournalIsCopiedToldAndTheSaleGoesOn) {
  ASSERT_EQ(vend(), 0);
  const auto entree = [](const std::string& debut) {
    return debut + std::string(256 - 2 - debut.size(), ' ') + "\r\n";
  };
  const std::string abime = entree("0x?0 ") + entree("00001EV") + entree("00001LV");
  write_all(prog + "W_seco99se.wdo", abime);
  EXPECT_EQ(vend(), 0);
  EXPECT_TRUE(message_avec("W_seco99se.wdo est endommagé")) << read_all(erreurs);
  EXPECT_EQ(copies("W_seco99se.wdo"), std::vector<std::string>{abime});
  EXPECT_EQ(lignes(), 4) << read_all(erreurs);
}

// An emptied "wfichdir.wdo" names no data folder: the till says so and stops, and no first run
// makes a new empty shop in the program folder.
TEST_F(FichierEndommage, AnEmptiedDataFolderFileStopsTheTillWithoutAFirstRun) {
  ASSERT_EQ(vend(), 0);
  const std::string fichier_dossier = recfile::resolve(prog + "wfichdir.wdo");
  ASSERT_TRUE(fs::exists(fichier_dossier));
  write_all(fichier_dossier, "");
  EXPECT_EQ(vend(), 1);
  EXPECT_TRUE(message_avec("Le fichier wfichdir.wdo du dossier du programme est vide")) << read_all(erreurs);
  EXPECT_FALSE(fs::exists(recfile::resolve(prog + "w_cai020.wdo"))) << "no first run in the program folder";
  EXPECT_FALSE(fs::exists(recfile::resolve(prog + "W_CAI028.WDO")));
  EXPECT_EQ(read_all(fichier_dossier), "");
  EXPECT_EQ(lignes(), 2);
}

// Damaged copies of every file of a folder that has sold (a byte flipped in its first record, cut
// inside a record, random bytes, emptied, its first record's counts set past the end): each met
// by a start and one sale, within a time limit, never hangs nor crashes the till.
TEST_F(FichierEndommage, DamagedCopiesOfEveryFileNeverHangNorCrashTheTill) {
  tete_script = "fenetre reindex attente 2000\n";
  ASSERT_EQ(vend(), 0);
  ASSERT_EQ(vend(), 0);
  tete_script.clear();
  // The loyalty offers, which the start reads: a header counting one offer.
  std::string offres(2 * 256, ' ');
  recfile::put_i32(offres, 105, 1);
  write_all(chemin("w_offd98.wdo"), offres);
  const auto sain = instantane();
  // Every file of the data folder and the record files of the program folder; its
  // single-instance lock and the file naming the data folder (whose damage stops the till, told)
  // are none.
  std::vector<std::string> noms;
  for (const auto& [chemin_fichier, octets] : sain) {
    const std::string court = txt::lcase(fs::path(chemin_fichier).filename().string());
    const bool fiches_programme = fs::path(court).extension() == ".wdo" && court != "wfichdir.wdo";
    if (!octets.empty() && (txt::starts_with(chemin_fichier, donnees) || fiches_programme))
      noms.push_back(chemin_fichier);
  }
  ASSERT_GE(noms.size(), 14u);
  const std::vector<std::pair<const char*, std::function<std::string(const std::string&, unsigned)>>> abimes = {
      {"octet inversé", [](std::string f, unsigned graine) {
         f[std::mt19937(graine)() % std::min<size_t>(f.size(), 256)] ^= 0x5a;
         return f;
       }},
      {"coupé", [](const std::string& f, unsigned) { return f.substr(0, f.size() / 2 + 7); }},
      {"hasard", [](const std::string& f, unsigned graine) { return bruit(f.size(), graine); }},
      {"vidé", [](const std::string&, unsigned) { return std::string(); }},
      {"comptes au-delà", [](std::string f, unsigned) {
         // The count places of the record files' first records (index, articles, journal, memos, cards).
         for (int k : {16, 20, 105, 118, 233, 254})
           if (static_cast<size_t>(k) + 4 <= f.size()) recfile::put_i32(f, k, INT32_MAX);
         return f;
       }},
  };
  const std::string touches = base.file("touches.txt");
  write_all(touches, std::string("texte ") + code_barre + "\ntouche Enter\ntouche F3\n");
  // Files whose damage can be seen (a header, a count, a size): the store's other places and the
  // editions carry no check of their own.
  const std::set<std::string> gardes = {"w_cai038.wdo",  "w_offd98.wdo", "w86me186.wdo", "wbignote.wdo", "w_caiind.wdo",
                                        "w_tcppr96.wdo", "w_caur44.wdo", "w_kq4123.wdo", "lowaff99.wdo"};
  unsigned graine = 1;
  for (const std::string& nom : noms) {
    std::set<std::string> essayes = {sain.at(nom)};  // a damage that leaves the bytes as they were is none
    for (const auto& [quoi, abime] : abimes) {
      SCOPED_TRACE(nom + " " + quoi);
      const std::string abimes_octets = abime(sain.at(nom), ++graine);
      if (!essayes.insert(abimes_octets).second) continue;
      restaure(sain);
      write_all(nom, abimes_octets);
      const int statut = e2e::attend(e2e::lance(prog, {{"CAISSE_SANS_ECRAN", "1"}, {"CAISSE_TOUCHES", touches}}, erreurs),
                                     std::chrono::seconds(20));
      EXPECT_NE(statut, -1) << "hung or crashed\n" << read_all(erreurs).substr(0, 2000);
      // These stores are never written over their damage without a copy beside.
      const std::string court = fs::path(nom).filename().string();
      if (gardes.count(txt::lcase(court)) && !abimes_octets.empty() && read_all(nom) != abimes_octets) {
        const std::vector<std::string> c = copies(court);
        EXPECT_NE(std::find(c.begin(), c.end(), abimes_octets), c.end()) << "written over without a copy";
      }
    }
  }
}

// The repair alone, run by the test above in a process of its own under the write-fault library.
TEST(ReparationSeule, DISABLED_RepareLeDossierNomme) {
  const char* dossier = std::getenv("CAISSE_DOSSIER_REPARE");
  if (!dossier) GTEST_SKIP();
  g.chemin_donnees = dossier;
  ASSERT_TRUE(Modclclry::prepare_cle(false)) << Modclclry::erreur();
  std::string compte_rendu;
  CAISSE::repare_derniere_ligne(compte_rendu);
  std::cout << compte_rendu << std::endl;
}

}  // namespace
