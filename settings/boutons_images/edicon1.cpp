/*
 * Builds a button bitmap from three parts, a background, an icon and a short text, and saves it
 * under g.nom_image_perso. The parts wait in bb1, bb2 and Text1, with the text colour in couleur_,
 * and picking one does not touch the result: visualise_touche composes them into edicon2, and
 * enregistre_touche writes what edicon2 then holds. The icons come from a gallery grid refilled
 * when the folder changes, whose cells carry the file path as text. The backgrounds come from
 * colour sets browsed with two arrows, jeu_ being the number of the set shown.
 */
#include "settings/boutons_images/edicon1.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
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
#include "common/stores/Module1.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/ui/pointers.h"
#include "settings/boutons_images/images_perso.h"

namespace {

using etapes::etape;
using ui::Kind;

constexpr int kTwipsEdicon1 = 15;
// In twips, about 34 pixels, so that a 32-pixel icon fits in a gallery cell.
constexpr int kCelluleEdicon1 = 520;
constexpr int kColonnesGrilleEdicon1 = 20;
constexpr int kIconeEdicon1 = 32;  // pixels of the icon box
constexpr pic::Colour kBlancEdicon1 = pic::rgb(255, 255, 255);
constexpr ui::FontDef kTexteEdicon1{"Arial", 9};
constexpr ui::Style kLibreEdicon1{.transparent = true, .word_wrap = true};
constexpr const char* kPatronGalerie = "*.ico;*.gif;*.bmp;*.jpg";

std::vector<ui::ControlDef> construit_table_edicon1() {
  std::vector<ui::ControlDef> t = {
      {"g1", 0, Kind::grid, 120, 150, 8175, 10425, ""},
      {"Drive1", 0, Kind::combo_box, 10530, 180, 4560, 315, "", kTexteEdicon1},
      {"Dir1", 0, Kind::dir_list, 10530, 690, 4560, 4260, "", kTexteEdicon1},
      {"File1", 0, Kind::file_list, 10530, 690, 4560, 600, "", {}, "", {.visible = false}},
      {"Label1", 0, Kind::label, 10560, 5220, 4560, 900,
       "Déplacez vous dans les repertoires et cliquez deux fois sur un icone pour l'atribuer au bouton.",
       kTexteEdicon1, "", kLibreEdicon1},
      {"bt_retour", 0, Kind::image, 8640, 5370, 780, 780, "", {}, "", {.stretch = true}},
      {"bt_suite", 0, Kind::image, 9540, 5370, 780, 780, "", {}, "", {.stretch = true}},
      {"bb1", 0, Kind::image, 8610, 6450, 1635, 945, ""},
      {"bb2", 0, Kind::image, 9180, 6540, 480, 480, "", {}, "", {.back = pic::rgb(255, 255, 255)}},
      {"Picture1", 0, Kind::image, 12510, 6540, 2340, 810, "", {}, "", {.stretch = true}},
      {"Label4", 0, Kind::label, 12510, 7410, 2700, 420, "Cliquez pour changer la couleur.", kTexteEdicon1, "",
       kLibreEdicon1},
      {"Text1", 0, Kind::text_box, 8730, 7020, 1365, 255, "Nom bouton", {"Arial", 9.75, true}, "",
       {.alignment = ui::vbCenter}},
      {"Label2", 0, Kind::label, 8520, 7890, 6600, 420,
       "Tapez le texte que vous voulez voir apparaitre sur le bouton.", kTexteEdicon1, "", kLibreEdicon1},
      {"Label3", 0, Kind::label, 8550, 8370, 6540, 900,
       "Cliquez sur 'Visu' pour voir voir le couton définitif et sur 'Valider' poru enregistrer votre bouton dans "
       "le catalogue",
       kTexteEdicon1, "", {.fore = pic::rgb(0, 0, 192), .transparent = true, .word_wrap = true}},
      {"Label5", 0, Kind::label, 10140, 9270, 1635, 255, "Résultat", kTexteEdicon1, "",
       {.alignment = ui::vbCenter, .transparent = true}},
      {"Shape1", 0, Kind::shape, 10125, 9525, 1665, 975, ""},
      {"edicon2", 0, Kind::image, 10140, 9540, 1635, 945, ""},
  };
  // One slot per background in a column, 500 twips apart: slot 3 lies at 180 + 1500 = 1680.
  for (int i = 0; i < edicon1::nombre_fonds; ++i)
    t.push_back({"btrafff", i, Kind::image, 8580, 180 + 500 * i, 1125, 495, "", {}, "", {.stretch = true}});
  bouton_prog::ajoute_place_bouton(t, 0, 14040, 9500);
  bouton_prog::ajoute_place_bouton(t, 1, 12240, 9500);
  return t;
}

const std::vector<ui::ControlDef>& table_edicon1() {
  static const std::vector<ui::ControlDef> t = construit_table_edicon1();
  return t;
}

}  // namespace

// The canvas is taken by value, so the caller's picture stays unchanged until the result is put
// back. Order matters: the icon covers the background, and the text is painted last.
pic::Picture edicon1::compose(pic::Picture toile, const pic::Picture& fond, const pic::Picture& icone,
                              const std::string& texte, pic::Colour couleur) {
  // A canvas of another size is replaced by a plain one. Otherwise its pixels are kept, and they
  // remain visible wherever the background is smaller than the button.
  if (toile.width() != largeur || toile.height() != hauteur) toile = pic::Picture(largeur, hauteur, images_perso::couleur_bouton);
  for (int x = 0; x < std::min(largeur, fond.width()); ++x)
    for (int y = 0; y < std::min(hauteur, fond.height()); ++y) toile.set_point(x, y, fond.point(x, y));
  // The icon from (36, 6), cut to its 32 x 32 box; pure white lets the background through.
  for (int x = 0; x < std::min(kIconeEdicon1, icone.width()); ++x)
    for (int y = 0; y < std::min(kIconeEdicon1, icone.height()); ++y) {
      const pic::Colour c = icone.point(x, y);
      // The mask compares the three colour bytes only. A white even slightly off is drawn, so an
      // icon needs an exactly white surround to blend in.
      if ((c & 0xFFFFFF) != kBlancEdicon1 && x + 36 < largeur && y + 6 < hauteur) toile.set_point(x + 36, y + 6, c);
    }
  // Used for measuring only; it must stay the same as the font passed to text below, or the
  // centring drifts.
  const ui::Font f{"Arial", 10, true};
  const double l = ui::text_width(f, texte);
  // Centred on 810 twips, pixel 54: a text 600 twips wide starts at (810 - 300) / 15 = 34. Its top
  // is at row 40, just under the icon box, which ends at row 37.
  toile.text(static_cast<int>(std::lround((810 - l / 2) / kTwipsEdicon1)), 600 / kTwipsEdicon1, texte, couleur, "Arial", 10,
             true);
  return toile;
}

edicon1::edicon1() : ui::Form("edicon1") {
  set_caption("Création de touches personnelles");
  apply(table_edicon1());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Dir1.on_change = [this] { remplit_galerie(); };
  // A drive that is not ready or does not exist is ignored and the folder list stays where it was;
  // the error code form of is_directory reports failure without throwing.
  Drive1.on_change = [this] {
    const std::string d = Drive1.drive();
    std::error_code ec;
    if (!d.empty() && std::filesystem::is_directory(d, ec)) Dir1.set_path(d);
  };
  g1.on_dbl_click = [this] { choisit_icone(g1.row(), g1.col()); };
  btrafff.on_click = [this](int i) { choisit_fond(i); };
  bt_retour.on_click = [this] { jeu_precedent(); };
  bt_suite.on_click = [this] { jeu_suivant(); };
  Picture1.on_mouse_down = [this](const ui::MouseArgs& m) {
    const pic::Picture& p = Picture1.picture();
    // Without a palette there is nothing to pick, and a box of zero size would divide by zero
    // below.
    if (p.empty() || Picture1.width() <= 0 || Picture1.height() <= 0) return;
    // The palette is stretched to its box.
    const int x = m.x * p.width() / Picture1.width(), y = m.y * p.height() / Picture1.height();
    if (x < 0 || y < 0 || x >= p.width() || y >= p.height()) return;
    // The input box shows the new colour at once; the button takes it at the next "Visu".
    couleur_ = p.point(x, y);
    Text1.set_fore_colour(couleur_);
  };
  Label3.on_click = [this] { ouvre_page_icones(); };
}

void edicon1::load() {
  apply(table_edicon1());
  // The form can be opened again, so the state of the previous visit is dropped. Set 0 means that
  // none has been browsed yet and the built-in backgrounds are showing.
  jeux_.clear();
  jeu_ = 0;
  couleur_ = 0;
  for (const char* b : {"000:124:Valider", "001:051:Visu"}) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([this] { gesecra::plein_ecran(*this); });
  if (g.indice_edition != 0) Label3.set_visible(false);
  // Gives edicon2 a plain button of the right size, which serves as the first canvas and is also
  // what "Valider" writes if "Visu" was not used.
  etape([this] { edicon2.set_picture(pic::Picture(largeur, hauteur, images_perso::couleur_bouton)); });
  etape([this] {
    // No heading rows or columns: all cells, from (0,0), belong to the gallery.
    g1.set_fixed_rows(0);
    g1.set_fixed_cols(0);
    g1.set_cols(kColonnesGrilleEdicon1);
    g1.set_rows(lignes_galerie);
    for (int c = 0; c < kColonnesGrilleEdicon1; ++c) g1.set_col_width(c, kCelluleEdicon1);
    for (int r = 0; r < lignes_galerie; ++r) g1.set_row_height(r, kCelluleEdicon1);
  });
  etape([this] { bt_retour.set_picture(ressources().fll[1].picture()); });
  etape([this] { bt_suite.set_picture(ressources().fll[0].picture()); });
  etape([this] { Picture1.set_picture(images::charge_image("kq_img_094.gif")); });
  etape([this] { bb1.set_picture(ressources().bt_coul[0].picture()); });
  // An all-white icon is fully transparent to compose, so the button starts without an icon.
  etape([this] { bb2.set_picture(pic::Picture(kIconeEdicon1, kIconeEdicon1, kBlancEdicon1)); });
  for (int i = 0; i < nombre_fonds; ++i) etape([&] { btrafff[i].set_picture(ressources().bt_coul[i].picture()); });
  etape([this] { Drive1.refresh(); });
  etape([this] {
    // The filter is in place before the first listing, so only picture files reach the gallery.
    File1.set_pattern(kPatronGalerie);
    Dir1.set_path(g.chemin_programme);
    remplit_galerie();
  });
  etape([this] {
    jeux_ = images_perso::jeux_couleurs(g.chemin_programme);
    // At most 100 sets are kept; the bounds of jeu_ follow the size of this list.
    if (jeux_.size() > 100) jeux_.resize(100);
  });
}

// Lists the pictures of the current folder into the grid, left to right and then down. A folder
// that cannot be reached leaves the gallery as it is.
void edicon1::remplit_galerie() {
  const std::string dossier = Dir1.path();
  std::error_code ec;
  if (dossier.empty() || !std::filesystem::is_directory(dossier, ec)) return;
  set_mouse_pointer(ui::vbHourglass);
  File1.set_path(dossier);
  File1.refresh();
  // Emptied in full first: a folder with fewer pictures would otherwise leave icons and paths of
  // the previous one that could still be chosen.
  for (int r = 0; r < g1.rows(); ++r)
    for (int c = 0; c < g1.cols(); ++c) {
      g1.set_text_matrix(r, c, "");
      g1.set_cell_picture(r, c, pic::Picture());
    }
  int ligne = 0, colonne = 0;
  // Stops when the grid is full; the files beyond that are not shown.
  for (int i = 0; i < File1.list_count() && ligne < lignes_galerie; ++i) {
    const std::string nom = File1.list(i);
    // The test is on lower-case 'w' only, so "w1.gif" is skipped and "W1.gif" is shown. A skipped
    // name uses up no cell.
    if (nom.empty() || nom[0] == 'w' || nom[0] == '_') continue;
    const std::string chemin = (std::filesystem::path(dossier) / nom).string();
    pic::Picture p;
    if (p.load(chemin)) g1.set_cell_picture(ligne, colonne, p);
    // The cell text is how choisit_icone finds the file again; it trims the twenty leading spaces.
    // The path is written even if the picture did not load.
    g1.set_text_matrix(ligne, colonne, std::string(20, ' ') + chemin);
    if (++colonne >= colonnes_galerie) {
      colonne = 0;
      ++ligne;
    }
  }
  set_mouse_pointer(ui::vbDefault);
}

// An empty cell is a choice too: it puts back the white icon, which removes the icon from the
// button. A file that does not load keeps the icon already chosen.
void edicon1::choisit_icone(int ligne, int colonne) {
  const std::string chemin = txt::trim(g1.text_matrix(ligne, colonne));
  if (chemin.empty()) {
    bb2.set_picture(pic::Picture(kIconeEdicon1, kIconeEdicon1, kBlancEdicon1));
    return;
  }
  pic::Picture p;
  if (p.load(chemin)) bb2.set_picture(p);
}

void edicon1::choisit_fond(int i) {
  if (btrafff.exists(i)) bb1.set_picture(btrafff[i].picture());
}

// Goes from 0 to the number of sets and stops there without wrapping: with 3 sets, 1, 2, 3, then
// nothing more.
void edicon1::jeu_suivant() {
  if (jeu_ >= static_cast<int>(jeux_.size())) return;
  ++jeu_;
  affiche_fond();
}

void edicon1::jeu_precedent() {
  // Stops at set 1, so once a set has been browsed the arrows do not lead back to the backgrounds
  // shown at opening.
  if (jeu_ <= 1) return;
  --jeu_;
  affiche_fond();
}

void edicon1::affiche_fond() {
  if (jeu_ < 1 || jeu_ > static_cast<int>(jeux_.size())) return;
  for (int i = 0; i < nombre_fonds; ++i) {
    pic::Picture p;
    // Sets are numbered from 1 and the list from 0, hence the - 1. A picture that does not load
    // leaves its slot with the one from before. The chosen background in bb1 changes only on a
    // click.
    if (p.load(fichier_programme(images_perso::nom_couleur(jeux_[jeu_ - 1], i)))) btrafff[i].set_picture(p);
  }
}

// The previous result is handed back as the canvas; compose covers it with the current parts.
void edicon1::visualise_touche() {
  edicon2.set_picture(compose(edicon2.picture(), bb1.picture(), bb2.picture(), Text1.text(), couleur_));
}

// Saves the last composed picture, so a change made after the last "Visu" is not in the file. The
// form closes only once the file is written; a failure is told and the work stays on screen.
void edicon1::enregistre_touche() {
  if (!edicon2.picture().save_bmp(fichier_programme(g.nom_image_perso))) {
    boite_message::message(message_non_ecrit);
    return;
  }
  unload();
}

void edicon1::ouvre_page_icones() {
  const CAISSE::Lancement r = CAISSE::ouvre_navigateur(txt::trim(Module1::lit_reglage(cle_page_icones)));
  // A failure that brings no text of its own passes silently.
  if (!r.ok && !r.message.empty()) boite_message::message(r.message);
}

// The indexes match the places added to the table and the labels set in load: 0 is "Valider", 1 is
// "Visu".
void edicon1::bouton(int i) {
  if (i == 0) enregistre_touche();
  if (i == 1) visualise_touche();
}
