/*
 * Builds the customer window from a table of controls at design size, scales it when it loads and
 * draws promotion slides on its left half. Slides run in a loop: gesaff::affiche_promotion hands a
 * parsed slide to montre_diapo, which sets the timer, and the timer calls affiche_promotion again.
 * Each zone pairs an image fond3[i] with a label pub[i]. The label's box is refitted after each
 * change of text or font, because alignment and vertical centring are worked out from that box.
 */
#include "common/display/affig.h"

#include <cmath>

#include "common/base/globals.h"
#include "common/base/nom_fichier.h"
#include "common/base/text.h"
#include "common/framework/images.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ControlDef kControles[] = {
    {"fond3", 0, Kind::image, 0, 0, 7680, 3840, {}, {}, {}, {.stretch = true}},
    {"fond3", 1, Kind::image, 0, 3840, 7680, 3840, {}, {}, {}, {.stretch = true}},
    {"fond3", 2, Kind::image, 0, 7680, 7680, 3840, {}, {}, {}, {.stretch = true}},
    {"pub", 0, Kind::label, 0, 0, 0, 0, {}, {}, {}, {.alignment = ui::vbCenter, .transparent = true}},
    {"pub", 1, Kind::label, 0, 0, 0, 0, {}, {}, {}, {.alignment = ui::vbCenter, .transparent = true}},
    {"pub", 2, Kind::label, 0, 0, 0, 0, {}, {}, {}, {.alignment = ui::vbCenter, .transparent = true}},
    {"Line1", 0, Kind::line, 7680, 0, 7680, 11520},
    {"Image1", 0, Kind::image, 7680, 0, 7725, 11655, {}, {}, {}, {.stretch = true}},
    {"affic2", 0, Kind::label, 8010, 360, 7005, 915, "0.00 ", {"Arial", 36}, {},
     {.alignment = ui::vbRightJustify, .border_style = 1}},
    {"Label1", 0, Kind::label, 8110, 420, 855, 795, {}, {"Arial", 36}},
    {"gaf1", 0, Kind::grid, 8010, 1470, 7005, 7965, {}, {"Arial", 16.68}},
    {"Label3", 0, Kind::label, 8010, 10140, 2205, 975, " Total :", {"Arial", 36}},
    {"affic3", 0, Kind::label, 8010, 10110, 7005, 945, "0.00 ", {"Arial", 36}, {},
     {.alignment = ui::vbRightJustify, .border_style = 1}},
    {"Timer_affig", 0, Kind::timer, 0, 0, 0, 0},
};

constexpr int largeur_fenetre = 15360;
constexpr int hauteur_fenetre = 11520;
constexpr int hauteur_zone = 3840;
constexpr int largeur_zone = 7680;

// The scale is read at each call: for a screen 1280 wide it is 1.25, and 7680 becomes 9600.
int x(double twips) { return static_cast<int>(std::lround(twips * g.ecran_client_echelle_x)); }
int y(double twips) { return static_cast<int>(std::lround(twips * g.ecran_client_echelle_y)); }

void place(ui::Control& c, double left, double top, double width, double height) {
  c.move(x(left), y(top), x(width), y(height));
}

// Empty text gives width 0 but the height of one line. The printer object is shared by all calls,
// so the whole font is set again before each measure.
std::pair<double, double> mesure_imprimante(const ui::Font& f, const std::string& texte) {
  // Never destroyed: it may outlive the application object at exit.
  static print::Printer* p = new print::Printer(print::kPdfPrinter);
  p->set_font_name(f.name);
  p->set_font_size(f.size);
  p->set_font_bold(f.bold);
  p->set_font_italic(f.italic);
  if (texte.empty()) return {0.0, p->text_height("Ag")};
  return {p->text_width(texte), p->text_height(texte)};
}

affig::MesureTexte& mesure() {
  static affig::MesureTexte m = mesure_imprimante;
  return m;
}

}  // namespace

affig::affig() : ui::Form("affig") {
  set_back_colour(ui::rgb(255, 255, 255));
  set_font(ui::Font{"Courier New", 20.25});
  set_border_style(0);
  set_width(largeur_fenetre);
  set_height(hauteur_fenetre);
  apply(kControles);
  Image1.on_click = [this] { set_left(left() != 0 ? 0 : largeur_fenetre); };
  Timer_affig.on_timer = [] { gesaff::affiche_promotion(); };
}

// An empty function brings back the printer's measure; stored as it is, it would throw at the next
// measuring.
void affig::regle_mesure_texte(MesureTexte m) { mesure() = m ? std::move(m) : MesureTexte(mesure_imprimante); }

void affig::load() {
  // Must come first: it sets the scales used by x and y, the grid's font size and the folder that
  // fichier_ecran looks in.
  gesaff::place_second_ecran();
  // The window covers the second screen: its client area scales with the controls.
  move(left(), top(), x(largeur_fenetre), y(hauteur_fenetre));

  place(Image1, 7680, 0, 7725, 11655);
  // Only the switch is tested here. When the share could not be opened the switch is still on but
  // the folder is empty, so the shared background is then looked for in the program folder.
  if (m_switchi::lit_switch(gesaff::switch_dossier_partage) == 0)
    Image1.set_picture(images::charge_image(gesaff::image_fond_poste));
  else
    Image1.load_picture(gesaff::fichier_ecran(gesaff::image_fond_partage));

  const double taille = 36 * g.ecran_client_echelle_police;
  place(affic2, 8010, 360, 7005, 915);
  place(Label1, 8110, 420, 855, 795);
  place(affic3, 8010, 10110, 7005, 945);
  // The caption stands inside the total's frame, as the currency label sits inside the amount's,
  // not at the design's place over the frame's edge: its box covers no part of the frame. It is
  // wide enough for its caption where the font grows more than the widths (1280 x 1024); the
  // total is right-aligned at the other end.
  place(Label3, 8110, 10140, 2805, 855);
  for (ui::Label* l : {&affic2, &Label1, &affic3, &Label3}) l->set_font_size(taille);

  place(gaf1, 8010, 1470, 7005, 7965);
  // Rows 0 to 500: the last one is derniere_rangee in gesaff.cpp, so the two must change together.
  gaf1.set_rows(501);
  gaf1.set_cols(3);
  gaf1.set_fixed_rows(0);
  gaf1.set_fixed_cols(0);
  gaf1.set_tab_stop(false);
  gaf1.set_grid_lines(0);
  const int largeur = gaf1.width();
  gaf1.set_font_size(largeur / 420.0);
  const int colonne_0 = static_cast<int>(std::lround(0.65 * largeur));
  gaf1.set_col_width(0, colonne_0);
  gaf1.set_col_width(1, 200);
  // For a width of 7005 the columns are 4553, 200 and 7005 - 480 - 4553 = 1972, which leaves 280
  // free at the right.
  gaf1.set_col_width(2, largeur - 480 - colonne_0);
  gaf1.set_col_alignment(0, ui::flexAlignLeftCenter);
  gaf1.set_col_alignment(1, ui::flexAlignCenterCenter);
  gaf1.set_col_alignment(2, ui::flexAlignRightCenter);
  if (g.ecran_client_taille_grille != 0) gaf1.set_font_size(g.ecran_client_taille_grille);
  // Rows follow the font as the grid sized them by itself.
  const int hauteur_rangee = static_cast<int>(std::ceil(mesure()(gaf1.font(), "Ag").second)) + 60;
  for (int r = 0; r < gaf1.rows(); ++r) gaf1.set_row_height(r, hauteur_rangee);
  // One row fewer than the height holds. affiche_ligne_client scrolls by this number, and it
  // depends on the row height, so the font and the rows must be set before it.
  g.ecran_client_lignes_visibles = static_cast<int16_t>(gaf1.height() / gaf1.row_height(0) - 1);
  gaf1.set_top_row(0);
  gaf1.set_row(0);
  gaf1.set_col(0);

  for (int i = 0; i < 3; ++i) place(fond3[i], 0, i * hauteur_zone, largeur_zone, hauteur_zone);

  for (ui::Label* l : {&affic2, &Label1, &affic3, &Label3}) {
    l->set_back_colour(g.couleur_fond);
    l->set_fore_colour(g.couleur_1);
  }
}

void affig::premier_plan_droite() {
  // Each call brings its control to the front, so Image1 goes first and the boxes end up above it.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Image1, &affic2, &affic3, &Label1, &Label3}) c->zorder(0);
  // The grid is a window of its own on the screens this was drawn for: always above pictures.
  gaf1.zorder(0);
}

void affig::montre_diapo(const gesaff::Diapo& diapo) {
  Timer_affig.set_interval(diapo.duree * 1000);
  // Caption, picture and, further down, colour start afresh. Font, style, alignment and left edge
  // carry over from the slide before until an item sets them.
  for (int i = 0; i < 3; ++i) {
    pub[i].set_caption("");
    ajuste_taille(i);
    fond3[i].clear_picture();
  }
  if (diapo.pleine_hauteur) {
    fond3[0].set_height(y(hauteur_fenetre));
    fond3[1].set_visible(false);
    fond3[2].set_visible(false);
  } else {
    fond3[0].set_height(y(hauteur_zone));
    fond3[1].set_visible(true);
    fond3[2].set_visible(true);
  }
  for (int i = 0; i < 3; ++i) {
    pub[i].set_fore_colour(0);
    // Items apply in the order of the slide; vertical placing comes last because it needs the
    // label's final height.
    for (const gesaff::Element& e : diapo.zones[i]) applique_element(i, e);
    place_verticalement(i);
  }
}

void affig::applique_element(int zone, const gesaff::Element& e) {
  ui::Label& texte = pub[zone];
  const std::string& v = e.valeur;
  if (e.etiquette == "POLI") {
    const std::string nom = txt::trim(v);
    if (!nom.empty()) texte.set_font_name(nom);
    ajuste_taille(zone);
  } else if (e.etiquette == "TAIL") {
    const double taille = txt::val(v);
    if (taille > 0) texte.set_font_size(taille * g.ecran_client_echelle_police);
    ajuste_taille(zone);
  } else if (e.etiquette == "IMAG") {
    const std::string nom = txt::trim(v);
    if (txt::starts_with(nom, "-") || !fichiers::nom_simple(nom)) fond3[zone].clear_picture();
    else fond3[zone].load_picture(gesaff::fichier_ecran(nom));
  } else if (e.etiquette == "TEXT") {
    // g.promo_texte is both the input and the result of remplace_variables_texte. "A()B" becomes
    // two lines, and the label is measured once the variables are replaced.
    g.promo_texte = txt::replace(v, "()", "\r\n");
    gesaff::remplace_variables_texte();
    texte.set_caption(g.promo_texte);
    ajuste_taille(zone);
    texte.zorder(0);
  } else if (e.etiquette == "COUL") {
    const double c = txt::val(v);
    if (c >= 0 && c <= 0xFFFFFF) texte.set_fore_colour(static_cast<ui::Colour>(c));
  } else if (e.etiquette == "GRAS") {
    texte.set_font_bold(txt::val(v) != 0);
    ajuste_taille(zone);
  } else if (e.etiquette == "ITAL") {
    texte.set_font_italic(txt::val(v) != 0);
    ajuste_taille(zone);
  } else if (e.etiquette == "ALIG") {
    // The left edge is worked out from the width at this moment: at scale 1, a width of 3000 gives
    // 7380 - 3000 = 4380 on the right and 3680 - 1500 = 2180 centred. A later item that changes
    // the width leaves that edge where it is.
    const double a = txt::val(v);
    const double echelle = g.ecran_client_echelle_x;
    if (a == 0) {
      texte.set_alignment(ui::vbLeftJustify);
      texte.set_left(static_cast<int>(std::lround(300 * echelle)));
    } else if (a == 1) {
      texte.set_alignment(ui::vbRightJustify);
      texte.set_left(static_cast<int>(std::lround(7380 * echelle - texte.width())));
    } else if (a == 2) {
      texte.set_alignment(ui::vbCenter);
      texte.set_left(static_cast<int>(std::lround(3680 * echelle - texte.width() / 2.0)));
    }
  }
}

void affig::ajuste_taille(int zone) {
  ui::Label& l = pub[zone];
  const auto [largeur, hauteur] = mesure()(l.font(), l.caption());
  l.set_width(static_cast<int>(std::ceil(largeur)));
  l.set_height(static_cast<int>(std::ceil(hauteur)));
}

void affig::place_verticalement(int zone) {
  ui::Label& l = pub[zone];
  const double echelle = g.ecran_client_echelle_y;
  // Middle of the zone less half the label: at scale 1, zone 1 with a height of 900 gives 3840 +
  // 1920 - 450 = 5310. In zone 0 a height of 3600 would give 120, which is raised to 300.
  double haut = zone * hauteur_zone * echelle + 1920 * echelle - l.height() / 2.0;
  if (haut < 300) haut = 300;
  l.set_top(static_cast<int>(std::lround(haut)));
}
