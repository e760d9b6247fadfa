/*
 * Sets up the till's programmable keys, its keypad and the two icons for articles and services.
 * Reading turns switch values into list positions, hidden check boxes and pictures, then fills a
 * grid with the icons available. An icon is chosen in two clicks: the grid click keeps its number
 * in `choisi_`, and the click on a slot copies it to `slots_`. These clicks change the page's
 * state alone; `sauve_propres` writes the switches and then the icon pair. The list positions are
 * themselves the stored values or stand for them, so `lit_listes` and `sauve_propres` must change
 * together.
 */
#include "settings/options/quarn5.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/ui/pointers.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kPoliceQuarn5{"Arial", 9.75};
constexpr ui::FontDef kPoliceNoteQuarn5{"Arial", 8.25};
constexpr ui::Colour kNoteQuarn5 = ui::rgb(192, 64, 0);
constexpr ui::Style kTexteQuarn5{.transparent = true, .word_wrap = true};
constexpr ui::Style kNoteStyleQuarn5{.fore = kNoteQuarn5, .transparent = true, .word_wrap = true};

constexpr int kHautCleQuarn5 = 2880;  // the first key list
// Key k starts at 2880 + 1110 * k, so the fourth starts at 6210. Its note ends at 6210 + 390 + 450
// = 7050, inside the frame, whose bottom is at 7380.
constexpr int kPasCleQuarn5 = 1110;
constexpr int kLargeurColonneQuarn5 = 2102;
constexpr int kHauteurRangeeQuarn5 = 1350;
constexpr int kRangeesQuarn5 = 70;
constexpr int kColonnesQuarn5 = 6;

// The option list is empty because this page lays out, reads and writes its settings with its own
// code. The title picture is number 3 of `Image1`, the same array as the icon slots 0 and 1, so
// its clicks reach `Image1_Click` too.
constexpr DescriptionPage kDescriptionQuarn5 = {
    "Claviers et Touches",
    "Touches et Claviers",
    "kq_img_129.gif",
    {"Image1", 3, Kind::image, 330, 330, 1440, 1440},
    0,
    0,
    kPoliceNoteQuarn5,
    {},
    {"Shape1", 0, Kind::shape, 2400, 420, 4800, 600},
    0,
    0,  // no line: the icons stand in the middle of the page
};

// The four keys of the frame, in screen order: the list's name, its caption, its note.
struct CleQuarn5 {
  // This is the control name put in the table, so it must match the name of a combo box member of
  // the page.
  const char* liste;
  const char* nom;
  const char* note;
};
// The position here is also the index of `Label3` and `Label4`. The layout loop and the
// constructor both count on four entries.
constexpr CleQuarn5 kClesQuarn5[] = {
    {"Combo0", "Touche 'Client'",
     "La touche 'Client' est aussi disponible dans la boite à outils et avec  les touches ALT + F5"},
    {"Combo1", "Touche 'Saisie'",
     "Si le mode commandes est activé, la touche 'Saisie' est prioritaire sur les autres choix."},
    {"Combo3", "Touche 'Facture'",
     "Si le mode commandes est activé, la touche 'Facture' est prioritaire sur les autres choix."},
    {"Combo4", "Touche 'Outils'",
     "La touche 'Outils' est aussi disponible dans a boite à outils et avec  les touches ALT + F9"},
};

std::vector<ui::ControlDef> propres_quarn5() {
  std::vector<ui::ControlDef> t;
  t.push_back({"Frame1", 0, Kind::frame, 240, 1980, 7200, 5400, "Touches Programmables", kPoliceQuarn5});
  t.push_back({"Label2", 0, Kind::label, 360, 2280, 6960, 480,
               "Ces touches sont situées sur la gauche du clavier numérique et peuvent être dediées à certaines "
               "options.",
               kPoliceNoteQuarn5, "", kTexteQuarn5});
  for (int k = 0; k < 4; ++k) {
    const int y = kHautCleQuarn5 + kPasCleQuarn5 * k;
    t.push_back({"Label3", k, Kind::label, 360, y, 1800, 300, kClesQuarn5[k].nom, kPoliceQuarn5, "", kTexteQuarn5});
    t.push_back({kClesQuarn5[k].liste, 0, Kind::combo_box, 2220, y, 5040, 315, "", kPoliceQuarn5});
    t.push_back({"Label4", k, Kind::label, 2220, y + 390, 5040, 450, kClesQuarn5[k].note, kPoliceNoteQuarn5, "",
                 kNoteStyleQuarn5});
  }
  // Under the frame: the keypad style and two on/off options.
  t.push_back({"Label5", 0, Kind::label, 360, 7560, 1800, 300, "Clavier numérique", kPoliceQuarn5, "", kTexteQuarn5});
  t.push_back({"Combo2", 0, Kind::combo_box, 2220, 7560, 5040, 315, "", kPoliceQuarn5});
  t.push_back({"ouii", 0, Kind::image, 360, 8220, 1125, 300});
  t.push_back({"Label6", 0, Kind::label, 1680, 8220, 5700, 300,
               " Inverser le ticket et le clavier numérique sur la caisse", kPoliceQuarn5, "", kTexteQuarn5});
  t.push_back({"ouijj", 0, Kind::image, 360, 8760, 1125, 300});
  t.push_back({"Label6", 2, Kind::label, 1680, 8760, 5700, 300, " Mini touche Switch 24 boutons en mode 4/tiers",
               kPoliceQuarn5, "", kTexteQuarn5});
  t.push_back({"Label7", 0, Kind::label, 1680, 9060, 5700, 255, "(Uniquement en mode écran 4 tiers)",
               kPoliceNoteQuarn5, "", kNoteStyleQuarn5});
  // The middle column: the two icon slots, then the 'Cheque' option in its box.
  t.push_back({"Label8", 1, Kind::label, 7680, 1980, 2400, 300, "Icone Articles", kPoliceQuarn5, "",
               {.alignment = ui::vbCenter, .transparent = true}});
  // Slot 1 is the articles icon and slot 0 the services icon, although the articles stand first on
  // the page. `slots_` and the stored parameter follow this numbering.
  t.push_back({"Image1", 1, Kind::image, 8160, 2340, 1440, 1440, "", {}, "", {.border_style = 1, .stretch = true}});
  t.push_back({"Label8", 0, Kind::label, 7680, 4080, 2400, 300, "Icone Prestations", kPoliceQuarn5, "",
               {.alignment = ui::vbCenter, .transparent = true}});
  t.push_back({"Image1", 0, Kind::image, 8160, 4440, 1440, 1440, "", {}, "", {.border_style = 1, .stretch = true}});
  t.push_back({"Shape2", 0, Kind::shape, 7560, 6300, 2640, 1260, "", {}, "",
               {.border_colour = ui::rgb(255, 128, 0)}});
  t.push_back({"ouii2", 0, Kind::image, 7680, 6420, 1125, 300});
  t.push_back({"Label6", 1, Kind::label, 7680, 6810, 2400, 600, "Remplacer la touche 'Cheque' par 'Ticket resto' ",
               kPoliceQuarn5, "", kTexteQuarn5});
  // The right: the instructions and the grid.
  t.push_back({"Label9", 0, Kind::label, 10320, 1260, 4800, 300, "1 ) Cliquez sur un icone dans la tableau ci-dessous",
               kPoliceQuarn5, "", kTexteQuarn5});
  t.push_back({"Label9", 1, Kind::label, 10320, 1620, 4800, 480,
               "2 ) Cliquez à gauche sur l'icone 'Articles' ou 'Prestations' pour valider cet icone.", kPoliceQuarn5,
               "", kTexteQuarn5});
  t.push_back({"g1", 0, Kind::grid, 10320, 2220, 4800, 7200, "", kPoliceNoteQuarn5});
  // The check boxes behind the pictures and the file list of the icons are never shown.
  for (const char* c : {"Check1", "Check2", "Check3"})
    t.push_back({c, 0, Kind::check_box, 0, 0, 300, 300, "", {}, "", {.visible = false}});
  // `File1` serves as a directory reader for `remplit_grille`, which sets its pattern and path and
  // takes the names from it.
  t.push_back({"File1", 0, Kind::file_list, 0, 0, 300, 300, "", {}, "", {.visible = false}});
  return t;
}

const std::vector<ui::ControlDef>& table_quarn5() {
  static const std::vector<ui::ControlDef> t = page_options::table(kDescriptionQuarn5, propres_quarn5());
  return t;
}

// The number of a file "ac_img_" + three digits + ".gif" (any case); none for another name.
std::optional<int> numero_icone_quarn5(const std::string& nom) {
  const std::string n = txt::lcase(nom);
  // The length is tested first: 7 characters, 3 digits and 4 for the extension make 14, which
  // keeps the later positions in range. "AC_IMG_042.GIF" gives 42, while "ac_img_42.gif" has 13
  // characters and is refused.
  if (n.size() != 14 || !txt::starts_with(n, "ac_img_") || n.substr(10) != ".gif") return std::nullopt;
  // `std::stoi` throws on letters and would read "4x2" as 4, hence the test of each digit. The
  // cast keeps accented bytes from reaching `std::isdigit` as negative values.
  for (size_t i = 7; i < 10; ++i)
    if (!std::isdigit(static_cast<unsigned char>(n[i]))) return std::nullopt;
  return std::stoi(n.substr(7, 3));
}

}  // namespace

quarn5::quarn5() : page_options("quarn5", kDescriptionQuarn5) {
  pose(table_quarn5());
  // These are the controls standing inside the frame. `Combo2` is left out because it stands below
  // it.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label2, &Label3[0], &Label3[1], &Label3[2], &Label3[3],
                                                             &Label4[0], &Label4[1], &Label4[2], &Label4[3], &Combo0,
                                                             &Combo1, &Combo3, &Combo4})
    c->set_holder(&Frame1);
  for (ui::ComboBox* c : {&Combo0, &Combo1, &Combo2, &Combo3, &Combo4}) c->set_style(2);
  // Without fixed rows or columns, cell (0, 0) is an ordinary cell and can take the first icon.
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  g1.set_rows(kRangeesQuarn5);
  g1.set_cols(kColonnesQuarn5);
  // Each picture is the visible face of a hidden check box. The same pairs appear in `lit_propres`
  // and `bascule` and must stay alike.
  ouii.on_click = [this] { bascule(Check1); };
  ouii2.on_click = [this] { bascule(Check2); };
  ouijj.on_click = [this] { bascule(Check3); };
  g1.on_click = [this] { g1_Click(); };
  Image1.on_click = [this](int i) { Image1_Click(i); };
}

// The inverse of `numero_icone_quarn5`: 7 gives "ac_img_007.gif".
std::string quarn5::nom_icone(int i) { return "ac_img_" + txt::zeros(i, 3) + ".gif"; }

// Joins the numbers from `images::numeros_images_ac` with those found among the file names, so an
// icon present in both is offered once. Names of another form are skipped, and `dernier_icone`
// itself is still accepted.
std::vector<int> quarn5::icones_offerts(const std::vector<std::string>& fichiers) {
  std::vector<int> r = images::numeros_images_ac();
  for (const std::string& f : fichiers)
    if (const auto n = numero_icone_quarn5(f)) r.push_back(*n);
  std::erase_if(r, [](int n) { return n < 0 || n > dernier_icone; });
  // `std::unique` removes neighbouring duplicates, so the sort must come first: 3, 1, 3 becomes 1,
  // 3, 3 and then 1, 3.
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

void quarn5::lit_propres() {
  // An icon picked before this reading is forgotten and the pointer goes back to normal, so a
  // later click on a slot cannot place it.
  choisi_.reset();
  ui::set_screen_pointer(ui::vbDefault);
  lit_listes();
  // A nonzero switch counts as on and comes back as 1 when saved: a stored 5 becomes 1.
  Check1.set_value(m_switchi::lit_switch(91) != 0 ? 1 : 0);
  Check2.set_value(m_switchi::lit_switch(3) != 0 ? 1 : 0);
  Check3.set_value(m_switchi::lit_switch(208) != 0 ? 1 : 0);
  // Setting a check box does not redraw its picture here, so the drawing follows once the three
  // values are known.
  dessine(ouii, Check1);
  dessine(ouii2, Check2);
  dessine(ouijj, Check3);
  remplit_grille();
  // A record without its tag becomes "#I#00:01" at once.
  const std::array<int, 2> jeu = CAIS_INI::jeu_icones();
  // The pair is crossed: `jeu[0]` belongs to slot 1 and `jeu[1]` to slot 0, as `sauve_propres`
  // writes slot 1 first.
  slots_ = {jeu[1], jeu[0]};
  for (int slot : {1, 0}) Image1[slot].set_picture(images::charge_image(nom_icone(icone(slot))));
}

void quarn5::lit_listes() {
  Combo2.clear();
  Combo2.add_item("Clavier style téléphone, 123 en haut");
  Combo2.add_item("Clavier style calculatrice, 123 en bas");
  const int clavier = m_switchi::lit_switch(10);
  // An out-of-range value selects the first entry, and saving then replaces it: a stored 5 becomes
  // 0.
  Combo2.set_list_index(clavier < 0 || clavier > 1 ? 0 : clavier);

  Combo0.clear();
  Combo0.add_item("Accès aux fiches Clients");
  Combo0.add_item("Impression du ticket en cours");
  // Above 1 counts as 1; a negative value matches no entry.
  const int client = std::min(m_switchi::lit_switch(42), 1);
  // Position -1 means no choice. `sauve_propres` then skips the switch, so a stored -2 is kept,
  // whereas a stored 3 shows as entry 1 and is saved as 1.
  Combo0.set_list_index(client >= 0 ? client : -1);

  Combo1.clear();
  Combo1.add_item("Standard (si commandes activées)");
  Combo1.add_item("Bouton remise");
  Combo1.add_item("Impression du dernier Ticket / Facture");
  // Two switches share this list. Switch 16 is tested last and wins when both are set; saving then
  // clears switch 13.
  int saisie = 0;
  if (m_switchi::lit_switch(13) != 0) saisie = 1;
  if (m_switchi::lit_switch(16) != 0) saisie = 2;
  Combo1.set_list_index(saisie);

  Combo3.clear();
  Combo3.add_item("Standard (si commandes activées)");
  Combo3.set_list_index(0);

  Combo4.clear();
  Combo4.add_item("Accès à la boite à outils");
  Combo4.add_item("Saisie d'un avoir client (Ticket trop payé)");
  const int outils = m_switchi::lit_switch(18);
  // The upper bound follows the number of entries, so adding one extends the accepted range.
  // Unlike switch 42, a value that is too high is not lowered: 2 selects nothing and stays stored.
  Combo4.set_list_index(outils >= 0 && outils < Combo4.list_count() ? outils : -1);
  for (ui::ComboBox* c : {&Combo0, &Combo4})
    if (c->list_index() < 0) c->set_text("");
}

void quarn5::remplit_grille() {
  g1.clear();
  for (int col = 0; col < kColonnesQuarn5; ++col) g1.set_col_width(col, kLargeurColonneQuarn5);
  for (int r = 0; r < kRangeesQuarn5; ++r) g1.set_row_height(r, kHauteurRangeeQuarn5);
  File1.set_pattern("ac_img_*.gif");
  File1.set_path(g.chemin_programme);
  std::vector<std::string> fichiers;
  for (int i = 0; i < File1.list_count(); ++i) fichiers.push_back(File1.list(i));
  const std::vector<int> icones = icones_offerts(fichiers);
  // Icons beyond the grid's capacity, its 70 rows times `rangee_grille`, are left out.
  for (size_t k = 0; k < icones.size() && k < static_cast<size_t>(kRangeesQuarn5 * rangee_grille); ++k) {
    // Fills row by row: with 6 icons to a row, k = 13 would go to row 2, column 1.
    const int r = static_cast<int>(k) / rangee_grille, col = static_cast<int>(k) % rangee_grille;
    // The index stays out of sight: past the cell's edge, in the cell's colour, above the centred
    // picture.
    g1.set_text_matrix(r, col, std::string(100, ' ') + txt::zeros(icones[k], 2));
    g1.set_cell_alignment(r, col, 0);
    g1.set_cell_fore_colour(r, col, g1.back_colour());
    g1.set_cell_picture(r, col, images::charge_image(nom_icone(icones[k])));
    g1.set_cell_picture_alignment(r, col, 4);
  }
}

void quarn5::bascule(ui::CheckBox& c) {
  c.set_value(c.value() == 0 ? 1 : 0);
  // The box is recognised by its address. One that is neither `Check1` nor `Check2` redraws
  // `ouijj`, so a fourth box would need its own case.
  dessine(&c == &Check1 ? ouii : &c == &Check2 ? ouii2 : ouijj, c);
}

void quarn5::dessine(ui::Image& i, const ui::CheckBox& c) {
  i.set_picture(ressources().oui[c.value() == 0 ? 0 : 1].picture());
}

void quarn5::g1_Click() {
  const std::string texte = g1.text_matrix(g1.row(), g1.col());
  // A cell without an icon chooses nothing.
  if (txt::trim(texte).empty()) return;
  // Positions count from 1, so 101 is the first one after the 100 blanks. The padding ensures that
  // 5 characters can be taken: "07" is read as "07   " and gives 7.
  choisi_ = static_cast<int>(txt::val(txt::mid(texte + std::string(110, ' '), 101, 5)));
  // The arrow shows that an icon is waiting to be placed; a click on a slot or a save puts the
  // normal pointer back.
  ui::set_screen_pointer(ui::vbUpArrow);
}

void quarn5::Image1_Click(int slot) {
  // Refuses the title picture, number 3 of this array, and a click made before an icon was picked.
  // The choice is not cleared afterwards, so the same icon can go into both slots.
  if ((slot != 0 && slot != 1) || !choisi_) return;
  slots_[static_cast<size_t>(slot)] = *choisi_;
  Image1[slot].set_picture(images::charge_image(nom_icone(*choisi_)));
  ui::set_screen_pointer(ui::vbDefault);
}

void quarn5::sauve_propres() {
  ui::set_screen_pointer(ui::vbDefault);
  // The switches are handed over one by one before the single `sauve_switchs` call, whose result
  // decides whether the failure message appears.
  lus_.ecrit_switch(91, Check1.value());
  lus_.ecrit_switch(3, Check2.value());
  lus_.ecrit_switch(208, Check3.value());
  // A list without a choice leaves its switches as they were read.
  if (Combo2.list_index() >= 0) lus_.ecrit_switch(10, Combo2.list_index());
  if (Combo0.list_index() >= 0) lus_.ecrit_switch(42, Combo0.list_index());
  if (Combo1.list_index() >= 0) {
    // Both switches are written each time so that they are never left on together: entry 0 gives 0
    // and 0, entry 1 gives 1 and 0, entry 2 gives 0 and 1.
    lus_.ecrit_switch(13, Combo1.list_index() == 1 ? 1 : 0);
    lus_.ecrit_switch(16, Combo1.list_index() == 2 ? 1 : 0);
  }
  if (Combo4.list_index() >= 0) lus_.ecrit_switch(18, Combo4.list_index());
  if (!m_switchi::sauve_switchs())
    boite_message::message(
        "Le fichier des options « switch63.wdo » refuse l'écriture : les réglages des touches et du clavier n'ont pas "
        "pu être enregistrés sur le disque.");
  // Written even when the switch file refused, as it is a separate parameter. With icon 7 in slot
  // 1 and icon 12 in slot 0 the value is "#I#07:12".
  ecrit_parametre(parametre_icones, "#I#" + txt::zeros(icone(1), 2) + ":" + txt::zeros(icone(0), 2));
}
