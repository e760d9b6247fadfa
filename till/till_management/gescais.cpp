/*
 * Lists the cash movements of a period in a grid with debit, credit and balance, and lets some of
 * their labels be changed. Opening restores the last period chosen and leaves the grid empty; the
 * rows come only from the "Analyse" button. The payment code in g selects the source, one for
 * "ESP" and another for the other codes, and both results go through the same filling routine. A
 * new period or filter empties the grid again, so that old rows never stand under new criteria.
 * Each row may carry a reference in its last column, which the double-click uses to find the
 * movement to rename.
 */
#include "till/till_management/gescais.h"

#include <algorithm>
#include <cmath>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/dialogs/DATE2000.h"
#include "common/dialogs/cadre_stat.h"
#include "common/dialogs/ch_perio.h"
#include "common/dialogs/tableau_module.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/timerr_clic.h"
#include "common/integrity/Modclclry.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"

namespace {

using boite_message::message;
using etapes::etape;
using ui::ControlDef;
using ui::Kind;

// Counts the heading row too: 31 leaves 30 rows for movements. It is a minimum, since remplit adds
// rows when the result is longer.
constexpr int kLignesGescais = 31;
// The same kind of minimum, for the payment codes other than "ESP"; it does not cap the list.
constexpr int kLignesListeGescais = 5000;
constexpr ui::Colour kJauneGescais = ui::rgb(255, 255, 192);
constexpr ui::Colour kOrangeGescais = ui::rgb(255, 224, 192);
constexpr ui::FontDef kBoutonGescais{"Arial", 8.25, true};
constexpr ui::FontDef kTexteGescais{"Arial", 9.75, true};
constexpr ui::FontDef kDateGescais{"Arial", 11.25, true};
constexpr ui::Style kFaceGescais{.visible = false, .stretch = true};
constexpr ui::Style kLegendeGescais{.visible = false, .alignment = ui::vbCenter, .transparent = true};

constexpr const char* kAvertissementGescais =
    "Attention, la gestion de la caisse espèce ayant été modifiée pour la version 10, le solde de caisse pour les "
    "dates antérieures peut être erroné en fonction de la régularisation effectuée. Seuls les soldes du 'Z' font "
    "foi.";

// One button of the bar at left `x` (always a number): its picture, icon and caption.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define BOUTON_GESCAIS(i, x)                                                                              \
  ControlDef{"bt_prog", i, Kind::image, x, 9495, 1095, 1095, "", {}, "", kFaceGescais},                   \
      ControlDef{"im_prog", i, Kind::image, x + 300, 9585, 495, 495, "", {}, "", kFaceGescais},           \
      ControlDef{"li_prog", i, Kind::label, x + 30, 10185, 1035, 255, "", kBoutonGescais, "", kLegendeGescais}
// NOLINTEND(bugprone-macro-parentheses)

constexpr ControlDef kEcranGescais[] = {
    {"g1", 0, Kind::grid, 150, 240, 14955, 8265},
    {"Label8", 0, Kind::label, 150, 8640, 14955, 525, kAvertissementGescais, kTexteGescais, "",
     {.visible = false, .fore = ui::rgb(192, 64, 0), .transparent = true, .word_wrap = true}},
    {"imgdate", 0, Kind::image, 150, 9500, 3075, 1095, "", {}, "", {.stretch = true}},
    {"Label3", 0, Kind::label, 90, 9420, 3255, 1215, "", {}, "", {.transparent = true}},
    {"Text1", 0, Kind::text_box, 1560, 9630, 1455, 345, "", kDateGescais, "", {.back = kJauneGescais}},
    {"Text2", 0, Kind::text_box, 1560, 10050, 1455, 345, "", kDateGescais, "", {.back = kJauneGescais}},
    BOUTON_GESCAIS(3, 4740),
    BOUTON_GESCAIS(2, 5970),
    BOUTON_GESCAIS(1, 7110),
    {"Shape1", 0, Kind::shape, 8430, 9510, 5385, 1065},
    {"Label4", 0, Kind::label, 8550, 9630, 975, 315, " Afficher", kTexteGescais, "", {.transparent = true}},
    {"Combo1", 0, Kind::combo_box, 9630, 9630, 4035, 315, "", kTexteGescais, "", {.back = kJauneGescais}},
    {"Label5", 0, Kind::label, 8550, 10080, 975, 315, " Code", kTexteGescais, "", {.transparent = true}},
    {"Label6", 0, Kind::label, 9630, 10080, 915, 315, "", kTexteGescais, "", {.back = kOrangeGescais}},
    {"Label7", 0, Kind::label, 10620, 10080, 3015, 315, "", kTexteGescais, "", {.back = kOrangeGescais}},
    BOUTON_GESCAIS(0, 14040),
    {"souris_clic", 0, Kind::image, -500, -500, 480, 480, "", {}, "", {.stretch = true}},
    {"Timer_clic", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.enabled = true}},
};

#undef BOUTON_GESCAIS

struct ColonneGescais {
  const char* titre;
  int largeur;  // 0: the rest of the grid's width
  int alignement;
};
// The order is fixed by remplit, which writes five texts into columns 0 to 4 and the reference
// into column 6. Column 5 stays empty. Moving a column means changing remplit, change_libelle and
// the width sum in dessine_tableau as well.
constexpr ColonneGescais kColonnesGescais[gescais::nombre_colonnes] = {
    {"Date", 1500, ui::flexAlignCenterCenter}, {"Explication", 0, ui::flexAlignLeftCenter},
    {"Débit", 1500, ui::flexAlignRightCenter}, {"Crédit", 1500, ui::flexAlignRightCenter},
    {"Solde", 1500, ui::flexAlignRightCenter}, {"", 1500, ui::flexAlignLeftCenter},
    {"", 1500, ui::flexAlignLeftCenter},
};

// Cuts or pads a date to exactly ten characters. The saved period is two of these end to end, and
// load reads them back by position, 1 to 10 and 11 to 20, so a shorter first date would shift the
// second.
std::string dix_gescais(const std::string& t) { return txt::pad_right(txt::left(t, 10), 10); }

}  // namespace

gescais::gescais() : ui::Form("gescais") {
  set_caption("Gestion de Caisse");
  set_key_preview(true);
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(kEcranGescais);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Label3.on_click = [this] { choisit_periode(); };
  Text1.on_click = [this] { choisit_periode(); };
  Text2.on_click = [this] { choisit_periode(); };
  Combo1.on_click = [this] { choisit_filtre(); };
  g1.on_dbl_click = [this] { change_libelle(); };
  Timer_clic.on_timer = [this] { souris_clic.set_visible(!souris_clic.visible()); };
}

// Also called by change_libelle after a renaming, so it must bear being run again on an open form:
// the grid is redrawn empty and the saved period is read again.
void gescais::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  dessine_tableau();
  etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "000:108:Fin");
    bouton_prog::affiche_bouton_prog(*this, "001:029:Export");
    bouton_prog::affiche_bouton_prog(*this, "002:099:Imprimer");
    bouton_prog::affiche_bouton_prog(*this, "003:003:Analyse");
  });
  etape([&] { cadre_stat::pose_icone_date(imgdate); });
  const std::string periode = txt::trim(CAIS_INI::lit_parametre(parametre_periode));
  if (!periode.empty()) {
    Text1.set_text(txt::trim(txt::left(periode, 10)));
    Text2.set_text(txt::trim(txt::mid(periode, 11, 10)));
  }
  // With no saved period, or a blank first date, both ends become today; the end date is never
  // left alone without a start.
  if (txt::trim(Text1.text()).empty()) {
    Text1.set_text(dates::today());
    Text2.set_text(dates::today());
  }
  Label6.set_caption(g.code_reglement_caisse);
  Label7.set_caption(g.libelle_reglement_caisse);
  // Filled only once, so a second load neither repeats the choices nor loses the current one. The
  // position of an entry is its filter value, since list_index is cast to soldes_caisse::Filtre:
  // the order here must follow that enum.
  if (Combo1.list_count() == 0) {
    for (const char* choix : {"Tous les mouvements", "Seulement les Entrées", "Seulement les Sorties"})
      Combo1.add_item(choix);
    Combo1.pick(0);
  }
  etape([&] { avertissement_version(); });
  verifie_peri();
  timerr_clic::montre_clic(*this, "003");
}

// Shows the warning label only when every condition holds. It is hidden first, so each early
// return leaves it hidden. The journal is opened only if the stored value has the expected prefix.
void gescais::avertissement_version() {
  Label8.set_visible(false);
  const std::string jour = Modclclry::lit_valeur_cachee(21, 7, 12);
  if (!txt::starts_with(jour, "#-Dat-#") || !CAISSE::ouvre_journal()) return;
  recfile::File& journal = CAISSE::fichier_journal();
  // The count is tested first because records 1 and 2 are both read: record 1 must have a ticket
  // number of at least 1, and record 2 supplies the date compared below.
  if (journal.count() < 2 || rec::get(journal.read(1), &enr_journal_ventes::num_ticket) < 1) return;
  // The last five characters are a day number: a value ending in 38353 gives day 38353. It is
  // turned into a text key because the comparison below is between strings, which sorts by date
  // only when both sides put the year first.
  const std::string conversion = dates::key(dates::from_day_number(std::lrint(txt::val(txt::right(jour, 5)))));
  const std::string premiere = CAISSE::date_aaaammjj(rec::get(journal.read(2), &enr_journal_ventes::date));
  if (txt::trim(g.code_reglement_caisse) == "ESP" && premiere < conversion) Label8.set_visible(true);
}

void gescais::dessine_tableau() {
  g1.clear();
  g1.set_cols(nombre_colonnes);
  g1.set_fixed_cols(0);
  g1.set_rows(kLignesGescais);
  g1.set_fixed_rows(1);
  int autres = 0;
  for (int c = 0; c < nombre_colonnes; ++c) {
    g1.set_text_matrix(0, c, kColonnesGescais[c].titre);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g1.set_col_alignment(c, kColonnesGescais[c].alignement);
    if (kColonnesGescais[c].largeur > 0) g1.set_col_width(c, kColonnesGescais[c].largeur);
    // Columns 5 and 6 are left out of the sum, so they fall beyond the right edge of the grid.
    if (c <= 4) autres += kColonnesGescais[c].largeur;
  }
  // Column 1 takes what remains: with a grid 14955 wide and four columns of 1500, 14955 - 280 -
  // 6000 = 8675. The floor of 0 avoids a negative width on a narrow grid.
  g1.set_col_width(1, std::max(0, g1.width() - 280 - autres));
  g1.set_top_row(1);
}

// normalise_date leaves its result in g.date_calcul, so the first day must be read before the
// second call overwrites it.
void gescais::verifie_peri() {
  DATE2000::normalise_date(Text1.text());
  const long debut = dates::day_number(g.date_calcul);
  DATE2000::normalise_date(Text2.text());
  const long fin = dates::day_number(g.date_calcul);
  // Exactly 400 days apart is still accepted: 01/01/2023 to 05/02/2024 passes, one day more puts
  // both dates back to today.
  if (fin - debut <= 400) return;
  message("Vous ne pouvez pas visualiser une periode supérieure a une année !");
  Text1.set_text(dates::today());
  Text2.set_text(dates::today());
}

// The grid is emptied before anything is computed, so a refused analysis leaves it blank rather
// than showing the previous rows.
void gescais::analyse_mouvements() {
  timerr_clic::cache_clic(*this);
  dessine_tableau();
  if (txt::pad_right(g.code_reglement_caisse, 3) != "ESP") {
    nouv_editions();
    return;
  }
  // An index of -1, nothing selected, becomes 0, the first choice of the list.
  const auto filtre = static_cast<soldes_caisse::Filtre>(std::max(0, Combo1.list_index()));
  const soldes_caisse::Analyse a = soldes_caisse::analyse_especes(Text1.text(), Text2.text(), filtre);
  if (a.trop_de_lignes) {
    message("Trop de lignes, fractionnez votre recherche !");
    return;
  }
  remplit(a, kLignesGescais);
}

void gescais::nouv_editions() {
  const auto filtre = static_cast<soldes_caisse::Filtre>(std::max(0, Combo1.list_index()));
  remplit(soldes_caisse::liste_mode(g.code_reglement_caisse, g.libelle_reglement_caisse, Text1.text(), Text2.text(),
                                    filtre),
          kLignesListeGescais);
}

// Expects a grid just emptied by dessine_tableau, as it clears no cell itself. The extra row is
// the heading: with a minimum of 31, 12 movements keep 31 rows and 40 movements give 41.
void gescais::remplit(const soldes_caisse::Analyse& a, int lignes) {
  g1.set_rows(std::max(lignes, static_cast<int>(a.rangees.size()) + 1));
  const pic::Picture barre = ressources().lisbar[5].picture();
  int r = 1;
  for (const soldes_caisse::Rangee& l : a.rangees) {
    const std::string cellules[] = {l.date, l.explication, l.debit, l.credit, l.solde};
    for (int c = 0; c < 5; ++c) {
      g1.set_text_matrix(r, c, cellules[c]);
      // The bar goes into each of the five cells, at the bottom, so that it underlines the whole
      // closing row.
      if (l.cloture) {
        g1.set_cell_picture(r, c, barre);
        g1.set_cell_picture_alignment(r, c, ui::flexAlignLeftBottom);
      }
    }
    // Rows without a reference keep column 6 empty, which is how change_libelle knows they cannot
    // be renamed.
    if (!l.reference.empty()) g1.set_text_matrix(r, 6, l.reference);
    ++r;
  }
  g1.set_top_row(1);
}

void gescais::change_libelle() {
  const int r = g1.row(), c = g1.col();
  if (r < 1 || r >= g1.rows()) return;
  const std::string reference = txt::trim(g1.text_matrix(r, 6));
  if (reference.empty()) {
    message("Seul le libellé des sorties de caisse peut être modifié !");
    return;
  }
  // Only the label column reacts, and only for references starting with "AU:". The number begins
  // at the fourth character: "AU:125" gives movement 125.
  if (c != 1 || !txt::starts_with(reference, "AU:")) return;
  const long numero = std::lrint(txt::val(txt::mid(reference, 4)));
  std::string libelle;
  if (!soldes_caisse::lit_libelle_mouvement(numero, libelle)) return;
  message("Modifiez le libellé du mouvement ?|" + txt::trim(libelle), 129);
  // Answer 2 or a blank text abandons the change before anything is written.
  if (g.msg_reponse == 2) return;
  const std::string nouveau = txt::trim(g.msg_texte);
  if (nouveau.empty()) return;
  std::string erreur;
  if (!soldes_caisse::renomme_mouvement(numero, nouveau, erreur)) {
    message(erreur);
    return;
  }
  // Reloading empties the grid, so the new label appears at the next analysis.
  load();
}

// The period is saved only if the dialogue returns true, but the grid is emptied in both cases.
void gescais::choisit_periode() {
  if (ch_perio::choisit(Text1, Text2))
    CAIS_INI::ecrit_parametre(parametre_periode, dix_gescais(Text1.text()) + dix_gescais(Text2.text()));
  verifie_peri();
  dessine_tableau();
  timerr_clic::montre_clic(*this, "003");
}

void gescais::choisit_filtre() {
  dessine_tableau();
  timerr_clic::montre_clic(*this, "003");
}

void gescais::exporte_mouvements() {
  g.format_export_ref = "REF_FD_CAISSE";
  g.titre_dialogue = "Mouvements_de_caisse.txt";
  tableau_module::exporte_tableau(*this, 5, 0, "");
}

void gescais::imprime_mouvements() {
  tableau_module::imprime_tableau(*this, 5, 1, "|COU|DEU|Du : " + Text1.text() + " au " + Text2.text() + "|",
                                  "Caisse : " + g.code_reglement_caisse + " - " + g.libelle_reglement_caisse);
}

void gescais::ferme_gestion_caisse() { unload(); }

// Escape closes the form like button 0; the key is set to 0 so that it is not handled further.
void gescais::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  key_ascii = 0;
  ferme_gestion_caisse();
}

// The indexes are those of the control arrays and must match the "000" to "003" prefixes given in
// load.
void gescais::bouton(int index) {
  switch (index) {
    case 0: ferme_gestion_caisse(); break;
    case 1: exporte_mouvements(); break;
    case 2: imprime_mouvements(); break;
    case 3: analyse_mouvements(); break;
    default: break;
  }
}
