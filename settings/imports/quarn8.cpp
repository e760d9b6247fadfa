#include "settings/imports/quarn8.h"

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/integrity/Modclclry.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/users/codes.h"

namespace {

using etapes::etape;
using ui::Kind;

constexpr const char* kAvertissementQuarn8 =
    "Attention, ce module est réservé aux techiciens et revendeurs, en rentrant dans ce module une écriture est "
    "enregistrée dans le manuel des procédures et vous fait perdre votre garantie en cas de problème de "
    "fonctionnement, confimez l'accès au module technique ?";
constexpr const char* kEvenementQuarn8 = "M1Accès menu Technique revendeurs";
constexpr const char* kRefusQuarn8 = "Vous n'avez pas l'autorisation d'accéder au module technique !";

const std::vector<ui::ControlDef>& table_quarn8() {
  static const std::vector<ui::ControlDef> t = {
      {"Label1", 0, Kind::label, 240, 120, 12000, 300, "", {"Arial", 9}, "", {.transparent = true}},
      {"Image2", 0, Kind::image, 300, 1170, 1095, 1095, "", {}, "", {.stretch = true}},
      {"Label2", 0, Kind::label, 1530, 1530, 2340, 600, "Importation d'articles à partir de Prestashop ",
       {"Arial", 10, true}, "", {.transparent = true, .word_wrap = true}},
      {"Image8", 0, Kind::image, 330, 9450, 1095, 1095, "", {}, "", {.stretch = true}},
      {"Label8", 0, Kind::label, 1560, 9810, 4200, 360, "Réglages Technique (Attention) ", {"Arial", 10, true}, "",
       {.transparent = true}},
      {"Image1", 0, Kind::image, 14040, 9600, 1095, 1095, "", {}, "", {.stretch = true}},
  };
  return t;
}

}  // namespace

std::vector<std::string> quarn8::ecrans_montres() { return {"casstech", "uti001"}; }

quarn8::quarn8() : ui::Form("quarn8") {
  set_caption("Outils d'imports / Exports");
  set_back_colour(ui::rgb(255, 255, 255));
  set_border_style(1);
  apply(table_quarn8());
  Image8.on_click = [this] { acces_technique(); };
  Label8.on_click = [this] { acces_technique(); };
  Image1.on_click = [this] { unload(); };
  Image2.on_click = [] { CAISSE::montre_ecran_enregistre("uti001"); };
  Label2.on_click = [] { CAISSE::montre_ecran_enregistre("uti001"); };
}

void quarn8::load() {
  etape([this] { gesecra::plein_ecran(*this); });
  etape([this] { Image1.set_picture(ressources().Image3.picture()); });
  etape([this] { Image8.set_picture(ressources().btc[5].picture()); });
  etape([this] { Image2.set_picture(ressources().btc[5].picture()); });
  etape([this] { Label1.set_caption(g.chemin_programme); });
}

void quarn8::acces_technique() {
  g.msg_texte = kAvertissementQuarn8;
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;
  Modclclry::journalise_evenement(kEvenementQuarn8);
  // Rewriting records, rights and keys is for those who hold a technical password.
  if (!codes::demande_mot_passe_technique()) {
    boite_message::message(kRefusQuarn8);
    return;
  }
  CAISSE::montre_ecran_enregistre("casstech");
}
