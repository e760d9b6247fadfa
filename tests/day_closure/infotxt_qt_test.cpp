// The notice window drawn by the Qt host on the offscreen platform: notice "997" is kept in the
// build folder as "infotxt_qt.png"; its red title and its black text must show in the text area.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "common/base/globals.h"
#include "platform/ui/qt/qt_host.h"
#include "tests/support/tempdir.h"
#include "till/day_closure/infotxt.h"

namespace {

int compte(const pic::Picture& p, int x, int y, int w, int h, bool (*garde)(pic::Colour)) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (garde(p.point(i, j))) ++n;
  return n;
}

TEST(InfotxtQt, DessineLaNotice997) {
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  testsupport::TempDir prog;
  g = Globals{};
  g.chemin_programme = prog.path() + "/";
  g.chemin_donnees = g.chemin_programme;
  ui::QtHost host(1.0);
  ui::set_host(&host);

  infotxt& w = ui::the<infotxt>();
  g.texte_travail = "997";
  pic::Picture vue;
  int mots = 0;
  bool trop_long = false;
  QTimer::singleShot(0, [&] {
    vue = host.grab(w);
    vue.save_png(QCoreApplication::applicationDirPath().toStdString() + "/infotxt_qt.png");
    mots = w.mot.count() - 1;
    w.Command1.on_click();
  });
  QTimer::singleShot(5000, [&] {
    trop_long = true;
    w.unload();
  });
  w.show_modal();
  ui::set_host(nullptr);

  EXPECT_FALSE(trop_long);
  EXPECT_EQ(g.texte_travail, "");
  EXPECT_GT(mots, 100);
  ASSERT_EQ(vue.width(), 1024);  // 15360 twips at 15 a pixel
  // The text area starts at 4380/960 twips (292/64 pixels): the red title on its first line.
  auto rouge = [](pic::Colour c) { return (c & 0xFF) > 200 && ((c >> 8) & 0xFF) < 80 && ((c >> 16) & 0xFF) < 80; };
  auto noir = [](pic::Colour c) { return (c & 0xFF) < 60 && ((c >> 8) & 0xFF) < 60 && ((c >> 16) & 0xFF) < 60; };
  EXPECT_GT(compte(vue, 292, 64, 687, 30, rouge), 200);
  // Black body text further down the area.
  EXPECT_GT(compte(vue, 292, 120, 687, 300, noir), 2000);
}

}  // namespace
