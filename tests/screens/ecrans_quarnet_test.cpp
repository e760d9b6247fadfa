// The settings program's own screens drawn through the Qt host: the hub after a start-up without
// a request, on the standard and the wide format, the wait window, the option pages and the menu
// of specific option screens.
#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>

#include "common/base/recfile.h"
#include "common/framework/bbignote_commandes.h"
#include "common/datafiles/datafile_records.h"
#include "common/posts/fin_programme.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/stores/demande_parametrage.h"
#include "platform/ui/qt/qt_host.h"
#include "platform/ui/qt/qt_widgets.h"
#include "settings/boutons_images/caphoto.h"
#include "settings/boutons_images/edicon1.h"
#include "settings/boutons_images/images_perso.h"
#include "settings/boutons_images/remplacebout.h"
#include "settings/boutons_images/techni01.h"
#include "settings/imports/CCFOU.h"
#include "settings/imports/Form15.h"
#include "settings/imports/Form25.h"
#include "settings/imports/quarn8.h"
#include "settings/imports/uti001.h"
#include "settings/codes_barres/cretcpo.h"
#include "settings/codes_barres/paradi_cbar.h"
#include "settings/mailings/maiill2.h"
#include "settings/mailings/mailll1.h"
#include "settings/shell/branchements_quarnet.h"
#include "settings/sales_statistics/form269.h"
#include "settings/sales_statistics/form9.h"
#include "common/framework/impreccc.h"
#include "settings/sales_statistics/sstat2.h"
#include "settings/staff_planning/gperso.h"
#include "settings/staff_planning/gperso1.h"
#include "settings/staff_planning/gperso2.h"
#include "settings/statistiques/budget.h"
#include "settings/sales_statistics/form69.h"
#include "settings/sales_statistics/formbi49.h"
#include "settings/sales_statistics/statjour.h"
#include "settings/statistiques/statvend.h"
#include "settings/statistiques/recacli.h"
#include "settings/statistiques/statcli.h"
#include "settings/statistiques/sttmoy.h"
#include "settings/statistiques/visu_ann_cde.h"
#include "settings/commun/quarn100.h"
#include "settings/stock/form19.h"
#include "settings/stock/importstk.h"
#include "settings/stock/stock_expp.h"
#include "settings/stock/menu_invv.h"
#include "settings/imports/modmulti.h"
#include "settings/imports/multitari.h"
#include "common/stores/m_switchi.h"
#include "settings/imports/purgart1.h"
#include "settings/staff_planning/conffmmoi.h"
#include "settings/staff_planning/conffonc.h"
#include "settings/staff_planning/gescaisclo.h"
#include "common/integrity/Modclclry.h"
#include "settings/stock/form149.h"
#include "settings/stock/stclass.h"
#include "settings/shell/ccache.h"
#include "settings/options/quarn2.h"
#include "settings/options/quarn21.h"
#include "settings/options/quarn3.h"
#include "settings/options/quarn4.h"
#include "settings/options/quarn41.h"
#include "settings/options/quarn48.h"
#include "settings/options/quarn5.h"
#include "settings/buttons/selgabon.h"
#include "settings/shell/branchements_quarnet.h"
#include "settings/shell/ccache.h"
#include "settings/options/parmod.h"
#include "settings/options/quarn211.h"
#include "settings/options/quarn3.h"
#include "settings/options/quarn4.h"
#include "settings/options/quarn55.h"
#include "settings/options/quarn7.h"
#include "settings/shell/cre_bible.h"
#include "settings/shell/quarnon.h"
#include "settings/parametres/paradi100.h"
#include "settings/restaurant/gesplan.h"
#include "settings/restaurant/gesplan2.h"
#include "settings/restaurant/paradiw.h"
#include "settings/restaurant/quarn6.h"
#include "common/restaurant/plan_mod.h"
#include "settings/loyalty/gerefidel.h"
#include "settings/shell/quarn1.h"
#include "settings/shell/quarn1_routes.h"
#include "settings/technique/casstech.h"
#include "settings/technique/statutimp.h"
#include "settings/touches_fonction/catalogue_fonctions.h"
#include "settings/touches_fonction/genprogg.h"
#include "settings/touches_fonction/modi_rrr.h"
#include "settings/touches_fonction/tc_prog.h"
#include "settings/tickets/edibons.h"
#include "settings/tickets/ggbillet.h"
#include "tests/screens/dossier_neuf.h"
#include "tests/support/journal_annee.h"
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
  // The hub as the program shows it: its loading is the start-up, here on a request of the till
  // that leads to the hub (its token given, so no code is asked).
  void hub(const char* nom) {
    quarn1& q = ui::the<quarn1>();
    EXPECT_ECRAN(nom, q, [&q] {
      if (q.loaded()) q.unload();
      quarn1_routes::jeton_programme() = demande_parametrage::ecrit("0");
      q.show();
    });
    quarn1_routes::jeton_programme().clear();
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

// The article import with its preview and its family table, and the shop-export conversion.
TEST_F(EcransQuarnet, Form15) {
  Form15& f = ui::the<Form15>();
  EXPECT_ECRAN("Form15", f, [&f] { f.show_modal(); });
  EXPECT_ECRAN("Form15_apercu", f, [&f] { f.show_modal(); }, {}, [&f] {
    f.Frame2.set_visible(true);
    f.Frame2.zorder(0);
  });
  // With remarks: the list under the shorter grid.
  EXPECT_ECRAN(
      "Form15_remarques", f, [&f] { f.show_modal(); }, {},
      [&f] {
        f.Frame2.set_visible(true);
        f.Frame2.zorder(0);
        f.g1.set_height(5880);
        f.List4.add_item(
            "Ligne 3 : 2 colonnes pour 3 zones choisies (une zone sans colonne reste vide, une colonne sans "
            "zone est ignorée).");
        f.List4.set_visible(true);
      });
  EXPECT_ECRAN("Form15_familles", f, [&f] { f.show_modal(); }, {}, [&f] { f.affiche_familles(); });
}

TEST_F(EcransQuarnet, CCFOU) {
  EXPECT_ECRAN("CCFOU", ui::the<CCFOU>(), [] { ui::the<CCFOU>().show_modal(); });
}

TEST_F(EcransQuarnet, Form25) {
  testsupport::write_all(prog.file("impcli.txt"), "Nom\tAdresse\tVille\r\n");
  EXPECT_ECRAN("Form25", ui::the<Form25>(), [] { ui::the<Form25>().show_modal(); });
}

TEST_F(EcransQuarnet, uti001) { EXPECT_ECRAN("uti001", ui::the<uti001>(), [] { ui::the<uti001>().show_modal(); }); }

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

// The miscellaneous parameters, each tab in front as its opener asks for it.
TEST_F(EcransQuarnet, paradi100) {
  for (int onglet = 0; onglet < paradi100::nombre_onglets; ++onglet) {
    SCOPED_TRACE(onglet);
    EXPECT_ECRAN("paradi100_" + std::to_string(onglet), ui::the<paradi100>(), [onglet] {
      g.rg_onglet = static_cast<int16_t>(onglet);
      ui::the<paradi100>().show_modal();
    });
  }
}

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
TEST_F(EcransQuarnet, quarn55) { EXPECT_ECRAN("quarn55", ui::the<quarn55>(), [] { ui::the<quarn55>().show_modal(); }); }
TEST_F(EcransQuarnet, quarn211) {
  EXPECT_ECRAN("quarn211", ui::the<quarn211>(), [] { ui::the<quarn211>().show_modal(); });
}
TEST_F(EcransQuarnet, selgabon) {
  EXPECT_ECRAN("selgabon", ui::the<selgabon>(), [] { ui::the<selgabon>().show_modal(); });
}
// Its settings frame ("Outils") and a button open in its detail frame.
TEST_F(EcransQuarnet, selgabon_cadres) {
  EXPECT_ECRAN("selgabon_cadres", ui::the<selgabon>(), [] {
    selgabon& s = ui::the<selgabon>();
    s.load_form();
    s.bascule_outils();
    s.ouvre_bouton(0, 0);
    s.show_modal();
  });
}
// The room-plan editors on the standard plan: the plan, then each panel and dialog opened.
TEST_F(EcransQuarnet, gesplan) {
  ASSERT_TRUE(plan_mod::cree_plan_standard());
  plan_mod::fichier_plan_salle().close();
  gesplan& e = ui::the<gesplan>();
  EXPECT_ECRAN("gesplan", e, [&e] { e.show_modal(); });
  EXPECT_ECRAN("gesplan_utilitaires", e, [&e] { e.show_modal(); }, {}, [&e] { e.affiche_utilitaires(); });
  EXPECT_ECRAN("gesplan_detail", e, [&e] { e.show_modal(); }, {}, [&e] {
    e.selectionne(12);
    e.charge_detail();
  });
}

TEST_F(EcransQuarnet, gesplan2) {
  ASSERT_TRUE(plan_mod::cree_plan_standard());
  plan_mod::fichier_plan_salle().close();
  gesplan2& e = ui::the<gesplan2>();
  EXPECT_ECRAN("gesplan2", e, [&e] { e.show_modal(); });
  EXPECT_ECRAN("gesplan2_detail", e, [&e] { e.show_modal(); }, {}, [&e] {
    e.selectionne(12);
    e.selectionne_tabb();
    e.charge_detail();
  });
  EXPECT_ECRAN("gesplan2_creation", e, [&e] { e.show_modal(); }, {}, [&e] { e.ouvre_dialogue(false); });
  EXPECT_ECRAN("gesplan2_forme", e, [&e] { e.show_modal(); }, {}, [&e] { e.ouvre_dialogue(true); });
  EXPECT_ECRAN("gesplan2_utilitaires", e, [&e] { e.show_modal(); }, {}, [&e] { e.affiche_utilitaires(); });
}

TEST_F(EcransQuarnet, quarn6) { EXPECT_ECRAN("quarn6", ui::the<quarn6>(), [] { ui::the<quarn6>().show_modal(); }); }

TEST_F(EcransQuarnet, paradiw) {
  for (int onglet = 0; onglet < paradiw::nombre_onglets; ++onglet) {
    g.rg_onglet = static_cast<int16_t>(onglet);
    EXPECT_ECRAN("paradiw_" + std::to_string(onglet), ui::the<paradiw>(), [onglet] {
      g.rg_onglet = static_cast<int16_t>(onglet);
      ui::the<paradiw>().show_modal();
    });
  }
}

TEST_F(EcransQuarnet, ggbillet) {
  EXPECT_ECRAN("ggbillet", ui::the<tickets::ggbillet>(), [] { ui::the<tickets::ggbillet>().show_modal(); });
}
TEST_F(EcransQuarnet, edibons) {
  EXPECT_ECRAN("edibons_quarnet", ui::the<tickets::edibons>(), [] { ui::the<tickets::edibons>().show_modal(); });
}
// The form designer with one zone chosen (its detail panel shown), and the mailing print on the
// work area (request 10) and in its compact window (request 11).
TEST_F(EcransQuarnet, mailll1) {
  mailll1& m = ui::the<mailll1>();
  g.rg_nom_formulaire = "Lettre.wdu";
  EXPECT_ECRAN("mailll1", m, [&m] { m.show_modal(); }, {}, [&m] {
    m.cree_zone();
    m.select_zonenc(1);
  });
}

TEST_F(EcransQuarnet, maiill2) {
  testsupport::write_all(donnees.file("Lettre.wdu"), "{orientat:1}\r\n");
  maiill2& m = ui::the<maiill2>();
  g.rg_demande = "10";
  EXPECT_ECRAN("maiill2", m, [&m] { m.show_modal(); });
  g.rg_demande = "011:1      ";
  EXPECT_ECRAN("maiill2_client", m, [&m] { m.show_modal(); });
}

// A zone pressed and released over the page through the Qt host lands on whole millimetres.
TEST_F(EcransQuarnet, mailll1_zone_deposee) {
  ecrans::application();
  ui::QtHost host{1.0};
  ui::set_host(&host);
  mailll1& m = ui::the<mailll1>();
  g.rg_nom_formulaire = "Lettre.wdu";
  m.show();
  m.cree_zone();
  host.sync();
  QCoreApplication::processEvents();
  QWidget* zone = ui::qt_widget(host, m.tt[1]);
  QWidget* page = ui::qt_widget(host, m.p1);
  QWidget* fenetre = ui::qt_window(host, m);
  ASSERT_TRUE(zone) << m.tt[1].visible();
  ASSERT_TRUE(page);
  ASSERT_TRUE(fenetre);
  const QPoint depart = zone->mapTo(fenetre, zone->rect().center());
  const QPoint arrivee = page->mapTo(fenetre, QPoint(67, 133));  // 1005 and 1995 twips at 15 a pixel
  QTest::mousePress(fenetre->windowHandle(), Qt::LeftButton, Qt::NoModifier, depart);
  QTest::mouseRelease(fenetre->windowHandle(), Qt::LeftButton, Qt::NoModifier, arrivee);
  EXPECT_EQ(m.page().zones.at(0).gauche, 963);
  EXPECT_EQ(m.page().zones.at(0).haut, 1984);
  m.unload();
  ui::set_host(nullptr);
}

// The credit statement and the cancelled orders journal, each with a few rows.
TEST_F(EcransQuarnet, recacli) {
  EXPECT_ECRAN("recacli", ui::the<recacli>(), [] { ui::the<recacli>().show_modal(); }, {}, [] {
    recacli& r = ui::the<recacli>();
    const char* const rangee[] = {"  Pizza Margherita gra / Boisson", "02-03-2026", "Fact: 00001234", "50.00", "", ""};
    for (int c = 0; c < 6; ++c) r.g1.set_text_matrix(1, c, rangee[c]);
  });
}

// Whether cell (r, c) of the grid stands whole in view, no scroll bar running sideways, as the
// Qt host draws the grid now.
bool cellule_entiere_ecrans_quarnet(ui::Grid& grille, int r, int c) {
  auto& host = dynamic_cast<ui::QtHost&>(ui::host());
  host.sync();
  QCoreApplication::processEvents();
  auto* t = static_cast<QTableWidget*>(ui::qt_widget(host, grille));
  return t && !t->horizontalScrollBar()->isVisible() && t->viewport()->rect().contains(t->visualItemRect(t->item(r, c)));
}

// The specific options menu: its last row of modules stands whole on either screen, so a click on
// it opens its module instead of scrolling the grid.
TEST_F(EcransQuarnet, parmod) {
  EXPECT_ECRAN("parmod", ui::the<parmod>(), [] { ui::the<parmod>().show_modal(); }, {}, [] {
    parmod& m = ui::the<parmod>();
    EXPECT_TRUE(cellule_entiere_ecrans_quarnet(m.g1, 6, 2)) << ui::host().screen_width();
    EXPECT_TRUE(cellule_entiere_ecrans_quarnet(m.g1, 6, 1)) << ui::host().screen_width();
  });
}

// Escape typed in the window leaves an option page by its end picture, the specific options menu
// by its close picture and the loyalty screen by its "Fin" (a window still open after a second
// is closed by the test and reported).
TEST_F(EcransQuarnet, EscapeLeavesTheScreens) {
  ecrans::application();
  ui::QtHost host{1.0};
  ui::set_host(&host);
  for (ui::Form* f : std::initializer_list<ui::Form*>{&ui::the<quarn41>(), &ui::the<parmod>(), &ui::the<gerefidel>()}) {
    bool reste = false;
    QTimer touche, garde;
    touche.setSingleShot(true);
    garde.setSingleShot(true);
    QObject::connect(&touche, &QTimer::timeout, [&] {
      host.sync();
      QCoreApplication::processEvents();
      if (QWidget* w = ui::qt_window(host, *f)) QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    });
    QObject::connect(&garde, &QTimer::timeout, [&] {
      reste = f->loaded();
      if (reste) f->unload();
    });
    touche.start(200);
    garde.start(1500);
    f->show_modal();
    EXPECT_FALSE(reste) << f->name() << " ne s'est pas fermée par Échap";
  }
  ui::set_host(nullptr);
}

// The hourly statistics and the hit parade as they open, the blinking hand off (on, it points at
// "Analyse" by design). The 24 hours and "Cumul" stand in view without scrolling, on either
// screen; "Total" also beside the scroll bar of the empty rows an analysis adds after "Cumul".
TEST_F(EcransQuarnet, form269) {
  EXPECT_ECRAN("form269", ui::the<form269>(), [] { ui::the<form269>().show_modal(); }, {}, [] {
    form269& f = ui::the<form269>();
    f.souris_clic.set_visible(false);
    const int ecran = ui::host().screen_width();
    EXPECT_TRUE(cellule_entiere_ecrans_quarnet(f.g1, form269::rangee_cumul, form269::colonne_total)) << ecran;
    EXPECT_FALSE(static_cast<QTableWidget*>(ui::qt_widget(dynamic_cast<ui::QtHost&>(ui::host()), f.g1))
                     ->verticalScrollBar()->isVisible()) << ecran;
    f.analyse_horaires();
    EXPECT_TRUE(cellule_entiere_ecrans_quarnet(f.g1, 1, form269::colonne_total)) << ecran;
  });
}
// The period's calendar icon stands square, clear of the two date fields beside it.
void icone_date_libre_ecrans_quarnet(ui::Form& f) {
  const ui::Control* icone = f.find("imgdate");
  ASSERT_NE(icone, nullptr) << f.name();
  EXPECT_EQ(icone->width(), icone->height()) << f.name();
  for (const char* champ : {"Text1", "Text2"}) {
    const ui::Control* c = f.find(champ);
    ASSERT_NE(c, nullptr) << f.name();
    EXPECT_LT(icone->left() + icone->width(), c->left()) << f.name() << " " << champ;
  }
}

// The ranking of a few articles sold on 03-01-2024: the stripes of the rows under their texts.
TEST_F(EcransQuarnet, form9_classement) {
  testsupport::ecrit_journal_annee(donnees.path(), 40, 20, [](long k, enr_journal_ventes& l) {
    l.heure = "10:00";
    const bool total = k % 2 == 0;
    l.reference = total ? "" : "300000000" + std::to_string(1000 + k % 7);
    l.libelle = total ? "Total" : "Article";
    l.montant = 2.5 + k % 7;
    l.quantite = 1;
    l.code = total ? "ESP" : "A";
    l.type = total ? "T" : "L";
  });
  CAIS_INI::ecrit_parametre(40, "01-01-202431-01-2024");
  EXPECT_ECRAN(
      "form9_classement", ui::the<form9>(), [] { ui::the<form9>().show_modal(); }, {},
      [] {
        ui::the<form9>().souris_clic.set_visible(false);
        ui::the<form9>().analyse_hit_parade();
      });
}

// The seven columns stand whole beside the rows' scroll bar.
TEST_F(EcransQuarnet, form9) {
  EXPECT_ECRAN("form9", ui::the<form9>(), [] { ui::the<form9>().show_modal(); }, {}, [] {
    ui::the<form9>().souris_clic.set_visible(false);
    icone_date_libre_ecrans_quarnet(ui::the<form9>());
    EXPECT_TRUE(cellule_entiere_ecrans_quarnet(ui::the<form9>().g1, 1, form9::colonnes - 1)) << ui::host().screen_width();
  });
}
TEST_F(EcransQuarnet, statjour) { EXPECT_ECRAN("statjour", ui::the<statjour>(), [] { ui::the<statjour>().show_modal(); }); }
TEST_F(EcransQuarnet, form69) { EXPECT_ECRAN("form69", ui::the<form69>(), [] { ui::the<form69>().show_modal(); }); }
TEST_F(EcransQuarnet, formbi49) {
  EXPECT_ECRAN("formbi49", ui::the<formbi49>(), [] { ui::the<formbi49>().show_modal(); }, {},
               [] { ui::the<formbi49>().souris_clic.set_visible(false); });
}
TEST_F(EcransQuarnet, statvend) {
  g.rg_date_choisie = "03-2024";
  EXPECT_ECRAN("statvend", ui::the<statvend>(), [] { ui::the<statvend>().show_modal(); });
}

// The turnover comparisons as they open, the four years drawn; the hand, moved off the window
// once the first analysis ran, is left out.
TEST_F(EcransQuarnet, sstat2) {
  EXPECT_ECRAN("sstat2", ui::the<sstat2>(), [] { ui::the<sstat2>().show_modal(); }, {},
               [] { ui::the<sstat2>().souris_clic.set_visible(false); });
}

// The daily turnover of a year: the months under the axis, the scale beside it.
TEST_F(EcransQuarnet, sstat2_quotidien) {
  EXPECT_ECRAN(
      "sstat2_quotidien", ui::the<sstat2>(), [] { ui::the<sstat2>().show_modal(); }, {},
      [] {
        sstat2& s = ui::the<sstat2>();
        s.souris_clic.set_visible(false);
        s.analyse_ca_quotidien(s.p1);
      });
}

// The last ten days, five tickets of 20.00 a day: the turnover and the average ticket drawn
// against the euro scale, the ticket count listed in the table only.
TEST_F(EcransQuarnet, sstat2_dix_jours) {
  testsupport::ecrit_journal_annee(donnees.path(), 50, 5, [](long, enr_journal_ventes& l) {
    l.heure = "10:00";
    l.libelle = "Total";
    l.montant = 20;
    l.code = "ESP";
    l.type = "T";
  });
  EXPECT_ECRAN(
      "sstat2_dix_jours", ui::the<sstat2>(), [] { ui::the<sstat2>().show_modal(); }, {},
      [] {
        sstat2& s = ui::the<sstat2>();
        s.souris_clic.set_visible(false);
        s.date_reference = {2024, 1, 10};
        s.Combo3.pick(4);
        s.lance_analyse();
      });
}

// As it prints: the banner over the lists and buttons, its title and date in front of it, no
// list or window button showing through.
TEST_F(EcransQuarnet, sstat2_banniere) {
  EXPECT_ECRAN(
      "sstat2_banniere", ui::the<sstat2>(), [] { ui::the<sstat2>().show_modal(); }, {},
      [] {
        sstat2& s = ui::the<sstat2>();
        s.souris_clic.set_visible(false);
        s.Label7.set_caption("Edition du\r\n19-12-2026");
        s.Label8.set_caption("Comparaison : Les 4 dernières Années");
        for (ui::Control* c : std::initializer_list<ui::Control*>{&s.Shape2, &s.Label8, &s.Label7})
          c->set_visible(true);
        impreccc::montre_bande(s, s.cache_ps, 9300);
      });
}

// The average basket with a day's figures, the financial analysis and its zone editor.
TEST_F(EcransQuarnet, sttmoy) {
  EXPECT_ECRAN("sttmoy", ui::the<sttmoy>(), [] { ui::the<sttmoy>().show_modal(); }, {}, [] {
    sttmoy& s = ui::the<sttmoy>();
    const char* const jour[] = {"2", "60.00", "30.00"};
    for (int r = 1; r <= 3; ++r) s.g1.set_text_matrix(r, 3, jour[r - 1]);
    s.Label2.set_caption("2 ");
  });
}

// The customer statistics in both modes.
TEST_F(EcransQuarnet, statcli) {
  g.rg_compteur_import = 0;
  EXPECT_ECRAN("statcli", ui::the<statcli>(), [] { ui::the<statcli>().show_modal(); });
}

TEST_F(EcransQuarnet, statcli_codes_postaux) {
  g.rg_compteur_import = statcli::mode_codes_postaux;
  g.rg_selection_stat.clear();
  EXPECT_ECRAN("statcli_codes_postaux", ui::the<statcli>(), [] { ui::the<statcli>().show_modal(); });
  g.rg_compteur_import = 0;
}

TEST_F(EcransQuarnet, budget) {
  g.mois_noms = quarn1_routes::noms_mois;
  EXPECT_ECRAN("budget", ui::the<budget>(), [] { ui::the<budget>().show_modal(); });
}

TEST_F(EcransQuarnet, budget_zones) {
  g.mois_noms = quarn1_routes::noms_mois;
  EXPECT_ECRAN("budget_zones", ui::the<budget>(), [] { ui::the<budget>().show_modal(); }, {},
               [] { ui::the<budget>().appel_outils(); });
}

// The dashed rows of both lists run past their cells, clipped as the grid draws them: the checks
// show rows without them.
TEST_F(EcransQuarnet, visu_ann_cde) {
  EXPECT_ECRAN("visu_ann_cde", ui::the<visu_ann_cde>(), [] { ui::the<visu_ann_cde>().show_modal(); }, {}, [] {
    visu_ann_cde& v = ui::the<visu_ann_cde>();
    v.g1.set_rows(25);
    const char* const rangee[] = {"12-03-2026", "10:15", "Sophie", "CDE0001", "Client absent", "12.50", "Pizza /Boisson / "};
    for (int c = 0; c < 7; ++c) v.g1.set_text_matrix(1, c, rangee[c]);
    v.g1.set_text_matrix(3, 0, "Total :");
    v.g1.set_text_matrix(3, 5, "12.50");
  });
}
// The staff planning: the board with a few names and statuses, its parameters panel, and the
// day hours entry opened from a day of the board.
class EcransPlanning : public EcransQuarnet {
 protected:
  void SetUp() override {
    EcransQuarnet::SetUp();
    CAIS_INI::ecrit_parametre(210, "MARTIN Paul");
    CAIS_INI::ecrit_parametre(211, "DUPONT Jean");
    CAIS_INI::ecrit_parametre(212, "LEFEBVRE Marie");
  }
  void TearDown() override {
    if (ui::the<gperso>().loaded()) ui::the<gperso>().unload();
    EcransQuarnet::TearDown();
  }
  static void statuts() {
    gperso& p = ui::the<gperso>();
    const int jour = p.g1.left_col();
    for (int s = 1; s <= 8; ++s) {
      p.g2.click_cell(1, s);
      p.g1.click_cell(3 + s % 3, jour + s);
      p.g2.click_cell(1, s);
    }
  }
};

TEST_F(EcransPlanning, gperso) {
  EXPECT_ECRAN("gperso", ui::the<gperso>(), [] { ui::the<gperso>().show_modal(); }, {}, [] { statuts(); });
}

// In an hours mode: the quick values at the top right with their caption.
TEST_F(EcransPlanning, gperso_heures) {
  EXPECT_ECRAN("gperso_heures", ui::the<gperso>(), [] { ui::the<gperso>().show_modal(); }, {}, [] {
    gperso& p = ui::the<gperso>();
    p.Option1[1].user_click();
    EXPECT_TRUE(p.List2.visible());
    EXPECT_TRUE(p.Label4.visible());
  });
}

TEST_F(EcransPlanning, gperso_parametres) {
  EXPECT_ECRAN("gperso_parametres", ui::the<gperso>(), [] { ui::the<gperso>().show_modal(); }, {},
               [] { ui::the<gperso>().bouton(1); });
}

TEST_F(EcransPlanning, gperso1) {
  EXPECT_ECRAN("gperso1", ui::the<gperso1>(), [] {
    gperso& p = ui::the<gperso>();
    if (!p.loaded()) p.load_form();
    // Hours done as the normal hours: no question over the entry.
    geperso0::ecrit_parametre(geperso0::param_heures_auto, "1");
    p.g1.click_cell(4, p.g1.left_col() + 2);
  });
}

// The recaps, reached by the board's "Analyse", with a few days of one employee.
TEST_F(EcransPlanning, gperso2) {
  EXPECT_ECRAN("gperso2", ui::the<gperso2>(), [] {
    gperso& p = ui::the<gperso>();
    if (!p.loaded()) p.load_form();
    p.bouton(2);
  }, {}, [] {
    gperso2& r = ui::the<gperso2>();
    r.Text1.set_text("01-03-2024");
    r.Text2.set_text("10-03-2024");
    r.combo1.set_list_index(2);
    r.List1.set_list_index(gperso2::presences);
    r.analyse_periode();
  });
}

// The journal viewers with entries of today: the action log, the month closures and the closure
// history with one closed day.
TEST_F(EcransQuarnet, conffonc) {
  ASSERT_TRUE(Modclclry::journalise_evenement("C5Forçage de l'accès au tiroir"));
  ASSERT_TRUE(Modclclry::journalise_evenement("F2Ligne annulée : Pizza Margherita"));
  EXPECT_ECRAN(
      "conffonc", ui::the<conffonc>(), [] { ui::the<conffonc>().show_modal(); }, {},
      [] { icone_date_libre_ecrans_quarnet(ui::the<conffonc>()); });
}

TEST_F(EcransQuarnet, conffmmoi) {
  ASSERT_TRUE(Modclclry::journalise_evenement("#MM#AA01-2026|1500.00|350|351|1001|1350|12345.67|13845.67|Ut:03|"));
  ASSERT_TRUE(Modclclry::journalise_evenement("#MM#AA02-2026|13845.67|351|402|1351|1752|4567.89|18413.56|Ut:03|"));
  g.rg_compteur_import = 5444;
  EXPECT_ECRAN("conffmmoi", ui::the<conffmmoi>(), [] { ui::the<conffmmoi>().show_modal(); });
}

TEST_F(EcransQuarnet, gescaisclo) {
  EXPECT_ECRAN("gescaisclo", ui::the<gescaisclo>(), [] { ui::the<gescaisclo>().show_modal(); }, {}, [] {
    gescaisclo& h = ui::the<gescaisclo>();
    const char* const rangee[] = {"05-03-2026", "21:45", "Caisse", "102", "4", "1234.50", " 03 : Sophie"};
    for (int c = 0; c < 7; ++c) h.g1.set_text_matrix(1, c, rangee[c]);
    h.souris_clic.set_visible(false);
  });
}

// The purge list over a new data folder's own cards, one of them ticked.
TEST_F(EcransQuarnet, purgart1) {
  EXPECT_ECRAN("purgart1", ui::the<purgart1>(), [] { ui::the<purgart1>().show_modal(); }, {},
               [] { ui::the<purgart1>().List1.set_selected(0, true); });
}

// The tariff codes of a new list, in Mode Détail (the wider grid).
TEST_F(EcransQuarnet, multitari) {
  m_switchi::ecrit_switch(46, 1);
  EXPECT_ECRAN("multitari", ui::the<multitari>(), [] { ui::the<multitari>().show_modal(); });
  m_switchi::ecrit_switch(46, 0);
}

// The tariff prices of a selection of the new folder's own cards, one price set.
TEST_F(EcransQuarnet, modmulti) {
  testsupport::write_all(prog.file("derselart.txt"), "1\r\n2\r\n3\r\n");
  EXPECT_ECRAN("modmulti", ui::the<modmulti>(), [] { ui::the<modmulti>().show_modal(); }, {},
               [] { ui::the<modmulti>().g1.set_text_matrix(1, 5, "12.50-B"); });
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

// The inventory screen counting, with its validation and recap frames, and on the stock of the day.
TEST_F(EcransQuarnet, form19) {
  g.tab_taux_tva[0] = 20;
  g.tab_taux_tva[1] = 5.5;
  g.tab_noms_taux[0] = "A Epicerie";
  g.tab_noms_taux[1] = "B Boissons";
  g.rg_date_choisie = "15-05-2020";
  auto inventaire = [this](const std::string& nom) {
    recfile::File& f = quarn100::fichier_inventaire();
    f.close();
    ASSERT_TRUE(f.open(donnees.file(nom), 256));
    enr_article tete;
    tete.reference = "#INIT#15-05-2020";
    tete.nb_fiches = 2;
    ASSERT_TRUE(tete.write(f, 1));
    enr_article l;
    l.reference = "3256";
    l.designation = "Yaourt nature";
    l.code_famille = "A";
    l.stock = 12;
    l.prix_achat = 0.5;
    l.prix_vente = 1.2;
    l.zone_infos = std::string(101, ' ');
    ASSERT_TRUE(l.write(f, 2));
    l.reference = "1000";
    l.designation = "Eau gazeuse 1,5 l";
    l.code_famille = "B";
    ASSERT_TRUE(l.write(f, 3));
  };
  form19& f = ui::the<form19>();
  const std::pair<const char*, int> cadres[] = {{"form19", -1}, {"form19_validation", 4}, {"form19_detail", 11}};
  // The stock of the day closes its file at the end: each showing opens it again.
  for (const auto& [nom, bouton] : cadres) {
    const int b = bouton;
    EXPECT_ECRAN(nom, f, [&f, &inventaire] {
      inventaire("w_150520.wiv");
      f.show_modal();
    }, {}, [&f, b] {
      if (b >= 0) f.bouton(b);
    });
  }
  g.rg_mode_inventaire = "#STTK#";
  g.rg_compteur_import = 999;
  for (const auto& [nom, bouton] : {std::pair{"form19_stock", -1}, std::pair{"form19_stock_detail", 11}}) {
    const int b = bouton;
    EXPECT_ECRAN(nom, f, [&f, &inventaire] {
      inventaire("w__recalcul_.wiv");
      f.show_modal();
    }, {}, [&f, b] {
      if (b >= 0) f.bouton(b);
    });
  }
  g.rg_mode_inventaire.clear();
  g.rg_compteur_import = 0;
  quarn100::fichier_inventaire().close();
}

// The count import with its reference and quantity columns marked.
TEST_F(EcransQuarnet, importstk) {
  importstk& s = ui::the<importstk>();
  EXPECT_ECRAN("importstk", s, [&s] { s.show_modal(); }, {}, [&s] {
    s.marque_colonne(0, 1);
    s.marque_colonne(1, 2);
  });
}

// The remote-stock export with its stored name and period.
TEST_F(EcransQuarnet, stock_expp) {
  ASSERT_TRUE(Module1::ecrit_reglage_local(export_depot::cle_nom, "Dépôt Nord"));
  ASSERT_TRUE(Module1::ecrit_reglage_local(export_depot::cle_periode, "01-01-202431-01-2024"));
  EXPECT_ECRAN("stock_expp", ui::the<stock_expp>(), [] { ui::the<stock_expp>().show_modal(); });
}

TEST_F(EcransQuarnet, menu_invv) {
  menu_invv& m = ui::the<menu_invv>();
  EXPECT_ECRAN("menu_invv", m, [&m] { m.show_modal(); });
}

// The losses analysis as it opens, the blinking hand caught in its hidden half.
TEST_F(EcransQuarnet, form149) {
  CAIS_INI::ecrit_parametre(40, "01-01-202431-01-2024");
  form149& f = ui::the<form149>();
  EXPECT_ECRAN(
      "form149", f, [&f] { f.show_modal(); }, {},
      [&f] {
        f.souris_clic.set_visible(false);
        icone_date_libre_ecrans_quarnet(f);
      });
}

// The classified stock as it opens, and its recap after an analysis.
TEST_F(EcransQuarnet, stclass) {
  g.texte_travail.clear();
  stclass& s = ui::the<stclass>();
  EXPECT_ECRAN("stclass", s, [&s] { s.show_modal(); }, {}, [&s] { s.souris_clic.set_visible(false); });
  EXPECT_ECRAN("stclass_recap", s, [&s] { s.show_modal(); }, {}, [&s] {
    s.lance_analyse();
    s.affiche_recapitulatif();
    s.souris_clic.set_visible(false);
  });
}

}  // namespace
