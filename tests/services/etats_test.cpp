// The attendance report (windows, one customer, rows, icons, the presence board reached by a
// double click) and the subscriptions report (order, chosen day, status icons).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "platform/picture/picture.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/customer_tools/verifoto.h"
#include "till/services/etabon.h"
#include "till/services/etaprese.h"
#include "till/services/verifpassa.h"

namespace {

// Today, 17-12-2026 (the clock says 10:00), as a day number.
constexpr double kJour = 46373;
constexpr double kHeure = 1.0 / 24;

bool meme_image(const pic::Picture* a, const pic::Picture& b) {
  if (!a || a->width() != b.width() || a->height() != b.height()) return false;
  for (int x = 0; x < b.width(); ++x)
    for (int y = 0; y < b.height(); ++y)
      if (a->point(x, y) != b.point(x, y)) return false;
  return true;
}

class Etats : public ::testing::Test {
 protected:
  testsupport::TempDir donnees;
  testsupport::TempDir programme;
  ui::HeadlessScope host;

  void SetUp() override {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.chemin_programme = programme.path();
    dates::set_clock([] { return dates::DateTime{{2026, 12, 17}, 10, 0, 0}; });
    CAIS_INI::ferme_parametres();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    for (auto [n, nom] : std::vector<std::pair<int32_t, const char*>>{
             {3, "martin"}, {5, "Bernard"}, {12, "Durand"}, {14, "MARTIN"}, {15, "Martin"}}) {
      enr_fiche f;
      f.code = txt::pad_left(std::to_string(n), 4, '0');
      f.nom = nom;
      ASSERT_TRUE(f.write(GES_CLI::fichier_clients(), n + 1));
    }
    enr_fiche tete = enr_fiche::read(GES_CLI::fichier_clients(), 1);
    tete.nb_fiches = 15;
    ASSERT_TRUE(tete.write(GES_CLI::fichier_clients(), 1));
    host->respond("form97", [](ui::Driver& d) { d.key(ui::vbKeyReturn); }, -1);
  }
  void TearDown() override {
    EXPECT_EQ(dates::day_number({2026, 12, 17}), kJour);
    verifpassa::ferme_passages();
    CAIS_INI::ferme_parametres();
    dates::set_clock(nullptr);
  }

  void ajoute(const char* fichier, int32_t client, double debut, double fin, const std::string& reference = "",
              const std::string& libelle = "Arrivée") {
    recfile::File f(fichier_donnees(fichier), 128);
    if (f.count() == 0) {
      ASSERT_TRUE(enr_presence{}.write(f, 1));
    }
    enr_presence e;
    e.code_client = txt::pad_left(std::to_string(client), 6, '0');
    e.rang_client = client;
    e.debut = debut;
    e.fin = fin;
    e.reference = reference;
    e.designation = libelle;
    ASSERT_GT(f.append_counted(verifpassa::offset_nombre_passages, e.encode()), 0);
  }
  void presence(int32_t client, double debut, double fin, const std::string& reference = "",
                const std::string& libelle = "Arrivée") {
    ajoute(verifpassa::nom_passages, client, debut, fin, reference, libelle);
  }
  void abonnement(int32_t client, double vendu, double echeance, const std::string& libelle = "Abonnement") {
    ajoute(verifpassa::nom_abonnements, client, vendu, echeance, "", libelle);
  }

  // The date chooser answers this day, or is cancelled ("").
  void choisit_jour(const std::string& jour) {
    host->respond("ch_date", [jour](ui::Driver& d) {
      g.texte_travail = jour;
      if (!jour.empty()) dates::parse(jour, g.date_calcul);
      d.form().unload();
    });
  }

  // Column `c` of the listed rows, top to bottom.
  static std::vector<std::string> colonne(const ui::Grid& g1, int lignes, int c) {
    std::vector<std::string> v;
    for (int r = 1; r <= lignes; ++r) v.push_back(g1.text_matrix(r, c));
    return v;
  }
  std::vector<std::string> arrivees(ui::Driver& d) {
    etaprese& e = dynamic_cast<etaprese&>(d.form());
    return colonne(e.g1, e.List1.list_count(), 1);
  }

  void montre_presences(const std::string& travail, const std::function<void(ui::Driver&)>& agit) {
    g.texte_travail = travail;
    host->respond("etaprese", agit);
    ui::the<etaprese>().show_modal();
  }
  void montre_abonnements(const std::function<void(ui::Driver&)>& agit) {
    host->respond("etabon", agit);
    ui::the<etabon>().show_modal();
  }
};

TEST_F(Etats, OneCustomersPresencesOfTheLastThirtyDaysNewestFirstAndADoubleClickCloses) {
  presence(12, kJour - 40, 0);                    // still open: listed
  presence(12, kJour - 35, kJour - 31);           // ended before the window
  presence(12, kJour - 20, kJour - 20 + kHeure);  // listed
  presence(3, kJour - 1, kJour - 1 + kHeure);     // another customer
  presence(12, kJour - 2 + 9 * kHeure, kJour - 2 + 11.5 * kHeure);
  bool ouverte_apres = true;
  montre_presences("#44:12", [&](ui::Driver& d) {
    EXPECT_EQ(g.texte_travail, "");
    EXPECT_EQ(ui::the<etaprese>().client_filtre(), 12);
    EXPECT_EQ(arrivees(d), (std::vector<std::string>{"15-12-2026  à  09:00", "27-11-2026  à  00:00",
                                                     "07-11-2026  à  00:00"}));
    const ui::Grid& g1 = ui::the<etaprese>().g1;
    EXPECT_EQ(g1.text_matrix(1, 2), "15-12-2026  à  11:30");
    EXPECT_EQ(g1.text_matrix(3, 2), "");  // still present
    EXPECT_EQ(g1.text_matrix(1, 0), "Durand");
    d.click_cell("g1", 2, 0);
    d.dbl_click("g1");
    ouverte_apres = d.form().loaded();
  });
  EXPECT_FALSE(ouverte_apres);
}

TEST_F(Etats, EachWindowListsThePresencesThatOverlapIt) {
  presence(3, kJour - 3, 0);                           // A: open since three days
  presence(5, kJour + 8 * kHeure, kJour + 9 * kHeure);  // B: today, ended
  presence(14, kJour - 1 + 20 * kHeure, kJour + 2 * kHeure);  // C: yesterday to today
  presence(15, kJour - 2, kJour - 1.5);                // D: ended the day before yesterday
  presence(12, kJour + 1, 0);                          // E: arrival at 00:00 tomorrow
  presence(12, kJour + 9.5 * kHeure, 0);               // F: open since this morning
  auto libelles = [](ui::Driver& d) {
    etaprese& e = dynamic_cast<etaprese&>(d.form());
    std::vector<std::string> v;
    for (int i = 0; i < e.List1.list_count(); ++i) v.push_back(std::to_string(e.List1.item_data(i)));
    return v;
  };
  using V = std::vector<std::string>;
  montre_presences("", [&](ui::Driver& d) {
    EXPECT_EQ(libelles(d), (V{"6", "1"})) << "first display: present now";
    d.click("bt_prog", 2);
    EXPECT_EQ(libelles(d), (V{"6", "5", "3", "2", "1"})) << "Ce Jour";
    d.click("bt_prog", 1);
    EXPECT_EQ(libelles(d), (V{"6", "1"})) << "Actuel";
    choisit_jour("16-12-2026");
    d.click("bt_prog", 3);
    EXPECT_EQ(libelles(d), (V{"3", "1"})) << "Date";
    choisit_jour("");
    d.click("bt_prog", 3);
    EXPECT_EQ(libelles(d), (V{"3", "1"})) << "a cancelled date changes nothing";
    host->respond("ch_perio", [](ui::Driver& p) {
      g.texte_travail = "15-12-202616-12-2026";
      p.form().unload();
    });
    d.click("bt_prog", 4);
    EXPECT_EQ(libelles(d), (V{"4", "3", "1"})) << "Période";
    d.click("bt_prog", 0);
  });
}

TEST_F(Etats, IconsTellArrivalActivityAndDepartureAndAnActivitysOwnPictureIsFoundBySafeNameOnly) {
  presence(3, kJour + 8 * kHeure, 0);                          // open plain arrival
  presence(5, kJour + 8 * kHeure, 0, "YOGA", "Cours de yoga du matin, salle du fond");  // open activity
  presence(12, kJour + 7 * kHeure, kJour + 8 * kHeure, "YOGA");  // departed
  presence(14, kJour + 6 * kHeure, 0, "SPA");                  // its own picture
  presence(15, kJour + 5 * kHeure, 0, "../SPA");               // not a safe name
  ASSERT_TRUE(pic::Picture(5, 7).save_png(donnees.file("I_SPA.ico")));
  ASSERT_TRUE(pic::Picture(6, 6).save_png(donnees.file("SPA.ico")));
  montre_presences("", [&](ui::Driver& d) {
    d.click("bt_prog", 2);
    const ui::Grid& g1 = ui::the<etaprese>().g1;
    ASSERT_EQ(ui::the<etaprese>().List1.list_count(), 5);
    EXPECT_TRUE(meme_image(g1.cell_picture(5, 4), images::icone_bouton(185)));
    EXPECT_TRUE(meme_image(g1.cell_picture(4, 4), images::icone_bouton(46)));
    EXPECT_EQ(g1.text_matrix(4, 3), "Cours de yoga du matin, salle");
    EXPECT_TRUE(meme_image(g1.cell_picture(3, 4), images::icone_bouton(186)));
    ASSERT_NE(g1.cell_picture(2, 4), nullptr);
    EXPECT_EQ(g1.cell_picture(2, 4)->width(), 5);
    EXPECT_TRUE(meme_image(g1.cell_picture(1, 4), images::icone_bouton(46)));
    EXPECT_EQ(g1.cell_picture_alignment(1, 4), ui::flexAlignCenterCenter);
    // Stripes alternate under the texts.
    EXPECT_TRUE(meme_image(g1.cell_picture(1, 0), ressources().lisbar[0].picture()));
    EXPECT_TRUE(meme_image(g1.cell_picture(2, 0), ressources().lisbar[1].picture()));
    d.click("bt_prog", 0);
  });
}

TEST_F(Etats, ADoubleClickOnARowOpensThePresenceBoardForItsCustomerThenShowsTheReportAgain) {
  presence(3, kJour + 8 * kHeure, 0);
  presence(12, kJour + 9 * kHeure, 0);
  int ouvertures = 0;
  int32_t client = -1;
  int mode = 0;
  host->respond("verifoto", [&](ui::Driver& d) {
    ++ouvertures;
    client = g.article_trouve;
    mode = g.mode_appel;
    d.form().unload();
  }, -1);
  montre_presences("", [&](ui::Driver& d) {
    d.click_cell("g1", 0, 0);
    d.dbl_click("g1");
    d.click_cell("g1", 7, 0);
    d.dbl_click("g1");
    EXPECT_EQ(ouvertures, 0) << "header and empty rows";
    d.click_cell("g1", 2, 1);
    d.dbl_click("g1");
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(client, 3);
    EXPECT_EQ(mode, verifoto::plein_ecran);
    EXPECT_TRUE(d.form().loaded());
    EXPECT_EQ(ui::the<etaprese>().List1.list_count(), 2);
    d.click("bt_prog", 0);
  });
}

TEST_F(Etats, SubscriptionsByCustomerNameTheChosenDayAndTheStatusIcons) {
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(1991, "#I#030010"));
  abonnement(12, kJour - 5 + 23.98 * kHeure, kJour + 31, "Annuel");   // 1: sold at 23:59
  abonnement(3, kJour - 5 + 10 * kHeure, kJour + 30, "Mensuel");       // 2
  abonnement(5, kJour - 3, kJour - 10, "Trimestre");                   // 3
  abonnement(14, kJour - 5 + 12 * kHeure, kJour - 11, "Dix séances");  // 4
  abonnement(3, kJour - 2, kJour + 1, "Second");                       // 5
  using V = std::vector<std::string>;
  montre_abonnements([&](ui::Driver& d) {
    etabon& e = ui::the<etabon>();
    EXPECT_EQ(colonne(e.g1, e.List1.list_count(), 0), (V{"Bernard", "Durand", "martin", "MARTIN", "martin"}));
    EXPECT_EQ(colonne(e.g1, e.List1.list_count(), 1), (V{"Trimestre", "Annuel", "Mensuel", "Dix séances", "Second"}));
    EXPECT_EQ(e.g1.text_matrix(2, 2), "12-12-2026");
    EXPECT_EQ(e.g1.text_matrix(2, 3), "17-01-2027");
    EXPECT_TRUE(meme_image(e.g1.cell_picture(2, 4), images::icone_bouton(124)));  // 31 days left
    EXPECT_TRUE(meme_image(e.g1.cell_picture(3, 4), images::icone_bouton(183)));  // exactly 30
    EXPECT_TRUE(meme_image(e.g1.cell_picture(1, 4), images::icone_bouton(183)));  // 10 days late
    EXPECT_TRUE(meme_image(e.g1.cell_picture(4, 4), images::icone_bouton(129)));  // 11 days late
    choisit_jour("12-12-2026");
    d.click("bt_prog", 1);
    EXPECT_EQ(colonne(e.g1, e.List1.list_count(), 1), (V{"Annuel", "Mensuel", "Dix séances"}));
    EXPECT_EQ(e.g1.text_matrix(4, 0), "");
    choisit_jour("");
    d.click("bt_prog", 1);
    EXPECT_EQ(e.List1.list_count(), 3) << "a cancelled chooser changes nothing";
    d.click("bt_prog", 2);
    EXPECT_EQ(e.List1.list_count(), 5);
    d.click("bt_prog", 0);
  });
}

TEST_F(Etats, MoreThanFiftyRowsGrowTheGrid) {
  for (int i = 0; i < 60; ++i) abonnement(3 + i % 3, kJour - 1, kJour + 100);
  montre_abonnements([&](ui::Driver& d) {
    const etabon& e = ui::the<etabon>();
    EXPECT_EQ(e.g1.rows(), 61);
    EXPECT_EQ(e.g1.text_matrix(60, 1), "Abonnement");
    d.click("bt_prog", 0);
  });
  montre_abonnements([&](ui::Driver& d) {
    EXPECT_EQ(ui::the<etabon>().g1.rows(), 61);
    d.click("bt_prog", 0);
  });
}

}  // namespace
