// Programmable buttons, touch keypads, the skin and the click feedback, on a window of our own
// that carries a button bar, a keypad, the hand and its timer.
#include <cstdio>
#include <vector>

#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/icr.h"
#include "common/framework/images.h"
#include "common/framework/timerr_clic.h"
#include "common/peripherals/icc.h"
#include "fixture.h"
#include "pictures.h"

namespace {

using ui::Kind;

// The caption font of the button bar. li_prog is the one group of controls in the table that takes
// it; the keypad captions get their own fonts.
constexpr ui::FontDef kLegende{"Arial", 9.75, true};
constexpr ui::Style kCache{.visible = false};
constexpr ui::Style kLibelle{.visible = false, .alignment = ui::vbCenter, .transparent = true};
constexpr int kHautPave = 1500, kGauchePave = 600;

// Builds the control table that Fenetre applies. The control names and indexes matter, as the
// operations under test are given only the window and a button text, and Fenetre's members bind to
// the same names.
std::vector<ui::ControlDef> table_fenetre() {
  std::vector<ui::ControlDef> t;
  // Bar: 0 at the right end, others leftwards; 18 and 26 as some windows have them.
  for (int i : {0, 1, 3, 18, 26}) {
    // The modulo brings the high indexes back inside the 15360 wide window: 18 counts as 8 and
    // lands at 13800 - 9360 = 4440, 26 counts as 6 and lands at 6780. Button 3 stands apart at
    // round coordinates, from which the hand's expected place is worked out.
    const int left = i == 3 ? 1000 : 13800 - 1170 * (i % 10);
    const int top = i == 3 ? 9500 : 9300;
    t.push_back({"bt_prog", i, Kind::image, left, top, 1095, 1095, "", {}, "", kCache});
    t.push_back({"im_prog", i, Kind::image, left + 300, top + 90, 465, 495, "", {}, "", kCache});
    t.push_back({"li_prog", i, Kind::label, left + 30, top + 690, 1065, 255, "", kLegende, "", kLibelle});
  }
  // Keypad, design order (1-2-3 on top); key 13 is missing, as on windows without it.
  constexpr int ordre[16] = {1, 2, 3, 15, 4, 5, 6, 13, 7, 8, 9, 14, 10, 0, 11, 12};
  // The place gives the position and the key gives the index, so the two stay independent. Key 7
  // is at place 8, hence column 0 and row 2: x = 600, y = 1500 + 2 * 1110 = 3720. The step of 1110
  // leaves 15 between faces 1095 wide.
  for (int place = 0; place < 16; ++place) {
    const int k = ordre[place];
    // The place is still used up, so a hole stays at the end of the second row and the keys after
    // it keep their positions.
    if (k == 13) continue;
    const int x = kGauchePave + (place % 4) * 1110, y = kHautPave + (place / 4) * 1110;
    t.push_back({"ifondc", k, Kind::image, x, y, 1095, 1095});
    t.push_back({"Label17", k, Kind::label, x, y + 180, 1095, 735, k == 10 ? "Effacer Tout" : "",
                 k == 10 ? ui::FontDef{"Arial", 12, true} : ui::FontDef{"Arial", 36, true}});
  }
  // The hand rests outside the window. These coordinates are also the ones to which cache_clic
  // must bring it back.
  t.push_back({"souris_clic", 0, Kind::image, -500, -500, 495, 510});
  t.push_back({"Timer_clic", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.interval = 0}});
  return t;
}

// The window under test. Its handlers only record what was clicked, so a test can check which
// index reached which handler. The control members are initialised before the constructor's body
// runs, so they all exist when the table is applied.
struct Fenetre : ui::Form {
  Fenetre() : Form("fenetre_barre") {
    set_width(15360);
    set_height(11070);
    static const std::vector<ui::ControlDef> t = table_fenetre();
    apply(t);
    bt_prog.on_click = [this](int i) { clics.push_back(i); };
    // A caption covers part of its face, so its clicks are handed to the face's handler with the
    // same index.
    li_prog.on_click = [this](int i) { bt_prog.on_click(i); };
    ifondc.on_click = [this](int k) { touches.push_back(k); };
    // Each tick inverts the visibility, so two ticks bring the hand back to the state it had
    // before.
    Timer_clic.on_timer = [this] { souris_clic.set_visible(!souris_clic.visible()); };
  }
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::ControlArray<ui::Image> ifondc{*this, "ifondc"};
  ui::ControlArray<ui::Label> Label17{*this, "Label17"};
  ui::Image souris_clic{*this, "souris_clic"};
  ui::Timer Timer_clic{*this, "Timer_clic"};
  // Indexes in the order of the clicks. SetUp empties both, so a test compares only its own.
  std::vector<int> clics, touches;
};

// A window with none of the controls that the operations look for.
struct Nue : ui::Form {
  Nue() : Form("fenetre_nue") {}
};

class BoutonProg : public FrameworkTest {
 protected:
  Fenetre& w = ui::the<Fenetre>();
  icc& res = ressources();
  // The sets of faces to choose from, while res holds the faces in use. applique_habillage carries
  // the chosen ones from here to res, which is why the tests compare pictures between the two.
  icr& faces = faces_habillage();

  void SetUp() override {
    FrameworkTest::SetUp();
    // A fatal failure here keeps the test body from running without its parameters.
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    // The shop's pictures of an earlier test go: back to our own faces and the default skin.
    faces.bxr[13].set_picture(images::face_touche_fonction(13));
    // Places 13 and 16 and the ticket picture must be restored before the skin is applied, as the
    // skin copies its faces from these sets.
    faces.bxm[16].set_picture(images::face_bouton(16));
    res.ticket2.clear_picture();
    bouton_prog::applique_habillage();
    w.clics.clear();
    w.touches.clear();
    w.show();
  }
  void TearDown() override {
    w.unload();
    FrameworkTest::TearDown();
  }
  std::string param(int n) { return CAIS_INI::lit_parametre(n); }
};

// ---- Button bar ----

TEST_F(BoutonProg, ShowsFaceIconAndCaptionStackedAtTheirPlaces) {
  // The text holds the button's index, the icon's number and the caption, split by colons: here
  // button 0, icon 108 of p11 and "Fin".
  bouton_prog::affiche_bouton_prog(w, "000:108:Fin");
  const ui::Image &face = w.bt_prog[0], &icone = w.im_prog[0];
  const ui::Label& li = w.li_prog[0];
  EXPECT_TRUE(face.visible() && face.enabled() && icone.visible() && li.visible() && li.enabled());
  EXPECT_TRUE(memes_images(face.picture(), res.btc[71].picture()));
  EXPECT_TRUE(memes_images(icone.picture(), res.p11[108].picture()));
  EXPECT_EQ(icone.left(), face.left() + 300);
  EXPECT_EQ(icone.top(), face.top() + 90);
  EXPECT_EQ(li.caption(), "Fin");
  EXPECT_EQ(li.top(), face.top() + 690);
  EXPECT_EQ(li.left(), face.left() + 30);
  EXPECT_EQ(li.height(), 255);
  EXPECT_EQ(li.width(), 1065);
  EXPECT_EQ(li.fore_colour(), g.couleur_texte_boutons_prog);
  EXPECT_LT(face.z(), icone.z());
  EXPECT_LT(icone.z(), li.z());

  bouton_prog::affiche_bouton_prog(w, "026:014:");
  EXPECT_EQ(w.li_prog[26].caption(), "");
  EXPECT_TRUE(w.im_prog[26].visible());
  bouton_prog::affiche_bouton_prog(w, "001:124:Valider  ");
  EXPECT_EQ(w.li_prog[1].caption(), "Valider  ");

  // Shown again: icon and caption change in place.
  bouton_prog::affiche_bouton_prog(w, "000:124:Valider");
  EXPECT_EQ(li.caption(), "Valider");
  EXPECT_TRUE(memes_images(icone.picture(), res.p11[124].picture()));
  EXPECT_EQ(icone.left(), face.left() + 300);
}

TEST_F(BoutonProg, HidesByIndexOrWholeDescription) {
  for (const char* texte : {"018:123:Multi.Stk", "018"}) {
    // Shown anew on each pass, otherwise the second form of the text would be tried on a button
    // already hidden.
    bouton_prog::affiche_bouton_prog(w, "018:123:Multi.Stk");
    bouton_prog::cache_bouton_prog(w, texte);
    EXPECT_FALSE(w.bt_prog[18].visible() || w.im_prog[18].visible() || w.li_prog[18].visible()) << texte;
    EXPECT_EQ(w.li_prog[18].caption(), "Multi.Stk");
  }
  EXPECT_THROW(bouton_prog::cache_bouton_prog(w, "007"), ui::Error);
}

TEST_F(BoutonProg, MissingPlaceOrIconIsReportedToTheWindowAfterTheStepsBefore) {
  EXPECT_THROW(bouton_prog::affiche_bouton_prog(w, "031:108:Fin"), ui::Error);
  // Icon 217 is past the library: the face is up, the caption untouched.
  EXPECT_THROW(bouton_prog::affiche_bouton_prog(w, "003:217:Suite"), ui::Error);
  // The order of the steps shows here: the face comes first, then the icon, which fails, so the
  // caption is neither filled nor shown.
  EXPECT_TRUE(w.bt_prog[3].visible());
  EXPECT_FALSE(w.li_prog[3].visible());
  EXPECT_EQ(w.li_prog[3].caption(), "");
  // The window goes on with its next button.
  bouton_prog::affiche_bouton_prog(w, "003:216:Suite");
  EXPECT_EQ(w.li_prog[3].caption(), "Suite");
}

TEST_F(BoutonProg, CaptionClickReachesTheFaceHandler) {
  bouton_prog::affiche_bouton_prog(w, "003:129:Annuler");
  ui::Driver d(w);
  d.click("li_prog", 3).click("bt_prog", 3);
  EXPECT_EQ(w.clics, (std::vector<int>{3, 3}));
}

TEST_F(BoutonProg, MessageBoxDrawsItsButtonWithTheSkin) {
  CAIS_INI::ecrit_parametre(1999, "##00:05:10:00:00:00");
  CAIS_INI::ecrit_parametre(2042, "##255");
  bouton_prog::applique_habillage();
  // Set to 0 beforehand, so that the 1 read at the end can only come from the click.
  g.msg_reponse = 0;
  g.msg_texte = "Bonjour";
  // The answer must be registered before show_modal, which returns only once the box has closed.
  host->respond("form97", [&](ui::Driver& d) {
    auto& face = static_cast<ui::Image&>(d.control("bt_prog", 1));
    EXPECT_TRUE(memes_images(face.picture(), faces.bxm[5].picture()));
    EXPECT_EQ(d.caption("li_prog", 1), "Valider");
    EXPECT_EQ(d.control("li_prog", 1).fore_colour(), 255);
    d.click("li_prog", 1);
  });
  ui::the<form97>().show_modal();
  EXPECT_EQ(g.msg_reponse, 1);
}

// ---- Touch keypads ----

TEST_F(BoutonProg, KeypadTakesTheConfiguredFontColourAndFace) {
  struct Cas {
    const char* p2038;
    const char* p2039;
    double taille;
    const char* police;
  } cas[] = {
      {"#I#20", "Verdana", 20, "Verdana"},
      {"24", "", 36, "Arial"},   // no "#I#": 36, nothing written back
      {"#I#18", "  Tahoma ", 18, "Tahoma"},
  };
  g.couleur_texte_pave = 255;
  // The same window is styled again on each pass, so the second case also proves that size 36 and
  // Arial replace the 20 and Verdana left by the first.
  for (const Cas& c : cas) {
    CAIS_INI::ecrit_parametre(2038, c.p2038);
    CAIS_INI::ecrit_parametre(2039, c.p2039);
    bouton_prog::habille_pave_tactile(w);
    EXPECT_EQ(txt::trim(param(2038)), c.p2038);
    for (int k = 0; k < 16; ++k) {
      if (k == 13) continue;
      EXPECT_TRUE(memes_images(w.ifondc[k].picture(), res.tclavv.picture())) << k;
      EXPECT_EQ(w.Label17[k].fore_colour(), 255);
      if (k == 10) {
        EXPECT_EQ(w.Label17[k].font(), (ui::Font{"Arial", 12, true})) << "key 10 keeps its design font";
      } else {
        EXPECT_EQ(w.Label17[k].font().size, c.taille) << c.p2038;
        EXPECT_EQ(w.Label17[k].font().name, c.police) << c.p2039;
      }
    }
  }
}

TEST_F(BoutonProg, SwitchTenPutsSevenEightNineOnTopWithoutChangingIndexes) {
  bouton_prog::habille_pave_tactile(w);
  EXPECT_EQ(w.ifondc[1].top(), kHautPave) << "switch 10 off keeps the design";

  m_switchi::ecrit_switch(10, 1);
  bouton_prog::habille_pave_tactile(w);
  for (int k : {1, 2, 3}) {
    // The faces move by exactly two rows, 2 * 1110 = 2220, but the captions of 1, 2 and 3 end 150
    // below the top of their face instead of the 180 of the design. Those of 7, 8 and 9 keep 180.
    EXPECT_EQ(w.Label17[k].top(), kHautPave + 2370);
    EXPECT_EQ(w.ifondc[k].top(), kHautPave + 2220);
  }
  for (int k : {7, 8, 9}) {
    EXPECT_EQ(w.Label17[k].top(), kHautPave + 180);
    EXPECT_EQ(w.ifondc[k].top(), kHautPave);
  }
  // Styling twice changes nothing more.
  bouton_prog::habille_pave_tactile(w);
  // Were the rows exchanged relative to where they stand, a second call would send key 7 back down
  // to 1500 + 2220 = 3720.
  EXPECT_EQ(w.ifondc[7].top(), kHautPave);

  // The key drawn at the top left reports 7.
  int en_haut_a_gauche = -1;
  w.ifondc.each([&](ui::Image& f) {
    if (f.top() == kHautPave && f.left() == kGauchePave) en_haut_a_gauche = f.index();
  });
  // Stops the test before a click on index -1 if no face stands at that corner.
  ASSERT_EQ(en_haut_a_gauche, 7);
  ui::Driver(w).click("ifondc", en_haut_a_gauche);
  EXPECT_EQ(w.touches, std::vector<int>{7});
}

// ---- Skin ----

TEST_F(BoutonProg, SkinChoicesPickTheFaces) {
  struct Cas {
    const char* p1999;
    const char* ecrit;  // parameter 1999 afterwards
    // The first three fields of parameter 1999, in order: the function key face from bxr, then the
    // button face and the keypad face, both from bxm.
    int fonction, bouton, pave;
  } cas[] = {
      {"", "##00:00:10:00:00:00", 0, 0, 10},
      {"##05:03:02:00:00:00", "##05:03:02:00:00:00", 5, 3, 2},
      // Out of the sets: the face stays as it was; not a number: choice 0.
      {"##14:xx:16:00:00:00", "##14:xx:16:00:00:00", 5, 0, 16},
  };
  // The order of the cases counts: in the last one, 14 is refused and the function keys keep face
  // 5, which the case before had set. An empty parameter gets the default text written back.
  for (const Cas& c : cas) {
    CAIS_INI::ecrit_parametre(1999, c.p1999);
    bouton_prog::applique_habillage();
    EXPECT_EQ(txt::trim(param(1999)), c.ecrit);
    EXPECT_TRUE(memes_images(res.bt_fonc[46].picture(), faces.bxr[c.fonction].picture())) << c.p1999;
    EXPECT_TRUE(memes_images(res.btc[71].picture(), faces.bxm[c.bouton].picture())) << c.p1999;
    EXPECT_TRUE(memes_images(res.tclavv.picture(), faces.bxm[c.pave].picture())) << c.p1999;
  }
}

TEST_F(BoutonProg, ShopPicturesReplaceOnlyTheFlaggedFaces) {
  // Every picture is there; the flags choose.
  const pic::Picture perso = image_gif_rouge();
  for (const char* nom : {"persimg_002.gif", "persimg_003.gif", "persimg_004.gif", "persimg_005.gif"})
    ecrit_gif_rouge(prog.file(nom));
  // Three different choices, so that a face left to the skin can be told from the shop's picture
  // and from the other faces.
  CAIS_INI::ecrit_parametre(1999, "##05:03:02:00:00:00");

  CAIS_INI::ecrit_parametre(3008, "P#001111");  // no "#P#": nothing changes
  bouton_prog::applique_habillage();
  EXPECT_TRUE(memes_images(res.bt_fonc[46].picture(), faces.bxr[5].picture()));
  EXPECT_TRUE(res.ticket2.picture().empty());

  // The third and fourth flags are up: the ticket and the function keys turn red, while the button
  // and keypad faces stay those of the skin although their files exist.
  CAIS_INI::ecrit_parametre(3008, "#P#001100");
  bouton_prog::applique_habillage();
  EXPECT_TRUE(memes_images(res.ticket2.picture(), perso));
  EXPECT_TRUE(memes_images(res.bt_fonc[46].picture(), perso));
  EXPECT_TRUE(memes_images(faces.bxr[13].picture(), perso));
  EXPECT_TRUE(memes_images(res.btc[71].picture(), faces.bxm[3].picture()));
  EXPECT_TRUE(memes_images(res.tclavv.picture(), faces.bxm[2].picture()));
  EXPECT_FALSE(memes_images(faces.bxm[16].picture(), perso));

  // A flagged picture that is missing leaves the skin's face.
  std::remove(prog.file("persimg_004.gif").c_str());
  CAIS_INI::ecrit_parametre(3008, "#P#000010");
  bouton_prog::applique_habillage();
  EXPECT_TRUE(memes_images(res.btc[71].picture(), faces.bxm[3].picture()));
  // With its flag down again, the function key face returns to choice 5, so a shop picture does
  // not outlast its flag.
  EXPECT_TRUE(memes_images(res.bt_fonc[46].picture(), faces.bxr[5].picture()));
}

TEST_F(BoutonProg, CaptionColoursAndTheirDefaults) {
  for (int n = 2042; n <= 2047; ++n) CAIS_INI::ecrit_parametre(n, "");
  bouton_prog::applique_habillage();
  for (int n = 2042; n <= 2047; ++n) EXPECT_EQ(txt::trim(param(n)), "##4210752") << n;
  EXPECT_EQ(g.couleur_texte_boutons_rapides, 4210752);

  CAIS_INI::ecrit_parametre(2042, "##255");
  CAIS_INI::ecrit_parametre(2043, "");
  // Parameter 2044 feeds the keypad colour and 2043 the function key colour, which becomes 0 when
  // its text is empty.
  CAIS_INI::ecrit_parametre(2044, "##65280");
  bouton_prog::applique_habillage();
  EXPECT_EQ(g.couleur_texte_boutons_prog, 255);
  EXPECT_EQ(txt::trim(param(2043)), "") << "2042 is marked: no default is written";
  EXPECT_EQ(g.couleur_texte_touches_fonction, 0);
  EXPECT_EQ(g.couleur_texte_pave, 65280);

  // The button is drawn after the skin is applied, and its caption takes the new colour.
  bouton_prog::affiche_bouton_prog(w, "001:124:Valider");
  EXPECT_EQ(w.li_prog[1].fore_colour(), 255);
}

// ---- Click feedback ----

TEST_F(BoutonProg, HandPointsAtTheButtonBlinksAndGoes) {
  timerr_clic::montre_clic(w, "3");
  // Button 3 stands at 1000, 9500, so the hand goes 100 to its left and 500 below its top.
  EXPECT_EQ(w.souris_clic.left(), 900);
  EXPECT_EQ(w.souris_clic.top(), 10000);
  EXPECT_TRUE(memes_images(w.souris_clic.picture(), res.Image12.picture()));
  EXPECT_EQ(w.Timer_clic.interval(), 750);
  // The test does not assume whether the hand starts lit; it only checks that one interval of 750
  // inverts it and a second one restores it.
  const bool avant = w.souris_clic.visible();
  host->advance(750);
  EXPECT_NE(w.souris_clic.visible(), avant);
  host->advance(750);
  EXPECT_EQ(w.souris_clic.visible(), avant);

  // A button the window lacks: the hand stays and still blinks.
  timerr_clic::montre_clic(w, "9");
  EXPECT_EQ(w.souris_clic.left(), 900);
  EXPECT_EQ(w.Timer_clic.interval(), 750);

  // The second pass checks that hiding a hand already put away changes nothing.
  for (int fois = 0; fois < 2; ++fois) {
    timerr_clic::cache_clic(w);
    EXPECT_EQ(w.souris_clic.left(), -500);
    EXPECT_EQ(w.souris_clic.top(), -500);
    EXPECT_EQ(w.Timer_clic.interval(), 0);
  }

  // Without a hand, a timer or a button, both calls must simply return, as an exception would fail
  // the test. This window is unloaded here because TearDown unloads only w.
  Nue& nue = ui::the<Nue>();
  nue.show();
  timerr_clic::montre_clic(nue, "0");
  timerr_clic::cache_clic(nue);
  nue.unload();
}

}  // namespace
