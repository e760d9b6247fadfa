// The customer second screen: folder and scales from the resolution settings, the layout of
// `affig`, the copy of ticket lines, and the promotion slides run by the virtual clock.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/base/nom_fichier.h"
#include "common/base/cp1252.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/display/affig.h"
#include "common/display/gesaff.h"
#include "common/stores/Module1.h"
#include "common/stores/spec_ind.h"
#include "fixture.h"
#include "platform/picture/picture.h"

namespace {

class SecondScreen : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    host->set_second_screen(15360);
    g.devise_libelle = "€";
    // Text sizes that do not depend on the fonts installed: 12 twips a character per point.
    affig::regle_mesure_texte([](const ui::Font& f, const std::string& t) {
      // Width follows the longest line and height the number of lines: "Soldes\r\nd'hiver" at size
      // 10 gives 7 x 10 x 12 = 840 by 2 x 10 x 23 = 460.
      int largeur = 0, lignes = 0;
      for (const std::string& l : txt::split(t, "\r\n")) largeur = std::max(largeur, txt::len(l)), ++lignes;
      // The minimum of one keeps an empty text one line high, with no width.
      return std::pair<double, double>(largeur * f.size * 12, std::max(1, lignes) * f.size * 23);
    });
  }
  void TearDown() override {
    // The window is a single shared instance; unloading it makes the next test start from a fresh
    // load.
    if (f().loaded()) f().unload();
    affig::regle_mesure_texte(nullptr);
    DisplayTest::TearDown();
  }
  static affig& f() { return ui::the<affig>(); }
  void ouvre() { gesaff::ouvre_second_ecran(); }
  // `dossier` is joined to the file name as it is, so it must end with a slash. Call this before
  // `ouvre`, which reads the list.
  void liste(const std::string& texte, const std::string& dossier = "") {
    testsupport::write_all((dossier.empty() ? prog.path() : dossier) + "wlisprom.wdo", cp1252::encode(texte));
  }
  static void place_eq(const ui::Control& c, int l, int t, int w, int h) {
    EXPECT_EQ(c.left(), l) << c.full_name();
    EXPECT_EQ(c.top(), t) << c.full_name();
    EXPECT_EQ(c.width(), w) << c.full_name();
    EXPECT_EQ(c.height(), h) << c.full_name();
  }
};

// On a single screen the window is kept up to date but never shown over the till.
TEST_F(SecondScreen, OnASingleScreenItStaysHidden) {
  // Replaces the position given in `SetUp`; zero stands for no second screen.
  host->set_second_screen(0);
  ouvre();
  EXPECT_TRUE(f().loaded());
  EXPECT_FALSE(f().visible());
  gesaff::affiche_ligne_client("Café crème          A     2.40");
  EXPECT_EQ(f().gaf1.text_matrix(0, 2), "     2.40");
}

TEST_F(SecondScreen, WithoutResolutionTheDesignPlacesHold) {
  ouvre();
  // Nothing was stored, so opening the window wrote the design size into record 90 itself.
  EXPECT_EQ(CAISSE::lit_parametre_local(90), "#R#01024:00768      ");
  EXPECT_EQ(g.ecran_client_echelle_x, 1.0f);
  EXPECT_EQ(g.ecran_client_echelle_y, 1.0f);
  EXPECT_EQ(g.ecran_client_echelle_police, 1.0f);
  EXPECT_EQ(g.second_ecran_actif, -1);
  EXPECT_EQ(g.ecran_client_dossier, "");
  EXPECT_TRUE(f().visible());
  EXPECT_EQ(f().left(), 15360);  // at the right of the main screen
  EXPECT_EQ(f().top(), 0);
  place_eq(f().Image1, 7680, 0, 7725, 11655);
  place_eq(f().affic2, 8010, 360, 7005, 915);
  place_eq(f().Label1, 8110, 420, 855, 795);
  place_eq(f().gaf1, 8010, 1470, 7005, 7965);
  place_eq(f().Label3, 8110, 10140, 2805, 855);  // inside the total's frame
  place_eq(f().affic3, 8010, 10110, 7005, 945);
  // Three bands stacked down the left half, starting at 0, 3840 and 7680; together they make 11520
  // twips, the 768 pixels of the design.
  for (int i = 0; i < 3; ++i) place_eq(f().fond3[i], 0, 3840 * i, 7680, 3840);
  EXPECT_EQ(f().affic2.font().size, 36);
  EXPECT_NEAR(f().gaf1.font().size, 16.68, 0.01);
  // Rows 0 to 500; the test on ticket lines relies on 500 being the last.
  EXPECT_EQ(f().gaf1.rows(), 501);
  EXPECT_EQ(f().gaf1.col_width(0), 4553);
  EXPECT_EQ(f().gaf1.col_width(1), 200);
  // That is 1972; the three columns together take 6725 of the grid's 7005 twips.
  EXPECT_EQ(f().gaf1.col_width(2), 7005 - 480 - 4553);
  EXPECT_EQ(f().gaf1.col_alignment(2), ui::flexAlignRightCenter);
  EXPECT_EQ(f().Label1.caption(), "€ ");
  EXPECT_EQ(f().affic2.caption(), "0.00 ");
  EXPECT_EQ(f().Label3.caption(), " Total :");
  // Without the shop's "kq_img_039.gif", our own background: not the generic stand-in disc.
  EXPECT_FALSE(f().Image1.picture().empty());
  EXPECT_EQ(f().Image1.picture().stand_in(), "");
  // Nothing on it can take the keyboard from the sales screen.
  EXPECT_EQ(f().active_control(), nullptr);
  for (ui::Control* c : f().controls()) EXPECT_FALSE(c->can_focus()) << c->full_name();
}

TEST_F(SecondScreen, ResolutionRecordAndStationSlotScaleTheLayout) {
  CAISSE::ecrit_parametre_local(90, "#R#01280:01024");
  // Gives the grid a fixed font size of 14. Scaled from the design it would be 16.68 x 4/3, about
  // 22.
  CAISSE::ecrit_parametre_local(98, "#I#14");
  ouvre();
  EXPECT_EQ(g.ecran_client_echelle_x, 1.25f);
  EXPECT_NEAR(f().gaf1.left(), 10012.5, 0.5);
  EXPECT_NEAR(f().gaf1.width(), 8756.25, 0.5);
  // Heights have their own scale: 1470 x 1024/768 = 1960, while lefts and widths grow by 1280/1024
  // = 1.25. Fonts follow the height.
  EXPECT_EQ(f().gaf1.top(), 1960);
  EXPECT_NEAR(f().affic3.font().size, 48, 1e-4);
  EXPECT_EQ(f().gaf1.font().size, 14);
  f().unload();

  // The station's own setting wins over record 90, which still says 1280 x 1024: 800/1024 and
  // 600/768 both give 0.78125.
  spec_ind::ecrit_reglage_poste("0001", "#R#00800:00600");
  gesaff::place_second_ecran();
  EXPECT_EQ(g.ecran_client_echelle_x, 0.78125f);
  EXPECT_EQ(g.ecran_client_echelle_y, 0.78125f);
  EXPECT_EQ(g.ecran_client_echelle_police, 0.78125f);
}

TEST_F(SecondScreen, SharedFolderGivesItsFileAndFallsBackToTheProgramFolder) {
  testsupport::TempDir partage;
  Module1::ecrit_reglage_local(gesaff::cle_dossier_partage, partage.path());
  CAISSE::ecrit_parametre_local(90, "#R#00800:00600");
  m_switchi::ecrit_switch(60, 1);
  gesaff::place_second_ecran();
  EXPECT_EQ(g.ecran_client_dossier, partage.path());
  // The program folder's 800 x 600 is not used here. The shared folder has its own settings file,
  // just seeded with the design size, and the local record stays as it was.
  EXPECT_EQ(g.ecran_client_echelle_x, 1.0f);
  recfile::File partage_local(partage.file("WFICH142.WDO"), 20);
  EXPECT_EQ(recfile::get_text(partage_local.read(90), 0, 14), "#R#01024:00768");
  EXPECT_EQ(CAISSE::lit_parametre_local(90), "#R#00800:00600      ");

  Module1::ecrit_reglage_local(gesaff::cle_dossier_partage, partage.path() + "absent/");
  gesaff::place_second_ecran();
  EXPECT_EQ(g.ecran_client_dossier, "");
  // After the fallback the scales are 1 as well, not the 0.78125 that the local 800 x 600 record
  // would give.
  EXPECT_EQ(g.ecran_client_echelle_x, 1.0f);
  EXPECT_EQ(g.ecran_client_echelle_y, 1.0f);
  EXPECT_EQ(CAISSE::lit_parametre_local(90), "#R#00800:00600      ");
}

TEST_F(SecondScreen, DesignerPictureInTheDefaultSharedFolderTurnsSwitch60On) {
  EXPECT_EQ(gesaff::dossier_partage(), prog.path() + "Vorta_caisse_2/");
  // The folder does not exist yet, so there is no picture to find and the switch stays off.
  EXPECT_FALSE(gesaff::active_dossier_partage());
  std::filesystem::create_directory(prog.path() + "Vorta_caisse_2");
  pic::Picture(20, 20, 0x0000FF).save_png(prog.path() + "Vorta_caisse_2/KQ_IMG_000.GIF");
  ouvre();
  EXPECT_EQ(m_switchi::lit_switch(60), 1);
  // Changes only the value in memory; reading 1 again after the reload shows that the opening had
  // saved the switch.
  m_switchi::ecrit_switch(60, 0);
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(60), 1);  // saved in the switch store
  EXPECT_EQ(g.ecran_client_dossier, prog.path() + "Vorta_caisse_2/");
  EXPECT_FALSE(f().Image1.picture().empty());
}

TEST_F(SecondScreen, TicketLinesFillTheGridAndKeepTheNewestInView) {
  ouvre();
  // Set after opening, so that the scrolling below works with a known height of 21 lines.
  g.ecran_client_lignes_visibles = 21;
  ui::Grid& grille = f().gaf1;
  gesaff::affiche_ligne_client("Total à payer        *    12.50");
  gesaff::affiche_ligne_client("  ------------------------------");
  gesaff::affiche_ligne_client("Café crème          A     2.40");
  gesaff::affiche_ligne_client("(Payé en espèces, merci beaucoup)");
  // Four calls but two rows: the total and the dashed line are left out.
  EXPECT_EQ(g.ecran_client_nb_lignes, 2);
  // Column 0 takes a space and the first 20 characters, column 1 the next one, column 2 the
  // amount.
  EXPECT_EQ(grille.text_matrix(0, 0), " Café crème          ");
  EXPECT_EQ(grille.text_matrix(0, 1), "A");
  EXPECT_EQ(grille.text_matrix(0, 2), "     2.40");
  // Cut after 20 characters; the rest of the sentence does not spill into the other two columns.
  EXPECT_EQ(grille.text_matrix(1, 0), " (Payé en espèces, me");
  EXPECT_EQ(grille.text_matrix(1, 1), "");
  EXPECT_EQ(grille.text_matrix(1, 2), "");

  for (int i = 3; i <= 21; ++i) gesaff::affiche_ligne_client("Ligne " + std::to_string(i));
  // 21 lines just fill the view. The 22nd goes to row 21 and moves the top to 22 - 21 = 1.
  EXPECT_EQ(grille.top_row(), 0);
  gesaff::affiche_ligne_client("Ligne 22");
  EXPECT_EQ(grille.text_matrix(21, 0), " Ligne 22");
  EXPECT_EQ(grille.top_row(), 1);

  // What the sales screen does at a new ticket.
  grille.clear();
  g.ecran_client_nb_lignes = 0;
  gesaff::affiche_ligne_client("Pain");
  EXPECT_EQ(grille.text_matrix(0, 0), " Pain");

  g.ecran_client_nb_lignes = 500;
  gesaff::affiche_ligne_client("Ligne 501");
  gesaff::affiche_ligne_client("Ligne 502");
  EXPECT_EQ(grille.text_matrix(500, 0), " Ligne 502");
  EXPECT_EQ(grille.text_matrix(499, 0), "");
  EXPECT_EQ(grille.top_row(), 501 - 21);
}

TEST_F(SecondScreen, ClickOnTheBackgroundMovesTheWindowAcrossAndBack) {
  ouvre();
  ui::Driver d(f());
  d.click("Image1");
  EXPECT_EQ(f().left(), 0);
  d.click("Image1");
  EXPECT_EQ(f().left(), 15360);
}

TEST_F(SecondScreen, SlidesCycleWithTheirDurationsAndEmptyNumbersInBetween) {
  // Covers a duration of 45, which is replaced by 5 seconds, tags in another order, a blank line,
  // a line without a number, which is ignored, and a number of one digit.
  liste("{#VALI#01}{#DURE#45}{#DET1#[TEXT:Un]}\r\n"
        "\r\n"
        "{#DET1#[TEXT:Deux]}{#DURE#12}{#VALI#02}\r\n"
        "pas une diapo {#DET1#[TEXT:Non]}\r\n"
        "{#VALI#5}{#DET1#[TEXT:Cinq]}\r\n");
  ouvre();
  // The highest number, not the count of slides: 3 and 4 are missing but still take their turn,
  // empty, for 5 seconds each.
  EXPECT_EQ(g.promo_nombre, 5);
  struct Etape {
    int numero;
    std::string texte;
    int duree;
  } cycle[] = {{1, "Un", 5}, {2, "Deux", 12}, {3, "", 5}, {4, "", 5}, {5, "Cinq", 5}, {1, "Un", 5}};
  for (const Etape& e : cycle) {
    EXPECT_EQ(g.promo_courante, e.numero);
    EXPECT_EQ(f().pub[0].caption(), e.texte) << e.numero;
    EXPECT_EQ(f().Timer_affig.interval(), e.duree * 1000) << e.numero;
    // Stops one millisecond short to prove that the slide stays for its whole duration; the next
    // millisecond changes it.
    host->advance(e.duree * 1000 - 1);
    EXPECT_EQ(g.promo_courante, e.numero);
    host->advance(1);
  }
}

TEST_F(SecondScreen, WithoutPlaylistNothingShowsAndNoTimerRuns) {
  ouvre();
  EXPECT_EQ(g.promo_nombre, 0);
  EXPECT_FALSE(f().Timer_affig.running());
  host->advance(60000);
  EXPECT_EQ(g.promo_courante, 0);
}

TEST_F(SecondScreen, TextVariablesTakeTheDayNamesTheDateAndACountdown) {
  {
    // The inner block closes this file before the code under test reads it. 1 March uses record
    // 63, which is 2 x 31 + 1, and 2 March the one after.
    recfile::File prenoms(prog.file("w_prenda.wdo"), 20);
    prenoms.write(63, "Aubin               ");
    prenoms.write(64, "Charles             ");
  }
  au(1, 3, 2024);
  struct Cas {
    std::string avant, apres;
  } cas[] = {
      {"Bonne fête XXDATE+00 !", "Bonne fête Aubin !"},
      {"Demain XXDATE+01", "Demain Charles"},
      {"XXJOUR et XXJOUR", "vendredi 1 mars et vendredi 1 mars"},
      {"Plus que XXDECO03/03/2024 jours", "Plus que 2 jours"},
      {"XXDECO32/02/2024", "2"},  // 32 February carries over to 3 March
      {"XXDECO01/15/2023", "0"},  // month 15 carries over into the next year
  };
  for (const Cas& c : cas) {
    // The global is both input and output: the function rewrites the text in place.
    g.promo_texte = c.avant;
    gesaff::remplace_variables_texte();
    EXPECT_EQ(g.promo_texte, c.apres) << c.avant;
  }
  const std::string noel = "Plus que XXDECO25/12/2030 jours";
  // The countdown goes on below zero once the date has passed.
  for (auto [jour, attendu] : {std::pair{24, "1"}, {25, "0"}, {26, "-1"}}) {
    au(jour, 12, 2030);
    g.promo_texte = noel;
    gesaff::remplace_variables_texte();
    EXPECT_EQ(g.promo_texte, std::string("Plus que ") + attendu + " jours");
  }
}

TEST_F(SecondScreen, ZoneItemsPlaceFontAndColourTheTexts) {
  CAISSE::ecrit_parametre_local(90, "#R#01280:01024");
  // Items apply in the order written. In the first zone [ALIG:2] comes after the text and centres
  // its real width; in the third it comes before, while the width is still zero. "()" becomes a
  // line break.
  liste("{#VALI#01}{#DET1#[POLI: Times New Roman ][TAIL:30][COUL:255][TEXT:Soldes()d'hiver][ALIG:2]}"
        "{#DET3#[ALIG:2][TEXT:Vite]}{#DET2#[GRAS:1][TEXT:x][ALIG:0]}\r\n"
        "{#VALI#02}{#TIER#1/1}{#DET1#[TEXT:Encore][ALIG:1]}{#DET2#[TEXT:Milieu]}\r\n");
  ouvre();
  const double sx = 1.25, sy = 1024.0 / 768;
  ui::Label& haut = f().pub[0];
  EXPECT_EQ(haut.caption(), "Soldes\r\nd'hiver");
  EXPECT_EQ(haut.font().name, "Times New Roman");
  EXPECT_NEAR(haut.font().size, 30 * sy, 1e-4);
  EXPECT_EQ(haut.fore_colour(), 255);
  EXPECT_EQ(haut.alignment(), ui::vbCenter);
  // The middle is compared, not the left edge, so the check does not depend on the text's width.
  EXPECT_NEAR(haut.left() + haut.width() / 2.0, 3680 * sx, 1);
  EXPECT_NEAR(haut.top() + haut.height() / 2.0, 1920 * sy, 1);
  EXPECT_NEAR(f().pub[2].left(), 3680 * sx, 1);  // centred while empty: the text starts there
  // 300 design twips x 1.25.
  EXPECT_EQ(f().pub[1].left(), 375);
  EXPECT_TRUE(f().pub[1].font().bold);
  EXPECT_NEAR(f().pub[1].top() + f().pub[1].height() / 2.0, (3840 + 1920) * sy, 1);

  host->advance(5000);
  EXPECT_EQ(haut.caption(), "Encore");
  EXPECT_EQ(haut.fore_colour(), 0);  // colour back to black, font kept
  EXPECT_EQ(haut.font().name, "Times New Roman");
  // The right edge stands 300 design twips inside the 7680 of the left half.
  EXPECT_NEAR(haut.left() + haut.width(), 7380 * sx, 1);
  EXPECT_EQ(f().pub[2].caption(), "");
  // With 1/1 the first background covers all three bands: 3 x 3840 x 4/3 = 15360. The texts keep
  // the places they have with three bands, as the last check shows.
  EXPECT_EQ(f().fond3[0].height(), 15360);
  EXPECT_FALSE(f().fond3[1].visible());
  EXPECT_FALSE(f().fond3[2].visible());
  EXPECT_NEAR(f().pub[1].top() + f().pub[1].height() / 2.0, (3840 + 1920) * sy, 1);
}

TEST_F(SecondScreen, PicturesAreOnlyBareNamesInsideTheFolder) {
  testsupport::TempDir ailleurs;
  const std::string dossier = prog.path() + "promos/";
  std::filesystem::create_directory(dossier);
  pic::Picture(8, 8, 0x00FF00).save_png(dossier + "promo.png");
  // This picture and the next really exist, so an empty background below means that the name was
  // refused, not that the file was absent.
  pic::Picture(8, 8, 0x00FF00).save_png(prog.path() + "dehors.png");
  pic::Picture(8, 8, 0x00FF00).save_png(ailleurs.file("abs.png"));
  m_switchi::ecrit_switch(60, 1);
  Module1::ecrit_reglage_local(gesaff::cle_dossier_partage, dossier);
  liste("{#VALI#01}{#DET1#[IMAG:promo.png]}{#DET2#[IMAG:../dehors.png]}{#DET3#[IMAG:" + ailleurs.file("abs.png") +
            "]}\r\n"
            "{#VALI#02}{#DET1#[IMAG:-promo.png]}{#DET2#[IMAG:..\\dehors.png]}{#DET3#[IMAG:absente.png]}\r\n",
        dossier);
  ouvre();
  EXPECT_FALSE(f().fond3[0].picture().empty());
  EXPECT_TRUE(f().fond3[1].picture().empty());
  EXPECT_TRUE(f().fond3[2].picture().empty());
  host->advance(5000);
  // Also shows that the first slide's picture is removed: "-promo.png" does not bring up
  // "promo.png", and nothing is left over from before.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(f().fond3[i].picture().empty()) << i;
  // Two dots are refused even inside a name, as are a colon, either kind of slash and a control
  // character.
  struct Cas {
    const char* nom;
    bool sur;
  } cas[] = {{"promo.gif", true},  {"a..b.png", false}, {"c:promo.gif", false},
             {"sous/p.gif", false}, {"sous\\p.gif", false}, {"", false},
             {".", false},          {"a\tb.gif", false}};
  for (const Cas& c : cas) EXPECT_EQ(fichiers::nom_simple(c.nom), c.sur) << c.nom;
}

}  // namespace
