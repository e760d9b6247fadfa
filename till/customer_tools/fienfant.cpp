/*
 * Shows and edits the lines of one list kept for the current customer (g.nb_clients,
 * g.numero_liste), with columns described by the templates in g.zones_enfants. Three views share
 * the form and are swapped by montre: the data grid, the entry panel over it, and the column
 * set-up. charge loads the templates, then the grid; a click opens a line through ouvre_ligne, and
 * validating, cancelling or deleting reloads the grid. Set-up changes stay in memory until
 * termine_reglage writes them. Controls carry state between calls: Label18 the open line's number,
 * Label6 the open column's number, and the grid's last column the number of the line on that row.
 */
#include "till/customer_tools/fienfant.h"

#include <algorithm>
#include <cmath>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/listes_enfants.h"
#include "common/dialogs/ch_date.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr int kLargeurEcranFienfant = 15360;
constexpr int kLargeurSaisieFienfant = 12405;
// Centres the entry panel: (15360 - 12405) / 2 gives 1477 in whole numbers.
constexpr int kGaucheSaisieFienfant = (kLargeurEcranFienfant - kLargeurSaisieFienfant) / 2;
constexpr int kHautSaisieFienfant = 1590;
// A field starts 4440 from the panel's left edge, so at this width it ends at 12165, still inside
// the panel's 12405.
constexpr int kLargeurChampMaxFienfant = 7725;
// The entry panel's button frame as it sits under the eighth zone; it moves up under fewer.
constexpr int kHautCadreBoutonsFienfant = kHautSaisieFienfant + 630 + 480 * 7 + 600;
// Counts the heading row too: 18 rows show 17 places for lines.
constexpr int kLignesMinFienfant = 18;
// Grid column, counted from 0, that holds the line number at zero width. Zone values must stay in
// columns 0 to 8.
constexpr int kColonneNumeroFienfant = 9;
constexpr int kHautDetailFienfant = 3750;
constexpr int kGaucheDetailFienfant = 270;
// Value of g.titre_dialogue with which the caller opens the form directly on the column set-up.
constexpr const char* kModeReglageFienfant = "#MODSPROG#";

constexpr ui::FontDef kTexteFienfant{"Arial", 9.75, true};
constexpr ui::FontDef kTitreFienfant{"Arial", 12, true};
constexpr ui::FontDef kChampFienfant{"Arial", 12};
constexpr ui::Style kCacheFienfant{.visible = false};
constexpr ui::Style kLibelleCacheFienfant{.visible = false, .transparent = true, .word_wrap = true};
constexpr ui::Style kChampCacheFienfant{.visible = false, .border_style = 1};
constexpr ui::Style kPasFienfant{.visible = false, .alignment = ui::vbCenter, .border_style = 1};

// The first letter is the code kept in the template; the label shown in the set-up grid starts at
// the fifth character, so "T - Texte" shows "Texte". Entries must keep this shape.
constexpr const char* kTypesFienfant[] = {"T - Texte",   "M - Majuscules",       "D - Date",
                                          "C - Chiffres", "N - Nombre a virgule", "L - Liste"};
constexpr const char* kAlignementsFienfant[] = {"G - Gauche", "M - Milieu", "D - Droite"};
// Runs parallel to kLibellesPasFienfant and to the index of Label14: "-" is -100, "--" is -500,
// "+" is 100 and "++" is 500. Reorder both tables together.
constexpr int kPasLargeurFienfant[] = {-100, -500, 100, 500};
constexpr const char* kLibellesPasFienfant[] = {"-", "--", "+", "++"};

// Where each button place sits: 0-2 on the data view, 3-5 in the entry panel's button frame
// (moved with it), 6 in the zone detail, 7-9 in the set-up panel.
struct PlaceBoutonFienfant {
  // index is also the case number in fienfant::bouton and the number that opens description, so
  // the three must change together.
  int index, gauche, haut;
  const char* description;
};
constexpr PlaceBoutonFienfant kBoutonsFienfant[] = {
    {0, 14100, 9780, "000:108:Fin"},
    {1, 12900, 9780, "001:049:Outils"},
    {2, 11700, 9780, "002:000:Créer"},
    {3, kGaucheSaisieFienfant + 390, kHautCadreBoutonsFienfant + 150, "003:124:Valider"},
    {4, kGaucheSaisieFienfant + 1590, kHautCadreBoutonsFienfant + 150, "004:129:Annuler"},
    {5, kGaucheSaisieFienfant + 10950, kHautCadreBoutonsFienfant + 150, "005:133:Effacer"},
    {6, kGaucheDetailFienfant + 13500, kHautDetailFienfant + 2700, "006:124:Valider"},
    {7, 14040, 8100, "007:108:Fin"},
    {8, 5400, 8100, "008:133:Effacer"},
    {9, 240, 8100, "009:131:Créer"},
};

std::vector<ControlDef> controles_fienfant() {
  // Inside this function g is the entry panel's left edge and hides the global g.
  const int g = kGaucheSaisieFienfant, h = kHautSaisieFienfant;
  const int gd = kGaucheDetailFienfant, hd = kHautDetailFienfant;
  std::vector<ControlDef> v = {
      {"Label15", 0, Kind::label, 60, 120, 11400, 420, "", kTitreFienfant, "", {.transparent = true}},
      {"g1", 0, Kind::grid, 60, 660, 15105, 9000},
      {"Label16", 0, Kind::label, 0, 0, 0, 0, "0", {}, "", kCacheFienfant},
      {"Label18", 0, Kind::label, 0, 0, 0, 0, "0", {}, "", kCacheFienfant},
      {"Fond3", 0, Kind::label, g, h, kLargeurSaisieFienfant, 6190, "", {}, "", kCacheFienfant},
      {"Frame3", 0, Kind::frame, g, h, kLargeurSaisieFienfant, 6190, "Saisie de données", kTexteFienfant, "",
       kCacheFienfant},
      {"Frame4", 0, Kind::frame, g + 150, kHautCadreBoutonsFienfant, kLargeurSaisieFienfant - 300, 1400, "", {}, "",
       kCacheFienfant},
      {"Label19", 0, Kind::label, g + 2790, kHautCadreBoutonsFienfant + 150, 5400, 1095,
       "Cliquez sur 'Valider' pour enregistrer les modifications ou 'Annuler' pour sortir sans enregistrer",
       kTexteFienfant, "", kLibelleCacheFienfant},
      {"Label20", 0, Kind::label, g + 8400, kHautCadreBoutonsFienfant + 450, 2400, 495, "Supprimer la ligne en cours", kTexteFienfant, "",
       kLibelleCacheFienfant},
      {"Frame1", 0, Kind::frame, 0, 0, 15255, 10575, "Paramètage des zones", kTexteFienfant, "", kCacheFienfant},
      {"Label1", 0, Kind::label, 240, 360, 2400, 300, "Nombre de colonnes", kTexteFienfant, "",
       kLibelleCacheFienfant},
      {"Label2", 0, Kind::label, 2700, 360, 600, 300, "", kTexteFienfant, "", kLibelleCacheFienfant},
      {"g2", 0, Kind::grid, 60, 840, 15135, 2085, "", {}, "", kCacheFienfant},
      {"Label23", 0, Kind::label, 240, 3060, 14700, 495,
       "Cliquez deux fois sur une des colonnes ci-dessus pour passer en mode édition et personnaliser l'affichage.",
       kTexteFienfant, "", kLibelleCacheFienfant},
      {"Label3", 0, Kind::label, 1440, 8460, 3600, 300, "Ajouter une colonne à la fin", kTexteFienfant, "",
       kLibelleCacheFienfant},
      {"Label4", 0, Kind::label, 6600, 8460, 3600, 300, "Supprimer la dernière colonne ", kTexteFienfant, "",
       kLibelleCacheFienfant},
      {"Frame2", 0, Kind::frame, gd, hd, 14805, 4005, "Détail de la zone", kTexteFienfant, "", kCacheFienfant},
      {"Label5", 0, Kind::label, gd + 240, hd + 360, 2700, 300, " N° de colonne en cours", kTexteFienfant, "",
       kLibelleCacheFienfant},
      {"Label6", 0, Kind::label, gd + 3000, hd + 360, 600, 300, "", kTexteFienfant, "", kLibelleCacheFienfant},
      {"Label7", 0, Kind::label, gd + 240, hd + 840, 2700, 300, " Nom de la colonne", kTexteFienfant, "",
       kLibelleCacheFienfant},
      {"Text1", 0, Kind::text_box, gd + 3000, hd + 780, 4200, 375, "", kChampFienfant, "",
       {.visible = false, .border_style = 1, .max_length = 30}},
      {"Label8", 0, Kind::label, gd + 240, hd + 1320, 2700, 300, " Type de zone", kTexteFienfant, "",
       kLibelleCacheFienfant},
      {"Combo1", 0, Kind::combo_box, gd + 3000, hd + 1260, 4200, 375, "", kChampFienfant, "", kChampCacheFienfant},
      {"Label9", 0, Kind::label, gd + 240, hd + 1800, 2700, 300, " Alignement", kTexteFienfant, "",
       kLibelleCacheFienfant},
      {"Combo2", 0, Kind::combo_box, gd + 3000, hd + 1740, 4200, 375, "", kChampFienfant, "", kChampCacheFienfant},
      {"Label12", 0, Kind::label, gd + 240, hd + 2280, 2700, 300, " Largeur de la colonne", kTexteFienfant, "",
       kLibelleCacheFienfant},
      {"Label13", 0, Kind::label, gd + 3000, hd + 2250, 1200, 375, "", kChampFienfant, "", kPasFienfant},
      {"Label21", 0, Kind::label, gd + 240, hd + 2760, 2700, 300, " Taille des caractères", kTexteFienfant, "",
       kLibelleCacheFienfant},
      {"Combo4", 0, Kind::combo_box, gd + 3000, hd + 2700, 4200, 375, "", kChampFienfant, "", kChampCacheFienfant},
      {"Label22", 0, Kind::label, gd + 7500, hd + 300, 5700, 1095,
       "Votre zone texte peut contenir une liste de données à choisir. (Exemple, pour une colonne 'Sexe' vous "
       "pouvez créer une liste contenant Fille, Garcon. Cliquez dans le tableau pour créer la liste. ",
       kTexteFienfant, "", kLibelleCacheFienfant},
      {"g3", 0, Kind::grid, gd + 7500, hd + 1440, 5700, 2400, "", {}, "", kCacheFienfant},
  };
  for (int k = 0; k < 4; ++k)
    v.push_back({"Label14", k, Kind::label, gd + 4320 + 600 * k, hd + 2250, 540, 375, kLibellesPasFienfant[k],
                 kChampFienfant, "", kPasFienfant});
  // One label, field and date image per possible zone, 480 apart. They are created once for the
  // largest number of zones; ouvre_ligne shows as many as the list has.
  for (int i = 0; i < listes_enfants::zones_max; ++i) {
    const int haut = h + 630 + 480 * i;
    v.push_back({"Label17", i, Kind::label, g + 360, haut, 3975, 390, "", kTexteFienfant, "", kLibelleCacheFienfant});
    v.push_back({"Combo3", i, Kind::combo_box, g + 4440, haut, 3000, 390, "", kChampFienfant, "", kChampCacheFienfant});
    v.push_back({"Image2", i, Kind::image, g + 7500, haut, 390, 390, "", {}, "", {.visible = false, .stretch = true}});
  }
  for (const PlaceBoutonFienfant& b : kBoutonsFienfant) bouton_prog::ajoute_place_bouton(v, b.index, b.gauche, b.haut);
  return v;
}

// Letters other than M and D, including a missing one, align to the left.
int alignement_fienfant(char lettre) {
  if (lettre == 'M') return ui::flexAlignCenterCenter;
  if (lettre == 'D') return ui::flexAlignRightCenter;
  return ui::flexAlignLeftCenter;
}

// The entry of a list whose first letter is `lettre`, -1 when none.
template <size_t N>
int rang_lettre_fienfant(const char* const (&liste)[N], char lettre) {
  for (size_t i = 0; i < N; ++i)
    if (liste[i][0] == lettre) return static_cast<int>(i);
  return -1;
}

// Counts zones from 1, while the vector counts from 0. Out of range it returns a default Zone, so
// callers can read a field without testing first. The template text is parsed again at each call,
// hence changes in memory show at once.
listes_enfants::Zone zone_fienfant(int i) {
  if (i < 1 || i > static_cast<int>(g.zones_enfants.size())) return {};
  return listes_enfants::lit_modele(g.zones_enfants[static_cast<size_t>(i - 1)]);
}

// Writes the five-digit width at the start of a template kept in memory.
void change_largeur_modele_fienfant(std::string& modele, int largeur) {
  // The width fills characters 1 to 5 and the rest is kept from character 6 on: 900 puts "00900"
  // in front of the unchanged remainder.
  modele = txt::zeros(largeur, 5) + txt::mid(modele, 6);
}

}  // namespace

fienfant::fienfant() : ui::Form("fienfant") {
  set_caption("Données en listes");
  set_width(kLargeurEcranFienfant);
  set_height(11070);
  apply(controles_fienfant());
  bt_prog.on_click = [this](int i) { bouton(i); };
  // The three controls that make up a button share one handler, so a click on any of them runs the
  // same action.
  li_prog.on_click = bt_prog.on_click;
  im_prog.on_click = bt_prog.on_click;
  g1.on_click = [this] { ouvre_ligne(g1.row()); };
  Combo3.on_lost_focus = [this](int i) { quitte_zone(i); };
  Image2.on_click = [this](int i) { choisit_date(i); };
  g2.on_click = [this] { ouvre_zone(g2.col()); };
  g3.on_click = [this] { saisit_choix(g3.row()); };
  Label14.on_click = [this](int k) {
    if (k >= 0 && k < 4) change_largeur(kPasLargeurFienfant[k]);
  };
}

bool fienfant::mode_reglage() const { return g.titre_dialogue == kModeReglageFienfant; }

int fienfant::nombre_zones() const { return static_cast<int>(g.zones_enfants.size()); }

void fienfant::load() {
  gesecra::plein_ecran(*this);
  gesecra::applique_couleurs(*this);
  // Lines belong to a saved customer: position 0 would write over the customer file's header.
  if (!mode_reglage() && g.nb_clients < 1) {
    boite_message::message("Aucun client sélectionné !");
    unload();
    return;
  }
  charge();
}

// Brings the whole form back to what is on file. It runs at opening and again after the set-up, so
// it must be able to run on controls that are already filled.
void fienfant::charge() {
  for (const PlaceBoutonFienfant& b : kBoutonsFienfant) bouton_prog::affiche_bouton_prog(*this, b.description);
  montre(panneau_saisie(), false);
  montre(panneau_reglage(), false);
  montre(vue_donnees(), true);

  Combo1.clear();
  for (const char* t : kTypesFienfant) Combo1.add_item(t);
  Combo2.clear();
  for (const char* a : kAlignementsFienfant) Combo2.add_item(a);
  Combo4.clear();
  // Entry k stands for k + 7 points, from "07 Points" to "26 Points". valide_zone reads the size
  // back from the two leading digits, so they must stay in front.
  for (int p = 7; p <= 26; ++p) Combo4.add_item(txt::zeros(p, 2) + " Points");

  Label15.set_caption(txt::trim(GES_CLI::lit_fiche_client(g.nb_clients).nom));
  // Must come before the calls below: the number of columns, the headings and the field choices
  // are all taken from the templates it loads.
  CAIS_INI::charge_zones_enfants(g.numero_liste);
  Label2.set_caption(std::to_string(nombre_zones()));
  g3.set_fixed_rows(0);
  g3.set_fixed_cols(0);
  g3.set_cols(1);
  // Ten rows set the limit on the choices a zone can be given here; ouvre_zone stops filling when
  // they are used up.
  g3.set_rows(10);
  g3.set_col_width(0, g3.width());

  // Columns first, lines after: charge_lignes writes into the ten columns that this call creates.
  ajuste_tableau();
  charge_lignes();
  if (mode_reglage()) affiche_reglage();
}

void fienfant::bouton(int i) {
  switch (i) {
    case 0: unload(); break;
    case 1: affiche_reglage(); break;
    case 2: cree_ligne(); break;
    case 3: valide_ligne(); break;
    case 4: annule_saisie(); break;
    case 5: supprime_ligne(); break;
    case 6: valide_zone(); break;
    case 7: termine_reglage(); break;
    case 8: supprime_colonne(); break;
    case 9: ajoute_colonne(); break;
    default: break;
  }
}

// A button is a bt_prog, an im_prog and a li_prog with the same index; the three are listed
// together so that they are shown, hidden and moved as one. Both bounds are included.
void fienfant::ajoute_boutons(std::vector<ui::Control*>& v, int premier, int dernier) {
  for (int i = premier; i <= dernier; ++i) {
    v.push_back(&bt_prog[i]);
    v.push_back(&im_prog[i]);
    v.push_back(&li_prog[i]);
  }
}

std::vector<ui::Control*> fienfant::vue_donnees() {
  std::vector<ui::Control*> v = {&Label15, &g1};
  ajoute_boutons(v, 0, 2);
  return v;
}

// Kept apart from panneau_saisie because ouvre_ligne also moves this group up or down to sit under
// the last zone.
std::vector<ui::Control*> fienfant::cadre_boutons_saisie() {
  std::vector<ui::Control*> v = {&Frame4, &Label19, &Label20};
  ajoute_boutons(v, 3, 5);
  return v;
}

std::vector<ui::Control*> fienfant::panneau_saisie() {
  std::vector<ui::Control*> v = {&Fond3, &Frame3};
  for (int i = 0; i < listes_enfants::zones_max; ++i) {
    v.push_back(&Label17[i]);
    v.push_back(&Combo3[i]);
    v.push_back(&Image2[i]);
  }
  for (ui::Control* c : cadre_boutons_saisie()) v.push_back(c);
  return v;
}

// Separate from panneau_reglage because the detail appears after a click on a column and goes away
// once the zone is validated.
std::vector<ui::Control*> fienfant::detail_zone() {
  std::vector<ui::Control*> v = {&Frame2,  &Label5, &Label6,  &Label7, &Text1,   &Label8,  &Combo1,
                                 &Label9,  &Combo2, &Label12, &Label13, &Label21, &Combo4, &Label22, &g3};
  for (int k = 0; k < 4; ++k) v.push_back(&Label14[k]);
  ajoute_boutons(v, 6, 6);
  return v;
}

std::vector<ui::Control*> fienfant::panneau_reglage() {
  std::vector<ui::Control*> v = {&Frame1, &Label1, &Label2, &g2, &Label23, &Label3, &Label4};
  ajoute_boutons(v, 7, 9);
  for (ui::Control* c : detail_zone()) v.push_back(c);
  return v;
}

// When showing, the controls are brought to the front in list order, so the last one ends on top.
// The lists therefore name backgrounds and frames before what lies on them; otherwise a frame
// would cover its own fields.
void fienfant::montre(const std::vector<ui::Control*>& controles, bool visible) {
  for (ui::Control* c : controles) {
    c->set_visible(visible);
    if (visible) c->zorder(0);
  }
}

// ---------------------------------------------------------------------------------------------
// Data view

void fienfant::ajuste_tableau() {
  g1.set_fixed_cols(0);
  g1.set_fixed_rows(1);
  g1.set_cols(10);
  g1.move(60, 660);
  // Width still to be shared among the columns, after 280 held back from the grid.
  int reste = g1.width() - 280;
  const int n = nombre_zones();
  // Starting from zero keeps unused columns and the line number column out of sight; the loop
  // below widens just the zones in use.
  for (int c = 0; c < g1.cols(); ++c) g1.set_col_width(c, 0);
  for (int i = 1; i <= n; ++i) {
    const listes_enfants::Zone z = zone_fienfant(i);
    g1.set_text_matrix(0, i - 1, z.nom);
    g1.set_cell_alignment(0, i - 1, ui::flexAlignCenterCenter);
    g1.set_col_alignment(i - 1, alignement_fienfant(z.alignement));
    // The last zone ignores its stored width and takes what is left: with 14825 to share and
    // widths of 3000 and 4000, the third gets 7825. A negative remainder is not applied and the
    // column stays at zero.
    const int largeur = i == n ? reste : z.largeur;
    if (largeur >= 0) g1.set_col_width(i - 1, largeur);
    if (i < n) reste -= z.largeur;
    // The choices of the entry fields are loaded here, once per set of templates; ouvre_ligne then
    // just sets the text.
    ui::ComboBox& champ = Combo3[i - 1];
    champ.clear();
    for (const std::string& c : z.choix) champ.add_item(c);
  }
  // Erases headings left from a set-up with more columns, up to the column before the line number.
  for (int c = n; c < kColonneNumeroFienfant; ++c) g1.set_text_matrix(0, c, "");
}

void fienfant::charge_lignes() {
  const listes_enfants::Lignes lignes = listes_enfants::lit_lignes(g.nb_clients, g.numero_liste);
  Label16.set_caption(std::to_string(lignes.queue));
  const int m = static_cast<int>(lignes.lignes.size());
  const int n = nombre_zones();
  // Dropping to one row first discards the old lines, so no value of the previous load survives in
  // a cell that the new lines leave blank.
  g1.set_rows(1);
  // The heading, the m lines and one spare row for cree_ligne: 20 lines give 22 rows, while 3
  // lines give the minimum of 18.
  g1.set_rows(std::max(kLignesMinFienfant, m + 2));
  for (int r = 0; r < g1.rows(); ++r) g1.set_row_height(r, 500);
  for (int r = 1; r < g1.rows(); ++r)
    for (int c = 0; c <= n && c < g1.cols(); ++c) {
      g1.set_cell_picture(r, c, ressources().lisbar[r % 2 == 0 ? 3 : 4].picture());
      g1.set_cell_picture_alignment(r, c, ui::flexAlignLeftBottom);
    }
  for (int j = 1; j <= m; ++j) {
    const listes_enfants::Ligne& l = lignes.lignes[static_cast<size_t>(j - 1)];
    for (const auto& [zone, valeur] : listes_enfants::valeurs_ligne(l.texte)) {
      // Zones count from 1 and columns from 0: zone 9 goes to column 8. A higher number read from
      // the line would overwrite the line number or fall outside the grid.
      if (zone < 1 || zone > kColonneNumeroFienfant) continue;
      g1.set_text_matrix(j, zone - 1, valeur);
      const int taille = zone_fienfant(zone).taille;
      ui::Font f = g1.font();
      // A size under 6, such as 0 when none is set, is shown as 12 points.
      f.size = taille < 6 ? 12 : taille;
      g1.set_cell_font(j, zone - 1, f);
    }
    g1.set_text_matrix(j, kColonneNumeroFienfant, std::to_string(l.numero));
  }
}

void fienfant::ouvre_ligne(int rang) {
  if (rang < 1 || rang >= g1.rows()) return;
  const int numero = static_cast<int>(txt::val(g1.text_matrix(rang, kColonneNumeroFienfant)));
  // The spare rows have no number and read as 0, so a click on them opens nothing. The heading row
  // was turned away above.
  if (numero < 1) return;
  // Hidden label that tells valide_ligne and supprime_ligne which line is open.
  Label18.set_caption(std::to_string(numero));
  const int n = nombre_zones();
  // Start value for a list without zones: the buttons then sit as they would under one zone.
  int haut_dernier = kHautSaisieFienfant + 630;
  for (int i = 0; i < listes_enfants::zones_max; ++i) {
    const bool utilisee = i < n;
    Label17[i].set_visible(utilisee);
    Combo3[i].set_visible(utilisee);
    Image2[i].set_visible(false);
    if (!utilisee) {
      // Clears what an earlier line or a removed column left in a field now hidden.
      Combo3[i].set_text("");
      continue;
    }
    Label17[i].set_caption(g1.text_matrix(0, i));
    Combo3[i].set_text(g1.text_matrix(rang, i));
    // The field is 390 wider than its grid column, within the panel's limit; a negative column
    // width counts as zero.
    const int largeur = std::min(std::max(0, g1.col_width(i)) + 390, kLargeurChampMaxFienfant);
    Combo3[i].set_width(largeur);
    haut_dernier = Combo3[i].top();
    if (zone_fienfant(i + 1).type == 'D') {
      Image2[i].set_picture(ressources().loupe.picture());
      Image2[i].set_left(kGaucheSaisieFienfant + largeur + 4500);
      Image2[i].set_visible(true);
    }
  }
  // Shift measured from where the frame stands now, so reopening with the same zones moves
  // nothing. With three zones the last field is at 3180 and the frame belongs at 3780: from 6180
  // the shift is -2400.
  const int dy = haut_dernier + 600 - Frame4.top();
  for (ui::Control* c : cadre_boutons_saisie()) c->set_top(c->top() + dy);
  // Closes the panel just under the buttons: 3790 high with three zones, and 6190 with eight, the
  // height given at creation.
  Frame3.set_height(Frame4.top() - kHautSaisieFienfant + 1600);
  Fond3.set_height(Frame3.height());
  // The background goes to the front first, then the fields, then the buttons; another order would
  // hide the fields behind the panel.
  for (ui::Control* c : {static_cast<ui::Control*>(&Fond3), static_cast<ui::Control*>(&Frame3)}) {
    c->set_visible(true);
    c->zorder(0);
  }
  for (int i = 0; i < n; ++i) {
    Label17[i].zorder(0);
    Combo3[i].zorder(0);
    if (Image2[i].visible()) Image2[i].zorder(0);
  }
  montre(cadre_boutons_saisie(), true);
  if (n > 0) Combo3[0].set_focus();
}

// Puts the typed text in the form its zone type asks for. It runs when a field loses the focus,
// and valide_ligne calls it for the field still being edited.
void fienfant::quitte_zone(int index) {
  if (index < 0 || index >= nombre_zones()) return;
  ui::ComboBox& champ = Combo3[index];
  // Separators are taken out of the typed text because the values of a line are stored together in
  // one text and cut apart again on reading.
  std::string v = listes_enfants::sans_separateur(txt::trim(champ.text()));
  const char type = zone_fienfant(index + 1).type;
  // Amounts are typed with "," or "."; a text that is no number keeps what it begins with.
  const double nombre = txt::valeur_saisie(v);
  if (type == 'M') v = txt::ucase(v);
  else if (type == 'C') v = std::to_string(std::llround(nombre));
  else if (type == 'N') v = formate_montant(nombre, g.format_montant);
  if (v != champ.text()) champ.set_text(v);
}

void fienfant::choisit_date(int index) {
  if (index < 0 || index >= listes_enfants::zones_max) return;
  // ch_date answers through this text. Emptying it first makes a dialogue closed without a choice
  // leave the field as it was.
  g.texte_travail.clear();
  g.date_proposee = txt::trim(Combo3[index].text());
  ui::the<ch_date>().show_modal();
  if (!txt::trim(g.texte_travail).empty()) Combo3[index].set_text(g.texte_travail);
}

void fienfant::cree_ligne() {
  // The line is created before its entry opens, so ouvre_ligne has a number to work with. Annuler
  // closes the panel without removing the line; Effacer removes it.
  const int32_t n = listes_enfants::cree_ligne(g.nb_clients, g.numero_liste);
  if (n < 1) return;
  // The last row stays empty for the next line created.
  int rang = g1.rows() - 1;
  // With 3 lines in 18 rows the new one takes row 17, leaving a gap that the reload closes. If the
  // last row already has a number, a row is added instead.
  if (!txt::trim(g1.text_matrix(rang, kColonneNumeroFienfant)).empty()) {
    g1.set_rows(g1.rows() + 1);
    rang = g1.rows() - 1;
    g1.set_row_height(rang, 500);
  }
  // Must precede ouvre_ligne, which reads the number from this cell and does nothing without one.
  g1.set_text_matrix(rang, kColonneNumeroFienfant, std::to_string(n));
  g1.set_row(rang);
  ouvre_ligne(rang);
}

void fienfant::valide_ligne() {
  const int32_t numero = static_cast<int32_t>(txt::val(Label18.caption()));
  // The field the cursor is still in is taken as if it had been left.
  for (int i = 0; i < nombre_zones(); ++i)
    if (Combo3[i].has_focus()) quitte_zone(i);
  std::vector<std::string> valeurs;
  // The order of the values is the order of the zones; nothing else tells texte_ligne which column
  // a value belongs to.
  for (int i = 0; i < nombre_zones(); ++i) valeurs.push_back(Combo3[i].text());
  const std::string texte = listes_enfants::texte_ligne(valeurs);
  // This is a warning and does not stop the save: the same text goes to ecrit_ligne below.
  if (txt::len(texte) > 320)
    boite_message::message(
        "Il y a trop de données sur cette lignes certaines données ne pourront pas être enregistrées (Max 300 "
        "caractères au total par ligne)",
        0);
  // When the write fails the panel stays open, so what was typed is still there.
  if (!listes_enfants::ecrit_ligne(numero, texte)) return;
  montre(panneau_saisie(), false);
  charge_lignes();
}

void fienfant::annule_saisie() {
  montre(panneau_saisie(), false);
  // The reload also puts a line just created at its place among the others.
  charge_lignes();
}

void fienfant::supprime_ligne() {
  boite_message::message("Confirmez l'annulation de cette ligne ?", 4);
  // Any answer other than 6 leaves the line and the open panel as they are.
  if (g.msg_reponse != 6) return;
  if (!listes_enfants::supprime_ligne(static_cast<int32_t>(txt::val(Label18.caption())))) return;
  montre(panneau_saisie(), false);
  charge_lignes();
}

// ---------------------------------------------------------------------------------------------
// Set-up

void fienfant::affiche_reglage() {
  // The set-up grid is filled from the templates in memory, so reopening the set-up needs no
  // reading from the file.
  ajuste_tableau_reglage();
  montre(panneau_saisie(), false);
  montre(vue_donnees(), false);  // the set-up covers the data view
  montre(panneau_reglage(), true);
  // Must follow the line above, since panneau_reglage includes the detail: it stays hidden until a
  // column is clicked.
  montre(detail_zone(), false);
}

// Redraws the set-up grid from the templates. The grid is also read back: ouvre_zone takes the
// name, the choices and the width from it, sauvegarde_zones the name and the width. Call it after
// each change to g.zones_enfants, and keep the row numbers in step with those readers.
void fienfant::ajuste_tableau_reglage() {
  const int n = nombre_zones();
  g2.set_fixed_cols(0);
  g2.set_fixed_rows(1);
  g2.set_rows(7);
  g2.set_cols(std::max(1, n));
  int reste = g2.width() - 280;
  for (int i = 1; i <= n; ++i) {
    const listes_enfants::Zone z = zone_fienfant(i);
    const int c = i - 1;
    const int type = rang_lettre_fienfant(kTypesFienfant, z.type);
    const int alignement = rang_lettre_fienfant(kAlignementsFienfant, z.alignement);
    std::string choix;
    // Two choices give "Fille|Garcon|"; the bar at the end yields an empty piece that ouvre_zone
    // skips.
    for (const std::string& e : z.choix) choix += e + "|";
    g2.set_text_matrix(0, c, "Col:" + std::to_string(i));
    g2.set_text_matrix(1, c, z.nom);
    g2.set_text_matrix(2, c, type < 0 ? "" : txt::mid(kTypesFienfant[type], 5));
    g2.set_text_matrix(3, c, alignement < 0 ? "" : txt::mid(kAlignementsFienfant[alignement], 5));
    g2.set_text_matrix(4, c, choix);
    g2.set_text_matrix(5, c, txt::zeros(z.taille, 2));
    g2.set_col_alignment(c, alignement_fienfant(z.alignement));
    const int largeur = i == n ? reste : z.largeur;
    if (largeur >= 0) g2.set_col_width(c, largeur);
    if (i < n) reste -= z.largeur;
  }
}

void fienfant::ouvre_zone(int colonne) {
  // The grid counts columns from 0, zones and Label6 from 1.
  const int c = colonne + 1;
  if (c < 1 || c > nombre_zones()) return;
  const listes_enfants::Zone z = zone_fienfant(c);
  Label6.set_caption(std::to_string(c));
  Text1.set_text(g2.text_matrix(1, colonne));
  Combo1.set_list_index(rang_lettre_fienfant(kTypesFienfant, z.type));
  if (Combo1.list_index() >= 0) Combo1.pick(Combo1.list_index());
  Combo2.set_list_index(rang_lettre_fienfant(kAlignementsFienfant, z.alignement));
  if (Combo2.list_index() >= 0) Combo2.pick(Combo2.list_index());
  // The width comes from the grid and not from the template, because the last column is drawn with
  // the space left over.
  Label13.set_caption(txt::zeros(std::max(0, g2.col_width(colonne)), 5));
  // Used when the stored size is not in the list, for instance 0.
  int taille = 2;  // 9 points
  for (int k = 0; k < Combo4.list_count(); ++k)
    if (static_cast<int>(txt::val(Combo4.list(k))) == z.taille) {
      taille = k;
      break;
    }
  Combo4.pick(taille);
  Combo4.set_list_index(taille);
  g3.clear();
  int rang = 0;
  for (const std::string& e : txt::split(g2.text_matrix(4, colonne), "|")) {
    if (txt::trim(e).empty()) continue;
    if (rang >= g3.rows()) break;
    g3.set_text_matrix(rang++, 0, txt::trim(e));
  }
  montre(detail_zone(), true);
}

void fienfant::saisit_choix(int rang) {
  if (rang < 0 || rang >= g3.rows()) return;
  g.msg_reponse = 129;
  // form97 receives the question and the present value in one text, split by a bar, and returns
  // the entry in the same variable.
  g.msg_texte = "Entrez la donnée de la liste ?|" + g3.text_matrix(rang, 0);
  ui::the<form97>().show_modal();
  // An answer other than 6 empties the cell, and valide_zone leaves blank cells out of the list of
  // choices.
  g3.set_text_matrix(rang, 0, listes_enfants::sans_separateur(txt::trim(g.msg_reponse == 6 ? g.msg_texte : "")));
}

void fienfant::change_largeur(int pas) {
  const int c = static_cast<int>(txt::val(Label6.caption()));
  const int n = nombre_zones();
  if (c < 1 || c > n) return;
  const int largeur = std::max(listes_enfants::largeur_min, static_cast<int>(txt::val(Label13.caption())) + pas);
  // The last zone takes what the others leave: it never gets narrower than a column can be.
  int autres = 0;
  // Adds up the zones before the last with the new width in place of the old one. If the last zone
  // would then fall below largeur_min, the step is refused before anything changes.
  for (int i = 1; i < n; ++i) autres += i == c ? largeur : zone_fienfant(i).largeur;
  if (c < n && g2.width() - 280 - autres < listes_enfants::largeur_min) return;
  Label13.set_caption(txt::zeros(largeur, 5));
  g2.set_col_width(c - 1, largeur);
  // The template must have the new width before the redraw below, which reads widths from there
  // and would otherwise undo the step.
  change_largeur_modele_fienfant(g.zones_enfants[static_cast<size_t>(c - 1)], largeur);
  ajuste_tableau_reglage();
}

void fienfant::valide_zone() {
  const int c = static_cast<int>(txt::val(Label6.caption()));
  if (c < 1 || c > nombre_zones()) return;
  const std::string nom = txt::trim(Text1.text());
  // A blank name cannot mark its slot: the next loading would skip it.
  if (nom.empty()) {
    boite_message::message("Entrez le nom de la colonne !");
    return;
  }
  listes_enfants::Zone z;
  z.largeur = std::max(0, g2.col_width(c - 1));
  const std::string type = Combo1.text(), alignement = Combo2.text();
  const listes_enfants::Zone avant = zone_fienfant(c);
  // A type or alignment left unselected keeps the one the zone already had, so the template does
  // not lose its letter.
  z.type = type.empty() ? avant.type : type[0];
  z.alignement = alignement.empty() ? avant.alignement : alignement[0];
  z.taille = static_cast<int>(txt::val(txt::left(Combo4.text(), 2)));
  z.nom = nom;
  for (int r = 0; r < g3.rows(); ++r)
    if (!txt::trim(g3.text_matrix(r, 0)).empty()) z.choix.push_back(txt::trim(g3.text_matrix(r, 0)));
  // Replaces the template in memory; the file is written when the set-up is closed.
  g.zones_enfants[static_cast<size_t>(c - 1)] = listes_enfants::ecrit_modele(z);
  montre(detail_zone(), false);
  ajuste_tableau_reglage();
}

void fienfant::ajoute_colonne() {
  if (nombre_zones() >= listes_enfants::zones_max) return;
  // The new column needs room, so the widest zone, the new one included, gives up 1500: 4000
  // becomes 2500, and never less than 0. Among equal widths the first one gives way.
  g.zones_enfants.push_back(listes_enfants::modele_nouvelle_zone());
  Label2.set_caption(std::to_string(nombre_zones()));
  size_t large = 0;
  for (size_t i = 1; i < g.zones_enfants.size(); ++i)
    if (zone_fienfant(static_cast<int>(i) + 1).largeur > zone_fienfant(static_cast<int>(large) + 1).largeur) large = i;
  change_largeur_modele_fienfant(g.zones_enfants[large], std::max(0, zone_fienfant(static_cast<int>(large) + 1).largeur - 1500));
  ajuste_tableau_reglage();
}

void fienfant::supprime_colonne() {
  // At least two columns remain: with two, the button does nothing.
  if (nombre_zones() < 3) return;
  boite_message::message("Confirmez la suppression de la dernière colonne ?", 4);
  if (g.msg_reponse != 6) return;
  // Removes the template alone; the texts of the customers' lines are not touched here.
  g.zones_enfants.pop_back();
  Label2.set_caption(std::to_string(nombre_zones()));
  ajuste_tableau_reglage();
}

// Takes the name and width from the set-up grid and the rest from the templates, so the grid must
// be up to date when this runs. The last column is saved with the width it was stretched to.
void fienfant::sauvegarde_zones() {
  std::vector<listes_enfants::Zone> zones;
  for (int i = 1; i <= nombre_zones(); ++i) {
    listes_enfants::Zone z = zone_fienfant(i);
    z.largeur = std::max(0, g2.col_width(i - 1));
    z.nom = txt::trim(g2.text_matrix(1, i - 1));
    zones.push_back(z);
  }
  listes_enfants::enregistre_modeles(g.numero_liste, zones);
}

void fienfant::termine_reglage() {
  // Leaving the set-up saves it, whichever way the form was opened. Saving must come before charge
  // below, which reads the templates from the file again and would drop unsaved changes.
  sauvegarde_zones();
  if (mode_reglage()) {
    unload();
    return;
  }
  montre(panneau_reglage(), false);
  charge();
}
