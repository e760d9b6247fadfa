/*
 * Leads the user from a list of categories to a style, shows what that style brings and applies it
 * after a confirmation. load reads the style lines into lignes_ and builds catalogue_ from them; a
 * category click fills the grid g1, and a click on a style decodes its section into the detail
 * panel. The lists and the panel take turns on the same area, with montre_detail as the switch
 * between them. style_choisi_, numero_style_ and option_ carry the choice from the click to the
 * confirmation. The style is applied in valide_style, which reads the lines again.
 */
#include "till/maintenance/init_00.h"

#include <array>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/framework/fic_styles.h"
#include "common/customers/Module6.h"
#include "common/datafiles/bbignote.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef texte = {"Arial", 10, false};
constexpr ui::FontDef gras = {"Arial", 10, true};

constexpr ui::Style enroule{.transparent = true, .word_wrap = true};
// The hidden styles serve the detail controls, so that the lists show alone until a style is
// clicked.
constexpr ui::Style cache{.visible = false};
constexpr ui::Style cache_enroule{.visible = false, .transparent = true, .word_wrap = true};
constexpr ui::Style etire{.stretch = true};
constexpr ui::Style cadre{.visible = false, .back = ui::rgb(255, 255, 255), .border_style = 1};

// Grid code: centred at the bottom of the cell (the host draws the picture above the text).
constexpr int centre_bas = 5;
// Category k stands at 720 + 600 k, the third one at 1920. A face is 540 high, which leaves 60
// between two of them.
constexpr int haut_categories = 720;
constexpr int pas_categories = 600;
constexpr int hauteur_ligne_styles = 1800;
// Five columns of 1800 and four rows of 600 cover the same 9000 by 2400 as the grid g2.
constexpr int gauche_familles = 360, haut_familles = 7080, largeur_famille = 1800, hauteur_famille = 600;

// The lists (categories, styles, note), then the detail panel that covers them when a style is
// shown; the family boxes 1 to 19 and the categories past the first are copies made at run time.
constexpr ControlDef ecran[] = {
    {"Label1", 0, Kind::label, 240, 180, 14880, 360,
     "Cliquez sur une catégorie puis sur le paramétrage pour visualiser le détail", {"Arial", 12, true}, "", enroule},
    {"bt_cat", 0, Kind::image, 240, haut_categories, 3000, 540, "", {}, "", etire},
    {"li_cat", 0, Kind::label, 330, haut_categories + 120, 2820, 300, "", gras, "", enroule},
    {"g1", 0, Kind::grid, 3480, haut_categories, 8400, 10080, "", texte},
    {"Label2", 0, Kind::label, 12120, haut_categories, 3000, 4200,
     "Ces parametrages sont le fruit de l'expérience acquise grâce à nos nombreux clients, vous pourrez les "
     "personnaliser pour adapter le logiciel à votre activité. Tous les modules sont activables/désactivables grâce "
     "aux écrans de paramétrages assistés dans la boîte à outils.",
     {"Arial", 11, false, true}, "", enroule},

    {"detail", 0, Kind::picture_box, 120, 600, 15120, 10320, "", {}, "", cadre},
    {"titre", 0, Kind::label, 360, 720, 14640, 480, "", {"Arial", 16, true}, "", cache_enroule},
    {"ima", 0, Kind::image, 360, 1320, 960, 960, "", {}, "", cache},
    {"Label3", 0, Kind::label, 180, 2310, 1680, 255, "Icone Articles", {"Arial", 8, true}, "", cache_enroule},
    {"Label3", 1, Kind::label, 1920, 1320, 5520, 960,
     "Les fiches articles contiennent les produits à vendre, une gestion de stock est possible en standard ou multi-stocks",
     texte, "", cache_enroule},
    {"imp", 0, Kind::image, 360, 2700, 960, 960, "", {}, "", cache},
    {"Label3", 2, Kind::label, 180, 3690, 1680, 255, "Icone Prestations", {"Arial", 8, true}, "", cache_enroule},
    {"Label3", 3, Kind::label, 1920, 2700, 5520, 960,
     "Les fiches prestations permettent de facturer des prestations ou services sans gestion de stocks", texte, "",
     cache_enroule},
    {"Label3", 4, Kind::label, 360, 4080, 7080, 300, "Principales fonctions activées :", gras, "", cache_enroule},
    {"fonctions", 0, Kind::label, 360, 4440, 7080, 2160, "", texte, "", cache_enroule},
    {"description", 0, Kind::label, 7800, 1320, 7200, 2040, "", texte, "", cache_enroule},
    {"cadre_option", 0, Kind::shape, 7800, 3480, 7200, 1320, "", {}, "", cache},
    {"titre_option", 0, Kind::label, 7920, 3540, 6960, 300, "Option à choisir", gras, "", cache_enroule},
    {"opt1", 0, Kind::image, 7920, 3960, 1125, 300, "", {}, "", cache},
    {"libelle_option", 0, Kind::label, 9180, 3930, 5700, 780, "", texte, "", cache_enroule},
    {"Label3", 5, Kind::label, 360, 6720, 9000, 300, "Codes familles par défaut (Modifiables)", gras, "",
     cache_enroule},
    // The names of the families, read by the family boxes; the boxes show them.
    {"g2", 0, Kind::grid, gauche_familles, haut_familles, 9000, 2400, "", texte, "", cache},
    {"bt_fam", 0, Kind::image, gauche_familles, haut_familles, largeur_famille - 60, hauteur_famille - 60, "", {}, "",
     {.visible = false, .stretch = true}},
    {"li_fam", 0, Kind::label, gauche_familles + 60, haut_familles + 60, largeur_famille - 180, 420, "",
     {"Arial", 9, true}, "", cache_enroule},
    {"Label3", 6, Kind::label, 360, 9600, 9720, 1200,
     "Le logiciel est identique pour toutes les versions, votre choix décide juste d'un parametrage spécifique. Vous "
     "pourrez activer ou desactiver les options dans le module des outils de votre caisse. Vous pourrez ainsi  "
     "personnaliser votre logiciel et l'adapter à votre activité.",
     {"Arial", 9, false, true}, "", cache_enroule},
    {"Label3", 7, Kind::label, 10440, 6720, 4560, 600, "Cliquez sur Annuler pour visualiser un autre paramètrage ",
     {"Arial", 10, true, true}, "", cache_enroule},
    {"bt_prog", 0, Kind::image, 11400, 8400, 1095, 1095, "", {}, "", cache},
    {"im_prog", 0, Kind::image, 11700, 8490, 495, 495, "", {}, "", cache},
    {"li_prog", 0, Kind::label, 11430, 9090, 1035, 255, "", {"Arial", 9.75, true}, "", cache},
    {"bt_prog", 1, Kind::image, 13080, 8400, 1095, 1095, "", {}, "", cache},
    {"im_prog", 1, Kind::image, 13380, 8490, 495, 495, "", {}, "", cache},
    {"li_prog", 1, Kind::label, 13110, 9090, 1035, 255, "", {"Arial", 9.75, true}, "", cache},
};

// The controls of the detail panel, shown and hidden together.
bool du_detail(const ui::Control& c) {
  // g2 is named here but answers false: it only holds the family names and stays hidden while the
  // boxes show them. The four option controls are not listed, because analyse_opt1 decides when
  // they are visible.
  static constexpr std::array<std::string_view, 13> noms = {
      "detail", "titre",  "ima",    "imp",    "Label3", "fonctions", "description",
      "bt_fam", "li_fam", "bt_prog", "im_prog", "li_prog", "g2"};
  for (std::string_view n : noms)
    if (c.name() == n) return n != "g2";
  return false;
}

pic::Picture image_style(int n) { return images::charge_image(style_base::nom_image(n)); }

}  // namespace

init_00::init_00() : ui::Form("init_00") {
  g1.on_click = [this] { clic_style(g1.row(), g1.col()); };
  // The index travels as text, since affiche_selection takes a string and turns it back into a
  // number.
  bt_cat.on_click = [this](int i) { affiche_selection(std::to_string(i)); };
  li_cat.on_click = [this](int i) { affiche_selection(std::to_string(i)); };
  opt1.on_click = [this] { clic_opt1(); };
  bt_prog.on_click = [this](int i) { clic_bouton(i); };
  li_prog.on_click = [this](int i) { clic_bouton(i); };
}

void init_00::load() {
  set_caption("Choix du paramétrage de base");
  apply(ecran);
  // The choice of an earlier showing is dropped before the file is read, so the early close below
  // leaves g.options_style empty.
  style_choisi_.clear();
  option_ = {};
  numero_style_ = 0;
  familles_creees_ = false;
  g.options_style.clear();
  etape([&] { gesecra::plein_ecran(*this); });

  auto lues = fic_styles::lit_lignes();
  // A file that cannot be read counts as one without lines. The check that follows then has to
  // find no styles or no categories, which is what makes it valid to dereference lues further
  // down.
  catalogue_ = style_base::lit_catalogue(lues.value_or(std::vector<std::string>{}));
  if (catalogue_.styles.empty() || catalogue_.categories.empty()) {
    ferme_sans_style();
    return;
  }
  lignes_ = std::move(*lues);

  etape([] { Module6::ouvre_zones_adresse(); });
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  g1.set_cols(4);
  for (int c = 0; c < 4; ++c) {
    // Leaves 280 of the width unused: (8400 - 280) / 4 makes columns of 2030.
    g1.set_col_width(c, (g1.width() - 280) / 4);
    g1.set_col_alignment(c, centre_bas);
  }
  g2.set_fixed_rows(0);
  g2.set_fixed_cols(0);
  g2.set_rows(4);
  g2.set_cols(5);
  for (int c = 0; c < 5; ++c) {
    g2.set_col_width(c, g2.width() / 5);
    g2.set_col_alignment(c, ui::flexAlignCenterCenter);
  }
  etape([&] { bt_fam[0].set_picture(ressources().bt_coul[0].picture()); });

  for (size_t i = 0; i < catalogue_.categories.size(); ++i) {
    const int k = static_cast<int>(i);
    etape([&] {
      // Element 0 comes from the screen table; only the following ones are created, each placed
      // relative to it.
      if (k > 0) {
        bt_cat.load(k).move(bt_cat[0].left(), bt_cat[0].top() + pas_categories * k);
        li_cat.load(k).move(li_cat[0].left(), li_cat[0].top() + pas_categories * k);
      }
      // Even and odd categories alternate between two faces.
      bt_cat[k].set_picture(ressources().lisbar[k % 2].picture());
      const style_base::Categorie& c = catalogue_.categories[i];
      li_cat[k].set_caption(c.titre);
      // A category without a colour of its own keeps the one of the label.
      if (c.a_couleur) li_cat[k].set_fore_colour(static_cast<ui::Colour>(c.couleur));
      bt_cat[k].set_visible(true);
      li_cat[k].set_visible(true);
    });
  }
  affiche_selection("0");
  etape([] { bbignote::ouvre_editions(); });
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:124:Valider"); });
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "001:129:Annuler"); });
  // Comes last so that the two buttons just drawn end up hidden with the rest of the panel.
  montre_detail(false);
}

// Serves the case where load finds nothing to choose from. The global is emptied before the
// message, and load must return right after the call because the form is unloaded.
void init_00::ferme_sans_style() {
  g.options_style.clear();
  boite_message::message(style_base::message_sans_style);
  unload();
}

void init_00::affiche_selection(const std::string& categorie) {
  const auto styles = style_base::styles_de(catalogue_, static_cast<int>(txt::val(categorie)));
  // Rounds up to full rows of four: five styles take (5 + 3) / 4 = 2 rows. A category without
  // styles still gets one empty row.
  const int lignes = std::max<int>(1, (static_cast<int>(styles.size()) + 3) / 4);
  g1.clear();
  g1.set_rows(lignes);
  for (int r = 0; r < lignes; ++r) {
    g1.set_row_height(r, hauteur_ligne_styles);
    // Pictures are emptied cell by cell as well, so that cells beyond the last style show none
    // from the category listed before.
    for (int c = 0; c < 4; ++c) g1.set_cell_picture(r, c, pic::Picture());
  }
  for (size_t i = 0; i < styles.size(); ++i) {
    // Style 6 of the list goes to row 1, column 2.
    const int r = static_cast<int>(i) / 4, c = static_cast<int>(i) % 4;
    // The carriage return ends the name; clic_style cuts the cell there to get the name back, so
    // both must change together.
    g1.set_text_matrix(r, c, style_base::nom(styles[i]) + "\r ");
    etape([&] { g1.set_cell_picture(r, c, image_style(style_base::image_grille(styles[i]))); });
    g1.set_cell_picture_alignment(r, c, 3);  // at the top of the cell, above the style's name
  }
  g1.set_top_row(0);
}

void init_00::clic_style(int ligne, int colonne) {
  const std::string cellule = g1.text_matrix(ligne, colonne);
  // Cells after the last style are blank and a click on them does nothing.
  if (txt::trim(cellule).empty()) return;
  style_choisi_ = cellule.substr(0, cellule.find('\r'));
  // The boxes are created once a showing, on the first style opened; later clicks only change
  // their captions. They must exist before decod_style, which skips a caption whose label is
  // absent.
  if (!familles_creees_) {
    familles_creees_ = true;
    for (int i = 0; i < 20; ++i) {
      etape([&] {
        // Box 7 is in column 2 of row 1: left 360 + 2 * 1800 = 3960, top 7080 + 600 = 7680.
        const int gauche = gauche_familles + (i % 5) * largeur_famille, haut = haut_familles + (i / 5) * hauteur_famille;
        ui::Image& b = i == 0 ? bt_fam[0] : bt_fam.load(i);
        ui::Label& l = i == 0 ? li_fam[0] : li_fam.load(i);
        b.move(gauche, haut);
        l.move(gauche + 60, haut + 60);
      });
    }
  }
  // Decoding comes before showing. On a first detail the panel is still hidden here, so the option
  // appears only through the analyse_opt1 at the end of montre_detail.
  decod_style();
  montre_detail(true);
}

void init_00::decod_style() {
  // Option and style options are emptied before decoding, so that nothing from the style looked at
  // before carries over.
  option_ = {};
  g.options_style.clear();
  // Works on the lines load kept in memory, so looking through styles does not read the file
  // again.
  const style_base::Detail d = style_base::decode(style_base::section(lignes_, style_choisi_));
  numero_style_ = d.numero;
  etape([&] { ima.set_picture(image_style(d.numero)); });
  etape([&] { imp.set_picture(image_style(d.image_prestations)); });
  titre.set_caption(d.titre);
  description.set_caption(d.description);
  fonctions.set_caption(d.fonctions);
  option_ = d.option;
  libelle_option.set_caption(option_.libelle);
  if (d.a_familles)
    for (int i = 0; i < 20; ++i) {
      // The 20 names run along rows of five: name 13 goes to row 2, column 3.
      g2.set_text_matrix(i / 5, i % 5, d.familles[i]);
      if (li_fam.exists(i)) li_fam[i].set_caption(d.familles[i]);
    }
  g.options_style = d.options_style;
  analyse_opt1();
}

void init_00::analyse_opt1() {
  // Two conditions: the style must have an option with a code, and the panel must be on show. The
  // second one hides the option again when the user goes back to the lists.
  const bool offerte = !option_.code.empty() && detail.visible();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&cadre_option, &titre_option, &opt1, &libelle_option})
    c->set_visible(offerte);
  // Only state 1 takes the second picture; any other value shows the first.
  etape([&] { opt1.set_picture(ressources().oui[option_.etat == 1 ? 1 : 0].picture()); });
}

void init_00::clic_opt1() {
  // State 0 becomes 1 and any other state becomes 0. The new state stays in option_ and reaches
  // the file only through valide_style.
  option_.etat = option_.etat == 0 ? 1 : 0;
  analyse_opt1();
}

void init_00::clic_bouton(int index) {
  if (index == 0) confirme_parametrage();
  else if (index == 1) masque_detail();
}

void init_00::confirme_parametrage() {
  // Style 12 asks for icon 1012, set before the call because the message takes it from the global.
  g.msg_icone = static_cast<int16_t>(1000 + numero_style_);
  boite_message::message("Confirmez vous ce parametrage en mode " + g.crlf + g.crlf + "'' " + txt::trim(titre.caption()) +
                             " ''" + g.crlf + g.crlf +
                             "votre caisse sera initialisée avec ces parametres et vous pourrez continuer l'installation ?",
                         4);
  // Only answer 6 goes on; any other leaves the detail open with the style and the option as they
  // were.
  if (g.msg_reponse != 6) return;
  set_mouse_pointer(ui::vbHourglass);
  valide_style();
  set_mouse_pointer(0);
  // Reached even when valide_style found the section gone: its message has been shown by then and
  // the screen closes without applying anything.
  unload();
}

void init_00::masque_detail() { montre_detail(false); }

void init_00::montre_detail(bool oui) {
  // The two loops are opposites, so either the panel or the lists show. Label1 is in neither: it
  // ends at 540, above the panel's top at 600, and stays visible in both views.
  for (ui::Control* c : controls())
    if (du_detail(*c)) c->set_visible(oui);
  for (ui::Control* c : controls())
    if (c->name() == "bt_cat" || c->name() == "li_cat" || c->name() == "g1" || c->name() == "Label2")
      c->set_visible(!oui);
  if (oui) {
    // The panel is raised first and its members after it. In the other order the panel would cover
    // them.
    detail.zorder(0);
    for (ui::Control* c : controls())
      if (du_detail(*c) && c != &detail) c->zorder(0);
  }
  // Has to follow the change of visibility, because it tests whether the panel is visible.
  analyse_opt1();
}

void init_00::valide_style() {
  // The file is read again: a file gone since the screen opened writes nothing.
  const auto lues = fic_styles::lit_lignes();
  // The section is looked up by name in the fresh lines, so a style removed in the meantime also
  // ends in the message.
  const auto section = style_base::section(lues.value_or(std::vector<std::string>{}), style_choisi_);
  if (section.empty()) {
    boite_message::message(style_base::message_sans_style);
    return;
  }
  // option_ goes along as the user left it, not as the section gives it.
  style_base::applique(section, style_choisi_, option_);
}

// Takes its input from the two working globals and not from the choice on the screen, so the
// caller must have set them.
void init_00::valide_special() { style_base::applique_special(g.texte_travail, static_cast<int>(g.valeur_travail)); }
