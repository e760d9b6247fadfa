/*
 * Builds the overview grid of rental bookings and reacts to its buttons, its arrows and a double
 * click on a row. All the work goes through ouverture, which fills the sorted List1 with the
 * rental articles, sizes the grid and lets init_tab paint headings, names and bookings. Label18
 * holds the first day of the window as a day number: deplace and choisit_date only rewrite it and
 * run ouverture again. The article number travels from List1's item data to a zero-width grid
 * column, where ouvre_ligne finds it before handing over to the article's own planning through
 * g.no_article.
 */
#include "till/rentals/recaconrecap.h"

#include <algorithm>
#include <array>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/ch_date.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/vouchers/places_boutons.h"
#include "till/rentals/locamodu.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr int kJoursRecap = 24;
// Column 0 is the name, 1 to 24 the days, and 25 to 39 have no width; the last of these carries
// the article number. More days than 38 would run into that column.
constexpr int kColonnesRecap = 40;
constexpr int kColonneArticleRecap = 39;
constexpr int kLargeurJourRecap = 480;
constexpr int kLignesMiniRecap = 25;
constexpr int kCoinRecap = 0;  // grid alignment: left, top
constexpr ui::Colour kGrisRecap = 14737632;
constexpr const char* kMoisRecap[] = {"Janvier", "Février", "Mars",      "Avril",   "mai",      "Juin",
                                      "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Décembre"};
constexpr const char* kInitialesRecap[] = {"D", "L", "M", "M", "J", "V", "S"};  // Sunday first
// Indexed like kInitialesRecap, Sunday first, so the marks at positions 0 and 6 are Sunday and
// Saturday.
constexpr const char* kWeekEndRecap = "1000001";

// Seven controls are listed by hand and the other six places are for the two buttons. The table is
// built at compile time, so buttons needing more places than that stop the compilation instead of
// writing past the end.
constexpr auto table_recap = [] {
  std::array<ControlDef, 7 + 6> t{};
  size_t i = 0;
  t[i++] = {"g3", 0, Kind::grid, 120, 120, 15120, 8580, "", {"Arial", 9.75, false}};
  t[i++] = {"Label18", 0, Kind::label, 0, 0, 1200, 300, "", {}, "", {.visible = false}};
  t[i++] = {"List1", 0, Kind::list_box, 0, 0, 3000, 1000, "", {}, "", {.visible = false, .sorted = true}};
  t[i++] = {"Picture1", 0, Kind::picture_box, 0, 0, 1980, 60, "", {}, "", {.visible = false}};
  t[i++] = {"Label1", 0, Kind::label, 2160, 9000, 9000, 600,
            "Cliquez deux fois sur une ligne pour appeler le planning détaillé et saisir une réservation",
            {"Arial", 9.75, true}};
  t[i++] = {"label19", 0, Kind::image, 240, 8880, 720, 720, "", {}, "", {.stretch = true}};
  t[i++] = {"label16", 0, Kind::image, 1200, 8880, 720, 720, "", {}, "", {.stretch = true}};
  for (int k = 0; k < 2; ++k)
    for (const ControlDef& d : places_boutons::place(k, k == 0 ? 14040 : 12840, 9720)) t[i++] = d;
  return t;
}();

// Sunday = 0 ... Saturday = 6.
int jour_semaine_recap(const dates::Date& d) { return dates::weekday(d) % 7; }

// The month names laid over 366 characters, each centred on about the 15th of its month.
std::u32string regle_mois_recap() {
  // Works in UTF-32 so that an accented letter takes one place, hence one day column, and not two
  // bytes.
  std::u32string regle(366, U' ');
  for (int m = 1; m <= 12; ++m) {
    const std::u32string nom = txt::to_u32(kMoisRecap[m - 1]);
    // 1-based start of the name. For March, 30.5 * 2 = 61, plus 15, less half of 4 letters, gives
    // 74: "Mars" covers places 74 to 77.
    const int debut = static_cast<int>(30.5 * (m - 1)) + 15 - static_cast<int>(nom.size() / 2);
    for (size_t k = 0; k < nom.size(); ++k)
      if (debut - 1 + static_cast<int>(k) < 366) regle[debut - 1 + k] = nom[k];
  }
  return regle;
}

// The month and year of the window over the articles' column: "Mars 2025", "Mars - Avril 2025",
// "Décembre 2025 - Janvier 2026" (the ruler names months letter by letter, without the year).
std::string periode_recap(const dates::Date& debut, const dates::Date& fin) {
  const auto mois = [](const dates::Date& d) {
    const std::string nom = kMoisRecap[d.month - 1];
    // Gives "mai" its capital; the other names in the table already have one.
    return txt::ucase(txt::left(nom, 1)) + txt::mid(nom, 2);
  };
  if (debut.month == fin.month && debut.year == fin.year) return mois(debut) + " " + std::to_string(debut.year);
  if (debut.year == fin.year) return mois(debut) + " - " + mois(fin) + " " + std::to_string(fin.year);
  return mois(debut) + " " + std::to_string(debut.year) + " - " + mois(fin) + " " + std::to_string(fin.year);
}

}  // namespace

recaconrecap::recaconrecap() : ui::Form("recaconrecap") {
  set_caption("Planning des Réservations / Locations");
  move(0, 0, gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_recap);
  bt_prog.on_click = [this](int i) { i == 0 ? termine() : choisit_date(); };
  li_prog.on_click = [this](int i) { i == 0 ? termine() : choisit_date(); };
  label19.on_click = [this] { deplace(-kJoursRecap); };
  label16.on_click = [this] { deplace(kJoursRecap); };
  g3.on_dbl_click = [this] { ouvre_ligne(g3.row()); };
}

void recaconrecap::load() { ouverture(); }

// Runs again after each move, date choice or return from a planning, so each step must bear
// repeating. The list and the grid's size have to be ready before init_tab, which relies on both.
void recaconrecap::ouverture() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] { Picture1.set_picture(ressources().Picture3.picture()); });
  // Only an empty caption gets yesterday as first day; later runs keep the window the user has
  // reached.
  if (txt::trim(Label18.caption()).empty())
    Label18.set_caption(std::to_string(dates::day_number(dates::now().date) - 1));
  for (const char* b : {"000:108:Fin", "001:041:Date"}) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([&] {
    label19.set_picture(ressources().fll[2].picture());
    label16.set_picture(ressources().fll[3].picture());
  });
  // Without this, each new run would list the articles a second time.
  List1.clear();
  etape([&] {
    recfile::File& articles = gesart::fichier_articles();
    recfile::File& complements = gesart::fichier_articles_ext();
    // Record 1 is the file's header and article i lies in record i + 1. The smaller of the
    // header's count and the records really there keeps the loop inside the file.
    const int32_t nombre = std::min<long>(enr_article::read(articles, 1).nb_fiches, articles.count() - 1);
    for (int32_t i = 1; i <= nombre; ++i) {
      const enr_article a = enr_article::read(articles, i + 1);
      const enr_article_ext e = enr_article_ext::read(complements, i + 1);
      if (txt::lcase(txt::mid(e.zone_complement, 201, 8)) != "location") continue;
      // A reference that cannot name a rental file is left out without a word for each.
      if (GES_ART::nom_fichier_reference("P_", a.reference, ".wdd").empty()) continue;
      if (!locamodu::ouvre_location_article(i)) continue;
      List1.add_item(txt::pad_right(txt::left(a.designation, 40), 40));
      // The list is sorted, so the new item may have landed anywhere; new_index ties the article
      // number to the right one.
      List1.set_item_data(List1.new_index(), i);
    }
  });
  g3.set_cols(kColonnesRecap);
  // Two heading rows, one row per article and at least one blank row: 30 articles give 33 rows, 10
  // give the minimum of 25.
  g3.set_rows(std::max(List1.list_count() + 3, kLignesMiniRecap));
  g3.set_fixed_rows(2);
  g3.set_fixed_cols(1);
  g3.set_top_row(2);
  etape([&] { init_tab(); });
}

// Repaints the whole grid from Label18 and List1, rereading the booking files. It expects the grid
// already sized and Picture1 already loaded by ouverture.
void recaconrecap::init_tab() {
  const pic::Picture& bande0 = ressources().lisbar[0].picture();
  const pic::Picture& bande1 = ressources().lisbar[1].picture();
  auto bande = [&](int n) -> const pic::Picture& { return n % 2 == 0 ? bande0 : bande1; };
  g3.clear();
  g3.set_cell_picture(0, 0, bande0);
  g3.set_cell_back_colour(1, 0, 16777215);
  for (int c = 1; c < kColonnesRecap; ++c) g3.set_col_width(c, c <= kJoursRecap ? kLargeurJourRecap : 0);
  // The name column takes what the days leave: with the table's width of 15120, 15120 - 280 - 24 *
  // 480 = 3320.
  g3.set_col_width(0, g3.width() - 280 - kJoursRecap * kLargeurJourRecap);
  g3.set_col_alignment(0, ui::flexAlignLeftCenter);
  g3.set_row_height(0, 450);
  g3.set_row_height(1, 360);
  for (int r = 2; r < g3.rows(); ++r) g3.set_row_height(r, 330);

  const long premier = static_cast<long>(txt::val(Label18.caption()));
  const dates::Date d0 = dates::from_day_number(premier);
  const std::u32string regle = regle_mois_recap();
  // Shifts a column number to its place in the month ruler. A window starting on 1 March gives
  // 91.5 + 1 - 30, cut to 62, so column 12 reads place 74, the "M" of "Mars". The ruler does not
  // wrap: places past 366 show a blank.
  const int decalage = static_cast<int>(d0.month * 30.5 + d0.day - 30);
  g3.set_text_matrix(0, 0, " " + periode_recap(d0, dates::from_day_number(premier + kJoursRecap - 1)));
  for (int c = 1; c <= kJoursRecap; ++c) {
    const dates::Date d = dates::from_day_number(premier + c - 1);
    const int p = c + decalage;  // 1-based in the ruler
    g3.set_text_matrix(0, c, p >= 1 && p <= 366 ? txt::from_u32(regle.substr(p - 1, 1)) : "");
    g3.set_cell_font(0, c, ui::Font{g3.font().name, 16, true});
    g3.set_cell_fore_colour(0, c, 128);
    g3.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    // The band follows the month's parity, so it changes where a new month starts, December to
    // January included.
    g3.set_cell_picture(0, c, bande(d.month));
    g3.set_cell_picture_alignment(0, c, ui::flexAlignLeftBottom);
    g3.set_text_matrix(1, c, txt::zeros(d.day, 2));
    g3.set_cell_font(1, c, ui::Font{g3.font().name, 12, false});
    g3.set_cell_alignment(1, c, ui::flexAlignCenterCenter);
    // Samples the strip 60 twips per day, so day 31 reads at 1860, within its width of 1980. A
    // result of 0 or less leaves the cell's colour alone.
    const ui::Colour jour = Picture1.point(d.day * 60, 1);
    if (jour > 0) g3.set_cell_back_colour(1, c, jour);
  }

  // Put back after the loop, so that what the article and rental reads leave in this global does
  // not outlast the painting.
  const int32_t garde = g.article_trouve;
  for (int k = 0; k < List1.list_count(); ++k) {
    // List index k and grid row k + 2 must stay in step, as rows 0 and 1 are headings.
    const int r = k + 2;
    const int32_t i = List1.item_data(k);
    const enr_article a = enr_article::read(gesart::fichier_articles(), i + 1);
    g3.set_text_matrix(r, 0, " " + txt::trim(a.designation));
    g3.set_cell_font(r, 0, ui::Font{g3.font().name, 12, false});
    g3.set_text_matrix(r, kColonneArticleRecap, std::to_string(i));
    for (int c = 1; c <= kJoursRecap; ++c) {
      const dates::Date d = dates::from_day_number(premier + c - 1);
      const int js = jour_semaine_recap(d);
      g3.set_text_matrix(r, c, kInitialesRecap[js]);
      g3.set_cell_font(r, c, ui::Font{g3.font().name, 7, false});
      g3.set_cell_alignment(r, c, kCoinRecap);
      // The grey goes on before the bookings are read, so that a booked weekend day ends up in its
      // booking's colour.
      if (kWeekEndRecap[js] == '1') g3.set_cell_back_colour(r, c, kGrisRecap);
    }
    // The row keeps its name and day initials, just without bookings.
    if (!locamodu::ouvre_location_article(i)) continue;
    recfile::File& f = locamodu::fichier_location();
    const int32_t nombre = std::min<long>(enr_memo_court::read(f, 1).numero, f.count() - 1);
    for (int32_t n = 1; n <= nombre; ++n) {
      const enr_memo_court l = enr_memo_court::read(f, n + 1);
      if (l.zone_253 == "A") continue;
      // Only the window's days are painted; a later booking paints over an earlier one.
      const long debut = std::max(locamodu::premier_jour(l), premier);
      const long fin = std::min(locamodu::dernier_jour(l), premier + kJoursRecap - 1);
      // With a window of days 1000 to 1023, a booking from 995 to 1002 is cut to 1000 to 1002 and
      // paints columns 1 to 3. One wholly outside ends up with its start after its end, and the
      // loop does nothing.
      for (long e = debut; e <= fin; ++e) g3.set_cell_back_colour(r, static_cast<int>(e - premier) + 1, l.couleur);
    }
  }
  g.article_trouve = garde;
  locamodu::fichier_location().close();
  // Covers the blank rows under the last article too, so the alternating bands run to the bottom.
  for (int r = 2; r < g3.rows(); ++r) {
    g3.set_cell_picture(r, 0, bande(r));
    g3.set_cell_picture_alignment(r, 0, ui::flexAlignLeftBottom);
  }
}

// A step equal to the window's length leaves neither gap nor overlap: from 1000 to 1023, one step
// on shows 1024 to 1047.
void recaconrecap::deplace(int jours) {
  Label18.set_caption(std::to_string(static_cast<long>(txt::val(Label18.caption())) + jours));
  ouverture();
}

void recaconrecap::choisit_date() {
  // g.texte_travail carries the answer back from the date dialog. It is emptied first so that an
  // old text cannot pass for a date, and again after reading because other screens, the planning
  // among them, read the same global.
  g.texte_travail.clear();
  ui::the<ch_date>().show_modal();
  const std::string reponse = txt::trim(g.texte_travail);
  g.texte_travail.clear();
  dates::Date d;
  // No answer, or one that is not a date, leaves window and grid as they were.
  if (reponse.empty() || !dates::parse(reponse, d)) return;
  Label18.set_caption(std::to_string(dates::day_number(d)));
  ouverture();
}

void recaconrecap::ouvre_ligne(int ligne) {
  if (ligne < 2 || ligne >= g3.rows()) return;
  // The blank rows under the articles have nothing in this column, which reads as 0 and is ignored
  // below.
  const auto a = static_cast<int32_t>(txt::val(g3.text_matrix(ligne, kColonneArticleRecap)));
  if (a == 0) return;
  g.no_article = a;
  // Opened from here the planning offers its invoicing.
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("recacon");
  // A ticket was handed back: the screen closes without a rebuild, and the answer stays in the
  // global, not cleared here.
  if (g.reponse_location == "#RRC#RECUPRS#") {
    unload();
    return;
  }
  // Bookings may have been added, changed or erased in the planning, so everything is read again.
  ouverture();
}

void recaconrecap::termine() { unload(); }
