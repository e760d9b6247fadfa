/*
 * Lists the cards of one customer that belong to a payment-card kind and leaves the chosen
 * reference in g.texte_travail. load collects the roots of those kinds first, then walks the card
 * file once and keeps the cards whose holder and root both match. Each row also carries its card
 * number in a hidden column, which is how selectionne tells a filled row from a blank one.
 * "Valider" answers from the row remembered in selection_, while a double click answers from the
 * grid's current row.
 */
#include "common/vouchers/entetes_grille.h"
#include "till/loyalty/cpcli.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/enr_bon.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/vouchers/boncadomod.h"
#include "common/vouchers/places_boutons.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kTexteCpcli{"Arial", 12, true};
constexpr int kLignesCpcli = 1000;
constexpr int kColonneNumeroCpcli = 8;
constexpr int kIconeMarqueCpcli = 2;

constexpr auto kControlsCpcli = [] {
  std::array<ControlDef, 4 + 6> t{};
  size_t i = 0;
  t[i++] = {"Label1", 0, Kind::label, 240, 180, 9600, 375, "Carte de paiement : ", kTexteCpcli};
  t[i++] = {"Label2", 0, Kind::label, 240, 600, 9600, 600,
            "Cliquez une fois  sur la carte choisie et validez,  ou cliquez deux fois sur la carte choisie.",
            {"Arial", 10, false}, "", {.word_wrap = true}};
  t[i++] = {"Image1", 0, Kind::image, 10080, 180, 1500, 1000, "", {}, "", {.stretch = true}};
  t[i++] = {"g1", 0, Kind::grid, 240, 1320, 11340, 5400};
  for (const auto& d : places_boutons::place(0, 9180, 6900)) t[i++] = d;
  for (const auto& d : places_boutons::place(1, 10485, 6900)) t[i++] = d;
  return t;
}();

// The roots (first five characters of the reference) of the payment-card kinds.
std::vector<std::string> racines_cpcli() {
  std::vector<std::string> racines;
  recfile::File& types = boncadomod::fichier_types_bons();
  if (types.count() == 0) return racines;
  const int32_t n = enr_type_bon::read(types, 1).nb_fiches;
  // Record 1 is the header, so kind k is record k + 1. If the header announced 12 kinds in a file
  // of 10 records, the loop would stop after k = 9.
  for (int32_t k = 1; k <= n && k + 1 <= types.count(); ++k) {
    const enr_type_bon t = enr_type_bon::read(types, k + 1);
    if (txt::starts_with(t.module, "#CP#")) racines.push_back(txt::left(t.reference, 5));
  }
  return racines;
}

}  // namespace

cpcli::cpcli() : ui::Form("cpcli") {
  set_caption("Cartes de paiement");
  apply(kControlsCpcli);
  auto bouton = [this](int i) {
    if (i == 0) annule_choix();
    else if (i == 1) valide_choix();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  g1.on_click = [this] { selectionne(g1.row()); };
  g1.on_dbl_click = [this] {
    const int r = g1.row();
    // The title row gives an empty answer, and a blank row gives the empty text it holds, so a
    // double click outside the cards closes the form as a cancel does.
    g.texte_travail = r >= 1 && r < g1.rows() ? g1.text_matrix(r, 1) : "";
    unload();
  };
}

void cpcli::load() {
  const auto client = static_cast<int32_t>(g.valeur_travail);
  Label1.set_caption("Carte de paiement : " + txt::trim(GES_CLI::lit_fiche_client(client).nom));
  move(left(), top(), 11820, 8400);
  gesecra::centre_premier_plan(*this);
  gesecra::applique_couleurs(*this);
  bouton_prog::affiche_bouton_prog(*this, "001:124:Valider");
  bouton_prog::affiche_bouton_prog(*this, "000:129:Annuler");
  Image1.set_picture(images::charge_image("kq_img_086.gif"));

  g1.clear();
  g1.set_fixed_cols(0);
  g1.set_fixed_rows(1);
  g1.set_cols(9);
  g1.set_rows(kLignesCpcli + 1);
  constexpr const char* titres[] = {"", "Ref", "Type", "Validée le", "Initial", "Utilis", "Solde Dispo"};
  constexpr int largeurs[] = {600, 2000, 0, 1800, 1200, 800, 1500};
  constexpr int alignements[] = {ui::flexAlignLeftCenter,  ui::flexAlignLeftCenter,   ui::flexAlignLeftCenter,
                                 ui::flexAlignCenterCenter, ui::flexAlignRightCenter, ui::flexAlignCenterCenter,
                                 ui::flexAlignRightCenter};
  entetes_grille::pose(g1, titres, largeurs, alignements, 2);
  // The last two columns have no title and no width; the second holds the card number out of
  // sight.
  g1.set_col_width(7, 0);
  g1.set_col_width(kColonneNumeroCpcli, 0);

  // Reset before the first selection, because selectionne clears the mark of the previous row and
  // the grid has just been emptied.
  selection_ = 0;
  int r = 0;
  // Customer 0 must be refused: cards without a holder also carry 0 and would all match.
  if (client != 0 && boncadomod::ouvre_bons_cadeaux()) {
    const std::vector<std::string> racines = racines_cpcli();
    recfile::File& bons = boncadomod::fichier_bons();
    for (int32_t k = 1; k <= g.nb_bons && k + 1 <= bons.count(); ++k) {
      const enr_bon b = enr_bon::read(bons, k + 1);
      if (b.numero_client != client) continue;
      if (std::find(racines.begin(), racines.end(), txt::left(b.code, 5)) == racines.end()) continue;
      // The first card goes to row 1, under the titles. The grid starts with 1001 rows, and card
      // 1001 of the list raises it to 2001.
      if (++r >= g1.rows()) g1.set_rows(r + kLignesCpcli);
      g1.set_text_matrix(r, 1, b.code);
      g1.set_text_matrix(r, 2, txt::trim(b.nom));
      g1.set_text_matrix(r, 3, b.date_emission);
      g1.set_text_matrix(r, 4, formate_montant(b.credit_initial, g.format_montant) + " ");
      g1.set_text_matrix(r, 5, formate_montant(b.nb_utilisations, "0"));
      g1.set_text_matrix(r, 6, formate_montant(b.solde, g.format_montant) + " ");
      g1.set_text_matrix(r, kColonneNumeroCpcli, std::to_string(k));
    }
  }
  // With no card, selection_ stays 0 and "Valider" answers with an empty text.
  if (r > 0) selectionne(1);
}

void cpcli::selectionne(int r) {
  // A click on the titles or on a blank row, whose hidden number reads 0, leaves the current
  // selection in place.
  if (r < 1 || r >= g1.rows() || txt::val(g1.text_matrix(r, kColonneNumeroCpcli)) == 0) return;
  // The old mark is cleared before the new one is drawn. In the reverse order, clicking the row
  // already selected would erase its mark.
  if (selection_ > 0) g1.set_cell_picture(selection_, 0, pic::Picture());
  g1.set_cell_picture(r, 0, ressources().p11[kIconeMarqueCpcli].picture());
  g1.set_cell_picture_alignment(r, 0, ui::flexAlignCenterCenter);
  selection_ = r;
}

void cpcli::valide_choix() {
  const std::string reference = selection_ > 0 ? g1.text_matrix(selection_, 1) : "";
  // A row without a card number holds no card.
  g.texte_travail = txt::val(txt::trim(reference)) == 0 ? "" : reference;
  unload();
}

void cpcli::annule_choix() {
  g.texte_travail.clear();
  unload();
}
