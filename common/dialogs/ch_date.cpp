/*
 * Offers a year grid, a month calendar, three day shortcuts and typing as ways to choose one date.
 * Each of them writes the date as text in Label7, which is the chosen date until valide normalises
 * it into g.texte_travail; an empty g.texte_travail tells the caller that the choice was
 * cancelled. Label5 likewise holds the year of the grid, and init_g3 rebuilds the grid from it, so
 * it must be set first. valide_date only refreshes the weekday in Label1. A caller may prepare a
 * proposed date, a title and a refusal of future dates in the globals.
 */
#include "common/dialogs/ch_date.h"

#include <algorithm>
#include <cstdio>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/dialogs/DATE2000.h"
#include "common/dialogs/datactile.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images_ressources.h"
#include "common/framework/fic_styles.h"
#include "common/stores/m_switchi.h"

namespace {

using etapes::etape;

using ui::Kind;

constexpr int switch_vacances = 194;
constexpr int largeur_jour = 450;
constexpr ui::Colour gris_week_end = ui::rgb(0xE0, 0xE0, 0xE0);
constexpr const char* instruction = "Saisissez la date en cliquant le calendrier mensuel ou annuel";
constexpr const char* mois_grille[] = {" Janv", " Fev",   " Mars", " Avril", " Mai", " Juin",
                                       " Juill", " Aout", " Sept", " Oct",   " Nov", " Dec"};
// From Sunday: initials, names and the weekend mask.
constexpr const char* initiales = "DLMMJVS";
constexpr const char* masque_week_end = "1000001";
constexpr const char* noms_jours[] = {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"};
// Zones present ("A", "B", "C" padded to three) to the holiday picture, by position / 4.
constexpr std::string_view marques_zones = "xxxA  |B  |C  |AB |AC |BC |ABC|";

constexpr ui::FontDef kArial12Gras{"Arial", 12, true};
constexpr ui::Style kCentre{.alignment = ui::vbCenter, .transparent = true};
constexpr ui::Style kFace{.visible = false, .stretch = true};
constexpr ui::Style kLegendeBouton{.visible = false, .alignment = ui::vbCenter, .transparent = true};

constexpr ui::ControlDef kControls[] = {
    {"g3", 0, Kind::grid, 180, 150, 14925, 5880},
    {"Shape1", 2, Kind::shape, 11850, 6030, 3255, 705},
    {"Label5", 0, Kind::label, 12750, 6060, 1455, 585, "", {"Arial", 24, true}, "", kCentre},
    {"bt_retour", 0, Kind::image, 12000, 6090, 675, 570, "", {}, "", {.stretch = true}},
    {"bt_suite", 0, Kind::image, 14310, 6090, 675, 570, "", {}, "", {.stretch = true}},
    {"MonthView1", 0, Kind::calendar, 180, 7020, 5010, 3390},
    {"bt_retour1", 0, Kind::image, 270, 6390, 675, 570, "", {}, "", {.stretch = true}},
    {"bt_suite1", 0, Kind::image, 4410, 6390, 675, 570, "", {}, "", {.stretch = true}},
    {"Label4", 0, Kind::label, 5940, 6540, 4845, 1065, instruction, {"Arial", 12}, "", {.word_wrap = true}},
    {"perii", 0, Kind::image, 5970, 7890, 1590, 1005, "", {}, "", {.stretch = true}},
    {"perii", 1, Kind::image, 7590, 7890, 1590, 1005, "", {}, "", {.stretch = true}},
    {"perii", 2, Kind::image, 9210, 7890, 1590, 1005, "", {}, "", {.stretch = true}},
    {"minni", 0, Kind::image, 6540, 8160, 450, 450, "", {}, "", {.stretch = true}},
    {"minni", 1, Kind::image, 8160, 8160, 450, 450, "", {}, "", {.stretch = true}},
    {"minni", 2, Kind::image, 9780, 8160, 450, 450, "", {}, "", {.stretch = true}},
    {"Label6", 0, Kind::label, 5970, 8910, 1590, 345, "Hier", kArial12Gras, "", kCentre},
    {"Label6", 1, Kind::label, 7590, 8910, 1590, 345, "Aujourdhui", kArial12Gras, "", kCentre},
    {"Label6", 2, Kind::label, 9210, 8910, 1590, 345, "Demain", kArial12Gras, "", kCentre},
    {"Label1", 0, Kind::label, 5970, 9600, 2025, 495, "", {"Arial", 18}},
    {"Label7", 0, Kind::label, 8040, 9600, 2775, 495, "", {"Arial", 18, true}},
    {"Frame1", 0, Kind::frame, 11850, 7020, 3255, 2145, "Vacances Scolaires"},
    {"Label222", 0, Kind::label, 12090, 7410, 1575, 330, "Zone A", kArial12Gras, "", {.transparent = true}},
    {"Label222", 1, Kind::label, 12090, 7980, 1575, 330, "Zone B", kArial12Gras, "", {.transparent = true}},
    {"Label222", 2, Kind::label, 12090, 8550, 1575, 330, "Zone C", kArial12Gras, "", {.transparent = true}},
    {"p14", 1, Kind::image, 14100, 7380, 450, 450, "", {}, "", {.stretch = true}},
    {"p14", 2, Kind::image, 14100, 7950, 450, 450, "", {}, "", {.stretch = true}},
    {"p14", 3, Kind::image, 14100, 8520, 450, 450, "", {}, "", {.stretch = true}},
    {"bt_prog", 0, Kind::image, 14010, 9390, 1095, 1095, "", {}, "", kFace},
    {"bt_prog", 1, Kind::image, 11850, 9390, 1095, 1095, "", {}, "", kFace},
    {"im_prog", 0, Kind::image, 14310, 9480, 495, 495, "", {}, "", kFace},
    {"im_prog", 1, Kind::image, 12150, 9480, 495, 495, "", {}, "", kFace},
    {"li_prog", 0, Kind::label, 14040, 10080, 1035, 255, "", {"Arial", 9.75, true}, "", kLegendeBouton},
    {"li_prog", 1, Kind::label, 11880, 10080, 1035, 255, "", {"Arial", 9.75, true}, "", kLegendeBouton},
};

int nombre(std::string_view s) { return static_cast<int>(txt::val(s)); }

// 0 = Sunday ... 6 = Saturday.
int jour_semaine(const dates::Date& d) { return dates::weekday(d) % 7; }

ui::CalendarDate vers_calendrier(const dates::Date& d) { return {d.year, d.month, d.day}; }

}  // namespace

ch_date::ch_date() : ui::Form("ch_date") {
  set_caption("Choix d'une date");
  set_key_preview(true);
  apply(kControls);

  auto bouton = [this](int i) {
    if (i == 0) valide();
    else if (i == 1) annule();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  g3.on_click = [this] { clic_grille(); };
  // A click only chooses; a double click chooses and closes through valide. Label7 is written
  // again there, from the calendar's own value, so the double click does not depend on the single
  // one having run.
  MonthView1.on_date_click = [this](ui::CalendarDate d) {
    Label7.set_caption(dates::format({d.year, d.month, d.day}));
    valide_date();
  };
  MonthView1.on_dbl_click = [this] {
    const ui::CalendarDate d = MonthView1.value();
    Label7.set_caption(dates::format({d.year, d.month, d.day}));
    valide();
  };
  bt_retour.on_click = [this] { change_annee(-1); };
  bt_suite.on_click = [this] { change_annee(1); };
  bt_retour1.on_click = [this] { change_mois(-1); };
  bt_suite1.on_click = [this] { change_mois(1); };
  // The background, the small picture and the caption of a shortcut lie over or next to each
  // other, so all three answer with the same index.
  perii.on_click = [this](int i) { preset(i); };
  minni.on_click = [this](int i) { preset(i); };
  Label6.on_click = [this](int i) { preset(i); };
  Label7.on_click = [this] { saisie_date(); };
}

void ch_date::load() {
  const dates::Date aujourdhui = dates::now().date;
  etape([&] {
    gesecra::plein_ecran(*this);
    gesecra::applique_couleurs(*this);
  });
  etape([&] {
    bt_retour.set_picture(images_ressources::bt_retour());
    bt_suite.set_picture(images_ressources::bt_suite());
    bt_retour1.set_picture(images_ressources::bt_retour());
    bt_suite1.set_picture(images_ressources::bt_suite());
    bt_retour1.set_back_colour(MonthView1.back_colour());
    bt_suite1.set_back_colour(MonthView1.back_colour());
  });
  etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
    bouton_prog::affiche_bouton_prog(*this, "001:129:Annuler");
  });
  char annee[16];
  std::snprintf(annee, sizeof annee, "%04d", aujourdhui.year);
  Label5.set_caption(annee);
  // Calendar and grid open on today even when a date is proposed below; that one goes to Label7
  // alone, after normalise_date has brought it to the dashed form.
  MonthView1.set_value(vers_calendrier(aujourdhui));
  Label7.set_caption(dates::format(aujourdhui));
  if (!version_reglages && !g.date_proposee.empty()) Label7.set_caption(DATE2000::normalise_date(g.date_proposee));
  if (!g.titre_dialogue.empty()) Label4.set_caption(g.titre_dialogue);
  etape([&] {
    for (int i = 0; i < 3; ++i) perii[i].set_picture(images_ressources::perii(i));
    for (int i = 0; i < 3; ++i) minni[i].set_picture(images_ressources::perii(1));
    for (int i = 1; i <= 3; ++i) p14[i].set_picture(images_ressources::p14(i));
  });
  // No containers in the layer: the legend's labels and pictures follow the frame by hand.
  const bool legende = m_switchi::lit_switch(switch_vacances) != 0;
  Frame1.set_visible(legende);
  Label222.each([&](ui::Label& l) { l.set_visible(legende); });
  p14.each([&](ui::Image& p) { p.set_visible(legende); });
  etape([&] { init_g3(); });
  valide_date();
  ui::do_events();
}

void ch_date::lit_vaca(int annee) {
  // A missing file or a zone outside 0 to 3 simply adds no holiday.
  char cle[16];
  // Lines of the year begin with these eight characters, such as "{VAC2025". Character 9 is the
  // zone digit, 11 to 15 the first day number and 17 to 21 the last.
  std::snprintf(cle, sizeof cle, "{VAC%04d", annee);
  const long premier_jour = dates::day_number({annee, 1, 1});
  const long dernier_jour = dates::day_number({annee, 12, 31});
  for (const std::string& ligne : fic_styles::lit_lignes().value_or(std::vector<std::string>{})) {
    if (ligne.compare(0, 8, cle) != 0) continue;
    const int zone = nombre(ligne.substr(8, 1));
    if (zone < 0 || zone > 3) continue;
    // Both ends are clipped to the year: a period filed under 2025 that runs into January 2026
    // stops at 31 December. When the clipped start passes the end, the loop adds nothing.
    const long debut = std::max<long>(nombre(txt::mid(ligne, 11, 5)), premier_jour);
    const long fin = std::min<long>(nombre(txt::mid(ligne, 17, 5)), dernier_jour);
    for (long j = debut; j <= fin; ++j) vacances_[zone].insert(j);
  }
}

void ch_date::init_g3() {
  const int annee = nombre(Label5.caption());
  // The sets are emptied first; without that the days of the year shown before would pile up here.
  for (auto& z : vacances_) z.clear();
  if (m_switchi::lit_switch(switch_vacances) != 0) lit_vaca(annee);

  g3.clear();
  g3.set_rows(13);
  g3.set_cols(32);
  g3.set_fixed_rows(1);
  g3.set_fixed_cols(1);
  // The month column takes what the days leave: 31 * 450 = 13950, so a grid 14925 wide leaves 975.
  g3.set_col_width(0, g3.width() - 31 * largeur_jour);
  g3.set_col_alignment(0, ui::flexAlignLeftCenter);
  for (int c = 1; c <= 31; ++c) {
    g3.set_col_width(c, largeur_jour);
    g3.set_col_alignment(c, ui::flexAlignCenterCenter);
    g3.set_text_matrix(0, c, std::to_string(c));
  }
  ui::Font police_mois = g3.font();
  police_mois.size = 12;
  for (int m = 1; m <= 12; ++m) {
    g3.set_text_matrix(m, 0, mois_grille[m - 1]);
    g3.set_cell_font(m, 0, police_mois);
  }

  ui::Font police_jour = g3.font();
  police_jour.size = 7;
  const dates::Date debut{annee, 1, 1};
  const int jours = dates::is_leap(annee) ? 366 : 365;
  // Row is the month and column the day. Days that do not exist, such as row 2 column 30, get no
  // text, and clic_grille relies on that to refuse them.
  for (int k = 0; k < jours; ++k) {
    const dates::Date d = dates::add_days(debut, k);
    const int js = jour_semaine(d);
    g3.set_text_matrix(d.month, d.day, std::string(1, initiales[js]));
    g3.set_cell_font(d.month, d.day, police_jour);
    g3.set_cell_alignment(d.month, d.day, ui::flexAlignLeftCenter);
    if (!vacances_[0].empty()) {
      const long n = dates::day_number(d);
      std::string zones;
      for (int z = 0; z < 3; ++z)
        if (vacances_[z].count(n)) zones += static_cast<char>('A' + z);
      if (!zones.empty()) {
        // Each mark takes four characters after the "xxx" that shifts the first to position 4:
        // zones A and C make "AC |", found at 20, and 20 / 4 = 5. A text not found gives 0 and
        // draws nothing.
        const int image = txt::instr(marques_zones, txt::pad_right(zones, 3) + "|") / 4;
        if (image >= 1 && image <= 7) {
          g3.set_cell_picture(d.month, d.day, images_ressources::p14(image));
          g3.set_cell_picture_alignment(d.month, d.day, ui::flexAlignRightCenter);  // beside the day's initial
        }
      }
    }
    if (masque_week_end[js] == '1') g3.set_cell_back_colour(d.month, d.day, gris_week_end);
  }

  const dates::Date aujourdhui = dates::now().date;
  // Done after the day loop so that the mark of today replaces a holiday picture in that cell.
  if (annee == aujourdhui.year) {
    g3.set_cell_picture(aujourdhui.month, aujourdhui.day, images_ressources::recaco());
    g3.set_cell_picture_alignment(aujourdhui.month, aujourdhui.day, ui::flexAlignRightCenter);
  }
}

// Works out the weekday of Label7 and rejects nothing: date_serie carries an impossible date over,
// so 31-02-2025 shows the weekday of 3 March. The padding guarantees at least ten characters for
// the cuts.
void ch_date::valide_date() {
  const std::string t = txt::pad_right(Label7.caption(), 10);
  const dates::Date d = DATE2000::date_serie(nombre(txt::mid(t, 7, 4)), nombre(txt::mid(t, 4, 5)), nombre(txt::mid(t, 1, 2)));
  Label1.set_caption(std::string(" ") + noms_jours[jour_semaine(d)]);
}

void ch_date::clic_grille() {
  const int rang = g3.row(), colonne = g3.col();
  if (rang < 1 || colonne < 1 || g3.text_matrix(rang, colonne).empty()) return;
  Label7.set_caption(dates::format({nombre(Label5.caption()), rang, colonne}));
  valide_date();
}

// The year is read back from the caption, changed and redrawn; the chosen date in Label7 stays,
// even when it belongs to another year.
void ch_date::change_annee(int pas) {
  char annee[16];
  std::snprintf(annee, sizeof annee, "%04d", nombre(Label5.caption()) + pas);
  Label5.set_caption(annee);
  init_g3();
}

void ch_date::change_mois(int pas) {
  const ui::CalendarDate v = MonthView1.value();
  // Day 1 is used because a later day could skip a month: 31 January plus one month would carry
  // over to 3 March in 2025. Month 0 or 13 passes into the neighbouring year.
  const dates::Date d = DATE2000::date_serie(v.year, v.month + pas, 1);
  MonthView1.set_value(vers_calendrier(d));
}

void ch_date::preset(int i) {
  // Index 0, 1, 2 gives an offset of -1, 0, 1 day: yesterday, today, tomorrow.
  Label7.set_caption(dates::format(dates::add_days(dates::now().date, i - 1)));
  valide_date();
}

void ch_date::saisie_date() {
  std::string saisie;
  if (g.mode_tactile != 0 && !version_reglages) {
    // Emptied before datactile opens, so that an old text is not taken for a new entry; when it is
    // still empty afterwards, the date already chosen is kept.
    g.texte_travail.clear();
    ui::the<datactile>().show_modal();
    if (g.texte_travail.empty()) return;
    saisie = g.texte_travail;
  } else {
    boite_message::message("Entrez la date au format jj-mm-aaaa ?", 10129);
    saisie = g.msg_texte;
  }
  // An empty answer from the message box becomes today here, and a refused date becomes today
  // after its message.
  std::string date = DATE2000::normalise_date(saisie);
  if (DATE2000::verifie_date(date) == 0) date = dates::today();
  Label7.set_caption(date);
}

void ch_date::valide() {
  // Normalising again also refreshes g.date_ddmmyy, g.date_ddmmyyyy and g.date_calcul for the date
  // finally chosen.
  g.texte_travail = DATE2000::normalise_date(Label7.caption());
  // The "dd-mm-yyyy" texts cannot be compared as they stand: "02-01-2026" sorts before
  // "31-12-2025". Both are converted first.
  const bool future = CAISSE::date_aaaammjj(g.texte_travail) > CAISSE::date_aaaammjj(dates::today());
  if (!version_reglages && g.refus_date_future == -1 && future) {
    boite_message::message("Vous ne pouvez pas choisir une date supérieure à la date du jour !");
    Label7.set_caption(dates::today());
    valide_date();
    // The form stays open and the refusal stays in force, so the next attempt is checked too.
    return;
  }
  // The refusal serves one opening only; a caller that wants it sets -1 again each time.
  g.refus_date_future = 0;
  unload();
}

void ch_date::annule() {
  g.refus_date_future = 0;
  g.texte_travail.clear();
  unload();
}

void ch_date::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    annule();
  } else if (key_ascii == ui::vbKeyReturn) {
    key_ascii = 0;
    valide();
  }
}

// Only the close box clears the text; clearing it for any mode could also lose the date that
// valide stored just before its own unload.
void ch_date::query_unload(int& cancel, int mode) {
  (void)cancel;
  // Closed by its window's close box: as a cancel.
  if (mode == ui::vbFormControlMenu) g.texte_travail.clear();
}

// Repeats the reset for a way out that passes through neither valide nor annule, so that the
// refusal does not reach the next opening.
void ch_date::unload_event(int& cancel) {
  (void)cancel;
  g.refus_date_future = 0;
}
