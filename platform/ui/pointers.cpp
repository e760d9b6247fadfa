/*
 * Keeps the program-wide pointer code and passes each setting to an optional hook.
 */
#include "platform/ui/pointers.h"

#include <utility>

namespace ui {

namespace {
int pointeur_ecran = 0;
std::function<void(int)>& crochet_pointeur() {
  static std::function<void(int)> crochet;
  return crochet;
}
}  // namespace

int screen_pointer() { return pointeur_ecran; }

void set_screen_pointer(int pointer) {
  // Stored before the hook runs, so a hook calling screen_pointer() reads the new value.
  pointeur_ecran = pointer;
  if (crochet_pointeur()) crochet_pointeur()(pointer);
}

void set_screen_pointer_hook(std::function<void(int)> hook) { crochet_pointeur() = std::move(hook); }

}  // namespace ui
