#include "tests/screens/ecran_rendu.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <zlib.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "common/framework/images.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/picture/picture.h"
#include "platform/ui/grid.h"
#include "platform/ui/qt/qt_widgets.h"

namespace ecrans {

namespace {

constexpr int kMarge = 3;  // the button face's inner margin (the Qt host draws its caption there)
// The smallest height in pixels at which a button's picture can still be made out.
constexpr int kImageLisible = 16;

// The caption as drawn: "&&" shows "&", a single "&" marks the access key and is not drawn.
QString sans_mnemonique(const std::string& s) {
  QString out, in = QString::fromStdString(s);
  for (int i = 0; i < in.size(); ++i) {
    if (in[i] == QLatin1Char('&') && i + 1 < in.size()) {
      ++i;
      out += in[i];
      continue;
    }
    out += in[i];
  }
  return out;
}

// Does the control draw anything (an empty transparent label or an image without a picture
// does not)?
bool montre_quelque_chose(const ui::Control& c) {
  switch (c.kind()) {
    case ui::Kind::label: return !c.caption().empty() || c.opaque() || c.border_style() != 0;
    case ui::Kind::image: return !static_cast<const ui::PictureBox&>(c).picture().empty();
    case ui::Kind::picture_box: return !static_cast<const ui::PictureBox&>(c).picture().empty() || c.opaque();
    case ui::Kind::line:
    case ui::Kind::timer: return false;
    default: return true;
  }
}

// Does the control hide what lies under it?
bool opaque(const ui::Control& c) {
  switch (c.kind()) {
    case ui::Kind::label: return c.opaque();
    case ui::Kind::image: return !static_cast<const ui::PictureBox&>(c).picture().empty();
    case ui::Kind::picture_box: return c.opaque() || !static_cast<const ui::PictureBox&>(c).picture().empty();
    case ui::Kind::shape: return c.opaque();
    case ui::Kind::line:
    case ui::Kind::timer:
    case ui::Kind::frame: return false;
    default: return true;
  }
}

std::string texte(const QRect& r) {
  return "[" + std::to_string(r.left()) + "," + std::to_string(r.top()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height()) + "]";
}

bool se_couvrent(const ui::Control::Place& a, const ui::Control::Place& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

// The caption's text box inside the widget, and whether it fits (wrapped at words).
struct Mesure {
  QRect texte;  // widget coordinates
  bool tient = true;
  QString mot_trop_long;
};

Mesure mesure(const ui::Control& c, QWidget* w) {
  Mesure m;
  const QFontMetrics fm(w->font());
  QString texte;
  QRect zone;
  int drapeaux = Qt::TextWordWrap;
  bool une_ligne = false;
  switch (c.kind()) {
    case ui::Kind::label: {
      auto* l = static_cast<QLabel*>(w);
      texte = l->text();
      zone = l->contentsRect();
      drapeaux |= static_cast<int>(l->alignment());
      break;
    }
    case ui::Kind::button:
      texte = sans_mnemonique(c.caption());
      zone = w->rect().adjusted(kMarge, kMarge, -kMarge, -kMarge);
      drapeaux |= Qt::AlignHCenter;
      break;
    case ui::Kind::check_box:
    case ui::Kind::option_button: {
      texte = sans_mnemonique(c.caption());
      const bool coche = c.kind() == ui::Kind::check_box;
      const int indicateur = w->style()->pixelMetric(coche ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth) +
                             w->style()->pixelMetric(coche ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing);
      zone = w->rect().adjusted(indicateur, 0, 0, 0);
      une_ligne = true;
      break;
    }
    case ui::Kind::frame:
      texte = static_cast<QGroupBox*>(w)->title();
      // A group box draws its title on its top edge, above what it holds.
      zone = QRect(0, 0, w->width(), std::min(w->height(), fm.height()));
      une_ligne = true;
      break;
    default: return m;
  }
  if (texte.trimmed().isEmpty()) return m;
  if (une_ligne) {
    m.texte = QRect(zone.left(), zone.top() + std::max(0, (zone.height() - fm.height()) / 2), fm.horizontalAdvance(texte),
                    fm.height());
    m.tient = m.texte.width() <= zone.width() + 1 && fm.height() - fm.descent() <= w->height() + 1;
    return m;
  }
  const QRect r = fm.boundingRect(QRect(zone.left(), zone.top(), zone.width(), 100000), drapeaux, texte);
  m.texte = r.intersected(QRect(zone.left(), zone.top(), zone.width(), std::max(zone.height(), r.height())));
  // The last line's descent may be cut (the key captions are lines of digits on a small face).
  m.tient = r.height() - fm.descent() <= zone.height() + 1;
  for (const QString& mot : texte.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
    if (fm.horizontalAdvance(mot) > zone.width() + 1) {
      m.tient = false;
      m.mot_trop_long = mot;
      break;
    }
  return m;
}

// Controls a person clicks: those that act by themselves, and pictures and labels given a click.
bool cliquable(const ui::Control& c) {
  if (!c.enabled()) return false;
  switch (c.kind()) {
    case ui::Kind::label:
    case ui::Kind::image:
    case ui::Kind::picture_box:
    case ui::Kind::shape:
    case ui::Kind::frame: return c.on_click || c.on_dbl_click || c.on_mouse_down || c.on_mouse_up;
    case ui::Kind::line:
    case ui::Kind::timer: return false;
    default: return true;
  }
}

// The control whose widget holds `w` (the widget itself or one of its parents inside `fenetre`).
ui::Control* controle_de(QWidget* w, QWidget* fenetre, const std::map<QWidget*, ui::Control*>& par_widget) {
  for (; w && w != fenetre; w = w->parentWidget())
    if (auto it = par_widget.find(w); it != par_widget.end()) return it->second;
  return nullptr;
}

// The cells of a grid as drawn, with the rules of the other controls: a text fits its cell
// (every line as wide as the cell, the lines as high as it), and no picture lies over the text.
void verifie_cellules(const ui::Control& c, QTableWidget* t, const std::function<void(const std::string&)>& faute) {
  const QRect vue = t->viewport()->rect();
  const int marge = t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1;
  for (int r = 0; r < t->rowCount(); ++r) {
    if (t->isRowHidden(r)) continue;
    for (int col = 0; col < t->columnCount(); ++col) {
      if (t->isColumnHidden(col)) continue;
      QTableWidgetItem* it = t->item(r, col);
      if (!it) continue;
      const QRect cellule = t->visualItemRect(it);
      if (!vue.contains(cellule.topLeft()) || cellule.width() <= 2 * marge) continue;
      const QString texte = it->text().trimmed();
      if (texte.isEmpty()) continue;
      // Wrapped at words as the grid draws it: no word wider than the cell, the lines as high.
      const QFontMetrics fm(it->font());
      const int large = cellule.width() - 2 * marge;
      const QRect ecrit_entier = fm.boundingRect(QRect(0, 0, large, 100000), Qt::TextWordWrap, texte);
      bool tient = ecrit_entier.height() - fm.descent() <= cellule.height() + 1;
      for (const QString& mot : texte.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        tient = tient && fm.horizontalAdvance(mot) <= large + 1;
      const std::string ou = c.full_name() + " (" + std::to_string(r) + "," + std::to_string(col) + ")";
      if (!tient) faute(ou + " : « " + texte.toStdString() + " » ne tient pas dans sa cellule");
      // A band (across most of the cell, or four times as wide as high) is the row's background,
      // and a picture wholly behind the text is its face: both are drawn to lie under the text.
      const QRect image = ui::qt_cell_picture(*t, r, col);
      if (image.isEmpty() || image.width() * 4 >= cellule.width() * 3 || image.width() >= 4 * image.height()) continue;
      const QRect zone = cellule.adjusted(marge, 0, -marge, 0);
      const QRect ecrit = fm.boundingRect(zone, static_cast<int>(it->textAlignment()), it->text());
      if (image.contains(ecrit)) continue;
      const QRect x = ecrit.intersected(image);
      if (x.width() * x.height() * 4 >= std::max(1, ecrit.width() * ecrit.height()) ||
          x.width() * x.height() * 4 >= std::max(1, image.width() * image.height()))
        faute(ou + " : « " + texte.toStdString() + " » est sous l'image de sa cellule");
    }
  }
}

}  // namespace

void application() {
  static int argc = 1;
  static char nom[] = "ecrans";
  static char* argv[] = {nom, nullptr};
  if (!QApplication::instance()) new QApplication(argc, argv);
}

std::string controle(const std::string& nom, ui::Form& f, const std::set<std::string>& permises) {
  auto& host = dynamic_cast<ui::QtHost&>(ui::host());
  host.sync();
  // Pixels per twip across and down the window (a window laid out for the whole work area fills
  // the screen, each direction by its own factor).
  const double kx = host.scale_x(f) / 15.0, ky = host.scale_y(f) / 15.0;
  std::vector<std::string> fautes;
  auto faute = [&](const std::string& t) { fautes.push_back(t); };
  QWidget* fenetre = ui::qt_window(host, f);
  if (!fenetre) return "fenêtre absente";

  const QRect ecran(0, 0, host.screen_width_px(), host.screen_height_px());
  const QRect g = fenetre->geometry();
  if (g.left() < ecran.left() - 1 || g.top() < ecran.top() - 1 || g.right() > ecran.right() + 1 ||
      g.bottom() > ecran.bottom() + 1)
    faute("la fenêtre " + texte(g) + " sort de l'écran " + texte(ecran));

  struct Vu {
    ui::Control* c;
    QWidget* w;
    QRect r;
  };
  std::vector<Vu> vus;
  // Shown panels (frames holding controls) hide what lies under them: a control they cover is
  // not seen, and its faults are not faults.
  std::set<const ui::Control*> tenants;
  for (ui::Control* c : f.controls())
    if (c->holder()) tenants.insert(c->holder());
  std::vector<QWidget*> panneaux;
  for (const ui::Control* c : tenants)
    if (QWidget* w = ui::qt_widget(host, *c); w && c->shown()) panneaux.push_back(w);
  auto sous_un_panneau = [&](QWidget* w) {
    const QRect r = w->geometry();
    const int rang = static_cast<int>(fenetre->children().indexOf(w));
    for (QWidget* p : panneaux) {
      const QRect x = p->geometry().intersected(r);
      if (p != w && fenetre->children().indexOf(p) > rang && x.width() * x.height() * 2 >= r.width() * r.height())
        return true;
    }
    return false;
  };
  for (ui::Control* c : f.controls()) {
    if (c->kind() == ui::Kind::timer || !c->shown()) continue;
    // A command its table places past the form's right edge is reached by the keyboard alone
    // (Tab, then Enter or space): by design nobody sees it.
    if (c->design_place().left >= f.width()) continue;
    QWidget* w = ui::qt_widget(host, *c);
    if (!w) continue;
    const std::string n = c->full_name();
    if (!w->isVisible()) {
      faute(n + " : visible mais pas affiché");
      continue;
    }
    if (c->kind() == ui::Kind::line) continue;
    const QRect r = w->geometry();
    auto loin = [](double voulu, int vu) { return std::abs(voulu - vu) > 1.0; };
    if (loin(c->left() * kx, r.left()) || loin(c->top() * ky, r.top()) ||
        loin((c->left() + c->width()) * kx, r.right() + 1) || loin((c->top() + c->height()) * ky, r.bottom() + 1))
      faute(n + " : placé hors de sa place");
    // A control too small to see (the focus holder parked off the window) shows nothing.
    if (!montre_quelque_chose(*c) || r.width() <= 2 || r.height() <= 2 || sous_un_panneau(w)) continue;
    if (r.left() < -1 || r.top() < -1 || r.right() > fenetre->width() || r.bottom() > fenetre->height())
      faute(n + " " + texte(r) + " : hors de la fenêtre " + texte(fenetre->rect()));
    vus.push_back({c, w, r});
  }

  // Overlaps the table does not have.
  for (size_t i = 0; i < vus.size(); ++i)
    for (size_t j = i + 1; j < vus.size(); ++j) {
      const QRect x = vus[i].r.intersected(vus[j].r);
      if (x.width() <= 1 || x.height() <= 1) continue;
      if (se_couvrent(vus[i].c->design_place(), vus[j].c->design_place())) continue;
      // The skin frame lies behind everything: a control standing on its edge hides nothing.
      if (vus[i].c->name() == "ccb" || vus[j].c->name() == "ccb") continue;
      faute(vus[i].c->full_name() + " " + texte(vus[i].r) + " et " + vus[j].c->full_name() + " " + texte(vus[j].r) +
            " se chevauchent");
    }

  // Captions that fit, and that nothing covers.
  for (const Vu& v : vus) {
    const Mesure m = mesure(*v.c, v.w);
    if (m.texte.isNull()) continue;
    if (!m.tient)
      faute(v.c->full_name() + " : « " + v.c->caption() + " » ne tient pas" +
            (m.mot_trop_long.isEmpty() ? "" : " (mot coupé : " + m.mot_trop_long.toStdString() + ")"));
    const QRect texte = m.texte.translated(v.r.topLeft());
    const int aire = std::max(1, texte.width() * texte.height());
    const int rang = static_cast<int>(fenetre->children().indexOf(v.w));
    for (const Vu& autre : vus) {
      if (autre.c == v.c || !opaque(*autre.c)) continue;
      if (static_cast<int>(fenetre->children().indexOf(autre.w)) < rang) continue;
      const QRect x = autre.r.intersected(texte);
      if (x.width() * x.height() * 4 >= aire)
        faute("la légende de " + v.c->full_name() + " (« " + v.c->caption() + " ») est sous " + autre.c->full_name());
    }
  }

  // A button's picture drawn above its caption keeps room enough to be made out: the caption's
  // lines do not crush it to a few pixels' smudge.
  for (const Vu& v : vus) {
    if (v.c->kind() != ui::Kind::button || static_cast<const ui::Button*>(v.c)->picture().empty()) continue;
    const Mesure m = mesure(*v.c, v.w);
    if (m.texte.isNull()) continue;
    const int place = v.r.height() - 2 * kMarge - m.texte.height();
    if (place < kImageLisible)
      faute(v.c->full_name() + " : son image n'a que " + std::to_string(std::max(0, place)) +
            " pixels de haut au-dessus de « " + v.c->caption() + " »");
  }

  // Every control a person clicks takes the click at its centre: nothing of the screen lies over
  // it that would take the click instead.
  std::map<QWidget*, ui::Control*> par_widget;
  for (ui::Control* c : f.controls())
    if (QWidget* w = ui::qt_widget(host, *c)) par_widget[w] = c;
  for (const Vu& v : vus) {
    // The skin frame lies behind everything by design.
    if (!cliquable(*v.c) || v.c->name() == "ccb") continue;
    QWidget* dessous = fenetre->childAt(v.r.center());
    ui::Control* pris = controle_de(dessous, fenetre, par_widget);
    // A caption or an icon laid over a button face and given the same click acts for it.
    const bool legende = pris && cliquable(*pris) &&
                         (pris->kind() == ui::Kind::label || pris->kind() == ui::Kind::image ||
                          pris->kind() == ui::Kind::picture_box);
    // A background picture given a click, with the table's controls standing on it.
    const auto a = v.c->design_place();
    const auto b = pris ? pris->design_place() : a;
    const bool sur_fond = pris && b.left >= a.left && b.top >= a.top && b.left + b.width <= a.left + a.width &&
                          b.top + b.height <= a.top + a.height;
    if (pris == v.c || legende || sur_fond) continue;
    faute(v.c->full_name() + " : un clic en son centre atteint " + (pris ? pris->full_name() : std::string("le fond")));
  }

  // Grid cells: texts that fit and that no picture covers.
  for (const Vu& v : vus)
    if (auto* t = qobject_cast<QTableWidget*>(v.w)) verifie_cellules(*v.c, t, faute);

  // A modal dialog opens centred in the work area, whole, without a minimise or maximise box
  // (notices and progress bars place themselves).
  // The notice banner and the progress bar place themselves where their descriptions put them.
  static const std::set<std::string> places_decrites = {"temposer", "barret"};
  const bool plein = f.width() >= 15360 - 30 || f.height() >= 11070 - 30;  // the work area's size
  if (!plein && f.modal() && !places_decrites.count(f.name())) {
    const double centre_x = ecran.left() + ecran.width() / 2.0, centre_y = ecran.top() + ecran.height() / 2.0;
    if (std::abs(g.center().x() + 0.5 - centre_x) > 2 || std::abs(g.center().y() + 0.5 - centre_y) > 2)
      faute("la fenêtre " + texte(g) + " n'est pas centrée");
  }
  if (f.modal() && (fenetre->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)))
    faute("fenêtre modale avec des boutons réduire ou agrandir");

  for (const std::string& n : images::noms_remplaces())
    if (!permises.count(n)) faute("image de remplacement : " + n);
  // A picture shown as the stand-in, whatever its name: the person sees the disc.
  for (const Vu& v : vus) {
    const pic::Picture* p = nullptr;
    if (v.c->kind() == ui::Kind::button) p = &static_cast<const ui::Button*>(v.c)->picture();
    if (v.c->kind() == ui::Kind::picture_box || v.c->kind() == ui::Kind::image)
      p = &static_cast<const ui::PictureBox*>(v.c)->picture();
    if (p && !p->empty() && !p->stand_in().empty() && !permises.count(p->stand_in()))
      faute(v.c->full_name() + " montre l'image de remplacement de " + p->stand_in());
    if (v.c->kind() != ui::Kind::grid) continue;
    const auto& grille = static_cast<const ui::Grid&>(*v.c);
    for (int r = 0; r < grille.rows(); ++r)
      for (int col = 0; col < grille.cols(); ++col)
        if (const pic::Picture* c = grille.cell_picture(r, col);
            c && !c->empty() && !c->stand_in().empty() && !permises.count(c->stand_in()))
          faute(v.c->full_name() + " (" + std::to_string(r) + "," + std::to_string(col) +
                ") montre l'image de remplacement de " + c->stand_in());
  }

  std::ostringstream out;
  for (const std::string& t : fautes) out << nom << " " << ecran.width() << "x" << ecran.height() << " : " << t << "\n";
  return out.str();
}

namespace {

void octets_be(std::vector<unsigned char>& out, uint32_t v) {
  for (int decalage = 24; decalage >= 0; decalage -= 8) out.push_back(static_cast<unsigned char>(v >> decalage));
}

// One chunk: its length, its type and data, their CRC.
bool ecrit_morceau(std::FILE* f, const char (&type)[5], const unsigned char* data, uInt taille) {
  std::vector<unsigned char> tete;
  octets_be(tete, taille);
  tete.insert(tete.end(), type, type + 4);
  uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(type), 4);
  if (taille > 0) crc = crc32(crc, data, taille);
  std::vector<unsigned char> queue;
  octets_be(queue, static_cast<uint32_t>(crc));
  return std::fwrite(tete.data(), 1, tete.size(), f) == tete.size() &&
         (taille == 0 || std::fwrite(data, 1, taille, f) == taille) && std::fwrite(queue.data(), 1, 4, f) == 4;
}

}  // namespace

bool ecrit_png(const pic::Picture& image, const std::string& chemin) {
  if (image.empty()) return false;
  const QImage rgb = static_cast<const QImage*>(image.native())->convertToFormat(QImage::Format_RGB888);
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(chemin.c_str(), "wb"), &std::fclose);
  if (!f) return false;
  static constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<unsigned char> ihdr;
  octets_be(ihdr, static_cast<uint32_t>(rgb.width()));
  octets_be(ihdr, static_cast<uint32_t>(rgb.height()));
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filter method, no interlace
  bool ok = std::fwrite(signature, 1, sizeof signature, f.get()) == sizeof signature &&
            ecrit_morceau(f.get(), "IHDR", ihdr.data(), static_cast<uInt>(ihdr.size()));
  z_stream z{};
  if (!ok || deflateInit(&z, Z_BEST_SPEED) != Z_OK) return false;
  const auto largeur = static_cast<size_t>(rgb.width()) * 3;
  std::vector<unsigned char> ligne(largeur + 1, 0);  // each row: filter type 0 (none), then its pixels
  std::vector<unsigned char> sortie(1 << 16);
  for (int y = 0; ok && y <= rgb.height(); ++y) {
    const bool fin = y == rgb.height();
    if (!fin) std::copy_n(rgb.constScanLine(y), largeur, ligne.begin() + 1);
    z.next_in = fin ? nullptr : ligne.data();
    z.avail_in = fin ? 0 : static_cast<uInt>(ligne.size());
    int etat = Z_OK;
    do {
      z.next_out = sortie.data();
      z.avail_out = static_cast<uInt>(sortie.size());
      etat = deflate(&z, fin ? Z_FINISH : Z_NO_FLUSH);
      const auto n = static_cast<uInt>(sortie.size() - z.avail_out);
      if (etat == Z_STREAM_ERROR || (n > 0 && !ecrit_morceau(f.get(), "IDAT", sortie.data(), n))) ok = false;
    } while (ok && (fin ? etat != Z_STREAM_END : z.avail_out == 0));
  }
  deflateEnd(&z);
  ok = ok && ecrit_morceau(f.get(), "IEND", nullptr, 0);
  return std::fclose(f.release()) == 0 && ok;
}

std::string verifie(const std::string& nom, ui::Form& f, const std::function<void()>& montre,
                    const std::set<std::string>& permises, const std::function<void()>& avant_controle,
                    const std::vector<std::pair<int, int>>& ecrans) {
  application();
  std::string toutes;
  const QString dossier = QCoreApplication::applicationDirPath() + QStringLiteral("/ecrans");
  QDir().mkpath(dossier);
  const std::vector<std::pair<int, int>> tailles =
      ecrans.empty() ? std::vector<std::pair<int, int>>{{1280, 1024}, {1920, 1080}} : ecrans;
  for (const auto& taille : tailles) {
    // Plain names, not a structured binding: the lambdas below capture them (clang-tidy's
    // clang 14 refuses a captured binding).
    const int largeur = taille.first, hauteur = taille.second;
    ui::QtHost host(0, largeur, hauteur);
    ui::set_host(&host);
    images::noms_remplaces().clear();
    std::string fautes;
    std::vector<std::string> autres;
    bool fait = false;
    auto verifie_maintenant = [&] {
      fait = true;
      if (avant_controle) avant_controle();
      host.sync();
      QCoreApplication::processEvents();
      fautes = controle(nom, f, permises);
      const std::string png = (dossier + QStringLiteral("/%1_%2x%3.png").arg(QString::fromStdString(nom)).arg(largeur).arg(hauteur)).toStdString();
      ecrit_png(host.grab(f), png);
    };
    QTimer guet;
    guet.setInterval(30);
    QObject::connect(&guet, &QTimer::timeout, [&] {
      QWidget* propre = ui::qt_window(host, f);
      QWidget* modale = QApplication::activeModalWidget();
      if (modale && modale != propre) {
        // Another window asks something first: answered as Enter would, and reported.
        autres.push_back(modale->windowTitle().toStdString());
        QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(modale, &entree);
        return;
      }
      if (!fait && f.loaded() && f.visible() && propre && propre->isVisible() && f.modal()) {
        verifie_maintenant();
        f.unload();
      }
    });
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [&] {
      fautes += nom + " : ne s'est pas affiché à temps\n";
      fait = true;
      if (QWidget* m = QApplication::activeModalWidget()) m->close();
      f.unload();
    });
    guet.start();
    limite.start(8000);
    montre();
    if (!fait && f.loaded() && f.visible()) verifie_maintenant();
    else if (!fait) fautes += nom + " : ne s'est pas affiché\n";
    guet.stop();
    limite.stop();
    f.unload();
    ui::set_host(nullptr);
    for (const std::string& a : autres) fautes += nom + " : une autre fenêtre s'est ouverte (" + a + ")\n";
    toutes += fautes;
  }
  return toutes;
}

}  // namespace ecrans
