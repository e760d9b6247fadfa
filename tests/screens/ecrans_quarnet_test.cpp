// The settings program's own screens drawn through the Qt host: the hub after a start-up without
// a request, on the standard and the wide format, the wait window and the option pages.
#include <gtest/gtest.h>

#include "common/posts/fin_programme.h"
#include "common/stores/CAIS_INI.h"
#include "settings/codes_barres/cretcpo.h"
#include "settings/codes_barres/paradi_cbar.h"
#include "settings/shell/branchements_quarnet.h"
#include "settings/shell/ccache.h"
#include "settings/options/quarn3.h"
#include "settings/options/quarn4.h"
#include "settings/options/quarn7.h"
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
TEST_F(EcransQuarnet, quarn7) { EXPECT_ECRAN("quarn7", ui::the<quarn7>(), [] { ui::the<quarn7>().show_modal(); }); }

// Each tab of the barcode settings, the special barcodes' with three entries.
TEST_F(EcransQuarnet, paradi_cbar) {
  CAIS_INI::ecrit_parametre(100, "Fruits");
  for (int i = 0; i < paradi_cbar::nombre_onglets; ++i) {
    g.rg_onglet = static_cast<int16_t>(i);
    EXPECT_ECRAN("paradi_cbar_" + std::to_string(i), ui::the<paradi_cbar>(), [] { ui::the<paradi_cbar>().show_modal(); },
                 {}, [i] {
                   if (i != 3) return;
                   paradi_cbar& p = ui::the<paradi_cbar>();
                   g.nb_codes_speciaux = 3;
                   g.codes_speciaux[1] = "200                AFruits";
                   g.codes_speciaux[2] = "2001               BJambon #75";
                   g.codes_speciaux[3] = "21                 TPain (*2)";
                   p.tri_decodd();
                 });
  }
}

TEST_F(EcransQuarnet, cretcpo) {
  EXPECT_ECRAN("cretcpo", ui::the<cretcpo>(), [] { ui::the<cretcpo>().show_modal(); }, {}, [] {
    cretcpo& c = ui::the<cretcpo>();
    c.g1.set_text_matrix(1, 1, "Macro : 001");
    c.g1.set_text_matrix(1, 2, "123456+[RC]");
    c.g1.set_text_matrix(1, 3, "15");
  });
}

}  // namespace
