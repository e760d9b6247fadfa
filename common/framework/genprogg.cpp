/*
 * Edits one favourite button: its icon, its caption and the function it starts. load takes the
 * favourite's number from g.texte_travail, reads its record into g.fiche_touche and fills a grid
 * of functions; clicks in the grid, the caption field and the icon sheet change just the controls.
 * Nothing is stored until bt_prog_Click runs valide_favori or efface_fav, which both write the
 * record through ecrit_favori and close the window if that worked. Until then the function code
 * waits in the hidden lb_code and the caption in Text1.
 */
#include "common/framework/genprogg.h"

#include <array>
#include <filesystem>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/bbignote_commandes.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/posts/conversion_jpeg.h"

namespace fenetres {

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr const char* planche_genprogg = "kq_img_167.gif";
constexpr const char* image_provisoire_genprogg = "provimag";
constexpr int qualite_genprogg = 95;
constexpr int longueur_libelle_genprogg = 40;
// Favourites 1 to 4 (the toolbox's right-hand part) keep their function.
constexpr int premier_modifiable_genprogg = 5;
// The icon sheet: cells of 1005 x 1020 twips, each icon 15 twips in, 960 twips square.
constexpr int cellule_x_genprogg = 1005, cellule_y_genprogg = 1020, bord_genprogg = 15, icone_genprogg = 960;
// Twips to a pixel: the 960 twips of an icon make 64 pixels.
constexpr int pas_point_genprogg = 15;
constexpr int lignes_grille_genprogg = 51;

struct FonctionFavori {
  const char* code;
  const char* libelle;
  const char* description;
};
// The code is what the record stores and what select_fonc looks for, so changing one orphans the
// favourites already saved with it. Caption and description can change freely: a saved favourite
// keeps its own caption.
constexpr std::array<FonctionFavori, 25> fonctions_genprogg = {{
    {"#CREART#", "Créer Articles", "Créer et modifier Articles/Prestations"},
    {"#LISART#", "Liste Articles", "Liste des Articles"},
    {"#LISCLI#", "Liste Clients", "Selection fiches Clients"},
    {"#PERIPH#", "Périphériques", "Périphériques"},
    {"#REGLAG#", "Règlages", "Réglage et paramétrages"},
    {"#POINTR#", "Point Rapide", "Point rapide sur les ventes"},
    {"#DETAIL#", "Détail Ventes", "Analyse détaillée des ventes"},
    {"#COMPAR#", "Compare CA", "Comparaison des C.A."},
    {"#COULEU#", "Couleurs", "Couleurs et boutons"},
    {"#FOURNI#", "Fournisseurs", "Fichier des Fournisseurs"},
    {"#MNSTIN#", "Stock/Invent.", "Menu Stock/Inventaires"},
    {"#FACTUR#", "Liste Factures", "Liste des Factures"},
    {"#BUDGET#", "Budget", "Controle de Budget"},
    {"#EXPCPT#", "Export Compta", "Export Comptable"},
    {"#HITPAR#", "Hit Parade", "Hit parade des ventes"},
    {"#IMPEXP#", "Import/Export", "Imports / Exports"},
    {"#FOURNIS#", "Fournisseurs", "Fichier Fournisseurs"},
    {"#COMFOU#", "Cde Fourniss.", "Commande Fournisseur"},
    {"#ENTSTO#", "Réception", "Entrée en Stock Marchandises"},
    {"#CALCAI#", "Calcul Caisse", "Calcul du fond de caisse"},
    {"#MANQUA#", "Manquants", "Analyse Rupture de Stock"},
    {"#PANIER#", "Panier Moyen", "Panier Moyen"},
    {"#APERSO#", "Analyse Mois", "Analyses Programmables"},
    {"#SURTIC#", "X/Z et Clôture", "Edition des X et Z, clôture"},
    {"#ASSIST#", "Assistance", "Assistance à Distance"},
}};

constexpr ui::Style libre_genprogg{.transparent = true, .word_wrap = true};
constexpr ui::Style face_genprogg{.stretch = true};
constexpr ui::Style cache_genprogg{.visible = false};

// A bar button: face, icon and caption.
constexpr void bouton_genprogg(std::array<ControlDef, 19>& t, size_t& n, int i, int x, int y) {
  t[n++] = {"bt_prog", i, Kind::image, x, y, 1095, 1095, "", {}, "", face_genprogg};
  t[n++] = {"im_prog", i, Kind::image, x + 300, y + 90, 495, 495, "", {}, "", face_genprogg};
  t[n++] = {"li_prog", i, Kind::label, x + 30, y + 690, 1035, 255, "", {"Arial", 9.75, true}, "",
            {.alignment = ui::vbCenter, .transparent = true}};
}

constexpr auto ecran_genprogg = [] {
  // 13 controls here and two buttons of three controls each make 19, the size bouton_genprogg also
  // names. As the table is built at compile time, a control too many fails to compile, while one
  // too few leaves an empty entry at the end.
  std::array<ControlDef, 13 + 6> t{};
  size_t n = 0;
  t[n++] = {"g1", 0, Kind::grid, 120, 480, 4755, 10095, "", {"Arial", 9.75, false}};
  t[n++] = {"Picture2", 0, Kind::picture_box, 5040, 480, 10065, 6120, "", {}, "", {.border_style = 0}};
  t[n++] = {"Label1", 0, Kind::label, 5040, 6720, 10065, 600,
            "Choisissez un icone, une fonction en cliuqant dans le tableau . Vous pouvez modifier le libellé du "
            "bouton en cliquant dans la zone.",
            {"Arial", 9.75, true}, "", libre_genprogg};
  t[n++] = {"bt_apercu", 0, Kind::image, 5040, 7440, 1440, 1755, "", {}, "", face_genprogg};
  t[n++] = {"Picture1", 0, Kind::picture_box, 5280, 7560, 960, 960, "", {}, "", {.border_style = 0}};
  t[n++] = {"li_apercu", 0, Kind::label, 5070, 8640, 1380, 480, "", {"Arial", 9, true}, "",
            {.alignment = ui::vbCenter, .transparent = true, .word_wrap = true}};
  t[n++] = {"Label2", 0, Kind::label, 6720, 7440, 3000, 300, "Module à lancer", {"Arial", 9.75, false}, "",
            libre_genprogg};
  t[n++] = {"lb_description", 0, Kind::label, 6720, 7770, 5400, 360, "", {"Arial", 12, true}, "", libre_genprogg};
  t[n++] = {"Label4", 0, Kind::label, 6720, 8280, 3000, 300, "Libellé du bouton", {"Arial", 9.75, false}, "",
            libre_genprogg};
  t[n++] = {"Text1", 0, Kind::text_box, 6720, 8610, 4200, 420, "", {"Arial", 12, true}};
  t[n++] = {"Label3", 0, Kind::label, 8280, 9840, 3000, 300, "Effacer le bouton favori ", {"Arial", 9.75, true}, "",
            {.alignment = ui::vbRightJustify, .transparent = true}};
  t[n++] = {"lb_numero", 0, Kind::label, 0, 0, 600, 255, "", {}, "", cache_genprogg};
  t[n++] = {"lb_code", 0, Kind::label, 0, 0, 1500, 255, "", {}, "", cache_genprogg};
  bouton_genprogg(t, n, 1, 11400, 9360);
  bouton_genprogg(t, n, 0, 13800, 9360);
  return t;
}();

recfile::File& table_genprogg() { return bbignote::commandes_favorites(); }

// Favourite 7 has the name ww_bt_prog_07 among the data files; load adds ".jpg".
std::string nom_image_genprogg(int n) { return fichier_donnees("ww_bt_prog_" + txt::zeros(n, 2)); }

}  // namespace

int& genprogg::attente_convertisseur_ms() { return conversion_jpeg::attente_ms(); }

genprogg::genprogg() : ui::Form("genprogg") {
  set_caption("Boutons Favoris");
  set_border_style(3);
  move(left(), top(), 15240, 10815);
  g1.on_click = [this] { g1_Click(); };
  Picture2.on_mouse_down = [this](const ui::MouseArgs& m) { Picture2_MouseDown(m.x, m.y); };
  Text1.on_change = [this] { li_apercu.set_caption(Text1.text()); };
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  im_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
}

void genprogg::load() {
  apply(ecran_genprogg);
  numero_ = static_cast<int>(txt::val(g.texte_travail));
  lb_numero.set_caption(std::to_string(numero_));
  lignes_ = 0;
  etape([&] { FORM31::centre_fenetre(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] { Picture2.set_picture(images::charge_image(planche_genprogg)); });
  etape([&] { bt_apercu.set_picture(images::fond_bouton()); });

  // The blank record comes first, so a favourite that can't be read shows empty fields instead of
  // those of the last one edited. The window opens all the same, and ecrit_favori then refuses the
  // write.
  g.fiche_touche = enr_article{};
  if (numero_ >= 1 && bbignote::ouvre_commandes_favorites()) {
    // Favourite 5 lies in record 7; ecrit_favori must use the same shift of 2.
    g.fiche_touche = enr_article::read(table_genprogg(), numero_ + 2);
  } else {
    boite_message::message("La table des favoris n'a pas pu être ouverte : ce favori ne pourra pas être enregistré.");
  }
  lb_code.set_caption(txt::trim(g.fiche_touche.reference));
  Text1.set_text(txt::trim(g.fiche_touche.designation));

  etape([&] {
    const std::string jpeg = recfile::resolve(nom_image_genprogg(numero_) + ".jpg");
    std::error_code ec;
    if (std::filesystem::exists(jpeg, ec)) {
      pic::Picture p;
      if (p.load(jpeg)) Picture1.set_picture(p.scaled(Picture1.width() / pas_point_genprogg,
                                                       Picture1.height() / pas_point_genprogg));
    }
  });

  g1.clear();
  // Column 0 shows the description, 1 holds the caption and 3 the code; column 2 isn't filled.
  // Column 0 takes nearly the grid's whole width, 4755 - 280 = 4475 twips, which pushes the others
  // out of view.
  g1.set_cols(4);
  g1.set_rows(lignes_grille_genprogg);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  for (int r = 0; r < lignes_grille_genprogg; ++r) g1.set_row_height(r, 420);
  g1.set_text_matrix(0, 0, "Module à lancer");
  g1.set_cell_alignment(0, 0, ui::flexAlignCenterCenter);
  g1.set_col_width(0, g1.width() - 280);
  g1.set_col_alignment(0, ui::flexAlignLeftCenter);
  for (const FonctionFavori& f : fonctions_genprogg) ajoute_g1(f.description, f.libelle, f.code);
  select_fonc();

  for (const char* b : {"000:124:Valider", "001:133:Effacer"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
}

void genprogg::ajoute_g1(const std::string& description, const std::string& libelle, const std::string& code) {
  // Counted up first, because row 0 is the heading: the first function lands in row 1. The 51 rows
  // hold 50 functions before the grid has to grow.
  ++lignes_;
  if (lignes_ >= g1.rows()) g1.set_rows(lignes_ + 1);
  g1.set_text_matrix(lignes_, 0, description);
  g1.set_text_matrix(lignes_, 1, libelle);
  g1.set_text_matrix(lignes_, 3, code);
}

void genprogg::select_fonc() {
  const icc& r = ressources();
  for (int i = 1; i < g1.rows(); ++i) {
    // The test on column 0 keeps out the unfilled rows, whose empty code would match the empty
    // lb_code of a favourite with no function.
    const bool choisie = !txt::trim(g1.text_matrix(i, 0)).empty() && g1.text_matrix(i, 3) == lb_code.caption();
    if (choisie) {
      lb_description.set_caption(g1.text_matrix(i, 0));
      lb_code.set_caption(g1.text_matrix(i, 3));
    }
    const int marque = choisie ? 5 : i % 2;
    if (r.lisbar.exists(marque)) g1.set_cell_picture(i, 0, r.lisbar[marque].picture());
  }
}

void genprogg::g1_Click() {
  if (numero_ < premier_modifiable_genprogg) {
    boite_message::message("Vous ne pouvez pas modifier l'action des favoris de la partie droite !");
    return;
  }
  const int ligne = g1.row();
  // Row 0 is the heading, and the rows past the last function are blank; taking one would empty
  // the code.
  if (ligne < 1 || ligne >= g1.rows() || txt::trim(g1.text_matrix(ligne, 0)).empty()) return;
  lb_description.set_caption(g1.text_matrix(ligne, 0));
  Text1.set_text(g1.text_matrix(ligne, 1));
  lb_code.set_caption(g1.text_matrix(ligne, 3));
}

void genprogg::Picture2_MouseDown(int x, int y) {
  // The whole-number division finds the cell, then the border is added: x = 2100 gives 2 * 1005 +
  // 15 = 2025, the icon's left edge in the third column.
  const int x0 = (x / cellule_x_genprogg) * cellule_x_genprogg + bord_genprogg;
  const int y0 = (y / cellule_y_genprogg) * cellule_y_genprogg + bord_genprogg;
  // Copies the icon point by point, in steps of 15 twips. Where the sheet gives a negative colour,
  // there is none to copy and Picture1 keeps what it had.
  for (int i = 0; i <= icone_genprogg; i += pas_point_genprogg)
    for (int j = 0; j <= icone_genprogg; j += pas_point_genprogg)
      if (const ui::Colour c = Picture2.point(x0 + i, y0 + j); c >= 0) Picture1.pset(i, j, c);
}

void genprogg::bt_prog_Click(int index) {
  if (index == 0) valide_favori();
  else if (index == 1) efface_fav();
}

bool genprogg::ecrit_favori(const std::string& code, const std::string& libelle) {
  // Starting from the record as read keeps its other fields. g.fiche_touche is replaced after the
  // write has succeeded, so a refusal leaves it as it was.
  enr_article r = g.fiche_touche;
  r.reference = code;
  r.designation = libelle;
  if (numero_ < 1 || !table_genprogg().is_open() || !r.write(table_genprogg(), numero_ + 2)) {
    boite_message::message("Le favori n'a pas pu être enregistré dans la table des favoris.");
    return false;
  }
  g.fiche_touche = r;
  return true;
}

// The image and the record are stored separately: if the image fails, a message says so and the
// code and caption are still written.
void genprogg::valide_favori() {
  std::string erreur;
  if (!Picture1.save_bmp(fichier_programme(std::string(image_provisoire_genprogg) + ".bmp"))) {
    erreur = "L'image du favori n'a pas pu être préparée dans le dossier du programme.";
  } else {
    ui::do_events();
    // convertit receives erreur to fill in; the sentence added on failure makes it non-empty in
    // any case, so the message below is sure to appear.
    if (!conversion_jpeg::convertit(image_provisoire_genprogg, nom_image_genprogg(numero_), qualite_genprogg, erreur,
                                    attente_convertisseur_ms()))
      erreur += " L'image précédente du favori est conservée.";
  }
  if (!erreur.empty()) boite_message::message(erreur);

  // Trimmed before it is cut, so leading blanks don't use up the 40 characters. The window stays
  // open when the write fails, keeping what was typed.
  if (ecrit_favori(lb_code.caption(), txt::left(txt::trim(Text1.text()), longueur_libelle_genprogg))) unload();
}

void genprogg::efface_fav() {
  boite_message::message("ON|Confirmez l'effacement de ce favori ?", 4);
  // Oui and Enter give 6; Non gives 7 and Escape 2, so anything but a plain yes keeps the
  // favourite.
  if (g.msg_reponse != 6) return;
  // Blanks the code and the caption; the record keeps its other fields and the image file stays.
  if (ecrit_favori("", "")) unload();
}

}  // namespace fenetres
