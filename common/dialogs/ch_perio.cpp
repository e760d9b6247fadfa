#include "common/dialogs/ch_perio.h"

#include <array>
#include <cstdio>
#include <span>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/dialogs/DATE2000.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/framework/images_ressources.h"
#include "common/stores/CAIS_INI.h"

namespace {

using etapes::etape;

using ui::Kind;

constexpr int parametre_periode = 40;
constexpr const char* mois[] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Décembre"};
// Small icon of each preset: picture of the preset set (0 a week, 1 a day, 2 a year).
constexpr int icones_presets[] = {1, 1, 0, 0, 2, 2, 2};

constexpr ui::FontDef kTexte{"Arial", 12, true};
constexpr ui::FontDef kLegende{"Arial", 9.75, true};
constexpr ui::Style kRetour{.word_wrap = true};
constexpr ui::Style kCentreChPerio{.alignment = ui::vbCenter, .transparent = true};
constexpr ui::Style kFaceChPerio{.visible = false, .stretch = true};
constexpr ui::Style kLegendeBoutonChPerio{.visible = false, .alignment = ui::vbCenter, .transparent = true};

struct Place {
  int x, y;
};
// Presets 0 to 6: days, weeks and years columns, then "Totalité".
constexpr Place places[] = {{9780, 8880}, {9780, 7230}, {8100, 8880}, {8100, 7230},
                            {6390, 8880}, {6390, 7230}, {13410, 7230}};
constexpr const char* legendes[] = {"Hier", "Aujourd'hui", "La Semaine Dernière", "Cette Semaine", "", "", "Totalité"};

constexpr auto kControlsChPerio = [] {
  std::array<ui::ControlDef, 19 + 21 + 1> t{};
  size_t i = 0;
  t[i++] = {"MonthView1", 0, Kind::calendar, 270, 210, 5640, 4770};
  t[i++] = {"MonthView2", 0, Kind::calendar, 9300, 240, 5640, 4770};
  t[i++] = {"Label5", 0, Kind::label, 6510, 240, 2595, 960, "Cliquez sur les calendriers pour choisir une période", kTexte, "", kRetour};
  t[i++] = {"Label5", 4, Kind::label, 6510, 1230, 2595, 375, "ou", kTexte, "", kCentreChPerio};
  t[i++] = {"Label5", 1, Kind::label, 6510, 1710, 2595, 1290,
            "Cliquez dans les listes sur l'année ou le mois pour choisir un mois entier", kTexte, "", kRetour};
  t[i++] = {"Label5", 3, Kind::label, 6510, 3030, 2595, 375, "ou", kTexte, "", kCentreChPerio};
  t[i++] = {"Label5", 2, Kind::label, 6510, 3450, 2595, 960, "Cliquez sur un bouton préselectionné", kTexte, "", kRetour};
  t[i++] = {"Label5", 5, Kind::label, 11310, 7440, 2010, 1005, "Analyse depuis le début de votre activité", kTexte, "", kRetour};
  t[i++] = {"List1", 0, Kind::list_box, 270, 5490, 3225, 4920, "", {"Arial", 14, true}};
  t[i++] = {"List2", 0, Kind::list_box, 4200, 5490, 1665, 4920, "", {"Arial", 14, true}};
  t[i++] = {"Label1", 0, Kind::label, 9360, 5880, 735, 495, "Du", kTexte};
  t[i++] = {"Text1", 0, Kind::text_box, 10200, 5880, 1935, 495, "", {"MS Sans Serif", 18}};
  t[i++] = {"Label2", 0, Kind::label, 12150, 5880, 735, 495, "au", kTexte};
  t[i++] = {"Text2", 0, Kind::text_box, 12990, 5880, 1935, 495, "", {"MS Sans Serif", 18}};
  t[i++] = {"bt_prog", 0, Kind::image, 13890, 9360, 1095, 1095, "", {}, "", kFaceChPerio};
  t[i++] = {"bt_prog", 1, Kind::image, 12720, 9360, 1095, 1095, "", {}, "", kFaceChPerio};
  t[i++] = {"im_prog", 0, Kind::image, 14190, 9450, 495, 495, "", {}, "", kFaceChPerio};
  t[i++] = {"im_prog", 1, Kind::image, 13020, 9450, 495, 495, "", {}, "", kFaceChPerio};
  t[i++] = {"li_prog", 0, Kind::label, 13920, 10050, 1035, 255, "", kLegende, "", kLegendeBoutonChPerio};
  for (int k = 0; k < 7; ++k) {
    const Place p = places[k];
    t[i++] = {"perii", k, Kind::image, p.x, p.y, 1590, 1545, "", {}, "", {.stretch = true}};
    t[i++] = {"minni", k, Kind::image, p.x + 570, p.y + 300, 450, 450, "", {}, "", {.stretch = true}};
    // The caption has the room under the icon for two lines ("La Semaine Dernière").
    t[i++] = {"perij", k, Kind::label, p.x, p.y + 1020, 1590, 525, legendes[k], kLegende, "", kCentreChPerio};
  }
  t[i++] = {"li_prog", 1, Kind::label, 12750, 10050, 1035, 255, "", kLegende, "", kLegendeBoutonChPerio};
  return t;
}();

ui::CalendarDate vers_calendrier_periode(const dates::Date& d) { return {d.year, d.month, d.day}; }
dates::Date depuis_calendrier(const ui::CalendarDate& d) { return {d.year, d.month, d.day}; }

std::string annee4(int a) {
  char s[16];
  std::snprintf(s, sizeof s, "%04d", a);
  return s;
}

// The Monday on or before `d`.
dates::Date lundi(const dates::Date& d) { return dates::add_days(d, -(dates::weekday(d) - 1)); }

}  // namespace

ch_perio::ch_perio() : ui::Form("ch_perio") {
  set_caption("Choix d'une periode");
  set_key_preview(true);
  apply(std::span<const ui::ControlDef>(kControlsChPerio.data(), kControlsChPerio.size()));

  auto bouton = [this](int i) {
    if (i == 0) valide();
    else if (i == 1) annule();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  List1.on_click = [this] { mois_entier(); };
  List2.on_click = [this] { mois_entier(); };
  MonthView1.on_date_click = [this](ui::CalendarDate d) {
    Text1.set_text(dates::format(depuis_calendrier(d)));
    if (dates::day_number(depuis_calendrier(d)) > dates::day_number(depuis_calendrier(MonthView2.value()))) {
      MonthView2.set_value(d);
      Text2.set_text(Text1.text());
    }
    controle_date();
  };
  MonthView2.on_date_click = [this](ui::CalendarDate d) {
    Text2.set_text(dates::format(depuis_calendrier(d)));
    controle_date();
  };
  for (ui::TextBox* t : {&Text1, &Text2}) {
    t->on_got_focus = [t] {
      t->set_sel_start(0);
      t->set_sel_length(txt::len(t->text()));
    };
    t->on_lost_focus = [this] { controle_date(); };
  }
  perii.on_click = [this](int i) { preset(i); };
  perij.on_click = [this](int i) { preset(i); };
  minni.on_click = [this](int i) { preset(i); };
}

void ch_perio::load() {
  const dates::Date aujourdhui = dates::now().date;
  erreurs_.clear();
  etape([&] {
    gesecra::plein_ecran(*this);
    gesecra::applique_couleurs(*this);
  });
  etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
    bouton_prog::affiche_bouton_prog(*this, "001:129:Annuler");
  });
  etape([&] {
    for (int i = 0; i < 7; ++i) minni[i].set_picture(images_ressources::perii(icones_presets[i]));
  });
  List1.clear();
  List2.clear();
  for (const char* m : mois) List1.add_item(m);
  for (int a = aujourdhui.year - 11; a <= aujourdhui.year; ++a) List2.add_item(annee4(a));
  // Selections made here act as clicks: the fields get the current month, until record 40.
  List2.set_list_index(List2.list_count() - 1);
  List1.set_list_index(aujourdhui.month - 1);

  MonthView1.set_value(vers_calendrier_periode(aujourdhui));
  MonthView2.set_value(vers_calendrier_periode(aujourdhui));
  etape([&] {
    const std::string periode = CAIS_INI::lit_parametre(parametre_periode);
    Text1.set_text(txt::trim(txt::mid(periode, 1, 10)));
    DATE2000::normalise_date(Text1.text());
    if (g.date_calcul.valid()) MonthView1.set_value(vers_calendrier_periode(g.date_calcul));
    Text2.set_text(txt::trim(txt::mid(periode, 11, 10)));
    DATE2000::normalise_date(Text2.text());
    if (g.date_calcul.valid()) MonthView2.set_value(vers_calendrier_periode(g.date_calcul));
  });
  perij[4].set_caption(annee4(aujourdhui.year - 1));
  perij[5].set_caption(annee4(aujourdhui.year));
  ui::do_events();
}

void ch_perio::mois_entier() {
  const int m = List1.list_index() + 1;
  if (m < 1 || List2.list_index() < 0) return;
  const int a = static_cast<int>(txt::val(List2.text()));
  char jour[16], deux[16];
  std::snprintf(deux, sizeof deux, "%02d", m);
  std::snprintf(jour, sizeof jour, "%02d", dates::days_in_month(a, m));
  Text1.set_text(std::string("01-") + deux + "-" + annee4(a));
  Text2.set_text(std::string(jour) + "-" + deux + "-" + annee4(a));
}

void ch_perio::controle_date() {
  for (int k = 0; k < 2; ++k) {
    ui::TextBox& champ = k == 0 ? Text1 : Text2;
    champ.set_text(DATE2000::normalise_date(champ.text()));
    if (DATE2000::verifie_date(champ.text()) == 0) {
      champ.set_text(dates::today());
      erreurs_ += static_cast<char>('1' + k);
    }
  }
  if (CAISSE::date_aaaammjj(Text2.text()) < CAISSE::date_aaaammjj(Text1.text())) Text1.set_text(Text2.text());
}

void ch_perio::preset(int i) {
  const dates::Date aujourdhui = dates::now().date;
  dates::Date debut = aujourdhui, fin = aujourdhui;
  switch (i) {
    case 0: debut = fin = dates::add_days(aujourdhui, -1); break;
    case 1: break;
    case 2:
    case 3:
      debut = lundi(i == 2 ? dates::add_days(aujourdhui, -7) : aujourdhui);
      fin = dates::add_days(debut, 6);
      break;
    case 4:
    case 5: {
      const int a = aujourdhui.year - (i == 4 ? 1 : 0);
      debut = {a, 1, 1};
      fin = {a, 12, 31};
      break;
    }
    case 6: {
      // The first line of the journal, or today while the journal has none.
      std::string premier;
      etape([&] {
        if (CAISSE::ouvre_journal(false) && CAISSE::nombre_lignes_journal() >= 1)
          premier = txt::trim(txt::left(enr_journal_ventes::read(CAISSE::fichier_journal(), 2).date, 10));
      });
      Text1.set_text(premier.empty() ? dates::format(aujourdhui) : premier);
      Text2.set_text(dates::format(aujourdhui));
      return;
    }
    default: return;
  }
  Text1.set_text(dates::format(debut));
  Text2.set_text(dates::format(fin));
}

bool ch_perio::choisit(ui::TextBox& debut, ui::TextBox& fin) {
  ui::the<ch_perio>().show_modal();
  const std::string choix = g.texte_travail;
  if (txt::trim(choix).empty()) return false;
  debut.set_text(txt::left(choix, 10));
  fin.set_text(txt::mid(choix, 11, 10));
  return true;
}

void ch_perio::valide() {
  erreurs_.clear();
  controle_date();
  if (!txt::trim(erreurs_).empty()) return;
  g.texte_travail = Text1.text() + Text2.text();
  CAIS_INI::ecrit_parametre(parametre_periode, g.texte_travail);
  unload();
}

void ch_perio::annule() {
  g.texte_travail.clear();
  unload();
}

void ch_perio::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    annule();
  } else if (key_ascii == ui::vbKeyReturn) {
    key_ascii = 0;
    valide();
  }
}

void ch_perio::query_unload(int& cancel, int mode) {
  (void)cancel;
  if (mode == ui::vbFormControlMenu) g.texte_travail.clear();
}
