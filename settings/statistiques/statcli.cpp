/*
 * Runs the statistics screen, which serves two modes picked by a global: sales by customer, or by
 * postal code, the latter for all sales or for one article. mise_en_place prepares the controls
 * and arms a timer; when it fires, the search for the current mode starts. Each search sets the
 * headings, reads the journal through passe, has stat_clients build the table and hands it to
 * remplit. Changing the period or the article goes back through mise_en_place, while the sort,
 * category and walk-in controls start the customer search directly. The flag en_chargement_ keeps
 * those controls quiet while they are being filled.
 */
#include "settings/statistiques/statcli.h"

#include <algorithm>
#include <optional>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/customers/colonnes_grille.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/ch_perio.h"
#include "common/dialogs/tableau_module.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/Module8.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/tillservices/CAISSE_services.h"
#include "settings/commun/quarn100.h"

namespace {

using ui::Kind;

constexpr ui::Colour kJauneStatcli = ui::rgb(255, 255, 192);
constexpr ui::FontDef kPoliceStatcli = {"Arial", 12};
constexpr const char* kTitreCodesStatcli = "Statistiques par code postaux";
constexpr const char* kTriAlphaStatcli = "Classés par ordre alpha";
constexpr const char* kTriChiffreStatcli = "Classés par C.A.";
// The shared setting that holds the address of the postal-code data file.
constexpr const char* kAdresseCodesStatcli = "ADR_CODES_POSTAUX";

// Built once on first use and shared afterwards; positions and sizes sit in one table so the
// constructor can apply them in one call.
const std::vector<ui::ControlDef>& table_statcli() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"g1", 0, Kind::grid, 120, 180, 14985, 8925},
        {"Combo1", 0, Kind::combo_box, 120, 9420, 3525, 390, "", kPoliceStatcli, "", {.back = kJauneStatcli}},
        {"Label1", 0, Kind::label, 120, 9840, 1905, 315, " Date de Départ", {"Arial", 10, true}},
        {"Text1", 0, Kind::text_box, 2100, 9840, 1545, 315, "", kPoliceStatcli, "",
         {.enabled = false, .back = kJauneStatcli, .alignment = ui::vbCenter}},
        {"Label2", 0, Kind::label, 120, 10230, 1905, 315, " Date de Fin", {"Arial", 10, true}},
        {"Text2", 0, Kind::text_box, 2100, 10230, 1545, 315, "", kPoliceStatcli, "",
         {.enabled = false, .back = kJauneStatcli, .alignment = ui::vbCenter}},
        {"Label3", 0, Kind::label, 90, 9870, 3675, 885, "", {}, "", {.transparent = true}},
        {"Label4", 0, Kind::label, 3900, 9420, 3585, 345, "Sélection par Catégories", {"Arial", 10, true}},
        {"Combo2", 0, Kind::combo_box, 3900, 9840, 3585, 390, "", kPoliceStatcli, "",
         {.back = kJauneStatcli, .sorted = true}},
        {"Check1", 0, Kind::check_box, 3930, 10290, 3525, 285, "Inclure les clients de passage", {"Arial", 9}},
        {"List1", 0, Kind::list_box, 3660, 10620, 705, 540, "", {}, "", {.visible = false, .sorted = true}},
        {"Label5", 0, Kind::label, 7980, 9480, 1335, 1065, "Télécharger le fichier des codes postaux", {"Arial", 9, true},
         "", {.visible = false, .fore = ui::rgb(255, 128, 0), .transparent = true, .word_wrap = true}},
        {"Timer1", 0, Kind::timer, 0, 0, 0, 0},
    };
    // Button 0 is at the far right, and each following one sits 1170 further left.
    const int gauche[] = {14040, 12870, 11700, 10530, 9360};
    for (int i = 0; i <= 4; ++i) bouton_prog::ajoute_place_bouton(v, i, gauche[i], 9500);
    return v;
  }();
  return t;
}

// Relies on mise_en_place adding the alphabetical entry first; swapping the two entries would
// reverse the sort.
bool tri_alpha_statcli(const ui::ComboBox& c) { return c.list_index() == 0; }

}  // namespace

std::string statcli::chemin_codes_postaux() { return recfile::join(g.chemin_programme + "biblio_caisse", "WCODPOST.WDO"); }

statcli::statcli() : Form("statcli") {
  set_caption("Statistiques par clients");
  set_width(15270);
  set_height(10650);
  apply(table_statcli());
  // All five buttons start hidden, since the last two are asked for in postal-code mode only.
  for (int i = 0; i <= 4; ++i) {
    bt_prog[i].set_visible(false);
    im_prog[i].set_visible(false);
    li_prog[i].set_visible(false);
  }
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Timer1.on_timer = [this] {
    // Stopped first, so the timer fires once and cannot start a second search while this one runs.
    Timer1.set_interval(0);
    if (!mode_codes()) recherche_stat();
    else if (!g.rg_selection_stat.empty()) stat_cp_article();
    else recherche_stat_cp();
  };
  // The guard matters for all three controls: mise_en_place changes the lists in code, and a click
  // raised by that would start a search on a half-prepared screen.
  Check1.on_click = [this] {
    if (!en_chargement_) recherche_stat();
  };
  Combo1.on_click = [this] {
    if (!en_chargement_) recherche_stat();
  };
  Combo2.on_click = [this] {
    if (en_chargement_) return;
    // An empty category means all customers, the convention table_clients expects.
    categorie_choisie_ = txt::trim(Combo2.text()) == "(Toutes)" ? "" : Combo2.text();
    recherche_stat();
  };
  Label3.on_click = [this] { change_periode(); };
}

// Read from the global at each call, so the mode has to be set before the screen loads and must
// stay put while it is open.
bool statcli::mode_codes() const { return g.rg_compteur_import == mode_codes_postaux; }

void statcli::load() { mise_en_place(); }

// Runs at load and again after a new period or article, so what it fills is cleared first. Steps
// wrapped in etape are separate from one another.
void statcli::mise_en_place() {
  en_chargement_ = true;
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : {"000:108:Fin", "001:029:Export", "002:099:Imprime"})
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // One setting holds both dates end to end: characters 1 to 10 are the start, 11 to 20 the end.
  // They are read again on each run, replacing what the two boxes showed.
  const std::string periode = CAIS_INI::lit_parametre(40);
  Text1.set_text(txt::left(periode, 10));
  Text2.set_text(txt::mid(periode, 11, 10));
  Combo1.clear();
  Combo1.add_item(kTriAlphaStatcli);
  Combo1.add_item(kTriChiffreStatcli);
  // Starts by turnover, and comes back to it after each change of period.
  Combo1.set_list_index(1);
  quarn100::ouvre_journal_ventes();
  GES_CLI::ouvre_clients();
  // An empty heading cell shows that the grid has not been set up yet.
  if (g1.text_matrix(0, 1).empty()) tableau_1();
  // Sorting, categories and walk-in sales have no meaning by postal code, so their controls are
  // hidden.
  if (mode_codes()) {
    for (ui::Control* c : {static_cast<ui::Control*>(&Combo2), static_cast<ui::Control*>(&Combo1),
                           static_cast<ui::Control*>(&Label4), static_cast<ui::Control*>(&Check1)})
      c->set_visible(false);
    // With an article chosen, the title is its designation, set by choisit_article, and must not
    // be replaced.
    if (g.rg_selection_stat.empty()) set_caption(kTitreCodesStatcli);
    for (const char* b : {"003:046:Articles", "004:211:C.Postaux"})
      etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
    Label5.set_visible(true);
  } else {
    Combo2.clear();
    Combo2.add_item("(Toutes)");
    // Holds the categories already listed, each padded to 15 characters and closed by "|". The
    // equal widths keep a short category from matching the tail of a longer one.
    std::string vues;
    const int32_t n = GES_CLI::nombre_clients();
    for (int32_t c = 1; c <= n; ++c) {
      const enr_fiche f = GES_CLI::lit_fiche_client(c);
      // Cards whose name starts with "(NUL)" and cards without a category add nothing to the list.
      if (txt::starts_with(f.nom, "(NUL)") || txt::trim(f.categorie).empty()) continue;
      const std::string cat = txt::pad_right(txt::left(f.categorie, 15), 15);
      if (vues.find(cat + "|") != std::string::npos) continue;
      vues += cat + "|";
      Combo2.add_item(cat);
    }
    Combo2.set_list_index(0);
    categorie_choisie_ = txt::trim(Combo2.text()) == "(Toutes)" ? "" : Combo2.text();
  }
  // Lowered once the lists have their final selection; from here on a click starts a search.
  en_chargement_ = false;
  // Leaves half a second before the search, so the screen can be drawn before the long read of the
  // journal.
  Timer1.set_interval(500);
  ui::do_events();
}

// Gives the grid its eight columns, which entetes_codes and remplit count on; it also wipes the
// previous result, so a search that stops early leaves headings only.
void statcli::tableau_1() {
  g1.set_rows(53);
  g1.set_cols(8);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  g1.clear();
  const colonnes_grille::Colonne colonnes[] = {
      {"Nom", 0, ui::flexAlignLeftCenter},         {"Categ", 1500, ui::flexAlignLeftCenter},
      {"C.A.", 1000, ui::flexAlignRightCenter},    {"Nb Tic.", 800, ui::flexAlignRightCenter},
      {"Moyenne", 1000, ui::flexAlignRightCenter}, {"Dernier", 1200, ui::flexAlignCenterCenter},
      {"% Client", 1000, ui::flexAlignRightCenter}, {"% Total", 1000, ui::flexAlignRightCenter},
  };
  colonnes_grille::pose(g1, colonnes, 0);
}

void statcli::entetes_codes(bool par_article) {
  g1.set_redraw(false);
  // Back to the default height, so a long earlier table leaves no rows behind.
  g1.set_rows(53);
  g1.clear();
  const colonnes_grille::Colonne colonnes[] = {
      {"Code postal / Villes", 0, ui::flexAlignLeftCenter},
      {"C.Postal", 1200, ui::flexAlignCenterCenter},
      {"C.A.", 1000, ui::flexAlignRightCenter},
      {"Nb Tic.", 800, ui::flexAlignRightCenter},
      {par_article ? "Nb Articles" : "Moyenne", 1000, ui::flexAlignRightCenter},
      {"%", 1200, ui::flexAlignRightCenter},
  };
  for (int c = 6; c <= 7; ++c) g1.set_text_matrix(0, c, "");
  colonnes_grille::pose(g1, colonnes, 0);
  // This table uses six of the eight columns. The widths of the two unused ones are taken from the
  // first, with 0 as the floor.
  g1.set_col_width(0, std::max(0, g1.col_width(0) - g1.col_width(6) - g1.col_width(7)));
  g1.set_redraw(true);
}

// Wraps a journal pass with the hourglass and the progress bar, leaving the kind of search to
// `lecture`. No value means the journal could not be opened, and the user has already been told; a
// period without sales still returns a result.
std::optional<stat_clients::Resultat> statcli::passe(
    const std::function<stat_clients::Resultat(long, const std::function<std::string_view(long)>&)>& lecture) {
  if (!quarn100::ouvre_journal_ventes()) {
    // Not a period without sales: the grid keeps its headings.
    boite_message::message("Impossible d'ouvrir le journal des ventes : " + CAISSE::erreur_journal());
    return std::nullopt;
  }
  set_mouse_pointer(ui::vbHourglass);
  const long n = CAISSE::nombre_lignes_journal();
  etapes::etape([&] { Module8::ouvre_barre_progression(*this, n); });
  rapport::LectureBlocs journal(CAISSE::fichier_journal().path(), enr_journal_ventes::size);
  // The search counts lines from 1, and line i is record i + 1. Progress moves once per line
  // requested, so the bar follows the real reading.
  stat_clients::Resultat r = lecture(n, [&](long i) {
    etapes::etape([] { Module8::avance_barre_progression(); });
    return journal.enregistrement(i + 1);
  });
  set_mouse_pointer(ui::vbDefault);
  etapes::etape([&] { Module8::ferme_barre_progression_forme(*this); });
  return r;
}

// Copies the table under the heading: element k goes to grid row k + 1. `colonnes` limits the
// striped background, not the text.
void statcli::remplit(const stat_clients::Table& t, int colonnes) {
  g1.set_redraw(false);
  g1.set_rows(t.lignes_grille);
  const pic::Picture& impaire = ressources().lisbar[3].picture();
  const pic::Picture& paire = ressources().lisbar[4].picture();
  // The last two rows are the dashes and "Cumul", which get no stripe: 5 customers make 7 rows, of
  // which rows 1 to 5 are striped.
  const int donnees = static_cast<int>(t.rangees.size()) - 2;
  for (int k = 0; k < static_cast<int>(t.rangees.size()) && k + 1 < g1.rows(); ++k) {
    const int r = k + 1;
    // Writes all eight cells whatever the mode, so unused columns are blanked.
    for (int c = 0; c < 8; ++c) g1.set_text_matrix(r, c, t.rangees[k][c]);
    if (k >= donnees) continue;
    for (int c = 0; c < colonnes; ++c) {
      // Odd grid rows take one picture and even rows the other, which gives the alternating bands.
      g1.set_cell_picture(r, c, r % 2 == 1 ? impaire : paire);
      g1.set_cell_picture_alignment(r, c, ui::flexAlignLeftBottom);
    }
  }
  g1.set_redraw(true);
}

void statcli::recherche_stat() {
  tableau_1();
  // Read again from the list, as the search can also be started by the timer or another control.
  categorie_choisie_ = txt::trim(Combo2.text()) == "(Toutes)" ? "" : Combo2.text();
  const bool passage = Check1.value() == ui::vbChecked;
  const std::optional<stat_clients::Resultat> lu = passe([&](long n, const auto& ligne) {
    return stat_clients::recherche(stat_clients::Cle::client, n, ligne, Text1.text(), Text2.text(), passage);
  });
  if (!lu) return;
  const stat_clients::Resultat& r = *lu;
  // The sums stopped midway, so nothing is shown beyond the headings.
  if (r.trop) {
    boite_message::message(stat_clients::trop_de_donnees);
    return;
  }
  // A notice only: the table is still filled, with its dash row and a "Cumul" at zero.
  if (r.chiffre_compte == 0) boite_message::message(stat_clients::sans_ventes);
  const stat_clients::Table t =
      stat_clients::table_clients(r, tri_alpha_statcli(Combo1), categorie_choisie_, [](int32_t c) {
        // Past the card count, a blank name.
        const enr_fiche f = GES_CLI::lit_fiche_client(c);
        // The third address line holds the postal code and town, shown after the name in column 0.
        return stat_clients::Fiche{f.nom, f.adresse_3, f.categorie};
      });
  remplit(t, 8);
}

namespace {

// The postal-code file, opened as the till's record files are (an absent file is created empty
// when its folder exists), then read whole.
std::string lit_codes_postaux_statcli() {
  recfile::File f;
  // An empty text makes Villes fall back on "Code postal : " followed by the code, so the
  // statistics work without the file.
  if (!f.open(statcli::chemin_codes_postaux(), 80)) return "";
  std::string contenu;
  contenu.reserve(static_cast<size_t>(std::max(0L, f.size_bytes())));
  const long n = f.count();
  // Records are joined in order with nothing between them, because Villes finds record k at byte
  // (k - 1) * 80.
  for (long k = 1; k <= n; ++k) contenu += f.read(k);
  return contenu;
}

// The postal code of a customer's card, for the tickets the till noted no code on.
std::string code_client_statcli(int32_t client) {
  return stat_clients::code_postal_fiche(GES_CLI::lit_fiche_client(client).adresse_3);
}

}  // namespace

void statcli::recherche_stat_cp() {
  entetes_codes(false);
  // Loaded before the pass and kept until the table is built, as the lambda below refers to it.
  const stat_clients::Villes villes(lit_codes_postaux_statcli());
  const std::optional<stat_clients::Resultat> lu = passe([&](long n, const auto& ligne) {
    return stat_clients::recherche(stat_clients::Cle::code_postal, n, ligne, Text1.text(), Text2.text(), false,
                                   code_client_statcli);
  });
  if (!lu) return;
  const stat_clients::Resultat& r = *lu;
  if (r.trop) {
    boite_message::message(stat_clients::trop_de_donnees);
    return;
  }
  // No ticket is set aside in this mode, so the period's turnover equals that of the table and
  // either could be tested.
  if (r.chiffre_periode == 0) boite_message::message(stat_clients::sans_ventes);
  remplit(stat_clients::table_codes(r, [&villes](const std::string& c) { return villes.pour(c); }), 6);
}

void statcli::stat_cp_article() {
  entetes_codes(true);
  const stat_clients::Villes villes(lit_codes_postaux_statcli());
  // A copy of the choice, so the whole pass works with one reference even if the global changes.
  const std::string reference = g.rg_selection_stat;
  const std::optional<stat_clients::Resultat> lu = passe([&](long n, const auto& ligne) {
    return stat_clients::recherche_article(n, ligne, Text1.text(), Text2.text(), reference, code_client_statcli);
  });
  if (!lu) return;
  const stat_clients::Resultat& r = *lu;
  if (r.trop) {
    boite_message::message(stat_clients::trop_de_donnees);
    return;
  }
  if (r.chiffre_compte == 0) boite_message::message(stat_clients::sans_ventes);
  remplit(stat_clients::table_codes(r, [&villes](const std::string& c) { return villes.pour(c); }, true), 6);
}

void statcli::codes_pooo() {
  // Nothing is downloaded nor run: the browser opens the data file's address, and the person
  // saves the file where the screen reads it.
  boite_message::message("ON|Voulez vous ouvrir la page du fichier des codes postaux ? Enregistrez ce fichier sous "
                         "le nom « WCODPOST.WDO » dans le dossier « " +
                             g.chemin_programme + "biblio_caisse ».",
                         4);
  // Any answer other than 6 leaves without opening anything.
  if (g.msg_reponse != 6) return;
  // The settings have to be open before the address is read from them.
  Module1::ouvre_reglages();
  const std::string adresse = Module1::lit_reglage(kAdresseCodesStatcli);
  if (adresse.empty()) {
    boite_message::message("Aucune adresse du fichier des codes postaux n'est réglée (réglage « " +
                           std::string(kAdresseCodesStatcli) + " »).");
    return;
  }
  const CAISSE::Lancement l = CAISSE::ouvre_navigateur(adresse);
  // A failure that comes without a text stays silent.
  if (!l.ok && !l.message.empty()) boite_message::message(l.message);
}

void statcli::choisit_article() {
  gesart::ouvre_fichier_articles();
  g.titre_dialogue = "Liste des Articles";
  // Cleared before the list opens, because the choice comes back in this same global; closing the
  // list without choosing must leave it blank.
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("lit_art");
  const std::string choix = g.texte_travail;
  if (!txt::trim(choix).empty()) {
    // The article's number starts at character 82 of the returned line, and its record is one
    // further on, as in the journal.
    const long a = static_cast<long>(txt::val(txt::mid(choix, 82)));
    const enr_article art = enr_article::read(gesart::fichier_articles(), a + 1);
    // A non-empty reference is what makes the timer start the article search rather than the
    // general one.
    g.rg_selection_stat = txt::pad_right(txt::left(art.reference, 15), 15);
    set_caption(txt::trim(art.designation));
  } else {
    // Choosing nothing drops the previous article and returns to the figures for all sales.
    g.rg_selection_stat.clear();
    set_caption(kTitreCodesStatcli);
  }
  // Restarts the timer, so the new choice is searched once the screen is ready.
  mise_en_place();
}

void statcli::change_periode() {
  // When the chooser reports no choice, the table on screen stays as it is.
  if (!ch_perio::choisit(Text1, Text2)) return;
  mise_en_place();
}

void statcli::quitte_ecran() {
  // Puts the mode back to its neutral value, or the next opening would come up by postal code.
  g.rg_compteur_import = 0;
  CAISSE::fichier_journal().close();
  unload();
}

void statcli::exporte_stat_clients() {
  // The reference and the file name travel through globals, so both are set before the export
  // call.
  g.format_export_ref = "REF_EXP_STCLI";
  g.titre_dialogue = "Statistiques_Clients.txt";
  tableau_module::exporte_tableau(*this, 7, 0, " ");
}

void statcli::imprime_stat_clients() {
  // Prints as many columns as remplit stripes: 6 by postal code, 8 by customer.
  tableau_module::imprime_tableau(*this, mode_codes() ? 6 : 8, 0, " ", "Statistiques Clients");
}

// Reached from both the picture and the caption of a button, which share the same index.
void statcli::bouton(int i) {
  switch (i) {
    case 0: quitte_ecran(); break;
    case 1: exporte_stat_clients(); break;
    case 2: imprime_stat_clients(); break;
    case 3:
      // Tested here as well as when the buttons are shown, so indexes 3 and 4 do nothing in
      // customer mode.
      if (mode_codes()) choisit_article();
      break;
    case 4:
      if (mode_codes()) codes_pooo();
      break;
    default: break;
  }
}
