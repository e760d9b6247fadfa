/*
 * Runs forms with no display, playing the user from code. Driver turns typed text, clicks and
 * drags into the calls a real user would cause on one form. Headless is the host: a modal showing
 * is answered by a responder queued beforehand under the form's name, which receives a Driver for
 * that form. Timers run on a virtual clock that moves only when advance() is called, directly or
 * through Driver::wait.
 */
#include "platform/ui/headless.h"

#include <algorithm>
#include <iostream>

#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/utf8.h"

namespace ui {

// ---- Driver

Driver& Driver::type(std::string_view text) {
  // 'b' and 'B' send the same key code, the capital with the shift mask. Characters outside
  // letters, digits and space, such as 'é', go with key code 0 and still deliver their code point
  // as the character.
  for (char32_t c : utf8::decode(text)) {
    int code = 0, shift = 0;
    if (c >= 'a' && c <= 'z') code = static_cast<int>(c - 'a') + vbKeyA;
    else if (c >= 'A' && c <= 'Z') code = static_cast<int>(c - 'A') + vbKeyA, shift = vbShiftMask;
    else if (c >= '0' && c <= '9') code = static_cast<int>(c - '0') + vbKey0;
    else if (c == ' ') code = vbKeySpace;
    form_.type_key(code, shift, static_cast<int>(c));
    // A handler may close the form on one character, as a scan field can; the rest of the text is
    // then dropped.
    if (!form_.loaded()) break;
  }
  return *this;
}

Driver& Driver::key(int key_code, int shift) {
  // These three keys also produce a character, equal to their key code. Others pass 0, so type_key
  // sends key down and key up without a key press.
  int ascii = key_code == vbKeyReturn || key_code == vbKeyEscape || key_code == vbKeyBack ? key_code : 0;
  form_.type_key(key_code, shift, ascii);
  return *this;
}

namespace {
// The loaded test comes first, so a closed form is reported as such rather than as an invisible
// control.
void check_usable(const Form& f, const Control& c) {
  if (!f.loaded()) throw Error(f.name() + " n'est plus chargée : clic sur " + c.full_name() + " impossible");
  if (!c.shown()) throw Error(f.name() + " : " + c.full_name() + " n'est pas visible");
  if (!c.enabled()) throw Error(f.name() + " : " + c.full_name() + " n'est pas actif");
}
}  // namespace

Driver& Driver::click(std::string_view name, int index) {
  Control& c = control(name, index);
  check_usable(form_, c);
  // Focus is requested before the click. Controls that can't take it, or are outside the tab
  // order, are clicked without it.
  if (c.can_focus() && c.tab_stop()) c.set_focus();
  c.user_click();
  return *this;
}

Driver& Driver::click_cell(std::string_view grid, int row, int col, int index) {
  Control& c = control(grid, index);
  check_usable(form_, c);
  auto* g = dynamic_cast<Grid*>(&c);
  if (!g) throw ModalError(c.full_name() + " n'est pas une grille");
  g->click_cell(row, col);
  return *this;
}

// Fires the double-click event alone, with no click before it and no focus change.
Driver& Driver::dbl_click(std::string_view name, int index) {
  Control& c = control(name, index);
  check_usable(form_, c);
  c.fire(c.on_dbl_click);
  return *this;
}

Driver& Driver::focus(std::string_view name, int index) {
  control(name, index).set_focus();
  return *this;
}

Driver& Driver::drag_drop(std::string_view source, int source_index, std::string_view target, int target_index, int x,
                          int y) {
  Control& s = control(source, source_index);
  Control& t = control(target, target_index);
  check_usable(form_, t);
  if (t.on_drag_over) t.on_drag_over(s, x, y, 0);
  // The drag-over handler may have unloaded the form, in which case nothing is dropped.
  if (t.on_drag_drop && form_.loaded()) t.on_drag_drop(s, x, y);
  return *this;
}

Driver& Driver::wait(int ms) {
  auto* h = dynamic_cast<Headless*>(&host());
  if (!h) throw Error("le temps virtuel n'existe que sans affichage");
  h->advance(ms);
  return *this;
}

bool Driver::visible(std::string_view name, int index) const { return control(name, index).shown(); }

// ---- Headless

Headless::Headless() = default;
Headless::~Headless() = default;

// Responders for one form are used in the order they were added. With times = 3 the entry serves
// three showings and then leaves the queue; with 0 or less it stays at the front, and those behind
// it are not reached.
void Headless::respond(std::string form_name, std::function<void(Driver&)> responder, int times) {
  responders_[std::move(form_name)].push_back(Responder{std::move(responder), times});
}

// Counts queue entries, not remaining uses: one responder with times = 3 counts as 1 until its
// last use.
int Headless::pending_responders(const std::string& form_name) const {
  auto it = responders_.find(form_name);
  return it == responders_.end() ? 0 : static_cast<int>(it->second.size());
}

void Headless::shown(Form&) {}
void Headless::hidden(Form&) {}

// Returns normally only if the responder left the form unloaded or hidden after being shown. No
// responder, or a form still open, raises ModalError with the form's visible text.
void Headless::run_modal(Form& f) {
  modal_log_.push_back(f.name());
  auto it = responders_.find(f.name());
  if (it == responders_.end() || it->second.empty()) {
    std::string msg = f.name() + " affichée en modal sans réponse prévue : « " + f.visible_text() + " »";
    std::cerr << msg << "\n";
    f.unload();  // a later test must find the form unloaded, as after a real close
    throw ModalError(msg);
  }
  // Copied because pop_front below destroys the queued entry, and because the responder may itself
  // queue others or open the same form again.
  std::function<void(Driver&)> fn = it->second.front().fn;
  int& times = it->second.front().times;
  if (times > 0 && --times == 0) it->second.pop_front();
  Driver d(f);
  try {
    fn(d);
  } catch (...) {
    // The form is unloaded before the exception goes on, so that a failing responder doesn't leave
    // it open.
    f.unload();
    throw;
  }
  if (f.loaded() && (f.visible() || f.modal_hidden())) {
    std::string msg = f.name() + " encore ouverte après sa réponse : « " + f.visible_text() + " »";
    std::cerr << msg << "\n";
    f.unload();
    throw ModalError(msg);
  }
}

// Paints a rough picture, pictures and opaque backgrounds but no text, and records the names of
// the controls shown. At 15 twips a pixel, a form of 4800 by 3600 gives 320 by 240.
pic::Picture Headless::grab(Form& f) {
  constexpr int twips_per_pixel = 15;
  pic::Picture p(std::max(1, f.width() / twips_per_pixel), std::max(1, f.height() / twips_per_pixel), f.back_colour());
  Grab g{f.name(), {}};
  std::vector<Control*> drawn;
  for (Control* c : f.controls())
    if (c->shown() && c->kind() != Kind::timer) drawn.push_back(c);
  // Stable, so controls of equal z keep the form's own order and later ones cover earlier ones.
  std::stable_sort(drawn.begin(), drawn.end(), [](const Control* a, const Control* b) { return a->z() < b->z(); });
  for (Control* c : drawn) {
    // Recorded before the size test: lines and controls under one pixel are listed though not
    // painted.
    g.visible.push_back(c->full_name());
    const int x = c->left() / twips_per_pixel, y = c->top() / twips_per_pixel;
    const int w = c->width() / twips_per_pixel, h = c->height() / twips_per_pixel;
    if (w <= 0 || h <= 0 || c->kind() == Kind::line) continue;
    const auto* image = dynamic_cast<const PictureBox*>(c);
    if (image && !image->picture().empty()) p.draw(image->picture(), x, y, w, h);
    else if (c->opaque()) p.rectangle(x, y, w, h, c->back_colour(), true);
  }
  grabs_.push_back(std::move(g));
  return p;
}

// Without this, advance() would go on firing the timers of a form that is no longer loaded.
void Headless::unloaded(Form& f) {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [&](const Due& d) { return &d.timer->form() == &f; }),
                timers_.end());
}

// The old entry goes first, so a timer has at most one. Any change restarts the full interval from
// the present virtual time.
void Headless::timer_changed(Timer& t) {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [&](const Due& d) { return d.timer == &t; }),
                timers_.end());
  if (t.running()) timers_.push_back(Due{&t, now_ + t.interval(), seq_++});
}

// Fires due timers in time order, ties going to the lower seq. From 0, advance(250) with an
// interval of 100 fires at 100 and 200, then stops the clock at 250 with the next firing due at
// 300.
void Headless::advance(int ms) {
  long long target = now_ + ms;
  for (;;) {
    auto next = std::min_element(timers_.begin(), timers_.end(), [](const Due& a, const Due& b) {
      return a.at != b.at ? a.at < b.at : a.seq < b.seq;
    });
    if (next == timers_.end() || next->at > target) break;
    Timer* t = next->timer;
    now_ = next->at;
    // Rescheduled before the handler runs, since the handler may start or stop timers, which
    // alters timers_ and invalidates `next`. The fresh seq puts this timer behind others due at
    // the same moment.
    next->at += t->interval();
    next->seq = seq_++;
    if (t->on_timer) t->on_timer();
  }
  now_ = target;
}

}  // namespace ui
