/*
 * Builds the screen that lists held tickets and recalls the chosen one. Loading fills the hidden
 * List2 with file names, then one grid row per name, the file name kept in zero-width column 7. A
 * click stores the row in ligne_choisie_, where 0 means none, and the recall reads column 7 of
 * that row to know which file to ask attente for. The screen closes when a recall restores the
 * ticket or the user cancels; other outcomes leave it open, with the list rebuilt if the ticket
 * was absent or invalid.
 */
#include "till/held_tickets/rapatt.h"

#include <algorithm>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "till/held_tickets/attente.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kTexteRapatt{"Arial", 9.75, true};
constexpr ui::Style kCacheRapatt{.visible = false};
constexpr ui::Style kFaceRapatt{.visible = false, .stretch = true};
constexpr ui::Style kLegendeRapatt{.visible = false, .alignment = ui::vbCenter, .transparent = true};

// The three button faces start hidden and are not placed in index order: index 2 lies at 10920,
// between index 0 at 9240 and index 1 at 12600.
constexpr ui::ControlDef kControlsRapatt[] = {
    {"g1", 0, Kind::grid, 240, 240, 13200, 9000},
    {"Picture1", 0, Kind::image, 13560, 240, 615, 615, "", {}, "", {.stretch = true}},
    {"Picture2", 0, Kind::image, 13560, 8625, 615, 615, "", {}, "", {.stretch = true}},
    {"Label1", 0, Kind::label, 240, 9360, 8400, 255,
     "Cliquez sur le ticket à rappeler puis sur valider ou Annulez votre demande ", kTexteRapatt, "", {}},
    {"bt_prog", 0, Kind::image, 9240, 9600, 1095, 1095, "", {}, "", kFaceRapatt},
    {"im_prog", 0, Kind::image, 9540, 9690, 495, 495, "", {}, "", kFaceRapatt},
    {"li_prog", 0, Kind::label, 9270, 10290, 1035, 255, "", kTexteRapatt, "", kLegendeRapatt},
    {"bt_prog", 1, Kind::image, 12600, 9600, 1095, 1095, "", {}, "", kFaceRapatt},
    {"im_prog", 1, Kind::image, 12900, 9690, 495, 495, "", {}, "", kFaceRapatt},
    {"li_prog", 1, Kind::label, 12630, 10290, 1035, 255, "", kTexteRapatt, "", kLegendeRapatt},
    {"bt_prog", 2, Kind::image, 10920, 9600, 1095, 1095, "", {}, "", kFaceRapatt},
    {"im_prog", 2, Kind::image, 11220, 9690, 495, 495, "", {}, "", kFaceRapatt},
    {"li_prog", 2, Kind::label, 10950, 10290, 1035, 255, "", kTexteRapatt, "", kLegendeRapatt},
    {"List2", 0, Kind::list_box, 0, 0, 0, 0, "", {}, "", kCacheRapatt},
};

constexpr int kHauteurMiniRapatt = 1500;
constexpr int kHauteurLigneRapatt = 315;

// Column 0 back to its stripe of row `r`, at the bottom left of the cell.
void raye_rapatt(ui::Grid& g1, int r, int c) {
  // Odd rows take picture 1 and even rows picture 0; picture 2 is kept for the chosen row.
  g1.set_cell_picture(r, c, ressources().lisbar[r % 2].picture());
  g1.set_cell_picture_alignment(r, c, ui::flexAlignLeftBottom);
}

}  // namespace

rapatt::rapatt() : Form("rapatt") {
  set_caption("Liste des Tickets en Attente");
  set_key_preview(true);  // Escape cancels whatever has the focus (the list)
  set_width(15360);
  set_height(11070);
  apply(kControlsRapatt);
  g1.on_click = [this] { choisit_ligne(g1.row()); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  // The caption lies over the button image, so it needs the same handler for a click on the text
  // to act.
  li_prog.on_click = [this](int i) { bouton(i); };
  // Row 0 holds the titles, so the scroll up stops at row 1.
  Picture1.on_click = [this] { g1.set_top_row(std::max(1, g1.top_row() - 10)); };
  Picture2.on_click = [this] {
    if (g1.top_row() < 180) g1.set_top_row(std::min(g1.rows() - 1, g1.top_row() + 10));
  };
}

void rapatt::load() {
  gesecra::plein_ecran(*this);
  gesecra::applique_couleurs(*this);
  ligne_choisie_ = 0;
  Picture2.set_picture(ressources().fll[0].picture());
  Picture1.set_picture(ressources().fll[1].picture());
  // The leading number is the index that bouton() switches on: 000 recalls, 001 cancels, 002
  // recalls for printing. Both must change together.
  bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
  bouton_prog::affiche_bouton_prog(*this, "001:129:Annuler");
  bouton_prog::affiche_bouton_prog(*this, "002:099:Imprimer");
  charge();
}

// Rebuilds the whole grid from the held files. It leaves ligne_choisie_ alone, so a caller must
// set it to 0, since the old row may now show another ticket.
void rapatt::charge() {
  g1.clear();
  g1.set_fixed_cols(0);
  g1.set_fixed_rows(1);
  g1.set_cols(10);
  g1.set_rows(201);
  const int largeurs[] = {1500, 0, 3200, 1800, 1800};
  int reste = g1.width() - 280;
  for (int c : {0, 2, 3, 4}) {
    g1.set_col_width(c, largeurs[c]);
    reste -= largeurs[c];
  }
  // The name column takes what the others leave: for a grid 13200 wide, 13200 - 280 - 8300 = 4620,
  // and never below 0.
  g1.set_col_width(1, std::max(0, reste));
  for (int c = 5; c <= 9; ++c) g1.set_col_width(c, 0);
  g1.set_col_alignment(0, ui::flexAlignCenterCenter);
  g1.set_col_alignment(1, ui::flexAlignCenterCenter);
  g1.set_col_alignment(2, ui::flexAlignLeftCenter);
  g1.set_col_alignment(3, ui::flexAlignRightCenter);
  g1.set_col_alignment(4, ui::flexAlignRightCenter);
  const char* titres[] = {"Heure", "Nom", "Détail", "Prix", "Total"};
  for (int c = 0; c < 5; ++c) {
    g1.set_text_matrix(0, c, titres[c]);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }

  List2.clear();
  for (const std::string& nom : attente::fichiers_en_attente()) {
    std::string element(15, ' ');
    element += ':';
    element += nom;
    List2.add_item(element);
  }
  // Keeps blank rows after the last ticket, on which choisit_ligne stops: 250 tickets give 255
  // rows, so rows 251 to 254 stay blank.
  if (List2.list_count() > 190) g1.set_rows(List2.list_count() + 5);

  for (int i = 0; i < List2.list_count(); ++i) {
    const int r = i + 1;
    // The 15 blanks and the ":" fill positions 1 to 16, so the name starts at 17.
    const std::string nom = txt::mid(List2.list(i), 17);
    g1.set_text_matrix(r, 7, nom);
    // Characters 11 to 14 of the file name give the time: "0935" shows as "09:35". The ":" also
    // keeps column 0 non-blank on each ticket row, which choisit_ligne relies on.
    g1.set_text_matrix(r, 0, txt::mid(nom, 11, 2) + ":" + txt::mid(nom, 13, 2));
    const attente::Resume resume = attente::lit_resume(nom);
    // The stored name has its blanks made "_" (nettoie_nom): shown as the cashier typed it.
    g1.set_text_matrix(r, 1, txt::replace(resume.nom, "_", " "));
    std::string detail, prix;
    int hauteur = g1.row_height(r) >= 0 ? g1.row_height(r) : 240;
    // k stays 0 until "#okpli" is met, so earlier texts are not shown as ticket lines; from then
    // on it is one more than the number of lines taken.
    int k = 0;
    for (const std::string& t : resume.textes) {
      if (txt::starts_with(t, "#total:")) {
        g1.set_text_matrix(r, 4, txt::trim(txt::mid(t, 8)) + " ");
      } else if (txt::starts_with(t, "#okpli")) {
        k = 1;
      } else if (k > 0 && t.find("/\\/\\") == std::string::npos) {
        detail += txt::left(t, 20) + "\r\n";
        prix += txt::mid(t, 22, 8) + " \r\n";
        // The first line fits the base height and each further one adds 315: from 240, six lines
        // give 240 + 5 * 315 = 1815, while three give 870, raised to 1500.
        if (k > 1) hauteur += kHauteurLigneRapatt;
        ++k;
      }
    }
    // Drops the last CR LF. The test keeps an empty text from being resized to a wrapped, huge
    // length.
    if (!txt::trim(detail).empty()) detail.resize(detail.size() - 2);
    if (!txt::trim(prix).empty()) prix.resize(prix.size() - 2);
    g1.set_text_matrix(r, 2, detail);
    g1.set_text_matrix(r, 3, prix);
    g1.set_row_height(r, std::max(hauteur, kHauteurMiniRapatt));
    for (int c = 0; c <= 4; ++c) raye_rapatt(g1, r, c);
  }
}

// Redraws column 0 of the ticket rows, so the former mark goes as the new one appears. A click on
// the titles or on a blank row matches no ticket and leaves the choice at 0.
void rapatt::choisit_ligne(int ligne) {
  ligne_choisie_ = 0;
  for (int r = 1; r < g1.rows() && !txt::trim(g1.text_matrix(r, 0)).empty(); ++r) {
    if (r == ligne) {
      g1.set_cell_picture(r, 0, ressources().lisbar[2].picture());
      g1.set_cell_picture_alignment(r, 0, ui::flexAlignCenterCenter);
      ligne_choisie_ = r;
    } else {
      raye_rapatt(g1, r, 0);
    }
  }
  if (ligne >= 0 && ligne < g1.rows()) {
    g1.set_row(ligne);
    g1.set_col(0);
  }
}

// Needs a chosen row: both callers refuse 0 first, as row 0 would give the title row's column 7.
bool rapatt::rappelle() {
  const std::string nom = g1.text_matrix(ligne_choisie_, 7);
  const attente::ResultatRappel r = attente::rappelle_fichier(nom);
  if (r.etat == attente::Rappel::absent) boite_message::message(attente::repris_ailleurs);
  // A ticket gone from the folder (taken by another post, or already validated) leaves the list.
  if (r.etat == attente::Rappel::absent || r.etat == attente::Rappel::invalide) {
    charge();
    ligne_choisie_ = 0;
  }
  if (r.etat != attente::Rappel::restaure) return false;
  // Read from the row just recalled, which is still in place because this outcome does not rebuild
  // the list; the name has its spaces back.
  g.nom_attente_rappele = g1.text_matrix(ligne_choisie_, 1);
  return true;
}

void rapatt::rappelle_ticket() {
  if (ligne_choisie_ == 0) {
    boite_message::message("Vous n'avez pas sélectionné de ticket à rappeler ?");
    return;
  }
  if (rappelle()) unload();
}

void rapatt::rappelle_pour_impression() {
  if (ligne_choisie_ == 0) {
    boite_message::message("Vous n'avez pas sélectionné de ticket à imprimer ?");
    return;
  }
  boite_message::message(
      "ON|Confirmez l'impression du ticket, vous devrez préciser le mode de règlement ultérieurement.", 4);
  // Any other answer returns before the recall, so the ticket stays held and the choice is kept.
  if (g.msg_reponse != 6) return;
  // Asked of the sales screen only for a ticket actually recalled.
  if (!rappelle()) return;
  ressources().trans_mess.set_caption("A_CLOTURER");
  unload();
}

void rapatt::annule_rappel() {
  // Set before closing, and only on this path, so that the cancel leaves its answer behind.
  g.texte_travail = "NO";
  unload();
}

void rapatt::form_key_down(int& key_code, int) {
  if (key_code == ui::vbKeyEscape) annule_rappel();
}

void rapatt::bouton(int i) {
  switch (i) {
    case 0: rappelle_ticket(); break;
    case 1: annule_rappel(); break;
    case 2: rappelle_pour_impression(); break;
    default: break;
  }
}
