// `affig` drawn by the Qt host on the offscreen platform, with a ticket and a slide: the picture
// is kept in the build folder as "affig_qt.png" and must show both halves.
#include <gtest/gtest.h>

#include <QApplication>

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
  shot.save_png(QCoreApplication::applicationDirPath().toStdString() + "/affig_qt.png");
  f.unload();
  ui::set_host(nullptr);
  CAISSE::ferme_fichier_local();

  ASSERT_EQ(shot.width(), 1024);
  ASSERT_EQ(shot.height(), 768);
  // The slide's red text around the centre of the middle third of the left half (3680, 5760).
  EXPECT_GT(count_pixels(shot, 120, 330, 250, 100, rouge), 200);
  // Ticket lines in the grid (8010/1470 twips: 534/98 px), dark text on white.
  EXPECT_GT(count_pixels(shot, 534, 98, 300, 60, sombre), 60);
  // Nothing red on the right half.
  EXPECT_EQ(count_pixels(shot, 540, 0, 480, 768, rouge), 0);
}

}  // namespace
