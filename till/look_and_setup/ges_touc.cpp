/*
 * Lays out and edits the till's quick keys: twenty family keys at the left choose a family, whose
 * keys then fill the right side. The choice travels through the shared g: g.famille_touches names
 * the key file, g.decalage_page_touches the first key shown, and charge_mt reads that file and
 * paints each key through g.fiche_article. A view is therefore changed by setting these values
 * first and calling charge_mt after. The same path serves the sub-categories and the time-of-day
 * buttons, under other file names. The bulk commands write the key files directly, after a
 * confirmation.
 */
#include "till/look_and_setup/ges_touc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/polices_touches.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/print/printer.h"
#include "till/look_and_setup/touches_editeur.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

// A page is 24 keys, three columns of eight; a wide screen shows 48, so both pages at once and no
// page switching.
constexpr int touches_page_ges_touc = 24;
constexpr int touches_large_ges_touc = 48;
constexpr int switch_horaires_ges_touc = 192;
constexpr int gauche_fin_large_ges_touc = 18900;
// Left in g.etat_touches[4] by actualise_tarifs just before the form closes; the next load clears
// the whole array.
constexpr int demande_reouverture_ges_touc = 98;

constexpr ui::FontDef police_ges_touc = {"Arial", 9.75, true};
constexpr ui::FontDef aide_ges_touc = {"Arial", 7, false};
constexpr ui::Style texte_ges_touc{.transparent = true, .word_wrap = true};
constexpr ui::Style legende_ges_touc{.alignment = ui::vbCenter, .transparent = true, .word_wrap = true};
constexpr ui::Style face_ges_touc{.stretch = true};
constexpr ui::Style cache_ges_touc{.visible = false};

// The top left of quick key i on a page.
int gauche_touche_ges_touc(int i, int large) { return 10240 + (i / 8) * (1650 - 30 * large); }
// Keys run down columns of eight. Key 9 is the second of the second column: top 1740 + 960 = 2700,
// left 10240 + 1650 = 11890, or 11860 on a wide screen, where columns stand 30 closer.
int haut_touche_ges_touc(int i) { return 1740 + 960 * (i % 8); }

// The fonts panel's top left: top 2040, centred on 7680.
constexpr int panneau_x = 7680 - 10815 / 2, panneau_y = 2040;

// Bar buttons of the screen and where they stand (the panels' own inside their panels).
struct PlaceBouton_ges_touc {
  int index, gauche, haut;
};
constexpr std::array<PlaceBouton_ges_touc, 19> places_boutons_ges_touc = {{
    {0, 5280, 600},    {1, 6480, 600},    {3, 5280, 1740},   {4, 6480, 1740},   {5, 5280, 2880},
    {6, 6480, 2880},   {7, 5280, 4020},   {8, 6480, 4020},   {9, 5280, 5160},   {16, 6480, 5160},
    {17, 11760, 9720}, {18, 12960, 9720}, {2, 14160, 9720},
    {10, panneau_x + 8280, panneau_y + 4920}, {11, panneau_x + 9480, panneau_y + 4920},
    {12, 330, 8400},   {13, 1440, 8400},  {14, 2550, 8400},  {15, 3660, 8400},
}};

// Entry n describes button n in its first three digits, and visualise_sous_categorie picks entry
// 18 by position, so new buttons go at the end. Each also needs a place in places_boutons_ges_touc
// and a case in bt_prog_Click.
constexpr std::array<const char*, 19> boutons_ges_touc = {
    "000:050:Police", "001:064:Macros",   "002:108:Fin",       "003:129:Annuler", "004:133:Effacer",
    "005:060:Dessiner", "006:123:S. Categ", "007:014:Liste",   "008:046:Articles", "009:127:Recherc",
    "010:124:Valider", "011:129:Annuler", "012:108:Fin",       "013:133:Effacer", "014:131:Créer",
    "015:051:Visu",    "016:165:Actualise", "017:185:Horaires", "018:215:Switch",
};

const std::vector<ControlDef>& ecran_ges_touc() {
  static const std::vector<ControlDef> table = [] {
    std::vector<ControlDef> t = {
        {"Label1", 0, Kind::label, 8430, 180, 6645, 315, "", {"Arial", 12, true}, "", texte_ges_touc},
        {"List1", 0, Kind::list_box, 120, 210, 4905, 6180, "", police_ges_touc, "", {.sorted = true}},
        {"Text1", 0, Kind::label, 0, 0, 600, 255, "", {}, "", cache_ges_touc},
    };
    for (int i = 0; i < 10; ++i)
      t.push_back({"btrafff", i, Kind::image, 8430, 720 + 500 * i, 1365, 645, "", {}, "", face_ges_touc});
    // All 48 keys are defined even on a normal screen, those from 24 on hidden, so loops over
    // touches_large_ges_touc can set fonts without testing the width.
    for (int i = 0; i < touches_large_ges_touc; ++i) {
      const int x = gauche_touche_ges_touc(i, 0), y = haut_touche_ges_touc(i);
      const ui::Style montre = i < touches_page_ges_touc ? face_ges_touc : ui::Style{.visible = false, .stretch = true};
      const ui::Style legende = i < touches_page_ges_touc
                                    ? legende_ges_touc
                                    : ui::Style{.visible = false, .alignment = ui::vbCenter, .transparent = true,
                                                .word_wrap = true};
      t.push_back({"btraf", i, Kind::image, x, y, 1635, 960, "", {}, "", montre});
      t.push_back({"btrap", i, Kind::label, x + 60, y + 330, 1515, 255, "", police_ges_touc, "", legende});
    }
    for (int j = 0; j < 20; ++j) {
      const int x = 150 + 1600 * (j % 5), y = 6510 + 960 * (j / 5);
      t.push_back({"btt_fam", j, Kind::image, x, y, 1605, 945, "", {}, "", face_ges_touc});
      t.push_back({"btt_rap", j, Kind::label, x + 60, y + 60, 1545, 795, "", police_ges_touc, "", legende_ges_touc});
    }
    const char* aides[] = {
        "Cliquez sur un des fonds à gauche et cliquez ensuite sur la touche rapide pour l'attribuer à cette touche",
        "Cliquez dans la liste sur l'article à attribuer au bouton puis cliquez sur la touche rapide choisie.",
        "Bouton gauche pour afficher les boutons rapides correspondant, bouton droit pour modifier le nom du bouiton.",
        "Bouton droit pour modifier le bouton rapide, libellé, graphique,..",
    };
    for (int k = 0; k < 4; ++k)
      t.push_back({"Label2", k, Kind::label, 8280, 6000 + 1020 * k, 1900, 1000, aides[k], aide_ges_touc, "",
                   texte_ges_touc});
    // The sub-category panel, hidden until "S. Categ".
    t.push_back({"Frame1", 0, Kind::frame, 120, 60, 4905, 9600, "Gestion des Sous catégories", police_ges_touc, "",
                 cache_ges_touc});
    t.push_back({"List2", 0, Kind::list_box, 330, 480, 3885, 5670, "", police_ges_touc});
    const char* aides_panneau[] = {
        "Cliquez une fois pour sélectionner la catégorie a déposer sur un des boutons à droite. Lorsque vous "
        "cliquerez sur ce bouton dans la caisse la nouvelle sous-catégorie sera appelée.",
        "Cliquez deux fois dans la liste pour appeler le détail de cette sous-catégorie à droite ou cliquez sur le "
        "bouton 'Visu'. ",
        "Vous pourrez ensuite déposer des articles sur cette sous-categorie ou l'appel à une autre sous catégorie.",
    };
    for (int k = 0; k < 3; ++k)
      t.push_back({"Label3", k, Kind::label, 330, 6240 + 720 * k, 4500, 660, aides_panneau[k], aide_ges_touc, "",
                   texte_ges_touc});
    // The fonts panel, hidden until "Police".
    const int x = panneau_x, y = panneau_y;
    t.push_back({"Frame2", 0, Kind::frame, x, y, 10815, 6195, "Choix de la police pour les touches et boutons",
                 police_ges_touc, "", cache_ges_touc});
    // Each text comes with left, top, width and height measured from the panel's corner, added to
    // x and y below. The first lands at 2273 + 240 = 2513 and 2040 + 300 = 2340. load attaches
    // exactly eight Label6 to the panel, so a ninth text needs that loop changed too.
    const std::pair<const char*, std::array<int, 4>> textes_panneau[] = {
        {"Choisissez la police, la taille et la couleur du texte pour les boutons et cliquez sur 'Valider'",
         {240, 300, 10300, 285}},
        {"Cliquez sur annuler pour sortir sans changement", {240, 660, 10300, 285}},
        {"Touches famille", {240, 1080, 4900, 285}},
        {"Boutons rapides dans la partie droite", {5640, 1080, 4900, 285}},
        {" Police", {240, 3000, 1140, 285}},
        {" Taille", {240, 3480, 1140, 285}},
        {" Police", {5640, 3000, 1140, 285}},
        {" Taille", {5640, 3480, 1140, 285}},
    };
    int k = 0;
    for (const auto& [texte, p] : textes_panneau)
      t.push_back({"Label6", k++, Kind::label, x + p[0], y + p[1], p[2], p[3], texte, police_ges_touc, "",
                   texte_ges_touc});
    t.insert(t.end(), {
        {"fond_fam", 0, Kind::image, x + 240, y + 1500, 1635, 960, "", {}, "", face_ges_touc},
        {"lib_fam", 0, Kind::label, x + 300, y + 1680, 1515, 600, "Exemple de texte", police_ges_touc, "",
         legende_ges_touc},
        {"Picture2", 0, Kind::picture_box, x + 2100, y + 1500, 1215, 1380},
        {"Combo3", 0, Kind::combo_box, x + 1440, y + 2940, 3600, 315, "", police_ges_touc},
        {"Combo4", 0, Kind::combo_box, x + 1440, y + 3420, 1500, 315, "", police_ges_touc},
        {"fond_rap", 0, Kind::image, x + 5640, y + 1500, 1635, 960, "", {}, "", face_ges_touc},
        {"lib_rap", 0, Kind::label, x + 5700, y + 1680, 1515, 600, "Exemple de texte", police_ges_touc, "",
         legende_ges_touc},
        {"Picture1", 0, Kind::picture_box, x + 7500, y + 1500, 1215, 1380},
        {"Combo1", 0, Kind::combo_box, x + 6840, y + 2940, 3600, 315, "", police_ges_touc},
        {"Combo2", 0, Kind::combo_box, x + 6840, y + 3420, 1500, 315, "", police_ges_touc},
        // The masks of the time-of-day buttons.
        {"masque", 0, Kind::picture_box, 10015, 5600, 12285, 3885, "", {}, "", cache_ges_touc},
        {"masque", 1, Kind::picture_box, 15135, 1685, 11985, 7695, "", {}, "", cache_ges_touc},
    });
    for (const PlaceBouton_ges_touc& b : places_boutons_ges_touc)
      bouton_prog::ajoute_place_bouton(t, b.index, b.gauche, b.haut);
    return t;
  }();
  return table;
}

// A size of the size lists, in the amount format ("8.00").
std::string taille_liste_ges_touc(double t) {
  return money::text(t, CAISSE::decimales_format(g.format_montant));
}

}  // namespace

// Label and picture of a quick key share their handlers, because the label lies over the picture
// and the mouse may land on either. The same goes for the three controls that make up a bar
// button.
ges_touc::ges_touc() : ui::Form("ges_touc") {
  btt_rap.on_mouse_down = [this](int i, const ui::MouseArgs& m) { btt_rap_MouseDown(i, m); };
  btrap.on_click = [this](int i) { btrap_Click(i); };
  btraf.on_click = [this](int i) { btrap_Click(i); };
  btrap.on_mouse_down = [this](int i, const ui::MouseArgs& m) { btrap_MouseDown(i, m); };
  btraf.on_mouse_down = [this](int i, const ui::MouseArgs& m) { btrap_MouseDown(i, m); };
  // A window gives a click after a right button's release too: it is not a left click on the key.
  auto relache = [this](int, const ui::MouseArgs& m) { clic_droit_ = m.button == ui::vbRightButton; };
  btrap.on_mouse_up = relache;
  btraf.on_mouse_up = relache;
  btrafff.on_click = [this](int i) { btrafff_Click(i); };
  List1.on_click = [this] { List1_Click(); };
  List2.on_click = [this] { List2_Click(); };
  List2.on_dbl_click = [this] { List2_DblClick(); };
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  im_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
  Combo1.on_click = [this] { lib_rap.set_font_name(Combo1.text()); };
  Combo2.on_click = [this] { lib_rap.set_font_size(txt::val(Combo2.text())); };
  Combo3.on_click = [this] { lib_fam.set_font_name(Combo3.text()); };
  Combo4.on_click = [this] { lib_fam.set_font_size(txt::val(Combo4.text())); };
  Picture1.on_mouse_down = [this](const ui::MouseArgs& m) {
    // point gives -1 when the position is outside the picture; the sample then keeps its colour.
    // The sample's text colour is also where valide_polices takes the colour from.
    if (const int32_t c = Picture1.point(m.x, m.y); c != -1) lib_rap.set_fore_colour(c);
  };
  Picture2.on_mouse_down = [this](const ui::MouseArgs& m) {
    if (const int32_t c = Picture2.point(m.x, m.y); c != -1) lib_fam.set_fore_colour(c);
  };
}

int ges_touc::nombre_touches() const {
  return g.mode_ecran_large == 1 ? touches_large_ges_touc : touches_page_ges_touc;
}

void ges_touc::load() {
  set_caption("Gestion des touches rapides");
  apply(ecran_ges_touc());
  // Kept as 0 or 1 because it is multiplied into widths and column steps: the title is 6645 wide,
  // or 6645 + 5130 = 11775 on a wide screen.
  const int large = g.mode_ecran_large == 1 ? 1 : 0;
  // 1. Place, theme, title; "Fin" at the right of a wide screen.
  etape([&] { gesecra::plein_ecran_large(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  Label1.set_width(6645 + 5130 * large);
  if (large) bt_prog[2].set_left(gauche_fin_large_ges_touc);
  // The panels' members stand and show with their panel.
  auto tient = [](ui::Frame& panneau, std::initializer_list<ui::Control*> membres) {
    for (ui::Control* c : membres) c->set_holder(&panneau);
  };
  tient(Frame1, {&List2, &Label3[0], &Label3[1], &Label3[2]});
  tient(Frame2, {&fond_rap, &lib_rap, &fond_fam, &lib_fam, &Picture1, &Picture2, &Combo1, &Combo2, &Combo3, &Combo4});
  for (int k = 0; k < 8; ++k) Label6[k].set_holder(&Frame2);
  for (int b : {12, 13, 14, 15}) tient(Frame1, {&bt_prog[b], &im_prog[b], &li_prog[b]});
  for (int b : {10, 11}) tient(Frame2, {&bt_prog[b], &im_prog[b], &li_prog[b]});

  // 2-3. The fonts panel's palettes and samples, the captions' fonts.
  etape([&] {
    const pic::Picture palette = images::charge_image("kq_img_094.gif");
    Picture1.set_picture(palette);
    Picture2.set_picture(palette);
  });
  etape([&] {
    fond_rap.set_picture(ressources().bt_fonc[46].picture());
    fond_fam.set_picture(ressources().bt_fonc[46].picture());
  });
  // An empty name or a size of 0 leaves the font given by the table; the colour is set in every
  // case, since 0 is a valid colour, black.
  auto polices = [](ui::Label& l, const std::string& nom, double taille, int32_t couleur) {
    etape([&] { if (!nom.empty()) l.set_font_name(nom); });
    etape([&] { if (taille > 0) l.set_font_size(taille); });
    l.set_fore_colour(couleur);
  };
  for (int i = 0; i < touches_large_ges_touc; ++i)
    polices(btrap[i], g.police_touches, g.taille_police_touches, g.couleur_police_touches);
  polices(lib_rap, g.police_touches, g.taille_police_touches, g.couleur_police_touches);
  for (int j = 0; j < 20; ++j) polices(btt_rap[j], g.police_familles, g.taille_police_familles, g.couleur_police_familles);
  polices(lib_fam, g.police_familles, g.taille_police_familles, g.couleur_police_familles);

  // 4. The bar; "Switch" waits for a sub-category. Without a macro root a placed macro would
  // be typed as an article code at the till: no "Macros" then.
  for (const char* b : boutons_ges_touc) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([&] { bouton_prog::cache_bouton_prog(*this, "018"); });
  if (txt::trim(g.prefixe_macro_touche).empty()) etape([&] { bouton_prog::cache_bouton_prog(*this, "001"); });

  // 5. The sub-categories.
  etape([&] { remplit_sous_categories(); });

  // 6-7. The page's keys.
  for (int i = 0; i < touches_large_ges_touc; ++i) {
    const bool montree = i < nombre_touches();
    // The places depend on the width, so the picture moves first and the caption follows 60 to its
    // right. On a wide screen key 24 opens the fourth column at 10240 + 3 x 1620 = 15100.
    btraf[i].move(gauche_touche_ges_touc(i, large), haut_touche_ges_touc(i));
    btraf[i].set_visible(montree);
    btrap[i].set_left(btraf[i].left() + 60);
    btrap[i].set_visible(montree);
    btrap[i].zorder(0);
  }

  // 9. The family keys.
  dessine_familles();

  // 10-11. Swatches, tool state.
  for (int i = 0; i < 10; ++i) etape([&] { btrafff[i].set_picture(ressources().bt_coul[i].picture()); });
  g.etat_touches = {};
  // Slot 1 carries the swatch in hand, tested by btt_rap_MouseDown. Swatches count from 0, so -1
  // stands for none.
  g.etat_touches[1] = -1;
  g.etat_touches[2] = -1;
  met_outil(Outil::repos);

  // 12. The articles.
  etape([&] { liste_articles(); });
  g.titre_dialogue.clear();

  // 13. Family A, on the page the caller left.
  montre_famille(0);
}

void ges_touc::dessine_familles() {
  if (!CAIS_INI::ouvre_touches_rapides()) return;
  recfile::File& familles = CAIS_INI::fichier_touches_rapides();
  for (int j = 0; j < 20; ++j)
    etape([&] {
      // Family j sits in record j + 2, so the twenty families take records 2 to 21.
      const enr_article r = enr_article::read(familles, j + 2);
      bouton_prog::dessine_touche_famille(btt_fam[j], btt_rap[j], r);
      btt_rap[j].zorder(0);
    });
  familles.close();
}

void ges_touc::montre_famille(int index) {
  // A return in here leaves the lambda only: when the file does not open the title stays as it
  // was, but the family's keys are still loaded below.
  etape([&] {
    if (!CAIS_INI::ouvre_touches_rapides()) return;
    const enr_article r = enr_article::read(CAIS_INI::fichier_touches_rapides(), index + 2);
    Label1.set_caption("Touches rapides : " + txt::trim(r.designation));
  });
  // Families 0 to 19 become the letters a to t. This must be set before charge_mt, which opens the
  // key file of the current g.famille_touches.
  g.famille_touches = std::string(1, static_cast<char>('a' + index));
  charge_mt();
}

// Repaints the keys in view from the file of the current family, sub-category or time-of-day set.
// If that file does not open, the keys painted before stay on the screen.
void ges_touc::charge_mt() {
  if (!CAISSE::ouvre_touches_famille()) return;
  recfile::File& touches = CAISSE::fichier_touches_famille();
  for (int i = 0; i < nombre_touches(); ++i)
    etape([&] {
      // Key 0 is in record 2: key 5 of the second page, with an offset of 24, is record 31.
      // g.fiche_article passes the record to verifie_taille_bout, so the read has to come first.
      g.fiche_article = enr_article::read(touches, i + g.decalage_page_touches + 2);
      btrap[i].set_caption(" ");
      verifie_taille_bout(std::to_string(i));
    });
}

void ges_touc::verifie_taille_bout(const std::string& index) {
  const int i = static_cast<int>(txt::val(index));
  if (i < 0 || !btraf.exists(i) || !btrap.exists(i)) return;
  bouton_prog::dessine_touche_rapide(btraf[i], btrap[i], g.fiche_article, g.taille_police_touches);
}

void ges_touc::cache_masques() {
  for (int k = 0; k < 2; ++k) masque[k].set_visible(false);
}

void ges_touc::btt_rap_MouseDown(int index, const ui::MouseArgs& m) {
  // Choosing a family leaves any sub-category or time-of-day view, so "Switch" and the two masks
  // go first.
  etape([&] { bouton_prog::cache_bouton_prog(*this, "018"); });
  cache_masques();
  Text1.set_caption(std::to_string(index));
  g.index_famille = static_cast<int16_t>(index);
  g.index_touche = static_cast<int16_t>(index);
  // Swatch 0 is not given to a family key: the click is then a plain one.
  if (outil_ == Outil::fond && g.etat_touches[1] > 0) {
    fond_famille(index);
    return;
  }
  if (m.button != ui::vbLeftButton) {
    detaille_famille(index);
    return;
  }
  // A second click on the same family turns the page, while another family starts at its first.
  // derniere_famille_rapide is index + 1, with 0 for none: after family 2 it holds 3, so clicking
  // 2 again moves the offset from 0 to 24, and a third click takes it back to 0.
  if (g.mode_ecran_large != 1) {
    if (index + 1 != g.derniere_famille_rapide) g.decalage_page_touches = 0;
    else g.decalage_page_touches = static_cast<int16_t>(g.decalage_page_touches == 0 ? touches_page_ges_touc : 0);
  }
  g.derniere_famille_rapide = static_cast<int16_t>(index + 1);
  montre_famille(index);
}

// ---- Fonts panel

void ges_touc::affiche_polices() {
  std::vector<std::string> noms;
  etape([&] {
    for (const std::string& n : print::current().fonts())
      if (std::find(noms.begin(), noms.end(), n) == noms.end()) noms.push_back(n);
  });
  for (ui::ComboBox* c : {&Combo1, &Combo3}) {
    c->clear();
    for (const std::string& n : noms) c->add_item(n);
  }
  for (ui::ComboBox* c : {&Combo2, &Combo4}) {
    c->clear();
    for (int t = 8; t <= 14; ++t) c->add_item(taille_liste_ges_touc(t));
  }
  Combo1.set_text(g.police_touches);
  // The size is rounded to a whole number to suit the list's steps: 9.75 is proposed as 10.
  Combo2.set_text(txt::str(std::round(g.taille_police_touches)));
  Combo3.set_text(g.police_familles);
  Combo4.set_text(txt::str(std::round(g.taille_police_familles)));
  Frame2.move(panneau_x, panneau_y);
  Frame2.set_visible(true);
  Frame2.zorder(0);
}

// The choices come from the lists' texts and from the colours of the samples. When saving fails
// the panel stays open with the choices still in it.
void ges_touc::valide_polices() {
  const polices_touches::Police rapides{txt::trim(Combo1.text()), txt::val(Combo2.text()), lib_rap.fore_colour()};
  const polices_touches::Police familles{txt::trim(Combo3.text()), txt::val(Combo4.text()), lib_fam.fore_colour()};
  if (!polices_touches::enregistre(rapides, familles)) {
    boite_message::message("Les polices des touches n'ont pas pu être enregistrées dans \"wdecot61.wdo\".");
    return;
  }
  // The loops read g and not the panel, so they count on enregistre having put the new values
  // there.
  for (int i = 0; i < touches_large_ges_touc; ++i)
    etape([&] {
      btrap[i].set_font_name(g.police_touches);
      if (g.taille_police_touches > 0) btrap[i].set_font_size(g.taille_police_touches);
      btrap[i].set_fore_colour(g.couleur_police_touches);
    });
  for (int j = 0; j < 20; ++j)
    etape([&] {
      btt_rap[j].set_font_name(g.police_familles);
      if (g.taille_police_familles > 0) btt_rap[j].set_font_size(g.taille_police_familles);
      btt_rap[j].set_fore_colour(g.couleur_police_familles);
    });
  Frame2.set_visible(false);
}

void ges_touc::ferme_polices() { Frame2.set_visible(false); }

// ---- Bulk commands

void ges_touc::annule_touches_famille() {
  // g.msg_texte carries the question to the dialog and its answer back; anything but "OUI"
  // cancels.
  g.msg_texte = "Confirmez l'annulation des touches rapides de cette famille ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;
  if (!CAISSE::ouvre_touches_famille()) {
    boite_message::message("Le fichier des touches \"" + CAISSE::nom_touches_famille(g.famille_touches) +
                           "\" ne peut pas être ouvert : " + CAISSE::fichier_touches_famille().error());
    return;
  }
  recfile::File& touches = CAISSE::fichier_touches_famille();
  bool ecrites = true;
  for (int i = 0; i <= 48; ++i) {
    if (i < nombre_touches()) etape([&] { btraf[i].set_picture(btrafff[0].picture()); });
    // The record is read before it is emptied, so that fields not cleared here are written back as
    // they were.
    enr_article r = enr_article::read(touches, i + 2);
    r.reference.clear();
    r.designation.clear();
    r.date_sortie.clear();
    r.date_entree.clear();
    r.zone_infos.clear();
    r.nb_fiches = 0;
    r.prix_vente = 0;
    r.no_memo_notes = 0;
    // The write stands before && so that a failure on one record does not stop the following ones
    // from being written.
    ecrites = r.write(touches, i + 2) && ecrites;
  }
  if (!ecrites)
    boite_message::message("Des touches de \"" + CAISSE::nom_touches_famille(g.famille_touches) +
                           "\" n'ont pas pu être effacées : " + touches.error());
  charge_mt();
}

// Copies price and description from the article file onto the keys that name a known article,
// family by family, then closes the form. It works on the files alone and repaints nothing.
void ges_touc::actualise_tarifs() {
  g.msg_texte =
      "Confirmez la réactualisation des tarifs modifiés sur les fiches articles, si vous aviez mis des tarifs "
      "particuliers sur les touches ils seront remplacés par le tarif de la fiche article ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;
  if (!gesart::fichier_articles().is_open() && !gesart::ouvre_fichier_articles()) {
    boite_message::message("Le fichier des articles ne peut pas être ouvert : les tarifs des touches restent.");
    return;
  }
  std::string echecs;
  for (int famille = 0; famille < 20; ++famille) {
    // ouvre_touches_famille opens the file named by g.famille_touches, so the loop changes it for
    // each family; one that does not open is passed over.
    g.famille_touches = std::string(1, static_cast<char>('a' + famille));
    if (!CAISSE::ouvre_touches_famille()) continue;
    recfile::File& touches = CAISSE::fichier_touches_famille();
    // Goes through 200 records, well beyond the keys in view, so keys on other pages are updated
    // too.
    for (int n = 2; n <= 201; ++n) {
      enr_article r = enr_article::read(touches, n);
      if (txt::trim(r.reference).empty()) continue;
      const int32_t numero = GES_ART::cherche_article(r.reference);
      // A reference that matches no article leaves its key with the price it had. Article n is in
      // record n + 1.
      if (numero < 1) continue;
      const enr_article article = enr_article::read(gesart::fichier_articles(), numero + 1);
      r.prix_vente = article.prix_vente;
      // Padding to 70 columns keeps a short text from pulling the key's own picture forward: a
      // text of 30 columns gets 40 blanks, and the picture still begins at 71.
      const std::string texte = touches_editeur::texte_tarif(article.designation, article.prix_vente);
      // The text's first 70 columns only: a key's own picture (from column 71) stays.
      r.zone_infos = txt::left(txt::pad_right(texte, 70), 70) + txt::mid(r.zone_infos, 71);
      // The leading blank separates the names in the message. A file with many failed writes is
      // named once, while the write itself is tried for each record.
      const std::string nom = " " + CAISSE::nom_touches_famille(g.famille_touches);
      if (!r.write(touches, n) && echecs.find(nom) == std::string::npos) echecs += nom;
    }
  }
  if (!echecs.empty())
    boite_message::message("Des touches n'ont pas pu être réactualisées dans :" + echecs + ".");
  CAIS_INI::fichier_touches_rapides().close();
  CAISSE::ferme_touches_famille();
  g.etat_touches[4] = demande_reouverture_ges_touc;
  ferme_editeur();
}

// Shows the time-of-day buttons in the place of a family's keys. They are in the key set "z",
// apart from the families' a to t, and charge_mt paints them like the others.
void ges_touc::gere_horaires() {
  if (m_switchi::lit_switch(switch_horaires_ges_touc) == 0) {
    boite_message::message(
        "Les boutons programmables du module Horaires ne sont disponibles que si l'option Horaires est activée "
        "dans les paramètres spécifiques.");
    return;
  }
  Label1.set_caption("Boutons programmables du module Horaires");
  g.famille_touches = "z";
  charge_mt();
  // Of the key area the first mask covers the lower four rows and the second what lies from the
  // fourth column on, so the upper four rows of three columns stay in reach: keys 0 to 3, 8 to 11
  // and 16 to 19.
  masque[0].move(10015, 5600);
  masque[1].move(15135, 1685);
  for (int k = 0; k < 2; ++k) {
    masque[k].set_visible(true);
    masque[k].zorder(0);
  }
}

// Turns the page of the sub-category selected in List2, offset 0 to 24 or back, and draws it again
// through visualise_sous_categorie. Without a selection nothing changes.
void ges_touc::switch_tt() {
  if (List2.list_index() < 0) return;
  g.decalage_page_touches = static_cast<int16_t>(g.decalage_page_touches == 0 ? touches_page_ges_touc : 0);
  visualise_sous_categorie();
}

void ges_touc::visualise_sous_categorie() {
  const int ligne = List2.list_index();
  if (ligne < 0) return;
  // Page switching is offered on a normal screen only; a wide one already shows both pages.
  if (g.mode_ecran_large != 1) etape([&] { bouton_prog::affiche_bouton_prog(*this, boutons_ges_touc[18]); });
  // Sub-category 7 uses the key set "x0007", which cannot meet a family's single letter.
  g.famille_touches = "x" + txt::zeros(List2.item_data(ligne), 4);
  charge_mt();
  Label1.set_caption("Sous catégorie " + txt::trim(List2.list(ligne)));
  met_outil(Outil::repos);
  Frame1.set_visible(false);
}

// The common way out, for "Fin" and after actualise_tarifs. With the last family back to 0, the
// first click on a family at the next opening starts at its first page instead of turning it.
void ges_touc::ferme_editeur() {
  met_outil(Outil::repos);
  g.derniere_famille_rapide = 0;
  unload();
}

// Cases 10 and 11 belong to the fonts panel, 12 to 15 to the sub-category panel, the others to the
// bar. The numbers are those opening the entries of boutons_ges_touc; one without a case is
// ignored.
void ges_touc::bt_prog_Click(int index) {
  switch (index) {
    case 0: affiche_polices(); break;
    case 1: liste_macros(); break;
    case 2: ferme_editeur(); break;
    case 3: annule_touches_famille(); break;
    case 4: bascule_effacement(); break;
    case 5: lance_dessin_boutons(); break;
    case 6: affiche_sous_categories(); break;
    case 7: choisit_article_liste(); break;
    case 8: liste_articles(); break;
    case 9: recherche_libelle(); break;
    case 10: valide_polices(); break;
    case 11: ferme_polices(); break;
    case 12: ferme_sous_categories(); break;
    case 13: supprime_sous_categorie(); break;
    case 14: cree_sous_categorie(); break;
    case 15: visualise_sous_categorie(); break;
    case 16: actualise_tarifs(); break;
    case 17: gere_horaires(); break;
    case 18: switch_tt(); break;
    default: break;
  }
}
