/*
 * Loads a customer order into a form, lets the user drop lines and edit the customer fields, and
 * rebuilds the order text from what is left. charge() splits the handed-over list in two: tagged
 * values go to the text boxes, goods and totals to the hidden List1. The grid is a redrawn view of
 * List1 whose rows carry the List1 index they came from, so maj_tableau() has to follow a change
 * to that list. Nothing goes back to the ticket before valide_correction(), though a deletion is
 * written to the event journal as soon as it is confirmed.
 */
#include "till/held_tickets/edit_com.h"

#include <algorithm>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/dialogs/ch_date.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/clavv.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/integrity/Modclclry.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/held_tickets/attente.h"
#include "till/held_tickets/correction.h"
#include "till/ticket/courant.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kTexteEditCom{"Arial", 9.75, true};
constexpr ui::FontDef kSaisieEditCom{"Arial", 11};
constexpr ui::FontDef kGrandEditCom{"Arial", 14, true};
constexpr ui::Style kCacheEditCom{.visible = false};
constexpr ui::Style kFaceEditCom{.visible = false, .stretch = true};
constexpr ui::Style kLegendeEditCom{.visible = false, .alignment = ui::vbCenter, .transparent = true};
constexpr ui::Style kRetourEditCom{.transparent = true, .word_wrap = true};

// A customer field: its caption above its box, 720 twips a row in the right-hand column.
#define ZONE_EDIT_COM(rang, legende, boite, longueur)                                                          \
  ui::ControlDef{"Label4", 10 + (rang), Kind::label, 11040, 600 + (rang) * 720, 4080, 255, legende,              \
                 kTexteEditCom, "", kRetourEditCom},                                                           \
      ui::ControlDef{boite, 0, Kind::text_box, 11040, 855 + (rang) * 720, 4080, 375, "", kSaisieEditCom, "",     \
                     {.border_style = 1, .max_length = (longueur)}}

// The ZONE_EDIT_COM rows step by 720 twips: rank 5, the last, has its caption at 600 + 5 * 720 =
// 4200 and its box at 4455, ending at 4830, just above Label6 at 4920. Their captions take the
// Label4 indexes 10 to 15, clear of the 0 and 1 of the fixed texts.
constexpr ui::ControlDef kControlsEditCom[] = {
    {"Label1", 0, Kind::label, 240, 120, 10200, 375, "", kGrandEditCom, "", {.transparent = true}},
    {"g1", 0, Kind::grid, 240, 600, 10200, 6600},
    {"Picture1", 0, Kind::image, 10500, 600, 495, 495, "", {}, "", {.stretch = true}},
    {"Picture2", 0, Kind::image, 10500, 6705, 495, 495, "", {}, "", {.stretch = true}},
    {"Label4", 0, Kind::label, 5400, 7320, 1800, 375, "Total :", kGrandEditCom, "", {.transparent = true}},
    {"Label2", 0, Kind::label, 7200, 7320, 3240, 375, "", kGrandEditCom, "",
     {.alignment = ui::vbRightJustify, .transparent = true}},
    {"Label4", 1, Kind::label, 240, 7920, 10200, 975,
     "Cliquez sur la ligne à supprimer. Si la commande a déja été imprimée, une ligne d'annulation sera ajoutée sur "
     "le ticket et confirmez votre demande. Les prix pourront être modifiés une fois la commande validée sur le "
     "ticket de caisse.",
     kTexteEditCom, "", kRetourEditCom},
    ZONE_EDIT_COM(0, " NOM", "Text1", 40),
    ZONE_EDIT_COM(1, " Adresse", "Text2", 40),
    ZONE_EDIT_COM(2, " Adresse", "Text3", 40),
    ZONE_EDIT_COM(3, " Code + Ville", "Text4", 40),
    ZONE_EDIT_COM(4, " Informations", "Text5", 30),
    ZONE_EDIT_COM(5, " Téléphone", "Text7", 15),
    {"Label6", 0, Kind::label, 11040, 4920, 4080, 495, "Heure de livraison ou Enlèvement prévue ", kTexteEditCom, "",
     kRetourEditCom},
    {"Image2", 0, Kind::image, 11040, 5460, 615, 615, "", {}, "", {.stretch = true}},
    {"Label14", 0, Kind::label, 11040, 5460, 615, 615, "", {}, "", {.transparent = true}},
    {"Text6", 0, Kind::text_box, 11880, 5580, 1500, 375, "12:00", kSaisieEditCom, "",
     {.alignment = ui::vbCenter, .border_style = 1, .max_length = 18}},
    {"Image1", 0, Kind::image, 13620, 5460, 615, 615, "", {}, "", {.stretch = true}},
    {"Label15", 0, Kind::label, 13620, 5460, 615, 615, "", {}, "", {.transparent = true}},
    {"Frame1", 0, Kind::frame, 11040, 6360, 4080, 1095, "", {}, "", kCacheEditCom},
    {"Image0", 0, Kind::image, 11160, 6600, 615, 615, "", {}, "", {.visible = false, .stretch = true}},
    {"Label3", 0, Kind::label, 11880, 6720, 3120, 375, "Commande déja imprimée", kTexteEditCom, "",
     {.visible = false, .transparent = true}},
    {"bt_prog", 0, Kind::image, 13800, 9360, 1095, 1095, "", {}, "", kFaceEditCom},
    {"im_prog", 0, Kind::image, 14100, 9450, 495, 495, "", {}, "", kFaceEditCom},
    {"li_prog", 0, Kind::label, 13830, 10050, 1035, 255, "", kTexteEditCom, "", kLegendeEditCom},
    {"List1", 0, Kind::list_box, 0, 0, 0, 0, "", {}, "", kCacheEditCom},
    {"mode", 0, Kind::label, 0, 0, 0, 0, "COM:SAI", {}, "", kCacheEditCom},
};

#undef ZONE_EDIT_COM

// The seven customer tags of the hand-over, each with its field.
struct ZoneEditCom {
  const char* tag;
  ui::TextBox edit_com::*zone;
};
// Each tag is exactly seven characters, padding spaces included, because charge() compares the
// first seven characters of an entry and takes the value from the eighth: "#ville:Lyon" puts
// "Lyon" in Text4. The table order is also the order in which valide_correction() writes the tags
// back.
constexpr ZoneEditCom kZonesEditCom[] = {
    {"#nom  :", &edit_com::Text1}, {"#adres:", &edit_com::Text2}, {"#adre2:", &edit_com::Text3},
    {"#ville:", &edit_com::Text4}, {"#telep:", &edit_com::Text7}, {"#refer:", &edit_com::Text5},
    {"#livra:", &edit_com::Text6},
};

std::string montant_edit_com(double v) { return formate_montant(v, g.format_montant); }

// A display line of the block handed back: the text cut or padded to 35, then "   {NO}".
std::string note_edit_com(const std::string& texte) { return txt::pad_right(txt::left(texte, 35), 35) + "   {NO}"; }

std::vector<std::string> liste_edit_com(const ui::ListBox& l) {
  std::vector<std::string> v;
  for (int i = 0; i < l.list_count(); ++i) v.push_back(l.list(i));
  return v;
}

}  // namespace

edit_com::edit_com() : Form("edit_com") {
  set_caption("Modification de commande");
  set_width(15360);
  set_height(11070);
  apply(kControlsEditCom);
  g1.on_click = [this] {
    if (g1.row() >= 1) supprime_ligne(g1.row());
  };
  bt_prog.on_click = [this](int i) {
    if (i == 0) valide_correction();
  };
  li_prog.on_click = bt_prog.on_click;
  im_prog.on_click = bt_prog.on_click;
  Picture1.on_click = [this] { g1.set_top_row(std::max(1, g1.top_row() - 10)); };
  Picture2.on_click = [this] {
    if (g1.top_row() < 180) g1.set_top_row(std::min(g1.rows() - 1, g1.top_row() + 10));
  };
  for (ui::Control* c : {static_cast<ui::Control*>(&Image1), static_cast<ui::Control*>(&Label15)})
    c->on_click = [this] { decale_livraison(5); };
  for (ui::Control* c : {static_cast<ui::Control*>(&Image2), static_cast<ui::Control*>(&Label14)})
    c->on_click = [this] { decale_livraison(-5); };
  Text1.on_click = [this] { saisit_zone(Text1, "Entrez le nom ?|"); };
  Text2.on_click = [this] { saisit_zone(Text2, "Entrez l'adresse ?|"); };
  Text3.on_click = [this] { saisit_zone(Text3, "Entrez l'adresse ?|"); };
  Text4.on_click = [this] { saisit_zone(Text4, "Entrez la ville ?|"); };
  Text5.on_click = [this] { saisit_zone(Text5, "Informations de livraison ?|"); };
  Text6.on_click = [this] {
    if (g.option_commandes != 0) choisit_date();
  };
}

void edit_com::load() {
  gesecra::plein_ecran(*this);
  gesecra::applique_couleurs(*this);
  Picture1.set_picture(ressources().fll[1].picture());
  Picture2.set_picture(ressources().fll[0].picture());
  Image1.set_picture(ressources().p11[26].picture());
  Image2.set_picture(ressources().p11[25].picture());
  Image0.set_picture(ressources().p11[0].picture());
  Label14.zorder(0);
  Label15.zorder(0);
  charge();
}

void edit_com::charge() {
  mode.set_caption("COM:SAI");
  bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
  g1.set_fixed_cols(0);
  g1.set_fixed_rows(1);
  g1.set_cols(10);
  // The label column takes what is left of the grid width: 2180 is the 1200 and 700 of the two
  // other visible columns plus 280 spare, so a grid 10200 wide gives it 8020.
  g1.set_col_width(0, std::max(0, g1.width() - 2180));
  g1.set_col_width(1, 1200);
  g1.set_col_width(2, 700);
  // Zero width hides these columns; maj_tableau() keeps the full line text in column 8 and its
  // List1 index in column 9 for supprime_ligne().
  for (int c = 3; c <= 9; ++c) g1.set_col_width(c, 0);
  g1.set_col_alignment(0, ui::flexAlignLeftCenter);
  g1.set_col_alignment(1, ui::flexAlignRightCenter);
  g1.set_col_alignment(2, ui::flexAlignCenterCenter);

  for (const ZoneEditCom& z : kZonesEditCom) (this->*z.zone).set_text("");
  List1.clear();
  const ui::ListBox& remise = ressources().List1;
  for (int i = 0; i < remise.list_count(); ++i) {
    const std::string l = remise.list(i);
    // One entry holding this mark is enough to treat the whole order as already printed; the
    // caption of the hidden label then serves as the state tested at the end of charge().
    if (txt::instr(l, "{}deja{}") > 0) mode.set_caption("COM:COR");
    if (txt::starts_with(l, "#okpli:")) {
      // Kept in List1 although it is not goods: valide_correction() looks for this entry to know
      // where the display block goes.
      List1.add_item(l);
      continue;
    }
    Label1.set_caption("Commande : " + g.reference_commande);
    bool consommee = false;
    for (const ZoneEditCom& z : kZonesEditCom)
      if (txt::left(l, 7) == z.tag) {
        (this->*z.zone).set_text(txt::mid(l, 8));
        consommee = true;
        break;
      }
    // Display lines and rules are dropped because bloc_affichage() makes new ones on validation;
    // kept here, they would pile up with each further correction.
    if (consommee || txt::instr(l, "{NO}") > 0 || txt::starts_with(l, "--") || txt::starts_with(l, "#rectv")) continue;
    List1.add_item(l);
  }
  const bool par_date = g.option_commandes != 0;
  Label6.set_caption(par_date ? "Date de livraison théorique à la date du :" : "Heure de livraison ou Enlèvement prévue ");
  for (ui::Control* c : {static_cast<ui::Control*>(&Image1), static_cast<ui::Control*>(&Image2),
                         static_cast<ui::Control*>(&Label14), static_cast<ui::Control*>(&Label15)})
    c->set_visible(!par_date);
  if (par_date) {
    Text6.set_left(11040);
    Text6.set_width(3000);
  }
  maj_tableau();
  const bool imprimee = mode.caption() == "COM:COR";
  for (ui::Control* c : {static_cast<ui::Control*>(&Frame1), static_cast<ui::Control*>(&Label3),
                         static_cast<ui::Control*>(&Image0)})
    c->set_visible(imprimee);
}

void edit_com::maj_tableau() {
  g1.clear();
  // Up to 190 entries the grid has 201 rows, beyond that five more than the list: 250 entries give
  // 255. The rows left over stay blank in column 0, which is how supprime_ligne() recognises a
  // click on nothing.
  g1.set_rows(List1.list_count() > 190 ? List1.list_count() + 5 : 201);
  g1.set_text_matrix(0, 0, "Ligne");
  g1.set_cell_alignment(0, 0, ui::flexAlignCenterCenter);
  g1.set_cell_alignment(0, 1, ui::flexAlignCenterCenter);
  if (g.mode_tactile != 0)
    for (int r = 0; r < g1.rows(); ++r) g1.set_row_height(r, 800);
  double somme = 0;
  int rang = 0;
  const std::vector<std::string> lignes = liste_edit_com(List1);
  for (int i : correction::rangs_affiches(lignes)) {
    const std::string& l = lignes[static_cast<size_t>(i)];
    ++rang;
    if (rang >= g1.rows()) g1.set_rows(rang + 1);
    // The line is laid out by position: characters 1 to 20 hold the label and 21 to 30 the amount.
    // The total shown is the sum of these amounts, not the "#total:" entry.
    const double montant = txt::val(txt::mid(l, 21, 10));
    g1.set_text_matrix(rang, 0, txt::left(l, 20));
    g1.set_text_matrix(rang, 1, montant_edit_com(montant));
    g1.set_cell_picture(rang, 2, ressources().p11[61].picture());
    g1.set_cell_picture_alignment(rang, 2, ui::flexAlignCenterCenter);
    g1.set_text_matrix(rang, 8, l);
    g1.set_text_matrix(rang, 9, std::to_string(i));
    for (int c = 0; c <= 1; ++c) {
      g1.set_cell_picture(rang, c, ressources().lisbar[rang % 2].picture());
      g1.set_cell_picture_alignment(rang, c, ui::flexAlignLeftBottom);
    }
    somme += montant;
  }
  Label2.set_caption(montant_edit_com(somme));
}

void edit_com::supprime_ligne(int ligne) {
  if (ligne < 1 || ligne >= g1.rows() || txt::trim(g1.text_matrix(ligne, 0)).empty()) return;
  const std::string libelle = txt::trim(g1.text_matrix(ligne, 0));
  boite_message::message("Confirmez l'annulation de la ligne" + g.crlf + "(" + g1.text_matrix(ligne, 0) + ")" + g.crlf +
                             "une écriture sera enregistrée dans le livre des procédures ?",
                         4);
  if (g.msg_reponse != 6) return;
  const int p = static_cast<int>(txt::val(g1.text_matrix(ligne, 9)));
  if (p < 0 || p >= List1.list_count()) return;
  // The event is written before the line goes. A failed write is told to the user but does not
  // stop the deletion.
  if (!Modclclry::journalise_evenement("F1Annulation:" + libelle + " (" + txt::trim(g1.text_matrix(ligne, 1)) +
                                       ") - Commande:" + g.reference_commande))
    boite_message::message("L'annulation de la ligne n'a pas pu être écrite dans le journal des procédures.", 0);
  const double montant = txt::val(txt::mid(g1.text_matrix(ligne, 8), 21, 10));
  // An entry starting with "(" just before the line goes with it. The higher index is removed
  // first; the other way round, p would point at the following entry.
  if (p > 0 && txt::starts_with(List1.list(p - 1), "(")) {
    List1.remove_item(p);
    List1.remove_item(p - 1);
  } else {
    List1.remove_item(p);
  }
  for (int i = 0; i < List1.list_count(); ++i)
    if (txt::starts_with(List1.list(i), "#total:")) {
      // The value follows the seven characters of the tag. With a two-decimal format,
      // "#total:25.00" and a deleted 7.50 give "#total:17.50", inserted at the same index so that
      // the order of the list does not change.
      const double total = txt::val(txt::mid(List1.list(i), 8));
      List1.remove_item(i);
      List1.add_item("#total:" + montant_edit_com(total - montant), i);
      break;
    }
  maj_tableau();
}

std::string edit_com::heure_decalee(const std::string& heure, int minutes) {
  // Hours and minutes are read by position, characters 1-2 and 4-5, so the hour must have its
  // leading zero.
  int h = static_cast<int>(txt::val(txt::mid(heure, 1, 2)));
  int m = static_cast<int>(txt::val(txt::mid(heure, 4, 2))) + minutes;
  while (m >= 60) {
    m -= 60;
    ++h;
  }
  // Borrowing an hour may take h below zero: 00:02 moved by -5 gives m = -3, then 57 with h = -1,
  // which the modulo below turns into 23, hence "23:57".
  while (m < 0) {
    m += 60;
    --h;
  }
  h = ((h % 24) + 24) % 24;
  return txt::zeros(h, 2) + ":" + txt::zeros(m, 2);
}

void edit_com::decale_livraison(int minutes) {
  if (g.option_commandes != 0) {
    choisit_date();
    return;
  }
  Text6.set_text(heure_decalee(Text6.text(), minutes));
}

void edit_com::choisit_date() {
  // The date chooser answers through the global work text, and Text6 takes that text as it stands;
  // it is emptied first so that a leftover from another screen cannot be read as a date.
  g.texte_travail.clear();
  g.date_proposee = txt::trim(Text6.text());
  ui::the<ch_date>().show_modal();
  Text6.set_text(g.texte_travail);
}

// Does nothing outside touch mode. The prompt and the current value travel in one global string,
// separated by the "|" that ends the prompt, and the dialog's answer is read back from the same
// string.
void edit_com::saisit_zone(ui::TextBox& zone, const char* invite) {
  if (g.mode_tactile == 0) return;
  g.msg_texte = invite + txt::trim(zone.text());
  g.msg_reponse = 129;
  ui::the<clavv>().show_modal();
  zone.set_text(g.msg_texte);
}

// Each line built here carries {NO} or starts with dashes, the two marks by which charge() drops
// it when the order is corrected again. Empty name and address fields give no line, while the
// information and delivery lines are always present.
std::vector<std::string> edit_com::bloc_affichage() const {
  const std::string tirets(33, '-');
  std::vector<std::string> v = {tirets, Label1.caption() + "       {NO}", tirets};
  for (const ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4})
    if (!txt::trim(t->text()).empty()) v.push_back(note_edit_com(txt::trim(t->text())));
  v.push_back(tirets);
  v.push_back(note_edit_com("Infos : " + txt::trim(Text5.text())));
  v.push_back(note_edit_com((g.option_commandes != 0 ? "Livraison prévue le : " : "   Livraison prévue à : ") +
                            txt::trim(Text6.text())));
  v.push_back("------------ Détail ------------");
  return v;
}

// Rebuilds the order in a fixed sequence: rate lines, the seven customer tags, then the List1
// entries, with the display block inserted right after "#okpli:". Without that entry no display
// block is written. The VAT recap runs first, since the loop after it reads the rates present.
void edit_com::valide_correction() {
  const std::vector<std::string> lignes = liste_edit_com(List1);
  // Every shown line counts at the rate of its own family letter, whatever the number of rows.
  correction::recapitule_tva(lignes);
  std::vector<std::string> retour;
  for (int k = 1; k <= g.nb_taux_presents; ++k) retour.push_back(attente::ligne_taux(k, false));
  for (const ZoneEditCom& z : kZonesEditCom) retour.push_back(z.tag + txt::trim((this->*z.zone).text()));
  for (const std::string& l : lignes) {
    retour.push_back(l);
    if (txt::starts_with(l, "#okpli:"))
      for (const std::string& b : bloc_affichage()) retour.push_back(b);
  }
  ticket::courant().remplace_rappel(std::move(retour));
  g.texte_travail = "OK";
  unload();
}
