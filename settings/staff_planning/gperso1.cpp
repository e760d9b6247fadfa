/*
 * Lets the user edit one day record of the planning, for the cell that is current on the `gperso`
 * board. `load` reads the record by the board's day number into `jour_`, `remplit` shows it in the
 * boxes, and `init_base` may then lay the standard week over them. From there the boxes hold the
 * working values: importing and clearing touch the boxes alone, and `valide_journee` checks them,
 * copies them back into `jour_` and writes the record. The time boxes are normalised on losing the
 * focus, through the shared `g.texte_travail`.
 */
#include "settings/staff_planning/gperso1.h"

#include <cmath>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "platform/ui/pointers.h"
#include "settings/staff_planning/geperso0.h"
#include "settings/staff_planning/gperso.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kPoliceGperso1{"MS Sans Serif", 10};
constexpr ui::FontDef kTitreGperso1{"MS Sans Serif", 12, true};

// One caption and the top left corner of its line; the text box is placed from the same corner.
struct Zone {
  const char* legende;
  int gauche, haut;
};
// Captions of the thirteen boxes, in the order of Label6: the times on the left, the figures on
// the right, the remarks below.
constexpr Zone kZonesGperso1[] = {
    {" Arrivée Matin", 600, 1080},         {" Départ Matin", 600, 1500},         {" Arrivée Aprés-midi", 600, 1920},
    {" Départ Aprés-midi", 600, 2340},     {"Heures Normales", 5100, 1080},      {"Heures Effectuées", 5100, 1500},
    {"Dont heures à 10 %", 5100, 1920},    {"Dont heures à 25 %", 5100, 2340},   {"Dont heures à 50 %", 5100, 2760},
    {"Dont heures à 100 %", 5100, 3180},   {"Heures récupérées", 5100, 3600},    {"Heures à récupérer", 5100, 4020},
};

// Built once, on the first call, then shared by later constructions of the form.
const std::vector<ui::ControlDef>& table_gperso1() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"Label3", 0, Kind::label, 600, 480, 4800, 390, "", kTitreGperso1, "", {.transparent = true}},
        {"Label4", 0, Kind::label, 5400, 480, 3900, 390, "", kTitreGperso1, "",
         {.alignment = ui::vbRightJustify, .transparent = true}},
        {"Label10", 0, Kind::label, 600, 2880, 2880, 360, "Statut de la journée", kPoliceGperso1, "", {.transparent = true}},
        {"Label5", 0, Kind::label, 600, 3300, 2880, 360, "", {"MS Sans Serif", 10, true}, "", {.transparent = true}},
        {"Image1", 0, Kind::image, 3600, 3240, 450, 450, "", {}, "", {.stretch = true}},
        {"Label7", 0, Kind::label, 600, 3780, 4200, 600,
         "Les heures d'arrivées et de départs sont saisies sous le format HH:MM", {"MS Sans Serif", 8.25}, "",
         {.transparent = true, .word_wrap = true}},
        {"Label6", 12, Kind::label, 600, 4560, 3000, 300, "Remarques - Commentaires", kPoliceGperso1, "",
         {.transparent = true}},
        {"Text9", 0, Kind::text_box, 600, 4890, 8700, 1080, "", kPoliceGperso1, "", {.multi_line = true, .max_length = 256}},
        {"Label7", 1, Kind::label, 600, 6060, 8700, 480,
         "Les heures récapitulatives sont saisies en format centième. ( Exemple 1.50 pour une heure et demi et 0.75 "
         "pour 3/4 d'heures)",
         {"MS Sans Serif", 8.25}, "", {.transparent = true, .word_wrap = true}},
        {"Label7", 2, Kind::label, 1800, 7020, 2400, 840, "Importer les horaires standards de la journée ",
         {"MS Sans Serif", 8.25}, "", {.transparent = true, .word_wrap = true}},
        {"Label7", 3, Kind::label, 5520, 7020, 2400, 840, "Remise à zéro de toutes les zones ", {"MS Sans Serif", 8.25},
         "", {.transparent = true, .word_wrap = true}},
    };
    // Same order as `kZonesGperso1`, so box i is captioned by `Label6` i. `zones_valides` relies
    // on this to name the box it refuses.
    const char* const boites[] = {"Text10", "Text11", "Text12", "Text13", "Text1", "Text2",
                                  "Text3",  "Text4",  "Text5",  "Text6",  "Text7", "Text8"};
    for (int i = 0; i < 12; ++i) {
      const Zone& z = kZonesGperso1[i];
      // The caption sits 30 lower than its box, and the box starts 3000 to its right: for the
      // first line, caption at 600, 1110 and `Text10` at 3600, 1080.
      v.push_back({"Label6", i, Kind::label, z.gauche, z.haut + 30, 2880, 330, z.legende, kPoliceGperso1, "",
                   {.transparent = true}});
      v.push_back({boites[i], 0, Kind::text_box, z.gauche + 3000, z.haut, 1200, 360, "", kPoliceGperso1});
    }
    bouton_prog::ajoute_place_bouton(v, 0, 8220, 6780);
    bouton_prog::ajoute_place_bouton(v, 1, 600, 6780);
    bouton_prog::ajoute_place_bouton(v, 2, 4320, 6780);
    X_CAIS_22::ajoute_places_cadre(v);
    return v;
  }();
  return t;
}

// "0.00" of a stored figure.
std::string chiffre(float v) { return money::text(v); }

}  // namespace

gperso1::gperso1() : ui::Form("gperso1") {
  set_caption("Saisie de la journée");
  set_border_style(0);
  set_back_colour(0xFFFFFF);
  set_width(9900);
  set_height(8400);
  apply(table_gperso1());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  // The four time boxes only; the figures are left as typed until validation. The lambdas copy the
  // pointer `t`, as the loop variable is gone by the time they run.
  for (ui::TextBox* t : {&Text10, &Text11, &Text12, &Text13}) {
    t->on_got_focus = [t] {
      t->set_sel_start(0);
      t->set_sel_length(10);
    };
    t->on_lost_focus = [t] {
      // `verifie_re` takes and returns its text in `g.texte_travail`, so whatever the global held
      // before is lost here.
      g.texte_travail = t->text();
      verifie_re();
      t->set_text(g.texte_travail);
    };
  }
}

// Needs the board's current cell and its day number to be set first: the employee, the date and
// the record are all taken from them.
void gperso1::load() {
  X_CAIS_22::place_cadre_habillage(*this);
  FORM31::centre_fenetre(*this);
  for (const char* b : {"000:124:Valider", "001:139:Param.", "002:133:Effacer"}) bouton_prog::affiche_bouton_prog(*this, b);
  const gperso& p = ui::the<gperso>();
  numero_ = p.numero_jour();
  jour_ = geperso0::lit_jour(numero_);
  Label3.set_caption(" " + p.g1.text_matrix(p.g1.row(), 0));
  if (const auto d = p.date_colonne(p.g1.col())) {
    const std::string t = geperso0::nom_jour(*d) + " " + geperso0::date_barres(*d) + " ";
    // Puts the first letter of the day's name in upper case.
    Label4.set_caption(txt::ucase(txt::left(t, 1)) + txt::mid(t, 2));
  }
  remplit();
  // Position 21 of `horaires` is the "filled" mark. A status 0 day without its "X" gets the
  // standard hours; `init_base` has to follow `remplit`, which would otherwise put the empty
  // record back over them.
  if (jour_.statut == 0 && txt::mid(txt::pad_right(jour_.horaires, 25), 21, 1) != "X") {
    init_base();
    const std::string h = txt::pad_right(jour_.horaires, 25);
    // The mark changes in memory only; leaving without validating writes nothing.
    jour_.horaires = txt::left(h, 20) + "X" + txt::mid(h, 22);
  }
  // A status outside 0 to 8 is shown as 0, which keeps the index within the status pictures.
  const int s = jour_.statut >= 0 && jour_.statut <= 8 ? jour_.statut : 0;
  Label5.set_caption(geperso0::libelle_statut(s));
  Image1.set_picture(p.bbbr[s].picture());
}

// `horaires` is padded to 25 so that a short or empty record can still be cut: 1-5 and 6-10 are
// the morning times, 11-15 and 16-20 the afternoon ones.
void gperso1::remplit() {
  const std::string h = txt::pad_right(jour_.horaires, 25);
  Text10.set_text(txt::mid(h, 1, 5));
  Text11.set_text(txt::mid(h, 6, 5));
  Text12.set_text(txt::mid(h, 11, 5));
  Text13.set_text(txt::mid(h, 16, 5));
  Text1.set_text(txt::trim(jour_.heures_normales));
  Text2.set_text(txt::trim(jour_.heures_effectuees));
  Text3.set_text(chiffre(jour_.heures_10));
  Text4.set_text(chiffre(jour_.heures_25));
  Text5.set_text(chiffre(jour_.heures_50));
  Text6.set_text(chiffre(jour_.heures_100));
  Text7.set_text(chiffre(jour_.heures_recuperees));
  Text8.set_text(chiffre(jour_.heures_a_recuperer));
  Text9.set_text(txt::trim(jour_.remarques));
}

// Overwrites the times, the normal hours, the hours done and the hours at 10 to 100 %.
// Compensatory hours and remarks stay. Without a date in the board's column nothing changes.
void gperso1::init_base() {
  const gperso& p = ui::the<gperso>();
  const auto d = p.date_colonne(p.g1.col());
  if (!d) return;
  const enr_semaine_type s = geperso0::lit_semaine(geperso0::numero_semaine(p.clienc(), geperso0::jour_semaine(*d)));
  // Slot r of the standard week goes to entry r - 1: slots 1 to 4 are the times, 6 the normal
  // hours, 7 to 10 the hours at 10 to 100 %. Slot 5 has no box here and is skipped.
  ui::TextBox* const boites[] = {&Text10, &Text11, &Text12, &Text13, nullptr, &Text1, &Text3, &Text4, &Text5, &Text6};
  for (int r = 1; r <= 10; ++r)
    if (boites[r - 1]) boites[r - 1]->set_text(txt::trim(s.creneau(r)));
  // With the option on, the hours done copy the normal hours unasked. Otherwise the user is asked,
  // with the normal hours proposed, and a reply of 2 leaves the box empty.
  if (txt::val(geperso0::lit_parametre(geperso0::param_heures_auto)) != 0) {
    Text2.set_text(Text1.text());
    return;
  }
  boite_message::message("Confirmez la nombre d'heures effectuées ce jour ?|" + txt::trim(Text1.text()), 129);
  Text2.set_text(g.msg_reponse == 2 ? std::string() : g.msg_texte);
}

// "8.30" becomes "8H30", then "08H30"; "8.5" gives "08H05", since the part after the point is read
// as minutes, not as a fraction. A text with neither "." nor "H" is only put in upper case.
void gperso1::verifie_re() {
  std::string t = txt::ucase(g.texte_travail);
  if (const int p = txt::instr(t, "."); p > 0) t = txt::left(t, p - 1) + "H" + txt::mid(t, p + 1);
  if (const int p = txt::instr(t, "H"); p > 0) {
    const long h = std::lround(txt::val(txt::left(t, p - 1)));
    const long m = std::lround(txt::val(txt::mid(t, p + 1)));
    t = txt::zeros(h, 2) + "H" + txt::zeros(m, 2);
  }
  g.texte_travail = t;
}

// Empties the boxes, remarks included, after a reply of 6. The stored record keeps its values
// until the day is validated.
void gperso1::efface_zones() {
  boite_message::message("ON|Confirmez la remise à zéro des zones ?", 4);
  if (g.msg_reponse != 6) return;
  for (ui::TextBox* t : {&Text10, &Text11, &Text12, &Text13, &Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7,
                         &Text8, &Text9})
    t->set_text("");
}

bool gperso1::zones_valides() {
  // Times first (Label6 0 to 3), then the hours of the day (4, 5) and the other figures (6 to 11).
  ui::TextBox* const boites[] = {&Text10, &Text11, &Text12, &Text13, &Text1, &Text2,
                                 &Text3,  &Text4,  &Text5,  &Text6,  &Text7, &Text8};
  for (int i = 0; i < 12; ++i) {
    ui::TextBox& b = *boites[i];
    const bool horaire = i < 4;
    // The normal hours and the hours done are checked against 24, the six other figures against
    // 999.
    const bool bon = horaire ? geperso0::horaire_valide(b.text()) : geperso0::heures_valides(b.text(), i < 6 ? 24 : 999);
    if (bon) continue;
    boite_message::message(geperso0::message_heures(txt::trim(Label6[i].caption()), horaire));
    b.set_focus();
    return false;
  }
  return true;
}

void gperso1::valide_journee() {
  // Nothing of an entry that is no time or no number of hours is kept: the form stays open on it.
  if (!zones_valides()) return;
  // The normal hours and hours done are stored as text, cut to 6 characters; the figures that
  // follow are stored as numbers.
  jour_.heures_normales = txt::left(txt::trim(Text1.text()), 6);
  jour_.heures_effectuees = txt::left(txt::trim(Text2.text()), 6);
  jour_.heures_10 = static_cast<float>(txt::valeur_saisie(Text3.text()));
  jour_.heures_25 = static_cast<float>(txt::valeur_saisie(Text4.text()));
  jour_.heures_50 = static_cast<float>(txt::valeur_saisie(Text5.text()));
  jour_.heures_100 = static_cast<float>(txt::valeur_saisie(Text6.text()));
  jour_.heures_recuperees = static_cast<float>(txt::valeur_saisie(Text7.text()));
  jour_.heures_a_recuperer = static_cast<float>(txt::valeur_saisie(Text8.text()));
  jour_.remarques = txt::left(txt::trim(Text9.text()), 256);
  std::string h;
  for (ui::TextBox* t : {&Text10, &Text11, &Text12, &Text13}) h += txt::pad_right(t->text(), 5);
  // A day validated with no time and no remark loses its mark, even if figures were typed, so a
  // status 0 day is filled from the standard week again at its next opening.
  const bool rempli = !txt::trim(h).empty() || !txt::trim(jour_.remarques).empty();
  // Rebuilds the layout `remplit` cuts up: four times of 5 characters, the mark at 21, then
  // positions 22 to 25 kept as they were read.
  jour_.horaires = h + (rempli ? "X" : " ") + txt::mid(txt::pad_right(jour_.horaires, 25), 22);
  // A failed write keeps the form open with what was typed.
  if (!geperso0::ecrit_jour(numero_, jour_)) {
    geperso0::montre_erreur();
    return;
  }
  unload();
}

void gperso1::bouton(int i) {
  switch (i) {
    case 0: valide_journee(); break;
    case 1: init_base(); break;
    case 2: efface_zones(); break;
    default: break;
  }
}
