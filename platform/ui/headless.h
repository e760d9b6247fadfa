// The headless host: no display. Tests answer modal forms through responders, type keys,
// click controls by name and index, read properties and move a virtual clock that fires
// timers in order. A modal form shown with no responder is an error naming the form and its
// text (never a hang).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/host.h"

namespace ui {

// A modal form was shown without a responder, or its responder left it open.
class ModalError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Acts on one form as a user would.
class Driver {
 public:
  explicit Driver(Form& f) : form_(f) {}
  Form& form() const { return form_; }
  Control& control(std::string_view name, int index = 0) const { return form_.control(name, index); }

  // Typing into the focused control: each character as key down, key press, key up.
  Driver& type(std::string_view utf8);
  // A key without a character (Enter, Esc, F1, arrows...) with its usual character when it has
  // one (Enter 13, Esc 27, Backspace 8).
  Driver& key(int key_code, int shift = 0);
  Driver& click(std::string_view name, int index = 0);
  Driver& dbl_click(std::string_view name, int index = 0);
  // Clicks the cell (row, col) of a grid.
  Driver& click_cell(std::string_view grid, int row, int col, int index = 0);
  Driver& focus(std::string_view name, int index = 0);
  // Drags `source` over `target` and drops it at (x, y) twips inside the target.
  Driver& drag_drop(std::string_view source, int source_index, std::string_view target, int target_index, int x = 0,
                    int y = 0);
  // Advances the virtual clock of the headless host.
  Driver& wait(int ms);

  std::string text(std::string_view name, int index = 0) const { return control(name, index).text(); }
  std::string caption(std::string_view name, int index = 0) const { return control(name, index).caption(); }
  bool visible(std::string_view name, int index = 0) const;

 private:
  Form& form_;
};

class Headless : public Host {
 public:
  Headless();
  ~Headless() override;

  // Answers the next `times` modal showings of the form of that name (-1: every showing).
  void respond(std::string form_name, std::function<void(Driver&)> responder, int times = 1);
  // Responders registered and not used yet.
  int pending_responders(const std::string& form_name) const;
  // Names of the forms shown modally, in order.
  const std::vector<std::string>& modal_log() const { return modal_log_; }

  // Moves the virtual clock, firing due timers in the order they fall due.
  void advance(int ms);

  void set_screen(int width_twips, int height_twips) { screen_w_ = width_twips; screen_h_ = height_twips; }
  void set_second_screen(int width_twips) { second_w_ = width_twips; }

  void shown(Form& f) override;
  void hidden(Form& f) override;
  void run_modal(Form& f) override;
  void unloaded(Form& f) override;
  void timer_changed(Timer& t) override;
  void do_events() override {}
  long long now_ms() const override { return now_; }
  int screen_width() const override { return screen_w_; }
  int screen_height() const override { return screen_h_; }
  int second_screen_width() const override { return second_w_; }
  // The form's model drawn one pixel per 15 twips: its back colour, then each visible control
  // as a box of its back colour (when opaque) or its picture. Each grab is recorded.
  pic::Picture grab(Form& f) override;
  struct Grab {
    std::string form;
    std::vector<std::string> visible;  // full names of the controls visible at the grab
  };
  const std::vector<Grab>& grabs() const { return grabs_; }

 private:
  struct Responder {
    std::function<void(Driver&)> fn;
    int times;
  };
  std::map<std::string, std::deque<Responder>> responders_;
  std::vector<std::string> modal_log_;
  std::vector<Grab> grabs_;
  struct Due {
    Timer* timer;
    long long at;
    unsigned long long seq;
  };
  std::vector<Due> timers_;
  unsigned long long seq_ = 0;
  long long now_ = 0;
  int screen_w_ = 15360, screen_h_ = 11520, second_w_ = 0;
};

// Installs a fresh headless host for the life of the object (a test fixture member).
class HeadlessScope {
 public:
  HeadlessScope() { set_host(&host_); }
  ~HeadlessScope() { set_host(nullptr); }
  Headless& operator*() { return host_; }
  Headless* operator->() { return &host_; }

 private:
  Headless host_;
};

}  // namespace ui
