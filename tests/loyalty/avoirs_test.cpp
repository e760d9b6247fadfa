// The customer created with its card code: its record, its two key-index entries and the counts;
// several posts creating at once.
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/datafile_records.h"
#include "tests/dialogs/fixture.h"
#include "till/loyalty/avoir_mod.h"

namespace {

class CarteClient : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    ASSERT_TRUE(X_CAIS_22::ouvre_index());
  }
  void TearDown() override {
    X_CAIS_22::ferme_index();
    GES_CLI::fichier_clients().close();
    DialogsTest::TearDown();
  }
  std::string chemin(const char* nom) { return recfile::join(data.path(), nom); }
  // Sets the customer count as another post would have left it.
  void compte_clients(int32_t n) {
    recfile::File f(chemin(GES_CLI::nom_clients), enr_fiche::size);
    std::string entete = f.read(1);
    recfile::put_i32(entete, 254, n);
    ASSERT_TRUE(f.write(1, entete));
  }
  int32_t compte(const char* nom, int taille, int offset) {
    recfile::File f(chemin(nom), taille);
    return recfile::get_i32(f.read(1), offset);
  }
  enr_fiche client(int32_t n) {
    recfile::File f(chemin(GES_CLI::nom_clients), enr_fiche::size);
    return enr_fiche::read(f, n + 1);
  }
  // The index entries past the first `avant`, as "key|number|kind".
  std::set<std::string> entrees_depuis(int32_t avant) {
    recfile::File f(chemin(X_CAIS_22::nom_index), enr_index_cle::size);
    std::set<std::string> r;
    for (long i = avant + 2; i <= f.count(); ++i) {
      enr_index_cle e = enr_index_cle::decode(f.read(i));
      r.insert(e.cle + "|" + std::to_string(e.numero) + "|" + std::to_string(e.type));
    }
    return r;
  }
};

TEST_F(CarteClient, ANewCustomerGetsItsCodeCardAndBothIndexEntries) {
  struct Cas {
    int32_t avant;
    std::string demande;   // g.champ_recherche
    std::string code;      // customer code
    std::string carte;     // positions 76-90 of the zone at 744
    std::string cle_a;     // the card entry
  };
  const Cas cas[] = {
      {11, "", "0012", "8870000000124", "A8870000000124"},
      {12344, "     ", "12345", "8870000123458", "A8870000123458"},
      {11, "2001234567890", "0012", "2001234567890", "A2001234567890"},
      {11, " 123", "0012", " 123", "A123"},  // kept untrimmed in the record
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.demande);
    compte_clients(c.avant);
    const int32_t n = c.avant + 1;
    const int32_t index_avant = compte(X_CAIS_22::nom_index, enr_index_cle::size, 16);
    g.champ_recherche = c.demande;
    ASSERT_TRUE(avoir_mod::cree_code_carte_client());

    EXPECT_EQ(g.nb_clients, n);
    EXPECT_EQ(g.champ_recherche, "");
    EXPECT_EQ(compte(GES_CLI::nom_clients, enr_fiche::size, 254), n);
    EXPECT_EQ(compte(X_CAIS_22::nom_index, enr_index_cle::size, 16), index_avant + 2);
    const enr_fiche f = client(n);
    EXPECT_EQ(txt::trim(f.code), c.code);
    EXPECT_EQ(f.zone_longue, std::string(75, ' ') + txt::pad_right(c.carte, 15) + std::string(190, ' '));
    EXPECT_EQ(g.fiche_client.encode(), f.encode());
    const std::string numero = "|" + std::to_string(n);
    EXPECT_EQ(entrees_depuis(index_avant), (std::set<std::string>{txt::pad_right(c.cle_a, 16) + numero + "|1",
                                                                  txt::pad_right("C" + c.code, 16) + numero + "|3"}));
  }
}

TEST_F(CarteClient, WhatTheRecordHeldBeforeIsBlankedButItsCountField) {
  compte_clients(4);
  recfile::File f(chemin(GES_CLI::nom_clients), enr_fiche::size);
  enr_fiche ancien;
  ancien.code = "XXXX";
  ancien.nom = "Ancien";
  ancien.telephone = "0102030405";
  ancien.etat = 9;
  ancien.long_270 = 7;
  ancien.entier_430 = 3;
  ancien.nb_fiches = 77;
  ancien.zone_compte = "20.00";
  ancien.bloc_notes = "note";
  ASSERT_TRUE(ancien.write(f, 6));

  g.champ_recherche.clear();
  ASSERT_TRUE(avoir_mod::cree_code_carte_client());
  enr_fiche attendu;
  attendu.code = "0005";
  attendu.nb_fiches = 77;
  attendu.zone_longue = std::string(75, ' ') + "8870000000056";
  EXPECT_EQ(client(5).encode(), attendu.encode());
}

constexpr int kPostesAvoirs = 2;
constexpr int kClientsParPoste = 100;

int poste_avoirs() {
  // Each post opens its own files, hence holds its own locks.
  if (!GES_CLI::ouvre_clients() || !X_CAIS_22::ouvre_index()) return 1;
  for (int i = 0; i < kClientsParPoste; ++i) {
    g.champ_recherche.clear();
    if (!avoir_mod::cree_code_carte_client()) return 2;
  }
  return 0;
}

TEST_F(CarteClient, PostsCreatingAtOnceEachGetTheirOwnRecords) {
  const int32_t avant = GES_CLI::nombre_clients();
  std::vector<pid_t> fils;
  for (int p = 0; p < kPostesAvoirs; ++p) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) ::_exit(poste_avoirs());
    fils.push_back(pid);
  }
  for (pid_t pid : fils) {
    int etat = 0;
    ::waitpid(pid, &etat, 0);
    ASSERT_TRUE(WIFEXITED(etat));
    EXPECT_EQ(WEXITSTATUS(etat), 0);
  }

  const int32_t total = kPostesAvoirs * kClientsParPoste;
  ASSERT_EQ(compte(GES_CLI::nom_clients, enr_fiche::size, 254), avant + total);
  ASSERT_EQ(compte(X_CAIS_22::nom_index, enr_index_cle::size, 16), 2 * total);
  std::set<std::string> attendues, lues = entrees_depuis(0);
  for (int32_t n = avant + 1; n <= avant + total; ++n) {
    const enr_fiche f = client(n);
    EXPECT_EQ(txt::trim(f.code), txt::zeros(n, 4));
    const std::string carte = avoir_mod::code_carte_automatique(n);
    EXPECT_EQ(lit_sous_champ(f.zone_longue, longue_fiche::code_barre), txt::pad_right(carte, 15));
    attendues.insert(txt::pad_right("A" + carte, 16) + "|" + std::to_string(n) + "|1");
    attendues.insert(txt::pad_right("C" + txt::zeros(n, 4), 16) + "|" + std::to_string(n) + "|3");
  }
  EXPECT_EQ(lues, attendues);
}

}  // namespace
