// The real till killed (SIGKILL) at random moments of its sales, restarted each time: the journal
// and its extension always hold count + 1 records, every line's seal checks, every ticket is
// whole or absent, each undone write left its event, and every ticket number given is in the
// journal, open in the power-cut journal, or voided in the event journal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/journal_records.h"
#include "common/integrity/Modclclry.h"
#include "tests/e2e/dossier_vente.h"

namespace {

using namespace e2e;  // the sale tests' folder, program runs and file helpers

struct Etat {
  long lignes = 0;         // count of record 1
  long journal = 0;        // bytes
  long extension = 0;      // bytes
  long evenements = 0;     // entries of the event journal
};

class ArretBrutal : public e2e::VenteComplete {
 protected:
  std::string chemin(const char* nom) { return recfile::resolve(donnees + nom); }

  Etat etat() {
    Etat e;
    e.journal = static_cast<long>(fs::exists(chemin("W_CAI028.WDO")) ? fs::file_size(chemin("W_CAI028.WDO")) : 0);
    e.extension = static_cast<long>(fs::exists(chemin("W_CSIS28.WDO")) ? fs::file_size(chemin("W_CSIS28.WDO")) : 0);
    recfile::File j(chemin("W_CAI028.WDO"), 192);
    e.lignes = recfile::get_i32(j.read(1), 118);
    const std::string ev = chemin("WgyytrE22.wdo");
    e.evenements = static_cast<long>(fs::exists(ev) ? fs::file_size(ev) / 128 : 0);
    return e;
  }

  // Events written after entry `depuis`, deciphered.
  std::vector<std::string> evenements_apres(long depuis) {
    std::vector<std::string> out;
    Modclclry::ouvre_journal_evenements();
    for (long k = depuis + 1; k <= Modclclry::nombre_entrees_journal(); ++k)
      out.push_back(Modclclry::lit_entree_journal(std::to_string(k)));
    return out;
  }

  // Every number from 1 to the last one given: journalled, open or held in the power-cut journal
  // (offered back), or voided with its event.
  void verifie_numeros(long lignes) {
    std::set<int32_t> comptes;
    recfile::File j(chemin("W_CAI028.WDO"), 192);
    for (long n = 1; n <= lignes; ++n) comptes.insert(enr_journal_ventes::decode(j.read(n + 1)).num_ticket);
    const std::string coupure = recfile::resolve(prog + "W_seco99se.wdo");
    if (fs::exists(coupure)) {
      const std::string octets = read_all(coupure);
      const long entrees = static_cast<long>(txt::val(octets.substr(0, 5)));
      for (long r = 2; r <= entrees + 1 && static_cast<size_t>(r) * 256 <= octets.size(); ++r) {
        const std::string e = octets.substr(static_cast<size_t>(r - 1) * 256, 7);
        if (e[5] == 'E' && (e[6] == ' ' || e[6] == 'A')) comptes.insert(static_cast<int32_t>(txt::val(e.substr(0, 5))));
      }
    }
    for (const std::string& e : evenements_apres(0)) {
      const auto p = e.find("Ticket n° ");
      if (txt::starts_with(e, "G5") && p != std::string::npos)
        comptes.insert(static_cast<int32_t>(txt::val(e.substr(p + std::string("Ticket n° ").size()))));
    }
    const auto dernier = static_cast<int32_t>(txt::val(txt::mid(Modclclry::lit_valeur_cachee(9, 2, 8), 3)));
    for (int32_t n = 1; n <= dernier; ++n)
      EXPECT_TRUE(comptes.count(n)) << "le ticket n° " << n << " n'est nulle part";
  }

  // Every ticket: consecutive records of one number, sale lines then its total, a number used once.
  void verifie_tickets(long lignes) {
    recfile::File j(chemin("W_CAI028.WDO"), 192);
    std::set<int32_t> vus;
    long n = 1;
    while (n <= lignes) {
      const enr_journal_ventes premiere = enr_journal_ventes::decode(j.read(n + 1));
      ASSERT_GT(premiere.num_ticket, 0) << "ligne " << n;
      ASSERT_TRUE(vus.insert(premiere.num_ticket).second) << "ticket " << premiere.num_ticket << " en deux endroits";
      long k = n;
      enr_journal_ventes l = premiere;
      while (l.type == "L" && k < lignes) {
        l = enr_journal_ventes::decode(j.read(++k + 1));
        ASSERT_EQ(l.num_ticket, premiere.num_ticket) << "ligne " << k;
      }
      ASSERT_EQ(l.type, "T") << "ticket " << premiere.num_ticket << " sans total, ligne " << k;
      EXPECT_DOUBLE_EQ(l.montant, 1.20 * static_cast<double>(k - n)) << "ligne " << k;
      n = k + 1;
    }
  }
};

TEST_F(ArretBrutal, KilledDuringItsSalesTheTillLeavesEveryTicketWholeOrAbsent) {
  // No receipt, no drawer, no change window: the sales run back to back.
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}, {20, "0"}}, {{92, 0}}));
  // Tickets of several lines, so that a kill often falls inside a journal write.
  constexpr int kLancements = 40, kVentes = 5, kArticles = 6;
  std::string script;
  for (int i = 0; i < kVentes; ++i) {
    for (int a = 0; a < kArticles; ++a) script += std::string("texte ") + code_barre + "\ntouche Enter\n";
    script += "touche F3\n";
  }
  const std::string touches = base.file("touches.txt");
  write_all(touches, script);
  const std::string rien = base.file("rien.txt");
  write_all(rien, "");

  // A run to its end, and one without sales, give the span over which the kills are spread.
  auto chrono = [&](const std::string& script_lance) {
    const auto debut = std::chrono::steady_clock::now();
    EXPECT_EQ(execute(prog, {{"CAISSE_TOUCHES", script_lance}}, erreurs), 0) << read_all(erreurs);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - debut).count();
  };
  const long demarrage = chrono(rien);
  const long duree = chrono(touches);
  ASSERT_EQ(etat().lignes, (kArticles + 1) * kVentes);

  std::mt19937 hasard(20260317);
  std::uniform_int_distribution<long> moment(demarrage * 9 / 10, std::max(duree, demarrage + 1000));
  int reparations = 0;
  long avant = etat().lignes;
  for (int r = 0; r < kLancements; ++r) {
    SCOPED_TRACE("lancement " + std::to_string(r));
    std::map<std::string, std::string> v = {{"CAISSE_SANS_ECRAN", "1"}, {"CAISSE_TOUCHES", touches}};
    const pid_t pid = e2e::lance(prog, v, erreurs);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(moment(hasard)));
    kill(pid, SIGKILL);
    int statut = 0;
    waitpid(pid, &statut, 0);

    const Etat tue = etat();
    const bool interrompue = tue.journal > (tue.lignes + 1) * 192 || tue.extension > (tue.lignes + 1) * 384;
    ASSERT_EQ(execute(prog, {{"CAISSE_TOUCHES", rien}}, erreurs), 0) << read_all(erreurs);

    const Etat apres = etat();
    ASSERT_GE(apres.lignes, avant);
    ASSERT_EQ(apres.journal, (apres.lignes + 1) * 192);
    ASSERT_EQ(apres.extension, (apres.lignes + 1) * 384);
    g.chemin_donnees = donnees;
    ASSERT_TRUE(Modclclry::prepare_cle(false)) << Modclclry::erreur();
    for (const auto& a : Modclclry::verifie_scellement()) ADD_FAILURE() << a.enregistrement << " " << a.message;
    ASSERT_NO_FATAL_FAILURE(verifie_tickets(apres.lignes));
    verifie_numeros(apres.lignes);
    if (interrompue) {
      ++reparations;
      bool trouve = false;
      for (const std::string& e : evenements_apres(tue.evenements))
        trouve |= txt::starts_with(e, Modclclry::code_ecriture_interrompue);
      EXPECT_TRUE(trouve) << "aucun événement pour l'écriture interrompue";
    }
    avant = apres.lignes;
  }
  std::printf("%d lancements interrompus (%ld us par lancement), %d écritures annulées, %ld lignes\n", kLancements,
              duree, reparations, avant);
}

}  // namespace
