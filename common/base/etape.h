// One step of a longer run (a screen's loading, an exit, a validation's neighbour): whatever
// the step meets (missing control, picture, file or record) ends that step only.
#pragma once

namespace etapes {

template <class F>
void etape(F&& f) {
  try {
    f();
  } catch (...) {
  }
}

}  // namespace etapes
