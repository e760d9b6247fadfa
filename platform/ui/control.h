// The base of every control: the properties all kinds share (place in twips, caption, text,
// colours, font, tag...) and the events, as std::function callbacks that screens assign.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/keys.h"

namespace ui {

class Form;

enum class Kind {
  label, text_box, button, picture_box, image, shape, line, frame, check_box, option_button,
  list_box, combo_box, hscroll, vscroll, timer, file_list, dir_list, drive_list, grid, calendar
};
const char* kind_name(Kind k);

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  friend bool operator==(const Font&, const Font&) = default;
};

// A font as a control table writes it; an empty name keeps the form's font.
struct FontDef {
  std::string_view name;
  double size = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

constexpr Colour kDefaultColour = -1;  // in a control table: the kind's own colour

// Design properties of a control table row beyond place, caption, font and tag.
struct Style {
  bool visible = true;
  bool enabled = true;
  Colour fore = kDefaultColour;
  Colour back = kDefaultColour;
  int alignment = -1;     // vbLeftJustify, vbRightJustify, vbCenter
  int border_style = -1;  // 0 none, 1 fixed single
  bool transparent = false;  // back style 0 of labels and shapes
  bool word_wrap = false;
  bool multi_line = false;
  int scroll_bars = 0;  // 0 none, 1 horizontal, 2 vertical, 3 both
  bool stretch = false;
  std::string_view password_char = {};
  int max_length = 0;
  int shape = -1;  // vbShapeRectangle...
  Colour fill_colour = kDefaultColour;
  Colour border_colour = kDefaultColour;
  int border_width = 0;
  int interval = 0;  // timers, milliseconds
  bool sorted = false;
  int multi_select = 0;  // 0 none, 1 simple, 2 extended
  int tab_index = -1;
  std::string_view tooltip = {};
};

// One row of a screen's control table: the control as the screen's description lists it.
struct ControlDef {
  std::string_view name;
  int index;  // element of a control array; 0 for a single control
  Kind kind;
  int left, top, width, height;  // twips; a line's x1, y1, x2, y2
  std::string_view caption = {};
  FontDef font = {};
  std::string_view tag = {};
  Style style = {};
};

struct MouseArgs {
  int button = vbLeftButton;
  int shift = 0;
  int x = 0, y = 0;  // twips inside the control
};

class Control {
 public:
  Control(Form& form, std::string name, int index, Kind kind);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form& form() const { return form_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }
  bool in_array() const { return in_array_; }
  // "Text2", or "bt_prog(6)" for an array element.
  std::string full_name() const;
  Kind kind() const { return kind_; }

  int left() const { return s_.left; }
  int top() const { return s_.top; }
  int width() const { return s_.width; }
  int height() const { return s_.height; }
  void set_left(int v);
  void set_top(int v);
  void set_width(int v);
  void set_height(int v);
  void move(int left, int top, int width = -1, int height = -1);

  bool visible() const { return s_.visible; }
  void set_visible(bool v);
  // The frame that holds the control, as a panel holds its fields: the control shows only while
  // the frame does, and a frame brought to the front brings what it holds with it. A frame that
  // holds controls hides what lies under it.
  Control* holder() const { return holder_; }
  void set_holder(Control* frame);
  // Visible, and so is every frame holding it: what a person sees.
  bool shown() const { return s_.visible && (!holder_ || holder_->shown()); }
  bool enabled() const { return s_.enabled; }
  void set_enabled(bool v);

  const std::string& caption() const { return s_.caption; }
  void set_caption(std::string_view v);
  // Text boxes, combo boxes, lists (the chosen item) and grids (the current cell).
  virtual std::string text() const { return s_.caption; }
  virtual void set_text(std::string_view v) { set_caption(v); }

  Colour fore_colour() const { return s_.fore; }
  void set_fore_colour(Colour v);
  Colour back_colour() const { return s_.back; }
  void set_back_colour(Colour v);
  // Back style: false for transparent labels and shapes.
  bool opaque() const { return s_.opaque; }
  void set_opaque(bool v);

  const Font& font() const { return s_.font; }
  void set_font(const Font& f);
  void set_font_name(std::string_view v);
  void set_font_size(double v);
  void set_font_bold(bool v);
  void set_font_italic(bool v);

  const std::string& tag() const { return s_.tag; }
  void set_tag(std::string_view v);
  const std::string& tooltip() const { return s_.tooltip; }
  void set_tooltip(std::string_view v);
  int mouse_pointer() const { return s_.mouse_pointer; }
  void set_mouse_pointer(int v);
  int border_style() const { return s_.border_style; }
  void set_border_style(int v);
  int alignment() const { return s_.alignment; }
  void set_alignment(int v);
  int tab_index() const { return s_.tab_index; }
  void set_tab_index(int v);
  bool tab_stop() const { return s_.tab_stop; }
  void set_tab_stop(bool v);

  // Z-order: 0 brings the control to the front, 1 sends it behind the others.
  void zorder(int position = 0);
  int z() const { return s_.z; }

  // Keyboard focus: can this control take it, and take it.
  virtual bool can_focus() const;
  void set_focus();
  bool has_focus() const;

  // Events.
  std::function<void()> on_click;
  std::function<void()> on_dbl_click;
  std::function<void()> on_change;
  std::function<void()> on_got_focus;
  std::function<void()> on_lost_focus;
  std::function<void(int& key_code, int shift)> on_key_down;
  std::function<void(int& key_code, int shift)> on_key_up;
  // The character typed (a Unicode code point); set it to 0 to swallow it or change it.
  std::function<void(int& key_ascii)> on_key_press;
  std::function<void(const MouseArgs&)> on_mouse_down;
  std::function<void(const MouseArgs&)> on_mouse_up;
  std::function<void(const MouseArgs&)> on_mouse_move;
  std::function<void(Control& source, int x, int y, int state)> on_drag_over;
  std::function<void(Control& source, int x, int y)> on_drag_drop;

  // What the control does with a key nobody swallowed (a text box inserts the character, a
  // button clicks on space); hosts and the keyboard dispatch call these.
  virtual void default_key_down(int key_code, int shift);
  virtual void default_key_press(int key_ascii);
  // A click as the user makes it: toggles check boxes, selects option buttons, then on_click.
  virtual void user_click();

  // Applies one control table row; the form calls it.
  virtual void apply(const ControlDef& def, const Font& form_font);
  // Design state, kept when the form first loads and restored each time it unloads.
  virtual void save_design();
  virtual void restore_design();
  // Properties of element 0 given to a new array element (invisible, as a loaded copy is).
  virtual void copy_from(const Control& other);

  // The place its control table row gives the control (a loaded array element: the place of
  // the element it was copied from; a control no table placed: its place at first load).
  struct Place {
    int left, top, width, height;
  };
  Place design_place() const {
    return table_place_.width || table_place_.height ? table_place_
                                                     : Place{design_.left, design_.top, design_.width, design_.height};
  }

  // Raises the control's and the form's change counts so the host redraws.
  void touch();
  unsigned long change_count() const { return changes_; }
  void fire(const std::function<void()>& f) {
    if (f) f();
  }

 protected:
  struct Common {
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true, enabled = true, opaque = true;
    std::string caption, tag, tooltip;
    Colour fore = colour_window_text, back = colour_button_face;
    Font font;
    int mouse_pointer = 0, border_style = 0, alignment = 0, tab_index = 0, z = 0;
    bool tab_stop = true;
  };
  Common s_;

 private:
  friend class Form;
  friend class ArrayBase;
  Form& form_;
  std::string name_;
  int index_;
  bool in_array_ = false;
  Kind kind_;
  Control* holder_ = nullptr;
  unsigned long changes_ = 0;
  Common design_;
  Place table_place_{0, 0, 0, 0};
};

}  // namespace ui
