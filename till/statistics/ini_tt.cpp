/*
 * Edits the captions and ticks of the customer tracking modes and stores them as parameters.
 * Loading fills the controls from the parameters, a button per mode opens that mode's card design,
 * and closing by "Fin" writes everything back. `resume` builds the text of fixed positions that
 * `load` later reads its ticks from, so the two must agree on the layout.
 */
#include "till/statistics/ini_tt.h"

#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"

namespace suivis_clients {

// Modes 2 and 4 ticked give the flags "01010", a count of 2 and a first index of 1: "01010", 4
// blanks, "2|", 3 blanks, "1|", 4 blanks.
std::string resume(const std::vector<bool>& coches) {
  std::string drapeaux;
  int nombre = 0, premier = -1;
  for (size_t i = 0; i < coches.size(); ++i) {
    drapeaux += coches[i] ? "1" : "0";
    if (!coches[i]) continue;
    ++nombre;
    if (premier < 0) premier = static_cast<int>(i);
  }
  const std::string compte = std::to_string(nombre) + "|";
  // No tick gives the same "0|" as mode 1 ticked first; the count tells the two cases apart.
  const std::string debut = (premier < 0 ? std::string("0") : std::to_string(premier)) + "|";
  std::string r = txt::pad_right(drapeaux, 20);
  // Each part replaces as many characters as it has, so the length stays 20 and the next position
  // does not shift.
  r = txt::left(r, 9) + compte + txt::mid(r, 10 + txt::len(compte));
  r = txt::left(r, 14) + debut + txt::mid(r, 15 + txt::len(debut));
  return txt::left(r, 20);
}

std::string nom_touche(std::string_view saisi) { return txt::left(txt::trim(saisi), 20); }

}  // namespace suivis_clients

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;
namespace sc = suivis_clients;

constexpr ui::FontDef kTexteIniTt{"Arial", 9.75, true};
constexpr ui::FontDef kNomIniTt{"Arial", 9.75};
constexpr int kPremiereLigneIniTt = 1320;
constexpr int kPasLigneIniTt = 1500;

const std::vector<ControlDef>& table_ini_tt() {
  static const std::vector<std::string> legendes = [] {
    std::vector<std::string> l;
    for (int i = 0; i < sc::nb_modes; ++i)
      l.push_back("Valider le mode fiche suivi parametrable N° " + std::to_string(i + 1) +
                  "   (Nom de la touche :                            )");
    return l;
  }();
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {{"Frame1", 0, Kind::frame, 480, 480, 14400, 8280, "Suivi fiches clients", kTexteIniTt}};
    for (int i = 0; i < sc::nb_modes; ++i) {
      const int y = kPremiereLigneIniTt + kPasLigneIniTt * i;
      v.push_back({"Check6", i, Kind::check_box, 840, y, 9000, 375, legendes[static_cast<size_t>(i)], kTexteIniTt});
      // The name box lies on top of the tick box, which spans 840 to 9840, over the gap left
      // between the brackets of its caption.
      v.push_back({"Text3", i, Kind::text_box, 7200, y, 2400, 375, "", kNomIniTt});
      v.push_back({"Command2", i, Kind::button, 10200, y - 60, 4320, 495, "Cliquez ici pour paramètrer ce suivi",
                   kTexteIniTt});
    }
    bouton_prog::ajoute_place_bouton(v, 0, 13800, 9360);
    return v;
  }();
  return t;
}

}  // namespace

ini_tt::ini_tt() : ui::Form("ini_tt") {
  set_caption("Tabealu de suivi personnalisés");
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_ini_tt());
  Command2.on_click = [this](int i) { parametre_suivi(i); };
  bt_prog.on_click = [this](int i) {
    if (i == 0) enregistre_suivis();
  };
  li_prog.on_click = [this](int i) {
    if (i == 0) enregistre_suivis();
  };
}

void ini_tt::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:108:Fin"); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([] { bbignote::ouvre_editions(); });
  etape([&] {
    const std::string resume = txt::pad_right(CAIS_INI::lit_parametre(sc::parametre_resume), 20);
    for (int i = 0; i < sc::nb_modes; ++i) {
      const std::string nom = txt::trim(CAIS_INI::lit_parametre(sc::parametre_noms + i));
      // A blank caption is shown as "Suivi", and closing by "Fin" then stores that word unless it
      // is changed.
      Text3[i].set_text(nom.empty() ? "Suivi" : nom);
      Check6[i].set_value(txt::val(txt::mid(resume, i + 1, 1)) == 1 ? ui::vbChecked : ui::vbUnchecked);
    }
  });
  ui::do_events();
}

// The mode index and the set-up marker reach the card screen through `g`. The marker is cleared
// when the call returns, so that it does not linger for a later screen.
void ini_tt::parametre_suivi(int i) {
  if (i < 0 || i >= sc::nb_modes) return;
  g.nb_clients = 1;
  g.numero_liste = static_cast<int16_t>(i);
  g.titre_dialogue = "#MODSPROG#";
  CAISSE::montre_ecran_enregistre("fienfant");
  g.titre_dialogue.clear();
}

void ini_tt::enregistre_suivis() {
  set_mouse_pointer(ui::vbDefault);
  bool ecrit = true;
  std::vector<bool> coches;
  for (int i = 0; i < sc::nb_modes; ++i) {
    // The write stands before `&& ecrit` so that it is carried out even when an earlier one has
    // failed; the other way round, the first failure would skip the captions after it.
    ecrit = CAIS_INI::ecrit_parametre(sc::parametre_noms + i, txt::pad_right(sc::nom_touche(Text3[i].text()), 20)) && ecrit;
    coches.push_back(Check6[i].value() == ui::vbChecked);
  }
  ecrit = CAIS_INI::ecrit_parametre(sc::parametre_resume, sc::resume(coches)) && ecrit;
  if (!ecrit) {
    boite_message::message("Les suivis n'ont pas pu être enregistrés : " + CAIS_INI::erreur_parametres());
    return;
  }
  unload();
}
