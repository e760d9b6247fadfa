// The settings program's own screens drawn through the Qt host: the hub after a start-up without
// a request, on the standard and the wide format, and the wait window.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/base/recfile.h"
#include "common/datafiles/datafile_records.h"
#include "common/posts/fin_programme.h"
#include "common/stores/CAIS_INI.h"
#include "settings/shell/branchements_quarnet.h"
#include "settings/shell/ccache.h"
#include "settings/shell/cre_bible.h"
#include "settings/shell/quarnon.h"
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

// The editor on a base of two entries, one of them opened for editing.
TEST_F(EcransQuarnet, cre_bible) {
  {
    recfile::File f(prog.file("Bible_99.wdo"), enr_memo_long::size);
    enr_memo_long e;
    e.texte = "#INIT#03-05-2024";
    e.nombre = 2;
    ASSERT_TRUE(e.write(f, 1));
    e = enr_memo_long{};
    e.texte = "#B#N1#QChanger le rouleau#ROuvrir le capot|Poser le rouleau#Z#MImprimante#MImportant#I008#";
    ASSERT_TRUE(e.write(f, 2));
    e.texte = "#B#N1#QClôturer la journée#RImprimer le Z#Z#MCaisse#I146#";
    ASSERT_TRUE(e.write(f, 3));
  }
  cre_bible& c = ui::the<cre_bible>();
  EXPECT_ECRAN("cre_bible", c, [&c] { c.show_modal(); }, {}, [&c] { c.edite(1); });
}

// The sounds of a new data folder, with the shipped sounds listed.
TEST_F(EcransQuarnet, quarnon) {
  std::filesystem::create_directory(prog.file("sons"));
  for (const char* n : {"Bip.wav", "Ding.wav"}) testsupport::write_all(prog.file("sons/") + n, "RIFF");
  quarnon& q = ui::the<quarnon>();
  EXPECT_ECRAN("quarnon", q, [&q] { q.show_modal(); });
}

}  // namespace
