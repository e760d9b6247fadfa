#include "platform/picture/picture.h"

#include <jpeglib.h>

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <cstdio>
#include <map>

#include "platform/picture/fontmap.h"

namespace pic {

struct Picture::Impl {
  QImage img;
  std::string stand_in;
};

namespace {
// Red sits in the lowest byte: 33023 (255 + 256 x 128) gives red 255, green 128, blue 0. A value
// of -1 would come out white, so callers that use -1 for "no fill" must test it first.
QColor qcolour(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
Colour from_q(QRgb v) { return qRed(v) + 256 * qGreen(v) + 65536 * qBlue(v); }
}  // namespace

Picture::Picture() : d_(std::make_unique<Impl>()) {}

Picture::Picture(int width, int height, Colour background) : d_(std::make_unique<Impl>()) {
  d_->img = QImage(width, height, QImage::Format_RGB32);
  d_->img.fill(qcolour(background));
}

Picture::~Picture() = default;
// The QImage inside is implicitly shared: copying is cheap, and the pixels are duplicated only
// when one of the copies is drawn on.
Picture::Picture(const Picture& o) : d_(std::make_unique<Impl>(*o.d_)) {}
Picture& Picture::operator=(const Picture& o) {
  if (this != &o) *d_ = *o.d_;
  return *this;
}
// The source gets a fresh Impl because the methods use d_ without testing it; a moved-from picture
// is thus an empty one.
Picture::Picture(Picture&& o) noexcept : d_(std::move(o.d_)) { o.d_ = std::make_unique<Impl>(); }
Picture& Picture::operator=(Picture&& o) noexcept {
  // The source is left holding this picture's former content, not an empty one.
  std::swap(d_, o.d_);
  return *this;
}

bool Picture::load(const std::string& path) {
  d_->stand_in.clear();
  QImage img;
  if (!img.load(QString::fromStdString(path))) {
    d_->img = QImage();
    return false;
  }
  // Palette images become direct 32-bit ones here; set_point relies on it, since setPixel takes a
  // palette index on an indexed image.
  d_->img = img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32
                                                      : QImage::Format_RGB32);
  return true;
}

bool Picture::load(const std::string& path, int width, int height) {
  d_->stand_in.clear();
  QImageReader reader(QString::fromStdString(path));
  // Must be set before read(), which applies it while decoding. The proportions are not kept.
  reader.setScaledSize(QSize(width, height));
  QImage img = reader.read();
  if (img.isNull()) {
    d_->img = QImage();
    return false;
  }
  d_->img = img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  return true;
}

bool Picture::save_bmp(const std::string& path) const {
  return !d_->img.isNull() && d_->img.save(QString::fromStdString(path), "BMP");
}

bool Picture::save_png(const std::string& path) const {
  return !d_->img.isNull() && d_->img.save(QString::fromStdString(path), "PNG");
}

bool Picture::save_jpeg(const std::string& path, int quality) const {
  if (d_->img.isNull()) return false;
  // Three bytes a pixel in red, green, blue order, to match input_components and JCS_RGB below;
  // transparency is dropped.
  QImage rgb = d_->img.convertToFormat(QImage::Format_RGB888);
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, out);
  cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
  cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    // Rows are fetched one by one because QImage pads them to 4 bytes: 5 pixels take 15 bytes but
    // the next row starts at 16. The library advances next_scanline itself.
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  // Closing writes the last buffered bytes, so a failure at that point is reported as a failed
  // save.
  return std::fclose(out) == 0;
}

bool Picture::empty() const { return d_->img.isNull(); }
int Picture::width() const { return d_->img.width(); }
int Picture::height() const { return d_->img.height(); }

Colour Picture::point(int x, int y) const {
  // No pixel can be mistaken for -1, as real colours run from 0 to 16777215.
  if (!d_->img.valid(x, y)) return -1;
  return from_q(d_->img.pixel(x, y));
}

void Picture::set_point(int x, int y, Colour c) {
  if (d_->img.valid(x, y)) d_->img.setPixel(x, y, qcolour(c).rgb());
}

void Picture::line(int x1, int y1, int x2, int y2, Colour c, int pen) {
  if (d_->img.isNull()) return;
  QPainter p(&d_->img);
  p.setPen(QPen(qcolour(c), pen));
  p.drawLine(x1, y1, x2, y2);
}

void Picture::rectangle(int x, int y, int w, int h, Colour c, bool filled, int pen) {
  if (d_->img.isNull()) return;
  QPainter p(&d_->img);
  if (filled) {
    p.fillRect(x, y, w, h, qcolour(c));
  } else {
    p.setPen(QPen(qcolour(c), pen));
    // A one-dot outline covers one pixel more than the size given, hence the - 1: x = 10 and w = 5
    // touch columns 10 to 14, the same as the filled form.
    p.drawRect(x, y, w - 1, h - 1);
  }
}

void Picture::circle(int cx, int cy, int radius, Colour c, bool filled, int pen) {
  if (d_->img.isNull()) return;
  QPainter p(&d_->img);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(qcolour(c), pen));
  if (filled) p.setBrush(qcolour(c));
  p.drawEllipse(QPoint(cx, cy), radius, radius);
}

void Picture::sector(int cx, int cy, int radius, double start, double end, Colour c, Colour fill, int pen) {
  if (d_->img.isNull()) return;
  QPainter p(&d_->img);
  p.setPen(QPen(qcolour(c), pen));
  if (fill >= 0) p.setBrush(qcolour(fill));
  // Qt counts sixteenths of a degree, counter-clockwise from three o'clock.
  constexpr double kSeiziemes = 16 * 180 / 3.14159265358979323846;
  const int debut = static_cast<int>(std::lround(start * kSeiziemes));
  // Qt wants the span, not the end angle: from pi/2 to pi gives a start of 1440 and a span of
  // 1440, which is 90 degrees x 16.
  const int etendue = static_cast<int>(std::lround((end - start) * kSeiziemes));
  p.drawPie(QRect(cx - radius, cy - radius, 2 * radius, 2 * radius), debut, etendue);
}

void Picture::text(int x, int y, const std::string& utf8, Colour c, const std::string& font,
                   double size_pt, bool bold, bool italic) {
  // Fonts need the application of a display; a headless run draws pictures without their words.
  if (d_->img.isNull() || !QGuiApplication::instance()) return;
  QPainter p(&d_->img);
  QFont f(QString::fromStdString(installed_font(font)));
  f.setPointSizeF(size_pt);
  f.setBold(bold);
  f.setItalic(italic);
  p.setFont(f);
  p.setPen(qcolour(c));
  // The box runs from (x, y) to the picture's bottom right corner, so y is the top of the text,
  // not its baseline.
  p.drawText(QRect(x, y, d_->img.width() - x, d_->img.height() - y), Qt::AlignLeft | Qt::AlignTop,
             QString::fromStdString(utf8));
}

void Picture::fill(Colour c) {
  if (!d_->img.isNull()) d_->img.fill(qcolour(c));
  d_->stand_in.clear();
}

void Picture::draw(const Picture& other, int x, int y, int w, int h) {
  if (d_->img.isNull() || other.empty()) return;
  if (d_->stand_in.empty()) d_->stand_in = other.d_->stand_in;
  QPainter p(&d_->img);
  if (w > 0 && h > 0)
    p.drawImage(QRect(x, y, w, h), other.d_->img);
  else
    p.drawImage(QPoint(x, y), other.d_->img);
}

Picture Picture::scaled(int w, int h) const {
  Picture out;
  if (!d_->img.isNull())
    out.d_->img = d_->img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  out.d_->stand_in = d_->stand_in;
  return out;
}

const std::string& Picture::stand_in() const { return d_->stand_in; }
void Picture::set_stand_in(const std::string& name) { d_->stand_in = name; }

// The pointer belongs to this object and must not be deleted. Moving the picture hands the image
// over, so the pointer then follows the other object.
void* Picture::native() const { return &d_->img; }

std::string installed_font(const std::string& name) { return fontmap::installed(name); }

}  // namespace pic
