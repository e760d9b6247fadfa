/*
 * Lets the user pick a delimited text file, mark which of its columns hold the reference and the
 * quantity, and copy those quantities into the inventory grid of `form19`. Choosing a file or
 * changing the separator refills the preview `g2`; a double click there marks a column and shows
 * the resulting pair in `g1`. The import does not use the preview: it reads the file again through
 * `comptes_stock::lit_comptes`, which accepts the whole file or nothing. Only then are grid rows
 * changed, by comparing padded references, and the form closes itself.
 */
#include "settings/stock/importstk.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/lignes_texte.h"
#include "common/dialogs/doubleoui.h"
#include "common/dialogs/selfict.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "settings/stock/form19.h"

namespace {

using etapes::etape;
using ui::Kind;

constexpr ui::FontDef kTexteImportstk{"Arial", 9, true};
constexpr ui::Style kAideImportstk{.transparent = true, .word_wrap = true};
// Serves as both the row and the column count of `g2`: two marking rows plus ten file lines, and
// one title column plus eleven file columns.
constexpr int kRangsApercuImportstk = 12;
constexpr int kLignesApercuImportstk = 10;  // file lines shown in g2
constexpr int kLignesDeuxColonnesImportstk = 8;  // file lines shown in g1
constexpr int kChampsApercuImportstk = 9;
constexpr int kChampsImportImportstk = 10;

// The table is built on the first call and kept, so later calls return the same definitions. The
// button controls start hidden.
const std::vector<ui::ControlDef>& table_importstk() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    auto texte = [&v](int i, int x, int y, int w, int h, const char* c) {
      v.push_back({"Label1", i, Kind::label, x, y, w, h, c, kTexteImportstk, "", kAideImportstk});
    };
    texte(0, 120, 120, 9000, 660,
          "1 ) Choisissez dans la première ligne la colonne qui comprend la référence du produit en cliquant 2 fois sur "
          "le colonne, puis choisissez dans la deuxième ligne la colonne qui contient  la quantité en stock.");
    texte(1, 120, 4380, 5400, 450, "2) Vérifiez que vous avez bien les deux colonnes (référence) + (Quantité)");
    texte(2, 120, 7380, 5400, 480,
          "3) si le paramétrage est OK cliquez sur 'Import' pour lancer la récupératin des données ");
    texte(3, 9300, 120, 2460, 255, "Choisir un autre fichier ");
    texte(4, 5760, 4560, 6000, 255, "Etat de l'importation");
    texte(5, 9300, 420, 1000, 255, " Séparateur");
    v.push_back({"Combo1", 0, Kind::combo_box, 10320, 390, 1440, 315, "", kTexteImportstk});
    v.push_back({"Label2", 0, Kind::label, 9300, 780, 2460, 255, "", kTexteImportstk, "", kAideImportstk});
    v.push_back({"Label3", 0, Kind::label, 120, 900, 11640, 255, "", kTexteImportstk, "", kAideImportstk});
    v.push_back({"g2", 0, Kind::grid, 120, 1200, 11640, 3180, "", {"Arial", 8}});
    v.push_back({"g1", 0, Kind::grid, 120, 4860, 5400, 2400, "", {"Arial", 8}});
    v.push_back({"List1", 0, Kind::list_box, 5760, 4860, 6000, 3000, "", {"Arial", 8}});
    bouton_prog::ajoute_place_bouton(v, 1, 8220, 8040);
    bouton_prog::ajoute_place_bouton(v, 2, 9420, 8040);
    bouton_prog::ajoute_place_bouton(v, 0, 10620, 8040);
    for (ui::ControlDef& d : v)
      if (d.name == "bt_prog" || d.name == "im_prog" || d.name == "li_prog") d.style.visible = false;
    return v;
  }();
  return t;
}

// A line of the file as the screen reads it: the separator closes the last field and double
// quotes become blanks.
std::string ligne_lue(const std::string& ligne, char sep) {
  std::string l = ligne + sep;
  for (char& c : l)
    if (c == '"') c = ' ';
  return l;
}

}  // namespace

namespace comptes_stock {

// The positions follow the order in which `load` fills Combo1. Tab is the fallback, so position 0
// and any unexpected index, such as no selection, both give a tab.
char separateur(int position) { return position == 1 ? ',' : position == 2 ? ';' : '\t'; }

// Cuts a line into at most `maximum` fields and drops the rest. Because `ligne_lue` adds a closing
// separator, the last field needs no special case: "A;B" becomes "A;B;" and gives "A" and "B",
// while "A;B;" gives a third, empty field. An empty line gives one empty field.
std::vector<std::string> champs(const std::string& ligne, char sep, int maximum) {
  const std::string l = ligne_lue(ligne, sep);
  std::vector<std::string> r;
  size_t debut = 0;
  for (size_t p = l.find(sep); p != std::string::npos && static_cast<int>(r.size()) < maximum; p = l.find(sep, debut)) {
    r.push_back(l.substr(debut, p - debut));
    debut = p + 1;
  }
  return r;
}

// Brings the reference to exactly 15 characters, the form compared with the grid: a shorter one is
// padded on the right, a longer one is cut. The field is not trimmed, so leading blanks count.
std::string cle_reference(const std::string& champ) { return txt::left(txt::pad_right(champ, 15), 15); }

// Column numbers start at 1 and both must be at least 1, since they index `z` after subtracting
// one. `comptes` is emptied at once and filled only when every line has passed; on failure it
// stays empty and `erreur` holds the message to show.
bool lit_comptes(const std::string& chemin, char sep, int colonne_ref, int colonne_qte, std::vector<Compte>& comptes,
                 std::string& erreur) {
  comptes.clear();
  const auto texte = lignes_texte::lit_echange(chemin);
  if (!texte) {
    erreur = "Le fichier " + chemin + " n'a pas pu être lu : rien n'a été importé.";
    return false;
  }
  // A line must reach the further of the two columns. With the reference in 1 and the quantity in
  // 4, a line of three fields stops the import.
  const int besoin = std::max(colonne_ref, colonne_qte);
  std::vector<Compte> lus;
  for (size_t i = 0; i < texte->size(); ++i) {
    const std::string& l = (*texte)[i];
    const std::string debut = "Ligne " + std::to_string(i + 1) + " du fichier : ";
    if (l.find('\0') != std::string::npos) {
      erreur = debut + "elle contient un caractère nul, ce n'est pas un fichier texte. Rien n'a été importé.";
      return false;
    }
    // Blank lines are skipped but still counted, so the number in an error message is the line's
    // real position in the file.
    if (txt::trim(l).empty()) continue;
    const std::vector<std::string> z = champs(l, sep, kChampsImportImportstk);
    if (static_cast<int>(z.size()) < besoin) {
      erreur = debut + "elle n'a pas de colonne " + std::to_string(besoin) + ". Rien n'a été importé.";
      return false;
    }
    const std::string& q = z[colonne_qte - 1];
    const std::optional<double> v = txt::nombre_saisi(q);
    if (!v) {
      erreur = debut + (txt::trim(q).empty() ? "la quantité est vide." : "la quantité « " + txt::trim(q) + " » n'est pas un nombre.") +
               " Rien n'a été importé.";
      return false;
    }
    lus.push_back({static_cast<int>(i + 1), cle_reference(z[colonne_ref - 1]), money::text(*v, 2)});
  }
  comptes = std::move(lus);
  return true;
}

}  // namespace comptes_stock

importstk::importstk() : ui::Form("importstk") {
  set_caption("Importation de données de stocks ");
  set_width(12000);
  set_height(9600);
  apply(table_importstk());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  g2.on_dbl_click = [this] { marque_colonne(g2.row(), g2.col()); };
  Combo1.on_click = [this] {
    if (!chargement_) lit_fichier_import();
  };
}

// Starts each opening from scratch: no file, no marked column, empty grids. `chargement_` stays
// set throughout so that selecting the separator in code does not trigger a reading of the file
// through Combo1's click handler.
void importstk::load() {
  chargement_ = true;
  fichier_.clear();
  colonne_ref_ = 0;
  colonne_qte_ = 0;
  Label2.set_caption("");
  Label3.set_caption("");
  List1.clear();
  etape([this] { gesecra::centre_premier_plan(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  for (const char* b : {"000:108:Fin", "001:127:Recherc.", "002:076:Import"})
    etape([this, b] { bouton_prog::affiche_bouton_prog(*this, b); });
  if (Combo1.list_count() == 0) {
    for (const char* s : {"Tabulation", "Virgule", "Point virgule"}) Combo1.add_item(s);
  }
  Combo1.set_list_index(0);
  affiche_tableau();
  lit_g2();
  // The flag is cleared before the file dialog opens, so the choice is offered once per `ouvre`.
  // The grids are already prepared, because choosing a file fills the preview straight away.
  if (choix_a_l_ouverture_) {
    choix_a_l_ouverture_ = false;
    choisit_fichier_import();
  }
  chargement_ = false;
}

// The flag must be set before the modal display, as `load` is what reads it.
void importstk::ouvre() {
  choix_a_l_ouverture_ = true;
  show_modal();
}

void importstk::bouton(int i) {
  switch (i) {
    case 0: unload(); break;
    case 1: choisit_fichier_import(); break;
    case 2: importe_quantites(); break;
    default: break;
  }
}

void importstk::affiche_tableau() {
  g1.set_rows(1);
  g1.clear();
  g1.set_cols(2);
  g1.set_rows(kLignesDeuxColonnesImportstk + 1);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  g1.set_text_matrix(0, 0, "Code barre");
  g1.set_text_matrix(0, 1, "Quantité");
  for (int c = 0; c < 2; ++c) {
    g1.set_col_width(c, 2500);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  g1.set_col_alignment(0, ui::flexAlignLeftCenter);
  g1.set_col_alignment(1, ui::flexAlignRightCenter);
}

void importstk::lit_g2() {
  g2.set_rows(1);
  g2.clear();
  g2.set_cols(kRangsApercuImportstk);
  g2.set_rows(kRangsApercuImportstk);
  g2.set_fixed_rows(0);
  g2.set_fixed_cols(1);
  g2.set_top_row(0);
  // Integer division leaves a remainder, which the title column absorbs. For a width of 11640 the
  // file columns get 970 each and the title column 11640 - 10670 - 60 = 910.
  const int douzieme = g2.width() / 12;
  for (int c = 1; c < kRangsApercuImportstk; ++c) {
    g2.set_col_width(c, douzieme);
    g2.set_col_alignment(c, ui::flexAlignLeftCenter);
  }
  g2.set_col_width(0, g2.width() - 11 * douzieme - 60);
  g2.set_text_matrix(0, 0, "Ref article");
  g2.set_text_matrix(1, 0, "Quantité");
  for (int k = 1; k <= 9; ++k) g2.set_text_matrix(k + 1, 0, "Ligne " + std::to_string(k));
  for (int r = 0; r < 2; ++r)
    for (int c = 1; c < kRangsApercuImportstk; ++c) g2.set_cell_picture(r, c, pic::Picture());
}

void importstk::choisit_fichier_import() {
  // `g.texte_travail` works both ways: it carries the file pattern to the dialog and brings back
  // the chosen path. An empty return keeps the previous file and preview.
  g.texte_travail = "#F#*.txt|";
  ui::the<selfict>().show_modal();
  const std::string chemin = txt::trim(g.texte_travail);
  if (chemin.empty()) return;
  fichier_ = chemin;
  Label3.set_caption(chemin);
  lit_fichier_import();
}

void importstk::lit_fichier_import() {
  lit_g2();
  const char sep = comptes_stock::separateur(Combo1.list_index());
  // A control character would be invisible in the label, so its code is shown instead: a tab reads
  // "Ascii (9)".
  Label2.set_caption(static_cast<unsigned char>(sep) < ' '
                         ? "Séparateur : Ascii (" + std::to_string(static_cast<int>(sep)) + ")"
                         : std::string("Séparateur : ") + sep);
  affiche_tableau();
  if (fichier_.empty()) return;
  // A file that cannot be read leaves the preview empty; the import tells why.
  const auto texte = lignes_texte::lit_echange(fichier_);
  if (!texte) return;
  for (int k = 1; k <= kLignesApercuImportstk && k <= static_cast<int>(texte->size()); ++k) {
    const std::vector<std::string> z = comptes_stock::champs((*texte)[k - 1], sep, kChampsApercuImportstk);
    // File line k lands on row k + 1, below the two marking rows, and field c, counted from 0, in
    // column c + 1. A column of `g2` therefore has the same number that `lit_comptes` expects.
    for (int c = 0; c < static_cast<int>(z.size()); ++c) g2.set_text_matrix(k + 1, c + 1, z[c]);
  }
}

// Row 0 marks the reference and row 1 the quantity; clicks elsewhere are ignored. The row's old
// tick is removed first, so each row has a single marked column.
void importstk::marque_colonne(int r, int c) {
  if (r < 0 || r >= 2 || c < 1 || c >= kRangsApercuImportstk) return;
  for (int k = 1; k < kRangsApercuImportstk; ++k) g2.set_cell_picture(r, k, pic::Picture());
  g2.set_cell_picture(r, c, images::coche(true));
  g2.set_cell_picture_alignment(r, c, ui::flexAlignCenterCenter);
  (r == 0 ? colonne_ref_ : colonne_qte_) = c;
  affiche_tableau();
  // Rows 2 to 9 of `g2` become rows 1 to 8 of `g1`. A column not yet chosen is still 0 and is left
  // blank. The added blanks are only display margins.
  for (int rang = 2; rang < 2 + kLignesDeuxColonnesImportstk; ++rang) {
    if (colonne_ref_ > 0) g1.set_text_matrix(rang - 1, 0, " " + g2.text_matrix(rang, colonne_ref_));
    if (colonne_qte_ > 0) g1.set_text_matrix(rang - 1, 1, g2.text_matrix(rang, colonne_qte_) + " ");
  }
}

void importstk::importe_quantites() {
  if (colonne_ref_ == 0 || colonne_qte_ == 0) {
    boite_message::message("Choisissez d'abord la colonne de la référence (première ligne) et celle de la quantité "
                           "(deuxième ligne) en cliquant 2 fois dessus.");
    return;
  }
  if (fichier_.empty()) {
    boite_message::message("Choisissez d'abord le fichier à importer avec 'Recherc.'.");
    return;
  }
  // `g.msg_texte` holds the question on the way in and the answer on the way out; anything but
  // "OUI" abandons the import.
  g.msg_texte = "Confirmez l'importation des données dans le tableau d'inventaire ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;
  std::vector<comptes_stock::Compte> comptes;
  std::string erreur;
  // The file is read completely before the grid is touched, so a bad line leaves the inventory
  // unchanged and this form open.
  if (!comptes_stock::lit_comptes(fichier_, comptes_stock::separateur(Combo1.list_index()), colonne_ref_, colonne_qte_,
                                  comptes, erreur)) {
    boite_message::message(erreur);
    return;
  }
  ui::Grid& grille = ui::the<form19>().g1;
  long importes = 0;
  for (const comptes_stock::Compte& c : comptes) {
    bool trouve = false;
    // Row 0 holds the titles. The search goes on after a match, so every row with the reference
    // receives the quantity and `importes` counts rows, not file lines: one line matching two rows
    // adds 2. If the file repeats a reference, its last line wins.
    for (int r = 1; r < grille.rows(); ++r) {
      if (grille.text_matrix(r, form19::col_ref) != c.cle) continue;
      grille.set_text_matrix(r, form19::col_quantite, c.quantite);
      trouve = true;
      ++importes;
    }
    // Inserting at position 0 puts the latest line of the file at the top of the list.
    List1.add_item("ref : " + c.cle + (trouve ? " - OK" : " - Non trouvé"), 0);
  }
  boite_message::message(std::to_string(importes) + " Importations.");
  unload();
}
