/*
 * Builds the budget screen and links the budget file, the sales journal and the calculations to
 * its two grids. The display is a chain in which each step calls the next: affiche_tableau loads
 * the file into tableau_, analyse adds the sales, recalcul derives totals and margin, and
 * montre_tableau paints the grid. Typed amounts live only in tableau_ until ecriture_tableau
 * stores them, so whatever leads to a reload from the file stores them first. Answers from the
 * message box and the settings of a print job travel through the shared globals in g.
 */
#include "settings/statistiques/budget.h"

#include <algorithm>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/customers/colonnes_grille.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/documents/IMP_LIST.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "platform/print/printer.h"
#include "settings/commun/quarn100.h"

namespace {

using ui::Kind;
using budget_calcul::colonne_total;
using budget_calcul::premiere_ligne_zone;

const char* const kBoutonsBudget[] = {"000:108:Fin", "001:041:Mois", "002:099:Imprime", "003:049:Outils",
                                      "004:129:Annuler"};
// Used both as the width of the grid on screen and as the right-hand end of the printed lines, so
// changing it alters both.
constexpr int kLargeurTableBudget = 14925;
constexpr int kLargeurMoisBudget = 960;
constexpr int kBoutonAnnulerBudget = 4;
constexpr ui::FontDef kPoliceBudget = {"Arial", 9, true};
const ui::Colour kCouleursLegendeBudget[] = {ui::rgb(255, 128, 128), ui::rgb(255, 192, 192), ui::rgb(128, 255, 128),
                                             ui::rgb(0, 192, 0)};

// The controls of the zone editor panel, shown and hidden together.
const char* const kPanneauBudget[] = {"Frame1", "g2", "Label9", "Text1", "Label10", "Label11"};

// The table is built once, on the first call, and the same vector is returned afterwards. Controls
// are found by name, so a name in kPanneauBudget must also exist here.
const std::vector<ui::ControlDef>& table_budget() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"g1", 0, Kind::grid, 150, 180, kLargeurTableBudget, 7500},
        {"Checkoui", 0, Kind::check_box, 0, 0, 0, 0, "", {}, "", {.visible = false}},
        {"oui", 0, Kind::image, 150, 8850, 1125, 300},
        {"Label7", 0, Kind::label, 1395, 8850, 7500, 300,
         "Simuler le mois en cours en fonction de la moyenne des jours déja enregistrés ", kPoliceBudget, "",
         {.transparent = true}},
        {"Label8", 0, Kind::label, 1395, 9870, 4500, 300, "Paramétrage des lignes de charges ", kPoliceBudget, "",
         {.transparent = true}},
        {"Frame1", 0, Kind::frame, 0, 0, 15360, 11070, "Détail de la ligne", kPoliceBudget, "", {.visible = false}},
        {"g2", 0, Kind::grid, 240, 360, 14880, 6600, "", {}, "", {.visible = false}},
        {"Label9", 0, Kind::label, 240, 7200, 4800, 300, " Seuil de marge pour l'affichage des couleurs ", kPoliceBudget,
         "", {.visible = false, .transparent = true}},
        {"Text1", 0, Kind::text_box, 5160, 7155, 900, 330, "", kPoliceBudget, "", {.visible = false}},
        {"Label10", 0, Kind::label, 6180, 7200, 3000, 300, "Ne pas mettre le signe %", {"Arial", 8}, "",
         {.visible = false, .transparent = true}},
        {"Label11", 0, Kind::label, 240, 7800, 11000, 1200,
         "Cliquez deux fois sur la ligne à modifier. La zone coefficient vous permet de dédurie des charges au "
         "prorata des ventes. Exemple une comission vendeur. Le montant doit etre enregistré en 100 eme. (Exemple "
         "0.05 pour une comission de 5%)",
         {"Arial", 9}, "", {.visible = false, .transparent = true, .word_wrap = true}},
    };
    for (int i = 0; i < 4; ++i) {
      // The four legend entries start at 150, 3850, 7550 and 11250. A caption begins 420 after its
      // swatch and is 3200 wide, so it ends 3620 into a step of 3700 and stays clear of the next
      // swatch.
      const int x = 150 + 3700 * i;
      v.push_back({"Label5", i, Kind::label, x, 7860, 330, 255, "", {}, "",
                   {.back = kCouleursLegendeBudget[i], .border_style = 1}});
      v.push_back({"Label6", i, Kind::label, x + 420, 7860, 3200, 255, "", {"Arial", 8}, "", {.transparent = true}});
    }
    // Fin, Mois and Imprime at the bottom right (Imprime leftmost), Outils at the bottom left,
    // Annuler in the panel.
    for (int i = 0; i <= 2; ++i) bouton_prog::ajoute_place_bouton(v, i, 13080 - i * 1140, 9480);
    bouton_prog::ajoute_place_bouton(v, 3, 150, 9480);
    // This is the same place as button 0 (13080 - 0 * 1140). The two never show together, because
    // montre_panneau hides one whenever it shows the other.
    bouton_prog::ajoute_place_bouton(v, kBoutonAnnulerBudget, 13080, 9480);
    return v;
  }();
  return t;
}

// Asks through the message box; true when validated, the answer then in g.msg_texte.
bool saisie_budget(const std::string& texte, int mode) {
  // The answer comes back in globals, so a caller must read g.msg_texte before it opens another
  // message box.
  boite_message::message(texte, mode);
  return g.msg_reponse == 6 || g.msg_reponse == 1;
}

}  // namespace

budget::budget() : Form("budget") {
  set_caption("Analyse Financière");
  set_width(15360);
  set_height(11070);
  apply(table_budget());
  // The picture and the caption of a button share one handler, so a click on either runs the same
  // action.
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  g1.on_dbl_click = [this] { saisit_montant(g1.row(), g1.col()); };
  g2.on_dbl_click = [this] { modifie_zone(g2.row()); };
  // The simulation is applied while the sales are summed, so a toggle has to go back to analyse
  // and read the journal again; recalcul alone would keep the old sales.
  auto coche = [this](int) {
    quarn100::bascule_coche(*this, 0);
    quarn100::affiche_coches(*this);
    analyse();
  };
  oui.on_click = coche;
  // Setting the key to 0 drops the character, which keeps the percent sign out of a text that
  // seuil reads as a number.
  Text1.on_key_press = [](int& k) {
    if (k == '%') k = 0;
  };
}

void budget::load() {
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  std::string erreur;
  // A file that does not open is reported, and the screen still finishes loading.
  if (!budget_fichier::ouvre(fichier_, erreur)) boite_message::message(erreur);
  for (const char* b : kBoutonsBudget) etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  montre_panneau(false);
  std::string p677 = CAIS_INI::lit_parametre(budget_calcul::parametre_analyse);
  // A stored setting without the "#V#" mark is replaced by the defaults and written back, so the
  // next opening finds a readable one.
  if (!txt::starts_with(p677, "#V#")) {
    p677 = budget_calcul::reglages_defaut;
    CAIS_INI::ecrit_parametre(budget_calcul::parametre_analyse, p677);
  }
  const budget_calcul::Reglages r = budget_calcul::lit_reglages(p677);
  // The tick box and the threshold must be filled before affiche_tableau runs: the first decides
  // whether the sales are simulated, the second colours the percentages.
  Checkoui[0].set_value(r.simulation ? 1 : 0);
  Text1.set_text(r.seuil);
  const std::array<std::string, 4> legende = budget_calcul::legende(seuil());
  for (int i = 0; i < 4; ++i) Label6[i].set_caption(legende[i]);
  quarn100::affiche_coches(*this);
  affiche_tableau();
}

// Reads the text box each time, even while it is hidden, so a threshold changed in the panel takes
// effect at the next recalcul.
double budget::seuil() const { return txt::valeur_saisie(Text1.text()); }

bool budget::panneau_visible() const { return Frame1.visible(); }

void budget::montre_panneau(bool visible) {
  // The panel covers the screen: what lies under it is hidden meanwhile.
  auto montre = [](ui::Control& c, bool v) {
    c.set_visible(v);
    if (v) c.zorder(0);
  };
  // Each control shown is brought to the front in turn, so the order of kPanneauBudget matters:
  // Frame1 comes first and the controls lying over it end up above it.
  for (const char* n : kPanneauBudget) montre(control(n), visible);
  for (ui::Control* c : {static_cast<ui::Control*>(&g1), static_cast<ui::Control*>(&oui[0]),
                         static_cast<ui::Control*>(&Label7), static_cast<ui::Control*>(&Label8)})
    montre(*c, !visible);
  for (int i = 0; i < 4; ++i) {
    montre(Label5[i], !visible);
    montre(Label6[i], !visible);
  }
  for (int i = 0; i <= kBoutonAnnulerBudget; ++i) {
    // With the panel open only button 4 shows; with it closed, buttons 0 to 3 show and 4 is
    // hidden.
    const bool v = (i == kBoutonAnnulerBudget) == visible;
    montre(bt_prog[i], v);
    montre(im_prog[i], v);
    montre(li_prog[i], v);
  }
}

void budget::affiche_tableau() {
  if (const std::string d = budget_fichier::dommage(fichier_); !d.empty()) boite_message::message(d);
  const budget_fichier::Fenetre w = budget_fichier::fenetre(fichier_);
  const auto zones = budget_fichier::lit_zones(fichier_);
  // This replaces the whole working table, including amounts typed but not stored, and leaves the
  // sales for analyse to fill.
  tableau_ = budget_calcul::prepare(w, zones, budget_fichier::lit_montants(fichier_, w, zones));
  analyse();
}

void budget::analyse() {
  // Cleared first so that a journal that cannot be opened does not leave the sales of an earlier
  // run in the table. The charges are still recalculated and shown in that case.
  tableau_.ventes = {};
  if (!quarn100::ouvre_journal_ventes()) {
    // Sales of 0 would read as months without sales.
    boite_message::message("Impossible d'ouvrir le journal des ventes : " + CAISSE::erreur_journal());
  } else {
    rapport::LectureBlocs journal(CAISSE::fichier_journal().path(), enr_journal_ventes::size);
    tableau_.ventes = budget_calcul::ventes(
        CAISSE::nombre_lignes_journal(), [&journal](long i) { return journal.enregistrement(i + 1); },
        tableau_.fenetre, g.tab_taux_tva, dates::now().date, Checkoui[0].value() == 1);
  }
  recalcul();
}

// Works from the sales already held in tableau_ without touching the journal, which is enough
// after an amount has been typed.
void budget::recalcul() {
  budget_calcul::recalcul(tableau_, seuil(), dates::now().date);
  montre_tableau();
}

void budget::montre_tableau() {
  const budget_calcul::Tableau& t = tableau_;
  g1.set_rows(budget_calcul::lignes);
  g1.set_cols(budget_calcul::colonnes);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(1);
  g1.clear();
  g1.set_row_height(0, 600);
  for (int r : {1, 3, 25, 29}) g1.set_row_height(r, 100);
  // The label column takes what the months and "Total" leave, inside the grid's scroll bar.
  std::array<colonnes_grille::Colonne, budget_calcul::colonnes> colonnes;
  colonnes[0] = {"", 0, ui::flexAlignLeftCenter};
  for (int c = 1; c <= colonne_total; ++c)
    colonnes[c] = {c == colonne_total ? "Total" : "",
                   c == colonne_total ? kLargeurMoisBudget + 200 : kLargeurMoisBudget, ui::flexAlignRightCenter};
  colonnes_grille::pose(g1, colonnes, 0);
  for (int c = 0; c < 12; ++c) {
    const int mois = static_cast<int>(txt::val(txt::mid(t.fenetre[c], 4, 2)));
    // mois_noms holds the names in slots of 10 characters, the slot of month m starting at
    // position 10 * m. For "01-03-2026" the name is taken from position 30 and cut to 7
    // characters, and "2026" goes on a second line, hence the taller heading row.
    g1.set_text_matrix(0, c + 1,
                       txt::trim(txt::left(txt::mid(g.mois_noms, 10 * mois, 10), 7)) + "\r\n" + txt::mid(t.fenetre[c], 7, 4));
  }
  for (int r = 1; r < budget_calcul::lignes; ++r)
    for (int c = 0; c < budget_calcul::colonnes; ++c) {
      g1.set_text_matrix(r, c, t.cellules[r][c]);
      g1.set_cell_back_colour(r, c, t.fonds[r][c]);
    }
}

void budget::saisit_montant(int ligne, int colonne) {
  // Only the zone rows accept an amount. The rows for sales, charges, margin and percentage are
  // calculated, and column 0 holds the labels.
  if (ligne < premiere_ligne_zone || ligne > premiere_ligne_zone + budget_fichier::zones - 1) return;
  if (colonne < 1 || colonne > colonne_total) return;
  // A reference into tableau_, so assigning to it changes the working table directly; the grid
  // follows only when recalcul repaints it.
  std::string& cellule = tableau_.cellules[ligne][colonne];
  if (colonne == colonne_total) {
    if (!saisie_budget("Entrez le montant à repartir sur les 12 mois ?|" + cellule, 1129)) return;
    // An answer that is not a number counts as 0. The share is written without decimals: 1000
    // gives 83.33 and puts 83 in each month.
    const double part = txt::nombre_saisi(g.msg_texte).value_or(0) / 12;
    boite_message::message("ON|Confirmez l'attribution de la somme de " + money::text(part, 0) + " sur les 12 mois ?",
                           4);
    if (g.msg_reponse != 6) return;
    for (int c = 1; c <= 12; ++c) tableau_.cellules[ligne][c] = money::text(part, 0);
  } else {
    // A cancelled entry keeps the cell; a validated empty or 0 answer empties it.
    if (!saisie_budget("Entrez le montant ?|" + cellule, 1129)) return;
    const double v = txt::nombre_saisi(g.msg_texte).value_or(0);
    cellule = v == 0 ? "" : money::text(v, 0);
  }
  // Refreshes the totals and the margin. In a zone of type "1" it also overwrites what was typed,
  // since those cells are coefficient times sales.
  recalcul();
}

bool budget::ecriture_tableau() {
  set_mouse_pointer(ui::vbHourglass);
  budget_calcul::Reglages r;
  r.simulation = Checkoui[0].value() == 1;
  r.seuil = Text1.text();
  // The settings are written before the amounts and whatever becomes of them; the value returned
  // speaks for the amounts alone.
  CAIS_INI::ecrit_parametre(budget_calcul::parametre_analyse, budget_calcul::texte_reglages(r));
  std::string erreur;
  // recalcul leaves the months to come blank in the table, so their flags go along with the matrix
  // to tell those blanks from amounts emptied by hand.
  const bool ok = budget_fichier::ecrit_montants(fichier_, tableau_.fenetre, tableau_.zones,
                                                 budget_calcul::matrice(tableau_),
                                                 budget_calcul::mois_a_venir(tableau_.fenetre, dates::now().date),
                                                 erreur);
  // The pointer is restored before the error message, which would otherwise wait for its answer
  // under the hourglass.
  set_mouse_pointer(ui::vbDefault);
  if (!ok) boite_message::message(erreur);
  return ok;
}

void budget::appel_outils() {
  // Stored now because closing the panel ends in affiche_tableau, which rebuilds the table from
  // the file.
  ecriture_tableau();
  g2.set_rows(budget_fichier::zones_editees + 1);
  g2.set_cols(4);
  g2.set_fixed_rows(1);
  g2.set_fixed_cols(0);
  g2.clear();
  // The name column takes what the other three leave, so that the coefficient stays in view.
  const colonnes_grille::Colonne colonnes[] = {{"Zone Charge", 0, ui::flexAlignLeftCenter},
                                               {"Référence", 4000, ui::flexAlignLeftCenter},
                                               {"Type de zone", 2000, ui::flexAlignCenterCenter},
                                               {"Coefficient", 2000, ui::flexAlignRightCenter}};
  colonnes_grille::pose(g2, colonnes, 0);
  const auto zones = budget_fichier::lit_zones(fichier_);
  for (int n = 1; n <= budget_fichier::zones_editees; ++n) {
    // Row 0 is the heading, so grid row n shows zone n - 1; enregistre_zones relies on the same
    // shift.
    const budget_fichier::Zone& z = zones[n - 1];
    g2.set_text_matrix(n, 0, txt::trim(z.nom));
    g2.set_text_matrix(n, 1, txt::trim(z.reference));
    g2.set_text_matrix(n, 2, txt::trim(z.type));
    g2.set_text_matrix(n, 3, z.coefficient == 0 ? "" : money::text(z.coefficient, 3));
  }
  montre_panneau(true);
}

// Changes the editor grid only; nothing reaches the file before enregistre_zones. A cancelled or
// blank name leaves the row as it was.
void budget::modifie_zone(int n) {
  if (n < 1 || n > budget_fichier::zones_editees) return;
  if (!saisie_budget("Entrez le nom de la zone ?|" + g2.text_matrix(n, 0), 129)) return;
  // Copied at once, because the next question goes through the same message box globals.
  const std::string nom = g.msg_texte;
  if (txt::trim(nom).empty()) return;
  g2.set_text_matrix(n, 0, nom);
  // The reference is derived from the name, so renaming a zone also renews its reference.
  g2.set_text_matrix(n, 1, budget_fichier::reference_de(nom));
  boite_message::message("ON|Cette zone est elle une zone de calcul avec un coefficient ?", 4);
  const bool calcul = g.msg_reponse == 6;
  g2.set_text_matrix(n, 2, calcul ? "1" : "0");
  // A zone without calculation keeps no coefficient, so a former one is erased.
  if (!calcul) {
    g2.set_text_matrix(n, 3, "");
    return;
  }
  const bool valide = saisie_budget("Entrez le coefficient a appliquer à partir des ventes HT ?|" + g2.text_matrix(n, 3), 1129);
  // A decimal comma reads as a point: "0,05" is 5 %.
  const double v = valide ? txt::nombre_saisi(g.msg_texte).value_or(0) : 0;
  // The coefficient is a share of the sales, not a percentage: 0.05 stands for 5 % and 1 for the
  // full amount, while 5 is refused. A cancelled or unreadable answer counts as 0 and leaves the
  // cell blank.
  if (v == 0) {
    g2.set_text_matrix(n, 3, "");
  } else if (v > 1) {
    boite_message::message("Vous ne pouvez pas enregistrer une charge supérieure a 100 % !");
    g2.set_text_matrix(n, 3, "0");
  } else {
    g2.set_text_matrix(n, 3, money::text(v, 3));
  }
}

// Runs from the panel's single button, the one captioned "Annuler": it stores the rows, closes the
// panel and reloads the table, even after a failed write. A blank coefficient is stored as 0.
void budget::enregistre_zones() {
  std::array<budget_fichier::Zone, budget_fichier::zones_editees> z;
  for (int n = 1; n <= budget_fichier::zones_editees; ++n)
    z[n - 1] = {g2.text_matrix(n, 0), g2.text_matrix(n, 1), g2.text_matrix(n, 2),
                static_cast<float>(txt::val(g2.text_matrix(n, 3)))};
  std::string erreur;
  if (!budget_fichier::ecrit_zones(fichier_, z, erreur)) boite_message::message(erreur);
  montre_panneau(false);
  affiche_tableau();
}

void budget::choisit_premier_mois() {
  // What was typed is stored first, so that the new window loses nothing.
  if (!ecriture_tableau()) return;
  // Emptied beforehand so that a month screen left without a choice yields an empty text and not a
  // leftover from other work.
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("ch_mois");
  const std::string choix = txt::trim(g.texte_travail);
  if (choix.empty()) return;
  if (!budget_fichier::choisit_debut(fichier_, choix))
    boite_message::message("Le fichier du budget (" + std::string(budget_fichier::nom) +
                           ") n'a pas pu être écrit : " + fichier_.error());
  affiche_tableau();
}

void budget::imprime_tableau() {
  boite_message::message("Confirmez l'impression du tableau ?", 4);
  // A refusal returns before any print global is changed.
  if (g.msg_reponse != 6) return;
  print::Printer& p = print::current();
  p.set_orientation(print::Orientation::landscape);
  g.imp_sans_totaux = -1;
  g.imp_nb_colonnes = 14;
  g.imp_y_entete_colonnes = 950;
  g.imp_y_bas_page = 9000;
  g.colonnes_impression[0] = "1" + std::string(18, ' ');
  g.colonnes_impression[1] = "100       ";
  int x = 100;
  for (int c = 1; c <= colonne_total; ++c) {
    // x advances by the width of the previous grid column, so the printed columns keep the
    // proportions of the screen. An entry is a five-digit position, five blanks and a title: if
    // the label column is 2000 wide, the first month of a window starting in March 2026 gives
    // "02100     03-2026".
    x += g1.col_width(c - 1);
    const std::string titre = c <= 12 ? txt::mid(tableau_.fenetre[c - 1], 4, 7) : "";
    g.colonnes_impression[c + 1] = txt::zeros(x, 5) + "     " + titre;
  }
  g.colonnes_impression[15] = txt::zeros(kLargeurTableBudget, 5) + "     fin ligne";
  IMP_LIST::imprime_entetes_colonnes();
  g.titre_etat = "Contrôle de budget";
  g.imp_num_page = 1;
  IMP_LIST::imprime_entete_page();
  // Starts at 1 because the column headings take the place of grid row 0.
  for (int r = 1; r < budget_calcul::lignes - 1; ++r) {
    for (int k = 1; k <= 14; ++k) {
      g.imp_alignement = 1;
      g.imp_colonne = k;
      // Printed columns count from 1 and table columns from 0, hence k - 1; the label loses its
      // leading blank.
      g.texte_travail = k == 1 ? txt::trim(tableau_.cellules[r][0]) : tableau_.cellules[r][k - 1];
      g.imp_largeur_colonne = g.tab_imp_valeurs[k];
      IMP_LIST::imprime_cellule();
    }
    p.line(100, g.imp_y_ligne + 240, kLargeurTableBudget, g.imp_y_ligne + 240,
           static_cast<print::Colour>(ui::rgb(128, 128, 128)));
    IMP_LIST::saut_ligne_page();
  }
  if (!p.end_doc()) boite_message::message("L'impression n'a pas pu être envoyée : " + p.error());
  // These globals are shared with other lists, so they are reset whether or not the job was sent.
  g.sous_titre_etat.clear();
  g.imp_sans_totaux = 0;
}

void budget::quitte_budget() {
  // Amounts that could not be stored keep the screen open, so that nothing typed is lost; a file
  // that is not open or is damaged never takes them, and does not hold the screen.
  if (!ecriture_tableau() && fichier_.is_open() && budget_fichier::dommage(fichier_).empty()) return;
  unload();
}

// i is the number that opens each entry of kBoutonsBudget, so the two lists must stay in step.
void budget::bouton(int i) {
  switch (i) {
    case 0: quitte_budget(); break;
    case 1: choisit_premier_mois(); break;
    case 2: imprime_tableau(); break;
    case 3: appel_outils(); break;
    case kBoutonAnnulerBudget: enregistre_zones(); break;
    default: break;
  }
}
