/*
 * Fills a grid with one row per till and one pair of columns, count then amount, per payment code,
 * from a full pass over the sales journal. load() collects the distinct codes first, because
 * prepare_grille() sizes the grid from them and Timer1_Timer() finds a payment's columns by its
 * code's place in codes_. The grid is also the accumulator: ajoute() reads a cell's text, adds to
 * it and writes it back, so the figure cells have to be blank before a pass. Choosing another
 * period runs the whole pass again.
 */
#include "till/till_management/monica4.h"

#include <algorithm>
#include <cmath>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/dialogs/DATE2000.h"
#include "common/dialogs/cadre_stat.h"
#include "common/dialogs/ch_perio.h"
#include "common/dialogs/tableau_module.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/posts/ges_ress.h"
#include "common/stores/dossiers.h"
#include "common/tillservices/CAISSE_services.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kTexteMonica4{"Arial", 9.75, true};
constexpr ui::FontDef kDateMonica4{"Arial", 11.25, true};
constexpr ui::Colour kPecheMonica4 = ui::rgb(0xFF, 0xE0, 0xC0);
constexpr int kModesMonica4 = 12;  // payment-mode records 2 to 13

// The table is built once, on the first call, and kept for later forms. Buttons 0 and 1 are
// appended here because their places come from bouton_prog; their indexes are the ones bouton()
// switches on.
const std::vector<ControlDef>& table_monica4() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"Label5", 0, Kind::label, 120, 120, 7200, 285, "Caisses connectées au réseau Local", kTexteMonica4, "",
         {.transparent = true}},
        {"g1", 0, Kind::grid, 120, 420, 15120, 8400},
        {"imgdate", 0, Kind::image, 120, 9060, 3075, 1095, "", {}, "", {.stretch = true}},
        {"Text1", 0, Kind::text_box, 1380, 9190, 1695, 375, "", kDateMonica4},
        {"Text2", 0, Kind::text_box, 1380, 9640, 1695, 375, "", kDateMonica4},
        {"Label8", 0, Kind::label, 120, 9060, 3075, 1095, "", {}, "", {.transparent = true}},
        {"Timer1", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.enabled = false}},
    };
    bouton_prog::ajoute_place_bouton(v, 0, 14040, 9060);
    bouton_prog::ajoute_place_bouton(v, 1, 12840, 9060);
    return v;
  }();
  return t;
}

std::string montant_monica4(double v) { return rapport::montant(v); }

}  // namespace

monica4::monica4() : ui::Form("monica4") {
  set_caption("Moniteur de Caisse par Modes de règlements");
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_monica4());
  // Label8 covers the same rectangle as the calendar image, with both date boxes inside it, so one
  // handler serves the whole period area.
  Label8.on_click = [this] { Label8_Click(); };
  Timer1.on_timer = [this] { Timer1_Timer(); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

void monica4::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:108:Fin"); });
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "001:029:Export"); });
  etape([&] { cadre_stat::pose_icone_date(imgdate); });
  codes_.clear();
  etape([&] {
    // This return leaves only the lambda: load() goes on with no codes, and the grid then has its
    // four fixed columns, where tickets are still counted and totalled.
    if (!CAISSE::ouvre_modes_reglement().ok) return;
    const recfile::File& f = CAISSE::fichier_modes_reglement();
    for (long r = 2; r <= kModesMonica4 + 1; ++r) {
      const std::string code = rec::get(f.read(r), &enr_mode_reglement::code);
      // A code shared by two modes gets one column pair. A second pair would stay empty, since the
      // lookup in Timer1_Timer() stops at the first match.
      if (std::find(codes_.begin(), codes_.end(), code) == codes_.end()) codes_.push_back(code);
    }
  });
  etape([&] { prepare_grille(); });
  // Dates already in the boxes are kept; today is filled in when the first one is blank.
  if (txt::trim(Text1.text()).empty()) {
    Text1.set_text(dates::today());
    Text2.set_text(dates::today());
  }
  // The server's row is labelled here once; Timer1_Timer() labels the station rows and blanks from
  // column 2 on, so this text survives each refresh.
  g1.set_text_matrix(1, 0, "00");
  g1.set_text_matrix(1, 1, "Serveur");
  lit_tableau();
  etape([&] { Timer1_Timer(); });
  ui::do_events();
}

// Lays out row 0 for titles, row 1 for the server, rows 2 to 17 for the stations and row 18 for
// the sums. Code i (from 1) owns columns 2i+2 and 2i+3: with 5 codes there are 14 columns and the
// last pair is 12 and 13. codes_ must be filled before the call.
void monica4::prepare_grille() {
  const int n = static_cast<int>(codes_.size());
  g1.clear();
  g1.set_rows(rangee_cumuls + 1);
  g1.set_cols(2 * n + 4);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(1);
  g1.set_back_colour_fixed(kPecheMonica4);
  struct Colonne {
    const char* titre;
    int largeur;
  };
  static constexpr Colonne fixes[] = {{"N°", 500}, {"Poste", 1590}, {"Ticket", 600}, {"Total", 1000}};
  for (int c = 0; c < 4; ++c) {
    g1.set_text_matrix(0, c, fixes[c].titre);
    g1.set_col_width(c, fixes[c].largeur);
  }
  g1.set_col_alignment(0, ui::flexAlignCenterCenter);
  g1.set_col_alignment(1, ui::flexAlignLeftCenter);
  g1.set_col_alignment(2, ui::flexAlignRightCenter);
  g1.set_col_alignment(3, ui::flexAlignRightCenter);
  for (int i = 1; i <= n; ++i) {
    g1.set_text_matrix(0, 2 * i + 2, "Nb");
    g1.set_text_matrix(0, 2 * i + 3, codes_[static_cast<size_t>(i - 1)]);
    g1.set_col_width(2 * i + 2, 600);
    g1.set_col_width(2 * i + 3, 1000);
    g1.set_col_alignment(2 * i + 2, ui::flexAlignRightCenter);
    g1.set_col_alignment(2 * i + 3, ui::flexAlignRightCenter);
  }
  for (int c = 0; c < g1.cols(); ++c) g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  g1.set_text_matrix(rangee_cumuls, 1, "Cumuls");
}

void monica4::lit_tableau() {}

// `colonne` is the count column of a pair and the amount goes in the next one. A blank cell reads
// as 0, so the first payment needs no special case. The amount is reformatted at each addition, so
// the running figure carries the rounding of the display.
void monica4::ajoute(int rangee, int colonne, double montant) {
  g1.set_text_matrix(rangee, colonne, std::to_string(std::lrint(txt::val(g1.text_matrix(rangee, colonne)) + 1)));
  g1.set_cell_font(rangee, colonne, ui::Font{"Arial", 8});
  g1.set_text_matrix(rangee, colonne + 1, montant_monica4(txt::val(g1.text_matrix(rangee, colonne + 1)) + montant));
}

// Serves as the timer's handler and as the direct refresh call from load() and Label8_Click(). It
// switches the timer off first, so a tick does not repeat by itself.
void monica4::Timer1_Timer() {
  Timer1.set_enabled(false);
  Timer1.set_interval(0);
  // Both bounds are turned into year-month-day text, so that comparing strings compares dates; the
  // bounds themselves are included.
  const std::string debut = CAISSE::date_aaaammjj(DATE2000::normalise_date(Text1.text()));
  const std::string fin = CAISSE::date_aaaammjj(DATE2000::normalise_date(Text2.text()));
  // Figures of the preceding pass must go first, as every addition starts from the text found in
  // the cell.
  for (int r = 1; r <= rangee_cumuls; ++r)
    for (int c = 2; c < g1.cols(); ++c) g1.set_text_matrix(r, c, "");

  etape([&] {
    ges_ress::ouvre_postes_reseau();
    for (int s = 1; s < postes; ++s) {
      g1.set_text_matrix(s + 1, 0, std::to_string(s));
      const std::string nom = txt::trim(ges_ress::lit_poste(s).nom);
      g1.set_text_matrix(s + 1, 1, nom.empty() ? "Poste N° " + txt::zeros(s, 2) : nom);
    }
    ges_ress::ferme_postes_reseau();
  });

  set_mouse_pointer(ui::vbHourglass);
  // The column pair of a payment code, 0 when the code has none.
  auto colonne = [&](const std::string& code) {
    // 0 can mean "no column" because the pairs start at column 4. The second code, at offset 1,
    // gives 2 x (1 + 1) + 2 = 6.
    const auto it = std::find(codes_.begin(), codes_.end(), code);
    return it == codes_.end() ? 0 : 2 * static_cast<int>(it - codes_.begin() + 1) + 2;
  };
  etape([&] {
    rapport::LectureBlocs journal(recfile::resolve(fichier_donnees(CAISSE::nom_journal)), enr_journal_ventes::size);
    // Record 1 is the journal's header and holds the number of entries; entry k is therefore
    // record k + 1.
    const long n = rec::get(journal.enregistrement(1), &enr_journal_ventes::num_ticket);
    for (long k = 1; k <= n; ++k) {
      const enr_journal_ventes l = enr_journal_ventes::decode(journal.enregistrement(k + 1));
      if (l.code == "SCA" || rapport::paiement_deposant(l.code) || l.type != "T") continue;
      const std::string cle = CAISSE::date_aaaammjj(txt::left(l.date, 10));
      if (cle < debut || cle > fin) continue;
      // Station digits "05" give row 6. Blank digits read as 0, and a number outside 0 to 16 is
      // brought back to 0, so these tickets land on the server's row.
      int p = static_cast<int>(txt::val(txt::mid(l.marques, 3, 2)));
      if (p < 0 || p >= postes) p = 0;
      const int rangee = p + 1;
      // Ticket and total are added before the payment code is looked up. A payment whose code has
      // no column still counts here, so the mode columns can add up to less than the total.
      g1.set_text_matrix(rangee, 2, std::to_string(std::lrint(txt::val(g1.text_matrix(rangee, 2)) + 1)));
      g1.set_text_matrix(rangee, 3, montant_monica4(txt::val(g1.text_matrix(rangee, 3)) + l.montant));
      if (l.code != "#M#") {
        if (const int c = colonne(l.code)) ajoute(rangee, c, l.montant);
        continue;
      }
      // The payment list: "CB 12.50|ESP20.00|"; a blank one is all cash.
      std::string detail = rapport::texte_reglement(l);
      // The last payment is closed with a bar like the others, so that the list has one uniform
      // form for the walk below.
      if (txt::right(detail, 1) != "|") detail += "|";
      rapport::pour_chaque_reglement(detail, [&](const std::string& code, const std::string& somme) {
        if (const int c = colonne(code)) ajoute(rangee, c, txt::val(somme));
      });
    }
  });

  for (int c = 2; c < g1.cols(); ++c) {
    double somme = 0;
    // Starts at row 1 and stops before the sums row, so the result is not added to itself.
    for (int r = 1; r < rangee_cumuls; ++r) somme += rapport::arrondi(txt::val(g1.text_matrix(r, c)));
    // A column whose sum is zero stays blank, including one where negative amounts cancel the
    // takings.
    if (somme == 0) continue;
    // Even columns hold counts and odd ones amounts; this holds for columns 2 and 3 as well as for
    // the pairs, so parity is enough to pick the format.
    if (c % 2 == 0) {
      g1.set_text_matrix(rangee_cumuls, c, std::to_string(std::lrint(somme)));
      g1.set_cell_font(rangee_cumuls, c, ui::Font{"Arial", 8});
    } else {
      g1.set_text_matrix(rangee_cumuls, c, montant_monica4(somme));
    }
  }
  g1.set_text_matrix(rangee_cumuls, 1, "Cumuls");
  set_mouse_pointer(ui::vbDefault);
}

void monica4::Label8_Click() {
  if (ch_perio::choisit(Text1, Text2)) Timer1_Timer();
}

void monica4::quitte_moniteur() {
  g.montant_travail = 0;
  Timer1.set_enabled(false);
  unload();
}

void monica4::export_uu() {
  g.format_export_ref = "REF_VT_MINA4";
  g.titre_dialogue = "Caisse_Reglements.txt";
  tableau_module::exporte_tableau(*this, g1.cols() - 1, 1, " ");
}

void monica4::bouton(int index) {
  switch (index) {
    case 0: quitte_moniteur(); break;
    case 1: export_uu(); break;
    default: break;
  }
}
