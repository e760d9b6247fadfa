/*
 * Builds the sellers' grid of a month: a row per day, then totals and percentages, with the
 * turnover in column 1 and ten sellers in columns 2 to 11. load() lays out headings and widths,
 * then has analyse_vend() read the journal, add up the amounts per day for all twenty sellers and
 * write the ten that Option1 or Option2 selects. A click on a tick switches the option, whose
 * handler calls load() again, so a change of group reads the journal anew. Totals and shares are
 * worked out from the texts in the grid, so the day rows must be written first.
 */
#include "settings/statistiques/statvend.h"

#include <array>
#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/dialogs/cadre_stat.h"
#include "common/dialogs/passe_journal.h"
#include "common/dialogs/tableau_module.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"

namespace {

using ui::ControlDef;
using ui::Kind;

// Days fill rows 1 to 31, right before rangee_total (32) and rangee_part (33); these values must
// change together.
constexpr int kJoursStatvend = 31;
constexpr int kVendeursStatvend = 20;
constexpr ui::Colour kJauneStatvend = ui::rgb(255, 255, 192);

const std::vector<ControlDef>& table_statvend() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"g1", 0, Kind::grid, 60, 90, 15075, 9225, "", {}, "8"},
        {"Shape1", 0, Kind::shape, 90, 9495, 3780, 1095, "", {}, "",
         {.shape = 4, .border_colour = ui::rgb(255, 128, 0), .border_width = 1}},
        {"Label1", 0, Kind::label, 270, 9630, 2205, 375, " Vendeurs 1 à 10", {}, "1", {.border_style = 1}},
        {"oui", 0, Kind::image, 2580, 9660, 1125, 300, "", {}, "", {.stretch = true}},
        {"Label2", 0, Kind::label, 270, 10110, 2205, 375, " Vendeurs 11 à 20", {}, "1", {.border_style = 1}},
        {"oui", 1, Kind::image, 2580, 10140, 1125, 300, "", {}, "", {.stretch = true}},
        {"Option1", 0, Kind::option_button, 0, 0, 300, 300, "Vendeurs 1 à 10", {}, "", {.visible = false}},
        {"Option2", 0, Kind::option_button, 0, 0, 300, 300, "Vendeurs 11 à 20", {}, "", {.visible = false}},
    };
    const int gauches[] = {14040, 12840, 11700};
    for (int i = 0; i <= 2; ++i) bouton_prog::ajoute_place_bouton(v, i, gauches[i], 9500);
    return v;
  }();
  return t;
}

// The number a cell shows, 0 when blank.
double valeur_statvend(const std::string& cellule) { return txt::val(txt::trim(cellule)); }

}  // namespace

statvend::statvend() : ui::Form("statvend") {
  set_caption("Statistiques par vendeurs");
  set_border_style(1);
  set_show_in_taskbar(false);
  set_back_colour(ui::rgb(255, 255, 255));
  set_font({"Arial", 12});
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_statvend());
  g1.set_rows(rangees);
  g1.set_cols(colonnes);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  // Selected before on_click is attached, so the constructor does not start a load().
  Option1.set_value(true);
  cadre_stat::branche(*this, [this](int i) { bouton(i); });
  // Switching a group on builds the grid again for it; the group shown changes nothing.
  Option1.on_click = [this] { load(); };
  Option2.on_click = [this] { load(); };
  oui.on_click = [this](int i) {
    (i == 0 ? Option1 : Option2).set_value(true);
    affiche_oui();
  };
}

void statvend::load() {
  cadre_stat::habille(*this, {"000:108:Fin", "001:099:Imprime", "002:029:Export"});
  g1.set_redraw(false);
  g1.clear();
  g1.set_text_matrix(0, 0, "Jour");
  g1.set_col_width(0, 930);
  g1.set_col_alignment(0, ui::flexAlignCenterCenter);
  g1.set_cell_alignment(0, 0, ui::flexAlignCenterCenter);
  const int d = decalage();
  set_caption(std::string(d == 0 ? "Statistiques Vendeurs 1 à 10" : "Vendeurs 11 à 20") + " - mois : " +
              g.rg_date_choisie);
  // Sums the width of every column but column 1, which takes what is left: 930 + 10 x 1280 =
  // 13730, then 15075 - 100 - 13730 = 1245.
  int autres = g1.col_width(0);
  for (int c = 1; c < colonnes; ++c) {
    // The sellers' headings are parameters 210 to 219 for the first group and 220 to 229 for the
    // second: column 2 with d = 10 reads 208 + 2 + 10 = 220.
    g1.set_text_matrix(0, c, c == 1 ? std::string("Total CA") : txt::trim(CAIS_INI::lit_parametre(208 + c + d)));
    g1.set_col_alignment(c, ui::flexAlignRightCenter);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    if (c > 1) {
      g1.set_col_width(c, 1280);
      autres += 1280;
    }
  }
  // Less the grid's borders, so that the last seller stays in view.
  g1.set_col_width(1, g1.width() - 100 - autres);
  for (int r = 1; r <= kJoursStatvend; ++r) g1.set_text_matrix(r, 0, std::to_string(r));
  g1.set_redraw(true);
  analyse_vend();
  affiche_oui();
}

void statvend::analyse_vend() {
  g1.set_redraw(false);
  // Day 0 takes the lines whose date does not start with a number; it is never shown.
  std::array<std::array<double, kVendeursStatvend + 1>, kJoursStatvend + 1> vendeurs{};
  std::array<double, kJoursStatvend + 1> chiffre{};
  const std::string mois = g.rg_date_choisie;
  // A ticket's lines count on the day of its first line, when that line is of the month; a credit
  // settlement is money received on an earlier sale: out of the turnover and of every seller.
  bool dans_ticket = false;
  // -1 marks a ticket whose day is out of range: it is still followed to its 'T' line, but counted
  // nowhere.
  int jour = -1;
  double regle = 0;
  const bool lu = passe_journal::parcourt(*this, [&](const passe_journal::Ligne& l) {
    if (!dans_ticket) {
      // Seven characters from position 3 give the month: "15-03-2024" yields "03-2024". The test
      // is made only between tickets, so the later lines of an open ticket are taken whatever
      // their date.
      if (l.brut().substr(3, 7) != mois) return;
      dans_ticket = true;
      const int j = static_cast<int>(txt::val(l.brut().substr(0, 2)));
      jour = j >= 0 && j <= kJoursStatvend ? j : -1;
    }
    if (l.type() == 'T') {
      dans_ticket = false;
      // The 'T' line closes the ticket and brings its amount: 50 with 20 of credit settled adds 30
      // to the day. regle is cleared even when nothing is counted, or the next ticket would bear
      // the deduction.
      if (jour >= 0 && !l.code_est("SCA")) chiffre[jour] += l.montant() - regle;
      regle = 0;
      return;
    }
    if (rapport::reglement_credit(l.libelle())) {
      regle += rapport::credit_regle(l.libelle());
      return;
    }
    // The seller number is read from two characters at position 126. "05" gives s = 4 and goes to
    // index 5; a blank, zero or number above 20 falls back to s = 0, so the sale goes to seller 1.
    int s = static_cast<int>(txt::val(l.brut().substr(126, 2))) - 1;
    if (s < 0 || s >= kVendeursStatvend) s = 0;
    if (jour >= 0) vendeurs[jour][s + 1] += l.montant();
  }) >= 0;
  // On failure the grid keeps the headings and day numbers set by load(), without amounts; drawing
  // must be switched on again before leaving.
  if (!lu) {
    g1.set_redraw(true);
    return;
  }

  const int d = decalage();
  // The test is made on the formatted text, so an amount that reads as zero once formatted leaves
  // the cell blank too.
  const auto montre = [](double x) {
    const std::string t = rapport::montant(x);
    return valeur_statvend(t) == 0 ? std::string() : t;
  };
  for (int r = 1; r <= kJoursStatvend; ++r) {
    g1.set_text_matrix(r, 0, txt::zeros(r, 2));
    g1.set_text_matrix(r, 1, montre(chiffre[r]));
    // Column 2 shows seller 1 when d = 0 and seller 11 when d = 10; index 0 of the sellers is
    // never filled.
    for (int c = 2; c < colonnes; ++c) g1.set_text_matrix(r, c, montre(vendeurs[r][c - 1 + d]));
  }
  g1.set_text_matrix(rangee_total, 0, "Total");
  g1.set_cell_back_colour(rangee_total, 0, kJauneStatvend);
  for (int c = 1; c < colonnes; ++c) {
    double somme = 0;
    // Adds the amounts as displayed, so the total agrees with the rows above it even where
    // formatting has rounded them.
    for (int r = 1; r <= kJoursStatvend; ++r) somme += valeur_statvend(g1.text_matrix(r, c));
    g1.set_text_matrix(rangee_total, c, rapport::montant(somme));
    g1.set_cell_back_colour(rangee_total, c, kJauneStatvend);
  }
  const double total = valeur_statvend(g1.text_matrix(rangee_total, 1));
  // Without turnover the share row stays blank, which avoids a division by zero. A seller at 500
  // out of 2000 gets 25 %. Column 1 covers all sellers, so the ten shares shown need not reach 100
  // %.
  if (total != 0) {
    g1.set_text_matrix(rangee_part, 0, "%");
    for (int c = 2; c < colonnes; ++c)
      g1.set_text_matrix(rangee_part, c, rapport::fixe(valeur_statvend(g1.text_matrix(rangee_total, c)) / total * 100, 3) + " %");
  }
  g1.set_redraw(true);
}

// Picture 1 goes to the group on display and picture 0 to the other: with Option1 off, i = 0 gives
// 0 and i = 1 gives 1.
void statvend::affiche_oui() {
  for (int i : {0, 1})
    etapes::etape([&] { oui[i].set_picture(ressources().oui[(i == 0) == Option1.value() ? 1 : 0].picture()); });
}

void statvend::imprime_vendeurs() { tableau_module::imprime_tableau(*this, colonnes, 0, " ", "Statistiques Vendeurs"); }

void statvend::exporte_vendeurs() {
  g.format_export_ref = "REF_EXP_CPVENT";
  g.titre_dialogue = "Statistiques_Vendeurs.txt";
  tableau_module::exporte_tableau(*this, colonnes - 1, 0, " ");
}

void statvend::bouton(int index) {
  switch (index) {
    case 0: unload(); break;
    case 1: imprime_vendeurs(); break;
    case 2: exporte_vendeurs(); break;
    default: break;
  }
}
