#include "common/keypads/pave_tactile.h"

#include <exception>

#include "common/framework/bouton_prog.h"

namespace pave_tactile {

void habille_pave(ui::Form& f) {
  try {
    bouton_prog::habille_pave_tactile(f);
  } catch (const std::exception&) {
    // The keys keep their designed look.
  }
}

}  // namespace pave_tactile
