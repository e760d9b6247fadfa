// The settings program's own screens drawn through the Qt host: the hub after a start-up without
// a request, on the standard and the wide format, the wait window and the option pages.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/base/recfile.h"
#include "common/framework/bbignote_commandes.h"
#include "common/datafiles/datafile_records.h"
#include "common/posts/fin_programme.h"
#include "common/stores/CAIS_INI.h"
#include "settings/boutons_images/caphoto.h"
#include "settings/boutons_images/edicon1.h"
#include "settings/boutons_images/images_perso.h"
#include "settings/boutons_images/remplacebout.h"
#include "settings/boutons_images/techni01.h"
#include "settings/imports/quarn8.h"
#include "settings/codes_barres/cretcpo.h"
#include "settings/codes_barres/paradi_cbar.h"
#include "settings/shell/branchements_quarnet.h"
#include "settings/shell/ccache.h"
#include "settings/options/quarn2.h"
#include "settings/options/quarn21.h"
#include "settings/options/quarn3.h"
#include "settings/options/quarn4.h"
#include "settings/options/quarn41.h"
#include "settings/options/quarn48.h"
#include "settings/options/quarn5.h"
#include "settings/options/quarn7.h"
#include "settings/shell/cre_bible.h"
#include "settings/shell/quarnon.h"
#include "settings/shell/quarn1.h"
#include "settings/technique/casstech.h"
#include "settings/technique/statutimp.h"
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

// The tools screen, the technical settings (with and without the personal-picture frame) and the
// printer status page.
TEST_F(EcransQuarnet, quarn8) {
  quarn8& q = ui::the<quarn8>();
  EXPECT_ECRAN("quarn8", q, [&q] { q.show_modal(); });
}

TEST_F(EcransQuarnet, casstech) {
  casstech& c = ui::the<casstech>();
  EXPECT_ECRAN("casstech", c, [&c] { c.show_modal(); });
}

TEST_F(EcransQuarnet, casstech_images) {
  casstech& c = ui::the<casstech>();
  EXPECT_ECRAN("casstech_images", c, [&c] { c.show_modal(); }, {}, [&c] { c.montre_images(); });
}

TEST_F(EcransQuarnet, statutimp) {
  CAIS_INI::ecrit_parametre(70, "1  1");
  CAIS_INI::ecrit_parametre(24, "029 086 000 000");
  statutimp& s = ui::the<statutimp>();
  EXPECT_ECRAN("statutimp", s, [&s] { s.show_modal(); });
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
TEST_F(EcransQuarnet, quarn2) { EXPECT_ECRAN("quarn2", ui::the<quarn2>(), [] { ui::the<quarn2>().show_modal(); }); }
TEST_F(EcransQuarnet, quarn5) { EXPECT_ECRAN("quarn5", ui::the<quarn5>(), [] { ui::the<quarn5>().show_modal(); }); }
TEST_F(EcransQuarnet, quarn41) { EXPECT_ECRAN("quarn41", ui::the<quarn41>(), [] { ui::the<quarn41>().show_modal(); }); }
TEST_F(EcransQuarnet, quarn48) { EXPECT_ECRAN("quarn48", ui::the<quarn48>(), [] { ui::the<quarn48>().show_modal(); }); }
TEST_F(EcransQuarnet, quarn21) { EXPECT_ECRAN("quarn21", ui::the<quarn21>(), [] { ui::the<quarn21>().show_modal(); }); }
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

// The replacement of standard buttons with a picture attached to the card key and one in the list.
TEST_F(EcransQuarnet, remplacebout) {
  ASSERT_TRUE(pic::Picture(109, 63, pic::rgb(0, 128, 255)).save_bmp(donnees.file("bouton_bleu.jpg")));
  ASSERT_TRUE(bbignote::ouvre_commandes_programmables());
  enr_article a = enr_article::read(bbignote::commandes_programmables(), 110);
  a.designation = "bouton_bleu.jpg";
  ASSERT_TRUE(a.write(bbignote::commandes_programmables(), 110));
  remplacebout& r = ui::the<remplacebout>();
  EXPECT_ECRAN("remplacebout", r, [&r] { r.show_modal(); });
}

TEST_F(EcransQuarnet, caphoto) {
  g.nom_image_perso = "ww_bx_001_essai.bmp";
  caphoto& c = ui::the<caphoto>();
  EXPECT_ECRAN("caphoto", c, [&c] { c.show_modal(); });
}

// The button pictures with three numbered pictures, and with the name entry open.
TEST_F(EcransQuarnet, techni01) {
  const pic::Colour couleurs[] = {pic::rgb(200, 60, 60), pic::rgb(60, 160, 60), pic::rgb(60, 60, 200)};
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(pic::Picture(111, 66, couleurs[i]).save_bmp(prog.file(images_perso::nom_numerote(i + 1, "essai", ".bmp"))));
  techni01& t = ui::the<techni01>();
  EXPECT_ECRAN("techni01", t, [&t] { t.show_modal(); });
  EXPECT_ECRAN("techni01_nom", t, [&t] { t.show_modal(); }, {}, [&t] { t.demande_nom(1); });
}

TEST_F(EcransQuarnet, edicon1) {
  g.nom_image_perso = "ww_bx_001_essai.bmp";
  edicon1& e = ui::the<edicon1>();
  EXPECT_ECRAN("edicon1", e, [&e] { e.show_modal(); }, {}, [&e] { e.visualise_touche(); });
}

}  // namespace
