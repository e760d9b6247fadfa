/*
 * Runs the till's appearance screen: a mock-up of the sales screen, a row of key faces to choose
 * from, colour palettes, and a panel that makes coloured quick-key pictures. Choosing a zone sets
 * which face list is shown, which two digits of record 1999 a face click rewrites and whether that
 * click also opens the panel. Formats, zone text colours and the sales background are written to
 * their records at the click. The display's colours and the small displays' size wait in members
 * or controls until the first button saves them. ouvre rebuilds the whole state from the records,
 * and runs again after a reset or a validated set of coloured keys.
 */
#include "till/look_and_setup/esthetic.h"

#include <array>
#include <optional>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/icr.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/posts/conversion_jpeg.h"
#include "common/posts/fin_programme.h"
#include "common/session/CAISSE_session.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "till/look_and_setup/touches_colorees.h"

namespace esthetique {

namespace {

// Zones 0 to 5: programmable buttons, function keys, keypad, quick-key selection, families,
// quick keys.
constexpr std::array<Zone, 6> zones_esthetique = {{
    {false, 6, 2042, -1},
    {true, 3, 2043, -1},
    {false, 9, 2044, -1},
    {true, 15, 2045, 20},
    {true, 12, 2046, 10},
    {true, 18, 2047, 0},
}};

}  // namespace

// A number outside 0 to 5 falls back to zone 0, so the table is not read out of bounds.
const Zone& zone(int z) { return zones_esthetique[static_cast<size_t>(z < 0 || z > 5 ? 0 : z)]; }

// Puts face number c, as two digits, at the one-based position debut of the record text and leaves
// the other zones' digits alone. With debut 9 and c 7, characters 9 and 10 become "07".
std::string place_format(std::string copie, int debut, int c) {
  // A record cut short is padded with spaces up to the second digit's place, because replace
  // throws when its start lies past the end of the string.
  if (copie.size() < static_cast<size_t>(debut + 1)) copie.resize(static_cast<size_t>(debut + 1), ' ');
  const std::string chiffres = txt::zeros(c, 2);
  // Only the last two digits are kept, so the record's length and the places of the later zones
  // never shift.
  copie.replace(static_cast<size_t>(debut - 1), 2, chiffres.substr(chiffres.size() - 2));
  return copie;
}

// Turns the stored numbers, which count from 0, into a sentence that counts from 1. The default
// record "##00:00:10:00:00:00" reads as fonctions 1, boutons 1, pavé 11, familles 1, sélection 1,
// rapides 1.
std::string sens_formats(const std::string& copie) {
  // The zones in the order of their characters in the record.
  struct Place {
    // One-based position of the zone's first digit. The places are 3 apart: two digits and a
    // colon.
    int debut;
    const char* nom;
  };
  // These positions must match the caractere values of the zone table. The order differs from the
  // zone numbers: zone 0 holds position 6 and zone 1 position 3.
  static constexpr Place places[] = {{3, "fonctions"}, {6, "boutons"}, {9, "pavé"},
                                     {12, "familles"}, {15, "sélection"}, {18, "rapides"}};
  std::string out = "Formats choisis :";
  for (const Place& p : places)
    out += std::string(p.debut == 3 ? " " : ", ") + p.nom + " " +
           std::to_string(static_cast<int>(txt::val(txt::mid(copie, p.debut, 2))) + 1);
  return out;
}

// Reads the colour number from the first 8 characters of record 12. Anything outside 1 to 15,
// including an empty or non-numeric record, gives 12: "7" gives 7, "0" and "20" both give 12.
int numero_couleur_affichage(const std::string& parametre12) {
  const double n = txt::val(txt::left(parametre12, 8));
  return n < 1 || n > 15 ? 12 : static_cast<int>(n);
}

}  // namespace esthetique

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

// Two marker characters, then six two-digit face numbers. ouvre checks the "##" to tell a filled
// record from a missing one.
constexpr const char* defaut_1999_esthetic = "##00:00:10:00:00:00";
// 4210752 is 0x404040, a dark grey with three equal channels. The "##" is the same prefix that
// Picture2_MouseDown writes before a zone's colour.
constexpr const char* defaut_couleur_zone_esthetic = "##4210752";
constexpr int32_t fond_lcd_esthetic = 8437920;
constexpr int icone_clients_esthetic = 103;
constexpr int icone_outils_esthetic = 49;
// The mock-up's left edge and top: its keys and display are laid from there.
constexpr int mx = 120, my = 120;

constexpr ui::FontDef police_esthetic = {"Arial", 9.75, true};
constexpr ui::Style texte_esthetic{.transparent = true, .word_wrap = true};
constexpr ui::Style legende_esthetic{.alignment = ui::vbCenter, .transparent = true, .word_wrap = true};
constexpr ui::Style face_esthetic{.stretch = true};

// Read row by row, four keys to a row, in step with the k % 4 and k / 4 layout of the mock-up's
// keypad.
constexpr std::array<const char*, 16> chiffres_esthetic = {"7", "8", "9", "C", "4", "5", "6", "X",
                                                            "1", "2", "3", "-", "0", ".", "=", "+"};

// The coloured key picture panel over the whole screen: the base key, ten previews with their
// swatches, the motif's fields and mode, the presets and the panel's three buttons.
void ajoute_generateur(std::vector<ControlDef>& t) {
  // The frame starts hidden; apple_frame shows it and ferme_generateur hides it again.
  constexpr ui::Style cache{.visible = false};
  constexpr ui::Style pastille{.border_style = 1};
  t.push_back({"Frame1", 0, Kind::frame, 0, 0, 15360, 11070, "Génération des touches rapides colorées", police_esthetic,
               "", cache});
  t.push_back({"btt3", 0, Kind::image, 360, 600, 1635, 945, "", {}, "", {}});
  for (int i = 0; i < 10; ++i) {
    // Two rows of five. Preview 7 is column 2 of row 1: x = 2520 + 2 × 2160 = 6840 and y = 600 +
    // 1800 = 2400.
    const int x = 2520 + 2160 * (i % 5), y = 600 + 1800 * (i / 5);
    // At 15 twips to a pixel, 1635 by 945 is 109 by 63 pixels, which is where the limits quoted in
    // the field captions come from.
    t.push_back({"Picture4", i, Kind::picture_box, x, y, 1635, 945});
    // The swatch takes the same entry of couleurs that genere_touches paints with, so swatch i
    // shows the colour of preview i. Indexes 0 to 9 are used here; Label17 index 10 is the keypad
    // sample on the main screen.
    t.push_back({"Label17", i, Kind::label, x, y + 1065, 1635, 300, "", {}, "",
                 {.back = touches_colorees::couleurs[static_cast<size_t>(i)], .border_style = 1}});
  }
  constexpr std::array<const char*, 6> legendes = {
      " Point de départ Horizontal (1 à 109)", " Point de départ vertical (1 à 63)", " Longueur du motif (1 à 109)",
      " Hauteur ou Epaisseur du motif  (1 à 63)", " Epaisseur du trait  (1 à 63)", " Hauteur du motif  (1 à 63)"};
  for (int k = 0; k < 6; ++k)
    t.push_back({"lb_champ", k, Kind::label, 360, 4440 + 480 * k, 4800, 285, legendes[static_cast<size_t>(k)],
                 police_esthetic, "", texte_esthetic});
  // Five text boxes for six captions: the sixth row, at 4410 + 5 × 480 = 6810, is taken by Combo2.
  for (int k = 0; k < 5; ++k)
    t.push_back({"Text1", k, Kind::text_box, 5280, 4410 + 480 * k, 900, 345, "", police_esthetic, "", pastille});
  t.push_back({"Combo2", 0, Kind::combo_box, 5280, 6810, 2700, 315, "", police_esthetic});
  t.push_back({"List1", 0, Kind::list_box, 8640, 4440, 6360, 3000, "", police_esthetic});
  t.push_back({"lb_patience", 0, Kind::label, 360, 7680, 14640, 360,
               "Merci de patienter pendant la génération des boutons graphiques", {"Arial", 12, true}, "",
               {.visible = false, .alignment = ui::vbCenter, .transparent = true}});
  bouton_prog::ajoute_place_bouton(t, 2, 360, 8640);
  t.push_back({"lb_commande", 0, Kind::label, 1560, 8880, 3600, 600,
               "Visualiser les boutons avec les motifs colorés choisis ", police_esthetic, "", texte_esthetic});
  bouton_prog::ajoute_place_bouton(t, 3, 5400, 8640);
  t.push_back({"lb_commande", 1, Kind::label, 6600, 8880, 3600, 600, "Valider les boutons choisis dans la caisse ",
               police_esthetic, "", texte_esthetic});
  // Button 1 has the same place as button 0 of the main screen, which the raised panel covers
  // while it is open.
  bouton_prog::ajoute_place_bouton(t, 1, 14040, 9720);
  t.push_back({"Timer1", 0, Kind::timer, 0, 0, 0, 0});
}

const std::vector<ControlDef>& ecran_esthetic() {
  // The table is built on the first call and kept for the life of the program, so the returned
  // reference stays valid.
  static const std::vector<ControlDef> table = [] {
    std::vector<ControlDef> t = {
        {"Picture1", 0, Kind::picture_box, mx, my, 9600, 6000},
        {"afficc", 0, Kind::picture_box, mx + 3360, my + 240, 6120, 1440},
        {"Label7", 0, Kind::label, mx + 3480, my + 300, 1800, 285, "Facture", police_esthetic, "", texte_esthetic},
        {"Label7", 1, Kind::label, mx + 3480, my + 660, 1800, 285, "Client", police_esthetic, "", texte_esthetic},
        {"Label7", 2, Kind::label, mx + 5520, my + 300, 3840, 660, "99.99 €", {"Arial", 24, true}, "",
         {.alignment = ui::vbRightJustify, .transparent = true}},
        {"Line1", 0, Kind::line, mx + 3480, my + 1260, mx + 9360, my + 1260},
        {"Line1", 1, Kind::line, mx + 3480, my + 1380, mx + 9360, my + 1380},
        {"Line1", 2, Kind::line, mx + 3480, my + 1500, mx + 9360, my + 1500},
    };
    for (int k = 0; k < 16; ++k) {
      // Key 6 falls in column 2 of row 1: x = 120 + 3360 + 1440 = 4920 and y = 120 + 1920 + 720 =
      // 2760. Its caption is entry 6 of chiffres_esthetic, "6".
      const int x = mx + 3360 + 720 * (k % 4), y = my + 1920 + 720 * (k / 4);
      t.push_back({"ifondm", k, Kind::image, x, y, 660, 660, "", {}, "", face_esthetic});
      t.push_back({"Label6", k, Kind::label, x, y + 150, 660, 360, chiffres_esthetic[static_cast<size_t>(k)],
                   {"Arial", 12, true}, "", legende_esthetic});
    }
    for (int k = 0; k < 4; ++k)
      t.push_back({"iprogm", k, Kind::image, mx + 6480 + 1500 * (k % 2), my + 1920 + 1500 * (k / 2), 1380, 1380, "", {},
                   "", face_esthetic});
    for (int k = 0; k < 7; ++k)
      t.push_back({"ifoncm", k, Kind::image, mx + 3360 + 900 * k, my + 5040, 840, 720, "", {}, "", face_esthetic});

    constexpr int rangee = 8400;
    t.insert(t.end(), {
        {"Label1", 0, Kind::label, 9960, 120, 2880, 720, "Choisir les couleurs des zones du logiciel ", police_esthetic, "",
         texte_esthetic},
        {"btc_im", 0, Kind::image, 12960, 120, 2160, 720, "", {}, "", face_esthetic},
        {"Label1", 1, Kind::label, 9960, 960, 5160, 285, "Choisissez la couleur du fond de la caisse ", police_esthetic, "",
         texte_esthetic},
        {"Picture3", 0, Kind::picture_box, 9960, 1260, 2880, 1080},
        {"Label1", 2, Kind::label, 9960, 2460, 5160, 480,
         "Cliquez sur un des boutons puis sur l'image pour choisir une couleur de texte ", police_esthetic, "",
         texte_esthetic},
        {"Picture2", 0, Kind::picture_box, 9960, 2940, 2880, 1080},
        {"Label1", 3, Kind::label, 9960, 4140, 5160, 285, "Choisissez la couleur de l'Afficheur", police_esthetic, "",
         texte_esthetic},
        {"g1", 0, Kind::grid, 9960, 4440, 1800, 2940},
        {"Label1", 4, Kind::label, 11880, 4440, 2880, 285, "Fond d'Afficheur", police_esthetic, "", texte_esthetic},
        {"Picture5", 0, Kind::picture_box, 11880, 4740, 2880, 1080},
        {"Label1", 5, Kind::label, 11880, 5880, 2880, 285, "Ecriture Afficheur", police_esthetic, "", texte_esthetic},
        {"Picture6", 0, Kind::picture_box, 11880, 6180, 2880, 1080},
        {"Label1", 6, Kind::label, 9960, 7500, 3000, 285, "Taille des minis afficheurs", police_esthetic, "",
         texte_esthetic},
        {"Combo1", 0, Kind::combo_box, 13080, 7440, 2160, 315},
        {"Label1", 7, Kind::label, 120, 6240, 9600, 285,
         "Cliquez sur un des boutons puis sur un des formats dans le tableau ci-dessous", police_esthetic, "",
         texte_esthetic},
        {"lb_1999", 0, Kind::label, 120, 7860, 9600, 285, "", police_esthetic, "", texte_esthetic},
        {"g2", 0, Kind::grid, 120, 6540, 9600, 1260},
        // The six zone buttons along the bottom, each a sample of its key with its captions.
        {"btc", 71, Kind::image, 240, rangee, 1095, 1095, "", {}, "", face_esthetic},
        {"ico_1", 0, Kind::image, 540, rangee + 90, 495, 495, "", {}, "", face_esthetic},
        {"libico_1", 0, Kind::label, 270, rangee + 690, 1035, 255, "Clients", police_esthetic, "", legende_esthetic},
        {"bt_fonc", 46, Kind::image, 1560, rangee + 75, 1635, 945, "", {}, "", face_esthetic},
        {"ico_2", 0, Kind::image, 1620, rangee + 135, 495, 495, "", {}, "", face_esthetic},
        {"libico_3", 0, Kind::label, 2640, rangee + 165, 480, 255, "F9", police_esthetic, "", legende_esthetic},
        {"libico_2", 0, Kind::label, 1620, rangee + 690, 1515, 255, "Outils", police_esthetic, "", legende_esthetic},
        {"tclavv", 0, Kind::image, 3420, rangee, 1095, 1095, "", {}, "", face_esthetic},
        {"Label17", 10, Kind::label, 3420, rangee + 300, 1095, 435, "1", {"Arial", 18, true}, "", legende_esthetic},
        {"tch_rap", 0, Kind::image, 4740, rangee + 67, 1635, 960, "", {}, "", face_esthetic},
        {"Label13", 0, Kind::label, 4800, rangee + 232, 1515, 630, "Sélection Touches Rapides", police_esthetic, "",
         legende_esthetic},
        {"bt_fond", 0, Kind::image, 6600, rangee + 67, 1635, 960, "", {}, "", face_esthetic},
        {"Label3", 0, Kind::label, 6660, rangee + 232, 1515, 630, "Sélection Familles", police_esthetic, "",
         legende_esthetic},
        {"bt_rap", 0, Kind::image, 8460, rangee + 67, 1635, 960, "", {}, "", face_esthetic},
        {"Label12", 0, Kind::label, 8520, rangee + 232, 1515, 630, "Boutons Rapides", police_esthetic, "",
         legende_esthetic},
    });
    bouton_prog::ajoute_place_bouton(t, 4, 12840, 9720);
    bouton_prog::ajoute_place_bouton(t, 0, 14040, 9720);
    ajoute_generateur(t);
    return t;
  }();
  return table;
}

// The colour of the palette point under the pointer; nothing where the palette carries none.
std::optional<int32_t> couleur_pointee(const ui::PictureBox& p, const ui::MouseArgs& m) {
  // The point is -1 where there is no colour to read. The picture test also refuses a click on a
  // box whose palette is empty, where the colour found would be plain background.
  const int32_t c = p.point(m.x, m.y);
  if (c == -1 || p.picture().empty()) return std::nullopt;
  return c;
}

}  // namespace

// Connects the controls to their handlers. A zone's sample is made of several stacked controls, a
// face with its icon or captions, so each of them selects the same zone wherever the click lands.
esthetic::esthetic() : ui::Form("esthetic") {
  btc.on_click = [this](int) { choisit_zone(0); };
  ico_1.on_click = [this] { choisit_zone(0); };
  libico_1.on_click = [this] { choisit_zone(0); };
  bt_fonc.on_click = [this](int) { choisit_zone(1); };
  ico_2.on_click = [this] { choisit_zone(1); };
  libico_2.on_click = [this] { choisit_zone(1); };
  libico_3.on_click = [this] { choisit_zone(1); };
  tclavv.on_click = [this] { choisit_zone(2); };
  // This handler serves the whole array: the keypad sample and also the ten swatches of the panel.
  Label17.on_click = [this](int) { choisit_zone(2); };
  tch_rap.on_click = [this] { choisit_zone(3); };
  Label13.on_click = [this] { choisit_zone(3); };
  bt_fond.on_click = [this] { choisit_zone(4); };
  Label3.on_click = [this] { choisit_zone(4); };
  bt_rap.on_click = [this] { choisit_zone(5); };
  Label12.on_click = [this] { choisit_zone(5); };
  g2.on_click = [this] { g2_Click(); };
  List1.on_click = [this] { List1_Click(); };
  // Only records the mode, with no selection counting as 0. The previews follow at the next call
  // of genere_touches.
  Combo2.on_click = [this] { mode_motif_ = std::max(0, Combo2.list_index()); };
  // The timer is used as a single shot: the interval goes back to 0 before the drawing, or the
  // keys would be generated again every 250 ms.
  Timer1.on_timer = [this] {
    Timer1.set_interval(0);
    genere_touches();
  };
  g1.on_click = [this] { g1_Click(); };
  Picture2.on_mouse_down = [this](const ui::MouseArgs& m) { Picture2_MouseDown(m); };
  Picture3.on_mouse_down = [this](const ui::MouseArgs& m) { Picture3_MouseDown(m); };
  Picture5.on_mouse_down = [this](const ui::MouseArgs& m) { Picture5_MouseDown(m); };
  Picture6.on_mouse_down = [this](const ui::MouseArgs& m) { Picture6_MouseDown(m); };
  btc_im.on_click = [] { CAISSE::montre_ecran_enregistre("ggcoul"); };
  // The three arrays that make up a programmable button share their indexes, so a click on any of
  // them reaches the same action.
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  im_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
}

// Escape backs out one level: it closes the panel when it is open, otherwise the whole screen. The
// key is zeroed so that it is not handled further.
void esthetic::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  key_ascii = 0;
  if (Frame1.visible())
    ferme_generateur();
  else
    unload();
}

// Creates the controls, attaches the panel's to its frame and then fills the screen. apply comes
// before the set_holder calls because they work on the controls it lays out.
void esthetic::load() {
  set_caption("Esthetique de la caisse");
  set_key_preview(true);
  apply(ecran_esthetic());
  set_back_colour(ui::rgb(255, 255, 255));
  // The panel's members stand and show with it.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&btt3, &Combo2, &List1, &lb_patience})
    c->set_holder(&Frame1);
  for (int i = 0; i < 10; ++i) {
    Picture4[i].set_holder(&Frame1);
    Label17[i].set_holder(&Frame1);
  }
  for (int k = 0; k < 6; ++k) lb_champ[k].set_holder(&Frame1);
  for (int k = 0; k < 5; ++k) Text1[k].set_holder(&Frame1);
  for (int k = 0; k < 2; ++k) lb_commande[k].set_holder(&Frame1);
  // Buttons 1 to 3 belong to the panel; 0 and 4 stay on the main screen.
  for (int b : {1, 2, 3})
    for (ui::Control* c : std::initializer_list<ui::Control*>{&bt_prog[b], &im_prog[b], &li_prog[b]})
      c->set_holder(&Frame1);
  ouvre();
}

// Loads the state from the records and repaints. It can run several times on the same form, so it
// resets the zone selection and the base picture, and display colours or a size not yet saved are
// replaced by the recorded ones.
void esthetic::ouvre() {
  // 1-2. Place, bar, zone samples.
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:128:Suite"); });
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "004:060:R.A.Z"); });
  for (const char* b : {"001:108:Fin", "002:051:Visu", "003:124:Valider"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([&] { ico_1.set_picture(ressources().p11[icone_clients_esthetic].picture()); });
  etape([&] { ico_2.set_picture(ressources().p11[icone_outils_esthetic].picture()); });
  etape([&] { libico_1.zorder(0); });
  // These four values repeat zone 1's format settings while zone_ itself is 0, so the function-key
  // faces are offered first and a face click opens no panel.
  zone_ = 0;
  formats_touches_ = true;
  caractere_ = 3;
  groupe_ = -1;
  image_base_ = pic::Picture();

  // 3. The skin's choices, written when missing.
  copie_1999_ = CAIS_INI::lit_parametre(1999);
  // Without its "##" marker the record counts as missing: the default is used at once and also
  // written back.
  if (txt::left(copie_1999_, 2) != "##") {
    copie_1999_ = defaut_1999_esthetic;
    etape([] { CAIS_INI::ecrit_parametre(1999, defaut_1999_esthetic); });
  }
  copie_1999_ = txt::rtrim(copie_1999_);
  lb_1999.set_caption(esthetique::sens_formats(copie_1999_));

  // 4-5. Pictures and the format grid's row.
  etape([&] { Picture1.set_picture(images::charge_image("kq_img_074.gif")); });
  etape([&] {
    const pic::Picture palette = images::charge_image("kq_img_094.gif");
    for (ui::PictureBox* p : {&Picture2, &Picture3, &Picture5, &Picture6, static_cast<ui::PictureBox*>(&btc_im)})
      p->set_picture(palette);
  });
  etape([&] {
    g2.set_fixed_rows(0);
    g2.set_fixed_cols(0);
    g2.set_rows(1);
    g2.set_top_row(0);
    g2.set_row_height(0, 1200);
  });

  // 6-9. Display colours: record 12's number, the LCD look of record 2, records 3011-3012.
  numero_couleur_ = esthetique::numero_couleur_affichage(CAIS_INI::lit_parametre(12));
  // The display's colours are settled in layers, each overriding the one before: black with record
  // 12's text colour, then the LCD pair when record 2 is not zero, then records 3011 and 3012,
  // each on its own. With record 2 at 1 and only 3012 filled, the background stays LCD and the
  // text takes 3012's colour.
  int32_t fond = 0, texte = CAISSE::couleur_texte(numero_couleur_);
  if (txt::val(CAIS_INI::lit_parametre(2)) != 0) {
    fond = fond_lcd_esthetic;
    texte = 0;
  }
  etape([&] {
    g1.set_fixed_rows(0);
    g1.set_fixed_cols(0);
    g1.set_rows(12);
    g1.set_cols(1);
    g1.set_top_row(0);
    g1.set_col_width(0, g1.width());
    g1.set_col_alignment(0, ui::flexAlignCenterCenter);
    g1.set_text_matrix(0, 0, "Mode LCD");
    g1.set_cell_fore_colour(0, 0, 0);
    g1.set_cell_back_colour(0, 0, fond_lcd_esthetic);
  });
  // A record without the "#I#" tag leaves the colour found so far.
  if (auto f = CAIS_INI::lit_tag(3011, "#I#")) fond = CAIS_INI::valeur_couleur(*f);
  if (auto t = CAIS_INI::lit_tag(3012, "#I#")) texte = CAIS_INI::valeur_couleur(*t);
  fond_affichage_ = std::to_string(fond);
  texte_affichage_ = std::to_string(texte);
  etape([&] { affiche_affic(); });
  etape([&] {
    // Rows 1 to 11 show text colours 5 to 15 on black; row 0 is the LCD pair. g1_Click reads its
    // choice back from these cell colours, so they are data as well as decoration.
    for (int r = 1; r <= 11; ++r) {
      g1.set_text_matrix(r, 0, "Couleur");
      g1.set_cell_back_colour(r, 0, 0);
      g1.set_cell_fore_colour(r, 0, CAISSE::couleur_texte(r + 4));
    }
  });

  // 12. The mock-up and the format grid.
  etape([&] { affiche_clavier(); });
  etape([&] { affiche_barre(); });

  // 13-14. The keypad digits' colour and the background of the sales screen.
  etape([&] {
    couleur_chiffres_ = CAIS_INI::valeur_couleur(CAIS_INI::lit_tag_ou_defaut(1905, "#I#", "0"));
    affiche_tccc();
  });
  etape([&] {
    // A missing background record gives white.
    Picture1.set_back_colour(CAIS_INI::valeur_couleur(CAIS_INI::lit_tag_ou_defaut(1906, "#I#", "&H00FFFFFF&")));
  });

  // 15. The size of the small displays.
  etape([&] {
    // The list is emptied first because ouvre can run again on the same form and would add the
    // five sizes twice.
    Combo1.clear();
    for (const char* s : {"0 - Taille standard", "1 - Taille 1", "2 - Taille 2", "3 - Taille 3", "4 - Taille 4"})
      Combo1.add_item(s);
    std::string taille = CAIS_INI::lit_parametre(2031);
    if (!txt::starts_with(taille, "#T#")) {
      taille = "#T#0";
      CAIS_INI::ecrit_parametre(2031, taille);
    }
    const int n = static_cast<int>(txt::val(txt::mid(taille, 4, 1)));
    if (n >= 0 && n < Combo1.list_count()) Combo1.set_list_index(n);
  });
}

// Copies the zone's settings into the members that g2_Click and Picture2_MouseDown read later,
// then shows the matching faces. Callers pass 0 to 5; zone_ keeps the number as given and serves
// as an array index in Picture2_MouseDown.
void esthetic::choisit_zone(int z) {
  const esthetique::Zone& d = esthetique::zone(z);
  zone_ = z;
  formats_touches_ = d.formats_touches;
  caractere_ = d.caractere;
  groupe_ = d.groupe;
  affiche_barre();
}

// Fills the single row of the format grid from one of two lists, bxr for zones that use key
// formats and bxm for the others. Column c holds face c, so g2_Click can store the column number
// directly as the format.
void esthetic::affiche_barre() {
  const icr& faces = faces_habillage();
  const auto& liste = formats_touches_ ? faces.bxr : faces.bxm;
  const int n = formats_touches_ ? icr::nombre_bxr : icr::nombre_bxm;
  g2.set_rows(1);
  g2.set_cols(n);
  for (int c = 0; c < n; ++c) {
    g2.set_col_width(c, 1695);
    g2.set_cell_picture(0, c, liste[c].picture());
    g2.set_cell_picture_alignment(0, c, ui::flexAlignCenterCenter);
  }
}

// Applies the clicked face to the current zone: the record text is changed and saved, and the
// mock-up is repainted. For a zone with a picture group the panel then opens. The format is
// already saved by then, so closing the panel does not undo it.
void esthetic::g2_Click() {
  const int c = g2.col();
  const icr& faces = faces_habillage();
  // The panel builds its keys on this picture. The zones with a group, 3 to 5, all use key
  // formats, so it is set before apple_frame needs it.
  if (formats_touches_) etape([&] { image_base_ = faces.bxr[c].picture(); });
  copie_1999_ = esthetique::place_format(copie_1999_, caractere_, c);
  lb_1999.set_caption(esthetique::sens_formats(copie_1999_));
  etape([&] { CAIS_INI::ecrit_parametre(1999, copie_1999_); });
  etape([&] { affiche_clavier(); });
  if (groupe_ >= 0) apple_frame();
}

// Gives the picked colour to the current zone's captions, in its record and in the shared global
// that affiche_clavier reads. A click that finds no colour changes nothing.
void esthetic::Picture2_MouseDown(const ui::MouseArgs& m) {
  const auto c = couleur_pointee(Picture2, m);
  if (!c) return;
  // One pointer for each zone, in zone order. A change in the zone table's order must be repeated
  // here, or a colour would be saved for one zone and shown on another.
  int32_t* globales[] = {&g.couleur_texte_boutons_prog, &g.couleur_texte_touches_fonction,
                         &g.couleur_texte_pave,         &g.couleur_texte_touches_rapides,
                         &g.couleur_texte_familles,     &g.couleur_texte_boutons_rapides};
  etape([&] { CAIS_INI::ecrit_parametre(esthetique::zone(zone_).parametre_couleur, "##" + std::to_string(*c)); });
  *globales[zone_] = *c;
  couleur_chiffres_ = *c;
  affiche_tccc();
  affiche_clavier();
}

void esthetic::Picture3_MouseDown(const ui::MouseArgs& m) {
  const auto c = couleur_pointee(Picture3, m);
  if (!c) return;
  etape([&] { CAIS_INI::ecrit_parametre(1906, "#I#" + std::to_string(*c)); });
  // The colour is read back from the record, so the mock-up shows what was stored.
  etape([&] { Picture1.set_back_colour(CAIS_INI::valeur_couleur(CAIS_INI::lit_tag(1906, "#I#").value_or(""))); });
}

// Takes both colours of the clicked row together, while Picture5 and Picture6 change the
// background and the text separately. Nothing is saved until enregistre_esthetique.
void esthetic::g1_Click() {
  const int r = g1.row();
  fond_affichage_ = std::to_string(g1.cell_back_colour(r, 0));
  texte_affichage_ = std::to_string(g1.cell_fore_colour(r, 0));
  affiche_affic();
}

void esthetic::Picture5_MouseDown(const ui::MouseArgs& m) {
  if (const auto c = couleur_pointee(Picture5, m)) {
    fond_affichage_ = std::to_string(*c);
    affiche_affic();
  }
}

void esthetic::Picture6_MouseDown(const ui::MouseArgs& m) {
  if (const auto c = couleur_pointee(Picture6, m)) {
    texte_affichage_ = std::to_string(*c);
    affiche_affic();
  }
}

// Repaints the sample display from the two members, which hold the colours as decimal text, the
// form in which they are later written behind "#I#".
void esthetic::affiche_affic() {
  afficc.set_back_colour(CAIS_INI::valeur_couleur(fond_affichage_));
  const int32_t texte = CAIS_INI::valeur_couleur(texte_affichage_);
  for (int k = 0; k < 3; ++k) {
    Label7[k].set_fore_colour(texte);
    Line1[k].set_border_colour(texte);
  }
}

void esthetic::affiche_tccc() {
  for (int k = 0; k < 16; ++k) Label6[k].set_fore_colour(couleur_chiffres_);
}

// Redraws the mock-up and the six zone samples from copie_1999_, the global text colours and the
// loaded pictures. It saves nothing, so it can be called after any change.
void esthetic::affiche_clavier() {
  const icr& faces = faces_habillage();
  const icc& res = ressources();
  auto format = [&](int debut) { return static_cast<int>(txt::val(txt::mid(copie_1999_, debut, 2))); };
  auto face = [](const ui::ControlArray<ui::Image>& liste, int n) {
    // A format number with no face in the list gives an empty picture instead of an access outside
    // the array.
    return liste.exists(n) ? liste[n].picture() : pic::Picture();
  };
  const pic::Picture fonction = face(faces.bxr, format(3));
  const pic::Picture bouton = face(faces.bxm, format(6));
  const pic::Picture pave = face(faces.bxm, format(9));
  bt_fonc[46].set_picture(fonction);
  libico_2.set_fore_colour(g.couleur_texte_touches_fonction);
  libico_3.set_fore_colour(g.couleur_texte_touches_fonction);
  // The pictures at 10, 20 and 0 are the first of the families', selection's and quick keys'
  // groups, the same numbers as groupe in the zone table.
  bt_fond.set_picture(res.bt_coul[10].picture());
  Label3.set_fore_colour(g.couleur_texte_familles);
  tch_rap.set_picture(res.bt_coul[20].picture());
  Label13.set_fore_colour(g.couleur_texte_touches_rapides);
  bt_rap.set_picture(res.bt_coul[0].picture());
  Label12.set_fore_colour(g.couleur_texte_boutons_rapides);
  btc[71].set_picture(bouton);
  libico_1.set_fore_colour(g.couleur_texte_boutons_prog);
  tclavv.set_picture(pave);
  Label17[10].set_fore_colour(g.couleur_texte_pave);
  for (int k = 0; k < 16; ++k) ifondm[k].set_picture(pave);
  for (int k = 0; k < 7; ++k) ifoncm[k].set_picture(fonction);
  for (int k = 0; k < 4; ++k) iprogm[k].set_picture(bouton);
}

// After confirmation, rewrites the default formats and the six zone colours, empties record 8,
// which marks the groups with coloured pictures, and reloads the screen. Any answer other than 6
// leaves everything as it was.
void esthetic::ra_zones() {
  boite_message::message("ON|Confirmez la restauration des couleurs et boutons d'origine ?", 4);
  if (g.msg_reponse != 6) return;
  etape([] { CAIS_INI::ecrit_parametre(1999, defaut_1999_esthetic); });
  for (int n = 2042; n <= 2047; ++n) etape([n] { CAIS_INI::ecrit_parametre(n, defaut_couleur_zone_esthetic); });
  etape([] { CAIS_INI::ecrit_parametre(8, ""); });
  ouvre();
}

// Saves the choices that had waited, then applies them. With assistant_en_cours at -1 the skin is
// applied in place and the form closes; otherwise the user is told and the launcher is started
// before the program ends.
void esthetic::enregistre_esthetique() {
  etape([&] { CAIS_INI::ecrit_parametre(12, std::to_string(numero_couleur_)); });
  etape([&] { CAIS_INI::ecrit_parametre(2031, "#T#" + std::to_string(Combo1.list_index())); });
  etape([&] { CAIS_INI::ecrit_parametre(3011, "#I#" + fond_affichage_); });
  etape([&] { CAIS_INI::ecrit_parametre(3012, "#I#" + texte_affichage_); });
  if (g.assistant_en_cours == -1) {
    etape([] { bouton_prog::applique_habillage(); });
    unload();
    return;
  }
  boite_message::message("La caisse va redémarrer pour appliquer la nouvelle esthétique.");
  fin_programme::lance(fin_programme::lanceur,
                       "Le lanceur qzilien n'a pas pu être démarré : relancez le logiciel vous-même.");
  fin_programme::termine();
  unload();
}

// The indexes are the button numbers given to affiche_bouton_prog in ouvre: 0 and 4 act on the
// screen, 1 to 3 on the panel.
void esthetic::bt_prog_Click(int index) {
  switch (index) {
    case 0: enregistre_esthetique(); break;
    case 1: ferme_generateur(); break;
    case 2: genere_touches(); break;
    case 3: valide_touches_couleurs(); break;
    case 4: ra_zones(); break;
    default: break;
  }
}

// Opens the panel over the screen with the chosen face as the base key and in all ten previews,
// and refills both lists. The first painted motif is left to the timer, 250 ms later, so the panel
// can appear before the drawing starts.
void esthetic::apple_frame() {
  // The group is the zone's that opened the panel: a swatch click selects zone 2 behind it.
  groupe_generateur_ = groupe_;
  Frame1.move(0, 0);
  Frame1.set_visible(true);
  Frame1.zorder(0);
  btt3.set_picture(touches_colorees::fond(image_base_));
  for (int i = 0; i < 10; ++i) Picture4[i].set_picture(touches_colorees::fond(image_base_));
  List1.clear();
  for (const std::string& l : touches_colorees::prereglages()) List1.add_item(l);
  Combo2.clear();
  for (const char* m : touches_colorees::modes) Combo2.add_item(m);
  Combo2.set_list_index(0);
  List1.set_list_index(0);
  ui::do_events();
  Timer1.set_interval(250);
}

// Copies the preset into the five fields and the mode, then redraws. The fields remain editable,
// and genere_touches reads them rather than the preset.
void esthetic::List1_Click() {
  if (List1.list_index() < 0) return;
  const touches_colorees::Motif m = touches_colorees::lit_prereglage(List1.list(List1.list_index()));
  const auto valeurs = touches_colorees::champs(m);
  for (int k = 0; k < 5; ++k) Text1[k].set_text(touches_colorees::texte_champ(valeurs[static_cast<size_t>(k)]));
  if (m.mode >= 0 && m.mode < Combo2.list_count()) Combo2.set_list_index(m.mode);
  // Set after the combo, so the preset's mode is the one kept even when it has no line in the
  // list.
  mode_motif_ = m.mode;
  genere_touches();
}

// Paints one motif in ten colours from the fields and mode_motif_. The results live only in the
// previews; valide_touches_couleurs saves them from there.
void esthetic::genere_touches() {
  std::array<std::string, 5> textes;
  for (int k = 0; k < 5; ++k) textes[static_cast<size_t>(k)] = Text1[k].text();
  const touches_colorees::Motif m = touches_colorees::lit_champs(mode_motif_, textes);
  for (int i = 0; i < 10; ++i) {
    // Each key starts from a fresh base picture, otherwise the new motif would be painted over the
    // previous one.
    pic::Picture p = touches_colorees::fond(image_base_);
    touches_colorees::peint(p, m, touches_colorees::couleurs[static_cast<size_t>(i)]);
    Picture4[i].set_picture(p);
  }
  ui::do_events();
}

// Turns the ten previews into the picture files of the group, then marks the group in record 8.
// Preview i becomes picture groupe + i: for the families, group 10, these are 10 to 19. The first
// error stops the loop.
void esthetic::valide_touches_couleurs() {
  constexpr const char* provisoire = "provimag";
  constexpr int qualite = 100;
  // Uses the group kept when the panel opened, not groupe_, which a swatch click sets to -1 by
  // selecting zone 2.
  const int groupe = groupe_generateur_;
  if (groupe < 0) return;
  lb_patience.set_visible(true);
  lb_patience.zorder(0);
  ui::do_events();
  std::string erreur;
  for (int i = 0; i < 10 && erreur.empty(); ++i) {
    // All ten keys pass through the same intermediate bitmap, so each must be converted before the
    // next one is saved.
    if (!Picture4[i].save_bmp(fichier_programme(std::string(provisoire) + ".bmp"))) {
      erreur = "L'image du bouton n'a pas pu être préparée dans le dossier du programme.";
      break;
    }
    conversion_jpeg::convertit(provisoire, touches_colorees::nom_image(groupe + i), qualite, erreur,
                               conversion_jpeg::attente_ms());
  }
  // The mark is written only once all ten pictures are made, so a partial set does not switch the
  // group over.
  if (erreur.empty() &&
      !CAIS_INI::ecrit_parametre(8, touches_colorees::marque_groupe(CAIS_INI::lit_parametre(8), groupe)))
    erreur = "Les boutons graphiques n'ont pas pu être enregistrés dans les paramètres.";
  lb_patience.set_visible(false);
  if (!erreur.empty()) {
    // The panel stays open: the group keeps its flag as it was and the pictures already made.
    boite_message::message(erreur);
    return;
  }
  // Runs before ouvre, which repaints the samples from the loaded button pictures.
  etape([] { CAISSE::charge_images_boutons(); });
  ferme_generateur();
  ouvre();
}

// Stopping the timer cancels a first drawing still pending when the panel is closed within its 250
// ms.
void esthetic::ferme_generateur() {
  Timer1.set_interval(0);
  Frame1.set_visible(false);
}
