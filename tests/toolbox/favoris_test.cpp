// The toolbox's favourites on a new data folder, their regeneration, and the picture
// converter's hand-over.
#include <filesystem>
#include <fstream>

#include "fixture.h"
#include "common/framework/images.h"
#include "platform/picture/picture.h"
#include "till/toolbox/favoris.h"

namespace {

TEST_F(Outils, ANewFolderGetsTheStandardFavouritesOnce) {
  ouvre_outils();
  EXPECT_EQ(conversions, 9);
  const auto f = favoris::lit();
  const std::pair<int, favoris::Favori> attendus[] = {
      {1, {"#PERIPH#", "Périphériques"}}, {2, {"#REGLAG#", "Réglages"}},     {3, {"#COULEU#", "Couleurs"}},
      {5, {"#CREART#", "Créer Articles"}}, {6, {"#LISART#", "Liste Articles"}}, {7, {"#IMPEXP#", "Import/Export"}},
      {10, {"#POINTR#", "Point Rapide"}}, {14, {"#DETAIL#", "Détail Ventes"}}, {18, {"#COMPAR#", "Compare CA"}},
  };
  int vus = 0;
  for (const auto& [n, fav] : attendus) {
    EXPECT_EQ(f[n - 1].tag, fav.tag) << n;
    EXPECT_EQ(f[n - 1].libelle, fav.libelle) << n;
    EXPECT_TRUE(outils.favori[n].visible());
    EXPECT_EQ(outils.li_favori[n].caption(), fav.libelle);
    ++vus;
  }
  EXPECT_EQ(vus, 9);
  EXPECT_TRUE(f[3].tag.empty());
  EXPECT_FALSE(outils.favori[4].visible());
  // The last request to the converter and its flag left blank.
  std::ifstream ini(recfile::resolve(fichier_programme("Jepster.ini")));
  std::string l1, l2, l3;
  std::getline(ini, l1);
  std::getline(ini, l2);
  std::getline(ini, l3);
  EXPECT_EQ(l1, "provimag\r");
  EXPECT_EQ(l2, recfile::resolve(fichier_donnees("ww_bt_prog_18")) + "\r");
  EXPECT_EQ(l3, "100\r");
  recfile::File retour(recfile::resolve(fichier_programme("tempobmp.wdo")), 20);
  EXPECT_EQ(retour.read(1), std::string(20, ' '));

  ouvre_outils();
  EXPECT_EQ(conversions, 9);
}

// A favourite without its own picture (no icon sheet in the program folder) shows the icon of
// its action, never a blank face or the stand-in disc.
TEST_F(Outils, EveryStandardFavouriteHasAMeaningfulIcon) {
  images::noms_remplaces().clear();
  for (const char* standard : favoris::standards) {
    const std::string texte = standard;
    const std::string tag = texte.substr(texte.rfind(':') + 1);
    const int n = favoris::icone(tag);
    ASSERT_GE(n, 0) << tag;
    EXPECT_FALSE(images::icone_bouton(n).empty()) << tag;
  }
  EXPECT_TRUE(images::noms_remplaces().empty());
  EXPECT_EQ(favoris::icone("#INCONNU#"), -1);
}

TEST_F(Outils, RegenerationAfterTheDoubleConfirmationRebuildsThem) {
  ouvre_outils();
  {
    recfile::File t(recfile::resolve(fichier_donnees("w_tcppr-f93.wdo")), 256);
    enr_article r = enr_article::read(t, 3);
    r.designation = "Mon imprimante";
    ASSERT_TRUE(r.write(t, 3));
  }
  bool oui = false;
  host->respond("doubleoui", [&](ui::Driver& d) {
    EXPECT_EQ(g.msg_texte, "Confirmez la régénération des favoris standards ?");
    g.msg_texte = oui ? "OUI" : "";
    d.form().unload();
  }, -1);
  outils.menufav412_Click();
  EXPECT_EQ(conversions, 9);
  EXPECT_EQ(favoris::lit()[0].libelle, "Mon imprimante");
  oui = true;
  outils.menufav412_Click();
  EXPECT_EQ(conversions, 18);
  EXPECT_EQ(favoris::lit()[0].libelle, "Périphériques");
  EXPECT_EQ(outils.li_favori[1].caption(), "Périphériques");
}

TEST_F(Outils, AFavouriteRunsItsEntry) {
  enregistre("Form5");
  ouvre_outils();
  EXPECT_EQ(outils.favori[1].tooltip(), "Bientôt disponible");
  EXPECT_EQ(outils.favori[5].tooltip(), "Créer Articles");
  outils.favori[5].user_click();
  EXPECT_EQ(montres, std::vector<std::string>{"Form5|||0"});
  // The customer list's favourite opens the address file edition once that screen is there.
  EXPECT_FALSE(menu_outils::disponible(menu_outils::entree_favori("#LISCLI#")));
  enregistre("edicli");
  EXPECT_TRUE(menu_outils::disponible(menu_outils::entree_favori("#LISCLI#")));
  EXPECT_EQ(menu_outils::entree_favori("#LISCLI#").ecran, "edicli");
  // The supplier order's favourite opens its order mode.
  EXPECT_EQ(menu_outils::entree_favori("#COMFOU#").ecran, "comfou");
  EXPECT_EQ(menu_outils::entree_favori("#COMFOU#").operation, menu_outils::Operation::mode_appel);
  EXPECT_EQ(menu_outils::entree_favori("#COMFOU#").mode, 0);
  // The average basket and the budget control are requests to the settings program.
  // So are the turnover comparison, the hit parade, the supplier file and the stock menu.
  for (const auto& [tag, demande] :
       {std::pair{"#PANIER#", "3169"}, std::pair{"#BUDGET#", "4913"}, std::pair{"#COMPAR#", "4918"},
        std::pair{"#HITPAR#", "4924"}, std::pair{"#FOURNI#", "4919"}, std::pair{"#FOURNIS#", "4919"},
        std::pair{"#MNSTIN#", "8111"}}) {
    const menu_outils::Entree e = menu_outils::entree_favori(tag);
    EXPECT_EQ(e.operation, menu_outils::Operation::parametrage) << tag;
    EXPECT_EQ(e.parametrage, demande) << tag;
    EXPECT_TRUE(menu_outils::disponible(e)) << tag;
  }
  // The shortages analysis is the article list on its alert view; the programmable analyses
  // are the monthly tables.
  EXPECT_EQ(menu_outils::entree_favori("#MANQUA#").ecran, "form29");
  EXPECT_EQ(menu_outils::entree_favori("#MANQUA#").texte_travail, "#ALERTART#");
  EXPECT_EQ(menu_outils::entree_favori("#APERSO#").ecran, "statmm");
}

TEST_F(Outils, TheConverterHandOverWaitsForItsOkWithinItsTime) {
  ASSERT_TRUE(pic::Picture(8, 8).save_bmp(recfile::resolve(fichier_programme("provimag.bmp"))));
  const std::string cible = recfile::resolve(fichier_donnees("essai"));
  std::string erreur;
  // Started, never answers.
  conversion_jpeg::lanceur() = [] { return true; };
  EXPECT_FALSE(conversion_jpeg::convertit("provimag", cible, 95, erreur, 50));
  EXPECT_EQ(erreur, "Le convertisseur d'images (Jepster) n'a pas répondu dans le délai prévu.");
  // Cannot be started: the till makes the picture itself.
  conversion_jpeg::lanceur() = [] { return false; };
  EXPECT_TRUE(conversion_jpeg::convertit("provimag", cible, 95, erreur, 50));
  EXPECT_TRUE(erreur.empty());
  EXPECT_TRUE(std::filesystem::exists(cible + ".jpg"));
}

}  // namespace
