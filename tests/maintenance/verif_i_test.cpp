// The file checks: after "OUI", the customer count brought back over the deleted customers at the
// end, the multi-stock chains relinked, the journal's whole sealed tickets counted, parameter 3
// raised, the till's own articles made and the index rebuilt; declined, nothing changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/articles/reindex.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/peripherals/icc.h"
#include "common/stores/m_switchi.h"
#include "tests/dialogs/fixture.h"
#include "tests/journal/ticket_ecrit.h"
#include "tests/support/images.h"
#include "till/maintenance/verif_i.h"

namespace {

// Plants wrong counts and links in a temporary data folder, runs the checks through the screen's
// buttons and reads the files back. SetUp fixes the switches, opens the articles and the journal,
// and scripts the screens that the checks may show. The small writers prepare clients, articles
// and stock movements, analyse() plays the whole dialogue with the chosen answer, and lien() and
// dernier_mouvement() follow the repaired chains. In these files record 1 carries the count, so
// item n is found in record n + 1.
class VerifI : public ::testing::Test {
 protected:
  ui::HeadlessScope host;
  testjournal::Dossier dossier;
  std::vector<std::string> questions;
  verif_i& f = ui::the<verif_i>();

  void SetUp() override {
    for (int n = 0; n < m_switchi::nombre_switchs; ++n) m_switchi::ecrit_switch(n, 0);
    m_switchi::ecrit_switch(72, 1);  // no backup asked
    m_switchi::ecrit_switch(26, 1);  // the index rebuilt on request only
    g.num_poste = 0;
    g.format_montant = "0.00";
    // These files are shared by the whole program. One left open by an earlier test would still
    // point to that test's folder, hence the closing before the opening.
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    CAISSE::ferme_multistock();
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    ASSERT_TRUE(CAISSE::ouvre_journal());
    // The answer calls the sort itself, so the real index rebuild runs although the screen is only
    // simulated.
    host->respond("reindex", [](ui::Driver&) { ui::the<reindex>().tri_articles(); }, -1);
    host->respond("form97", [](ui::Driver& d) { d.key(ui::vbKeyReturn); }, -1);
  }
  void TearDown() override {
    // Closed here because the folder, a member of the fixture, is destroyed after TearDown.
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    CAISSE::ferme_multistock();
  }
  // Shows the screen, presses "Analyse" with the double confirmation answered, then "Fin".
  void analyse(bool oui) {
    // The answers must be registered before show_modal(), which returns only once "Fin" has been
    // clicked.
    answer_double_oui(*host, questions, oui);
    host->respond("verif_i", [](ui::Driver& d) { d.click("bt_prog", 1).click("bt_prog", 0); });
    f.show_modal();
  }
  static int32_t ajoute_article(const std::string& reference) {
    const int32_t n = GES_ART::cree_article(reference);
    // EXPECT and not ASSERT: a fatal assertion can't be used in a function that returns a value.
    EXPECT_GT(n, 0);
    return n;
  }
  static void client(int32_t c, const std::string& nom) {
    enr_fiche f;
    f.code = txt::zeros(c, 4);
    f.nom = nom;
    ASSERT_TRUE(f.write(GES_CLI::fichier_clients(), c + 1));
  }
  // Changes the 32-bit count at this offset of record 1 and writes the rest of the record back as
  // it was.
  static void compte(recfile::File& fichier, int offset, int32_t n) {
    std::string t = fichier.read(1);
    recfile::put_i32(t, offset, n);
    ASSERT_TRUE(fichier.write(1, t));
  }
  // Movement m of `reference` with a stale link.
  static void mouvement(int32_t m, const std::string& reference) {
    enr_mouvement_stock mv;
    mv.reference_article = reference;
    // 77 is beyond the movements these tests create, so a link that was not rebuilt shows at once.
    mv.poste_ou_suivant = 77;
    ASSERT_TRUE(mv.write(CAISSE::fichier_multistock(), m + 1));
  }
  static int32_t lien(int32_t m) { return enr_mouvement_stock::read(CAISSE::fichier_multistock(), m + 1).poste_ou_suivant; }
  static int32_t dernier_mouvement(int32_t a) {
    return enr_article::read(gesart::fichier_articles(), a + 1).premier_multistock;
  }
  std::vector<std::string> resultats() const {
    std::vector<std::string> r;
    for (int k = 0; k < 5; ++k) r.push_back(f.resultat[k].caption());
    return r;
  }
};

TEST_F(VerifI, ChecksAfterOuiAndNothingWhenDeclined) {
  // Three tickets of three lines, a count of 5.
  for (int32_t t = 1; t <= 3; ++t) ASSERT_EQ(testjournal::ecrit_ticket(t, {"Pain", "Lait"}).size(), 3u);
  compte(CAISSE::fichier_journal(), CAISSE::offset_nombre_lignes, 5);
  // The walk-in customer, Martin, then two deleted customers; a count of 1 below the 4 present.
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  client(2, "Martin");
  client(3, "(NUL)Durand");
  client(4, "(NUL)Petit");
  compte(GES_CLI::fichier_clients(), CAISSE::offset_nb_fiches, 1);
  // Movements 1 and 3 of the apple, 2 of the pear; the nut has none.
  const int32_t pomme = ajoute_article("POMME");
  const int32_t poire = ajoute_article("POIRE");
  const int32_t noix = ajoute_article("NOIX");
  ASSERT_TRUE(CAISSE::ouvre_multistock());
  for (auto [m, ref] : {std::pair{1, "POMME"}, {2, "POIRE"}, {3, "POMME"}}) mouvement(m, ref);
  compte(CAISSE::fichier_multistock(), 48, 3);
  enr_article n = enr_article::read(gesart::fichier_articles(), noix + 1);
  // The nut has no movement, so this 9 must go back to 0.
  n.premier_multistock = 9;
  ASSERT_TRUE(n.write(gesart::fichier_articles(), noix + 1));

  // Copied after the wrong counts were planted: a refusal must leave even those in place.
  const std::string journal = testsupport::read_all(dossier.fichier("W_CAI028.WDO"));
  const std::string clients = testsupport::read_all(dossier.fichier("W_CAI038.WDO"));
  analyse(false);
  EXPECT_EQ(testsupport::read_all(dossier.fichier("W_CAI028.WDO")), journal);
  EXPECT_EQ(testsupport::read_all(dossier.fichier("W_CAI038.WDO")), clients);
  EXPECT_EQ(resultats(), std::vector<std::string>(5, ""));

  analyse(true);
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[1], "Confirmez la vérification des fichiers ?");
  // The number of entries is taken from the index itself, since the run also adds the till's own
  // articles.
  const long entrees = reindex::entrees_index();
  EXPECT_EQ(resultats(), (std::vector<std::string>{" " + std::to_string(entrees) + " références triées",
                                                    " Articles vérifiés", " 2 clients vérifiés", " 9 Ecritures",
                                                    " Index : 0"}));
  // Without this check, two empty pictures could compare as equal below.
  ASSERT_FALSE(ressources().p11[67].picture().empty());
  for (int k = 0; k < 5; ++k)
    EXPECT_TRUE(testsupport::meme_image(f.etat[k].picture(), ressources().p11[67].picture())) << k;
  // Three tickets of three lines give 9, in place of the planted 5.
  EXPECT_EQ(CAISSE::nombre_lignes_journal(), 9);
  // The count stops at Martin, the last client not deleted: 1 rises to 2, not to the 4 present.
  EXPECT_EQ(recfile::get_i32(GES_CLI::fichier_clients().read(1), CAISSE::offset_nb_fiches), 2);
  // The file is not shortened: the header and four clients still take 5 records of 1024 bytes.
  EXPECT_EQ(testsupport::read_all(dossier.fichier("W_CAI038.WDO")).size(), 5u * 1024);
  // The article points to its latest movement and links run backwards: 3, then 1, then 0 for the
  // end of the chain.
  EXPECT_EQ(dernier_mouvement(pomme), 3);
  EXPECT_EQ(lien(3), 1);
  EXPECT_EQ(lien(1), 0);
  EXPECT_EQ(dernier_mouvement(poire), 2);
  EXPECT_EQ(lien(2), 0);
  EXPECT_EQ(dernier_mouvement(noix), 0);
  // Neither the three fruit articles nor the till's own ones raise the counter.
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3)), "0");
  // The till's own articles exist, and the rebuilt index finds them.
  for (const char* ref : {"8888880000004", "8888880000005", "8888880000006"}) EXPECT_GT(GES_ART::cherche_article(ref), 0) << ref;
  // The rebuild keeps the article's number, on which its record depends.
  EXPECT_EQ(GES_ART::cherche_article("POMME"), pomme);
}

TEST_F(VerifI, ParameterThreeIsRaisedToTheHighestInternalCodeAndNeverLowered) {
  struct Cas {
    const char* avant;
    long attendu;
  } cas[] = {{"", 1234}, {"5000", 5000}};
  ajoute_article("888000001234");
  // 9999 would beat both expected results, so counting this deleted article would fail either
  // case.
  const int32_t efface = ajoute_article("888000009999");
  enr_article a = enr_article::read(gesart::fichier_articles(), efface + 1);
  // A designation starting with "(NUL)" marks the record as deleted, though its reference stays
  // readable.
  a.designation = "(NUL)";
  ASSERT_TRUE(a.write(gesart::fichier_articles(), efface + 1));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.avant);
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(3, c.avant));
    // An empty parameter rises to 1234, the end of "888000001234"; 5000 is already higher and
    // stays. The value returned is also the one stored.
    EXPECT_EQ(f.verifie_codebarres(), c.attendu);
    EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3)), std::to_string(c.attendu));
  }
}

}  // namespace
