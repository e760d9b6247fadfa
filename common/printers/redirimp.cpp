/*
 * Describes the six pages of the screen as tables of controls, creates them all on one form and
 * shows one page at a time through their visibility. `load` does the work needed once (controls,
 * page groups, click handlers) and ends in `ouvre`, which reads the stored settings, draws them
 * and runs again after each change of the activation switch. A role goes to `redirection` as soon
 * as it is confirmed, while names, copies, switches and routing wait in the controls, `coches_`
 * and `g.routage_familles` for `enregistre`. `lues_` keeps the preparation settings last shown or
 * saved, for comparison at the next saving. `chargement_` makes `choisit_role` ignore selections
 * made by the code itself.
 */
#include "common/printers/redirimp.h"

#include <algorithm>
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/printers/choix_printer.h"
#include "common/stores/Module1.h"
#include "common/stores/m_switchi.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef titre{"Arial", 20.25, true};
constexpr ui::FontDef texte{"Arial", 12};
constexpr ui::FontDef petit{"Arial", 9.75};
constexpr ui::FontDef petit_gras{"Arial", 9.75, true};

constexpr ui::Style enveloppe_redirimp() {
  ui::Style s;
  s.word_wrap = true;
  s.transparent = true;
  return s;
}
constexpr ui::Style centre() {
  ui::Style s = enveloppe_redirimp();
  s.alignment = 2;  // vbCenter
  return s;
}
constexpr ui::Style etire() {
  ui::Style s;
  s.stretch = true;
  return s;
}

// Programmable button places; bouton_prog lays each icon and caption over its face.
constexpr int bas_boutons = 9660;
constexpr int gauche_fin = 13800;
constexpr int gauche_tester = 12540;

// Face, icon and caption share index i, which is also the number opening the text given to
// bouton_prog ("006:108:Fin" for 6) and the case handled by `redirimp::bouton`; the three must
// agree. Icon and caption follow the face because `montre_page` raises controls in table order.
void bouton(std::vector<ControlDef>& t, int i, int left) {
  t.push_back({"bt_prog", i, Kind::image, left, bas_boutons, 1095, 1095, "", {}, "", etire()});
  t.push_back({"im_prog", i, Kind::image, left + 300, bas_boutons + 90, 495, 495, "", {}, "", etire()});
  t.push_back({"li_prog", i, Kind::label, left + 30, bas_boutons + 690, 1035, 255, "", petit_gras, "", centre()});
}

constexpr const char* menu_texte =
    "La redirection n'est possible que pour les impressions connectées en usb ou en réseau. Elle permet de "
    "rediriger les impressions sur les imprimantes disponibles en fonction de leurs formats. ( Tickets, pages A4, "
    "etiquettes, imprimantes cuisines,...)";

struct Tuile {
  const char* libelle;
  const char* image;
};
// The order matters: tile k opens page k + 1 and lends it its picture, and the first four tiles
// show the state of roles 0 to 3.
constexpr std::array<Tuile, 5> tuiles = {{
    {"Imprimante Ticket Principale", "kq_img_083.gif"},
    {"Impressions format A4", "kq_img_070.gif"},
    {"Imprimante pour étiquettes", "kq_img_117.gif"},
    {"Imprimante Billets graphiques, Pressing", "kq_img_133.gif"},
    {"Imprimantes Préparation (Cuisine, Bar)", "kq_img_136.gif"},
}};

struct PageRole {
  const char* liste;
  const char* titre;
  const char* explication;
};
// Entry p - 1 describes page p. The lists stand in the same order as the first four names in
// `liste_role`, so that page p edits role p - 1.
constexpr std::array<PageRole, 4> pages_roles = {{
    {"combo1", "Imprimante ticket principale",
     "Choisissez l'imprimante ticket sur laquelle seront imprimés les tickets et les factures au format ticket."},
    {"combo2", "Imprimante format A4",
     "Choisissez l'imprimante sur laquelle seront imprimés les statistiques, factures A4, comprtes clients,..."},
    {"combo3", "Imprimante étiquettes ou étiquetteuse",
     "Choisissez l'imprimante sur laquelle seront imprimées les étiquettes en format planche ou en format "
     "rouleaux."},
    {"combo8", "Imprimante pour les billets graphiques",
     "Choisissez l'imprimante sur laquelle seront imprimées les billets graphiques ou les borderaux de pressings"},
}};
// Buttons of the four role pages: "Fin" then "Tester".
constexpr std::array<const char*, 4> fins = {"002:108:Fin", "003:108:Fin", "004:108:Fin", "005:108:Fin"};
// The leading number is the button index, and it does not rise with the page: page 2 has button 10
// and page 3 button 9. `index_testeurs` repeats these numbers in the same order and has to change
// with them.
constexpr std::array<const char*, 4> testeurs = {"008:000:Tester", "010:009:Tester", "009:130:Tester", "011:000:Tester"};
constexpr std::array<int, 4> index_testeurs = {8, 10, 9, 11};

constexpr std::array<const char*, 3> lignes_preparation = {"Imprimante N° 1", "Imprimante N° 2", "Imprimante N° 3"};
constexpr std::array<const char*, 3> listes_preparation = {"Combo4", "Combo9", "Combo10"};
constexpr std::array<const char*, 3> chiffres = {"1", "2", "3"};
constexpr std::array<const char*, 4> actions_speciales = {
    "Pas d'action spéciale", "Envoi une copie sur l'imprimante 1", "Envoi une copie sur l'imprimante 2",
    "Envoi une copie sur l'imprimante 3"};
// Indexed like `coches_`: entry 0 belongs to the menu, 1 to 5 to the preparation page.
constexpr std::array<const char*, 6> libelles_coches = {
    "Activer la redirection d'imprimante.",
    " Ecriture en gras",
    " Nom de l'imprimante en haut du ticket",
    " Réduction Largeur ticket 50mm ",
    "Redirige l'imprimante cuisine standard sur l'imprimante cuisine N° 1 ",
    "Ne pas imprimer l'entête préparation"};
constexpr std::array<const char*, 3> libelles_options = {
    " Taille écriture", " Nb de lignes avant (zone pour clou)", " Nb de saut de ligne pour sortir le ticket"};

// Routing grid: the family column takes what the three printer columns leave.
constexpr int grille_gauche = 600, grille_haut = 4080, grille_largeur = 7800, grille_hauteur = 6060;
constexpr int largeur_colonne = 1000;
constexpr int bord_grille = 120;  // the grid's own border, so that no horizontal scroll bar shows
// 7800 - 3 * 1000 - 120 = 4680 twips.
constexpr int largeur_familles = grille_largeur - 3 * largeur_colonne - bord_grille;
constexpr int haut_ligne_preparation = 1800, pas_ligne_preparation = 540;

std::vector<ControlDef> table_menu() {
  std::vector<ControlDef> t = {
      {"Label_page", 0, Kind::label, 600, 360, 14160, 600, "Redirection d'imprimantes", titre, "1", enveloppe_redirimp()},
      {"Label_explication", 0, Kind::label, 600, 1080, 14160, 900, menu_texte, texte, "1", enveloppe_redirimp()},
  };
  for (int k = 0; k < 5; ++k) {
    const int x = 600 + k * 2880;
    t.push_back({"Image_tuile", k, Kind::image, x + 150, 2250, 2400, 2400, "", {}, "", etire()});
    // Overlaps the top right corner of the tile's picture, so it has to come after it in the table
    // to stay in front.
    t.push_back({"etat", k, Kind::image, x + 2100, 2250, 480, 480, "", {}, "", etire()});
    t.push_back({"Label_tuile", k, Kind::label, x, 4800, 2700, 720, tuiles[k].libelle, {"Arial", 11.25, true}, "1",
                 centre()});
  }
  t.push_back({"Label_defaut", 0, Kind::label, 600, 6240, 9600, 720,
               "Imprimante par défaut  de windows. Sans redirection, toutes les impressions seront envoyées à cette "
               "imprimante : ",
               {"Arial", 11.25}, "1", enveloppe_redirimp()});
  t.push_back({"Label_nom_defaut", 0, Kind::label, 10320, 6240, 4440, 720, "", {"Arial", 11.25, true}, "1",
               enveloppe_redirimp()});
  t.push_back({"coche", 0, Kind::image, 600, 7440, 1125, 300, "", {}, "", etire()});
  t.push_back({"Label_coche", 0, Kind::label, 1920, 7410, 8000, 360, libelles_coches[0], {"Arial", 12, true}, "1",
               enveloppe_redirimp()});
  bouton(t, 1, gauche_fin);
  return t;
}

// Builds page p, 1 to 4. Its controls take index p because the pages share the names `Image_page`,
// `Label_page` and `Label_explication` on one form; the list has a name of its own and keeps index
// 0.
std::vector<ControlDef> table_role(int p) {
  const PageRole& r = pages_roles[p - 1];
  std::vector<ControlDef> t = {
      {"Image_page", p, Kind::image, 600, 360, 1500, 1500, "", {}, "", etire()},
      {"Label_page", p, Kind::label, 2400, 480, 12360, 600, r.titre, titre, "1", enveloppe_redirimp()},
      {"Label_explication", p, Kind::label, 2400, 1200, 12360, 720, r.explication, texte, "1", enveloppe_redirimp()},
      {r.liste, 0, Kind::list_box, 2400, 2280, 9600, 6600, "", texte, "2"},
  };
  // The menu's "Fin" has index 1, so page p takes p + 1: 2 to 5 here, and 6 for the preparation
  // page.
  bouton(t, p + 1, gauche_fin);
  bouton(t, index_testeurs[p - 1], gauche_tester);
  return t;
}

std::vector<ControlDef> table_preparation() {
  std::vector<ControlDef> t = {
      {"Image_page", 5, Kind::image, 600, 360, 1200, 1200, "", {}, "", etire()},
      {"Label_page", 5, Kind::label, 2100, 480, 12660, 600, "Imprimantes de préparation", titre, "1", enveloppe_redirimp()},
  };
  for (int k = 1; k <= 3; ++k) {
    const int y = haut_ligne_preparation + (k - 1) * pas_ligne_preparation;
    t.push_back({"Label_prep", k, Kind::label, 600, y, 1800, 360, lignes_preparation[k - 1], petit_gras, "1",
                 enveloppe_redirimp()});
    // The printer lists are three separately named controls, unlike the name, copies and action
    // boxes, which are arrays indexed by the row k.
    t.push_back({listes_preparation[k - 1], 0, Kind::combo_box, 2460, y, 4800, 360, "", petit, "2"});
    t.push_back({"Text_nom", k, Kind::text_box, 7380, y, 3600, 360, "", petit, "2", {.max_length = 40}});
    t.push_back({"Combo_copies", k, Kind::combo_box, 11100, y, 1200, 360, "", petit, "2"});
    t.push_back({"Combo_action", k, Kind::combo_box, 12420, y, 2880, 360, "", petit, "2"});
  }
  t.push_back({"Label_routage", 0, Kind::label, 600, 3420, 4700, 600,
               "Sélectionnez vers qu'elle imprimante de productions seront envoyés les articles en fonction des "
               "familles ",
               petit, "1", enveloppe_redirimp()});
  for (int c = 1; c <= 3; ++c) {
    // Middle of routing column c: 600 + 4680 + 500 = 5780 for the first, then 6780 and 7780. The
    // line drawn from there climbs to the middle of printer row c (1980, 2520, 3060), tying the
    // column to its printer.
    const int x = grille_gauche + largeur_familles + (c - 1) * largeur_colonne + largeur_colonne / 2;
    const int y_ligne = haut_ligne_preparation + (c - 1) * pas_ligne_preparation + 180;
    t.push_back({"Label_colonne", c, Kind::label, x - 150, 3720, 300, 300, chiffres[c - 1], petit_gras, "1",
                 centre()});
    t.push_back({"Line_colonne", c, Kind::line, x, 3720, 7260 + 60 * c, y_ligne});
  }
  t.push_back({"Grille", 0, Kind::grid, grille_gauche, grille_haut, grille_largeur, grille_hauteur, "", petit, "8"});
  for (int i = 0; i < 3; ++i) {
    // The step of 480 keeps each label beside its combo box, placed below at 4050, 4530 and 5010.
    const int y = 4080 + i * 480;
    t.push_back({"Label_option", i, Kind::label, 8700, y, 4200, 300, libelles_options[i], petit, "1", enveloppe_redirimp()});
  }
  t.push_back({"Combo_taille", 0, Kind::combo_box, 13020, 4050, 1200, 360, "", petit, "2"});
  t.push_back({"Combo_avant", 0, Kind::combo_box, 13020, 4530, 1200, 360, "", petit, "2"});
  t.push_back({"Combo_apres", 0, Kind::combo_box, 13020, 5010, 1200, 360, "", petit, "2"});
  for (int i = 1; i <= 5; ++i) {
    const int y = 5520 + (i - 1) * 450;
    t.push_back({"coche", i, Kind::image, 8700, y, 1125, 300, "", {}, "", etire()});
    t.push_back({"Label_coche", i, Kind::label, 9960, y, 5340, 420, libelles_coches[i], {"Arial", 8.25}, "1",
                 enveloppe_redirimp()});
  }
  t.push_back({"Label_test", 0, Kind::label, 8700, 7800, 6300, 300,
               "Cliquez sur limprimantes  pour tester la redirection", petit_gras, "1", enveloppe_redirimp()});
  for (int k = 1; k <= 3; ++k) {
    const int x = 8700 + (k - 1) * 1200;
    t.push_back({"Image_test", k, Kind::image, x, 8160, 720, 720, "", {}, "", etire()});
    t.push_back({"Label_test_num", k, Kind::label, x + 780, 8400, 300, 300, chiffres[k - 1], petit_gras, "1",
                 centre()});
  }
  bouton(t, 6, gauche_fin);
  return t;
}

// Built once, on first use. The same tables serve to create the controls and then to group them by
// page in `load`, so a control added to a page's table is shown and hidden with that page without
// further code.
const std::array<std::vector<ControlDef>, 6>& tables_pages() {
  static const std::array<std::vector<ControlDef>, 6> t = {
      table_menu(), table_role(1), table_role(2), table_role(3), table_role(4), table_preparation()};
  return t;
}

const std::vector<ControlDef>& table_redirimp() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> tout;
    for (const auto& page : tables_pages()) tout.insert(tout.end(), page.begin(), page.end());
    return tout;
  }();
  return t;
}

// The answer comes back through `g.msg_reponse`; a value other than 6 counts as a refusal.
bool confirme(const std::string& question) {
  boite_message::message(question, 4);
  return g.msg_reponse == 6;
}

// Selects entry i (none when out of the list); a combo box also shows it in its edit part.
void selectionne(ui::ListBox& l, int i) {
  // A position beyond the list, such as a stored printer index larger than the present number of
  // printers, becomes "no selection" instead of reaching the control.
  if (i < -1 || i >= l.list_count()) i = -1;
  if (auto* c = dynamic_cast<ui::ComboBox*>(&l)) {
    if (i >= 0) return c->pick(i);
    c->set_list_index(-1);
    c->set_text("");
    return;
  }
  l.set_list_index(i);
}

// Selects the first entry equal to the text. An empty or unlisted text clears the box, and
// `texte_choisi` then gives back an empty string, so an unlisted stored value is not kept by the
// next saving.
void selectionne_texte(ui::ComboBox& c, const std::string& texte) {
  for (int i = 0; i < c.list_count(); ++i)
    if (c.list(i) == texte) return c.pick(i);
  selectionne(c, -1);
}

std::string texte_choisi(const ui::ListBox& l) { return l.list_index() < 0 ? std::string() : l.list(l.list_index()); }

}  // namespace

redirimp::redirimp() : ui::Form("redirimp") {}

// The names follow the order of `choix_printer::roles`: four list boxes, then the three
// preparation combo boxes, returned through their common `ListBox` type. An index outside 0 to 6
// makes `at` throw.
ui::ListBox& redirimp::liste_role(int r) {
  static constexpr std::array<const char*, 7> noms = {"combo1", "combo2", "combo3", "combo8",
                                                      "Combo4", "Combo9", "Combo10"};
  return static_cast<ui::ListBox&>(control(noms.at(r)));
}

void redirimp::load() {
  set_caption("Redirection d'imprimantes");
  set_border_style(0);
  apply(table_redirimp());
  // Needs the controls already created by `apply`. Each page keeps pointers in table order, on
  // which `montre_page` relies for stacking; clearing first avoids duplicates if `load` runs
  // again.
  for (size_t p = 0; p < pages_.size(); ++p) {
    pages_[p].clear();
    for (const ControlDef& d : tables_pages()[p]) pages_[p].push_back(&control(d.name, d.index));
  }
  for (ui::ComboBox* c : {&Combo4, &Combo9, &Combo10, &Combo_taille, &Combo_avant, &Combo_apres}) c->set_style(2);
  for (int k = 1; k <= 3; ++k) {
    Combo_copies[k].set_style(2);
    Combo_action[k].set_style(2);
  }

  // r is captured by value, so each list keeps its own role number after the loop has moved on.
  for (int r = 0; r < static_cast<int>(choix_printer::roles.size()); ++r)
    liste_role(r).on_click = [this, r] { choisit_role(r); };
  Image_tuile.on_click = [this](int k) { montre_page(k + 1); };
  Label_tuile.on_click = [this](int k) { montre_page(k + 1); };
  coche.on_click = [this](int i) { clique_coche(i); };
  Grille.on_click = [this] { clique_grille(); };
  Image_test.on_click = [this](int k) { teste_preparation(k); };
  Label_test_num.on_click = [this](int k) { teste_preparation(k); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };

  ouvre();
}

// Runs at loading and again after a click on the activation switch, so its steps must bear
// repetition on controls that already exist and hold values.
void redirimp::ouvre() {
  gesecra::plein_ecran(*this);
  gesecra::applique_couleurs(*this);
  // Held on until the lists and options are filled: a click raised by a selection made here would
  // otherwise open the confirmation question in `choisit_role`.
  chargement_ = true;

  bouton_prog::affiche_bouton_prog(*this, "001:108:Fin");
  for (int p = 0; p < 4; ++p) {
    bouton_prog::affiche_bouton_prog(*this, fins[p]);
    bouton_prog::affiche_bouton_prog(*this, testeurs[p]);
  }
  bouton_prog::affiche_bouton_prog(*this, "006:108:Fin");

  // Replaces the routing in memory with the stored one. Clicks on the grid change just the memory
  // copy, so a caller reopening the screen has to save first, as `clique_coche` does.
  g.routage_familles = choix_printer::routage_normalise(Module1::lit_reglage_local(choix_printer::cle_routage));

  for (int k = 0; k < 5; ++k) {
    const pic::Picture image = images::charge_image(tuiles[k].image);
    Image_tuile[k].set_picture(image);
    Image_page[k + 1].set_picture(image);
  }
  for (int k = 1; k <= 3; ++k) Image_test[k].set_picture(images::charge_image("kq_img_137.gif"));
  Label_nom_defaut.set_caption(txt::trim(choix_printer::imprimante_defaut_windows()));

  // `remplit_listes` puts at least the default entry in combo1, so this is true on the first pass
  // alone. A second filling would double the entries of the lists. On a reopening the copies,
  // actions and printers therefore keep the selections already on the screen.
  if (combo1.list_count() == 0) remplit_listes();

  coches_[0] = redirection::redirection_active();
  charge_options();
  chargement_ = false;

  for (int k = 1; k <= 3; ++k) Text_nom[k].set_text(redirection::nom_preparation(k));
  Grille.set_rows(20);
  Grille.set_cols(4);
  Grille.set_fixed_rows(0);
  Grille.set_fixed_cols(1);
  for (int c = 1; c <= 3; ++c) Grille.set_col_width(c, largeur_colonne);
  // Computed from the grid's present width rather than from the constant. At the designed 7800 it
  // gives 4680, the value used to place the digits above the columns.
  Grille.set_col_width(0, Grille.width() - 3 * largeur_colonne - bord_grille);
  // Row i, entry i of `g.tab_noms_taux` and character i + 1 of the routing text stand for the same
  // family.
  for (int i = 0; i < 20; ++i) Grille.set_text_matrix(i, 0, g.tab_noms_taux[i]);

  montre_page(0);
  dessine_routage();
  dessine_coches();
  dessine_etats();
  // What the screen shows now: its end writes only the switches changed from it.
  lues_ = reglages_ecran();
  ui::do_events();
}

// Adds entries without clearing, so it must run once per form, and with `chargement_` on because
// it also selects the stored values.
void redirimp::remplit_listes() {
  for (int k = 1; k <= 3; ++k) {
    for (const char* n : chiffres) Combo_copies[k].add_item(std::string(n) + " Ex.");
    // The stored position is already zero-based: 0 selects "1 Ex." and 2 selects "3 Ex.", while -1
    // leaves the box empty.
    selectionne(Combo_copies[k], redirection::copies_preparation(k));
  }
  for (int n = 6; n <= 18; ++n) Combo_taille.add_item(std::to_string(n));
  for (int n = 1; n <= 6; ++n) {
    Combo_avant.add_item(std::to_string(n));
    Combo_apres.add_item(std::to_string(n));
  }

  choix_printer::liste_imprimantes();
  const ui::ComboBox& imprimantes = ressources().CbPrinters;
  for (int r = 0; r < static_cast<int>(choix_printer::roles.size()); ++r) {
    ui::ListBox& l = liste_role(r);
    l.add_item(redirection::entree_defaut);
    for (int i = 0; i < imprimantes.list_count(); ++i) l.add_item(imprimantes.list(i));
    // Entry 0 is the default printer, so printers sit one place lower than in the printer table:
    // index -1 selects entry 0 and index 2 selects entry 3. `choisit_role` takes the 1 off again.
    selectionne(l, g.*choix_printer::roles[r].index + 1);
  }

  for (int k = 1; k <= 3; ++k) {
    for (const char* a : actions_speciales) Combo_action[k].add_item(a);
    // Switches 213 to 215 for printers 1 to 3. A value outside 0 to 3 is shown as "no special
    // action"; since `lues_` is read from the same box, leaving it alone does not count as a
    // change.
    const int action = m_switchi::lit_switch(212 + k);
    selectionne(Combo_action[k], action >= 0 && action <= 3 ? action : 0);
  }
}

// Sets `coches_` 1 to 5 but not 0, which `ouvre` reads itself. The matching between flags and
// options must stay the same as in `options_ecran` and `reglages_ecran`, which do the reverse for
// saving.
void redirimp::charge_options() {
  const redirection::OptionsPreparation o = redirection::decode_options(redirection::lit_fiche_options());
  selectionne_texte(Combo_avant, o.lignes_avant);
  selectionne_texte(Combo_taille, o.taille);
  selectionne_texte(Combo_apres, o.lignes_apres);
  coches_[1] = o.gras;
  coches_[2] = o.nom_en_haut;
  coches_[3] = o.texte_etroit;
  coches_[4] = m_switchi::lit_switch(196) != 0;
  coches_[5] = m_switchi::lit_switch(197) != 0;
}

// p must be 0 to 5, as it indexes `pages_` unchecked. The other pages are hidden first because all
// six share the same area of the form.
void redirimp::montre_page(int p) {
  for (size_t q = 0; q < pages_.size(); ++q)
    if (static_cast<int>(q) != p)
      for (ui::Control* c : pages_[q]) c->set_visible(false);
  for (ui::Control* c : pages_[p]) {
    c->set_visible(true);
    // Raising the controls one after another leaves the later table entries in front: state icons
    // over tiles, button captions over their faces.
    c->zorder(0);
  }
  page_ = p;
}

void redirimp::dessine_coches() {
  const icc& r = ressources();
  for (int i = 0; i < 6; ++i) coche[i].set_picture(r.oui[coches_[i] ? 1 : 0].picture());
}

// Reads the role indexes in `g`, not the lists, so it has to be called after a role may have
// changed. The fifth tile shows a printer as soon as one of the three preparation roles has one.
void redirimp::dessine_etats() {
  const icc& r = ressources();
  auto icone = [&](bool a_imprimante) { return r.p11[a_imprimante ? 67 : 68].picture(); };
  for (int k = 0; k < 4; ++k) etat[k].set_picture(icone(g.*choix_printer::roles[k].index != -1));
  etat[4].set_picture(
      icone(g.imprimante_redir_4 != -1 || g.imprimante_redir_9 != -1 || g.imprimante_redir_10 != -1));
}

void redirimp::dessine_routage() {
  const pic::Picture marque = ressources().oui[1].picture();
  for (int i = 0; i < 20; ++i) {
    // All three cells are emptied first, since a click may have moved the family's mark to another
    // column.
    for (int c = 1; c <= 3; ++c) Grille.set_cell_picture(i, c, pic::Picture());
    const std::string d = txt::mid(g.routage_familles, i + 1, 1);
    // The digit is the printer number less one: "2" marks column 3. Another character, or none
    // when the text is too short, leaves the row without a mark.
    if (d == "0" || d == "1" || d == "2") {
      Grille.set_cell_picture(i, d[0] - '0' + 1, marque);
      Grille.set_cell_alignment(i, d[0] - '0' + 1, ui::flexAlignCenterCenter);
    }
  }
}

// Stores the choice at once if it is confirmed. Until `attribue_role` runs, the role's index in
// `g` still holds the previous printer, which is what allows a refusal to restore the list.
void redirimp::choisit_role(int r) {
  if (chargement_) return;
  ui::ListBox& l = liste_role(r);
  const int position = l.list_index();
  if (position < 0) return;
  const std::string nom = l.list(position);
  const choix_printer::Role& role = choix_printer::roles[r];
  // The default entry is recognised by the beginning of its text, so `redirection::entree_defaut`
  // must keep beginning this way.
  if (txt::starts_with(nom, "( Impriman")) {
    if (confirme("ON|Confirmez l'annulation de la redirection ?")) return redirection::attribue_role(role, "", -1);
  } else if (confirme("ON|Toutes les impressions seront dirigées vers l'imprimante '" + nom + "', confirmez ?")) {
    // Back to a printer table position: list entry 3 is printer 2.
    return redirection::attribue_role(role, nom, position - 1);
  }
  // Declined: the list shows the role's printer again.
  chargement_ = true;
  // Done under `chargement_`, or restoring the selection could ask the question again.
  selectionne(l, g.*role.index + 1);
  chargement_ = false;
}

// Switches 1 to 5 change on the screen and wait for a saving; switch 0 saves the whole screen
// immediately.
void redirimp::clique_coche(int i) {
  coches_[i] = !coches_[i];
  dessine_coches();
  if (i != 0) return;
  // Must come before `ouvre`, which reads the activation switch, options and routing from the
  // store again and would undo the click and the edits still pending.
  enregistre();
  ouvre();
}

// Gives the clicked family to one printer by replacing its single character. A click in row 4,
// column 3 keeps characters 1 to 4, writes "2" as the fifth and goes on from the sixth. Column 0,
// the family names, is ignored. The change stays in memory until `enregistre`.
void redirimp::clique_grille() {
  const int ligne = Grille.row(), colonne = Grille.col();
  if (colonne < 1 || colonne > 3 || ligne < 0 || ligne > 19) return;
  const int position = ligne + 1;
  g.routage_familles = txt::left(g.routage_familles, position - 1) + std::to_string(colonne - 1) +
                       txt::mid(g.routage_familles, position + 1);
  dessine_routage();
}

void redirimp::bouton(int i) {
  switch (i) {
    case 1:
      // Saving reads the controls, so it precedes the unloading.
      enregistre();
      unload();
      break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
      // Going back to the menu saves nothing by itself; the state icons are redrawn because a role
      // may have been given or withdrawn on the page just left.
      montre_page(0);
      dessine_etats();
      break;
    case 8: redirection::imprime_page_test(g.imprimante_redir_1); break;
    case 10: redirection::imprime_page_test(g.imprimante_redir_2); break;
    case 9: redirection::imprime_page_test(g.imprimante_redir_3); break;
    case 11: redirection::imprime_page_test(g.imprimante_redir_8); break;
    default: break;
  }
}

// Works from the values on the screen, including a name typed but not yet saved.
void redirimp::teste_preparation(int k) {
  redirection::imprime_ticket_test(k, options_ecran(), Text_nom[k].text());
}

// The settings are read once, so that what is saved and what becomes the new reference are the
// same. `lues_` is replaced after the call, which still needs the old values to find the changed
// switches.
void redirimp::enregistre() {
  const redirection::ReglagesPreparation r = reglages_ecran();
  redirection::enregistre(coches_[0], options_ecran(), r, &lues_);
  lues_ = r;
}

redirection::OptionsPreparation redirimp::options_ecran() const {
  redirection::OptionsPreparation o;
  o.taille = texte_choisi(Combo_taille);
  o.lignes_avant = texte_choisi(Combo_avant);
  o.lignes_apres = texte_choisi(Combo_apres);
  o.gras = coches_[1];
  o.nom_en_haut = coches_[2];
  o.texte_etroit = coches_[3];
  return o;
}

// Rows 1 to 3 of the screen become entries 0 to 2. An empty copies box stays -1, whereas an empty
// action box becomes 0, the value for no action.
redirection::ReglagesPreparation redirimp::reglages_ecran() const {
  redirection::ReglagesPreparation r;
  for (int k = 1; k <= 3; ++k) {
    r.noms[k - 1] = Text_nom[k].text();
    r.copies[k - 1] = Combo_copies[k].list_index();
    r.actions[k - 1] = std::max(0, Combo_action[k].list_index());
  }
  r.cuisine_sur_preparation_1 = coches_[4];
  r.sans_entete = coches_[5];
  return r;
}
