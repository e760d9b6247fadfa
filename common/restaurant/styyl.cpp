/*
 * Keeps a file of coloured cooking-style labels and shows it as columns of fifteen cells.
 * g.styles_mode decides what a click does: 0 edits the cell, 1 adds its text to a list of choices,
 * 2 returns the column's number. load prepares the controls for that mode, opens the file and
 * draws the columns; paging moves g.styles_premiere_colonne and draws them again. Answers leave
 * through globals: g.article_ligne_type for the choices, g.texte_travail for a column.
 */
#include "common/restaurant/styyl.h"

#include <array>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_init.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/clavv.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"

namespace restomod {

namespace {

// One handle shared by the screen and by outside callers through fichier_styles(). It may be
// closed at any moment between uses, so the screen tests is_open() before reading or writing.
recfile::File styles_styyl;

// One cell filled in when the file is created: its record number, its two colours and its label.
struct StyleDefautStyyl {
  long enregistrement;
  int32_t fond;
  int32_t texte;
  const char* libelle;
};
constexpr int32_t kBlancStyyl = 16777215;
constexpr int32_t kBleuFonceStyyl = 6685957;
// Records not listed here are created blank. The order of the entries does not matter, since
// contenu_styles compares each one with the record it is asked for, but a record number should
// appear once: a later duplicate would overwrite the earlier one.
constexpr std::array<StyleDefautStyyl, 24> kStylesDefautStyyl{{
    {20, 419837, kBleuFonceStyyl, "Viandes"},
    {21, kBlancStyyl, 0, "Saignante"},
    {22, kBlancStyyl, 263172, "Bleu"},
    {23, kBlancStyyl, 0, "A point"},
    {28, 16567555, 0, "Sauces"},
    {29, kBlancStyyl, 0, "Béarnaise"},
    {30, kBlancStyyl, 0, "Mayonnaise"},
    {31, kBlancStyyl, 0, "Sauce Poivre"},
    {40, 457475, kBleuFonceStyyl, "Garnitures"},
    {41, kBlancStyyl, 0, "Frites"},
    {42, kBlancStyyl, 0, "Haricots Verts"},
    {43, kBlancStyyl, 0, "Purée"},
    {44, kBlancStyyl, 0, "Riz"},
    {45, kBlancStyyl, 0, "Salade"},
    {80, 2418174, 0, "Menus"},
    {81, kBlancStyyl, 0, "Assiette Charcuterie"},
    {82, kBlancStyyl, 0, "Oeuf Mimosa"},
    {83, kBlancStyyl, 0, "Salade de Saison"},
    {84, kBlancStyyl, 0, "Buffet"},
    {86, kBlancStyyl, 0, "Steak Poivre"},
    {87, kBlancStyyl, 0, "Lasagnes"},
    {88, kBlancStyyl, 0, "Raie aux Capres"},
    {90, kBlancStyyl, 0, "Fromage"},
    {91, kBlancStyyl, 0, "Buffet Dessert"},
}};

// Supplies the encoded content of record n while the file is being filled. Record 1 gets the
// "#INIT#" key that ouvre_styles looks for; without it the file would be initialised again at the
// next opening.
std::string contenu_styles(long n) {
  enr_style_cuisine e;
  if (n == 1) e.cle = init_fichier::entete_init(15);
  for (const StyleDefautStyyl& d : kStylesDefautStyyl) {
    if (d.enregistrement != n) continue;
    e.libelle = d.libelle;
    e.couleur_fond = d.fond;
    e.couleur_texte = d.texte;
  }
  return e.encode();
}

}  // namespace

bool ouvre_styles() {
  styles_styyl.close();
  const std::string nom = fichier_donnees(nom_styles);
  bool ok = styles_styyl.open(recfile::resolve(nom), enr_style_cuisine::size);
  // A file that opens but lacks the header key is filled with the default cells; a failure of
  // either step ends in the same message.
  if (ok && !txt::starts_with(enr_style_cuisine::read(styles_styyl, 1).cle, "#INIT#"))
    ok = init_fichier::initialise(styles_styyl, nom_styles, nombre_styles, contenu_styles);
  if (!ok)
    boite_message::message("Le fichier des styles " + std::string(nom_styles) +
                           " ne peut pas être ouvert ou écrit : " + styles_styyl.error());
  return ok;
}

recfile::File& fichier_styles() { return styles_styyl; }

}  // namespace restomod

namespace {

using ui::ControlDef;
using ui::Kind;

// The number of grids created; how many of them are shown is decided in load.
constexpr int kColonnesStyyl = 7;
constexpr int kRangsStyyl = 15;
// The highest value, counted from 0, that the first displayed column can take, so a request for
// columns 1 to 21 is accepted.
constexpr int kDerniereColonneStyyl = 20;
// The limit applies both to a cell's label and to the typed remark.
constexpr int kLargeurRemarqueStyyl = 25;
constexpr int kParametreTailleStyyl = 680;
constexpr int kTailleMinStyyl = 9;
constexpr int kTailleMaxStyyl = 16;
constexpr int kFlecheHautStyyl = 10;
constexpr ui::FontDef kPoliceStyyl{"Arial", 10, true};

const std::vector<ControlDef>& table_styyl() {
  // Built once, on first use, then shared by every instance of the form.
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"Label7", 0, Kind::label, 450, 240, 1800, 540, "<< Retour", {"Arial", 12, true}, {},
         {.alignment = ui::vbCenter, .border_style = 1}},
        {"Label8", 0, Kind::label, 2400, 240, 1800, 540, "Suite >>", {"Arial", 12, true}, {},
         {.alignment = ui::vbCenter, .border_style = 1}},
        {"fll", 1, Kind::image, 4380, 195, 615, 615, "", {}, {}, {.stretch = true}},
        {"fll", 0, Kind::image, 5100, 195, 615, 615, "", {}, {}, {.stretch = true}},
        {"Label1", 0, Kind::label, 450, 9090, 11800, 780,
         "Faites défiler les zones programmées avec suite et retour et cliquez sur la colonne que vous souhaiterez "
         "voir aparaitre en premier lorsque vous saisirez cet article",
         kPoliceStyyl, {}, {.visible = false, .word_wrap = true}},
        {"Frame2", 0, Kind::frame, 450, 9090, 11800, 1500, "", kPoliceStyyl},
        {"Label2", 0, Kind::label, 570, 9180, 5700, 480,
         "Cliquez sur les choix ou saisissez votre texte dans la zone ci-dessous", kPoliceStyyl, {},
         {.word_wrap = true}},
        {"Text1", 0, Kind::text_box, 570, 9840, 5700, 450, "", {"Arial", 12, true}},
        {"Label3", 0, Kind::label, 6480, 9180, 5640, 300, "Infos Sélectionnées", kPoliceStyyl},
        {"List1", 0, Kind::list_box, 6480, 9480, 5640, 1020, "", {"Arial", 10}},
        {"Frame1", 0, Kind::frame, 450, 9090, 11800, 1500, "", kPoliceStyyl, {}, {.visible = false}},
        {"Label4", 0, Kind::label, 570, 9180, 900, 255, " Taille", kPoliceStyyl},
        {"Combo1", 0, Kind::combo_box, 570, 9480, 900, 315, "", kPoliceStyyl},
        {"Label5", 0, Kind::label, 1620, 9180, 2880, 255, "Couleur de fond ", kPoliceStyyl},
        {"Picture1", 0, Kind::picture_box, 1620, 9480, 2880, 1080, "", {}, {}, {.border_style = 0}},
        {"Label6", 0, Kind::label, 4620, 9180, 2880, 255, "Couleur de l'écriture ", kPoliceStyyl},
        {"Picture2", 0, Kind::picture_box, 4620, 9480, 2880, 1080, "", {}, {}, {.border_style = 0}},
        {"Label9", 0, Kind::label, 7680, 9240, 4440, 495, "Cliquez sur le couleur puis sur la case à colorier",
         kPoliceStyyl, {}, {.word_wrap = true}},
        {"Label10", 0, Kind::label, 7680, 9840, 4440, 495,
         "Cliquez sur les zones pour créer ou modifier un texte de détail ", kPoliceStyyl, {}, {.word_wrap = true}},
    };
    // All seven columns exist from the start, 2820 apart: column 0 at 450, column 4 at 11730,
    // column 6 at 17370. The last two stay hidden until load finds the wide screen mode.
    for (int i = 0; i < kColonnesStyyl; ++i)
      v.push_back({"g1", i, Kind::grid, 450 + 2820 * i, 900, 2700, 7830, "", {"Arial", 12, true}, {},
                   {.visible = i < 5}});
    bouton_prog::ajoute_place_bouton(v, 1, 12420, 9480);
    bouton_prog::ajoute_place_bouton(v, 0, 13735, 9480);
    return v;
  }();
  return t;
}

}  // namespace

styyl::styyl() : Form("styyl") {
  set_caption("Styles");
  set_key_preview(true);
  move(left(), top(), 15360, 11070);
  apply(table_styyl());
  // i is captured by value, so each grid keeps its own column index after the loop has ended.
  for (int i = 0; i < kColonnesStyyl; ++i) g1[i].on_click = [this, i] { clique(i, g1[i].row()); };
  Label7.on_click = [this] { colonne_precedente(); };
  Label8.on_click = [this] { colonne_suivante(); };
  fll.on_click = [this](int i) {
    if (i == 0) page_suivante();
    else page_precedente();
  };
  List1.on_dbl_click = [this] {
    if (List1.list_index() >= 0) List1.remove_item(List1.list_index());
  };
  Text1.on_click = [this] { saisit_remarque(); };
  Combo1.on_click = [this] { applique_taille(); };
  Picture1.on_mouse_down = [this](const ui::MouseArgs& m) { presse_palette(Armee::fond, m.x, m.y); };
  Picture2.on_mouse_down = [this](const ui::MouseArgs& m) { presse_palette(Armee::texte, m.x, m.y); };
  // Placing the colour and size controls in Frame1 lets load show or hide them all through the
  // frame alone. The controls of the choice mode are not grouped this way and are switched one by
  // one.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label4, &Combo1, &Label5, &Picture1, &Label6, &Picture2,
                                                            &Label9, &Label10})
    c->set_holder(&Frame1);
  // The button and its label share this handler, so a press on either has the same effect. Button
  // 1 acts in choice mode alone.
  auto bouton = [this](int i) {
    if (i == 0) termine_choix();
    else if (i == 1 && g.styles_mode == 1) efface_choix();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

void styyl::load() {
  // Reset at each loading: a flag left from an earlier column choice would stop unload_event from
  // emptying the work text.
  repondu_ = false;
  etapes::etape([&] { gesecra::plein_ecran_large(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  etapes::etape([&] {
    fll[0].set_picture(ressources().fll[0].picture());
    fll[1].set_picture(ressources().fll[1].picture());
  });
  // Set before anything is drawn, because drawing, click checks and paging all rely on this
  // number.
  colonnes_ = g.mode_ecran_large == 1 ? 7 : 5;
  for (int i = 0; i < kColonnesStyyl; ++i) {
    g1[i].set_visible(i < colonnes_);
    g1[i].set_left(450 + 2820 * i);
  }
  etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:108:Fin"); });
  etapes::etape([&] {
    for (ui::Control* c : {static_cast<ui::Control*>(&bt_prog[0]), static_cast<ui::Control*>(&im_prog[0]),
                           static_cast<ui::Control*>(&li_prog[0])})
      c->set_left(c->left() - bt_prog[0].left() + width() - 1625);
  });
  choisit_taille();
  desarme();

  // "#JJ#" followed by a column number counted from 1 selects the first column shown: "#JJ#3"
  // gives 2. A missing number or one beyond 21 gives 0. Without the prefix, the column last
  // displayed is kept.
  const std::string demande = g.texte_travail + "    ";
  if (txt::left(demande, 4) == "#JJ#") {
    const int n = static_cast<int>(txt::val(txt::mid(demande, 5))) - 1;
    g.styles_premiere_colonne = static_cast<int16_t>(n < 0 || n > kDerniereColonneStyyl ? 0 : n);
  }

  Label1.set_visible(g.styles_mode == 2);
  Frame1.set_visible(g.styles_mode == 0);
  etapes::etape([&] {
    const pic::Picture palette = images::charge_image("kq_img_094.gif");
    Picture1.set_picture(palette);
    Picture2.set_picture(palette);
  });
  const bool choix = g.styles_mode == 1;
  for (ui::Control* c : {static_cast<ui::Control*>(&Frame2), static_cast<ui::Control*>(&Label2),
                         static_cast<ui::Control*>(&Text1), static_cast<ui::Control*>(&Label3),
                         static_cast<ui::Control*>(&List1)})
    c->set_visible(choix);
  // The entries and the remark of an earlier use are removed before lit_selection adds those of
  // the current article.
  List1.clear();
  Text1.set_text("");
  if (choix) {
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, "001:133:Effacer"); });
    lit_selection(g.article_ligne_type);
  }

  // The result is not needed here: a failure has already been shown to the user, and
  // affiche_tableau then draws blank cells.
  restomod::ouvre_styles();
  for (int i = 0; i < kColonnesStyyl; ++i) {
    ui::Grid& grille = g1[i];
    // Each grid becomes a plain list of one column and fifteen rows, with no fixed row or column,
    // so that row r on screen is cell r of the style column.
    grille.set_fixed_rows(0);
    grille.set_fixed_cols(0);
    grille.set_top_row(0);
    grille.set_row(0);
    grille.set_cols(1);
    grille.set_rows(kRangsStyyl);
    grille.set_col_width(0, grille.width());
    grille.set_col_alignment(0, ui::flexAlignCenterCenter);
    // The fifteen rows fill the column without a scroll bar.
    for (int r = 0; r < kRangsStyyl; ++r) grille.set_row_height(r, (grille.height() - 90) / kRangsStyyl);
  }
  affiche_tableau();
}

// The comment handed in: a remark after the first "{", and before it each piece ended by "*"
// (the form of this screen's own answer) or "|" an entry; what follows the last one is dropped.
void styyl::lit_selection(const std::string& texte) {
  // "Frites*Riz*|{sans sel" gives the entries "Frites" and "Riz" and the remark "sans sel"; the
  // empty piece between "*" and "|" is skipped. A remark saved by termine_choix carries no "{", so
  // it comes back as an ordinary entry.
  std::string entrees = texte;
  if (const auto p = entrees.find('{'); p != std::string::npos) {
    Text1.set_text(entrees.substr(p + 1));
    entrees.erase(p);
  }
  std::string piece;
  for (char c : entrees) {
    if (c != '*' && c != '|') {
      piece += c;
      continue;
    }
    if (!txt::trim(piece).empty()) List1.add_item(txt::trim(piece));
    piece.clear();
  }
}

// Parameter 680, "#I#" + a size (14 without it): the size list shows it chosen, which applies
// it; a size the list does not offer chooses nothing.
void styyl::choisit_taille() {
  // The list is filled once; a later loading finds it filled and adds no duplicates.
  if (Combo1.list_count() == 0)
    for (int t = kTailleMinStyyl; t <= kTailleMaxStyyl; ++t) Combo1.add_item(std::to_string(t));
  const std::string p = CAIS_INI::lit_parametre(kParametreTailleStyyl);
  // "#I#12" gives 12, which is index 3 in a list starting at 9.
  const int taille = txt::left(p, 3) == "#I#" ? static_cast<int>(txt::val(txt::mid(p, 4))) : 14;
  if (taille < kTailleMinStyyl || taille > kTailleMaxStyyl) return;
  // Choosing an index that is already selected would not count as a change, so the size is applied
  // directly in that case.
  if (Combo1.list_index() == taille - kTailleMinStyyl) applique_taille();
  else Combo1.set_list_index(taille - kTailleMinStyyl);
}

// The size chosen becomes the character size of the seven columns and is kept at once.
void styyl::applique_taille() {
  if (Combo1.list_index() < 0) return;
  const int taille = static_cast<int>(txt::val(Combo1.list(Combo1.list_index())));
  for (int i = 0; i < kColonnesStyyl; ++i) g1[i].set_font_size(taille);
  // This also runs while the screen loads, so a parameter without "#I#" is stored as "#I#14" as
  // soon as the screen has been opened.
  CAIS_INI::ecrit_parametre(kParametreTailleStyyl, "#I#" + std::to_string(taille));
}

void styyl::desarme() {
  armee_ = Armee::aucune;
  set_mouse_pointer(0);
}

// A second press on the palette of the colour armed disarms it; otherwise the colour under the
// pointer is armed for the next cell clicked.
void styyl::presse_palette(Armee genre, int x, int y) {
  // Colours can be armed in edit mode alone; in the other modes a click on a cell has another
  // meaning.
  if (g.styles_mode != 0) return;
  if (armee_ == genre) {
    desarme();
    return;
  }
  const ui::PictureBox& palette = genre == Armee::fond ? Picture1 : Picture2;
  const int32_t couleur = palette.point(x, y);
  // A negative value means there is no colour at that point. Nothing is armed, and a colour armed
  // earlier from the other palette stays armed.
  if (couleur < 0) return;
  armee_ = genre;
  couleur_ = couleur;
  set_mouse_pointer(kFlecheHautStyyl);
}

// Mode 0: the cell takes the armed colour, or the text typed for it.
void styyl::edite_cellule(int i, int r) {
  recfile::File& f = restomod::fichier_styles();
  if (!f.is_open()) return;
  // The clicked column is relative to the screen, so the first displayed column is added to reach
  // the right record.
  const long n = restomod::enregistrement_style(g.styles_premiere_colonne + i, r);
  // The existing record is read first so that changing one colour or the label keeps the rest of
  // it. A cell past the end of the file starts from a blank record.
  enr_style_cuisine e = n <= f.count() ? enr_style_cuisine::read(f, n) : enr_style_cuisine{};
  if (armee_ != Armee::aucune) {
    // The kind is copied before desarme resets it. Disarming at once makes an armed colour serve
    // for a single cell; couleur_ itself is left unchanged and can still be used below.
    const Armee genre = armee_;
    desarme();
    if (genre == Armee::fond) e.couleur_fond = couleur_;
    else e.couleur_texte = couleur_;
  } else {
    // The current label follows the "|" so that the user can amend it. The dialogue answers
    // through g.msg_reponse and g.msg_texte.
    boite_message::message("Entrez le libellé (Max 25 caractères)?|" + txt::trim(e.libelle), 129);
    // "Annuler" leaves the cell as it was; an empty text typed and validated empties it.
    if (g.msg_reponse == 2) return;
    const std::string reponse = g.msg_texte;
    // The length is measured without the surrounding blanks, and a text that is too long is cut to
    // its first 25 characters after trimming.
    e.libelle = txt::len(txt::trim(reponse)) > kLargeurRemarqueStyyl ? txt::left(txt::trim(reponse), kLargeurRemarqueStyyl)
                                                                       : reponse;
  }
  // The grid is updated after a successful write, so on a failure the screen still shows what it
  // showed before.
  if (!e.write(f, n)) {
    boite_message::message("La case n'a pas pu être enregistrée dans " + std::string(restomod::nom_styles) + " : " +
                           f.error());
    return;
  }
  g1[i].set_text_matrix(r, 0, txt::trim(e.libelle));
  g1[i].set_cell_back_colour(r, 0, e.couleur_fond);
  g1[i].set_cell_fore_colour(r, 0, e.couleur_texte);
}

// Redraws the visible columns from the file: grid i shows style column g.styles_premiere_colonne +
// i. Each change of that global must be followed by this call, or clicks would act on records
// other than those displayed.
void styyl::affiche_tableau() {
  recfile::File& f = restomod::fichier_styles();
  for (int i = 0; i < colonnes_; ++i) {
    ui::Grid& grille = g1[i];
    grille.clear();
    for (int r = 0; r < kRangsStyyl; ++r) {
      const long n = restomod::enregistrement_style(g.styles_premiere_colonne + i, r);
      // A cell past the end of the file is blank on white until it is written.
      const enr_style_cuisine e = f.is_open() && n <= f.count() ? enr_style_cuisine::read(f, n) : enr_style_cuisine{};
      grille.set_text_matrix(r, 0, txt::trim(e.libelle));
      grille.set_cell_back_colour(r, 0, e.couleur_fond);
      grille.set_cell_fore_colour(r, 0, e.couleur_texte);
    }
  }
}

void styyl::clique(int i, int r) {
  // Rejects clicks without a valid row and those on hidden columns before any record number is
  // worked out.
  if (i < 0 || i >= colonnes_ || r < 0 || r >= kRangsStyyl) return;
  if (g.styles_mode == 2) {
    // The answer counts from 1, the same way "#JJ#" is read in load: with first column 3, a click
    // on grid 1 returns "5".
    g.texte_travail = std::to_string(g.styles_premiere_colonne + i + 1);
    // Must be set before unload, whose event would otherwise empty the answer just stored.
    repondu_ = true;
    unload();
    return;
  }
  if (g.styles_mode == 0) {
    edite_cellule(i, r);
    return;
  }
  if (g.styles_mode != 1) return;
  // The text comes from the grid, not from the file. Blank cells add nothing; clicking the same
  // cell twice adds its text twice.
  const std::string texte = txt::trim(g1[i].text_matrix(r, 0));
  if (!texte.empty()) List1.add_item(texte);
}

void styyl::colonne_precedente() {
  if (g.styles_premiere_colonne <= 0) return;
  --g.styles_premiere_colonne;
  affiche_tableau();
}

void styyl::colonne_suivante() {
  if (g.styles_premiere_colonne >= kDerniereColonneStyyl) return;
  ++g.styles_premiere_colonne;
  affiche_tableau();
}

void styyl::page_suivante() {
  int n = g.styles_premiere_colonne + colonnes_;
  // A page forward stops where the last full page begins: with five columns shown, going on from
  // 12 gives 17, brought back to 15.
  if (n > kDerniereColonneStyyl - colonnes_) n = kDerniereColonneStyyl - colonnes_;
  g.styles_premiere_colonne = static_cast<int16_t>(n);
  affiche_tableau();
}

void styyl::page_precedente() {
  // Going back from 3 with five columns shown gives -2, which becomes 0.
  const int n = g.styles_premiere_colonne - colonnes_;
  g.styles_premiere_colonne = static_cast<int16_t>(n < 0 ? 0 : n);
  affiche_tableau();
}

// The on-screen keyboard for the remark in touch mode; elsewhere the box is typed into.
void styyl::saisit_remarque() {
  if (g.styles_mode != 1 || g.mode_tactile == 0) return;
  // The keyboard receives its title and the present text in g.msg_texte, separated by "|", and
  // leaves the new text in the same global. The call is modal, so the next line reads the finished
  // answer.
  g.msg_texte = "Info pour " + g.titre_dialogue + "|" + Text1.text();
  g.msg_reponse = 129;
  ui::the<clavv>().show_modal();
  Text1.set_text(g.msg_texte);
}

// Empties the list alone; a remark already typed stays in its box.
void styyl::efface_choix() { List1.clear(); }

void styyl::termine_choix() {
  // Emptied in every mode, so leaving this way in mode 2 returns no column.
  g.texte_travail.clear();
  if (g.styles_mode == 1) {
    // Entries "Frites" and "Riz" with the remark "sans sel" give "Frites*Riz*sans sel*|"; with
    // nothing chosen the result is "|". g.article_ligne_type is written here alone, so closing the
    // screen by another route leaves the article's earlier choices as they were.
    std::string choix;
    for (int k = 0; k < List1.list_count(); ++k) choix += List1.list(k) + "*";
    const std::string remarque = txt::trim(Text1.text());
    if (!remarque.empty()) choix += txt::left(remarque, kLargeurRemarqueStyyl) + "*";
    g.article_ligne_type = choix + "|";
  }
  unload();
}

// Escape leaves as "Fin" does.
void styyl::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  // The key is cleared so that it is not also handled by the control holding the focus; the key
  // preview set in the constructor lets the form see it first.
  key_ascii = 0;
  termine_choix();
}

// The work text is left empty whichever way the screen closes, but for a column chosen.
void styyl::unload_event(int&) {
  if (!repondu_) g.texte_travail.clear();
}
