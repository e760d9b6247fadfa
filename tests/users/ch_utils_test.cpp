// The operator chooser driven as a user would: grid, letters, badge field, code keypad.
#include "common/framework/images.h"
#include "common/users/CAISSE_images.h"
#include "common/users/ch_utils.h"
#include "common/users/codes.h"
#include "common/users/utilisateurs.h"
#include "fixture.h"

namespace {

class ChUtils : public UsersTest {
 protected:
  std::vector<std::string> messages, codes_demandes;
  std::vector<std::string> codes_tapes;  // what the keypad answers, in order

  void SetUp() override {
    UsersTest::SetUp();
    ch_utils::saisie_code = [this] {
      codes_demandes.push_back("?");
      if (codes_tapes.empty()) return std::string();
      std::string c = codes_tapes.front();
      codes_tapes.erase(codes_tapes.begin());
      return c;
    };
    set(211, "PAUL");
    set(212, "JEANNE");
    set(215, "SIX");
    set(216, "SEPT");
    set(220, "ONZE");
    g.mode_choix_operateur = 742;
  }

  void TearDown() override {
    ch_utils::saisie_code = nullptr;
    UsersTest::TearDown();
  }

  // Every message box is read and closed.
  void lit_messages() {
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      d.key(ui::vbKeyReturn);
    }, -1);
  }

  // Shows the chooser modally with `act` as the user; returns the answer.
  std::string choisit(std::function<void(ch_utils&, ui::Driver&)> act, const std::string& entree = "") {
    g.texte_travail = entree;
    host->respond("ch_utils", [act](ui::Driver& d) { act(static_cast<ch_utils&>(d.form()), d); });
    ui::the<ch_utils>().show_modal();
    return g.texte_travail;
  }
};

TEST_F(ChUtils, GridLettersAndTheAnswer) {
  lit_messages();
  // A blank user 1 is named "MAGASIN" when the chooser opens.
  std::string r = choisit([](ch_utils& f, ui::Driver&) {
    EXPECT_EQ(f.g1.text_matrix(0, 0), "  01 : MAGASIN" + std::string(13, ' '));
    EXPECT_EQ(f.Label2[1].caption(), "A");
    EXPECT_EQ(f.Label2[20].caption(), "T");
    EXPECT_EQ(f.Label2[11].left(), 1860 + 11535 + 300);
    EXPECT_EQ(f.Shape2[12].top(), 1170 + 900);
    f.g1.click_cell(0, 0);
  });
  EXPECT_EQ(param(210), p20("MAGASIN"));
  EXPECT_EQ(r, "01 : MAGASIN" + std::string(13, ' '));
  EXPECT_EQ(g.choix_operateur_fait, -1);

  g.choix_operateur_fait = 0;
  EXPECT_EQ(choisit([](ch_utils&, ui::Driver& d) { d.type("k"); }), "11 : " + p20("ONZE"));
  EXPECT_EQ(choisit([](ch_utils& f, ui::Driver&) { f.Label2.on_click(3); }), "03 : " + p20("JEANNE"));
  // Enter on the grid takes its current cell.
  EXPECT_EQ(choisit([](ch_utils& f, ui::Driver& d) {
              f.g1.set_row(1);
              f.g1.set_col(0);
              d.focus("g1").key(ui::vbKeyReturn);
            }),
            "02 : " + p20("PAUL"));
  EXPECT_TRUE(messages.empty());
}

TEST_F(ChUtils, BlankUserAndCancellationByMode) {
  lit_messages();
  std::string r = choisit([this](ch_utils& f, ui::Driver& d) {
    f.g1.click_cell(3, 0);  // user 4 has no name
    EXPECT_EQ(messages, std::vector<std::string>{"Vous devez choisir un utilisateur valide !"});
    d.type("u");  // letters beyond T choose no one
    d.key(ui::vbKeyEscape);
    EXPECT_EQ(messages.back(), "Vous devez choisir un utilisateur !");
    EXPECT_TRUE(f.loaded());
    d.type("b");
  });
  EXPECT_EQ(r, "02 : " + p20("PAUL"));
  EXPECT_EQ(messages.size(), 2u);

  g.mode_choix_operateur = 7420;
  g.choix_operateur_fait = 0;
  EXPECT_EQ(choisit([](ch_utils&, ui::Driver& d) { d.key(ui::vbKeyEscape); }, "#K#02"), "");
  EXPECT_EQ(g.choix_operateur_fait, 0);

  // Opened cancellable (the change asked during the day), Escape and the close box give up.
  g.mode_choix_operateur = 742;
  ui::the<ch_utils>().annulable = true;
  EXPECT_EQ(choisit([](ch_utils&, ui::Driver& d) { d.key(ui::vbKeyEscape); }), "");
  EXPECT_EQ(choisit([](ch_utils& f, ui::Driver&) { f.user_close(); }), "");
  ui::the<ch_utils>().annulable = false;
  EXPECT_EQ(messages.size(), 2u);
}

TEST_F(ChUtils, PreselectionColoursAndPadlocks) {
  lit_messages();
  codes::ecrit_code_utilisateur(2, "12");
  g.couleurs_utilisateurs = "      7";  // user 7 red
  choisit([](ch_utils& f, ui::Driver& d) {
    EXPECT_EQ(f.g1.cell_back_colour(6, 0), 255);  // its own colour wins over the preselection
    EXPECT_NE(f.g1.cell_picture(1, 0), nullptr);  // padlock of the user with a code
    EXPECT_EQ(f.g1.cell_picture(2, 0), nullptr);
    d.key(ui::vbKeyEscape);
    f.g1.click_cell(2, 0);
  }, "#K#07");

  g.couleurs_utilisateurs = "";
  g.mode_choix_operateur = 7420;
  choisit([](ch_utils& f, ui::Driver& d) {
    EXPECT_EQ(f.g1.cell_back_colour(6, 0), 33023);
    EXPECT_EQ(f.g1.cell_back_colour(5, 0), -1);
    EXPECT_EQ(f.g1.cell_picture(1, 0), nullptr);  // no padlocks out of mode 742
    d.key(ui::vbKeyEscape);
  }, "#K#07");
}

TEST_F(ChUtils, UserCodesAndTechnicalPasswords) {
  lit_messages();
  codes::ecrit_code_utilisateur(3, "12");
  codes::installe_mots_passe_defaut("31415926|27182818");
  codes::charge_mots_passe_techniques();

  // Wrong, empty, then right code: the sign shows, the chooser stays, then takes the user.
  codes_tapes = {"13", "", "31415926|27182818", "12"};
  std::string r = choisit([](ch_utils& f, ui::Driver&) {
    for (int essai = 1; essai <= 3; ++essai) {
      f.g1.click_cell(2, 0);
      EXPECT_TRUE(f.siginter.visible()) << essai;
      EXPECT_TRUE(f.loaded());
      f.siginter.user_click();
      EXPECT_FALSE(f.siginter.visible());
    }
    f.g1.click_cell(2, 0);
  });
  EXPECT_EQ(r, "03 : " + p20("JEANNE"));
  EXPECT_EQ(codes_demandes.size(), 4u);
  // Each refusal is told and journalled with the user's number, so repeated tries show.
  const std::string refus = "C6Code refusé pour l'utilisateur : 03";
  EXPECT_EQ(messages, std::vector<std::string>(3, "Code incorrect"));
  EXPECT_EQ(evenements(), std::vector<std::string>(3, refus));

  // A technical password forces the code and is journalled.
  codes_tapes = {"27182818"};
  EXPECT_EQ(choisit([](ch_utils&, ui::Driver& d) { d.type("c"); }), "03 : " + p20("JEANNE"));
  EXPECT_EQ(evenements(), (std::vector<std::string>{refus, refus, refus, "C5Forcage mot de passe de l'utilisateur : 03"}));

  // Users without a code and developer mode ask nothing.
  codes_demandes.clear();
  EXPECT_EQ(choisit([](ch_utils&, ui::Driver& d) { d.type("b"); }), "02 : " + p20("PAUL"));
  g.mode_programmeur = -1;
  EXPECT_EQ(choisit([](ch_utils&, ui::Driver& d) { d.type("c"); }), "03 : " + p20("JEANNE"));
  EXPECT_TRUE(codes_demandes.empty());
}

// Once the shop uses codes, a user without one who holds a right the current user lacks is not
// taken without the technical password, its forcing journalled; a user holding no more than the
// current one, or any user while no one has a code, is taken as before.
TEST_F(ChUtils, BecomingAStrongerUserWithoutACodeAsksTheTechnicalPasswordOnceTheShopUsesCodes) {
  lit_messages();
  codes::installe_mots_passe_defaut("31415926|27182818");
  codes::charge_mots_passe_techniques();
  set(utilisateurs::p_droits_1 + 1, std::string(20, '1'));  // "MAGASIN", every right, no code
  g.droits_utilisateur = "1" + std::string(59, '0');        // the current user: the toolbox alone

  // No user has a code: the shop works as it always did.
  EXPECT_EQ(choisit([](ch_utils&, ui::Driver& d) { d.type("a"); }), "01 : " + p20("MAGASIN"));
  EXPECT_TRUE(codes_demandes.empty());

  codes::ecrit_code_utilisateur(3, "12");
  // A wrong password, then an empty one: refused, the chooser stays; the technical password takes him.
  codes_tapes = {"13", "", "27182818"};
  EXPECT_EQ(choisit([](ch_utils& f, ui::Driver& d) {
              for (int essai = 0; essai < 2; ++essai) {
                d.type("a");
                EXPECT_TRUE(f.loaded());
                f.siginter.user_click();
              }
              d.type("a");
            }),
            "01 : " + p20("MAGASIN"));
  EXPECT_EQ(codes_demandes.size(), 3u);
  EXPECT_EQ(evenements(),
            (std::vector<std::string>{"C6Code refusé pour l'utilisateur : 01", "C6Code refusé pour l'utilisateur : 01",
                                      "C5Forcage mot de passe de l'utilisateur : 01"}));
  // A user without a code who holds nothing the current user lacks asks nothing.
  codes_demandes.clear();
  EXPECT_EQ(choisit([](ch_utils&, ui::Driver& d) { d.type("b"); }), "02 : " + p20("PAUL"));
  EXPECT_TRUE(codes_demandes.empty());
}

// The sign shown over a refused code is a refusal picture: a red no-entry disc with its white bar,
// not the information icon nor the stand-in of a missing picture.
TEST_F(ChUtils, TheRefusalSignIsANoEntrySign) {
  lit_messages();
  codes::ecrit_code_utilisateur(3, "12");
  codes_tapes = {"13"};
  images::noms_remplaces().clear();
  choisit([](ch_utils& f, ui::Driver&) {
    f.g1.click_cell(2, 0);
    const pic::Picture& signe = f.siginter.picture();
    ASSERT_FALSE(signe.empty());
    const int cx = signe.width() / 2, cy = signe.height() / 2;
    auto rouge = [](pic::Colour c) { return (c & 255) > 150 && ((c >> 8) & 255) < 80 && ((c >> 16) & 255) < 80; };
    EXPECT_EQ(signe.point(cx, cy), pic::rgb(255, 255, 255));  // the bar
    EXPECT_TRUE(rouge(signe.point(cx, signe.height() / 6)));  // the disc above it
    EXPECT_TRUE(rouge(signe.point(cx, signe.height() * 5 / 6)));
    EXPECT_TRUE(f.siginter.visible());
    f.g1.click_cell(1, 0);
  });
  EXPECT_TRUE(images::noms_remplaces().empty());
  EXPECT_EQ(messages, std::vector<std::string>{"Code incorrect"});
  EXPECT_EQ(evenements(), std::vector<std::string>{"C6Code refusé pour l'utilisateur : 03"});
}

TEST_F(ChUtils, CodeAskedThroughTheMessageBoxUntilTheKeypadIsWired) {
  codes::ecrit_code_utilisateur(3, "12");
  ch_utils::saisie_code = nullptr;
  host->respond("form97", [](ui::Driver& d) {
    EXPECT_EQ(g.msg_texte, "Entrez le code d'accès de l'utilisateur.");
    EXPECT_EQ(static_cast<ui::TextBox&>(d.control("Text2")).display_text(), "");
    d.type("12");
    EXPECT_EQ(static_cast<ui::TextBox&>(d.control("Text2")).display_text(), "**");
    d.key(ui::vbKeyReturn);
  });
  g.texte_travail = "";
  host->respond("ch_utils", [](ui::Driver& d) { d.type("c"); });
  ui::the<ch_utils>().show_modal();
  EXPECT_EQ(g.texte_travail, "03 : " + p20("JEANNE"));
}

TEST_F(ChUtils, Badges) {
  lit_messages();
  codes::ecrit_code_utilisateur(3, "12");
  set(752, codes::empreinte_badge("123456789", true));
  const std::string b6 = codes::code_badge_imprime(6);
  g.choix_operateur_fait = 0;

  // The recorded badge chooses its user without the code and leaves the start flag alone.
  EXPECT_EQ(choisit([](ch_utils&, ui::Driver& d) { d.type("123456789").key(ui::vbKeyReturn); }),
            "03 : " + p20("JEANNE"));
  EXPECT_TRUE(codes_demandes.empty());
  EXPECT_EQ(g.choix_operateur_fait, 0);

  EXPECT_EQ(choisit([&](ch_utils&, ui::Driver& d) { d.type(b6).key(ui::vbKeyReturn); }), "06 : " + p20("SIX"));

  // A bare printed code chooses no one: refused as a wrong code and journalled; the field keeps
  // it and the chooser stays. Enter alone is no badge.
  EXPECT_EQ(choisit([](ch_utils& f, ui::Driver& d) {
              d.key(ui::vbKeyReturn);
              EXPECT_FALSE(f.siginter.visible());
              d.type("8890000000054").key(ui::vbKeyReturn);
              EXPECT_TRUE(f.loaded());
              EXPECT_TRUE(f.siginter.visible());
              EXPECT_EQ(f.Text1.text(), "8890000000054");
              f.g1.click_cell(1, 0);
            }),
            "02 : " + p20("PAUL"));
  EXPECT_EQ(messages, std::vector<std::string>{"Code incorrect"});
  EXPECT_EQ(evenements(), std::vector<std::string>{"C6Badge refusé : aucun utilisateur ne porte ce badge"});
  set(755, codes::empreinte_badge("8890000000054"));
  EXPECT_EQ(choisit([](ch_utils&, ui::Driver& d) { d.type("8890000000054").key(ui::vbKeyReturn); }),
            "06 : " + p20("SIX"));
}

}  // namespace
