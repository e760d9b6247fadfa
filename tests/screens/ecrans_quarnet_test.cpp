// The settings program's own screens drawn through the Qt host: the hub after a start-up without
// a request, on the standard and the wide format, the wait window and the option pages.
#include <gtest/gtest.h>

#include "common/posts/fin_programme.h"
#include "common/stores/CAIS_INI.h"
#include "settings/shell/branchements_quarnet.h"
#include "settings/shell/ccache.h"
#include "settings/options/quarn3.h"
#include "settings/options/quarn4.h"
#include "settings/options/quarn7.h"
#include "settings/loyalty/gerefidel.h"
#include "settings/shell/quarn1.h"
#include "tests/screens/dossier_neuf.h"
#include "tests/support/tempdir.h"

namespace {

class EcransQuarnet : public DossierNeuf {
 protected:
  void SetUp() override {
    DossierNeuf::SetUp();
    fin_programme::reinitialise();
    testsupport::write_all(prog.file("wfichdir.wdo"), donnees.path() + "\r\n");
    quarnet::branche_services();
    CAIS_INI::ouvre_parametres();
  }
  // The hub as the program shows it: its loading is the start-up.
  void hub(const char* nom) {
    quarn1& q = ui::the<quarn1>();
    EXPECT_ECRAN(nom, q, [&q] {
      if (q.loaded()) q.unload();
      q.show();
    });
    if (q.loaded()) q.unload();
  }
};

TEST_F(EcransQuarnet, quarn1) { hub("quarn1"); }

TEST_F(EcransQuarnet, quarn1_large) {
  CAIS_INI::ecrit_parametre(92, "1");
  hub("quarn1_large");
  CAIS_INI::ecrit_parametre(92, "0");
  g.mode_ecran_large = 0;
}

TEST_F(EcransQuarnet, ccache) {
  ccache& c = ui::the<ccache>();
  EXPECT_ECRAN("ccache", c, [&c] {
    if (c.loaded()) c.unload();
    c.show();
  });
  if (c.loaded()) c.unload();
}

TEST_F(EcransQuarnet, quarn3) { EXPECT_ECRAN("quarn3", ui::the<quarn3>(), [] { ui::the<quarn3>().show_modal(); }); }
TEST_F(EcransQuarnet, quarn4) { EXPECT_ECRAN("quarn4", ui::the<quarn4>(), [] { ui::the<quarn4>().show_modal(); }); }
// The loyalty rules on each tab, then the gift card over them.
TEST_F(EcransQuarnet, gerefidel) {
  gerefidel& f = ui::the<gerefidel>();
  const char* noms[4] = {"gerefidel_standard", "gerefidel_points", "gerefidel_cagnotte", "gerefidel_montant"};
  for (int i = 0; i < 4; ++i)
    EXPECT_ECRAN(noms[i], f, [&f] { f.show_modal(); }, {}, [&f, i] { f.choisit_onglet(i); });
  EXPECT_ECRAN("gerefidel_fiche", f, [&f] { f.show_modal(); }, {}, [&f] {
    f.choisit_onglet(1);
    g.rg_numero_offre = 0;
    f.appel_fiche();
    f.fiche_bon_achat();
  });
}

TEST_F(EcransQuarnet, quarn7) { EXPECT_ECRAN("quarn7", ui::the<quarn7>(), [] { ui::the<quarn7>().show_modal(); }); }

}  // namespace
