// Comparing pictures point by point, and a real GIF file as a shop would put one.
#pragma once

#include <string>

#include "platform/picture/picture.h"
#include "tests/support/tempdir.h"

inline bool memes_images(const pic::Picture& a, const pic::Picture& b) {
  if (a.empty() || b.empty() || a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.point(x, y) != b.point(x, y)) return false;
  return true;
}

// A 1 x 1 GIF89a holding one red point.
inline void ecrit_gif_rouge(const std::string& chemin) {
  static const unsigned char gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00,
                                      0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x21, 0xF9, 0x04, 0x00, 0x00, 0x00, 0x00,
                                      0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02,
                                      0x44, 0x01, 0x00, 0x3B};
  testsupport::write_all(chemin, std::string(reinterpret_cast<const char*>(gif), sizeof gif));
}

inline pic::Picture image_gif_rouge() { return pic::Picture(1, 1, pic::rgb(255, 0, 0)); }
