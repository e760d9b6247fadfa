/*
 * Shows the action journal in a grid, filtered by period, category and level, and exports it. load
 * prepares the lists and dates, then lit_dernieres reads the journal; a change of list or period
 * runs that reading again. Both the screen and the export build their criteria with filtre, but
 * the export reads the journal afresh instead of copying the grid, so it can hold more entries
 * than are displayed.
 */
#include "settings/staff_planning/conffonc.h"

#include <algorithm>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/customers/colonnes_grille.h"
#include "common/dialogs/DATE2000.h"
#include "common/dialogs/Form7.h"
#include "common/dialogs/cadre_stat.h"
#include "common/dialogs/ch_perio.h"
#include "common/dialogs/format_export.h"
#include "common/dialogs/tableau_module.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/CAISSE.h"
#include "settings/commun/quarn100.h"

namespace {

using etapes::etape;
using ui::Kind;
namespace jp = journaux_proteges;

constexpr ui::FontDef kDateConffonc{"Arial", 12};
constexpr ui::Colour kJauneConffonc = ui::rgb(255, 255, 192);
constexpr const char* kBoutonsConffonc[] = {"000:108:Fin", "001:029:Export"};
// Two lines of the importance cell.
constexpr int kHauteurRangeeConffonc = 450;

const std::vector<ui::ControlDef>& table_conffonc() {
  static const std::vector<ui::ControlDef> t = [] {
    const ui::Style date{.back = kJauneConffonc, .alignment = ui::vbCenter};
    std::vector<ui::ControlDef> v = {
        {"g1", 0, Kind::grid, 60, 90, 15135, 9015, "", {}, "8"},
        {"imgdate", 0, Kind::image, 90, 9450, 3075, 1095, "", {}, "", {.stretch = true}},
        {"Text1", 0, Kind::text_box, 1410, 9585, 1635, 390, "", kDateConffonc, "3", date},
        {"Text2", 0, Kind::text_box, 1410, 10035, 1635, 390, "", kDateConffonc, "3", date},
        {"Label7", 0, Kind::label, 120, 9500, 3165, 1095, "", {}, "",
         {.transparent = true, .tooltip = "Modifier la période"}},
        {"Label1", 0, Kind::label, 3570, 9585, 2415, 375, " Procédures", {}, "1"},
        {"Label2", 0, Kind::label, 3570, 10035, 2415, 375, " Niveaux", {}, "1"},
        {"Combo1", 0, Kind::combo_box, 6060, 9585, 3525, 390, "", {}, "2"},
        {"Combo2", 0, Kind::combo_box, 6060, 10035, 3525, 390, "", {}, "2"},
        {"Shape1", 0, Kind::shape, 9810, 9500, 2715, 1095, "", {}, "",
         {.border_style = 3, .transparent = true, .shape = ui::vbShapeRoundedRectangle}},
        {"Label3", 0, Kind::label, 9900, 9560, 2535, 975, "", {"Arial", 9}, "",
         {.alignment = ui::vbCenter, .transparent = true, .word_wrap = true}},
    };
    bouton_prog::ajoute_place_bouton(v, 1, 12750, 9500);
    bouton_prog::ajoute_place_bouton(v, 0, 14070, 9500);
    return v;
  }();
  return t;
}

// The day of the data folder's passage to this version, from the protected store; read only
// where the store and its key exist, so that the viewer creates no protected file.
std::string passage_version() {
  std::string tampon;
  // The size test comes first, so prepare_cle is not even called when the store is absent or too
  // short. In that case tampon stays empty.
  if (recfile::exists_at_least(fichier_donnees(Modclclry::nom_magasin_cache), 101) && Modclclry::prepare_cle(false))
    tampon = Modclclry::lit_valeur_cachee(21, 7, 12);
  // The day number occupies characters 8 to 12 of the stored value.
  const long jour = static_cast<long>(txt::val(txt::mid(tampon, 8, 5)));
  return "Passage du dossier en version 10.2 le : " + dates::format(dates::from_day_number(jour));
}

}  // namespace

conffonc::conffonc() : Form("conffonc") {
  set_caption("Contrôle des Actions");
  set_width(15270);
  set_height(10650);
  set_back_colour(ui::rgb(255, 255, 255));
  set_font(ui::Font{"Arial", 11.25});
  apply(table_conffonc());
  // The dates are locked against typing; they change through load or the period chooser behind
  // Label7.
  Text1.set_locked(true);
  Text2.set_locked(true);
  Combo1.set_style(2);
  Combo2.set_style(2);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  // load selects list entries itself; without the flag, a click event raised by such a selection
  // would read the journal before the dates are set.
  Combo1.on_click = [this] {
    if (!chargement_) lit_dernieres();
  };
  Combo2.on_click = [this] {
    if (!chargement_) lit_dernieres();
  };
  Label7.on_click = [this] { choisit_periode(); };
}

void conffonc::load() {
  // Held until lists and dates are both ready, so that the single reading at the end of load sees
  // the complete filter.
  chargement_ = true;
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] { Label3.set_caption(passage_version()); });
  for (const char* b : kBoutonsConffonc) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([&] { cadre_stat::pose_icone_date(imgdate); });
  // The lists are filled only while empty, so loading the same form again neither doubles the
  // entries nor puts the preset back over the user's choice.
  if (Combo1.list_count() == 0) {
    for (const char* c : jp::categories) Combo1.add_item(c);
    for (const char* n : jp::niveaux) Combo2.add_item(n);
    Combo1.set_list_index(0);
    Combo2.set_list_index(0);
    etape([&] {
      quarn100::ouvre_param_142();
      const std::string preset = CAISSE::lit_parametre_local(45);
      // Leaves only this step: load goes on with entry 0 selected in both lists.
      if (txt::trim(preset).empty()) return;
      // A letter or a digit outside the lists is no preset.
      const int c = jp::categorie(preset), n = jp::niveau(preset);
      // The category number is used directly as the list index, and filtre reads it back the same
      // way. The order of jp::categories and jp::niveaux therefore has to follow the numbers of
      // the journal.
      if (c >= 1 && c <= 13) Combo1.set_list_index(c);
      if (n >= 1 && n <= 9) Combo2.set_list_index(n);
    });
  }
  // Unlike the lists, the period goes back to today each time the form loads.
  Text1.set_text(dates::today());
  Text2.set_text(dates::today());
  chargement_ = false;
  lit_dernieres();
  ui::do_events();
}

void conffonc::init_tableau() {
  g1.set_rows(1);
  g1.clear();
  g1.set_cols(5);
  g1.set_rows(2);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  g1.set_row(0);
  using colonnes_grille::Colonne;
  const Colonne colonnes[] = {
      {"Date", 2000, ui::flexAlignCenterCenter},       {"Utilis", 700, ui::flexAlignCenterCenter},
      {"Poste", 700, ui::flexAlignCenterCenter},       {"Importance", 1600, ui::flexAlignCenterCenter},
      {"Procédure éxécutée", 0, ui::flexAlignLeftCenter},
  };
  colonnes_grille::pose(g1, colonnes, 4);
}

jp::Filtre conffonc::filtre(bool avec_periode) const {
  jp::Filtre f;
  // A list without a selection reports -1, which becomes 0, the same value as its first entry.
  f.categorie = std::max(0, Combo1.list_index());
  f.niveau = std::max(0, Combo2.list_index());
  // Without the period, both date bounds keep the defaults of Filtre; category and level are set
  // either way.
  if (avec_periode) {
    f.de = jp::cle_date(DATE2000::normalise_date(Text1.text()));
    f.a = jp::cle_date(DATE2000::normalise_date(Text2.text()));
  }
  return f;
}

void conffonc::lit_dernieres() {
  init_tableau();
  const jp::Filtre f = filtre(true);
  const std::vector<std::string> entrees =
      jp::dernieres(jp::Journal::evenements, [&](const std::string& e) { return jp::passe(e, f); });
  // Room for the largest result is made before filling, then the grid is cut to the rows needed
  // for n entries.
  g1.set_rows(jp::lignes_max + 1);
  const int n = static_cast<int>(entrees.size());
  for (int r = 1; r <= n; ++r) {
    const std::string& e = entrees[static_cast<size_t>(r - 1)];
    const std::vector<std::string> cellules = jp::cellules_action(e);
    for (int c = 0; c < 5; ++c) etape([&] { g1.set_text_matrix(r, c, cellules[static_cast<size_t>(c)]); });
    etape([&] {
      g1.set_row_height(r, kHauteurRangeeConffonc);
      // Column 3 is the importance cell; its smaller bold font goes with the row height fixed for
      // two lines.
      g1.set_cell_font(r, 3, ui::Font{"Arial", 8, true});
      const int niveau = jp::niveau(e);
      // Only levels 1 to 9 have a colour asked for; an entry with another level keeps the grid's
      // own text colour.
      if (niveau >= 1 && niveau <= 9) g1.set_cell_fore_colour(r, 3, jp::couleur_niveau(niveau));
    });
  }
  g1.set_rows(jp::rangees_grille(n));
  g1.set_top_row(1);
}

void conffonc::choisit_periode() {
  // The reading is repeated only when the chooser reports a choice, so leaving it otherwise keeps
  // the current rows.
  if (ch_perio::choisit(Text1, Text2) && !chargement_) lit_dernieres();
}

void conffonc::bouton(int i) {
  switch (i) {
    case 0: ferme_ecran(); break;
    case 1: exporte_procedures(); break;
    default: break;
  }
}

void conffonc::ferme_ecran() {
  Modclclry::ferme_journal();
  unload();
}

void conffonc::exporte_procedures() {
  if (!jp::confirme_export()) return;
  // Form7 is opened after these globals are set, and the same reference selects the export format
  // once it closes.
  g.format_export_ref = "REF_EXPPROC";
  g.titre_dialogue = "Exportation des procedures.txt";
  ui::the<Form7>().show_modal();
  // The chosen path comes back in g.msg_texte; a blank one ends the export before anything is
  // written.
  const std::string chemin = txt::trim(g.msg_texte);
  if (chemin.empty()) return;
  const format_export::Format fmt = format_export::lit(g.format_export_ref);
  // Only the first character of the configured separator counts, and a tab stands in when none is
  // set.
  const char separateur = fmt.separateur.empty() ? '\t' : fmt.separateur[0];

  // The pointer is saved here and put back before either closing message, so the hourglass does
  // not outlast the writing.
  const int pointeur = mouse_pointer();
  set_mouse_pointer(ui::vbHourglass);
  std::vector<std::string> lignes;
  if (fmt.titres) {
    std::vector<std::string> titres;
    // The titles are taken from row 0 of the grid, so they follow the headings set in
    // init_tableau.
    for (int c = 0; c < 5; ++c) titres.push_back(g1.text_matrix(0, c));
    lignes.push_back(tableau_module::ligne_export(titres, fmt.guillemet, separateur, false));
  }
  // Every date, every entry: the period and the row limit are the screen's only.
  const jp::Filtre f = filtre(false);
  const std::vector<std::string> entrees =
      jp::dernieres(jp::Journal::evenements, [&](const std::string& e) { return jp::passe(e, f); }, -1);
  for (const std::string& e : entrees) {
    std::vector<std::string> champs = jp::cellules_action(e);
    // The two-line importance text of the screen is replaced by "category - level", which keeps
    // each entry on one line of the file.
    champs[3] = jp::nom_categorie(jp::categorie(e)) + " - " + jp::nom_niveau(jp::niveau(e));
    lignes.push_back(tableau_module::ligne_export(champs, fmt.guillemet, separateur, true));
  }
  const bool ok = tableau_module::ecrit_export(chemin, lignes);
  set_mouse_pointer(pointeur);
  if (!ok) {
    boite_message::message("Erreur d'exportation, vérifiez le chemin !");
    return;
  }
  // The announced number counts journal entries, without the title line.
  tableau_module::annonce_export(static_cast<int>(entrees.size()), chemin);
}
