// The message box through its protocol globals: modes, markers, keys and results.
#include "common/framework/clavv.h"
#include "common/framework/form97.h"
#include "platform/ui/pointers.h"
#include "fixture.h"

namespace {

// Both globals are kept because the box answers through the pair: the code in msg_reponse and the
// text left in msg_texte. The stream operator makes a failed comparison print as 6 "12 " so that
// trailing spaces can be seen.
struct Outcome {
  int reponse;
  std::string texte;
  friend bool operator==(const Outcome&, const Outcome&) = default;
  friend std::ostream& operator<<(std::ostream& o, const Outcome& r) { return o << r.reponse << " \"" << r.texte << "\""; }
};

class Form97 : public FrameworkTest {
 protected:
  // The one instance handed out by ui::the, reused by each row of a test, so every act has to end
  // by closing it.
  form97& box = ui::the<form97>();

  // The globals carry the request in and the result out. The responder has to be registered before
  // show_modal, which runs it while the box is open; the globals are read once the call has
  // returned.
  Outcome ask(int mode, const std::string& text, std::function<void(ui::Driver&)> act) {
    g.msg_reponse = mode;
    g.msg_texte = text;
    host->respond("form97", std::move(act));
    box.show_modal();
    return {g.msg_reponse, g.msg_texte};
  }
  // Probes places 0 to 10 in rising order, so the result can be compared with a sorted list.
  static std::vector<int> shown_buttons(ui::Driver& d) {
    std::vector<int> v;
    for (int i = 0; i <= 10; ++i)
      if (d.visible("bt_prog", i)) v.push_back(i);
    return v;
  }
};

// Codes seen here: 1 for Valider, 6 for Oui or an accepted entry, 7 for Non, 2 for Escape or
// cancel. Code 7 from button 4 leaves the question in msg_texte, while 2 empties it.
TEST_F(Form97, ResultsOfEveryWayOfClosing) {
  using D = ui::Driver;
  // The number is captured by value because the inner lambda runs later, from show_modal, when
  // this call has long returned.
  auto key = [](int k) { return [k](D& d) { d.key(k); }; };
  auto click = [](int i) { return [i](D& d) { d.click("bt_prog", i); }; };
  // Text after the bar pre-fills the field. "5 " typed over "12" gives "5 ", but End and a space
  // give "12 ". Mode 10129 drops the letters of "a-1,2.b5" and keeps "-1,2.5"; 1129 puts capitals,
  // accents included. Button 3 trims " dup " and adds a star. In a memo Enter breaks the line: the
  // space before the break stays, the one at the end goes.
  struct Case {
    int mode;
    const char* text;
    std::function<void(D&)> act;
    Outcome expected;
  } cases[] = {
      {0, "Bonjour", key(ui::vbKeyReturn), {1, ""}},
      {0, "Bonjour", click(1), {1, ""}},
      {0, "Bonjour", key(ui::vbKeyEscape), {2, ""}},
      {-1, "Suite", [](D& d) { d.click("li_prog", 1); }, {1, ""}},
      {4, "ON|Sûr ?", key(ui::vbKeyReturn), {6, ""}},
      {4, "ON|Sûr ?", key(ui::vbKeyEscape), {2, ""}},
      {4, "ON|Sûr ?", click(4), {7, "ON|Sûr ?"}},
      {1, "Continuer ?", key(ui::vbKeyReturn), {6, ""}},
      {1, "Continuer ?", click(5), {2, ""}},
      {129, "Quantité ?|12", [](D& d) { d.type("5 ").click("bt_prog", 6); }, {6, "5 "}},
      {129, "Quantité ?|12", [](D& d) { d.key(ui::vbKeyEnd).type(" ").key(ui::vbKeyReturn); }, {6, "12 "}},
      {129, "Quantité ?|12", click(5), {2, ""}},
      {10129, "Prix ?", [](D& d) { d.type("a-1,2.b5").click("bt_prog", 6); }, {6, "-1,2.5"}},
      {1129, "Code ?", [](D& d) { d.type("abé1").click("bt_prog", 6); }, {6, "ABÉ1"}},
      {100129, "Mot de passe ?", [](D& d) { d.type("s3cr").click("bt_prog", 6); }, {6, "s3cr"}},
      {129, "*Nom ?|", [](D& d) { d.type(" dup ").click("bt_prog", 3); }, {1, "dup*"}},
      {-4, "Choix#MKM#046:Articles>1|139:Détails>0|", click(7), {6, "1"}},
      {-4, "Choix#MKM#046:Articles>1|139:Détails>0|", click(8), {6, "0"}},
      {-4, "Choix#MKM#046:Articles>1|139:Détails>0|", click(1), {1, ""}},
      {-654, "Entrez votre mémo ?|", [](D& d) { d.type("a ").key(ui::vbKeyReturn).type("b ").click("bt_prog", 6); },
       {6, "a \r\nb"}},
      {-654, "Mémo|x", click(4), {7, "Mémo|x"}},
      {128, "Patientez", key(ui::vbKeyEscape), {2, ""}},
      {0, "Bonjour", [](D& d) { d.dbl_click("text1"); }, {7, ""}},
  };
  // Each row rewrites both globals through ask, so nothing left by the previous row reaches the
  // next; the mode and text identify a failing row.
  for (auto& c : cases) EXPECT_EQ(ask(c.mode, c.text, c.act), c.expected) << c.mode << " " << c.text;
}

// The checks run inside the responder, while the box is open, and each one closes it with a key.
TEST_F(Form97, ModesShowTheirButtonsAndField) {
  ask(0, "Bonjour", [](ui::Driver& d) {
    EXPECT_EQ(shown_buttons(d), std::vector<int>{1});
    EXPECT_EQ(d.caption("li_prog", 1), "Valider");
    EXPECT_FALSE(d.visible("Text2"));
    d.key(ui::vbKeyReturn);
  });
  // Both markers are taken off the caption: "#A#" aligns the text to the left and "ON|" makes
  // button 4 read "Non".
  ask(4, "#A#ON|Sûr ?", [](ui::Driver& d) {
    EXPECT_EQ(shown_buttons(d), (std::vector<int>{4, 6}));
    EXPECT_EQ(d.caption("li_prog", 4), "Non");
    EXPECT_EQ(d.caption("li_prog", 6), "Oui");
    EXPECT_EQ(d.caption("text1"), "Sûr ?");
    EXPECT_EQ(d.control("text1").alignment(), ui::vbLeftJustify);
    d.key(ui::vbKeyEscape);
  });
  // Without markers the same mode centres the text and button 4 reads "Annuler".
  ask(4, "Sûr ?", [](ui::Driver& d) {
    EXPECT_EQ(d.caption("li_prog", 4), "Annuler");
    EXPECT_EQ(d.control("text1").alignment(), ui::vbCenter);
    d.key(ui::vbKeyEscape);
  });
  // A selection length of 2 covers the whole of "12", which is why the first key typed replaces
  // the pre-filled value.
  ask(129, "Quantité ?|12", [this](ui::Driver& d) {
    EXPECT_TRUE(d.visible("Text2"));
    EXPECT_EQ(box.Text2.text(), "12");
    EXPECT_EQ(box.Text2.sel_length(), 2);
    EXPECT_EQ(d.caption("text1"), "Quantité ?");
    EXPECT_EQ(shown_buttons(d), (std::vector<int>{5, 6}));
    d.key(ui::vbKeyEscape);
  });
  ask(100129, "Code ?", [this](ui::Driver& d) {
    d.type("abc");
    EXPECT_EQ(box.Text2.display_text(), "***");
    d.key(ui::vbKeyEscape);
  });
  // In this mode the bar is no separator: "Patientez|12" is shown whole and no field appears.
  ask(128, "Patientez|12", [](ui::Driver& d) {
    EXPECT_TRUE(shown_buttons(d).empty());
    EXPECT_FALSE(d.visible("Text2"));
    EXPECT_EQ(d.caption("text1"), "Patientez|12");
    d.key(ui::vbKeyReturn);  // does nothing in this mode
    EXPECT_TRUE(d.form().loaded());
    d.key(ui::vbKeyEscape);
  });
}

// A mode armed by the program-wide pointer (a deletion's question arrow) is put back when the
// box closes; the box itself shows the normal pointer.
TEST_F(Form97, TheProgramPointerIsNormalWhileOpenAndPutBackAfter) {
  // Two different pointers are tried, so a box that put back one fixed value would fail on the
  // second round.
  for (int armed : {ui::vbArrowQuestion, ui::vbUpArrow}) {
    ui::set_screen_pointer(armed);
    ask(4, "ON|Sûr ?", [](ui::Driver& d) {
      EXPECT_EQ(ui::screen_pointer(), ui::vbDefault);
      d.click("bt_prog", 4);
    });
    EXPECT_EQ(ui::screen_pointer(), armed);
  }
  // FrameworkTest::SetUp does not touch the pointer, so the test puts it back itself.
  ui::set_screen_pointer(ui::vbDefault);
}

// Five items are given and the first four take places 7 to 10. Place 10 is therefore "Mois>4", and
// clicking it returns "4", the value after the sign.
TEST_F(Form97, MenuShowsAtMostFourItems) {
  ask(-4, "Période ?#MKM#041:Ce Jour>1|189:Hier>0|023:Autre>3|011:Mois>4|012:Année>5|", [](ui::Driver& d) {
    EXPECT_EQ(shown_buttons(d), (std::vector<int>{1, 7, 8, 9, 10}));
    EXPECT_EQ(d.caption("li_prog", 7), "Ce Jour");
    EXPECT_EQ(d.caption("li_prog", 10), "Mois");
    EXPECT_EQ(d.caption("text1"), "Période ?");
    EXPECT_EQ(d.control("text1").alignment(), ui::vbLeftJustify);
    d.click("bt_prog", 10);
  });
  EXPECT_EQ(g.msg_texte, "4");
}

// Icon 57 reads kq_img_057.gif and icon 1002 reads AC_IMG_002.GIF. The two pictures differ in
// width and colour, so a mix-up shows. At 15 twips a point, 20 points make 300 twips, centred on
// 1650.
TEST_F(Form97, BlinkingPictureFromTheProgramFolder) {
  pic::Picture(20, 10, pic::rgb(255, 0, 0)).save_png(prog.file("kq_img_057.gif"));
  pic::Picture(40, 10, pic::rgb(0, 0, 255)).save_png(prog.file("AC_IMG_002.GIF"));
  g.msg_icone = 57;
  ask(0, "Attention", [this](ui::Driver& d) {
    // The icon number is used up as the box opens, so the last box of this test, which sets none,
    // has no picture.
    EXPECT_EQ(g.msg_icone, 0);
    EXPECT_EQ(box.Image4.width(), 300);
    EXPECT_EQ(box.Image4.left(), 1650 - 150);
    EXPECT_EQ(box.Image4.picture().point(5, 5), pic::rgb(255, 0, 0));
    EXPECT_TRUE(box.Image4.visible());
    // The picture changes state every 1000 ms: still there at 999, gone at 1000, back at 2000.
    d.wait(999);
    EXPECT_TRUE(box.Image4.visible());
    d.wait(1);
    EXPECT_FALSE(box.Image4.visible());
    d.wait(1000);
    EXPECT_TRUE(box.Image4.visible());
    d.key(ui::vbKeyReturn);
  });
  g.msg_icone = 1002;
  ask(0, "Attention", [this](ui::Driver& d) {
    EXPECT_EQ(box.Image4.width(), 600);
    EXPECT_EQ(box.Image4.picture().point(5, 5), pic::rgb(0, 0, 255));
    d.key(ui::vbKeyReturn);
  });
  ask(0, "Sans image", [this](ui::Driver& d) {
    EXPECT_FALSE(box.Image4.visible());
    d.key(ui::vbKeyReturn);
  });
}

TEST_F(Form97, OptionTickBoxReturnsItsState) {
  // The part before the colon is the starting state and the rest is the label. Once open,
  // msg_option holds the state alone; one click on "oui" takes it from "1" to "0".
  g.msg_option = "1:Imprimer";
  ask(0, "Ticket enregistré", [this](ui::Driver& d) {
    EXPECT_TRUE(d.visible("oui"));
    EXPECT_EQ(d.caption("Label3"), "Imprimer");
    EXPECT_EQ(box.Check1.value(), ui::vbChecked);
    EXPECT_EQ(g.msg_option, "1");
    d.click("oui");
    d.key(ui::vbKeyReturn);
  });
  EXPECT_EQ(g.msg_option, "0");
}

// The touch keyboard opens on top of the box, so its responder is registered before ask starts. It
// receives "ab", its two touches lead to "abe", and button 6 then accepts that text.
TEST_F(Form97, HintLineAndTouchKeyboard) {
  g.champ_recherche = "Tapez le début du nom";
  g.mode_tactile = 1;
  host->respond("clavv", [](ui::Driver& d) {
    EXPECT_EQ(d.caption("Label1"), "Nom ?");
    EXPECT_EQ(d.text("Text1"), "ab");
    d.click("ttoc", 17).click("ttoc", 38);
  });
  Outcome r = ask(129, "Nom ?|ab", [](ui::Driver& d) {
    EXPECT_EQ(d.caption("Label1"), "Tapez le début du nom");
    EXPECT_TRUE(d.visible("bt_prog", 2));
    d.click("li_prog", 2).click("bt_prog", 6);
  });
  EXPECT_EQ(r, (Outcome{6, "abe"}));
  // The hint serves one box and is emptied, so the next message does not inherit it.
  EXPECT_EQ(g.champ_recherche, "");
}

// Calls show_modal directly, since ask would register a responder. The error has to name both the
// form and the message, and the box must not stay loaded after the throw.
TEST_F(Form97, ShownWithoutResponderFailsNamingTheMessage) {
  g.msg_reponse = 0;
  g.msg_texte = "Imprimante hors ligne";
  try {
    box.show_modal();
    FAIL() << "no error";
  } catch (const ui::ModalError& e) {
    EXPECT_NE(std::string(e.what()).find("form97"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("Imprimante hors ligne"), std::string::npos);
  }
  EXPECT_FALSE(box.loaded());
}

}  // namespace

#include "common/framework/bouton_prog.h"

namespace {

// The colour is written to the parameter store, then applique_habillage reads it, then the box is
// shown: the order matters. "##255" becomes colour 255. Place 1 starts at 8040/4860, with its
// picture 300 twips to the right and its caption 690 below.
TEST_F(Form97, ButtonPlacesTakeTheSkinCaptionColour) {
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  CAIS_INI::ecrit_parametre(2042, "##255");
  bouton_prog::applique_habillage();
  ask(0, "Bonjour", [](ui::Driver& d) {
    EXPECT_EQ(d.control("li_prog", 1).fore_colour(), 255);
    EXPECT_EQ(d.control("im_prog", 1).left(), 8040 + 300);
    EXPECT_EQ(d.control("li_prog", 1).top(), 4860 + 690);
    d.key(ui::vbKeyReturn);
  });
  // The same place is refused on clavv: the call has to raise ui::Error.
  EXPECT_THROW(bouton_prog::affiche_bouton_prog(ui::the<clavv>(), "001:124:Valider"), ui::Error);
}

}  // namespace
