// The Qt host on the offscreen platform: scaled places, keys and clicks through the model,
// modal forms on a nested loop, timers, the grid.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <string>

#include <QApplication>
#include <QCalendarWidget>
#include <QLocale>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include "platform/ui/qt/qt_widgets.h"
#include "platform/ui/ui.h"
#include "tests/support/tempdir.h"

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
  bool close_on_tick = false, hide_at_load = false;

 protected:
  void load() override {
    if (!hide_at_load) return;
    hide();
    Timer1.set_enabled(true);
  }
  void form_key_press(int& k) override {
    if (k >= 'a' && k <= 'z') k -= 32;  // the form changes the key before the field sees it
    if (k == '#') k = 0;
  }
};

constexpr ui::ControlDef kCombo[] = {
    {"Combo1", 0, Kind::combo_box, 300, 300, 3000, 360},
};

struct ComboForm : ui::Form {
  ComboForm() : Form("combo_form") {
    set_width(4000);
    set_height(1500);
    apply(kCombo);
  }
  ui::ComboBox Combo1{*this, "Combo1"};
};

constexpr ui::ControlDef kTextes[] = {
    {"Text1", 0, Kind::text_box, 300, 300, 3000, 1500, "", {}, "", {.multi_line = true, .scroll_bars = 3}},
    {"Text2", 0, Kind::text_box, 300, 2000, 3000, 1500, "", {}, "", {.multi_line = true, .scroll_bars = 2}},
};

struct TextesForm : ui::Form {
  TextesForm() : Form("textes_form") {
    set_width(4000);
    set_height(4000);
    apply(kTextes);
  }
  ui::TextBox Text1{*this, "Text1"};
  ui::TextBox Text2{*this, "Text2"};
};

// Keys of a keypad: a bordered caption over the whole key, as large as the key allows.
constexpr ui::ControlDef kTouches[] = {
    {"Label17", 0, Kind::label, 300, 300, 1170, 870, "0", {"Arial", 36, true}, "",
     {.alignment = ui::vbCenter, .border_style = 1}},
    {"Label17", 1, Kind::label, 1530, 300, 1170, 870, ".", {"Arial", 36, true}, "",
     {.alignment = ui::vbCenter, .border_style = 1}},
};

struct TouchesForm : ui::Form {
  TouchesForm() : Form("touches_form") {
    set_width(3000);
    set_height(1500);
    apply(kTouches);
  }
  ui::ControlArray<ui::Label> Label17{*this, "Label17"};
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
  // Unloads the panel after 5 s, should its modal loop not end by itself; `overran` tells.
  void guard_modal(QTimer& guard, bool& overran) {
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [this, &overran] {
      overran = true;
      p.unload();
    });
    guard.start(5000);
  }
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
  // A hidden control gets its widget when first shown.
  EXPECT_EQ(w(p.Label2), nullptr);
  p.Label2.set_visible(true);
  p.Label1.set_left(3000);
  host.sync();
  EXPECT_TRUE(w(p.Label2)->isVisible());
  EXPECT_EQ(label->x(), 400);
}

// A multi-line box with a horizontal scroll bar keeps its lines whole; without one it wraps them.
TEST_F(QtHostTest, MultiLineBoxesWrapOnlyWithoutAHorizontalScrollBar) {
  TextesForm& f = ui::the<TextesForm>();
  f.show();
  f.Text1.set_text(std::string(300, 'x'));
  f.Text2.set_text(std::string(300, 'x'));
  host.sync();
  auto* sans = qobject_cast<QPlainTextEdit*>(w(f.Text1));
  auto* avec = qobject_cast<QPlainTextEdit*>(w(f.Text2));
  ASSERT_NE(sans, nullptr);
  ASSERT_NE(avec, nullptr);
  EXPECT_EQ(sans->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(sans->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(avec->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  f.unload();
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
  // Alt with a letter is a command: no character is typed.
  QKeyEvent alt(QEvent::KeyPress, Qt::Key_B, Qt::AltModifier, "b");
  QCoreApplication::sendEvent(edit, &alt);
  EXPECT_EQ(p.Text1.text(), "A");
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
  guard_modal(guard, overran);
  p.ticks = 0;
  p.load_form();
  p.Timer1.set_enabled(true);
  p.show_modal();
  p.close_on_tick = false;
  EXPECT_FALSE(overran);
  EXPECT_EQ(p.ticks, 1);
  EXPECT_FALSE(p.loaded());
}

// A dialog that fails: at its load, or on its timer once open.
// The plan of the windows asked for (CAISSE_PLAN_FENETRES) before the host is built.
struct PlanDemande {
  testsupport::TempDir dossier;
  const std::string plan = dossier.file("plan.txt");
  PlanDemande() { setenv("CAISSE_PLAN_FENETRES", plan.c_str(), 1); }
  ~PlanDemande() { unsetenv("CAISSE_PLAN_FENETRES"); }
};

class QtPlan : public PlanDemande, public QtHostTest {
 protected:
  bool plan_du_panneau() const { return testsupport::read_all(plan).rfind("fenetre\tpanel\t", 0) == 0; }
};

// Another program of the suite writes its windows into the same plan file: while the active
// window is not this program's (a bare window stands for the other program's), its own events (a
// timer here) leave that plan alone; once this program's window is active again, or once the
// other program's plan shows no window, its own plan is back.
TEST_F(QtPlan, AnotherProgramsPlanIsTakenBackOnlyByTheActiveWindowOrOnceItShowsNone) {
  p.show();
  QWidget* fenetre = ui::qt_window(host, p);
  const auto active = [&](QWindow* w) {
    w->requestActivate();
    return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == w; }, 5000);
  };
  ASSERT_TRUE(active(fenetre->windowHandle()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return plan_du_panneau(); }, 5000)) << testsupport::read_all(plan);
  QWindow autre_programme;
  autre_programme.setGeometry(0, 0, 800, 600);
  autre_programme.show();
  ASSERT_TRUE(active(&autre_programme));
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  const std::string autre = "fenetre\tautre\tAutre programme\t0\t0\t800\t600\n";
  testsupport::write_all(plan, autre);
  p.ticks = 0;
  p.Timer1.set_enabled(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.ticks >= 5; }, 5000));
  EXPECT_EQ(testsupport::read_all(plan), autre);

  ASSERT_TRUE(active(fenetre->windowHandle()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return plan_du_panneau(); }, 5000)) << testsupport::read_all(plan);

  ASSERT_TRUE(active(&autre_programme));
  testsupport::write_all(plan, "");
  EXPECT_TRUE(QTest::qWaitFor([&] { return plan_du_panneau(); }, 5000)) << testsupport::read_all(plan);
  p.Timer1.set_enabled(false);
}

constexpr ui::ControlDef kFautive[] = {
    {"Timer1", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.enabled = false, .interval = 20}},
};
struct Fautive : ui::Form {
  Fautive() : Form("fautive") {
    apply(kFautive);
    Timer1.on_timer = [] { throw ui::Error("g2 : cellule (0, 1) hors de la grille"); };
  }
  ui::Timer Timer1{*this, "Timer1"};
  bool echoue_au_chargement = false;

 protected:
  void load() override {
    if (echoue_au_chargement) throw ui::Error("chargement impossible");
    Timer1.set_enabled(true);
  }
};

TEST_F(QtHostTest, AFaultInADialogClosesItAndIsToldWhileTheMainWindowStays) {
  std::vector<std::string> dits;
  ui::set_fault_hook([&](const std::string& e) { dits.push_back(e); });
  Fautive& d = ui::the<Fautive>();
  p.show();
  p.Command1.on_click = [&d] { d.show_modal(); };
  struct Cas {
    bool au_chargement;
    std::string erreur;
  } cas[] = {{true, "chargement impossible"}, {false, "g2 : cellule (0, 1) hors de la grille"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.erreur);
    dits.clear();
    d.echoue_au_chargement = c.au_chargement;
    bool overran = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      overran = true;
      d.unload();
    });
    guard.start(5000);
    static_cast<QPushButton*>(w(p.Command1))->click();
    EXPECT_FALSE(overran);
    EXPECT_EQ(dits, std::vector<std::string>{c.erreur});
    EXPECT_FALSE(d.loaded());  // nothing half-built is left
    EXPECT_TRUE(p.loaded());
    EXPECT_TRUE(ui::qt_window(host, p)->isVisible());
  }
  // The dialog opens again whole once its fault is gone.
  d.echoue_au_chargement = false;
  d.Timer1.on_timer = [&d] { d.unload(); };
  dits.clear();
  static_cast<QPushButton*>(w(p.Command1))->click();
  EXPECT_TRUE(dits.empty());
  p.Command1.on_click = [this] { p.clicks += "B"; };
  ui::set_fault_hook({});
}

TEST_F(QtHostTest, AModalFormHiddenAtLoadWaitsUnseenForItsTimer) {
  p.close_on_tick = true;
  p.hide_at_load = true;
  bool overran = false, window_seen = false, looped = false;
  QTimer guard;
  guard_modal(guard, overran);
  QTimer::singleShot(0, [&] {
    looped = true;
    QWidget* fenetre = ui::qt_window(host, p);
    window_seen = fenetre && fenetre->isVisible();
  });
  p.ticks = 0;
  p.show_modal();
  p.close_on_tick = p.hide_at_load = false;
  EXPECT_FALSE(overran);
  EXPECT_TRUE(looped);
  EXPECT_FALSE(window_seen);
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

// A button of a bar: the face takes the click, the icon drawn on it is disabled; a label whose
// caption must wrap; a text box focused at load.
constexpr ui::ControlDef kBarre[] = {
    {"face", 0, Kind::image, 300, 300, 1095, 1095},
    {"icone", 0, Kind::image, 600, 390, 465, 495, "", {}, "", {.enabled = false}},
    {"Label1", 0, Kind::label, 1800, 300, 1500, 900, "Entrez la somme versée par le client", {"Arial", 10, true}},
    {"Command1", 0, Kind::button, 1800, 1500, 1095, 600, "Effacer Tout", {"Arial", 10, true}},
    {"Text1", 0, Kind::text_box, 300, 1800, 1200, 360},
};

struct Barre : ui::Form {
  Barre() : Form("barre") {
    set_width(4500);
    set_height(3000);
    apply(kBarre);
    face.on_click = [this] { clicks += "F"; };
  }
  ui::Image face{*this, "face"};
  ui::Image icone{*this, "icone"};
  ui::Label Label1{*this, "Label1"};
  ui::Button Command1{*this, "Command1"};
  ui::TextBox Text1{*this, "Text1"};
  std::string clicks;
  bool garde_ouverte = false;

 protected:
  void load() override {
    pic::Picture p(31, 33, pic::rgb(0, 128, 0));
    icone.set_picture(p);
    Text1.set_focus();
  }
  void query_unload(int& cancel, int mode) override {
    if (mode == ui::vbFormControlMenu && garde_ouverte) cancel = 1;
  }
};

class QtBarre : public QtHostTest {
 protected:
  Barre& b = ui::the<Barre>();
  void TearDown() override {
    b.garde_ouverte = false;
    b.unload();
    b.clicks.clear();
    QtHostTest::TearDown();
  }
  QWindow* fenetre() { return ui::qt_window(host, b)->windowHandle(); }
};

TEST_F(QtBarre, AClickOnTheIconReachesTheFaceUnderIt) {
  b.show();
  QWidget* icone = w(b.icone);
  ASSERT_TRUE(icone && icone->isVisible());
  const QPoint centre = icone->geometry().center();
  QTest::mouseClick(fenetre(), Qt::LeftButton, Qt::NoModifier, centre);
  EXPECT_EQ(b.clicks, "F");
}

TEST_F(QtBarre, APressReleasedOverAnotherControlDropsOnIt) {
  std::string depose;
  b.Label1.on_drag_drop = [&](ui::Control& source, int, int) { depose = source.name(); };
  b.show();
  QTest::mousePress(fenetre(), Qt::LeftButton, Qt::NoModifier, w(b.face)->geometry().center());
  QTest::mouseRelease(fenetre(), Qt::LeftButton, Qt::NoModifier, w(b.Label1)->geometry().center());
  EXPECT_EQ(depose, "face");
  EXPECT_EQ(b.clicks, "");  // a drop is no click
  b.Label1.on_drag_drop = nullptr;
}

TEST_F(QtBarre, TheControlFocusedAtLoadTakesTypedKeysWithoutAClick) {
  b.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(ui::qt_window(host, b)->focusWidget(), w(b.Text1));
  QTest::keyClick(fenetre(), Qt::Key_5);
  QTest::keyClick(fenetre(), Qt::Key_0);
  EXPECT_EQ(b.Text1.text(), "50");
}

TEST_F(QtBarre, CaptionsWrapAtWordsInsideTheirControl) {
  b.show();
  auto* l = static_cast<QLabel*>(w(b.Label1));
  EXPECT_TRUE(l->wordWrap());
  const QFontMetrics fm(l->font());
  const QRect r = fm.boundingRect(l->contentsRect(), Qt::TextWordWrap, l->text());
  EXPECT_LE(r.height(), l->contentsRect().height());
  EXPECT_GT(r.height(), fm.height());  // on more than one line
  // The button draws its caption itself, wrapped: "Effacer Tout" on two lines.
  auto* bouton = static_cast<QPushButton*>(w(b.Command1));
  EXPECT_TRUE(bouton->text().isEmpty());
  EXPECT_EQ(bouton->accessibleName(), "Effacer Tout");
}

TEST_F(QtBarre, EscapeDoesNotCloseAWindowThatGivesItNoMeaning) {
  b.show();
  QTest::keyClick(fenetre(), Qt::Key_Escape);
  EXPECT_TRUE(b.loaded());
}

TEST_F(QtBarre, TheCloseBoxGoesThroughTheFormsQueryUnload) {
  b.show();
  b.garde_ouverte = true;
  fenetre()->close();
  QCoreApplication::processEvents();
  EXPECT_TRUE(b.loaded());
  b.garde_ouverte = false;
  ui::qt_window(host, b)->close();
  EXPECT_FALSE(b.loaded());
}

TEST_F(QtBarre, AModalWindowDestroyedUnderItsLoopEndsAsClosed) {
  bool overran = false;
  QTimer::singleShot(0, [&] { delete ui::qt_window(host, b); });
  QTimer::singleShot(5000, [&] {
    overran = true;
    b.unload();
  });
  b.show_modal();
  EXPECT_FALSE(overran);
  EXPECT_FALSE(b.loaded());
  // The program goes on: the form shows again, in a new window.
  b.show();
  EXPECT_NE(ui::qt_window(host, b), nullptr);
}

TEST_F(QtHostTest, TextBoxesPaintTheirBackColour) {
  p.show();
  p.Text1.set_back_colour(ui::rgb(255, 0, 0));
  const pic::Picture shot = host.grab(p);
  QWidget* t = w(p.Text1);
  EXPECT_EQ(shot.point(t->x() + t->width() / 2, t->y() + t->height() - 4), ui::rgb(255, 0, 0));
}

// A bordered key caption writes from its inner top edge as a classic label does: its ink stands
// whole inside the key, as far from the bottom edge as from the top one or a few pixels
// ("0" and "." not sunk onto the key's lower edge).
TEST_F(QtHostTest, ABorderedCaptionStandsWholeInsideItsKey) {
  TouchesForm& f = ui::the<TouchesForm>();
  f.show();
  const pic::Picture shot = host.grab(f);
  for (int k : {0, 1}) {
    SCOPED_TRACE(f.Label17[k].caption());
    const QRect r = w(f.Label17[k])->geometry();
    int haut = -1, bas = -1;
    for (int y = r.top() + 2; y < r.bottom() - 1; ++y)
      for (int x = r.left() + 2; x < r.right() - 1; ++x)
        if (shot.point(x, y) == ui::rgb(0, 0, 0)) {
          if (haut < 0) haut = y;
          bas = y;
        }
    ASSERT_GE(haut, 0);
    EXPECT_GE(r.bottom() - bas, std::min(haut - r.top(), 8))
        << r.top() << " " << haut << "-" << bas << " " << r.bottom();
  }
  f.unload();
}

TEST_F(QtHostTest, TextTypedInAnEditableComboReachesTheModel) {
  ComboForm& cf = ui::the<ComboForm>();
  cf.Combo1.add_item("Franc");
  cf.show();
  cf.Combo1.set_focus();
  auto* box = static_cast<QComboBox*>(w(cf.Combo1));
  ASSERT_NE(box->lineEdit(), nullptr);
  QTest::keyClicks(box->lineEdit(), "Euro");
  EXPECT_EQ(cf.Combo1.text(), "Euro");
  EXPECT_EQ(box->currentText(), "Euro");
  cf.unload();
}

TEST_F(QtHostTest, ADisabledButtonLooksDisabled) {
  // Black caption on a white face: enabled, some caption pixel is black; disabled, none is.
  p.Command1.set_caption("MMMMMM");
  p.Command1.set_fore_colour(ui::rgb(0, 0, 0));
  p.Command1.set_back_colour(ui::rgb(255, 255, 255));
  p.show();
  auto has_black = [&] {
    const pic::Picture shot = host.grab(p);
    QWidget* b = w(p.Command1);
    for (int y = b->y(); y < b->y() + b->height(); ++y)
      for (int x = b->x(); x < b->x() + b->width(); ++x)
        if (shot.point(x, y) == ui::rgb(0, 0, 0)) return true;
    return false;
  };
  EXPECT_TRUE(has_black());
  p.Command1.set_enabled(false);
  EXPECT_FALSE(has_black());
}

TEST_F(QtHostTest, GridPicturesFollowTheAlignmentAndFixedRowsStay) {
  p.load_form();
  p.grille.set_cols(2);
  p.grille.set_rows(30);
  p.grille.set_col_alignment(1, ui::flexAlignRightCenter);
  p.grille.set_col_alignment(0, ui::flexAlignCenterCenter);
  p.grille.set_text_matrix(0, 1, "Titre");
  p.show();
  auto* t = static_cast<QTableWidget*>(w(p.grille));
  EXPECT_TRUE(t->item(5, 1)->textAlignment() & Qt::AlignRight);
  EXPECT_TRUE(t->item(5, 0)->textAlignment() & Qt::AlignHCenter);
  p.grille.set_top_row(20);
  host.sync();
  EXPECT_FALSE(t->isRowHidden(0));
  EXPECT_TRUE(t->isRowHidden(5));
  EXPECT_FALSE(t->isRowHidden(20));
  EXPECT_EQ(t->rowAt(0), 0);
}

TEST_F(QtHostTest, AGridScrolledToAColumnKeepsItsFixedColumnsAndHoldsItsDrawingWhileRedrawIsOff) {
  p.load_form();
  p.grille.set_rows(3);
  p.grille.set_cols(12);
  p.grille.set_fixed_cols(0);
  p.show();
  auto* t = static_cast<QTableWidget*>(w(p.grille));
  // Never scrolled, a grid without fixed columns shows its first.
  EXPECT_FALSE(t->isColumnHidden(0));
  p.grille.set_fixed_cols(2);
  p.grille.set_left_col(6);
  host.sync();
  for (int c : {0, 1, 6, 11}) EXPECT_FALSE(t->isColumnHidden(c)) << c;
  for (int c : {2, 5}) EXPECT_TRUE(t->isColumnHidden(c)) << c;
  EXPECT_EQ(p.grille.col_at(960 * 2 + 10), 6);
  p.grille.set_redraw(false);
  p.grille.set_text_matrix(1, 7, "Lundi");
  host.sync();
  EXPECT_EQ(t->item(1, 7)->text(), "");
  p.grille.set_redraw(true);
  host.sync();
  EXPECT_EQ(t->item(1, 7)->text(), "Lundi");
}

// A dialog of controls as the screens lay them out: a frame with a box and a tick standing in it,
// a caption label laid over a button, a calendar.
constexpr ui::ControlDef kDialogue[] = {
    {"Frame1", 0, Kind::frame, 150, 150, 4200, 2400, "Options"},
    {"Text1", 0, Kind::text_box, 300, 450, 2400, 360, "Votre enseigne"},
    {"Check1", 0, Kind::check_box, 300, 1050, 2400, 360, "Gras"},
    {"Command1", 0, Kind::button, 300, 1650, 1800, 600},
    {"Label1", 0, Kind::label, 300, 1800, 1800, 300, "Valider", {}, "", {.alignment = ui::vbCenter, .transparent = true}},
    {"cal", 0, Kind::calendar, 150, 2700, 4200, 1200},
};

struct Dialogue : ui::Form {
  Dialogue() : Form("dialogue") {
    set_width(4500);  // framed: smaller than the offscreen screen at scale 2
    set_height(4050);
    apply(kDialogue);
    Text1.on_click = [this] {
      clicks += "T";
      Text1.set_sel_start(0);
      Text1.set_sel_length(static_cast<int>(Text1.text().size()));
    };
    Check1.on_click = [this] { clicks += "C"; };
    Command1.on_click = [this] { clicks += "B"; };
  }
  ui::Frame Frame1{*this, "Frame1"};
  ui::TextBox Text1{*this, "Text1"};
  ui::CheckBox Check1{*this, "Check1"};
  ui::Button Command1{*this, "Command1"};
  ui::Label Label1{*this, "Label1"};
  ui::Calendar cal{*this, "cal"};
  std::string clicks;
};

class QtDialogue : public QtHostTest {
 protected:
  Dialogue& d = ui::the<Dialogue>();
  void TearDown() override {
    d.unload();
    d.clicks.clear();
    QtHostTest::TearDown();
  }
  void clic(const ui::Control& c) {
    QTest::mouseClick(ui::qt_window(host, d)->windowHandle(), Qt::LeftButton, Qt::NoModifier, w(c)->geometry().center());
  }
};

// A click reaches a text box's handler (its sample text selected), a tick standing in a frame,
// and a button under a caption label that does nothing with clicks.
TEST_F(QtDialogue, ClicksReachEveryControlThroughFramesAndCaptions) {
  d.show();
  d.Frame1.zorder(0);  // the frame in front, as a page shown over its controls would be
  host.sync();
  clic(d.Text1);
  EXPECT_EQ(d.clicks, "T");
  EXPECT_EQ(static_cast<QLineEdit*>(w(d.Text1))->selectedText(), "Votre enseigne");
  EXPECT_EQ(ui::qt_window(host, d)->focusWidget(), w(d.Text1));
  clic(d.Check1);
  clic(d.Label1);
  EXPECT_EQ(d.clicks, "TCB");
  EXPECT_EQ(d.Check1.value(), ui::vbChecked);
}

// A modal dialog has its close box but no minimise or maximise box; the calendar speaks French
// whatever the program's language.
TEST_F(QtDialogue, AModalDialogHasNoMinMaxBoxesAndTheCalendarIsFrench) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  bool vu = false;
  QTimer::singleShot(0, [&] {
    QWidget* f = ui::qt_window(host, d);
    vu = f != nullptr;
    if (f) {
      EXPECT_FALSE(f->windowFlags() & Qt::WindowMinimizeButtonHint);
      EXPECT_FALSE(f->windowFlags() & Qt::WindowMaximizeButtonHint);
      EXPECT_TRUE(f->windowFlags() & Qt::WindowCloseButtonHint);
      auto* cal = static_cast<QCalendarWidget*>(w(d.cal));
      EXPECT_EQ(cal->locale().monthName(12), "décembre");
      EXPECT_EQ(cal->locale().dayName(1, QLocale::ShortFormat), "lun.");
      EXPECT_EQ(cal->firstDayOfWeek(), Qt::Monday);
    }
    d.unload();
  });
  d.show_modal();
  QLocale::setDefault(QLocale::system());
  EXPECT_TRUE(vu);
}

// A window of the fixed dialog style is a dialog shown modeless too (the launcher's window): no
// minimise or maximise box, a fixed size; a titled window of another style keeps its boxes.
TEST_F(QtDialogue, AFixedDialogShownModelessHasNoMinMaxBoxes) {
  for (const int style : {3, 2}) {
    SCOPED_TRACE(style);
    d.load_form();
    d.set_border_style(style);
    d.show();
    host.sync();
    QWidget* f = ui::qt_window(host, d);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(bool(f->windowFlags() & Qt::WindowMaximizeButtonHint), style != 3);
    EXPECT_EQ(f->minimumSize() == f->maximumSize(), style == 3);
    d.unload();
  }
}

// A panel: a frame holding a caption and a box, laid over a field of the window that it does
// not hold, as a screen's entry panel is laid over its list.
constexpr ui::ControlDef kPanneau[] = {
    {"Champ", 0, Kind::text_box, 300, 300, 3000, 360},
    {"Cadre", 0, Kind::frame, 150, 150, 4200, 2400, "Saisie", {}, "", {.back = 0xC0FFC0}},
    {"Legende", 0, Kind::label, 300, 1200, 3000, 300, "Montant", {}, "", {.transparent = true}},
    {"Montant", 0, Kind::text_box, 300, 1650, 3000, 360},
};

struct Panneau : ui::Form {
  Panneau() : Form("panneau") {
    set_width(4500);
    set_height(3000);
    set_border_style(0);
    apply(kPanneau);
    Legende.set_holder(&Cadre);
    Montant.set_holder(&Cadre);
    Champ.on_click = [this] { clics += "C"; };
  }
  ui::TextBox Champ{*this, "Champ"};
  ui::Frame Cadre{*this, "Cadre"};
  ui::Label Legende{*this, "Legende"};
  ui::TextBox Montant{*this, "Montant"};
  std::string clics;
};

// A hidden frame hides what it holds, whatever their own visibility; shown and brought to the
// front, it hides the field under it, takes the click that falls there, and keeps its members
// above it.
TEST_F(QtHostTest, AFrameHoldingControlsHidesThemWithItAndCoversWhatLiesUnder) {
  Panneau& f = ui::the<Panneau>();
  f.show();
  f.Cadre.set_visible(false);
  host.sync();
  EXPECT_TRUE(f.Montant.visible());
  EXPECT_FALSE(f.Montant.shown());
  EXPECT_FALSE(w(f.Montant)->isVisible());
  EXPECT_FALSE(w(f.Legende)->isVisible());
  EXPECT_TRUE(w(f.Champ)->isVisible());

  f.Cadre.set_visible(true);
  f.Champ.zorder(0);
  f.Cadre.zorder(0);  // the panel comes to the front: its members with it
  host.sync();
  QWidget* fenetre = ui::qt_window(host, f);
  EXPECT_TRUE(w(f.Montant)->isVisible());
  const QObjectList& pile = fenetre->children();
  EXPECT_GT(pile.indexOf(w(f.Montant)), pile.indexOf(w(f.Cadre)));
  EXPECT_GT(pile.indexOf(w(f.Legende)), pile.indexOf(w(f.Cadre)));
  EXPECT_GT(pile.indexOf(w(f.Cadre)), pile.indexOf(w(f.Champ)));
  const QImage image = fenetre->grab().toImage();
  const QPoint sous_le_panneau = w(f.Champ)->geometry().center();
  const QColor vu = image.pixelColor(sous_le_panneau);  // the frame's colour, as the style shades it
  EXPECT_NEAR(vu.red(), 0xC0, 8);
  EXPECT_NEAR(vu.green(), 0xFF, 8);
  EXPECT_NEAR(vu.blue(), 0xC0, 8);
  EXPECT_EQ(fenetre->childAt(w(f.Montant)->geometry().center()), w(f.Montant));
  QTest::mouseClick(fenetre->windowHandle(), Qt::LeftButton, Qt::NoModifier, sous_le_panneau);
  EXPECT_EQ(f.clics, "");
  f.unload();
}

}  // namespace
