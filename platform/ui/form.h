// ui::Form: a screen. A derived class declares its controls as members named as the screen
// names them, lays them out from its constant control table (apply), and overrides the form
// events it handles. One instance per form class, created on first use (ui::the<T>()).
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

// A fault of screen code against the layer (unknown control, missing array element...).
class Error : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Form;

// The named family of a control array: `bt_prog(0..10)`.
class ArrayBase {
 public:
  ArrayBase(Form& f, std::string name);
  virtual ~ArrayBase() = default;
  const std::string& name() const { return name_; }
  virtual Control& create(int index) = 0;
  virtual Control* element(int index) const = 0;
  // Drops the elements loaded at run time (the form unloads).
  virtual void drop_loaded() = 0;

  // Array events: the element's index comes first.
  std::function<void(int)> on_click, on_dbl_click, on_change, on_got_focus, on_lost_focus;
  std::function<void(int, int&key_code, int shift)> on_key_down, on_key_up;
  std::function<void(int, int& key_ascii)> on_key_press;
  std::function<void(int, const MouseArgs&)> on_mouse_down, on_mouse_up, on_mouse_move;

 protected:
  // Marks element i, just created, as the array's and sends its events to the array's. Apart
  // from the element type, so that it is compiled once, not once for each kind of array.
  void join(Control& c, int i);

  Form& form_;
  std::string name_;
};

// Elements are created by the control table (design elements) or by load() at run time as
// invisible copies of the lowest element.
template <class T>
class ControlArray : public ArrayBase {
 public:
  ControlArray(Form& f, std::string name) : ArrayBase(f, std::move(name)) {}

  T& operator[](int i) const {
    auto it = items_.find(i);
    if (it == items_.end()) throw Error(name_ + "(" + std::to_string(i) + ") n'existe pas");
    return *it->second;
  }
  bool exists(int i) const { return items_.count(i) != 0; }
  int count() const { return static_cast<int>(items_.size()); }
  int lbound() const { return items_.empty() ? 0 : items_.begin()->first; }
  int ubound() const { return items_.empty() ? -1 : items_.rbegin()->first; }

  // Loads element i as a copy of the lowest element, invisible.
  T& load(int i) {
    if (exists(i)) throw Error(name_ + "(" + std::to_string(i) + ") est déjà chargé");
    if (items_.empty()) throw Error(name_ + " n'a aucun élément à copier");
    const T& model = *items_.begin()->second;
    T& c = make(i);
    c.copy_from(model);
    c.set_visible(false);
    loaded_.push_back(i);
    return c;
  }
  void unload(int i);

  Control& create(int index) override { return make(index); }
  Control* element(int index) const override {
    auto it = items_.find(index);
    return it == items_.end() ? nullptr : it->second.get();
  }
  void drop_loaded() override {
    for (int i : loaded_) unload_element(i);
    loaded_.clear();
  }
  template <class F>
  void each(F f) const {
    for (auto& [i, c] : items_) f(*c);
  }

 private:
  T& make(int i);
  void unload_element(int i);
  std::map<int, std::unique_ptr<T>> items_;
  std::vector<int> loaded_;
};

class Form {
 public:
  explicit Form(std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }

  // Loads the form if needed (controls back to design, then load()), shows it modeless.
  void show();
  // Shows the form and returns once it is unloaded (modal). A form that hides itself in its
  // load handler stays hidden and the call still returns only once it is unloaded (or, shown
  // meanwhile, hidden again).
  void show_modal();
  // Runs load() if the form is not loaded yet, without showing it.
  void load_form();
  // Called from the load handler: the showing that loads the form leaves it hidden.
  void hide();
  // Runs query_unload() and unload(); either may cancel. Returns true when unloaded.
  bool unload();
  bool loaded() const { return loaded_; }
  bool visible() const { return visible_; }
  bool modal() const { return modal_; }
  // A modal showing runs on the form while it stays hidden since its load.
  bool modal_hidden() const { return modal_ && hidden_at_load_; }
  // The last showing ended by the window's close box (the window manager's close, Alt+F4)
  // rather than by the form's own code. A dialog that settles money reads it as a cancel: only
  // its validation pays.
  bool closed_by_window() const { return closed_by_window_; }

  // Form properties.
  const std::string& caption() const { return caption_; }
  void set_caption(std::string_view v);
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void set_left(int v);
  void set_top(int v);
  void set_width(int v);
  void set_height(int v);
  void move(int left, int top, int width = -1, int height = -1);
  Colour back_colour() const { return back_; }
  void set_back_colour(Colour c);
  Colour fore_colour() const { return fore_; }
  void set_fore_colour(Colour c);
  const Font& font() const { return font_; }
  void set_font(const Font& f);
  bool key_preview() const { return key_preview_; }
  void set_key_preview(bool v) { key_preview_ = v; }
  // 0: no border (the skin frame draws one), 1 fixed single, 2 sizable, 3 fixed dialog.
  int border_style() const { return border_style_; }
  void set_border_style(int v);
  // False: the window takes no button in the task bar (notices, the progress window).
  bool show_in_taskbar() const { return show_in_taskbar_; }
  void set_show_in_taskbar(bool v) {
    show_in_taskbar_ = v;
    touch();
  }
  // False: showing the window leaves the keyboard with the window that has it (a notice over a
  // screen the cashier types or scans into).
  bool takes_focus() const { return takes_focus_; }
  void set_takes_focus(bool v) {
    takes_focus_ = v;
    touch();
  }
  int mouse_pointer() const { return mouse_pointer_; }
  void set_mouse_pointer(int v);
  const std::string& tag() const { return tag_; }
  void set_tag(std::string_view v) { tag_ = std::string(v); }
  // Brings the form in front of the others.
  void zorder(int position = 0);

  // Every control in the form's own order (the control table's order, then loaded elements).
  const std::vector<Control*>& controls() const { return order_; }
  // The control of that name (and array index); nullptr when none.
  Control* find(std::string_view name, int index = 0) const;
  // As find, but a missing control is an Error naming it.
  Control& control(std::string_view name, int index = 0) const;
  ArrayBase* array(std::string_view name) const;

  Control* active_control() const { return focus_; }
  // Moves the focus along the tab order (shift+tab backwards).
  void focus_next(bool backwards = false);

  // Keyboard as the user types it: the key goes to the form first when key_preview is on,
  // then to the focused control, then to the control's own editing; a handler that sets the
  // key to 0 swallows it.
  void key_down(int key_code, int shift = 0);
  void key_press(int key_ascii);
  void key_up(int key_code, int shift = 0);
  // Types a key as a keyboard does: key down, the character (when `ascii` is not 0), key up.
  void type_key(int key_code, int shift, int ascii);

  // The visible texts of the form (labels, fields, captions), for messages about it.
  std::string visible_text() const;

  // Changes since creation; the host redraws a form whose count moved.
  unsigned long change_count() const { return changes_; }
  void touch() { ++changes_; }

  // Hooks for hosts.
  struct HostData {
    virtual ~HostData() = default;
  };
  std::unique_ptr<HostData> host_data;

 protected:
  // Lays out the controls from the screen's table: every row must name a control member of
  // the right kind (an unknown name is an Error at first load, not a silent gap).
  void apply(std::span<const ControlDef> table);

  // Form events.
  virtual void load() {}
  virtual void activate() {}
  // Set cancel to non-zero to keep the form; mode is vbFormControlMenu or vbFormCode.
  virtual void query_unload(int& cancel, int mode) { (void)cancel; (void)mode; }
  virtual void unload_event(int& cancel) { (void)cancel; }
  virtual void form_key_down(int& key_code, int shift) { (void)key_code; (void)shift; }
  virtual void form_key_press(int& key_ascii) { (void)key_ascii; }
  virtual void form_key_up(int& key_code, int shift) { (void)key_code; (void)shift; }
  virtual void form_click() {}
  virtual void resize() {}

 public:
  // The user closes the window with its close box.
  void user_close();

 private:
  friend class Control;
  friend class ArrayBase;
  template <class T> friend class ControlArray;
  void add(Control* c);
  void remove(Control* c);
  void add_array(ArrayBase* a);
  void ensure_loaded();
  void set_focus(Control* c);
  Control* first_focusable() const;
  bool do_unload(int mode);
  // The form unloaded, its timers stopped and its window gone (no unload events).
  void drop_window();

  std::string name_;
  std::vector<Control*> order_;
  std::multimap<std::string, Control*, std::less<>> by_name_;
  std::map<std::string, ArrayBase*, std::less<>> arrays_;
  std::span<const ControlDef> table_;
  Control* focus_ = nullptr;
  bool loaded_ = false, visible_ = false, modal_ = false, design_saved_ = false;
  bool unloading_ = false;
  bool loading_ = false, hidden_at_load_ = false;
  bool closed_by_window_ = false;
  int z_counter_ = 0;

  std::string caption_, tag_;
  int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
  Colour back_ = colour_button_face, fore_ = colour_window_text;
  Font font_;
  bool key_preview_ = false, show_in_taskbar_ = true, takes_focus_ = true;
  int border_style_ = 2, mouse_pointer_ = 0;
  unsigned long changes_ = 0;

  struct Design {
    std::string caption;
    int left, top, width, height;
    Colour back, fore;
    Font font;
    bool key_preview;
    int border_style, mouse_pointer;
  } design_{};
};

// The one instance of a form class, created on first use.
template <class T>
T& the() {
  static std::unique_ptr<T> instance;
  if (!instance) instance = std::make_unique<T>();
  return *instance;
}

template <class T>
T& ControlArray<T>::make(int i) {
  auto c = std::make_unique<T>(form_, name_, i);
  T& ref = *c;
  items_[i] = std::move(c);
  join(ref, i);
  return ref;
}

template <class T>
void ControlArray<T>::unload(int i) {
  auto it = std::find(loaded_.begin(), loaded_.end(), i);
  if (it == loaded_.end()) throw Error(name_ + "(" + std::to_string(i) + ") ne peut pas être déchargé");
  loaded_.erase(it);
  unload_element(i);
}

template <class T>
void ControlArray<T>::unload_element(int i) {
  auto it = items_.find(i);
  if (it == items_.end()) return;
  form_.remove(it->second.get());
  items_.erase(it);
}

}  // namespace ui
