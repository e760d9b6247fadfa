/*
 * Edits one function row in place, in g.rg_ligne_fonction, which is both the input and the result
 * of the dialog. load() derives the kind of function from the command code, shows the matching
 * value field, and moves the icon tail out of the row into a hidden label. From then on the row is
 * addressed purely by column: an icon click writes columns 1 to 3 at once, while the label and the
 * value are written only by valide_parametres(), just before the form closes. The array icones_
 * mirrors the pictures drawn in the grid, so that a clicked cell can be turned back into an icon
 * number.
 */
#include "settings/touches_fonction/genprogg.h"

#include <vector>

#include "common/articles/modiutarffi.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "platform/ui/keys.h"

namespace touches_fonction {

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr int kLargeurGenprogg = 9600, kHauteurGenprogg = 7440;
// Number of tariff records looked at, not the last record number: reading starts at record 2, so
// the last one is 16.
constexpr int kTarifsLusGenprogg = 15;
constexpr int kLongueurLibelleGenprogg = 20;
// The value occupies columns 26 to 30, the place of the first shortcut text. The functions that
// carry a value have no shortcut in the catalogue, so nothing is lost. A longer entry is cut:
// "BONJOUR" is stored as "BONJO".
constexpr int kLongueurValeurGenprogg = 5;
constexpr ui::FontDef kTexteGenprogg{"Arial", 9.75, true};
constexpr ui::Style kLibreGenprogg{.transparent = true, .word_wrap = true};
constexpr ui::Style kCacheGenprogg{.visible = false, .transparent = true, .word_wrap = true};

// Built once and shared by later openings. Text1 and Combo1 have the same position and size on
// purpose: load() shows one or the other, depending on the kind of function.
const std::vector<ControlDef>& table_genprogg() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"Label1", 0, Kind::label, 480, 360, 8640, 420, "Génération des touches de fonctions", {"Arial", 14.25, true},
         "", {.alignment = ui::vbCenter, .transparent = true}},
        {"Label2", 0, Kind::label, 480, 900, 4320, 1500,
         "Saisissez le nom de la fonction qui apparaitra sur le bouton. (Maximum 14 15 caractères). Si la fonction le "
         "permet vous pourrez chosir dans la liste déroulante (exemple choix d'un tarif. ",
         {"Arial", 9}, "", kLibreGenprogg},
        {"Text1", 0, Kind::text_box, 480, 2520, 4320, 420, "", {"Arial", 12, true}, "", {.alignment = ui::vbCenter}},
        {"Combo1", 0, Kind::combo_box, 480, 2520, 4320, 420, "", {"Arial", 12, true}, "", {.visible = false}},
        {"Label3", 0, Kind::label, 480, 3060, 4320, 660,
         "Saisissez le pourcentage de remise à valider lors de l'appui sur cette touche", kTexteGenprogg, "",
         kCacheGenprogg},
        {"Label5", 0, Kind::label, 480, 3900, 2340, 300, "", kTexteGenprogg, "", kCacheGenprogg},
        {"Text2", 0, Kind::text_box, 2940, 3840, 1860, 420, "", {"Arial", 12, true}, "",
         {.visible = false, .alignment = ui::vbCenter}},
        {"Label4", 0, Kind::label, 480, 4620, 2340, 300, "Icone du Bouton", kTexteGenprogg, "", kLibreGenprogg},
        {"Image2", 0, Kind::image, 2940, 4500, 600, 600, "", {}, "", {.stretch = true}},
        {"g1", 0, Kind::grid, 5160, 900, 4020, 4860},
        {"Label7", 0, Kind::label, 1800, 6240, 3240, 600, "Afficher tous les icones disponibles", kTexteGenprogg, "",
         {.alignment = ui::vbRightJustify, .transparent = true, .word_wrap = true}},
        {"Label6", 0, Kind::label, 0, 0, 600, 255, "", {}, "", {.visible = false}},
        {"Label8", 0, Kind::label, 0, 0, 600, 255, "", {}, "", {.visible = false}},
    };
    bouton_prog::ajoute_place_bouton(v, 1, 5220, 5940);
    bouton_prog::ajoute_place_bouton(v, 0, 8025, 5940);
    X_CAIS_22::ajoute_places_cadre(v);
    return v;
  }();
  return t;
}

}  // namespace

namespace parametres_touche {

// Trims only the outer blanks, so a padded "/TXTPPRG/  " compares equal to its literal while
// blanks inside a code survive.
std::string code(std::string_view ligne) { return txt::trim(txt::mid(ligne, 38, 12)); }

genprogg::Genre genre(std::string_view ligne) {
  // The discount code keeps its two inner blanks: "/REMGEN/" is an ordinary function.
  const std::string c = code(ligne);
  if (c == "/REMGEN  /") return genprogg::remise;
  if (c == "/MODITARR/") return genprogg::tarif;
  if (c == "/TXTPPRG/" || c == "/CHGUTILA/") return genprogg::texte_envoye;
  return genprogg::ordinaire;
}

// Every other column keeps its position, which is what lets the rest of the code rely on column
// numbers. For example, pose(row, 26, 5, "10") puts "10" and three blanks in columns 26 to 30 and
// leaves column 31 onwards untouched.
std::string pose(std::string_view ligne, int debut, int largeur, std::string_view valeur) {
  std::string l(ligne);
  // A row that is too short is first extended with blanks up to the end of the field. Without this
  // the value would slide left, next to the last existing character.
  if (txt::len(l) < debut + largeur - 1) l = txt::pad_right(l, debut + largeur - 1);
  return txt::left(l, debut - 1) + txt::pad_right(txt::left(valeur, largeur), largeur) + txt::mid(l, debut + largeur);
}

// The number is used only for the range test, and the trimmed text itself is returned: "7" stays
// "7" and does not become "07". An empty entry or "25" gives "01".
std::string numero_utilisateur(std::string_view saisi) {
  const std::string t = txt::trim(saisi);
  const double v = txt::val(t);
  return v >= 1 && v <= 20 ? t : "01";
}

}  // namespace parametres_touche

genprogg::genprogg() : ui::Form("genprogg") {
  set_caption("Génération des touches de fonctions");
  set_border_style(0);
  move(left(), top(), kLargeurGenprogg, kHauteurGenprogg);
  apply(table_genprogg());
  g1.on_click = [this] { g1_Click(); };
  Combo1.on_click = [this] {
    // Text1 is hidden while the list shows, but it remains the source of the label in
    // valide_parametres(), so each choice has to be copied into it.
    if (Combo1.list_index() >= 0) Text1.set_text(Combo1.list(Combo1.list_index()));
  };
  Text2.on_key_press = [](int& k) {
    // Setting the key to 0 drops the typed character, so the percent sign does not use up one of
    // the five stored columns.
    if (k == '%') k = 0;
  };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

int genprogg::icone_cellule(int ligne, int colonne) const {
  // The test comes before the conversions to size_t, where a negative row or column would turn
  // into a huge index.
  if (ligne < 0 || ligne >= lignes_icones || colonne < 0 || colonne >= colonnes_icones) return 0;
  return icones_[static_cast<size_t>(ligne)][static_cast<size_t>(colonne)];
}

// The steps depend on each other: the kind of function is read first, the tariff texts are written
// while the tail is still attached, then the tail is split off, and the grid is sized before any
// picture goes into it.
void genprogg::load() {
  genre_ = ordinaire;
  for (auto& rang : icones_) rang.fill(0);
  // Re-arms "Tous", which runs only while this label is not "OK".
  Label8.set_caption("");
  std::string& ligne = g.rg_ligne_fonction;
  etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([&] { FORM31::centre_fenetre(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });

  genre_ = parametres_touche::genre(ligne);
  const std::string code = parametres_touche::code(ligne);
  if (genre_ == remise) {
    Label3.set_visible(true);
    Label5.set_caption(" Taux de remise");
  } else if (genre_ == texte_envoye) {
    Label5.set_caption(code == "/TXTPPRG/" ? "Texte à envoyer" : " N° Utilisateur");
  }
  Label5.set_visible(genre_ == remise || genre_ == texte_envoye);
  Text2.set_visible(genre_ == remise || genre_ == texte_envoye);
  if (genre_ == tarif) {
    Combo1.clear();
    etape([&] {
      // If the tariffs cannot be opened the list stays empty, and the test on list_count() further
      // down then leaves the ordinary label field in view.
      if (!modiutarffi::ouvre_tarifs_speciaux()) return;
      recfile::File& f = modiutarffi::fichier_niveaux();
      // Stops at the end of a shorter file: with 10 records, r runs from 2 to 10. Blank names are
      // skipped, so a position in the list does not give the record number.
      for (long r = 2; r <= kTarifsLusGenprogg + 1 && r <= f.count(); ++r) {
        const std::string nom = enr_niveau_tarif::read(f, r).nom;
        if (!txt::trim(nom).empty()) Combo1.add_item(txt::left(nom, 11));
      }
      f.close();
    });
    // These fill the two shortcut fields, columns 26 to 30 and 32 to 36. They go into the shared
    // row as soon as the dialog opens, without waiting for "Suite".
    ligne = parametres_touche::pose(ligne, 26, 5, "Choix");
    ligne = parametres_touche::pose(ligne, 32, 5, "Tarif");
  }
  // Guarantees that the search for the bar below succeeds, even for a function that proposes no
  // icon. Such a row, with icon "096", yields the list "096|", just its own icon.
  if (txt::right(ligne, 1) != "|") ligne += "|";
  Text1.set_text(txt::trim(txt::mid(ligne, 5, 20)));
  if (genre_ == tarif && Combo1.list_count() > 0) {
    // The first tariff shows selected: the label takes it as a click would, so that a key placed
    // without a click names a tariff the till finds.
    Combo1.set_list_index(0);
    Text1.set_text(Combo1.list(0));
    Text1.set_visible(false);
    Combo1.set_visible(true);
  }

  const int barre = txt::instr(ligne, "|");
  // Columns 1 to 3 joined to everything from the bar onwards give entries of uniform shape, for
  // instance "144|162|155|".
  const std::string liste = txt::left(ligne, 3) + txt::mid(ligne, barre);
  Label6.set_caption(liste);
  ligne = txt::left(ligne, barre - 1);

  etape([&] {
    g1.set_cols(colonnes_icones);
    g1.set_rows(lignes_icones);
    g1.set_fixed_rows(0);
    g1.set_fixed_cols(0);
    g1.set_top_row(0);
    for (int c = 0; c < colonnes_icones; ++c) g1.set_col_width(c, 600);
    for (int r = 0; r < lignes_icones; ++r) g1.set_row_height(r, 600);
  });
  etape([&] { affiche_icones(liste); });
  etape([&] { Image2.set_picture(ressources().p11[static_cast<int>(txt::val(txt::left(ligne, 3)))].picture()); });
  for (const char* b : {"000:128:Suite", "001:150:Tous"}) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
}

// Only the close box is refused. The unload() issued by valide_parametres() arrives with another
// mode and goes through.
void genprogg::query_unload(int& cancel, int mode) {
  // "Suite" is the only way out.
  if (mode == ui::vbFormControlMenu) cancel = 1;
}

// Takes the list by value because it eats it from the front. Drawing restarts at the top left
// cell, so a second call overwrites the first, and it ends at the last grid row if the list is
// longer than 306 icons.
void genprogg::affiche_icones(std::string liste) {
  int ligne = 0, colonne = 0;
  icc& r = ressources();
  while (txt::instr(liste, "|") > 0 && ligne < lignes_icones) {
    const int n = static_cast<int>(txt::val(txt::left(liste, 3)));
    // Drops three digits and their bar: "162|155|" becomes "155|".
    liste = txt::mid(liste, 5);
    // Must precede the access to p11, since n is used there as an index without any further test.
    if (n < 0 || n >= icc::nombre_p11) return;
    icones_[static_cast<size_t>(ligne)][static_cast<size_t>(colonne)] = n;
    g1.set_cell_picture(ligne, colonne, r.p11[n].picture());
    g1.set_cell_picture_alignment(ligne, colonne, ui::flexAlignCenterCenter);
    if (++colonne == colonnes_icones) {
      colonne = 0;
      ++ligne;
    }
  }
}

void genprogg::g1_Click() {
  const int n = icone_cellule(g1.row(), g1.col());
  if (n == 0) return;
  Image2.set_picture(ressources().p11[n].picture());
  // Written immediately, so "Suite" has no icon left to save. The zeros keep the field three wide:
  // 97 becomes "097".
  g.rg_ligne_fonction = parametres_touche::pose(g.rg_ligne_fonction, 1, 3, txt::zeros(n, 3));
}

void genprogg::affiche_tous_icones() {
  if (Label8.caption() == "OK") return;
  Label8.set_caption("OK");
  // Starting again from the opening list keeps the proposed icons in their cells and puts the
  // library after them. With three entries in that list, icon 000 lands in the fourth cell of the
  // first row.
  std::string liste = Label6.caption();
  for (int n = 0; n < icc::nombre_p11; ++n) liste += txt::zeros(n, 3) + "|";
  affiche_icones(liste);
}

// The user number is corrected before anything is copied into the row, and unload() comes last
// because the fields are still being read until then. A tariff row gets only its label here, as
// its value columns were already set in load().
void genprogg::valide_parametres() {
  std::string& ligne = g.rg_ligne_fonction;
  if (parametres_touche::code(ligne) == "/CHGUTILA/") Text2.set_text(parametres_touche::numero_utilisateur(Text2.text()));
  ligne = parametres_touche::pose(ligne, 5, kLongueurLibelleGenprogg, txt::trim(Text1.text()));
  if (genre_ == remise || genre_ == texte_envoye)
    ligne = parametres_touche::pose(ligne, 26, kLongueurValeurGenprogg, txt::trim(Text2.text()));
  unload();
}

void genprogg::bouton(int i) {
  if (i == 0) valide_parametres();
  else if (i == 1) affiche_tous_icones();
}

}  // namespace touches_fonction
