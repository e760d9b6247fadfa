/*
 * Sets the look of receipts printed through a Windows driver: character size and bold, left
 * margin, end lines and printer. load() fills the lists and shows the stored values; a click on a
 * roll drawing replaces them with a preset. The sample is printed from the screen, so a setting
 * can be tried before it is saved. Saving checks the size, writes four records and closes the page
 * if every write succeeded.
 */
#include "printer_setup/Form2.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/peripherals/TIROIR.h"
#include "common/printers/choix_printer.h"
#include "common/stores/CAIS_INI.h"
#include "platform/picture/picture.h"
#include "platform/print/printer.h"
#include "printer_setup/reglages_poste.h"

namespace printer_setup {

namespace {

// The post's peripherals, which the page opens.
const recfile::Declaration fichiers_form2{TIROIR::nom_fichier_peripheriques};

using ui::ControlDef;
using ui::Kind;

// The table gives the block's positions relative to this corner and the x and y helpers add it:
// x(3090) is 3330 and y(240) is 2400. Moving the block means changing these two values.
constexpr int px_form2 = 240, py_form2 = 2160;  // Picture1: the middle block's controls lie on it
constexpr ui::Colour texte_form2 = ui::rgb(192, 64, 0);
constexpr ui::Colour rouge_form2 = ui::rgb(255, 0, 0);
constexpr const char* tirets_form2 = "--------------------------------";
constexpr const char* ligne_vente_form2 = "Ligne de vente      +   118.40 A   ";
// A typed number of blanks or end lines beyond this is no receipt: the sample keeps to it.
constexpr int plafond_essai_form2 = 255;

constexpr ui::Style libre_form2{.fore = texte_form2, .transparent = true, .word_wrap = true};
constexpr ui::Style trait_form2{.border_style = 3, .border_colour = rouge_form2};
// Label12 and Label13 use it with no text, each covering the frame, picture and caption of one
// roll so that they make a single click target.
constexpr ui::Style zone_clic_form2{.transparent = true};

// Built once, at the first call. The captions of Label3 are more than decoration: imprime_essai
// prints them, index 0 for the dashes and 2 for the sale line, so changing them here changes the
// sample.
const std::vector<ControlDef>& table_form2() {
  static const std::vector<ControlDef> t = [] {
    auto x = [](int v) { return px_form2 + v; };
    auto y = [](int v) { return py_form2 + v; };
    std::vector<ControlDef> v = {
        {"Label1", 0, Kind::label, 210, 300, 14745, 720,
         "Vous utilisez une imprimante ticket installée en usb ou en parralle. Pour fonctionner correctement le driver "
         "de cette imprimante doit avoir été installé sous windows et l'imprimante doit être déclarée par défaut dans "
         "windows.",
         {}, "", libre_form2},
        {"Label2", 0, Kind::label, 210, 1080, 14745, 720,
         "Les seuls parametres modifiables sont la taille de caractères, le décalage des caractères vers la droite pour "
         "centrer l'écriture de votre ticket et le nombre de ligne pour sortir le ticket de l'imprimante.",
         {}, "", libre_form2},
        {"Picture1", 0, Kind::picture_box, px_form2, py_form2, 14655, 5445, "", {}, "",
         {.back = ui::rgb(255, 255, 255), .border_style = 0}},
        {"Shape1", 0, Kind::shape, x(3090), y(240), 4605, 4665, "", {}, "",
         {.fill_colour = ui::rgb(224, 224, 224), .border_colour = ui::rgb(224, 224, 224)}},
        {"Label3", 0, Kind::label, x(3300), y(1080), 4350, 240, tirets_form2, {"Courier New", 9.75}, "",
         {.transparent = true}},
        {"Label3", 2, Kind::label, x(3300), y(1320), 4350, 240, ligne_vente_form2, {"Courier New", 9.75}, "",
         {.transparent = true}},
        {"Label3", 1, Kind::label, x(3300), y(1590), 4350, 240, tirets_form2, {"Courier New", 9.75}, "",
         {.transparent = true}},
        {"Shape2", 0, Kind::shape, x(2850), y(4590), 5055, 855, "", {}, "",
         {.fill_colour = ui::rgb(128, 128, 128), .border_colour = ui::rgb(128, 128, 128)}},
        {"Line1", 0, Kind::line, x(7380), y(1320), x(8820), y(840), "", {}, "", trait_form2},
        {"Line3", 0, Kind::line, x(2625), y(2445), x(3540), y(1440), "", {}, "", trait_form2},
        {"Line2", 0, Kind::line, x(3540), y(1200), x(3540), y(1440), "", {}, "", {.border_colour = rouge_form2}},
        {"Line2", 1, Kind::line, x(7380), y(1800), x(8250), y(3165), "", {}, "", {.border_colour = rouge_form2}},
        {"Line2", 2, Kind::line, x(7380), y(4500), x(8250), y(3165), "", {}, "", {.border_colour = rouge_form2}},
        {"Label4", 0, Kind::label, x(8910), y(300), 2400, 300, "Taille des caractères", {}, "", libre_form2},
        {"Combo1", 0, Kind::combo_box, x(8940), y(660), 2175, 390},
        {"Label5", 0, Kind::label, x(180), y(240), 2880, 1920,
         "Nombre de caracteres a ajouter avant chaque ligne pour cadrer l'écriture dans le ticket. (Si zero l'ecriture "
         "sera collé sur la gauche du ticket)",
         {"Arial", 9.75}, "", libre_form2},
        {"Combo2", 0, Kind::combo_box, x(180), y(2250), 2445, 390},
        {"Check1", 0, Kind::check_box, x(180), y(2820), 2445, 615, "Ecriture en Gras", {}, "",
         {.back = ui::rgb(255, 255, 255), .alignment = ui::vbRightJustify}},
        {"Label6", 0, Kind::label, x(8250), y(1950), 2955, 960,
         "Nombre de lignes à envoyer à la fin du ticket pour pouvoir le déchirer ou le découper ", {"Arial", 9.75}, "",
         libre_form2},
        {"Combo3", 0, Kind::combo_box, x(8250), y(2970), 2955, 390},
        {"Check2", 0, Kind::check_box, x(8250), y(3600), 2925, 405, "Sauts de lignes forcés", {}, "",
         {.back = ui::rgb(255, 255, 255), .alignment = ui::vbRightJustify}},
        {"Line4", 0, Kind::line, x(11520), y(120), x(11520), y(5325), "", {}, "",
         {.border_style = 2, .border_colour = texte_form2}},
        {"Label9", 0, Kind::label, x(11760), y(150), 2700, 300, "Largeur du rouleau", {}, "", libre_form2},
        {"Shape3", 0, Kind::shape, x(12030), y(1050), 2115, 1545, "", {}, "",
         {.border_style = 3, .transparent = true, .shape = ui::vbShapeRoundedRectangle,
          .border_colour = ui::rgb(255, 128, 0)}},
        {"Image4", 0, Kind::image, x(12180), y(1170), 1815, 900, "", {}, "", {.stretch = true}},
        {"Label10", 0, Kind::label, x(12180), y(2130), 1815, 300, "50 mm", {}, "",
         {.alignment = ui::vbCenter, .transparent = true}},
        {"Shape4", 0, Kind::shape, x(12060), y(3030), 2115, 1800, "", {}, "",
         {.border_style = 3, .transparent = true, .shape = ui::vbShapeRoundedRectangle,
          .border_colour = ui::rgb(255, 128, 0)}},
        {"Image3", 0, Kind::image, x(12210), y(3150), 1815, 1080, "", {}, "", {.stretch = true}},
        {"Label11", 0, Kind::label, x(12210), y(4320), 1815, 300, "80 mm", {}, "",
         {.alignment = ui::vbCenter, .transparent = true}},
        {"Label12", 0, Kind::label, x(11940), y(900), 2355, 1785, "", {}, "", zone_clic_form2},
        {"Label13", 0, Kind::label, x(11820), y(2970), 2625, 1935, "", {}, "", zone_clic_form2},
        {"Label7", 0, Kind::label, 1920, 8550, 3825, 1785,
         "Faites un test d'impression, vous devez obtenir sur votre ticket la ligne intégrale 'Ligne de vente  +  "
         "18.40 A', si il vous manque des caractères, réduisez la taille de caractères ou les caractères de décalage",
         {"Arial", 9.75}, "", libre_form2},
        {"Label8", 0, Kind::label, 7020, 8550, 5175, 1200,
         "Si vous utilisez une autre imprimante que celle par défaut, choisissez la ci-dessous. Vous devrez aller "
         "ensuite dans outils,  Sélection et activer la redirection d'imprimante.",
         {"Arial", 9.75}, "", libre_form2},
        {"Combo4", 0, Kind::combo_box, 7020, 9810, 5175, 390},
    };
    bouton_prog::ajoute_place_bouton(v, 1, 450, 9120);
    bouton_prog::ajoute_place_bouton(v, 0, 13950, 9120);
    return v;
  }();
  return t;
}

// A paper roll seen from its end, `largeur` pixels of paper coming off it.
pic::Picture rouleau_form2(int largeur) {
  // The strip is half of `largeur` high and centred: 40 gives a picture 60 high with the strip
  // from 20 to 40, and 64 gives one 72 high with the strip from 20 to 52.
  const int l = 121, h = largeur > 60 ? 72 : 60;
  pic::Picture p(l, h);
  p.rectangle(0, 0, l, h, pic::rgb(255, 255, 255), true);
  p.rectangle(34, h / 2 - largeur / 4, l - 36, largeur / 2, pic::rgb(250, 250, 240), true);
  p.rectangle(34, h / 2 - largeur / 4, l - 36, largeur / 2, pic::rgb(120, 120, 120), false);
  // Drawn after the strip to cover its left end, so the paper seems to come off the roll. Each
  // outline follows its fill, which would otherwise paint over it.
  p.circle(28, h / 2, h / 2 - 4, pic::rgb(235, 235, 225), true);
  p.circle(28, h / 2, h / 2 - 4, pic::rgb(120, 120, 120), false);
  p.circle(28, h / 2, 7, pic::rgb(150, 110, 60), true);
  return p;
}

int entier_borne_form2(const std::string& texte) {
  // Bounded while still a double, because converting an out-of-range double to int is undefined.
  // -3 gives 0, 7 stays 7 and 1000 gives 255.
  return static_cast<int>(std::clamp(std::nearbyint(txt::val(texte)), 0.0, double(plafond_essai_form2)));
}

}  // namespace

Form2::Form2() : ui::Form("Form2") {
  set_caption("Parametrage imprimante ticket ");
  set_border_style(1);
  set_back_colour(ui::rgb(255, 255, 255));
  set_font(ui::Font{"Arial", 12});
  move(0, 0, 15270, 10650);
  apply(table_form2());
  // The three control arrays of the program buttons share one handler, so an index means the same
  // action whichever part is clicked.
  bt_prog.on_click = [this](int i) { bouton(i); };
  im_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  // The 50 mm roll takes size 7 with no margin, the 80 mm one size 9 with a margin of 5.
  Label12.on_click = [this] { rouleau("7", "0"); };
  Label13.on_click = [this] { rouleau("9", "5"); };
  // The choice acts at once, without waiting for Valider, and goes by position: Combo4 must keep
  // the order of the printer list, with no sorting and no extra entry.
  Combo4.on_click = [this] { choix_printer::selectionne_position(Combo4.list_index()); };
}

void Form2::load() {
  // Comes first because the last step copies g.liste_imprimantes into Combo4.
  etapes::etape([&] { choix_printer::liste_imprimantes(); });
  etapes::etape([&] { TIROIR::ouvre_fichier_peripheriques(); });
  etapes::etape([&] { FORM31::centre_fenetre(*this); });
  etapes::etape([&] {
    Image4.set_picture(rouleau_form2(40));
    Image3.set_picture(rouleau_form2(64));
  });
  etapes::etape([&] {
    Combo1.clear();
    // The 14 limits what the list offers; the sizes accepted from the record or at saving are
    // bounded by taille_max instead.
    for (int n = taille_min; n <= 14; ++n) Combo1.add_item(std::to_string(n));
    Combo2.clear();
    Combo3.clear();
    for (int n = 0; n <= 15; ++n) {
      Combo2.add_item(std::to_string(n));
      Combo3.add_item(std::to_string(n));
    }
  });
  etapes::etape([&] {
    // The record holds the size in its first nine columns, a colon in column 10 and the bold flag
    // in column 11, counted from 1. In "12", seven blanks and ":1", the size is 12 and bold is
    // ticked.
    const std::string r697 = CAIS_INI::lit_parametre(697);
    double taille = txt::val(r697);
    // An out-of-range size is replaced on the screen by the default; the record itself stays
    // unchanged until the user saves.
    if (taille < taille_min || taille > taille_max) taille = taille_defaut;
    Combo1.set_text(std::to_string(static_cast<int>(taille)));
    Check1.set_value(txt::val(txt::mid(r697, 11)) != 0 ? 1 : 0);
  });
  etapes::etape([&] {
    // Passing through a number leaves out the blanks or text that may surround it in the record.
    Combo2.set_text(std::to_string(static_cast<long>(txt::val(CAIS_INI::lit_parametre(19)))));
    Combo3.set_text(std::to_string(static_cast<long>(txt::val(CAIS_INI::lit_parametre(22)))));
  });
  // The leading number is the index tested in bouton(): 0 saves, 1 prints the sample.
  for (const char* b : {"000:124:Valider", "001:000:Edition"})
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etapes::etape([&] {
    Combo4.clear();
    for (const std::string& nom : g.liste_imprimantes) Combo4.add_item(nom);
  });
}

// Sets the fields without saving. Both presets tick bold and ask for 5 end lines; size and margin
// alone differ.
void Form2::rouleau(const char* taille, const char* marge) {
  Combo1.set_text(taille);
  Check1.set_value(1);
  Combo2.set_text(marge);
  Combo3.set_text("5");
}

void Form2::imprime_essai() {
  print::Printer& p = print::current();
  p.set_font_name("Courier new");
  p.set_font_bold(Check1.value() != 0);
  const double taille = txt::val(Combo1.text());
  // Without a positive size the printer keeps the font size it already had.
  if (taille > 0) p.set_font_size(taille);
  const std::string marge(static_cast<size_t>(entier_borne_form2(Combo2.text())), ' ');
  const int fins = entier_borne_form2(Combo3.text());
  p.print("");
  // Prints dashes, the sale line and dashes again, each behind the margin. The margin counts
  // against the roll's width, so a sale line cut short on paper calls for a smaller size or
  // margin.
  for (int i : {0, 2, 0}) p.print(marge + Label3[i].caption());
  // Check2 puts a dot on each end line in place of a blank, the same choice that the save writes
  // to record 90.
  for (int i = 0; i < fins; ++i) p.print(Check2.value() != 0 ? "." : " ");
  // The printer object is obtained by reference from print::current(), so bold is switched off
  // again rather than left for whatever prints next.
  p.set_font_bold(false);
  if (!p.end_doc()) boite_message::message("Le ticket d'essai n'a pas pu être imprimé : " + p.error());
}

// Refuses a wrong size before anything is written, then saves size with bold, margin, end lines
// and end-line character to both stores.
void Form2::enregistre_reglages() {
  const std::optional<double> taille = txt::nombre_saisi(Combo1.text());
  // The test for a missing number must stay first, as the others read the value. 12.5 is refused
  // because its floor is 12.
  if (!taille || *taille != std::floor(*taille) || *taille < taille_min || *taille > taille_max) {
    boite_message::message("La taille des caractères doit être un nombre entier de " + std::to_string(taille_min) +
                           " à " + std::to_string(taille_max) + " : « " + txt::trim(Combo1.text()) +
                           " » serait imprimé en taille " + std::to_string(taille_defaut) + ".");
    return;
  }
  // Same layout as load() reads: a size of 9 in bold becomes "9", eight blanks and ":1", with the
  // flag in column 11.
  const std::string taille_gras =
      txt::left(txt::pad_right(Combo1.text(), 9), 9) + ":" + (Check1.value() != 0 ? "1" : "0") +
      txt::mid(Combo1.text(), 12);
  // The character comes first and the words after the colon describe it, so the first position
  // must hold the dot or the blank.
  const std::string caractere_fin = Check2.value() != 0 ? ".: sauve ligne" : " : ' saut ligne";
  // In the loop the write stands to the left of `&& ok`, so all four records are attempted even
  // after a failure. Swapping the two operands would skip the remaining writes.
  bool ok = true;
  for (const auto& [n, texte] : {std::pair{697, taille_gras}, std::pair{19, Combo2.text()},
                                 std::pair{22, Combo3.text()}, std::pair{90, caractere_fin}})
    ok = reglages_poste::ecrit_les_deux(n, texte) && ok;
  // The page stays open with its fields intact, so the user can try again. Some records may
  // already hold the new values; a second save rewrites all four.
  if (!ok) {
    boite_message::message("Les réglages du ticket n'ont pas pu être enregistrés dans le fichier des paramètres ou dans "
                           "le fichier des périphériques du poste (w_perifx.wdo).");
    return;
  }
  unload();
}

void Form2::bouton(int i) {
  if (i == 0) enregistre_reglages();
  else if (i == 1) imprime_essai();
}

}  // namespace printer_setup
