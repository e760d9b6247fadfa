/*
 * Shows whether the quick keys are spread automatically or by hand, and flips that one setting
 * after a confirmation. The constructor lays out the controls from a table built once; load then
 * adds the picture, the two buttons and the texts that depend on the mode. The setting is read
 * afresh from parameter 2016 whenever it is needed, so the form holds no copy of it. A successful
 * switch closes the form instead of redrawing it.
 */
#include "till/look_and_setup/exptcc.h"

#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr int kRepartitionExptcc = 2016;
constexpr ui::FontDef kTexteExptcc{"Arial", 10, false};
constexpr ui::FontDef kTitreExptcc{"Arial", 11, true};
constexpr ui::Style kLibreExptcc{.transparent = true, .word_wrap = true};

constexpr const char* kTextesExptcc[] = {
    "La répartition peut être faite de deux manières différentes.",
    "La répartition Automatique :",
    "A chaque nouvelle création de fiche, la répartition est effectuée en fonction de la famille à laquelle "
    "appartient la fiche. Vous n'avez pas à vous soucier de la répartition.",
    "La répartition Manuelle :",
    "Avec l'icone 'Rapide' de la fiche article ou l'icône 'Bouton' dans les outils, vous décidez de l'endroit et "
    "les caracteristiques (couleurs, textes) des touches rapides. Vous pouvez ainsi ne répartir qu'en touches "
    "rapides que les articles que vous souhaitez.",
    "En répartition manuelle vous pouvez aussi modifier les noms de familles rapides qui peuvent être différents "
    "des familles de la caisse.",
    "Information : Quand vous passez en mode automatique, la répartition manuelle est automatiquement effacée.",
    "Vous êtes actuellement en :",
    "Cliquez sur le bouton pour passer en mode :",
    "Quitter sans changer le mode actuel",
};

constexpr const char* kLegendesExptcc[] = {
    "Touches Rapides",
    "Sélection des Touches Rapides à afficher à droite (20 sélections)",
    "Passage du mode touche rapide aux mode touches familles",
};

// Built on the first call and kept for later ones. Text i of kTextesExptcc takes its top and
// height from entry i of hauts and hauteurs, so a text added or removed means changing the three
// arrays and the loop's bound of 10 together.
const std::vector<ControlDef>& table_exptcc() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    const int hauts[] = {360, 960, 1380, 2280, 2700, 3780, 4500, 5400, 6120, 6840};
    const int hauteurs[] = {375, 375, 840, 375, 1020, 660, 660, 375, 375, 375};
    for (int i = 0; i < 10; ++i) {
      const bool titre = i == 1 || i == 3 || i == 7 || i == 8;
      // Rows 7 and 8 end at 600 + 5100 = 5700, which leaves room on the same line for Label2 and
      // Label3 at 5820.
      const int largeur = i == 7 || i == 8 ? 5100 : 9000;
      v.push_back({"Label1", i, Kind::label, 600, hauts[i], largeur, hauteurs[i], kTextesExptcc[i],
                   titre ? kTitreExptcc : kTexteExptcc, "", kLibreExptcc});
    }
    v.push_back({"Label2", 0, Kind::label, 5820, 5400, 3780, 375, "", kTitreExptcc, "", kLibreExptcc});
    v.push_back({"Label3", 0, Kind::label, 5820, 6120, 3780, 375, "", kTitreExptcc, "", kLibreExptcc});
    v.push_back({"picture1", 0, Kind::image, 10200, 360, 3000, 4500, "", {}, "", {.stretch = true}});
    for (int i = 0; i < 3; ++i)
      v.push_back({"Label4", i, Kind::label, 13380, 600 + 1500 * i, 1800, 1200, kLegendesExptcc[i],
                   {"Arial", 8, true}, "", kLibreExptcc});
    // Beside the automatic and the manual titles.
    v.push_back({"marque", 0, Kind::image, 300, 1027, 240, 240});
    v.push_back({"marque", 1, Kind::image, 300, 2347, 240, 240});
    bouton_prog::ajoute_place_bouton(v, 1, 10200, 5880);
    bouton_prog::ajoute_place_bouton(v, 0, 10200, 7200);
    // Has to follow the two ajoute_place_bouton calls, since it only reaches entries already in
    // the table. Both buttons start hidden; load sets them up through affiche_bouton_prog.
    for (ControlDef& d : v)
      if (d.name == "bt_prog" || d.name == "im_prog" || d.name == "li_prog") d.style.visible = false;
    return v;
  }();
  return t;
}

bool automatique_exptcc() { return txt::val(CAIS_INI::lit_parametre(kRepartitionExptcc)) != 0; }

}  // namespace

exptcc::exptcc() : Form("exptcc") {
  // Lets form_key_down see Escape even while a control has the focus.
  set_key_preview(true);
  apply(table_exptcc());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

void exptcc::load() {
  set_caption("Répartition des touches rapides");
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  etapes::etape([&] { picture1.set_picture(images::charge_image("kq_img_074.gif")); });
  for (const char* b : {"000:108:Fin", "001:147:Corriger"})
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  affiche_mode();
}

// Label3 gets the opposite of the current mode, and change_mode quotes that caption in its
// question.
void exptcc::affiche_mode() {
  const bool automatique = automatique_exptcc();
  Label2.set_caption(automatique ? "Répartition Automatique" : "Répartition Manuelle");
  Label3.set_caption(automatique ? "Répartition MANUELLE" : "Répartition AUTOMATIQUE");
  icc& r = ressources();
  // mini_ok[1] goes beside the mode in force and mini_ok[0] beside the other: in manual mode
  // marque[0] gets picture 0 and marque[1] gets picture 1.
  etapes::etape([&] { marque[0].set_picture(r.mini_ok[automatique ? 1 : 0].picture()); });
  etapes::etape([&] { marque[1].set_picture(r.mini_ok[automatique ? 0 : 1].picture()); });
}

void exptcc::bouton(int i) {
  if (i == 0) unload();
  else if (i == 1) change_mode();
}

void exptcc::change_mode() {
  // Style 4 asks for Yes and No, and 6 is the Yes answer; any other reply leaves the parameter
  // alone.
  boite_message::message("ON|Confirmez le passe au mode : " + Label3.caption() + " ?", 4);
  if (g.msg_reponse != 6) return;
  const char* nouveau = automatique_exptcc() ? "0" : "1";
  // On a failed write the form stays open and still shows the mode read earlier.
  if (!CAIS_INI::ecrit_parametre(kRepartitionExptcc, nouveau)) {
    boite_message::message("Le mode de répartition n'a pas pu être enregistré dans les paramètres !");
    return;
  }
  unload();
}

void exptcc::form_key_down(int& key_code, int) {
  if (key_code != ui::vbKeyEscape) return;
  // Zeroing the code marks the key as used, so it is not handled a second time.
  key_code = 0;
  unload();
}
