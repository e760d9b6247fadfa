#include "platform/print/printer.h"

#include <cups/cups.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/picture/picture.h"
#include "platform/sys/sys.h"

namespace print {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerMillimetre = kTwipsPerInch / 25.4;
constexpr double kTwipsPerPicturePixel = 15;  // pictures are laid out at 96 dots an inch
constexpr int kPdfResolution = 600;          // a usual laser printer's dots
constexpr double kPdfMarginMm = 5;
constexpr double kShortestRollPageMm = 20;
constexpr double kKeptMarginMm = 4;  // where a queue reports none, so that nothing sits on the edge
constexpr double kRollFeedMm = 5;    // below the last ink of a roll's page, clear of the cutter
constexpr int kCupsConnectMs = 5000;      // to reach the print service
constexpr double kCupsAnswerSeconds = 20;  // for each answer of the print service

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

// A paper: its size in portrait, its printable margins, and whether it is a roll, whose pages
// are cut to what is drawn on them.
struct Paper {
  QSizeF size_mm{210, 297};
  QMarginsF margins_mm{kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm};
  bool roll = false;
};

// A receipt roll is narrow and long (80 mm x 297 mm, 58 mm x 3276 mm); a sheet is not.
bool looks_like_roll(const QString& name, QSizeF mm) {
  return name.contains(QStringLiteral("roll"), Qt::CaseInsensitive) ||
         (mm.width() <= 120 && mm.height() >= 2.5 * mm.width());
}

// The margins documents are laid out in: a side the queue reports as borderless keeps a few
// millimetres, and a roll's page ends a feed below its last ink.
Paper with_kept_margins(Paper p) {
  const auto kept = [](double mm) { return mm < 0.01 ? kKeptMarginMm : mm; };
  const QMarginsF m = p.margins_mm;
  p.margins_mm = QMarginsF(kept(m.left()), kept(m.top()), kept(m.right()), kept(m.bottom()));
  if (p.roll) p.margins_mm.setBottom(std::max(p.margins_mm.bottom(), kRollFeedMm));
  return p;
}

std::optional<Paper> paper_of_name(const std::string& text) {
  const QString name = qs(text).trimmed();
  static const std::pair<const char*, QPageSize::PageSizeId> sheets[] = {
      {"A3", QPageSize::A3}, {"A4", QPageSize::A4},         {"A5", QPageSize::A5},
      {"A6", QPageSize::A6}, {"Letter", QPageSize::Letter}, {"Legal", QPageSize::Legal}};
  for (const auto& [n, id] : sheets)
    if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) {
      Paper p;
      p.size_mm = QPageSize(id).size(QPageSize::Millimeter);
      return p;
    }
  static const QRegularExpression custom(
      QStringLiteral("^(?:custom\\.)?(\\d+(?:\\.\\d+)?)\\s*x\\s*(\\d+(?:\\.\\d+)?)\\s*mm$"),
      QRegularExpression::CaseInsensitiveOption);
  const auto m = custom.match(name);
  if (!m.hasMatch()) return std::nullopt;
  const QSizeF mm(m.captured(1).toDouble(), m.captured(2).toDouble());
  if (mm.width() < 2 * kPdfMarginMm + 10 || mm.height() < 2 * kPdfMarginMm + 10 ||
      mm.width() > 2000 || mm.height() > 10000)
    return std::nullopt;
  Paper p;
  p.size_mm = mm;
  p.roll = looks_like_roll(name, mm);
  return p;
}

std::string g_pdf_folder;
std::string g_pdf_paper = "A4";

// ---- The CUPS print service, every exchange bounded in time

int give_up(http_t*, void*) { return 0; }

struct CupsDests {
  int count = 0;
  cups_dest_t* dests = nullptr;
  ~CupsDests() { cupsFreeDests(count, dests); }
};

class Cups {
 public:
  Cups() {
    http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                         kCupsConnectMs, nullptr);
    if (http_) httpSetTimeout(http_, kCupsAnswerSeconds, give_up, nullptr);
  }
  ~Cups() {
    if (http_) httpClose(http_);
  }
  Cups(const Cups&) = delete;
  Cups& operator=(const Cups&) = delete;
  http_t* http() const { return http_; }

 private:
  http_t* http_ = nullptr;
};

// Millimetres of a PPD size value: points unless a unit follows ("80x297mm", "3.15x11in").
std::optional<QSizeF> ppd_custom_size(const QString& text) {
  static const QRegularExpression re(
      QStringLiteral("^custom\\.(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)(mm|cm|in|ft|m|pt)?$"),
      QRegularExpression::CaseInsensitiveOption);
  const auto m = re.match(text);
  if (!m.hasMatch()) return std::nullopt;
  const QString unit = m.captured(3).toLower();
  const double mm = unit == "mm" ? 1 : unit == "cm" ? 10 : unit == "m" ? 1000 : unit == "in" ? 25.4
                    : unit == "ft" ? 304.8 : 25.4 / 72;
  const QSizeF size(m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm);
  if (size.width() <= 0 || size.height() <= 0) return std::nullopt;
  return size;
}

// The default page size of a PPD: *DefaultPageSize, then its *PaperDimension and *ImageableArea
// (a custom size takes *HWMargins).
std::optional<Paper> ppd_default_paper(const QString& ppd) {
  auto value_of = [&ppd](const QString& key) -> QString {
    const QRegularExpression re(QStringLiteral("^\\*") + QRegularExpression::escape(key) +
                                    QStringLiteral("(?:/[^:]*)?:\\s*\"?([^\"\\n]*)"),
                                QRegularExpression::MultilineOption);
    const auto m = re.match(ppd);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
  };
  auto numbers = [](const QString& text) {
    std::vector<double> out;
    for (const QString& n : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) out.push_back(n.toDouble());
    return out;
  };
  const QString name = value_of(QStringLiteral("DefaultPageSize"));
  if (name.isEmpty()) return std::nullopt;
  constexpr double kMmPerPoint = 25.4 / 72;
  Paper p;
  if (const auto custom = ppd_custom_size(name)) {
    p.size_mm = *custom;
    const auto hw = numbers(value_of(QStringLiteral("HWMargins")));  // left bottom right top
    p.margins_mm = hw.size() == 4 ? QMarginsF(hw[0], hw[3], hw[2], hw[1]) * kMmPerPoint : QMarginsF();
  } else {
    const auto dim = numbers(value_of(QStringLiteral("PaperDimension ") + name));
    if (dim.size() != 2 || dim[0] <= 0 || dim[1] <= 0) return std::nullopt;
    p.size_mm = QSizeF(dim[0], dim[1]) * kMmPerPoint;
    const auto area = numbers(value_of(QStringLiteral("ImageableArea ") + name));  // llx lly urx ury
    p.margins_mm = area.size() == 4 ? QMarginsF(area[0], dim[1] - area[3], dim[0] - area[2], area[1]) * kMmPerPoint
                                    : QMarginsF();
  }
  p.roll = looks_like_roll(name, p.size_mm);
  return p;
}

// The PPD of a queue driven by one ("" for a driverless queue).
QString queue_ppd(const Cups& cups, const std::string& queue) {
  QString resource = QStringLiteral("/printers/");
  for (const unsigned char c : queue)
    resource += std::isalnum(c) || c == '-' || c == '_' || c == '.' ? QString(QChar(c))
                                                                     : QStringLiteral("%%%1").arg(c, 2, 16, QLatin1Char('0'));
  resource += QStringLiteral(".ppd");
  QTemporaryFile file(QDir::tempPath() + QStringLiteral("/caisse-XXXXXX.ppd"));
  if (!file.open()) return {};
  if (cupsGetFd(cups.http(), resource.toUtf8().constData(), file.handle()) != HTTP_STATUS_OK) return {};
  file.seek(0);
  return QString::fromUtf8(file.readAll());
}

// The size a media name stands for: a PWG name ("oe_80x297mm_80x297mm", "iso_a4_210x297mm"),
// a PPD name ("A4", "Custom.80x297mm") or a legacy one; nullptr when none.
const pwg_media_t* media_of_name(const char* name) {
  const pwg_media_t* m = pwgMediaForPWG(name);
  if (!m) m = pwgMediaForPPD(name);
  if (!m) m = pwgMediaForLegacy(name);
  return m && m->width > 0 && m->length > 0 ? m : nullptr;
}

// The queue's default media with its margins: the IPP media-default (by the sizes the queue
// lists, or by its name on a queue that lists none), else the default page size of the queue's
// PPD (where media-default says "unknown", as for a custom size); none when the service or the
// queue gives neither.
std::optional<Paper> queue_paper(const std::string& queue) {
  Cups cups;
  if (!cups.http()) return std::nullopt;
  cups_dest_t* dest = cupsGetNamedDest(cups.http(), queue.c_str(), nullptr);
  if (!dest) return std::nullopt;
  std::optional<Paper> out;
  if (cups_dinfo_t* info = cupsCopyDestInfo(cups.http(), dest)) {
    ipp_attribute_t* media = cupsFindDestDefault(cups.http(), dest, info, CUPS_MEDIA);
    const char* name = media ? ippGetString(media, 0, nullptr) : nullptr;
    if (name && std::string_view(name) != "unknown") {
      Paper p;
      cups_size_t size{};
      if (cupsGetDestMediaByName(cups.http(), dest, info, name, CUPS_MEDIA_FLAGS_DEFAULT, &size) &&
          size.width > 0 && size.length > 0) {
        p.size_mm = QSizeF(size.width / 100.0, size.length / 100.0);
        p.margins_mm = QMarginsF(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0);
        out = p;
      } else if (const pwg_media_t* named = media_of_name(name)) {
        // A queue without a driver lists no media of its own: its default is read from its name.
        p.size_mm = QSizeF(named->width / 100.0, named->length / 100.0);
        p.margins_mm = QMarginsF();
        out = p;
      }
      if (out) out->roll = looks_like_roll(QString::fromUtf8(name), out->size_mm);
    }
    cupsFreeDestInfo(info);
  }
  cupsFreeDests(1, dest);
  if (!out) out = ppd_default_paper(queue_ppd(cups, queue));
  return out;
}

// The queue's state says it is stopped (disabled).
bool queue_stopped(const Cups& cups, const std::string& queue) {
  cups_dest_t* dest = cupsGetNamedDest(cups.http(), queue.c_str(), nullptr);
  if (!dest) return false;
  const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
  const bool stopped = state && std::atoi(state) == IPP_PSTATE_STOPPED;
  cupsFreeDests(1, dest);
  return stopped;
}

// Sends a PDF file to the queue; "" when the queue took it, else the French reason.
// media: the job's paper ("" for the queue's default).
std::string send_to_queue(const std::string& queue, const std::string& file, const std::string& media) {
  const std::string not_printed = " : le document n'est pas imprimé.";
  Cups cups;
  if (!cups.http())
    return "Le service d'impression ne répond pas, l'imprimante « " + queue + " » est injoignable" +
           not_printed;
  // A stopped queue takes jobs and prints none until it is started again: the document is not
  // sent, so that it cannot come out later beside the one printed again.
  if (queue_stopped(cups, queue))
    return "L'imprimante « " + queue + " » est arrêtée (file d'attente suspendue)" + not_printed;
  cups_option_t* options = nullptr;
  int count = 0;
  if (!media.empty()) count = cupsAddOption("media", media.c_str(), count, &options);
  const int job = cupsPrintFile2(cups.http(), queue.c_str(), file.c_str(), "Caisse", count, options);
  cupsFreeOptions(count, options);
  if (job > 0) return "";
  switch (cupsLastError()) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
      return "L'imprimante « " + queue + " » refuse les travaux" + not_printed;
    case IPP_STATUS_ERROR_NOT_FOUND:
      return "L'imprimante « " + queue + " » est introuvable" + not_printed;
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
    case IPP_STATUS_ERROR_INTERNAL:
      return "Le service d'impression ne répond pas, l'imprimante « " + queue +
             " » est injoignable" + not_printed;
    default: {
      const char* why = cupsLastErrorString();
      return "L'impression sur « " + queue + " » a échoué (" + (why ? why : "") + ")" + not_printed;
    }
  }
}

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
  // One drawing of a page, replayed onto the PDF at the end of the document; dpt is the
  // device's dots a twip.
  using Op = std::function<void(QPainter&, double dpt)>;
  struct Page {
    Orientation orientation = Orientation::portrait;
    std::vector<Op> ops;
    std::vector<double> bottoms;  // the lowest twip of each drawing
    double bottom = 0;            // lowest twip drawn, for a roll's page length
  };
  // Where the page may end when text further down would pass its bottom (allow_break).
  struct BreakPoint {
    size_t ops = 0;       // drawings of the page before it
    size_t recorded = 0;  // recorded drawings before it
    double y = 0;
  };

  std::string name;
  bool pdf = false;
  bool follows_default = false;  // the default printer: asked again while the service gave none
  std::optional<Paper> paper_cache;
  std::string paper_name;  // the PDF printer's paper that paper_cache holds
  bool paper_guessed = false;  // A4 for a queue that gave none: asked again for the next document

  std::string font_name = "Arial";
  double font_size = 10;
  bool bold = false, italic = false, underline = false;
  int draw_width = 1;
  Colour fore = 0;
  int fill_style = 1;
  Colour fill_colour = 0;
  double x = 0, y = 0;
  Orientation orientation = Orientation::portrait;

  bool open = false;          // a document is being drawn
  bool page_pending = false;  // a new page is asked; it starts with the next drawing
  bool sent = false;
  std::vector<Page> pages;
  std::optional<BreakPoint> break_point;
  std::string error;
  std::string output_file;

  bool recording = false;
  int documents_recorded = 0;  // documents ended while recording
  std::vector<Drawn> record;

  QFont font() const {
    QFont f(qs(pic::installed_font(font_name)));
    f.setPointSizeF(font_size > 0 ? font_size : 10);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
  }

  // The PDF printer's paper is the one set for the post; a queue's is its default media, read
  // once (A4 for a document when the print service gives none).
  const Paper& paper() {
    if (pdf) {
      if (!paper_cache || paper_name != g_pdf_paper) {
        paper_cache = paper_of_name(g_pdf_paper).value_or(Paper{});
        paper_name = g_pdf_paper;
      }
    } else if (!paper_cache) {
      paper_cache = name.empty() ? std::nullopt : queue_paper(name);
      paper_guessed = !paper_cache;
      paper_cache = with_kept_margins(paper_cache.value_or(Paper{}));
    }
    return *paper_cache;
  }

  static QPageLayout::Orientation qorientation(Orientation o) {
    return o == Orientation::landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  }

  // The layout of a page; a roll's page in portrait is as long as length_mm when given.
  QPageLayout layout(Orientation o, double length_mm = 0) {
    const Paper& p = paper();
    QSizeF mm = p.size_mm;
    if (length_mm > 0) mm.setHeight(std::min(mm.height(), length_mm));
    return QPageLayout(QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       qorientation(o), p.margins_mm, QPageLayout::Millimeter);
  }

  Orientation shown_orientation() const {
    return open && !page_pending ? pages.back().orientation : orientation;
  }

  QSizeF printable_twips() {
    return layout(shown_orientation()).paintRect(QPageLayout::Millimeter).size() * kTwipsPerMillimetre;
  }

  std::string next_pdf_name() {
    std::string folder = pdf_folder();
    // The suite's own documents folder is made when first needed; a folder that was set is not.
    if (g_pdf_folder.empty()) sys::create_folders(folder, 0770);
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

  // A document of the default printer begins: a print service that was not answering before
  // is asked again, so that a queue comes back without restarting the program.
  void find_default_again() {
    if (!follows_default || !name.empty()) return;
    name = default_printer();
    if (!name.empty()) paper_cache.reset();
  }

  // The page that the next drawing goes on: the first of the document, or the one asked.
  Page& page_to_draw() {
    sent = false;
    if (!open) find_default_again();
    if (!open || page_pending) {
      pages.push_back(Page{orientation, {}, {}, 0});
      open = true;
      page_pending = false;
      break_point.reset();
    }
    return pages.back();
  }

  void draw(Op op, double bottom) {
    Page& p = page_to_draw();
    p.ops.push_back(std::move(op));
    p.bottoms.push_back(bottom);
    p.bottom = std::max(p.bottom, bottom);
  }

  // What was just drawn, in the current font and colour, for a recording printer.
  void note(Drawn::Kind kind, double x1, double y1, double x2, double y2, Colour c,
            const std::string& text = {}, bool filled = false) {
    if (!recording) return;
    Drawn d;
    d.kind = kind;
    d.document = documents_recorded + 1;
    // A blank line noted before its page is drawn belongs to the page about to start.
    const bool drawing = open && !page_pending;
    d.page = static_cast<int>(pages.size()) + (drawing ? 0 : 1);
    d.orientation = drawing ? pages.back().orientation : orientation;
    d.x1 = x1, d.y1 = y1, d.x2 = x2, d.y2 = y2;
    d.text = text;
    d.font = font_name;
    d.size = font_size;
    d.bold = bold, d.italic = italic, d.underline = underline;
    d.colour = c;
    d.filled = filled;
    d.draw_width = draw_width;
    record.push_back(std::move(d));
  }

  // A line of that height that would pass the bottom of the page goes to the top of the next;
  // so does what was drawn since the page's break point when it fits there with the line.
  // Blank lines only move on (ink false): a feed never starts a page, nor moves a block.
  void keep_on_page(double height, bool ink) {
    const double room = printable_twips().height() + 0.5;
    if (y <= 0 || y + height <= room) return;
    if (ink && open && !page_pending && break_point && break_point->y > 0 && y + height - break_point->y <= room) {
      move_after_break_point();
      return;
    }
    page_pending = true;
    break_point.reset();
    y = 0;
  }

  // Moves the drawings after the break point to a new page, as high as the point was.
  void move_after_break_point() {
    const BreakPoint at = *break_point;
    break_point.reset();
    Page next{pages.back().orientation, {}, {}, 0};
    Page& here = pages.back();
    for (size_t i = at.ops; i < here.ops.size(); ++i) {
      next.ops.push_back([op = std::move(here.ops[i]), dy = at.y](QPainter& p, double dpt) {
        p.save();
        p.translate(0, -dy * dpt);
        op(p, dpt);
        p.restore();
      });
      next.bottoms.push_back(here.bottoms[i] - at.y);
      next.bottom = std::max(next.bottom, next.bottoms.back());
    }
    here.ops.resize(at.ops);
    here.bottoms.resize(at.ops);
    here.bottom = 0;
    for (const double b : here.bottoms) here.bottom = std::max(here.bottom, b);
    for (size_t i = at.recorded; i < record.size(); ++i) {
      Drawn& d = record[i];
      ++d.page;
      d.y1 -= at.y;
      if (d.kind != Drawn::Kind::circle && d.kind != Drawn::Kind::sector) d.y2 -= at.y;
    }
    pages.push_back(std::move(next));
    y -= at.y;
  }

  void allow_break() {
    if (open && !page_pending) break_point = BreakPoint{pages.back().ops.size(), record.size(), y};
    else break_point.reset();
  }

  QPen pen(Colour c) const {
    QPen p(qcolour(c));
    p.setWidthF(draw_width > 0 ? draw_width : 1);
    return p;
  }

  // The length of a roll's page in portrait, cut under what is drawn on it; 0 on sheets.
  double roll_length_mm(const Page& page) {
    const Paper& p = paper();
    if (!p.roll || page.orientation != Orientation::portrait) return 0;
    return std::min(p.size_mm.height(),
                    std::max(kShortestRollPageMm, page.bottom / kTwipsPerMillimetre +
                                                      p.margins_mm.top() + p.margins_mm.bottom()));
  }

  // The paper a job asks for its page: on a roll, as long as the page, so that the printer cuts
  // the roll under it; "" (the queue's default) on sheets.
  std::string job_media(const Page& page) {
    const double length = roll_length_mm(page);
    if (length <= 0) return "";
    return QStringLiteral("Custom.%1x%2mm")
        .arg(paper().size_mm.width(), 0, 'f', 1)
        .arg(std::ceil(length * 10) / 10, 0, 'f', 1)
        .toStdString();
  }

  // Draws the kept pages first to last - 1 into a PDF file; "" when written, else the French reason.
  std::string write_pdf(const std::string& file, size_t first = 0, size_t last = std::string::npos) {
    last = std::min(last, pages.size());
    QPdfWriter writer(qs(file));
    writer.setResolution(kPdfResolution);
    writer.setCreator(QStringLiteral("Caisse"));
    writer.setTitle(QStringLiteral("Caisse"));
    QPainter painter;
    const double dpt = kPdfResolution / kTwipsPerInch;
    for (size_t i = first; i < last; ++i) {
      const Page& page = pages[i];
      writer.setPageLayout(layout(page.orientation, roll_length_mm(page)));
      if (i == first ? !painter.begin(&writer) : !writer.newPage())
        return "Impossible d'écrire le fichier PDF « " + file + " ».";
      for (const Op& op : page.ops) op(painter, dpt);
    }
    if (!painter.end()) return "Impossible d'écrire le fichier PDF « " + file + " ».";
    return "";
  }

  // Writes the document and, for a queue, sends it; "" when done, else the French reason.
  std::string finish() {
    if (pdf) {
      output_file = next_pdf_name();
      return write_pdf(output_file);
    }
    if (name.empty()) {
      // With the print service gone at start there is no default printer: say so, not "none".
      if (!Cups().http())
        return "Le service d'impression (CUPS) ne répond pas : aucune imprimante n'est joignable, le document "
               "n'est pas imprimé.";
      return "Aucune imprimante n'est installée ni choisie : le document n'est pas imprimé.";
    }
    // A job takes one paper: the pages of a roll that differ in length go as jobs of their own.
    for (size_t first = 0, last = 0; first < pages.size(); first = last) {
      const std::string media = job_media(pages[first]);
      for (last = first + 1; last < pages.size() && job_media(pages[last]) == media;) ++last;
      QTemporaryFile job(QDir::tempPath() + QStringLiteral("/caisse-XXXXXX.pdf"));
      if (!job.open()) return "Impossible de préparer l'impression pour « " + name + " ».";
      const std::string file = job.fileName().toStdString();
      job.close();
      if (std::string why = write_pdf(file, first, last); !why.empty())
        return "Impossible de préparer l'impression pour « " + name + " ».";
      if (std::string why = send_to_queue(name, file, media); !why.empty()) return why;
    }
    return "";
  }
};

Printer::Printer(const std::string& name) : d_(std::make_unique<Impl>()) {
  ensure_application();
  d_->name = name;
  d_->pdf = same_name(name, kPdfPrinter);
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
  const QFont font = d_->font();
  const QColor colour = qcolour(d_->fore);
  QFontMetricsF fm(font, twips_device());
  const double height = fm.height();
  const double ascent = fm.ascent();
  const QStringList lines = qs(utf8).split('\n');
  for (int i = 0; i < lines.size(); ++i) {
    QString l = lines[i];
    if (l.endsWith('\r')) l.chop(1);
    if (i > 0) {
      d_->x = 0;
      d_->y += height;
    }
    // Blanks put no ink on the paper: they neither start a page nor lengthen a roll's page.
    const bool ink = !l.trimmed().isEmpty() || (!l.isEmpty() && d_->underline);
    d_->keep_on_page(height, ink);
    if (ink) {
      const double x = d_->x, y = d_->y + ascent;
      d_->draw(
          [font, colour, x, y, l](QPainter& p, double dpt) {
            p.setFont(QFont(font, p.device()));
            p.setPen(colour);
            p.drawText(QPointF(x * dpt, y * dpt), l);
          },
          d_->y + height);
    }
    if (!l.isEmpty())
      d_->note(Drawn::Kind::text, d_->x, d_->y, d_->x + fm.horizontalAdvance(l), d_->y + height, d_->fore,
               l.toStdString());
    if (i == lines.size() - 1) {
      if (new_line) {
        d_->x = 0;
        d_->y += height;
      } else {
        d_->x += fm.horizontalAdvance(l);
      }
    }
  }
}

void Printer::line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, d_->fore); }

void Printer::line(double x1, double y1, double x2, double y2, Colour c) {
  const QPen pen = d_->pen(c);
  d_->draw(
      [pen, x1, y1, x2, y2](QPainter& p, double dpt) {
        p.setPen(pen);
        p.drawLine(QPointF(x1 * dpt, y1 * dpt), QPointF(x2 * dpt, y2 * dpt));
      },
      std::max(y1, y2));
  d_->note(Drawn::Kind::line, x1, y1, x2, y2, c);
  d_->x = x2;
  d_->y = y2;
}

void Printer::box(double x1, double y1, double x2, double y2, Colour c, bool filled) {
  const QPen pen = d_->pen(c);
  const Colour dedans = filled || d_->fill_style != 0 ? -1 : d_->fill_colour;
  d_->draw(
      [pen, c, filled, dedans, x1, y1, x2, y2](QPainter& p, double dpt) {
        const QRectF r = QRectF(QPointF(x1 * dpt, y1 * dpt), QPointF(x2 * dpt, y2 * dpt)).normalized();
        if (filled) {
          p.setPen(Qt::NoPen);
          p.setBrush(qcolour(c));
        } else {
          p.setPen(pen);
          if (dedans >= 0) p.setBrush(qcolour(dedans));
          else p.setBrush(Qt::NoBrush);
        }
        p.drawRect(r);
        p.setBrush(Qt::NoBrush);
      },
      std::max(y1, y2));
  d_->note(Drawn::Kind::box, x1, y1, x2, y2, c, {}, filled);
  if (d_->recording) d_->record.back().fill = filled ? c : dedans;
  d_->x = x2;
  d_->y = y2;
}

void Printer::circle(double cx, double cy, double radius, Colour c) {
  const QPen pen = d_->pen(c);
  const Colour dedans = d_->fill_style != 0 ? -1 : d_->fill_colour;
  d_->draw(
      [pen, dedans, cx, cy, radius](QPainter& p, double dpt) {
        p.setPen(pen);
        if (dedans >= 0) p.setBrush(qcolour(dedans));
        else p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(cx * dpt, cy * dpt), radius * dpt, radius * dpt);
        p.setBrush(Qt::NoBrush);
      },
      cy + radius);
  d_->note(Drawn::Kind::circle, cx, cy, radius, 0, c, {}, dedans >= 0);
  if (d_->recording) d_->record.back().fill = dedans;
  d_->x = cx;
  d_->y = cy;
}

void Printer::line_to(double x, double y, Colour c) { line(d_->x, d_->y, x, y, c); }

void Printer::set_fill_style(int style) { d_->fill_style = style; }
int Printer::fill_style() const { return d_->fill_style; }
void Printer::set_fill_colour(Colour c) { d_->fill_colour = c; }
Colour Printer::fill_colour() const { return d_->fill_colour; }

void Printer::sector(double cx, double cy, double radius, double start, double end, Colour c) {
  const QPen pen = d_->pen(c);
  const Colour dedans = d_->fill_style != 0 ? -1 : d_->fill_colour;
  d_->draw(
      [pen, dedans, cx, cy, radius, start, end](QPainter& p, double dpt) {
        // Qt counts sixteenths of a degree, counter-clockwise from three o'clock.
        constexpr double kSeiziemes = 16 * 180 / 3.14159265358979323846;
        p.setPen(pen);
        if (dedans >= 0) p.setBrush(qcolour(dedans));
        else p.setBrush(Qt::NoBrush);
        const QRectF r(QPointF((cx - radius) * dpt, (cy - radius) * dpt), QPointF((cx + radius) * dpt, (cy + radius) * dpt));
        p.drawPie(r, static_cast<int>(std::lround(start * kSeiziemes)),
                  static_cast<int>(std::lround((end - start) * kSeiziemes)));
        p.setBrush(Qt::NoBrush);
      },
      cy + radius);
  d_->note(Drawn::Kind::sector, cx, cy, radius, 0, c, {}, dedans >= 0);
  if (d_->recording) {
    d_->record.back().fill = dedans;
    d_->record.back().start = start;
    d_->record.back().end = end;
  }
  d_->x = cx;
  d_->y = cy;
}

void Printer::paint_picture(const pic::Picture& picture, double x, double y, double w, double h) {
  if (picture.empty()) return;
  if (w <= 0 || h <= 0) {
    w = picture.width() * kTwipsPerPicturePixel;
    h = picture.height() * kTwipsPerPicturePixel;
  }
  const QImage img = *static_cast<const QImage*>(picture.native());
  d_->draw(
      [img, x, y, w, h](QPainter& p, double dpt) {
        p.drawImage(QRectF(QPointF(x * dpt, y * dpt), QPointF((x + w) * dpt, (y + h) * dpt)), img);
      },
      y + h);
  d_->note(Drawn::Kind::picture, x, y, x + w, y + h, 0);
}

void Printer::set_orientation(Orientation o) { d_->orientation = o; }
Orientation Printer::orientation() const { return d_->orientation; }

double Printer::page_width() const { return d_->printable_twips().width(); }
double Printer::page_height() const { return d_->printable_twips().height(); }

int Printer::page() const { return d_->open ? static_cast<int>(d_->pages.size()) : 1; }

void Printer::new_page() {
  d_->page_to_draw();  // a new page with nothing drawn yet leaves page 1 blank
  d_->page_pending = true;
  d_->break_point.reset();
  d_->x = 0;
  d_->y = 0;
}

void Printer::allow_break() { d_->allow_break(); }

bool Printer::end_doc() {
  std::string why;
  if (d_->open) why = d_->finish();
  if (d_->open && d_->recording) ++d_->documents_recorded;
  const bool ok = why.empty();
  d_->sent = d_->open && ok;
  d_->open = false;
  d_->pages.clear();
  d_->page_pending = false;
  d_->break_point.reset();
  d_->x = 0;
  d_->y = 0;
  d_->error = why;
  if (d_->paper_guessed) d_->paper_cache.reset();
  return ok;
}

void Printer::abort_doc() {
  // What the dropped document drew never reaches paper: it leaves the recording too.
  if (d_->open && d_->recording) {
    const int document = d_->documents_recorded + 1;
    d_->record.erase(std::remove_if(d_->record.begin(), d_->record.end(),
                                    [document](const Drawn& d) { return d.document == document; }),
                     d_->record.end());
  }
  d_->open = false;
  d_->pages.clear();
  d_->page_pending = false;
  d_->break_point.reset();
  d_->x = 0;
  d_->y = 0;
  d_->sent = false;
}

bool Printer::sent() const { return d_->sent; }

std::vector<std::string> Printer::fonts() const {
  std::vector<std::string> out;
  for (const QString& f : QFontDatabase::families()) out.push_back(f.toStdString());
  return out;
}

void Printer::set_recording(bool on) {
  d_->recording = on;
  d_->documents_recorded = 0;
  d_->record.clear();
}

const std::vector<Drawn>& Printer::recorded() const { return d_->record; }

const std::string& Printer::error() const { return d_->error; }
const std::string& Printer::output_file() const { return d_->output_file; }

// ---- The printer list and the current printer

std::vector<std::string> printers() {
  ensure_application();
  std::vector<std::string> out;
  Cups cups;
  if (cups.http()) {
    CupsDests list;
    list.count = cupsGetDests2(cups.http(), &list.dests);
    for (int i = 0; i < list.count; ++i)
      if (!list.dests[i].instance) out.emplace_back(list.dests[i].name);
  }
  out.push_back(kPdfPrinter);
  return out;
}

std::string default_printer() {
  Cups cups;
  if (!cups.http()) return "";
  cups_dest_t* dest = cupsGetNamedDest(cups.http(), nullptr, nullptr);
  if (!dest) return "";
  std::string name = dest->name;
  cupsFreeDests(1, dest);
  return name;
}

namespace {
std::unique_ptr<Printer>& current_slot() {
  static std::unique_ptr<Printer> p;
  return p;
}
}  // namespace

Printer& current() {
  auto& p = current_slot();
  if (!p) {
    p = std::make_unique<Printer>(default_printer());
    p->d_->follows_default = true;
  }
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

std::string pdf_folder() { return g_pdf_folder.empty() ? sys::suite_documents_folder() : g_pdf_folder; }

bool set_pdf_paper(const std::string& paper) {
  if (!paper_of_name(paper)) return false;
  g_pdf_paper = paper;
  return true;
}

std::string pdf_paper() { return g_pdf_paper; }

}  // namespace print
