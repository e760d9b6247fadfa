/*
 * Shows one month as a grid, a row per day and up to 19 value columns, where each column adds up
 * the journal variables that the user chose for it. recharge prepares everything for the current
 * month and table: it reads the lists, opens the table's records in `format`, then draws the empty
 * grid with its titles. lance_analyse fills `calcul` from the journal, and resultat turns it into
 * cells, totals and percentages. So decode_format must have run before resultat, which uses the
 * column count, the day count and the parameter row it leaves. The set-up panel and the column
 * editor write to the same records, then call recharge to redraw the grid.
 */
#include "till/statistics/statmm.h"

#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/dialogs/doubleoui.h"
#include "common/dialogs/tableau_module.h"
#include "common/documents/IMP_LIST.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/Module8.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/clavv.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/timerr_clic.h"
#include "common/peripherals/ges_usb.h"
#include "common/peripherals/icc.h"
#include "common/printers/choix_printer.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_codes_modes.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/print/printer.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;
namespace tab_mm = tableaux_mensuels;

constexpr ui::FontDef kTexteStatmm{"Arial", 9.75, true};
constexpr ui::Style kCacheStatmm{.visible = false};
constexpr ui::Style kLegendeStatmm{.transparent = true, .word_wrap = true};
constexpr ui::Style kCacheLegendeStatmm{.visible = false, .transparent = true, .word_wrap = true};
// Width of the day column's minimum and of what the grid's frame and scroll bar take.
constexpr int kColonneJourStatmm = 700;
// Taken off a grid's width before its stretching column gets the rest; without it the columns
// would fill the full width and leave no room for the scroll bar.
constexpr int kBordListeStatmm = 280;
constexpr int kIconeListeStatmm = 420;
constexpr int kIconeEditionStatmm = 30;
constexpr int kHauteurCatalogueStatmm = 360;
constexpr ui::Colour kChoisieStatmm = ui::rgb(192, 255, 192);
// A print colour is one packed number, red + 256 * green + 65536 * blue, so 192 for all three
// gives 12632256, a light grey.
constexpr print::Colour kGrisStatmm = 192 + 256 * 192 + 65536 * 192;
// The first field is the button's index and must agree with the cases of bouton(); the last is its
// caption. Three buttons read "Fin" but do different work: 1 leaves the screen, 8 closes the
// set-up panel, 9 saves the column.
constexpr const char* kBoutonsStatmm[] = {"000:023:Mois",    "001:108:Fin",     "002:000:Edition", "003:099:Imprimer",
                                          "004:029:Export",  "005:003:Analyse", "006:133:Effacer", "007:146:Param.",
                                          "008:108:Fin",     "009:108:Fin",     "010:149:Aucun"};

// The tick that marks a chosen table or variable.
const pic::Picture& coche_statmm() { return ressources().Image4.picture(); }

const std::vector<ControlDef>& table_statmm() {
  // Built on the first call and kept for the life of the program, so a later instance of the form
  // applies the same table.
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"g1", 0, Kind::grid, 120, 120, 15120, 8400},
        {"Label6", 0, Kind::label, 120, 8640, 2400, 330, "Tableau en Cours : ", kTexteStatmm, "", kLegendeStatmm},
        {"Label9", 0, Kind::label, 2520, 8640, 4200, 330, "", kTexteStatmm, "", kLegendeStatmm},
        {"Label7", 0, Kind::label, 6840, 8640, 720, 330, "", kTexteStatmm, "", kLegendeStatmm},
        {"Label18", 0, Kind::label, 120, 9060, 5640, 330, "Choisissez le mois et cliquez sur Analyse", kTexteStatmm, "",
         kLegendeStatmm},
        {"Label10", 0, Kind::label, 120, 9480, 5640, 330, "Sélectionner, créer ou modifier un tableau ", kTexteStatmm,
         "", kLegendeStatmm},
        {"souris_clic", 0, Kind::image, 0, 0, 480, 480, "", {}, "", {.visible = false, .stretch = true}},
        {"Timer_clic", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.enabled = false, .interval = 750}},
        // Table set-up panel.
        {"Frame2", 0, Kind::frame, 0, 0, 15360, 9780, "Paramètrage ", kTexteStatmm, "", kCacheStatmm},
        {"g3", 0, Kind::grid, 240, 360, 10800, 8040, "", {}, "", kCacheStatmm},
        {"List1", 0, Kind::list_box, 11280, 360, 3840, 4800, "", kTexteStatmm, "",
         {.visible = false, .tooltip = "Cliquez deux fois pour changer de format de récapitulatif"}},
        {"Label13", 0, Kind::label, 11280, 5280, 3840, 600, "Cliquez deux fois pour sélectionner un tableau ",
         kTexteStatmm, "", kCacheLegendeStatmm},
        {"Label15", 0, Kind::label, 11280, 5940, 3840, 900,
         "Cliquez sur l'icone correction (gomme) pour modifier les paramètres du tableau ", kTexteStatmm, "",
         kCacheLegendeStatmm},
        {"Label3", 0, Kind::label, 11280, 6960, 720, 330, "", kTexteStatmm, "",
         {.visible = false, .border_style = 1, .tooltip = "Cliquez deux fois pour modifier le nb de colonnes"}},
        {"Label4", 0, Kind::label, 12120, 6960, 3000, 330, "", kTexteStatmm, "", {.visible = false, .border_style = 1}},
        // Column editor.
        {"Frame1", 0, Kind::frame, 0, 0, 15360, 9780, "Données de la colonne", kTexteStatmm, "", kCacheStatmm},
        {"g2", 0, Kind::grid, 240, 360, 10800, 6600, "", {}, "", kCacheStatmm},
        {"List2", 0, Kind::list_box, 11280, 360, 3840, 3600, "", kTexteStatmm, "", kCacheStatmm},
        {"Label1", 0, Kind::label, 11280, 4080, 720, 330, "", kTexteStatmm, "", {.visible = false, .border_style = 1}},
        {"Label5", 0, Kind::label, 12120, 4080, 720, 330, "", kTexteStatmm, "", {.visible = false, .border_style = 1}},
        {"Label11", 0, Kind::label, 11280, 4560, 3840, 1500,
         "Les lignes sélectionnées  seront centralisées dans la colonne. cliquez deux fois sur la ligne à "
         "sélectionner ou à déselectionner.",
         kTexteStatmm, "", kCacheLegendeStatmm},
        {"Label2", 0, Kind::label, 240, 7140, 2400, 330, " Nom de la colonne ", kTexteStatmm, "", kCacheLegendeStatmm},
        {"Text1", 0, Kind::text_box, 2640, 7080, 3600, 405, "", kTexteStatmm, "", {.visible = false, .max_length = 15}},
        {"Label16", 0, Kind::label, 6480, 7140, 1200, 330, " Critère", kTexteStatmm, "", kCacheLegendeStatmm},
        {"Text2", 0, Kind::text_box, 7680, 7080, 3360, 405, "", kTexteStatmm, "", {.visible = false, .max_length = 15}},
        {"Check1", 0, Kind::check_box, 240, 7800, 255, 255, "", {}, "", kCacheStatmm},
        {"oui", 0, Kind::image, 600, 7680, 480, 480, "", {}, "", {.visible = false, .stretch = true}},
        {"Label17", 0, Kind::label, 1200, 7740, 9840, 600,
         "Afficher sur la dernière ligne  le pourcentage en fonction du total du CA", kTexteStatmm, "",
         kCacheLegendeStatmm},
    };
    // Buttons 0 to 7 stand in a row, 1140 apart, from 6120 to 14100. Buttons 8 and 9 may share one
    // place because they sit on different panels.
    constexpr int haut_barre = 9780;
    for (int i = 0; i <= 7; ++i) bouton_prog::ajoute_place_bouton(v, i, 6120 + 1140 * i, haut_barre);
    bouton_prog::ajoute_place_bouton(v, 8, 14040, 8400);
    bouton_prog::ajoute_place_bouton(v, 9, 14040, 8400);
    bouton_prog::ajoute_place_bouton(v, 10, 12900, 8400);
    return v;
  }();
  return t;
}

// Is day d of month m of year a a Sunday?
bool dimanche_statmm(int jour, int mois, int annee) {
  // Validity is tested first, so an impossible date such as 30 February answers false without its
  // weekday being asked for.
  const dates::Date d{annee, mois, jour};
  return d.valid() && dates::weekday(d) == 7;
}

}  // namespace

statmm::statmm() : ui::Form("statmm") {
  set_caption("Statistiques mensuelles: ");
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_statmm());
  // Row 0 holds the titles and row d holds day d, with the parameter, total and percentage rows
  // sharing the same grid. The 20 columns are the day column plus 19 values, which is why the
  // column count is capped at 20 elsewhere.
  g1.set_rows(40);
  g1.set_cols(20);
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  g1.set_top_row(0);
  // One title row plus one row per table: table n is on row n + 1, so these 92 rows have room for
  // 91 tables at most.
  g3.set_rows(92);
  g3.set_cols(5);
  g3.set_fixed_rows(1);
  g3.set_fixed_cols(0);
  for (int r = 0; r < g3.rows(); ++r) g3.set_row_height(r, 420);
  // Button 8 goes to the set-up panel, 9 and 10 to the column editor, so that they appear and
  // vanish with it.
  for (int i = 8; i <= 10; ++i)
    for (ui::Control* c : std::initializer_list<ui::Control*>{&bt_prog[i], &im_prog[i], &li_prog[i]})
      c->set_holder(i == 8 ? &Frame2 : &Frame1);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&g3, &List1, &Label13, &Label15, &Label3, &Label4})
    c->set_holder(&Frame2);
  // Check1 belongs to the panel but is left out of the list shown below: it stays hidden and holds
  // the state, while the picture `oui` is what the user sees and clicks.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&g2, &List2, &Label1, &Label5, &Label11, &Label2, &Text1,
                                                            &Label16, &Text2, &Check1[0], &oui[0], &Label17})
    c->set_holder(&Frame1);
  // The panels' controls show with their panel.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&g3, &List1, &Label13, &Label15, &Label3, &Label4, &g2,
                                                            &List2, &Label1, &Label5, &Label11, &Label2, &Text1,
                                                            &Label16, &Text2, &oui[0], &Label17})
    c->set_visible(true);
  g2.set_cols(7);
  g2.set_fixed_rows(1);
  g2.set_fixed_cols(0);
  g2.set_back_colour(ui::rgb(255, 255, 255));

  // The button and its caption both lead to bouton(), so a click on either has the same effect.
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  // Each tick flips the picture's visibility, which makes it blink at the 750 ms interval set in
  // the control table. recharge starts the timer.
  Timer_clic.on_timer = [this] { souris_clic.set_visible(!souris_clic.visible()); };
  g3.on_click = [this] { clic_tableau(g3.row(), g3.col()); };
  Label3.on_click = [this] { change_nombre_colonnes(); };
  Label4.on_dbl_click = [this] { renomme_tableau(); };
  g1.on_dbl_click = [this] { ouvre_colonne(); };
  g2.on_dbl_click = [this] { bascule_variable(); };
  List2.on_click = [this] { clic_liste_variables(); };
  oui.on_click = [this](int i) {
    Check1[i].set_value(Check1[i].value() == ui::vbChecked ? ui::vbUnchecked : ui::vbChecked);
    analyse_oui();
  };
}

void statmm::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : kBoutonsStatmm) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  recharge();
}

void statmm::recharge() {
  // The codes come first because select_zone hands them to the texts of the variables, which
  // remplit_catalogue needs further down.
  etape([&] { codes_reglement = CAISSE::codes_douze_modes(); });
  // The month is kept as "mm-yyyy", for instance "03-2024" for March 2024. It falls back to
  // today's month when none was chosen, and a chosen one survives later reloads.
  if (txt::trim(mois_courant).empty()) {
    const dates::Date d = dates::now().date;
    mois_courant = txt::zeros(d.month, 2) + "-" + txt::zeros(d.year, 4);
  }
  set_caption("Statistiques mensuelles: " + mois_courant);
  // An empty List1 means a first load or a reset by reinitialise_tableaux. In both cases the
  // choice returns to table 0 and the catalogue of variables is built; other reloads keep the
  // table and the catalogue.
  if (List1.list_count() == 0) {
    tableau_courant = 0;
    etape([&] { remplit_catalogue(); });
  }
  etape([&] { lit_liste(); });
  // This has to follow lit_liste, which opens one table after another in the same `format`, and to
  // precede decode_format, which reads the current table's records from it.
  etape([&] { lit_format(); });
  etape([&] { decode_format(); });
  etape([&] { timerr_clic::montre_clic(*this, "5"); });
  Timer_clic.set_enabled(true);
  ui::do_events();
}

// ---- Analysis -------------------------------------------------------------------------------------

void statmm::select_zone(double code) { g.texte_travail = tab_mm::texte_variable(code, codes_reglement); }

// Fills `calcul` for the current month without touching the grid. The engine gets the settlement
// codes before it runs, reports its progress through the two callbacks, and the bar they opened is
// closed here once it returns.
void statmm::analyse() {
  timerr_clic::cache_clic(*this);
  calcul.codes_reglement = codes_reglement;
  tab_mm::analyse(
      calcul, recfile::resolve(fichier_donnees(CAISSE::nom_journal)), mois_courant,
      [this](long n) { Module8::ouvre_barre_progression(*this, n); }, [] { Module8::avance_barre_progression(); });
  Module8::ferme_barre_progression_forme(*this);
}

void statmm::increm_regl() {
  calcul.codes_reglement = codes_reglement;
  calcul.increm_regl(g.texte_travail);
}

void statmm::ajoute_cricri(const std::string& cle, double montant) { calcul.ajoute_cricri(cle, montant); }

void statmm::lance_analyse() {
  analyse();
  resultat();
}

void statmm::choisit_mois() {
  // The month screen answers through this shared text. Clearing it first makes an empty text on
  // return mean that nothing was chosen, and the month then stays as it was.
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("ch_mois");
  if (txt::trim(g.texte_travail).empty()) return;
  mois_courant = txt::trim(g.texte_travail);
  recharge();
}

// ---- Format files ---------------------------------------------------------------------------------

void statmm::lit_format() { tab_mm::ouvre_format(format, tableau_courant); }

void statmm::lit_liste() {
  List1.clear();
  g3.clear();
  const int largeurs[] = {900, 2000, 1000, 0, kIconeListeStatmm};
  const char* titres[] = {"", "Nom du Tableau ", "Nb Col", "Explications", ""};
  // The explanation column takes what the others leave, which is why its width above is 0. For a
  // grid 10800 wide: 10800 - 280 - 420 - 3900 = 6200.
  int reste = g3.width() - kBordListeStatmm - kIconeListeStatmm;
  for (int c = 0; c <= 2; ++c) reste -= largeurs[c];
  for (int c = 0; c < 5; ++c) {
    g3.set_col_width(c, c == 3 ? reste : largeurs[c]);
    g3.set_col_alignment(c, c == 2 ? ui::flexAlignCenterCenter : ui::flexAlignLeftCenter);
    g3.set_text_matrix(0, c, titres[c]);
    g3.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  const int courant = tableau_courant;
  for (int n = 0; n < tab_mm::nombre_tableaux; ++n) {
    std::string nom = CAIS_INI::lit_parametre(tab_mm::parametre_noms + n);
    // A table without a name gets its default one, which is written back to the settings, so later
    // readers such as decode_format find it there.
    if (txt::trim(nom).empty()) {
      nom = tab_mm::nom_defaut(n);
      CAIS_INI::ecrit_parametre(tab_mm::parametre_noms + n, nom);
    }
    nom = txt::pad_right(nom, 20);
    g3.set_text_matrix(n + 1, 1, nom);
    // This moves the shared `format` to table n, so the last table is the one open after the loop.
    // A caller that goes on working with the current table must call lit_format again, as recharge
    // and renomme_tableau do.
    tab_mm::ouvre_format(format, n);
    // The column count is the first two characters of the count record's reference, and the
    // explanation is the options text of record 1.
    g3.set_text_matrix(n + 1, 2, txt::left(tab_mm::lit_colonne(format, tab_mm::enregistrement_colonnes).reference, 2));
    g3.set_text_matrix(n + 1, 3, txt::trim(tab_mm::lit_colonne(format, 1).zone_options));
    g3.set_cell_picture(n + 1, 4, ressources().p11[kIconeEditionStatmm].picture());
    g3.set_cell_picture_alignment(n + 1, 4, ui::flexAlignCenterCenter);
    List1.add_item(nom);
  }
  tableau_courant = courant;
}

void statmm::enregistre_colonne() {
  // Label1 carries the column number that ouvre_colonne put there. Column c is kept in record c +
  // 1, since record 1 belongs to the table itself. Outside 1 to 19 nothing is written and the
  // panel just closes.
  const long c = static_cast<long>(txt::val(Label1.caption()));
  if (c >= 1 && c <= 19) {
    enr_article_ext e = tab_mm::lit_colonne(format, c + 1);
    e.reference = txt::trim(Text1.text());
    // The list is three filler characters, then each chosen variable as three digits and a bar:
    // variables 1 and 60 give "xxx001|060|".
    std::string liste = "xxx";
    for (int r = 1; r < g2.rows(); ++r)
      if (g2.text_matrix(r, 6) == "1") liste += txt::zeros(static_cast<long>(txt::val(g2.text_matrix(r, 5))), 3) + "|";
    liste = txt::pad_right(liste, 450);
    // The column's parameter lies at a fixed place inside the same text. The list is padded to 450
    // first so that this place exists, then the parameter replaces what stood there and the text
    // after it is kept.
    liste = txt::left(liste, tab_mm::debut_parametre_colonne - 1) + txt::pad_right(Text2.text(), tab_mm::largeur_parametre_colonne) +
            txt::mid(liste, tab_mm::debut_parametre_colonne + tab_mm::largeur_parametre_colonne);
    e.zone_complement = liste;
    // The first character of the options is the percentage mark, "1" or "0". The rest is another
    // text, padded and put back unchanged behind the new mark.
    const std::string note = txt::pad_right(e.zone_options, 47);
    e.zone_options = (Check1[0].value() == ui::vbChecked ? "1" : "0") + txt::mid(note, 2);
    e.write(format, c + 1);
  }
  Frame1.set_visible(false);
  recharge();
}

void statmm::reinitialise_tableaux() {
  g.msg_texte = "Attention, tous les tableaux vont être effacés et réintialisés avec les valeurs d'origines ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;
  // The open table is closed before the tables are erased. List1 is then emptied on purpose:
  // recharge takes that as the sign to go back to table 0 and rebuild the catalogue.
  format.close();
  tab_mm::efface_tableaux();
  List1.clear();
  ui::do_events();
  recharge();
}

// ---- Result grid --------------------------------------------------------------------------------

void statmm::decode_format() {
  enr_article_ext compte = tab_mm::lit_colonne(format, tab_mm::enregistrement_colonnes);
  nb_colonnes = static_cast<int>(txt::val(txt::left(compte.reference, 2)));
  // The count includes the day column, so 10 means nine value columns. A missing, unreadable or
  // out-of-range count becomes 10. The value is then stored back as two digits, "8 " becoming
  // "08", with the rest of the field kept.
  if (nb_colonnes < 5 || nb_colonnes > 20) nb_colonnes = 10;
  Label3.set_caption(std::to_string(nb_colonnes));
  compte.reference = txt::zeros(nb_colonnes, 2) + txt::mid(txt::pad_right(compte.reference, 15), 3);
  if (format.is_open()) compte.write(format, tab_mm::enregistrement_colonnes);

  const std::string nom = txt::trim(CAIS_INI::lit_parametre(tab_mm::parametre_noms + tableau_courant));
  Label4.set_caption(nom);
  Label9.set_caption(nom);

  g1.clear();
  // The value columns share the width evenly, rounded down to a multiple of 15, and the day column
  // takes the remainder. With a width of 15120 and 10 columns: 14420 / 9 = 1602, rounded to 1590,
  // which leaves 15120 - 9 * 1590 = 810 for the days. The count is at least 5 here, so the divisor
  // cannot be zero.
  int w = (g1.width() - kColonneJourStatmm) / (nb_colonnes - 1);
  w -= w % 15;
  for (int c = 1; c < nb_colonnes; ++c) {
    g1.set_col_width(c, w);
    g1.set_col_alignment(c, ui::flexAlignRightCenter);
  }
  g1.set_col_width(0, g1.width() - (nb_colonnes - 1) * w);
  g1.set_col_alignment(0, ui::flexAlignCenterCenter);

  // From "03-2024" the first two characters give month 3, and the four from position 4 give year
  // 2024.
  const int mois = static_cast<int>(txt::val(txt::left(mois_courant, 2)));
  const int annee = static_cast<int>(txt::val(txt::mid(mois_courant, 4, 4)));
  nb_jours = tab_mm::jours_du_mois(mois, annee);
  for (int d = 1; d <= nb_jours; ++d) {
    g1.set_text_matrix(d, 0, std::to_string(d));
    g1.set_cell_back_colour(d, 0, dimanche_statmm(d, mois, annee) ? vert_clair : orange_clair);
  }

  for (int c = 1; c < nb_colonnes; ++c) {
    const enr_article_ext e = tab_mm::lit_colonne(format, c + 1);
    const std::string titre = txt::trim(e.reference);
    if (!titre.empty()) {
      g1.set_cell_back_colour(0, c, orange_clair);
      g1.set_text_matrix(0, c, txt::trim(txt::left(titre, 15)));
      g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    }
    // The parameter is more than a display: resultat reads this cell back to build the keys of
    // variables 107 to 110. Clearing or moving the row would make those columns lose their totals.
    g1.set_text_matrix(ligne_parametres, c, txt::trim(tab_mm::parametre_colonne(e.zone_complement)));
  }

  for (int d = 1; d <= 31; ++d)
    for (int c = 1; c < nb_colonnes; ++c) {
      g1.set_cell_picture(d, c, ressources().lisbar[d % 2 == 0 ? 3 : 4].picture());
      g1.set_cell_picture_alignment(d, c, ui::flexAlignLeftBottom);
    }
  Label7.set_caption(std::to_string(tableau_courant));
}

void statmm::resultat() {
  // Variable 1 is the day's turnover. Its sum over the month is the base of the percentages,
  // whether or not the table has a column for it.
  double chiffre = 0;
  for (int d = 1; d <= nb_jours; ++d) chiffre += calcul.valeur(d, 1);

  for (int c = 1; c < nb_colonnes; ++c) {
    const enr_article_ext e = tab_mm::lit_colonne(format, c + 1);
    codes_colonne = tab_mm::codes_colonne(e.zone_complement);
    for (int d = 1; d <= nb_jours; ++d) {
      double s = 0;
      for (int k = 1; k <= tab_mm::nombre_codes_colonne; ++k) {
        const int v = codes_colonne[static_cast<size_t>(k)];
        if (v == 61) {
          // The average ticket of the day: its turnover over its tickets.
          const double tickets = calcul.valeur(d, 60);
          // A turnover of 500 over 20 tickets adds 25; a day without tickets adds nothing and
          // avoids a division by zero.
          if (tickets != 0) s += calcul.valeur(d, 1) / tickets;
        } else if (v >= 107 && v <= 110) {
          // These variables depend on the column's parameter, so their total is looked up by key:
          // day 5 with parameter "B" asks for "C05:B". An absent key adds nothing.
          double total = 0;
          if (calcul.total_cle(d, "C" + txt::zeros(d, 2) + ":" + g1.text_matrix(ligne_parametres, c), total)) s += total;
        } else if (v >= 1 && v < tab_mm::nombre_variables) {
          // Plain variables are added as they are. An unused slot holds 0 and falls outside the
          // range tested above, so it has no effect.
          s += calcul.valeur(d, v);
        }
      }
      // A zero result is not written, which leaves the cell of a day without sales blank instead
      // of showing 0.00.
      if (s != 0) g1.set_text_matrix(d, c, rapport::fixe(s, 2));
    }
  }

  for (int c = 1; c < nb_colonnes; ++c) {
    double cumul = 0;
    // The total adds the texts on the grid, already rounded to two decimals, so it agrees with the
    // figures the user sees. The cells must therefore keep a number format that txt::val can read.
    for (int d = 1; d <= nb_jours; ++d) cumul += txt::val(g1.text_matrix(d, c));
    g1.set_text_matrix(ligne_cumul, c, rapport::montant(cumul));
  }
  g1.set_text_matrix(ligne_cumul, 0, "Cumul");
  for (int c = 0; c < nb_colonnes; ++c) g1.set_cell_back_colour(ligne_cumul, c, orange_clair);

  // Without turnover there is no base to divide by, so the percentage row stays empty.
  if (chiffre == 0) return;
  g1.set_text_matrix(ligne_pourcentage, 0, "%");
  for (int c = 1; c < nb_colonnes; ++c) {
    const enr_article_ext e = tab_mm::lit_colonne(format, c + 1);
    if (txt::val(txt::left(e.zone_options, 1)) == 0) continue;
    // A column total of 250 in a month with a turnover of 1000 gives 250 * 100 / 1000, shown as 25
    // with two decimals and the percent sign. Columns without the mark were skipped just above.
    g1.set_text_matrix(ligne_pourcentage, c,
                       rapport::fixe(txt::val(g1.text_matrix(ligne_cumul, c)) * 100 / chiffre, 2) + " %");
  }
}

// ---- Buttons and set-up panel -------------------------------------------------------------------

void statmm::bouton(int index) {
  switch (index) {
    case 0: choisit_mois(); break;
    case 1: quitte(); break;
    case 2: imprime_ticket(); break;
    case 3: imprime_a4(); break;
    case 4: exporte_analyse(); break;
    case 5: lance_analyse(); break;
    case 6: reinitialise_tableaux(); break;
    case 7: ouvre_parametrage(); break;
    case 8: ferme_parametrage(); break;
    case 9: enregistre_colonne(); break;
    case 10: devalide_lignes(); break;
    default: break;
  }
}

bool statmm::demande(const std::string& question, std::string& reponse) {
  // Question and answer travel through the same shared text; most callers put the current value
  // after a "|" in the question. Touch mode uses the on-screen keyboard, otherwise the ordinary
  // input box. A result of 2 means cancelled, and `reponse` is then left untouched.
  g.msg_reponse = 129;
  g.msg_texte = question;
  if (g.mode_tactile != 0) ui::the<clavv>().show_modal();
  else ui::the<form97>().show_modal();
  if (g.msg_reponse == 2) return false;
  reponse = g.msg_texte;
  return true;
}

int statmm::nombre_colonnes_saisi(const std::string& reponse, int minimum) {
  // An answer out of range is replaced by 10, not brought to the nearest limit: with a minimum of
  // 8, both 7 and 25 give 10, while 12 stays 12. Decimals are cut off.
  const double v = txt::val(txt::trim(reponse));
  if (v < minimum || v > 20) return 10;
  return static_cast<int>(v);
}

void statmm::ouvre_parametrage() {
  timerr_clic::cache_clic(*this);
  Frame2.move(0, 0);
  if (tableau_courant + 1 < g3.rows()) {
    g3.set_cell_picture(tableau_courant + 1, 0, coche_statmm());
    g3.set_cell_picture_alignment(tableau_courant + 1, 0, ui::flexAlignCenterCenter);
  }
  Frame2.set_visible(true);
  Frame2.zorder(0);
  ui::do_events();
}

void statmm::clic_tableau(int rangee, int colonne) {
  // Row 0 is the title row, so table n answers on row n + 1 and a click elsewhere changes nothing.
  if (rangee < 1 || rangee > tab_mm::nombre_tableaux) return;
  tableau_courant = rangee - 1;
  // A click on the icon column also opens the edit questions. They run before the captions are
  // copied below, so the new name and count appear at once.
  if (colonne == 4) edite_tableau();
  const pic::Picture& vide = ressources().vide.picture();
  for (int r = 1; r < g3.rows(); ++r) {
    g3.set_cell_picture(r, 0, r == rangee ? coche_statmm() : vide);
    g3.set_cell_picture_alignment(r, 0, ui::flexAlignCenterCenter);
  }
  Label9.set_caption(g3.text_matrix(rangee, 1));
  Label4.set_caption(g3.text_matrix(rangee, 1));
  Label3.set_caption(g3.text_matrix(rangee, 2));
}

void statmm::edite_tableau() {
  // The click has just changed tableau_courant while `format` may still be on another table;
  // without this the count and explanation would be written to the wrong one.
  lit_format();
  const int n = tab_mm::parametre_noms + tableau_courant;
  const int rangee = tableau_courant + 1;
  std::string reponse;
  if (demande("Entrez le nom du tableau (Max 20 caractères) ?|" + txt::trim(CAIS_INI::lit_parametre(n)), reponse) &&
      !txt::trim(reponse).empty()) {
    const std::string nom = txt::pad_right(txt::left(txt::trim(reponse), 20), 20);
    CAIS_INI::ecrit_parametre(n, nom);
    g3.set_text_matrix(rangee, 1, nom);
  }
  // The three questions are independent: cancelling one keeps its old value and goes on to the
  // next.
  if (demande("Entrez le nb de colonnes (Max 19) ?|" + std::to_string(tab_mm::nombre_colonnes_stocke(format)),
              reponse)) {
    enr_article_ext compte = tab_mm::lit_colonne(format, tab_mm::enregistrement_colonnes);
    // The trailing spaces let the first two characters be read back even for a one-digit count: 8
    // is stored as "8" and spaces, and decode_format rewrites it as "08".
    compte.reference = std::to_string(nombre_colonnes_saisi(reponse, 2)) + "     ";
    compte.write(format, tab_mm::enregistrement_colonnes);
    g3.set_text_matrix(rangee, 2, txt::left(compte.reference, 2));
  }
  enr_article_ext entete = tab_mm::lit_colonne(format, 1);
  if (demande("Entrez une explication pour ce tableau ?|" + txt::trim(entete.zone_options), reponse)) {
    entete.zone_options = txt::trim(reponse);
    entete.write(format, 1);
    g3.set_text_matrix(rangee, 3, txt::trim(reponse));
  }
  ui::do_events();
}

void statmm::change_nombre_colonnes() {
  std::string reponse;
  if (!demande("Entrez un nb de colonnes de 8 à 19 ?|" + Label3.caption(), reponse)) return;
  lit_format();
  enr_article_ext compte = tab_mm::lit_colonne(format, tab_mm::enregistrement_colonnes);
  compte.reference = std::to_string(nombre_colonnes_saisi(reponse, 8)) + "     ";
  compte.write(format, tab_mm::enregistrement_colonnes);
  recharge();
}

void statmm::renomme_tableau() {
  std::string reponse;
  if (!demande("Entrez le nom du format de tableau ?|" + Label4.caption(), reponse) || txt::trim(reponse).empty())
    return;
  const std::string nom = txt::pad_right(txt::left(txt::trim(reponse), 20), 20);
  CAIS_INI::ecrit_parametre(tab_mm::parametre_noms + tableau_courant, nom);
  Label4.set_caption(txt::trim(nom));
  // Rebuilding the list clears the grid, tick included, and leaves `format` on the last table.
  // That is why the current table is reopened and its tick drawn again just after.
  lit_liste();
  lit_format();
  g3.set_cell_picture(tableau_courant + 1, 0, coche_statmm());
  g3.set_cell_picture_alignment(tableau_courant + 1, 0, ui::flexAlignCenterCenter);
}

void statmm::ferme_parametrage() {
  Frame2.set_visible(false);
  recharge();
  ui::do_events();
}

void statmm::quitte() {
  format.close();
  unload();
}

// ---- Column editor -------------------------------------------------------------------------------

void statmm::remplit_catalogue() {
  g2.clear();
  g2.set_rows(2);
  g2.set_row(0);
  const char* titres[] = {"Libellé", "Explication", "Variable"};
  const int largeurs[] = {2000, 6000, 2000};
  for (int c = 0; c < 3; ++c) {
    g2.set_col_width(c, largeurs[c]);
    g2.set_text_matrix(0, c, titres[c]);
    g2.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g2.set_col_alignment(c, ui::flexAlignLeftCenter);
  }
  // Columns 3 to 6 have no width and serve as storage: 4 keeps the kind of parameter the variable
  // needs, 5 its number and 6 the mark "1" when it is chosen.
  for (int c = 3; c < 7; ++c) g2.set_col_width(c, 0);
  g2.set_col_width(0, g2.width() - kBordListeStatmm - g2.col_width(1) - g2.col_width(2));

  List2.clear();
  List2.add_item("(Colonne Vide) :");
  // Numbers without a text are skipped, so a position in the list is not the variable's number.
  // The number is kept as item data and later copied to column 5.
  for (int n = 1; n <= 120; ++n) {
    select_zone(n);
    if (txt::trim(g.texte_travail).empty()) continue;
    List2.add_item(g.texte_travail);
    List2.set_item_data(List2.list_count() - 1, n);
  }
  // One row for the titles, one per list entry and a blank one at the end. Entry i - 1 of the list
  // goes to row i.
  g2.set_rows(List2.list_count() + 2);
  for (int r = 0; r < g2.rows(); ++r) g2.set_row_height(r, kHauteurCatalogueStatmm);
  ui::Font petite = g2.font();
  petite.size = 10;
  for (int i = 1; i <= List2.list_count(); ++i) {
    std::string t = List2.list(i - 1);
    std::string reste;
    // A text has the form "label : explanation", sometimes ended by a parameter kind. "Total :
    // Montant (((P1)" gives the label "Total", the explanation "Montant" and the kind "(P1)", the
    // search for "(((P" skipping its first two brackets.
    if (const int p = txt::instr(t, " : "); p > 0) {
      reste = txt::trim(txt::mid(t, p + 2));
      t = txt::trim(txt::left(t, p - 1));
    }
    g2.set_text_matrix(i, 0, t);
    g2.set_text_matrix(i, 5, std::to_string(List2.item_data(i - 1)));
    if (const int q = txt::instr(reste, "(((P"); q > 0) {
      g2.set_text_matrix(i, 4, txt::trim(txt::mid(reste, q + 2)));
      reste = txt::left(reste, q - 1);
    }
    g2.set_text_matrix(i, 1, reste + " ");
    g2.set_cell_font(i, 1, petite);
  }
}

// Column 6 is the real state, read by enregistre_colonne and bascule_variable; the colour and the
// tick just show it, so all three must change together.
void statmm::marque_variable(int rangee, bool choisie) {
  for (int c = 0; c <= 1; ++c) g2.set_cell_back_colour(rangee, c, choisie ? kChoisieStatmm : back_colour());
  g2.set_cell_picture(rangee, 0, choisie ? coche_statmm() : ressources().vide.picture());
  g2.set_cell_picture_alignment(rangee, 0, ui::flexAlignRightCenter);
  g2.set_text_matrix(rangee, 6, choisie ? "1" : "0");
}

void statmm::ouvre_colonne() {
  const int c = g1.col();
  if (c < 1 || c > 19) return;
  const enr_article_ext e = tab_mm::lit_colonne(format, c + 1);
  // Keeps the number of the column being edited until enregistre_colonne reads it back.
  Label1.set_caption(std::to_string(c));
  for (int i = 0; i < List2.list_count(); ++i) List2.set_selected(i, false);
  for (int r = 1; r < g2.rows(); ++r) {
    marque_variable(r, false);
    g2.set_text_matrix(r, 6, "");
  }
  const auto codes = tab_mm::codes_colonne(e.zone_complement);
  for (int k = 1; k <= tab_mm::nombre_codes_colonne; ++k) {
    const int v = codes[static_cast<size_t>(k)];
    if (v == 0) continue;
    // Stored numbers are matched against hidden column 5. Rows without a number, such as the blank
    // last one, are passed over.
    for (int r = 1; r < g2.rows(); ++r)
      if (!txt::trim(g2.text_matrix(r, 5)).empty() && static_cast<int>(txt::val(g2.text_matrix(r, 5))) == v)
        marque_variable(r, true);
  }
  Text1.set_text(txt::trim(e.reference));
  Text2.set_text(txt::trim(tab_mm::parametre_colonne(e.zone_complement)));
  Check1[0].set_value(txt::val(txt::left(e.zone_options, 1)) != 0 ? ui::vbChecked : ui::vbUnchecked);
  analyse_oui();
  Frame1.move(0, 0);
  Frame1.set_visible(true);
  Frame1.zorder(0);
}

std::string statmm::texte_parametre(std::string_view genre, const std::string& reponse) {
  // The text returned is kept as the column's parameter and ends up in the key that resultat looks
  // up. A category code is used as typed, cut to the field's width; the other kinds become a
  // prefix and a rate, "TTC:" for (P2), "H.T:" for (P3) and the tax label otherwise.
  if (genre == "(P1)") return txt::left(reponse, tab_mm::largeur_parametre_colonne);
  std::string nombre = reponse;
  CAISSE::remplace_separateurs(nombre);
  const std::string taux = txt::trim(tab_mm::texte_taux(txt::val(nombre)));
  if (genre == "(P2)") return "TTC:" + taux;
  if (genre == "(P3)") return "H.T:" + taux;
  return g.libelle_taxe + ":" + taux;
}

void statmm::bascule_variable() {
  const int r = g2.row();
  if (r < 1 || r >= g2.rows() || txt::trim(g2.text_matrix(r, 0)).empty()) return;
  g2.set_col(0);
  const std::string genre = txt::trim(g2.text_matrix(r, 4));
  if (g2.text_matrix(r, 6) == "1") {
    if (txt::trim(Text1.text()).empty()) Text1.set_text(g2.text_matrix(r, 0));
    marque_variable(r, false);
    // A column has a single parameter, shared by its variables, so deselecting a variable that
    // uses one empties it.
    if (!genre.empty()) Text2.set_text("");
    return;
  }
  // Chosen variables are counted before the new one is marked, so the limit set by
  // variables_par_colonne cannot be passed from here.
  int choisies = 0;
  for (int i = 1; i < g2.rows(); ++i)
    if (g2.text_matrix(i, 6) == "1") ++choisies;
  if (choisies >= variables_par_colonne) {
    boite_message::message(trop_de_variables);
    return;
  }
  if (txt::trim(Text1.text()).empty()) Text1.set_text(g2.text_matrix(r, 0));
  marque_variable(r, true);
  if (genre.empty()) return;
  const std::string question = genre == "(P1)" ? "Entrez le code catégorie doit être recherchée ?"
                                               : "Entrez le taux de " + g.libelle_taxe + " à centraliser ?";
  std::string reponse;
  if (demande(question + Text2.text(), reponse)) Text2.set_text(texte_parametre(genre, reponse));
}

void statmm::clic_liste_variables() {
  const int i = List2.list_index();
  if (i < 0 || i >= List2.list_count()) return;
  // The label proposes a title when none was typed; 15 characters is also the most that Text1
  // accepts. The click does not add the variable to the column, which is done by a double click in
  // the grid.
  if (txt::trim(Text1.text()).empty()) Text1.set_text(txt::trim(txt::left(List2.list(i), 15)));
  Label5.set_caption(std::to_string(List2.item_data(i)));
}

void statmm::devalide_lignes() {
  boite_message::message("Dévalider toutes les ligne ?", 4);
  // Kind 4 asks yes or no, and 6 is the yes. The marks are cleared on screen alone; the stored
  // column changes when it is saved with button 9.
  if (g.msg_reponse != 6) return;
  ui::do_events();
  for (int r = 1; r < g2.rows(); ++r) marque_variable(r, false);
}

void statmm::analyse_oui() {
  // Redraws the visible picture from the hidden check box, so it has to be called after each
  // change of the box's value.
  Check1.each([this](ui::CheckBox& c) {
    const int i = c.index();
    if (oui.element(i) != nullptr) oui[i].set_picture(ressources().oui[c.value() == ui::vbChecked ? 1 : 0].picture());
  });
}

// ---- Outputs --------------------------------------------------------------------------------------

std::string statmm::ligne_ticket(const std::string& nom, const std::string& total, const std::string& pourcentage) {
  // The percent sign is dropped because the ticket's heading already carries it, which saves room
  // on a narrow line.
  std::string part = txt::trim(pourcentage);
  if (const int p = txt::instr(part, "%"); p > 0) part = txt::trim(txt::left(part, p - 1));
  const std::string somme = txt::trim(total);
  const int largeur_somme = std::max(8, txt::len(somme));
  const int largeur_part = std::max(6, txt::len(part));
  // The line is 32 characters wide, like the dashes: 15 + 1 + 8 + 2 + 6. A longer amount takes its
  // extra width from the name: with 10 characters for the amount, the name is cut to 13 and the
  // sum is still 32.
  const int largeur_nom = std::max(0, 15 - (largeur_somme - 8) - (largeur_part - 6));
  return txt::pad_right(txt::left(nom, largeur_nom), largeur_nom) + ":" + txt::pad_left(somme, largeur_somme) + " :" +
         txt::pad_left(part, largeur_part);
}

void statmm::imprime_ticket() {
  boite_message::message("ON|Confirmez l'impression de l'analyse au format ticket ?", 4);
  if (g.msg_reponse != 6) return;
  // The count shown in Label3 includes the day column. Holding it between 1 and the grid's width
  // keeps the column indexes valid even if the label is empty, in which case no detail line is
  // printed.
  const int n = std::clamp(static_cast<int>(txt::val(Label3.caption())), 1, g1.cols());
  const std::string marge(static_cast<size_t>(std::max<int>(0, g.marge_ticket)), ' ');
  const std::string tirets(32, '-');
  ges_usb::debut_impression();
  for (const std::string& l : {tirets, caption(), "Impression: " + Label9.caption(), tirets,
                               std::string("C.A.               T.T.C     %"), tirets})
    ges_usb::imprime_ligne(marge + l);
  // Starts at 1 to leave out the day column: the ticket gives the month's total and share of each
  // column, not the days.
  for (int c = 1; c < n; ++c)
    ges_usb::imprime_ligne(marge + ligne_ticket(g1.text_matrix(0, c), g1.text_matrix(ligne_cumul, c),
                                                g1.text_matrix(ligne_pourcentage, c)));
  ges_usb::imprime_ligne(marge + tirets);
  ges_usb::fin_impression();
}

void statmm::imprime_a4() {
  boite_message::message("ON|Confirmez l'impression de l'analyse au format A4 ?", 4);
  if (g.msg_reponse != 6) return;
  // -1 stands for no separate printer. An index outside the list leaves the current printer
  // selected. The selection must come before `p` is taken, so that the page settings go to the
  // right printer.
  const bool imprimante_choisie = g.imprimante_redir_2 != -1;
  if (imprimante_choisie && g.imprimante_redir_2 >= 0 &&
      g.imprimante_redir_2 < static_cast<int>(g.liste_imprimantes.size()))
    print::select(g.liste_imprimantes[static_cast<size_t>(g.imprimante_redir_2)]);
  print::Printer& p = print::current();
  set_mouse_pointer(ui::vbHourglass);
  p.set_orientation(print::Orientation::landscape);

  const int n = std::clamp(static_cast<int>(txt::val(Label3.caption())), 1, g1.cols());
  g.imp_nb_colonnes = n;
  g.imp_y_entete_colonnes = 950;
  g.imp_y_bas_page = 10000;
  g.imp_sans_totaux = -1;
  g.imp_taille_police = 8;
  // Each column starts where the previous one ends, its share of the grid's width being scaled to
  // 15000. With a grid 15120 wide and a day column of 810, the first starts at 00100 and the
  // second at 100 + 803, so 00903.
  long x = 100;
  for (int c = 1; c <= n; ++c) {
    g.colonnes_impression[static_cast<size_t>(c)] = txt::zeros(x, 5) + "     " + g1.text_matrix(0, c - 1);
    if (g1.width() > 0) x += static_cast<long>(std::max(0, g1.col_width(c - 1))) * 15000 / g1.width();
  }
  // One more entry closes the last column on its right. With the grid's 20 columns this is entry
  // 21, which the array must be able to hold.
  g.colonnes_impression[static_cast<size_t>(n + 1)] = txt::zeros(x, 5) + "     Fin";
  IMP_LIST::imprime_entetes_colonnes();
  g.titre_etat = caption();
  g.sous_titre_etat = "Edition : " + Label9.caption();
  g.imp_num_page = 1;
  g.imp_taille_police = 10;
  IMP_LIST::imprime_entete_page();

  // Row 0 is left out because its titles were passed on as column headings. The days, the total
  // and the percentages follow in grid order, each row underlined by a grey rule.
  for (int r = 1; r <= ligne_pourcentage; ++r) {
    for (int c = 1; c <= n; ++c) {
      g.imp_colonne = c;
      g.imp_alignement = ui::grid_horizontal(g1.col_alignment(c - 1));
      g.texte_travail = txt::trim(g1.text_matrix(r, c - 1));
      g.imp_largeur_colonne = g.tab_imp_valeurs[static_cast<size_t>(c)];
      IMP_LIST::imprime_cellule();
    }
    IMP_LIST::saut_ligne_page();
    p.line(100, g.imp_y_ligne - 30, static_cast<double>(x), g.imp_y_ligne - 30, kGrisStatmm);
  }

  // The outcome and its message are kept before the printer is changed again. The shared print
  // settings are then put back on success and failure alike, so the next report does not inherit
  // this one's, and an error is shown last, once the normal pointer is back.
  const bool imprime = p.end_doc();
  const std::string erreur = p.error();
  g.sous_titre_etat.clear();
  p.set_orientation(print::Orientation::portrait);
  g.imp_sans_totaux = 0;
  g.imp_taille_police = 0;
  if (imprimante_choisie) choix_printer::selectionne_imprimante_factures();
  set_mouse_pointer(ui::vbDefault);
  if (!imprime) boite_message::message(erreur.empty() ? "L'impression du tableau a échoué." : erreur);
}

void statmm::exporte_analyse() {
  g.format_export_ref = "REF_ANA_PROG";
  g.titre_dialogue = "Export_programmable.txt";
  const int n = std::clamp(static_cast<int>(txt::val(Label3.caption())), 1, g1.cols());
  // The count includes the day column, so n - 1 is the index of the last column in use.
  tableau_module::exporte_tableau(*this, n - 1, 0, "");
}
