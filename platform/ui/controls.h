// The control kinds the screens use. Each keeps its own state as plain data; the host draws
// it and reports the user's acts back through the events of ui::Control.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/picture/picture.h"
#include "platform/ui/control.h"

namespace ui {

// Design state kept for restore on unload; each kind lists its own fields in `State`.
#define UI_DESIGN_STATE()                                                        \
 public:                                                                         \
  void save_design() override { Control::save_design(); design_st_ = st_; }   \
  void restore_design() override { Control::restore_design(); st_ = design_st_; } \
 private:                                                                        \
  State design_st_;

class Label : public Control {
 public:
  Label(Form& f, std::string name, int index = 0) : Control(f, std::move(name), index, Kind::label) {
    s_.tab_stop = false;
  }
  bool word_wrap() const { return st_.word_wrap; }
  void set_word_wrap(bool v) { st_.word_wrap = v; touch(); }
  bool auto_size() const { return st_.auto_size; }
  void set_auto_size(bool v) { st_.auto_size = v; touch(); }
  bool can_focus() const override { return false; }
  void apply(const ControlDef& def, const Font& form_font) override;
  void copy_from(const Control& o) override;

 private:
  struct State { bool word_wrap = false, auto_size = false; } st_;
  UI_DESIGN_STATE()
};

class TextBox : public Control {
 public:
  TextBox(Form& f, std::string name, int index = 0);
  std::string text() const override { return st_.text; }
  // Replaces the text, puts the cursor at the start and fires on_change when it differs.
  void set_text(std::string_view v) override;
  // What the field shows: the password character for every character when one is set.
  std::string display_text() const;
  bool multi_line() const { return st_.multi_line; }
  void set_multi_line(bool v) { st_.multi_line = v; touch(); }
  int scroll_bars() const { return st_.scroll_bars; }
  void set_scroll_bars(int v) { st_.scroll_bars = v; touch(); }
  const std::string& password_char() const { return st_.password_char; }
  void set_password_char(std::string_view v) { st_.password_char = std::string(v); touch(); }
  int max_length() const { return st_.max_length; }
  void set_max_length(int v) { st_.max_length = v; touch(); }
  bool locked() const { return st_.locked; }
  void set_locked(bool v) { st_.locked = v; touch(); }
  // Selection in characters: start 0 is before the first character.
  int sel_start() const { return st_.sel_start; }
  void set_sel_start(int v);
  int sel_length() const { return st_.sel_length; }
  void set_sel_length(int v);
  std::string sel_text() const;
  // Replaces the selection by `v` (what typing does), firing on_change.
  void set_sel_text(std::string_view v);

  void default_key_down(int key_code, int shift) override;
  void default_key_press(int key_ascii) override;
  void apply(const ControlDef& def, const Font& form_font) override;
  void copy_from(const Control& o) override;

 private:
  struct State {
    std::string text, password_char;
    bool multi_line = false, locked = false;
    int scroll_bars = 0, max_length = 0, sel_start = 0, sel_length = 0;
  } st_;
  UI_DESIGN_STATE()
};

class Button : public Control {
 public:
  Button(Form& f, std::string name, int index = 0) : Control(f, std::move(name), index, Kind::button) {}
  bool is_default() const { return st_.is_default; }
  void set_default(bool v) { st_.is_default = v; touch(); }
  bool cancel() const { return st_.cancel; }
  void set_cancel(bool v) { st_.cancel = v; touch(); }
  const pic::Picture& picture() const { return st_.picture; }
  void set_picture(const pic::Picture& p) { st_.picture = p; touch(); }
  void default_key_press(int key_ascii) override;
  void copy_from(const Control& o) override;

 private:
  struct State { bool is_default = false, cancel = false; pic::Picture picture; } st_;
  UI_DESIGN_STATE()
};

// A picture box (also a drawing surface) or, with Kind::image, a light image control.
class PictureBox : public Control {
 public:
  PictureBox(Form& f, std::string name, int index = 0, Kind kind = Kind::picture_box);
  const pic::Picture& picture() const { return made(); }
  void set_picture(const pic::Picture& p);
  // The picture `make` draws, drawn when first read or drawn over: a resource form's many icons
  // cost nothing until a screen asks for one. A control whose size follows its picture (auto
  // size, an image that does not stretch) takes it at once.
  void set_picture_later(std::function<pic::Picture()> make);
  // Loads a picture file; false and an empty picture when it cannot be read.
  bool load_picture(const std::string& path);
  void clear_picture() { set_picture(pic::Picture()); }
  bool stretch() const { return st_.stretch; }
  void set_stretch(bool v) { st_.stretch = v; touch(); }
  bool auto_size() const { return st_.auto_size; }
  void set_auto_size(bool v) { st_.auto_size = v; touch(); }
  Colour fill_colour() const { return st_.fill_colour; }
  void set_fill_colour(Colour v) { st_.fill_colour = v; }
  int draw_width() const { return st_.draw_width; }
  void set_draw_width(int v) { st_.draw_width = v; }
  // Lines: vbSolid (0) or vbDot (2), dots one pixel long a pixel apart, whatever the width.
  int draw_style() const { return st_.draw_style; }
  void set_draw_style(int v) { st_.draw_style = v; }

  // Drawing on the surface, in twips from the top left; the surface is the control's size.
  void cls();
  void pset(int x, int y, Colour c);
  Colour point(int x, int y) const;
  void line(int x1, int y1, int x2, int y2, Colour c);
  void rectangle(int x1, int y1, int x2, int y2, Colour c, bool filled = false);
  void circle(int x, int y, int radius, Colour c, bool filled = false);
  // Text at (current_x, current_y) in the control's font and fore colour; moves current_y down.
  void print(std::string_view text);
  int current_x = 0, current_y = 0;
  // A line from the last point drawn (current_x, current_y) to (x, y).
  void line_to(int x, int y, Colour c);
  // Fill of the outlined rectangles, circles and sectors: 0 solid in fill_colour(), 1 (the
  // default) transparent.
  int fill_style() const { return st_.fill_style; }
  void set_fill_style(int v) { st_.fill_style = v; }
  // A sector of the circle of centre (x, y) from angle `start` to `end` (radians,
  // counter-clockwise from three o'clock), both radii drawn, filled as the fill style says.
  void sector(int x, int y, int radius, double start, double end, Colour c);
  // Text with its top left at (x, y) in the control's font and fore colour; the current point
  // moves to its end.
  void write(int x, int y, std::string_view text);
  // Width of a text in the control's font, twips.
  int text_width(std::string_view text) const;

  // What was drawn since recording was switched on (off by default), for tests: lines, boxes
  // (corners), circles and sectors (centre, radius in x2), texts (top left, x2 its end), and
  // clearings. `fill` is the inside's colour, -1 when not filled.
  struct Drawn {
    enum class Kind { clear, line, box, circle, sector, text };
    Kind kind = Kind::line;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double start = 0, end = 0;
    Colour colour = 0;
    Colour fill = -1;
    int draw_width = 1;
    int draw_style = 0;
    std::string text = {};
    std::string font = {};
    double size = 0;
    bool bold = false;
  };
  void set_recording(bool on) {
    recording_ = on;
    recorded_.clear();
  }
  const std::vector<Drawn>& recorded() const { return recorded_; }
  bool save_bmp(const std::string& path) const;
  // The surface as drawn (the loaded picture with the drawing over it).
  const pic::Picture& surface() const { return made(); }

  bool can_focus() const override { return kind() == Kind::picture_box; }
  void apply(const ControlDef& def, const Font& form_font) override;
  void copy_from(const Control& o) override;

 private:
  void ensure_surface();
  // The picture, drawn first when it was left for later.
  const pic::Picture& made() const;
  struct State {
    pic::Picture picture;
    std::function<pic::Picture()> later;
    bool stretch = false, auto_size = false;
    Colour fill_colour = 0;
    int draw_width = 1;
    int draw_style = 0;
    int fill_style = 1;
  } st_;
  bool recording_ = false;
  std::vector<Drawn> recorded_;
  void note(Drawn d);
  Colour inside() const { return st_.fill_style == 0 ? st_.fill_colour : -1; }
  UI_DESIGN_STATE()
};

class Image : public PictureBox {
 public:
  Image(Form& f, std::string name, int index = 0) : PictureBox(f, std::move(name), index, Kind::image) {}
};

class Shape : public Control {
 public:
  Shape(Form& f, std::string name, int index = 0);
  int shape() const { return st_.shape; }
  void set_shape(int v) { st_.shape = v; touch(); }
  Colour fill_colour() const { return st_.fill_colour; }
  void set_fill_colour(Colour v) { st_.fill_colour = v; touch(); }
  // 0 solid, 1 transparent, 2 to 7 hatched (horizontal, vertical, upward diagonal, downward
  // diagonal, cross, diagonal cross).
  int fill_style() const { return st_.fill_style; }
  void set_fill_style(int v) { st_.fill_style = v; touch(); }
  Colour border_colour() const { return st_.border_colour; }
  void set_border_colour(Colour v) { st_.border_colour = v; touch(); }
  int border_width() const { return st_.border_width; }
  void set_border_width(int v) { st_.border_width = v; touch(); }
  bool can_focus() const override { return false; }
  void apply(const ControlDef& def, const Font& form_font) override;
  void copy_from(const Control& o) override;

 private:
  struct State {
    int shape = vbShapeRectangle, fill_style = 1, border_width = 1;
    Colour fill_colour = 0, border_colour = 0;
  } st_;
  UI_DESIGN_STATE()
};

// A line from (x1, y1) to (x2, y2), twips; left/top/width/height hold its bounding box.
class Line : public Control {
 public:
  Line(Form& f, std::string name, int index = 0);
  int x1() const { return st_.x1; }
  int y1() const { return st_.y1; }
  int x2() const { return st_.x2; }
  int y2() const { return st_.y2; }
  void set_ends(int x1, int y1, int x2, int y2);
  Colour border_colour() const { return st_.border_colour; }
  void set_border_colour(Colour v) { st_.border_colour = v; touch(); }
  int border_width() const { return st_.border_width; }
  void set_border_width(int v) { st_.border_width = v; touch(); }
  bool can_focus() const override { return false; }
  void apply(const ControlDef& def, const Font& form_font) override;
  void copy_from(const Control& o) override;

 private:
  struct State { int x1 = 0, y1 = 0, x2 = 0, y2 = 0, border_width = 1; Colour border_colour = 0; } st_;
  UI_DESIGN_STATE()
};

class Frame : public Control {
 public:
  Frame(Form& f, std::string name, int index = 0) : Control(f, std::move(name), index, Kind::frame) {}
  bool can_focus() const override { return false; }
};

class CheckBox : public Control {
 public:
  CheckBox(Form& f, std::string name, int index = 0) : Control(f, std::move(name), index, Kind::check_box) {}
  // vbUnchecked, vbChecked, vbGrayed; a change fires on_click as the original did.
  int value() const { return st_.value; }
  void set_value(int v);
  void user_click() override;
  void default_key_press(int key_ascii) override;
  void copy_from(const Control& o) override;

 private:
  struct State { int value = 0; } st_;
  UI_DESIGN_STATE()
};

// Option buttons of one form (or one frame) exclude each other: the group is the container.
class OptionButton : public Control {
 public:
  OptionButton(Form& f, std::string name, int index = 0)
      : Control(f, std::move(name), index, Kind::option_button) {}
  bool value() const { return st_.value; }
  void set_value(bool v);
  // The frame holding the button; options in different containers don't exclude each other.
  const std::string& container() const { return st_.container; }
  void set_container(std::string_view frame_name) { st_.container = std::string(frame_name); }
  void user_click() override;
  void copy_from(const Control& o) override;

 private:
  struct State { bool value = false; std::string container; } st_;
  UI_DESIGN_STATE()
};

// The items of a list box in their order. Their places in one store sit in blocks of positions,
// so that putting an item in at a position or taking one out moves a block's places, not the whole
// list's items: a sorted list of tens of thousands of items fills without moving them again and
// again.
class ListItems {
 public:
  class Item {
   public:
    const std::string& text() const { return text_; }
    // The text in lower case, by which a sorted list orders its items and a text is looked up:
    // made when first asked for and kept with the text (most lists are never searched).
    const std::string& key() const;
    int data = 0;
    bool selected = false;

   private:
    friend class ListItems;
    std::string text_;
    mutable std::string key_;
    mutable bool keyed_ = false;
  };

  int size() const { return count_; }
  Item& operator[](int i) { return store_[id(i)]; }
  const Item& operator[](int i) const { return store_[id(i)]; }
  // Puts a new item of text `text` at position i (0 to size()).
  void insert(int i, std::string_view text);
  void erase(int i);
  void clear();
  void set_text(int i, std::string_view text);

 private:
  static constexpr int kBlock = 512;  // a block splits past twice this
  std::vector<Item> store_;           // every item, in no order; freed places wait in free_
  std::vector<uint32_t> free_;
  std::vector<std::vector<uint32_t>> blocks_;  // the places in store_, block after block
  std::vector<int> starts_;                    // the position of each block's first item
  int count_ = 0;

  // The block holding position i, and i's offset in it.
  std::pair<size_t, int> find(int i) const;
  uint32_t id(int i) const;
};

// List box, also the list part of combo boxes and file lists.
class ListBox : public Control {
 public:
  ListBox(Form& f, std::string name, int index = 0, Kind kind = Kind::list_box);
  // Adds an item (in order when sorted, else at `at` or the end).
  void add_item(std::string_view item, int at = -1);
  void remove_item(int i);
  void clear();
  int list_count() const { return st_.items.size(); }
  std::string list(int i) const;
  void set_list(int i, std::string_view v);
  // What the list shows of item `i`: its text, or what `affichage` makes of it (a list whose
  // items carry tags for the program shows their text alone).
  std::string item_shown(int i) const;
  std::function<std::string(std::string_view)> affichage;
  int item_data(int i) const;
  void set_item_data(int i, int v);
  // Index of the chosen item, -1 when none; setting it fires on_click as the original did, and
  // in a combo box first copies the item into the edit part.
  int list_index() const { return st_.list_index; }
  void set_list_index(int i);
  bool selected(int i) const;
  void set_selected(int i, bool v);
  int sel_count() const;
  int top_index() const { return st_.top_index; }
  void set_top_index(int i) { st_.top_index = i; touch(); }
  bool sorted() const { return st_.sorted; }
  void set_sorted(bool v) { st_.sorted = v; }
  int multi_select() const { return st_.multi_select; }
  void set_multi_select(int v) { st_.multi_select = v; }
  int new_index() const { return st_.new_index; }
  std::string text() const override;
  void set_text(std::string_view v) override;
  void default_key_down(int key_code, int shift) override;
  void apply(const ControlDef& def, const Font& form_font) override;
  void copy_from(const Control& o) override;

 private:
  struct State {
    ListItems items;
    int list_index = -1, top_index = 0, multi_select = 0, new_index = -1;
    bool sorted = false;
  } st_;
  UI_DESIGN_STATE()
};

// Combo box: an edit part (text) over a list (style 2: list only).
class ComboBox : public ListBox {
 public:
  ComboBox(Form& f, std::string name, int index = 0) : ListBox(f, std::move(name), index, Kind::combo_box) {}
  int style() const { return st2_.style; }
  void set_style(int v) { st2_.style = v; touch(); }
  std::string text() const override { return st2_.text; }
  void set_text(std::string_view v) override;
  void default_key_press(int key_ascii) override;
  // Picking an item copies it into the edit part.
  void pick(int i);
  void save_design() override { ListBox::save_design(); design2_ = st2_; }
  void restore_design() override { ListBox::restore_design(); st2_ = design2_; }

 private:
  struct State2 { std::string text; int style = 0; } st2_, design2_;
};

class ScrollBar : public Control {
 public:
  ScrollBar(Form& f, std::string name, int index = 0, Kind kind = Kind::vscroll)
      : Control(f, std::move(name), index, kind) {}
  int min() const { return st_.min; }
  int max() const { return st_.max; }
  void set_range(int min, int max);
  int value() const { return st_.value; }
  // Clamped to the range; a change fires on_change.
  void set_value(int v);
  int small_change() const { return st_.small_change; }
  int large_change() const { return st_.large_change; }
  void set_changes(int small, int large) { st_.small_change = small; st_.large_change = large; }
  void copy_from(const Control& o) override;

 private:
  struct State { int min = 0, max = 32767, value = 0, small_change = 1, large_change = 1; } st_;
  UI_DESIGN_STATE()
};
class HScrollBar : public ScrollBar {
 public:
  HScrollBar(Form& f, std::string name, int index = 0) : ScrollBar(f, std::move(name), index, Kind::hscroll) {}
};
class VScrollBar : public ScrollBar {
 public:
  VScrollBar(Form& f, std::string name, int index = 0) : ScrollBar(f, std::move(name), index, Kind::vscroll) {}
};

// A timer ticks every `interval` ms while enabled and its form is loaded; 0 stops it.
class Timer : public Control {
 public:
  Timer(Form& f, std::string name, int index = 0);
  int interval() const { return st_.interval; }
  void set_interval(int ms);
  bool can_focus() const override { return false; }
  bool running() const;
  std::function<void()> on_timer;
  void apply(const ControlDef& def, const Font& form_font) override;
  void copy_from(const Control& o) override;
  void restore_design() override;

 private:
  struct State { int interval = 0; } st_;
  State design_st_;

 public:
  void save_design() override { Control::save_design(); design_st_ = st_; }
};

// File list: the files of `path` matching `pattern` ("*.txt;*.csv"), names compared without case.
class FileListBox : public ListBox {
 public:
  FileListBox(Form& f, std::string name, int index = 0) : ListBox(f, std::move(name), index, Kind::file_list) {
    set_sorted(true);
  }
  const std::string& path() const { return st2_.path; }
  void set_path(std::string_view p);
  const std::string& pattern() const { return st2_.pattern; }
  void set_pattern(std::string_view p);
  std::string file_name() const { return list_index() < 0 ? std::string() : list(list_index()); }
  void refresh();

 private:
  struct State2 { std::string path, pattern = "*.*"; } st2_;
};

// Folder list: the subfolders of `path`.
class DirListBox : public ListBox {
 public:
  DirListBox(Form& f, std::string name, int index = 0) : ListBox(f, std::move(name), index, Kind::dir_list) {
    set_sorted(true);
  }
  const std::string& path() const { return path_; }
  void set_path(std::string_view p);
  void refresh();

 private:
  std::string path_;
};

// Drive list: the mounted roots a user may pick from ("/", the home folder, removable media).
class DriveListBox : public ComboBox {
 public:
  DriveListBox(Form& f, std::string name, int index = 0);
  std::string drive() const { return text(); }
  void set_drive(std::string_view d) { set_text(d); }
  void refresh();
};

struct CalendarDate {
  int year = 2000, month = 1, day = 1;
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// Month-view calendar: a chosen date and the month shown.
class Calendar : public Control {
 public:
  Calendar(Form& f, std::string name, int index = 0);
  CalendarDate value() const { return st_.value; }
  // Also shows the date's month; a change fires on_change.
  void set_value(CalendarDate d);
  int shown_month() const { return st_.month; }
  int shown_year() const { return st_.year; }
  void show_month(int year, int month);
  // The user picks a day: sets the value and fires on_date_click.
  void pick(CalendarDate d);
  std::function<void(CalendarDate)> on_date_click;
  void copy_from(const Control& o) override;

 private:
  struct State { CalendarDate value; int year = 2000, month = 1; } st_;
  UI_DESIGN_STATE()
};

#undef UI_DESIGN_STATE

}  // namespace ui
