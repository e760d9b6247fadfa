/*
 * Builds the set-up screen of the customer display from one control table and moves its settings
 * between the controls and fixed-position text records. load() fills the lists first, then
 * lit_reglages() cuts each record into fields; valide_donnees() does the reverse when either
 * picture button is clicked. Hidden check boxes hold the two toggles, and visible pictures mirror
 * them. Reading and writing must agree on record numbers and character positions, so a change to
 * one needs the same change in the other. The preview is drawn dot by dot from the font held in
 * police_.
 */
#include "companions/dispeno/Form1.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/display/HOR_MES.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "companions/dispeno/form97.h"
#include "companions/formulaires/images_companions.h"

namespace Dispeno {

namespace {

using ui::ControlDef;
using ui::Kind;

// The lowest byte is red: C0 of red, 40 of green and no blue.
constexpr ui::Colour kOrangeDispeno = 0x000040C0;
constexpr ui::Style kAideDispeno = {.fore = kOrangeDispeno, .transparent = true, .word_wrap = true};
constexpr ui::Style kListeDispeno = {};
constexpr ui::Style kCacheDispeno = {.visible = false};
// The 20 characters match the columns that affiche_don() draws; it cuts longer text at the same
// length.
constexpr ui::Style kLigneAccueil = {.alignment = 2, .max_length = 20};
constexpr ui::FontDef kCourierDispeno = {"Courier New", 14.25};

// Frame2 lies at 300,5190: its controls are placed from there.
constexpr int kXf2 = 300, kYf2 = 5190;

constexpr std::array<ControlDef, 30> kControlsDispeno = {{
    {"Frame1", 0, Kind::frame, 300, 300, 2895, 4605, "N° de port"},
    {"Label2", 0, Kind::label, 3750, 330, 2505, 2055,
     "Choisissez le port série sur lequel est installé votre afficheur. Cela peut etre le meme que votre imprimante "
     "ticket si vous les avez mis en cascade ",
     {}, "", kAideDispeno},
    {"Command1", 0, Kind::button, 3570, 3120, 2685, 435, "Afficheur Standard", {"Arial", 9.75}},
    {"Command2", 0, Kind::button, 3570, 3570, 2685, 435, "Afficheur VFD200", {"Arial", 9.75}},
    {"Command4", 0, Kind::button, 3570, 4020, 2685, 435, "Afficheur Glancetron 2035", {"Arial", 9.75}},
    {"Command3", 0, Kind::button, 3570, 4470, 2685, 435, "Afficheur Glancetron 2036", {"Arial", 9.75}},
    {"Frame2", 0, Kind::frame, kXf2, kYf2, 5955, 3765, "Initialisation ASCII de l'Afficheur de caisse",
     {"Arial", 9.75}},
    {"Label3", 0, Kind::label, kXf2 + 3780, kYf2 + 510, 2055, 1095,
     "Entrez les codes ASCII d'initialisation de votre afficheur si nécessaire.", {"Arial", 9.75}, "", kAideDispeno},
    {"Label7", 0, Kind::label, kXf2 + 270, kYf2 + 1830, 3975, 555,
     "Temporisation d'affichage à utiliser si votre afficheur mange des caractères", {"Arial", 9.75}, "",
     {.word_wrap = true}},
    {"Combo1", 0, Kind::combo_box, kXf2 + 4380, kYf2 + 1890, 1335, 360, "", {}, "", kListeDispeno},
    {"Label8", 0, Kind::label, kXf2 + 270, kYf2 + 2430, 3975, 555,
     "A la fin de chaque ligne, envoyer les caractères suivants", {"Arial", 9.75}, "", {.word_wrap = true}},
    {"Combo2", 0, Kind::combo_box, kXf2 + 4020, kYf2 + 2490, 1695, 360, "", {"Arial", 9.75}, "", kListeDispeno},
    {"Label9", 0, Kind::label, kXf2 + 270, kYf2 + 3000, 3975, 555,
     "Temporisation d'affichage si problème d'ouverture de tiroir", {"Arial", 9.75}, "", {.word_wrap = true}},
    {"Combo3", 0, Kind::combo_box, kXf2 + 4380, kYf2 + 3060, 1335, 360, "", {}, "", kListeDispeno},
    {"Image1", 0, Kind::image, 6660, 210, 8595, 2715, "", {}, "", {.stretch = true}},
    {"afficheur", 0, Kind::picture_box, 7170, 510, 7395, 1155, "", {}, "",
     {.back = 0x000000, .border_style = 0}},
    {"Label5", 0, Kind::label, 7620, 3420, 6405, 315, "Message d'acceuil   (Max 2 x 20 caractères)",
     {"Arial", 9.75, true}, "", {.fore = 0xFFFFFF, .back = 0x00000080, .alignment = 2}},
    {"Text1", 0, Kind::text_box, 7620, 3780, 6405, 375, "", kCourierDispeno, "", kLigneAccueil},
    {"Text1", 1, Kind::text_box, 7620, 4200, 6405, 375, "", kCourierDispeno, "", kLigneAccueil},
    {"Label1", 0, Kind::label, 7620, 4770, 5055, 300, "J'utilise un afficheur de caisse", {"Arial", 9.75, true}},
    {"oui", 0, Kind::image, 12900, 4770, 1125, 300, "", {}, "", {.stretch = true}},
    {"Check70", 0, Kind::check_box, 14100, 4770, 255, 255, "", {}, "", kCacheDispeno},
    {"Label13", 0, Kind::label, 7620, 5190, 5055, 300, "Mode série auto-temporisé", {"Arial", 9.75, true}},
    {"oui", 1, Kind::image, 12900, 5220, 1125, 300, "", {}, "", {.stretch = true}},
    {"Check1", 0, Kind::check_box, 14100, 5220, 255, 255, "", {}, "", kCacheDispeno},
    {"Label14", 0, Kind::label, 7620, 5520, 6405, 555,
     "A cocher si vous constatez une lenteur d'affichage aprés l'impresion du ticket", {"Arial", 9.75, false, true},
     "", kAideDispeno},
    {"Label11", 0, Kind::label, 7620, 6480, 5055, 300, "N° du port Série de votre afficheur de Caisse",
     {"Arial", 9.75}},
    {"Text5", 0, Kind::text_box, 13320, 6390, 705, 405, "", {}, "", {.alignment = 2}},
    {"bt_visu", 0, Kind::image, 300, 9300, 960, 960, "", {}, "", {.stretch = true}},
    {"bt_fin", 0, Kind::image, 13980, 9390, 960, 960, "", {}, "", {.stretch = true}},
}};

// The four titles, the four defaults below and the Text6 boxes share one index, which is also the
// order of the comma-separated fields in record 94. Reordering one list alone would put values
// under the wrong title.
constexpr std::array<const char*, 4> kReglagesSerie = {"Bits par seconde (1200, 9600, 115200,...)", "Parité (n/e)",
                                                       "Bits de données ( 7/8 )", "Bit de Stop (0/1)"};
constexpr std::array<const char*, 4> kReglagesDefaut = {"9600", "n", "8", "1"};
// The position in this list is what gets stored as the first character of record 686, and kPresets
// refers to it too: 3 is the CrLf entry. New entries belong at the end, with the limit of 3 raised
// where the record is read and written.
constexpr std::array<const char*, 4> kFinsLigne = {"Aucun", "(Lf) - 10", "(Cr) - 13", "(CrLf)10+13"};
constexpr const char* kErreurParametrage = "Erreur de parametrage !";

// The controls that repeat, placed from their first one.
constexpr auto kTableDispeno = [] {
  // The added sizes are the rows written below: 12 port buttons, 12 code boxes, 8 for the serial
  // settings (title and box) and 4 single controls, 66 rows in all with the first table. One row
  // too many stops the compilation; one too few would leave an empty definition at the end.
  std::array<ControlDef, kControlsDispeno.size() + 12 + 12 + 8 + 4> t{};
  size_t i = 0;
  for (const auto& d : kControlsDispeno) t[i++] = d;
  for (int k = 1; k <= 12; ++k) {
    // The empty entry at 0 lets k serve as port number, control index and name index alike.
    constexpr const char* noms[] = {"", "Com 1", "Com 2", "Com 3", "Com 4",  "Com 5",  "Com 6",
                                    "Com 7", "Com 8", "Com 9", "Com 10", "Com 11", "Com 12"};
    t[i++] = {"Option1", k, Kind::option_button, 300 + 240, 300 + 480 + 330 * (k - 1), 2415, 315, noms[k]};
  }
  for (int k = 0; k < 6; ++k) {
    t[i++] = {"Text8", k, Kind::text_box, kXf2 + 270 + 570 * k, kYf2 + 510, 495, 440, "", {}, "", {.alignment = 2}};
    t[i++] = {"Text9", k, Kind::text_box, kXf2 + 270 + 570 * k, kYf2 + 1170, 495, 440, "", {}, "", {.alignment = 2}};
  }
  for (int k = 0; k < 4; ++k) {
    t[i++] = {"Label12", k, Kind::label, 7620, 7080 + 390 * k, 5055, 300, kReglagesSerie[k], {"Arial", 9.75}};
    t[i++] = {"Text6", k, Kind::text_box, 12840, 7050 + 390 * k, 1185, 360, "", {}, "", {.alignment = 2}};
  }
  t[i++] = {"Label6", 0, Kind::label, 7290, 9300, 6495, 1005,
            "Si votre afficheur n'est pas parametré en standard, modifiez ci-dessus les données du port série tels "
            "qu'indiqués dans la documentation de votre afficheur.",
            {"Arial", 9.75}, "", kAideDispeno};
  t[i++] = {"Label4", 0, Kind::label, 1650, 9300, 5355, 1005,
            "Testez l'envoi du message sur votre afficheur en cliquant sur 'Visu', si un message d'erreur vous est "
            "renvoyé, essayez de changer le N° de port série et recommencez ",
            {"Arial", 9.75}, "", kAideDispeno};
  // Two hidden pictures used as a store: index 0 holds the "off" image and index 1 the "on" image,
  // from which analyse_oui() copies.
  t[i++] = {"ouiii", 0, Kind::image, 0, 0, 1125, 300, "", {}, "", kCacheDispeno};
  t[i++] = {"ouiii", 1, Kind::image, 0, 0, 1125, 300, "", {}, "", kCacheDispeno};
  return t;
}();
static_assert(kTableDispeno.size() == kControlsDispeno.size() + 36);

constexpr int kLongueur = enr_parametre::size;

// The display settings of the program folder and the welcome lines of the data folder's parameters,
// which the screen reads and writes.
const recfile::Declaration fichiers_dispeno{HOR_MES::nom_fichier_afficheur, CAIS_INI::nom_fichier_parametres};

// Gives a blank record of full length when the file cannot be opened, so callers cut fields by
// position without a test and fall back on their own defaults.
std::string lit(int n) {
  recfile::File f;
  if (!f.open(fichier_programme(HOR_MES::nom_fichier_afficheur), kLongueur)) return std::string(kLongueur, ' ');
  return CAIS_INI::lit_texte(f, n);
}

bool ecrit(int n, const std::string& texte) {
  recfile::File f;
  return f.open(fichier_programme(HOR_MES::nom_fichier_afficheur), kLongueur) && CAIS_INI::ecrit_texte(f, n, texte);
}

// `texte` put at character `debut` (from 1) of a 20-character record, the rest kept.
std::string place(const std::string& enreg, int debut, const std::string& texte) {
  // Padding first gives every position a character, even in a short record. With debut 4 and a
  // text of 2 characters, characters 1 to 3 are kept, 4 and 5 replaced, and 6 to 20 follow
  // unchanged.
  const std::string r = txt::pad_right(enreg, kLongueur);
  return txt::left(txt::mid(r, 1, debut - 1) + texte + txt::mid(r, debut + txt::len(texte)), kLongueur);
}

// A whole number 0 to `max` read from a text, else -1.
int entier(std::string_view texte, int max) {
  // The bound is tested before the cast, and a fraction is refused rather than rounded: with a
  // maximum of 12, "07" gives 7, while "13" and "2.5" give -1.
  const double v = txt::val(texte);
  return v >= 0 && v <= max && v == std::floor(v) ? static_cast<int>(v) : -1;
}

std::string deux_chiffres(int n) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

// Record 95 or 96 from six code boxes; false when a code is not a byte.
bool sequence_des_cases(const ui::ControlArray<ui::TextBox>& cases, std::string& enreg) {
  // Each box takes exactly 3 characters, so box i starts at character 1 + 3 * i, where
  // lit_reglages() looks for it. An empty box is accepted and stored as 3 spaces, which keeps the
  // later codes in place: "12" followed by an empty box gives "12", then 4 spaces. The loop runs
  // to the end even after a refused code, but the record is then not to be used.
  enreg.clear();
  bool bon = true;
  for (int i = 0; i < 6; ++i) {
    const std::string code = txt::left(txt::trim(cases[i].text()), 3);
    unsigned char octet = 0;
    if (!txt::trim(code).empty() && !HOR_MES::octet_sequence(code, octet)) bon = false;
    enreg += txt::pad_right(code, 3);
  }
  return bon;
}

// The three numbers are list positions, in the order Combo1, Combo2, Combo3. As Combo1 and Combo3
// list 00 to 99, their position is also the delay itself.
struct Preset {
  std::array<const char*, 6> codes;
  int delai, fin_ligne, pause;
};
// Indexed by preset() with the command number less 1. Command4 stands above Command3 on the
// screen, so the order here is not the order seen there.
constexpr std::array<Preset, 4> kPresets = {{
    {{"12", "", "", "", "", ""}, 0, 0, 0},             // Command1, "Afficheur Standard"
    {{"12", "", "", "", "", ""}, 6, 0, 0},             // Command2, "Afficheur VFD200"
    {{"027", "058", "027", "001", "", ""}, 0, 3, 0},   // Command3, "Afficheur Glancetron 2036"
    {{"12", "", "", "", "", ""}, 0, 3, 0},             // Command4, "Afficheur Glancetron 2035"
}};

}  // namespace

Form1::Form1() : ui::Form("Form1") {}

void Form1::load() {
  using etapes::etape;
  set_caption("Gestion de l'Afficheur - 2014.08.25 d");
  set_border_style(1);
  set_back_colour(ui::rgb(255, 255, 255));
  set_font(ui::Font{"Arial", 12});
  apply(kTableDispeno);
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { police_ = police_led::charge(images::fichier_livre(police_led::nom_fichier)); });
  etape([&] {
    Image1.set_picture(images_companions::cadre_afficheur());
    bt_visu.set_picture(images_companions::bouton(images_companions::Signe::oeil, "Visu"));
    bt_fin.set_picture(images_companions::bouton(images_companions::Signe::arret, "Fin"));
    ouiii[0].set_picture(images_companions::bascule(false));
    ouiii[1].set_picture(images_companions::bascule(true));
  });
  // Comes before lit_reglages(), which reads the records of this file.
  etape([&] { HOR_MES::seme_fichier_afficheur(); });
  // Filled from 0 without gaps, so that list position and delay are the same number. The lists
  // must be complete before lit_reglages() selects an entry in them.
  for (int i = 0; i <= 99; ++i) {
    Combo1.add_item(deux_chiffres(i));
    Combo3.add_item(deux_chiffres(i));
  }
  for (const char* f : kFinsLigne) Combo2.add_item(f);
  lit_reglages();

  // The handlers are attached after the settings are read, so setting the controls in
  // lit_reglages() cannot run them.
  Command1.on_click = [this] { preset(0); };
  Command2.on_click = [this] { preset(1); };
  Command3.on_click = [this] { preset(2); };
  Command4.on_click = [this] { preset(3); };
  // The option buttons only fill Text5; the port that gets saved is the text of that box.
  Option1.on_click = [this](int k) { Text5.set_text(deux_chiffres(k)); };
  // The pictures stand in for the hidden check boxes: a click flips the box, then the pictures are
  // refreshed from it. The second toggle also changes the global setting at once, without waiting
  // for a save, so the next test already uses it.
  oui.on_click = [this](int i) {
    ui::CheckBox& c = i == 0 ? Check70 : Check1;
    c.set_value(c.value() == ui::vbChecked ? ui::vbUnchecked : ui::vbChecked);
    if (i == 1) g.afficheur_garder_port_ouvert = Check1.value() == ui::vbChecked ? 1 : 0;
    analyse_oui();
  };
  bt_visu.on_click = [this] { bt_visu_Click(); };
  bt_fin.on_click = [this] { bt_fin_Click(); };
  analyse_oui();
  affiche_don("Gestion d'afficheur", " sur port série");
}

void Form1::lit_reglages() {
  using etapes::etape;
  etape([&] {
    // Record 686 holds the line end at character 1, one delay from character 5 and the other from
    // character 14, just after the "#TP#" mark that valide_donnees() puts at 10. A field that is
    // not a whole number in range gives position -1, which choix() turns into 0 at the next save.
    const std::string r686 = lit(686);
    Combo2.set_list_index(entier(txt::mid(r686, 1, 1), 3));
    Combo1.set_list_index(entier(txt::mid(r686, 14), 99));
    Combo3.set_list_index(entier(txt::mid(r686, 5, 4), 99));
  });
  etape([&] {
    CAISSE::ouvre_fichier_local();
    const bool garde = txt::val(txt::mid(CAISSE::lit_parametre_local(80), 1, 2)) == 1;
    Check1.set_value(garde ? ui::vbChecked : ui::vbUnchecked);
  });
  etape([&] {
    // The four added commas guarantee that each of the four searches finds one, even in a blank
    // record. "9600,n" becomes "9600,n,,,,": the first two fields are taken as they are, the last
    // two come out empty and get the defaults "8" and "1".
    std::string r94 = txt::trim(lit(94)) + ",,,,";
    for (int k = 0; k < 4; ++k) {
      const size_t v = r94.find(',');
      const std::string champ = txt::trim(r94.substr(0, v));
      r94.erase(0, v + 1);
      Text6[k].set_text(champ.empty() ? kReglagesDefaut[k] : champ);
    }
  });
  etape([&] {
    const std::string r95 = lit(95), r96 = lit(96);
    for (int i = 0; i < 6; ++i) {
      Text8[i].set_text(txt::trim(txt::mid(r95, 1 + 3 * i, 3)));
      Text9[i].set_text(txt::trim(txt::mid(r96, 1 + 3 * i, 3)));
    }
  });
  etape([&] {
    const std::string r6 = lit(6);
    Check70.set_value(txt::val(txt::mid(r6, 1, 2)) != 0 ? ui::vbChecked : ui::vbUnchecked);
    // A port outside 1 to 12 becomes 3. This must happen before Option1 is indexed, because that
    // array has no element 0 or -1.
    int port = entier(txt::mid(r6, 4, 2), 12);
    if (port < 1) port = 3;
    Text5.set_text(deux_chiffres(port));
    Option1[port].set_value(true);
  });
  etape([&] {
    const std::string l1 = txt::trim(CAIS_INI::lit_parametre(29)), l2 = txt::trim(CAIS_INI::lit_parametre(30));
    // The default texts go into the boxes themselves, so the next save writes them to the
    // parameters like typed ones.
    Text1[0].set_text(l1.empty() ? "Bonjour et bienvenue" : l1);
    Text1[1].set_text(l2.empty() ? "dans notre magasin." : l2);
  });
}

// Changes the controls only; the preset reaches the records at the next save. The second row of
// codes is emptied so that nothing from an earlier setting stays behind the preset's own sequence.
void Form1::preset(int bouton) {
  const Preset& p = kPresets[static_cast<size_t>(bouton)];
  for (int i = 0; i < 6; ++i) {
    Text8[i].set_text(p.codes[static_cast<size_t>(i)]);
    Text9[i].set_text("");
  }
  Combo1.set_list_index(p.delai);
  Combo2.set_list_index(p.fin_ligne);
  Combo3.set_list_index(p.pause);
}

// To be called after any change of the two check boxes, as the visible pictures do not follow them
// by themselves.
void Form1::analyse_oui() {
  oui[0].set_picture(ouiii[Check70.value() == ui::vbChecked ? 1 : 0].picture());
  oui[1].set_picture(ouiii[Check1.value() == ui::vbChecked ? 1 : 0].picture());
}

bool Form1::valide_donnees() {
  // Every code is checked before anything is written: a refused code leaves every record as it was.
  std::string r95, r96;
  if (!sequence_des_cases(Text8, r95) || !sequence_des_cases(Text9, r96)) return false;
  CAISSE::ouvre_fichier_local();
  // From here on each write stands to the left of "&& bon": it is carried out even when an earlier
  // one failed, and the result still remembers that failure. A false can therefore also mean that
  // some records were written and others not.
  bool bon = CAISSE::ecrit_parametre_local(80, Check1.value() == ui::vbChecked ? "1" : "0");
  // No selection (-1) or a position beyond the list is saved as 0, so the record gets a valid
  // number in any case.
  auto choix = [](const ui::ComboBox& c, int max) { return c.list_index() >= 0 && c.list_index() <= max ? c.list_index() : 0; };
  std::string r686 = place(lit(686), 1, std::to_string(choix(Combo2, 3)));
  // The space after the number ends it when a shorter one replaces a longer one: 6 written over
  // "12 " leaves "6  ", not "62 ". The field at 10 is padded to 11 characters for the same reason
  // and fills the record up to character 20.
  r686 = place(r686, 5, std::to_string(choix(Combo3, 99)) + " ");
  r686 = place(r686, 10, txt::pad_right("#TP#" + std::to_string(choix(Combo1, 99)), 11));
  bon = ecrit(686, r686) && bon;
  std::string r94;
  for (int k = 0; k < 4; ++k) r94 += (k ? "," : "") + txt::trim(Text6[k].text());
  bon = ecrit(94, r94) && bon;
  // Record 6 is read again and changed in place: the toggle takes characters 1 and 2, the port 4
  // and 5, and the rest is kept. Toggle on with port 03 gives "01" and "03" with the old character
  // 3 between them.
  std::string r6 = place(lit(6), 1, Check70.value() == ui::vbChecked ? "01" : "00");
  r6 = place(r6, 4, txt::pad_right(txt::left(txt::trim(Text5.text()), 2), 2));
  bon = ecrit(6, r6) && bon;
  ui::do_events();
  bon = ecrit(95, r95) && bon;
  bon = ecrit(96, r96) && bon;
  bon = CAIS_INI::ecrit_parametre(29, txt::trim(Text1[0].text())) && bon;
  bon = CAIS_INI::ecrit_parametre(30, txt::trim(Text1[1].text())) && bon;
  return bon;
}

// Saves first because the display settings are then loaded again for the test. Unlike the exit, a
// refusal does not stop here: after the message the test goes on, with the records as they stand.
// The two lines sent come from the text boxes, not from the saved parameters.
void Form1::bt_visu_Click() {
  if (!valide_donnees()) erreur_affichage(kErreurParametrage);
  if (!HOR_MES::charge_reglages_afficheur()) erreur_affichage(kErreurParametrage);
  std::string haut = txt::trim(Text1[0].text()), bas = txt::trim(Text1[1].text());
  HOR_MES::envoie_message_afficheur(haut, bas, MSCommaff, erreur_affichage);
  affiche_don(haut, bas);
}

void Form1::bt_fin_Click() {
  // A refused code keeps the screen open: leaving would lose what was typed.
  if (!valide_donnees()) {
    erreur_affichage(kErreurParametrage);
    return;
  }
  // Reached only after a complete save; the port and both parameter files are closed before the
  // form goes away.
  MSCommaff.close();
  CAIS_INI::ferme_parametres();
  CAISSE::ferme_fichier_local();
  unload();
}

void Form1::affiche_don(const std::string& haut, const std::string& bas) {
  ui::PictureBox& ecran = afficheur[0];
  ecran.cls();
  ecran.set_draw_width(1);
  constexpr int kTwipsPixel = 15;  // a dot is a point 2 pixels wide
  constexpr ui::Colour allume = 0x00FF00, eteint = 0x008000;  // entries 10 and 2 of the 16 colours
  const std::array<std::string, 2> lignes = {haut, bas};
  for (int l = 0; l < 2; ++l) {
    // Trimming, cutting and padding give exactly 20 characters, so unused places are drawn as
    // blanks and overwrite the whole line.
    const std::string t = txt::pad_right(txt::left(txt::trim(lignes[static_cast<size_t>(l)]), 20), 20);
    const int y0 = l == 0 ? 60 : 560;
    for (int pos = 0; pos < 20; ++pos) {
      const std::string m = police_led::motif(police_, txt::mid(t, pos + 1, 1));
      for (int col = 0; col < 5; ++col)
        for (int rang = 0; rang < 7; ++rang) {
          // The pattern runs down each column in turn: column 2, row 3 is digit 2 * 7 + 3 = 17.
          const size_t k = static_cast<size_t>(col * 7 + rang);
          // Dots lie 60 twips apart and a character takes 6 steps for its 5 columns, which leaves
          // one dark gap: the second character starts at 100 + 6 * 60 = 460. The last dot of a
          // line ends at 7210, inside the 7395 of the picture box.
          const int x = 100 + (pos * 6 + col) * 60, y = y0 + rang * 60;
          // The length test covers a pattern shorter than 35 digits; its missing dots are drawn
          // unlit.
          ecran.rectangle(x, y, x + 2 * kTwipsPixel, y + 2 * kTwipsPixel, k < m.size() && m[k] == '1' ? allume : eteint,
                          true);
        }
    }
  }
}

}  // namespace Dispeno
