// The file chooser of the imports: the request, the proposal and its status, the answer and the
// bare name, the mask, the shortcut folders and the picture preview.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <optional>

#include "common/base/globals.h"
#include "common/dialogs/selfict.h"
#include "tests/dialogs/fixture.h"

namespace {

// The chooser reads its request from g.texte_travail and puts the full path of the answer back
// there, with the bare name in g.nom_fichier_choisi. HOME is a temporary folder without a desktop
// of its own, so the desktop asked for by "{B}" is that folder itself, as bureau() expects.
class Selfict : public DialogsTest {
 protected:
  testsupport::TempDir maison;
  std::optional<std::string> home_;
  std::vector<std::string> messages;

  void SetUp() override {
    DialogsTest::SetUp();
    if (const char* h = std::getenv("HOME")) home_ = h;
    setenv("HOME", maison.path().c_str(), 1);
  }
  // The next message box: its text kept, then closed.
  void note_message() {
    // Has to be queued before the action that opens the box. The text is copied before the key
    // closes it, so a test can compare it once the chooser is gone.
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      d.key(ui::vbKeyReturn);
    });
  }
  void TearDown() override {
    if (home_) setenv("HOME", home_->c_str(), 1);
    DialogsTest::TearDown();
  }
  std::string bureau() const { return maison.path().substr(0, maison.path().size() - 1); }
  // Shows the chooser on `requete`, acting in it with `actions` (which must close it).
  void choisit(const std::string& requete, const std::function<void(selfict&)>& actions) {
    g.texte_travail = requete;
    // Capturing `actions` by reference works because the responder runs inside show_modal, before
    // choisit returns.
    host->respond("selfict", [&](ui::Driver& d) { actions(static_cast<selfict&>(d.form())); });
    ui::the<selfict>().show_modal();
  }
};

TEST_F(Selfict, RequestsRead) {
  struct Cas {
    std::string requete;
    bool avec_masque;
    std::string masque;
    bool images;
    std::string depart;
  };
  // "#F#" introduces a mask and "#GGF#" asks for pictures. "{B}" is cut off the mask and kept as
  // the starting place. A bar ends the mask, and the word "reste" behind it is dropped.
  const Cas cas[] = {{"#F#Mouve*.txt{B}", true, "Mouve*.txt", false, "{B}"},
                     {"#F#import.txt|reste", true, "import.txt", false, ""},
                     {"#F#Export_articles_echanges.dax", true, "Export_articles_echanges.dax", false, ""},
                     {"#GGF#{B}", false, "", true, "{B}"},
                     {"", false, "", false, ""}};
  for (const Cas& c : cas) {
    const selfict::Requete r = selfict::lit_requete(c.requete);
    EXPECT_EQ(r.avec_masque, c.avec_masque) << c.requete;
    EXPECT_EQ(r.masque, c.masque) << c.requete;
    EXPECT_EQ(r.images, c.images) << c.requete;
    EXPECT_EQ(r.depart, c.depart) << c.requete;
  }
}

TEST_F(Selfict, PreviewFittedAndCentred) {
  struct Cas {
    double l, h, largeur, hauteur;
  };
  // A picture is shrunk to fit 5655 x 5385 with its proportions kept, and is not enlarged. 4000 x
  // 3000 stays as it is; 8000 x 6000 is limited by its width, giving 6000 x 5655 / 8000 = 4241.25;
  // 3000 x 8000 is limited by its height, giving 3000 x 5385 / 8000 = 2019.375.
  const Cas cas[] = {{4000, 3000, 4000, 3000}, {8000, 6000, 5655, 4241.25}, {3000, 8000, 2019.375, 5385}};
  for (const Cas& c : cas) {
    const selfict::Apercu a = selfict::place_apercu(c.l, c.h);
    EXPECT_DOUBLE_EQ(a.largeur, c.largeur) << c.l;
    EXPECT_DOUBLE_EQ(a.hauteur, c.hauteur) << c.l;
    // The centre stays at 3330, 3685 whatever the size. For the second case that puts the left
    // edge at 3330 - 2827.5 = 502.5.
    EXPECT_DOUBLE_EQ(a.gauche + a.largeur / 2, 3330) << c.l;
    EXPECT_DOUBLE_EQ(a.haut + a.hauteur / 2, 3685) << c.l;
  }
}

TEST_F(Selfict, TwoMatchesOnTheDesktop) {
  // One name starts with a capital and the other does not, yet both must match "Mouve*.txt": the
  // mask ignores case. autre.txt must be left out.
  testsupport::write_all(maison.file("Mouvement_16-03-2026.txt"), "x");
  testsupport::write_all(maison.file("mouvement_15-03-2026.txt"), "x");
  testsupport::write_all(maison.file("autre.txt"), "x");
  choisit("#F#Mouve*.txt{B}", [&](selfict& f) {
    EXPECT_EQ(f.File1.path(), bureau());
    EXPECT_EQ(f.File1.list_count(), 2);
    EXPECT_EQ(f.Label5.caption(), "Mouve*.txt");
    // With several matches the first of the list is proposed at once.
    EXPECT_EQ(f.Label8.caption(), f.File1.list(0));
    EXPECT_EQ(f.Label10.caption(),
              "Plusieurs fichiers correspondent à la demande, cliquez deux fois sur le fichier choisi dans la liste "
              "des fichier pour en choisir un");
    // A double click proposes another one.
    f.File1.set_list_index(1);
    f.File1.on_dbl_click();
    EXPECT_EQ(f.fichier_propose(), f.File1.list(1));
    // Button 4 is "Valider"; button 3, used further down, leaves without an answer.
    f.bouton(4);
  });
  // The name is read back from the list, so the test does not depend on the order in which the two
  // files are listed.
  const std::string choisi = ui::the<selfict>().File1.list(1);
  EXPECT_EQ(g.texte_travail, bureau() + "/" + choisi);
  EXPECT_EQ(g.nom_fichier_choisi, choisi);
}

TEST_F(Selfict, NothingProposedNothingAnswered) {
  testsupport::write_all(program.file("import.txt"), "x");
  // The program's folder: one match; "fin" answers "" all the same.
  choisit("#F#import.txt|", [&](selfict& f) {
    EXPECT_EQ(f.fichier_propose(), "import.txt");
    EXPECT_EQ(f.Label10.caption(),
              "Le fichier a été trouvé vous pouvez cliquer sur 'Valider' pour accepter le choix proposé");
    f.bouton(3);
  });
  EXPECT_EQ(g.texte_travail, "");
  EXPECT_EQ(g.nom_fichier_choisi, "");
  // The desktop has none: "Valider" is refused and the window stays.
  choisit("#F#import.txt|{B}", [&](selfict& f) {
    EXPECT_EQ(f.fichier_propose(), "");
    note_message();
    EXPECT_EQ(f.Label10.caption(),
              "Aucun fichier ne correspond à la reherche, choisissez l'unité de disque et le repertoire ou vous avez "
              "enregistré le fichier");
    // The refusal opens the message that note_message has just prepared for, and the chooser must
    // still be loaded after it. Button 3 then closes it.
    f.bouton(4);
    EXPECT_TRUE(f.loaded());
    f.bouton(3);
  });
  EXPECT_EQ(messages, std::vector<std::string>{"Pas de fichier sélectionné !"});
}

TEST_F(Selfict, MaskAndShortcutFolders) {
  testsupport::write_all(program.file("a.txt"), "x");
  testsupport::write_all(program.file("b.csv"), "x");
  ASSERT_EQ(mkdir(program.file("sous").c_str(), 0755), 0);
  testsupport::write_all(program.file("sous/c.csv"), "x");
  // An empty request opens in the program's folder. The label shows "*.txt", but that is not
  // applied as a filter: b.csv is counted as well, while the folder "sous" is not.
  choisit("", [&](selfict& f) {
    EXPECT_EQ(f.Label5.caption(), "*.txt");
    EXPECT_EQ(f.File1.list_count(), 2) << "no mask: every file";
    // An empty answer keeps the mask; another one replaces it.
    host->respond("form97", [](ui::Driver& d) {
      d.control("Text2").set_text("");
      d.click("bt_prog", 6);
    });
    f.Label5.on_click();
    // Still two files: an empty answer does not turn the "*.txt" of the label into a filter.
    EXPECT_EQ(f.File1.list_count(), 2);
    host->respond("form97", [](ui::Driver& d) {
      // The current mask follows the bar in the text of the question.
      EXPECT_EQ(g.msg_texte, "Entrez le nom de fichier ou le masque ?|*.txt");
      d.control("Text2").set_text("*.csv");
      d.click("bt_prog", 6);
    });
    f.Label5.on_click();
    EXPECT_EQ(f.Label5.caption(), "*.csv");
    EXPECT_EQ(f.fichier_propose(), "b.csv");
    // No downloads folder: the tree stays; one spelt with a capital is found.
    f.bouton(1);
    EXPECT_EQ(f.File1.path(), program.path().substr(0, program.path().size() - 1));
    ASSERT_EQ(mkdir(maison.file("Downloads").c_str(), 0755), 0);
    // The folder is looked up at the time of the click, so the one created since the first try is
    // found. Button 0 then goes to the desktop and button 6 back to the program's folder.
    f.bouton(1);
    EXPECT_EQ(f.File1.path(), maison.file("Downloads"));
    f.bouton(0);
    EXPECT_EQ(f.File1.path(), bureau());
    f.bouton(6);
    EXPECT_EQ(f.File1.path(), program.path().substr(0, program.path().size() - 1));
    // Down into a folder by a double click, and up again by "..".
    auto ouvre = [&f](const std::string& entree) {
      for (int i = 0; i < f.Dir1.list_count(); ++i)
        if (f.Dir1.list(i) == entree) f.Dir1.set_list_index(i);
      f.Dir1.on_dbl_click();
    };
    ouvre("sous");
    EXPECT_EQ(f.File1.path(), program.file("sous"));
    // The mask typed earlier stays in force in the new folder, so its one .csv file is proposed
    // straight away.
    EXPECT_EQ(f.fichier_propose(), "c.csv");
    ouvre("..");
    EXPECT_EQ(f.File1.path(), program.path().substr(0, program.path().size() - 1));
    f.bouton(3);
  });
}

TEST_F(Selfict, PictureMode) {
  ASSERT_TRUE(pic::Picture(400, 300).save_bmp(maison.file("photo.bmp")));
  // The list goes by the ending of the name, so this text file is listed among the pictures; its
  // content matters when it is selected. notes.txt is not listed at all.
  testsupport::write_all(maison.file("abimee.jpeg"), "pas une image");
  testsupport::write_all(maison.file("notes.txt"), "x");
  choisit("#GGF#{B}", [&](selfict& f) {
    EXPECT_TRUE(f.Frame1.visible());
    EXPECT_EQ(f.File1.list_count(), 2) << "the pictures only, \".jpeg\" among them";
    // Button 5 accepts the picture on show. With none loaded it answers with a message, which
    // needs its responder first.
    note_message();
    f.bouton(5);
    EXPECT_TRUE(f.loaded()) << "no picture yet";
    // A file that is no picture leaves the preview as it was.
    f.File1.set_list_index(0);
    EXPECT_EQ(f.File1.file_name(), "abimee.jpeg");
    // The path stays empty as well, so button 5 could not return the unreadable file.
    EXPECT_EQ(f.chemin_image(), "");
    f.File1.set_list_index(1);
    // 400 x 300 pixels: 6000 x 4500 twips, fitted to 5655 x 4241.25 and centred in the frame.
    EXPECT_EQ(f.Image2.width(), 5655);
    EXPECT_EQ(f.Image2.height(), 4241);
    // The position inside the frame, 502.5 and 1564.375, is rounded to whole twips, 503 and 1564,
    // and added to 8370 and 270.
    EXPECT_EQ(f.Image2.left(), 8370 + 503);
    EXPECT_EQ(f.Image2.top(), 270 + 1564);
    f.bouton(5);
  });
  EXPECT_EQ(g.texte_travail, maison.file("photo.bmp"));
  EXPECT_EQ(messages, std::vector<std::string>{"Vous n'avez pas sélectionné d'image !"});
}

}  // namespace
