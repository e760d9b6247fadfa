/*
 * Shows a small dialog asking whether a card should become a service or an article, and hands the
 * answer back through g.valeur_travail. The caller puts the present kind there before opening,
 * load turns it into the question, and every click or Escape goes through choisit, which
 * overwrites it and closes. The flag repondu_ tells query_unload whether an answer was given or
 * the window was just closed.
 */
#include "till/article_tools/change_typ.h"

#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"

namespace {

using ui::ControlDef;
using ui::Kind;

// Built once on first use and kept for the life of the program, so the returned reference stays
// valid.
const std::vector<ControlDef>& table_change_typ() {
  static const std::vector<ControlDef> t = [] {
    const ui::Style texte{.transparent = true, .word_wrap = true};
    std::vector<ControlDef> v;
    X_CAIS_22::ajoute_places_cadre(v);
    v.push_back({"Label1", 0, Kind::label, 600, 540, 7500, 540,
                 "Attention, vous avez demandé la modification de statut de cette fiche", {"Arial", 11, true}, "",
                 {.alignment = ui::vbCenter, .transparent = true, .word_wrap = true}});
    v.push_back({"Label2", 0, Kind::label, 600, 1140, 7500, 420, "", {"Arial", 14, true}, "",
                 {.fore = 0x0000C0, .alignment = ui::vbCenter, .transparent = true}});
    v.push_back({"Label3", 0, Kind::label, 600, 1680, 7500, 300,
                 "Cliquez sur un des icones ci-dessous pour valider vote choix.", {"Arial", 9}, "",
                 {.alignment = ui::vbCenter, .transparent = true}});
    v.push_back({"Image1", 0, Kind::image, 720, 2160, 960, 960, "", {}, "", {.stretch = true}});
    v.push_back({"Label4", 0, Kind::label, 1860, 2250, 6240, 780,
                 "Cette fiches est une prestations ou un acte, il n'y a pas de gestion de stocks pour ces fiches.",
                 {"Arial", 9, true}, "", texte});
    v.push_back({"Image1", 1, Kind::image, 720, 3300, 960, 960, "", {}, "", {.stretch = true}});
    v.push_back({"Label5", 0, Kind::label, 1860, 3390, 6240, 780,
                 "Cette fiches est un article ou un  produit, une gestion de stocks est disponible",
                 {"Arial", 9, true}, "", texte});
    v.push_back({"Image2", 0, Kind::image, 720, 4440, 720, 720, "", {}, "", {.stretch = true}});
    v.push_back({"Label6", 0, Kind::label, 1620, 4650, 3000, 300, "Sortie sans modifier", {"Arial", 9, true}, "", texte});
    return v;
  }();
  return t;
}

}  // namespace

// Picture and text of one choice share the same answer, so a click on either counts. Image1's
// index is itself the answer, 0 or 1, and must stay so.
change_typ::change_typ() : Form("change_typ") {
  move(left(), top(), 8700, 5700);
  set_caption("Type de fiche");
  set_key_preview(true);
  apply(table_change_typ());
  Image1.on_click = [this](int i) { choisit(i); };
  Label4.on_click = [this] { choisit(0); };
  Label5.on_click = [this] { choisit(1); };
  Image2.on_click = [this] { choisit(-1); };
  Label6.on_click = [this] { choisit(-1); };
}

// The order matters: repondu_ has to be true before unload(), otherwise query_unload would replace
// the answer with -1. The number changes meaning on the way: an article card comes in as 0, and a
// click on the service picture also leaves 0, which now means "make it a service".
void change_typ::choisit(int valeur) {
  g.valeur_travail = valeur;
  repondu_ = true;
  unload();
}

void change_typ::load() {
  repondu_ = false;
  etapes::etape([&] {
    X_CAIS_22::place_cadre_habillage(*this);
    FORM31::centre_fenetre(*this);
  });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  // Must be read here, before any click, since choisit reuses the same global for the answer.
  Label2.set_caption(g.valeur_travail == 0 ? "Article en fiche Prestations ?" : "Prestation en fiche article ?");
  etapes::etape([&] {
    // The indexes are crossed on purpose of the layout: picture 1 of ica goes to choice 0, picture
    // 0 to choice 1.
    Image1[0].set_picture(ressources().ica[1].picture());
    Image1[1].set_picture(ressources().ica[0].picture());
    Image2.set_picture(ressources().Image3.picture());
  });
}

void change_typ::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  key_ascii = 0;
  choisit(-1);
}

void change_typ::query_unload(int& cancel, int mode) {
  (void)cancel;
  (void)mode;
  // Closing without an answer must not leave the incoming 0 or 1 behind, which the caller would
  // take for a choice.
  if (!repondu_) g.valeur_travail = -1;
}
