/*
 * Lets the cashier pick lines of one recorded ticket and turns them into a partial credit note.
 * The ticket arrives in g.titre_dialogue, its lines are found in the sales journal and the grid is
 * filled from them. The grid cells hold the working state: the tick, the amount to credit and the
 * journal line number of each row. Accepted clicks recompute the totals from those cells, and
 * validation hands the ticked rows to editavoo_avoir::genere, which does the writing. Questions
 * and answers pass through globals, so the order in which these are set and read matters.
 */
#include "till/vouchers/editavoo.h"

#include <cmath>
#include <optional>

#include "common/datafiles/journal_records.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/dialogs/doubleoui.h"
#include "common/documents/GES_FACT.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/vouchers/places_boutons.h"

namespace {

using ui::ControlDef;
using ui::Kind;
using etapes::etape;
using boite_message::message;

// Upper limit of the list; the down arrow's stop at 180 depends on it and has to change with it.
constexpr int kLignesEditavoo = 200;
constexpr int kLargeurGrilleEditavoo = 14400;
constexpr int kIconeCocheEditavoo = 67;
constexpr const char* kRefusEditavoo =
    "Vous ne pouvez pas faire d'avoir partiel sur ce ticket (Gestion de crédit ou règlement multiples), faites des "
    "retours manuels d'articles !";

constexpr ui::FontDef kTexteEditavoo{"Arial", 9.75, true};
constexpr ui::FontDef kGrandEditavoo{"Arial", 12, true};
constexpr ui::Style kCadreEditavoo{.alignment = ui::vbRightJustify, .border_style = 1};

// The size counts 11 controls up to the grid, 2 arrows, 3 help texts and 6 for the two buttons. An
// entry too many does not compile, since the table is built at compile time; a slot too many would
// hand apply a blank definition.
constexpr auto kControlsEditavoo = [] {
  std::array<ControlDef, 11 + 2 + 3 + 6> t{};
  size_t i = 0;
  t[i++] = {"Label1", 0, Kind::label, 240, 120, 1800, 300, " Ticket N°", kGrandEditavoo};
  t[i++] = {"Label2", 0, Kind::label, 2040, 120, 1500, 300, "", kGrandEditavoo};
  t[i++] = {"Label1", 1, Kind::label, 3600, 120, 600, 300, " du", kGrandEditavoo};
  t[i++] = {"Label3", 0, Kind::label, 4200, 120, 1800, 300, "", kGrandEditavoo};
  t[i++] = {"Label1", 2, Kind::label, 240, 600, 3000, 300, "Total Ticket de Base :", kTexteEditavoo};
  t[i++] = {"Label4", 0, Kind::label, 3240, 600, 1500, 300, "", kTexteEditavoo, "", kCadreEditavoo};
  t[i++] = {"Label1", 3, Kind::label, 5040, 600, 2400, 300, "Générer un avoir de ", kTexteEditavoo};
  t[i++] = {"Label5", 0, Kind::label, 7440, 600, 1500, 300, "0.00", kTexteEditavoo, "", kCadreEditavoo};
  t[i++] = {"Label1", 4, Kind::label, 9240, 600, 2100, 300, "Réellement réglé", kTexteEditavoo};
  t[i++] = {"Label6", 0, Kind::label, 11340, 600, 1500, 300, "0.00", kTexteEditavoo, "", kCadreEditavoo};
  t[i++] = {"g1", 0, Kind::grid, 240, 1080, kLargeurGrilleEditavoo, 6600, "", kTexteEditavoo};
  t[i++] = {"fleche", 0, Kind::image, 14760, 1080, 480, 480, "", {}, "", {.stretch = true}};
  t[i++] = {"fleche", 1, Kind::image, 14760, 7200, 480, 480, "", {}, "", {.stretch = true}};
  t[i++] = {"Label1", 5, Kind::label, 240, 7800, 10000, 300,
            "Cliquez sur la colonne 'Avoir' sur les lignes nécéssitant de générer un avoir", kTexteEditavoo};
  t[i++] = {"Label1", 6, Kind::label, 240, 8160, 10000, 300,
            "Cliquez sur Valider pour créer l'avoir sur les lignes sélectionnées", kTexteEditavoo};
  t[i++] = {"Label1", 7, Kind::label, 240, 8520, 10000, 300, "'Annuler' la demande d'avoir", kTexteEditavoo};
  for (const auto& d : places_boutons::place(0, 11400, 7800)) t[i++] = d;
  for (const auto& d : places_boutons::place(1, 12840, 7800)) t[i++] = d;
  return t;
}();

std::string montant_editavoo_ecran(double v) { return formate_montant(v, g.format_montant); }

}  // namespace

editavoo::editavoo() : Form("editavoo") {
  set_caption("Générer des lignes d'avoir sur un ticket");
  set_width(15600);
  set_height(9300);
  apply(kControlsEditavoo);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  g1.on_click = [this] { clic_grille(g1.row(), g1.col()); };
  fleche.on_click = [this](int i) {
    // Row 0 is the heading, so scrolling up stops at 1. Going down from 1 the top row runs 11, 21
    // and so on to 181, where the test on 180 stops it with the last 20 rows still listed.
    if (i == 0) g1.set_top_row(std::max(1, g1.top_row() - 10));
    else if (g1.top_row() < 180) g1.set_top_row(g1.top_row() + 10);
  };
}

void editavoo::load() {
  etape([&] {
    gesecra::plein_ecran(*this);
    gesecra::applique_couleurs(*this);
  });
  // "05-03-2024|123" gives the date "05-03-2024" and the number "123", character 11 being skipped.
  // Both must be copied before maj_tableau, which clears g.titre_dialogue.
  date_ = txt::left(g.titre_dialogue, 10);
  numero_ = txt::mid(g.titre_dialogue, 12);
  Label2.set_caption(numero_);
  Label3.set_caption(date_);
  etape([&] {
    fleche[0].set_picture(ressources().fll[1].picture());
    fleche[1].set_picture(ressources().fll[0].picture());
    bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
    bouton_prog::affiche_bouton_prog(*this, "001:129:Annuler");
  });
  Label5.set_caption("0.00");
  Label6.set_caption("0.00");
  maj_tableau();
  // As maj_tableau emptied this global first, the mark found here can only be its own refusal.
  if (txt::instr(g.titre_dialogue, "**NO") > 0) {
    message(kRefusEditavoo);
    unload();
  }
}

void editavoo::maj_tableau() {
  g.titre_dialogue.clear();
  premiere_ = derniere_ = 0;
  g1.clear();
  g1.set_cols(10);
  g1.set_rows(kLignesEditavoo + 1);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  // The first four columns add up to 14400 - 280 = 14120, so the working columns from 4 on begin
  // almost at the grid's right edge.
  const int largeur_0 = kLargeurGrilleEditavoo - 280 - 1500 - 1000 - 1500;
  const int largeurs[10] = {largeur_0, 1500, 1000, 1500, 1200, 1200, 1200, 1200, 1200, 1200};
  const char* titres[5] = {"Libellé", "Montant TTC", "Avoir", "Somme", ""};
  for (int c = 0; c < 10; ++c) {
    g1.set_col_width(c, largeurs[c]);
    if (c < 5) {
      g1.set_text_matrix(0, c, titres[c]);
      g1.set_cell_alignment(0, c, ui::vbCenter);
    }
  }
  g1.set_col_alignment(0, ui::vbLeftJustify);
  g1.set_col_alignment(1, ui::vbRightJustify);
  g1.set_col_alignment(2, ui::vbCenter);
  g1.set_col_alignment(3, ui::vbRightJustify);
  const int hauteur = g.mode_tactile ? 800 : 600;
  for (int r = 1; r <= kLignesEditavoo; ++r) g1.set_row_height(r, hauteur);

  // On this early return derniere_ stays 0 and no row has a line number, so clicks do nothing and
  // the credit total stays at 0.00.
  if (!CAISSE::ouvre_journal()) {
    message("Le journal des ventes ne peut pas être lu : " + CAISSE::erreur_journal());
    return;
  }
  const recfile::File& journal = CAISSE::fichier_journal();
  // Same form as the key built from each journal line: ticket 123 of 05-03-2024 gives
  // "05-03-202400000123".
  const std::string cle = date_ + txt::zeros(static_cast<long>(txt::val(numero_)), 8);
  // Journal line k is stored in record k + 1, hence the second bound, which keeps the last read
  // inside the file.
  const long n = std::min(CAISSE::nombre_lignes_journal(), journal.count() - 1);
  bool refus = false;
  // Searches from the newest line backwards. The first match is the ticket's last line, its total;
  // the walk then goes on to its first line and stops at the first foreign key, which relies on a
  // ticket's lines being contiguous.
  for (long k = n; k >= 1; --k) {
    const enr_journal_ventes l = enr_journal_ventes::read(journal, k + 1);
    const bool meme = txt::left(l.date, 10) + txt::zeros(l.num_ticket, 8) == cle;
    if (!meme) {
      if (derniere_ > 0) break;
      continue;
    }
    if (derniere_ == 0) derniere_ = k;
    premiere_ = k;
    if (genre_sur_compte(genre_ligne(l))) refus = true;
  }
  if (derniere_ > 0) {
    // Rows past the grid's 200 cannot be chosen: the list stops there.
    int r = 1;
    // The total line is left out of the list: it cannot be credited itself and only supplies the
    // base total below.
    for (long i = premiere_; i < derniere_ && r <= kLignesEditavoo; ++i, ++r) {
      const enr_journal_ventes l = enr_journal_ventes::read(journal, i + 1);
      const std::string texte = txt::pad_right(l.libelle, 40);
      g1.set_text_matrix(r, 0, txt::left(texte, 20));
      // The amount is cut out of the 40-character label: sign at position 21, figures in 22 to 29.
      // With "-" followed by "   12.50" the row shows -12.50; any other sign character is dropped
      // and the amount is read as positive.
      const std::string signe = txt::mid(texte, 21, 1) == "-" ? "-" : "";
      g1.set_text_matrix(r, 1, " " + montant_editavoo_ecran(txt::val(signe + txt::trim(txt::mid(texte, 22, 8)))));
      g1.set_text_matrix(r, 8, texte);
      // Links the row to its journal line. clic_grille treats a row without it as empty, and
      // lignes_choisies passes it on to the credit note.
      g1.set_text_matrix(r, 9, std::to_string(i));
      for (int c = 0; c < 2; ++c) g1.set_cell_picture(r, c, ressources().lisbar[r % 2].picture());
    }
    const enr_journal_ventes t = enr_journal_ventes::read(journal, derniere_ + 1);
    Label4.set_caption(montant_editavoo_ecran(t.montant));
    const std::string code = txt::pad_right(t.code, 3);
    if (code == "#M#" || code == "CRE") refus = true;
  }
  if (refus) g.titre_dialogue = "**NO";
}

void editavoo::clic_grille(int row, int col) {
  if (row < 1 || row > kLignesEditavoo || txt::trim(g1.text_matrix(row, 9)).empty()) return;
  if (col == 2) {
    // Column 6 holds the tick; the picture in column 2 only shows it. Both must change together.
    if (!g1.text_matrix(row, 6).empty()) {
      g1.set_text_matrix(row, 2, "");
      g1.set_cell_picture(row, 2, pic::Picture());
      g1.set_text_matrix(row, 6, "");
      g1.set_text_matrix(row, 3, "");
    } else {
      g1.set_text_matrix(row, 6, "*");
      g1.set_cell_picture(row, 2, ressources().p11[kIconeCocheEditavoo].picture());
      g1.set_cell_picture_alignment(row, 2, 4);
      // Ticking proposes the line's full amount, replacing whatever column 3 held.
      g1.set_text_matrix(row, 3, g1.text_matrix(row, 1));
    }
  } else if (col == 3) {
    message("Entrez le montant de l'avoir sur cette ligne, il ne peut etre supérieur au montant de la ligne ?|" +
                g1.text_matrix(row, 3),
            129);
    const std::string tape = txt::trim(g.msg_texte);
    // A blank answer counts as 0, while text that is not a number leaves the row as it was.
    const std::optional<double> lu = tape.empty() ? std::optional<double>(0.0) : txt::nombre_saisi(tape);
    if (!lu) {
      message("« " + tape + " » n'est pas un montant.");
      return;
    }
    const double saisi = *lu;
    const double ligne = txt::val(txt::trim(g1.text_matrix(row, 1)));
    // 0, or an amount of the line's own sign that does not go beyond it.
    const bool contraire = (saisi > 0 && ligne < 0) || (saisi < 0 && ligne > 0) || (saisi != 0 && ligne == 0);
    // A line of -5.00 accepts -3.00 but neither 3.00 nor -6.00. The 1e-9 margin keeps
    // floating-point residue from refusing the exact full amount.
    if (contraire || std::fabs(saisi) > std::fabs(ligne) + 1e-9) {
      message("Somme supérieure !");
      return;
    }
    g1.set_text_matrix(row, 3, " " + montant_editavoo_ecran(saisi));
  } else {
    return;
  }
  recalcul_ttc_mod();
}

// Amounts keep the sign of the sale, as shown in column 3; recalcul_ttc_mod and genere each negate
// them to get the credit.
std::vector<editavoo_avoir::LigneCreditee> editavoo::lignes_choisies() const {
  std::vector<editavoo_avoir::LigneCreditee> v;
  for (int r = 1; r <= kLignesEditavoo && r < g1.rows(); ++r) {
    if (g1.text_matrix(r, 6) != "*") continue;
    const long i = static_cast<long>(txt::val(g1.text_matrix(r, 9)));
    if (i != 0) v.push_back({i, txt::val(txt::trim(g1.text_matrix(r, 3)))});
  }
  return v;
}

void editavoo::recalcul_ttc_mod() {
  double somme = 0;
  for (const auto& l : lignes_choisies()) somme += l.montant;
  // Passing through the display format rounds the credit to what the cashier sees. With a
  // two-decimal format, a 50.00 ticket with 12.50 and 7.50 ticked gives -20.00 and leaves 30.00
  // really paid.
  const double credit = txt::val(montant_editavoo_ecran(-somme));
  Label5.set_caption(montant_editavoo_ecran(credit));
  Label6.set_caption(montant_editavoo_ecran(txt::val(Label4.caption()) + credit));
}

void editavoo::genere_avoir() {
  // The same global carries the question out and the answer back, so it is set just before the
  // dialog and tested just after; anything but "OUI" abandons the credit note.
  g.msg_texte = "Confirmez la génération d'un avoir pour un montant de " + Label5.caption() + " ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;
  // The journal is read again there under its own checks, so lines accepted on screen can still be
  // refused, for instance when their quantity has already been credited.
  const editavoo_avoir::Resultat r = editavoo_avoir::genere(derniere_, numero_, date_, lignes_choisies());
  if (!r.ok) {
    message("L'avoir n'a pas été généré : " + r.erreur);
    return;
  }
  // Stored before the print offer because imprime_ticket is called without arguments.
  g.num_ticket_document = r.numero;
  g.date_document = r.date;
  // Warnings do not undo anything: the credit note is already in the journal, and only follow-up
  // work such as stock or customer counters is incomplete.
  if (!r.avertissements.empty()) {
    std::string texte = "L'avoir N° " + txt::zeros(r.numero, 5) + " est enregistré, mais :";
    for (const std::string& a : r.avertissements) texte += g.crlf + "- " + a;
    message(texte + g.crlf + "(noté dans le journal des procédures)");
  }
  message(std::to_string(r.lignes) + " lignes générée(s), voulez vous imprimer l'avoir ?", 4);
  if (g.msg_reponse == 6) GES_FACT::imprime_ticket();
}

void editavoo::valide_avoir() {
  // The test is on the credit total, so ticked lines whose amounts are all 0.00 stop here as well,
  // with the window left open.
  if (txt::val(Label5.caption()) == 0) {
    message("Vous n'avez pas sélectionné de ligne !");
    return;
  }
  genere_avoir();
  // The window closes whatever the outcome, a declined confirmation or a failed write included.
  unload();
}

void editavoo::annule_avoir() { unload(); }

// The index is the one given to places_boutons::place and to the "000:" and "001:" button texts;
// picture and caption clicks both arrive here.
void editavoo::bouton(int i) {
  if (i == 0) valide_avoir();
  else if (i == 1) annule_avoir();
}
