#include "platform/ui/host.h"

#include "platform/ui/control.h"
#include "platform/ui/headless.h"
#include "platform/ui/utf8.h"

namespace ui {

namespace {
Host* current = nullptr;
}

Host& host() {
  static Headless fallback;
  return current ? *current : fallback;
}

void set_host(Host* h) { current = h; }

double Host::text_width(const Font& f, std::string_view utf8) const {
  return utf8::length(utf8) * f.size * 20 / 2;
}

double text_width(const Font& f, std::string_view utf8) { return host().text_width(f, utf8); }

void do_events() { host().do_events(); }
void refresh(Form& f) { host().refresh(f); }

pic::Picture grab(Form& f) { return host().grab(f); }

}  // namespace ui
