/*
 * Runs one supplier screen in two modes, fixed by g.mode_appel when the form loads: purchase order
 * or royalty statement. "Analyse" has the commande_fournisseur functions build the work list
 * liste_, and affiche_liste() turns entry i into grid row i + 1. From then on the grid texts are
 * the working data: edits, the total, printing and export read the cells, not the list, which just
 * bounds the printed rows. Dialogs are called through shared globals that are set before they open
 * and read after they close. Changing a criterion goes through vide_analyse(), which empties list,
 * grid and total together.
 */
#include "till/article_tools/comfou.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "common/articles/lit_fou.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/Form7.h"
#include "common/dialogs/ch_perio.h"
#include "common/dialogs/editxt.h"
#include "common/framework/Module8.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/printers/choix_printer.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"

namespace {

namespace cf = commande_fournisseur;
using boite_message::message;
using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr int kSwitchCodeAlphaComfou = 33;
constexpr int kParametrePeriodeComfou = 40;

// For the check boxes, which hold the option states but are never shown, the "oui" pictures being
// their visible face, and for Frame2, which load() reveals in royalty mode.
constexpr ui::Style cache_comfou() {
  ui::Style s;
  s.visible = false;
  return s;
}

constexpr ui::Style texte_comfou(int alignement = -1) {
  ui::Style s;
  s.transparent = true;
  s.word_wrap = true;
  s.alignment = alignement;
  return s;
}

constexpr ui::Style image_comfou() {
  ui::Style s;
  s.stretch = true;
  return s;
}

// Built once, on the first call. Frame1 and Frame2 share the same top left corner, which works
// because load() shows one and hides the other. The column and button positions are form
// coordinates.
const std::vector<ControlDef>& table_comfou() {
  static const std::vector<ControlDef> t = [] {
    const ui::FontDef gras{"Arial", 10, true};
    std::vector<ControlDef> v = {
        {"Label1", 0, Kind::label, 210, 150, 1300, 300, " Sélection", gras, {}, texte_comfou()},
        {"Combo1", 0, Kind::combo_box, 1560, 90, 4000, 360, "", gras},
        {"Label2", 0, Kind::label, 5760, 150, 700, 300, " Tri", gras, {}, texte_comfou()},
        {"Combo3", 0, Kind::combo_box, 6480, 90, 3300, 360, "", gras},
        {"Label3", 0, Kind::label, 210, 600, 1300, 300, " Fournisseur", gras, {}, texte_comfou()},
        {"Combo2", 0, Kind::combo_box, 1560, 540, 4000, 360, "", gras},
        {"Text1", 0, Kind::text_box, 5760, 540, 4200, 330, "", {"Arial", 9}},
        {"Text2", 0, Kind::text_box, 5760, 900, 4200, 330, "", {"Arial", 9}},
        {"Text3", 0, Kind::text_box, 5760, 1260, 4200, 330, "", {"Arial", 9}},
        {"Label6", 0, Kind::label, 10200, 570, 1200, 300, "N° Compte", gras, {}, texte_comfou()},
        {"Text7", 0, Kind::text_box, 11460, 540, 3660, 330, "", {"Arial", 9}},
        {"Label7", 0, Kind::label, 10200, 930, 1200, 300, "Contact", gras, {}, texte_comfou()},
        {"Text8", 0, Kind::text_box, 11460, 900, 3660, 330, "", {"Arial", 9}},
        {"Label4", 0, Kind::label, 210, 1000, 5350, 600,
         "Sélectionnez les critères, choisissez le fournisseur et cliquez sur 'Analyse'", {"Arial", 9, true}, {},
         texte_comfou()},
        {"g1", 0, Kind::grid, 210, 1680, 14910, 6600, "", {"Arial", 9}},
        {"Label5", 0, Kind::label, 210, 8370, 10200, 540,
         "Cliquez deux fois dans  la colonne 'accepté' pour corriger la quantité à commander. Vous pourrez ensuite "
         "exporter ou imprimer la commande.",
         {"Arial", 9}, {}, texte_comfou()},
        {"Label9", 0, Kind::label, 10620, 8400, 1800, 330, " Total H.T.", {"Arial", 11, true}, {}, texte_comfou()},
        {"Label8", 0, Kind::label, 12480, 8400, 2640, 330, "", {"Arial", 11, true}, {},
         texte_comfou(ui::vbRightJustify)},
        {"Frame1", 0, Kind::frame, 210, 8970, 6300, 1650, "Options de la commande", {"Arial", 9, true}},
        {"oui", 2, Kind::image, 360, 9270, 360, 360, "", {}, {}, image_comfou()},
        {"Label10", 0, Kind::label, 780, 9300, 5580, 300, " Supprime les quantité à zéro", gras, {},
         texte_comfou()},
        {"oui", 3, Kind::image, 360, 9720, 360, 360, "", {}, {}, image_comfou()},
        {"Label11", 0, Kind::label, 780, 9750, 5580, 300, " Exporte zones 'mini' et 'dispo'", gras, {},
         texte_comfou()},
        {"oui", 4, Kind::image, 360, 10170, 360, 360, "", {}, {}, image_comfou()},
        {"Label12", 0, Kind::label, 780, 10200, 5580, 300, " Exporte Zones 'prix' et 'total HT'", gras, {},
         texte_comfou()},
        {"Check1", 0, Kind::check_box, 0, 0, 300, 300, "", {}, {}, cache_comfou()},
        {"Check2", 0, Kind::check_box, 0, 0, 300, 300, "", {}, {}, cache_comfou()},
        {"Check3", 0, Kind::check_box, 0, 0, 300, 300, "", {}, {}, cache_comfou()},
        {"Frame2", 0, Kind::frame, 210, 8970, 7500, 1950, "Redevances et Commissions", {"Arial", 9, true}, {},
         cache_comfou()},
        {"Image1", 0, Kind::image, 360, 9240, 540, 540, "", {}, {}, image_comfou()},
        {"Label13", 0, Kind::label, 1020, 9330, 1200, 300, "Période du", gras, {}, texte_comfou()},
        {"Text4", 0, Kind::text_box, 2280, 9270, 1500, 360, "", gras},
        {"Label14", 0, Kind::label, 3900, 9330, 450, 300, "au", gras, {}, texte_comfou()},
        {"Text5", 0, Kind::text_box, 4410, 9270, 1500, 360, "", gras},
        {"oui", 0, Kind::image, 360, 9900, 360, 360, "", {}, {}, image_comfou()},
        {"Label15", 0, Kind::label, 780, 9930, 3000, 300, "Afficher les redevances fixes", gras, {}, texte_comfou()},
        {"oui", 1, Kind::image, 3900, 9900, 360, 360, "", {}, {}, image_comfou()},
        {"Label16", 0, Kind::label, 4320, 9930, 3300, 300, "Afficher les Commissions en %", gras, {},
         texte_comfou()},
        {"Label17", 0, Kind::label, 360, 10470, 7200, 300, "Information : Tous les calculs sont effectuées en H.T.",
         {"Arial", 9, false, true}, {}, texte_comfou()},
    };
    // Five button places in a row, 1320 apart: 8400, 9720, 11040, 12360 and 13680.
    for (int i = 0; i < 5; ++i) bouton_prog::ajoute_place_bouton(v, i, 8400 + 1320 * i, 9660);
    return v;
  }();
  return t;
}

struct ColonneComfou {
  const char* titre;
  int largeur;  // 0: the rest of the grid
  int alignement;
};
constexpr int L = ui::flexAlignLeftCenter, R = ui::flexAlignRightCenter;
constexpr ColonneComfou kCommandeComfou[8] = {{"Ref", 2000, L},     {"Désignation", 0, L}, {"Dispo", 1200, R},
                                               {"Mini", 1200, R},    {"Proposé", 1200, R},  {"Accepté", 1200, R},
                                               {"Px Achat", 1200, R}, {"Total", 1200, R}};
// Columns 2 and 3 have no title and are a mere 15 wide here, yet ligne_commande() still fills
// them. Keeping them leaves the accepted quantity in column 5, the price in 6 and the total in 7,
// as in the order layout, so editing, printing and export need no separate case.
constexpr ColonneComfou kPeriodeComfou[8] = {{"Ref", 2000, L},      {"Désignation", 0, L}, {"", 15, L},
                                              {"", 15, L},          {"Vendus", 1800, R},   {"Commander", 1800, R},
                                              {"Px Achat", 1800, R}, {"Total", 1800, R}};
// Here column 6 is the commission amount and not a price. The line total stays in column 7, where
// recalcul_ht() adds it up for both modes.
constexpr ColonneComfou kRedevanceComfou[8] = {{"Ref", 2000, L},      {"Désignation", 0, L}, {"Quantité", 1200, R},
                                                {"Redevance", 1200, R}, {"CA réalisé", 1200, R}, {"% Comm", 1200, R},
                                                {"Montant", 1200, R},   {"Total", 1200, R}};

// When on, an article's alphanumeric code replaces its reference in the list and in the sort key,
// provided that code is not blank.
bool code_alpha_comfou() { return m_switchi::lit_switch(kSwitchCodeAlphaComfou) == 1; }

}  // namespace

comfou::comfou() : Form("comfou") { set_key_preview(true); }

void comfou::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  key_ascii = 0;
  unload();
}

void comfou::load() {
  // The mode is copied once, so a later change of g.mode_appel does not alter a screen already
  // loaded. The other members are reset as well, since load() may find values from an earlier use.
  redevance_ = g.mode_appel != 0;
  avec_redevances_ = avec_commissions_ = false;
  liste_.clear();
  fournisseur_ = {};
  set_caption(redevance_ ? "Redevances et Commissions" : "Commandes Fournisseurs");
  apply(table_comfou());
  // The lower options are attached to their frames because the mode switch further down changes
  // the visibility of the frame alone, not that of its contents.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&oui[2], &oui[3], &oui[4], &Label10, &Label11, &Label12})
    c->set_holder(&Frame1);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Image1, &Label13, &Text4, &Label14, &Text5, &oui[0],
                                                            &Label15, &oui[1], &Label16, &Label17})
    c->set_holder(&Frame2);
  etape([this] { gesecra::plein_ecran(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  etape([] { gesart::ouvre_fichier_articles(); });
  // The leading number is the index that bouton() receives: "003:029:Export" leads to case 3. The
  // same "003" is what hides the export button in royalty mode.
  for (std::string_view b : {"000:108:Fin", "001:099:Imprime", "002:133:Effacer", "003:029:Export", "004:003:Analyse"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  oui.on_click = [this](int i) { bascule_option(i); };
  // A structured binding cannot be captured directly in C++17, hence the copy i = i; it also gives
  // each label its own number once the loop has ended. A click on a label thus acts like a click
  // on the picture beside it.
  for (auto [l, i] : {std::pair{&Label10, 2}, std::pair{&Label11, 3}, std::pair{&Label12, 4}, std::pair{&Label15, 0},
                      std::pair{&Label16, 1}})
    l->on_click = [this, i = i] { bascule_option(i); };
  Label13.on_click = [this] { choisit_periode(); };
  Image1.on_click = [this] { choisit_periode(); };
  g1.on_click = [this] { clique_ligne(g1.row()); };

  for (ui::ComboBox* c : {&Combo1, &Combo2, &Combo3}) c->set_style(2);
  Combo1.clear();
  for (const char* s : {"Tous les articles du fournisseur", "Les articles en rupture", "Les ventes sur une période"})
    Combo1.add_item(s);
  Combo3.clear();
  for (const char* s : {"Classé par référence", "Classé par Désignation"}) Combo3.add_item(s);
  // Detached while the first choices are set, so that handlers left by an earlier load cannot run
  // vide_analyse() on a half-prepared screen. They are put back after lit_tableau().
  Combo1.on_click = nullptr;
  Combo3.on_click = nullptr;
  Combo1.set_list_index(redevance_ ? cf::periode : cf::rupture);
  Combo3.set_list_index(cf::par_reference);

  Combo2.clear();
  // The supplier number travels as item data, because the position in the combo says nothing about
  // the record. choisit_fournisseur() reads it back from there.
  for (const auto& [k, fiche] : lit_fou::fournisseurs_vivants()) {
    Combo2.add_item(txt::pad_right(txt::left(fiche.nom, 40), 40));
    Combo2.set_item_data(Combo2.new_index(), k);
  }

  // Starting options: rows with a zero quantity are printed, and both optional pairs of columns
  // are exported.
  Check1.set_value(ui::vbUnchecked);
  Check2.set_value(ui::vbChecked);
  Check3.set_value(ui::vbChecked);
  if (redevance_) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Combo1, &Label1, &Label5, &Frame1})
      c->set_visible(false);
    // The stored period is two dates end to end: characters 1 to 10 are the start and 11 to 20 the
    // end. ch_perio answers in the same layout.
    const std::string periode = CAIS_INI::lit_parametre(kParametrePeriodeComfou);
    Text4.set_text(txt::trim(txt::left(periode, 10)));
    Text5.set_text(txt::trim(txt::mid(periode, 11, 10)));
    Frame2.set_visible(true);
    etape([this] { bouton_prog::cache_bouton_prog(*this, "003"); });
  } else {
    Frame2.set_visible(false);
    Frame1.set_visible(true);
  }

  // Needs the index of Combo1 to be set already, since selection() decides which column layout is
  // drawn.
  lit_tableau();
  Combo2.on_click = [this] { choisit_fournisseur(); };
  Combo1.on_click = [this] { vide_analyse(); };
  Combo3.on_click = [this] { vide_analyse(); };
  // Chosen after the handler is attached, so that the selection can fill the supplier's fields
  // through choisit_fournisseur(). With no supplier in the list, fournisseur_ stays blank and an
  // analysis gives an empty grid.
  if (Combo2.list_count() > 0) Combo2.set_list_index(0);
  etape([this] { Image1.set_picture(ressources().imgdate.picture()); });
  affiche_oui();
}

// Royalty mode is a period analysis whatever the hidden Combo1 holds. In order mode an index that
// is neither tous nor periode, such as -1 for no choice, counts as rupture.
cf::Selection comfou::selection() const {
  if (redevance_) return cf::periode;
  const int i = Combo1.list_index();
  return i == cf::tous ? cf::tous : i == cf::periode ? cf::periode : cf::rupture;
}

void comfou::bouton(int i) {
  switch (i) {
    case 0: unload(); break;
    case 1: imprime_commande(); break;
    case 2: efface_quantites(); break;
    case 3: exporte_commande(); break;
    case 4: lit_articles(); break;
    default: break;
  }
}

// Draws an empty grid for the current mode and selection, without touching liste_ or the total; a
// caller that wants those gone must clear them, as vide_analyse() does.
void comfou::lit_tableau() {
  g1.clear();
  g1.set_cols(8);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  g1.set_rows(lignes_minimum);
  const ColonneComfou* colonnes = redevance_                     ? kRedevanceComfou
                                  : selection() == cf::periode ? kPeriodeComfou
                                                                 : kCommandeComfou;
  // The designation column takes what the others leave. At the table's width of 14910, the order
  // layout gives 14910 - 280 - 2000 - 6 x 1200 = 5430. It has width 0 in the loop and gets its
  // real width afterwards, never below 0 on a narrow grid.
  int reste = g1.width() - 280;
  for (int c = 0; c < 8; ++c) {
    reste -= colonnes[c].largeur;
    g1.set_col_width(c, colonnes[c].largeur);
    g1.set_col_alignment(c, colonnes[c].alignement);
    g1.set_text_matrix(0, c, colonnes[c].titre);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  g1.set_col_width(1, std::max(0, reste));
  g1.set_row(1);
  g1.set_col(0);
  g1.set_top_row(1);
}

void comfou::vide_analyse() {
  liste_.clear();
  lit_tableau();
  Label8.set_caption("");
}

void comfou::choisit_fournisseur() {
  // With nothing selected, or an item without a supplier number, the method stops here and the
  // supplier already shown stays in force.
  const int i = Combo2.list_index();
  const int32_t n = i < 0 ? 0 : Combo2.item_data(i);
  if (n < 1) return;
  // An unreadable record comes back with number 0 and blank texts. The fields are then emptied,
  // and lit_articles() refuses to search for it.
  fournisseur_ = cf::lit_fournisseur(n);
  Text1.set_text(fournisseur_.adresse_1);
  Text2.set_text(fournisseur_.adresse_2);
  Text3.set_text(fournisseur_.ville);
  Text7.set_text(fournisseur_.compte);
  Text8.set_text(fournisseur_.contact);
  vide_analyse();
}

// The first callback opens the bar with the number of records to go through, the second moves it
// on by one. Closing it is left to lit_articles(), once the search has returned.
cf::Progression comfou::progression() {
  return {[this](long n) { Module8::ouvre_barre_progression(*this, n); }, [] { Module8::avance_barre_progression(); }};
}

// Rebuilds the work list from the files. Quantities typed in the grid are lost, since the grid is
// emptied before anything is read.
void comfou::lit_articles() {
  lit_tableau();
  liste_.clear();
  const bool alpha = code_alpha_comfou();
  const auto tri = Combo3.list_index() == cf::par_designation ? cf::par_designation : cf::par_reference;
  // Going through affiche_liste() with an empty list also brings the total back to zero, which a
  // plain return would not do.
  if (fournisseur_.numero < 1) {
    affiche_liste();
    return;
  }
  if (selection() == cf::periode) {
    std::string du, au;
    if (redevance_) {
      // Both ends are turned into year-month-day text, because ventes_periode() compares dates as
      // strings.
      du = CAISSE::date_aaaammjj(Text4.text());
      au = CAISSE::date_aaaammjj(Text5.text());
    } else {
      // Cleared first because the dialog answers through this global: text left from another use
      // would pass for a chosen period.
      g.texte_travail.clear();
      ui::the<ch_perio>().show_modal();
      // A cancelled period: the grid stays empty and the total as it was.
      if (txt::trim(g.texte_travail).empty()) return;
      du = CAISSE::date_aaaammjj(txt::left(g.texte_travail, 10));
      au = CAISSE::date_aaaammjj(txt::mid(g.texte_travail, 11, 10));
    }
    std::vector<cf::TotalPeriode> totaux;
    std::string erreur;
    // The bar is closed before the result is tested, so it does not stay behind the error message.
    // On failure liste_ and the grid are already empty.
    const bool lu = cf::ventes_periode(du, au, totaux, erreur, progression());
    Module8::ferme_barre_progression_forme(*this);
    if (!lu) {
      message("Le journal des ventes n'a pas pu être lu : " + erreur);
      return;
    }
    // The entry's valeur is the quantity sold here, but the stock minimum in the other branch.
    // ligne_commande() subtracts the stock from either one: 12 sold with 5 in stock proposes 7.
    liste_ = cf::entrees_periode(totaux, fournisseur_.nom, tri, alpha);
  } else {
    liste_ = cf::articles_a_commander(fournisseur_.nom, selection(), tri, alpha, progression());
    Module8::ferme_barre_progression_forme(*this);
  }
  affiche_liste();
}

void comfou::affiche_liste() {
  // Row 0 holds the titles, hence the + 1: 40 entries need 41 rows, while 10 entries still get the
  // minimum of 35, the rest being blank.
  g1.set_rows(std::max<int>(lignes_minimum, static_cast<int>(liste_.size()) + 1));
  const bool alpha = code_alpha_comfou();
  recfile::File& articles = gesart::fichier_articles();
  recfile::File& complements = gesart::fichier_articles_ext();
  for (size_t i = 0; i < liste_.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    const cf::Entree& e = liste_[i];
    // Article k sits in record k + 1. An entry beyond the end of the file leaves its row blank
    // instead of moving the following ones up, so row and entry numbers stay in step.
    if (e.article + 1 > articles.count()) continue;
    const enr_article a = enr_article::read(articles, e.article + 1);
    cf::Cellules c;
    if (redevance_) {
      enr_article_ext x;
      // The complement file may be shorter than the article file; the article is then shown with a
      // default complement record instead of being dropped.
      if (e.article + 1 <= complements.count()) x = enr_article_ext::read(complements, e.article + 1);
      c = cf::ligne_redevance(a, x, e.valeur, e.montant, alpha, avec_redevances_, avec_commissions_);
    } else {
      c = cf::ligne_commande(a, e.valeur, alpha);
    }
    for (int col = 0; col < 8; ++col) {
      g1.set_text_matrix(r, col, c[size_t(col)]);
      etape([&] {
        // Alternates two backgrounds: odd rows take picture 4, even rows picture 3.
        g1.set_cell_picture(r, col, ressources().lisbar[r % 2 + 3].picture());
        g1.set_cell_picture_alignment(r, col, ui::flexAlignLeftBottom);
      });
    }
  }
  recalcul_ht();
}

// Adds up the displayed texts of column 7, so the total agrees with the rounded amounts on the
// rows. Blank rows add nothing. It has to be called after any change to that column.
void comfou::recalcul_ht() {
  std::vector<std::string> totaux;
  for (int r = 1; r < g1.rows(); ++r) totaux.push_back(g1.text_matrix(r, 7));
  Label8.set_caption(cf::texte_total(totaux));
}

void comfou::affiche_oui() {
  // The order of this array follows the indexes of the "oui" pictures and the cases of
  // bascule_option(); the three must change together.
  const bool etats[5] = {avec_redevances_, avec_commissions_, Check1.value() == ui::vbChecked,
                         Check2.value() == ui::vbChecked, Check3.value() == ui::vbChecked};
  etape([&] {
    for (int i = 0; i < 5; ++i) oui[i].set_picture(ressources().oui[etats[i] ? 1 : 0].picture());
  });
}

// Changes the state and its picture, not the grid. The two royalty switches are read by
// affiche_liste() and so show at the next analysis; Check1 is read when printing, Check2 and
// Check3 when exporting.
void comfou::bascule_option(int i) {
  auto bascule = [](ui::CheckBox& c) { c.set_value(c.value() == ui::vbChecked ? ui::vbUnchecked : ui::vbChecked); };
  switch (i) {
    case 0: avec_redevances_ = !avec_redevances_; break;
    case 1: avec_commissions_ = !avec_commissions_; break;
    case 2: bascule(Check1); break;
    case 3: bascule(Check2); break;
    case 4: bascule(Check3); break;
    default: return;
  }
  affiche_oui();
}

// Fills the two date fields and stops there; lit_articles() reads them when "Analyse" is pressed.
// A blank answer keeps the dates already shown.
void comfou::choisit_periode() {
  if (!redevance_) return;
  g.texte_travail.clear();
  ui::the<ch_perio>().show_modal();
  if (txt::trim(g.texte_travail).empty()) return;
  Text4.set_text(txt::left(g.texte_travail, 10));
  Text5.set_text(txt::mid(g.texte_travail, 11, 10));
}

void comfou::clique_ligne(int ligne) {
  // Leaves out the title row and a click outside the rows. The next test leaves out the blank rows
  // that pad the grid.
  if (redevance_ || ligne < 1 || ligne >= g1.rows()) return;
  if (txt::trim(g1.text_matrix(ligne, 1)).empty()) return;
  // What follows the bar is the row's current accepted quantity. The answer comes back in two
  // globals: g.msg_reponse for the button, g.msg_texte for the typed text.
  message(g1.text_matrix(ligne, 1) + " : Entrez la quantité à commander ?|" + g1.text_matrix(ligne, 5), 129);
  if (g.msg_reponse == 6 && !g.msg_texte.empty()) g1.set_text_matrix(ligne, 5, cf::quantite_tapee(g.msg_texte));
  // Uses the same function as ligne_commande(), so after a refused dialog the unchanged quantity
  // gives the same total again. A price of 2.50 and a quantity of 12 give 30.
  g1.set_text_matrix(ligne, 7, cf::total_ligne(g1.text_matrix(ligne, 6), g1.text_matrix(ligne, 5)));
  recalcul_ht();
}

void comfou::efface_quantites() {
  if (redevance_) return;
  message("Confirmez la remise à zéro de toutes les zones quantité acceptée ?", 4);
  if (g.msg_reponse != 6) return;
  // Blanks the accepted quantity and the total but leaves the proposal in column 4. A blank counts
  // as zero, both in the sum and in the zero test made when printing.
  for (int r = 1; r < g1.rows(); ++r) {
    g1.set_text_matrix(r, 5, "");
    g1.set_text_matrix(r, 7, "");
  }
  recalcul_ht();
}

void comfou::imprime_feuille(const cf::Feuille& f) {
  // A position of -1 means no separate documents printer. The flag is true only when the selection
  // succeeded, so the invoice printer is chosen again below only if it was really left, whether or
  // not the printing worked.
  const bool redirige = g.imprimante_redir_2 != -1 && choix_printer::selectionne_position(g.imprimante_redir_2);
  set_mouse_pointer(ui::vbHourglass);
  std::string erreur;
  const bool ok = cf::imprime(f, erreur);
  set_mouse_pointer(ui::vbDefault);
  if (redirige) choix_printer::selectionne_imprimante_factures();
  if (!ok) message(erreur.empty() ? "L'impression n'a pas pu se faire." : erreur);
}

void comfou::imprime_commande() {
  if (redevance_) {
    imprime_redevance();
    return;
  }
  message("Confirmez l'impression du bon de commande ?", 4);
  if (g.msg_reponse != 6) return;
  cf::Feuille f;
  f.fournisseur = fournisseur_;
  f.colonnes = {{100, "Référence", 0}, {2200, "Désignation", 0}, {7400, "Quantité", 1}, {8600, "Px H.T.", 1},
                {9800, "Total H.T.", 1}};
  const bool sans_zero = Check1.value() == ui::vbChecked;
  // Bounded by the list as well as by the grid, so the padding rows are not printed.
  for (int r = 1; r <= static_cast<int>(liste_.size()) && r < g1.rows(); ++r) {
    // A blank quantity is skipped just like a written zero. Such rows have a zero total, so the
    // printed sum still matches the lines that remain.
    if (sans_zero && txt::val(g1.text_matrix(r, 5)) == 0) continue;
    // The cells must follow the order of f.colonnes: grid columns 0, 1, 5, 6 and 7. The proposal,
    // the stock and the minimum stay off the paper.
    f.lignes.push_back({g1.text_matrix(r, 0), g1.text_matrix(r, 1), g1.text_matrix(r, 5), g1.text_matrix(r, 6),
                        g1.text_matrix(r, 7)});
  }
  f.total = Label8.caption();
  imprime_feuille(f);
}

void comfou::imprime_redevance() {
  message("Confirmez l'impression du borderau ?", 4);
  if (g.msg_reponse != 6) return;
  cf::Feuille f;
  f.fournisseur = fournisseur_;
  f.colonnes = {{100, "Référence", 0}, {2200, "Désignation", 0}, {6400, "Quantité", 1},
                {7400, "Redevance", 1}, {8600, "Commission", 1},  {9800, "Total H.T.", 1}};
  // Prints grid columns 0, 1, 2, 3, 6 and 7. The turnover and the percentage are left out; the
  // commission amount computed from them is printed.
  for (int r = 1; r <= static_cast<int>(liste_.size()) && r < g1.rows(); ++r)
    f.lignes.push_back({g1.text_matrix(r, 0), g1.text_matrix(r, 1), g1.text_matrix(r, 2), g1.text_matrix(r, 3),
                        g1.text_matrix(r, 6), g1.text_matrix(r, 7)});
  f.total = Label8.caption();
  imprime_feuille(f);
}

void comfou::exporte_commande() {
  if (redevance_) return;
  // Form7 gets the format's name and the proposed file name through globals, and its answer is
  // read from g.msg_texte. A blank path ends the export without writing.
  g.format_export_ref = "REF_COM_FOU";
  g.titre_dialogue = "Export_commande.txt";
  ui::the<Form7>().show_modal();
  const std::string chemin = txt::trim(g.msg_texte);
  if (chemin.empty()) return;
  const cf::FormatExport format = format_export::lit(g.format_export_ref);
  const cf::ZonesExport zones{Check2.value() == ui::vbChecked, Check3.value() == ui::vbChecked};
  std::vector<cf::Cellules> lignes;
  // Stops at the first blank reference, which keeps out the padding rows. Rows with a zero
  // quantity are exported, since Check1 counts for printing only.
  for (int r = 1; r < g1.rows() && !txt::trim(g1.text_matrix(r, 0)).empty(); ++r) {
    cf::Cellules c;
    for (int col = 0; col < 8; ++col) c[size_t(col)] = g1.text_matrix(r, col);
    lignes.push_back(c);
  }
  if (!cf::ecrit_export(chemin, format, zones, fournisseur_, lignes)) {
    message("Erreur d'exportation, vérifiez le chemin !");
    return;
  }
  // The viewer is handed the path of the new file in the global that held the proposed name
  // before.
  g.titre_dialogue = chemin;
  ui::the<editxt>().show_modal();
}
