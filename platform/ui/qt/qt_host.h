// The Qt 6 Widgets host: each form becomes a real window, each control a widget at its twip
// place scaled to the screen (15 twips a pixel on the 1024 x 738 work area, scaled up to the
// real screen: a window laid out for the whole work area fills the screen, each direction by its
// own factor, and the other windows keep one factor, placed where the work area filling the screen
// puts their middle). Modal forms run a nested event loop; timers are Qt timers; every user act goes
// through the form model (keys to the form first when key preview is on), then the widgets
// are brought in line with the model. A program creates its QApplication, then this host.
#pragma once

#include <memory>

#include "platform/picture/picture.h"
#include "platform/ui/host.h"

namespace ui {

class Form;
class Control;

class QtHost : public Host {
 public:
  // `scale` 0: from the screen (the work area fills it); otherwise pixels per 15 twips.
  // `screen_width_px` and `screen_height_px`, when given, stand for the primary screen's work area
  // (rendered-screen tests lay the windows out for a chosen screen on the offscreen platform).
  explicit QtHost(double scale = 0, int screen_width_px = 0, int screen_height_px = 0);
  ~QtHost() override;

  void shown(Form& f) override;
  void hidden(Form& f) override;
  void run_modal(Form& f) override;
  void unloaded(Form& f) override;
  void timer_changed(Timer& t) override;
  void focus_changed(Control& c) override;
  void do_events() override;
  void refresh(Form& f) override;
  long long now_ms() const override;
  int screen_width() const override;
  int screen_height() const override;
  int second_screen_width() const override;
  double text_width(const Font& f, std::string_view utf8) const override;

  // Pixels per 15 twips: text, pictures and the windows that are not laid out for the whole work
  // area, in both directions.
  double scale() const;
  // Pixels per 15 twips across and down a form's window. With the scale taken from the screen, a
  // window laid out for the whole work area's width (height) fills the screen's width (height);
  // its text and pictures keep the smaller of the two.
  double scale_x(const Form& f) const;
  double scale_y(const Form& f) const;
  // The work area the windows are laid out on, in pixels.
  int screen_width_px() const;
  int screen_height_px() const;
  // Brings the windows of every changed form in line with the model.
  void sync();
  // The form's window as drawn now (the form must be shown).
  pic::Picture grab(Form& f) override;
  // The widget of a control and the window of a form, as void* to keep Qt out of this header
  // (platform/ui/qt/qt_widgets.h gives them typed).
  void* widget_of(const Control& c) const;
  void* window_of(const Form& f) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> d_;
};

}  // namespace ui
