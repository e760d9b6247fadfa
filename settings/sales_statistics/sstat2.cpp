/*
 * Compares turnover over weeks, years, running totals or days, drawing a chart with its table of
 * figures on p1, or one bar per day for a chosen year and family. Combo3 decides the route:
 * lance_analyse sends the daily case to analyse_ca_quotidien, which does its own drawing, and the
 * others to analyse, which prepares `tableau` around date_reference, fills it from a pass over the
 * journal, completes it and calls dessine_tableau. The series colours come from a global table
 * that load fills before the first drawing. Printing copies the screen with a banner over the
 * choice fields.
 */
#include "settings/sales_statistics/sstat2.h"

#include <algorithm>
#include <cmath>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/dialogs/cadre_stat.h"
#include "common/dialogs/ch_date.h"
#include "common/dialogs/passe_journal.h"
#include "common/framework/Module8.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/impreccc.h"
#include "common/printers/choix_printer.h"
#include "settings/sales_statistics/modustat.h"

namespace {

using comparaison_ca::Mode;
using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kTexteSstat2{"Arial", 9.75, true};
constexpr ui::FontDef kBandeSstat2{"Arial", 15.75, true};
constexpr ui::Colour kBlancSstat2 = ui::rgb(255, 255, 255);
constexpr ui::Colour kRougeSstat2 = 0x0000C0;
constexpr ui::Colour kGrisClairSstat2 = 0xE0E0E0;
constexpr ui::Colour kNoirSstat2 = 0x000001;
constexpr ui::Style kLegendeSstat2{.transparent = true};
constexpr ui::Style kCacheSstat2{.visible = false};
// Top of the print banner, shared by its controls and the screen copy. The drawing area ends at 30
// + 9255 = 9285, so the banner covers the choice fields and buttons but not the chart.
constexpr int kBandeHautSstat2 = 9300;

const std::vector<ControlDef>& table_sstat2() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"p1", 0, Kind::picture_box, 0, 30, 15315, 9255, "", {"Arial", 10}, "", {.back = kBlancSstat2}},
        {"Label1", 0, Kind::label, 120, 120, 4500, 300, "C.A. des 4 dernières semaines", kTexteSstat2, "",
         {.visible = false, .transparent = true}},
        {"Label2", 0, Kind::label, 210, 9720, 4125, 285, " Choisissez le mode d'analyse", kTexteSstat2, "", kLegendeSstat2},
        {"Combo3", 0, Kind::combo_box, 210, 10050, 4125, 375, "", kTexteSstat2},
        {"Label4", 0, Kind::label, 4560, 9720, 1365, 285, " Affichage", kTexteSstat2, "", kLegendeSstat2},
        {"Combo4", 0, Kind::combo_box, 4560, 10050, 1365, 375, "", kTexteSstat2},
        {"Label5", 0, Kind::label, 6150, 9720, 3915, 285, "Epaisseur du trait graphique", kTexteSstat2, "", kLegendeSstat2},
        {"Combo5", 0, Kind::combo_box, 6150, 10050, 3915, 375, "", kTexteSstat2},
        {"Label3", 0, Kind::label, 6150, 9690, 1000, 285, " Année", kTexteSstat2, "", kLegendeSstat2},
        {"Combo2", 0, Kind::combo_box, 7200, 9630, 2865, 375, "", kTexteSstat2},
        {"Label6", 0, Kind::label, 6150, 10140, 1000, 285, " Famille", kTexteSstat2, "", kLegendeSstat2},
        {"Combo1", 0, Kind::combo_box, 7200, 10080, 2865, 375, "", kTexteSstat2},
        {"Option1", 0, Kind::option_button, -3000, -3000, 2500, 285, "Afficher en courbes", {}, "", kCacheSstat2},
        {"Option2", 0, Kind::option_button, -3000, -2600, 2500, 285, "Afficher en Barres", {}, "", kCacheSstat2},
        {"souris_clic", 0, Kind::image, -500, -500, 495, 510, "", {}, "", {.stretch = true}},
        {"Timer_clic", 0, Kind::timer, 0, 0, 0, 0},
        {"Timer1", 0, Kind::timer, 0, 0, 0, 0},
        {"cache_ps", 0, Kind::frame, 0, kBandeHautSstat2, 15360, 1335, "", {}, "", {.visible = false, .back = kBlancSstat2}},
        // The banner's members, at their places inside it.
        {"Shape2", 0, Kind::shape, 300, kBandeHautSstat2 + 150, 14715, 945, "", {}, "cache_ps",
         {.visible = false, .transparent = true, .shape = ui::vbShapeRoundedRectangle, .border_colour = kRougeSstat2}},
        {"Label8", 0, Kind::label, 480, kBandeHautSstat2 + 420, 8325, 645, "", kBandeSstat2, "cache_ps",
         {.visible = false, .fore = kRougeSstat2, .transparent = true}},
        {"Label7", 0, Kind::label, 13260, kBandeHautSstat2 + 300, 1725, 645, "", kTexteSstat2, "cache_ps",
         {.visible = false, .alignment = ui::vbCenter, .transparent = true, .word_wrap = true}},
    };
    // From left to right: Analyse, Imprime, Date, Fin.
    const int gauches[] = {14070, 12870, 11760, 10650};
    for (int i = 0; i <= 3; ++i) bouton_prog::ajoute_place_bouton(v, i, gauches[i], 9500);
    return v;
  }();
  return t;
}

// A position in this list is also the index into kModesSstat2, so both must keep the same order.
// Positions 4 and 5 are tested by number too, in dessine_tableau and choix_analyse.
constexpr const char* kAnalysesSstat2[] = {"Les 4 dernières Semaines", "Même Semaine sur 4 ans",
                                           "Les 4 dernières Années",   "les 4 dernières Années en cumul",
                                           "Les 10 derniers jours",    "CA Quotidien sur l'année"};
// The comparison of each index of the analysis list (index 5 is the daily turnover).
constexpr Mode kModesSstat2[] = {comparaison_ca::semaines, comparaison_ca::meme_semaine, comparaison_ca::annees,
                                 comparaison_ca::cumul, comparaison_ca::dix_jours, comparaison_ca::quotidien};
constexpr const char* kMoisSstat2[] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                       "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Décembre"};

int32_t couleur_sstat2(int slot) { return g.tab_couleurs_stat[static_cast<size_t>(slot)]; }

std::string entier_sstat2(double v) { return money::text(v, 0); }

// Takes x as the right edge of the text. The width is measured in the current font, so the font
// must be set before the call.
void a_droite_sstat2(ui::PictureBox& p, int x, int y, const std::string& t) { p.write(x - p.text_width(t), y, t); }

// What the vertical scale counts: the turnover, tax included, in the shop's currency.
std::string unite_sstat2() {
  // A blank currency label falls back to the euro sign.
  const std::string devise = txt::trim(g.devise_libelle);
  return "C.A. T.T.C. en " + (devise.empty() ? std::string("€") : devise);
}
void centre_sstat2(ui::PictureBox& p, int x, int y, const std::string& t) { p.write(x - p.text_width(t) / 2, y, t); }

}  // namespace

sstat2::sstat2() : ui::Form("sstat2") {
  set_caption("Statistiques de Comparaison sur le Chiffre d'Affaire");
  set_back_colour(kBlancSstat2);
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_sstat2());
  cadre_stat::branche(*this, [this](int i) { bouton(i); });
  Combo3.on_click = [this] { choix_analyse(); };
  for (ui::ComboBox* c : {&Combo2, &Combo4, &Combo5}) c->on_click = [this] { cadre_stat::montre_indice(*this); };
  // Goes straight to the daily chart whatever Combo3 shows, with the year and family currently
  // picked in Combo2 and Combo1.
  Label2.on_click = [this] { analyse_ca_quotidien(p1); };
  // Works as a single shot: load arms it for one second, and it brings the form to the front, then
  // stops itself with an interval of 0.
  Timer1.on_timer = [this] {
    zorder(0);
    Timer1.set_interval(0);
  };
}

void sstat2::load() {
  set_mouse_pointer(ui::vbHourglass);
  // Day number 0 stands for a date not yet chosen; a date already chosen is kept.
  if (dates::day_number(date_reference) == 0) date_reference = dates::now().date;
  cadre_stat::habille(*this, {"000:108:Fin", "001:041:Date", "002:099:Imprime", "003:003:Analyse"});
  // Filled when still empty, so another load neither doubles the entries nor resets these choices.
  if (Combo3.list_count() == 0) {
    for (const char* a : kAnalysesSstat2) Combo3.add_item(a);
    Combo3.pick(2);
    Combo4.add_item("Courbes");
    Combo4.add_item("Barres");
    Combo4.pick(0);
    // The drawing reads the thickness back from the leading number: pick(4) selects "05 Pixels",
    // hence 5.
    for (int i = 1; i <= 20; ++i) Combo5.add_item(txt::zeros(i, 2) + " Pixels");
    Combo5.pick(4);
  }
  cadre_stat::remplit_familles(Combo1);
  Combo1.pick(0);
  Combo2.clear();
  for (int i = 0; i <= 8; ++i) Combo2.add_item(txt::zeros(dates::now().date.year - i, 4));
  Combo2.pick(0);
  // The colours must be in place before lance_analyse draws with them.
  modustat::charge_couleurs_graphe();
  lance_analyse();
  set_mouse_pointer(ui::vbDefault);
  ui::do_events();
  cadre_stat::cache_indice(*this);
  Timer1.set_interval(1000);
}

// The year and family fields occupy the same area of the screen as the line thickness, so one set
// is hidden when the other shows.
void sstat2::choix_analyse() {
  const bool quotidien = Combo3.list_index() == 5;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label3, &Label6, &Combo2, &Combo1}) c->set_visible(quotidien);
  Label5.set_visible(!quotidien);
  Combo5.set_visible(!quotidien);
  cadre_stat::montre_indice(*this);
}

void sstat2::lance_analyse() {
  cadre_stat::cache_indice(*this);
  // These off-screen option buttons carry the display mode to dessine_tableau, which tests
  // Option2.
  if (Combo4.list_index() == 0) Option1.set_value(true);
  else Option2.set_value(true);
  const int i = Combo3.list_index();
  // Without a selection the index is -1, outside kModesSstat2; the drawing is then left as it is.
  if (i < 0 || i > 5) return;
  if (kModesSstat2[i] == comparaison_ca::quotidien) analyse_ca_quotidien(p1);
  else analyse(kModesSstat2[i]);
}

void sstat2::analyse(Mode mode) {
  mode_analyse = mode;
  tableau = comparaison_ca::prepare(mode, date_reference);
  const comparaison_ca::Cadre& c = tableau.cadre;
  // The leading 0 shifts the values so that they land in entries 1 to 11 of the global table.
  const int frame[] = {0, c.L, c.W, c.B, c.H, c.M, c.N, c.R, c.C, c.F, c.G, c.T};
  for (int k = 1; k <= 11; ++k) g.tab_entiers[static_cast<size_t>(k)] = frame[k];
  // The titles run up to M + 1, the last one heading the totals column.
  for (int k = 0; k <= c.M + 1; ++k) g.tab_libelles_stat[static_cast<size_t>(k)] = tableau.colonnes[static_cast<size_t>(k)];
  comparaison_ca::Tickets tickets;
  const bool lu = passe_journal::parcourt(*this, [&](const passe_journal::Ligne& l) {
    if (tickets.compte(l)) comparaison_ca::ajoute(tableau, l);
  }) >= 0;
  // When the pass fails, nothing is redrawn and the previous drawing stays on p1.
  if (!lu) return;
  comparaison_ca::termine(tableau, dates::now().date);
  dessine_tableau();
}

// The chart rises from y = B to B - H. The table hangs below it from Y0, its title line first and
// series i at Y0 + i * R, between a column of labels and a column of totals, each 1500 wide.
// Drawing order matters, since later fills and lines cover earlier ones.
void sstat2::dessine_tableau() {
  const comparaison_ca::Cadre& k = tableau.cadre;
  const int L = k.L, W = k.W, B = k.B, H = k.H, M = k.M, N = k.N, R = k.R, C = k.C, T = k.T;
  const ui::Colour G = k.G;
  const int Y0 = B + 200;
  const int decalage = Combo3.list_index() == 4 ? 90 : 30;
  const bool en_cumul = tableau.mode == comparaison_ca::cumul;
  ui::PictureBox& p = p1;
  p.cls();
  p.set_font_name("Arial");
  p.set_font_size(k.F);

  p.rectangle(L, B, L + W, B - H, G);
  p.rectangle(L, Y0, L + W, Y0 + R, couleur_sstat2(3), true);
  // The outline follows the fill so that the coloured band does not hide it.
  p.rectangle(L, Y0, L + W, Y0 + T, G);
  p.rectangle(L - 1500, Y0, L, Y0 + T, G);
  for (int i = 1; i <= N; ++i) p.rectangle(L - 1500, Y0 + i * R, L, Y0 + (i + 1) * R, couleur_sstat2(i), true);
  p.rectangle(L + W, Y0, L + W + 1500, Y0 + R, couleur_sstat2(3), true);
  p.rectangle(L + W, Y0, L + W + 1500, Y0 + T, G);
  for (int i = 1; i <= N; ++i) p.rectangle(L + W, Y0 + i * R, L + W + 1500, Y0 + (i + 1) * R, couleur_sstat2(i), true);
  for (int i = 1; i <= N; ++i) {
    p.line(L, Y0 + i * R, L + W + 1500, Y0 + i * R, G);
    p.line(L - 1500, Y0 + i * R, L, Y0 + i * R, G);
  }
  for (int c = 1; c < M; ++c) {
    const int x = L + c * C;
    p.line(x, Y0 + T, x, B - 50, G);
    p.set_draw_style(ui::vbDot);
    p.line(x, Y0 + T, x, B - H, kGrisClairSstat2);
    p.set_draw_style(ui::vbSolid);
  }
  // L + c * C is the right edge of column c, so half a column back is its middle.
  for (int c = 1; c <= M; ++c) centre_sstat2(p, L + c * C - C / 2, B + 240, tableau.colonnes[static_cast<size_t>(c)]);
  centre_sstat2(p, L + W + 750, B + 210, tableau.colonnes[static_cast<size_t>(M + 1)]);

  p.set_font_size(8);
  for (int i = 1; i <= N; ++i) p.write(L - 1350, B + (i + 1) * R - decalage, tableau.libelles[i][0]);
  p.rectangle(L, Y0, L + W, Y0 + T, G);
  p.rectangle(L - 1500, Y0, L + W + 1500, Y0 + T, G);

  std::array<double, 6> totaux{};
  double plus_grand = 0;
  // The ten days' ticket counts are whole numbers.
  const auto decimales = [&](int i) { return tableau.mode == comparaison_ca::dix_jours && i == 2 ? 0 : 2; };
  for (int i = 1; i <= N; ++i)
    for (int c = 1; c <= M; ++c) {
      // Amounts are rounded before being added, so a total equals the sum of the rounded figures.
      // Zero cells are left blank.
      const double v = money::round(tableau.valeurs[i][c]);
      totaux[i] += v;
      plus_grand = std::max(plus_grand, v);
      if (v != 0) a_droite_sstat2(p, L + c * C - 50, B + (i + 1) * R - decalage, money::text(v, decimales(i)));
    }
  // When series 2 is marked as not plotted, the total of series 3 is a ratio of totals, not the
  // sum of its cells: 1200 in series 1 over 60 in series 2 gives 20. The test on series 2 avoids a
  // division by zero.
  if (tableau.libelles[2][4] == "NON" && totaux[2] > 0) totaux[3] = totaux[1] / totaux[2];
  for (int i = 1; i <= N; ++i) {
    // In the running-total mode the columns already accumulate, so adding them would count early
    // months several times; column 12 is the total.
    const double total = en_cumul ? tableau.valeurs[i][12] : totaux[i];
    a_droite_sstat2(p, L + W + 1500 - 50, B + (i + 1) * R - decalage, money::text(total, decimales(i)));
  }

  // Values are drawn at H * value / haut while the labels show n * pas at n * H / 10, so the two
  // agree as long as haut is ten times pas.
  const comparaison_ca::Echelle e = comparaison_ca::echelle(plus_grand);
  for (int n = 1; n <= 10; ++n) {
    const int y = B - n * H / 10;
    p.rectangle(L - 50, y, L + W + 50, y, kGrisClairSstat2);
    a_droite_sstat2(p, L - 100, y - 80, entier_sstat2(n * e.pas));
  }
  a_droite_sstat2(p, L - 100, B - H - 400, unite_sstat2());

  // Reads 5 from "05 Pixels"; an empty choice gives the minimum width of 1.
  p.set_draw_width(std::max(1, static_cast<int>(txt::val(Combo5.text()))));
  const bool barres = Option2.value();
  const std::string mois_courant = dates::key(dates::now().date).substr(0, 6);
  // Goes from the last series to the first, so series 1 is drawn on top of the others.
  for (int i = N; i >= 1; --i) {
    if (tableau.libelles[i][4] == "NON") continue;
    int derniere = 0;
    // Finds the last column with a value, so trailing zeros are not drawn while zeros in between
    // are: 5, 0, 7, 0 stops at column 3.
    for (int c = M; c >= 1 && derniere == 0; --c)
      if (tableau.valeurs[i][c] != 0) derniere = c;
    // A series without any value draws nothing.
    int h = 0;
    for (int c = 1; c <= derniere; ++c) {
      h = static_cast<int>(std::nearbyint(H * tableau.valeurs[i][c] / e.haut));
      if (barres) {
        // Each column is split into four slots, series 4 on the left and series 1 on the right.
        // With C = 1200, series 4 runs from 40 to 260 within the column and series 1 from 940 to
        // 1160. A fifth series would fall into the column before.
        const int gauche = static_cast<int>(std::lround(L + (c - 1) * C + 40 + (C / 4.0) * (4 - i)));
        const int droite = static_cast<int>(std::lround(L + (c - 1) * C - 40 + (C / 4.0) * (5 - i)));
        p.rectangle(gauche, B - 50, droite, B - h, couleur_sstat2(i), true);
        continue;
      }
      // Year and two-digit month compare as text: "202407" is after "202405", so July is dotted
      // when the current month is May. The thin dotted pen stays set until after the loop, which
      // relies on the series with months still to come being drawn last.
      if (en_cumul && tableau.libelles[i][0] + txt::zeros(c, 2) > mois_courant) {
        p.set_draw_width(1);
        p.set_draw_style(ui::vbDot);
      }
      // The curve starts flat from the left edge to the middle of column 1, then joins the column
      // middles. line_to continues from the last point, so nothing else may be drawn in between.
      if (c == 1) p.line(L, B - h, L + C / 2, B - h, couleur_sstat2(i));
      else p.line_to(L + c * C - C / 2, B - h, couleur_sstat2(i));
    }
    // A curve that reaches the last column is carried flat to the right edge at its last height,
    // which is why h outlives the loop; a shorter one stops at its last value.
    if (!barres && derniere == M) p.line_to(L + W, B - h, couleur_sstat2(i));
  }
  // The pen may be thick or dotted here, and analyse_ca_quotidien draws on p1 without setting it.
  p.set_draw_width(1);
  p.set_draw_style(ui::vbSolid);
  p.set_font_size(k.F);
}

void sstat2::analyse_ca_quotidien(ui::PictureBox& surface) {
  mode_analyse = comparaison_ca::quotidien;
  const std::string choix = Combo1.text();
  // The family code is the first character of the list entry, with '-' used when nothing is
  // chosen.
  const char famille = choix.empty() ? '-' : choix[0];
  const std::string annee = Combo2.text();
  comparaison_ca::Annee a = comparaison_ca::prepare_annee(annee);
  // Kept as a fraction, about 38.36 for 365 days, and cut to whole units at each drawing, so the
  // error does not build up over the year.
  const double largeur_jour = 14000.0 / a.nombre_jours;
  ui::PictureBox& p = surface;
  p.cls();
  p.line(800, 8000, 14800, 8000, kNoirSstat2);
  p.line(800, 1000, 800, 8000, kNoirSstat2);
  double x = 0;
  for (int m = 1; m <= 12; ++m) {
    p.write(static_cast<int>(x + 900), 8040, kMoisSstat2[m - 1]);
    // The length of a month is the gap between two first days, so December needs an entry 13.
    // Short ticks mark every fifth day, a longer one the end of the month.
    for (int d = 1; d <= a.premiers[m + 1] - a.premiers[m]; ++d) {
      x += largeur_jour;
      if (d % 5 == 0) p.line(static_cast<int>(x + 800), 7995, static_cast<int>(x + 800), 8030, kNoirSstat2);
    }
    p.line(static_cast<int>(x + 800), 7995, static_cast<int>(x + 800), 8200, kNoirSstat2);
  }
  const auto jour = [&](const passe_journal::Ligne& l) { comparaison_ca::ajoute_jour(a, l, famille); };
  // The axes are already drawn by now, so a failed pass wipes the surface instead of leaving an
  // empty chart.
  if (passe_journal::parcourt(*this, jour) < 0) {
    p.cls();
    return;
  }
  double plus_grand = 0;
  // The search starts from 0, so days with a negative sum do not influence the scale.
  for (int k = 1; k <= a.nombre_jours; ++k) plus_grand = std::max(plus_grand, static_cast<double>(a.sommes[k]));
  const comparaison_ca::Echelle e = comparaison_ca::echelle(plus_grand);
  for (int n = 1; n <= 10; ++n) {
    const int y = 8000 - 700 * n;
    p.rectangle(750, y, 850, y, kGrisClairSstat2);
    a_droite_sstat2(p, 700, y - 80, entier_sstat2(n * e.pas));
  }
  p.write(100, 1000 - 400, unite_sstat2());
  x = 800;
  // A day at half of the scale's top is 3500 high, its bar running from 8000 up to 4500. The 15
  // units taken off the width leave a gap between bars.
  for (int k = 1; k <= a.nombre_jours; ++k, x += largeur_jour)
    p.rectangle(static_cast<int>(x), 8000, static_cast<int>(x + largeur_jour - 15),
                static_cast<int>(8000 - a.sommes[k] * 7000 / e.haut), 0x0000FF, true);
  // The title needs a larger font; the size is put back for whatever is drawn next on this
  // surface.
  const double taille = p.font().size;
  p.set_font_size(14);
  centre_sstat2(p, 7800, 8500, "Analyse - Année : " + annee + "  - Sélection : " + choix);
  p.set_font_size(taille);
}

void sstat2::choisit_date() {
  ui::the<ch_date>().show_modal();
  // The dialog answers through this global, day in characters 1-2, month in 4-5 and year in 7-10.
  // A blank answer keeps the current date, and a new one takes effect at the next comparison
  // analysis.
  const std::string reponse = g.texte_travail;
  if (txt::trim(reponse).empty()) return;
  date_reference = dates::Date{static_cast<int>(txt::val(txt::mid(reponse, 7, 4))),
                               static_cast<int>(txt::val(txt::mid(reponse, 4, 2))),
                               static_cast<int>(txt::val(txt::left(reponse, 2)))};
}

void sstat2::imprime_graphique() {
  boite_message::message("ON|Confirmez l'impression du tableau ?", 4);
  // 6 is the Yes answer of a Yes/No box, requested by the style 4 above.
  if (g.msg_reponse != 6) return;
  // The result is kept to decide whether the invoice printer must be selected again once the copy
  // is done.
  const bool a4 = choix_printer::selectionne_position(g.imprimante_redir_2);
  Label7.set_caption("Edition du" + g.crlf + dates::today());
  Label8.set_caption("Comparaison : " + Combo3.text());
  // The banner's members show with it only.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Shape2, &Label8, &Label7}) c->set_visible(true);
  // The banner's members must be visible when the copy is taken and hidden again afterwards, since
  // they lie over the choice fields.
  impreccc::imprime_copie_ecran_sous_bande(*this, cache_ps, kBandeHautSstat2, 400);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Shape2, &Label8, &Label7}) c->set_visible(false);
  if (a4) choix_printer::selectionne_imprimante_factures();
}

void sstat2::ferme_ecran() { unload(); }

// The indexes are those that open the entries given to habille in load.
void sstat2::bouton(int index) {
  switch (index) {
    case 0: ferme_ecran(); break;
    case 1: choisit_date(); break;
    case 2: imprime_graphique(); break;
    case 3: lance_analyse(); break;
    default: break;
  }
}
