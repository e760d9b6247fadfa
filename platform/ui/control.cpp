/*
 * Holds the state common to the form's controls in one struct, s_, and routes changes to it
 * through small setters. A setter that alters something calls touch(), which counts the change on
 * the control and passes it on to the form, while focus and stacking order are settled with the
 * form and timers are reported to the host. apply() fills the state from a design table entry,
 * save_design() and restore_design() keep and bring back a snapshot of it, and copy_from() clones
 * it from another control.
 */
#include "platform/ui/control.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/host.h"

namespace ui {

// The switch has no default, so a compiler can warn when a new Kind lacks a name; a value outside
// the enumeration falls through to "?".
const char* kind_name(Kind k) {
  switch (k) {
    case Kind::label: return "label";
    case Kind::text_box: return "text box";
    case Kind::button: return "button";
    case Kind::picture_box: return "picture box";
    case Kind::image: return "image";
    case Kind::shape: return "shape";
    case Kind::line: return "line";
    case Kind::frame: return "frame";
    case Kind::check_box: return "check box";
    case Kind::option_button: return "option button";
    case Kind::list_box: return "list box";
    case Kind::combo_box: return "combo box";
    case Kind::hscroll: return "horizontal scroll bar";
    case Kind::vscroll: return "vertical scroll bar";
    case Kind::timer: return "timer";
    case Kind::file_list: return "file list";
    case Kind::dir_list: return "folder list";
    case Kind::drive_list: return "drive list";
    case Kind::grid: return "grid";
    case Kind::calendar: return "calendar";
  }
  return "?";
}

// The form receives the pointer while the control is still being built, so add() must not rely on
// the derived part of the object.
Control::Control(Form& form, std::string name, int index, Kind kind)
    : form_(form), name_(std::move(name)), index_(index), kind_(kind) {
  s_.font = form.font();
  form_.add(this);
}

Control::~Control() = default;

// A member of a control array named "cmd" with index 2 gives "cmd(2)"; outside an array the index
// is left out.
std::string Control::full_name() const {
  return in_array_ ? name_ + "(" + std::to_string(index_) + ")" : name_;
}

void Control::touch() {
  ++changes_;
  form_.touch();
}

// Writing an equal value changes nothing and counts no change. The argument is expanded twice when
// the value differs, so it must have no side effects.
#define UI_SET(field, v) \
  do {                   \
    if (s_.field != (v)) { \
      s_.field = (v);    \
      touch();           \
    }                    \
  } while (0)

void Control::set_left(int v) { UI_SET(left, v); }
void Control::set_top(int v) { UI_SET(top, v); }
void Control::set_width(int v) { UI_SET(width, v < 0 ? 0 : v); }
void Control::set_height(int v) { UI_SET(height, v < 0 ? 0 : v); }
// A negative width or height here means "keep the present one", whereas set_width(-1) gives 0.
void Control::move(int left, int top, int width, int height) {
  set_left(left);
  set_top(top);
  if (width >= 0) set_width(width);
  if (height >= 0) set_height(height);
}
void Control::set_visible(bool v) {
  // Asked before the change, because the focus is handed on only after the control is already
  // hidden.
  bool had_focus = has_focus();
  UI_SET(visible, v);
  if (!v && had_focus) form_.focus_next();
}
void Control::set_enabled(bool v) {
  UI_SET(enabled, v);
  // The host is told even when the value was the same, so setting enabled again reaches it too.
  // The cast relies on Kind::timer being given to Timer objects only.
  if (kind_ == Kind::timer) host().timer_changed(static_cast<Timer&>(*this));
}
void Control::set_caption(std::string_view v) {
  if (s_.caption == v) return;
  s_.caption = std::string(v);
  touch();
}
void Control::set_fore_colour(Colour v) { UI_SET(fore, v); }
void Control::set_back_colour(Colour v) { UI_SET(back, v); }
void Control::set_opaque(bool v) { UI_SET(opaque, v); }
void Control::set_font(const Font& f) { UI_SET(font, f); }
void Control::set_font_name(std::string_view v) { UI_SET(font.name, std::string(v)); }
void Control::set_font_size(double v) { UI_SET(font.size, v); }
void Control::set_font_bold(bool v) { UI_SET(font.bold, v); }
void Control::set_font_italic(bool v) { UI_SET(font.italic, v); }
// Like the tab index and tab stop, the tag is stored without touch(), so changing it counts as no
// change.
void Control::set_tag(std::string_view v) { s_.tag = std::string(v); }
void Control::set_tooltip(std::string_view v) { UI_SET(tooltip, std::string(v)); }
void Control::set_mouse_pointer(int v) { UI_SET(mouse_pointer, v); }
void Control::set_border_style(int v) { UI_SET(border_style, v); }
void Control::set_alignment(int v) { UI_SET(alignment, v); }
void Control::set_tab_index(int v) { s_.tab_index = v; }
void Control::set_tab_stop(bool v) { s_.tab_stop = v; }

#undef UI_SET

void Control::set_holder(Control* frame) {
  if (frame == holder_) return;
  // Climbs from the new frame through its holders. If A holds B, A.set_holder(B) meets B, then A,
  // and throws before holder_ is altered; a null frame skips the loop and detaches the control.
  for (Control* h = frame; h; h = h->holder_)
    if (h == this) throw Error(full_name() + " ne peut pas se tenir lui-même");
  holder_ = frame;
  touch();
}

void Control::zorder(int position) {
  // The form's counter grows at each call whichever way the control goes: from 4, position 0 gives
  // 5, and any other position then gives -6. Each call thus lands beyond the earlier ones on its
  // side.
  s_.z = position == 0 ? ++form_.z_counter_ : -(++form_.z_counter_);
  touch();
}

bool Control::can_focus() const { return s_.tab_stop; }

void Control::set_focus() {
  if (!s_.visible || !s_.enabled || !can_focus())
    throw Error(full_name() + " ne peut pas recevoir le focus");
  form_.set_focus(this);
}

bool Control::has_focus() const { return form_.active_control() == this; }

void Control::default_key_down(int, int) {}
void Control::default_key_press(int) {}
void Control::user_click() { fire(on_click); }

// Fields are written directly so that the whole entry counts as one change. Negative numbers and
// kDefaultColour mean "not given" and leave the present value.
void Control::apply(const ControlDef& def, const Font& form_font) {
  s_.left = def.left;
  s_.top = def.top;
  s_.width = def.width;
  s_.height = def.height;
  table_place_ = {def.left, def.top, def.width, def.height};
  s_.caption = std::string(def.caption);
  s_.tag = std::string(def.tag);
  Font f = form_font;
  // Without a font name the entry's size and styles are ignored and the form's font is taken
  // whole; with one, a size of 0 still takes the form's.
  if (!def.font.name.empty()) {
    f.name = std::string(def.font.name);
    f.size = def.font.size > 0 ? def.font.size : form_font.size;
    f.bold = def.font.bold;
    f.italic = def.font.italic;
    f.underline = def.font.underline;
  }
  s_.font = f;
  const Style& st = def.style;
  s_.visible = st.visible;
  s_.enabled = st.enabled;
  if (st.fore != kDefaultColour) s_.fore = st.fore;
  if (st.back != kDefaultColour) s_.back = st.back;
  if (st.alignment >= 0) s_.alignment = st.alignment;
  if (st.border_style >= 0) s_.border_style = st.border_style;
  if (st.transparent) s_.opaque = false;
  if (st.tab_index >= 0) s_.tab_index = st.tab_index;
  s_.tooltip = std::string(st.tooltip);
  touch();
}

void Control::save_design() { design_ = s_; }
// Brings back every field of s_, the stacking order and tag included, and counts a change on the
// control without calling form_.touch().
void Control::restore_design() {
  s_ = design_;
  ++changes_;
}

void Control::copy_from(const Control& other) {
  // The stacking order stays this control's own; the rest of the state, including the saved
  // design, comes from the other.
  int z = s_.z;
  s_ = other.s_;
  s_.z = z;
  design_ = other.design_;
  table_place_ = other.design_place();
  holder_ = other.holder_;  // a loaded copy stands in the same frame
  touch();
}

}  // namespace ui
