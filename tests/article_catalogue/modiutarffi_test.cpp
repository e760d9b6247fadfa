// The tariff store: the level list "Wntari71.WDO" set up only when it is missing, cut or reset
// (any other header kept and told), and the locked allocation of a row at the head of an
// article's chain, shared by several processes.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "common/articles/modiutarffi.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "tests/framework/fixture.h"
#include "tests/support/tempdir.h"

namespace {

class Tarifs : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    modiutarffi::fichier_tarifs_articles().close();
    gesart::ferme_fichier_articles();
    ASSERT_TRUE(gesart::fichier_articles().is_open());  // without the base cards: articles from 1
  }
  void TearDown() override {
    modiutarffi::fichier_tarifs_articles().close();
    modiutarffi::fichier_niveaux().close();
    gesart::ferme_fichier_articles();
    FrameworkTest::TearDown();
  }
  std::string niveaux_chemin() const { return data.file(modiutarffi::nom_niveaux); }
  enr_niveau_tarif slot(long r) const {
    recfile::File f(niveaux_chemin(), 64);
    return enr_niveau_tarif::read(f, r);
  }
  void ecrit_slot(long r, const std::string& marque, const std::string& nom, int32_t couleur = 0) {
    recfile::File f(niveaux_chemin(), 64);
    std::string b(64, ' ');
    recfile::put_text(b, 0, 10, marque);
    recfile::put_text(b, 15, 15, nom);
    recfile::put_i32(b, 48, couleur);
    ASSERT_TRUE(f.write(r, b));
  }
  std::vector<std::string> noms() {
    std::vector<std::string> v;
    for (const modiutarffi::Niveau& n : modiutarffi::niveaux_speciaux(&alerte)) v.push_back(txt::trim(n.nom));
    return v;
  }
  // Articles 1..n, no tariff rows.
  void articles(int n) {
    recfile::File& f = gesart::fichier_articles();
    for (int i = 1; i <= n; ++i) {
      enr_article a;
      a.reference = "REF" + std::to_string(i);
      ASSERT_TRUE(a.write(f, i + 1));
    }
    enr_article tete;
    tete.nb_fiches = n;
    ASSERT_TRUE(tete.write(f, 1));
  }
  int16_t lien(int article) const { return recfile::get_i16(gesart::fichier_articles().read(article + 1), 226); }
  std::string alerte;
};

TEST_F(Tarifs, AMissingLevelListIsCreatedWithItsTwoDefaults) {
  EXPECT_EQ(noms(), (std::vector<std::string>{"Tarif Jour", "Tarif Nuit"}));
  EXPECT_EQ(alerte, "");
  EXPECT_EQ(testsupport::read_all(niveaux_chemin()).size(), 6464u);
  for (long r = 1; r <= 101; ++r) {
    SCOPED_TRACE(r);
    const enr_niveau_tarif s = slot(r);
    EXPECT_EQ(s.marque, "#INIT#    ");
    EXPECT_EQ(s.couleur, r == 1 ? 0 : r == 2 ? 12648384 : r == 3 ? 12632319 : 16777215);
    EXPECT_EQ(s.nom, r == 2 ? txt::pad_right("Tarif Jour", 15) : r == 3 ? txt::pad_right("Tarif Nuit", 15) : std::string(15, ' '));
  }
  const std::string b = recfile::File(niveaux_chemin(), 64).read(2);
  EXPECT_EQ(b.substr(15, 10), "Tarif Jour");
  EXPECT_EQ(recfile::get_i32(b, 48), 12648384);
}

// Only a list that was never set up (shorter than one record, blank header) or was reset by the
// settings program ("------") is set up again; any other header keeps the shop's levels and is
// told; a header of zero bytes (a failed read, a hole) is never taken for a blank one.
TEST_F(Tarifs, OnlyAMissingCutBlankOrResetListIsSetUpAgain) {
  struct Cas {
    const char* quoi;
    std::string entete;
    bool refait;
  };
  for (const Cas& c : {Cas{"cut", "#INIT", true}, Cas{"blank", std::string(64, ' '), true},
                       Cas{"reset", "------" + std::string(58, ' '), true},
                       Cas{"foreign", "LISTE     " + std::string(54, ' '), false},
                       Cas{"zeros", std::string(64, '\0'), false}}) {
    SCOPED_TRACE(c.quoi);
    std::filesystem::remove(niveaux_chemin());
    testsupport::write_all(niveaux_chemin(), c.entete);
    if (c.entete.size() == 64) ecrit_slot(2, "#INIT#", "Emporter", 255);
    const std::vector<std::string> n = noms();
    if (c.refait) {
      EXPECT_EQ(n, (std::vector<std::string>{"Tarif Jour", "Tarif Nuit"}));
      EXPECT_EQ(alerte, "");
      EXPECT_EQ(slot(1).marque, "#INIT#    ");
    } else {
      EXPECT_EQ(n, std::vector<std::string>{"Emporter"});
      EXPECT_EQ(alerte, "La liste des niveaux de tarif (Wntari71.WDO) a un en-tête inconnu : elle est gardée telle quelle et "
                        "ses niveaux sont lus comme ils sont.");
      EXPECT_EQ(testsupport::read_all(niveaux_chemin()).substr(0, 64), c.entete);
      EXPECT_EQ(testsupport::read_all(niveaux_chemin()).size(), 128u);
    }
  }
}

TEST_F(Tarifs, ASlotPast50IsNeverOffered) {
  ASSERT_TRUE(modiutarffi::ouvre_tarifs_speciaux());
  ecrit_slot(52, "#INIT#", "Slot 51");
  ecrit_slot(51, "#INIT#", "Slot 50");
  EXPECT_EQ(noms(), (std::vector<std::string>{"Tarif Jour", "Tarif Nuit", "Slot 50"}));
}

TEST_F(Tarifs, ANewRowGoesAtTheHeadOfTheArticlesChain) {
  articles(2);
  std::string erreur;
  enr_tarif_article t;
  t.nom_tarif = "*NB*";
  EXPECT_EQ(modiutarffi::ajoute_ligne_tarif(2, t, erreur), 1);
  EXPECT_EQ(modiutarffi::ajoute_ligne_tarif(1, t, erreur), 2);
  t.nom_tarif = "Tarif Nuit";
  EXPECT_EQ(modiutarffi::ajoute_ligne_tarif(2, t, erreur), 3);
  EXPECT_EQ(erreur, "");
  EXPECT_EQ(lien(1), 2);
  EXPECT_EQ(lien(2), 3);
  std::vector<std::string> chaine;
  for (const enr_tarif_article& r : modiutarffi::chaine(lien(2))) chaine.push_back(txt::trim(r.nom_tarif));
  EXPECT_EQ(chaine, (std::vector<std::string>{"Tarif Nuit", "*NB*"}));
  EXPECT_EQ(recfile::get_i32(modiutarffi::fichier_tarifs_articles().read(1), 48), 3);
}

// Refused with nothing written: a count at the 16-bit link's limit, an article not in the file.
TEST_F(Tarifs, AllocationRefusals) {
  articles(1);
  struct Cas {
    int32_t compte;
    int32_t article;
    const char* erreur;
  };
  for (const Cas& c : {Cas{32767, 1, "Le fichier des tarifs est plein (32767 lignes), aucun tarif n'a été créé."},
                       Cas{5, 2, "Cet article n'existe pas dans le fichier des articles, aucun tarif n'a été créé."}}) {
    SCOPED_TRACE(c.erreur);
    {
      recfile::File f(data.file(modiutarffi::nom_tarifs_articles), 64);
      std::string h(64, ' ');
      recfile::put_i32(h, 48, c.compte);
      ASSERT_TRUE(f.write(1, h));
      ASSERT_TRUE(f.truncate(1));
    }
    std::string erreur;
    EXPECT_EQ(modiutarffi::ajoute_ligne_tarif(c.article, enr_tarif_article{}, erreur), 0);
    EXPECT_EQ(erreur, c.erreur);
    recfile::File f(data.file(modiutarffi::nom_tarifs_articles), 64);
    EXPECT_EQ(f.count(), 1);
    EXPECT_EQ(recfile::get_i32(f.read(1), 48), c.compte);
    EXPECT_EQ(lien(1), 0);
  }
}

// Two processes, each 200 rows on two articles turn about, started together: 400 distinct rows,
// and both chains whole (every row of each process found once, in its order).
TEST_F(Tarifs, TwoProcessesAllocatingGetDistinctRowsAndWholeChains) {
  articles(2);
  constexpr int kParProcessus = 200;
  int depart[2];
  ASSERT_EQ(pipe(depart), 0);
  pid_t enfants[2];
  for (int p = 0; p < 2; ++p) {
    enfants[p] = fork();
    if (enfants[p] == 0) {
      close(depart[1]);
      char c;
      (void)!read(depart[0], &c, 1);
      // Descriptors of their own: a lock taken through the parent's would not exclude the other.
      gesart::ferme_fichier_articles();
      bool ok = gesart::ouvre_fichier_articles();
      for (int i = 0; i < kParProcessus && ok; ++i) {
        enr_tarif_article t;
        t.bornes = std::to_string(p) + ":" + std::to_string(i);
        std::string erreur;
        ok = modiutarffi::ajoute_ligne_tarif(1 + (i + p) % 2, t, erreur) > 0;
      }
      _exit(ok ? 0 : 1);
    }
  }
  close(depart[0]);
  close(depart[1]);
  for (pid_t e : enfants) {
    int status = 0;
    waitpid(e, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  gesart::ferme_fichier_articles();
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  ASSERT_TRUE(modiutarffi::ouvre_tarifs_articles());
  EXPECT_EQ(recfile::get_i32(modiutarffi::fichier_tarifs_articles().read(1), 48), 2 * kParProcessus);
  std::set<std::string> vus;
  std::vector<int> dernier = {kParProcessus, kParProcessus};
  for (int a = 1; a <= 2; ++a) {
    dernier = {kParProcessus, kParProcessus};
    for (const enr_tarif_article& t : modiutarffi::chaine(lien(a))) {
      const std::string b = txt::trim(t.bornes);
      EXPECT_TRUE(vus.insert(b).second) << b;
      const int p = b[0] - '0', i = std::stoi(b.substr(2));
      EXPECT_LT(i, dernier[size_t(p)]) << b;  // newest first
      dernier[size_t(p)] = i;
    }
  }
  EXPECT_EQ(vus.size(), size_t(2 * kParProcessus));
}

}  // namespace
