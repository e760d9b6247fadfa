/*
 * Shows what customers owe over a period. du_clients::analyse returns one account per customer,
 * anal_du turns the accounts into rows, and the rows fill the grid, the three totals and rangees_.
 * load ticks both boxes and sets the period before it runs the first analysis, and change_periode
 * runs it again once a new period is chosen. The mailing works from rangees_, while a double click
 * reads the customer number back from the grid. The chosen customer and the mailing mark leave the
 * window through g.
 */
#include "till/customer_accounts/ducli.h"

#include <algorithm>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/colonnes_grille.h"
#include "common/customers/periode_comptes.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/dialogs/ch_perio.h"
#include "common/dialogs/tableau_module.h"
#include "common/framework/Module8.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/session/CAISSE_session.h"

namespace {

using ui::Kind;
using boite_message::message;

constexpr ui::FontDef kTexteDucli{"Arial", 9.75, true};
constexpr ui::Style kMontantDucli{.alignment = ui::vbRightJustify, .border_style = 1};
const ui::Colour kOrangeDucli = ui::rgb(255, 128, 0);

constexpr const char* kAttentionDucli =
    "ATTENTION, si vous n'analysez pas la période totale, le solde peut être différent du montant total du par le "
    "client.";

// The leading number of each entry is the button's place, the same i that bouton() receives.
const char* const kBoutonsDucli[] = {"000:124:Valider", "001:099:Imprime", "002:148:Formul.", "003:029:Export"};

const std::vector<ui::ControlDef>& table_ducli() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"Label6", 0, Kind::label, 8760, 120, 3000, 420, "Factures mises en crédit sur la période ", kTexteDucli, "",
         {.fore = kOrangeDucli, .transparent = true, .word_wrap = true}},
        {"Label7", 0, Kind::label, 11940, 120, 3200, 420, "Factures crédits réglées par les clients sur la période ",
         kTexteDucli, "", {.fore = kOrangeDucli, .transparent = true, .word_wrap = true}},
        {"g1", 0, Kind::grid, 180, 630, 14955, 8280},
        {"Label5", 0, Kind::label, 11250, 8940, 1200, 390, "", kTexteDucli, "",
         {.back = ui::rgb(255, 192, 192), .alignment = ui::vbRightJustify, .border_style = 1}},
        {"Label4", 0, Kind::label, 12450, 8940, 1200, 390, "", kTexteDucli, "",
         {.back = ui::rgb(192, 255, 192), .alignment = ui::vbRightJustify, .border_style = 1}},
        {"Label3", 0, Kind::label, 13650, 8940, 1200, 390, "", kTexteDucli, "",
         {.back = ui::rgb(255, 255, 255), .alignment = ui::vbRightJustify, .border_style = 1}},
    };
    periode_comptes::ajoute_controles(v);
    // From left to right: Formul., Export, Imprime, Valider.
    const int ordre[] = {3, 2, 0, 1};
    // ordre[i] is the slot of place i, counted from the left at 1140 per slot. Place 0 gets 10560
    // + 3 * 1140 = 13980, the far right, and place 2 gets 10560, the far left.
    for (int i = 0; i <= 3; ++i) bouton_prog::ajoute_place_bouton(v, i, 10560 + ordre[i] * 1140, 9480);
    return v;
  }();
  return t;
}

}  // namespace

ducli::ducli() : Form("ducli") {
  set_caption("Dù CLients - Suivi des Crédits");
  set_width(15360);
  set_height(11070);
  apply(table_ducli());
  periode_comptes::branche(*this, [this] { change_periode(); });
  g1.on_dbl_click = [this] { ouvre_compte(); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

void ducli::load() {
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : kBoutonsDucli) etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  g.texte_travail.clear();  // only the mailing hand-over leaves its mark
  // With the flag up anal_du returns at once, so nothing set off by ticking the boxes can start an
  // analysis before the period is known.
  analyse_en_cours_ = true;
  Check1[0].set_value(ui::vbChecked);
  Check1[1].set_value(ui::vbChecked);
  analyse_en_cours_ = false;
  // The default start is the date in record 2 of the journal, its first line. With no journal or
  // no lines the start is set to empty text.
  etapes::etape([&] {
    std::string debut;
    if (CAISSE::ouvre_journal() && du_clients::nombre_lignes() > 0)
      debut = txt::left(enr_journal_ventes::read(CAISSE::fichier_journal(), 2).date, 10);
    Text1.set_text(debut);
  });
  Text2.set_text(dates::today());
  etapes::etape([&] { lit_tableau(); });
  etapes::etape([&] { anal_du(); });
  affiche_oui();
}

void ducli::lit_tableau() {
  g1.set_rows(1);
  g1.clear();
  g1.set_cols(5);
  g1.set_rows(du_clients::lignes_minimum + 1);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  using colonnes_grille::Colonne;
  const Colonne colonnes[] = {
      {"Code", 900, ui::flexAlignCenterCenter},    {"Nom", 0, ui::flexAlignLeftCenter},
      {"Débit", 1200, ui::flexAlignRightCenter},   {"Crédit", 1200, ui::flexAlignRightCenter},
      {"Solde", 1200, ui::flexAlignRightCenter},
  };
  colonnes_grille::pose(g1, colonnes, 1);
}

// Rebuilds everything shown from the period and the two boxes. The flag turns away a second call
// made while one is running, and it must be lowered at the end or no later analysis would start.
void ducli::anal_du() {
  if (analyse_en_cours_) return;
  analyse_en_cours_ = true;
  set_mouse_pointer(ui::vbHourglass);
  const du_clients::Filtres filtres{Check1[0].value() != 0, Check1[1].value() != 0};
  std::vector<du_clients::Compte> comptes;
  // max keeps the size given to the bar at 1 or more when the journal has no lines.
  etapes::etape([&] { Module8::ouvre_barre_progression_simple(std::max(1L, du_clients::nombre_lignes())); });
  etapes::etape([&] {
    comptes = du_clients::analyse(Text1.text(), Text2.text(), filtres,
                                  [] { Module8::avance_barre_progression_simple(); });
  });
  rangees_.clear();
  for (const auto& c : comptes) rangees_.push_back(du_clients::rangee(c));
  lit_tableau();
  // lit_tableau has left the grid at its minimum height; this makes room for a longer list. Row 0
  // holds the headings, so rangees_[i] goes to row i + 1.
  g1.set_rows(std::max<int>(du_clients::lignes_minimum, static_cast<int>(rangees_.size())) + 1);
  for (size_t i = 0; i < rangees_.size(); ++i) {
    const auto& r = rangees_[i];
    const int ligne = static_cast<int>(i) + 1;
    g1.set_text_matrix(ligne, 0, r.code);
    g1.set_text_matrix(ligne, 1, r.nom);
    g1.set_text_matrix(ligne, 2, r.debit);
    g1.set_text_matrix(ligne, 3, r.credit);
    g1.set_text_matrix(ligne, 4, r.solde);
  }
  // The last account of the analysis becomes the current customer. With no account, g keeps the
  // customer it had.
  if (!comptes.empty()) {
    g.nb_clients = comptes.back().client;
    g.fiche_client = GES_CLI::lit_fiche_client(g.nb_clients);
  }
  const du_clients::Totaux t = du_clients::totaux(rangees_);
  Label5.set_caption(t.debit);
  Label4.set_caption(t.credit);
  Label3.set_caption(t.solde);
  etapes::etape([&] { Module8::ferme_barre_progression(); });
  set_mouse_pointer(ui::vbDefault);
  analyse_en_cours_ = false;
}

void ducli::affiche_oui() { periode_comptes::affiche_oui(oui, Check1); }

void ducli::change_periode() {
  message(kAttentionDucli);
  if (ch_perio::choisit(Text1, Text2)) anal_du();
}

void ducli::bouton(int i) {
  switch (i) {
    case 0: ferme_ecran(); break;
    case 1: imprime_liste(); break;
    case 2: exporte_mailing(); break;
    case 3: exporte_liste(); break;
    default: break;
  }
}

void ducli::ferme_ecran() { unload(); }

void ducli::imprime_liste() {
  // The period goes under the title as the list's sub-title.
  tableau_module::imprime_tableau(*this, 5, 1, "|DEU|Du : " + Text1.text() + " au " + Text2.text() + "|",
                                  du_clients::titre_impression);
}

void ducli::exporte_liste() {
  // exporte_tableau is not passed the format or the dialog title, so both go into g before the
  // call. Its 4 is the index of the last of the five columns, where the print passes their count,
  // 5.
  g.format_export_ref = du_clients::reference_export;
  g.titre_dialogue = du_clients::nom_export;
  tableau_module::exporte_tableau(*this, 4, 0, "");
}

void ducli::exporte_mailing() {
  // Works from the rows of the last analysis, not from the grid. The mark is set only once the
  // selection is written, so a failure leaves it unset and the window open.
  const auto lignes = du_clients::selection_mailing(rangees_);
  if (!selection_clients::ecrit(lignes)) {
    message(du_clients::texte_selection_impossible);
    return;
  }
  message(std::to_string(lignes.size()) + du_clients::texte_mailing);
  g.texte_travail = "##JJRET#";
  unload();
}

void ducli::ouvre_compte() {
  const int r = g1.row();
  // Row 0 is the heading and is refused here; the filler rows under a short list have no code and
  // stop at the test on client.
  if (r < 1 || r >= g1.rows()) return;
  const int32_t client = static_cast<int32_t>(txt::val(g1.text_matrix(r, 0)));
  if (client < 1) return;
  // The screen is opened by name alone, so the customer must be in g before the call.
  g.nb_clients = client;
  g.fiche_client = GES_CLI::lit_fiche_client(client);
  CAISSE::montre_ecran_enregistre("comptcli");
}
