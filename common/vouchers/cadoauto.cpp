/*
 * Lets the user pick the purchase voucher kind given automatically with a ticket, and stores that
 * choice. load takes reference_ from the parameters before lit_tableau builds the grid, because
 * the same pass over the kinds also finds the name and percentage of the chosen one. A
 * double-click replaces reference_ through choisit_ligne, while the hidden Check1 holds the option
 * that analyse_oui draws. The parameters and the switch are written only by enregistre_et_ferme,
 * which touches the switch once enregistre_reglages has succeeded.
 */
#include "common/vouchers/cadoauto.h"

#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/enr_bon.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/vouchers/boncadomod.h"
#include "common/vouchers/entetes_grille.h"
#include "common/vouchers/places_boutons.h"

namespace {

using ui::ControlDef;
using ui::Kind;
using etapes::etape;

constexpr ui::FontDef kTexteCadoauto{"Arial", 9.75, true};
constexpr ui::FontDef kPetitCadoauto{"Arial", 8.25, false};
constexpr ui::Style kBordCadoauto{.border_style = 1};
constexpr int kLignesMiniCadoauto = 25;

const std::vector<ControlDef>& kControlsCadoauto() {
  static const std::vector<ControlDef> table = [] {
    std::vector<ControlDef> t;
    t.push_back({"Label1", 0, Kind::label, 240, 240, 14400, 480,
                 "Cliquez deux fois dans la tableau pour choisir  le bon d'achat qui sera attribué si le montant du "
                 "ticket atteint le montant minimum.",
                 kTexteCadoauto, "", {.word_wrap = true}});
    t.push_back({"g1", 0, Kind::grid, 240, 840, 9600, 8400, "", kPetitCadoauto});
    t.push_back({"Label2", 0, Kind::label, 10080, 840, 4920, 315, " Montant minimum du ticket", kTexteCadoauto});
    t.push_back({"Text1", 0, Kind::text_box, 10080, 1200, 1800, 315, "", kTexteCadoauto});
    t.push_back({"Label2", 1, Kind::label, 10080, 1800, 4920, 315, " Ref du  Bon", kTexteCadoauto});
    t.push_back({"Label_ref", 0, Kind::label, 10080, 2160, 2400, 315, "", kTexteCadoauto, "", kBordCadoauto});
    t.push_back({"Label2", 2, Kind::label, 10080, 2760, 4920, 315, " Nom", kTexteCadoauto});
    t.push_back({"Label_nom", 0, Kind::label, 10080, 3120, 4920, 315, "", kTexteCadoauto, "", kBordCadoauto});
    t.push_back({"Label2", 3, Kind::label, 10080, 3720, 4920, 315, " % à appliquer sur le montant du ticket",
                 kTexteCadoauto});
    t.push_back({"Label_pc", 0, Kind::label, 10080, 4080, 1800, 315, "", kTexteCadoauto, "", kBordCadoauto});
    t.push_back({"Check1", 0, Kind::check_box, 10080, 4800, 200, 200, "", {}, "", {.visible = false}});
    t.push_back({"oui", 0, Kind::image, 10080, 4770, 360, 360, "", {}, "", {.stretch = true}});
    t.push_back({"Label2", 4, Kind::label, 10560, 4800, 4440, 315, " Activer la remise automatique", kTexteCadoauto});
    t.push_back({"Label3", 0, Kind::label, 10080, 5400, 4920, 1200,
                 "En validant cette option un bon d'achat de x % du montant sera imprimé à la fin de chaque ticket si "
                 "le montant minimum est acquit.",
                 kPetitCadoauto, "", {.word_wrap = true}});
    for (const auto& d : places_boutons::place(0, 13920, 9600)) t.push_back(d);
    return t;
  }();
  return table;
}

}  // namespace

bool cadoauto::enregistre_reglages(const std::string& reference, const std::string& minimum, std::string& erreur) {
  // A blank minimum is accepted and stored as ten spaces. Other text must read as a number, and
  // this is checked before either parameter is written.
  if (!txt::trim(minimum).empty() && !txt::nombre_saisi(minimum)) {
    erreur = "Le montant minimum « " + txt::trim(minimum) + " » n'est pas un nombre : les réglages ne sont pas "
             "enregistrés.";
    return false;
  }
  // Padding to 20 makes characters 11-20 exist before they are copied back. A minimum of "50"
  // gives "50", eight spaces, then the old characters 11-20.
  const std::string ancien = txt::pad_right(CAIS_INI::lit_parametre(2027), 20);
  const std::string texte = txt::left(txt::pad_right(txt::trim(minimum), 10), 10) + txt::mid(ancien, 11, 10);
  // The test stops at the first failure, so 2027 is not attempted when 2026 could not be written.
  if (!CAIS_INI::ecrit_parametre(2026, txt::pad_right(reference, 20)) || !CAIS_INI::ecrit_parametre(2027, texte)) {
    erreur = "Les réglages du bon automatique n'ont pas pu être enregistrés : " + CAIS_INI::erreur_parametres();
    return false;
  }
  return true;
}

cadoauto::cadoauto() : ui::Form("cadoauto") {
  set_caption("Bons cadeaux automatiques");
  set_width(gesecra::largeur_ecran);
  set_height(gesecra::hauteur_ecran);
  apply(kControlsCadoauto());
  bt_prog.on_click = [this](int i) {
    if (i == 0) enregistre_et_ferme();
  };
  li_prog.on_click = bt_prog.on_click;
  g1.on_dbl_click = [this] { choisit_ligne(g1.row()); };
  oui.on_click = [this] {
    Check1.set_value(Check1.value() ? 0 : 1);
    analyse_oui();
  };
}

void cadoauto::load() {
  lus_ = m_switchi::Lus();
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  reference_.clear();
  const std::string parametre = CAIS_INI::lit_parametre(2026);
  // Fifteen of the twenty stored characters are kept, the width lit_tableau compares on. A blank
  // parameter leaves reference_ empty, meaning that no kind is chosen.
  if (!txt::trim(parametre).empty()) reference_ = txt::left(txt::pad_right(parametre, 15), 15);
  Label_ref.set_caption(reference_);
  Label_nom.set_caption("");
  Label_pc.set_caption("");
  Text1.set_text(formate_montant(txt::val(txt::left(CAIS_INI::lit_parametre(2027), 10)), g.format_montant));
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:108:Fin"); });
  etape([&] { lit_tableau(); });
  Check1.set_value(m_switchi::lit_switch(113) != 0 ? 1 : 0);
  analyse_oui();
}

void cadoauto::analyse_oui() { oui.set_picture(ressources().oui[Check1.value() ? 1 : 0].picture()); }

void cadoauto::lit_tableau() {
  g1.clear();
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  g1.set_cols(4);
  g1.set_rows(5);
  constexpr const char* titres[] = {"Racines", "Nom du bon", "Valeur", "Nb"};
  constexpr int largeurs[] = {2000, 0, 1000, 600};
  constexpr int alignements[] = {ui::flexAlignLeftCenter, ui::flexAlignLeftCenter, ui::flexAlignRightCenter,
                                 ui::flexAlignCenterCenter};
  entetes_grille::pose(g1, titres, largeurs, alignements, 1);
  if (!boncadomod::ouvre_bons_cadeaux()) return;
  recfile::File& types = boncadomod::fichier_types_bons();
  // Record 1 is the header with the number of kinds, so kind k sits in record k + 1. A file
  // without records has no header to read and counts as zero kinds.
  const int32_t n = types.count() == 0 ? 0 : enr_type_bon::read(types, 1).nb_fiches;
  const pic::Picture& barre = ressources().lisbar[4].picture();
  int r = 0;
  // The second test stops at the real end of the file if the header announces more: with nb_fiches
  // at 12 and 10 records, the last kind read is 9.
  for (int32_t k = 1; k <= n && k + 1 <= types.count(); ++k) {
    const enr_type_bon t = enr_type_bon::read(types, k + 1);
    // Left out are kinds that are not purchase vouchers, prepaid payment cards, and kinds that
    // carteprep::retire_type has marked with "(NUL)".
    if (t.style_avoir == 0 || txt::starts_with(t.module, "#CP#") || txt::starts_with(t.nom, "(NUL)")) continue;
    // Skipped kinds take no row, so r is not the kind number; a row is identified by the reference
    // in column 0.
    ++r;
    // Keeps an empty row below the last kind: with 5 rows, r = 4 raises the grid to 10.
    if (g1.rows() < r + 2) g1.set_rows(g1.rows() + 5);
    g1.set_text_matrix(r, 0, txt::trim(t.reference));
    g1.set_text_matrix(r, 1, txt::trim(t.nom));
    g1.set_text_matrix(r, 2, formate_montant(t.valeur, g.format_montant));
    g1.set_text_matrix(r, 3, formate_montant(t.utilisations_max, "0"));
    for (int c = 0; c < 4; ++c) {
      g1.set_cell_picture(r, c, barre);
      g1.set_cell_picture_alignment(r, c, ui::flexAlignLeftBottom);
    }
    // Both sides are brought to 15 characters, so trailing spaces cannot prevent the match.
    if (!reference_.empty() && txt::left(txt::pad_right(t.reference, 15), 15) == reference_) {
      Label_nom.set_caption(t.nom);
      Label_pc.set_caption(" " + formate_montant(t.valeur, g.format_montant));
    }
  }
  if (g1.rows() < kLignesMiniCadoauto) g1.set_rows(kLignesMiniCadoauto);
}

void cadoauto::choisit_ligne(int r) {
  if (r < 1 || r >= g1.rows()) return;
  // The cell holds the trimmed reference, not the padded form load uses; enregistre_reglages pads
  // it again before storing.
  reference_ = g1.text_matrix(r, 0);
  Label_ref.set_caption(reference_);
  Label_nom.set_caption(g1.text_matrix(r, 1));
  Label_pc.set_caption(g1.text_matrix(r, 2));
}

void cadoauto::enregistre_et_ferme() {
  std::string erreur;
  // A refused minimum or a failed write leaves the form open with the entries intact.
  if (!enregistre_reglages(reference_, Text1.text(), erreur)) {
    boite_message::message(erreur);
    return;
  }
  lus_.ecrit_switch(113, Check1.value() ? 1 : 0);
  unload();
}
