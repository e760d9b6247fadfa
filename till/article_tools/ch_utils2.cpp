/*
 * Shows the 20 users in a grid, opens the detail screen of the one chosen, and prints their badges
 * in two formats. ouvre checks the right before showing the window; load builds the controls and
 * fills the grid, which is filled again after each visit to the detail screen. Both print buttons
 * end in imprime_badges, which lays a Format out row by row and leaves each badge to
 * dessine_badge. Users count from 1 and badge indexes from 0, so index k belongs to user k + 1.
 */
#include "till/article_tools/ch_utils2.h"

#include <cmath>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/documents/carte_badge.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/users/CAISSE_images.h"
#include "common/users/CAISSE_utilisateur.h"
#include "common/users/codes.h"
#include "common/users/utilisateurs.h"
#include "platform/print/printer.h"

namespace {

using ui::Kind;
using etapes::etape;

constexpr ui::FontDef kTexteChUtils2{"Arial", 9.75, true};
constexpr ui::Style kFaceChUtils2{.visible = false, .stretch = true};
constexpr ui::Style kLegendeChUtils2{.visible = false, .alignment = ui::vbCenter, .transparent = true};
constexpr ui::Style kCoinChUtils2{.stretch = true};
constexpr int kLargeurChUtils2 = 12600, kHauteurChUtils2 = 8880;
// Ten rows of 540 plus the frame of 90 give the grid its height of 5490.
constexpr int kGrilleLargeurChUtils2 = 11640, kRangeeChUtils2 = 540;
constexpr int kBordGrilleChUtils2 = 90;  // the grid's frame: the cells fit inside it, no scroll bar
constexpr int kAlignementHautGaucheChUtils2 = 0;  // the grid's left-top code

// The two print buttons stand at the left beside their texts and the exit at the far right; the
// index, not the place in this table, ties a button to its case in bouton.
constexpr ui::ControlDef kControlsChUtils2[] = {
    {"ccb", 0, Kind::image, 0, 0, 480, 480},
    {"ccb", 1, Kind::image, 0, 0, 480, 480},
    {"ccb", 2, Kind::image, 0, 0, 480, 480},
    {"ccb", 3, Kind::image, 0, 0, 480, 480},
    {"ccb", 4, Kind::image, 0, 0, 480, 480, "", {}, "", kCoinChUtils2},
    {"ccb", 5, Kind::image, 0, 0, 480, 480, "", {}, "", kCoinChUtils2},
    {"ccb", 6, Kind::image, 0, 0, 480, 480, "", {}, "", kCoinChUtils2},
    {"ccb", 7, Kind::image, 0, 0, 480, 480, "", {}, "", kCoinChUtils2},
    {"Label1", 0, Kind::label, 480, 480, kGrilleLargeurChUtils2, 615,
     "Cliquez sur une case pour saisir ou modifier le nom de l'utilisateur, choisir les droits, les accès, "
     "enregistrer un badge code-barre ou rfid,...",
     kTexteChUtils2, "", {.transparent = true, .word_wrap = true}},
    {"g1", 0, Kind::grid, 480, 1200, kGrilleLargeurChUtils2, 10 * kRangeeChUtils2 + kBordGrilleChUtils2, "",
     {"Arial", 12, true}},
    {"Label2", 0, Kind::label, 480, 6840, 5760, 315, "Imprimer des étiquettes au format Badges", kTexteChUtils2, "",
     {.transparent = true}},
    {"bt_prog", 2, Kind::image, 480, 7200, 1095, 1095, "", {}, "", kFaceChUtils2},
    {"im_prog", 2, Kind::image, 780, 7290, 495, 495, "", {}, "", kFaceChUtils2},
    {"li_prog", 2, Kind::label, 510, 7890, 1035, 255, "", kTexteChUtils2, "", kLegendeChUtils2},
    {"bt_prog", 1, Kind::image, 1680, 7200, 1095, 1095, "", {}, "", kFaceChUtils2},
    {"im_prog", 1, Kind::image, 1980, 7290, 495, 495, "", {}, "", kFaceChUtils2},
    {"li_prog", 1, Kind::label, 1710, 7890, 1035, 255, "", kTexteChUtils2, "", kLegendeChUtils2},
    {"Label3", 0, Kind::label, 2880, 7320, 4560, 855, "Imprimer des étiquettes code-barres au format paramètrables ",
     kTexteChUtils2, "", {.transparent = true, .word_wrap = true}},
    {"bt_prog", 0, Kind::image, 11025, 7200, 1095, 1095, "", {}, "", kFaceChUtils2},
    {"im_prog", 0, Kind::image, 11325, 7290, 495, 495, "", {}, "", kFaceChUtils2},
    {"li_prog", 0, Kind::label, 11055, 7890, 1035, 255, "", kTexteChUtils2, "", kLegendeChUtils2},
};

}  // namespace

// Only cartes asks for photos. The sheet holds 6 x 3 = 18 badges and the card sticker 3 x 2 = 6.
const ch_utils2::Format ch_utils2::planche = {6, 3, 3600.45, 2642.22, 493.29, 408.24, 0, 141.75, 18, 10, 2000, false};
const ch_utils2::Format ch_utils2::cartes = {3, 2, 4536, 2551.5, 453.6, 2041.2, 113.4, 0, 20, 12, 1900, true};

ch_utils2::ch_utils2() : ui::Form("ch_utils2") {}

void ch_utils2::ouvre() {
  // A refused right ends here, before the window is ever shown.
  if (!CAISSE::autorise(20, "Gestion des Utilisateurs")) return;
  ui::the<ch_utils2>().show_modal();
}

void ch_utils2::load() {
  set_caption("Gestion des Utilisateurs");
  set_border_style(0);
  set_width(kLargeurChUtils2);
  set_height(kHauteurChUtils2);
  apply(kControlsChUtils2);
  etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([&] { FORM31::centre_fenetre(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  // The leading numbers are the indexes handled by bouton.
  for (std::string_view b : {"000:108:Fin", "001:099:Imprime", "002:154:Badges"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  g1.on_click = [this] { choisit_cellule(g1.row(), g1.col()); };
  // Enter does what a click does on the current cell; zeroing the key stops it from being handled
  // further.
  g1.on_key_press = [this](int& k) {
    if (k != ui::vbKeyReturn) return;
    k = 0;
    choisit_cellule(g1.row(), g1.col());
  };
  // Needs the grid that apply has created, so it comes after the layout steps.
  remplit_grille();
}

void ch_utils2::bouton(int i) {
  switch (i) {
    case 0: quitte(); break;
    case 1: imprime_planche_badges(); break;
    case 2: imprime_cartes_badges(); break;
    default: break;
  }
}

// Redraws everything from the stored parameters and keeps no copy of them, so it can be called
// again after any change.
void ch_utils2::remplit_grille() {
  utilisateurs::prepare_grille(g1, kGrilleLargeurChUtils2 - kBordGrilleChUtils2, kRangeeChUtils2,
                               kAlignementHautGaucheChUtils2);
  g1.clear();  // a code or a colour taken away leaves no marker behind
  // Character u is the colour of user u. Padding to 20 gives users beyond the stored length a
  // blank, which means no colour.
  const std::string couleurs = txt::pad_right(CAIS_INI::lit_parametre(utilisateurs::p_couleurs), 20);
  const pic::Picture marque = ressources().Image5[3].picture();
  for (int u = 1; u <= 20; ++u) {
    // Users run down the first column, then the second: user 10 is at row 9, column 0, and user 13
    // at row 2, column 1.
    const int r = (u - 1) % 10, c = (u - 1) / 10;
    etape([&] {
      std::string nom = utilisateurs::nom(u);
      // User 1 is never left without a name: a blank one is stored as "MAGASIN", so filling the
      // grid can write a parameter. The name is then read back the usual way.
      if (u == 1 && txt::trim(nom).empty()) {
        CAIS_INI::ecrit_parametre(utilisateurs::p_nom + 1, "MAGASIN");
        nom = utilisateurs::nom(1);
      }
      // The number at the front, as in "07 : ", is what choisit_cellule reads back to identify the
      // user, so this layout cannot change alone.
      g1.set_text_matrix(r, c, txt::zeros(u, 2) + " : " + nom);
      if (codes::utilisateur_a_un_code(u)) {
        g1.set_cell_picture(r, c, marque);
        g1.set_cell_picture_alignment(r, c, ui::flexAlignRightCenter);
      }
      const std::string couleur = txt::mid(couleurs, u, 1);
      // The blank is tested before the conversion, because its value would be 0 and would be drawn
      // as palette colour 0.
      if (couleur != " ") g1.set_cell_back_colour(r, c, CAISSE::couleur_palette(static_cast<int>(txt::val(couleur))));
    });
  }
}

void ch_utils2::choisit_cellule(int rangee, int colonne) {
  // The user comes from the cell's text rather than from its position; 0 means no user there, and
  // nothing opens.
  const int u = utilisateurs::numero_utilisateur(g1.text_matrix(rangee, colonne));
  if (u == 0) return;
  // The detail screen is opened by name and takes no argument, so the user number must be in place
  // first.
  g.compteur_travail = u;
  CAISSE::montre_ecran_enregistre("deta_u");
  // The name, the code or the colour may have changed meanwhile.
  remplit_grille();
}

void ch_utils2::quitte() {
  set_mouse_pointer(ui::vbDefault);
  // Leaves no text behind that the next screen could take for a request.
  g.texte_travail.clear();
  unload();
}

void ch_utils2::imprime_planche_badges() {
  boite_message::message("ON|Confirmez l'impression des code-barre Utilisateurs", 4);
  // 6 is the "yes" answer; any other reply prints nothing.
  if (g.msg_reponse != 6) return;
  imprime_badges(planche, 0);
}

void ch_utils2::imprime_cartes_badges() {
  boite_message::message(
      "Entrez le N° de la première carte à imprimer de 1 à 15, les cinq cartes suivantes seront imprimées sur "
      "l'autocollant ",
      129);
  const bool valide = g.msg_reponse == 6 || g.msg_reponse == 1;  // Enter or "Valider"
  // A cancelled question counts as an empty answer, so text left in g.msg_texte cannot start a
  // print.
  const std::string reponse = valide ? txt::trim(g.msg_texte) : std::string();
  if (reponse.empty()) return;
  // Six cards from card d: 15 is the last first card that keeps user 20 on the sticker.
  const double lu = std::round(txt::val(reponse));
  // Out-of-range or unreadable answers fall back to card 1, so "20" prints users 1 to 6. The
  // bounds are tested on the double, before the cast, so a huge number cannot overflow the int.
  // "15" gives indexes 14 to 19, users 15 to 20.
  const int d = lu < 1 || lu > 15 ? 1 : static_cast<int>(lu);
  imprime_badges(cartes, d - 1);
}

void ch_utils2::imprime_badges(const Format& f, int premier) {
  // Read once and shared by all the badges of the page.
  const std::array<std::string, 4> entete = carte_badge::entete();
  set_mouse_pointer(ui::vbHourglass);
  print::Printer& imp = print::current();
  // k advances with each badge and is not reset between rows: with three columns, the second row
  // starts at premier + 3.
  int k = premier;
  for (int r = 1; r <= f.lignes; ++r)
    for (int c = 1; c <= f.colonnes; ++c, ++k)
      dessine_badge(f, k, f.gauche + (c - 1) * (f.largeur + f.ecart_colonnes),
                    f.haut + (r - 1) * (f.hauteur + f.ecart_lignes), entete);
  // Its result tells whether the print went through, so the message waits for it.
  const bool imprime = imp.end_doc();
  // Restored before any message, so the hourglass does not stay over the box.
  set_mouse_pointer(ui::vbDefault);
  if (!imprime)
    boite_message::message("Les badges n'ont pas pu être imprimés !" + (imp.error().empty() ? std::string() : " " + imp.error()));
}

// Badge index k (user k + 1) with its corner at (x, y).
void ch_utils2::dessine_badge(const Format& f, int k, double x, double y, const std::array<std::string, 4>& entete) {
  // Beyond utilisateurs_nommes the badge is still drawn with its number and code, but without a
  // name.
  const std::string nom = k + 1 <= f.utilisateurs_nommes ? txt::trim(utilisateurs::nom(k + 1)) : std::string();
  // The printed number is the index while the name and code belong to user k + 1: user 5 has k = 4
  // and carries "N°04". The photo file follows the index as well, "util_04.jpg".
  carte_badge::dessine({f.largeur, f.taille_nom, f.largeur_code}, x, y, entete, "N°" + txt::zeros(k, 2), nom,
                       codes::code_badge_imprime(k + 1));
  if (!f.photo) return;
  // A missing or unreadable photo leaves its card without one.
  pic::Picture photo;
  // The photo's place is counted from the card's own corner, so it follows the card across the
  // sticker.
  if (photo.load(recfile::resolve(fichier_programme("util_" + txt::zeros(k, 2) + ".jpg"))))
    print::current().paint_picture(photo, x + 2700, y + 100, 1400, 1900);
}
