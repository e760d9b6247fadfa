#include "common/dialogs/datactile.h"

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/dialogs/DATE2000.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/keypads/pave_tactile.h"
#include "common/peripherals/icc.h"

namespace {

using etapes::etape;

using ui::ControlDef;
using ui::Kind;

constexpr int longueur_maxi = 10;
constexpr int touche_efface_tout = 10;
constexpr int touche_correction = 11;

// Rows from the top as designed; the fourth column (keys 15, 13, 14, 12) lies outside the
// three-key panel and is never reached.
constexpr pave_tactile::Disposition touches = {{
    {1, "1"}, {2, "2"}, {3, "3"}, {15, " "},   //
    {4, "4"}, {5, "5"}, {6, "6"}, {13, " "},   //
    {7, "7"}, {8, "8"}, {9, "9"}, {14, "*"},   //
    {10, "Effacer Tout"}, {0, "0"}, {11, "C"}, {12, "C"},
}};

constexpr auto pave = [] {
  auto t = pave_tactile::controles(10650, 1020, touches);
  t[0].width = 3 * pave_tactile::pas;
  for (int place = 0; place < 16; ++place) {
    if (place / 4 == 2) t[2 + 2 * place].top -= 30;  // third-row captions stand 2370 down
    if (place % 4 == 3) {
      t[1 + 2 * place].style.visible = false;
      t[2 + 2 * place].style.visible = false;
    }
    if (touches[place].index == touche_efface_tout) {
      t[2 + 2 * place].font = {"Arial", 14.25, true};
      t[2 + 2 * place].style.word_wrap = true;
    }
  }
  return t;
}();

constexpr ui::Style kFaceDatactile{.visible = false, .stretch = true};
constexpr ui::Style kLegendeBoutonDatactile{.visible = false, .alignment = ui::vbCenter, .transparent = true};
constexpr ui::Style kAffichage{.back = ui::colour_window, .alignment = ui::vbCenter, .border_style = 1};

constexpr ControlDef kEcran[] = {
    {"MonthView1", 0, Kind::calendar, 450, 540, 8580, 7020, "", {"Arial", 18}},
    {"bt_retour1", 0, Kind::image, 540, 600, 690, 1215, "", {}, "", {.stretch = true}},
    {"bt_suite1", 0, Kind::image, 8250, 600, 690, 1215, "", {}, "", {.stretch = true}},
    {"Label1", 0, Kind::label, 450, 7740, 8580, 495, "Saisissez la date avec le clavier ou cliquez sur le calendrier",
     {"Arial", 14.25, true}, "", {.alignment = ui::vbCenter, .transparent = true}},
    {"Label2", 0, Kind::label, 10650, 5700, 3330, 405, "Date sélectionnée", {"Arial", 14.25, true}, "",
     {.alignment = ui::vbCenter, .transparent = true}},
    {"Text1", 0, Kind::label, 10650, 6150, 3330, 705, "", {"Arial", 24, true}, "", kAffichage},
    {"bt_prog", 0, Kind::image, 13950, 9450, 1095, 1095, "", {}, "", kFaceDatactile},
    {"im_prog", 0, Kind::image, 14250, 9540, 495, 495, "", {}, "", kFaceDatactile},
    {"li_prog", 0, Kind::label, 13980, 10140, 1065, 255, "", {"Arial", 9.75, true}, "", kLegendeBoutonDatactile},
    {"bt_prog", 1, Kind::image, 12780, 9450, 1095, 1095, "", {}, "", kFaceDatactile},
    {"im_prog", 1, Kind::image, 13080, 9540, 495, 495, "", {}, "", kFaceDatactile},
    {"li_prog", 1, Kind::label, 12810, 10140, 1065, 255, "", {"Arial", 9.75, true}, "", kLegendeBoutonDatactile},
};

constexpr auto table = [] {
  std::array<ControlDef, std::size(kEcran) + pave.size()> t{};
  size_t i = 0;
  for (const auto& d : kEcran) t[i++] = d;
  for (const auto& d : pave) t[i++] = d;
  return t;
}();

}  // namespace

datactile::datactile() : ui::Form("datactile") {
  set_caption("Saisie date en mode tactile");
  set_border_style(0);
  set_key_preview(true);
  apply(table);

  Label17.on_click = [this](int k) { touche(k); };
  ifondc.on_click = [this](int k) { touche(k); };
  auto bouton = [this](int i) {
    if (i == 0) valide();
    else if (i == 1) annule();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  // A clicked day is written "dd-mm-yyyy" whatever the locale, so that validation reads it back
  // as the same day.
  MonthView1.on_date_click = [this](ui::CalendarDate d) { Text1.set_caption(dates::format({d.year, d.month, d.day})); };
  bt_retour1.on_click = [this] { change_mois(-1); };
  bt_suite1.on_click = [this] { change_mois(1); };
}

void datactile::load() {
  etape([&] {
    gesecra::plein_ecran(*this);
    gesecra::applique_couleurs(*this);
  });
  etape([&] { bouton_prog::habille_pave_tactile(*this); });
  const dates::Date aujourdhui = dates::now().date;
  MonthView1.set_value({aujourdhui.year, aujourdhui.month, aujourdhui.day});
  Text1.set_caption("");
  etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
    bouton_prog::affiche_bouton_prog(*this, "001:129:annuler");
  });
  etape([&] {
    icc& r = ressources();
    bt_retour1.set_picture(r.gflg.picture());
    bt_suite1.set_picture(r.gfld.picture());
    bt_retour1.set_back_colour(MonthView1.back_colour());
    bt_suite1.set_back_colour(MonthView1.back_colour());
  });
  ui::do_events();
}

void datactile::touche(int k) {
  std::string t = Text1.caption();
  if (k == touche_efface_tout) {
    t.clear();
  } else if (k == touche_correction) {
    // A separator left at the end goes with the digit before it: "12-05-2" becomes "12-05".
    if (!t.empty()) t.pop_back();
    if (txt::len(t) == 6) t.pop_back();
    if (txt::len(t) == 3) t.pop_back();
  } else if (k >= 0 && k <= 9) {
    if (txt::len(t) >= longueur_maxi) return;
    t += static_cast<char>('0' + k);
    if (txt::len(t) == 2) t += '-';
    if (txt::len(t) == 5) t += '-';
  } else {
    return;
  }
  Text1.set_caption(t);
}

void datactile::change_mois(int pas) {
  const ui::CalendarDate v = MonthView1.value();
  const dates::Date d = DATE2000::date_serie(v.year, v.month + pas, 1);
  MonthView1.set_value({d.year, d.month, d.day});
}

void datactile::valide() {
  const std::string date = DATE2000::normalise_date(Text1.caption());
  Text1.set_caption(date);
  if (DATE2000::verifie_date(date) == 0) {
    Text1.set_caption("");
    return;
  }
  g.texte_travail = date;
  unload();
}

void datactile::annule() {
  g.texte_travail.clear();
  unload();
}

void datactile::form_key_press(int& key_ascii) {
  const int k = key_ascii;
  key_ascii = 0;
  if (k >= '0' && k <= '9') touche(k - '0');
  else if (k == ui::vbKeyBack) touche(touche_correction);
  else if (k == ui::vbKeyReturn) valide();
  else if (k == ui::vbKeyEscape) annule();
}

void datactile::query_unload(int& cancel, int mode) {
  (void)cancel;
  // Closed by its window's close box: as "annuler".
  if (mode == ui::vbFormControlMenu) g.texte_travail.clear();
}
