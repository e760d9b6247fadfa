/*
 * Shows a menu of optional modules as a grid of icons and opens the screen behind the icon
 * clicked. A second, hidden grid of the same shape holds a numeric code under each icon, so a
 * click is resolved by reading the same row and column there. Both grids are filled from one
 * table, which the click handler then searches by code. Two entries stand apart: the article
 * import, which asks its questions before opening a screen, and the picture that looks up the
 * default browser and saves its path for this workstation.
 */
#include "settings/options/parmod.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/sys/sys.h"
#include "platform/ui/host.h"
#include "common/framework/sortie_echap.h"

namespace {

using ui::Kind;

constexpr ui::Colour kOrangeParmod = ui::rgb(255, 128, 0);  // &H000080FF&
constexpr int kColonnesParmod = 7;
constexpr int kLignesParmod = 51;
constexpr int kHauteurLigneParmod = 1200;

struct LigneParmod {
  int icone;
  const char* titre1;
  const char* titre2;
  const char* explication;
  // Must be unique and not 0, since an empty cell of g2 reads as 0. Codes 9 and 10 have their own
  // handling in g1_Click, so changing them here means changing them there.
  int code;
  const char* ecran;  // "" for the import
};

// Left block (column 0), rows 0 to 6, then right block (column 4), rows 0 and 1.
constexpr std::array<LigneParmod, 9> kLignesMenuParmod = {{
    {144, "Paramètrage du", "Kit Resto", "Paramètrage des tables, fonctionnement général, garnitures", 2, "quarn6"},
    {46, "Paramètrage", "Dépôt Vente", "Paramètrage du module dépots ventes", 3, "quarn7"},
    {161, "Gestion des", "Commandes", "Paramètrage du mode de commandes, livraisons, tickets de commandes ,...", 5, "paradiw"},
    {123, "Bons de", "Préparation", "Gestion des bons de préparation, coktail, services,...", 4, "quarn211"},
    {3, "Répartition analytique", "des tickets",
     "Permet un suivi des tickets et une repartition du C.A. programmable (EX: bar, jardin, hotel,...)", 6, "selgabon"},
    {122, "Gestion de", "la fidélité", "Gérer les modules de fidélité", 7, "gerefidel"},
    {146, "Paramètres", "Divers",
     "Commentaires articles, billeterie, Pressing, Devis, Dépôt Vente, Locations, TVA Export...", 8, "paradi100"},
    {154, "Mode", "Multi-Pass",
     "Attribuer provisoirment une carte de paiement pour l'enregistrement des prestations pour une aire de jeux, "
     "parc,..",
     9, "paradiw"},
    {72, "Importation de", "Fiches Articles", "Importer les fiches articles", 10, ""},
}};

const std::vector<ui::ControlDef>& table_parmod() {
  static const std::vector<ui::ControlDef> t = {
      // Seven rows of 1200 twips and the grid's frame: the last row shows whole, so a click on it
      // opens its module instead of scrolling it into view.
      {"g1", 0, Kind::grid, 120, 210, 15045, 8505, "", {"Arial", 12}},
      {"g2", 0, Kind::grid, 120, 210, 15045, 8505, "", {}, "", {.visible = false}},
      {"Label1", 0, Kind::label, 150, 8730, 14955, 345, "Cliquez sur un des icones dans le tableau pour lancer un module",
       {"Arial", 12}, "", {.fore = kOrangeParmod, .alignment = ui::vbCenter, .transparent = true}},
      {"Image2", 0, Kind::image, 180, 9540, 960, 960, "", {}, "", {.stretch = true}},
      {"Label2", 0, Kind::label, 1290, 9510, 2355, 975, "Choisir un autre navigateur qu'explorer par défaut ",
       {"Arial", 12}, "", {.fore = kOrangeParmod, .alignment = ui::vbRightJustify, .transparent = true, .word_wrap = true}},
      {"Image1", 0, Kind::image, 14190, 9540, 960, 960, "", {}, "", {.stretch = true}},
  };
  return t;
}

// Screens shown by name; one not registered yet says so and the menu stays.
void montre_parmod(const char* ecran) { CAISSE::montre_ecran_enregistre(ecran); }

}  // namespace

parmod::parmod() : ui::Form("parmod") {
  set_caption("Reglage des options spécifiques");
  set_back_colour(ui::rgb(255, 255, 255));
  set_border_style(1);
  apply(table_parmod());
  g1.on_click = [this] { g1_Click(); };
  Image1.on_click = [this] { Image1_Click(); };
  sortie_echap::designe(Image1);  // Escape closes as the close picture does
  Image2.on_click = [this] { Image2_Click(); };
}

// Returned by reference so that a caller can put another lookup in place of the system one. An
// empty function is accepted and counts as no browser found.
std::function<std::string(const std::string&)>& parmod::programme_associe() {
  static std::function<std::string(const std::string&)> f = sys::default_program_for;
  return f;
}

void parmod::load() {
  etapes::etape([this] { gesecra::plein_ecran(*this); });
  etapes::etape([this] {
    Image1.set_picture(ressources().Image3.picture());
    Image2.set_picture(ressources().Image9.picture());
  });
  etapes::etape([this] {
    for (ui::Grid* grille : {&g1, &g2}) {
      // Without fixed rows and columns, row 0 and column 0 are ordinary cells, and the first icon
      // sits there.
      grille->set_fixed_rows(0);
      grille->set_fixed_cols(0);
      grille->set_cols(kColonnesParmod);
      grille->set_rows(kLignesParmod);
      grille->clear();
    }
    // The 0 in fourth place only holds the spacer's position; its width is worked out below.
    const int largeurs[kColonnesParmod] = {1200, 2400, 3600, 0, 1200, 2400, 3600};
    // The spacer takes what the other columns leave beside the vertical scroll bar, with room
    // for the bar's width on either screen: no horizontal bar comes to hide the last row.
    int reste = g1.width() - 600;
    // With g1 at 15045 twips, 14445 remain after the 600 set aside; the six columns take 14400,
    // which leaves 45 for the spacer.
    for (int c = 0; c < kColonnesParmod; ++c) {
      if (c == 3) continue;
      g1.set_col_width(c, largeurs[c]);
      reste -= largeurs[c];
    }
    g1.set_col_width(3, reste);
    g1.set_col_alignment(1, ui::flexAlignCenterCenter);
    g1.set_col_alignment(2, ui::flexAlignLeftCenter);
    g1.set_col_alignment(4, ui::flexAlignCenterCenter);
    g1.set_col_alignment(5, ui::flexAlignCenterCenter);
    g1.set_col_alignment(6, ui::flexAlignLeftCenter);
    for (int r = 0; r < kLignesParmod; ++r) g1.set_row_height(r, kHauteurLigneParmod);
  });
  int ligne = 0, colonne = 0;
  for (const LigneParmod& l : kLignesMenuParmod) {
    etapes::etape([this, &l, ligne, colonne] {
      g1.set_cell_picture(ligne, colonne, ressources().p11[l.icone].picture());
      g1.set_cell_picture_alignment(ligne, colonne, ui::flexAlignCenterCenter);
      // The code goes in the cell that holds the icon in g1, not in those of the title or
      // explanation, so only the icon reacts to a click. The two grids must keep the same rows and
      // columns.
      g2.set_text_matrix(ligne, colonne, std::to_string(l.code));
      g1.set_text_matrix(ligne, colonne + 1, std::string(l.titre1) + "\r\n" + l.titre2);
      g1.set_cell_font(ligne, colonne + 1, ui::Font{"Arial", 14});
      g1.set_text_matrix(ligne, colonne + 2, l.explication);
      g1.set_cell_font(ligne, colonne + 2, ui::Font{"Arial", 11});
    });
    // Seven entries fill rows 0 to 6 on the left; the eighth starts again at row 0 in column 4.
    // The test on colonne lets this happen once, so further entries would continue down the right
    // block.
    if (++ligne == 7 && colonne == 0) {
      ligne = 0;
      colonne = 4;
    }
  }
  ui::do_events();
}

// The import row has no screen of its own in the table, so Form15, which import_articls opens, is
// added by hand. A screen that serves two rows, such as "paradiw", appears twice.
std::vector<std::string> parmod::ecrans() {
  std::vector<std::string> r;
  for (const LigneParmod& l : kLignesMenuParmod)
    if (*l.ecran) r.push_back(l.ecran);
  r.push_back("Form15");
  return r;
}

void parmod::g1_Click() {
  // Titles, explanations, the spacer and empty rows hold no code (0).
  const int code = static_cast<int>(txt::val(g2.text_matrix(g1.row(), g1.col())));
  // Handled before the search, which skips rows without a screen name and would therefore ignore
  // the import.
  if (code == 10) {
    import_articls();
    return;
  }
  for (const LigneParmod& l : kLignesMenuParmod) {
    if (l.code != code || !*l.ecran) continue;
    // The multi-pass row opens the tabbed screen on its tab 4; the screen sets it back to 0.
    if (code == 9) g.rg_onglet = 4;
    montre_parmod(l.ecran);
    return;
  }
}

// Finds the default browser by writing a small file and asking which program is associated with
// it. The file has to exist before the question is put, hence the early return when it cannot be
// written.
void parmod::Image2_Click() {
  namespace fs = std::filesystem;
  // With an error code, a current folder that cannot be read gives an empty path instead of an
  // exception, and the file name is then relative.
  std::error_code ec;
  const fs::path essai = fs::current_path(ec) / fichier_essai;
  {
    std::ofstream out(essai, std::ios::binary | std::ios::trunc);
    out << "test\r\n";
    // Closed before the test because the text is buffered: a full disk may only show when the
    // stream is flushed.
    out.close();
    if (!out) {
      // Without the file the desktop cannot be asked: the browser set stays as it was.
      boite_message::message("Le fichier « " + std::string(fichier_essai) + " » n'a pas pu être écrit dans le dossier « " +
                             essai.parent_path().string() +
                             " » : le navigateur n'a pas été recherché et le réglage reste inchangé.");
      return;
    }
  }
  const std::string chemin = programme_associe() ? programme_associe()(essai.string()) : "";
  if (chemin.empty()) {
    boite_message::message("Le Navigateur n'a pas été trouvé !");
  } else {
    boite_message::message("Le navigateur " + g.crlf + g.crlf + chemin + g.crlf + g.crlf +
                           "a été initialisé pour l'acès à internet !");
  }
  // Reached in both cases: when no browser was found, the empty path replaces the one saved
  // before.
  if (!Module1::ecrit_reglage_local(CAISSE::cle_navigateur, chemin))
    boite_message::message("Le choix du navigateur n'a pas pu être enregistré dans les réglages de ce poste.");
}

// Returns false only when the user does not confirm the automatic import; true means the import
// screen was asked for, not that articles were imported.
bool parmod::import_articls() {
  // Reset first, so that an earlier automatic run does not carry over when the user chooses to set
  // up a new import.
  g.rg_compteur_import = 0;
  if (m_switchi::lit_switch(95) != 0) {
    boite_message::message("ON|Voulez-vous lancer automatiquement l'importation avec les derniers paramètres ? "
                           "(Cliquez sur Non pour parametrer une nouvelle importation)",
                           4);
    // Any other reply leaves the counter at 0, and Form15 opens without the confirmation.
    if (g.msg_reponse == 6) {
      boite_message::message("Confirmez l'importation en tapant 'OUI'" + g.crlf +
                                 "(Pensez toujours à faire une sauvegarde avant toute importation)|NON",
                             1129);
      // Blanks around the word are ignored but its case counts: "oui" cancels, and no screen is
      // opened.
      if (txt::trim(g.msg_texte) != "OUI") return false;
      g.rg_compteur_import = mode_import_auto;
    }
  }
  // Emptied before the screen opens, so that a "#STOP#" found afterwards cannot be left over from
  // earlier work.
  g.texte_travail.clear();
  montre_parmod("Form15");
  // The record is blanked only after "#STOP#"; with any other text the test ends there and
  // parameter 2020 is left alone.
  if (g.texte_travail == "#STOP#" && !CAIS_INI::ecrit_parametre(2020, std::string(20, ' ')))
    boite_message::message("L'importation est faite, mais la marque de réindexation (paramètre n° 2020) n'a pas pu "
                           "être effacée : la caisse ne réindexera pas ses articles à son prochain démarrage.");
  return true;
}
