/*
 * Edits the column layouts of the article list, using the screen's controls as the working copy of
 * one record. Loading fills the list of editions, then decode_edition puts the first one on screen
 * and notes its slot in the hidden Label5, which the save, reset and delete paths read back
 * through edition_courante. Zones travel between List2 and List3 with their number as item data,
 * and the order of List3 is the column order. Moving zones changes only these lists until
 * sauve_edition writes them, so a save has to come before decode_edition replaces what is shown.
 */
#include "till/statistics/parame.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "till/statistics/editions_liste.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;
namespace el = editions_liste;

constexpr ui::FontDef kTexteParame{"Arial", 9.75, true};
constexpr ui::FontDef kAideParame{"Arial", 8};
constexpr ui::Colour kTitreParame = ui::rgb(255, 224, 192);
constexpr ui::Colour kNomParame = ui::rgb(255, 255, 192);
constexpr ui::Style kStyleTitreParame{.back = kTitreParame};
constexpr ui::Style kStyleAideParame{.transparent = true, .word_wrap = true};

// Shared by the four write paths: save, create, reset and delete. Each of them stops after showing
// it, so the screen is not reloaded from a record that was not written.
constexpr const char* kEchecEcritureParame = "L'édition n'a pas pu être enregistrée !";

// The layout is built once, on the first call, and later calls return the same vector. A lambda
// fills it because the button places are appended by a loop after the fixed controls.
const std::vector<ControlDef>& table_parame() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"Label1", 0, Kind::label, 180, 180, 6045, 345, "Liste des éditions disponibles", kTexteParame, "", kStyleTitreParame},
        {"List1", 0, Kind::list_box, 180, 510, 6045, 7890, "", kTexteParame},
        {"Label6", 0, Kind::label, 180, 8520, 6045, 300, "Cliquez deux fois pour appeler ou modifier une édition",
         kAideParame, "", kStyleAideParame},
        {"Label4", 0, Kind::label, 6540, 180, 8505, 315, "Nom de l'édition en cours", kTexteParame, "", kStyleTitreParame},
        {"Text1", 0, Kind::text_box, 6540, 510, 8505, 360, "", kTexteParame, "", {.back = kNomParame}},
        {"Label2", 0, Kind::label, 6540, 960, 3825, 345, "Liste des zones Disponibles", kTexteParame, "", kStyleTitreParame},
        {"List2", 0, Kind::list_box, 6540, 1320, 3825, 7080, "", kTexteParame},
        {"Label7", 0, Kind::label, 6600, 8460, 3765, 480,
         "Cliquez deux fois pour valider une zone d\"impreesion sur le listing", kAideParame, "", kStyleAideParame},
        {"Label3", 0, Kind::label, 11220, 960, 3825, 345, "Zones de l'édition", kTexteParame, "", kStyleTitreParame},
        {"List3", 0, Kind::list_box, 11220, 1320, 3825, 7080, "", kTexteParame},
        {"Label8", 0, Kind::label, 12810, 8490, 2235, 735, "Cliquez deux fois pour supprimer une zone de l'édition ",
         kAideParame, "", kStyleAideParame},
        {"Command2", 0, Kind::button, 10530, 7260, 570, 555},
        {"command1", 0, Kind::button, 10530, 7860, 570, 555},
        {"Label9", 0, Kind::label, 10020, 9510, 5025, 255, "Remonter ou descendre la zone de l'édition en cours",
         kAideParame, "", kStyleAideParame},
        {"Label5", 0, Kind::label, 0, 0, 600, 255, "", {}, "", {.visible = false}},
    };
    // Places the four program buttons in a row 1200 apart: left edges 180, 1380, 2580 and 3780.
    for (int i = 0; i < 4; ++i) bouton_prog::ajoute_place_bouton(v, i, 180 + 1200 * i, 9240);
    return v;
  }();
  return t;
}

// A zone's label as the lists show it: the first 20 characters of its description.
std::string libelle_zone_parame(int z) {
  // A zone number outside 1 to nb_zones_max gives 20 blanks instead of indexing the descriptors,
  // so a number read from a stored edition cannot reach past that range here.
  if (z < 1 || z > el::nb_zones_max) return std::string(20, ' ');
  return txt::pad_right(txt::left(g.descripteurs_colonnes[static_cast<size_t>(z)], 20), 20);
}

// Has no range check of its own, unlike libelle_zone_parame: callers must pass 1 to nb_zones_max,
// as both loops below do.
bool zone_definie_parame(int z) { return !txt::trim(g.descripteurs_colonnes[static_cast<size_t>(z)]).empty(); }

// The answer comes back through the global g.msg_reponse, so it is read straight after the call,
// before another message can replace it. Only reply 6 counts as consent.
bool oui_parame(const std::string& question) {
  boite_message::message(question, 4);
  return g.msg_reponse == 6;
}

}  // namespace

parame::parame() : ui::Form("parame") {
  set_caption("Parametrage des Tableaux et des Editions");
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_parame());
  // The image and the caption of a program button share one handler, so a click on either runs the
  // same action.
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  List1.on_dbl_click = [this] { appelle_edition(); };
  List2.on_dbl_click = [this] { ajoute_zone(); };
  List3.on_dbl_click = [this] { retire_zone(); };
  Command2.on_click = [this] { monte_zone(); };
  command1.on_click = [this] { descend_zone(); };
}

void parame::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] {
    Command2.set_picture(ressources().Image29.picture());
    command1.set_picture(ressources().Image30.picture());
  });
  etape([&] {
    // The leading number of each text is the button index that bouton() switches on; the two must
    // be kept in step.
    bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
    bouton_prog::affiche_bouton_prog(*this, "001:133:Effacer");
    bouton_prog::affiche_bouton_prog(*this, "002:147:Corriger");
    bouton_prog::affiche_bouton_prog(*this, "003:131:Créer");
  });
  charge_editions();
  ui::do_events();
}

void parame::charge_editions() {
  // Emptied first so that no slot is current if the loop below finds no edition in use.
  Label5.set_caption("");
  Text1.set_text("");
  List1.clear();
  List3.clear();
  if (!bbignote::ouvre_editions()) boite_message::message("Le fichier des éditions ne peut pas être ouvert !");
  for (int s = 1; s <= el::nb_emplacements; ++s) {
    const enr_memo_long r = bbignote::lit_edition(el::enregistrement(s));
    if (el::libre(r)) continue;
    List1.add_item(el::nom_stocke(r));
    // The slot goes in the item data because free slots are skipped: with slots 1 and 4 in use,
    // row 1 of the list stands for slot 4.
    List1.set_item_data(List1.list_count() - 1, s);
  }
  // Needed when there is no edition to show, since decode_edition otherwise rebuilds List2 itself
  // without the zones in use.
  charge_base();
  if (List1.list_count() > 0) decode_edition(List1.item_data(0));
}

void parame::charge_base() {
  List2.clear();
  for (int z = 1; z <= el::nb_zones_max; ++z) {
    if (!zone_definie_parame(z)) continue;
    List2.add_item(libelle_zone_parame(z));
    List2.set_item_data(List2.list_count() - 1, z);
  }
}

int parame::edition_courante() const { return static_cast<int>(txt::val(Label5.caption())); }

void parame::decode_edition(int s) {
  const enr_memo_long r = bbignote::lit_edition(el::enregistrement(s));
  Label5.set_caption(std::to_string(s));
  Text1.set_text(txt::trim(el::nom_stocke(r)));
  List3.clear();
  std::string utilisees;
  for (int z : el::zones(r)) {
    List3.add_item(libelle_zone_parame(z));
    List3.set_item_data(List3.list_count() - 1, z);
    // Each zone is stored as two digits and a colon, so zones 7 and 12 give "07:12:". The search
    // for "07:" below can then match only a whole entry, which holds while zone numbers stay
    // within two digits.
    utilisees += txt::zeros(z, 2) + ":";
  }
  if (List3.list_count() > 0) List3.set_list_index(0);
  List2.clear();
  for (int z = 1; z <= el::nb_zones_max; ++z) {
    if (!zone_definie_parame(z) || txt::instr(utilisees, txt::zeros(z, 2) + ":") > 0) continue;
    List2.add_item(libelle_zone_parame(z));
    List2.set_item_data(List2.list_count() - 1, z);
  }
}

bool parame::sauve_edition() {
  const int s = edition_courante();
  // No current slot counts as success, because there is nothing to write and the caller may go on.
  if (s < 1 || s > el::nb_emplacements) return true;
  enr_memo_long r = bbignote::lit_edition(el::enregistrement(s));
  std::vector<int> zones;
  for (int i = 0; i < List3.list_count(); ++i) zones.push_back(List3.item_data(i));
  el::ecrit(r, Text1.text(), zones);
  if (bbignote::ecrit_edition(el::enregistrement(s), r)) return true;
  boite_message::message(kEchecEcritureParame);
  return false;
}

void parame::valide_edition() {
  // A failed write keeps the screen open with its edits, and the globals for the article list stay
  // untouched.
  if (edition_courante() != 0 && !sauve_edition()) return;
  g.nom_edition = Text1.text();
  const int n = std::min(List3.list_count(), el::nb_zones_max);
  g.nb_colonnes = n;
  // Columns count from 1 and list rows from 0. With zones 4 and 9 listed, entries 1 and 2 receive
  // 4 and 9; entries past nb_colonnes keep their old values.
  for (int i = 1; i <= n; ++i) g.colonnes_edition[static_cast<size_t>(i)] = List3.item_data(i - 1);
  unload();
}

void parame::appelle_edition() {
  const int i = List1.list_index();
  if (i < 0 || i >= List1.list_count()) return;
  // Must come before decode_edition, which overwrites the name, the zones and the current slot. If
  // the write fails, the edition being edited stays on screen.
  if (edition_courante() != 0 && !sauve_edition()) return;
  decode_edition(List1.item_data(i));
}

void parame::ajoute_zone() {
  const int i = List2.list_index();
  if (i < 0 || i >= List2.list_count()) return;
  List3.add_item(List2.list(i));
  List3.set_item_data(List3.list_count() - 1, List2.item_data(i));
  List3.set_list_index(List3.list_count() - 1);
  // Removed last, since the text and the zone number are read from this row above.
  List2.remove_item(i);
}

void parame::retire_zone() {
  const int i = List3.list_index();
  if (i < 0 || i >= List3.list_count()) return;
  // The zone goes to the end of List2; numeric order returns the next time decode_edition rebuilds
  // the list.
  List2.add_item(List3.list(i));
  List2.set_item_data(List2.list_count() - 1, List3.item_data(i));
  List3.remove_item(i);
}

// Swaps text and item data together, as it is the item data that gets saved. The selection ends on
// row b, so it follows the moved zone and repeated clicks carry it further: zones 4, 7, 9 with row
// 2 moved up become 4, 9, 7 with row 1 selected.
void parame::echange_zones(int a, int b) {
  const std::string texte = List3.list(a);
  const int zone = List3.item_data(a);
  List3.set_list(a, List3.list(b));
  List3.set_item_data(a, List3.item_data(b));
  List3.set_list(b, texte);
  List3.set_item_data(b, zone);
  List3.set_list_index(b);
}

void parame::monte_zone() {
  const int i = List3.list_index();
  if (i < 1 || i >= List3.list_count()) return;
  echange_zones(i, i - 1);
}

void parame::descend_zone() {
  const int i = List3.list_index();
  if (i < 0 || i + 1 >= List3.list_count()) return;
  echange_zones(i, i + 1);
}

void parame::cree_edition() {
  // Takes the lowest free slot; 0 can mean "none found" because slots start at 1.
  int s = 0;
  for (int k = 1; k <= el::nb_emplacements && s == 0; ++k)
    if (el::libre(bbignote::lit_edition(el::enregistrement(k)))) s = k;
  if (s == 0) {
    boite_message::message("Vous n'avez plus d'éditions disponibles, effacer une édition que vous n'utilisez pas !");
    return;
  }
  boite_message::message("Entrez un nom pour l'édition ?|Edition du " + dates::today(), 129);
  // Any other reply, or a blank name, gives up before the slot is written.
  if (g.msg_reponse != 6) return;
  const std::string nom = txt::trim(g.msg_texte);
  if (nom.empty()) return;
  enr_memo_long r = bbignote::lit_edition(el::enregistrement(s));
  el::cree(r, nom);
  if (!bbignote::ecrit_edition(el::enregistrement(s), r)) {
    boite_message::message(kEchecEcritureParame);
    return;
  }
  // The list stays in slot order.
  int place = 0;
  while (place < List1.list_count() && List1.item_data(place) < s) ++place;
  List1.add_item(el::nom_stocke(r), place);
  List1.set_item_data(place, s);
  decode_edition(s);
}

void parame::reinitialise_edition() {
  const int s = edition_courante();
  if (s < 1 || s > el::nb_emplacements) return;
  if (!oui_parame("ON|Voulez vous réinitialiser l'édition en cours pour reparametrer les zones ?")) return;
  enr_memo_long r = bbignote::lit_edition(el::enregistrement(s));
  el::reinitialise(r);
  if (!bbignote::ecrit_edition(el::enregistrement(s), r)) {
    boite_message::message(kEchecEcritureParame);
    return;
  }
  // Rereads the slot just written, so the screen shows the reset record in place of any zone
  // changes not yet saved.
  decode_edition(s);
}

void parame::supprime_edition() {
  const int s = edition_courante();
  if (s < 1 || s > el::nb_emplacements) return;
  if (!oui_parame("ON|Voulez vous supprimer l'édition en cours ?")) return;
  enr_memo_long r = bbignote::lit_edition(el::enregistrement(s));
  el::efface(r);
  if (!bbignote::ecrit_edition(el::enregistrement(s), r)) {
    boite_message::message(kEchecEcritureParame);
    return;
  }
  // Reloads everything, because the row in List1 and the current slot both have to change; the
  // first remaining edition becomes the current one.
  charge_editions();
}

void parame::bouton(int index) {
  switch (index) {
    case 0: valide_edition(); break;
    case 1: supprime_edition(); break;
    case 2: reinitialise_edition(); break;
    case 3: cree_edition(); break;
    default: break;
  }
}
