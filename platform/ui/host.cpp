/*
 * Routes the layer's free functions to one process-wide current host, or to a headless fallback
 * when none is set, and passes handler faults to a replaceable hook.
 */
#include "platform/ui/host.h"

#include <iostream>

#include "platform/ui/control.h"
#include "platform/ui/headless.h"
#include "platform/ui/utf8.h"

namespace ui {

namespace {
Host* current = nullptr;
}

Host& host() {
  // Built on the first call to host(), even when another host is already set.
  static Headless fallback;
  return current ? *current : fallback;
}

// The pointer is borrowed: clear it before the host it names is destroyed.
void set_host(Host* h) { current = h; }

double Host::text_width(const Font& f, std::string_view utf8) const {
  // Ten characters at size 12 give 10 * 12 * 20 / 2 = 1200 twips.
  return utf8::length(utf8) * f.size * 20 / 2;
}

double text_width(const Font& f, std::string_view utf8) { return host().text_width(f, utf8); }

void do_events() { host().do_events(); }
void refresh(Form& f) { host().refresh(f); }

pic::Picture grab(Form& f) { return host().grab(f); }

namespace {
FaultHook& fault_hook() {
  static FaultHook h;
  return h;
}
}  // namespace

void set_fault_hook(FaultHook hook) { fault_hook() = std::move(hook); }

void report_fault(const std::string& what) {
  // A fault while the last one is told (inside the message itself) is only written down.
  static bool telling = false;
  std::cerr << "Erreur dans un écran : " << what << std::endl;
  if (telling || !fault_hook()) return;
  telling = true;
  try {
    fault_hook()(what);
  } catch (const std::exception& e) {
    std::cerr << "Erreur en signalant l'erreur : " << e.what() << std::endl;
  } catch (...) {
  }
  // Reached after a throwing hook too, since both handlers swallow the exception; otherwise later
  // faults would never reach the hook.
  telling = false;
}

}  // namespace ui
