// The quick-key placement screen: the card's article put on a key of any family with its own
// caption, price and colour, keys erased, families chosen, renamed and drawn.
#include <filesystem>

#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/peripherals/icc.h"
#include "common/startup/CAISSE_demarrage.h"
#include "platform/ui/pointers.h"
#include "tests/article_file/commandes_fixture.h"
#include "tests/support/images.h"
#include "till/look_and_setup/raprap.h"

namespace {

// Drives the quick-key placement screen through its own events and then reads the key and family
// records back from disk, so each check covers both what is shown and what is stored. The form,
// the global state and the two key files are shared by the tests, so set-up puts one article
// priced 4 on the form and tear-down unloads it and closes both files before the base fixture
// finishes. A family is named by letter in the key files and by number on the form, 0 being "a"
// and 19 being "t". Key k and family i both sit at record k + 2 or i + 2 of their file.
class Placement : public CommandesFiche {
 protected:
  raprap& r = ui::the<raprap>();
  int croissant = 0;

  // The article number must be in the global state before load_form, which fills the caption and
  // price from it. Messages are cleared last, so a test sees just those its own actions cause.
  void SetUp() override {
    CommandesFiche::SetUp();
    croissant = ajoute({.reference = "CRO", .designation = "Croissant", .prix = 4});
    g.no_article = croissant;
    r.load_form();
    messages.clear();
  }
  void TearDown() override {
    r.unload();
    CAISSE::ferme_touches_famille();
    CAIS_INI::fichier_touches_rapides().close();
    CommandesFiche::TearDown();
  }

  // Key k (0 to 47) of family letter `famille` as stored.
  enr_article touche(const std::string& famille, int k) {
    // Opens a handle of its own on the path instead of using the shared one, so the record
    // returned is what reached the file and the form's current family is left unchanged.
    recfile::File f(recfile::resolve(g.chemin_donnees + CAISSE::nom_touches_famille(famille)), 256);
    return enr_article::read(f, k + 2);
  }
  bool ecrit_touche(const std::string& famille, int k, const enr_article& t) {
    // The open call takes no family, so the letter has to be set first. This moves the current
    // family as a side effect; tests choose the family again through the form before they look at
    // its keys.
    g.famille_touches = famille;
    return CAISSE::ouvre_touches_famille() && t.write(CAISSE::fichier_touches_famille(), k + 2);
  }
  enr_article famille(int i) {
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(CAIS_INI::ouvre_touches_rapides());
    return enr_article::read(CAIS_INI::fichier_touches_rapides(), i + 2);
  }
  void ecrit_famille(int i, const enr_article& e) {
    ASSERT_TRUE(CAIS_INI::ouvre_touches_rapides());
    ASSERT_TRUE(e.write(CAIS_INI::fichier_touches_rapides(), i + 2));
  }
};

TEST_F(Placement, OpensOnTheCardsArticleAndFamilyZero) {
  EXPECT_EQ(r.Text1.text(), "Croissant");
  EXPECT_EQ(r.Text2.text(), "4.00");
  EXPECT_EQ(r.Label3.caption(), "4.00");
  EXPECT_EQ(r.lib_rafmod.caption(), "Croissant");
  EXPECT_EQ(r.couleur(), 0);
  EXPECT_TRUE(testsupport::meme_image(r.btrafmod.picture(), ressources().bt_coul[0].picture()));
  EXPECT_EQ(r.famille(), 0);
  EXPECT_EQ(g.famille_touches, "a");
  // The part after the dash is the family's name, still blank here.
  EXPECT_EQ(r.Label2.caption(), " - ");
  // Six columns of eight keys.
  for (int k : {0, 7, 8, 47}) {
    SCOPED_TRACE(k);
    // Keys run down a column before moving right. Key 47 is column 47 / 8 = 5, row 47 % 8 = 7, so
    // left is 9300 + 4500 = 13800 and top is 900 + 4200 = 5100.
    EXPECT_EQ(r.btrap[k].left(), 9300 + 900 * (k / 8));
    EXPECT_EQ(r.btrap[k].top(), 900 + 600 * (k % 8));
    EXPECT_EQ(r.btrap[k].width(), 690);
    EXPECT_EQ(r.btrap[k].height(), 450);
  }
  for (int i = 0; i < raprap::kNbCouleurs; ++i) {
    EXPECT_EQ(r.btr[i].left() - r.btr[0].left(), 840 * i);
    EXPECT_EQ(r.btr[i].top(), r.btr[0].top());
    EXPECT_TRUE(testsupport::meme_image(r.btr[i].picture(), ressources().bt_coul[i].picture()));
  }
  // Five family keys a row, 1620 twips apart; rows 960 apart; labels 60 in.
  for (int i = 0; i < raprap::kNbFamilles; ++i) {
    SCOPED_TRACE(i);
    // These run along the row first, unlike the article keys: family 7 is column 2 of row 1, so
    // 3240 to the right and 960 down.
    EXPECT_EQ(r.btb[i].left(), r.btb[0].left() + 1620 * (i % 5));
    EXPECT_EQ(r.btb[i].top(), r.btb[0].top() + 960 * (i / 5));
    EXPECT_EQ(r.btb[i].width(), 1620);
    EXPECT_EQ(r.btt_rap[i].left(), r.btb[i].left() + 60);
    EXPECT_EQ(r.btt_rap[i].top(), r.btb[i].top() + 60);
  }
  // The caption typed shows on the sample key; a colour choice gives it that tile.
  r.Text1.set_text("Croiss.");
  EXPECT_EQ(r.lib_rafmod.caption(), "Croiss.");
  r.btr.on_click(5);
  EXPECT_EQ(r.couleur(), 5);
  EXPECT_TRUE(testsupport::meme_image(r.btrafmod.picture(), ressources().bt_coul[5].picture()));
}

TEST_F(Placement, PlacingWritesTheKeyWithItsPriceAndColour) {
  // prix_force is the price expected in date_entree, and is empty when the typed price equals the
  // card's.
  struct Cas {
    const char* prix;
    const char* prix_force;
    const char* texte;
  };
  // The comparison with the card is by value, so "4" counts as 4.00 and forces nothing. Blanks
  // around the number are dropped and a comma serves as decimal point. The last case shows two
  // widths: the forced price is cut to ten columns with its bracket, "[1234567.8", while the text
  // keeps two decimals, 1234567.89.
  for (const Cas& c : {Cas{"4.00", "", "Croissant (Tarif : 4.00)"}, Cas{"4", "", "Croissant (Tarif : 4.00)"},
                       Cas{"3.50", "[3.50", "Croissant (Tarif : 3.50)"},
                       Cas{" 3,50 ", "[3.50", "Croissant (Tarif : 3.50)"},
                       Cas{"1234567.891", "[1234567.8", "Croissant (Tarif : 1234567.89)"}}) {
    SCOPED_TRACE(c.prix);
    // A key that held another article at a forced price and a quantity; its size code stays.
    enr_article avant;
    // Every field checked below starts with a value placement must replace, except the size code,
    // so a field left over from the old article would show. The record is written again on each
    // pass for the same reason.
    avant.reference = "OLD";
    avant.designation = "Ancien";
    avant.prix_achat = 2;
    avant.date_entree = "[9.99";
    avant.date_sortie = "#11:12";
    avant.no_memo_notes = 7;
    avant.zone_infos = "Ancien (Tarif : 9.99)";
    ASSERT_TRUE(ecrit_touche("b", 3, avant));
    r.choisit_famille(1);
    EXPECT_EQ(g.famille_touches, "b");
    r.choisit_couleur(3);
    r.Text2.set_text(c.prix);
    r.btrap.on_click(3);
    const enr_article t = touche("b", 3);
    EXPECT_EQ(txt::trim(t.designation), "Croissant");
    EXPECT_EQ(txt::trim(t.reference), "CRO");
    EXPECT_EQ(t.prix_achat, 0);
    EXPECT_EQ(txt::trim(t.date_entree), c.prix_force);
    EXPECT_EQ(txt::trim(t.date_sortie), "#11:12");
    // The colour chosen is stored as its number in no_memo_notes, here 3 in place of the old 7.
    EXPECT_EQ(t.no_memo_notes, 3);
    EXPECT_EQ(txt::trim(t.zone_infos), c.texte);
    // The key is shown again at once.
    EXPECT_EQ(r.btrap[3].caption(), "Croissant");
    EXPECT_EQ(r.btrap[3].back_colour(), ui::rgb(255, 192, 128));
    EXPECT_EQ(r.btrap[3].tooltip(), c.texte);
    EXPECT_TRUE(messages.empty());
  }
  // The family's other keys and the other families are left alone.
  EXPECT_TRUE(txt::trim(touche("b", 2).reference).empty());
  EXPECT_TRUE(txt::trim(touche("a", 3).reference).empty());
}

TEST_F(Placement, APriceThatIsNoNumberPlacesNothingAndABlankCaptionTakesTheName) {
  // One bad character refuses the whole entry: "3,5x" is not read as 3.5. An empty price is
  // refused too and does not fall back on the card's.
  for (const char* prix : {"3,5x", "", "1.2.3", "abc"}) {
    SCOPED_TRACE(prix);
    messages.clear();
    r.Text2.set_text(prix);
    r.place(0);
    EXPECT_EQ(messages, std::vector<std::string>{"Valeur incorrecte !"});
    EXPECT_TRUE(txt::trim(touche("a", 0).reference).empty());
    EXPECT_EQ(r.Text2.text(), prix);  // what was typed stays to be mended
  }
  r.Text1.set_text("   ");
  r.Text2.set_text("4.00");
  r.place(0);
  // The name replaces the blanks in the input field as well as going into the record.
  EXPECT_EQ(r.Text1.text(), "Croissant");
  EXPECT_EQ(txt::trim(touche("a", 0).designation), "Croissant");
}

TEST_F(Placement, ARefusedPlacementSaysWhyAndWritesNothing) {
  // A key file that cannot be opened.
  CAISSE::ferme_touches_famille();
  std::filesystem::remove(g.chemin_donnees + CAISSE::nom_touches_famille("a"));
  std::filesystem::create_directory(g.chemin_donnees + CAISSE::nom_touches_famille("a"));
  r.place(0);
  EXPECT_EQ(messages,
            std::vector<std::string>{"Les touches de cette famille ne peuvent pas être ouvertes, placement impossible !"});
  // The folder has to go before the second half, which reads this family's file again.
  std::filesystem::remove(g.chemin_donnees + CAISSE::nom_touches_famille("a"));

  // An article that is not in the file.
  r.unload();
  // The form is unloaded and loaded again around this change so that it takes up the new number,
  // which lies beyond the one article added.
  g.no_article = croissant + 5;
  r.load_form();
  messages.clear();
  // A valid number gets past the price check, so the refusal can come only from the article.
  r.Text2.set_text("1.00");
  r.place(0);
  EXPECT_EQ(messages, std::vector<std::string>{"Cet article n'existe pas dans le fichier, placement impossible !"});
  EXPECT_TRUE(txt::trim(touche("a", 0).reference).empty());
}

TEST_F(Placement, EraseModeErasesOnADoubleClickOnly) {
  r.place(3);
  ASSERT_EQ(txt::trim(touche("a", 3).reference), "CRO");
  // The size code is added straight to the stored record, to show below that erasing keeps it.
  enr_article avec_taille = touche("a", 3);
  avec_taille.date_sortie = "#11:12";
  ASSERT_TRUE(ecrit_touche("a", 3, avec_taille));
  // Outside erase mode a double click erases nothing.
  r.btrap.on_dbl_click(3);
  EXPECT_EQ(txt::trim(touche("a", 3).reference), "CRO");

  // The same button switches the mode on and off; the second press below restores the arrow.
  r.bt_prog.on_click(1);  // "Effacer"
  EXPECT_TRUE(r.effacement());
  EXPECT_EQ(r.mouse_pointer(), ui::vbArrowQuestion);
  r.btrap.on_click(4);  // a single click places nothing
  EXPECT_TRUE(txt::trim(touche("a", 4).reference).empty());
  r.btrap.on_dbl_click(3);
  const enr_article t = touche("a", 3);
  EXPECT_TRUE(txt::trim(t.designation).empty());
  EXPECT_TRUE(txt::trim(t.reference).empty());
  // An erased key holds a forced price of zero, not a blank price field.
  EXPECT_EQ(txt::trim(t.date_entree), "[0.00");
  EXPECT_EQ(t.no_memo_notes, 0);
  EXPECT_TRUE(txt::trim(t.zone_infos).empty());
  EXPECT_EQ(txt::trim(t.date_sortie), "#11:12");
  EXPECT_EQ(r.btrap[3].caption(), "");

  r.bt_prog.on_click(1);
  EXPECT_EQ(r.mouse_pointer(), ui::vbArrow);
  r.bt_prog.on_click(1);
  // Leaving while the mode is still on must also restore the pointer, or the question arrow would
  // outlast the form.
  r.bt_prog.on_click(0);  // "Fin" from erase mode
  EXPECT_EQ(r.mouse_pointer(), ui::vbArrow);
  EXPECT_FALSE(r.loaded());
}

TEST_F(Placement, FamiliesAreChosenAndRenamedWithTheRightButton) {
  enr_article glaces;
  glaces.designation = "Glaces";
  ecrit_famille(19, glaces);
  struct Cas {
    std::string reponse;
    std::string nom;
  };
  // The cases run in order on the same family, each starting from the name the last one left. The
  // first answer is trimmed, "#NON#" keeps the current name, and 45 letters are cut to the 40
  // columns of the name.
  for (const Cas& c : {Cas{"  Boissons chaudes ", "Boissons chaudes"}, Cas{"#NON#", "Boissons chaudes"},
                       Cas{std::string(45, 'x'), std::string(40, 'x')}}) {
    SCOPED_TRACE(c.reponse);
    messages.clear();
    reponses = {c.reponse};
    // The right button does two things in one press: it chooses family 19, hence letter "t", and
    // asks for a name.
    r.btt_rap.on_mouse_down(19, ui::MouseArgs{ui::vbRightButton, 0, 100, 100});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(txt::starts_with(messages[0], "Entrez le nom de la famille rapide ?|"));
    EXPECT_EQ(g.famille_touches, "t");
    EXPECT_EQ(txt::trim(famille(19).designation), c.nom);
    EXPECT_EQ(r.btt_rap[19].caption(), c.nom);
    EXPECT_EQ(r.Label2.caption(), " - " + c.nom);
  }
  // Messages are cleared at the start of a pass, so this is the last prompt. It offers the name
  // held before the 45 letters were given.
  EXPECT_EQ(messages[0], "Entrez le nom de la famille rapide ?|Boissons chaudes");
  // The left button only chooses.
  messages.clear();
  r.btt_rap.on_mouse_down(2, ui::MouseArgs{ui::vbLeftButton, 0, 100, 100});
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(r.famille(), 2);
  EXPECT_EQ(g.famille_touches, "c");
}

TEST_F(Placement, FamilyKeysAndKeysAreDrawnFromTheirRecords) {
  // An icon of the program folder, a picture of the data folder, and a name that is not a bare
  // one: a key record may name no other path.
  pic::Picture icone(20, 10, ui::rgb(1, 2, 3)), image(30, 10, ui::rgb(4, 5, 6));
  // The icon number is padded to four digits in the file name, so 12 gives w_ic0012.bmp.
  ASSERT_TRUE(icone.save_bmp(g.chemin_programme + "w_ic0012.bmp"));
  ASSERT_TRUE(image.save_bmp(g.chemin_donnees + "fam.bmp"));
  std::filesystem::create_directory(g.chemin_donnees + "sous");
  ASSERT_TRUE(image.save_bmp(g.chemin_donnees + "sous/fam.bmp"));
  const icc& res = ressources();
  struct Cas {
    const char* nom;
    int16_t icone;
    int32_t couleur;
    std::string image;
    const char* legende;
    const pic::Picture& attendue;
  };
  // An icon number blanks the caption and a picture does not. With both, the picture is drawn but
  // the caption stays blank. With neither, the colour's tile is used, and "sous/fam.bmp" falls
  // back to it although that file exists.
  const Cas cas[] = {
      {"Pains", 12, 3, "", "", icone},
      {"Pains", 0, 3, "", "Pains", res.bt_coul[3].picture()},
      {"Pains", 0, 3, "fam.bmp", "Pains", image},
      {"Pains", 12, 3, "fam.bmp", "", image},
      {"Pains", 0, 4, "sous/fam.bmp", "Pains", res.bt_coul[4].picture()},
  };
  for (int i = 0; i < 5; ++i) {
    enr_article e;
    e.designation = cas[i].nom;
    e.premier_tarif = cas[i].icone;
    e.no_composition = cas[i].couleur;
    // The picture name follows a "#G#" mark placed after 70 columns of text.
    e.zone_infos = cas[i].image.empty() ? "" : std::string(70, ' ') + "#G#" + cas[i].image;
    ecrit_famille(i, e);
  }
  // The records were written behind the form's back, so it has to be told to draw them again.
  r.affiche_boutons_familles();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r.btt_rap[i].caption(), cas[i].legende);
    EXPECT_TRUE(testsupport::meme_image(r.btb[i].picture(), cas[i].attendue));
  }

  // Keys: the plain colour of their number, the palette's text colour, the text's first 50
  // columns as tooltip; a colour number outside 0-9 keeps the background.
  enr_article t;
  t.designation = "Pain au chocolat";
  t.nb_fiches = 12;
  t.no_memo_notes = 9;
  t.zone_infos = std::string(60, 'a') + " fin";
  ASSERT_TRUE(ecrit_touche("a", 5, t));
  t.no_memo_notes = 15;
  t.nb_fiches = 1;
  ASSERT_TRUE(ecrit_touche("a", 6, t));
  // Family 0 is already current, but choosing it again reloads its keys from the file.
  r.choisit_famille(0);
  EXPECT_EQ(r.btrap[5].caption(), "Pain au chocolat");
  EXPECT_EQ(r.btrap[5].fore_colour(), 255);
  EXPECT_EQ(r.btrap[5].back_colour(), ui::rgb(224, 224, 224));
  EXPECT_EQ(r.btrap[5].tooltip(), std::string(50, 'a'));
  EXPECT_EQ(r.btrap[6].fore_colour(), 8388608);
  // Key 7 was never written, so its colour stands for the untouched background.
  EXPECT_EQ(r.btrap[6].back_colour(), r.btrap[7].back_colour());
}

}  // namespace
