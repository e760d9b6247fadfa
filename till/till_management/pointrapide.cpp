/*
 * Shows the sales summary of the day held in g.date_etat, with its payments and an hourly chart,
 * and lets the user change day, view or title and print the screen. load() prepares the controls
 * and calls anal_01(), which fills resume_ from the journal and then displays it. A change of day
 * only alters g.date_etat and runs load() again, so load() has to stand being repeated on an open
 * screen. A change of view redraws the chart from resume_ without reading the journal.
 */
#include "till/till_management/pointrapide.h"

#include <algorithm>
#include <cmath>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/dialogs/DATE2000.h"
#include "common/dialogs/ch_date.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/Module8.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/framework/impreccc.h"
#include "common/peripherals/icc.h"
#include "common/printers/choix_printer.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/ui/host.h"

namespace {

using boite_message::message;
using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr ui::Colour kRougePoint = ui::rgb(128, 0, 0);
constexpr ui::Colour kBarrePoint = ui::rgb(255, 128, 0);
constexpr ui::FontDef kTitrePoint{"Arial", 12, true};
constexpr ui::FontDef kBoutonPoint{"Arial", 8.25, true};
constexpr ui::FontDef kTextePoint{"Arial", 9.75, true};
constexpr ui::FontDef kValeurPoint{"Arial", 14.25, true};
constexpr ui::Style kLibrePoint{.transparent = true, .word_wrap = true};
constexpr ui::Style kValeurStylePoint{.fore = kRougePoint, .transparent = true};
constexpr ui::Style kImagePoint{.stretch = true};
constexpr ui::Style kFacePoint{.visible = false, .stretch = true};
constexpr ui::Style kLegendePoint{.visible = false, .alignment = ui::vbCenter, .transparent = true};
constexpr ui::Style kBandePoint{.visible = false, .back = ui::rgb(255, 255, 255)};

// One button is three controls under the same index: face, icon and caption. They start hidden,
// and load() sets them up through affiche_bouton_prog(). The index is the one bouton() receives,
// whatever the button's place in the row.
#define BOUTON_POINT(i, x)                                                                              \
  ControlDef{"bt_prog", i, Kind::image, x, 9495, 1095, 1095, "", {}, "", kFacePoint},                   \
      ControlDef{"im_prog", i, Kind::image, x + 300, 9585, 495, 495, "", {}, "", kFacePoint},           \
      ControlDef{"li_prog", i, Kind::label, x + 30, 10185, 1035, 255, "", kBoutonPoint, "", kLegendePoint}

constexpr ControlDef kEcranPoint[] = {
    {"Label11", 0, Kind::label, 180, 180, 4275, 375, "Récapitulatif par Famille", kTitrePoint, "", kLibrePoint},
    {"g1", 0, Kind::grid, 180, 600, 4275, 8625},
    {"Label14", 0, Kind::label, 5010, 180, 6315, 375, "Récapitulatif par Mode de règlement ", kTitrePoint, "",
     kLibrePoint},
    {"g2", 0, Kind::grid, 5010, 600, 6315, 3405},
    {"Image3", 0, Kind::image, 8490, 4260, 1095, 1095, "", {}, "", kImagePoint},
    {"Label4", 0, Kind::label, 8250, 5700, 1500, 285, "Nb de Tickets", kTextePoint, "", kLibrePoint},
    {"Label3", 0, Kind::label, 8430, 6000, 1200, 405, "", kValeurPoint, "", kValeurStylePoint},
    {"Label16", 0, Kind::label, 10110, 4350, 1800, 510, "", kTextePoint, "", kLibrePoint},
    {"Label17", 0, Kind::label, 10320, 4890, 1200, 405, "", kValeurPoint, "", kValeurStylePoint},
    {"Image2", 0, Kind::image, 10410, 5400, 720, 720, "", {}, "", kImagePoint},
    {"Image6", 0, Kind::image, 5520, 4470, 720, 720, "", {}, "", kImagePoint},
    {"Label8", 0, Kind::label, 5280, 5970, 975, 600, "Nb d'Articles vendus", kBoutonPoint, "", kLibrePoint},
    {"Label10", 0, Kind::label, 6270, 6000, 1200, 405, "", kValeurPoint, "", kValeurStylePoint},
    {"Image5", 0, Kind::image, 12630, 4470, 720, 720, "", {}, "", kImagePoint},
    {"Label7", 0, Kind::label, 12390, 5970, 1035, 600, "Nb de Prestations ", kBoutonPoint, "", kLibrePoint},
    {"Label9", 0, Kind::label, 13440, 5970, 1200, 405, "", kValeurPoint, "", kValeurStylePoint},
    {"Label12", 0, Kind::label, 12120, 480, 2640, 360, "", {"Arial", 14.25, true}, "", kLibrePoint},
    {"Label13", 0, Kind::label, 12540, 840, 1500, 780, "", {"Arial", 36, true}, "", kValeurStylePoint},
    {"Label1", 0, Kind::label, 12540, 1620, 2400, 420, "", {"Arial", 15.75, true}, "", kLibrePoint},
    {"Label6", 0, Kind::label, 12600, 2040, 1500, 420, "", {"Arial", 15.75, true}, "", kLibrePoint},
    {"Label21", 0, Kind::label, 12900, 2910, 1200, 300, "", kTextePoint, "", kLibrePoint},
    {"pp1", 0, Kind::picture_box, 5070, 6630, 9960, 2655, "", {"Arial", 7}, "", {.back = ui::rgb(255, 255, 255)}},
    {"Label5", 0, Kind::label, 8070, 6810, 3960, 300, "", kTextePoint, "", kLibrePoint},
    {"bt_retour", 0, Kind::image, 840, 9690, 720, 720, "", {}, "", kImagePoint},
    BOUTON_POINT(6, 1800),
    {"bt_suite", 0, Kind::image, 3150, 9690, 720, 720, "", {}, "", kImagePoint},
    BOUTON_POINT(0, 5010),
    BOUTON_POINT(1, 6120),
    BOUTON_POINT(2, 7230),
    BOUTON_POINT(3, 8340),
    BOUTON_POINT(7, 11490),
    BOUTON_POINT(5, 12600),
    BOUTON_POINT(4, 13980),
    {"cache_ps", 0, Kind::frame, 0, 9300, 15360, 1335, "", {}, "", kBandePoint},
    // The band's members, at their places inside it (9300 from the top).
    {"Label18", 0, Kind::label, 480, 9570, 3000, 375, "", kTitrePoint, "cache_ps", kLibrePoint},
    {"Label20", 0, Kind::label, 3600, 9720, 8805, 375, "", kTitrePoint, "cache_ps", {.alignment = ui::vbCenter,
                                                                                    .transparent = true}},
    {"Label19", 0, Kind::label, 13260, 9600, 1800, 600, "", kTextePoint, "cache_ps", kLibrePoint},
};

#undef BOUTON_POINT

// Three groups of name, value and gap. The grid is 4275 wide and the first two columns take 4200,
// so the first group nearly fills the visible part.
constexpr int kLargeursPoint[9] = {3000, 1200, 500, 3000, 1200, 500, 3000, 1200, 1200};

std::string jour_point(const dates::Date& d) { return dates::format(d); }

ui::Font police_point(double taille) { return ui::Font{"Arial", taille, false}; }

}  // namespace

pointrapide::pointrapide() : ui::Form("pointrapide") {
  set_caption("Point rapide sur les Ventes");
  // The form must see keys before the focused control does, otherwise Escape would not reach
  // form_key_press().
  set_key_preview(true);
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(kEcranPoint);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  bt_retour.on_click = [this] { change_jour(-1); };
  bt_suite.on_click = [this] { change_jour(1); };
}

// Runs at opening and again after each change of day, so whatever it sets must be fit to be set
// twice. It leaves vue_ alone, which keeps the chosen chart while moving from day to day.
void pointrapide::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  Label16.set_caption("Clients" + g.crlf + "avec Comptes");
  etape([&] {
    Image2.set_picture(images::charge_image("kq_img_095.gif"));
    Image3.set_picture(images::charge_image("kq_img_008.gif"));
    icc& r = ressources();
    Image5.set_picture(r.ica[1].picture());
    Image6.set_picture(r.ica[0].picture());
    bt_retour.set_picture(r.bt_retour.picture());
    bt_suite.set_picture(r.bt_suite.picture());
  });
  etape([&] {
    // The first field is the button index and must agree with the cases of bouton(): "004" closes,
    // "005" prints, "006" picks a date, "007" changes the title.
    for (const char* b : {"000:074:C.A.", "001:045:Tickets", "002:046:Articles", "003:003:Moyenne", "004:108:Fin",
                          "005:099:Imprimer", "006:041:Date", "007:050:Titre"})
      bouton_prog::affiche_bouton_prog(*this, b);
  });
  Label21.set_caption(dates::hour_minute(dates::now()));
  // The title is stored in two consecutive parameters, written by change_nom(), and is joined
  // again here before trimming.
  Label20.set_caption(txt::trim(CAIS_INI::lit_parametre(parametre_titre) + CAIS_INI::lit_parametre(parametre_titre + 1)));
  g1.clear();
  g1.set_cols(9);
  g1.set_fixed_cols(0);
  // Rows 0 and 1 are the headings, 2 to 21 the families, 23 the day's total, 25 and 26 the ticket
  // count and the average; 22 and 24 stay blank as spacing.
  g1.set_rows(27);
  g1.set_fixed_rows(0);
  for (int c = 0; c < 9; ++c) g1.set_col_width(c, kLargeursPoint[c]);
  g1.set_col_alignment(0, ui::flexAlignLeftCenter);
  g1.set_col_alignment(1, ui::flexAlignRightCenter);
  // A day already chosen is kept, since the date lives in the globals and not in the form; today
  // is used when it is blank.
  if (txt::trim(g.date_etat).empty()) g.date_etat = dates::today();
  anal_01();
}

void pointrapide::anal_01() {
  // The codes must be there before the analysis: without them payments could not be matched to
  // their index, and affiche_modes() reads the same list again to name them.
  if (g.codes_reglement.empty()) etape([&] { CAISSE::charge_codes_reglement(); });
  resume_ = point_rapide::analyse(g.date_etat);
  affiche_resume();
  // Closes the bar that analyse() opened, once the figures are on screen.
  Module8::ferme_barre_progression();
}

void pointrapide::affiche_resume() {
  const std::string& date = g.date_etat;
  Label6.set_caption(txt::mid(date, 7, 4));
  // Month names sit in slots of 10 characters, with month m at position 10 x m: month 3 is read
  // from position 30.
  Label1.set_caption(txt::trim(txt::mid(g.mois_noms, 10 * static_cast<int>(txt::val(txt::mid(date, 4, 2))), 10)));

  for (int r = 2; r <= 21; ++r)
    for (int c : {3, 4}) g1.set_cell_back_colour(r, c, ui::rgb(255, 224, 192));
  for (int c = 0; c < 9; ++c) {
    g1.set_cell_back_colour(0, c, ui::rgb(255, 255, 192));
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  g1.set_text_matrix(0, 0, "Familles");
  g1.set_text_matrix(0, 1, "T.T.C");
  g1.set_text_matrix(0, 3, "Date " + date);
  g1.set_text_matrix(0, 4, dates::hour_minute(dates::now()));
  // Rows 0 and 1 stay out of sight: 15 twips high, and scrolled past.
  g1.set_row_height(0, 15);
  g1.set_row_height(1, 15);
  g1.set_top_row(2);
  for (int k = 0; k < 20; ++k) {
    // Family k takes the letter 65 + k, from "A" for 0 to "T" for 19, its name from parameter 100
    // + k and its figures from row k + 2.
    g1.set_text_matrix(k + 2, 0, std::string(1, static_cast<char>(65 + k)) + " - " +
                                     txt::pad_right(CAIS_INI::lit_parametre(100 + k), 20));
    g1.set_text_matrix(k + 2, 1, rapport::montant(resume_.familles[k]));
  }
  // The bottom rows are blanked first because the count and the average are written only when
  // there are tickets.
  for (int r = 22; r <= 26; ++r)
    for (int c : {0, 1}) g1.set_text_matrix(r, c, "");
  g1.set_text_matrix(23, 0, "Total de la journée.");
  g1.set_text_matrix(23, 1, rapport::montant(resume_.total_jour));
  // Also keeps the average from being divided by zero.
  if (resume_.tickets > 0) {
    g1.set_text_matrix(25, 0, "Nb de tickets");
    g1.set_text_matrix(25, 1, rapport::montant(static_cast<double>(resume_.tickets)));
    g1.set_text_matrix(26, 0, "Moyenne");
    g1.set_text_matrix(26, 1, rapport::montant(resume_.total_jour / static_cast<double>(resume_.tickets)));
  }

  Label17.set_caption(std::to_string(resume_.tickets_clients));
  Label3.set_caption(std::to_string(resume_.tickets));
  Label9.set_caption(rapport::fixe(resume_.quantite_services, 0));
  Label10.set_caption(rapport::fixe(resume_.quantite_articles, 0));

  dates::Date d;
  // If the date cannot be parsed, the day's name and number keep the text they had.
  if (dates::parse(date, d)) {
    // The remainder brings Sunday to 0 whether it is numbered 0 or 7, and adding 1 gives the slot.
    // Names are 8 characters long from position 8 x slot, so Sunday is read from position 8 and
    // Saturday from 56.
    const int jour = dates::weekday(d) % 7 + 1;  // 1 Sunday ... 7 Saturday
    std::string nom = txt::trim(txt::mid(g.noms_jours, 8 * jour, 8));
    if (!nom.empty()) nom = txt::ucase(txt::left(nom, 1)) + txt::mid(nom, 2);
    Label12.set_caption(nom);
    Label13.set_caption(txt::zeros(d.day, 2));
  }
  affiche_modes();
  affiche_horaires();
}

// The first three rows are fixed and come from resume_.modes; the rows after them come from
// resume_.codes and appear only for codes that were used. The grid is rebuilt from three rows each
// time, so the extra rows of another day do not remain.
void pointrapide::affiche_modes() {
  etape([&] { CAISSE::ouvre_modes_reglement(); });
  recfile::File& f = CAISSE::fichier_modes_reglement();
  auto libelle = [&f](int slot) {
    // Mode `slot` is record slot + 1, record 1 not being a mode. A slot beyond the end of the file
    // gives an empty label.
    return slot + 1 <= f.count() ? txt::trim(enr_mode_reglement::read(f, slot + 1).libelle) : std::string();
  };
  g2.clear();
  g2.set_cols(4);
  g2.set_fixed_cols(0);
  g2.set_fixed_rows(0);
  g2.set_rows(3);
  g2.set_top_row(0);
  // The label column takes what the others leave: 800 + 1000 + 1500 = 3300, so a width of 6315
  // leaves 3015. The lower bound of 0 guards against a narrower grid.
  const int largeurs[4] = {800, 1000, std::max(0, g2.width() - 3300), 1500};
  for (int c = 0; c < 4; ++c) g2.set_col_width(c, largeurs[c]);
  icc& r = ressources();
  for (int i = 1; i <= 3; ++i) {
    const int l = i - 1;
    const point_rapide::Paiements& p = resume_.modes[i];
    g2.set_row_height(l, 1000);
    g2.set_cell_picture(l, 0, r.icregl[l].picture());
    g2.set_cell_picture_alignment(l, 0, ui::flexAlignCenterCenter);
    g2.set_text_matrix(l, 1, std::to_string(p.nombre) + " x ");
    g2.set_cell_font(l, 1, police_point(16));
    g2.set_cell_fore_colour(l, 1, kRougePoint);
    g2.set_text_matrix(l, 2, libelle(i));
    g2.set_cell_font(l, 2, police_point(14));
    g2.set_text_matrix(l, 3, rapport::montant(p.total));
    g2.set_cell_font(l, 3, police_point(16));
    g2.set_cell_fore_colour(l, 3, kRougePoint);
  }
  // Starts at 4 because the first three modes already have their large rows above.
  for (int k = 4; k <= 12; ++k) {
    const point_rapide::Paiements& p = resume_.codes[k];
    if (p.nombre == 0) continue;
    // The row count before growing is the index of the row about to be added.
    const int l = g2.rows();
    g2.set_rows(l + 1);
    g2.set_row_height(l, 360);
    const std::string code = point_rapide::code_indice(k);
    g2.set_text_matrix(l, 0, "  " + code);
    g2.set_text_matrix(l, 1, std::to_string(p.nombre) + " x  ");
    g2.set_cell_font(l, 1, police_point(12));
    g2.set_cell_fore_colour(l, 1, kRougePoint);
    // "XXX" is the entry that point_rapide adds after the configured codes, so it has no mode to
    // take a label from. With 11 configured codes it is index 12 and can appear here.
    g2.set_text_matrix(l, 2, code == "XXX" ? "Sans mode de règlement" : libelle(k));
    g2.set_text_matrix(l, 3, rapport::montant(p.total));
    g2.set_cell_font(l, 3, police_point(12));
  }
}

void pointrapide::affiche_horaires() {
  Label5.set_caption(point_rapide::titre_vue(vue_));
  pp1.cls();
  pp1.set_font_size(7);
  // 2400 and 9960 repeat axe_graphique and largeur_graphique of point_rapide.h; a change there
  // must be carried over here and to the tick marks below.
  pp1.line(0, 2400, 9960, 2400, ui::rgb(0, 0, 0));
  // Taken after the size is set, so that the widths are measured in the font that prints the hour
  // numbers and their right edges line up.
  const ui::Font police = pp1.font();
  const auto barres = point_rapide::graphique(resume_, vue_, [&police](const std::string& t) {
    return ui::text_width(police, t);
  });
  for (const point_rapide::Barre& b : barres) {
    const int x = static_cast<int>(point_rapide::colonne_graphique * b.heure);
    // A tick of 100 below the axis marks the left edge of each hour's column; the bar itself
    // starts 30 further right.
    pp1.line(x, 2400, x, 2500, ui::rgb(0, 0, 0));
    // print() writes at the current position, so both coordinates have to be set before it.
    pp1.current_x = static_cast<int>(std::lround(b.x_texte));
    pp1.current_y = static_cast<int>(std::lround(b.y_texte));
    pp1.print(b.texte);
    pp1.rectangle(static_cast<int>(std::lround(b.x1)), static_cast<int>(std::lround(b.y1)),
                  static_cast<int>(std::lround(b.x2)), static_cast<int>(std::lround(b.y2)), kBarrePoint, true);
  }
}

void pointrapide::change_vue(int vue) {
  vue_ = vue;
  affiche_horaires();
}

void pointrapide::change_jour(int pas) {
  dates::Date d;
  // An unreadable date falls back to today before the step is applied, so "next" then gives
  // tomorrow.
  if (!dates::parse(g.date_etat, d)) d = dates::now().date;
  g.date_etat = jour_point(dates::add_days(d, pas));
  load();
}

void pointrapide::choisit_date() {
  g.titre_dialogue.clear();
  // The dialog hands its answer back through this global. Clearing it first lets a blank value
  // afterwards mean that no date was chosen; the day is then kept, though load() still reads the
  // journal again.
  g.texte_travail.clear();
  ui::the<ch_date>().show_modal();
  if (!txt::trim(g.texte_travail).empty()) g.date_etat = txt::trim(g.texte_travail);
  load();
}

void pointrapide::change_nom() {
  message("Entrez un titre pour l'impression (Maximum 40 caractères) ?|" + Label20.caption(), 129);
  // A cancel keeps the title; an emptied field clears it.
  if (g.msg_reponse == 2) return;
  const std::string titre = txt::trim(g.msg_texte);
  Label20.set_caption(titre);
  // Padding to 40 makes both halves full length, so a short title also overwrites the end of a
  // longer one. A title of 25 characters is stored as its first 20, then the last 5 followed by 15
  // blanks.
  const std::string quarante = txt::left(txt::pad_right(titre, 40), 40);
  CAIS_INI::ecrit_parametre(parametre_titre, txt::left(quarante, 20));
  CAIS_INI::ecrit_parametre(parametre_titre + 1, txt::mid(quarante, 21, 20));
}

void pointrapide::imprime_point() {
  message("ON|Confirmez l'impression du tableau ?", 4);
  // 6 is the "Yes" answer; any other one leaves the screen and the printer as they are.
  if (g.msg_reponse != 6) return;
  // -1 means that no second printer is set, and the selection is then not attempted. The flag also
  // records whether it succeeded, so the invoice printer is selected again only after a real
  // switch.
  const bool a4 = g.imprimante_redir_2 != -1 && choix_printer::selectionne_position(g.imprimante_redir_2);
  // The band's texts must be in place before the screen is copied. 9300 is the top of cache_ps in
  // the control table, above the row of buttons.
  Label19.set_caption("Edition du" + g.crlf + dates::today());
  Label18.set_caption("Point Rapide " + dates::hour_minute(dates::now()));
  impreccc::imprime_copie_ecran_sous_bande(*this, cache_ps, 9300, 400);
  if (a4) choix_printer::selectionne_imprimante_factures();
}

void pointrapide::ferme_ecran() { unload(); }

void pointrapide::bouton(int index) {
  switch (index) {
    // For the first four buttons the index is also the view number of titre_vue() and
    // valeur_heure(), so their order must stay the same as there.
    case 0:
    case 1:
    case 2:
    case 3: change_vue(index); break;
    case 4: ferme_ecran(); break;
    case 5: imprime_point(); break;
    case 6: choisit_date(); break;
    case 7: change_nom(); break;
    default: break;
  }
}

// The next opening starts again on the turnover view.
void pointrapide::unload_event(int& cancel) {
  (void)cancel;
  // Reset here and not in load(), which also runs on each change of day.
  vue_ = 0;
}

void pointrapide::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyEscape) {
    // Zeroing the key consumes it, so the focused control does not handle Escape as well.
    key_ascii = 0;
    ferme_ecran();
  }
}
