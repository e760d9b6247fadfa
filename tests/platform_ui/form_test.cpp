// The form model and the headless host: control tables, arrays, keys, modal forms, timers.
#include <gtest/gtest.h>

#include "platform/ui/headless.h"
#include "platform/ui/ui.h"

namespace {

using ui::Kind;

// Rows sharing a name form one array, told apart by the second field: the two bt rows become bt(0)
// and bt(1). Timer1 starts disabled, while Timer2 runs as soon as the form is loaded.
constexpr ui::ControlDef kSample[] = {
    {"Label1", 0, Kind::label, 120, 90, 3000, 285, "Quantité ?", {"Arial", 12, true}},
    {"Text1", 0, Kind::text_box, 120, 480, 3000, 345, "12", {}, "2", {.max_length = 5}},
    {"bt", 0, Kind::button, 120, 900, 1095, 495, "Zéro"},
    {"bt", 1, Kind::button, 1320, 900, 1095, 495, "Un", {}, "", {.visible = false}},
    {"Timer1", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.enabled = false, .interval = 300}},
    {"Timer2", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.interval = 200}},
};

class Sample : public ui::Form {
 public:
  Sample() : Form("sample") {
    set_key_preview(true);
    // The control members below are initialised before this body runs, so the table finds them by
    // name; the handlers can be set on them here for the same reason.
    apply(kSample);
    bt.on_click = [this](int i) { clicks += std::to_string(i); };
    Timer1.on_timer = [this] { ticks += "1@" + std::to_string(ui::host().now_ms()) + " "; };
    Timer2.on_timer = [this] {
      ticks += "2@" + std::to_string(ui::host().now_ms()) + " ";
      // Unloads the form from inside its own timer event, which is how a modal showing ends
      // without a responder closing it.
      if (unload_on_tick) unload();
    };
  }
  ui::Label Label1{*this, "Label1"};
  ui::TextBox Text1{*this, "Text1"};
  ui::ControlArray<ui::Button> bt{*this, "bt"};
  ui::Timer Timer1{*this, "Timer1"};
  ui::Timer Timer2{*this, "Timer2"};
  // These records belong to the form object and outlast an unload, so one test can count several
  // loads; TearDown must empty them for the next test.
  std::string clicks, ticks, loads;
  std::function<void(int&)> preview;
  bool hide_at_load = false, unload_on_tick = false;

 protected:
  void load() override {
    loads += "L";
    if (hide_at_load) hide();
  }
  // The key comes by reference: what the hook writes is what the focused control receives, and 0
  // drops it.
  void form_key_press(int& k) override {
    if (preview) preview(k);
  }
};

class FormTest : public ::testing::Test {
 protected:
  // Declared before the form reference so that the host is in place first. TearDown runs before
  // members are destroyed, so the form is unloaded while its host still stands.
  ui::HeadlessScope host;
  Sample& f = ui::the<Sample>();
  void TearDown() override {
    f.unload();
    f.preview = nullptr;
    f.clicks = f.ticks = f.loads = "";
    f.hide_at_load = f.unload_on_tick = false;
  }
};

TEST_F(FormTest, TableLaysOutControlsAndUnloadRestoresDesign) {
  f.show();
  EXPECT_EQ(f.Label1.left(), 120);
  EXPECT_EQ(f.Label1.font().name, "Arial");
  EXPECT_TRUE(f.Label1.font().bold);
  EXPECT_EQ(f.Text1.text(), "12");
  EXPECT_EQ(f.Text1.tag(), "2");
  EXPECT_FALSE(f.bt[1].visible());
  EXPECT_EQ(&f.control("bt", 1), &f.bt[1]);

  f.Text1.set_text("changed");
  f.bt[1].set_visible(true);
  // An element loaded at run time copies the design of bt(0), caption included, but starts hidden.
  ui::Button& extra = f.bt.load(5);
  EXPECT_FALSE(extra.visible());
  EXPECT_EQ(extra.caption(), "Zéro");
  EXPECT_EQ(extra.full_name(), "bt(5)");
  f.unload();
  f.show();
  // One L for each load: showing after an unload runs load() again.
  EXPECT_EQ(f.loads, "LL");
  EXPECT_EQ(f.Text1.text(), "12");
  EXPECT_FALSE(f.bt[1].visible());
  EXPECT_FALSE(f.bt.exists(5));
  // Indexing a missing element throws; it does not create one.
  EXPECT_THROW(f.bt[7], ui::Error);
}

TEST(FormTable, UnknownOrMistypedRowIsAnError) {
  struct Bad : ui::Form {
    explicit Bad(const ui::ControlDef& row) : Form("bad") { apply(std::span(&row, 1)); }
    ui::Label Label1{*this, "Label1"};
  };
  // No member is called Label9; the next row has a known name but the wrong kind.
  EXPECT_THROW(Bad({"Label9", 0, Kind::label, 0, 0, 10, 10}), ui::Error);
  EXPECT_THROW(Bad({"Label1", 0, Kind::text_box, 0, 0, 10, 10}), ui::Error);
}

TEST_F(FormTest, KeysGoToTheFormFirstAndMayBeChangedOrSwallowed) {
  f.show();
  f.Text1.set_focus();
  f.Text1.set_sel_start(0);
  // The whole "12" is selected, so the first character typed replaces it.
  f.Text1.set_sel_length(2);
  f.preview = [](int& k) {
    if (k == 'x') k = 0;
    else if (k >= 'a' && k <= 'z') k -= 32;
  };
  ui::Driver d(f);
  // The a becomes A (97 - 32 = 65), x is swallowed, b becomes B, and é passes unchanged, being
  // outside a to z.
  d.type("axbé");
  EXPECT_EQ(f.Text1.text(), "ABé");
  // The limit counts characters, not UTF-8 bytes: "ABé" has room for C and D, then e and f are
  // dropped.
  d.type("cdef");  // max length 5
  EXPECT_EQ(f.Text1.text(), "ABéCD");
  // Backspace removes D, Home moves to the start, and Delete removes A.
  d.key(ui::vbKeyBack).key(ui::vbKeyHome).key(ui::vbKeyDelete);
  EXPECT_EQ(f.Text1.text(), "BéC");
  d.key(ui::vbKeyTab);
  EXPECT_EQ(f.active_control(), &f.bt[0]);
  // A space typed on the focused button clicks it.
  d.type(" ");
  EXPECT_EQ(f.clicks, "0");
}

// Ctrl+A, Shift+Home and Shift+End select as a classic text box does; typing replaces them.
TEST_F(FormTest, TextBoxSelectionKeys) {
  f.show();
  f.Text1.set_focus();
  ui::Driver d(f);
  struct Cas {
    int debut, touche, shift;
    int sel_start, sel_length;
  };
  // Positions count characters, so "aéb" has length 3: Shift+End from 1 selects 1 to 3, giving
  // start 1 and length 2.
  for (const Cas& c : {Cas{1, ui::vbKeyA, ui::vbCtrlMask, 0, 3}, Cas{2, ui::vbKeyHome, ui::vbShiftMask, 0, 2},
                       Cas{1, ui::vbKeyEnd, ui::vbShiftMask, 1, 2}, Cas{2, ui::vbKeyHome, 0, 0, 0},
                       Cas{1, ui::vbKeyEnd, 0, 3, 0}}) {
    SCOPED_TRACE(c.touche);
    f.Text1.set_text("aéb");
    f.Text1.set_sel_start(c.debut);
    d.key(c.touche, c.shift);
    EXPECT_EQ(f.Text1.sel_start(), c.sel_start);
    EXPECT_EQ(f.Text1.sel_length(), c.sel_length);
  }
  f.Text1.set_text("aéb");
  d.key(ui::vbKeyA, ui::vbCtrlMask).type("z");
  EXPECT_EQ(f.Text1.text(), "z");
  // The characters Ctrl+A and Delete come with (1 and 127) type nothing.
  f.Text1.set_sel_start(1);
  d.type(std::string("\x01\x7f", 2));
  EXPECT_EQ(f.Text1.text(), "z");
}

TEST_F(FormTest, ClickingAHiddenControlIsATestError) {
  f.show();
  ui::Driver d(f);
  EXPECT_THROW(d.click("bt", 1), ui::Error);
  d.click("bt", 0);
  EXPECT_EQ(f.clicks, "0");
}

TEST_F(FormTest, ModalWithoutResponderFailsAtOnceNamingFormAndText) {
  try {
    f.show_modal();
    FAIL() << "no error";
  } catch (const ui::ModalError& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("sample"), std::string::npos) << what;
    EXPECT_NE(what.find("Quantité ?"), std::string::npos) << what;
  }
  // The failed showing also unloads the form.
  EXPECT_FALSE(f.loaded());
}

TEST_F(FormTest, ResponderAnswersAndAFormLeftOpenIsAnError) {
  host->respond("sample", [](ui::Driver& d) {
    // End puts the caret after "12", so the 3 is appended.
    d.focus("Text1").key(ui::vbKeyEnd).type("3");
    EXPECT_EQ(d.text("Text1"), "123");
    d.form().unload();
  });
  f.show_modal();
  EXPECT_EQ(f.Text1.text(), "123");  // readable after closing, until the next load
  host->respond("sample", [](ui::Driver&) {});
  EXPECT_THROW(f.show_modal(), ui::ModalError);
  // Both showings are logged, the failed one included.
  EXPECT_EQ(host->modal_log().size(), 2u);
}

TEST_F(FormTest, AFormHiddenAtLoadWaitsUnseenUntilUnloaded) {
  f.hide_at_load = true;
  f.unload_on_tick = true;
  // Starts true, so that only the responder can make it false.
  bool seen = true;
  host->respond("sample", [&](ui::Driver& d) {
    seen = d.form().visible();
    EXPECT_TRUE(d.form().modal_hidden());
    d.wait(150);  // the timer that closes it is not due yet
  });
  EXPECT_THROW(f.show_modal(), ui::ModalError);  // a hidden modal form left loaded is still open
  EXPECT_FALSE(seen);
  host->respond("sample", [&](ui::Driver& d) {
    seen = d.form().visible();
    // Timer2 is due 200 ms after loading, so this wait reaches the tick that unloads the form,
    // where 150 did not.
    d.wait(200);
  });
  f.show_modal();
  EXPECT_FALSE(seen);
  EXPECT_FALSE(f.loaded());
  EXPECT_FALSE(f.modal_hidden());

  // Modeless: the showing that loads it leaves it hidden, the next one shows it.
  f.unload_on_tick = false;
  f.show();
  EXPECT_TRUE(f.loaded());
  EXPECT_FALSE(f.visible());
  f.show();
  EXPECT_TRUE(f.visible());
  f.unload();

  // Loaded first, then shown modally: the showing did not load it, so it shows.
  f.load_form();
  host->respond("sample", [&](ui::Driver& d) {
    seen = d.form().visible();
    d.form().unload();
  });
  f.show_modal();
  EXPECT_TRUE(seen);
  // Two modal showings, the first show() and load_form() each loaded the form; the second show()
  // did not.
  EXPECT_EQ(f.loads, "LLLL");
}

TEST_F(FormTest, VirtualClockFiresTimersInOrderWhileLoaded) {
  f.show();
  // Timer2 fires at 200 and 400; its next tick, at 600, stays pending.
  host->advance(450);
  EXPECT_EQ(f.ticks, "2@200 2@400 ");
  f.Timer1.set_enabled(true);  // due at 750
  host->advance(400);          // to 850
  // Ticks of both timers come in order of due time, not timer by timer.
  EXPECT_EQ(f.ticks, "2@200 2@400 2@600 1@750 2@800 ");
  f.unload();
  f.ticks.clear();
  // Long enough for ten Timer2 ticks, had the unload not stopped it.
  host->advance(2000);
  EXPECT_EQ(f.ticks, "");
}

}  // namespace
