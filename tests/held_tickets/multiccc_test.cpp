// The multi-user panel: places drawn by the panel's unit, names that fit, held-ticket marks, and
// the touch that chooses a seller and hands over to the seller change once at a time.
#include <stdexcept>

#include "common/stores/CAIS_INI.h"
#include "fixture.h"
#include "till/held_tickets/attente.h"
#include "till/sales_screen/multiccc.h"

namespace {

class Panneau : public EcranCaisse {
 protected:
  formcais1::VoisinsActions actions_avant = formcais1::voisins_actions();
  std::vector<int> transferts;

  void SetUp() override {
    EcranCaisse::SetUp();
    formcais1::voisins_actions().transfert_multi_utilisateur = [this] { transferts.push_back(g.multi_utilisateur_choisi); };
  }
  void TearDown() override {
    formcais1::voisins_actions() = actions_avant;
    EcranCaisse::TearDown();
  }
  void vendeur_en_attente(int vendeur, const std::string& compte) {
    testsupport::write_all(d.fichier(attente::nom_fichier_vendeur(vendeur)), txt::pad_right(compte, 510) + "\r\n");
  }
  std::vector<int> remplissages(int n) const {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i) v.push_back(f.Shape1[i].fill_style());
    return v;
  }
};

TEST_F(Panneau, FourSellersAreDrawnWithTheirNamesAndMarks) {
  g.nb_multi_utilisateurs = 4;
  g.utilisateur_fichier = 2;
  CAIS_INI::ecrit_parametre(210, "AB");
  CAIS_INI::ecrit_parametre(211, "  Marie  ");
  CAIS_INI::ecrit_parametre(213, "Jean-Christophe");
  vendeur_en_attente(2, "3");
  vendeur_en_attente(3, "0");
  multiccc::affiche_multiccc(f);

  EXPECT_TRUE(f.multiccca.visible());
  EXPECT_EQ(f.multiccca.left(), 0);
  EXPECT_EQ(f.multiccca.top(), 8610);
  // w = 8234 / 4 = 2058.5: place 2 at 1.05 w = 2161.425, 0.9 w = 1852.65 wide.
  EXPECT_EQ(f.Shape1[2].left(), 2161);
  EXPECT_EQ(f.Shape1[2].width(), 1853);
  EXPECT_EQ(f.Shape1[2].top(), 8610 + 150);
  EXPECT_EQ(f.Shape1[2].height(), 1755);
  EXPECT_EQ(f.Label12[2].left(), 2161);
  EXPECT_EQ(f.Label12[2].top(), 8610 + 1200);
  EXPECT_EQ(remplissages(4), (std::vector<int>{7, 0, 7, 7}));
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(f.Shape1[i].visible()) << i;
  for (int i = 5; i <= 6; ++i) EXPECT_FALSE(f.Shape1[i].visible()) << i;

  EXPECT_EQ(f.Label12[1].caption(), "AB");
  EXPECT_EQ(f.Label12[2].caption(), "Marie");
  const std::string long_nom = f.Label12[4].caption();
  EXPECT_EQ(long_nom, txt::left("Jean-Christophe", txt::len(long_nom)));
  EXPECT_LE(ui::text_width(f.Label12[4].font(), long_nom), 0.9 * 2058.5);
  EXPECT_GT(ui::text_width(f.Label12[4].font(), txt::left("Jean-Christophe", txt::len(long_nom) + 1)), 0.9 * 2058.5);
  // Never below 3 characters, and a short name is never cut.
  EXPECT_EQ(multiccc::nom_place("AB", 1, f, 1), "AB");
  EXPECT_EQ(multiccc::nom_place("ABCDEF", 1, f, 1), "ABC");

  EXPECT_FALSE(f.Image24[1].visible());
  EXPECT_TRUE(f.Image24[2].visible());
  EXPECT_FALSE(f.Image24[3].visible());
  EXPECT_EQ(f.Image24[2].left(), static_cast<int>(std::lround(1.5 * 2058.5 - 300)));

  // No sellers: no panel; more than six: six places.
  g.nb_multi_utilisateurs = 0;
  multiccc::affiche_multiccc(f);
  EXPECT_FALSE(f.multiccca.visible());
  EXPECT_FALSE(f.Shape1[1].visible());
  g.nb_multi_utilisateurs = 9;
  EXPECT_EQ(multiccc::nombre_places(), 6);
}

TEST_F(Panneau, ATouchChoosesASellerOnceAtATime) {
  g.nb_multi_utilisateurs = 4;
  g.utilisateur_fichier = 1;
  multiccc::affiche_multiccc(f);

  // x = 4100: 4100 / (8200 / 4) = 2, seller 3.
  multiccc::multiccca_MouseUp(f, 4100);
  EXPECT_EQ(g.multi_utilisateur_choisi, 3);
  EXPECT_EQ(remplissages(4), (std::vector<int>{7, 7, 0, 7}));
  EXPECT_EQ(transferts, std::vector<int>{3});

  // A touch beyond the last place does nothing.
  multiccc::multiccca_MouseUp(f, 8300);
  EXPECT_EQ(g.multi_utilisateur_choisi, 3);
  EXPECT_EQ(transferts.size(), 1u);

  // A second touch while the change runs is refused with its message.
  formcais1::voisins_actions().transfert_multi_utilisateur = [this] {
    transferts.push_back(g.multi_utilisateur_choisi);
    multiccc::multiccca_MouseUp(f, 100);
  };
  multiccc::multiccca_MouseUp(f, 2100);
  EXPECT_EQ(transferts, (std::vector<int>{3, 2}));
  EXPECT_EQ(messages, std::vector<std::string>{"Cliquez une seule fois sur l'utilisateur !"});

  // A failing change leaves the panel free for the next touch.
  formcais1::voisins_actions().transfert_multi_utilisateur = [] { throw std::runtime_error("échec"); };
  multiccc::multiccca_MouseUp(f, 100);
  formcais1::voisins_actions().transfert_multi_utilisateur = [this] { transferts.push_back(g.multi_utilisateur_choisi); };
  messages.clear();
  multiccc::multiccca_MouseUp(f, 100);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(transferts.back(), 1);

  // A touch on a name reaches the panel at that spot.
  ui::MouseArgs m;
  m.x = 10;
  f.Label12.on_mouse_up(4, m);
  EXPECT_EQ(transferts.back(), 4);
}

}  // namespace
