#include "platform/ui/host.h"

#include "platform/ui/headless.h"

namespace ui {

namespace {
Host* current = nullptr;
}

Host& host() {
  static Headless fallback;
  return current ? *current : fallback;
}

void set_host(Host* h) { current = h; }

void do_events() { host().do_events(); }

pic::Picture grab(Form& f) { return host().grab(f); }

}  // namespace ui
