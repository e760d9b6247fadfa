/*
 * Runs a form's life cycle, from load through show and hide to unload, and routes focus and keys
 * to its controls. Loading asks the entry check first, then saves the design state the first time
 * or restores it later, so each reload starts from the same state. The form holds plain pointers
 * to its controls and does not delete them. Handlers may unload the form or move the focus, so the
 * code tests loaded_ and focus_ again after calling them. The host is told of each showing,
 * hiding, unloading and timer change.
 */
#include "platform/ui/form.h"

#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/entry.h"
#include "platform/ui/escape.h"
#include "platform/ui/host.h"

namespace ui {

ArrayBase::ArrayBase(Form& f, std::string name) : form_(f), name_(std::move(name)) { f.add_array(this); }

// Points the element's events at the array's handlers with i added. The array's handler is looked
// up when the event fires, so it can be set or replaced after joining. The lambdas hold `this`, so
// the array must stay at its address while the element can fire.
void ArrayBase::join(Control& c, int i) {
  c.in_array_ = true;
  c.on_click = [this, i] {
    if (on_click) on_click(i);
  };
  c.on_dbl_click = [this, i] {
    if (on_dbl_click) on_dbl_click(i);
  };
  c.on_change = [this, i] {
    if (on_change) on_change(i);
  };
  c.on_got_focus = [this, i] {
    if (on_got_focus) on_got_focus(i);
  };
  c.on_lost_focus = [this, i] {
    if (on_lost_focus) on_lost_focus(i);
  };
  // The key code goes by reference, so an array handler that sets it to 0 swallows the key in
  // Form::key_down.
  c.on_key_down = [this, i](int& k, int s) {
    if (on_key_down) on_key_down(i, k, s);
  };
  c.on_key_up = [this, i](int& k, int s) {
    if (on_key_up) on_key_up(i, k, s);
  };
  c.on_key_press = [this, i](int& k) {
    if (on_key_press) on_key_press(i, k);
  };
  c.on_mouse_down = [this, i](const MouseArgs& m) {
    if (on_mouse_down) on_mouse_down(i, m);
  };
  c.on_mouse_up = [this, i](const MouseArgs& m) {
    if (on_mouse_up) on_mouse_up(i, m);
  };
  c.on_mouse_move = [this, i](const MouseArgs& m) {
    if (on_mouse_move) on_mouse_move(i, m);
  };
}

namespace {
std::function<bool(Form&)>& escape_rule() {
  static std::function<bool(Form&)> way_out;
  return way_out;
}
}  // namespace

void set_escape_way_out(std::function<bool(Form&)> way_out) { escape_rule() = std::move(way_out); }
const std::function<bool(Form&)>& escape_way_out() { return escape_rule(); }

Form::Form(std::string name) : name_(std::move(name)) {}
Form::~Form() = default;

void Form::add(Control* c) {
  order_.push_back(c);
  by_name_.emplace(c->name(), c);
  c->s_.z = ++z_counter_;
}

// Elements of an array share one name, so the entry is matched by pointer. Focus is cleared
// without firing on_lost_focus.
void Form::remove(Control* c) {
  order_.erase(std::remove(order_.begin(), order_.end(), c), order_.end());
  auto [b, e] = by_name_.equal_range(c->name());
  for (auto it = b; it != e; ++it)
    if (it->second == c) {
      by_name_.erase(it);
      break;
    }
  if (focus_ == c) focus_ = nullptr;
  touch();
}

void Form::add_array(ArrayBase* a) { arrays_[a->name()] = a; }

Control* Form::find(std::string_view name, int index) const {
  auto [b, e] = by_name_.equal_range(name);
  for (auto it = b; it != e; ++it)
    if (it->second->index() == index) return it->second;
  return nullptr;
}

Control& Form::control(std::string_view name, int index) const {
  if (Control* c = find(name, index)) return *c;
  throw Error(name_ + " n'a pas de contrôle " + std::string(name) +
              (arrays_.count(name) ? "(" + std::to_string(index) + ")" : std::string()));
}

ArrayBase* Form::array(std::string_view name) const {
  auto it = arrays_.find(name);
  return it == arrays_.end() ? nullptr : it->second;
}

// Applies the rows in order. A missing array element is created, but a plain control must already
// exist under its name with index 0. A row that throws leaves the earlier ones applied. table_ is
// a view, so the rows must outlive its use.
void Form::apply(std::span<const ControlDef> table) {
  table_ = table;
  for (const ControlDef& def : table) {
    Control* c = nullptr;
    if (ArrayBase* a = array(def.name)) {
      c = a->element(def.index);
      if (!c) c = &a->create(def.index);
    } else {
      c = find(def.name, 0);
    }
    std::string what = std::string(def.name) + (array(def.name) ? "(" + std::to_string(def.index) + ")" : "");
    if (!c) throw Error(name_ + " : la table cite " + what + ", qui n'est pas un contrôle de l'écran");
    if (c->kind() != def.kind)
      throw Error(name_ + " : " + what + " est un(e) " + kind_name(c->kind()) + ", la table dit " + kind_name(def.kind));
    c->apply(def, font_);
    // Renumbers in table order, so a later row gets a higher z whatever order the controls were
    // added in.
    c->s_.z = ++z_counter_;
  }
}

// ---- Properties

void Form::set_caption(std::string_view v) {
  caption_ = std::string(v);
  touch();
}
void Form::set_left(int v) {
  left_ = v;
  touch();
}
void Form::set_top(int v) {
  top_ = v;
  touch();
}
void Form::set_width(int v) {
  width_ = std::max(0, v);
  touch();
  if (loaded_) resize();
}
void Form::set_height(int v) {
  height_ = std::max(0, v);
  touch();
  if (loaded_) resize();
}
// A negative width or height keeps the current one, unlike set_width and set_height, which clamp
// it to 0. At most one resize() runs for both.
void Form::move(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  if (width >= 0) width_ = width;
  if (height >= 0) height_ = height;
  touch();
  if (loaded_ && (width >= 0 || height >= 0)) resize();
}
void Form::set_back_colour(Colour c) {
  back_ = c;
  touch();
}
void Form::set_fore_colour(Colour c) {
  fore_ = c;
  touch();
}
void Form::set_font(const Font& f) {
  font_ = f;
  touch();
}
void Form::set_border_style(int v) {
  border_style_ = v;
  touch();
}
void Form::set_mouse_pointer(int v) {
  mouse_pointer_ = v;
  touch();
}
void Form::zorder(int position) {
  (void)position;
  touch();
  if (visible_) host().shown(*this);
}

// ---- Life cycle

void Form::ensure_loaded() {
  if (loaded_) return;
  // A screen refused at its door stays unloaded: its showing returns at once.
  if (const auto& check = entry_check(); check && !check(*this)) return;
  // The first load takes the snapshot before load() can change anything; later loads put it back.
  if (!design_saved_) {
    design_ = Design{caption_, left_, top_, width_, height_, back_, fore_, font_, key_preview_, border_style_, mouse_pointer_};
    for (Control* c : order_) c->save_design();
    design_saved_ = true;
  } else {
    // Arrays drop their loaded elements first, so the restore loop below walks only the controls
    // that remain.
    for (auto& [n, a] : arrays_) a->drop_loaded();
    caption_ = design_.caption;
    left_ = design_.left;
    top_ = design_.top;
    width_ = design_.width;
    height_ = design_.height;
    back_ = design_.back;
    fore_ = design_.fore;
    font_ = design_.font;
    key_preview_ = design_.key_preview;
    border_style_ = design_.border_style;
    mouse_pointer_ = design_.mouse_pointer;
    for (Control* c : order_) c->restore_design();
  }
  focus_ = nullptr;
  // Set before load() runs, so a load handler that calls show() or load_form() returns at the top
  // of ensure_loaded() instead of loading again.
  loaded_ = true;
  hidden_at_load_ = false;
  closed_by_window_ = false;
  touch();
  for (Control* c : order_)
    if (c->kind() == Kind::timer) host().timer_changed(static_cast<Timer&>(*c));
  loading_ = true;
  // Clears loading_ however load() ends; left set, a later hide() would count as one made during
  // loading.
  struct EndLoad {
    bool& flag;
    ~EndLoad() { flag = false; }
  } end_load{loading_};
  try {
    load();
  } catch (...) {
    // A load that fails leaves no half-built form behind: the next showing loads it afresh.
    drop_window();
    throw;
  }
  // The load handler may have unloaded the form or chosen a focus itself. This default is assigned
  // directly, so on_got_focus does not fire.
  if (loaded_ && !focus_) focus_ = first_focusable();
}

void Form::load_form() { ensure_loaded(); }

void Form::show() {
  const bool was_loaded = loaded_;
  ensure_loaded();
  if (!loaded_) return;  // the load handler unloaded it
  if (!was_loaded && hidden_at_load_) return;  // the load handler hid it
  hidden_at_load_ = false;
  visible_ = true;
  touch();
  host().shown(*this);
  activate();
}

void Form::show_modal() {
  const bool was_loaded = loaded_;
  ensure_loaded();
  if (!loaded_) return;
  if (modal_) throw Error(name_ + " est déjà affichée en modal");
  // A form already loaded and hidden earlier is shown: only the showing that loads it stays hidden.
  if (was_loaded) hidden_at_load_ = false;
  modal_ = true;
  touch();
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{modal_};
  // The modal loop runs even though the load handler hid the form; visible_ stays false and
  // activate() is not called.
  if (hidden_at_load_) {
    host().run_modal(*this);
    return;
  }
  visible_ = true;
  activate();
  // activate() may have hidden or unloaded the form, and then there is nothing to wait for.
  if (loaded_ && visible_) host().run_modal(*this);
}

void Form::hide() {
  // Recorded before the visibility test, because during a first load visible_ is still false and
  // the request would be lost.
  if (loading_) hidden_at_load_ = true;
  if (!visible_) return;
  visible_ = false;
  touch();
  host().hidden(*this);
}

bool Form::unload() { return do_unload(vbFormCode); }
void Form::user_close() { do_unload(vbFormControlMenu); }

// Returns true when the form is unloaded, including when it already was, and false when a handler
// set cancel to nonzero. unload_event runs only if query_unload did not cancel.
bool Form::do_unload(int mode) {
  if (!loaded_) return true;
  // An unload asked for by one of the two handlers below is refused, which prevents recursion.
  if (unloading_) return false;
  unloading_ = true;
  int cancel = 0;
  query_unload(cancel, mode);
  if (!cancel) unload_event(cancel);
  unloading_ = false;
  if (cancel) return false;
  closed_by_window_ = mode == vbFormControlMenu;
  drop_window();
  return true;
}

void Form::drop_window() {
  // Cleared before the host hears of the timers, since a timer ticks only while its form is
  // loaded.
  loaded_ = false;
  visible_ = false;
  for (Control* c : order_)
    if (c->kind() == Kind::timer) host().timer_changed(static_cast<Timer&>(*c));
  touch();
  host().unloaded(*this);
}

// ---- Focus and keys

Control* Form::first_focusable() const {
  std::vector<Control*> v;
  for (Control* c : order_)
    if (c->shown() && c->enabled() && c->can_focus() && c->tab_stop()) v.push_back(c);
  if (v.empty()) return nullptr;
  // On equal tab indexes the first in order_ wins: with 3, 1, 1 the second control is chosen.
  return *std::min_element(v.begin(), v.end(), [](Control* a, Control* b) { return a->tab_index() < b->tab_index(); });
}

void Form::set_focus(Control* c) {
  if (focus_ == c) return;
  Control* old = focus_;
  focus_ = c;
  if (old) old->fire(old->on_lost_focus);
  // The on_lost_focus handler may have moved the focus elsewhere; c then gets no on_got_focus and
  // the host is not told of it.
  if (c && focus_ == c) {
    c->fire(c->on_got_focus);
    host().focus_changed(*c);
  }
}

void Form::focus_next(bool backwards) {
  std::vector<Control*> v;
  for (Control* c : order_)
    if (c->shown() && c->enabled() && c->can_focus() && c->tab_stop()) v.push_back(c);
  std::stable_sort(v.begin(), v.end(), [](Control* a, Control* b) { return a->tab_index() < b->tab_index(); });
  if (v.empty()) {
    set_focus(nullptr);
    return;
  }
  auto it = std::find(v.begin(), v.end(), focus_);
  size_t i = it == v.end() ? 0 : static_cast<size_t>(it - v.begin());
  size_t n = v.size();
  // Wraps at both ends: with three controls, going back from 0 gives (0 + 3 - 1) % 3 = 2. When the
  // focus is not in the list, both directions start at the first control.
  size_t next = it == v.end() ? 0 : backwards ? (i + n - 1) % n : (i + 1) % n;
  set_focus(v[next]);
}

// Order is form, focused control, Tab, then the control's default action. A handler stops the rest
// by setting k to 0 or unloading the form.
void Form::key_down(int key_code, int shift) {
  int k = key_code;
  // The form has the keys first with key preview, and alone when no control has the focus.
  if (key_preview_ || !focus_) form_key_down(k, shift);
  if (k == 0 || !loaded_) return;
  // Read after the form's handler, which may have moved the focus; the key then goes to the new
  // control.
  Control* t = focus_;
  if (t && t->on_key_down) t->on_key_down(k, shift);
  if (k == 0 || !loaded_) return;
  if (k == vbKeyTab) {
    focus_next(shift & vbShiftMask);
    return;
  }
  // If the control's own handler moved the focus, the default action is skipped rather than
  // applied to either control.
  if (t && focus_ == t) t->default_key_down(k, shift);
}

void Form::key_press(int key_ascii) {
  int k = key_ascii;
  if (key_preview_ || !focus_) form_key_press(k);
  if (k == 0 || !loaded_) return;
  Control* t = focus_;
  if (t && t->on_key_press) t->on_key_press(k);
  if (k == 0 || !loaded_) return;
  // A multi-line text box keeps Return for its own default action; Escape still looks for a cancel
  // button.
  bool multi = t && t->kind() == Kind::text_box && static_cast<TextBox*>(t)->multi_line();
  if ((k == vbKeyReturn && !multi) || k == vbKeyEscape) {
    // The first matching button in order_ takes the key. Return without a default button falls
    // through to the focused control's default action.
    for (Control* c : order_)
      if (c->kind() == Kind::button && c->shown() && c->enabled()) {
        auto* b = static_cast<Button*>(c);
        if ((k == vbKeyReturn && b->is_default()) || (k == vbKeyEscape && b->cancel())) {
          b->user_click();
          return;
        }
      }
    if (k == vbKeyEscape && escape_way_out() && escape_way_out()(*this)) return;
  }
  if (t && focus_ == t) t->default_key_press(k);
}

void Form::key_up(int key_code, int shift) {
  int k = key_code;
  if (key_preview_ || !focus_) form_key_up(k, shift);
  if (k == 0 || !loaded_) return;
  if (Control* t = focus_; t && t->on_key_up) t->on_key_up(k, shift);
}

// Each stage works on its own copy of the key, so a code zeroed in key_down does not hold back
// key_press. With ascii 0, only the down and up stages run.
void Form::type_key(int key_code, int shift, int ascii) {
  key_down(key_code, shift);
  if (ascii != 0 && loaded_) key_press(ascii);
  if (loaded_) key_up(key_code, shift);
}

// Joins the caption and the shown controls' texts in order_, skipping empty ones: caption "A", an
// empty label and a button "B" give "A | B". Text boxes give their display text, so a password
// stays masked.
std::string Form::visible_text() const {
  std::string out = caption_;
  for (Control* c : order_) {
    if (!c->shown()) continue;
    std::string t;
    switch (c->kind()) {
      case Kind::label:
      case Kind::button:
      case Kind::check_box:
      case Kind::option_button:
      case Kind::frame: t = c->caption(); break;
      case Kind::text_box: t = static_cast<TextBox*>(c)->display_text(); break;
      default: break;
    }
    if (t.empty()) continue;
    if (!out.empty()) out += " | ";
    out += t;
  }
  return out;
}

}  // namespace ui
