/*
 * Shows the till's analytic buttons in a grid and edits them, together with the three sections and
 * their values, all kept as numbered records of one file that `lit_selgabon` reads and `ecrit`
 * writes. `load` fills the controls from the file, then sizes the grid with `cadre_g1` and paints
 * it with `affiche_boutons`. A double-click opens a cell through `ouvre_bouton`, which puts its
 * record number in `bouton_`; the detail handlers then preview changes in the cell until
 * `valide_bouton` or `efface_bouton` writes them. `chargement_` holds the handlers back while code
 * fills the controls. `enregistre_sections` writes the layout, the section settings and the mode
 * switch, then closes the form.
 */
#include "settings/buttons/selgabon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/Module7.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/stores/m_switchi.h"

namespace {

using etapes::etape;
using ui::Kind;

constexpr int kLargeurColonneSelgabon = 1800;
constexpr int kHauteurLigneSelgabon = 1140;
constexpr int kBordGrilleSelgabon = 60;
constexpr ui::Colour kGrisLignesSelgabon = 0xC0C0C0;
// The lines of "Afficher la grille" as the till's analytic screen draws them.
constexpr ui::Colour kLignesVisiblesSelgabon = ui::colour_highlight;
constexpr ui::FontDef kPoliceSelgabon{"Arial", 9.75};

// Entry n - 1 names picture `bt_coul[n - 1]`, offered as line n of `Combo4`. The stored picture
// number is that list index, so changing the order here would give existing buttons another name
// than their picture.
constexpr std::array<const char*, 9> kCouleursSelgabon = {"Vert",   "Bleu",  "Violet", "Orange", "Vert F",
                                                          "Jaune", "Blanc", "Rose",   "Gris C"};
constexpr std::array<const char*, 3> kActiveSelgabon = {"Activer cette section N° 1", "Activer cette section N°  2",
                                                        "Activer cette section N° 3"};

// Places are absolute on the form, even for controls that the constructor later hands to a frame.
// The grid's place is only a start, since `cadre_g1` moves and sizes it from the layout read.
std::vector<ui::ControlDef> construit_table_selgabon() {
  std::vector<ui::ControlDef> t;
  const ui::Style cache{.visible = false};
  const ui::Style legende{.transparent = true};
  t.push_back({"g1", 0, Kind::grid, 3150, 300, 9000, 5700, "", {"Arial", 9}});
  // What to do with the grid, which shows no button until one is made.
  t.push_back({"Label8", 0, Kind::label, 3150, 30, 9000, 255,
               "Double-cliquez sur une case de la grille pour créer ou modifier le bouton de cette place.",
               {"Arial", 9}, "", {.alignment = ui::vbCenter, .transparent = true}});
  t.push_back({"oui", 0, Kind::image, 360, 9780, 480, 480, "", {}, "", {.stretch = true}});
  t.push_back({"Label7", 0, Kind::label, 1080, 9900, 3000, 300, "Activer le mode Analytique", {"Arial", 9.75, true},
               "", legende});
  // Hidden holder of the analytic mode: the person sees and clicks the `oui` picture, and this box
  // keeps the 0 or 1 that "Fin" writes.
  t.push_back({"Check7", 0, Kind::check_box, 240, 10320, 300, 255, "", {}, "", cache});

  t.push_back({"Frame1", 0, Kind::frame, 480, 480, 14400, 8880, "Paramettrage des Section analytiques",
               kPoliceSelgabon, "", cache});
  for (int s = 0; s < selgabon::nombre_sections; ++s) {
    // Three columns, 4680 apart and 4440 wide, leave gaps of 240: x is 720, 5400 and 10080. The
    // last ends at 14520, inside the frame's right edge at 14880, so a fourth section would not
    // fit.
    const int x = 720 + 4680 * s;
    t.push_back({"Check3", s, Kind::check_box, x, 840, 4440, 300, kActiveSelgabon[static_cast<size_t>(s)],
                 {"Arial", 9.75, true}});
    t.push_back({"Label1", s, Kind::label, x, 1260, 4440, 255, "Nom de la section", kPoliceSelgabon, "", legende});
    // The limit of 20 matches `texte_selgabon`, which keeps 20 characters; a longer entry would be
    // cut when stored.
    t.push_back({"Text1", s, Kind::text_box, x, 1530, 4440, 375, "", kPoliceSelgabon, "", {.max_length = 20}});
    t.push_back({"Check1", s, Kind::check_box, x, 2010, 4440, 300, "Saisie obligatoire", kPoliceSelgabon});
    t.push_back({"Check2", s, Kind::check_box, x, 2340, 4440, 300, "Imprimer sur le ticket de caisse", kPoliceSelgabon});
    t.push_back({"Check4", s, Kind::check_box, x, 2670, 4440, 300, "Impression détaillée avec noms", kPoliceSelgabon});
    t.push_back({"Check6", s, Kind::check_box, x, 3000, 4440, 300, "Récapitulatif sur le 'X' et le 'Z'", kPoliceSelgabon});
    t.push_back({"List1", s, Kind::list_box, x, 3420, 4440, 4920, "", kPoliceSelgabon});
  }
  t.push_back({"Label2", 0, Kind::label, 720, 8700, 1080, 300, " Colonnes", kPoliceSelgabon, "", legende});
  t.push_back({"Combo1", 0, Kind::combo_box, 1860, 8640, 900, 315, "", kPoliceSelgabon});
  t.push_back({"Label3", 0, Kind::label, 3120, 8700, 900, 300, " Lignes", kPoliceSelgabon, "", legende});
  t.push_back({"Combo2", 0, Kind::combo_box, 4080, 8640, 900, 315, "", kPoliceSelgabon});
  t.push_back({"Check5", 0, Kind::check_box, 5520, 8670, 3000, 300, "Afficher la grille", kPoliceSelgabon});

  // Lies over the `oui` picture and its label, so the mode cannot be switched by mouse while a
  // button's detail is in front.
  t.push_back({"Frame2", 0, Kind::frame, 120, 9630, 12180, 1380, "Détail du bouton", kPoliceSelgabon, "", cache});
  t.push_back({"List2", 0, Kind::list_box, 240, 9900, 1200, 1000, "", kPoliceSelgabon});
  t.push_back({"List3", 0, Kind::list_box, 1500, 9900, 2400, 1000, "", kPoliceSelgabon});
  t.push_back({"Label4", 0, Kind::label, 4020, 9900, 720, 255, "Taille", kPoliceSelgabon, "", legende});
  t.push_back({"Combo3", 0, Kind::combo_box, 4020, 10170, 720, 315, "", kPoliceSelgabon});
  t.push_back({"Label5", 0, Kind::label, 4860, 9900, 2340, 255, "Texte du bouton", kPoliceSelgabon, "", legende});
  t.push_back({"Text2", 0, Kind::text_box, 4860, 10170, 2340, 375, "", kPoliceSelgabon, "", {.max_length = 20}});
  t.push_back({"Label6", 0, Kind::label, 4020, 10620, 1680, 255, "Bouton Graphique", {"Arial", 8.25}, "", legende});
  t.push_back({"Combo4", 0, Kind::combo_box, 5700, 10590, 1500, 315, "", kPoliceSelgabon});
  t.push_back({"Picture1", 0, Kind::picture_box, 7320, 9900, 2415, 765});
  bouton_prog::ajoute_place_bouton(t, 2, 9870, 9780);
  bouton_prog::ajoute_place_bouton(t, 3, 11070, 9780);
  bouton_prog::ajoute_place_bouton(t, 1, 12960, 9780);
  bouton_prog::ajoute_place_bouton(t, 0, 14160, 9780);
  return t;
}

// Built at the first call and kept for the life of the program, so the reference stays valid and a
// later opening of the form reuses the same table.
const std::vector<ui::ControlDef>& table_selgabon() {
  static const std::vector<ui::ControlDef> t = construit_table_selgabon();
  return t;
}

recfile::File& fichier_selgabon() { return Module7::fichier_boutons_analytiques(); }

enr_journal_ventes lit_selgabon(long n) { return enr_journal_ventes::read(fichier_selgabon(), n); }

// Takes only the first 20 characters of the caption, the part `texte_selgabon` fills, and drops
// the padding for display.
std::string nom_selgabon(const enr_journal_ventes& e) { return txt::trim(txt::left(e.libelle, 20)); }

// A name or caption as stored: characters 1-20, blank-padded, the rest of the 40 blank.
std::string texte_selgabon(const std::string& saisi) { return txt::pad_right(txt::left(saisi, 20), 20); }

// A record never filled in holds a size below 9, so 9 is the floor, which is also the first entry
// of `Combo3`. There is no upper limit here.
int taille_selgabon(int32_t champ) { return std::max<int32_t>(9, champ); }

}  // namespace

selgabon::selgabon() : ui::Form("selgabon") {
  set_caption("Répartition analytique des tickets");
  set_border_style(1);
  apply(table_selgabon());
  for (int s = 0; s < nombre_sections; ++s)
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Check3[s], &Label1[s], &Text1[s], &Check1[s], &Check2[s],
                                                              &Check4[s], &Check6[s], &List1[s]})
      c->set_holder(&Frame1);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label2, &Combo1, &Label3, &Combo2, &Check5})
    c->set_holder(&Frame1);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&List2, &List3, &Label4, &Combo3, &Label5, &Text2, &Label6,
                                                            &Combo4, &Picture1})
    c->set_holder(&Frame2);
  // "Valider" and "Effacer" belong to the detail frame, as they act only on an open button;
  // "Outils" and "Fin" stay on the form itself.
  for (int b : {2, 3})
    for (ui::Control* c : std::initializer_list<ui::Control*>{&bt_prog[b], &im_prog[b], &li_prog[b]}) c->set_holder(&Frame2);

  // Background, picture and caption of a program button carry the same index, so a click on any of
  // the three reaches the same action.
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
  im_prog.on_click = [this](int i) { bt_prog_Click(i); };
  // Later handlers use the grid's current cell as the open button's cell. That holds because
  // `ouvre_bouton` disables the grid until the detail is closed.
  g1.on_dbl_click = [this] { ouvre_bouton(g1.row(), g1.col()); };
  oui.on_click = [this](int) {
    Check7.set_value(Check7.value() == 0 ? 1 : 0);
    analyse_oui();
  };
  Check5.on_click = [this] { g1.set_grid_colour(Check5.value() == 1 ? kLignesVisiblesSelgabon : kGrisLignesSelgabon); };
  // Only the grid's shape changes here; button records are not touched. A button's record depends
  // on its row and column alone, so one left outside a smaller grid stays in the file.
  Combo1.on_click = [this] {
    if (!chargement_) cadre_g1();
  };
  Combo2.on_click = [this] {
    if (!chargement_) cadre_g1();
  };
  List1.on_dbl_click = [this](int s) { edite_valeur(s); };
  // Another section refills the values and leaves none selected. Validating without a new choice
  // then stores value 0, the free text.
  List2.on_click = [this] {
    if (!chargement_) affiche_sections();
  };
  List3.on_click = [this] {
    if (chargement_ || List3.list_index() <= 0) return;
    // An entry such as "07 : Nord" has two digits and three separator characters, so the name
    // starts at character 6. Entry 0, the free text, is skipped above and leaves the caption as
    // typed.
    Text2.set_text(txt::mid(List3.list(List3.list_index()), 6));
  };
  Text2.on_change = [this] {
    if (chargement_ || bouton_ == 0) return;
    g1.set_text_matrix(g1.row(), g1.col(), txt::trim(Text2.text()));
  };
  Combo3.on_click = [this] {
    if (chargement_ || bouton_ == 0) return;
    g1.set_cell_font(g1.row(), g1.col(), ui::Font{"Arial", static_cast<double>(txt::val(Combo3.text()))});
  };
  Combo4.on_click = [this] {
    if (chargement_ || bouton_ == 0) return;
    const int n = Combo4.list_index();
    g1.set_cell_picture(g1.row(), g1.col(), n > 0 ? ressources().bt_coul[n - 1].picture() : pic::Picture());
  };
  // The pixel under the mouse is the colour picked. It goes to `couleur_` for "Valider", and to
  // the caption box and the cell as a preview; -1 is not taken as a colour.
  Picture1.on_mouse_down = [this](const ui::MouseArgs& m) {
    if (chargement_ || bouton_ == 0) return;
    const int32_t c = Picture1.point(m.x, m.y);
    if (c == -1) return;
    couleur_ = c;
    Text2.set_back_colour(c);
    g1.set_cell_back_colour(g1.row(), g1.col(), c);
  };
}

// The number takes two digits, enough for 99 values, which keeps the name at a fixed position for
// the `List3` handler.
std::string selgabon::ligne_valeur(int v, const std::string& nom) { return txt::zeros(v, 2) + " : " + txt::trim(nom); }

void selgabon::query_unload(int& cancel, int mode) {
  // "Fin" is the only way out: it writes the layout, the sections and the switch.
  if (mode == ui::vbFormControlMenu) cancel = 1;
}

void selgabon::load() {
  lus_ = m_switchi::Lus();
  // Stays true until the last line, so that filling the lists and combos below does not reshape
  // the grid or refill the values halfway.
  chargement_ = true;
  bouton_ = 0;
  couleur_ = 0;
  etape([this] { gesecra::plein_ecran(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  Combo1.clear();
  Combo2.clear();
  for (int n = 1; n <= 8; ++n) {
    Combo1.add_item(txt::zeros(n, 2));
    Combo2.add_item(txt::zeros(n, 2));
  }
  // A failed opening is told but does not stop the loading; the screen still comes up.
  if (!Module7::ouvre_boutons_analytiques())
    boite_message::message("Le fichier des boutons analytiques « " + std::string(Module7::nom_boutons_analytiques) +
                           " » n'a pas pu être ouvert : les boutons et les sections ne peuvent pas être modifiés.");
  etape([this] {
    const enr_journal_ventes tete = lit_selgabon(1);
    // The layout text reads like "L04C06": characters 2-3 give the columns, here 4, and characters
    // 5-6 the rows, here 6. `enregistre_sections` writes the same order. A blank or odd text is
    // brought into 1 to 8, so the grid has at least one cell.
    colonnes_ = std::clamp(static_cast<int>(txt::val(txt::mid(tete.libelle, 2, 2))), 1, 8);
    lignes_ = std::clamp(static_cast<int>(txt::val(txt::mid(tete.libelle, 5, 2))), 1, 8);
    Combo1.set_list_index(colonnes_ - 1);
    Combo2.set_list_index(lignes_ - 1);
    Check5.set_value(tete.lien == 1 ? 1 : 0);
  });
  g1.set_grid_colour(Check5.value() == 1 ? kLignesVisiblesSelgabon : kGrisLignesSelgabon);
  for (const char* b : {"000:108:Fin", "001:049:Outils", "002:124:Valider", "003:133:Effacer"})
    etape([this, b] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([this] { Picture1.set_picture(ressources().Picture1.picture()); });
  // The mode comes from the switch store, not from the buttons' file. `analyse_oui` must follow,
  // as the picture is drawn from this box.
  Check7.set_value(m_switchi::lit_switch(switch_analytique) != 0 ? 1 : 0);
  analyse_oui();
  charge_param();
  cadre_g1();
  Frame1.move(480, 480);
  Frame1.set_visible(false);
  Frame2.set_visible(false);
  g1.set_visible(true);
  g1.set_enabled(true);
  List2.clear();
  for (int s = 1; s <= nombre_sections; ++s) List2.add_item("Section " + std::to_string(s));
  Combo3.clear();
  for (int n = 9; n <= 16; ++n) Combo3.add_item(std::to_string(n));
  Combo4.clear();
  Combo4.add_item("0:pas de bouton");
  for (int n = 1; n <= 9; ++n) Combo4.add_item(std::to_string(n) + ":Bouton " + kCouleursSelgabon[static_cast<size_t>(n - 1)]);
  // Must come after `cadre_g1`, which sets the `lignes_` and `colonnes_` this loop runs over.
  affiche_boutons();
  chargement_ = false;
}

void selgabon::charge_param() {
  for (int s = 0; s < nombre_sections; ++s) {
    etape([this, s] {
      const enr_journal_ventes e = lit_selgabon(enregistrement_section(s));
      Text1[s].set_text(nom_selgabon(e));
      // Five characters, '1' for ticked, in the order `Check1`, `Check2`, `Check3`, `Check4`,
      // `Check6`: "10100" ticks the compulsory entry and the activation. Padding lets a short text
      // be indexed, its absent flags reading as 0. `enregistre_sections` must keep this order.
      const std::string drapeaux = txt::pad_right(txt::left(e.detail_reglement, 5), 5);
      ui::CheckBox* cases[] = {&Check1[s], &Check2[s], &Check3[s], &Check4[s], &Check6[s]};
      for (int k = 0; k < 5; ++k) cases[k]->set_value(drapeaux[static_cast<size_t>(k)] == '1' ? 1 : 0);
    });
    List1[s].clear();
    List1[s].add_item("00 : (Texte libre)");
    for (int v = 1; v <= nombre_valeurs; ++v)
      List1[s].add_item(ligne_valeur(v, nom_selgabon(lit_selgabon(enregistrement_valeur(s, v)))));
  }
}

void selgabon::cadre_g1() {
  colonnes_ = std::clamp(static_cast<int>(txt::val(Combo1.text())), 1, 8);
  lignes_ = std::clamp(static_cast<int>(txt::val(Combo2.text())), 1, 8);
  // With no fixed row or column, the grid's row and column numbers, from 0, serve directly to
  // compute a button's record.
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  g1.set_cols(colonnes_);
  g1.set_rows(lignes_);
  for (int c = 0; c < colonnes_; ++c) {
    g1.set_col_width(c, kLargeurColonneSelgabon);
    g1.set_col_alignment(c, ui::flexAlignCenterCenter);
  }
  for (int r = 0; r < lignes_; ++r) g1.set_row_height(r, kHauteurLigneSelgabon);
  // The border's width on top of the cells, so that no scroll bar shows.
  const int largeur = colonnes_ * kLargeurColonneSelgabon + kBordGrilleSelgabon;
  // Centred on x = 7650. Five columns give a width of 5 x 1800 + 60 = 9060 and a left edge of
  // 3120. Eight rows end at 300 + 9180 = 9480, just above the detail frame at 9630, so larger
  // cells or more rows would run under it.
  g1.move(7650 - largeur / 2, 300, largeur, lignes_ * kHauteurLigneSelgabon + kBordGrilleSelgabon);
}

// Colour 0 means none and shows the window colour. Pictures 1 to 9 are taken from `bt_coul`; 0 or
// a number out of range clears the cell's picture.
void selgabon::montre_cellule(int ligne, int colonne, const std::string& texte, int taille, double couleur, int image) {
  g1.set_text_matrix(ligne, colonne, texte);
  g1.set_cell_font(ligne, colonne, ui::Font{"Arial", static_cast<double>(taille)});
  g1.set_cell_back_colour(ligne, colonne, couleur != 0 ? static_cast<ui::Colour>(couleur) : ui::colour_window);
  g1.set_cell_picture(ligne, colonne, image > 0 && image <= 9 ? ressources().bt_coul[image - 1].picture() : pic::Picture());
  g1.set_cell_picture_alignment(ligne, colonne, ui::flexAlignCenterCenter);
}

void selgabon::affiche_boutons() {
  for (int r = 0; r < lignes_; ++r)
    for (int c = 0; c < colonnes_; ++c)
      etape([this, r, c] {
        const enr_journal_ventes b = lit_selgabon(enregistrement_bouton(r, c));
        // A button reuses the sales journal's fields: `libelle` is the caption, `lien` the font
        // size, `montant` the colour, `num_ticket` the picture, `taux_tva` the section and
        // `quantite` the value.
        montre_cellule(r, c, nom_selgabon(b), taille_selgabon(b.lien), b.montant, b.num_ticket);
      });
}

void selgabon::affiche_sections() {
  // No section selected counts as the first one.
  const int s = std::max(0, List2.list_index());
  List3.clear();
  List3.add_item("00 : (Texte libre)");
  for (int v = 1; v <= nombre_valeurs; ++v)
    List3.add_item(ligne_valeur(v, nom_selgabon(lit_selgabon(enregistrement_valeur(s, v)))));
  List3.set_list_index(-1);
}

void selgabon::analyse_oui() { oui[0].set_picture(ressources().oui[Check7.value() == 0 ? 0 : 1].picture()); }

// Reads the record again rather than trusting the cell, then fills the detail from it. The value
// list depends on the section, so `List2` is set before `affiche_sections`, and the value is
// selected last because that call clears the selection.
void selgabon::ouvre_bouton(int ligne, int colonne) {
  if (ligne < 0 || colonne < 0 || ligne >= lignes_ || colonne >= colonnes_) return;
  chargement_ = true;
  bouton_ = enregistrement_bouton(ligne, colonne);
  const enr_journal_ventes b = lit_selgabon(bouton_);
  const int taille = taille_selgabon(b.lien);
  montre_cellule(ligne, colonne, nom_selgabon(b), taille, b.montant, b.num_ticket);
  Text2.set_text(nom_selgabon(b));
  List2.set_list_index(std::clamp(static_cast<int>(std::lround(b.taux_tva)), 0, nombre_sections - 1));
  Combo4.set_list_index(b.num_ticket >= 0 && b.num_ticket <= 9 ? b.num_ticket : 0);
  // Sizes 9 to 16 sit at indexes 0 to 7: size 12 gives 3, and a stored 20 shows as 16, which
  // "Valider" would then store.
  Combo3.set_list_index(std::min(taille, 16) - 9);
  // A button without colour shows the box in the window colour, and keeps none unless one is picked.
  couleur_ = static_cast<ui::Colour>(b.montant);
  Text2.set_back_colour(couleur_ != 0 ? couleur_ : ui::colour_window);
  g1.set_enabled(false);
  Frame2.move(120, 9630);
  Frame2.set_visible(true);
  Frame2.zorder(0);
  affiche_sections();
  const int v = static_cast<int>(std::lround(b.quantite));
  // With `chargement_` still true, selecting the value does not replace the button's own caption
  // by the value's name.
  List3.set_list_index(v >= 0 && v <= nombre_valeurs ? v : -1);
  chargement_ = false;
}

// Success needs both the write and the flush. Callers that edit one record stop on false, which
// leaves their screen state as it was.
bool selgabon::ecrit(long n, const enr_journal_ventes& e) {
  if (e.write(fichier_selgabon(), n) && fichier_selgabon().flush()) return true;
  boite_message::message("L'enregistrement n° " + std::to_string(n) + " du fichier des boutons analytiques « " +
                         Module7::nom_boutons_analytiques +
                         " » n'a pas pu être écrit : la modification n'est pas enregistrée.");
  return false;
}

void selgabon::valide_bouton() {
  if (bouton_ == 0) return;
  // Starts from the stored record so that the fields not set here keep their content. The cell
  // needs no repaint, as the detail handlers have already shown each change in it.
  enr_journal_ventes b = lit_selgabon(bouton_);
  b.libelle = texte_selgabon(Text2.text());
  b.taux_tva = static_cast<float>(std::max(0, List2.list_index()));
  // No value chosen is the free text, whose button records nothing at the till.
  b.quantite = static_cast<float>(std::max(0, List3.list_index()));
  b.lien = taille_selgabon(static_cast<int32_t>(txt::val(Combo3.text())));
  b.montant = couleur_;
  b.num_ticket = std::max(0, Combo4.list_index());
  // On a refused write `bouton_` and the frame stay as they are, so the person can validate again.
  if (!ecrit(bouton_, b)) return;
  bouton_ = 0;
  Frame2.set_visible(false);
  g1.set_enabled(true);
}

void selgabon::efface_bouton() {
  if (bouton_ == 0) return;
  boite_message::message("ON|Confirmez l'effacement du bouton ?", 4);
  // Any answer but 6 leaves the record and the open detail untouched.
  if (g.msg_reponse != 6) return;
  enr_journal_ventes b = lit_selgabon(bouton_);
  b.libelle = texte_selgabon("");
  b.taux_tva = 0;
  b.quantite = 0;
  // The smallest size rather than 0, the same value `taille_selgabon` gives for an empty record.
  b.lien = 9;
  b.num_ticket = 0;
  b.montant = 0;
  if (!ecrit(bouton_, b)) return;
  g1.set_text_matrix(g1.row(), g1.col(), "");
  g1.set_cell_picture(g1.row(), g1.col(), pic::Picture());
  g1.set_cell_back_colour(g1.row(), g1.col(), ui::colour_window);
  bouton_ = 0;
  Frame2.set_visible(false);
  g1.set_enabled(true);
}

void selgabon::edite_valeur(int s) {
  if (s < 0 || s >= nombre_sections) return;
  const int v = List1[s].list_index();
  if (v <= 0 || v > nombre_valeurs) return;
  const long n = enregistrement_valeur(s, v);
  enr_journal_ventes e = lit_selgabon(n);
  boite_message::message("Entrez le libellé ?|" + nom_selgabon(e), 129);
  if (g.msg_reponse == 2) return;  // "Annuler" keeps the name
  e.libelle = texte_selgabon(g.msg_texte);
  if (!ecrit(n, e)) return;
  List1[s].set_list(v, txt::zeros(v, 2) + " : " + txt::left(e.libelle, 20));
}

void selgabon::bascule_outils() {
  // The grid's visibility is the only record of which view is shown; the two are swapped together
  // so that one of them is on screen.
  if (g1.visible()) {
    g1.set_visible(false);
    Frame1.set_visible(true);
    Frame1.zorder(0);
  } else {
    Frame1.set_visible(false);
    g1.set_visible(true);
    g1.zorder(0);
  }
}

void selgabon::enregistre_sections() {
  // Each write the file refuses is told; the others still go.
  enr_journal_ventes tete = lit_selgabon(1);
  tete.libelle = "L" + txt::zeros(colonnes_, 2) + "C" + txt::zeros(lignes_, 2);
  tete.lien = Check5.value() == 1 ? 1 : 0;
  ecrit(1, tete);
  for (int s = 0; s < nombre_sections; ++s) {
    enr_journal_ventes e = lit_selgabon(enregistrement_section(s));
    e.libelle = texte_selgabon(Text1[s].text());
    std::string drapeaux;
    for (const ui::CheckBox* c : {&Check1[s], &Check2[s], &Check3[s], &Check4[s], &Check6[s]})
      drapeaux += c->value() == 1 ? '1' : '0';
    // Replaces characters 1 to 5 and keeps 6 to 28 as read, padded with blanks if the stored text
    // is shorter.
    e.detail_reglement = drapeaux + txt::mid(txt::pad_right(e.detail_reglement, 28), 6);
    ecrit(enregistrement_section(s), e);
  }
  // Puts the mode in the switches read at opening; `sauve_switchs` must follow for it to be saved.
  lus_.ecrit_switch(switch_analytique, Check7.value());
  if (!m_switchi::sauve_switchs())
    boite_message::message("Le mode analytique n'a pas pu être enregistré : le fichier des switchs « " +
                           std::string(m_switchi::nom_fichier_switchs) + " » refuse l'écriture.");
  // Closes even after a refused write, as each failure has been told by then.
  unload();
}

void selgabon::bt_prog_Click(int i) {
  switch (i) {
    case 0: enregistre_sections(); break;
    case 1: bascule_outils(); break;
    case 2: valide_bouton(); break;
    case 3: efface_bouton(); break;
    default: break;
  }
}
