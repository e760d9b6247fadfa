/*
 * Shows one article's bookings as a year planning, a row per month and a column per day, and edits
 * the chosen booking in a panel below it. `ouverture` reads the article, opens its rental file and
 * redraws the grid; it runs on loading, on a change of year and after a save or an erase. A double
 * click finds or creates a booking, and `affiche_resa` copies it into `location_` and the labels,
 * which the panel's actions then change. `sauve_donn` writes that state back under the file's
 * lock. Invoicing saves first, then leaves the ticket lines and tax totals in shared globals and
 * closes the form.
 */
#include "till/rentals/recacon.h"

#include <algorithm>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/gesart.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images_ressources.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/vouchers/places_boutons.h"
#include "till/rentals/facture_location.h"
#include "till/rentals/locamodu.h"

namespace {

using boite_message::message;
using etapes::etape;
using ui::ControlDef;
using ui::Kind;

// The longest booking the panel offers, in days. The length is stored on two digits at the end of
// `zone_241`, so this limit has to stay below 100.
constexpr int kJoursRecacon = 60;
constexpr int kLargeurJourRecacon = 450;
constexpr int kHautFrameRecacon = 7080;
constexpr int kCoinRecacon = 0;  // grid alignment: left, top
constexpr ui::Colour kGrisRecacon = 14737632;
constexpr const char* kMoisRecacon[] = {" Janv", " Fev",   " Mars", " Avril", " Mai", " Juin",
                                        " Juill", " Aout", " Sept", " Oct",   " Nov", " Dec"};
constexpr const char* kInitialesRecacon[] = {"D", "L", "M", "M", "J", "V", "S"};  // Sunday first
// Indexed by the same Sunday-first number as the initials above: positions 0 and 6 hold '1', so
// Sunday and Saturday get the grey background.
constexpr const char* kWeekEndRecacon = "1000001";
constexpr const char* kTraiteeRecacon = "Cette réservation a deja été traitée !";
constexpr const char* kEncaisseeRecacon = "Vous avez déja encaissé cette réservation, ";

constexpr ui::Style kCacheRecacon{.visible = false};
constexpr ui::Style kCentreRecacon{.alignment = ui::vbCenter};

struct LegendeRecacon {
  const char* texte;
  int gauche, haut, largeur;
};
// Eight captions for the `Label4` array. `table_recacon` and the constructor both loop to a
// literal 8, so an added caption needs both loops changed.
constexpr LegendeRecacon kLegendesRecacon[] = {
    {" Date de départ", 240, 7440, 1740},  {" Nb de jours", 3840, 7440, 1260},   {" Date de retour", 6240, 7440, 1560},
    {" Nom", 240, 7920, 1740},             {" Téléphone", 240, 8400, 1740},     {" Infos / Acompte", 240, 8880, 1740},
    {"déja payé", 6240, 9360, 1080},       {"Solde Restant", 8760, 9360, 1440}};

// Builds the control table on the first call and returns the same vector afterwards. The tops of
// the panel's controls are on the form's scale, not the frame's: the frame starts at 7080 and the
// first row of fields at 7440.
const std::vector<ControlDef>& table_recacon() {
  static const std::vector<ControlDef> t = [] {
    constexpr ui::FontDef normal{"Arial", 10, false};
    constexpr ui::FontDef gras{"Arial", 10, true};
    std::vector<ControlDef> v = {
        {"Label2", 0, Kind::label, 240, 120, 8400, 420, "", {"Arial", 14, true}},
        {"Label3", 0, Kind::label, 8880, 180, 1800, 330, "", gras},
        {"bt_retour", 0, Kind::image, 11400, 60, 675, 570, "", {}, "", {.stretch = true}},
        {"Label1", 0, Kind::label, 12180, 120, 1380, 420, "0000", {"Arial", 14, true}, "", kCentreRecacon},
        {"bt_suite", 0, Kind::image, 13680, 60, 675, 570, "", {}, "", {.stretch = true}},
        {"g3", 0, Kind::grid, 120, 720, 15120, 5850, "", {"Arial", 9.75, true}},
        {"Label16", 0, Kind::label, 240, 6660, 12000, 300,
         "Cliquez deux fois sur le planning pour créer, modifier ou effacer une réservation", gras},
        {"Label6", 0, Kind::label, 0, 0, 600, 300, "", {}, "", kCacheRecacon},
        {"Label21", 0, Kind::label, 0, 0, 600, 300, "", {}, "", kCacheRecacon},
        {"Frame1", 0, Kind::frame, 30, kHautFrameRecacon, 13800, 3930, "", gras, "", kCacheRecacon},
    };
    for (int k = 0; k < 8; ++k) {
      const LegendeRecacon& l = kLegendesRecacon[k];
      v.push_back({"Label4", k, Kind::label, l.gauche, l.haut, l.largeur, 300, l.texte, gras});
    }
    const std::vector<ControlDef> champs = {
        {"Label8", 0, Kind::label, 2040, 7440, 1500, 300, "", normal},
        {"Combo1", 0, Kind::combo_box, 5160, 7410, 900, 330, "", normal},
        {"Label11", 0, Kind::label, 7860, 7440, 1500, 300, "", normal},
        {"Text1", 0, Kind::text_box, 2040, 7890, 7200, 360, "", normal, "", {.max_length = 60}},
        {"Text2", 0, Kind::text_box, 2040, 8370, 3000, 360, "", normal, "", {.max_length = 15}},
        {"Text3", 0, Kind::text_box, 2040, 8850, 7200, 360, "", normal, "", {.max_length = 60}},
        {"Label20", 0, Kind::label, 2040, 9360, 1200, 300, "", gras, "", {.alignment = ui::vbRightJustify}},
        {"Label19", 0, Kind::label, 3300, 9360, 1020, 300, "", normal, "", kCentreRecacon},
        {"Label18", 0, Kind::label, 4380, 9360, 1500, 300, "", gras},
        {"Label23", 0, Kind::label, 7380, 9360, 1260, 300, "", gras},
        {"Label25", 0, Kind::label, 10260, 9360, 1380, 300, "", gras},
        {"Shape2", 0, Kind::shape, 9600, 7380, 900, 420, ""},
        {"Picture2", 0, Kind::picture_box, 10680, 7380, 915, 615, "", {}, "", {.border_style = 0}},
        {"Image6", 0, Kind::image, 11880, 7380, 480, 480, "", {}, "", {.stretch = true}},
        {"Label15", 0, Kind::label, 240, 10260, 5040, 600, "Cliquez sur Valider ou effacer pour retourner au planning",
         {"Arial", 8.25, true}},
    };
    v.insert(v.end(), champs.begin(), champs.end());
    // The panel's buttons: the customer and the price at the left, invoicing in the middle,
    // Valider and the erase at the right; "Fin" outside the panel.
    const std::pair<int, int> places[] = {{0, 8280}, {2, 11280}, {3, 12480}, {4, 6600}, {5, 5400}};
    for (const auto& [index, gauche] : places)
      for (const ControlDef& d : places_boutons::place(index, gauche, 9720)) v.push_back(d);
    for (const ControlDef& d : places_boutons::place(1, 14040, 9720)) v.push_back(d);
    return v;
  }();
  return t;
}

std::string jour_recacon(long n) { return dates::format(dates::from_day_number(n)); }
// The trailing space is part of the caption. Amounts shown in labels are read back with
// `txt::val`, and trimmed where they are put into a message.
std::string montant_recacon(double m) { return formate_montant(m, g.format_montant) + " "; }

// Sunday = 0 ... Saturday = 6.
int jour_semaine_recacon(const dates::Date& d) { return dates::weekday(d) % 7; }

}  // namespace

recacon::recacon() : ui::Form("recacon") {
  set_caption("Planning des Réservations / Locations");
  move(0, 0, gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_recacon());
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label8, &Combo1, &Label11, &Text1, &Text2, &Text3,
                                                             &Label20, &Label19, &Label18, &Label23, &Label25,
                                                             &Shape2, &Picture2, &Image6, &Label15})
    c->set_holder(&Frame1);
  for (int k = 0; k < 8; ++k) Label4[k].set_holder(&Frame1);
  // Index 1, the "Fin" button, is left out on purpose: it must stay usable while the panel is
  // hidden, whereas the others follow `Frame1`.
  for (int i : {0, 2, 3, 4, 5})
    for (ui::Control* c : std::initializer_list<ui::Control*>{&bt_prog[i], &im_prog[i], &li_prog[i]})
      c->set_holder(&Frame1);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  g3.on_dbl_click = [this] { ouvre_jour(g3.row(), g3.col()); };
  Combo1.on_click = [this] { ajuste_retour(); };
  Picture2.on_mouse_down = [this](const ui::MouseArgs& m) { choisit_couleur(m.x, m.y); };
  bt_retour.on_click = [this] { change_annee(-1); };
  bt_suite.on_click = [this] { change_annee(1); };
}

// Draws the colour chart that `choisit_couleur` samples: 6 by 4 squares on a 10-pixel pitch, each
// 9 pixels wide with a 1-pixel grey line between. The last square (r = 3, c = 5) starts at 51, 31
// and ends at 59, 39, which fits the 61 by 41 picture.
pic::Picture recacon::palette() {
  static constexpr pic::Colour couleurs[4][6] = {
      {pic::rgb(255, 188, 255), pic::rgb(255, 102, 0), pic::rgb(115, 255, 140), pic::rgb(192, 192, 192),
       pic::rgb(0, 128, 128), pic::rgb(150, 150, 150)},
      {pic::rgb(255, 0, 0), pic::rgb(255, 153, 0), pic::rgb(153, 204, 0), pic::rgb(51, 153, 102),
       pic::rgb(51, 204, 204), pic::rgb(51, 102, 255)},
      {pic::rgb(255, 0, 255), pic::rgb(255, 204, 0), pic::rgb(255, 255, 0), pic::rgb(0, 255, 0),
       pic::rgb(0, 255, 255), pic::rgb(0, 204, 255)},
      {pic::rgb(255, 153, 204), pic::rgb(255, 204, 153), pic::rgb(255, 255, 153), pic::rgb(204, 255, 204),
       pic::rgb(204, 255, 255), pic::rgb(255, 255, 255)}};
  pic::Picture p(61, 41, pic::rgb(192, 192, 192));
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 6; ++c) p.rectangle(1 + 10 * c, 1 + 10 * r, 9, 9, couleurs[r][c], true);
  return p;
}

void recacon::load() {
  // The opener's request is kept in the hidden `Label21`, because `g.texte_travail` is reused
  // later by the customer search. "NO" removes the invoicing button and also blocks its action in
  // `bouton`. It has to be set before `ouverture`, which decides whether to show that button.
  if (g.texte_travail == "#NOFFF") Label21.set_caption("NO");
  etape([&] { Picture2.set_picture(palette()); });
  etape([&] {
    bt_retour.set_picture(images_ressources::bt_retour());
    bt_suite.set_picture(images_ressources::bt_suite());
  });
  ouverture();
}

// Safe to run repeatedly: the year is set and the day list filled on the first pass alone, so a
// redraw keeps the displayed year. The order matters: the rental file must be open and the year
// known before `init_tab`, and `init_g3` must come before it because it clears the grid. The last
// step unlocks the planning that `affiche_resa` locked.
void recacon::ouverture() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : {"001:108:Fin", "002:124:Valider", "003:133:Effacer", "004:115:Tarifs", "005:127:Client"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  if (Label21.caption() != "NO") etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:045:Facturer"); });
  etape([&] {
    const enr_article a = enr_article::read(gesart::fichier_articles(), g.no_article + 1);
    Label2.set_caption(txt::trim(a.designation));
    prix_article_ = a.prix_vente;
  });
  Label3.set_caption(txt::replace(dates::today(), "-", "/"));
  Label20.set_caption(montant_recacon(prix_article_));
  etape([&] { locamodu::ouvre_location_article(g.no_article); });
  // The table starts the caption at "0000", which reads as 0 and stands for "no year chosen yet".
  if (txt::val(Label1.caption()) == 0) Label1.set_caption(txt::zeros(dates::now().date.year, 4));
  if (Combo1.list_count() == 0)
    for (int k = 1; k <= kJoursRecacon; ++k) Combo1.add_item(std::to_string(k));
  etape([&] { init_g3(); });
  etape([&] { init_tab(); });
  bloc_zones(true);
}

void recacon::init_g3() {
  g3.clear();
  g3.set_rows(13);
  g3.set_cols(32);
  g3.set_fixed_rows(1);
  g3.set_fixed_cols(1);
  g3.set_row_height(0, 330);
  for (int m = 1; m <= 12; ++m) g3.set_row_height(m, 450);
  // The grid's border and scroll-bar margin stay free, so that the whole year shows without
  // scrolling.
  g3.set_col_width(0, g3.width() - 280 - 31 * kLargeurJourRecacon);
  g3.set_col_alignment(0, ui::flexAlignLeftCenter);
  for (int c = 1; c <= 31; ++c) {
    g3.set_col_width(c, kLargeurJourRecacon);
    g3.set_text_matrix(0, c, std::to_string(c));
    g3.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  for (int m = 1; m <= 12; ++m) {
    g3.set_text_matrix(m, 0, kMoisRecacon[m - 1]);
    g3.set_cell_font(m, 0, ui::Font{g3.font().name, 12, g3.font().bold});
  }
}

// Fills the grid for the displayed year and rebuilds two lookup strings. `liste_jours_` maps a day
// number to its month and day, and `liste_resa_` maps a month and day to a booking number. Both
// rely on fixed-width digits, since their readers use character offsets. Cells with no date, such
// as 30 February, stay blank, which is how `ouvre_jour` recognises them.
void recacon::init_tab() {
  const int annee = static_cast<int>(txt::val(Label1.caption()));
  liste_jours_.clear();
  liste_resa_.clear();
  const dates::Date debut{annee, 1, 1};
  const int jours = dates::is_leap(annee) ? 366 : 365;
  const ui::Font petite{g3.font().name, 7, false};
  for (int k = 0; k < jours; ++k) {
    const dates::Date d = dates::add_days(debut, k);
    const int js = jour_semaine_recacon(d);
    g3.set_text_matrix(d.month, d.day, kInitialesRecacon[js]);
    g3.set_cell_font(d.month, d.day, petite);
    g3.set_cell_alignment(d.month, d.day, kCoinRecacon);
    liste_jours_ += "[" + txt::zeros(dates::day_number(d), 5) + ":" + txt::zeros(d.month, 2) + txt::zeros(d.day, 2);
    if (kWeekEndRecacon[js] == '1') g3.set_cell_back_colour(d.month, d.day, kGrisRecacon);
  }
  // Today's cell gets the marker picture when the displayed year contains it; otherwise the search
  // gives 0. In an entry such as "[12345:0307" found at p, the month "03" is at p + 7 and the day
  // "07" at p + 9.
  const int p = txt::instr(liste_jours_, "[" + txt::zeros(dates::day_number(dates::now().date), 5));
  if (p > 0) {
    const int m = static_cast<int>(txt::val(txt::mid(liste_jours_, p + 7, 2)));
    const int j = static_cast<int>(txt::val(txt::mid(liste_jours_, p + 9, 2)));
    etape([&] { g3.set_cell_picture(m, j, images_ressources::recaco()); });
    g3.set_cell_picture_alignment(m, j, ui::flexAlignRightCenter);
  }

  recfile::File& f = locamodu::fichier_location();
  if (!f.is_open()) return;
  const long premier = dates::day_number(debut), dernier = premier + jours - 1;
  // The first record of the file holds the number of bookings, so booking r is record r + 1. The
  // count is also limited by the records present, so that a header larger than the file does not
  // lead to reads past its end.
  const int32_t nombre = std::min<long>(enr_memo_court::read(f, 1).numero, f.count() - 1);
  for (int32_t r = 1; r <= nombre; ++r) {
    const enr_memo_court l = enr_memo_court::read(f, r + 1);
    if (l.zone_253 == "A") continue;
    // Only the days of the displayed year can be painted.
    for (long d = std::max(locamodu::premier_jour(l), premier); d <= std::min(locamodu::dernier_jour(l), dernier); ++d) {
      const dates::Date jour = dates::from_day_number(d);
      g3.set_cell_back_colour(jour.month, jour.day, l.couleur);
      liste_resa_ += "[" + txt::zeros(jour.month, 2) + txt::zeros(jour.day, 2) + ":" + txt::zeros(r, 5);
    }
  }
}

// Locks or frees the grid and the year arrows together. They are locked while the panel is open,
// so that `Label6` and `location_` keep referring to the booking on screen.
void recacon::bloc_zones(bool actif) {
  g3.set_enabled(actif);
  bt_retour.set_enabled(actif);
  bt_suite.set_enabled(actif);
}

long recacon::premier_jour() const { return locamodu::premier_jour(location_); }
// The booking number is held in the hidden `Label6`. It is 0 until a day has been opened, and
// callers add 1 to get the record.
int recacon::rang() const { return static_cast<int>(txt::val(Label6.caption())); }

// Opens the booking that covers the clicked day, or creates a one-day booking when the day is
// free. Headings and blank cells are ignored. A booking whose status is no longer a blank is
// refused with a message, and the panel stays closed.
void recacon::ouvre_jour(int ligne, int colonne) {
  if (ligne < 1 || colonne < 1 || ligne >= g3.rows() || colonne >= g3.cols()) return;
  if (txt::trim(g3.text_matrix(ligne, colonne)).empty()) return;
  const long d = dates::day_number({static_cast<int>(txt::val(Label1.caption())), ligne, colonne});
  recfile::File& f = locamodu::fichier_location();
  if (!f.is_open()) return;
  int32_t r = 0;
  // The search returns the first match, so when several bookings cover the day the lowest number
  // is opened. In "[0307:00012" found at p, the booking number "00012" starts at p + 6.
  const int p = txt::instr(liste_resa_, "[" + txt::zeros(ligne, 2) + txt::zeros(colonne, 2) + ":");
  if (p > 0) {
    r = static_cast<int32_t>(txt::val(txt::mid(liste_resa_, p + 6, 5)));
  } else {
    enr_memo_court nouvelle = locamodu::location_vierge();
    nouvelle.couleur = locamodu::couleur_nouvelle_location;
    // `zone_241` holds the first day on five digits, the last day on five digits and the length on
    // two. A new booking on day 12345 gives "123451234501".
    nouvelle.zone_241 = txt::zeros(d, 5) + txt::zeros(d, 5) + "01";
    locamodu::ecrit_montant(nouvelle, locamodu::zone::prix_jour, prix_article_);
    // The record is written before the panel opens, because the panel and its save work from an
    // existing booking number. A negative result means that none was added.
    r = locamodu::ajoute_location(nouvelle);
    if (r < 0) return;
  }
  Label6.set_caption(std::to_string(r));
  const enr_memo_court l = enr_memo_court::read(f, r + 1);
  if (locamodu::lit_zone(l, locamodu::zone::statut_location) != " ") {
    message(kTraiteeRecacon);
    return;
  }
  affiche_resa();
}

// Loads the booking chosen in `Label6` into `location_` and the panel. The price, the cashed
// amount and the length must be in place before `ajuste_retour`, which computes the totals and
// dates from them.
void recacon::affiche_resa() {
  bloc_zones(false);
  Frame1.move(30, kHautFrameRecacon);
  location_ = enr_memo_court::read(locamodu::fichier_location(), rang() + 1);
  Text1.set_text(txt::trim(locamodu::lit_zone(location_, locamodu::zone::nom)));
  Text2.set_text(txt::trim(locamodu::lit_zone(location_, locamodu::zone::telephone)));
  Text3.set_text(txt::trim(locamodu::lit_zone(location_, locamodu::zone::infos)));
  const double prix = locamodu::lit_montant(location_, locamodu::zone::prix_jour);
  // A stored price of 0 counts as "not set" and is replaced by the article's selling price; the
  // next save then stores that price in the booking.
  Label20.set_caption(montant_recacon(prix != 0 ? prix : prix_article_));
  const double encaisse = locamodu::lit_montant(location_, locamodu::zone::montant_encaisse);
  Label23.set_caption(montant_recacon(encaisse));
  // Once money has been cashed the length can no longer be changed, in line with the refusals in
  // `change_tarif` and `efface_reservation`.
  Combo1.set_enabled(encaisse == 0);
  etape([&] { Image6.set_picture(encaisse != 0 ? ressources().p11[152].picture() : ressources().vide.picture()); });
  Shape2.set_fill_style(0);
  Shape2.set_fill_colour(location_.couleur);
  Label8.set_caption(jour_recacon(premier_jour()));
  // List index 0 stands for one day. The clamp keeps a stored length outside 1 to 60 from
  // selecting an entry the list does not have.
  Combo1.set_list_index(std::clamp(locamodu::nombre_jours(location_), 1, kJoursRecacon) - 1);
  ajuste_retour();
  Frame1.set_visible(true);
  Frame1.zorder(0);
}

// Recomputes everything that depends on the length or the price, so it has to run after either
// changes. For 3 days at 12.50 with 10.00 already cashed, the total is 37.50 and the balance
// 27.50.
void recacon::ajuste_retour() {
  const int n = std::max(Combo1.list_index(), 0) + 1;
  Label19.set_caption(" x " + std::to_string(n) + " = ");
  // The total is formatted and read back so that it is rounded like the displayed amounts; the
  // balance is then taken from the rounded figure.
  const double total = txt::val(formate_montant(n * txt::val(Label20.caption()), g.format_montant));
  Label18.set_caption(montant_recacon(total));
  Label25.set_caption(montant_recacon(total - txt::val(Label23.caption())));
  // The return date is the day after the last rented day. With first day 12345 and 3 days, the
  // label shows day 12348, while `zone_241` stores 12347 as the last day and "03" as the length.
  Label11.set_caption(jour_recacon(premier_jour() + n));
  location_.zone_241 = txt::left(txt::pad_right(location_.zone_241, 12), 5) + txt::zeros(premier_jour() + n - 1, 5) +
                       txt::zeros(n, 2);
}

// Returns false, after a message, when the lock is not obtained, the number is out of range or the
// write fails. Callers must then stop, leaving the panel open with what was typed.
bool recacon::sauve_donn() {
  const int r = rang();
  recfile::File& f = locamodu::fichier_location();
  // Re-read under the lock: the state another post gave the booking meanwhile (started,
  // returned, erased) stays; the panel writes its own fields over it.
  auto verrou = f.lock();
  bool ecrit = false;
  if (verrou.owns() && r >= 1 && r + 1 <= f.count()) {
    enr_memo_court l = enr_memo_court::read(f, r + 1);
    locamodu::ecrit_zone(l, locamodu::zone::nom, txt::trim(Text1.text()));
    locamodu::ecrit_zone(l, locamodu::zone::telephone, txt::trim(Text2.text()));
    locamodu::ecrit_zone(l, locamodu::zone::infos, txt::trim(Text3.text()));
    locamodu::ecrit_montant(l, locamodu::zone::prix_jour, txt::val(Label20.caption()));
    locamodu::ecrit_montant(l, locamodu::zone::montant_encaisse, txt::val(Label23.caption()));
    // These three fields have no text box to read: `ajuste_retour`, `choisit_couleur` and
    // `cherche_client` change them in `location_`, and this is where they reach the file.
    l.zone_241 = location_.zone_241;
    l.couleur = location_.couleur;
    l.cle = location_.cle;
    ecrit = l.write(f, r + 1);
    // `location_` takes the merged record after a successful write alone, so a failure leaves the
    // panel's working copy as it was.
    if (ecrit) location_ = l;
  }
  if (!ecrit) message("La réservation n'a pas pu être enregistrée !" + g.crlf + f.error());
  return ecrit;
}

void recacon::valide_reservation() {
  if (!sauve_donn()) return;
  Frame1.set_visible(false);
  ouverture();
}

// Erasing marks the record "A" instead of removing it, so the other bookings keep their numbers.
// The record is read again under the lock, so the rest of it is written back as it stands in the
// file, without the panel's unsaved changes. A booking with a cashed amount is refused.
void recacon::efface_reservation() {
  if (txt::val(Label23.caption()) != 0) {
    message(std::string(kEncaisseeRecacon) + "vous ne poouvez plus l'annuler !");
    return;
  }
  message("ON|Confirmez l'effacement de cette réservation ?", 4);
  // 6 is the "Yes" answer of a standard message box; any other answer abandons the action.
  if (g.msg_reponse != 6) return;
  recfile::File& f = locamodu::fichier_location();
  auto verrou = f.lock();
  enr_memo_court l = enr_memo_court::read(f, rang() + 1);
  l.zone_253 = "A";
  if (!verrou.owns() || !l.write(f, rang() + 1)) {
    message("La réservation n'a pas pu être effacée !");
    return;
  }
  Frame1.set_visible(false);
  ouverture();
}

// Changes the daily price on the panel; the file gets it at the next `sauve_donn`. An empty entry
// keeps the current price, 0 is accepted, and a negative or unreadable entry is refused.
void recacon::change_tarif() {
  if (txt::val(Label23.caption()) != 0) {
    message(std::string(kEncaisseeRecacon) + "modification impossible !");
    return;
  }
  const std::string prix = txt::trim(Label20.caption());
  message("ON|Confirmez la modification du tarif unitaire de " + prix + " " + g.devise_libelle + " ?", 4);
  if (g.msg_reponse != 6) return;
  message("Saisissez le tarif unitaire ?|" + prix, 129);
  if (!txt::trim(g.msg_texte).empty()) {
    const std::optional<double> tarif = txt::nombre_saisi(g.msg_texte);
    if (!tarif || *tarif < 0) {
      message("Tarif incorrect !");
      return;
    }
    Label20.set_caption(montant_recacon(*tarif));
  }
  ajuste_retour();
}

// The customer screen answers through `g.texte_travail`, which is emptied beforehand so that an
// old value is not taken for an answer, and again afterwards. A blank answer removes the link to
// the customer but leaves the typed name and telephone.
void recacon::cherche_client() {
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("lit_cli");
  const std::string reponse = g.texte_travail;
  g.texte_travail.clear();
  if (txt::trim(reponse).empty()) {
    location_.cle.clear();
    return;
  }
  // The customer's record number is read from character 82 of the answer onwards.
  const auto k = static_cast<int32_t>(txt::val(txt::mid(reponse, 82)));
  const enr_fiche c = GES_CLI::lit_fiche_client(k);
  location_.cle = c.code;
  Text1.set_text(txt::trim(c.nom) + " " + txt::trim(c.adresse_3));
  Text2.set_text(txt::trim(c.telephone));
}

void recacon::choisit_couleur(int x, int y) {
  const ui::Colour c = Picture2.point(x, y);
  // A negative colour means that the point lies outside the picture.
  if (c < 0) return;
  location_.couleur = c;
  Shape2.set_fill_colour(c);
}

// Sets the new year first, then redraws. `ouverture` reads the year from this caption, and
// article, bookings and today's marker are all refreshed with it.
void recacon::change_annee(int pas) {
  Label1.set_caption(txt::zeros(static_cast<long>(txt::val(Label1.caption())) + pas, 4));
  ouverture();
}

void recacon::ferme_planning() {
  locamodu::fichier_location().close();
  unload();
}

// Turns all or part of the balance into a ticket. The checks and the building of the lines come
// before the save, so a refusal there leaves the file untouched. The cashed amount is not changed
// here, since the ticket is not yet printed.
void recacon::facture() {
  const double solde = txt::val(Label25.caption());
  // The amounts are compared as formatted text, so a remainder too small to be displayed counts as
  // nothing left to pay.
  if (formate_montant(solde, g.format_montant) == formate_montant(0, g.format_montant)) {
    message("Il ne reste rien à regler sur cette réservation !");
    return;
  }
  message("Vous allez générer le ticket pour cette réservation, une fois le ticket imprimé vous ne pourrez plus "
          "modifier les tarifs ni le nb de jours, entrez le montant à facturer ?|" +
              txt::trim(Label25.caption()),
          129);
  if (txt::trim(g.msg_texte).empty()) return;
  const std::optional<double> saisi = txt::nombre_saisi(g.msg_texte);
  const double montant = saisi ? txt::val(formate_montant(*saisi, g.format_montant)) : 0;
  // A part payment is allowed: with a balance of 27.50, 20 is accepted and 30 refused. The tiny
  // margin stops floating-point error from rejecting an entry equal to the balance.
  if (!saisi || montant <= 0 || montant > solde + 1e-9) {
    message("Montant incorrect !");
    return;
  }
  message("ON|Confirmez la facturation de " + formate_montant(montant, g.format_montant) + " sur cette réservation ?",
          4);
  if (g.msg_reponse != 6) return;

  const enr_article a = enr_article::read(gesart::fichier_articles(), g.no_article + 1);
  facture_location::Facture fa;
  fa.designation = txt::pad_right(a.designation, 40);
  fa.reference = a.reference;
  fa.code_famille = a.code_famille;
  // The rates are indexed by the family's letter, with 'A' at 0.
  fa.taux = g.tab_taux_tva[facture_location::lettre_famille(a.code_famille) - 'A'];
  fa.prix_jour = txt::val(Label20.caption());
  fa.jours = Combo1.list(std::max(Combo1.list_index(), 0));
  fa.total = txt::val(Label18.caption());
  fa.encaisse = txt::val(Label23.caption());
  fa.montant = montant;
  fa.client = facture_location::rang_client(location_.cle);
  fa.utilisateur = g.utilisateur_courant;
  fa.date = dates::today();
  std::string erreur;
  const std::vector<std::string> lignes = facture_location::lignes_ticket(fa, erreur);
  if (lignes.empty()) {
    message(erreur);
    return;
  }
  // The booking is saved as the panel shows it (a booking that cannot be written hands nothing
  // over); the amount joins its cashed amount once the ticket is in the sales journal.
  if (!sauve_donn()) return;
  // Registers the article, booking, customer code and amount that await the ticket. It follows the
  // save so that nothing is pending for a booking that could not be written.
  locamodu::attend_ticket({g.no_article, rang(), location_.cle, montant, 0});
  ui::ListBox& transfert = ressources().List1;
  transfert.clear();
  for (const std::string& l : lignes) transfert.add_item(l);
  // The ticket carries a single rate, placed in slot 1. The arrays are cleared first so that
  // totals from an earlier ticket do not remain in the other slots.
  g.nb_taux_presents = 1;
  g.taux_presents.fill(0);
  g.cumul_tva_base.fill(0);
  g.cumul_tva_taxe.fill(0);
  g.taux_presents[1] = fa.taux;
  g.cumul_tva_base[1] = facture_location::base_hors_taxe(montant, fa.taux);
  // The tax is obtained by subtraction so that base and tax add up to the amount paid: if the base
  // of 120 is 100, the tax is 20.
  g.cumul_tva_taxe[1] = montant - g.cumul_tva_base[1];
  g.reponse_location = "#RRC#RECUPRS#";
  // Closing comes last, because `sauve_donn` needs the rental file open and the steps above still
  // read the form.
  ferme_planning();
}

// Handles clicks on both the buttons and their captions. "Fin" works at any time and closes
// without saving the panel, while the other buttons do nothing unless the panel is open on a
// booking.
void recacon::bouton(int i) {
  if (i == 1) {
    ferme_planning();
    return;
  }
  // The panel's actions work on the booking it shows.
  if (!Frame1.visible() || rang() < 1) return;
  switch (i) {
    case 0:
      if (Label21.caption() != "NO") facture();
      break;
    case 2: valide_reservation(); break;
    case 3: efface_reservation(); break;
    case 4: change_tarif(); break;
    case 5: cherche_client(); break;
    default: break;
  }
}
