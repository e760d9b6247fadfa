// The quick-key panel: a key's code entered as typed, sub-groups, family pages, the letter
// row's mode and the article list.
#include <filesystem>

#include "actions.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/startup/CAISSE_demarrage.h"
#include "platform/picture/picture.h"
#include "till/sales_screen/touches_rapides.h"

namespace {

class Touches : public Actions {
 protected:
  // Writes key k (1 to 200) of the family's file.
  void touche(const std::string& famille, int k, const std::string& code, const std::string& legende = "",
              double quantite = 0, const std::string& prix = "") {
    g.famille_touches = famille;
    ASSERT_TRUE(CAISSE::ouvre_touches_famille());
    enr_article r;
    r.reference = code;
    r.designation = legende;
    r.prix_achat = quantite;
    r.date_entree = prix;
    ASSERT_TRUE(r.write(CAISSE::fichier_touches_famille(), k + 1));
  }
};

TEST_F(Touches, AKeyEntersItsCodeAsTypedThenEnter) {
  struct Cas {
    std::string code, entre;
  };
  const Cas cas[] = {{"1234", "X1234"}, {"3760123456789", "3760123456789"}, {" REF9 ", "XREF9"}, {"123456789", "X123456789"}};
  for (const Cas& c : cas) {
    touche("a", 1, c.code);
    appels.clear();
    g.saisie = "55";  // whatever was typed before is dropped
    vente::btrap_Click(0);
    EXPECT_EQ(appels, std::vector<std::string>{"analyse:" + c.entre}) << c.code;
  }
  touche("a", 1, "");
  appels.clear();
  vente::btrap_Click(0);
  EXPECT_TRUE(appels.empty());
}

TEST_F(Touches, PriceAndQuantityOfTheKeyGoToTheSale) {
  double prix = 0, quantite = 0;
  formcais1::services().analyse_code_saisi = [&] {
    prix = g.prix_touche_rapide;
    quantite = g.quantite_saisie;
  };
  touche("a", 1, "CAFE", "Café", 3, "[2.50");
  vente::btrap_Click(0);
  EXPECT_DOUBLE_EQ(prix, 2.50);
  EXPECT_DOUBLE_EQ(quantite, 3);
}

// The key's sale refused (its analysis sells nothing): the next article scanned is sold at its
// own price and quantity, and a quantity typed before a key without one stays for the sale.
TEST_F(Touches, AKeysPriceAndQuantityNeverReachTheNextSale) {
  formcais1::services().analyse_code_saisi = [] {};
  touche("a", 1, "CAFE", "Café", 3, "[0.10");
  vente::btrap_Click(0);
  EXPECT_DOUBLE_EQ(g.prix_touche_rapide, 0);
  EXPECT_DOUBLE_EQ(g.quantite_saisie, 0);
  touche("a", 1, "THE", "Thé");
  g.quantite_saisie = 2;
  vente::btrap_Click(0);
  EXPECT_DOUBLE_EQ(g.prix_touche_rapide, 0);
  EXPECT_DOUBLE_EQ(g.quantite_saisie, 2);
}

TEST_F(Touches, GiftVouchersNeedSwitch23) {
  touche("a", 1, "9912345678901");
  vente::btrap_Click(0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte,
            "Les bon cadeaux ne peuvent pas être vendus sur des touches rapides, passez par la fonction "
            "Remise/Cadeaux (F7) !");
  EXPECT_TRUE(appels.empty());
  EXPECT_EQ(g.saisie, "");
  m_switchi::ecrit_switch(23, 1);
  vente::btrap_Click(0);
  EXPECT_EQ(appels, std::vector<std::string>{"analyse:9912345678901"});
}

TEST_F(Touches, SubGroupKeyLoadsItsFileAtTheSameOffset) {
  touche("x0012", 25, "", "Sous-groupe");
  touche("a", 25, "#SG#0012");
  g.decalage_page_touches = 24;
  vente::btrap_Click(0);
  EXPECT_EQ(g.famille_touches, "x0012");
  EXPECT_EQ(g.decalage_page_touches, 24);
  EXPECT_TRUE(recfile::exists_at_least(recfile::resolve(fichier_donnees("w_caix001248.wdo")), 256));
  EXPECT_EQ(f.btrap[0].caption(), "Sous-groupe");
  EXPECT_TRUE(appels.empty());
}

TEST_F(Touches, SameFamilyButtonTurnsThePageAnotherStartsAtItsFirst) {
  touche("d", 1, "D1", "Premier");
  touche("d", 25, "D25", "Vingt-cinquième");
  touche("e", 1, "E1", "Autre");
  const std::pair<int, std::string> suite[] = {{3, "Premier"}, {3, "Vingt-cinquième"}, {3, "Premier"},
                                               {3, "Vingt-cinquième"}, {4, "Autre"}};
  for (const auto& [bouton, legende] : suite) {
    vente::Command2_Click(bouton);
    EXPECT_EQ(f.btrap[0].caption(), legende);
  }
  EXPECT_EQ(g.famille_touches, "e");
  EXPECT_EQ(g.decalage_page_touches, 0);

  // In the 16/9 layout the 48 keys show at once: the page stays.
  g.mode_ecran_large = 1;
  vente::Command2_Click(3);
  vente::Command2_Click(3);
  EXPECT_EQ(g.decalage_page_touches, 0);
}

TEST_F(Touches, TheLetterRowModeIsKeptInParameter88) {
  CAIS_INI::ecrit_parametre(88, "0");
  g.mode_touches_familles = 0;
  vente::Label3_Click();
  EXPECT_EQ(txt::trim(param(88)), "1");
  EXPECT_EQ(f.li_fonccc.caption(), "Tch>Familles");
  vente::Label3_Click();
  EXPECT_EQ(txt::trim(param(88)), "0");
  EXPECT_EQ(f.li_fonccc.caption(), "Tch>Rapides");

  // The screen prepared again, as at the next start, takes the mode back from the parameter.
  vente::Label3_Click();
  g.mode_touches_familles = 0;
  ouvre(true);
  EXPECT_EQ(g.mode_touches_familles, 1);
}

TEST_F(Touches, CustomerFamilyKeyOpensThePickerOnItsCategory) {
  g.mode_touches_familles = 1;
  ASSERT_TRUE(CAIS_INI::ouvre_touches_rapides());
  enr_article r;
  r.designation = "Pros";
  r.zone_infos = "#CII#PROFESSIONNEL";
  ASSERT_TRUE(r.write(CAIS_INI::fichier_touches_rapides(), 3 + 2));
  vente::selectionne_touches_rapides();
  EXPECT_EQ(g.touches_clients, "00010000000000000000");
  reponses["lit_cli"] = "";
  vente::btt_rap_Click(3);
  EXPECT_EQ(ecrans, std::vector<std::string>{"lit_cli:#CICC#PROFESSIONNEL  "});
  EXPECT_EQ(g.famille_touches, "d");
}

// In family mode an amount typed before a family key is refused and cleared, never left to become
// the start of the next quantity ("4.50", a family key, then "6*" sold 4.506 units).
TEST_F(Touches, AnAmountTypedBeforeAFamilyKeyIsRefusedAndCleared) {
  g.mode_touches_familles = 1;
  vente::selectionne_touches_rapides();
  g.famille_touches = "a";
  g.saisie = "4.50";
  vente::btt_rap_Click(3);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, vente::texte_montant_sur_famille);
  EXPECT_EQ(g.saisie, "");
  EXPECT_EQ(g.famille_touches, "a") << "the page stays as it was";
  vente::btt_rap_Click(3);
  EXPECT_EQ(g.famille_touches, "d");
  EXPECT_EQ(messages.size(), 1u);
}

// A family key's own picture ("#G#" and a file name) wins over its icon number; only a picture
// file named bare in the data folder is read.
TEST_F(Touches, FamilyKeyPictureIsABareNameOfTheDataFolderAndWins) {
  ouvre();
  g.mode_touches_familles = 1;
  pic::Picture(7, 5, 0x0000FF).save_png(donnees.file("cafe.png"));
  std::filesystem::create_directory(donnees.file("sous"));
  pic::Picture(9, 9, 0x00FF00).save_png(donnees.file("sous/vert.png"));
  testsupport::write_all(donnees.file("texte.png"), "pas une image");
  pic::Picture(11, 3, 0xFF0000).save_bmp(prog.file("w_ic0005.bmp"));
  struct Cas {
    int touche;
    std::string nom;
    int16_t icone;
    int largeur;  // of the key's picture; 0: the colour strip
  };
  const std::vector<Cas> cas = {{1, "cafe.png", 5, 7},
                                {2, "cafe.png", 0, 7},
                                {3, "sous/vert.png", 0, 0},
                                {4, "sous/../cafe.png", 0, 0},
                                {5, "texte.png", 0, 0},
                                {6, "texte.png", 5, 11}};
  ASSERT_TRUE(CAIS_INI::ouvre_touches_rapides());
  for (const Cas& c : cas) {
    enr_article r;
    r.designation = "Cafés";
    r.premier_tarif = c.icone;
    r.zone_infos.assign(70, ' ');
    r.zone_infos.append("#G#").append(c.nom);
    ASSERT_TRUE(r.write(CAIS_INI::fichier_touches_rapides(), c.touche + 2));
  }
  vente::selectionne_touches_rapides();
  const int bande = f.btb[0].picture().width();
  for (const Cas& c : cas)
    EXPECT_EQ(f.btb[c.touche].picture().width(), c.largeur ? c.largeur : bande) << c.touche << " " << c.nom;
}

TEST_F(Touches, ArticleListEntersTheChosenReference) {
  X_CAIS_22::ouvre_index();
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  const int32_t court = GES_ART::cree_article("PAIN");
  const int32_t long_ = GES_ART::cree_article("3760000000017");
  ASSERT_GT(court, 0);
  vente::voisins_touches().reference_depot = [](int32_t n) { return "DEP" + std::to_string(n) + "  "; };
  const std::pair<int32_t, std::string> cas[] = {
      {court, "analyse:XPAIN"}, {long_, "analyse:3760000000017"}, {1000005, "analyse:DEP5"}};
  for (const auto& [rang, attendu] : cas) {
    appels.clear();
    reponses["lit_art"] = std::string(81, ' ') + std::to_string(rang);
    f.choisit_article_liste();
    EXPECT_EQ(appels, std::vector<std::string>{attendu});
    EXPECT_EQ(g.titre_dialogue, "Liste des Articles");
    EXPECT_EQ(g.rang_article_choisi, 0);
  }
  appels.clear();
  ecrans.clear();
  reponses["lit_art"] = "   ";
  g.texte_travail = "#L#";  // left by a rental screen: the list still opens on every article
  f.choisit_article_liste();
  EXPECT_EQ(ecrans, std::vector<std::string>{"lit_art:"});
  EXPECT_TRUE(appels.empty());
  vente::voisins_touches() = {};
}

}  // namespace
