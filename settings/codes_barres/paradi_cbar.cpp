#include "settings/codes_barres/paradi_cbar.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/dialogs/doubleoui.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/ui/host.h"
#include "settings/codes_barres/regles_codes_barres.h"
#include "settings/options/page_options.h"
#include "common/customers/colonnes_grille.h"
#include "common/articles/ch_fam.h"
#include "common/articles/Cb_speciaux.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;
using boite_message::message;
namespace regles = regles_codes_barres;

constexpr int kParamLongueur = 59, kParamCoefficient = 74, kParamFamillePresse = 75, kParamRacine = 1985;
constexpr int kSwitchVendeur = 11, kSwitchPresse = 4, kSwitchEan13 = 179;
constexpr int kLargeurOnglet = 2550, kHautPage = 585;
constexpr int kGaucheReglage = 10320, kHautBoutons = 9240, kGaucheFin = 13920;
constexpr int kLargeurGrille = 9435;
constexpr int kColonnesGrille = 8, kRangees = 501;

constexpr ui::FontDef kPoliceCbar{"Arial", 9.75, true};
constexpr ui::FontDef kPoliceExplicationCbar{"Arial", 8.25};
constexpr ui::Style kLegendeCbar{.transparent = true, .word_wrap = true};
constexpr ui::Style kCacheCbar{.visible = false};

constexpr std::array<const char*, paradi_cbar::nombre_onglets> kNomsOngletsCbar = {"Standard", "Balance", "Presse",
                                                                                  "C.B Spéciaux", "", ""};
constexpr std::array<ui::Colour, paradi_cbar::nombre_onglets> kCouleursOngletsCbar = {
    ui::rgb(255, 128, 128), ui::rgb(128, 255, 128), ui::rgb(128, 255, 255),
    ui::rgb(255, 255, 128), ui::rgb(255, 128, 255), ui::rgb(255, 128, 0)};

constexpr std::array<const char*, 5> kPlacesVendeurCbar = {"Désactivé", "4/5 ème caractères", "5/6 ème caractères",
                                                          "6/7 ème caractères", "7/8 ème caractères"};

// The captions beside the settings: page, top, height, text.
struct LegendeCbar {
  int page, haut, hauteur;
  const char* texte;
};
constexpr std::array<LegendeCbar, 8> kLegendesCbar = {{
    {0, 1320, 615, " Nb de caractères à partir de laquelle la saisie est considérée comme un code barre"},
    {0, 2280, 615, " Active l'impression de codes barres ean13 pour les references < à 7 chiffres"},
    {0, 3240, 615, " Racine de substitution pour les codes barres générés (4 caracteres)"},
    {1, 1320, 1050,
     " Coeffcient de correction à appliquer si la balance ne donne pas les prix en Devise principale (Exemples "
     "anciennes balance en Francs mettre la valeur 6.55957 pour la France"},
    {1, 2760, 375,
     " Active l'intégration du code vendeur dans les code- barres spéciaux pour les balances compatibles."},
    {1, 3360, 375, " Position du code vendeur dans le code barre."},
    {2, 1320, 615,
     " Choisissez la famille dans laquelle seront envoyés les codes standards de la presse '378 et 379'"},
    {2, 2280, 615, " Désactive la lecture automatique des codes barres presses racine '378'"},
}};

// The grid's columns 0 to 5: header, width (column 2 takes the rest), alignment.
constexpr colonnes_grille::Colonne kColonnesCbar[] = {
    {"Racine", 2000, ui::flexAlignLeftCenter},
    {"Famille", 1000, ui::flexAlignCenterCenter},
    {"Libellé", 0, ui::flexAlignLeftCenter},
    {"Position", 1500, ui::flexAlignCenterCenter},
    {"Longueur", 1500, ui::flexAlignCenterCenter},
    {"", 390, ui::flexAlignCenterCenter},
};
constexpr int kColonneEffacer = 5, kColonneEntree = 7;

const std::vector<ControlDef>& table_paradi_cbar() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    for (int i = 0; i < paradi_cbar::nombre_onglets; ++i)
      v.push_back({"feuill", i, Kind::frame, 0, kHautPage, 15315, 9945});
    for (int i = 0; i < paradi_cbar::nombre_onglets; ++i) {
      v.push_back({"onglet", i, Kind::picture_box, i * kLargeurOnglet, 0, kLargeurOnglet, 810, "", {}, "",
                   {.back = kCouleursOngletsCbar[static_cast<size_t>(i)], .border_style = 0}});
      v.push_back({"nomlab", i, Kind::label, i * kLargeurOnglet + 25, 270, 2500, 300,
                   kNomsOngletsCbar[static_cast<size_t>(i)], kPoliceCbar, "",
                   {.alignment = ui::vbCenter, .transparent = true}});
    }
    v.push_back({"Label11", 0, Kind::label, 0, 10410, 15300, 585});
    v.push_back({"aaide", 0, Kind::label, 120, 10590, 300, 255, ".", {}, "", {.transparent = true}});
    for (size_t k = 0; k < kLegendesCbar.size(); ++k)
      v.push_back({"legende", static_cast<int>(k), Kind::label, 480, kLegendesCbar[k].haut, 9600, kLegendesCbar[k].hauteur,
                   kLegendesCbar[k].texte, kPoliceCbar, "", kLegendeCbar});
    v.push_back({"Text1", 0, Kind::text_box, kGaucheReglage, 1425, 975, 405, "", kPoliceCbar, "", {.alignment = ui::vbCenter}});
    v.push_back({"oui", 1, Kind::image, kGaucheReglage, 2430, 1125, 300, "", {}, "", {.stretch = true}});
    v.push_back({"Check1", 1, Kind::check_box, kGaucheReglage, 2430, 1125, 300, "", {}, "", kCacheCbar});
    v.push_back({"Label12", 0, Kind::label, kGaucheReglage, 3345, 975, 405, "", kPoliceCbar, "",
                 {.back = ui::rgb(255, 255, 255), .alignment = ui::vbCenter, .border_style = 1}});
    v.push_back({"Text2", 0, Kind::text_box, kGaucheReglage, 1530, 1575, 405, "", kPoliceCbar, "", {.alignment = ui::vbCenter}});
    v.push_back({"Combo2", 0, Kind::combo_box, kGaucheReglage, 3330, 3600, 315, "", kPoliceCbar});
    v.push_back({"Combo1", 0, Kind::combo_box, kGaucheReglage, 1425, 3600, 315, "", kPoliceCbar});
    v.push_back({"oui", 0, Kind::image, kGaucheReglage, 2430, 1125, 300, "", {}, "", {.stretch = true}});
    v.push_back({"Check1", 0, Kind::check_box, kGaucheReglage, 2430, 1125, 300, "", {}, "", kCacheCbar});
    v.push_back({"g1", 0, Kind::grid, 240, 810, kLargeurGrille, 8280});
    v.push_back({"Label6", 0, Kind::label, 9900, 810, 5220, 1230,
                 "Cliquez 2X sur la liste pour créer une racine de code barre pour une saisie automatique des artciles "
                 "variables (Ex : Fruits Legumes), le prix est automatiquement trouvé sur le code-barre. Tous les codes "
                 "barres comencant par la racine seront traités par cette méthode",
                 kPoliceExplicationCbar, "", kLegendeCbar});
    v.push_back({"Label8", 0, Kind::label, 9900, 2100, 5220, 1000,
                 "Le prix est recherché à partir du 9eme caracteres sur 4 chiffres sans virgules. Si vous désirez "
                 "changer la position de lecture ajouter à la fin du libellé le code #85 par exemple pour lire 5 "
                 "caractères à partir du 8eme.",
                 kPoliceExplicationCbar, "", kLegendeCbar});
    v.push_back({"Label13", 0, Kind::label, 9900, 3150, 5220, 1300,
                 "En ajoutant le code (*x) dans le libellé, l'article sera recherché dans le fichier des articles et le "
                 "prix sera calculé en fonction de la valeur du code barre multiplié par le prix de vente divisé par le "
                 "coefficient.  (x=0 sans coef, x=1 divisé par 10, x=2 divisé par 100,...)",
                 kPoliceExplicationCbar, "", kLegendeCbar});
    v.push_back({"List1", 0, Kind::list_box, 9900, 4530, 5220, 4500, "", {"Courier New", 8.25}});
    for (int i = 0; i < paradi_cbar::nombre_onglets; ++i) bouton_prog::ajoute_place_bouton(v, i, kGaucheFin, kHautBoutons);
    bouton_prog::ajoute_place_bouton(v, 6, kGaucheFin - 1140, kHautBoutons);
    return v;
  }();
  return t;
}

std::string entree_cbar(int k) { return g.codes_speciaux[static_cast<size_t>(k)]; }

}  // namespace

paradi_cbar::paradi_cbar() : Form("paradi_cbar") {
  set_caption("Paramètrage Code-Barres");
  set_border_style(0);
  move(0, 0, 15360, 11070);
  apply(table_paradi_cbar());
  // What each page holds: its settings, its captions and its buttons.
  const int pages_legendes[] = {0, 0, 0, 1, 1, 1, 2, 2};
  for (int k = 0; k < static_cast<int>(kLegendesCbar.size()); ++k) legende[k].set_holder(&feuill[pages_legendes[k]]);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Text1, &oui[1], &Check1[1], &Label12})
    c->set_holder(&feuill[0]);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Text2, &Combo2}) c->set_holder(&feuill[1]);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Combo1, &oui[0], &Check1[0]}) c->set_holder(&feuill[2]);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&g1, &Label6, &Label8, &Label13, &List1})
    c->set_holder(&feuill[3]);
  for (int i = 0; i <= 6; ++i)
    for (ui::Control* c : std::initializer_list<ui::Control*>{&bt_prog[i], &im_prog[i], &li_prog[i]})
      c->set_holder(&feuill[i == 6 ? 3 : i]);
  // Choice-only lists: a typed text is never a choice.
  Combo1.set_style(2);
  Combo2.set_style(2);

  onglet.on_click = [this](int i) { select_onglet(i); };
  nomlab.on_click = [this](int i) { select_onglet(i); };
  oui.on_click = [this](int i) {
    Check1[i].set_value(Check1[i].value() == 0 ? 1 : 0);
    affiche_oui();
  };
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
  Label12.on_click = [this] { Label12_Click(); };
  g1.on_dbl_click = [this] { g1_DblClick(); };
  List1.on_dbl_click = [this] { List1_DblClick(); };
}

void paradi_cbar::load() {
  lus_ = m_switchi::Lus();
  onglet_choisi_ = -1;
  etape([this] { FORM31::centre_fenetre(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  for (int i = 0; i < nombre_onglets; ++i)
    etape([&] { bouton_prog::affiche_bouton_prog(*this, txt::zeros(i, 3) + ":108:Fin"); });
  etape([this] { bouton_prog::affiche_bouton_prog(*this, "006:133:Effacer"); });
  for (int i = 0; i < nombre_onglets; ++i) {
    feuill[i].move(0, kHautPage);
    etape([&] { onglet[i].set_picture(ressources().onglet.picture()); });
    onglet[i].set_left(i * kLargeurOnglet);
    // A tab without a name holds only the end button: it is not offered.
    onglet[i].set_visible(*kNomsOngletsCbar[static_cast<size_t>(i)] != '\0');
    nomlab[i].set_visible(onglet[i].visible());
  }
  if (g.rg_onglet >= 0 && g.rg_onglet < nombre_onglets) select_onglet(onglet[g.rg_onglet].visible() ? g.rg_onglet : 0);
  g.rg_onglet = 0;

  // The two defaults the till needs are written as soon as the screen loads.
  double coefficient = 1;
  etape([&] {
    std::string p = CAIS_INI::lit_parametre(kParamCoefficient);
    if (!txt::starts_with(p, "#C#")) CAIS_INI::ecrit_parametre(kParamCoefficient, p = "#C#1");
    coefficient = txt::val(txt::mid(p, 4));
  });
  long longueur = 10;
  etape([&] {
    std::string p = CAIS_INI::lit_parametre(kParamLongueur);
    if (!txt::starts_with(p, "#L#")) CAIS_INI::ecrit_parametre(kParamLongueur, p = "#L#10");
    longueur = std::lround(txt::val(txt::mid(p, 4, 3)));
  });
  etape([this] { Label12.set_caption(txt::mid(CAIS_INI::lit_parametre(kParamRacine), 4, 4)); });
  Text1.set_text(txt::zeros(longueur, 2));
  Text2.set_text(money::text(coefficient, 5));

  etape([this] {
    Combo1.clear();
    for (int i = 0; i < 20; ++i)
      Combo1.add_item(std::string(1, static_cast<char>('A' + i)) + " : " + txt::trim(CAIS_INI::lit_parametre(100 + i)));
    const long f = std::lround(txt::val(CAIS_INI::lit_parametre(kParamFamillePresse)));
    Combo1.set_list_index(f < 0 || f > 19 ? 0 : static_cast<int>(f));
  });
  Check1[0].set_value(m_switchi::lit_switch(kSwitchPresse) != 0 ? 1 : 0);
  Check1[1].set_value(m_switchi::lit_switch(kSwitchEan13) != 0 ? 1 : 0);
  etape([this] {
    Combo2.clear();
    for (const char* p : kPlacesVendeurCbar) Combo2.add_item(p);
    const int s = m_switchi::lit_switch(kSwitchVendeur);
    Combo2.set_list_index(s < 0 || s > 4 ? 0 : s);
  });
  // The family chooser shows the names.
  etape([] { CAIS_INI::charge_familles(); });
  charge_table();
  affiche_oui();
  etape([] { ui::do_events(); });
}

void paradi_cbar::affiche_oui() {
  for (int i = 0; i < 2; ++i)
    etape([&] { oui[i].set_picture(ressources().oui[Check1[i].value() != 0 ? 1 : 0].picture()); });
}

void paradi_cbar::select_onglet(int i) {
  if (i < 0 || i >= nombre_onglets || !onglet[i].visible()) return;
  onglet_choisi_ = i;
  for (int k = 0; k < nombre_onglets; ++k) feuill[k].set_visible(k == i);
  feuill[i].zorder(0);
  onglet[i].zorder(0);
  nomlab[i].zorder(0);
  Label11.set_back_colour(onglet[i].back_colour());
}

// ---- Saving -------------------------------------------------------------------------------------

bool paradi_cbar::sauve_donnees() {
  const std::optional<std::string> coefficient = regles::coefficient_enregistre(Text2.text());
  if (!coefficient) {
    select_onglet(1);
    message(regles::message_coefficient);
    return false;
  }
  std::vector<int> non_ecrits;
  auto ecrit = [&](int n, const std::string& v) {
    if (!CAIS_INI::ecrit_parametre(n, v)) non_ecrits.push_back(n);
  };
  if (const auto l = regles::longueur_enregistree(Text1.text())) ecrit(kParamLongueur, *l);
  ecrit(kParamCoefficient, *coefficient);
  if (Combo1.list_index() >= 0) ecrit(kParamFamillePresse, std::to_string(Combo1.list_index()));
  std::string fautes = page_options_textes::message_non_ecrits(non_ecrits);
  if (!Cb_speciaux::ecrit_codes_speciaux())
    fautes += std::string(fautes.empty() ? "" : g.crlf) +
              "Les codes barres spéciaux n'ont pas pu être enregistrés (" + Cb_speciaux::fichier_codes_speciaux().error() +
              ") : le fichier « " + Cb_speciaux::nom_fichier + " » garde ses codes précédents.";
  Cb_speciaux::charge_codes_speciaux();
  if (Combo2.list_index() >= 0) lus_.ecrit_switch(kSwitchVendeur, Combo2.list_index());
  lus_.ecrit_switch(kSwitchPresse, Check1[0].value());
  lus_.ecrit_switch(kSwitchEan13, Check1[1].value());
  if (!m_switchi::sauve_switchs())
    fautes += std::string(fautes.empty() ? "" : g.crlf) +
              "Le fichier des options (switch63.wdo) n'a pas pu être écrit : les options de cet écran ne sont pas "
              "enregistrées.";
  if (!fautes.empty()) message(fautes);
  return true;
}

void paradi_cbar::enregistre_et_ferme() {
  if (sauve_donnees()) unload();
}

void paradi_cbar::bt_prog_Click(int i) {
  if (i >= 0 && i < nombre_onglets) enregistre_et_ferme();
  else if (i == 6) efface_codes_speciaux();
}

void paradi_cbar::Label12_Click() {
  message("Entrez la racine des codes barres générés (4 caracteres), attention de ne pas rentrer en conflit avec des "
          "codes barres existant ?|" + Label12.caption(),
          10129);
  if (txt::trim(g.msg_texte).empty()) return;
  const std::optional<std::string> racine = regles::racine_substitution(g.msg_texte);
  if (!racine) {
    message(regles::message_racine_substitution);
    return;
  }
  if (!CAIS_INI::ecrit_parametre(kParamRacine, "#I#" + *racine)) {
    message(page_options_textes::message_non_ecrits({kParamRacine}));
    return;
  }
  Label12.set_caption(*racine);
}

// ---- The special barcode table ------------------------------------------------------------------

void paradi_cbar::charge_table() {
  etape([] { Cb_speciaux::charge_codes_speciaux(); });
  List1.clear();
  tri_decodd();
}

void paradi_cbar::tri_decodd() {
  etape([] { regles::range_table(g.codes_speciaux, g.nb_codes_speciaux); });
  etape([this] {
    g1.set_rows(kRangees);
    g1.set_cols(kColonnesGrille);
    g1.set_fixed_rows(1);
    g1.set_fixed_cols(0);
    g1.clear();
    g1.set_row(0);
    // Columns 6 and 7 stay out of sight; 7 keeps the whole entry.
    g1.set_col_width(6, 0);
    g1.set_col_width(kColonneEntree, 0);
    colonnes_grille::pose(g1, kColonnesCbar, 2);
  });
  etape([this] { List1.clear(); });
  for (int k = 1; k <= g.nb_codes_speciaux; ++k) {
    etape([&] { List1.add_item(regles::ligne_liste(entree_cbar(k))); });
    etape([&] { remplit_rangee(k); });
  }
  etape([this] { g1.set_row(1); });
}

void paradi_cbar::remplit_rangee(int k) {
  const std::string e = entree_cbar(k);
  const pic::Picture& barre = ressources().lisbar[3 + k % 2].picture();
  for (int c = 0; c <= 4; ++c) {
    g1.set_cell_picture(k, c, barre);
    g1.set_cell_picture_alignment(k, c, ui::flexAlignLeftBottom);
  }
  g1.set_text_matrix(k, 0, txt::left(e, 13));
  if (txt::trim(txt::left(e, 13)).empty()) return;
  const std::string libelle = txt::mid(e, 21, 20);
  g1.set_text_matrix(k, 1, txt::mid(e, 20, 1));
  g1.set_text_matrix(k, 2, libelle);
  const auto [position, longueur] = regles::position_longueur(libelle);
  g1.set_text_matrix(k, 3, position);
  g1.set_text_matrix(k, 4, longueur);
  g1.set_cell_picture(k, kColonneEffacer, ressources().minii[2].picture());
  g1.set_cell_picture_alignment(k, kColonneEffacer, ui::flexAlignCenterCenter);
  g1.set_text_matrix(k, kColonneEntree, e);
}

bool paradi_cbar::edite_entree(std::string& entree, bool par_la_liste) {
  message("Entrez la racine des codes barres à prix variables 'EX: 200xxxxxxxxxx' ?|" + txt::left(entree, 13), 10129);
  if (txt::trim(g.msg_texte).empty()) return false;
  entree = regles::remplace_zone(entree, 1, 13, g.msg_texte);
  if (par_la_liste) {
    message("Entrez le code famille pour ces codes barres 'A à T' ?|" + txt::mid(entree, 20, 1), 1129);
    entree = regles::remplace_zone(entree, 20, 1, std::string(1, regles::famille_tapee(g.msg_texte)));
    message("Entrez le libellé des articles ?|" + txt::mid(entree, 21, 20), 129);
  } else {
    g.msg_texte = "#CH#";
    ui::the<ch_fam>().show_modal();
    entree = regles::remplace_zone(entree, 20, 1, std::string(1, regles::famille_choisie(g.msg_texte)));
    message("Entrez le libellé des articles (Max 20 caractères) ?|" + txt::mid(entree, 21, 20), 129);
  }
  if (txt::trim(g.msg_texte).empty()) return false;
  entree = regles::remplace_zone(entree, 21, 20, g.msg_texte);
  return true;
}

void paradi_cbar::g1_DblClick() {
  const int r = g1.row();
  if (r < 1 || r >= kRangees) return;
  if (g1.col() == kColonneEffacer) {
    message("ON|Confirmez l'effacement de la racine " + txt::trim(g1.text_matrix(r, 0)) + " ?", 4);
    if (g.msg_reponse != 6 || r > g.nb_codes_speciaux) return;
    g.codes_speciaux[static_cast<size_t>(r)] = std::string(regles::longueur_entree, ' ');
    tri_decodd();
    return;
  }
  std::string entree = txt::pad_right(g1.text_matrix(r, kColonneEntree), regles::longueur_entree);
  const bool nouvelle = txt::trim(entree).empty();
  if (nouvelle && g.nb_codes_speciaux >= Cb_speciaux::nb_codes_max) return;
  if (!edite_entree(entree, false)) return;
  if (nouvelle) g.codes_speciaux[static_cast<size_t>(++g.nb_codes_speciaux)] = entree;
  else g.codes_speciaux[static_cast<size_t>(r)] = entree;
  tri_decodd();
}

void paradi_cbar::List1_DblClick() {
  const int k = List1.list_index() + 1;
  if (k < 1 || k > g.nb_codes_speciaux) return;
  std::string entree = entree_cbar(k);
  if (!edite_entree(entree, true)) return;
  g.codes_speciaux[static_cast<size_t>(k)] = entree;
  tri_decodd();
}

void paradi_cbar::efface_codes_speciaux() {
  g.msg_texte = "Confirmez l'effacement de tous les codes barres spéciaux ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;
  g.nb_codes_speciaux = 0;
  tri_decodd();
}
