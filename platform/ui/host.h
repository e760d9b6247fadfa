// The host puts forms on a display (or none): the Qt host for people, the headless host for
// tests and batch work. The layer calls the current host; screens never do.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/picture/picture.h"

namespace ui {

class Form;
class Timer;
class Control;
struct Font;

class Host {
 public:
  virtual ~Host() = default;
  // The form became visible (modeless) or hidden.
  virtual void shown(Form& f) = 0;
  virtual void hidden(Form& f) = 0;
  // Runs the form modally: returns once the form is unloaded.
  virtual void run_modal(Form& f) = 0;
  // The form was unloaded (its window goes away).
  virtual void unloaded(Form& f) = 0;
  // A timer was enabled, disabled or given a new interval.
  virtual void timer_changed(Timer& t) = 0;
  // A control wants the keyboard focus shown.
  virtual void focus_changed(Control& c) { (void)c; }
  // Lets pending events run (a long loop yields).
  virtual void do_events() = 0;
  // Draws the form as its model stands now, without letting any other event run.
  virtual void refresh(Form& f) { (void)f; }
  // Milliseconds since the host started (the virtual clock of the headless host).
  virtual long long now_ms() const = 0;
  // The screen in twips: the work area is 15360 x 11070 at the least.
  virtual int screen_width() const = 0;
  virtual int screen_height() const = 0;
  // A second screen to the right of the first (customer display), 0 when none.
  virtual int second_screen_width() const { return 0; }
  // Width in twips of one line of text in a font as the host draws it; without a display, an
  // estimate of half the font's height per character.
  virtual double text_width(const Font& f, std::string_view utf8) const;
  // The form alone as it shows now, in memory, one pixel per 15 twips or finer (screen copies).
  virtual pic::Picture grab(Form& f) = 0;
};

// The current host; the headless host until a program installs another.
Host& host();
void set_host(Host* h);

// Width in twips of one line of text in a font, by the current host.
double text_width(const Font& f, std::string_view utf8);

// Lets pending events run: screens call it inside long loops.
void do_events();
// Redraws the form now without running pending events (a progress bar inside a long loop).
void refresh(Form& f);
// The form as it shows now (see Host::grab).
pic::Picture grab(Form& f);

// A fault a screen's handler let through (its error's text): the host has already closed the
// windows it happened in, and the program tells the user. Without a hook it goes to standard error.
using FaultHook = std::function<void(const std::string& what)>;
void set_fault_hook(FaultHook hook);
void report_fault(const std::string& what);

}  // namespace ui
