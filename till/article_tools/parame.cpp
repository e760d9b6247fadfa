/*
 * Shows the fifty numbered edition slots of grille_articles and lets the user make one current,
 * fill a free one or blank one. Loading fills the column list once and then the edition list,
 * which is read again from the slots after each creation or erasure. Each list row carries its
 * slot number or column code as item data, and the actions work from that and not from the row's
 * position. A blank name is what marks a slot as free.
 */
#include "till/article_tools/parame.h"

#include <array>
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/form97.h"
#include "till/article_tools/grille_articles.h"

namespace {

using boite_message::message;
using ui::ControlDef;
using ui::Kind;
namespace ga = grille_articles;

constexpr ui::FontDef kTexteParame{"Arial", 9, true};

constexpr std::array<ControlDef, 11> kControlesParame{{
    {"Label1", 0, Kind::label, 240, 180, 8520, 360, "Parametrage des Tableaux et des Editions", {"Arial", 12, true}},
    {"Label2", 0, Kind::label, 240, 660, 4080, 255, "Editions enregistrées", kTexteParame},
    {"List1", 0, Kind::list_box, 240, 960, 4080, 4440, "", {"Arial", 9}},
    {"Label3", 0, Kind::label, 4560, 660, 4200, 255, "Colonnes de la nouvelle édition", kTexteParame},
    {"List2", 0, Kind::list_box, 4560, 960, 4200, 4440, "", {"Arial", 9}, "", {.multi_select = 1}},
    {"Label4", 0, Kind::label, 240, 5610, 2400, 255, "Nom de la nouvelle édition", kTexteParame},
    {"Text1", 0, Kind::text_box, 2760, 5580, 6000, 315, "", kTexteParame, "", {.max_length = 30}},
    {"Command1", 0, Kind::button, 240, 6180, 2000, 555, "Valider", kTexteParame},
    {"Command1", 1, Kind::button, 2413, 6180, 2000, 555, "Créer", kTexteParame},
    {"Command1", 2, Kind::button, 4586, 6180, 2000, 555, "Effacer", kTexteParame},
    {"Command1", 3, Kind::button, 6760, 6180, 2000, 555, "Fin", kTexteParame},
}};

}  // namespace

parame::parame() : Form("parame") {
  move(left(), top(), 9090, 7260);
  set_caption("Parametrage des Tableaux et des Editions");
  apply(kControlesParame);
  List1.on_dbl_click = [this] { valide(); };
  Command1.on_click = [this](int i) {
    if (i == 0) valide();
    else if (i == 1) cree();
    else if (i == 2) efface();
    else unload();
  };
}

// The column captions live in g and are built here only when the first one is blank, so List2 must
// be filled after that test.
void parame::load() {
  FORM31::centre_fenetre(*this);
  if (txt::trim(g.descripteurs_colonnes[1]).empty()) ga::construit_descripteurs();
  List2.clear();
  for (int code = 1; code <= ga::nb_codes; ++code) {
    List2.add_item(txt::trim(txt::left(g.descripteurs_colonnes[static_cast<size_t>(code)], 20)));
    List2.set_item_data(List2.list_count() - 1, code);
  }
  remplit();
}

// Free slots are skipped, so a row's position differs from its slot: with slots 1 and 3 in use,
// the second row has index 1 but item data 3.
void parame::remplit() {
  List1.clear();
  for (int n = 1; n <= 50; ++n) {
    const ga::Edition e = ga::lit_edition(n);
    if (e.nom.empty()) continue;
    List1.add_item(e.nom);
    List1.set_item_data(List1.list_count() - 1, n);
  }
}

// Only the first g.nb_colonnes elements of g.colonnes_edition, counted from 1, are written; what
// an earlier, longer edition left beyond them stays there.
void parame::valide() {
  const int i = List1.list_index();
  if (i < 0) {
    message("Choisissez une édition dans la liste !");
    return;
  }
  const ga::Edition e = ga::lit_edition(List1.item_data(i));
  if (e.codes.empty()) {
    message("Cette édition n'a aucune colonne !");
    return;
  }
  g.nom_edition = e.nom;
  g.nb_colonnes = static_cast<int>(e.codes.size());
  for (size_t k = 0; k < e.codes.size(); ++k) g.colonnes_edition[k + 1] = e.codes[k];
  unload();
}

// Name and columns are both checked before a slot is looked for. The loop leaves at the first free
// slot, so the closing message is reached only when all fifty hold a name.
void parame::cree() {
  const std::string nom = txt::trim(Text1.text());
  if (nom.empty()) {
    message("Entrez le nom de la nouvelle édition !");
    return;
  }
  ga::Edition e{nom, {}};
  for (int i = 0; i < List2.list_count(); ++i)
    if (List2.selected(i)) e.codes.push_back(List2.item_data(i));
  if (e.codes.empty()) {
    message("Choisissez les colonnes de la nouvelle édition !");
    return;
  }
  for (int n = 1; n <= 50; ++n) {
    if (!ga::lit_edition(n).nom.empty()) continue;
    if (!ga::ecrit_edition(n, e)) message("L'édition n'a pas pu être enregistrée !");
    Text1.set_text("");
    remplit();
    return;
  }
  message("Les 50 éditions sont utilisées, effacez-en une avant d'en créer une autre !");
}

void parame::efface() {
  const int i = List1.list_index();
  if (i < 0) {
    message("Choisissez une édition dans la liste !");
    return;
  }
  message("ON|Confirmez l'effacement de cette édition ?", 4);
  if (g.msg_reponse != 6) return;
  // Writing an edition with no name and no columns is what frees the slot; the others keep their
  // numbers.
  if (!ga::ecrit_edition(List1.item_data(i), {})) message("L'édition n'a pas pu être effacée !");
  remplit();
}
