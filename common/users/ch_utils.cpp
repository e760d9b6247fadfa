/*
 * Shows twenty users in a grid of ten rows by two columns and hands the chosen one back in
 * g.texte_travail. A click and a letter from A to T both end in choisit_cellule, which turns away
 * unnamed users and asks for a code when CAISSE::choix_demande_code wants one. A badge typed into
 * Text1 goes through CAISSE::lit_badge instead and needs no code. remplit_grille has to run before
 * a choice, because the cell's text serves both as the validity test and as the answer.
 */
#include "common/users/ch_utils.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/stores/CAIS_INI.h"
#include "common/users/CAISSE_images.h"
#include "common/users/CAISSE_utilisateur.h"
#include "common/users/codes.h"
#include "common/users/utilisateurs.h"

namespace {

using ui::Kind;

constexpr ui::Colour orange_pale = ui::rgb(255, 224, 192);
constexpr ui::Colour orange_preselection = 33023;
constexpr int grille_left = 1860, grille_top = 1170, grille_largeur = 11535, grille_hauteur = 9015;
// Step between letter frames. remplit_grille passes (9015 - 90) / 10 = 892 for the grid's rows, so
// frames and rows stay nearly level; change this together with grille_hauteur.
constexpr int hauteur_rangee = 900;

// Index 0 of Shape2 and Label2 is a hidden model: place_lettres loads elements 1 to 20 from it,
// which is why those are made visible one by one.
constexpr ui::ControlDef controles[] = {
    {"ccb", 0, Kind::image, 0, 0, 480, 480},
    {"ccb", 1, Kind::image, 0, 0, 480, 480},
    {"ccb", 2, Kind::image, 0, 0, 480, 480},
    {"ccb", 3, Kind::image, 0, 0, 480, 480},
    {"ccb", 4, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"ccb", 5, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"ccb", 6, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"ccb", 7, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"Shape1", 0, Kind::shape, 450, 450, 14385, 585, "", {}, "", {.fill_colour = orange_pale, .border_colour = orange_pale}},
    {"Label4", 0, Kind::label, 690, 540, 13935, 405, "Choix d'un utilisateur", {"Arial", 12, true}, "",
     {.alignment = ui::vbCenter, .transparent = true}},
    {"Text1", 0, Kind::text_box, 14340, 540, 375, 435, "", {}, "", {.border_style = 0, .tab_index = 0}},
    {"g1", 0, Kind::grid, grille_left, grille_top, grille_largeur, grille_hauteur, "", {"Arial", 14.25, true}, "",
     {.tab_index = 1}},
    {"Shape2", 0, Kind::shape, 0, 0, 885, 885, "", {}, "", {.visible = false, .border_colour = ui::rgb(255, 128, 0), .border_width = 2}},
    {"Label2", 0, Kind::label, 0, 0, 900, 690, "", {"Arial", 24, true}, "",
     {.visible = false, .alignment = ui::vbCenter, .transparent = true}},
    {"siginter", 0, Kind::image, 0, 0, 0, 0, "", {}, "", {.visible = false}},
};

using boite_message::message;

// Any answer other than 6 gives an empty string, which CAISSE::accepte_code treats as a refused
// code, so cancelling the box does not let the user through.
std::string code_par_message_box() {
  boite_message::message("Entrez le code d'accès de l'utilisateur.", 100129);
  return g.msg_reponse == 6 ? g.msg_texte : std::string();
}

}  // namespace

// Static, so one function serves every showing of the form; while it is empty, choisit_cellule
// falls back to code_par_message_box.
std::function<std::string()> ch_utils::saisie_code;

ch_utils::ch_utils() : ui::Form("ch_utils") {}

void ch_utils::load() {
  set_caption("Choix d'un utilisateur");
  set_border_style(0);
  // The form sees keys before the focused control, so letters and Escape work although Text1 holds
  // the focus.
  set_key_preview(true);
  apply(controles);
  Label4.set_caption("Cliquez sur l'utilisateur ou tapez la lettre correspondante sur le clavier");
  place_lettres();
  gesecra::plein_ecran(*this);
  X_CAIS_22::place_cadre_habillage(*this);
  gesecra::applique_couleurs(*this);
  // Read after applique_couleurs, so that the entry box takes the band's final colour and blends
  // into it.
  Text1.set_back_colour(Shape1.fill_colour());
  remplit_grille();

  g1.on_click = [this] { choisit_cellule(); };
  g1.on_key_press = [this](int& k) {
    if (k == ui::vbKeyReturn) {
      k = 0;
      choisit_cellule();
    }
  };
  Label2.on_click = [this](int i) { choisit_lettre(i); };
  Text1.on_key_press = [this](int& k) {
    if (k == ui::vbKeyReturn) {
      k = 0;
      choisit_badge();
    }
  };
  siginter.on_click = [this] { siginter.set_visible(false); };
  Text1.set_focus();
}

// Letters A to T in a column on each side of the grid, one frame per grid row.
void ch_utils::place_lettres() {
  // Letters 1 to 10 stand left of the grid and 11 to 20 right of it. Letter 11, K, lands at x =
  // 1860 + 11535 + 300 = 13695 and on the first row, since (11 - 1) % 10 = 0.
  for (int i = 1; i <= 20; ++i) {
    const int x = i <= 10 ? grille_left - 1200 : grille_left + grille_largeur + 300;
    const int y = grille_top + ((i - 1) % 10) * hauteur_rangee;
    ui::Shape& cadre = Shape2.load(i);
    cadre.move(x, y);
    cadre.set_visible(true);
    cadre.zorder(0);
    ui::Label& lettre = Label2.load(i);
    lettre.set_caption(std::string(1, static_cast<char>(64 + i)));
    lettre.move(x, y + 120);
    lettre.set_visible(true);
    lettre.zorder(0);
  }
}

void ch_utils::remplit_grille() {
  // The cells fit inside the grid's frame (90 twips): no scroll bar hides users 10 and 20.
  utilisateurs::prepare_grille(g1, grille_largeur - 90, (grille_hauteur - 90) / 10, ui::flexAlignLeftCenter);

  int preselection = 0;
  // "#K#7" gives 7; without the mark the value stays 0, which matches no user.
  if (txt::starts_with(g.texte_travail, "#K#")) preselection = static_cast<int>(txt::val(txt::mid(g.texte_travail, 4)));
  const bool cadenas = g.mode_choix_operateur == 742;
  const std::string couleurs = txt::pad_right(g.couleurs_utilisateurs, 20);
  for (int i = 1; i <= 20; ++i) {
    const int r = (i - 1) % 10, c = (i - 1) / 10;
    try {
      std::string nom = utilisateurs::nom(i);
      // User 1 gets a default name when it has none, so that a new shop has someone to choose; the
      // name is read back in its stored form.
      if (i == 1 && txt::trim(nom).empty()) {
        CAIS_INI::ecrit_parametre(utilisateurs::p_nom + 1, "MAGASIN");
        nom = utilisateurs::nom(1);
      }
      // The layout is fixed: two blanks, two digits, " : " and the name. choisit_cellule and
      // accepte cut the text by position, so all three change together.
      g1.set_text_matrix(r, c, "  " + txt::zeros(i, 2) + " : " + nom);
      if (i == preselection) g1.set_cell_back_colour(r, c, orange_preselection);
      if (cadenas && codes::utilisateur_a_un_code(i)) g1.set_cell_picture(r, c, utilisateurs::cadenas());
      const std::string couleur = txt::mid(couleurs, i, 1);
      if (couleur != " ")
        g1.set_cell_back_colour(r, c, CAISSE::couleur_palette(static_cast<int>(txt::val(couleur))));
    } catch (const std::exception&) {
      // A record that cannot be read leaves its cell as it is: the screen shows what it could.
    }
  }
  g1.set_enabled(true);
  ui::do_events();
}

void ch_utils::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    annule_choix();
    return;
  }
  // Lower case is folded first: 'c' becomes 'C', which chooses user 3.
  if (key_ascii >= 'a' && key_ascii <= 'z') key_ascii -= 'a' - 'A';
  if (key_ascii >= 'A' && key_ascii <= 'T') choisit_lettre(key_ascii - 'A' + 1);
}

void ch_utils::query_unload(int& cancel, int mode) {
  // Closing the window is a cancellation: in mode 742 it is refused like Escape.
  if (mode == ui::vbFormControlMenu && g.mode_choix_operateur == 742 && !annulable) {
    cancel = 1;
    message("Vous devez choisir un utilisateur !");
  } else if (mode == ui::vbFormControlMenu) {
    // Reached for a close from the window's menu only; the unload made by accepte keeps its
    // answer.
    g.texte_travail.clear();
  }
}

void ch_utils::annule_choix() {
  if (g.mode_choix_operateur == 742 && !annulable) {
    message("Vous devez choisir un utilisateur !");
    return;
  }
  g.texte_travail.clear();
  unload();
}

void ch_utils::choisit_lettre(int i) {
  g1.set_row((i - 1) % 10);
  g1.set_col((i - 1) / 10);
  choisit_cellule();
}

void ch_utils::choisit_cellule() {
  const int r = g1.row(), c = g1.col();
  const std::string texte = g1.text_matrix(r, c);
  // Trimmed, "07 : DUPONT" leaves " DUPONT" from character 5, while an unnamed "07 :" leaves
  // nothing and is refused.
  if (txt::trim(txt::mid(txt::trim(texte), 5)).empty()) {
    message("Vous devez choisir un utilisateur valide !");
    return;
  }
  // Inverse of the layout in remplit_grille: row 2 of column 1 is user 1 * 10 + 2 + 1 = 13.
  const int u = c * 10 + r + 1;
  if (g.mode_programmeur != 0 || !CAISSE::choix_demande_code(u)) return accepte(texte);

  const std::string tape = saisie_code ? saisie_code() : code_par_message_box();
  // accepte_code shows and journals its own refusal; the chooser then simply stays open for
  // another try.
  if (CAISSE::accepte_code(*this, u, tape)) accepte(texte);
}

void ch_utils::accepte(const std::string& texte_cellule) {
  g.choix_operateur_fait = -1;
  // Drops the two leading blanks of the cell, giving "07 : DUPONT". It is set before unload
  // because the caller reads it once the form has closed.
  g.texte_travail = txt::mid(texte_cellule, 3);
  unload();
}

void ch_utils::choisit_badge() {
  if (txt::trim(Text1.text()).empty()) return;  // Enter alone is no badge
  const std::string badge = Text1.text();
  // The reading is passed as a function so that lit_badge can refuse during its waiting time
  // without reading the badge.
  const int u = CAISSE::lit_badge([&badge] { return codes::utilisateur_du_badge(badge); });
  if (u == 0) return CAISSE::refuse_badge(*this);
  // Same shape as the answer of accepte, so callers parse one format; g.choix_operateur_fait is
  // left untouched on this path.
  g.texte_travail = txt::zeros(u, 2) + " : " + utilisateurs::nom(u);
  unload();
}
