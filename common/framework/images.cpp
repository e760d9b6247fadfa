#include "common/framework/images.h"

#include <cstdio>

#include "common/base/globals.h"
#include "common/base/recfile.h"

namespace images {

namespace {

constexpr const char* kTheme = "/usr/share/icons/Adwaita/48x48/";

pic::Picture theme_icon(const char* relative) {
  pic::Picture p;
  if (!p.load(std::string(kTheme) + relative)) return pic::Picture();
  // The theme's icons have transparent backgrounds; lay them on white for the button faces.
  pic::Picture out(p.width(), p.height(), pic::rgb(255, 255, 255));
  out.draw(p, 0, 0);
  return out;
}

// A disc marked by the picture's number (one ring per hundred, a bar per ten): our stand-in
// when no icon fits. No text: fonts need a running display, and batch work has none.
pic::Picture drawn_badge(int n, pic::Colour c) {
  pic::Picture p(48, 48, pic::rgb(255, 255, 255));
  p.circle(24, 24, 21, c, true);
  for (int r = 0; r < (n / 100) % 10; ++r) p.circle(24, 24, 19 - 3 * r, pic::rgb(255, 255, 255));
  for (int b = 0; b < (n / 10) % 10; ++b) p.line(12 + 3 * b, 30, 12 + 3 * b, 38, pic::rgb(255, 255, 255), 2);
  p.circle(24, 16, 2 + n % 10 / 2, pic::rgb(255, 255, 255), true);
  return p;
}

pic::Picture default_message_picture() {
  pic::Picture p = theme_icon("legacy/dialog-information.png");
  return p.empty() ? drawn_badge(0, pic::rgb(0, 90, 170)) : p;
}

}  // namespace

std::function<pic::Picture()> image_message = default_message_picture;

std::string nom_image_numerotee(int n) {
  char buf[32];
  if (n >= 1000) std::snprintf(buf, sizeof buf, "ac_img_%03d.gif", n - 1000);
  else std::snprintf(buf, sizeof buf, "kq_img_%03d.gif", n);
  return buf;
}

pic::Picture charge_image(const std::string& nom) {
  pic::Picture p;
  if (p.load(recfile::resolve(fichier_programme(nom)))) return p;
  int n = 0;
  if (std::sscanf(nom.c_str(), "kq_img_%d", &n) == 1) return drawn_badge(n, pic::rgb(255, 128, 0));
  if (std::sscanf(nom.c_str(), "ac_img_%d", &n) == 1) return drawn_badge(n, pic::rgb(0, 128, 64));
  return pic::Picture();
}

pic::Picture icone_bouton(int n) {
  struct Entry {
    int n;
    const char* icon;
  };
  static constexpr Entry table[] = {
      {3, "legacy/accessories-calculator.png"}, {108, "legacy/process-stop.png"},
      {109, "legacy/edit-copy.png"},         {124, "legacy/emblem-default.png"},
      {125, "legacy/document-print.png"},           {126, "devices/input-keyboard-symbolic.symbolic.png"},
      {127, "legacy/edit-find.png"},         {128, "legacy/go-next.png"},
      {129, "legacy/window-close.png"},      {146, "legacy/applications-system.png"},
  };
  for (const Entry& e : table)
    if (e.n == n) {
      pic::Picture p = theme_icon(e.icon);
      if (!p.empty()) return p;
    }
  return drawn_badge(n, pic::rgb(64, 64, 64));
}

pic::Picture fond_bouton() {
  pic::Picture p(73, 73, pic::rgb(236, 236, 236));
  p.rectangle(0, 0, 73, 73, pic::rgb(128, 128, 128), false, 2);
  p.line(2, 2, 70, 2, pic::rgb(255, 255, 255));
  p.line(2, 2, 2, 70, pic::rgb(255, 255, 255));
  return p;
}

namespace {

// One colour a skin choice; the faces differ by colour and, for the function keys, by shape.
constexpr pic::Colour kTeintes[17] = {
    pic::rgb(236, 236, 236), pic::rgb(200, 220, 255), pic::rgb(255, 220, 170), pic::rgb(200, 240, 200),
    pic::rgb(255, 200, 200), pic::rgb(230, 210, 250), pic::rgb(255, 250, 190), pic::rgb(190, 235, 235),
    pic::rgb(120, 150, 210), pic::rgb(90, 160, 110),  pic::rgb(250, 250, 250), pic::rgb(210, 110, 90),
    pic::rgb(160, 160, 160), pic::rgb(60, 60, 80),    pic::rgb(255, 160, 60),  pic::rgb(140, 100, 60),
    pic::rgb(180, 200, 120),
};

pic::Colour assombrie(pic::Colour c, int pourcent) {
  auto f = [&](int v) { return v * (100 - pourcent) / 100; };
  return pic::rgb(f(c & 0xFF), f((c >> 8) & 0xFF), f((c >> 16) & 0xFF));
}

// A raised face: the colour, a light top-left edge and a dark bottom-right edge.
pic::Picture face_relief(int w, int h, pic::Colour c, bool arrondie) {
  pic::Picture p(w, h, pic::rgb(255, 255, 255));
  p.rectangle(0, 0, w, h, c, true);
  for (int y = h / 2; y < h - 2; ++y) p.line(2, y, w - 3, y, assombrie(c, 8 * (y - h / 2) / (h / 2 + 1)));
  if (arrondie) {
    const pic::Colour fond = pic::rgb(255, 255, 255);
    for (int k = 0; k < 3; ++k) {
      p.line(0, k, 2 - k, 0, fond);
      p.line(w - 3 + k, 0, w - 1, 2 - k, fond);
    }
  }
  p.line(1, 1, w - 2, 1, pic::rgb(255, 255, 255));
  p.line(1, 1, 1, h - 2, pic::rgb(255, 255, 255));
  p.rectangle(0, 0, w, h, assombrie(c, 45), false, 2);
  return p;
}

}  // namespace

pic::Picture face_touche_fonction(int choix) {
  return face_relief(109, 63, kTeintes[(choix % 14 + 14) % 14], choix % 2 == 1);
}

pic::Picture face_bouton(int choix) {
  if (choix == 0) return fond_bouton();
  return face_relief(73, 73, kTeintes[(choix % 17 + 17) % 17], choix % 2 == 1);
}

pic::Picture coche(bool cochee) {
  pic::Picture p(75, 20, pic::rgb(255, 255, 255));
  p.rectangle(27, 0, 20, 20, pic::rgb(0, 0, 0), false, 2);
  if (cochee) {
    p.line(30, 10, 35, 16, pic::rgb(0, 128, 0), 3);
    p.line(35, 16, 45, 3, pic::rgb(0, 128, 0), 3);
  }
  return p;
}

pic::Picture piece_cadre(bool fin, int k) {
  int c = fin ? 12 : 32;  // 180 or 480 twips
  const pic::Colour dark = pic::rgb(64, 64, 64), light = pic::rgb(255, 128, 0);
  pic::Picture p(c, c, dark);
  int band = fin ? 3 : 6;
  // Inner orange line along the side of the piece that faces the window's inside.
  switch (k) {
    case 0: p.rectangle(c - band, c - band, band, band, light, true); break;
    case 1: p.rectangle(0, c - band, band, band, light, true); break;
    case 2: p.rectangle(0, 0, band, band, light, true); break;
    case 3: p.rectangle(c - band, 0, band, band, light, true); break;
    case 4: p.rectangle(c - band, 0, band, c, light, true); break;
    case 5: p.rectangle(0, c - band, c, band, light, true); break;
    case 6: p.rectangle(0, 0, band, c, light, true); break;
    case 7: p.rectangle(0, 0, c, band, light, true); break;
    default: break;
  }
  return p;
}

}  // namespace images
