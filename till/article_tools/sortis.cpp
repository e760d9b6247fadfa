/*
 * Builds and runs the modal exit dialog, which turns a chosen reason and a typed quantity into one
 * fixed-width answer for enregistre_sortie. The constexpr tables describe the screen, the
 * constructor applies them and wires the clicks, and load fills in the article, the reasons and
 * the preselected row from globals. Grid clicks put the reason in Label2, while keypad and
 * keyboard edit Text1; validation takes its answer from these two controls. Both ways out write
 * g.texte_travail before unloading, because the caller reads it once show_modal returns.
 */
#include "till/article_tools/sortis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/pave_tactile.h"
#include "common/maintenance/W_PARADI.h"
#include "till/article_tools/feuille_mouvements.h"

namespace {

using boite_message::message;
using etapes::etape;
using ui::ControlDef;
using ui::Kind;

// A click on the keypad passes one of these indices to touche. 0 to 9 are the digits themselves,
// so the command keys start at 10; indices 14 and 15 of the layout have no command and leave the
// quantity unchanged.
constexpr int kToucheEffaceSortis = 10, kTouchePointSortis = 11, kToucheCorrectionSortis = 12,
              kToucheSigneSortis = 13;
constexpr int kLignesSortis = feuille_mouvements::raisons_max + 1;
// The caller splits the answer at this width: characters 1 to 10 are the reason and the quantity
// starts at 11. Changing it here alone would shift the quantity that is read back.
constexpr int kLongueurRaisonSortis = 10;
constexpr ui::Colour kChoixSortis = 8438015;  // light orange
constexpr ui::Colour kBlancSortis = 16777215;

constexpr pave_tactile::Disposition kTouchesSortis = {{
    {1, "1"}, {2, "2"}, {3, "3"}, {15, ""},   //
    {4, "4"}, {5, "5"}, {6, "6"}, {13, ""},   //
    {7, "7"}, {8, "8"}, {9, "9"}, {14, "*"},  //
    {10, "Effacer Tout"}, {0, "0"}, {11, "."}, {12, "C"},
}};

// Each place of the keypad takes two entries after the first one, with its caption at 2 + 2 *
// place. "Effacer Tout" sits at place 12, so entry 26 gets its own font and word wrap.
constexpr auto kPaveSortis = [] {
  auto t = pave_tactile::controles_habillables(3480, 3600, kTouchesSortis);
  for (int place = 0; place < 16; ++place)
    if (kTouchesSortis[place].index == kToucheEffaceSortis) {
      t[2 + 2 * place].font = {"Arial", 12, true};
      t[2 + 2 * place].style.word_wrap = true;
    }
  return t;
}();

constexpr ui::Style kCadreSortis{.alignment = ui::vbCenter, .border_style = 1};
constexpr ui::Style kFaceSortis{.visible = false, .stretch = true};
constexpr ui::Style kLegendeSortis{.visible = false, .alignment = ui::vbCenter, .transparent = true};

constexpr ControlDef kEcranSortis[] = {
    {"Label1", 0, Kind::label, 600, 540, 7320, 720,
     "Choisissez la raison de la sortie dans le tableau de droite ou cliquez sur une ligne blanche pour créer une "
     "nouvelle raison (Maximum 10 caractères) --->",
     {"Arial", 9, true}, {}, {.transparent = true, .word_wrap = true}},
    {"Label3", 0, Kind::label, 600, 1380, 1800, 330, " Référence", {"Arial", 9, true}},
    {"Label4", 0, Kind::label, 2460, 1380, 5460, 330, "", {"Arial", 10, true}},
    {"Label3", 1, Kind::label, 600, 1740, 1800, 330, " Réf Alpha", {"Arial", 9, true}},
    {"Label4", 1, Kind::label, 2460, 1740, 5460, 330, "", {"Arial", 10, true}},
    {"Label3", 2, Kind::label, 600, 2100, 1800, 330, " Désignation", {"Arial", 9, true}},
    {"Label4", 2, Kind::label, 2460, 2100, 5460, 330, "", {"Arial", 10, true}},
    {"Label3", 3, Kind::label, 600, 2460, 1800, 330, " Fournisseur", {"Arial", 9, true}},
    {"Label4", 3, Kind::label, 2460, 2460, 5460, 330, "", {"Arial", 10, true}},
    {"Label5", 0, Kind::label, 600, 2880, 7320, 330, "", {"Arial", 10, true}, {}, {.transparent = true}},
    {"Label2", 0, Kind::label, 600, 3600, 2640, 615, "", {"Arial", 14, true}, {}, kCadreSortis},
    {"Label6", 0, Kind::label, 600, 4380, 2640, 570, " Quantité à sortir du Stock", {"Arial", 9, true}, {},
     {.transparent = true, .word_wrap = true}},
    {"Text1", 0, Kind::text_box, 600, 4980, 2640, 555, "", {"Arial", 16, true}},
    {"g1", 0, Kind::grid, 8280, 540, 3600, 7380, "", {"Arial", 11, true}},
    {"bt_prog", 0, Kind::image, 600, 6900, 1095, 1095, "", {}, "", kFaceSortis},
    {"im_prog", 0, Kind::image, 900, 6990, 495, 495, "", {}, "", kFaceSortis},
    {"li_prog", 0, Kind::label, 630, 7590, 1065, 255, "", {"Arial", 9.75, true}, "", kLegendeSortis},
    {"bt_prog", 1, Kind::image, 2040, 6900, 1095, 1095, "", {}, "", kFaceSortis},
    {"im_prog", 1, Kind::image, 2340, 6990, 495, 495, "", {}, "", kFaceSortis},
    {"li_prog", 1, Kind::label, 2070, 7590, 1065, 255, "", {"Arial", 9.75, true}, "", kLegendeSortis},
};

constexpr auto kTableSortis = pave_tactile::table_ecran(std::to_array(kEcranSortis), kPaveSortis, 480);

}  // namespace

sortis::sortis() : Form("sortis") {
  move(left(), top(), 12360, 8580);
  set_caption("Sorties de Stocks");
  set_key_preview(true);
  apply(kTableSortis);
  // Button 0 validates and button 1 cancels. The face and its caption share this handler, so a
  // click on either does the same.
  auto bouton = [this](int i) {
    if (i == 0) valide_sortie();
    else if (i == 1) annule_sortie();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  Label17.on_click = [this](int k) { touche(k); };
  ifondc.on_click = [this](int k) { touche(k); };
  g1.on_click = [this] { clique(g1.row()); };
}

// lit_raisons must fill the grid before clique runs at the end, since clique takes an empty row as
// a request for a new reason.
void sortis::load() {
  // Closed by its close box, the dialog answers as "Annuler" does.
  g.texte_travail = std::string(20, ' ');
  etape([&] {
    X_CAIS_22::place_cadre_habillage(*this);
    FORM31::centre_fenetre(*this);
    gesecra::applique_couleurs(*this);
  });
  etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
    bouton_prog::affiche_bouton_prog(*this, "001:129:Annuler");
  });
  etape([&] { bouton_prog::habille_pave_tactile(*this); });
  Label5.set_caption(txt::trim(g.choix_stock).empty() ? "" : txt::trim(g.libelle_detail));
  Label2.set_caption("");
  Text1.set_text("");
  lit_raisons();
  const enr_article& a = g.fiche_article;
  Label4[0].set_caption(txt::trim(a.reference));
  Label4[1].set_caption(txt::trim(lit_sous_champ(a.zone_infos, infos_article::code_alpha)));
  Label4[2].set_caption(txt::trim(a.designation));
  Label4[3].set_caption(txt::trim(lit_sous_champ(a.zone_infos, infos_article::fournisseur)));
  // A title without the marker selects row 0; with "#GG#3" the text from character 5 gives row 3.
  // clique leaves the marker behind, so a later opening can start on the reason chosen last if the
  // title was not changed in between.
  if (txt::left(g.titre_dialogue, 4) != "#GG#") g.titre_dialogue = "#GG#0";
  const int r = static_cast<int>(txt::val(txt::mid(g.titre_dialogue, 5)));
  clique(r >= 0 && r < kLignesSortis ? r : 0);
}

// Row 0 "Divers", then the reasons of the exit list in file order; the first opening on a list
// without any writes the four defaults.
void sortis::lit_raisons() {
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  g1.set_cols(1);
  g1.set_rows(kLignesSortis);
  g1.clear();
  g1.set_col_width(0, g1.width() - 280);
  g1.set_col_alignment(0, ui::flexAlignCenterCenter);
  g1.set_text_matrix(0, 0, "Divers");
  const std::vector<std::string> r = feuille_mouvements::raisons(feuille_mouvements::raisons_sortie);
  // Reason i goes to row i + 1, and reasons beyond the last row are left out. Rows not filled stay
  // blank and are the places where clique accepts new reasons.
  for (size_t i = 0; i < r.size() && static_cast<int>(i) + 1 < kLignesSortis; ++i)
    g1.set_text_matrix(static_cast<int>(i) + 1, 0, r[i]);
}

// load also calls this for the preselected row, so everything a choice changes is set here:
// colour, current row, Label2, g.titre_dialogue and the focus.
void sortis::clique(int r) {
  if (r < 0 || r >= kLignesSortis) return;
  if (txt::trim(g1.text_matrix(r, 0)).empty()) {
    message("Entrez une nouvelle raison (Max 10 caractèeres) ?", 129);
    const std::string raison = txt::left(txt::trim(g.msg_texte), kLongueurRaisonSortis);
    // Giving up leaves the previous choice in place. If there was none, Label2 stays empty and
    // validation falls back on "Divers".
    if (raison.empty()) return;
    // The reason is written to the list before it appears in the grid, so a failed write leaves
    // the row blank and the choice unchanged.
    if (W_PARADI::ajoute_entree(feuille_mouvements::raisons_sortie, raison) < 0) {
      message("La nouvelle raison n'a pas pu être enregistrée : le fichier des listes est occupé ou ne peut pas être "
              "écrit.");
      return;
    }
    g1.set_text_matrix(r, 0, raison);
  }
  // Every row is repainted, which takes the colour off the former choice without having to
  // remember which one it was.
  for (int i = 0; i < kLignesSortis; ++i) g1.set_cell_back_colour(i, 0, i == r ? kChoixSortis : kBlancSortis);
  g1.set_row(r);
  Label2.set_caption(g1.text_matrix(r, 0));
  g.titre_dialogue = "#GG#" + std::to_string(r);
  Text1.set_focus();
}

// Works on the text rather than on a number, so unfinished entries such as "-" can stand until
// validation judges them. The sign key puts a minus in front unless there is one already: 12
// becomes -12, and a second press changes nothing. The correction key keeps the length at 0 or
// more, so it does no harm on an empty text.
void sortis::touche(int k) {
  std::string t = Text1.text();
  if (k >= 0 && k <= 9) t += static_cast<char>('0' + k);
  else if (k == kToucheEffaceSortis) t.clear();
  else if (k == kTouchePointSortis) t += '.';
  else if (k == kToucheCorrectionSortis) t = txt::left(t, std::max(0, txt::len(t) - 1));
  else if (k == kToucheSigneSortis && t.find('-') == std::string::npos) t = "-" + t;
  Text1.set_text(t);
}

// The form sees keys before Text1 does because key preview is on. Zeroing the code keeps Enter and
// Escape from going on to the text box.
void sortis::form_key_press(int& key_ascii) {
  if (key_ascii == 13) {
    key_ascii = 0;
    valide_sortie();
  } else if (key_ascii == 27) {
    key_ascii = 0;
    annule_sortie();
  }
}

// The quantity goes back as typed ("," read as the point); an empty zone is the callers' "no
// exit", a text that is no number is refused here rather than booked as its leading digits.
void sortis::valide_sortie() {
  std::string tape = txt::trim(Text1.text());
  std::replace(tape.begin(), tape.end(), ',', '.');
  if (!tape.empty()) {
    const std::optional<double> quantite = txt::nombre_saisi(tape);
    if (!quantite) {
      message("Quantité incorrecte !");
      return;
    }
    // Exactly 1000 passes without a question, while -1000.5 asks, as the sign is ignored. Any
    // reply but 6 (yes) leaves the dialog open with the text as typed.
    if (std::fabs(*quantite) > 1000) {
      message("Vous avec entré une quantité importante,\r\n" + Text1.text() + "\r\nconfirmez le mouvement ?", 4);
      if (g.msg_reponse != 6) return;
    }
  }
  // A blank chosen row (its new reason not given) books under "Divers".
  std::string raison = txt::trim(Label2.caption());
  if (raison.empty()) raison = "Divers";
  // Reason "Casse" with 2,5 typed gives "Casse", five blanks, then "2.5". The padding keeps the
  // quantity at character 11 even when the reason is short.
  g.texte_travail = txt::pad_right(raison, kLongueurRaisonSortis) + tape;
  unload();
}

// From 20 blanks the caller reads quantity 0 and books nothing; the scan loop then goes on to its
// next code instead of stopping.
void sortis::annule_sortie() {
  g.texte_travail = std::string(20, ' ');
  unload();
}
