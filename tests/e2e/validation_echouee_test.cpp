// A validation that fails, run by the real till on a prepared folder: whatever failed (a full
// disk, a failing write or flush of the journal or of its extension, a journal that cannot be
// opened for writing, its lock held by another program past the limit), F3 says so, the ticket
// stays current as it was, F3 again journals it once, and the journal holds what was sold.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

#include "common/base/cp1252.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/journal_records.h"
#include "common/integrity/Modclclry.h"
#include "tests/e2e/dossier_vente.h"

namespace {

using namespace e2e;  // the sale tests' folder, program runs and file helpers

struct Panne {
  const char* nom;
  std::map<std::string, std::string> variables;  // for the write seam; empty: the lock is held
  const char* dit = "";                          // what the failure's message tells, besides
};
void PrintTo(const Panne& p, std::ostream* os) { *os << p.nom; }

class ValidationEchouee : public e2e::VenteComplete, public ::testing::WithParamInterface<Panne> {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}, {20, "0"}}, {{92, 0}})); }
  std::string chemin(const char* nom) { return recfile::resolve(donnees + nom); }

  // The tickets of the journal: number, lines and total, in journal order.
  struct Ticket {
    int32_t numero = 0;
    int lignes = 0;
    double total = 0;
  };
  std::vector<Ticket> tickets() {
    recfile::File j(chemin("W_CAI028.WDO"), 192);
    const long n = recfile::get_i32(j.read(1), 118);
    std::vector<Ticket> out;
    for (long k = 1; k <= n; ++k) {
      const enr_journal_ventes l = enr_journal_ventes::decode(j.read(k + 1));
      if (out.empty() || out.back().numero != l.num_ticket || out.back().total != 0) out.push_back({l.num_ticket});
      if (l.type == "T") out.back().total += l.montant;
      else ++out.back().lignes;
    }
    return out;
  }
};

size_t occurrences(const std::string& texte, const std::string& cherche) {
  size_t n = 0;
  for (size_t p = texte.find(cherche); p != std::string::npos; p = texte.find(cherche, p + 1)) ++n;
  return n;
}

// The write seam preloaded into the till: the first call of that kind on that file after the
// article is rung up (its power-cut entry written) fails with that error.
std::map<std::string, std::string> seam(const char* fichier, const char* erreur, const char* appels) {
  return {{"LD_PRELOAD", CAISSE_ECRITURE_ECHOUEE},
          {"CAISSE_ECHEC_FICHIERS", fichier},
          {"CAISSE_ECHEC_ERREUR", erreur},
          {"CAISSE_ECHEC_APPELS", appels},
          {"CAISSE_ECHEC_ARME", "W_seco99se.wdo"},
          {"CAISSE_ECHEC_FOIS", "1"}};
}

TEST_P(ValidationEchouee, TheTicketStaysCurrentAndTheNextF3JournalsItOnce) {
  const Panne& panne = GetParam();
  const std::string touches = base.file("touches.txt");
  // One article, F3 that fails, the ticket shown, F3 again; then a second ticket of its own.
  write_all(touches, std::string("texte ") + code_barre + "\ntouche Enter\ntouche F3\necran\ntouche F3\ntexte " +
                         code_barre + "\ntouche Enter\ntouche F3\n");
  std::map<std::string, std::string> v = panne.variables;
  v["CAISSE_TOUCHES"] = touches;
  recfile::File autre;
  recfile::File::Lock verrou;
  std::thread liberation;
  if (!v.count("LD_PRELOAD")) {
    // Another program holds the journal's lock until the till has told its failure.
    ASSERT_TRUE(autre.open(chemin("W_CAI028.WDO"), 192));
    verrou = autre.lock();
    ASSERT_TRUE(verrou.owns()) << autre.error();
    liberation = std::thread([&] {
      const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      while (std::chrono::steady_clock::now() < fin && read_all(erreurs).find("Problème (mod1058)") == std::string::npos)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      verrou = recfile::File::Lock();
    });
  }
  const int statut = execute(prog, v, erreurs);
  if (liberation.joinable()) liberation.join();
  const std::string sortie = read_all(erreurs);
  ASSERT_EQ(statut, 0) << sortie;

  EXPECT_EQ(occurrences(sortie, "Problème (mod1058)"), 1u) << sortie;
  EXPECT_NE(sortie.find(panne.dit), std::string::npos) << sortie;
  EXPECT_EQ(sortie.find("Pas de ticket en cours"), std::string::npos) << sortie;
  // After the failed F3 the ticket is its article alone, as before the key.
  EXPECT_EQ(occurrences(sortie, "[ticket] "), 1u) << sortie;
  EXPECT_NE(sortie.find("[ticket] BAGUETTE"), std::string::npos) << sortie;

  const std::vector<Ticket> t = tickets();
  ASSERT_EQ(t.size(), 2u) << sortie;
  EXPECT_EQ(t[0].numero, 1);
  EXPECT_EQ(t[1].numero, 2);
  double total = 0;
  for (const Ticket& k : t) {
    EXPECT_EQ(k.lignes, 1) << "ticket " << k.numero;
    total += k.total;
  }
  EXPECT_DOUBLE_EQ(total, 2.40);
  EXPECT_EQ(fs::file_size(chemin("W_CAI028.WDO")), 5u * 192);
  EXPECT_EQ(fs::file_size(chemin("W_CSIS28.WDO")), 5u * 384);
}

INSTANTIATE_TEST_SUITE_P(
    Pannes, ValidationEchouee,
    ::testing::Values(Panne{"disque_plein", seam("W_CAI028.WDO", "ENOSPC", "ecriture")},
                      Panne{"vidage_du_journal", seam("W_CAI028.WDO", "EIO", "vidage")},
                      Panne{"extension_en_erreur", seam("W_CSIS28.WDO", "EIO", "ecriture")},
                      // A journal turned read-only under the till (its share remounted so): the
                      // handle kept open from the last ticket has its write refused.
                      Panne{"journal_en_lecture_seule", seam("W_CAI028.WDO", "EROFS", "ecriture")},
                      Panne{"lecture_du_journal", seam("W_CAI028.WDO", "EIO", "lecture"),
                            "donnees/W_CAI028.WDO (enregistrement 1 : "},
                      Panne{"verrou_tenu", {}}),
    [](const ::testing::TestParamInfo<Panne>& i) { return std::string(i.param.nom); });

}  // namespace

namespace {

// Entries of the power-cut journal as the till writes them: 5-digit ticket, kind, status, text.
std::string entree_coupure(const std::string& ticket, char type, const std::string& texte) {
  std::string e = ticket + type + ' ' + texte.substr(0, 220);
  e.resize(254, ' ');
  return e + "\r\n";
}

std::string tete_coupure(size_t entrees) {
  char n[8];
  std::snprintf(n, sizeof n, "%05zu", entrees);
  std::string t = n;
  t.resize(254, ' ');
  return t + "\r\n";
}

class TicketsInterrompus : public ValidationEchouee {};

// Three tickets cut short: 1 and 3 with their article (1 also with the screen's totals lines),
// 2 before its first line. At the next start 1 then 3 are offered and each journalled once with
// its article alone; 2 is voided in the event journal.
TEST_F(TicketsInterrompus, AreOfferedInNumberOrderAndAnEmptyOneIsVoided) {
  const std::string touches = base.file("touches.txt");
  write_all(touches, std::string("texte ") + code_barre + "\ntouche Enter\n");
  ASSERT_EQ(execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs), 0) << read_all(erreurs);
  const std::string journal = recfile::resolve(prog + "W_seco99se.wdo");
  const std::string octets = read_all(journal);
  ASSERT_EQ(octets.substr(0, 5), "00002");
  const std::string entete = octets.substr(256 + 7, 220), ligne = octets.substr(512 + 7, 220);
  ASSERT_EQ(octets.substr(256, 6), "00001E");
  auto legende = [&](const char* numero) { return entete.substr(0, 18) + numero + entete.substr(23); };
  const std::string separateur = std::string(22, ' ') + "----------";
  const std::string total = "Total à règler        1.20 ESP";
  std::vector<std::string> e = {entree_coupure("00003", 'E', legende("00003")), entree_coupure("00003", 'L', ligne),
                                entree_coupure("00002", 'E', legende("00002")),
                                entree_coupure("00001", 'E', legende("00001")), entree_coupure("00001", 'L', ligne),
                                entree_coupure("00001", 'L', separateur), entree_coupure("00001", 'L', cp1252::encode(total))};
  std::string fichier = tete_coupure(e.size());
  for (const std::string& x : e) fichier += x;
  write_all(journal, fichier);
  g.chemin_donnees = donnees;
  ASSERT_TRUE(Modclclry::prepare_cle(false)) << Modclclry::erreur();
  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(9, 2, 8, "--00003"));
  ASSERT_TRUE(Modclclry::ouvre_journal_evenements());
  const long evenements = Modclclry::nombre_entrees_journal();

  write_all(touches,
            "fenetre editick clic bt_prog 1\necran\nfenetre editick clic bt_prog 1\ntouche F3\necran\ntouche F3\n");
  ASSERT_EQ(execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs), 0) << read_all(erreurs);
  const std::string sortie = read_all(erreurs);
  const size_t un = sortie.find(cp1252::decode(legende("00001").substr(0, 23)));
  const size_t trois = sortie.find(cp1252::decode(legende("00003").substr(0, 23)));
  EXPECT_NE(un, std::string::npos) << sortie;
  EXPECT_NE(trois, std::string::npos) << sortie;
  EXPECT_LT(un, trois) << sortie;
  EXPECT_EQ(sortie.find("----------\n"), std::string::npos) << "no totals line brought back\n" << sortie;

  const std::vector<Ticket> t = tickets();
  ASSERT_EQ(t.size(), 2u) << sortie;
  EXPECT_EQ(t[0].numero, 1);
  EXPECT_EQ(t[1].numero, 3);
  for (const Ticket& k : t) {
    EXPECT_EQ(k.lignes, 1) << "ticket " << k.numero;
    EXPECT_DOUBLE_EQ(k.total, 1.20) << "ticket " << k.numero;
  }
  ASSERT_TRUE(Modclclry::ouvre_journal_evenements());
  std::vector<std::string> nouveaux;
  for (long k = evenements + 1; k <= Modclclry::nombre_entrees_journal(); ++k)
    nouveaux.push_back(Modclclry::lit_entree_journal(std::to_string(k)));
  bool annule = false;
  for (const std::string& x : nouveaux)
    annule |= txt::starts_with(x, "G5") && x.find("Ticket n° 2 annulé : abandonné après coupure") != std::string::npos;
  EXPECT_TRUE(annule) << ::testing::PrintToString(nouveaux);
}

}  // namespace

namespace {

// A ticket left open by a failed validation, then its power-cut journal deleted or emptied before
// the next start: that start tells the ticket lost, voids its number in the event journal, and a
// later start says nothing more.
class JournalCoupurePerdu : public ValidationEchouee {};

TEST_P(JournalCoupurePerdu, TheOpenTicketIsToldAndItsNumberVoided) {
  const bool vide = std::string(GetParam().nom) == "vide";
  const std::string touches = base.file("touches.txt");
  write_all(touches, std::string("texte ") + code_barre + "\ntouche Enter\ntouche F3\n");
  std::map<std::string, std::string> v = seam("W_CAI028.WDO", "ENOSPC", "ecriture");
  v["CAISSE_ECHEC_FOIS"] = "0";
  v["CAISSE_TOUCHES"] = touches;
  ASSERT_EQ(execute(prog, v, erreurs), 0) << read_all(erreurs);
  ASSERT_NE(read_all(erreurs).find("Problème (mod1058)"), std::string::npos) << read_all(erreurs);
  ASSERT_TRUE(tickets().empty());
  // The post's open-ticket marker names the ticket, whose entries only the power-cut journal holds.
  std::string marque;
  for (const auto& e : fs::directory_iterator(donnees))
    if (txt::starts_with(txt::ucase(e.path().filename().string()), "W_TKO")) marque = read_all(e.path().string());
  ASSERT_FALSE(marque.empty());
  const long numero = static_cast<long>(txt::val(txt::left(marque, 5)));
  ASSERT_GT(numero, 0);
  const std::string journal = recfile::resolve(prog + "W_seco99se.wdo");
  ASSERT_TRUE(fs::exists(journal));
  if (vide)
    write_all(journal, "");
  else
    fs::remove(journal);

  g.chemin_donnees = donnees;
  ASSERT_TRUE(Modclclry::ouvre_journal_evenements());
  const long evenements = Modclclry::nombre_entrees_journal();
  const std::string annule = "Ticket n° " + std::to_string(numero) + " annulé : journal de coupure perdu";
  const std::string dit = "Le ticket n° " + std::to_string(numero) + " était ouvert sur ce poste";
  const auto annulations = [&] {
    EXPECT_TRUE(Modclclry::ouvre_journal_evenements());
    int n = 0;
    for (long k = evenements + 1; k <= Modclclry::nombre_entrees_journal(); ++k) {
      const std::string x = Modclclry::lit_entree_journal(std::to_string(k));
      n += txt::starts_with(x, "G5") && x.find(annule) != std::string::npos;
    }
    return n;
  };
  write_all(touches, "ecran\n");
  for (int demarrage = 1; demarrage <= 2; ++demarrage) {
    SCOPED_TRACE("démarrage " + std::to_string(demarrage));
    ASSERT_EQ(execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs), 0) << read_all(erreurs);
    const std::string sortie = read_all(erreurs);
    EXPECT_EQ(sortie.find(dit) != std::string::npos, demarrage == 1) << sortie;
    EXPECT_EQ(annulations(), 1) << sortie;
  }
  EXPECT_TRUE(tickets().empty());
}

INSTANTIATE_TEST_SUITE_P(Pertes, JournalCoupurePerdu, ::testing::Values(Panne{"supprime", {}}, Panne{"vide", {}}),
                         [](const ::testing::TestParamInfo<Panne>& i) { return std::string(i.param.nom); });

}  // namespace

namespace {

// The disk full under the power-cut journal while 24 articles are rung up: the first of lines 7
// to 12 is told, the others fail in silence, and the 18 others reach the journal. The till
// stopped there, its next start gives the ticket back and names the lines it lacks, with what
// they came to.
TEST_F(TicketsInterrompus, TheRecoveryNamesTheLinesAFullDiskKeptOut) {
  const std::string touches = base.file("touches.txt");
  std::string sonne;
  for (int i = 0; i < 24; ++i) sonne += std::string("texte ") + code_barre + "\ntouche Enter\n";
  write_all(touches, sonne);
  // The header entry takes three writes (the file's count, the entry, its count), each line two;
  // a line refused stops at its entry, whose note of the lines rung in the header fails too.
  std::map<std::string, std::string> v = seam("W_seco99se.wdo", "ENOSPC", "ecriture");
  v["CAISSE_ECHEC_APRES"] = std::to_string(3 + 6 * 2);
  v["CAISSE_ECHEC_FOIS"] = std::to_string(6 * 2);
  v["CAISSE_TOUCHES"] = touches;
  ASSERT_EQ(execute(prog, v, erreurs), 0) << read_all(erreurs);
  std::string sortie = read_all(erreurs);
  EXPECT_EQ(occurrences(sortie, "Problème (mod1051)"), 1u) << sortie;

  write_all(touches, "fenetre editick clic bt_prog 1\necran\n");
  ASSERT_EQ(execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs), 0) << read_all(erreurs);
  sortie = read_all(erreurs);
  EXPECT_NE(sortie.find("Il semble que le logiciel n'a pas pu enregistrer le ticket"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("Les lignes 7 à 12 de ce ticket n'ont pas pu être enregistrées dans le journal de coupure (6 "
                        "lignes, 7.20 en tout) : elles manquent au ticket récupéré, ressaisissez-les avant de le "
                        "valider."),
            std::string::npos)
      << sortie;
  EXPECT_EQ(occurrences(sortie, "[ticket] BAGUETTE"), 18u) << sortie;
}

}  // namespace

namespace {

// The disk full for good under the power-cut journal after 6 of 24 articles: the file takes no
// more bytes, though its records can still be rewritten. The next start gives the 6 back and
// names the 18 rung after them, with what they came to.
TEST_F(TicketsInterrompus, TheRecoveryNamesTheLastLinesALastingFullDiskKeptOut) {
  const std::string touches = base.file("touches.txt");
  std::string sonne;
  for (int i = 0; i < 24; ++i) sonne += std::string("texte ") + code_barre + "\ntouche Enter\n";
  write_all(touches, sonne);
  // The header entry makes the file grow twice (its count, the entry), each line once.
  std::map<std::string, std::string> v = seam("W_seco99se.wdo", "ENOSPC", "croissance");
  v["CAISSE_ECHEC_APRES"] = std::to_string(2 + 6);
  v["CAISSE_ECHEC_FOIS"] = "0";
  v["CAISSE_TOUCHES"] = touches;
  ASSERT_EQ(execute(prog, v, erreurs), 0) << read_all(erreurs);
  std::string sortie = read_all(erreurs);
  EXPECT_EQ(occurrences(sortie, "Problème (mod1051)"), 1u) << sortie;
  ASSERT_EQ(fs::file_size(recfile::resolve(prog + "W_seco99se.wdo")), 8u * 256) << sortie;

  write_all(touches, "fenetre editick clic bt_prog 1\necran\n");
  ASSERT_EQ(execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs), 0) << read_all(erreurs);
  sortie = read_all(erreurs);
  EXPECT_NE(sortie.find("Il semble que le logiciel n'a pas pu enregistrer le ticket"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("Les lignes 7 à 24 de ce ticket n'ont pas pu être enregistrées dans le journal de coupure "
                        "(18 lignes, 21.60 en tout) : elles manquent au ticket récupéré, ressaisissez-les avant de "
                        "le valider."),
            std::string::npos)
      << sortie;
  EXPECT_EQ(occurrences(sortie, "[ticket] BAGUETTE"), 6u) << sortie;
}

}  // namespace

namespace {

// A ticket of lines 9 to 12 whose total line is torn by a power cut, flagged by the next start's
// check, repaired, then the next ticket rung up and the day's X and Z exported from the reports
// screen: neither flags a seal, the next ticket's sound lines (9 to 12 again) included, the Z
// writes no seal event, and its closure event names the day's lines 1 to 12.
TEST_F(ValidationEchouee, ATornTicketRepairedThenTheNextTicketLeavesTheXAndTheZClean) {
  const std::string touches = base.file("touches.txt");
  const auto joue = [&](const std::string& script) {
    write_all(touches, script);
    return execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs);
  };
  std::string trois;
  for (int i = 0; i < 3; ++i) trois += std::string("texte ") + code_barre + "\ntouche Enter\n";
  for (int t = 0; t < 3; ++t) ASSERT_EQ(joue(trois + "touche F3\n"), 0) << read_all(erreurs);
  ASSERT_EQ(tickets().size(), 3u);
  const std::string entier = read_all(chemin("W_CAI028.WDO"));
  ASSERT_EQ(entier.size(), 13u * 192);
  write_all(chemin("W_CAI028.WDO"), entier.substr(0, 12 * 192 + 50));
  // The start after the cut finds the torn line.
  ASSERT_EQ(joue("ecran\n"), 0) << read_all(erreurs);
  g.chemin_donnees = donnees;
  ASSERT_TRUE(Modclclry::prepare_cle(false)) << Modclclry::erreur();
  std::string compte_rendu;
  ASSERT_TRUE(CAISSE::repare_derniere_ligne(compte_rendu)) << compte_rendu;
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  ASSERT_EQ(tickets().size(), 2u) << compte_rendu;
  ASSERT_TRUE(Modclclry::ouvre_journal_evenements());
  const long evenements = Modclclry::nombre_entrees_journal();

  // The next ticket takes lines 9 to 12 again, its total where the torn one stood.
  ASSERT_EQ(joue(trois + "touche F3\n"), 0) << read_all(erreurs);
  ASSERT_EQ(fs::file_size(chemin("W_CAI028.WDO")), 13u * 192);
  ASSERT_EQ(tickets().size(), 3u) << read_all(erreurs);
  const std::string export_ca = prog + "export_ca.txt";
  fs::remove(export_ca);
  ASSERT_EQ(joue("fenetre surtick clic Image6\nfenetre surtick cellule g1 1 0\nfenetre surtick clic Image8\n"
                 "fenetre surtick touche Esc\nfenetre ticv clic Image2\nfenetre ticv clic Image1\ntouche F11\n"),
            0);
  const std::string x = cp1252::decode(read_all(export_ca));
  EXPECT_NE(x.find("'X' à"), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(x.find("sceaux invalides"), std::string::npos) << x;
  fs::remove(export_ca);
  joue(
      "fenetre surtick clic Image6\nfenetre surtick cellule g1 1 0\nfenetre surtick clic Image7\n"
      "fenetre surtick touche Esc\nfenetre clotcaiss attente 500\nfenetre clotcaiss clic bt_prog 0\n"
      "fenetre clotcaiss clic bt_prog 1\nfenetre doubleoui clic fond 0\nfenetre doubleoui clic fond 1\n"
      "fenetre doubleoui clic bt_prog 0\nfenetre ticv clic Image2\nfenetre ticv clic Image1\ntouche F11\n");
  const std::string z = cp1252::decode(read_all(export_ca));
  EXPECT_NE(z.find("'Z' à"), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(z.find("sceaux invalides"), std::string::npos) << z;
  ASSERT_TRUE(Modclclry::ouvre_journal_evenements());
  std::vector<std::string> nouveaux;
  for (long k = evenements + 1; k <= Modclclry::nombre_entrees_journal(); ++k)
    nouveaux.push_back(Modclclry::lit_entree_journal(std::to_string(k)));
  EXPECT_TRUE(std::none_of(nouveaux.begin(), nouveaux.end(), [](const std::string& e) {
    return txt::starts_with(e, "G6");
  })) << ::testing::PrintToString(nouveaux);
  EXPECT_TRUE(std::any_of(nouveaux.begin(), nouveaux.end(), [](const std::string& e) {
    return e.find("Clôture 'Z' du") != std::string::npos && e.find(": lignes 1 à 12 du journal") != std::string::npos;
  })) << ::testing::PrintToString(nouveaux);
}

}  // namespace

namespace {

// A data folder the till cannot write: said at once, never taken for another post's lock.
TEST_F(ValidationEchouee, AReadOnlyDataFolderIsSaidAtOnce) {
  const std::string touches = base.file("touches.txt");
  write_all(touches, std::string("texte ") + code_barre + "\ntouche Enter\ntouche F3\n");
  std::map<std::string, std::string> v = seam("w_cai020.wdo,W_CAI028.WDO,W_CSIS28.WDO", "EROFS", "ouverture");
  v["CAISSE_ECHEC_FOIS"] = "0";
  v.erase("CAISSE_ECHEC_ARME");
  v["CAISSE_TOUCHES"] = touches;
  const auto debut = std::chrono::steady_clock::now();
  execute(prog, v, erreurs);
  const std::string sortie = read_all(erreurs);
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(15)) << sortie;
  EXPECT_NE(sortie.find("dossier des données en lecture seule"), std::string::npos) << sortie;
  EXPECT_EQ(sortie.find("occupé par un autre poste"), std::string::npos) << sortie;
  EXPECT_TRUE(tickets().empty());
}

}  // namespace

namespace {

// A payment key whose validation fails at the journal, then another key: what the real till
// journals, what the customer owes and what the receipt says follow the final payment alone.
struct Paiements {
  const char* nom;
  const char* premier;  // the key of the failed validation
  const char* second;   // the key of the one that journals the ticket
  const char* code;     // the journalled total's payment code
  double du;            // what the customer owes at the end
};
void PrintTo(const Paiements& p, std::ostream* os) { *os << p.nom; }

class ModeChangeTable : public e2e::VenteComplete, public ::testing::WithParamInterface<Paiements> {};

TEST_P(ModeChangeTable, TheRetryJournalsTheFinalPaymentAndTheAccountFollowsIt) {
  const Paiements& p = GetParam();
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}, {20, "0"}}, {{92, 0}, {79, 1}}));
  ASSERT_NO_FATAL_FAILURE(client_martin());

  const std::string touches = base.file("touches.txt");
  write_all(touches, std::string("fenetre lit_cli clic zlis 1\nfenetre gescred clic bt_prog 0\n") +
                         "fenetre lit_cli clic zlis 1\nfenetre gescred clic bt_prog 0\ntexte " + code_barre +
                         "\ntouche Enter\ntouche " + p.premier + "\necran\ntouche " + p.second + "\n");
  std::map<std::string, std::string> v = seam("W_CAI028.WDO", "ENOSPC", "ecriture");
  v["CAISSE_TOUCHES"] = touches;
  ASSERT_EQ(execute(prog, v, erreurs), 0) << read_all(erreurs);
  const std::string sortie = read_all(erreurs);
  EXPECT_NE(sortie.find("Problème (mod1058)"), std::string::npos) << sortie;

  recfile::File j(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
  ASSERT_EQ(recfile::get_i32(j.read(1), 118), 2) << sortie;
  const enr_journal_ventes total = enr_journal_ventes::decode(j.read(3));
  EXPECT_EQ(total.type, "T");
  EXPECT_EQ(txt::trim(total.code), p.code) << sortie;
  g.chemin_donnees = donnees;
  const enr_fiche apres = GES_CLI::lit_fiche_client(1);
  EXPECT_DOUBLE_EQ(txt::val(txt::left(apres.zone_compte, 10)), p.du) << sortie;
}

INSTANTIATE_TEST_SUITE_P(
    Paires, ModeChangeTable,
    ::testing::Values(Paiements{"especes_puis_credit", "F3", "F5", "CRE", 1.20},
                      Paiements{"credit_puis_especes", "F5", "F3", "ESP", 0},
                      Paiements{"carte_puis_cheque", "F1", "F2", "CHQ", 0}),
    [](const ::testing::TestParamInfo<Paiements>& i) { return std::string(i.param.nom); });

}  // namespace

namespace {

// A lasting full disk: the power-cut journal and the sales journal take nothing more. The
// ticket gets no number that would end nowhere, and the cashier is told why.
TEST_F(ValidationEchouee, ALastingFullDiskGivesNoNumberAndSaysSo) {
  const std::string touches = base.file("touches.txt");
  write_all(touches, std::string("texte ") + code_barre + "\ntouche Enter\ntouche F3\n");
  std::map<std::string, std::string> v = seam("W_CAI028.WDO,W_CSIS28.WDO,W_seco99se.wdo", "ENOSPC", "ecriture,vidage");
  v["CAISSE_ECHEC_FOIS"] = "0";
  v["CAISSE_TOUCHES"] = touches;
  ASSERT_EQ(execute(prog, v, erreurs), 0) << read_all(erreurs);
  const std::string sortie = read_all(erreurs);
  EXPECT_NE(sortie.find("Aucun nouveau ticket ne peut être numéroté"), std::string::npos) << sortie;
  EXPECT_TRUE(tickets().empty());
  g.chemin_donnees = donnees;
  ASSERT_TRUE(Modclclry::prepare_cle(false)) << Modclclry::erreur();
  EXPECT_EQ(txt::trim(Modclclry::lit_valeur_cachee(9, 2, 8)), "") << "no number taken\n" << sortie;
}

}  // namespace

namespace {

// Locks that do not keep other posts out: granted twice (kept on each machine, as some shares
// do), or a FUSE folder (sshfs), known to keep them there. The till says so at its start, naming
// the folder and why, and stops before anything is written there: every file of the folder is
// byte for byte what it was, none added, and the sales screen never opens. Each case: the seam in
// `variables`, the reason told in `dit`.
class VerrousLocaux : public ValidationEchouee {};

TEST_P(VerrousLocaux, StopTheTillBeforeAnyFileIsWritten) {
  const Panne& c = GetParam();
  const std::string touches = base.file("touches.txt");
  write_all(touches, std::string("texte ") + code_barre + "\ntouche Enter\ntouche F3\n");
  const auto avant = contenu_dossier(donnees);
  std::map<std::string, std::string> v = c.variables;
  v["CAISSE_TOUCHES"] = touches;
  EXPECT_EQ(execute(prog, v, erreurs), 1) << "the sales screen never opens\n" << read_all(erreurs);
  const std::string sortie = read_all(erreurs);
  const std::string dit = "[form97] Le dossier de données " + donnees + " ne partage pas ses verrous entre les postes (" +
                          c.dit;
  EXPECT_NE(sortie.find(dit), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("« Several tills on one data folder » du README"), std::string::npos) << sortie;
  EXPECT_EQ(sortie.find("Problème (mod1058)"), std::string::npos) << sortie;
  const auto apres = contenu_dossier(donnees);
  EXPECT_EQ(apres.size(), avant.size());
  for (const auto& [nom, octets] : avant) {
    const auto a = apres.find(nom);
    EXPECT_TRUE(a != apres.end() && a->second == octets) << nom << " changed";
  }
}

std::map<std::string, std::string> verrous(const char* appels) {
  return {{"LD_PRELOAD", CAISSE_ECRITURE_ECHOUEE}, {"CAISSE_ECHEC_FICHIERS", "W_CAI028.WDO"}, {"CAISSE_ECHEC_APPELS", appels}};
}

INSTANTIATE_TEST_SUITE_P(Partages, VerrousLocaux,
                         ::testing::Values(Panne{"accordes_deux_fois", verrous("verrou"), "un verrou tenu a été accordé"},
                                           Panne{"fuse", verrous("fuse"), "système de fichiers FUSE"}),
                         [](const ::testing::TestParamInfo<Panne>& i) { return std::string(i.param.nom); });

// Reads of the journal refused from the start: told as such, never as a damaged journal or as
// changed seals (zeros would count no line), nothing copied aside, no sale journalled.
TEST_F(ValidationEchouee, AJournalThatCannotBeReadIsNoDamage) {
  const std::string touches = base.file("touches.txt");
  write_all(touches, std::string("texte ") + code_barre + "\ntouche Enter\ntouche F3\n");
  ASSERT_EQ(execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs), 0) << read_all(erreurs);
  ASSERT_EQ(tickets().size(), 1u) << read_all(erreurs);
  std::map<std::string, std::string> v = seam("W_CAI028.WDO", "EIO", "lecture");
  v.erase("CAISSE_ECHEC_ARME");
  v["CAISSE_ECHEC_FOIS"] = "0";
  v["CAISSE_TOUCHES"] = touches;
  ASSERT_EQ(execute(prog, v, erreurs), 0) << read_all(erreurs);
  const std::string sortie = read_all(erreurs);
  const std::string dit =
      "Le journal des ventes ne peut pas être lu : Lecture impossible du fichier " + donnees + "W_CAI028.WDO";
  EXPECT_NE(sortie.find("[form97] " + dit), std::string::npos) << "at the start\n" << sortie;
  EXPECT_NE(sortie.find("Problème (mod1058) : 5 - " + dit), std::string::npos) << "at F3\n" << sortie;
  EXPECT_EQ(sortie.find("endommagé"), std::string::npos) << sortie;
  EXPECT_EQ(sortie.find("anomalie"), std::string::npos) << sortie;
  for (const auto& e : fs::directory_iterator(donnees))
    EXPECT_EQ(e.path().filename().string().find("endommage"), std::string::npos) << e.path();
  EXPECT_EQ(tickets().size(), 1u) << sortie;
}

// A share that refuses hard links (EPERM): a new folder still gets its protection key, and sells.
TEST(CleDeProtection, ANewFolderGetsItsKeyWhereHardLinksAreRefused) {
  testsupport::TempDir base;
  const std::string prog = base.path() + "programme/", donnees = base.path() + "donnees/";
  fs::create_directories(prog);
  const std::map<std::string, std::string> v = {{"CAISSE_DONNEES_DEFAUT", donnees},
                                                {"LD_PRELOAD", CAISSE_ECRITURE_ECHOUEE},
                                                {"CAISSE_ECHEC_FICHIERS", "WgsecrE21.wdo"},
                                                {"CAISSE_ECHEC_APPELS", "lien"},
                                                {"CAISSE_ECHEC_ERREUR", "EPERM"}};
  ASSERT_EQ(execute(prog, v, base.file("stderr.txt")), 0) << read_all(base.file("stderr.txt"));
  const std::string sortie = read_all(base.file("stderr.txt"));
  EXPECT_EQ(sortie.find("clé de protection"), std::string::npos) << sortie;
  const std::string cle = read_all(recfile::resolve(donnees + "WgsecrE21.wdo"));
  EXPECT_EQ(cle.substr(0, 6), "#CLE1#");
  for (const auto& e : fs::directory_iterator(donnees))
    EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
}

}  // namespace
