// A picture in memory: loaded from BMP, JPEG, GIF, ICO or PNG, drawn on point by point or with
// lines, rectangles, circles and text, saved as BMP or JPEG. Colours are the system's values:
// red + 256 x green + 65536 x blue. Coordinates are pixels from the top left.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace pic {

using Colour = int32_t;  // red + 256 * green + 65536 * blue

class Picture {
 public:
  Picture();
  Picture(int width, int height, Colour background = 0xFFFFFF);
  ~Picture();
  Picture(const Picture&);
  Picture& operator=(const Picture&);
  Picture(Picture&&) noexcept;
  Picture& operator=(Picture&&) noexcept;

  // Loads any of the known formats; false (and an empty picture) when the file is missing or
  // not a picture.
  bool load(const std::string& path);
  // Loads a picture drawn at width x height (a drawing such as an SVG icon is rendered at that
  // size, a raster picture is scaled).
  bool load(const std::string& path, int width, int height);
  bool save_bmp(const std::string& path) const;
  bool save_png(const std::string& path) const;
  // JPEG through libjpeg-turbo, quality 0 to 100.
  bool save_jpeg(const std::string& path, int quality = 90) const;

  bool empty() const;
  int width() const;
  int height() const;

  // -1 outside the picture.
  Colour point(int x, int y) const;
  void set_point(int x, int y, Colour c);

  void line(int x1, int y1, int x2, int y2, Colour c, int pen = 1);
  void rectangle(int x, int y, int w, int h, Colour c, bool filled = false, int pen = 1);
  void circle(int cx, int cy, int radius, Colour c, bool filled = false, int pen = 1);
  // A sector from angle `start` to `end` (radians, counter-clockwise from three o'clock) with
  // both radii, outlined in `c` and filled in `fill` unless it is -1.
  void sector(int cx, int cy, int radius, double start, double end, Colour c, Colour fill, int pen = 1);
  void text(int x, int y, const std::string& utf8, Colour c, const std::string& font = "Arial",
            double size_pt = 10, bool bold = false, bool italic = false);
  void fill(Colour c);
  // Draws `other` with its top left at (x, y), scaled to w x h when both are positive.
  void draw(const Picture& other, int x, int y, int w = 0, int h = 0);
  Picture scaled(int w, int h) const;

  // The name of the picture this one stands in for when it is our generic stand-in, or holds one
  // drawn on it; empty for a real picture. Copies and scaling keep it, a fill drops it.
  const std::string& stand_in() const;
  void set_stand_in(const std::string& name);

  // The backing image, for the Qt host and the page printer (a QImage*); opaque elsewhere.
  void* native() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

// Colour helpers.
constexpr Colour rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// The installed font family that stands for a font name of the screens and documents (Arial,
// MS Sans Serif, Courier New, Times New Roman...): one table for screens and printing.
std::string installed_font(const std::string& name);

}  // namespace pic
