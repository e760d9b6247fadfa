// The photo dialog: the preview fitted to its box, the folders browsed, the photo written as a
// JPEG of the data folder at the preview's size, the names that cannot name such a file, the
// icon, the clipboard, the web search and the selection mode.
#include <chrono>
#include <deque>
#include <filesystem>
#include <thread>

#include "common/base/recfile.h"
#include "common/stores/Module1.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/sys/sys.h"
#include "till/article_catalogue/gene_log.h"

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
    // The drawing form saves its bitmap on its timer's first tick.
    host->respond("gene_log", [this](ui::Driver&) { host->advance(500); }, -1);
    g.image_source = "provimag";
    g.image_cible = "Mulpass007";
    g.image_qualite = 75;
    g.image_taille = "04305x03345";
  }
  void TearDown() override {
    sys::set_clipboard_hooks({});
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
  EXPECT_FALSE(std::filesystem::exists(prog.file("Jepster.ini")));
}

TEST_F(InsLogo, TheIconSamplesTheSource) {
  // Pixel (x, y) of the 64 x 64 source is coloured (x, y, 7).
  pic::Picture p(64, 64);
  for (int x = 0; x < 64; ++x)
    for (int y = 0; y < 64; ++y) p.set_point(x, y, pic::rgb(x, y, 7));
  const std::string chemin = prog.file("degrade.bmp");
  ASSERT_TRUE(p.save_bmp(chemin));
  g.image_cible = "2000000000015";
  ouvre([&](ins_logo& f, ui::Driver& d) {
    d.click("bt_prog", 7);  // nothing chosen yet
    ASSERT_TRUE(f.charge_source(chemin));
    d.click("bt_prog", 7);
    EXPECT_EQ(f.im_prog[7].picture().width(), 32);
    d.click("bt_prog", 3);
  });
  // The article card finds it under its own spelling.
  pic::Picture icone;
  ASSERT_TRUE(icone.load(recfile::resolve(data.file("I_2000000000015.ico"))));
  ASSERT_EQ(icone.width(), 32);
  ASSERT_EQ(icone.height(), 32);
  for (int i : {0, 1, 17, 31})
    for (int j : {0, 5, 31}) EXPECT_EQ(icone.point(i, j), pic::rgb(2 * i, 2 * j, 7)) << i << "," << j;
  EXPECT_EQ(messages, std::vector<std::string>{"Choisissez d'abord une photo dans la liste des fichiers."});

  // A target that cannot name a file of the data folder gets no icon.
  messages.clear();
  g.image_cible = "../2000000000015";
  ouvre([&](ins_logo& f, ui::Driver& d) {
    ASSERT_TRUE(f.charge_source(chemin));
    d.click("bt_prog", 7);
    d.click("bt_prog", 3);
  });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("l'icône n'est pas enregistrée"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(prog.file("i_2000000000015.ico")));
}

TEST_F(InsLogo, ClipboardPictures) {
  sys::set_clipboard_text("pas une image");
  ouvre([&](ins_logo& f, ui::Driver& d) {
    ASSERT_TRUE(f.charge_source(image("chat.bmp", 200, 100)));
    d.click("bt_prog", 5);
    EXPECT_EQ(f.source().width(), 200);
    EXPECT_EQ(f.Picture1.width(), 3000);
    sys::set_clipboard_picture(pic::Picture(1000, 500));
    d.click("li_prog", 5);
    EXPECT_EQ(f.source().width(), 1000);
    EXPECT_EQ(f.Picture1.width(), 4305);
    d.click("bt_prog", 3);
  });
  EXPECT_EQ(messages, std::vector<std::string>{"Format Incompatible !"});
}

TEST_F(InsLogo, SelectionMode) {
  struct Cas {
    std::vector<int> boutons;
    std::string travail;
    bool image;  // the source is on the clipboard
  } cas[] = {{{9, 3}, "", false}, {{3}, "#JUSTSEL#", false}, {{8}, "OK", true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.travail);
    sys::set_clipboard_text("");
    g.texte_travail = "#JUSTSEL#";
    bool cadre = false;
    ouvre([&](ins_logo& f, ui::Driver& d) {
      cadre = f.Frame2.visible();
      ASSERT_TRUE(f.charge_source(image("chat.bmp", 40, 30)));
      for (int b : c.boutons) d.click("bt_prog", b);
    });
    EXPECT_TRUE(cadre);
    EXPECT_EQ(g.texte_travail, c.travail);
    pic::Picture p;
    EXPECT_EQ(sys::clipboard_picture(p) && p.width() == 40, c.image);
  }
  // Outside the selection mode the frame stays hidden.
  g.texte_travail = "";
  ouvre([&](ins_logo& f, ui::Driver& d) {
    EXPECT_FALSE(f.Frame2.visible());
    d.click("bt_prog", 3);
  });
}

TEST_F(InsLogo, WebSearch) {
  EXPECT_EQ(ins_logo::requete_recherche("pain complet"), "pain+complet+images");
  EXPECT_EQ(ins_logo::requete_recherche(" café & thé;rm"), "caf%C3%A9+%26+th%C3%A9%3Brm+images");

  // Without an address the button says so and starts nothing.
  g.image_recherche = "pain complet";
  ouvre([&](ins_logo&, ui::Driver& d) {
    d.click("bt_prog", 4);
    d.click("bt_prog", 3);
  });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(ins_logo::cle_adresse_recherche), std::string::npos);

  // The browser of the post gets the address as one argument.
  const std::string navigateur = prog.file("navigateur");
  testsupport::write_all(navigateur, "#!/bin/sh\nprintf '%s' \"$*\" > \"$0.args\"\n");
  std::filesystem::permissions(navigateur, std::filesystem::perms::owner_all);
  ASSERT_TRUE(Module1::ecrit_reglage_local(CAISSE::cle_navigateur, navigateur));
  ASSERT_TRUE(Module1::ecrit_reglage(ins_logo::cle_adresse_recherche, "https://images.example.org/?q="));
  messages.clear();
  ouvre([&](ins_logo&, ui::Driver& d) {
    d.click("bt_prog", 4);
    d.click("bt_prog", 3);
  });
  EXPECT_TRUE(messages.empty());
  for (int k = 0; k < 100 && !std::filesystem::exists(navigateur + ".args"); ++k)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(testsupport::read_all(navigateur + ".args"), "https://images.example.org/?q=pain+complet+images");
}

TEST_F(InsLogo, TheDrawingOfThePreview) {
  pic::Picture source(800, 600);
  source.set_point(799, 0, pic::rgb(1, 2, 3));
  const pic::Picture p = gene_log::dessine(source, 4305, 3228);
  EXPECT_EQ(p.width(), 287);
  EXPECT_EQ(p.height(), 215);
  EXPECT_EQ(gene_log::dessine(source, 800 * 15, 600 * 15).point(799, 0), pic::rgb(1, 2, 3));
  // A source without width draws nothing, and the form still closes with its bitmap saved.
  gene_log& f = ui::the<gene_log>();
  f.prepare(pic::Picture(), 4305, 3228, prog.file("provimag.bmp"));
  f.show_modal();
  EXPECT_FALSE(f.loaded());
  EXPECT_TRUE(f.enregistre());
  pic::Picture vide;
  ASSERT_TRUE(vide.load(prog.file("provimag.bmp")));
  EXPECT_EQ(vide.width(), 287);
}

}  // namespace
