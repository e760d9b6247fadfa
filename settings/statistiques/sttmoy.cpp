/*
 * Shows the average-basket table of a chosen year, with five summary values and a colour legend.
 * load() offers five years, displays an empty table and arms a timer that starts the first
 * analysis; a double click on a year starts another. lance_analyse() passes the journal's records
 * to panier_moyen, which fills tableau_, and montre_tableau() copies that into the grid and
 * labels. Printing uses tableau_ as well, so it gives the last table built, not the year merely
 * highlighted in the list.
 */
#include "settings/statistiques/sttmoy.h"

#include <algorithm>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/Module8.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "platform/print/printer.h"
#include "settings/commun/quarn100.h"

namespace {

using ui::Kind;

const char* const kBoutonsSttmoy[] = {"000:108:Fin", "001:099:Imprime"};
constexpr ui::Colour kFondValeurSttmoy = ui::rgb(255, 224, 192);

const std::vector<ui::ControlDef>& table_sttmoy() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"g1", 0, Kind::grid, 150, 180, 14925, 8115},
        {"List1", 0, Kind::list_box, 150, 8610, 1245, 1860},
        {"Label9", 0, Kind::label, 5790, 10170, 3345, 375, "Merci de Patienter", {"Arial", 12, true}, "",
         {.visible = false, .fore = ui::rgb(255, 0, 0), .transparent = true}},
        {"Timer1", 0, Kind::timer, 0, 0, 0, 0},
    };
    // Captions and values: three rows at X 2070 / 3840, two at X 5790 / 7560.
    const int x_libelle[] = {2070, 2070, 2070, 5790, 5790};
    const int y[] = {9330, 9750, 10170, 9330, 9750};
    const char* const valeurs[] = {"Label2", "Label3", "Label4", "Label6", "Label7"};
    // Captions share the array Label1, while each value has a control of its own; x_libelle, y,
    // valeurs and libelles_resume must therefore stay in the same order.
    for (int i = 0; i < 5; ++i) {
      v.push_back({"Label1", i, Kind::label, x_libelle[i], y[i], 1695, 330, panier_moyen::libelles_resume[i],
                   {"Arial", 9, true}, "", {.back = ui::rgb(255, 255, 255)}});
      v.push_back({valeurs[i], 0, Kind::label, x_libelle[i] + 1770, y[i], 1575, 330, "", {"Arial", 9, true}, "",
                   {.back = kFondValeurSttmoy, .alignment = ui::vbRightJustify}});
    }
    // The legend: a swatch and its text per band.
    struct Bande {
      // Index of the text in Label8. It jumps from 3 to 5, whereas the swatches in Label5 are
      // numbered 0 to 4, so the two cannot share an index.
      int texte;
      ui::Colour couleur;
      const char* libelle;
    };
    const Bande bandes[] = {
        {0, ui::rgb(255, 255, 192), "Analyse par rapport aux moyenne quotidienne sur l'année "},
        {1, ui::rgb(255, 128, 128), "Moins 40 %"},
        {2, ui::rgb(255, 192, 192), "entre -15 et -40 %"},
        {3, ui::rgb(128, 255, 128), "entre + 15 % et 40 %"},
        {5, ui::rgb(0, 192, 0), "plus de 40 %"},
    };
    for (int i = 0; i < 5; ++i) {
      const int yb = 8610 + 330 * i;
      v.push_back({"Label5", i, Kind::label, 9420, yb, 330, 255, "", {}, "", {.back = bandes[i].couleur, .border_style = 1}});
      v.push_back({"Label8", bandes[i].texte, Kind::label, 9840, yb, 5200, 255, bandes[i].libelle, {"Arial", 8}, "",
                   {.transparent = true}});
    }
    // Button 0 lands at 13080 + 1140 = 14220, to the right of button 1 at 13080.
    for (int i = 0; i <= 1; ++i) bouton_prog::ajoute_place_bouton(v, i, 13080 + (1 - i) * 1140, 9480);
    return v;
  }();
  return t;
}

}  // namespace

sttmoy::sttmoy() : Form("sttmoy") {
  set_caption("Statistiques du panier moyen sur l'année");
  set_width(15360);
  set_height(11070);
  apply(table_sttmoy());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  List1.on_dbl_click = [this] { lance_analyse(); };
  Timer1.on_timer = [this] {
    // Stops the timer before the analysis, so that it runs once per load() instead of starting
    // again at each interval.
    Timer1.set_interval(0);
    lance_analyse();
  };
}

void sttmoy::load() {
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : kBoutonsSttmoy) etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  List1.clear();
  const int annee = dates::now().date.year;
  // Oldest year first: in 2024 the list runs from 2020 to 2024, and index 4 selects the current
  // year.
  for (int a = annee - 4; a <= annee; ++a) List1.add_item(" " + txt::zeros(a, 4) + " ");
  List1.set_list_index(4);
  affiche_tableau();
  Timer1.set_interval(1000);
}

int sttmoy::annee_choisie() const {
  // With no line selected the index is negative and the first entry, the oldest year, is used.
  const int i = std::max(0, List1.list_index());
  return static_cast<int>(txt::val(List1.list(i)));
}

void sttmoy::affiche_tableau() {
  tableau_ = panier_moyen::vide(annee_choisie());
  montre_tableau();
}

void sttmoy::montre_tableau() {
  const panier_moyen::Tableau& t = tableau_;
  g1.set_rows(panier_moyen::lignes);
  g1.set_cols(panier_moyen::colonnes);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(1);
  g1.clear();
  g1.set_row_height(0, 690);
  g1.set_col_width(0, 2850);
  for (int k = 1; k < panier_moyen::colonnes; ++k) {
    g1.set_col_width(k, 1005);
    g1.set_col_alignment(k, ui::flexAlignRightCenter);
    g1.set_cell_alignment(0, k, ui::flexAlignCenterCenter);
    // Row 8 is centred like the heading row 0; the other rows keep the right alignment of their
    // column.
    g1.set_cell_alignment(8, k, ui::flexAlignCenterCenter);
  }
  for (int r = 0; r < panier_moyen::lignes; ++r)
    for (int k = 0; k < panier_moyen::colonnes; ++k) {
      g1.set_text_matrix(r, k, t.cellule(r, k));
      g1.set_cell_back_colour(r, k, t.fonds[r][k]);
    }
  // Same order as the captions of the summary. Label5 is left out because it holds the legend's
  // swatches.
  ui::Label* valeurs[] = {&Label2, &Label3, &Label4, &Label6, &Label7};
  for (int i = 0; i < 5; ++i) valeurs[i]->set_caption(t.resume[i]);
}

void sttmoy::lance_analyse() {
  set_mouse_pointer(ui::vbHourglass);
  Label9.set_visible(true);
  // Lets the waiting label be painted before the long read occupies the program.
  ui::do_events();
  // Emptied before the journal is opened, so a failure shows a blank table for the chosen year
  // rather than the previous results.
  tableau_ = panier_moyen::vide(annee_choisie());
  if (!quarn100::ouvre_journal_ventes()) {
    fin_attente();
    montre_tableau();
    boite_message::message("Impossible d'ouvrir le journal des ventes : " + CAISSE::erreur_journal());
    return;
  }
  const long n = CAISSE::nombre_lignes_journal();
  etapes::etape([&] { Module8::ouvre_barre_progression(*this, n); });
  {
    rapport::LectureBlocs journal(CAISSE::fichier_journal().path(), enr_journal_ventes::size);
    for (long i = 1; i <= n; ++i) {
      panier_moyen::ajoute(tableau_, journal.enregistrement(i + 1));
      etapes::etape([&] { Module8::avance_barre_progression(); });
    }
  }
  // Must come after the last ajoute(), since it completes the table; false means there is nothing
  // to show for the year.
  if (!panier_moyen::termine(tableau_)) {
    // The waiting state ends before the message opens, so the hourglass and the label do not stay
    // behind it.
    fin_attente();
    montre_tableau();
    boite_message::message(panier_moyen::sans_donnees);
    return;
  }
  montre_tableau();
  fin_attente();
}

// Shared by the three ways out of lance_analyse(); a new early return there must call it too.
void sttmoy::fin_attente() {
  Label9.set_visible(false);
  set_mouse_pointer(ui::vbDefault);
  etapes::etape([&] { Module8::ferme_barre_progression_forme(*this); });
}

void sttmoy::bouton(int i) {
  switch (i) {
    case 0: ferme_ecran(); break;
    case 1: imprime_statistiques(); break;
    default: break;
  }
}

void sttmoy::ferme_ecran() { unload(); }

void sttmoy::imprime_statistiques() {
  boite_message::message("Confirmez l'impression de l'état des Ventes ?", 4);
  // Any answer other than 6 leaves without printing.
  if (g.msg_reponse != 6) return;
  print::Printer& p = print::current();
  p.set_orientation(print::Orientation::landscape);
  // The twelve days from the selected day column (the first day when none is).
  const int premiere = std::clamp(g1.col(), 1, panier_moyen::colonnes - 12);
  panier_moyen::imprime(tableau_, premiere);
  if (!p.end_doc()) boite_message::message("L'impression n'a pas pu être envoyée : " + p.error());
  // These globals outlive the form; they are reset even when sending fails, so their values do not
  // carry over to a later report.
  g.sous_titre_etat.clear();
  g.imp_sans_totaux = 0;
}
