// Comparing pictures in tests: same size and the same pixels.
#pragma once

#include "platform/picture/picture.h"

namespace testsupport {

inline bool meme_image(const pic::Picture& a, const pic::Picture& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.point(x, y) != b.point(x, y)) return false;
  return true;
}

}  // namespace testsupport
