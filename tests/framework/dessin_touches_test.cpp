// Drawing a quick key and a family key from their records: sizes, caption font and place,
// colours, the record's own picture (a bare name of the data folder) and the tooltip.
#include <string>
#include <vector>

#include "common/framework/bouton_prog.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "fixture.h"
#include "platform/picture/picture.h"

namespace {

using ui::Kind;

struct EcranDessin : ui::Form {
  EcranDessin() : Form("ecran_dessin") {
    static const ui::ControlDef t[] = {
        {"face", 0, Kind::image, 3000, 2000, 1635, 960},
        {"legende", 0, Kind::label, 3060, 2200, 1515, 255, "", {"Arial", 8.25, true}, "", {.back = 0xFFFFFF}},
    };
    apply(t);
  }
  ui::Image face{*this, "face"};
  ui::Label legende{*this, "legende"};
};

class DessinTouches : public FrameworkTest {
 protected:
  EcranDessin& e = ui::the<EcranDessin>();
  icc& res = ressources();
  const pic::Picture ancienne{3, 3, 0x123456};

  void SetUp() override {
    FrameworkTest::SetUp();
    e.load_form();
    g.taille_police_touches = 9;
    g.couleur_texte_boutons_rapides = 255;
    g.couleur_police_touches = 65280;
    for (int n = 0; n < 30; ++n) res.bt_coul[n].set_picture(pic::Picture(40 + n, 4, 0x00FFFF));
    pic::Picture(7, 5, 0x0000FF).save_png(data.file("cafe.png"));
    pic::Picture(11, 5, 0x0000FF).save_bmp(prog.file("w_ic0012.bmp"));
  }
  void TearDown() override {
    e.unload();
    FrameworkTest::TearDown();
  }
};

TEST_F(DessinTouches, AQuickKeyIsDrawnFromItsRecord) {
  struct Cas {
    const char* code;
    std::string image;
    int largeur, hauteur;
    double police;
    int largeur_image;  // -1: the place keeps its picture
  };
  const std::vector<Cas> cas = {
      {"#10:12", "", 3270, 960, 12, 43},
      {"#01:", "", 1635, 1920, 9, 43},
      {"ABC", "", 1635, 960, 9, 43},
      {"", "", 1635, 960, 9, 43},
      {"#1", "cafe.png", 3270, 960, 9, 7},
      {"", "absent.png", 1635, 960, 9, -1},
      {"", "../cafe.png", 1635, 960, 9, -1},
  };
  for (const Cas& c : cas) {
    enr_article r;
    r.designation = "  Café crème ";
    r.date_sortie = c.code;
    r.zone_infos = "Le café du matin" + std::string(54, ' ') + (c.image.empty() ? "" : "#G#" + c.image);
    r.no_memo_notes = 3;
    r.no_composition = 7;  // the family keys' field
    e.face.set_picture(ancienne);
    bouton_prog::dessine_touche_rapide(e.face, e.legende, r, g.taille_police_touches);
    EXPECT_EQ(e.face.left(), 3000);
    EXPECT_EQ(e.face.width(), c.largeur) << c.code;
    EXPECT_EQ(e.face.height(), c.hauteur) << c.code;
    EXPECT_DOUBLE_EQ(e.legende.font().size, c.police) << c.code;
    EXPECT_EQ(e.face.picture().width(), c.largeur_image < 0 ? 3 : c.largeur_image) << c.image;
    EXPECT_EQ(e.legende.caption(), "Café crème");
    EXPECT_EQ(e.legende.tooltip(), "Le café du matin");
    EXPECT_EQ(e.legende.fore_colour(), 255);
    EXPECT_FALSE(e.legende.opaque());
    EXPECT_TRUE(e.legende.word_wrap());
    EXPECT_EQ(e.legende.left(), 3060);
    EXPECT_EQ(e.legende.width(), c.largeur - 120);
    EXPECT_EQ(e.legende.top(), 2000 + c.hauteur / 2 - e.legende.height() / 2 - 45) << c.code;
  }
}

// A long name is made smaller until it stands inside its key, wrapped at its words; one that
// cannot even at the smallest size starts under the key's top.
TEST_F(DessinTouches, ALongNameShrinksToStandInsideItsKey) {
  enr_article r;
  r.designation = "Une désignation bien trop longue pour tenir sur une seule touche rapide";
  bouton_prog::dessine_touche_rapide(e.face, e.legende, r, 14);
  EXPECT_LT(e.legende.font().size, 14);
  EXPECT_LE(e.legende.height(), 960 - 60);
  EXPECT_GE(e.legende.top(), 2000);
  EXPECT_LE(e.legende.top() + e.legende.height(), 2000 + 960);
  // On a key twice as high the same name keeps a larger size.
  const double petite = e.legende.font().size;
  r.date_sortie = "#01:";
  bouton_prog::dessine_touche_rapide(e.face, e.legende, r, 14);
  EXPECT_GT(e.legende.font().size, petite);
  EXPECT_LE(e.legende.height(), 1920 - 60);
  // A short name keeps its size and is one line high.
  r.date_sortie = "";
  r.designation = "Pain";
  bouton_prog::dessine_touche_rapide(e.face, e.legende, r, 14);
  EXPECT_DOUBLE_EQ(e.legende.font().size, 14);
  EXPECT_LT(e.legende.height(), 960 - 60);
  // Too long for any size: the smallest, from under the key's top.
  std::string roman;
  for (int i = 0; i < 40; ++i) roman += "mot ";
  r.designation = roman;
  bouton_prog::dessine_touche_rapide(e.face, e.legende, r, 14);
  EXPECT_DOUBLE_EQ(e.legende.font().size, 6);
  EXPECT_EQ(e.legende.top(), 2000 + 45);
}

TEST_F(DessinTouches, AFamilyKeyShowsItsIconItsColourOrItsOwnPicture) {
  struct Cas {
    int16_t icone;
    std::string image;
    const char* legende;
    int largeur_image;
  };
  for (const Cas& c : {Cas{12, "", "", 11}, Cas{0, "", "Boissons", 40 + 20 + 4}, Cas{12, "cafe.png", "", 7},
                       Cas{0, "cafe.png", "Boissons", 7}, Cas{0, "absent.png", "Boissons", 64}, Cas{13, "", "", 3}}) {
    enr_article r;
    r.designation = " Boissons ";
    r.premier_tarif = c.icone;
    r.no_composition = 4;
    r.no_memo_notes = 9;
    r.zone_infos = std::string(70, ' ') + (c.image.empty() ? "" : "#G#" + c.image);
    e.face.set_picture(ancienne);
    bouton_prog::dessine_touche_famille(e.face, e.legende, r);
    EXPECT_EQ(e.legende.caption(), c.legende) << c.icone << c.image;
    EXPECT_EQ(e.face.picture().width(), c.largeur_image) << c.icone << c.image;
  }
}

// The table pictures said to exist are those drawn, over every number the restaurant may ask;
// a face kept once drawn is handed out as a copy that its user may draw over.
TEST(ImagesGardees, TablesSaidToExistAreDrawnAndKeptFacesStayUntouched) {
  for (int n = -1; n <= 320; ++n) EXPECT_EQ(images::image_table_existe(n), !images::image_table(n).empty()) << n;
  pic::Picture face = images::face_touche_fonction(3);
  const pic::Colour avant = face.point(20, 20);
  face.set_point(20, 20, pic::rgb(1, 2, 3));
  EXPECT_EQ(images::face_touche_fonction(3).point(20, 20), avant);
  EXPECT_EQ(images::face_touche_fonction(3).width(), 109);
}

}  // namespace
