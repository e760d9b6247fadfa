// `affig` drawn by the Qt host on the offscreen platform, with a ticket and a slide: the picture
// is kept in the build folder as "affig_qt.png" and must show both halves.
#include <gtest/gtest.h>

#include <QApplication>

#include <string>

#include "common/base/cp1252.h"
#include "common/display/affig.h"
#include "common/display/gesaff.h"
#include "fixture.h"
#include "platform/ui/qt/qt_host.h"

namespace {

int count_pixels(const pic::Picture& p, int x, int y, int w, int h, bool (*match)(pic::Colour)) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (match(p.point(i, j))) ++n;
  return n;
}

bool rouge(pic::Colour c) { return (c & 0xFF) > 180 && ((c >> 8) & 0xFF) < 80 && ((c >> 16) & 0xFF) < 80; }
bool sombre(pic::Colour c) { return (c & 0xFF) < 90 && ((c >> 8) & 0xFF) < 90 && ((c >> 16) & 0xFF) < 90; }
// The labels' frame, in the text colour (navy): neither the white of the boxes nor the pale background.
bool trait(pic::Colour c) { return (c & 0xFF) < 100 && ((c >> 8) & 0xFF) < 100; }

// The pixels of a frame's side that show no frame line within a pixel of where it runs.
int trous_verticaux(const pic::Picture& p, int x, int y0, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    if (count_pixels(p, x - 1, y, 3, 1, trait) == 0) ++n;
  return n;
}
int trous_horizontaux(const pic::Picture& p, int y, int x0, int x1) {
  int n = 0;
  for (int x = x0; x <= x1; ++x)
    if (count_pixels(p, x, y - 1, 1, 3, trait) == 0) ++n;
  return n;
}

TEST(AffigQt, ShowsTheTicketOnTheRightAndTheSlideOnTheLeft) {
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  testsupport::TempDir prog, data;
  g = Globals{};
  g.chemin_programme = prog.path();
  g.chemin_donnees = data.path();
  g.devise_libelle = "€";
  g.couleur_fond = 0xFFFFFF;
  g.couleur_1 = 0x800000;
  testsupport::write_all(prog.file("wlisprom.wdo"),
                         cp1252::encode("{#VALI#01}{#DET2#[POLI:Arial][TAIL:40][GRAS:1][COUL:255]"
                                        "[TEXT:Soldes()d'hiver][ALIG:2]}\r\n"));
  ui::QtHost host(1.0);
  ui::set_host(&host);

  // The total's frame at the design's size and on a 1280 x 1024 screen, whose fonts grow more than
  // its widths (the font follows the height).
  for (const char* resolution : {"#R#01024:00768", "#R#01280:01024"}) {
    SCOPED_TRACE(resolution);
    CAISSE::ecrit_parametre_local(90, resolution);
    gesaff::ouvre_second_ecran();
    affig& f = ui::the<affig>();
    EXPECT_FALSE(f.visible());  // one screen: the till's, never covered
    f.move(0, 0);
    f.show();
    gesaff::affiche_ligne_client("Café crème          A     2.40");
    gesaff::affiche_ligne_client("Croissant           A     1.10");
    f.affic2.set_caption("1.10 ");
    f.affic3.set_caption("3.50 € ");
    const pic::Picture shot = host.grab(f);
    const int total_g = f.affic3.left() / 15, total_h = f.affic3.top() / 15;
    const int total_d = (f.affic3.left() + f.affic3.width()) / 15 - 1;
    const int total_b = (f.affic3.top() + f.affic3.height()) / 15 - 1;
    // The caption stands whole on its line: no character falls past its box.
    EXPECT_LE(ui::text_width(f.Label3.font(), f.Label3.caption()), f.Label3.width());
    const bool dessin = std::string(resolution) == "#R#01024:00768";
    shot.save_png(QCoreApplication::applicationDirPath().toStdString() +
                  (dessin ? "/affig_qt.png" : "/affig_qt_1280x1024.png"));
    f.unload();

    // The " Total :" caption's box covers no part of the total's frame: its four sides are whole.
    EXPECT_EQ(trous_verticaux(shot, total_g, total_h + 2, total_b - 2), 0);
    EXPECT_EQ(trous_verticaux(shot, total_d, total_h + 2, total_b - 2), 0);
    EXPECT_EQ(trous_horizontaux(shot, total_h, total_g + 2, total_d - 2), 0);
    EXPECT_EQ(trous_horizontaux(shot, total_b, total_g + 2, total_d - 2), 0);
    if (!dessin) continue;
    ASSERT_EQ(shot.width(), 1024);
    ASSERT_EQ(shot.height(), 768);
    // The slide's red text around the centre of the middle third of the left half (3680, 5760).
    EXPECT_GT(count_pixels(shot, 120, 330, 250, 100, rouge), 200);
    // Ticket lines in the grid (8010/1470 twips: 534/98 px), dark text on white.
    EXPECT_GT(count_pixels(shot, 534, 98, 300, 60, sombre), 60);
    // Nothing red on the right half.
    EXPECT_EQ(count_pixels(shot, 540, 0, 480, 768, rouge), 0);
  }
  ui::set_host(nullptr);
  CAISSE::ferme_fichier_local();
}

}  // namespace
