/*
 * Drives the sales report screen: it fills the criteria lists, runs the analysis and shows, prints
 * or exports the grid. charge prepares the lists and restores the stored period and switches;
 * calcule_etat_ventes gathers the criteria, passes them through accumule, trie and compose of
 * etat_ventes and lays the lines into g1. The visible ticks are pictures that mirror hidden check
 * boxes and option buttons, and the report reads the hidden ones. g.client_stats limits the report
 * to one customer until the screen is left, when the period and the switches are stored again.
 */
#include "till/till_management/form59.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/cadre_stat.h"
#include "common/dialogs/ch_perio.h"
#include "common/dialogs/tableau_module.h"
#include "common/framework/Module8.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/timerr_clic.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "till/statistics/sel_ana.h"
#include "till/till_management/etat_ventes.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kTexteForm59{"Arial", 9.75, true};
constexpr ui::FontDef kDateForm59{"Arial", 11.25, true};
constexpr ui::Style kLibelleForm59{.transparent = true};
constexpr ui::Style kLibelleLongForm59{.transparent = true, .word_wrap = true};
// Style of the controls that only hold a state; the user sees and clicks the "oui" pictures
// instead.
constexpr ui::Style kEtatForm59{.visible = false};

// The ticks of the criteria panel: tick, top, left, caption.
struct CocheForm59 {
  int n, haut, gauche;
  const char* libelle;
};
// A tick picture is 1125 twips wide with its box in the middle; its caption follows it.
constexpr int kColonneCochesForm59 = 4920;
constexpr int kLargeurCocheForm59 = 1125;
constexpr int kColonneChoixForm59 = 5280;
// The number n indexes both "oui" and "Label4" and is the one tested in affiche_oui and clic_oui,
// so the three must change together. It follows neither the order on screen nor the number of the
// check box behind it.
constexpr CocheForm59 kCochesForm59[] = {
    {8, 360, kColonneCochesForm59, " Ignorer les ventes sans fiche articles (ventes touches familles)"},
    {0, 1020, kColonneCochesForm59, " Ne pas détailler les Multi-Stocks"},
    {1, 1440, kColonneCochesForm59, " Ne pas détailler les Articles"},
    {2, 1860, kColonneCochesForm59, " Afficher Seulement les Gratuits"},
    {3, 2280, kColonneCochesForm59, " Affiche seulement les Articles avec remises"},
    {4, 3120, kColonneCochesForm59, "H.T."},
    {5, 3120, kColonneCochesForm59 + 2400, "TTC"},
    {9, 3960, kColonneCochesForm59, "  Le montant de la vente TTC"},
    {10, 4380, kColonneCochesForm59, "  Le montant de la vente H.T."},
    {6, 5220, kColonneCochesForm59, "  Le pourcentage du C.A."},
    {7, 5640, kColonneCochesForm59, "  La marge en pourcentage"},
    {11, 6120, kColonneCochesForm59, " Ajouter les stats sur les passages de cartes d'abonnements"},
};
constexpr const char* kChoixForm59[] = {
    " Calcul de la marge : sur la fiche article le prix d'achat est",
    " La colonne C.A. affiche ",
    " La colonne % affiche ",
};
constexpr int kHautChoixForm59[] = {2760, 3600, 4860};
// In the order of the `combos` array in table_form59: entry i is the caption above list i.
constexpr const char* kListesForm59[] = {" N° de Poste", " Code Famille", " Utilisateur", " Catégorie", " Fournisseurs"};

// Buttons of the bar: index, left, top.
constexpr int kBarreForm59[][3] = {{0, 7200, 9060},  {5, 8340, 9060},  {4, 9480, 9060}, {3, 10620, 9060},
                                   {2, 11760, 9060}, {1, 14040, 9060}, {6, 240, 4680}, {7, 1440, 4680}};
// The first three digits are the button's index, the one that bouton() switches on.
constexpr const char* kBoutonsForm59[] = {"000:146:Critères", "001:108:Fin",     "002:099:Imprime",
                                          "003:029:Export",   "004:003:Analyse", "005:103:Clients",
                                          "006:124:Valider",  "007:129:Annuler"};

// Built at the first call and kept. The fixed controls come first, then the repeated ones are
// added by the loops from the tables above.
const std::vector<ControlDef>& table_form59() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"g1", 0, Kind::grid, 120, 120, 15120, 8400},
        {"Label12", 0, Kind::label, 120, 8640, 15120, 300, "", kTexteForm59, "", kLibelleForm59},
        {"imgdate", 0, Kind::image, 120, 9060, 3075, 1095, "", {}, "", {.stretch = true}},
        {"Label8", 0, Kind::label, 120, 9060, 3075, 1095, "", {}, "", kLibelleForm59},
        {"Text1", 0, Kind::text_box, 1380, 9190, 1695, 375, "", kDateForm59},
        {"Text2", 0, Kind::text_box, 1380, 9640, 1695, 375, "", kDateForm59},
        {"Label5", 0, Kind::label, 3360, 9060, 3600, 1095,
         "Choisissez les critères et cliquez sur 'Analyse' pour lancer la recherche", kTexteForm59, "",
         kLibelleLongForm59},
        {"Frame1", 0, Kind::frame, 0, 0, 12840, 6840, "", kTexteForm59, "", {.visible = false}},
        {"Label20", 0, Kind::label, 2640, 4800, 2400, 855, "Effectue la recherche avec les critères sélectionnés",
         kTexteForm59, "", kLibelleLongForm59},
        {"Check1", 0, Kind::check_box, 240, 6240, 300, 300, "", {}, "", kEtatForm59},
        {"Check2", 0, Kind::check_box, 240, 6240, 300, 300, "", {}, "", kEtatForm59},
        {"Check3", 0, Kind::check_box, 240, 6240, 300, 300, "", {}, "", kEtatForm59},
        {"Check4", 0, Kind::check_box, 240, 6240, 300, 300, "", {}, "", kEtatForm59},
        {"Check5", 0, Kind::check_box, 240, 6240, 300, 300, "", {}, "", kEtatForm59},
        {"Check6", 0, Kind::check_box, 240, 6240, 300, 300, "", {}, "", kEtatForm59},
        {"Check7", 0, Kind::check_box, 240, 6240, 300, 300, "", {}, "", kEtatForm59},
        {"Check8", 0, Kind::check_box, 240, 6240, 300, 300, "", {}, "", kEtatForm59},
        {"Option1", 0, Kind::option_button, 240, 6240, 3000, 300, "Le prix d'achat  est T.T.C.", kTexteForm59, "",
         kEtatForm59},
        {"Option1", 1, Kind::option_button, 240, 6240, 3000, 300, "H.T.", kTexteForm59, "", kEtatForm59},
        {"souris_clic", 0, Kind::image, -500, -500, 480, 480, "", {}, "", {.stretch = true}},
        {"Timer_clic", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.enabled = true}},
    };
    // Captions and lists go down in steps of 780 twips: number 2 has its caption at 360 + 1560 =
    // 1920 and its list at 2220.
    for (int i = 0; i < 5; ++i) {
      v.push_back({"Label2", i, Kind::label, 240, 360 + 780 * i, 4560, 285, kListesForm59[i], kTexteForm59, "",
                   kLibelleForm59});
    }
    constexpr const char* combos[] = {"Combo5", "Combo1", "Combo2", "Combo3", "Combo4"};
    for (int i = 0; i < 5; ++i) v.push_back({combos[i], 0, Kind::combo_box, 240, 660 + 780 * i, 4560, 315, "", kTexteForm59});
    for (const CocheForm59& c : kCochesForm59) {
      const bool court = c.n == 4 || c.n == 5;
      v.push_back({"oui", c.n, Kind::image, c.gauche, c.haut, kLargeurCocheForm59, 300, "", {}, "", {.stretch = true}});
      // Caption 8 is the long one: 555 high, it has room to wrap and ends at 915, above the next
      // tick at 1020.
      v.push_back({"Label4", c.n, Kind::label, c.gauche + kLargeurCocheForm59 + 15, c.haut, court ? 1200 : 6660,
                   c.n == 8 ? 555 : 300,
                   c.libelle, kTexteForm59, "", kLibelleLongForm59});
    }
    for (int i = 0; i < 3; ++i)
      v.push_back({"Label3", i, Kind::label, kColonneChoixForm59, kHautChoixForm59[i], 7440, 300, kChoixForm59[i],
                   kTexteForm59, "", kLibelleForm59});
    for (const auto& b : kBarreForm59) bouton_prog::ajoute_place_bouton(v, b[0], b[1], b[2]);
    return v;
  }();
  return t;
}

struct ColonneForm59 {
  const char* titre;
  int largeur;  // 0: the rest of the grid's width
  int alignement;
};
constexpr int kColonnesForm59 = 10;
// Columns 0 to 8 are the cells 0 to 8 of an etat_ventes::Ligne, so the order here is tied to what
// compose writes.
constexpr ColonneForm59 kColonnes59[kColonnesForm59] = {
    {"Ref", 2000, ui::flexAlignLeftCenter},
    {"Désignation", 0, ui::flexAlignLeftCenter},
    {"Famille", 1000, ui::flexAlignCenterCenter},
    {"Catégorie", 1800, ui::flexAlignLeftCenter},
    {"Quantité", 1000, ui::flexAlignRightCenter},
    {"C.A. TTC", 1200, ui::flexAlignRightCenter},
    {"% CA", 1200, ui::flexAlignRightCenter},
    {"Marge HT", 1200, ui::flexAlignRightCenter},
    // Beyond the visible width, the amount before tax is exported under its own name.
    {"Montant HT", 1200, ui::flexAlignRightCenter},
    {"", 600, ui::flexAlignLeftCenter},
};
constexpr ui::Colour kFamilleForm59 = ui::rgb(255, 224, 192);
constexpr ui::Colour kCumulForm59 = ui::rgb(255, 192, 128);

// Exactly ten characters, so that two dates joined in one parameter can be cut apart again at
// position 11.
std::string dix_form59(const std::string& t) { return txt::pad_right(txt::left(t, 10), 10); }

// The list's chosen entry, cut to `n` characters; "" when it is the "all" entry ("-").
std::string critere_form59(const ui::ComboBox& c, int n) {
  // The entry is cut before the test: "03 : ..." with n = 2 gives "03", while "- : Tous..." gives
  // "- " and so no criterion.
  const std::string v = txt::left(c.text(), n);
  return v.empty() || txt::left(v, 1) == "-" ? std::string() : v;
}

}  // namespace

form59::form59() : ui::Form("form59") {
  set_caption("Etat détaillé des Ventes");
  // The form receives keys before its controls do, which lets Escape work wherever the focus is.
  set_key_preview(true);
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_form59());
  // What belongs to the criteria panel is attached to Frame1, so showing or hiding the frame is
  // enough for all of it.
  for (int i = 0; i < 5; ++i) Label2[i].set_holder(&Frame1);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Combo1, &Combo2, &Combo3, &Combo4, &Combo5, &Label20})
    c->set_holder(&Frame1);
  for (const CocheForm59& c : kCochesForm59) {
    oui[c.n].set_holder(&Frame1);
    Label4[c.n].set_holder(&Frame1);
  }
  for (int i = 0; i < 3; ++i) Label3[i].set_holder(&Frame1);
  // Validate and Cancel belong to the panel as well; each is made of three controls, all of which
  // must follow the frame.
  for (int i : {6, 7})
    for (ui::Control* c : std::initializer_list<ui::Control*>{&bt_prog[i], &im_prog[i], &li_prog[i]}) c->set_holder(&Frame1);
  bt_prog.on_click = [this](int i) { bouton(i); };
  // A click on a button's li_prog has the same effect as one on the button itself.
  li_prog.on_click = [this](int i) { bouton(i); };
  oui.on_click = [this](int i) { clic_oui(i); };
  Text1.on_click = [this] { choisit_periode(); };
  Text2.on_click = [this] { choisit_periode(); };
  Label8.on_click = [this] { choisit_periode(); };
  // Switches the pointer picture on and off at each tick, which makes it blink.
  Timer_clic.on_timer = [this] { souris_clic.set_visible(!souris_clic.visible()); };
}

void form59::load() {
  // Renewed at each opening; quitte_etat writes the switches through it.
  lus_ = m_switchi::Lus();
  charge();
  // Today's report asked by the caller runs once, at opening.
  if (txt::instr(g.titre_dialogue, "#AUTOJOUR#") > 0) {
    // Cleared before the run so that the request is not taken up a second time.
    g.titre_dialogue.clear();
    etape([&] { lance_analyse_du_jour(); });
  }
}

// Also called after a change of customer, so the lists are refilled from empty, the period and
// switches return to their stored values and criteria picked in the lists are lost. A `return`
// inside a step leaves that step only and the following ones still run.
void form59::charge() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : kBoutonsForm59) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([&] { cadre_stat::pose_icone_date(imgdate); });
  etape([&] { gesart::ouvre_fichier_articles(); });
  etape([&] {
    cadre_stat::remplit_familles(Combo1);
    // The letter X is no family here: calcule_etat_ventes recognises it and opens the selection of
    // several letters.
    Combo1.add_item("X : Sélection de familles");
    Combo1.pick(0);
  });
  etape([&] {
    Combo3.clear();
    Combo3.add_item("- : Toutes catégories");
    Combo3.pick(0);
    // Without the category file the list keeps its single "all" entry.
    if (!GES_ART::ouvre_categories()) return;
    recfile::File& f = GES_ART::fichier_categories();
    // Record 1 is not a category, so at most count - 1 can be read, even if the stored number is
    // higher.
    const long n = std::min<long>(g.fiche_categorie.nb_fiches, f.count() - 1);
    // The category's name is in the `reference` field of a record shaped like an article.
    for (long i = 1; i <= n; ++i) Combo3.add_item(txt::pad_right(enr_article::read(f, i + 1).reference, 15));
  });
  etape([&] {
    const int v = m_switchi::lit_switch(switch_achat_ht);
    // 0 is a purchase price with tax, 1 before tax; a value out of range falls back to 0 instead
    // of indexing a button that does not exist.
    Option1[v < 0 || v > 1 ? 0 : v].set_value(true);
  });
  etape([&] {
    // Both 1 and -1 count as ticked.
    Check5.set_value(std::abs(m_switchi::lit_switch(switch_marge_pct)) == 1 ? ui::vbChecked : ui::vbUnchecked);
    Check7.set_value(std::abs(m_switchi::lit_switch(switch_ca_ht)) == 1 ? ui::vbChecked : ui::vbUnchecked);
  });
  // Comes after the switches, because two column headings depend on Check5 and Check7.
  etape([&] { lit_tableau(); });
  etape([&] {
    Combo2.clear();
    Combo2.add_item("- : Tous les Utilisateurs");
    // User 1 has the name in parameter 210 and user 20 the one in 229. The two digits at the start
    // are what the criterion keeps.
    for (int u = 1; u <= 20; ++u) Combo2.add_item(txt::zeros(u, 2) + " : " + CAIS_INI::lit_parametre(209 + u));
    Combo2.pick(0);
  });
  etape([&] {
    const std::string periode = CAIS_INI::lit_parametre(parametre_periode);
    // The parameter holds twenty characters, first day then last day, as quitte_etat writes them.
    Text1.set_text(txt::left(periode, 10));
    Text2.set_text(txt::mid(periode, 11, 10));
  });
  etape([&] {
    Combo4.clear();
    Combo4.add_item("- : Tous fournisseurs" + std::string(25, ' '));
    Combo4.pick(0);
    if (!GES_CLI::ouvre_fournisseurs()) return;
    recfile::File& f = GES_CLI::fichier_fournisseurs();
    const long n = std::min<long>(g.nb_fournisseurs, f.count() - 1);
    for (long i = 1; i <= n; ++i) {
      const std::string nom = txt::pad_right(enr_fiche::read(f, i + 1).nom, 40);
      // Entries whose name starts with "(NUL)" are not offered.
      if (!txt::starts_with(nom, "(NUL)")) Combo4.add_item(nom);
    }
    f.close();
  });
  etape([&] {
    Combo5.clear();
    Combo5.add_item("- : Tous les Postes");
    for (int n = 1; n <= 20; ++n) Combo5.add_item(txt::zeros(n, 2) + " - Poste N° " + txt::zeros(n, 2));
    Combo5.pick(0);
  });
  set_caption(g.client_stats != 0 ? "Stats : " + txt::trim(g.fiche_client.nom) : "Etat détaillé des Ventes");
  // The pictures are redrawn last, once the hidden controls have their restored values.
  affiche_oui();
  etape([&] { timerr_clic::montre_clic(*this, "004"); });
  ui::do_events();
}

void form59::lit_tableau() {
  g1.clear();
  g1.set_cols(kColonnesForm59);
  g1.set_fixed_cols(0);
  // The fixed heading row must leave at least one ordinary row.
  if (g1.rows() < 2) g1.set_rows(2);
  g1.set_fixed_rows(1);
  int autres = 0;
  for (int c = 0; c < kColonnesForm59; ++c) {
    g1.set_col_alignment(c, kColonnes59[c].alignement);
    g1.set_text_matrix(0, c, kColonnes59[c].titre);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    if (kColonnes59[c].largeur > 0) g1.set_col_width(c, kColonnes59[c].largeur);
    // Adds up the widths of the visible columns except the designation: 2000 + 1000 + 1800 + 1000
    // + 3 x 1200 = 9400.
    if (c != 1 && c < 8) autres += kColonnes59[c].largeur;
  }
  if (Check7.value() == ui::vbChecked) g1.set_text_matrix(0, 5, "C.A. H.T");
  if (Check5.value() == ui::vbChecked) g1.set_text_matrix(0, 6, "% Marge");
  // The designation takes what is left: in a grid 15120 wide, 15120 - 280 - 9400 = 5440. The floor
  // of 0 avoids a negative width in a narrow grid.
  g1.set_col_width(1, std::max(0, g1.width() - 280 - autres));
}

// Redraws all the ticks from the hidden controls, which are the only record of the state. The
// pairs 4/5, 6/7 and 9/10 each show one value and its opposite, so exactly one of the two is
// ticked.
void form59::affiche_oui() {
  const icc& r = ressources();
  auto coche = [&](int n, bool v) { oui[n].set_picture(r.oui[v ? 1 : 0].picture()); };
  coche(0, Check3.value() == ui::vbChecked);
  coche(1, Check1.value() == ui::vbChecked);
  coche(2, Check2.value() == ui::vbChecked);
  coche(3, Check4.value() == ui::vbChecked);
  coche(8, Check6.value() == ui::vbChecked);
  coche(11, Check8.value() == ui::vbChecked);
  coche(4, Option1[1].value());
  coche(5, !Option1[1].value());
  coche(7, Check5.value() == ui::vbChecked);
  coche(6, Check5.value() != ui::vbChecked);
  coche(10, Check7.value() == ui::vbChecked);
  coche(9, Check7.value() != ui::vbChecked);
}

// Changes the hidden control behind tick n, then redraws. The single ticks toggle, whereas those
// that form a pair set a fixed value, so clicking the active one again changes nothing.
void form59::clic_oui(int n) {
  auto bascule = [](ui::CheckBox& c) {
    c.set_value(c.value() == ui::vbChecked ? ui::vbUnchecked : ui::vbChecked);
  };
  switch (n) {
    case 0: bascule(Check3); break;
    case 1: bascule(Check1); break;
    case 2: bascule(Check2); break;
    case 3: bascule(Check4); break;
    case 4: Option1[1].set_value(true); break;
    // affiche_oui looks at Option1[1] only, so this relies on the option buttons excluding each
    // other.
    case 5: Option1[0].set_value(true); break;
    case 6: Check5.set_value(ui::vbUnchecked); break;
    case 7: Check5.set_value(ui::vbChecked); break;
    case 8: bascule(Check6); break;
    case 9: Check7.set_value(ui::vbUnchecked); break;
    case 10: Check7.set_value(ui::vbChecked); break;
    case 11: bascule(Check8); break;
    default: return;
  }
  affiche_oui();
}

// Runs the whole report from the current state of the controls. It can be repeated freely, since
// the grid is emptied and its headings set again each time.
void form59::calcule_etat_ventes() {
  timerr_clic::cache_clic(*this);
  std::string resume;
  etat_ventes::Criteres c;
  const std::string famille = txt::left(Combo1.text(), 1);
  if (!famille.empty() && famille != "-") {
    resume += "Famille: " + famille + "/";
    if (famille == "X") {
      // The dialog leaves the chosen letters in g.selection_familles: "ACF" keeps three families.
      ui::the<sel_ana>().show_modal();
      c.familles = g.selection_familles;
    } else {
      c.familles = famille;
    }
  }
  Label12.set_caption(resume);
  set_mouse_pointer(ui::vbHourglass);
  // Has to precede the filling: it clears the former report and names columns 5 and 6 after the
  // current choices.
  lit_tableau();
  c.debut = CAISSE::date_aaaammjj(Text1.text());
  c.fin = CAISSE::date_aaaammjj(Text2.text());
  // Each list entry starts with its code, so two characters are enough for the user and the till;
  // supplier and category are compared by name.
  c.utilisateur = critere_form59(Combo2, 2);
  c.poste = critere_form59(Combo5, 2);
  c.fournisseur = critere_form59(Combo4, 40);
  c.categorie = critere_form59(Combo3, 40);
  if (!c.utilisateur.empty()) resume += "Utilisateur: " + txt::trim(c.utilisateur) + "/";
  if (!c.poste.empty()) resume += "N° Poste: " + txt::trim(c.poste) + "/";
  if (!c.fournisseur.empty()) resume += "Fournisseur: " + txt::trim(c.fournisseur) + "/";
  if (!c.categorie.empty()) resume += "Catégorie: " + txt::trim(c.categorie) + "/";
  Label12.set_caption(resume);
  // 0 means all customers; choisit_client sets it.
  c.client = g.client_stats;
  c.sans_detail_articles = Check1.value() == ui::vbChecked;
  c.gratuits = Check2.value() == ui::vbChecked;
  c.sans_multi_stocks = Check3.value() == ui::vbChecked;
  c.remises = Check4.value() == ui::vbChecked;
  c.sans_fiche = Check6.value() == ui::vbChecked;

  const etat_ventes::Progression barre{[this](long n) { Module8::ouvre_barre_progression(*this, n); },
                                       [] { Module8::avance_barre_progression(); }};
  // Declared outside the step because the test and the display below also need it.
  etat_ventes::Cumuls cumuls;
  etape([&] {
    cumuls = etat_ventes::accumule(recfile::resolve(fichier_donnees(CAISSE::nom_journal)), c, barre);
  });
  Module8::ferme_barre_progression_forme(*this);
  // Free lines all have the amount 0, so a total of 0 says nothing when only they are wanted and
  // the report is shown anyway.
  if (!c.gratuits && cumuls.total_general == 0) {
    boite_message::message(pas_de_ventes);
  } else {
    etape([&] {
      const long n = static_cast<long>(cumuls.rangees.size());
      // The bar counts each row twice, once in the loop just below and once in compose: 40 rows
      // make 80 steps.
      Module8::ouvre_barre_progression(*this, 2 * n);
      for (long k = 0; k < n; ++k) Module8::avance_barre_progression();
      etat_ventes::trie(cumuls.rangees);
      etat_ventes::Options o;
      o.sans_detail_articles = c.sans_detail_articles;
      o.gratuits = c.gratuits;
      o.ca_ht = Check7.value() == ui::vbChecked;
      o.marge_pct = Check5.value() == ui::vbChecked;
      o.achat_ht = Option1[1].value();
      o.passages = Check8.value() == ui::vbChecked;
      o.debut = c.debut;
      o.fin = c.fin;
      const etat_ventes::Tableau t = etat_ventes::compose(cumuls.rangees, cumuls.total_general, o,
                                                          [] { Module8::avance_barre_progression(); });
      g1.set_rows(t.rangees);
      // With one line per family compose has emptied the margins, so these headings replace the
      // ones set by lit_tableau, even when the margin percentage is chosen.
      if (t.entetes_familles) {
        g1.set_text_matrix(0, 6, "% CA");
        g1.set_text_matrix(0, 7, "");
      }
      for (const etat_ventes::Ligne& l : t.lignes) {
        // The line numbers decide in the end: the grid grows if one lies beyond the number of rows
        // announced.
        if (l.numero >= g1.rows()) g1.set_rows(l.numero + 1);
        // Empty cells can be skipped because lit_tableau has already cleared the grid.
        for (int col = 0; col < 9; ++col)
          if (!l.cellules[static_cast<size_t>(col)].empty())
            g1.set_text_matrix(l.numero, col, l.cellules[static_cast<size_t>(col)]);
        if (l.teinte == etat_ventes::Teinte::aucune) continue;
        const ui::Colour couleur = l.teinte == etat_ventes::Teinte::famille ? kFamilleForm59 : kCumulForm59;
        // Only the eight visible columns are tinted; the amount before tax in column 8 is not.
        for (int col = 0; col < 8; ++col) g1.set_cell_back_colour(l.numero, col, couleur);
      }
    });
  }
  // Reached on both paths, so the bar opened for the display does not stay on screen.
  Module8::ferme_barre_progression_forme(*this);
  if (g1.rows() > 1) g1.set_top_row(1);
  set_mouse_pointer(ui::vbDefault);
}

void form59::valide_criteres() {
  ferme_criteres();
  calcule_etat_ventes();
}

void form59::ferme_criteres() {
  Frame1.set_visible(false);
  // Lets the screen redraw without the panel before a long calculation starts.
  ui::do_events();
}

void form59::montre_criteres() {
  Frame1.move(0, 0);
  Frame1.set_visible(true);
  // Brings the panel in front of the grid it covers.
  Frame1.zorder(0);
}

void form59::lance_analyse_du_jour() {
  const std::string jour = dates::today();
  // The same day in both fields makes a one-day report, as both bounds are included.
  Text1.set_text(jour);
  Text2.set_text(jour);
  calcule_etat_ventes();
}

void form59::choisit_client() {
  // Emptied first, so that leaving the customer screen without a choice reads as "" and returns to
  // all customers.
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("lit_cli");
  if (!txt::trim(g.texte_travail).empty()) {
    // The customer number is read from position 82 of the text that the screen hands back; the
    // customer's record is one further on in the file.
    g.client_stats = static_cast<int32_t>(txt::val(txt::mid(g.texte_travail, 82)));
    if (GES_CLI::ouvre_clients()) g.fiche_client = enr_fiche::read(GES_CLI::fichier_clients(), g.client_stats + 1);
  } else {
    g.client_stats = 0;
  }
  // Puts the customer's name in the title and points at the Analyse button again; the report
  // itself is not run.
  charge();
}

void form59::imprime_etat() {
  tableau_module::imprime_tableau(*this, 8, 1, "|COU|DEU|Du : " + Text1.text() + " au " + Text2.text() + "|",
                                  "Etat détaillé des ventes");
}

void form59::exporte_etat() {
  boite_message::message("ON|Voulez vous aussi exporter les lignes de cumul ?", 4);
  // 6 is the Yes reply; with any other the total lines are left out of the export.
  const bool cumuls = g.msg_reponse == 6;
  g.format_export_ref = "REF_EXP_VENTES";
  g.titre_dialogue = "Export_ventes.txt";
  tableau_module::exporte_tableau(*this, 8, cumuls ? 1 : 0, "");
}

// Common way out for the Fin button and Escape. What charge restores is stored here, and all of it
// must be written before unload.
void form59::quitte_etat() {
  // Without this the next opening would still be limited to the last customer chosen.
  g.client_stats = 0;
  CAIS_INI::ecrit_parametre(parametre_periode, dix_form59(Text1.text()) + dix_form59(Text2.text()));
  // Same coding as in charge: 0 with tax, 1 before tax.
  lus_.ecrit_switch(switch_achat_ht, Option1[0].value() ? 0 : 1);
  lus_.ecrit_switch(switch_marge_pct, Check5.value());
  lus_.ecrit_switch(switch_ca_ht, Check7.value());
  m_switchi::sauve_switchs();
  unload();
}

void form59::choisit_periode() {
  // A new period does not start the analysis: the pointer only invites the user to click button
  // 004.
  if (ch_perio::choisit(Text1, Text2)) timerr_clic::montre_clic(*this, "004");
}

// The indexes are those at the start of the kBoutonsForm59 entries; an unknown one is ignored.
void form59::bouton(int index) {
  switch (index) {
    case 0: montre_criteres(); break;
    case 1: quitte_etat(); break;
    case 2: imprime_etat(); break;
    case 3: exporte_etat(); break;
    case 4: calcule_etat_ventes(); break;
    case 5: choisit_client(); break;
    case 6: valide_criteres(); break;
    case 7: ferme_criteres(); break;
    default: break;
  }
}

void form59::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyEscape) {
    // Setting the key to 0 consumes it, so no control receives it afterwards. Escape leaves the
    // whole screen, even while the criteria panel is open.
    key_ascii = 0;
    quitte_etat();
  }
}
