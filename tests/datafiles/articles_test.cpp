// Article services: creation, multi-stock, set menus, date key and the article label.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/stores/reparation.h"
#include "tests/datafiles/fixture.h"
#include "tests/support/autre_poste.h"
#include "tests/support/postes.h"

namespace {

class ArticlesTest : public DonneesTest {
 protected:
  void SetUp() override {
    DonneesTest::SetUp();
    // Opened as the screens do, without the base cards: articles here number from 1.
    ASSERT_TRUE(gesart::fichier_articles().is_open());
  }
};

// A new article file gets the till's own cards, their companions and their index entries once.
TEST_F(DonneesTest, NewArticleFileGetsItsBaseCardsOnce) {
  g.date_du_jour_texte = "";
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  EXPECT_EQ(recfile::get_i32(record("w_caiar4.wdo", 256, 1), 105), 4);
  EXPECT_EQ(g.nb_articles, 4);
  EXPECT_EQ(taille("w_caiar4.wdo"), 5 * 256);
  EXPECT_EQ(taille("w_caur44.wdo"), 5 * 512);
  struct Cas {
    const char* reference;
    const char* nom;
    const char* famille;
    const char* mode_type;
  };
  const Cas cas[] = {
      {"000000001", "Fiche de Base", "A ", "  "},
      {"8888880000004", "Avoir", "T ", "10"},
      {"8888880000005", "Remise carte de paiement", "T ", "10"},
      {"8888880000006", "Trop Perçu", "T ", "10"},
  };
  for (int k = 1; k <= 4; ++k) {
    const Cas& c = cas[k - 1];
    const enr_article a = enr_article::decode(record("w_caiar4.wdo", 256, k + 1));
    EXPECT_EQ(a.reference, txt::pad_right(c.reference, 15)) << k;
    EXPECT_EQ(a.designation, txt::pad_right(c.nom, 40)) << k;
    EXPECT_EQ(a.code_famille, c.famille) << k;
    EXPECT_EQ(a.zone_infos.substr(99, 2), c.mode_type) << k;
    EXPECT_EQ(a.date_entree, std::string(10, ' ')) << "blank at start-up";
    EXPECT_EQ(record("w_caur44.wdo", 512, k + 1).substr(0, 15), txt::pad_right(c.reference, 15)) << k;
    EXPECT_EQ(GES_ART::cherche_article(c.reference), k) << k;
  }
  EXPECT_EQ(record("w_caur44.wdo", 512, 1).substr(0, 15), "#INIT#03-05-202");
  EXPECT_EQ(g.no_article, 4);

  // A second call, and a positive count whose base cards were changed, write nothing.
  const std::string articles = testsupport::read_all(fichier("w_caiar4.wdo"));
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  EXPECT_EQ(testsupport::read_all(fichier("w_caiar4.wdo")), articles);
  enr_article autre = enr_article::decode(record("w_caiar4.wdo", 256, 3));
  autre.designation = "Changé";
  ASSERT_TRUE(autre.write(gesart::fichier_articles(), 3));
  const std::string change = testsupport::read_all(fichier("w_caiar4.wdo"));
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  EXPECT_EQ(testsupport::read_all(fichier("w_caiar4.wdo")), change);
  EXPECT_EQ(GES_ART::cree_article_special("8888880000004", "Avoir", "T", '1', '0'), 2)
      << "the sales screen's loading finds the base card";
}

TEST_F(DonneesTest, BaseCardsCarryTheSalesScreensDate) {
  g.date_du_jour_texte = "05-03-2024";
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  EXPECT_EQ(enr_article::decode(record("w_caiar4.wdo", 256, 5)).date_entree, "05-03-2024");
}

// A count of 0 over cards is told and kept; a companion without its header keeps its records.
TEST_F(DonneesTest, ArticleFileOpeningKeepsWhatItHolds) {
  std::vector<std::string> signales;
  regle_signale_reparation([&](const std::string& t) { signales.push_back(t); });
  ASSERT_TRUE(gesart::fichier_articles().is_open());
  ASSERT_EQ(GES_ART::cree_article("REF1"), 1);
  ASSERT_EQ(GES_ART::cree_article("REF2"), 2);
  // The companion loses its header and its last record; its first article's text stays.
  enr_article_ext e = enr_article_ext::decode(record("w_caur44.wdo", 512, 2));
  e.zone_complement.replace(0, 5, "TEXTE");
  std::string companion = e.encode();
  companion = std::string(512, ' ') + companion;
  testsupport::write_all(fichier("w_caur44.wdo"), companion);
  std::string entete = record("w_caiar4.wdo", 256, 1);
  recfile::put_i32(entete, 105, 0);
  std::string articles = testsupport::read_all(fichier("w_caiar4.wdo"));
  articles.replace(0, 256, entete);
  testsupport::write_all(fichier("w_caiar4.wdo"), articles);
  gesart::ferme_fichier_articles();

  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  EXPECT_EQ(testsupport::read_all(fichier("w_caiar4.wdo")), articles) << "a count of 0 over cards writes nothing";
  ASSERT_EQ(signales.size(), 1u);
  EXPECT_NE(signales[0].find("annonce 0 article pour 2 fiches"), std::string::npos) << signales[0];

  // With its count back, the companion gets its header and the missing record only.
  recfile::put_i32(entete, 105, 2);
  articles.replace(0, 256, entete);
  testsupport::write_all(fichier("w_caiar4.wdo"), articles);
  testsupport::write_all(fichier("w_caur44.wdo"), companion);
  gesart::ferme_fichier_articles();
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  EXPECT_EQ(record("w_caur44.wdo", 512, 1).substr(0, 6), "#INIT#");
  EXPECT_EQ(record("w_caur44.wdo", 512, 2).substr(15, 5), "TEXTE");
  EXPECT_EQ(record("w_caur44.wdo", 512, 3).substr(0, 15), "REF2           ");

  // A record 1 holding something else than the header is kept beside and told before it is written.
  signales.clear();
  const std::string autre = "AUTRE CHOSE" + testsupport::read_all(fichier("w_caur44.wdo")).substr(11);
  testsupport::write_all(fichier("w_caur44.wdo"), autre);
  gesart::ferme_fichier_articles();
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  ASSERT_EQ(signales.size(), 1u);
  EXPECT_NE(signales[0].find("w_caur44.wdo est endommagé"), std::string::npos) << signales[0];
  bool copie = false;
  for (const auto& f :
       std::filesystem::directory_iterator(std::filesystem::path(fichier("w_caur44.wdo")).parent_path()))
    copie = copie || (f.path().filename().string().find("w_caur44.wdo.endommage-") == 0 &&
                      testsupport::read_all(f.path().string()) == autre);
  EXPECT_TRUE(copie);
  EXPECT_EQ(record("w_caur44.wdo", 512, 1).substr(0, 6), "#INIT#");
  regle_signale_reparation(nullptr);
}

// A card overwritten by random bytes under a sound header fails its record check: it is not sold,
// the file is told once with a copy beside, and the sound cards still sell.
TEST_F(ArticlesTest, ACardOfRandomBytesFailsItsRecordCheck) {
  ASSERT_EQ(GES_ART::cree_article("REF1"), 1);
  ASSERT_EQ(GES_ART::cree_article("REF2"), 2);
  ASSERT_EQ(GES_ART::cree_article("REF3"), 3);
  const std::string sain = record("w_caiar4.wdo", 256, 3);
  EXPECT_EQ(gesart::dommage_fiche(sain), "");
  std::string hasard(256, '\0');
  for (size_t i = 0; i < hasard.size(); ++i) hasard[i] = static_cast<char>((i * 7919 + 101) % 256);
  const auto change = [&](int offset, const std::string& octets) {
    return std::string(sain).replace(offset, octets.size(), octets);
  };
  std::string prix_nan = sain;
  recfile::put_f64(prix_nan, 63, std::nan(""));
  const struct {
    std::string octets;
    const char* raison;
  } cas[] = {
      {hasard, "son texte est illisible"},
      {change(20, "\x07"), "son texte est illisible"},
      {change(107, "\x01"), "ses compteurs d'en-tête ne sont pas à zéro"},
      {prix_nan, "un de ses prix n'est pas un nombre"},
  };
  for (const auto& c : cas) EXPECT_EQ(gesart::dommage_fiche(c.octets), c.raison);

  std::vector<std::string> signales;
  regle_signale_reparation([&](const std::string& t) { signales.push_back(t); });
  std::string articles = testsupport::read_all(fichier("w_caiar4.wdo"));
  articles.replace(2 * 256, 256, hasard);
  testsupport::write_all(fichier("w_caiar4.wdo"), articles);
  EXPECT_TRUE(gesart::article_complet(1));
  EXPECT_FALSE(gesart::article_complet(2));
  EXPECT_FALSE(gesart::article_complet(2));
  EXPECT_TRUE(gesart::article_complet(3));
  ASSERT_EQ(signales.size(), 1u);
  EXPECT_NE(signales[0].find("la fiche de l'article 2 est illisible"), std::string::npos) << signales[0];
  EXPECT_EQ(testsupport::read_all(fichier("w_caiar4.wdo")), articles);
  regle_signale_reparation(nullptr);
}

TEST_F(ArticlesTest, FirstArticleOnAnEmptyFile) {
  EXPECT_EQ(recfile::get_i32(record("w_caiar4.wdo", 256, 1), 105), 0);
  ASSERT_EQ(GES_ART::cree_article("REF1"), 1);
  EXPECT_EQ(g.no_article, 1);
  EXPECT_EQ(g.compactage_articles, -1);

  EXPECT_EQ(recfile::get_i32(record("w_caiar4.wdo", 256, 1), 105), 1);
  std::string a = record("w_caiar4.wdo", 256, 2);
  EXPECT_EQ(a.substr(0, 15), "REF1           ");
  EXPECT_EQ(a.substr(103, 2), "00");
  EXPECT_EQ(a[113 + 100], '1');  // free-zone character 101: an article
  EXPECT_EQ(a[113 + 99], ' ');   // character 100: normal stock
  EXPECT_EQ(recfile::get_f32(a, 71), 0.0f);
  EXPECT_EQ(record("w_caur44.wdo", 512, 2).substr(0, 15), "REF1           ");
  EXPECT_EQ(taille("w_caiar4.wdo"), 2 * 256);

  std::string entree = record("W_caiind.WDO", 24, 2);
  EXPECT_EQ(entree.substr(0, 16), "AREF1           ");
  EXPECT_EQ(recfile::get_i32(entree, 16), 1);
  EXPECT_EQ(recfile::get_i32(entree, 20), 0);
  EXPECT_EQ(GES_ART::cherche_article("ref1"), 1);
}

// Every creation goes through one check: thirteen digits whose last is not the EAN-13 check
// digit make no article (nothing counted, written or indexed); the till's own cards keep their
// numbers.
TEST_F(ArticlesTest, NoArticleIsCreatedFromACodeWithAWrongCheckDigit) {
  bool cree = true;
  EXPECT_EQ(GES_ART::cree_article("3000000000017"), GES_ART::code_refuse);
  EXPECT_EQ(GES_ART::trouve_ou_cree_article("3000000000017", cree), GES_ART::code_refuse);
  EXPECT_FALSE(cree);
  EXPECT_EQ(recfile::get_i32(record("w_caiar4.wdo", 256, 1), 105), 0);
  EXPECT_EQ(GES_ART::cherche_article("3000000000017"), -1);
  // Sound codes, and codes that are no EAN-13 at all, are created.
  for (const char* code : {"3000000000014", "300000000001", "30000000000170", "ABC0000000017"}) {
    SCOPED_TRACE(code);
    EXPECT_GT(GES_ART::trouve_ou_cree_article(code, cree), 0);
    EXPECT_TRUE(cree);
  }
  EXPECT_GT(GES_ART::cree_article_special("8888880000004", "Avoir", "A", '1', '0'), 0);
}

TEST_F(ArticlesTest, StockAtLocationsChainsFromTheArticle) {
  ASSERT_EQ(GES_ART::cree_article("REF1"), 1);
  g.emplacement_stock = "DEPOT1 entrepot";
  ASSERT_TRUE(GES_ART::ajoute_stock_multi(2, 1));
  ASSERT_TRUE(GES_ART::ajoute_stock_multi(3, 1));
  EXPECT_EQ(recfile::get_i32(record("W_MULTS7.WDO", 64, 1), 48), 1);
  std::string m = record("W_MULTS7.WDO", 64, 2);
  EXPECT_EQ(recfile::get_f32(m, 36), 5.0f);
  EXPECT_EQ(m.substr(15, 21), "REF1           DEPOT1");
  EXPECT_EQ(m.substr(10, 5), "0    ");
  EXPECT_EQ(recfile::get_i32(m, 48), 0);
  EXPECT_EQ(recfile::get_i32(record("w_caiar4.wdo", 256, 2), 218), 1);

  g.emplacement_stock = "MAG";
  ASSERT_TRUE(GES_ART::ajoute_stock_multi(-1.5, 1));
  std::string m2 = record("W_MULTS7.WDO", 64, 3);
  EXPECT_EQ(m2.substr(30, 6), "MAG   ");
  EXPECT_EQ(recfile::get_f32(m2, 36), -1.5f);
  EXPECT_EQ(recfile::get_i32(m2, 48), 1);  // in front of the first location
  EXPECT_EQ(recfile::get_i32(record("w_caiar4.wdo", 256, 2), 218), 2);

  g.emplacement_stock = "DEPOT1";
  ASSERT_TRUE(GES_ART::ajoute_stock_multi(1, 1));
  EXPECT_EQ(recfile::get_f32(record("W_MULTS7.WDO", 64, 2), 36), 6.0f);
  EXPECT_EQ(recfile::get_i32(record("W_MULTS7.WDO", 64, 1), 48), 2);
}

// A new location rewrites the article's record for its chain head: under the article's lock,
// so a stock change another post makes at the same time is kept, and the head stays.
// The voucher option of an article: its mode, then its value, in the first nine characters.
TEST(ArticleOptions, VoucherModeAndValueAreTwoFields) {
  std::string options(47, ' ');
  ecrit_sous_champ(options, options_article::bon_mode, "1");
  ecrit_sous_champ(options, options_article::bon_valeur, "12.50");
  EXPECT_EQ(options.substr(0, 10), "112.50    ");
  EXPECT_EQ(lit_sous_champ(options, options_article::bon_mode), "1");
  EXPECT_EQ(txt::trim(lit_sous_champ(options, options_article::bon_valeur)), "12.50");
}

TEST_F(ArticlesTest, StockExitDatesOnlyTheFieldItIsGiven) {
  ASSERT_EQ(GES_ART::cree_article("REF1"), 1);
  g.date_du_jour_2 = "17/12/2026";
  ASSERT_TRUE(GES_ART::sortie_stock(1, 2, &enr_article::date_sortie));
  ASSERT_TRUE(GES_ART::sortie_stock(1, 1.5, &enr_article::date_entree));
  ASSERT_TRUE(GES_ART::sortie_stock(1, -0.5));
  std::string a = record("w_caiar4.wdo", 256, 2);
  EXPECT_EQ(recfile::get_f32(a, 71), -3.0f);
  EXPECT_EQ(recfile::get_f32(a, 79), 3.0f);
  EXPECT_EQ(a.substr(83, 10), "17/12/2026");
  EXPECT_EQ(a.substr(93, 10), "17/12/2026");
  EXPECT_FALSE(GES_ART::sortie_stock(2, 1, &enr_article::date_sortie));
}

TEST_F(ArticlesTest, NewLocationKeepsAStockChangeMadeMeanwhile) {
  ASSERT_EQ(GES_ART::cree_article("REF1"), 1);
  testsupport::AutrePoste poste(fichier("w_caiar4.wdo"), 256, 2, [](std::string& octets) {
    enr_article a = enr_article::decode(octets);
    a.stock += 4;
    octets = a.encode();
  });
  g.emplacement_stock = "DEPOT1";
  EXPECT_TRUE(GES_ART::ajoute_stock_multi(2, 1));
  poste.termine();
  recfile::File autre(fichier("w_caiar4.wdo"), 256);
  const enr_article fin = enr_article::read(autre, 2);
  EXPECT_EQ(fin.stock, 4.0f);
  EXPECT_EQ(fin.premier_multistock, 1);
}

// An article is counted once its record and its companion are written: a creation stopped
// between (here a companion write refused past a size limit) leaves the count as it was.
TEST_F(ArticlesTest, CreationCountsTheArticleOnlyOnceItIsWhole) {
  ASSERT_EQ(GES_ART::cree_article("REF1"), 1);
  gesart::ferme_fichier_articles();
  X_CAIS_22::ferme_index();
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limite{3 * 256, 3 * 256};  // article 2 fits, its 512-byte companion does not
    if (setrlimit(RLIMIT_FSIZE, &limite) != 0) ::_exit(2);
    ::_exit(GES_ART::cree_article("REF2") < 0 ? 0 : 1);
  }
  int etat = 0;
  ::waitpid(pid, &etat, 0);
  ASSERT_TRUE(WIFEXITED(etat));
  ASSERT_EQ(WEXITSTATUS(etat), 0);
  EXPECT_EQ(recfile::get_i32(record("w_caiar4.wdo", 256, 1), gesart::offset_nb_articles), 1);
  EXPECT_EQ(GES_ART::cree_article("REF3"), 2);
}

// The index holds cards, consignment items and badges under "A" too: only an article's entry is
// an article, to find or to keep from being created over.
TEST_F(ArticlesTest, OnlyAnArticleEntryIsAnArticle) {
  ASSERT_EQ(GES_ART::cree_article("EAU"), 1);
  ASSERT_EQ(GES_ART::cree_article("CARTE9"), 2);
  struct Cas {
    const char* code;
    int32_t type;
  };
  const Cas autres[] = {{"2990000000017", X_CAIS_22::type_carte_client},
                        {"DEP01", X_CAIS_22::type_article_depot},
                        {"BADGE5", X_CAIS_22::type_badge_utilisateur},
                        {"2990000000024", X_CAIS_22::type_carte_retiree}};
  // Each points at article 2's number, as a customer or user number would.
  for (const Cas& c : autres) ASSERT_TRUE(GES_ART::ajoute_cle_index(c.code, "2", std::to_string(c.type)));

  EXPECT_EQ(GES_ART::cherche_article_seul(" eau "), 1);
  EXPECT_EQ(g.article_trouve, 1);
  const long articles = recfile::get_i32(record("w_caiar4.wdo", 256, 1), gesart::offset_nb_articles);
  for (const Cas& c : autres) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(GES_ART::cherche_article(c.code), 2);
    EXPECT_EQ(GES_ART::cherche_article_seul(c.code), -1);
    EXPECT_EQ(g.article_trouve, -1);
    bool cree = true;
    EXPECT_EQ(GES_ART::trouve_ou_cree_article(c.code, cree), 0);
    EXPECT_FALSE(cree);
  }
  EXPECT_EQ(GES_ART::cherche_article_seul("ABSENT"), -1);
  EXPECT_EQ(recfile::get_i32(record("w_caiar4.wdo", 256, 1), gesart::offset_nb_articles), articles);
  bool cree = true;
  EXPECT_EQ(GES_ART::trouve_ou_cree_article("eau", cree), 1);
  EXPECT_FALSE(cree);
}

// The till's own articles: made once with their name, family and zone characters; a later
// call, even with another name, finds the article and leaves it as it is.
TEST_F(ArticlesTest, SpecialArticleIsMadeOnceAndNeverRenamed) {
  ASSERT_EQ(GES_ART::cree_article("REF1"), 1);
  ASSERT_EQ(GES_ART::cree_article_special("8888880000006", "Trop perçu", "T", '1', '0'), 2);
  const std::string a = record("w_caiar4.wdo", 256, 3);
  EXPECT_EQ(a.substr(0, 15), "8888880000006  ");
  EXPECT_EQ(recfile::get_text(a, 15, 40), txt::pad_right("Trop perçu", 40));
  EXPECT_EQ(a.substr(103, 2), "T ");
  EXPECT_EQ(a.substr(113 + 99, 2), "10");
  EXPECT_EQ(GES_ART::cherche_article("8888880000006"), 2);

  EXPECT_EQ(GES_ART::cree_article_special("8888880000006", "Autre nom", "A", '0', '1'), 2);
  EXPECT_EQ(record("w_caiar4.wdo", 256, 3), a);
  EXPECT_EQ(recfile::get_i32(record("w_caiar4.wdo", 256, 1), gesart::offset_nb_articles), 2);
}

// Posts opening the settings at the same moment: one of them creates, the others find it.
TEST_F(ArticlesTest, SpecialArticleFromSeveralPostsAtOnceIsOneArticle) {
  gesart::ferme_fichier_articles();
  X_CAIS_22::ferme_index();
  testsupport::en_parallele(4, [](int) {
    if (!gesart::fichier_articles().is_open() || !X_CAIS_22::ouvre_index()) return 2;
    return GES_ART::cree_article_special("8888880000004", "Avoir", "T", '1', '0') == 1 ? 0 : 1;
  });
  EXPECT_EQ(recfile::get_i32(record("w_caiar4.wdo", 256, 1), gesart::offset_nb_articles), 1);
}

TEST_F(ArticlesTest, ChainLoopingOnItselfStillEnds) {
  ASSERT_EQ(GES_ART::cree_article("REF1"), 1);
  g.emplacement_stock = "A";
  ASSERT_TRUE(GES_ART::ajoute_stock_multi(1, 1));
  recfile::File multi(fichier("W_MULTS7.WDO"), 64);
  std::string m = multi.read(2);
  recfile::put_i32(m, 48, 1);  // damaged: the record points to itself
  multi.write(2, m);
  g.emplacement_stock = "B";
  ASSERT_TRUE(GES_ART::ajoute_stock_multi(1, 1));
  EXPECT_EQ(recfile::get_i32(multi.read(1), 48), 2);
}

TEST_F(ArticlesTest, SetMenuFiles) {
  g.fiche_article.reference = " MENU1 ";
  ASSERT_TRUE(GES_ART::ouvre_menu());
  EXPECT_EQ(taille("m_MENU1.wmo"), 121 * 256);
  std::string h = record("m_MENU1.wmo", 256, 1);
  EXPECT_EQ(h.substr(0, 15), "#INIT#03-05-202");
  EXPECT_EQ(recfile::get_i32(h, 105), 0);
  EXPECT_EQ(record("m_MENU1.wmo", 256, 121).substr(0, 55), std::string(55, ' '));
  EXPECT_EQ(g.fiche_menu.reference, "#INIT#03-05-202");

  // A header that lost its tag: the lines are kept, only record 1 is written again.
  recfile::File f(fichier("m_MENU1.wmo"), 256);
  std::string ligne = f.read(3);
  recfile::put_text(ligne, 0, 15, "PLAT");
  f.write(3, ligne);
  f.write(1, std::string(256, ' '));
  ASSERT_TRUE(GES_ART::ouvre_menu());
  EXPECT_EQ(record("m_MENU1.wmo", 256, 3).substr(0, 4), "PLAT");
  EXPECT_EQ(record("m_MENU1.wmo", 256, 1).substr(0, 6), "#INIT#");

  // A reference that cannot name a file of the data folder opens nothing and creates nothing.
  for (const char* r : {"../x", "A/B", "  "}) {
    g.fiche_article.reference = r;
    EXPECT_FALSE(GES_ART::ouvre_menu()) << r;
    EXPECT_FALSE(GES_ART::fichier_menu().is_open()) << r;
  }
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(fichier("m_MENU1.wmo")).parent_path().parent_path() / "x.wmo"));
}

TEST_F(ArticlesTest, DateKey) {
  EXPECT_EQ(CAISSE::date_aaaammjj("05-11-2024"), "20241105");
}

TEST_F(ArticlesTest, ArticleLabelFromTemplate) {
  struct Cas {
    std::string modele, designation, code_alpha, attendu;
  };
  const Cas cas[] = {
      {"(#ALPHA#)", "Coca", "X1", "Coca (X1)"},
      {"(#ALPHA#)", "Coca", "", "Coca ()"},
      {" (#ALPHA#)", "  Coca ", "X1", "Coca  (X1)"},
      {"#PXVEN# #DISPO# #UNITE#/#CONTE# #CATEG# #ZONE1#", "Eau", "", "Eau 2.50 -3.25 Litre/x6 Boissons fraiche"},
      {"#XYZXYZ#Z!", "Coca", "", "Coca ?Z!"},
      {"(#ALPHA#)", "Ca#fé123456", "X", "Ca?6 (X)"},
      {"[#ALPHA#] #AL", "Coca", "#ALPHA#", "Coca [#ALPHA#] ?"},
  };
  for (const Cas& c : cas) {
    GES_ART::vide_fiche_article();
    g.modele_designation = c.modele;
    g.fiche_article.designation = c.designation;
    g.fiche_article.prix_vente = 2.5;
    g.fiche_article.stock = -3.25f;
    ecrit_sous_champ(g.fiche_article.zone_infos, infos_article::code_alpha, c.code_alpha);
    ecrit_sous_champ(g.fiche_article.zone_infos, infos_article::categorie, " Boissons");
    ecrit_sous_champ(g.fiche_note.zone_complement, complement_article::unite, "Litre");
    ecrit_sous_champ(g.fiche_note.zone_complement, complement_article::colisage, "x6");
    ecrit_sous_champ(g.fiche_note.zone_complement, complement_article::critere_1, "fraiche");
    EXPECT_EQ(GES_CLI::remplit_modele_article(), c.attendu) << c.modele;
  }
}

}  // namespace
