/*
 * Offers twelve month tiles and a year moved by two arrows, and returns the choice as text such as
 * "03-2024" in the string `texte_travail` points to. The constructor creates the controls and
 * connects the clicks; `load` empties the answer and starts from the current date. Clicks change
 * `mois_` or `annee_`, after which `decodm` rewrites the captions and, for a month, `affiche_sel`
 * moves the highlight. An empty answer tells the caller that nothing was validated.
 */
#include "common/reports/ch_mois.h"

#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"

namespace {

using ui::Kind;

// The month picture of a tile, and where the tiles start: three to a row, rows apart by the
// picture's height and 500 twips.
constexpr int kLargeurTuileChMois = 2775;
constexpr int kHauteurTuileChMois = 1995;
constexpr int kDebutXChMois = 500;
constexpr int kDebutYChMois = 800;
// Shifts the whole tile from x: the first picture starts at 500 + 525 = 1025, and its frame 240
// further left and higher.
constexpr int kDecalageChMois = 525;
constexpr int kHaloChMois = 240;

constexpr ui::FontDef kNomChMois{"Arial", 12, true};
constexpr ui::FontDef kAnneeChMois{"Arial", 20.25, true};
constexpr ui::FontDef kLegendeChMois{"Arial", 14.25, true};

const ui::Colour kFondSelChMois = ui::rgb(0xFF, 0xE0, 0x80);
const ui::Colour kBordChMois = ui::rgb(0x00, 0x40, 0x80);

const std::vector<ui::ControlDef>& table_ch_mois() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    for (int k = 0; k < 8; ++k) v.push_back({"ccb", k, Kind::image, 0, 0, 480, 480});
    int x = kDebutXChMois, y = kDebutYChMois;
    for (int i = 1; i <= 12; ++i) {
      const int gauche = x + kDecalageChMois;
      v.push_back({"Shape1", i, Kind::shape, gauche - kHaloChMois, y - kHaloChMois, 2775, 2175});
      v.push_back({"Image1", i, Kind::image, gauche, y, kLargeurTuileChMois, kHauteurTuileChMois, "", {}, "",
                   {.stretch = true}});
      v.push_back({"Label4", i, Kind::label, gauche, y + 1500, kLargeurTuileChMois, 375, ch_mois::noms_mois[i - 1],
                   kNomChMois, "", {.alignment = ui::vbCenter, .transparent = true}});
      // An empty transparent label laid over the picture and the month's name, added last in the
      // tile. It is the control whose clicks are handled, so it must cover the others.
      v.push_back({"Label5", i, Kind::label, gauche, y, 2805, 2205, "", {}, "", {.transparent = true}});
      x += kLargeurTuileChMois + 500;
      // x takes the values 500, 3775 and 7050; the next, 10325, passes the limit and starts a new
      // row. The rows begin at 800, 3295, 5790 and 8285.
      if (x > 10000) {
        x = kDebutXChMois;
        y += kHauteurTuileChMois + 500;
      }
    }
    v.push_back({"gflg", 0, Kind::image, 11160, 1080, 615, 615, "", {}, "", {.stretch = true}});
    v.push_back({"Label2", 0, Kind::label, 11880, 1080, 1560, 615, "", kAnneeChMois, "",
                 {.alignment = ui::vbCenter, .transparent = true}});
    v.push_back({"gfld", 0, Kind::image, 13560, 1080, 615, 615, "", {}, "", {.stretch = true}});
    v.push_back({"Image2", 0, Kind::image, 11520, 2280, 2415, 2415, "", {}, "", {.stretch = true}});
    v.push_back({"Label3", 0, Kind::label, 11040, 5040, 3255, 1215, "", kLegendeChMois, "",
                 {.alignment = ui::vbCenter, .transparent = true, .word_wrap = true}});
    bouton_prog::ajoute_place_bouton(v, 0, 11160, 8760);
    bouton_prog::ajoute_place_bouton(v, 1, 12600, 8760);
    return v;
  }();
  return t;
}

}  // namespace

const std::array<const char*, 12> ch_mois::noms_mois = {"Janvier", "Février", "Mars",      "Avril",
                                                        "Mai",     "Juin",    "Juillet",   "Aout",
                                                        "Septembre", "Octobre", "Novembre", "Décembre"};

ch_mois::ch_mois() : ui::Form("ch_mois"), texte_travail(&g.texte_travail) {
  set_caption("Choix d'un mois");
  set_border_style(0);
  move(left(), top(), 14640, 10920);
  apply(table_ch_mois());
  Label5.on_click = [this](int i) { choisit(i); };
  // Selects the tile itself before validating, so the answer does not depend on a preceding single
  // click.
  Label5.on_dbl_click = [this](int i) {
    choisit(i);
    valide_mois();
  };
  gfld.on_click = [this] { change_annee(1); };
  gflg.on_click = [this] { change_annee(-1); };
  // Shared by the face and the caption of the buttons; 0 and 1 are the numbers opening the texts
  // "000:124:Valider" and "001:129:Annuler" in `load`.
  auto bouton = [this](int i) {
    if (i == 0) valide_mois();
    else if (i == 1) annule();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

void ch_mois::load() {
  // Closed any way but "Valider", the dialog answers a cancel.
  texte_travail->clear();
  etapes::etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  etapes::etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
    bouton_prog::affiche_bouton_prog(*this, "001:129:Annuler");
  });
  etapes::etape([&] { Image2.set_picture(images::charge_image("kq_img_163.gif")); });
  etapes::etape([&] {
    gfld.set_picture(ressources().gfld.picture());
    gflg.set_picture(ressources().gflg.picture());
  });
  etapes::etape([&] { FORM31::centre_fenetre(*this); });
  const dates::DateTime maintenant = dates::now();
  // A clock outside the permitted years starts at the nearest limit, which keeps `annee_` within
  // the range `change_annee` enforces.
  annee_ = maintenant.date.year < premiere_annee ? premiere_annee
           : maintenant.date.year > derniere_annee ? derniere_annee
                                                   : maintenant.date.year;
  mois_ = maintenant.date.month;
  // The pictures are numbered 151 for January to 162 for December.
  for (int i = 1; i <= 12; ++i)
    etapes::etape([&] { Image1[i].set_picture(images::charge_image(images::nom_image_numerotee(150 + i))); });
  decodm();
  affiche_sel();
}

// Requires `mois_` between 1 and 12, as it indexes the zero-based names: 3 reads entry 2, "Mars".
// To be called after each change of month or year.
void ch_mois::decodm() {
  Label2.set_caption(txt::zeros(annee_, 4));
  Label3.set_caption(std::string(noms_mois[mois_ - 1]) + g.crlf + txt::zeros(annee_, 4));
}

// Redraws all twelve frames, so the tile selected before loses its fill and thick border without
// having to be remembered.
void ch_mois::affiche_sel() {
  for (int i = 1; i <= 12; ++i) {
    const bool choisi = i == mois_;
    Shape1[i].set_fill_style(choisi ? 0 : 1);
    Shape1[i].set_border_width(choisi ? 5 : 1);
    Shape1[i].set_fill_colour(kFondSelChMois);
    Shape1[i].set_border_colour(kBordChMois);
  }
}

void ch_mois::choisit(int mois) {
  // Protects the index used by `decodm`; a number outside the range leaves the selection
  // unchanged.
  if (mois < 1 || mois > 12) return;
  mois_ = mois;
  decodm();
  affiche_sel();
}

void ch_mois::change_annee(int sens) {
  const int annee = annee_ + sens;
  // At either limit the arrow has no effect: the year neither wraps round nor leaves the range.
  if (annee < premiere_annee || annee > derniere_annee) return;
  annee_ = annee;
  decodm();
}

void ch_mois::valide_mois() {
  *texte_travail = txt::zeros(mois_, 2) + "-" + txt::zeros(annee_, 4);
  unload();
}

void ch_mois::annule() {
  // Clears the answer before closing, which the caller sees as a cancel.
  texte_travail->clear();
  unload();
}
