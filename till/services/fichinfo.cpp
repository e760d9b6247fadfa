/*
 * Shows a day's page: date, name day, moon phase, customer birthdays and name days, a running
 * clock and notes that can be edited. construit() rebuilds the page for jour_, on loading and
 * after each change of day, and ends with lit_notes(), which opens the year's file in annee_.
 * ecrit_ephemr() writes the fields back through that same file and day, so it has to run before
 * jour_ moves. The clock runs apart from this on Timer1 and redraws its digits only when the text
 * in horloge_ changes.
 */
#include "till/services/fichinfo.h"

#include <array>
#include <utility>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/dialogs/ch_date.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "platform/picture/picture.h"
#include "till/services/ephemeride.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr int kLargeurFichinfo = 10920;
constexpr int kHauteurFichinfo = 8100;
constexpr int kParamTitre1Fichinfo = 2301;
constexpr int kParamTitre2Fichinfo = 2302;
// The six pictures to choose from follow one another: index 0 is image 192 and index 5 is image
// 197.
constexpr int kPremiereImageJourFichinfo = 192;

// The clock's digits: slot base (minute units 0 ... hour tens 30) and left edge, 480 x 600 twips.
constexpr int kHautChiffresFichinfo = 4890, kLargeurChiffreFichinfo = 480, kHauteurChiffreFichinfo = 600;
struct ChiffreHorlogeFichinfo {
  int base, gauche;
};
// From left to right: hour tens, hour units, minute tens, minute units. The wider gap between
// 3060, where the second digit ends, and 3540 leaves room for the two points at 3270.
constexpr ChiffreHorlogeFichinfo kChiffresFichinfo[] = {{30, 1920}, {20, 2580}, {10, 3540}, {0, 4200}};
constexpr ui::Colour kSegmentFichinfo = 0x00E000;

// The ends of segment j (0 bottom, 1 lower left, 2 upper left, 3 top, 4 upper right, 5 lower
// right, 6 middle) of a digit whose left edge is x.
std::array<int, 4> segment_fichinfo(int x, int j) {
  // m is the middle height, 4890 + 300 = 5190. Segment 1 of the digit at 1920 thus runs from
  // (1920, 5190) down to (1920, 5490). The numbering of j must match the character order of the
  // masks used in affiche_horloge().
  const int y = kHautChiffresFichinfo, w = kLargeurChiffreFichinfo, h = kHauteurChiffreFichinfo, m = y + h / 2;
  switch (j) {
    case 0: return {x, y + h, x + w, y + h};
    case 1: return {x, m, x, y + h};
    case 2: return {x, y, x, m};
    case 3: return {x, y, x + w, y};
    case 4: return {x + w, y, x + w, m};
    case 5: return {x + w, m, x + w, y + h};
    default: return {x, m, x + w, m};
  }
}

const std::vector<ControlDef>& table_fichinfo() {
  static const std::vector<ControlDef> t = [] {
    const ui::Style transparent{.transparent = true};
    const ui::Style centre{.alignment = ui::vbCenter, .transparent = true};
    const ui::Style image{.stretch = true};
    std::vector<ControlDef> v;
    X_CAIS_22::ajoute_places_cadre(v);
    v.push_back({"gflg", 0, Kind::image, 600, 600, 600, 600, "", {}, "", image});
    v.push_back({"Label2", 0, Kind::label, 1320, 660, 3360, 480, "", {"Arial", 18, true}, "", centre});
    v.push_back({"gfld", 0, Kind::image, 4800, 600, 600, 600, "", {}, "", image});
    v.push_back({"Label44", 0, Kind::label, 1320, 1200, 3360, 1200, "", {"Arial", 48, true}, "", centre});
    v.push_back({"Label3", 0, Kind::label, 1320, 2460, 3360, 480, "", {"Arial", 18, true}, "", centre});
    v.push_back({"Image2", 0, Kind::image, 600, 3120, 600, 600, "", {}, "", image});
    v.push_back({"Label4", 0, Kind::label, 1320, 3120, 4080, 270, "Fête du jour", {"Arial", 9}, "", transparent});
    v.push_back({"Label5", 0, Kind::label, 1320, 3390, 4080, 330, "", {"Arial", 11, true}, "", transparent});
    v.push_back({"Image3", 0, Kind::image, 600, 3900, 600, 600, "", {}, "", image});
    v.push_back({"Label8", 0, Kind::label, 1320, 3900, 2400, 270, "Anniversaire(s)", {"Arial", 9}, "", transparent});
    v.push_back({"Label7", 0, Kind::label, 3840, 3900, 900, 270, "", {"Arial", 9, true}, "", transparent});
    v.push_back({"Label10", 0, Kind::label, 1320, 4230, 2400, 270, "Fête(s)", {"Arial", 9}, "", transparent});
    v.push_back({"Label9", 0, Kind::label, 3840, 4230, 900, 270, "", {"Arial", 9, true}, "", transparent});
    // Picture1 is the small window in which the moon appears. Image6 holds the whole strip of
    // phases and stays hidden; calcul_phase() copies the visible part from it.
    v.push_back({"Picture1", 0, Kind::picture_box, 600, 4800, 735, 735, "", {}, "", {.back = 0}});
    v.push_back({"Image6", 0, Kind::image, 600, 4800, 735, 735, "", {}, "", {.visible = false}});
    v.push_back({"panel3D9", 0, Kind::label, 1680, 4740, 3360, 900, "", {}, "", {.back = 0}});
    for (const ChiffreHorlogeFichinfo& c : kChiffresFichinfo)
      for (int j = 0; j < 7; ++j) {
        // Index is slot base plus segment, so the middle bar of the hour tens is Line9 36. The
        // digits use 0-6, 10-16, 20-26 and 30-36, which leaves 7 and 57 free for the two points.
        const std::array<int, 4> s = segment_fichinfo(c.gauche, j);
        v.push_back({"Line9", c.base + j, Kind::line, s[0], s[1], s[2], s[3], "", {}, "",
                     {.border_colour = kSegmentFichinfo, .border_width = 3}});
      }
    v.push_back({"Line9", 7, Kind::line, 3270, 5040, 3270, 5085, "", {}, "",
                 {.border_colour = kSegmentFichinfo, .border_width = 4}});
    v.push_back({"Line9", 57, Kind::line, 3270, 5295, 3270, 5340, "", {}, "",
                 {.border_colour = kSegmentFichinfo, .border_width = 4}});
    v.push_back({"Timer1", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.interval = 1000}});
    v.push_back({"Label11", 0, Kind::label, 600, 5880, 4800, 900,
                 "Ces zones vous permettent de saisir des informations spécifiques à la journée afin de servir de "
                 "repères pour vos statistiques",
                 {"Arial", 9, false, true}, "", {.transparent = true, .word_wrap = true}});
    v.push_back({"Image4", 0, Kind::image, 5760, 600, 600, 600, "", {}, "", image});
    for (int i = 0; i < 6; ++i)
      v.push_back({"Image7", i, Kind::image, 6480 + i * 660, 600, 600, 600, "", {}, "", image});
    v.push_back({"Image1", 0, Kind::image, 5760, 1320, 1440, 1440, "", {}, "", image});
    // Holds the index of the day's picture as text, between its choice or reading and its writing
    // to the file.
    v.push_back({"Label14", 0, Kind::label, 5760, 2820, 300, 270, "", {}, "", {.visible = false}});
    // The fields on the right end at 10320, as far inside the frame as the left side starts.
    v.push_back({"Label12", 0, Kind::label, 7380, 1320, 2940, 300, "", {"Arial", 9, true}, "", transparent});
    v.push_back({"Text1", 0, Kind::text_box, 7380, 1650, 2940, 360, "", {"Arial", 10}, "", {.max_length = 25}});
    v.push_back({"Label13", 0, Kind::label, 7380, 2100, 2940, 300, "", {"Arial", 9, true}, "", transparent});
    v.push_back({"Text2", 0, Kind::text_box, 7380, 2430, 2940, 360, "", {"Arial", 10}, "", {.max_length = 25}});
    v.push_back({"Text3",
                 0,
                 Kind::text_box,
                 5760,
                 2940,
                 4560,
                 3240,
                 "",
                 {"Arial", 10},
                 "",
                 {.multi_line = true, .scroll_bars = 2, .max_length = 400}});
    bouton_prog::ajoute_place_bouton(v, 1, 8040, 6420);
    bouton_prog::ajoute_place_bouton(v, 0, 9240, 6420);
    return v;
  }();
  return t;
}

// The month's name of the calendar table, its first letter upper-cased.
std::string nom_mois_fichinfo(int mois) {
  // The names sit in slots of ten characters, that of month n starting at character 10 * n: month
  // 1 at 10, month 12 at 120. The padding is trimmed off.
  const std::string nom = txt::trim(txt::mid(g.mois_noms, 10 * mois, 10));
  return txt::ucase(txt::left(nom, 1)) + txt::mid(nom, 2);
}

std::string image_jour_fichinfo(int i) { return images::nom_image_numerotee(kPremiereImageJourFichinfo + i); }

}  // namespace

fichinfo::fichinfo() : Form("fichinfo") {
  set_caption("Ephéméride");
  move(0, 0, kLargeurFichinfo, kHauteurFichinfo);
  set_border_style(0);
  set_key_preview(true);
  apply(table_fichinfo());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  gfld.on_click = [this] { change_jour(1); };
  gflg.on_click = [this] { change_jour(-1); };
  Label44.on_click = [this] { choisit_date(); };
  Image7.on_click = [this](int i) { choisit_image(i); };
  Image1.on_click = [this] { unload(); };
  Timer1.on_timer = [this] { affiche_horloge(); };
}

void fichinfo::load() {
  // Forgetting the last time shown makes the next affiche_horloge() set the segments again, even
  // within the same minute.
  horloge_.clear();
  construit();
}

void fichinfo::construit() {
  set_mouse_pointer(ui::vbHourglass);
  etape([&] {
    X_CAIS_22::place_cadre_habillage(*this);
    FORM31::centre_fenetre(*this);
  });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:108:Fin"); });
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "001:146:Param"); });
  etape([&] {
    gflg.set_picture(ressources().gflg.picture());
    gfld.set_picture(ressources().gfld.picture());
  });
  etape([&] {
    Image2.set_picture(images::charge_image(images::nom_image_numerotee(3)));
    Image3.set_picture(images::charge_image(images::nom_image_numerotee(79)));
    Image4.set_picture(images::charge_image(images::nom_image_numerotee(30)));
    Image6.set_picture(images::charge_image(images::nom_image_numerotee(50)));
  });
  // Today is only the default: a day already held, as after an arrow or the date dialog, is kept.
  if (!jour_) jour_ = dates::now().date;
  // Must come before the count of customers below, which takes the name day from the caption of
  // Label5 set here.
  affiche_date();
  etape([&] {
    for (int i = 0; i < 6; ++i) Image7[i].set_picture(images::charge_image(image_jour_fichinfo(i)));
  });
  etape([&] { affiche_horloge(); });
  etape([&] { calcul_phase(); });
  etape([&] {
    const ephemeride::Comptes c = ephemeride::compte_clients(*jour_, Label5.caption());
    Label7.set_caption(std::to_string(c.anniversaires));
    Label9.set_caption(std::to_string(c.fetes));
  });
  etape([&] { titres(); });
  lit_notes();
  set_mouse_pointer(ui::vbDefault);
}

void fichinfo::affiche_date() {
  const dates::Date& d = *jour_;
  // Slot n starts at character 8 * n. The remainder turns weekday 7 into slot 1, at character 8,
  // while weekday 1 goes to slot 2, at character 16.
  Label2.set_caption(txt::trim(txt::mid(g.noms_jours, 8 * (dates::weekday(d) % 7 + 1), 8)));
  Label3.set_caption(nom_mois_fichinfo(d.month));
  Label5.set_caption(ephemeride::fete_du_jour(d));
  Label44.set_caption(txt::zeros(d.day, 2));
}

void fichinfo::calcul_phase() {
  // The offset, in twips, shifts the strip so that the right phase falls behind the window.
  // Dividing by 15 turns twips into pixels: the window of 735 becomes 49 pixels, and an offset of
  // -1470 would draw the strip from -98, showing its columns 98 to 146.
  const int gauche = ephemeride::gauche_lune(ephemeride::age_lune(*jour_));
  Image6.set_left(Picture1.left() + gauche);
  // The window shows the part of the strip that lies behind it.
  pic::Picture vue(Picture1.width() / 15, Picture1.height() / 15, 0);
  vue.draw(Image6.picture(), gauche / 15, 0);
  Picture1.set_picture(vue);
}

void fichinfo::titres() {
  const std::pair<int, const char*> defauts[] = {{kParamTitre1Fichinfo, "Commentaire"}, {kParamTitre2Fichinfo, "Température"}};
  // A blank title is replaced in the stored parameters themselves, so the reads below find the
  // default and modif_param() offers it as the current text.
  for (const auto& [n, defaut] : defauts)
    if (txt::trim(CAIS_INI::lit_parametre(n)).empty()) CAIS_INI::ecrit_parametre(n, defaut);
  Label12.set_caption(" " + txt::rtrim(CAIS_INI::lit_parametre(kParamTitre1Fichinfo)));
  Label13.set_caption(" " + txt::rtrim(CAIS_INI::lit_parametre(kParamTitre2Fichinfo)));
}

void fichinfo::lit_notes() {
  std::string erreur;
  ephemeride::NotesJour n;
  // The year's file is chosen by the last two digits, 24 for 2024. If it cannot be opened, n keeps
  // its initial state and the fields are still filled from it, so the notes of the day shown
  // before do not remain on the page.
  if (ephemeride::ouvre_annee_histo(annee_, jour_->year % 100, erreur)) n = ephemeride::lit_jour(annee_, *jour_);
  else boite_message::message(erreur);
  Label14.set_caption(n.choix);
  // The stored choice is text: "3" leads to image 195.
  Image1.set_picture(images::charge_image(image_jour_fichinfo(static_cast<int>(txt::val(n.choix)))));
  Text1.set_text(n.ligne1);
  Text2.set_text(n.ligne2);
  Text3.set_text(n.note);
}

// True means that the caller may leave the day, which includes the case where no day or no open
// file gives anything to write. False comes only after a failed write, once the message has been
// shown; the texts then remain on the page.
bool fichinfo::ecrit_ephemr() {
  if (!jour_ || !annee_.is_open()) return true;
  const ephemeride::NotesJour n{Text1.text(), Text2.text(), Text3.text(), Label14.caption()};
  if (ephemeride::ecrit_ephemr(annee_, *jour_, n)) return true;
  boite_message::message("Les notes du " + dates::format(*jour_) + " n'ont pas pu être enregistrées dans « " +
                         annee_.path() + " » : " + annee_.error());
  return false;
}

void fichinfo::affiche_horloge() {
  // Both points follow the state of the first one, so they change together. With a tick each
  // second they are lit for one second and dark for the next.
  const bool points = !Line9[7].visible();
  Line9[7].set_visible(points);
  Line9[57].set_visible(points);
  const dates::DateTime t = dates::now();
  const std::string texte = txt::zeros(t.hour, 2) + "." + txt::zeros(t.minute, 2);
  // The ticks within one minute end here; the segments below are set only when the hour or minute
  // has changed.
  if (texte == horloge_) return;
  horloge_ = texte;
  const std::array<std::string, 4> masques = ephemeride::masques_horloge(texte);
  // Place 0 is the minute units and place 3 the hour tens, matching the slot bases 0 to 30.
  // Character j + 1 of a mask rules segment j, and "0" hides it: a mask "0000110" would light only
  // the two right-hand segments, a 1.
  for (int place = 0; place < 4; ++place)
    for (int j = 0; j < 7; ++j) Line9[10 * place + j].set_visible(txt::mid(masques[place], j + 1, 1) != "0");
}

void fichinfo::modif_param() {
  const std::pair<int, const char*> questions[] = {{kParamTitre1Fichinfo, "Entrez le libellé pour la première ligne ?|"},
                                                   {kParamTitre2Fichinfo, "Entrez le libellé pour la deuxième ligne ?|"}};
  for (const auto& [n, question] : questions) {
    // The current title follows the bar in the question. The reply comes back in g.msg_reponse and
    // the text in g.msg_texte; any reply but 6 leaves this title alone and goes on to the next
    // question.
    boite_message::message(question + txt::trim(CAIS_INI::lit_parametre(n)), 129);
    if (g.msg_reponse != 6) continue;
    const std::string titre = txt::left(txt::trim(g.msg_texte), 20);
    // The caption changes only after a successful write, so the page does not show a title that
    // was not stored.
    if (!CAIS_INI::ecrit_parametre(n, titre)) {
      boite_message::message("Le libellé « " + titre + " » n'a pas pu être enregistré.");
      continue;
    }
    (n == kParamTitre1Fichinfo ? Label12 : Label13).set_caption(" " + titre);
  }
}

void fichinfo::bouton(int i) {
  if (i == 0) {
    // A failed write keeps the form open, so that the notes typed are not lost.
    if (ecrit_ephemr()) unload();
  } else if (i == 1) {
    modif_param();
  }
}

void fichinfo::change_jour(long pas) {
  // The write comes first because it uses jour_ as the day of the notes: after the step they would
  // go to the neighbouring day. If it fails, the page stays on the present day.
  if (!ecrit_ephemr()) return;
  jour_ = dates::add_days(*jour_, pas);
  construit();
}

void fichinfo::choisit_date() {
  ui::the<ch_date>().show_modal();
  // Parsing goes into a local date, so an answer that is empty or unreadable leaves jour_ and the
  // page unchanged.
  dates::Date d;
  if (g.texte_travail.empty() || !dates::parse(g.texte_travail, d)) return;
  jour_ = d;
  construit();
}

void fichinfo::choisit_image(int i) {
  // Changes the page only; the choice reaches the file with the next ecrit_ephemr(), which reads
  // this label.
  Label14.set_caption(std::to_string(i));
  Image1.set_picture(images::charge_image(image_jour_fichinfo(i)));
}

void fichinfo::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  key_ascii = 0;
  // Closes directly, without the ecrit_ephemr() that "Fin" runs first, so changes made since the
  // day was last written are not stored.
  unload();
}
