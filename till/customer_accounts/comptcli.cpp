/*
 * Shows a customer's account as a statement grid with totals, and lets the user correct it.
 * Loading goes through charge(), which reads the period and the freeze date, then
 * analyse_compte(), which has compte_client build the statement and copies it into the grids.
 * g.nb_clients names the current customer and g.fiche_client is a shared card buffer, so it is
 * read again before the card is written. Corrections go through compte_client and are followed by
 * a new analysis. Leaving the screen writes the final balance shown in the summary grid back to
 * the card.
 */
#include "till/customer_accounts/comptcli.h"

#include <algorithm>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/colonnes_grille.h"
#include "common/datafiles/GES_CLI.h"
#include "common/dialogs/DATE2000.h"
#include "common/dialogs/ch_perio.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/Module8.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"

namespace {

using ui::Kind;
using boite_message::message;

constexpr int kParametrePeriodeComptcli = 40;
constexpr int kPointeurQuestionComptcli = 14;  // the arrow with a question mark
constexpr int kLargeurSommeComptcli = 950;

constexpr ui::FontDef kTexteComptcli{"Arial", 9.75, true};
constexpr ui::FontDef kPetitComptcli{"Arial", 8.25, false};
constexpr ui::Style kCacheComptcli{.visible = false};
constexpr ui::Style kMontantComptcli{.alignment = ui::vbRightJustify, .border_style = 1};

const ui::Colour kFondOuvertureComptcli = ui::rgb(255, 255, 192);
const ui::Colour kFondReglementComptcli = ui::rgb(192, 255, 192);
const ui::Colour kFondCreditComptcli = ui::rgb(255, 192, 192);

// Numbered 000 to 006 like the cases of bouton(); a change of order here must be matched there and
// in the seven places of table_comptcli().
const char* const kBoutonsComptcli[] = {"000:108:Fin",     "001:099:imprime", "002:147:Corriger", "003:000:Edition",
                                        "004:096:Facture", "005:003:Analyse", "006:046:Articles"};

// Built on the first call and kept for later ones. The hidden controls serve as storage: Label10
// holds the letter that bouton() and facture() branch on, Label11 the discounts and List1 the
// statement's details.
const std::vector<ui::ControlDef>& table_comptcli() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"Label1", 0, Kind::label, 240, 180, 1080, 300, " Période du", kTexteComptcli},
        {"Text1", 0, Kind::text_box, 1380, 120, 1440, 375, "", kTexteComptcli},
        {"Label2", 0, Kind::label, 2880, 180, 420, 300, "au", kTexteComptcli},
        {"Text2", 0, Kind::text_box, 3360, 120, 1440, 375, "", kTexteComptcli},
        {"Label8", 0, Kind::label, 4920, 120, 1200, 375, "Période", kTexteComptcli, "",
         {.alignment = ui::vbCenter, .border_style = 1, .tooltip = "Modifie rla période"}},
        {"Label9", 0, Kind::label, 6360, 180, 8760, 375, "", kTexteComptcli},
        {"g1", 0, Kind::grid, 240, 660, 14880, 7260},
        {"Label5", 0, Kind::label, 11240, 7980, 1200, 300, "", kTexteComptcli, "", kMontantComptcli},
        {"Label4", 0, Kind::label, 12440, 7980, 1200, 300, "", kTexteComptcli, "", kMontantComptcli},
        {"Label3", 0, Kind::label, 13640, 7980, 1200, 300, "", kTexteComptcli, "", kMontantComptcli},
        {"g2", 0, Kind::grid, 240, 8040, 6000, 1740},
        {"Label6", 0, Kind::label, 6480, 8400, 4560, 300, "", kPetitComptcli},
        {"Label12", 0, Kind::label, 6480, 8760, 1200, 300, "", kPetitComptcli},
        {"Label13", 0, Kind::label, 7800, 8760, 1200, 300, "", kPetitComptcli},
        {"Label7", 0, Kind::label, 6480, 9120, 4560, 540, "", kPetitComptcli, "", {.word_wrap = true}},
        {"Label14", 0, Kind::label, 240, 9960, 1200, 255, "Figeage", kPetitComptcli},
        {"Label10", 0, Kind::label, 1560, 9960, 300, 255, "", kPetitComptcli, "", kCacheComptcli},
        {"Label11", 0, Kind::label, 1920, 9960, 1200, 255, "", kPetitComptcli, "", kCacheComptcli},
        {"List1", 0, Kind::list_box, 3240, 9960, 1200, 255, "", {}, "", kCacheComptcli},
    };
    // Seven places 1140 apart, from 7140 for button 0 to 13980 for button 6.
    for (int i = 0; i <= 6; ++i) bouton_prog::ajoute_place_bouton(v, i, 7140 + i * 1140, 9840);
    return v;
  }();
  return t;
}

// Gives -1 for a line without a colour of its own; real colours are not negative, so
// affiche_releve() tests the sign and leaves the cell as it is.
ui::Colour fond_comptcli(compte_client::Ligne::Fond f) {
  switch (f) {
    case compte_client::Ligne::Fond::ouverture: return kFondOuvertureComptcli;
    case compte_client::Ligne::Fond::reglement: return kFondReglementComptcli;
    case compte_client::Ligne::Fond::credit: return kFondCreditComptcli;
    case compte_client::Ligne::Fond::aucun: break;
  }
  return -1;
}

// Uses the same -1 convention: the cell then keeps the alignment of its column.
int alignement_comptcli(compte_client::Ligne::Alignement a) {
  switch (a) {
    case compte_client::Ligne::Alignement::centre: return ui::flexAlignCenterCenter;
    case compte_client::Ligne::Alignement::droite: return ui::flexAlignRightCenter;
    case compte_client::Ligne::Alignement::gauche: return ui::flexAlignLeftCenter;
    case compte_client::Ligne::Alignement::colonne: break;
  }
  return -1;
}

}  // namespace

comptcli::comptcli() : Form("comptcli") {
  set_caption("Compte Client");
  set_width(15360);
  set_height(11070);
  apply(table_comptcli());
  // Columns count from 0, so column 2 is "Référence". A double click there toggles the mark in the
  // number column; one elsewhere starts a correction.
  g1.on_dbl_click = [this] {
    if (g1.col() == 2) marque_ligne();
    else corrige_ligne();
  };
  Label8.on_click = [this] { change_periode(); };
  Text1.on_click = [this] { change_periode(); };
  Text2.on_click = [this] { change_periode(); };
  Label14.on_dbl_click = [this] { fige_compte(); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

void comptcli::load() { charge(); }

// Also run by the "Analyse" button and after a freeze, so it must be able to start over on a
// screen already filled. The header line and the freeze date come from g.fiche_client as it
// stands, before analyse_compte() reads the card again; the buffer must already hold the current
// customer.
void comptcli::charge() {
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : kBoutonsComptcli) etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etapes::etape([&] { affiche_client(); });
  // Makes change_periode() ignore clicks until the load is over; the flag goes back to 0 after the
  // analysis.
  chargement_en_cours_ = -1;
  Label5.set_visible(true);
  etapes::etape([&] {
    // One parameter holds both dates in fixed places: "01/01/202431/12/2024" gives 01/01/2024 from
    // characters 1 to 10 and 31/12/2024 from characters 11 to 20.
    const std::string periode = CAIS_INI::lit_parametre(kParametrePeriodeComptcli);
    Text1.set_text(txt::trim(txt::left(periode, 10)));
    Text2.set_text(txt::trim(txt::mid(periode, 11, 10)));
  });
  // Must come before the analysis: it empties the sums, and fin() takes an empty final balance to
  // mean that none was worked out.
  etapes::etape([&] { prepare_g2(); });
  date_figeage_ = txt::trim(lit_sous_champ(g.fiche_client.zone_longue, compte_client::date_figeage));
  etapes::etape([&] { analyse_compte(); });
  chargement_en_cours_ = 0;
  Label10.set_caption("N");
}

void comptcli::affiche_client() {
  const enr_fiche& f = g.fiche_client;
  std::string t = txt::trim(f.nom) + " " + txt::trim(f.adresse_3);
  if (!txt::trim(f.telephone).empty()) t += "  Tél:" + txt::trim(f.telephone);
  Label9.set_caption(t);
}

// Lays out the summary with a title row and four rows of sums. Their order must match the parts
// array of affiche_totaux(), and row 4, column 3 is the final balance that fin() reads back.
void comptcli::prepare_g2() {
  g2.clear();
  g2.set_rows(5);
  g2.set_cols(4);
  g2.set_fixed_rows(1);
  g2.set_fixed_cols(1);
  g2.set_cell_alignment(0, 0, ui::flexAlignCenterCenter);
  g2.set_col_alignment(0, ui::flexAlignLeftCenter);
  const char* const titres[] = {"Débit", "Crédit", "Solde"};
  for (int c = 1; c <= 3; ++c) {
    g2.set_text_matrix(0, c, titres[c - 1]);
    g2.set_col_width(c, kLargeurSommeComptcli);
    g2.set_col_alignment(c, ui::flexAlignRightCenter);
    g2.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  // The title column takes the width left by the three sums, 6000 - 3 * 950 = 3150 with the size
  // in the table, and is held at 0 or more.
  g2.set_col_width(0, std::max(0, g2.width() - 3 * kLargeurSommeComptcli));
  const char* const lignes[] = {"Avant période", "Période en cours", "Aprés période", "Cumul final"};
  for (int r = 1; r <= 4; ++r) g2.set_text_matrix(r, 0, lignes[r - 1]);
}

void comptcli::init_tableau() {
  g1.set_rows(1);
  g1.clear();
  g1.set_cols(compte_client::nombre_colonnes);
  // The rows are made for the largest statement plus the title row, so affiche_releve() can fill
  // row i + 1 without adding any.
  g1.set_rows(compte_client::lignes_maximum + 1);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  using colonnes_grille::Colonne;
  const Colonne colonnes[] = {
      {"Date", 1200, ui::flexAlignCenterCenter}, {"N°", 1000, ui::flexAlignCenterCenter},
      {"Référence", 1650, ui::flexAlignLeftCenter}, {"Articles", 0, ui::flexAlignLeftCenter},
      {"Nb", 1000, ui::flexAlignRightCenter},    {"Montant", 1000, ui::flexAlignRightCenter},
      {"Débit", 1200, ui::flexAlignRightCenter}, {"Crédit", 1200, ui::flexAlignRightCenter},
      {"Solde", 1200, ui::flexAlignRightCenter},
  };
  colonnes_grille::pose(g1, colonnes, 3);
  // Columns past "Solde" get no width, yet their text can still be read from the grid. They let a
  // row carry data that the user does not see.
  for (int c = 9; c < compte_client::nombre_colonnes; ++c) g1.set_col_width(c, 0);
}

// Rebuilds the statement for the period in Text1 and Text2. The grid and the details are emptied
// first, so a refused analysis leaves no old rows. The summary grid is not emptied here: its sums
// change when affiche_totaux() runs, which needs a complete statement.
void comptcli::analyse_compte() {
  init_tableau();
  List1.clear();
  g.fiche_client = GES_CLI::lit_fiche_client(g.nb_clients);
  set_mouse_pointer(ui::vbHourglass);
  std::string erreur;
  compte_client::Releve r;
  // The bar is sized at two steps per line, with at least one line counted so that an empty
  // journal does not give a length of 0.
  etapes::etape([&] { Module8::ouvre_barre_progression(*this, 2 * std::max(1L, compte_client::nombre_lignes())); });
  try {
    const bool lu = compte_client::analyse(g.nb_clients, g.fiche_client, date_figeage_, Text1.text(), Text2.text(), r,
                                           erreur, [] { Module8::avance_barre_progression(); });
    if (lu) {
      releve_ = r;
      affiche_releve();
      // A statement cut short shows its rows but no totals, since sums over part of the lines
      // would pass for the account's balance.
      if (r.trop_de_lignes) message(compte_client::texte_trop_de_lignes);
      else affiche_totaux();
    }
  } catch (...) {
    // Whatever stops the build leaves the rows filled so far and the summary as it was.
    message(compte_client::texte_trop_de_lignes);
  }
  // Reached on success, on refusal and after an exception alike, so the pointer and the progress
  // bar are put back in all three cases. The error text waits until the bar is closed.
  set_mouse_pointer(ui::vbArrow);
  g.sous_titre_etat.clear();
  g.imp_sans_totaux = 0;
  etapes::etape([&] { Module8::ferme_barre_progression_forme(*this); });
  if (!erreur.empty()) message(erreur);
}

// Copies the statement into the grid, entry i going to row i + 1 because row 0 holds the titles.
// Empty cells are skipped, which relies on init_tableau() having cleared the grid. The special
// alignment concerns column 3 alone, the background the nine titled columns.
void comptcli::affiche_releve() {
  for (const std::string& d : releve_.details) List1.add_item(d);
  for (size_t i = 0; i < releve_.lignes.size(); ++i) {
    const compte_client::Ligne& l = releve_.lignes[i];
    const int r = static_cast<int>(i) + 1;
    for (int c = 0; c < compte_client::nombre_colonnes; ++c)
      if (!l.cellules[c].empty()) g1.set_text_matrix(r, c, l.cellules[c]);
    if (const int a = alignement_comptcli(l.alignement_texte); a >= 0) g1.set_cell_alignment(r, 3, a);
    if (const ui::Colour fond = fond_comptcli(l.fond); fond >= 0)
      for (int c = 0; c <= 8; ++c) g1.set_cell_back_colour(r, c, fond);
  }
}

void comptcli::affiche_totaux() {
  using compte_client::montant;
  const compte_client::Releve& r = releve_;
  Label12.set_caption(std::to_string(r.premier_ticket));
  Label13.set_caption(std::to_string(r.dernier_ticket));
  Label6.set_caption(r.remises != 0 ? "(Total des remises : " + montant(r.remises) + " " + g.devise_libelle + ")" : "");
  Label11.set_caption(montant(r.remises));
  // The totals under the grid cover everything up to the end of the period, not the period alone.
  // With 100 debit and 40 credit before it, then 50 and 60 within it, they show 150, 100 and a
  // balance of -50; the balance is negative when debits exceed credits.
  const double debit = r.avant.debit + r.periode.debit;
  const double credit = r.avant.credit + r.periode.credit;
  Label5.set_caption(montant(debit));
  Label4.set_caption(montant(credit));
  Label3.set_caption(montant(credit - debit));
  // Same order as the row titles set in prepare_g2(): before, during, after, overall.
  const compte_client::Mouvements parts[] = {r.avant, r.periode, r.apres, r.cumul()};
  for (int i = 0; i < 4; ++i) {
    g2.set_text_matrix(i + 1, 1, montant(parts[i].debit));
    g2.set_text_matrix(i + 1, 2, montant(parts[i].credit));
    g2.set_text_matrix(i + 1, 3, montant(parts[i].solde()));
  }
}

void comptcli::bouton(int i) {
  switch (i) {
    case 0: fin(); break;
    case 1: imprimer_liste(); break;
    case 2: bascule_aide(); break;
    case 3:
      // The same button leads to two editions, chosen by the hidden letter that charge() sets back
      // to "N".
      if (Label10.caption() == "N") recap_tick();
      else fact_tick();
      break;
    case 4: facture(); break;
    case 5: charge(); break;
    case 6: analyse_boulange(); break;
    default: break;
  }
}

// The pointer's shape is itself the on/off state. The help is just a hint: corrige_ligne() does
// not test it, so a double click corrects a line with or without it.
void comptcli::bascule_aide() {
  if (mouse_pointer() == kPointeurQuestionComptcli) {
    set_mouse_pointer(ui::vbArrow);
    Label7.set_caption("");
  } else {
    set_mouse_pointer(kPointeurQuestionComptcli);
    Label7.set_caption("Cliquez deux fois sur la ligne de total ou de règlement à dévalider de ce compte client");
  }
}

void comptcli::facture() {
  message("Confirmez l'impression d'un récapitulatif des factures imprimées entre " + Text1.text() + " et le " +
              Text2.text() + " ?",
          4);
  // Answer 6 is yes in the Visual Basic message convention, for which 4 asks a yes/no question;
  // any other answer prints nothing.
  if (g.msg_reponse != 6) return;
  if (Label10.caption() == "R") imprime_boulang();
  else imp_fact_a4_II();
}

void comptcli::change_periode() {
  if (chargement_en_cours_ == -1) return;
  // The analysis runs again when the dialog reports a choice; otherwise the statement stays as
  // shown.
  if (ch_perio::choisit(Text1, Text2)) analyse_compte();
}

// Dialogs and pickers can leave another customer's card in the shared buffer; this puts back the
// card of g.nb_clients.
void comptcli::relit_client() { g.fiche_client = GES_CLI::lit_fiche_client(g.nb_clients); }

// Toggles a star at the end of the number cell: "1234" becomes "1234*", then "1234" again. The
// mark lives in the grid alone, so the next analysis wipes it. Row 0 is the title row and is left
// alone.
void comptcli::marque_ligne() {
  const int r = g1.row();
  if (r < 1) return;
  const std::string n = g1.text_matrix(r, 1);
  const bool marque = !n.empty() && n.back() == '*';
  g1.set_text_matrix(r, 1, marque ? n.substr(0, n.size() - 1) : n + "*");
}

// Corrects the clicked row according to its kind: "C" for a credit, "R" for a settlement of
// credit. The row carries the number of its total line; an article line has none, which reads as 0
// and is turned away. A cancelled choice leaves at once, while other kinds go straight to the new
// analysis.
void comptcli::corrige_ligne() {
  const int r = g1.row();
  const long k = r < 1 ? 0 : static_cast<long>(txt::val(g1.text_matrix(r, compte_client::colonne_ligne_total)));
  if (k == 0) {
    message("Cliquez sur une ligne de total ou de reglement !");
    return;
  }
  set_mouse_pointer(ui::vbArrow);
  Label7.set_caption("");
  const std::string sorte = g1.text_matrix(r, compte_client::colonne_sorte);
  if (sorte == "C") {
    message(std::string("Voulez vous : \r\n\r\n- Transformer ce crédit en autre mode de règlement sur même client ?") +
                "\r\n\r\n- Transférer ce crédit sur un autre compte client  ?#MKM#110:Règlem.>1|151:Transfert>0|",
            -4);
    // Copied at once because later dialogs reuse g.msg_texte. The values after ">" in the button
    // list come back here: "1" changes the payment mode, "0" transfers to another customer.
    const std::string choix = g.msg_texte;
    if (txt::trim(choix).empty()) return;
    if (choix == "1" && !change_reglement_ligne(k, r)) return;
    if (choix == "0" && !transfere_ligne(k, false, r)) return;
  } else if (sorte == "R") {
    message("Voulez vous transférer ce reglement de crédit sur une autre fiche client ?", 4);
    if (g.msg_reponse != 6) return;
    if (!transfere_ligne(k, true, r)) return;
  }
  // Also reached when a write was refused, since the two helpers return true after reporting it;
  // the grid then shows what the files really hold.
  analyse_compte();
}

// Turns a credit into another payment mode. False means nothing was attempted, through refusal, a
// missing screen or a cancelled choice; true means the change was tried, even if it failed with a
// message.
bool comptcli::change_reglement_ligne(long k, int r) {
  if (const std::string refus = compte_client::refus_reglement(k); !refus.empty()) {
    message(refus);
    return false;
  }
  if (!CAISSE::ecran_enregistre("sel_typr")) {
    message("Le choix du mode de règlement n'est pas disponible sur ce poste.");
    return false;
  }
  // The payment mode is a shared global, set to 0 while the picker is open and put back
  // afterwards. The work text is emptied first, so a picker closed without a choice does not hand
  // over an older text.
  const int mode = g.mode_reglements;
  g.mode_reglements = 0;
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("sel_typr");
  g.mode_reglements = mode;
  const std::string choix = g.texte_travail;
  if (txt::trim(choix).empty()) return false;
  // Debit and credit are joined as plain text, so the amount reads correctly as long as the row
  // fills just one of the two columns.
  g.msg_texte = "Confirmez le transfert du crédit de la ligne " + g1.text_matrix(r, 3) + " : " +
                txt::trim(g1.text_matrix(r, 6)) + txt::trim(g1.text_matrix(r, 7)) + " " + g.devise_libelle +
                " en règlement " + choix + " ?";
  ui::the<doubleoui>().show_modal();
  // g.msg_texte carries the question in and the answer out; anything but an exact "OUI" cancels.
  if (g.msg_texte != "OUI") return false;
  if (const auto res = compte_client::change_reglement(k, g.nb_clients, txt::left(choix, 3));
      !res.ok && !res.erreur.empty())
    message(res.erreur);
  return true;
}

// Moves a credit, or its settlement when `reglement` is true, to another customer's account. The
// result follows the same rule as change_reglement_ligne().
bool comptcli::transfere_ligne(long k, bool reglement, int r) {
  // The picker works with the same globals as this screen. Without putting the number back, the
  // reread below and the transfer could use the customer just picked as the current one.
  const int32_t courant = g.nb_clients;
  const int16_t choix_caisse = g.choix_client_caisse;
  g.choix_client_caisse = 0;
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("lit_cli");
  g.choix_client_caisse = choix_caisse;
  g.nb_clients = courant;
  const std::string choix = g.texte_travail;
  // The picker reads its lines through the card buffer: the current customer goes back into it.
  relit_client();
  if (txt::trim(choix).empty()) return false;
  // The chosen customer's number starts at character 82 of the picker's line; a text without a
  // number there gives 0 and is refused.
  const auto autre = static_cast<int32_t>(txt::val(txt::mid(choix, 82)));
  if (autre < 1) return false;
  const enr_fiche f = GES_CLI::lit_fiche_client(autre);
  g.msg_texte = std::string(reglement ? "Confirmez le transfert du reglement de crédit de "
                                      : "Confirmez le transfert du crédit de ") +
                txt::trim(g1.text_matrix(r, reglement ? 7 : 6)) + " " + g.devise_libelle + " sur le compte client " +
                txt::trim(f.nom) + ", vous devez ensuite aller sur ce compte client vérifier le transfert ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return false;
  relit_client();
  if (const auto res = compte_client::transfere(k, g.nb_clients, autre); !res.ok && !res.erreur.empty())
    message(res.erreur);
  return true;
}

// Asks for the freeze date and amount, offering the stored values, then writes both together. An
// empty answer is written as empty. Input that cannot be used falls back to the stored value, with
// a message for the amount but silently for the date.
void comptcli::fige_compte() {
  using compte_client::date_figeage;
  using compte_client::montant_figeage;
  relit_client();
  const std::string date_avant = lit_sous_champ(g.fiche_client.zone_longue, date_figeage);
  message("Date de figeage ?|" + date_avant, 129);
  std::string date = txt::trim(g.msg_texte);
  if (!date.empty()) {
    const std::string d = DATE2000::normalise_date(date);
    // verifie_date answers -1 for a valid date, the Visual Basic value of True.
    date = DATE2000::verifie_date(d) == -1 ? d : date_avant;
  }
  const std::string montant_avant = lit_sous_champ(g.fiche_client.zone_longue, montant_figeage);
  message("Montant du figeage ?|" + montant_avant, 129);
  std::string somme = txt::trim(g.msg_texte);
  if (!somme.empty()) {
    if (const auto v = txt::nombre_saisi(somme)) {
      somme = compte_client::montant(*v);
    } else {
      message("Le montant ' " + somme + " ' saisi est incorrect !");
      somme = montant_avant;
    }
  }
  if (const auto res = compte_client::ecrit_figeage(g.nb_clients, date, somme, &g.fiche_client); !res.ok) {
    if (!res.erreur.empty()) message(res.erreur);
    return;
  }
  // A full reload is needed, not just an analysis, because charge() is where the freeze date is
  // taken from the card.
  charge();
}

// Stores the final balance on the card before closing. The card is read again first, since the
// buffer is handed to ecrit_solde_du(). If the write is refused the screen stays open, so the
// balance is not lost unnoticed.
void comptcli::fin() {
  set_mouse_pointer(ui::vbArrow);
  relit_client();
  // No final balance was ever worked out (the statement stopped): the card keeps its own.
  const std::string cumul = txt::trim(g2.text_matrix(4, 3));
  if (cumul.empty()) {
    unload();
    return;
  }
  const std::string solde = compte_client::texte_solde_du(txt::val(cumul));
  if (const auto res = compte_client::ecrit_solde_du(g.nb_clients, solde, &g.fiche_client); !res.ok) {
    if (!res.erreur.empty()) message(res.erreur);
    return;
  }
  unload();
}
