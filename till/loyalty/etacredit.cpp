/*
 * Lists the lines of the cards journal that fall within a period, one table row each, with user,
 * customer, card, credit and bonus. Loading the form sets the period to today if none is shown,
 * then fills the table; choosing a period fills it again. The two date captions are the only place
 * where the period is kept, so the filling reads its bounds from them. Each journal line is a text
 * cut by position into a Ligne before being shown. The journal is only read here.
 */
#include "till/loyalty/etacredit.h"

#include <array>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/journal_records.h"
#include "common/dialogs/DATE2000.h"
#include "common/dialogs/ch_perio.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/users/utilisateurs.h"
#include "common/vouchers/avoir_mod.h"
#include "common/vouchers/places_boutons.h"

namespace {

using ui::ControlDef;
using ui::Kind;
using etapes::etape;

// The cards journal, in the layout of the sales journal's extension: record 1 counts its lines in
// zone_6.
constexpr int kLongueurEtacredit = enr_journal_ventes_ext::size;
constexpr int kLignesDepartEtacredit = 51;
constexpr int kPasLignesEtacredit = 100;
constexpr ui::FontDef kTexteEtacredit{"Arial", 12, true};

// Seven controls are set by hand, and the two place calls must fit in the six entries left. As the
// table is built at compile time, an overflow stops the build.
constexpr auto kControlsEtacredit = [] {
  std::array<ControlDef, 7 + 6> t{};
  size_t i = 0;
  t[i++] = {"Label3", 0, Kind::label, 240, 300, 1500, 375, "Période du", kTexteEtacredit};
  t[i++] = {"Label1", 0, Kind::label, 1800, 300, 1500, 375, "", kTexteEtacredit, "", {.border_style = 1}};
  t[i++] = {"Label4", 0, Kind::label, 3420, 300, 500, 375, "au", kTexteEtacredit};
  t[i++] = {"Label2", 0, Kind::label, 3960, 300, 1500, 375, "", kTexteEtacredit, "", {.border_style = 1}};
  t[i++] = {"Check1", 0, Kind::check_box, 5700, 300, 300, 300, "", {}, "", {.visible = false}};
  t[i++] = {"oui", 0, Kind::image, 5580, 338, 1125, 300, "", {}, "", {.stretch = true}};
  t[i++] = {"g1", 0, Kind::grid, 240, 1440, 14880, 9360, "", {"Arial", 9, false}};
  for (const auto& d : places_boutons::place(0, 12840, 120)) t[i++] = d;
  for (const auto& d : places_boutons::place(1, 14040, 120)) t[i++] = d;
  return t;
}();

struct ColonneEtacredit {
  const char* titre;
  int largeur;
  int alignement;
};
// The order is that of the columns filled in raz_tableau. The width 0 of "Client" means it
// receives whatever the others leave.
constexpr ColonneEtacredit kColonnesEtacredit[] = {
    {"Date", 1500, ui::flexAlignLeftCenter},        {"Heure", 900, ui::flexAlignCenterCenter},
    {"N° Ticket", 900, ui::flexAlignCenterCenter},  {"Utilisateur", 2500, ui::flexAlignLeftCenter},
    {"Client", 0, ui::flexAlignLeftCenter},         {"N° Carte", 2000, ui::flexAlignLeftCenter},
    {"Crédit", 1500, ui::flexAlignRightCenter},     {"Bonus", 1500, ui::flexAlignRightCenter},
};

std::string nom_client_etacredit(long n) {
  // Number 0 means a line without a customer, so the customer file is not consulted.
  if (n == 0) return "Non identifié";
  // The customer file is opened once, on first use, not again for each row.
  return txt::trim(GES_CLI::lit_fiche_client(static_cast<int32_t>(n)).nom);
}

}  // namespace

namespace etacredit_ligne {

// Positions count from 1. With the "|" at 31, the user is read at 37, the customer at 54, the card
// at 68, the credit at 92 and the bonus at 109; if the "|" moves, they all move with it.
Ligne decoupe(const std::string& texte) {
  Ligne l;
  l.date = txt::left(texte, 10);
  l.heure = txt::mid(texte, 12, 5);
  l.ticket = txt::mid(texte, 26, 5);
  // The fields after the ticket number hang on the "|" that follows it, whatever its length.
  const int q = txt::instr(texte, "|", 26);
  // A line without the "|" keeps its date, time and ticket, and the other fields stay at their
  // defaults.
  if (q == 0) return l;
  l.utilisateur = static_cast<int>(txt::val(txt::mid(texte, q + 6, 2)));
  l.client = static_cast<long>(txt::val(txt::mid(texte, q + 23, 6)));
  l.carte = txt::mid(texte, q + 37, 15);
  l.credit = txt::val(txt::mid(texte, q + 61, 10));
  l.bonus = txt::val(txt::mid(texte, q + 78, 10));
  return l;
}

}  // namespace etacredit_ligne

etacredit::etacredit() : ui::Form("etacredit") {
  set_caption("Contrôle des reècrédits de cartes de paiement");
  set_width(15600);
  set_height(10200);
  apply(kControlsEtacredit);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  // The visible picture stands for the hidden check box: a click flips the value, and load() then
  // redraws the picture through analyse_oui.
  oui.on_click = [this](int) {
    Check1[0].set_value(Check1[0].value() ? 0 : 1);
    load();
  };
}

void etacredit::load() {
  etape([&] {
    gesecra::plein_ecran(*this);
    gesecra::applique_couleurs(*this);
  });
  etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "000:108:Fin");
    bouton_prog::affiche_bouton_prog(*this, "001:041:Date");
  });
  // Today is set only when no period is shown, so a reload keeps the period already chosen.
  if (txt::trim(Label1.caption()).empty()) {
    const std::string auj = dates::format(dates::now().date);
    Label1.set_caption(auj);
    Label2.set_caption(auj);
  }
  etape([&] { avoir_mod::ouvre_cartes_paiement(); });
  raz_tableau();
  analyse_oui();
}

void etacredit::bouton(int i) {
  switch (i) {
    case 0: ferme(); break;
    case 1: choisit_periode(); break;
    default: break;
  }
}

void etacredit::ferme() { unload(); }

void etacredit::analyse_oui() { oui[0].set_picture(ressources().oui[Check1[0].value() ? 1 : 0].picture()); }

void etacredit::choisit_periode() {
  // Cleared before the window opens, so that a text left by another screen cannot pass for an
  // answer.
  g.texte_travail.clear();
  ui::the<ch_perio>().show_modal();
  const std::string periode = g.texte_travail;
  g.texte_travail.clear();
  if (txt::trim(periode).empty()) return;
  // The answer is two dates of ten characters end to end: "01-03-202431-03-2024" gives 01-03-2024
  // and 31-03-2024. A blank answer has already returned, keeping the old period.
  Label1.set_caption(txt::left(periode, 10));
  Label2.set_caption(txt::mid(periode, 11, 10));
  raz_tableau();
}

void etacredit::raz_tableau() {
  // Dates become year-month-day keys so that comparing texts follows the calendar: "20240229"
  // sorts before "20240301", which day-first dates would not do.
  const std::string debut = CAISSE::date_aaaammjj(DATE2000::normalise_date(Label1.caption()));
  const std::string fin = CAISSE::date_aaaammjj(DATE2000::normalise_date(Label2.caption()));
  g1.clear();
  g1.set_cols(13);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  int reste = g1.width() - 280;
  for (int c = 0; c < 8; ++c) {
    const ColonneEtacredit& col = kColonnesEtacredit[c];
    g1.set_text_matrix(0, c, col.titre);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g1.set_col_alignment(c, col.alignement);
    if (c != 4) g1.set_col_width(c, col.largeur);
    reste -= col.largeur;
  }
  // With the grid at its declared width of 14880, 14600 is shared out, the other columns take
  // 10800 and the customer gets 3800; a narrower grid never gives a negative width.
  g1.set_col_width(4, std::max(0, reste));
  g1.set_rows(kLignesDepartEtacredit);

  recfile::File journal;
  // If the journal cannot be opened, the table stays with its titles and empty rows, without a
  // message.
  if (!journal.open(fichier_donnees("W_tr6hcp.wdo"), kLongueurEtacredit)) return;
  const long n = journal.count() == 0 ? 0 : rec::get(journal.read(1), &enr_journal_ventes_ext::zone_6);
  int m = 0;
  // Line j is in record j + 1; the second test stops the loop when the header announces more lines
  // than the file holds.
  for (long j = 1; j <= n && j + 1 <= journal.count(); ++j) {
    const std::string texte = enr_journal_ventes_ext::read(journal, j + 1).texte;
    const std::string cle = CAISSE::date_aaaammjj(txt::left(texte, 10));
    // Both bounds are included, so a period of a single day lists that day.
    if (cle < debut || cle > fin) continue;
    ++m;
    if (m + 2 > g1.rows()) g1.set_rows(g1.rows() + kPasLignesEtacredit);
    const etacredit_ligne::Ligne l = etacredit_ligne::decoupe(texte);
    g1.set_text_matrix(m, 0, l.date);
    g1.set_text_matrix(m, 1, l.heure);
    g1.set_text_matrix(m, 2, l.ticket);
    g1.set_text_matrix(m, 3, txt::zeros(l.utilisateur, 2) + " : " + txt::trim(utilisateurs::nom(l.utilisateur)));
    g1.set_text_matrix(m, 4, nom_client_etacredit(l.client));
    g1.set_text_matrix(m, 5, l.carte);
    g1.set_text_matrix(m, 6, formate_montant(l.credit, g.format_montant));
    g1.set_text_matrix(m, 7, formate_montant(l.bonus, g.format_montant));
  }
  ui::do_events();
}
