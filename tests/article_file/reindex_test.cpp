// The key index rebuild: every code of the live articles and customers, sorted, findable, the
// old entries gone; the highest internal article number in parameter 3.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/articles/reindex.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/GES_CLI.h"
#include "common/startup/CAISSE_demarrage.h"
#include "tests/article_file/fixture.h"

namespace {

class Reindex : public FicheArticle {
 protected:
  reindex& r = ui::the<reindex>();

  // The run as the timer starts it; the progress lines it showed.
  std::vector<std::string> lance() {
    r.load_form();
    r.tri_articles();
    EXPECT_FALSE(r.loaded());
    std::vector<std::string> l;
    for (int i = 0; i < r.List1.list_count(); ++i) l.push_back(r.List1.list(i));
    return l;
  }
  // The walk-in customer deleted: the customer file gives no entry.
  static void sans_clients() {
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    enr_fiche c = enr_fiche::read(GES_CLI::fichier_clients(), 2);
    c.nom = "(NUL)Clients Divers";
    ASSERT_TRUE(c.write(GES_CLI::fichier_clients(), 2));
  }
  static std::pair<int32_t, int32_t> comptes() {
    const std::string t = X_CAIS_22::fichier_index().read(1);
    return {recfile::get_i32(t, X_CAIS_22::offset_nb_entrees), recfile::get_i32(t, X_CAIS_22::offset_nb_triees)};
  }
  // Runs `travail` in a child process whose files cannot grow past `octets` (a full disk); true
  // when it answered true.
  static bool sous_limite(rlim_t octets, const std::function<bool()>& travail) {
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limite{octets, octets};
      if (setrlimit(RLIMIT_FSIZE, &limite) != 0) ::_exit(2);
      ::_exit(travail() ? 0 : 1);
    }
    int etat = 0;
    ::waitpid(pid, &etat, 0);
    return WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
  }
  // The names among `noms` of the data folder whose file `travail` wrote: each is given an old time
  // first, which any write replaces.
  std::vector<std::string> ecrits_par(const std::vector<std::string>& noms, const std::function<void()>& travail) {
    const timespec ancien[2] = {{1000000000, 0}, {1000000000, 0}};
    for (const std::string& n : noms) EXPECT_EQ(::utimensat(AT_FDCWD, fichier(n).c_str(), ancien, 0), 0) << n;
    travail();
    std::vector<std::string> ecrits;
    for (const std::string& n : noms) {
      struct stat st {};
      if (::stat(fichier(n).c_str(), &st) != 0 || st.st_mtim.tv_sec != ancien[1].tv_sec) ecrits.push_back(n);
    }
    return ecrits;
  }
  std::string fichier(const std::string& nom) const { return recfile::resolve(donnees.file(nom)); }
  static std::vector<reindex::Entree> entrees_r(int de, int a) {
    std::vector<reindex::Entree> e;
    for (int k = de; k <= a; ++k) e.push_back({"AR" + txt::zeros(k, 5), k, 0});
    return e;
  }
};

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

TEST_F(Reindex, ProgressLinesAndCountsOfARebuild) {
  sans_clients();
  g.champ_recherche = "#REIND#";
  EXPECT_EQ(lance(), (std::vector<std::string>{" Chargement de la base", " Index : 0", " Index : 0", " Index : 0",
                                                " Index : 0", " Tri de la base : 0", " Ecriture des index : 0",
                                                " Touches rapides : 0"}));
  EXPECT_EQ(r.Label1.caption(), "0 indexs");
  EXPECT_EQ(comptes(), std::make_pair(1, 1));

  const int pomme = ajoute({.reference = "POMME"});
  for (const char* badge : {"BADGE1", "BADGE2", "BADGE3", "BADGE4"}) ajoute({.reference = badge});
  CAIS_INI::ecrit_parametre(750, "CLEF");
  CAIS_INI::ecrit_parametre(2020, "#NOU1#05-03-2024");
  g.champ_recherche = "#REIND#";
  EXPECT_EQ(lance(), (std::vector<std::string>{" Chargement de la base", " Index : 5", " Index : 5", " Index : 5",
                                                " Index : 6", " Tri de la base : 3", " Tri de la base : 1",
                                                " Ecriture des index : 1", " Touches rapides : 0"}));
  EXPECT_EQ(comptes(), std::make_pair(7, 7));
  EXPECT_EQ(reindex::bilan(), "Index des codes reconstruit : 6 entrée(s) (articles 5, clients 0, dépôt 0, badges 1).");
  EXPECT_EQ(GES_ART::cherche_article("POMME"), pomme);
  EXPECT_EQ(CAIS_INI::lit_parametre(2020), txt::pad_right("#NOU1#05-03-2024", 20));

  // Switch 26 set and no request: only the second phase.
  ajoute({.reference = "888000000042"});
  m_switchi::ecrit_switch(26, 1);
  EXPECT_EQ(lance(), (std::vector<std::string>{" Touches rapides : 42"}));
  EXPECT_EQ(comptes(), std::make_pair(8, 7));
  EXPECT_EQ(reindex::bilan(), "");
}

TEST_F(Reindex, ARunThatCannotWriteTheIndexSaysSo) {
  g.champ_recherche = "#REIND#";
  lance();
  EXPECT_TRUE(reindex::index_ecrit());
  // An index that cannot be opened: a folder in its place.
  X_CAIS_22::ferme_index();
  const std::string index = recfile::resolve(fichier_donnees(X_CAIS_22::nom_index));
  std::filesystem::remove(index);
  std::filesystem::create_directory(index);
  g.champ_recherche = "#REIND#";
  lance();
  EXPECT_FALSE(reindex::index_ecrit());
  EXPECT_EQ(reindex::bilan(), "");
  X_CAIS_22::ferme_index();
  std::filesystem::remove(index);
}

TEST_F(Reindex, AShrunkIndexKeepsTheRecordsPastItsCountAndTheTailOfOtherPosts) {
  std::string erreur;
  ASSERT_TRUE(reindex::ecrit_index(entrees_r(1, 1000), -1, erreur)) << erreur;
  ASSERT_TRUE(reindex::ecrit_index(entrees_r(1, 1), -1, erreur)) << erreur;
  EXPECT_EQ(comptes(), std::make_pair(2, 2));
  EXPECT_EQ(txt::trim(enr_index_cle::read(X_CAIS_22::fichier_index(), 3).cle), "AR00001");
  ASSERT_TRUE(reindex::ecrit_index(entrees_r(1, 1000), -1, erreur)) << erreur;
  const std::string apres_1000 = X_CAIS_22::fichier_index().read(950);
  ASSERT_TRUE(reindex::ecrit_index(entrees_r(101, 1000), -1, erreur)) << erreur;
  EXPECT_EQ(comptes(), std::make_pair(901, 901));
  EXPECT_EQ(txt::trim(enr_index_cle::read(X_CAIS_22::fichier_index(), 902).cle), "AR01000");
  EXPECT_EQ(X_CAIS_22::fichier_index().read(950), apres_1000);

  // A key another post appends while the base is loaded stays, after the sorted run.
  const long avant = reindex::entrees_index();
  ASSERT_TRUE(GES_ART::ajoute_cle_index("NOUVEAU", "7", "0"));
  ASSERT_TRUE(reindex::ecrit_index(entrees_r(1, 3), avant, erreur)) << erreur;
  EXPECT_EQ(comptes(), std::make_pair(5, 4));
  EXPECT_EQ(GES_ART::cherche_article("NOUVEAU"), 7);
  EXPECT_EQ(GES_ART::cherche_article("R00002"), 2);
}

TEST_F(Reindex, AWriteCutShortLeavesAnIndexThatFindsNothingAndAsksForARebuild) {
  // 1800 articles: the index outgrows the size allowed to the writing post, the parameter file
  // does not.
  std::string articles, companions;
  enr_article tete;
  tete.nb_fiches = 1800;
  articles += tete.encode();
  companions += enr_article_ext{}.encode();
  for (int i = 1; i <= 1800; ++i) {
    enr_article a;
    a.reference = "R" + txt::zeros(i, 5);
    a.designation = "Article";
    articles += a.encode();
    enr_article_ext e;
    e.reference = a.reference;
    companions += e.encode();
  }
  gesart::ferme_fichier_articles();
  testsupport::write_all(donnees.file("w_caiar4.wdo"), articles);
  testsupport::write_all(donnees.file("w_caur44.wdo"), companions);
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  std::string erreur;
  ASSERT_TRUE(reindex::ecrit_index(entrees_r(1, 3), -1, erreur)) << erreur;
  CAIS_INI::ecrit_parametre(2020, "#NOU1#05-03-2024");
  CAIS_INI::ferme_parametres();
  X_CAIS_22::ferme_index();

  ASSERT_TRUE(sous_limite(42000, [] {
    std::string raison;
    const bool ok = reindex::ecrit_index(reindex::entrees(), reindex::entrees_index(), raison);
    return !ok && raison.find("sera reconstruit au prochain démarrage") != std::string::npos;
  }));
  X_CAIS_22::ferme_index();
  EXPECT_EQ(comptes(), std::make_pair(1, 1));
  EXPECT_EQ(GES_ART::cherche_article("R00002"), -1);
  EXPECT_EQ(GES_ART::cherche_article("R01000"), -1);
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2020)), "");
}

// A stop between the steps of a rebuild (here the parameter file refusing its write) never leaves
// an index that finds no code while the next start is not asked to rebuild it.
TEST_F(Reindex, AStopBeforeTheRebuildIsAskedLeavesTheIndexWhole) {
  std::string erreur;
  ASSERT_TRUE(reindex::ecrit_index(entrees_r(1, 3), -1, erreur)) << erreur;
  CAIS_INI::ecrit_parametre(2020, "#NOU1#05-03-2024");
  CAIS_INI::ferme_parametres();
  X_CAIS_22::ferme_index();

  // Parameter 2020 lies past this size, the index's first records before it. One key more: an
  // index already as rebuilt would be left alone.
  ASSERT_TRUE(sous_limite(2000 * 20, [&] {
    std::string raison;
    return !reindex::ecrit_index(entrees_r(1, 4), reindex::entrees_index(), raison);
  }));
  X_CAIS_22::ferme_index();
  CAIS_INI::ferme_parametres();
  const bool reconstruction_demandee = txt::trim(CAIS_INI::lit_parametre(2020)).empty();
  EXPECT_TRUE(reconstruction_demandee || comptes().second > 1)
      << "the index finds nothing and the next start would not rebuild it";
  EXPECT_EQ(comptes(), std::make_pair(4, 4));
}

// An index that already holds what a rebuild writes is left alone; one that differs, by another
// key or by a byte changed in the file, is written again.
TEST_F(Reindex, AnIndexAlreadyAsRebuiltIsLeftAlone) {
  std::string erreur;
  ASSERT_TRUE(reindex::ecrit_index(entrees_r(1, 300), -1, erreur)) << erreur;
  const std::vector<std::string> nom{X_CAIS_22::nom_index};
  const auto reecrit = [&](int a) {
    return ecrits_par(nom, [&] { ASSERT_TRUE(reindex::ecrit_index(entrees_r(1, a), -1, erreur)) << erreur; });
  };
  EXPECT_TRUE(reecrit(300).empty());
  EXPECT_EQ(reecrit(301), nom);
  X_CAIS_22::ferme_index();
  std::string octets = testsupport::read_all(fichier(X_CAIS_22::nom_index));
  octets[200 * enr_index_cle::size + 3] ^= 1;
  testsupport::write_all(fichier(X_CAIS_22::nom_index), octets);
  EXPECT_EQ(reecrit(301), nom);
  EXPECT_EQ(comptes(), std::make_pair(302, 302));
  EXPECT_EQ(GES_ART::cherche_article("R00199"), 199);
}

class RepartitionTouches : public Reindex {
 protected:
  void SetUp() override {
    Reindex::SetUp();
    CAIS_INI::ecrit_parametre(2016, "1");
    m_switchi::ecrit_switch(26, 1);
    g.couleur_touches_defaut = 3;
    g.famille_touches = "c";
    CAISSE::ferme_touches_famille();
  }
  void TearDown() override {
    CAISSE::ferme_touches_famille();
    Reindex::TearDown();
  }
  enr_article touche(char famille, int k) const {
    recfile::File f(donnees.file(CAISSE::nom_touches_famille(std::string(1, famille))), enr_article::size);
    return enr_article::read(f, k + 1);
  }
  std::vector<std::string> references(char famille, int de, int a) const {
    std::vector<std::string> v;
    for (int k = de; k <= a; ++k) v.push_back(txt::trim(touche(famille, k).reference));
    return v;
  }
  // Sets the colour digit of article n's key on its card.
  void couleur(int n, char c) {
    enr_article_ext e = complement(n);
    ecrit_sous_champ(e.zone_options, options_article::couleur_touche, std::string(1, c));
    ASSERT_TRUE(e.write(gesart::fichier_articles_ext(), n + 1));
  }
};

TEST_F(RepartitionTouches, EachFamilyGetsItsArticlesInOrderThenBlankKeys) {
  const char* refs[] = {"bravo", "Alpha", "charlie", "Delta", "echo", "Foxtrot", "golf", "Hotel", "india", "Juliet"};
  for (const char* ref : refs) ajoute({.reference = ref, .designation = "Nom de " + std::string(ref), .prix = 1.2});
  couleur(2, '7');
  const int compose = ajoute({.reference = "MENU", .designation = "Menu du jour", .famille = "XX"});
  enr_article_ext e = complement(compose);
  ecrit_sous_champ(e.zone_complement, {210, 1}, "B");
  ASSERT_TRUE(e.write(gesart::fichier_articles_ext(), compose + 1));
  ajoute({.reference = "EFFACE", .designation = "(NUL)", .famille = "A "});
  ajoute({.reference = "9900100000003", .designation = "Bon", .famille = "A "});
  // Family keys: A empty (its family's name), B "[]", C a picture key.
  CAIS_INI::ecrit_parametre(100, "Fruits");
  ASSERT_TRUE(CAIS_INI::ouvre_touches_rapides());
  recfile::File& cles = CAIS_INI::fichier_touches_rapides();
  enr_article b = enr_article::read(cles, 3);
  b.designation = "[]";
  ASSERT_TRUE(b.write(cles, 3));
  enr_article c = enr_article::read(cles, 4);
  c.designation = "Image";
  c.zone_infos = std::string(70, ' ') + "#G#";
  ASSERT_TRUE(c.write(cles, 4));

  lance();
  EXPECT_EQ(references('a', 1, 11), (std::vector<std::string>{"Alpha", "bravo", "charlie", "Delta", "echo", "Foxtrot",
                                                                "golf", "Hotel", "india", "Juliet", ""}));
  const enr_article a1 = touche('a', 1);
  EXPECT_EQ(txt::trim(a1.zone_infos), "Nom de Alpha (Tarif : 1.20)");
  EXPECT_EQ(a1.prix_achat, 0);
  EXPECT_EQ(a1.date_entree, " " + std::string(9, ' '));
  EXPECT_EQ(a1.no_memo_notes, 7);
  EXPECT_DOUBLE_EQ(a1.prix_vente, 1.2);
  const enr_article vide = touche('a', 48);
  EXPECT_EQ(vide.no_memo_notes, 3);
  EXPECT_EQ(txt::trim(vide.designation), "");
  EXPECT_EQ(references('b', 1, 1), std::vector<std::string>{"MENU"});
  EXPECT_EQ(txt::trim(enr_article::read(cles, 2).designation), "Fruits");
  EXPECT_EQ(enr_article::read(cles, 3).designation, std::string(40, ' '));
  EXPECT_EQ(txt::trim(enr_article::read(cles, 4).designation), "");
  EXPECT_EQ(g.famille_touches, "c");
}

// Each of the 20 families gets its own articles from the one walk of the article file: by the
// first letter of the family code, a composed one ("XX") by its companion's letter; a code or a
// letter past "T" gives none.
TEST_F(RepartitionTouches, EveryFamilyGetsItsOwnArticlesFromOneWalk) {
  for (int f = 0; f < 20; ++f) {
    const std::string lettre(1, static_cast<char>('A' + f));
    ajoute({.reference = "P" + lettre, .designation = "Propre", .famille = lettre + " "});
    const int compose = ajoute({.reference = "M" + lettre, .designation = "Compose", .famille = "XX"});
    enr_article_ext e = complement(compose);
    ecrit_sous_champ(e.zone_complement, {210, 1}, lettre);
    ASSERT_TRUE(e.write(gesart::fichier_articles_ext(), compose + 1));
  }
  ajoute({.reference = "HORS", .designation = "Hors", .famille = "U "});
  const int perdu = ajoute({.reference = "MZ", .designation = "Compose", .famille = "XX"});
  enr_article_ext e = complement(perdu);
  ecrit_sous_champ(e.zone_complement, {210, 1}, "Z");
  ASSERT_TRUE(e.write(gesart::fichier_articles_ext(), perdu + 1));

  lance();
  for (int f = 0; f < 20; ++f) {
    const char c = static_cast<char>('a' + f);
    const std::string lettre(1, static_cast<char>('A' + f));
    EXPECT_EQ(references(c, 1, 3), (std::vector<std::string>{"M" + lettre, "P" + lettre, ""})) << lettre;
  }
}

TEST_F(RepartitionTouches, AFamilyKeepsTheFirst48AndNoStaleKeyWhenItShrinks) {
  for (int i = 1; i <= 60; ++i) ajoute({.reference = "R" + txt::zeros(i, 2)});
  lance();
  EXPECT_EQ(txt::trim(touche('a', 48).reference), "R48");
  EXPECT_EQ(txt::trim(touche('a', 49).reference), "");
  for (int n = 11; n <= 60; ++n) {
    enr_article a = article(n);
    a.designation = "(NUL)";
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
  }
  lance();
  EXPECT_EQ(txt::trim(touche('a', 10).reference), "R10");
  for (int k : {11, 25, 48}) EXPECT_EQ(txt::trim(touche('a', k).reference), "") << k;
}

// A run that finds every key as it would write it leaves the 20 families' files and the family
// keys alone; a family whose article changed, or whose file was changed since, is written again.
TEST_F(RepartitionTouches, KeysAlreadyInPlaceAreLeftAlone) {
  const int pomme = ajoute({.reference = "POMME", .designation = "Pomme"});
  ajoute({.reference = "BANANE", .designation = "Banane", .famille = "C "});
  lance();
  std::vector<std::string> noms{CAIS_INI::nom_touches_rapides};
  for (char f = 'a'; f <= 't'; ++f) noms.push_back(CAISSE::nom_touches_famille(std::string(1, f)));
  EXPECT_TRUE(ecrits_par(noms, [&] { lance(); }).empty());

  enr_article a = article(pomme);
  a.prix_vente = 2.5;
  ASSERT_TRUE(a.write(gesart::fichier_articles(), pomme + 1));
  EXPECT_EQ(ecrits_par(noms, [&] { lance(); }), (std::vector<std::string>{"w_caia48.wdo"}));
  EXPECT_NE(touche('a', 1).zone_infos.find("2.50"), std::string::npos) << touche('a', 1).zone_infos;

  CAISSE::ferme_touches_famille();
  std::string octets = testsupport::read_all(fichier("w_caic48.wdo"));
  octets[2 * enr_article::size + 5] ^= 1;  // key 2, blank
  testsupport::write_all(fichier("w_caic48.wdo"), octets);
  EXPECT_EQ(ecrits_par(noms, [&] { lance(); }), (std::vector<std::string>{"w_caic48.wdo"}));
  EXPECT_EQ(references('c', 1, 2), (std::vector<std::string>{"BANANE", ""}));
}

}  // namespace
