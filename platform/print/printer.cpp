#include "platform/print/printer.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "platform/picture/picture.h"
#include "platform/sys/sys.h"

namespace print {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;
constexpr double kTwipsPerPicturePixel = 15;  // pictures are laid out at 96 dots an inch
constexpr int kPdfResolution = 600;          // a usual laser printer's dots

QColor qcolour(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// A device of 1440 dots an inch: font metrics measured on it are in twips.
const QPaintDevice* twips_device() {
  static QImage img = [] {
    QImage i(1, 1, QImage::Format_RGB32);
    i.setDotsPerMeterX(static_cast<int>(kTwipsPerInch / 0.0254 + 0.5));
    i.setDotsPerMeterY(static_cast<int>(kTwipsPerInch / 0.0254 + 0.5));
    return i;
  }();
  return &img;
}

std::string g_pdf_folder;

}  // namespace

void ensure_application() {
  if (QCoreApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char arg0[] = "caisse";
  static char* argv[] = {arg0, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

struct Printer::Impl {
  std::string name;
  bool pdf = false;
  std::unique_ptr<QPrinter> device;
  QPainter painter;

  std::string font_name = "Arial";
  double font_size = 10;
  bool bold = false, italic = false, underline = false;
  int draw_width = 1;
  Colour fore = 0;
  double x = 0, y = 0;
  Orientation orientation = Orientation::portrait;
  Orientation page_orientation = Orientation::portrait;  // of the page being drawn

  bool open = false;          // a document is being drawn
  bool failed = false;        // the document could not start: draws are dropped
  bool page_pending = false;  // new_page() asked; the page starts with the next drawing
  int page = 1;
  std::string error;
  std::string output_file;

  QFont font() const {
    QFont f(qs(pic::installed_font(font_name)));
    f.setPointSizeF(font_size > 0 ? font_size : 10);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
  }

  double dots_per_twip() const { return device->resolution() / kTwipsPerInch; }
  QPointF at(double tx, double ty) const { return {tx * dots_per_twip(), ty * dots_per_twip()}; }

  QPageLayout::Orientation qorientation(Orientation o) const {
    return o == Orientation::landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  }

  std::string next_pdf_name() {
    std::string folder = pdf_folder();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    const std::string stamp =
        QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
    static int serial = 0;
    for (;;) {
      std::string path = folder + "impression-" + stamp + "-" + std::to_string(++serial) + ".pdf";
      struct stat st;
      if (stat(path.c_str(), &st) != 0) return path;
    }
  }

  // Starts the document or the page asked by new_page(); false when nothing can be drawn.
  bool ready() {
    if (failed) return false;
    if (!open) {
      device->setPageOrientation(qorientation(orientation));
      if (pdf) {
        output_file = next_pdf_name();
        device->setOutputFileName(qs(output_file));
      }
      if (!painter.begin(device.get())) {
        failed = true;
        error = pdf ? "Impossible d'écrire le fichier PDF « " + output_file + " »."
                    : "Impossible d'ouvrir l'imprimante « " + name + " ».";
        return false;
      }
      open = true;
      page = 1;
      page_orientation = orientation;
      page_pending = false;
      return true;
    }
    if (page_pending) {
      device->setPageOrientation(qorientation(orientation));
      if (!device->newPage()) {
        failed = true;
        error = "L'imprimante « " + name + " » refuse une nouvelle page.";
        return false;
      }
      page_orientation = orientation;
      page_pending = false;
      ++page;
    }
    return true;
  }

  QPen pen(Colour c) const {
    QPen p(qcolour(c));
    p.setWidthF(draw_width > 0 ? draw_width : 1);
    return p;
  }
};

Printer::Printer(const std::string& name) : d_(std::make_unique<Impl>()) {
  ensure_application();
  d_->name = name;
  d_->pdf = same_name(name, kPdfPrinter);
  if (d_->pdf) {
    d_->device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    d_->device->setOutputFormat(QPrinter::PdfFormat);
    d_->device->setResolution(kPdfResolution);
    d_->device->setPageSize(QPageSize(QPageSize::A4));
    d_->device->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
  } else {
    d_->device = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(qs(name)),
                                            QPrinter::HighResolution);
  }
  d_->device->setDocName(QStringLiteral("Caisse"));
}

Printer::~Printer() {
  if (d_->open) end_doc();
}

const std::string& Printer::device_name() const { return d_->name; }

void Printer::set_font_name(const std::string& name) { d_->font_name = name; }
const std::string& Printer::font_name() const { return d_->font_name; }
void Printer::set_font_size(double points) { d_->font_size = points; }
double Printer::font_size() const { return d_->font_size; }
void Printer::set_font_bold(bool on) { d_->bold = on; }
bool Printer::font_bold() const { return d_->bold; }
void Printer::set_font_italic(bool on) { d_->italic = on; }
bool Printer::font_italic() const { return d_->italic; }
void Printer::set_font_underline(bool on) { d_->underline = on; }
bool Printer::font_underline() const { return d_->underline; }

void Printer::set_draw_width(int dots) { d_->draw_width = dots < 1 ? 1 : dots; }
int Printer::draw_width() const { return d_->draw_width; }
void Printer::set_fore_colour(Colour c) { d_->fore = c; }
Colour Printer::fore_colour() const { return d_->fore; }

double Printer::current_x() const { return d_->x; }
double Printer::current_y() const { return d_->y; }
void Printer::set_current_x(double twips) { d_->x = twips; }
void Printer::set_current_y(double twips) { d_->y = twips; }

double Printer::text_width(const std::string& utf8) const {
  QFontMetricsF fm(d_->font(), twips_device());
  double widest = 0;
  for (const QString& line : qs(utf8).split('\n')) {
    QString l = line;
    if (l.endsWith('\r')) l.chop(1);
    widest = std::max(widest, fm.horizontalAdvance(l));
  }
  return widest;
}

double Printer::text_height(const std::string& utf8) const {
  QFontMetricsF fm(d_->font(), twips_device());
  const auto lines = qs(utf8).split('\n').size();
  return fm.height() * static_cast<double>(lines);
}

void Printer::print(const std::string& utf8, bool new_line) {
  if (!d_->ready()) return;
  QPainter& p = d_->painter;
  p.setFont(QFont(d_->font(), d_->device.get()));
  p.setPen(qcolour(d_->fore));
  QFontMetricsF fm(d_->font(), twips_device());
  const QStringList lines = qs(utf8).split('\n');
  for (int i = 0; i < lines.size(); ++i) {
    QString l = lines[i];
    if (l.endsWith('\r')) l.chop(1);
    if (i > 0) {
      d_->x = 0;
      d_->y += fm.height();
    }
    if (!l.isEmpty()) p.drawText(d_->at(d_->x, d_->y + fm.ascent()), l);
    if (i == lines.size() - 1) {
      if (new_line) {
        d_->x = 0;
        d_->y += fm.height();
      } else {
        d_->x += fm.horizontalAdvance(l);
      }
    }
  }
}

void Printer::line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, d_->fore); }

void Printer::line(double x1, double y1, double x2, double y2, Colour c) {
  if (!d_->ready()) return;
  d_->painter.setPen(d_->pen(c));
  d_->painter.drawLine(d_->at(x1, y1), d_->at(x2, y2));
  d_->x = x2;
  d_->y = y2;
}

void Printer::box(double x1, double y1, double x2, double y2, Colour c, bool filled) {
  if (!d_->ready()) return;
  QPainter& p = d_->painter;
  const QRectF r = QRectF(d_->at(x1, y1), d_->at(x2, y2)).normalized();
  if (filled) {
    p.setPen(Qt::NoPen);
    p.setBrush(qcolour(c));
  } else {
    p.setPen(d_->pen(c));
    p.setBrush(Qt::NoBrush);
  }
  p.drawRect(r);
  p.setBrush(Qt::NoBrush);
  d_->x = x2;
  d_->y = y2;
}

void Printer::circle(double cx, double cy, double radius, Colour c) {
  if (!d_->ready()) return;
  QPainter& p = d_->painter;
  p.setPen(d_->pen(c));
  p.setBrush(Qt::NoBrush);
  const double r = radius * d_->dots_per_twip();
  p.drawEllipse(d_->at(cx, cy), r, r);
  d_->x = cx;
  d_->y = cy;
}

void Printer::paint_picture(const pic::Picture& picture, double x, double y, double w, double h) {
  if (picture.empty() || !d_->ready()) return;
  if (w <= 0 || h <= 0) {
    w = picture.width() * kTwipsPerPicturePixel;
    h = picture.height() * kTwipsPerPicturePixel;
  }
  const auto* img = static_cast<const QImage*>(picture.native());
  d_->painter.drawImage(QRectF(d_->at(x, y), d_->at(x + w, y + h)), *img);
}

void Printer::set_orientation(Orientation o) { d_->orientation = o; }
Orientation Printer::orientation() const { return d_->orientation; }

double Printer::page_width() const {
  QPageLayout l = d_->device->pageLayout();
  l.setOrientation(d_->qorientation(d_->open && !d_->page_pending ? d_->page_orientation
                                                                  : d_->orientation));
  return l.paintRect(QPageLayout::Point).width() * kTwipsPerPoint;
}

double Printer::page_height() const {
  QPageLayout l = d_->device->pageLayout();
  l.setOrientation(d_->qorientation(d_->open && !d_->page_pending ? d_->page_orientation
                                                                  : d_->orientation));
  return l.paintRect(QPageLayout::Point).height() * kTwipsPerPoint;
}

int Printer::page() const { return d_->page; }

void Printer::new_page() {
  if (!d_->ready()) return;  // a new page with nothing drawn yet leaves page 1 blank
  d_->page_pending = true;
  d_->x = 0;
  d_->y = 0;
}

bool Printer::end_doc() {
  const bool ok = !d_->failed;
  if (d_->open) d_->painter.end();
  d_->open = false;
  d_->failed = false;
  d_->page_pending = false;
  d_->page = 1;
  d_->x = 0;
  d_->y = 0;
  if (ok) d_->error.clear();
  return ok;
}

std::vector<std::string> Printer::fonts() const {
  std::vector<std::string> out;
  for (const QString& f : QFontDatabase::families()) out.push_back(f.toStdString());
  return out;
}

const std::string& Printer::error() const { return d_->error; }
const std::string& Printer::output_file() const { return d_->output_file; }

// ---- The printer list and the current printer

std::vector<std::string> printers() {
  ensure_application();
  std::vector<std::string> out;
  for (const QString& n : QPrinterInfo::availablePrinterNames()) out.push_back(n.toStdString());
  out.push_back(kPdfPrinter);
  return out;
}

std::string default_printer() {
  ensure_application();
  const QString n = QPrinterInfo::defaultPrinterName();
  return n.isEmpty() ? kPdfPrinter : n.toStdString();
}

namespace {
std::unique_ptr<Printer>& current_slot() {
  static std::unique_ptr<Printer> p;
  return p;
}
}  // namespace

Printer& current() {
  auto& p = current_slot();
  if (!p) p = std::make_unique<Printer>(default_printer());
  return *p;
}

bool select(const std::string& name) {
  for (const std::string& n : printers()) {
    if (!same_name(n, name)) continue;
    auto& p = current_slot();
    if (!p || p->device_name() != n) p = std::make_unique<Printer>(n);
    return true;
  }
  return false;
}

void set_pdf_folder(const std::string& folder) { g_pdf_folder = folder; }

std::string pdf_folder() {
  return g_pdf_folder.empty() ? sys::special_folder(sys::SpecialFolder::documents) : g_pdf_folder;
}

}  // namespace print
