// Macro quick keys and the dressing of each quick key from its record.
#include <filesystem>

#include "actions.h"
#include "common/peripherals/icc.h"
#include "common/setup/qzcoo.h"
#include "platform/picture/picture.h"
#include "till/sales_screen/touches_rapides.h"
#include "till/sale_entry/vente.h"

namespace {

class Macros : public Actions {
 protected:
  void SetUp() override {
    Actions::SetUp();
    vente::voisins_touches().verifie_taille_bout = [this](const std::string& i) { f.verifie_taille_bout(i); };
    vente::voisins_touches().decode_touches_fonctions = [this] { f.decode_touches_fonctions(); };
  }
  void TearDown() override {
    vente::voisins_touches() = {};
    qzcoo::ferme_fichier_macros();
    Actions::TearDown();
  }
  // Writes key k (1 to 200) of family "a".
  void touche(int k, const enr_article& r) {
    g.famille_touches = "a";
    ASSERT_TRUE(CAISSE::ouvre_touches_famille());
    ASSERT_TRUE(r.write(CAISSE::fichier_touches_famille(), k + 1));
  }
  void touche_macro(int k, const std::string& reference) {
    enr_article r;
    r.reference = reference;
    touche(k, r);
  }
  void macro(long n, const std::string& touches) {
    ASSERT_TRUE(qzcoo::ouvre_lignes_graphiques());
    enr_macro m;
    m.touches = touches;
    m.nom = "Macro " + std::to_string(n);
    ASSERT_TRUE(m.write(qzcoo::fichier_macros(), n + 1));
    qzcoo::ferme_fichier_macros();
  }
  // Macro keys in use with the root "MACROS", as the loading sets it.
  void racine() {
    m_switchi::ecrit_switch(168, 1);
    CAIS_INI::ecrit_parametre(1965, "#I#MACROS");
    ouvre(false);
    appels.clear();
  }
};

TEST_F(Macros, TheRootComesFromSwitch168AndParameter1965AndAnEmptyFileGets250Records) {
  racine();
  EXPECT_EQ(g.prefixe_macro_touche, "MACROS");
  touche_macro(1, "MACROS 00007");
  vente::btrap_Click(0);
  EXPECT_TRUE(appels.empty());
  EXPECT_EQ(std::filesystem::file_size(donnees.file(qzcoo::nom_macros)), 250u * 256u);

  // Without switch 168 there is no root: the same key is an ordinary code.
  m_switchi::ecrit_switch(168, 0);
  ouvre(false);
  appels.clear();
  EXPECT_EQ(g.prefixe_macro_touche, "");
  vente::btrap_Click(0);
  EXPECT_EQ(appels, std::vector<std::string>{"analyse:MACROS 00007"});
}

TEST_F(Macros, AMacroTypesItsKeysThroughTheKeyHandler) {
  racine();
  struct Cas {
    std::string touches;
    std::vector<std::string> analyses;
    std::string libelle;
  };
  const std::vector<Cas> cas = {
      {"12[RC]", {"analyse:12"}, ""},
      {"1[RC]25[RC]", {"analyse:1", "analyse:25"}, ""},  // every "[RC]" is Enter, not letters
      {"3[RCH]", {"analyse:3"}, ""},
      {"4[ESC]", {"analyse:4"}, ""},
      {"{TXT:Menu enfant}123", {}, "Menu enfant"},      // the digits after "}" are dropped
      {"5{TXT:Dessert", {}, "Dessert"},                 // "5" stays in the entry, no Enter
      {"", {}, ""},
  };
  touche_macro(1, "MACROS 00003");
  for (const Cas& c : cas) {
    macro(3, c.touches);
    appels.clear();
    g.saisie.clear();
    g.libelle_impose.clear();
    vente::btrap_Click(0);
    EXPECT_EQ(appels, c.analyses) << c.touches;
    EXPECT_EQ(g.libelle_impose, c.libelle) << c.touches;
  }
  EXPECT_EQ(g.saisie, "");
  // Macro n is record n + 1: macro 4 is not macro 3.
  touche_macro(1, "MACROS 00004");
  appels.clear();
  vente::btrap_Click(0);
  EXPECT_TRUE(appels.empty());
}

TEST_F(Macros, SwitchTurnsThePageOnAStandardScreenOnly) {
  racine();
  macro(2, "#SWITCH#");
  touche_macro(1, "MACROS 00002");
  touche_macro(25, "PAGE2");
  g.decalage_page_touches = 0;
  vente::btrap_Click(0);
  EXPECT_EQ(g.decalage_page_touches, 24);
  EXPECT_EQ(f.btrap[0].caption(), "");  // the second page is loaded (key 25 has no caption)
  vente::btrap_Click(0);                // key 25 of the file: an ordinary code now
  EXPECT_EQ(appels, std::vector<std::string>{"analyse:XPAGE2"});

  // On a wide screen the macro's characters are typed: none of them acts here.
  g.decalage_page_touches = 0;
  g.mode_ecran_large = 1;
  appels.clear();
  vente::btrap_Click(0);
  EXPECT_EQ(g.decalage_page_touches, 0);
  EXPECT_TRUE(appels.empty());
  g.mode_ecran_large = 0;
}

TEST_F(Macros, EachKeyIsDressedFromItsRecord) {
  ouvre();  // the first load of the run lays the quick keys out
  g.taille_police_touches = 9;
  g.couleur_texte_boutons_rapides = 255;
  g.couleur_police_touches = 65280;
  pic::Picture(7, 5, 0x0000FF).save_png(donnees.file("cafe.png"));
  std::filesystem::create_directory(donnees.file("sous"));
  pic::Picture(9, 9, 0x00FF00).save_png(donnees.file("sous/vert.png"));
  ressources().bt_coul[3].set_picture(pic::Picture(13, 4, 0x00FFFF));
  ressources().bt_coul[0].set_picture(pic::Picture(17, 4, 0xFFFFFF));
  struct Cas {
    std::string code, image;
    int32_t couleur;
    int largeur, hauteur;
    double police;
    int largeur_image;  // of the key's picture; -1: the picture the place had
  };
  const std::vector<Cas> cas = {
      {"#21 12", "", 3, 4905, 1920, 12, 13},
      {"#00", "", 3, 1635, 960, 9, 13},             // no font size: the keys' own
      {"21 12", "", 3, 1635, 960, 9, 13},           // no "#": one unit
      {"#1", "cafe.png", 3, 3270, 960, 9, 7},
      {"", "sous/vert.png", 3, 1635, 960, 9, -1},   // any path loads nothing: the place keeps its picture
      {"", "../cafe.png", 3, 1635, 960, 9, -1},
      {"", "C:cafe.png", 3, 1635, 960, 9, -1},
      {"", "cafe.png\x01", 3, 1635, 960, 9, -1},
      {"", "absent.png", 3, 1635, 960, 9, -1},
      {"", "", 99, 1635, 960, 9, 17},               // a colour outside the set: the first
  };
  for (size_t k = 0; k < cas.size(); ++k) {
    const Cas& c = cas[k];
    enr_article r;
    r.reference = "REF";
    r.designation = "  Café crème ";
    r.date_sortie = c.code;
    r.zone_infos = "Le café du matin" + std::string(54, ' ') + (c.image.empty() ? "" : "#G#" + c.image);
    r.no_memo_notes = c.couleur;
    r.no_composition = 5;  // the family keys' colour field, not the quick key's
    touche(static_cast<int>(k) + 1, r);
  }
  std::vector<int> avant;
  for (size_t k = 0; k < cas.size(); ++k) avant.push_back(f.btraf[static_cast<int>(k)].picture().width());
  vente::charge_mt();
  for (size_t k = 0; k < cas.size(); ++k) {
    const Cas& c = cas[k];
    const ui::Image& cle = f.btraf[static_cast<int>(k)];
    const ui::Label& legende = f.btrap[static_cast<int>(k)];
    EXPECT_EQ(cle.width(), c.largeur) << k;
    EXPECT_EQ(cle.height(), c.hauteur) << k;
    EXPECT_DOUBLE_EQ(legende.font().size, c.police) << k;
    EXPECT_EQ(cle.picture().width(), c.largeur_image < 0 ? avant[k] : c.largeur_image) << k;
    EXPECT_EQ(legende.fore_colour(), 255) << k;
    EXPECT_FALSE(legende.opaque());
    EXPECT_EQ(legende.caption(), "Café crème");
    EXPECT_EQ(legende.tooltip(), "Le café du matin");
    EXPECT_EQ(legende.left(), cle.left() + 60);
    EXPECT_EQ(legende.width(), cle.width() - 120);
    EXPECT_EQ(legende.top(), cle.top() + cle.height() / 2 - legende.height() / 2 - 45) << k;
  }
}

}  // namespace
