// form97 drawn by the Qt host on the offscreen platform: the picture is kept in the build
// folder as "form97_qt.png"; the message and the Valider button must show in it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "common/framework/form97.h"
#include "fixture.h"
#include "platform/ui/qt/qt_widgets.h"

namespace {

int count_pixels(const pic::Picture& p, int x, int y, int w, int h, bool (*match)(pic::Colour)) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (match(p.point(i, j))) ++n;
  return n;
}

TEST(Form97Qt, RendersMessageAndValiderAndClosesOnEnter) {
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  testsupport::TempDir prog, data;
  g = Globals{};
  g.chemin_programme = prog.path();
  g.chemin_donnees = data.path();
  ui::QtHost host(1.0);
  ui::set_host(&host);

  form97& box = ui::the<form97>();
  g.msg_reponse = 0;
  g.msg_texte = "Le ticket n° 12 est enregistré.";
  pic::Picture shot;
  bool overran = false;
  QTimer::singleShot(0, [&] {
    shot = host.grab(box);
    shot.save_png(QCoreApplication::applicationDirPath().toStdString() + "/form97_qt.png");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(ui::qt_window(host, box), &enter);
  });
  QTimer::singleShot(5000, [&] {
    overran = true;
    box.unload();
  });
  box.show_modal();
  ui::set_host(nullptr);

  EXPECT_FALSE(overran);
  EXPECT_EQ(g.msg_reponse, 1);
  ASSERT_EQ(shot.width(), 662);  // 9930 twips at 15 a pixel
  ASSERT_EQ(shot.height(), 455);
  // The message in dark red inside text1 (3090/840, 5865 x 2445 twips).
  EXPECT_GT(count_pixels(shot, 206, 56, 391, 163, [](pic::Colour c) {
              return (c & 0xFF) > 90 && ((c >> 8) & 0xFF) < 50 && ((c >> 16) & 0xFF) < 50;
            }),
            40);
  // The Valider caption (button place 1 at 8040/4860: caption 690 twips below) in dark grey.
  EXPECT_GT(count_pixels(shot, 538, 370, 69, 17, [](pic::Colour c) { return (c & 0xFF) < 110 && ((c >> 8) & 0xFF) < 110; }),
            15);
}

}  // namespace
