/*
 * Fills a grid with the articles that pass the current selection and lets the user edit cells,
 * change prices in bulk, print and export. charge runs the whole chain: it settles the opening
 * mode, init_donnees_tab fixes the column codes in codes_, lit_tableau lays out the columns, and
 * charge_liste_entiere selects, sorts and passes the list to remplit_tableau. A hidden last column
 * holds the article number k, which ties a row to record k + 1 for edits, price changes and
 * exports. Dialogs answer through fields of g, so these are read right after the call.
 */
#include "till/article_tools/form29.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/articles/modiutarffi.h"
#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/Form7.h"
#include "common/dialogs/doubleoui.h"
#include "common/dialogs/revenddddd.h"
#include "common/dialogs/tableau_module.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/mod_infobiul.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/users/CAISSE_images.h"
#include "platform/sys/sys.h"
#include "till/article_tools/echange_articles.h"

namespace {

using boite_message::message;
using ui::Kind;
namespace ga = grille_articles;

// A value other than 0 makes export_echange write the quick keys and categories beside the
// articles.
constexpr int parametre_echange_touches = 2304;
// Holds "#I#" and an index into Combo3, not a size in points: "#I#2" stands for entry 2, which is
// size 9.
constexpr int parametre_taille_police = 1956;
// Its first two characters must read as a number other than 0 before change_tarifs touches the
// special tariffs.
constexpr int parametre_multi_tarif = 207;
constexpr int largeur_utile_form29 = 280;  // kept free on the grid's right for its scroll bar
constexpr int hauteur_grille_form29 = 8685;
// A chain head above this number is taken as no chain by change_tarifs.
constexpr int tete_multistock_max = 400000;
constexpr const char* erreur_export_form29 = "Erreur d'exportation, vérifiez le chemin !";
constexpr ui::Colour jaune_totaux = 0x0080FFFF;
constexpr ui::Colour blanc_form29 = 0x00FFFFFF;
constexpr ui::Colour orange_apercu = 0x0080C0FF;  // red FF, green C0, blue 80
constexpr ui::Colour vert_applique = 0x00C0FFC0;

constexpr ui::FontDef kTexteForm29{"Arial", 9, true};
constexpr ui::FontDef kPetitForm29{"Arial", 8};

// Built once and kept for later calls. The three frames start hidden and are laid over the grid
// when needed; the members of Frame1 and Frame3 are placed here as controls of their own and
// attached to their frame by the constructor.
const std::vector<ui::ControlDef>& table_form29() {
  static const std::vector<ui::ControlDef> t = [] {
    constexpr ui::Style cache{.visible = false};
    constexpr ui::Style texte{.transparent = true};
    constexpr ui::Style texte_long{.transparent = true, .word_wrap = true};
    std::vector<ui::ControlDef> v = {
        {"Label1", 0, Kind::label, 240, 120, 6000, 375, "Intervention sur liste d'articles", {"Arial", 14, true}, "", texte},
        {"Label16", 0, Kind::label, 240, 510, 5880, 240, "Cliquez sur la zone du tableau que vous souhaitez modifier",
         kPetitForm29, "", texte},
        {"Label4", 0, Kind::label, 6360, 120, 1740, 255, " Nom de l'édition : ", kTexteForm29, "", texte},
        {"Text1", 0, Kind::text_box, 8160, 90, 3000, 315, "", kTexteForm29, "", {.enabled = false}},
        {"Image7", 0, Kind::image, 11280, 60, 375, 375, "", {}, "", {.stretch = true}},
        {"Label7", 0, Kind::label, 6360, 480, 5280, 240, "Choisir ou créer un autre format d'édition", kPetitForm29, "",
         texte},
        {"Label17", 0, Kind::label, 11820, 120, 1440, 255, " Taille police : ", kTexteForm29, "", texte},
        {"Combo3", 0, Kind::combo_box, 13320, 90, 1200, 315, "", kTexteForm29},
        {"g1", 0, Kind::grid, 240, 780, 14880, hauteur_grille_form29, "", {"Arial", 9}},

        {"Frame3", 0, Kind::frame, 0, 0, 9600, 5040, " Sélection ", kTexteForm29, "", cache},
        {"Label24", 0, Kind::label, 240, 2820, 3000, 255, " Ordre de Tri du tableau", kTexteForm29, "", texte},
        {"combo1", 0, Kind::combo_box, 3360, 2790, 4800, 315, "", kTexteForm29},
        {"Label3", 0, Kind::label, 240, 3360, 7200, 1200,
         "La dernière sélection d'articles est stockée sur le disque , vous pourrez la récupérer dans d'autres "
         "modules sous le nom 'Dernière sélection d'articles'.",
         kPetitForm29, "", texte_long},

        {"Frame1", 0, Kind::frame, 2580, 480, 10200, 7680, "Modification de Tarifs", kTexteForm29, "", cache},
        {"Label5", 0, Kind::label, 2700, 720, 9960, 735,
         "Le changement de tarif sera appliquée à tous les articles de la liste ci-dessous, si vous souhaitez "
         "n'appliquer le changement de tarifs qu'à une catégorie précise, effectuez votre sélection avant de valider "
         "cette page.",
         kTexteForm29, "", texte_long},
        {"Label6", 0, Kind::label, 2700, 1500, 9960, 495,
         "Entrez la valeur de la modification à effectuer en pourcentage (Sans entrer le signe %). Cette valeur peut "
         "être positive ou négative. ",
         kTexteForm29, "", texte_long},
        {"Label8", 0, Kind::label, 2700, 2100, 2400, 255, " Valeur du Changement", kTexteForm29, "", texte},
        {"Text2", 0, Kind::text_box, 5160, 2070, 1200, 315, "", kTexteForm29, "", {.alignment = ui::vbRightJustify}},
        {"Label9", 0, Kind::label, 6420, 2100, 300, 255, "%", kTexteForm29, "", texte},
        {"Label23", 0, Kind::label, 7200, 2100, 2400, 255, " Attribuer un prix Fixe", kTexteForm29, "", texte},
        {"Text3", 0, Kind::text_box, 9660, 2070, 1200, 315, "", kTexteForm29, "", {.alignment = ui::vbRightJustify}},
        {"Label10", 0, Kind::label, 2700, 2580, 2400, 255, " Système d'arrondi", kTexteForm29, "", texte},
        {"Combo2", 0, Kind::combo_box, 5160, 2550, 7200, 315, "", kTexteForm29},
        {"Check5", 0, Kind::check_box, 2700, 3060, 6000, 255, "Modifier aussi les tarifs des multi-stocks", kTexteForm29},
        {"Check6", 0, Kind::check_box, 2700, 3420, 6000, 255, "Modifier aussi les multi-tarifs", kTexteForm29},
        {"Label11", 0, Kind::label, 11880, 3060, 600, 255, "", kTexteForm29, "", cache},
        {"Label14", 0, Kind::label, 4080, 4140, 8400, 495, "Annuler la demande de modification", kTexteForm29, "",
         texte_long},
        {"Label12", 0, Kind::label, 4080, 5340, 8400, 495,
         "Visualiser le résultat dans la liste sélectionnée, les fiches ne sont pas modifiées.", kTexteForm29, "",
         texte_long},
        {"Label13", 0, Kind::label, 4080, 6540, 8400, 495,
         "Valider les modifications, Attention cette modification est définitive. ", kTexteForm29, "", texte_long},
        {"Label15", 0, Kind::label, 2700, 7740, 9960, 255,
         "Il est recommandé de faire une sauvegarde avant toute validation des modifications  !", kTexteForm29, "",
         texte},

        {"Frame2", 0, Kind::frame, 7770, 9495, 7350, 1440, "", {"Arial", 9.75, true}, "", cache},
        {"Label2", 0, Kind::label, 7890, 9615, 5760, 1200,
         "Effectuez la sélection des fiches à exporter au format 'InterSites' et cliquez sur Export pour générer "
         "le fichier ",
         {"Arial", 9.75, true}, "", texte_long},
    };
    static const char* const coches[5] = {
        " Sélectionner les fiches articles",
        " Sélectionne les fiches Prestations",
        " Supprime les fiches non gérées en Stock",
        " Sélectionne seulement les fiches dont le Stock est différent de  zéro",
        " Sélectionne seulement les fiches en rupture de stocks",
    };
    static const char* const cases[5] = {"Check1", "Check2", "Check3", "Check4", "Check7"};
    // One row per option, 480 apart: y is 300 for the first and 2220 for the fifth, which ends
    // above the sort label at 2820. The real check box stays hidden and keeps the state; the
    // picture `oui` of the same index shows it and takes the click.
    for (int i = 0; i < 5; ++i) {
      const int y = 300 + 480 * i;
      v.push_back({cases[i], 0, Kind::check_box, 240, y, 200, 200, "", {}, "", cache});
      v.push_back({"oui", i, Kind::image, 240, y - 30, 360, 360, "", {}, "", {.stretch = true}});
      v.push_back({"Label18", i, Kind::label, 720, y, 8400, 255, coches[i], kTexteForm29, "", texte});
    }
    // The bar: on the left the buttons every mode keeps, on the right those the exchange export
    // hides, so that its frame covers none.
    constexpr int gauche[] = {1, 0, 8, 7, 9, 6, 10};
    for (int i = 0; i < 7; ++i) bouton_prog::ajoute_place_bouton(v, gauche[i], 60 + 1100 * i, 9720);
    constexpr int droite[] = {2, 4, 5, 3};
    for (int i = 0; i < 4; ++i) bouton_prog::ajoute_place_bouton(v, droite[i], 7860 + 1110 * i, 9720);
    bouton_prog::ajoute_place_bouton(v, 11, 8160, 3720);
    bouton_prog::ajoute_place_bouton(v, 12, 2820, 3840);
    bouton_prog::ajoute_place_bouton(v, 13, 2820, 5040);
    bouton_prog::ajoute_place_bouton(v, 14, 2820, 6240);
    bouton_prog::ajoute_place_bouton(v, 15, 13860, 9660);
    // The buttons start hidden, and charge puts them up. Number 15 is put up in the exchange mode
    // alone.
    for (ui::ControlDef& d : v)
      if (d.name == "bt_prog" || d.name == "im_prog" || d.name == "li_prog") d.style.visible = false;
    return v;
  }();
  return t;
}

int decimales_form29() { return CAISSE::decimales_format(g.format_montant); }
std::string montant_form29(double v) { return money::text(v, decimales_form29()); }

// The message box's question; nothing when it is cancelled (its "Annuler" or Escape).
std::optional<std::string> demande_form29(const std::string& texte, int mode) {
  message(texte, mode);
  if (g.msg_reponse == 2) return std::nullopt;
  return txt::trim(g.msg_texte);
}

// Controls of a frame: shown and hidden with it.
void rattache_form29(form29& f, ui::Frame& cadre, std::initializer_list<ui::Control*> membres) {
  (void)f;
  for (ui::Control* c : membres) c->set_holder(&cadre);
}

}  // namespace

// Returns a reference to the static, so a caller can lower the limit. With the three further rows
// that remplit_tableau adds, the default of 32764 lines makes a grid of 32767 rows.
int& form29::limite_liste() {
  static int n = 32764;
  return n;
}

form29::form29() : ui::Form("form29") {
  set_caption("Intervention sur liste d'articles");
  set_border_style(0);
  set_key_preview(true);  // Escape leaves whatever has the focus (the grid, a field)
  set_width(15360);
  set_height(11070);
  apply(table_form29());
  rattache_form29(*this, Frame2, {&Label2, &bt_prog[15], &im_prog[15], &li_prog[15]});
  rattache_form29(*this, Frame3,
                  {&Label24, &combo1, &Label3, &Check1, &Check2, &Check3, &Check4, &Check7, &bt_prog[11], &im_prog[11],
                   &li_prog[11]});
  for (int i = 0; i < 5; ++i) rattache_form29(*this, Frame3, {&oui[i], &Label18[i]});
  rattache_form29(*this, Frame1,
                  {&Label5, &Label6, &Label8, &Text2, &Label9, &Label10, &Combo2, &Label23, &Text3, &Check5, &Check6,
                   &Label11, &Label12, &Label13, &Label14, &Label15});
  for (int i = 12; i <= 14; ++i) rattache_form29(*this, Frame1, {&bt_prog[i], &im_prog[i], &li_prog[i]});
  Combo2.set_style(2);
  Combo3.set_style(2);
  combo1.set_style(2);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  // A click flips the hidden check box and redraws the picture. The list itself follows at the
  // next charge, normally started by button 11 of the same frame.
  oui.on_click = [this](int i) {
    ui::CheckBox* cases[5] = {&Check1, &Check2, &Check3, &Check4, &Check7};
    cases[i]->set_value(cases[i]->value() == 0 ? 1 : 0);
    affiche_coches();
  };
  Label18.on_click = [this](int i) { oui.on_click(i); };
  Image7.on_click = [this] {
    if (!echange_) choisit_edition();
  };
  // charge sets the flag to -1 while it fills this list, so a click raised by its own
  // set_list_index cannot start a second load inside the first.
  combo1.on_click = [this] {
    if (g.chargement_en_cours != -1) charge();
  };
  // The test against 0 ignores changes made while charge is still filling the list. The height is
  // computed again because the row height may follow the font.
  Combo3.on_click = [this] {
    if (g.chargement_en_cours != 0) return;
    g1.set_font_size(txt::val(Combo3.text()));
    ajuste_hauteur();
  };
  g1.on_click = [this] { modifie_cellule(); };
  g1.on_key_press = [this](int& touche) {
    if (touche == 13) modifie_cellule();
  };
}

// ---- Loading --------------------------------------------------------------------------------

void form29::load() { charge(); }

// Reloads everything, at the opening and after each change of filter, option or edition. It must
// therefore keep the user's choices: the lists of sort orders and roundings are filled once, and
// the options get their defaults once per opening. The steps at the end depend on each other:
// column codes first, then the layout, then the rows.
void form29::charge() {
  recfile::File& articles = gesart::fichier_articles();
  // The article count stands in record 1. An empty file has no such record and counts as 0.
  const auto nombre_fichier = [&] {
    return articles.size_bytes() == 0 ? 0L : static_cast<long>(rec::get(articles.read(1), &enr_article::nb_fiches));
  };
  const bool long_fichier = nombre_fichier() > 1000;
  if (long_fichier) mod_infobiul::affiche_bulle("", "6");

  // The request comes in as a text in g.texte_travail. "TAR" lasts through later reloads until the
  // form is unloaded, while a reload without a request drops the other presets.
  if (g.texte_travail == "#ALERTART#") preset_ = "ALL";
  else if (g.texte_travail == "#TABTAR#") preset_ = "TAR";
  else if (preset_ != "TAR") preset_.clear();
  // The request is used up here; left in place, it would be applied again by the next reload.
  if (g.texte_travail == "#ALERTART#" || g.texte_travail == "#TABTAR#") g.texte_travail.clear();

  static const char* const boutons[] = {
      "000:113:Famille", "001:108:Fin",    "002:049:Outils",   "003:029:Export", "004:115:Tarifs",
      "005:099:Imprimer", "006:127:Recher", "007:090:Fourniss", "008:123:Categ",  "009:014:Liste",
      "010:146:Param.",  "011:124:Valider", "012:108:Fin",      "013:051:Visu",   "014:124:Valider",
  };
  for (const char* b : boutons) bouton_prog::affiche_bouton_prog(*this, b);
  if (preset_ == "TAR") {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label4, &Text1, &Image7, &Label7}) c->set_visible(false);
    bouton_prog::cache_bouton_prog(*this, "002");
  }

  g.chargement_en_cours = -1;
  // The exchange mode is asked for through g.mode_appel, which is set back to 0 below. echange_
  // remembers it, so a reload after choosing a family or a supplier stays in this mode.
  if (echange_ || g.mode_appel == mode_echange) {
    echange_ = true;
    Label7.set_visible(false);
    Label16.set_visible(false);
    for (const char* b : {"002", "004", "005", "003"}) bouton_prog::cache_bouton_prog(*this, b);
    Frame2.move(7770, 9495);
    Frame2.set_visible(true);
    Frame2.zorder(0);
    bouton_prog::affiche_bouton_prog(*this, "015:029:Export");
    g.mode_appel = 0;
  }

  tronquee_ = false;
  gesecra::plein_ecran(*this);
  gesecra::applique_couleurs(*this);
  Frame1.move(2580, 480);
  Image7.set_picture(ressources().loupe.picture());

  if (Combo2.list_count() != 6) {
    Combo2.clear();
    for (const char* a : ga::arrondis) Combo2.add_item(a);
  }
  if (Combo2.list_index() < 0) Combo2.set_list_index(0);

  // Entries 0 to 7 are the sizes 7 to 14, so index 2, the default, is size 9. The stored index
  // replaces it when it is within the list, and the tariff preset then imposes index 5, size 12.
  Combo3.clear();
  for (int t = 7; t <= 14; ++t) Combo3.add_item(std::to_string(t));
  Combo3.set_list_index(2);
  std::string p = CAIS_INI::lit_parametre(parametre_taille_police);
  // A parameter without the "#I#" mark was not written in this form, so the default is stored in
  // its place before it is read.
  if (!txt::starts_with(p, "#I#")) {
    p = "#I#2";
    CAIS_INI::ecrit_parametre(parametre_taille_police, p);
  }
  const int taille = static_cast<int>(txt::val(txt::mid(p, 4)));
  if (taille >= 0 && taille < Combo3.list_count()) Combo3.set_list_index(taille);
  if (preset_ == "TAR") Combo3.set_list_index(5);
  g1.set_font_size(txt::val(Combo3.text()));

  if (combo1.list_count() == 0) {
    for (const char* o : ga::ordres_tri) combo1.add_item(o);
    combo1.set_list_index(0);
  }
  // The defaults have to be set before init_donnees_tab, because the stock alert ticks Check7
  // there; in the other order this reset would undo it.
  if (!options_pretes_) {
    options_pretes_ = true;
    Check1.set_value(1);
    Check2.set_value(1);
    Check3.set_value(0);
    Check4.set_value(0);
    Check7.set_value(0);
  }

  init_donnees_tab();
  lit_tableau();
  charge_liste_entiere();

  g.chargement_en_cours = 0;
  Frame3.set_visible(false);
  affiche_coches();
  // The stock alert applies to the first load of the opening only.
  if (preset_ == "ALL") preset_.clear();
  if (long_fichier) mod_infobiul::affiche_bulle("", "0");
  zorder(0);
}

// Decides which columns the grid shows. The presets impose their own edition, while an ordinary
// opening keeps the one already in g and falls back on the standard edition when g.nb_colonnes is
// 0. An edition chosen on another screen thus comes through a reload.
void form29::init_donnees_tab() {
  ga::construit_descripteurs();
  auto edition = [](const std::string& nom, std::vector<int> codes) {
    g.nom_edition = nom;
    g.nb_colonnes = static_cast<int>(codes.size());
    // The global table counts from 1 and the list of codes from 0, so the first code goes to
    // colonnes_edition[1].
    for (size_t i = 0; i < codes.size(); ++i) g.colonnes_edition[i + 1] = codes[i];
  };
  if (preset_ == "TAR") {
    edition("Modification de tarifs", {1, 2, 3, 4, 5, 6, 7, 8});
    set_caption(g.nom_edition);
    Label1.set_caption(g.nom_edition);
  } else if (preset_ == "ALL") {
    edition("Alerte de Stock", {1, 2, 22, 14, 25, 29, 8});
    set_caption(g.nom_edition);
    Label1.set_caption(g.nom_edition);
    Check7.set_value(1);
  } else {
    if (g.nb_colonnes == 0) edition("Edition standard", {1, 2, 3, 4, 5, 6, 7, 8});
    ga::initialise_editions();
  }
  Text1.set_text(g.nom_edition);
  // codes_ is a copy counted from 0, limited to 50 columns; the rest of the form uses it, so
  // codes_[j] is the code of grid column j.
  codes_.clear();
  for (int i = 1; i <= std::min(g.nb_colonnes, 50); ++i) codes_.push_back(g.colonnes_edition[static_cast<size_t>(i)]);
}

// Lays out n visible columns and two hidden ones: column n stays empty and column n + 1 takes the
// article number. The rows are filled later by remplit_tableau.
void form29::lit_tableau() {
  const int pointeur = mouse_pointer();
  set_mouse_pointer(ui::vbHourglass);
  const int n = nb_colonnes();
  g1.clear();
  g1.set_row(0);
  g1.set_cols(n + 2);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  int colonne_nom = 0, somme = 0;
  for (int j = 0; j < n; ++j) {
    const int code = codes_[static_cast<size_t>(j)];
    g1.set_text_matrix(0, j, ga::titre(code));
    g1.set_col_alignment(j, ga::alignement(code));
    g1.set_cell_alignment(0, j, ui::flexAlignCenterCenter);
    if (code == 2) colonne_nom = j;
    somme += ga::largeur(code);
  }
  // The widths are scaled to fill the grid exactly. A grid of 14880 leaves 14600; three columns of
  // 1000 are scaled to 4867 each, and the designation column then gets what is left, 4866.
  // Rounding differences thus end up in that column, or in column 0 when the edition has no code
  // 2.
  const int utile = g1.width() - largeur_utile_form29;
  const float echelle = somme > 0 ? static_cast<float>(utile) / static_cast<float>(somme) : 1.0f;
  int reste = utile;
  for (int j = 0; j < n; ++j) {
    g1.set_col_width(j, static_cast<int>(std::lround(ga::largeur(codes_[static_cast<size_t>(j)]) * echelle)));
    if (j != colonne_nom) reste -= g1.col_width(j);
  }
  if (n > 0) g1.set_col_width(colonne_nom, reste);
  // The empty column and the article number stay out of sight.
  g1.set_col_width(n, 0);
  g1.set_col_width(n + 1, 0);
  ajuste_hauteur();
  set_mouse_pointer(pointeur);
}

void form29::ajuste_hauteur() {
  const int h = g1.row_height(0);
  if (h <= 0) return;
  // The integer division cuts the height to whole rows: a row height of 360 gives 8685 / 360 = 24
  // rows, so 8640.
  g1.set_height(hauteur_grille_form29 / h * h);
}

grille_articles::Options form29::options() const {
  return {Check1.value() != 0, Check2.value() != 0, Check3.value() != 0, Check4.value() != 0, Check7.value() != 0};
}

// Reads the articles in file order, keeps those select_art accepts and stores a sort key with each
// number, so the sort needs no further reading of the file.
void form29::charge_liste_entiere() {
  gesart::ouvre_fichier_articles();
  recfile::File& articles = gesart::fichier_articles();
  // Record 1 is the header, so article k is record k + 1 and the file holds count() - 1 articles.
  // The smaller of the two counts prevents reading past the end when the announced number is too
  // high.
  const long nombre = std::min<long>(g.nb_articles, articles.count() - 1);
  const ga::Options o = options();
  const int ordre = combo1.list_index();
  std::vector<std::pair<std::string, int32_t>> liste;
  for (long k = 1; k <= nombre; ++k) {
    const enr_article a = enr_article::read(articles, k + 1);
    if (!ga::select_art(a, o)) continue;
    // The limit is tested after the selection, so tronquee_ means that at least one more matching
    // article exists. The sort comes later: a cut list holds the first matches in file order, not
    // the first in the sort order.
    if (static_cast<int>(liste.size()) >= limite_liste()) {
      tronquee_ = true;
      break;
    }
    liste.push_back({ga::cle_tri(a, ordre), static_cast<int32_t>(k)});
  }
  ga::trie(liste);
  remplit_tableau(liste);
  if (tronquee_) {
    message("Fichier trop important pour le tableau veuillez effectuer une sélection !");
  }
}

// Shows a prepared list, from a full load or from a search, and also saves its references as the
// last selection. Row 0 is the header, rows 1 to lignes_ are the articles, and the last two rows
// are the dashes and the totals.
void form29::remplit_tableau(const std::vector<std::pair<std::string, int32_t>>& liste) {
  const int pointeur = mouse_pointer();
  set_mouse_pointer(ui::vbHourglass);
  bbignote::ouvre_notes_articles();
  recfile::File& articles = gesart::fichier_articles();
  recfile::File& complements = gesart::fichier_articles_ext();
  recfile::File& notes = bbignote::fichier_notes_articles();
  const int n = nb_colonnes();
  std::vector<double> totaux(static_cast<size_t>(n) + 1, 0.0);

  lignes_ = static_cast<int>(liste.size());
  ligne_marquee_ = 0;
  // Shrinking to the header first discards the old rows, so no text of a longer earlier list
  // remains. The + 3 stands for the header, the dashes and the totals: 60 articles give 63 rows,
  // with the dashes in row 61 and the totals in row 62.
  g1.set_rows(1);
  // Below 50 rows the grid keeps 51, so that its frame is filled.
  g1.set_rows(lignes_ + 3 < 50 ? 51 : lignes_ + 3);
  g1.set_top_row(1);

  std::string selection;
  for (int i = 1; i <= lignes_; ++i) {
    const int32_t k = liste[static_cast<size_t>(i - 1)].second;
    const enr_article a = enr_article::read(articles, k + 1);
    const enr_article_ext e = enr_article_ext::read(complements, k + 1);
    std::string note;
    // A number of 0 means no note, and one beyond the file is ignored; in both cases the note
    // stays empty.
    if (a.no_memo_notes > 0 && a.no_memo_notes + 1 <= notes.count()) note = enr_memo_long::read(notes, a.no_memo_notes + 1).texte;
    // The reference is cut and padded to 15 characters before it is encoded, and CR LF ends the
    // line, so the references line up in the file.
    selection += cp1252::encode(txt::pad_right(txt::left(a.reference, 15), 15)) + "\r\n";
    for (int j = 1; j <= n; ++j) {
      const int code = codes_[static_cast<size_t>(j - 1)];
      g.code_colonne = code;
      const std::string v = ga::valeur_cellule(code, a, e, note);
      g1.set_cell_back_colour(i, j - 1, blanc_form29);
      // Code 40 is a colour: its value is a palette number, shown as the cell's background and not
      // as text.
      if (code == 40) g1.set_cell_back_colour(i, j - 1, CAISSE::couleur_palette(static_cast<int>(txt::val(v))));
      else g1.set_text_matrix(i, j - 1, v);
      // The sums add the texts as displayed, so a total agrees with the rounded figures above it.
      // Texts with a "%" are left out, and columns after the twentieth are not totalled.
      const bool somme = code == 14 || code == 15 || code == 17 || (code >= 22 && code <= 26);
      if (somme && j <= 20 && txt::instr(v, "%") == 0) totaux[static_cast<size_t>(j)] += txt::val(v);
    }
    // The number makes the row independent of the sort order. The rows below the list get none,
    // read as 0, and are skipped by the methods that look for an article.
    g1.set_text_matrix(i, n + 1, std::to_string(k));
  }
  sys::write_file_synced(g.chemin_programme + ga::fichier_derniere_selection, selection);

  const int ligne_totaux = g1.rows() - 1;
  bool total_montre = false;
  for (int j = 1; j <= n; ++j) {
    g1.set_cell_back_colour(ligne_totaux, j - 1, jaune_totaux);
    if (j <= 20 && ga::totalise(codes_[static_cast<size_t>(j - 1)])) {
      g1.set_text_matrix(ligne_totaux, j - 1, montant_form29(totaux[static_cast<size_t>(j)]) + " ");
      total_montre = true;
    }
  }
  // The dashes and the word "Cumul :" appear when at least one column had a total; otherwise the
  // last row is merely coloured.
  if (total_montre) {
    g1.set_text_matrix(ligne_totaux, 0, "Cumul :");
    for (int j = 0; j < n; ++j) g1.set_text_matrix(ligne_totaux - 1, j, std::string(100, '-'));
  }
  if (preset_ == "TAR") {
    for (int r = 0; r < g1.rows(); ++r) g1.set_row_height(r, r == 0 ? 360 : 420);
    ajuste_hauteur();
  }
  set_mouse_pointer(pointeur);
}

void form29::affiche_coches() {
  const ui::CheckBox* cases[5] = {&Check1, &Check2, &Check3, &Check4, &Check7};
  for (int i = 0; i < 5; ++i) oui[i].set_picture(ressources().oui[cases[i]->value() != 0 ? 1 : 0].picture());
}

// Puts the state back so that the next opening does not inherit the exchange mode, the preset or
// the cut-list mark. Clearing options_pretes_ makes charge restore the default options.
void form29::unload_event(int&) {
  echange_ = false;
  tronquee_ = false;
  preset_.clear();
  options_pretes_ = false;
  ligne_marquee_ = 0;
}

void form29::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  // Setting the key to 0 consumes it, so the control with the focus does not handle Escape as
  // well.
  key_ascii = 0;
  quitte();
}

void form29::quitte() {
  // The index is stored, not the size, in the form charge reads. Without a selection it would be
  // -1, so it is raised to 0.
  CAIS_INI::ecrit_parametre(parametre_taille_police, "#I#" + std::to_string(std::max(0, Combo3.list_index())));
  bbignote::ferme_editions();
  unload();
}

// Numbers match those of affiche_bouton_prog in charge. Buttons 11 to 14 belong to the frames
// opened by 10 and 4; 13 and 14 start the same price change, as a preview and for good.
void form29::bouton(int i) {
  switch (i) {
    case 0: choisit_famille(); break;
    case 1: quitte(); break;
    case 2: choisit_edition(); break;
    case 3: exporte_liste(); break;
    case 4:
      g.titre_dialogue.clear();
      // The caption of this hidden label carries the article number's column to change_tarifs.
      // With 8 columns it is 9. The tariff frame therefore has to be opened through this case,
      // after the columns are laid out.
      Label11.set_caption(std::to_string(nb_colonnes() + 1));
      Frame1.set_visible(true);
      Frame1.zorder(0);
      break;
    case 5: imprime_liste(); break;
    case 6: recherche(); break;
    case 7: choisit_fournisseur(); break;
    case 8: choisit_categorie(); break;
    case 9: efface_selection(); break;
    case 10:
      Frame3.move(0, 0);
      Frame3.set_visible(true);
      Frame3.zorder(0);
      break;
    case 11:
      Frame3.set_visible(false);
      charge();
      break;
    case 12: Frame1.set_visible(false); break;
    case 13: change_tarifs(false); break;
    case 14: valide_tarifs(); break;
    case 15: exporte_liste(); break;
    default: break;
  }
}

// ---- Selection, search, editions, print --------------------------------------------------------

void form29::choisit_famille() {
  g.msg_texte.clear();
  if (g.texte_travail == "#AVTVV" || txt::starts_with(g.texte_travail, "#SELM#")) g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("ch_fam");
  const std::string n = txt::trim(g.msg_texte);
  if (n.empty() || n == "*") return;
  const int i = static_cast<int>(txt::val(n));
  if (i < 0 || i > 19) return;
  g.colonnes_impression[ga::filtre_famille] = std::string(1, static_cast<char>(65 + i));
  charge();
}

void form29::choisit_categorie() {
  g.texte_travail.clear();
  g.mode_appel = 5552;
  CAISSE::montre_ecran_enregistre("ficateg");
  // Set back to 0 before charge runs, because charge tests g.mode_appel for the exchange mode.
  g.mode_appel = 0;
  const std::string c = txt::trim(g.texte_travail);
  if (c.empty()) return;
  // The category is padded to 15 characters, the width of its field in the article record: "SODA"
  // gets 11 blanks.
  g.colonnes_impression[ga::filtre_categorie] = txt::left(c + std::string(20, ' '), 15);
  charge();
}

void form29::choisit_fournisseur() {
  g.texte_travail.clear();
  g.titre_dialogue = "Choisissez votre Fournisseur";
  CAISSE::montre_ecran_enregistre("lit_fou");
  if (txt::trim(g.texte_travail).empty()) return;
  // The answer carries the supplier's number from character 82 on. Supplier s is record s + 1, so
  // the file must hold at least that many records before it is read.
  const long s = static_cast<long>(txt::val(txt::mid(g.texte_travail, 82)));
  if (s < 1 || !GES_CLI::ouvre_fournisseurs() || GES_CLI::fichier_fournisseurs().count() < s + 1) return;
  const enr_fiche f = enr_fiche::read(GES_CLI::fichier_fournisseurs(), s + 1);
  g.colonnes_impression[ga::filtre_fournisseur] = txt::pad_right(txt::left(f.nom, 40), 40);
  charge();
}

void form29::efface_selection() {
  // The whole array is emptied, so the family, category and supplier filters go together.
  g.colonnes_impression.fill("");
  charge();
}

void form29::choisit_edition() {
  CAISSE::montre_ecran_enregistre("parame");
  charge();
}

void form29::imprime_liste() {
  tableau_module::imprime_tableau(*this, g.nb_colonnes, 0, "|COU|", "Liste des articles");
}

// Replaces the displayed list with the matches of a text. The selection options are not consulted
// here; trouve_par_recherche alone decides. A cancelled or empty answer leaves the grid as it is,
// and the criterion is put in capitals before the comparison.
void form29::recherche() {
  const std::optional<std::string> r = demande_form29("Entrez un critère de recherche référence alpha ou nom ?", 129);
  if (!r || r->empty()) return;
  const std::string critere = txt::ucase(*r);
  recfile::File& articles = gesart::fichier_articles();
  // The count is read again from record 1, so articles added since the last load are searched too.
  g.nb_articles = articles.size_bytes() == 0 ? 0 : rec::get(articles.read(1), &enr_article::nb_fiches);
  const long nombre = std::min<long>(g.nb_articles, articles.count() - 1);
  const int ordre = combo1.list_index();
  std::vector<std::pair<std::string, int32_t>> liste;
  for (long k = 1; k <= nombre && static_cast<int>(liste.size()) < limite_liste(); ++k) {
    const enr_article a = enr_article::read(articles, k + 1);
    if (ga::trouve_par_recherche(a, critere)) liste.push_back({ga::cle_tri(a, ordre), static_cast<int32_t>(k)});
  }
  ga::trie(liste);
  remplit_tableau(liste);
}

// ---- Cell editing ------------------------------------------------------------------------------

void form29::marque_ligne(int ligne) {
  const int n = nb_colonnes();
  const int colonne = g1.col();
  if (ligne_marquee_ > 0 && ligne_marquee_ < g1.rows())
    for (int j = 0; j <= n; ++j) g1.set_cell_back_colour(ligne_marquee_, j, ui::kDefaultColour);
  // The mark is the row's background, whole under its texts: the colour of the resource form's
  // mark picture.
  const ui::Colour marque = ressources().lisbar[5].picture().point(0, 0);
  for (int j = 0; j <= n; ++j) g1.set_cell_back_colour(ligne, j, marque);
  ligne_marquee_ = ligne;
  g1.set_col(colonne);
}

// Edits the cell under the cursor. Each case asks for a value and prepares two things: `cellule`,
// the text for the grid, and `modifie`, the change to the record. The common end saves the record
// and then updates the cell. The note lines (32 to 36) and the colour (40) save by themselves and
// return early.
void form29::modifie_cellule() {
  if (echange_) return;
  const int ligne = g1.row(), colonne = g1.col();
  if (colonne == 0) {
    message("Vous ne pouvez pas modifier la colonne de référence !");
    return;
  }
  const int n = nb_colonnes();
  // Refuses the header row and the two hidden columns. The dashes, totals and filler rows pass
  // this test but have no article number, so they stop at the test on k.
  if (ligne < 1 || ligne >= g1.rows() || colonne >= n) return;
  marque_ligne(ligne);
  const int32_t k = static_cast<int32_t>(txt::val(g1.text_matrix(ligne, n + 1)));
  if (k <= 0 || k + 1 > gesart::fichier_articles().count()) return;
  const enr_article a = enr_article::read(gesart::fichier_articles(), k + 1);
  const enr_article_ext e = enr_article_ext::read(gesart::fichier_articles_ext(), k + 1);
  const int code = codes_[static_cast<size_t>(colonne)];

  using Modifie = std::function<void(enr_article&, enr_article_ext&)>;
  std::string cellule;
  Modifie modifie;
  // A number asked in the amount format; the field takes the value the cell shows.
  auto nombre = [&](const std::string& question, const std::string& actuel, bool deux_decimales) -> std::optional<double> {
    const std::optional<std::string> r = demande_form29(question + "|" + actuel, 10129);
    if (!r) return std::nullopt;
    const double v = txt::valeur_saisie(*r);
    cellule = deux_decimales ? money::text(v, 2) : montant_form29(v);
    return txt::val(cellule);
  };
  // Cuts and pads the value to the exact width, so the fields behind it do not move. In zone_infos
  // they are adjacent: supplier 20 to 59, minimum stock 60 to 69, category 70 to 84, alphanumeric
  // code 85 to 99. Some `modifie` functions hold this helper by reference, so they must run before
  // the method returns.
  auto champ = [](std::string& zone, int debut, int largeur, const std::string& valeur) {
    ecrit_sous_champ(zone, {debut, largeur}, txt::pad_right(txt::left(valeur, largeur), largeur));
  };
  // The chooser answers the chosen value; a request left as it was (no chooser) is no choice.
  auto liste = [&](int genre, const std::string& actuel) -> std::optional<std::string> {
    const std::string demande = std::to_string(genre) + ":" + actuel;
    g.texte_travail = demande;
    CAISSE::montre_ecran_enregistre("crirap");
    const std::string r = g.texte_travail;
    // Cleared after reading, since charge looks for its opening requests in the same global.
    g.texte_travail.clear();
    if (r == demande || txt::trim(r).empty()) return std::nullopt;
    return r;
  };

  switch (code) {
    case 2: {
      const auto r = demande_form29("Entrez la désignation de l'article (Max 40 caractères) ?|" + txt::trim(a.designation), 129);
      if (!r) return;
      cellule = *r;
      modifie = [v = *r](enr_article& x, enr_article_ext&) { x.designation = txt::pad_right(txt::left(v, 40), 40); };
      break;
    }
    case 3: {
      const auto r = demande_form29(
          "Entrez la Référence alphanumérique (Max: 15 caractères) ? (Attention, les doublons ne sont pas contrôlés "
          "dans cette saisie)| " + txt::trim(lit_sous_champ(a.zone_infos, infos_article::code_alpha)),
          129);
      if (!r) return;
      cellule = *r;
      modifie = [&, v = *r](enr_article& x, enr_article_ext&) { champ(x.zone_infos, 85, 15, v); };
      break;
    }
    case 9: case 10: case 11: case 12: case 13: {
      // Codes 9 to 13 are five zones of 30 characters, so the fifth starts at 30 * 4 + 1 = 121,
      // where this mark stands. When it is present, all five are refused, not just the fifth.
      if (txt::mid(e.zone_complement, 121, 8) == "#BILLET#") {
        message("Vous n'etes pas autorisé à modifier les zones de billets !");
        return;
      }
      const int debut = 30 * (code - 9) + 1;
      const auto r = demande_form29("Entrez la valeur pour " + txt::left(g.descripteurs_colonnes[static_cast<size_t>(code)], 20) +
                                        " ?|" + txt::trim(txt::mid(e.zone_complement, debut, 30)),
                                    129);
      if (!r) return;
      cellule = *r;
      modifie = [&, v = *r, debut](enr_article&, enr_article_ext& x) { champ(x.zone_complement, debut, 30, v); };
      break;
    }
    case 29: {
      const auto r = demande_form29("Info conditionnement ?|" + txt::trim(txt::mid(e.zone_complement, 210, 10)), 129);
      if (!r) return;
      cellule = *r;
      modifie = [&, v = *r](enr_article&, enr_article_ext& x) { champ(x.zone_complement, 210, 10, v); };
      break;
    }
    case 32: case 33: case 34: case 35: case 36: {
      // These lines are stored in the notes file, so an article without a note record has nothing
      // to edit. Each line takes 40 characters: code 34 starts at 40 * 2 + 1 = 81.
      if (a.no_memo_notes == 0 || !bbignote::ouvre_notes_articles()) return;
      recfile::File& notes = bbignote::fichier_notes_articles();
      const int debut = 40 * (code - 32) + 1;
      const std::string actuel =
          a.no_memo_notes + 1 <= notes.count() ? enr_memo_long::read(notes, a.no_memo_notes + 1).texte : "";
      const auto r = demande_form29("Zone de détail ?|" + txt::trim(txt::mid(actuel, debut, 40)), 129);
      if (!r) return;
      {
        // The note is read again under the lock and one line of it is replaced, so changes made to
        // the other lines while the question was open are kept. The padding to 2000 makes sure the
        // position exists in a short or new text.
        auto verrou = notes.lock();
        if (!verrou.owns()) {
          message("Le fichier des notes est occupé par un autre poste, la ligne n'est pas modifiée.");
          return;
        }
        enr_memo_long m = a.no_memo_notes + 1 <= notes.count() ? enr_memo_long::read(notes, a.no_memo_notes + 1)
                                                              : enr_memo_long{};
        m.texte = txt::pad_right(m.texte, 2000);
        champ(m.texte, debut, 40, *r);
        if (!m.write(notes, a.no_memo_notes + 1)) {
          message("La ligne de détail n'a pas pu être écrite.");
          return;
        }
      }
      g1.set_text_matrix(ligne, colonne, *r);
      return;
    }
    case 38: {
      const auto r = demande_form29("Nb de points de fidélité attribués ?|" + std::to_string(a.points_fidelite), 129);
      if (!r) return;
      // The field has 16 bits, so the number is rounded and then limited: an entry of 40000 is
      // stored as 32767 and does not wrap to a negative number.
      const long points = std::clamp<long>(std::lround(txt::valeur_saisie(*r)), -32768, 32767);
      cellule = std::to_string(points);
      modifie = [points](enr_article& x, enr_article_ext&) { x.points_fidelite = static_cast<int16_t>(points); };
      break;
    }
    case 6: case 7: {
      const auto v = nombre(code == 6 ? "Entrez le prix d'achat ?" : "Entrez le prix de vente ?",
                            montant_form29(code == 6 ? a.prix_achat : a.prix_vente), false);
      if (!v) return;
      modifie = [code, p = *v](enr_article& x, enr_article_ext&) { (code == 6 ? x.prix_achat : x.prix_vente) = p; };
      break;
    }
    case 22: {
      if (!nombre("Entrez la quantité mini souhaitée en stock ?",
                  montant_form29(txt::val(lit_sous_champ(a.zone_infos, infos_article::stock_mini))), false))
        return;
      modifie = [&, v = cellule](enr_article& x, enr_article_ext&) { champ(x.zone_infos, 60, 10, v); };
      break;
    }
    case 27: case 28: case 30: {
      // Start and width in zone_complement: 27 takes 264 to 272, 28 takes 255 to 263 just before
      // it, and 30 takes 220 to 229. Code 28 is written with two decimals whatever the amount
      // format; code 30 proposes its stored text unformatted.
      const int debut = code == 27 ? 264 : code == 28 ? 255 : 220;
      const int largeur = code == 30 ? 10 : 9;
      const std::string stocke = txt::mid(e.zone_complement, debut, largeur);
      const char* question = code == 27   ? "Entrez le montant de la redevance ?"
                             : code == 28 ? "Entrez le montant de la comission (sans mettre le signe %) ?"
                                          : "Prix par unité (Kg, Mètre,...) ?";
      if (!nombre(question, code == 30 ? txt::trim(stocke) : montant_form29(txt::val(stocke)), code == 28)) return;
      modifie = [&, v = cellule, debut, largeur](enr_article&, enr_article_ext& x) {
        champ(x.zone_complement, debut, largeur, v);
      };
      break;
    }
    case 4: {
      const auto r = liste(1, txt::left(a.code_famille, 1));
      if (!r) return;
      // The stored family is the letter and one blank, two characters in all, whatever else the
      // chooser returned.
      const std::string famille = txt::left(*r, 1) + " ";
      cellule = famille;
      modifie = [famille](enr_article& x, enr_article_ext&) { x.code_famille = famille; };
      break;
    }
    case 5: case 8: {
      const bool categorie = code == 5;
      const auto r = liste(categorie ? 6 : 3, categorie ? lit_sous_champ(a.zone_infos, infos_article::categorie)
                                                          : lit_sous_champ(a.zone_infos, infos_article::fournisseur));
      if (!r) return;
      cellule = *r;
      modifie = [&, v = *r, categorie](enr_article& x, enr_article_ext&) {
        champ(x.zone_infos, categorie ? 70 : 20, categorie ? 15 : 40, v);
      };
      break;
    }
    case 31: {
      const auto r = liste(4, lit_sous_champ(e.zone_complement, complement_article::unite));
      if (!r) return;
      cellule = *r;
      modifie = [&, v = *r](enr_article&, enr_article_ext& x) { champ(x.zone_complement, 201, 9, v); };
      break;
    }
    case 40: {
      const auto r = liste(5, lit_sous_champ(e.zone_options, options_article::couleur_touche));
      if (!r) return;
      const std::string chiffre = txt::left(*r, 1);
      modifie = [&, chiffre](enr_article&, enr_article_ext& x) { champ(x.zone_options, 10, 1, chiffre); };
      // Saved here and not at the common end, because the cell has to show the palette colour and
      // must stay without text.
      if (!GES_ART::enregistre_article(k, modifie)) {
        message("La fiche de l'article n'a pas pu être écrite, elle n'est pas modifiée.");
        return;
      }
      g1.set_cell_back_colour(ligne, colonne, blanc_form29);
      g1.set_cell_back_colour(ligne, colonne, CAISSE::couleur_palette(static_cast<int>(txt::val(chiffre))));
      return;
    }
    case 39: {
      message("ON|Voulez vous préciser une quantité (Mètre, poids, litre,...) lors de la vente de cet article ?", 4);
      // 6 is the answer Yes; any other reply stores "0", so this question has no way to leave the
      // old setting untouched.
      const bool oui_reponse = g.msg_reponse == 6;
      cellule = oui_reponse ? "Oui" : "Non";
      modifie = [&, oui_reponse](enr_article&, enr_article_ext& x) { champ(x.zone_complement, 200, 1, oui_reponse ? "1" : "0"); };
      break;
    }
    default:
      message("Cette zone n'est pas modifiable manuellement");
      return;
  }
  // The record is written first and the cell follows, so a failed write leaves the old value on
  // the screen.
  if (!GES_ART::enregistre_article(k, modifie)) {
    message("La fiche de l'article n'a pas pu être écrite, elle n'est pas modifiée.");
    return;
  }
  g1.set_cell_back_colour(ligne, colonne, blanc_form29);
  g1.set_text_matrix(ligne, colonne, cellule);
}

// ---- Bulk price change -----------------------------------------------------------------------

void form29::valide_tarifs() {
  g.msg_texte = "Confirmez l'application de la modification des tarifs, les fiches seront définitivement modifiées ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;
  g.titre_dialogue = "#V#";
  change_tarifs(true);
}

// Computes new sale prices for the articles in the grid. As a preview it changes cells and writes
// nothing; with `applique` it writes the articles and, if ticked, their multi-stock lines and
// special tariffs. A failed article is noted and the loop goes on, so the change can be partly
// done, which the final message reports.
void form29::change_tarifs(bool applique) {
  const double pourcentage = txt::valeur_saisie(txt::trim(Text2.text()));
  const int arrondi = std::max(0, Combo2.list_index());
  // A change of -150 % would turn 10.00 into -5.00, so it is refused. Rounding choice 5 is exempt
  // from this test.
  if (pourcentage < -100 && arrondi != 5) {
    message("Une baisse de plus de 100 % donnerait des prix négatifs : entrez un pourcentage compris entre -100 et "
            "plus.");
    return;
  }
  const int cachee = static_cast<int>(txt::val(Label11.caption()));
  // The price column is found by its header text, so that title must match exactly. Without it
  // even the final change is refused, since the results could not be shown.
  int colonne_prix = -1;
  for (int j = 0; j < g1.cols() && colonne_prix < 0; ++j)
    if (g1.text_matrix(0, j) == "Px Vente TTC") colonne_prix = j;
  if (colonne_prix < 0) {
    message("Pas de zone prix de vente trouvée dans le tableau, changez de tableau !");
    return;
  }
  const int decimales = decimales_form29();
  const double fixe = txt::valeur_saisie(txt::trim(Text3.text()));
  auto prix = [&](double ancien) { return ga::nouveau_prix(ancien, pourcentage, arrondi, fixe, decimales); };
  // The order of the tests matters: the file is opened last, when the change is real and the box
  // is ticked. If it does not open, the multi-stock prices are left out and the articles are still
  // changed.
  const bool multistock = applique && Check5.value() != 0 && CAISSE::ouvre_multistock();
  const bool multitarif = applique && Check6.value() != 0 &&
                          txt::val(txt::left(CAIS_INI::lit_parametre(parametre_multi_tarif), 2)) != 0 &&
                          modiutarffi::ouvre_tarifs_articles();
  std::vector<std::string> erreurs;
  recfile::File& articles = gesart::fichier_articles();

  for (int r = 1; r < g1.rows(); ++r) {
    const int32_t k = static_cast<int32_t>(txt::val(g1.text_matrix(r, cachee)));
    if (k <= 0 || k + 1 > articles.count()) continue;
    const enr_article a = enr_article::read(articles, k + 1);
    const std::string reference = txt::trim(a.reference);
    // The preview starts from the price in the file, not from the cell, so trying several
    // percentages in a row does not add them up.
    if (!applique) {
      g1.set_text_matrix(r, colonne_prix, montant_form29(prix(a.prix_vente)));
      g1.set_cell_back_colour(r, colonne_prix, orange_apercu);
      continue;
    }
    // From the price in the file, re-read under its lock.
    double nouveau = 0;
    int32_t tete_stock = 0, tete_tarif = 0;
    // The chain heads are taken in the same access as the price, so they belong to the record just
    // written. As the price comes from the file, validating twice applies the percentage twice:
    // 100 with 10 % becomes 110, then 121.
    if (!GES_ART::enregistre_article(k, [&](enr_article& x, enr_article_ext&) {
          nouveau = prix(x.prix_vente);
          x.prix_vente = nouveau;
          tete_stock = x.premier_multistock;
          tete_tarif = x.premier_tarif;
        })) {
      erreurs.push_back(reference + " : fiche non écrite");
      // An article that could not be written keeps its multi-stock and special tariff prices too,
      // so they do not drift apart from it.
      continue;
    }
    g1.set_text_matrix(r, colonne_prix, montant_form29(nouveau));
    g1.set_cell_back_colour(r, colonne_prix, vert_applique);

    if (multistock) {
      recfile::File& multi = CAISSE::fichier_multistock();
      if (tete_stock < 0 || tete_stock > tete_multistock_max) tete_stock = 0;
      // The lock is held for the whole chain of this article and released at the end of the block.
      // If it was not obtained, the first line reports the failure and ends the chain; an article
      // without lines reports nothing.
      auto verrou = multi.lock();
      bool boucle = false;
      const auto suivant = [&](int32_t n) { return enr_mouvement_stock::read(multi, n + 1).poste_ou_suivant; };
      // Line n is record n + 1, so the highest valid number is count() - 1. chaine follows the
      // links through `suivant` and sets `boucle` when they come back on themselves, which is
      // reported after the loop.
      for (int32_t n : ga::chaine(tete_stock, static_cast<int32_t>(multi.count() - 1), suivant, boucle)) {
        enr_mouvement_stock m = enr_mouvement_stock::read(multi, n + 1);
        m.prix_mouvement = prix(m.prix_mouvement);
        if (!verrou.owns() || !m.write(multi, n + 1)) {
          erreurs.push_back(reference + " : multi-stock non écrit");
          break;
        }
      }
      if (boucle) erreurs.push_back(reference + " : la chaîne des multi-stocks est endommagée (elle boucle)");
    }
    if (multitarif) {
      recfile::File& tarifs = modiutarffi::fichier_tarifs_articles();
      bool boucle = false;
      const auto suivant = [&](int32_t n) { return enr_tarif_article::read(tarifs, n + 1).suivant; };
      for (int32_t n : ga::chaine(tete_tarif, static_cast<int32_t>(tarifs.count() - 1), suivant, boucle)) {
        if (!modiutarffi::change_ligne(n, [&](enr_tarif_article& t) {
              // A line without a tariff name is rewritten with its price unchanged.
              if (!txt::trim(t.nom_tarif).empty()) t.prix = prix(t.prix);
            })) {
          erreurs.push_back(reference + " : tarif spécial non écrit");
          break;
        }
      }
      if (boucle) erreurs.push_back(reference + " : la chaîne des tarifs spéciaux est endommagée (elle boucle)");
    }
  }
  Frame1.set_visible(false);
  // Each file is closed if this run opened it, after the last article, because the loop uses both
  // throughout.
  if (multistock) CAISSE::ferme_multistock();
  if (multitarif) modiutarffi::fichier_tarifs_articles().close();
  if (!erreurs.empty()) {
    std::string texte = "Certaines modifications n'ont pas été faites :";
    // At most ten failures are listed, to keep the message box readable.
    for (size_t i = 0; i < erreurs.size() && i < 10; ++i) texte += "\r\n" + erreurs[i];
    message(texte);
  }
}

// ---- Exports -----------------------------------------------------------------------------------

void form29::exporte_liste() {
  if (echange_) {
    export_echange();
    return;
  }
  if (tronquee_) {
    message("ON|La liste affichée est tronquée, voulez vous exporter la liste complète des article ?", 4);
    if (g.msg_reponse == 6) {
      exporte_articles_complet();
      return;
    }
  }
  g.format_export_ref = "REF_EXP_ARTICLES";
  g.titre_dialogue = "Export_articles.txt";
  tableau_module::exporte_tableau(*this, nb_colonnes(), nb_colonnes() + 1, "");
}

// Exports from the file and not from the grid, with the same columns but in file order. The
// filters and options are not applied; erased articles are left out.
void form29::exporte_articles_complet() {
  g.format_export_ref = "REF_EXP_ARTICLES";
  g.titre_dialogue = "Export_articles.txt";
  ui::the<Form7>().show_modal();
  const std::string chemin = txt::trim(g.msg_texte);
  if (chemin.empty()) return;
  // The dialog leaves the chosen format in this global: character 4 is the separator, 5 the quote
  // and 6 is "1" when a title line is wanted. A blank quote is trimmed away, so the values are
  // then written bare.
  const std::string separateur = txt::mid(g.format_export_ref, 4, 1);
  const std::string guillemet = txt::trim(txt::mid(g.format_export_ref, 5, 1));
  const int pointeur = mouse_pointer();
  set_mouse_pointer(ui::vbHourglass);

  std::string texte;
  auto ecrit = [&](const std::vector<std::string>& valeurs) {
    std::string l;
    // The separator follows every value, the last one included, so a line of 8 columns has 8
    // separators.
    for (const std::string& v : valeurs) l += guillemet + v + guillemet + separateur;
    texte += cp1252::encode(l) + "\r\n";
  };
  if (txt::mid(g.format_export_ref, 6, 1) == "1") {
    std::vector<std::string> titres;
    for (int j = 0; j < nb_colonnes(); ++j) titres.push_back(txt::trim(g1.text_matrix(0, j)));
    ecrit(titres);
  }
  recfile::File& articles = gesart::fichier_articles();
  recfile::File& complements = gesart::fichier_articles_ext();
  bbignote::ouvre_notes_articles();
  recfile::File& notes = bbignote::fichier_notes_articles();
  const long nombre = std::min<long>(rec::get(articles.read(1), &enr_article::nb_fiches), articles.count() - 1);
  int lignes = 0;
  for (long k = 1; k <= nombre; ++k) {
    const enr_article a = enr_article::read(articles, k + 1);
    if (txt::starts_with(a.designation, "(NUL)")) continue;
    const enr_article_ext e = enr_article_ext::read(complements, k + 1);
    std::string note;
    if (a.no_memo_notes > 0 && a.no_memo_notes + 1 <= notes.count()) note = enr_memo_long::read(notes, a.no_memo_notes + 1).texte;
    std::vector<std::string> valeurs;
    for (int code : codes_) {
      std::string v = ga::valeur_cellule(code, a, e, note);
      valeurs.push_back(CAISSE::remplace_separateurs(v));
    }
    ecrit(valeurs);
    ++lignes;
  }
  // The text is built completely before it is written, so the chosen file is not touched while the
  // articles are still being read.
  const bool ok = sys::write_file_synced(chemin, texte);
  set_mouse_pointer(pointeur);
  message(ok ? std::to_string(lignes) + " fiches exportées !" : erreur_export_form29);
}

// Lists the references in the order of the grid. It stops at lignes_, before the dashes and
// totals, and reads the reference from the record because the grid's first column depends on the
// edition.
std::vector<std::string> form29::references() const {
  std::vector<std::string> r;
  recfile::File& articles = gesart::fichier_articles();
  for (int i = 1; i <= lignes_; ++i) {
    const long k = static_cast<long>(txt::val(g1.text_matrix(i, nb_colonnes() + 1)));
    if (k > 0 && k + 1 <= articles.count()) r.push_back(txt::trim(enr_article::read(articles, k + 1).reference));
  }
  return r;
}

void form29::export_echange() {
  message("Confirmez la génération du fichier 'InterSites' ?\r\n\r\n >  Bureau : Sur le bureau\r\n"
          " >  Clé USB : Sur une clé ou un disque externe.\r\n\r\n"
          "Le nom du fichier sera : Export_articles_echanges.dax#MKM#016:Bureau>0|058:Clé Usb>1|",
          -4);
  // The two buttons answer "0" for the desktop and "1" for a chosen path; any other answer ends
  // the export with the form still open.
  const std::string choix = txt::trim(g.msg_texte);
  std::string chemin;
  if (choix == "0") {
    chemin = revenddddd::dossier_special(revenddddd::dossier_bureau) + "/" + echange_articles::nom_fichier;
  } else if (choix == "1") {
    g.format_export_ref = "REF_EXP_ECHANG";
    g.titre_dialogue = echange_articles::nom_fichier;
    ui::the<Form7>().show_modal();
    chemin = txt::trim(g.msg_texte);
    if (chemin.empty()) return;
    const std::string fin = txt::lcase(txt::right(chemin, 4));
    // A .txt or .xls ending is cut off and .dax is added if it is not there: "liste.txt" and
    // "liste" both become "liste.dax", and "liste.dax" stays as it is.
    if (fin == ".txt" || fin == ".xls") chemin = txt::left(chemin, txt::len(chemin) - 4);
    if (txt::lcase(txt::right(chemin, 4)) != ".dax") chemin += ".dax";
  } else {
    return;
  }

  const int pointeur = mouse_pointer();
  set_mouse_pointer(ui::vbHourglass);
  int fiches = 0;
  bool ok = echange_articles::ecrit_articles(chemin, references(), fiches);
  if (ok && txt::val(CAIS_INI::lit_parametre(parametre_echange_touches)) != 0) {
    // The quick keys and categories go beside the article file, where the import looks for them.
    const int p = txt::instr_rev(chemin, "/");
    // p counts from 1 and points at the last "/", so the folder keeps its slash: for
    // "E:/dos/a.dax" p is 7 and the folder is "E:/dos/". Without a slash it is empty and the two
    // files get bare names.
    const std::string dossier = p > 0 ? txt::left(chemin, p) : "";
    // The categories are written after the keys have succeeded. A failure of either counts as a
    // failed export, even though the article file is already there.
    ok = echange_articles::ecrit_touches(dossier + echange_articles::nom_touches) &&
         echange_articles::ecrit_categories(dossier + echange_articles::nom_categories);
  }
  set_mouse_pointer(pointeur);
  if (!ok) {
    message(erreur_export_form29);
    return;
  }
  message(std::to_string(fiches) + " fiches exportées, copiez le fichier\r\n\r\n'Export_articles_echange'\r\n\r\n"
                                   "sur une clé ou envoyez le par e-mail à votre correspondant !");
  // Closing after a success also ends the exchange mode through unload_event. After a failure the
  // form stays open, so the export can be tried again with the same list.
  unload();
}
