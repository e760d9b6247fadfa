/*
 * Shows the window that splits a ticket's total over several payment modes, one slot per record of
 * the mode file. Loading builds the controls, fills the slots from any earlier split and only then
 * attaches the handlers. Typing, keypad, payment cards and meal vouchers change either a slot text
 * or a grid row, and `recalcul` derives the paid, remaining and excess amounts from these; the
 * other methods read those captions back, so it has to run after each change. `valide` turns the
 * slots into the split text and the current ticket's payments, while `credit` leaves without a
 * split. Results and exchanges with the other windows go through the globals in `g`.
 */
#include "till/payment/multi_regl.h"

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/gesart.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/keypads/calc_num.h"
#include "common/keypads/calculatrice.h"
#include "common/keypads/pave_tactile.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/vouchers/boncadomod.h"
#include "common/vouchers/places_boutons.h"
#include "till/loyalty/cpcli.h"
#include "till/loyalty/detacartep.h"
#include "till/payment/repartition.h"
#include "till/vouchers/ch_mon.h"
#include "till/ticket/courant.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr int nb = repartition::nombre_modes;
constexpr int lignes_cartes = 20;
constexpr int lignes_tickets = 9;
// Article that must exist before a card is accepted; `recherche_carte` refuses every card when it
// is not found.
constexpr const char* article_carte_multi_regl = "8888880000005";

// Slot 0 as designed; the others are placed from it at loading.
constexpr int slot_gauche = 600;
constexpr int slot_haut = 480;
constexpr int slot_pas_x = 2200;
constexpr int slot_pas_y = 3000;
// A slot whose left would pass this limit starts a new row. From 600 in steps of 2200 the lefts
// are 600, 2800, 5000 and 7200; 9400 is over 9000, so the fifth slot goes back to 600 and down to
// 480 + 3000 = 3480.
constexpr int slot_limite_x = 9000;

constexpr ui::Colour couleur_courant = ui::rgb(255, 128, 128);
constexpr ui::Colour couleur_autres = ui::rgb(255, 224, 192);

constexpr const char* libelles_montants[] = {" Somme due", " Règlements", " Reste du", " Trop Perçu à rendre"};
constexpr const char* consignes[] = {
    "Cliquez sur le mode de règlement et saisissez la somme pour ce mode.",
    "Pour attribuer le solde du règlement, cliquez sur le mode, puis sur (F4) ou appuyez sur le bouton 'Solde'.",
};

// Keys by place, switch 10 off: 1-2-3 on top.
constexpr pave_tactile::Disposition touches_multi_regl = {{
    {1, "1"}, {2, "2"}, {3, "3"}, {12, "C"},    //
    {4, "4"}, {5, "5"}, {6, "6"}, {15, "*"},    //
    {7, "7"}, {8, "8"}, {9, "9"}, {13, "-"},    //
    {0, "0"}, {11, "."}, {10, "Tout Effacer"}, {14, "*"},
}};
constexpr auto pave_multi_regl = pave_tactile::controles_habillables(10560, 2580, touches_multi_regl);

constexpr ui::Style kTransparent{.transparent = true, .word_wrap = true};
constexpr ui::Style kMontant{.back = ui::colour_window, .alignment = ui::vbRightJustify, .border_style = 1};
constexpr ui::Style kCache{.visible = false};

constexpr auto table_multi_regl = [] {
  // The size adds up the blocks below in their order: five controls per slot, eight for the
  // amounts, two instructions, two for the credit frame, three for the card panel, five for the
  // voucher panel, the keypad, and 24 for the eight buttons. Adding a control means raising the
  // sum: the table is built at compile time, so writing past its end does not compile, while too
  // large a sum leaves blank entries at the end.
  std::array<ControlDef, 5 * nb + 8 + 2 + 2 + 3 + 5 + pave_multi_regl.size() + 24> t{};
  size_t i = 0;
  for (int k = 0; k < nb; ++k) {
    // The offsets from the slot's corner used in this loop are repeated in `place_slot`; change
    // both together, or the controls jump when the window loads.
    t[i++] = {"cadre", k, Kind::shape, slot_gauche - 210, slot_haut - 180, 2100, 2400, "", {}, "",
              {.fill_colour = couleur_autres, .border_colour = ui::rgb(128, 64, 0)}};
    t[i++] = {"Image1", k, Kind::image, slot_gauche, slot_haut, 1680, 930, "", {}, "", {.stretch = true}};
    t[i++] = {"code", k, Kind::label, slot_gauche, slot_haut + 990, 1680, 255, "", {"Arial", 9.75, true}, "",
              {.alignment = ui::vbCenter, .transparent = true}};
    t[i++] = {"nom", k, Kind::label, slot_gauche, slot_haut + 1260, 1680, 255, "", {"Arial", 8.25}, "",
              {.alignment = ui::vbCenter, .transparent = true}};
    t[i++] = {"Text1", k, Kind::text_box, slot_gauche, slot_haut + 1590, 1680, 450, "", {"Arial", 14.25, true}, "",
              {.alignment = ui::vbRightJustify}};
  }
  for (int k = 0; k < 4; ++k) {
    t[i++] = {"lib_montant", k, Kind::label, 9840, 240 + 540 * k, 2640, 435, libelles_montants[k],
              {"Arial", 11.25, true}, "", {.transparent = true}};
  }
  t[i++] = {"somme_due", 0, Kind::label, 12600, 240, 2400, 435, "", {"Arial", 14.25, true}, "", kMontant};
  t[i++] = {"reglements", 0, Kind::label, 12600, 780, 2400, 435, "", {"Arial", 14.25, true}, "", kMontant};
  t[i++] = {"reste_du", 0, Kind::label, 12600, 1320, 2400, 435, "", {"Arial", 14.25, true}, "", kMontant};
  t[i++] = {"trop_percu", 0, Kind::label, 12600, 1860, 2400, 435, "", {"Arial", 14.25, true}, "", kMontant};
  t[i++] = {"Label4", 0, Kind::label, 240, 9240, 9000, 255, consignes[0], {"Arial", 9.75}, "", kTransparent};
  t[i++] = {"Label4", 1, Kind::label, 240, 9480, 9000, 255, consignes[1], {"Arial", 9.75}, "", kTransparent};
  t[i++] = {"Frame1", 0, Kind::frame, 9840, 7140, 5280, 1320};
  t[i++] = {"Label6", 0, Kind::label, 9960, 7320, 3840, 855, "Mettre cette somme en crédit sur un compte clients ",
            {"Arial", 9.75, true}, "", kTransparent};
  t[i++] = {"Frame2", 0, Kind::frame, 240, 5970, 9000, 3120, "Règlement par carte de paiement Interne",
            {"Arial", 9.75, true}, "", kCache};
  t[i++] = {"Label7", 0, Kind::label, 360, 6240, 8760, 255, "Cliquez sur 'C.Crédit' pour utiliser une carte de paiement",
            {"Arial", 9.75}, "", {.visible = false, .transparent = true}};
  t[i++] = {"g1", 0, Kind::grid, 360, 6540, 8760, 2430, "", {}, "", kCache};
  t[i++] = {"Frame3", 0, Kind::frame, 240, 5970, 9000, 3120, "Tickets Restaurant", {"Arial", 9.75, true}, "", kCache};
  t[i++] = {"Label8", 0, Kind::label, 360, 6240, 4200, 255, " Montant a ajouter aux Ticket restaurant",
            {"Arial", 9.75, true}, "", {.visible = false, .transparent = true}};
  t[i++] = {"tot_tr", 0, Kind::label, 4680, 6210, 1500, 315, "0.00", {"Arial", 11.25, true}, "",
            {.visible = false, .back = ui::colour_window, .alignment = ui::vbRightJustify, .border_style = 1}};
  t[i++] = {"Label9", 0, Kind::label, 360, 8760, 8760, 255,
            "Cliquez sur le bouton 'Ticket.R' et passez le ticket devant le code barre", {"Arial", 9.75}, "",
            {.visible = false, .transparent = true}};
  t[i++] = {"g3", 0, Kind::grid, 360, 6600, 8760, 2100, "", {}, "", kCache};
  for (const auto& d : pave_multi_regl) t[i++] = d;
  // 0 "C.Crédit", 1 "Solde", 2 "Ticket.R", 3 "Crédit" (in its frame), 4 "Valider", 5 "Calc",
  // 6 "Effacer", 7 "Client".
  constexpr int gauches[] = {240, 1440, 2640, 13920, 13920, 3840, 5040, 6240};
  // Button 3 is set at 7260 to fall inside `Frame1`, which spans 7140 to 8460; the others share
  // the row at 9840.
  for (int k = 0; k < 8; ++k)
    for (const auto& d : places_boutons::place(k, gauches[k], k == 3 ? 7260 : 9840)) t[i++] = d;
  return t;
}();

using boite_message::message;

std::string montant_multi_regl(double v) { return formate_montant(v, g.format_montant); }
// A number shown or typed, read back at the precision of the amount format.
double lu(const std::string& texte) { return txt::val(montant_multi_regl(txt::val(texte))); }
int decimales() { return CAISSE::decimales_format(g.format_montant); }

}  // namespace

multi_regl::multi_regl() : ui::Form("multi_regl") {}

void multi_regl::load() {
  set_caption("Gestion des Règlements");
  set_key_preview(true);
  apply(table_multi_regl);
  abandonnee = false;
  courant_ = 0;
  slot_tir_ = -1;
  // The caller's request is read here, at loading, because the same global later carries the text
  // exchanged with the calculator, card and voucher steps.
  if (g.texte_travail == "#NOTCHCRED#") Frame1.set_visible(false);
  gesecra::plein_ecran(*this);
  gesecra::applique_couleurs(*this);
  // With `sans_paiements_differes` both switches count as 0, so neither the card panel nor the
  // voucher panel appears and their buttons are not drawn.
  switch_114_ = sans_paiements_differes ? 0 : m_switchi::lit_switch(114);
  switch_134_ = sans_paiements_differes ? 0 : m_switchi::lit_switch(134);
  for (std::string_view b : {"004:124:Valider", "005:003:Calc", "006:133:Effacer"}) bouton_prog::affiche_bouton_prog(*this, b);
  prepare_cartes();
  pave_tactile::habille_pave(*this);
  // Key 14 has no action in `touche_pave`, so its label and its background are both hidden.
  Label17[14].set_visible(false);
  ifondc[14].set_visible(false);
  somme_due.set_caption(montant_multi_regl(g.total_ticket));
  charge_modes();

  // Needs `codes_`, filled by `charge_modes` just above. The first "TIR" slot becomes the current
  // one; when no mode has that code, slot 0 stays current.
  if (g.demande_ticket_resto == "#TIR#")
    for (int i = 0; i < nb; ++i)
      if (codes_[i] == "TIR") {
        courant_ = i;
        Text1[i].set_focus();
        select_regl();
        break;
      }
  const auto entrees = repartition::preremplissage(codes_, g.repartition_reglement);
  // A slot with nothing in the earlier split is left as it is, so a new ticket opens with blank
  // entries.
  for (int i = 0; i < nb; ++i)
    if (!entrees[i].empty()) Text1[i].set_text(entrees[i]);
  // The same value makes `credit` return at once, so hiding the frame and refusing the action go
  // together.
  if (g.reglement_credit_en_cours == -1) Frame1.set_visible(false);
  select_regl();
  recalcul();

  if (switch_114_ != 0) {
    bouton_prog::affiche_bouton_prog(*this, "000:013:C.Crédit");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame2, &Label7, &g1}) {
      c->set_visible(true);
      c->zorder(0);
    }
    bouton_prog::affiche_bouton_prog(*this, "007:102:Client");
  }
  // The voucher panel covers the same area as the card panel. It is shown and raised after it, so
  // it is the one in front when both switches are on. Without a "TIR" slot there is nowhere to put
  // the voucher total, and the panel stays hidden.
  if (switch_134_ == 1 && slot_tir_ >= 0) {
    Frame3.move(240, 5970);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame3, &Label8, &tot_tr, &Label9, &g3}) {
      c->set_visible(true);
      c->zorder(0);
    }
    prepare_tickets();
    bouton_prog::affiche_bouton_prog(*this, "002:020:Ticket.R");
  }
  bouton_prog::affiche_bouton_prog(*this, "001:006:Solde");
  // The credit button lives in its frame: hidden with it.
  if (Frame1.visible()) bouton_prog::affiche_bouton_prog(*this, "003:100:Crédit");

  // Attached last, once the codes, switches and grids that the handlers read are in place.
  auto courant = [this](int i) { rend_courant(i); };
  Image1.on_click = courant;
  code.on_click = courant;
  nom.on_click = courant;
  Text1.on_click = courant;
  Text1.on_dbl_click = [this](int i) {
    rend_courant(i);
    Text1[i].set_text(reste_du.caption());
    recalcul();
  };
  Text1.on_got_focus = [this](int i) { normalise(i); };
  Text1.on_lost_focus = [this](int i) { normalise(i); };
  // Only the first entry watches for a card number; `entree_slot_0` decides whether the text is
  // one.
  Text1.on_key_press = [this](int i, int& k) {
    if (i == 0) entree_slot_0(k);
  };
  Label17.on_click = [this](int i) { touche_pave(i); };
  ifondc.on_click = [this](int i) { touche_pave(i); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  g1.on_click = [this] { clic_cartes(); };
  g3.on_click = [this] { clic_tickets(); };
}

// Slots 1 to 11 with a blank code are stored as "DIV"; the mode file stays open.
void multi_regl::charge_modes() {
  const CAISSE::OuvertureModes ouverture = CAISSE::ouvre_modes_reglement();
  if (!ouverture.message.empty()) message(ouverture.message);
  recfile::File& f = CAISSE::fichier_modes_reglement();
  int gauche = slot_gauche, haut = slot_haut;
  for (int i = 0; i < nb; ++i) {
    // Slot i is record i + 2, for example slot 3 is record 5. Slot 0 is read directly, so its code
    // is taken as stored, even when blank.
    const std::string octets = i >= 1 ? CAISSE::lit_mode_divers(i + 2) : f.read(i + 2);
    const std::string enr = enr_mode_reglement::decode(octets).texte();
    codes_[i] = txt::left(enr, 3);
    if (i > 0) {
      gauche += slot_pas_x;
      if (gauche > slot_limite_x) {
        gauche = slot_gauche;
        haut += slot_pas_y;
      }
    }
    place_slot(i, gauche, haut);
    // The picture follows the slot number, padded to two digits, and not the mode's code: slot 3
    // looks for "mr_regl_03.gif", slot 11 for "mr_regl_11.gif". Reordering the modes therefore
    // means reordering the pictures.
    const std::string image = fichier_donnees("mr_regl_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".gif");
    if (recfile::exists_at_least(recfile::resolve(image), 1)) Image1[i].load_picture(recfile::resolve(image));
    code[i].set_caption(codes_[i]);
    nom[i].set_caption(txt::trim(txt::mid(enr, 5, 25)));
    // Remembers where `recalcul` writes the voucher total. If several modes carry this code, the
    // last one is kept; -1 from `load` means there is none.
    if (codes_[i] == "TIR") slot_tir_ = i;
  }
}

void multi_regl::place_slot(int i, int gauche, int haut) {
  cadre[i].move(gauche - 210, haut - 180);
  Image1[i].move(gauche, haut);
  code[i].move(gauche, haut + 990);
  nom[i].move(gauche, haut + 1260);
  Text1[i].move(gauche, haut + 1590);
}

void multi_regl::prepare_cartes() {
  g1.set_rows(lignes_cartes + 1);
  // Only the first six columns have a title. Column 8 holds the card's index in the card file,
  // which `clic_cartes` uses to read the card again and `valide` passes on with the payment.
  g1.set_cols(15);
  g1.set_fixed_cols(0);
  g1.set_row(0);
  g1.set_col(0);
  constexpr const char* titres[] = {"Carte", "Type / Nom", "Dispo", "Payer", "Info", "Supp"};
  constexpr int largeurs[] = {2000, 0, 1000, 1000, 600, 600};
  for (int c = 0; c < 6; ++c) {
    g1.set_text_matrix(0, c, titres[c]);
    g1.set_col_alignment(c, ui::flexAlignCenterCenter);
    if (c != 1) g1.set_col_width(c, largeurs[c]);
  }
  // The name column, given width 0 in the list above, takes what the others leave: at the designed
  // width of 8760 that is 8760 - 280 - 5200 = 3280. Changing a width in the list means changing it
  // here too.
  g1.set_col_width(1, g1.width() - 280 - 2000 - 1000 - 1000 - 600 - 600);
}

void multi_regl::prepare_tickets() {
  g3.clear();
  g3.set_rows(lignes_tickets + 1);
  g3.set_cols(15);
  g3.set_fixed_cols(0);
  g3.set_row(0);
  g3.set_col(0);
  constexpr const char* titres[] = {"N° Ticket", "Montant", "Validité", "Supp"};
  for (int c = 0; c < 4; ++c) g3.set_text_matrix(0, c, titres[c]);
  g3.set_col_width(1, 1500);
  g3.set_col_width(2, 1500);
  g3.set_col_width(3, 600);
  g3.set_col_alignment(0, ui::flexAlignCenterCenter);
  g3.set_col_alignment(1, ui::flexAlignRightCenter);
  g3.set_col_alignment(2, ui::flexAlignRightCenter);
  g3.set_col_alignment(3, ui::flexAlignCenterCenter);
  for (int c = 0; c < 3; ++c) g3.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  // The ticket number takes the remaining width, 4880 when the grid has its designed 8760.
  g3.set_col_width(0, g3.width() - 280 - 1500 - 1500 - 600);
}

void multi_regl::select_regl() {
  for (int i = 0; i < nb; ++i) cadre[i].set_fill_colour(i == courant_ ? couleur_courant : couleur_autres);
}

// The current slot is the target of the keypad, "Solde" and the calculator. It is kept apart from
// the keyboard focus, which this method does not move.
void multi_regl::rend_courant(int i) {
  courant_ = i;
  select_regl();
}

double multi_regl::valeur(int i) const { return lu(Text1[i].text()); }

// Sums the "Payer" column; blank rows count as 0. The test on `rows()` keeps the loop inside the
// grid whatever its size.
double multi_regl::total_cartes() const {
  double t = 0;
  for (int r = 1; r <= lignes_cartes && r < g1.rows(); ++r) t += lu(g1.text_matrix(r, 3));
  return t;
}

// Works out all the totals again from the slots and both grids, so it can be called at any time
// and in any number. With 50.00 due, 30.00 in a slot and 25.00 on a card, 55.00 is paid: the
// remainder is -5.00, shown as 0.00 left and 5.00 in excess. With 40.00 paid, 10.00 is left and
// the excess is blank.
void multi_regl::recalcul() {
  if (switch_134_ != 0 && slot_tir_ >= 0) {
    double tickets = 0;
    for (int r = 1; r <= lignes_tickets && r < g3.rows(); ++r) tickets += lu(g3.text_matrix(r, 1));
    tot_tr.set_caption(montant_multi_regl(tickets));
    // While vouchers are listed their total replaces whatever the slot holds. With none listed the
    // text is kept, so an amount can also be typed by hand.
    if (tickets != 0) Text1[slot_tir_].set_text(montant_multi_regl(tickets));
  }
  double paye = total_cartes();
  for (int i = 0; i < nb; ++i) paye += valeur(i);
  // Without this rounding, the binary remains of adding decimals could leave a tiny negative
  // remainder on a ticket paid exactly, and take the excess branch.
  paye = money::round(paye, decimales());
  reglements.set_caption(montant_multi_regl(paye));
  const double reste = money::round(lu(somme_due.caption()) - paye, decimales());
  reste_du.set_caption(montant_multi_regl(reste));
  if (reste >= 0) {
    // A blank excess reads back as 0 in `valide`, which then skips the change window.
    trop_percu.set_caption("");
  } else {
    trop_percu.set_caption(montant_multi_regl(-reste));
    reste_du.set_caption(montant_multi_regl(0));
  }
}

// Runs when an entry gains or loses the focus: the text is rewritten in the amount format, an
// entry worth 0 becomes blank, and the totals catch up with what was typed straight into the box.
void multi_regl::normalise(int i) {
  const double v = valeur(i);
  Text1[i].set_text(v == 0 ? "" : montant_multi_regl(v));
  recalcul();
}

// Clears the slots only. Cards stay in their grid and still count as paid, and listed vouchers are
// written back to their slot by `recalcul`.
void multi_regl::efface() {
  for (int i = 0; i < nb; ++i) Text1[i].set_text("");
  recalcul();
}

void multi_regl::solde() {
  // Text typed straight into a box may not be counted yet, so the remainder is refreshed before it
  // is used.
  recalcul();
  // The remainder already allows for this slot's amount. With 50.00 due and 20.00 here, 30.00 is
  // left; writing 30.00 over the 20.00 would leave 20.00 unpaid.
  if (valeur(courant_) != 0) {
    message(
        "Vous avez deja un règlement sur ce mode, vous ne pouvez pas demander le solde sur ce mode de règlement, "
        "effacez et recommencez votre repartition !");
    return;
  }
  Text1[courant_].set_text(montant_multi_regl(lu(reste_du.caption())));
  recalcul();
}

void multi_regl::calculatrice() {
  // Emptied first, so that a calculator closed without a result leaves the slot unchanged.
  g.texte_travail.clear();
  ui::the<calc_num>().show_modal();
  if (!txt::trim(g.texte_travail).empty()) Text1[courant_].set_text(g.texte_travail);
  recalcul();
}

void multi_regl::credit() {
  if (g.reglement_credit_en_cours == -1) return;
  // Credit is all or nothing: the paid total, cards included, must be 0. Otherwise the message
  // explains why and the slots are cleared.
  if (lu(reglements.caption()) == 0) {
    g.code_reglement_special = "CRE";
    unload();
    return;
  }
  message(
      "Vous ne pouvez pas enregistrer un crédit partiel sur un ticket, mettez la somme totale en 'crédit client' et "
      "enregistrez aussitôt aprés le règlement d'une partie de ce crédit avec la touche <F6> 'règlement de crédit'");
  efface();
}

// Checks first, then settles any excess, then writes the split and closes. Each refusal returns
// with the window still open, so the entries can be corrected and validated again.
void multi_regl::valide() {
  for (int i = 0; i < nb; ++i)
    if (txt::len(txt::trim(Text1[i].text())) > 9) {
      Text1[i].set_text("");
      message("Mauvaise saisie !");
      return;
    }
  // Rebuilt at each attempt, so a validation that was refused and then repeated does not list a
  // card twice.
  g.cartes_paiement_utilisees.clear();
  for (int r = 1; r <= lignes_cartes && r < g1.rows(); ++r)
    if (!txt::trim(g1.text_matrix(r, 0)).empty())
      g.cartes_paiement_utilisees += repartition::item_carte(txt::trim(g1.text_matrix(r, 0)), g1.text_matrix(r, 3),
                                                             g1.text_matrix(r, 8));
  if (!g.cartes_paiement_utilisees.empty()) {
    message(
        "Vous avez sélectionné une répartition qui comprend une carte de paiement, ce paiement ne pourra êre "
        "modifié ni annulé, confirmez ce règlement ?",
        4);
    if (g.msg_reponse != 6) return;
  }
  g.reglement_credit_en_cours = 0;
  recalcul();
  // Both sides are read at the displayed precision. An exact payment passes, and only a shortfall
  // stops here.
  if (lu(somme_due.caption()) > lu(reglements.caption())) {
    message("Vous devez complèter le règlement !");
    return;
  }
  // Emptied before the choice, so that a line prepared by an earlier attempt cannot stay with a
  // ticket that no longer needs it.
  g.ligne_trop_percu.clear();
  const double exces = lu(trop_percu.caption());
  if (exces > 0) {
    // `ch_mon` gets the excess through this global and answers in `g.choix_trop_percu`; a choice
    // other than the three handled below returns to the entries.
    g.montant_travail = exces;
    ui::the<ch_mon>().show_modal();
    const std::string choix = g.choix_trop_percu;
    if (choix == "AV" || choix == "TP") {
      const std::string reference = choix == "AV" ? "8888880000004" : "8888880000006";
      const int32_t n = GES_ART::cherche_article(reference);
      if (n > 0 && gesart::ouvre_fichier_articles()) {
        // Article n is stored in record n + 1, the same shift as for the customers and cards read
        // below.
        g.fiche_article = enr_article::read(gesart::fichier_articles(), n + 1);
        g.ligne_trop_percu = repartition::ligne_trop_percu(g.fiche_article, exces, reference);
        // The excess becomes a line of the ticket, so the total rises with it and still equals the
        // split: 50.00 due and 60.00 paid give a 10.00 line and a total of 60.00.
        g.total_ticket = money::round(g.total_ticket + exces, decimales());
      }
    } else if (choix == "ES") {
      // The change goes back in cash: on the slot of the cash mode, wherever the mode file put it.
      int especes = -1;
      for (int i = 0; i < nb && especes < 0; ++i)
        if (codes_[i] == "ESP") especes = i;
      if (especes < 0) {
        message(
            "Aucun mode de règlement 'ESP' (espèces) dans les modes de règlement : la monnaie ne peut pas être "
            "rendue en espèces, choisissez un autre traitement du trop perçu !");
        return;
      }
      g.texte_rendu_especes = repartition::texte_rendu_especes(exces);
      // The change is taken off the cash slot so that the split adds up to the amount due. With
      // 50.00 due, 60.00 in cash becomes 50.00; 60.00 all in another mode leaves cash at -10.00, a
      // negative amount that is kept in the split.
      Text1[especes].set_text(montant_multi_regl(valeur(especes) - exces));
    } else {
      return;
    }
  }
  set_mouse_pointer(0);
  repartition::Valeurs valeurs{};
  // Read only now, after the cash slot may have been lowered by the change.
  for (int i = 0; i < nb; ++i) valeurs[i] = valeur(i);
  g.repartition_reglement = repartition::texte(codes_, valeurs);
  // Emptied before the loop, so validating replaces the ticket's payments instead of adding to
  // them. Slots at 0 are left out, negative ones are kept.
  ticket::courant().vide_reglements();
  for (int i = 0; i < nb; ++i)
    if (valeurs[i] != 0) ticket::courant().ajoute_reglement(txt::trim(codes_[i]), valeurs[i]);
  // Marks a ticket settled by a split. Closing through `unload` keeps this code, because
  // `query_unload` clears it only for the close box.
  g.code_reglement_special = "#M#";
  g.reglement_credit_en_cours = 0;
  unload();
}

void multi_regl::bouton(int index) {
  switch (index) {
    case 0: lit_carte(); break;
    case 1: solde(); break;
    case 2: lit_ticket_resto(); break;
    case 3: credit(); break;
    case 4: valide(); break;
    case 5: calculatrice(); break;
    case 6: efface(); break;
    case 7: carte_client(); break;
    default: break;
  }
}

void multi_regl::touche_pave(int index) {
  if (index >= 0 && index <= 9) ajoute_caractere(std::to_string(index));
  else if (index == 11) ajoute_caractere(".");
  else if (index == 12) retire_caractere();
  else if (index == 10) efface();
  else if (index == 15 && txt::instr(Text1[courant_].text(), "-") == 0) {
    // The sign goes in front of what is already typed, "12" becoming "-12", and a second press
    // changes nothing.
    Text1[courant_].set_text("-" + Text1[courant_].text());
    recalcul();
  }
}

// Each key keeps "Règlements" and "Reste du" up to date, so that "Solde" gives the real remainder.
void multi_regl::ajoute_caractere(const std::string& c) {
  Text1[courant_].set_text(Text1[courant_].text() + c);
  recalcul();
}

void multi_regl::retire_caractere() {
  const std::string t = Text1[courant_].text();
  if (!t.empty()) Text1[courant_].set_text(txt::left(t, txt::len(t) - 1));
  recalcul();
}

// Closed by its close box (or Escape) the window pays nothing: the caller keeps the ticket.
void multi_regl::query_unload(int& cancel, int mode) {
  (void)cancel;
  // `valide` and `credit` close the window themselves after setting the payment code; without this
  // test their result would be wiped.
  if (mode != ui::vbFormControlMenu) return;
  g.code_reglement_special.clear();
  abandonnee = true;
}

void multi_regl::form_key_down(int& key_code, int shift) {
  (void)shift;
  if (key_code == ui::vbKeyLeft || key_code == ui::vbKeyRight || key_code == ui::vbKeyUp || key_code == ui::vbKeyDown) {
    const int suivant = repartition::slot_fleche(courant_, key_code);
    // The key is cancelled so that the focused text box does not also move its cursor.
    key_code = 0;
    if (suivant != courant_) rend_courant(suivant);
  } else if (key_code == ui::vbKeyF1 + 3) {
    key_code = 0;
    solde();
  }
}

// The form sees each key before the focused box. Those it handles are cancelled and go to the
// current slot, otherwise the character would be entered twice; the others, such as "-", pass on
// to the box.
void multi_regl::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    user_close();
    return;
  }
  // With the card panel in use, keys are left to the focused box, so that a card number can be
  // typed or scanned there and its Enter reaches `entree_slot_0`. Escape is handled before this
  // and works in both cases.
  if (switch_114_ != 0) return;
  const int k = key_ascii;
  if (k == ui::vbKeyReturn) {
    key_ascii = 0;
    valide();
  } else if ((k >= '0' && k <= '9') || k == '.') {
    key_ascii = 0;
    ajoute_caractere(std::string(1, static_cast<char>(k)));
  } else if (k == ui::vbKeyBack || k == 'C' || k == 'c') {
    key_ascii = 0;
    retire_caractere();
  }
}

// Enter in the first entry with the card panel in use: a 13-character code starting "99" is a card.
void multi_regl::entree_slot_0(int& key_ascii) {
  if (key_ascii != ui::vbKeyReturn || switch_114_ == 0) return;
  key_ascii = 0;
  const std::string saisie = txt::trim(Text1[0].text());
  if (txt::len(saisie) != 13 || txt::left(saisie, 2) != "99") return;
  g.saisie = repartition::numero_carte(saisie);
  // Cleared before the search, as the 13 digits would otherwise be added up as an amount by the
  // next `recalcul`.
  Text1[0].set_text("");
  utilise_carte_credit();
}

void multi_regl::lit_carte() {
  // Stricter than the panel's display: the panel is shown for any value other than 0, but the
  // button reads a card only for 1.
  if (switch_114_ != 1) return;
  message("Passez le lecteur de code barre sur la carte de paiement ?", 1129);
  const std::string reponse = txt::trim(g.msg_texte);
  if (reponse.empty()) return;
  g.saisie = repartition::numero_carte(reponse);
  utilise_carte_credit();
}

// Does nothing when no `lit_cli` function is set or when it returns no customer. The number read
// from character 82 on is handed to `cpcli`, which gives back the chosen card in
// `g.texte_travail`.
void multi_regl::carte_client() {
  const std::string client = lit_cli ? lit_cli() : "";
  if (client.empty()) return;
  g.valeur_travail = txt::val(txt::mid(client, 82));
  ui::the<cpcli>().show_modal();
  if (g.texte_travail.empty()) return;
  g.saisie = repartition::numero_carte(g.texte_travail);
  utilise_carte_credit();
}

void multi_regl::lit_ticket_resto() {
  message("Passez le lecteur de code barre sur le ticket restaurant ?", 1129);
  g.texte_travail = txt::trim(g.msg_texte);
  // `analyse_ticet` reads fixed positions up to character 24, so any other length is refused
  // before it is called.
  if (txt::len(g.texte_travail) == 24) {
    analyse_ticet();
    g.texte_travail.clear();
  } else {
    message("Ticket non reconnu !");
  }
}

// Common end of the three ways to give a card, all passing its number in `g.saisie`. A card
// already listed is refused because its balance is not lowered by this window: a second use would
// be checked against the full balance again. The number is cleared in every case.
void multi_regl::utilise_carte_credit() {
  bool deja = false;
  for (int r = 1; r <= lignes_cartes && r < g1.rows(); ++r)
    if (txt::trim(g1.text_matrix(r, 0)) == txt::trim(g.saisie) && !txt::trim(g.saisie).empty()) deja = true;
  if (deja) message("Vous ne pouvez pas utiliser la même carte deux fois !");
  else recherche_carte();
  g.saisie.clear();
}

// Finds the card, checks it, then asks for the amount. The grid is changed only after the last
// check, so a refusal leaves the payments as they were, though `g.bon` stays on the card found.
void multi_regl::recherche_carte() {
  if (!boncadomod::ouvre_bons_cadeaux()) {
    message("Le fichier des cartes \"" + std::string(boncadomod::nom_bons) + "\" ne peut pas être ouvert : " +
            boncadomod::fichier_bons().error());
    return;
  }
  recfile::File& f = boncadomod::fichier_bons();
  const std::string numero = repartition::numero_carte(g.saisie);
  int32_t index = 0;
  // Searches card by card and stops at the first match; card k is in record k + 1.
  for (int32_t k = 1; k <= g.nb_bons; ++k) {
    const enr_bon b = enr_bon::read(f, k + 1);
    if (b.code == numero) {
      g.bon = b;
      index = k;
      break;
    }
  }
  if (index == 0) {
    message("Carte " + txt::trim(numero) + " inconnue : elle n'est pas dans le fichier des cartes !");
    return;
  }
  if (g.bon.etat == 0) {
    message("Cette carte n'est pas validée !");
    return;
  }
  if (lit_sous_champ(g.bon.zone_bon, zone_bon::module) != "#CP#") {
    message("Ce n'est pas une carte de paiement valide !");
    return;
  }
  // Both dates are compared as keys, and the card is still accepted on its last day.
  if (dates::key(dates::now().date) > repartition::cle_validite(g.bon.date_echeance)) {
    message(std::string("Date limite dépassée, ") + "cette carte" + " est valable jusqu'au " + g.bon.date_echeance);
    return;
  }
  if (g.bon.solde <= 0) {
    message("Le crédit de cette carte est épuisé !");
    ui::the<detacartep>().show_modal();
    return;
  }
  // A card use that the booking after the window could not record is refused here.
  if (GES_ART::cherche_article(article_carte_multi_regl) <= 0) {
    message(std::string("L'article \"") + article_carte_multi_regl +
            "\" (Remise carte de paiement) n'existe pas : le paiement par carte ne peut pas être enregistré, "
            "créez-le avant d'utiliser une carte !");
    return;
  }
  const double reste = lu(reste_du.caption());
  // Proposes the smaller of the two: a balance of 20.00 with 35.00 left gives 20.00, a balance of
  // 80.00 gives 35.00. When nothing is left the proposal is 0, which the next test refuses, so a
  // ticket already covered takes no card.
  const double propose = g.bon.solde < reste ? g.bon.solde : reste;
  message("Entrez le montant à régler avec cette carte ?|" + montant_multi_regl(propose), 1129);
  const double paye = lu(g.msg_texte);
  if (paye <= 0) {
    message("Montant nul ou négatif incorrect !");
    return;
  }
  if (paye > reste) {
    message("Montant supérieur au solde à payer !");
    return;
  }
  // The balance is brought to the displayed precision like the amount typed, so that accepting the
  // proposed balance is not refused for decimals that do not show.
  if (paye > lu(montant_multi_regl(g.bon.solde))) {
    message("Montant supérieur au solde de la carte !");
    return;
  }

  // The new card goes in row 1 and the last row is dropped, which keeps the number of rows
  // constant.
  g1.add_item("", 1);
  g1.remove_item(g1.rows() - 1);
  std::string libelle = txt::trim(g.bon.nom);
  // The customer's name is an addition only: when the card has no customer or the customer file
  // does not open, the card's own name stands alone.
  if (g.bon.numero_client != 0 && GES_CLI::ouvre_clients())
    libelle += "\n(" + txt::trim(enr_fiche::read(GES_CLI::fichier_clients(), g.bon.numero_client + 1).nom) + ")";
  const std::string textes[] = {txt::trim(numero), libelle, montant_multi_regl(g.bon.solde), montant_multi_regl(paye)};
  for (int c = 0; c < 4; ++c) {
    g1.set_text_matrix(1, c, textes[c]);
    ui::Font police = g1.font();
    police.size = c < 2 ? 11 : 14;
    g1.set_cell_font(1, c, police);
  }
  g1.set_cell_picture(1, 4, images::icone_bouton(13));
  g1.set_cell_picture(1, 5, images::icone_bouton(133));
  g1.set_text_matrix(1, 8, std::to_string(index));
  recalcul();
}

void multi_regl::analyse_ticet() {
  const std::string ticket = g.texte_travail;
  int libre = 0;
  // Rows are filled from the top without gaps, so the first blank one ends the search for a
  // duplicate and is also the row to use.
  for (int r = 1; r <= lignes_tickets; ++r) {
    const std::string deja = g3.text_matrix(r, 0);
    if (deja == ticket) {
      message("Ticket déja comptabilisé !");
      return;
    }
    if (deja.empty()) {
      libre = r;
      break;
    }
  }
  if (libre == 0) {
    recalcul();
    message("La liste des tickets restaurant est pleine (" + std::to_string(lignes_tickets) +
            " tickets) : ce ticket n'est pas compté !");
    return;
  }
  // The ticket carries only the last digit of its year; the first three come from today's date. In
  // 2024 a ticket ending in "5" shows 2025.
  const std::string annee = txt::left(std::to_string(dates::now().date.year), 3);
  g3.set_text_matrix(libre, 0, ticket);
  // Characters 12 to 16 are the amount in hundredths: "00850" gives 8.50. `recalcul` reads it back
  // from this cell.
  g3.set_text_matrix(libre, 1, montant_multi_regl(txt::val(txt::mid(ticket, 12, 5)) / 100) + " ");
  g3.set_text_matrix(libre, 2, annee + txt::mid(ticket, 24, 1));
  g3.set_cell_picture(libre, 3, images::icone_bouton(133));
  g3.set_cell_alignment(libre, 3, ui::flexAlignCenterCenter);
  recalcul();
}

void multi_regl::clic_cartes() {
  const int r = g1.row(), c = g1.col();
  if (r < 1 || r > lignes_cartes || txt::trim(g1.text_matrix(r, 1)).empty()) return;
  if (c == 5) {
    message("ON|Confirmez la suppression de cette carte ?", 4);
    if (g.msg_reponse != 6) return;
    // The blank row added at the end makes up for the one removed, so the grid keeps its size.
    g1.remove_item(r);
    g1.add_item("");
    recalcul();
  } else if (c == 4) {
    const int32_t index = static_cast<int32_t>(txt::val(g1.text_matrix(r, 8)));
    if (index == 0 || !boncadomod::ouvre_bons_cadeaux()) return;
    // The card is read again from its record, since `g.bon` may hold another card looked up after
    // this one.
    g.bon = enr_bon::read(boncadomod::fichier_bons(), index + 1);
    ui::the<detacartep>().show_modal();
  }
}

void multi_regl::clic_tickets() {
  const int r = g3.row();
  if (g3.col() != 3 || r < 1 || r > lignes_tickets || g3.text_matrix(r, 0).empty()) return;
  message("ON|Confirmez l'annulation de la ligne ?", 4);
  if (g.msg_reponse != 6) return;
  // Removing the row moves the following ones up, which keeps the list without gaps as
  // `analyse_ticet` requires; the blank row restores the count.
  g3.remove_item(r);
  g3.add_item("");
  recalcul();
}
