// The photo dialog: the preview fitted to its box, the folders browsed, the photo written as a
// JPEG of the data folder at the preview's size, and the names that cannot name such a file.
#include <deque>
#include <filesystem>

#include "common/posts/conversion_jpeg.h"
#include "platform/picture/picture.h"
#include "tests/framework/fixture.h"
#include "tests/support/reponses_message.h"
#include "till/article_catalogue/ins_logo.h"

namespace {

class InsLogo : public FrameworkTest {
 protected:
  std::vector<std::string> messages;
  std::deque<int> reponses;
  std::function<bool()> ancien;

  void SetUp() override {
    FrameworkTest::SetUp();
    ancien = conversion_jpeg::lanceur();
    // No converter program here: the till converts the picture itself.
    conversion_jpeg::lanceur() = [] { return false; };
    testsupport::repond_messages(*host, messages, reponses);
    g.image_source = "provimag";
    g.image_cible = "Mulpass007";
    g.image_qualite = 75;
    g.image_taille = "04305x03345";
  }
  void TearDown() override {
    conversion_jpeg::lanceur() = ancien;
    FrameworkTest::TearDown();
  }
  // A picture of w x h pixels in the program folder; its path.
  std::string image(const std::string& nom, int w, int h) {
    const std::string chemin = prog.file(nom);
    EXPECT_TRUE(pic::Picture(w, h, pic::rgb(200, 30, 30)).save_bmp(chemin));
    return chemin;
  }
  void ouvre(const std::function<void(ins_logo&, ui::Driver&)>& actions) {
    host->respond("ins_logo", [&](ui::Driver& d) { actions(ui::the<ins_logo>(), d); });
    ui::the<ins_logo>().show_modal();
  }
};

TEST_F(InsLogo, ThePreviewIsFittedToItsBox) {
  struct Cas {
    std::string taille;
    int w, h;             // the picture, pixels
    int largeur, hauteur;  // the preview, twips
  } cas[] = {
      {"", 200, 100, 3000, 1500},       // smaller than the box: its own size
      {"", 1000, 500, 6405, 3202},      // wider: the box's width
      {"", 300, 600, 3000, 6000},       // taller: the box's height
      {"", 600, 600, 6000, 6000},       // square: the height rule
      {"04305x03345", 800, 600, 4305, 3228},
  };
  for (const Cas& c : cas) {
    g.image_taille = c.taille;
    const std::string chemin = image("photo.bmp", c.w, c.h);
    ouvre([&](ins_logo& f, ui::Driver& d) {
      ASSERT_TRUE(f.charge_source(chemin));
      EXPECT_EQ(f.Picture1.width(), c.largeur) << c.w << "x" << c.h;
      EXPECT_EQ(f.Picture1.height(), c.hauteur) << c.w << "x" << c.h;
      EXPECT_EQ(f.Picture1.left(), (8200 - c.largeur) / 2 + 6810);
      EXPECT_EQ(f.Label7.caption(), std::to_string(c.w));
      d.click("bt_prog", 3);
    });
  }
  // A file that is no picture leaves the source as it was.
  testsupport::write_all(prog.file("faux.jpg"), "pas une image");
  ouvre([&](ins_logo& f, ui::Driver& d) {
    ASSERT_TRUE(f.charge_source(image("photo.bmp", 200, 100)));
    EXPECT_FALSE(f.charge_source(prog.file("faux.jpg")));
    EXPECT_EQ(f.source().width(), 200);
    d.click("bt_prog", 3);
  });
}

TEST_F(InsLogo, ValidatingWritesThePhotoOfTheDataFolder) {
  const std::string dossier = prog.file("photos");
  std::filesystem::create_directories(dossier + "/vacances");
  image("photos/chat.bmp", 800, 600);
  testsupport::write_all(prog.file("photos/notes.txt"), "texte");
  const std::string photo = data.file("Mulpass007.jpg");

  // "Fin" writes nothing.
  ouvre([&](ins_logo& f, ui::Driver& d) {
    f.montre_dossier(dossier);
    EXPECT_EQ(f.File1.list_count(), 1);
    EXPECT_EQ(f.Dir1.list_count(), 2);  // "vacances" and the way up
    d.click("bt_prog", 3);
  });
  EXPECT_FALSE(std::filesystem::exists(photo));

  ouvre([&](ins_logo& f, ui::Driver& d) {
    f.montre_dossier(dossier);
    f.File1.set_list_index(0);
    d.click("File1");
    EXPECT_EQ(f.source().width(), 800);
    d.click("bt_prog", 6);
    EXPECT_FALSE(f.loaded());
  });
  pic::Picture jpeg;
  ASSERT_TRUE(jpeg.load(photo));
  EXPECT_EQ(jpeg.width(), 4305 / 15);
  EXPECT_EQ(jpeg.height(), 3228 / 15);
  EXPECT_EQ(testsupport::read_all(prog.file("Jepster.ini")), "provimag\r\n" + data.file("Mulpass007") + "\r\n75\r\n");
  EXPECT_TRUE(messages.empty());
}

TEST_F(InsLogo, ANameOutsideTheDataFolderWritesNothing) {
  const std::string source = image("chat.bmp", 80, 60);
  for (const char* cible : {"../Mulpass007", "CH_A/B_001", ""}) {
    g.image_cible = cible;
    messages.clear();
    ouvre([&](ins_logo& f, ui::Driver& d) {
      d.click("bt_prog", 6);  // nothing chosen yet
      ASSERT_TRUE(f.charge_source(source));
      d.click("bt_prog", 6);
      EXPECT_TRUE(f.loaded());
      d.click("bt_prog", 3);
    });
    ASSERT_EQ(messages.size(), 2u) << cible;
    EXPECT_EQ(messages[0], "Choisissez d'abord une photo dans la liste des fichiers.");
    EXPECT_NE(messages[1].find("ne peut pas nommer un fichier du dossier des données"), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(prog.file("Mulpass007.jpg")));
  EXPECT_FALSE(std::filesystem::exists(prog.file("provimag.bmp")));
}

}  // namespace
