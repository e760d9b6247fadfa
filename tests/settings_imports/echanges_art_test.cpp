// The composed-menu import and the 'ART' export of the import and export tools: menus marked
// and filled once, the clean-up after the backup, damaged files refused before any question, and
// the export of the live articles with stocks at 0.
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "common/datafiles/GES_ART.h"
#include "common/peripherals/icc.h"
#include "common/stores/m_switchi.h"
#include "settings/imports/echanges_art.h"
#include "settings/imports/quarn8.h"
#include "tests/settings_imports/import_fixture.h"
#include "tests/support/autre_poste.h"

namespace {

class Echanges : public ImportFixture {
 protected:
  void SetUp() override {
    ImportFixture::SetUp();
    m_switchi::ecrit_switch(72, 1);  // the backup before the clean-up counts as made
    menu = carte("MENU1", "Menu midi", "B ");
    coca = carte("COCA", "Coca 33 cl", "C ");
    q.load_form();
  }
  void TearDown() override {
    if (q.loaded()) q.unload();
    GES_ART::fichier_menu().close();
    ImportFixture::TearDown();
  }
  int32_t carte(const std::string& ref, const std::string& nom, const std::string& famille,
                const std::function<void(enr_article&, enr_article_ext&)>& plus = {}) {
    const int32_t n = GES_ART::cree_article(ref);
    EXPECT_GT(n, 0);
    EXPECT_TRUE(GES_ART::enregistre_article(n, [&](enr_article& a, enr_article_ext& x) {
      a.designation = nom;
      a.code_famille = famille;
      if (plus) plus(a, x);
    }));
    return n;
  }
  enr_article article(int32_t n) { return enr_article::decode(gesart::fichier_articles().read(n + 1)); }
  std::string complement(int32_t n) {
    return txt::pad_right(enr_article_ext::decode(gesart::fichier_articles_ext().read(n + 1)).zone_complement, 450);
  }
  std::vector<std::string> composants(const std::string& nom) {
    recfile::File f;
    EXPECT_TRUE(f.open(donnees.file(nom), 256));
    std::vector<std::string> v;
    for (long r = 2; r <= f.count(); ++r) v.push_back(txt::trim(enr_article::decode(f.read(r)).reference));
    return v;
  }
  void menus(const std::string& texte) { testsupport::write_all(prog.file("impmenu.txt"), texte); }

  quarn8& q = ui::the<quarn8>();
  int32_t menu = 0, coca = 0;
};

// Each tool's face bears an icon: none is left a blank button face.
TEST_F(Echanges, EveryToolFaceBearsAnIcon) {
  const pic::Picture& vide = ressources().btc[5].picture();
  ASSERT_FALSE(vide.empty());
  for (ui::Image* i : {&q.Image2, &q.Image5, &q.Image6, &q.Image8, &q.Image9}) {
    const pic::Picture& p = i->picture();
    ASSERT_EQ(p.width(), vide.width()) << i->name();
    bool differe = false;
    for (int y = 0; y < p.height() && !differe; ++y)
      for (int x = 0; x < p.width() && !differe; ++x) differe = p.point(x, y) != vide.point(x, y);
    EXPECT_TRUE(differe) << i->name() << " est un bouton vide";
  }
}

TEST_F(Echanges, AMenuIsMarkedOnceAndEachComponentAddedOnce) {
  menus("MENU1\t\tCOCA\r\n  \t\tCOCA\r\nMENU1\t\tINCONNU\r\n");
  reponses = {"", "#NON#"};
  q.importe_menus();
  EXPECT_EQ(messages, (std::vector<std::string>{"Confirmez l'importation des menus composés ?",
                                                "ON|Voulez vous effacer tous les menus pour ne laisser que ceux importés ?"}));
  EXPECT_EQ(article(menu).code_famille, "XX");
  EXPECT_EQ(complement(menu).substr(209, 2), "B ");
  EXPECT_EQ(complement(menu).substr(219, 6), "#MENU#");
  std::vector<std::string> attendu(120, "");
  attendu[0] = "COCA";
  EXPECT_EQ(composants("m_MENU1.wmo"), attendu);
  recfile::File f;
  ASSERT_TRUE(f.open(donnees.file("m_MENU1.wmo"), 256));
  const enr_article l = enr_article::decode(f.read(2));
  EXPECT_EQ(txt::trim(l.designation), "Coca 33 cl");
  EXPECT_EQ(l.prix_vente, 0);
  EXPECT_EQ(l.no_memo_notes, 0);
  f.close();

  // Again: nothing added, the former family kept.
  reponses = {"", "#NON#"};
  q.importe_menus();
  EXPECT_EQ(composants("m_MENU1.wmo"), attendu);
  EXPECT_EQ(complement(menu).substr(209, 2), "B ");

  // "Oui" to the clean-up: every menu file goes, the imported ones come back.
  testsupport::write_all(donnees.file("M_ANCIEN.WMO"), std::string(512, ' '));
  reponses = {"", ""};
  q.importe_menus();
  EXPECT_FALSE(std::filesystem::exists(donnees.file("M_ANCIEN.WMO")));
  EXPECT_EQ(composants("m_MENU1.wmo"), attendu);
}

// A sale on another post writes a menu's card while the import marks it: both changes stay.
TEST_F(Echanges, AMenuMarkedWhileASaleWritesItsCardKeepsBoth) {
  const int32_t soir = carte("MENU2", "Menu soir", "B ");
  menus("MENU1\t\tCOCA\r\nMENU2\t\tCOCA\r\n");
  reponses = {"", "#NON#"};
  // The sale starts once the first menu's file is made, before the import reaches MENU2's card.
  const std::string premier = donnees.file("m_MENU1.wmo");
  std::thread poste([&] {
    for (int i = 0; i < 5000 && !std::filesystem::exists(premier); ++i)
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    testsupport::AutrePoste vente(gesart::fichier_articles().path(), 256, soir + 1, [](std::string& r) {
      recfile::put_f32(r, 71, recfile::get_f32(r, 71) - 2);
    });
  });
  q.importe_menus();
  poste.join();
  EXPECT_EQ(article(soir).code_famille, "XX");
  EXPECT_EQ(article(soir).stock, -2);
  EXPECT_EQ(complement(soir).substr(219, 6), "#MENU#");
}

TEST_F(Echanges, ADamagedOrMissingMenuFileIsRefusedBeforeAnyQuestion) {
  testsupport::write_all(donnees.file("m_ancien.wmo"), std::string(512, ' '));
  const std::string trop(998, '\t');
  for (const std::string& texte : {std::string(), std::string("MENU1\t\tCO\0CA\r\n", 14), "MENU1\t\tCOCA\r\nMENU1" + trop + "COCA\r\n"}) {
    messages.clear();
    if (texte.empty()) std::filesystem::remove(prog.file("impmenu.txt"));
    else menus(texte);
    reponses = {"", ""};
    q.importe_menus();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(txt::starts_with(messages[0], "Erreur dans l'importation !")) << messages[0];
    EXPECT_TRUE(std::filesystem::exists(donnees.file("m_ancien.wmo")));
    EXPECT_FALSE(std::filesystem::exists(donnees.file("m_MENU1.wmo")));
    EXPECT_EQ(article(menu).code_famille, "B ");
  }
}

TEST_F(Echanges, TheArtExportWritesTheLiveArticlesWithoutTheirStock) {
  const int32_t yaourt = carte("3256", "Yaourt nature", "A ", [](enr_article& a, enr_article_ext& x) {
    a.prix_achat = 0.5;
    a.prix_vente = 1.2;
    a.stock = 9;
    a.zone_infos = txt::pad_right(std::string(19, ' ') + "Laiterie du Nord", 69) + "Frais";
    x.zone_complement = txt::pad_right("Nature", 200) + "pot      12        0.25";
  });
  (void)yaourt;
  carte("OLD", "(NUL) ancien", "A ");
  q.Drive2.add_item(sorties.path());
  q.Drive2.set_list_index(q.Drive2.list_count() - 1);
  reponses = {""};
  q.exporte_articles_art();
  EXPECT_EQ(messages, (std::vector<std::string>{"ON|Confirmez l'exportation du fichier articles au format 'ART' ?",
                                                "Exportation terminée de 7 fiches !"}));
  // The four built-in articles, then ours in file order; the deleted one is left out.
  const std::vector<std::string> l = txt::split(testsupport::read_all(sorties.file("import.txt")), "\r\n");
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(l[4], "MENU1\tMenu midi\t0.00\t0.00\tB \t0\t0\t0\t\t\t\t\t\t\t\t\t\t\t\t");
  EXPECT_EQ(l[6], "3256\tYaourt nature\t0.50\t1.20\tA \t0\t0\t0\tLaiterie du Nord\tFrais\tNature\t\t\t\t\t\tpot\t12\t0.25\t");
  EXPECT_EQ(l[7], "");

  // A medium that cannot be written: told, no count.
  messages.clear();
  q.Drive2.add_item(sorties.file("absent"));
  q.Drive2.set_list_index(q.Drive2.list_count() - 1);
  reponses = {""};
  q.exporte_articles_art();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], "Le fichier " + sorties.file("absent/import.txt") +
                             " n'a pas pu être écrit : vérifiez la clé ou le disque choisi.");
}

}  // namespace
