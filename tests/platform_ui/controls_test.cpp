// Control models: grid, drawing surface, lists, option groups, file lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/ui/headless.h"
#include "platform/ui/ui.h"
#include "tests/support/tempdir.h"

namespace {

// Each control is built with its form and a name; ui::Driver finds controls by that name, as in
// click("opt2").
struct Board : ui::Form {
  Board() : Form("board") {}
  ui::Grid grille{*this, "grille"};
  ui::PictureBox dessin{*this, "dessin"};
  ui::Image vignette{*this, "vignette"};
  ui::ListBox liste{*this, "liste"};
  ui::ComboBox combo{*this, "combo"};
  ui::OptionButton opt1{*this, "opt1"}, opt2{*this, "opt2"}, opt3{*this, "opt3"};
  ui::CheckBox coche{*this, "coche"};
  ui::FileListBox fichiers{*this, "fichiers"};
  ui::Calendar cal{*this, "cal"};
};

// Members are built in order, so the headless host exists before the board is asked for. TearDown
// unloads the board while the host is still there.
class ControlsTest : public ::testing::Test {
 protected:
  ui::HeadlessScope host;
  Board& b = ui::the<Board>();
  void SetUp() override { b.show(); }
  void TearDown() override { b.unload(); }
};

TEST_F(ControlsTest, GridKeepsCellsAcrossResizesAndChecksBounds) {
  ui::Grid& g = b.grille;
  g.set_cols(3);
  g.set_rows(2);
  g.set_text_matrix(0, 1, "Libellé");
  // Tabs separate the cells, so the leading one leaves column 0 empty and "Café" goes to column 1.
  // The two rows set above are kept, and the added ones become rows 2 and 3.
  g.add_item("\tCafé\t1.20");
  g.add_item("\tThé");
  EXPECT_EQ(g.rows(), 4);
  EXPECT_EQ(g.text_matrix(2, 1), "Café");
  EXPECT_EQ(g.text_matrix(2, 2), "1.20");
  EXPECT_EQ(g.text_matrix(3, 2), "");
  g.set_cell_back_colour(2, 1, ui::rgb(255, 0, 0));
  g.set_col_width(2, 900);
  g.set_col_alignment(2, ui::flexAlignRightCenter);
  // Removing the blank row 1 moves "Café" from row 2 to row 1, and its cell colour must move with
  // it.
  g.remove_item(1);
  EXPECT_EQ(g.text_matrix(1, 1), "Café");
  EXPECT_EQ(g.cell_back_colour(1, 1), ui::rgb(255, 0, 0));
  g.set_rows(5);
  EXPECT_EQ(g.text_matrix(1, 1), "Café");
  // With 5 rows and 3 columns the last valid indices are 4 and 2, so 5 and 3 are the first ones
  // refused.
  EXPECT_THROW(g.text_matrix(5, 0), ui::Error);
  EXPECT_THROW(g.set_col_width(3, 10), ui::Error);
  int clicked = 0;
  g.on_click = [&] { ++clicked; };
  g.click_cell(2, 1);
  EXPECT_EQ(g.text(), "Thé");
  EXPECT_EQ(clicked, 1);
  // Emptied, it has no current cell and no text, and reading it is no fault.
  g.set_rows(0);
  EXPECT_EQ(g.text(), "");
  EXPECT_THROW(g.text_matrix(0, 1), ui::Error);
}

// Laid out without fixed rows, a grid shows its row 0 first (the operator chooser's users 01
// and 11); a grid scrolled further stays where it is.
TEST_F(ControlsTest, GridWithoutFixedRowsShowsRowZeroFirst) {
  b.grille.set_fixed_rows(0);
  b.grille.set_rows(10);
  EXPECT_EQ(b.grille.top_row(), 0);
  b.grille.set_top_row(5);
  b.grille.set_rows(12);
  EXPECT_EQ(b.grille.top_row(), 5);
  // Row 5 already lies below the new fixed row, so the view has no reason to move.
  b.grille.set_fixed_rows(1);
  EXPECT_EQ(b.grille.top_row(), 5);
}

// Sized first and its fixed row taken away after (the kitchen routing grid): row 0 is in view
// and a click on the first row picks it.
TEST_F(ControlsTest, GridWhoseFixedRowGoesAfterSizingShowsRowZero) {
  b.grille.set_rows(20);
  b.grille.set_fixed_rows(0);
  EXPECT_EQ(b.grille.top_row(), 0);
  EXPECT_EQ(b.grille.row_at(10), 0);
}

TEST_F(ControlsTest, DrawingSurfaceReadsBackAndSavesBmp) {
  testsupport::TempDir dir;
  ui::PictureBox& p = b.dessin;
  // Coordinates are in twips, 15 to the pixel: 1500 makes a surface 100 pixels wide, and 150 is
  // pixel 10, the one read back from the saved file.
  p.move(0, 0, 1500, 1500);
  p.set_back_colour(ui::rgb(255, 255, 255));
  p.cls();
  p.pset(150, 150, ui::rgb(255, 0, 0));
  p.line(0, 750, 1485, 750, ui::rgb(0, 0, 255));
  // Filled and drawn after the line, the circle covers it at the centre. It spans 450 to 1050, so
  // the line still shows at x = 30.
  p.circle(750, 750, 300, ui::rgb(0, 128, 0), true);
  EXPECT_EQ(p.point(150, 150), ui::rgb(255, 0, 0));
  EXPECT_EQ(p.point(30, 750), ui::rgb(0, 0, 255));
  EXPECT_EQ(p.point(750, 750), ui::rgb(0, 128, 0));
  EXPECT_EQ(p.point(30, 30), ui::rgb(255, 255, 255));
  ASSERT_TRUE(p.save_bmp(dir.file("d.bmp")));
  pic::Picture back;
  ASSERT_TRUE(back.load(dir.file("d.bmp")));
  EXPECT_EQ(back.width(), 100);
  EXPECT_EQ(back.point(10, 10), ui::rgb(255, 0, 0));
}

// A picture left for later is drawn once, when first read or drawn over, and is then the one
// set; a picture set meanwhile replaces it undrawn. An image whose size follows its picture takes
// it at once.
TEST_F(ControlsTest, APictureLeftForLaterIsDrawnOnceWhenFirstRead) {
  int faites = 0;
  // The counter is captured by reference, so it tells how often the picture was really made.
  auto rouge = [&faites] {
    ++faites;
    return pic::Picture(4, 4, ui::rgb(255, 0, 0));
  };
  ui::PictureBox& p = b.dessin;
  p.move(0, 0, 1500, 1500);
  p.set_picture_later(rouge);
  EXPECT_EQ(faites, 0);
  // This first read makes the picture; the two reads after it use the same one, and the count
  // stays at 1.
  EXPECT_EQ(p.picture().width(), 4);
  EXPECT_EQ(p.point(15, 15), ui::rgb(255, 0, 0));
  EXPECT_EQ(p.surface().point(0, 0), ui::rgb(255, 0, 0));
  EXPECT_EQ(faites, 1);

  p.set_picture_later(rouge);
  // Drawing over a waiting picture has to make it first, or the red around the new pixel would be
  // lost. Pixel (1,1) turns blue and pixel (2,2) keeps the picture's red.
  p.pset(15, 15, ui::rgb(0, 0, 255));
  EXPECT_EQ(faites, 2);
  EXPECT_EQ(p.point(15, 15), ui::rgb(0, 0, 255));
  EXPECT_EQ(p.point(30, 30), ui::rgb(255, 0, 0));

  p.set_picture_later(rouge);
  p.set_picture(pic::Picture(2, 2, ui::rgb(0, 255, 0)));
  EXPECT_EQ(p.point(0, 0), ui::rgb(0, 255, 0));
  p.set_picture_later(rouge);
  // Clearing does not make the waiting picture either, so the count is still 2 after both
  // set_picture and cls.
  p.cls();
  EXPECT_EQ(faites, 2);

  b.vignette.set_picture_later(rouge);
  EXPECT_EQ(faites, 3);
  EXPECT_EQ(b.vignette.width(), 4 * 15);
}

// A dotted line leaves every other pixel; back to solid, the line is whole again.
TEST_F(ControlsTest, DottedLinesLeaveGaps) {
  ui::PictureBox& p = b.dessin;
  p.move(0, 0, 1500, 1500);
  p.set_back_colour(ui::rgb(255, 255, 255));
  p.cls();
  p.set_recording(true);
  // A width of 5 shows that dots ignore it: the line is on pixel row 10, and row 11, at 165, must
  // stay white.
  p.set_draw_width(5);
  p.set_draw_style(ui::vbDot);
  p.line(0, 150, 1485, 150, ui::rgb(0, 0, 255));
  EXPECT_EQ(p.point(0, 150), ui::rgb(0, 0, 255));
  EXPECT_EQ(p.point(15, 150), ui::rgb(255, 255, 255));
  EXPECT_EQ(p.point(30, 150), ui::rgb(0, 0, 255));
  EXPECT_EQ(p.point(30, 165), ui::rgb(255, 255, 255));  // one pixel whatever the width
  p.set_draw_style(ui::vbSolid);
  p.line(0, 600, 1485, 600, ui::rgb(0, 0, 255));
  EXPECT_EQ(p.point(15, 600), ui::rgb(0, 0, 255));
  // Recording began after cls, so it holds the two lines alone, each with the style in force when
  // it was drawn.
  ASSERT_EQ(p.recorded().size(), 2u);
  EXPECT_EQ(p.recorded()[0].draw_style, ui::vbDot);
  EXPECT_EQ(p.recorded()[1].draw_style, ui::vbSolid);
  p.set_draw_width(1);
  p.set_recording(false);
}

TEST_F(ControlsTest, ListsSortWithoutCaseAndKeepItemData) {
  ui::ListBox& l = b.liste;
  l.set_sorted(true);
  for (const char* s : {"poire", "Abricot", "banane"}) {
    l.add_item(s);
    // A sorted list chooses the place itself, so new_index is the way to attach data to the item
    // just added. Here the data is the text's length, 6 for "banane".
    l.set_item_data(l.new_index(), static_cast<int>(std::string(s).size()));
  }
  EXPECT_EQ(l.list(0), "Abricot");
  EXPECT_EQ(l.list(2), "poire");
  EXPECT_EQ(l.item_data(1), 6);
  int clicks = 0;
  l.on_click = [&] { ++clicks; };
  l.set_list_index(2);
  EXPECT_EQ(l.text(), "poire");
  EXPECT_EQ(clicks, 1);
  // The chosen item keeps its choice when one before it goes: its index drops from 2 to 1.
  l.remove_item(0);
  EXPECT_EQ(l.list_index(), 1);
  b.combo.add_item("Espèces");
  b.combo.pick(0);
  EXPECT_EQ(b.combo.text(), "Espèces");

  // Setting a combo box's index copies the item into its text before its click runs, through a
  // reference to the list too; -1 leaves the text as typed.
  b.combo.add_item("Chèque");
  std::string vu_au_clic;
  b.combo.on_click = [&] { vu_au_clic = b.combo.text(); };
  b.combo.set_text("typé");
  ui::ListBox& liste = b.combo;
  liste.set_list_index(1);
  EXPECT_EQ(b.combo.text(), "Chèque");
  EXPECT_EQ(vu_au_clic, "Chèque");
  b.combo.set_list_index(-1);
  EXPECT_EQ(b.combo.text(), "Chèque");
}

// The items of a list joined by "|".
std::string items(const ui::ListBox& l) {
  std::string out;
  for (int i = 0; i < l.list_count(); ++i) out += (i ? "|" : "") + l.list(i);
  return out;
}

TEST_F(ControlsTest, ListsKeepTheirOrderThroughEveryChange) {
  // The steps run on an emptied, unsorted list; order is then compared with items(), and the two
  // numbers with the chosen index and the index of the last addition.
  struct Case {
    const char* name;
    std::function<void(ui::ListBox&)> steps;
    const char* order;
    int list_index, new_index;
  };
  const Case cases[] = {
      {"equal keys in the order they came",
       [](ui::ListBox& l) {
         l.set_sorted(true);
         // A new item goes after those equal to it without case, so "POMME" and "Pomme" follow
         // "pomme".
         for (const char* s : {"pomme", "Abricot", "POMME", "abricot", "Pomme"}) l.add_item(s);
       },
       "Abricot|abricot|pomme|POMME|Pomme", -1, 4},
      // Only ASCII letters are lowered: the accented ones sort by their bytes, after "z".
      {"accents and case",
       [](ui::ListBox& l) {
         l.set_sorted(true);
         // É stays as it is when lowered, so "Élan" and "ÉLAN" are equal keys and keep their order
         // of arrival. In UTF-8, É is C3 89 and é is C3 A9, which puts "école" last.
         for (const char* s : {"zèbre", "Élan", "école", "Eau", "abc", "ÉLAN"}) l.add_item(s);
       },
       "abc|Eau|zèbre|Élan|ÉLAN|école", -1, 4},
      {"at a position when not sorted",
       [](ui::ListBox& l) {
         l.add_item("a");
         l.add_item("b");
         l.add_item("c", 1);
         l.add_item("d", 0);
         // The list holds four items here, so position 4 is the end and still allowed; -1 also
         // means the end.
         l.add_item("e", 4);
         l.add_item("f", -1);
       },
       "d|a|c|b|e|f", -1, 5},
      {"a sorted list ignores the position",
       [](ui::ListBox& l) {
         l.set_sorted(true);
         l.add_item("b");
         l.add_item("a", 1);
       },
       "a|b", -1, 0},
      {"removed then added",
       [](ui::ListBox& l) {
         l.set_sorted(true);
         for (const char* s : {"c", "a", "b"}) l.add_item(s);
         l.remove_item(1);
         l.add_item("B");
       },
       "a|B|c", -1, 1},
      // Items out of order take a new one where the halving search finds its place.
      {"sorted set after the fill",
       [](ui::ListBox& l) {
         for (const char* s : {"c", "a", "b"}) l.add_item(s);
         // Setting the flag does not reorder what is already there; it only decides where later
         // items go.
         l.set_sorted(true);
         l.add_item("bb");
         // The list is now c, a, b, bb. The search finds "a0" below "b" at 2, then above "a" at 1,
         // and so inserts it at 2.
         l.add_item("a0");
       },
       "c|a|a0|b|bb", -1, 2},
      {"a text changed in place",
       [](ui::ListBox& l) {
         l.set_sorted(true);
         for (const char* s : {"a", "b", "c"}) l.add_item(s);
         // The changed text stays at its index even in a sorted list, leaving z, b, c out of order
         // for the next addition.
         l.set_list(0, "z");
         l.add_item("a");
         // Setting the text chooses the item that equals it without case, here "z" at index 1.
         l.set_text("Z");
       },
       "a|z|b|c", 1, 0},
      {"sorted cleared by the flag",
       [](ui::ListBox& l) {
         l.set_sorted(true);
         for (const char* s : {"b", "a"}) l.add_item(s);
         l.set_sorted(false);
         l.add_item("0");
       },
       "a|b|0", -1, 2},
      {"the chosen item follows its place",
       [](ui::ListBox& l) {
         l.set_sorted(true);
         for (const char* s : {"b", "d"}) l.add_item(s);
         l.set_list_index(1);
         l.add_item("a");
         l.add_item("e");
         l.add_item("D");
         // The choice on "d" went from 1 to 2 when "a" came in and returns to 1 here. new_index
         // stays at 3, where "D" was inserted, although "D" is now at 2.
         l.remove_item(0);
       },
       "b|d|D|e", 1, 3},
      {"cleared then filled",
       [](ui::ListBox& l) {
         l.set_sorted(true);
         for (const char* s : {"b", "a"}) l.add_item(s);
         l.set_list_index(0);
         l.clear();
         l.add_item("c");
         l.add_item("C");
       },
       "c|C", -1, 1},
  };
  b.liste.on_click = {};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::ListBox& l = b.liste;
    l.clear();
    l.set_sorted(false);
    c.steps(l);
    EXPECT_EQ(items(l), c.order);
    EXPECT_EQ(l.list_index(), c.list_index);
    EXPECT_EQ(l.new_index(), c.new_index);
  }
  b.liste.clear();
  b.liste.set_sorted(false);
  b.liste.add_item("a");
  // With one item, position 1 would be the end, so 2 is refused. Both refused calls must leave the
  // list as it was.
  EXPECT_THROW(b.liste.add_item("b", 2), ui::Error);
  EXPECT_THROW(b.liste.remove_item(1), ui::Error);
  EXPECT_EQ(items(b.liste), "a");
}

// A list of thousands of items, changed at random, against the plain list it must match: every
// item in its place with its data and its mark, the same chosen and new indices.
TEST_F(ControlsTest, ALongListMatchesThePlainListItReplaces) {
  // The reference model: a plain vector with the same rules, simple enough to check by eye.
  struct Plain {
    struct Item {
      std::string text;
      int data = 0;
      bool selected = false;
    };
    std::vector<Item> items;
    int list_index = -1, new_index = -1;
    bool sorted = false;
    static std::string lower(std::string s) {
      // The cast matters because std::tolower is undefined for negative values, which the bytes of
      // accented letters have where char is signed.
      for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      return s;
    }
    void add(const std::string& t, int at) {
      int pos = static_cast<int>(items.size());
      if (sorted)
        pos =
            static_cast<int>(std::upper_bound(items.begin(), items.end(), lower(t),
                                              [](const std::string& k, const Item& it) { return k < lower(it.text); }) -
                             items.begin());
      else if (at >= 0)
        pos = at;
      items.insert(items.begin() + pos, Item{t});
      // An item inserted at or before the chosen one pushes it down by one.
      if (list_index >= pos) ++list_index;
      new_index = pos;
    }
    void remove(int i) {
      items.erase(items.begin() + i);
      if (list_index == i)
        list_index = -1;
      else if (list_index > i)
        --list_index;
    }
  } plain;
  ui::ListBox& l = b.liste;
  l.set_multi_select(1);
  // A fixed seed repeats the same run each time. The numbers are reduced with % because
  // std::uniform_int_distribution may give other values with another library.
  std::mt19937 random(20240514);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const char* const letters[] = {"a", "A", "b", "B", "c", "é", "É", " "};
  auto text = [&] {
    std::string t;
    // One to three letters from so small a set give many equal keys, some differing only in case.
    for (int k = 1 + pick(3); k > 0; --k) t += letters[pick(8)];
    return t;
  };
  // An ASSERT leaves only this lambda, so the loop has to ask HasFatalFailure itself in order to
  // stop.
  auto same = [&] {
    ASSERT_EQ(l.list_count(), static_cast<int>(plain.items.size()));
    for (int i = 0; i < l.list_count(); ++i) {
      const auto& it = plain.items[static_cast<size_t>(i)];
      ASSERT_EQ(l.list(i), it.text) << i;
      ASSERT_EQ(l.item_data(i), it.data) << i;
      ASSERT_EQ(l.selected(i), it.selected) << i;
    }
    ASSERT_EQ(l.list_index(), plain.list_index);
    ASSERT_EQ(l.new_index(), plain.new_index);
  };
  for (int step = 1; step <= 8000; ++step) {
    const int n = l.list_count(), kind = pick(100);
    if (step == 4000) {
      l.clear();
      plain.items.clear();
      // new_index is not reset: the comparison at the end of this same step expects the list to
      // keep it through clear().
      plain.list_index = -1;
    } else if (kind < 75 || n == 0) {
      const std::string t = text();
      // One time in three the item goes to the end, otherwise to any place from 0 to n. An empty
      // list always comes here, so pick(n) below never divides by zero.
      const int at = pick(3) == 0 ? -1 : pick(n + 1);
      l.add_item(t, at);
      // The step number tells apart items with equal text, so a swap between them would show.
      l.set_item_data(l.new_index(), step);
      plain.add(t, at);
      plain.items[static_cast<size_t>(plain.new_index)].data = step;
    } else if (kind < 87) {
      const int i = pick(n);
      l.remove_item(i);
      plain.remove(i);
    } else if (kind < 93) {
      const int i = pick(n);
      const std::string t = text();
      // In a sorted list this can break the order, and later additions must still land where
      // std::upper_bound puts them in the model.
      l.set_list(i, t);
      plain.items[static_cast<size_t>(i)].text = t;
    } else if (kind < 96) {
      const int i = pick(n);
      l.set_selected(i, true);
      plain.items[static_cast<size_t>(i)].selected = true;
      // Marking an item also makes it the chosen one.
      plain.list_index = i;
    } else if (kind < 97) {
      plain.sorted = !plain.sorted;
      l.set_sorted(plain.sorted);
    }
    if (step % 500 == 0) {
      same();
      if (HasFatalFailure()) break;
    }
  }
  same();
  l.set_multi_select(0);
}

TEST_F(ControlsTest, OptionButtonsExcludeEachOtherWithinTheirContainer) {
  // With opt3 in another container, the click on opt2 clears opt1 and leaves opt3 set.
  b.opt3.set_container("Frame2");
  b.opt1.set_value(true);
  b.opt3.set_value(true);
  ui::Driver(b).click("opt2");
  EXPECT_FALSE(b.opt1.value());
  EXPECT_TRUE(b.opt2.value());
  EXPECT_TRUE(b.opt3.value());
  // Each click flips the box, so three from unchecked end on checked.
  ui::Driver(b).click("coche").click("coche").click("coche");
  EXPECT_EQ(b.coche.value(), ui::vbChecked);
}

TEST_F(ControlsTest, FileListMatchesPatternsWithoutCase) {
  testsupport::TempDir dir;
  for (const char* n : {"a.TXT", "b.csv", "c.bmp"}) testsupport::write_all(dir.file(n), "x");
  // Semicolons separate the patterns; "c.bmp" matches neither and is left out.
  b.fichiers.set_pattern("*.txt;*.CSV");
  b.fichiers.set_path(dir.path());
  ASSERT_EQ(b.fichiers.list_count(), 2);
  EXPECT_EQ(b.fichiers.list(0), "a.TXT");
  EXPECT_EQ(b.fichiers.list(1), "b.csv");
}

TEST_F(ControlsTest, CalendarShowsTheMonthOfItsDate) {
  // It starts zeroed, so the comparison below also proves that the handler ran.
  ui::CalendarDate picked{};
  b.cal.on_date_click = [&](ui::CalendarDate d) { picked = d; };
  b.cal.pick({2026, 2, 28});
  EXPECT_EQ(picked, (ui::CalendarDate{2026, 2, 28}));
  EXPECT_EQ(b.cal.shown_month(), 2);
}

}  // namespace
