/*
 * Shows one quote, lets it be edited and saved, and turns it into a ticket. The screen's controls
 * are the working copy: lit_devis fills them from the quote's records, the edits change them, and
 * ecrit_devis rewrites the records from what they hold. calcul_ttc must follow a change of the
 * lines, because the saved total and the transfer read its captions and its `taux_`. A nonzero
 * ticket number in Text10 means invoiced, which tes_ttt checks before an edit. The quote number,
 * dialog answers and the result for the caller travel through the globals `g`.
 */
#include "till/quotes_pressing/devis01.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/colonnes_grille.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/pointers.h"
#include "till/payment/numero_annule.h"
#include "till/quotes_pressing/devis_transfert.h"
#include "till/quotes_pressing/devismod.h"
#include "till/ticket/ecran_vente.h"

namespace {

using ui::ControlDef;
using ui::Kind;
using etapes::etape;
using boite_message::message;

// The first three digits are the button's place, the number that bouton() switches on: "002" is
// "Valider", which starts the transfer to a ticket.
constexpr const char* kBoutonsDevis01[] = {"000:108:Fin",     "002:124:Valider",  "003:139:Détail",
                                           "004:099:Imprime", "005:129:Annuler",  "006:046:Articles",
                                           "007:103:Clients", "008:124:Valider",  "009:129:Annuler"};
constexpr const char* kFactureDevis01 = "Ce document a été facturé, vous ne pouvez plus le modifier !";
constexpr int kIconeCollerDevis01 = 76;
constexpr int kGaucheTexteDevis01 = devis01::gauche_saisie_texte;
constexpr int kHautTexteDevis01 = devis01::haut_saisie_texte;
constexpr ui::FontDef kTexteDevis01{"Arial", 9.75, true};
constexpr ui::FontDef kChampDevis01{"Arial", 9.75};
constexpr ui::Style kCadreDevis01{.border_style = 1};
constexpr ui::Style kTotalDevis01{.alignment = ui::vbRightJustify, .border_style = 1};

// Columns of the lines grid: reference, label, quantity, unit price, total, family.
enum ColonneDevis01 { kRefDevis01 = 0, kLibDevis01, kQteDevis01, kPrixDevis01, kTotDevis01, kFamDevis01 };

// Built on the first call and kept for later ones, so it must hold nothing that depends on the
// quote being shown.
const std::vector<ControlDef>& table_devis01() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"Label1", 0, Kind::label, 210, 210, 1650, 375, " Date", kTexteDevis01},
        {"Text1", 0, Kind::text_box, 1920, 210, 1800, 375, "", kChampDevis01},
        {"Label2", 0, Kind::label, 210, 660, 1650, 375, " Devis N°", kTexteDevis01},
        {"Text2", 0, Kind::text_box, 1920, 660, 1800, 375, "", kChampDevis01},
        {"Label3", 0, Kind::label, 210, 1080, 1650, 375, " Délai", kTexteDevis01},
        {"Text3", 0, Kind::text_box, 1920, 1080, 1800, 375, "", kChampDevis01},
        {"Label5", 0, Kind::label, 210, 1530, 1650, 375, " Utilisateur", kTexteDevis01},
        {"Combo1", 0, Kind::combo_box, 1920, 1530, 1800, 315, "", kChampDevis01},
        {"Label15", 0, Kind::label, 210, 1980, 1650, 375, " Facturé le", kTexteDevis01},
        {"Text9", 0, Kind::text_box, 1920, 1980, 1800, 375, "", kChampDevis01},
        {"Label4", 0, Kind::label, 3810, 210, 1410, 375, "", kTexteDevis01},
        {"Text4", 0, Kind::text_box, 5280, 210, 2900, 375, "", kChampDevis01},
        {"Label6", 0, Kind::label, 3810, 660, 1410, 375, "", kTexteDevis01},
        {"Text5", 0, Kind::text_box, 5280, 660, 2900, 375, "", kChampDevis01},
        {"Label7", 0, Kind::label, 3810, 1110, 1410, 375, "", kTexteDevis01},
        {"Text6", 0, Kind::text_box, 5280, 1110, 2900, 375, "", kChampDevis01},
        {"Label16", 0, Kind::label, 3810, 1980, 1410, 375, " N° Ticket", kTexteDevis01},
        {"Text10", 0, Kind::text_box, 5310, 1980, 1500, 375, "", kChampDevis01},
        {"Label17", 0, Kind::label, 8460, 300, 1620, 660, "Adresse Complète", kTexteDevis01, "", {.word_wrap = true}},
        {"Label14", 0, Kind::label, 9420, 1470, 660, 300, "", kChampDevis01},
        {"Imagecp", 0, Kind::image, 8490, 1560, 840, 840, "", {}, "", {.stretch = true}},
        {"g1", 0, Kind::grid, 180, 2490, 14895, 6615, "", {"Arial", 9.75}},
        {"Label8", 0, Kind::label, 8910, 9360, 1500, 330, " Total H.T.", kTexteDevis01},
        {"Label9", 0, Kind::label, 10470, 9360, 1700, 330, "", kTexteDevis01, "", kTotalDevis01},
        {"Label10", 0, Kind::label, 8910, 9750, 1500, 330, " Total T.V.A.", kTexteDevis01},
        {"Label11", 0, Kind::label, 10470, 9750, 1700, 330, "", kTexteDevis01, "", kTotalDevis01},
        {"Label12", 0, Kind::label, 8910, 10140, 1500, 330, " Total T.T.C.", kTexteDevis01},
        {"Label13", 0, Kind::label, 10470, 10140, 1700, 330, "", kTexteDevis01, "", kTotalDevis01},
    };
    for (int i = 0; i < 4; ++i)
      v.push_back({"Text7", i, Kind::text_box, 10140, 300 + 450 * i, 4635, 375, "", kChampDevis01, "", kCadreDevis01});
    // Places 3 to 7 run from right to left: place 3 is at 4890 and place 7 at 210.
    const int gauches[] = {4890, 3720, 2550, 1380, 210};  // places 3 to 7
    for (int i = 3; i <= 7; ++i) bouton_prog::ajoute_place_bouton(v, i, gauches[i - 3], 9390);
    bouton_prog::ajoute_place_bouton(v, 2, 7680, 9390);
    bouton_prog::ajoute_place_bouton(v, 0, 14010, 9390);
    // The free-text panel, over the grid; its buttons 8 and 9 inside it.
    v.push_back({"Frame1", 0, Kind::frame, kGaucheTexteDevis01, kHautTexteDevis01, 8400, 7200, "Saisie du texte du devis",
                 kTexteDevis01, "", {.visible = false}});
    // The positions are the form's, not the panel's, hence the panel's corner added to each of
    // them. The constructor attaches these controls to Frame1.
    v.push_back({"Text8", 0, Kind::text_box, kGaucheTexteDevis01 + 180, kHautTexteDevis01 + 360, 8040, 5280, "",
                 kChampDevis01, "", {.border_style = 1, .multi_line = true, .scroll_bars = 2}});
    bouton_prog::ajoute_place_bouton(v, 8, kGaucheTexteDevis01 + 5820, kHautTexteDevis01 + 5880);
    bouton_prog::ajoute_place_bouton(v, 9, kGaucheTexteDevis01 + 7125, kHautTexteDevis01 + 5880);
    return v;
  }();
  return t;
}

// The typed answer of an entry box ("Valider" or Enter); nothing when it was cancelled.
std::optional<std::string> demande_devis01(const std::string& question, const std::string& valeur) {
  // The default answer follows the bar in the question. A cancelled box gives nullopt, whereas an
  // emptied one gives an empty string, which callers take as a real answer that clears the cell.
  message(question + "|" + valeur, 129);
  if (g.msg_reponse != 6 && g.msg_reponse != 1) return std::nullopt;
  return g.msg_texte;
}

// Characters `de` to `de + n - 1` of `texte` replaced by `par` padded or cut to `n`.
std::string remplace_zone_devis01(const std::string& texte, int largeur, int de, int n, const std::string& par) {
  // Padding to the full width first makes every position exist, even in a short text. With "AB",
  // width 5, de 4, n 2 and "X", the result is "AB X ": the zone is replaced and the rest keeps its
  // place.
  const std::string plein = txt::pad_right(txt::left(texte, largeur), largeur);
  return txt::left(plein, de - 1) + txt::pad_right(txt::left(par, n), n) + txt::mid(plein, de + n);
}

}  // namespace

devis01::devis01() : ui::Form("devis01") {
  set_caption("Gestion des Devis");
  move(0, 0, gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_devis01());
  // A click on the button or on its caption leads to the same action, with the place number as
  // argument.
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  g1.on_dbl_click = [this] { double_clic_grille(); };
  Imagecp.on_click = [this] { colle_adresse(); };
  // The text box and the two buttons belong to the panel, so that they appear and disappear with
  // it.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Text8, &bt_prog[8], &im_prog[8], &li_prog[8], &bt_prog[9],
                                                            &im_prog[9], &li_prog[9]})
    c->set_holder(&Frame1);
  const std::pair<ui::Label*, int> libelles[] = {{&Label4, devismod::p_zone_libre_1},
                                                 {&Label6, devismod::p_zone_libre_1 + 1},
                                                 {&Label7, devismod::p_zone_libre_1 + 2}};
  // The label and the parameter number are copied into the handler, since `libelles` no longer
  // exists when the double click comes. The caption is read again after the edit to show the new
  // wording.
  for (const auto& [l, n] : libelles)
    l->on_dbl_click = [this, label = l, r = n] {
      modif_libelle(r);
      label->set_caption(" " + txt::trim(CAIS_INI::lit_parametre(r)));
    };
}

void devis01::bouton(int i) {
  switch (i) {
    case 0: termine_devis(); break;
    case 2: transforme_en_ticket(); break;
    case 3: ouvre_saisie_texte(); break;
    case 4: demande_impression_a4(); break;
    case 5: bascule_effacement_ligne(); break;
    case 6: choisit_article(); break;
    case 7: choisit_client(); break;
    case 8: insere_texte_libre(); break;
    case 9: ferme_saisie_texte(); break;
    default: break;
  }
}

// The order counts: the user list and the empty grid must exist, and the file be opened, before
// lit_devis fills them. The lock comes last because it depends on the ticket number that lit_devis
// puts in Text10.
void devis01::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  Frame1.set_visible(false);
  etape([&] { set_caption("Gestion des " + txt::trim(CAIS_INI::lit_parametre(devismod::p_nom_ecrans))); });
  for (const char* b : kBoutonsDevis01) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([&] { Imagecp.set_picture(ressources().p11[kIconeCollerDevis01].picture()); });
  etape([&] {
    // The list is filled once, so a second load does not double the users.
    if (Combo1.list_count() != 0) return;
    // User u has parameter 209 + u, from 210 to 229, and appears as "07 : name". The first three
    // characters are what the quote stores.
    for (int u = 1; u <= 20; ++u) Combo1.add_item(txt::zeros(u, 2) + " : " + CAIS_INI::lit_parametre(209 + u));
  });
  etape([&] {
    Label4.set_caption(" " + txt::trim(CAIS_INI::lit_parametre(devismod::p_zone_libre_1)));
    Label6.set_caption(" " + txt::trim(CAIS_INI::lit_parametre(devismod::p_zone_libre_1 + 1)));
    Label7.set_caption(" " + txt::trim(CAIS_INI::lit_parametre(devismod::p_zone_libre_1 + 2)));
    Label2.set_caption(" " + txt::trim(CAIS_INI::lit_parametre(devismod::p_nom_document)) + " N°");
  });
  // A file that does not open is reported, and the screen still loads.
  if (!devismod::ouvre_fichier_devis()) message(devismod::erreur());
  etape([&] { lit_tableau(); });
  etape([&] { lit_devis(); });
  verrouille(txt::valeur_saisie(Text10.text()) != 0);
}

// An invoiced quote keeps its header and address as they are; "Fin" saves what is shown.
void devis01::verrouille(bool verrou) {
  // The number and the ticket it became are the program's to write, never typed.
  for (ui::TextBox* t : {&Text2, &Text9, &Text10}) t->set_locked(true);
  // Locked boxes can still be read, and ecrit_devis goes on taking their text. The user list has
  // no such call here and is disabled instead.
  for (ui::TextBox* t : {&Text1, &Text3, &Text4, &Text5, &Text6}) t->set_locked(verrou);
  for (int i = 0; i < 4; ++i) Text7[i].set_locked(verrou);
  Combo1.set_enabled(!verrou);
}

void devis01::lit_tableau() {
  g1.clear();
  g1.set_cols(6);
  // One row more than the lines, for the titles in row 0: line r of the quote is grid row r, which
  // the loops below rely on.
  g1.set_rows(nombre_lignes + 1);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  static constexpr colonnes_grille::Colonne colonnes[] = {
      {"Référence", 1800, ui::flexAlignLeftCenter}, {"Libellé", 0, ui::flexAlignLeftCenter},
      {"Nb", 1200, ui::flexAlignRightCenter},       {"P.Unit", 1200, ui::flexAlignRightCenter},
      {"Total", 1400, ui::flexAlignRightCenter},    {"Fam", 500, ui::flexAlignCenterCenter}};
  colonnes_grille::pose(g1, colonnes, kLibDevis01);
  g1.set_row(1);
  g1.set_col(kLibDevis01);
}

void devis01::lit_devis() {
  Text2.set_text(std::to_string(g.numero_devis));
  // Emptied first, since a new quote may have no header or footer record and would otherwise keep
  // the previous quote's texts.
  for (ui::TextBox* t : {&Text1, &Text3, &Text4, &Text5, &Text6, &Text9, &Text10}) t->set_text("");
  for (int i = 0; i < 4; ++i) Text7[i].set_text("");
  Label14.set_caption("");
  Combo1.set_list_index(-1);
  Combo1.set_text("");
  const devismod::Devis d = devismod::lit_devis(devismod::fichier_devis(), g.numero_devis);
  if (d.a_entete) {
    const enr_devis& e = d.entete;
    Text1.set_text(txt::trim(e.reference));
    // The header text is four zones of 25 characters: the delay, then the three free fields.
    // Padding to 100 keeps the cuts right when the stored text is shorter.
    const std::string texte = txt::pad_right(e.texte, 100);
    Text3.set_text(txt::trim(txt::mid(texte, 1, 25)));
    Text4.set_text(txt::trim(txt::mid(texte, 26, 25)));
    Text5.set_text(txt::trim(txt::mid(texte, 51, 25)));
    Text6.set_text(txt::trim(txt::mid(texte, 76, 25)));
    // "07 " gives user 7, which is item 6 of the list. A blank or out-of-range code leaves the
    // list without a selection.
    const int u = static_cast<int>(txt::val(e.code));
    if (u >= 1 && u <= Combo1.list_count()) Combo1.pick(u - 1);
  }
  if (d.a_pied) {
    const enr_devis& f = d.pied;
    // The footer spreads the address over two fields, two lines of 40 characters in each.
    // Characters 81-90 of the second one hold the invoice date.
    const std::string texte = txt::pad_right(f.texte, 100);
    const std::string suite = txt::pad_right(f.texte_suite, 90);
    Text7[0].set_text(txt::trim(txt::mid(texte, 1, 40)));
    Text7[1].set_text(txt::trim(txt::mid(texte, 41, 40)));
    Text7[2].set_text(txt::trim(txt::mid(suite, 1, 40)));
    Text7[3].set_text(txt::trim(txt::mid(suite, 41, 40)));
    Label14.set_caption(std::to_string(f.numero_client));
    Text9.set_text(txt::mid(suite, 81, 10));
    // In the footer record the amount field holds the ticket number, not a sum. 0 means not
    // invoiced and shows as blank, while 123 shows as "00123".
    const long ticket = std::lround(f.montant);
    Text10.set_text(ticket == 0 ? "" : txt::zeros(ticket, 5));
  }
  int ligne = 0;
  for (const enr_devis& l : d.lignes) {
    if (++ligne > nombre_lignes) break;
    g1.set_text_matrix(ligne, kRefDevis01, txt::trim(l.reference));
    g1.set_text_matrix(ligne, kLibDevis01, txt::trim(l.texte));
    // A zero quantity, price or total is shown as a blank cell, which txt::val reads back as 0, so
    // text-only lines stay clear of figures.
    g1.set_text_matrix(ligne, kQteDevis01, l.quantite != 0 ? formate_montant(l.quantite, "0.00") : "");
    g1.set_text_matrix(ligne, kPrixDevis01, l.prix_unitaire != 0 ? formate_montant(l.prix_unitaire, g.format_montant) : "");
    g1.set_text_matrix(ligne, kTotDevis01, l.montant != 0 ? formate_montant(l.montant, g.format_montant) : "");
    g1.set_text_matrix(ligne, kFamDevis01, txt::trim(l.code));
  }
  if (txt::trim(Text1.text()).empty()) Text1.set_text(dates::today());
  // The totals are worked out again from the lines shown; the amount stored in the header is not
  // used.
  calcul_ttc();
}

// Builds one filling function per record, in the order header "E", footer "F", lines "L", and
// hands them to devismod to rewrite the quote. They read the controls when they run, so the
// controls must stay as they are until that call returns.
bool devis01::ecrit_devis() {
  // An empty first address line gets a dated title, which then stays on screen and in the file.
  if (txt::trim(Text7[0].text()).empty())
    Text7[0].set_text("Devis du " + dates::today() + " à " + dates::hour_minute(dates::now()));
  std::vector<devismod::Remplit> entrees;
  entrees.push_back([this](enr_devis& e) {
    e.type_enr = "E";
    e.reference = Text1.text();
    e.texte = txt::pad_right(txt::left(Text3.text(), 25), 25) + txt::pad_right(txt::left(Text4.text(), 25), 25) +
              txt::pad_right(txt::left(Text5.text(), 25), 25) + txt::pad_right(txt::left(Text6.text(), 25), 25);
    e.code = txt::left(Combo1.text(), 3);
    // Read from the caption, so it is the total of the last calcul_ttc.
    e.montant = txt::val(Label13.caption());
  });
  entrees.push_back([this](enr_devis& e) {
    e.type_enr = "F";
    // Replaces characters 1-80 and leaves the last 20 of the field as the record passed in holds
    // them.
    e.texte = remplace_zone_devis01(e.texte, 100, 1, 80,
                                    txt::pad_right(txt::left(Text7[0].text(), 40), 40) + txt::left(Text7[1].text(), 40));
    std::string suite = remplace_zone_devis01(
        e.texte_suite, 90, 1, 80, txt::pad_right(txt::left(Text7[2].text(), 40), 40) + txt::left(Text7[3].text(), 40));
    const std::string facture = txt::left(Text9.text(), 10);
    // Without an invoice date, characters 81-90 are left as they are. The ticket number next to it
    // goes in the amount field, where lit_devis looks for it.
    if (!facture.empty()) suite = remplace_zone_devis01(suite, 90, 81, txt::len(facture), facture);
    e.texte_suite = suite;
    e.numero_client = static_cast<int32_t>(txt::val(Label14.caption()));
    e.montant = txt::valeur_saisie(Text10.text());
  });
  for (int r = 1; r <= nombre_lignes; ++r) {
    // The label decides whether a line exists: a row without one is not saved, even with a price,
    // and the lines after it move up at the next reading.
    if (txt::trim(g1.text_matrix(r, kLibDevis01)).empty()) continue;
    entrees.push_back([this, r](enr_devis& e) {
      e.type_enr = "L";
      e.reference = g1.text_matrix(r, kRefDevis01);
      e.texte = g1.text_matrix(r, kLibDevis01);
      e.quantite = static_cast<float>(txt::val(g1.text_matrix(r, kQteDevis01)));
      e.prix_unitaire = txt::val(g1.text_matrix(r, kPrixDevis01));
      e.montant = txt::val(g1.text_matrix(r, kTotDevis01));
      e.code = g1.text_matrix(r, kFamDevis01);
    });
  }
  if (devismod::reecrit_devis(devismod::fichier_devis(), g.numero_devis, entrees)) return true;
  message("Le devis n'a pas pu être enregistré : " + devismod::erreur());
  return false;
}

// Sums the lines into the three total captions and rebuilds `taux_`, which the ticket transfer
// reuses. It starts from an empty record, or the taxes would be added again at each call.
void devis01::calcul_ttc() {
  taux_ = CAISSE::CumulTva{};
  double ttc = 0;
  for (int r = 1; r <= nombre_lignes; ++r) {
    const double montant = txt::val(g1.text_matrix(r, kTotDevis01));
    if (montant == 0) continue;
    const std::string famille = g1.text_matrix(r, kFamDevis01);
    // A blank or missing family has no rate: the line is booked at 0 %.
    const int indice = famille.empty() ? -1 : static_cast<unsigned char>(famille[0]) - 65;
    ttc += montant;
    CAISSE::cumule_tva(taux_, indice, montant);
  }
  double ht = 0, tva = 0;
  // The rates met are counted from 1 to nb. Net and tax come from these sums, whereas the gross
  // total is the plain sum of the line totals.
  for (int k = 1; k <= taux_.nb; ++k) {
    ht += taux_.base[k];
    tva += taux_.taxe[k];
  }
  Label9.set_caption(formate_montant(ht, g.format_montant) + " ");
  Label11.set_caption(formate_montant(tva, g.format_montant) + " ");
  Label13.set_caption(formate_montant(ttc, g.format_montant) + " ");
}

// Returns -1 after telling the user that the quote is invoiced, 0 when it may be changed. Callers
// test it first, before they touch a control or open a dialog.
int devis01::tes_ttt() {
  if (txt::valeur_saisie(Text10.text()) == 0) return 0;
  message(kFactureDevis01);
  return -1;
}

void devis01::double_clic_grille() {
  if (tes_ttt() == -1) return;
  const int ligne = g1.row();
  if (ligne >= 1 && ligne <= nombre_lignes) {
    // The mouse pointer is the mode: the question arrow set by "Annuler" makes the next double
    // click erase the line. It is reset before the question is asked, so one click on the button
    // erases one line at most.
    if (ui::screen_pointer() == ui::vbArrowQuestion) {
      ui::set_screen_pointer(ui::vbDefault);
      efface_ligne(ligne);
    } else {
      // A line without a reference is free text: whichever column was clicked, its label is what
      // gets edited.
      const int colonne = txt::trim(g1.text_matrix(ligne, kRefDevis01)).empty() ? kLibDevis01 : g1.col();
      edite_cellule(ligne, colonne);
    }
  }
  // Called after an erasure as well as after an edit, so the captions and `taux_` match the grid
  // before a save or a transfer.
  calcul_ttc();
}

void devis01::efface_ligne(int ligne) {
  message("ON|Confirmez l'effacement de la ligne " + txt::trim(g1.text_matrix(ligne, kLibDevis01)) + " ?", 4);
  if (g.msg_reponse != 6) return;
  for (int r = ligne; r < nombre_lignes; ++r)
    for (int c = 0; c < 6; ++c) g1.set_text_matrix(r, c, g1.text_matrix(r + 1, c));
  for (int c = 0; c < 6; ++c) g1.set_text_matrix(nombre_lignes, c, c == kRefDevis01 ? "n" : "");
}

void devis01::edite_cellule(int ligne, int colonne) {
  const std::string valeur = g1.text_matrix(ligne, colonne);
  // Reads both factors back from the grid, so the new value must be stored before this is called.
  const auto recalcule_total = [&] {
    const double total = txt::val(g1.text_matrix(ligne, kQteDevis01)) * txt::val(g1.text_matrix(ligne, kPrixDevis01));
    g1.set_text_matrix(ligne, kTotDevis01, formate_montant(total, g.format_montant));
  };
  std::optional<std::string> reponse;
  switch (colonne) {
    case kLibDevis01:
      if ((reponse = demande_devis01("Entrez le libellé ?", valeur))) g1.set_text_matrix(ligne, colonne, *reponse);
      break;
    case kQteDevis01:
    case kPrixDevis01:
      reponse = demande_devis01(colonne == kQteDevis01 ? "Entrez la quantité ?" : "Entrez le prix unitaire ?", valeur);
      if (!reponse) break;
      // The value is rounded to two decimals before the total is taken: a quantity of 1.234 at 10
      // is kept as 1.23 and gives 12.30, the product of the figures shown.
      g1.set_text_matrix(ligne, colonne, formate_montant(txt::val(*reponse), "0.00"));
      recalcule_total();
      break;
    case kFamDevis01:
      // Trimmed and raised to capitals because calcul_ttc takes the rate from the first character:
      // " b" must count as "B", index 1.
      if ((reponse = demande_devis01("Entrez la famille ?", valeur)))
        g1.set_text_matrix(ligne, colonne, txt::ucase(txt::trim(*reponse)));
      break;
    // The reference and the total cannot be typed: the first comes from the article, the second
    // from quantity and price.
    default:
      break;
  }
}

void devis01::termine_devis() {
  // The pointer belongs to the whole screen, so the erasing mode is ended here rather than carried
  // to the next form.
  ui::set_screen_pointer(ui::vbDefault);
  ecrit_devis();
  unload();
}

void devis01::bascule_effacement_ligne() {
  if (tes_ttt() == -1) return;
  // A second click on the button leaves the erasing mode without erasing.
  ui::set_screen_pointer(ui::screen_pointer() == ui::vbArrowQuestion ? ui::vbDefault : ui::vbArrowQuestion);
}

void devis01::choisit_client() {
  if (tes_ttt() == -1) return;
  // Emptied so that a list closed without a choice is told apart from an answer left there
  // earlier.
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("lit_cli");
  if (txt::trim(g.texte_travail).empty()) return;
  // The customer number starts at character 82 of the returned text. Text that is no number gives
  // 0 and changes nothing.
  const long numero = std::lround(txt::val(txt::mid(g.texte_travail, 82)));
  if (numero < 1) return;
  g.nb_clients = static_cast<int32_t>(numero);
  if (!GES_CLI::fichier_clients().is_open() && !GES_CLI::ouvre_clients()) return;
  // Records are counted from 1 and customers from 0 in the file, so customer 12 is record 13.
  const enr_fiche c = enr_fiche::read(GES_CLI::fichier_clients(), numero + 1);
  Label14.set_caption(std::to_string(numero));
  const std::string titre = txt::trim(txt::mid(c.zone_compte, compte_fiche::titre.debut, compte_fiche::titre.longueur));
  // The title, when there is one, goes before the name in the same address line. ecrit_devis keeps
  // 40 characters of it.
  Text7[0].set_text((titre.empty() ? "" : titre + " ") + txt::trim(c.nom));
  Text7[1].set_text(txt::trim(c.adresse_1));
  Text7[2].set_text(txt::trim(c.adresse_2));
  Text7[3].set_text(txt::trim(c.adresse_3));
}

// Builds the texts handed to the sales screen from the controls and from `taux_`, without changing
// anything. The number is a parameter because it is the new ticket's, while the quote's own number
// goes into the second line.
std::vector<std::string> devis01::textes_transfert(long numero) const {
  transfert_ticket::EnTete e;
  e.numero_document = numero;
  e.date = dates::today();
  e.carte = Label14.caption();
  // "07 : name" gives "000007". With no user chosen, the added space is all that is read and the
  // result is "000000".
  e.utilisateur = txt::zeros(static_cast<long>(txt::val(txt::left(Combo1.text(), 2) + " ")), 6);
  e.total = Label13.caption();
  e.notes = {"#mmres:", "#noten:", "#gabon:"};
  e.taux = taux_;
  const std::string nom = txt::trim(CAIS_INI::lit_parametre(devismod::p_nom_document));
  // Two heading lines come before the articles: the document's name, "Devis" if the parameter is
  // blank, then its number and date from the fourth character, so "15/03/2024" is printed as
  // "03/2024".
  std::vector<std::string> lignes = {nom.empty() ? "Devis" : nom,
                                     "N°" + txt::trim(Text2.text()) + "/" + txt::mid(Text1.text(), 4)};
  for (int r = 1; r <= nombre_lignes; ++r) {
    const std::string reference = g1.text_matrix(r, kRefDevis01);
    // Lines without a reference stay on the quote and are not sent to the ticket.
    if (txt::trim(reference).empty()) continue;
    // The last part joins price, quantity and reference with the marks "#Q" and " #R", for example
    // "10.00#Q2.00 #R" followed by the reference.
    lignes.push_back(transfert_ticket::ligne_ticket(
        g1.text_matrix(r, kLibDevis01), txt::val(g1.text_matrix(r, kTotDevis01)), g1.text_matrix(r, kFamDevis01),
        g1.text_matrix(r, kPrixDevis01) + "#Q" + g1.text_matrix(r, kQteDevis01) + " #R" + reference));
  }
  return transfert_ticket::textes(e, lignes);
}

void devis01::transforme_en_ticket() {
  if (tes_ttt() == -1) return;
  // A recall over a ticket in progress is refused: the quote would stay invoiced for nothing.
  if (ecran_vente::ticket_en_cours()) return;
  // The same global carries the question to the dialog and its answer back; anything but "OUI"
  // stops before a number is used.
  g.msg_texte = "Confirmer la transformation en ticket/Facture ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;

  // Kept to undo the change on screen if the quote cannot be written.
  const std::string ancien_ticket = Text10.text();
  const std::string ancienne_date = Text9.text();
  const int32_t ancien_numero = g.numero_ticket;
  // The number's power-cut entry is on disk before the number is given: a stop before the ticket
  // reaches the sales screen leaves it to the next start, which voids it.
  std::string erreur;
  const long numero = numero_annule::numero_document(erreur);
  if (numero == 0) {
    message("Aucun numéro de document n'a pu être pris, le devis n'est pas transformé : " + erreur);
    return;
  }
  g.numero_ticket = static_cast<int32_t>(numero);
  // Number and date go into the boxes before the save, because ecrit_devis reads them there: this
  // write is what marks the quote as invoiced.
  Text10.set_text(std::to_string(numero));
  Text9.set_text(dates::today());
  if (!ecrit_devis()) {
    // The boxes and the global number go back to their old values, so the quote is still open to
    // changes and the transfer can be tried again.
    Text10.set_text(ancien_ticket);
    Text9.set_text(ancienne_date);
    g.numero_ticket = ancien_numero;
    return;
  }

  // The quote is invoiced on disk from here: its articles leave the stock as a sale's would.
  std::vector<std::string> refusees;
  for (int r = 1; r <= nombre_lignes; ++r) {
    const std::string reference = txt::trim(g1.text_matrix(r, kRefDevis01));
    if (reference.empty()) continue;
    const int32_t n = GES_ART::cherche_article(reference);
    // A reference that is not in the article file has no stock to lower and is passed over. The
    // others are read at n + 1, as records count from 1.
    if (n < 0) continue;
    const enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    // Character 100 of the article's information zone says whether its stock is kept.
    if (!GES_ART::stock_tenu(txt::mid(a.zone_infos, 100, 1))) continue;
    if (!GES_ART::sortie_stock(n, txt::val(g1.text_matrix(r, kQteDevis01)), &enr_article::date_sortie))
      refusees.push_back(reference);
  }
  if (!refusees.empty()) {
    std::string liste;
    for (const std::string& r : refusees) liste += (liste.empty() ? "" : ", ") + r;
    message("Le stock de ces articles n'a pas pu être mis à jour : " + liste);
  }

  // Comes after the save and the stock, and before the form closes, since the texts are built from
  // its controls.
  transfert_ticket::remet_au_ticket(textes_transfert(numero));
  ui::do_events();
  ui::set_screen_pointer(ui::vbDefault);
  // Tells the caller that the quote became a ticket. It is set last, as the dialogs above share
  // this global.
  g.texte_travail = "OK-TRANS";
  unload();
}
