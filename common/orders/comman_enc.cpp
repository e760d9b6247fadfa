/*
 * Shows the sale lines of open orders in a grid filled when the form loads. The records come from
 * commandes_ouvertes::lit, and charge_liste spreads them over the columns by their tag or kind.
 * Export and printing hand this form to tableau_module and do not read the order files again. What
 * is shown therefore dates from the last call of charge_liste.
 */
#include "common/orders/comman_enc.h"

#include <algorithm>
#include <string>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/dialogs/tableau_module.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "common/orders/commandes_ouvertes.h"

namespace {

using etapes::etape;
using ui::Kind;

constexpr ui::FontDef kTexteCommanEnc{"Arial", 9.75, true};
constexpr ui::Style kFaceCommanEnc{.visible = false, .stretch = true};
constexpr ui::Style kLegendeCommanEnc{.visible = false, .alignment = ui::vbCenter, .transparent = true};

constexpr ui::ControlDef kControlsCommanEnc[] = {
    {"g1", 0, Kind::grid, 120, 120, 15000, 9300},
    {"bt_prog", 2, Kind::image, 11760, 9600, 1095, 1095, "", {}, "", kFaceCommanEnc},
    {"im_prog", 2, Kind::image, 12060, 9690, 495, 495, "", {}, "", kFaceCommanEnc},
    {"li_prog", 2, Kind::label, 11790, 10290, 1035, 255, "", kTexteCommanEnc, "", kLegendeCommanEnc},
    {"bt_prog", 3, Kind::image, 12900, 9600, 1095, 1095, "", {}, "", kFaceCommanEnc},
    {"im_prog", 3, Kind::image, 13200, 9690, 495, 495, "", {}, "", kFaceCommanEnc},
    {"li_prog", 3, Kind::label, 12930, 10290, 1035, 255, "", kTexteCommanEnc, "", kLegendeCommanEnc},
    {"bt_prog", 4, Kind::image, 14040, 9600, 1095, 1095, "", {}, "", kFaceCommanEnc},
    {"im_prog", 4, Kind::image, 14340, 9690, 495, 495, "", {}, "", kFaceCommanEnc},
    {"li_prog", 4, Kind::label, 14070, 10290, 1035, 255, "", kTexteCommanEnc, "", kLegendeCommanEnc},
};

constexpr int kColonnesCommanEnc = 8;
struct ColonneCommanEnc {
  const char* titre;
  int largeur;  // 0: the rest of the grid's width
  int alignement;
};
// The order of the columns is also fixed by number elsewhere: charge_liste writes its cells by
// index and tests column 7, and the export and the printing pass 3 ("Nb") and 4 ("Ref"). Moving an
// entry means changing these too.
constexpr ColonneCommanEnc kTableCommanEnc[kColonnesCommanEnc] = {
    {"Référence", 2500, ui::flexAlignCenterCenter}, {"Nom", 0, ui::flexAlignLeftCenter},
    {"Qui", 500, ui::flexAlignLeftCenter},          {"Nb", 1000, ui::flexAlignCenterCenter},
    {"Ref", 1800, ui::flexAlignCenterCenter},       {"Libellé", 2500, ui::flexAlignLeftCenter},
    {"Montant", 1200, ui::flexAlignRightCenter},    {"Délai", 1000, ui::flexAlignCenterCenter},
};
// Article references are 15 characters long.
constexpr int kLongueurReferenceCommanEnc = 15;

}  // namespace

comman_enc::comman_enc() : Form("comman_enc") {
  set_caption("Commandes en cours");
  set_width(15360);
  set_height(11070);
  apply(kControlsCommanEnc);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

void comman_enc::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "002:108:Fin");
    bouton_prog::affiche_bouton_prog(*this, "003:029:Export");
    bouton_prog::affiche_bouton_prog(*this, "004:099:Imprime");
  });
  charge_liste();
}

// One row counter drives the filling: it steps once on entering an order and once after each sale
// line. An order with two lines that starts on row 1 fills rows 1 and 2 and leaves the counter on
// 3, so the next order starts on row 4 and row 3 stays blank.
void comman_enc::charge_liste() {
  g1.clear();
  g1.set_cols(kColonnesCommanEnc);
  g1.set_fixed_cols(0);
  g1.set_rows(32);
  g1.set_fixed_rows(1);
  int autres = 0;
  for (int c = 0; c < kColonnesCommanEnc; ++c) {
    const ColonneCommanEnc& k = kTableCommanEnc[c];
    g1.set_text_matrix(0, c, k.titre);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g1.set_col_alignment(c, k.alignement);
    int largeur = k.largeur;
    if (c == 7 && g.option_commandes == 1) {
      g1.set_text_matrix(0, c, "Date");
      largeur = 2000;
    }
    if (largeur > 0) g1.set_col_width(c, largeur);
    autres += largeur;
  }
  // The name column takes what is left: at a grid width of 15000 the others add up to 10500 and
  // leave 4220, or 3220 when the last column shows a date. The floor of 0 covers a grid too narrow
  // for them.
  g1.set_col_width(1, std::max(0, g1.width() - 280 - autres));

  ui::Font petite = g1.font();
  petite.size = 10;
  const auto ecrit = [&](int r, int c, const std::string& t) {
    if (r >= g1.rows()) g1.set_rows(r + 1);
    g1.set_text_matrix(r, c, t);
  };
  int rangee = 0;
  for (const commandes_ouvertes::Commande& cmd : commandes_ouvertes::lit()) {
    ++rangee;
    ecrit(rangee, 1, cmd.debut.texte);
    for (const commandes_ouvertes::Enregistrement& e : cmd.suite) {
      const std::string& t = e.texte;
      // Delivery and reference go to the counter's current row, which is the order's first row as
      // long as these records come before its sale lines.
      if (txt::starts_with(t, "#livra:")) {
        ecrit(rangee, 7, " " + commandes_ouvertes::valeur(t));
      } else if (txt::starts_with(t, "#refco:")) {
        ecrit(rangee, 0, txt::mid(t, 8));
      } else if (e.type == "L" && txt::instr(t, "{NO}") == 0) {
        // instr counts from 1 and gives 0 when the tag is absent; q + 2 steps over the two
        // characters of "#Q".
        if (const int q = txt::instr(t, "#Q"); q > 0) ecrit(rangee, 3, formate_montant(txt::val(txt::mid(t, q + 2)), "0.00"));
        if (const int r = txt::instr(t, "#R"); r > 0) {
          ecrit(rangee, 4, txt::trim(txt::mid(t, r + 2, kLongueurReferenceCommanEnc)));
          g1.set_cell_font(rangee, 4, petite);
        }
        // The text has fixed places: the label in characters 1 to 20, the amount in 22 to 30.
        ecrit(rangee, 5, txt::left(t, 20));
        ecrit(rangee, 6, txt::trim(txt::mid(t, 22, 9)));
        ++rangee;
      }
    }
  }
  // Never fewer than 32 rows; beyond that, two more than the counter, so 31 gives 33.
  g1.set_rows(rangee <= 30 ? 32 : rangee + 2);
}

void comman_enc::ferme_liste() { unload(); }

void comman_enc::exporte_liste() {
  g.format_export_ref = "REF_ANN_COM";
  g.titre_dialogue = "Commandes_en_cours.txt";
  tableau_module::exporte_tableau(*this, kColonnesCommanEnc - 1, 3, "");
}

void comman_enc::imprime_tab() {
  const std::string jour = dates::format(dates::now().date);
  tableau_module::imprime_tableau(*this, kColonnesCommanEnc, 4, "|COU|DEU|Le " + jour + "|", "Commandes en cours");
}

// The index is the number that opens the button's text in load, "002" being 2.
void comman_enc::bouton(int i) {
  switch (i) {
    case 2: ferme_liste(); break;
    case 3: exporte_liste(); break;
    case 4: imprime_tab(); break;
    default: break;
  }
}
