// The cooking styles: coloured lists of words for the kitchen (cooking, sauces, side dishes...)
// kept in the style file "w_styl72.wdo", and the full-screen chooser `styyl` that shows them as
// side-by-side columns of fifteen cells.
//
// `styyl` works in the mode g.styles_mode set by its caller:
// - 1, choosing for a sale line: the cashier collects entries into a list and may type a free
//   remark; "Fin" leaves in g.article_ligne_type each entry followed by "*", then the remark (its
//   first 25 characters) followed by "*" when not blank, then "|". It opens with the comment
//   handed in g.article_ligne_type as its list (entries ended by "*" or "|", a remark after "{").
// - 2, choosing a column: a click on a column leaves its number (from 1) in g.texte_travail.
// - 0, editing: a click on a cell asks its text (25 characters kept); a colour picked on a
//   palette (the pointer an up arrow) goes to the next cell clicked; the size list sets the
//   columns' text size, kept in parameter 680 ("#I#" + size).
// g.texte_travail "#JJ#" + n opens with column n first (outside 1 to 21: column 1); it is left
// empty except for the answer of mode 2.
#pragma once

#include <cstdint>
#include <string>

#include "common/base/rec.h"
#include "common/base/recfile.h"
#include "platform/ui/ui.h"

// One cell of the style file, 128 bytes. Record 1 is the header ("#INIT#" + date in `cle`);
// column c is records 20c + 20 to 20c + 34, one per row.
struct enr_style_cuisine : rec::Record<enr_style_cuisine, 128> {
  std::string cle;
  std::string libelle;
  std::string reserve;
  int32_t couleur_texte = 0;
  int32_t couleur_fond = 16777215;
  int32_t reserve_2 = 0;
  static constexpr auto layout() {
    using R = enr_style_cuisine;
    return rec::layout(rec::text(&R::cle, 15), rec::text(&R::libelle, 40), rec::text(&R::reserve, 61),
                       rec::i32(&R::couleur_texte), rec::i32(&R::couleur_fond), rec::i32(&R::reserve_2));
  }
};
static_assert(enr_style_cuisine::layout().size() == 128);

namespace restomod {

inline constexpr const char* nom_styles = "w_styl72.wdo";
inline constexpr long nombre_styles = 501;

// (Re)opens the style file of the data folder; a new or empty file gets its header, 500 blank
// cells and the default lists. A file whose header was lost keeps its cells (the repair is
// reported). False, with a French message shown, when the file cannot be opened or written.
bool ouvre_styles();
recfile::File& fichier_styles();
// The record of column c (from 0), row r (0 to 14).
inline long enregistrement_style(int colonne, int rang) { return 20L + 20L * colonne + rang; }

}  // namespace restomod

class styyl : public ui::Form {
 public:
  styyl();

  ui::ControlArray<ui::Grid> g1{*this, "g1"};  // the columns shown, 5 (7 on a wide screen)
  ui::Label Label7{*this, "Label7"};           // one column back
  ui::Label Label8{*this, "Label8"};           // one column on
  ui::ControlArray<ui::Image> fll{*this, "fll"};  // 0 one page on, 1 one page back
  ui::Label Label1{*this, "Label1"};           // the column-choice instruction
  ui::Frame Frame2{*this, "Frame2"};           // the choice panel
  ui::Label Label2{*this, "Label2"};
  ui::TextBox Text1{*this, "Text1"};           // the free remark
  ui::Label Label3{*this, "Label3"};
  ui::ListBox List1{*this, "List1"};           // the entries chosen
  ui::Frame Frame1{*this, "Frame1"};           // the edit panel
  ui::Label Label4{*this, "Label4"};           // " Taille"
  ui::ComboBox Combo1{*this, "Combo1"};        // the text sizes 9 to 16
  ui::Label Label5{*this, "Label5"};           // "Couleur de fond "
  ui::PictureBox Picture1{*this, "Picture1"};  // background palette
  ui::Label Label6{*this, "Label6"};           // "Couleur de l'écriture "
  ui::PictureBox Picture2{*this, "Picture2"};  // text palette
  ui::Label Label9{*this, "Label9"};
  ui::Label Label10{*this, "Label10"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Redraws the columns shown from the style file.
  void affiche_tableau();
  // Column i of the screen, row r clicked.
  void clique(int i, int r);
  void termine_choix();
  void efface_choix();
  // The scroll commands: one column back or on, one page on or back.
  void colonne_precedente();
  void colonne_suivante();
  void page_suivante();
  void page_precedente();

  int nombre_colonnes() const { return colonnes_; }
  // Mode 0: the colour armed by a press on a palette.
  enum class Armee { aucune, fond, texte };
  Armee couleur_armee() const { return armee_; }
  int32_t couleur_choisie() const { return couleur_; }
  void presse_palette(Armee genre, int x, int y);

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;
  void unload_event(int& cancel) override;

 private:
  void lit_selection(const std::string& texte);
  void choisit_taille();
  void applique_taille();
  void saisit_remarque();
  void edite_cellule(int i, int r);
  void desarme();

  int colonnes_ = 5;
  bool repondu_ = false;  // mode 2: a column was chosen
  Armee armee_ = Armee::aucune;
  int32_t couleur_ = 0;
};
