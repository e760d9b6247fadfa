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
#include "settings/shell/quarn1.h"
#include "settings/touches_fonction/catalogue_fonctions.h"
#include "settings/touches_fonction/genprogg.h"
#include "settings/touches_fonction/modi_rrr.h"
#include "settings/touches_fonction/tc_prog.h"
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
TEST_F(EcransQuarnet, quarn7) { EXPECT_ECRAN("quarn7", ui::the<quarn7>(), [] { ui::the<quarn7>().show_modal(); }); }

// The keys designer on the standard and the wide format, page "Fonctions 2" with its stored rows.
TEST_F(EcransQuarnet, tc_prog) {
  auto& t = ui::the<touches_fonction::tc_prog>();
  EXPECT_ECRAN("tc_prog", t, [&t] { t.show(); });
  if (t.loaded()) t.unload();
}

TEST_F(EcransQuarnet, tc_prog_large) {
  CAIS_INI::ecrit_parametre(92, "1");
  auto& t = ui::the<touches_fonction::tc_prog>();
  EXPECT_ECRAN("tc_prog_large", t, [&t] { t.show(); });
  if (t.loaded()) t.unload();
  CAIS_INI::ecrit_parametre(92, "0");
  g.mode_ecran_large = 0;
}

// The parameter dialog on a discount key: label, value and the proposed icons.
TEST_F(EcransQuarnet, genprogg) {
  EXPECT_ECRAN("genprogg", ui::the<touches_fonction::genprogg>(), [] {
    g.rg_ligne_fonction = touches_fonction::catalogue_fonctions()[49];
    ui::the<touches_fonction::genprogg>().show_modal();
  });
}

TEST_F(EcransQuarnet, modi_rrr) {
  EXPECT_ECRAN("modi_rrr", ui::the<touches_fonction::modi_rrr>(), [] { ui::the<touches_fonction::modi_rrr>().show_modal(); });
}

}  // namespace
