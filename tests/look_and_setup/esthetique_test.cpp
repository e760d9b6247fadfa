// The till look screen: the records its opening writes, the format and colour choices, the
// restore and "Suite" in and outside the first-run assistant.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/icr.h"
#include "common/framework/images.h"
#include "common/framework/images_ressources.h"
#include "common/base/recfile.h"
#include "common/peripherals/icc.h"
#include "common/posts/conversion_jpeg.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/posts/fin_programme.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"
#include "platform/sys/sys.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/look_and_setup/esthetic.h"
#include "till/look_and_setup/touches_colorees.h"

namespace {

// Base fixture for the screen tests: each test gets empty folders, freshly opened records and a
// headless host that answers the windows. The generator tests further down derive from it.
class Esthetique : public ::testing::Test {
 protected:
  testsupport::TempDir data, prog, bin;
  ui::HeadlessScope host;
  std::string ancien_bin;
  std::vector<std::string> messages;
  int reponse = 6;  // the yes/no question's answer: 6 yes
  // Counts the calls of the end-of-programme action, which SetUp replaces, so a restart can be
  // checked without ending the test process.
  int fins = 0;

  // Globals are reset before the temporary folders are put in, and the records are opened after
  // that. The real bin folder is remembered first, because the setting belongs to the whole
  // process and TearDown must put it back.
  void SetUp() override {
    print::ensure_application();
    g = Globals{};
    g.chemin_donnees = data.path();
    g.chemin_programme = prog.path();
    ancien_bin = sys::bin_folder();
    sys::set_bin_folder(bin.path());
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    m_switchi::charge_switchs();
    fin_programme::reinitialise();
    fin_programme::action() = [this] { ++fins; };
    host->respond(
        "form97",
        [this](ui::Driver& d) {
          // The text is kept before the window is answered. A text starting with "ON|" is a yes/no
          // question and gets button 6 or 4 according to reponse; other texts are dismissed with
          // Return.
          messages.push_back(g.msg_texte);
          if (g.msg_texte.rfind("ON|", 0) == 0) d.click("bt_prog", reponse == 6 ? 6 : 4);
          else d.key(ui::vbKeyReturn);
        },
        -1);
  }
  // The screen is unloaded while the records are still open. The action holds this fixture's
  // pointer, so it must be cleared before the fixture is destroyed.
  void TearDown() override {
    if (ecran().loaded()) ecran().unload();
    fin_programme::action() = nullptr;
    fin_programme::reinitialise();
    sys::set_bin_folder(ancien_bin);
    CAIS_INI::ferme_parametres();
  }
  // Returns the one shared screen object, so a test reads the same controls inside its gesture as
  // the opened window shows.
  static esthetic& ecran() { return ui::the<esthetic>(); }
  // Trailing blanks are cut, so a record holding only blanks compares equal to "" and padded
  // records can be compared with short texts.
  static std::string param(int n) { return txt::rtrim(CAIS_INI::lit_parametre(n)); }
  // The handler is registered before show_modal, which runs it and returns once the window is
  // closed. That is why geste may be captured by reference. A gesture that has already closed the
  // screen, as "Suite" does, is not followed by a second unload.
  void ouvre(const std::function<void(ui::Driver&)>& geste) {
    host->respond("esthetic", [&](ui::Driver& d) {
      geste(d);
      if (d.form().loaded()) d.form().unload();
    });
    ecran().show_modal();
  }
  // Takes a position in pixels and sends it multiplied by 15, so pixel 10 arrives as 150.
  static void pique(ui::PictureBox& palette, int x, int y) {
    palette.on_mouse_down(ui::MouseArgs{ui::vbLeftButton, 0, x * 15, y * 15});
  }
};

// The starting values of the four locals differ from the expected ones, so a gesture that never
// ran would fail the test. The size starts at -2 because -1 is a possible list index.
TEST_F(Esthetique, TheOpeningOfANewFolderWritesTheMissingRecords) {
  CAIS_INI::ecrit_parametre(2, "1");
  int taille = -2;
  int32_t fond = 0, texte = -5, maquette = 0;
  ouvre([&](ui::Driver&) {
    taille = ecran().Combo1.list_index();
    fond = ecran().afficc.back_colour();
    texte = ecran().Label7[2].fore_colour();
    maquette = ecran().Picture1.back_colour();
  });
  EXPECT_EQ(param(1999), "##00:00:10:00:00:00");
  EXPECT_EQ(param(1905), "#I#0");
  // The colour is stored in hexadecimal text here; &H00FFFFFF& is the 16777215 expected below as
  // the mock-up's background.
  EXPECT_EQ(param(1906), "#I#&H00FFFFFF&");
  EXPECT_EQ(param(2031), "#T#0");
  EXPECT_EQ(taille, 0);
  EXPECT_EQ(fond, 8437920);
  EXPECT_EQ(texte, 0);
  EXPECT_EQ(maquette, 16777215);
}

// All the records are present beforehand, so the opening must read them and leave them as they
// are. The background comes from record 3011, the text colour from the number before the colon in
// record 12.
TEST_F(Esthetique, TheOpeningKeepsTheFirstRunsSizeAndTheDisplayColours) {
  CAIS_INI::ecrit_parametre(2031, "#T#2:");
  CAIS_INI::ecrit_parametre(1999, "##01:02:03:04:05:06");
  CAIS_INI::ecrit_parametre(3011, "#I#255");
  CAIS_INI::ecrit_parametre(12, "9       :3");
  int taille = -2;
  int32_t fond = 0, texte = 0;
  ouvre([&](ui::Driver&) {
    taille = ecran().Combo1.list_index();
    fond = ecran().afficc.back_colour();
    texte = ecran().Label7[0].fore_colour();
  });
  EXPECT_EQ(param(2031), "#T#2:");
  EXPECT_EQ(param(1999), "##01:02:03:04:05:06");
  EXPECT_EQ(taille, 2);
  EXPECT_EQ(fond, 255);
  // 16711680 is hexadecimal FF0000, which is blue since the low byte holds red.
  EXPECT_EQ(texte, 16711680);  // standard colour 9
}

// One click on the format grid: the zone selected first, the grid column chosen, and what record
// 1999 and the screen must then show.
struct CasFormat {
  const char* zone;  // the zone button clicked first ("" for none)
  int index, colonne;
  const char* attendu;
  // The two results are independent: base says that the clicked face became the base picture,
  // generateur that the panel opened. The case without a zone has the first and not the second.
  bool base, generateur;
};

TEST_F(Esthetique, AFormatGoesToItsZonesCharactersAndKeyZonesOpenTheGenerator) {
  // Record 1999 is "##" and six two-digit fields: functions, buttons, keypad, families, selection,
  // quick keys. The zone picks the field and the column is its value: bt_rap with column 5 turns
  // the last 00 into 05, Label17 with column 16 turns the third field from 10 into 16.
  for (const CasFormat& c : {CasFormat{"bt_rap", 0, 5, "##00:00:10:00:00:05", true, true},
                             CasFormat{"btc", 71, 3, "##00:03:10:00:00:00", false, false},
                             CasFormat{"Label17", 10, 16, "##00:00:16:00:00:00", false, false},
                             CasFormat{"Label13", 0, 7, "##00:00:10:00:07:00", true, true},
                             CasFormat{"bt_fond", 0, 11, "##00:00:10:11:00:00", true, true},
                             CasFormat{"", 0, 4, "##04:00:10:00:00:00", true, false}}) {
    // Blanking the record makes the next opening start from the default formats; otherwise the
    // previous case's choice would still be in the expected text.
    CAIS_INI::ecrit_parametre(1999, "");
    bool base_gardee = false, panneau = false;
    std::string montre;
    ouvre([&](ui::Driver& d) {
      if (*c.zone) d.click(c.zone, c.index);
      d.click_cell("g2", 0, c.colonne);
      const pic::Picture& base = ecran().image_base();
      // One pixel stands for the whole picture. The empty check comes first so that a missing base
      // counts as not kept.
      base_gardee = !base.empty() && base.point(20, 20) == faces_habillage().bxr[c.colonne].picture().point(20, 20);
      montre = ecran().lb_1999.caption();
      panneau = ecran().Frame1.shown();
    });
    EXPECT_EQ(param(1999), c.attendu) << c.zone;
    EXPECT_EQ(montre, esthetique::sens_formats(c.attendu));
    EXPECT_EQ(base_gardee, c.base) << c.zone;
    EXPECT_EQ(panneau, c.generateur) << c.zone;
  }
}

// The working copy is shown in words, never as the record's raw characters.
TEST(SensFormats, EachZoneNamesItsFormatCountedFromOne) {
  // Absent fields count as zero: "##" alone gives 1 everywhere, even for the keypad, whose default
  // record value 10 would be shown as 11.
  for (const auto& [copie, sens] : std::vector<std::pair<std::string, std::string>>{
           {"##00:00:10:00:00:00", "Formats choisis : fonctions 1, boutons 1, pavé 11, familles 1, sélection 1, rapides 1"},
           {"##04:03:16:11:07:05", "Formats choisis : fonctions 5, boutons 4, pavé 17, familles 12, sélection 8, rapides 6"},
           {"##", "Formats choisis : fonctions 1, boutons 1, pavé 1, familles 1, sélection 1, rapides 1"}})
    EXPECT_EQ(esthetique::sens_formats(copie), sens) << copie;
}

TEST_F(Esthetique, EveryGridClickRewritesTheRecord) {
  ouvre([&](ui::Driver& d) {
    d.click_cell("g2", 0, 0);
    // The record is changed behind the open screen. A second click on the same cell must still
    // write the screen's whole working copy, so none of the 99s may survive.
    CAIS_INI::ecrit_parametre(1999, "##99:99:99:99:99:99");
    d.click_cell("g2", 0, 0);
  });
  EXPECT_EQ(param(1999), "##00:00:10:00:00:00");
}

TEST_F(Esthetique, ATextColourGoesToTheZonesRecordAndTheBackgroundIsReadBack) {
  const pic::Picture palette = images::charge_image("kq_img_094.gif");
  const int x = palette.width() - 5, y = palette.height() - 5;
  const int32_t couleur = palette.point(x, y);
  // A point outside the picture, or a palette that did not load, would give -1 and make the
  // comparisons below meaningless.
  ASSERT_NE(couleur, -1);
  int32_t maquette = 0;
  ouvre([&](ui::Driver& d) {
    pique(ecran().Picture2, x, y);  // before any zone button: the programmable buttons
    // Changes the target of the next text colour from record 2042 to record 2046, the family keys.
    // The pick in Picture3 after it sets the background, whatever the zone.
    d.click("bt_fond");
    pique(ecran().Picture2, x, y);
    pique(ecran().Picture3, x, y);
    maquette = ecran().Picture1.back_colour();
  });
  EXPECT_EQ(param(2042), "##" + std::to_string(couleur));
  EXPECT_EQ(param(2046), "##" + std::to_string(couleur));
  EXPECT_EQ(g.couleur_texte_familles, couleur);
  EXPECT_EQ(g.couleur_texte_boutons_prog, couleur);
  // A neighbouring zone's record stays blank: a pick writes the selected zone only.
  EXPECT_EQ(param(2043), "");
  EXPECT_EQ(param(1906), "#I#" + std::to_string(couleur));
  EXPECT_EQ(maquette, couleur);
}

TEST_F(Esthetique, APickOutsideThePaletteChangesNothing) {
  ouvre([&](ui::Driver&) {
    const int l = ecran().Picture3.picture().width();
    // Five pixels past the right edge there is no colour to read, so the background keeps the
    // value written at opening and no text colour record appears.
    pique(ecran().Picture3, l + 5, 2);
    pique(ecran().Picture2, l + 5, 2);
  });
  EXPECT_EQ(param(1906), "#I#&H00FFFFFF&");
  EXPECT_EQ(param(2042), "");
}

TEST_F(Esthetique, RestoreOnlyOnYes) {
  // 4 is the refusal and 6 the acceptance. Every record is written again in each round, so the
  // second does not depend on what the first left.
  for (int r : {4, 6}) {
    reponse = r;
    CAIS_INI::ecrit_parametre(1999, "##01:02:03:04:05:06");
    CAIS_INI::ecrit_parametre(8, "#B##C##D#");
    for (int n = 2042; n <= 2047; ++n) CAIS_INI::ecrit_parametre(n, "##255");
    // Background, size and display colour records, which the restore must leave alone under either
    // answer.
    const std::pair<int, const char*> gardes[] = {{1905, "#I#77"}, {1906, "#I#78"}, {2031, "#T#3"},
                                                  {12, "5       :2"}, {3011, "#I#79"}, {3012, "#I#80"}};
    for (const auto& [n, v] : gardes) CAIS_INI::ecrit_parametre(n, v);
    std::string montre;
    ouvre([&](ui::Driver& d) {
      d.click("bt_prog", 4);
      montre = ecran().lb_1999.caption();
    });
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "ON|Confirmez la restauration des couleurs et boutons d'origine ?");
    if (r == 6) {
      EXPECT_EQ(param(1999), "##00:00:10:00:00:00");
      EXPECT_EQ(montre, "Formats choisis : fonctions 1, boutons 1, pavé 11, familles 1, sélection 1, rapides 1");
      // 4210752 is hexadecimal 404040, a dark grey, given to all six text colour records.
      for (int n = 2042; n <= 2047; ++n) EXPECT_EQ(param(n), "##4210752") << n;
      // Clearing record 8 drops the group flags, so no key group is marked as having generated
      // pictures any more.
      EXPECT_EQ(param(8), "");
    } else {
      EXPECT_EQ(param(1999), "##01:02:03:04:05:06");
      for (int n = 2042; n <= 2047; ++n) EXPECT_EQ(param(n), "##255") << n;
      EXPECT_EQ(param(8), "#B##C##D#");
    }
    for (const auto& [n, v] : gardes) EXPECT_EQ(param(n), v) << n;
  }
}

TEST_F(Esthetique, SuiteStoresTheDisplaySettingsThenRestartsTheTill) {
  CAIS_INI::ecrit_parametre(12, "7       :3");
  bool fermee = false;
  ouvre([&](ui::Driver& d) {
    d.click_cell("g1", 3, 0);  // standard colour 7 on black
    ecran().Combo1.set_list_index(4);
    d.click("bt_prog", 0);
    // Read inside the gesture, before the helper's own unload, so it proves that the button itself
    // closed the screen.
    fermee = !d.form().loaded();
  });
  // The old ":3" part goes: the record is rewritten with the chosen colour number alone. The same
  // choice is stored as real colours, 0 for the background and 12632256 (hexadecimal C0C0C0) for
  // the text.
  EXPECT_EQ(param(12), "7");
  EXPECT_EQ(param(2031), "#T#4");
  EXPECT_EQ(param(3011), "#I#0");
  EXPECT_EQ(param(3012), "#I#12632256");
  EXPECT_TRUE(fermee);
  EXPECT_EQ(fins, 1);
  ASSERT_EQ(messages.size(), 2u);  // told first; then no launcher in the bin folder
  EXPECT_EQ(messages[0], "La caisse va redémarrer pour appliquer la nouvelle esthétique.");
  EXPECT_NE(messages[1].find("Le lanceur qzilien n'a pas pu être démarré"), std::string::npos);
}

// Escape closes the generator's panel first, then the screen, storing nothing and ending nothing.
TEST_F(Esthetique, EscapeLeavesWithoutChanges) {
  CAIS_INI::ecrit_parametre(12, "7       :3");
  bool fermee = false;
  ouvre([&](ui::Driver& d) {
    // A choice is pending when Escape is pressed. Record 12 must still hold its old text
    // afterwards, since display colours are stored by "Suite" and not by the grid click.
    d.click_cell("g1", 3, 0);
    ecran().Frame1.set_visible(true);
    d.key(ui::vbKeyEscape);
    EXPECT_FALSE(ecran().Frame1.visible());
    EXPECT_TRUE(d.form().loaded());
    d.key(ui::vbKeyEscape);
    fermee = !d.form().loaded();
  });
  EXPECT_TRUE(fermee);
  EXPECT_EQ(param(12), "7       :3");
  EXPECT_EQ(fins, 0);
  EXPECT_TRUE(messages.empty());
}

TEST_F(Esthetique, SuiteInTheAssistantDressesTheTillAgainAndHandsBack) {
  // -1 is the true value here; with it "Suite" closes the screen with no message and no restart.
  g.assistant_en_cours = -1;
  CAIS_INI::ecrit_parametre(2042, "##0");
  CAIS_INI::ecrit_parametre(2047, "##255");
  bool fermee = false;
  ouvre([&](ui::Driver& d) {
    // With no size selected the index -1 is stored as it is, giving "#T#-1".
    ecran().Combo1.set_list_index(-1);
    d.click("li_prog", 0);
    fermee = !d.form().loaded();
  });
  EXPECT_TRUE(fermee);
  EXPECT_EQ(param(2031), "#T#-1");
  // The text colours are read again from the records into the globals, since no restart will do
  // it: "##255" becomes 255.
  EXPECT_EQ(g.couleur_texte_boutons_rapides, 255);
  EXPECT_EQ(fins, 0);
  EXPECT_TRUE(messages.empty());
}

// ---- The coloured key pictures

using touches_colorees::Motif;

TEST(TouchesColorees, PresetsAreReadAtTheirColumnsAndWrittenBackAsTheScreenShowsThem) {
  const auto& lignes = touches_colorees::prereglages();
  ASSERT_EQ(lignes.size(), 11u);
  EXPECT_EQ(txt::rtrim(txt::left(lignes[0], 60)), "Barre Gauche");
  struct Cas {
    size_t ligne;
    int mode;
    double x, y, l, h, t;
  };
  for (const Cas& c : {Cas{8, 2, -8, 31, 1, 1, 30},   // "Rosace Gauche"
                       Cas{4, 1, 1, 1, 108, 62, 2},   // "Entourage leger": "002:" ends at the colon
                       Cas{10, 2, 54, 145, 1, 1, 100},  // "Rosace Bas"
                       Cas{0, 0, 1, 1, 24, 63, 1}}) {
    const Motif m = touches_colorees::lit_prereglage(lignes[c.ligne]);
    EXPECT_EQ(m.mode, c.mode) << c.ligne;
    EXPECT_EQ(touches_colorees::champs(m), (std::array<double, 5>{c.x, c.y, c.l, c.h, c.t})) << c.ligne;
  }
  // A number that is not negative gets a blank where the minus sign would stand, so 31 becomes "
  // 31" and -8 stays "-8".
  EXPECT_EQ(touches_colorees::texte_champ(31), " 31");
  EXPECT_EQ(touches_colorees::texte_champ(-8), "-8");
  EXPECT_EQ(touches_colorees::texte_champ(0), " 0");
}

// The leading number is kept and the rest dropped, so "2.5xyz" gives 2.5 and "abc" gives 0. Values
// are then held between -1000 and 1000, and the mode passes through unchanged.
TEST(TouchesColorees, TypedFieldsReadAsNumbersWithinBounds) {
  const Motif m = touches_colorees::lit_champs(1, {"abc", " 12", "-99999", "2.5xyz", "1e9"});
  EXPECT_EQ(touches_colorees::champs(m), (std::array<double, 5>{0, 12, -1000, 2.5, 1000}));
  EXPECT_EQ(m.mode, 1);
}

// Which pixels of a white key a motif paints in red.
std::vector<std::pair<int, int>> peints(const Motif& m) {
  // An empty picture is passed so that the motif is painted on the plain key. 255 is pure red, as
  // the low byte holds red, and the scan below looks for exactly that value.
  pic::Picture p = touches_colorees::fond(pic::Picture());
  touches_colorees::peint(p, m, 255);
  std::vector<std::pair<int, int>> v;
  for (int y = 0; y < touches_colorees::hauteur; ++y)
    for (int x = 0; x < touches_colorees::largeur; ++x)
      if (p.point(x, y) == 255) v.emplace_back(x, y);
  return v;
}
// Paints the whole motif again at each call, which is acceptable on a key of 109 by 63 pixels.
bool peint_en(const Motif& m, int x, int y) {
  for (const auto& p : peints(m))
    if (p == std::pair{x, y}) return true;
  return false;
}

TEST(TouchesColorees, MotifsPaintTheirBandsFramesAndDiscsClippedToTheKey) {
  const auto& l = touches_colorees::prereglages();
  // "Barre Droite" from column 84 down the whole right edge.
  const Motif droite = touches_colorees::lit_prereglage(l[1]);
  EXPECT_TRUE(peint_en(droite, 84, 0));
  EXPECT_TRUE(peint_en(droite, 108, 62));
  EXPECT_FALSE(peint_en(droite, 83, 30));
  // "Entourage Moyen": five nested frames.
  const Motif moyen = touches_colorees::lit_prereglage(l[5]);
  // Five frames cover columns 0 to 4 on the left and 104 to 108 on the right, so column 5 is the
  // first one left white.
  EXPECT_TRUE(peint_en(moyen, 4, 30));
  EXPECT_TRUE(peint_en(moyen, 104, 30));
  EXPECT_FALSE(peint_en(moyen, 5, 30));
  EXPECT_FALSE(peint_en(moyen, 54, 31));
  // "Rosace Bas": only rows 44 to 62 at the centre column.
  const Motif bas = touches_colorees::lit_prereglage(l[10]);
  // Motif coordinates count from one and pixels from zero: centre (54, 145) is pixel (53, 144),
  // and a radius of 100 puts the top of the disc on row 144 - 100 = 44.
  for (int y = 0; y < touches_colorees::hauteur; ++y) EXPECT_EQ(peint_en(bas, 53, y), y >= 44) << y;
  // "Rosace Gauche": the right part of a disc centred off the key, at (-9, 30) with radius 30.
  const Motif gauche = touches_colorees::lit_prereglage(l[8]);
  // The disc reaches column -9 + 30 = 21 on its centre row, hence 20 painted and 22 not.
  EXPECT_TRUE(peint_en(gauche, 0, 30));
  EXPECT_TRUE(peint_en(gauche, 20, 30));
  EXPECT_FALSE(peint_en(gauche, 22, 30));
}

TEST(TouchesColorees, EmptyMotifsPaintOneRowOrNothing) {
  // Mode 0 with no height: one row; negative lengths act as their absolute values.
  const auto rang = peints({0, 1, 11, -20, 0, 1});
  ASSERT_FALSE(rang.empty());
  for (const auto& [x, y] : rang) EXPECT_EQ(y, 10);
  EXPECT_TRUE(peint_en({0, 1, 11, -20, 0, 1}, 20, 10));
  // A frame of thickness 0 and a disc of radius 0.4 paint nothing, while a thickness of -2 still
  // paints.
  EXPECT_TRUE(peints({1, 1, 1, 108, 62, 0}).empty());
  EXPECT_TRUE(peints({2, 54, 31, 1, 1, 0.4}).empty());
  EXPECT_FALSE(peints({1, 1, 1, 108, 62, -2}).empty());
}

// Each group owns three fixed characters: "#B#" for 0, "#C#" for 10, "#D#" for 20. A missing flag
// is kept as three blanks so that the next ones hold their place, and text after the ninth
// character is preserved.
TEST(TouchesColorees, EachGroupSetsItsOwnFlagOfParameterEight) {
  struct Cas {
    std::string avant;
    int groupe;
    std::string apres;
  };
  for (const Cas& c : {Cas{"#B#", 20, "#B#   #D#"}, Cas{"   #C#", 0, "#B##C#   "}, Cas{"#B##C#", 10, "#B##C#   "},
                       Cas{"", 10, "   #C#   "}, Cas{"#B#   #D#xyz", 10, "#B##C##D#xyz"}})
    EXPECT_EQ(touches_colorees::marque_groupe(c.avant, c.groupe), c.apres) << c.avant << " " << c.groupe;
  EXPECT_EQ(touches_colorees::nom_image(7), "ww_bt_000_07");
}

// The panel on the screen, with a stand-in converter that writes the picture and answers "OK"
// (or never answers).
class Generateur : public Esthetique {
 protected:
  struct Conversion {
    std::vector<std::string> demande;
    std::string retour_avant;
    int32_t pixel = -1;
  };
  std::vector<Conversion> conversions;
  // When false the converter still reports a successful start but never writes its answer, which
  // is different from a launcher returning false.
  bool repond = true;
  int attente_initiale = 0;
  std::function<bool()> ancien;

  void SetUp() override {
    // Must come first: it sets the program folder and resets the globals on which the file names
    // used below depend.
    Esthetique::SetUp();
    attente_initiale = conversion_jpeg::attente_ms();
    // A short wait lets the test without an answer end quickly; the previous delay is restored in
    // TearDown.
    conversion_jpeg::attente_ms() = 50;
    ancien = conversion_jpeg::lanceur();
    // As in the till: a key picture loaded goes into the resource window's tile.
    images_ressources::destination = [](const std::string& controle, int index, const pic::Picture& image) {
      // Pictures meant for a control that is not found, or is not a picture box, are ignored.
      if (auto* c = dynamic_cast<ui::PictureBox*>(ressources().find(controle, index))) c->set_picture(image);
    };
    conversion_jpeg::lanceur() = [this] {
      Conversion c;
      std::ifstream ini(fichier_programme("Jepster.ini"), std::ios::binary);
      for (std::string l; std::getline(ini, l);) {
        // Lines may end in CR LF and getline removes only the LF, so the CR is cut before the
        // texts are compared.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        c.demande.push_back(l);
      }
      recfile::File retour(fichier_programme("tempobmp.wdo"), 20);
      c.retour_avant = retour.read(1);
      pic::Picture bmp;
      if (bmp.load(fichier_programme("provimag.bmp"))) c.pixel = bmp.point(0, 30);
      // The JPEG is saved before "OK" is written, so the answer never announces a picture that is
      // not there yet.
      if (repond && c.demande.size() == 3 && bmp.save_jpeg(fichier_programme(c.demande[1] + ".jpg"), 100))
        retour.write(1, txt::pad_right("OK", 20));
      conversions.push_back(std::move(c));
      return true;
    };
  }
  // The hooks are global and the launcher holds this fixture's pointer, so they are put back
  // before the base class closes the screen and the records.
  void TearDown() override {
    images_ressources::destination = nullptr;
    conversion_jpeg::lanceur() = ancien;
    conversion_jpeg::attente_ms() = attente_initiale;
    Esthetique::TearDown();
  }
  static int32_t pixel(int i, int x, int y) { return ecran().Picture4[i].picture().point(x, y); }
  static std::string retour() {
    recfile::File f(fichier_programme("tempobmp.wdo"), 20);
    return f.read(1);
  }
};

TEST_F(Generateur, AFormatChoiceOpensThePanelDrawsTheFirstPresetAndRedrawsOnceLater) {
  int choix = -1, mode = -1;
  bool ouvert = false;
  int32_t bande = 0, milieu = 0, apres_minuterie = 0, plus_tard = 0;
  ouvre([&](ui::Driver& d) {
    d.click("bt_rap");
    d.click_cell("g2", 0, 2);
    ouvert = ecran().Frame1.shown() && ecran().Frame1.left() == 0 && ecran().Frame1.top() == 0;
    choix = ecran().List1.list_index();
    mode = ecran().Combo2.list_index();
    // The first preset is a bar 24 wide from the left edge, so column 10 is coloured and column 60
    // is not.
    bande = pixel(3, 10, 30);
    milieu = pixel(3, 60, 30);
    ecran().Text1[2].set_text("90");  // no redraw yet
    host->advance(250);
    apres_minuterie = pixel(3, 60, 30);
    // A width of 10 would leave column 60 white if it were drawn. The pixel keeps its colour,
    // which shows that the timer does not fire a second time.
    ecran().Text1[2].set_text("10");
    host->advance(500);  // the timer fired once and stopped
    plus_tard = pixel(3, 60, 30);
  });
  EXPECT_TRUE(ouvert);
  EXPECT_EQ(choix, 0);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(bande, touches_colorees::couleurs[3]);
  EXPECT_NE(milieu, touches_colorees::couleurs[3]);
  EXPECT_EQ(apres_minuterie, touches_colorees::couleurs[3]);
  EXPECT_EQ(plus_tard, touches_colorees::couleurs[3]);
}

TEST_F(Generateur, AModeChoiceOrAnEditedFieldWaitsForVisu) {
  int32_t avant_visu = 0, apres_visu = 0;
  ouvre([&](ui::Driver& d) {
    d.click("bt_fond");
    d.click_cell("g2", 0, 0);
    // A frame of thickness 1 would leave (10, 30) unpainted, so this pixel tells whether the motif
    // has been drawn again.
    ecran().Combo2.set_list_index(1);  // frames: nothing redrawn
    avant_visu = pixel(0, 10, 30);
    d.click("bt_prog", 2);
    apres_visu = pixel(0, 10, 30);
  });
  EXPECT_EQ(avant_visu, touches_colorees::couleurs[0]);
  EXPECT_NE(apres_visu, touches_colorees::couleurs[0]);
}

TEST_F(Generateur, ValiderStoresTheTenPicturesAsShownFlagsTheGroupAndOpensTheScreenAgain) {
  CAIS_INI::ecrit_parametre(8, "#B#");
  bool ferme = false, rouvert = false;
  int32_t maquette = -1;
  std::vector<std::string> vus;
  // Replaces the fixture's handler with one that answers any message with Return; none is expected
  // in this test.
  host->respond("form97", [&](ui::Driver& d) {
    messages.push_back(g.msg_texte);
    d.key(ui::vbKeyReturn);
  }, -1);
  ouvre([&](ui::Driver& d) {
    d.click("bt_fond");  // the family keys: group 10
    d.click_cell("g2", 0, 1);
    ecran().Text1[2].set_text("5");  // edited without "Visu": stored as last drawn
    d.click("li_prog", 3);
    ferme = !ecran().Frame1.shown();
    rouvert = ecran().lb_1999.caption() == esthetique::sens_formats(param(1999));
    // Column 10 lies inside the drawn bar of 24 and outside the typed width of 5, so this pixel
    // also proves that the unapplied edit was not stored.
    maquette = ecran().bt_fond.picture().point(10, 30);
  });
  ASSERT_EQ(conversions.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    const Conversion& c = conversions[static_cast<size_t>(i)];
    // The picture number is the group plus the swatch, from 10 to 19 for the family keys.
    EXPECT_EQ(c.demande, (std::vector<std::string>{"provimag", "ww_bt_000_1" + std::to_string(i), "100"})) << i;
    // The answer record must be blank at each launch, or the "OK" of the previous picture would be
    // taken for this one's.
    EXPECT_EQ(txt::trim(c.retour_avant), "") << i;
    EXPECT_EQ(c.pixel, touches_colorees::couleurs[static_cast<size_t>(i)]) << i;
    pic::Picture stocke;
    EXPECT_TRUE(stocke.load(fichier_programme("ww_bt_000_1" + std::to_string(i) + ".jpg"))) << i;
  }
  EXPECT_EQ(txt::trim(retour()), "");
  EXPECT_EQ(param(8), "#B##C#");
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(ferme);
  EXPECT_TRUE(rouvert);
  // The family sample of the mock-up now wears picture 10, painted in swatch 0's colour.
  const int32_t attendu = touches_colorees::couleurs[0];
  // JPEG is lossy, so each of the three colour bytes may differ by up to 12 instead of being
  // compared exactly.
  auto proche = [](int32_t a, int32_t b) {
    for (int k = 0; k < 3; ++k)
      if (std::abs(((a >> (8 * k)) & 255) - ((b >> (8 * k)) & 255)) > 12) return false;
    return true;
  };
  EXPECT_TRUE(proche(ressources().bt_coul[10].picture().point(10, 30), attendu));
  EXPECT_TRUE(proche(maquette, attendu));

  // A second generation of the group overwrites its pictures and keeps the flag.
  conversions.clear();
  ouvre([&](ui::Driver& d) {
    d.click("bt_fond");
    d.click_cell("g2", 0, 1);
    d.click("bt_prog", 3);
  });
  EXPECT_EQ(conversions.size(), 10u);
  EXPECT_EQ(param(8), "#B##C#");
}

TEST_F(Generateur, AConverterThatNeverAnswersStopsTheGenerationAndLeavesTheFlag) {
  repond = false;
  CAIS_INI::ecrit_parametre(8, "");
  bool ouvert = false;
  ouvre([&](ui::Driver& d) {
    d.click("tch_rap");  // the quick-key selection keys: group 20
    d.click_cell("g2", 0, 0);
    d.click("bt_prog", 3);
    ouvert = ecran().Frame1.shown();
  });
  // The first unanswered request ends the run: the other nine pictures are not requested, the
  // group is not flagged and the panel stays open.
  EXPECT_EQ(conversions.size(), 1u);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("n'a pas répondu"), std::string::npos);
  EXPECT_EQ(param(8), "");
  EXPECT_EQ(txt::trim(retour()), "");
  EXPECT_TRUE(ouvert);
}

TEST_F(Generateur, FinStoresNothingAndASwatchSelectsTheKeypadBehindThePanel) {
  ouvre([&](ui::Driver& d) {
    d.click("bt_rap");
    d.click_cell("g2", 0, 0);
    // Clicking the swatch also selects the zone behind it, so after the panel is closed the next
    // format goes to the third field, giving 03 there.
    d.click("Label17", 4);
    d.click("bt_prog", 1);
    d.click_cell("g2", 0, 3);  // the keypad's button format now
  });
  EXPECT_TRUE(conversions.empty());
  EXPECT_EQ(param(8), "");
  EXPECT_EQ(param(1999), "##00:00:03:00:00:00");
}

TEST_F(Generateur, WithoutTheConverterTheTillMakesThePicturesInTheProgramFolder) {
  // False means that no converter could be started. The till then writes the ten JPEG files
  // itself, without a message, and flags the group as usual.
  conversion_jpeg::lanceur() = [] { return false; };
  ouvre([&](ui::Driver& d) {
    d.click("bt_rap");
    d.click_cell("g2", 0, 0);
    d.click("bt_prog", 3);
  });
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(param(8), "#B#");
  for (int i = 0; i < 10; ++i)
    EXPECT_TRUE(pic::Picture().load(fichier_programme("ww_bt_000_0" + std::to_string(i) + ".jpg"))) << i;
}

TEST_F(Generateur, APostWithTheFlagButNoPicturesKeepsItsOwn) {
  // Tile 12 belongs to group 10, which the record flags as generated, while the program folder
  // holds no such picture. Loading must leave the red tile in place instead of emptying it.
  images_ressources::place("bt_coul", 12, pic::Picture(109, 63, 255));
  CAIS_INI::ecrit_parametre(8, "   #C#");
  CAISSE::charge_images_boutons();
  EXPECT_EQ(images_ressources::image("bt_coul", 12).point(10, 10), 255);
}

}  // namespace
