// Two posts on one data folder, a power cut while post 01 sells, and the ring of tickets being
// written lost with it: whichever post starts first after the machine's restart tells it once,
// with every ticket number given after the journal's last ticket as the counter of the folder
// holds it, and writes the event; the other post tells nothing more of it.
#include <signal.h>

#include <string>
#include <vector>

#include "common/base/recfile.h"
#include "common/datafiles/anneau_journal.h"
#include "common/datafiles/journal_records.h"
#include "common/integrity/Modclclry.h"
#include "tests/e2e/dossier_vente.h"
#include "tests/support/evenements.h"

namespace {

using namespace e2e;

constexpr long kLigne = enr_journal_ventes::size;
constexpr long kComplement = enr_journal_ventes_ext::size;

class AnneauPerdu : public VenteComplete, public ::testing::WithParamInterface<bool> {
 protected:
  const std::string prog_2 = base.path() + "programme_2/";
  const std::string touches = base.file("touches.txt");
  const std::string rien = base.file("rien.txt");

  void SetUp() override {
    // The server post's first run and the shop; the second post with its files, number 01.
    ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}, {20, "0"}}, {{92, 0}}));
    ASSERT_NO_FATAL_FAILURE(second_poste(prog_2));
    write_all(rien, "");
  }

  // Runs `dossier`'s post headless with the preloaded library: its exit status, -1 when killed.
  int execute_poste(const std::string& dossier, std::map<std::string, std::string> v, const std::string& sortie) {
    v["LD_PRELOAD"] = CAISSE_AUTRE_DEMARRAGE;
    return execute(dossier, v, sortie);
  }

  std::string chemin(const char* nom) { return recfile::resolve(donnees + nom); }
};

TEST_P(AnneauPerdu, WhicheverPostStartsFirstNamesEveryNumberGivenAndNotJournalled) {
  const bool serveur_d_abord = GetParam();
  // Post 01 sells three tickets, rings a fourth up and is stopped hard.
  std::string script;
  for (int i = 0; i < 3; ++i) script += std::string("texte ") + code_barre + "\ntouche Enter\ntouche F3\n";
  write_all(touches, script + "texte " + code_barre + "\ntouche Enter\necran\n");
  const std::string vente = base.file("vente.txt");
  ASSERT_EQ(execute_poste(prog_2, {{"CAISSE_TOUCHES", touches}, {"CAISSE_ARRET_SUR", "[ticket] "}}, vente), -1)
      << read_all(vente);
  g = Globals{};
  g.chemin_donnees = donnees;
  ASSERT_EQ(txt::trim(txt::mid(Modclclry::lit_valeur_cachee(9, 2, 8), 3)), "00004") << "four numbers given";
  ASSERT_EQ(fs::file_size(chemin("W_CAI028.WDO")), static_cast<uintmax_t>(7 * kLigne));

  // The power cut: the pair as the program's first ticket put it on the disk, its mark naming the
  // ring; the tickets written through the ring since go with the ring.
  std::string j = read_all(chemin("W_CAI028.WDO")).substr(0, 3 * kLigne);
  recfile::put_i32(j, 118, 2);
  write_all(chemin("W_CAI028.WDO"), j);
  write_all(chemin("W_CSIS28.WDO"), read_all(chemin("W_CSIS28.WDO")).substr(0, 3 * kComplement));
  ASSERT_TRUE(fs::remove(chemin(anneau_journal::nom_anneau)));

  // After the machine's restart, one post starts, then the other.
  const std::string premiere = base.file("premiere.txt"), seconde = base.file("seconde.txt");
  const std::map<std::string, std::string> redemarrage = {{"CAISSE_TOUCHES", rien}, {"CAISSE_DEMARRAGE", "redemarree"}};
  ASSERT_EQ(execute_poste(serveur_d_abord ? prog : prog_2, redemarrage, premiere), 0) << read_all(premiere);
  ASSERT_EQ(execute_poste(serveur_d_abord ? prog_2 : prog, redemarrage, seconde), 0) << read_all(seconde);
  const std::string dit = read_all(premiere), puis = read_all(seconde);
  EXPECT_NE(dit.find("Les numéros donnés après le dernier ticket du journal (n° 1) sont les n° 2 à 4"),
            std::string::npos)
      << dit;
  EXPECT_EQ(puis.find("des tickets en cours d'écriture"), std::string::npos) << puis;
  g = Globals{};
  g.chemin_donnees = donnees;
  // The ring's event, once; the seals' check names the paid tickets the journal lacks.
  std::vector<std::string> anneau;
  bool payes = false;
  for (const std::string& e : testsupport::messages_evenements(Modclclry::code_ecriture_interrompue)) {
    if (txt::starts_with(e, "Anneau du journal")) anneau.push_back(e);
    payes |= e.find("Tickets validés absents du journal : n° 2 (1.20 €), n° 3 (1.20 €)") != std::string::npos;
  }
  ASSERT_EQ(anneau.size(), 1u) << testing::PrintToString(anneau);
  EXPECT_NE(anneau[0].find("tickets peut-être manquants : n° 2 à 4"), std::string::npos) << anneau[0];
  EXPECT_TRUE(payes);
  // Post 01 gives its open ticket back at its start, whichever started first.
  EXPECT_NE((serveur_d_abord ? puis : dit).find("Il semble que le logiciel n'a pas pu enregistrer le ticket"),
            std::string::npos)
      << (serveur_d_abord ? puis : dit);
}

INSTANTIATE_TEST_SUITE_P(Ordre, AnneauPerdu, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& i) {
  return std::string(i.param ? "ServeurDAbord" : "Poste01DAbord");
});

}  // namespace
