/*
 * Edits one quick key of the till on four tabs: a text key, an existing picture, a generated
 * picture and the key's action. charge fills the controls from g.fiche_article, and hidden labels
 * hold working state, such as the size code in text7. Each validation builds a record, lets
 * remplit_action add price, quantity or category, and ends in enregistre, which stores it in
 * g.fiche_article and closes the window. fin and the close box put back the record saved by load
 * and empty g.texte_travail. While conversion_ is set, tab and bar clicks are ignored.
 */
#include "till/look_and_setup/detabout.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "platform/sys/sys.h"
#include "till/look_and_setup/detabout_fiche.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

// Tab contents are laid out from the top of their frame; this offset turns those heights into
// heights on the window.
constexpr int y0_detabout = detabout::haut_feuilles;
constexpr int hauteur_feuille_detabout = 9150;
constexpr int largeur_colonne_detabout = 3360, hauteur_ligne_detabout = 1500;
// Five rows of three pictures, with room for the grid's edges and a scroll bar.
constexpr int largeur_grille_detabout = 3 * largeur_colonne_detabout + 600;
// 5 x 1500 + 600 gives 8100. Placed at 600 inside the frame, the grid ends at 8700, within the
// frame's 9150.
constexpr int hauteur_grille_detabout = 5 * hauteur_ligne_detabout + 600;
constexpr int couleur_legende_detabout = 8421504;  // grey until a caption colour is taken

constexpr ui::FontDef titre_detabout{"Arial", 9, true};
constexpr ui::FontDef aide_detabout{"Arial", 8, false};
constexpr ui::FontDef saisie_detabout{"Arial", 10, true};
constexpr ui::FontDef chiffre_detabout{"Arial", 12, true};
constexpr ui::Style texte_detabout{.transparent = true, .word_wrap = true};
constexpr ui::Style centre_detabout{.alignment = ui::vbCenter, .transparent = true, .word_wrap = true};
constexpr ui::Style droite_detabout{.alignment = ui::vbRightJustify, .transparent = true};
constexpr ui::Style face_detabout{.stretch = true};
constexpr ui::Style cadre_detabout{.border_style = 1, .stretch = true};
constexpr ui::Style cache_detabout{.visible = false};
constexpr ui::Style valeur_detabout{.border_style = 1};
constexpr ui::Style montant_detabout{.alignment = ui::vbRightJustify};

constexpr std::array<const char*, 4> onglets_detabout = {"Bouton Standard", "Bout. Existants", "Bout. Graphique",
                                                         "Action Spécifique"};
constexpr std::array<const char*, 8> boutons_detabout = {"000:108:Fin",     "001:124:Valider", "002:124:Valider",
                                                         "003:124:Valider", "004:076:Import",  "005:046:Articles",
                                                         "006:051:Visu",    "007:167:Images"};
// The tab each bar button shows on (-1: the whole screen) and its place in that tab's frame.
struct PlaceBouton_detabout {
  int index, onglet, gauche, haut;
};
// `haut` is measured inside the tab's frame and gets y0_detabout added later. Button 0 belongs to
// no tab, so the offset is taken off here and it lands at 9840 on the window.
constexpr std::array<PlaceBouton_detabout, 8> places_detabout = {{
    {0, -1, 14040, 9840 - y0_detabout},
    {1, 2, 6360, 4920},
    {2, 1, 13920, 7800},
    {3, 0, 13920, 7800},
    {4, 2, 240, 6000},
    {5, 2, 4080, 6000},
    {6, 2, 6360, 3600},
    {7, 2, 2160, 6000},
}};

// A control of a tab's frame, its place given inside the frame.
ControlDef dans_feuille(ControlDef d) {
  // A line keeps its second end in width and height, so both ends have to move. Line1 has 4380
  // twice; shifting only the top would make it slant.
  if (d.kind == Kind::line) d.height += y0_detabout;
  d.top += y0_detabout;
  return d;
}

// A control held by a frame: a tab's frame or a panel of tab 3.
struct Membre_detabout {
  std::string_view nom;
  int index;
  std::string_view cadre;
  int index_cadre;
};

// The controls to create and, for those inside a frame, which frame holds them. The constructor
// applies the first list before it reads the second, since a holder can only be set on a control
// that exists.
struct Ecran_detabout {
  std::vector<ControlDef> controles;
  std::vector<Membre_detabout> membres;
};

const Ecran_detabout& ecran_detabout() {
  // Built on the first call and kept, so every window opened later uses the same lists.
  static const Ecran_detabout ecran = [] {
    Ecran_detabout e;
    std::vector<ControlDef>& t = e.controles;
    // Controls of a frame, their places given inside the tab's frame.
    auto ajoute = [&e](std::string_view cadre, int index_cadre, std::initializer_list<ControlDef> l) {
      // The shift and the holder are recorded together: a control added through `ajoute` needs no
      // other step to appear and disappear with its frame.
      for (const ControlDef& d : l) {
        e.controles.push_back(dans_feuille(d));
        e.membres.push_back({d.name, d.index, cadre, index_cadre});
      }
    };
    const auto& ti = titre_detabout;
    const auto& ai = aide_detabout;
    const auto& sa = saisie_detabout;
    const auto& tx = texte_detabout;

    // A tab is an image, a caption over it and a frame, all with the same index. The images stand
    // side by side every 2550, at 0, 2550, 5100 and 7650.
    for (int i = 0; i < 4; ++i) {
      t.push_back({"onglet", i, Kind::image, 2550 * i, 105, 2550, 480, "", {}, "", face_detabout});
      t.push_back({"nomlab", i, Kind::label, 2550 * i + 60, 240, 2430, 255, onglets_detabout[size_t(i)], ti, "",
                   centre_detabout});
      t.push_back({"feuill", i, Kind::frame, 0, y0_detabout, 15360, hauteur_feuille_detabout});
    }
    // Header and exit, under the frames.
    t.insert(t.end(), {
        {"Label1", 0, Kind::label, 240, 9840, 2400, 255, " Ref  Article", ti, "", tx},
        {"Label10", 0, Kind::label, 240, 10110, 2400, 315, "", sa, "", valeur_detabout},
        {"Label1", 1, Kind::label, 2760, 9840, 6000, 255, " Libellé", ti, "", tx},
        {"Label10", 1, Kind::label, 2760, 10110, 6000, 315, "", sa, "", valeur_detabout},
        {"Label1", 2, Kind::label, 9000, 10200, 4920, 285, "Sortie sans modifier le bouton >>>", ti, "",
         droite_detabout},
    });

    // Tab 0: the standard key.
    ajoute("feuill", 0, {
        {"Label2", 0, Kind::label, 240, 240, 4560, 255, " Nom à afficher sur le bouton", ti, "", tx},
        {"Text1", 0, Kind::text_box, 240, 510, 4560, 360, "", sa, "", {.max_length = 40}},
        {"Label2", 1, Kind::label, 5040, 240, 2160, 255, " Taille de la police", ti, "", tx},
        {"Combo2", 0, Kind::combo_box, 5040, 510, 1440, 360, "", sa},
        {"Label2", 2, Kind::label, 240, 1080, 4560, 255, "Taille du Bouton", ti, "", tx},
        {"Label2", 3, Kind::label, 240, 1350, 6960, 480,
         "Vous devez choisir le format du bouton en cliquant sur un des formats ci-dessous.", ai, "", tx},
        {"ttbout", 0, Kind::image, 240, 1920, 818, 480, "", {}, "", {.stretch = true, .tooltip = "Boutons Standard"}},
        {"ttbout", 1, Kind::image, 1200, 1920, 1635, 480, "", {}, "", {.stretch = true, .tooltip = "Double Largeur"}},
        {"ttbout", 2, Kind::image, 3000, 1920, 818, 960, "", {}, "", {.stretch = true, .tooltip = "Double Hauteur"}},
        {"ttbout", 3, Kind::image, 3960, 1920, 1635, 960, "", {}, "", {.stretch = true, .tooltip = "Double Taille"}},
        {"Label2", 4, Kind::label, 240, 3120, 4560, 255, "Choisissez une couleur de fond pour le bouton", ti, "", tx},
    });
    // Ten colour swatches, one every 515: the last starts at 8055 and ends at 8505, still inside
    // the frame. The index is the colour number that couleur stores.
    for (int i = 0; i < 10; ++i)
      ajoute("feuill", 0, {{"btrafff", i, Kind::image, 240, 3420 + 515 * i, 1200, 450, "", {}, "", face_detabout}});
    constexpr int ax = detabout::centre_apercu_x, ay = detabout::centre_apercu_y;
    ajoute("feuill", 0, {
        {"Label2", 5, Kind::label, 1680, 3420, 5520, 480,
         "Texte inscrit sur la bulle d'aide lorsque la souris passe sur le bouton", ti, "", tx},
        {"Text2", 0, Kind::text_box, 1680, 3930, 5520, 360, "", sa, "", {.max_length = 70}},
        {"Line1", 0, Kind::line, 1680, 4380, 7200, 4380},
        {"Imagei3", 0, Kind::image, 1680, 4800, 1635, 960, "", {}, "", face_detabout},
        {"Label2", 6, Kind::label, 1680, 5820, 2400, 255, "Bouton Texte Simple", ai, "", tx},
        {"Imagei3", 1, Kind::image, 4440, 4800, 1635, 960, "", {}, "", face_detabout},
        {"Label2", 7, Kind::label, 4440, 5820, 2400, 255, "Boutons Généré", ai, "", tx},
        {"btraf", 0, Kind::image, ax - 817, ay - 480, 1635, 960, "", {}, "", face_detabout},
        {"btrap", 0, Kind::label, ax - 757, ay - 130, 1515, 255, "", {"Arial", 9.75, true}, "", centre_detabout},
    });

    // Tab 1: the existing pictures.
    constexpr int ex = detabout::centre_existant_x, ey = detabout::centre_existant_y;
    // g1 shows the pictures and g2, of the same size but hidden, holds their file names cell for
    // cell.
    ajoute("feuill", 1, {
        {"Label4", 0, Kind::label, 240, 240, 6000, 285, "Choisir un bouton existant", ti, "", tx},
        {"g1", 0, Kind::grid, 240, 600, largeur_grille_detabout, hauteur_grille_detabout},
        {"g2", 0, Kind::grid, 240, 600, largeur_grille_detabout, hauteur_grille_detabout, "", {}, "", cache_detabout},
        {"Picture2", 0, Kind::picture_box, ex - 1635, ey - 960, 3270, 1920},
    });

    // Tab 2: the graphic key.
    constexpr int sx = detabout::centre_source_x, sy = detabout::centre_source_y;
    constexpr int gx = detabout::centre_grafic_x, gy = detabout::centre_grafic_y;
    ajoute("feuill", 2, {
        {"Label5", 0, Kind::label, 240, 120, 5760, 285, "Comment créer un bouton graphique", {"Arial", 10, true}, "",
         tx},
        {"photo1", 0, Kind::image, sx - 817, sy - 480, 1635, 960, "", {}, "", cadre_detabout},
        {"Label5", 1, Kind::label, 240, 2880, 300, 285, "1", chiffre_detabout, "", tx},
        {"Label5", 2, Kind::label, 600, 2880, 5400, 840,
         "Recherchez une image dans google, cliquez dessus avec le bouton droit et cliquez sur 'copier l'image', "
         "puis cliquez sur le bouton pour insérer l'image dans le bouton ",
         ai, "", tx},
        {"Label5", 3, Kind::label, 240, 3780, 300, 285, "2", chiffre_detabout, "", tx},
        {"Label5", 4, Kind::label, 600, 3780, 5400, 480,
         "Cliquez avec le bouton Droit sur l'image choisie et sur 'Copier'", ai, "", tx},
        {"Label5", 5, Kind::label, 240, 4320, 300, 285, "3", chiffre_detabout, "", tx},
        {"Label5", 6, Kind::label, 600, 4320, 5400, 720,
         "Cliquez sur l'icone de votre logiciel de caisse dans la barre des taches et sur le bouton 'Import' pour "
         "récupérer l'image",
         ai, "", tx},
        {"Label5", 7, Kind::label, 240, 5100, 5760, 720,
         "Recherchez une image dans un moteur de recherche (google, Bing,...) puis cliquez sur 'Images' dans le "
         "navigateur pour voir toutes les images.",
         ai, "", tx},
        {"Label5", 8, Kind::label, 240, 7140, 1800, 720, "Importer une image à partir du copier/coller ", ai, "", tx},
        {"Label5", 9, Kind::label, 2160, 7140, 1800, 720, "Rechercher une image sur le disque", ai, "", tx},
        {"Label5", 10, Kind::label, 4080, 7140, 1920, 720, "Insérer la photo de la fiche article si existante ", ai,
         "", tx},
        {"Label5", 11, Kind::label, 6360, 120, 6000, 285, "Choisissez le text à afficher sur le bouton et sa couleur ",
         ti, "", tx},
        {"Label5", 12, Kind::label, 6360, 480, 3600, 255, " Texte sur le bouton standard", ti, "", tx},
        {"Text6", 0, Kind::text_box, 6360, 750, 3600, 360, "", sa, "", {.max_length = 40}},
        {"Picture1", 0, Kind::picture_box, 10200, 480, 2415, 765},
        {"Label5", 13, Kind::label, 6360, 1440, 6000, 285,
         "Choisissez la couleur et l'épaisseur de la bordure du bouton ", ti, "", tx},
        {"Label5", 14, Kind::label, 6360, 1800, 3600, 255, " Epaisseur de la bordure", ti, "", tx},
        {"Combo1", 0, Kind::combo_box, 6360, 2070, 2160, 360, "", sa},
        {"Picture4", 0, Kind::picture_box, 10200, 1800, 2415, 765},
        {"Label5", 15, Kind::label, 7560, 3840, 3300, 480, "Visualiser le bouton graphique  avant validation", ai, "",
         tx},
        {"Label5", 16, Kind::label, 7560, 5160, 3300, 480, "Valider ce bouton dans la caisse", ai, "", tx},
        {"Label5", 17, Kind::label, gx - 1635, 3780, 3270, 255, "Boutons Généré", ti, "", centre_detabout},
        {"Picturex", 0, Kind::picture_box, gx - 817, gy - 480, 1635, 960, "", {}, "", {.back = ui::colour_window}},
        {"photox", 0, Kind::image, gx - 757, gy - 420, 1515, 680, "", {}, "", face_detabout},
        {"bb1", 0, Kind::picture_box, 0, 0, 15, 15, "", {}, "", cache_detabout},
    });

    // Tab 3: the key's action; the category panel of a family key stands in the price panel's place.
    constexpr int px = 240, py = 510;
    // Both panels start at the same place and are held by tab 3; charge hides them and then shows
    // what suits the key.
    ajoute("feuill", 3, {
        {"Frame1", 0, Kind::frame, px, py, 14880, 3360,
         "Paramètres appliqués à  l'article lors de l'appui sur la touche rapide", ti},
        {"Frame2", 0, Kind::frame, px, py, 14880, 2280, "Option sélection de fiches clients spécifiques", ti},
        {"Label8", 0, Kind::label, 240, 8400, 14880, 285,
         "Pour valider utilisez le bouton 'Valider' sur un des trois autres onglets (Standsrd, Existants, Bout. "
         "Graphiques)",
         ti, "", tx},
    });
    // The places are still counted from the tab's frame, hence px and py in each of them; naming
    // Frame1 only makes the panel the holder, so hiding it hides these controls.
    ajoute("Frame1", 0, {
        {"Label6", 0, Kind::label, px + 240, py + 420, 2400, 255, " Prix de vente forcé", ti, "", tx},
        {"Text3", 0, Kind::text_box, px + 240, py + 690, 2400, 360, "", sa, "", montant_detabout},
        {"Label6", 1, Kind::label, px + 3000, py + 690, 11400, 480,
         "Prix de vente forcé lors de l'appui sur cette touche rapide. Permet de vendre les mêmes références à des "
         "prix différents.",
         ai, "", tx},
        {"Label6", 2, Kind::label, px + 240, py + 1380, 2640, 255, " Quantité d'articles vendus", ti, "", tx},
        {"Text4", 0, Kind::text_box, px + 240, py + 1650, 2400, 360, "", sa, "", montant_detabout},
        {"Label6", 3, Kind::label, px + 3000, py + 1650, 11400, 720,
         "Quantité d'articles vendus lors de l'appui sur cette touche rapide. Permet de programmer plusieurs touches "
         "avec le même article mais avec des quantité différnetes. (Exemple, 1 Billet, 2 billets, 3 billets,...",
         ai, "", tx},
        {"Label6", 4, Kind::label, px + 240, py + 2640, 14200, 480,
         "Information !  Si vous laissez ces zones à zéro, elles n'auront pas d'incidence sur la vente de "
         "l'article.",
         ti, "", tx},
    });
    ajoute("Frame2", 0, {
        {"oui", 0, Kind::image, px + 240, py + 420, 1125, 300, "", {}, "", face_detabout},
        {"Label7", 0, Kind::label, px + 1440, py + 440, 6000, 255,
         " Activer l'option sélection de client par catégorie", ti, "", tx},
        {"Checkv", 0, Kind::check_box, 0, 0, 15, 15, "", {}, "", cache_detabout},
        {"Label7", 1, Kind::label, px + 240, py + 960, 2640, 255, " Code catégorie recherché", ti, "", tx},
        {"Text5", 0, Kind::text_box, px + 240, py + 1230, 2400, 360, "", sa, "", {.max_length = 15}},
        {"Label7", 2, Kind::label, px + 3000, py + 960, 11400, 1200,
         "Permet de sélectionner une liste de client en fonction du code catégorie. En mettant le code 'PRO' dans la "
         "zone catégorie du client vous pouvez ainsi afficher la liste des clients ayant ce code 'PRO' dans la zone "
         "catégorie. Si vous utilisez un code que le client est le seul à posséder, sa fiche client sera "
         "automatiquement sélectionnée dans la caisse.",
         ai, "", tx},
    });

    // The working state, never shown.
    for (const char* nom : {"text7", "Label3", "Label31", "Label43", "Label11", "Label30", "Label29"})
      t.push_back({nom, 0, Kind::label, 0, 0, 15, 15, "", {}, "", cache_detabout});
    t.push_back({"Label25", 0, Kind::label, 0, 0, 15, 15, "", {}, "",
                 {.visible = false, .fore = couleur_legende_detabout}});
    t.push_back({"File1", 0, Kind::file_list, 0, 0, 15, 15, "", {}, "", cache_detabout});

    // The bar buttons come last in the list and are not in `membres`; the constructor ties them to
    // their tabs from places_detabout.
    for (const PlaceBouton_detabout& b : places_detabout)
      bouton_prog::ajoute_place_bouton(t, b.index, b.gauche, b.haut + y0_detabout);
    return e;
  }();
  return ecran;
}

}  // namespace

detabout::detabout() : ui::Form("detabout") {
  set_caption("Gestion des touches rapides");
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(ecran_detabout().controles);

  // What each frame holds; a tab's bar buttons show with it.
  for (const Membre_detabout& m : ecran_detabout().membres)
    control(m.nom, m.index).set_holder(&control(m.cadre, m.index_cadre));
  for (const PlaceBouton_detabout& b : places_detabout) {
    // The exit button has no tab, so it gets no holder and stays visible whichever tab is shown.
    if (b.onglet < 0) continue;
    for (const char* nom : {"bt_prog", "im_prog", "li_prog"}) control(nom, b.index).set_holder(&feuill[b.onglet]);
  }

  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  // The face, the picture and the caption of a bar button share one handler, so a click counts
  // wherever it falls. The tabs do the same with their image and caption.
  li_prog.on_click = bt_prog.on_click;
  im_prog.on_click = bt_prog.on_click;
  onglet.on_click = [this](int i) { montre_onglet(i); };
  nomlab.on_click = onglet.on_click;
  ttbout.on_click = [this](int i) { format(i); };
  btrafff.on_click = [this](int i) { couleur(i); };
  Combo2.on_click = [this] { choisit_taille(); };
  // The preview's caption follows the typing directly, without redrawing the key.
  Text1.on_change = [this] { btrap[0].set_caption(txt::trim(Text1.text())); };
  g1.on_click = [this] { choisit_cellule(g1.row(), g1.col()); };
  // The palettes listen to the mouse button and not to the click, because the colour is read at
  // the pointer's position.
  Picture1.on_mouse_down = [this](const ui::MouseArgs& m) { couleur_texte(m); };
  Picture4.on_mouse_down = [this](const ui::MouseArgs& m) { couleur_bordure(m); };
  oui.on_click = [this](int) { coche_categorie(); };
}

// The kind of key is decided once, in charge, and kept in Label29. Later changes to
// g.texte_travail, such as those of rech_logo_disc, therefore do not alter the answer.
bool detabout::famille_() const { return Label29.caption() == famille; }

void detabout::load() {
  // Both globals are saved before anything can change them: the record for an exit without
  // changes, the text for rech_logo_disc, which borrows g.texte_travail.
  fiche_ouverte_ = g.fiche_article;
  travail_ouvert_ = g.texte_travail;
  conversion_ = false;
  charge();
}

void detabout::charge() {
  const enr_article& r = g.fiche_article;
  // 1-3. Base name, place, theme; the size code; the stored reference and name.
  Label30.set_caption(g.texte_travail_2);
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  // text7 is the working copy of the size code: format and choisit_taille rewrite it, the preview
  // reads it, and enregistre stores it.
  text7.set_caption(detabout_fiche::code_ouvert(r.date_sortie));
  Label10[0].set_caption(r.reference);
  Label10[1].set_caption(r.designation);
  etape([&] {
    const pic::Picture deco = images::charge_image("kq_img_142.gif");
    for (int k = 0; k < 2; ++k) Imagei3[k].set_picture(deco);
  });

  // 4. Tabs over their frames.
  for (int i = 0; i < 4; ++i) {
    etape([&] { onglet[i].set_picture(ressources().onglet.picture()); });
    feuill[i].move(0, haut_feuilles);
    onglet[i].move(2550 * i, onglet[i].top());
  }

  // 5. The action panels; a family key has its category instead of a tooltip.
  Frame1.set_visible(false);
  Frame2.set_visible(false);
  Label29.set_caption(g.texte_travail == famille ? famille : "");
  if (famille_()) {
    Frame2.set_visible(true);
    // The category of a family key is written over the columns that hold the tooltip, so the
    // tooltip's box, label and line are hidden.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Text2, &Label2[5], &Line1}) c->set_visible(false);
  }

  // 6-9. Bar, border list, palettes, swatches.
  for (const char* b : boutons_detabout) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  Combo1.clear();
  for (const char* e : {"1 pixel", "2 pixels", "3 pixels", "4 pixels", "5 pixels"}) Combo1.add_item(e);
  Combo1.set_list_index(0);
  etape([&] {
    const pic::Picture& palette = ressources().Picture1.picture();
    Picture1.set_picture(palette);
    Picture4.set_picture(palette);
  });
  etape([&] {
    const icc& res = ressources();
    for (int i = 0; i < 10; ++i) btrafff[i].set_picture(res.bt_coul[i].picture());
    for (int i = 0; i < 4; ++i) ttbout[i].set_picture(res.bt_coul[0].picture());
  });

  // 10-11. The file list, the font sizes.
  File1.set_pattern("bt_*.jpg;");
  File1.set_path(g.chemin_donnees);
  Combo2.clear();
  for (int t = 7; t <= 24; ++t) Combo2.add_item(std::to_string(t));
  // Without a default size of the key captions, the size their font has.
  const double defaut = g.taille_police_touches > 0 ? g.taille_police_touches : btrap[0].font().size;
  // Only a code that begins with "#" is asked for a font size. Any other content is passed as
  // empty, with the default beside it.
  const std::string code = txt::starts_with(text7.caption(), "#") ? text7.caption() : "";
  Combo2.set_text(detabout_fiche::texte_taille(detabout_fiche::taille_police(code, defaut)));

  // 12-13. Caption, tooltip, category.
  Text1.set_text(txt::trim(r.designation));
  Text6.set_text(txt::trim(r.designation));
  // The tooltip is the first 70 characters of zone_infos; the columns from 71 on are handled
  // apart.
  Text2.set_text(txt::trim(txt::left(r.zone_infos, 70)));
  Checkv[0].set_value(detabout_fiche::a_categorie(r.zone_infos) ? ui::vbChecked : ui::vbUnchecked);
  Text5.set_text(detabout_fiche::code_categorie(r.zone_infos));

  // 14-15. The existing pictures, the key's own.
  affiche_liste();
  Label11.set_caption(detabout_fiche::nom_image(r.zone_infos));
  // Label43 holds the picture picked in the grid. It starts empty even when the key already has a
  // picture, so valide_existant asks for a click in the grid first.
  Label43.set_caption("");
  // The box takes the size of its picture. Both the centring and the size code made in
  // valide_existant rely on that.
  Picture2.set_auto_size(true);
  Picture2.clear_picture();
  if (!Label11.caption().empty())
    etape([&] {
      if (auto p = bouton_prog::image_touche(Label11.caption())) Picture2.set_picture(*p);
      ajuste_picture2();
    });

  // 16. Price and quantity of a key that sells an article.
  Text3.set_text("");
  Text4.set_text("");
  // Only a key with an article reference shows the price panel. The forced price is read from
  // date_entree and the quantity from prix_achat, whatever those names suggest.
  if (!txt::trim(r.reference).empty()) {
    Text3.set_text(detabout_fiche::prix_affiche(r.date_entree, g.format_montant));
    Text4.set_text(detabout_fiche::quantite_affichee(r.prix_achat, g.format_montant));
    Frame1.set_visible(true);
  }

  // 17. The source picture, the previews, the tick; tab 0.
  Label25.set_fore_colour(couleur_legende_detabout);
  Text6.set_fore_colour(ui::colour_window_text);
  // Label3 and Label31 keep the chosen text and border colours as decimal numbers in text, "0"
  // until a palette is clicked.
  Label3.set_caption("0");
  Label31.set_caption("0");
  // The font is set before verifie_taille_bout draws the preview, so that the caption is placed
  // with the right one.
  etape([&] {
    if (!g.police_touches.empty()) btrap[0].set_font_name(g.police_touches);
  });
  etape([&] { modephoto(); });
  etape([&] { verifie_taille_bout(); });
  etape([&] { ajuste_autres_boutons(); });
  affiche_oui();
  // Comes last, once all four tabs are filled. It relies on load having reset conversion_, since
  // montre_onglet does nothing while that is set.
  montre_onglet(0);
}

void detabout::montre_onglet(int i) {
  if (i < 0 || i > 3 || conversion_) return;
  // The grid is filled again at each visit to the tab, so pictures added to the folder in the
  // meantime show up.
  if (i == 1) etape([&] { maj_exist(); });
  for (int k = 0; k < 4; ++k) {
    feuill[k].set_visible(k == i);
    nomlab[k].set_font_bold(k == i);
  }
  // Each call brings its control to the front, so the order matters: the caption must come after
  // the tab's image or it would be covered by it.
  feuill[i].zorder(0);
  onglet[i].zorder(0);
  nomlab[i].zorder(0);
}

void detabout::query_unload(int& cancel, int mode) {
  // The window stays while the converter works; its close box leaves as "Fin" does.
  if (conversion_) {
    cancel = 1;
    return;
  }
  // The window is already closing, so the state is put back as in fin but without calling unload
  // again.
  if (mode == ui::vbFormControlMenu) {
    g.fiche_article = fiche_ouverte_;
    g.texte_travail.clear();
  }
}

void detabout::bt_prog_Click(int index) {
  // Clicks are dropped while a conversion runs; leaving or validating then would pull the window
  // away from under it.
  if (conversion_) return;
  switch (index) {
    case 0: fin(); break;
    case 1: valide_graphique(); break;
    case 2: valide_existant(); break;
    case 3: valide_standard(); break;
    case 4: importe(); break;
    case 5: modephoto(); break;
    case 6: genere_grafic(); break;
    case 7: rech_logo_disc(); break;
    default: break;
  }
}

// ---- Standard key

void detabout::verifie_taille_bout() {
  // The preview is drawn from a copy, so typed texts reach g.fiche_article only on validation. The
  // colour chosen in couleur is already in that record and is copied with it.
  enr_article apercu = g.fiche_article;
  apercu.designation = txt::trim(Text1.text());
  apercu.date_sortie = text7.caption();
  apercu.zone_infos = detabout_fiche::colonnes_infobulle(Text2.text()) + detabout_fiche::colonnes_sans_image();
  bouton_prog::dessine_touche_rapide(btraf[0], btrap[0], apercu, g.taille_police_touches);
  // The key's size depends on the chosen format, so it is centred again after each drawing, and
  // the caption is placed only once the key has its final position.
  btraf[0].move(centre_apercu_x - btraf[0].width() / 2, haut_feuilles + centre_apercu_y - btraf[0].height() / 2);
  bouton_prog::place_legende_touche(btraf[0], btrap[0]);
}

void detabout::format(int i) {
  // Only the size code changes, then the preview is drawn again from it; the stored record is left
  // alone until validation.
  text7.set_caption(detabout_fiche::avec_format(text7.caption(), i));
  verifie_taille_bout();
}

void detabout::choisit_taille() {
  const double t = txt::val(Combo2.text());
  // Text that does not read as a positive number leaves the size code as it is.
  if (t <= 0) return;
  text7.set_caption(detabout_fiche::avec_taille_police(text7.caption(), static_cast<int>(t)));
  verifie_taille_bout();
}

void detabout::couleur(int i) {
  // Unlike the texts, the colour goes straight into the shared record. The validations pick it up
  // because they start from that record, and fin or the close box undoes it by restoring the one
  // saved at opening.
  g.fiche_article.no_memo_notes = i;
  etape([&] { btraf[0].set_picture(ressources().bt_coul[i].picture()); });
}

void detabout::couleur_texte(const ui::MouseArgs& m) {
  const ui::Colour c = Picture1.point(m.x, m.y);
  // -1 means there is no pixel under the pointer; the colour chosen before stays.
  if (c == -1) return;
  Label3.set_caption(std::to_string(c));
  Label25.set_fore_colour(c);
  // The text box takes the colour as a sample and then the focus, so that typing can go on at
  // once.
  Text6.set_fore_colour(c);
  etape([&] { Text6.set_focus(); });
}

void detabout::couleur_bordure(const ui::MouseArgs& m) {
  const ui::Colour c = Picture4.point(m.x, m.y);
  if (c == -1) return;
  Label31.set_caption(std::to_string(c));
  // The border colour is shown on the thickness list, which serves as its sample.
  Combo1.set_fore_colour(c);
}

// ---- Existing pictures

void detabout::affiche_liste() {
  // The refresh makes the list read the folder again, even though the pattern itself has not
  // changed.
  File1.set_pattern("bt_*.jpg;");
  File1.refresh();
}

void detabout::maj_exist() {
  g1.clear();
  g2.clear();
  affiche_liste();
  const int n = File1.list_count();
  const int lignes = detabout_fiche::lignes_grille(n);
  // Both grids get the same rows and columns, because choisit_cellule takes the cell clicked in g1
  // and looks up its name in g2.
  for (ui::Grid* g : {&g1, &g2}) {
    g->set_fixed_rows(0);
    g->set_fixed_cols(0);
    g->set_cols(3);
    g->set_rows(lignes);
    for (int c = 0; c < 3; ++c) g->set_col_width(c, largeur_colonne_detabout);
    for (int l = 0; l < lignes; ++l) g->set_row_height(l, hauteur_ligne_detabout);
  }
  for (int k = 0; k < n; ++k) {
    // File 7, counting from 0, goes to row 2, column 1.
    const int l = k / 3, c = k % 3;
    const std::string nom = File1.list(k);
    // The name is stored before the picture is looked for, so a file that gives no picture leaves
    // a blank cell that can still be chosen by its name.
    g2.set_text_matrix(l, c, nom);
    etape([&] {
      if (auto p = bouton_prog::image_touche(nom)) {
        g1.set_cell_picture(l, c, *p);
        g1.set_cell_picture_alignment(l, c, ui::flexAlignCenterCenter);
      }
    });
  }
}

void detabout::choisit_cellule(int ligne, int colonne) {
  // A click may fall outside the cells, so the position is checked against g2 before its text is
  // read.
  if (ligne < 0 || colonne < 0 || ligne >= g2.rows() || colonne >= g2.cols()) return;
  const std::string nom = txt::trim(g2.text_matrix(ligne, colonne));
  // The cells after the last file have no name, and clicking them keeps the earlier choice.
  if (nom.empty()) return;
  Label43.set_caption(nom);
  // Cleared first, so that a file giving no picture does not leave the previous one on show beside
  // the new name.
  Picture2.clear_picture();
  etape([&] {
    if (auto p = bouton_prog::image_touche(nom)) Picture2.set_picture(*p);
  });
  ajuste_picture2();
}

void detabout::ajuste_picture2() {
  // The position is worked out from the current size, so this has to be called after each change
  // of picture.
  Picture2.move(centre_existant_x - Picture2.width() / 2, haut_feuilles + centre_existant_y - Picture2.height() / 2);
}

// ---- Source pictures

void detabout::modephoto() {
  photo1.clear_picture();
  photo1.set_visible(true);
  const std::string reference = g.fiche_article.reference;
  // Both extensions are tried and the later one wins: with a .gif and a .jpg for the same
  // reference, the .jpg is shown.
  for (const char* extension : {".gif", ".jpg"})
    etape([&] {
      const std::string nom = GES_ART::nom_fichier_reference("", reference, extension);
      if (nom.empty()) return;
      if (auto p = bouton_prog::image_touche(nom)) photo1.set_picture(*p);
    });
  ajuste_autres_boutons();
  // photox, the picture inside the generated key's preview, takes whatever photo1 ended up with,
  // including nothing.
  photox.set_picture(photo1.picture());
}

void detabout::importe() {
  // Both pictures are emptied before the clipboard is read, so a clipboard without a picture
  // leaves the source blank.
  photo1.clear_picture();
  photox.clear_picture();
  pic::Picture p;
  if (sys::clipboard_picture(p) && !p.empty()) {
    photo1.set_picture(p);
    photox.set_picture(p);
  }
  ajuste_autres_boutons();
}

void detabout::rech_logo_disc() {
  // g.texte_travail carries the request to the chooser and brings back its answer, "OK" when a
  // picture was validated.
  g.texte_travail = "#JUSTSEL#";
  CAISSE::montre_ecran_enregistre("ins_logo");
  // Only a picture the chooser validated is taken: its "Fin" leaves the clipboard as it was.
  const bool choisie = txt::trim(g.texte_travail) == "OK";
  // Put back before the test, so that the value the window was opened with returns whether or not
  // a picture was chosen.
  g.texte_travail = travail_ouvert_;
  if (!choisie) return;
  photo1.clear_picture();
  // The chosen picture arrives through the clipboard, so the rest is the same as for "Import".
  importe();
}

// ---- Action

void detabout::affiche_oui() {
  // Picture 1 stands for ticked and picture 0 for not ticked.
  etape([&] { oui[0].set_picture(ressources().oui[Checkv[0].value() != 0 ? 1 : 0].picture()); });
}

void detabout::coche_categorie() {
  // The hidden Checkv holds the state, and the image `oui` is what the user sees and clicks.
  // affiche_oui has to follow each change to keep them alike.
  Checkv[0].set_value(Checkv[0].value() != 0 ? ui::vbUnchecked : ui::vbChecked);
  affiche_oui();
}

void detabout::test_appel_cli(enr_article& r) {
  if (!famille_()) return;
  // The category columns replace the tooltip at the front. The part from column 71 is kept and
  // filled up to 31 characters, so a picture name already placed there by the validation survives;
  // this is why the call comes after zone_infos is built.
  r.zone_infos = detabout_fiche::colonnes_categorie(Checkv[0].value() != 0, Text5.text()) +
                 txt::pad_right(txt::mid(r.zone_infos, 71), 31);
}

bool detabout::remplit_action(enr_article& r) {
  // A key without a reference skips the test altogether, so its price and quantity boxes are not
  // read. For an article key, a value that is refused stops the validation and leaves the window
  // open.
  if (!txt::trim(r.reference).empty() && !detabout_fiche::ecrit_prix_quantite(r, Text3.text(), Text4.text())) {
    boite_message::message(detabout_fiche::message_valeur);
    return false;
  }
  test_appel_cli(r);
  return true;
}

// ---- Validations and exit

void detabout::fin() {
  // Undoes the colour that couleur wrote into the shared record. The emptied g.texte_travail sets
  // this exit apart from a validation, which does not clear it.
  g.fiche_article = fiche_ouverte_;
  g.texte_travail.clear();
  unload();
}

void detabout::valide_standard() {
  // All changes go into a copy, so a refused price or quantity leaves g.fiche_article as it was.
  enr_article r = g.fiche_article;
  r.designation = txt::trim(Text1.text());
  // A text key is stored without a picture name, which removes any picture the key had before.
  r.zone_infos = detabout_fiche::colonnes_infobulle(Text2.text()) + detabout_fiche::colonnes_sans_image();
  if (!remplit_action(r)) return;
  enregistre(r);
}

bool detabout::remplit_image(enr_article& r, const std::string& colonnes) {
  r = g.fiche_article;
  // The caption is emptied for a key that shows a picture; the tooltip stays, followed by the
  // columns that name the picture.
  r.designation.clear();
  r.zone_infos = detabout_fiche::colonnes_infobulle(Text2.text()) + colonnes;
  return remplit_action(r);
}

void detabout::enregistre(enr_article r) {
  // The size code is written here, at the last moment, because valide_existant may have changed it
  // just before the call.
  r.date_sortie = detabout_fiche::champ_taille(text7.caption());
  // This assignment hands the result over: until now the record edited in the validation was a
  // private copy.
  g.fiche_article = std::move(r);
  unload();
}

void detabout::valide_existant() {
  const std::string nom = txt::trim(Label43.caption());
  if (nom.empty()) {
    boite_message::message("Vous n'avez pas sélectionné d'image !");
    return;
  }
  // An empty result means the name does not fit in the columns kept for it, and nothing is stored.
  const std::string colonnes = detabout_fiche::colonnes_image(nom);
  if (colonnes.empty()) {
    boite_message::message("Le nom de l'image « " + nom +
                           " » est trop long pour une touche (28 caractères au plus) : renommez le fichier.");
    return;
  }
  enr_article r;
  if (!remplit_image(r, colonnes)) return;
  // The size code is derived from the picture on show, which is the chosen one. It is changed only
  // after remplit_action has accepted the values, so a refusal leaves the code alone.
  text7.set_caption(detabout_fiche::code_image_existante(text7.caption(), Picture2.width(), Picture2.height()));
  enregistre(r);
}

void detabout::valide_graphique() {
  const std::string base = Label30.caption();
  // The name is asked for without an extension, because convertit takes it that way; ".jpg" is
  // added for the name stored in the key.
  const std::string cible = GES_ART::nom_fichier_reference("bt_", base, "");
  const std::string colonnes = cible.empty() ? "" : detabout_fiche::colonnes_image(cible + ".jpg");
  if (colonnes.empty()) {
    boite_message::message("Le nom « bt_" + txt::trim(base) +
                           ".jpg » ne peut pas nommer l'image de la touche dans le dossier des données.");
    return;
  }
  enr_article r;
  // The name and the values are checked before the conversion, so a refused price does not start
  // it.
  if (!remplit_image(r, colonnes)) return;
  const std::string erreur = convertit(cible);
  // An empty text means success. After an error the key is not stored and the window stays open.
  if (!erreur.empty()) {
    boite_message::message(erreur);
    return;
  }
  enregistre(r);
}
