/*
 * Gives the concrete controls their behaviour: how each one takes its row of the control table,
 * answers keys and clicks, and reports changes. Setters mostly follow one path: store the new
 * state, call touch() so the host redraws, then fire the callback, and many return early on an
 * equal value, which also ends the recursion when a handler sets the same value again. Each class
 * keeps its own state in st_ or st2_ beside the common s_ of the base. The copy_from overrides
 * copy that state whole after a static_cast, so the source must be of the same class. Control
 * positions are in twips, while pictures are addressed in pixels.
 */
#include "platform/ui/controls.h"

#include <fnmatch.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <filesystem>

#include "platform/ui/form.h"
#include "platform/ui/host.h"
#include "platform/ui/utf8.h"

namespace ui {

namespace {
// The character the Delete key types on some keyboards (DEL, 127): a control key, not a letter.
constexpr int kCaractereEffacement = 127;
}  // namespace

namespace {
constexpr int kTwipsPerPixel = 15;
// Integer division drops the remainder: 29 twips give 1 pixel and 14 give 0. Code that creates a
// surface therefore wraps the result in std::max(1, ...).
int px(int twips) { return twips / kTwipsPerPixel; }

std::string lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is required because std::tolower is undefined for negative values
  // other than EOF, which bytes of accented UTF-8 letters can be.
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

// ---- Label

void Label::apply(const ControlDef& def, const Font& form_font) {
  Control::apply(def, form_font);
  st_.word_wrap = def.style.word_wrap;
  // Runs after Control::apply so that a label without its own back colour ends up with the form's,
  // read once at this point.
  s_.back = def.style.back != kDefaultColour ? def.style.back : form().back_colour();
}
void Label::copy_from(const Control& o) {
  Control::copy_from(o);
  st_ = static_cast<const Label&>(o).st_;
}

// ---- TextBox

TextBox::TextBox(Form& f, std::string name, int index) : Control(f, std::move(name), index, Kind::text_box) {
  s_.back = colour_window;
  s_.border_style = 1;
}

void TextBox::set_text(std::string_view v) {
  // The selection goes back to the start before the text changes, so it can't point past the end
  // of a shorter text when on_change runs.
  st_.sel_start = 0;
  st_.sel_length = 0;
  if (st_.text == v) return;
  st_.text = std::string(v);
  touch();
  fire(on_change);
}

std::string TextBox::display_text() const {
  if (st_.password_char.empty()) return st_.text;
  std::string out;
  // Counts characters, not bytes, so a two-byte letter shows as one mask character.
  for (int i = utf8::length(st_.text); i > 0; --i) out += st_.password_char;
  return out;
}

// Collapses the selection as well, so callers that want a range must set the start first and the
// length second. Out-of-range values are clamped, which lets the arrow keys pass start - 1 or
// start + 1 unchecked.
void TextBox::set_sel_start(int v) {
  int n = utf8::length(st_.text);
  st_.sel_start = std::clamp(v, 0, n);
  st_.sel_length = 0;
  touch();
}

void TextBox::set_sel_length(int v) {
  int n = utf8::length(st_.text);
  // Keeps the selection inside the text: with 10 characters and a start of 7, a requested length
  // of 5 becomes 3.
  st_.sel_length = std::clamp(v, 0, n - st_.sel_start);
  touch();
}

std::string TextBox::sel_text() const {
  auto u = utf8::decode(st_.text);
  // The start is capped because substr throws when it lies past the end; a length that is too long
  // is simply cut.
  return utf8::encode(u.substr(std::min<size_t>(st_.sel_start, u.size()), st_.sel_length));
}

// The one place where typing, Backspace and Delete edit the text. In "abcd" with start 1 and
// length 2, inserting "X" gives "aXd" with the caret at 2. It checks neither locked nor
// max_length; the key handlers do that before calling. Text and caret are both final when
// on_change fires, and an edit that leaves the text equal fires nothing.
void TextBox::set_sel_text(std::string_view v) {
  auto u = utf8::decode(st_.text);
  size_t start = std::min<size_t>(st_.sel_start, u.size());
  auto ins = utf8::decode(v);
  u.replace(start, std::min<size_t>(st_.sel_length, u.size() - start), ins);
  std::string next = utf8::encode(u);
  st_.sel_start = static_cast<int>(start + ins.size());
  st_.sel_length = 0;
  touch();
  if (next != st_.text) {
    st_.text = std::move(next);
    fire(on_change);
  }
}

void TextBox::default_key_down(int key_code, int shift) {
  int n = utf8::length(st_.text);
  const bool maj = (shift & vbShiftMask) != 0, ctrl = (shift & vbCtrlMask) != 0;
  // Shift+Home and Shift+End select from the selection's far end to the start or the end; Ctrl+A
  // selects the whole text, as a classic text box does.
  switch (key_code) {
    // With a selection, Left goes to its start and Right to its end without moving further: start
    // 2 and length 3 give 2 or 5.
    case vbKeyLeft: set_sel_start(st_.sel_length ? st_.sel_start : st_.sel_start - 1); break;
    case vbKeyRight: set_sel_start(st_.sel_length ? st_.sel_start + st_.sel_length : st_.sel_start + 1); break;
    case vbKeyHome:
      if (maj) {
        // The end has to be read before set_sel_start(0), which zeroes the length. Start 2 and
        // length 3 give an end of 5, so characters 0 to 5 become selected.
        const int fin = st_.sel_start + st_.sel_length;
        set_sel_start(0);
        set_sel_length(fin);
      } else {
        set_sel_start(0);
      }
      break;
    case vbKeyEnd:
      if (maj) set_sel_length(n - st_.sel_start);
      else set_sel_start(n);
      break;
    case vbKeyA:
      if (ctrl && !maj) {
        set_sel_start(0);
        set_sel_length(n);
      }
      break;
    case vbKeyDelete:
      if (st_.locked) break;
      // With nothing selected, Delete selects the next character so that set_sel_text removes it.
      // At the end of the text the selection stays empty and nothing changes.
      if (st_.sel_length == 0 && st_.sel_start < n) st_.sel_length = 1;
      set_sel_text("");
      break;
    default: break;
  }
}

void TextBox::default_key_press(int key_ascii) {
  if (st_.locked) return;
  if (key_ascii == vbKeyBack) {
    // Backspace without a selection selects the character before the caret, then deletes it as a
    // selection; at the start of the text there is none to take.
    if (st_.sel_length == 0) {
      if (st_.sel_start == 0) return;
      --st_.sel_start;
      st_.sel_length = 1;
    }
    set_sel_text("");
    return;
  }
  std::string ins;
  // In a single-line box Return falls through to the control-key test below and inserts nothing.
  if (key_ascii == vbKeyReturn && st_.multi_line) ins = "\r\n";
  else if (key_ascii < 32 || key_ascii == kCaractereEffacement)
    return;  // no glyph for a control key
  else ins = utf8::encode(static_cast<char32_t>(key_ascii));
  // The selected characters are about to be replaced, so they don't count. With a limit of 5 and 5
  // characters, typing over 2 selected ones gives 4 and is accepted; without a selection it would
  // give 6 and is refused. A limit of 0 means none.
  if (st_.max_length > 0 && utf8::length(st_.text) - st_.sel_length + 1 > st_.max_length) return;
  set_sel_text(ins);
}

void TextBox::apply(const ControlDef& def, const Font& form_font) {
  Control::apply(def, form_font);
  // The row's caption becomes the text, and the common caption is emptied so that the content is
  // held once. The field is written directly, so filling a box from its row fires no on_change.
  st_.text = std::string(def.caption);
  s_.caption.clear();
  st_.multi_line = def.style.multi_line;
  st_.scroll_bars = def.style.scroll_bars;
  st_.password_char = std::string(def.style.password_char);
  st_.max_length = def.style.max_length;
}
void TextBox::copy_from(const Control& o) {
  Control::copy_from(o);
  st_ = static_cast<const TextBox&>(o).st_;
}

// ---- Button

void Button::default_key_press(int key_ascii) {
  if (key_ascii == vbKeySpace) user_click();
}
void Button::copy_from(const Control& o) {
  Control::copy_from(o);
  st_ = static_cast<const Button&>(o).st_;
}

// ---- PictureBox / Image

PictureBox::PictureBox(Form& f, std::string name, int index, Kind kind) : Control(f, std::move(name), index, kind) {
  if (kind == Kind::image) s_.tab_stop = false;
}

void PictureBox::set_picture(const pic::Picture& p) {
  // Drops any picture still waiting to be made; otherwise the next made() would overwrite the one
  // set here.
  st_.later = nullptr;
  st_.picture = p;
  // An image that does not stretch takes its picture's size, as picture boxes do with auto_size.
  if ((st_.auto_size || (kind() == Kind::image && !st_.stretch)) && !p.empty()) {
    // Converts the picture's size back to twips: 100 pixels become 1500. An empty picture leaves
    // the control's size alone.
    s_.width = p.width() * kTwipsPerPixel;
    s_.height = p.height() * kTwipsPerPixel;
  }
  touch();
}

void PictureBox::set_picture_later(std::function<pic::Picture()> make) {
  // A control that takes its size from the picture can't wait, since its width and height would be
  // wrong until then. For the others the callable is kept and run by made() at first need, so
  // whatever it refers to must live that long; it never runs if another picture or cls() replaces
  // it first.
  if (st_.auto_size || (kind() == Kind::image && !st_.stretch)) {
    set_picture(make());
    return;
  }
  st_.picture = pic::Picture();
  st_.later = std::move(make);
  touch();
}

const pic::Picture& PictureBox::made() const {
  if (st_.later) {
    // Reading draws what was left for later; the picture is the one set then, so this is no change.
    State& st = const_cast<PictureBox*>(this)->st_;
    // The callable is taken out and the field cleared before it runs, so it runs once, and a
    // nested made() finds nothing pending instead of recursing. The explicit nullptr is needed
    // because a moved-from std::function has an unspecified value.
    const std::function<pic::Picture()> make = std::move(st.later);
    st.later = nullptr;
    st.picture = make();
  }
  return st_.picture;
}

bool PictureBox::load_picture(const std::string& path) {
  pic::Picture p;
  bool ok = p.load(path);
  // A failed load empties the picture instead of keeping the previous one.
  set_picture(ok ? p : pic::Picture());
  return ok;
}

void PictureBox::ensure_surface() {
  // A picture left for later must be made first, so that drawing lands on top of it instead of
  // being lost when it is made. Only if there is still none does a blank surface of the control's
  // size get created.
  made();
  if (st_.picture.empty())
    st_.picture = pic::Picture(std::max(1, px(s_.width)), std::max(1, px(s_.height)), s_.back);
}

void PictureBox::note(Drawn d) {
  // Drawing operations are kept only while recording is on, with coordinates still in twips. The
  // pen width and style are stamped here, so callers fill in only the geometry, colours and text.
  if (!recording_) return;
  d.draw_width = st_.draw_width;
  d.draw_style = st_.draw_style;
  recorded_.push_back(std::move(d));
}
void PictureBox::cls() {
  // The pending picture is dropped without being made, as it would be erased at once.
  st_.later = nullptr;
  st_.picture = pic::Picture(std::max(1, px(s_.width)), std::max(1, px(s_.height)), s_.back);
  current_x = current_y = 0;
  note({.kind = Drawn::Kind::clear});
  touch();
}
void PictureBox::pset(int x, int y, Colour c) {
  ensure_surface();
  st_.picture.set_point(px(x), px(y), c);
  touch();
}
Colour PictureBox::point(int x, int y) const {
  // Without a picture, a point inside the control has the back colour and one outside gives -1.
  if (made().empty()) return x >= 0 && y >= 0 && x < s_.width && y < s_.height ? s_.back : -1;
  return st_.picture.point(px(x), px(y));
}
void PictureBox::line(int x1, int y1, int x2, int y2, Colour c) {
  ensure_surface();
  if (st_.draw_style == vbDot) {
    const int a = px(x1), b = px(y1), dx = px(x2) - a, dy = px(y2) - b;
    // Steps along the longer axis and sets every second pixel. For dx 6 and dy 3 there are 6
    // steps, and k = 0, 2, 4, 6 gives the offsets (0,0), (2,1), (4,2), (6,3). When both ends fall
    // in the same pixel the step count is 0, and the tests below avoid dividing by it.
    const int pas = std::max(std::abs(dx), std::abs(dy));
    for (int k = 0; k <= pas; k += 2) {
      const int x = pas == 0 ? a : a + dx * k / pas, y = pas == 0 ? b : b + dy * k / pas;
      st_.picture.set_point(x, y, c);
    }
  } else {
    st_.picture.line(px(x1), px(y1), px(x2), px(y2), c, st_.draw_width);
  }
  // The current point moves to the line's end, which is what lets successive line_to calls draw a
  // connected path.
  current_x = x2;
  current_y = y2;
  note({.kind = Drawn::Kind::line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = c});
  touch();
}
void PictureBox::line_to(int x, int y, Colour c) { line(current_x, current_y, x, y, c); }
void PictureBox::rectangle(int x1, int y1, int x2, int y2, Colour c, bool filled) {
  ensure_surface();
  // The corners may come in any order; the smaller coordinates become the origin.
  const int x = px(std::min(x1, x2)), y = px(std::min(y1, y2));
  const int w = px(std::abs(x2 - x1)), h = px(std::abs(y2 - y1));
  const Colour dedans = filled ? c : inside();
  // The interior is painted first so that the outline drawn next stays on top. A negative colour
  // from inside() means no interior is painted.
  if (!filled && dedans >= 0) st_.picture.rectangle(x, y, w, h, dedans, true, st_.draw_width);
  st_.picture.rectangle(x, y, w, h, c, filled, st_.draw_width);
  current_x = x2;
  current_y = y2;
  note({.kind = Drawn::Kind::box, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = c, .fill = dedans});
  touch();
}
void PictureBox::circle(int x, int y, int radius, Colour c, bool filled) {
  ensure_surface();
  const Colour dedans = filled ? c : inside();
  if (!filled && dedans >= 0) st_.picture.circle(px(x), px(y), px(radius), dedans, true, st_.draw_width);
  st_.picture.circle(px(x), px(y), px(radius), c, filled, st_.draw_width);
  current_x = x;
  current_y = y;
  // For circles and sectors the record's x2 holds the radius, not a coordinate.
  note({.kind = Drawn::Kind::circle, .x1 = x, .y1 = y, .x2 = radius, .colour = c, .fill = dedans});
  touch();
}
void PictureBox::sector(int x, int y, int radius, double start, double end, Colour c) {
  ensure_surface();
  st_.picture.sector(px(x), px(y), px(radius), start, end, c, inside(), st_.draw_width);
  current_x = x;
  current_y = y;
  note({.kind = Drawn::Kind::sector, .x1 = x, .y1 = y, .x2 = radius, .start = start, .end = end, .colour = c,
        .fill = inside()});
  touch();
}
void PictureBox::write(int x, int y, std::string_view text) {
  ensure_surface();
  st_.picture.text(px(x), px(y), std::string(text), s_.fore, s_.font.name, s_.font.size, s_.font.bold);
  // The current point ends up just after the text on the same line, whereas print() goes to the
  // start of the next line.
  const int fin = x + text_width(text);
  note({.kind = Drawn::Kind::text, .x1 = x, .y1 = y, .x2 = fin, .colour = s_.fore, .text = std::string(text),
        .font = s_.font.name, .size = s_.font.size, .bold = s_.font.bold});
  current_x = fin;
  current_y = y;
  touch();
}
int PictureBox::text_width(std::string_view text) const {
  return static_cast<int>(std::lround(ui::text_width(s_.font, text)));
}
void PictureBox::print(std::string_view text) {
  ensure_surface();
  st_.picture.text(px(current_x), px(current_y), std::string(text), s_.fore, s_.font.name, s_.font.size, s_.font.bold);
  // A point is 20 twips, and a line advances 1.2 times the font size: 10 points give 200 twips, so
  // 240.
  current_y += static_cast<int>(s_.font.size * 20 * 1.2);
  current_x = 0;
  touch();
}
bool PictureBox::save_bmp(const std::string& path) const {
  // A control with no picture is saved as a blank one in its back colour, built as a temporary so
  // that the control itself stays empty.
  if (made().empty())
    return pic::Picture(std::max(1, px(s_.width)), std::max(1, px(s_.height)), s_.back).save_bmp(path);
  return st_.picture.save_bmp(path);
}
void PictureBox::apply(const ControlDef& def, const Font& form_font) {
  Control::apply(def, form_font);
  st_.stretch = def.style.stretch;
  // An image always takes the form's colour, while a picture box does so only if its row names
  // none. This has to follow Control::apply to have the last word.
  if (kind() == Kind::image || def.style.back == kDefaultColour) s_.back = form().back_colour();
  if (kind() == Kind::image) s_.border_style = def.style.border_style > 0 ? def.style.border_style : 0;
}
void PictureBox::copy_from(const Control& o) {
  Control::copy_from(o);
  // A picture still pending is copied as its callable, so each control then makes its own.
  st_ = static_cast<const PictureBox&>(o).st_;
}

// ---- Shape and line

Shape::Shape(Form& f, std::string name, int index) : Control(f, std::move(name), index, Kind::shape) {
  s_.tab_stop = false;
  s_.opaque = false;
}
void Shape::apply(const ControlDef& def, const Font& form_font) {
  Control::apply(def, form_font);
  if (def.style.shape >= 0) st_.shape = def.style.shape;
  // A fill colour in the row also sets fill_style to 0; without one, both keep their values.
  if (def.style.fill_colour != kDefaultColour) {
    st_.fill_colour = def.style.fill_colour;
    st_.fill_style = 0;
  }
  if (def.style.border_colour != kDefaultColour) st_.border_colour = def.style.border_colour;
  if (def.style.border_width > 0) st_.border_width = def.style.border_width;
  // A back colour makes the shape opaque unless the row also marks it transparent.
  if (def.style.back != kDefaultColour && !def.style.transparent) s_.opaque = true;
}
void Shape::copy_from(const Control& o) {
  Control::copy_from(o);
  st_ = static_cast<const Shape&>(o).st_;
}

Line::Line(Form& f, std::string name, int index) : Control(f, std::move(name), index, Kind::line) { s_.tab_stop = false; }
void Line::set_ends(int x1, int y1, int x2, int y2) {
  // The true ends are kept in st_, because the box in s_ loses the line's direction. From
  // (300,900) to (100,200) the box is left 100, top 200, width 200, height 700. The pen width and
  // colour are carried over.
  st_ = State{x1, y1, x2, y2, st_.border_width, st_.border_colour};
  s_.left = std::min(x1, x2);
  s_.top = std::min(y1, y2);
  s_.width = std::abs(x2 - x1);
  s_.height = std::abs(y2 - y1);
  touch();
}
void Line::apply(const ControlDef& def, const Font& form_font) {
  Control::apply(def, form_font);
  // A line's row holds x2 and y2 where other kinds have width and height, so the box has to be
  // recomputed after Control::apply.
  set_ends(def.left, def.top, def.width, def.height);
  if (def.style.border_colour != kDefaultColour) st_.border_colour = def.style.border_colour;
  if (def.style.border_width > 0) st_.border_width = def.style.border_width;
}
void Line::copy_from(const Control& o) {
  Control::copy_from(o);
  st_ = static_cast<const Line&>(o).st_;
}

// ---- Check and option buttons

void CheckBox::set_value(int v) {
  if (st_.value == v) return;
  st_.value = v;
  touch();
  // Fires for a change made by code as well as by the user, as user_click() goes through here.
  fire(on_click);
}
void CheckBox::user_click() {
  if (!enabled()) return;
  // Any value other than vbChecked turns into vbChecked.
  set_value(st_.value == vbChecked ? vbUnchecked : vbChecked);
}
void CheckBox::default_key_press(int key_ascii) {
  if (key_ascii == vbKeySpace) user_click();
}
void CheckBox::copy_from(const Control& o) {
  Control::copy_from(o);
  st_ = static_cast<const CheckBox&>(o).st_;
}

void OptionButton::set_value(bool v) {
  if (st_.value == v) return;
  st_.value = v;
  touch();
  // Turning a button off fires nothing and selects no other, so a group can be left with none
  // chosen.
  if (!v) return;
  for (Control* c : form().controls()) {
    if (c == this || c->kind() != Kind::option_button) continue;
    auto* o = static_cast<OptionButton*>(c);
    if (o->st_.container == st_.container && o->st_.value) {
      // The other buttons of the same container are cleared directly, not through set_value. Only
      // the newly chosen one fires on_click, and by then the group has a single selection.
      o->st_.value = false;
      o->touch();
    }
  }
  fire(on_click);
}
void OptionButton::user_click() {
  if (!enabled()) return;
  // set_value(true) would return early on a chosen button, so the click is fired here.
  if (st_.value) fire(on_click);
  else set_value(true);
}
void OptionButton::copy_from(const Control& o) {
  Control::copy_from(o);
  st_ = static_cast<const OptionButton&>(o).st_;
  // The copy starts unselected; otherwise two buttons of one group could be on together.
  st_.value = false;
}

// ---- ListBox and ComboBox

const std::string& ListItems::Item::key() const {
  // The lowercase key is built at first use and kept for searching and sorting. Code that changes
  // text_ must reset keyed_, as insert() and set_text() do.
  if (!keyed_) {
    key_ = lower(text_);
    keyed_ = true;
  }
  return key_;
}

std::pair<size_t, int> ListItems::find(int i) const {
  // starts_[b] is the list index of block b's first item. With starts 0, 100, 250 and i = 120, the
  // first start above 120 is that of block 2, so the item is in block 1 at offset 20. The list
  // must not be empty, and i must not be negative.
  const auto b = static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), i) - starts_.begin()) - 1;
  return {b, i - starts_[b]};
}
uint32_t ListItems::id(int i) const {
  const auto [b, off] = find(i);
  return blocks_[b][static_cast<size_t>(off)];
}

// Items live in store_ and the blocks hold only their slot numbers in list order, so inserting
// moves small integers instead of strings. Slots freed by erase() are reused first. The index must
// lie between 0 and the count, both included.
void ListItems::insert(int i, std::string_view text) {
  uint32_t place = 0;
  if (free_.empty()) {
    place = static_cast<uint32_t>(store_.size());
    store_.emplace_back();
  } else {
    place = free_.back();
    free_.pop_back();
  }
  store_[place].text_.assign(text);
  store_[place].keyed_ = false;
  if (blocks_.empty()) {
    blocks_.emplace_back();
    starts_.push_back(0);
  }
  // The end of the list is the end of its last block.
  const auto [b, off] = i == count_ ? std::pair{blocks_.size() - 1, static_cast<int>(blocks_.back().size())} : find(i);
  std::vector<uint32_t>& block = blocks_[b];
  block.insert(block.begin() + off, place);
  for (size_t k = b + 1; k < starts_.size(); ++k) ++starts_[k];
  ++count_;
  // A block that outgrows twice kBlock keeps its first kBlock entries and the rest become a new
  // block after it. The tail and its start are computed before blocks_.insert, which may move the
  // blocks and invalidate the reference.
  if (block.size() > 2 * kBlock) {
    std::vector<uint32_t> tail(block.begin() + kBlock, block.end());
    block.resize(kBlock);
    const int start = starts_[b] + kBlock;
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(b) + 1, std::move(tail));
    starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(b) + 1, start);
  }
}

void ListItems::erase(int i) {
  const auto [b, off] = find(i);
  std::vector<uint32_t>& block = blocks_[b];
  const uint32_t place = block[static_cast<size_t>(off)];
  block.erase(block.begin() + off);
  for (size_t k = b + 1; k < starts_.size(); ++k) --starts_[k];
  // Empty blocks are removed so that starts_ keeps strictly increasing, which find() depends on.
  if (block.empty()) {
    blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
    starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(b));
  }
  // Resetting the slot clears its text, data and selection, so the next item put there starts
  // fresh.
  store_[place] = Item{};
  free_.push_back(place);
  if (--count_ == 0) clear();
}

void ListItems::clear() {
  store_.clear();
  free_.clear();
  blocks_.clear();
  starts_.clear();
  count_ = 0;
}

void ListItems::set_text(int i, std::string_view text) {
  Item& it = (*this)[i];
  it.text_.assign(text);
  it.keyed_ = false;
}

namespace {
// Where a sorted list takes a new item of key `key`: after the last one that does not sort after
// it. The search halves as std::upper_bound does, so that a list whose items are out of order (a
// text changed in place, the flag set after the fill) takes it where it always has.
int sorted_position(const ListItems& items, const std::string& key) {
  // With keys "a", "b", "b", "d" and a new "b", the middle test moves first to 3, then "d" sorts
  // after it, so the result is 3: equal items stay in the order they were added. The key must
  // already be lowercase.
  int first = 0;
  for (int len = items.size(); len > 0;) {
    const int half = len >> 1;
    if (key < items[first + half].key()) {
      len = half;
    } else {
      first += half + 1;
      len -= half + 1;
    }
  }
  return first;
}
}  // namespace

ListBox::ListBox(Form& f, std::string name, int index, Kind kind) : Control(f, std::move(name), index, kind) {
  s_.back = colour_window;
  s_.border_style = 1;
}

void ListBox::add_item(std::string_view item, int at) {
  int n = list_count();
  int pos = n;
  // A sorted list ignores the requested position.
  if (st_.sorted) {
    pos = sorted_position(st_.items, lower(item));
  } else if (at >= 0) {
    if (at > n) throw Error(full_name() + " : position " + std::to_string(at) + " hors de la liste");
    pos = at;
  }
  st_.items.insert(pos, item);
  // Keeps the same item chosen: with index 2, an insertion at 1 makes it 3. An index of -1 is
  // below every position and stays.
  if (st_.list_index >= pos) ++st_.list_index;
  st_.new_index = pos;
  touch();
}

void ListBox::remove_item(int i) {
  if (i < 0 || i >= list_count()) throw Error(full_name() + " : élément " + std::to_string(i) + " absent");
  st_.items.erase(i);
  // Removing the chosen item leaves none chosen, without firing on_click.
  if (st_.list_index == i) st_.list_index = -1;
  else if (st_.list_index > i) --st_.list_index;
  touch();
}

void ListBox::clear() {
  st_.items.clear();
  st_.list_index = -1;
  st_.top_index = 0;
  touch();
}

// Returns an empty string out of range instead of throwing, so text() works when nothing is chosen
// and the index is -1.
std::string ListBox::list(int i) const { return i >= 0 && i < list_count() ? st_.items[i].text() : std::string(); }
std::string ListBox::item_shown(int i) const { return affichage ? affichage(list(i)) : list(i); }
void ListBox::set_list(int i, std::string_view v) {
  if (i < 0 || i >= list_count()) throw Error(full_name() + " : élément " + std::to_string(i) + " absent");
  st_.items.set_text(i, v);
  touch();
}
int ListBox::item_data(int i) const {
  if (i < 0 || i >= list_count()) throw Error(full_name() + " : élément " + std::to_string(i) + " absent");
  return st_.items[i].data;
}
void ListBox::set_item_data(int i, int v) {
  if (i < 0 || i >= list_count()) throw Error(full_name() + " : élément " + std::to_string(i) + " absent");
  st_.items[i].data = v;
}
void ListBox::set_list_index(int i) {
  if (i < -1 || i >= list_count()) throw Error(full_name() + " : élément " + std::to_string(i) + " absent");
  // With single selection the old flags are cleared first; with multiple selection they stay and
  // the new item is added. An index of -1 chooses nothing.
  if (st_.multi_select == 0)
    for (int k = 0; k < list_count(); ++k) st_.items[k].selected = false;
  if (i >= 0) st_.items[i].selected = true;
  bool changed = st_.list_index != i;
  st_.list_index = i;
  touch();
  // A combo box shows the chosen item in its edit part, as a classic combo box does.
  if (i >= 0 && kind() == Kind::combo_box) set_text(st_.items[i].text());
  if (changed) fire(on_click);
}
bool ListBox::selected(int i) const { return i >= 0 && i < list_count() && st_.items[i].selected; }
void ListBox::set_selected(int i, bool v) {
  if (i < 0 || i >= list_count()) throw Error(full_name() + " : élément " + std::to_string(i) + " absent");
  // With single selection the call goes through set_list_index and can fire on_click; with
  // multiple selection it changes one flag and moves the index silently.
  if (st_.multi_select == 0) {
    if (v) set_list_index(i);
    else if (st_.list_index == i) set_list_index(-1);
    return;
  }
  st_.items[i].selected = v;
  st_.list_index = i;
  touch();
}
int ListBox::sel_count() const {
  int n = 0;
  for (int i = 0; i < list_count(); ++i) n += st_.items[i].selected ? 1 : 0;
  return n;
}
std::string ListBox::text() const { return list(st_.list_index); }
void ListBox::set_text(std::string_view v) {
  // Chooses the first item equal to the text regardless of case; without a match the choice stays
  // as it was.
  const std::string key = lower(v);
  for (int i = 0; i < list_count(); ++i)
    if (st_.items[i].key() == key) return set_list_index(i);
}
void ListBox::default_key_down(int key_code, int) {
  int n = list_count();
  if (n == 0) return;
  // With nothing chosen the index is -1, so Down and Up both land on item 0.
  if (key_code == vbKeyDown) set_list_index(std::min(n - 1, st_.list_index + 1));
  else if (key_code == vbKeyUp) set_list_index(std::max(0, st_.list_index - 1));
  else if (key_code == vbKeyHome) set_list_index(0);
  else if (key_code == vbKeyEnd) set_list_index(n - 1);
}
void ListBox::apply(const ControlDef& def, const Font& form_font) {
  Control::apply(def, form_font);
  s_.caption.clear();
  // The row can switch sorting on but not off.
  st_.sorted = st_.sorted || def.style.sorted;
  st_.multi_select = def.style.multi_select;
}
void ListBox::copy_from(const Control& o) {
  Control::copy_from(o);
  st_ = static_cast<const ListBox&>(o).st_;
}

// Changes the edit text alone, without looking for it in the list or moving the index.
void ComboBox::set_text(std::string_view v) {
  if (st2_.text == v) return;
  st2_.text = std::string(v);
  touch();
  fire(on_change);
}
void ComboBox::default_key_press(int key_ascii) {
  // With style 2 typing is ignored; otherwise characters are added and removed at the end of the
  // text.
  if (st2_.style == 2) return;
  auto u = utf8::decode(st2_.text);
  if (key_ascii == vbKeyBack) {
    if (!u.empty()) u.pop_back();
  } else if (key_ascii >= 32 && key_ascii != kCaractereEffacement) {
    u.push_back(static_cast<char32_t>(key_ascii));
  }
  set_text(utf8::encode(u));
}
void ComboBox::pick(int i) {
  set_list_index(i);
  // For a kind other than combo_box, set_list_index leaves the edit text alone, so it is set here.
  // Where it was already set, the equal text fires no second on_change.
  set_text(list(i));
}

// ---- Scroll bars

void ScrollBar::set_range(int min, int max) {
  st_.min = min;
  st_.max = max;
  // Brings the current value into the new range, which can fire on_change before this call
  // returns.
  set_value(st_.value);
  touch();
}
void ScrollBar::set_value(int v) {
  // The minimum may be larger than the maximum, as on a reversed bar, but std::clamp needs its
  // bounds in order.
  int lo = std::min(st_.min, st_.max), hi = std::max(st_.min, st_.max);
  v = std::clamp(v, lo, hi);
  if (v == st_.value) return;
  st_.value = v;
  touch();
  fire(on_change);
}
void ScrollBar::copy_from(const Control& o) {
  Control::copy_from(o);
  st_ = static_cast<const ScrollBar&>(o).st_;
}

// ---- Timer

Timer::Timer(Form& f, std::string name, int index) : Control(f, std::move(name), index, Kind::timer) {
  s_.visible = false;
  s_.tab_stop = false;
}
void Timer::set_interval(int ms) {
  // A negative interval becomes 0, which running() treats as stopped. The host is then told, so
  // that it can follow the new setting.
  st_.interval = std::max(0, ms);
  host().timer_changed(*this);
}
bool Timer::running() const { return enabled() && st_.interval > 0 && form().loaded(); }
void Timer::apply(const ControlDef& def, const Font& form_font) {
  Control::apply(def, form_font);
  // Repeated after Control::apply because a row's style is visible by default.
  s_.visible = false;
  st_.interval = def.style.interval;
}
void Timer::copy_from(const Control& o) {
  Control::copy_from(o);
  st_ = static_cast<const Timer&>(o).st_;
}
void Timer::restore_design() {
  Control::restore_design();
  // The interval is restored before the host is told, so running() already reflects the design
  // state if the host asks.
  st_ = design_st_;
  host().timer_changed(*this);
}

// ---- File, folder and drive lists

void FileListBox::set_path(std::string_view p) {
  st2_.path = std::string(p);
  refresh();
}
void FileListBox::set_pattern(std::string_view p) {
  st2_.pattern = std::string(p);
  refresh();
}
void FileListBox::refresh() {
  clear();
  std::error_code ec;
  if (st2_.path.empty()) return;
  std::vector<std::string> patterns;
  std::string pat = st2_.pattern.empty() ? "*" : st2_.pattern;
  size_t b = 0;
  // Cuts the pattern at semicolons: "*.bmp;*.jpg" gives two, the last one added after the loop.
  for (size_t e; (e = pat.find(';', b)) != std::string::npos; b = e + 1) patterns.push_back(pat.substr(b, e - b));
  patterns.push_back(pat.substr(b));
  for (auto& p : patterns)
    if (p == "*.*") p = "*";
  // With the error code, a folder that can't be opened leaves the list empty instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(st2_.path, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    std::string name = entry.path().filename().string();
    for (const auto& p : patterns)
      if (fnmatch(p.c_str(), name.c_str(), FNM_CASEFOLD) == 0) {
        add_item(name);
        // Stops at the first match so that a file fitting two patterns is listed once.
        break;
      }
  }
}

void DirListBox::set_path(std::string_view p) {
  if (path_ == p) return;
  path_ = std::string(p);
  // The list is reread before on_change, so the handler sees the new folder's content. Setting the
  // same path again doesn't reread it; refresh() does.
  refresh();
  fire(on_change);
}
void DirListBox::refresh() {
  clear();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(path_, ec))
    if (entry.is_directory(ec)) add_item(entry.path().filename().string());
}

DriveListBox::DriveListBox(Form& f, std::string name, int index) : ComboBox(f, std::move(name), index) {
  set_style(2);
  refresh();
}
void DriveListBox::refresh() {
  clear();
  add_item("/");
  // HOME may be unset, in which case getenv returns null and the entry is left out.
  if (const char* home = std::getenv("HOME")) add_item(home);
  std::error_code ec;
  for (const char* root : {"/media", "/mnt"})
    for (const auto& e : std::filesystem::directory_iterator(root, ec))
      if (e.is_directory(ec)) add_item(e.path().string());
}

// ---- Calendar

Calendar::Calendar(Form& f, std::string name, int index) : Control(f, std::move(name), index, Kind::calendar) {
  s_.back = colour_window;
}
void Calendar::set_value(CalendarDate d) {
  // The displayed month follows the date, while on_change fires only when the date itself differs.
  st_.year = d.year;
  st_.month = d.month;
  if (st_.value == d) return;
  st_.value = d;
  touch();
  fire(on_change);
}
// Moves the view only: the chosen date stays and no event fires.
void Calendar::show_month(int year, int month) {
  st_.year = year;
  st_.month = month;
  touch();
}
void Calendar::pick(CalendarDate d) {
  set_value(d);
  // Fires after any on_change, and also when the date picked was already the chosen one.
  if (on_date_click) on_date_click(d);
}
void Calendar::copy_from(const Control& o) {
  Control::copy_from(o);
  st_ = static_cast<const Calendar&>(o).st_;
}

}  // namespace ui
