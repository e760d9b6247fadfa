/*
 * Lets the user give a value to each of three zones by touching buttons read from a record file,
 * and hands the choice back as six characters in g.zones_analytiques. load sizes the button grid
 * from the header record, lays the rest of the form out around it and then fills it. etiquettes_
 * remembers which zone and value stand behind a cell. A touch copies that value into the summary
 * grid g2, which holds the choice until valide reads it back.
 */
#include "till/loyalty/selgabo.h"

#include <algorithm>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/Module7.h"
#include "common/datafiles/journal_records.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/vouchers/places_boutons.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr int kColonneSelgabo = 1800;
constexpr int kLigneSelgabo = 1140;

// Design positions for a grid of five by five; load moves the button and the summary once the real
// size is known. place must yield at most three controls here: a fourth would index past the end
// of the array and stop the compilation.
constexpr auto kControlsSelgabo = [] {
  std::array<ControlDef, 11 + 3> t{};
  t[0] = {"g1", 0, Kind::grid, 400, 400, 9000, 5700};
  t[1] = {"g2", 0, Kind::grid, 400, 6800, 3500, 1035};
  t[2] = {"Line1", 0, Kind::line, 400, 6400, 9400, 6400};
  for (int k = 0; k < 8; ++k) t[static_cast<size_t>(3 + k)] = {"ccb", k, Kind::image, 0, 0, 480, 480};
  size_t i = 11;
  for (const auto& d : places_boutons::place(0, 8335, 6800)) t[i++] = d;
  return t;
}();

// The button at row r and column c of the grid.
long enregistrement_bouton(int r, int c) { return 500 + 10L * r + c; }

}  // namespace

selgabo::selgabo() : ui::Form("selgabo") {
  auto bouton = [this](int i) {
    if (i == 0) valide();
  };
  bt_prog.on_click = bouton;
  im_prog.on_click = bouton;
  li_prog.on_click = bouton;
  g1.on_click = [this] { choisit(g1.row(), g1.col()); };
}

void selgabo::load() {
  set_caption("Zones analytiques");
  set_border_style(0);
  apply(kControlsSelgabo);
  etape([&] { gesecra::applique_couleurs(*this); });
  bool ouvert = false;
  etape([&] { ouvert = Module7::ouvre_boutons_analytiques(); });
  if (ouvert) {
    const enr_journal_ventes tete = enr_journal_ventes::read(Module7::fichier_boutons_analytiques(), 1);
    colonnes_ = static_cast<int>(txt::val(txt::mid(tete.libelle, 2, 2)));
    lignes_ = static_cast<int>(txt::val(txt::mid(tete.libelle, 5, 2)));
    g1.set_grid_colour(tete.lien == 1 ? ui::colour_highlight : 12632256);
  }
  // etiquettes_ has nine rows and nine columns, so a larger count from the header must not pass,
  // and 0 would leave no grid. Without the file the 5 by 5 of the class stays.
  colonnes_ = std::clamp(colonnes_, 1, 9);
  lignes_ = std::clamp(lignes_, 1, 9);
  cadre_g1();
  etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([&] { gesecra::centre_premier_plan(*this); });

  // Five rows and five columns give 6800 and 8335, the design values.
  const int haut = g1.top() + g1.height() + 700;
  const int gauche = g1.left() + g1.width() - 1065;
  for (const auto& d : places_boutons::place(0, gauche, haut)) control(d.name, d.index).move(d.left, d.top, d.width, d.height);
  g2.move(g1.left(), haut, 3500, 3 * 345);
  g2.set_rows(3);
  g2.set_cols(7);
  g2.set_fixed_rows(0);
  g2.set_fixed_cols(0);
  for (int r = 0; r < 3; ++r) g2.set_row_height(r, 345);
  g2.set_col_width(0, 1500);
  g2.set_col_width(1, 150);
  g2.set_col_width(2, std::max(0, g1.width() - 1650));
  for (int c = 3; c < 7; ++c) g2.set_col_width(c, 0);
  for (int z = 0; z < 3; ++z) {
    etape([&] {
      if (!ouvert) return;
      // The zone records stand 120 apart: 21, 141 and 261.
      const enr_journal_ventes zone = enr_journal_ventes::read(Module7::fichier_boutons_analytiques(), 120L * z + 21);
      g2.set_text_matrix(z, 0, txt::rtrim(txt::left(zone.libelle, 20)));
      g2.set_text_matrix(z, 4, txt::left(zone.detail_reglement, 1));
    });
  }
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:124:Valider"); });
  if (ouvert) affiche_boutons();
}

void selgabo::cadre_g1() {
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  g1.set_cols(colonnes_);
  g1.set_rows(lignes_);
  for (int c = 0; c < colonnes_; ++c) {
    g1.set_col_width(c, kColonneSelgabo);
    g1.set_col_alignment(c, ui::flexAlignCenterCenter);
  }
  for (int r = 0; r < lignes_; ++r) g1.set_row_height(r, kLigneSelgabo);
  g1.move(400, 400, kColonneSelgabo * colonnes_, kLigneSelgabo * lignes_);
  int largeur = g1.width() + 900;
  // The form never gets narrower than 6300. Two columns are 3600 wide, which asks for 4500 only,
  // so the grid is centred with its left edge at 1350.
  if (largeur < 6300) {
    largeur = 6300;
    g1.move((largeur - g1.width()) / 2, g1.top(), g1.width(), g1.height());
  }
  move(left(), top(), largeur, g1.height() + 2800);
  const int y = g1.top() + g1.height() + 300;
  Line1.set_ends(g1.left(), y, g1.left() + g1.width(), y);
}

void selgabo::affiche_boutons() {
  for (auto& ligne : etiquettes_) ligne.fill("");
  recfile::File& f = Module7::fichier_boutons_analytiques();
  for (int r = 0; r < lignes_; ++r)
    for (int c = 0; c < colonnes_; ++c)
      etape([&] {
        // Ten numbers are set aside for a row, so row 2, column 3 is record 523 whatever the width
        // of the grid.
        const long n = enregistrement_bouton(r, c);
        const enr_journal_ventes b = enr_journal_ventes::read(f, n);
        g1.set_text_matrix(r, c, txt::trim(txt::left(b.libelle, 20)));
        ui::Font police = g1.font();
        police.size = std::max<int32_t>(9, b.lien);
        g1.set_cell_font(r, c, police);
        if (b.montant != 0) g1.set_cell_back_colour(r, c, static_cast<ui::Colour>(b.montant));
        // num_ticket counts the pictures from 1 and the array from 0; outside 1 to 9 the cell gets
        // no picture.
        if (b.num_ticket > 0 && b.num_ticket <= 9) g1.set_cell_picture(r, c, ressources().bt_coul[b.num_ticket - 1].picture());
        // Zone 1 with value 7 in record 523 gives "01:07:0523". choisit cuts this by position, so
        // the widths must stay.
        etiquettes_[static_cast<size_t>(r)][static_cast<size_t>(c)] =
            txt::zeros(std::lround(b.taux_tva), 2) + ":" + txt::zeros(std::lround(b.quantite), 2) + ":" + txt::zeros(n, 4);
      });
}

const std::string& selgabo::etiquette(int ligne, int colonne) const {
  // Static because the method returns a reference, which must outlive the call.
  static const std::string aucune;
  if (ligne < 0 || colonne < 0 || ligne >= 9 || colonne >= 9) return aucune;
  return etiquettes_[static_cast<size_t>(ligne)][static_cast<size_t>(colonne)];
}

void selgabo::choisit(int ligne, int colonne) {
  const std::string& tag = etiquette(ligne, colonne);
  const std::string valeur = txt::mid(tag, 4, 2);
  // A cell without a tag stops here too, as when the button file did not open.
  if (txt::val(valeur) == 0) return;
  const int z = static_cast<int>(txt::val(txt::left(tag, 2)));
  if (z < 0 || z > 2) return;
  g2.set_text_matrix(z, 2, g1.text_matrix(ligne, colonne));
  g2.set_text_matrix(z, 5, "1");
  g2.set_text_matrix(z, 6, valeur);
  g2.set_cell_back_colour(z, 1, vert);
}

void selgabo::valide() {
  std::string codes(6, ' ');
  bool manque = false;
  for (int z = 0; z < 3; ++z) {
    // Overwrites two characters in place and keeps the length at six: "07", nothing and "12" give
    // "07  12".
    codes = txt::left(codes, 2 * z) + txt::left(g2.text_matrix(z, 6) + "  ", 2) + txt::mid(codes, 2 * z + 3);
    if (g2.text_matrix(z, 4) == "1" && g2.text_matrix(z, 5) != "1") {
      g2.set_cell_back_colour(z, 1, rouge);
      manque = true;
    }
  }
  g.zones_analytiques = codes;
  if (manque) {
    boite_message::message("Vous  n'avez pas rempli toutes les zones analytiques !");
    return;
  }
  unload();
}
