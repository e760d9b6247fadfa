// The key index rebuild: every code of the live articles and customers, sorted, findable, the
// old entries gone; the highest internal article number in parameter 3.
#include "common/datafiles/GES_CLI.h"
#include "tests/article_file/fixture.h"
#include "till/maintenance/reindex.h"

namespace {

using Reindex = FicheArticle;

TEST_F(Reindex, RebuildsASortedIndexOfTheLiveCodes) {
  const int pomme = ajoute({.reference = "POMME"});
  const int efface = ajoute({.reference = "EFFACE"});
  const int interne = ajoute({.reference = "888000001234"});
  enr_article a = article(pomme);
  ecrit_sous_champ(a.zone_infos, infos_article::code_alpha, "verte");
  ASSERT_TRUE(a.write(gesart::fichier_articles(), pomme + 1));
  enr_article_ext e = complement(pomme);
  ecrit_sous_champ(e.zone_complement, complement_article::autre_ean_2, "3012345678901XX");
  ASSERT_TRUE(e.write(gesart::fichier_articles_ext(), pomme + 1));
  a = article(efface);
  a.designation = "(NUL)";
  ASSERT_TRUE(a.write(gesart::fichier_articles(), efface + 1));
  // A stale entry at the head of the index, and a customer with a card.
  ASSERT_TRUE(GES_ART::ajoute_cle_index("ZZOLD", "9", "0"));
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  recfile::File& clients = GES_CLI::fichier_clients();
  enr_fiche c;
  c.code = "0002";
  c.nom = "Martin";
  c.zone_longue = std::string(280, ' ');
  ecrit_sous_champ(c.zone_longue, longue_fiche::code_barre, "8860001234567");
  ASSERT_TRUE(c.write(clients, 3));
  enr_fiche tete;
  tete.nb_fiches = 2;
  ASSERT_TRUE(tete.write(clients, 1));
  enr_index_cle i1 = enr_index_cle::read(X_CAIS_22::fichier_index(), 2);
  ASSERT_EQ(txt::trim(i1.cle), "APOMME");  // the first entry appended before the rebuild

  g.champ_recherche = "#REIND#";
  m_switchi::ecrit_switch(26, 1);
  reindex& r = ui::the<reindex>();
  r.load_form();
  r.tri_articles();
  EXPECT_FALSE(r.loaded());
  EXPECT_EQ(g.champ_recherche, "");

  const std::vector<enr_index_cle> v = index();
  ASSERT_EQ(v.size(), 8u);  // the walk-in customer "0001" comes with the customer file
  EXPECT_EQ(v[0].cle, std::string(16, ' '));  // entry 1: blank, before every key
  EXPECT_EQ(v[0].numero, 0);
  for (size_t k = 2; k < v.size(); ++k) EXPECT_LE(X_CAIS_22::compare_cles(v[k - 1].cle, v[k].cle), 0) << k;
  EXPECT_EQ(enr_index_cle::read(X_CAIS_22::fichier_index(), 1).type, 8);  // all sorted

  struct Cas {
    const char* code;
    int32_t numero;
    int32_t type;
  };
  for (const Cas& k : {Cas{"POMME", pomme, 0}, Cas{"VERTE", pomme, 0}, Cas{"3012345678901", pomme, 0},
                       Cas{"888000001234", interne, 0}, Cas{"8860001234567", 2, 1}}) {
    SCOPED_TRACE(k.code);
    EXPECT_EQ(GES_ART::cherche_article(k.code), k.numero);
    EXPECT_EQ(g.fiche_index.type, k.type);
  }
  EXPECT_EQ(GES_ART::cherche_client_code("0002"), 2);
  EXPECT_EQ(GES_ART::cherche_article("EFFACE"), -1);
  EXPECT_EQ(GES_ART::cherche_article("ZZOLD"), -1);
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3)), "1234");
}

TEST_F(Reindex, WithoutRequestSwitch26KeepsTheIndex) {
  ajoute({.reference = "GARDE"});
  m_switchi::ecrit_switch(26, 1);
  const size_t avant = index().size();
  ASSERT_TRUE(GES_ART::ajoute_cle_index("AJOUT", "1", "0"));
  reindex& r = ui::the<reindex>();
  r.load_form();
  r.tri_articles();
  EXPECT_EQ(index().size(), avant + 1);
}

}  // namespace
