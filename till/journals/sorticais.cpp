/*
 * Runs the screen that records money taken out of or put into a till by hand. Opening it checks
 * the user's right, fills the grids from the payment modes and sets today's date. A click in a
 * grid stores the mode and the kind of movement in labels and opens the entry panel; validating
 * reads everything back from those controls, checks it, asks for confirmation and writes one
 * movement. The labels are thus the only state shared between the steps, and a change of date must
 * be followed by verifie_datec, whose verdict the validation relies on. Dialogs take their prompts
 * and return their answers through globals.
 */
#include "till/journals/sorticais.h"

#include <cmath>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/dialogs/DATE2000.h"
#include "common/dialogs/ch_date.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/clavv.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/maintenance/W_PARADI.h"
#include "common/peripherals/icc.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/users/CAISSE_images.h"
#include "common/users/CAISSE_utilisateur.h"
#include "till/day_closure/cloture_jour.h"
#include "till/journals/autres_caisses.h"
#include "till/maintenance/paradi.h"

namespace {

using ui::Kind;

// Height of a payment mode row, enough for the mode's picture and a two-line caption.
constexpr int hauteur_ligne = 1100;
const ui::Colour vert_clair = ui::rgb(0xC0, 0xFF, 0xC0);
const ui::Colour rouge_clair = ui::rgb(0xFF, 0x80, 0x80);

constexpr ui::FontDef kTexte{"Arial", 9.75, true};
constexpr ui::FontDef kGrand{"Arial", 14.25, true};
// The styles from here on start hidden: the buttons and the panel's controls appear only when the
// code shows them.
constexpr ui::Style kFace{.visible = false, .stretch = true};
constexpr ui::Style kLegendeBouton{.visible = false, .alignment = ui::vbCenter, .transparent = true};
constexpr ui::Style kPanneau{.visible = false};
constexpr ui::Style kPanneauTexte{.visible = false, .word_wrap = true};
constexpr ui::Style kPanneauCase{.visible = false, .alignment = ui::vbCenter, .border_style = 1};

// Controls are tied to the form's members by name and index, so an entry renamed here must be
// renamed in the class too. Label1 0 to 4 belong to the main screen and 5 to 10 to the entry
// panel. The zero-sized entries at the end are never meant to be seen at that size: Label21 holds
// the kind of movement and List1 the preset texts.
constexpr ui::ControlDef kControls[] = {
    {"Label1", 0, Kind::label, 240, 120, 14400, 375, " Code", kTexte},
    {"Label1", 1, Kind::label, 240, 480, 14400, 615,
     "Sélectionnez la caisse sur laquelle vous souhaitez effectuer un mouvement en cliquant dans la case choisie "
     "(Sortie ou Entrée)",
     kTexte, "", {.word_wrap = true}},
    {"g2", 0, Kind::grid, 240, 1200, 14700, 1140},
    {"g1", 0, Kind::grid, 240, 2520, 14700, 5550},
    {"label9", 0, Kind::image, 14400, 8160, 480, 480, "", {}, "", {.stretch = true}},
    {"label10", 0, Kind::image, 14400, 8760, 480, 480, "", {}, "", {.stretch = true}},
    {"Label1", 2, Kind::label, 240, 8160, 13800, 735,
     "Les sorties de caisse permettent de sortir l'argent de la caisse. Exemple : Vous prenez les espèces dans la "
     "caisse pour les déposer à la banque. Seul le solde de la caisse espèces est imprimé sur le 'X' et le 'Z'. ",
     kTexte, "", {.word_wrap = true}},
    {"Label1", 3, Kind::label, 240, 8940, 13800, 735,
     "Le dépôt d'espèces dans la caisse permet d'alimenter le fond de caisse le matin en monnaie . Les mouvements de "
     "caisse espèces sont imprimés sur le 'X' et le 'Z'. ",
     kTexte, "", {.word_wrap = true}},
    {"Label1", 4, Kind::label, 240, 9720, 13800, 735,
     "Vous pouvez aussi enregistrer des sorties de caisse espèce pour payer des fournisseurs, des pourboires, "
     "Timbres, transporteurs,... Ces sorties de caisse seront détaillées sur le 'X' et le 'Z'. ",
     kTexte, "", {.word_wrap = true}},
    {"bt_prog", 0, Kind::image, 14040, 9840, 1095, 1095, "", {}, "", kFace},
    {"im_prog", 0, Kind::image, 14340, 9930, 495, 495, "", {}, "", kFace},
    {"li_prog", 0, Kind::label, 14070, 10530, 1035, 255, "", kTexte, "", kLegendeBouton},
    // The entry panel, shown over the whole screen once a kind is chosen.
    {"Frame1", 0, Kind::frame, 0, 0, 15360, 11070, "", {}, "", kPanneau},
    {"Label22", 0, Kind::label, 1440, 240, 6000, 495, "", kGrand, "", kPanneau},
    {"Image5", 0, Kind::image, 240, 120, 1095, 1095, "", {}, "", {.visible = false, .stretch = true}},
    {"Image6", 0, Kind::image, 7680, 120, 1095, 1095, "", {}, "", {.visible = false, .stretch = true}},
    {"Label15", 0, Kind::label, 9000, 240, 1200, 495, "", kGrand, "", kPanneau},
    {"Label17", 0, Kind::label, 10320, 240, 4800, 495, "", kGrand, "", kPanneau},
    {"Label1", 5, Kind::label, 240, 1440, 14400, 375,
     "Saisissez la date du mouvement et l'explication. Vous pouvez choisir un texte dans la liste ci-dessous.", kTexte,
     "", kPanneau},
    {"Label1", 6, Kind::label, 240, 1920, 3000, 375, " Date", kTexte, "", kPanneau},
    {"Label7", 0, Kind::label, 240, 2280, 3000, 495, "", kGrand, "", kPanneauCase},
    {"Label20", 0, Kind::label, 3360, 2280, 600, 255, "", kTexte, "", kPanneau},
    {"MonthView1", 0, Kind::calendar, 240, 2880, 4500, 3600, "", {}, "", kPanneau},
    {"bt_retour1", 0, Kind::image, 240, 6600, 480, 480, "", {}, "", {.visible = false, .stretch = true}},
    {"bt_suite1", 0, Kind::image, 4260, 6600, 480, 480, "", {}, "", {.visible = false, .stretch = true}},
    {"Label1", 7, Kind::label, 5040, 1920, 3000, 375, " Montant ", kTexte, "", kPanneau},
    {"Label18", 0, Kind::label, 5040, 2280, 3000, 495, "", kGrand, "", kPanneauCase},
    {"Label1", 8, Kind::label, 5040, 2880, 3000, 375, " Explication", kTexte, "", kPanneau},
    {"Text4", 0, Kind::text_box, 5040, 3240, 9600, 495, "", kGrand, "", kPanneau},
    {"g3", 0, Kind::grid, 5040, 3840, 9600, 4200, "", {}, "", kPanneau},
    {"Label1", 9, Kind::label, 240, 8400, 9600, 615,
     "ATTENTION ! Tout mouvement de caisse enregistré ne peux plus être annulé ni corrigé. Si vous vous êtes trompé "
     "saisissez un mouvement inverse.",
     kTexte, "", kPanneauTexte},
    {"Label1", 10, Kind::label, 9960, 8400, 1800, 975, "Créer ou Modifier les textes pré- programmés ", kTexte, "",
     kPanneauTexte},
    {"bt_prog", 1, Kind::image, 11880, 9480, 1095, 1095, "", {}, "", kFace},
    {"bt_prog", 2, Kind::image, 13080, 9480, 1095, 1095, "", {}, "", kFace},
    {"bt_prog", 3, Kind::image, 11880, 8280, 1095, 1095, "", {}, "", kFace},
    {"im_prog", 1, Kind::image, 12180, 9570, 495, 495, "", {}, "", kFace},
    {"im_prog", 2, Kind::image, 13380, 9570, 495, 495, "", {}, "", kFace},
    {"im_prog", 3, Kind::image, 12180, 8370, 495, 495, "", {}, "", kFace},
    {"li_prog", 1, Kind::label, 11910, 10170, 1035, 255, "", kTexte, "", kLegendeBouton},
    {"li_prog", 2, Kind::label, 13110, 10170, 1035, 255, "", kTexte, "", kLegendeBouton},
    {"li_prog", 3, Kind::label, 11910, 8970, 1035, 255, "", kTexte, "", kLegendeBouton},
    {"Label21", 0, Kind::label, 0, 0, 0, 0, "", {}, "", {.visible = false}},
    {"List1", 0, Kind::list_box, 0, 0, 0, 0, "", {}, "", {.visible = false}},
    {"siginter", 0, Kind::image, 0, 0, 0, 0, "", {}, "", {.visible = false}},
};

// Shows an amount with as many decimals as the till's amount format asks for.
std::string montant_texte(double v) {
  return money::text(v, CAISSE::decimales_format(g.format_montant));
}

// The slot number picks the payment mode's picture: slot 3 gives "mr_regl_03.gif".
pic::Picture image_donnees(int emplacement) {
  return images::charge_image(recfile::resolve(fichier_donnees("mr_regl_" + txt::zeros(emplacement, 2) + ".gif")));
}

}  // namespace

sorticais::sorticais() : Form("sorticais") {
  set_caption("Mouvements manuels de Caisse");
  set_key_preview(true);  // Enter and Escape act on the panel whatever has the focus
  set_width(15360);
  set_height(11070);
  apply(kControls);
  // Frame1 is in the list too but cannot be its own holder, so it is skipped.
  for (ui::Control* c : panneau())
    if (c != &Frame1) c->set_holder(&Frame1);
  g1.on_click = [this] { choisit(1, g1.row(), g1.col()); };
  g2.on_click = [this] { choisit(2, g2.row(), g2.col()); };
  g3.on_click = [this] {
    const std::string t = g3.text_matrix(g3.row(), 0);
    // The grid is filled up to at least 10 rows, so a click may land on a blank one; it must not
    // wipe the explanation already entered.
    if (!txt::trim(t).empty()) Text4.set_text(t);
  };
  label9.on_click = [this] {
    if (g1.top_row() > 0) g1.set_top_row(g1.top_row() - 1);
  };
  label10.on_click = [this] {
    // Scrolling stops once row 11 is at the top, which keeps the last two of the 13 rows in view.
    if (g1.top_row() <= 10) g1.set_top_row(g1.top_row() + 1);
  };
  MonthView1.on_date_click = [this](ui::CalendarDate d) {
    // Builds the day-month-year text with two-digit day and month: 5 March 2024 gives
    // "05-03-2024".
    Label7.set_caption(txt::zeros(d.day, 2) + "-" + txt::zeros(d.month, 2) + "-" + std::to_string(d.year));
    verifie_datec();
  };
  bt_retour1.on_click = [this] { change_mois(-1); };
  bt_suite1.on_click = [this] { change_mois(1); };
  Label7.on_click = [this] {
    g.texte_travail.clear();
    // The flag is raised only while the date dialog is open and lowered again below, so that later
    // users of the dialog do not inherit it.
    g.refus_date_future = -1;
    ui::the<ch_date>().show_modal();
    Label7.set_caption(g.texte_travail);
    verifie_datec();
    g.refus_date_future = 0;
  };
  Label18.on_click = [this] { saisit_montant(); };
  Text4.on_click = [this] {
    if (g.mode_tactile == 0) return;
    // The prompt and the current text travel together, separated by a bar; the edited text comes
    // back in the same global.
    g.msg_texte = "Raison de la sortie ?|" + Text4.text();
    ui::the<clavv>().show_modal();
    Text4.set_text(g.msg_texte);
  };
  auto bouton = [this](int i) {
    switch (i) {
      case 0: ferme(); break;
      case 1: enregistre_mouvement(); break;
      case 2: masque_detail(); break;
      case 3: edite_textes_explication(); break;
      default: break;
    }
  };
  // A button's picture and its caption share one handler and the same index, so a click on either
  // does the same thing.
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

void sorticais::load() {
  // Without the right, the refusal sign is shown for two seconds and the form unloads before any
  // list is read.
  if (!CAISSE::droit_ou_refus(2, "Sorties de caisse")) {
    CAISSE::affiche_signe_interdit(*this);
    CAISSE::attend_deux_secondes();
    siginter.set_visible(false);
    unload();
    return;
  }
  gesecra::plein_ecran(*this);
  gesecra::applique_couleurs(*this);
  // Must come before charge_modes, which reads the payment modes.
  CAISSE::ouvre_modes_reglement();
  lit_g3();
  label9.set_picture(ressources().fll[1].picture());
  label10.set_picture(ressources().fll[0].picture());
  bt_retour1.set_picture(ressources().gflg.picture());
  bt_suite1.set_picture(ressources().gfld.picture());
  bouton_prog::affiche_bouton_prog(*this, "000:108:Fin");
  bouton_prog::affiche_bouton_prog(*this, "001:124:Valider");
  bouton_prog::affiche_bouton_prog(*this, "002:129:Annuler");
  bouton_prog::affiche_bouton_prog(*this, "003:014:Liste");
  // Buttons 1 to 3 belong to the entry panel, so they are hidden again until affiche_detail shows
  // them.
  for (int i = 1; i <= 3; ++i) {
    bt_prog[i].set_visible(false);
    im_prog[i].set_visible(false);
    li_prog[i].set_visible(false);
  }
  charge_modes();
  const dates::Date auj = dates::now().date;
  MonthView1.set_value({auj.year, auj.month, auj.day});
  // Going through regle_date gives Label20 a verdict from the start; if today is already closed,
  // the user is told on opening.
  regle_date(dates::format(auj));
}

void sorticais::form_key_press(int& key_ascii) {
  // While the panel is hidden, Enter and Escape must not record or cancel anything.
  if (!Frame1.visible()) return;
  if (key_ascii == 13) {
    key_ascii = 0;
    enregistre_mouvement();
  } else if (key_ascii == 27) {
    key_ascii = 0;
    masque_detail();
  }
}

// Lays out both grids alike: column 0 the picture, 1 the code, 2 the label, 3 the withdrawal, 4
// the deposit and 6 the slot number. A column of width 0 is hidden but still holds its text, which
// is how choisit finds the slot number.
void sorticais::charge_modes() {
  for (ui::Grid* g : {&g1, &g2}) {
    g->clear();
    g->set_fixed_rows(0);
    g->set_fixed_cols(0);
    g->set_cols(7);
    g->set_col_width(0, 2000);
    g->set_col_width(1, 1500);
    g->set_col_width(2, 3000);
    g->set_col_width(3, 4200);
    // Only the cash grid offers a deposit; in g1 the column is closed.
    g->set_col_width(4, g == &g2 ? 4200 : 0);
    g->set_col_width(5, 0);
    g->set_col_width(6, 0);
    g->set_col_alignment(1, ui::flexAlignCenterCenter);
    g->set_col_alignment(2, ui::flexAlignCenterCenter);
    g->set_col_alignment(3, ui::flexAlignLeftCenter);
    g->set_col_alignment(4, ui::flexAlignLeftCenter);
  }
  g1.set_rows(13);
  g2.set_rows(1);
  for (int r = 0; r < 13; ++r) g1.set_row_height(r, hauteur_ligne);
  g2.set_row_height(0, hauteur_ligne);
  const pic::Picture sortie = images::charge_image("kq_img_189.gif");
  const pic::Picture depot = images::charge_image("kq_img_188.gif");
  int ligne = 0;
  // Fills one row from a mode record: the first three characters are the code, and 25 characters
  // from the fifth are the label.
  auto remplit = [&](ui::Grid& grille, int r, int emplacement, const std::string& enr) {
    grille.set_cell_picture(r, 0, image_donnees(emplacement));
    grille.set_text_matrix(r, 1, txt::left(enr, 3));
    grille.set_text_matrix(r, 2, "  " + txt::trim(txt::mid(enr, 5, 25)));
    grille.set_text_matrix(r, 3, " Sortie de\r\n Caisse");
    grille.set_cell_picture(r, 3, sortie);
    grille.set_cell_picture_alignment(r, 3, ui::flexAlignRightCenter);  // beside the caption, not under it
    grille.set_text_matrix(r, 6, std::to_string(emplacement));
    // Alternates two backgrounds, so that neighbouring rows can be told apart.
    const pic::Picture& fond = ressources().lisbar[r % 2].picture();
    for (int c = 1; c <= 2; ++c) grille.set_cell_picture(r, c, fond);
  };
  // Twelve slots are read, stored two positions further on: slot 0 is read at 2 and slot 11 at 13.
  // `i` remains the slot number kept in the row, since the picture's file name is built from it.
  for (int i = 0; i <= 11; ++i) {
    const std::string enr = enr_mode_reglement::decode(CAISSE::lit_mode_divers(i + 2)).texte();
    if (txt::left(enr, 3) == "ESP") {
      remplit(g2, 0, i, enr);
      g2.set_text_matrix(0, 4, " Dépôt d'espèces\r\n en Caisse");
      g2.set_cell_picture(0, 4, depot);
      g2.set_cell_picture_alignment(0, 4, ui::flexAlignRightCenter);
      // Cash does not use up a row of g1, so the other modes follow one another without a gap.
      continue;
    }
    if (ligne < g1.rows()) remplit(g1, ligne++, i, enr);
  }
}

// Reloads the preset explanations into g3 through List1. It runs on opening and again after the
// texts have been edited, so it rebuilds the whole grid each time.
void sorticais::lit_g3() {
  g3.clear();
  g3.set_fixed_rows(0);
  g3.set_fixed_cols(0);
  g3.set_cols(1);
  // Leaves some room at the right of the column, without letting a narrow grid give a negative
  // width.
  g3.set_col_width(0, std::max(0, g3.width() - 280));
  g.type_liste = W_PARADI::liste_textes_mouvements;
  W_PARADI::ouvre_listes_parametres();
  List1.clear();
  for (const std::string& t : W_PARADI::textes_liste(W_PARADI::liste_textes_mouvements)) List1.add_item(txt::left(t, 20));
  const int n = List1.list_count();
  // At least 10 rows are kept: 3 texts give 3 filled rows and 7 blank ones, while 14 texts give 14
  // rows.
  g3.set_rows(n > 10 ? n : 10);
  for (int i = 0; i < g3.rows(); ++i) {
    g3.set_row_height(i, 420);
    if (i < n) g3.set_text_matrix(i, 0, List1.list(i));
    g3.set_cell_picture(i, 0, ressources().lisbar[i % 2].picture());
  }
}

// Turns a click into a mode (Label15, Label17), a kind (Label21, "S" out or "E" in) and a proposed
// explanation, then opens the panel. In g1 a click in any column means a withdrawal; in g2 column
// 3 is the withdrawal and column 4 the deposit.
void sorticais::choisit(int grille, int ligne, int colonne) {
  ui::Grid& g_ = grille == 1 ? g1 : g2;
  if (ligne < 0 || ligne >= g_.rows()) return;
  const std::string code = g_.text_matrix(ligne, 1);
  if (grille == 1) {
    // g1 has 13 rows for at most 12 modes, so blank rows exist and have to be ignored.
    if (txt::trim(code).empty()) return;
    Label15.set_caption(code);
    Label17.set_caption(g_.text_matrix(ligne, 2));
    Label21.set_caption("S");
    Text4.set_text("Sortie : " + code);
  } else if (colonne == 3) {
    Label15.set_caption(code);
    Label17.set_caption(g_.text_matrix(ligne, 2));
    Text4.set_text("Sortie de Caisse");
    Label21.set_caption("S");
  } else if (colonne == 4) {
    Label15.set_caption(code);
    Label17.set_caption(g_.text_matrix(ligne, 2));
    Label21.set_caption("E");
    Text4.set_text("Depot fond de caisse");
  }
  const std::string emplacement = g_.text_matrix(ligne, 6);
  if (!txt::trim(emplacement).empty()) Image6.set_picture(image_donnees(static_cast<int>(txt::val(emplacement))));
  affiche_detail();
}

// The single list of what makes up the entry panel, used to attach the controls to Frame1, to show
// them and to hide them. A control added to the panel must be added here, or it will not follow
// the others.
std::vector<ui::Control*> sorticais::panneau() {
  std::vector<ui::Control*> c = {&Frame1, &Label22, &Image5,  &Image6, &Label15,    &Label17,   &Label7, &Label20,
                                 &MonthView1, &bt_retour1, &bt_suite1, &Label18, &Text4, &g3};
  for (int i = 5; i <= 10; ++i) c.push_back(&Label1[i]);
  for (int i = 1; i <= 3; ++i) {
    c.push_back(&bt_prog[i]);
    c.push_back(&im_prog[i]);
    c.push_back(&li_prog[i]);
  }
  return c;
}

// Label21 must be set before this call, as it decides the title and the picture; any value other
// than "S" is shown as a deposit.
void sorticais::affiche_detail() {
  if (Label21.caption() == "S") {
    Label22.set_caption(" Sortie de Caisse");
    Image5.set_picture(images::charge_image("kq_img_189.gif"));
  } else {
    Label22.set_caption(" Entrée en Caisse");
    Image5.set_picture(images::charge_image("kq_img_188.gif"));
  }
  Frame1.move(0, 0);
  // Frame1 comes first in the list, so the controls raised after it end up above it.
  for (ui::Control* c : panneau()) {
    c->set_visible(true);
    c->zorder(0);
  }
}

// Only the visibility changes: the date, amount and explanation stay in their controls until
// something replaces them.
void sorticais::masque_detail() {
  for (ui::Control* c : panneau()) c->set_visible(false);
}

// Moves the calendar's view without changing the movement's date, which changes only when a day is
// clicked. `sens` must be -1 or 1, since only months 0 and 13 are wrapped: one step back from
// January 2024 gives month 0, hence December 2023.
void sorticais::change_mois(int sens) {
  int mois = MonthView1.shown_month() + sens;
  int annee = MonthView1.shown_year();
  if (mois == 0) {
    mois = 12;
    --annee;
  } else if (mois == 13) {
    mois = 1;
    ++annee;
  }
  MonthView1.show_month(annee, mois);
}

// Sets the date and judges it in one step, so that Label20 cannot keep the verdict of the previous
// date.
void sorticais::regle_date(const std::string& date) {
  Label7.set_caption(date);
  verifie_datec();
}

void sorticais::informe(const std::string& texte) {
  boite_message::message(texte);
}

// Accepts only days strictly after the last closure: if that was 10-03-2024, the 10th gives "NON"
// and the 11th "OUI". The verdict stays in Label20 for enregistre_mouvement. Dates after today are
// not judged here but on validation.
void sorticais::verifie_datec() {
  // Closed days are refused in every mode, developer mode too.
  if (CAISSE::date_aaaammjj(Label7.caption()) > CAISSE::date_aaaammjj(cloture_jour::derniere_cloture())) {
    Label7.set_back_colour(vert_clair);
    Label20.set_caption("OUI");
    return;
  }
  informe("Cette date est cloturée !");
  Label7.set_back_colour(rouge_clair);
  Label20.set_caption("NON");
}

void sorticais::saisit_montant() {
  const std::string invite = "Entrez le montant du mouvement : " + txt::trim(Text4.text());
  // The on-screen keypad needs both touch mode and an installed callback; otherwise the message
  // box asks. Both ways the answer is read from g.msg_texte.
  if (g.mode_tactile != 0 && clavier_numerique) {
    g.msg_texte = invite;
    clavier_numerique();
  } else {
    boite_message::message(invite, 1129);
  }
  // An answer that is not a number becomes 0, which enregistre_mouvement then refuses.
  Label18.set_caption(montant_texte(txt::nombre_saisi(g.msg_texte).value_or(0)));
}

void sorticais::edite_textes_explication() {
  // The search key carries the current explanation cut or padded to 20 characters, the same length
  // lit_g3 keeps of each preset.
  g.cle_recherche_liste = "001:020:" + txt::pad_right(txt::left(Text4.text(), 20), 20);
  g.titre_dialogue = "Explication des mouvements de caisse";
  g.type_liste = W_PARADI::liste_textes_mouvements;
  ui::the<paradi>().show_modal();
  // The presets may have changed in the dialog, so the grid is read again.
  lit_g3();
}

// Checks the date, amount, explanation, mode and kind in turn, and the first failure ends the
// attempt with a message while the panel stays open. Nothing is written before the user has
// confirmed.
void sorticais::enregistre_mouvement() {
  const std::string aujourdhui = dates::today();
  if (Label20.caption() == "NON") {
    informe("Cloture interdite sur cette date !");
    return;
  }
  if (CAISSE::date_aaaammjj(Label7.caption()) > CAISSE::date_aaaammjj(aujourdhui)) {
    informe("Vous ne pouvez pas choisir une date supérieure à la date du jour !");
    // Puts today's date back, which also renews the verdict in Label20.
    regle_date(aujourdhui);
    return;
  }
  const double saisi = txt::val(Label18.caption());
  // Compares the size without the sign, so a negative amount passes and reverses the movement.
  if (std::fabs(saisi) < 0.01) {
    informe("Montant nul interdit !");
    return;
  }
  const std::string explication = txt::trim(Text4.text());
  if (explication.empty()) {
    informe("Vous devez saisir une explication !");
    return;
  }
  // Without a mode and a kind the movement would land nowhere.
  const std::string code = txt::left(Label15.caption(), 3);
  if (txt::trim(code).empty() || (Label21.caption() != "S" && Label21.caption() != "E")) {
    informe("Choisissez d'abord la caisse et le mouvement (Sortie ou Entrée) !");
    return;
  }
  g.msg_texte = "Confirmez le mouvement de caisse d'un montant de " + g.crlf + montant_texte(saisi) + " " +
                g.devise_libelle + g.crlf + "à la date du " + Label7.caption() + " ?";
  ui::the<doubleoui>().show_modal();
  // Any answer but "OUI" returns to the panel with the entry intact.
  if (g.msg_texte != "OUI") return;

  autres_caisses::Mouvement m;
  m.date = DATE2000::normalise_date(Label7.caption());
  m.heure = dates::hour_minute(dates::now());
  m.texte = explication;
  const double montant = Label21.caption() == "E" ? -saisi : saisi;
  // The two sign changes together make money out negative and money in positive: 50 typed as a
  // withdrawal is recorded as -50, and as a deposit as 50.
  m.montant = -montant;
  long n;
  // Cash is written as a till line under its own kind; the other modes are written as manual
  // movements under their code.
  if (code == "ESP") {
    m.genre = autres_caisses::genre_caisse;
    n = autres_caisses::ajoute_ligne_caisse(m);
  } else {
    m.genre = code;
    n = autres_caisses::ajoute_mouvement_manuel(m);
  }
  // A result below 1 means nothing was recorded, so the screen stays open and the user can
  // validate again.
  if (n < 1) {
    informe("Le mouvement de caisse n'a pas pu être enregistré : " + autres_caisses::erreur());
    return;
  }
  ferme();
}

void sorticais::ferme() { unload(); }
