// The Qt host on the offscreen platform: scaled places, keys and clicks through the model,
// modal forms on a nested loop, timers, the grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "platform/ui/qt/qt_widgets.h"
#include "platform/ui/ui.h"

namespace {

using ui::Kind;

constexpr ui::ControlDef kPanel[] = {
    {"Label1", 0, Kind::label, 1500, 300, 3000, 300, "Article", {"Arial", 10}},
    {"Text1", 0, Kind::text_box, 1500, 750, 3000, 360},
    {"Command1", 0, Kind::button, 1500, 1200, 1200, 450, "OK"},
    {"Label2", 0, Kind::label, 1500, 1800, 3000, 300, "caché", {}, "", {.visible = false}},
    {"grille", 0, Kind::grid, 1500, 2400, 4500, 1500},
    {"Timer1", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.enabled = false, .interval = 30}},
};

struct Panel : ui::Form {
  Panel() : Form("panel") {
    set_width(7200);
    set_height(4500);
    set_key_preview(true);
    apply(kPanel);
    Label1.on_click = [this] { clicks += "L"; };
    Command1.on_click = [this] { clicks += "B"; };
    Timer1.on_timer = [this] {
      ++ticks;
      if (close_on_tick) unload();
    };
  }
  ui::Label Label1{*this, "Label1"};
  ui::TextBox Text1{*this, "Text1"};
  ui::Button Command1{*this, "Command1"};
  ui::Label Label2{*this, "Label2"};
  ui::Grid grille{*this, "grille"};
  ui::Timer Timer1{*this, "Timer1"};
  std::string clicks;
  int ticks = 0;
  bool close_on_tick = false;

 protected:
  void form_key_press(int& k) override {
    if (k >= 'a' && k <= 'z') k -= 32;  // the form changes the key before the field sees it
    if (k == '#') k = 0;
  }
};

class QtHostTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
  }
  ui::QtHost host{2.0};
  Panel& p = ui::the<Panel>();
  void SetUp() override { ui::set_host(&host); }
  void TearDown() override {
    p.unload();
    p.clicks.clear();
    ui::set_host(nullptr);
  }
  QWidget* w(const ui::Control& c) { return ui::qt_widget(host, c); }
  void key(QWidget* target, int qt_key, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, qt_key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, qt_key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &up);
  }
};

TEST_F(QtHostTest, ControlsSitAtTheirScaledPlaces) {
  p.show();
  QWidget* label = w(p.Label1);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->geometry(), QRect(200, 40, 400, 40));
  EXPECT_EQ(static_cast<QLabel*>(label)->text(), "Article");
  EXPECT_EQ(ui::qt_window(host, p)->size(), QSize(960, 600));
  EXPECT_FALSE(w(p.Label2)->isVisible());
  p.Label2.set_visible(true);
  p.Label1.set_left(3000);
  host.sync();
  EXPECT_TRUE(w(p.Label2)->isVisible());
  EXPECT_EQ(label->x(), 400);
}

TEST_F(QtHostTest, KeysAndClicksGoThroughTheModel) {
  p.show();
  p.Text1.set_focus();
  auto* edit = static_cast<QLineEdit*>(w(p.Text1));
  key(edit, Qt::Key_A, "a");
  key(edit, Qt::Key_NumberSign, "#");
  key(edit, Qt::Key_B, "b");
  EXPECT_EQ(p.Text1.text(), "AB");
  EXPECT_EQ(edit->text(), "AB");
  key(edit, Qt::Key_Backspace, "\b");
  EXPECT_EQ(edit->text(), "A");
  static_cast<QPushButton*>(w(p.Command1))->click();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w(p.Label1), &press);
  QCoreApplication::sendEvent(w(p.Label1), &release);
  EXPECT_EQ(p.clicks, "BL");
}

TEST_F(QtHostTest, ModalFormRunsUntilUnloadedByItsTimer) {
  p.close_on_tick = true;
  bool overran = false;
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    overran = true;
    p.unload();
  });
  guard.start(5000);
  p.ticks = 0;
  p.load_form();
  p.Timer1.set_enabled(true);
  p.show_modal();
  p.close_on_tick = false;
  EXPECT_FALSE(overran);
  EXPECT_EQ(p.ticks, 1);
  EXPECT_FALSE(p.loaded());
}

TEST_F(QtHostTest, GridShowsCellsAndFixedColours) {
  p.load_form();
  p.grille.set_cols(3);
  p.grille.set_rows(3);
  p.grille.set_text_matrix(1, 1, "Café");
  p.grille.set_back_colour_fixed(ui::rgb(0, 0, 128));
  p.show();
  auto* t = static_cast<QTableWidget*>(w(p.grille));
  ASSERT_EQ(t->rowCount(), 3);
  EXPECT_EQ(t->item(1, 1)->text(), "Café");
  EXPECT_EQ(t->item(0, 2)->background().color(), QColor(0, 0, 128));
  EXPECT_NE(t->item(2, 2)->background().color(), QColor(0, 0, 128));
}

}  // namespace
