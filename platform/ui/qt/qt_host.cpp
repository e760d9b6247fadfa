#include "platform/ui/qt/qt_host.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QEventLoop>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "platform/sys/sys.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/pointers.h"
#include "platform/ui/utf8.h"

namespace ui {

namespace {

constexpr int kTwips = 15;
constexpr int kWorkWidthPx = 1024;
constexpr int kWorkHeightPx = 738;

// A value with the top bit set, 0x80000000 + n, names system colour n; it takes the colour of
// the host palette's matching role when drawn, the stored value staying as it is.
QColor couleur_systeme(uint32_t n) {
  using R = QPalette::ColorRole;
  static constexpr R roles[] = {
      R::Button,      R::Dark,          R::Highlight,  R::Mid,    R::Window,          R::Base,
      R::Shadow,      R::WindowText,    R::Text,       R::HighlightedText, R::Button, R::Button,
      R::Mid,         R::Highlight,     R::HighlightedText, R::Button, R::Dark,     R::PlaceholderText,
      R::ButtonText,  R::WindowText,    R::Light,      R::Shadow, R::Midlight,        R::ToolTipText,
      R::ToolTipBase,
  };
  if (n >= std::size(roles)) return QColor(0, 0, 0);
  return QApplication::palette().color(roles[n]);
}

QColor qcolour(Colour c) {
  const auto v = static_cast<uint32_t>(c);
  if ((v & 0x80000000u) != 0 && c != -1) return couleur_systeme(v & 0x00FFFFFFu);
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string ss(const QString& s) { return s.toStdString(); }

const QImage* image_of(const pic::Picture& p) { return p.empty() ? nullptr : static_cast<const QImage*>(p.native()); }

int shift_mask(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? vbShiftMask : 0) | (m & Qt::ControlModifier ? vbCtrlMask : 0) |
         (m & Qt::AltModifier ? vbAltMask : 0);
}

// The key code a screen expects for a Qt key.
int vb_key(const QKeyEvent* e) {
  const int k = e->key();
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return vbKeyA + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9)
    return (e->modifiers() & Qt::KeypadModifier ? vbKeyNumpad0 : vbKey0) + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return vbKeyF1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return vbKeyMenu;
    case Qt::Key_Asterisk: return vbKeyMultiply;
    case Qt::Key_Plus: return vbKeyAdd;
    case Qt::Key_Minus: return vbKeySubtract;
    case Qt::Key_Slash: return vbKeyDivide;
    default: return 0;
  }
}

// The character a key types (0 for none): Enter 13, Esc 27, Backspace 8, else its text.
int vb_ascii(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0;
    default: break;
  }
  // Ctrl and Alt combinations are commands, not typed characters.
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
  const QString t = e->text();
  if (t.isEmpty()) return 0;
  const uint cp = t.toUcs4().value(0);
  return cp >= 32 ? static_cast<int>(cp) : 0;
}

// Multi-line texts hold "\r\n" line ends as the screens expect; Qt shows "\n".
QString to_widget_text(const std::string& s) { return qs(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
int model_to_widget_pos(const std::u32string& u, int pos) {
  int out = 0;
  for (int i = 0; i < pos && i < static_cast<int>(u.size()); ++i)
    if (!(u[i] == U'\r' && i + 1 < static_cast<int>(u.size()) && u[i + 1] == U'\n')) ++out;
  return out;
}
int widget_to_model_pos(const std::u32string& u, int pos) {
  int seen = 0, i = 0;
  for (; i < static_cast<int>(u.size()) && seen < pos; ++i)
    if (!(u[i] == U'\r' && i + 1 < static_cast<int>(u.size()) && u[i + 1] == U'\n')) ++seen;
  return i;
}

class PictureWidget : public QWidget {
 public:
  using QWidget::QWidget;
  QImage image;
  bool stretch = false, opaque = true, border = false;
  QColor back;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (opaque) p.fillRect(rect(), back);
    if (!image.isNull()) {
      if (stretch) p.drawImage(rect(), image);
      else {
        const double s = width() > 0 && property("ui_scale").isValid() ? property("ui_scale").toDouble() : 1.0;
        const QPoint o = property("ui_decalage").toPoint();
        p.drawImage(QRectF(o.x(), o.y(), image.width() * s, image.height() * s), image);
      }
    }
    if (border) {
      p.setPen(Qt::black);
      p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }
};

// A command button as the screens know it: its picture centred above its caption, the caption
// wrapped at word boundaries inside the face. The picture shrinks to leave the caption whole.
class ButtonWidget : public QPushButton {
 public:
  using QPushButton::QPushButton;
  QImage picture;
  QSizeF picture_size;  // pixels on screen
  QString caption;

  static constexpr int kMargin = 3;
  static constexpr int kFlags = Qt::AlignHCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
  // Where the caption and the picture go inside `r`.
  void layout(QRect r, QRect& text_rect, QRectF& picture_rect) const {
    const QRect inner = r.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const int text_h =
        caption.isEmpty() ? 0 : std::min(inner.height(), fontMetrics().boundingRect(inner, kFlags, caption).height());
    picture_rect = QRectF();
    if (!picture.isNull() && picture_size.width() > 0 && picture_size.height() > 0) {
      const double room_h = inner.height() - text_h, room_w = inner.width();
      const double k = std::min({1.0, room_w / picture_size.width(), std::max(0.0, room_h) / picture_size.height()});
      const QSizeF sz = picture_size * k;
      const double top = inner.top() + (room_h - sz.height()) / 2;
      picture_rect = QRectF(inner.left() + (inner.width() - sz.width()) / 2, top, sz.width(), sz.height());
      text_rect = QRect(inner.left(), inner.bottom() + 1 - text_h, inner.width(), text_h);
    } else {
      text_rect = QRect(inner.left(), inner.top() + (inner.height() - text_h) / 2, inner.width(), text_h);
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    o.text.clear();
    o.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, o);
    QRect text_rect;
    QRectF picture_rect;
    layout(rect(), text_rect, picture_rect);
    if (!picture_rect.isEmpty()) {
      if (!isEnabled()) p.setOpacity(0.35);
      p.drawImage(picture_rect, picture);
      p.setOpacity(1.0);
    }
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(text_rect, kFlags, caption);
  }
};

// Where a cell's picture is drawn inside the cell `cell`: its own size, shrunk to fit, at its own
// alignment or else the text's (empty when the cell has none).
QRect cell_picture_place(const QRect& cell, const QModelIndex& index);

// Grid cells draw their picture at the cell's alignment, as the text is (Qt puts decorations
// on the left), and their text over it, as a classic grid does.
constexpr int kCellPicture = Qt::UserRole + 1;
// A picture placed apart from the text (a grid code turned into a Qt alignment).
constexpr int kCellPictureAlignment = Qt::UserRole + 2;
// A grid's vertical scroll bar of the width the screens leave for it: the scroll area lays its
// bar out by its size hint.
class BarreGrille : public QScrollBar {
 public:
  BarreGrille(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}
  void set_largeur(int l) {
    if (l == largeur_) return;
    largeur_ = l;
    updateGeometry();
  }
  QSize sizeHint() const override {
    QSize s = QScrollBar::sizeHint();
    if (largeur_ > 0) s.setWidth(largeur_);
    return s;
  }

 private:
  int largeur_ = 0;
};

class GridDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QVariant v = index.data(kCellPicture);
    const QPixmap pm = v.isValid() ? v.value<QPixmap>() : QPixmap();
    if (pm.isNull()) return QStyledItemDelegate::paint(p, option, index);
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QWidget* w = opt.widget;
    QStyle* style = w ? w->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
    draw_picture(p, opt, index, pm);
    const bool selected = opt.state & QStyle::State_Selected;
    p->save();
    p->setFont(opt.font);
    p->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const int wrap = opt.features & QStyleOptionViewItem::WrapText ? Qt::TextWordWrap : 0;
    opt.text = text;
    p->drawText(style->subElementRect(QStyle::SE_ItemViewItemText, &opt, w), int(opt.displayAlignment) | wrap, text);
    p->restore();
  }

 private:
  static void draw_picture(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index, const QPixmap& pm) {
    p->drawPixmap(cell_picture_place(option.rect, index), pm);
  }
};

// A check box or an option button takes a click anywhere on its face, as a classic one does,
// not only on its tick and its caption's text.
template <class B>
class FaceEntiere : public B {
 public:
  using B::B;

 protected:
  bool hitButton(const QPoint& p) const override { return this->rect().contains(p); }
};

class ShapeWidget : public QWidget {
 public:
  using QWidget::QWidget;
  int shape = 0, fill_style = 1, border_width = 1;
  QColor back, fill, border;
  bool opaque = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int bw = std::max(1, border_width);
    QRectF r = QRectF(rect()).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
    if (shape == vbShapeSquare || shape == vbShapeCircle || shape == vbShapeRoundedSquare) {
      const double side = std::min(r.width(), r.height());
      r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    QPainterPath path;
    const double radius = std::min(r.width(), r.height()) / 6;
    if (shape == vbShapeOval || shape == vbShapeCircle) path.addEllipse(r);
    else if (shape == vbShapeRoundedRectangle || shape == vbShapeRoundedSquare) path.addRoundedRect(r, radius, radius);
    else path.addRect(r);
    if (opaque) p.fillPath(path, back);
    if (fill_style == 0) p.fillPath(path, fill);
    // The hatched styles: horizontal, vertical, up and down diagonals, cross, diagonal cross.
    static constexpr Qt::BrushStyle kHachures[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::BDiagPattern,
                                                   Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    if (fill_style >= 2 && fill_style <= 7) p.fillPath(path, QBrush(fill, kHachures[fill_style - 2]));
    p.setPen(QPen(border, bw));
    p.drawPath(path);
  }
};

class LineWidget : public QWidget {
 public:
  using QWidget::QWidget;
  QPointF a, b;
  QColor colour;
  int pen = 1;
  Qt::PenStyle style = Qt::SolidLine;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(colour, std::max(1, pen), style));
    p.drawLine(a, b);
  }
};

QRect cell_picture_place(const QRect& cell, const QModelIndex& index) {
  const QVariant v = index.data(kCellPicture);
  const QPixmap pm = v.isValid() ? v.value<QPixmap>() : QPixmap();
  if (pm.isNull()) return {};
  QSize sz = pm.size();
  if (sz.width() > cell.width() || sz.height() > cell.height()) sz.scale(cell.size(), Qt::KeepAspectRatio);
  const QVariant propre = index.data(kCellPictureAlignment);
  const int a = propre.isValid() ? propre.toInt() : index.data(Qt::TextAlignmentRole).toInt();
  int x = cell.left();
  if (a & Qt::AlignRight) x = cell.right() + 1 - sz.width();
  else if (a & Qt::AlignHCenter) x = cell.left() + (cell.width() - sz.width()) / 2;
  int y = cell.top() + (cell.height() - sz.height()) / 2;
  if (a & Qt::AlignBottom) y = cell.bottom() + 1 - sz.height();
  else if (a & Qt::AlignTop) y = cell.top();
  return QRect(QPoint(x, y), sz);
}

class FormWindow : public QWidget {
 public:
  FormWindow(Form& f) : form(f) {}
  Form& form;

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    form.user_close();  // the form's query-unload may keep it open
  }
};

struct Entry {
  QPointer<QWidget> widget;
  Kind kind;
  std::string name;
  unsigned long synced = ~0ul;
};

// How a window's twips become pixels: across and down each by its factor, its text and pictures by
// the smaller one (never distorted, never larger than their box).
struct Echelle {
  double x = 1, y = 1;
  double texte() const { return std::min(x, y); }
  int px_x(double twips) const { return static_cast<int>(std::lround(twips * x / kTwips)); }
  int px_y(double twips) const { return static_cast<int>(std::lround(twips * y / kTwips)); }
  int twips_x(double pixels) const { return static_cast<int>(std::lround(pixels * kTwips / x)); }
  int twips_y(double pixels) const { return static_cast<int>(std::lround(pixels * kTwips / y)); }
  bool operator==(const Echelle&) const = default;
};

struct WindowData : Form::HostData {
  QPointer<FormWindow> window;
  Echelle echelle{0, 0};  // the factors its widgets were laid out at
  std::map<const Control*, Entry> widgets;
  std::map<const QObject*, Control*> controls;
  unsigned long synced = ~0ul;
  QEventLoop* loop = nullptr;
  ~WindowData() override {
    if (window) window->deleteLater();
  }
};

}  // namespace

struct QtHost::Impl : QObject {
  QtHost& host;
  double scale = 1;
  // Pixels per 15 twips down the screen for the windows laid out for the whole work area, and for
  // the places of all: with the scale taken from the screen, the work area's height fills it.
  double scale_y = 1;
  // The scale taken from the screen: windows laid out for the whole work area fill it.
  bool par_axe = false;
  QElapsedTimer clock;
  std::vector<Form*> forms;
  std::vector<Form*> modal_stack;  // the forms whose modal loop runs, innermost last
  QPointer<QWidget> last_active;   // the window of this program the window system activated last
  std::map<Timer*, QTimer*> timers;
  bool syncing = false;
  QRect screen;  // a chosen work area in place of the primary screen's (tests)

  explicit Impl(QtHost& h) : host(h) {}

  QRect work_area() const { return screen.isValid() ? screen : QGuiApplication::primaryScreen()->availableGeometry(); }

  int px(int twips) const { return static_cast<int>(std::lround(twips * scale / kTwips)); }
  static constexpr int kBordEtBarreGrille = 280;  // twips
  int twips(double pixels) const { return static_cast<int>(std::lround(pixels * kTwips / scale)); }

  // The customer's window on the second screen, to the right of the first.
  bool second_ecran(const Form& f) const {
    return f.left() >= host.screen_width() && QGuiApplication::screens().size() > 1;
  }
  // A window laid out for the whole width (height) of the work area, standing on the screen, fills
  // the screen's width (height); the others keep the one factor of both directions.
  bool pleine_largeur(const Form& f) const {
    return par_axe && !second_ecran(f) && f.width() >= kWorkWidthPx * kTwips && f.left() < host.screen_width() &&
           f.left() + f.width() > 0;
  }
  bool pleine_hauteur(const Form& f) const {
    return par_axe && !second_ecran(f) && f.height() >= kWorkHeightPx * kTwips;
  }
  Echelle echelle(const Form& f) const {
    Echelle e{scale, scale};
    if (pleine_largeur(f)) e.x = work_area().width() * double(kTwips) / f.width();
    if (pleine_hauteur(f)) e.y = scale_y;
    return e;
  }
  Echelle echelle_de(const Form& f) const {
    const WindowData* d = data(f);
    return d && d->echelle.x > 0 ? d->echelle : echelle(f);
  }

  WindowData* data(const Form& f) const { return dynamic_cast<WindowData*>(f.host_data.get()); }

  WindowData& window(Form& f) {
    if (WindowData* d = data(f); d && d->window) return *d;
    auto d = std::make_unique<WindowData>();
    d->window = new FormWindow(f);
    d->window->setAttribute(Qt::WA_DeleteOnClose, false);
    d->window->installEventFilter(this);
    const int bar = std::max(16, px(360));  // touch-sized scroll bars
    d->window->setStyleSheet(QStringLiteral("QScrollBar:vertical{width:%1px} QScrollBar:horizontal{height:%1px}").arg(bar));
    f.host_data = std::move(d);
    if (std::find(forms.begin(), forms.end(), &f) == forms.end()) forms.push_back(&f);
    return *data(f);
  }

  QFont font_for(const Font& f, double k) const {
    QFont q(qs(pic::installed_font(f.name)));
    // Rounded down: text laid out in twips (a paper's lines at their pitch, a caption in its
    // box) never takes more room than its size gives it at any scale.
    q.setPixelSize(std::max(1, static_cast<int>(std::floor(f.size * 20.0 / kTwips * k + 0.01))));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    return q;
  }

  // ---- Widgets

  QWidget* make(Control& c, WindowData& d) {
    QWidget* parent = d.window;
    QWidget* w = nullptr;
    switch (c.kind()) {
      case Kind::label: {
        auto* l = new QLabel(parent);
        l->setTextFormat(Qt::PlainText);
        w = l;
        break;
      }
      case Kind::text_box:
        if (static_cast<TextBox&>(c).multi_line()) {
          auto* t = new QPlainTextEdit(parent);
          t->setContextMenuPolicy(Qt::NoContextMenu);
          t->viewport()->installEventFilter(this);
          connect(t, &QPlainTextEdit::cursorPositionChanged, this, [this, t, &c] { pull_selection(c, t); });
          w = t;
        } else {
          auto* t = new QLineEdit(parent);
          t->setContextMenuPolicy(Qt::NoContextMenu);
          t->setFrame(c.border_style() != 0);
          connect(t, &QLineEdit::selectionChanged, this, [this, t, &c] { pull_selection(c, t); });
          connect(t, &QLineEdit::cursorPositionChanged, this, [this, t, &c] { pull_selection(c, t); });
          w = t;
        }
        w->setAcceptDrops(false);
        break;
      case Kind::button: {
        auto* b = new ButtonWidget(parent);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, &c] { act([&] { c.user_click(); }); });
        w = b;
        break;
      }
      case Kind::picture_box:
      case Kind::image: w = new PictureWidget(parent); break;
      case Kind::shape: w = new ShapeWidget(parent); break;
      case Kind::line:
        w = new LineWidget(parent);
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        break;
      case Kind::frame: w = new QGroupBox(parent); break;
      case Kind::check_box: {
        auto* b = new FaceEntiere<QCheckBox>(parent);
        connect(b, &QCheckBox::clicked, this, [this, &c] { act([&] { c.user_click(); }); });
        w = b;
        break;
      }
      case Kind::option_button: {
        auto* b = new FaceEntiere<QRadioButton>(parent);
        b->setAutoExclusive(false);
        connect(b, &QRadioButton::clicked, this, [this, &c] { act([&] { c.user_click(); }); });
        w = b;
        break;
      }
      case Kind::list_box:
      case Kind::file_list:
      case Kind::dir_list: {
        auto* l = new QListWidget(parent);
        // A line wider than the list is cut at its edge, as in a classic list box: lines padded
        // with blanks (the ticket's) would otherwise end in an ellipsis.
        l->setTextElideMode(Qt::ElideNone);
        connect(l, &QListWidget::itemClicked, this, [this, l, &c](QListWidgetItem* it) {
          act([&] { static_cast<ListBox&>(c).set_list_index(l->row(it)); });
        });
        connect(l, &QListWidget::itemDoubleClicked, this, [this, &c](QListWidgetItem*) { act([&] { c.fire(c.on_dbl_click); }); });
        w = l;
        break;
      }
      case Kind::combo_box:
      case Kind::drive_list: {
        auto* b = new QComboBox(parent);
        connect(b, &QComboBox::activated, this, [this, &c](int i) { act([&] { static_cast<ComboBox&>(c).pick(i); }); });
        w = b;
        break;
      }
      case Kind::hscroll:
      case Kind::vscroll: {
        auto* s = new QScrollBar(c.kind() == Kind::hscroll ? Qt::Horizontal : Qt::Vertical, parent);
        connect(s, &QScrollBar::valueChanged, this, [this, &c](int v) {
          if (!syncing) act([&] { static_cast<ScrollBar&>(c).set_value(v); });
        });
        w = s;
        break;
      }
      case Kind::timer: return nullptr;
      case Kind::grid: {
        auto* t = new QTableWidget(parent);
        t->horizontalHeader()->hide();
        t->verticalHeader()->hide();
        // Columns and rows keep the widths the screen gives them, narrow spacers included.
        t->horizontalHeader()->setMinimumSectionSize(0);
        t->verticalHeader()->setMinimumSectionSize(0);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionMode(QAbstractItemView::NoSelection);
        t->setItemDelegate(new GridDelegate(t));
        t->setVerticalScrollBar(new BarreGrille(t));
        connect(t, &QTableWidget::cellClicked, this, [this, &c](int r, int col) {
          act([&] { static_cast<Grid&>(c).click_cell(r, col); });
        });
        connect(t, &QTableWidget::cellDoubleClicked, this, [this, &c](int, int) { act([&] { c.fire(c.on_dbl_click); }); });
        // Scrolling left past the first column in view brings the columns before it back.
        connect(t->horizontalScrollBar(), &QAbstractSlider::actionTriggered, this, [this, &c, t](int action) {
          auto& g = static_cast<Grid&>(c);
          const bool arriere = action == QAbstractSlider::SliderSingleStepSub || action == QAbstractSlider::SliderPageStepSub;
          if (!arriere || t->horizontalScrollBar()->value() > t->horizontalScrollBar()->minimum() ||
              g.left_col() <= g.fixed_cols())
            return;
          const int pas = action == QAbstractSlider::SliderPageStepSub ? 7 : 1;
          act([&] { g.set_left_col(std::max(g.fixed_cols(), g.left_col() - pas)); });
        });
        w = t;
        break;
      }
      case Kind::calendar: {
        auto* cal = new QCalendarWidget(parent);
        // Months and weekdays in French ("décembre", "lun."), whatever the system's language.
        cal->setLocale(QLocale(QLocale::French, QLocale::France));
        cal->setFirstDayOfWeek(Qt::Monday);
        connect(cal, &QCalendarWidget::clicked, this, [this, &c](QDate q) {
          act([&] { static_cast<Calendar&>(c).pick({q.year(), q.month(), q.day()}); });
        });
        w = cal;
        break;
      }
    }
    w->installEventFilter(this);
    w->setFocusPolicy(c.can_focus() ? Qt::StrongFocus : Qt::NoFocus);
    d.controls[w] = &c;
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) d.controls[t->viewport()] = &c;
    return w;
  }

  // The user moved the cursor or the selection with the mouse: the model follows, quietly.
  void pull_selection(Control& c, QWidget* w) {
    if (syncing) return;
    auto& t = static_cast<TextBox&>(c);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      if (e->hasSelectedText()) {
        t.set_sel_start(e->selectionStart());
        t.set_sel_length(static_cast<int>(e->selectedText().toUcs4().size()));
      } else {
        t.set_sel_start(e->cursorPosition());
      }
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
      const std::u32string u = utf8::decode(t.text());
      QTextCursor cur = p->textCursor();
      const int a = widget_to_model_pos(u, cur.selectionStart()), b = widget_to_model_pos(u, cur.selectionEnd());
      t.set_sel_start(a);
      t.set_sel_length(b - a);
    }
  }

  void sync_common(Control& c, QWidget* w, const Echelle& e) {
    // The edges scaled, not the size: controls edge to edge in twips stay edge to edge, and one at
    // the window's edge stays inside it.
    const int x = e.px_x(c.left()), y = e.px_y(c.top());
    w->setGeometry(x, y, std::max(0, e.px_x(c.left() + c.width()) - x), std::max(0, e.px_y(c.top() + c.height()) - y));
    w->setEnabled(c.enabled());
    w->setToolTip(qs(c.tooltip()));
    w->setFont(font_for(c.font(), e.texte()));
    QPalette pal = w->palette();
    const QColor fore = qcolour(c.fore_colour()), back = qcolour(c.back_colour());
    // A disabled control shows its text greyed, as a classic one does, whatever its fore colour.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      pal.setColor(role, fore);
      pal.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    }
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) pal.setColor(role, back);
    w->setPalette(pal);
    if (c.mouse_pointer() == vbHourglass) w->setCursor(Qt::WaitCursor);
    else w->unsetCursor();
    // A disabled picture, label, shape or frame takes no click, nor one that does nothing with
    // it: the click reaches what lies under it (the icon drawn on a button's face leaves the
    // click to the face, a frame to the controls standing in it).
    const bool passive = c.kind() == Kind::label || c.kind() == Kind::picture_box || c.kind() == Kind::image ||
                         c.kind() == Kind::shape || c.kind() == Kind::frame;
    const bool ecoute = c.on_click || c.on_dbl_click || c.on_mouse_down || c.on_mouse_up || c.on_mouse_move ||
                        c.on_drag_drop;
    if (passive) w->setAttribute(Qt::WA_TransparentForMouseEvents, !c.enabled() || !ecoute);
  }

  static Qt::Alignment align(int a) {
    return a == vbRightJustify ? Qt::AlignRight : a == vbCenter ? Qt::AlignHCenter : Qt::AlignLeft;
  }

  void sync_control(Control& c, QWidget* w, const Echelle& e) {
    sync_common(c, w, e);
    const double k = e.texte();
    switch (c.kind()) {
      case Kind::label: {
        auto* l = static_cast<QLabel*>(w);
        auto& m = static_cast<Label&>(c);
        l->setText(qs(c.caption()));
        // A label breaks its caption at word boundaries within its width, word wrap or not
        // (word wrap only lets an auto-sized label grow downwards).
        (void)m;
        l->setWordWrap(true);
        l->setAlignment(align(c.alignment()) | Qt::AlignTop);
        l->setAutoFillBackground(c.opaque());
        l->setFrameShape(c.border_style() ? QFrame::Box : QFrame::NoFrame);
        // A classic bordered label writes from its inner edge; Qt would indent a framed label by
        // half an "x" on its aligned sides, the top included, which sinks a key's large digit.
        l->setIndent(0);
        break;
      }
      case Kind::text_box: {
        auto& t = static_cast<TextBox&>(c);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
          const QString shown = qs(t.display_text());
          if (e->text() != shown) e->setText(shown);
          e->setAlignment(align(c.alignment()) | Qt::AlignVCenter);
          if (t.sel_length() > 0) e->setSelection(t.sel_start(), t.sel_length());
          else e->setCursorPosition(t.sel_start());
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
          const QString shown = to_widget_text(t.display_text());
          if (p->toPlainText() != shown) p->setPlainText(shown);
          const std::u32string u = utf8::decode(t.text());
          QTextCursor cur = p->textCursor();
          cur.setPosition(model_to_widget_pos(u, t.sel_start()));
          cur.setPosition(model_to_widget_pos(u, t.sel_start() + t.sel_length()), QTextCursor::KeepAnchor);
          p->setTextCursor(cur);
          p->setVerticalScrollBarPolicy(t.scroll_bars() & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
          // A box with a horizontal scroll bar keeps each line whole, as a file shows it.
          const bool horizontale = t.scroll_bars() & 1;
          p->setLineWrapMode(horizontale ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
          p->setHorizontalScrollBarPolicy(horizontale ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        }
        break;
      }
      case Kind::button: {
        auto* b = static_cast<ButtonWidget*>(w);
        auto& m = static_cast<Button&>(c);
        b->caption = qs(c.caption());
        b->setAccessibleName(b->caption);
        const QImage* img = image_of(m.picture());
        b->picture = img ? *img : QImage();
        b->picture_size = img ? QSizeF(img->width() * k, img->height() * k) : QSizeF();
        b->update();
        break;
      }
      case Kind::picture_box:
      case Kind::image: {
        auto* p = static_cast<PictureWidget*>(w);
        auto& m = static_cast<PictureBox&>(c);
        const QImage* img = image_of(m.picture());
        p->image = img ? *img : QImage();
        p->stretch = m.stretch();
        p->opaque = c.kind() == Kind::picture_box && c.opaque();
        p->border = c.border_style() != 0;
        p->back = qcolour(c.back_colour());
        p->setProperty("ui_scale", k);
        // A picture keeps its proportions: drawn in the box's own place at that factor, centred in
        // the box widened or heightened with the screen.
        p->setProperty("ui_decalage",
                       QPoint(std::max(0, (p->width() - static_cast<int>(std::lround(c.width() * k / kTwips))) / 2),
                              std::max(0, (p->height() - static_cast<int>(std::lround(c.height() * k / kTwips))) / 2)));
        p->update();
        break;
      }
      case Kind::shape: {
        auto* s = static_cast<ShapeWidget*>(w);
        auto& m = static_cast<Shape&>(c);
        s->shape = m.shape();
        s->fill_style = m.fill_style();
        s->border_width = std::max(1, static_cast<int>(std::lround(m.border_width() * k)));
        s->back = qcolour(c.back_colour());
        s->fill = qcolour(m.fill_colour());
        s->border = qcolour(m.border_colour());
        s->opaque = c.opaque();
        s->update();
        break;
      }
      case Kind::line: {
        auto* l = static_cast<LineWidget*>(w);
        auto& m = static_cast<Line&>(c);
        const int pen = std::max(1, static_cast<int>(std::lround(m.border_width() * k)));
        const int x0 = std::min(m.x1(), m.x2()), y0 = std::min(m.y1(), m.y2());
        w->setGeometry(e.px_x(x0) - pen, e.px_y(y0) - pen, e.px_x(std::abs(m.x2() - m.x1())) + 2 * pen,
                       e.px_y(std::abs(m.y2() - m.y1())) + 2 * pen);
        l->a = QPointF(e.px_x(m.x1() - x0) + pen, e.px_y(m.y1() - y0) + pen);
        l->b = QPointF(e.px_x(m.x2() - x0) + pen, e.px_y(m.y2() - y0) + pen);
        l->colour = qcolour(m.border_colour());
        l->pen = pen;
        // Border styles 2 and 3: dashed and dotted; the others solid.
        l->style = c.border_style() == 3 ? Qt::DotLine : c.border_style() == 2 ? Qt::DashLine : Qt::SolidLine;
        l->update();
        break;
      }
      case Kind::frame:
        static_cast<QGroupBox*>(w)->setTitle(qs(c.caption()));
        // A frame of another colour than its window paints its back.
        w->setAutoFillBackground(c.back_colour() != c.form().back_colour());
        break;
      case Kind::check_box: {
        auto* b = static_cast<QCheckBox*>(w);
        const int v = static_cast<CheckBox&>(c).value();
        b->setText(qs(c.caption()));
        b->setTristate(v == vbGrayed);
        b->setCheckState(v == vbChecked ? Qt::Checked : v == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
        break;
      }
      case Kind::option_button: {
        auto* b = static_cast<QRadioButton*>(w);
        b->setText(qs(c.caption()));
        b->setChecked(static_cast<OptionButton&>(c).value());
        break;
      }
      case Kind::list_box:
      case Kind::file_list:
      case Kind::dir_list: {
        auto* l = static_cast<QListWidget*>(w);
        auto& m = static_cast<ListBox&>(c);
        l->setSelectionMode(m.multi_select() ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
        if (l->count() != m.list_count()) {
          l->clear();
          for (int i = 0; i < m.list_count(); ++i) l->addItem(qs(m.item_shown(i)));
        }
        for (int i = 0; i < m.list_count(); ++i) {
          QListWidgetItem* it = l->item(i);
          if (const QString vu = qs(m.item_shown(i)); it->text() != vu) it->setText(vu);
          it->setSelected(m.selected(i));
          it->setSizeHint(QSize(0, std::max(e.px_y(c.font().size * 20 * 2), 24)));  // rows a finger can hit
        }
        if (m.list_index() >= 0) l->setCurrentRow(m.list_index(), QItemSelectionModel::NoUpdate);
        break;
      }
      case Kind::combo_box:
      case Kind::drive_list: {
        auto* b = static_cast<QComboBox*>(w);
        auto& m = static_cast<ComboBox&>(c);
        b->setEditable(m.style() != 2);
        // Keys typed in the edit field go to the model, as a text box's do.
        if (QLineEdit* e = b->lineEdit(); e && !e->property("caisse_filtre").toBool()) {
          e->installEventFilter(this);
          e->setProperty("caisse_filtre", true);
        }
        bool same = b->count() == m.list_count();
        for (int i = 0; same && i < m.list_count(); ++i) same = b->itemText(i) == qs(m.list(i));
        if (!same) {
          b->clear();
          for (int i = 0; i < m.list_count(); ++i) b->addItem(qs(m.list(i)));
        }
        b->setCurrentIndex(m.list_index());
        if (b->isEditable() && b->currentText() != qs(m.text())) b->setEditText(qs(m.text()));
        break;
      }
      case Kind::hscroll:
      case Kind::vscroll: {
        auto* s = static_cast<QScrollBar*>(w);
        auto& m = static_cast<ScrollBar&>(c);
        s->setRange(std::min(m.min(), m.max()), std::max(m.min(), m.max()));
        s->setSingleStep(m.small_change());
        s->setPageStep(m.large_change());
        s->setValue(m.value());
        break;
      }
      case Kind::grid:
        sync_grid(static_cast<Grid&>(c), static_cast<QTableWidget*>(w), e);
        break;
      case Kind::calendar: {
        auto* cal = static_cast<QCalendarWidget*>(w);
        auto& m = static_cast<Calendar&>(c);
        cal->setSelectedDate(QDate(m.value().year, m.value().month, m.value().day));
        cal->setCurrentPage(m.shown_year(), m.shown_month());
        break;
      }
      case Kind::timer: break;
    }
  }

  // The screens leave 280 twips of a grid's width to its vertical scroll bar and borders: the
  // style's wider bar (and its spacing) would push their last column out of view.
  void barre_de_grille(QTableWidget* t, const Echelle& e) const {
    QStyle* style = t->style();
    const bool espace = style->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, t) != 0;
    const int espacement = espace ? style->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, t) : 0;
    if (auto* b = dynamic_cast<BarreGrille*>(t->verticalScrollBar()))
      b->set_largeur(std::max(8, e.px_x(kBordEtBarreGrille) - 2 * t->frameWidth() - espacement));
  }

  void sync_grid(Grid& g, QTableWidget* t, const Echelle& e) {
    // Redrawing switched off: the grid stays as drawn until it is switched on again.
    if (!g.redraw()) return;
    t->setRowCount(g.rows());
    t->setColumnCount(g.cols());
    t->setShowGrid(g.grid_lines() != 0);
    const QString lignes = g.grid_colour() < 0 ? QString()
                                               : QStringLiteral("QTableWidget{gridline-color:%1}").arg(qcolour(g.grid_colour()).name());
    if (t->styleSheet() != lignes) t->setStyleSheet(lignes);
    barre_de_grille(t, e);
    // Columns (rows) that all fit the grid's width (height) in twips take no scroll bar: the
    // bar would otherwise cover the cells it was meant to reach, the widget's frame taking the
    // few pixels the twips leave. The columns and rows scrolled out of view count.
    int largeur = 0, hauteur = 0;
    // Each column as wide as its edges scaled from the first one in view: the columns that fit the
    // grid in twips fit it on the screen, whatever the rounding. Rows likewise.
    int bord = 0;
    for (int col = 0; col < g.cols(); ++col) {
      const int l = g.col_width(col) >= 0 ? g.col_width(col) : 960;
      largeur += l;
      // A column of width 0 is hidden: the header would otherwise keep its minimum section size.
      // The scrollable columns before the first one in view are hidden, the fixed ones stay.
      const bool cachee = g.col_width(col) == 0 || (col >= g.fixed_cols() && col < g.left_col());
      t->setColumnHidden(col, cachee);
      if (g.col_width(col) == 0) continue;
      if (cachee) {
        t->setColumnWidth(col, e.px_x(l));
        continue;
      }
      t->setColumnWidth(col, e.px_x(bord + l) - e.px_x(bord));
      bord += l;
    }
    bord = 0;
    for (int r = 0; r < g.rows(); ++r) {
      const int h = g.row_height(r) >= 0 ? g.row_height(r) : 240;
      hauteur += h;
      t->setRowHeight(r, e.px_y(bord + h) - e.px_y(bord));
      bord += h;
    }
    t->setHorizontalScrollBarPolicy(largeur <= g.width() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    t->setVerticalScrollBarPolicy(hauteur <= g.height() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    for (int r = 0; r < g.rows(); ++r)
      for (int col = 0; col < g.cols(); ++col) {
        QTableWidgetItem* it = t->item(r, col);
        if (!it) {
          it = new QTableWidgetItem;
          t->setItem(r, col, it);
        }
        const bool fixed = r < g.fixed_rows() || col < g.fixed_cols();
        const bool sel = !fixed && r >= std::min(g.row(), g.row_sel()) && r <= std::max(g.row(), g.row_sel()) &&
                         col >= std::min(g.col(), g.col_sel()) && col <= std::max(g.col(), g.col_sel()) &&
                         (g.row() != g.row_sel() || g.col() != g.col_sel());
        it->setText(to_widget_text(g.text_matrix(r, col)));
        Colour back = g.cell_back_colour(r, col), fore = g.cell_fore_colour(r, col);
        if (back < 0) back = sel ? g.back_colour_sel() : fixed ? g.back_colour_fixed() : g.back_colour();
        if (fore < 0) fore = sel ? g.fore_colour_sel() : fixed ? g.fore_colour_fixed() : g.fore_colour();
        it->setBackground(qcolour(back));
        it->setForeground(qcolour(fore));
        auto f = g.cell_font(r, col);
        it->setFont(font_for(f ? *f : g.font(), e.texte()));
        int a = g.cell_alignment(r, col);
        if (a < 0) a = g.col_alignment(col);
        Qt::Alignment h = align(grid_horizontal(a));
        if (a == flexAlignGeneral) {
          bool number = false;
          it->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
          h = number ? Qt::AlignRight : Qt::AlignLeft;
        }
        const Qt::Alignment v = a >= 0 && a <= 8 ? (a % 3 == 0 ? Qt::AlignTop : a % 3 == 2 ? Qt::AlignBottom : Qt::AlignVCenter)
                                                 : Qt::AlignVCenter;
        it->setTextAlignment(h | v);
        const int pa = g.cell_picture_alignment(r, col);
        it->setData(kCellPictureAlignment,
                    pa >= 0 && pa <= 8 ? QVariant(int(align(grid_horizontal(pa)) |
                                                      (pa % 3 == 0 ? Qt::AlignTop : pa % 3 == 2 ? Qt::AlignBottom : Qt::AlignVCenter)))
                                       : QVariant());
        const QImage* img = g.cell_picture(r, col) ? image_of(*g.cell_picture(r, col)) : nullptr;
        it->setData(kCellPicture, img ? QVariant(QPixmap::fromImage(*img)) : QVariant());
      }
    // The fixed rows stay in view: the rows above the top row are hidden, not scrolled away.
    const int top = std::clamp(g.top_row(), g.fixed_rows(), std::max(g.fixed_rows(), g.rows() - 1));
    for (int r = 0; r < g.rows(); ++r) t->setRowHidden(r, r >= g.fixed_rows() && r < top);
    if (t->property("ui_top_row").toInt() != top) {
      t->setProperty("ui_top_row", top);
      t->verticalScrollBar()->setValue(0);
    }
  }

  void place_window(Form& f, FormWindow* w, const Echelle& e) {
    QRect area = work_area();
    const QSize taille(e.px_x(f.width()), e.px_y(f.height()));
    // Across: the window filling the screen's width at its left edge, the others at their place.
    int left = pleine_largeur(f) ? 0 : px(f.left());
    // Down: its top, or else its middle, where the work area's height filling the screen puts it.
    int top =
        pleine_hauteur(f) || scale_y == scale
            ? static_cast<int>(std::lround(f.top() * scale_y / kTwips))
            : static_cast<int>(std::lround((f.top() + f.height() / 2.0) * scale_y / kTwips - taille.height() / 2.0));
    if (second_ecran(f)) {
      // The customer display: the second screen, to the right of the first.
      left = px(f.left() - host.screen_width());
      top = px(f.top());
      area = QGuiApplication::screens().at(1)->geometry();
    }
    // A window as large as the screen takes no frame from the window system: with one it would
    // be pushed off the screen (the screens draw their own skin frame).
    const bool plein = taille.width() >= area.width() - 1 || taille.height() >= area.height() - 1;
    const bool sans_cadre = f.border_style() == 0 || plein;
    // A modal window with a title, or one of the fixed dialog style (border style 3) even when
    // modeless, is a dialog to the window system: a title and a close box, never a minimise or
    // maximise box, and a fixed size, which no manager offers to maximise. A frameless one keeps
    // the flags it has when modeless: the manager draws no box on it.
    const bool dialogue = !sans_cadre && (f.modal() || f.border_style() == 3);
    Qt::WindowFlags voulues = dialogue ? Qt::Dialog : Qt::Window;
    // A window shown without the keyboard (a notice) is a tool window, transient for the window it
    // stands over (see QtHost::shown).
    if (!f.show_in_taskbar() || !f.takes_focus()) voulues |= Qt::Tool;
    if (sans_cadre) voulues |= Qt::FramelessWindowHint;
    else if (dialogue)
      voulues |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    // Neither the window system nor the program gives such a window the keyboard when it shows.
    if (!f.takes_focus()) voulues |= Qt::WindowDoesNotAcceptFocus;
    w->setAttribute(Qt::WA_ShowWithoutActivating, !f.takes_focus());
    // A change of flags hides the window: it is shown again once at its place, so that the
    // window system maps it where the program puts it rather than placing it on its own first.
    bool remontre = false;
    if (w->windowFlags() != voulues) {
      remontre = w->isVisible();
      w->setWindowFlags(voulues);
    }
    // A window of no width shows nothing (the progress window between two bars).
    const bool vide = f.width() <= 0 || f.height() <= 0;
    if (vide != w->property("caisse_vide").toBool()) {
      w->setProperty("caisse_vide", vide);
      if (vide) w->hide();
      else if (f.visible()) w->show();
    }
    if (vide) return;
    if (dialogue) {
      if (w->minimumSize() != taille || w->maximumSize() != taille) w->setFixedSize(taille);
    } else if (w->minimumSize() == w->maximumSize()) {  // shown modal before
      w->setMinimumSize(0, 0);
      w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    w->setGeometry(area.left() + left, area.top() + top, taille.width(), taille.height());
    if (remontre) w->show();
  }

  void sync_form(Form& f) {
    WindowData& d = window(f);
    FormWindow* w = d.window;
    if (d.synced == f.change_count()) return;
    d.synced = f.change_count();
    w->setWindowTitle(qs(f.caption()));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, qcolour(f.back_colour()));
    pal.setColor(QPalette::WindowText, qcolour(f.fore_colour()));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
    // A window laid out anew at other factors (moved to fill the screen) lays out all its widgets.
    const Echelle ech = echelle(f);
    if (!(d.echelle == ech)) {
      d.echelle = ech;
      for (auto& [c, entree] : d.widgets) entree.synced = ~0ul;
    }
    w->setFont(font_for(f.font(), ech.texte()));
    if (f.mouse_pointer() == vbHourglass) w->setCursor(Qt::WaitCursor);
    else if (f.mouse_pointer() == vbUpArrow) w->setCursor(Qt::UpArrowCursor);
    else if (f.mouse_pointer() == vbArrowQuestion) w->setCursor(Qt::WhatsThisCursor);
    else if (f.mouse_pointer() == vbArrowHourglass) w->setCursor(Qt::BusyCursor);
    else if (f.mouse_pointer() == vbSizePointer) w->setCursor(Qt::SizeAllCursor);
    else w->unsetCursor();
    place_window(f, w, ech);

    // Widgets of controls that left the form (array elements unloaded) go.
    for (auto it = d.widgets.begin(); it != d.widgets.end();) {
      const auto& cs = f.controls();
      Control* c = const_cast<Control*>(it->first);
      bool present = std::find(cs.begin(), cs.end(), c) != cs.end() && c->kind() == it->second.kind &&
                     c->full_name() == it->second.name;
      if (present) {
        ++it;
        continue;
      }
      if (it->second.widget) {
        d.controls.erase(it->second.widget);
        it->second.widget->deleteLater();
      }
      it = d.widgets.erase(it);
    }
    // A frame that holds controls is a panel: drawn opaque, taking the clicks that fall on it, its
    // members stacked just above it and shown only while it is.
    std::set<const Control*> holders;
    for (Control* c : f.controls())
      if (c->holder()) holders.insert(c->holder());
    std::vector<std::pair<std::vector<int>, QWidget*>> order;
    for (Control* c : f.controls()) {
      if (c->kind() == Kind::timer) continue;
      // A hidden control gets its widget when first shown: the many hidden controls of a screen
      // (keys of other pages, panels of other modes) cost nothing until then.
      const auto trouve = d.widgets.find(c);
      if ((trouve == d.widgets.end() || !trouve->second.widget) && !c->shown()) continue;
      Entry& e = trouve != d.widgets.end() ? trouve->second : d.widgets[c];
      if (!e.widget) {
        e.widget = make(*c, d);
        e.kind = c->kind();
        e.name = c->full_name();
        e.synced = ~0ul;
      }
      if (e.synced != c->change_count()) {
        e.synced = c->change_count();
        sync_control(*c, e.widget, d.echelle);
      }
      if (c->kind() == Kind::frame && holders.count(c)) {
        e.widget->setAutoFillBackground(true);
        e.widget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
      } else if (c->kind() == Kind::frame) {
        e.widget->setAutoFillBackground(false);
      }
      e.widget->setVisible(c->shown());
      order.emplace_back(stacking(*c), e.widget);
    }
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [z, widget] : order) widget->raise();
    if (Control* c = f.active_control(); c && f.visible()) {
      auto it = d.widgets.find(c);
      // Given even before the window is active: the window system activates it later, and the
      // widget then has the keys without a click.
      if (it != d.widgets.end() && it->second.widget && w->focusWidget() != it->second.widget)
        it->second.widget->setFocus();
    }
  }

  // Where a control stands in its window's stack: its frames' places from the outermost, then its
  // own (a member sorts just above its frame and below whatever stands above the frame).
  static std::vector<int> stacking(const Control& c) {
    std::vector<int> key;
    for (const Control* h = &c; h; h = h->holder()) key.insert(key.begin(), h->z());
    return key;
  }

  // The window a modal form opens over, the one it gives the keyboard back to: the innermost
  // modal still shown, else the active window, else the one activated last; a window shown
  // without the keyboard (a notice) is none.
  QWidget* parent_of_modal(const Form& f) const {
    const WindowData* own = data(f);
    const auto usable = [&](QWidget* w) {
      return w && (!own || w != own->window.data()) && w->isVisible() &&
             !w->testAttribute(Qt::WA_ShowWithoutActivating);
    };
    for (auto it = modal_stack.rbegin(); it != modal_stack.rend(); ++it)
      if (const WindowData* d = data(**it); d && usable(d->window)) return d->window;
    if (QWidget* active = QApplication::activeWindow(); usable(active)) return active;
    return usable(last_active) ? last_active.data() : nullptr;
  }

  void sync_all() {
    if (syncing) return;
    syncing = true;
    for (Form* f : forms)
      if (f->loaded() && data(*f)) sync_form(*f);
    syncing = false;
    write_plan();
  }

  // The plan of the windows on the screen, for tests that click through the window system: with
  // CAISSE_PLAN_FENETRES naming a file, each visible window, each control it shows and each grid
  // cell in view, with its place in screen pixels, tab-separated, rewritten whole after each change.
  //   fenetre  <form> <caption> x y w h
  //   controle <form> <control> x y w h <text shown>
  //   cellule  <form> <grid> row col x y w h <text shown>
  //   item     <form> <list> row 0 x y w h <text shown>
  //   remplacee <form> <control> x y w h <picture name>   a picture shown as our generic stand-in
  // The items of a list in view, as it shows them: "item <form> <list> row 0 x y w h <text shown>".
  template <class Place, class Texte>
  static std::string plan_liste(const std::string& nom, const std::string& controle, const QListWidget& l,
                                const Place& place, const Texte& texte) {
    std::string plan;
    const QRect vue = l.viewport()->rect();
    for (int r = 0; r < l.count(); ++r) {
      const QRect ligne = l.visualItemRect(l.item(r));
      if (ligne.isEmpty() || !vue.intersects(ligne)) continue;
      plan += "item\t" + nom + "\t" + controle + "\t" + std::to_string(r) + "\t0\t" +
              place(l.viewport(), ligne.intersected(vue)) + texte(l.item(r)->text().toStdString());
    }
    return plan;
  }
  void write_plan() {
    const char* chemin = std::getenv("CAISSE_PLAN_FENETRES");
    if (!chemin || !*chemin) return;
    std::string plan;
    auto place = [](const QWidget* w, const QRect& r) {
      const QPoint o = w->mapToGlobal(r.topLeft());
      return std::to_string(o.x()) + "\t" + std::to_string(o.y()) + "\t" + std::to_string(r.width()) + "\t" +
             std::to_string(r.height());
    };
    auto texte = [](std::string t) {
      for (char& ch : t)
        if (ch == '\t' || ch == '\n' || ch == '\r') ch = ' ';
      return "\t" + t + "\n";
    };
    auto montre = [](const Control& c) -> std::string {
      switch (c.kind()) {
        case Kind::label:
        case Kind::button:
        case Kind::check_box:
        case Kind::option_button:
        case Kind::frame: return c.caption();
        case Kind::text_box: return static_cast<const TextBox&>(c).display_text();
        default: return c.text();
      }
    };
    for (Form* f : forms) {
      WindowData* d = data(*f);
      if (!f->loaded() || !d || !d->window || !d->window->isVisible()) continue;
      const std::string& nom = f->name();
      plan += "fenetre\t" + nom + "\t" + f->caption() + "\t" + place(d->window, d->window->rect()) + "\n";
      for (const auto& [c, e] : d->widgets) {
        if (!e.widget || !e.widget->isVisible()) continue;
        plan += "controle\t" + nom + "\t" + e.name + "\t" + place(e.widget, e.widget->rect()) + texte(montre(*c));
        const pic::Picture* image = c->kind() == Kind::button ? &static_cast<const Button*>(c)->picture()
                                    : c->kind() == Kind::picture_box || c->kind() == Kind::image
                                        ? &static_cast<const PictureBox*>(c)->picture()
                                        : nullptr;
        if (image && !image->empty() && !image->stand_in().empty())
          plan += "remplacee\t" + nom + "\t" + e.name + "\t" + place(e.widget, e.widget->rect()) + texte(image->stand_in());
        // A label whose text, wrapped as it is drawn, needs more room than it has: cut.
        if (auto* l = qobject_cast<QLabel*>(e.widget.data()); l && !l->text().isEmpty()) {
          const QRect r = l->contentsRect();
          const QRect besoin = l->fontMetrics().boundingRect(
              QRect(r.left(), r.top(), r.width(), 1 << 20),
              int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0), l->text());
          if (besoin.height() > r.height() + 1 || besoin.width() > r.width() + 1)
            plan += "coupee\t" + nom + "\t" + e.name + "\t" + place(e.widget, e.widget->rect()) + texte(montre(*c));
        }
        if (auto* l = qobject_cast<QListWidget*>(e.widget.data())) plan += plan_liste(nom, e.name, *l, place, texte);
        if (auto* t = qobject_cast<QTableWidget*>(e.widget.data())) {
          const QRect vue = t->viewport()->rect();
          for (int r = 0; r < t->rowCount(); ++r)
            for (int col = 0; col < t->columnCount(); ++col) {
              const QRect cell = t->visualRect(t->model()->index(r, col));
              if (cell.isEmpty() || !vue.intersects(cell)) continue;
              plan += "cellule\t" + nom + "\t" + e.name + "\t" + std::to_string(r) + "\t" + std::to_string(col) + "\t" +
                      place(t->viewport(), cell.intersected(vue)) +
                      texte(static_cast<const Grid*>(c)->text_matrix(r, col));
              const pic::Picture* image = static_cast<const Grid*>(c)->cell_picture(r, col);
              if (image && !image->empty() && !image->stand_in().empty())
                plan += "remplacee\t" + nom + "\t" + e.name + "\t" + place(t->viewport(), cell.intersected(vue)) +
                        texte(image->stand_in());
            }
        }
      }
    }
    // A program of the suite started from this one writes the same file while its windows are up.
    // This program's plan, unchanged, is written back over it only by the program whose window is
    // active (the one the keys go to), or once the file shows no window (that program ended):
    // rewritten from any other, the plan of the window on top would give way to the one below it.
    static std::string dernier;
    if (plan == dernier) {
      std::ifstream in(chemin, std::ios::binary);
      const std::string ecrit((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (ecrit == dernier) return;
      const bool fenetre = ecrit.rfind("fenetre\t", 0) == 0 || ecrit.find("\nfenetre\t") != std::string::npos;
      if (fenetre && !QApplication::activeWindow()) return;
    }
    dernier = plan;
    const std::string provisoire = std::string(chemin) + ".tmp";
    {
      std::ofstream out(provisoire, std::ios::binary | std::ios::trunc);
      out << plan;
      if (!out) return;
    }
    std::rename(provisoire.c_str(), chemin);
  }

  // A user act reaches the model, then the windows follow it.
  // A fault a handler lets through closes the modal window it happened in (the sales screen
  // below stays, with its ticket) and is told; Qt's event loop never sees it.
  template <class F>
  void act(F f) {
    if (syncing) return;
    std::vector<Form*> before;
    for (Form* w : forms)
      if (w->loaded()) before.push_back(w);
    try {
      f();
      sync_all();
    } catch (const std::exception& e) {
      recover(e.what(), before);
    } catch (...) {
      recover("erreur inconnue", before);
    }
  }
  // The windows opened by the failed act go, then the modal window it ran in.
  void recover(const std::string& what, const std::vector<Form*>& before) {
    syncing = false;
    std::vector<Form*> close;
    for (Form* w : forms)
      if (w->loaded() && std::find(before.begin(), before.end(), w) == before.end()) close.push_back(w);
    if (!modal_stack.empty()) close.push_back(modal_stack.back());
    for (Form* w : close) {
      try {
        if (w->loaded()) w->unload();
      } catch (...) {
      }
    }
    try {
      sync_all();
    } catch (...) {
    }
    report_fault(what);
  }

  Control* control_of(QObject* o, Form** form_out) {
    for (Form* f : forms) {
      WindowData* d = data(*f);
      if (!d) continue;
      if (o == d->window.data()) {
        *form_out = f;
        return nullptr;
      }
      auto it = d->controls.find(o);
      // An editable combo's edit field is the combo's own child: it stands for the combo.
      if (it == d->controls.end() && qobject_cast<QLineEdit*>(o) && qobject_cast<QComboBox*>(o->parent()))
        it = d->controls.find(o->parent());
      if (it != d->controls.end()) {
        *form_out = f;
        return it->second;
      }
    }
    *form_out = nullptr;
    return nullptr;
  }

  bool key_event(Form& f, Control* target, QKeyEvent* e) {
    const int code = vb_key(e), shift = shift_mask(e->modifiers());
    if (e->type() == QEvent::KeyRelease) {
      if (!e->isAutoRepeat()) act([&] { f.key_up(code, shift); });
      return true;
    }
    auto* text = target && target->kind() == Kind::text_box ? static_cast<TextBox*>(target) : nullptr;
    if (text && (e->modifiers() & Qt::ControlModifier)) {
      if (e->key() == Qt::Key_V) {
        act([&] { text->set_sel_text(sys::clipboard_text()); });
        return true;
      }
      if (e->key() == Qt::Key_C || e->key() == Qt::Key_X) {
        if (text->password_char().empty()) sys::set_clipboard_text(text->sel_text());
        if (e->key() == Qt::Key_X) act([&] { text->set_sel_text(""); });
        return true;
      }
    }
    const int ascii = vb_ascii(e);
    act([&] {
      f.key_down(code, shift);
      if (ascii != 0 && f.loaded()) f.key_press(ascii);
    });
    return true;
  }

  MouseArgs mouse_args(Control& c, QMouseEvent* e) const {
    MouseArgs m;
    m.button = e->button() == Qt::RightButton ? vbRightButton : e->button() == Qt::MiddleButton ? vbMiddleButton : vbLeftButton;
    if (e->type() == QEvent::MouseMove)
      m.button = (e->buttons() & Qt::LeftButton ? vbLeftButton : 0) | (e->buttons() & Qt::RightButton ? vbRightButton : 0);
    m.shift = shift_mask(e->modifiers());
    const Echelle k = echelle_de(c.form());
    m.x = k.twips_x(e->position().x());
    m.y = k.twips_y(e->position().y());
    return m;
  }

  // A press on one control released over another of the same window is a drag and drop: the
  // control under the pointer that takes drops gets it, at the pointer's place inside it.
  void depose(Form& f, Control& source, QWidget* depart, const QPoint& global) {
    QWidget* fenetre = depart ? depart->window() : nullptr;
    QWidget* sous = fenetre ? fenetre->childAt(fenetre->mapFromGlobal(global)) : nullptr;
    if (!sous) return;
    Form* ft = nullptr;
    Control* cible = nullptr;
    for (QObject* o = sous; o && !cible; o = o->parent()) {
      cible = control_of(o, &ft);
      if (ft && !cible) break;  // the window itself
    }
    if (!cible || ft != &f || cible == &source || !cible->on_drag_drop || !cible->visible()) return;
    const QPoint local = sous->mapFromGlobal(global);
    const Echelle k = echelle_de(f);
    if (cible->on_drag_over) cible->on_drag_over(source, k.twips_x(local.x()), k.twips_y(local.y()), 0);
    if (f.loaded()) cible->on_drag_drop(source, k.twips_x(local.x()), k.twips_y(local.y()));
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    const auto type = e->type();
    const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
    // Back from another program's window: the plan is this program's again. Once per window (Qt
    // hands the event on to each of its controls).
    if (type == QEvent::WindowActivate && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
      last_active = static_cast<QWidget*>(o);
      write_plan();
    }
    // A modal window the window manager minimised (openbox offers it on every dialog) comes back:
    // hidden, it would leave the window under it waiting on it, unseen.
    if (type == QEvent::WindowStateChange && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
      QPointer<QWidget> w = static_cast<QWidget*>(o);
      const bool modale = std::any_of(modal_stack.begin(), modal_stack.end(), [&](const Form* m) {
        const WindowData* d = data(*m);
        return d && d->window.data() == w.data();
      });
      if (modale && (w->windowState() & Qt::WindowMinimized))
        QTimer::singleShot(0, this, [w] {
          if (!w || !w->isVisible()) return;
          w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
          w->raise();
          w->activateWindow();
        });
      return false;
    }
    if (!key && !mouse && type != QEvent::FocusIn) return false;
    Form* f = nullptr;
    Control* c = control_of(o, &f);
    if (!f || !f->loaded()) return false;
    if (key) return key_event(*f, f->active_control(), static_cast<QKeyEvent*>(e));
    if (type == QEvent::FocusIn) {
      if (c && f->active_control() != c && c->visible() && c->enabled() && c->can_focus()) act([&] { c->set_focus(); });
      return false;
    }
    if (!c) return false;
    auto* me = static_cast<QMouseEvent*>(e);
    const MouseArgs m = mouse_args(*c, me);
    // Controls that act by their own signals (buttons, fields, lists) keep Qt's mouse handling.
    const bool passive = c->kind() == Kind::label || c->kind() == Kind::picture_box || c->kind() == Kind::image ||
                         c->kind() == Kind::shape || c->kind() == Kind::frame;
    switch (type) {
      case QEvent::MouseButtonPress:
        act([&] {
          // The press gives the control the keyboard, as Qt does in an active window: just after a
          // message box the window system may not have given the window back its focus, and the
          // keys would go on to the control that had it before.
          if (f->active_control() != c && c->visible() && c->enabled() && c->can_focus()) c->set_focus();
          if (f->loaded() && c->on_mouse_down) c->on_mouse_down(m);
        });
        break;
      case QEvent::MouseButtonRelease:
        act([&] {
          if (c->on_mouse_up) c->on_mouse_up(m);
          QWidget* w = qobject_cast<QWidget*>(o);
          const bool dedans = w && w->rect().contains(me->position().toPoint());
          // A text box keeps Qt's cursor handling and gets its click too (a sample text selects).
          if ((passive || c->kind() == Kind::text_box) && f->loaded() && dedans) c->user_click();
          if (!dedans && f->loaded()) depose(*f, *c, w, me->globalPosition().toPoint());
        });
        break;
      case QEvent::MouseButtonDblClick:
        if (passive || c->kind() == Kind::text_box) act([&] { c->fire(c->on_dbl_click); });
        break;
      case QEvent::MouseMove:
        act([&] { if (c->on_mouse_move) c->on_mouse_move(m); });
        break;
      default: break;
    }
    return passive;
  }
};

QtHost::QtHost(double scale, int screen_width_px, int screen_height_px) : d_(std::make_unique<Impl>(*this)) {
  d_->clock.start();
  if (screen_width_px > 0 && screen_height_px > 0) d_->screen = QRect(0, 0, screen_width_px, screen_height_px);
  if (scale > 0) {
    d_->scale = d_->scale_y = scale;
  } else {
    QRect area = d_->work_area();
    d_->scale = std::min(area.width() / double(kWorkWidthPx), area.height() / double(kWorkHeightPx));
    d_->scale_y = area.height() / double(kWorkHeightPx);
    if (d_->scale <= 0) d_->scale = d_->scale_y = 1;
    d_->par_axe = true;
  }
  sys::ClipboardHooks clip;
  clip.get_text = [] { return ss(QGuiApplication::clipboard()->text()); };
  clip.set_text = [](const std::string& t) { QGuiApplication::clipboard()->setText(qs(t)); };
  clip.get_picture = [](pic::Picture& out) {
    QImage img = QGuiApplication::clipboard()->image();
    if (img.isNull()) return false;
    out = pic::Picture(img.width(), img.height());
    *static_cast<QImage*>(out.native()) = img.convertToFormat(QImage::Format_RGB32);
    return true;
  };
  clip.set_picture = [](const pic::Picture& p) {
    if (const QImage* img = image_of(p)) QGuiApplication::clipboard()->setImage(*img);
  };
  sys::set_clipboard_hooks(std::move(clip));
  // The program-wide pointer overrides every window's own while a mode is armed.
  set_screen_pointer_hook([](int p) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    if (p == vbUpArrow) QGuiApplication::setOverrideCursor(Qt::UpArrowCursor);
    else if (p == vbArrowQuestion) QGuiApplication::setOverrideCursor(Qt::WhatsThisCursor);
    else if (p == vbHourglass) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  });
  // Another program of the suite writes the same plan file: its last plan, with no window, after
  // this one's window took the focus back as it ended, or its own while this program, losing the
  // focus to it, still answered its activation. The program whose window is active writes its own
  // again. Only while the plan is asked for.
  if (const char* plan = std::getenv("CAISSE_PLAN_FENETRES"); plan && *plan) {
    auto* veille = new QTimer(d_.get());
    QObject::connect(veille, &QTimer::timeout, d_.get(), [this] {
      if (QApplication::activeWindow() && !d_->syncing) d_->write_plan();
    });
    veille->start(300);
  }
}

QtHost::~QtHost() {
  set_screen_pointer_hook({});
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  sys::set_clipboard_hooks({});
  for (auto& [t, q] : d_->timers) delete q;
  for (Form* f : d_->forms) f->host_data.reset();
}

double QtHost::scale() const { return d_->scale; }
double QtHost::scale_x(const Form& f) const { return d_->echelle_de(f).x; }
double QtHost::scale_y(const Form& f) const { return d_->echelle_de(f).y; }
int QtHost::screen_width_px() const { return d_->work_area().width(); }
int QtHost::screen_height_px() const { return d_->work_area().height(); }

void QtHost::shown(Form& f) {
  WindowData& d = d_->window(f);
  d.synced = ~0ul;
  d_->sync_all();
  if (d.window->property("caisse_vide").toBool()) return;  // shown at width 0: nothing to see yet
  // A window shown without the keyboard (a notice) stands over the window that keeps it: the window
  // manager keeps a window as large as the screen and without a frame, while it has the keyboard,
  // above every window but its own transient ones.
  if (!f.takes_focus() && !f.modal() && QGuiApplication::platformName() != QLatin1String("offscreen")) {
    d.window->winId();
    QWidget* dessous = d_->parent_of_modal(f);
    if (QWindow* h = d.window->windowHandle();
        h && dessous && dessous->windowHandle() && h->transientParent() != dessous->windowHandle())
      h->setTransientParent(dessous->windowHandle());
  }
  d.window->show();
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {  // that platform has no stacking
    d.window->raise();
    if (f.takes_focus()) d.window->activateWindow();
  }
  d_->sync_all();
}

void QtHost::hidden(Form& f) {
  if (WindowData* d = d_->data(f)) {
    if (d->window) d->window->hide();
    if (d->loop) d->loop->quit();
  }
  d_->write_plan();
}

void QtHost::run_modal(Form& f) {
  WindowData& d = d_->window(f);
  d.window->setWindowModality(Qt::ApplicationModal);
  // The window system keeps a modal above the window it opens over and gives it the keyboard: it
  // is made, its flags settled, with that window as its transient parent before it is mapped.
  QPointer<QWidget> parent = d_->parent_of_modal(f);
  if (parent && !f.modal_hidden() && QGuiApplication::platformName() != QLatin1String("offscreen")) {
    d_->sync_all();
    d.window->winId();
    if (QWindow* h = d.window->windowHandle(); h && parent->windowHandle())
      h->setTransientParent(parent->windowHandle());
  }
  if (!f.modal_hidden()) shown(f);  // a form hidden at load waits unseen until it unloads
  QEventLoop loop;
  d.loop = &loop;
  // The window system may destroy the window under the loop: the form then ends as closed by
  // its close box (a cancel), and the caller goes on.
  QObject::connect(d.window, &QObject::destroyed, &loop, [this, &f, &loop] {
    loop.quit();
    // The window is half destroyed here (its own part already gone): nothing may call it.
    if (WindowData* gone = d_->data(f)) {
      gone->loop = nullptr;
      gone->window = nullptr;
    }
    if (f.loaded()) f.user_close();
    if (f.loaded()) f.unload();
  });
  if (f.loaded() && (f.visible() || f.modal_hidden())) {
    d_->modal_stack.push_back(&f);
    loop.exec();
    d_->modal_stack.pop_back();
  }
  if (WindowData* still = d_->data(f)) {
    still->loop = nullptr;
    if (still->window) still->window->setWindowModality(Qt::NonModal);
  }
  // The keyboard back to the window the modal opened over, without waiting on the window system.
  if (parent && parent->isVisible() && !f.modal_hidden() &&
      QGuiApplication::platformName() != QLatin1String("offscreen")) {
    parent->raise();
    parent->activateWindow();
  }
}

void QtHost::unloaded(Form& f) {
  WindowData* d = d_->data(f);
  if (!d) return;
  if (d->window) d->window->hide();
  if (d->loop) d->loop->quit();
  d->loop = nullptr;
  f.host_data.reset();  // the window goes; the next show builds a fresh one from the model
  d_->write_plan();
}

void QtHost::timer_changed(Timer& t) {
  QTimer*& q = d_->timers[&t];
  if (!q) {
    q = new QTimer;
    QObject::connect(q, &QTimer::timeout, d_.get(), [this, &t] {
      if (t.running() && t.on_timer) d_->act([&] { t.on_timer(); });
    });
  }
  if (t.running()) q->start(t.interval());
  else q->stop();
}

void QtHost::focus_changed(Control& c) {
  WindowData* d = d_->data(c.form());
  if (!d || d_->syncing) return;
  auto it = d->widgets.find(&c);
  if (it != d->widgets.end() && it->second.widget) it->second.widget->setFocus();
}

void QtHost::refresh(Form& f) {
  WindowData* d = d_->data(f);
  if (!d || !d->window || d_->syncing) return;
  d_->syncing = true;
  d_->sync_form(f);
  d_->syncing = false;
  d->window->repaint();
}

void QtHost::do_events() {
  d_->sync_all();
  QCoreApplication::processEvents();
}

long long QtHost::now_ms() const { return d_->clock.elapsed(); }

int QtHost::screen_width() const {
  return d_->twips(d_->work_area().width());
}
int QtHost::screen_height() const {
  return static_cast<int>(std::lround(d_->work_area().height() * kTwips / d_->scale_y));
}
int QtHost::second_screen_width() const {
  const auto screens = QGuiApplication::screens();
  return screens.size() > 1 ? d_->twips(screens.at(1)->geometry().width()) : 0;
}

double QtHost::text_width(const Font& f, std::string_view utf8) const {
  // Measured at one pixel per 15 twips, whatever the windows' scale.
  QFont q(qs(pic::installed_font(f.name)));
  q.setPixelSize(std::max(1, static_cast<int>(std::lround(f.size * 20.0 / kTwips))));
  q.setBold(f.bold);
  q.setItalic(f.italic);
  return QFontMetricsF(q).horizontalAdvance(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))) * kTwips;
}

void QtHost::sync() { d_->sync_all(); }

pic::Picture QtHost::grab(Form& f) {
  WindowData& d = d_->window(f);
  d_->sync_all();
  QImage img = d.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  pic::Picture p(img.width(), img.height());
  *static_cast<QImage*>(p.native()) = img;
  return p;
}

void* QtHost::widget_of(const Control& c) const {
  WindowData* d = d_->data(c.form());
  if (!d) return nullptr;
  auto it = d->widgets.find(&c);
  return it == d->widgets.end() ? nullptr : it->second.widget.data();
}

QRect qt_cell_picture(const QTableWidget& t, int row, int col) {
  const QTableWidgetItem* it = t.item(row, col);
  return it ? cell_picture_place(t.visualItemRect(it), t.model()->index(row, col)) : QRect();
}

void* QtHost::window_of(const Form& f) const {
  WindowData* d = d_->data(f);
  return d ? d->window.data() : nullptr;
}

}  // namespace ui
