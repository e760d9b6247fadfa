// The key index rebuild's second phase: parameter 3, the counter of the generated barcodes, is
// raised to the highest internal article number and never lowered.
#include "common/articles/reindex.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/stores/CAIS_INI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/stores/m_switchi.h"
#include "common/users/codes.h"
#include "common/users/utilisateurs.h"
#include "tests/maintenance/fixture.h"

namespace {

using ReindexCompteur = StyleTest;

TEST_F(ReindexCompteur, TheBarcodeCounterOnlyGrows) {
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  enr_article tete;
  tete.nb_fiches = 1;
  ASSERT_TRUE(tete.write(gesart::fichier_articles(), 1));
  enr_article a;
  a.reference = "8880000000059";  // internal number 5
  a.designation = "Article interne";
  ASSERT_TRUE(a.write(gesart::fichier_articles(), 2));
  m_switchi::ecrit_switch(26, 1);  // the counter alone, no index rebuild

  struct Cas {
    const char* avant;
    const char* apres;
  };
  // 41 codes handed out, some of them abandoned or not saved yet: none may come back.
  for (const Cas& c : {Cas{"41", "41"}, Cas{"2", "5"}, Cas{"", "5"}}) {
    SCOPED_TRACE(c.avant);
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(3, c.avant));
    reindex& r = ui::the<reindex>();
    r.load_form();
    r.tri_articles();
    EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3)), c.apres);
  }
  gesart::ferme_fichier_articles();
}

// The rebuilt index holds each badge by its fingerprint, a badge still in clear converted first.
TEST_F(ReindexCompteur, BadgesAreIndexedByTheirFingerprint) {
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(utilisateurs::p_badge + 3, "123456789"));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(utilisateurs::p_badge + 7, codes::empreinte_badge("BADGE-7", true)));
  std::vector<reindex::Entree> e;
  reindex::entrees_badges(e);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].cle, "A" + codes::empreinte_badge("123456789"));
  EXPECT_EQ(e[0].numero, 3);
  EXPECT_EQ(e[1].cle, "A" + codes::empreinte_badge("BADGE-7"));
  EXPECT_EQ(e[1].numero, 7);
  for (const auto& x : e) EXPECT_EQ(x.type, X_CAIS_22::type_badge_utilisateur);
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(utilisateurs::p_badge + 3)), codes::empreinte_badge("123456789"));
}

}  // namespace
